#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads a part list written by a spreadsheet or another cut-list program: CSV or tab-separated
// text, from a file's bytes or pasted text. Rows are read one at a time, so that the first ones
// can be shown before the rest of a long file has been looked at.
namespace PartList
{

// What a column of the list holds.
enum class Column {
    Ignore,
    Length,
    Width,
    Quantity,
    Name,
    Code,
    Material,
    Grain,
    Strip1,
    Strip2,
    Strip3,
    Strip4,
    Note,
    Enabled
};
inline constexpr int ColumnKindCount = 14;

// Units a list's lengths may be written in: 0 mm, 1 cm, 2 dm, 3 m, 4 inches (decimal or with a
// fraction, "12 3/8").
inline constexpr int UnitCount = 5;
// The import's unit for a dimension unit of the settings (inches with fractions, feet: inches).
int UnitForDimensionUnit(int dimensionUnit);
// Hundredths of a millimetre per unit.
qint64 UnitFactor(int unit);

struct Format {
    QByteArray encoding = "UTF-8"; // for a file; pasted text has none
    QChar separator = u',';
    QChar decimal = u'.';
    bool header = false; // the first row names the columns
    int unit = 0;
};

// The 8-bit codec of the system when it has one, else the usual one of the program's language
// (windows-1250 for Central Europe, -1251 Cyrillic, -1254 Turkish, -1252 otherwise).
QByteArray SystemEightBitEncoding();
// UTF-8 when the bytes start with its mark or are valid UTF-8, UTF-16 by its mark, else the 8-bit
// code page GuessEightBitEncoding finds.
QByteArray DetectEncoding(const QByteArray &bytes, const QByteArray &fallback);
// The code page among the fallback, windows-1250, -1252 and -1251 that reads the bytes as the most
// plausible text: one that leaves a byte undefined is out; letters beside letters of their own
// script count for it; symbols inside words, other scripts beside letters, runs of accented Latin
// letters, accented letters standing alone and letters its users hardly write count against it.
// A tie goes to the fallback (windows-1254 is tried only as the fallback: it differs from -1252 in
// six letters only).
QByteArray GuessEightBitEncoding(const QByteArray &bytes, const QByteArray &fallback);
// Whether a codec of that name can be used here.
bool EncodingAvailable(const QByteArray &name);

// The column a header names, compared without case, accents, blanks and a unit in brackets
// ("Length (mm)"); Ignore for a name nobody uses.
Column ColumnForHeader(const QString &name);

// Reads a number written with that decimal sign (blanks and no-break spaces ignored); false when
// the text is not one.
bool ReadDecimal(const QString &text, QChar decimal, long double *value);
// A length in the unit as hundredths of a millimetre, rounded; false when the text is not a
// number (inches also as "12 3/8" or "3/8").
bool ReadLength(const QString &text, QChar decimal, int unit, qint64 *value);

struct Row {
    int line = 0; // the line of the file the row starts on, from 1
    QStringList fields;
    bool unclosedQuote = false; // the file ended inside a quoted field
};

class Reader
{
public:
    // A file's bytes: the encoding is detected (fallback for bytes that are not UTF-8), then the
    // separator, the decimal sign and a header row.
    Reader(const QByteArray &bytes, const QByteArray &fallbackEncoding);
    // Pasted text: separator, decimal sign and header detected.
    explicit Reader(const QString &text);

    const Format &format() const { return m_format; }
    // Another format; a new encoding decodes the bytes again. Reading starts over.
    void setFormat(const Format &format);
    bool fromFile() const { return m_fromFile; }

    // The first row's fields when the format has a header row, else empty.
    QStringList headerNames() const { return m_header; }
    // How many columns the first rows have (the widest of them).
    int columnCount() const { return m_columns; }
    // The columns named by the header, else the common cut-list order (length, width, quantity,
    // material, name, enabled).
    QVector<Column> detectedMapping() const;

    // The next data row (blank lines skipped); false at the end.
    bool next(Row *row);
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Reading starts again with the first data row.
    void rewind();
    // How far reading has come, 0..1000.
    int progress() const;

private:
    void decode();
    void detectLayout();
    bool scanRow(Row *row);
    // The widest of the first rows; score: how many of them have as many fields as the first, if
    // more than one.
    int countColumns(int *score);

    QByteArray m_bytes;
    QString m_text;
    Format m_format;
    bool m_fromFile = false;
    QStringList m_header;
    int m_columns = 0;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace PartList
