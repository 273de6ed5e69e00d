/*
 * Wraps one Qt SQL connection to a database file opened through the QIBASE driver, registered
 * under a name made unique by a process-wide counter. DbConnection registers that name when it is
 * built and removes it when it is destroyed. open, close, isOpen and database look the connection
 * up by name and never create it. ExecSql and DbTransaction turn driver failures into DbError
 * exceptions. DbTransaction rolls back in its destructor unless commit was reached.
 */
#include "core/Database.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

// The counter is atomic, so connections built on different threads still get distinct names.
static QAtomicInt connectionCounter;

DbConnection::DbConnection(const QString &path, const DbSettings &settings)
    : m_path(path), m_name(QStringLiteral("trimora-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    // A local path with no host opens the file through the embedded engine.
    db.setDatabaseName(path);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // The UTF8 character set is why TextFromBlob decodes blob bytes as UTF-8.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

DbConnection::~DbConnection()
{
    close();
    // Removal comes after close. The handle fetched inside close is gone by then, so Qt does not
    // see the connection as still in use.
    QSqlDatabase::removeDatabase(m_name);
}

bool DbConnection::open(QString *error)
{
    QSqlDatabase db = database();
    if (!db.isValid()) {
        if (error) *error = QStringLiteral("The Firebird database driver is not available");
        return false;
    }
    if (db.open()) return true;
    if (error) *error = db.lastError().text().trimmed();
    return false;
}

void DbConnection::close()
{
    // Passing false fetches the connection without opening it as a side effect.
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

DbTransaction::DbTransaction(QSqlDatabase db) : m_db(db)
{
    if (!m_db.transaction()) throw DbError(m_db.lastError().text().trimmed());
}

DbTransaction::~DbTransaction()
{
    if (!m_done) m_db.rollback();
}

void DbTransaction::commit()
{
    // m_done is set first, so the destructor does not roll back a second time after a failed
    // commit has already rolled back here.
    m_done = true;
    if (!m_db.commit()) {
        const QString err = m_db.lastError().text().trimmed();
        m_db.rollback();
        throw DbError(err);
    }
}
