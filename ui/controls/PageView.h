#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QSizeF>

class QPainter;

// What a page view shows: pages of one paper size, painted whenever they come into view.
class TPageSource
{
public:
    virtual ~TPageSource() = default;
    virtual int pageCount() const = 0;
    // The paper's size in millimetres.
    virtual QSizeF paperSize() const = 0;
    // Paints a page, the painter's origin at the paper's corner, at the screen's resolution.
    virtual void paintPage(QPainter &painter, int page) const = 0;
};

// The pages one below the other on a grey ground, at a zoom. Only the pages in view are drawn,
// straight onto the screen: a page takes a few milliseconds, and no page is kept in memory.
class TPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int Gap = 12;
    // The zoom's steps, as fractions of the paper's real size.
    static const QList<double> &ZoomSteps();

    TPageView(const TPageSource &source, QWidget *parent);

    double zoom() const { return m_zoom; }
    // The page in view stays in view.
    void setZoom(double zoom);
    // Goes the given number of zoom steps up or down from the zoom.
    void zoomBy(int steps);

    // A page's size on the screen at the zoom.
    QSize pageSize() const;
    // The page under the middle of the view.
    int currentPage() const;
    // Scrolls to the top of a page.
    void showPage(int page);
    // The page count or the pages' content changed: the scroll range follows, the pages are drawn again.
    void pagesChanged();
    // A page as the view shows it at its zoom, on the screen's pixels; null for no such page.
    QImage pageImage(int page) const;

Q_SIGNALS:
    // The view has drawn this page on the screen.
    void pageShown(int page);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const TPageSource &m_source;
    double m_zoom = 1.0;
};
