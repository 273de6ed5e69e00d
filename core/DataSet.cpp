/*
 * Wraps a table of rows in a cursor with browse, insert and edit states, and lets Qt views show
 * it. TDataSet keeps the rows that the virtual readRows returns, a current row and, while editing,
 * a pending copy of that row. Calculated fields always sit after the data fields and are filled by
 * a handler. post and remove call the virtual writeInsert, writeUpdate and writeDelete first, and
 * touch the cached rows only after those calls return. TTable takes its columns from the
 * database's system tables and builds SQL statements from them; TMemTable keeps every row in m_all
 * and filters and sorts it on each read. TDataSetModel maps chosen field names onto the set's rows
 * for a view.
 */
#include "core/DataSet.h"

#include "core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TDataSet

TDataSet::TDataSet(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

TDataSet::~TDataSet() = default;

// The exact name is found through the hash; any other spelling falls back to a scan, so with
// duplicate names the first field in order wins.
int TDataSet::fieldIndex(const QString &name) const
{
    // Most callers spell the name as it is stored; the others are found case-insensitively.
    const auto exact = m_fieldByName.constFind(name);
    if (exact != m_fieldByName.constEnd()) return exact.value();
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Calculated fields of the old layout are kept and moved behind the new data fields. Example: old
// A, B, C(calc) and new X, Y give X, Y, C, with m_dataFieldCount 2.
void TDataSet::setFields(const QVector<TField> &fields)
{
    QVector<TField> calc;
    for (const TField &f : std::as_const(m_fields))
        if (f.calculated) calc << f;
    m_fields = fields;
    m_dataFieldCount = fields.size();
    m_fields += calc;
    indexFields();
}

// The loop runs backwards because QHash::insert replaces, so the lowest index of a repeated name
// is the one kept. Display handlers are matched again by upper-cased name each time, so a handler
// set before the fields exist still applies later.
void TDataSet::indexFields()
{
    m_fieldByName.clear();
    for (int i = m_fields.size() - 1; i >= 0; --i)
        m_fieldByName.insert(m_fields.at(i).name, i);
    m_display = QVector<DisplayTextHandler>(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        m_display[i] = m_displayByName.value(m_fields.at(i).name.toUpper());
}

void TDataSet::addCalcField(const QString &name, QMetaType::Type type)
{
    TField f;
    f.name = name;
    f.type = type;
    f.calculated = true;
    m_fields << f;
    indexFields();
}

void TDataSet::setDisplayText(const QString &field, DisplayTextHandler handler)
{
    // Kept by name: a database view learns its columns only when it is first read.
    m_displayByName.insert(field.toUpper(), std::move(handler));
    indexFields();
}

bool TDataSet::hasDisplayText(int field) const
{
    return field >= 0 && field < m_display.size() && bool(m_display.at(field));
}

TRow TDataSet::emptyRow() const
{
    return TRow(m_fields.size());
}

// The state becomes Browse before refresh because refresh does nothing on an inactive set. If the
// read throws, the set goes back to Inactive and the exception is passed on.
void TDataSet::open()
{
    if (isActive()) return;
    m_state = State::Browse;
    try {
        refresh();
    } catch (...) {
        m_state = State::Inactive;
        throw;
    }
    Q_EMIT stateChanged();
}

void TDataSet::close()
{
    if (!isActive()) return;
    m_rows.clear();
    m_keyIndexValid = false;
    m_pending.clear();
    m_current = -1;
    m_eof = true;
    setState(State::Inactive);
    Q_EMIT rowsReset();
    Q_EMIT currentChanged();
}

// Rereads the rows and tries to stay on the row whose key was current. If that key is gone, the
// cursor goes to the first row, or to -1 when there are no rows.
void TDataSet::refresh()
{
    if (!isActive()) return;
    if (isEditing()) cancel();
    const QVariant oldKey = m_current >= 0 ? value(keyField()) : QVariant();
    QVector<TRow> rows;
    // A detail whose master is closed or empty is not read at all.
    if (m_master && (!m_master->isActive() || m_master->isEmpty()))
        rows.clear(); // a detail of an empty master has no rows
    else
        rows = readRows();
    for (TRow &r : rows) {
        r.resize(m_fields.size());
        computeCalc(r);
    }
    m_rows = std::move(rows);
    m_keyIndexValid = false;
    // masterMoved compares against this value to skip needless rereads.
    m_lastMasterValue = masterValue();
    int row = m_rows.isEmpty() ? -1 : 0;
    if (oldKey.isValid() && !oldKey.isNull()) {
        const int found = findRow(keyField(), oldKey);
        if (found >= 0) row = found;
    }
    m_current = row;
    m_eof = m_rows.isEmpty();
    Q_EMIT rowsReset();
    Q_EMIT currentChanged();
}

// Calculated slots are cleared first, so a value the handler does not set again becomes invalid
// instead of stale.
void TDataSet::computeCalc(TRow &row)
{
    for (int i = m_dataFieldCount; i < m_fields.size(); ++i)
        row[i] = QVariant();
    if (!m_calc || m_dataFieldCount == m_fields.size()) return;
    // The handler reads the row through value(); let it see this row as the current one.
    TRow saved = std::move(m_pending);
    const State savedState = m_state;
    m_pending = row;
    m_state = State::Edit;
    m_calcTarget = &row;
    m_calc(*this);
    m_calcTarget = nullptr;
    m_state = savedState;
    m_pending = std::move(saved);
}

// Only takes effect while computeCalc runs the handler, and an unknown field is ignored. The value
// also goes into m_pending so that later reads in the same handler see it.
void TDataSet::setCalcValue(const QString &field, const QVariant &v)
{
    const int i = fieldIndex(field);
    if (i < 0 || !m_calcTarget) return;
    (*m_calcTarget)[i] = v;
    m_pending[i] = v;
}

// Moving the cursor drops an unposted edit. currentChanged fires only when the index really
// changes.
void TDataSet::setCurrent(int row, bool notify)
{
    if (isEditing()) cancel();
    const bool moved = row != m_current;
    m_current = row;
    if (moved && notify) Q_EMIT currentChanged();
}

void TDataSet::setState(State s)
{
    if (m_state == s) return;
    m_state = s;
    Q_EMIT stateChanged();
}

bool TDataSet::setRecNo(int row)
{
    if (row < 0 || row >= m_rows.size()) return false;
    m_eof = false;
    setCurrent(row);
    return true;
}

void TDataSet::first()
{
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

void TDataSet::last()
{
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.size() - 1);
}

// At the last row the cursor stays where it is and only the end flag is set.
bool TDataSet::next()
{
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return false;
    }
    setCurrent(m_current + 1);
    return true;
}

// The end flag is cleared even when the cursor cannot move back.
bool TDataSet::prior()
{
    m_eof = false;
    if (m_current <= 0) return false;
    setCurrent(m_current - 1);
    return true;
}

// A null equals only another null. Integer-like types compare as 64-bit values, so Int 5 equals
// LongLong 5. If either side is a string, both compare as text, so "5" equals Int 5.
static bool valuesEqual(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    const int ta = a.typeId(), tb = b.typeId();
    const auto numeric = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short || t == QMetaType::UInt ||
               t == QMetaType::ULongLong || t == QMetaType::UShort || t == QMetaType::Bool || t == QMetaType::Char ||
               t == QMetaType::UChar;
    };
    if (numeric(ta) && numeric(tb)) return a.toLongLong() == b.toLongLong();
    if (ta == QMetaType::QString || tb == QMetaType::QString) return a.toString() == b.toString();
    return a == b;
}

// Lookups on the key field use a hash from 64-bit value to row that is rebuilt lazily; every
// change to m_rows clears m_keyIndexValid. String values take the linear scan, which compares them
// as text.
int TDataSet::findRow(const QString &field, const QVariant &v) const
{
    const int f = fieldIndex(field);
    if (f < 0) return -1;
    // Lookups by key (the derived fields look up materials for every part read) use an index.
    if (f == fieldIndex(keyField()) && !v.isNull() && v.canConvert<qint64>() && v.typeId() != QMetaType::QString) {
        if (!m_keyIndexValid) {
            m_keyIndex.clear();
            // Filling from the bottom means that the last insert for a repeated key comes from the
            // lowest row.
            for (int r = m_rows.size() - 1; r >= 0; --r) {
                const QVariant &k = m_rows.at(r).at(f);
                if (!k.isNull()) m_keyIndex.insert(k.toLongLong(), r); // the first of equal keys wins
            }
            m_keyIndexValid = true;
        }
        return m_keyIndex.value(v.toLongLong(), -1);
    }
    for (int r = 0; r < m_rows.size(); ++r)
        if (valuesEqual(m_rows.at(r).at(f), v)) return r;
    return -1;
}

bool TDataSet::locate(const QString &field, const QVariant &v, bool partial)
{
    int found = -1;
    // A partial match is a case-insensitive prefix test on the text form. An unknown field finds
    // nothing.
    if (partial) {
        const int f = fieldIndex(field);
        const QString text = v.toString();
        for (int r = 0; f >= 0 && r < m_rows.size(); ++r)
            if (m_rows.at(r).at(f).toString().startsWith(text, Qt::CaseInsensitive)) {
                found = r;
                break;
            }
    } else {
        found = findRow(field, v);
    }
    if (found < 0) return false;
    m_eof = false;
    setCurrent(found);
    return true;
}

// While editing, every field reads from the pending buffer. Otherwise it reads from the current
// row, and an out-of-range field or row gives an invalid QVariant.
QVariant TDataSet::value(int field) const
{
    if (field < 0 || field >= m_fields.size()) return {};
    if (isEditing()) return m_pending.value(field);
    if (m_current < 0 || m_current >= m_rows.size()) return {};
    return m_rows.at(m_current).at(field);
}

QVariant TDataSet::value(const QString &field) const
{
    return value(fieldIndex(field));
}

QVariant TDataSet::valueAt(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size()) return {};
    return m_rows.at(row).at(field);
}

