/*
 * Tests how orders are kept, read back, compared and checked. Each case builds a Data.dat in a
 * TestProgramDir, fills it with the kitchen job's SQL, opens it with StartTab and drives
 * ExportCurrentJob through exportTo, which answers the save dialog. The cases then inspect the
 * SENT_ORDERS rows through SentOrdersOfJob, the written files and what the recorder objects
 * caught. Pure cases build ExportOrder values from baseOrder and feed them to CompareOrders,
 * CheckOrder, the export writer and reader, turning the results into short lines with the describe
 * helpers. init and cleanup install a Slovak locale, fresh settings and new mail and ReviewStub
 * objects around every case, so cases share no state.
 */
#include "ExportStubs.h"
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/Alter_f.h"
#include "core/data/DbCreate.h"
#include "core/data/OrderStore.h"
#include "core/data/Tab_f.h"
#include "core/output/ExportReader.h"
#include "core/output/ExportWriter.h"
#include "core/output/OrderChecks.h"
#include "core/output/OrderDiff.h"
#include "ui/windows/OrderChecksText.h"
#include "ui/windows/OrderHistory.h"
#include "ui/windows/OrderReview.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The orders kept in Data.dat: what the Export command keeps, the schema that holds it, the
// reader of the export format.
namespace
{

// Returns an empty array when the file cannot be opened, so callers use isEmpty both for a missing
// file and for an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Job 1, a kitchen: a cabinet made twice (side and bottom) and a shelf; board 10, strip 20.
QStringList kitchenJob()
{
    return {
        u"INSERT INTO Z (PC, NAZOV, POZN) VALUES (1, 'Kuchyňa', 'Dvere; lesk')"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (1, 1, 'D1', 'Skrinka', 2)"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (2, 1, 'P1', 'Polica', 1)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (10, 1, 1, 'DTD18', 'Doska', 0, 0, 1800, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (20, 1, 3, 'ABS2', 'Hrana', 0, 0, 200, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (1, 1, 1, 1, 'B1', 'Bok', 1, 2, 72000, 56000, 10, 20, 0, 20, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (2, 1, 1, 2, 'B2', 'Dno', 0, 1, 56400, 56000, 10, 0, 0, 0, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (3, 1, 2, 1, 'P', 'Polica', 0, 1, 80000, 30000, 10, 20, 0, 0, 0)"_s,
    };
}

// What the database says about its tables, columns, indices and generators, in a stable order.
QStringList schemaListing(QSqlDatabase db)
{
    // Rows come in four groups, each sorted by its own query: columns, user indices, generators,
    // then the schema version from VER.
    QStringList rows;
    QSqlQuery q(db);
    // Each column row reads "TABLE.FIELD type/subtype/length/notnull/domain", with the character
    // length preferred over the byte length, so type, size and nullability all take part in the
    // comparison.
    q.exec(u"SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) || ' ' || F.RDB$FIELD_TYPE || '/' "
           "|| COALESCE(F.RDB$FIELD_SUB_TYPE, 0) || '/' || COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) || "
           "'/' || COALESCE(RF.RDB$NULL_FLAG, 0) || '/' || COALESCE(TRIM(RF.RDB$FIELD_SOURCE) || '', '') "
           "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
           "WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"_s);
    // Firebird names implicit domains RDB$ followed by a number, and a fresh file and an upgraded
    // one can number them differently; removing those names lets equal schemas give equal
    // listings.
    while (q.next())
        rows << q.value(0).toString().remove(QRegularExpression(u"RDB\\$\\d+"_s));
    // Indices whose names start with RDB$ are generated for keys and are left out for the same
    // reason.
    q.exec(u"SELECT TRIM(RDB$INDEX_NAME) || ' ' || TRIM(RDB$RELATION_NAME) FROM RDB$INDICES "
           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$INDEX_NAME NOT STARTING WITH 'RDB$' ORDER BY 1"_s);
    while (q.next())
        rows << q.value(0).toString();
    q.exec(u"SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"_s);
    while (q.next())
        rows << q.value(0).toString();
    q.exec(u"SELECT CISLO FROM VER"_s);
    while (q.next())
        rows << u"VER "_s + q.value(0).toString();
    return rows;
}

// A version 1 Data.dat, as the first release made it, holding the kitchen job.
void makeVersion1File(const TestProgramDir &dir)
{
    // A failing QCOMPARE here returns only from this helper; the calling test goes on with
    // whatever file exists.
    QCOMPARE(CreateDataFile(dir.dataFile(), DefaultSchemaScript(), {}), QString());
    dir.exec(kitchenJob());
}

// Every part made here is on board DTD18 with no grain and no edge codes; callers set those fields
// afterwards where a case needs them.
ExportPart part(const QString &code, const QString &name, qint64 pieces, qint64 length, qint64 width)
{
    ExportPart p;
    p.materialCode = u"DTD18"_s;
    p.code = code;
    p.name = name;
    p.pieces = pieces;
    p.length = length;
    p.width = width;
    return p;
}

// The orders of the comparisons: a cabinet made twice and a shelf.
ExportOrder baseOrder()
{
    // Mirrors the kitchen job's products, pieces and sizes, with one difference: here the shelf P
    // carries no edge, while in kitchenJob its first edge is the strip.
    ExportOrder o;
    o.jobName = u"Kuchyňa"_s;
    ExportPart side = part(u"B1"_s, u"Bok"_s, 2, 72000, 56000);
    side.grain = true;
    side.edgeCodes = {u"ABS2"_s, QString(), u"ABS2"_s, QString()};
    // Lengths and widths are in hundredths of a millimetre, as the texts checked later show: 72000
    // is printed as 720 mm.
    o.products = {{u"D1"_s, u"Skrinka"_s, QString(), 2, {side, part(u"B2"_s, u"Dno"_s, 1, 56400, 56000)}},
                  {u"P1"_s, u"Polica"_s, QString(), 1, {part(u"P"_s, u"Polica"_s, 1, 80000, 30000)}}};
    return o;
}

// Renders one field change as "Name before>after", using QVariant::toString, so an empty edge code
// gives nothing on its side, as in "EdgeTop ABS2>".
QString fieldText(const FieldChange &f)
{
    // The table is indexed by the enum value of FieldChange::field, so its order must stay that of
    // the enum; the expected field order in the comparison cases follows it too.
    static const char *const names[] = {"ProductPieces", "Length",    "Width",      "Pieces",   "Material",
                                        "EdgeTop",       "EdgeRight", "EdgeBottom", "EdgeLeft", "Grain"};
    return QString::fromLatin1(names[int(f.field)]) + u' ' + f.before.toString() + u'>' + f.after.toString();
}

// One line per change: "kind product/part: field before>after, …".
QStringList describe(const QVector<OrderChange> &changes)
{
    // Indexed by OrderChange::kind in enum order; a "count" change has no part, which prints as
    // "count D1/".
    static const char *const kinds[] = {"count", "added", "removed", "changed"};
    QStringList lines;
    for (const OrderChange &c : changes) {
        QStringList fields;
        for (const FieldChange &f : c.fields)
            fields << fieldText(f);
        // The part code is appended even when empty, so a change of the product count ends in a
        // slash.
        QString line = QString::fromLatin1(kinds[int(c.kind)]) + u' ' + c.productCode + u'/' + c.part.code;
        // A change with no field changes, such as an added or removed part, prints only its kind
        // and name.
        if (!fields.isEmpty()) line += u": "_s + fields.join(u", "_s);
        lines << line;
    }
    return lines;
}

// Answers the history's save dialog and keeps the names it proposed.
class SaveStub : public OrderSaveDialog
{
public:
    // SetOrderSaveDialog returns the dialog installed before, which the destructor puts back, so
    // the object must live for as long as the history window is asked to save.
    SaveStub() : m_previous(SetOrderSaveDialog(this)) {}
    ~SaveStub() override { SetOrderSaveDialog(m_previous); }
    // Records each proposed name and answers with whatever answer holds at that moment, so a test
    // can change the path between clicks.
    QString ask(QWidget *, const QString &proposedName) override
    {
        proposed << proposedName;
        return answer;
    }
    // The path returned to the history window; an empty value is returned as is.
    QString answer;
    // Proposed names in the order asked, compared as a whole list by the history test.
    QStringList proposed;

private:
    OrderSaveDialog *m_previous;
};

// qFatal ends the whole test run instead of failing one case, so a renamed object name stops every
// following case too.
template <typename T> T *child(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    if (!w) qFatal("no child %s", qPrintable(name));
    return w;
}

// One line per finding: "kind product/part", with the edge or the limits where they matter.
QStringList describe(const QVector<OrderIssue> &issues)
{
    // Indexed by OrderIssue::kind in enum order; the texts are the ones the expected lists in
    // checks_data use.
    static const char *const kinds[] = {"no parts in job", "no parts",   "zero size",    "zero pieces",
                                        "too large",       "short edge", "not in stock", "changed in stock"};
    QStringList lines;
    for (const OrderIssue &i : issues) {
        QString line = QString::fromLatin1(kinds[int(i.kind)]);
        // A finding about the whole job has no product, so only that kind leaves out the product
        // code.
        if (i.kind != OrderIssue::Kind::JobWithoutParts) line += u' ' + i.productCode;
        // Only findings about a part carry its code; a product without parts prints just its own
        // code.
        if (!i.part.code.isEmpty()) line += u'/' + i.part.code;
        // The edge number is the index into edgeCodes, so "edge 1" is the right edge and "edge 3"
        // the left.
        if (i.kind == OrderIssue::Kind::EdgeTooShort) line += u" edge "_s + QString::number(i.edge);
        // Prints the usable board, after any trim, that the part failed to fit.
        if (i.kind == OrderIssue::Kind::LargerThanBoard)
            line += u" board "_s + QString::number(i.limit1) + u'x' + QString::number(i.limit2);
        // Stock findings end with the code of the material the list no longer holds as the job has
        // it.
        if (!i.stock.material.code.isEmpty()) line += u' ' + i.stock.material.code;
        lines << line;
    }
    return lines;
}

// A job material the stock list no longer holds as the job has it.
MaterialMatch stockChange(int typ, const QString &code, int changes, const QString &nameNow = {},
                          qint32 thicknessNow = 0)
{
    // Builds the job's side of the match with typ × 10 as its first field, name Doska or Hrana and
    // thickness 1800 or 200, which are the names and thicknesses the kitchen job gives its board
    // and strip.
    MaterialMatch m;
    m.material = {typ * 10, typ, code, typ == 1 ? u"Doska"_s : u"Hrana"_s, typ == 1 ? 1800 : 200};
    m.changes = changes;
    // What the stock list holds now; left empty and zero when the code is gone.
    m.now = {nameNow, thicknessNow};
    return m;
}

} // namespace

// These types are used as QTest data columns and must be known to the meta-type system for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(ExportOrder)
Q_DECLARE_METATYPE(BoardSize)
Q_DECLARE_METATYPE(QVector<MaterialMatch>)
Q_DECLARE_METATYPE(QList<StockListItem>)

class OrdersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void freshAndUpgradedFilesHaveOneSchema();
    void olderFileIsUpgradedAndKeepsOrders();
    void everyExportIsKept_data();
    void everyExportIsKept();
    void failedKeepLeavesTheFileAndSaysWhy();
    void deletedJobTakesItsOrders();

