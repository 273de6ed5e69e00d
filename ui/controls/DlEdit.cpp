/*
 * Converts lengths between whole hundredths of a millimetre and the texts of seven units, and
 * applies the typing rules of TDlEdit. A key press goes through keyPressEvent, which switches the
 * unit on a unit letter and passes each character through FilterChar. Pastes and other edits reach
 * TypedLengthLimit::validate, which replays them through CouldBeTyped. textChanged updates
 * m_lastText and calls Change, which emits changed and, while focused, reads the text back into
 * FHodnota. Entering and leaving rewrite the text without or with marks inside a NoChangeScope, so
 * that redisplay is not reported as a change.
 */
#include "ui/controls/DlEdit.h"
#include "ui/controls/OneLineText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QValidator>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace DimensionEdit
{

namespace
{

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Out-of-range results saturate instead of being undefined.
qint64 ToInt64(long double x)
{
    // NaN gives 0. The bounds lie just below the qint64 limits (about 9.22e18), so the cast below
    // never overflows.
    if (std::isnan(x)) return 0;
    if (x >= 9.2e18L) return std::numeric_limits<qint64>::max();
    if (x <= -9.2e18L) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(x);
}

qint32 ToInt32(qint64 x)
{
    // Clamps to the qint32 range before narrowing, so 3000000000 becomes 2147483647.
    return static_cast<qint32>(
        std::clamp<qint64>(x, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// A whole number as the inch text holds it: leading blanks and a sign allowed, nothing after the digits.
std::optional<qint32> ReadInt(const QString &s)
{
    // Example: "  -42" skips the blanks, takes the sign, reads 42 and returns -42. A trailing
    // blank fails the digit test.
    int i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) negative = s.at(i++) == u'-';
    // A text of blanks, a sign alone or an empty text gives no number.
    if (i == s.size()) return std::nullopt;
    qint64 n = 0;
    for (; i < s.size(); ++i) {
        if (!IsAsciiDigit(s.at(i))) return std::nullopt;
        n = n * 10 + (s.at(i).unicode() - u'0');
        // One past the qint32 maximum is still allowed so that -2147483648 can be read. Stopping
        // here also keeps n from overflowing on a long digit string.
        if (n > qint64(std::numeric_limits<qint32>::max()) + 1) return std::nullopt;
    }
    n = negative ? -n : n;
    if (n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min()) return std::nullopt;
    return static_cast<qint32>(n);
}

} // namespace

// Example: 12.5 mm times 100 gives 1250. An inch is 25.4 mm, which is 2540 hundredths.
long double UnitFactor(int unit)
{
    switch (unit) {
    case 0:
        return 100;
    case 1:
        return 1000;
    case 2:
        return 10000;
    case 3:
        return 100000;
    case 4:
    case 5:
    case 6:
        return 2540;
    default:
        return 0;
    }
}

int DigitsBefore(int unit)
{
    // Each decimal unit allows eight digits in all. The digits after the separator match the
    // unit's resolution in hundredths of a millimetre: mm 2, cm 3, dm 4, m 5. Decimal inches keep
    // three decimals.
    static constexpr int digits[] = {6, 5, 4, 3, 5};
    return unit >= 0 && unit <= 4 ? digits[unit] : 0;
}

int DigitsAfter(int unit)
{
    static constexpr int digits[] = {2, 3, 4, 5, 3};
    return unit >= 0 && unit <= 4 ? digits[unit] : 0;
}

QString UnitMarkText(int unit)
{
    switch (unit) {
    case 0:
        return u" mm"_s;
    case 1:
        return u" cm"_s;
    case 2:
        return u" dm"_s;
    case 3:
        return u" m"_s;
    case 4:
    case 5:
        return QString(InchMark);
    case 6:
        return QString(FootMark);
    default:
        return QString();
    }
}

int UnitForLetter(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'M':
        return 0;
    case u'C':
        return 1;
    case u'D':
        return 2;
    case u'T':
        return 3;
    case u'N':
        return 4;
    case u'I':
        return 5;
    case u'F':
        return 6;
    default:
        return -1;
    }
}

// std::nearbyint follows the current rounding mode, so 2.5 gives 2 and 3.5 gives 4.
long double RoundHalfEven(long double x)
{
    // The default rounding mode rounds ties to even.
    return std::nearbyint(x);
}

QString FormatGeneral(long double x, const QString &ds)
{
    if (std::isnan(x)) return u"NAN"_s;
    if (std::isinf(x)) return x < 0 ? u"-INF"_s : u"INF"_s;
    if (x == 0) return u"0"_s;

    // 15 significant digits; only the digits and the exponent are taken, so the C locale's point does not matter.
    char buf[64];
    // Example: 1234.5 prints as "1.23450000000000e+03". The digits become "12345" after trimming,
    // the exponent is 3, and the result is "1234" + ds + "5".
    std::snprintf(buf, sizeof buf, "%.14Le", x);
    const char *e = std::strchr(buf, 'e');
    if (!e) return QString::fromLatin1(buf);
    QString digits;
    for (const char *p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') digits += QLatin1Char(*p);
    const int exponent = std::atoi(e + 1);
    // Trailing zeros are dropped, but at least one digit remains.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString r = x < 0 ? u"-"_s : QString();
    // Fixed notation covers exponents -5 to 14. Example: 0.00125 has exponent -3, which gives "0"
    // + ds + "00" + "125".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            r += u"0"_s + ds + QString(-exponent - 1, u'0') + digits;
        } else {
            const int whole = exponent + 1;
            // Zeros pad a short mantissa. Example: 1.2e5 has digits "12" and whole 6, which gives
            // "120000".
            if (digits.size() <= whole) {
                r += digits + QString(whole - digits.size(), u'0');
            } else {
                r += digits.left(whole) + ds + digits.mid(whole);
            }
        }
    } else {
        // Example: 1.5e20 gives "1" + ds + "5E20".
        r += digits.left(1);
        if (digits.size() > 1) r += ds + digits.mid(1);
        r += u"E"_s + QString::number(exponent);
    }
    return r;
}

std::optional<long double> ReadGeneral(const QString &s, const QString &ds)
{
    QString t = s.trimmed();
    // With a separator other than a point, a point is refused and the locale's separator becomes
    // "." for std::from_chars. With ds "," the text "12,5" reads 12.5 and "12.5" is refused.
    if (ds != u"."_s) {
        if (t.contains(u'.')) return std::nullopt;
        t.replace(ds, u"."_s);
    }
    // std::from_chars does not accept a leading plus sign.
    if (t.startsWith(u'+')) t.remove(0, 1);

    // Shape: [-] digits [. digits] [e [sign] digits], with a digit in the mantissa.
    int i = 0;
    if (i < t.size() && t.at(i) == u'-') ++i;
    int mantissaDigits = 0;
    while (i < t.size() && IsAsciiDigit(t.at(i)))
        ++i, ++mantissaDigits;
    if (i < t.size() && t.at(i) == u'.') {
        ++i;
        while (i < t.size() && IsAsciiDigit(t.at(i)))
            ++i, ++mantissaDigits;
    }
    // A sign or a separator with no digit, such as "-" or ".", is refused.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) ++i;
        int exponentDigits = 0;
        while (i < t.size() && IsAsciiDigit(t.at(i)))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left after the exponent, such as "1e5x", is refused.
    if (i != t.size()) return std::nullopt;

    // The shape check leaves only ASCII characters, so Latin-1 conversion keeps them intact.
    const QByteArray ascii = t.toLatin1();
    long double value = 0;
    const auto [end, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // On a range error the sign is kept: a negative exponent gives zero, anything else gives
    // infinity. Example: "-1e5000" gives minus infinity and "1e-5000" gives 0.
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = t.contains(u"e-"_s, Qt::CaseInsensitive);
        const long double magnitude = tiny ? 0 : std::numeric_limits<long double>::infinity();
        return t.startsWith(u'-') ? -magnitude : magnitude;
    }
    if (ec != std::errc() || end != ascii.constData() + ascii.size()) return std::nullopt;
    return value;
}

FeetInches SplitValue(qint64 value, int unit)
{
    // Example: 38735 is 15.25 inches, so whole is 15 and the fraction is 0.25. For unit 6 this
    // gives 1 foot 3 inches.
    const long double i = static_cast<long double>(value) / 2540;
    const long double whole = std::trunc(i);
    qint64 inches = ToInt64(RoundHalfEven(whole));
    qint64 feet = 0;
    if (unit == 6) {
        feet = inches / 12;
        inches %= 12;
    }
    return {ToInt32(feet), ToInt32(inches), i - whole};
}

QString FormatFeetInches(const FeetInches &split, int unit, bool withMarks)
{
    // A fraction within half a 64th below the next inch shows as that inch, as the lists show it,
    // never as "1/1".
    FeetInches fi = split;
    // Example: a fraction of 0.995 times 64 rounds to 64, so it becomes one more inch and no
    // fraction.
    if (fi.fraction > 0.01L && RoundHalfEven(fi.fraction * 64) >= 64) {
        fi.fraction = 0;
        ++fi.inches;
        if (unit == 6 && fi.inches >= 12) {
            fi.feet += fi.inches / 12;
            fi.inches %= 12;
        }
    }
    QString r;
    if (fi.feet > 0) {
        r = QString::number(fi.feet);
        if (withMarks) r += FootMark;
    }
    // Inches show when there are any, and always in unit 6, so one foot exactly shows as "1' 0\"".
    const bool showInches = fi.inches > 0 || unit == 6;
    if (showInches) {
        if (!r.isEmpty()) r += u' ';
        r += QString::number(fi.inches);
    }
    // A fraction of 0.01 or less is not shown. A larger one rounds to at least 1/64.
    if (fi.fraction > 0.01L) {
        if (!r.isEmpty()) r += u' ';
        qint64 n = ToInt64(RoundHalfEven(fi.fraction * 64));
        qint64 d = 64;
        // Example: 24/64 reduces to 3/8.
        while (n % 2 == 0 && d % 2 == 0) {
            n /= 2;
            d /= 2;
        }
        r += QString::number(n) + u'/' + QString::number(d);
        if (withMarks) r += InchMark;
    }
    // The inch mark goes after the fraction when there is one, otherwise after the inches, so "5
    // 3/8\"" and "5\"".
    if (showInches && withMarks && !r.contains(u'/')) r += InchMark;
    return r;
}

FeetInches ParseFeetInches(QString s, int unit)
{
    // An empty text or one blank reads as zero.
    if (s.isEmpty() || s == u" "_s) return {};
    // The marks are removed so that a displayed text can be read back.
    s.remove(FootMark);
    s.remove(InchMark);

    bool ok = true;
    qint64 feet = 0;
    qint64 inches = 0;
    long double fraction = 0;

    const int slash = s.indexOf(u'/');
    if (slash >= 0) {
        // Example: in "1 5 3/8" the denominator is "8". The numerator is the digits back to the
        // previous space, "3", and "1 5" remains.
        const std::optional<qint32> d = ReadInt(s.mid(slash + 1));
        QString before = s.left(slash);
        QString numerator;
        int i = before.size() - 1;
        for (; i >= 0 && before.at(i) != u' '; --i)
            if (IsAsciiDigit(before.at(i))) numerator.prepend(before.at(i));
        // A space at the start leaves no inches in front of the fraction.
        s = i >= 1 ? before.left(i) : QString();
        const std::optional<qint32> n = ReadInt(numerator);
        // An unreadable numerator or denominator, or a zero denominator, fails the whole text.
        if (!n || !d || *d == 0)
            ok = false;
        else
            fraction = static_cast<long double>(*n) / *d;
    }
    if (ok && !s.isEmpty()) {
        // One space splits feet from inches. Example: "1 5 6" with no slash leaves "5 6" as
        // inches, which ReadInt refuses, so all values become zero.
        const int q = s.indexOf(u' ');
        if (q >= 0) {
            const std::optional<qint32> in = ReadInt(s.mid(q + 1));
            const std::optional<qint32> ft = ReadInt(s.left(q));
            ok = in && ft;
            if (ok) {
                inches = *in;
                feet = *ft;
            }
        } else {
            const std::optional<qint32> in = ReadInt(s);
            ok = in.has_value();
            if (ok) inches = *in;
        }
    }
    if (!ok) {
        feet = 0;
        inches = 0;
        fraction = 0;
    }

    // A fraction of one or more moves into the inches. Example: 11/8 gives 1 inch plus 0.375.
    const long double wholeOfFraction = std::trunc(fraction);
    if (wholeOfFraction > 0) {
        inches += ToInt64(RoundHalfEven(wholeOfFraction));
        fraction -= wholeOfFraction;
    }
    // Feet fold into inches and unit 6 splits them again. Example: "1 15" gives 27 inches, which
    // is 2 feet 3 inches in unit 6 and 27 inches in unit 5.
    if (feet > 0) {
        inches += 12 * feet;
        feet = 0;
    }
    if (unit == 6) {
        feet = inches / 12;
        inches %= 12;
    }
    return {ToInt32(feet), ToInt32(inches), fraction};
}

qint64 InchesToValue(const FeetInches &fi)
{
    const long double inches = 12.0L * fi.feet + fi.inches + fi.fraction;
    // Example: 1 foot 3.25 inches is 15.25 inches, times 2540 gives 38735.
    return ToInt64(RoundHalfEven(inches * 2540));
}

QString ValueText(qint64 value, int unit, bool withMarks, const QString &ds)
{
    const QString mark = withMarks ? UnitMarkText(unit) : QString();
    switch (unit) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Example: 1250 in unit 0 gives "12.5 mm".
        return FormatGeneral(static_cast<long double>(value) / UnitFactor(unit), ds) + mark;
    case 4: {
        // Decimal inches show at most three decimals.
        const long double thousandths = RoundHalfEven(static_cast<long double>(value) / 2540 * 1000);
        return FormatGeneral(thousandths / 1000, ds) + mark;
    }
    case 5:
    case 6:
        // In unit 5, zero would format as an empty text, so zero is written as "0" and the mark.
        return value != 0 ? FormatFeetInches(SplitValue(value, unit), unit, withMarks) : u"0"_s + mark;
    default:
        return QString();
    }
}

