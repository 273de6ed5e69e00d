#pragma once

#include <QLockFile>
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
    // dataDir is the folder of Data.dat.
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this copy may open the database: it holds the lock, or the lock cannot be made
    // at all (then nothing is gained by refusing to start). False when another copy runs; that
    // copy has been asked to come to the front.
    bool start();
    // After start() returned false: whether the running copy answered. It may not when it is
    // busy or hung; the user is then told, rather than seeing nothing happen.
    bool runningCopyAnswered() const { return m_answered; }
    // What the user reads when the running copy on dataFile does not answer.
    static QString noAnswerText(const QString &dataFile);

    QString serverName() const { return m_serverName; }

Q_SIGNALS:
    // A later copy asked this one to show itself.
    void activationRequested();

private:
    bool askRunningCopyToShow();
    void listen();

    QLockFile m_lock;
    QString m_serverName;
    std::unique_ptr<QLocalServer> m_server;
    bool m_answered = false;
};