    void readerInvertsTheWriter_data();
    void readerInvertsTheWriter();
    void readerTakesTheWritersFixtures_data();
    void readerTakesTheWritersFixtures();
    void unreadableTextIsRefused_data();
    void unreadableTextIsRefused();

    void changesBetweenOrders_data();
    void changesBetweenOrders();
    void changesInWords();
    void exportAgainShowsWhatChanged();

    void historySavesEveryOrderAgain();
    void historyComparesOrders();

    void checks_data();
    void checks();
    void checksInWords();
    void stockChecks_data();
    void stockChecks();
    void exportNamesStockChanges_data();
    void exportNamesStockChanges();
    void exportStopsAtChecks_data();
    void exportStopsAtChecks();

    void windowsFitEveryLanguage();

private:
    // Exports the current job into path in an encoding of the save dialog's list.
    void exportTo(const QString &path, int encodingIndex);

    // Target folder for every exported and saved file; the cases remove a file first where its
    // existence is checked.
    QTemporaryDir m_out;
    // Made anew in init and dropped in cleanup, so no case sees mail calls of another.
    std::unique_ptr<MailRecorder> m_noRealMail;
    std::unique_ptr<ReviewStub> m_goOn; // a case that looks at the reviews installs its own
};

void OrdersTest::init()
{
    // The expected texts use Slovak words, a decimal comma and a non-breaking space as the
    // thousands separator, so the default locale must be Slovak before any text is formatted.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // Starts each case from default settings; cases then set SendByEmail and DimensionUnit as they
    // need.
    ProgramSettings = TProgramSettings();
    // Forces the program's language choice to the same value on every machine, independent of the
    // system's own setting.
    TTab::SetSystemLanguageOverride(0x1B);
    m_noRealMail = std::make_unique<MailRecorder>();
    // A case that checks what the changes or check windows showed makes its own ReviewStub; while
    // it lives that one is asked.
    m_goOn = std::make_unique<ReviewStub>();
}

void OrdersTest::cleanup()
{
    // The stubs go before the locale is restored, the reverse of the order init made them in.
    m_noRealMail.reset();
    m_goOn.reset();
    QLocale::setDefault(QLocale::system());
}

void OrdersTest::exportTo(const QString &path, int encodingIndex)
{
    // The dialog object lives only during this call, so it answers just this export.
    DialogStub dialog;
    // Confirms the save dialog with path and the encoding index, which counts from 0 as in the
    // save dialog's list: ANSI, ASCII, UTF-16 LE, UTF-16 BE, UTF-8, UTF-7.
    dialog.answer = {true, path, encodingIndex};
    // Removing the file first lets a later QFile::exists tell whether this export wrote it.
    QFile::remove(path);
    // Exports whatever job is current in the open tab, so a case first selects it with
    // TTab::FindPC.
    ExportCurrentJob(nullptr, nullptr);
}

// ---- The schema --------------------------------------------------------------------------------

void OrdersTest::freshAndUpgradedFilesHaveOneSchema()
{
    // One file made by the current schema script, the other a version 1 file that StartTab must
    // upgrade.
    TestProgramDir fresh;
    TestProgramDir old(false);
    makeVersion1File(old);
    MessageRecorder rec;
    QStringList upgraded;
    {
        // Each tab is opened in its own scope so it is closed before the other file is opened.
        auto tab = StartTab(old);
        QVERIFY(!tab->Terminated());
        // The upgrade must reach the latest version, or the listings would differ for a plain
        // reason.
        QCOMPARE(tab->AktVerDB, LatestSchemaVersion());
        upgraded = schemaListing(tab->DB());
    }
    QStringList made;
    {
        // Started as well: the start makes the settings' key generator in both.
        auto tab = StartTab(fresh);
        // Opened through StartTab too, not just created, so both listings include what starting
        // adds.
        made = schemaListing(tab->DB());
    }
    // Guards against both listings being equally empty or both lacking the orders table, which
    // would pass the next comparison.
    QVERIFY(made.join(u'\n').contains(u"SENT_ORDERS.CONTENT"_s));
    // Any column, index, generator or version that the upgrade makes differently from a fresh file
    // shows up here as a differing row.
    QCOMPARE(upgraded, made);
    QCOMPARE(rec.messages, QStringList());
}

void OrdersTest::olderFileIsUpgradedAndKeepsOrders()
{
    // The old file is opened, upgraded and exported from in one scope; a second StartTab then
    // reads what was kept, so the kept order has to survive closing the database.
    TestProgramDir dir(false);
    makeVersion1File(dir);
    MessageRecorder rec;
    const QString path = m_out.filePath(u"old.csv"_s);
    {
        auto tab = StartTab(dir);
        QVERIFY(!tab->Terminated());
        // Selects job 1 as current; exportTo exports the current job.
        QVERIFY(TTab::FindPC(1, tab->Z));
        QCOMPARE(tab->ZV->recordCount(), 2); // the job made by the old schema is all there
        ProgramSettings.SendByEmail = 0;
        // Exported as UTF-8, index 4 in the save dialog's list.
        exportTo(path, 4);
    }
    QCOMPARE(rec.messages, QStringList());
    auto tab = StartTab(dir);
    // Opened again after the scope closed the first tab, so the order is read from the file on
    // disk.
    const QVector<SentOrder> orders = SentOrdersOfJob(tab->DB(), 1);
    QCOMPARE(orders.size(), 1);
    // The kept content is the file's exact bytes, byte-order mark and line ends included.
    QCOMPARE(orders[0].content, readFile(path));
    QCOMPARE(orders[0].parts, 3);
}

// ---- The Export command keeps its file ---------------------------------------------------------

void OrdersTest::everyExportIsKept_data()
{
    // Each row picks an encoding, whether mail is on and what the mail launcher reports; mailed is
    // what the kept order must then record.
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<int>("sendByEmail");
    QTest::addColumn<int>("mailStatus");
    QTest::addColumn<bool>("mailed");
    QTest::newRow("ANSI, no mail") << 0 << 0 << int(MailLauncher::Status::Finished) << false;
    // Index 2 is UTF-16 LE, and with mail on and a finished launch the order counts as mailed.
    QTest::newRow("UTF-16, mailed") << 2 << 1 << int(MailLauncher::Status::Finished) << true;
    // A launch that fails to start leaves the order marked as not mailed, and the file is still
    // kept.
    QTest::newRow("UTF-7, mail program missing") << 5 << 1 << int(MailLauncher::Status::FailedToStart) << false;
}

