/*
 * Qt Test cases for the start of the data module TTab over a temporary program directory. They
 * cover creating and rereading the settings record, short or out-of-range settings blobs, and
 * checking and upgrading the schema version. They also cover stopping with a single message on a
 * broken or incomplete data file, choosing languages from the system, and ending on a termination
 * signal. Each case builds a TestProgramDir, may change its database with SQL, installs a
 * MessageRecorder to collect the messages the start would show, and starts the module with
 * StartTab. versionIn and rowsIn open their own connections to inspect the file from outside the
 * module. cleanup clears the language override and the global record between cases.
 */
#include "TestSupport.h"
#include "core/app/ErrorText.h"
#include "core/app/Language.h"
#include "core/data/Alter_f.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "ui/app/TerminationSignals.h"

#include <QDialog>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <csignal>

// Start-up of the data module, the settings record, the schema version check and upgrade,
// and the language choice.
class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void freshDatabaseCreatesSettingsAndReadsThemBack();
    void shortSettingsBlobFillsOnlyItsLength();
    void damagedUnitsFallBackToDefaults();
    void planValuesOfOlderOrDamagedRecords_data();
    void planValuesOfOlderOrDamagedRecords();
    void olderDatabaseGetsTheBoardSizeColumnsAndKeepsItsRows();
    void missingVersionRowCountsAsVersionZero();
    void newerSchemaStopsBeforeAnyTable();
    void brokenDataFileStops_data();
    void brokenDataFileStops();
    void missingTableStopsNamingIt();
    void missingColumnStopsNamingViewAndColumn_data();
    void missingColumnStopsNamingViewAndColumn();

    void upgradeRunsStepsInOrderAndRecordsVersions();
    void failedUpgradeStepStopsAndWritesNothing();

    void systemLanguageTable_data();
    void systemLanguageTable();
    void noChosenLanguageFollowsTheSystem_data();
    void noChosenLanguageFollowsTheSystem();
    void languageDisplayName();
    void appendErrorText_data();
    void appendErrorText();
    void terminationSignalClosesWindowsAndEndsLoop();
    void terminationSignalEndsAWaitingStart();
};

// Reads CISLO of VER row 1 through a separate connection. It returns -100 when the file cannot be
// opened and -1 when the query fails or the row is missing, so both stay distinct from a real
// version.
static int versionIn(const TestProgramDir &dir)
{
    DbConnection conn(dir.dataFile());
    if (!conn.open(nullptr)) return -100;
    QSqlQuery q(conn.database());
    if (!q.exec(QStringLiteral("SELECT CISLO FROM VER WHERE PC = 1")) || !q.next()) return -1;
    return q.value(0).toInt();
}

// Counts the rows of the named table, with the same -100 and -1 results. The name is appended to
// the SQL as given.
static int rowsIn(const TestProgramDir &dir, const QString &table)
{
    DbConnection conn(dir.dataFile());
    if (!conn.open(nullptr)) return -100;
    QSqlQuery q(conn.database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next()) return -1;
    return q.value(0).toInt();
}

void StartupTest::cleanup()
{
    // -1 removes the system-language override that some cases set.
    TTab::SetSystemLanguageOverride(-1);
    ProgramSettings = TProgramSettings();
}

