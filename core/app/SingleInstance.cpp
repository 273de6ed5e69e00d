#include "core/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace
{

const QByteArray ShowRequest = QByteArrayLiteral("show\n");

QString serverNameFor(const QString &dataDir)
{
    // Socket paths are short (108 bytes), so the folder is hashed into a name in the temporary folder.
    const QString folder = QFileInfo(dataDir).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("trimora-exporter-") + QString::fromLatin1(hash);
}

} // namespace

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent)
    : QObject(parent), m_lock(QDir(dataDir).filePath(QStringLiteral("Data.dat.lock"))),
      m_serverName(serverNameFor(dataDir))
{
    // A lock left by a copy that crashed is taken over: QLockFile checks whether its process lives.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::start()
{
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) return true;
    m_answered = askRunningCopyToShow();
    return false;
}

QString SingleInstance::noAnswerText(const QString &dataFile)
{
    return tr("Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo "
              "zatvorte program, ktorý už beží.")
        .arg(QDir::toNativeSeparators(dataFile));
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
                if (socket->readAll().contains(ShowRequest.trimmed())) Q_EMIT activationRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::askRunningCopyToShow()
{
    // The running copy may still be starting and not listen yet.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            socket.write(ShowRequest);
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}
