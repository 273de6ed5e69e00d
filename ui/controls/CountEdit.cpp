#include "ui/controls/CountEdit.h"

#include "core/app/Msg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QTimer>

#include <algorithm>

TCountEdit::TCountEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(15);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
    return tr("Zadajte číslo od %1 do %2 !").arg(locale.toString(minimum), locale.toString(maximum));
}

void TCountEdit::typed(const QString &typedText)
{
    // Only digits count, blanks around them aside; a text that holds anything else, or too many
    // digits, is not a value.
    const QString text = typedText.trimmed();
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    m_bad = !text.isEmpty() && !(digitsOnly && ok);
    if (digitsOnly && ok)
        m_value = v;
    else
        m_value.reset();
    Q_EMIT valueEdited();
}

void TCountEdit::showValue()
{
    if (!m_value)
        setText(QString());
    else if (hasFocus())
        setText(QString::number(*m_value));
    else
        setText(QLocale::system().toString(*m_value) + (m_suffix.isEmpty() ? QString() : u' ' + m_suffix));
}

bool TCountEdit::checkRange(bool byMouse)
{
    if (!m_bad && (!m_value || (*m_value >= m_min && *m_value <= m_max))) {
        m_accepted = m_value;
        return true;
    }
    m_value = m_accepted;
    m_bad = false;
    showValue();
    Q_EMIT valueEdited();
    if (!byMouse) {
        ShowMsg(RangeText(m_min, m_max));
        Q_EMIT refused(false);
        return false;
    }
    // A message opened while the button is held would block the window its release belongs to: the
    // pressed button would keep the mouse and the dialog would wait for a release that never comes.
    Q_EMIT refused(true);
    m_messageAfterRelease = true;
    qApp->installEventFilter(this);
    return false;
}

bool TCountEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_messageAfterRelease && event->type() == QEvent::MouseButtonRelease) {
        m_messageAfterRelease = false;
        qApp->removeEventFilter(this);
        // Once the release has reached its widget.
        QTimer::singleShot(0, this, [this] { ShowMsg(RangeText(m_min, m_max)); });
    }
    return QLineEdit::eventFilter(watched, event);
}

void TCountEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    showValue();
    selectAll();
}

void TCountEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the window (another program, a menu) is no decision about the value.
    const bool decided = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (decided && isVisible() && !checkRange(event->reason() == Qt::MouseFocusReason)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    showValue();
}

void TCountEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) showValue();
}
