#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A Firebird 3 server of the test's own: listens on 127.0.0.1 on a free port, with its
// configuration, security database, lock and temporary folders in a temporary folder, and may
// open databases only inside that folder. Nothing of the system's server is used or changed.
// The server is stopped and its folder removed when the object goes; a server whose test
// process died is killed by the kernel, and its folder removed by the next start.
//
//     TestFirebirdServer server;
//     if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
//     QVERIFY2(server.start(), qPrintable(server.errorText()));
class TestFirebirdServer
{
public:
    // The users the security database holds: the administrator and a plain user who may create
    // databases.
    static constexpr const char *AdminUser = "SYSDBA";
    static constexpr const char *AdminPassword = "adminpw1";
    static constexpr const char *TestUser = "TESTER";
    static constexpr const char *TestPassword = "testpw1";

    TestFirebirdServer();
    ~TestFirebirdServer();
    TestFirebirdServer(const TestFirebirdServer &) = delete;
    TestFirebirdServer &operator=(const TestFirebirdServer &) = delete;

    // Whether the server program and the tool that makes its security database are here.
    static bool isInstalled();
    static QString notInstalledReason();

    // Makes the folder and the security database and starts the server; false with errorText()
    // when that fails.
    bool start();
    // Stops the server (it may be started again on a new port); the folder stays until the object goes.
    void stop();
    // Stops the server and starts it again on the same port, as a restart of the server's machine does.
    bool restart();
    bool isRunning() const;
    QString errorText() const { return m_error; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    // The folder where the server may open and create databases.
    QString databaseFolder() const;
    // The path of a database file in that folder, as the server sees it.
    QString databasePath(const QString &fileName) const;
    // The connection string of that database for a client: host/port:path.
    QString dsn(const QString &fileName) const;

    // Creates an empty database on the server as the given user; an empty string or the reason.
    QString createDatabase(const QString &fileName, const QString &user = QString::fromLatin1(AdminUser),
                           const QString &password = QString::fromLatin1(AdminPassword)) const;

    // What the server wrote to its output, for failure messages.
    QString serverOutput() const;

private:
    bool prepareFolder();
    bool makeSecurityDatabase();
    bool launch(int port);
    QProcessEnvironment serverEnvironment() const;
    static void removeStaleFolders();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
};
