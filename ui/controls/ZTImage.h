#pragma once

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "core/picture/ImageList.h"

// Shows one picture of an image list: once at the top-left corner, once centred, or repeated
// to fill the control. Changing the index, the list or the list's pictures repaints it.
class TZTImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TImageList *Images READ Images WRITE SetImages)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(bool Tiled READ Tiled WRITE SetTiled)
    Q_PROPERTY(bool Centered READ Centered WRITE SetCentered)
public:
    explicit TZTImage(QWidget *parent = nullptr);
    ~TZTImage() override;

    TImageList *Images() const { return FImageList; }
    void SetImages(TImageList *list);
    int ImageIndex() const { return FIndex; }
    void SetImageIndex(int index);
    bool Tiled() const { return FTiled; }
    void SetTiled(bool tiled);
    bool Centered() const { return FCentered; }
    void SetCentered(bool centered);

    // Where the tiles of a control go: columns 0..Round(w / iw) and rows 0..Round(h / ih),
    // halves rounded to even; tiles past the edges are clipped when drawn.
    static QList<QPoint> TileOrigins(QSize control, QSize picture);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ImageListChange();

    QPointer<TImageList> FImageList; // not owned; forgotten when the list is destroyed
    int FIndex = 0;
    QMetaObject::Connection FImageChangeLink;
    QMetaObject::Connection FDestroyedLink;
    bool FTiled = false;
    bool FCentered = false;
    bool FPressed = false;
};
