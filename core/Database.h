#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <stdexcept>

class QSqlQuery;

// An error of a database or data-layer operation. Operations throw it; the record
// operations catch it and show it through AppendErrorText.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Connection settings of the embedded engine. The password is a setting of the connection;
// the embedded engine opens a local file for the user without checking it, so none is kept.
struct DbSettings {
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// One named connection to a database file through the embedded Firebird engine, closed and
// removed when the object goes.
class DbConnection
{
public:
    explicit DbConnection(const QString &path, const DbSettings &settings = {});
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    bool open(QString *error);
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;
    QString path() const { return m_path; }
    QString connectionName() const { return m_name; }

private:
    QString m_path;
    QString m_name;
};

// Runs a statement with bound values; throws DbError on failure.
void ExecSql(QSqlQuery &q, const QString &sql, const QVariantList &values = {});

// Decodes a text blob, which the driver returns as UTF-8 bytes.
QString TextFromBlob(const QVariant &v);

// A transaction on a connection: commits on commit(), rolls back when left otherwise.
class DbTransaction
{
public:
    explicit DbTransaction(QSqlDatabase db);
    ~DbTransaction();
    void commit();

private:
    QSqlDatabase m_db;
    bool m_done = false;
};