void StartupTest::freshDatabaseCreatesSettingsAndReadsThemBack()
{
    TestProgramDir dir;
    QVERIFY(dir.isValid());
    MessageRecorder rec;
    {
        // This module is destroyed at the end of the block, so the second start below has to
        // reread everything from the file.
        auto tab = StartTab(dir);
        QVERIFY(!tab->Terminated());
        QVERIFY(tab->CanCalc);
        // A fresh file is brought up to the latest schema version.
        QCOMPARE(tab->AktVerDB, LatestSchemaVersion());
        QCOMPARE(ProgramDir, dir.path());
        QCOMPARE(StockFileName, dir.path() + QStringLiteral("Stock.dat"));
        // An empty settings table gets exactly one record at start-up.
        QCOMPARE(tab->Stp->recordCount(), 1);
        QVERIFY(tab->Stp->asInt(QStringLiteral("PC")) > 0);
        // Units and mail, then board 2800 × 2070 mm, kerf 4, trim 10, edge allowance 30, prices per m², no shortest
        // edge, no plan pages, the first label sheet.
        const QByteArray expected = QByteArray::fromHex("00000000"
                                                        "0604"
                                                        "EE07"
                                                        "0100"
                                                        "C0450400"
                                                        "98280300"
                                                        "90010000"
                                                        "E8030000"
                                                        "B80B0000"
                                                        "0000"
                                                        "00000000"
                                                        "00"
                                                        "00");
        // Compared byte for byte, so any change to the order or width of the record's fields shows
        // up here.
        QCOMPARE(tab->Stp->asBytes(QStringLiteral("DATA")), expected);

        // Every field but LengthUnit gets a value other than its default, so the reread proves
        // each one round-trips. LengthUnit comes back as the default 1030.
        ProgramSettings.Language = 3;
        ProgramSettings.DimensionUnit = 5;
        ProgramSettings.AreaUnit = 2110;
        ProgramSettings.SendByEmail = 0;
        ProgramSettings.BoardLength = 183000;
        ProgramSettings.BoardWidth = 122000;
        ProgramSettings.Kerf = 320;
        ProgramSettings.Trim = 0;
        ProgramSettings.EdgeAllowance = 5000;
        ProgramSettings.PricePerBoard = 1;
        ProgramSettings.SecondPrice = 1;
        ProgramSettings.PlanPages = 1;
        ProgramSettings.LabelSheet = 4;
        tab->SaveSettings();
    }
    // Resetting the global record keeps the values set above from passing the checks without a
    // reread.
    ProgramSettings = TProgramSettings();
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(tab->Stp->recordCount(), 1);
    QCOMPARE(ProgramSettings.Language, qint16(3));
    QCOMPARE(ProgramSettings.DimensionUnit, qint16(5));
    QCOMPARE(ProgramSettings.LengthUnit, qint16(1030));
    QCOMPARE(ProgramSettings.AreaUnit, qint16(2110));
    QCOMPARE(ProgramSettings.SendByEmail, quint8(0));
    QCOMPARE(QList<qint32>({ProgramSettings.BoardLength, ProgramSettings.BoardWidth, ProgramSettings.Kerf,
                            ProgramSettings.Trim, ProgramSettings.EdgeAllowance}),
             QList<qint32>({183000, 122000, 320, 0, 5000}));
    QCOMPARE(ProgramSettings.PricePerBoard, quint8(1));
    QCOMPARE(ProgramSettings.SecondPrice, quint8(1));
    QCOMPARE(ProgramSettings.PlanPages, quint8(1));
    QCOMPARE(ProgramSettings.LabelSheet, quint8(4));
    // A stored language of 3 is also made active at start-up, and it yields the same "pc" that the
    // English rows of the language cases expect.
    QCOMPARE(LanguageDispatcher::activeLanguage(), 3);
    QCOMPARE(PiecesText, QStringLiteral("pc"));
    QCOMPARE(rec.messages, QStringList());
}

void StartupTest::shortSettingsBlobFillsOnlyItsLength()
{
    TestProgramDir dir;
    // Language 2 and the low byte of the dimension unit only.
    dir.exec({QStringLiteral("INSERT INTO STP (PC, DATA) VALUES (1, x'020004')")});
    // LengthUnit is given a non-default value before the start. Since it survives, a three-byte
    // blob changes only the fields it covers and leaves the rest of the record as it was.
    ProgramSettings = TProgramSettings();
    ProgramSettings.LengthUnit = 1110;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(ProgramSettings.Language, qint16(2));
    QCOMPARE(ProgramSettings.DimensionUnit, qint16(4));
    QCOMPARE(ProgramSettings.LengthUnit, qint16(1110));
    QCOMPARE(LanguageDispatcher::activeLanguage(), 2);
    // With language 2 active the fallback is 1, as in the Czech row of
    // noChosenLanguageFollowsTheSystem.
    QCOMPARE(LanguageDispatcher::fallbackLanguage(), 1);
}

