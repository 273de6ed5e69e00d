#include "core/picture/BlobPicture.h"

#include "core/app/Busy.h"
#include "core/picture/BasicGr.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

const char *ReaderFormat(TBlobPictureKind kind)
{
    switch (kind) {
    case TBlobPictureKind::Bitmap:
        return "bmp";
    case TBlobPictureKind::Icon:
        return "ico";
    case TBlobPictureKind::Gif:
        return "gif";
    case TBlobPictureKind::Png:
        return "png";
    case TBlobPictureKind::Jpeg:
        return "jpeg";
    default:
        return nullptr;
    }
}

bool IsMetafile(TBlobPictureKind kind)
{
    return kind == TBlobPictureKind::Metafile || kind == TBlobPictureKind::EnhancedMetafile;
}

// Qt's readers show a cut-off JPEG, BMP or GIF as a part picture padded with grey, black or
// unread memory; such files count as damaged. The checks below need the image data whole.

// A JPEG whose data ends before its end-of-image marker.
bool JpegIsComplete(const QByteArray &bytes)
{
    qsizetype pos = 2;
    while (pos + 1 < bytes.size()) {
        if (quint8(bytes.at(pos)) != 0xFF) return false;
        const quint8 marker = quint8(bytes.at(pos + 1));
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xDA) // start of scan: entropy-coded data up to the end marker
            return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), pos + 2) >= 0;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || pos + 3 >= bytes.size()) return false;
        pos += 2 + qFromBigEndian<quint16>(bytes.constData() + pos + 2);
    }
    return false;
}

// A bitmap shorter than the pixel data its header declares.
bool BmpIsComplete(const QByteArray &bytes)
{
    if (bytes.size() < 26) return false;
    const qint64 dataOffset = qFromLittleEndian<quint32>(bytes.constData() + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes.constData() + 14);
    qint64 width, height, bitCount, compression = 0, imageSize = 0;
    if (headerSize == 12) { // OS/2 core header
        width = qFromLittleEndian<quint16>(bytes.constData() + 18);
        height = qFromLittleEndian<quint16>(bytes.constData() + 20);
        bitCount = qFromLittleEndian<quint16>(bytes.constData() + 24);
    } else {
        if (bytes.size() < 38) return false;
        width = qAbs(qint64(qFromLittleEndian<qint32>(bytes.constData() + 18)));
        height = qAbs(qint64(qFromLittleEndian<qint32>(bytes.constData() + 22)));
        bitCount = qFromLittleEndian<quint16>(bytes.constData() + 28);
        compression = qFromLittleEndian<quint32>(bytes.constData() + 30);
        imageSize = qFromLittleEndian<quint32>(bytes.constData() + 34);
    }
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
    return bytes.size() >= dataOffset + (uncompressed ? rowBytes * height : imageSize);
}

// Skips a chain of GIF data sub-blocks; false when the data ends before its terminator.
bool SkipGifSubBlocks(const QByteArray &bytes, qsizetype &pos)
{
    while (pos < bytes.size()) {
        const int length = quint8(bytes.at(pos++));
        if (length == 0) return true;
        pos += length;
    }
    return false;
}

qsizetype GifColourTableSize(quint8 flags)
{
    return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
}

// A GIF whose first image's data is not all there.
bool GifIsComplete(const QByteArray &bytes)
{
    if (bytes.size() < 13) return false;
    qsizetype pos = 13 + GifColourTableSize(quint8(bytes.at(10)));
    while (pos < bytes.size()) {
        const quint8 block = quint8(bytes.at(pos));
        if (block == 0x21) { // extension: label, then sub-blocks
            pos += 2;
            if (!SkipGifSubBlocks(bytes, pos)) return false;
        } else if (block == 0x2C) { // image: descriptor, local colours, code size, sub-blocks
            if (pos + 10 > bytes.size()) return false;
            pos += 10 + GifColourTableSize(quint8(bytes.at(pos + 9))) + 1;
            return SkipGifSubBlocks(bytes, pos);
        } else {
            return false;
        }
    }
    return false;
}

