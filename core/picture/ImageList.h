#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

// A list of same-size pictures addressed by index. An index with no picture is allowed: it
// counts, but draws nothing, so the program's fixed image numbers stay valid while a list
// is only partly drawn.
class TImageList : public QObject
{
    Q_OBJECT
public:
    TImageList(int width, int height, QObject *parent = nullptr);

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize size() const { return m_size; }
    int count() const { return int(m_images.size()); }

    // A null image/pixmap for an index out of range or without a picture.
    QImage image(int index) const;
    QPixmap pixmap(int index) const;

    // Draws the picture with its top-left corner at (x, y); a disabled picture is greyed.
    void draw(QPainter &painter, int x, int y, int index, bool enabled = true) const;

    // Appends a picture (scaled to the list's size if it differs); returns its index.
    int add(const QImage &picture);
    // Replaces a picture; an index at or past the end extends the list with empty slots.
    void replace(int index, const QImage &picture);
    // Sets the number of pictures, dropping those past the end or adding empty slots.
    void resize(int count);
    void clear();

    // Fills the list with :/images/<name>/<index>.png for every index below count.
    void loadResources(const QString &name, int count);

Q_SIGNALS:
    // The contents changed; controls showing a picture of the list repaint.
    void changed();

private:
    QImage fitted(const QImage &picture) const;

    QSize m_size;
    QList<QImage> m_images;
};

// The program's shared image lists, loaded on first use.
namespace ImageLists
{
TImageList *IL16();
TImageList *IL24();
TImageList *IL32();
TImageList *IL64();
TImageList *IL85();
// The pictures of the message dialog: 0 information, 1 question, 2 stop.
TImageList *IL48();
} // namespace ImageLists
