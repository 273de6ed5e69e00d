#include "Tab_f.h"
#include "TestSupport.h"

#include <QtTest>

class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshDatabaseCreatesSettings();
};

void StartupTest::freshDatabaseCreatesSettings()
{
    TestProgramDir dir;
    QVERIFY(dir.isValid());
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        QVERIFY(!tab->Terminated());
        QCOMPARE(rec.messages, QStringList());
        QCOMPARE(tab->Stp->recordCount(), 1);
        QCOMPARE(ProgramSettings.LengthUnit, qint16(1030));
    }
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
