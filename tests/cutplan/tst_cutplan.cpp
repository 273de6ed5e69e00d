#include "core/plan/CutPlanFile.h"
#include "core/plan/CuttingPlan.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

// The cutting plan: every plan it makes can be cut on a panel saw as recorded, holds every piece
// once, and uses no more boards than a job is known to need; its tool's files.
namespace
{

constexpr int Mm = 100;

CutPart part(int lengthMm, int widthMm, int quantity, bool grain = false)
{
    return {lengthMm * Mm, widthMm * Mm, quantity, grain};
}

CutBoard board(int lengthMm, int widthMm, int kerfMm, int trimMm)
{
    return {lengthMm * Mm, widthMm * Mm, kerfMm * Mm, trimMm * Mm};
}

CutRect trimmedBoard(const CutBoard &b)
{
    return {b.trim, b.trim, b.length - 2 * b.trim, b.width - 2 * b.trim};
}

bool inside(const CutRect &inner, const CutRect &outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.dx <= outer.x + outer.dx &&
           inner.y + inner.dy <= outer.y + outer.dy;
}

// Two pieces a saw can part: at least a kerf apart along one axis.
bool apart(const CutRect &a, const CutRect &b, int kerf)
{
    return a.x + a.dx + kerf <= b.x || b.x + b.dx + kerf <= a.x || a.y + a.dy + kerf <= b.y || b.y + b.dy + kerf <= a.y;
}

bool overlaps(const CutRect &a, const CutRect &b)
{
    return !apart(a, b, 0);
}

// True when the parts in region can be freed by cuts running edge to edge of the piece they divide:
// some straight line leaves every part wholly on one side, a kerf away, and both sides again can.
bool guillotine(std::vector<CutRect> parts, int kerf)
{
    if (parts.size() <= 1) return true;
    for (bool alongX : {true, false}) {
        auto lo = [alongX](const CutRect &r) { return alongX ? r.x : r.y; };
        auto hi = [alongX](const CutRect &r) { return alongX ? r.x + r.dx : r.y + r.dy; };
        std::sort(parts.begin(), parts.end(), [&](const CutRect &a, const CutRect &b) { return hi(a) < hi(b); });
        for (const CutRect &p : parts) {
            const int line = hi(p);
            std::vector<CutRect> before, after;
            for (const CutRect &q : parts)
                (hi(q) <= line ? before : after).push_back(q);
            if (before.empty() || after.empty()) continue;
            if (std::any_of(after.begin(), after.end(), [&](const CutRect &q) { return lo(q) < line + kerf; }))
                continue;
            return guillotine(before, kerf) && guillotine(after, kerf);
        }
    }
    return false;
}

// Follows the recorded cuts on the trimmed board: each must run edge to edge through one piece of
// the moment; at the end every part must be a piece of its own, or lie alone in one.
QString cutsProblem(const PlannedBoard &b, const CutBoard &cb)
{
    // Each piece with the stage and direction of the cut that made it: a cut across the direction
    // of the last one starts a new stage.
    struct Piece {
        CutRect r;
        int stage = 0;
        int direction = 0;
    };
    std::vector<Piece> pieces{{trimmedBoard(cb)}};
    for (const SawCut &c : b.cuts) {
        auto divides = [&](const CutRect &p) {
            return c.alongLength ? p.x == c.x && p.dx == c.extent && c.y > p.y && c.y < p.y + p.dy
                                 : p.y == c.y && p.dy == c.extent && c.x > p.x && c.x < p.x + p.dx;
        };
        const auto it = std::find_if(pieces.begin(), pieces.end(), [&](const Piece &p) { return divides(p.r); });
        if (it == pieces.end())
            return u"cut at %1,%2 (%3) runs through no piece edge to edge"_s.arg(c.x).arg(c.y).arg(c.extent);
        const Piece piece = *it;
        const CutRect &p = piece.r;
        pieces.erase(it);
        const int direction = c.alongLength ? 1 : 2;
        const int stage = piece.direction == direction ? piece.stage : piece.stage + 1;
        if (c.stage != stage) return u"cut at %1,%2 says stage %3, not %4"_s.arg(c.x).arg(c.y).arg(c.stage).arg(stage);
        if (c.alongLength) {
            pieces.push_back({{p.x, p.y, p.dx, c.y - p.y}, stage, direction});
            if (p.y + p.dy - c.y - cb.kerf > 0)
                pieces.push_back({{p.x, c.y + cb.kerf, p.dx, p.y + p.dy - c.y - cb.kerf}, stage, direction});
        } else {
            pieces.push_back({{p.x, p.y, c.x - p.x, p.dy}, stage, direction});
            if (p.x + p.dx - c.x - cb.kerf > 0)
                pieces.push_back({{c.x + cb.kerf, p.y, p.x + p.dx - c.x - cb.kerf, p.dy}, stage, direction});
        }
    }
    for (const Piece &cutPiece : pieces) {
        const CutRect &piece = cutPiece.r;
        const auto held =
            std::count_if(b.parts.begin(), b.parts.end(), [&](const PlacedPart &p) { return overlaps(p.rect, piece); });
        const bool exact =
            std::any_of(b.parts.begin(), b.parts.end(), [&](const PlacedPart &p) { return p.rect == piece; });
        if (held > 1) return u"a piece left by the cuts holds %1 parts"_s.arg(held);
        if (held == 1 && !exact && b.parts.size() > 1) {
            // A part in a larger piece needs the cuts that free it; only a lone part may stay so.
            return u"a part is not cut free by the recorded cuts"_s;
        }
    }
    for (const PlacedPart &p : b.parts)
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Piece &piece) { return inside(p.rect, piece.r); }))
            return u"part of row %1 is cut through"_s.arg(p.part + 1);
    return {};
}

