/*
 * Drives the cutting-list preview. prepare reads the start of the job and lays out its first page.
 * Once that page is on the screen, startLayout reads the rest, and a zero-interval timer runs
 * layoutMore in short slices until the layouter reaches its end. setData replaces the list and its
 * layouter whenever the data or the plan-pages choice changes, keeping at least as many pages as
 * were shown. Printing and the PDF button first make the list whole; the PDF is written through
 * SaveReportPdf after a save dialog that can be swapped through SetReportFileDialog.
 */
#include "ui/windows/ReportPreview.h"
#include "ui/controls/PreviewBar.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/Export.h"
#include "ui/windows/LabelPreview.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Globals.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/output/Report.h"
#include "core/units/Basic.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <climits>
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
QString TReportPreview::PlanPages()
{
    return tr("Plán rezania");
}

namespace
{
class RealFileDialog : public ReportFileDialog
{
public:
    QString ask(QWidget *parent, const QString &proposedName) override
    {
        // The dialog is owned here and deleted when ask returns, whatever the user chose.
        std::unique_ptr<QFileDialog> dialog(CreateReportSaveDialog(parent, proposedName));
        return TSaveFileDialog::ask(*dialog);
    }
};

// g_realDialog serves whenever g_dialog is null, both at start and after
// SetReportFileDialog(nullptr).
RealFileDialog g_realDialog;
ReportFileDialog *g_dialog = nullptr;
} // namespace

ReportFileDialog &CurrentReportFileDialog()
{
    return g_dialog ? *g_dialog : g_realDialog;
}

QFileDialog *CreateReportSaveDialog(QWidget *parent, const QString &proposedName)
{
    return new TSaveFileDialog(parent, TReportPreview::SavePdf(), TReportPreview::PdfFilter(), u"pdf"_s, proposedName,
                               u"cutting list"_s, &TExport::FolderMissing);
}

ReportFileDialog *SetReportFileDialog(ReportFileDialog *dialog)
{
    // The previous dialog is handed back so that the caller can reinstall it with a second call.
    ReportFileDialog *previous = g_dialog;
    g_dialog = dialog;
    return previous;
}

