#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Keeps a second copy of the program off a Data.dat that one copy already has open: the embedded
// engine would let both write the same file. The first copy holds a lock file beside Data.dat and
// listens on a local socket; a later copy asks it to come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // How start() judged the lock file.
    enum class Outcome {
        Started,          // this copy holds the lock, or no lock can be made (nothing gained by refusing)
        RunningCopyShown, // another copy holds it and came to the front
        RunningCopySilent,
        LockIsFolder,
        LockUnreadable,
        LockNotReplaceable, // left by a copy that ended, but it cannot be removed
    };

    // dataDir is the folder of Data.dat.
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this copy may open the database. A lock file that no running copy holds is taken
    // over, whatever it holds (empty, written on another computer, left by a crash).
    bool start();
    Outcome outcome() const { return m_outcome; }
    // After start() returned false: what the user reads, in the current language, or an empty text
    // when the running copy came to the front and nothing needs saying.
    QString refusalText() const;
    QString lockFilePath() const { return m_lockPath; }

    QString serverName() const { return m_serverName; }

Q_SIGNALS:
    // A later copy asked this one to show itself.
    void activationRequested();

private:
    Outcome takeLock();
    bool askRunningCopyToShow();
    void listen();
    void releaseLock();

    QString m_lockPath;
    QString m_serverName;
    int m_lockFd = -1;
    int m_lockErrno = 0;
    Outcome m_outcome = Outcome::Started;
    std::unique_ptr<QLocalServer> m_server;
};