// Two exports keep two copies, each the file's bytes as written then, and a restart finds them.
void OrdersTest::everyExportIsKept()
{
    // The exports run in a scope of their own; a second StartTab then reads the kept orders back.
    QFETCH(int, encodingIndex);
    QFETCH(int, sendByEmail);
    QFETCH(int, mailStatus);
    QFETCH(bool, mailed);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    const QString first = m_out.filePath(u"first.csv"_s), second = m_out.filePath(u"second.csv"_s);
    QByteArray firstBytes;
    // One second back gives the lower bound of sentAt some slack.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        auto tab = StartTab(dir);
        QVERIFY(TTab::FindPC(1, tab->Z));
        ProgramSettings.SendByEmail = quint8(sendByEmail);
        MailRecorder mail;
        // This recorder is made after the one from init, and the case sets its outcome for both
        // exports.
        mail.outcome.status = MailLauncher::Status(mailStatus);
        exportTo(first, encodingIndex);
        firstBytes = readFile(first);
        QVERIFY(!firstBytes.isEmpty());
        QSqlQuery q(tab->DB());
        // Changing the shelf's pieces from 1 to 5 makes the second file differ from the first,
        // which the check of differing contents relies on.
        QVERIFY(q.exec(u"UPDATE I SET KS = 5 WHERE PC = 3"_s));
        // Written with the same encoding, so only the shelf's count can tell the two copies apart.
        exportTo(second, encodingIndex);
    }
    // The mail program's failure is reported by the mail step; keeping the copy adds nothing.
    QCOMPARE(rec.messages.size(), mailStatus == int(MailLauncher::Status::FailedToStart) ? 2 : 0);

    // Reopened after the first tab closed, so the orders are read from the file itself.
    auto tab = StartTab(dir);
    const QVector<SentOrder> orders = SentOrdersOfJob(tab->DB(), 1);
    QCOMPARE(orders.size(), 2);
    // Paths are kept absolute, as QFileInfo gives them, whatever form the dialog returned.
    QCOMPARE(orders[0].filePath, QFileInfo(second).absoluteFilePath()); // the latest first
    QCOMPARE(orders[0].content, readFile(second));
    QCOMPARE(orders[1].filePath, QFileInfo(first).absoluteFilePath());
    QCOMPARE(orders[1].content, firstBytes);
    QVERIFY(orders[0].content != orders[1].content);
    // The boards of the job's plan as it was sent: the first order's parts fit on one board.
    QCOMPARE(orders[1].boards, 1);
    // The second order's boards equal what PlannedBoards counts for the job as it is now, after
    // the shelf grew to five pieces.
    QCOMPARE(orders[0].boards, PlannedBoards(*tab, 1));
    for (const SentOrder &o : orders) {
        QCOMPARE(o.job, 1);
        QCOMPARE(int(o.encoding), encodingIndex);
        QCOMPARE(o.mailed, mailed);
        QCOMPARE(o.parts, 3);
        // sentAt lies between the start of the case and now, so it is taken at the time of the
        // export.
        QVERIFY(o.sentAt >= before && o.sentAt <= QDateTime::currentDateTime());
        ExportOrder read;
        // Each kept copy must parse with the encoding it was written in.
        QVERIFY(o.read(&read));
        QCOMPARE(read.jobName, u"Kuchyňa"_s);
    }
}

// The copy cannot be kept: the file stays as written and the user is told why.
void OrdersTest::failedKeepLeavesTheFileAndSaysWhy()
{
    TestProgramDir dir;
    QStringList sql = kitchenJob();
    // A trigger that raises an exception before any insert into SENT_ORDERS makes keeping the copy
    // fail, while writing and mailing the file go ahead.
    sql << u"CREATE EXCEPTION ORDERS_REFUSED 'no room for orders'"_s
        << u"CREATE TRIGGER SENT_ORDERS_REFUSE FOR SENT_ORDERS BEFORE INSERT AS BEGIN EXCEPTION ORDERS_REFUSED; END"_s;
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 1;
    MailRecorder mail;
    const QString path = m_out.filePath(u"refused.csv"_s);
    // Index 4 writes UTF-8, which the next check relies on.
    exportTo(path, 4);

    // The file begins with the UTF-8 byte-order mark and the job section header, so it was written
    // in full before the keep failed.
    QVERIFY(readFile(path).startsWith("\xEF\xBB\xBF[~(Z)~]\r\n"));
    // Exactly one mail call: the failed keep neither stops the mail nor repeats it.
    QCOMPARE(mail.calls.size(), 1); // mailed before the copy is kept
    QCOMPARE(rec.messages.size(), 1);
    const QString expected =
        u"Súbor "_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) +
        u" je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.\r\n("_s;
    // The message names the written file in native separators and ends with the database's reason
    // in brackets, which the next check looks for.
    QVERIFY2(rec.messages[0].startsWith(expected), qPrintable(rec.messages[0]));
    QVERIFY2(rec.messages[0].contains(u"no room for orders"_s), qPrintable(rec.messages[0]));
    // Nothing is kept for the job after the refused insert.
    QVERIFY(SentOrdersOfJob(tab->DB(), 1).isEmpty());
    // The failed insert left no transaction behind: the next change of the job goes through.
    QString error;
    // Deleting the job must succeed in the same session, which shows the failed insert left no
    // open transaction behind.
    QVERIFY2(tab->DeleteJob(1, &error), qPrintable(error));
}

void OrdersTest::deletedJobTakesItsOrders()
{
    TestProgramDir dir;
    // Job 2 has no products and no parts; its export still goes on past the checks with the
    // ReviewStub from init.
    dir.exec(kitchenJob() + QStringList{u"INSERT INTO Z (PC, NAZOV) VALUES (2, 'Iná')"_s});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    ProgramSettings.SendByEmail = 0;
    QVERIFY(TTab::FindPC(1, tab->Z));
    // Both exports use index 0, ANSI, with mail off.
    exportTo(m_out.filePath(u"one.csv"_s), 0);
    QVERIFY(TTab::FindPC(2, tab->Z));
    exportTo(m_out.filePath(u"two.csv"_s), 0);
    QString error;
    // Deleting job 1 must take its kept orders with it and leave job 2's one order in place.
    QVERIFY2(tab->DeleteJob(1, &error), qPrintable(error));
    QVERIFY(SentOrdersOfJob(tab->DB(), 1).isEmpty());
    QCOMPARE(SentOrdersOfJob(tab->DB(), 2).size(), 1);
}

// ---- Reading the export format back -----------------------------------------------------------

void OrdersTest::readerInvertsTheWriter_data()
{
    // codePage is the ANSI code page handed to both writer and reader; for the other encodings it
    // is given but the text is not encoded in it.
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QByteArray>("codePage");
    // Without accents the rows use plain letters, so the round trip can still be compared exactly
    // in code pages that lack the Slovak ones.
    QTest::addColumn<bool>("accents"); // whether the encoding holds the job's accented letters
    QTest::newRow("ANSI windows-1250") << 0 << QByteArray("windows-1250") << true;
    // The Slovak accented letters are not in windows-1251, so this row uses plain letters.
    QTest::newRow("ANSI windows-1251") << 0 << QByteArray("windows-1251") << false;
    // ASCII holds no accented letters either.
    QTest::newRow("ASCII") << 1 << QByteArray("windows-1250") << false;
    QTest::newRow("UTF-16 LE") << 2 << QByteArray("windows-1250") << true;
    QTest::newRow("UTF-16 BE") << 3 << QByteArray("windows-1250") << true;
    QTest::newRow("UTF-8") << 4 << QByteArray("windows-1250") << true;
    QTest::newRow("UTF-7") << 5 << QByteArray("windows-1250") << true;
}

