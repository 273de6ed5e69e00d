#pragma once

#include "core/data/Database.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// The program's small data layer: views on database tables and in-memory tables, each with
// rows held in memory, a current row, a pending row while inserting or editing, master/detail
// links, a filter, an order, calculated fields and display-text hooks.

class TDataSet;

// A field name that is not a field of the view: a fault in the program, reported at once.
class TFieldError : public DbError
{
public:
    using DbError::DbError;
};

// An operation refused because it would drop a row being inserted or edited.
class TPendingRowError : public DbError
{
public:
    using DbError::DbError;
};

// A field of a view, resolved once by name (TDataSet::field) and then read and written by index.
// Copyable and cheap; stays valid while the view lives, also when an in-memory table gains fields.
class TFieldRef
{
public:
    TFieldRef() = default;
    bool isValid() const { return m_set != nullptr; }
    TDataSet *dataSet() const { return m_set; }
    const QString &name() const { return m_name; }
    int index() const;

    // The value in the current row, or in the pending row while inserting or editing.
    QVariant value() const;
    int asInt() const { return value().toInt(); }
    qint64 asInt64() const { return value().toLongLong(); }
    QString asString() const { return value().toString(); }
    bool asBool() const { return value().toInt() != 0; }
    QByteArray asBytes() const { return value().toByteArray(); }
    // The value in a row of the view, by its position; the cursor does not move.
    QVariant valueAt(int row) const;
    int intAt(int row) const { return valueAt(row).toInt(); }
    QString stringAt(int row) const { return valueAt(row).toString(); }
    // Sets the value of the pending row; throws DbError when the view is not inserting or editing.
    void setValue(const QVariant &value) const;
    // The display text in the current (or pending) row.
    QString displayText() const;

private:
    friend class TDataSet;
    TFieldRef(TDataSet *set, const QString &name, int index, int version)
        : m_set(set), m_name(name), m_index(index), m_version(version)
    {
    }
    TDataSet *m_set = nullptr;
    QString m_name;
    mutable int m_index = -1;
    mutable int m_version = -1;
};

struct TField {
    QString name; // as the database reports it (upper case for database tables)
    QMetaType::Type type = QMetaType::QString;
    bool calculated = false;
    bool textBlob = false;  // text blob: read and written as Unicode text
    bool fixedChar = false; // CHAR column: trailing blanks dropped when read
    bool required = false;  // NOT NULL column
};

using TRow = QVector<QVariant>;

class TDataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };

    // Fills the calculated fields of the row being read (set them with setCalcValue).
    using CalcHandler = std::function<void(TDataSet &)>;
    // The display text of a column value of a row.
    using DisplayTextHandler = std::function<QString(const TDataSet &, int row, const QVariant &value)>;

    explicit TDataSet(const QString &name, QObject *parent = nullptr);
    ~TDataSet() override;

    QString name() const { return objectName(); }

    // Structure
    const QVector<TField> &fields() const { return m_fields; }
    int fieldCount() const { return m_fields.size(); }
    // Reads the structure when it is not known yet (a database view learns it from the
    // database); throws DbError.
    virtual void ensureStructure() {}
    // A handle of a field, resolved now: case-insensitive; an unknown name throws TFieldError
    // naming the view and the field. Resolve handles once when a window or routine is set up.
    TFieldRef field(const QString &name);
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when missing
    // The index of a field; an unknown name throws TFieldError.
    int checkedFieldIndex(const QString &name) const;
    // The index of a handle of this view; a handle of another view, or none, throws TFieldError
    // naming both views, since it would read another column silently.
    int checkedFieldIndex(const TFieldRef &field) const;
    void addCalcField(const QString &name, QMetaType::Type type = QMetaType::QString);
    void setCalcHandler(CalcHandler handler) { m_calc = std::move(handler); }
    void setDisplayText(const QString &field, DisplayTextHandler handler);
    bool hasDisplayText(int field) const;
    // The column that identifies a row for updates, deletes and key lookups (PC unless said otherwise).
    void setKeyField(const QString &field);
    QString keyField() const { return m_keyField; }

    // Lifetime
    bool isActive() const { return m_state != State::Inactive; }
    void open(); // reads the rows; throws DbError
    void close();
    // Rereads, keeping the current key where it can; throws DbError. A row being inserted or
    // edited in this view stays pending with its values. When the current row would change while
    // a detail view holds a pending row, nothing changes and TPendingRowError is thrown.
    void refresh();
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Insert || m_state == State::Edit; }

    // Moving. A move is refused (false, the cursor stays, lastError() says why) while this view
    // holds a pending row, or while a detail view that would have to reread holds one: a pending
    // row is never dropped by a move.
    int recordCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recNo() const { return m_current; } // 0-based, -1 when empty
    bool setRecNo(int row);
    bool first();
    bool last();
    bool next(); // false at the end
    bool eof() const { return m_eof; }
    // Moves to the first row whose field equals value; partial: case-insensitive prefix
    // match of the text. Returns false and stays put when nothing matches.
    bool locate(const QString &field, const QVariant &value, bool partial = false);
    bool locate(int field, const QVariant &value, bool partial = false);
    bool locate(const TFieldRef &field, const QVariant &value, bool partial = false);
    // The first row whose field equals value, or -1; the cursor does not move. Lookups by the
    // key field use an index.
    int findRow(const QString &field, const QVariant &value) const;
    int findRow(int field, const QVariant &value) const;
    int findRow(const TFieldRef &field, const QVariant &value) const;
    // Why the last move was refused.
    QString lastError() const { return m_lastError; }
    // The view (this one or one of its details) that holds a pending row, or nullptr.
    const TDataSet *pendingRowHolder() const;
    // The message that refuses an operation because the holder has a pending row.
    static QString pendingRowText(const TDataSet *holder);

    // Values of the current row, or of the pending row while inserting or editing. The forms
    // that take a field name throw TFieldError for an unknown name.
    QVariant value(const QString &field) const;
    QVariant value(int field) const;
    int asInt(const QString &field) const { return value(field).toInt(); }
    qint64 asInt64(const QString &field) const { return value(field).toLongLong(); }
    QString asString(const QString &field) const { return value(field).toString(); }
    bool asBool(const QString &field) const { return value(field).toInt() != 0; }
    QByteArray asBytes(const QString &field) const { return value(field).toByteArray(); }
    QVariant valueAt(int row, int field) const;
    QVariant valueAt(int row, const QString &field) const;
    // The key of the current row; 0 when the view is empty.
    int key() const;
    void setValue(const QString &field, const QVariant &value); // only while inserting or editing
    void setValue(int field, const QVariant &value);
    void setCalcValue(const QString &field, const QVariant &value); // from the calc handler
    void setCalcValue(int field, const QVariant &value);
    const TRow &row(int index) const { return m_rows.at(index); }

    // Display text of a field for a row: the hook's text, or the value as text.
    QString displayText(int row, int field) const;
    QString displayText(const QString &field) const;

    // Editing; each throws DbError on failure and leaves the state as it was. insert, edit and
    // remove refuse (TPendingRowError) while another row is pending: cancel or post it first.
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();

    // The row being inserted or edited, with its state: what restorePending puts back when the
    // transaction that stored the row rolls back.
    struct PendingRow {
        State state = State::Browse;
        TRow values;
        TRow original; // an edited row as it was read
    };
    PendingRow pendingRow() const { return {m_state, m_pending, m_editOriginal}; }
    // Makes the row pending again, an edited one on its row; nothing happens while another row is
    // pending or when none was.
    void restorePending(const PendingRow &row);

    // Master/detail: the rows are those whose linkField equals the master's masterField of
    // its current row; a new row gets the link value. Rereads when the master moves.
    void setMaster(TDataSet *master, const QString &linkField, const QString &masterField = QStringLiteral("PC"));
    // The same with handles: the master is the view of masterField.
    void setMaster(const TFieldRef &linkField, const TFieldRef &masterField);
    TDataSet *master() const { return m_master; }
    // A view whose rows the calculated fields of this one look up. Before this view computes its
    // calculated fields, a lookup view that has not followed its master yet does so, and when a
    // lookup view is reread, this view computes its calculated fields again; so the order in which
    // views follow their masters does not matter.
    void addLookupSource(TDataSet *source);
    // Computes the calculated fields of every row again (rows are not reread).
    void recalcRows();
    // A fixed filter: rows whose field equals value.
    void setFilter(const QString &field, const QVariant &value);
    void setFilter(const TFieldRef &field, const QVariant &value);
    // Order by a field (empty: the order the rows come in).
    void setOrder(const QString &field) { m_order = field; }

