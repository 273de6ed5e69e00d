#include "TestFirebirdServer.h"
#include "TestSupport.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/JobCommands.h"
#include "core/data/JobWatch.h"
#include "core/data/Tab_f.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The events of other computers' changes after the connection attached again: after a failed
// commit ended the attachment, after the server ended it and after a restart of the server.
class ReconnectTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system
    void eventsFollowAFailedCommit();
    void lostServerConnectionAttachesAgain_data();
    void lostServerConnectionAttachesAgain();
};

namespace
{

// Job 1 holds product 10 with parts 100 and 101 on board 4; job 2 one product.
QStringList twoJobs()
{
    return {QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
            QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Kúpeľňa')"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (10, 1, 'Skrinka', 1)"),
            QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (20, 2, 'Zrkadlo', 1)"),
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                           "(4, 1, 1, 'DTD18', 'Dub', 0, 0, 1800, 0)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                           "VALUES (100, 1, 10, 1, 'Bok', 1, 2, 70000, 50000, 4)"),
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                           "VALUES (101, 1, 10, 2, 'Dno', 1, 1, 60000, 50000, 4)")};
}

void showJob(TTab &tab)
{
    QVERIFY(TTab::FindPC(1, tab.Z));
    QVERIFY(TTab::FindPC(10, tab.ZV));
    QVERIFY(TTab::FindPC(101, tab.I));
}

int attachmentOf(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && q.next() ? q.value(0).toInt() : 0;
}

QString partName(TTab &tab, int part)
{
    const int row = tab.I->findRow(QStringLiteral("PC"), part);
    return row < 0 ? QString() : tab.Fields.I.NAZOV.stringAt(row);
}

bool subscribedToJob(TTab &tab, int job)
{
    const QStringList names = tab.DB().driver()->subscribedToNotifications();
    return names.contains(TJobWatch::jobsEvent()) && names.contains(TJobWatch::jobEvent(job));
}

} // namespace

// A commit that fails ends the attachment and attaches again: the events of the job shown and of the
// job list come again at once, not only after the next job is chosen.
void ReconnectTest::eventsFollowAFailedCommit()
{
    TestProgramDir dir;
    dir.exec(twoJobs() << QStringLiteral("CREATE EXCEPTION INJECTED 'injected failure'")
                       << QStringLiteral("CREATE TRIGGER FAIL_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                         "IF (EXISTS (SELECT 1 FROM I WHERE NAZOV = 'fails')) THEN EXCEPTION "
                                         "INJECTED; END"));
    MessageRecorder rec;
    auto other = StartTab(dir);
    auto tab = StartTab(dir);
    showJob(*tab);
    showJob(*other);
    TJobWatch watch(*tab);
    QVERIFY(subscribedToJob(*tab, 1));
    const int attachment = attachmentOf(tab->DB());

    QVERIFY(tab->TryEdit(tab->I));
    tab->Fields.I.NAZOV.setValue(QStringLiteral("fails"));
    QVERIFY(!StorePart(*tab));
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY2(rec.messages.first().contains(QStringLiteral("injected failure")), qPrintable(rec.messages.first()));
    tab->I->cancel();
    QVERIFY(attachmentOf(tab->DB()) != attachment);
    QVERIFY(subscribedToJob(*tab, 1));

    // A part stored on the other computer shows here within a second.
    QVERIFY(TTab::FindPC(100, other->I));
    QVERIFY(other->TryEdit(other->I));
    other->Fields.I.NAZOV.setValue(QStringLiteral("Bok ľavý"));
    QVERIFY(StorePart(*other));
    QTRY_COMPARE_WITH_TIMEOUT(partName(*tab, 100), QStringLiteral("Bok ľavý"), 1000);
    // So does a job made there.
    QVERIFY(other->TryInsert(other->Z));
    other->Fields.Z.NAZOV.setValue(QStringLiteral("Spálňa"));
    QVERIFY(other->TryPost(other->Z));
    QTRY_VERIFY_WITH_TIMEOUT(tab->Z->findRow(QStringLiteral("NAZOV"), QStringLiteral("Spálňa")) >= 0, 1000);
    QCOMPARE(tab->Z->key(), 1);
    QCOMPARE(rec.messages.size(), 1);
}

