/*
 * Checks an export order before it is sent, each check returning its own list of OrderIssue
 * records that carry the product's code and name and, for part findings, a copy of the part. The
 * per-part checks share one walk over products and parts, so their findings follow the order's own
 * sequence. CheckOrder only concatenates the lists; no check reads another's result.
 */
#include "core/output/OrderChecks.h"

namespace
{

OrderIssue partIssue(OrderIssue::Kind kind, const ExportProduct &product, const ExportPart &part)
{
    return {kind, product.code, product.name, part};
}

// Calls check for every part of every product in order; the check appends zero or more issues to
// the one list, which is returned whole.
template <typename Check> QVector<OrderIssue> eachPart(const ExportOrder &order, Check check)
{
    QVector<OrderIssue> issues;
    for (const ExportProduct &product : order.products)
        for (const ExportPart &part : product.parts)
            check(product, part, issues);
    return issues;
}

} // namespace

QVector<OrderIssue> CheckJobHasParts(const ExportOrder &order)
{
    if (order.partCount() > 0) return {};
    // One issue with empty product code, name and part, so it stands for the job as a whole.
    return {{OrderIssue::Kind::JobWithoutParts, {}, {}, {}}};
}

QVector<OrderIssue> CheckProductsHaveParts(const ExportOrder &order)
{
    QVector<OrderIssue> issues;
    for (const ExportProduct &product : order.products)
        if (product.parts.isEmpty())
            issues.append({OrderIssue::Kind::ProductWithoutParts, product.code, product.name, {}});
    return issues;
}

QVector<OrderIssue> CheckPartValues(const ExportOrder &order)
{
    return eachPart(order, [](const ExportProduct &product, const ExportPart &part, QVector<OrderIssue> &issues) {
        // Zero and negative values are both reported; a part with a bad dimension and bad pieces
        // yields two issues.
        if (part.length <= 0 || part.width <= 0)
            issues.append(partIssue(OrderIssue::Kind::ZeroDimension, product, part));
        if (part.pieces <= 0) issues.append(partIssue(OrderIssue::Kind::ZeroPieces, product, part));
    });
}

QVector<OrderIssue> CheckPartsFitBoard(const ExportOrder &order, const BoardSize &board)
{
    const qint64 length = board.usableLength(), width = board.usableWidth();
    return eachPart(order, [&](const ExportProduct &product, const ExportPart &part, QVector<OrderIssue> &issues) {
        // along keeps the part's length on the board's length, across turns it. Example with the
        // default board 280000 × 207000 and no trim: a part 150000 long and 250000 wide fails
        // along (250000 > 207000) but fits across, so it passes only without grain.
        const bool along = part.length <= length && part.width <= width;
        const bool across = part.width <= length && part.length <= width;
        if (along || (!part.grain && across)) return;
        OrderIssue issue = partIssue(OrderIssue::Kind::LargerThanBoard, product, part);
        issue.limit1 = length;
        issue.limit2 = width;
        issues.append(issue);
    });
}

QVector<OrderIssue> CheckEdgeLengths(const ExportOrder &order, qint64 minimum)
{
    if (minimum <= 0) return {};
    return eachPart(order, [&](const ExportProduct &product, const ExportPart &part, QVector<OrderIssue> &issues) {
        for (int edge = 0; edge < 4; ++edge) {
            // The top and bottom edges run along the part's length, the sides along its width.
            const qint64 side = edge % 2 == 0 ? part.length : part.width;
            // Sides without a strip are skipped, and so are zero or negative sides, which
            // CheckPartValues reports. Each short edged side gives its own issue, so one part can
            // yield up to four.
            if (part.edgeCodes[edge].isEmpty() || side >= minimum || side <= 0) continue;
            OrderIssue issue = partIssue(OrderIssue::Kind::EdgeTooShort, product, part);
            issue.edge = edge;
            issue.limit1 = minimum;
            issues.append(issue);
        }
    });
}

QVector<OrderIssue> CheckStockMaterials(const ExportOrder &order, const QVector<MaterialMatch> &changed)
{
    if (changed.isEmpty()) return {};
    // The file names a part's materials by code alone; the type tells a board from a strip.
    auto find = [&](int typ, const QString &code) -> const MaterialMatch * {
        // An empty code never matches, so a part without a board or a side without a strip gives
        // nothing. Codes match with surrounding whitespace removed, and the first match in changed
        // wins.
        if (code.isEmpty()) return nullptr;
        for (const MaterialMatch &m : changed)
            if (m.material.typ == typ && QStringView(m.material.code).trimmed() == QStringView(code).trimmed())
                return &m;
        return nullptr;
    };
    return eachPart(order, [&](const ExportProduct &product, const ExportPart &part, QVector<OrderIssue> &issues) {
        QVector<const MaterialMatch *> named;
        auto add = [&](const MaterialMatch *m) {
            // named holds the matches already reported for this part, compared by address, so one
            // strip code on all four sides yields one issue, not four.
            if (!m || named.contains(m)) return;
            named.append(m);
            OrderIssue issue =
                partIssue(m->gone() ? OrderIssue::Kind::MaterialNotInStock : OrderIssue::Kind::MaterialChangedInStock,
                          product, part);
            issue.stock = *m;
            issues.append(issue);
        };
        // The board code is looked up with type 1 and each strip code with type 3, the board's
        // finding before the strips'.
        add(find(1, part.materialCode));
        for (const QString &edge : part.edgeCodes)
            add(find(3, edge));
    });
}

QVector<OrderIssue> CheckOrder(const ExportOrder &order, const BoardSize &board, qint64 minimumEdgeLength,
                               const QVector<MaterialMatch> &stockChanges)
{
    QVector<OrderIssue> issues = CheckJobHasParts(order);
    issues += CheckProductsHaveParts(order);
    issues += CheckPartValues(order);
    issues += CheckPartsFitBoard(order, board);
    issues += CheckEdgeLengths(order, minimumEdgeLength);
    issues += CheckStockMaterials(order, stockChanges);
    return issues;
}