// Writes an order with every kind of awkward text, reads it back and requires the same order, and
// then the same bytes again.
void OrdersTest::readerInvertsTheWriter()
{
    QFETCH(int, encodingIndex);
    QFETCH(QByteArray, codePage);
    QFETCH(bool, accents);
    ExportOrder order = baseOrder();
    // Quotes and a semicolon test the writer's quoting, since the format separates fields with
    // semicolons.
    order.jobName = accents ? u"Kuchyňa \"Nová\"; 2. poschodie"_s : u"Kuchyna \"Nova\"; 2. poschodie"_s;
    // A line break and quotes in the note test that multi-line fields survive quoting.
    order.jobNote = u"Dvere; lesk\n\"matné\" hrany"_s;
    // The plain note also carries +, - and ~; the grain column uses + and -, and section headers
    // use ~.
    if (!accents) order.jobNote = u"Dvere; lesk\n\"matne\" hrany +-~"_s;
    order.products[0].note = u"Prvý riadok\n\ndruhý"_s;
    if (!accents) order.products[0].note = u"Prvy riadok\n\ndruhy"_s;
    // 72005 and 56050 need two decimals of a millimetre, the most the format accepts, as the
    // "three decimals" row of the refused texts shows.
    order.products[0].parts[0].length = 72005;
    order.products[0].parts[0].width = 56050;
    // A part description with a semicolon, a line break and a letter after it.
    order.products[0].parts[1].description = u"a;b\nc"_s;
    // A part code that is itself quoted.
    order.products[1].parts[0].code = u"\"P\""_s;
    // A product without parts is not written, so it is dropped from order before comparing the
    // read result.
    order.products.append({u"E"_s, u"Prázdny"_s, QString(), 1, {}}); // left out of the file

    // The full write path: order to lines, lines to text, text to bytes in the chosen encoding.
    const QByteArray bytes =
        EncodeExportText(ExportFileText(ExportOrderLines(order)), ExportEncodingFromIndex(encodingIndex), codePage);
    ExportOrder read;
    QString error;
    // On failure error holds the reader's reason, which QVERIFY2 prints.
    QVERIFY2(ReadExportFile(bytes, ExportEncodingFromIndex(encodingIndex), codePage, &read, &error), qPrintable(error));
    // Drops the empty product so order matches what the file can hold.
    order.products.removeLast();
    QCOMPARE(read.jobName, order.jobName);
    QCOMPARE(read.jobNote, order.jobNote);
    QCOMPARE(read.products.size(), order.products.size());
    // Equal orders have no changes in either direction; the texts the comparison leaves aside too.
    QCOMPARE(describe(CompareOrders(order, read)), QStringList());
    // Compared in both directions, because a part missing on one side shows only as added one way
    // and removed the other.
    QCOMPARE(describe(CompareOrders(read, order)), QStringList());
    // CompareOrders ignores notes and descriptions, so they are checked one by one here.
    for (int i = 0; i < order.products.size(); ++i) {
        QCOMPARE(read.products[i].note, order.products[i].note);
        for (int j = 0; j < order.products[i].parts.size(); ++j)
            QCOMPARE(read.products[i].parts[j].description, order.products[i].parts[j].description);
    }
    // What was read writes the same bytes again.
    QCOMPARE(EncodeExportText(ExportFileText(ExportOrderLines(read)), ExportEncodingFromIndex(encodingIndex), codePage),
             bytes);
}

// The export test's golden files of the writer, read back.
void OrdersTest::readerTakesTheWritersFixtures_data()
{
    // file is a writer's golden file in TESTS_DATA_DIR/export; encodingIndex is what the reader is
    // told the file uses; jobName is what it must then read.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("encodingIndex");
    QTest::addColumn<QString>("jobName");
    // In windows-1250 the accented job name survives; in the ASCII file it was written without
    // accents.
    QTest::newRow("ANSI 1250") << u"kuchyna.ansi-1250.csv"_s << 0 << u"Kuchyňa"_s;
    QTest::newRow("ASCII") << u"kuchyna.ascii.csv"_s << 1 << u"Kuchyna"_s;
    QTest::newRow("UTF-16 LE") << u"kuchyna.utf16le.csv"_s << 2 << u"Kuchyňa"_s;
    QTest::newRow("UTF-16 BE") << u"kuchyna.utf16be.csv"_s << 3 << u"Kuchyňa"_s;
    QTest::newRow("UTF-8") << u"kuchyna.utf8.csv"_s << 4 << u"Kuchyňa"_s;
    QTest::newRow("UTF-7") << u"kuchyna.utf7.csv"_s << 5 << u"Kuchyňa"_s;
    // A byte-order mark wins over what the order's row says.
    QTest::newRow("UTF-8 kept as ANSI") << u"kuchyna.utf8.csv"_s << 0 << u"Kuchyňa"_s;
}

void OrdersTest::readerTakesTheWritersFixtures()
{
    // Every file holds the kitchen job with one product, D1 with two pieces, and one part, B1.
    QFETCH(QString, file);
    QFETCH(int, encodingIndex);
    QFETCH(QString, jobName);
    // An empty read means the file is missing from the data folder, caught by the next check
    // before parsing.
    const QByteArray bytes = readFile(QStringLiteral(TESTS_DATA_DIR "/export/") + file);
    QVERIFY(!bytes.isEmpty());
    ExportOrder read;
    QString error;
    // windows-1250 is the code page for the ANSI row.
    QVERIFY2(ReadExportFile(bytes, ExportEncodingFromIndex(encodingIndex), "windows-1250", &read, &error),
             qPrintable(error));
    QCOMPARE(read.jobName, jobName);
    QCOMPARE(read.jobNote, u"Dvere; lesk"_s);
    // The golden files hold only the cabinet and its side, not the whole kitchen job.
    QCOMPARE(read.products.size(), 1);
    const ExportProduct &p = read.products[0];
    QCOMPARE(p.code + u'|' + p.name + u'|' + QString::number(p.pieces), u"D1|Skrinka|2"_s);
    QCOMPARE(p.parts.size(), 1);
    const ExportPart &b = p.parts[0];
    // Compared as one list of texts so a failure shows every field at once; the grain prints as +
    // or -.
    QCOMPARE(QStringList({b.materialCode, b.code, b.name, QString::number(b.pieces), QString::number(b.length),
                          QString::number(b.width), b.grain ? u"+"_s : u"-"_s, b.edgeCodes[0], b.edgeCodes[1],
                          b.edgeCodes[2], b.edgeCodes[3]}),
             QStringList({u"DTD18"_s, u"B1"_s, u"Bok"_s, u"2"_s, u"72000"_s, u"56000"_s, u"+"_s, u"ABS2"_s, QString(),
                          u"ABS2"_s, QString()}));
}

void OrdersTest::unreadableTextIsRefused_data()
{
    // Each row is a text ParseExportText must reject.
    QTest::addColumn<QString>("text");
    // An empty text is refused; it has no job section.
    QTest::newRow("empty") << QString();
    QTest::newRow("no job section") << u"[~(ZV)~]\r\nD1;Skrinka;;2\r\n"_s;
    // A parts section right after the job, with no product section before it.
    QTest::newRow("parts before any product") << u"[~(Z)~]\r\n;;Job\r\n\r\n[~(I)~]\r\nDTD;;B;Bok;;1;-;1;1\r\n"_s;
    QTest::newRow("unknown section") << u"[~(Z)~]\r\n;;Job\r\n[~(X)~]\r\n"_s;
    // 72x is not a number, so the length is refused.
    QTest::newRow("letters in a length")
        << u"[~(Z)~]\r\n;;J\r\n[~(ZV)~]\r\nA;B;;1\r\n[~(I)~]\r\nM;;B;Bok;;1;-;72x;1\r\n"_s;
    // 1,005 has three decimals, one more than the format's two.
    QTest::newRow("three decimals")
        << u"[~(Z)~]\r\n;;J\r\n[~(ZV)~]\r\nA;B;;1\r\n[~(I)~]\r\nM;;B;Bok;;1;-;1,005;1\r\n"_s;
    QTest::newRow("product count not a number") << u"[~(Z)~]\r\n;;J\r\n[~(ZV)~]\r\nA;B;;two\r\n"_s;
    // A job section with two records is refused; a file holds exactly one job.
    QTest::newRow("two job records") << u"[~(Z)~]\r\n;;J\r\n;;K\r\n"_s;
}

void OrdersTest::unreadableTextIsRefused()
{
    QFETCH(QString, text);
    // The name is set so the case can see that a refused parse leaves the output order untouched.
    ExportOrder order;
    order.jobName = u"untouched"_s;
    // Refused texts return false and write nothing into the output.
    QVERIFY(!ParseExportText(text, &order));
    QCOMPARE(order.jobName, u"untouched"_s);
}

// ---- What changed since the last order ----------------------------------------------------------

