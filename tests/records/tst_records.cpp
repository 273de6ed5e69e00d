/*
 * Tests the record layer and the commands' data side against a real Data.dat made for each case:
 * keys and generators, guarded insert, edit and post, master and detail links, pending rows,
 * deletions with renumbering and recalculation, stock materials and redisplay in another language.
 * Most tests seed rows with SQL through TestProgramDir::exec, open the program's views with
 * StartTab and collect the messages in a MessageRecorder, so an empty list means nothing was
 * shown. Failures are injected by triggers that raise a database exception, and each result is
 * checked both in the views and by direct queries through keys(), so a view that disagrees with
 * the stored rows fails.
 */
#include "TestSupport.h"
#include "core/app/Globals.h"
#include "core/app/Language.h"
#include "core/data/DataSetModel.h"
#include "core/data/JobCommands.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacket.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>

// Keys, the guarded insert/edit/post operations and the renumbering of parts, on a real Data.dat.
class RecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system
    void newKeyCreatesMissingGeneratorAboveExistingRows_data();
    void newKeyCreatesMissingGeneratorAboveExistingRows();
    void tryPostGivesKeysAndStoresAllColumnTypes();
    void detailRowGetsItsLinkAndFiltersHold();
    void tryEditOnEmptyViewSaysNothing();
    void findPCIgnoresNonPositiveKeys();
    void tryPostFailureKeepsTheRowPending();
    void renumberParts_data();
    void renumberParts();
    void newKeyRepairsALaggingGenerator();
    void unknownFieldNamesFailLoudly();
    void fieldHandlesReadAndWriteByIndex();
    void pendingRowSurvivesRefreshAndMasterMoves();
    void pendingRowBlocksChangesThatWouldDropIt();
    void coreOperations_data();
    void coreOperations();
    void materialInUse_data();
    void materialInUse();
    void rolledBackWritesThroughViewsAreReread();
    void writesOfARowDeletedElsewhereFail_data();
    void writesOfARowDeletedElsewhereFail();
    void memTableUpdatesAndDeletesByKey();

    // The commands' data side.
    void firstJobAndProduct_data();
    void firstJobAndProduct();
    void newPartDefaults_data();
    void newPartDefaults();
    void cloneCopiesEveryStoredColumnButTheKey();
    void sideStripToggles_data();
    void sideStripToggles();
    void materialFromStock_data();
    void materialFromStock();
    void rereadTableRereadsEveryViewOfIt();
    void redisplayFollowsTheLanguage();
    void storePartSteps_data();
    void storePartSteps();
    void storeProductCalculatesANewCount_data();
    void storeProductCalculatesANewCount();
    void deleteCommands_data();
    void deleteCommands();
};

// Job 1: products 10 (parts 100, 101, 102 numbered 1..3) and 11 (part 110); materials 20 (board)
// and 21 (strip). Job 2: product 12 with part 120, material 22.
static QStringList twoJobs()
{
    // TYP 1 marks boards and TYP 3 strips here; ZKPM shows the first kind and ZKHP the second, as
    // later tests check. Part 100 uses board 20 and part 101 has strip 21 on its third side
    // (PCP3).
    return {QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'B')"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (10, 1, 'v10', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (11, 1, 'v11', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (12, 2, 'v12', 1)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, PCMAT) VALUES (100, 1, 10, 1, 'a', 20)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, PCP3) VALUES (101, 1, 10, 2, 'b', 21)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV) VALUES (102, 1, 10, 3, 'c')"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV) VALUES (110, 1, 11, 1, 'd')"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, PCMAT) VALUES (120, 2, 12, 1, 'e', 22)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(20, 1, 1, 'B20', 'board', 0, 0, 0, 0)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(21, 1, 3, 'S21', 'strip', 0, 0, 0, 0)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(22, 2, 1, 'B22', 'board', 0, 0, 0, 0)")};
}

// Runs the query on the program's own connection and returns the first column of each row as an
// int. A failing query gives {-1}, which no expected list holds, so a bad statement fails the
// comparison instead of passing as an empty result.
static QList<int> keys(TTab &tab, const QString &sql)
{
    QList<int> result;
    QSqlQuery q(tab.DB());
    if (!q.exec(sql)) return {-1};
    while (q.next())
        result << q.value(0).toInt();
    return result;
}

// Collects the PC of every row the view holds and sorts them, so a view can be compared with an
// ORDER BY PC query whatever order it keeps its rows in.
static QList<int> viewKeys(const TDataSet *view)
{
    QList<int> result;
    for (int r = 0; r < view->recordCount(); ++r)
        result << view->valueAt(r, view->fieldIndex(QStringLiteral("PC"))).toInt();
    std::sort(result.begin(), result.end()); // Z imposes no order
    return result;
}

// Each row seeds keys 1..existing into Z. The expected key is the one the first post receives, one
// above the highest row: 7 rows give 8, an empty table gives 1.
void RecordsTest::newKeyCreatesMissingGeneratorAboveExistingRows_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("keys 1..7") << 7 << 8;
    QTest::newRow("empty table") << 0 << 1;
}

// The first post must not reuse a key the table holds. With keys 1..7 it gets 8, and NewKey with 1
// afterwards hands out 9, so the counter carries on from the posted key rather than from the
// seeded rows.
void RecordsTest::newKeyCreatesMissingGeneratorAboveExistingRows()
{
    QFETCH(int, existing);
    QFETCH(int, expected);
    TestProgramDir dir;
    QStringList rows;
    for (int k = 1; k <= existing; ++k)
        rows << QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (%1, 'job %1')").arg(k);
    dir.exec(rows);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(tab->TryInsert(tab->Z));
    tab->Z->setValue(QStringLiteral("NAZOV"), QStringLiteral("Nová"));
    QVERIFY(tab->TryPost(tab->Z));
    QCOMPARE(tab->Z->key(), expected);
    QCOMPARE(tab->NewKey(QStringLiteral("Z"), 1), expected + 1);
    QCOMPARE(rec.messages, QStringList());
}

// Writes one row of each column kind (text with CR LF and a symbol outside Latin-1, a 64-bit
// number, a colour and bytes with a zero inside), then lets the first TTab end with its block and
// starts a second one, so every check reads what the file holds and not what the first views kept.
void RecordsTest::tryPostGivesKeysAndStoresAllColumnTypes()
{
    TestProgramDir dir;
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(tab->TryInsert(tab->Z));
        // The column names are given in mixed case here and in upper case when read back; both
        // must resolve to the same columns.
        tab->Z->setValue(QStringLiteral("Nazov"), QStringLiteral("Kuchyňa"));
        tab->Z->setValue(QStringLiteral("Pozn"), QStringLiteral("Poznámka\r\ndruhý riadok ☺"));
        QVERIFY(tab->TryPost(tab->Z));
        QVERIFY(tab->TryInsert(tab->ZK));
        tab->ZK->setValue(QStringLiteral("TYP"), 1);
        tab->ZK->setValue(QStringLiteral("KOD"), QStringLiteral("DTD18"));
        tab->ZK->setValue(QStringLiteral("NAZOV"), QStringLiteral("Buk"));
        tab->ZK->setValue(QStringLiteral("KS"), 0);
        tab->ZK->setValue(QStringLiteral("PLDL"), Q_INT64_C(12345678901234));
        tab->ZK->setValue(QStringLiteral("WT"), 1800);
        tab->ZK->setValue(QStringLiteral("COLOR"), 0x3366CC);
        // Seven bytes with a zero among them: the explicit length keeps the QByteArray from
        // stopping at the zero, so the round trip covers embedded zeros.
        tab->ZK->setValue(QStringLiteral("IMG"), QByteArray("\x89PNG\0\1\2", 7));
        QVERIFY(tab->TryPost(tab->ZK));
        QCOMPARE(rec.messages, QStringList());
    }
    auto tab = StartTab(dir);
    QCOMPARE(tab->Z->recordCount(), 1);
    QCOMPARE(tab->Z->asString(QStringLiteral("POZN")), QStringLiteral("Poznámka\r\ndruhý riadok ☺"));
    QCOMPARE(tab->ZK->recordCount(), 1);
    // The material received PCZ from the job that was current when it was inserted; the test never
    // sets that column.
    QCOMPARE(tab->ZK->asInt(QStringLiteral("PCZ")), tab->Z->key());
    // CHAR columns come back without their trailing blanks.
    QCOMPARE(tab->ZK->asString(QStringLiteral("KOD")), QStringLiteral("DTD18"));
    QCOMPARE(tab->ZK->asInt64(QStringLiteral("PLDL")), Q_INT64_C(12345678901234));
    QCOMPARE(tab->ZK->asBytes(QStringLiteral("IMG")), QByteArray("\x89PNG\0\1\2", 7));
    // TYP 1 puts the material in ZKPM and not in ZKHP.
    QCOMPARE(tab->ZKPM->recordCount(), 1);
    QCOMPARE(tab->ZKHP->recordCount(), 0);
}

