/*
 * Builds display texts from part, grain and product values; a code is added in parentheses only
 * when it is not empty.
 */
#include "core/data/DerivedFields.h"

QString PartLabel(const QString &prefix, int pcx, const QString &kod)
{
    QString label = prefix + QString::number(pcx) + QStringLiteral("  ");
    if (!kod.isEmpty()) label += u'(' + kod + u')';
    return label;
}

QString GrainMark(bool kr)
{
    return kr ? QStringLiteral("=") : QStringLiteral("x");
}

QString ProductLabel(const QString &nazov, const QString &kod, const QString &quantity)
{
    QString name = nazov;
    if (!kod.isEmpty()) name += QStringLiteral(" (") + kod + u')';
    // Only the name and code are cut, so a 130-character name keeps 120 characters and the
    // quantity text is then appended in full.
    return name.left(120) + QStringLiteral(" - ") + quantity;
}
