/*
 * Reads a database table's columns from the Firebird system tables, reads the rows of a view
 * limited by its master link and filter, and writes inserts, updates and deletes back as
 * parameterized SQL. Column metadata is read once per view and marks the structure read;
 * readStructures can do this for several views with one query, and reads call ensureStructure
 * first. Values are normalized on the way in by scanRows and converted for binding by toDb. Plain
 * writes go through writeRow. Tables with an RV column go through writeVersionedRow, which adds an
 * RV check and raises TRowChangedError or TRowDeletedError on a miss, remembering the stored
 * version in m_toldVersions so the next store of that row replaces it.
 */
#include "core/data/Table.h"

#include "core/data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

TTable::TTable(const QString &name, const QString &table, QObject *parent) : TDataSet(name, parent), m_table(table) {}

namespace
{
// A column as the system tables describe it.
TField fieldFromMetadata(const QString &name, int type, int subType, bool required)
{
    // Maps the system table's type code to a Qt type, and any code not listed becomes QString. A
    // BLOB of subtype 1 is text: it is read as QString and flagged textBlob, so reads decode it
    // and toDb sends UTF-8 bytes; other BLOBs stay QByteArray.
    TField f;
    f.name = name;
    f.required = required;
    switch (type) {
    case 7: // SMALLINT
    case 8: // INTEGER
        f.type = QMetaType::Int;
        break;
    case 16: // BIGINT
        f.type = QMetaType::LongLong;
        break;
    case 10:
    case 27:
        f.type = QMetaType::Double;
        break;
    case 23:
        f.type = QMetaType::Bool;
        break;
    case 261: // BLOB
        f.type = subType == 1 ? QMetaType::QString : QMetaType::QByteArray;
        f.textBlob = subType == 1;
        break;
    case 14: // CHAR
        f.type = QMetaType::QString;
        // fixedChar makes scanRows strip the space padding from values of this column.
        f.fixedChar = true;
        break;
    default:
        f.type = QMetaType::QString;
    }
    return f;
}
} // namespace

void TTable::ensureStructure()
{
    // Already read means no query; after forgetStructure the next call queries again.
    if (m_structureRead) return;
    readStructures({this});
    // readStructures leaves the flag unset when the system tables list no columns for the table,
    // which is taken to mean the table does not exist.
    if (!m_structureRead) throw DbError(QStringLiteral("Table %1 does not exist").arg(m_table));
}

void TTable::forgetStructure()
{
    m_structureRead = false;
}

