/*
 * Exports the current job's parts as CSV: it reads them from the database, asks for a path and a
 * layout, then writes the file. The save dialog is reached through a PartCsvFileDialog pointer
 * that can be replaced; when none is installed, a real QFileDialog-based one is used. The layout
 * chosen last is kept for the rest of the run and preselected in the next dialog. The file also
 * builds the open dialog for the part list import.
 */
#include "ui/windows/PartCsvExport.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/Export.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Globals.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The layout chosen last in this run.
PartCsvLayout g_lastLayout = PartCsvLayout::Common;

class RealFileDialog : public PartCsvFileDialog
{
public:
    QString ask(QWidget *parent, const QString &proposedName, PartCsvLayout *layout) override
    {
        std::unique_ptr<QFileDialog> dialog(CreatePartCsvSaveDialog(parent, proposedName));
        const QString path = TSaveFileDialog::ask(*dialog);
        *layout = dialog->selectedNameFilter() == TPartCsv::FullFilter() ? PartCsvLayout::Full : PartCsvLayout::Common;
        return path;
    }
};

RealFileDialog g_realDialog;
PartCsvFileDialog *g_dialog = nullptr;
} // namespace

QFileDialog *CreatePartCsvSaveDialog(QWidget *parent, const QString &proposedName)
{
    auto *dialog = new TSaveFileDialog(parent, TPartCsv::Title(), TPartCsv::CommonFilter(), u"csv"_s, proposedName,
                                       u"parts csv"_s, &TExport::FolderMissing);
    dialog->setNameFilters({TPartCsv::CommonFilter(), TPartCsv::FullFilter()});
    // The filter of the layout used last starts selected, so the dialog offers the previous choice
    // again.
    dialog->selectNameFilter(g_lastLayout == PartCsvLayout::Full ? TPartCsv::FullFilter() : TPartCsv::CommonFilter());
    return dialog;
}

QFileDialog *CreatePartListOpenDialog(QWidget *parent)
{
    return new TOpenFileDialog(
        parent, QCoreApplication::translate("TPl", "Import dielcov"),
        QCoreApplication::translate("TPl", "Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)"), u"part list"_s);
}

PartCsvFileDialog *SetPartCsvFileDialog(PartCsvFileDialog *dialog)
{
    PartCsvFileDialog *previous = g_dialog;
    g_dialog = dialog;
    return previous;
}

bool ExportPartsCsv(QWidget *parent)
{
    TJobParts parts;
    try {
        BusyCursor busy;
        parts = ReadJobParts(Tab->DB(), Tab->Z->key(), Tab->Z->asString(u"NAZOV"_s));
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TPartCsv::ReadFailed()));
        return false;
    }
    if (parts.parts.isEmpty()) {
        ShowMsg(TPartCsv::NoParts());
        return false;
    }
    PartCsvLayout layout = g_lastLayout;
    PartCsvFileDialog &dialog = g_dialog ? *g_dialog : g_realDialog;
    const QString path = dialog.ask(parent, SafeFileName(parts.jobName) + u".csv"_s, &layout);
    // A cancelled dialog writes nothing and shows no message.
    if (path.isEmpty()) return false;
    // The layout is remembered only once a path is chosen, before the write is attempted.
    g_lastLayout = layout;
    QString reason;
    BusyCursor busy;
    // A write failure is reported with its reason, and nothing is remembered beyond the layout.
    if (!WritePartCsv(path, parts, layout, ProgramSettings.DimensionUnit, &reason)) {
        ShowMsg(TPartCsv::WriteFailed(path, reason));
        return false;
    }
    return true;
}
