/*
 * Tests the job calculation at two levels: JobTotals::Compute on plain vectors of products and
 * parts, and TTab::KalkulaciaZakazky on a database filled by jobFixture. The database results are
 * read back from ZK with storedTotals. Each database test creates a TestProgramDir, runs its SQL,
 * starts a MessageRecorder to catch the messages the program shows and starts a TTab on the
 * directory. It then moves to a job with FindPC before it calculates or reads anything. Totals are
 * compared as text, so a failure prints every key's count and amount together. Further tests check
 * the computed display fields of parts, products and materials, and that part labels follow the
 * job the views stand on.
 */
#include "TestSupport.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"
#include "core/output/ExportWriter.h"
#include "core/units/Basic.h"

#include <QSqlQuery>
#include <QtTest>

// The job calculation and the derived fields of the parts, products and job materials.
namespace
{
struct Part {
    int product, ks, l, w, mat, p1, p2, p3, p4;
};
// One ZK row as read back: key, piece count and the summed amount in PLDL, which is an area for
// boards and a length for strips.
struct Total {
    int key, ks;
    qint64 pldl;
};
} // namespace
// These metatype declarations let QTest::addColumn and QFETCH carry the list and vector types.
Q_DECLARE_METATYPE(QList<Part>)
Q_DECLARE_METATYPE(QList<Total>)
Q_DECLARE_METATYPE(QVector<JobTotals::Part>)
Q_DECLARE_METATYPE(QVector<JobTotals::Product>)

class CalcTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void jobTotals_data();
    void jobTotals();
    void totals_data();
    void totals();
    void totalsThatDoNotFitWriteNothing_data();
    void totalsThatDoNotFitWriteNothing();
    void partLabelsFollowTheJob();
    void partOfMissingProductIsReported();
    void derivedFields();
    void displayTexts_data();
    void displayTexts();
};

// Job 1 has boards 5 and 6, strips 7 and 8; products 1 (3 pieces), 2 (0 pieces), 3 (1 piece).
// Materials start with stale totals, which every run must replace.
static QStringList jobFixture(const QList<Part> &parts)
{
    // Product 2 has KS 0, and job 2 owns material 9, which every calculation of job 1 must leave
    // at 42/42.
    QStringList sql{
        QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Job')"),
        QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Other job')"),
        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Three', 3)"),
        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'None', 0)"),
        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 1, 'One', 1)"),
    };
    // TYP 1 marks the boards and TYP 3 the strips, the same codes displayTexts uses.
    for (int key : {5, 6, 7, 8})
        sql << QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                              "VALUES (%1, 1, %2, 'K%1', 'M%1', 99, 99, 1800, 0)")
                   .arg(key)
                   .arg(key <= 6 ? 1 : 3);
    sql << QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                          "VALUES (9, 2, 1, 'X', 'other job', 42, 42, 0, 0)");
    // Parts get keys 1, 2, … in list order, and PCX repeats the key; derivedFields later changes
    // it for its label test.
    int pc = 1;
    for (const Part &p : parts)
        sql << QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
                              "VALUES (%1, 1, %2, %1, 'd', %3, %4, %5, %6, %7, %8, %9, %10)")
                   .arg(pc++)
                   .arg(p.product)
                   .arg(p.ks)
                   .arg(p.l)
                   .arg(p.w)
                   .arg(p.mat)
                   .arg(p.p1)
                   .arg(p.p2)
                   .arg(p.p3)
                   .arg(p.p4);
    return sql;
}

// Reads every ZK row of either job in key order, so material 9 of the other job shows whether the
// calculation touched it.
static QList<Total> storedTotals(TTab &tab)
{
    QList<Total> result;
    QSqlQuery q(tab.DB());
    q.exec(QStringLiteral("SELECT PC, KS, PLDL FROM ZK ORDER BY PC"));
    while (q.next())
        result << Total{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toLongLong()};
    return result;
}

// Joins the totals as key:count/amount, e.g. 5:6/30000000000, so QCOMPARE shows the whole
// difference at once.
static QString describe(const QList<Total> &totals)
{
    QStringList s;
    for (const Total &t : totals)
        s << QStringLiteral("%1:%2/%3").arg(t.key).arg(t.ks).arg(t.pldl);
    return s.join(u' ');
}

