#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <array>
#include <optional>

// A part drawn to scale: its sheet material's texture inside the bands of its edging strips.
// Sides are numbered 1 top, 2 right, 3 bottom, 4 left; index 0 of strips is side 1.
struct TPartPicture {
    int typ = 0;                               // the material's type; 0 when the part has no material
    QImage texture;                            // the material's picture at its natural size, or null
    int length = 0;                            // hundredths of a millimetre, drawn across
    int width = 0;                             // hundredths of a millimetre, drawn down
    std::array<std::optional<QRgb>, 4> strips; // the colour of each side's strip, none when unset
};

inline constexpr QRgb PartPictureBackground = 0xFFF4F4F4;

// The picture of a part for a control of the given size, as 32-bit RGB. A null image means the
// control shows nothing: no material, a length and width of 0, an empty control, or a material
// other than a board without a picture.
QImage DrawPartPicture(const TPartPicture &part, QSize control);

// A colour stored the Windows way (red in the low byte) as an opaque RGB value.
QRgb PartPictureColor(int windowsColor);

// Decodes a material's picture blob, keeping the last result: typing in a dimension redraws
// the same material many times a second.
class TPartTexture
{
public:
    QImage picture(const QByteArray &blob);

private:
    QByteArray m_blob;
    QImage m_picture;
    bool m_valid = false;
};