bool fitsBoard(const CutPart &p, const CutBoard &b)
{
    const CutRect t = trimmedBoard(b);
    return p.length > 0 && p.width > 0 &&
           ((p.length <= t.dx && p.width <= t.dy) || (!p.grain && p.width <= t.dx && p.length <= t.dy));
}

// Everything a plan must hold, as a list of what is wrong (empty when nothing is).
QStringList problems(const std::vector<CutPart> &parts, const CutBoard &cb, const CuttingPlan &plan)
{
    QStringList found;
    std::vector<qint64> placed(parts.size(), 0);
    qint64 used = 0;
    for (size_t bi = 0; bi < plan.boards.size(); ++bi) {
        const PlannedBoard &b = plan.boards[bi];
        const QString where = u"board %1: "_s.arg(bi + 1);
        if (b.parts.empty()) found << where + u"empty"_s;
        qint64 boardUsed = 0;
        std::vector<CutRect> rects;
        for (const PlacedPart &p : b.parts) {
            const CutPart &in = parts[size_t(p.part)];
            ++placed[size_t(p.part)];
            boardUsed += qint64(p.rect.dx) * p.rect.dy;
            rects.push_back(p.rect);
            if (!inside(p.rect, trimmedBoard(cb)))
                found << where + u"row %1 outside the trimmed board"_s.arg(p.part + 1);
            const bool asIs = p.rect.dx == in.length && p.rect.dy == in.width;
            const bool turned = p.rect.dx == in.width && p.rect.dy == in.length;
            if (!(asIs || turned) || (in.grain && !asIs))
                found << where + u"row %1 has the wrong size or turns against its grain"_s.arg(p.part + 1);
            if (p.turned != (!asIs)) found << where + u"row %1 says turned wrongly"_s.arg(p.part + 1);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (!apart(rects[i], rects[j], cb.kerf))
                    found << where + u"rows %1 and %2 closer than a kerf"_s.arg(b.parts[i].part + 1)
                                         .arg(b.parts[j].part + 1);
        if (!guillotine(rects, cb.kerf)) found << where + u"no guillotine cut sequence"_s;
        const QString cuts = cutsProblem(b, cb);
        if (!cuts.isEmpty()) found << where + cuts;
        for (const CutRect &o : b.offcuts) {
            if (!inside(o, trimmedBoard(cb))) found << where + u"an offcut outside the board"_s;
            if (std::any_of(rects.begin(), rects.end(), [&](const CutRect &r) { return overlaps(r, o); }))
                found << where + u"an offcut over a part"_s;
            if (std::min(o.dx, o.dy) < cb.minOffcutWidth || std::max(o.dx, o.dy) < cb.minOffcutLength)
                found << where + u"an offcut too small to keep"_s;
        }
        if (b.usedArea != boardUsed) found << where + u"used area %1, parts %2"_s.arg(b.usedArea).arg(boardUsed);
        used += boardUsed;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool reported = std::count(plan.tooLarge.begin(), plan.tooLarge.end(), int(i)) == 1;
        const qint64 wanted = reported || parts[i].quantity < 0 ? 0 : parts[i].quantity;
        if (placed[i] != wanted) found << u"row %1 placed %2 times, wanted %3"_s.arg(i + 1).arg(placed[i]).arg(wanted);
        if (parts[i].quantity > 0 && reported == fitsBoard(parts[i], cb))
            found << u"row %1 %2 reported as too large"_s.arg(i + 1).arg(reported ? u""_s : u"not"_s);
    }
    int stages = 0;
    for (const PlannedBoard &b : plan.boards)
        for (const SawCut &c : b.cuts)
            stages = std::max(stages, c.stage);
    if (plan.stages != stages) found << u"plan says %1 stages, its cuts %2"_s.arg(plan.stages).arg(stages);
    if (plan.usedArea != used) found << u"plan's used area differs from its parts'"_s;
    if (plan.boardsArea != qint64(plan.boards.size()) * cb.length * cb.width) found << u"boards' area is wrong"_s;
    return found;
}

// The raw generator only: library distributions differ between standard libraries.
class Random
{
public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    int between(int lo, int hi) { return lo + int(m_engine() % unsigned(hi - lo + 1)); }

private:
    std::mt19937 m_engine;
};

// A random job of every shape: quantities, grain, kerf and trim, parts that are too large, thin
// strips and squares.
std::pair<CutBoard, std::vector<CutPart>> randomJob(Random &r, int mostKinds, int mostPieces)
{
    const CutBoard cb{r.between(600, 3000) * Mm, r.between(400, 2100) * Mm, r.between(0, 6) * Mm + r.between(0, 1) * 50,
                      r.between(0, 20) * Mm};
    std::vector<CutPart> parts;
    const int kinds = r.between(1, mostKinds);
    for (int k = 0; k < kinds; ++k) {
        const int maxL = r.between(0, 9) == 0 ? cb.length + 100 * Mm : cb.length / r.between(1, 4);
        const int maxW = r.between(0, 9) == 0 ? cb.width + 100 * Mm : cb.width / r.between(1, 4);
        parts.push_back({r.between(20 * Mm, std::max(20 * Mm, maxL)) + r.between(0, 99),
                         r.between(20 * Mm, std::max(20 * Mm, maxW)),
                         r.between(0, 9) == 0 ? 0 : r.between(1, mostPieces), r.between(0, 2) == 0});
    }
    return {cb, parts};
}

// Parts of 100 to 1400 mm by 60 to 700 mm, a quarter with grain, one to four of each.
std::vector<CutPart> mediumJob(unsigned seed)
{
    Random r(seed);
    std::vector<CutPart> parts;
    const int kinds = r.between(40, 90);
    // A braced list draws in order, so every compiler makes the same job.
    for (int k = 0; k < kinds; ++k)
        parts.push_back({r.between(100, 1400) * Mm, r.between(60, 700) * Mm, r.between(1, 4), r.between(0, 3) == 0});
    return parts;
}

} // namespace

class TestCutPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validOnRandomJobs();
    void knownBoardCounts_data();
    void knownBoardCounts();
    void boundReachedOnMediumJobs_data();
    void boundReachedOnMediumJobs();
    void lowerBound_data();
    void lowerBound();
    void tooLargePartsAreReported();
    void sameInputSamePlan();
    void stopGivesUpAtTheNextCheck();
    void hugeQuantities();
    void csvErrors_data();
    void csvErrors();
    void csvReadsRows();
    void jsonPlacesPartsInMillimetres();
    void toolRunsOnAFile();
};

// Random jobs of few and many parts; the larger ones (a few hundred pieces) also take the
// packers that run on such jobs only.
void TestCutPlan::validOnRandomJobs()
{
    Random r(20261216);
    for (int job = 0; job < 162; ++job) {
        const auto [cb, parts] = job < 150 ? randomJob(r, 25, 12) : randomJob(r, 80, 10);
        const CuttingPlan plan = MakeCuttingPlan(parts, cb);
        const QStringList found = problems(parts, cb, plan);
        if (!found.isEmpty()) QFAIL(qPrintable(u"job %1: "_s.arg(job) + found.join(u"; "_s)));
        QVERIFY(qint64(plan.boards.size()) >= CuttingPlanAreaBound(parts, cb) || !plan.tooLarge.empty());
        QVERIFY2(qint64(plan.boards.size()) >= CuttingPlanLowerBound(parts, cb),
                 qPrintable(u"job %1: bound %2 above %3 boards"_s.arg(job)
                                .arg(CuttingPlanLowerBound(parts, cb))
                                .arg(plan.boards.size())));
    }
}

