#pragma once

#include "core/output/OrderChecks.h"

#include <QCoreApplication>
#include <QStringList>

// What the checks before an export found, in the user's words and units: a line per finding,
// naming the product and the part.
class TOrderChecks
{
    Q_DECLARE_TR_FUNCTIONS(TOrderChecks)
public:
    static QString Title();
    static QString Intro();
    static QStringList Lines(const QVector<OrderIssue> &issues);
    // What the stock list says now of a job's material, as a sentence of its own: gone, or its
    // new name and thickness. The materials grid shows it on the material's row.
    static QString StockNote(const MaterialMatch &match);

private:
    static QString StockChanges(const MaterialMatch &match);
};
