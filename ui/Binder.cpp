/*
 * Keeps editor controls and the pending row of a TDataSet in step. TCountEdit holds a typed whole
 * number and its last accepted value, and refuses an out-of-range value when the focus leaves.
 * TLookupList shows a TLookupModel over a set's rows and holds a key rather than a row. TBinder
 * stores each bound control as a Binding with load, read and missing closures, fills the control
 * at once, and writes its field on every user change while the set is editing. store() first moves
 * the focus so the edit being left can refuse, then checks required bindings, writes all and posts
 * through Tab->TryPost.
 */
#include "ui/Binder.h"

#include "core/ImageList.h"
#include "core/Msg.h"
#include "core/Tab_f.h"
#include "ui/DlEdit.h"
#include "ui/ZTImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TCountEdit

TCountEdit::TCountEdit(QWidget *parent) : QLineEdit(parent)
{
    // Fifteen characters stay well under the 19 digits of qint64, so a digits-only text cannot
    // overflow toLongLong.
    setMaxLength(15);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited fires only for user edits, not for setText, so the grouped, suffixed text that
    // showValue writes is never parsed back.
    connect(this, &QLineEdit::textEdited, this, &TCountEdit::typed);
    showValue();
}

void TCountEdit::setRange(qint64 minimum, qint64 maximum)
{
    m_min = minimum;
    m_max = maximum;
}

void TCountEdit::setSuffix(const QString &suffix)
{
    m_suffix = suffix;
    showValue();
}

// Setting the accepted value too means a later refusal falls back to this value, not to an older
// one.
void TCountEdit::setValue(std::optional<qint64> value)
{
    m_value = value;
    m_accepted = value;
    m_bad = false;
    showValue();
}

QString TCountEdit::RangeText(qint64 minimum, qint64 maximum)
{
    const QLocale locale = QLocale::system();
    // Both bounds use the system locale's group separators, so they match how the edit shows its
    // value without focus.
    return tr("Zadajte číslo od %1 do %2 !").arg(locale.toString(minimum), locale.toString(maximum));
}

void TCountEdit::typed(const QString &text)
{
    // Only digits count; a text that holds anything else, or too many digits, is not a value.
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // Empty text is not bad: it stands for no value. "12a", "-5" or "+5" hold a non-digit, and a
    // digits-only text that toLongLong rejects is bad too; each of these gives nullopt.
    m_bad = !text.isEmpty() && !(digitsOnly && ok);
    if (digitsOnly && ok)
        m_value = v;
    else
        m_value.reset();
    // Emitted on every keystroke, bad text included, so a binder writes null for a text that is no
    // number.
    Q_EMIT valueEdited();
}

void TCountEdit::showValue()
{
    // With focus the raw digits show so they can be edited; without it, 1234 with suffix "pcs"
    // shows as "1,234 pcs" in an English locale.
    if (!m_value)
        setText(QString());
    else if (hasFocus())
        setText(QString::number(*m_value));
    else
        setText(QLocale::system().toString(*m_value) + (m_suffix.isEmpty() ? QString() : u' ' + m_suffix));
}

bool TCountEdit::checkRange(bool byMouse)
{
    // An empty edit passes here even when the field is required; TBinder's missing closure checks
    // that separately. With range 0..32767, typing 40000 fails and the edit goes back to its
    // accepted value.
    if (!m_bad && (!m_value || (*m_value >= m_min && *m_value <= m_max))) {
        m_accepted = m_value;
        return true;
    }
    m_value = m_accepted;
    m_bad = false;
    showValue();
    // valueEdited comes before refused, so a binder has written the restored value before it
    // learns of the refusal.
    Q_EMIT valueEdited();
    ShowMsg(RangeText(m_min, m_max));
    Q_EMIT refused(byMouse);
    return false;
}

void TCountEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    showValue();
    // Selecting all lets the first keystroke replace the whole number.
    selectAll();
}

void TCountEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the window (another program, a menu) is no decision about the value.
    const bool decided = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    // A hidden edit, for example in a closing dialog, is not checked, so no message appears while
    // the editor goes away.
    if (decided && isVisible() && !checkRange(event->reason() == Qt::MouseFocusReason)) {
        // Taking the focus back keeps the user on the refused value; the focus-in that follows
        // shows the raw digits again.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    showValue();
}

void TCountEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A new locale changes the group separators, so the shown text is built again.
    if (event->type() == QEvent::LocaleChange) showValue();
}

// ---------------------------------------------------------------------------------------------
// TLookupModel

TLookupModel::TLookupModel(QObject *parent) : QAbstractListModel(parent) {}

