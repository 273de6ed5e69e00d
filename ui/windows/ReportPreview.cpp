#include "ui/windows/ReportPreview.h"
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

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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

// Qt's own texts of its print preview, in the language its translation shows.
QString qtPreviewText(const char *text)
{
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

QIcon qtPreviewIcon(const char *name, QStyle::StandardPixmap fallback, const QWidget *widget)
{
    const QString path = u":/qt-project.org/dialogs/qprintpreviewdialog/images/"_s + QLatin1String(name) + u"-24.png"_s;
    return QFile::exists(path) ? QIcon(path) : widget->style()->standardIcon(fallback);
}

constexpr std::array<double, 7> ZoomSteps{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};

// The pages one below the other on a grey ground. Only the pages in view are drawn, straight onto
// the screen: a page takes a few milliseconds, and no page is kept in memory.
class PageView : public QAbstractScrollArea
{
public:
    static constexpr int Gap = 12;

    explicit PageView(TReportPreviewDialog *preview) : QAbstractScrollArea(preview), m_preview(preview)
    {
        setObjectName(u"Pages"_s);
        viewport()->setAutoFillBackground(false);
        verticalScrollBar()->setSingleStep(24);
        horizontalScrollBar()->setSingleStep(24);
    }

    QSize pageSize() const
    {
        const double px = logicalDpiX() / 25.4 * m_preview->zoom();
        return QSize(qRound(ReportPage::Width * px), qRound(ReportPage::Height * px));
    }

    void updateScrollBars()
    {
        const QSize page = pageSize();
        const int pages = m_preview->pageCount();
        const int height = Gap + pages * (page.height() + Gap), width = page.width() + 2 * Gap;
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        viewport()->update();
    }

    // The page whose top is nearest the middle of the view.
    int currentPage() const
    {
        const int step = pageSize().height() + Gap;
        return step > 0 ? (verticalScrollBar()->value() + viewport()->height() / 2) / step : 0;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(viewport());
        p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
        const QSize page = pageSize();
        const int left = std::max(Gap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
        const int step = page.height() + Gap;
        const int top = verticalScrollBar()->value();
        QList<int> shown;
        for (int k = std::max(0, (top - Gap) / step); k < m_preview->pageCount(); ++k) {
            const QRect area(left, Gap + k * step - top, page.width(), page.height());
            if (area.top() >= viewport()->height()) break;
            if (!area.adjusted(0, 0, 3, 3).intersects(event->rect())) continue;
            p.fillRect(area.translated(3, 3), QColor(0x50, 0x50, 0x50));
            p.fillRect(area, Qt::white);
            p.save();
            p.setClipRect(area.intersected(event->rect()));
            p.translate(area.topLeft());
            p.scale(m_preview->zoom(), m_preview->zoom());
            m_preview->paintPage(p, k);
            p.restore();
            shown << k;
        }
        p.end();
        for (int k : shown)
            Q_EMIT m_preview->pageShown(k);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateScrollBars();
    }

private:
    TReportPreviewDialog *m_preview;
};

const PageView *pageView(const QAbstractScrollArea *view)
{
    return static_cast<const PageView *>(view);
}

PageView *pageView(QAbstractScrollArea *view)
{
    return static_cast<PageView *>(view);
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

TReportPreviewDialog::TReportPreviewDialog(QWidget *parent)
    : QDialog(parent), m_planPages(ProgramSettings.PlanPages != 0)
{
    setObjectName(u"Preview"_s);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    m_more = new QTimer(this);
    connect(m_more, &QTimer::timeout, this, &TReportPreviewDialog::layoutMore);
    buildUi();
    retranslateUi();
    // A page's width at 100 %, as tall as the screen allows.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? QSize(900, 1000).boundedTo(screen->availableSize() * 0.9) : QSize(900, 1000));
}

TReportPreviewDialog::~TReportPreviewDialog() = default;

void TReportPreviewDialog::buildUi()
{
    m_bar = new QToolBar(this);
    m_bar->setObjectName(u"Tools"_s);
    m_bar->setIconSize(QSize(24, 24));
    auto action = [this](const char *name, const char *icon, QStyle::StandardPixmap fallback) {
        QAction *a = m_bar->addAction(qtPreviewIcon(icon, fallback, this), QString());
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QAction *print = action("BPrintList", "printer", QStyle::SP_FileIcon);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TReportPreviewDialog::print);
    QAction *pdf = m_bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    pdf->setObjectName(u"BPdf"_s);
    connect(pdf, &QAction::triggered, this, &TReportPreviewDialog::savePdf);
    QAction *labels = m_bar->addAction(QString());
    labels->setObjectName(u"BLabels"_s);
    connect(labels, &QAction::triggered, this, [this] { PreviewJobLabels(this); });
    m_bar->addSeparator();
    QAction *out = action("BZoomOut", "zoom-out", QStyle::SP_ArrowDown);
    out->setShortcut(QKeySequence::ZoomOut);
    connect(out, &QAction::triggered, this, [this] { zoomBy(-1); });
    m_zoomLabel = new QLabel(m_bar);
    m_zoomLabel->setObjectName(u"LZoom"_s);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    m_zoomLabel->setMinimumWidth(56);
    m_bar->addWidget(m_zoomLabel);
    QAction *in = action("BZoomIn", "zoom-in", QStyle::SP_ArrowUp);
    in->setShortcut(QKeySequence::ZoomIn);
    connect(in, &QAction::triggered, this, [this] { zoomBy(+1); });
    m_bar->addSeparator();
    m_planBox = new QCheckBox(m_bar);
    m_planBox->setObjectName(u"EPlan"_s);
    m_planBox->setChecked(m_planPages);
    m_planBox->setFocusPolicy(Qt::TabFocus);
    m_bar->addWidget(m_planBox);
    connect(m_planBox, &QCheckBox::toggled, this, &TReportPreviewDialog::setPlanPages);

    m_view = new PageView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
    m_view->setFocus();
}

void TReportPreviewDialog::retranslateUi()
{
    findChild<QAction *>(u"BPrintList"_s)->setText(qtPreviewText("Print"));
    findChild<QAction *>(u"BPdf"_s)->setText(TReportPreview::SavePdf());
    findChild<QAction *>(u"BLabels"_s)->setText(TLabelPreview::Command());
    findChild<QAction *>(u"BZoomOut"_s)->setText(qtPreviewText("Zoom out"));
    findChild<QAction *>(u"BZoomIn"_s)->setText(qtPreviewText("Zoom in"));
    m_zoomLabel->setText(QLocale().toString(qRound(m_zoom * 100)) + u" %"_s);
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
        Tab->rereadViewsOf(Tab->I->tableName());
        data = CollectReportStart(*Tab, 1, &whole);
        if (whole && m_planPages) data.plan = m_plan = CollectReportPlan(*Tab);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
        return false;
    }
    setData(std::move(data), whole);
    return true;
}

std::shared_ptr<const TReportPlan> TReportPreviewDialog::planSource()
{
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
        const QSignalBlocker blocker(m_planBox);
        m_planBox->setChecked(on);
    }
    // The start of a list has no plan pages yet: they come with the rest.
    if (!m_whole) return;
    const std::shared_ptr<const TReportPlan> plan = on ? planSource() : nullptr;
    if (on && !plan) {
        setPlanPages(false);
        return;
    }
    TReportData data = std::move(m_data);
    data.plan = plan;
    setData(std::move(data), true);
    if (isVisible() && !isLaidOut()) m_more->start(0);
}

void TReportPreviewDialog::setData(TReportData data, bool whole)
{
    m_more->stop();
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
        if (m_planPages) data.plan = m_plan ? m_plan : (m_plan = CollectReportPlan(*Tab));
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TReportPreview::PrepareFailed()));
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
    if (isLaidOut() || m_more->isActive() || !readRest()) return;
    if (!isLaidOut()) m_more->start(0);
}