bool SaveReportPdf(const TReportData &data, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the path only at commit, so a failure
    // anywhere below leaves an existing file as it was.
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
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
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

TReportPreviewDialog::TReportPreviewDialog(QWidget *parent)
    : QDialog(parent), m_planPages(ProgramSettings.PlanPages != 0)
{
    setObjectName(u"Preview"_s);
    m_more = new QTimer(this);
    connect(m_more, &QTimer::timeout, this, &TReportPreviewDialog::layoutMore);
    buildUi();
    retranslateUi();
}

TReportPreviewDialog::~TReportPreviewDialog() = default;

void TReportPreviewDialog::buildUi()
{
    m_view = new TPageView(*this, this);
    // pageShown from the view is what starts reading the rest of the job (see showEvent).
    connect(m_view, &TPageView::pageShown, this, &TReportPreviewDialog::pageShown);
    m_bar = new TPreviewBar(m_view, this);
    connect(m_bar->printAction(), &QAction::triggered, this, &TReportPreviewDialog::print);
    connect(m_bar->pdfAction(), &QAction::triggered, this, &TReportPreviewDialog::savePdf);
    connect(m_bar->addCommand(u"BLabels"_s), &QAction::triggered, this, [this] { PreviewJobLabels(this); });
    m_bar->addSeparator();
    m_planBox = new QCheckBox(m_bar);
    m_planBox->setObjectName(u"EPlan"_s);
    m_planBox->setChecked(m_planPages);
    m_planBox->setFocusPolicy(Qt::TabFocus);
    m_bar->addWidget(m_planBox);
    connect(m_planBox, &QCheckBox::toggled, this, &TReportPreviewDialog::setPlanPages);
    m_bar->arrange(*this);
}

void TReportPreviewDialog::retranslateUi()
{
    m_bar->pdfAction()->setText(TReportPreview::SavePdf());
    findChild<QAction *>(u"BLabels"_s)->setText(TLabelPreview::Command());
    m_planBox->setText(TReportPreview::PlanPages());
}

void TReportPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TReportPreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rest of the list is laid out once the first page is on the screen.
    if (!isLaidOut() && !m_more->isActive()) {
        // Queued: the page reaches the screen before the rest of the job is read.
        connect(this, &TReportPreviewDialog::pageShown, this, &TReportPreviewDialog::startLayout,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        // Where nothing is painted (a minimised window), the layout goes on all the same.
        QTimer::singleShot(200, this, &TReportPreviewDialog::startLayout);
    }
}

bool TReportPreviewDialog::prepare()
{
    TReportData data;
    bool whole = false;
    try {
        BusyCursor busy;
        // The views of the job's table are read again before the list is collected from them.
        Tab->rereadViewsOf(Tab->I->tableName());
        // whole comes back true when this first read already holds the entire list. Only then are
        // plan pages added here; otherwise readRest adds them with the rest.
        data = CollectReportStart(*Tab, 1, &whole);
        if (whole && m_planPages) data.plan = m_plan = CollectReportPlan(*Tab);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
        return false;
    }
    // setData runs only after a successful read; on failure the dialog has no data and prepare
    // returns false.
    setData(std::move(data), whole);
    return true;
}

std::shared_ptr<const TReportPlan> TReportPreviewDialog::planSource()
{
    // Once collected, the plan is reused. After a failed read m_plan stays null, and a later call
    // tries again.
    if (m_plan) return m_plan;
    try {
        BusyCursor busy;
        m_plan = CollectReportPlan(*Tab);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
    }
    return m_plan;
}

void TReportPreviewDialog::setPlanPages(bool on)
{
    if (on == m_planPages) return;
    m_planPages = on;
    {
        // The blocker keeps setChecked from emitting toggled and calling back in, so the box can
        // follow a change made from code.
        const QSignalBlocker blocker(m_planBox);
        m_planBox->setChecked(on);
    }
    // The start of a list has no plan pages yet: they come with the rest.
    if (!m_whole) return;
    const std::shared_ptr<const TReportPlan> plan = on ? planSource() : nullptr;
    // When the plan cannot be read, the option turns itself off again. m_planPages is already
    // true, so the inner call with false unchecks the box and lays the list out without plan
    // pages.
    if (on && !plan) {
        setPlanPages(false);
        return;
    }
    // The list's data is kept and only its plan is swapped; setData builds a new layouter for it.
    TReportData data = std::move(m_data);
    data.plan = plan;
    setData(std::move(data), true);
    // A new layouter has only the shown pages, so the background slices are restarted while the
    // window is visible.
    if (isVisible() && !isLaidOut()) m_more->start(0);
}

void TReportPreviewDialog::setData(TReportData data, bool whole)
{
    // Background slices stop here; startLayout and setPlanPages restart them when more pages are
    // wanted.
    m_more->stop();
    // The new layout gets at least as many pages as the view showed, so the page in view still
    // exists. With 3 pages shown, 3 are laid out at once; with none, 1.
    const int shown = pageCount();
    m_data = std::move(data);
    if (m_data.plan) m_plan = m_data.plan;
    m_whole = whole;
    m_endShown = false;
    m_layouter = std::make_unique<TReportLayouter>(m_data);
    m_layouter->layoutPages(std::max(1, shown));
    setWindowTitle(m_data.title);
    pagesChanged();
}

bool TReportPreviewDialog::readRest()
{
    if (m_whole) return true;
    TReportData data;
    try {
        BusyCursor busy;
        data = CollectReportData(*Tab);
        // The plan is read only when plan pages are on, and it is reused if prepare or planSource
        // already read it.
        if (m_planPages) data.plan = m_plan ? m_plan : (m_plan = CollectReportPlan(*Tab));
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
        // A failed read closes the preview rather than leaving it on a partial list.
        reject();
        return false;
    }
    setData(std::move(data), true);
    return true;
}

int TReportPreviewDialog::pageCount() const
{
    if (!m_layouter) return 0;
    // Of a list's start, the last page may still grow.
    return m_whole ? m_layouter->completePages() : int(m_layouter->layout().size()) - 1;
}

bool TReportPreviewDialog::isLaidOut() const
{
    return m_whole && m_layouter && m_layouter->atEnd();
}

void TReportPreviewDialog::startLayout()
{
    // readRest may reject the dialog, and then no slice is started.
    if (isLaidOut() || m_more->isActive() || !readRest()) return;
    // After readRest the list may already be laid out in full, and then no timer is needed.
    if (!isLaidOut()) m_more->start(0);
}

// A slice of the layout at a time, short enough that scrolling and the buttons answer meanwhile.
void TReportPreviewDialog::layoutMore()
{
    QElapsedTimer slice;
    slice.start();
    // Each pass lays out one more complete page, so a slice ends at most one page past 15 ms.
    while (m_layouter && !m_layouter->atEnd() && slice.elapsed() < 15)
        m_layouter->layoutPages(m_layouter->completePages() + 1);
    if (isLaidOut()) m_more->stop();
    pagesChanged();
}

void TReportPreviewDialog::finishLayout()
{
    if (isLaidOut() || !readRest()) return;
    m_more->stop();
    BusyCursor busy;
    // INT_MAX asks for every remaining page in one blocking call.
    m_layouter->layoutPages(INT_MAX);
    pagesChanged();
}

void TReportPreviewDialog::pagesChanged()
{
    // m_endShown makes laidOut fire once per list, not on every later refresh.
    if (isLaidOut() && !m_endShown) {
        m_endShown = true;
        Q_EMIT laidOut();
    }
    m_view->pagesChanged();
}

QSizeF TReportPreviewDialog::paperSize() const
{
    return QSizeF(ReportPage::Width, ReportPage::Height);
}

// The footer counts the pages once they are all laid out.
void TReportPreviewDialog::paintPage(QPainter &painter, int page) const
{
    PaintReportPage(painter, m_data, m_layouter->layout(), page, isLaidOut() ? -1 : 0);
}

void TReportPreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer dialog comes first, so cancelling it costs no reading or layout.
    if (!m_bar->askPrinter(printer, m_data.title)) return;
    finishLayout();
    // A failed readRest has already rejected the dialog, and nothing is printed.
    if (!isLaidOut()) return;
    BusyCursor busy;
    PaintReport(printer, m_data, m_layouter->layout());
}

void TReportPreviewDialog::savePdf()
{
    // The PDF needs the whole list. SaveReportPdf lays it out again by itself, so the preview's
    // own layout need not be finished.
    if (!readRest()) return;
    // The proposed name is the title made into a file name with ".pdf" appended. An empty path
    // means the user cancelled.
    const QString path = CurrentReportFileDialog().ask(this, SafeFileName(m_data.title) + u".pdf"_s);
    if (path.isEmpty()) return;
    QString error;
    BusyCursor busy;
    if (!SaveReportPdf(m_data, path, &error)) ShowMsg(TReportPreview::SaveFailed(path, error));
}

bool PreviewCurrentJob(QWidget *parent)
{
    // The dialog lives on the stack for the modal run; a failed prepare has already shown its
    // message.
    TReportPreviewDialog dialog(parent);
    if (!dialog.prepare()) return false;
    dialog.exec();
    return true;
}