QString NumberPart(const QString &text, const QString &ds)
{
    // Example: "12.5 mm" gives "12.5", "12." gives "12" and "mm" gives an empty text.
    if (text.isEmpty() || text == ds) return u"0"_s;
    qsizetype end = text.size();
    while (end > 0 && !IsAsciiDigit(text.at(end - 1)))
        --end;
    return text.left(end);
}

std::optional<qint64> ReadDecimalValue(const QString &text, int unit, const QString &ds)
{
    const QString s = NumberPart(text, ds);
    // A text without any digit (pasted letters) is not a number either.
    if (s.isEmpty()) return std::nullopt;
    const std::optional<long double> x = ReadGeneral(s, ds);
    if (!x) return std::nullopt;
    // Example: with ds ",", the text "12,5" in unit 0 gives 12.5 times 100, which is 1250.
    return ToInt64(RoundHalfEven(*x * UnitFactor(unit)));
}

int CountSpaces(const QString &s)
{
    return static_cast<int>(s.count(u' '));
}

QString FilterChar(QChar c, const TypingState &st)
{
    const QString &t = st.text;
    if (st.unit >= 0 && st.unit <= 4) {
        if (c == u',' || c == u'.') {
            // Both keys stand for the separator. The separator is refused if one is already there,
            // if the text is empty, or if the unit has no decimals.
            if (t.contains(st.ds) || t.isEmpty() || st.digitsAfter == 0) return QString();
            return st.ds;
        }
        if (!IsAsciiDigit(c)) return QString();
        // A typed digit replaces the selection, so no digit count applies.
        if (st.hasSelection) return QString(c);
        // p counts the characters up to and including the separator, and is 0 without one.
        // Example: in mm, "123.4" with the caret at 5 has one decimal of two, so it passes, and a
        // third decimal is refused.
        const qsizetype p = t.indexOf(st.ds) + 1;
        bool passes;
        if (p == 0)
            passes = t.size() < st.digitsBefore;
        else if (st.caret >= p)
            passes = t.size() - p < st.digitsAfter;
        else
            passes = p - 1 < st.digitsBefore;
        return passes ? QString(c) : QString();
    }
    if (st.unit == 5 || st.unit == 6) {
        if (!IsAsciiDigit(c) && c != u' ' && c != u'/') return QString();
        if (st.hasSelection) return QString(c);
        const bool hasSpace = t.contains(u' ');
        const bool hasSlash = t.contains(u'/');
        bool passes;
        if (IsAsciiDigit(c)) {
            // The length limit grows with the parts already typed: 3 characters with no space or
            // slash, 6 with a slash only, 9 with a space, 12 with both.
            const int limit = hasSpace ? (hasSlash ? 12 : 9) : (hasSlash ? 6 : 3);
            passes = t.size() < limit;
        } else {
            const bool atEnd = st.caret == t.size();
            // A space or slash goes only at the end of a non-empty text. A space may not follow a
            // space or slash, and a third space is refused. Only one slash is allowed.
            if (c == u' ')
                passes = atEnd && !t.isEmpty() && !t.endsWith(u' ') && !t.endsWith(u'/') && CountSpaces(t) != 2;
            else
                passes = atEnd && !t.isEmpty() && !hasSlash;
        }
        return passes ? QString(c) : QString();
    }
    return QString();
}