void StartupTest::damagedUnitsFallBackToDefaults()
{
    TestProgramDir dir;
    // Dimension unit 9, length unit 0, area unit 60928.
    dir.exec({QStringLiteral("INSERT INTO STP (PC, DATA) VALUES (1, x'03000900000000EE0100')")});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(ProgramSettings.Language, qint16(3));
    // Each out-of-range unit is replaced by its own default (0, 1030 and 2030), while the valid
    // language 3 is kept.
    QCOMPARE(ProgramSettings.DimensionUnit, qint16(0));
    QCOMPARE(ProgramSettings.LengthUnit, qint16(1030));
    QCOMPARE(ProgramSettings.AreaUnit, qint16(2030));
    QCOMPARE(ProgramSettings.SendByEmail, quint8(1));
    QCOMPARE(rec.messages, QStringList());
}

void StartupTest::planValuesOfOlderOrDamagedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    // length, width, kerf, trim, allowance, plan pages, label sheet
    QTest::addColumn<QList<qint32>>("expected");
    // Hundredths of a millimetre: a 2800 × 2070 mm board with kerf 4, trim 10 and allowance 30 mm,
    // the same values as in a fresh record.
    const QList<qint32> defaults{280000, 207000, 400, 1000, 3000, 0, 0};
    // A blob that ends after the units gives every plan value its default.
    QTest::newRow("a record of the units only") << QByteArray::fromHex("030000000604EE070100") << defaults;
    QTest::newRow("stored values") << QByteArray::fromHex("030000000604EE070100"
                                                          "10270000"
                                                          "204E0000"
                                                          "00000000"
                                                          "64000000"
                                                          "00000000"
                                                          "0000")
                                   << QList<qint32>{10000, 20000, 0, 100, 0, 0, 0};
    // Against the stored-values row, which keeps a kerf and an allowance of 0, negative ones are
    // replaced here, and so is a board side of 0.
    QTest::newRow("no board, negative kerf and allowance") << QByteArray::fromHex("030000000604EE070100"
                                                                                  "00000000"
                                                                                  "FFFFFFFF"
                                                                                  "FFFFFFFF"
                                                                                  "E8030000"
                                                                                  "FFFFFFFF"
                                                                                  "0000")
                                                           << defaults;
    // Only the oversized length reverts. The width 20000 and the kerf are kept, and a trim and
    // allowance of 0 stay 0.
    QTest::newRow("a board side beyond 100 m") << QByteArray::fromHex("030000000604EE070100"
                                                                      "81969800"
                                                                      "204E0000"
                                                                      "90010000"
                                                                      "00000000"
                                                                      "00000000"
                                                                      "0000")
                                               << QList<qint32>{280000, 20000, 400, 0, 0, 0, 0};
    // 10 mm on each side of a 15 mm wide board leaves nothing; the default trim would not either.
    QTest::newRow("a trim that leaves nothing of the board") << QByteArray::fromHex("030000000604EE070100"
                                                                                    "10270000"
                                                                                    "DC050000"
                                                                                    "90010000"
                                                                                    "E8030000"
                                                                                    "00000000"
                                                                                    "0000")
                                                             << QList<qint32>{10000, 1500, 400, 0, 0, 0, 0};
    // Ten bytes of units, five plan values of four bytes each, then two and four more bytes make
    // 36. The rows below append one or two bytes to this record.
    const QByteArray record36 = QByteArray::fromHex("030000000604EE070100"
                                                    "10270000"
                                                    "204E0000"
                                                    "90010000"
                                                    "E8030000"
                                                    "B80B0000"
                                                    "0000"
                                                    "00000000");
    QTest::newRow("a record before the plan pages") << record36 << QList<qint32>{10000, 20000, 400, 1000, 3000, 0, 0};
    // One appended byte supplies the plan pages, which read back as 1.
    QTest::newRow("plan pages on") << record36 + QByteArray::fromHex("01")
                                   << QList<qint32>{10000, 20000, 400, 1000, 3000, 1, 0};
    // The byte 7F reads back as 1, not as its own value.
    QTest::newRow("a damaged plan pages byte")
        << record36 + QByteArray::fromHex("7F") << QList<qint32>{10000, 20000, 400, 1000, 3000, 1, 0};
    // The labels' preview offers the first sheet for a number it has no sheet for.
    QTest::newRow("the third label sheet")
        << record36 + QByteArray::fromHex("0102") << QList<qint32>{10000, 20000, 400, 1000, 3000, 1, 2};
    // The label sheet byte is kept as stored, even for a number with no sheet.
    QTest::newRow("a label sheet beyond the list")
        << record36 + QByteArray::fromHex("00FF") << QList<qint32>{10000, 20000, 400, 1000, 3000, 0, 255};
}

