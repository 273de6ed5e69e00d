/*
 * Matches a job's copied materials against the current stock list through a lookup the caller
 * supplies. Each material is looked up by its type and by its code with trailing blanks removed. A
 * missing item, or one whose name or thickness differs from the copy, sets change flags on its
 * match. ChangedMaterials runs the full match and keeps only the flagged ones.
 */
#include "core/stock/StockMatch.h"

namespace
{

// Only trailing spaces are dropped, so leading blanks and tabs still count and "  A" differs from
// "A".
QStringView withoutPadding(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QVector<MaterialMatch> MatchJobMaterials(const QVector<JobMaterialCopy> &materials, const StockItemLookup &lookup)
{
    QVector<MaterialMatch> matches;
    matches.reserve(materials.size());
    for (const JobMaterialCopy &material : materials) {
        MaterialMatch match;
        match.material = material;
        const std::optional<StockItemNow> item = lookup(material.typ, withoutPadding(material.code).toString());
        if (!item) {
            // CodeGone is set alone: with no item there is nothing to compare, and now keeps its
            // defaults.
            match.changes = MaterialMatch::CodeGone;
        } else {
            match.now = *item;
            if (withoutPadding(item->name) != withoutPadding(material.name))
                match.changes |= MaterialMatch::NameChanged;
            if (item->thickness != material.thickness) match.changes |= MaterialMatch::ThicknessChanged;
        }
        matches.append(std::move(match));
    }
    return matches;
}

QVector<MaterialMatch> ChangedMaterials(const QVector<JobMaterialCopy> &materials, const StockItemLookup &lookup)
{
    QVector<MaterialMatch> changed;
    for (MaterialMatch &m : MatchJobMaterials(materials, lookup))
        if (!m.ok()) changed.append(std::move(m));
    return changed;
}
