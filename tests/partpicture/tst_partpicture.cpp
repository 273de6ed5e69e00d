/*
 * DrawPartPicture turns a part's length, width, strip colours and texture into an image fitted to
 * a control size, with a black frame and edge bands, and TPartTexture decodes texture bytes into a
 * cached image. The board helper builds type 1 parts with sizes in hundredths of a millimetre and,
 * on request, the shared test texture. The tests check picture size, band width, corner overlap,
 * the inputs that give a null image, other material types, and close agreement with golden PNGs
 * kept in the test data directory.
 */
#include "core/picture/PartPicture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace
{
// TESTS_DATA_DIR is joined to the literal by concatenation, so it must expand to a string literal.
const QString DataDir = QStringLiteral(TESTS_DATA_DIR "/partpicture/");
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00A000;
constexpr QRgb Yellow = 0xFFFFD000;

// An unreadable file gives an empty array, which TPartTexture turns into a null picture.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage texture()
{
    // Static, so every call shares one cache and equal bytes return the same image.
    static TPartTexture cache;
    return cache.picture(fileBytes(DataDir + QStringLiteral("texture.png")));
}

// Strips go top, right, bottom, left, as the pixel checks below show; by default none are set, and
// the texture stays null unless asked for.
TPartPicture board(int length, int width, std::array<std::optional<QRgb>, 4> strips = {}, bool withTexture = false)
{
    TPartPicture part;
    part.typ = 1;
    part.length = length;
    part.width = width;
    part.strips = strips;
    if (withTexture) part.texture = texture();
    return part;
}

// The band width seen along the middle row from the left edge: pixels in the strip's colour
// or black before the first background pixel.
int leftBand(const QImage &image)
{
    const int y = image.height() / 2;
    int x = 0;
    // The count includes the outer frame pixel at x 0, so a 5 pixel band is the frame, three strip
    // pixels and a black border at x 4.
    while (x < image.width() && image.pixel(x, y) != PartPictureBackground)
        ++x;
    return x;
}

// Pixels whose channels differ by more than a few levels; antialiasing and rounding of another
// raster engine may move single pixels, not shapes.
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A channel may differ by up to 8 levels before the pixel counts.
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 || qAbs(qBlue(p) - qBlue(q)) > 8) ++n;
        }
    return n;
}
} // namespace

// Needed so TPartPicture can be a QTest data column and be fetched.
Q_DECLARE_METATYPE(TPartPicture)

class PartPictureTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeFollowsThePartsProportions_data();
    void sizeFollowsThePartsProportions();
    void bandWidthFollowsControlAndPicture_data();
    void bandWidthFollowsControlAndPicture();
    void topAndBottomBandsCoverTheSideBandsInTheCorners();
    void nothingIsDrawnWithoutSomethingToDraw_data();
    void nothingIsDrawnWithoutSomethingToDraw();
    void otherMaterialsShowTheirPictureAtNaturalSize();
    void picturesMatchTheGoldenImages_data();
    void picturesMatchTheGoldenImages();
    void textureCacheFollowsTheBytes();
};

void PartPictureTest::sizeFollowsThePartsProportions_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("picture");
    // 600 to 200 is 3 to 1, wider than the control, so the width 133 is kept and the height 133 /
    // 3 = 44.3 becomes 44.
    QTest::newRow("600 x 200 mm fills the width") << QSize(133, 100) << 60000 << 20000 << QSize(133, 44);
    QTest::newRow("300 x 600 mm fills the height") << QSize(133, 100) << 30000 << 60000 << QSize(50, 100);
    QTest::newRow("square in a wide control") << QSize(133, 100) << 50000 << 50000 << QSize(100, 100);
    // 133 / 100 = 1.33 pixels is raised to the 3 pixel minimum; a single zero side does the same,
    // while both sides zero give a null image.
    QTest::newRow("1000 x 10 mm keeps 3 pixels") << QSize(133, 100) << 100000 << 1000 << QSize(133, 3);
    QTest::newRow("length 0 keeps 3 pixels") << QSize(133, 100) << 0 << 50000 << QSize(3, 100);
    QTest::newRow("width 0 keeps 3 pixels") << QSize(133, 100) << 50000 << 0 << QSize(133, 3);
    // 10 × 450 / 1000 = 4.5 becomes 4 and 5.5 becomes 6, so halves round to the even neighbour.
    QTest::newRow("half rounds down to even") << QSize(10, 10) << 1000 << 450 << QSize(10, 4);
    QTest::newRow("half rounds up to even") << QSize(10, 10) << 1000 << 550 << QSize(10, 6);
    QTest::newRow("largest length") << QSize(133, 100) << std::numeric_limits<int>::max() << 1 << QSize(133, 3);
    QTest::newRow("one hundredth") << QSize(133, 100) << 1 << 1 << QSize(100, 100);
    QTest::newRow("tiny control") << QSize(1, 1) << 60000 << 20000 << QSize(3, 3);
}