void StartupTest::planValuesOfOlderOrDamagedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QList<qint32>, expected);
    TestProgramDir dir;
    // The blob is written into STP before the start, so the start reads it instead of writing a
    // default record.
    dir.exec({QStringLiteral("INSERT INTO STP (PC, DATA) VALUES (1, x'%1')").arg(QString::fromLatin1(record.toHex()))});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(QList<qint32>({ProgramSettings.BoardLength, ProgramSettings.BoardWidth, ProgramSettings.Kerf,
                            ProgramSettings.Trim, ProgramSettings.EdgeAllowance, ProgramSettings.PlanPages,
                            ProgramSettings.LabelSheet}),
             expected);
    // Every row carries the same units, which must come through unchanged.
    QCOMPARE(ProgramSettings.DimensionUnit, qint16(0));
    QCOMPARE(ProgramSettings.AreaUnit, qint16(2030));
    QCOMPARE(rec.messages, QStringList());
}

void StartupTest::olderDatabaseGetsTheBoardSizeColumnsAndKeepsItsRows()
{
    // A database of version 1: the job's materials without their board size.
    TestProgramDir dir(false);
    // An empty result means the file was created without error.
    QCOMPARE(CreateDataFile(dir.dataFile(), DefaultSchemaScript(), {}), QString());
    // A material row written before the upgrade must survive it with its values unchanged.
    dir.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Job')"),
              QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                             "VALUES (4, 1, 1, 'DTD', 'Board', 3, 123, 1800, 255)")});
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(!tab->Terminated());
        QCOMPARE(tab->AktVerDB, LatestSchemaVersion());
        QCOMPARE(rec.messages, QStringList());
        QVERIFY(TTab::FindPC(4, tab->ZK));
        QCOMPARE(tab->Fields.ZK.KS.asInt(), 3);
        QCOMPARE(tab->Fields.ZK.PLDL.asInt64(), qint64(123));
        // The added columns read as null for rows that existed before them.
        QVERIFY(tab->Fields.ZK.DLZKA.value().isNull());
        QVERIFY(tab->Fields.ZK.SIRKA.value().isNull());
    }
    // A separate connection, opened after the module is gone, confirms that the new version
    // reached the file.
    QCOMPARE(versionIn(dir), LatestSchemaVersion());
}

void StartupTest::missingVersionRowCountsAsVersionZero()
{
    // A version 1 file: the schema script without the later steps.
    TestProgramDir dir(false);
    QCOMPARE(CreateDataFile(dir.dataFile(), DefaultSchemaScript(), {}), QString());
    // Without a VER row, the start treats the version as 0 and runs every step.
    dir.exec({QStringLiteral("DELETE FROM VER")});
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(!tab->Terminated());
        QCOMPARE(tab->AktVerDB, LatestSchemaVersion());
        QVERIFY(tab->Z->isActive());
        QCOMPARE(rec.messages, QStringList());
    }
    // The version reached is recorded, so that the next start does not run the steps again.
    QCOMPARE(rowsIn(dir, QStringLiteral("VER")), 1);
    QCOMPARE(versionIn(dir), LatestSchemaVersion());
    // A second start, with its own recorder, must raise no message either.
    MessageRecorder again;
    QVERIFY(!StartTab(dir)->Terminated());
    QCOMPARE(again.messages, QStringList());
}

