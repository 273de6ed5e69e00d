#include "core/data/Database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <unistd.h>

static QAtomicInt connectionCounter;

DbConnection::DbConnection(const QString &path, const DbSettings &settings)
    : m_path(path), m_name(QStringLiteral("trimora-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    // A local path with no host opens the file through the embedded engine.
    db.setDatabaseName(path);
    if (!settings.host.isEmpty()) {
        // The engine reads an IPv6 address only in brackets.
        db.setHostName(settings.host.contains(u':') ? u'[' + settings.host + u']' : settings.host);
        if (settings.port > 0) db.setPort(settings.port);
    }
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

// The embedded engine keeps its lock files in /tmp/firebird. Installing the server package makes
// that folder the server's own (owner firebird, mode 0770), and the engine then cannot attach for
// anybody else: such a user gets a lock folder of their own. The engine reads the variable once,
// at its first attach.
static void ChooseEngineLockFolder()
{
    static bool chosen = false;
    if (chosen) return;
    chosen = true;
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    const QByteArray shared = QByteArrayLiteral("/tmp/firebird");
    if (::access(shared.constData(), F_OK) != 0 || ::access(shared.constData(), R_OK | W_OK | X_OK) == 0) return;
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    const QString own = base + QStringLiteral("/trimora-firebird-") + QString::number(::getuid());
    if (!QDir().mkpath(own)) return;
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(own));
}

static std::function<void()> g_beforeCommit;

void SetBeforeCommitHook(std::function<void()> hook)
{
    g_beforeCommit = std::move(hook);
}

bool DbConnection::open(QString *error)
{
    ChooseEngineLockFolder();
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
    // Outside a transaction the driver commits after the statement, reports a failed commit (a full
    // disk) only in lastError, and still returns success.
    if (q.lastError().isValid()) throw DbError(q.lastError().text().trimmed());
}

static int rowsWithKey(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    ExecSql(q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key});
    return q.next() ? q.value(0).toInt() : 0;
}

void ExecRowWrite(const QSqlDatabase &db, RowWrite kind, const QString &sql, const QVariantList &values,
                  const QString &table, const QString &keyColumn, const QVariant &key)
{
    QSqlQuery q(db);
    ExecSql(q, sql, values);
    int changed = q.numRowsAffected();
    if (changed < 0) {
        // The driver cannot tell: the row is there after an insert or update, gone after a delete.
        const int after = rowsWithKey(db, table, keyColumn, key);
        changed = kind == RowWrite::Delete ? int(after == 0) : after;
    }
    if (changed > 0) return;
    if (kind == RowWrite::Insert)
        throw TRowCountError(QCoreApplication::translate("TTable", "Záznam sa do databázy nezapísal."));
    throw TRowCountError(QCoreApplication::translate("TTable", "Záznam už v databáze nie je."));
}

bool IsUpdateConflict(const QString &errorText)
{
    static const char *const texts[] = {"update conflicts with concurrent update", "deadlock", "lock conflict",
                                        "lock time-out"};
    for (const char *text : texts)
        if (errorText.contains(QLatin1String(text), Qt::CaseInsensitive)) return true;
    return false;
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

bool IsConnectionLost(const QString &errorText)
{
    static const char *const texts[] = {"connection shutdown",
                                        "connection lost to database",
                                        "Error reading data from the connection",
                                        "Error writing data to the connection",
                                        "Unable to complete network request",
                                        "database shutdown"};
    for (const char *text : texts)
        if (errorText.contains(QLatin1String(text), Qt::CaseInsensitive)) return true;
    return false;
}

using ReattachWork = QList<std::pair<QPointer<QObject>, std::function<void()>>>;

// The work to run after a reattach, by connection name.
static QHash<QString, ReattachWork> &reattachWork()
{
    static QHash<QString, ReattachWork> work;
    return work;
}

void OnReattach(const QSqlDatabase &db, QObject *owner, std::function<void()> work)
{
    ReattachWork &list = reattachWork()[db.connectionName()];
    list.removeIf([owner](const auto &entry) { return !entry.first || entry.first == owner; });
    list.append({QPointer<QObject>(owner), std::move(work)});
}

static bool reopen(QSqlDatabase &db)
{
    db.close();
    if (!db.open()) return false;
    if (g_afterAttach) g_afterAttach();
    ReattachWork &list = reattachWork()[db.connectionName()];
    list.removeIf([](const auto &entry) { return !entry.first; });
    const ReattachWork work = list;
    for (const auto &[owner, run] : work)
        if (owner) run();
    return true;
}

bool Reattach(QSqlDatabase db)
{
    return reopen(db);
}

// After a failed commit the engine keeps the transaction open with its locks, while the driver
// has dropped its handle: a later store of the same rows would conflict with it until the program
// ends. Only the end of the attachment rolls it back, so another attachment ends this one and the
// connection attaches again.
static void reattach(QSqlDatabase &db)
{
    int attachment = 0;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && q.next())
            attachment = q.value(0).toInt();
    }
    if (attachment <= 0) return;
    const QString name = db.connectionName() + QStringLiteral("-reattach");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
        if (other.open()) {
            QSqlQuery q(other);
            q.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"));
            q.addBindValue(attachment);
            q.exec();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    reopen(db);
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
    if (g_beforeCommit) g_beforeCommit();
    if (!m_db.commit()) {
        const QString err = m_db.lastError().text().trimmed();
        rollback();
        reattach(m_db);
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