QVariant TDataSet::valueAt(int row, const QString &field) const
{
    return valueAt(row, fieldIndex(field));
}

// Gives 0 when there is no current row and no edit under way.
int TDataSet::key() const
{
    if (!isEditing() && m_current < 0) return 0;
    return value(keyField()).toInt();
}

void TDataSet::setValue(const QString &field, const QVariant &v)
{
    const int i = fieldIndex(field);
    if (i < 0) throw DbError(QStringLiteral("%1: no field %2").arg(name(), field));
    if (!isEditing()) throw DbError(QStringLiteral("%1 is not in insert or edit state").arg(name()));
    m_pending[i] = v;
}

QString TDataSet::displayText(int row, int field) const
{
    const QVariant v = valueAt(row, field);
    if (hasDisplayText(field)) return m_display.at(field)(*this, row, v);
    return v.toString();
}

// While editing, or with no current row, the handler gets row -1 and the value comes from value(),
// not from m_rows.
QString TDataSet::displayText(const QString &field) const
{
    const int f = fieldIndex(field);
    if (f < 0) return {};
    if (isEditing() || m_current < 0) {
        const QVariant v = value(f);
        return hasDisplayText(f) ? m_display.at(f)(*this, -1, v) : v.toString();
    }
    return displayText(m_current, f);
}

