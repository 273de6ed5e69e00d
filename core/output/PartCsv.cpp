/*
 * Builds the CSV text of a job's parts in memory and then writes it with WriteFileAtomically. Each
 * part passes through row for its fields and line for quoting and the row end, its lengths turned
 * from hundredths of a millimetre by PartCsvLength; the header comes first even when the job has
 * no parts. The TPartCsv functions only return translatable messages.
 */
#include "core/output/PartCsv.h"

#include "core/app/ErrorText.h"
#include "core/output/FileError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString TPartCsv::Title()
{
    return tr("Export dielcov do CSV");
}
QString TPartCsv::CommonFilter()
{
    return tr("CSV – bežné stĺpce (*.csv)");
}
QString TPartCsv::FullFilter()
{
    return tr("CSV – všetky údaje dielcov (*.csv)");
}
QString TPartCsv::NoParts()
{
    return tr("Zákazka nemá žiadne dielce !");
}
QString TPartCsv::ReadFailed()
{
    return tr("Prepáčte, nemôžem načítať dielce zákazky !");
}
QString TPartCsv::WriteFailed(const QString &path, const QString &reason)
{
    return AppendErrorText(reason, tr("Prepáčte, nemôžem zapísať súbor %1 !").arg(path));
}

QStringList PartCsvHeader(PartCsvLayout layout)
{
    if (layout == PartCsvLayout::Common)
        return {u"Length"_s, u"Width"_s, u"Qty"_s, u"Material"_s, u"Label"_s, u"Enabled"_s};
    return {u"Product"_s,  u"Number"_s, u"Name"_s,  u"Code"_s,  u"Length"_s, u"Width"_s, u"Qty"_s,
            u"Material"_s, u"Grain"_s,  u"Edge1"_s, u"Edge2"_s, u"Edge3"_s,  u"Edge4"_s, u"Note"_s};
}

QString PartCsvLength(int dimensionUnit, qint64 hundredths)
{
    // Hundredths of a millimetre per unit, and the decimals that keep every hundredth.
    static constexpr struct {
        qint64 per;
        int decimals;
    } units[] = {{100, 2}, {1000, 3}, {10000, 4}, {100000, 5}, {2540, 5}};
    // The inch units (4 decimal, 5 fractions, 6 feet and inches) all write decimal inches.
    const auto &u = units[dimensionUnit >= 4 && dimensionUnit <= 6 ? 4 : std::clamp(dimensionUnit, 0, 3)];
    QString text = QString::number(double(hundredths) / double(u.per), 'f', u.decimals);
    // Trailing zeros and then a bare point are chopped: unit 0 and 123450 give "1234.50", then
    // "1234.5". The point check keeps "100" from losing its zeros.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // A negative value rounded to zero would print as "-0.00…" and shrink to "-0"; it is written
    // as 0 instead.
    return text == u"-0"_s ? u"0"_s : text;
}

QString PartCsvField(const QString &value)
{
    static const QString special = u",\"\r\n"_s;
    // Only a comma, quote, CR or LF forces quotes; leading or trailing spaces do not. Example: say
    // "hi" becomes "say ""hi""".
    if (std::none_of(value.cbegin(), value.cend(), [](QChar c) { return special.contains(c); })) return value;
    QString quoted = value;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

namespace
{
QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QStringList row(const TJobParts &parts, const TJobPart &p, PartCsvLayout layout, int unit)
{
    const QString length = PartCsvLength(unit, p.length), width = PartCsvLength(unit, p.width);
    const QString pieces = QString::number(p.pieces);
    // The common layout always writes Enabled as true and puts the part's name under Label.
    if (layout == PartCsvLayout::Common) return {length, width, pieces, p.materialCode, p.name, flag(true)};
    // value() gives an empty product when the part's product index is out of range, so the name
    // column is then empty.
    return {parts.products.value(p.product).name,
            QString::number(p.number),
            p.name,
            p.code,
            length,
            width,
            pieces,
            p.materialCode,
            flag(p.grain),
            p.edgeCodes[0],
            p.edgeCodes[1],
            p.edgeCodes[2],
            p.edgeCodes[3],
            p.note};
}

QString line(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << PartCsvField(f);
    return quoted.join(u',') + u"\r\n"_s;
}
} // namespace

QByteArray PartCsvBytes(const TJobParts &parts, PartCsvLayout layout, int dimensionUnit)
{
    QString text = line(PartCsvHeader(layout));
    for (const TJobPart &p : parts.parts)
        text += line(row(parts, p, layout, dimensionUnit));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool WritePartCsv(const QString &path, const TJobParts &parts, PartCsvLayout layout, int dimensionUnit, QString *reason)
{
    return WriteFileAtomically(path, PartCsvBytes(parts, layout, dimensionUnit), reason);
}