void TTable::readStructures(const QList<TTable *> &views)
{
    QStringList tables;
    for (const TTable *v : views)
        if (!v->m_structureRead && !tables.contains(v->m_table.toUpper())) tables << v->m_table.toUpper();
    if (tables.isEmpty()) return;
    // tables is non-empty here, so views has a first element; every view is queried on that view's
    // connection.
    QSqlQuery q(views.constFirst()->m_db);
    q.setForwardOnly(true);
    QVariantList names;
    for (const QString &t : std::as_const(tables))
        names << t;
    // There is one placeholder per table. Ordering by field position keeps each table's columns in
    // their stored order. The null flag is the column's own, else its domain's, else 0 (nullable).
    ExecSql(q,
            QStringLiteral("SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
                           "f.RDB$FIELD_SUB_TYPE, COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) "
                           "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "WHERE rf.RDB$RELATION_NAME IN (") +
                QStringList(tables.size(), QStringLiteral("?")).join(u',') +
                QStringLiteral(") ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION"),
            names);
    QHash<QString, QVector<TField>> columns;
    while (q.next())
        columns[q.value(0).toString().trimmed()] << fieldFromMetadata(
            q.value(1).toString().trimmed(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt() != 0);
    // Views already read keep their fields; each other view takes its table's columns by
    // upper-cased name.
    for (TTable *v : views) {
        if (v->m_structureRead) continue;
        const QVector<TField> fields = columns.value(v->m_table.toUpper());
        if (fields.isEmpty()) continue; // a missing table is reported when its view is used
        v->setFields(fields);
        v->m_structureRead = true;
    }
}

void TTable::scanRows(const std::function<void(const TRow &)> &visit)
{
    ensureStructure();
    const QVector<TField> &fs = fields();
    QStringList cols;
    int dataCount = 0;
    // Calculated fields are left out of the SELECT. The row loop pairs query column i with field i
    // for i below dataCount, which holds when calculated fields come after all data fields.
    for (const TField &f : fs)
        if (!f.calculated) {
            cols << f.name;
            ++dataCount;
        }
    QString sql = QStringLiteral("SELECT ") + cols.join(u',') + QStringLiteral(" FROM ") + m_table;
    QVariantList values;
    QStringList where;
    // A detail view reads only the rows of its master's current key, and a filter adds a second
    // condition; a link on PCZ and a filter on TYP, for example, give WHERE PCZ = ? AND TYP = ?.
    if (hasLink()) {
        where << linkField() + QStringLiteral(" = ?");
        values << masterValue();
    }
    if (!filterField().isEmpty()) {
        where << filterField() + QStringLiteral(" = ?");
        values << filterValue();
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!order().isEmpty()) sql += QStringLiteral(" ORDER BY ") + order();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    ExecSql(q, sql, values);
    // One buffer sized for all fields is reused for every row, so a visitor that keeps a row must
    // copy it; calculated slots keep their initial values.
    TRow r(fs.size());
    while (q.next()) {
        for (int i = 0; i < dataCount; ++i) {
            const TField &f = fs.at(i);
            QVariant v = q.value(i);
            // Normalizes each value: NULL becomes an invalid QVariant, text BLOBs are decoded,
            // CHAR values lose trailing spaces, and integer columns are forced to the field's Int
            // or LongLong type, whatever the driver returned.
            if (v.isNull())
                v = QVariant();
            else if (f.textBlob)
                v = TextFromBlob(v);
            else if (f.fixedChar) {
                QString s = v.toString();
                while (s.endsWith(u' '))
                    s.chop(1);
                v = s;
            } else if (f.type == QMetaType::Int && v.typeId() != QMetaType::Int)
                v = v.toInt();
            else if (f.type == QMetaType::LongLong && v.typeId() != QMetaType::LongLong)
                v = v.toLongLong();
            r[i] = std::move(v);
        }
        visit(r);
    }
    // A fetch error ends the loop as the end of data would, so it is checked after the loop.
    if (q.lastError().isValid()) throw DbError(q.lastError().text().trimmed());
}

QVector<TRow> TTable::readRows()
{
    QVector<TRow> rows;
    // Rows read inside a transaction may hold its changes; they go with it.
    rereadOnRollback(m_db);
    // The whole result is kept, calculated slots included, for TDataSet to hold.
    scanRows([&rows](const TRow &r) { rows << r; });
    return rows;
}

QVariant TTable::toDb(int field, const QVariant &v) const
{
    const TField &f = fields().at(field);
    // Both a null and an invalid QVariant count as NULL.
    if (v.isNull() || !v.isValid()) {
        // The driver cannot bind NULL to a NOT NULL column and would store 0 or blanks instead;
        // refuse it as the database would.
        if (f.required)
            throw DbError(
                QStringLiteral("validation error for column %1.%2, value \"*** null ***\"").arg(m_table, f.name));
        return QVariant(); // binds SQL NULL
    }
    // Text BLOBs are sent as UTF-8 bytes and integer columns are coerced to their declared width;
    // every other value is bound as it is.
    if (f.textBlob) return v.toString().toUtf8();
    if (f.type == QMetaType::QByteArray) return v.toByteArray();
    if (f.type == QMetaType::Int) return v.toInt();
    if (f.type == QMetaType::LongLong) return v.toLongLong();
    return v;
}

int TTable::keyIndex() const
{
    const int kf = fieldIndex(keyField());
    // Every write locates its row by this column, so a view without it cannot write at all.
    if (kf < 0) throw DbError(QStringLiteral("%1 has no key column %2").arg(m_table, keyField()));
    return kf;
}

void TTable::writeRow(RowWrite kind, const QString &sql, const QVariantList &values, const QVariant &key)
{
    // A transaction of its own when no command runs one: the driver's commit after a lone statement
    // loses a failed commit (a full disk) and the row with it.
    DbTransaction tr(m_db);
    // It is registered before the statement, so a rollback of this or an enclosing transaction
    // makes the views reread.
    rereadOnRollback(m_db);
    // The table, key column and key are passed along so the write can be confirmed for that row.
    ExecRowWrite(m_db, kind, sql, values, m_table, fields().at(keyIndex()).name, key);
    tr.commit();
}

int TTable::versionIndex() const
{
    return fieldIndex(QStringLiteral("RV"));
}

bool TTable::hasRowVersion() const
{
    return versionIndex() >= 0;
}

void TTable::writeInsert(TRow &row)
{
    const int kf = keyIndex();
    // rv is -1 when the table has no RV column, and then no column is skipped for it.
    const int rv = versionIndex();
    QStringList cols, marks;
    QVariantList values;
    const QVector<TField> &fs = fields();
    for (int i = 0; i < fs.size(); ++i) {
        // A new row starts at the version the column's default gives it.
        if (fs.at(i).calculated || i == rv) continue;
        cols << fs.at(i).name;
        marks << QStringLiteral("?");
        values << toDb(i, row.at(i));
    }
    // The key is passed on its own as well, for the confirmation in writeRow.
    writeRow(RowWrite::Insert,
             QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + cols.join(u',') +
                 QStringLiteral(") VALUES (") + marks.join(u',') + u')',
             values, toDb(kf, row.at(kf)));
    // The row in memory records version 0, so the next update checks RV = 0.
    if (rv >= 0) row[rv] = 0;
}

void TTable::writeUpdate(const TRow &oldRow, TRow &row)
{
    const int kf = keyIndex();
    const int rv = versionIndex();
    QStringList sets;
    QVariantList values;
    const QVector<TField> &fs = fields();
    // Every data column is written, not only the changed ones.
    for (int i = 0; i < fs.size(); ++i) {
        if (fs.at(i).calculated || i == rv) continue;
        sets << fs.at(i).name + QStringLiteral(" = ?");
        values << toDb(i, row.at(i));
    }
    // The WHERE clause uses the key as it was read, so an edit that changes the key still finds
    // the stored row.
    const QVariant key = toDb(kf, oldRow.at(kf));
    values << key;
    const QString sql = QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(u',') +
                        QStringLiteral(" WHERE ") + fs.at(kf).name + QStringLiteral(" = ?");
    if (rv < 0) {
        // Storing an edited row that is no longer in the database must not pass as success.
        writeRow(RowWrite::Update, sql, values, key);
        return;
    }
    // writeVersionedRow returns the version it checked, and the database counts RV up once per
    // update, so the row now holds that version plus one; read at 3, it is stored and kept at 4.
    row[rv] = writeVersionedRow(sql, values, oldRow, key, false) + 1;
}

void TTable::writeDelete(const TRow &row)
{
    const int kf = keyIndex();
    const QVariant key = toDb(kf, row.at(kf));
    const QString sql = QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ") + fields().at(kf).name +
                        QStringLiteral(" = ?");
    if (versionIndex() < 0)
        writeRow(RowWrite::Delete, sql, {key}, key);
    else
        writeVersionedRow(sql, {key}, row, key, true);
}

void TTable::deleteStoredRow(const QVariant &key)
{
    ensureStructure();
    // A row the view holds carries the version it was read with, so it gets the version check; a
    // key it does not hold has no version to compare and is deleted by key alone.
    const int at = findRow(keyIndex(), key);
    if (at >= 0) {
        writeDelete(row(at));
        return;
    }
    writeRow(RowWrite::Delete,
             QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ") + fields().at(keyIndex()).name +
                 QStringLiteral(" = ?"),
             {key}, key);
}

int TTable::writeVersionedRow(const QString &sql, QVariantList values, const TRow &oldRow, const QVariant &key,
                              bool isDelete)
{
    // The check uses the larger of the read version and one recorded when the user was told of a
    // conflict. Read at 2 and told of 5, the store checks RV = 5 and so replaces the other
    // computer's change; with nothing recorded, -1 lets the read version win.
    const int version = std::max(oldRow.at(versionIndex()).toInt(), m_toldVersions.value(key.toString(), -1));
    // The version is appended last to match the trailing AND RV = ? added below.
    values << version;
    DbTransaction tr(m_db);
    // A refused write leaves the views rereading what the database holds.
    rereadOnRollback(m_db);
    QSqlQuery q(m_db);
    try {
        ExecSql(q, sql + QStringLiteral(" AND RV = ?"), values);
    } catch (const DbError &e) {
        // Another transaction changed the row after this one began, or holds it still.
        if (IsUpdateConflict(e.message())) throwConflict(oldRow, key);
        throw;
    }
    // The result is -1 when the driver cannot report a count.
    int changed = q.numRowsAffected();
    if (changed < 0) {
        // The driver cannot tell: a deleted row is gone, an updated one holds the next version.
        QSqlQuery check(m_db);
        check.setForwardOnly(true);
        ExecSql(check,
                QStringLiteral("SELECT RV FROM ") + m_table + QStringLiteral(" WHERE ") + fields().at(keyIndex()).name +
                    QStringLiteral(" = ?"),
                {key});
        const bool found = check.next();
        // An update checked at version 5 counts as done when the row is found with RV 6; a delete
        // counts as done when the row is gone.
        changed = isDelete ? int(!found) : int(found && check.value(0).toInt() == version + 1);
    }
    // No row matched, so the key or the version no longer matches what was read.
    if (changed == 0) throwConflict(oldRow, key);
    tr.commit();
    // Once a store succeeds, the recorded version is dropped, and later stores check the version
    // they read.
    m_toldVersions.remove(key.toString());
    return version;
}

void TTable::throwConflict(const TRow &oldRow, const QVariant &key)
{
    // Reads the row's current version to tell a deleted row from a changed one.
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    ExecSql(q,
            QStringLiteral("SELECT RV FROM ") + m_table + QStringLiteral(" WHERE ") + fields().at(keyIndex()).name +
                QStringLiteral(" = ?"),
            {key});
    const bool deleted = !q.next();
    // Records the stored version, so the user's next store of this row passes the check in
    // writeVersionedRow.
    if (!deleted) m_toldVersions.insert(key.toString(), q.value(0).toInt());
    // A handler set with setConflictText words the message, for example naming the row; without
    // one, a fixed text is used.
    const QString text = m_conflictText ? m_conflictText(*this, oldRow, deleted)
                         : deleted      ? tr("Záznam medzitým vymazal iný počítač.")
                                        : tr("Záznam medzitým zmenil iný počítač.");
    if (deleted) throw TRowDeletedError(text);
    throw TRowChangedError(text);
}
