#pragma once

#include "core/data/DataSet.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

// A view on one database table.
class TTable : public TDataSet
{
    Q_OBJECT
public:
    TTable(const QString &name, const QString &table, QObject *parent = nullptr);
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    QSqlDatabase database() const { return m_db; }
    QString tableName() const { return m_table; }
    // Reads the view's rows one by one without keeping them (no calculated fields); for a
    // single pass over many rows. Throws DbError.
    void scanRows(const std::function<void(const TRow &)> &visit);
    // Reads the columns from the database on first need; throws DbError.
    void ensureStructure() override;
    // Reads the columns of several views of one database with one query; throws DbError. A view
    // whose table is missing is left unread, and fails when it is used.
    static void readStructures(const QList<TTable *> &views);
    // The columns are read again on next use (after the tables were altered).
    void forgetStructure();

    // A table with a row version column RV (counted up by the database on every update) stores and
    // deletes a row only while it holds the version it was read with; otherwise TRowChangedError or
    // TRowDeletedError. After the user was told of a change, the next store of that row replaces it.
    bool hasRowVersion() const;
    // The message of a refused store or delete, naming the row as it was read.
    using ConflictTextHandler = std::function<QString(const TTable &, const TRow &row, bool deleted)>;
    void setConflictText(ConflictTextHandler handler) { m_conflictText = std::move(handler); }
    // Deletes the row of the view with this key as writeDelete does (with the version check);
    // a key the view does not hold is deleted without it. Throws DbError.
    void deleteStoredRow(const QVariant &key);

protected:
    QVector<TRow> readRows() override;
    void writeInsert(TRow &row) override;
    void writeUpdate(const TRow &oldRow, TRow &row) override;
    void writeDelete(const TRow &row) override;

private:
    QVariant toDb(int field, const QVariant &v) const;
    int keyIndex() const;
    // Runs a write of one row and confirms it, in a transaction of its own or the running one.
    void writeRow(RowWrite kind, const QString &sql, const QVariantList &values, const QVariant &key);
    // Runs an update or delete of a row read with a version, refusing it when the stored one differs.
    // Returns the version the row was written at.
    int writeVersionedRow(const QString &sql, QVariantList values, const TRow &oldRow, const QVariant &key,
                          bool isDelete);
    int versionIndex() const;
    [[noreturn]] void throwConflict(const TRow &oldRow, const QVariant &key);

    ConflictTextHandler m_conflictText;
    // The stored versions of rows whose change the user was told about, by key.
    QHash<QString, int> m_toldVersions;

    QString m_table;
    QSqlDatabase m_db;
    bool m_structureRead = false;
};
