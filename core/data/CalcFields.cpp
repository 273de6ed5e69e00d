// Derived fields of the parts and products views and the display texts of numeric columns,
// shared by the grids, the report and the export.
#include "core/data/DerivedFields.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"

QString TTab::GetRozmer(const TDataSet &, int, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    return FormatDimension(ProgramSettings.DimensionUnit, true, v);
}

QString TTab::GetKusy(const TDataSet &, int, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    return FormatNumber(v, 0) + u' ' + PiecesText;
}

QString TTab::GetZKMnoz(const TDataSet &set, int row, const QVariant &value)
{
    const qint64 v = value.toLongLong();
    if (value.isNull() || v == 0) return {};
    const int typ = row >= 0 ? set.valueAt(row, QStringLiteral("TYP")).toInt() : set.asInt(QStringLiteral("TYP"));
    if (typ == 1) return FormatArea(quint16(ProgramSettings.AreaUnit), true, v);
    return FormatLength(quint16(ProgramSettings.LengthUnit), true, v);
}

// A text of the lookup view's row with that key, without moving the view's cursor (a lookup list
// may show it); empty for no key or a key the view does not hold.
static QString lookupText(const TFieldRef &key, const TFieldRef &text, int value)
{
    if (value <= 0) return {};
    return text.stringAt(key.dataSet()->findRow(key.index(), value));
}

void TTab::resolveFields()
{
    Fields.Z.resolve(Z);
    Fields.ZV.resolve(ZV);
    Fields.I.resolve(I);
    Fields.ZK.resolve(ZK);
    Fields.ZKPM.resolve(ZKPM);
    Fields.ZKHP.resolve(ZKHP);
    Fields.Stp.resolve(Stp);
    Fields.Wi.resolve(Wi);
}

void TTab::ICalcFields(TDataSet &set)
{
    const TPartFields &p = Fields.I;
    const TMaterialFields &boards = Fields.ZKPM, &strips = Fields.ZKHP;
    if (!CanCalc || !p.PCMAT.isValid()) return;
    const int mat = set.value(p.PCMAT.index()).toInt();
    set.setCalcValue(p.xMat.index(), lookupText(boards.PC, boards.NAZOV, mat));
    set.setCalcValue(p.xMatKod.index(), lookupText(boards.PC, boards.KOD, mat));
    set.setCalcValue(p.xKr.index(), GrainMark(set.value(p.KR.index()).toInt() != 0));
    set.setCalcValue(p.xPCXkod.index(),
                     PartLabel(Text(15), set.value(p.PCX.index()).toInt(), set.value(p.KOD.index()).toString()));
    for (size_t e = 0; e < 4; ++e)
        set.setCalcValue(p.xP[e].index(), lookupText(strips.PC, strips.KOD, set.value(p.PCP[e].index()).toInt()));
}

void TTab::ZKCalcFields(TDataSet &set)
{
    if (!CanCalc) return;
    // Texts of another job wait for the current job's plan.
    const TMaterialPlanTexts texts = PlanTexts.job == Z->key() && Fields.ZK.PC.isValid()
                                         ? PlanTexts.materials.value(set.value(Fields.ZK.PC.index()).toInt())
                                         : TMaterialPlanTexts();
    set.setCalcValue(QStringLiteral("xDosky"), texts.boards);
    set.setCalcValue(QStringLiteral("xVyt"), texts.yield);
    set.setCalcValue(QStringLiteral("xCena"), texts.cost);
}

void TTab::ZVCalcFields(TDataSet &set)
{
    const TProductFields &f = Fields.ZV;
    if (!CanCalc || !f.NAZOV.isValid()) return;
    const QVariant ks = set.value(f.KS.index());
    set.setCalcValue(f.xNazov.index(), ProductLabel(set.value(f.NAZOV.index()).toString(),
                                                    set.value(f.KOD.index()).toString(), GetKusy(set, -1, ks)));
}

// The derived fields and display-text hooks are named, not handles: they are installed when the
// views are made, before their columns are read and resolveFields runs.
void TTab::installDerivedFields()
{
    for (const char *f : {"xMat", "xMatKod", "xP1", "xP2", "xP3", "xP4", "xPCXkod", "xKr"})
        I->addCalcField(QString::fromLatin1(f));
    I->setCalcHandler([this](TDataSet &set) { ICalcFields(set); });
    // The parts' labels come from the job's materials: whichever of the views follows the job
    // first, the parts show the new job's materials.
    I->addLookupSource(ZKPM);
    I->addLookupSource(ZKHP);
    for (const char *f : {"xDosky", "xVyt", "xCena"})
        ZK->addCalcField(QString::fromLatin1(f));
    ZK->setCalcHandler([this](TDataSet &set) { ZKCalcFields(set); });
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