void StartupTest::newerSchemaStopsBeforeAnyTable()
{
    TestProgramDir dir;
    const int newer = LatestSchemaVersion() + 1;
    // Marks the file as one version newer than the program knows.
    dir.exec({QStringLiteral("UPDATE VER SET CISLO = %1 WHERE PC = 1").arg(newer)});
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(tab->Terminated());
        QVERIFY(!tab->CanCalc);
        // Neither the settings table nor Z is opened after the stop.
        QVERIFY(!tab->Stp->isActive());
        QVERIFY(!tab->Z->isActive());
        QCOMPARE(rec.messages,
                 QStringList{QStringLiteral("Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !")});
    }
    // No settings record is written, and the version is left as found.
    QCOMPARE(rowsIn(dir, QStringLiteral("STP")), 0);
    QCOMPARE(versionIn(dir), newer);
}

void StartupTest::brokenDataFileStops_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    // A false present means no file is written at all.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a database") << QByteArray(20000, 'x') << true;
    // An existing file of zero bytes, unlike the missing case.
    QTest::newRow("empty file") << QByteArray() << true;
}

void StartupTest::brokenDataFileStops()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    // The directory starts without a data file, so only what this row writes is there.
    TestProgramDir dir(false);
    if (present) {
        QFile f(dir.dataFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(tab->Terminated());
    QCOMPARE(rec.messages.size(), 1);
    // The Slovak text with the file path, then CR LF and the database error in parentheses, the
    // layout AppendErrorText produces.
    const QString expectedStart =
        QStringLiteral("Prepáčte, nemôžem otvoriť databázový súbor ") + dir.dataFile() + QStringLiteral(" !\r\n(");
    // Only the frame is checked; the error text inside the parentheses is not compared.
    QVERIFY2(rec.messages.first().startsWith(expectedStart), qPrintable(rec.messages.first()));
    QVERIFY(rec.messages.first().endsWith(u')'));
    // The program never creates Data.dat.
    QCOMPARE(QFile::exists(dir.dataFile()), present);
}

// The start reads the columns of all its tables at once; one table missing still stops the start
// with the table named, and nothing is written.
void StartupTest::missingTableStopsNamingIt()
{
    TestProgramDir dir;
    // Drops a table that the start reads.
    dir.exec({QStringLiteral("DROP TABLE WI")});
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(tab->Terminated());
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages.first().startsWith(QStringLiteral("Prepáčte, nemôžem otvoriť databázový súbor ")),
                 qPrintable(rec.messages.first()));
        QVERIFY2(rec.messages.first().contains(QStringLiteral("Table WI does not exist")),
                 qPrintable(rec.messages.first()));
    }
    // No settings record was written before the start stopped.
    QCOMPARE(rowsIn(dir, QStringLiteral("STP")), 0);
}

// Every column the program reads is resolved at start-up: a Data.dat whose table lacks one stops
// the start with the view and the column named, before anything is written, rather than reading 0
// where the column should be.
void StartupTest::missingColumnStopsNamingViewAndColumn_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("named");
    // Each row drops one column and names the view as the program calls it. For WI, STP and VER
    // that name is written Wi, Stp and Ver.
    QTest::newRow("a material's colour") << "ALTER TABLE ZK DROP COLOR"
                                         << "View ZK has no field COLOR";
    QTest::newRow("a part's last strip") << "ALTER TABLE I DROP PCP4"
                                         << "View I has no field PCP4";
    QTest::newRow("a product's count") << "ALTER TABLE ZV DROP KS"
                                       << "View ZV has no field KS";
    QTest::newRow("a job's note") << "ALTER TABLE Z DROP POZN"
                                  << "View Z has no field POZN";
    QTest::newRow("a placement's texts") << "ALTER TABLE WI DROP TEXTY"
                                         << "View Wi has no field TEXTY";
    QTest::newRow("the settings record") << "ALTER TABLE STP DROP DATA"
                                         << "View Stp has no field DATA";
    QTest::newRow("the schema's number") << "ALTER TABLE VER DROP CISLO"
                                         << "View Ver has no field CISLO";
}