void TestCutPlan::knownBoardCounts_data()
{
    QTest::addColumn<std::vector<CutPart>>("parts");
    QTest::addColumn<CutBoard>("cb");
    QTest::addColumn<int>("boards");
    QTest::addColumn<int>("stages"); // the most a saw needs here

    QTest::newRow("one part exactly the trimmed board, twice")
        << std::vector{part(980, 480, 2)} << board(1000, 500, 4, 10) << 2 << 3;
    QTest::newRow("two halves meet at one kerf") << std::vector{part(498, 500, 2)} << board(1000, 500, 4, 0) << 1 << 3;
    QTest::newRow("two halves a hundredth too long for the kerf")
        << std::vector{CutPart{49801, 50000, 2, false}} << board(1000, 500, 4, 0) << 2 << 3;
    QTest::newRow("turned parts share a board") << std::vector{part(600, 500, 2)} << board(1000, 600, 0, 0) << 1 << 3;
    QTest::newRow("grain keeps them on two boards")
        << std::vector{part(600, 500, 2, true)} << board(1000, 600, 0, 0) << 2 << 3;
    QTest::newRow("quarters without kerf fill boards")
        << std::vector{part(500, 300, 12)} << board(1000, 600, 0, 0) << 3 << 2;
    QTest::newRow("a kerf leaves room for three quarters")
        << std::vector{part(500, 300, 12)} << board(1000, 600, 4, 0) << 4 << 2;
    QTest::newRow("trim on every edge") << std::vector{part(500, 300, 4)} << board(1020, 620, 0, 10) << 1 << 3;
    QTest::newRow("a hair more trim") << std::vector{part(500, 300, 4)} << board(1020, 620, 0, 11) << 2 << 3;
    QTest::newRow("a half and two quarters")
        << std::vector{part(500, 500, 2), part(1000, 500, 1)} << board(1000, 1000, 0, 0) << 1 << 3;
    QTest::newRow("large parts first, small ones in their rest")
        << std::vector{part(700, 700, 3), part(290, 290, 6), part(290, 1000, 3)} << board(1000, 1000, 0, 0) << 3 << 3;
    // Taking the longest parts first leaves 100 mm over on the first board and a third for the last part.
    QTest::newRow("strips filled to their length") << std::vector{part(500, 300, 1, true), part(400, 300, 1, true),
                                                                  part(300, 300, 2, true), part(250, 300, 2, true)}
                                                   << board(1000, 300, 0, 0) << 2 << 1;
    QTest::newRow("strips filled to their length, kerfs included")
        << std::vector{part(500, 300, 1, true), part(400, 300, 1, true), part(300, 300, 2, true),
                       part(250, 300, 2, true)}
        << board(1008, 300, 4, 0) << 2 << 1;
    // Filled strip by strip this job takes a third board; placing each part with an eye on what the
    // rests beside it still take fills two.
    QTest::newRow("mixed parts on two boards")
        << std::vector{part(209, 592, 1, true), part(778, 511, 3),        part(232, 392, 1),       part(747, 202, 1),
                       part(964, 718, 2),       part(1048, 320, 2, true), part(530, 124, 2),       part(270, 599, 1),
                       part(561, 632, 2),       part(1076, 301, 2),       part(654, 348, 3),       part(1425, 324, 2),
                       part(531, 718, 1),       part(369, 355, 1),        part(697, 698, 3, true), part(1325, 484, 2)}
        << board(2800, 2070, 4, 10) << 2 << 7;
    QTest::newRow("nothing to cut") << std::vector{part(500, 300, 0)} << board(1000, 600, 4, 10) << 0 << 0;
    QTest::newRow("a strip of shelves per board")
        << std::vector{part(2780, 300, 12, true)} << board(2800, 2070, 4, 10) << 2 << 1;
}

