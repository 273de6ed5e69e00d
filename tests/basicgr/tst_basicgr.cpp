/*
 * Checks the picture helpers against hand-worked numbers: the box and other filters of
 * ResampleBitmap and the contributor lists behind them, the bilinear SmoothResizePng, recognition
 * of blob bytes by their leading signature, the fitted-size arithmetic, and PictureFromBlob and
 * LoadPictureFromBlob end to end. Fixtures are built in memory. GreyImage and TwoColumns make
 * small QImages, Encode writes them in a Qt image format, and GifBytes writes a GIF by hand. Each
 * data-driven slot pairs a _data function that adds named rows with a slot that fetches one row
 * and checks it.
 */
#include "TestSupport.h"
#include "core/data/MemTable.h"
#include "core/picture/BasicGr.h"
#include "core/picture/BlobPicture.h"
#include "ui/controls/PictureLabel.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QtTest>

#include <stdexcept>

// The bitmap resampler, the bilinear PNG resizer and pictures loaded from blob bytes.
class BasicGrTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resampleBoxHandChecked_data();
    void resampleBoxHandChecked();
    void resampleKeepsChannelsApartInBothPasses();
    void mirroredEdgesStayInsideTheSource();
    void everyFilterResamplesTinyPictures();

    void smoothResizeInterpolates();
    void smoothResizeKeepsStraightAlpha();
    void smoothResizeRefusesOtherColourTypes_data();
    void smoothResizeRefusesOtherColourTypes();
    void smoothResizeRepeatsASinglePixelLine();

    void blobKind_data();
    void blobKind();
    void fittedSize_data();
    void fittedSize();
    void fittingPicksTheResizer_data();
    void fittingPicksTheResizer();
    void thinPicturesFit_data();
    void thinPicturesFit();
    void jpegLoadsAndFits_data();
    void jpegLoadsAndFits();
    void noPictureToShow_data();
    void noPictureToShow();

    void loadIntoLabel_data();
    void loadIntoLabel();
};

namespace
{

// Fills a width x height RGB888 image row by row from values, each value becoming a grey with
// equal red, green and blue. For example, width 3 and {1, 2, 3, 4, 5, 6} gives the rows 1 2 3 and
// 4 5 6. Callers pass exactly width x height values.
QImage GreyImage(int width, int height, const QList<int> &values)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int i = 0; i < values.size(); ++i)
        image.setPixel(i % width, i / width, qRgb(values[i], values[i], values[i]));
    return image;
}

// Reads one 8-bit channel of every pixel in row order: shift 16 gives red, 8 gives green and 0
// gives blue, as laid out in QRgb.
QList<int> Channel(const QImage &image, int shift)
{
    QList<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out << int((image.pixel(x, y) >> shift) & 0xFF);
    return out;
}

// Writes the image into a byte array in the named Qt image format. A format the writer cannot
// produce aborts the whole run through qFatal, so no test goes on with empty fixture bytes.
QByteArray Encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot write the %s fixture", format);
    return bytes;
}

// 2 x 2 pixels: the left column first, the right column second.
QImage TwoColumns(QImage::Format format, QRgb left = qRgb(0, 0, 0), QRgb right = qRgb(255, 255, 255))
{
    QImage image(2, 2, format);
    // For Format_Indexed8 the two colours become a two-entry colour table and the pixels hold
    // indices 0 and 1. This lets the left colour carry alpha, as the clearLeft fixture needs.
    if (format == QImage::Format_Indexed8) {
        image.setColorTable({left, right});
        for (int y = 0; y < 2; ++y) {
            image.setPixel(0, y, 0);
            image.setPixel(1, y, 1);
        }
        return image;
    }
    for (int y = 0; y < 2; ++y) {
        image.setPixel(0, y, left);
        image.setPixel(1, y, right);
    }
    return image;
}

// Appends v as two bytes, low byte first, which is the order GIF uses for its sizes and positions.
void AppendLe16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8 & 0xFF));
}

