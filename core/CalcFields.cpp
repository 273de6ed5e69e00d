// Derived fields of the parts and products views and the display texts of numeric columns,
// shared by the grids, the report and the export.
#include "core/Basic.h"
#include "core/Tab_f.h"

// Returns an empty text when the value is null or zero, so a missing length or width shows a blank
// cell rather than a zero; any other value is formatted in the dimension unit from
// ProgramSettings.
QString TTab::GetRozmer(const TDataSet &, int, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    return FormatDimension(ProgramSettings.DimensionUnit, true, v);
}

// Empty for null or zero, as in GetRozmer; otherwise the count with no decimals, a space and
// PiecesText.
QString TTab::GetKusy(const TDataSet &, int, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    return FormatNumber(v, 0) + u' ' + PiecesText;
}

// The unit depends on the row's TYP: 1 formats the quantity as an area, any other value as a
// length. A row of zero or more reads TYP from that row, while a negative row reads it from the
// current record.
QString TTab::GetZKMnoz(const TDataSet &set, int row, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    const int typ = row >= 0 ? set.valueAt(row, QStringLiteral("TYP")).toInt() : set.asInt(QStringLiteral("TYP"));
    if (typ == 1) return FormatArea(quint16(ProgramSettings.AreaUnit), true, v);
    return FormatLength(quint16(ProgramSettings.LengthUnit), true, v);
}

// Returns the named field of the record that FindPC finds for key, or an empty text when no record
// has that key.
static QString lookupField(TDataSet *view, int key, const QString &field)
{
    return TTab::FindPC(key, view) ? view->asString(field) : QString();
}

// When no material matches PCMAT, xMat and xMatKod are not set at all. Each edge 1 to 4 reads PCP1
// to PCP4 and shows that edge's KOD from ZKHP in xP1 to xP4, or an empty text when the key is not
// found.
void TTab::ICalcFields(TDataSet &set)
{
    if (!CanCalc) return;
    const int mat = set.asInt(QStringLiteral("PCMAT"));
    if (FindPC(mat, ZKPM)) {
        set.setCalcValue(QStringLiteral("xMat"), ZKPM->asString(QStringLiteral("NAZOV")));
        set.setCalcValue(QStringLiteral("xMatKod"), ZKPM->asString(QStringLiteral("KOD")));
    }
    set.setCalcValue(QStringLiteral("xKr"),
                     set.asBool(QStringLiteral("KR")) ? QStringLiteral("=") : QStringLiteral("x"));
    QString label = Text(15) + QString::number(set.asInt(QStringLiteral("PCX"))) + QStringLiteral("  ");
    const QString kod = set.asString(QStringLiteral("KOD"));
    if (!kod.isEmpty()) label += u'(' + kod + u')';
    set.setCalcValue(QStringLiteral("xPCXkod"), label);
    for (int edge = 1; edge <= 4; ++edge) {
        const QString n = QString::number(edge);
        const int key = set.asInt(QStringLiteral("PCP") + n);
        set.setCalcValue(QStringLiteral("xP") + n, lookupField(ZKHP, key, QStringLiteral("KOD")));
    }
}

// KOD is appended before the name is cut to 120 characters, and the piece count is appended after
// the cut. With NAZOV Skrinka, no KOD and KS 0, the result is "Skrinka - ", because GetKusy gives
// nothing for zero.
void TTab::ZVCalcFields(TDataSet &set)
{
    if (!CanCalc) return;
    QString name = set.asString(QStringLiteral("NAZOV"));
    const QString kod = set.asString(QStringLiteral("KOD"));
    if (!kod.isEmpty()) name += QStringLiteral(" (") + kod + u')';
    name = name.left(120) + QStringLiteral(" - ") + GetKusy(set, -1, set.value(QStringLiteral("KS")));
    set.setCalcValue(QStringLiteral("xNazov"), name);
}

void TTab::installDerivedFields()
{
    for (const char *f : {"xMat", "xMatKod", "xP1", "xP2", "xP3", "xP4", "xPCXkod", "xKr"})
        I->addCalcField(QString::fromLatin1(f));
    I->setCalcHandler([this](TDataSet &set) { ICalcFields(set); });
    ZV->addCalcField(QStringLiteral("xNazov"));
    ZV->setCalcHandler([this](TDataSet &set) { ZVCalcFields(set); });

    I->setDisplayText(QStringLiteral("L"), GetRozmer);
    I->setDisplayText(QStringLiteral("W"), GetRozmer);
    I->setDisplayText(QStringLiteral("KS"), GetKusy);
    ZV->setDisplayText(QStringLiteral("KS"), GetKusy);
    for (TTable *zk : {ZK, ZKPM, ZKHP}) {
        zk->setDisplayText(QStringLiteral("WT"), GetRozmer);
        zk->setDisplayText(QStringLiteral("KS"), GetKusy);
        zk->setDisplayText(QStringLiteral("PLDL"), GetZKMnoz);
    }
    S->setDisplayText(QStringLiteral("WT"), GetRozmer);
}
