#include "ui/windows/ReportPreview.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/Export.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/output/Report.h"
#include "core/units/Basic.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStyle>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;

QString TReportPreview::PrepareFailed()
{
    return tr("Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !");
}
QString TReportPreview::SavePdf()
{
    return tr("Uložiť ako PDF");
}
QString TReportPreview::SaveFailed(const QString &path, const QString &reason)
{
    return AppendErrorText(reason, tr("Prepáčte, nemôžem zapísať súbor %1 !").arg(path));
}
QString TReportPreview::PdfFilter()
{
    return tr("Súbory PDF (*.pdf)");
}

namespace
{
class RealFileDialog : public ReportFileDialog
{
public:
    QString ask(QWidget *parent, const QString &proposedName) override
    {
        std::unique_ptr<QFileDialog> dialog(CreateReportSaveDialog(parent, proposedName));
        return TSaveFileDialog::ask(*dialog);
    }
};

RealFileDialog g_realDialog;
ReportFileDialog *g_dialog = nullptr;

ReportFileDialog &fileDialog()
{
    return g_dialog ? *g_dialog : g_realDialog;
}

void setA4(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// Offers the preview's own page settings only where they cannot break the list's A4 portrait layout.
void trimToolBar(QPrintPreviewDialog &dialog)
{
    QStringList unwanted;
    // The dialog's own texts, in the language its translation shows.
    for (const char *text : {"Portrait", "Landscape", "Page setup"})
        unwanted << QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction *a : dialog.findChildren<QAction *>())
        if (unwanted.contains(a->text())) a->setVisible(false);
}

void savePdf(QWidget *parent, const TReportData &data)
{
    const QString path = fileDialog().ask(parent, SafeFileName(data.title) + u".pdf"_s);
    if (path.isEmpty()) return;
    QString error;
    if (!SaveReportPdf(data, path, &error)) ShowMsg(TReportPreview::SaveFailed(path, error));
}
} // namespace

QFileDialog *CreateReportSaveDialog(QWidget *parent, const QString &proposedName)
{
    return new TSaveFileDialog(parent, TReportPreview::SavePdf(), TReportPreview::PdfFilter(), u"pdf"_s, proposedName,
                               u"cutting list"_s, &TExport::FolderMissing);
}

ReportFileDialog *SetReportFileDialog(ReportFileDialog *dialog)
{
    ReportFileDialog *previous = g_dialog;
    g_dialog = dialog;
    return previous;
}

bool SaveReportPdf(const TReportData &data, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(data.title);
        pdf.setCreator(u"Trimora Exporter "_s + ProgramVersion);
        setA4(pdf);
        painted = PaintReport(pdf, data, LayoutReport(data));
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : u"PDF"_s;
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool PreviewCurrentJob(QWidget *parent)
{
    TReportData data;
    try {
        BusyCursor busy;
        Tab->rereadViewsOf(Tab->I->tableName());
        data = CollectReportData(*Tab);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
        return false;
    }
    const TReportLayout layout = LayoutReport(data);

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    setA4(printer);
    printer.setDocName(data.title);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(u"Preview"_s);
    dialog.setWindowTitle(data.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter *p) { PaintReport(*p, data, layout); });
    trimToolBar(dialog);
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *pdf =
            bar->addAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton), TReportPreview::SavePdf());
        pdf->setObjectName(u"BPdf"_s);
        QObject::connect(pdf, &QAction::triggered, &dialog, [&] { savePdf(&dialog, data); });
    }
    // 100 %, set through the dialog's own zoom box so that its fit buttons let go as well.
    if (auto *zoom = dialog.findChild<QComboBox *>(); zoom && zoom->lineEdit()) {
        zoom->lineEdit()->setText(u"100"_s);
        Q_EMIT zoom->lineEdit()->editingFinished();
    }
    dialog.exec();
    return true;
}
