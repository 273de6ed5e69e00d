#pragma once

#include "core/output/ExportWriter.h"
#include "core/stock/StockMatch.h"

#include <QVector>

// What the supplier would refuse or the workshop would regret, found before an order goes out.
// Each check is a function over the job's data (read with its products without parts).

// The board the parts are cut from, in 1/100 mm; the trim is cut off every edge.
struct BoardSize {
    qint64 length = 280000;
    qint64 width = 207000;
    qint64 trim = 0;
    qint64 usableLength() const { return length - 2 * trim; }
    qint64 usableWidth() const { return width - 2 * trim; }
};

struct OrderIssue {
    enum class Kind {
        JobWithoutParts,
        ProductWithoutParts,
        ZeroDimension,
        ZeroPieces,
        LargerThanBoard,
        EdgeTooShort,
        MaterialNotInStock,
        MaterialChangedInStock
    };
    Kind kind;
    QString productCode;
    QString productName;
    ExportPart part;     // empty for the job's and a product's issues
    int edge = -1;       // EdgeTooShort: 0 top, 1 right, 2 bottom, 3 left
    qint64 limit1 = 0;   // LargerThanBoard: the usable length; EdgeTooShort: the minimum edge length
    qint64 limit2 = 0;   // LargerThanBoard: the usable width
    MaterialMatch stock; // MaterialNotInStock, MaterialChangedInStock: the material and what the list says
};

QVector<OrderIssue> CheckJobHasParts(const ExportOrder &order);
QVector<OrderIssue> CheckProductsHaveParts(const ExportOrder &order);
// A zero length or width, or zero pieces.
QVector<OrderIssue> CheckPartValues(const ExportOrder &order);
// A part that fits the board in no allowed direction: a part that keeps its grain lies along it.
QVector<OrderIssue> CheckPartsFitBoard(const ExportOrder &order, const BoardSize &board);
// An edging strip on a side shorter than minimum (in 1/100 mm; 0 checks nothing).
QVector<OrderIssue> CheckEdgeLengths(const ExportOrder &order, qint64 minimum);

// A part whose board or edging strip the current stock list no longer holds as the job has it
// (changed: what the job's materials matched against the list found); one finding per material.
QVector<OrderIssue> CheckStockMaterials(const ExportOrder &order, const QVector<MaterialMatch> &changed);

// Every check, in that order.
QVector<OrderIssue> CheckOrder(const ExportOrder &order, const BoardSize &board, qint64 minimumEdgeLength,
                               const QVector<MaterialMatch> &stockChanges = {});
