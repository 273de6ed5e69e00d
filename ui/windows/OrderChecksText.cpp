/*
 * Turns what the export checks found into translated sentences for the review window. Lines walks
 * the issues and writes one line for each, naming the product and part through
 * TOrderChanges::Label and giving lengths in the unit chosen in the settings. StockNote and
 * StockChanges describe a material the stock list no longer has, or now lists with another name or
 * thickness.
 */
#include "ui/windows/OrderChecksText.h"

#include "core/app/Globals.h"
#include "core/units/Basic.h"
#include "ui/windows/OrderReview.h"

using namespace Qt::StringLiterals;

QString TOrderChecks::Title()
{
    return tr("Kontrola pred exportom");
}

QString TOrderChecks::Intro()
{
    return tr("Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:");
}

namespace
{

QString length(qint64 value, bool withUnit = true)
{
    // Lengths are formatted in ProgramSettings.DimensionUnit, with the unit appended only when
    // withUnit is true.
    return FormatDimension(ProgramSettings.DimensionUnit, withUnit, value);
}

QString size(qint64 a, qint64 b)
{
    // Only the second length carries the unit, so a size reads as two numbers followed by one
    // unit.
    return length(a, false) + u" × "_s + length(b);
}

} // namespace

QString TOrderChecks::StockNote(const MaterialMatch &match)
{
    if (match.gone()) return tr("Materiál už nie je v zozname materiálu.");
    return tr("Materiál sa v zozname materiálu zmenil: %1").arg(StockChanges(match));
}

QString TOrderChecks::StockChanges(const MaterialMatch &match)
{
    QStringList changes;
    // Name and thickness changes are joined with commas. A match with neither flag set gives an
    // empty text.
    if (match.changes & MaterialMatch::NameChanged)
        changes << tr("názov „%1“ je teraz „%2“").arg(match.material.name.trimmed(), match.now.name.trimmed());
    if (match.changes & MaterialMatch::ThicknessChanged)
        changes << tr("hrúbka %1 je teraz %2").arg(length(match.material.thickness), length(match.now.thickness));
    return changes.join(u", "_s);
}

QStringList TOrderChecks::Lines(const QVector<OrderIssue> &issues)
{
    // The index of an edge in OrderIssue::edge and in edgeCodes: 0 is top, 1 right, 2 bottom and 3
    // left.
    static constexpr OrderField edges[] = {OrderField::EdgeTop, OrderField::EdgeRight, OrderField::EdgeBottom,
                                           OrderField::EdgeLeft};
    QStringList lines;
    for (const OrderIssue &i : issues) {
        const QString product = TOrderChanges::Label(i.productCode, i.productName);
        const QString part = TOrderChanges::Label(i.part.code, i.part.name);
        switch (i.kind) {
        case OrderIssue::Kind::JobWithoutParts:
            lines << tr("Zákazka nemá žiadne dielce.");
            break;
        case OrderIssue::Kind::ProductWithoutParts:
            lines << tr("Výrobok %1 nemá žiadne dielce.").arg(product);
            break;
        case OrderIssue::Kind::ZeroDimension:
            lines << tr("Výrobok %1, dielec %2: nulový rozmer (%3)")
                         .arg(product, part, size(i.part.length, i.part.width));
            break;
        case OrderIssue::Kind::ZeroPieces:
            lines << tr("Výrobok %1, dielec %2: nulový počet kusov").arg(product, part);
            break;
        case OrderIssue::Kind::LargerThanBoard:
            // Parts with grain get their own wording. limit1 and limit2 give the board size the
            // check measured against.
            lines << (i.part.grain ? tr("Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4")
                                   : tr("Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4"))
                         .arg(product, part, size(i.part.length, i.part.width), size(i.limit1, i.limit2));
            break;
        case OrderIssue::Kind::EdgeTooShort: {
            // Even edges (top and bottom) run along the part's length and odd ones along its
            // width, so an edge at index 1 is reported with the width; limit1 is the shortest
            // allowed edge.
            const qint64 side = i.edge % 2 == 0 ? i.part.length : i.part.width;
            lines << tr("Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6")
                         .arg(product, part, TOrderChanges::FieldName(edges[i.edge]), i.part.edgeCodes[i.edge],
                              length(side), length(i.limit1));
            break;
        }
        case OrderIssue::Kind::MaterialNotInStock:
            lines << tr("Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu")
                         .arg(product, part, TOrderChanges::Label(i.stock.material.code, i.stock.material.name));
            break;
        case OrderIssue::Kind::MaterialChangedInStock:
            lines << tr("Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4")
                         .arg(product, part, TOrderChanges::Label(i.stock.material.code, i.stock.material.name),
                              StockChanges(i.stock));
            break;
        }
    }
    return lines;
}