void TLookupModel::setList(TDataSet *set, const QString &shownField, const QString &keyField)
{
    // The reset spans the whole switch so views never read a half-set model.
    beginResetModel();
    // Dropping the old set's connections stops its signals from resetting or changing this model.
    if (m_set) disconnect(m_set, nullptr, this, nullptr);
    m_set = set;
    m_shown = m_key = -1;
    if (set) {
        m_shown = set->checkedFieldIndex(shownField);
        m_key = set->checkedFieldIndex(keyField);
        connect(set, &TDataSet::rowsReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(set, &TDataSet::rowChanged, this, [this](int row) {
            // The none entry sits at row 0 and shifts every set row down by one.
            const QModelIndex i = index(row + (hasNone() ? 1 : 0));
            Q_EMIT dataChanged(i, i);
        });
        // Clearing the pointer on destruction makes rowCount and data stop reading the set.
        connect(set, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_set = nullptr;
            endResetModel();
        });
    }
    endResetModel();
}

void TLookupModel::setNoneText(const QString &text)
{
    // When the none entry stays present or stays absent, the row count is unchanged and only row 0
    // may need repainting; otherwise adding or removing it changes the rows, so the model resets.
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
    // Key 0 maps only to the none entry, even when a set row has key 0; without that entry it
    // finds nothing.
    if (key == 0) return hasNone() ? 0 : -1;
    if (!m_set) return -1;
    // A linear scan by row index; with a none entry, a key found in set row 2 gives entry 3.
    for (int r = 0, n = m_set->recordCount(); r < n; ++r)
        if (m_set->valueAt(r, m_key).toInt() == key) return r + offset;
    return -1;
}

int TLookupModel::keyAt(int index) const
{
    const int row = index - (hasNone() ? 1 : 0);
    // The none entry and any index outside the set both give key 0.
    if (!m_set || row < 0 || row >= m_set->recordCount()) return 0;
    return m_set->valueAt(row, m_key).toInt();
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
    // Only the none entry gives a negative row here.
    if (row < 0) return m_none;
    if (!m_set || row >= m_set->recordCount()) return {};
    // The text is read by row index, so listing never moves the set's cursor.
    return m_set->displayText(row, m_shown);
}

// ---------------------------------------------------------------------------------------------
// TLookupList

TLookupList::TLookupList(QWidget *parent) : QComboBox(parent), m_model(new TLookupModel(this))
{
    setEditable(false);
    setModel(m_model);
    // A reset drops the combo's current index, so the held key is shown again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TLookupList::showKey);
    // activated fires for user choices; the guard keeps a choice made by showKey from being taken
    // as the user's.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_showing) return;
        m_key = m_model->keyAt(index);
        Q_EMIT keyChosen(m_key);
    });
}

void TLookupList::setList(TDataSet *set, const QString &shownField, const QString &keyField)
{
    m_model->setList(set, shownField, keyField);
}

void TLookupList::setNoneText(const QString &text)
{
    m_model->setNoneText(text);
}

void TLookupList::setKey(int key)
{
    // The key is kept even when no entry holds it; the list then shows no entry, and key() still
    // returns it.
    m_key = key;
    showKey();
}

void TLookupList::showKey()
{
    m_showing = true;
    // indexOfKey gives -1 for an unknown key, which clears the selection.
    setCurrentIndex(m_model->indexOfKey(m_key));
    m_showing = false;
}

// ---------------------------------------------------------------------------------------------
// TBinder

TBinder::TBinder(TDataSet *set, QDialog *dialog) : QObject(dialog), m_set(set), m_dialog(dialog)
{
    // Parenting to the dialog deletes the binder with it. A close with any result other than
    // Accepted cancels the row; save() accepts only after a successful post.
    if (dialog)
        connect(dialog, &QDialog::finished, this, [this](int result) {
            if (result != QDialog::Accepted) cancelPending();
        });
}

TBinder::~TBinder()
{
    // A dialog released without closing leaves nothing pending either.
    cancelPending();
}

void TBinder::cancelPending()
{
    // Cancelling only while editing leaves a row that is already stored untouched.
    if (m_set && m_set->isEditing()) m_set->cancel();
}

TBinder::Binding &TBinder::bind(QWidget *widget, const QString &field)
{
    // The field index is resolved once here and reused by every closure.
    const int f = m_set->checkedFieldIndex(field); // an unknown name fails here, naming it
    Binding b;
    b.widget = widget;
    b.field = f;
    m_bindings.append(b);
    // The reference points into m_bindings and is valid only until the next bind appends.
    return m_bindings.last();
}

