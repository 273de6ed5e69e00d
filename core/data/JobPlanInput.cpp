// The cutting plan's input: the job's boards and the parts cut from them, read from the database.
#include "core/data/JobPlanInput.h"

#include "core/data/DerivedFields.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"
#include "core/plan/JobPlan.h"
#include "core/stock/Sklad.h"

#include <QHash>
#include <QSqlQuery>

// Takes the type 1 stock item with this code only when it is found and both its sides are above 0;
// otherwise the settings' default board size.
std::pair<qint32, qint32> BoardSizeWithoutOwn(const QString &code)
{
    TStockItemValues stock;
    if (FindStockItemValues(1, code, &stock) && stock.length > 0 && stock.width > 0) return {stock.length, stock.width};
    return {ProgramSettings.BoardLength, ProgramSettings.BoardWidth};
}

namespace
{
// The material's own size, else its stock item's, else the settings'; the saw is the settings'.
CutBoard boardOf(const QString &code, qint64 ownLength, qint64 ownWidth)
{
    CutBoard b;
    // Own sizes count only when both are positive and neither exceeds MaxBoardSide, so the int
    // casts cannot wrap. A row with a length but no width falls back whole, not side by side.
    if (ownLength > 0 && ownWidth > 0 && ownLength <= TProgramSettings::MaxBoardSide &&
        ownWidth <= TProgramSettings::MaxBoardSide) {
        b.length = int(ownLength);
        b.width = int(ownWidth);
    } else {
        std::tie(b.length, b.width) = BoardSizeWithoutOwn(code);
    }
    // The kerf always comes from the settings. The trim is kept only when twice it is below the
    // shorter side: with Trim 50, a 300 by 200 board keeps 50 and a 300 by 90 board gets 0.
    b.kerf = ProgramSettings.Kerf;
    // A trim that would leave nothing of a small board is left off.
    b.trim = 2 * qint64(ProgramSettings.Trim) < std::min(b.length, b.width) ? ProgramSettings.Trim : 0;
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
    ExecSql(q, QStringLiteral("SELECT PC, KOD, NAZOV, DLZKA, SIRKA FROM ZK WHERE PCZ = ? AND TYP = 1 ORDER BY PC"),
            {job});
    while (q.next()) {
        JobPlanMaterial m;
        m.key = q.value(0).toInt();
        m.code = q.value(1).toString().trimmed();
        m.name = q.value(2).toString().trimmed();
        m.board = boardOf(m.code, q.value(3).toLongLong(), q.value(4).toLongLong());
        materialOfKey.insert(m.key, materials.size());
        materials.push_back(std::move(m));
    }
    if (materials.empty()) return materials;

    QHash<int, qint32> productKs;
    // The first product's pieces seed currentKs, so parts that come before any known product count
    // with it.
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
        // The product is looked up before the board check so that a part on a board outside this
        // list still sets currentKs for the parts after it.
        const auto product = productKs.constFind(q.value(0).toInt());
        if (product != productKs.constEnd()) currentKs = product.value();
        const auto material = materialOfKey.constFind(q.value(7).toInt());
        // Parts whose PCMAT names no board of this job (a strip, 0 or a missing row) stay out of
        // the plan.
        if (material == materialOfKey.constEnd()) continue;
        JobPlanMaterial &m = materials[material.value()];
        const qint32 ks = qint32(q.value(3).toInt());
        // Both factors are 32-bit: their product fits 64 bits.
        qint64 n = qint64(ks) * currentKs;
        // Example: a product of 3 pieces and a part KS of 2 give 6. A product of 0 pieces gives
        // the part's own 2. A KS of 0, or a negative product, is skipped by the next line.
        if (n == 0) n = ks;
        if (n <= 0) continue;
        qint64 &count = pieces[material.value()];
        count += n;
        // Once a board's running count passes MaxCount it takes no more parts, and the loop below
        // clears those it took, so the plan gets the board empty with tooManyPieces set.
        if (count > JobTotals::MaxCount) m.tooManyPieces = true;
        if (m.tooManyPieces) continue;
        CutPart part;
        part.length = int(std::clamp<qint64>(q.value(4).toLongLong(), 0, INT_MAX));
        part.width = int(std::clamp<qint64>(q.value(5).toLongLong(), 0, INT_MAX));
        part.quantity = int(n);
        part.grain = q.value(6).toInt() != 0;
        m.parts.push_back(part);
        // Labels stay parallel to parts: labels[i] belongs to parts[i], and both are cleared
        // together.
        m.labels.push_back(PartLabel(partPrefix, q.value(1).toInt(), q.value(2).toString()));
    }
    for (JobPlanMaterial &m : materials)
        if (m.tooManyPieces) {
            m.parts.clear();
            m.labels.clear();
        }
    return materials;
}

// Reads every material type, without a transaction. Types other than 3 become 1, and only type 3
// rows take KS and PLDL as edge count and length.
std::vector<CostMaterial> CollectJobCostInput(TTab &tab, int job)
{
    std::vector<CostMaterial> materials;
    if (job <= 0) return materials;
    QSqlQuery q(tab.DB());
    q.setForwardOnly(true);
    ExecSql(q, QStringLiteral("SELECT PC, TYP, KOD, KS, PLDL FROM ZK WHERE PCZ = ? ORDER BY PC"), {job});
    while (q.next()) {
        CostMaterial m;
        m.key = q.value(0).toInt();
        m.typ = q.value(1).toInt();
        if (m.typ != 3) m.typ = 1;
        if (m.typ == 3) {
            m.edges = q.value(3).toLongLong();
            m.length = q.value(4).toLongLong();
        }
        TStockItemValues stock;
        // The stock lookup uses the TYP as stored, before the change to 1 above. Without a match,
        // the price and currency keep their defaults.
        if (FindStockItemValues(q.value(1).toInt(), q.value(2).toString(), &stock)) {
            m.price = PriceFromStock(ProgramSettings.SecondPrice ? stock.cenaSD : stock.cena);
            m.currency = stock.currency;
        }
        materials.push_back(std::move(m));
    }
    return materials;
}

CostRules SettingsCostRules()
{
    CostRules rules;
    rules.pricePerBoard = ProgramSettings.PricePerBoard != 0;
    rules.edgeAllowance = ProgramSettings.EdgeAllowance;
    return rules;
}