// Job 1 has no products here, so its details are empty. Job 2 holds products 5 and 3, inserted out
// of key order, and one material of TYP 3, which ZKHP shows and ZKPM does not.
void RecordsTest::detailRowGetsItsLinkAndFiltersHold()
{
    TestProgramDir dir;
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
              QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'B')"),
              QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (5, 2, 'v2', 1)"),
              QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 2, 'v1', 1)"),
              QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                             "(1, 2, 3, 'H', 'hrana', 0, 0, 0, 0)")});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QCOMPARE(tab->ZV->recordCount(), 0);
    QCOMPARE(tab->I->recordCount(), 0);
    QVERIFY(TTab::FindPC(2, tab->Z));
    QCOMPARE(tab->ZV->recordCount(), 2);
    QCOMPARE(tab->ZV->key(), 3); // ordered by PC
    QCOMPARE(tab->ZKHP->recordCount(), 1);
    QCOMPARE(tab->ZKPM->recordCount(), 0);
    QVERIFY(tab->TryInsert(tab->ZV));
    QCOMPARE(tab->ZV->asInt(QStringLiteral("PCZ")), 2);
    tab->ZV->setValue(QStringLiteral("NAZOV"), QStringLiteral("v3"));
    QVERIFY(tab->TryPost(tab->ZV));
    QCOMPARE(tab->ZV->recordCount(), 3);
    // recNo counts from 0, so 2 is the third row: the new product stays current and sorts after 3
    // and 5 by the key it was given.
    QCOMPARE(tab->ZV->recNo(), 2);
    QCOMPARE(tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("v3"));
    // A part started under the new product takes that product's key as PCZV; cancelling it leaves
    // the product without parts.
    QVERIFY(tab->TryInsert(tab->I));
    QCOMPARE(tab->I->asInt(QStringLiteral("PCZV")), tab->ZV->key());
    tab->I->cancel();
    QCOMPARE(tab->I->recordCount(), 0);
}

// On an empty view TryEdit returns false without a message and without leaving Browse; key() then
// reads 0.
void RecordsTest::tryEditOnEmptyViewSaysNothing()
{
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->TryEdit(tab->Z));
    QCOMPARE(tab->Z->state(), TDataSet::State::Browse);
    QCOMPARE(tab->Z->key(), 0);
    QCOMPARE(rec.messages, QStringList());
}

// A miss, whether the key is 0, negative or absent, returns false and leaves the view on row 2.
void RecordsTest::findPCIgnoresNonPositiveKeys()
{
    TestProgramDir dir;
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
              QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'B')")});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(2, tab->Z));
    QCOMPARE(tab->Z->key(), 2);
    QVERIFY(!TTab::FindPC(0, tab->Z));
    QVERIFY(!TTab::FindPC(-2, tab->Z));
    QVERIFY(!TTab::FindPC(99, tab->Z));
    QCOMPARE(tab->Z->key(), 2);
}

// ZK has required columns the test leaves empty, so the insert fails in the database. The row must
// stay in Insert with its text, and exactly one message is shown: a fixed first line, then CR LF
// and the database's text in parentheses.
void RecordsTest::tryPostFailureKeepsTheRowPending()
{
    TestProgramDir dir;
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')")});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(tab->TryInsert(tab->ZK));
    tab->ZK->setValue(QStringLiteral("NAZOV"), QStringLiteral("missing required columns"));
    QVERIFY(!tab->TryPost(tab->ZK));
    QCOMPARE(tab->ZK->state(), TDataSet::State::Insert);
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY2(rec.messages.first().startsWith(QStringLiteral("Prepáčte, nemôžem zapísať údaje do databázy !\r\n(")),
             qPrintable(rec.messages.first()));
    tab->ZK->cancel();
    QCOMPARE(tab->ZK->recordCount(), 0);
}

// numbers are the PCX values of product 1's parts, stored under PC 1..n in that order; writes
// counts the rows whose PCX must change. The gaps 1, 2, 5, 9 become 1..4 by rewriting two rows;
// the duplicates 2, 2, 3 become 1, 2, 3 by rewriting one of the twos; numbers already in order
// need no write.
void RecordsTest::renumberParts_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("writes");
    QTest::newRow("gaps") << QList<int>{1, 2, 5, 9} << QList<int>{1, 2, 3, 4} << 2;
    QTest::newRow("duplicates") << QList<int>{2, 2, 3} << QList<int>{1, 2, 3} << 1;
    QTest::newRow("already in order") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << 0;
    QTest::newRow("no parts") << QList<int>{} << QList<int>{} << 0;
}

void RecordsTest::renumberParts()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, expected);
    QFETCH(int, writes);
    TestProgramDir dir;
    // Product 2 holds part 100 numbered 7, outside the product being renumbered. WRITES receives
    // one row for each updated part from the trigger added below.
    QStringList sql{QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
                    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'v', 1)"),
                    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'other', 1)"),
                    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV) VALUES (100, 1, 2, 7, 'other')"),
                    QStringLiteral("CREATE TABLE WRITES (PC INTEGER)")};
    // Part keys follow the insertion order, 1 to n, so key numbers.size() below is the last part
    // inserted.
    for (int i = 0; i < numbers.size(); ++i)
        sql << QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV) VALUES (%1, 1, 1, %2, 'd')")
                   .arg(i + 1)
                   .arg(numbers.at(i));
    // Counts the rows the renumbering writes.
    sql << QStringLiteral(
        "CREATE TRIGGER I_WRITES FOR I AFTER UPDATE AS BEGIN INSERT INTO WRITES VALUES (NEW.PC); END");
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->ZV));
    // The last part is made current so the test can check that renumbering keeps the view on the
    // same row; with no parts there is nothing to select and the key stays as it was.
    if (!numbers.isEmpty()) QVERIFY(TTab::FindPC(numbers.size(), tab->I));
    const int current = tab->I->key();
    tab->RenumberParts();
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(tab->I->key(), current);
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("SELECT PCX FROM I WHERE PCZV = 1 ORDER BY PCX")));
    QList<int> got;
    while (q.next())
        got << q.value(0).toInt();
    QCOMPARE(got, expected);
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM WRITES")) && q.next());
    QCOMPARE(q.value(0).toInt(), writes);
    // Part 100 of the other product keeps 7: renumbering reaches only the current product's parts.
    QVERIFY(q.exec(QStringLiteral("SELECT PCX FROM I WHERE PC = 100")) && q.next());
    QCOMPARE(q.value(0).toInt(), 7);
}

// A generator left at 0 by an interrupted creation would hand out keys the table holds.
void RecordsTest::newKeyRepairsALaggingGenerator()
{
    TestProgramDir dir;
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
              QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (7, 'B')"), QStringLiteral("CREATE GENERATOR Z_GEN")});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Z holds 1 and 7, so the first key must be 8 although Z_GEN was just created at 0; the second
    // call giving 9 shows the generator itself was moved up, not passed over once.
    QCOMPARE(tab->NewKey(QStringLiteral("Z"), 1), 8);
    QCOMPARE(tab->NewKey(QStringLiteral("Z"), 1), 9);
    QCOMPARE(rec.messages, QStringList());
}

