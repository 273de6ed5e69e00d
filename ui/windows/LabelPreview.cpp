#include "ui/windows/LabelPreview.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/windows/ReportPreview.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

QString TLabelPreview::Command()
{
    return tr("Štítky…");
}
QString TLabelPreview::Title(const QString &job)
{
    return tr("Štítky dielcov – %1").arg(job);
}
QString TLabelPreview::Sheet()
{
    return tr("Hárok:");
}
QString TLabelPreview::Start()
{
    return tr("Začať od štítku:");
}
QString TLabelPreview::Count(qint64 labels, int pages)
{
    const QLocale locale;
    return tr("Štítkov: %1, strán: %2").arg(locale.toString(labels), locale.toString(pages));
}
QString TLabelPreview::ReadFailed()
{
    return tr("Prepáčte, nemôžem pripraviť štítky !");
}

namespace
{
// The sheet chosen last in this run; the start position is for one half-used sheet only.
int g_lastSheet = 0;

class RealFileDialog : public ReportFileDialog
{
public:
    QString ask(QWidget *parent, const QString &proposedName) override
    {
        // The cutting list's own dialog: it opens where the last PDF went.
        std::unique_ptr<QFileDialog> dialog(CreateReportSaveDialog(parent, proposedName));
        return TSaveFileDialog::ask(*dialog);
    }
};

RealFileDialog g_realDialog;
ReportFileDialog *g_dialog = nullptr;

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

void setA4(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// The sheets one below the other on a grey ground; only those in view are painted.
class SheetView : public QAbstractScrollArea
{
public:
    static constexpr int Gap = 12;

    explicit SheetView(TLabelPreviewDialog *preview) : QAbstractScrollArea(preview), m_preview(preview)
    {
        setObjectName(u"Pages"_s);
        viewport()->setAutoFillBackground(false);
        verticalScrollBar()->setSingleStep(24);
        horizontalScrollBar()->setSingleStep(24);
    }

    QSize pageSize() const
    {
        const double px = logicalDpiX() / 25.4 * m_preview->zoom();
        return QSize(qRound(210 * px), qRound(297 * px));
    }

    void updateScrollBars()
    {
        const QSize page = pageSize();
        const int height = Gap + m_preview->pageCount() * (page.height() + Gap), width = page.width() + 2 * Gap;
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        viewport()->update();
    }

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
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateScrollBars();
    }

private:
    TLabelPreviewDialog *m_preview;
};

SheetView *sheetView(QAbstractScrollArea *view)
{
    return static_cast<SheetView *>(view);
}
} // namespace

ReportFileDialog *SetLabelFileDialog(ReportFileDialog *dialog)
{
    ReportFileDialog *previous = g_dialog;
    g_dialog = dialog;
    return previous;
}

TLabelPreviewDialog::TLabelPreviewDialog(TLabelList labels, QWidget *parent)
    : QDialog(parent), m_labels(std::move(labels))
{
    setObjectName(u"LabelPreview"_s);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    buildUi();
    retranslateUi();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? QSize(900, 1000).boundedTo(screen->availableSize() * 0.9) : QSize(900, 1000));
}

TLabelPreviewDialog::~TLabelPreviewDialog() = default;

void TLabelPreviewDialog::buildUi()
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
    connect(print, &QAction::triggered, this, &TLabelPreviewDialog::print);
    QAction *pdf = m_bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    pdf->setObjectName(u"BPdf"_s);
    connect(pdf, &QAction::triggered, this, &TLabelPreviewDialog::savePdf);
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

    m_sheetLabel = new QLabel(m_bar);
    m_sheet = new QComboBox(m_bar);
    m_sheet->setObjectName(u"CBSheet"_s);
    m_sheetLabel->setBuddy(m_sheet);
    for (const TLabelSheet &sheet : LabelSheets())
        m_sheet->addItem(sheet.name());
    m_sheet->setCurrentIndex(std::clamp(g_lastSheet, 0, int(LabelSheets().size()) - 1));
    m_startLabel = new QLabel(m_bar);
    m_start = new QSpinBox(m_bar);
    m_start->setObjectName(u"SEStart"_s);
    m_startLabel->setBuddy(m_start);
    m_start->setRange(1, LabelSheets().at(m_sheet->currentIndex()).perPage());
    m_count = new QLabel(m_bar);
    m_count->setObjectName(u"LCount"_s);
    for (QLabel *l : {m_sheetLabel, m_startLabel, m_count})
        l->setContentsMargins(8, 0, 4, 0);
    m_bar->addWidget(m_sheetLabel);
    m_bar->addWidget(m_sheet);
    m_bar->addWidget(m_startLabel);
    m_bar->addWidget(m_start);
    m_bar->addWidget(m_count);
    connect(m_sheet, &QComboBox::currentIndexChanged, this, [this](int index) {
        g_lastSheet = index;
        m_start->setMaximum(LabelSheets().at(index).perPage());
        placementChanged();
    });
    connect(m_start, &QSpinBox::valueChanged, this, &TLabelPreviewDialog::placementChanged);

    m_view = new SheetView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
    m_view->setFocus();
}

