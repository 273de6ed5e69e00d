/*
 * Converts stored lengths (hundredths of a millimetre) and areas (squares of that unit) into the
 * units of the unit table, and formats numbers, amounts and dimensions as text in the user's
 * locale; it also holds small file, desktop and screen helpers. Numbers first go through
 * ToDecimal, which rounds an 18-significant-digit decimal string rather than the binary value.
 * Compose then writes the digits in the locale's notation, and NoBreak keeps the text on one line.
 * FormatLength and FormatArea feed the unit conversion into FormatNumber, while FormatDimension
 * writes metric, inch and foot notation itself. No state is kept between calls.
 */
#include "core/units/Basic.h"

#include "core/app/Msg.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

// Rows with code 0 are separators; UnitName returns early for code 0, so a separator's dashes are
// never returned as a name.
const std::array<UnitEntry, UnitCount> UnitTable = {{
    {1000, u"mm"},       {1010, u"cm"},       {1020, u"dm"},       {1030, u"m"},        {1040, u"km"},
    {1100, u"in"},       {1110, u"ft"},       {1120, u"yd"},       {1130, u"mile"},     {0, u"----------"},
    {2000, u"mm\u00B2"}, {2010, u"cm\u00B2"}, {2020, u"dm\u00B2"}, {2030, u"m\u00B2"},  {2100, u"in\u00B2"},
    {2110, u"ft\u00B2"}, {2120, u"yd\u00B2"}, {0, u"----------"},  {3000, u"mm\u00B3"}, {3010, u"cm\u00B3"},
    {3020, u"dm\u00B3"}, {3030, u"m\u00B3"},  {3040, u"ml"},       {3050, u"hl"},       {3060, u"l"},
    {3100, u"in\u00B3"}, {3110, u"ft\u00B3"}, {3120, u"yd\u00B3"}, {0, u"----------"},  {4000, u"mg"},
    {4010, u"g"},        {4020, u"kg"},       {4030, u"q"},        {4040, u"t"},        {4100, u"lb"},
    {0, u"----------"},  {5000, u"sek."},     {5010, u"min."},     {5020, u"hod."},     {0, u"----------"},
    {9000, u"ks"},       {9010, u"tis.ks."},  {9020, u"x"},        {9030, u"bal."},
}};

