#pragma once

#include "core/plan/CuttingPlan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The cutting plan's files: a parts list read from CSV and a plan written as JSON, both in
// millimetres with a decimal point whatever the locale.

struct CutPlanCsv {
    std::vector<CutPart> parts; // one per data row, in file order; row 1 is the first after the header
    QString error;              // empty when the file was read, else what is wrong, starting "line N: "
    int errorLine = 0;          // the file's line (1 = the header) the error is about
};

// Reads "length,width,quantity,grain" rows under that header. Blank lines are passed over and
// are not rows; grain is 0 or 1 (1: the part may not turn); quantity 1 to 32767.
CutPlanCsv ReadCutPlanCsv(QByteArrayView text);

// "560", "559.5" or "559.25" millimetres in hundredths; false for anything else, a negative
// value or one above 100 m.
bool ParseMillimetres(QStringView text, int *hundredths);

// Hundredths of a millimetre as millimetres: "560", "559.5".
QString MillimetreText(qint64 hundredths);

// {"sheets":[{"parts":[{"row":R,"x":X,"y":Y,"dx":DX,"dy":DY}, …]}, …]} in millimetres; row is
// the part's input index + 1, the CSV data row it came from.
QByteArray CutPlanJson(const CuttingPlan &plan);