void OrdersTest::changesBetweenOrders_data()
{
    // after is compared against baseOrder; changes is the describe output CompareOrders must give.
    QTest::addColumn<ExportOrder>("after");
    QTest::addColumn<QStringList>("changes");
    // Each row below starts again from base with o = base, so changes of one row never reach the
    // next.
    const ExportOrder base = baseOrder();
    QTest::newRow("nothing") << base << QStringList();
    // Job name, notes and descriptions are not cut, so CompareOrders reports nothing for them.
    ExportOrder o = base;
    o.jobName = u"Iná"_s;
    o.products[0].note = u"note"_s;
    o.products[0].parts[0].description = u"text"_s;
    QTest::newRow("texts only: not what is cut") << o << QStringList();
    o = base;
    // Two fields of one part give one change line with both fields, in the order of the names
    // table.
    o.products[0].parts[0].length = 73000;
    o.products[0].parts[0].pieces = 3;
    QTest::newRow("length and quantity") << o << QStringList{u"changed D1/B1: Length 72000>73000, Pieces 2>3"_s};
    o = base;
    // Changes on two parts give two lines, one for each part, in the order of the parts.
    o.products[0].parts[1].materialCode = u"DTD10"_s;
    o.products[0].parts[1].width = 55950;
    // Removing the top edge prints "EdgeTop ABS2>" and adding a right edge "EdgeRight >ABS1".
    o.products[0].parts[0].edgeCodes = {QString(), u"ABS1"_s, u"ABS2"_s, QString()};
    o.products[0].parts[0].grain = false;
    QTest::newRow("material, edging, grain")
        << o
        << QStringList{u"changed D1/B1: EdgeTop ABS2>, EdgeRight >ABS1, Grain true>false"_s,
                       u"changed D1/B2: Width 56000>55950, Material DTD18>DTD10"_s};
    o = base;
    o.products[0].pieces = 3;
    // The product count is reported as a change of kind count with no part.
    QTest::newRow("product count") << o << QStringList{u"count D1/: ProductPieces 2>3"_s};
    o = base;
    o.products[0].parts.append(part(u"B3"_s, u"Chrbát"_s, 1, 70000, 50000));
    o.products[1].parts.clear(); // a product without parts is not sent
    // The shelf's part counts as removed, and since the shelf has no parts left no change is
    // reported for the product itself.
    QTest::newRow("part added, product emptied") << o << QStringList{u"added D1/B3"_s, u"removed P1/P"_s};
    o = base;
    o.products[0].parts.removeFirst();
    // Parts are matched by product and part code, not by position, so a product put in front
    // shifts nothing.
    o.products.prepend({u"S2"_s, u"Skriňa"_s, QString(), 1, {part(u"X"_s, u"Bok"_s, 2, 1000, 1000)}});
    QTest::newRow("new product first, part removed") << o << QStringList{u"added S2/X"_s, u"removed D1/B1"_s};
    o = base;
    // Parts belong to their product's code, so a renamed product removes every part under the old
    // code and adds it under the new one.
    o.products[0].code = u"D2"_s;
    QTest::newRow("product renamed: its parts move")
        << o << QStringList{u"added D2/B1"_s, u"added D2/B2"_s, u"removed D1/B1"_s, u"removed D1/B2"_s};
    o = base;
    // Parts with the same code are paired in the order they come: the first P matches the one in
    // base, and the second, with four pieces, is new.
    o.products[1].parts = {part(u"P"_s, u"Polica"_s, 1, 80000, 30000), part(u"P"_s, u"Polica"_s, 4, 80000, 30000)};
    QTest::newRow("same name twice: the second is new") << o << QStringList{u"added P1/P"_s};
    o = base;
    // Now the first P, with four pieces, is paired with base's single P and so reports Pieces 1>4,
    // while the second P is the new one.
    o.products[1].parts = {part(u"P"_s, u"Polica"_s, 4, 80000, 30000), part(u"P"_s, u"Polica"_s, 1, 80000, 30000)};
    QTest::newRow("same name twice: paired in order")
        << o << QStringList{u"changed P1/P: Pieces 1>4"_s, u"added P1/P"_s};
}

void OrdersTest::changesBetweenOrders()
{
    // The pairing is done inside CompareOrders; describe only renders what it returns.
    QFETCH(ExportOrder, after);
    QFETCH(QStringList, changes);
    QCOMPARE(describe(CompareOrders(baseOrder(), after)), changes);
}

// The lines the user reads: product and part named, values in the user's unit, old → new.
void OrdersTest::changesInWords()
{
    // DimensionUnit 0 prints millimetres, as the expected lines show.
    ProgramSettings.DimensionUnit = 0;
    // PiecesText is the unit after a count; it is set so the removed and added lines can end in
    // ks.
    PiecesText = u"ks"_s;
    ExportOrder after = baseOrder();
    after.products[0].pieces = 3;
    // 72050 hundredths prints as 720,5 mm, with the Slovak decimal comma.
    after.products[0].parts[0].length = 72050;
    // An empty edge code prints as žiadna.
    after.products[0].parts[0].edgeCodes[0].clear();
    after.products[0].parts[0].grain = false;
    // A part with no code is named by its name alone, as "dielec Dvierka" shows.
    after.products[1].parts.append(part(QString(), u"Dvierka"_s, 2, 70000, 40000));
    // Removing B2 gives a removed line with its old size and pieces: 564 × 560 mm, 1 ks.
    after.products[0].parts.removeLast();
    // A non-breaking space sits between a number and its unit and also serves as the Slovak
    // thousands separator.
    const QString nb = QString(QChar(0x00A0));
    // The expected list fixes the order TOrderChanges::Lines gives: the product count first, then
    // the changed, removed and added parts.
    QCOMPARE(
        TOrderChanges::Lines(CompareOrders(baseOrder(), after)),
        (QStringList{u"Výrobok D1 Skrinka: počet kusov 2 → 3"_s,
                     u"Výrobok D1 Skrinka, dielec B1 Bok: dĺžka 720"_s + nb + u"mm → 720,5"_s + nb +
                         u"mm, hrana hore ABS2 → žiadna, kresba áno → nie"_s,
                     u"Výrobok D1 Skrinka, dielec B2 Dno: odobratý (564 × 560"_s + nb + u"mm, 1"_s + nb + u"ks)"_s,
                     u"Výrobok P1 Polica, dielec Dvierka: pridaný (700 × 400"_s + nb + u"mm, 2"_s + nb + u"ks)"_s}));
}

// A part's size, another part's quantity and a product's count changed: exporting again shows
// exactly those; going back writes and keeps nothing.
void OrdersTest::exportAgainShowsWhatChanged()
{
    // Three exports from one tab: the first has no earlier order, the second is unchanged, and the
    // third follows three changes to the job.
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    // Made after init's, so this case can read the titles, introductions and lines shown.
    ReviewStub review;
    const QString first = m_out.filePath(u"again1.csv"_s), second = m_out.filePath(u"again2.csv"_s);
    // No kept order yet, so nothing is shown for comparing.
    exportTo(first, 0);
    QCOMPARE(review.titles.size(), 0); // never sent before: nothing to compare

    // With no answers queued the ReviewStub lets the export go on, as the file's existence shows
    // next.
    exportTo(second, 0); // unchanged: said so, and sent when the user wants
    QCOMPARE(review.lines.value(0), QStringList());
    QVERIFY2(review.intros.value(0).contains(u"nezmenila"_s), qPrintable(review.intros.value(0)));
    QVERIFY(QFile::exists(second));

    QSqlQuery q(tab->DB());
    // I PC 1 is side B1, whose length goes from 720 mm to 730 mm.
    QVERIFY(q.exec(u"UPDATE I SET L = 73000 WHERE PC = 1"_s));
    // I PC 3 is shelf P, whose pieces go from 1 to 4.
    QVERIFY(q.exec(u"UPDATE I SET KS = 4 WHERE PC = 3"_s));
    // ZV PC 1 is cabinet D1, whose count goes from 2 to 3.
    QVERIFY(q.exec(u"UPDATE ZV SET KS = 3 WHERE PC = 1"_s));
    // Answering false goes back from the changes window.
    review.answers = {false};
    const QString third = m_out.filePath(u"again3.csv"_s);
    // Index 1 in titles and lines is this export's window; index 0 was the unchanged second
    // export.
    exportTo(third, 0);
    const QString nb = QString(QChar(0x00A0));
    QCOMPARE(review.titles.value(1), u"Zmeny od poslednej objednávky"_s);
    // Exactly the three changes made since the last kept order, the second one.
    QCOMPARE(review.lines.value(1),
             (QStringList{u"Výrobok D1 Skrinka: počet kusov 2 → 3"_s,
                          u"Výrobok D1 Skrinka, dielec B1 Bok: dĺžka 720"_s + nb + u"mm → 730"_s + nb + u"mm"_s,
                          u"Výrobok P1 Polica, dielec P Polica: počet kusov 1 → 4"_s}));
    // Going back writes no file, and the count of kept orders stays at the two from before.
    QVERIFY(!QFile::exists(third));
    QCOMPARE(SentOrdersOfJob(tab->DB(), 1).size(), 2);
    QCOMPARE(rec.messages, QStringList());
}

// ---- The order history of a job ------------------------------------------------------------------

