#include "RunningProgram.h"
#include "TestFirebirdServer.h"
#include "TestSupport.h"
#include "core/data/Alter_f.h"
#include "core/data/DbCreate.h"
#include "core/data/JobCommands.h"
#include "core/data/JobWatch.h"
#include "core/data/Tab_f.h"
#include "ui/windows/Pl_f.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <QProcess>
#include <QSqlRecord>

#include <csignal>
#include <future>
#include <thread>

// Two computers on one job: two data modules on one Data.dat in one process stand in for them
// (the embedded engine lets one process attach twice).
class SyncTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system
    void olderDatabaseGetsRowVersions();
    void storeAfterAnotherComputer_data();
    void storeAfterAnotherComputer();
    void ownStoresAreNeverRefused();
    void jobCommandWaitsForAnotherComputersTransaction();
    void otherComputersChangesAreShown();
    void jobDeletedElsewhereMovesToAnother_data();
    void jobDeletedElsewhereMovesToAnother();
    void mainWindowSaysWhichJobWasDeleted();

    void killedInTheMiddleLeavesAllOld_data();
    void killedInTheMiddleLeavesAllOld();

    // Two clients of a Firebird server.
    void serverClientsSeeEachOthersChanges();
};

// Jobs 1, 2, 3; job 1 holds product 10 with parts 100 (on board 4) and 101, and the board 4.
static QStringList threeJobs()
{
    return {QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Kúpeľňa')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (3, 'Chodba')"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (10, 1, 'Skrinka', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (20, 2, 'Zrkadlo', 1)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, L, W, PCMAT) "
                           "VALUES (100, 1, 10, 1, 'Bok', 2, 700, 500, 4)"),
            QStringLiteral(
                "INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, L, W) VALUES (101, 1, 10, 2, 'Dno', 1, 600, 500)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(4, 1, 1, 'DTD18', 'Dub', 2, 700000, 18, 0)")};
}

static TTable *viewOf(TTab &tab, const QString &name)
{
    return name == u"Z" ? tab.Z : name == u"ZV" ? tab.ZV : name == u"I" ? tab.I : tab.ZK;
}

static void showPart(TTab &tab, int part)
{
    QVERIFY(TTab::FindPC(1, tab.Z));
    QVERIFY(TTab::FindPC(10, tab.ZV));
    QVERIFY(TTab::FindPC(part, tab.I));
    QVERIFY(TTab::FindPC(4, tab.ZK));
}

static QVariant storedValue(TTab &tab, const QString &sql)
{
    QSqlQuery q(tab.DB());
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

void SyncTest::olderDatabaseGetsRowVersions()
{
    // A database of the version before row versions, with rows of every job table.
    TestProgramDir dir(false);
    QVector<AlterStep> older;
    for (const AlterStep &step : SchemaSteps())
        if (step.version < 4) older << step;
    QCOMPARE(CreateDataFile(dir.dataFile(), DefaultSchemaScript(), older), QString());
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(!tab->Terminated());
    QCOMPARE(tab->AktVerDB, LatestSchemaVersion());
    QCOMPARE(rec.messages, QStringList());
    for (const char *table : {"Z", "ZV", "I", "ZK"})
        QCOMPARE(storedValue(
                     *tab,
                     QStringLiteral("SELECT RV FROM %1 WHERE PC = (SELECT MIN(PC) FROM %1)").arg(QLatin1String(table))),
                 QVariant(0));
    // Every update counts the version up, also one by a statement of another program.
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("UPDATE I SET KS = 3 WHERE PC = 100")));
    QVERIFY(q.exec(QStringLiteral("UPDATE I SET KS = 4 WHERE PC = 100")));
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT RV FROM I WHERE PC = 100")), QVariant(2));
    // Running the step again changes nothing.
    tab->AktVerDB = 3;
    QVERIFY(RunAlter(tab.get()));
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT RV FROM I WHERE PC = 100")), QVariant(2));
    QCOMPARE(rec.messages, QStringList());
}

