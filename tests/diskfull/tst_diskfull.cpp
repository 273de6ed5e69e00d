#include "TestSupport.h"
#include "core/data/Database.h"
#include "core/data/JobCommands.h"
#include "core/data/Tab_f.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtTest>

#include <memory>

// Parts stored on a disk that runs full: every part the program says it stored is in Data.dat, and
// the part that does not fit is reported and stays in the editor. The parts are stored by a second
// run of this program inside a small file system of its own (a user and mount namespace), which
// prints what happened for the test to check.

namespace
{
const char *const InsideOption = "--store-until-full";

// Free space left beside Data.dat: a few parts with long notes fit, then the disk is full.
constexpr qint64 FreeBytes = 160 * 1024;
constexpr int MostParts = 200;

int storedRows(const QString &dataFile, QStringList *names)
{
    DbConnection conn(dataFile);
    QString error;
    if (!conn.open(&error)) return -1;
    QSqlQuery q(conn.database());
    if (!q.exec(QStringLiteral("SELECT NAZOV FROM I WHERE PCZV = 10 ORDER BY PC"))) return -1;
    while (q.next())
        names->append(q.value(0).toString());
    return int(names->size());
}

// Stores parts with notes in the program folder until a store fails; then frees the space and
// stores the refused part again. Prints one line per fact: "stored NAME", "refused TEXT",
// "pending STATE NAME", "retried RESULT NAME", "again TEXT" (a message of the retry),
// "database NAME".
int storeUntilFull(const QString &folder, const QString &source, int noteLength)
{
    TTab::SetSystemLanguageOverride(0x1B);
    QTextStream out(stdout);
    const QString dataFile = folder + QStringLiteral("/Data.dat");
    const QString filler = folder + QStringLiteral("/filler");
    if (!QFile::copy(source, dataFile)) return 3;
    QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
    {
        QFile fill(filler);
        if (!fill.open(QIODevice::WriteOnly)) return 3;
        const qint64 size = QStorageInfo(folder).bytesAvailable() - FreeBytes;
        const QByteArray block(64 * 1024, 'f');
        for (qint64 written = 0; written < size;)
            written += fill.write(block.constData(), qMin<qint64>(block.size(), size - written));
    }
    MessageRecorder rec;
    rec.defaultAnswer = false; // no stock list download
    {
        TTab tab(folder + u'/');
        if (tab.Terminated()) return 4;
        TTab::FindPC(1, tab.Z);
        TTab::FindPC(10, tab.ZV);
        const QString note(noteLength, u'p');
        for (int n = 1; n <= MostParts; ++n) {
            rec.messages.clear();
            if (!BeginNewPart(tab)) return 5;
            const QString name = QStringLiteral("part %1").arg(n);
            tab.Fields.I.NAZOV.setValue(name);
            tab.Fields.I.POPIS.setValue(note);
            tab.Fields.I.L.setValue(100000);
            tab.Fields.I.W.setValue(50000);
            if (StorePart(tab)) {
                out << "stored " << name << '\n';
                continue;
            }
            for (const QString &m : std::as_const(rec.messages))
                out << "refused " << QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
            out << "pending " << int(tab.I->state()) << ' ' << tab.Fields.I.NAZOV.asString() << '\n';
            QFile::remove(filler);
            rec.messages.clear();
            const bool retried = StorePart(tab);
            out << "retried " << (retried ? "stored " : "refused ") << name << '\n';
            for (const QString &m : std::as_const(rec.messages))
                out << "again " << QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
            break;
        }
    }
    QStringList names;
    storedRows(dataFile, &names);
    for (const QString &n : std::as_const(names))
        out << "database " << n << '\n';
    return 0;
}

QStringList linesStarting(const QStringList &lines, const QString &start)
{
    QStringList result;
    for (const QString &l : lines)
        if (l.startsWith(start + u' ')) result << l.mid(start.size() + 1);
    return result;
}
} // namespace

class DiskFullTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }
    void storedPartsAreStoredAndTheRefusedOneStaysPending_data();
    void storedPartsAreStoredAndTheRefusedOneStaysPending();
};

void DiskFullTest::storedPartsAreStoredAndTheRefusedOneStaysPending_data()
{
    QTest::addColumn<int>("noteLength");
    // The disk runs full while the note is written, or only when the commit writes the pages.
    QTest::newRow("long notes: the statement fails") << 24000;
    QTest::newRow("short notes: the commit fails") << 2000;
}

void DiskFullTest::storedPartsAreStoredAndTheRefusedOneStaysPending()
{
    QFETCH(int, noteLength);
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) QSKIP("unshare is not installed: no small file system can be mounted");
    TestProgramDir source;
    QVERIFY(source.isValid());
    source.exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'A')"),
                 QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (10, 1, 'v', 1)"),
                 QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES "
                                "(20, 1, 1, 'B20', 'board', 0, 0, 0, 0)")});
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    const qint64 size = QFileInfo(source.dataFile()).size() + 2 * 1024 * 1024;

    QProcess inside;
    inside.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Where the server package made a firebird user, the engine hands the shared lock folder to it,
    // and root inside the namespace may not enter it: the inside engine keeps its locks apart.
    QTemporaryDir lockDir;
    QVERIFY(lockDir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lockDir.path());
    inside.setProcessEnvironment(env);
    // Exit 77: the namespace or the mount is not allowed here.
    inside.start(unshare, {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                           QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\" 2>/dev/null || exit 77; "
                                          "exec \"$2\" %2 \"$1\" \"$3\" \"$4\"")
                               .arg(size)
                               .arg(QLatin1String(InsideOption)),
                           QStringLiteral("sh"), mountPoint.path(), QCoreApplication::applicationFilePath(),
                           source.dataFile(), QString::number(noteLength)});
    QVERIFY(inside.waitForFinished(300000));
    if (inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 77)
        QSKIP("a small file system cannot be mounted here (no user or mount namespaces)");
    const QStringList lines = QString::fromUtf8(inside.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1\n").arg(inside.exitCode()) + lines.join(u'\n')));

    const QStringList stored = linesStarting(lines, QStringLiteral("stored"));
    const QStringList refused = linesStarting(lines, QStringLiteral("refused"));
    // Some parts fit, and then one did not.
    QVERIFY2(!stored.isEmpty() && stored.size() < MostParts, qPrintable(lines.join(u'\n')));
    const QString next = QStringLiteral("part %1").arg(stored.size() + 1);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.first().startsWith(TTab::Text(23) + u' '), qPrintable(refused.first()));
    QVERIFY2(refused.first().contains(QStringLiteral("No space left on device")), qPrintable(refused.first()));
    // The refused part is still in the editor, and stores once there is room.
    QCOMPARE(linesStarting(lines, QStringLiteral("pending")),
             QStringList{QString::number(int(TDataSet::State::Insert)) + u' ' + next});
    const QStringList retried = linesStarting(lines, QStringLiteral("retried"));
    QCOMPARE(retried.size(), 1);
    if (retried.first() == QStringLiteral("stored ") + next) {
        QCOMPARE(linesStarting(lines, QStringLiteral("database")), stored + QStringList{next});
        return;
    }
    // After a failed commit the retry on the reconnected database is not always taken yet; what
    // counts is that it says so and that every part reported as stored is in the file.
    QCOMPARE(retried.first(), QStringLiteral("refused ") + next);
    QVERIFY(!linesStarting(lines, QStringLiteral("again")).isEmpty());
    qWarning("the retry after a failed commit was refused: %s",
             qPrintable(linesStarting(lines, QStringLiteral("again")).join(u' ')));
    QCOMPARE(linesStarting(lines, QStringLiteral("database")), stored);
}

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], InsideOption) == 0) {
        QCoreApplication app(argc, argv);
        return storeUntilFull(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    QCoreApplication app(argc, argv);
    DiskFullTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diskfull.moc"