TBinder &TBinder::text(QLineEdit *edit, const QString &field, int maxLength)
{
    Binding &b = bind(edit, field);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    const int f = b.field;
    // The closures capture the field index and widget, not the Binding, whose address can move
    // when the vector grows.
    b.load = [this, edit, f] { edit->setText(m_set->value(f).toString()); };
    b.read = [edit] { return edit->text().isEmpty() ? QVariant() : QVariant(edit->text()); };
    b.missing = [edit] { return edit->text().isEmpty(); };
    // Each change looks its binding up by index, because the vector may have reallocated since.
    const int n = m_bindings.size() - 1;
    connect(edit, &QLineEdit::textEdited, this, [this, n] { changed(n); });
    // Filling runs under m_loading so the change signals it causes do not write the value back.
    loadOne(b);
    return *this;
}

TBinder &TBinder::memo(QPlainTextEdit *edit, const QString &field)
{
    Binding &b = bind(edit, field);
    // Tab moves to the next control instead of typing a tab character.
    edit->setTabChangesFocus(true);
    const int f = b.field;
    b.load = [this, edit, f] { edit->setPlainText(m_set->value(f).toString()); };
    b.read = [edit] {
        const QString t = edit->toPlainText();
        return t.isEmpty() ? QVariant() : QVariant(t);
    };
    b.missing = [edit] { return edit->toPlainText().isEmpty(); };
    const int n = m_bindings.size() - 1;
    // textChanged also fires for setPlainText, which the m_loading guard in changed() covers.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::check(QCheckBox *box, const QString &field)
{
    Binding &b = bind(box, field);
    const int f = b.field;
    b.load = [this, box, f] { box->setChecked(m_set->value(f).toInt() != 0); };
    // The field gets 1 or 0 and never null, so missing is always false and required() has no
    // effect here.
    b.read = [box] { return QVariant(box->isChecked() ? 1 : 0); };
    b.missing = [] { return false; };
    const int n = m_bindings.size() - 1;
    connect(box, &QCheckBox::toggled, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::dimension(TDlEdit *edit, const QString &field)
{
    Binding &b = bind(edit, field);
    const int f = b.field;
    b.load = [this, edit, f] { edit->SetHodnota(m_set->value(f).toLongLong()); };
    b.read = [edit] { return QVariant(edit->GetHodnota()); };
    // A dimension of 0 counts as missing.
    b.missing = [edit] { return edit->GetHodnota() == 0; };
    const int n = m_bindings.size() - 1;
    connect(edit, &TDlEdit::changed, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::count(TCountEdit *edit, const QString &field)
{
    Binding &b = bind(edit, field);
    const int f = b.field;
    b.load = [this, edit, f] {
        const QVariant v = m_set->value(f);
        edit->setValue(v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong()));
    };
    b.read = [edit] {
        const std::optional<qint64> v = edit->value();
        // A value the range refuses never reaches the row.
        return v && *v >= edit->minimum() && *v <= edit->maximum() ? QVariant(*v) : QVariant();
    };
    b.missing = [edit] {
        const std::optional<qint64> v = edit->value();
        // The floor is at least 1: with minimum 0, a value of 0 is missing; with minimum 5, 3 is
        // missing; anything above the maximum is missing too.
        return !v || *v < qMax<qint64>(1, edit->minimum()) || *v > edit->maximum();
    };
    const int n = m_bindings.size() - 1;
    connect(edit, &TCountEdit::valueEdited, this, [this, n] { changed(n); });
    connect(edit, &TCountEdit::refused, this, &TBinder::countRefused);
    loadOne(b);
    return *this;
}

TBinder &TBinder::lookup(TLookupList *list, const QString &field)
{
    Binding &b = bind(list, field);
    const int f = b.field;
    b.load = [this, list, f] { list->setKey(m_set->value(f).toInt()); };
    b.read = [list] { return list->key() == 0 ? QVariant() : QVariant(list->key()); };
    b.missing = [list] { return list->key() == 0; };
    const int n = m_bindings.size() - 1;
    connect(list, &TLookupList::keyChosen, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::required(const QString &message)
{
    // required() marks the control bound last, so at least one bind must come first; m_required
    // keeps the order of these calls.
    Q_ASSERT(!m_bindings.isEmpty());
    Binding &b = m_bindings.last();
    b.required = true;
    b.message = message;
    m_required.append(m_bindings.size() - 1);
    return *this;
}

void TBinder::countRefused(bool byMouse)
{
    // store() reads m_refused after it moves the focus.
    m_refused = true;
    // A keyboard refusal needs nothing more, and a filter that is already installed is not
    // installed twice.
    if (!byMouse || m_swallowClick) return;
    // The press that moved the focus is followed by its release, which may click a button.
    m_swallowClick = true;
    qApp->installEventFilter(this);
}

bool TBinder::eventFilter(QObject *watched, QEvent *event)
{
    // The release is let through; the flag is cleared only on the next event-loop pass, so a
    // button click delivered by this release still finds it set and store() returns false.
    if (m_swallowClick && event->type() == QEvent::MouseButtonRelease) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { m_swallowClick = false; });
    }
    return QObject::eventFilter(watched, event);
}

void TBinder::changed(int binding)
{
    // No write happens while controls are being filled, or once the set has left editing, for
    // example after a cancel.
    if (m_loading || !m_set->isEditing()) return;
    const Binding &b = m_bindings.at(binding);
    m_set->setValue(b.field, b.read());
    Q_EMIT edited();
}

void TBinder::loadOne(const Binding &b)
{
    m_loading = true;
    b.load();
    m_loading = false;
}

void TBinder::load()
{
    m_loading = true;
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget) b.load();
    m_loading = false;
}

void TBinder::write()
{
    // Outside editing nothing is written; store() then depends on TryPost.
    if (!m_set->isEditing()) return;
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget) m_set->setValue(b.field, b.read());
}

bool TBinder::checkRequired()
{
    for (int i : std::as_const(m_required)) {
        const Binding &b = m_bindings.at(i);
        if (!b.widget || !b.missing()) continue;
        ShowMsg(b.message);
        // Only the first missing control in marking order is reported, and the focus is moved to
        // it.
        b.widget->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TBinder::store()
{
    // The click whose press made an edit refuse its value does not store.
    if (m_swallowClick) return false;
    // The edit being left hands over its value first; a value it refuses stops the store.
    m_refused = false;
    if (m_dialog) {
        const auto buttons = m_dialog->findChildren<QPushButton *>();
        for (QPushButton *b : buttons)
            if (b->isDefault()) {
                // Moving the focus runs the focus-out check of the edit being left before the next
                // line, so a refusal has already set m_refused. Without a default button the focus
                // stays where it is.
                b->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    if (m_refused || !checkRequired()) return false;
    write();
    // The row counts as stored only when TryPost succeeds.
    return Tab->TryPost(m_set);
}

bool TBinder::save()
{
    if (!store()) return false;
    // Accepting after a successful store makes the finished handler skip the cancel.
    if (m_dialog) m_dialog->accept();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Editor pieces

namespace
{
constexpr int GlyphSave24 = 40;
constexpr int GlyphBack24 = 10;
} // namespace

TZTImage *MakeEditorPicture(QDialog *dialog, int picture)
{
    auto *img = new TZTImage(dialog);
    img->setObjectName(QStringLiteral("Img"));
    img->setFixedSize(64, 64);
    img->SetImages(ImageLists::IL64());
    img->SetImageIndex(picture);
    return img;
}

std::pair<QPushButton *, QPushButton *> MakeEditorButtons(QDialog *dialog, TBinder *binder)
{
    auto make = [dialog](const char *name, int glyph) {
        auto *b = new QPushButton(dialog);
        b->setObjectName(QLatin1String(name));
        b->setIcon(QIcon(ImageLists::IL24()->pixmap(glyph)));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(75, 32);
        return b;
    };
    // Each button gets an object name and a glyph from the 24-pixel image list; no text is set.
    QPushButton *save = make("BUloz", GlyphSave24);
    QPushButton *back = make("BNavrat", GlyphBack24);
    save->setDefault(true);
    // Without auto-default, focusing the return button does not take over Enter, which stays with
    // save.
    back->setAutoDefault(false);
    // The bool that save() returns is not used by this connection.
    QObject::connect(save, &QPushButton::clicked, binder, &TBinder::save);
    QObject::connect(back, &QPushButton::clicked, dialog, &QDialog::reject);
    return {save, back};
}

QHBoxLayout *EditorButtonRow(QPushButton *save, QPushButton *back)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(back);
    return row;
}

void FixEditorSize(QDialog *dialog, QSize clientSize)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The editors' own font: the main window's bold form font would otherwise carry over.
    if (dialog->styleSheet().isEmpty())
        dialog->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-weight: normal; }"));
    // The larger of the two sizes wins in each direction: client 400×300 with size hint 450×280
    // gives 450×300.
    dialog->setFixedSize(clientSize.expandedTo(dialog->sizeHint()));
}
