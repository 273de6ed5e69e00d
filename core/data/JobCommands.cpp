#include "core/data/JobCommands.h"

#include "core/data/Tab_f.h"

#include <QCoreApplication>

namespace
{
// The names are shown by the main window, whose translations they carry.
QString firstJobName()
{
    return QCoreApplication::translate("TPl", "Prvá zákazka", "IDS_6");
}

QString firstProductName()
{
    return QCoreApplication::translate("TPl", "Prvý výrobok", "IDS_7");
}

// A row that cannot be stored is not left pending: it would block every later reread.
bool postOrCancel(TTab &tab, TDataSet *view)
{
    if (tab.TryPost(view)) return true;
    view->cancel();
    return false;
}

// A job material is a copy of the chosen stock item, prices left out.
void copyStockItem(TTab &tab)
{
    const TMaterialFields &zk = tab.Fields.ZK;
    const TStockItemFields &s = tab.Fields.S;
    zk.PCZ.setValue(tab.Z->key());
    zk.TYP.setValue(s.Typ.value());
    zk.KOD.setValue(s.Kod.value());
    zk.NAZOV.setValue(s.Nazov.value());
    zk.POPIS.setValue(s.Popis.value());
    zk.WT.setValue(s.WT.value());
    zk.COLOR.setValue(s.Color.value());
    zk.IMG.setValue(s.Img.value());
    // Another board, another size: a size of the one replaced does not carry over.
    zk.DLZKA.setValue(QVariant());
    zk.SIRKA.setValue(QVariant());
}
} // namespace

bool MakeFirstJob(TTab &tab)
{
    if (!tab.TryInsert(tab.Z)) return false;
    tab.Fields.Z.NAZOV.setValue(firstJobName());
    if (!postOrCancel(tab, tab.Z)) return false;
    if (!tab.TryInsert(tab.ZV)) return false;
    const TProductFields &zv = tab.Fields.ZV;
    zv.PCZ.setValue(tab.Z->key());
    zv.NAZOV.setValue(firstProductName());
    zv.KS.setValue(1);
    return postOrCancel(tab, tab.ZV);
}

bool BeginNewProduct(TTab &tab)
{
    if (!tab.TryInsert(tab.ZV)) return false;
    tab.Fields.ZV.KS.setValue(1);
    return true;
}

bool BeginNewPart(TTab &tab)
{
    const int count = tab.I->recordCount();
    if (!tab.TryInsert(tab.I)) return false;
    const TPartFields &i = tab.Fields.I;
    i.PCZ.setValue(tab.Z->key());
    i.PCZV.setValue(tab.ZV->key());
    i.PCX.setValue(count + 1);
    tab.CheckLastMat();
    i.PCMAT.setValue(tab.LastMat);
    i.KR.setValue(1);
    i.KS.setValue(1);
    return true;
}

bool BeginPartClone(TTab &tab)
{
    TDataSet *view = tab.I;
    if (view->recNo() < 0) return false;
    // The view holds the part as stored; its derived fields are computed again on store.
    const TRow source = view->row(view->recNo());
    const int count = view->recordCount();
    if (!tab.TryInsert(view)) return false;
    const QVector<TField> &fields = view->fields();
    for (int f = 0; f < fields.size(); ++f)
        if (!fields.at(f).calculated) view->setValue(f, source.value(f));
    const TPartFields &i = tab.Fields.I;
    i.PC.setValue(QVariant());
    i.PCX.setValue(count + 1);
    tab.CheckLastMat();
    return true;
}

bool StorePart(TTab &tab)
{
    if (!tab.TryPost(tab.I)) return false;
    tab.LastMat = tab.Fields.I.PCMAT.asInt();
    tab.RenumberParts();
    tab.KalkulaciaZakazky();
    return true;
}

int ToggleSideStrip(TTab &tab, int side)
{
    const TFieldRef &strip = tab.Fields.I.PCP.at(size_t(side));
    if (!tab.I->isEditing()) return strip.asInt();
    if (strip.asInt() == 0 && tab.LastPas > 0)
        strip.setValue(tab.LastPas);
    else
        strip.setValue(QVariant());
    return strip.asInt();
}

void RememberStrip(TTab &tab, int strip)
{
    if (strip > 0) tab.LastPas = strip;
}

bool AddMaterialFromStock(TTab &tab)
{
    if (!tab.TryInsert(tab.ZK)) return false;
    copyStockItem(tab);
    tab.Fields.ZK.KS.setValue(0);
    tab.Fields.ZK.PLDL.setValue(0);
    if (!postOrCancel(tab, tab.ZK)) return false;
    tab.RereadTable(tab.ZK->tableName());
    return true;
}

bool ReplaceMaterialFromStock(TTab &tab)
{
    if (!tab.TryEdit(tab.ZK)) return false;
    copyStockItem(tab);
    if (!postOrCancel(tab, tab.ZK)) return false;
    tab.RereadTable(tab.ZK->tableName());
    return true;
}

bool SetMaterialBoardSize(TTab &tab, qint32 length, qint32 width)
{
    if (tab.ZK->recNo() < 0 || tab.Fields.ZK.TYP.asInt() != 1) return false;
    const bool own = length > 0 && width > 0;
    if (!tab.TryEdit(tab.ZK)) return false;
    tab.Fields.ZK.DLZKA.setValue(own ? QVariant(length) : QVariant());
    tab.Fields.ZK.SIRKA.setValue(own ? QVariant(width) : QVariant());
    if (!postOrCancel(tab, tab.ZK)) return false;
    tab.RereadTable(tab.ZK->tableName());
    return true;
}

bool RecalculateIfCountChanged(TTab &tab, int countBefore)
{
    if (tab.ZV->recNo() < 0 || tab.Fields.ZV.KS.asInt() == countBefore) return false;
    tab.KalkulaciaZakazky();
    return true;
}