bool CouldBeTyped(const QString &before, const QString &after, const TypingState &rules)
{
    // Only the changed middle part is checked. Example: from "12" to "1a2", the inserted "a" fails
    // FilterChar. A deletion inserts nothing and so passes.
    const auto [prefix, suffix] = CommonEnds(before, after);
    const QString replaced = before.mid(prefix, before.size() - prefix - suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    TypingState st = rules;
    st.text = before;
    st.caret = int(prefix);
    st.hasSelection = !replaced.isEmpty();
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        if (FilterChar(inserted.at(i), st) != QString(inserted.at(i))) return false;
        // After each character the state is the text as if typed so far, with the caret after it
        // and no selection.
        st.text = before.left(prefix) + inserted.left(i + 1) + before.right(suffix);
        st.caret = int(prefix + i + 1);
        st.hasSelection = false;
    }
    return true;
}

} // namespace DimensionEdit

using namespace DimensionEdit;

// Limits what the user types or pastes to 12 characters, and refuses a pasted or dropped text that
// typing could not produce (a sign, letters, a foreign separator); the program's own texts (a long
// feet and inches display) are never cut.
class TDlEdit::TypedLengthLimit : public QValidator
{
public:
    explicit TypedLengthLimit(TDlEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        // Texts the program writes itself pass unchecked.
        if (m_edit->m_writing) return Acceptable;
        const QString &before = m_edit->m_lastText;
        // The limit is 12 characters or the previous length, whichever is larger, so a long
        // feet-and-inches display can still be edited.
        if (input.size() > std::max<qsizetype>(MaxTextLength, before.size())) return Invalid;
        // A key that FilterChar already passed is not replayed.
        if (m_edit->m_typing) return Acceptable;
        return CouldBeTyped(before, input, m_edit->typingRules()) ? Acceptable : Invalid;
    }

private:
    TDlEdit *m_edit;
};

