/*
 * Implements the in-memory views declared in DataSet.h and the field handles that read them. A
 * view is opened by refresh, which calls the derived class's readRows, widens each row to hold the
 * calculated fields, fills those through computeCalc and puts the cursor back on the old key.
 * Every move of the cursor passes through setCurrent, which refuses while this view, or a detail
 * that would have to reread, holds a pending row. insert and edit copy a row into m_pending, and
 * post writes it through the virtual writers and then places it among m_rows. Details listen to
 * their master's currentChanged and rowsReset signals and reread only when the linked value has
 * changed.
 */
#include "core/data/DataSet.h"

#include "core/data/Database.h"

#include <QScopedValueRollback>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TFieldRef

int TFieldRef::index() const
{
    // m_structureVersion grows in indexFields on every change of the fields. A handle resolved at
    // version 3 is looked up again by name once addCalcField has moved the version to 4. If the
    // name is gone, checkedFieldIndex throws TFieldError.
    if (m_set && m_version != m_set->m_structureVersion) {
        // An in-memory table gained fields: calculated fields moved behind the new ones.
        m_index = m_set->checkedFieldIndex(m_name);
        m_version = m_set->m_structureVersion;
    }
    return m_index;
}

QVariant TFieldRef::value() const
{
    // A default handle reads as an invalid QVariant instead of throwing; only setValue throws.
    return m_set ? m_set->value(index()) : QVariant();
}

QVariant TFieldRef::valueAt(int row) const
{
    return m_set ? m_set->valueAt(row, index()) : QVariant();
}

void TFieldRef::setValue(const QVariant &value) const
{
    if (!m_set) throw TFieldError(QStringLiteral("an unresolved field handle was written"));
    m_set->setValue(index(), value);
}

QString TFieldRef::displayText() const
{
    if (!m_set) return {};
    const int f = index();
    // While editing, or with no current row, the value comes from the pending row. The hook then
    // gets row -1, since no stored row holds that value.
    if (m_set->isEditing() || m_set->m_current < 0) {
        const QVariant v = m_set->value(f);
        return m_set->hasDisplayText(f) ? m_set->m_display.at(f)(*m_set, -1, v) : v.toString();
    }
    return m_set->displayText(m_set->m_current, f);
}

// ---------------------------------------------------------------------------------------------
// TDataSet

TDataSet::TDataSet(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

TDataSet::~TDataSet()
{
    // Unlinks in both directions, so neither the master nor a detail keeps a pointer to this view
    // once it is destroyed.
    if (m_master) m_master->m_details.removeAll(this);
    for (TDataSet *d : std::as_const(m_details))
        d->m_master = nullptr;
}

int TDataSet::fieldIndex(const QString &name) const
{
    // The exact spelling is tried first, then upper case; indexFields stores both, so "Name" finds
    // a field spelled "Name" or "NAME".
    const auto exact = m_fieldByName.constFind(name);
    if (exact != m_fieldByName.constEnd()) return exact.value();
    return m_fieldByName.value(name.toUpper(), -1);
}

int TDataSet::checkedFieldIndex(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0) throw TFieldError(QStringLiteral("View %1 has no field %2").arg(objectName(), name));
    return i;
}

int TDataSet::checkedFieldIndex(const TFieldRef &field) const
{
    if (!field.isValid())
        throw TFieldError(QStringLiteral("View %1 was given an unresolved field handle").arg(objectName()));
    if (field.dataSet() != this)
        throw TFieldError(QStringLiteral("View %1 was given the field %2 of view %3")
                              .arg(objectName(), field.name(), field.dataSet()->objectName()));
    return field.index();
}

TFieldRef TDataSet::field(const QString &name)
{
    ensureStructure();
    // ensureStructure lets a database view learn its columns before the name is resolved. The
    // handle records the version that its index belongs to.
    return TFieldRef(this, name, checkedFieldIndex(name), m_structureVersion);
}

void TDataSet::setFields(const QVector<TField> &fields)
{
    // The current calculated fields survive a new structure, because they are appended after the
    // new data fields. With 5 new data fields and 2 calculated ones, m_dataFieldCount becomes 5
    // and indices 5 and 6 hold the calculated values.
    QVector<TField> calc;
    for (const TField &f : std::as_const(m_fields))
        if (f.calculated) calc << f;
    m_fields = fields;
    m_dataFieldCount = fields.size();
    m_fields += calc;
    indexFields();
}

