#pragma once

#include "core/data/DataSet.h"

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

protected:
    QVector<TRow> readRows() override;
    void writeInsert(TRow &row) override;
    void writeUpdate(const TRow &oldRow, const TRow &row) override;
    void writeDelete(const TRow &row) override;

private:
    QVariant toDb(int field, const QVariant &v) const;
    int keyIndex() const;
    // Runs a write of one row and confirms it, in a transaction of its own or the running one.
    void writeRow(RowWrite kind, const QString &sql, const QVariantList &values, const QVariant &key);

    QString m_table;
    QSqlDatabase m_db;
    bool m_structureRead = false;
};