void ReconnectTest::lostServerConnectionAttachesAgain_data()
{
    QTest::addColumn<bool>("restart");
    QTest::newRow("the server ended the attachment") << false;
    QTest::newRow("the server restarted") << true;
}

// The server loses this computer's attachment. Without anything done here the program attaches
// again, shows what was stored meanwhile, and the next change elsewhere arrives within a second.
void ReconnectTest::lostServerConnectionAttachesAgain()
{
    QFETCH(bool, restart);
    if (!TestFirebirdServer::isInstalled()) QSKIP(qPrintable(TestFirebirdServer::notInstalledReason()));
    TestFirebirdServer server;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    DbSettings user;
    user.user = QString::fromLatin1(TestFirebirdServer::TestUser);
    user.password = QString::fromLatin1(TestFirebirdServer::TestPassword);
    user.host = server.host();
    user.port = server.port();
    const QString path = server.databasePath(QStringLiteral("jobs.fdb"));
    QCOMPARE(CreateServerDatabase(path, user, DefaultSchemaScript()), QString());
    {
        DbConnection conn(path, user);
        QVERIFY(conn.open(nullptr));
        for (const QString &statement : twoJobs()) {
            QSqlQuery q(conn.database());
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        }
    }
    TestProgramDir dir(false);
    MessageRecorder rec;
    rec.defaultAnswer = false; // no stock list download
    TTab tab(dir.path(), path, user);
    QVERIFY2(!tab.Terminated(), qPrintable(rec.messages.join(u'\n')));
    rec.messages.clear();
    showJob(tab);
    TJobWatch watch(tab);
    const int attachment = attachmentOf(tab.DB());
    QVERIFY(attachment > 0);

    if (restart) {
        QVERIFY2(server.restart(), qPrintable(server.errorText()));
    } else {
        DbSettings admin = user;
        admin.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
        admin.password = QString::fromLatin1(TestFirebirdServer::AdminPassword);
        DbConnection conn(path, admin);
        QVERIFY(conn.open(nullptr));
        QSqlQuery q(conn.database());
        QVERIFY(q.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?")));
        q.addBindValue(attachment);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    // The other computer stores while this one has no attachment.
    DbConnection other(path, user);
    QVERIFY(other.open(nullptr));
    const auto storeThere = [&other](const QString &name) {
        QSqlQuery q(other.database());
        QVERIFY(q.prepare(QStringLiteral("UPDATE I SET NAZOV = ? WHERE PC = 100")));
        q.addBindValue(name);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    };
    storeThere(QStringLiteral("Bok ľavý"));
    QTRY_COMPARE_WITH_TIMEOUT(partName(tab, 100), QStringLiteral("Bok ľavý"), TJobWatch::ConnectionCheckMs + 2000);
    QVERIFY(attachmentOf(tab.DB()) > 0);
    QVERIFY(subscribedToJob(tab, 1));

    QElapsedTimer clock;
    clock.start();
    storeThere(QStringLiteral("Bok pravý"));
    QTRY_COMPARE_WITH_TIMEOUT(partName(tab, 100), QStringLiteral("Bok pravý"), 1000);
    qInfo("the change arrived after %lld ms", clock.elapsed());
    // The program goes on as before: its own store passes.
    QVERIFY(tab.TryEdit(tab.I));
    tab.Fields.I.KS.setValue(3);
    QVERIFY(StorePart(tab));
    QCOMPARE(rec.messages, QStringList());
}

QTEST_MAIN(ReconnectTest)
#include "tst_reconnect.moc"