void TDataSet::indexFields()
{
    ++m_structureVersion;
    m_fieldByName.clear();
    // Walking from the last field to the first lets the lowest index win when two fields share a
    // name or an upper-case spelling.
    for (int i = m_fields.size() - 1; i >= 0; --i) {
        m_fieldByName.insert(m_fields.at(i).name, i);
        m_fieldByName.insert(m_fields.at(i).name.toUpper(), i);
    }
    // Handlers are matched again by upper-case name on every rebuild, so a handler registered
    // before the columns were known attaches once they appear.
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
    // Reindexing attaches the handler at once when the field already exists; it also raises the
    // structure version.
    indexFields();
}

void TDataSet::setKeyField(const QString &field)
{
    m_keyField = field;
    // The key index maps values of the old key column, so it must be rebuilt before the next key
    // lookup.
    m_keyIndexValid = false;
}

bool TDataSet::hasDisplayText(int field) const
{
    return field >= 0 && field < m_display.size() && bool(m_display.at(field));
}

TRow TDataSet::emptyRow() const
{
    return TRow(m_fields.size());
}

void TDataSet::open()
{
    if (isActive()) return;
    // The state becomes Browse first because refresh returns at once on an inactive view. If the
    // read fails, the view goes back to Inactive, the error propagates, and stateChanged is never
    // emitted.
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
    // Clears the rows, the key index and any pending row without refusing.
    m_rows.clear();
    m_keyIndexValid = false;
    m_pending.clear();
    m_current = -1;
    m_eof = true;
    setState(State::Inactive);
    Q_EMIT rowsReset();
    Q_EMIT currentChanged();
}

QString TDataSet::pendingRowText(const TDataSet *holder)
{
    return tr("Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.").arg(holder->objectName());
}

const TDataSet *TDataSet::pendingRowHolder() const
{
    // Depth-first: this view first, then each detail's tree in the order the details were linked.
    if (isEditing()) return this;
    for (const TDataSet *d : m_details)
        if (const TDataSet *holder = d->pendingRowHolder()) return holder;
    return nullptr;
}

static bool valuesEqual(const QVariant &a, const QVariant &b);

const TDataSet *TDataSet::blockedDetail(const TRow *row) const
{
    for (const TDataSet *d : m_details) {
        if (!d->isActive()) continue;
        // Works out the value the detail would link to if the candidate row became current; with
        // no row, that value is invalid. An unchanged value means the detail would not reread. The
        // isValid test keeps an invalid value apart from a null one, which valuesEqual treats as
        // equal.
        const int f = fieldIndex(d->m_masterField);
        const QVariant next = row && f >= 0 ? row->value(f) : QVariant();
        if (valuesEqual(next, d->m_lastMasterValue) && next.isValid() == d->m_lastMasterValue.isValid()) continue;
        if (const TDataSet *holder = d->pendingRowHolder()) return holder;
    }
    return nullptr;
}

void TDataSet::refresh()
{
    if (!isActive()) return;
    // Lookup views reread here recompute nothing of this view: its rows are read next.
    const QScopedValueRollback<bool> refreshing(m_refreshing, true);
    for (TDataSet *source : std::as_const(m_lookupSources))
        source->followMaster();
    // The key of the current row is remembered before the read. Without a key field, fieldIndex
    // gives -1, valueAt returns invalid and the cursor simply goes to the first row.
    const QVariant oldKey = m_current >= 0 ? valueAt(m_current, fieldIndex(keyField())) : QVariant();
    QVector<TRow> rows;
    if (m_master && (!m_master->isActive() || m_master->isEmpty()))
        rows.clear(); // a detail of an empty master has no rows
    else
        rows = readRows();
    for (TRow &r : rows) {
        // readRows returns data fields only; the resize appends empty slots from m_dataFieldCount
        // on, for computeCalc to fill.
        r.resize(m_fields.size());
        computeCalc(r);
    }
    // If the old key 42 is found at position 7 of the new rows, the cursor goes to 7. Otherwise it
    // goes to 0, or to -1 when nothing was read.
    int row = rows.isEmpty() ? -1 : 0;
    const int kf = fieldIndex(keyField());
    if (oldKey.isValid() && !oldKey.isNull() && kf >= 0) {
        for (int r = 0; r < rows.size(); ++r)
            if (valuesEqual(rows.at(r).at(kf), oldKey)) {
                row = r;
                break;
            }
    }
    // The check comes before any member is assigned, so after TPendingRowError the old rows,
    // cursor and pending row are untouched.
    if (const TDataSet *holder = blockedDetail(row >= 0 ? &rows.at(row) : nullptr))
        throw TPendingRowError(pendingRowText(holder));
    m_rows = std::move(rows);
    m_keyIndexValid = false;
    // followMaster and blockedDetail later compare against this value to decide whether a reread
    // is needed.
    m_lastMasterValue = masterValue();
    m_current = row;
    m_eof = m_rows.isEmpty();
    Q_EMIT rowsReset();
    Q_EMIT currentChanged();
}

