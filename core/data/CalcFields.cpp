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
    PartFields &p = m_partFields;
    p.pcMat = I->field(QStringLiteral("PCMAT"));
    p.kr = I->field(QStringLiteral("KR"));
    p.pcx = I->field(QStringLiteral("PCX"));
    p.kod = I->field(QStringLiteral("KOD"));
    p.xMat = I->field(QStringLiteral("xMat"));
    p.xMatKod = I->field(QStringLiteral("xMatKod"));
    p.xPCXkod = I->field(QStringLiteral("xPCXkod"));
    p.xKr = I->field(QStringLiteral("xKr"));
    for (int e = 0; e < 4; ++e) {
        p.pcP[e] = I->field(QStringLiteral("PCP%1").arg(e + 1));
        p.xP[e] = I->field(QStringLiteral("xP%1").arg(e + 1));
    }
    m_productFields = {ZV->field(QStringLiteral("NAZOV")), ZV->field(QStringLiteral("KOD")),
                       ZV->field(QStringLiteral("KS")), ZV->field(QStringLiteral("xNazov"))};
    m_boardFields = {ZKPM->field(QStringLiteral("PC")), ZKPM->field(QStringLiteral("KOD")),
                     ZKPM->field(QStringLiteral("NAZOV"))};
    m_stripFields = {ZKHP->field(QStringLiteral("PC")), ZKHP->field(QStringLiteral("KOD")),
                     ZKHP->field(QStringLiteral("NAZOV"))};
}

void TTab::ICalcFields(TDataSet &set)
{
    const PartFields &p = m_partFields;
    if (!CanCalc || !p.pcMat.isValid()) return;
    const int mat = set.value(p.pcMat.index()).toInt();
    set.setCalcValue(p.xMat.index(), lookupText(m_boardFields.pc, m_boardFields.nazov, mat));
    set.setCalcValue(p.xMatKod.index(), lookupText(m_boardFields.pc, m_boardFields.kod, mat));
    set.setCalcValue(p.xKr.index(), GrainMark(set.value(p.kr.index()).toInt() != 0));
    set.setCalcValue(p.xPCXkod.index(),
                     PartLabel(Text(15), set.value(p.pcx.index()).toInt(), set.value(p.kod.index()).toString()));
    for (int e = 0; e < 4; ++e)
        set.setCalcValue(p.xP[e].index(),
                         lookupText(m_stripFields.pc, m_stripFields.kod, set.value(p.pcP[e].index()).toInt()));
}

void TTab::ZVCalcFields(TDataSet &set)
{
    const ProductFields &f = m_productFields;
    if (!CanCalc || !f.nazov.isValid()) return;
    const QVariant ks = set.value(f.ks.index());
    set.setCalcValue(f.xNazov.index(), ProductLabel(set.value(f.nazov.index()).toString(),
                                                    set.value(f.kod.index()).toString(), GetKusy(set, -1, ks)));
}

void TTab::installDerivedFields()
{
    for (const char *f : {"xMat", "xMatKod", "xP1", "xP2", "xP3", "xP4", "xPCXkod", "xKr"})
        I->addCalcField(QString::fromLatin1(f));
    I->setCalcHandler([this](TDataSet &set) { ICalcFields(set); });
    // The parts' labels come from the job's materials: whichever of the views follows the job
    // first, the parts show the new job's materials.
    I->addLookupSource(ZKPM);
    I->addLookupSource(ZKHP);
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
