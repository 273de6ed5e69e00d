/*
 * Tests where the program keeps its data, how it reads its environment and command line, how it
 * keeps one running copy per data folder, and what its installation puts on disk. The unit cases
 * build throw-away folder trees and call ChooseDataFolder, UserDataHome, SingleInstance and
 * ParseCommandLine directly. initTestCase installs the build once into a temporary prefix and
 * keeps any failure in m_installError. Each case about the installed tree checks m_installError
 * first, so a broken install fails those cases and leaves the unit cases running. The process
 * cases start the installed program offscreen, with XDG_DATA_HOME set to a temporary folder. They
 * wait until it answers on its local socket before looking at its files or starting a second copy.
 */
#include "core/app/CommandLine.h"
#include "core/app/DataFolder.h"
#include "core/app/Globals.h"
#include "core/app/SingleInstance.h"
#include "core/data/Database.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <unistd.h>

// Where the program keeps its data, the installed tree, the command line and the single running copy.
class InstallTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void dataFolder_data();
    void dataFolder();
    void copiedDataFileIsWritableEvenFromReadOnlyTemplate();
    void dataFolderFailures_data();
    void dataFolderFailures();
    void userDataHome_data();
    void userDataHome();

    void singleInstance();
    void lockStates_data();
    void lockStates();

    void parseCommandLine_data();
    void parseCommandLine();
    void commandLineWithoutDisplay_data();
    void commandLineWithoutDisplay();

    void installedFiles();
    void installedFilesPassValidators_data();
    void installedFilesPassValidators();
    void installedProgramKeepsDataInUserFolder();
    void secondStartShowsTheRunningCopy();
    void stoppedRunningCopyIsReported();
    void portableFolderWinsOverUserFolder();

private:
    // The install prefix lives as long as the test object, so every case sees the same installed
    // tree; it is deleted only when the object is destroyed.
    QTemporaryDir m_prefix;
    // Stays empty after a successful install; otherwise holds the installer's standard and error
    // output, which is printed by each case that needs the installed files.
    QString m_installError;
    // The relative part is joined with a single '/', so it must not begin with one.
    QString prefixPath(const QString &relative) const { return m_prefix.path() + u'/' + relative; }
    QString installedProgram() const { return prefixPath(QStringLiteral("bin/trimora-exporter")); }
    // TRIMORA_INSTALLED_DATA_DIR is taken relative to the installed bin folder; cleanPath folds
    // any ".." so the result can be compared as a plain path, which installedFiles does.
    QString installedTemplates() const
    {
        return QDir::cleanPath(prefixPath(QStringLiteral("bin/") + QStringLiteral(TRIMORA_INSTALLED_DATA_DIR)));
    }
};

