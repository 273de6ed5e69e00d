#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures stored as raw bytes in blob fields: the kind is told by the first two bytes, the
// picture is decoded with that kind's reader only, and it can be scaled to fit a control.

enum class TBlobPictureKind { None, Bitmap, Icon, EnhancedMetafile, Metafile, Gif, Png, Jpeg };

// The kind told by the first two bytes; None for a blob of 2 bytes or less or unknown bytes.
TBlobPictureKind BlobPictureKind(const QByteArray &bytes);

// A picture as loaded from a blob.
struct TBlobPicture {
    TBlobPictureKind kind = TBlobPictureKind::None;
    QImage image;          // null: no picture (unknown kind, damaged data, or a metafile)
    int pngColorType = -1; // the colour type of a PNG's header
};

// Decodes the bytes with the reader of their kind. Damaged data gives no picture, and so does
// a JPEG, BMP or GIF cut short (the readers would show part of it). Windows metafiles and
// enhanced metafiles have no reader here and give no picture either.
TBlobPicture ReadBlobPicture(const QByteArray &bytes);

// The size a picture takes when fitted into a control with its proportions kept (scaling up
// as well as down); an invalid size when it cannot be fitted (no picture, an empty control,
// or a side that would round to 0 pixels).
QSize FittedPictureSize(QSize picture, QSize control);

// The picture resampled to size: a true-colour PNG bilinearly (alpha kept), anything else
// drawn onto a white bitmap and resampled with the box filter (24-bit result). A metafile or
// no picture gives a null image.
QImage ResizeBlobPicture(const TBlobPicture &picture, QSize size);

// The picture as it is shown: as loaded, or fitted into control (optionally under the busy
// cursor). A metafile is never resampled.
QImage ShownBlobPicture(const TBlobPicture &picture, QSize control, bool fit, bool busyCursor);

// The picture of a blob, fitted into control when fit is set; a null image when there is none.
// ok is false only for an empty blob.
QImage PictureFromBlob(const QByteArray &bytes, QSize control, bool fit, bool *ok = nullptr);