void StartupTest::missingColumnStopsNamingViewAndColumn()
{
    QFETCH(QString, drop);
    QFETCH(QString, named);
    TestProgramDir dir;
    dir.exec({drop});
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(tab->Terminated());
        QCOMPARE(rec.messages.size(), 1);
        // The whole message is compared, including the path and the parentheses.
        const QString expected = QStringLiteral("Prepáčte, nemôžem otvoriť databázový súbor ") + dir.dataFile() +
                                 QStringLiteral(" !\r\n(") + named + u')';
        QCOMPARE(rec.messages.first(), expected);
    }
    QCOMPARE(rowsIn(dir, QStringLiteral("STP")), 0);
}

void StartupTest::upgradeRunsStepsInOrderAndRecordsVersions()
{
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    // The module now takes the file to be at version 0 with 3 as the target, so all three steps
    // run.
    tab->AktVerDB = 0;
    tab->LastVerDB = 3;
    // Given out of order: step 2 uses the table that step 1 makes.
    const QVector<AlterStep> steps = {
        {3, {QStringLiteral("INSERT INTO T_UP (A) VALUES (3)")}},
        {2, {QStringLiteral("ALTER TABLE T_UP ADD B INTEGER"), QStringLiteral("INSERT INTO T_UP (A) VALUES (2)")}},
        {1, {QStringLiteral("CREATE TABLE T_UP (A INTEGER)")}},
    };
    // Step 2 alters the table that step 1 creates, so this can only succeed if the steps run in
    // version order rather than list order.
    QVERIFY(RunAlter(tab.get(), steps));
    QCOMPARE(tab->AktVerDB, 3);
    QCOMPARE(rec.messages, QStringList());
    QSqlQuery q(tab->DB());
    // LIST is a Firebird aggregate. Ordering in the subquery makes the text "2,3" stable: step 1
    // inserts no row, and steps 2 and 3 insert one each.
    QVERIFY(q.exec(QStringLiteral("SELECT LIST(A, ',') FROM (SELECT A FROM T_UP ORDER BY A)")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("2,3"));
    // The last version run is recorded in VER.
    QVERIFY(q.exec(QStringLiteral("SELECT CISLO FROM VER WHERE PC = 1")) && q.next());
    QCOMPARE(q.value(0).toInt(), 3);
}

void StartupTest::failedUpgradeStepStopsAndWritesNothing()
{
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The file's version is reset as well, so any version written by the failing run would show
    // below.
    QSqlQuery(tab->DB()).exec(QStringLiteral("UPDATE VER SET CISLO = 0 WHERE PC = 1"));
    tab->AktVerDB = 0;
    tab->LastVerDB = 2;
    const QVector<AlterStep> steps = {
        {1,
         {QStringLiteral("CREATE TABLE T_OK (A INTEGER)"), QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (1)"),
          QStringLiteral("CREATE TABLE T_NEVER (A INTEGER)")}},
        {2, {QStringLiteral("CREATE TABLE T_NEVER2 (A INTEGER)")}},
    };
    // Using TAlter directly, rather than RunAlter, gives access to AlterErr and ZapisCisloVerzie.
    TAlter alter(tab.get(), steps);
    QVERIFY(!alter.DoAlter());
    QVERIFY(alter.AlterErr);
    QCOMPARE(rec.messages.size(), 1);
    // The message starts with V0, a CR, the failing statement and another CR.
    QVERIFY2(rec.messages.first().startsWith(QStringLiteral("V0\rINSERT INTO NO_SUCH_TABLE VALUES (1)\r")),
             qPrintable(rec.messages.first()));
    // A failed step never records its version, even when asked to.
    alter.ZapisCisloVerzie(1);
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("SELECT CISLO FROM VER WHERE PC = 1")) && q.next());
    // Still 0 after ZapisCisloVerzie(1).
    QCOMPARE(q.value(0).toInt(), 0);
    // Neither the statement after the failed one in step 1 nor step 2 ran, so neither table is in
    // the system catalogue.
    QVERIFY(q.exec(QStringLiteral(
                "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('T_NEVER', 'T_NEVER2')")) &&
            q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void StartupTest::systemLanguageTable_data()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<int>("number");
    // A Qt language goes through its primary id to the program's language number. Serbian and
    // Croatian share 5, and languages without an entry of their own get 3, the number English has.
    QTest::newRow("Slovak") << int(QLocale::Slovak) << 1;
    QTest::newRow("Czech") << int(QLocale::Czech) << 2;
    QTest::newRow("Polish") << int(QLocale::Polish) << 4;
    QTest::newRow("Serbian") << int(QLocale::Serbian) << 5;
    QTest::newRow("Croatian") << int(QLocale::Croatian) << 5;
    QTest::newRow("Italian") << int(QLocale::Italian) << 6;
    QTest::newRow("German") << int(QLocale::German) << 7;
    QTest::newRow("Turkish") << int(QLocale::Turkish) << 8;
    QTest::newRow("Spanish") << int(QLocale::Spanish) << 9;
    QTest::newRow("French") << int(QLocale::French) << 10;
    QTest::newRow("Russian") << int(QLocale::Russian) << 11;
    QTest::newRow("Portuguese") << int(QLocale::Portuguese) << 12;
    QTest::newRow("English") << int(QLocale::English) << 3;
    QTest::newRow("Japanese") << int(QLocale::Japanese) << 3;
    QTest::newRow("Hungarian (unknown)") << int(QLocale::Hungarian) << 3;
}

