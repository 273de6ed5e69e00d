#include "CaptionWindows.h"

#include "ui/editors/EI_f.h"
#include "ui/editors/EZV_f.h"
#include "ui/editors/EZ_f.h"
#include "ui/windows/About_f.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/Export.h"
#include "ui/windows/PartCsvExport.h"
#include "ui/windows/Pl_f.h"
#include "ui/windows/PlanWindow.h"
#include "ui/windows/ReportPreview.h"
#include "ui/windows/Skl_f.h"
#include "ui/windows/Stp_f.h"
#include "ui/windows/Upd_f.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace
{
// The message dialog laid out for the longest question it asks.
QWidget *questionDialog()
{
    auto *dialog = new TBasicMsg;
    dialog->prepare(1, TExport::OverwriteQuestion());
    return dialog;
}

// The part editor needs the main window it reports to; the window goes with the editor.
QWidget *partEditor()
{
    auto *pl = new TPl;
    auto *editor = new TEI(pl);
    QObject::connect(editor, &QObject::destroyed, pl, &QObject::deleteLater);
    return editor;
}
} // namespace

// A new window joins with one line: {u"name"_s, [] { return new TWindow; }}, plus its include.
QList<CaptionWindow> CaptionWindows()
{
    return {
        {u"main window"_s, [] { return new TPl; }},
        {u"about box"_s, [] { return new TAbout; }},
        {u"download window"_s, [] { return new TUpd; }},
        {u"message dialog"_s, questionDialog},
        {u"part editor"_s, partEditor},
        {u"export save dialog"_s, [] { return CreateExportSaveDialog(nullptr, u"Kuchyňa"_s); }},
        {u"PDF save dialog"_s, [] { return CreateReportSaveDialog(nullptr, u"Kuchyňa.pdf"_s); }},
        {u"part list open dialog"_s, [] { return CreatePartListOpenDialog(nullptr); }},
        {u"job editor"_s, [] { return new TEZ; }},
        {u"product editor"_s, [] { return new TEZV; }},
        {u"stock browser"_s, [] { return new TSkl; }},
        {u"settings dialog"_s, [] { return new TStp; }},
        {u"cutting plan window"_s, [] { return new TPlanWindow; }},
    };
}
