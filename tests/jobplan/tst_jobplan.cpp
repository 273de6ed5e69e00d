/*
 * Checks how a job's cutting input is read from its database and stock list, and what the plan
 * made from it totals. jobFixture writes a fixed job with boards, a strip, products and the given
 * parts into a test program directory, and StartTab opens it before CollectJobPlanInput or
 * CollectJobCostInput reads job 1. describe prints each material's parts and labels so a whole
 * input is compared as one string. init resets the settings before every test, and the settings
 * changed afterwards are ones the collection functions read at call time. planTotals builds input
 * by hand to check board counts, areas, yield and stopping in MakeJobPlan.
 */
#include "TestSupport.h"
#include "core/data/JobPlanInput.h"
#include "core/data/Tab_f.h"
#include "core/plan/JobPlan.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The job's cutting plan: what is read from the job for each board, and the plan's totals.
namespace
{
struct Part {
    // One row of table I: the product it belongs to, its number within the product, pieces,
    // length, width, the grain flag (kr) and the material key.
    int product, pcx, ks, l, w, kr, mat;
    const char *kod;
};

// Job 1: boards 5 and 6, strip 7; products 1 (3 pieces), 2 (0 pieces), 3 (32767 pieces).
// Job 2 has board 9.
QStringList jobFixture(const QList<Part> &parts)
{
    // Job 1 has three products with 3, 0 and 32767 pieces; product 4 belongs to job 2, so its
    // parts must never show up.
    QStringList sql{
        u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Job')"_s,
        u"INSERT INTO Z (PC, NAZOV) VALUES (2, 'Other job')"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Three', 3)"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'None', 0)"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 1, 'Many', 32767)"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (4, 2, 'Other', 1)"_s,
    };
    // Materials are inserted as 6 before 5 so that reading them back in key order is really
    // tested; each code carries a trailing space that does not appear in the expected output.
    for (auto [key, job, typ] : {std::tuple{6, 1, 1}, {5, 1, 1}, {7, 1, 3}, {9, 2, 1}})
        sql << u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
               "VALUES (%1, %2, %3, 'K%1 ', 'Board %1', 0, 0, 1800, 0)"_s.arg(key)
                   .arg(job)
                   .arg(typ);
    // Each part gets the next key in list order, so the order the parts are given in is not the
    // order the rows expect.
    int pc = 1;
    for (const Part &p : parts)
        sql << u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT) "
               "VALUES (%1, %2, %3, %4, '%5', 'd', %6, %7, %8, %9, %10)"_s.arg(pc++)
                   .arg(p.product == 4 ? 2 : 1)
                   .arg(p.product)
                   .arg(p.pcx)
                   .arg(QString::fromUtf8(p.kod))
                   .arg(p.kr)
                   .arg(p.ks)
                   .arg(p.l)
                   .arg(p.w)
                   .arg(p.mat);
    return sql;
}

// "key code: length×width×quantity[g] label; …" per material, "too many" when it is not planned.
QString describe(const std::vector<JobPlanMaterial> &materials)
{
    QStringList out;
    for (const JobPlanMaterial &m : materials) {
        QStringList parts;
        // The labels are indexed like the parts, so label i belongs to part i.
        for (size_t i = 0; i < m.parts.size(); ++i) {
            const CutPart &p = m.parts[i];
            parts << u"%1×%2×%3%4 %5"_s.arg(p.length)
                         .arg(p.width)
                         .arg(p.quantity)
                         .arg(p.grain ? u"g"_s : QString())
                         .arg(m.labels.at(i));
        }
        // A material marked with too many pieces prints "too many" in place of its parts.
        out << u"%1 %2: %3"_s.arg(m.key).arg(m.code, m.tooManyPieces ? u"too many"_s : parts.join(u"; "_s));
    }
    return out.join(u" | "_s);
}
} // namespace
// Lets the part list be a QTest column.
Q_DECLARE_METATYPE(QList<Part>)

class JobPlanTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void input_data();
    void input();
    void boardComesFromTheSettings();
    void boardOfAMaterial_data();
    void boardOfAMaterial();
    void pricesFromTheStockList_data();
    void pricesFromTheStockList();
    void planTotals();
};

// Settings are reset before each test, so the sizes changed by one test never reach another, and
// the expected Slovak labels depend on the system language set here.
void JobPlanTest::init()
{
    ProgramSettings = TProgramSettings();
    TTab::SetSystemLanguageOverride(0x1B); // a Slovak system
}

void JobPlanTest::input_data()
{
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no parts: every board, in key order, empty") << QList<Part>{} << u"5 K5:  | 6 K6: "_s;
    // Two pieces of a product made 3 times gives 6; the label is followed by the part code in
    // parentheses.
    QTest::newRow("quantity times the product's pieces, label as the list prints it")
        << QList<Part>{{1, 1, 2, 60000, 40000, 0, 5, "A"}} << u"5 K5: 60000×40000×6 Dielec č.1  (A) | 6 K6: "_s;
    QTest::newRow("a product of 0 pieces counts its parts once")
        << QList<Part>{{2, 1, 2, 1000, 500, 0, 6, ""}} << u"5 K5:  | 6 K6: 1000×500×2 Dielec č.1  "_s;
    // Parts are sorted by product and then by number within it, and a grain flag of 1 adds the g.
    QTest::newRow("grain kept, parts by product and number")
        << QList<Part>{{2, 2, 1, 300, 200, 1, 5, "B"}, {1, 1, 1, 100, 100, 0, 5, ""}, {2, 1, 1, 200, 100, 0, 5, ""}}
        << u"5 K5: 100×100×3 Dielec č.1  ; 200×100×1 Dielec č.1  ; 300×200×1g Dielec č.2  (B) | 6 K6: "_s;
    // Parts with 0 pieces, without a material, or on the strip 7 are left out, so both boards stay
    // empty.
    QTest::newRow("a part of 0 pieces, without a board or on a strip is not cut")
        << QList<Part>{{1, 1, 0, 100, 100, 0, 5, ""}, {1, 2, 1, 100, 100, 0, 0, ""}, {1, 3, 1, 100, 100, 0, 7, ""}}
        << u"5 K5:  | 6 K6: "_s;
    QTest::newRow("another job's parts stay out") << QList<Part>{{4, 1, 1, 100, 100, 0, 9, ""}} << u"5 K5:  | 6 K6: "_s;
    // 32767 × 32767 overflows 32 bits: the count must not wrap into a small plan.
    QTest::newRow("more pieces than a material counts: not planned, others are")
        << QList<Part>{{3, 1, 32767, 100, 100, 0, 5, ""}, {1, 1, 1, 100, 100, 0, 6, ""}}
        << u"5 K5: too many | 6 K6: 100×100×3 Dielec č.1  "_s;
    // 10922 × 3 = 32766, plus 1 from the 0-piece product, gives 32767 pieces on material 5, which
    // is still planned.
    QTest::newRow("32767 pieces in all still fit")
        << QList<Part>{{1, 1, 10922, 100, 100, 0, 5, ""}, {2, 1, 1, 100, 100, 0, 5, ""}}
        << u"5 K5: 100×100×32766 Dielec č.1  ; 100×100×1 Dielec č.1   | 6 K6: "_s;
}

void JobPlanTest::input()
{
    QFETCH(QList<Part>, parts);
    QFETCH(QString, expected);
    // Each row gets a fresh program directory, so no rows carry over between cases.
    TestProgramDir dir;
    dir.exec(jobFixture(parts));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QCOMPARE(describe(CollectJobPlanInput(*tab, 1)), expected);
    // Collecting must succeed without reporting any message.
    QCOMPARE(rec.messages, QStringList());
}

