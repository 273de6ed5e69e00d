/*
 * Resizes pictures in two ways. For bitmaps, BuildContributors turns a kernel from the filter
 * table into integer weights, in 1/256 units, of the source pixels behind each target pixel along
 * one axis. ResampleLines applies those weights to three channels through byte strides, so the
 * same loop can run across rows and down columns. ResampleBitmap first resamples the rows into a
 * work image of the target width and the source height, then the columns. For PNGs, PngColorType
 * reads the colour type from the header, and SmoothResizePng blends the four nearest source pixels
 * bilinearly, keeping alpha for type 6.
 */
#include "core/picture/BasicGr.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{

// The interval is half-open: a sample exactly 0.5 away counts on one side only, so two
// neighbouring source pixels never both get the full weight.
double BoxFunc(double x)
{
    return x > -0.5 && x <= 0.5 ? 1.0 : 0.0;
}

double TriangleFunc(double x)
{
    x = std::fabs(x);
    return x < 1.0 ? 1.0 - x : 0.0;
}

double HermiteFunc(double x)
{
    x = std::fabs(x);
    // Equals 1 at 0 and 0 at 1, with zero slope at both ends.
    return x < 1.0 ? (2.0 * x - 3.0) * x * x + 1.0 : 0.0;
}

double BellFunc(double x)
{
    x = std::fabs(x);
    if (x < 0.5) return 0.75 - x * x;
    if (x < 1.5) return 0.5 * (x - 1.5) * (x - 1.5);
    return 0.0;
}

double BSplineFunc(double x)
{
    x = std::fabs(x);
    if (x < 1.0) return 0.5 * x * x * x - x * x + 2.0 / 3.0;
    if (x < 2.0) {
        x = 2.0 - x;
        return x * x * x / 6.0;
    }
    return 0.0;
}

double Sinc(double x)
{
    // Avoids 0/0 at the origin, where the limit of sin(πx)/(πx) is 1.
    if (x == 0.0) return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double Lanczos3Func(double x)
{
    x = std::fabs(x);
    return x < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
}

double MitchellFunc(double x)
{
    // Mitchell–Netravali cubic with B = C = 1/3; it goes negative for 1 < x < 2.
    constexpr double B = 1.0 / 3.0, C = 1.0 / 3.0;
    x = std::fabs(x);
    const double x2 = x * x, x3 = x2 * x;
    if (x < 1.0) return ((12.0 - 9.0 * B - 6.0 * C) * x3 + (-18.0 + 12.0 * B + 6.0 * C) * x2 + (6.0 - 2.0 * B)) / 6.0;
    if (x < 2.0)
        return ((-B - 6.0 * C) * x3 + (6.0 * B + 30.0 * C) * x2 + (-12.0 * B - 48.0 * C) * x + (8.0 * B + 24.0 * C)) /
               6.0;
    return 0.0;
}

// The order must match the enum in the header. The support is the distance beyond which a kernel
// is zero, and BuildContributors uses it to bound each source window.
const TResampleFilter Filters[ResampleFilterCount] = {
    {"Box", BoxFunc, 0.5},           {"Triangle", TriangleFunc, 1.0}, {"Hermite", HermiteFunc, 1.0},
    {"Bell", BellFunc, 1.5},         {"B-Spline", BSplineFunc, 2.0},  {"Lanczos3", Lanczos3Func, 3.0},
    {"Mitchell", MitchellFunc, 2.0},
};

// Rounds halves to the even neighbour (the default floating-point rounding mode).
int RoundEven(double v)
{
    return int(std::nearbyint(v));
}

// A candidate outside the source is reflected back into it; very wide filters on tiny sources
// can reach past the reflection too, so the result is also kept inside.
int MirrorIndex(int j, int size)
{
    // For example, with size 5, j = -2 gives 2 and j = 6 gives 3. With j = -7, the reflection
    // gives 7, which the clamp brings back to 4.
    if (j < 0)
        j = -j;
    else if (j >= size)
        j = 2 * size - 1 - j;
    return std::clamp(j, 0, size - 1);
}

quint8 ChannelValue(int sum, int weightSum)
{
    // The negative lobes of Lanczos3 and Mitchell can push a sum outside 0…255, or make the
    // weights cancel to zero. In that case the sum is divided by 256, the unit of the weights.
    const int v = weightSum != 0 ? sum / weightSum : sum / 256;
    return quint8(std::clamp(v, 0, 255));
}

// Resamples count lines of 24-bit pixels along one axis. A pixel k of line n sits at
// base + n * lineStep + k * pixelStep in both images (byte offsets).
void ResampleLines(const TContributorList &list, const uchar *src, qsizetype srcLineStep, qsizetype srcPixelStep,
                   uchar *dst, qsizetype dstLineStep, qsizetype dstPixelStep, int count)
{
    for (int n = 0; n < count; ++n) {
        const uchar *srcLine = src + n * srcLineStep;
        uchar *dstLine = dst + n * dstLineStep;
        for (size_t i = 0; i < list.size(); ++i) {
            int sum[3] = {0, 0, 0};
            int weightSum = 0;
            for (const TContributor &c : list[i].Contributors) {
                const uchar *p = srcLine + c.Pixel * srcPixelStep;
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += c.Weight * p[ch];
                weightSum += c.Weight;
            }
            uchar *q = dstLine + qsizetype(i) * dstPixelStep;
            for (int ch = 0; ch < 3; ++ch)
                q[ch] = ChannelValue(sum[ch], weightSum);
        }
    }
}

} // namespace

const TResampleFilter &ResampleFilter(int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= ResampleFilterCount) throw std::out_of_range("Unknown resampling filter");
    return Filters[filterIndex];
}

