/*
 * Provides the helpers tests share: program folders whose Data.dat is copied from a template made
 * once, a message presenter that records texts and scripts answers, and start-up of the data
 * module. Under TRIMORA_TEST_SERVER=1, the first SharedTestServer() call makes a process-wide
 * state. That state points XDG_CONFIG_HOME at its own folder, starts the server, and is destroyed
 * by a Qt post routine. A folder's Data.dat moves onto the server the first time serverDatabase()
 * runs, which connect(), exec() and WriteServerConnection() all call.
 */
#include "TestSupport.h"
#include "TestFirebirdServer.h"

#include "core/app/ConnectionSettings.h"
#include "core/app/PasswordStore.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>

namespace
{

// What server mode keeps for the whole process.
struct ServerModeState {
    TestFirebirdServer server;
    QTemporaryDir config; // XDG_CONFIG_HOME: the connection settings the program reads
    // Numbers the moved databases, so they are named jobs1.fdb, jobs2.fdb and so on.
    int databases = 0;
};

// Made on first use by SharedTestServer(); it stays null outside server mode.
std::unique_ptr<ServerModeState> g_serverMode;

// CTest counts this exit code as a skip (SKIP_RETURN_CODE of the server areas).
constexpr int SkippedExitCode = 77;

// Runs when the application object is made, before any test. In server mode without the server it
// prints a SKIP line and exits with 77.
void skipWithoutServer()
{
    if (!ServerMode() || TestFirebirdServer::isInstalled()) return;
    std::printf("SKIP   : %s\n", qPrintable(TestFirebirdServer::notInstalledReason()));
    std::fflush(stdout);
    std::exit(SkippedExitCode);
}
Q_COREAPP_STARTUP_FUNCTION(skipWithoutServer)

DbSettings serverSettings()
{
    // Calling this starts the server if it is not yet running; the connection uses the
    // administrator.
    const TestFirebirdServer &server = SharedTestServer();
    DbSettings s;
    s.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
    s.password = QString::fromLatin1(TestFirebirdServer::AdminPassword);
    s.host = server.host();
    s.port = server.port();
    return s;
}

} // namespace

bool ServerMode()
{
    // Read once and cached; only the value 1 turns server mode on, since unset or non-numeric
    // values read as 0.
    static const bool on = qEnvironmentVariableIntValue("TRIMORA_TEST_SERVER") == 1;
    return on;
}

TestFirebirdServer &SharedTestServer()
{
    if (!g_serverMode) {
        g_serverMode = std::make_unique<ServerModeState>();
        if (!g_serverMode->config.isValid()) qFatal("cannot make a configuration folder for the test server");
        // Set before the server starts, so the connection settings written and read later use this
        // process's folder.
        qputenv("XDG_CONFIG_HOME", g_serverMode->config.path().toUtf8());
        if (!g_serverMode->server.start())
            qFatal("cannot start the test server: %s", qPrintable(g_serverMode->server.errorText()));
        // Stopped with the application, after the tests' data modules have gone.
        qAddPostRoutine([] { g_serverMode.reset(); });
    }
    return g_serverMode->server;
}

// Installs itself as the presenter and keeps the previous one, which the destructor restores;
// recorders therefore nest in last-in, first-out order.
MessageRecorder::MessageRecorder() : m_previous(SetMessagePresenter(this)) {}

MessageRecorder::~MessageRecorder()
{
    SetMessagePresenter(m_previous);
}

int MessageRecorder::show(int kind, const QString &text)
{
    messages << text;
    kinds << kind;
    // Only kind 1 consumes a scripted answer. For example, with answers {false} and two questions,
    // the first gets 0 and the second falls back to defaultAnswer.
    if (kind != 1) return 1;
    const bool yes = answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    return yes ? 1 : 0;
}

