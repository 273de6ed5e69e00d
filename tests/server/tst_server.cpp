/*
 * Runs Qt Test cases against a Firebird server that initTestCase starts once and that every later
 * case shares, together with its database folder. The helpers admin() and tester() build
 * DbSettings aimed at that server's host and port. makeProgramDatabase creates program databases
 * as the test user, and schemaVersion reads their version row as administrator. Databases made by
 * one case or data row stay on disk, so later rows reuse them. Qt Test runs the private slots in
 * declaration order, so each case sees the files and attachments that the cases before it left
 * behind.
 */
#include "TestFirebirdServer.h"
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/Alter_f.h"
#include "core/data/ConnectionCheck.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "ui/windows/Connection.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

// Running against a Firebird server: the test server itself, the connection check, the schema
// made and upgraded on the server, and keys taken by two computers.
class ServerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void testServerChecksPasswords_data();
    void testServerChecksPasswords();
    void testServerSeesTwoClients();

    void checkSaysWhatIsWrongAndChangesNothing_data();
    void checkSaysWhatIsWrongAndChangesNothing();
    void engineCodesOfRealFailures_data();
    void engineCodesOfRealFailures();

    void newServerDatabaseOpensInTheDataModule();
    void emptyDatabaseGetsTheSchema();
    void olderSchemaIsUpgradedWhenAlone();
    void upgradeWaitsForTheOtherComputers_data();
    void upgradeWaitsForTheOtherComputers();
    void twoComputersNeverTakeTheSameKey();
    void dialogTestsAndMakesTheTables();
    void makedbCreatesTheDatabaseOnTheServer();

private:
    // Both helpers take the host and port from m_server; tester() copies admin() and swaps only
    // the login, so the two always point at the same server.
    DbSettings admin() const;
    DbSettings tester() const;
    // A database of the program on the server, made by the test user, at the latest schema unless
    // steps say otherwise.
    void makeProgramDatabase(const QString &name, const QVector<AlterStep> &steps = SchemaSteps());
    // Returns -1 when the attach fails, when the VER query fails (as on a database without tables)
    // or when no PC = 1 row exists, so -1 doubles as "no program database here yet".
    int schemaVersion(const QString &name);

    // Started in initTestCase and kept for the whole run; every database file it holds outlives
    // the case that made it.
    TestFirebirdServer m_server;
};

DbSettings ServerTest::admin() const
{
    DbSettings s{QString::fromLatin1(TestFirebirdServer::AdminUser),
                 QString::fromLatin1(TestFirebirdServer::AdminPassword)};
    s.host = m_server.host();
    s.port = m_server.port();
    return s;
}

DbSettings ServerTest::tester() const
{
    DbSettings s = admin();
    s.user = QString::fromLatin1(TestFirebirdServer::TestUser);
    s.password = QString::fromLatin1(TestFirebirdServer::TestPassword);
    return s;
}

void ServerTest::makeProgramDatabase(const QString &name, const QVector<AlterStep> &steps)
{
    // Made by the user the workshop's computers share, who owns its tables and may upgrade them.
    const QString error = CreateServerDatabase(m_server.databasePath(name), tester(), DefaultSchemaScript(), steps);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

int ServerTest::schemaVersion(const QString &name)
{
    DbConnection conn(m_server.databasePath(name), admin());
    if (!conn.open(nullptr)) return -1;
    QSqlQuery q(conn.database());
    // The && short-circuits, so the value is read only when a row came back; any failure falls
    // through to -1.
    return q.exec(QStringLiteral("SELECT CISLO FROM VER WHERE PC = 1")) && q.next() ? q.value(0).toInt() : -1;
}

void ServerTest::initTestCase()
{
    // QSKIP in initTestCase skips every case of the class, not only this one.
    if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    // jobs.fdb has no program tables; the password cases attach to it, and the "an empty database"
    // row expects SchemaMissing from it.
    QCOMPARE(m_server.createDatabase(QStringLiteral("jobs.fdb")), QString());
}

void ServerTest::testServerChecksPasswords_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("attaches");
    const QString admin = QString::fromLatin1(TestFirebirdServer::AdminUser);
    const QString tester = QString::fromLatin1(TestFirebirdServer::TestUser);
    QTest::newRow("administrator") << admin << QString::fromLatin1(TestFirebirdServer::AdminPassword) << true;
    QTest::newRow("test user") << tester << QString::fromLatin1(TestFirebirdServer::TestPassword) << true;
    QTest::newRow("wrong password") << tester << QStringLiteral("wrong") << false;
    QTest::newRow("another user's password")
        << tester << QString::fromLatin1(TestFirebirdServer::AdminPassword) << false;
    QTest::newRow("empty password") << admin << QString() << false;
    QTest::newRow("unknown user") << QStringLiteral("NOBODY") << QStringLiteral("x") << false;
}