// A failing QVERIFY2 returns only from this helper; the test is marked failed but the caller goes
// on. The file is closed when f goes out of scope.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// An unopenable or absent file reads as the marker "<missing>", so expectations can compare a
// missing file like any other content.
static QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void InstallTest::initTestCase()
{
    // One installation serves every case that looks at the installed tree.
    QVERIFY(m_prefix.isValid());
    // Runs cmake in install mode on the build folder, with the temporary folder as prefix.
    QProcess install;
    install.start(
        QStringLiteral(TRIMORA_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(TRIMORA_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    // Waits up to 180000 ms (three minutes); a timeout is recorded like a non-zero exit, so the
    // installed-tree cases fail with whatever output was produced.
    if (!install.waitForFinished(180000) || install.exitCode() != 0)
        m_installError = QString::fromLocal8Bit(install.readAllStandardOutput() + install.readAllStandardError());
    // An installed program folder cannot be written by its users.
    QFile::setPermissions(prefixPath(QStringLiteral("bin")), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// --- where the data lives -------------------------------------------------------------------

// Files are named by where they were written: "program", "user" or "template", so the test sees
// which one the user's folder ends up with.
void InstallTest::dataFolder_data()
{
    // Each list names files to create in one folder, with content equal to that folder's origin
    // word.
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<QStringList>("userFiles");
    QTest::addColumn<QStringList>("templateFiles");
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QStringList>("expected"); // name=origin in the user's folder; - for missing

    // Both data files; rows list the subsets each folder starts with.
    const QStringList all{QStringLiteral("Data.dat"), QStringLiteral("Stock.dat")};
    // The user list is empty, so dataFolder points at a user folder that does not exist yet;
    // Link.ini has no template, so it must stay absent.
    QTest::newRow("installed, first start copies the templates")
        << QStringList() << QStringList() << all << false
        << QStringList{QStringLiteral("Data.dat=template"), QStringLiteral("Stock.dat=template"),
                       QStringLiteral("Link.ini=-")};
    // The user's own copies keep their "user" content although templates of both exist.
    QTest::newRow("installed, the user's files are never replaced")
        << QStringList() << all << all << false
        << QStringList{QStringLiteral("Data.dat=user"), QStringLiteral("Stock.dat=user")};
    // Only Stock.dat is absent from the user folder, so only Stock.dat gets "template" content.
    QTest::newRow("installed, only a missing file is copied")
        << QStringList() << QStringList{QStringLiteral("Data.dat")} << all << false
        << QStringList{QStringLiteral("Data.dat=user"), QStringLiteral("Stock.dat=template")};
    // The templates lack Stock.dat, so it stays missing without an error, while Link.ini is copied
    // because a template of it exists.
    QTest::newRow("installed, a supplier's Link.ini is copied too")
        << QStringList() << QStringList() << QStringList{QStringLiteral("Data.dat"), QStringLiteral("Link.ini")}
        << false
        << QStringList{QStringLiteral("Data.dat=template"), QStringLiteral("Stock.dat=-"),
                       QStringLiteral("Link.ini=template")};
    // Data.dat in bin makes bin the data folder; the user folder must keep its "user" files
    // untouched, so nothing is copied there either.
    QTest::newRow("program folder with Data.dat wins")
        << QStringList{QStringLiteral("Data.dat")} << all << all << true
        << QStringList{QStringLiteral("Data.dat=user"), QStringLiteral("Stock.dat=user")};
    // Stock.dat alone in bin does not count: only Data.dat decides the portable case, so the user
    // folder is filled from templates.
    QTest::newRow("program folder with Stock.dat alone is not portable")
        << QStringList{QStringLiteral("Stock.dat")} << QStringList() << all << false
        << QStringList{QStringLiteral("Data.dat=template"), QStringLiteral("Stock.dat=template")};
}

void InstallTest::dataFolder()
{
    QFETCH(QStringList, programFiles);
    QFETCH(QStringList, userFiles);
    QFETCH(QStringList, templateFiles);
    QFETCH(bool, portable);
    QFETCH(QStringList, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    // Builds the same three-folder layout the program sees: program folder, user data folder and
    // shared templates.
    for (const char *sub : {"bin", "share/trimora-exporter", "home/trimora-exporter"})
        QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
    // Each file's content is its origin word, so readFile later tells which folder it came from.
    const auto fill = [&](const QString &folder, const QStringList &names, const QByteArray &origin) {
        for (const QString &name : names)
            writeFile(dir.filePath(folder + u'/' + name), origin);
    };
    fill(QStringLiteral("bin"), programFiles, "program");
    fill(QStringLiteral("home/trimora-exporter"), userFiles, "user");
    fill(QStringLiteral("share/trimora-exporter"), templateFiles, "template");

    // The user's folder may not exist yet on a first start.
    const QString userDir = userFiles.isEmpty() ? dir.filePath(QStringLiteral("home/new/trimora-exporter"))
                                                : dir.filePath(QStringLiteral("home/trimora-exporter"));
    // The template place is reached through "bin/../share", so the choice must work with a path
    // holding "..". The fourth member is the writable check, left empty here and set in
    // dataFolderFailures.
    const DataFolderChoice choice = ChooseDataFolder({dir.filePath(QStringLiteral("bin")),
                                                      userDir,
                                                      dir.filePath(QStringLiteral("bin/../share/trimora-exporter")),
                                                      {}});
    // Every row here is a success, so any error text fails the row.
    QCOMPARE(choice.error, QString());
    const QString chosen = choice.folder;

    if (portable) {
        // The chosen folder comes back with a trailing '/'. The bin Data.dat must still hold
        // "program", so nothing overwrote it.
        QCOMPARE(chosen, dir.filePath(QStringLiteral("bin/")));
        QCOMPARE(readFile(chosen + QStringLiteral("Data.dat")), QByteArray("program"));
    } else {
        // Outside the portable case the folder is the user folder, even the one that had to be
        // created.
        QCOMPARE(chosen, userDir + u'/');
    }
    // For "Stock.dat=template", name is "Stock.dat" and want is "template". For "Link.ini=-", want
    // is "<missing>". section(u'=', 1) keeps everything after the first '='.
    for (const QString &entry : expected) {
        const QString name = entry.section(u'=', 0, 0);
        const QString origin = entry.section(u'=', 1);
        const QByteArray want = origin == u"-" ? QByteArray("<missing>") : origin.toUtf8();
        QCOMPARE(readFile(userDir + u'/' + name), want);
    }
}

void InstallTest::copiedDataFileIsWritableEvenFromReadOnlyTemplate()
{
    // The engine cannot open a database it may not write; installed templates may be read-only.
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("bin")) && dir.mkpath(QStringLiteral("share")));
    const QString templateFile = dir.filePath(QStringLiteral("share/Data.dat"));
    writeFile(templateFile, "template");
    // The template is 0444, as a packaged file may be, so a plain copy would give a read-only
    // database.
    QFile::setPermissions(templateFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    // The "user" folder is not created beforehand, so ChooseDataFolder must make it before
    // copying.
    const QString chosen = ChooseDataFolder({dir.filePath(QStringLiteral("bin")),
                                             dir.filePath(QStringLiteral("user")),
                                             dir.filePath(QStringLiteral("share")),
                                             {}})
                               .folder;
    const QFile::Permissions permissions = QFile::permissions(chosen + QStringLiteral("Data.dat"));
    // The copy must be writable by its owner whatever rights the template had.
    QVERIFY(permissions & QFile::WriteOwner);
    QVERIFY(!(permissions & QFile::ReadOther)); // the jobs are the user's own
}

// Each way the data folder can fail is named with its path, and nothing is made elsewhere.
void InstallTest::dataFolderFailures_data()
{
    // Each failure word selects the setup branch in dataFolderFailures.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("named"); // the path the message names, under the test's root
    QTest::addColumn<QString>("words"); // Slovak words of the message
    // The Data.dat file itself is refused, so its path is the one named.
    QTest::newRow("read-only Data.dat in the program folder") << "read-only program data"
                                                              << "bin/Data.dat"
                                                              << "nemôžem zapisovať";
    // The bin folder is refused, yet the message still names bin/Data.dat, the file that could not
    // be written.
    QTest::newRow("read-only program folder") << "read-only program folder"
                                              << "bin/Data.dat"
                                              << "nemôžem zapisovať";
    QTest::newRow("the data folder is a file") << "data folder is a file"
                                               << "home/trimora-exporter"
                                               << "nie je priečinok";
    // Only "home" is a file here, and the message must name it rather than the data folder below
    // it.
    QTest::newRow("a folder on the way is a file") << "parent is a file"
                                                   << "home"
                                                   << "nie je priečinok";
    // The folder does not exist and the writable check refuses it, so creating it is what fails.
    QTest::newRow("the data folder cannot be written") << "data folder not writable"
                                                       << "home/trimora-exporter"
                                                       << "nemôžem vytvoriť priečinok";
    QTest::newRow("no template of Data.dat") << "no template"
                                             << "share/Data.dat"
                                             << "chýba súbor";
    // No path is named, so only the word HOME is looked for.
    QTest::newRow("no HOME") << "no home" << QString() << "HOME";
}

void InstallTest::dataFolderFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, named);
    QFETCH(QString, words);
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("bin")) && dir.mkpath(QStringLiteral("share")));
    // Every row but "no template" gets a template, so only that row fails for lack of one.
    if (failure != u"no template") writeFile(dir.filePath(QStringLiteral("share/Data.dat")), "template");
    DataFolderPlaces places{dir.filePath(QStringLiteral("bin")),
                            dir.filePath(QStringLiteral("home/trimora-exporter")),
                            dir.filePath(QStringLiteral("share")),
                            {}};
    QString denied; // the path the system refuses to write
    // Both read-only rows put a Data.dat in bin. endsWith("data") tells "read-only program data",
    // which refuses the file, from "read-only program folder", which refuses bin.
    if (failure.startsWith(u"read-only program")) {
        writeFile(dir.filePath(QStringLiteral("bin/Data.dat")), "program");
        denied = dir.filePath(failure.endsWith(u"data") ? QStringLiteral("bin/Data.dat") : QStringLiteral("bin"));
    } else if (failure == u"data folder is a file") {
        // A regular file takes the data folder's own name, so the folder can neither be used nor
        // made.
        QVERIFY(dir.mkpath(QStringLiteral("home")));
        writeFile(dir.filePath(QStringLiteral("home/trimora-exporter")), "a file");
    } else if (failure == u"parent is a file") {
        // With home a file, home/trimora-exporter cannot be created under it.
        writeFile(dir.filePath(QStringLiteral("home")), "a file");
    } else if (failure == u"data folder not writable") {
        // The user folder does not exist yet; refusing its path makes the attempt to create it
        // fail.
        denied = dir.filePath(QStringLiteral("home/trimora-exporter"));
    } else if (failure == u"no home") {
        // A cleared user place stands for a system where no user data folder could be found.
        places.userDataDir.clear();
    }
    // Paths are compared after cleanPath on both sides, so a trailing '/' or ".." still matches
    // the refused path. With denied empty, no real path equals it and only the file system
    // decides. The lambda holds denied by reference, which outlives the call below.
    places.writable = [&](const QString &path) {
        return QDir::cleanPath(path) != QDir::cleanPath(denied) && QFileInfo(path).isWritable();
    };

    const DataFolderChoice choice = ChooseDataFolder(places);
    // The error text is printed on failure so the actual message shows in the log.
    QVERIFY2(choice.error.contains(words), qPrintable(choice.error));
    // named is relative to the test root and is joined to it before the check.
    if (!named.isEmpty()) QVERIFY2(choice.error.contains(dir.filePath(named)), qPrintable(choice.error));
    // A program folder with its own Data.dat never falls back to another database.
    if (failure.startsWith(u"read-only program"))
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("home/trimora-exporter/Data.dat"))));
}