void SyncTest::storeAfterAnotherComputer_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("partCommand");
    QTest::addColumn<QString>("message");
    const QString keep = QStringLiteral("\nVaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.");
    const QString lost = QStringLiteral("\nVaše údaje zostali v okne, uložiť ich už nemožno.");
    QTest::newRow("part changed, stored with renumbering and calculation")
        << "I" << 100 << false << true << QStringLiteral("Dielec „Bok“ medzitým zmenil iný počítač.") + keep;
    QTest::newRow("part deleted, stored with renumbering and calculation")
        << "I" << 100 << true << true << QStringLiteral("Dielec „Bok“ medzitým vymazal iný počítač.") + lost;
    QTest::newRow("part changed") << "I" << 101 << false << false
                                  << QStringLiteral("Dielec „Dno“ medzitým zmenil iný počítač.") + keep;
    QTest::newRow("product changed") << "ZV" << 10 << false << false
                                     << QStringLiteral("Výrobok „Skrinka“ medzitým zmenil iný počítač.") + keep;
    QTest::newRow("product deleted") << "ZV" << 10 << true << false
                                     << QStringLiteral("Výrobok „Skrinka“ medzitým vymazal iný počítač.") + lost;
    QTest::newRow("job changed") << "Z" << 1 << false << false
                                 << QStringLiteral("Zákazku „Kuchyňa“ medzitým zmenil iný počítač.") + keep;
    QTest::newRow("material changed") << "ZK" << 4 << false << false
                                      << QStringLiteral("Materiál „Dub“ medzitým zmenil iný počítač.") + keep;
}

// Both read the row; the other computer stores or deletes it first. This one's store is refused
// with a message naming the row, keeps the typed value, and the view shows the stored row; after
// a change, storing again replaces it knowingly.
void SyncTest::storeAfterAnotherComputer()
{
    QFETCH(QString, view);
    QFETCH(int, key);
    QFETCH(bool, deleted);
    QFETCH(bool, partCommand);
    QFETCH(QString, message);
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto other = StartTab(dir);
    auto tab = StartTab(dir);
    showPart(*other, view == u"I" ? key : 100);
    showPart(*tab, view == u"I" ? key : 100);
    TTable *mine = viewOf(*tab, view);
    TTable *theirs = viewOf(*other, view);
    QVERIFY(TTab::FindPC(key, mine));
    QVERIFY(TTab::FindPC(key, theirs));
    const TFieldRef name = mine->field(QStringLiteral("NAZOV"));

    QVERIFY(tab->TryEdit(mine));
    name.setValue(QStringLiteral("typed here"));
    if (deleted) {
        QSqlQuery q(other->DB());
        QVERIFY(q.exec(QStringLiteral("DELETE FROM %1 WHERE PC = %2").arg(view).arg(key)));
    } else {
        QVERIFY(other->TryEdit(theirs));
        theirs->setValue(QStringLiteral("NAZOV"), QStringLiteral("stored there"));
        QVERIFY(other->TryPost(theirs));
    }
    QCOMPARE(rec.messages, QStringList());

    const auto store = [&] { return partCommand ? StorePart(*tab) : tab->TryPost(mine); };
    QVERIFY(!store());
    QCOMPARE(rec.messages, QStringList{message});
    QCOMPARE(mine->state(), TDataSet::State::Edit);
    QCOMPARE(name.asString(), QStringLiteral("typed here"));
    const int row = mine->findRow(QStringLiteral("PC"), key);
    const QString storedName =
        storedValue(*tab, QStringLiteral("SELECT NAZOV FROM %1 WHERE PC = %2").arg(view).arg(key)).toString().trimmed();
    if (deleted) {
        QCOMPARE(row, -1);
        QVERIFY(!store());
        QCOMPARE(rec.messages.size(), 2);
        mine->cancel();
        return;
    }
    QVERIFY(row >= 0);
    QCOMPARE(name.stringAt(row), QStringLiteral("stored there"));
    QCOMPARE(storedName, QStringLiteral("stored there"));
    // Told of the change, the user stores again: the typed values replace it.
    QVERIFY(store());
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(
        storedValue(*tab, QStringLiteral("SELECT NAZOV FROM %1 WHERE PC = %2").arg(view).arg(key)).toString().trimmed(),
        QStringLiteral("typed here"));
}

// The commands rewrite rows of the job (renumbering, totals) and lock the job's row; the views
// follow, so that this computer's next store of any of them passes.
void SyncTest::ownStoresAreNeverRefused()
{
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    showPart(*tab, 101);
    for (int count : {3, 4}) {
        QVERIFY(tab->TryEdit(tab->I));
        tab->Fields.I.KS.setValue(count);
        QVERIFY(StorePart(*tab));
    }
    // The part moved first: both parts get new numbers.
    QVERIFY(tab->TryEdit(tab->I));
    tab->Fields.I.PCX.setValue(0);
    QVERIFY(StorePart(*tab));
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT PCX FROM I WHERE PC = 100")), QVariant(2));
    QVERIFY(TTab::FindPC(100, tab->I));
    QVERIFY(tab->TryEdit(tab->I));
    tab->Fields.I.NAZOV.setValue(QStringLiteral("Bok ľavý"));
    QVERIFY(StorePart(*tab));
    // The product's count changes the totals of the board.
    QVERIFY(tab->TryEdit(tab->ZV));
    tab->Fields.ZV.KS.setValue(2);
    QVERIFY(StoreProduct(*tab));
    QVERIFY(TTab::FindPC(4, tab->ZK));
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT KS FROM ZK WHERE PC = 4")), QVariant(4));
    QVERIFY(SetMaterialBoardSize(*tab, 2800, 2070));
    QVERIFY(tab->TryEdit(tab->Z));
    tab->Fields.Z.NAZOV.setValue(QStringLiteral("Kuchyňa 2"));
    QVERIFY(tab->TryPost(tab->Z));
    QVERIFY(DeleteCurrentPart(*tab));
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT KS FROM ZK WHERE PC = 4")), QVariant(0));
}

