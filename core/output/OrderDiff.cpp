/*
 * Pairs the products of two orders, then the parts of each paired product, by a key of code, name
 * and occurrence number, and reports the differences as OrderChange records. Products without
 * parts are dropped from both orders first. Unpaired products turn into one added or removed
 * change per part; a paired product yields its count change, then its parts' changes.
 */
#include "core/output/OrderDiff.h"

#include <QHash>

namespace
{

// An item's identity within its list: its code and name and how many items of the same code and
// name came before it.
template <typename T> QVector<QString> identities(const QVector<T> &items)
{
    QHash<QString, int> seen;
    QVector<QString> keys;
    keys.reserve(items.size());
    for (const T &item : items) {
        // Example: two parts with code S and name Side get the keys S, Side, 0 and S, Side, 1, so
        // the second such part of before pairs with the second of after. The separators keep code
        // "ab" with name "c" apart from code "a" with name "bc".
        const QString base = item.code + QChar(0x1F) + item.name;
        keys << base + QChar(0x1F) + QString::number(seen[base]++);
    }
    return keys;
}

QVector<FieldChange> partFieldChanges(const ExportPart &a, const ExportPart &b)
{
    QVector<FieldChange> fields;
    // Each field is compared on its own and only differences are appended, in the order length,
    // width, pieces, material, edges top to left, grain; an empty result means the paired parts
    // are equal.
    const auto number = [&](OrderField f, qint64 x, qint64 y) {
        if (x != y) fields.append({f, x, y});
    };
    const auto text = [&](OrderField f, const QString &x, const QString &y) {
        if (x != y) fields.append({f, x, y});
    };
    number(OrderField::Length, a.length, b.length);
    number(OrderField::Width, a.width, b.width);
    number(OrderField::Pieces, a.pieces, b.pieces);
    text(OrderField::Material, a.materialCode, b.materialCode);
    static constexpr OrderField edges[] = {OrderField::EdgeTop, OrderField::EdgeRight, OrderField::EdgeBottom,
                                           OrderField::EdgeLeft};
    for (int edge = 0; edge < 4; ++edge)
        text(edges[edge], a.edgeCodes[edge], b.edgeCodes[edge]);
    if (a.grain != b.grain) fields.append({OrderField::Grain, a.grain, b.grain});
    return fields;
}

OrderChange partChange(OrderChange::Kind kind, const ExportProduct &product, const ExportPart &part)
{
    return {kind, product.code, product.name, part, {}};
}

void compareProducts(const ExportProduct &before, const ExportProduct &after, QVector<OrderChange> &changes)
{
    if (before.pieces != after.pieces)
        changes.append({OrderChange::Kind::ProductPieces,
                        after.code,
                        after.name,
                        {},
                        {{OrderField::ProductPieces, before.pieces, after.pieces}}});
    const QVector<QString> oldKeys = identities(before.parts), newKeys = identities(after.parts);
    QHash<QString, int> oldIndex;
    for (int i = 0; i < oldKeys.size(); ++i)
        oldIndex.insert(oldKeys[i], i);
    QVector<bool> matched(before.parts.size(), false);
    for (int i = 0; i < newKeys.size(); ++i) {
        const auto it = oldIndex.constFind(newKeys[i]);
        // A key absent from before is an added part, reported with after's product.
        if (it == oldIndex.cend()) {
            changes.append(partChange(OrderChange::Kind::PartAdded, after, after.parts[i]));
            continue;
        }
        matched[*it] = true;
        QVector<FieldChange> fields = partFieldChanges(before.parts[*it], after.parts[i]);
        // Paired parts with no field difference give no change.
        if (fields.isEmpty()) continue;
        OrderChange change = partChange(OrderChange::Kind::PartChanged, after, after.parts[i]);
        change.fields = std::move(fields);
        changes.append(std::move(change));
    }
    // Parts of before never paired are removed, listed after every added and changed part, in
    // before's order.
    for (int i = 0; i < before.parts.size(); ++i)
        if (!matched[i]) changes.append(partChange(OrderChange::Kind::PartRemoved, before, before.parts[i]));
}

// The products the file holds: one without parts is not sent.
QVector<ExportProduct> sentProducts(const ExportOrder &order)
{
    // So a product that loses all its parts shows as all of them removed with no count change, and
    // one that gains parts from none as all added.
    QVector<ExportProduct> products;
    for (const ExportProduct &p : order.products)
        if (!p.parts.isEmpty()) products.append(p);
    return products;
}

} // namespace

QVector<OrderChange> CompareOrders(const ExportOrder &before, const ExportOrder &after)
{
    const QVector<ExportProduct> oldProducts = sentProducts(before), newProducts = sentProducts(after);
    const QVector<QString> oldKeys = identities(oldProducts), newKeys = identities(newProducts);
    QHash<QString, int> oldIndex;
    for (int i = 0; i < oldKeys.size(); ++i)
        oldIndex.insert(oldKeys[i], i);
    QVector<bool> matched(oldProducts.size(), false);
    QVector<OrderChange> changes;
    for (int i = 0; i < newKeys.size(); ++i) {
        const auto it = oldIndex.constFind(newKeys[i]);
        if (it == oldIndex.cend()) {
            for (const ExportPart &part : newProducts[i].parts)
                changes.append(partChange(OrderChange::Kind::PartAdded, newProducts[i], part));
            continue;
        }
        matched[*it] = true;
        compareProducts(oldProducts[*it], newProducts[i], changes);
    }
    // Products only in before come last, every part of each reported removed.
    for (int i = 0; i < oldProducts.size(); ++i) {
        if (matched[i]) continue;
        for (const ExportPart &part : oldProducts[i].parts)
            changes.append(partChange(OrderChange::Kind::PartRemoved, oldProducts[i], part));
    }
    return changes;
}
