#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QPlainTextEdit;
class TDataSet;
class TDlEdit;
class TZTImage;

// A whole number of pieces: digits only, shown with group separators and a suffix (the pieces
// word) while it has no focus. A value outside the range is refused when the focus leaves: the
// edit says so and takes back its last accepted value.
class TCountEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TCountEdit(QWidget *parent = nullptr);
    void setRange(qint64 minimum, qint64 maximum);
    qint64 minimum() const { return m_min; }
    qint64 maximum() const { return m_max; }
    void setSuffix(const QString &suffix);
    // nullopt while the edit is empty or holds no number.
    std::optional<qint64> value() const { return m_value; }
    void setValue(std::optional<qint64> value);
    // The message for a value outside the range, in the active language.
    static QString RangeText(qint64 minimum, qint64 maximum);

Q_SIGNALS:
    // The user changed the value (typing, or the text taken back after a refusal).
    void valueEdited();
    // A value outside the range was refused (and its message shown); byMouse: the focus was
    // leaving for a mouse press.
    void refused(bool byMouse);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void typed(const QString &text);
    void showValue();
    bool checkRange(bool byMouse);

    qint64 m_min = 0;
    qint64 m_max = 32767;
    std::optional<qint64> m_value;
    std::optional<qint64> m_accepted;
    QString m_suffix;
    bool m_bad = false; // the text is no number
};

// The rows of a data set as a list of names, read by row index: the list never moves the set's
// cursor. An optional first entry stands for key 0 ("none").
class TLookupModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TLookupModel(QObject *parent = nullptr);
    void setList(TDataSet *set, const QString &shownField, const QString &keyField);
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
    int m_shown = -1;
    int m_key = -1;
    QString m_none;
};

// A drop-down list that holds a key: it lists a data set's rows by their names and shows the row
// whose key it holds, wherever the set's cursor is.
class TLookupList : public QComboBox
{
    Q_OBJECT
public:
    explicit TLookupList(QWidget *parent = nullptr);
    void setList(TDataSet *set, const QString &shownField = QStringLiteral("NAZOV"),
                 const QString &keyField = QStringLiteral("PC"));
    // A first entry with this text stands for no key (0); an empty text removes it.
    void setNoneText(const QString &text);
    int key() const { return m_key; }
    void setKey(int key);

Q_SIGNALS:
    // The user chose an entry; key() holds its key.
    void keyChosen(int key);

private:
    void showKey();
    TLookupModel *m_model;
    int m_key = 0;
    bool m_showing = false;
};

// Ties the controls of an editor to fields of a data set's pending row (inserting or editing).
// Each control is filled from the row when it is bound and writes its field as the user edits;
// store() checks the required controls in the order they were marked, writes every control and
// stores the row through TryPost. Any close of the dialog other than after a store cancels the
// pending row.
//
//     binder.text(ENaz, "NAZOV", 60).required(tr("Zadajte názov !", "IDS_2"));
//     connect(BUloz, &QPushButton::clicked, &binder, &TBinder::save);
class TBinder : public QObject
{
    Q_OBJECT
public:
    TBinder(TDataSet *set, QDialog *dialog);
    ~TBinder() override;
    TDataSet *dataSet() const { return m_set; }

    // maxLength 0: no limit. Empty text is stored as null.
    TBinder &text(QLineEdit *edit, const QString &field, int maxLength = 0);
    TBinder &memo(QPlainTextEdit *edit, const QString &field);
    TBinder &check(QCheckBox *box, const QString &field);
    // The value in hundredths of a millimetre, not the text; the unit is the edit's own.
    TBinder &dimension(TDlEdit *edit, const QString &field);
    TBinder &count(TCountEdit *edit, const QString &field);
    TBinder &lookup(TLookupList *list, const QString &field);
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
    // checks, writes and stores through TryPost. True when the row is stored.
    bool store();
    // store(), then the dialog closes with OK.
    bool save();

Q_SIGNALS:
    // The user changed a bound control; the row holds the new value.
    void edited();

private:
    struct Binding {
        QPointer<QWidget> widget;
        int field = -1;
        std::function<void()> load;
        std::function<QVariant()> read; // the control's value for the field
        std::function<bool()> missing;
        QString message;
        bool required = false;
    };
    Binding &bind(QWidget *widget, const QString &field);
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
};

// Pieces every editor dialog shares.
// The 64-pixel picture at the editor's left.
TZTImage *MakeEditorPicture(QDialog *dialog, int picture);
// The store button BUloz (default: Enter; runs the binder's save) and the return button BNavrat
// (Esc; closes with Cancel), glyphs only.
std::pair<QPushButton *, QPushButton *> MakeEditorButtons(QDialog *dialog, TBinder *binder);
// The two buttons at the right of a row.
QHBoxLayout *EditorButtonRow(QPushButton *save, QPushButton *back);
// A fixed-size dialog with only the close button in its title bar; a layout that needs more
// room (longer texts of another language) widens it rather than clip. Without a style sheet of
// its own the dialog gets the editors' normal font.
void FixEditorSize(QDialog *dialog, QSize clientSize);