// Each lookup by an unknown name, or with a handle of another view, must throw TFieldError whose
// text names the view and the field.
void RecordsTest::unknownFieldNamesFailLoudly()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Runs one call and turns a TFieldError into its message and a return without an exception
    // into "no error", so a silent success fails the comparison; other exceptions are not caught
    // here.
    const auto message = [](auto &&call) {
        try {
            call();
        } catch (const TFieldError &e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    QCOMPARE(message([&] { tab->I->field(QStringLiteral("PCMATT")); }), QStringLiteral("View I has no field PCMATT"));
    QCOMPARE(message([&] { tab->I->asInt(QStringLiteral("PCMATT")); }), QStringLiteral("View I has no field PCMATT"));
    QCOMPARE(message([&] { tab->ZK->findRow(QStringLiteral("KODD"), 1); }),
             QStringLiteral("View ZK has no field KODD"));
    // A handle of another view would read that view's column position in this one's rows.
    QCOMPARE(message([&] { tab->ZK->findRow(tab->Fields.I.KOD, 1); }),
             QStringLiteral("View ZK was given the field KOD of view I"));
    // setValue is checked while a row is pending; cancel ends the insert so Z is back in Browse.
    QVERIFY(tab->TryInsert(tab->Z));
    QCOMPARE(message([&] { tab->Z->setValue(QStringLiteral("NAME"), 1); }), QStringLiteral("View Z has no field NAME"));
    tab->Z->cancel();
    // A view not opened yet learns its columns when a handle is asked for.
    TTable unopened(QStringLiteral("Parts"), QStringLiteral("I"));
    unopened.setDatabase(tab->DB());
    QVERIFY(unopened.field(QStringLiteral("POPIS")).isValid());
    QCOMPARE(message([&] { unopened.field(QStringLiteral("POPISX")); }),
             QStringLiteral("View Parts has no field POPISX"));
    // A model's column list is checked against its view when it is set: the misspelled xNazv is
    // refused with the view's name.
    TDataSetModel model(tab->ZV);
    QCOMPARE(message([&] {
                 model.setColumns({QStringLiteral("NAZOV"), QStringLiteral("xNazv")});
             }),
             QStringLiteral("View ZV has no field xNazv"));
}

void RecordsTest::fieldHandlesReadAndWriteByIndex()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    const TFieldRef name = tab->ZV->field(QStringLiteral("nazov")); // any case
    const TFieldRef xName = tab->ZV->field(QStringLiteral("XNAZOV"));
    // ZV shows job 1's products 10 and 11 ordered by key. Moving to 11 makes asString read row 1,
    // while stringAt(0) reads product 10's name without moving.
    QVERIFY(TTab::FindPC(11, tab->ZV));
    QCOMPARE(name.asString(), QStringLiteral("v11"));
    QCOMPARE(name.stringAt(0), QStringLiteral("v10"));
    QVERIFY(tab->TryEdit(tab->ZV));
    name.setValue(QStringLiteral("renamed"));
    QCOMPARE(name.asString(), QStringLiteral("renamed"));
    QVERIFY(tab->TryPost(tab->ZV));
    // xName is derived: after the post it joins the new name with the pieces count KS = 1 and the
    // " ks" word.
    QCOMPARE(xName.asString(), QStringLiteral("renamed - 1 ks"));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE NAZOV = 'renamed'")), QList<int>{11});

    // An in-memory table that gains a field moves its calculated fields; handles follow.
    TMemTable mem(QStringLiteral("mem"));
    mem.addField(QStringLiteral("PC"), QMetaType::Int);
    mem.addCalcField(QStringLiteral("twice"), QMetaType::Int);
    const TFieldRef twice = mem.field(QStringLiteral("twice"));
    mem.addField(QStringLiteral("Kod"), QMetaType::QString);
    // The calculated value is written through twice.index(), which must already reflect the move
    // past Kod; value(0) is PC, so 21 doubled gives 42 on the one row after open().
    mem.setCalcHandler([&](TDataSet &set) { set.setCalcValue(twice.index(), set.value(0).toInt() * 2); });
    mem.appendRow({21, QStringLiteral("k")});
    mem.open();
    QCOMPARE(twice.asInt(), 42);
    // KOD finds the field added as Kod: lookups in an in-memory table ignore case as well.
    QCOMPARE(mem.field(QStringLiteral("KOD")).asString(), QStringLiteral("k"));
}

// The decision: a pending row keeps the user's typing. A refresh of its own view rereads the other
// rows and keeps it; a move of its view or of a master that would reread it is refused.
void RecordsTest::pendingRowSurvivesRefreshAndMasterMoves()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(101, tab->I));
    QVERIFY(tab->TryEdit(tab->I));
    tab->I->setValue(QStringLiteral("NAZOV"), QStringLiteral("typed"));

    tab->I->refresh();
    QCOMPARE(tab->I->state(), TDataSet::State::Edit);
    QCOMPARE(tab->I->asString(QStringLiteral("NAZOV")), QStringLiteral("typed"));

    QVERIFY(!TTab::FindPC(11, tab->ZV)); // master move
    QVERIFY(!TTab::FindPC(2, tab->Z));   // master's master move
    QVERIFY(!tab->I->next());            // its own move, which also ends a walk
    QVERIFY(tab->I->eof());
    QCOMPARE(tab->Z->key(), 1);
    QCOMPARE(tab->ZV->key(), 10);
    // The refused move leaves an error on the master that names the view holding the pending row
    // in parentheses.
    QVERIFY2(tab->Z->lastError().contains(QStringLiteral("(I)")), qPrintable(tab->Z->lastError()));
    QCOMPARE(tab->I->asString(QStringLiteral("NAZOV")), QStringLiteral("typed"));
    QVERIFY(TTab::FindPC(1, tab->Z)); // no move at all is fine
    // A move that leaves the detail's rows as they are is fine too.
    tab->Z->refresh();

    // After all the refusals the edit still posts the typed name under the same key 101, and only
    // then may the master move to job 2.
    QVERIFY(tab->TryPost(tab->I));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM I WHERE NAZOV = 'typed'")), QList<int>{101});
    QVERIFY(TTab::FindPC(2, tab->Z));
    QCOMPARE(rec.messages, QStringList());
}

// Each attempt that would throw away the pending new product is refused: a second insert, shown as
// one message; a deletion of its job, with an error naming ZV and both jobs still stored; and a
// refresh of Z that would reread job 1 away.
void RecordsTest::pendingRowBlocksChangesThatWouldDropIt()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(tab->TryInsert(tab->ZV));
    tab->ZV->setValue(QStringLiteral("NAZOV"), QStringLiteral("new product"));
    // Another row started, the job deleted, the job's refresh after it was deleted elsewhere:
    // refused, and the new row keeps its text.
    QVERIFY(!tab->TryInsert(tab->ZV));
    QCOMPARE(rec.messages.size(), 1);
    QString error;
    QVERIFY(!tab->DeleteJob(1, &error));
    QVERIFY2(error.contains(QStringLiteral("(ZV)")), qPrintable(error));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM Z ORDER BY PC")), (QList<int>{1, 2}));
    {
        QSqlQuery q(tab->DB());
        // Renumbering job 1 to 3 makes the current job vanish from a reread of Z, so the refresh
        // must throw TPendingRowError and leave both views untouched.
        QVERIFY(q.exec(QStringLiteral("UPDATE Z SET PC = 3 WHERE PC = 1")));
    }
    QVERIFY_THROWS_EXCEPTION(TPendingRowError, tab->Z->refresh());
    QCOMPARE(tab->Z->key(), 1);
    QCOMPARE(tab->ZV->state(), TDataSet::State::Insert);
    QCOMPARE(tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("new product"));
    // Once the pending row is cancelled the same refresh runs and shows job 2 and the renumbered
    // 3.
    tab->ZV->cancel();
    tab->Z->refresh();
    QCOMPARE(viewKeys(tab->Z), (QList<int>{2, 3}));
}

