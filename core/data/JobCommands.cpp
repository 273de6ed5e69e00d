/*
 * Carries out the data side of the job commands on the views held by TTab: most functions begin,
 * store or delete rows and return whether the change was made. Commands that write several steps
 * go through runCommand, which wraps them in one TJobTransaction and restores the stored view's
 * pending row when a step fails or an exception is thrown. The Begin functions only leave an
 * inserted row pending for an editor; StorePart and StoreProduct later post it. ImportParts writes
 * rows with prepared SQL inside the same kind of transaction and rereads the views when it fails.
 */
#include "core/data/JobCommands.h"

#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/PartImport.h"
#include "core/data/Tab_f.h"
#include "core/stock/Sklad.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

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
    // The pending row is captured before the steps run so that restorePending can put it back
    // after a failure; commands that pass null for stored skip both the capture and the restore.
    const TDataSet::PendingRow pending = stored ? stored->pendingRow() : TDataSet::PendingRow();
    bool done = false;
    try {
        // done becomes true only after commit returns. An exception from a step or from commit is
        // caught below and shown with commitFailure, so callers get false rather than an
        // exception.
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
    // The new material takes the current key of Z; the other fields are copied from the current
    // row of S, and prices are not among them.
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
    // The first row is posted before the second is inserted, so Z->key() holds its key when the
    // second row's PCZ is set. If any insert or post fails, the lambda returns false and neither
    // row is committed.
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
    // Nothing is written here and no transaction is opened; StoreProduct posts the row later.
    if (!tab.TryInsert(tab.ZV)) return false;
    tab.Fields.ZV.KS.setValue(1);
    return true;
}

bool BeginNewPart(TTab &tab)
{
    // The count is taken before the insert, so only the existing rows are counted: with 4 of them,
    // the new part gets PCX 5.
    const int count = tab.I->recordCount();
    if (!tab.TryInsert(tab.I)) return false;
    const TPartFields &i = tab.Fields.I;
    i.PCZ.setValue(tab.Z->key());
    i.PCZV.setValue(tab.ZV->key());
    i.PCX.setValue(count + 1);
    // CheckLastMat runs before LastMat is read, so the board set here is whatever value it leaves
    // in LastMat.
    tab.CheckLastMat();
    i.PCMAT.setValue(tab.LastMat);
    i.KR.setValue(1);
    i.KS.setValue(1);
    return true;
}

bool BeginPartClone(TTab &tab)
{
    TDataSet *view = tab.I;
    // A recNo below 0 means there is no current row, so there is nothing to copy.
    if (view->recNo() < 0) return false;
    // The view holds the part as stored; its derived fields are computed again on store.
    const TRow source = view->row(view->recNo());
    const int count = view->recordCount();
    if (!tab.TryInsert(view)) return false;
    const QVector<TField> &fields = view->fields();
    // Calculated fields are skipped, so only the stored columns are copied, by index, into the new
    // row.
    for (int f = 0; f < fields.size(); ++f)
        if (!fields.at(f).calculated) view->setValue(f, source.value(f));
    const TPartFields &i = tab.Fields.I;
    // The copied key is cleared and PCX is numbered after the existing parts. The board stays as
    // copied, because LastMat is only checked here, not read.
    i.PC.setValue(QVariant());
    i.PCX.setValue(count + 1);
    tab.CheckLastMat();
    return true;
}