void JobPlanTest::boardComesFromTheSettings()
{
    TestProgramDir dir;
    dir.exec(jobFixture({}));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The settings are changed after the tab is opened and still apply, so the board size is read
    // when the input is collected.
    ProgramSettings.BoardLength = 183000;
    ProgramSettings.BoardWidth = 120000;
    ProgramSettings.Kerf = 320;
    ProgramSettings.Trim = 500;
    const std::vector<JobPlanMaterial> input = CollectJobPlanInput(*tab, 1);
    // Only boards 5 and 6 are returned: the strip and job 2's board are left out.
    QCOMPARE(input.size(), size_t(2));
    const CutBoard &b = input.front().board;
    QCOMPARE(QList<int>({b.length, b.width, b.kerf, b.trim}), QList<int>({183000, 120000, 320, 500}));
    QCOMPARE(input.front().name, u"Board 5"_s);
}

void JobPlanTest::boardOfAMaterial_data()
{
    QTest::addColumn<QString>("own");   // DLZKA, SIRKA of board 5 as SQL
    QTest::addColumn<QString>("stock"); // K5's Dlzka × Sirka in the stock list, "none" without the columns, "" no list
    QTest::addColumn<QString>("expected");
    QTest::newRow("its own size first") << u"150000, 100000"_s << u"183000x122000"_s << u"150000x100000"_s;
    QTest::newRow("half an own size: the stock item's")
        << u"150000, NULL"_s << u"183000x122000"_s << u"183000x122000"_s;
    QTest::newRow("the stock item's") << u"NULL, NULL"_s << u"183000x122000"_s << u"183000x122000"_s;
    QTest::newRow("a stock item without a size: the settings'") << u"NULL, NULL"_s << u"0x0"_s << u"280000x207000"_s;
    QTest::newRow("a list without the columns: the settings'") << u"0, 0"_s << u"none"_s << u"280000x207000"_s;
    QTest::newRow("no stock list: the settings'") << u"NULL, NULL"_s << QString() << u"280000x207000"_s;
    QTest::newRow("no stock list, its own size") << u"150000, 100000"_s << QString() << u"150000x100000"_s;
}