void InstallTest::userDataHome_data()
{
    // A null QByteArray means the variable is unset, not set to empty.
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    // An absolute XDG_DATA_HOME is used as it stands.
    QTest::newRow("XDG_DATA_HOME") << QByteArray("/data/x") << QByteArray("/home/u") << "/data/x";
    QTest::newRow("unset: HOME's") << QByteArray() << QByteArray("/home/u") << "/home/u/.local/share";
    // A relative XDG_DATA_HOME counts as unset, so HOME's ".local/share" is used.
    QTest::newRow("relative XDG_DATA_HOME is ignored")
        << QByteArray("rel/x") << QByteArray("/home/u") << "/home/u/.local/share";
    QTest::newRow("no HOME either") << QByteArray() << QByteArray() << QString();
    // A relative HOME gives no result at all rather than a relative folder.
    QTest::newRow("relative HOME") << QByteArray() << QByteArray("home/u") << QString();
}

void InstallTest::userDataHome()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    // isNull, not isEmpty, decides: a null value unsets the variable, while any other value, even
    // an empty one, is set.
    const auto setEnv = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // The old values are read first so the guard can put them back.
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
    // The guard runs even when QCOMPARE fails and returns early, so no later case sees this row's
    // environment.
    const auto restore = qScopeGuard([&] {
        setEnv("XDG_DATA_HOME", oldXdg);
        setEnv("HOME", oldHome);
    });
    setEnv("XDG_DATA_HOME", xdg);
    setEnv("HOME", home);
    QCOMPARE(UserDataHome(), expected);
}

// --- one running copy per Data.dat ----------------------------------------------------------

