/*
 * Keeps an indexed list of pictures, all scaled to one size, with empty slots allowed, and emits
 * changed after every edit. Pictures come in through add, replace or loadResources, and each one
 * passes through fitted. image, pixmap and draw read them back, and give nothing for an index out
 * of range or an empty slot. Each ImageLists function builds its list on the first call from the
 * resource folder of the same name and then keeps it.
 */
#include "core/picture/ImageList.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>

TImageList::TImageList(int width, int height, QObject *parent) : QObject(parent), m_size(width, height) {}

QImage TImageList::image(int index) const
{
    // An empty slot holds a null image, so it gives the same result as an index out of range.
    if (index < 0 || index >= count()) return {};
    return m_images.at(index);
}

QPixmap TImageList::pixmap(int index) const
{
    const QImage picture = image(index);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

void TImageList::draw(QPainter &painter, int x, int y, int index, bool enabled) const
{
    const QImage picture = image(index);
    if (picture.isNull()) return;
    if (enabled) {
        painter.drawImage(x, y, picture);
        return;
    }
    // Grey with the alpha kept and lightened, as disabled toolbar pictures look.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < grey.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(row));
        for (int col = 0; col < grey.width(); ++col) {
            // Each grey level is mapped into 128 to 255 and the alpha is cut to two thirds. For
            // example, opaque black becomes grey 128 with alpha 170.
            const int g = 128 + qGray(line[col]) / 2;
            line[col] = qRgba(g, g, g, qAlpha(line[col]) * 2 / 3);
        }
    }
    painter.drawImage(x, y, grey);
}

QImage TImageList::fitted(const QImage &picture) const
{
    // Pictures are stretched without keeping their proportions, so a 32 by 16 picture in a
    // 16-pixel list becomes 16 by 16.
    if (picture.isNull() || picture.size() == m_size) return picture;
    return picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int TImageList::add(const QImage &picture)
{
    m_images.append(fitted(picture));
    Q_EMIT changed();
    return count() - 1;
}

void TImageList::replace(int index, const QImage &picture)
{
    if (index < 0) return;
    // Slots added by extending the list hold null images.
    if (index >= count()) m_images.resize(index + 1);
    m_images[index] = fitted(picture);
    Q_EMIT changed();
}

void TImageList::resize(int count)
{
    // A negative count empties the list.
    m_images.resize(qMax(0, count));
    Q_EMIT changed();
}

void TImageList::clear()
{
    m_images.clear();
    Q_EMIT changed();
}

void TImageList::loadResources(const QString &name, int count)
{
    // The list is cleared first, so no old picture stays in a slot that has no file.
    m_images.clear();
    m_images.resize(qMax(0, count));
    // Only the pictures the folder holds are opened: most places of a list stay empty.
    QDirIterator it(QStringLiteral(":/images/") + name, {QStringLiteral("*.png")}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        bool isNumber = false;
        const int i = file.completeBaseName().toInt(&isNumber);
        // Only files named by a plain number within the count are loaded; every other file in the
        // folder is ignored.
        if (!isNumber || i < 0 || i >= count) continue;
        QImage picture(file.filePath());
        if (!picture.isNull()) m_images[i] = fitted(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    Q_EMIT changed();
}

namespace
{
TImageList *loaded(const char *name, int size, int count)
{
    // The lists are square and have no parent, so nothing deletes them.
    auto *list = new TImageList(size, size);
    list->setObjectName(QLatin1String(name));
    list->loadResources(QLatin1String(name), count);
    return list;
}
} // namespace

// The lists live as long as the program; controls may point at them until the very end.
namespace ImageLists
{
TImageList *IL16()
{
    // A function-local static is built once, on the first call. The last argument is the number of
    // slots, whether or not each slot has a file.
    static TImageList *list = loaded("IL16", 16, 171);
    return list;
}
TImageList *IL24()
{
    static TImageList *list = loaded("IL24", 24, 107);
    return list;
}
TImageList *IL32()
{
    static TImageList *list = loaded("IL32", 32, 8);
    return list;
}
TImageList *IL64()
{
    static TImageList *list = loaded("IL64", 64, 44);
    return list;
}
TImageList *IL85()
{
    static TImageList *list = loaded("IL85", 85, 1);
    return list;
}
TImageList *IL48()
{
    static TImageList *list = loaded("IL48", 48, 3);
    return list;
}
} // namespace ImageLists
