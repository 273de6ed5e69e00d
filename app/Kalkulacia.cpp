// The job calculation: pieces and area of every board, edges and length of every edging strip.
#include "BasicMsg_f.h"
#include "Tab_f.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The scratch totals, indexed by material key, kept in order of first appearance.
struct Totals {
    // Keys in the order they were first added; the rows of xK and the UPDATEs both follow this
    // order, so the materials of ZK come first and any key seen only in the parts comes after
    // them.
    QVector<int> order;
    QHash<int, std::pair<qint64, qint64>> sums; // key -> count, amount

    // A key seen for the first time is put into order and starts with the given sums; a repeated
    // key only adds to them, so adding zero to every key first fixes the order without changing
    // any total.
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

// Keys of zero or below are skipped, so an edge without a strip adds nothing. Edges that share a
// strip are merged into one entry with their summed length and edge count: PCP1 = PCP3 = 6 on a
// part with L = 500 gives one entry for key 6 with total 1000 and count 2.
void TTab::AddEdge(QVector<EdgeListEntry> &edges, int key, qint64 length)
{
    if (key <= 0)
        return;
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
    // The fields and the key are defined only while the table has none, so later runs keep that
    // layout, and clearRows drops the rows of the last run.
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
    // Every material of ZK starts at zero, so one that no part uses any more still gets a row and
    // has its KS and PLDL set to 0.
    for (int r = 0; r < ZK->recordCount(); ++r)
        totals.AddToXK(ZK->valueAt(r, QStringLiteral("PC")).toInt(), 0, 0);

    try {
        KaZV->open();
        KaI->open();
        const int iPCZV = KaI->fieldIndex(QStringLiteral("PCZV"));
        const int iKs = KaI->fieldIndex(QStringLiteral("KS"));
        const int iL = KaI->fieldIndex(QStringLiteral("L"));
        const int iW = KaI->fieldIndex(QStringLiteral("W"));
        const int iMat = KaI->fieldIndex(QStringLiteral("PCMAT"));
        const int iP[4] = {KaI->fieldIndex(QStringLiteral("PCP1")), KaI->fieldIndex(QStringLiteral("PCP2")),
                           KaI->fieldIndex(QStringLiteral("PCP3")), KaI->fieldIndex(QStringLiteral("PCP4"))};
        const int zvKs = KaZV->fieldIndex(QStringLiteral("KS"));
        QVector<EdgeListEntry> edges;
        edges.reserve(4);
        for (int r = 0; r < KaI->recordCount(); ++r) {
            const TRow &p = KaI->row(r);
            const int product = p.at(iPCZV).toInt();
            // When the product cannot be found, the message is shown and the part is counted with
            // whatever row KaZV holds.
            if (KaZV->key() != product && !FindPC(product, KaZV))
                ShowMsg(QStringLiteral("!"));
            const qint32 partKs = p.at(iKs).toInt();
            const qint32 productKs = KaZV->isEmpty() ? 0 : KaZV->valueAt(KaZV->recNo(), zvKs).toInt();
            // Pieces are the part's count times the product's count. A product with KS 0, or an
            // empty KaZV, leaves the part's own count: KS 3 with product KS 2 gives 6, and with
            // product KS 0 it gives 3.
            qint32 n = partKs * productKs;
            if (n == 0)
                n = partKs;
            const qint64 L = p.at(iL).toLongLong();
            const qint64 W = p.at(iW).toLongLong();
            // The cast comes before the multiplication so the product stays in 64 bits: 6 × 30000
            // × 50000 = 9,000,000,000 is too large for a 32-bit int.
            const qint64 area = qint64(n) * W * L;
            edges.clear();
            // Strips 1 and 3 lie along the length, strips 2 and 4 along the width.
            AddEdge(edges, p.at(iP[0]).toInt(), L);
            AddEdge(edges, p.at(iP[1]).toInt(), W);
            AddEdge(edges, p.at(iP[2]).toInt(), L);
            AddEdge(edges, p.at(iP[3]).toInt(), W);
            totals.AddToXK(p.at(iMat).toInt(), n, area);
            for (const EdgeListEntry &e : std::as_const(edges))
                totals.AddToXK(e.key, qint64(n) * e.count, qint64(n) * e.total);
        }
        for (int key : std::as_const(totals.order)) {
            const auto &[count, amount] = totals.sums.value(key);
            xK->appendRow({key, qint32(count), amount});
        }
        // The totals of a job are written all together or not at all: a half-written set
        // would show figures that belong to no state of the job.
        DbTransaction tr(DB());
        QSqlQuery qUpd(DB());
        for (int key : std::as_const(totals.order)) {
            const auto &[count, amount] = totals.sums.value(key);
            // A count outside the 16-bit signed range throws before its UPDATE, so commit is never
            // reached.
            if (count > 32767 || count < -32768)
                throw DbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation: "
                                             "%1 pieces do not fit the count of a material")
                                  .arg(count));
            ExecSql(qUpd, QStringLiteral("UPDATE ZK SET KS = ?, PLDL = ? WHERE PC = ?"), {int(count), amount, key});
        }
        tr.commit();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(5)));
    }
    // The tables are closed whether or not the calculation failed. The refresh has its own try, so
    // the views reload even after an error.
    xK->close();
    KaZV->close();
    KaI->close();
    try {
        ZK->refresh();
        ZKPM->refresh();
        ZKHP->refresh();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(5)));
    }
}