bool DataIsComplete(TBlobPictureKind kind, const QByteArray &bytes)
{
    switch (kind) {
    case TBlobPictureKind::Jpeg:
        return JpegIsComplete(bytes);
    case TBlobPictureKind::Bitmap:
        return BmpIsComplete(bytes);
    case TBlobPictureKind::Gif:
        return GifIsComplete(bytes);
    default:
        return true; // the PNG and icon readers refuse cut-off data themselves
    }
}

} // namespace

TBlobPictureKind BlobPictureKind(const QByteArray &bytes)
{
    if (bytes.size() <= 2) return TBlobPictureKind::None;
    switch (quint16(quint8(bytes.at(0)) | quint8(bytes.at(1)) << 8)) {
    case 0x4D42:
        return TBlobPictureKind::Bitmap;
    case 0x0000:
        return TBlobPictureKind::Icon;
    case 0x0001:
        return TBlobPictureKind::EnhancedMetafile;
    case 0xCDD7:
        return TBlobPictureKind::Metafile;
    case 0x4947:
        return TBlobPictureKind::Gif;
    case 0x5089:
        return TBlobPictureKind::Png;
    case 0xD8FF:
        return TBlobPictureKind::Jpeg;
    default:
        return TBlobPictureKind::None;
    }
}

TBlobPicture ReadBlobPicture(const QByteArray &bytes)
{
    TBlobPicture picture;
    picture.kind = BlobPictureKind(bytes);
    const char *format = ReaderFormat(picture.kind);
    if (!format || !DataIsComplete(picture.kind, bytes)) return picture;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    picture.image = reader.read();
    if (picture.kind == TBlobPictureKind::Png && !picture.image.isNull()) picture.pngColorType = PngColorType(bytes);
    return picture;
}

QSize FittedPictureSize(QSize picture, QSize control)
{
    if (picture.isEmpty() || control.isEmpty()) return {};
    const long double m = std::max<long double>((long double)picture.width() / control.width(),
                                                (long double)picture.height() / control.height());
    // Halves go to the even neighbour (the default rounding mode).
    const int width = int(std::nearbyint(picture.width() / m));
    const int height = int(std::nearbyint(picture.height() / m));
    if (width <= 0 || height <= 0) return {};
    return {width, height};
}

QImage ResizeBlobPicture(const TBlobPicture &picture, QSize size)
{
    if (picture.image.isNull() || IsMetafile(picture.kind) || size.isEmpty()) return {};
    if (picture.kind == TBlobPictureKind::Png &&
        (picture.pngColorType == PngColorRgb || picture.pngColorType == PngColorRgbAlpha)) {
        TPngImage png{picture.image, picture.pngColorType};
        SmoothResizePng(png, size.width(), size.height());
        return png.image;
    }
    // Transparent parts of icons, GIFs and palette PNGs end up white.
    QImage bitmap(picture.image.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, picture.image);
    }
    ResampleBitmap(size.width(), size.height(), BoxFilter, bitmap);
    return bitmap;
}

// The picture as it is shown: as loaded, or fitted into control (optionally under the busy
// cursor). A metafile is never resampled.
QImage ShownBlobPicture(const TBlobPicture &picture, QSize control, bool fit, bool busyCursor)
{
    const QSize size = fit ? FittedPictureSize(picture.image.size(), control) : QSize();
    if (!size.isValid() || IsMetafile(picture.kind)) return picture.image;
    std::optional<BusyCursor> busy;
    if (busyCursor) busy.emplace();
    return ResizeBlobPicture(picture, size);
}

QImage PictureFromBlob(const QByteArray &bytes, QSize control, bool fit, bool *ok)
{
    if (ok) *ok = !bytes.isEmpty();
    return ShownBlobPicture(ReadBlobPicture(bytes), control, fit, false);
}