Q_SIGNALS:
    void currentChanged();    // the current row moved
    void rowsReset();         // the rows were reread or reordered
    void rowChanged(int row); // one row's values changed
    void stateChanged();

protected:
    // Reads the rows of the view (without calculated fields) into rows; the structure is set
    // on the first read.
    virtual QVector<TRow> readRows() = 0;
    virtual void writeInsert(TRow &row) = 0;
    // May change values of row that the database sets itself (a row version).
    virtual void writeUpdate(const TRow &oldRow, TRow &row) = 0;
    virtual void writeDelete(const TRow &row) = 0;
    void setFields(const QVector<TField> &fields);
    QVariant masterValue() const;
    bool hasLink() const { return m_master != nullptr; }
    QString linkField() const { return m_linkField; }
    QString filterField() const { return m_filterField; }
    QVariant filterValue() const { return m_filterValue; }
    QString order() const { return m_order; }
    bool matchesLinkAndFilter(const TRow &row) const;
    void sortRows(QVector<TRow> &rows) const;
    static bool lessThan(const TRow &a, const TRow &b, int field);
    TRow emptyRow() const;

private:
    void masterMoved();
    // Rereads when the master's current row changed since the last read.
    void followMaster();
    void computeCalc(TRow &row);
    bool setCurrent(int row);
    bool refuseMove(const QString &why);
    // The first view among the details that would reread if the current row became `row` (nullptr:
    // no row) and that holds a pending row in its tree.
    const TDataSet *blockedDetail(const TRow *row) const;
    void setState(State s);
    void reindexAfterInsert(int at);
    void rereadAfterRollback();

protected:
    // Views whose rows were written or read inside a running transaction reread when it rolls
    // back, so that they show what the database holds.
    void rereadOnRollback(const QSqlDatabase &db);

private:
    friend class TFieldRef;

    QVector<TField> m_fields;
    QString m_keyField = QStringLiteral("PC");
    int m_dataFieldCount = 0;
    QVector<TRow> m_rows;
    mutable QHash<qint64, int> m_keyIndex;
    mutable bool m_keyIndexValid = false;
    int m_current = -1;
    bool m_eof = true;
    State m_state = State::Inactive;
    TRow m_pending;
    TRow m_editOriginal; // the row as it was when editing started
    TRow *m_calcTarget = nullptr;
    CalcHandler m_calc;
    void indexFields();
    QVector<DisplayTextHandler> m_display;
    QHash<QString, DisplayTextHandler> m_displayByName;
    QHash<QString, int> m_fieldByName; // exact and upper-case spelling -> index
    int m_structureVersion = 0;        // grows with every change of the fields
    QString m_lastError;
    bool m_refreshing = false;
    QList<TDataSet *> m_details;
    QList<TDataSet *> m_lookupSources;
    TDataSet *m_master = nullptr;
    QString m_linkField, m_masterField;
    QString m_filterField;
    QVariant m_filterValue;
    QString m_order;
    QVariant m_lastMasterValue;
};
