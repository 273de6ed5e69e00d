// The job calculation: pieces and area of every board, edges and length of every edging strip.
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"

#include <QHash>
#include <QSqlQuery>

// Adds one edge of the given length to the entry for its strip key, creating the entry at count 1.
// A key of 0 or less means no strip and adds nothing.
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

QString TTab::UnfitTotalText(const QString &code, qint64 count, bool overflow)
{
    // An overflow names only the material; otherwise the message gives the count and the MaxCount
    // limit.
    if (overflow) return tr("Súčet materiálu %1 je príliš veľký.").arg(code);
    return tr("Počet pri materiáli %1 (%2) je väčší ako %3.").arg(code).arg(count).arg(JobTotals::MaxCount);
}

// Recomputes and stores the job's board and strip totals. Returns false only when reading,
// computing or writing failed, after showing a message; it also returns true when nothing changed.
bool TTab::KalkulaciaZakazky()
{
    BusyCursor busy;
    const int job = Z->key();
    bool written = false;
    bool failed = false;
    int partsWithoutProduct = 0;
    try {
        // Read and written in one transaction: the totals belong to one state of the job, and a
        // failure writes none of them.
        TJobTransaction tr(*this, job);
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
        // The result set is finished before the UPDATEs below run on the same connection.
        q.finish();

        const JobTotals::Result result = JobTotals::Compute(materials, products, parts);
        partsWithoutProduct = result.partsWithoutProduct;
        // A total that cannot be stored throws into the catch below, before any total is written.
        if (result.unfit >= 0) {
            const JobTotals::Total &t = result.totals.at(result.unfit);
            throw DbError(UnfitTotalText(codes.value(t.key), t.count, t.overflow));
        }
        // Only totals that differ from the stored ones are written.
        for (int i = 0; i < materials.size(); ++i) {
            const JobTotals::Total &t = result.totals.at(i);
            // A key without a stored pair compares against (0, 0). The int cast below stays in
            // range because Compute's unfit check covered every total of these materials.
            if (stored.value(t.key) == std::pair<qint64, qint64>(t.count, t.amount)) continue;
            ExecRowWrite(DB(), RowWrite::Update, QStringLiteral("UPDATE ZK SET KS = ?, PLDL = ? WHERE PC = ?"),
                         {int(t.count), t.amount, t.key}, QStringLiteral("ZK"), QStringLiteral("PC"), t.key);
            written = true;
        }
        tr.commit();
    } catch (const std::exception &e) {
        // Cleared so that a failure after some updates rereads no views.
        written = false;
        failed = true;
        ShowMsg(AppendErrorText(e, Text(5)));
    }
    for (int i = 0; i < partsWithoutProduct; ++i)
        ShowMsg(QStringLiteral("!"));
    // With nothing written no reread is needed; the result only says whether the calculation
    // failed.
    if (!written) return !failed;
    try {
        rereadViewsOf(ZK->tableName());
    } catch (const std::exception &e) {
        // The totals are stored; only the views lag behind.
        ShowMsg(AppendErrorText(e, Text(5)));
    }
    return true;
}