namespace
{

// Starts a later copy on another thread, so that a copy in this thread can answer it.
SingleInstance::Outcome startElsewhere(const QString &dataDir)
{
    // Written by the thread and read only after it has finished, so the two threads never touch it
    // at once.
    SingleInstance::Outcome outcome{};
    // The later copy is built and destroyed inside the thread, so its socket belongs to that
    // thread and not to the one running the first copy.
    std::unique_ptr<QThread> later(QThread::create([&] {
        SingleInstance copy(dataDir);
        copy.start();
        outcome = copy.outcome();
    }));
    later->start();
    // Keeps this thread's event loop turning while waiting. Without it, the first copy's server
    // could not accept or answer, and the later copy would see no answer.
    while (!later->wait(10))
        QCoreApplication::processEvents();
    return outcome;
}

// Whether a process holds the file lock on path, as a running copy does.
bool lockIsHeld(const QString &path)
{
    // Read-only access is enough for flock, and O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A lock file that cannot be opened counts as not held.
    if (fd < 0) return false;
    // flock locks belong to an open file description, so this new descriptor conflicts even with a
    // lock held by this same process. EWOULDBLOCK from a shared, non-blocking request means
    // another description holds an exclusive lock; any other error counts as not held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Root reads and removes any file, so a case about another user's files looks at them as nobody.
class AsAnotherUser
{
public:
    // Switches only when asked and when running as root; an ordinary user is already refused by
    // the file rights.
    explicit AsAnotherUser(bool wanted) : m_switched(wanted && ::geteuid() == 0)
    {
        // setfsuid changes only the user id used for file access checks; the process keeps its
        // other ids.
        if (m_switched) ::setfsuid(65534);
    }
    // Goes back to root's file-system id when the scope ends, so the folder can later be restored
    // and removed.
    ~AsAnotherUser()
    {
        if (m_switched) ::setfsuid(0);
    }
    AsAnotherUser(const AsAnotherUser &) = delete;
    AsAnotherUser &operator=(const AsAnotherUser &) = delete;
    // setfsuid with -1 changes nothing and returns the current file-system id, so this confirms
    // the switch really happened.
    bool works() const { return !m_switched || int(::setfsuid(uid_t(-1))) == 65534; }

private:
    bool m_switched;
};

// Selects how lockStates prepares the lock file before the copy starts; rows pass it as an int.
enum class LockFile { None, Contents, HeldByQLockFile, Folder, Unreadable, LeftInClosedFolder };

} // namespace

void InstallTest::singleInstance()
{
    QTemporaryDir dir;
    QTemporaryDir otherDir;
    // Held by a pointer so the first copy can be ended in the middle of the case.
    auto first = std::make_unique<SingleInstance>(dir.path());
    // Counts the first copy's requests to show its window; exactly one is expected.
    QSignalSpy shown(first.get(), &SingleInstance::activationRequested);
    QVERIFY(first->start());

    // A different folder has a lock of its own, so the later copy starts beside the first.
    QCOMPARE(startElsewhere(otherDir.path()), SingleInstance::Outcome::Started);
    // The same folder makes the later copy ask the first to show itself and then stop.
    QCOMPARE(startElsewhere(dir.path()), SingleInstance::Outcome::RunningCopyShown);
    QCOMPARE(shown.count(), 1);

    // Destroying the first copy must release and delete its lock file.
    first.reset();
    QVERIFY2(!QFileInfo::exists(dir.filePath(QStringLiteral("Data.dat.lock"))), "the lock ends with its copy");
    SingleInstance afterEnd(dir.path());
    // A new copy in the same folder must then start, with no leftover lock blocking it.
    QVERIFY2(afterEnd.start(), "the lock ends with the copy that held it");
}

// Whatever a lock file holds, only a running copy that holds it keeps a start out; a lock that
// cannot be judged or taken over is named in the message, never blamed on a running copy.
void InstallTest::lockStates_data()
{
    // Kinds and outcomes are stored as int so no metatype has to be registered for the enums.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("expected");

    // This process's pid and program file name, one per line; rows add a host line to make a lock
    // that names this live process.
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n';
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForFinished();
    // Once the process has finished, processId() gives 0, so the fallback number usually ends up
    // in the lock.
    const QByteArray endedPid = QByteArray::number(ended.processId() ? ended.processId() : 999999);
    using O = SingleInstance::Outcome;

    QTest::newRow("none") << int(LockFile::None) << QByteArray() << int(O::Started);
    // An empty file is taken over, as a write cut short would leave.
    QTest::newRow("empty: the computer went off while it was written")
        << int(LockFile::Contents) << QByteArray() << int(O::Started);
    // Content that is not lock lines is taken over too.
    QTest::newRow("not a lock's lines") << int(LockFile::Contents) << QByteArray("\x01\x02 garbage\n")
                                        << int(O::Started);
    QTest::newRow("left by a copy that crashed")
        << int(LockFile::Contents) << QByteArray(endedPid + "\ntrimora-exporter\n\n") << int(O::Started);
    // Naming a live pid on another host does not keep the start out.
    QTest::newRow("written on another computer")
        << int(LockFile::Contents) << QByteArray(self + "elsewhere.example\n") << int(O::Started);
    // The lock names this live process and this host, yet no one holds the flock, so the start
    // still goes ahead.
    QTest::newRow("names a running program that does not hold it")
        << int(LockFile::Contents) << QByteArray(self + QSysInfo::machineHostName().toUtf8() + '\n') << int(O::Started);
    // The test holds the lock through QLockFile, but no server answers, so the start is refused as
    // a silent copy.
    QTest::newRow("held by a copy that does not answer")
        << int(LockFile::HeldByQLockFile) << QByteArray() << int(O::RunningCopySilent);
    QTest::newRow("a folder in its place") << int(LockFile::Folder) << QByteArray() << int(O::LockIsFolder);
    // The content names this process, but it cannot be read, so the outcome is about reading, not
    // about a copy.
    QTest::newRow("another user's, unreadable") << int(LockFile::Unreadable) << self << int(O::LockUnreadable);
    // The lock is stale, but its folder is made read-only, so it cannot be removed and replaced.
    QTest::newRow("left over in a folder we cannot change")
        << int(LockFile::LeftInClosedFolder) << QByteArray(endedPid + "\ntrimora-exporter\n\n")
        << int(O::LockNotReplaceable);
}

void InstallTest::lockStates()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, contents);
    QFETCH(int, expected);

    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QStringLiteral("Data.dat.lock"));
    // Declared for the whole case so a lock taken below stays held through the start and is
    // released only at the end.
    QLockFile olderCopy(lockPath);
    switch (LockFile(kind)) {
    case LockFile::None:
        break;
    case LockFile::Contents:
    case LockFile::Unreadable:
    case LockFile::LeftInClosedFolder:
        writeFile(lockPath, contents);
        break;
    case LockFile::HeldByQLockFile:
        // Takes the lock at once without waiting; failing to take it would make the row
        // meaningless.
        QVERIFY(olderCopy.tryLock(0));
        break;
    case LockFile::Folder:
        // The nested entry keeps the folder non-empty.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data.dat.lock/kept")));
        break;
    }
    const bool anotherUsers = LockFile(kind) == LockFile::Unreadable || LockFile(kind) == LockFile::LeftInClosedFolder;
    // An empty permission set leaves the file with no rights for anyone.
    if (LockFile(kind) == LockFile::Unreadable) QVERIFY(QFile::setPermissions(lockPath, {}));
    if (LockFile(kind) == LockFile::LeftInClosedFolder)
        QVERIFY(QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder's rights are restored even on an early return, so QTemporaryDir can delete it.
    const auto folderRights = QFile::permissions(dir.path());
    const auto restoreRights = qScopeGuard([&] { QFile::setPermissions(dir.path(), folderRights); });
    if (anotherUsers) {
        // Read and execute without write: entries can be listed and opened but not created or
        // removed.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }

    // Kept outside the block so its outcome is read after the file-system user has been switched
    // back.
    std::unique_ptr<SingleInstance> instance;
    {
        AsAnotherUser user(anotherUsers);
        // When running as root and the switch did not take, the case is skipped instead of failing
        // on rights that root ignores.
        if (!user.works()) QSKIP("the file system user cannot be changed here");
        instance = std::make_unique<SingleInstance>(dir.path());
        // start() returns true only for Started; every other outcome is a refusal.
        QCOMPARE(instance->start(), expected == int(SingleInstance::Outcome::Started));
    }
    QCOMPARE(int(instance->outcome()), expected);

    const QString text = instance->refusalText();
    switch (instance->outcome()) {
    // A copy that started has no message, holds an exclusive flock on the lock, and wrote its own
    // pid as the first line.
    case SingleInstance::Outcome::Started:
        QVERIFY(text.isEmpty());
        QVERIFY2(lockIsHeld(lockPath), "the copy that starts holds the lock");
        QVERIFY(
            readFile(lockPath).startsWith(QByteArray(QByteArray::number(QCoreApplication::applicationPid()) + "\n")));
        break;
    // A silent copy is reported by the data file it guards, not by its lock path.
    case SingleInstance::Outcome::RunningCopySilent:
        QVERIFY2(text.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Data.dat")))), qPrintable(text));
        break;
    // Every remaining outcome is a lock problem: the message names the lock path, must not contain
    // the phrase used against a running copy, and leaves the file in place.
    default:
        QVERIFY2(text.contains(QDir::toNativeSeparators(lockPath)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("neodpovedá")), "no running copy is blamed");
        QVERIFY2(QFileInfo::exists(lockPath), "a lock the program cannot judge is left to the user");
        break;
    }
}

// --- command line ---------------------------------------------------------------------------

void InstallTest::parseCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("option");

    // The lists hold only the arguments after the program name; no arguments means a normal run.
    QTest::newRow("nothing") << QStringList() << int(CommandLineRequest::Run) << QString();
    // Arguments that are not options are ignored.
    QTest::newRow("a file name changes nothing")
        << QStringList{QStringLiteral("job.txt")} << int(CommandLineRequest::Run) << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << int(CommandLineRequest::ShowHelp) << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << int(CommandLineRequest::ShowHelp) << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << int(CommandLineRequest::ShowVersion)
                               << QString();
    // --help takes precedence whichever order the two come in.
    QTest::newRow("help wins over version") << QStringList{QStringLiteral("--version"), QStringLiteral("--help")}
                                            << int(CommandLineRequest::ShowHelp) << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--debug")} << int(CommandLineRequest::UnknownOption)
                                    << QStringLiteral("--debug");
    // An unknown option overrides even --help, and the option reported is the unknown one.
    QTest::newRow("an unknown option spoils help") << QStringList{QStringLiteral("--help"), QStringLiteral("-x")}
                                                   << int(CommandLineRequest::UnknownOption) << QStringLiteral("-x");
    // Qt's own switches are rejected, and only "-platform" is named, not the value after it.
    QTest::newRow("Qt's own options are unknown too")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << int(CommandLineRequest::UnknownOption) << QStringLiteral("-platform");
}

void InstallTest::parseCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, option);
    const CommandLineRequest request = ParseCommandLine(arguments);
    // The action is compared as an int, matching how the rows store it.
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.option, option);
}

