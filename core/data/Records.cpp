// Record operations of the data module: keys, the guarded insert/edit/post, and the changes that
// span several statements, each in one transaction.
#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <limits>

bool TTab::FindPC(int key, TDataSet *dataSet)
{
    if (key <= 0 || !dataSet) return false;
    const int pc = dataSet->fieldIndex(QStringLiteral("PC"));
    if (pc < 0) return false;
    if (dataSet->recNo() >= 0 && dataSet->valueAt(dataSet->recNo(), pc).toInt() == key) return true;
    return dataSet->locate(pc, key);
}

void TTab::ensureGenerator(const QString &table, const QString &gen)
{
    QSqlQuery q(DB());
    q.setForwardOnly(true);
    ExecSql(q, QStringLiteral("SELECT MAX(PC) FROM ") + table);
    const qint64 max = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    ExecSql(q, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), {gen});
    const bool exists = q.next() && q.value(0).toInt() > 0;
    q.finish();
    if (!exists) {
        // Created already positioned, in one statement: nothing can stop between the creation and
        // the positioning and leave a generator that hands out keys the table already holds.
        ExecSql(q, QStringLiteral("CREATE GENERATOR %1 START WITH %2").arg(gen).arg(max));
        return;
    }
    // A generator left behind by an interrupted start of an older version would repeat keys. It is
    // moved on by a step rather than set: another computer may take keys from it meanwhile.
    ExecSql(q, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(gen));
    const qint64 current = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    if (current < max) {
        // The engine moves the generator when the row is fetched.
        ExecSql(q, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(gen).arg(max - current));
        q.next();
    }
}

int TTab::NewKey(const QString &table, int step)
{
    // Generator and table names are the program's own constants, never user input; the
    // statements cannot bind them as parameters.
    const QString t = table.toUpper();
    const QString gen = t + QStringLiteral("_GEN");
    if (!m_checkedGenerators.contains(gen)) {
        try {
            ensureGenerator(t, gen);
            m_checkedGenerators.insert(gen);
        } catch (const std::exception &) {
            // The fetch below tells whether the generator can be used after all.
        }
    }
    int result = -1;
    QSqlQuery qGen(DB());
    if (qGen.exec(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(gen).arg(step)) && qGen.next()) {
        const qint64 v = qGen.value(0).toLongLong();
        if (v >= 0 && v <= std::numeric_limits<int>::max()) result = int(v);
    }
    if (result == -1) ShowMsg(Text(18));
    return result;
}

bool TTab::TryInsert(TDataSet *dataSet)
{
    BusyCursor busy;
    try {
        dataSet->insert();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(18)));
        return false;
    }
    return true;
}

bool TTab::TryEdit(TDataSet *dataSet)
{
    if (dataSet->isEmpty()) return false;
    BusyCursor busy;
    try {
        dataSet->edit();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, Text(20)));
        return false;
    }
    return true;
}

bool TTab::TryPost(TDataSet *dataSet)
{
    const int pcField = dataSet->fieldIndex(QStringLiteral("PC"));
    bool keyGiven = false;
    if (pcField >= 0) {
        const QVariant pc = dataSet->value(pcField);
        if (pc.isNull() || pc.toInt() == 0) {
            const auto *table = qobject_cast<TTable *>(dataSet);
            const int key = table ? NewKey(table->tableName(), 1) : -1;
            if (key == -1) return false;
            dataSet->setValue(pcField, key);
            keyGiven = true;
        }
    }
    try {
        dataSet->post();
    } catch (const TRowConflictError &e) {
        // The database's row is shown now, while the editor keeps what the user typed.
        const bool deleted = dynamic_cast<const TRowDeletedError *>(&e) != nullptr;
        const bool editing = dataSet->state() == TDataSet::State::Edit;
        QString text = e.message();
        if (editing && deleted)
            text += u'\n' + tr("Vaše údaje zostali v okne, uložiť ich už nemožno.");
        else if (editing)
            text += u'\n' + tr("Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.");
        ShowMsg(text);
        return false;
    } catch (const std::exception &e) {
        // The engine may still hold the key of a row whose commit failed: the next try takes a new one.
        if (keyGiven && dataSet->isEditing()) dataSet->setValue(pcField, QVariant());
        ShowMsg(AppendErrorText(e, Text(23)));
        return false;
    }
    return true;
}