// state lists the stored keys of I, ZV, ZK and Z in key order, then the PCX values of product 10.
// Every failing case must leave before exactly, so each operation is one change that rolls back
// whole. Deleting part 100 renumbers 101 and 102 from 2 and 3 to 1 and 2.
void RecordsTest::coreOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("failingTable"); // where a trigger makes the change fail midway
    QTest::addColumn<QString>("state");        // rows of I, ZV, ZK, Z afterwards; then I's PCX

    const QString before = QStringLiteral("I 100 101 102 110 120 | ZV 10 11 12 | ZK 20 21 22 | Z 1 2 | PCX 1 2 3");
    QTest::newRow("delete job") << "DeleteJob" << 1 << QString() << QStringLiteral("I 120 | ZV 12 | ZK 22 | Z 2 | PCX");
    QTest::newRow("delete job, materials fail: nothing changes") << "DeleteJob" << 1 << "ZK" << before;
    QTest::newRow("delete product") << "DeleteProduct" << 10 << QString()
                                    << QStringLiteral("I 110 120 | ZV 11 12 | ZK 20 21 22 | Z 1 2 | PCX");
    QTest::newRow("delete product, product row fails: nothing changes") << "DeleteProduct" << 10 << "ZV" << before;
    QTest::newRow("delete first part renumbers the rest")
        << "DeletePartAndRenumber" << 100 << QString()
        << QStringLiteral("I 101 102 110 120 | ZV 10 11 12 | ZK 20 21 22 | Z 1 2 | PCX 1 2");
    QTest::newRow("delete part, renumbering fails: nothing changes") << "DeletePartAndRenumber" << 100 << "I" << before;
}

void RecordsTest::coreOperations()
{
    QFETCH(QString, operation);
    QFETCH(int, key);
    QFETCH(QString, failingTable);
    QFETCH(QString, state);
    TestProgramDir dir;
    QStringList sql = twoJobs();
    if (!failingTable.isEmpty())
        sql << QStringLiteral("CREATE EXCEPTION INJECTED 'injected failure'")
            << QStringLiteral("CREATE TRIGGER FAIL_%1 FOR %1 BEFORE UPDATE OR DELETE AS BEGIN "
                              "IF (DELETING AND '%1' <> 'I' OR UPDATING) THEN EXCEPTION INJECTED; END")
                   .arg(failingTable);
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(100, tab->I));
    QString error;
    bool ok = false;
    if (operation == u"DeleteJob")
        ok = tab->DeleteJob(key, &error);
    else if (operation == u"DeleteProduct")
        ok = tab->DeleteProduct(key, &error);
    else
        ok = tab->DeletePartAndRenumber(key, &error);
    // Success is expected exactly when nothing was injected, and the error carries the trigger's
    // text only when a failure was.
    QCOMPARE(ok, failingTable.isEmpty());
    QCOMPARE(error.contains(QStringLiteral("injected failure")), !failingTable.isEmpty());
    QCOMPARE(rec.messages, QStringList()); // the callers show the messages

    const auto list = [](const QList<int> &values) -> QString {
        QStringList s;
        for (int v : values)
            s << QString::number(v);
        return s.join(u' ');
    };
    const auto stored = [&](const QString &table) -> QString {
        return table + u' ' + list(keys(*tab, QStringLiteral("SELECT PC FROM %1 ORDER BY PC").arg(table)));
    };
    // PCX is read for product 10 whether or not it still exists. When it is gone the list is empty
    // and the joined text ends in "PCX ", which trimmed() turns into the bare "PCX" of the
    // expected rows.
    const QString pcx = list(keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PCZV = 10 ORDER BY PCX")));
    QCOMPARE(QStringList({stored(QStringLiteral("I")), stored(QStringLiteral("ZV")), stored(QStringLiteral("ZK")),
                          stored(QStringLiteral("Z")), QStringLiteral("PCX ") + pcx})
                 .join(QStringLiteral(" | "))
                 .trimmed(),
             state);
    // The views show the database: the current job's products and parts, and the parts' numbers.
    QCOMPARE(viewKeys(tab->Z), keys(*tab, QStringLiteral("SELECT PC FROM Z ORDER BY PC")));
    // The product view must list only the current job's products, with the job the operation left
    // current.
    QCOMPARE(viewKeys(tab->ZV),
             keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE PCZ = %1 ORDER BY PC").arg(tab->Z->key())));
    // The shown part numbers are collected and sorted, then compared with the stored numbers of
    // whichever product is current now.
    QList<int> shownPcx;
    for (int r = 0; r < tab->I->recordCount(); ++r)
        shownPcx << tab->I->valueAt(r, QStringLiteral("PCX")).toInt();
    std::sort(shownPcx.begin(), shownPcx.end());
    QCOMPARE(shownPcx,
             keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PCZV = %1 ORDER BY PCX").arg(tab->ZV->key())));
}

// Job 1's parts use 20 as a board and 21 on edge 3 of part 101; 22 belongs to job 2, and job 2's
// part does not use 21.
void RecordsTest::materialInUse_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("used");
    QTest::newRow("board of a part") << 1 << 20 << true;
    QTest::newRow("strip on edge 3") << 1 << 21 << true;
    QTest::newRow("used only by another job") << 1 << 22 << false;
    QTest::newRow("unused") << 2 << 21 << false;
}

void RecordsTest::materialInUse()
{
    QFETCH(int, job);
    QFETCH(int, material);
    QFETCH(bool, used);
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // result starts opposite to the expected value, so the comparison fails unless MaterialInUse
    // writes it.
    bool result = !used;
    QString error;
    QVERIFY(tab->MaterialInUse(job, material, &result, &error));
    QCOMPARE(result, used);
    QVERIFY(error.isEmpty());
}

// Rows written through views inside a transaction that rolls back are reread: the views show
// what the database holds, not what was posted.
void RecordsTest::rolledBackWritesThroughViewsAreReread()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // The view writes run inside a DbTransaction; the thrown DbError leaves its scope without a
    // commit, and the views must then drop key 50 and the edited name.
    try {
        DbTransaction tr(tab->DB());
        tab->ZV->insert();
        // The key is set by hand so 50 is known for the check inside the transaction.
        tab->ZV->setValue(QStringLiteral("PC"), 50);
        tab->ZV->setValue(QStringLiteral("NAZOV"), QStringLiteral("posted"));
        tab->ZV->post();
        QVERIFY(TTab::FindPC(11, tab->ZV));
        tab->ZV->edit();
        tab->ZV->setValue(QStringLiteral("NAZOV"), QStringLiteral("edited"));
        tab->ZV->post();
        QCOMPARE(viewKeys(tab->ZV), (QList<int>{10, 11, 50}));
        throw DbError(QStringLiteral("a later step failed"));
    } catch (const DbError &) {
    }
    QCOMPARE(viewKeys(tab->ZV), (QList<int>{10, 11}));
    QVERIFY(TTab::FindPC(11, tab->ZV));
    QCOMPARE(tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("v11"));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE PCZ = 1 ORDER BY PC")), (QList<int>{10, 11}));
}

// gone is the exact text for a row missing from the database: the kind of record, then its name in
// quotes as read from the row the view held ("v11", "strip", "b", "B").
void RecordsTest::writesOfARowDeletedElsewhereFail_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("gone");
    QTest::newRow("edited product stored") << "post"
                                           << "ZV" << 11 << "Výrobok „v11“ medzitým vymazal iný počítač.";
    QTest::newRow("material deleted") << "remove"
                                      << "ZK" << 21 << "Materiál „strip“ medzitým vymazal iný počítač.";
    QTest::newRow("product deleted with its parts") << "DeleteProduct"
                                                    << "ZV" << 11 << "Výrobok „v11“ medzitým vymazal iný počítač.";
    QTest::newRow("part deleted and renumbered") << "DeletePartAndRenumber"
                                                 << "I" << 101 << "Dielec „b“ medzitým vymazal iný počítač.";
    QTest::newRow("job deleted") << "DeleteJob"
                                 << "Z" << 2 << "Zákazku „B“ medzitým vymazal iný počítač.";
}