void InstallTest::commandLineWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a pattern the standard output matches
    QTest::addColumn<QString>("err"); // a pattern the error output matches

    // The whole standard output must be exactly the version line; the version text is escaped so
    // its dots match only dots.
    QTest::newRow("version")
        << QStringLiteral("--version") << 0
        << QStringLiteral("^Trimora Exporter %1\\n$").arg(QRegularExpression::escape(ProgramVersion))
        << QStringLiteral("^$");
    // Help goes to standard output and must mention the program and both options.
    QTest::newRow("help") << QStringLiteral("--help") << 0 << QStringLiteral("trimora-exporter.*--help.*--version")
                          << QStringLiteral("^$");
    // An unknown option exits with 2, prints nothing to standard output, and names itself and both
    // options on the error output.
    QTest::newRow("unknown option") << QStringLiteral("--no-such-option") << 2 << QStringLiteral("^$")
                                    << QStringLiteral("--no-such-option.*--help.*--version");
}

void InstallTest::commandLineWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Without a display a window program would abort: these answers must not need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing every variable that points Qt at a display or platform makes any attempt to open a
    // window fail.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    // Runs the built program from TRIMORA_PROGRAM_FILE, not the installed copy, so this case does
    // not depend on the install.
    program.start(QStringLiteral(TRIMORA_PROGRAM_FILE), {argument});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    // Qt's own notes (such as a missing runtime folder) are not the program's output.
    QString stdErr = QString::fromUtf8(program.readAllStandardError());
    // Drops every line Qt's QStandardPaths writes, so the "^$" patterns still match when only such
    // notes were printed.
    stdErr.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\\n]*\\n")));
    QCOMPARE(program.exitCode(), exitCode);
    // Lets ".*" in the patterns span line breaks in the help text.
    const auto dotAll = QRegularExpression::DotMatchesEverythingOption;
    QVERIFY2(QRegularExpression(out, dotAll).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(err, dotAll).match(stdErr).hasMatch(), qPrintable(stdErr));
}