// Two orders in two encodings: after a restart the history lists both, and saves each again
// byte for byte as it was sent.
void OrdersTest::historySavesEveryOrderAgain()
{
    // The exports run in their own scope and the files are removed afterwards, so everything the
    // history later saves must come from the database.
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    const QString first = m_out.filePath(u"h1.csv"_s), second = m_out.filePath(u"h2.csv"_s);
    QByteArray firstBytes, secondBytes;
    {
        auto tab = StartTab(dir);
        QVERIFY(TTab::FindPC(1, tab->Z));
        // The first order is ANSI with mail off, the second UTF-7 with mail on, so the two rows
        // differ in encoding, mail and later in boards.
        ProgramSettings.SendByEmail = 0;
        exportTo(first, 0);
        firstBytes = readFile(first);
        ProgramSettings.SendByEmail = 1;
        exportTo(second, 5);
        secondBytes = readFile(second);
        // The first one as an order sent before its boards were counted.
        QSqlQuery q(tab->DB());
        // A NULL in BOARDS stands for an order kept before boards were counted; the history then
        // shows a dash for it.
        QVERIFY(q.exec(u"UPDATE SENT_ORDERS SET BOARDS = NULL WHERE FILE_PATH LIKE '%h1.csv'"_s));
    }
    // With both files gone, only the kept copies can give the saved bytes.
    QFile::remove(first);
    QFile::remove(second);
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // The history window of job 1, made after a fresh start so it reads only what is kept.
    TOrderHistory history(nullptr, 1, u"Kuchyňa"_s, QString());
    history.show();
    // Columns as checked below: 1 is the native path, 2 whether mailed, 3 the part count and 4 the
    // boards.
    auto *list = child<QTreeWidget>(&history, u"list"_s);
    QCOMPARE(list->topLevelItemCount(), 2);
    // The latest order is the top row.
    QCOMPARE(list->topLevelItem(0)->text(1), QDir::toNativeSeparators(QFileInfo(second).absoluteFilePath()));
    QCOMPARE(list->topLevelItem(0)->text(2), u"áno"_s);
    QCOMPARE(list->topLevelItem(1)->text(2), u"nie"_s);
    QCOMPARE(list->topLevelItem(1)->text(3), u"3"_s);
    QCOMPARE(list->topLevelItem(0)->text(4), u"1"_s);
    // The first order's boards were set to NULL above, which shows as a dash.
    QCOMPARE(list->topLevelItem(1)->text(4), u"—"_s);
    QVERIFY(!child<QLabel>(&history, u"empty"_s)->isVisible());
    // The latest row is current when the window opens; BPrev is enabled only while the current
    // order has an older one.
    QVERIFY(child<QPushButton>(&history, u"BPrev"_s)->isEnabled()); // the latest has one before it

    // Installed only now, so the save dialog it answers is the history's.
    SaveStub save;
    const QString again = m_out.filePath(u"again.csv"_s);
    QFile::remove(again);
    // Saves the latest row and then the older one to the same path; each must give its own bytes
    // as they were sent.
    for (const auto &[row, bytes] : {std::pair{0, secondBytes}, std::pair{1, firstBytes}}) {
        list->setCurrentItem(list->topLevelItem(row));
        save.answer = again;
        // The click goes through the history's save path: asking for a name through SaveStub and
        // writing the kept bytes.
        QTest::mouseClick(child<QPushButton>(&history, u"BSave"_s), Qt::LeftButton);
        QCOMPARE(readFile(again), bytes);
    }
    // The names offered are the kept file names without their folders.
    QCOMPARE(save.proposed, (QStringList{u"h2.csv"_s, u"h1.csv"_s}));
    // The second save went over the first one's file: asked first.
    QCOMPARE(rec.messages.filter(u"prepísať"_s).size(), 1);
    // After the loop the oldest row is current, and it has no order before it.
    QVERIFY(!child<QPushButton>(&history, u"BPrev"_s)->isEnabled()); // the oldest has none before it

    // A job never sent says so, and offers nothing to save.
    TOrderHistory none(nullptr, 2, u"Iná"_s, QString());
    // Job 2 has no kept orders, so the window shows its empty label and disables saving.
    none.show();
    QVERIFY(child<QLabel>(&none, u"empty"_s)->isVisible());
    QVERIFY(!child<QPushButton>(&none, u"BSave"_s)->isEnabled());
}

void OrdersTest::historyComparesOrders()
{
    // Two kept orders and then one more change to the job, so the history can compare an order
    // with the job as it is now or with the order before it.
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    exportTo(m_out.filePath(u"c1.csv"_s), 4);
    QSqlQuery q(tab->DB());
    // I PC 2 is B2, whose width goes from 560 mm to 550 mm between the two exports.
    QVERIFY(q.exec(u"UPDATE I SET W = 55000 WHERE PC = 2"_s));
    exportTo(m_out.filePath(u"c2.csv"_s), 4);
    // ZV PC 2 is shelf P1, whose count goes from 1 to 5 only after the last export, so only the
    // job as it is now has it.
    QVERIFY(q.exec(u"UPDATE ZV SET KS = 5 WHERE PC = 2"_s));

    // Made after both exports, so its list holds both orders, the latest first and current.
    TOrderHistory history(nullptr, 1, u"Kuchyňa"_s, QString());
    history.show();
    ReviewStub review;
    // Compares the latest order with the job now: only the shelf's count.
    QTest::mouseClick(child<QPushButton>(&history, u"BNow"_s), Qt::LeftButton);
    // Compares the latest order with the one before it: only B2's width.
    QTest::mouseClick(child<QPushButton>(&history, u"BPrev"_s), Qt::LeftButton);
    auto *list = child<QTreeWidget>(&history, u"list"_s);
    // Makes the older order current, so BNow compares it with the job now.
    list->setCurrentItem(list->topLevelItem(1));
    // The older order lacks both changes, so both appear.
    QTest::mouseClick(child<QPushButton>(&history, u"BNow"_s), Qt::LeftButton);
    const QString nb = QString(QChar(0x00A0));
    // One list of lines for each window shown, in the order of the three clicks.
    QCOMPARE(review.lines, (QList<QStringList>{
                               {u"Výrobok P1 Polica: počet kusov 1 → 5"_s},
                               {u"Výrobok D1 Skrinka, dielec B2 Dno: šírka 560"_s + nb + u"mm → 550"_s + nb + u"mm"_s},
                               {u"Výrobok D1 Skrinka, dielec B2 Dno: šírka 560"_s + nb + u"mm → 550"_s + nb + u"mm"_s,
                                u"Výrobok P1 Polica: počet kusov 1 → 5"_s},
                           }));
    QCOMPARE(review.titles,
             (QStringList{u"Zmeny oproti zákazke"_s, u"Zmeny oproti predchádzajúcej"_s, u"Zmeny oproti zákazke"_s}));
    QCOMPARE(rec.messages, QStringList());
}

// ---- Checks before sending ----------------------------------------------------------------------