void PartPictureTest::sizeFollowsThePartsProportions()
{
    QFETCH(QSize, control);
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(QSize, picture);
    // Strips and texture are on, so the corner checks show the frame drawn over them.
    const QImage image = DrawPartPicture(board(length, width, {Red, Red, Red, Red}, true), control);
    QCOMPARE(image.size(), picture);
    // The frame is black all round, whatever covers the inside.
    QCOMPARE(image.pixel(0, 0), Black);
    QCOMPARE(image.pixel(picture.width() - 1, picture.height() - 1), Black);
}

void PartPictureTest::bandWidthFollowsControlAndPicture_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("blackBorder");
    QTest::newRow("133 x 100 control: 5 pixels, black border") << QSize(133, 100) << 60000 << 40000 << 5 << true;
    QTest::newRow("60 x 60 control: 3 pixels, colour only") << QSize(60, 60) << 60000 << 40000 << 3 << false;
    // 60000 to 10000 gives a picture 133 × 22; a fifth of 22 is 4.4, giving 4 rather than the
    // usual 5.
    QTest::newRow("low picture: a fifth of its height") << QSize(133, 100) << 60000 << 10000 << 4 << true;
    QTest::newRow("thin part: no band") << QSize(133, 100) << 100000 << 1000 << 0 << false;
    QTest::newRow("small control: no band") << QSize(19, 19) << 60000 << 40000 << 0 << false;
}

void PartPictureTest::bandWidthFollowsControlAndPicture()
{
    QFETCH(QSize, control);
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, band);
    QFETCH(bool, blackBorder);
    // With these strips the left band is Blue, the right Green and the top Red.
    const QImage image = DrawPartPicture(board(length, width, {Red, Green, Red, Blue}), control);
    QVERIFY(!image.isNull());
    if (band == 0) {
        // Only the frame: no strip colour anywhere.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixel(x, y) == Black || image.pixel(x, y) == PartPictureBackground);
        return;
    }
    const int y = image.height() / 2;
    QCOMPARE(leftBand(image), band);
    // band - 1 is the band's innermost column: the black border where the band is wide enough,
    // otherwise still the strip colour.
    QCOMPARE(image.pixel(band - 1, y), blackBorder ? Black : Blue);
    if (band > 2) QCOMPARE(image.pixel(1, y), Blue);
    QCOMPARE(image.pixel(image.width() - band, y), blackBorder ? Black : Green);
    QCOMPARE(image.pixel(image.width() - 2, y), Green);
    QCOMPARE(image.pixel(image.width() / 2, 1), Red);
}

void PartPictureTest::topAndBottomBandsCoverTheSideBandsInTheCorners()
{
    const QImage image = DrawPartPicture(board(60000, 40000, {Red, Green, Yellow, Blue}), QSize(133, 100));
    // 133 × 40000 / 60000 = 88.7 rounds to 89.
    QCOMPARE(image.size(), QSize(133, 89));
    // Inside the corner squares, away from the borders.
    QCOMPARE(image.pixel(2, 2), Red);
    QCOMPARE(image.pixel(130, 2), Red);
    QCOMPARE(image.pixel(2, 86), Yellow);
    QCOMPARE(image.pixel(130, 86), Yellow);
    // The top band's border crosses the side band.
    QCOMPARE(image.pixel(2, 4), Black);
}

void PartPictureTest::nothingIsDrawnWithoutSomethingToDraw_data()
{
    QTest::addColumn<TPartPicture>("part");
    QTest::addColumn<QSize>("control");
    TPartPicture noMaterial = board(60000, 20000, {Red, Red, Red, Red}, true);
    // typ 0 counts as no material, even with sizes, strips and a texture.
    noMaterial.typ = 0;
    TPartPicture noPicture = board(0, 0);
    // typ 3 draws its texture, so without one there is nothing to draw.
    noPicture.typ = 3;
    QTest::newRow("no material") << noMaterial << QSize(133, 100);
    QTest::newRow("length and width 0") << board(0, 0, {Red, Red, Red, Red}, true) << QSize(133, 100);
    QTest::newRow("negative sizes") << board(-5, -7) << QSize(133, 100);
    QTest::newRow("control without width") << board(60000, 20000) << QSize(0, 100);
    QTest::newRow("control without height") << board(60000, 20000) << QSize(133, 0);
    QTest::newRow("strip material without a picture") << noPicture << QSize(133, 100);
}

