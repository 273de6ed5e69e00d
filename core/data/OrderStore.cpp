/*
 * Stores each written export file in SENT_ORDERS with its job, time, encoding and counts, and
 * reads a job's files back. A kept file is parsed again through ReadExportFile. PlannedBoards
 * rebuilds the job's cutting plan to give the board count stored with an order.
 */
#include "core/data/OrderStore.h"

#include "core/data/Database.h"
#include "core/output/ExportReader.h"
#include "core/plan/JobPlan.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

bool SentOrder::read(ExportOrder *order, QString *error) const
{
    return ReadExportFile(content, encoding, codePage, order, error);
}

int PlannedBoards(TTab &tab, int job)
{
    const JobPlan plan = MakeJobPlan(CollectJobPlanInput(tab, job));
    for (const JobPlanMaterial &m : plan.materials)
        if (m.tooManyPieces) return -1;
    return int(plan.boards());
}

int KeepSentOrder(QSqlDatabase db, const SentOrder &order)
{
    DbTransaction transaction(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The key is drawn from the generator first. A Firebird generator value is not given back by a
    // rollback, so a failed insert leaves a gap in the keys.
    ExecSql(q, u"SELECT GEN_ID(SENT_ORDERS_GEN, 1) FROM RDB$DATABASE"_s);
    const int key = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (key <= 0) throw DbError(u"SENT_ORDERS_GEN"_s);
    // A board count below 0 is stored as an integer NULL, which SentOrdersOfJob reads back as -1.
    // The code page is stored as Latin-1 text and turned back into bytes on reading.
    ExecSql(q,
            u"INSERT INTO SENT_ORDERS (PC, PCZ, SENT_AT, FILE_PATH, TEXT_ENCODING, CODE_PAGE, MAILED, PARTS, BOARDS, "
            "CONTENT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {key, order.job, order.sentAt, order.filePath, int(order.encoding), QString::fromLatin1(order.codePage),
             order.mailed ? 1 : 0, order.parts, order.boards < 0 ? QVariant(QMetaType(QMetaType::Int)) : order.boards,
             order.content});
    transaction.commit();
    return key;
}

QVector<SentOrder> SentOrdersOfJob(QSqlDatabase db, int job)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    ExecSql(q,
            u"SELECT PC, PCZ, SENT_AT, FILE_PATH, TEXT_ENCODING, CODE_PAGE, MAILED, PARTS, BOARDS, CONTENT "
            "FROM SENT_ORDERS WHERE PCZ = ? ORDER BY SENT_AT DESC, PC DESC"_s,
            {job});
    QVector<SentOrder> orders;
    while (q.next()) {
        SentOrder o;
        o.key = q.value(0).toInt();
        o.job = q.value(1).toInt();
        o.sentAt = q.value(2).toDateTime();
        o.filePath = q.value(3).toString();
        o.encoding = ExportEncodingFromIndex(q.value(4).toInt());
        o.codePage = q.value(5).toString().toLatin1();
        o.mailed = q.value(6).toInt() != 0;
        o.parts = q.value(7).toLongLong();
        o.boards = q.value(8).isNull() ? -1 : q.value(8).toInt();
        o.content = q.value(9).toByteArray();
        orders.append(std::move(o));
    }
    return orders;
}
