/*
 * Paints one picture of an image list inside a widget, and turns a left press followed by a left
 * release inside the widget into a clicked signal. SetImages keeps two connections to the list:
 * its changed signal repaints, and its destruction clears the pointer and repaints. Every setter
 * ends in a repaint, so paintEvent is the one place that reads the list, index, Tiled and
 * Centered, and Tiled takes precedence over Centered. No list, or an index outside the list,
 * paints nothing.
 */
#include "ui/controls/ZTImage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TZTImage::TZTImage(QWidget *parent) : QWidget(parent)
{
    // No background of its own: the parent shows through the picture's transparency.
    setAutoFillBackground(false);
    resize(32, 32);
}

TZTImage::~TZTImage()
{
    // Both links are broken here, before the QWidget base is torn down.
    disconnect(FImageChangeLink);
    disconnect(FDestroyedLink);
}

void TZTImage::SetImages(TImageList *list)
{
    // Setting the same list again neither reconnects nor repaints.
    if (list == FImageList) return;
    // The previous list's signals are cut first so that list no longer repaints this control.
    disconnect(FImageChangeLink);
    disconnect(FDestroyedLink);
    FImageList = list;
    if (list) {
        FImageChangeLink = connect(list, &TImageList::changed, this, &TZTImage::ImageListChange);
        // When the list goes away, the pointer is cleared and the control repaints as empty.
        FDestroyedLink = connect(list, &QObject::destroyed, this, [this] {
            FImageList = nullptr;
            update();
        });
    }
    update();
}

void TZTImage::SetImageIndex(int index)
{
    if (index == FIndex) return;
    FIndex = index;
    update();
}

void TZTImage::SetTiled(bool tiled)
{
    // The flag is stored even with no list, and paintEvent uses it once a list is set.
    FTiled = tiled;
    if (FImageList) update();
}

void TZTImage::SetCentered(bool centered)
{
    FCentered = centered;
    if (FImageList) update();
}

void TZTImage::ImageListChange()
{
    if (FImageList) update();
}

QList<QPoint> TZTImage::TileOrigins(QSize control, QSize picture)
{
    QList<QPoint> origins;
    // A picture with no area gives no tiles, which also keeps the divisions below from dividing by
    // zero.
    if (picture.width() <= 0 || picture.height() <= 0) return origins;
    // nearbyint in the default rounding mode rounds halves to even.
    const int columns = int(std::nearbyint(double(control.width()) / picture.width()));
    // Example: a 100×50 control with a 32×32 picture gives 100/32 = 3.125 → 3 and 50/32 = 1.5625 →
    // 2.
    const int rows = int(std::nearbyint(double(control.height()) / picture.height()));
    // The bounds are inclusive, so the example gives 4×3 = 12 origins, from (0,0) to (96,64). That
    // is one column and one row beyond the rounded count, which covers any remainder.
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j <= rows; ++j)
            origins.append(QPoint(i * picture.width(), j * picture.height()));
    return origins;
}

void TZTImage::paintEvent(QPaintEvent *)
{
    // A missing list or an out-of-range index leaves the parent showing through.
    if (!FImageList || FIndex < 0 || FIndex >= FImageList->count()) return;
    QPainter painter(this);
    const QSize picture = FImageList->size();
    if (FTiled) {
        for (const QPoint &p : TileOrigins(size(), picture))
            FImageList->draw(painter, p.x(), p.y(), FIndex, true);
    } else if (FCentered) {
        // Integer division truncates toward zero: a small control shows the picture's middle.
        FImageList->draw(painter, (width() - picture.width()) / 2, (height() - picture.height()) / 2, FIndex, true);
    } else {
        FImageList->draw(painter, 0, 0, FIndex, true);
    }
}

void TZTImage::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a click; a press with any other button disarms it.
    FPressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TZTImage::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the armed press and a left release inside the rectangle, so releasing outside
    // cancels it.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    QWidget::mouseReleaseEvent(event);
    // The signal is emitted last, after FPressed has been cleared and the base handler has run.
    if (click) Q_EMIT clicked();
}