void ServerTest::testServerChecksPasswords()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, attaches);
    // Only the user and password are set here, so the server's address travels in the string from
    // dsn.
    DbConnection conn(m_server.dsn(QStringLiteral("jobs.fdb")), DbSettings{user, password});
    QString error;
    QCOMPARE(conn.open(&error), attaches);
    if (attaches) {
        QSqlQuery q(conn.database());
        QVERIFY(q.exec(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")) && q.next());
        // trimmed() drops trailing blanks that CURRENT_USER can carry, so the name compares equal
        // to the one given.
        QCOMPARE(q.value(0).toString().trimmed(), user);
    } else {
        // All four failing rows, the unknown user included, must give this same engine text.
        QVERIFY2(error.contains(QStringLiteral("user name and password")), qPrintable(error));
    }
}

void ServerTest::testServerSeesTwoClients()
{
    // The host and port set apart from the path, as the program's settings give them.
    DbConnection first(m_server.databasePath(QStringLiteral("jobs.fdb")), tester());
    DbConnection second(m_server.databasePath(QStringLiteral("jobs.fdb")), tester());
    QString error;
    QVERIFY2(first.open(&error), qPrintable(error));
    QVERIFY2(second.open(&error), qPrintable(error));
    QSqlQuery q(first.database());
    // Expects exactly 2, so any attachment from loopback left open by an earlier case would make
    // this fail.
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_ADDRESS STARTING WITH "
                                  "'127.0.0.1/'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
    // Seen from the first connection, only the second counts as another attachment, and its text
    // starts with the address followed by " (".
    QCOMPARE(OtherAttachments(first.database()).size(), 1);
    QVERIFY2(OtherAttachments(first.database()).first().startsWith(u"127.0.0.1 ("),
             qPrintable(OtherAttachments(first.database()).first()));
}

void ServerTest::checkSaysWhatIsWrongAndChangesNothing_data()
{
    QTest::addColumn<QString>("database"); // a file name in the server's folder
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("serverDown");
    // Kept as int so the column needs no metatype for the enum; the case compares
    // int(check.problem) against it.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("message"); // a part of the user's message

    const QString admin = QString::fromLatin1(TestFirebirdServer::AdminUser);
    const QString adminPw = QString::fromLatin1(TestFirebirdServer::AdminPassword);
    const QString tester = QString::fromLatin1(TestFirebirdServer::TestUser);
    // The empty message here makes the case require an empty text, checked at the isEmpty
    // comparison.
    QTest::newRow("a program database") << "program.fdb" << tester
                                        << QString::fromLatin1(TestFirebirdServer::TestPassword) << false
                                        << int(ConnectionProblem::None) << QString();
    QTest::newRow("wrong password") << "program.fdb" << tester << "wrong" << false << int(ConnectionProblem::WrongLogin)
                                    << "nesprávne meno alebo heslo";
    QTest::newRow("unknown user") << "program.fdb"
                                  << "NOBODY"
                                  << "x" << false << int(ConnectionProblem::WrongLogin) << "NOBODY";
    QTest::newRow("server down") << "program.fdb" << admin << adminPw << true
                                 << int(ConnectionProblem::ServerUnreachable) << "nie je dostupný";
    QTest::newRow("no such database") << "nosuch.fdb" << admin << adminPw << false
                                      << int(ConnectionProblem::NoSuchDatabase) << "nosuch.fdb";
    // The name points one level above the server's folder; the case afterwards checks that no file
    // appeared there.
    QTest::newRow("a path the server may not open")
        << "../outside.fdb" << admin << adminPw << false << int(ConnectionProblem::NoSuchDatabase) << "outside.fdb";
    QTest::newRow("database of a newer program")
        << "newer.fdb" << admin << adminPw << false << int(ConnectionProblem::NewerSchema) << "novšia verzia";
    QTest::newRow("an empty database") << "jobs.fdb" << admin << adminPw << false
                                       << int(ConnectionProblem::SchemaMissing) << "prázdna";
    // Tables belong to the user who made them; no rights are given to others on a guess.
    QTest::newRow("tables of another user")
        << "adminmade.fdb" << tester << QString::fromLatin1(TestFirebirdServer::TestPassword) << false
        << int(ConnectionProblem::NoRights) << "TESTER nemá práva k tabuľkám";
}

void ServerTest::checkSaysWhatIsWrongAndChangesNothing()
{
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, serverDown);
    QFETCH(int, problem);
    QFETCH(QString, message);
    // Setup runs for every row, but each database is made only on the first row that finds
    // schemaVersion at -1.
    if (schemaVersion(QStringLiteral("program.fdb")) < 0) makeProgramDatabase(QStringLiteral("program.fdb"));
    if (schemaVersion(QStringLiteral("newer.fdb")) < 0) {
        makeProgramDatabase(QStringLiteral("newer.fdb"));
        DbConnection conn(m_server.databasePath(QStringLiteral("newer.fdb")), admin());
        QVERIFY(conn.open(nullptr));
        QSqlQuery q(conn.database());
        // The version is set one past the latest, e.g. latest 5 gives 6, so the check sees a
        // database of a newer program.
        QVERIFY(q.exec(QStringLiteral("UPDATE VER SET CISLO = %1 WHERE PC = 1").arg(LatestSchemaVersion() + 1)));
    }
    if (schemaVersion(QStringLiteral("adminmade.fdb")) < 0) {
        // Made by the administrator, so its tables belong to the administrator and the test user
        // in the NoRights row has no rights to them.
        const QString error = CreateServerDatabase(m_server.databasePath(QStringLiteral("adminmade.fdb")), admin(),
                                                   DefaultSchemaScript());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // Taken after setup, so only what the check itself does is compared afterwards.
    const QStringList filesBefore = QDir(m_server.databaseFolder()).entryList(QDir::Files, QDir::Name);
    const int newerBefore = schemaVersion(QStringLiteral("newer.fdb"));

    DbSettings settings = admin();
    settings.user = user;
    settings.password = password;
    // A server on 65000 makes this 65001, and any other server port makes it 65000, so the port
    // never equals the server's.
    if (serverDown) settings.port = m_server.port() == 65000 ? 65001 : 65000; // nothing listens there
    const QString path = m_server.databasePath(database);
    const ConnectionCheck check = CheckConnection(path, settings);
    QVERIFY2(int(check.problem) == problem, qPrintable(check.detail));
    const QString text = ConnectionProblemText(check, path, settings);
    // Needed because contains() of an empty message is always true; this line alone makes the None
    // row demand an empty text.
    QCOMPARE(text.isEmpty(), message.isEmpty());
    QVERIFY2(text.contains(message), qPrintable(text));

    // An attach that created a missing database would add a file to the sorted listing and fail
    // this comparison.
    QCOMPARE(QDir(m_server.databaseFolder()).entryList(QDir::Files, QDir::Name), filesBefore);
    // absoluteFilePath resolves the "..", so the existence check looks at the real file beside the
    // server's folder.
    QVERIFY(!QFileInfo::exists(
        QFileInfo(m_server.databaseFolder() + QStringLiteral("/../outside.fdb")).absoluteFilePath()));
    // The check must leave the newer version in place rather than rewrite it.
    QCOMPARE(schemaVersion(QStringLiteral("newer.fdb")), newerBefore);
}

void ServerTest::engineCodesOfRealFailures_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("serverDown");
    QTest::addColumn<int>("problem");
    const QString adminPw = QString::fromLatin1(TestFirebirdServer::AdminPassword);
    QTest::newRow("wrong password") << "jobs.fdb"
                                    << "wrong" << false << int(ConnectionProblem::WrongLogin);
    QTest::newRow("server down") << "jobs.fdb" << adminPw << true << int(ConnectionProblem::ServerUnreachable);
    QTest::newRow("no such file") << "nosuch.fdb" << adminPw << false << int(ConnectionProblem::NoSuchDatabase);
    QTest::newRow("outside the allowed folder")
        << "../x.fdb" << adminPw << false << int(ConnectionProblem::NoSuchDatabase);
}