// In a detail, the new row's link field starts with the master's current value.
void TDataSet::insert()
{
    if (!isActive()) throw DbError(QStringLiteral("%1 is not open").arg(name()));
    if (isEditing()) cancel();
    m_pending = emptyRow();
    if (m_master) {
        const int link = fieldIndex(m_linkField);
        if (link >= 0) m_pending[link] = masterValue();
    }
    setState(State::Insert);
}

void TDataSet::edit()
{
    if (!isActive() || m_current < 0) throw DbError(QStringLiteral("%1 has no row to edit").arg(name()));
    // Calling edit again keeps the changes already pending.
    if (m_state == State::Edit) return;
    m_pending = m_rows.at(m_current);
    setState(State::Edit);
}

// If a write throws, the state and the pending row stay as they were, so the caller can retry or
// cancel.
void TDataSet::post()
{
    if (m_state == State::Insert) {
        TRow row = m_pending;
        writeInsert(row);
        computeCalc(row);
        m_pending.clear();
        m_state = State::Browse;
        // Place the new row where the order puts it, and stand on it.
        int at = m_rows.size();
        const int of = fieldIndex(m_order);
        if (of >= 0) {
            // After every row that sorts before or equal to it, as a reread would place it.
            at = 0;
            // The scan stops at the first row that sorts after the new one. Example: order values
            // 1, 3, 3, 5 and a new 3 give at = 3, after both 3s.
            while (at < m_rows.size() && !lessThan(row, m_rows.at(at), of))
                ++at;
        }
        m_rows.insert(at, row);
        m_keyIndexValid = false;
        m_current = at;
        m_eof = false;
        Q_EMIT stateChanged();
        Q_EMIT rowsReset();
        Q_EMIT currentChanged();
    } else if (m_state == State::Edit) {
        TRow row = m_pending;
        // The old row goes along so that the write can find the stored row by its old key or
        // content.
        writeUpdate(m_rows.at(m_current), row);
        computeCalc(row);
        m_rows[m_current] = row;
        m_keyIndexValid = false;
        m_pending.clear();
        m_state = State::Browse;
        Q_EMIT stateChanged();
        Q_EMIT rowChanged(m_current);
    }
}