// A two-colour GIF of a Format_Indexed8 image (indices 0 and 1). Each pixel is preceded by a
// clear code, so the code size never grows: no compression, but every decoder reads it.
QByteArray GifBytes(const QImage &indexed, bool transparentZero)
{
    // Header and logical screen descriptor; the screen is given the picture's own size.
    QByteArray out("GIF89a");
    AppendLe16(out, indexed.width());
    AppendLe16(out, indexed.height());
    out.append(char(0x80)).append('\0').append('\0'); // global table of 2 colours
    for (int i = 0; i < 2; ++i) {
        const QRgb c = indexed.color(i);
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    if (transparentZero) out.append(QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
    // Image descriptor: placed at 0, 0 at full size. The zero flag byte after it means no local
    // colour table and no interlace.
    out.append(',');
    AppendLe16(out, 0);
    AppendLe16(out, 0);
    AppendLe16(out, indexed.width());
    AppendLe16(out, indexed.height());
    out.append('\0');
    // With two colours the minimum code size is 2, so the clear code is 1 << 2 = 4, the end code
    // is 5, and every code is written with 3 bits.
    const int minCodeSize = 2, clear = 4, end = 5;
    out.append(char(minCodeSize));
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    // Packs each 3-bit code into bits, least significant bit first, and moves every full byte into
    // data. For example, clear (4) then index 1 leaves bits = 4 | 1 << 3 = 12, so the low six bits
    // of the first byte read 001100.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += minCodeSize + 1;
        while (bitCount >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            put(clear);
            put(indexed.pixelIndex(x, y));
        }
    put(end);
    // Flushes the last, partly filled byte; its unused high bits stay zero.
    if (bitCount > 0) data.append(char(bits & 0xFF));
    // The image data goes out in sub-blocks of at most 255 bytes, each led by its length byte.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    // A zero-length sub-block ends the image data, and ';' is the file trailer.
    out.append('\0').append(';');
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ResampleBitmap

void BasicGrTest::resampleBoxHandChecked_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QList<int>>("expected");

    // Scale 3: pixel centres 0, 1/3, 2/3, 1 take the nearest source pixel.
    QTest::newRow("2x1 to 4x1 box repeats")
        << QSize(2, 1) << QList<int>{10, 200} << QSize(4, 1) << QList<int>{10, 10, 200, 200};
    // Scale 1/3, weights 85: the left edge reflects pixel 1, the right edge repeats pixel 3;
    // 5270/255 and 20570/255 are truncated.
    QTest::newRow("4x1 to 2x1 mirrored, truncated")
        << QSize(4, 1) << QList<int>{0, 31, 60, 91} << QSize(2, 1) << QList<int>{20, 80};
    // The same values down a column, so the vertical pass must give what the horizontal one does:
    // (31 + 0 + 31) x 85 = 5270 and (60 + 91 + 91) x 85 = 20570, which truncate after dividing by
    // 255 to 20 and 80.
    QTest::newRow("1x4 to 1x2 in the second pass")
        << QSize(1, 4) << QList<int>{0, 31, 60, 91} << QSize(1, 2) << QList<int>{20, 80};
    // Scale 1/2: the weight at distance 0.5 counts on one side only.
    QTest::newRow("3x1 to 2x1 half weights")
        << QSize(3, 1) << QList<int>{10, 20, 41} << QSize(2, 1) << QList<int>{15, 30};
    // The expected 70, unlike the plain mean 40 of the three values, equals (30 + 90 + 90) / 3.
    QTest::newRow("3x1 to 1x1") << QSize(3, 1) << QList<int>{30, 90, 0} << QSize(1, 1) << QList<int>{70};
    // A single source pixel must fill every output pixel in both directions.
    QTest::newRow("1x1 to 3x2") << QSize(1, 1) << QList<int>{77} << QSize(3, 2) << QList<int>{77, 77, 77, 77, 77, 77};
    // Equal sizes must leave every value untouched.
    QTest::newRow("same size unchanged") << QSize(3, 2) << QList<int>{1, 2, 3, 4, 5, 6} << QSize(3, 2)
                                         << QList<int>{1, 2, 3, 4, 5, 6};
}

void BasicGrTest::resampleBoxHandChecked()
{
    QFETCH(QSize, source);
    QFETCH(QList<int>, values);
    QFETCH(QSize, target);
    QFETCH(QList<int>, expected);

    // The grey fixture is converted to ARGB32 first. The checks below expect ResampleBitmap to
    // replace it with an RGB888 image of the target size.
    QImage bitmap = GreyImage(source.width(), source.height(), values).convertToFormat(QImage::Format_ARGB32);
    ResampleBitmap(target.width(), target.height(), BoxFilter, bitmap);
    QCOMPARE(bitmap.size(), target);
    QCOMPARE(bitmap.format(), QImage::Format_RGB888);
    // All three channels must carry the same expected grey, so a channel that is mixed up or
    // shifted fails one of the three comparisons.
    QCOMPARE(Channel(bitmap, 16), expected);
    QCOMPARE(Channel(bitmap, 8), expected);
    QCOMPARE(Channel(bitmap, 0), expected);
}

// Four distinct colours are scaled 2x up. With the box filter each source pixel becomes a 2 x 2
// block, so a channel leaking in either pass would show in one of the four sampled pixels, each
// taken from a different block.
void BasicGrTest::resampleKeepsChannelsApartInBothPasses()
{
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 255, 0));
    bitmap.setPixel(0, 1, qRgb(0, 0, 255));
    bitmap.setPixel(1, 1, qRgb(10, 20, 30));
    ResampleBitmap(4, 4, BoxFilter, bitmap);
    QCOMPARE(bitmap.pixel(1, 1), qRgb(255, 0, 0));
    QCOMPARE(bitmap.pixel(2, 0), qRgb(0, 255, 0));
    QCOMPARE(bitmap.pixel(0, 3), qRgb(0, 0, 255));
    QCOMPARE(bitmap.pixel(3, 2), qRgb(10, 20, 30));
}