// A slice of the layout at a time, short enough that scrolling and the buttons answer meanwhile.
void TReportPreviewDialog::layoutMore()
{
    QElapsedTimer slice;
    slice.start();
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
    m_layouter->layoutPages(INT_MAX);
    pagesChanged();
}

void TReportPreviewDialog::pagesChanged()
{
    if (isLaidOut() && !m_endShown) {
        m_endShown = true;
        Q_EMIT laidOut();
    }
    pageView(m_view)->updateScrollBars();
}

void TReportPreviewDialog::setZoom(double zoom)
{
    // The page that was in view stays in view.
    const int page = pageView(m_view)->currentPage();
    m_zoom = zoom;
    retranslateUi();
    pageView(m_view)->updateScrollBars();
    m_view->verticalScrollBar()->setValue(page * (pageView(m_view)->pageSize().height() + PageView::Gap));
}

void TReportPreviewDialog::zoomBy(int step)
{
    int at = 0;
    while (at + 1 < int(ZoomSteps.size()) && ZoomSteps[size_t(at)] < m_zoom - 1e-9)
        ++at;
    at = std::clamp(at + step, 0, int(ZoomSteps.size()) - 1);
    setZoom(ZoomSteps[size_t(at)]);
}

// The footer counts the pages once they are all laid out.
void TReportPreviewDialog::paintPage(QPainter &painter, int page) const
{
    PaintReportPage(painter, m_data, m_layouter->layout(), page, isLaidOut() ? -1 : 0);
}

QImage TReportPreviewDialog::pageImage(int page) const
{
    if (page < 0 || page >= pageCount()) return QImage();
    const QSize size = pageView(m_view)->pageSize();
    const double ratio = m_view->devicePixelRatioF();
    QImage img(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    const int dpm = qRound(m_view->logicalDpiX() / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(m_zoom, m_zoom);
    paintPage(p, page);
    return img;
}

void TReportPreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    setA4(printer);
    printer.setDocName(m_data.title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    finishLayout();
    if (!isLaidOut()) return;
    BusyCursor busy;
    PaintReport(printer, m_data, m_layouter->layout());
}

void TReportPreviewDialog::savePdf()
{
    if (!readRest()) return;
    const QString path = fileDialog().ask(this, SafeFileName(m_data.title) + u".pdf"_s);
    if (path.isEmpty()) return;
    QString error;
    BusyCursor busy;
    if (!SaveReportPdf(m_data, path, &error)) ShowMsg(TReportPreview::SaveFailed(path, error));
}

bool PreviewCurrentJob(QWidget *parent)
{
    TReportPreviewDialog dialog(parent);
    if (!dialog.prepare()) return false;
    dialog.exec();
    return true;
}
