#include "core/data/JobPlanFollower.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The texts of the job's plan and cost: per material and the job's line, in the user's locale,
// the supplier's currency as the list gives it, and the sum's gaps said rather than counted as 0.
namespace
{
constexpr int BoardKey = 1, StripKey = 2, SecondBoardKey = 3;

struct Case {
    std::optional<qint64> boardPrice = 125000; // 12.50 per m²
    std::optional<qint64> stripPrice = 3500;   // 0.35 per metre
    QString currency = u"EUR"_s, stripCurrency = u"EUR"_s;
    bool pricePerBoard = false;
    CutPart extraPart; // a part beside the two sides, when it has a size
    bool tooManyPieces = false;
    qint64 stripLength = 288000; // 2.88 m
    bool empty = false;          // a job with no materials and no parts
};

// A board of 2800 × 2070 mm with two sides of 720 × 560 mm (one board, 13.9 % of it used) and a
// strip of four edges.
TPlanTotalsInput input(const Case &c)
{
    TPlanTotalsInput in;
    in.job = 7;
    if (c.empty) return in;
    JobPlanMaterial board;
    board.key = BoardKey;
    board.code = u"DTD18"_s;
    board.board = CutBoard{280000, 207000, 0, 0};
    board.parts = {CutPart{72000, 56000, 2, false}};
    board.labels = {u"Dielec č.1  (B1)"_s};
    if (c.extraPart.length > 0) {
        board.parts.push_back(c.extraPart);
        board.labels.push_back(u"Dielec č.2  (P2)"_s);
    }
    board.tooManyPieces = c.tooManyPieces;
    if (c.tooManyPieces) board.parts.clear();
    in.boards.push_back(board);
    in.prices = {CostMaterial{BoardKey, 1, c.currency, c.boardPrice, 0, 0},
                 CostMaterial{StripKey, 3, c.stripCurrency, c.stripPrice, 4, c.stripLength}};
    in.rules.pricePerBoard = c.pricePerBoard;
    in.codes = {{BoardKey, u"DTD18"_s}, {StripKey, u"ABS2"_s}};
    return in;
}

QString describe(const TJobPlanTexts &t)
{
    QStringList out;
    for (int key : {BoardKey, StripKey}) {
        const TMaterialPlanTexts m = t.materials.value(key);
        out << QStringList{m.boards, m.yield, m.cost}.join(u'|');
    }
    return out.join(u"; "_s);
}
} // namespace

Q_DECLARE_METATYPE(Case)

class PlanTotalsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void texts_data();
    void texts();
    void noJobNoLine();
};