// --- the installed program ------------------------------------------------------------------

void InstallTest::installedFiles()
{
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    // The application id names the menu entry, the metainfo file and the icons.
    const QString id = QStringLiteral(TRIMORA_APP_ID);
    // The order matters: entries 3 to 7 are read again by index below.
    QStringList expected{QStringLiteral("bin/trimora-exporter"),
                         QStringLiteral("share/trimora-exporter/Data.dat"),
                         QStringLiteral("share/trimora-exporter/Stock.dat"),
                         QStringLiteral("share/applications/") + id + QStringLiteral(".desktop"),
                         QStringLiteral("share/metainfo/") + id + QStringLiteral(".metainfo.xml"),
                         QStringLiteral("share/doc/trimora-exporter/copyright"),
                         QStringLiteral("share/doc/trimora-exporter/changelog.gz"),
                         QStringLiteral("share/man/man1/trimora-exporter.1.gz")};
    // Each size gets its own "NxN" icon folder.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    // A workshop's server database is made with the installed tool and schema.
    expected << QStringLiteral("lib/trimora-exporter/trimora-makedb")
             << QStringLiteral("share/trimora-exporter/schema.sql");
    for (const QString &file : expected) {
        // isFile fails for a missing path and for a folder of that name.
        QVERIFY2(QFileInfo(prefixPath(file)).isFile(), qPrintable(file));
        if (file.endsWith(QStringLiteral(".png"))) {
            const QImage icon(prefixPath(file));
            // In "share/icons/hicolor/48x48/apps/…png", section 3 is "48x48" and the part before
            // 'x' is 48, the size the image must have.
            const int size = file.section(u'/', 3, 3).section(u'x', 0, 0).toInt();
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }
    // The data folder the program finds from bin must be the share folder the templates were
    // installed into.
    QCOMPARE(installedTemplates(), prefixPath(QStringLiteral("share/trimora-exporter")));

    // The menu entry names the icon and the program that were installed, and the release notes
    // the version the program shows.
    const QByteArray desktop = readFile(prefixPath(expected[3]));
    // The newlines on both sides require a whole "Icon=" line, not a prefix of a longer one.
    QVERIFY(desktop.contains(QByteArray("\nIcon=" + id.toUtf8() + '\n')));
    QVERIFY(desktop.contains("\nExec=trimora-exporter\n"));
    const QByteArray metainfo = readFile(prefixPath(expected[4]));
    QVERIFY(metainfo.contains(QByteArray("<release version=\"" + ProgramVersion.toUtf8() + '"')));
    QVERIFY(metainfo.contains(QByteArray("<launchable type=\"desktop-id\">" + id.toUtf8() + ".desktop<")));

    // The package's documents: the changelog's latest entry is this version, the manual page
    // names it and both options, the copyright file is in the machine-readable form.
    const auto unzipped = [this](const QString &file) {
        // gzip -dc writes the decompressed text to standard output; any failure gives an empty
        // array, so the checks below fail.
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), prefixPath(file)});
        return gzip.waitForFinished() && gzip.exitCode() == 0 ? gzip.readAllStandardOutput() : QByteArray();
    };
    // The changelog's first line must carry the program's version.
    QVERIFY(unzipped(expected[6]).startsWith(QByteArray("trimora-exporter (" + ProgramVersion.toUtf8() + ") ")));
    const QByteArray manual = unzipped(expected[7]);
    QVERIFY(manual.startsWith(".TH TRIMORA-EXPORTER 1 "));
    QVERIFY(manual.contains(QByteArray("\"Trimora Exporter " + ProgramVersion.toUtf8() + '"')));
    // The manual page's roff source writes hyphens as "\-", so the options are searched in that
    // form.
    for (const char *option : {"\\-\\-help", "\\-\\-version", "\\-\\-database", "XDG_DATA_HOME", "EXIT STATUS"})
        QVERIFY2(manual.contains(option), option);
    const QByteArray copyright = readFile(prefixPath(expected[5]));
    QVERIFY(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(copyright.contains("\nLicense: Trimora-Exporter\n Trimora Exporter\n"));
}