// US English fixes the separators in displayed numbers, e.g. 1,234.56; cleanup puts the system
// locale back after each test.
void CalcTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramSettings = TProgramSettings();
    TTab::SetSystemLanguageOverride(0x1B); // a Slovak system
}

void CalcTest::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void CalcTest::jobTotals_data()
{
    using JobTotals::Part;
    using JobTotals::Product;
    // Totals come out for the keys given to Compute, 5, 7 and 8, in that order. Any other key a
    // part uses follows them, such as 0 for a part with no board.
    QTest::addColumn<QVector<Product>>("products");
    QTest::addColumn<QVector<Part>>("parts");
    QTest::addColumn<QString>("expected"); // key:count/amount per total, then the unfit one
    const QVector<Product> three{{1, 3}};
    // Product 1 makes 3 pieces and the part 2 each, so board 5 gets 6 pieces and 6 × 100000 ×
    // 50000. Edges 1 and 3 run along the length with strip 7: 12 pieces, 6 × 200000. Edge 2 runs
    // along the width with strip 8: 6 × 50000.
    QTest::newRow("worked example") << three << QVector<Part>{{1, 2, 100000, 50000, 5, {7, 8, 7, 0}}}
                                    << QStringLiteral("5:6/30000000000 7:12/1200000 8:6/300000");
    QTest::newRow("no parts: materials at 0") << three << QVector<Part>{} << QStringLiteral("5:0/0 7:0/0 8:0/0");
    QTest::newRow("part with 0 pieces adds nothing")
        << three << QVector<Part>{{1, 0, 1000, 1000, 5, {7, 7, 7, 7}}} << QStringLiteral("5:0/0 7:0/0 8:0/0");
    // A product with 0 pieces multiplies by 1. The result is 2 pieces of 1000 × 500, and strip 8
    // on edge 3, along the length, gets 2 × 1000.
    QTest::newRow("product with 0 pieces counts its parts once")
        << QVector<Product>{{1, 0}} << QVector<Part>{{1, 2, 1000, 500, 5, {0, 0, 8, 0}}}
        << QStringLiteral("5:2/1000000 7:0/0 8:2/2000");
    QTest::newRow("one strip on all four edges")
        << QVector<Product>{{1, 1}} << QVector<Part>{{1, 1, 60000, 40000, 5, {7, 7, 7, 7}}}
        << QStringLiteral("5:1/2400000000 7:4/200000 8:0/0");
    // Strip 8 on edges 2 and 4 gives 2 × 40000 = 80000 without any board. The area goes to key 0,
    // listed after the given keys.
    QTest::newRow("part without a board still counts its strips")
        << QVector<Product>{{1, 1}} << QVector<Part>{{1, 1, 60000, 40000, 0, {0, 8, 0, 8}}}
        << QStringLiteral("5:0/0 7:0/0 8:2/80000 0:1/2400000000");
    // Product 9 is absent, so its part takes the multiplier of the previous part's product,
    // product 2 with 1 piece. Board 5 then gets 1 + 1 = 2 pieces, and partsWithoutProduct is 1.
    QTest::newRow("part of a missing product counts with the product before it")
        << QVector<Product>{{1, 3}, {2, 1}} << QVector<Part>{{2, 1, 1000, 1000, 5, {}}, {9, 1, 1000, 1000, 5, {}}}
        << QStringLiteral("5:2/2000000 7:0/0 8:0/0 missing 1");
    // 10922 × 3 + 1 × 3 = 32769 is still totalled, two past the limit, and unfit names key 5. The
    // next row shows that 32767 itself fits.
    QTest::newRow("count above 32767 does not fit")
        << QVector<Product>{{1, 3}} << QVector<Part>{{1, 10922, 10, 10, 5, {}}, {1, 1, 10, 10, 5, {}}}
        << QStringLiteral("5:32769/3276900 7:0/0 8:0/0 unfit 5");
    QTest::newRow("count of exactly 32767 fits") << QVector<Product>{{1, 1}} << QVector<Part>{{1, 32767, 10, 10, 5, {}}}
                                                 << QStringLiteral("5:32767/3276700 7:0/0 8:0/0");
    // 1000 × 1000 pieces of 99999999 × 99999999 come near 10^22, past the 64-bit limit of about
    // 9.2 × 10^18. The amount is flagged as overflow, while the count is kept.
    QTest::newRow("area beyond 64 bits does not fit")
        << QVector<Product>{{1, 1000}} << QVector<Part>{{1, 1000, 99999999, 99999999, 5, {}}}
        << QStringLiteral("5:1000000/overflow 7:0/0 8:0/0 unfit 5");
    // Each of the 3 parts makes 32767 × 32767 = 1073676289 pieces, 3221028867 in all. Times a
    // length of 4000000000 on strip 7, that is about 1.3 × 10^19. Key 0, with the same area,
    // overflows too, yet only key 7 is named unfit.
    QTest::newRow("sum of lengths beyond 64 bits does not fit")
        << QVector<Product>{{1, 32767}} << QVector<Part>(3, {1, 32767, Q_INT64_C(4000000000), 1, 0, {7, 0, 0, 0}})
        << QStringLiteral("5:0/0 7:3221028867/overflow 8:0/0 0:3221028867/overflow unfit 7");
    QTest::newRow("overflow of a key that is no material is not written")
        << QVector<Product>{{1, 1000}} << QVector<Part>{{1, 1000, 99999999, 99999999, 0, {}}}
        << QStringLiteral("5:0/0 7:0/0 8:0/0 0:1000000/overflow");
}