void OrdersTest::checks_data()
{
    // order is checked against board with minEdge as the shortest side an edge may run on; issues
    // is the describe output CheckOrder must give.
    QTest::addColumn<ExportOrder>("order");
    QTest::addColumn<BoardSize>("board");
    QTest::addColumn<qint64>("minEdge");
    QTest::addColumn<QStringList>("issues");
    const ExportOrder base = baseOrder();
    // The default board: 280000 × 207000 with no trim, as the rows below show.
    const BoardSize board;
    QTest::newRow("nothing to say") << base << board << qint64(0) << QStringList();
    // A part exactly the size of the board passes, so the limits are inclusive; a minEdge of 0
    // turns the edge check off.
    QTest::newRow("edge check off, board exactly filled") << [&] {
        ExportOrder o = base;
        o.products[1].parts[0].length = 280000;
        o.products[1].parts[0].width = 207000;
        return o;
    }() << board << qint64(0) << QStringList();
    // An order with no products at all gives the one finding about the whole job.
    QTest::newRow("empty job") << ExportOrder() << board << qint64(0) << QStringList{u"no parts in job"_s};
    // With every part gone, the job is reported once and each empty product once more.
    QTest::newRow("products without parts") << [&] {
        ExportOrder o = base;
        o.products[0].parts.clear();
        o.products[1].parts.clear();
        return o;
    }() << board << qint64(0) << QStringList{u"no parts in job"_s, u"no parts D1"_s, u"no parts P1"_s};
    // A zero length or width is a zero size; zero pieces is reported on its own; a part so
    // reported is not also checked for fit.
    QTest::newRow("zero length, zero width, zero pieces") << [&] {
        ExportOrder o = base;
        o.products[0].parts[0].length = 0;
        o.products[0].parts[1].pieces = 0;
        o.products[1].parts[0].width = 0;
        return o;
    }() << board << qint64(0) << QStringList{u"zero size D1/B1"_s, u"zero pieces D1/B2"_s, u"zero size P1/P"_s};
    // Without grain a part may be turned, so it fits when either orientation does.
    ExportOrder large = base;
    // 280100 is longer than the board's 280000 in either orientation.
    large.products[0].parts[1].length = 280100; // too long either way
    // 1500 × 2100 mm is too wide as laid, since 210000 exceeds 207000, but turned it fits: 210000
    // ≤ 280000 and 150000 ≤ 207000.
    large.products[1].parts[0].length = 150000; // 1500 × 2100 fits across the board only
    large.products[1].parts[0].width = 210000;
    QTest::newRow("too large; turned to fit without grain")
        << large << board << qint64(0) << QStringList{u"too large D1/B2 board 280000x207000"_s};
    // With grain the shelf may not be turned, so it is now too large as well.
    large.products[1].parts[0].grain = true;
    QTest::newRow("the grain keeps it from turning")
        << large << board << qint64(0)
        << QStringList{u"too large D1/B2 board 280000x207000"_s, u"too large P1/P board 280000x207000"_s};
    // The trim comes off both ends of each side: 280000 − 2 × 1000 = 278000 and 207000 − 2 × 1000
    // = 205000, so 279000 no longer fits.
    ExportOrder trimmed = base;
    trimmed.products[1].parts[0].length = 279000;
    // BoardSize takes length, width and trim, in that order.
    QTest::newRow("the trim takes from both ends") << trimmed << BoardSize{280000, 207000, 1000} << qint64(0)
                                                   << QStringList{u"too large P1/P board 278000x205000"_s};
    // On a 600 × 600 mm board, B1 and P are too long; B2, at 564 × 560 mm, still fits.
    QTest::newRow("another board size") << base << BoardSize{60000, 60000, 0} << qint64(0)
                                        << QStringList{u"too large D1/B1 board 60000x60000"_s,
                                                       u"too large P1/P board 60000x60000"_s};
    // A strip of 600 × 50 mm with edges on its top, right and left sides.
    ExportOrder edges = base;
    edges.products[1].parts[0] = part(u"L"_s, u"Lišta"_s, 4, 60000, 5000);
    // The top edge runs along the 60000 length; the right and left edges run along the 5000 width.
    edges.products[1].parts[0].edgeCodes = {u"ABS2"_s, u"ABS2"_s, QString(), u"ABS2"_s};
    // With a minimum of 6000 the two edges on the 5000 sides are reported, and the top edge on
    // 60000 is not.
    QTest::newRow("edges on short sides")
        << edges << board << qint64(6000) << QStringList{u"short edge P1/L edge 1"_s, u"short edge P1/L edge 3"_s};
    // A side exactly as long as the minimum passes.
    QTest::newRow("side as long as the minimum") << edges << board << qint64(5000) << QStringList();
    QTest::newRow("edge check off") << edges << board << qint64(0) << QStringList();
}

void OrdersTest::checks()
{
    // CheckOrder is called without stock matches, so no stock findings appear here.
    QFETCH(ExportOrder, order);
    QFETCH(BoardSize, board);
    QFETCH(qint64, minEdge);
    QFETCH(QStringList, issues);
    QCOMPARE(describe(CheckOrder(order, board, minEdge)), issues);
}

void OrdersTest::checksInWords()
{
    // Millimetres as the unit, so sizes in the texts read as in the expected lines.
    ProgramSettings.DimensionUnit = 0;
    ExportOrder o = baseOrder();
    // 3000 mm is longer than the board, and B1's grain keeps it from being turned.
    o.products[0].parts[0].length = 300000;
    o.products[0].parts[1].pieces = 0;
    o.products[1].parts[0].width = 0;
    // Puts an edge on the shelf's top side, 800 mm long, below the 1000 mm minimum given below.
    o.products[1].parts[0].edgeCodes[0] = u"ABS2"_s;
    // A product with no code is named by its name alone in the finding.
    o.products.append({QString(), u"Stôl"_s, QString(), 1, {}});
    const QString nb = QString(QChar(0x00A0));
    // The expected list fixes the order TOrderChecks::Lines gives: products without parts first,
    // then zero pieces, zero size, too large and short edges. B1's own edges run along its 3000 mm
    // sides and so pass.
    QCOMPARE(
        TOrderChecks::Lines(CheckOrder(o, BoardSize(), 100000)),
        (QStringList{u"Výrobok Stôl nemá žiadne dielce."_s, u"Výrobok D1 Skrinka, dielec B2 Dno: nulový počet kusov"_s,
                     u"Výrobok P1 Polica, dielec P Polica: nulový rozmer (800 × 0"_s + nb + u"mm)"_s,
                     u"Výrobok D1 Skrinka, dielec B1 Bok: 3"_s + nb + u"000 × 560"_s + nb +
                         u"mm s kresbou sa nezmestí na dosku 2"_s + nb + u"800 × 2"_s + nb + u"070"_s + nb + u"mm"_s,
                     u"Výrobok P1 Polica, dielec P Polica: hrana hore ABS2 na strane 800"_s + nb +
                         u"mm, najkratšia hrana je 1"_s + nb + u"000"_s + nb + u"mm"_s}));
    // An empty job gives just the one sentence about the whole job.
    QCOMPARE(TOrderChecks::Lines(CheckOrder(ExportOrder(), BoardSize(), 0)),
             QStringList{u"Zákazka nemá žiadne dielce."_s});
}

void OrdersTest::stockChecks_data()
{
    // changed lists the job materials the stock list no longer holds as the job has them; issues
    // is the describe output.
    QTest::addColumn<QVector<MaterialMatch>>("changed");
    QTest::addColumn<QStringList>("issues");
    using M = MaterialMatch;
    // The base order: every part on board DTD18, the side B1 edged with ABS2 at the top and bottom.
    QTest::newRow("the list holds every material") << QVector<MaterialMatch>() << QStringList();
    // A gone board is reported once for each part on it.
    QTest::newRow("board gone: each part on it")
        << QVector<MaterialMatch>{stockChange(1, u"DTD18"_s, M::CodeGone)}
        << QStringList{u"not in stock D1/B1 DTD18"_s, u"not in stock D1/B2 DTD18"_s, u"not in stock P1/P DTD18"_s};
    // B1 has ABS2 on two edges but is reported once, since one finding names one part and one
    // material.
    QTest::newRow("strip renamed: once for two edges")
        << QVector<MaterialMatch>{stockChange(3, u"ABS2"_s, M::NameChanged, u"Hrana biela"_s, 200)}
        << QStringList{u"changed in stock D1/B1 ABS2"_s};
    // Findings follow each part's board first and its edges after, not the order of changed.
    QTest::newRow("board thicker, strip gone")
        << QVector<MaterialMatch>{stockChange(3, u"ABS2"_s, M::CodeGone),
                                  stockChange(1, u"DTD18"_s, M::ThicknessChanged, u"Doska"_s, 1900)}
        << QStringList{u"changed in stock D1/B1 DTD18"_s, u"not in stock D1/B1 ABS2"_s,
                       u"changed in stock D1/B2 DTD18"_s, u"changed in stock P1/P DTD18"_s};
    // Matches are by type as well as code: a strip coded DTD18 and a board coded ABS2 are not the
    // job's materials, so nothing is reported.
    QTest::newRow("a board's code on a strip is another material")
        << QVector<MaterialMatch>{stockChange(3, u"DTD18"_s, M::CodeGone), stockChange(1, u"ABS2"_s, M::CodeGone)}
        << QStringList();
}

// Each part on a material the stock list no longer holds as the job has it is named, with the material.
void OrdersTest::stockChecks()
{
    // Each row's matches are given straight to CheckOrder, which reports from them without reading
    // a stock list.
    QFETCH(QVector<MaterialMatch>, changed);
    QFETCH(QStringList, issues);
    // Board size and minimum edge are the defaults and 0, so only stock findings can appear.
    QCOMPARE(describe(CheckOrder(baseOrder(), BoardSize(), 0, changed)), issues);
}

