/*
 * Shows a data set's rows in a combo through a TDataSetModel of the shown field and keeps the
 * selection on the set's current row both ways: choosing an entry sets the set's record number,
 * and the set's reset, row-change and cursor signals call followSet to move the selection.
 * attach() alone rewires the model and the connections, and setListSource, reload and the set's
 * destruction all go through it. m_syncing is set while followSet changes the selection, and the
 * activated handler returns while it is set.
 */
#include "ui/controls/LookupCombo.h"

#include "core/data/DataSet.h"
#include "core/data/DataSetModel.h"
#include "core/data/Tab_f.h"

#include <QStringListModel>

TLookupCombo::TLookupCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_set || m_syncing) return;
        // The chosen entry's index is passed straight on as the record number.
        m_set->setRecNo(index);
        Q_EMIT changed();
    });
}

void TLookupCombo::setListSource(const TFieldRef &shownField)
{
    m_shown = shownField;
    attach(shownField.dataSet());
}

void TLookupCombo::reload()
{
    TDataSet *set = m_set;
    // Detaching first drops the old model and connections, so attach(set) builds a fresh model
    // even for the same set.
    attach(nullptr);
    attach(set);
}

void TLookupCombo::attach(TDataSet *set)
{
    // Drops every connection from the former set to this combo, the destroyed handler included.
    if (m_set) disconnect(m_set, nullptr, this, nullptr);
    m_set = set;
    // The combo deletes the model it replaces, since it is the model's parent.
    m_model = nullptr;
    if (set) {
        m_model = new TDataSetModel(set, this);
        m_model->setColumns(QVector<TFieldRef>{m_shown});
        setModel(m_model);
        connect(set, &TDataSet::rowsReset, this, &TLookupCombo::followSet);
        connect(set, &TDataSet::rowChanged, this, &TLookupCombo::followSet);
        // The text follows a cursor moved by code too, so it never names another row than the grids show.
        connect(set, &TDataSet::currentChanged, this, &TLookupCombo::followSet);
        connect(set, &QObject::destroyed, this, [this] {
            // The shown field belongs to the dying set, so it is cleared before the combo falls
            // back to an empty string list.
            m_shown = TFieldRef();
            attach(nullptr);
        });
    } else {
        setModel(new QStringListModel(this));
    }
    followSet();
}

void TLookupCombo::setKeyValue(int key)
{
    // A key of 0 or less leaves the cursor where it is; followSet still shows the current row.
    if (m_set && key > 0) TTab::FindPC(key, m_set);
    followSet();
}

void TLookupCombo::followSet()
{
    m_syncing = true;
    // Without a set, -1 leaves no entry selected.
    setCurrentIndex(m_set ? m_set->recNo() : -1);
    m_syncing = false;
}
