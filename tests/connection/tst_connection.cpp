/*
 * Tests, without a database server, how the program finds its jobs database: parsing the server
 * address typed as "server[/port]:database", the --database command-line option, the connection
 * settings file, the sorting of engine errors into problems the user can act on, and the
 * connection dialog's handling of passwords. initTestCase points the user's configuration folder
 * at a temporary directory first, so every read and write of the default settings file stays
 * inside the test. Dialog tests fill the fields through fill with simulated clicks and typing,
 * press the dialog's buttons, then inspect the settings file, the fake keyring and the session
 * password. FakeKeyring replaces the password store only for the lifetime of each test's local
 * instance.
 */
#include "TestSupport.h"
#include "core/app/CommandLine.h"
#include "core/app/ConnectionSettings.h"
#include "core/app/PasswordStore.h"
#include "core/data/ConnectionCheck.h"
#include "ui/windows/Connection.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <ibase.h>

// Where the jobs are: the server address as typed, the --database option, the settings file in the
// user's configuration folder, the engine's errors sorted for the user, and the connection dialog's
// handling of the password. Nothing here needs a server (tests/server has those).
namespace
{

// Keeps passwords in memory in place of the system keyring.
class FakeKeyring : public PasswordStore
{
public:
    // Installs itself as the password store and keeps the store it replaced, which the destructor
    // puts back, so the fake applies only while the local instance in a test lives.
    FakeKeyring() : m_previous(SetPasswordStore(this)) {}
    ~FakeKeyring() override { SetPasswordStore(m_previous); }
    // Every operation reports Unavailable while available is false, which stands in for a system
    // without a keyring.
    Status read(const QString &name, QString *password) override
    {
        if (!available) return Status::Unavailable;
        if (!stored.contains(name)) return Status::NotFound;
        *password = stored.value(name);
        return Status::Done;
    }
    Status write(const QString &name, const QString &password) override
    {
        if (!available) return Status::Unavailable;
        stored.insert(name, password);
        return Status::Done;
    }
    Status remove(const QString &name) override
    {
        if (!available) return Status::Unavailable;
        // Removing a name that was never stored reports NotFound rather than Done.
        return stored.remove(name) ? Status::Done : Status::NotFound;
    }

    bool available = true;
    QHash<QString, QString> stored;

private:
    PasswordStore *m_previous;
};

QStringList args(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *a : list)
        result << QString::fromUtf8(a);
    return result;
}

// Stops the whole run with qFatal when no child has the name, because a missing widget makes every
// later step in the test meaningless.
template <class T> T *child(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

// Shows the dialog, picks the server option so that the server fields become enabled, then clears
// each field and types the new text, replacing anything the dialog filled in. Its QVERIFY failures
// return only from this helper, so callers check currentTestFailed right after calling it.
void fill(TConnectionDialog &dlg, const QString &host, const QString &port, const QString &database,
          const QString &user, const QString &password)
{
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(child<QRadioButton>(&dlg, "RBServer"), Qt::LeftButton);
    QVERIFY(child<QLineEdit>(&dlg, "EHost")->isEnabled());
    for (auto [name, text] : {std::pair{"EHost", host}, std::pair{"EPort", port}, std::pair{"EDatabase", database},
                              std::pair{"EUser", user}, std::pair{"EPassword", password}}) {
        QLineEdit *e = child<QLineEdit>(&dlg, name);
        e->clear();
        QTest::keyClicks(e, text);
    }
}

} // namespace

class ConnectionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void parseServerAddress_data();
    void parseServerAddress();
    void commandLineDatabase_data();
    void commandLineDatabase();

    void settingsFileLivesInTheConfigurationFolder();
    void missingOrDamagedSettingsMeanDataDat_data();
    void missingOrDamagedSettingsMeanDataDat();

    void engineErrorsSortedForTheUser_data();
    void engineErrorsSortedForTheUser();

    void savedSettingsHoldNoPassword_data();
    void savedSettingsHoldNoPassword();
    void incompleteServerIsNotSaved_data();
    void incompleteServerIsNotSaved();
    void choosingDataDatRemovesTheServer();

