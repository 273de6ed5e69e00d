#pragma once

#include "ui/controls/PageView.h"

#include "core/output/Report.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QFileDialog;
class QTimer;
class QWidget;
class TPreviewBar;

// Prepares the cutting list of the current job and shows it in a modal preview, from which the
// user prints it or saves it as a PDF file. A failed preparation is reported and shows nothing.
// Returns whether the preview was shown.
bool PreviewCurrentJob(QWidget *parent);

// The preview of the cutting list. It shows the first page as soon as that page is laid out and
// lays out the others while the user reads; printing and the PDF file wait for every page.
class TReportPreviewDialog : public QDialog, public TPageSource
{
    Q_OBJECT
public:
    explicit TReportPreviewDialog(QWidget *parent = nullptr);
    ~TReportPreviewDialog() override;

    // Reads the start of the current job and lays out its first page; false (with the message
    // shown) when the job cannot be read. The rest is read once the first page is on the screen.
    bool prepare();
    // Shows the given list instead of the current job's; whole: the list is all there is, else
    // the job is read again when more than its first pages are needed.
    void setData(TReportData data, bool whole = true);
    const TReportData &data() const { return m_data; }
    bool isWhole() const { return m_whole; }

    // The pages laid out so far, and whether they are all.
    int pageCount() const override;
    bool isLaidOut() const;
    // Lays out the rest now.
    void finishLayout();

    // Whether the list ends with the cutting plan's pages; at first as the settings say. Switching
    // lays the list out again.
    bool planPages() const { return m_planPages; }
    void setPlanPages(bool on);

    QSizeF paperSize() const override;
    // Paints a page as the preview shows it.
    void paintPage(QPainter &painter, int page) const override;
    TPageView *pageView() const { return m_view; }

    void print();
    void savePdf();

Q_SIGNALS:
    // The preview has drawn this page on the screen.
    void pageShown(int page);
    // Every page is laid out.
    void laidOut();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void startLayout();
    bool readRest();
    void layoutMore();
    void pagesChanged();
    // The job's plan input, read once; null (with the message shown) when it cannot be read.
    std::shared_ptr<const TReportPlan> planSource();

    TReportData m_data;
    bool m_planPages = false;
    std::shared_ptr<const TReportPlan> m_plan;
    bool m_whole = true;
    bool m_endShown = false; // laidOut() has been told
    std::unique_ptr<TReportLayouter> m_layouter;
    QTimer *m_more = nullptr;
    TPageView *m_view = nullptr;
    TPreviewBar *m_bar = nullptr;
    QCheckBox *m_planBox = nullptr;
};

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
    static QString PlanPages();
};

// The save dialog of the previews' PDF buttons; tests put a stand-in in its place.
class ReportFileDialog
{
public:
    virtual ~ReportFileDialog() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString ask(QWidget *parent, const QString &proposedName) = 0;
};

// The real save dialog of the PDF button, not yet shown.
QFileDialog *CreateReportSaveDialog(QWidget *parent, const QString &proposedName);

// The dialog the PDF buttons show: the one installed, else the real one.
ReportFileDialog &CurrentReportFileDialog();

// Installs a dialog (nullptr restores the real one); returns the one it replaces.
ReportFileDialog *SetReportFileDialog(ReportFileDialog *dialog);