void TDataSet::cancel()
{
    if (!isEditing()) return;
    m_pending.clear();
    setState(State::Browse);
}

// After deletion the cursor keeps its index, which now points at the following row. If the deleted
// row was last, the cursor moves to the new last row, and to -1 when none are left.
void TDataSet::remove()
{
    if (isEditing()) cancel();
    if (m_current < 0) throw DbError(QStringLiteral("%1 has no row to delete").arg(name()));
    writeDelete(m_rows.at(m_current));
    m_rows.removeAt(m_current);
    m_keyIndexValid = false;
    if (m_current >= m_rows.size()) m_current = m_rows.size() - 1;
    m_eof = m_rows.isEmpty();
    Q_EMIT rowsReset();
    Q_EMIT currentChanged();
}

void TDataSet::setMaster(TDataSet *master, const QString &linkField, const QString &masterField)
{
    // Every connection from the old master to this set is dropped before the new one is wired.
    if (m_master) disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_linkField = linkField;
    m_masterField = masterField;
    if (m_master) {
        // A reread is needed both when the master's cursor moves and when its rows are replaced.
        connect(m_master, &TDataSet::currentChanged, this, &TDataSet::masterMoved);
        connect(m_master, &TDataSet::rowsReset, this, &TDataSet::masterMoved);
    }
}

void TDataSet::setFilter(const QString &field, const QVariant &v)
{
    m_filterField = field;
    m_filterValue = v;
}

// An invalid QVariant when there is no master or the master has no rows.
QVariant TDataSet::masterValue() const
{
    if (!m_master || m_master->isEmpty()) return QVariant();
    const int f = m_master->fieldIndex(m_masterField);
    return m_master->valueAt(m_master->recNo(), f);
}

void TDataSet::masterMoved()
{
    if (!isActive()) return;
    const QVariant now = masterValue();
    // valuesEqual treats an invalid value and a null one alike. The isValid test still tells "no
    // master row" apart from a master row whose link value is null, and only then does the set
    // reread.
    if (valuesEqual(now, m_lastMasterValue) && now.isValid() == m_lastMasterValue.isValid()) return;
    refresh();
}

// An unknown link or filter field rejects every row.
bool TDataSet::matchesLinkAndFilter(const TRow &row) const
{
    if (m_master) {
        const int link = fieldIndex(m_linkField);
        if (link < 0 || !valuesEqual(row.value(link), masterValue())) return false;
    }
    if (!m_filterField.isEmpty()) {
        const int f = fieldIndex(m_filterField);
        if (f < 0 || !valuesEqual(row.value(f), m_filterValue)) return false;
    }
    return true;
}

// Strings compare by locale, and any other value compares by toLongLong.
bool TDataSet::lessThan(const TRow &a, const TRow &b, int field)
{
    const QVariant &x = a.at(field), &y = b.at(field);
    if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString)
        return x.toString().localeAwareCompare(y.toString()) < 0;
    return x.toLongLong() < y.toLongLong();
}

void TDataSet::sortRows(QVector<TRow> &rows) const
{
    const int f = fieldIndex(m_order);
    if (f < 0) return;
    // The stable sort keeps equal keys in the order they were read. Without a known order field
    // the rows stay as given.
    std::stable_sort(rows.begin(), rows.end(), [f](const TRow &a, const TRow &b) { return lessThan(a, b, f); });
}

// ---------------------------------------------------------------------------------------------
// TTable

TTable::TTable(const QString &name, const QString &table, QObject *parent) : TDataSet(name, parent), m_table(table) {}

// Runs once per table. It reads each column's name, type code, subtype and not-null flag in
// position order. m_readColumns, when not empty, limits the fields kept, case-insensitively.
void TTable::readStructure()
{
    if (m_structureRead) return;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    ExecSql(q,
            QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                           "COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) "
                           "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION"),
            {m_table.toUpper()});
    QVector<TField> fields;
    while (q.next()) {
        TField f;
        f.name = q.value(0).toString().trimmed();
        const int type = q.value(1).toInt();
        const int sub = q.value(2).toInt();
        f.required = q.value(3).toInt() != 0;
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
            // Subtype 1 is read as text; any other blob subtype is read as bytes.
            f.type = sub == 1 ? QMetaType::QString : QMetaType::QByteArray;
            f.textBlob = sub == 1;
            break;
        case 14: // CHAR
            f.type = QMetaType::QString;
            f.fixedChar = true;
            break;
        default:
            f.type = QMetaType::QString;
        }
        if (m_readColumns.isEmpty() || m_readColumns.contains(f.name, Qt::CaseInsensitive)) fields << f;
    }
    // Also thrown when m_readColumns filters out every column.
    if (fields.isEmpty()) throw DbError(QStringLiteral("Table %1 does not exist").arg(m_table));
    setFields(fields);
    m_structureRead = true;
}