void BasicGrTest::mirroredEdgesStayInsideTheSource()
{
    // For 4 source pixels into 2, each output pixel gets three contributors. Their Pixel fields
    // are source indices after edge handling, which the checks compare as lists.
    const TContributorList list = BuildContributors(4, 2, BoxFilter);
    QCOMPARE(int(list.size()), 2);
    QList<int> first, last;
    for (const TContributor &c : list[0].Contributors)
        first << c.Pixel;
    for (const TContributor &c : list[1].Contributors)
        last << c.Pixel;
    QCOMPARE(first, (QList<int>{1, 0, 1}));
    QCOMPARE(last, (QList<int>{2, 3, 3}));

    // Wide filters on tiny sources reach past one reflection.
    for (int filter = 0; filter < ResampleFilterCount; ++filter)
        for (int source = 1; source <= 5; ++source)
            for (int target = 1; target <= 9; ++target)
                for (const TContributorEntry &entry : BuildContributors(source, target, filter))
                    for (const TContributor &c : entry.Contributors)
                        QVERIFY2(c.Pixel >= 0 && c.Pixel < source,
                                 qPrintable(QStringLiteral("filter %1, %2 to %3").arg(filter).arg(source).arg(target)));
}

void BasicGrTest::everyFilterResamplesTinyPictures()
{
    // For every filter, a 3 x 2 stripe pattern scaled to 7 x 1 only has its size checked. A flat
    // grey of 90 scaled from 2 x 2 to 5 x 3 must stay within 1 of 90.
    for (int filter = 0; filter < ResampleFilterCount; ++filter) {
        QImage bitmap = GreyImage(3, 2, {0, 255, 0, 255, 0, 255});
        ResampleBitmap(7, 1, filter, bitmap);
        QCOMPARE(bitmap.size(), QSize(7, 1));
        QImage flat = GreyImage(2, 2, {90, 90, 90, 90});
        ResampleBitmap(5, 3, filter, flat);
        // Weights that do not sum to 256 must still give back a flat colour.
        for (int v : Channel(flat, 8))
            QVERIFY2(qAbs(v - 90) <= 1, ResampleFilter(filter).name);
    }
    QImage bitmap = GreyImage(2, 2, {1, 2, 3, 4});
    // A filter index equal to ResampleFilterCount is one past the last filter and is expected to
    // throw std::out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ResampleBitmap(4, 4, ResampleFilterCount, bitmap));
    // A target width of 0 is expected to leave a null bitmap.
    ResampleBitmap(0, 4, BoxFilter, bitmap);
    QVERIFY(bitmap.isNull());
}

