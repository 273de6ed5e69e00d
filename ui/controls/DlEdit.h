#pragma once

#include "core/data/PartRules.h"

#include <QChar>
#include <QLineEdit>
#include <QString>

#include <optional>

class QFocusEvent;
class QKeyEvent;

// Text and key rules of the dimension edit, usable without a widget. A value is a whole number of
// hundredths of a millimetre; a unit is the dimension unit index 0..6 (mm, cm, dm, m, decimal inch,
// inch with fraction, feet and inches). `ds` is the decimal separator of the user's locale.
namespace DimensionEdit
{

inline constexpr int UnitCount = 7;
inline constexpr int MaxTextLength = 12;                    // what the user may type or paste
inline constexpr qint64 MaxValue = PartRules::MaxDimension; // more is cleared at key-up
inline constexpr QChar InchMark = u'"';
inline constexpr QChar FootMark = u'\'';

struct FeetInches {
    qint32 feet = 0;
    qint32 inches = 0;
    long double fraction = 0; // 0 <= fraction < 1 once normalised
};

// Hundredths of a millimetre per unit (per inch for units 4 to 6); 0 for an unknown unit.
long double UnitFactor(int unit);
// Most digits accepted before and after the separator in the decimal units 0..4; 0 otherwise.
int DigitsBefore(int unit);
int DigitsAfter(int unit);
// The mark shown after the number when the edit has no focus: " mm" ... or the inch or foot mark.
QString UnitMarkText(int unit);
// The unit chosen by a typed letter (M, C, D, T, N, I, F in either case), or -1.
int UnitForLetter(QChar c);

// Round to nearest with halves to even.
long double RoundHalfEven(long double x);
// Shortest general form: at most 15 significant digits, no grouping; scientific only below
// 0.00001 or from 1E15 on.
QString FormatGeneral(long double x, const QString &ds);
// Reads a decimal number written with `ds` (sign and exponent allowed); nullopt if it is not one.
std::optional<long double> ReadGeneral(const QString &s, const QString &ds);

// Splits a value into feet (unit 6 only), whole inches and the fraction of an inch.
FeetInches SplitValue(qint64 value, int unit);
// "1' 5 3/8\"" with marks, "1 5 3/8" without; the fraction is shown in 64ths, reduced.
QString FormatFeetInches(const FeetInches &fi, int unit, bool withMarks);
// Reads [feet space] inches [space numerator/denominator]; unreadable text gives all zeros.
FeetInches ParseFeetInches(QString s, int unit);
// The value of feet, inches and fraction.
qint64 InchesToValue(const FeetInches &fi);

// The text shown for a value: with the unit mark when the edit has no focus.
QString ValueText(qint64 value, int unit, bool withMarks, const QString &ds);
// The number part of a displayed text: trailing characters up to the last digit are dropped
// (the unit mark); "0" for an empty text or the separator alone; empty when no digit is left.
QString NumberPart(const QString &text, const QString &ds);
// The value of a text in a decimal unit (0..4); nullopt when the text is not a number.
std::optional<qint64> ReadDecimalValue(const QString &text, int unit, const QString &ds);

int CountSpaces(const QString &s);

// What the edit looks like when a character is typed.
struct TypingState {
    QString text;
    int caret = 0; // characters before the caret (start of the selection when there is one)
    bool hasSelection = false;
    int unit = 0;
    int digitsBefore = 0;
    int digitsAfter = 0;
    QString ds;
};
// The text a typed printable character puts into the edit (a "," or "." becomes `ds`), or an
// empty string when the unit's rules discard it.
QString FilterChar(QChar c, const TypingState &state);
// Whether typing could turn `before` into `after`: the characters `after` holds in place of a part
// of `before` (a paste, a drop) each pass FilterChar unchanged, typed one after the other from where
// they start. A deletion always could. `rules` gives the unit, digits and separator.
bool CouldBeTyped(const QString &before, const QString &after, const TypingState &rules);

} // namespace DimensionEdit

// One-line edit holding one length. With the focus it shows the bare number in its unit, without
// it the number and the unit mark. Set Jednotka before use: until then no digit is accepted.
class TDlEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(quint8 Jednotka READ Jednotka WRITE SetJednotka)
    Q_PROPERTY(qint64 Hodnota READ GetHodnota WRITE SetHodnota)

public:
    explicit TDlEdit(QWidget *parent = nullptr);
    ~TDlEdit() override;

    quint8 Jednotka() const { return FDlJ; }
    void SetJednotka(quint8 u);
    void SetHodnota(qint64 v);
    // Reads the value back from the text (units 5 and 6 only while focused) and keeps it.
    qint64 GetHodnota();

Q_SIGNALS:
    // Every change of the text except the redisplay on entering and leaving.
    void changed();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    class TypedLengthLimit;
    friend class TypedLengthLimit;

    void Change();
    void SetFocusedState(bool b);
    QString UnitMark(const QString &s) const;
    QString FormatFeetInches(bool withMarks) const;
    void ParseFeetInches(const QString &s);
    int CountSpaces() const;
    void WriteText(const QString &s);
    QString DecimalText() const;
    // The unit's typing rules, without the text and caret.
    DimensionEdit::TypingState typingRules() const;
    bool HasFocusState() const { return FFocused; }
    static QString DecimalSeparator();

    qint32 xPocetInt = 0;
    qint32 xPocetDes = 0;
    qint32 xFt = 0;
    qint32 xIn = 0;
    long double xFr = 0;
    quint8 FDlJ = 0;
    qint64 FHodnota = 0;
    bool FNoChange = false;
    bool FFocused = false;

    bool m_writing = false; // the program itself is writing the text
    bool m_typing = false;  // a key the typing rules passed is reaching the text
    QString m_lastText;     // the text as last changed
};