// The codes and texts the engine gives, sorted by their codes and by their texts alone.
void ServerTest::engineCodesOfRealFailures()
{
    QFETCH(QString, database);
    QFETCH(QString, password);
    QFETCH(bool, serverDown);
    QFETCH(int, problem);
    DbSettings settings = admin();
    settings.password = password;
    if (serverDown) settings.port = m_server.port() == 65000 ? 65001 : 65000;
    const EngineError error = AttachError(m_server.databasePath(database), settings);
    // Every row is a real failure, so the engine must have returned at least one code.
    QVERIFY(!error.codes.isEmpty());
    QCOMPARE(int(ClassifyConnectionError(error.codes, error.text)), problem);
    // With an empty code list the classification rests on the text alone, and it must reach the
    // same problem as with the codes.
    QCOMPARE(int(ClassifyConnectionError({}, error.text)), problem);
}

void ServerTest::newServerDatabaseOpensInTheDataModule()
{
    makeProgramDatabase(QStringLiteral("fresh.fdb"));
    // The full default steps leave a new database at the latest version.
    QCOMPARE(schemaVersion(QStringLiteral("fresh.fdb")), LatestSchemaVersion());
    TestProgramDir dir(false);
    MessageRecorder recorder;
    recorder.defaultAnswer = false;
    TTab tab(dir.path(), m_server.databasePath(QStringLiteral("fresh.fdb")), tester());
    // On failure the recorded messages are printed, showing why the module ended.
    QVERIFY2(!tab.Terminated(), qPrintable(recorder.messages.join(u'\n')));
    QVERIFY(tab.OnServer());
    QVERIFY(tab.CanCalc);
    QVERIFY(tab.Z->isEmpty());
    // The settings record was made on the server.
    QCOMPARE(tab.Stp->recordCount(), 1);
}