void OrdersTest::exportNamesStockChanges_data()
{
    // list is what WriteStockList puts in Stock.dat; lines are the check lines the export must
    // show before its save dialog.
    QTest::addColumn<QList<StockListItem>>("list");
    QTest::addColumn<QStringList>("lines");
    // Each item gives group, type, code, name and thickness; thickness is in hundredths of a
    // millimetre, as 200 printing as 2 mm shows.
    const StockListItem strip{u"Hrany"_s, 3, u"ABS2"_s, u"Hrana"_s, 200};
    const QString nb = QString(QChar(0x00A0));
    // Both materials exactly as the job has them, so no check window is shown.
    QTest::newRow("the list as the job has it")
        << QList<StockListItem>{{u"Dosky"_s, 1, u"DTD18"_s, u"Doska"_s, 1800}, strip} << QStringList();
    // Only DTD19 is in the list, so DTD18 is gone and every part is named.
    QTest::newRow("a list without the board")
        << QList<StockListItem>{{u"Dosky"_s, 1, u"DTD19"_s, u"Doska"_s, 1800}, strip}
        << QStringList{u"Výrobok D1 Skrinka, dielec B1 Bok: materiál DTD18 Doska už nie je v zozname materiálu"_s,
                       u"Výrobok D1 Skrinka, dielec B2 Dno: materiál DTD18 Doska už nie je v zozname materiálu"_s,
                       u"Výrobok P1 Polica, dielec P Polica: materiál DTD18 Doska už nie je v zozname materiálu"_s};
    // ABS2 keeps its code but changes name and thickness, so the two parts that carry it, B1 and
    // P, are named, and B2, which has no edges, is not.
    QTest::newRow("a list with the strip renamed and thicker")
        << QList<StockListItem>{{u"Dosky"_s, 1, u"DTD18"_s, u"Doska"_s, 1800},
                                {u"Hrany"_s, 3, u"ABS2"_s, u"Hrana biela"_s, 100}}
        << QStringList{u"Výrobok D1 Skrinka, dielec B1 Bok: materiál ABS2 Hrana sa v zozname materiálu zmenil: "
                       "názov „Hrana“ je teraz „Hrana biela“, hrúbka 2"_s +
                           nb + u"mm je teraz 1"_s + nb + u"mm"_s,
                       u"Výrobok P1 Polica, dielec P Polica: materiál ABS2 Hrana sa v zozname materiálu zmenil: "
                       "názov „Hrana“ je teraz „Hrana biela“, hrúbka 2"_s +
                           nb + u"mm je teraz 1"_s + nb + u"mm"_s};
}

// The Export command matches the job's materials against Stock.dat and names, before the save
// dialog, each part on a material the list no longer holds as the job has it; nothing when it does.
void OrdersTest::exportNamesStockChanges()
{
    // The job's materials are matched against the Stock.dat this case writes.
    QFETCH(QList<StockListItem>, list);
    QFETCH(QStringList, lines);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    // Written before StartTab, so the program finds the list when it opens.
    WriteStockList(dir, list);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    ProgramSettings.DimensionUnit = 0;
    ReviewStub review;
    // If the check window opens, the answer goes back, so no file is written.
    review.answers = {false};
    DialogStub dialog;
    // The dialog answer makes an export with no findings complete in ANSI.
    dialog.answer = {true, m_out.filePath(u"stock.csv"_s), 0};
    // Called directly instead of through exportTo, so the stub dialogs and the output path stay as
    // set up here.
    ExportCurrentJob(nullptr, nullptr);
    // With no lines no check window opens at all, not even an empty one.
    if (lines.isEmpty()) {
        QCOMPARE(review.titles, QStringList());
    } else {
        QCOMPARE(review.titles, QStringList{u"Kontrola pred exportom"_s});
        QCOMPARE(review.lines, QList<QStringList>{lines});
    }
    QCOMPARE(rec.messages, QStringList());
}

void OrdersTest::exportStopsAtChecks_data()
{
    // Whether the user answers the check window by exporting anyway.
    QTest::addColumn<bool>("anyway");
    QTest::newRow("back") << false;
    QTest::newRow("export anyway") << true;
}

// A part of no pieces is named before the save dialog; going back writes, keeps and mails nothing.
void OrdersTest::exportStopsAtChecks()
{
    // One part with zero pieces, and whether the user goes on past the finding.
    QFETCH(bool, anyway);
    TestProgramDir dir;
    // I PC 2 is B2, whose pieces become 0, which gives a zero-pieces finding.
    dir.exec(kitchenJob() + QStringList{u"UPDATE I SET KS = 0 WHERE PC = 2"_s});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 1;
    ReviewStub review;
    // The one answer given to the check window.
    review.answers = {anyway};
    MailRecorder mail;
    // proposed shows whether the save dialog was reached at all.
    DialogStub dialog;
    const QString path = m_out.filePath(u"checked.csv"_s);
    // Removed first so QFile::exists shows this export's result.
    QFile::remove(path);
    dialog.answer = {true, path, 0};
    ExportCurrentJob(nullptr, nullptr);
    QCOMPARE(review.titles, QStringList{u"Kontrola pred exportom"_s});
    QCOMPARE(review.lines, QList<QStringList>{{u"Výrobok D1 Skrinka, dielec B2 Dno: nulový počet kusov"_s}});
    // Going back stops before the save dialog, and nothing is written, mailed or kept; exporting
    // anyway does all three once.
    QCOMPARE(dialog.proposed.size(), anyway ? 1 : 0);
    QCOMPARE(QFile::exists(path), anyway);
    QCOMPARE(mail.calls.size(), anyway ? 1 : 0);
    // A kept order follows only from a written file.
    QCOMPARE(SentOrdersOfJob(tab->DB(), 1).size(), anyway ? 1 : 0);
    QCOMPARE(rec.messages, QStringList());
}

// ---- How the windows look ------------------------------------------------------------------------

// In every language the buttons show their whole captions; the pictures go to the build folder
// (orders-screens) for a look.
void OrdersTest::windowsFitEveryLanguage()
{
    // Two kept orders so the history window has a list and its compare buttons in use.
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    // One order not mailed and one mailed, so the mailed column shows both values.
    exportTo(m_out.filePath(u"look1.csv"_s), 0);
    ProgramSettings.SendByEmail = 1;
    exportTo(m_out.filePath(u"look2.csv"_s), 4);
    // Pictures go next to the test binary, in a folder made if missing.
    const QString screens = QCoreApplication::applicationDirPath() + u"/orders-screens/"_s;
    QDir().mkpath(screens);
    ExportOrder after = baseOrder();
    after.products[0].pieces = 3;
    after.products[0].parts[0].length = 73000;
    after.products[0].parts[0].edgeCodes[1] = u"ABS1"_s;
    after.products[1].parts.append(part(u"D"_s, u"Dvierka"_s, 2, 70000, 40000));
    ExportOrder checked = after;
    checked.products[1].parts[0].length = 300000;
    checked.products[0].parts[1].pieces = 0;
    checked.products.append({QString(), u"Stôl"_s, QString(), 1, {}});
    // NameChanged and ThicknessChanged are combined as flags on one match, so the check window
    // shows a line with both changes.
    const QVector<MaterialMatch> stockChanges{
        stockChange(3, u"ABS2"_s, MaterialMatch::CodeGone),
        stockChange(3, u"ABS1"_s, MaterialMatch::NameChanged | MaterialMatch::ThicknessChanged, u"Hrana biela"_s, 100)};

    TOrderHistory history(nullptr, 1, u"Kuchyňa"_s, QString());
    history.show();
    // Waits until the history is shown before the first language switch.
    QVERIFY(QTest::qWaitForWindowExposed(&history));
    // Languages are numbered from 1 through LanguageCount, inclusive.
    for (int language = 1; language <= LanguageCount; ++language) {
        // Switches the program's language; the history window, made once, must follow the switch.
        TTab::CheckSetLng(language);
        // Lets the switch reach the open windows before their buttons are measured.
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(LanguageAt(language).name);
        // The changes and check windows are made anew for each language, from texts in that
        // language.
        TOrderReview changes(nullptr, TOrderChanges::Title(), TOrderChanges::Intro(QDateTime::currentDateTime(), true),
                             TOrderChanges::Lines(CompareOrders(baseOrder(), after)));
        // The checked order gives every kind of finding, stock findings included, with a 100 mm
        // minimum edge.
        TOrderReview checks(nullptr, TOrderChecks::Title(), TOrderChecks::Intro(),
                            TOrderChecks::Lines(CheckOrder(checked, BoardSize(), 10000, stockChanges)));
        // Each window is shown and measured, and a picture of it is saved.
        for (QWidget *w :
             {static_cast<QWidget *>(&changes), static_cast<QWidget *>(&checks), static_cast<QWidget *>(&history)}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                // Hidden buttons are skipped; their size means nothing.
                if (!b->isVisible()) continue;
                // A button narrower than its size hint would cut its caption; the message names
                // the language, the window and the button.
                QVERIFY2(b->width() >= b->sizeHint().width(),
                         qPrintable(name + u": "_s + w->objectName() + u'.' + b->objectName() + u' ' + b->text()));
            }
            // Both TOrderReview windows share an object name, so the check window's picture gets
            // -checks- in its name so that neither file overwrites the other.
            QVERIFY(
                w->grab().save(screens + w->objectName() + (w == &checks ? u"-checks-"_s : u"-"_s) + name + u".png"_s));
        }
        // The history's title must be set in every language after the switch.
        QVERIFY(!history.windowTitle().isEmpty());
    }
    // Switches back to Slovak, so the title can be compared with its Slovak text.
    TTab::CheckSetLng(LanguageSlovak);
    QCoreApplication::processEvents();
    QCOMPARE(history.windowTitle(), u"Objednávky zákazky Kuchyňa"_s);
    QCOMPARE(rec.messages, QStringList());
}

// QTEST_MAIN makes the application object the widgets need and runs every slot of OrdersTest.
QTEST_MAIN(OrdersTest)
#include "tst_orders.moc"