namespace
{

// Change processing is skipped while the edit redisplays itself on entering and leaving.
class NoChangeScope
{
public:
    // The flag is set on creation and cleared on destruction, not restored to its earlier value.
    explicit NoChangeScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~NoChangeScope() { m_flag = false; }
    NoChangeScope(const NoChangeScope &) = delete;
    NoChangeScope &operator=(const NoChangeScope &) = delete;

private:
    bool &m_flag;
};

bool IsTypedCharacter(QChar c)
{
    // Control characters and DEL are left to QLineEdit's own handling.
    return c.unicode() >= 32 && c.unicode() != 127;
}

} // namespace

TDlEdit::TDlEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TypedLengthLimit(this));
    // Composed input and dropped text would bypass the key rules.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    // m_lastText must be set before Change so that the validator compares the next edit against
    // this text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_lastText = text;
        Change();
    });
    // FDlJ starts at 0 with no digits allowed before the separator, so FilterChar refuses every
    // digit until SetJednotka runs.
    FHodnota = 0;
    WriteText(QString());
}

TDlEdit::~TDlEdit() = default;

void TDlEdit::SetJednotka(quint8 u)
{
    // An index of 7 or more is ignored.
    if (u >= UnitCount) return;
    FDlJ = u;
    // For units 5 and 6 the digit counts keep their earlier values; FilterChar does not use them
    // for those units.
    if (u <= 4) {
        xPocetInt = DigitsBefore(u);
        xPocetDes = DigitsAfter(u);
    }
    // The kept value is shown again in the new unit.
    SetHodnota(FHodnota);
}