void ServerTest::emptyDatabaseGetsTheSchema()
{
    QCOMPARE(m_server.createDatabase(QStringLiteral("empty.fdb")), QString());
    const QString path = m_server.databasePath(QStringLiteral("empty.fdb"));
    // Before any tables exist the check reports SchemaMissing.
    QCOMPARE(CheckConnection(path, admin()).problem, ConnectionProblem::SchemaMissing);
    {
        DbConnection conn(path, admin());
        QVERIFY(conn.open(nullptr));
        QCOMPARE(CreateSchema(conn.database(), DefaultSchemaScript()), QString());
    }
    const ConnectionCheck check = CheckConnection(path, admin());
    QCOMPARE(check.problem, ConnectionProblem::None);
    QCOMPARE(check.schemaVersion, LatestSchemaVersion());
}

void ServerTest::olderSchemaIsUpgradedWhenAlone()
{
    // An empty step list leaves the schema at version 1, as the next line confirms.
    makeProgramDatabase(QStringLiteral("older.fdb"), {});
    QCOMPARE(schemaVersion(QStringLiteral("older.fdb")), 1);
    TestProgramDir dir(false);
    MessageRecorder recorder;
    recorder.defaultAnswer = false;
    {
        TTab tab(dir.path(), m_server.databasePath(QStringLiteral("older.fdb")), admin());
        QVERIFY2(!tab.Terminated(), qPrintable(recorder.messages.join(u'\n')));
        QCOMPARE(tab.AktVerDB, LatestSchemaVersion());
    }
    QCOMPARE(schemaVersion(QStringLiteral("older.fdb")), LatestSchemaVersion());
}

