#include "TestFirebirdServer.h"
#include "core/data/Database.h"

#include <QSqlQuery>
#include <QtTest>

// Running against a Firebird server: the test server itself first, then the program's
// connection to it.
class ServerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void testServerChecksPasswords_data();
    void testServerChecksPasswords();
    void testServerSeesTwoClients();

private:
    TestFirebirdServer m_server;
};

void ServerTest::initTestCase()
{
    if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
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
    DbConnection conn(m_server.dsn(QStringLiteral("jobs.fdb")), DbSettings{user, password});
    QString error;
    QCOMPARE(conn.open(&error), attaches);
    if (attaches) {
        QSqlQuery q(conn.database());
        QVERIFY(q.exec(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")) && q.next());
        QCOMPARE(q.value(0).toString().trimmed(), user);
    } else {
        QVERIFY2(error.contains(QStringLiteral("user name and password")), qPrintable(error));
    }
}

void ServerTest::testServerSeesTwoClients()
{
    const DbSettings tester{QString::fromLatin1(TestFirebirdServer::TestUser),
                            QString::fromLatin1(TestFirebirdServer::TestPassword)};
    DbConnection first(m_server.dsn(QStringLiteral("jobs.fdb")), tester);
    DbConnection second(m_server.dsn(QStringLiteral("jobs.fdb")), tester);
    QString error;
    QVERIFY2(first.open(&error), qPrintable(error));
    QVERIFY2(second.open(&error), qPrintable(error));
    QSqlQuery q(first.database());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_ADDRESS STARTING WITH "
                                  "'127.0.0.1/'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
}

QTEST_GUILESS_MAIN(ServerTest)
#include "tst_server.moc"
