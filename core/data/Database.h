#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class QObject;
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

// Connection settings. Without a host the embedded engine opens a local file for the user without
// checking the password; with one, the database is on a Firebird server that checks both.
struct DbSettings {
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString host; // empty: the embedded engine
    int port = 0; // 0: the server's standard port
};

// Called after every successful attach. The embedded engine installs signal handlers of its own
// when it attaches; the windows use this to put theirs back on top.
void SetAfterAttachHook(std::function<void()> hook);

// Called when the outermost transaction of a connection is about to commit, every statement of it
// run: tests end a process there to show that nothing of the change stays.
void SetBeforeCommitHook(std::function<void()> hook);

// One named connection to a database, a file through the embedded Firebird engine or a path or
// alias on a server, closed and removed when the object goes.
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

// Whether an error text is the engine's word that the connection is gone: the server stopped or
// cannot be reached, or the attachment was ended from outside.
bool IsConnectionLost(const QString &errorText);

// Closes the connection and attaches it again (after it was lost); true when it attached. The work registered with
// OnReattach runs then.
bool Reattach(QSqlDatabase db);

// Registers work to run each time the connection db attaches again (Reattach, or a failed commit's
// reattach), once per owner; the owner's destruction unregisters it. What a connection holds on the
// engine's side, such as event subscriptions, does not survive its attachment.
void OnReattach(const QSqlDatabase &db, QObject *owner, std::function<void()> work);

// Runs a statement with bound values; throws DbError on failure, also when the statement ran but
// the commit the driver made after it failed.
void ExecSql(QSqlQuery &q, const QString &sql, const QVariantList &values = {});

// A write of one row that changed none: the row is gone, or the insert did not take.
class TRowCountError : public DbError
{
public:
    using DbError::DbError;
};

// A row stored or deleted after another connection changed it (TRowChangedError) or deleted it
// (TRowDeletedError) since it was read; the message names the row.
class TRowConflictError : public TRowCountError
{
public:
    using TRowCountError::TRowCountError;
};

class TRowChangedError : public TRowConflictError
{
public:
    using TRowConflictError::TRowConflictError;
};

class TRowDeletedError : public TRowConflictError
{
public:
    using TRowConflictError::TRowConflictError;
};

// Whether an error text is the engine's refusal to write a row that another transaction has
// changed or still holds (an update conflict, a lock conflict or a lock wait that ran out).
bool IsUpdateConflict(const QString &errorText);

// What a statement run by ExecRowWrite does to its one row.
enum class RowWrite { Insert, Update, Delete };

// Runs a statement that writes the one row of table whose keyColumn holds key, and confirms that
// it did: by the driver's count of changed rows or, where the driver keeps none, by reading the
// row. Throws TRowCountError when no row changed, DbError when the statement fails.
void ExecRowWrite(const QSqlDatabase &db, RowWrite kind, const QString &sql, const QVariantList &values,
                  const QString &table, const QString &keyColumn, const QVariant &key);

// Decodes a text blob, which the driver returns as UTF-8 bytes.
QString TextFromBlob(const QVariant &v);

// A transaction on a connection: commits on commit(), rolls back when left otherwise. One opened
// while another runs on the same connection joins it: only the outermost one commits, and an
// inner one left without commit() makes the whole transaction roll back.
class DbTransaction
{
public:
    explicit DbTransaction(QSqlDatabase db);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;
    void commit();

    // Whether a transaction runs on the connection.
    static bool isActive(const QSqlDatabase &db);
    // Registers work to run when the running transaction on db rolls back (once per owner; the
    // owner's destruction unregisters it). Views use it to reread rows they changed in memory, so
    // that they show what the database holds. Nothing happens without a running transaction.
    static void onRollback(const QSqlDatabase &db, QObject *owner, std::function<void()> reread);

    struct Shared; // what the nested transactions of one connection share

private:
    void rollback();

    QSqlDatabase m_db;
    Shared *m_shared = nullptr;
    bool m_outer = false;
    bool m_done = false;
};
