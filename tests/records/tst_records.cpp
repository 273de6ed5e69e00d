#include "TestSupport.h"
#include "core/Tab_f.h"

#include <QSqlQuery>
#include <QtTest>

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
};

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

QTEST_MAIN(RecordsTest)
#include "tst_records.moc"
