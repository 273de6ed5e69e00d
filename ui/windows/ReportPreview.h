#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDialog;
class QWidget;
struct TReportData;

// Prepares the cutting list of the current job and shows it in a modal preview, from which the
// user prints it or saves it as a PDF file. A failed preparation is reported and shows nothing.
// Returns whether the preview was shown.
bool PreviewCurrentJob(QWidget *parent);

// Writes the cutting list as a PDF file, replacing the file only when the whole list was
// written; false with the reason in error otherwise.
bool SaveReportPdf(const TReportData &data, const QString &path, QString *error);

// Translation context of the preview's texts.
class TReportPreview
{
    Q_DECLARE_TR_FUNCTIONS(TReportPreview)
public:
    static QString PrepareFailed();
    static QString SavePdf();
    static QString SaveFailed(const QString &path, const QString &reason);
    static QString PdfFilter();
};

// The save dialog of the PDF button; tests put a stand-in in its place.
class ReportFileDialog
{
public:
    virtual ~ReportFileDialog() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString ask(QWidget *parent, const QString &proposedName) = 0;
};

// The real save dialog of the PDF button, not yet shown.
QFileDialog *CreateReportSaveDialog(QWidget *parent, const QString &proposedName);

// Installs a dialog (nullptr restores the real one); returns the one it replaces.
ReportFileDialog *SetReportFileDialog(ReportFileDialog *dialog);