void TLabelPreviewDialog::retranslateUi()
{
    setWindowTitle(TLabelPreview::Title(m_labels.job().jobName));
    findChild<QAction *>(u"BPrintList"_s)->setText(qtPreviewText("Print"));
    findChild<QAction *>(u"BPdf"_s)->setText(TReportPreview::SavePdf());
    findChild<QAction *>(u"BZoomOut"_s)->setText(qtPreviewText("Zoom out"));
    findChild<QAction *>(u"BZoomIn"_s)->setText(qtPreviewText("Zoom in"));
    m_zoomLabel->setText(QLocale().toString(qRound(m_zoom * 100)) + u" %"_s);
    m_sheetLabel->setText(TLabelPreview::Sheet());
    m_startLabel->setText(TLabelPreview::Start());
    m_count->setText(TLabelPreview::Count(m_labels.count(), pageCount()));
    for (int i = 0; i < m_sheet->count(); ++i)
        m_sheet->setItemText(i, LabelSheets().at(i).name());
}

void TLabelPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

TLabelPlacement TLabelPreviewDialog::placement() const
{
    return {LabelSheets().at(std::max(0, m_sheet->currentIndex())), m_start->value()};
}

int TLabelPreviewDialog::pageCount() const
{
    return placement().pageCount(m_labels.count());
}

void TLabelPreviewDialog::placementChanged()
{
    m_count->setText(TLabelPreview::Count(m_labels.count(), pageCount()));
    sheetView(m_view)->updateScrollBars();
}

void TLabelPreviewDialog::setZoom(double zoom)
{
    const int page = sheetView(m_view)->currentPage();
    m_zoom = zoom;
    m_zoomLabel->setText(QLocale().toString(qRound(m_zoom * 100)) + u" %"_s);
    sheetView(m_view)->updateScrollBars();
    m_view->verticalScrollBar()->setValue(page * (sheetView(m_view)->pageSize().height() + SheetView::Gap));
}

void TLabelPreviewDialog::zoomBy(int step)
{
    int at = 0;
    while (at + 1 < int(ZoomSteps.size()) && ZoomSteps[size_t(at)] < m_zoom - 1e-9)
        ++at;
    at = std::clamp(at + step, 0, int(ZoomSteps.size()) - 1);
    setZoom(ZoomSteps[size_t(at)]);
}

void TLabelPreviewDialog::paintPage(QPainter &painter, int page) const
{
    PaintLabelPage(painter, m_labels, placement(), page, true);
}

QImage TLabelPreviewDialog::pageImage(int page) const
{
    if (page < 0 || page >= pageCount()) return QImage();
    const QSize size = sheetView(m_view)->pageSize();
    QImage img(size, QImage::Format_RGB32);
    const int dpm = qRound(m_view->logicalDpiX() / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(m_zoom, m_zoom);
    paintPage(p, page);
    return img;
}

void TLabelPreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    setA4(printer);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    BusyCursor busy;
    PaintLabels(printer, m_labels, placement());
}

void TLabelPreviewDialog::savePdf()
{
    ReportFileDialog &dialog = g_dialog ? *g_dialog : g_realDialog;
    const QString path = dialog.ask(this, SafeFileName(windowTitle()) + u".pdf"_s);
    if (path.isEmpty()) return;
    QString error;
    BusyCursor busy;
    if (!SaveLabelsPdf(m_labels, placement(), path, &error)) ShowMsg(TReportPreview::SaveFailed(path, error));
}

bool PreviewJobLabels(QWidget *parent)
{
    TJobParts parts;
    try {
        BusyCursor busy;
        parts = ReadJobParts(Tab->DB(), Tab->Z->key(), Tab->Z->asString(u"NAZOV"_s));
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TLabelPreview::ReadFailed()));
        return false;
    }
    TLabelList labels(std::move(parts));
    if (labels.count() == 0) {
        ShowMsg(TLabels::NoLabels());
        return false;
    }
    if (labels.count() > MaxLabels) {
        ShowMsg(TLabels::TooMany(labels.count()));
        return false;
    }
    TLabelPreviewDialog dialog(std::move(labels), parent);
    dialog.exec();
    return true;
}
