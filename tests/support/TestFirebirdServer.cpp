/*
 * Runs a private Firebird server for tests. start() first clears folders left by dead test
 * processes, then prepares a temporary folder holding the configuration, copied engine files and
 * owner.pid. It builds the security database with isql on the embedded engine, then launches the
 * server on a free local port and waits until the server accepts a TCP connection. The folder
 * (m_dir) outlives the server process (m_process), so stop() followed by start(), and restart(),
 * reuse it and its users. firebird.conf is rebuilt from firebird.conf.base on each launch to add
 * the port, and clients reach databases through dsn().
 */
#include "TestFirebirdServer.h"

#include <ibase.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{

// Debian's firebird3.0-server: the server, and the engine's own files it reads beside its configuration.
const QString ServerProgram = QStringLiteral("/usr/sbin/firebird");
const QString IsqlProgram = QStringLiteral("/usr/bin/isql-fb");
const QString EngineFolder = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
// removeStaleFolders() matches this prefix; the QTemporaryDir template appends random characters
// to it.
const QString FolderPrefix = QStringLiteral("trimora-fbserver-");

// Joins every message fb_interpret decodes from the status vector, with single spaces between
// them. fb_interpret advances p past each cluster and returns 0 at the end, so a vector with no
// messages gives an empty string.
QString statusText(const ISC_STATUS *status)
{
    QString text;
    char buf[512];
    const ISC_STATUS *p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += u' ';
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

// True only when the file opened truncated and took every byte. An empty content counts as written
// (0 == 0), which is how databases.conf is made empty.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Asks the system for an unused port by listening on port 0 on loopback. The probe closes when it
// leaves scope, so the port is free only at that moment, which is why start() retries. A result of
// 0 means listening failed.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// Makes an SQL string literal in UTF-8 with single quotes doubled. For example, a'b becomes
// 'a''b'.
QByteArray quoted(const QString &text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return '\'' + t.toUtf8() + '\'';
}

} // namespace

TestFirebirdServer::TestFirebirdServer() = default;

// stop() ends the server (terminate, then kill) before m_dir's QTemporaryDir removes the folder
// the server works in.
TestFirebirdServer::~TestFirebirdServer()
{
    stop();
}

bool TestFirebirdServer::isInstalled()
{
    // All three must be present: both programs executable, and the plugins.conf that
    // prepareFolder() copies.
    return QFileInfo(ServerProgram).isExecutable() && QFileInfo(IsqlProgram).isExecutable() &&
           QFileInfo::exists(EngineFolder + QStringLiteral("/plugins.conf"));
}

QString TestFirebirdServer::notInstalledReason()
{
    return QStringLiteral("the Firebird 3 server is not installed (Debian packages firebird3.0-server and "
                          "firebird3.0-utils: %1, %2)")
        .arg(ServerProgram, IsqlProgram);
}

QString TestFirebirdServer::databaseFolder() const
{
    // Empty before a folder exists; databasePath() then yields just "/name".
    return m_dir ? m_dir->path() + QStringLiteral("/db") : QString();
}

QString TestFirebirdServer::databasePath(const QString &fileName) const
{
    return databaseFolder() + u'/' + fileName;
}

QString TestFirebirdServer::dsn(const QString &fileName) const
{
    return QStringLiteral("%1/%2:%3").arg(host()).arg(m_port).arg(databasePath(fileName));
}

bool TestFirebirdServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString TestFirebirdServer::serverOutput() const
{
    if (!m_process) return {};
    // readAll consumes the merged output buffered so far, so a second call returns only newer
    // text.
    return QString::fromLocal8Bit(m_process->readAll());
}

// A test process that died left its folder (the kernel ended its server): the next start removes it.
void TestFirebirdServer::removeStaleFolders()
{
    QDir temp(QDir::tempPath());
    const QStringList folders = temp.entryList({FolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        QFile owner(temp.filePath(name) + QStringLiteral("/owner.pid"));
        // A folder without a readable owner.pid is kept.
        if (!owner.open(QIODevice::ReadOnly)) continue;
        // A non-numeric file gives 0, and pid > 0 below then keeps the folder.
        const pid_t pid = pid_t(owner.readAll().trimmed().toLongLong());
        owner.close();
        // Signal 0 only probes for the process. Only ESRCH (no such process) removes the folder; a
        // live owner, including this process, or EPERM keeps it.
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) QDir(temp.filePath(name)).removeRecursively();
    }
}