TestProgramDir::TestProgramDir(bool withDatabase)
{
    // A temporary folder that could not be made leaves m_valid false.
    if (!m_dir.isValid()) return;
    if (!withDatabase) {
        m_valid = true;
        return;
    }
    // Making a database takes seconds; every case copies one made once per test run.
    static QTemporaryDir templateDir;
    // Made on the first folder that needs a database and kept for the process. If it fails, the
    // path stays empty and every later folder is invalid, with no retry.
    static const QString templateFile = [] {
        const QString path = templateDir.path() + QStringLiteral("/Data.dat");
        const QString error = CreateDataFile(path, DefaultSchemaScript());
        if (!error.isEmpty()) {
            qWarning("cannot create Data.dat: %s", qPrintable(error));
            return QString();
        }
        return path;
    }();
    // The permissions are set so the copy is readable and writable by its owner, whatever it got
    // from the template.
    m_valid = !templateFile.isEmpty() && QFile::copy(templateFile, dataFile()) &&
              QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TestProgramDir::~TestProgramDir()
{
    // Removes this folder's moved database from the server's folder.
    if (!m_serverDatabase.isEmpty()) QFile::remove(m_serverDatabase);
}

QString TestProgramDir::serverDatabase() const
{
    // Returns the cached path once moved. Outside server mode, or without Data.dat, it returns
    // empty, which callers take as "use Data.dat".
    if (!ServerMode() || !m_serverDatabase.isEmpty() || !QFile::exists(dataFile())) return m_serverDatabase;
    // The server opens the embedded engine's file as it is; moved, so that nothing reads a stale Data.dat.
    TestFirebirdServer &server = SharedTestServer();
    // Incremented before use, so the first moved database is jobs1.fdb.
    const QString path = server.databasePath(QStringLiteral("jobs%1.fdb").arg(++g_serverMode->databases));
    if (!QFile::rename(dataFile(), path)) qFatal("cannot move %s to the test server", qPrintable(dataFile()));
    m_serverDatabase = path;
    return m_serverDatabase;
}

std::unique_ptr<DbConnection> TestProgramDir::connect() const
{
    const QString database = serverDatabase();
    // An empty server path means the embedded engine opens Data.dat; otherwise the client connects
    // to the server as the administrator.
    auto conn = database.isEmpty() ? std::make_unique<DbConnection>(dataFile())
                                   : std::make_unique<DbConnection>(database, serverSettings());
    QString error;
    if (!conn->open(&error)) qFatal("cannot open %s: %s", qPrintable(conn->path()), qPrintable(error));
    return conn;
}

void TestProgramDir::exec(const QStringList &statements) const
{
    const std::unique_ptr<DbConnection> conn = connect();
    for (const QString &s : statements) {
        QSqlQuery q(conn->database());
        if (!q.exec(s)) qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
    }
}

namespace
{
// Declines every question of the start-up and passes the messages on.
class DeclineQuestions : public MessagePresenter
{
public:
    DeclineQuestions() : m_previous(SetMessagePresenter(this)) {}
    ~DeclineQuestions() override { SetMessagePresenter(m_previous); }
    int show(int kind, const QString &text) override
    {
        // A question is answered No (0) without being recorded.
        if (kind == 1) return 0;
        // Other kinds go to the previous presenter, or get 1 when there was none.
        return m_previous ? m_previous->show(kind, text) : 1;
    }

private:
    MessagePresenter *m_previous;
};
} // namespace

bool WriteServerConnection(const TestProgramDir &dir)
{
    const QString database = dir.serverDatabase();
    // No server database means the jobs stay in Data.dat.
    if (database.isEmpty()) return false;
    const TestFirebirdServer &server = SharedTestServer();
    ConnectionSettings settings;
    settings.host = server.host();
    settings.port = server.port();
    settings.database = database;
    // No password is written; StartTabAsProgram() supplies it as this run's session password.
    settings.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
    if (!WriteConnectionSettings(settings)) qFatal("cannot write %s", qPrintable(ConnectionSettingsPath()));
    return true;
}

std::unique_ptr<TTab> StartTabAsProgram(const QString &folder)
{
    // Outside server mode default settings are used, so the folder's Data.dat is opened.
    const ConnectionSettings settings = ServerMode() ? ReadConnectionSettings() : ConnectionSettings();
    if (!settings.isServer()) return std::make_unique<TTab>(folder);
    // The password of this run, as the start keeps it once asked.
    SetSessionPassword(settings.keyringName(), QString::fromLatin1(TestFirebirdServer::AdminPassword));
    return std::make_unique<TTab>(folder, settings.database,
                                  settings.dbSettings(SessionPassword(settings.keyringName())));
}

namespace
{
std::unique_ptr<TTab> startTab(const TestProgramDir &dir)
{
    // WriteServerConnection() also moves Data.dat to the server on first use.
    return WriteServerConnection(dir) ? StartTabAsProgram(dir.path()) : std::make_unique<TTab>(dir.path());
}
} // namespace

std::unique_ptr<TTab> StartTab(const TestProgramDir &dir, bool askStockQuestion)
{
    if (askStockQuestion) return startTab(dir);
    // decline lives until startTab returns, so only the start-up's questions are declined.
    DeclineQuestions decline;
    return startTab(dir);
}

void WriteStockList(const TestProgramDir &dir, const QList<StockListItem> &items)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    for (const StockListItem &i : items)
        w.addRow({i.group, i.typ, i.code, i.name, QString(), i.thickness, 0xC0C0C0, 10.0, 9.0, QByteArray()});
    // path() ends with '/', so this is <folder>/Stock.dat.
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    if (!f.open(QIODevice::WriteOnly) || f.write(w.toCompact()) < 0) qFatal("cannot write Stock.dat");
}