// Another program deleted the row meanwhile: a write that changes no row is a failure, not a
// success that shows a row the database does not hold.
void RecordsTest::writesOfARowDeletedElsewhereFail()
{
    QFETCH(QString, operation);
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, gone);
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    // For post the edit starts before the deletion, as when a user types while another computer
    // deletes.
    if (operation == u"post") {
        QVERIFY(TTab::FindPC(key, tab->ZV));
        QVERIFY(tab->TryEdit(tab->ZV));
        tab->Fields.ZV.NAZOV.setValue(QStringLiteral("edited"));
    }
    {
        // The deletion goes through a second connection, closed at the block's end before this
        // program writes.
        const std::unique_ptr<DbConnection> other = dir.connect();
        QSqlQuery q(other->database());
        QVERIFY(q.exec(QStringLiteral("DELETE FROM %1 WHERE PC = %2").arg(table).arg(key)));
    }
    QString error;
    if (operation == u"post") {
        QVERIFY(!tab->TryPost(tab->ZV));
        // A failed post shows gone with a second line appended, and the typed name stays in the
        // pending edit.
        QCOMPARE(rec.messages,
                 QStringList{gone + QStringLiteral("\nVaše údaje zostali v okne, uložiť ich už nemožno.")});
        QCOMPARE(tab->ZV->state(), TDataSet::State::Edit);
        QCOMPARE(tab->Fields.ZV.NAZOV.asString(), QStringLiteral("edited"));
        return;
    }
    if (operation == u"remove") {
        QVERIFY(TTab::FindPC(key, tab->ZK));
        try {
            // remove() reports the missing row by throwing TRowDeletedError with gone as its text.
            tab->ZK->remove();
            QFAIL("the removal passed");
        } catch (const TRowDeletedError &e) {
            QCOMPARE(e.message(), gone);
        }
        return;
    }
    bool ok = true;
    if (operation == u"DeleteProduct")
        ok = tab->DeleteProduct(key, &error);
    else if (operation == u"DeletePartAndRenumber")
        ok = tab->DeletePartAndRenumber(key, &error);
    else
        ok = tab->DeleteJob(key, &error);
    // The commands must return false with exactly gone as their error text.
    QVERIFY(!ok);
    QCOMPARE(error, gone);
}

// Five rows share N = 7 and differ only in PC, so the edit and the removal can pick their row only
// by the PC column. setOrder keeps the rows sorted by PC although they are inserted as 5, 1, 4, 2,
// 3.
void RecordsTest::memTableUpdatesAndDeletesByKey()
{
    TMemTable mem(QStringLiteral("mem"));
    mem.addField(QStringLiteral("PC"), QMetaType::Int);
    mem.addField(QStringLiteral("N"), QMetaType::Int);
    mem.setOrder(QStringLiteral("PC"));
    mem.open();
    // Keys inserted out of order, twice the same values in two rows of different keys.
    for (int k : {5, 1, 4, 2, 3}) {
        mem.insert();
        mem.setValue(0, k);
        mem.setValue(1, 7);
        mem.post();
    }
    QCOMPARE(viewKeys(&mem), (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(mem.locate(0, 4));
    mem.edit();
    mem.setValue(1, 40);
    mem.post();
    QVERIFY(mem.locate(0, 2));
    mem.remove();
    mem.refresh();
    QCOMPARE(viewKeys(&mem), (QList<int>{1, 3, 4, 5}));
    // After the refresh key 4 carries the edited 40 and key 5 still 7, so the edit reached one row
    // only.
    QCOMPARE(mem.valueAt(mem.findRow(0, 4), 1).toInt(), 40);
    QCOMPARE(mem.valueAt(mem.findRow(0, 5), 1).toInt(), 7);
}

// ---------------------------------------------------------------------------------------------
// The commands' data side

// A trigger that makes every insert or update of a table fail, with its text in the error.
static QStringList failingWrites(const QString &table, const QString &when = QStringLiteral("INSERT OR UPDATE"))
{
    // arg(table, when) fills %1 with the table and %2 with the events, as FAIL_ZK ... BEFORE
    // UPDATE. The exception text "injected failure" is what the tests look for in the messages and
    // errors.
    return {
        QStringLiteral("CREATE EXCEPTION INJECTED 'injected failure'"),
        QStringLiteral("CREATE TRIGGER FAIL_%1 FOR %1 BEFORE %2 AS BEGIN EXCEPTION INJECTED; END").arg(table, when)};
}

// Gives the first line of the first message, cut at the first CR, or an empty string when nothing
// was shown, so it compares directly with an expected empty message.
static QString firstMessageStart(const MessageRecorder &rec)
{
    return rec.messages.isEmpty() ? QString() : rec.messages.first().section(u'\r', 0, 0);
}

void RecordsTest::firstJobAndProduct_data()
{
    // job and product are the names expected in the views. In the failing row both are empty,
    // since the failed product write must also undo the job.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("failingTable");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("product"); // empty: none stored
    QTest::newRow("Slovak") << LanguageSlovak << QString() << QStringLiteral("Prvá zákazka")
                            << QStringLiteral("Prvý výrobok");
    // The names keep the main window's translations.
    QTest::newRow("English") << LanguageEnglish << QString() << QStringLiteral("First Job")
                             << QStringLiteral("First Product");
    // One change: a job without its product is not left behind.
    QTest::newRow("product cannot be stored: nothing stored, nothing pending")
        << LanguageSlovak << QStringLiteral("ZV") << QString() << QString();
}

void RecordsTest::firstJobAndProduct()
{
    QFETCH(int, language);
    QFETCH(QString, failingTable);
    QFETCH(QString, job);
    QFETCH(QString, product);
    TestProgramDir dir;
    if (!failingTable.isEmpty()) dir.exec(failingWrites(failingTable));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The language is switched globally; the scope guard puts Slovak back even when a check fails,
    // so the cases that follow start in Slovak.
    TTab::CheckSetLng(language);
    const auto restoreLanguage = qScopeGuard([] { TTab::CheckSetLng(LanguageSlovak); });
    // MakeFirstJob returns true only when both rows were stored. The failing case expects one
    // message whose first line is TTab::Text(23) and no Z row in the database.
    QCOMPARE(MakeFirstJob(*tab), !product.isEmpty());
    QCOMPARE(tab->Z->recordCount(), job.isEmpty() ? 0 : 1);
    QCOMPARE(tab->Fields.Z.NAZOV.asString(), job);
    QCOMPARE(tab->Z->state(), TDataSet::State::Browse);
    QCOMPARE(tab->ZV->state(), TDataSet::State::Browse);
    if (product.isEmpty()) {
        QCOMPARE(tab->ZV->recordCount(), 0);
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(firstMessageStart(rec), TTab::Text(23));
        // COUNT(*) comes back through keys() as a one-element list.
        QCOMPARE(keys(*tab, QStringLiteral("SELECT COUNT(*) FROM Z")), QList<int>{0});
        return;
    }
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(tab->ZV->recordCount(), 1);
    QCOMPARE(tab->Fields.ZV.NAZOV.asString(), product);
    QCOMPARE(tab->Fields.ZV.KS.asInt(), 1);
    // Stored, not only shown.
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PCZ FROM ZV")), QList<int>{tab->Z->key()});
}

void RecordsTest::newPartDefaults_data()
{
    // number is the next PCX: product 10 holds parts numbered 1..3, products 11 and 12 one part
    // each. LastMat and LastPas are kept when they name a board and a strip of the current job,
    // otherwise the job's 20 and 21 are taken; job 2 has no strip, so LastPas becomes 0.
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("lastMat");
    QTest::addColumn<int>("lastPas");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("number");
    // Job 1 has the boards 20, 23 and the strips 21, 24; job 2 the board 22 alone.
    QTest::newRow("remembered board and strip of the job") << 10 << 23 << 24 << 23 << 24 << 4;
    QTest::newRow("nothing remembered: the job's first board and strip") << 10 << 0 << 0 << 20 << 21 << 4;
    QTest::newRow("remembered ones of another job: this job's first") << 11 << 22 << 99 << 20 << 21 << 2;
    QTest::newRow("a job without strips forgets the strip") << 12 << 20 << 21 << 22 << 0 << 2;
}

void RecordsTest::newPartDefaults()
{
    QFETCH(int, product);
    QFETCH(int, lastMat);
    QFETCH(int, lastPas);
    QFETCH(int, board);
    QFETCH(int, strip);
    QFETCH(int, number);
    TestProgramDir dir;
    dir.exec(twoJobs() << QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                                         "(23, 1, 1, 'B23', 'board', 0, 0, 0, 0)")
                       << QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                                         "(24, 1, 3, 'S24', 'strip', 0, 0, 0, 0)"));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Product 12 belongs to job 2 and the others to job 1, so the job is made current first.
    QVERIFY(TTab::FindPC(product == 12 ? 2 : 1, tab->Z));
    QVERIFY(TTab::FindPC(product, tab->ZV));
    tab->LastMat = lastMat;
    tab->LastPas = lastPas;
    QVERIFY(BeginNewPart(*tab));
    QCOMPARE(tab->I->state(), TDataSet::State::Insert);
    const TPartFields &i = tab->Fields.I;
    QCOMPARE(i.PCZ.asInt(), tab->Z->key());
    QCOMPARE(i.PCZV.asInt(), product);
    QCOMPARE(i.PCX.asInt(), number);
    QCOMPARE(i.PCMAT.asInt(), board);
    QCOMPARE(i.KR.asInt(), 1);
    QCOMPARE(i.KS.asInt(), 1);
    QCOMPARE(tab->LastMat, board);
    QCOMPARE(tab->LastPas, strip);
    // The materials grid marks the board.
    QCOMPARE(tab->ZK->key(), board);
    QCOMPARE(rec.messages, QStringList());
    tab->I->cancel();
}

