#include "TestSupport.h"
#include "core/data/DataSetModel.h"
#include "core/data/Tab_f.h"

#include <QSqlQuery>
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
    void memTableUpdatesAndDeletesByKey();
};

// Job 1: products 10 (parts 100, 101, 102 numbered 1..3) and 11 (part 110); materials 20 (board)
// and 21 (strip). Job 2: product 12 with part 120, material 22.
static QStringList twoJobs()
{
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

static QList<int> keys(TTab &tab, const QString &sql)
{
    QList<int> result;
    QSqlQuery q(tab.DB());
    if (!q.exec(sql)) return {-1};
    while (q.next())
        result << q.value(0).toInt();
    return result;
}

static QList<int> viewKeys(const TDataSet *view)
{
    QList<int> result;
    for (int r = 0; r < view->recordCount(); ++r)
        result << view->valueAt(r, view->fieldIndex(QStringLiteral("PC"))).toInt();
    std::sort(result.begin(), result.end()); // Z imposes no order
    return result;
}

void RecordsTest::newKeyCreatesMissingGeneratorAboveExistingRows_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("keys 1..7") << 7 << 8;
    QTest::newRow("empty table") << 0 << 1;
}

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

void RecordsTest::tryPostGivesKeysAndStoresAllColumnTypes()
{
    TestProgramDir dir;
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(tab->TryInsert(tab->Z));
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
        tab->ZK->setValue(QStringLiteral("IMG"), QByteArray("\x89PNG\0\1\2", 7));
        QVERIFY(tab->TryPost(tab->ZK));
        QCOMPARE(rec.messages, QStringList());
    }
    auto tab = StartTab(dir);
    QCOMPARE(tab->Z->recordCount(), 1);
    QCOMPARE(tab->Z->asString(QStringLiteral("POZN")), QStringLiteral("Poznámka\r\ndruhý riadok ☺"));
    QCOMPARE(tab->ZK->recordCount(), 1);
    QCOMPARE(tab->ZK->asInt(QStringLiteral("PCZ")), tab->Z->key());
    // CHAR columns come back without their trailing blanks.
    QCOMPARE(tab->ZK->asString(QStringLiteral("KOD")), QStringLiteral("DTD18"));
    QCOMPARE(tab->ZK->asInt64(QStringLiteral("PLDL")), Q_INT64_C(12345678901234));
    QCOMPARE(tab->ZK->asBytes(QStringLiteral("IMG")), QByteArray("\x89PNG\0\1\2", 7));
    QCOMPARE(tab->ZKPM->recordCount(), 1);
    QCOMPARE(tab->ZKHP->recordCount(), 0);
}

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
    QCOMPARE(tab->ZV->recNo(), 2);
    QCOMPARE(tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("v3"));
    QVERIFY(tab->TryInsert(tab->I));
    QCOMPARE(tab->I->asInt(QStringLiteral("PCZV")), tab->ZV->key());
    tab->I->cancel();
    QCOMPARE(tab->I->recordCount(), 0);
}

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
    QStringList sql{QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
                    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'v', 1)"),
                    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'other', 1)"),
                    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV) VALUES (100, 1, 2, 7, 'other')"),
                    QStringLiteral("CREATE TABLE WRITES (PC INTEGER)")};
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
    QCOMPARE(tab->NewKey(QStringLiteral("Z"), 1), 8);
    QCOMPARE(tab->NewKey(QStringLiteral("Z"), 1), 9);
    QCOMPARE(rec.messages, QStringList());
}

