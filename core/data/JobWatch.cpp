/*
 * Watches the database's event notifications for the job list and the current job, and rereads the
 * views they name. The driver's notification signal reaches notified, which only sets
 * m_jobsChanged or m_jobChanged and starts the single-shot m_timer. Its timeout runs rereadNow,
 * which refreshes the job list and the job's detail views and clears the flags. For server
 * connections, checkConnection runs every second; a lost connection is attached again, and
 * reattached then subscribes anew and forces a full reread.
 */
#include "core/data/JobWatch.h"

#include "core/data/Tab_f.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

TJobWatch::TJobWatch(TTab &tab, QObject *parent) : QObject(parent), m_tab(tab)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(RereadDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TJobWatch::rereadNow);
    if (QSqlDriver *driver = m_tab.DB().driver())
        connect(driver, &QSqlDriver::notification, this, [this](const QString &name) { notified(name); });
    // Moving to another job moves the JOB_<key> subscription with it.
    connect(m_tab.Z, &TDataSet::currentChanged, this, &TJobWatch::subscribe);
    // The events of a connection end with its attachment: every new one subscribes again.
    OnReattach(m_tab.DB(), this, [this] { reattached(); });
    subscribe();
    // A local file through the embedded engine is not lost on the way.
    if (!m_tab.DB().hostName().isEmpty()) {
        connect(&m_connectionCheck, &QTimer::timeout, this, &TJobWatch::checkConnection);
        m_connectionCheck.start(ConnectionCheckMs);
    }
}

TJobWatch::~TJobWatch()
{
    QSqlDriver *driver = m_tab.DB().driver();
    if (!driver || !m_tab.DB().isOpen()) return;
    // Drops every subscription the driver holds, not only JOBS and the current job's event.
    for (const QString &name : driver->subscribedToNotifications())
        driver->unsubscribeFromNotification(name);
}

QString TJobWatch::jobEvent(int job)
{
    return QStringLiteral("JOB_%1").arg(job);
}

QString TJobWatch::jobsEvent()
{
    return QStringLiteral("JOBS");
}

bool TJobWatch::isWatching() const
{
    QSqlDriver *driver = m_tab.DB().driver();
    return driver && driver->subscribedToNotifications().contains(jobsEvent());
}

void TJobWatch::subscribe()
{
    QSqlDriver *driver = m_tab.DB().driver();
    if (!driver || !driver->hasFeature(QSqlDriver::EventNotifications)) return;
    const QStringList subscribed = driver->subscribedToNotifications();
    if (!subscribed.contains(jobsEvent())) driver->subscribeToNotification(jobsEvent());
    const int job = m_tab.Z->key();
    const QString wanted = job > 0 ? jobEvent(job) : QString();
    // Nothing is done when the wanted event is already held. When the driver no longer lists it,
    // as after a new attachment, it is subscribed again even though m_jobSubscribed still names
    // it.
    if (wanted == m_jobSubscribed && (wanted.isEmpty() || subscribed.contains(wanted))) return;
    if (!m_jobSubscribed.isEmpty() && subscribed.contains(m_jobSubscribed))
        driver->unsubscribeFromNotification(m_jobSubscribed);
    // Cleared before the attempt, so a failed subscription leaves no name and the next call tries
    // again.
    m_jobSubscribed.clear();
    if (!wanted.isEmpty() && driver->subscribeToNotification(wanted)) m_jobSubscribed = wanted;
}

void TJobWatch::reattached()
{
    m_lostReported = false;
    subscribe();
    // What changed while no events came; reread from the event loop, not inside the command that
    // attached again.
    m_jobsChanged = m_jobChanged = true;
    m_timer.start(0);
}

void TJobWatch::checkConnection()
{
    QSqlDatabase db = m_tab.DB();
    // Skipped while a transaction is open on the connection. A closed connection goes straight to
    // Reattach.
    if (!db.isValid() || DbTransaction::isActive(db)) return;
    if (db.isOpen()) {
        QSqlQuery q(db);
        // A working query, or a failure that IsConnectionLost does not call a loss, ends the
        // check. m_lostReported limits the warnings to one per loss until reattached clears it.
        if (q.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) || !IsConnectionLost(q.lastError().text())) return;
        if (!m_lostReported) qWarning("The database connection was lost: %s", qPrintable(q.lastError().text()));
    }
    if (Reattach(db)) return;
    if (!m_lostReported) qWarning("Attaching the database again failed: %s", qPrintable(db.lastError().text()));
    m_lostReported = true;
}

void TJobWatch::notified(const QString &name)
{
    if (name == jobsEvent())
        m_jobsChanged = true;
    else if (name == m_jobSubscribed)
        m_jobChanged = true;
    else
        return;
    // A running timer is not restarted, so events within RereadDelayMs of the first cause one
    // reread, and a pending retry keeps its longer delay.
    if (!m_timer.isActive()) m_timer.start(RereadDelayMs);
}

void TJobWatch::rereadNow()
{
    bool retry = false;
    bool changed = false;
    if (m_jobsChanged) {
        TDataSet *z = m_tab.Z;
        // Key, name and neighbour are taken before the refresh, which may drop the current row.
        // Example: at row 4 of 10 the neighbour is row 5's key; at the last of 10 rows it is the
        // ninth row's key; a single row gives 0.
        const int job = z->key();
        const QString name = m_tab.Fields.Z.NAZOV.asString();
        // The job after the current one, or before it when it is the last: where a deleted job's
        // computer goes.
        const int at = z->recNo();
        const int neighbour = at < 0                      ? 0
                              : at + 1 < z->recordCount() ? m_tab.Fields.Z.PC.intAt(at + 1)
                              : at > 0                    ? m_tab.Fields.Z.PC.intAt(at - 1)
                                                          : 0;
        try {
            z->refresh();
            m_jobsChanged = false;
            changed = true;
            if (job > 0 && z->findRow(z->keyField(), job) < 0) {
                if (neighbour > 0) TTab::FindPC(neighbour, z);
                m_jobChanged = false; // the details followed their new master
                Q_EMIT jobDeleted(name);
            }
        } catch (const TPendingRowError &) {
            // A pending row leaves m_jobsChanged set, so the retry comes back for the job list.
            retry = true;
        } catch (const std::exception &e) {
            // The next event or command rereads; a failing connection shows itself there.
            m_jobsChanged = false;
            qWarning("Rereading the jobs failed: %s", e.what());
        }
    }
    if (m_jobChanged) {
        // Cleared before the loop; a view with a pending row sets it again, so the retry rereads
        // all five views.
        m_jobChanged = false;
        for (TDataSet *view :
             {static_cast<TDataSet *>(m_tab.ZV), static_cast<TDataSet *>(m_tab.I), static_cast<TDataSet *>(m_tab.ZK),
              static_cast<TDataSet *>(m_tab.ZKPM), static_cast<TDataSet *>(m_tab.ZKHP)}) {
            try {
                view->refresh();
                changed = true;
            } catch (const TPendingRowError &) {
                m_jobChanged = retry = true;
            } catch (const std::exception &e) {
                qWarning("Rereading %s failed: %s", qPrintable(view->name()), e.what());
            }
        }
    }
    // A retry waits 5 × 100 = 500 ms.
    if (retry) m_timer.start(5 * RereadDelayMs);
    if (changed) Q_EMIT reread();
}
