// The cutting plan's input: the job's boards and the parts cut from them, read from the database.
#include "core/data/DerivedFields.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"
#include "core/plan/JobPlan.h"

#include <QHash>
#include <QSqlQuery>

namespace
{
CutBoard settingsBoard()
{
    CutBoard b;
    b.length = ProgramSettings.BoardLength;
    b.width = ProgramSettings.BoardWidth;
    b.kerf = ProgramSettings.Kerf;
    b.trim = ProgramSettings.Trim;
    return b;
}
} // namespace

std::vector<JobPlanMaterial> CollectJobPlanInput(TTab &tab, int job)
{
    std::vector<JobPlanMaterial> materials;
    if (job <= 0) return materials;
    // One transaction: the parts belong to the same state of the job as its materials.
    DbTransaction transaction(tab.DB());
    QSqlQuery q(tab.DB());
    q.setForwardOnly(true);
    QHash<int, size_t> materialOfKey;
    ExecSql(q, QStringLiteral("SELECT PC, KOD, NAZOV FROM ZK WHERE PCZ = ? AND TYP = 1 ORDER BY PC"), {job});
    while (q.next()) {
        JobPlanMaterial m;
        m.key = q.value(0).toInt();
        m.code = q.value(1).toString().trimmed();
        m.name = q.value(2).toString().trimmed();
        m.board = settingsBoard();
        materialOfKey.insert(m.key, materials.size());
        materials.push_back(std::move(m));
    }
    if (materials.empty()) return materials;

    QHash<int, qint32> productKs;
    qint32 firstKs = 0;
    ExecSql(q, QStringLiteral("SELECT PC, KS FROM ZV WHERE PCZ = ? ORDER BY PC"), {job});
    for (bool first = true; q.next(); first = false) {
        productKs.insert(q.value(0).toInt(), qint32(q.value(1).toInt()));
        if (first) firstKs = qint32(q.value(1).toInt());
    }

    // Counted as the calculation counts them: a part of a missing product with the product before
    // it, a product of 0 pieces counting its parts once.
    std::vector<qint64> pieces(materials.size(), 0);
    qint32 currentKs = firstKs;
    const QString partPrefix = TTab::Text(15);
    ExecSql(q, QStringLiteral("SELECT PCZV, PCX, KOD, KS, L, W, KR, PCMAT FROM I WHERE PCZ = ? ORDER BY PCZV, PCX, PC"),
            {job});
    while (q.next()) {
        const auto product = productKs.constFind(q.value(0).toInt());
        if (product != productKs.constEnd()) currentKs = product.value();
        const auto material = materialOfKey.constFind(q.value(7).toInt());
        if (material == materialOfKey.constEnd()) continue;
        JobPlanMaterial &m = materials[material.value()];
        const qint32 ks = qint32(q.value(3).toInt());
        // Both factors are 32-bit: their product fits 64 bits.
        qint64 n = qint64(ks) * currentKs;
        if (n == 0) n = ks;
        if (n <= 0) continue;
        qint64 &count = pieces[material.value()];
        count += n;
        if (count > JobTotals::MaxCount) m.tooManyPieces = true;
        if (m.tooManyPieces) continue;
        CutPart part;
        part.length = int(std::clamp<qint64>(q.value(4).toLongLong(), 0, INT_MAX));
        part.width = int(std::clamp<qint64>(q.value(5).toLongLong(), 0, INT_MAX));
        part.quantity = int(n);
        part.grain = q.value(6).toInt() != 0;
        m.parts.push_back(part);
        m.labels.push_back(PartLabel(partPrefix, q.value(1).toInt(), q.value(2).toString()));
    }
    for (JobPlanMaterial &m : materials)
        if (m.tooManyPieces) {
            m.parts.clear();
            m.labels.clear();
        }
    return materials;
}
