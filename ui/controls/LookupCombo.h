#pragma once

#include <QComboBox>
#include <QString>

class TDataSet;
class TDataSetModel;

// A combo box listing the names of a data set's rows: choosing an entry moves the set's
// current row; setKeyValue() moves it in code and shows the row's name.
class TLookupCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TLookupCombo(QWidget *parent = nullptr);
    // Lists the rows of set by their field shownField; nullptr empties the list.
    void setListSource(TDataSet *set, const QString &shownField = QStringLiteral("NAZOV"));
    void setKeyValue(int key);

Q_SIGNALS:
    // The user chose an entry (the set's current row has moved to it).
    void changed();

private:
    void followSet();
    TDataSet *m_set = nullptr;
    TDataSetModel *m_model = nullptr;
    bool m_syncing = false;
};
