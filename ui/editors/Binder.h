#pragma once

#include "core/data/DataSet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class TCountEdit;
class TDlEdit;
class TLookupList;

// Ties the controls of an editor to fields of a data set's pending row (inserting or editing).
// Each control is filled from the row when it is bound and writes its field as the user edits;
// store() checks the required controls in the order they were marked, writes every control and
// stores the row through TryPost. Any close of the dialog other than after a store cancels the
// pending row. Every field is a handle of the binder's data set; one of another view fails at
// binding.
//
//     binder.text(ENaz, Tab->Fields.Z.NAZOV, 60).required(tr("Zadajte názov !", "IDS_2"));
//     connect(BUloz, &QPushButton::clicked, &binder, &TBinder::save);
class TBinder : public QObject
{
    Q_OBJECT
public:
    TBinder(TDataSet *set, QDialog *dialog);
    ~TBinder() override;
    TDataSet *dataSet() const { return m_set; }

    // maxLength 0: no limit; characters as the database counts them. Pasted line breaks and tabs
    // become blanks. Empty text is stored as null.
    TBinder &text(QLineEdit *edit, const TFieldRef &field, int maxLength = 0);
    TBinder &memo(QPlainTextEdit *edit, const TFieldRef &field);
    TBinder &check(QCheckBox *box, const TFieldRef &field);
    // The value in hundredths of a millimetre, not the text; the unit is the edit's own.
    TBinder &dimension(TDlEdit *edit, const TFieldRef &field);
    TBinder &count(TCountEdit *edit, const TFieldRef &field);
    TBinder &lookup(TLookupList *list, const TFieldRef &field);
    // The control bound last may not stay empty (text), below its minimum or below 1 (count),
    // 0 (dimension, lookup). Checked in the order of these calls.
    TBinder &required(const QString &message);

    // Fills every control from the row again (after code has changed fields).
    void load();
    // Writes every control into the row.
    void write();
    // The first required control that is missing: its message, the focus on it, false.
    bool checkRequired();
    // Takes the focus to the dialog's default button (the edit being left hands over its value),
    // checks, writes and stores through TryPost or the store hook. True when the row is stored.
    bool store();
    // store(), then the dialog closes with OK.
    bool save();

    // What store() runs to store the checked and written row, in place of TryPost: an editor whose
    // store does more (the part editor's renumbering and calculation) asks the data module for it.
    // It returns whether the row is stored.
    void setStoreHook(std::function<bool()> hook) { m_storeHook = std::move(hook); }

Q_SIGNALS:
    // The user changed a bound control; the row holds the new value.
    void edited();

private:
    struct Binding {
        QPointer<QWidget> widget;
        TFieldRef field;
        std::function<void()> load;
        std::function<QVariant()> read; // the control's value for the field
        std::function<bool()> missing;
        QString message;
        bool required = false;
    };
    Binding &bind(QWidget *widget, const TFieldRef &field);
    void changed(int binding);
    void loadOne(const Binding &b);
    void countRefused(bool byMouse);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void cancelPending();

    TDataSet *m_set;
    QPointer<QDialog> m_dialog;
    QVector<Binding> m_bindings;
    QVector<int> m_required;
    bool m_loading = false;
    bool m_refused = false;
    bool m_swallowClick = false;
    std::function<bool()> m_storeHook;
};