// ---------------------------------------------------------------------------------------------
// SmoothResizePng

void BasicGrTest::smoothResizeInterpolates()
{
    // Red runs 0 to 255, green 0 to 1 (halves go to even), blue is flat.
    TPngImage png{TwoColumns(QImage::Format_RGB32, qRgb(0, 0, 50), qRgb(255, 1, 50)), PngColorRgb};
    // The expected rows match sampling at x * (2 - 1) / 4, that is 0, 0.25, 0.5 and 0.75 of the
    // way across. Red 63.75 rounds to 64, 127.5 to 128 and 191.25 to 191. Green at 0.25 and 0.5
    // gives 0, and at 0.75 gives 1. Every output row is the same because both source rows are.
    SmoothResizePng(png, 4, 3);
    QCOMPARE(png.image.size(), QSize(4, 3));
    // The RGB colour type comes back as RGB888, with no alpha channel.
    QCOMPARE(png.image.format(), QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y) {
        QList<int> red, green;
        for (int x = 0; x < 4; ++x) {
            red << qRed(png.image.pixel(x, y));
            green << qGreen(png.image.pixel(x, y));
            QCOMPARE(qBlue(png.image.pixel(x, y)), 50);
        }
        QCOMPARE(red, (QList<int>{0, 64, 128, 191}));
        QCOMPARE(green, (QList<int>{0, 0, 0, 1}));
    }
}

void BasicGrTest::smoothResizeKeepsStraightAlpha()
{
    // Alpha falls from 255 to 0 across the columns while red falls from 200 to 100.
    TPngImage png{TwoColumns(QImage::Format_ARGB32, qRgba(200, 0, 0, 255), qRgba(100, 0, 0, 0)), PngColorRgbAlpha};
    SmoothResizePng(png, 4, 2);
    // The alpha colour type comes back as RGBA8888.
    QCOMPARE(png.image.format(), QImage::Format_RGBA8888);
    QList<int> alpha, red;
    for (int x = 0; x < 4; ++x) {
        alpha << qAlpha(png.image.pixel(x, 1));
        red << qRed(png.image.pixel(x, 1));
    }
    // Alpha takes the quarters 255, 191.25, 127.5 and 63.75, rounded. Red steps evenly by 25
    // whatever the alpha, which is what straight, not premultiplied, interpolation gives.
    QCOMPARE(alpha, (QList<int>{255, 191, 128, 64}));
    QCOMPARE(red, (QList<int>{200, 175, 150, 125}));
}

void BasicGrTest::smoothResizeRefusesOtherColourTypes_data()
{
    // These are raw PNG colour types. Greyscale 0, palette 3, greyscale with alpha 4 and the
    // invalid -1 must all be refused, since only 2 and 6 are handled.
    QTest::addColumn<int>("colorType");
    QTest::newRow("greyscale") << 0;
    QTest::newRow("palette") << 3;
    QTest::newRow("greyscale with alpha") << 4;
    QTest::newRow("unknown") << -1;
}

void BasicGrTest::smoothResizeRefusesOtherColourTypes()
{
    QFETCH(int, colorType);
    TPngImage png{TwoColumns(QImage::Format_RGB32), colorType};
    // Refusal is expected as a std::runtime_error with exactly this message, and the image must
    // keep its 2 x 2 size.
    try {
        SmoothResizePng(png, 4, 4);
        QFAIL("no error raised");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Only COLOR_RGBALPHA and COLOR_RGB formats are supported"));
    }
    QCOMPARE(png.image.size(), QSize(2, 2));
}

