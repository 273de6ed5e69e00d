#pragma once

#include "core/output/ExportWriter.h"

#include <QString>
#include <QVariant>
#include <QVector>

// What changed between two orders of a job, as the supplier would see it: parts added, removed
// and changed, and products made a different number of times. Products are matched by code and
// name, parts within their product by code and name; equal names pair in the order they come.

enum class OrderField {
    ProductPieces, // how many times the product is made
    Length,
    Width,
    Pieces,
    Material,
    EdgeTop,
    EdgeRight,
    EdgeBottom,
    EdgeLeft,
    Grain,
};

struct FieldChange {
    OrderField field;
    QVariant before; // qint64 for numbers (lengths in 1/100 mm), QString for codes, bool for grain
    QVariant after;
};

struct OrderChange {
    enum class Kind { ProductPieces, PartAdded, PartRemoved, PartChanged };
    Kind kind;
    QString productCode;
    QString productName;
    ExportPart part; // the part as it is now, or as it was when removed; empty for ProductPieces
    QVector<FieldChange> fields;
};

// The changes from before to after: product by product in the order of after, each product's
// count first, then its parts; products only before come last.
QVector<OrderChange> CompareOrders(const ExportOrder &before, const ExportOrder &after);
