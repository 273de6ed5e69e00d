/*
 * Builds one small cutting plan, then checks the layout LayoutBoardPicture computes for each of
 * its boards and the pixels PaintBoardPicture produces from such a layout. Every test starts from
 * smallPlan, the fixed style and an image from device. That image gives the resolution the layout
 * measures text against, and in the paint test it also receives the drawing. init resets the
 * program settings and locale before each test function, so a unit chosen by one data row cannot
 * leak into the next. Rectangles are compared with the small tolerance in inside rather than
 * exactly.
 */
#include "core/app/Globals.h"
#include "core/picture/BoardPicture.h"
#include "core/plan/JobPlan.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

// A planned board drawn to scale: where the pieces go, which texts fit them, and that nothing is
// painted outside the area given.
namespace
{
// A board of 1000 × 600 mm with large pieces, slivers and tiny pieces, some bound to the grain.
JobPlanMaterial smallPlan()
{
    JobPlanMaterial m;
    m.code = u"DTD18"_s;
    m.name = u"Dub sonoma, laminovaná drevotrieska s veľmi dlhým názvom"_s;
    // Sizes are in hundredths of a millimetre: 100000 × 60000 is the 1000 × 600 mm board. Each
    // part below lists length, width, quantity and grain, in the order the test reads them.
    m.board = CutBoard{100000, 60000, 400, 1000};
    m.parts = {
        {70000, 30000, 1, true},  // large, with grain
        {40000, 20000, 2, false}, // middling
        {90000, 3000, 2, true},   // a long sliver
        {2500, 1800, 6, false},   // tiny
        {8000, 6000, 3, true},    // small
    };
    // There is one label per part, by index, so labels[i] belongs to parts[i]. These labels and
    // the long material name give texts that the small pieces must shorten.
    for (int i = 0; i < int(m.parts.size()); ++i)
        m.labels.push_back(u"Dielec č. "_s + QString::number(i + 1) + u"  (KOD-"_s + QString::number(i) + u')');
    // The plan is computed rather than written out, so the tests check only properties that hold
    // whatever placement MakeCuttingPlan chooses.
    m.plan = MakeCuttingPlan(m.parts, m.board);
    return m;
}

// A white 1200 × 900 image whose resolution comes from dpi: 96 dpi becomes qRound(96 / 0.0254) =
// 3780 dots per metre. Font metrics taken on it follow that resolution, so the same point size
// needs more pixels at 600 dpi.
QImage device(int dpi)
{
    QImage img(1200, 900, QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

// The same style is built on every call, so the layout and the checks below measure text with the
// same font.
BoardPictureStyle style()
{
    BoardPictureStyle s;
    s.font = QFont(u"Liberation Sans"_s);
    s.font.setPointSizeF(9);
    s.font.setHintingPreference(QFont::PreferNoHinting);
    return s;
}

// Containment with a margin of 1e-6, because edges computed from scaled sizes may miss the area's
// edges by rounding.
bool inside(const QRectF &inner, const QRectF &outer)
{
    constexpr double e = 1e-6;
    return inner.left() >= outer.left() - e && inner.top() >= outer.top() - e && inner.right() <= outer.right() + e &&
           inner.bottom() <= outer.bottom() + e;
}
} // namespace

class BoardPictureTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void piecesToScaleInsideTheBoard_data();
    void piecesToScaleInsideTheBoard();
    void textsStayInsideTheirPiece_data();
    void textsStayInsideTheirPiece();
    void nothingPaintedOutsideTheArea();
    void grainArrowOnlyOnGrainParts();
};

// Runs before each test function. It restores the default settings, which
// textsStayInsideTheirPiece changes, and fixes the default locale so the texts do not depend on
// the machine.
void BoardPictureTest::init()
{
    ProgramSettings = TProgramSettings();
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

// In the last two rows the area's shape decides which side limits the scale. At 1100 × 160 the
// height allows at most 160 / 60000 ≈ 0.0027 pixels per unit, against 1100 / 100000 = 0.011 for
// the width.
void BoardPictureTest::piecesToScaleInsideTheBoard_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("dpi");
    QTest::newRow("window width") << QRectF(10, 20, 800, 600) << 96;
    QTest::newRow("half page at print resolution") << QRectF(0, 0, 1100, 700) << 600;
    QTest::newRow("narrow and tall: the width sets the scale") << QRectF(5, 5, 200, 800) << 96;
    QTest::newRow("wide and low: the height sets the scale") << QRectF(0, 0, 1100, 160) << 96;
}

// Each piece's rectangle is its part's size at the board's scale, inside the trimmed board, and
// no two pieces overlap; the board keeps its proportions inside the area.
void BoardPictureTest::piecesToScaleInsideTheBoard()
{
    QFETCH(QRectF, area);
    QFETCH(int, dpi);
    const JobPlanMaterial m = smallPlan();
    QVERIFY(!m.plan.boards.empty());
    const QImage dev = device(dpi);
    int pieces = 0;
    for (int b = 0; b < int(m.plan.boards.size()); ++b) {
        const BoardPictureLayout l = LayoutBoardPicture(m, b, area, style(), &dev);
        QVERIFY(l.scale > 0);
        QVERIFY(inside(l.board, area));
        // Equal ratios show that one scale serves both axes: 100000 / 60000 ≈ 1.667, whatever the
        // area's shape.
        QCOMPARE(l.board.width() / l.board.height(), double(m.board.length) / m.board.width);
        QCOMPARE(l.pieces.size(), m.plan.boards[size_t(b)].parts.size());
        // Pieces must come in the same order as the plan's placed parts, so piece i is checked
        // against placed part i. A turned part swaps its sizes: a turned 70000 × 30000 part is
        // 30000 × scale wide.
        for (size_t i = 0; i < l.pieces.size(); ++i) {
            const BoardPicturePiece &p = l.pieces[i];
            const PlacedPart &placed = m.plan.boards[size_t(b)].parts[i];
            const CutPart &part = m.parts[size_t(p.part)];
            const double along = placed.turned ? part.width : part.length;
            const double across = placed.turned ? part.length : part.width;
            QCOMPARE(p.rect.width(), along * l.scale);
            QCOMPARE(p.rect.height(), across * l.scale);
            QVERIFY2(inside(p.rect, l.trimmed), qPrintable(u"piece %1 of board %2"_s.arg(i).arg(b)));
            // Pieces that only share an edge intersect with zero width or height, which passes;
            // only a positive area counts as overlap.
            for (size_t j = i + 1; j < l.pieces.size(); ++j) {
                const QRectF overlap = p.rect.intersected(l.pieces[j].rect);
                QVERIFY2(overlap.width() < 1e-6 || overlap.height() < 1e-6,
                         qPrintable(u"pieces %1 and %2 of board %3"_s.arg(i).arg(j).arg(b)));
            }
            ++pieces;
        }
    }
    // Across all boards the pieces must account for every quantity: 1 + 2 + 2 + 6 + 3 = 14.
    int expected = 0;
    for (const CutPart &p : m.parts)
        expected += p.quantity;
    QCOMPARE(pieces, expected);
}

void BoardPictureTest::textsStayInsideTheirPiece_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("large"); // the large pieces show their dimensions
    // The unit column is written to ProgramSettings.DimensionUnit before the layout, so it changes
    // only the dimension texts.
    QTest::newRow("large, millimetres") << QRectF(0, 0, 1100, 700) << 96 << 0 << true;
    QTest::newRow("small, millimetres") << QRectF(0, 0, 300, 200) << 96 << 0 << false;
    QTest::newRow("small, feet and inches") << QRectF(0, 0, 300, 200) << 96 << 6 << false;
    QTest::newRow("half a page at print resolution, inches") << QRectF(0, 0, 4100, 2900) << 600 << 5 << true;
    QTest::newRow("tiny") << QRectF(0, 0, 60, 40) << 96 << 0 << false;
}

