/*
 * Lays a TPageSource's pages out in one column, each pageSize() tall with Gap pixels above,
 * between and below, so page k's top lies at Gap + k * (height + Gap) in the scrolled content.
 * pagesChanged recomputes the scroll ranges after a zoom or resize, and the paint event draws only
 * the pages crossing the exposed rectangle, asking the source to paint each with the painter
 * scaled by the zoom. pageImage renders one page the same way into an image at the screen's pixel
 * ratio.
 */
#include "ui/controls/PageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

const QList<double> &TPageView::ZoomSteps()
{
    static const QList<double> steps{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
    return steps;
}

TPageView::TPageView(const TPageSource &source, QWidget *parent) : QAbstractScrollArea(parent), m_source(source)
{
    setObjectName(u"Pages"_s);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
}

void TPageView::setZoom(double zoom)
{
    // Taken before the zoom changes, since currentPage depends on the page size.
    const int page = currentPage();
    m_zoom = zoom;
    pagesChanged();
    showPage(page);
    Q_EMIT zoomChanged(m_zoom);
}

void TPageView::zoomBy(int steps)
{
    const QList<double> &zooms = ZoomSteps();
    int at = 0;
    // Finds the first step not below the zoom (1e-9 absorbs rounding): a zoom of 1.1 stops at
    // 1.25, so -1 gives 1.0 and +1 gives 1.5; the clamp holds the ends.
    while (at + 1 < zooms.size() && zooms[at] < m_zoom - 1e-9)
        ++at;
    setZoom(zooms[std::clamp(at + steps, 0, int(zooms.size()) - 1)]);
}

QSize TPageView::pageSize() const
{
    // Pixels per millimetre: 96 dpi at zoom 1 gives 96 / 25.4 ≈ 3.78, so a 210 mm width is 794 px.
    const double px = logicalDpiX() / 25.4 * m_zoom;
    const QSizeF paper = m_source.paperSize();
    return QSize(qRound(paper.width() * px), qRound(paper.height() * px));
}

int TPageView::currentPage() const
{
    const int step = pageSize().height() + Gap;
    // Adding half the viewport's height picks the page under the middle rather than the one at the
    // top.
    return step > 0 ? (verticalScrollBar()->value() + viewport()->height() / 2) / step : 0;
}

void TPageView::showPage(int page)
{
    // Puts page's top Gap pixels below the view's top edge.
    verticalScrollBar()->setValue(page * (pageSize().height() + Gap));
}

void TPageView::pagesChanged()
{
    const QSize page = pageSize();
    // Height Gap + n * (page height + Gap); width one page plus a Gap on each side.
    const int height = Gap + m_source.pageCount() * (page.height() + Gap), width = page.width() + 2 * Gap;
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

QImage TPageView::pageImage(int page) const
{
    if (page < 0 || page >= m_source.pageCount()) return QImage();
    const QSize size = pageSize();
    const double ratio = devicePixelRatioF();
    // Sized in device pixels, with the ratio set so the painter works in the view's logical units.
    QImage img(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    // Logical dots per inch over 0.0254 metres per inch.
    const int dpm = qRound(logicalDpiX() / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(m_zoom, m_zoom);
    m_source.paintPage(p, page);
    return img;
}

void TPageView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    const QSize page = pageSize();
    const int left = std::max(Gap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const int step = page.height() + Gap;
    const int top = verticalScrollBar()->value();
    QList<int> shown;
    // Starts at the first page whose bottom can reach the top edge and stops at the first page
    // below the view.
    for (int k = std::max(0, (top - Gap) / step); k < m_source.pageCount(); ++k) {
        const QRect area(left, Gap + k * step - top, page.width(), page.height());
        if (area.top() >= viewport()->height()) break;
        // The 3 px widen the test to take in the shadow drawn below and right of the page.
        if (!area.adjusted(0, 0, 3, 3).intersects(event->rect())) continue;
        p.fillRect(area.translated(3, 3), QColor(0x50, 0x50, 0x50));
        p.fillRect(area, Qt::white);
        p.save();
        p.setClipRect(area.intersected(event->rect()));
        p.translate(area.topLeft());
        p.scale(m_zoom, m_zoom);
        m_source.paintPage(p, k);
        p.restore();
        shown << k;
    }
    // Told after the painter is done: a listener may lay out more pages.
    p.end();
    for (int k : shown)
        Q_EMIT pageShown(k);
}

void TPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    pagesChanged();
}