void PartPictureTest::nothingIsDrawnWithoutSomethingToDraw()
{
    QFETCH(TPartPicture, part);
    QFETCH(QSize, control);
    QVERIFY(DrawPartPicture(part, control).isNull());
}

void PartPictureTest::otherMaterialsShowTheirPictureAtNaturalSize()
{
    TPartPicture part = board(60000, 20000, {Red, Red, Red, Red}, true);
    part.typ = 3;
    const QImage image = DrawPartPicture(part, QSize(133, 100));
    // Type 3 comes out at the texture's own size, whatever the control.
    QCOMPARE(image.size(), texture().size());
    QCOMPARE(image.pixel(5, 5), texture().pixel(5, 5));
    // Type 2 draws to scale like a board, but never with bands.
    part.typ = 2;
    const QImage flat = DrawPartPicture(part, QSize(133, 100));
    QCOMPARE(flat.size(), QSize(133, 44));
    // Row 22 lies below the 14 row texture and must match row 22 % 14 = 8, so the texture repeats
    // down the picture from row 0.
    QCOMPARE(flat.pixel(2, 22), texture().pixel(2, 22 % texture().height()));
}

void PartPictureTest::picturesMatchTheGoldenImages_data()
{
    QTest::addColumn<TPartPicture>("part");
    QTest::addColumn<QSize>("control");
    const std::array<std::optional<QRgb>, 4> four = {Red, Green, Yellow, Blue};
    TPartPicture flat = board(80000, 30000, four, true);
    flat.typ = 2;
    // Each row name is also the golden PNG's file name in the data directory.
    QTest::newRow("board_texture_four_strips") << board(60000, 40000, four, true) << QSize(133, 100);
    QTest::newRow("board_texture_no_strips") << board(60000, 40000, {}, true) << QSize(133, 100);
    QTest::newRow("board_plain_two_strips")
        << board(72000, 56000, {Red, std::nullopt, std::nullopt, Blue}) << QSize(133, 100);
    QTest::newRow("board_square_thin_bands") << board(40000, 40000, four, true) << QSize(60, 60);
    QTest::newRow("board_long_thin") << board(240000, 1600, four, true) << QSize(133, 100);
    QTest::newRow("board_main_window") << board(30000, 60000, four, true) << QSize(133, 110);
    QTest::newRow("flat_material_no_bands") << flat << QSize(133, 100);
}

void PartPictureTest::picturesMatchTheGoldenImages()
{
    QFETCH(TPartPicture, part);
    QFETCH(QSize, control);
    // Both sides are converted to RGB32, so alpha and the source format play no part in the
    // comparison.
    const QImage actual = DrawPartPicture(part, control).convertToFormat(QImage::Format_RGB32);
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    const QImage golden = QImage(DataDir + name).convertToFormat(QImage::Format_RGB32);
    // With no golden image or a different size, the drawing is saved to the temp directory so it
    // can be inspected or copied in as the new golden image.
    if (golden.isNull() || golden.size() != actual.size()) {
        const QString saved = QDir::temp().filePath(name);
        actual.save(saved);
        QFAIL(qPrintable(QStringLiteral("%1 differs from its golden image; the drawing is in %2").arg(name, saved)));
    }
    // Up to one pixel in 200 may differ; a 133 × 89 picture allows 59.
    QVERIFY2(differingPixels(actual, golden) <= actual.width() * actual.height() / 200, qPrintable(name));
}

void PartPictureTest::textureCacheFollowsTheBytes()
{
    TPartTexture cache;
    const QByteArray png = fileBytes(DataDir + QStringLiteral("texture.png"));
    const QImage first = cache.picture(png);
    QCOMPARE(first.size(), QSize(20, 14));
    // An equal copy of the bytes hits; other bytes are decoded anew.
    QCOMPARE(cache.picture(QByteArray(png.constData(), png.size())).cacheKey(), first.cacheKey());
    QVERIFY(cache.picture(QByteArray()).isNull());
    // Empty bytes and the first 40 bytes of the PNG both fail to decode and give null.
    QVERIFY(cache.picture(png.left(40)).isNull());
    QCOMPARE(cache.picture(png).size(), QSize(20, 14));
}

QTEST_MAIN(PartPictureTest)
#include "tst_partpicture.moc"
