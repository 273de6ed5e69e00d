#pragma once

#include <QString>

// The rules of the derived display fields, apart from the views that hold them.

// The part label: prefix (the "Part No." text), the running number, two blanks, and the code in
// parentheses when there is one.
QString PartLabel(const QString &prefix, int pcx, const QString &kod);
// The grain mark: "=" with grain, "x" without.
QString GrainMark(bool kr);
// The product line: name, the code in parentheses when there is one (the two cut to 120
// characters), " - " and the quantity text.
QString ProductLabel(const QString &nazov, const QString &kod, const QString &quantity);
