/*
 * Checks that WriteFileAtomically either replaces a file whole or leaves the old one as it was,
 * and that FileErrorReason turns system error codes into reason texts. Failures are forced in two
 * ways: a per-process file size limit, and a real full tmpfs. For the tmpfs case, this same binary
 * runs again inside a private mount namespace, where onFullDevice (skipped in a normal run) does
 * the work. Each test first writes OldContent, so a failed write can be told from a successful
 * one.
 */
#include "core/output/FileError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// Writing a file whole or not at all, and naming why it failed.
namespace
{

const QByteArray OldContent = "the good file\r\n";
// The reason expected for both ENOSPC and EDQUOT, compared text for text.
const QString DiskFull = u"Na disku nie je voľné miesto."_s;
// Carries the tmpfs mount point to the child run; while it is unset, onFullDevice skips itself.
const QString FullDeviceVariable = u"TRIMORA_TEST_FULL_DEVICE"_s;

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file yields an empty array, which never equals OldContent.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writePlain(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Succeeds only when every byte went out in a single write call.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Limits the size of any file this process writes; a larger write fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of ending the
        // test process; the previous handler is kept for the destructor.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the current limits so that only the soft limit changes and the hard limit
        // stays.
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undoes the constructor's two steps in reverse order.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class TestFileError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesWhole();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void fullDiskIsNamed();
    void onFullDevice_data();
    void onFullDevice();
    void systemReasons_data();
    void systemReasons();
};

void TestFileError::replacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"job.csv"_s);
    QVERIFY(writePlain(path, OldContent));
    QString reason;
    QVERIFY(WriteFileAtomically(path, "new\r\n", &reason));
    QCOMPARE(readFile(path), QByteArray("new\r\n"));
    // Hidden files are listed too, so a leftover temporary file from the atomic write would show
    // as a second entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"job.csv"_s});
}

// Sizes below and above the save file's own buffer: a small one failed only when it was flushed,
// and was then committed short; a large one failed with no reason but "Unknown error".
void TestFileError::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("smaller than the buffer") << 6000;
    QTest::newRow("larger than the buffer") << 200000;
}

void TestFileError::failedWriteKeepsTheOldFile()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"job.csv"_s);
    QVERIFY(writePlain(path, OldContent));
    QString reason;
    bool written;
    {
        // Both row sizes exceed 4096 bytes, so each write must fail; the inner scope lifts the
        // limit before the file is read back and the directory listed.
        FileSizeLimit limit(4096);
        written = WriteFileAtomically(path, QByteArray(size, 'x'), &reason);
    }
    QVERIFY(!written);
    // The reason must be the system's own text for EFBIG.
    QCOMPARE(reason, qt_error_string(EFBIG));
    QCOMPARE(readFile(path), OldContent);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"job.csv"_s});
}

// A real full disk: onFullDevice runs again in a private mount namespace on a small tmpfs.
void TestFileError::fullDiskIsNamed()
{
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    // Skips where unshare is missing or where a user and mount namespace cannot be made, probed
    // with a command that does nothing.
    if (unshare.isEmpty()) QSKIP("unshare is not installed");
    if (QProcess::execute(unshare, {u"-r"_s, u"-m"_s, u"true"_s}) != 0)
        QSKIP("this system does not allow private mount namespaces");
    QTemporaryDir mountPoint;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(FullDeviceVariable, mountPoint.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // In the child shell $1 is the mount point and $2 this test binary; exec runs only
    // onFullDevice, and only once the 64k tmpfs is mounted over the temporary directory.
    child.start(unshare, {u"-r"_s, u"-m"_s, u"sh"_s, u"-c"_s,
                          u"mount -t tmpfs -o size=64k tmpfs \"$1\" && exec \"$2\" onFullDevice"_s, u"sh"_s,
                          mountPoint.path(), QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A skipped or failing row prints no PASS line, so both rows must appear as passed in the
    // merged output.
    for (const char *row : {"smaller than the buffer", "larger than the buffer"})
        QVERIFY2(output.contains(QByteArray(QByteArray("PASS   : TestFileError::onFullDevice(") + row + ")")),
                 output.constData());
}

void TestFileError::onFullDevice_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("smaller than the buffer") << 6000;
    QTest::newRow("larger than the buffer") << 200000;
}

void TestFileError::onFullDevice()
{
    const QString device = qEnvironmentVariable(qPrintable(FullDeviceVariable));
    if (device.isEmpty()) QSKIP("run by fullDiskIsNamed on a small file system");
    QFETCH(int, size);
    const QString path = device + u"/job.csv"_s;
    QVERIFY(writePlain(path, OldContent));
    // Fill the device to the last byte.
    {
        QFile filler(device + u"/filler"_s);
        // Unbuffered, so each 512-byte block reaches the file system at once and the loop ends at
        // the first short or failed write, leaving no free space.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    QString reason;
    QVERIFY(!WriteFileAtomically(path, QByteArray(size, 'x'), &reason));
    QCOMPARE(reason, DiskFull);
    QCOMPARE(readFile(path), OldContent);
    QFile::remove(device + u"/filler"_s);
}

void TestFileError::systemReasons_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << int(ENOSPC) << DiskFull;
    // Running out of quota is reported with the same text as a full disk; any other code falls
    // back to the system's wording.
    QTest::newRow("quota") << int(EDQUOT) << DiskFull;
    QTest::newRow("others as the system words them") << int(EIO) << qt_error_string(EIO);
}

void TestFileError::systemReasons()
{
    QFETCH(int, systemError);
    QFETCH(QString, reason);
    QCOMPARE(FileErrorReason(systemError), reason);
}

QTEST_GUILESS_MAIN(TestFileError)
#include "tst_fileerror.moc"
