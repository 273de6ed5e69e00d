/*
 * Presents a TDataSet as a flat Qt table whose columns are chosen field names. Each name's field
 * index is kept in m_columnFields; a negative entry means the set's structure was not known yet,
 * and it is looked up again by name when read and on every reset. Rows come from recordCount,
 * cells from displayText and valueAt, and the set's two signals become a model reset or a
 * dataChanged over one whole row.
 */
#include "core/data/DataSetModel.h"

#include "core/data/DataSet.h"

TDataSetModel::TDataSetModel(TDataSet *set, QObject *parent) : QAbstractTableModel(parent), m_set(set)
{
    connect(set, &TDataSet::rowsReset, this, &TDataSetModel::reset);
    connect(set, &TDataSet::rowChanged, this, [this](int row) {
        // With no columns the last index would be column -1, and an out-of-range row gives invalid
        // indexes, so no signal is sent for either.
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void TDataSetModel::setColumns(const QStringList &fields)
{
    // A misspelt column fails now rather than showing an empty column; a view whose structure
    // cannot be known yet (an in-memory table before its first load) is checked when it is.
    try {
        m_set->ensureStructure();
    } catch (const DbError &) {
    }
    // The indexes are all found before beginResetModel, so a name that fails leaves the model's
    // columns as they were.
    QVector<int> columnFields;
    for (const QString &f : fields)
        columnFields << (m_set->fieldCount() > 0 ? m_set->checkedFieldIndex(f) : m_set->fieldIndex(f));
    beginResetModel();
    m_columnNames = fields;
    m_headers = fields;
    m_columnFields = columnFields;
    endResetModel();
}

void TDataSetModel::setColumns(const QVector<TFieldRef> &fields)
{
    QStringList names;
    for (const TFieldRef &f : fields) {
        // Each handle is checked against this set; the names are then checked again by the string
        // overload.
        m_set->checkedFieldIndex(f);
        names << f.name();
    }
    setColumns(names);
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
    // The cache is not updated here, so an unresolved column is looked up by name on each read
    // until the next reset.
    if (f < 0) f = m_set->fieldIndex(m_columnNames.at(column));
    return f;
}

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
    if (role == Qt::DisplayRole) return m_set->displayText(index.row(), f);
    if (role == Qt::EditRole) return m_set->valueAt(index.row(), f);
    return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headers.size() ? QVariant(m_headers.at(section)) : QVariant();
    // Vertical headers are 1-based row numbers: section 0 shows 1.
    return section + 1;
}