TContributorList BuildContributors(int sourceSize, int targetSize, int filterIndex)
{
    const TResampleFilter &filter = ResampleFilter(filterIndex);
    // The list always has max(targetSize, 0) entries. They stay empty when either size is not
    // positive.
    TContributorList list(std::max(targetSize, 0));
    if (sourceSize <= 0 || targetSize <= 0) return list;
    // Maps the first and last pixels onto each other. For example, 5 source pixels to 9 target
    // pixels gives 8/4 = 2, so target pixel 8 centres on source pixel 4. A size of 1 would make
    // that ratio divide by zero or give zero, so the plain ratio of sizes is used instead.
    const float scale = sourceSize == 1 || targetSize == 1 ? float(targetSize) / float(sourceSize)
                                                           : float(targetSize - 1) / float(sourceSize - 1);
    const double s = scale;
    for (int i = 0; i < targetSize; ++i) {
        const float centre = float(i) / scale;
        const double c = centre;
        // When shrinking, the kernel is widened by 1/s and scaled by s. For example, a box with s
        // = 0.5 and centre c gives weight 128 to pixels c-1 and c, and drops c+1.
        const double radius = s < 1.0 ? filter.support / s : filter.support;
        // The floor and ceil reach every index where the kernel can be nonzero. Zero weights are
        // not stored.
        const int left = int(std::floor(c - radius));
        const int right = int(std::ceil(c + radius));
        TContributors &contributors = list[size_t(i)].Contributors;
        for (int j = left; j <= right; ++j) {
            const int weight =
                s < 1.0 ? RoundEven(s * filter.filter(s * (c - j)) * 256.0) : RoundEven(filter.filter(c - j) * 256.0);
            if (weight != 0) contributors.push_back({MirrorIndex(j, sourceSize), weight});
        }
    }
    return list;
}

void ResampleBitmap(int targetWidth, int targetHeight, int filterIndex, QImage &bitmap)
{
    // Called before the null checks, so an unknown filter throws even for an empty bitmap.
    ResampleFilter(filterIndex);
    if (bitmap.isNull() || targetWidth <= 0 || targetHeight <= 0) {
        bitmap = QImage();
        return;
    }
    // After the conversion every pixel takes 3 bytes, which matches the pixel step of 3.
    // bytesPerLine includes any row padding.
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB888);
    const int sourceWidth = source.width(), sourceHeight = source.height();

    // First pass: each row across into a bitmap of the target width and the source height.
    QImage work(targetWidth, sourceHeight, QImage::Format_RGB888);
    ResampleLines(BuildContributors(sourceWidth, targetWidth, filterIndex), source.constBits(), source.bytesPerLine(),
                  3, work.bits(), work.bytesPerLine(), 3, sourceHeight);

    // Second pass: each column of that down into the target.
    QImage target(targetWidth, targetHeight, QImage::Format_RGB888);
    // The strides swap here: a line is now a column (step 3), and the pixels of a line are rows
    // apart (bytesPerLine).
    ResampleLines(BuildContributors(sourceHeight, targetHeight, filterIndex), work.constBits(), 3, work.bytesPerLine(),
                  target.bits(), 3, target.bytesPerLine(), targetWidth);
    bitmap = target;
}

int PngColorType(const QByteArray &bytes)
{
    static const char Signature[] = "\x89PNG\r\n\x1a\n";
    // Per the PNG format, the 8-byte signature comes first, then the chunk length and the "IHDR"
    // type at byte 12. Width and height follow at bytes 16 and 20, the bit depth at byte 24 and
    // the colour type at byte 25.
    if (bytes.size() < 26 || !bytes.startsWith(QByteArrayView(Signature, 8)) || bytes.mid(12, 4) != "IHDR") return -1;
    return quint8(bytes.at(25));
}

void SmoothResizePng(TPngImage &png, int newWidth, int newHeight)
{
    if (png.colorType != PngColorRgb && png.colorType != PngColorRgbAlpha)
        throw std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    if (png.image.isNull() || newWidth <= 0 || newHeight <= 0) {
        png.image = QImage();
        return;
    }
    const bool alpha = png.colorType == PngColorRgbAlpha;
    const int channels = alpha ? 4 : 3;
    const QImage source = png.image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = source.width(), height = source.height();
    QImage target(newWidth, newHeight, source.format());

    // A single column or row has nothing to interpolate with: it is repeated.
    const float xscale = width > 1 ? float(newWidth) / float(width - 1) : 0.0f;
    const float yscale = height > 1 ? float(newHeight) / float(height - 1) : 0.0f;
    for (int y = 0; y < newHeight; ++y) {
        const double sy = height > 1 ? double(y) / yscale : 0.0;
        const int iy = int(sy);
        const double wy[2] = {1.0 - (sy - iy), sy - iy};
        // Clamping to the last row keeps the lower neighbour inside the image.
        const uchar *rows[2] = {source.constScanLine(std::min(iy, height - 1)),
                                source.constScanLine(std::min(iy + 1, height - 1))};
        uchar *out = target.scanLine(y);
        for (int x = 0; x < newWidth; ++x) {
            const double sx = width > 1 ? double(x) / xscale : 0.0;
            const int ix = int(sx);
            const double wx[2] = {1.0 - (sx - ix), sx - ix};
            const int columns[2] = {std::min(ix, width - 1), std::min(ix + 1, width - 1)};
            for (int ch = 0; ch < channels; ++ch) {
                double sum = 0.0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += wx[dx] * wy[dy] * rows[dy][columns[dx] * channels + ch];
                // Rounded before clamping, so the sum lands on the nearest integer in 0…255.
                out[x * channels + ch] = quint8(std::clamp(RoundEven(sum), 0, 255));
            }
        }
    }
    png.image = target;
}