void TDlEdit::SetHodnota(qint64 v)
{
    FHodnota = v;
    if (FDlJ == 5 || FDlJ == 6) {
        const FeetInches fi = SplitValue(v, FDlJ);
        xFt = fi.feet;
        xIn = fi.inches;
        xFr = fi.fraction;
        // Marks appear only when the edit has no focus.
        if (v != 0)
            WriteText(FormatFeetInches(!HasFocusState()));
        else
            WriteText(u"0"_s + UnitMark(UnitMarkText(FDlJ)));
    } else {
        WriteText(DecimalText());
    }
}

qint64 TDlEdit::GetHodnota()
{
    const QString ds = DecimalSeparator();
    if (FDlJ <= 4) {
        const std::optional<qint64> v = ReadDecimalValue(text(), FDlJ, ds);
        // Unreadable text is cleared and counts as 0.
        if (!v) {
            WriteText(QString());
            FHodnota = 0;
            return 0;
        }
        FHodnota = *v;
    } else {
        QString s = NumberPart(text(), ds);
        if (s.isEmpty()) s = u"0"_s;
        ParseFeetInches(s);
        // Without focus, only xFt, xIn and xFr are refreshed and FHodnota stays as it was set.
        if (HasFocusState()) FHodnota = InchesToValue({xFt, xIn, xFr});
    }
    return FHodnota;
}