// Jobs whose fewest boards are known: by area, by the kerf, the trim or the grain; a few stages do.
void TestCutPlan::knownBoardCounts()
{
    QFETCH(std::vector<CutPart>, parts);
    QFETCH(CutBoard, cb);
    QFETCH(int, boards);
    QFETCH(int, stages);
    const CuttingPlan plan = MakeCuttingPlan(parts, cb);
    QCOMPARE(problems(parts, cb, plan), QStringList());
    QCOMPARE(int(plan.boards.size()), boards);
    QVERIFY2(plan.stages <= stages, qPrintable(QString::number(plan.stages)));
    QVERIFY(CuttingPlanLowerBound(parts, cb) <= boards);
}

void TestCutPlan::boundReachedOnMediumJobs_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("boards");

    QTest::newRow("154 pieces") << 11u << 154 << 7;
    QTest::newRow("178 pieces") << 42u << 178 << 9;
    QTest::newRow("232 pieces") << 29u << 232 << 13;
}

// Jobs of a few hundred pieces where filling each board part by part with a lookahead saves the
// last board the strips leave: the plan meets the lower bound, so no plan has fewer boards.
void TestCutPlan::boundReachedOnMediumJobs()
{
    QFETCH(unsigned, seed);
    QFETCH(int, pieces);
    QFETCH(int, boards);
    const std::vector<CutPart> parts = mediumJob(seed);
    int count = 0;
    for (const CutPart &p : parts)
        count += p.quantity;
    QCOMPARE(count, pieces);
    const CutBoard cb = board(2800, 2070, 4, 10);
    const CuttingPlan plan = MakeCuttingPlan(parts, cb);
    QCOMPARE(problems(parts, cb, plan), QStringList());
    QCOMPARE(CuttingPlanLowerBound(parts, cb), qint64(boards));
    QCOMPARE(int(plan.boards.size()), boards);
}

void TestCutPlan::lowerBound_data()
{
    QTest::addColumn<std::vector<CutPart>>("parts");
    QTest::addColumn<CutBoard>("cb");
    QTest::addColumn<int>("bound");

    QTest::newRow("parts over half the board each need their own")
        << std::vector{part(600, 600, 3)} << board(1000, 1000, 0, 0) << 3;
    QTest::newRow("halves meeting at one kerf share one")
        << std::vector{part(498, 500, 2)} << board(1000, 500, 4, 0) << 1;
    QTest::newRow("a hundredth more and the kerf parts them")
        << std::vector{CutPart{49801, 50000, 2, false}} << board(1000, 500, 4, 0) << 2;
    QTest::newRow("turned, two lie side by side") << std::vector{part(600, 500, 2)} << board(1000, 600, 0, 0) << 1;
    QTest::newRow("the grain keeps them apart") << std::vector{part(600, 500, 2, true)} << board(1000, 600, 0, 0) << 2;
    QTest::newRow("long parts stack in the width only")
        << std::vector{part(1500, 700, 5, true)} << board(2800, 2070, 4, 10) << 3;
    QTest::newRow("trim counts") << std::vector{part(500, 300, 4)} << board(1020, 620, 0, 11) << 2;
    QTest::newRow("parts that fit no board are left out")
        << std::vector{part(3000, 300, 4), part(500, 300, 1)} << board(1000, 600, 4, 10) << 1;
    QTest::newRow("nothing") << std::vector<CutPart>{} << board(1000, 600, 4, 10) << 0;
}