void BasicGrTest::smoothResizeRepeatsASinglePixelLine()
{
    QImage column(1, 3, QImage::Format_ARGB32);
    column.setPixel(0, 0, qRgba(0, 10, 20, 255));
    column.setPixel(0, 1, qRgba(100, 10, 20, 128));
    column.setPixel(0, 2, qRgba(200, 10, 20, 0));
    TPngImage png{column, PngColorRgbAlpha};
    // The source is one column wide, so each of the 3 output columns must repeat it.
    SmoothResizePng(png, 3, 4);
    QCOMPARE(png.image.size(), QSize(3, 4));
    // yscale 2: rows sample 0, 0.5, 1 and 1.5 of the column.
    const QList<int> redExpected{0, 50, 100, 150}, alphaExpected{255, 192, 128, 64};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 4; ++y) {
            QCOMPARE(qRed(png.image.pixel(x, y)), redExpected[y]);
            QCOMPARE(qAlpha(png.image.pixel(x, y)), alphaExpected[y]);
        }

    // A 1 x 1 source has no neighbour in either direction. Every one of the 5 x 2 output pixels
    // must keep its colour, checked at the far corner.
    TPngImage dot{QImage(1, 1, QImage::Format_RGB32), PngColorRgb};
    dot.image.fill(qRgb(9, 8, 7));
    SmoothResizePng(dot, 5, 2);
    QCOMPARE(dot.image.size(), QSize(5, 2));
    QCOMPARE(dot.image.pixel(4, 1), qRgb(9, 8, 7));
}

// ---------------------------------------------------------------------------------------------
// Loading from blob bytes

void BasicGrTest::blobKind_data()
{
    // Each row holds only a leading signature. The last three rows must be recognised as nothing:
    // the BMP letters reversed, plain text, and the BMP letters with no further bytes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("BMP") << QByteArray("BM\x10\x00", 4) << int(TBlobPictureKind::Bitmap);
    QTest::newRow("icon") << QByteArray("\x00\x00\x01\x00", 4) << int(TBlobPictureKind::Icon);
    QTest::newRow("enhanced metafile") << QByteArray("\x01\x00\x00\x00", 4) << int(TBlobPictureKind::EnhancedMetafile);
    QTest::newRow("placeable metafile") << QByteArray("\xD7\xCD\xC6\x9A", 4) << int(TBlobPictureKind::Metafile);
    QTest::newRow("GIF") << QByteArray("GIF89a") << int(TBlobPictureKind::Gif);
    QTest::newRow("PNG") << QByteArray("\x89PNG") << int(TBlobPictureKind::Png);
    QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF") << int(TBlobPictureKind::Jpeg);
    QTest::newRow("swapped bytes") << QByteArray("MB\x00", 3) << int(TBlobPictureKind::None);
    QTest::newRow("text") << QByteArray("hello") << int(TBlobPictureKind::None);
    QTest::newRow("two bytes only") << QByteArray("BM") << int(TBlobPictureKind::None);
}

void BasicGrTest::blobKind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    // The kind goes through int because the column is declared as int.
    QCOMPARE(int(BlobPictureKind(bytes)), kind);
}

void BasicGrTest::fittedSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("expected");
    // The picture is scaled by the smaller of the ratios control / picture. Here 200 / 400 = 0.5
    // against 200 / 100 = 2 gives 200 x 50. A small picture is scaled up: 100 / 50 = 2 gives 100 x
    // 100.
    QTest::newRow("wide logo into square") << QSize(400, 100) << QSize(200, 200) << QSize(200, 50);
    QTest::newRow("small square scaled up") << QSize(50, 50) << QSize(200, 100) << QSize(100, 100);
    QTest::newRow("tall picture") << QSize(10, 40) << QSize(100, 100) << QSize(25, 100);
    // The ratio is min(10 / 5, 1 / 2) = 0.5, so the width 2.5 rounds half to even to 2, and in the
    // next row 7 x 0.5 = 3.5 rounds to 4.
    QTest::newRow("2.5 rounds to 2") << QSize(5, 2) << QSize(10, 1) << QSize(2, 1);
    QTest::newRow("3.5 rounds to 4") << QSize(7, 2) << QSize(10, 1) << QSize(4, 1);
    // 1000 x 3 scaled by 0.2 is 200 x 0.6, which rounds to 1 high. In the next row 1000 x 1 gives
    // 0.2, which rounds to 0, so an invalid QSize is expected, as for an empty picture or a
    // control of zero width.
    QTest::newRow("thin ends 1 high") << QSize(1000, 3) << QSize(200, 200) << QSize(200, 1);
    QTest::newRow("thin would be 0 high") << QSize(1000, 1) << QSize(200, 200) << QSize();
    QTest::newRow("no picture") << QSize(0, 0) << QSize(200, 200) << QSize();
    QTest::newRow("control of no size") << QSize(10, 10) << QSize(0, 50) << QSize();
}