void RecordsTest::cloneCopiesEveryStoredColumnButTheKey()
{
    TestProgramDir dir;
    // Part 101 gets every stored column filled, strips on three sides included, before it is
    // cloned.
    dir.exec(twoJobs() << QStringLiteral("UPDATE I SET KOD = 'K', POPIS = 'popis', KR = 1, KS = 3, L = 72000, "
                                         "W = 56000, PCMAT = 20, PCP1 = 21, PCP2 = 21, PCP4 = 21 WHERE PC = 101"));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(101, tab->I));
    QVERIFY(BeginPartClone(*tab));
    // The clone starts without a key and with the next number, 4, after parts 1..3; StorePart then
    // gives it a key of its own.
    QCOMPARE(tab->Fields.I.PC.value(), QVariant());
    QCOMPARE(tab->Fields.I.PCX.asInt(), 4);
    QVERIFY(StorePart(*tab));
    const int clone = tab->I->key();
    QVERIFY(clone != 101 && clone > 0);
    QCOMPARE(rec.messages, QStringList());

    const QString columns = QStringLiteral("PCZ, PCZV, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4");
    const auto stored = [&](int part) {
        QSqlQuery q(tab->DB());
        QStringList values;
        // Each column becomes trimmed text, with "null" for NULL, so CHAR padding and type
        // differences do not affect comparing the clone with 101; a missing row gives an empty
        // list, which no stored row equals.
        if (!q.exec(QStringLiteral("SELECT %1 FROM I WHERE PC = %2").arg(columns).arg(part)) || !q.next())
            return values;
        for (int c = 0; c < q.record().count(); ++c)
            values << (q.isNull(c) ? QStringLiteral("null") : q.value(c).toString().trimmed());
        return values;
    };
    QCOMPARE(stored(clone), stored(101));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PC = %1").arg(clone)), QList<int>{4});
    // The clone's derived fields are its own, computed from the stored row.
    QCOMPARE(tab->Fields.I.xMatKod.asString(), QStringLiteral("B20"));
    // xP.at(3) is the fourth side, which PCP4 = 21 fills, so it shows the strip's code.
    QCOMPARE(tab->Fields.I.xP.at(3).asString(), QStringLiteral("S21"));
}

void RecordsTest::sideStripToggles_data()
{
    // remembered is LastPas; before and after are the strip on the toggled side. A bare side takes
    // LastPas, a side with a strip is cleared to 0 whatever is remembered, and with LastPas 0 a
    // bare side stays bare.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("bare side takes the remembered strip") << 21 << 0 << 21;
    QTest::newRow("a side with a strip loses it") << 21 << 21 << 0;
    QTest::newRow("nothing remembered: the side stays bare") << 0 << 0 << 0;
}

void RecordsTest::sideStripToggles()
{
    QFETCH(int, remembered);
    QFETCH(int, before);
    QFETCH(int, after);
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(100, tab->I));
    QVERIFY(tab->TryEdit(tab->I));
    const TFieldRef &right = tab->Fields.I.PCP.at(1);
    // A before of 0 is written as an empty QVariant, a side without a strip.
    right.setValue(before == 0 ? QVariant() : QVariant(before));
    tab->LastPas = remembered;
    // ToggleSideStrip returns the strip the side ends with, which the handle must read back; side
    // 0 stays without a strip.
    QCOMPARE(ToggleSideStrip(*tab, 1), after);
    QCOMPARE(right.asInt(), after);
    QCOMPARE(tab->Fields.I.PCP.at(0).asInt(), 0);
    // Taking a strip off ("none") leaves the remembered one for the next side.
    RememberStrip(*tab, 0);
    QCOMPARE(tab->LastPas, remembered);
    RememberStrip(*tab, 21);
    QCOMPARE(tab->LastPas, 21);
    tab->I->cancel();
}

// Boards D1, D2 in one group; the strip H1 in another.
static void writeStock(const TestProgramDir &dir)
{
    // The columns come from AddStockColumns and each row from item, in its order: group, type,
    // code, name, a description built from the name, WT of 1800 for type 1 and 200 otherwise,
    // colour, two numbers and image bytes made from the code.
    TDataPacketWriter w;
    AddStockColumns(w);
    const auto item = [](const char *group, int typ, const char *kod, const char *nazov, int color) {
        return QVector<QVariant>{QString::fromUtf8(group),
                                 typ,
                                 QString::fromUtf8(kod),
                                 QString::fromUtf8(nazov),
                                 QString(QStringLiteral("Popis ") + QString::fromUtf8(nazov)),
                                 typ == 1 ? 1800 : 200,
                                 color,
                                 10.5,
                                 9.5,
                                 QByteArray("texture of ").append(kod)};
    };
    w.addRow(item("Dosky", 1, "D1", "Biela", 0xFFFFFF));
    w.addRow(item("Dosky", 1, "D2", "Dub", 0x2060A0));
    w.addRow(item("Hrany", 3, "H1", "Hrana dub", 0x2060A1));
    // The packet is written in compact form as Stock.dat in the program directory, where
    // materialFromStock expects CheckSklad to find it.
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
}

void RecordsTest::materialFromStock_data()
{
    // The lists hold the keys ZKPM and ZKHP must show afterwards, with -1 for the new material's
    // key. A replacement keeps its key, so the lists stay as before, except that strip 21 replaced
    // by board D1 moves from the strips to the boards.
    QTest::addColumn<int>("replaced"); // 0: a new material
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("boards"); // ZKPM afterwards, the new material as -1
    QTest::addColumn<QList<int>>("strips"); // ZKHP afterwards
    QTest::newRow("new board") << 0 << "Dosky"
                               << "D2" << QList<int>{-1, 20} << QList<int>{21};
    QTest::newRow("new strip") << 0 << "Hrany"
                               << "H1" << QList<int>{20} << QList<int>{-1, 21};
    QTest::newRow("board replaced") << 20 << "Dosky"
                                    << "D2" << QList<int>{20} << QList<int>{21};
    QTest::newRow("strip replaced") << 21 << "Hrany"
                                    << "H1" << QList<int>{20} << QList<int>{21};
    QTest::newRow("strip replaced by a board moves to the boards") << 21 << "Dosky"
                                                                   << "D1" << QList<int>{20, 21} << QList<int>{};
}

