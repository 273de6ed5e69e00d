/*
 * Reads a parts list from CSV text and writes a cutting plan as compact JSON, with every size held
 * as integer hundredths of a millimetre. ReadCutPlanCsv needs the header before any data, then
 * checks each row's four fields, using ParseMillimetres for length and width. The first bad row
 * empties the parts and records its line and message. MillimetreText and millimetres go the other
 * way, printing at most two decimals.
 */
#include "core/plan/CutPlanFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace
{

// As hundredths this limit is 10,000,000, well inside an int.
constexpr int MaxMillimetres = 100000;
constexpr int MaxQuantity = 32767;

QString lineError(int line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// A number in JSON: whole millimetres as integers, others with their decimals.
QJsonValue millimetres(qint64 hundredths)
{
    // 56000 becomes the integer 560; 55950 becomes the double 559.5.
    if (hundredths % 100 == 0) return QJsonValue(hundredths / 100);
    return QJsonValue(double(hundredths) / 100.0);
}

} // namespace

bool ParseMillimetres(QStringView text, int *hundredths)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView decimals = point < 0 ? QStringView() : text.mid(point + 1);
    // Six whole digits at most keeps toInt in range before the limit check; "5.", "5.125" and ""
    // are refused here.
    if (whole.isEmpty() || whole.size() > 6 || decimals.size() > 2 || (point >= 0 && decimals.isEmpty())) return false;
    auto digits = [](QStringView s) {
        // Only ASCII 0–9 pass, so a sign or inner space fails and negatives are refused.
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    };
    if (!digits(whole) || !digits(decimals)) return false;
    const int mm = whole.toInt();
    int fraction = decimals.isEmpty() ? 0 : decimals.toInt();
    // One decimal means tenths: "559.5" gives 5 → 50, so 55950; "559.05" keeps 5, so 55905.
    if (decimals.size() == 1) fraction *= 10;
    // Exactly 100000 is allowed, but 100000.01 is not.
    if (mm > MaxMillimetres || (mm == MaxMillimetres && fraction > 0)) return false;
    *hundredths = mm * 100 + fraction;
    return true;
}

QString MillimetreText(qint64 hundredths)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    // Example: -5 gives "-0" then "05", so "-0.05"; 55950 gives "559" and "50" chopped to "5", so
    // "559.5".
    const qint64 v = hundredths < 0 ? -hundredths : hundredths;
    QString text = sign + QString::number(v / 100);
    if (v % 100 != 0) {
        QString fraction = QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0'));
        if (fraction.endsWith(u'0')) fraction.chop(1);
        text += u'.' + fraction;
    }
    return text;
}

CutPlanCsv ReadCutPlanCsv(QByteArrayView text)
{
    CutPlanCsv result;
    auto fail = [&](int line, const QString &what) {
        result.parts.clear();
        result.errorLine = line;
        result.error = lineError(line, what);
        return result;
    };
    QString all = QString::fromUtf8(text);
    // A UTF-8 byte order mark would otherwise spoil the header match.
    if (all.startsWith(QChar(0xFEFF))) all.remove(0, 1);
    const QList<QStringView> lines = QStringView(all).split(u'\n');
    bool header = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Counts blank lines too, so errorLine matches the line as an editor shows it.
        const int line = int(i + 1);
        QStringView l = lines.at(i);
        if (l.endsWith(u'\r')) l.chop(1);
        // Blank lines are skipped before the header as well as after it.
        if (l.trimmed().isEmpty()) continue;
        const QList<QStringView> fields = l.split(u',');
        if (!header) {
            QStringList names;
            for (QStringView f : fields)
                names.append(f.trimmed().toString().toLower());
            // Names are compared trimmed and in lower case, but extra or missing columns fail.
            if (names.join(u',') != QLatin1String("length,width,quantity,grain"))
                return fail(line, QStringLiteral("the header must be length,width,quantity,grain"));
            header = true;
            continue;
        }
        if (fields.size() != 4)
            return fail(line, QStringLiteral("%1 fields, expected 4 (length,width,quantity,grain)").arg(fields.size()));
        CutPart part;
        const char *names[] = {"length", "width"};
        int *values[] = {&part.length, &part.width};
        for (int f = 0; f < 2; ++f) {
            const QStringView v = fields.at(f).trimmed();
            // ParseMillimetres accepts "0", so a zero size is refused separately.
            if (!ParseMillimetres(v, values[f]) || *values[f] == 0)
                return fail(line, QStringLiteral("%1 \"%2\" is not a size in millimetres above 0 and up to %3, "
                                                 "with a point for decimals (like 559.5)")
                                      .arg(QLatin1String(names[f]), v.toString())
                                      .arg(MaxMillimetres));
        }
        bool ok = false;
        const QStringView q = fields.at(2).trimmed();
        part.quantity = q.toInt(&ok);
        // The all-digits check also refuses a leading plus sign that toInt accepts.
        if (!ok || part.quantity < 1 || part.quantity > MaxQuantity ||
            !std::all_of(q.begin(), q.end(), [](QChar c) { return c.isDigit(); }))
            return fail(line, QStringLiteral("quantity \"%1\" is not a whole number from 1 to %2")
                                  .arg(q.toString())
                                  .arg(MaxQuantity));
        const QStringView g = fields.at(3).trimmed();
        if (g != u"0" && g != u"1") return fail(line, QStringLiteral("grain \"%1\" is not 0 or 1").arg(g.toString()));
        part.grain = g == u"1";
        result.parts.push_back(part);
    }
    if (!header) return fail(1, QStringLiteral("the file is empty; the header must be length,width,quantity,grain"));
    return result;
}

QByteArray CutPlanJson(const CuttingPlan &plan)
{
    QJsonArray sheets;
    for (const PlannedBoard &b : plan.boards) {
        QJsonArray parts;
        for (const PlacedPart &p : b.parts)
            parts.append(QJsonObject{{QStringLiteral("row"), p.part + 1},
                                     {QStringLiteral("x"), millimetres(p.rect.x)},
                                     {QStringLiteral("y"), millimetres(p.rect.y)},
                                     {QStringLiteral("dx"), millimetres(p.rect.dx)},
                                     {QStringLiteral("dy"), millimetres(p.rect.dy)}});
        sheets.append(QJsonObject{{QStringLiteral("parts"), parts}});
    }
    // A trailing newline ends the file.
    return QJsonDocument(QJsonObject{{QStringLiteral("sheets"), sheets}}).toJson(QJsonDocument::Compact) + '\n';
}
