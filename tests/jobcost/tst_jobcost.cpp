/*
 * Checks the job-cost arithmetic in three parts: PriceFromStock turns a stored price into
 * ten-thousandths or no price, ComputeJobCost turns a plan and priced materials into per-material
 * cents and a sum, and FormatMoney prints cents in the default locale. Each check is data-driven,
 * with a _data slot filling rows that the matching slot fetches. The cost rows are built from
 * planOf and the local board and strip lambdas, and describe flattens the result into one string
 * so a whole outcome is compared at once. The formatting slots switch the default locale and put
 * back the C locale before comparing.
 */
#include "core/plan/JobCost.h"
#include "core/plan/JobPlan.h"
#include "core/units/Basic.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The cost of a job at the supplier's prices: prices read once into integers, amounts rounded per
// material, overflow and missing prices reported rather than counted.
namespace
{
// Builds a packed decimal value: byte 0 holds the digit count, byte 1 the sign bit and the decimal
// places, and from byte 2 on two digits per byte, the first in the high nibble, so bcd("12345", 3)
// stands for 12.345.
QByteArray bcd(const char *digits, int places, bool negative = false)
{
    const int precision = int(strlen(digits));
    // The array is always 34 bytes, so any digits not given stay zero.
    QByteArray b(34, '\0');
    b[0] = char(precision);
    b[1] = char((negative ? 0x80 : 0) | places);
    for (int n = 0; n < precision; ++n)
        b[2 + n / 2] = char(quint8(b[2 + n / 2]) | ((digits[n] - '0') << (n % 2 == 0 ? 4 : 0)));
    return b;
}

// One board material (key 1) planned on `boards` boards of 2800 × 2070 mm.
JobPlan planOf(qint64 boards, qint64 boardArea = qint64(280000) * 207000)
{
    // Only the board count and total area are filled, since the cost reads nothing else of the
    // plan; the boards themselves stay default.
    JobPlan plan;
    JobPlanMaterial m;
    m.key = 1;
    m.plan.boards.resize(size_t(boards));
    // Area is in hundredths of a millimetre squared: 280000 × 207000 is 5.796 m², doubled for two
    // boards.
    m.plan.boardsArea = boards * boardArea;
    plan.materials.push_back(m);
    return plan;
}

// Prints each material's cents or its status, then "sum" and the total, then "incomplete" and the
// currency only when set, so an expected string states every field that matters.
QString describe(const JobCost &cost)
{
    QStringList out;
    for (const MaterialCost &m : cost.materials)
        out << (m.status == MaterialCost::NoPrice    ? u"no price"_s
                : m.status == MaterialCost::Overflow ? u"overflow"_s
                                                     : QString::number(m.cents));
    out << u"sum"_s << (cost.overflow ? u"overflow"_s : QString::number(cost.cents));
    if (cost.incomplete) out << u"incomplete"_s;
    if (!cost.currency.isEmpty()) out << cost.currency;
    return out.join(u' ');
}
} // namespace
Q_DECLARE_METATYPE(std::vector<CostMaterial>)
Q_DECLARE_METATYPE(JobPlan)
Q_DECLARE_METATYPE(std::optional<qint64>)

class JobCostTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void priceFromStock_data();
    void priceFromStock();
    void cost_data();
    void cost();
    void formatMoney_data();
    void formatMoney();
    void moneyLikeOtherNumbers_data();
    void moneyLikeOtherNumbers();
};

void JobCostTest::priceFromStock_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("expected"); // ten-thousandths; -1 no price
    // Expected values are ten-thousandths of the currency unit: 12.5 becomes 125000.
    QTest::newRow("12.50") << QVariant(12.5) << qint64(125000);
    // The binary double of 1.005 lies below it: rounding that double would give 1.0049.
    QTest::newRow("1.005 as written") << QVariant(1.005) << qint64(10050);
    QTest::newRow("0.1 + 0.2 is the double 0.30000000000000004") << QVariant(0.1 + 0.2) << qint64(3000);
    // 2.00005 has a fifth decimal of 5, so it rounds half up to 20001 ten-thousandths.
    QTest::newRow("a fifth decimal of 5 rounds up") << QVariant(2.00005) << qint64(20001);
    QTest::newRow("a fifth decimal of 4 rounds down") << QVariant(2.00004) << qint64(20000);
    // 0.00004 rounds to 0 ten-thousandths, which counts as no price, just as a stored 0 does.
    QTest::newRow("less than half a ten-thousandth: no price") << QVariant(0.00004) << qint64(-1);
    QTest::newRow("0: no price") << QVariant(0.0) << qint64(-1);
    QTest::newRow("empty: no price") << QVariant() << qint64(-1);
    QTest::newRow("negative: no price") << QVariant(-3.5) << qint64(-1);
    QTest::newRow("not a number") << QVariant(std::nan("")) << qint64(-1);
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << qint64(-1);
    // A million units is 10^10 ten-thousandths, the largest accepted; just above it there is no
    // price.
    QTest::newRow("a million is the most") << QVariant(1000000.0) << qint64(10000000000);
    QTest::newRow("beyond a million: no price") << QVariant(1000000.01) << qint64(-1);
    QTest::newRow("BCD 12.345") << QVariant(bcd("12345", 3)) << qint64(123450);
    // Six places rounded to four: 0.123456 becomes 0.1235, i.e. 1235.
    QTest::newRow("BCD 0.123456 rounds at the fourth decimal") << QVariant(bcd("0123456", 6)) << qint64(1235);
    QTest::newRow("BCD negative") << QVariant(bcd("500", 2, true)) << qint64(-1);
    // Three bytes, far shorter than the 34-byte layout bcd builds, must give no price.
    QTest::newRow("BCD cut short") << QVariant(QByteArray("\x05\x02\x12", 3)) << qint64(-1);
}