// Renumbers PCX of a product's parts 1..n in their present order; writes only rows that change.
static void renumberPartsOf(const QSqlDatabase &db, int product)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    ExecSql(q, QStringLiteral("SELECT PCX, PC FROM I WHERE PCZV = ? ORDER BY PCX"), {product});
    QVector<QPair<int, int>> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt()});
    q.finish();
    int k = 1;
    for (const auto &[pcx, pc] : std::as_const(rows)) {
        if (pcx != k)
            ExecRowWrite(db, RowWrite::Update, QStringLiteral("UPDATE I SET PCX = ? WHERE PC = ?"), {k, pc},
                         QStringLiteral("I"), QStringLiteral("PC"), pc);
        ++k;
    }
}

static bool refusePending(const TDataSet *view, QString *error)
{
    if (const TDataSet *holder = view->pendingRowHolder()) {
        if (error) *error = TDataSet::pendingRowText(holder);
        return true;
    }
    return false;
}

bool TTab::RenumberParts(int pcZV, QString *error)
{
    if (refusePending(I, error)) return false;
    const int p = I->key();
    return runChange(
        Z->key(), [&] { renumberPartsOf(DB(), pcZV); }, {I}, error, [&] { FindPC(p, I); });
}

bool TTab::RenumberParts()
{
    BusyCursor busy;
    QString error;
    if (RenumberParts(ZV->key(), &error)) return true;
    ShowMsg(AppendErrorText(error, Text(3)));
    return false;
}

void TTab::rereadViewsOf(const QString &table)
{
    const QList<TTable *> views = findChildren<TTable *>(Qt::FindDirectChildrenOnly);
    for (TTable *view : views)
        if (view->isActive() && view->tableName().compare(table, Qt::CaseInsensitive) == 0) view->refresh();
}

bool TTab::RereadTable(const QString &table)
{
    BusyCursor busy;
    try {
        rereadViewsOf(table);
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, QString()));
        return false;
    }
    return true;
}

void TTab::RedisplayAll()
{
    BusyCursor busy;
    try {
        // In the order they were made, masters before their details: a detail rereads once.
        const QList<TDataSet *> views = findChildren<TDataSet *>(Qt::FindDirectChildrenOnly);
        for (TDataSet *view : views)
            if (view->isActive()) view->refresh();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, QString()));
    }
}

void TTab::CheckLastMat()
{
    const TMaterialFields &zk = Fields.ZK;
    auto check = [this, &zk](int &key, int typ) {
        if (key > 0 && ZK->findRow(zk.PC.index(), key) >= 0) {
            FindPC(key, ZK);
            return;
        }
        const int row = ZK->findRow(zk.TYP.index(), typ);
        if (row >= 0) {
            ZK->setRecNo(row);
            key = ZK->key();
        } else {
            key = 0;
        }
    };
    check(LastPas, 3);
    check(LastMat, 1);
}