private:
    QTemporaryDir m_config;
};

void ConnectionTest::initTestCase()
{
    // The user's configuration folder of these tests.
    QVERIFY(m_config.isValid());
    // Set before any settings function runs, so the default settings path and every write land in
    // this temporary folder, which is removed with the fixture.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void ConnectionTest::parseServerAddress_data()
{
    // A port of 0 in a row means the text gave no port; an empty error means the text must be
    // accepted.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("error"); // a part of the message when the text is refused

    QTest::newRow("name and path") << "dielna:/srv/firebird/jobs.fdb"
                                   << "dielna" << 0 << "/srv/firebird/jobs.fdb" << QString();
    QTest::newRow("IPv4 with port") << "192.168.1.10/3051:/srv/jobs.fdb"
                                    << "192.168.1.10" << 3051 << "/srv/jobs.fdb" << QString();
    QTest::newRow("alias") << "server.dielna.local:zakazky"
                           << "server.dielna.local" << 0 << "zakazky" << QString();
    QTest::newRow("Windows path") << "srv:C:\\db\\jobs.fdb"
                                  << "srv" << 0 << "C:\\db\\jobs.fdb" << QString();
    QTest::newRow("Windows path with port") << "srv/3050:C:/db/jobs.fdb"
                                            << "srv" << 3050 << "C:/db/jobs.fdb" << QString();
    QTest::newRow("IPv6 in brackets") << "[fe80::1]/3051:/db/jobs.fdb"
                                      << "fe80::1" << 3051 << "/db/jobs.fdb" << QString();
    QTest::newRow("spaces around") << "  srv:jobs  "
                                   << "srv" << 0 << "jobs" << QString();

    QTest::newRow("empty") << "" << QString() << 0 << QString() << "nie je zadaná";
    QTest::newRow("no server") << "jobs.fdb" << QString() << 0 << QString() << "Chýba názov servera";
    QTest::newRow("colon first") << ":jobs.fdb" << QString() << 0 << QString() << "Chýba názov servera";
    QTest::newRow("a Windows path alone") << "C:\\db\\jobs.fdb" << QString() << 0 << QString() << "cesta k súboru";
    QTest::newRow("no database") << "srv:" << QString() << 0 << QString() << "Chýba cesta alebo alias";
    QTest::newRow("port zero") << "srv/0:jobs" << QString() << 0 << QString() << "Port „0“";
    QTest::newRow("port too large") << "srv/70000:jobs" << QString() << 0 << QString() << "Port „70000“";
    QTest::newRow("port not a number") << "srv/x:jobs" << QString() << 0 << QString() << "Port „x“";
    QTest::newRow("space in the name") << "my server:jobs" << QString() << 0 << QString() << "„my server“";
    QTest::newRow("IPv6 without its bracket")
        << "[fe80::1/3050:jobs" << QString() << 0 << QString() << "nie je uzavretá";
}

void ConnectionTest::parseServerAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, error);
    ConnectionSettings s;
    s.user = QStringLiteral("JANKO");
    QString message;
    // The parser's result must be true exactly when the row expects acceptance.
    QCOMPARE(ParseServerAddress(text, &s, &message), error.isEmpty());
    if (!error.isEmpty()) {
        QVERIFY2(message.contains(error), qPrintable(message));
        // The message shows the form the address takes.
        QVERIFY2(message.contains(QStringLiteral("server[/port]:databáza")), qPrintable(message));
        // A refused text must leave the settings without a server.
        QVERIFY(!s.isServer());
        return;
    }
    QCOMPARE(s.host, host);
    QCOMPARE(s.port, port);
    QCOMPARE(s.database, database);
    // Parsing fills only the server fields; the user set beforehand must survive.
    QCOMPARE(s.user, QStringLiteral("JANKO"));
    // The address reads back as the same server.
    ConnectionSettings again;
    // Round trip: the address the settings build is parsed again and must give equal settings, and
    // the connection string built from the database and the default settings must be that same
    // address.
    QVERIFY(ParseServerAddress(s.address(), &again, nullptr));
    again.user = s.user;
    QCOMPARE(again, s);
    QCOMPARE(ConnectionString(s.database, s.dbSettings({})), s.address());
}

