#pragma once

#include <QLineEdit>

#include <optional>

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
    // A value outside the range was refused; byMouse: the focus was leaving for a mouse press, and
    // the message follows once the button is released (else it has been shown).
    void refused(bool byMouse);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    bool m_messageAfterRelease = false;
};