void ServerTest::upgradeWaitsForTheOtherComputers_data()
{
    QTest::addColumn<bool>("upgradingAsAdmin");
    // A workshop that gives every computer the same user sees all of them with that user's rights.
    QTest::newRow("the same user on both") << false;
    QTest::newRow("the administrator upgrades") << true;
}

void ServerTest::upgradeWaitsForTheOtherComputers()
{
    QFETCH(bool, upgradingAsAdmin);
    // Each row gets its own file, e.g. waiting0.fdb and waiting1.fdb, so the second row starts
    // again from version 1.
    const QString name = QStringLiteral("waiting%1.fdb").arg(int(upgradingAsAdmin));
    makeProgramDatabase(name, {});
    const QString path = m_server.databasePath(name);
    TestProgramDir dir(false);
    MessageRecorder recorder;
    recorder.defaultAnswer = false;
    {
        // This attachment stands for another computer and stays open until the block ends.
        DbConnection other(path, tester());
        QVERIFY(other.open(nullptr));
        TTab tab(dir.path(), path, upgradingAsAdmin ? admin() : tester());
        // With another attachment present the upgrade does not run; the module ends with a single
        // message naming the other attachment's address and its user, TESTER in both rows.
        QVERIFY(tab.Terminated());
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY2(recorder.messages.first().contains(QStringLiteral("127.0.0.1 (")),
                 qPrintable(recorder.messages.first()));
        QVERIFY2(recorder.messages.first().contains(QStringLiteral("TESTER")), qPrintable(recorder.messages.first()));
    }
    // Version 1 remains: nothing was changed while the other computer was attached.
    QCOMPARE(schemaVersion(name), 1);
    // Once the other computer has closed the program, the upgrade runs.
    TTab tab(dir.path(), path, tester());
    QVERIFY2(!tab.Terminated(), qPrintable(recorder.messages.join(u'\n')));
    QCOMPARE(schemaVersion(name), LatestSchemaVersion());
}

void ServerTest::twoComputersNeverTakeTheSameKey()
{
    makeProgramDatabase(QStringLiteral("keys.fdb"));
    const QString path = m_server.databasePath(QStringLiteral("keys.fdb"));
    TestProgramDir dir(false);
    MessageRecorder recorder;
    recorder.defaultAnswer = false;
    TTab tab(dir.path(), path, tester());
    QVERIFY(!tab.Terminated());
    // The other computer's program takes its keys from the same generator.
    DbConnection other(path, tester());
    QVERIFY(other.open(nullptr));
    QSet<int> keys;
    // Alternates the two sources, 20 keys from the module and 20 straight from Z_GEN.
    for (int i = 0; i < 20; ++i) {
        keys << tab.NewKey(QStringLiteral("Z"), 1);
        QSqlQuery q(other.database());
        QVERIFY(q.exec(QStringLiteral("SELECT GEN_ID(Z_GEN, 1) FROM RDB$DATABASE")) && q.next());
        keys << q.value(0).toInt();
    }
    // 20 + 20 = 40; a key handed out twice would leave fewer entries in the set.
    QCOMPARE(keys.size(), 40);
    // -1 must not appear among the keys taken.
    QVERIFY(!keys.contains(-1));
}