// Another computer holds the job (its command's transaction runs): the calculation here waits for
// it, starts again on what it stored, and its totals belong to that state.
void SyncTest::jobCommandWaitsForAnotherComputersTransaction()
{
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    showPart(*tab, 100);
    std::promise<void> locked;
    std::thread other([&dir, &locked] {
        DbConnection conn(dir.dataFile());
        QString error;
        if (!conn.open(&error)) qFatal("%s", qPrintable(error));
        QSqlDatabase db = conn.database();
        db.transaction();
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT PC FROM Z WHERE PC = 1 WITH LOCK")) || !q.next())
            qFatal("lock: %s", qPrintable(q.lastError().text()));
        if (!q.exec(QStringLiteral("UPDATE I SET KS = 5 WHERE PC = 100")))
            qFatal("update: %s", qPrintable(q.lastError().text()));
        locked.set_value();
        QThread::msleep(300);
        db.commit();
    });
    locked.get_future().wait();
    QElapsedTimer clock;
    clock.start();
    const bool calculated = tab->KalkulaciaZakazky();
    const qint64 waited = clock.elapsed();
    other.join();
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.messages.join(u'|')));
    QVERIFY(calculated);
    QVERIFY2(waited >= 200, qPrintable(QString::number(waited)));
    QCOMPARE(storedValue(*tab, QStringLiteral("SELECT KS FROM ZK WHERE PC = 4")), QVariant(5));
}

void SyncTest::otherComputersChangesAreShown()
{
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto other = StartTab(dir);
    auto tab = StartTab(dir);
    showPart(*tab, 101);
    showPart(*other, 100);
    TJobWatch watch(*tab);
    QVERIFY(watch.isWatching());
    QSignalSpy reread(&watch, &TJobWatch::reread);

    // A job made there is listed here.
    QVERIFY(other->TryInsert(other->Z));
    other->Fields.Z.NAZOV.setValue(QStringLiteral("Spálňa"));
    QVERIFY(other->TryPost(other->Z));
    QTRY_VERIFY_WITH_TIMEOUT(tab->Z->findRow(QStringLiteral("NAZOV"), QStringLiteral("Spálňa")) >= 0, 1000);
    QCOMPARE(tab->Z->key(), 1);

    // A part stored there shows here; the current part stays.
    QVERIFY(TTab::FindPC(1, other->Z));
    showPart(*other, 100);
    QVERIFY(other->TryEdit(other->I));
    other->Fields.I.NAZOV.setValue(QStringLiteral("Bok ľavý"));
    QVERIFY(StorePart(*other));
    QTRY_COMPARE_WITH_TIMEOUT(tab->Fields.I.NAZOV.stringAt(tab->I->findRow(QStringLiteral("PC"), 100)),
                              QStringLiteral("Bok ľavý"), 1000);
    QCOMPARE(tab->I->key(), 101);

    // A part being edited here keeps what was typed while the views are reread.
    QVERIFY(tab->TryEdit(tab->I));
    tab->Fields.I.NAZOV.setValue(QStringLiteral("typed here"));
    const int before = reread.count();
    QVERIFY(other->TryEdit(other->I));
    other->Fields.I.KS.setValue(7);
    QVERIFY(StorePart(*other));
    QTRY_VERIFY_WITH_TIMEOUT(reread.count() > before, 1000);
    QCOMPARE(tab->Fields.I.KS.intAt(tab->I->findRow(QStringLiteral("PC"), 100)), 7);
    QCOMPARE(tab->I->state(), TDataSet::State::Edit);
    QCOMPARE(tab->Fields.I.NAZOV.asString(), QStringLiteral("typed here"));
    QVERIFY(tab->TryPost(tab->I));
    // This computer's own store is announced too, and only rereads.
    QTRY_VERIFY_WITH_TIMEOUT(reread.count() > before + 1, 1000);

    // Changes of a job not shown here reread nothing of it.
    const int shown = reread.count();
    QVERIFY(TTab::FindPC(2, other->Z));
    QVERIFY(other->TryEdit(other->ZV));
    other->Fields.ZV.KS.setValue(3);
    QVERIFY(other->TryPost(other->ZV));
    QTest::qWait(3 * TJobWatch::RereadDelayMs);
    QCOMPARE(reread.count(), shown);
    QCOMPARE(rec.messages, QStringList());
}