void CalcTest::jobTotals()
{
    QFETCH(QVector<JobTotals::Product>, products);
    QFETCH(QVector<JobTotals::Part>, parts);
    QFETCH(QString, expected);
    // unfit is an index into totals and is below 0 when everything fits.
    const JobTotals::Result r = JobTotals::Compute({5, 7, 8}, products, parts);
    QStringList got;
    for (const JobTotals::Total &t : r.totals)
        got << QStringLiteral("%1:%2/%3")
                   .arg(t.key)
                   .arg(t.count)
                   .arg(t.overflow ? QStringLiteral("overflow") : QString::number(t.amount));
    if (r.partsWithoutProduct > 0) got << QStringLiteral("missing %1").arg(r.partsWithoutProduct);
    if (r.unfit >= 0) got << QStringLiteral("unfit %1").arg(r.totals.at(r.unfit).key);
    QCOMPARE(got.join(u' '), expected);
}

void CalcTest::totals_data()
{
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QList<Total>>("expected");
    // Every ZK row after a run that changes nothing: job 1's four materials at 0 and job 2's
    // material 9 still at 42/42.
    const QList<Total> none{{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 42, 42}};
    QTest::newRow("no parts: every total 0") << QList<Part>{} << none;
    // The same part as in jobTotals' worked example, now through the database, where product 1
    // also has 3 pieces.
    QTest::newRow("worked example")
        << QList<Part>{{1, 2, 100000, 50000, 5, 7, 8, 7, 0}}
        << QList<Total>{{5, 6, Q_INT64_C(30000000000)}, {6, 0, 0}, {7, 12, 1200000}, {8, 6, 300000}, {9, 42, 42}};
    QTest::newRow("part with quantity 0 adds nothing") << QList<Part>{{1, 0, 100000, 50000, 5, 7, 7, 7, 7}} << none;
    // Product 2 has KS 0 in jobFixture, so its part counts once: board 6 gets 2 pieces, 2 × 1000 ×
    // 500.
    QTest::newRow("product with 0 pieces counts its parts once")
        << QList<Part>{{2, 2, 1000, 500, 6, 0, 0, 8, 0}}
        << QList<Total>{{5, 0, 0}, {6, 2, 1000000}, {7, 0, 0}, {8, 2, 2000}, {9, 42, 42}};
    QTest::newRow("one strip on four edges")
        << QList<Part>{{3, 1, 60000, 40000, 5, 7, 7, 7, 7}}
        << QList<Total>{{5, 1, Q_INT64_C(2400000000)}, {6, 0, 0}, {7, 4, 200000}, {8, 0, 0}, {9, 42, 42}};
    QTest::newRow("part without material still counts its edges")
        << QList<Part>{{3, 1, 60000, 40000, 0, 0, 8, 0, 8}}
        << QList<Total>{{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 2, 80000}, {9, 42, 42}};
    // Product 3 has 1 piece and product 1 has 3. Board 5 gets 1 + 3 = 4 pieces and 1000000 + 3 ×
    // 2000000. Strip 7 gets 1000 + 3 × 2000 = 7000, and board 6 gets 2 × 1000000.
    QTest::newRow("parts of several products add up")
        << QList<Part>{{3, 1, 1000, 1000, 5, 7, 0, 0, 0},
                       {1, 1, 2000, 1000, 5, 7, 0, 0, 0},
                       {3, 2, 1000, 1000, 6, 0, 0, 0, 0}}
        << QList<Total>{{5, 4, 7000000}, {6, 2, 2000000}, {7, 4, 7000}, {8, 0, 0}, {9, 42, 42}};
}