bool TTab::runChange(int job, const std::function<void()> &change, std::initializer_list<TDataSet *> views,
                     QString *error, const std::function<void()> &afterReread)
{
    QString failure;
    try {
        TJobTransaction tr(*this, job);
        change();
        tr.commit();
    } catch (const DbError &e) {
        failure = e.message().trimmed();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // Committed or rolled back, the views show what the database holds now.
    for (TDataSet *view : views) {
        try {
            view->refresh();
        } catch (const DbError &e) {
            if (failure.isEmpty()) failure = e.message().trimmed();
        } catch (const std::exception &e) {
            if (failure.isEmpty()) failure = QString::fromUtf8(e.what());
        }
    }
    if (afterReread) afterReread();
    if (failure.isEmpty()) return true;
    if (error) *error = failure;
    return false;
}

bool TTab::DeleteJob(int pcZ, QString *error)
{
    if (refusePending(Z, error)) return false;
    BusyCursor busy;
    return runChange(
        pcZ,
        [&] {
            QSqlQuery q(DB());
            // Details before their masters.
            ExecSql(q, QStringLiteral("DELETE FROM I WHERE PCZ = ?"), {pcZ});
            ExecSql(q, QStringLiteral("DELETE FROM ZV WHERE PCZ = ?"), {pcZ});
            ExecSql(q, QStringLiteral("DELETE FROM ZK WHERE PCZ = ?"), {pcZ});
            ExecSql(q, QStringLiteral("DELETE FROM SENT_ORDERS WHERE PCZ = ?"), {pcZ});
            // A job another computer changed since it was read stays.
            Z->deleteStoredRow(pcZ);
        },
        {Z}, error);
}

bool TTab::DeleteProduct(int pcZV, QString *error)
{
    if (refusePending(ZV, error)) return false;
    BusyCursor busy;
    return runChange(
        Z->key(),
        [&] {
            QSqlQuery q(DB());
            ExecSql(q, QStringLiteral("DELETE FROM I WHERE PCZV = ?"), {pcZV});
            ZV->deleteStoredRow(pcZV);
        },
        {ZV}, error);
}

bool TTab::DeletePartAndRenumber(int pcI, QString *error)
{
    if (refusePending(I, error)) return false;
    BusyCursor busy;
    return runChange(
        Z->key(),
        [&] {
            QSqlQuery q(DB());
            q.setForwardOnly(true);
            ExecSql(q, QStringLiteral("SELECT PCZV FROM I WHERE PC = ?"), {pcI});
            const int product = q.next() ? q.value(0).toInt() : 0;
            q.finish();
            // A part another program has deleted or changed already fails here.
            I->deleteStoredRow(pcI);
            renumberPartsOf(DB(), product);
        },
        {I}, error);
}

bool TTab::MaterialInUse(int pcZ, int pcMat, bool *used, QString *error)
{
    try {
        QSqlQuery q(DB());
        q.setForwardOnly(true);
        ExecSql(q,
                QStringLiteral("SELECT FIRST 1 PC FROM I WHERE PCZ = ? AND (PCMAT = ? OR PCP1 = ? OR PCP2 = ? "
                               "OR PCP3 = ? OR PCP4 = ?)"),
                {pcZ, pcMat, pcMat, pcMat, pcMat, pcMat});
        const bool found = q.next();
        if (used) *used = found;
        return true;
    } catch (const DbError &e) {
        if (error) *error = e.message().trimmed();
        return false;
    }
}

QString TTab::ConflictText(const TTable &view, const TRow &row, bool deleted)
{
    auto column = [&](const char *name) {
        const int f = view.fieldIndex(QLatin1String(name));
        return f >= 0 && f < row.size() ? row.at(f).toString().trimmed() : QString();
    };
    const QString table = view.tableName().toUpper();
    QString name = column("NAZOV");
    if (table == u"I") {
        if (name.isEmpty()) name = column("KOD");
        if (name.isEmpty()) name = Text(15) + column("PCX");
        return deleted ? tr("Dielec „%1“ medzitým vymazal iný počítač.").arg(name)
                       : tr("Dielec „%1“ medzitým zmenil iný počítač.").arg(name);
    }
    if (table == u"ZV")
        return deleted ? tr("Výrobok „%1“ medzitým vymazal iný počítač.").arg(name)
                       : tr("Výrobok „%1“ medzitým zmenil iný počítač.").arg(name);
    if (table == u"Z")
        return deleted ? tr("Zákazku „%1“ medzitým vymazal iný počítač.").arg(name)
                       : tr("Zákazku „%1“ medzitým zmenil iný počítač.").arg(name);
    return deleted ? tr("Materiál „%1“ medzitým vymazal iný počítač.").arg(name)
                   : tr("Materiál „%1“ medzitým zmenil iný počítač.").arg(name);
}

TJobTransaction::TJobTransaction(TTab &tab, int job)
{
    QSqlDatabase db = tab.DB();
    const bool joins = DbTransaction::isActive(db);
    // A transaction of its own starts again while another computer's holds the job, for a few
    // seconds; each new start sees what the other one stored.
    QElapsedTimer waited;
    waited.start();
    for (int attempt = 1;; ++attempt) {
        m_tr.emplace(db);
        if (job <= 0) return;
        try {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            ExecSql(q, QStringLiteral("SELECT PC FROM Z WHERE PC = ? WITH LOCK"), {job});
            // The engine takes the lock when the row is fetched, and a conflict fails the fetch.
            if (q.next()) return;
            if (q.lastError().isValid()) throw DbError(q.lastError().text().trimmed());
            const int row = tab.Z->findRow(tab.Z->keyField(), job);
            const TRow shown = row >= 0 ? tab.Z->row(row) : TRow(tab.Z->fieldCount());
            throw TRowDeletedError(TTab::ConflictText(*tab.Z, shown, true));
        } catch (const TRowDeletedError &) {
            throw;
        } catch (const DbError &e) {
            if (!IsUpdateConflict(e.message())) throw;
            if (joins) throw;
            if (waited.elapsed() > JobLockPatienceMs)
                throw DbError(TTab::tr("Zákazku práve mení iný počítač. Skúste to o chvíľu znova."));
        }
        m_tr.reset();
        QThread::msleep(std::min(10 * attempt, 100));
    }
}