void ConnectionTest::commandLineDatabase_data()
{
    // The action is stored as an int; an empty address means the command line yields no server.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("address"); // of the server taken

    QTest::newRow("separate value") << args({"--database", "srv/3051:/db/jobs.fdb"}) << int(CommandLineRequest::Run)
                                    << "srv/3051:/db/jobs.fdb";
    QTest::newRow("joined value") << args({"--database=srv:jobs"}) << int(CommandLineRequest::Run) << "srv:jobs";
    QTest::newRow("with a file name beside")
        << args({"job.txt", "--database", "srv:jobs"}) << int(CommandLineRequest::Run) << "srv:jobs";
    QTest::newRow("no value") << args({"--database"}) << int(CommandLineRequest::BadDatabase) << QString();
    QTest::newRow("an option where the value belongs")
        << args({"--database", "--help"}) << int(CommandLineRequest::BadDatabase) << QString();
    QTest::newRow("a local file") << args({"--database", "/home/jano/Data.dat"}) << int(CommandLineRequest::BadDatabase)
                                  << QString();
    QTest::newRow("help wins over a good database")
        << args({"--help", "--database", "srv:jobs"}) << int(CommandLineRequest::ShowHelp) << "srv:jobs";
    QTest::newRow("an unknown option wins over a bad database")
        << args({"--database", "x", "--debug"}) << int(CommandLineRequest::UnknownOption) << QString();
}

void ConnectionTest::commandLineDatabase()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, address);
    const CommandLineRequest request = ParseCommandLine(arguments);
    QCOMPARE(int(request.action), action);
    // hasDatabase is set whenever --database appears, even with no value or a bad one, and
    // databaseError is filled exactly when no server was taken; the help row shows that the server
    // is kept even when help is requested.
    QVERIFY(request.hasDatabase);
    QCOMPARE(request.server.isServer() ? request.server.address() : QString(), address);
    QCOMPARE(request.databaseError.isEmpty(), !address.isEmpty());
}

void ConnectionTest::settingsFileLivesInTheConfigurationFolder()
{
    const QString path = ConnectionSettingsPath();
    QCOMPARE(path, m_config.path() + QStringLiteral("/trimora-exporter/connection.ini"));
    // The file is removed first, so a missing file must read as no server before the write brings
    // it back.
    QFile::remove(path);
    QVERIFY(!ReadConnectionSettings().isServer());

    ConnectionSettings s;
    s.host = QStringLiteral("dielna");
    s.port = 3051;
    // A port, a Windows path with a non-ASCII letter and a user must all survive the write and
    // read back unchanged.
    s.database = QStringLiteral("C:\\db\\zákazky.fdb");
    s.user = QStringLiteral("JANKO");
    QVERIFY(WriteConnectionSettings(s));
    QVERIFY(QFile::exists(path));
    QCOMPARE(ReadConnectionSettings(), s);
}

void ConnectionTest::missingOrDamagedSettingsMeanDataDat_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    // The explicit length keeps the leading zero byte from ending the array.
    QTest::newRow("not an INI file") << QByteArray("\x00\x01\xff garbage", 12);
    QTest::newRow("server without database") << QByteArray("[Server]\nHost=dielna\nUser=JANKO\n");
    QTest::newRow("database without server") << QByteArray("[Server]\nDatabase=jobs\n");
    QTest::newRow("port out of range") << QByteArray("[Server]\nHost=dielna\nPort=99999\nDatabase=jobs\n");
}

void ConnectionTest::missingOrDamagedSettingsMeanDataDat()
{
    QFETCH(QByteArray, content);
    // Each row writes its own file and reads it through the path overload, so the shared settings
    // file in the configuration folder is left alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("connection.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // Every damaged or incomplete file must read as no server, so the program falls back to its
    // local data file.
    QVERIFY(!ReadConnectionSettings(path).isServer());
}

