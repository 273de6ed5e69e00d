#pragma once

#include "core/data/DataSet.h"

#include <QMultiHash>

// A table held in memory only.
class TMemTable : public TDataSet
{
    Q_OBJECT
public:
    explicit TMemTable(const QString &name, QObject *parent = nullptr);
    void addField(const QString &name, QMetaType::Type type);
    // Removes every row (the structure stays) and rereads.
    void clearRows();
    // Appends a row directly (values in field order); faster than insert/post for bulk loads.
    void appendRow(const TRow &row);
    // All rows, whatever the master and the filter say.
    const QVector<TRow> &allRows() const { return m_all; }

protected:
    QVector<TRow> readRows() override;
    void writeInsert(TRow &row) override;
    void writeUpdate(const TRow &oldRow, TRow &row) override;
    void writeDelete(const TRow &row) override;

private:
    int indexInAll(const TRow &row) const;
    QVector<TField> m_memFields;
    QVector<TRow> m_all;
    // Positions in m_all by key value, so that updates and deletes need no scan.
    mutable QMultiHash<qint64, int> m_allByKey;
    mutable bool m_allByKeyValid = false;
    mutable int m_allByKeyField = -1; // the field m_allByKey was built on
};