void CalcTest::totals()
{
    QFETCH(QList<Part>, parts);
    QFETCH(QList<Total>, expected);
    TestProgramDir dir;
    dir.exec(jobFixture(parts));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    tab->KalkulaciaZakazky();
    // rec holds every message shown during the run; an empty list means the calculation reported
    // nothing.
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(describe(storedTotals(*tab)), describe(expected));
    // The view shows the new totals at once.
    QVERIFY(TTab::FindPC(5, tab->ZK));
    // expected.first() is key 5, the row FindPC has just moved ZK to.
    QCOMPARE(tab->ZK->asInt(QStringLiteral("KS")), expected.first().ks);
}

void CalcTest::totalsThatDoNotFitWriteNothing_data()
{
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("reason");
    // 3 × 11000 pieces of board 5 = 33000, beyond the count column; board 6 would be fine.
    QTest::newRow("count above 32767") << QList<Part>{{3, 1, 1000, 1000, 6, 0, 0, 0, 0},
                                                      {1, 11000, 1000, 1000, 5, 0, 0, 0, 0}}
                                       << QStringLiteral("Počet pri materiáli K5 (33000) je väčší ako 32767.");
    // 1000 pieces of the largest part the dimension edit takes: 10^3 × (10^8)² overflows 64 bits.
    QTest::newRow("area beyond 64 bits") << QList<Part>{{3, 1000, 99999999, 99999999, 6, 0, 0, 0, 0}}
                                         << QStringLiteral("Súčet materiálu K6 je príliš veľký.");
}

// A total that does not fit stops the whole run with one message: a fixed database error text, a
// line break and the reason in parentheses.
void CalcTest::totalsThatDoNotFitWriteNothing()
{
    QFETCH(QList<Part>, parts);
    QFETCH(QString, reason);
    TestProgramDir dir;
    dir.exec(jobFixture(parts));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    tab->KalkulaciaZakazky();
    QCOMPARE(
        rec.messages,
        QStringList{QStringLiteral("Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !\r\n(") +
                    reason + u')'});
    // All or nothing: the stale totals stay as they were, in the database and on screen.
    QCOMPARE(describe(storedTotals(*tab)), QStringLiteral("5:99/99 6:99/99 7:99/99 8:99/99 9:42/42"));
    // In the first row key 6 would have fitted, yet the view still shows its stale 99.
    QVERIFY(TTab::FindPC(6, tab->ZK));
    QCOMPARE(tab->ZK->asInt(QStringLiteral("KS")), 99);
}

void CalcTest::partOfMissingProductIsReported()
{
    TestProgramDir dir;
    // Product 77 has no row in ZV, while product 3 has 1 piece.
    dir.exec(jobFixture({{3, 1, 1000, 1000, 5, 0, 0, 0, 0}, {77, 2, 1000, 1000, 6, 0, 0, 0, 0}}));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    tab->KalkulaciaZakazky();
    // The missing product is reported only by this one-character message, and the run still writes
    // the totals.
    QCOMPARE(rec.messages, QStringList{QStringLiteral("!")});
    // Counted with the product the view stands on (product 3, one piece).
    QCOMPARE(describe(storedTotals(*tab)), QStringLiteral("5:1/1000000 6:2/2000000 7:0/0 8:0/0 9:42/42"));
}