void StartupTest::systemLanguageTable()
{
    QFETCH(int, locale);
    QFETCH(int, number);
    QCOMPARE(LanguageFromPrimaryId(PrimaryLanguageId(QLocale::Language(locale))), number);
}

void StartupTest::noChosenLanguageFollowsTheSystem_data()
{
    QTest::addColumn<int>("primaryId");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<QString>("pieces");
    // The first column is a system primary id, as passed to SetSystemLanguageOverride, not a Qt
    // enum value.
    QTest::newRow("Slovak system") << 0x1B << 1 << 3 << QStringLiteral("ks");
    QTest::newRow("Czech system") << 0x05 << 2 << 1 << QStringLiteral("ks");
    QTest::newRow("Japanese system") << 0x11 << 3 << 3 << QStringLiteral("pc");
    // Portuguese has its own number, 12, yet PiecesText is "pc", as for English, with English as
    // the fallback.
    QTest::newRow("Portuguese system shows English") << 0x16 << 12 << 3 << QStringLiteral("pc");
}

void StartupTest::noChosenLanguageFollowsTheSystem()
{
    QFETCH(int, primaryId);
    QFETCH(int, active);
    QFETCH(int, fallback);
    QFETCH(QString, pieces);
    TestProgramDir dir;
    // The override must be in place before StartTab, which is when the language is chosen.
    TTab::SetSystemLanguageOverride(primaryId);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(LanguageDispatcher::activeLanguage(), active);
    QCOMPARE(LanguageDispatcher::fallbackLanguage(), fallback);
    QCOMPARE(PiecesText, pieces);
    // Language 1 followed by NastavHardString yields "ks" in every row, whatever the system
    // language was.
    tab->CheckSetLng(1);
    tab->NastavHardString();
    QCOMPARE(PiecesText, QStringLiteral("ks"));
}