void SyncTest::jobDeletedElsewhereMovesToAnother_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("movedTo");
    QTest::newRow("the first: to the next") << 1 << "Kuchyňa" << 2;
    QTest::newRow("the last: to the one before") << 3 << "Chodba" << 2;
}

void SyncTest::jobDeletedElsewhereMovesToAnother()
{
    QFETCH(int, shown);
    QFETCH(QString, name);
    QFETCH(int, movedTo);
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto other = StartTab(dir);
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(shown, tab->Z));
    TJobWatch watch(*tab);
    QSignalSpy deleted(&watch, &TJobWatch::jobDeleted);
    QString error;
    QVERIFY(TTab::FindPC(shown, other->Z));
    QVERIFY2(other->DeleteJob(shown, &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 1000);
    QCOMPARE(deleted.at(0).at(0).toString(), name);
    QCOMPARE(tab->Z->key(), movedTo);
    QCOMPARE(tab->Z->findRow(QStringLiteral("PC"), shown), -1);
    // The details followed: the products of the job moved to.
    QCOMPARE(tab->ZV->key(), 20);
    QCOMPARE(rec.messages, QStringList());
}

void SyncTest::mainWindowSaysWhichJobWasDeleted()
{
    TestProgramDir dir;
    dir.exec(threeJobs());
    MessageRecorder rec;
    auto other = StartTab(dir);
    RunningProgram program(dir);
    QVERIFY(program.show());
    QVERIFY(TTab::FindPC(1, program.tab->Z));
    QString error;
    QVERIFY2(other->DeleteJob(1, &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(rec.messages.size(), 1, 1000);
    QCOMPARE(rec.messages.at(0),
             QStringLiteral("Zákazku „Kuchyňa“ vymazal iný počítač. Zobrazuje sa zákazka „Kúpeľňa“."));
    QCOMPARE(program.combo("CBZ"), QStringLiteral("Kúpeľňa"));
    QCOMPARE(program.combo("CBZV"), QStringLiteral("Zrkadlo"));
}

// The schema of Data.dat made on a server database, with the rows of threeJobs().
static QString makeServerSchema(const TestFirebirdServer &server, const DbSettings &user)
{
    if (const QString error = server.createDatabase(QStringLiteral("jobs.fdb")); !error.isEmpty()) return error;
    DbConnection conn(server.dsn(QStringLiteral("jobs.fdb")), user);
    QString error;
    if (!conn.open(&error)) return error;
    QStringList statements = SplitSchemaScript(DefaultSchemaScript());
    for (const AlterStep &step : SchemaSteps())
        statements << step.statements;
    statements << threeJobs();
    for (const QString &statement : std::as_const(statements)) {
        QSqlQuery q(conn.database());
        if (!q.exec(statement)) return q.lastError().text() + u'\n' + statement;
    }
    return {};
}

// The events reach another client of the server, and a part stored there refuses this one's store.
void SyncTest::serverClientsSeeEachOthersChanges()
{
    if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
    TestFirebirdServer server;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    const DbSettings user{QString::fromLatin1(TestFirebirdServer::AdminUser),
                          QString::fromLatin1(TestFirebirdServer::AdminPassword)};
    QCOMPARE(makeServerSchema(server, user), QString());
    DbConnection mine(server.dsn(QStringLiteral("jobs.fdb")), user);
    DbConnection theirs(server.dsn(QStringLiteral("jobs.fdb")), user);
    QString error;
    QVERIFY2(mine.open(&error), qPrintable(error));
    QVERIFY2(theirs.open(&error), qPrintable(error));
    QSqlDriver *driver = mine.database().driver();
    QVERIFY(driver->subscribeToNotification(TJobWatch::jobsEvent()));
    QVERIFY(driver->subscribeToNotification(TJobWatch::jobEvent(1)));
    QSignalSpy events(driver, &QSqlDriver::notification);

    TTable myParts(QStringLiteral("I"), QStringLiteral("I"));
    myParts.setDatabase(mine.database());
    myParts.setConflictText(&TTab::ConflictText);
    myParts.open();
    TTable theirParts(QStringLiteral("I"), QStringLiteral("I"));
    theirParts.setDatabase(theirs.database());
    theirParts.open();
    QVERIFY(myParts.locate(QStringLiteral("PC"), 100));
    QVERIFY(theirParts.locate(QStringLiteral("PC"), 100));

    // A part stored there: the job's event arrives here within a second.
    QElapsedTimer clock;
    clock.start();
    theirParts.edit();
    theirParts.setValue(QStringLiteral("NAZOV"), QStringLiteral("stored there"));
    theirParts.post();
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 1000);
    QCOMPARE(events.at(0).at(0).toString(), TJobWatch::jobEvent(1));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    // The same part stored here is refused, naming it, and keeps the typed value.
    myParts.edit();
    myParts.setValue(QStringLiteral("NAZOV"), QStringLiteral("typed here"));
    try {
        myParts.post();
        QFAIL("the store passed");
    } catch (const TRowChangedError &e) {
        QCOMPARE(e.message(), QStringLiteral("Dielec „Bok“ medzitým zmenil iný počítač."));
    }
    QCOMPARE(myParts.state(), TDataSet::State::Edit);
    QCOMPARE(myParts.asString(QStringLiteral("NAZOV")), QStringLiteral("typed here"));
    myParts.cancel();

    // A job made there is announced to the job list here.
    events.clear();
    QSqlQuery q(theirs.database());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (9, 'Spálňa')")));
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 1000);
    QStringList names;
    for (const QList<QVariant> &event : std::as_const(events))
        names << event.at(0).toString();
    QVERIFY2(names.contains(TJobWatch::jobsEvent()), qPrintable(names.join(u',')));
    for (const QString &name : driver->subscribedToNotifications())
        driver->unsubscribeFromNotification(name);
}