void InstallTest::installedFilesPassValidators_data()
{
    // The package column is used only in the skip message.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    const QString id = QStringLiteral(TRIMORA_APP_ID);
    // The menu entry validator needs no extra arguments.
    QTest::newRow("menu entry") << QStringLiteral("desktop-file-validate") << QStringLiteral("desktop-file-utils")
                                << QStringList()
                                << QStringLiteral("share/applications/") + id + QStringLiteral(".desktop");
    // "--no-net" keeps the metainfo check from using the network.
    QTest::newRow("AppStream metainfo") << QStringLiteral("appstreamcli") << QStringLiteral("appstream")
                                        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                                        << QStringLiteral("share/metainfo/") + id + QStringLiteral(".metainfo.xml");
}

void InstallTest::installedFilesPassValidators()
{
    QFETCH(QString, tool);
    QFETCH(QString, package);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));

    // A missing tool skips the row instead of failing it.
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed (Debian package ") + package +
                         QStringLiteral("): the installed file was not validated")));
    QProcess validator;
    // QFETCH gives a local copy, so appending the file leaves the row's data unchanged.
    validator.start(path, arguments << prefixPath(file));
    QVERIFY(validator.waitForFinished(60000));
    const QByteArray output = validator.readAllStandardOutput() + validator.readAllStandardError();
    // The tool's combined output is shown when it rejects the file.
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, output.constData());
}

namespace
{

// A copy of the installed program on an offscreen screen, with its own user data folder.
class RunningProgram
{
public:
    // The offscreen platform lets the window program run without a display. XDG_DATA_HOME points
    // the user data folder at the test's folder. Forwarded channels put the program's output in
    // the test log.
    RunningProgram(const QString &program, const QString &xdgDataHome)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, {});
    }
    // Ends the program even when a case returns early.
    ~RunningProgram() { end(); }

    // Ends it the way a logout does; the program closes its windows and the database.
    bool end()
    {
        // A program that already ended counts as a clean end.
        if (process.state() == QProcess::NotRunning) return true;
        // terminate() sends SIGTERM. exitStatus is NormalExit only if the program catches it and
        // exits; dying from the signal counts as a crash.
        process.terminate();
        if (process.waitForFinished(30000)) return process.exitStatus() == QProcess::NormalExit;
        // After 30000 ms without exit, the program is killed and the end reported as failed.
        process.kill();
        process.waitForFinished();
        return false;
    }

    // Public so cases can check its state, exit code and pid.
    QProcess process;
};

// True once the copy using dataDir runs its event loop, past its start-up: it then answers a later
// copy's request by closing the connection.
bool answers(const QString &dataDir)
{
    QLocalSocket socket;
    // A SingleInstance is built only to get the server name for this folder; it is never started.
    socket.connectToServer(SingleInstance(dataDir).serverName());
    // Nothing listening, or no accept within 1000 ms, means the program is not up yet.
    if (!socket.waitForConnected(1000)) return false;
    socket.write("show\n");
    // A stopped process can still accept connections but never closes them, so only a running
    // event loop makes this true.
    return socket.waitForDisconnected(1000);
}

int jobsNamed(const QString &dataFile, const QString &name)
{
    DbConnection conn(dataFile);
    // -1 on any failure keeps it apart from a real count of 0.
    if (!conn.open(nullptr)) return -1;
    QSqlQuery q(conn.database());
    // The name is bound, not spliced into the text, so any characters in it are matched literally.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM Z WHERE NAZOV = ?"));
    q.addBindValue(name);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
}

bool addJob(const QString &dataFile, const QString &name)
{
    DbConnection conn(dataFile);
    if (!conn.open(nullptr)) return false;
    QSqlQuery q(conn.database());
    // PC is a fixed number; only the name matters to jobsNamed.
    q.prepare(QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (4711, ?)"));
    q.addBindValue(name);
    return q.exec();
}

} // namespace