void ServerTest::dialogTestsAndMakesTheTables()
{
    // The programs started by the cases before load their language from their database.
    TTab::CheckSetLng(LanguageSlovak);
    // The test user makes dialog.fdb, so it owns the database, which starts without tables.
    QCOMPARE(m_server.createDatabase(QStringLiteral("dialog.fdb"), tester().user, tester().password), QString());
    ConnectionSettings settings;
    settings.host = m_server.host();
    settings.port = m_server.port();
    settings.database = m_server.databasePath(QStringLiteral("dialog.fdb"));
    settings.user = tester().user;
    TConnectionDialog dlg(settings);
    auto *password = dlg.findChild<QLineEdit *>(QStringLiteral("EPassword"));
    auto *test = dlg.findChild<QPushButton *>(QStringLiteral("BTest"));
    auto *result = dlg.findChild<QLabel *>(QStringLiteral("LResult"));
    // The widgets are found by object name; a renamed widget fails here instead of crashing below.
    QVERIFY(password && test && result);
    MessageRecorder recorder;

    password->setText(QStringLiteral("wrong"));
    QTest::mouseClick(test, Qt::LeftButton);
    QVERIFY2(result->text().contains(QStringLiteral("nesprávne meno alebo heslo")), qPrintable(result->text()));

    // An empty database: declining leaves it empty, accepting makes the tables.
    password->setText(tester().password);
    recorder.answers = {false};
    QTest::mouseClick(test, Qt::LeftButton);
    // Exactly one message: the dialog asked once, and the database stays without tables, as the
    // check below confirms.
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(result->text().contains(QStringLiteral("prázdna")), qPrintable(result->text()));
    QCOMPARE(CheckConnection(settings.database, tester()).problem, ConnectionProblem::SchemaMissing);
    recorder.answers = {true};
    QTest::mouseClick(test, Qt::LeftButton);
    // The second click asks again, giving two messages in all, and then makes the tables.
    QCOMPARE(recorder.messages.size(), 2);
    // The whole success text must match, not just a part.
    QCOMPARE(result->text(), QStringLiteral("Spojenie je v poriadku."));
    QCOMPARE(CheckConnection(settings.database, tester()).schemaVersion, LatestSchemaVersion());
}

void ServerTest::makedbCreatesTheDatabaseOnTheServer()
{
    QProcess makedb;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // ISC_USER and ISC_PASSWORD are the Firebird client's environment login, so the tool attaches
    // as the test user without arguments.
    env.insert(QStringLiteral("ISC_USER"), tester().user);
    env.insert(QStringLiteral("ISC_PASSWORD"), tester().password);
    makedb.setProcessEnvironment(env);
    const QString address = m_server.dsn(QStringLiteral("made.fdb"));
    // TOOLS_DIR and SOURCE_DIR are string macros joined with the literal at compile time.
    const QString tool = QStringLiteral(TOOLS_DIR "/trimora-makedb");
    const QString schema = QStringLiteral(SOURCE_DIR "/resources/schema.sql");
    makedb.start(tool, {address, schema});
    // The first run creates the database and its whole schema, so it gets 120 seconds; later runs
    // get 60.
    QVERIFY(makedb.waitForFinished(120000));
    // On a nonzero exit the tool's standard error is printed as the failure text.
    QVERIFY2(makedb.exitCode() == 0, makedb.readAllStandardError().constData());
    const ConnectionCheck check = CheckConnection(m_server.databasePath(QStringLiteral("made.fdb")), tester());
    QCOMPARE(check.problem, ConnectionProblem::None);
    QCOMPARE(check.schemaVersion, LatestSchemaVersion());

    // A second run finds the database there and changes nothing; a wrong password creates nothing.
    makedb.start(tool, {address, schema});
    QVERIFY(makedb.waitForFinished(60000));
    // Exit code 1 because made.fdb already exists.
    QCOMPARE(makedb.exitCode(), 1);
    // The --password option replaces the environment password for this run, aimed at other.fdb.
    makedb.start(tool, {QStringLiteral("--password"), QStringLiteral("wrong"),
                        m_server.dsn(QStringLiteral("other.fdb")), schema});
    QVERIFY(makedb.waitForFinished(60000));
    QCOMPARE(makedb.exitCode(), 1);
    // The failed login must leave no file behind.
    QVERIFY(!QFile::exists(m_server.databasePath(QStringLiteral("other.fdb"))));
}

QTEST_MAIN(ServerTest)
#include "tst_server.moc"