void BasicGrTest::fittedSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    QFETCH(QSize, expected);
    QCOMPARE(FittedPictureSize(picture, control), expected);
}

void BasicGrTest::fittingPicksTheResizer_data()
{
    // colorType is the PNG colour type that PngColorType reads from the bytes, or -1 for anything
    // that is not PNG.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("colorType");
    QTest::addColumn<QList<int>>("firstRow");

    // 2 x 2 fitted into 4 x 4: the box resampler repeats pixels, the bilinear one blends.
    const QList<int> box{0, 0, 255, 255}, bilinear{0, 64, 128, 191};
    // A greyscale 2 x 2 fixture with a black left column and a white right column, made by writing
    // each scan line's bytes directly.
    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(0);
    grey.scanLine(0)[1] = 255;
    grey.scanLine(1)[1] = 255;
    const QImage indexed = TwoColumns(QImage::Format_Indexed8);
    // The same two columns as indexed, except that palette entry 0 is fully transparent black.
    const QImage clearLeft = TwoColumns(QImage::Format_Indexed8, qRgba(0, 0, 0, 0));

    // Only colour types 2 and 6 expect the bilinear row. Palette, greyscale and every non-PNG
    // format expect the box row.
    QTest::newRow("true-colour PNG") << Encode(TwoColumns(QImage::Format_RGB32), "PNG") << 2 << bilinear;
    // The right column's alpha of 254 keeps the picture from being fully opaque.
    QTest::newRow("true-colour PNG with alpha")
        << Encode(TwoColumns(QImage::Format_ARGB32, qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 254)), "PNG") << 6
        << bilinear;
    QTest::newRow("palette PNG") << Encode(indexed, "PNG") << 3 << box;
    QTest::newRow("greyscale PNG") << Encode(grey, "PNG") << 0 << box;
    // Transparent parts are drawn on white before resampling.
    QTest::newRow("palette PNG, transparent left") << Encode(clearLeft, "PNG") << 3 << QList<int>{255, 255, 255, 255};
    QTest::newRow("BMP") << Encode(TwoColumns(QImage::Format_RGB32), "BMP") << -1 << box;
    QTest::newRow("icon") << Encode(TwoColumns(QImage::Format_ARGB32), "ICO") << -1 << box;
    QTest::newRow("GIF") << GifBytes(indexed, false) << -1 << box;
    QTest::newRow("GIF, transparent left") << GifBytes(indexed, true) << -1 << QList<int>{255, 255, 255, 255};
}

void BasicGrTest::fittingPicksTheResizer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, colorType);
    QFETCH(QList<int>, firstRow);
    // The colour type is checked first, so a fixture written with another colour type fails here
    // rather than in the pixel row.
    QCOMPARE(PngColorType(bytes), colorType);

    bool ok = false;
    // Without fitting, the picture keeps its natural 2 x 2 size even though the control is 4 x 4.
    const QImage natural = PictureFromBlob(bytes, QSize(4, 4), false, &ok);
    QVERIFY(ok);
    QCOMPARE(natural.size(), QSize(2, 2));

    // Fitting 2 x 2 into 4 x 4 doubles the picture. The format shows which path ran: RGBA8888 only
    // for colour type 6, RGB888 for everything else.
    const QImage fitted = PictureFromBlob(bytes, QSize(4, 4), true, &ok);
    QVERIFY(ok);
    QCOMPARE(fitted.size(), QSize(4, 4));
    QCOMPARE(fitted.format(), colorType == 6 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QList<int> row;
    for (int x = 0; x < 4; ++x)
        row << qRed(fitted.pixel(x, 0));
    QCOMPARE(row, firstRow);
}