void TDlEdit::Change()
{
    // Redisplay on entering and leaving is not reported.
    if (FNoChange) return;
    Q_EMIT changed();
    // Clearing the text in GetHodnota comes back here once. The empty text then reads as "0", so
    // no further write happens.
    if (HasFocusState()) GetHodnota();
}

void TDlEdit::SetFocusedState(bool b)
{
    if (b == FFocused) return;
    FFocused = b;
    update();
}

QString TDlEdit::UnitMark(const QString &s) const
{
    return HasFocusState() ? QString() : s;
}

QString TDlEdit::FormatFeetInches(bool withMarks) const
{
    return DimensionEdit::FormatFeetInches({xFt, xIn, xFr}, FDlJ, withMarks);
}

void TDlEdit::ParseFeetInches(const QString &s)
{
    const FeetInches fi = DimensionEdit::ParseFeetInches(s, FDlJ);
    xFt = fi.feet;
    xIn = fi.inches;
    xFr = fi.fraction;
}

int TDlEdit::CountSpaces() const
{
    return DimensionEdit::CountSpaces(text());
}

void TDlEdit::WriteText(const QString &s)
{
    // Restoring the earlier value, not false, keeps an outer write marked as such.
    const bool wasWriting = m_writing;
    m_writing = true;
    setText(s);
    m_writing = wasWriting;
}