void CalcTest::derivedFields()
{
    TestProgramDir dir;
    // Part 1 gets strip 99, which no ZK row has, on edge 2 and no strip on edge 3. The SQL below
    // adds part 2 with no material or code and KR 0, and gives product 1 a code and a name.
    QStringList sql = jobFixture({{1, 2, 123456, 0, 5, 7, 99, 0, 8}});
    sql << QStringLiteral("UPDATE I SET KOD = 'A-12', PCX = 3, KR = 1 WHERE PC = 1")
        << QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, KR) VALUES (2, 1, 1, 7, 'no code', 1, 0)")
        << QStringLiteral("UPDATE ZV SET KOD = 'S1', NAZOV = 'Skriňa' WHERE PC = 1");
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(2, tab->ZV));
    // A product with KS 0 shows its name and the separator with no count. One with a code shows
    // the code in parentheses and its count in ks.
    QCOMPARE(tab->ZV->asString(QStringLiteral("xNazov")), QStringLiteral("None - "));
    QVERIFY(TTab::FindPC(1, tab->ZV));
    QCOMPARE(tab->ZV->asString(QStringLiteral("xNazov")), QStringLiteral("Skriňa (S1) - 3 ks"));
    QVERIFY(TTab::FindPC(1, tab->I));
    QCOMPARE(tab->I->asString(QStringLiteral("xMat")), QStringLiteral("M5"));
    QCOMPARE(tab->I->asString(QStringLiteral("xMatKod")), QStringLiteral("K5"));
    QCOMPARE(tab->I->asString(QStringLiteral("xP1")), QStringLiteral("K7"));
    QCOMPARE(tab->I->asString(QStringLiteral("xP2")), QString()); // a deleted strip
    QCOMPARE(tab->I->asString(QStringLiteral("xP3")), QString());
    QCOMPARE(tab->I->asString(QStringLiteral("xP4")), QStringLiteral("K8"));
    // KR 1 shows as = and KR 0 as x.
    QCOMPARE(tab->I->asString(QStringLiteral("xKr")), QStringLiteral("="));
    // The label is the part number from PCX, two spaces and the code in parentheses; without a
    // code, the two spaces remain.
    QCOMPARE(tab->I->asString(QStringLiteral("xPCXkod")), QStringLiteral("Dielec č.3  (A-12)"));
    // L is stored in hundredths of a millimetre: 123456 shows as 1,234.56 mm, with the US grouping
    // set in init and a no-break space before the unit. A W of 0 shows nothing.
    QCOMPARE(tab->I->displayText(QStringLiteral("L")), QString::fromUtf16(u"1,234.56\u00A0mm"));
    QCOMPARE(tab->I->displayText(QStringLiteral("W")), QString());
    QCOMPARE(tab->I->displayText(QStringLiteral("KS")), QStringLiteral("2 ks"));
    QVERIFY(TTab::FindPC(2, tab->I));
    QCOMPARE(tab->I->asString(QStringLiteral("xPCXkod")), QStringLiteral("Dielec č.7  "));
    QCOMPARE(tab->I->asString(QStringLiteral("xKr")), QStringLiteral("x"));
    // Part 2 was inserted without PCMAT, so its material name is empty.
    QCOMPARE(tab->I->asString(QStringLiteral("xMat")), QString());
}

void CalcTest::displayTexts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<qint64>("pldl");
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<int>("areaUnit");
    QTest::addColumn<QString>("expected");
    // PLDL holds hundredths of a millimetre for strips and their square for boards. So 1 m² =
    // 100000² = 10000000000, 2.5 m = 250000 and 1 ft = 304.8 mm = 30480; a zero amount shows
    // nothing.
    QTest::newRow("board, square metres")
        << 1 << Q_INT64_C(10000000000) << 1030 << 2030 << QString::fromUtf16(u"1\u00A0m²");
    QTest::newRow("strip, metres") << 3 << Q_INT64_C(250000) << 1030 << 2030 << QString::fromUtf16(u"2.5\u00A0m");
    QTest::newRow("strip, feet") << 3 << Q_INT64_C(30480) << 1110 << 2030 << QString::fromUtf16(u"1\u00A0ft");
    QTest::newRow("nothing") << 1 << Q_INT64_C(0) << 1030 << 2030 << QString();
}