bool StorePart(TTab &tab)
{
    // The board is read before the command runs because LastMat must change only when the part is
    // stored. The next BeginNewPart then offers this board.
    const int board = tab.Fields.I.PCMAT.asInt();
    const bool stored = runCommand(tab, tab.I, TTab::Text(23), [&tab] {
        // && stops at the first failing step, which shows its own message. Renumbering runs after
        // the post, so the new part is among the parts renumbered.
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
    // The original count is read before runCommand posts the row, and the lambda compares it with
    // KS afterwards. An edited product whose count goes from 2 to 3 is calculated; one that stays
    // at 2 is not.
    const QVariant countBefore = zv->pendingRow().original.value(count.index());
    return runCommand(tab, zv, TTab::Text(23), [&] {
        if (!tab.TryPost(zv)) return false;
        return !editing || count.asInt() == countBefore.toInt() || tab.KalkulaciaZakazky();
    });
}

bool DeleteCurrentProduct(TTab &tab)
{
    // A key of 0 or below means there is no current product; nothing is tried and no message is
    // shown.
    const int product = tab.ZV->key();
    if (product <= 0) return false;
    return runCommand(tab, nullptr, deleteFailedText(), [&tab, product] {
        QString error;
        // DeleteProduct reports its reason in error, and the message joins that reason with the
        // delete text. runCommand shows its own text only for exceptions.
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
        // The delete and the renumbering of the remaining parts happen in the same transaction;
        // the calculation follows only when both succeed.
        if (tab.DeletePartAndRenumber(part, &error)) return tab.KalkulaciaZakazky();
        ShowMsg(AppendErrorText(error, deleteFailedText()));
        return false;
    });
}

int ToggleSideStrip(TTab &tab, int side)
{
    // Because side indexes PCP through at(), a side outside 0..3 throws instead of reading past
    // the strips.
    const TFieldRef &strip = tab.Fields.I.PCP.at(size_t(side));
    if (!tab.I->isEditing()) return strip.asInt();
    // A bare side gets LastPas when one is remembered. A side that has a strip is set to null, and
    // so is a bare side when LastPas is 0, so that side stays bare.
    if (strip.asInt() == 0 && tab.LastPas > 0)
        strip.setValue(tab.LastPas);
    else
        strip.setValue(QVariant());
    return strip.asInt();
}

void RememberStrip(TTab &tab, int strip)
{
    // A value of 0 or below leaves the remembered strip unchanged.
    if (strip > 0) tab.LastPas = strip;
}

bool AddMaterialFromStock(TTab &tab)
{
    // These material commands run outside runCommand: each is a single post, and postOrCancel
    // cancels a failed post so that no row is left pending.
    if (!tab.TryInsert(tab.ZK)) return false;
    copyStockItem(tab);
    // A new material starts with KS and PLDL at 0; a replaced material keeps its own values.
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
    // Only a current row whose TYP is 1 can take a size; any other case returns false before
    // editing.
    if (tab.ZK->recNo() < 0 || tab.Fields.ZK.TYP.asInt() != 1) return false;
    // Both sides must be positive to store the size: 2800 by 2070 is stored, while 2800 by 0
    // stores null in both fields.
    const bool own = length > 0 && width > 0;
    if (!tab.TryEdit(tab.ZK)) return false;
    tab.Fields.ZK.DLZKA.setValue(own ? QVariant(length) : QVariant());
    tab.Fields.ZK.SIRKA.setValue(own ? QVariant(width) : QVariant());
    if (!postOrCancel(tab, tab.ZK)) return false;
    tab.RereadTable(tab.ZK->tableName());
    return true;
}

namespace
{
void execPrepared(QSqlQuery &q)
{
    // A failed exec becomes a DbError, which runCommand catches and shows, and the import is not
    // committed.
    if (!q.exec()) throw DbError(q.lastError().text());
}

// The stock item added to the job as a new material (as AddMaterialFromStock copies it); its key.
int addStockItemToJob(TTab &tab, QSqlQuery &insert, int item)
{
    // CheckSklad is called when the stock list is not active. The item index must then lie within
    // the list's items; otherwise the import throws.
    auto *items = qobject_cast<TStockItems *>(tab.S);
    if (items && !items->isActive()) CheckSklad(false);
    if (!items || item < 0 || item >= items->itemCount()) throw DbError(TTab::Text(18));
    // Reserves one key of ZK's table. A negative result makes the caller return false without
    // throwing.
    const int key = tab.NewKey(tab.ZK->tableName(), 1);
    if (key < 0) return -1;
    const TRow row = items->itemRow(item);
    const TStockItemFields &s = tab.Fields.S;
    // Values are bound in the column order of the INSERT prepared in ImportParts, PC through IMG;
    // KS and PLDL are literal zeros in that statement.
    for (const QVariant &v : {QVariant(key), QVariant(tab.Z->key()), row.value(s.Typ.index()), row.value(s.Kod.index()),
                              row.value(s.Nazov.index()), row.value(s.Popis.index()), row.value(s.WT.index()),
                              row.value(s.Color.index()), row.value(s.Img.index())})
        insert.addBindValue(v);
    execPrepared(insert);
    return key;
}
} // namespace

bool ImportParts(TTab &tab, const QVector<TImportedPart> &parts, const std::function<void(int)> &progress)
{
    QVector<const TImportedPart *> stored;
    for (const TImportedPart &p : parts) {
        // A single part with errors refuses the whole import before anything is written; skipped
        // parts are simply left out.
        if (!p.errors.isEmpty()) return false;
        if (!p.skipped) stored.append(&p);
    }
    const int job = tab.Z->key(), product = tab.ZV->key();
    // When there is nothing to store, or no current job or product, the function returns false
    // without showing a message.
    if (stored.isEmpty() || job <= 0 || product <= 0) return false;
    const bool done = runCommand(tab, nullptr, TTab::Text(23), [&] {
        QSqlQuery q(tab.DB());
        q.setForwardOnly(true);
        // The existing parts are counted so that imported parts are numbered after them: with 5
        // already present, the first imported part gets PCX 6.
        ExecSql(q, QStringLiteral("SELECT COUNT(*) FROM I WHERE PCZV = ?"), {product});
        const int before = q.next() ? q.value(0).toInt() : 0;
        q.finish();

        QSqlQuery addMaterial(tab.DB());
        addMaterial.prepare(QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, POPIS, WT, COLOR, IMG, KS, PLDL) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"));
        QHash<int, int> fromStock; // stock item → its new job material
        for (const TImportedPart *p : std::as_const(stored))
            for (const TImportMaterial &m : {p->board, p->strips[0], p->strips[1], p->strips[2], p->strips[3]}) {
                // Materials that already have a key are used as they are. A stock item named by
                // several parts, or by both a board and a strip, is added only once.
                if (m.key > 0 || m.stockItem < 0 || fromStock.contains(m.stockItem)) continue;
                const int key = addStockItemToJob(tab, addMaterial, m.stockItem);
                if (key < 0) return false;
                fromStock.insert(m.stockItem, key);
            }
        // Gives the material's key, the key of the material made from its stock item, or a typed
        // null Int when neither is set.
        const auto keyOf = [&fromStock](const TImportMaterial &m) {
            if (m.key > 0) return QVariant(m.key);
            return m.stockItem >= 0 ? QVariant(fromStock.value(m.stockItem)) : QVariant(QMetaType(QMetaType::Int));
        };

        // One block of keys for all the parts.
        const int last = tab.NewKey(tab.I->tableName(), int(stored.size()));
        if (last < 0) return false;
        // NewKey returns the last key of the block: with 3 parts and a last key of 42, the parts
        // get 40, 41 and 42.
        int key = last - int(stored.size()) + 1;
        QSqlQuery insert(tab.DB());
        insert.prepare(
            QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, "
                           "PCP1, PCP2, PCP3, PCP4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Empty texts are bound as typed null strings, not as empty strings.
        const auto text = [](const QString &s) {
            return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
        };
        int n = 0;
        for (const TImportedPart *p : std::as_const(stored)) {
            for (const QVariant &v :
                 {QVariant(key++), QVariant(job), QVariant(product), QVariant(before + n + 1), text(p->code),
                  text(p->name), text(p->note), QVariant(p->grain ? 1 : 0), QVariant(int(p->count)),
                  QVariant(qint32(p->length)), QVariant(qint32(p->width)), keyOf(p->board), keyOf(p->strips[0]),
                  keyOf(p->strips[1]), keyOf(p->strips[2]), keyOf(p->strips[3])})
                insert.addBindValue(v);
            execPrepared(insert);
            ++n;
            // progress is called after each row, counting from 1 up to the number of stored parts.
            if (progress) progress(n);
        }
        // Renumbering and the calculation run once, after all rows, inside the same transaction.
        return tab.RenumberParts() && tab.KalkulaciaZakazky();
    });
    if (!done) {
        // The views may have read rows of the change before it was undone.
        tab.RereadTable(tab.I->tableName());
        tab.RereadTable(tab.ZK->tableName());
    }
    return done;
}