QString TDlEdit::DecimalText() const
{
    return ValueText(FHodnota, FDlJ, !HasFocusState(), DecimalSeparator());
}

QString TDlEdit::DecimalSeparator()
{
    // Reads the default QLocale, not the system locale.
    return QLocale().decimalPoint();
}

void TDlEdit::focusInEvent(QFocusEvent *e)
{
    // Back from a popup or from another window: the edit never showed its marks meanwhile.
    if (FFocused) {
        QLineEdit::focusInEvent(e);
        return;
    }
    NoChangeScope noChange(FNoChange);
    // The focused state is set before the redisplay so that the text is written without marks.
    SetFocusedState(true);
    SetHodnota(FHodnota);
    QLineEdit::focusInEvent(e);
}

void TDlEdit::focusOutEvent(QFocusEvent *e)
{
    // A context menu or a switch to another window keeps the text being edited as it is.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    NoChangeScope noChange(FNoChange);
    // The state goes first so that the redisplay carries the marks.
    SetFocusedState(false);
    SetHodnota(FHodnota);
    QLineEdit::focusOutEvent(e);
}

void TDlEdit::keyPressEvent(QKeyEvent *e)
{
    // Enter never reaches the text; the dialog still gets it for its default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Ctrl or Meta without Alt is a shortcut, such as copy or paste, and is left to QLineEdit.
    // With Alt as well, the key counts as typing.
    const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const QString typed = e->text();
    if (shortcut || typed.isEmpty() || !IsTypedCharacter(typed.at(0))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (typed.size() > 1) {
        // Each character of a multi-character key text goes through the same rules.
        for (QChar c : typed) {
            QKeyEvent one(e->type(), e->key(), mods, QString(c), e->isAutoRepeat());
            keyPressEvent(&one);
        }
        e->accept();
        return;
    }

    const QChar c = typed.at(0);
    const int unit = UnitForLetter(c);
    // A unit letter switches the unit and selects all, so the next digit replaces the text. The
    // letter itself is then refused by FilterChar.
    if (unit >= 0) {
        SetJednotka(static_cast<quint8>(unit));
        selectAll();
    }
    TypingState st = typingRules();
    st.text = text();
    st.hasSelection = hasSelectedText();
    st.caret = st.hasSelection ? selectionStart() : cursorPosition();
    const QString passes = FilterChar(c, st);
    if (passes.isEmpty()) {
        e->accept();
        return;
    }
    const bool wasTyping = m_typing;
    // Set so that the validator lets the already filtered key through without replaying it.
    m_typing = true;
    if (passes == typed) {
        QLineEdit::keyPressEvent(e);
    } else {
        // The replacement event carries the locale separator in place of a typed "," or ".".
        QKeyEvent replaced(e->type(), e->key(), mods, passes, e->isAutoRepeat(), e->count());
        QLineEdit::keyPressEvent(&replaced);
        e->setAccepted(replaced.isAccepted());
    }
    m_typing = wasTyping;
}

TypingState TDlEdit::typingRules() const
{
    TypingState st;
    st.unit = FDlJ;
    st.digitsBefore = xPocetInt;
    st.digitsAfter = xPocetDes;
    st.ds = DecimalSeparator();
    return st;
}

void TDlEdit::keyReleaseEvent(QKeyEvent *e)
{
    // Clearing the text goes through Change, which reads 0 while focused.
    if (FHodnota > MaxValue) WriteText(QString());
    QLineEdit::keyReleaseEvent(e);
}
