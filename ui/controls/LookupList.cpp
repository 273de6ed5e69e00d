/*
 * TLookupModel lists a data set's rows by row index, with an extra first entry whenever the none
 * text is non-empty, so each model index is then the row plus one; indexOfKey and keyAt translate
 * between keys and these indexes by reading the key field row by row. TLookupList is a combo over
 * that model that holds its own key: showKey selects the key's entry, again after every model
 * reset, and a user's choice sets the key and emits keyChosen. m_showing is set while showKey
 * changes the selection, and the activated handler returns while it is set.
 */
#include "ui/controls/LookupList.h"

#include "core/data/DataSet.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

TLookupModel::TLookupModel(QObject *parent) : QAbstractListModel(parent) {}

void TLookupModel::setList(const TFieldRef &shownField, const TFieldRef &keyField)
{
    TDataSet *set = shownField.dataSet();
    // A key of another view fails before anything changes.
    if (set) set->checkedFieldIndex(keyField);
    beginResetModel();
    if (m_set) disconnect(m_set, nullptr, this, nullptr);
    m_set = set;
    // Without a set both handles are cleared, so data() and keyAt() never read through a handle of
    // an earlier set.
    m_shown = set ? shownField : TFieldRef();
    m_key = set ? keyField : TFieldRef();
    if (set) {
        connect(set, &TDataSet::rowsReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(set, &TDataSet::rowChanged, this, [this](int row) {
            // The set's row is shifted past the none entry: row 2 is entry 3 when there is a none
            // text.
            const QModelIndex i = index(row + (hasNone() ? 1 : 0));
            Q_EMIT dataChanged(i, i);
        });
        connect(set, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_set = nullptr;
            m_shown = m_key = TFieldRef();
            endResetModel();
        });
    }
    endResetModel();
}

void TLookupModel::setNoneText(const QString &text)
{
    // When the none entry stays present or stays absent, only its text changes and one dataChanged
    // suffices; adding or removing it shifts every index, so that needs a reset, e.g. from "" to a
    // non-empty text.
    if (hasNone() == !text.isEmpty()) {
        m_none = text;
        if (hasNone()) Q_EMIT dataChanged(index(0), index(0));
        return;
    }
    beginResetModel();
    m_none = text;
    endResetModel();
}

int TLookupModel::indexOfKey(int key) const
{
    const int offset = hasNone() ? 1 : 0;
    if (key == 0) return hasNone() ? 0 : -1;
    if (!m_set) return -1;
    // A linear search; with duplicate keys the first row holding the key wins.
    for (int r = 0, n = m_set->recordCount(); r < n; ++r)
        if (m_key.intAt(r) == key) return r + offset;
    return -1;
}

int TLookupModel::keyAt(int index) const
{
    const int row = index - (hasNone() ? 1 : 0);
    // Entry 0 with a none entry gives row -1, and so key 0, as does any index out of range.
    if (!m_set || row < 0 || row >= m_set->recordCount()) return 0;
    return m_key.intAt(row);
}

int TLookupModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid()) return 0;
    return (m_set ? m_set->recordCount() : 0) + (hasNone() ? 1 : 0);
}

QVariant TLookupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const int row = index.row() - (hasNone() ? 1 : 0);
    // Only entry 0 with a none entry gives a negative row.
    if (row < 0) return m_none;
    if (!m_set || row >= m_set->recordCount()) return {};
    // Reads by row index, so listing the names never moves the set's cursor.
    return m_set->displayText(row, m_shown.index());
}

// ---------------------------------------------------------------------------------------------
// TLookupList

TLookupList::TLookupList(QWidget *parent) : QComboBox(parent), m_model(new TLookupModel(this))
{
    setEditable(false);
    setModel(m_model);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    // After any reset (a new list, the set's rows reset, the none entry added or removed) the held
    // key is selected again at its new index.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TLookupList::showKey);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_showing) return;
        m_key = m_model->keyAt(index);
        Q_EMIT keyChosen(m_key);
    });
}

void TLookupList::setList(const TFieldRef &shownField, const TFieldRef &keyField)
{
    m_model->setList(shownField, keyField);
}

void TLookupList::setNoneText(const QString &text)
{
    m_model->setNoneText(text);
}

void TLookupList::setKey(int key)
{
    m_key = key;
    showKey();
}

void TLookupList::showKey()
{
    m_showing = true;
    // A key no longer listed gives -1, an empty selection, while m_key keeps its value.
    setCurrentIndex(m_model->indexOfKey(m_key));
    m_showing = false;
}

// Draws the frame as the style does, then the label with the current text elided to the edit
// field's width, narrowed by the icon and a 4 px gap, so a long name does not need a wider combo.
void TLookupList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    if (!opt.currentIcon.isNull()) field.setLeft(field.left() + opt.iconSize.width() + 4);
    opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