void JobPlanTest::boardOfAMaterial()
{
    QFETCH(QString, own);
    QFETCH(QString, stock);
    QFETCH(QString, expected);
    TestProgramDir dir;
    // The row's text is split at the comma into the board's DLZKA and SIRKA, possibly NULL.
    dir.exec(jobFixture({}) << u"UPDATE ZK SET DLZKA = %1, SIRKA = %2 WHERE PC = 5"_s.arg(own.section(u',', 0, 0),
                                                                                          own.section(u',', 1, 1)));
    // An empty stock column means no Stock.dat is written at all.
    if (!stock.isEmpty()) {
        TDataPacketWriter w;
        AddStockColumns(w);
        // "none" writes a list without the Dlzka and Sirka columns, so the size falls back to the
        // settings.
        const bool sized = stock != u"none";
        if (sized) {
            w.addColumn(u"Dlzka"_s, TDataPacket::CodeInt, 4);
            w.addColumn(u"Sirka"_s, TDataPacket::CodeInt, 4);
        }
        QVector<QVariant> row{u"G"_s, 1, u"K5"_s, u"Board"_s, QString(), 1800, 0, 10.0, 9.0, QByteArray()};
        if (sized) row << stock.section(u'x', 0, 0).toInt() << stock.section(u'x', 1, 1).toInt();
        w.addRow(row);
        QFile f(dir.path() + u"Stock.dat"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is closed when f goes out of scope at the end of this block, before the tab
        // reads it.
        f.write(w.toCompact());
    }
    MessageRecorder rec;
    auto tab = StartTab(dir);
    const std::vector<JobPlanMaterial> input = CollectJobPlanInput(*tab, 1);
    QCOMPARE(input.size(), size_t(2));
    QCOMPARE(u"%1x%2"_s.arg(input.front().board.length).arg(input.front().board.width), expected);
    // The saw is the settings' whatever the board.
    QCOMPARE(input.front().board.kerf, 400);
    QCOMPARE(input.front().board.trim, 1000);
    QCOMPARE(rec.messages, QStringList());
}

void JobPlanTest::pricesFromTheStockList_data()
{
    QTest::addColumn<bool>("secondPrice");
    QTest::addColumn<QString>("expected"); // key typ price edges/length, per material
    // K5 is priced, K6 is not in the list, the strip K7 has a price of 0.
    QTest::newRow("the first price") << false << u"5 1 125000 0/0 | 6 1 none 0/0 | 7 3 none 4/250000"_s;
    // With the second price chosen, K5's 11.0 is used, giving 110000.
    QTest::newRow("the second price") << true << u"5 1 110000 0/0 | 6 1 none 0/0 | 7 3 none 4/250000"_s;
}

void JobPlanTest::pricesFromTheStockList()
{
    QFETCH(bool, secondPrice);
    QFETCH(QString, expected);
    TestProgramDir dir;
    dir.exec(jobFixture({}) << u"UPDATE ZK SET KS = 4, PLDL = 250000 WHERE PC = 7"_s);
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addRow({u"G"_s, 1, u"K5"_s, u"Board"_s, QString(), 1800, 0, 12.5, 11.0, QByteArray()});
    w.addRow({u"G"_s, 3, u"K7"_s, u"Strip"_s, QString(), 200, 0, 0.0, 0.0, QByteArray()});
    QFile f(dir.path() + u"Stock.dat"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
    // Closed before StartTab so the stock list is fully written when it is read.
    f.close();
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Set after the tab opens, since the choice is read by CollectJobCostInput.
    ProgramSettings.SecondPrice = secondPrice ? 1 : 0;
    QStringList got;
    for (const CostMaterial &m : CollectJobCostInput(*tab, 1))
        got << u"%1 %2 %3 %4/%5"_s.arg(m.key)
                   .arg(m.typ)
                   .arg(m.price ? QString::number(*m.price) : u"none"_s)
                   .arg(m.edges)
                   .arg(m.length);
    QCOMPARE(got.join(u" | "_s), expected);
    QCOMPARE(rec.messages, QStringList());
}

void JobPlanTest::planTotals()
{
    // Two boards' worth of halves on one material, one board on the other.
    CutBoard board{100000, 50000, 0, 0};
    // Three 500 × 500 mm halves fit two per board and take 2 boards, a half-width strip takes 1,
    // and the third material is marked with too many pieces and gets none.
    std::vector<JobPlanMaterial> input(3);
    input[0].board = board;
    input[0].parts = {{50000, 50000, 3, false}};
    input[1].board = board;
    input[1].parts = {{100000, 25000, 1, false}};
    input[2].board = board;
    input[2].parts = {{100000, 25000, 1, false}};
    input[2].tooManyPieces = true;
    const JobPlan plan = MakeJobPlan(input);
    QCOMPARE(plan.materials.size(), size_t(3));
    QCOMPARE(plan.materials[0].plan.boards.size(), size_t(2));
    QCOMPARE(plan.materials[1].plan.boards.size(), size_t(1));
    QVERIFY(plan.materials[2].plan.boards.empty());
    QCOMPARE(plan.boards(), qint64(3));
    // 3 boards of 100000 × 50000 make 1.5 × 10^10; the used area is 7.5 × 10^9 + 2.5 × 10^9 =
    // 10^10, so the yield is 2/3.
    QCOMPARE(plan.boardsArea(), qint64(3) * 100000 * 50000);
    QCOMPARE(plan.usedArea(), qint64(3) * 50000 * 50000 + qint64(100000) * 25000);
    QCOMPARE(plan.yield(), 2.0 / 3.0);
    // An empty plan has no board area and gives a yield of 0.
    QCOMPARE(JobPlan().yield(), 0.0);
    QVERIFY(!plan.stopped);

    // Asked to stop while the first material is planned: the plan says so and the rest is left.
    const JobPlan given = MakeJobPlan(input, [] { return true; });
    QVERIFY(given.stopped);
    QVERIFY(given.materials[0].plan.stopped);
    QVERIFY(given.materials[1].plan.boards.empty() && !given.materials[1].plan.stopped);
}

// Runs without a GUI application.
QTEST_GUILESS_MAIN(JobPlanTest)
#include "tst_jobplan.moc"