void RecordsTest::materialFromStock()
{
    QFETCH(int, replaced);
    QFETCH(QString, group);
    QFETCH(QString, code);
    QFETCH(QList<int>, boards);
    QFETCH(QList<int>, strips);
    TestProgramDir dir;
    // Materials 20 and 21 get totals 5 and 700 that no calculation made: a replacement must keep
    // them, a new material starts at 0.
    dir.exec(twoJobs() << QStringLiteral("UPDATE ZK SET KS = 5, PLDL = 700 WHERE PC IN (20, 21)"));
    writeStock(dir);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // CheckSklad(true) loads the stock written above; the group is then chosen in SSk and the item
    // in S through their columns' indexes.
    QVERIFY(CheckSklad(true));
    QVERIFY(tab->SSk->locate(tab->Fields.SSk.Nazov.index(), group));
    QVERIFY(tab->S->locate(tab->Fields.S.Kod.index(), code));
    const TStockItemFields &item = tab->Fields.S;
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(101, tab->I)); // its bottom edge has strip 21
    if (replaced) {
        QVERIFY(TTab::FindPC(replaced, tab->ZK));
        QVERIFY(ReplaceMaterialFromStock(*tab));
    } else {
        QVERIFY(AddMaterialFromStock(*tab));
    }
    QCOMPARE(rec.messages, QStringList());
    const int material = tab->ZK->key();
    // A replacement keeps the replaced key; a new material gets another one.
    QCOMPARE(material == replaced, replaced != 0);

    // Stored as a copy of the item; the totals are the calculation's, kept on a replacement.
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("SELECT PCZ, TYP, KOD, NAZOV, POPIS, WT, COLOR, IMG, KS, PLDL FROM ZK WHERE PC = %1")
                       .arg(material)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toInt(), item.Typ.asInt());
    QCOMPARE(q.value(2).toString().trimmed(), code);
    QCOMPARE(q.value(3).toString().trimmed(), item.Nazov.asString());
    QCOMPARE(TextFromBlob(q.value(4)), item.Popis.asString());
    QCOMPARE(q.value(5).toInt(), item.WT.asInt());
    QCOMPARE(q.value(6).toInt(), item.Color.asInt());
    QCOMPARE(q.value(7).toByteArray(), item.Img.asBytes());
    QCOMPARE(q.value(8).toInt(), replaced ? 5 : 0);
    QCOMPARE(q.value(9).toLongLong(), replaced ? 700 : 0);

    // Every view of the materials shows it, and the parts name it.
    const auto shown = [material](QList<int> expected) {
        for (int &k : expected)
            if (k == -1) k = material;
        std::sort(expected.begin(), expected.end());
        return expected;
    };
    QCOMPARE(viewKeys(tab->ZKPM), shown(boards));
    QCOMPARE(viewKeys(tab->ZKHP), shown(strips));
    const bool board = item.Typ.asInt() == 1;
    // Both ZK and the view for the item's type must find the row by key and show the new code.
    for (auto [view, fields] :
         {std::pair{tab->ZK, &tab->Fields.ZK},
          std::pair{board ? tab->ZKPM : tab->ZKHP, board ? &tab->Fields.ZKPM : &tab->Fields.ZKHP}})
        QCOMPARE(fields->KOD.stringAt(view->findRow(fields->PC.index(), material)), code);
    const TPartFields &part = tab->Fields.I;
    // Part 101's bottom strip is 21: renamed with it, or gone from the strips with it.
    QCOMPARE(part.xP.at(2).asString(), replaced != 21 ? QStringLiteral("S21") : board ? QString() : code);
    QVERIFY(TTab::FindPC(100, tab->I));
    // Part 100's board is 20, so its code follows only when 20 was replaced.
    QCOMPARE(part.xMatKod.asString(), replaced == 20 ? code : QStringLiteral("B20"));
}

void RecordsTest::rereadTableRereadsEveryViewOfIt()
{
    // Rows are added on the program's connection without the views seeing them. RereadTable, given
    // the name in lower case, must refresh ZK and both of its type views, 30 joining the boards
    // and 31 the strips.
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                                  "(30, 1, 1, 'B30', 'board', 0, 0, 0, 0)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                                  "(31, 1, 3, 'S31', 'strip', 0, 0, 0, 0)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (40, 1, 'v40', 1)")));
    QVERIFY(tab->RereadTable(QStringLiteral("zk")));
    QCOMPARE(viewKeys(tab->ZK), (QList<int>{20, 21, 30, 31}));
    QCOMPARE(viewKeys(tab->ZKPM), (QList<int>{20, 30}));
    QCOMPARE(viewKeys(tab->ZKHP), (QList<int>{21, 31}));
    // Views of other tables are left alone.
    QCOMPARE(viewKeys(tab->ZV), (QList<int>{10, 11}));
    QCOMPARE(rec.messages, QStringList());
}

// After the settings change the language, every view shows its derived texts in it: the products'
// lines carry the new pieces word, the parts' labels the new part word.
void RecordsTest::redisplayFollowsTheLanguage()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    const QString slovak = tab->Fields.ZV.xNazov.asString();
    QVERIFY2(slovak.endsWith(QStringLiteral(" ks")), qPrintable(slovak));
    // The guard switches back and reapplies the texts even when a check fails, so later tests run
    // in Slovak.
    const auto restore = qScopeGuard([&] {
        tab->CheckSetLng(LanguageSlovak);
        tab->NastavHardString();
    });
    tab->CheckSetLng(LanguageEnglish);
    tab->NastavHardString();
    tab->RedisplayAll();
    const QString english = tab->Fields.ZV.xNazov.asString();
    // chopped(2) drops "ks" and keeps the blank before it, so the English line must be the same
    // text ending in "pc".
    QCOMPARE(english, slovak.chopped(2) + QStringLiteral("pc"));
    QCOMPARE(tab->Z->key(), 1);
    QCOMPARE(rec.messages, QStringList());
}

