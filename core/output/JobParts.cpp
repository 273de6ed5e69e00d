#include "core/output/JobParts.h"

#include "core/data/Database.h"
#include "core/picture/PartPicture.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
QString trimmedChar(const QVariant &v)
{
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

struct Material {
    int type = 0;
    QString code, name;
    QRgb colour = 0;
};

void throwOnError(const QSqlQuery &q)
{
    if (q.lastError().isValid()) throw DbError(q.lastError().text().trimmed());
}
} // namespace

TJobParts ReadJobParts(QSqlDatabase db, int job, const QString &jobName)
{
    // One snapshot: products, parts and materials agree even while another connection writes.
    const bool own = db.isOpen() && !DbTransaction::isActive(db) && db.transaction();
    // The reads change nothing, so the transaction is rolled back rather than committed, both on
    // return and when a DbError leaves the function.
    struct Rollback {
        QSqlDatabase db;
        bool own;
        ~Rollback()
        {
            if (own) db.rollback();
        }
    } rollback{db, own};

    TJobParts result;
    result.job = job;
    result.jobName = jobName;

    QHash<int, Material> materials;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    ExecSql(q, u"SELECT PC, TYP, KOD, NAZOV, COLOR FROM ZK WHERE PCZ = ?"_s, {job});
    while (q.next())
        materials.insert(q.value(0).toInt(), {q.value(1).toInt(), trimmedChar(q.value(2)), trimmedChar(q.value(3)),
                                              PartPictureColor(q.value(4).toInt())});
    throwOnError(q);
    // A key whose material has another TYP yields null, so the part gets no code for it. Type 1 is
    // required in the board column and type 3 in the edge columns.
    auto material = [&materials](const QVariant &key, int type) -> const Material * {
        const auto it = materials.constFind(key.toInt());
        return it != materials.cend() && it->type == type ? &*it : nullptr;
    };

    QHash<int, int> productIndex;
    ExecSql(q, u"SELECT PC, KOD, NAZOV, KS FROM ZV WHERE PCZ = ? ORDER BY PC"_s, {job});
    while (q.next()) {
        productIndex.insert(q.value(0).toInt(), int(result.products.size()));
        // number counts from 1 in PC order: keys 7, 12 and 40 become products 1, 2 and 3 at
        // indexes 0, 1 and 2.
        result.products.append(
            {int(result.products.size()) + 1, q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()});
    }
    throwOnError(q);

    ExecSql(q,
            u"SELECT PCZV, PCX, KOD, NAZOV, POPIS, KS, KR, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4 FROM I WHERE PCZ = ?"_s,
            {job});
    while (q.next()) {
        const auto product = productIndex.constFind(q.value(0).toInt());
        // Parts are filtered here rather than in SQL, so a dangling PCZV only drops that part.
        if (product == productIndex.cend()) continue; // a part without its product is not shown anywhere
        TJobPart p;
        p.product = *product;
        p.number = q.value(1).toInt();
        p.code = q.value(2).toString();
        p.name = q.value(3).toString();
        p.note = TextFromBlob(q.value(4));
        p.pieces = q.value(5).toInt();
        p.grain = q.value(6).toInt() != 0;
        p.length = q.value(7).toLongLong();
        p.width = q.value(8).toLongLong();
        if (const Material *board = material(q.value(9), 1)) {
            p.materialCode = board->code;
            p.materialName = board->name;
        }
        for (size_t side = 0; side < 4; ++side)
            if (const Material *strip = material(q.value(10 + int(side)), 3)) {
                p.edgeCodes[side] = strip->code;
                p.edgeColours[side] = strip->colour;
            }
        result.parts.append(std::move(p));
    }
    throwOnError(q);
    std::stable_sort(result.parts.begin(), result.parts.end(), [](const TJobPart &a, const TJobPart &b) {
        return a.product != b.product ? a.product < b.product : a.number < b.number;
    });
    return result;
}