void RecordsTest::unknownFieldNamesFailLoudly()
{
    TestProgramDir dir;
    dir.exec(twoJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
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
    QVERIFY(tab->TryInsert(tab->Z));
    QCOMPARE(message([&] { tab->Z->setValue(QStringLiteral("NAME"), 1); }), QStringLiteral("View Z has no field NAME"));
    tab->Z->cancel();
    // A view not opened yet learns its columns when a handle is asked for.
    TTable unopened(QStringLiteral("Parts"), QStringLiteral("I"));
    unopened.setDatabase(tab->DB());
    QVERIFY(unopened.field(QStringLiteral("POPIS")).isValid());
    QCOMPARE(message([&] { unopened.field(QStringLiteral("POPISX")); }),
             QStringLiteral("View Parts has no field POPISX"));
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
    QVERIFY(TTab::FindPC(11, tab->ZV));
    QCOMPARE(name.asString(), QStringLiteral("v11"));
    QCOMPARE(name.stringAt(0), QStringLiteral("v10"));
    QVERIFY(tab->TryEdit(tab->ZV));
    name.setValue(QStringLiteral("renamed"));
    QCOMPARE(name.asString(), QStringLiteral("renamed"));
    QVERIFY(tab->TryPost(tab->ZV));
    QCOMPARE(xName.asString(), QStringLiteral("renamed - 1 ks"));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE NAZOV = 'renamed'")), QList<int>{11});

    // An in-memory table that gains a field moves its calculated fields; handles follow.
    TMemTable mem(QStringLiteral("mem"));
    mem.addField(QStringLiteral("PC"), QMetaType::Int);
    mem.addCalcField(QStringLiteral("twice"), QMetaType::Int);
    const TFieldRef twice = mem.field(QStringLiteral("twice"));
    mem.addField(QStringLiteral("Kod"), QMetaType::QString);
    mem.setCalcHandler([&](TDataSet &set) { set.setCalcValue(twice.index(), set.value(0).toInt() * 2); });
    mem.appendRow({21, QStringLiteral("k")});
    mem.open();
    QCOMPARE(twice.asInt(), 42);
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
    QVERIFY2(tab->Z->lastError().contains(QStringLiteral("(I)")), qPrintable(tab->Z->lastError()));
    QCOMPARE(tab->I->asString(QStringLiteral("NAZOV")), QStringLiteral("typed"));
    QVERIFY(TTab::FindPC(1, tab->Z)); // no move at all is fine
    // A move that leaves the detail's rows as they are is fine too.
    tab->Z->refresh();

    QVERIFY(tab->TryPost(tab->I));
    QCOMPARE(keys(*tab, QStringLiteral("SELECT PC FROM I WHERE NAZOV = 'typed'")), QList<int>{101});
    QVERIFY(TTab::FindPC(2, tab->Z));
    QCOMPARE(rec.messages, QStringList());
}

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
        QVERIFY(q.exec(QStringLiteral("UPDATE Z SET PC = 3 WHERE PC = 1")));
    }
    QVERIFY_THROWS_EXCEPTION(TPendingRowError, tab->Z->refresh());
    QCOMPARE(tab->Z->key(), 1);
    QCOMPARE(tab->ZV->state(), TDataSet::State::Insert);
    QCOMPARE(tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("new product"));
    tab->ZV->cancel();
    tab->Z->refresh();
    QCOMPARE(viewKeys(tab->Z), (QList<int>{2, 3}));
}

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
    const QString pcx = list(keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PCZV = 10 ORDER BY PCX")));
    QCOMPARE(QStringList({stored(QStringLiteral("I")), stored(QStringLiteral("ZV")), stored(QStringLiteral("ZK")),
                          stored(QStringLiteral("Z")), QStringLiteral("PCX ") + pcx})
                 .join(QStringLiteral(" | "))
                 .trimmed(),
             state);
    // The views show the database: the current job's products and parts, and the parts' numbers.
    QCOMPARE(viewKeys(tab->Z), keys(*tab, QStringLiteral("SELECT PC FROM Z ORDER BY PC")));
    QCOMPARE(viewKeys(tab->ZV),
             keys(*tab, QStringLiteral("SELECT PC FROM ZV WHERE PCZ = %1 ORDER BY PC").arg(tab->Z->key())));
    QList<int> shownPcx;
    for (int r = 0; r < tab->I->recordCount(); ++r)
        shownPcx << tab->I->valueAt(r, QStringLiteral("PCX")).toInt();
    std::sort(shownPcx.begin(), shownPcx.end());
    QCOMPARE(shownPcx,
             keys(*tab, QStringLiteral("SELECT PCX FROM I WHERE PCZV = %1 ORDER BY PCX").arg(tab->ZV->key())));
}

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
    try {
        DbTransaction tr(tab->DB());
        tab->ZV->insert();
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
    QCOMPARE(mem.valueAt(mem.findRow(0, 4), 1).toInt(), 40);
    QCOMPARE(mem.valueAt(mem.findRow(0, 5), 1).toInt(), 7);
}

QTEST_MAIN(RecordsTest)
#include "tst_records.moc"
