#include "core/data/Database.h"

#include <QAtomicInt>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>

static QAtomicInt connectionCounter;

DbConnection::DbConnection(const QString &path, const DbSettings &settings)
    : m_path(path), m_name(QStringLiteral("trimora-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    // A local path with no host opens the file through the embedded engine.
    db.setDatabaseName(path);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

DbConnection::~DbConnection()
{
    close();
    QSqlDatabase::removeDatabase(m_name);
}

static std::function<void()> g_afterAttach;

void SetAfterAttachHook(std::function<void()> hook)
{
    g_afterAttach = std::move(hook);
}

bool DbConnection::open(QString *error)
{
    QSqlDatabase db = database();
    if (!db.isValid()) {
        if (error) *error = QStringLiteral("The Firebird database driver is not available");
        return false;
    }
    if (db.open()) {
        if (g_afterAttach) g_afterAttach();
        return true;
    }
    if (error) *error = db.lastError().text().trimmed();
    return false;
}

void DbConnection::close()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen()) db.close();
}

bool DbConnection::isOpen() const
{
    return database().isOpen();
}

QSqlDatabase DbConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void ExecSql(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    if (!q.prepare(sql)) throw DbError(q.lastError().text().trimmed());
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) throw DbError(q.lastError().text().trimmed());
}

QString TextFromBlob(const QVariant &v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

struct DbTransaction::Shared {
    bool failed = false; // an inner transaction was left without commit
    QList<std::pair<QPointer<QObject>, std::function<void()>>> rereads;
};

// The running transaction of each connection, by connection name (one thread uses a connection).
static QHash<QString, DbTransaction::Shared *> &runningTransactions()
{
    static QHash<QString, DbTransaction::Shared *> running;
    return running;
}

DbTransaction::DbTransaction(QSqlDatabase db) : m_db(db)
{
    Shared *&running = runningTransactions()[m_db.connectionName()];
    if (running) {
        m_shared = running;
        return;
    }
    if (!m_db.transaction()) {
        runningTransactions().remove(m_db.connectionName());
        throw DbError(m_db.lastError().text().trimmed());
    }
    m_shared = running = new Shared;
    m_outer = true;
}

DbTransaction::~DbTransaction()
{
    if (m_done) return;
    if (!m_outer) {
        m_shared->failed = true;
        return;
    }
    rollback();
}

void DbTransaction::rollback()
{
    m_done = true;
    m_db.rollback();
    runningTransactions().remove(m_db.connectionName());
    const auto rereads = std::move(m_shared->rereads);
    delete m_shared;
    m_shared = nullptr;
    for (const auto &[owner, reread] : rereads)
        if (owner) reread();
}

void DbTransaction::commit()
{
    if (!m_outer) {
        m_done = true;
        return;
    }
    if (m_shared->failed) {
        rollback();
        throw DbError(QStringLiteral("the transaction was rolled back by a failed step"));
    }
    if (!m_db.commit()) {
        const QString err = m_db.lastError().text().trimmed();
        rollback();
        throw DbError(err);
    }
    m_done = true;
    runningTransactions().remove(m_db.connectionName());
    delete m_shared;
    m_shared = nullptr;
}

bool DbTransaction::isActive(const QSqlDatabase &db)
{
    return runningTransactions().contains(db.connectionName());
}

void DbTransaction::onRollback(const QSqlDatabase &db, QObject *owner, std::function<void()> reread)
{
    Shared *shared = runningTransactions().value(db.connectionName());
    if (!shared) return;
    for (const auto &entry : std::as_const(shared->rereads))
        if (entry.first == owner) return;
    shared->rereads.append({QPointer<QObject>(owner), std::move(reread)});
}
