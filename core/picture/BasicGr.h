#pragma once

#include <QImage>

#include <vector>

// Picture resizing: a two-pass filtered resampler for bitmaps and a bilinear resizer for
// true-colour PNG pictures.

// One source pixel's share in a target pixel; Weight is in 1/256 units.
struct TContributor {
    int Pixel = 0;
    int Weight = 0;
};

using TContributors = std::vector<TContributor>;

// The source pixels that make up one target pixel of a pass.
struct TContributorEntry {
    TContributors Contributors;
    int count() const { return int(Contributors.size()); }
};

// One entry per target pixel along one axis.
using TContributorList = std::vector<TContributorEntry>;

using TFilterFunction = double (*)(double);

struct TResampleFilter {
    const char *name;
    TFilterFunction filter;
    double support;
};

// Index 0 is the box filter, the one the program uses.
enum { BoxFilter = 0, TriangleFilter, HermiteFilter, BellFilter, BSplineFilter, Lanczos3Filter, MitchellFilter };
inline constexpr int ResampleFilterCount = 7;
const TResampleFilter &ResampleFilter(int filterIndex); // throws std::out_of_range for an unknown index

// The contributors of every target pixel along an axis of sourceSize pixels resampled to
// targetSize; indices beyond the source are mirrored back into it.
TContributorList BuildContributors(int sourceSize, int targetSize, int filterIndex);

// Resamples bitmap in place to targetWidth x targetHeight with the filter of the table; the
// result is 24-bit (Format_RGB888, alpha dropped). An empty source or a target of no pixels
// gives a null image. Throws std::out_of_range for an unknown filter.
void ResampleBitmap(int targetWidth, int targetHeight, int filterIndex, QImage &bitmap);

// PNG colour types that the bilinear resizer accepts.
inline constexpr int PngColorRgb = 2;
inline constexpr int PngColorRgbAlpha = 6;

// The colour type byte of a PNG's header; -1 when the bytes hold no readable PNG header.
int PngColorType(const QByteArray &bytes);

// A PNG picture together with the colour type of its header, which QImage does not keep.
struct TPngImage {
    QImage image;
    int colorType = -1;
};

// Bilinear resize of a true-colour PNG in place (colour type 2 or 6; the result is
// Format_RGB888 or Format_RGBA8888, 8 bits per sample). Throws std::runtime_error for any
// other colour type. A source one pixel wide (or high) has that single column (or row)
// repeated across the new width (or height). A target of no pixels gives a null image.
void SmoothResizePng(TPngImage &png, int newWidth, int newHeight);
