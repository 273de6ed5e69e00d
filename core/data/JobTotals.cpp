/*
 * Sums a job's parts into one total per material key. Each part adds its pieces and area to its
 * board's key, and for each strip it names, its edged sides and their length to that strip's key.
 * Sums keeps the totals in result.totals with a key-to-position index. The job's materials are
 * added first, so with distinct keys totals[i] belongs to materials[i]; keys that only parts name
 * follow. Every sum is checked for 64-bit overflow.
 */
#include "core/data/JobTotals.h"

#include "core/data/Tab_f.h"

#include <QHash>

namespace JobTotals
{

namespace
{
// The totals by key, in order of first appearance.
struct Sums {
    Result &result;
    QHash<int, int> index;

    // A new key gets a zeroed total. An overflow flag, once set, stays set whatever later
    // additions bring.
    void add(int key, qint64 count, qint64 amount, bool overflow)
    {
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            it = index.insert(key, result.totals.size());
            result.totals.append({key, 0, 0, false});
        }
        Total &t = result.totals[it.value()];
        const bool countOverflow = __builtin_add_overflow(t.count, count, &t.count);
        const bool amountOverflow = __builtin_add_overflow(t.amount, amount, &t.amount);
        t.overflow = t.overflow || overflow || countOverflow || amountOverflow;
    }
};
} // namespace

Result Compute(const QVector<int> &materials, const QVector<Product> &products, const QVector<Part> &parts)
{
    Result result;
    Sums sums{result, {}};
    for (int key : materials)
        sums.add(key, 0, 0, false);
    QHash<int, qint32> productKs;
    for (const Product &p : products)
        productKs.insert(p.key, p.ks);
    // A part of a missing product counts with the product before it, as the walk stands there.
    qint32 currentKs = products.isEmpty() ? 0 : products.first().ks;
    QVector<TTab::EdgeListEntry> edges;
    edges.reserve(4);
    for (const Part &p : parts) {
        const auto found = productKs.constFind(p.product);
        if (found != productKs.constEnd())
            currentKs = found.value();
        else
            ++result.partsWithoutProduct;
        // Both factors are 32-bit: their product fits 64 bits.
        qint64 n = qint64(p.ks) * currentKs;
        if (n == 0) n = p.ks; // a product with 0 pieces counts its parts once
        qint64 area = 0;
        const bool areaOverflow =
            __builtin_mul_overflow(n, p.width, &area) || __builtin_mul_overflow(area, p.length, &area);
        sums.add(p.material, n, area, areaOverflow);
        edges.clear();
        // Sides 1 and 3 add the length, sides 2 and 4 the width, and AddEdge merges sides that
        // share a strip. Example: strip 7 on sides 1 and 3 of a 600 by 400 part gives one entry of
        // 2 edges and 1200; with 5 pieces it adds 10 edges and 6000 to key 7.
        TTab::AddEdge(edges, p.strips[0], p.length);
        TTab::AddEdge(edges, p.strips[1], p.width);
        TTab::AddEdge(edges, p.strips[2], p.length);
        TTab::AddEdge(edges, p.strips[3], p.width);
        for (const TTab::EdgeListEntry &e : std::as_const(edges)) {
            qint64 count = 0, length = 0;
            const bool overflow =
                __builtin_mul_overflow(n, qint64(e.count), &count) || __builtin_mul_overflow(n, e.total, &length);
            sums.add(e.key, count, length, overflow);
        }
    }
    // Only the job's own materials are checked; totals for keys that no material holds never set
    // unfit.
    for (int i = 0; i < materials.size() && result.unfit < 0; ++i)
        if (!Fits(result.totals.at(i))) result.unfit = i;
    return result;
}

} // namespace JobTotals
