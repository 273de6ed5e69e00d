// The job calculation: pieces and area of every board, edges and length of every edging strip.
#include "core/Busy.h"
#include "core/ErrorText.h"
#include "core/Msg.h"
#include "core/Tab_f.h"

#include <QHash>
#include <QSqlQuery>

namespace
{

// The scratch totals, indexed by material key, kept in order of first appearance.
struct Totals {
    QVector<int> order;
    QHash<int, std::pair<qint64, qint64>> sums; // key -> count, amount

    void AddToXK(int key, qint64 count, qint64 amount)
    {
        auto it = sums.find(key);
        if (it == sums.end()) {
            order << key;
            sums.insert(key, {count, amount});
        } else {
            it->first += count;
            it->second += amount;
        }
    }
};

} // namespace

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

void TTab::KalkulaciaZakazky()
{
    BusyCursor busy;
    prepareScratchTable();
    // Sums are kept in a hash as the parts go by; xK receives them at the end.
    Totals totals;
    bool written = false;
    for (int r = 0; r < ZK->recordCount(); ++r)
        totals.AddToXK(ZK->valueAt(r, QStringLiteral("PC")).toInt(), 0, 0);

    try {
        KaZV->open();
        const int zvKs = KaZV->fieldIndex(QStringLiteral("KS"));
        // One pass over the job's parts in product order, straight from the query: the view's
        // rows are not kept, since nothing shows them.
        int iPCZV = -1, iKs, iL, iW, iMat, iP[4];
        QVector<EdgeListEntry> edges;
        edges.reserve(4);
        KaI->scanRows([&](const TRow &p) {
            if (iPCZV < 0) {
                iPCZV = KaI->fieldIndex(QStringLiteral("PCZV"));
                iKs = KaI->fieldIndex(QStringLiteral("KS"));
                iL = KaI->fieldIndex(QStringLiteral("L"));
                iW = KaI->fieldIndex(QStringLiteral("W"));
                iMat = KaI->fieldIndex(QStringLiteral("PCMAT"));
                for (int e = 0; e < 4; ++e)
                    iP[e] = KaI->fieldIndex(QStringLiteral("PCP") + QString::number(e + 1));
            }
            const int product = p.at(iPCZV).toInt();
            if (KaZV->key() != product && !FindPC(product, KaZV)) ShowMsg(QStringLiteral("!"));
            const qint32 partKs = p.at(iKs).toInt();
            const qint32 productKs = KaZV->isEmpty() ? 0 : KaZV->valueAt(KaZV->recNo(), zvKs).toInt();
            qint32 n = partKs * productKs;
            if (n == 0) n = partKs;
            const qint64 L = p.at(iL).toLongLong();
            const qint64 W = p.at(iW).toLongLong();
            edges.clear();
            AddEdge(edges, p.at(iP[0]).toInt(), L);
            AddEdge(edges, p.at(iP[1]).toInt(), W);
            AddEdge(edges, p.at(iP[2]).toInt(), L);
            AddEdge(edges, p.at(iP[3]).toInt(), W);
            totals.AddToXK(p.at(iMat).toInt(), n, qint64(n) * W * L);
            for (const EdgeListEntry &e : std::as_const(edges))
                totals.AddToXK(e.key, qint64(n) * e.count, qint64(n) * e.total);
        });
        for (int key : std::as_const(totals.order)) {
            const auto &[count, amount] = totals.sums.value(key);
            xK->appendRow({key, qint32(count), amount});
        }
        // Only totals that differ from the stored ones are written, and all of them together
        // or none: a half-written set would show figures that belong to no state of the job.
        QVector<std::pair<int, std::pair<qint64, qint64>>> changed;
        for (int r = 0; r < ZK->recordCount(); ++r) {
            const int key = ZK->valueAt(r, QStringLiteral("PC")).toInt();
            const auto sum = totals.sums.value(key);
            if (ZK->valueAt(r, QStringLiteral("KS")).toLongLong() != sum.first ||
                ZK->valueAt(r, QStringLiteral("PLDL")).toLongLong() != sum.second)
                changed.append({key, sum});
        }
        if (!changed.isEmpty()) {
            DbTransaction tr(DB());
            QSqlQuery qUpd(DB());
            for (const auto &[key, sum] : std::as_const(changed)) {
                const auto &[count, amount] = sum;
                if (count > 32767 || count < -32768)
                    throw DbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation: "
                                                 "%1 pieces do not fit the count of a material")
                                      .arg(count));
                ExecSql(qUpd, QStringLiteral("UPDATE ZK SET KS = ?, PLDL = ? WHERE PC = ?"), {int(count), amount, key});
            }
            tr.commit();
            written = true;
        }
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(5)));
    }
    xK->close();
    KaZV->close();
    if (!written) return;
    try {
        ZK->refresh();
        ZKPM->refresh();
        ZKHP->refresh();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(5)));
    }
}