QProcessEnvironment TestFirebirdServer::serverEnvironment() const
{
    // FIREBIRD names the folder of firebird.conf; the lock and temporary folders follow their own variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), m_dir->path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_dir->path() + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), m_dir->path() + QStringLiteral("/tmp"));
    // The caller's ISC_USER and ISC_PASSWORD are dropped, so isql and the server see only the user
    // given on the command line.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

bool TestFirebirdServer::prepareFolder()
{
    // Runs before this start's folder exists, so only folders of other processes can qualify.
    removeStaleFolders();
    // QTemporaryDir replaces XXXXXX with random characters and removes the folder when m_dir is
    // destroyed.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' + FolderPrefix + QStringLiteral("XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder: %1").arg(m_dir->errorString());
        // Reset so that m_dir stays null and a later start() tries again.
        m_dir.reset();
        return false;
    }
    const QString root = m_dir->path();
    // serverEnvironment() names lock and tmp; db is databaseFolder(), the only place
    // DatabaseAccess lets the server open databases.
    QDir().mkpath(root + QStringLiteral("/lock"));
    QDir().mkpath(root + QStringLiteral("/tmp"));
    QDir().mkpath(root + QStringLiteral("/db"));
    // The engine reads plugins.conf and firebird.msg beside the configuration named by FIREBIRD,
    // so copies sit in the folder.
    QFile::copy(EngineFolder + QStringLiteral("/plugins.conf"), root + QStringLiteral("/plugins.conf"));
    QFile::copy(EngineFolder + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"));
    // This base has no RemoteServicePort; launch() appends one each time, so a new port never
    // needs the rest rewritten.
    const QByteArray conf = "# The test server's own configuration; the port is set when it starts.\n"
                            "RemoteBindAddress = 127.0.0.1\n"
                            "ServerMode = Super\n"
                            "DatabaseAccess = Restrict " +
                            databaseFolder().toUtf8() + "\nSecurityDatabase = " + root.toUtf8() +
                            "/security3.fdb\n"
                            "AuthServer = Srp\nUserManager = Srp\nWireCrypt = Enabled\n";
    // owner.pid records this process for removeStaleFolders() in later runs. On failure start()
    // drops the folder.
    if (!writeFile(root + QStringLiteral("/firebird.conf.base"), conf) ||
        !writeFile(root + QStringLiteral("/databases.conf"), "") ||
        !writeFile(root + QStringLiteral("/owner.pid"), QByteArray::number(qint64(getpid())))) {
        m_error = QStringLiteral("cannot write the configuration in %1").arg(root);
        return false;
    }
    return true;
}

bool TestFirebirdServer::makeSecurityDatabase()
{
    // Made through the embedded engine before the server runs, so the users exist from the first attach.
    const QString root = m_dir->path();
    // isql reads firebird.conf from the FIREBIRD folder; here the base without a port serves,
    // before launch() rewrites it.
    QFile::copy(root + QStringLiteral("/firebird.conf.base"), root + QStringLiteral("/firebird.conf"));
    const QByteArray script = "CREATE DATABASE " + quoted(root + QStringLiteral("/security3.fdb")) +
                              ";\n"
                              "CREATE USER " +
                              QByteArray(AdminUser) + " PASSWORD " + quoted(QString::fromLatin1(AdminPassword)) +
                              ";\n"
                              "CREATE USER " +
                              QByteArray(TestUser) + " PASSWORD " + quoted(QString::fromLatin1(TestPassword)) +
                              ";\n"
                              "GRANT CREATE DATABASE TO USER " +
                              QByteArray(TestUser) + ";\nCOMMIT;\nQUIT;\n";
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // -q keeps isql quiet and -b stops it at the first error. The script goes through standard
    // input, and closeWriteChannel() gives isql its end of input.
    isql.start(IsqlProgram,
               {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-user"), QString::fromLatin1(AdminUser)});
    if (!isql.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot run %1: %2").arg(IsqlProgram, isql.errorString());
        return false;
    }
    isql.write(script);
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000)) {
        isql.kill();
        isql.waitForFinished();
        m_error = QStringLiteral("making the security database took too long");
        return false;
    }
    const QString output = QString::fromLocal8Bit(isql.readAll()).trimmed();
    // Success needs a normal exit, code 0 and no output at all; any text isql printed is taken as
    // its error message.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 || !output.isEmpty()) {
        m_error = QStringLiteral("cannot make the security database: %1").arg(output);
        return false;
    }
    return true;
}

