#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class TTab;

// Keeps the job views on what other computers store. The database's triggers post an event for the
// job list ("JOBS") and one for each job ("JOB_<key>") when a transaction that changed them commits;
// shortly after one arrives the affected views are reread, keeping the current rows and any row
// being edited (its store then meets the row version check). Own changes arrive too and only reread.
class TJobWatch : public QObject
{
    Q_OBJECT
public:
    explicit TJobWatch(TTab &tab, QObject *parent = nullptr);
    ~TJobWatch() override;

    // Events arriving within this time cause one reread.
    static constexpr int RereadDelayMs = 100;
    // How often a server connection is checked: a lost one is attached again, as the events stop
    // without a word when the server restarts or ends the attachment.
    static constexpr int ConnectionCheckMs = 1000;

    // Whether the connection's driver delivers the events it was asked for.
    bool isWatching() const;
    // The events of the current job and of the job list, subscribed again where they are not (after
    // the job moved or the connection attached again).
    void subscribe();
    // Rereads the views the events since the last reread named; what cannot be reread now (a row is
    // pending where the current job would change) is tried again later.
    void rereadNow();
    // Attaches a lost server connection again; what the events would have said meanwhile is reread.
    void checkConnection();

    static QString jobEvent(int job);
    static QString jobsEvent();

Q_SIGNALS:
    // The job shown here was deleted elsewhere: the views moved to the next job (or the first, or
    // none). name is the deleted job's name.
    void jobDeleted(const QString &name);
    // Views were reread after other computers' changes.
    void reread();

private:
    void notified(const QString &name);
    void reattached();

    TTab &m_tab;
    QTimer m_timer;
    QTimer m_connectionCheck;
    bool m_lostReported = false;
    QString m_jobSubscribed;
    bool m_jobsChanged = false;
    bool m_jobChanged = false;
};