// The child process: runs a command on the program folder and ends itself by SIGKILL when the
// command's transaction is about to commit.
static int runKilledCommand(const QString &folder, const QString &command)
{
    MessageRecorder rec;
    TTab tab(folder);
    if (tab.Terminated()) return 2;
    TTab::FindPC(1, tab.Z);
    TTab::FindPC(10, tab.ZV);
    TTab::FindPC(100, tab.I);
    SetBeforeCommitHook([] { ::raise(SIGKILL); });
    if (command == u"part save") {
        if (!tab.TryEdit(tab.I)) return 3;
        tab.Fields.I.L.setValue(990);
        tab.Fields.I.KS.setValue(9);
        tab.Fields.I.PCX.setValue(3); // after the second part: both renumbered
        StorePart(tab);
    } else if (command == u"renumbering") {
        tab.RenumberParts();
    } else if (command == u"job deletion") {
        QString error;
        tab.DeleteJob(1, &error);
    }
    return 4; // not killed: the hook was not reached
}

void SyncTest::killedInTheMiddleLeavesAllOld_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("setup");
    QTest::newRow("part save") << "part save" << QStringList();
    // A gap in the numbers, as an interrupted program of an older version could leave.
    QTest::newRow("renumbering") << "renumbering" << QStringList{QStringLiteral("UPDATE I SET PCX = 5 WHERE PC = 101")};
    QTest::newRow("job deletion") << "job deletion" << QStringList();
}

// A client killed after every statement of its command ran, before the commit: whoever opens the
// jobs next sees them as they were, to the last row.
void SyncTest::killedInTheMiddleLeavesAllOld()
{
    QFETCH(QString, command);
    QFETCH(QStringList, setup);
    TestProgramDir dir;
    dir.exec(threeJobs() + setup);
    const auto snapshot = [&dir] {
        DbConnection conn(dir.dataFile());
        QString error;
        if (!conn.open(&error)) return QStringList{error};
        QStringList rows;
        QSqlQuery q(conn.database());
        for (const char *sql :
             {"SELECT PC, NAZOV, RV FROM Z ORDER BY PC", "SELECT PC, PCZ, KS, RV FROM ZV ORDER BY PC",
              "SELECT PC, PCX, KS, L, RV FROM I ORDER BY PC", "SELECT PC, KS, PLDL, RV FROM ZK ORDER BY PC"}) {
            q.exec(QLatin1String(sql));
            while (q.next()) {
                QStringList values;
                for (int c = 0; c < q.record().count(); ++c)
                    values << q.value(c).toString().trimmed();
                rows << values.join(u',');
            }
        }
        return rows;
    };
    const QStringList before = snapshot();
    QVERIFY(before.size() > 5);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--killed-in"), dir.path(), command});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(snapshot(), before);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--killed-in") == 0) {
        QCoreApplication app(argc, argv);
        TTab::SetSystemLanguageOverride(0x1B);
        return runKilledCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    SyncTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sync.moc"