bool TestFirebirdServer::launch(int port)
{
    const QString root = m_dir->path();
    QFile base(root + QStringLiteral("/firebird.conf.base"));
    // The port is appended to the base. For example, port 40123 adds the line "RemoteServicePort =
    // 40123".
    if (!base.open(QIODevice::ReadOnly) ||
        !writeFile(root + QStringLiteral("/firebird.conf"),
                   base.readAll() + "RemoteServicePort = " + QByteArray::number(port) + '\n')) {
        m_error = QStringLiteral("cannot write firebird.conf in %1").arg(root);
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(serverEnvironment());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setWorkingDirectory(root);
    // Read in the parent, since inside the modifier getpid() would return the child's pid.
    const pid_t parent = getpid();
    // The modifier runs in the child between fork and exec.
    m_process->setChildProcessModifier([parent] {
        // The server ends with the test process, also when that one crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test process died before prctl, the child already has a new parent and the death
        // signal would never come, so it exits.
        if (getppid() != parent) _exit(1);
    });
    m_process->start(ServerProgram, {});
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(ServerProgram, m_process->errorString());
        m_process.reset();
        return false;
    }
    // Ready when it accepts a connection; a server that cannot bind its port ends.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // A server that cannot bind its port exits, and the failure is caught here with its output
        // in the error.
        if (m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("the server ended at start (port %1): %2").arg(port).arg(serverOutput());
            m_process.reset();
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        // A port that accepts a connection counts as ready; the probe is dropped without speaking
        // the protocol.
        if (probe.waitForConnected(200)) {
            probe.abort();
            // m_port is set only on success.
            m_port = port;
            return true;
        }
        // Pauses up to 100 ms between probes and lets QProcess notice an ended child, so the state
        // check above sees it.
        m_process->waitForFinished(100);
    }
    m_error = QStringLiteral("the server did not listen on port %1").arg(port);
    // stop() ends the still-running server and zeroes m_port; m_dir stays for the next attempt.
    stop();
    return false;
}

bool TestFirebirdServer::start()
{
    m_error.clear();
    // Returns true at once while the server runs; m_error is cleared either way.
    if (isRunning()) return true;
    if (!isInstalled()) {
        m_error = notInstalledReason();
        return false;
    }
    // The folder and security database are made once per object, and a failure in either drops the
    // folder. After stop(), start() reuses them on a new port.
    if (!m_dir && (!prepareFolder() || !makeSecurityDatabase())) {
        m_dir.reset();
        return false;
    }
    // Another program may take the free port before the server binds it: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int port = freePort();
        if (port > 0 && launch(port)) return true;
    }
    return false;
}

void TestFirebirdServer::stop()
{
    // Without a process there is nothing to stop.
    if (!m_process) return;
    if (m_process->state() != QProcess::NotRunning) {
        // terminate() asks the server to end and waits up to 10 s; a server still running then is
        // killed and given 5 more seconds.
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    // With m_port at 0, restart() after stop() reports that the server does not run.
    m_port = 0;
}

bool TestFirebirdServer::restart()
{
    m_error.clear();
    // Saved because stop() zeroes m_port.
    const int port = m_port;
    if (!m_dir || port <= 0) {
        m_error = QStringLiteral("the server does not run");
        return false;
    }
    stop();
    // Relaunches on the same port; if another program took the port meanwhile, launch() fails with
    // the server's output.
    return launch(port);
}

QString TestFirebirdServer::createDatabase(const QString &fileName, const QString &user, const QString &password) const
{
    const QByteArray create = "CREATE DATABASE " + quoted(dsn(fileName)) + " USER " + quoted(user) + " PASSWORD " +
                              quoted(password) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8";
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // With db and tr both 0, the statement creates the database and returns its attachment in db,
    // using SQL dialect 3. A nonzero result is turned into text.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), 3, nullptr)) return statusText(status);
    // The new database is left empty and detached at once. An empty return means it was created.
    isc_detach_database(status, &db);
    return {};
}