void CalcTest::displayTexts()
{
    QFETCH(int, typ);
    QFETCH(qint64, pldl);
    QFETCH(int, lengthUnit);
    QFETCH(int, areaUnit);
    QFETCH(QString, expected);
    TestProgramDir dir;
    // A single material row whose KS and WT are 0, so their display texts must be empty.
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Job')"),
              QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                             "VALUES (1, 1, %1, 'K', 'N', 0, %2, 0, 0)")
                  .arg(typ)
                  .arg(pldl)});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The units are set after StartTab, and displayText must use them when it is called.
    ProgramSettings.LengthUnit = qint16(lengthUnit);
    ProgramSettings.AreaUnit = qint16(areaUnit);
    QCOMPARE(tab->ZK->displayText(QStringLiteral("PLDL")), expected);
    QCOMPARE(tab->ZK->displayText(QStringLiteral("KS")), QString());
    QCOMPARE(tab->ZK->displayText(QStringLiteral("WT")), QString());
}

// Each job has its own board and strip. The parts' labels name the current job's materials
// whatever the order in which the views follow the job: after a switch, in the export, and when
// the program starts on the second job.
void CalcTest::partLabelsFollowTheJob()
{
    TestProgramDir dir;
    QStringList sql;
    // Job n gets product n, board n*10+1, strip n*10+3 and part n using both. Labels of job 1
    // therefore read M11/K11/K13, and those of job 2 read M21/K21/K23.
    for (int job : {1, 2}) {
        sql << QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (%1, 'Job %1')").arg(job)
            << QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (%1, %1, 'Product', 1)").arg(job);
        for (int typ : {1, 3})
            sql << QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                                  "VALUES (%1, %2, %3, 'K%1', 'M%1', 0, 0, 0, 0)")
                       .arg(job * 10 + typ)
                       .arg(job)
                       .arg(typ);
        sql << QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, L, W, PCMAT, PCP2) "
                              "VALUES (%1, %1, %1, 1, 'Part', 1, 1000, 500, %2, %3)")
                   .arg(job)
                   .arg(job * 10 + 1)
                   .arg(job * 10 + 3);
    }
    dir.exec(sql);
    MessageRecorder rec;
    const auto labels = [](TTab &tab) -> QString {
        return tab.I->asString(QStringLiteral("xMat")) + u'/' + tab.I->asString(QStringLiteral("xMatKod")) + u'/' +
               tab.I->asString(QStringLiteral("xP2"));
    };
    {
        // This TTab is destroyed at the end of the block, before a second one is started on the
        // same directory.
        auto tab = StartTab(dir);
        QVERIFY(TTab::FindPC(1, tab->Z));
        QCOMPARE(labels(*tab), QStringLiteral("M11/K11/K13"));
        QVERIFY(TTab::FindPC(2, tab->Z));
        QCOMPARE(labels(*tab), QStringLiteral("M21/K21/K23"));
        // The export is built after the switch to job 2, so it must carry job 2's codes.
        const QString text = ExportFileText(BuildJobExportLines(*tab));
        QVERIFY2(text.contains(QStringLiteral("K21")) && text.contains(QStringLiteral("K23")), qPrintable(text));
        // The lookup lists stand where they stood: labels move no cursor.
        QCOMPARE(tab->ZKPM->recNo(), 0);
    }
    // The second TTab goes straight to job 2 and never visits job 1.
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(2, tab->Z)); // as the main window restores the last job
    QCOMPARE(labels(*tab), QStringLiteral("M21/K21/K23"));
    // Neither TTab may have shown any message.
    QCOMPARE(rec.messages, QStringList());
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(CalcTest)
#include "tst_calc.moc"
