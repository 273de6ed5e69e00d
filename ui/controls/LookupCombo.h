#pragma once

#include "core/data/DataSet.h"

#include <QComboBox>
#include <QString>

class TDataSetModel;

// A combo box listing the names of a data set's rows: choosing an entry moves the set's
// current row; setKeyValue() moves it in code and shows the row's name.
class TLookupCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TLookupCombo(QWidget *parent = nullptr);
    // Lists the rows of the shown field's view by that field; an unresolved handle empties the list.
    void setListSource(const TFieldRef &shownField);
    // Builds the list anew from its view (after an editor changed a name).
    void reload();
    void setKeyValue(int key);

Q_SIGNALS:
    // The user chose an entry (the set's current row has moved to it).
    void changed();

private:
    void attach(TDataSet *set);
    void followSet();
    TDataSet *m_set = nullptr;
    TFieldRef m_shown;
    TDataSetModel *m_model = nullptr;
    bool m_syncing = false;
};