void BasicGrTest::thinPicturesFit_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("expected");

    // A 300 x 3 picture in 100 x 100 scales by 1/3 to 100 x 1. A 1 x 40 column scales by 2 into 80
    // high, giving 2 x 80, or by 1 into 40 high, staying 1 x 40.
    QImage wide(300, 3, QImage::Format_RGB32);
    wide.fill(qRgb(10, 120, 230));
    QImage column(1, 40, QImage::Format_ARGB32);
    column.fill(qRgba(10, 120, 230, 200));
    QTest::newRow("true-colour ends 1 high") << wide << QSize(100, 100) << QSize(100, 1);
    QTest::newRow("palette ends 1 high") << wide.convertToFormat(QImage::Format_Indexed8) << QSize(100, 100)
                                         << QSize(100, 1);
    QTest::newRow("true-colour 1 wide to 2 wide") << column << QSize(100, 80) << QSize(2, 80);
    QTest::newRow("true-colour 1 wide stays 1 wide") << column << QSize(100, 40) << QSize(1, 40);
    QImage opaqueColumn(1, 40, QImage::Format_RGB32);
    opaqueColumn.fill(qRgb(10, 120, 230));
    QTest::newRow("palette 1 wide") << opaqueColumn.convertToFormat(QImage::Format_Indexed8) << QSize(100, 80)
                                    << QSize(2, 80);
}

void BasicGrTest::thinPicturesFit()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, control);
    QFETCH(QSize, expected);
    // Every fitted pixel must keep the flat colour. The comparison ignores alpha, because QColor
    // built from a QRgb sets alpha to solid.
    const QImage fitted = PictureFromBlob(Encode(picture, "PNG"), control, true);
    QCOMPARE(fitted.size(), expected);
    for (int y = 0; y < fitted.height(); ++y)
        for (int x = 0; x < fitted.width(); ++x)
            QCOMPARE(QColor(fitted.pixel(x, y)).rgb(), qRgb(10, 120, 230));
}

void BasicGrTest::jpegLoadsAndFits_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QString>("comment");
    QTest::newRow("baseline") << false << QString();
    QTest::newRow("progressive") << true << QString();
    QTest::newRow("with a comment segment") << false << QStringLiteral("made by the test");
}

// The end-of-image check must not turn away complete files of other layouts.
void BasicGrTest::jpegLoadsAndFits()
{
    QFETCH(bool, progressive);
    QFETCH(QString, comment);
    // A flat 64 x 32 picture is written through QImageWriter so that the progressive and comment
    // options can be set.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(qRgb(40, 160, 90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!comment.isEmpty()) writer.setText(QStringLiteral("Description"), comment);
    QVERIFY(writer.write(picture));

    // At natural size the 10 x 10 control is ignored. Fitted into 16 x 16, the 2:1 picture becomes
    // 16 x 8.
    QCOMPARE(PictureFromBlob(jpeg, QSize(10, 10), false).size(), QSize(64, 32));
    const QImage fitted = PictureFromBlob(jpeg, QSize(16, 16), true);
    QCOMPARE(fitted.size(), QSize(16, 8));
    // JPEG is lossy, so the centre pixel's green only has to lie within 4 of 160.
    QVERIFY(qAbs(qGreen(fitted.pixel(8, 4)) - 160) <= 4);
}

void BasicGrTest::noPictureToShow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");

    // Colours vary with both x and y across the 64 x 64 picture.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    const QByteArray jpeg = Encode(picture, "JPEG");
    // This is the offset of the JPEG start-of-scan marker. The check below needs it well inside
    // the file, so that a cut in the header and a cut in the image data are distinct cases.
    const qsizetype scan = jpeg.indexOf(QByteArrayView("\xFF\xDA", 2));
    QVERIFY(scan > 0 && scan < jpeg.size() - 100);
    const QByteArray png = Encode(picture, "PNG");
    const QByteArray bmp = Encode(picture, "BMP");
    QImage indexed(40, 40, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    const QByteArray gif = GifBytes(indexed, true);

    // Only an empty blob reports failure through ok. Every other row reports success yet must give
    // a null image, whether the bytes are cut short, of an unknown kind or a metafile.
    QTest::newRow("empty blob") << QByteArray() << false;
    QTest::newRow("unknown format") << QByteArray("plain text") << true;
    QTest::newRow("JPEG cut in its header") << jpeg.left(scan / 2) << true;
    QTest::newRow("JPEG cut in its image data") << jpeg.left(scan + (jpeg.size() - scan) / 2) << true;
    QTest::newRow("JPEG without its end marker") << jpeg.chopped(2) << true;
    QTest::newRow("PNG cut short") << png.left(png.size() / 2) << true;
    QTest::newRow("BMP cut short") << bmp.left(bmp.size() / 2) << true;
    QTest::newRow("BMP without its last byte") << bmp.chopped(1) << true;
    QTest::newRow("GIF cut in its image data") << gif.left(gif.size() / 2) << true;
    // Keeps everything before the image descriptor and adds the trailer, leaving a GIF with a
    // colour table and no image.
    QTest::newRow("GIF without an image") << gif.left(gif.indexOf(',')) + ';' << true;
    QTest::newRow("BM and nothing else") << QByteArray("BM\x00\x00\x00\x00\x00", 7) << true;
    QTest::newRow("placeable metafile") << QByteArray("\xD7\xCD\xC6\x9A\x00\x00\x00\x00\x00\x00\x00\x00", 12) << true;
    QTest::newRow("enhanced metafile") << QByteArray("\x01\x00\x00\x00\x6C\x00\x00\x00\x00\x00", 10) << true;
}