// value_or(-1) folds "no price" into the same column as real prices, so one comparison covers
// both.
void JobCostTest::priceFromStock()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, expected);
    const std::optional<qint64> price = PriceFromStock(stored);
    QCOMPARE(price.value_or(-1), expected);
}

// The expected string follows describe: per-material cents or status, then the sum, with
// "incomplete" and a currency where they apply.
void JobCostTest::cost_data()
{
    QTest::addColumn<JobPlan>("plan");
    QTest::addColumn<std::vector<CostMaterial>>("materials");
    QTest::addColumn<bool>("perBoard");
    QTest::addColumn<QString>("expected");
    auto board = [](std::optional<qint64> price, const QString &currency = {}) {
        CostMaterial m;
        m.key = 1;
        m.typ = 1;
        m.price = price;
        m.currency = currency;
        return m;
    };
    // A strip is priced by length: its own length plus an allowance for each edge, which cost()
    // sets to 30 mm.
    auto strip = [](int key, qint64 edges, qint64 length, std::optional<qint64> price, const QString &currency = {}) {
        CostMaterial m;
        m.key = key;
        m.typ = 3;
        m.edges = edges;
        m.length = length;
        m.price = price;
        m.currency = currency;
        return m;
    };
    // 2 boards of 5.796 m² at 12.50 per m²: 144.90.
    QTest::newRow("boards per m²") << planOf(2) << std::vector{board(125000)} << false << u"14490 sum 14490"_s;
    // 45.99 per board × 2 boards = 91.98, i.e. 9198 cents.
    QTest::newRow("boards per board") << planOf(2) << std::vector{board(459900)} << true << u"9198 sum 9198"_s;
    // 5.796 m² × 0.0125 = 0.07245 rounds to 0.07; 3 boards 0.21735 to 0.22.
    QTest::newRow("rounded per material, half up") << planOf(3) << std::vector{board(125)} << false << u"22 sum 22"_s;
    // 1000 mm and 2 edges of 30 mm: 1.06 m at 0.25 is 0.265, which a double would round to 0.26.
    QTest::newRow("strip with its allowance, exact half")
        << planOf(0) << std::vector{strip(2, 2, 100000, 2500)} << false << u"27 sum 27"_s;
    // The unpriced board is reported and left out of the sum, which then covers only the strip's
    // 27 cents and is marked incomplete.
    QTest::newRow("a material without a price is not counted as 0")
        << planOf(2) << std::vector{board(std::nullopt), strip(2, 2, 100000, 2500)} << false
        << u"no price 27 sum 27 incomplete"_s;
    // With no boards and zero strip length, an absent price still gives 0 cents and leaves the sum
    // complete.
    QTest::newRow("nothing to buy needs no price")
        << planOf(0) << std::vector{board(std::nullopt), strip(2, 0, 0, std::nullopt)} << false << u"0 0 sum 0"_s;
    // The largest board area and price still fit: 9.2 × 10^16 cents.
    QTest::newRow("the largest board at the largest price")
        << planOf(1, std::numeric_limits<qint64>::max()) << std::vector{board(MaxPrice)} << false
        << u"92233720368547758 sum 92233720368547758"_s;
    // The first strip's cents overflow and are reported; the second is still priced at 25 cents,
    // but the sum is an overflow too.
    QTest::newRow("a strip beyond 64 bits of cents is no number")
        << planOf(0)
        << std::vector{strip(2, std::numeric_limits<qint64>::max(), 0, MaxPrice), strip(3, 0, 100000, 2500)} << false
        << u"overflow 25 sum overflow"_s;
    // 5 × 10^15 hundredths of a millimetre at a million per metre: 5 × 10^18 cents each.
    QTest::newRow("a sum beyond 64 bits is no number")
        << planOf(0)
        << std::vector{strip(2, 0, Q_INT64_C(5000000000000000), MaxPrice),
                       strip(3, 0, Q_INT64_C(5000000000000000), MaxPrice)}
        << false << u"5000000000000000000 5000000000000000000 sum overflow"_s;
    // Both materials share EUR, so the sum carries it: 4599 + 25 = 4624.
    QTest::newRow("one currency is shown")
        << planOf(1) << std::vector{board(459900, u"EUR"_s), strip(2, 0, 100000, 2500, u"EUR"_s)} << true
        << u"4599 25 sum 4624 EUR"_s;
    QTest::newRow("two currencies: none")
        << planOf(1) << std::vector{board(459900, u"EUR"_s), strip(2, 0, 100000, 2500, u"CZK"_s)} << true
        << u"4599 25 sum 4624"_s;
}