// Every text lies inside its piece and is no wider than it measures; a piece too small shows its
// number shortened or nothing, the large ones show number and dimensions.
void BoardPictureTest::textsStayInsideTheirPiece()
{
    QFETCH(QRectF, area);
    QFETCH(int, dpi);
    QFETCH(int, unit);
    QFETCH(bool, large);
    ProgramSettings.DimensionUnit = qint16(unit);
    const JobPlanMaterial m = smallPlan();
    const QImage dev = device(dpi);
    int withDimensions = 0;
    for (int b = 0; b < int(m.plan.boards.size()); ++b) {
        const BoardPictureLayout l = LayoutBoardPicture(m, b, area, style(), &dev);
        // Each text is measured with its own font on the same device as the layout. Its point size
        // must not fall below the style's minimum, and a piece with two texts counts as showing
        // number and dimensions.
        for (const BoardPicturePiece &p : l.pieces) {
            for (const BoardPictureText &t : p.texts) {
                QVERIFY2(inside(t.box, p.rect), qPrintable(t.text));
                const QFontMetricsF fm(t.font, &dev);
                QVERIFY2(fm.horizontalAdvance(t.text) <= t.box.width() + 1e-6, qPrintable(t.text));
                QVERIFY2(fm.height() <= t.box.height() + 1e-6, qPrintable(t.text));
                QVERIFY(t.font.pointSizeF() >= style().minPointSize - 1e-9);
            }
            if (p.texts.size() == 2) ++withDimensions;
        }
        for (const BoardPictureText &t : l.caption)
            QVERIFY2(inside(t.box, area), qPrintable(t.text));
    }
    // Only the large areas require dimensions, and then on at least three pieces; in the small
    // areas they may be dropped.
    if (large) QVERIFY(withDimensions >= 3);
}

