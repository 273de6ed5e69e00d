#pragma once

#include "core/data/DataSet.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QString>

// The rows of a data set as a list of names, read by row index: the list never moves the set's
// cursor. An optional first entry stands for key 0 ("none").
// The list is the view of the shown field; the key field has to be of the same view.
class TLookupModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TLookupModel(QObject *parent = nullptr);
    // Unresolved handles empty the list.
    void setList(const TFieldRef &shownField, const TFieldRef &keyField);
    void setNoneText(const QString &text);
    bool hasNone() const { return !m_none.isEmpty(); }
    TDataSet *list() const { return m_set; }
    // The entry that holds key, -1 when none does (key 0 is the "none" entry when there is one).
    int indexOfKey(int key) const;
    int keyAt(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    TDataSet *m_set = nullptr;
    TFieldRef m_shown, m_key;
    QString m_none;
};

// A drop-down list that holds a key: it lists a data set's rows by their names and shows the row
// whose key it holds, wherever the set's cursor is. It takes the width its layout gives it: a long
// name is elided rather than widen the window.
class TLookupList : public QComboBox
{
    Q_OBJECT
public:
    explicit TLookupList(QWidget *parent = nullptr);
    // Lists the rows of the shown field's view; keyField is that view's key.
    void setList(const TFieldRef &shownField, const TFieldRef &keyField);
    // A first entry with this text stands for no key (0); an empty text removes it.
    void setNoneText(const QString &text);
    int key() const { return m_key; }
    void setKey(int key);

Q_SIGNALS:
    // The user chose an entry; key() holds its key.
    void keyChosen(int key);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showKey();
    TLookupModel *m_model;
    int m_key = 0;
    bool m_showing = false;
};
