/*
 * Keeps a dataset's rows in memory. m_all holds every row in insertion order; readRows hands over
 * those that pass the link and filter, sorted; the write overrides change m_all in place. Updates
 * and deletes find their row through m_allByKey, a key-to-position index built on first use and
 * dropped whenever positions or keys may have moved.
 */
#include "core/data/MemTable.h"

TMemTable::TMemTable(const QString &name, QObject *parent) : TDataSet(name, parent) {}

void TMemTable::addField(const QString &name, QMetaType::Type type)
{
    TField f;
    f.name = name;
    f.type = type;
    m_memFields << f;
    m_allByKeyValid = false;
    setFields(m_memFields);
    // Existing rows get a null value for the new field, so every stored row stays as long as the
    // field list.
    for (TRow &r : m_all)
        r.insert(m_memFields.size() - 1, QVariant());
}

void TMemTable::clearRows()
{
    m_all.clear();
    m_allByKeyValid = false;
    refresh();
}

void TMemTable::appendRow(const TRow &row)
{
    TRow r = row;
    // Padded or cut to the field count. Nothing is reread, so the row shows after the next reread.
    r.resize(m_memFields.size());
    m_all << r;
    m_allByKeyValid = false;
}

QVector<TRow> TMemTable::readRows()
{
    QVector<TRow> rows;
    rows.reserve(m_all.size());
    for (const TRow &r : std::as_const(m_all)) {
        TRow full = r;
        full.resize(fieldCount());
        if (matchesLinkAndFilter(full)) rows << full;
    }
    sortRows(rows);
    return rows;
}

int TMemTable::indexInAll(const TRow &row) const
{
    const int n = m_memFields.size();
    const auto same = [&](int i) {
        for (int f = 0; f < n; ++f)
            if (m_all.at(i).at(f) != row.value(f)) return false;
        return true;
    };
    const int kf = fieldIndex(keyField());
    // A null key, or no key field, falls back to the scan below. Non-numeric keys all map to 0 in
    // the index, which still works since each candidate is compared in full. Of several equal rows
    // the lowest position wins, as in the scan.
    if (kf >= 0 && kf < n && !row.value(kf).isNull()) {
        if (!m_allByKeyValid || m_allByKeyField != kf) {
            m_allByKey.clear();
            m_allByKey.reserve(m_all.size());
            for (int i = 0; i < m_all.size(); ++i)
                if (!m_all.at(i).at(kf).isNull()) m_allByKey.insert(m_all.at(i).at(kf).toLongLong(), i);
            m_allByKeyValid = true;
            m_allByKeyField = kf;
        }
        int found = -1;
        for (auto it = m_allByKey.constFind(row.value(kf).toLongLong());
             it != m_allByKey.constEnd() && it.key() == row.value(kf).toLongLong(); ++it)
            if (same(it.value()) && (found < 0 || it.value() < found)) found = it.value();
        return found;
    }
    for (int i = 0; i < m_all.size(); ++i)
        if (same(i)) return i;
    return -1;
}

void TMemTable::writeInsert(TRow &row)
{
    TRow stored = row;
    stored.resize(m_memFields.size());
    m_all << stored;
    const int kf = fieldIndex(keyField());
    if (m_allByKeyValid && kf == m_allByKeyField && kf >= 0 && kf < m_memFields.size() && !stored.at(kf).isNull())
        m_allByKey.insert(stored.at(kf).toLongLong(), m_all.size() - 1);
}

void TMemTable::writeUpdate(const TRow &oldRow, TRow &row)
{
    const int i = indexInAll(oldRow);
    // An old row that is no longer in memory is an error, not an insert.
    if (i < 0) throw DbError(QStringLiteral("%1: the row is gone").arg(name()));
    TRow stored = row;
    stored.resize(m_memFields.size());
    const int kf = fieldIndex(keyField());
    // Positions do not move, so the index stays valid unless the key value changed.
    if (kf >= 0 && kf < m_memFields.size() && m_all.at(i).at(kf) != stored.at(kf)) m_allByKeyValid = false;
    m_all[i] = stored;
}

void TMemTable::writeDelete(const TRow &row)
{
    const int i = indexInAll(row);
    if (i >= 0) {
        // Removal shifts later positions, so the index is rebuilt on next use. A row that is not
        // found is ignored.
        m_all.removeAt(i);
        m_allByKeyValid = false;
    }
}