void ConnectionTest::engineErrorsSortedForTheUser_data()
{
    // The codes are engine status codes; an empty list means only the message text is there to
    // classify, as the rows further down show.
    QTest::addColumn<QVector<qint64>>("codes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");

    // As the engine reported them against the test server.
    const QString login = QStringLiteral("Your user name and password are not defined. Ask your database "
                                         "administrator to set up a Firebird login.");
    const QString down = QStringLiteral("Unable to complete network request to host \"127.0.0.1\".\n"
                                        "Failed to establish a connection.");
    const QString noFile = QStringLiteral("I/O error during \"open\" operation for file \"/srv/db/nosuch.fdb\"\n"
                                          "Error while trying to open file\nNo such file or directory");
    const QString notAllowed = QStringLiteral("Use of database at location /srv/x.fdb is not allowed by server "
                                              "configuration\nIProvider::attachDatabase failed when loading mapping "
                                              "cache");
    QTest::newRow("wrong password") << QVector<qint64>{isc_login} << login << int(ConnectionProblem::WrongLogin);
    QTest::newRow("server down") << QVector<qint64>{isc_network_error, isc_net_connect_err} << down
                                 << int(ConnectionProblem::ServerUnreachable);
    QTest::newRow("no such file") << QVector<qint64>{isc_io_error, isc_io_open_err} << noFile
                                  << int(ConnectionProblem::NoSuchDatabase);
    QTest::newRow("path not allowed") << QVector<qint64>{isc_conf_access_denied, 335545081} << notAllowed
                                      << int(ConnectionProblem::NoSuchDatabase);
    QTest::newRow("database shut down") << QVector<qint64>{isc_shutdown} << QStringLiteral("database is shut down")
                                        << int(ConnectionProblem::Other);
    QTest::newRow("no rights to the tables")
        << QVector<qint64>{isc_no_priv} << QStringLiteral("no permission for SELECT access to TABLE VER")
        << int(ConnectionProblem::NoRights);
    QTest::newRow("host name unknown") << QVector<qint64>{isc_network_error, isc_net_lookup_err}
                                       << QStringLiteral("Unable to complete network request to host \"nosuch\".")
                                       << int(ConnectionProblem::ServerUnreachable);
    // Through the database driver only the text is left.
    QTest::newRow("text: wrong password") << QVector<qint64>{} << login << int(ConnectionProblem::WrongLogin);
    QTest::newRow("text: server down") << QVector<qint64>{} << down << int(ConnectionProblem::ServerUnreachable);
    QTest::newRow("text: no such file") << QVector<qint64>{} << noFile << int(ConnectionProblem::NoSuchDatabase);
    QTest::newRow("text: not allowed") << QVector<qint64>{} << notAllowed << int(ConnectionProblem::NoSuchDatabase);
    QTest::newRow("text: no rights to the tables")
        << QVector<qint64>{} << QStringLiteral("no permission for SELECT access to TABLE VER")
        << int(ConnectionProblem::NoRights);
    QTest::newRow("text: something else")
        << QVector<qint64>{} << QStringLiteral("internal error") << int(ConnectionProblem::Other);
}

void ConnectionTest::engineErrorsSortedForTheUser()
{
    QFETCH(QVector<qint64>, codes);
    QFETCH(QString, text);
    QFETCH(int, problem);
    // The result is compared as an int with the expected problem.
    QCOMPARE(int(ClassifyConnectionError(codes, text)), problem);
}

void ConnectionTest::savedSettingsHoldNoPassword_data()
{
    QTest::addColumn<bool>("keyring");
    QTest::newRow("kept in the keyring") << true;
    QTest::newRow("no keyring: kept for this run only") << false;
}