namespace
{

constexpr QChar NoBreakSpace(0x00A0);

// Hundredths of a millimetre per unit; 0 for codes that are not lengths. The mile is 1 609 m.
qint64 LengthFactor(quint16 code)
{
    switch (code) {
    case 1000:
        return 100;
    case 1010:
        return 1000;
    case 1020:
        return 10000;
    case 1030:
        return 100000;
    case 1040:
        return 100000000;
    case 1100:
        return 2540;
    case 1110:
        return 30480;
    case 1120:
        return 91440;
    case 1130:
        return 160900000;
    default:
        return 0;
    }
}

// The factor of the matching length unit, used twice for an area; 0 for codes that are not areas.
qint64 AreaFactor(quint16 code)
{
    // PlToMJ divides by this factor twice, so for m² a stored 100000 × 100000 = 10^10 gives 1.
    switch (code) {
    case 2000:
        return 100;
    case 2010:
        return 1000;
    case 2020:
        return 10000;
    case 2030:
        return 100000;
    case 2100:
        return 2540;
    case 2110:
        return 30480;
    case 2120:
        return 91440;
    default:
        return 0;
    }
}

// A non-negative decimal number as plain ASCII digits.
struct Decimal {
    bool negative = false;
    std::string intDigits = "0";
    std::string fracDigits;
};

// The 18 significant digits of a > 0 and the power of ten of the first one.
void SignificantDigits(long double a, int precision, std::string &digits, int &exponent)
{
    // The "%.17Le" output is one digit, a point, 17 digits and an exponent, well within 64 bytes.
    char buf[64];
    // For a = 0.125 and precision 18 this prints "1.25000000000000000e-01", giving digits
    // "125000000000000000" and exponent -1.
    std::snprintf(buf, sizeof buf, "%.*Le", precision - 1, a);
    digits.assign(1, buf[0]);
    const char *e = std::strchr(buf, 'e');
    // Starts at buf + 2 to skip the decimal point after the first digit.
    if (precision > 1) digits.append(static_cast<const char *>(buf + 2), e);
    exponent = std::atoi(e + 1);
}

// x to `decimals` places, rounded half away from zero on its 18-digit decimal value, the way the
// program's numbers always rounded (the binary value would round 0.125 down).
Decimal ToDecimal(long double x, int decimals)
{
    Decimal r;
    const long double a = std::fabs(x);
    std::string d;
    int e = 0;
    if (a != 0) SignificantDigits(a, 18, d, e);
    // keep counts the significant digits at or above the last kept place: 0.125 to 2 decimals has
    // e = -1 and keep = 2, so d[2] = '5' rounds "12" up to "13", giving 0.13.
    const int keep = e + decimals + 1;
    if (!d.empty() && keep < int(d.size())) {
        // keep = 0 means the first digit sits just past the last place, for example 0.6 to 0
        // decimals, so d empties, gets a '1' inserted and e becomes 0, giving 1. With keep < 0 the
        // value rounds to nothing.
        const bool up = keep >= 0 && d[keep] >= '5';
        d.resize(std::max(keep, 0));
        if (up) {
            int i = int(d.size()) - 1;
            // The carry turns trailing nines to zeros: 9.996 to 2 decimals makes d "999" → "000",
            // then a leading '1' and e = 1, giving 10.00.
            while (i >= 0 && d[i] == '9')
                d[i--] = '0';
            if (i >= 0) {
                ++d[i];
            } else {
                d.insert(d.begin(), '1');
                ++e;
            }
        }
    }
    // Maps a decimal place (0 for units, -1 for tenths) to index e - place in d; places outside d
    // are zeros.
    auto digitAt = [&](int place) {
        const int idx = e - place;
        return idx >= 0 && idx < int(d.size()) ? d[idx] : '0';
    };
    r.intDigits.clear();
    // Starts at the highest place but never below 0, so values under 1 and x = 0 (empty d) still
    // get an integer digit "0".
    for (int p = d.empty() ? 0 : std::max(e, 0); p >= 0; --p)
        r.intDigits.push_back(digitAt(p));
    for (int p = -1; p >= -decimals; --p)
        r.fracDigits.push_back(digitAt(p));
    // Sign only when a kept digit is non-zero, so -0.001 to 2 places shows "0.00", not "-0.00".
    r.negative = x < 0 && d.find_first_not_of('0') != std::string::npos;
    return r;
}

// The locale of the user's number format, always grouping: the C locale omits groups by default.
QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

// Shifts each ASCII digit onto the locale's zero digit when that is a single UTF-16 unit other
// than '0'; the input must hold only '0'–'9'.
QString LocalDigits(const std::string &digits, const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    QString out = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (zero.size() == 1 && zero.at(0) != u'0') {
        for (QChar &c : out)
            c = QChar(char16_t(zero.at(0).unicode() + (c.unicode() - u'0')));
    }
    return out;
}

// The number in the locale's notation.
QString Compose(const Decimal &dec, const QLocale &locale)
{
    QString text;
    // Up to 18 digits always fit in a qint64 for strtoll; longer integer parts are grouped by
    // hand.
    if (dec.intDigits.size() <= 18) {
        // Qt knows the locale's group sizes; ask it for the integer part.
        text = locale.toString(std::strtoll(dec.intDigits.c_str(), nullptr, 10));
    } else {
        const QString digits = LocalDigits(dec.intDigits, locale);
        const QString sep = locale.groupSeparator();
        for (qsizetype i = 0; i < digits.size(); ++i) {
            // A separator goes before every digit whose count of remaining digits is a multiple of
            // three, so groups are always threes.
            if (i > 0 && (digits.size() - i) % 3 == 0) text += sep;
            text += digits.at(i);
        }
    }
    // The fraction is never grouped, and without fraction digits no decimal point is written.
    if (!dec.fracDigits.empty()) text += locale.decimalPoint() + LocalDigits(dec.fracDigits, locale);
    if (dec.negative) text.prepend(locale.negativeSign());
    return text;
}

// A number must never break apart at the end of a line.
QString NoBreak(QString text)
{
    return text.replace(u' ', NoBreakSpace);
}

QString NonFinite(long double x)
{
    // Fixed ASCII text, whatever the locale.
    if (std::isnan(x)) return u"NAN"_s;
    return x < 0 ? u"-INF"_s : u"INF"_s;
}

} // namespace