// Only data fields are selected. Because calculated fields follow them, result column i maps to
// field i. The order value is pasted into ORDER BY as it stands.
void TTable::scanRows(const std::function<void(const TRow &)> &visit)
{
    readStructure();
    const QVector<TField> &fs = fields();
    QStringList cols;
    int dataCount = 0;
    for (const TField &f : fs)
        if (!f.calculated) {
            cols << f.name;
            ++dataCount;
        }
    QString sql = QStringLiteral("SELECT ") + cols.join(u',') + QStringLiteral(" FROM ") + m_table;
    QVariantList values;
    QStringList where;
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
    // One row buffer is reused for every result row, so visit must copy what it keeps. Calculated
    // slots stay invalid.
    TRow r(fs.size());
    while (q.next()) {
        for (int i = 0; i < dataCount; ++i) {
            const TField &f = fs.at(i);
            QVariant v = q.value(i);
            // Each value is normalized: a null becomes an invalid QVariant, a text blob is
            // decoded, a CHAR value loses its trailing blanks, and integers take the declared
            // width.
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
    // An error raised while fetching rows surfaces only here, after the rows read so far have been
    // visited.
    if (q.lastError().isValid()) throw DbError(q.lastError().text().trimmed());
}

QVector<TRow> TTable::readRows()
{
    QVector<TRow> rows;
    scanRows([&rows](const TRow &r) { rows << r; });
    return rows;
}

// Turns a cell into the value bound for the statement. A null in a required column throws instead
// of being bound.
QVariant TTable::toDb(int field, const QVariant &v) const
{
    const TField &f = fields().at(field);
    if (v.isNull() || !v.isValid()) {
        // The driver cannot bind NULL to a NOT NULL column and would store 0 or blanks instead;
        // refuse it as the database would.
        if (f.required)
            throw DbError(
                QStringLiteral("validation error for column %1.%2, value \"*** null ***\"").arg(m_table, f.name));
        return QVariant(); // binds SQL NULL
    }
    // Text blobs are bound as UTF-8 bytes.
    if (f.textBlob) return v.toString().toUtf8();
    if (f.type == QMetaType::QByteArray) return v.toByteArray();
    if (f.type == QMetaType::Int) return v.toInt();
    if (f.type == QMetaType::LongLong) return v.toLongLong();
    return v;
}

// Every data field is written, nulls included, and calculated fields are skipped.
void TTable::writeInsert(TRow &row)
{
    QStringList cols, marks;
    QVariantList values;
    const QVector<TField> &fs = fields();
    for (int i = 0; i < fs.size(); ++i) {
        if (fs.at(i).calculated) continue;
        cols << fs.at(i).name;
        marks << QStringLiteral("?");
        values << toDb(i, row.at(i));
    }
    QSqlQuery q(m_db);
    ExecSql(q,
            QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + cols.join(u',') +
                QStringLiteral(") VALUES (") + marks.join(u',') + u')',
            values);
}

// Every data field is set, the key included. The WHERE clause uses the old key, so a change of key
// from 7 to 9 updates the row that had 7.
void TTable::writeUpdate(const TRow &oldRow, const TRow &row)
{
    const int kf = fieldIndex(m_keyField);
    if (kf < 0) throw DbError(QStringLiteral("%1 has no key column %2").arg(m_table, m_keyField));
    QStringList sets;
    QVariantList values;
    const QVector<TField> &fs = fields();
    for (int i = 0; i < fs.size(); ++i) {
        if (fs.at(i).calculated) continue;
        sets << fs.at(i).name + QStringLiteral(" = ?");
        values << toDb(i, row.at(i));
    }
    values << toDb(kf, oldRow.at(kf));
    QSqlQuery q(m_db);
    ExecSql(q,
            QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(u',') +
                QStringLiteral(" WHERE ") + fs.at(kf).name + QStringLiteral(" = ?"),
            values);
}

void TTable::writeDelete(const TRow &row)
{
    const int kf = fieldIndex(m_keyField);
    if (kf < 0) throw DbError(QStringLiteral("%1 has no key column %2").arg(m_table, m_keyField));
    QSqlQuery q(m_db);
    ExecSql(q,
            QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ") + fields().at(kf).name +
                QStringLiteral(" = ?"),
            {toDb(kf, row.at(kf))});
}

// ---------------------------------------------------------------------------------------------
// TMemTable

TMemTable::TMemTable(const QString &name, QObject *parent) : TDataSet(name, parent) {}

// Rows already stored get an empty cell at the new field's position, so they keep lining up with
// m_memFields.
void TMemTable::addField(const QString &name, QMetaType::Type type)
{
    TField f;
    f.name = name;
    f.type = type;
    m_memFields << f;
    setFields(m_memFields);
    for (TRow &r : m_all)
        r.insert(m_memFields.size() - 1, QVariant());
}

// The emptied store reaches the cursor through refresh; that does nothing while the set is closed.
void TMemTable::clearRows()
{
    m_all.clear();
    refresh();
}

// The row is padded or cut to the data fields. It appears only after the next refresh.
void TMemTable::appendRow(const TRow &row)
{
    TRow r = row;
    r.resize(m_memFields.size());
    m_all << r;
}

// Each stored row is widened to hold the calculated fields, then filtered by link and filter and
// sorted by the order field.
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

// Finds the first stored row whose data cells all equal the given row's under QVariant ==.
// Calculated cells are ignored, and of two identical rows the first is chosen.
int TMemTable::indexInAll(const TRow &row) const
{
    const int n = m_memFields.size();
    for (int i = 0; i < m_all.size(); ++i) {
        bool same = true;
        for (int f = 0; f < n && same; ++f)
            same = m_all.at(i).at(f) == row.value(f);
        if (same) return i;
    }
    return -1;
}

void TMemTable::writeInsert(TRow &row)
{
    TRow stored = row;
    stored.resize(m_memFields.size());
    m_all << stored;
}

void TMemTable::writeUpdate(const TRow &oldRow, const TRow &row)
{
    const int i = indexInAll(oldRow);
    if (i < 0) throw DbError(QStringLiteral("%1: the row is gone").arg(name()));
    TRow stored = row;
    stored.resize(m_memFields.size());
    m_all[i] = stored;
}

// A row that is not found is passed over without an error.
void TMemTable::writeDelete(const TRow &row)
{
    const int i = indexInAll(row);
    if (i >= 0) m_all.removeAt(i);
}

// ---------------------------------------------------------------------------------------------
// TDataSetModel

TDataSetModel::TDataSetModel(TDataSet *set, QObject *parent) : QAbstractTableModel(parent), m_set(set)
{
    // A row reset becomes a full model reset, and a single posted edit repaints that row's cells.
    connect(set, &TDataSet::rowsReset, this, &TDataSetModel::reset);
    connect(set, &TDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

// A name the set does not know yet is stored as -1 and resolved again later.
void TDataSetModel::setColumns(const QStringList &fields)
{
    beginResetModel();
    m_columnNames = fields;
    m_headers = fields;
    m_columnFields.clear();
    for (const QString &f : fields)
        m_columnFields << m_set->fieldIndex(f);
    endResetModel();
}

QStringList TDataSetModel::columns() const
{
    return m_columnNames;
}

int TDataSetModel::fieldOfColumn(int column) const
{
    if (column < 0 || column >= m_columnNames.size()) return -1;
    // The structure of a database view is known only after its first read.
    int f = m_columnFields.at(column);
    // A column still at -1 is looked up by name on each call.
    if (f < 0) f = m_set->fieldIndex(m_columnNames.at(column));
    return f;
}

// Field indexes are resolved again because a reread can change the set's layout.
void TDataSetModel::reset()
{
    beginResetModel();
    for (int i = 0; i < m_columnNames.size(); ++i)
        m_columnFields[i] = m_set->fieldIndex(m_columnNames.at(i));
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_set->recordCount();
}

int TDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnNames.size();
}

QVariant TDataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int f = fieldOfColumn(index.column());
    if (f < 0) return {};
    // The display role shows the formatted text, and the edit role gives the raw value.
    if (role == Qt::DisplayRole) return m_set->displayText(index.row(), f);
    if (role == Qt::EditRole) return m_set->valueAt(index.row(), f);
    return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headers.size() ? QVariant(m_headers.at(section)) : QVariant();
    // Vertical headers number rows from 1.
    return section + 1;
}
