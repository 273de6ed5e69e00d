#include "core/data/JobCommands.h"

#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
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

// The steps of one command run in one transaction, so that a failed step or a kill between steps
// leaves nothing of the command. A step that fails has shown its message and returns false; a
// failed commit shows commitFailure and the reason. Then the row the command stores is pending
// again as it was, and an editor still holds what the user typed.
bool runCommand(TTab &tab, TDataSet *stored, const QString &commitFailure, const std::function<bool()> &steps)
{
    const TDataSet::PendingRow pending = stored ? stored->pendingRow() : TDataSet::PendingRow();
    bool done = false;
    try {
        TJobTransaction tr(tab, tab.Z->key());
        if (steps()) {
            tr.commit();
            done = true;
        }
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, commitFailure));
    }
    if (!done && stored) stored->restorePending(pending);
    return done;
}

// Shown by the main window too, in whose translations it stays.
QString deleteFailedText()
{
    return QCoreApplication::translate("TPl", "Prepáčte, nemôžem vymazať tento záznam !");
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
    return runCommand(tab, nullptr, TTab::Text(23), [&tab] {
        if (!tab.TryInsert(tab.Z)) return false;
        tab.Fields.Z.NAZOV.setValue(firstJobName());
        if (!postOrCancel(tab, tab.Z)) return false;
        if (!tab.TryInsert(tab.ZV)) return false;
        const TProductFields &zv = tab.Fields.ZV;
        zv.PCZ.setValue(tab.Z->key());
        zv.NAZOV.setValue(firstProductName());
        zv.KS.setValue(1);
        return postOrCancel(tab, tab.ZV);
    });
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
    const int board = tab.Fields.I.PCMAT.asInt();
    const bool stored = runCommand(tab, tab.I, TTab::Text(23), [&tab] {
        return tab.TryPost(tab.I) && tab.RenumberParts() && tab.KalkulaciaZakazky();
    });
    if (stored) tab.LastMat = board;
    return stored;
}

bool StoreProduct(TTab &tab)
{
    TDataSet *zv = tab.ZV;
    const TFieldRef &count = tab.Fields.ZV.KS;
    // A new product has no parts yet: nothing to calculate.
    const bool editing = zv->state() == TDataSet::State::Edit;
    const QVariant countBefore = zv->pendingRow().original.value(count.index());
    return runCommand(tab, zv, TTab::Text(23), [&] {
        if (!tab.TryPost(zv)) return false;
        return !editing || count.asInt() == countBefore.toInt() || tab.KalkulaciaZakazky();
    });
}

bool DeleteCurrentProduct(TTab &tab)
{
    const int product = tab.ZV->key();
    if (product <= 0) return false;
    return runCommand(tab, nullptr, deleteFailedText(), [&tab, product] {
        QString error;
        if (tab.DeleteProduct(product, &error)) return tab.KalkulaciaZakazky();
        ShowMsg(AppendErrorText(error, deleteFailedText()));
        return false;
    });
}

bool DeleteCurrentPart(TTab &tab)
{
    const int part = tab.I->key();
    if (part <= 0) return false;
    return runCommand(tab, nullptr, deleteFailedText(), [&tab, part] {
        QString error;
        if (tab.DeletePartAndRenumber(part, &error)) return tab.KalkulaciaZakazky();
        ShowMsg(AppendErrorText(error, deleteFailedText()));
        return false;
    });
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