QString UnitName(quint16 code)
{
    if (code == 0) return {};
    for (const UnitEntry &unit : UnitTable) {
        if (unit.code == code) return unit.name.toString();
    }
    return {};
}

long double DlToMJ(quint16 code, qint64 value)
{
    const qint64 factor = LengthFactor(code);
    if (factor == 0) {
        // Shows the value followed by "-?" and gives 0 in place of a length.
        ShowMsg(QString::number(value) + u"-?"_s);
        return 0;
    }
    return static_cast<long double>(value) / factor;
}

long double PlToMJ(quint16 code, qint64 value)
{
    const qint64 factor = AreaFactor(code);
    if (factor == 0) {
        ShowMsg(u"PlToMJ "_s + QString::number(value) + u'/' + QString::number(code));
        return 0;
    }
    return static_cast<long double>(value) / factor / factor;
}

// Unlike ToDecimal this rounds the scaled binary value: 2.5 with d = 0 gives whole 2 and remainder
// 0.5, so 3; -2.5 gives -3.
long double RoundHalfUp(long double x, qint16 d)
{
    if (x == 0) return 0;
    const long double p = std::pow(10.0L, static_cast<long double>(d));
    const long double a = std::fabs(x) * p;
    const long double whole = std::trunc(a);
    const long double r = (whole + (a - whole >= 0.5L ? 1 : 0)) / p;
    return x < 0 ? -r : r;
}

QString FormatNumber(long double x, qint16 decimals)
{
    if (!std::isfinite(x)) return NonFinite(x);
    Decimal dec;
    // Eight places, then trailing zeros are cut, so 1.50 shows as "1.5" and 3.0 as "3".
    if (decimals < 0) {
        dec = ToDecimal(x, 8);
        const auto last = dec.fracDigits.find_last_not_of('0');
        dec.fracDigits.resize(last == std::string::npos ? 0 : last + 1);
    } else {
        // At most 18 decimals, matching the digits ToDecimal can supply.
        dec = ToDecimal(x, std::min<int>(decimals, 18));
    }
    return NoBreak(Compose(dec, NumberLocale()));
}

QString FormatHundredths(qint64 value)
{
    // From the integer's digits: a binary float would lose cents of the largest sums.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    std::string digits = std::to_string(magnitude);
    // Padding to three digits keeps an integer digit: 5 becomes "005", split into "0" and "05",
    // shown as 0.05.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    Decimal dec;
    dec.negative = value < 0;
    dec.intDigits = digits.substr(0, digits.size() - 2);
    dec.fracDigits = digits.substr(digits.size() - 2);
    return NoBreak(Compose(dec, NumberLocale()));
}