void ConnectionTest::savedSettingsHoldNoPassword()
{
    // Runs once with the keyring present and once with it unavailable.
    QFETCH(bool, keyring);
    FakeKeyring store;
    store.available = keyring;
    const QString password = QStringLiteral("Tajne-heslo-42");
    TConnectionDialog dlg(ConnectionSettings{});
    fill(dlg, QStringLiteral("dielna"), QStringLiteral("3051"), QStringLiteral("/srv/zakazky.fdb"),
         QStringLiteral("JANKO"), password);
    // fill's QVERIFY leaves only fill, so the test stops here on its failure.
    if (QTest::currentTestFailed()) return;
    QTest::mouseClick(child<QPushButton>(&dlg, "BUloz"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    const ConnectionSettings saved = ReadConnectionSettings();
    QCOMPARE(saved.address(), QStringLiteral("dielna/3051:/srv/zakazky.fdb"));
    QCOMPARE(saved.user, QStringLiteral("JANKO"));
    QFile f(ConnectionSettingsPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    QVERIFY(content.contains("dielna"));
    // The password must appear nowhere in the saved file, neither whole nor as its "heslo" part.
    QVERIFY2(!content.contains(password.toUtf8()) && !content.contains("heslo"), content.constData());

    // The keyring holds the password only when it is available; value() gives an empty string for
    // a missing name, which is the expected result without one. The session password holds it for
    // this run in both cases.
    QCOMPARE(store.stored.value(saved.keyringName()), keyring ? password : QString());
    QCOMPARE(SessionPassword(saved.keyringName()), password);
}

void ConnectionTest::incompleteServerIsNotSaved_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    QTest::newRow("no server") << ""
                               << "jobs"
                               << "JANKO"
                               << "servera";
    QTest::newRow("no database") << "dielna"
                                 << ""
                                 << "JANKO"
                                 << "databáze";
    QTest::newRow("not a server name") << "my server"
                                       << "jobs"
                                       << "JANKO"
                                       << "„my server“";
    QTest::newRow("no user") << "dielna"
                             << "jobs"
                             << ""
                             << "používateľa";
}

void ConnectionTest::incompleteServerIsNotSaved()
{
    QFETCH(QString, host);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, message);
    FakeKeyring store;
    QTemporaryDir dir;
    TConnectionDialog dlg(ConnectionSettings{});
    // The dialog writes to a file in its own temporary folder, so a wrongly saved server would
    // show up there and nowhere else.
    dlg.setSettingsPath(dir.filePath(QStringLiteral("connection.ini")));
    // The port is left empty and the password is a placeholder; each row leaves out or spoils
    // exactly one other field.
    fill(dlg, host, QString(), database, user, QStringLiteral("x"));
    if (QTest::currentTestFailed()) return;
    // Both the test button and the save button must refuse the incomplete server and name the
    // missing part in the result label.
    for (const char *button : {"BTest", "BUloz"}) {
        QTest::mouseClick(child<QPushButton>(&dlg, button), Qt::LeftButton);
        QVERIFY2(child<QLabel>(&dlg, "LResult")->text().contains(message),
                 qPrintable(child<QLabel>(&dlg, "LResult")->text()));
    }
    // The dialog is never accepted, no file is written and nothing reaches the keyring.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("connection.ini"))));
    QVERIFY(store.stored.isEmpty());
}

void ConnectionTest::choosingDataDatRemovesTheServer()
{
    FakeKeyring store;
    ConnectionSettings server;
    QVERIFY(ParseServerAddress(QStringLiteral("dielna:jobs"), &server, nullptr));
    server.user = QStringLiteral("JANKO");
    // A server is saved first, so the dialog opens with the server option chosen and its host
    // filled in.
    QVERIFY(WriteConnectionSettings(server));
    TConnectionDialog dlg(server);
    QVERIFY(child<QRadioButton>(&dlg, "RBServer")->isChecked());
    QCOMPARE(child<QLineEdit>(&dlg, "EHost")->text(), QStringLiteral("dielna"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Choosing the local option disables the server fields, and saving must then leave settings
    // that read as no server.
    QTest::mouseClick(child<QRadioButton>(&dlg, "RBLocal"), Qt::LeftButton);
    QVERIFY(!child<QLineEdit>(&dlg, "EHost")->isEnabled());
    QTest::mouseClick(child<QPushButton>(&dlg, "BUloz"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!ReadConnectionSettings().isServer());
}

QTEST_MAIN(ConnectionTest)
#include "tst_connection.moc"