void TDataSet::computeCalc(TRow &row)
{
    // The calculated slots are emptied first, so a handler that sets only some of them leaves no
    // stale values behind.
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

void TDataSet::recalcRows()
{
    // Skipped while inactive, during this view's own refresh, or when there are no calculated
    // fields.
    if (!isActive() || m_refreshing || m_dataFieldCount == m_fields.size()) return;
    for (TRow &r : m_rows)
        computeCalc(r);
    if (isEditing()) {
        // computeCalc swaps m_pending out while it runs, so it works on a copy of it.
        TRow pending = m_pending;
        computeCalc(pending);
        m_pending = std::move(pending);
    }
    // The cursor does not move, so only rowsReset is emitted.
    Q_EMIT rowsReset();
}

void TDataSet::setCalcValue(const QString &field, const QVariant &v)
{
    setCalcValue(checkedFieldIndex(field), v);
}

void TDataSet::setCalcValue(int field, const QVariant &v)
{
    // Outside a computeCalc call m_calcTarget is null and nothing happens. Writing m_pending as
    // well lets the handler read back a value it has just set.
    if (field < 0 || field >= m_fields.size() || !m_calcTarget) return;
    (*m_calcTarget)[field] = v;
    m_pending[field] = v;
}

bool TDataSet::refuseMove(const QString &why)
{
    m_lastError = why;
    // A grid that moved its own cursor first learns that the view stayed.
    QMetaObject::invokeMethod(this, &TDataSet::currentChanged, Qt::QueuedConnection);
    return false;
}

bool TDataSet::setCurrent(int row)
{
    // Staying on the current row succeeds even while a row is pending.
    if (row == m_current) return true;
    if (isEditing()) return refuseMove(pendingRowText(this));
    // An out-of-range row, such as -1 on an empty view, counts as no row.
    if (const TDataSet *holder = blockedDetail(row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr))
        return refuseMove(pendingRowText(holder));
    m_lastError.clear();
    m_current = row;
    Q_EMIT currentChanged();
    return true;
}

void TDataSet::setState(State s)
{
    if (m_state == s) return;
    m_state = s;
    Q_EMIT stateChanged();
}

bool TDataSet::setRecNo(int row)
{
    // Out-of-range rows are rejected before a move is tried; a successful move clears eof.
    if (row < 0 || row >= m_rows.size() || !setCurrent(row)) return false;
    m_eof = false;
    return true;
}

bool TDataSet::first()
{
    // On an empty view the move is to -1, which succeeds and leaves eof true; last() behaves the
    // same way.
    if (!setCurrent(m_rows.isEmpty() ? -1 : 0)) return false;
    m_eof = m_rows.isEmpty();
    return true;
}

bool TDataSet::last()
{
    if (!setCurrent(m_rows.size() - 1)) return false;
    m_eof = m_rows.isEmpty();
    return true;
}

bool TDataSet::next()
{
    // Beyond the last row the cursor stays and eof is set, which ends a first, !eof, next walk.
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return false;
    }
    // A refused move ends a walk (first, !eof, next) instead of repeating the row for ever.
    if (!setCurrent(m_current + 1)) {
        m_eof = true;
        return false;
    }
    return true;
}

