#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class TDataSet;
class TFieldRef;

// A grid model over a data set: one column per field named, display texts from the set's
// hooks; the current index of a selection model and the set's current row follow each other.
class TDataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet *set, QObject *parent = nullptr);
    void setColumns(const QStringList &fields);
    // The same with handles; a handle of another view throws TFieldError.
    void setColumns(const QVector<TFieldRef> &fields);
    QStringList columns() const;
    TDataSet *dataSet() const { return m_set; }
    int fieldOfColumn(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reset();
    TDataSet *m_set;
    QStringList m_columnNames;
    QVector<int> m_columnFields;
    QStringList m_headers;
};