// Where large parts cannot share a board, the bound counts boards the area alone does not.
void TestCutPlan::lowerBound()
{
    QFETCH(std::vector<CutPart>, parts);
    QFETCH(CutBoard, cb);
    QFETCH(int, bound);
    QCOMPARE(CuttingPlanLowerBound(parts, cb), qint64(bound));
    QVERIFY(qint64(MakeCuttingPlan(parts, cb).boards.size()) >= bound);
}

// A part too large in the direction it may take is reported by its index; the rest is planned,
// and a part that fits only turned is turned.
void TestCutPlan::tooLargePartsAreReported()
{
    const CutBoard cb = board(2000, 1000, 4, 10);
    const std::vector<CutPart> parts{part(500, 400, 2),  part(900, 1500, 1, true), part(900, 1500, 1),
                                     part(1981, 100, 1), part(100, 100, 1),        CutPart{0, 100, 1, false}};
    const CuttingPlan plan = MakeCuttingPlan(parts, cb);
    QCOMPARE(plan.tooLarge, (std::vector<int>{1, 3, 5}));
    QCOMPARE(problems(parts, cb, plan), QStringList());
    for (const PlannedBoard &b : plan.boards)
        for (const PlacedPart &p : b.parts)
            if (p.part == 2) QVERIFY(p.turned);
}

// The same job gives the same plan, cut for cut, also with many parts of equal size.
void TestCutPlan::sameInputSamePlan()
{
    Random r(7);
    std::vector<CutPart> parts;
    for (int i = 0; i < 120; ++i)
        parts.push_back(part(r.between(100, 1200), r.between(60, 700), r.between(1, 3), r.between(0, 3) == 0));
    parts.push_back(part(720, 560, 40));
    parts.push_back(part(720, 560, 40));
    const CutBoard cb = board(2800, 2070, 4, 10);
    const CuttingPlan first = MakeCuttingPlan(parts, cb);
    const std::vector<CutPart> copy = parts;
    QVERIFY(first == MakeCuttingPlan(copy, cb));
    QVERIFY(!first.boards.front().cuts.empty());
}

// A plan no longer wanted is given up at the next check rather than run to its end; a stop that
// never says so changes nothing.
void TestCutPlan::stopGivesUpAtTheNextCheck()
{
    std::vector<CutPart> parts = mediumJob(11);
    for (CutPart &p : parts)
        p.quantity *= 2; // a few hundred pieces: the lookahead fillers run too
    const CutBoard cb = board(2800, 2070, 4, 10);
    int asked = 0;
    const CuttingPlan whole = MakeCuttingPlan(parts, cb, [&asked] { return ++asked < 0; });
    QVERIFY(!whole.stopped);
    QVERIFY(whole == MakeCuttingPlan(parts, cb));
    QVERIFY2(asked > 20, "asked too seldom to stop a plan soon");

    for (int after : {0, 1, asked / 2}) {
        int calls = 0;
        const CuttingPlan given = MakeCuttingPlan(parts, cb, [&calls, after] { return calls++ >= after; });
        QVERIFY(given.stopped);
        QVERIFY(given.boards.empty());
        QCOMPARE(calls, after + 1);
    }
}