void PlanTotalsTest::texts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Case>("given");
    QTest::addColumn<QString>("materials"); // board; strip: boards|yield|cost
    QTest::addColumn<QString>("line");
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia), en(QLocale::English, QLocale::UnitedStates);

    // 5.796 m² at 12.50 = 72.45; 2.88 m at 0.35 = 1.008, rounded to 1.01.
    QTest::newRow("priced in one currency")
        << sk << Case() << u"1|13,9 %|72,45 EUR; ||1,01 EUR"_s << u"Spolu: dosky 1, výťažnosť 13,9 %, cena 73,46 EUR"_s;
    Case noStripPrice;
    noStripPrice.stripPrice.reset();
    QTest::newRow("strip without a price")
        << sk << noStripPrice << u"1|13,9 %|72,45 EUR; ||bez ceny"_s
        << u"Spolu: dosky 1, výťažnosť 13,9 %, cena 72,45 EUR (neúplná) · Bez ceny: ABS2"_s;
    // 10.005 for the board and 0.005 for one metre: each rounds up to a cent, the sum is theirs.
    Case halves;
    halves.pricePerBoard = true;
    halves.boardPrice = 100050;
    halves.stripPrice = 50;
    halves.stripLength = 100000;
    QTest::newRow("each material rounded half up")
        << sk << halves << u"1|13,9 %|10,01 EUR; ||0,01 EUR"_s << u"Spolu: dosky 1, výťažnosť 13,9 %, cena 10,02 EUR"_s;
    Case noCurrency;
    noCurrency.currency = noCurrency.stripCurrency = QString();
    QTest::newRow("no currency in the list, none shown")
        << sk << noCurrency << u"1|13,9 %|72,45; ||1,01"_s << u"Spolu: dosky 1, výťažnosť 13,9 %, cena 73,46"_s;
    Case thousands;
    thousands.pricePerBoard = true;
    thousands.boardPrice = 12345000;
    thousands.currency = thousands.stripCurrency = u"CZK"_s;
    QTest::newRow("grouped in the user's locale") << en << thousands << u"1|13.9 %|1,234.50 CZK; ||1.01 CZK"_s
                                                  << u"Spolu: dosky 1, výťažnosť 13.9 %, cena 1,235.51 CZK"_s;
    // The C locale omits groups of its own; amounts group like every other number of the program.
    QTest::newRow("grouped in the C locale too") << QLocale::c() << thousands << u"1|13.9 %|1,234.50 CZK; ||1.01 CZK"_s
                                                 << u"Spolu: dosky 1, výťažnosť 13.9 %, cena 1,235.51 CZK"_s;
    Case empty;
    empty.empty = true;
    QTest::newRow("empty job: nothing to price, no amount")
        << sk << empty << u"||; ||"_s << u"Spolu: dosky 0, výťažnosť –, cena –"_s;
    QTest::newRow("empty job in English") << en << empty << u"||; ||"_s << u"Spolu: dosky 0, výťažnosť –, cena –"_s;
    Case twoCurrencies;
    twoCurrencies.stripCurrency = u"CZK"_s;
    QTest::newRow("two currencies: no sum") << sk << twoCurrencies << u"1|13,9 %|72,45 EUR; ||1,01 CZK"_s
                                            << u"Spolu: dosky 1, výťažnosť 13,9 %, cena rôzne meny"_s;
    Case tooLarge;
    tooLarge.extraPart = CutPart{300000, 10000, 1, true};
    QTest::newRow("a part larger than its board is named")
        << sk << tooLarge << u"1|13,9 %|72,45 EUR; ||1,01 EUR"_s
        << u"Spolu: dosky 1, výťažnosť 13,9 %, cena 73,46 EUR (neúplná) · Na dosku DTD18 sa nezmestí: Dielec č.2 (P2)"_s;
    Case tooMany;
    tooMany.tooManyPieces = true;
    QTest::newRow("too many pieces: not planned, not priced")
        << sk << tooMany << u"||; ||1,01 EUR"_s
        << u"Spolu: dosky 0, výťažnosť –, cena 1,01 EUR (neúplná) · Priveľa kusov na plán: DTD18"_s;
}

void PlanTotalsTest::texts()
{
    QFETCH(QLocale, locale);
    QFETCH(Case, given);
    QFETCH(QString, materials);
    QFETCH(QString, line);
    QLocale::setDefault(locale);
    // Numbers group and stand before their unit with no-break spaces; the test writes plain ones.
    const auto plain = [](QString s) { return s.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' '); };
    const TJobPlanTexts t = TJobPlanFollower::Texts(ComputePlanTotals(input(given)));
    QCOMPARE(t.job, 7);
    QCOMPARE(plain(describe(t)), materials);
    QCOMPARE(plain(TJobPlanFollower::SummaryText(t)), line);
}

void PlanTotalsTest::noJobNoLine()
{
    const TJobPlanTexts t = TJobPlanFollower::Texts(ComputePlanTotals(TPlanTotalsInput()));
    QVERIFY(t.materials.isEmpty());
    QCOMPARE(TJobPlanFollower::SummaryText(t), QString());
}

QTEST_GUILESS_MAIN(PlanTotalsTest)
#include "tst_plantotals.moc"
