// The job calculation: pieces and area of every board, edges and length of every edging strip.
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <climits>

namespace JobTotals
{

namespace
{
// The totals by key, in order of first appearance.
struct Sums {
    Result &result;
    QHash<int, int> index;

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
    for (int i = 0; i < materials.size() && result.unfit < 0; ++i)
        if (!Fits(result.totals.at(i))) result.unfit = i;
    return result;
}

} // namespace JobTotals

void TTab::AddEdge(QVector<EdgeListEntry> &edges, int key, qint64 length)
{
    if (key <= 0) return;
    for (EdgeListEntry &e : edges)
        if (e.key == key) {
            e.total += length;
            e.count += 1;
            return;
        }
    edges.append({key, length, 1});
}

void TTab::prepareScratchTable()
{
    if (xK->fieldCount() == 0) {
        xK->addField(QStringLiteral("pcMat"), QMetaType::Int);
        xK->addField(QStringLiteral("Pocet"), QMetaType::Int);
        xK->addField(QStringLiteral("PlDl"), QMetaType::LongLong);
        xK->setKeyField(QStringLiteral("pcMat"));
    }
    xK->open();
    xK->clearRows();
}

QString TTab::UnfitTotalText(const QString &code, qint64 count, bool overflow)
{
    if (overflow) return tr("Súčet materiálu %1 je príliš veľký.").arg(code);
    return tr("Počet pri materiáli %1 (%2) je väčší ako %3.").arg(code).arg(count).arg(JobTotals::MaxCount);
}

void TTab::KalkulaciaZakazky()
{
    BusyCursor busy;
    prepareScratchTable();
    const int job = Z->key();
    bool written = false;
    int partsWithoutProduct = 0;
    try {
        // Read and written in one transaction: the totals belong to one state of the job, and a
        // failure writes none of them.
        DbTransaction tr(DB());
        QSqlQuery q(DB());
        q.setForwardOnly(true);
        QVector<int> materials;
        QHash<int, std::pair<qint64, qint64>> stored;
        QHash<int, QString> codes;
        ExecSql(q, QStringLiteral("SELECT PC, KS, PLDL, KOD FROM ZK WHERE PCZ = ? ORDER BY PC"), {job});
        while (q.next()) {
            const int key = q.value(0).toInt();
            materials << key;
            stored.insert(key, {q.value(1).toLongLong(), q.value(2).toLongLong()});
            codes.insert(key, q.value(3).toString().trimmed());
        }
        QVector<JobTotals::Product> products;
        ExecSql(q, QStringLiteral("SELECT PC, KS FROM ZV WHERE PCZ = ? ORDER BY PC"), {job});
        while (q.next())
            products.append({q.value(0).toInt(), qint32(q.value(1).toInt())});
        QVector<JobTotals::Part> parts;
        ExecSql(q,
                QStringLiteral("SELECT PCZV, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4 FROM I WHERE PCZ = ? "
                               "ORDER BY PCZV"),
                {job});
        while (q.next())
            parts.append({q.value(0).toInt(),
                          qint32(q.value(1).toInt()),
                          q.value(2).toLongLong(),
                          q.value(3).toLongLong(),
                          q.value(4).toInt(),
                          {q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt()}});
        q.finish();

        const JobTotals::Result result = JobTotals::Compute(materials, products, parts);
        partsWithoutProduct = result.partsWithoutProduct;
        for (const JobTotals::Total &t : result.totals)
            xK->appendRow(
                {QVariant(t.key), QVariant(qint32(std::clamp<qint64>(t.count, INT_MIN, INT_MAX))), QVariant(t.amount)});
        if (result.unfit >= 0) {
            const JobTotals::Total &t = result.totals.at(result.unfit);
            throw DbError(UnfitTotalText(codes.value(t.key), t.count, t.overflow));
        }
        // Only totals that differ from the stored ones are written.
        QSqlQuery qUpd(DB());
        for (int i = 0; i < materials.size(); ++i) {
            const JobTotals::Total &t = result.totals.at(i);
            if (stored.value(t.key) == std::pair<qint64, qint64>(t.count, t.amount)) continue;
            ExecSql(qUpd, QStringLiteral("UPDATE ZK SET KS = ?, PLDL = ? WHERE PC = ?"),
                    {int(t.count), t.amount, t.key});
            written = true;
        }
        tr.commit();
    } catch (const std::exception &e) {
        written = false;
        ShowMsg(AppendErrorText(e, Text(5)));
    }
    for (int i = 0; i < partsWithoutProduct; ++i)
        ShowMsg(QStringLiteral("!"));
    xK->close();
    if (!written) return;
    try {
        ZK->refresh();
        ZKPM->refresh();
        ZKHP->refresh();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(5)));
    }
}
