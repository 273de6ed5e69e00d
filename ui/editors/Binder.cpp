/*
 * Connects editor controls to fields of a data set's pending row through a list of bindings. Each
 * binding holds closures that load the control from its field, read the control's value, and tell
 * whether the value counts as missing. Each bind method appends a binding, connects the control's
 * edit signal to changed() with the binding's index, and loads the control at once; m_loading
 * keeps that load from writing back. store() moves the focus to the default button so the edit
 * being left commits its value, then checks the required bindings, writes every binding and posts
 * the row. A count refusal stops the store, and so does the mouse click that follows one. A
 * finished dialog that was not accepted, or the destruction of the binder, cancels the row if it
 * is still being edited.
 */
#include "ui/editors/Binder.h"

#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/LookupList.h"
#include "ui/controls/OneLineText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

TBinder::TBinder(TDataSet *set, QDialog *dialog) : QObject(dialog), m_set(set), m_dialog(dialog)
{
    // Without a dialog, closing cancels nothing, and only the destructor cancels.
    if (dialog)
        connect(dialog, &QDialog::finished, this, [this](int result) {
            // Any result other than Accepted, such as reject or the close box, discards the
            // pending row.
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
    // A row already posted or cancelled is not editing, so a call after a successful store has no
    // effect.
    if (m_set && m_set->isEditing()) m_set->cancel();
}

TBinder::Binding &TBinder::bind(QWidget *widget, const TFieldRef &field)
{
    m_set->checkedFieldIndex(field); // a handle of another view fails here, naming both
    Binding b;
    b.widget = widget;
    b.field = field;
    m_bindings.append(b);
    // The reference stays valid only until the next append to m_bindings, so each caller finishes
    // with it before another control is bound.
    return m_bindings.last();
}

TBinder &TBinder::text(QLineEdit *edit, const TFieldRef &field, int maxLength)
{
    Binding &b = bind(edit, field);
    TOneLineText::install(edit, maxLength);
    // The field is copied out because the closures outlive the reference b.
    const TFieldRef f = b.field;
    b.load = [edit, f] { edit->setText(f.value().toString()); };
    b.read = [edit] { return edit->text().isEmpty() ? QVariant() : QVariant(edit->text()); };
    b.missing = [edit] { return edit->text().isEmpty(); };
    // n is this binding's index; bindings are only ever appended, so the index never shifts.
    const int n = m_bindings.size() - 1;
    // textEdited fires for user edits only, not for the setText done in load.
    connect(edit, &QLineEdit::textEdited, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::memo(QPlainTextEdit *edit, const TFieldRef &field)
{
    Binding &b = bind(edit, field);
    edit->setTabChangesFocus(true);
    const TFieldRef f = b.field;
    b.load = [edit, f] { edit->setPlainText(f.value().toString()); };
    b.read = [edit] {
        const QString t = edit->toPlainText();
        return t.isEmpty() ? QVariant() : QVariant(t);
    };
    b.missing = [edit] { return edit->toPlainText().isEmpty(); };
    const int n = m_bindings.size() - 1;
    // textChanged also fires when load sets the text, and m_loading keeps that from writing back.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::check(QCheckBox *box, const TFieldRef &field)
{
    Binding &b = bind(box, field);
    const TFieldRef f = b.field;
    b.load = [box, f] { box->setChecked(f.value().toInt() != 0); };
    b.read = [box] { return QVariant(box->isChecked() ? 1 : 0); };
    // A check box always has a value, so it is never missing.
    b.missing = [] { return false; };
    const int n = m_bindings.size() - 1;
    connect(box, &QCheckBox::toggled, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::dimension(TDlEdit *edit, const TFieldRef &field)
{
    Binding &b = bind(edit, field);
    const TFieldRef f = b.field;
    b.load = [edit, f] { edit->SetHodnota(f.value().toLongLong()); };
    b.read = [edit] { return QVariant(edit->GetHodnota()); };
    b.missing = [edit] { return edit->GetHodnota() == 0; };
    const int n = m_bindings.size() - 1;
    connect(edit, &TDlEdit::changed, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::count(TCountEdit *edit, const TFieldRef &field)
{
    Binding &b = bind(edit, field);
    const TFieldRef f = b.field;
    b.load = [edit, f] {
        const QVariant v = f.value();
        // A null field leaves the edit empty rather than showing 0.
        edit->setValue(v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong()));
    };
    b.read = [edit] {
        const std::optional<qint64> v = edit->value();
        // A value the range refuses never reaches the row.
        return v && *v >= edit->minimum() && *v <= edit->maximum() ? QVariant(*v) : QVariant();
    };
    b.missing = [edit] {
        const std::optional<qint64> v = edit->value();
        // The lower bound is at least 1 even when the range starts at 0. With range 0..999, a 0 is
        // read into the row as 0 but still fails required().
        return !v || *v < qMax<qint64>(1, edit->minimum()) || *v > edit->maximum();
    };
    const int n = m_bindings.size() - 1;
    connect(edit, &TCountEdit::valueEdited, this, [this, n] { changed(n); });
    // A refusal sets m_refused, which makes a store in progress stop; a refusal by mouse also
    // swallows the click that follows.
    connect(edit, &TCountEdit::refused, this, &TBinder::countRefused);
    loadOne(b);
    return *this;
}

TBinder &TBinder::lookup(TLookupList *list, const TFieldRef &field)
{
    Binding &b = bind(list, field);
    const TFieldRef f = b.field;
    b.load = [list, f] { list->setKey(f.value().toInt()); };
    b.read = [list] { return list->key() == 0 ? QVariant() : QVariant(list->key()); };
    b.missing = [list] { return list->key() == 0; };
    const int n = m_bindings.size() - 1;
    connect(list, &TLookupList::keyChosen, this, [this, n] { changed(n); });
    loadOne(b);
    return *this;
}

TBinder &TBinder::required(const QString &message)
{
    // required() marks the binding added just before it, so it must follow a bind call.
    Q_ASSERT(!m_bindings.isEmpty());
    Binding &b = m_bindings.last();
    b.required = true;
    b.message = message;
    m_required.append(m_bindings.size() - 1);
    return *this;
}

void TBinder::countRefused(bool byMouse)
{
    m_refused = true;
    // A keyboard refusal, or another refusal while a click is already being swallowed, only sets
    // the flag.
    if (!byMouse || m_swallowClick) return;
    // The press that moved the focus is followed by its release, which may click a button.
    m_swallowClick = true;
    // The application-wide filter watches for the next mouse release anywhere.
    qApp->installEventFilter(this);
}

bool TBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (m_swallowClick && event->type() == QEvent::MouseButtonRelease) {
        // The flag is cleared on the next event-loop pass, after this release has been delivered.
        // A button clicked by this release therefore still sees the flag set in store().
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { m_swallowClick = false; });
    }
    // The filter only observes and never consumes an event.
    return QObject::eventFilter(watched, event);
}

void TBinder::changed(int binding)
{
    // Loads write nothing, and neither does a row that is not being edited.
    if (m_loading || !m_set->isEditing()) return;
    const Binding &b = m_bindings.at(binding);
    // Each change goes straight into the row, so the row follows the control before any store.
    b.field.setValue(b.read());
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
    if (!m_set->isEditing()) return;
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget) b.field.setValue(b.read());
}

bool TBinder::checkRequired()
{
    for (int i : std::as_const(m_required)) {
        const Binding &b = m_bindings.at(i);
        // Bindings whose control is gone are never reported as missing.
        if (!b.widget || !b.missing()) continue;
        ShowMsg(b.message);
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
    // Moving the focus can make the edit being left refuse its value, which sets m_refused before
    // the test below.
    if (m_dialog) {
        // The first default button found gets the focus.
        const auto buttons = m_dialog->findChildren<QPushButton *>();
        for (QPushButton *b : buttons)
            if (b->isDefault()) {
                b->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    if (m_refused || !checkRequired()) return false;
    // Every control is copied again, including those whose edit signals never fired.
    write();
    try {
        // Without a hook the row is posted through TryPost. An exception from either is shown as a
        // message, and the store returns false.
        return m_storeHook ? m_storeHook() : Tab->TryPost(m_set);
    } catch (const std::exception &e) {
        // A store that fails past its own messages still keeps the dialog open on the row.
        ShowMsg(AppendErrorText(e, TTab::Text(23)));
        return false;
    }
}

bool TBinder::save()
{
    if (!store()) return false;
    // The dialog closes with Accepted only after a successful store, so the finished handler
    // leaves the stored row alone.
    if (m_dialog) m_dialog->accept();
    return true;
}
