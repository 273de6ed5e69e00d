#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <QtGlobal>

#include <array>

// ---- Units of measure -------------------------------------------------------------------------

// One row of the unit table. The thousands digit of the code is the kind (1 length, 2 area,
// 3 volume, 4 mass, 5 time, 9 count); the hundreds digit is 0 for metric, 1 for imperial units.
// Rows with code 0 separate the groups.
struct UnitEntry {
    quint16 code;
    QStringView name;
};

inline constexpr int UnitCount = 44;
extern const std::array<UnitEntry, UnitCount> UnitTable;

// Codes kept by the settings record for edging and sheet totals.
inline constexpr quint16 UnitMetre = 1030;
inline constexpr quint16 UnitInch = 1100;
inline constexpr quint16 UnitFoot = 1110;
inline constexpr quint16 UnitSquareMetre = 2030;
inline constexpr quint16 UnitSquareInch = 2100;
inline constexpr quint16 UnitSquareFoot = 2110;

// The table's name for the code; empty for 0 and for unknown codes.
QString UnitName(quint16 code);

// A stored length (1/100 mm) in the unit of a length code; 0 and a message for other codes.
long double DlToMJ(quint16 code, qint64 value);
// A stored area ((1/100 mm)²) in the unit of an area code; 0 and a message for other codes.
long double PlToMJ(quint16 code, qint64 value);

// x rounded to d decimals, halves away from zero.
long double RoundHalfUp(long double x, qint16 d);

// ---- Number formatting (user's locale, no-break spaces) ---------------------------------------

// decimals −1: grouped, up to eight decimals, trailing zeros dropped; otherwise exactly that many.
QString FormatNumber(long double x, qint16 decimals);
// A stored length in a dimension unit: 0 mm, 1 cm, 2 dm, 3 m, 4 decimal inches, 5 inches with
// fractions, 6 feet and inches. The inch and foot marks are written whatever withUnit says.
QString FormatDimension(int unit, bool withUnit, qint64 value);
// A stored length in a length unit code, optionally followed by the unit's name.
QString FormatLength(quint16 code, bool withUnit, qint64 value);
// A stored area in an area unit code, rounded to four decimals, optionally with the unit's name.
QString FormatArea(quint16 code, bool withUnit, qint64 value);
// x with only the decimals it needs (at most maxDecimals), with the given separators; a null
// thousands separator puts no grouping character in, a null decimal separator keeps the locale's.
QString FormatDecimalsNeeded(int maxDecimals, QChar thousandsSeparator, QChar decimalSeparator, long double x);
// The integer in number format without decimals; a null separator means no grouping character.
QString FormatWholeNumber(qint32 value, QChar thousandsSeparator);

// The plain 64-bit product (wrapping on overflow, never undefined).
qint64 Mul64(qint64 a, qint64 b);
qint64 Mul64(qint64 a, qint64 b, qint64 c);

// ---- Small helpers ----------------------------------------------------------------------------

// prefix + s, or empty when s is empty.
QString Prefixed(const QString &prefix, const QString &s);
// "(" + s + ")", or empty when s is empty.
QString InParentheses(const QString &s);
// The first character, the null character for an empty text.
QChar FirstChar(const QString &s);
int MaxOf(int a, int b);

// Lines of a text split at carriage returns; other control characters are dropped.
inline constexpr int SplitLinesMax = 100;
struct SplitLinesResult {
    std::array<QString, SplitLinesMax> lines;
    int count = 0; // lines started; 0 when the only line is empty
};
// Splits the text, keeps the result as the unit's last split and returns it.
const SplitLinesResult &SplitLines(const QString &text);
// The result of the last SplitLines call.
const SplitLinesResult &LastSplitLines();

// The nine characters a file name cannot hold become underscores; surrounding blanks go.
QString SafeFileName(const QString &s);
// Whether a file (not a folder) exists; never asks the user anything.
bool FileExistsQuiet(const QString &path);
// Hands a local path or an address to the desktop to open; the result is not checked.
void OpenDocument(const QString &pathOrAddress);

// Fills "%s", "%d", "%u", "%x" (with optional index, "-", width and precision) and "%%" from the
// arguments in order; when they do not fit the format, the format itself is returned.
QString SafeFormat(const QString &format, const QVariantList &arguments);
QString SafeFormat(const QString &format, const QStringList &arguments);

// ---- Window helpers ---------------------------------------------------------------------------

// a × logical pixels per inch of the primary screen div 96; a unchanged without a screen.
int ScaleToScreen(int a);