// The same rules serve every row except the board pricing mode, which comes from the row.
void JobCostTest::cost()
{
    QFETCH(JobPlan, plan);
    QFETCH(std::vector<CostMaterial>, materials);
    QFETCH(bool, perBoard);
    QFETCH(QString, expected);
    CostRules rules;
    rules.pricePerBoard = perBoard;
    // 3000 hundredths of a millimetre, i.e. 30 mm per edge, as the strip rows assume.
    rules.edgeAllowance = 3000;
    QCOMPARE(describe(ComputeJobCost(plan, materials, rules)), expected);
}

void JobCostTest::formatMoney_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("expected");
    const QLocale en(QLocale::English, QLocale::UnitedStates), sk(QLocale::Slovak, QLocale::Slovakia),
        de(QLocale::German, QLocale::Germany);
    // Only the grouping and decimal separators change between locales; the cents are always shown
    // as two decimals.
    QTest::newRow("en") << en << qint64(123456789) << QString() << u"1,234,567.89"_s;
    QTest::newRow("sk") << sk << qint64(123456789) << QString() << u"1\u00a0234\u00a0567,89"_s;
    QTest::newRow("de") << de << qint64(123456) << QString() << u"1.234,56"_s;
    QTest::newRow("cents only") << en << qint64(5) << QString() << u"0.05"_s;
    // A currency code is appended after a no-break space in the Slovak locale.
    QTest::newRow("with the list's currency") << sk << qint64(1050) << u"EUR"_s << u"10,50\u00a0EUR"_s;
    QTest::newRow("the largest sum") << en << std::numeric_limits<qint64>::max() << QString()
                                     << u"92,233,720,368,547,758.07"_s;
}

// The default locale is set before FormatMoney and reset to C before QCOMPARE, because a failing
// QCOMPARE returns at once and would leave the locale changed for later rows.
void JobCostTest::formatMoney()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, cents);
    QFETCH(QString, currency);
    QFETCH(QString, expected);
    QLocale::setDefault(locale);
    const QString text = FormatMoney(cents, currency);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, expected);
}

// Each locale gets zero, a grouped amount and two negative amounts, so separators, grouping and
// the minus sign are all compared.
void JobCostTest::moneyLikeOtherNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("cents");
    const QLocale en(QLocale::English, QLocale::UnitedStates), sk(QLocale::Slovak, QLocale::Slovakia);
    for (const QLocale &locale : {sk, en, QLocale::c()}) {
        const QByteArray name = locale.name().toLatin1();
        QTest::addRow("%s: none", name.constData()) << locale << qint64(0);
        QTest::addRow("%s: thousands", name.constData()) << locale << qint64(123456789);
        QTest::addRow("%s: a credit under one", name.constData()) << locale << qint64(-5);
        QTest::addRow("%s: a credit of thousands", name.constData()) << locale << qint64(-123456789);
    }
}

// An amount in a window reads like the lengths, areas and counts beside it: the same separators,
// the same groups, the same minus sign.
void JobCostTest::moneyLikeOtherNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, cents);
    QLocale::setDefault(locale);
    // Cents divided by 100 in long double and printed at two places by FormatNumber must match
    // FormatMoney character for character.
    const QString money = FormatMoney(cents), number = FormatNumber(static_cast<long double>(cents) / 100, 2);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(money, number);
}

// Runs without a GUI application, since nothing here needs a display.
QTEST_GUILESS_MAIN(JobCostTest)
#include "tst_jobcost.moc"
