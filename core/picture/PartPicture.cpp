#include "core/picture/PartPicture.h"

#include "core/picture/BlobPicture.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include <cmath>

namespace
{
// A rectangle from (left, top) up to but not including (right, bottom).
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The picture is redrawn on every keystroke in the editor, so it is written straight into the
// bitmap's lines rather than through a painter.
// QImage::scanLine checks for sharing on every call, so the lines are reached from bits() once.
void fill(QImage &image, const QRect &r, QRgb colour)
{
    const QRect clipped = r & image.rect();
    if (clipped.isEmpty()) return;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + clipped.left(), clipped.width(), colour);
}

// A one-pixel border just inside r.
void frame(QImage &image, const QRect &r, QRgb pen)
{
    if (r.isEmpty()) return;
    fill(image, QRect(r.left(), r.top(), r.width(), 1), pen);
    fill(image, QRect(r.left(), r.bottom(), r.width(), 1), pen);
    fill(image, QRect(r.left(), r.top(), 1, r.height()), pen);
    fill(image, QRect(r.right(), r.top(), 1, r.height()), pen);
}

// The texture repeated from the bitmap's corner, shown only inside r.
void tile(QImage &image, const QRect &r, const QImage &texture)
{
    const QRect inner = r & image.rect();
    if (inner.isEmpty()) return;
    if (texture.format() != QImage::Format_RGB32) {
        // A picture with transparency is blended over the background.
        QPainter p(&image);
        p.setBrushOrigin(0, 0);
        p.fillRect(inner, QBrush(texture));
        return;
    }
    const int tw = texture.width(), th = texture.height();
    const uchar *sourceBits = texture.constBits();
    const qsizetype sourceStride = texture.bytesPerLine();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(sourceBits + (y % th) * sourceStride);
        QRgb *target = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x = inner.left(); x <= inner.right();) {
            const int from = x % tw;
            const int n = qMin(tw - from, inner.right() + 1 - x);
            std::copy_n(source + from, n, target + x);
            x += n;
        }
    }
}

// Draws a board (type 1, with bands) or another flat material (type 2, without) into image,
// which holds the background.
void drawBoard(QImage &image, const TPartPicture &part, int t)
{
    const int w = image.width(), h = image.height();
    constexpr QRgb black = 0xFF000000;
    if (5 * t > w) t = w / 5;
    if (5 * t > h) t = h / 5;

    // Indices into strips: 0 top, 1 right, 2 bottom, 3 left.
    std::array<int, 4> band{};
    if (part.typ == 1 && t > 0) {
        // Top and bottom go last, so they lie over the side bands in the corners.
        for (int side : {1, 3, 0, 2}) {
            const std::optional<QRgb> &colour = part.strips[size_t(side)];
            if (!colour) continue;
            const QRect r = side == 0   ? span(0, 0, w, t)
                            : side == 1 ? span(w - t, 0, w, h)
                            : side == 2 ? span(0, h - t, w, h)
                                        : span(0, 0, t, h);
            fill(image, r, *colour | black);
            // A thin band shows its colour only; a black border would hide it.
            if (t > 3) frame(image, r, black);
            band[size_t(side)] = t;
        }
    }
    if (!part.texture.isNull()) tile(image, span(band[3], band[0], w - band[1], h - band[2]), part.texture);
    // The outline and the frame are the same pixels; the frame comes last, over the bands.
    frame(image, span(0, 0, w, h), black);
}
} // namespace

QRgb PartPictureColor(int windowsColor)
{
    return qRgb(windowsColor & 0xff, (windowsColor >> 8) & 0xff, (windowsColor >> 16) & 0xff);
}

QImage DrawPartPicture(const TPartPicture &part, QSize control)
{
    if (part.typ == 0 || control.width() <= 0 || control.height() <= 0) return {};
    const int t = qMin(control.width(), control.height()) / 20;
    const bool board = part.typ == 1 || part.typ == 2;
    QSize size = part.texture.size();
    if (board) {
        const double length = qMax(0, part.length), width = qMax(0, part.width);
        const double s = qMax(length / control.width(), width / control.height());
        if (!(s > 0)) return {};
        // Both sides end up no larger than the control's; nearbyint rounds halves to even.
        size = QSize(qMax(3, int(std::nearbyint(length / s))), qMax(3, int(std::nearbyint(width / s))));
    }
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(PartPictureBackground);
    if (board) {
        drawBoard(image, part, t);
    } else {
        QPainter p(&image);
        p.drawImage(0, 0, part.texture);
    }
    return image;
}

QImage TPartTexture::picture(const QByteArray &blob)
{
    // Equal bytes give the same picture; shared bytes compare without reading them.
    if (m_valid && (blob.isSharedWith(m_blob) || blob == m_blob)) return m_picture;
    m_blob = blob;
    m_picture = PictureFromBlob(blob, QSize(), false);
    // Tiling reads a premultiplied or opaque picture directly, without converting it each time.
    if (!m_picture.isNull())
        m_picture = m_picture.convertToFormat(m_picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                          : QImage::Format_RGB32);
    m_valid = true;
    return m_picture;
}