void StartupTest::languageDisplayName()
{
    int flag = 0;
    // Returns the English name followed by the native name in parentheses, and writes a number
    // through the pointer. An unknown name comes back unchanged, with -1 written.
    QCOMPARE(TTab::LanguageDisplayName(QStringLiteral("Slovak"), &flag), QStringLiteral("Slovak (Slovenčina)"));
    QCOMPARE(flag, 124);
    QCOMPARE(TTab::LanguageDisplayName(QStringLiteral("Russian"), &flag),
             QStringLiteral("Russian (") + QString::fromUtf16(u"\u0050\u0079\u0063\u0063\u0138\u0438\u0439") + u')');
    QCOMPARE(flag, 149);
    QCOMPARE(TTab::LanguageDisplayName(QStringLiteral("Klingon"), &flag), QStringLiteral("Klingon"));
    QCOMPARE(flag, -1);
}

void StartupTest::appendErrorText_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The error is trimmed and placed in parentheses after CR LF.
    QTest::newRow("text and error") << QStringLiteral("  disk full ") << QStringLiteral("Cannot")
                                    << QStringLiteral("Cannot\r\n(disk full)");
    // An empty text is replaced by the Slovak access-denied text.
    QTest::newRow("no text: access denied")
        << QStringLiteral("x") << QString() << QStringLiteral("Odopretý prístup\r\n(x)");
    // A blank error leaves only the text and the CR LF.
    QTest::newRow("blank error") << QStringLiteral("   ") << QStringLiteral("Cannot") << QStringLiteral("Cannot\r\n");
}

void StartupTest::appendErrorText()
{
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Language 1 makes the replacement text the Slovak one.
    LanguageDispatcher::setLanguage(1, 3);
    QCOMPARE(AppendErrorText(DbError(error), text), expected);
}

void StartupTest::terminationSignalClosesWindowsAndEndsLoop()
{
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The handlers are installed before the signal is raised from the event loop 50 ms later.
    CloseOnTerminationSignals();
    QWidget window;
    window.show();
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    // A guard in case the signal is lost: the test then fails instead of hanging.
    bool guardFired = false;
    QTimer::singleShot(10000, [&guardFired] {
        guardFired = true;
        QCoreApplication::quit();
    });
    // Returns once the handler has closed the window and ended the loop, or once the guard quits
    // it.
    QCoreApplication::exec();
    QVERIFY(!guardFired);
    QVERIFY(!window.isVisible());
}

// A logout while the start-up waits on the user (the question about a missing stock list, asked
// after the engine has attached and put in handlers of its own) closes the question, and the start
// knows that it is to end.
void StartupTest::terminationSignalEndsAWaitingStart()
{
    TestProgramDir dir;
    // Stock.dat is removed, or found absent, so that the start asks its question.
    QVERIFY(QFile::remove(dir.path() + QStringLiteral("Stock.dat")) ||
            !QFile::exists(dir.path() + QStringLiteral("Stock.dat")));
    CloseOnTerminationSignals();
    // Stands in for the message box with a real modal QDialog and raises SIGTERM 50 ms into its
    // loop. It returns 2 if the dialog is accepted and 0 otherwise.
    struct DialogPresenter : MessagePresenter {
        bool guardFired = false;
        int shown = 0;
        int show(int, const QString &) override
        {
            ++shown;
            QDialog question;
            QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            // The guard uses the dialog as its context, so it is dropped when the dialog is
            // destroyed at the end of show.
            QTimer::singleShot(10000, &question, [&] {
                guardFired = true;
                question.reject();
            });
            return question.exec() == QDialog::Accepted ? 2 : 0;
        }
    } presenter;
    // The previous presenter is put back right after construction, because this one lives only in
    // this function.
    MessagePresenter *previous = SetMessagePresenter(&presenter);
    // The constructor runs the whole start, question included.
    auto tab = std::make_unique<TTab>(dir.path());
    SetMessagePresenter(previous);
    // Exactly one question was shown.
    QCOMPARE(presenter.shown, 1);
    QVERIFY(!presenter.guardFired);
    // The signal was recorded, which tells the start that it is to end.
    QVERIFY(TerminationRequested());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
