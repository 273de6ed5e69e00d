#pragma once

#include <QByteArray>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <array>

class TTab;

// The job export file read by the supplier's cutting optimizer: sections [~(Z)~], [~(ZV)~] and
// [~(I)~] of ";"-separated records, CR LF line ends, in the encoding the user picks.

// The encodings of the save dialog's list, in its order.
enum class ExportEncoding { Ansi = 0, Ascii = 1, Utf16LE = 2, Utf16BE = 3, Utf8 = 4, Utf7 = 5 };

// The list's entries (not translated).
QStringList ExportEncodingNames();
// Any index outside the list means ANSI.
ExportEncoding ExportEncodingFromIndex(int index);

// Field values as the optimizer reads them.
QString ExportText(const QString &value);
QString ExportMultiLineText(const QString &value);
QString ExportInteger(qint64 value);
QString ExportFlag(bool value);
// Hundredths of a millimetre written as millimetres with a decimal comma: 123450 → "1234,5".
QString ExportLength(qint64 hundredths);

// A record has 30 positions; the line ends at the last one that is not empty.
inline constexpr int ExportFieldCount = 30;
using ExportRecord = std::array<QString, ExportFieldCount>;
QString ExportRecordLine(const ExportRecord &record);
// The lines as the file holds them: every line followed by CR LF.
QString ExportFileText(const QStringList &lines);

// One part as it goes into the file; the codes are those of its materials (empty for none).
struct ExportPart {
    QString materialCode;
    QString code;
    QString name;
    QString description;
    qint64 pieces = 0;
    bool grain = false;
    qint64 length = 0;
    qint64 width = 0;
    std::array<QString, 4> edgeCodes; // top, right, bottom, left
};

// A product with its parts as the file holds it; pieces is how many times the job makes it.
struct ExportProduct {
    QString code;
    QString name;
    QString note;
    qint64 pieces = 0;
    QVector<ExportPart> parts;
};

// A whole order: the job and its products in the file's order. Read from the database it also
// holds the products without parts, which the file leaves out.
struct ExportOrder {
    QString jobName;
    QString jobNote;
    QVector<ExportProduct> products;

    qint64 partCount() const; // part records, not pieces
};

// Collects the lines of one export file.
class TExportWriter
{
public:
    void addJob(const QString &name, const QString &note);
    // A product record followed by the header of its parts section.
    void addProduct(const QString &code, const QString &name, const QString &note, qint64 pieces);
    void addPart(const ExportPart &part);

    const QStringList &lines() const { return m_lines; }
    QString text() const { return ExportFileText(m_lines); }

private:
    void addHeader(QStringView section);
    QStringList m_lines;
};

// The lines of an order's file: products without parts are left out.
QStringList ExportOrderLines(const ExportOrder &order);

// Reads a job of the database with all its products, in the order the file lists them.
ExportOrder ReadJobOrder(QSqlDatabase db, int job, const QString &name, const QString &note);

// Builds the file of the data module's current job: its products with parts and their parts.
// Leaves the last product and its last part current. The order read goes to order when given.
QStringList BuildJobExportLines(TTab &tab, ExportOrder *order = nullptr);

// The Windows code page the optimizer's machine would use for the locale's language
// ("windows-1250", "windows-1251", …; "windows-1252" when nothing more specific fits).
QByteArray AnsiCodePageName(const QLocale &locale = QLocale());

// The file's bytes: byte-order mark (UTF-8 and UTF-16 only) and the text. Characters the code
// page (or ASCII) cannot hold become a similar letter without its accent, or "?".
QByteArray EncodeExportText(const QString &text, ExportEncoding encoding,
                            const QByteArray &ansiCodePage = AnsiCodePageName());
// UTF-7 with only letters, digits, '(),-./:? and blanks written directly.
QByteArray EncodeUtf7(QStringView text);
// A single-byte code page ("windows-125x"; "US-ASCII" for 7-bit ASCII).
QByteArray EncodeSingleByte(QStringView text, const QByteArray &codePage);