QString FormatDimension(int unit, bool withUnit, qint64 value)
{
    // Hundredths of a millimetre per mm, cm, dm and m, matching units 0 to 3.
    static constexpr int metricFactor[] = {100, 1000, 10000, 100000};
    static constexpr char16_t metricName[][3] = {u"mm", u"cm", u"dm", u"m"};
    if (unit >= 0 && unit <= 3) {
        QString text = FormatNumber(static_cast<long double>(value) / metricFactor[unit], -1);
        if (withUnit) text += NoBreakSpace + QString::fromUtf16(metricName[unit]);
        return text;
    }
    if (unit == 4) {
        // 2540 stored units per inch, rounded to thousandths: 3810 gives 1.5 and "1.5\"".
        const long double thousandths = std::nearbyint(static_cast<long double>(value) / 2540 * 1000);
        return FormatNumber(thousandths / 1000, -1) + u'"';
    }
    if (unit != 5 && unit != 6) return {};

    const bool negative = value < 0;
    // Works on the magnitude; the sign is written first.
    const long double inches = std::fabs(static_cast<long double>(value)) / 2540;
    long double fraction = inches - std::trunc(inches);
    qint64 whole = static_cast<qint64>(std::nearbyint(std::trunc(inches)));
    // Fractions of 0.01 inch or less are dropped; 1.5 inches has fraction 0.5, which is 32
    // sixty-fourths.
    qint64 sixtyFourths = fraction > 0.01L ? static_cast<qint64>(std::nearbyint(fraction * 64)) : 0;
    if (sixtyFourths == 64) {
        // Within half a 64th below the next inch: show that inch instead of "1/1".
        ++whole;
        sixtyFourths = 0;
    }
    qint64 feet = 0;
    if (unit == 6) {
        feet = whole / 12;
        whole %= 12;
    }
    QString r = negative ? u"-"_s : QString();
    if (feet > 0) r += QString::number(feet) + u'\'';
    if (whole > 0) {
        if (!r.isEmpty()) r += NoBreakSpace;
        r += QString::number(whole);
    }
    if (sixtyFourths > 0) {
        if (!r.isEmpty()) r += NoBreakSpace;
        qint64 d = 64;
        // Halves both parts while both are even, so 32/64 becomes 1/2 and 6/64 becomes 3/32.
        while (sixtyFourths % 2 == 0 && d % 2 == 0) {
            sixtyFourths /= 2;
            d /= 2;
        }
        r += QString::number(sixtyFourths) + u'/' + QString::number(d) + u'"';
    }
    // A fraction already ends with the inch mark, so the mark is added only for a whole inch
    // count; 24 inches in unit 6 gives "2'" with no inch part.
    if (whole > 0 && !r.contains(u'/')) r += u'"';
    return r;
}

QString FormatLength(quint16 code, bool withUnit, qint64 value)
{
    QString text = FormatNumber(DlToMJ(code, value), -1);
    if (withUnit) text += NoBreakSpace + UnitName(code);
    return text;
}

QString FormatArea(quint16 code, bool withUnit, qint64 value)
{
    // Four decimals are fixed first; FormatNumber then drops trailing zeros.
    QString text = FormatNumber(RoundHalfUp(PlToMJ(code, value), 4), -1);
    if (withUnit) text += NoBreakSpace + UnitName(code);
    return text;
}

QString SafeFileName(const QString &s)
{
    QString name = s;
    // A CRLF pair becomes one blank here, where the character pass below would make two.
    name.replace(u"\r\n"_s, u" "_s);
    // A line end or tab in a stored name would end up in the file's name.
    for (QChar &c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    for (const QChar c : QStringView(u"<>|\\:/\"?*"))
        name.replace(c, u'_');
    // Only U+0020 is trimmed, which includes blanks made from control characters above.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name.at(first) == u' ')
        ++first;
    while (last > first && name.at(last - 1) == u' ')
        --last;
    return name.mid(first, last - first);
}

bool FileExistsQuiet(const QString &path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void OpenDocument(const QString &pathOrAddress)
{
    if (pathOrAddress.isEmpty()) return;
    const QUrl url(pathOrAddress, QUrl::StrictMode);
    // A one-letter scheme is a drive letter, not an address.
    if (url.isValid() && url.scheme().size() > 1) {
        QDesktopServices::openUrl(url);
    } else if (QFileInfo(pathOrAddress).isAbsolute() || QFileInfo::exists(pathOrAddress)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(pathOrAddress));
    } else {
        QDesktopServices::openUrl(QUrl::fromUserInput(pathOrAddress));
    }
}

int ScaleToScreen(int a)
{
    // Only a GUI application has screens, so a core-only application gets a unchanged.
    const QScreen *screen =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) return a;
    const int dpi = qRound(screen->logicalDotsPerInch());
    // The product is taken in 64 bits: a = 100 at 144 dpi gives 150.
    return static_cast<int>(static_cast<qint64>(a) * dpi / 96);
}