// Quantities at their limit: the bounds compute without overflow, and a part of 32767
// pieces is planned piece by piece.
void TestCutPlan::hugeQuantities()
{
    const CutBoard cb = board(2800, 2070, 4, 10);
    const std::vector<CutPart> many(5000, part(2780, 2050, 32767));
    QCOMPARE(CuttingPlanAreaBound(many, cb), qint64(5000) * 32767);
    QCOMPARE(CuttingPlanLowerBound(many, cb), qint64(5000) * 32767);
    const std::vector<CutPart> parts{part(100, 100, 32767)};
    const CuttingPlan plan = MakeCuttingPlan(parts, cb);
    // 26 × 19 squares of 100 mm with a 4 mm kerf fit the trimmed board of 2780 × 2050 mm.
    QCOMPARE(plan.boards.size(), size_t((32767 + 493) / 494));
    qint64 pieces = 0;
    for (const PlannedBoard &b : plan.boards)
        pieces += qint64(b.parts.size());
    QCOMPARE(pieces, qint64(32767));
    QCOMPARE(plan.usedArea, qint64(32767) * 100 * Mm * 100 * Mm);
}

void TestCutPlan::csvErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");

    QTest::newRow("empty file") << QByteArray() << 1 << u"header"_s;
    QTest::newRow("wrong header") << QByteArray("length,width,qty,grain\n") << 1 << u"header"_s;
    QTest::newRow("a field short") << QByteArray("length,width,quantity,grain\n720,560,2,0\n720,560,2\n") << 3
                                   << u"3 fields"_s;
    QTest::newRow("decimal comma") << QByteArray("length,width,quantity,grain\n720,559,5,2,0\n") << 2 << u"5 fields"_s;
    QTest::newRow("letters in a size") << QByteArray("length,width,quantity,grain\r\n\r\n72O,560,2,0\r\n") << 3
                                       << u"length \"72O\""_s;
    QTest::newRow("three decimals") << QByteArray("length,width,quantity,grain\n720,559.125,2,0\n") << 2
                                    << u"width \"559.125\""_s;
    QTest::newRow("zero width") << QByteArray("length,width,quantity,grain\n720,0,2,0\n") << 2 << u"width \"0\""_s;
    QTest::newRow("negative length") << QByteArray("length,width,quantity,grain\n-720,560,2,0\n") << 2
                                     << u"length \"-720\""_s;
    QTest::newRow("quantity above the limit")
        << QByteArray("length,width,quantity,grain\n720,560,32768,0\n") << 2 << u"quantity \"32768\""_s;
    QTest::newRow("quantity with decimals")
        << QByteArray("length,width,quantity,grain\n720,560,1.5,0\n") << 2 << u"quantity \"1.5\""_s;
    QTest::newRow("grain yes") << QByteArray("length,width,quantity,grain\n720,560,1,yes\n") << 2 << u"grain \"yes\""_s;
}

// A bad file names its line (blank lines count as lines) and what is wrong there.
void TestCutPlan::csvErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, says);
    const CutPlanCsv csv = ReadCutPlanCsv(text);
    QCOMPARE(csv.errorLine, line);
    QVERIFY2(csv.error.startsWith(u"line %1: "_s.arg(line)), qPrintable(csv.error));
    QVERIFY2(csv.error.contains(says), qPrintable(csv.error));
    QVERIFY(csv.parts.empty());
}

void TestCutPlan::csvReadsRows()
{
    const CutPlanCsv csv =
        ReadCutPlanCsv("\xEF\xBB\xBF Length , Width,QUANTITY,grain\r\n720,560,2,0\r\n\r\n 559.5 , 0.25 ,32767, 1 \r\n");
    QCOMPARE(csv.error, QString());
    QCOMPARE(csv.parts.size(), size_t(2));
    QCOMPARE(csv.parts[0].length, 72000);
    QCOMPARE(csv.parts[0].grain, false);
    QCOMPARE(csv.parts[1].length, 55950);
    QCOMPARE(csv.parts[1].width, 25);
    QCOMPARE(csv.parts[1].quantity, 32767);
    QCOMPARE(csv.parts[1].grain, true);
}

