#pragma once

#include "core/output/JobParts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A job's parts as a CSV file (RFC 4180: comma separated, fields with a comma, a quote or a line
// end quoted, quotes doubled, CR LF after every row), UTF-8 with a byte-order mark: spreadsheets on
// Windows read a CSV without one in the system's code page and garble every accented letter, while
// other spreadsheets and optimizers skip the mark.
//
// Lengths are plain numbers with a decimal point in the user's dimension unit (mm, cm, dm, m; for
// the three inch units decimal inches), at most five decimals, trailing zeros dropped; no unit name.
//
// The common layout, one row per part, the header named so:
//   Length,Width,Qty,Material,Label,Enabled
//   Qty: the part's quantity; Material: the board's code; Label: the part's name; Enabled: true.
//
// The full layout, every field of a part, one row per part in the order of the cutting list:
//   Product,Number,Name,Code,Length,Width,Qty,Material,Grain,Edge1,Edge2,Edge3,Edge4,Note
//   Product: the product's name; Number: the part's number within its product; Name, Code: the
//   part's; Qty: the part's quantity (not multiplied by the product's); Material: the board's code;
//   Grain: true when the grain runs along the length, else false; Edge1..Edge4: the strip codes of
//   sides 1 top, 2 right, 3 bottom, 4 left (empty: no strip); Note: the part's note, line ends kept.
enum class PartCsvLayout { Common, Full };

QStringList PartCsvHeader(PartCsvLayout layout);
// A stored length in the user's dimension unit, as the CSV writes it.
QString PartCsvLength(int dimensionUnit, qint64 hundredths);
// One field quoted when it needs to be.
QString PartCsvField(const QString &value);
// The whole file: byte-order mark, header, rows.
QByteArray PartCsvBytes(const TJobParts &parts, PartCsvLayout layout, int dimensionUnit);

// Writes the file atomically: an existing file is replaced only once the new one is complete.
// False with the reason for the user otherwise.
bool WritePartCsv(const QString &path, const TJobParts &parts, PartCsvLayout layout, int dimensionUnit,
                  QString *reason);

// Texts of the CSV export.
class TPartCsv
{
    Q_DECLARE_TR_FUNCTIONS(TPartCsv)
public:
    static QString Title();
    static QString CommonFilter();
    static QString FullFilter();
    static QString NoParts();
    static QString ReadFailed();
    static QString WriteFailed(const QString &path, const QString &reason);
};
