#pragma once

#include <QString>
#include <QStringView>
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
// An exact count of hundredths (an amount in cents) with two decimals, formatted as FormatNumber
// formats every other number.
QString FormatHundredths(qint64 value);
// A stored length in a dimension unit: 0 mm, 1 cm, 2 dm, 3 m, 4 decimal inches, 5 inches with
// fractions, 6 feet and inches. The inch and foot marks are written whatever withUnit says.
QString FormatDimension(int unit, bool withUnit, qint64 value);
// A stored length in a length unit code, optionally followed by the unit's name.
QString FormatLength(quint16 code, bool withUnit, qint64 value);
// A stored area in an area unit code, rounded to four decimals, optionally with the unit's name.
QString FormatArea(quint16 code, bool withUnit, qint64 value);

// ---- Small helpers ----------------------------------------------------------------------------

// The nine characters a file name cannot hold become underscores, control characters (line ends,
// tabs) blanks; surrounding blanks go.
QString SafeFileName(const QString &s);
// Whether a file (not a folder) exists; never asks the user anything.
bool FileExistsQuiet(const QString &path);
// Hands a local path or an address to the desktop to open; the result is not checked.
void OpenDocument(const QString &pathOrAddress);

// ---- Window helpers ---------------------------------------------------------------------------

// a × logical pixels per inch of the primary screen div 96; a unchanged without a screen.
int ScaleToScreen(int a);