// Painted at several sizes, the picture leaves every pixel outside its area untouched.
void BoardPictureTest::nothingPaintedOutsideTheArea()
{
    const JobPlanMaterial m = smallPlan();
    // Integer rectangles make contains() test exactly the pixels the area covers. The three areas
    // are a roomy one, a 90 × 60 one and a wide, low one.
    for (const QRect area : {QRect(100, 100, 700, 500), QRect(300, 300, 90, 60), QRect(50, 400, 1000, 120)}) {
        QImage img = device(96);
        {
            // The painter lives in its own block so that it ends before the pixels are read.
            QPainter p(&img);
            PaintBoardPicture(p, LayoutBoardPicture(m, 0, area, style(), &img));
        }
        bool drawnInside = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Any pixel outside the area that is not pure white fails at once and reports its
                // coordinates. Inside, one non-white pixel is enough to show that something was
                // drawn.
                const bool white = img.pixel(x, y) == qRgb(255, 255, 255);
                if (area.contains(x, y))
                    drawnInside |= !white;
                else if (!white)
                    QFAIL(qPrintable(u"(%1, %2) outside (%3, %4, %5, %6)"_s.arg(x)
                                         .arg(y)
                                         .arg(area.x())
                                         .arg(area.y())
                                         .arg(area.width())
                                         .arg(area.height())));
            }
        QVERIFY(drawnInside);
    }
}

void BoardPictureTest::grainArrowOnlyOnGrainParts()
{
    const JobPlanMaterial m = smallPlan();
    const QImage dev = device(96);
    int arrows = 0;
    for (int b = 0; b < int(m.plan.boards.size()); ++b)
        for (const BoardPicturePiece &p : LayoutBoardPicture(m, b, QRectF(0, 0, 1100, 700), style(), &dev).pieces) {
            // A piece without a grain arrow holds a null line and is skipped. Every arrow must
            // belong to a part marked with grain and lie within its piece.
            if (p.grain.isNull()) continue;
            ++arrows;
            QVERIFY(m.parts[size_t(p.part)].grain);
            QVERIFY(inside(QRectF(p.grain.p1(), p.grain.p2()).normalized(), p.rect));
            // Along the board's length, as the part's grain runs.
            QCOMPARE(p.grain.dy(), 0.0);
        }
    // smallPlan has grain parts with quantities 1, 2 and 3; the test asks for at least two arrows
    // among them.
    QVERIFY(arrows >= 2);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(BoardPictureTest)
#include "tst_boardpicture.moc"