// The JSON gives each part's CSV row and its place in millimetres from the untrimmed board's
// corner, x and dx along the board's length.
void TestCutPlan::jsonPlacesPartsInMillimetres()
{
    const std::vector<CutPart> parts{CutPart{100050, 50000, 1, true}, part(300, 200, 1)};
    const CuttingPlan plan = MakeCuttingPlan(parts, board(1100, 800, 4, 10));
    const QJsonDocument doc = QJsonDocument::fromJson(CutPlanJson(plan));
    const QJsonArray sheets = doc[u"sheets"_s].toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonArray placed = sheets[0][u"parts"_s].toArray();
    const std::vector<PlacedPart> &planned = plan.boards[0].parts;
    QCOMPARE(size_t(placed.size()), planned.size());
    for (size_t i = 0; i < planned.size(); ++i) {
        const QJsonObject o = placed[qsizetype(i)].toObject();
        QCOMPARE(o[u"row"_s].toInt(), planned[i].part + 1);
        QCOMPARE(o[u"x"_s].toDouble(), planned[i].rect.x / 100.0);
        QCOMPARE(o[u"y"_s].toDouble(), planned[i].rect.y / 100.0);
        QCOMPARE(o[u"dx"_s].toDouble(), planned[i].rect.dx / 100.0);
        QCOMPARE(o[u"dy"_s].toDouble(), planned[i].rect.dy / 100.0);
        QVERIFY(o[u"x"_s].toDouble() >= 10 && o[u"y"_s].toDouble() >= 10);
        if (planned[i].part == 0) QCOMPARE(o[u"dx"_s].toDouble(), 1000.5);
    }
    QCOMPARE(MillimetreText(-55950), u"-559.5"_s);
    QCOMPARE(MillimetreText(25), u"0.25"_s);
}

// The built tool: its last line, its JSON, and exit code 1 with the line or row named.
void TestCutPlan::toolRunsOnAFile()
{
    const QString tool = QCoreApplication::applicationDirPath() + u"/../tools/trimora-cutplan"_s;
    if (!QFileInfo::exists(tool)) QSKIP("trimora-cutplan is not built beside the tests");
    QTemporaryDir dir;
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(u"good.csv"_s, "length,width,quantity,grain\n720,560,4,0\n200,100,2,1\n");
    write(u"bad.csv"_s, "length,width,quantity,grain\n720,560,4,0\n716;396;2;1\n");
    write(u"large.csv"_s, "length,width,quantity,grain\n720,560,4,0\n2100,600,1,1\n");
    auto run = [&](const QStringList &args, QByteArray *out, QByteArray *err) {
        QProcess p;
        p.start(tool, args);
        if (!p.waitForFinished(60000)) return -1;
        *out = p.readAllStandardOutput();
        *err = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray out, err;
    const QString json = dir.filePath(u"plan.json"_s);
    QCOMPARE(run({u"--sheet"_s, u"1000x600"_s, u"--kerf"_s, u"4.5"_s, u"--json"_s, json, dir.filePath(u"good.csv"_s)},
                 &out, &err),
             0);
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.last().startsWith("boards 4, yield "), lines.last().constData());
    QVERIFY(lines.last().endsWith(" %"));
    QFile f(json);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(f.readAll())[u"sheets"_s].toArray().size(), 4);

    QCOMPARE(run({dir.filePath(u"bad.csv"_s)}, &out, &err), 1);
    QVERIFY2(err.contains("line 3: "), err.constData());
    QCOMPARE(run({u"--sheet"_s, u"2000x1000"_s, u"--json"_s, json + u"2"_s, dir.filePath(u"large.csv"_s)}, &out, &err),
             1);
    QVERIFY2(err.contains("row 2 "), err.constData());
    QVERIFY(!QFileInfo::exists(json + u"2"_s));
}

QTEST_GUILESS_MAIN(TestCutPlan)
#include "tst_cutplan.moc"
