#include "core/app/SingleInstance.h"

#include "core/app/ErrorText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QByteArray ShowRequest = QByteArrayLiteral("show\n");
const QByteArray ShownReply = QByteArrayLiteral("shown\n");
// How long a later copy tries to reach a running one that may still be starting, and how long it
// then waits for the reply.
constexpr int ConnectWaitMs = 3000;
constexpr int ReplyWaitMs = 2000;

QString serverNameFor(const QString &dataDir)
{
    // Socket paths are short (108 bytes), so the folder is hashed into a name in the temporary folder.
    const QString folder = QFileInfo(dataDir).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("trimora-exporter-") + QString::fromLatin1(hash);
}

QString programName(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    // A program replaced by an update while it runs.
    target.remove(QStringLiteral(" (deleted)"));
    return QFileInfo(target).fileName();
}

// The lock's own lines: process id, program name, computer (the form Qt's QLockFile writes).
QByteArray lockContents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           programName(QCoreApplication::applicationPid()).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
           '\n';
}

QByteArray readAll(int fd)
{
    QByteArray content;
    char buffer[512];
    ssize_t n;
    while ((n = ::pread(fd, buffer, sizeof buffer, content.size())) > 0)
        content.append(buffer, n);
    return content;
}

// Whether the lock's lines name a copy of this program that runs on this computer.
bool namesLiveCopyHere(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0) return false;
    const QString host = QString::fromUtf8(lines.value(2).trimmed());
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
    const QString program = QString::fromUtf8(lines.value(1).trimmed());
    return program.isEmpty() || program == programName(pid);
}

// True when a running copy holds the lock open in fd; otherwise this process now holds it (op).
// The file lock ends with its process, however it ends, so a lock file nobody holds is left over.
bool heldByAnother(int fd, int op)
{
    if (::flock(fd, op | LOCK_NB) == 0) return false;
    if (errno == EWOULDBLOCK) return true;
    // Without file locks (some network folders) the lock's own lines are all there is.
    return namesLiveCopyHere(readAll(fd));
}

// False when the path no longer leads to the file open in fd: the copy that held it removed it.
bool stillAtPath(int fd, const QByteArray &path)
{
    struct stat open {
    };
    struct stat named {
    };
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent)
    : QObject(parent), m_lockPath(QDir(dataDir).filePath(QStringLiteral("Data.dat.lock"))),
      m_serverName(serverNameFor(dataDir))
{
}

SingleInstance::~SingleInstance()
{
    m_server.reset();
    releaseLock();
}

bool SingleInstance::start()
{
    m_outcome = takeLock();
    if (m_outcome == Outcome::Started) {
        if (m_lockFd >= 0) listen();
        return true;
    }
    if (m_outcome == Outcome::RunningCopySilent && askRunningCopyToShow()) m_outcome = Outcome::RunningCopyShown;
    return false;
}

SingleInstance::Outcome SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    // Another round when the copy that held the lock removed it between our open and our lock.
    for (int round = 0; round < 5; ++round) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (heldByAnother(fd, LOCK_EX)) {
                ::close(fd);
                return Outcome::RunningCopySilent;
            }
            if (!stillAtPath(fd, path)) {
                ::close(fd);
                continue;
            }
            const QByteArray contents = lockContents();
            if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, contents.constData(), contents.size(), 0) != contents.size()) {
                // The file lock is what counts; its lines only help whoever looks at it.
            }
            m_lockFd = fd;
            return Outcome::Started;
        }
        m_lockErrno = errno;
        struct stat named {
        };
        if (::stat(path.constData(), &named) != 0) return Outcome::Started; // no lock can be made here at all
        if (S_ISDIR(named.st_mode)) return Outcome::LockIsFolder;

        // Someone else's lock, readable but not writable for us: removed when nobody holds it.
        const int readFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (readFd < 0) {
            m_lockErrno = errno;
            return Outcome::LockUnreadable;
        }
        const bool held = heldByAnother(readFd, LOCK_SH);
        const bool removed = !held && ::unlink(path.constData()) == 0;
        m_lockErrno = errno;
        ::close(readFd);
        if (held) return Outcome::RunningCopySilent;
        if (!removed) return Outcome::LockNotReplaceable;
    }
    return Outcome::RunningCopySilent;
}

void SingleInstance::releaseLock()
{
    if (m_lockFd < 0) return;
    const QByteArray path = QFile::encodeName(m_lockPath);
    if (stillAtPath(m_lockFd, path)) ::unlink(path.constData());
    ::close(m_lockFd);
    m_lockFd = -1;
}

QString SingleInstance::refusalText() const
{
    const QString lock = QDir::toNativeSeparators(m_lockPath);
    const QString systemError = m_lockErrno ? qt_error_string(m_lockErrno) : QString();
    switch (m_outcome) {
    case Outcome::Started:
    case Outcome::RunningCopyShown:
        return {};
    case Outcome::RunningCopySilent:
        return tr("Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo "
                  "zatvorte program, ktorý už beží.")
            .arg(QDir::toNativeSeparators(QFileInfo(m_lockPath).absolutePath() + QStringLiteral("/Data.dat")));
    case Outcome::LockIsFolder:
        return tr("Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento "
                  "priečinok a spustite program znova.")
            .arg(lock);
    case Outcome::LockUnreadable:
        return AppendErrorText(systemError, tr("Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už "
                                               "beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program "
                                               "nebeží.")
                                                .arg(lock));
    case Outcome::LockNotReplaceable:
        return AppendErrorText(systemError,
                               tr("Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa "
                                  "nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.")
                                   .arg(lock, QDir::toNativeSeparators(QFileInfo(m_lockPath).absolutePath())));
    }
    return {};
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is left over from a copy that crashed.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) return;
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().contains(ShowRequest.trimmed())) return;
                socket->write(ShownReply);
                socket->disconnectFromServer();
                Q_EMIT activationRequested();
            });
        }
    });
}

bool SingleInstance::askRunningCopyToShow()
{
    // The running copy may still be starting and not listen yet.
    const QDeadlineTimer deadline(ConnectWaitMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            socket.write(ShowRequest);
            // The system accepts the connection even for a copy that is stopped or hung: only a
            // reply shows that it runs.
            const QDeadlineTimer replyDeadline(ReplyWaitMs);
            QByteArray reply;
            while (!reply.contains('\n') && socket.waitForReadyRead(int(replyDeadline.remainingTime())))
                reply += socket.readAll();
            reply += socket.readAll();
            return reply.startsWith(ShownReply);
        }
        QThread::msleep(100);
    }
    return false;
}