static bool valuesEqual(const QVariant &a, const QVariant &b)
{
    // A null equals only a null. Integer-like types, Bool and Char included, compare as 64-bit
    // numbers, so Int 1 equals LongLong 1 and true. If either side is a string, both compare as
    // text, so Int 5 equals "5".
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

int TDataSet::findRow(const QString &field, const QVariant &v) const
{
    return findRow(checkedFieldIndex(field), v);
}

int TDataSet::findRow(const TFieldRef &field, const QVariant &v) const
{
    return findRow(checkedFieldIndex(field), v);
}

int TDataSet::findRow(int f, const QVariant &v) const
{
    if (f < 0 || f >= m_fields.size()) return -1;
    // Lookups by key (the derived fields look up materials for every part read) use an index.
    if (f == fieldIndex(keyField()) && !v.isNull() && v.canConvert<qint64>() && v.typeId() != QMetaType::QString) {
        // The index is built lazily and lasts until refresh, remove, close, setKeyField, a post
        // that changes a key, or an insert away from the end clears it.
        if (!m_keyIndexValid) {
            m_keyIndex.clear();
            m_keyIndex.reserve(m_rows.size());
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
    return locate(checkedFieldIndex(field), v, partial);
}

bool TDataSet::locate(const TFieldRef &field, const QVariant &v, bool partial)
{
    return locate(checkedFieldIndex(field), v, partial);
}

bool TDataSet::locate(int f, const QVariant &v, bool partial)
{
    int found = -1;
    // Each row's text is compared with the value's text, ignoring case, so "ab" finds "Abel". A
    // negative field index matches nothing.
    if (partial) {
        const QString text = v.toString();
        for (int r = 0; f >= 0 && r < m_rows.size(); ++r)
            if (m_rows.at(r).at(f).toString().startsWith(text, Qt::CaseInsensitive)) {
                found = r;
                break;
            }
    } else {
        found = findRow(f, v);
    }
    // A matching row can still be refused by setCurrent; the cursor then stays and false is
    // returned.
    if (found < 0 || !setCurrent(found)) return false;
    m_eof = false;
    return true;
}

QVariant TDataSet::value(int field) const
{
    if (field < 0 || field >= m_fields.size()) return {};
    // QVector::value gives an invalid QVariant for an index beyond the pending row.
    if (isEditing()) return m_pending.value(field);
    if (m_current < 0 || m_current >= m_rows.size()) return {};
    return m_rows.at(m_current).at(field);
}

QVariant TDataSet::value(const QString &field) const
{
    return value(checkedFieldIndex(field));
}

QVariant TDataSet::valueAt(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size()) return {};
    return m_rows.at(row).at(field);
}

QVariant TDataSet::valueAt(int row, const QString &field) const
{
    return valueAt(row, checkedFieldIndex(field));
}

int TDataSet::key() const
{
    const int kf = fieldIndex(keyField());
    // Returns 0 without a key field, or with no current row outside editing; while inserting, an
    // unset key converts to 0.
    if (kf < 0 || (!isEditing() && m_current < 0)) return 0;
    return value(kf).toInt();
}

void TDataSet::setValue(const QString &field, const QVariant &v)
{
    setValue(checkedFieldIndex(field), v);
}

void TDataSet::setValue(int field, const QVariant &v)
{
    if (field < 0 || field >= m_fields.size())
        throw TFieldError(QStringLiteral("View %1 has no field number %2").arg(objectName()).arg(field));
    // Unlike value(), writing outside Insert or Edit state throws.
    if (!isEditing()) throw DbError(QStringLiteral("%1 is not in insert or edit state").arg(name()));
    m_pending[field] = v;
}

QString TDataSet::displayText(int row, int field) const
{
    const QVariant v = valueAt(row, field);
    if (hasDisplayText(field)) return m_display.at(field)(*this, row, v);
    return v.toString();
}

QString TDataSet::displayText(const QString &field) const
{
    const int f = checkedFieldIndex(field);
    if (isEditing() || m_current < 0) {
        const QVariant v = value(f);
        return hasDisplayText(f) ? m_display.at(f)(*this, -1, v) : v.toString();
    }
    return displayText(m_current, f);
}

void TDataSet::insert()
{
    if (!isActive()) throw DbError(QStringLiteral("%1 is not open").arg(name()));
    if (isEditing()) throw TPendingRowError(pendingRowText(this));
    // The new row has a slot for every field, calculated ones included. The link field is filled
    // from the master's current row so that the row belongs to it; an empty master gives an
    // invalid value.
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
    // A repeated edit keeps the pending changes. m_editOriginal keeps the row as read, which
    // writeUpdate gets as the old row.
    if (m_state == State::Edit) return;
    if (m_state == State::Insert) throw TPendingRowError(pendingRowText(this));
    m_pending = m_rows.at(m_current);
    m_editOriginal = m_pending;
    setState(State::Edit);
}

void TDataSet::reindexAfterInsert(int at)
{
    // Only a row appended at the end leaves the positions of the other rows unchanged. An existing
    // entry for the same key is kept, so the first of equal keys still wins.
    if (!m_keyIndexValid) return;
    const int kf = fieldIndex(keyField());
    if (kf < 0 || at != m_rows.size() - 1) {
        m_keyIndexValid = false; // rows after it moved
        return;
    }
    const QVariant &k = m_rows.at(at).at(kf);
    if (!k.isNull() && !m_keyIndex.contains(k.toLongLong())) m_keyIndex.insert(k.toLongLong(), at);
}

void TDataSet::post()
{
    if (m_state == State::Insert) {
        // writeInsert takes the row by non-const reference; working on a copy keeps m_pending and
        // the Insert state intact if it throws.
        TRow row = m_pending;
        // The new row becomes the current one: refuse before writing if a detail could not follow.
        if (const TDataSet *holder = blockedDetail(&row)) throw TPendingRowError(pendingRowText(holder));
        writeInsert(row);
        computeCalc(row);
        m_pending.clear();
        m_state = State::Browse;
        // Place the new row where the order puts it, after every row that sorts before or
        // equal to it, as a reread would place it; and stand on it.
        int at = m_rows.size();
        const int of = fieldIndex(m_order);
        if (of >= 0)
            at = int(std::upper_bound(m_rows.cbegin(), m_rows.cend(), row,
                                      [of](const TRow &a, const TRow &b) { return lessThan(a, b, of); }) -
                     m_rows.cbegin());
        m_rows.insert(at, row);
        reindexAfterInsert(at);
        m_current = at;
        m_eof = false;
        Q_EMIT stateChanged();
        Q_EMIT rowsReset();
        Q_EMIT currentChanged();
    } else if (m_state == State::Edit) {
        // writeUpdate may change values the database sets itself, so computeCalc and the stored
        // row use the row as it comes back.
        TRow row = m_pending;
        writeUpdate(m_editOriginal, row);
        computeCalc(row);
        // A reread while editing may have moved the edited row.
        const int kf = fieldIndex(keyField());
        int at = m_current;
        // The cursor's row is trusted only while its key still equals the original key. If the
        // original key is not found, no stored row is replaced, yet the view still returns to
        // Browse.
        if (kf >= 0 && (at < 0 || !valuesEqual(m_rows.at(at).at(kf), m_editOriginal.at(kf))))
            at = findRow(kf, m_editOriginal.at(kf));
        // Index entries map the old key, so a changed key clears them.
        if (kf >= 0 && !valuesEqual(m_editOriginal.at(kf), row.at(kf))) m_keyIndexValid = false;
        if (at >= 0) {
            m_rows[at] = row;
            m_current = at;
        }
        m_pending.clear();
        m_editOriginal.clear();
        m_state = State::Browse;
        Q_EMIT stateChanged();
        Q_EMIT rowChanged(m_current);
    }
}

void TDataSet::cancel()
{
    // Edits went only to m_pending, so the stored rows need no undoing.
    if (!isEditing()) return;
    m_pending.clear();
    m_editOriginal.clear();
    setState(State::Browse);
}

void TDataSet::restorePending(const PendingRow &row)
{
    // Ignored while inactive, while another row is pending, or when the saved state was neither
    // Insert nor Edit.
    if (!isActive() || isEditing() || (row.state != State::Insert && row.state != State::Edit)) return;
    if (row.state == State::Edit) {
        // A row gone meanwhile stays pending too: storing it again says so.
        const int kf = fieldIndex(keyField());
        const int at = kf >= 0 ? findRow(kf, row.original.value(kf)) : -1;
        // The move can be refused by a detail with a pending row; the row is made pending all the
        // same.
        if (at >= 0) setCurrent(at);
        m_editOriginal = row.original;
    }
    m_pending = row.values;
    setState(row.state);
}

void TDataSet::remove()
{
    if (isEditing()) throw TPendingRowError(pendingRowText(this));
    if (m_current < 0) throw DbError(QStringLiteral("%1 has no row to delete").arg(name()));
    // After the delete the cursor stands on the following row, or on the previous one when the
    // last row goes. Checking that row first means a blocked detail stops the delete before
    // writeDelete changes the database. Deleting row 4 of 5 leaves m_current at 4, which is then
    // clamped to 3.
    const int next = m_current + 1 < m_rows.size() ? m_current + 1 : m_current - 1;
    if (const TDataSet *holder = blockedDetail(next >= 0 ? &m_rows.at(next) : nullptr))
        throw TPendingRowError(pendingRowText(holder));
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
    if (m_master) {
        // Drops every connection from the old master to this view, not only the two made below.
        disconnect(m_master, nullptr, this, nullptr);
        m_master->m_details.removeAll(this);
    }
    m_master = master;
    m_linkField = linkField;
    m_masterField = masterField;
    if (m_master) {
        m_master->m_details << this;
        // Both a move and a reread of the master reach followMaster, which rereads only when the
        // link value has changed. setMaster itself reads nothing.
        connect(m_master, &TDataSet::currentChanged, this, &TDataSet::masterMoved);
        connect(m_master, &TDataSet::rowsReset, this, &TDataSet::masterMoved);
    }
}

void TDataSet::setMaster(const TFieldRef &linkField, const TFieldRef &masterField)
{
    // Throws TFieldError unless the link handle belongs to this view.
    checkedFieldIndex(linkField);
    if (!masterField.isValid())
        throw TFieldError(QStringLiteral("View %1 was given an unresolved master field").arg(objectName()));
    setMaster(masterField.dataSet(), linkField.name(), masterField.name());
}

void TDataSet::addLookupSource(TDataSet *source)
{
    // A null source and duplicates are ignored, so each source triggers recalcRows once per
    // signal.
    if (!source || m_lookupSources.contains(source)) return;
    m_lookupSources << source;
    connect(source, &TDataSet::rowsReset, this, &TDataSet::recalcRows);
    connect(source, &TDataSet::rowChanged, this, &TDataSet::recalcRows);
}

void TDataSet::setFilter(const QString &field, const QVariant &v)
{
    // Only stored; nothing is reread here.
    m_filterField = field;
    m_filterValue = v;
}

void TDataSet::setFilter(const TFieldRef &field, const QVariant &v)
{
    checkedFieldIndex(field);
    setFilter(field.name(), v);
}

QVariant TDataSet::masterValue() const
{
    if (!m_master || m_master->isEmpty()) return QVariant();
    // Reads the master's current row; an unknown master field gives an invalid value, as an empty
    // master does.
    const int f = m_master->fieldIndex(m_masterField);
    return m_master->valueAt(m_master->recNo(), f);
}

void TDataSet::followMaster()
{
    if (!isActive() || !m_master) return;
    // Walks up the chain first, so the master's rows are current before its value is read; a
    // grandchild that follows makes its master follow the grandmaster first.
    m_master->followMaster();
    const QVariant now = masterValue();
    if (valuesEqual(now, m_lastMasterValue) && now.isValid() == m_lastMasterValue.isValid()) return;
    refresh();
}

void TDataSet::masterMoved()
{
    followMaster();
}

void TDataSet::rereadOnRollback(const QSqlDatabase &db)
{
    DbTransaction::onRollback(db, this, [this] { rereadAfterRollback(); });
}

void TDataSet::rereadAfterRollback()
{
    // The rows in memory may hold changes the database no longer has. A failure here leaves
    // the rows as they are: the rollback itself has already been reported by its caller.
    try {
        refresh();
    } catch (const std::exception &) {
    }
}

bool TDataSet::matchesLinkAndFilter(const TRow &row) const
{
    if (m_master) {
        // A link or filter field that this view lacks rejects every row.
        const int link = fieldIndex(m_linkField);
        if (link < 0 || !valuesEqual(row.value(link), masterValue())) return false;
    }
    if (!m_filterField.isEmpty()) {
        const int f = fieldIndex(m_filterField);
        if (f < 0 || !valuesEqual(row.value(f), m_filterValue)) return false;
    }
    return true;
}

bool TDataSet::lessThan(const TRow &a, const TRow &b, int field)
{
    const QVariant &x = a.at(field), &y = b.at(field);
    // Text compares in the locale's order; every other type compares as a 64-bit integer.
    if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString)
        return x.toString().localeAwareCompare(y.toString()) < 0;
    return x.toLongLong() < y.toLongLong();
}

void TDataSet::sortRows(QVector<TRow> &rows) const
{
    const int f = fieldIndex(m_order);
    if (f < 0) return;
    // A stable sort keeps the read order among equal values, the same place post chooses for a new
    // row with upper_bound.
    std::stable_sort(rows.begin(), rows.end(), [f](const TRow &a, const TRow &b) { return lessThan(a, b, f); });
}