void InstallTest::installedProgramKeepsDataInUserFolder()
{
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    QTemporaryDir home;
    // The trailing '/' lets file names be appended directly.
    const QString userDir = home.path() + QStringLiteral("/trimora-exporter/");
    const QString lock = userDir + QStringLiteral("Data.dat.lock");

    {
        // The program gets home as XDG_DATA_HOME, so its data folder is home/trimora-exporter.
        RunningProgram first(installedProgram(), home.path());
        // Polls until the program answers, which happens only after it has set up its data folder;
        // it is given up to 60000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(answers(userDir), 60000);
        // The sample stock list in the user folder must equal the installed template byte for
        // byte.
        QCOMPARE(readFile(userDir + QStringLiteral("Stock.dat")),
                 readFile(installedTemplates() + QStringLiteral("/Stock.dat")));
        QVERIFY(first.end());
    }
    QVERIFY2(!QFileInfo::exists(lock), "the lock ends with the program");
    // The installed bin folder was made read-only by initTestCase, and no Data.dat may appear
    // there.
    QVERIFY(!QFileInfo::exists(prefixPath(QStringLiteral("bin/Data.dat"))));
    // The job is added only after the program has ended, so no running copy holds the database.
    QVERIFY(addJob(userDir + QStringLiteral("Data.dat"), QStringLiteral("Kuchyňa Novák")));
    // Removing the stock list lets the second start show whether missing files are copied again.
    QVERIFY(QFile::remove(userDir + QStringLiteral("Stock.dat")));

    {
        RunningProgram second(installedProgram(), home.path());
        QTRY_VERIFY_WITH_TIMEOUT(answers(userDir), 60000);
        QVERIFY(second.end());
    }
    // Exactly one job with that name means the second start kept the user's Data.dat and did not
    // replace it with the template.
    QCOMPARE(jobsNamed(userDir + QStringLiteral("Data.dat"), QStringLiteral("Kuchyňa Novák")), 1);
    QVERIFY2(QFileInfo::exists(userDir + QStringLiteral("Stock.dat")), "a missing sample stock list is copied again");
}

void InstallTest::secondStartShowsTheRunningCopy()
{
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    QTemporaryDir home;
    RunningProgram first(installedProgram(), home.path());
    // The folder is given without a trailing '/'; the server name must come out the same.
    QTRY_VERIFY_WITH_TIMEOUT(answers(home.path() + QStringLiteral("/trimora-exporter")), 60000);

    // Had it opened the database too, it would show a message or a main window and keep running.
    RunningProgram second(installedProgram(), home.path());
    // The second copy must hand over to the first and exit within 30000 ms.
    QVERIFY2(second.process.waitForFinished(30000), "the second copy kept running");
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    // Showing the running copy is a success, so the exit code is 0.
    QCOMPARE(second.process.exitCode(), 0);
    // The first copy must survive the second one's start.
    QCOMPARE(first.process.state(), QProcess::Running);
    QVERIFY(first.end());
}

// A stopped copy's socket still accepts the connection; the later copy must not take that for an
// answer and end without a word.
void InstallTest::stoppedRunningCopyIsReported()
{
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    QTemporaryDir home;
    const QString userDir = home.path() + QStringLiteral("/trimora-exporter");
    RunningProgram first(installedProgram(), home.path());
    QTRY_VERIFY_WITH_TIMEOUT(answers(userDir), 60000);

    // The pid is needed to stop and resume the process by signal.
    const auto pid = pid_t(first.process.processId());
    // SIGSTOP freezes the program while its socket stays open.
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    // Declared after first, so it is destroyed before it: the program is running again when
    // RunningProgram's destructor sends SIGTERM.
    const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
    {
        // The block closes this connection before the second copy tries its own.
        QLocalSocket socket;
        socket.connectToServer(SingleInstance(userDir).serverName());
        QVERIFY2(socket.waitForConnected(1000), "the stopped copy's socket accepts connections");
    }
    // The second copy's request gets no answer from the stopped program.
    SingleInstance second(userDir);
    QVERIFY(!second.start());
    QCOMPARE(second.outcome(), SingleInstance::Outcome::RunningCopySilent);
    // The message names the data file, so the user knows which copy hangs.
    QVERIFY(second.refusalText().contains(QDir::toNativeSeparators(userDir + QStringLiteral("/Data.dat"))));

    // Once resumed, the program answers again, and the third copy hands over as usual.
    QCOMPARE(::kill(pid, SIGCONT), 0);
    SingleInstance third(userDir);
    QVERIFY(!third.start());
    QCOMPARE(third.outcome(), SingleInstance::Outcome::RunningCopyShown);
    QVERIFY(first.end());
}

void InstallTest::portableFolderWinsOverUserFolder()
{
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    QTemporaryDir portable;
    QTemporaryDir home;
    // The program is copied into a writable temporary folder, which becomes a portable folder once
    // a Data.dat sits beside it.
    const QString program = portable.filePath(QStringLiteral("trimora-exporter"));
    QVERIFY(QFile::copy(installedProgram(), program));
    QVERIFY(
        QFile::copy(installedTemplates() + QStringLiteral("/Data.dat"), portable.filePath(QStringLiteral("Data.dat"))));
    // Owner read and write is set, since a read-only Data.dat in the program folder is refused.
    QFile::setPermissions(portable.filePath(QStringLiteral("Data.dat")), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(QFile::copy(installedTemplates() + QStringLiteral("/Stock.dat"),
                        portable.filePath(QStringLiteral("Stock.dat"))));

    // XDG_DATA_HOME still points at home, so the test can see that the user folder is left alone.
    RunningProgram copy(program, home.path());
    // The program must answer for the portable folder, not for home's.
    QTRY_VERIFY_WITH_TIMEOUT(answers(portable.path()), 60000);
    // The lock sits beside the portable Data.dat.
    QVERIFY(QFileInfo::exists(portable.filePath(QStringLiteral("Data.dat.lock"))));
    QVERIFY(copy.end());
    QVERIFY2(!QFileInfo::exists(home.path() + QStringLiteral("/trimora-exporter")),
             "a portable program folder leaves the user's data folder alone");
}

// Runs the cases with a QCoreApplication, whose event loop startElsewhere drives.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