void BasicGrTest::noPictureToShow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    // The recorder collects any message asked for during the calls; it must stay empty.
    MessageRecorder messages;
    for (bool fit : {false, true}) {
        // result starts as the opposite of the expected value, so the comparison fails unless
        // PictureFromBlob writes it.
        bool result = !ok;
        QVERIFY(PictureFromBlob(bytes, QSize(100, 100), fit, &result).isNull());
        QCOMPARE(result, ok);
    }
    QVERIFY(messages.messages.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// LoadPictureFromBlob

void BasicGrTest::loadIntoLabel_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QSize>("shown");

    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QByteArray png = Encode(logo, "PNG");
    const QByteArray bmp = Encode(logo, "BMP");

    // An empty field name stands for a default TFieldRef. In every failing row the label must also
    // end up with no pixmap.
    QTest::newRow("unresolved handle") << QString() << QVariant(png) << false << false << QSize();
    QTest::newRow("not a blob") << QStringLiteral("Nazov") << QVariant(png) << false << false << QSize();
    QTest::newRow("null blob") << QStringLiteral("Img") << QVariant() << false << false << QSize();
    QTest::newRow("empty blob") << QStringLiteral("Img") << QVariant(QByteArray("")) << true << false << QSize();
    QTest::newRow("unknown format") << QStringLiteral("Img") << QVariant(QByteArray("xyz")) << true << true << QSize();
    QTest::newRow("natural size") << QStringLiteral("Img") << QVariant(png) << false << true << QSize(400, 100);
    // The lower-case name is still expected to find the Img field.
    QTest::newRow("PNG fitted") << QStringLiteral("img") << QVariant(png) << true << true << QSize(200, 50);
    QTest::newRow("BMP fitted") << QStringLiteral("Img") << QVariant(bmp) << true << true << QSize(200, 50);
}

void BasicGrTest::loadIntoLabel()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, fit);
    QFETCH(bool, result);
    QFETCH(QSize, shown);

    TMemTable set(QStringLiteral("Dod"));
    set.addField(QStringLiteral("Nazov"), QMetaType::QString);
    set.addField(QStringLiteral("Img"), QMetaType::QByteArray);
    // For the Nazov row the string field holds the same bytes as text, so only the field type
    // differs from the Img rows.
    const QVariant text = field == QStringLiteral("Nazov") ? QVariant(QString::fromLatin1(value.toByteArray()))
                                                           : QVariant(QStringLiteral("x"));
    set.appendRow({text, value});
    set.open();
    set.first();

    QLabel label;
    label.resize(200, 200);
    // A red pixmap set beforehand shows whether the call replaced or cleared what the label held.
    // No row expects it to survive.
    QPixmap previous(10, 10);
    previous.fill(Qt::red);
    label.setPixmap(previous);

    const TFieldRef handle = field.isEmpty() ? TFieldRef() : set.field(field);
    QCOMPARE(LoadPictureFromBlob(handle, &label, fit), result);
    // An invalid expected size stands for an empty pixmap, which has size 0 x 0.
    QCOMPARE(label.pixmap().size(), shown.isValid() ? shown : QSize(0, 0));
    // No override cursor may remain, whichever path the call took.
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(BasicGrTest)
#include "tst_basicgr.moc"