// Fails the commit of a transaction that holds a row of I named 'new', as a full disk does.
static QStringList failingCommit()
{
    // A commit trigger runs at each commit and raises only when such a row exists, so every other
    // commit passes.
    return {QStringLiteral("CREATE EXCEPTION INJECTED 'injected failure'"),
            QStringLiteral("CREATE TRIGGER FAIL_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                           "IF (EXISTS (SELECT 1 FROM I WHERE NAZOV = 'new')) THEN EXCEPTION INJECTED; END")};
}

void RecordsTest::storePartSteps_data()
{
    QTest::addColumn<QStringList>("failing");  // statements that make one step fail
    QTest::addColumn<QStringList>("messages"); // the first line of each message, in order
    QTest::newRow("every step") << QStringList() << QStringList();
    QTest::newRow("store fails") << failingWrites(QStringLiteral("I"), QStringLiteral("INSERT"))
                                 << QStringList{TTab::Text(23)};
    QTest::newRow("renumbering fails") << failingWrites(QStringLiteral("I"), QStringLiteral("UPDATE"))
                                       << QStringList{TTab::Text(3)};
    QTest::newRow("calculation fails") << failingWrites(QStringLiteral("ZK"), QStringLiteral("UPDATE"))
                                       << QStringList{TTab::Text(5)};
    QTest::newRow("commit fails") << failingCommit() << QStringList{TTab::Text(23)};
}

// The part, the new numbers and the totals are stored together or not at all; a failed step
// names itself and leaves the part pending as it was typed.
void RecordsTest::storePartSteps()
{
    QFETCH(QStringList, failing);
    QFETCH(QStringList, messages);
    // No expected message means the whole store must pass.
    const bool stored = messages.isEmpty();
    TestProgramDir dir;
    // A gap in the numbers: the new part (4) goes before part 102 (5) and both are renumbered.
    dir.exec(twoJobs() << QStringLiteral("UPDATE I SET PCX = 5 WHERE PC = 102") << failing);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(BeginNewPart(*tab));
    const TPartFields &i = tab->Fields.I;
    i.NAZOV.setValue(QStringLiteral("new"));
    i.L.setValue(100000);
    i.W.setValue(50000);
    // LastMat is cleared after the part was started, so 20 afterwards shows that a successful
    // store remembered the part's board, and 0 that a failed one did not.
    tab->LastMat = 0;

    QCOMPARE(StorePart(*tab), stored);
    QStringList shown;
    // Only each message's first line, up to CR, is compared; the full first message must also
    // carry the trigger's text.
    for (const QString &m : std::as_const(rec.messages))
        shown << m.section(u'\r', 0, 0);
    QCOMPARE(shown, messages);
    if (!stored)
        QVERIFY2(rec.messages.first().contains(QStringLiteral("injected failure")), qPrintable(rec.messages.first()));
    QCOMPARE(tab->LastMat, stored ? 20 : 0);
    QCOMPARE(keys(*tab, QStringLiteral("SELECT COUNT(*) FROM I WHERE NAZOV = 'new'")), QList<int>{stored ? 1 : 0});
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PC = 102")), QList<int>{stored ? 4 : 5});
    // Board 20's stored total moves from 0 to 1 only with a successful store; any failed step
    // leaves 0.
    QCOMPARE(keys(*tab, QStringLiteral("SELECT KS FROM ZK WHERE PC = 20")), QList<int>{stored ? 1 : 0});
    // The views show what is stored.
    QCOMPARE(viewKeys(tab->I), keys(*tab, QStringLiteral("SELECT PC FROM I WHERE PCZV = 10 ORDER BY PC")));
    QCOMPARE(tab->I->valueAt(tab->I->findRow(QStringLiteral("PC"), 102), QStringLiteral("PCX")).toInt(),
             stored ? 4 : 5);
    QCOMPARE(tab->ZK->valueAt(tab->ZK->findRow(QStringLiteral("PC"), 20), QStringLiteral("KS")).toInt(),
             stored ? 1 : 0);
    if (stored) {
        QCOMPARE(tab->I->state(), TDataSet::State::Browse);
        return;
    }
    // Pending as typed, without the key it was given: storing again takes a new one.
    QCOMPARE(tab->I->state(), TDataSet::State::Insert);
    QCOMPARE(i.NAZOV.asString(), QStringLiteral("new"));
    QCOMPARE(i.L.asInt(), 100000);
    QCOMPARE(i.PCX.asInt(), 4);
    QVERIFY(i.PC.value().isNull());
    tab->I->cancel();
    // Cancelling leaves the three stored parts of product 10.
    QCOMPARE(tab->I->recordCount(), 3);
}

void RecordsTest::storeProductCalculatesANewCount_data()
{
    // count is typed into product 10 and storedCount is the KS stored afterwards. Part 100 has 33
    // pieces on board 20, so three products give 99 pieces; 999 give 32967, and the refusal is
    // Text(5), CR LF and UnfitTotalText for B20 with that number, in parentheses.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("boards");      // the board's pieces stored afterwards
    QTest::addColumn<QString>("message"); // empty: none
    // The stored total (0) is stale on purpose: only a calculation corrects it.
    QTest::newRow("made three times") << 3 << 3 << 99 << QString();
    QTest::newRow("count unchanged: no calculation") << 1 << 1 << 0 << QString();
    // 999 times 33 pieces do not fit the total: the old count stays with the old totals.
    QTest::newRow("totals do not fit: the count is not stored")
        << 999 << 1 << 0
        << (TTab::Text(5) + QStringLiteral("\r\n(") + TTab::UnfitTotalText(QStringLiteral("B20"), 32967, false) + u')');
}

void RecordsTest::storeProductCalculatesANewCount()
{
    QFETCH(int, count);
    QFETCH(int, storedCount);
    QFETCH(int, boards);
    QFETCH(QString, message);
    TestProgramDir dir;
    dir.exec(twoJobs() << QStringLiteral("UPDATE I SET KS = 33, L = 100000, W = 50000 WHERE PC = 100"));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(tab->TryEdit(tab->ZV));
    tab->Fields.ZV.KS.setValue(count);
    QCOMPARE(StoreProduct(*tab), message.isEmpty());
    QCOMPARE(rec.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(keys(*tab, QStringLiteral("SELECT KS FROM ZV WHERE PC = 10")), QList<int>{storedCount});
    QCOMPARE(keys(*tab, QStringLiteral("SELECT KS FROM ZK WHERE PC = 20")), QList<int>{boards});
    // A count refused stays in the pending row, for the user to correct.
    QCOMPARE(tab->ZV->state(), message.isEmpty() ? TDataSet::State::Browse : TDataSet::State::Edit);
    QCOMPARE(tab->Fields.ZV.KS.asInt(), count);
    QCOMPARE(tab->ZV->key(), 10);
    // The pending field shows the typed count while the row the view holds keeps the stored one, 1
    // when the count was refused.
    QCOMPARE(tab->ZV->valueAt(tab->ZV->recNo(), QStringLiteral("KS")).toInt(), storedCount);
}

void RecordsTest::deleteCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("message"); // the first line; empty: none
    QTest::addColumn<QString>("state");   // parts, products, the board's pieces afterwards
    // state lists job 1's parts, its products and board 20's total. Deleting product 10 removes
    // parts 100 to 102; deleting part 100 removes it alone; both leave the board at 0, since part
    // 100 was the only part on it. Every failure leaves before, the stale 5 included.
    const QString before = QStringLiteral("I 100 101 102 110 | ZV 10 11 | boards 5");
    const QString deleteFailed = QStringLiteral("Prepáčte, nemôžem vymazať tento záznam !");
    QTest::newRow("product") << "product" << QStringList() << QString() << QStringLiteral("I 110 | ZV 11 | boards 0");
    QTest::newRow("part") << "part" << QStringList() << QString()
                          << QStringLiteral("I 101 102 110 | ZV 10 11 | boards 0");
    QTest::newRow("product, calculation fails: the product stays")
        << "product" << failingWrites(QStringLiteral("ZK"), QStringLiteral("UPDATE")) << TTab::Text(5) << before;
    QTest::newRow("part, calculation fails: the part stays")
        << "part" << failingWrites(QStringLiteral("ZK"), QStringLiteral("UPDATE")) << TTab::Text(5) << before;
    QTest::newRow("part, renumbering fails: the part stays")
        << "part" << failingWrites(QStringLiteral("I"), QStringLiteral("UPDATE")) << deleteFailed << before;
    QTest::newRow("product, deletion fails")
        << "product" << failingWrites(QStringLiteral("ZV"), QStringLiteral("DELETE")) << deleteFailed << before;
}

// A deletion and the calculation that follows it are one change.
void RecordsTest::deleteCommands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, failing);
    QFETCH(QString, message);
    QFETCH(QString, state);
    TestProgramDir dir;
    // Board 20 holds a stale total (5): a calculation that stays corrects it.
    dir.exec(twoJobs() << QStringLiteral("UPDATE I SET KS = 2, L = 100000, W = 50000 WHERE PC = 100")
                       << QStringLiteral("UPDATE ZK SET KS = 5 WHERE PC = 20") << failing);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(10, tab->ZV));
    QVERIFY(TTab::FindPC(100, tab->I));
    // Both commands return true only when no message was shown, and the first line of the one
    // message must match.
    QCOMPARE(command == u"product" ? DeleteCurrentProduct(*tab) : DeleteCurrentPart(*tab), message.isEmpty());
    QCOMPARE(firstMessageStart(rec), message);
    QCOMPARE(rec.messages.size(), message.isEmpty() ? 0 : 1);
    const auto list = [&](const QString &sql) {
        QStringList s;
        for (int k : keys(*tab, sql))
            s << QString::number(k);
        return s.join(u' ');
    };
    QCOMPARE(QStringLiteral("I %1 | ZV %2 | boards %3")
                 .arg(list(QStringLiteral("SELECT PC FROM I WHERE PCZ = 1 ORDER BY PC")),
                      list(QStringLiteral("SELECT PC FROM ZV WHERE PCZ = 1 ORDER BY PC")),
                      list(QStringLiteral("SELECT KS FROM ZK WHERE PC = 20"))),
             state);
    QCOMPARE(viewKeys(tab->ZV), keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE PCZ = 1 ORDER BY PC")));
    QCOMPARE(viewKeys(tab->I),
             keys(*tab, QStringLiteral("SELECT PC FROM I WHERE PCZV = %1 ORDER BY PC").arg(tab->ZV->key())));
    // The last word of state is the board total, which ZK's view must show as well.
    QCOMPARE(tab->ZK->valueAt(tab->ZK->findRow(QStringLiteral("PC"), 20), QStringLiteral("KS")).toString(),
             state.section(u' ', -1));
}

QTEST_MAIN(RecordsTest)
#include "tst_records.moc"
