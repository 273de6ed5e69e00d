#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/LookupList.h"
#include "ui/controls/ZTGrid.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EI_f.h"
#include "ui/windows/Pl_f.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
// Job 1: product 1 with five parts, product 2 without; boards 10 and 12, strips 11 and 13.
// Job 2 holds only a strip, job 3 no material, job 4 no product. Job 5 has a board, a strip
// and one part.
const QStringList Jobs = {
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Len hrany')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (3, 'Bez materiálu')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (4, 'Bez výrobkov')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (5, 'Spálňa')"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'Polica', 2)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 2, 'Lišta', 1)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (4, 3, 'Nič', 1)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (5, 5, 'Posteľ', 1)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (10, 1, 1, 'D1', 'Doska biela', 0, 0, 1800, 16777215)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (11, 1, 3, 'H1', 'Hrana biela', 0, 0, 200, 16777215)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (12, 1, 1, 'D2', 'Doska dub', 0, 0, 1800, 4227327)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (13, 1, 3, 'H2', 'Hrana červená', 0, 0, 200, 255)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (20, 2, 3, 'H9', 'Hrana sivá', 0, 0, 200, 8421504)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (30, 4, 1, 'D4', 'Doska sivá', 0, 0, 1800, 8421504)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (50, 5, 1, 'D5', 'Doska buk', 0, 0, 1800, 8421504)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (51, 5, 3, 'H5', 'Hrana buk', 0, 0, 200, 8421504)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1) "
                   "VALUES (1, 1, 1, 1, 'B1', 'Bok ľavý', 1, 1, 72000, 56000, 10, 11)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP2, PCP4) "
                   "VALUES (2, 1, 1, 2, 'B2', 'Bok pravý', 'Otvory', 0, 3, 72000, 56000, 12, 13, 11)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (3, 1, 1, 3, 'Dno', 1, 1, 56400, 56000, 10)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (4, 1, 1, 4, 'Strop', 1, 1, 56400, 56000, 10)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (5, 1, 1, 5, 'Polica', 1, 2, 56400, 30000, 10)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (6, 5, 5, 1, 'Čelo', 1, 1, 190000, 40000, 50)"),
};

struct Program : RunningProgram {
    using RunningProgram::RunningProgram;
    // The parts grid is the one RunningProgram::grid finds under the name "GI".
    TZTDBGrid *parts() const { return grid("GI"); }
    // Makes a job and its first product current, as choosing them in the combos does.
    void chooseJob(int job, int product = 0)
    {
        // The job row is positioned before CBZChange runs, so the handler works on the new job.
        TTab::FindPC(job, Tab->Z);
        pl->CBZChange();
        // With product 0 the product stays the one CBZChange left current.
        if (product) TTab::FindPC(product, Tab->ZV);
    }
    // A key typed into the parts grid, which raises the grid's events.
    void typeInParts(int key, Qt::KeyboardModifiers modifiers = {}, char text = 0)
    {
        // The grid gets focus first so it is the focused widget while its key handling runs.
        parts()->setFocus();
        // A character such as '+', '-' or '*' is sent as text; keys without text, such as
        // Alt+Insert, go by key code.
        if (text)
            QTest::keyClick(parts(), text, modifiers);
        else
            QTest::keyClick(parts(), Qt::Key(key), modifiers);
    }
};

// The part editor that a command opens and waits for: act runs on it once it shows; an editor
// that act leaves open is cancelled, so that a failing check never hangs the test.
class EditorScript
{
public:
    // The EditorScript must still exist when the queued timer fires, since the lambda writes ran
    // and leftOpen through this.
    explicit EditorScript(std::function<void(TEI *)> act)
    {
        QTimer::singleShot(0, [this, act] {
            // Only a TEI counts; another modal dialog or none leaves ran false and act is skipped.
            auto *ei = qobject_cast<TEI *>(QApplication::activeModalWidget());
            ran = ei != nullptr;
            if (!ei) return;
            // The editor is made the active window so the key and mouse events act sends reach its
            // controls.
            QApplication::setActiveWindow(ei);
            act(ei);
            // Still visible after act means act neither saved nor cancelled; rejecting ends the
            // modal loop so the command returns.
            if (ei->isVisible()) {
                leftOpen = true;
                ei->reject();
            }
        });
    }
    // Set once the timer has fired: true only if a TEI was the active modal widget then.
    bool ran = false;
    // True when the script had to close the editor itself.
    bool leftOpen = false;
};

// Looks an editor control up by object name; findChild returns nullptr when no child has that
// name.
template <class T> T *in(TEI *ei, const char *name)
{
    return ei->findChild<T *>(QLatin1String(name));
}

// Types text into a control as the user does: focus, then keys.
void typeInto(QWidget *w, const QString &text)
{
    // Text is sent one key at a time through keyClicks, so the control's own key handling runs for
    // each character.
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w, text);
}

// Chooses the entry with this text in a list by the keyboard.
void choose(TLookupList *list, const QString &text)
{
    // Home starts from the first entry; then Down is pressed until the text matches, at most
    // count() times.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    // If no entry matches, the loop just ends, and the caller's comparison is what fails.
    for (int k = 0; k < list->count() && list->currentText() != text; ++k)
        QTest::keyClick(list, Qt::Key_Down);
}

struct StoredPart {
    int pcx = -1;
    QString name;
    int ks = 0, kr = 0, l = 0, w = 0, mat = 0;
    QVariant p1, p2, p3, p4;
};

// Reads the part with this key straight from the database, bypassing the views.
StoredPart stored(int key)
{
    QSqlQuery q(Tab->DB());
    q.prepare(QStringLiteral("SELECT PCX, NAZOV, KS, KR, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4 FROM I WHERE PC = ?"));
    q.addBindValue(key);
    StoredPart s;
    // A failed query or missing row returns the defaults, so checks on pcx then fail.
    if (!q.exec() || !q.next()) return s;
    // The values are taken by position, in the order of the SELECT list, which matches the order
    // of the members.
    s = {q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
         q.value(5).toInt(), q.value(6).toInt(),    q.value(7),         q.value(8),         q.value(9),
         q.value(10)};
    return s;
}

// The running numbers of a product's parts, keyed by part, in the order of the numbers.
QList<QPair<int, int>> numbering(int product)
{
    // Rows come back ordered by PCX, so comparing lists checks both the numbers and their order.
    QSqlQuery q(Tab->DB());
    q.prepare(QStringLiteral("SELECT PC, PCX FROM I WHERE PCZV = ? ORDER BY PCX"));
    q.addBindValue(product);
    QList<QPair<int, int>> rows;
    if (q.exec())
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1).toInt()});
    return rows;
}

int partCount()
{
    QSqlQuery q(Tab->DB());
    // -1 on a failed query keeps it distinct from an empty table.
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM I")) && q.next() ? q.value(0).toInt() : -1;
}

int materialPieces(int material)
{
    QSqlQuery q(Tab->DB());
    // KS of a material row is the total the calculation writes; -1 when the query fails or there
    // is no such row.
    q.prepare(QStringLiteral("SELECT KS FROM ZK WHERE PC = ?"));
    q.addBindValue(material);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}
} // namespace

class PartsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; the message texts compared below are the ones this override
    // selects.
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }
    // Qt Test calls init before each test and data row, so a unit changed by one test never leaks
    // into the next.
    void init() { ProgramSettings.DimensionUnit = 0; }
    void newPartNeedsAProductAndABoard_data();
    void newPartNeedsAProductAndABoard();
    void newPartsTakeTheLowestBoardThenTheLastOneUsed();
    void typedDimensionsAreStoredInHundredths_data();
    void typedDimensionsAreStoredInHundredths();
    void missingFieldsAreReportedInOrder_data();
    void missingFieldsAreReportedInOrder();
    void failedStoreKeepsTheEditorOpen_data();
    void failedStoreKeepsTheEditorOpen();
    void stripsBySideButtonAndByList();
    void cancelLeavesNothing();
    void cloneOfPartTwoIsSavedAsSix();
    void deleteRenumbersAndRecalculates_data();
    void deleteRenumbersAndRecalculates();
    void rememberedStripFollowsTheJob();
};

// Each row gives the job, the messages expected in order and the commandRun names expected in
// order.
void PartsTest::newPartNeedsAProductAndABoard_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("commands");
    // Job 2 has strip 20 but no board, so the new-part command warns and then runs the
    // add-material command.
    QTest::newRow("strips only: message, then add material")
        << 2 << QStringList{QStringLiteral("Najskôr vyberte aspoň jeden plošný materiál ...")}
        << QStringList{QStringLiteral("BINewClick"), QStringLiteral("BZKNewClick")};
    // Job 3 has a product but no material; job 4 has board 30 but no product, so only BINewClick
    // runs, silently.
    QTest::newRow("no material: nothing") << 3 << QStringList() << QStringList{QStringLiteral("BINewClick")};
    QTest::newRow("no product: nothing") << 4 << QStringList() << QStringList{QStringLiteral("BINewClick")};
}

void PartsTest::newPartNeedsAProductAndABoard()
{
    QFETCH(int, job);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, commands);
    TestProgramDir dir;
    // Each data row gets its own directory and database, so rows do not see each other's changes.
    dir.exec(Jobs);
    // A stock list for the add-material command to open.
    TDataPacketWriter stock;
    // The stock file gives the stock browser a row to show; its columns follow AddStockColumns.
    AddStockColumns(stock);
    stock.addRow({QStringLiteral("Dosky"), 1, QStringLiteral("D1"), QStringLiteral("Doska"), QStringLiteral("Popis"),
                  1800, 0, 1.0, 1.0, QByteArray()});
    QFile stockFile(dir.path() + QStringLiteral("Stock.dat"));
    QVERIFY(stockFile.open(QIODevice::WriteOnly));
    stockFile.write(stock.toCompact());
    stockFile.close();
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(job);
    // The add-material command opens the stock browser; nothing here is to be kept.
    QStringList opened;
    // A repeating 20 ms timer keeps firing inside nested modal loops, rejecting any dialog and
    // recording its object name.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&opened] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened << d->objectName();
            d->reject();
        }
    });
    closer.start(20);
    // commandRun is spied so the names of the commands that ran can be compared in order.
    QSignalSpy run(p.pl.get(), &TPl::commandRun);
    // Counted after startup, so the comparison shows the key added no row.
    const int before = partCount();
    p.typeInParts(0, {}, '+');
    QStringList ran;
    for (const QList<QVariant> &args : run)
        ran << args.at(0).toString();
    QCOMPARE(ran, commands);
    QCOMPARE(rec.messages, messages);
    // The stock browser, named "Skl", opens only in the row where BZKNewClick runs.
    QCOMPARE(opened,
             commands.contains(QStringLiteral("BZKNewClick")) ? QStringList{QStringLiteral("Skl")} : QStringList());
    QCOMPARE(partCount(), before);
    // The parts table must not be left in insert or edit state after the command gives up.
    QVERIFY(!Tab->I->isEditing());
}

void PartsTest::newPartsTakeTheLowestBoardThenTheLastOneUsed()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    // Product 2 has no parts, so the new part gets number 1.
    p.chooseJob(1, 2);
    QVERIFY(Tab->I->isEmpty());
    // The board view's row is kept to show that choosing in the editor's board list does not move
    // it.
    const int zkpmRow = Tab->ZKPM->recNo();

    // First part: the lowest-key board, grain on, one piece, nothing else.
    EditorScript first([&](TEI *ei) {
        // Job 1 has boards 10 and 12; the new part starts on 10, "Doska biela".
        QCOMPARE(in<TLookupList>(ei, "CBZ")->currentText(), QStringLiteral("Doska biela"));
        QCOMPARE(in<TCountEdit>(ei, "EMn")->value(), std::optional<qint64>(1));
        QVERIFY(in<QCheckBox>(ei, "EKr")->isChecked());
        QVERIFY(in<QLineEdit>(ei, "ENaz")->text().isEmpty());
        QVERIFY(in<TDlEdit>(ei, "EL")->GetHodnota() == 0);
        QCOMPARE(in<TLookupList>(ei, "EP1")->currentText(), QStringLiteral("-"));
        // Choosing another board in the list leaves the board view's cursor alone.
        choose(in<TLookupList>(ei, "CBZ"), QStringLiteral("Doska dub"));
        QCOMPARE(Tab->ZKPM->recNo(), zkpmRow);
        // Millimetres are the unit set by init, so 800 and 300 are stored as 80000 and 30000
        // hundredths.
        typeInto(in<TDlEdit>(ei, "EL"), QStringLiteral("800"));
        typeInto(in<TDlEdit>(ei, "EW"), QStringLiteral("300"));
        typeInto(in<QLineEdit>(ei, "ENaz"), QStringLiteral("Polica"));
        // Return in the name field saves the part and closes the editor.
        QTest::keyClick(in<QLineEdit>(ei, "ENaz"), Qt::Key_Return);
    });
    p.typeInParts(0, {}, '+');
    QVERIFY(first.ran);
    QVERIFY(!first.leftOpen);
    QCOMPARE(rec.messages, QStringList());
    // After saving, the parts table's current row is the new part.
    const int key = Tab->I->key();
    const StoredPart s = stored(key);
    QCOMPARE(s.pcx, 1);
    QCOMPARE(s.name, QStringLiteral("Polica"));
    QCOMPARE(s.mat, 12);
    QCOMPARE(s.kr, 1);
    QCOMPARE(s.ks, 1);
    QCOMPARE(s.l, 80000);
    QCOMPARE(s.w, 30000);
    QVERIFY(s.p1.isNull());
    // Saving remembers the chosen board for the next new part.
    QCOMPARE(Tab->LastMat, 12);
    // The calculation ran: three pieces of part 2, and the new part for a product made twice.
    QCOMPARE(materialPieces(12), 5);
    // The main window shows the stored part at its next tick.
    QCOMPARE(p.pl->TimI, 0);
    QApplication::setActiveWindow(p.pl.get());
    QVERIFY(QTest::qWaitForWindowActive(p.pl.get()));
    p.pl->TimTimer();
    QVERIFY(!p.pl->findChild<QLabel *>(QStringLiteral("ImgI"))->pixmap().isNull());
    // Drawing the part marks its board in the materials grid.
    QCOMPARE(Tab->ZK->key(), 12);

    // The next part starts on the board the last one used.
    EditorScript second([](TEI *ei) {
        QCOMPARE(in<TLookupList>(ei, "CBZ")->currentText(), QStringLiteral("Doska dub"));
        ei->reject();
    });
    // The BINew button opens the same editor as '+'; this script rejects it at once.
    QTest::mouseClick(p.pl->findChild<QAbstractButton *>(QStringLiteral("BINew")), Qt::LeftButton);
    QVERIFY(second.ran);
    // Six seeded parts plus the one saved; the cancelled editor added none.
    QCOMPARE(partCount(), 7);
}

// Each row gives a DimensionUnit code, the typed length and width, and the hundredths expected in
// the database.
void PartsTest::typedDimensionsAreStoredInHundredths_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("storedWidth");
    // "200,5" uses a comma as the decimal mark: 200.5 mm is 20050.
    QTest::newRow("millimetres") << 0 << QStringLiteral("600") << QStringLiteral("200,5") << 60000 << 20050;
    // "2 6" is 30 inches, 762 mm, so 76200; "0 11 1/2" is 11.5 inches, 292.1 mm, so 29210.
    QTest::newRow("feet and inches") << 6 << QStringLiteral("2 6") << QStringLiteral("0 11 1/2") << 76200 << 29210;
}

void PartsTest::typedDimensionsAreStoredInHundredths()
{
    QFETCH(int, unit);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(int, storedLength);
    QFETCH(int, storedWidth);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    // Set after startup but before the editor opens; init puts it back for later tests.
    ProgramSettings.DimensionUnit = qint16(unit);
    p.chooseJob(1, 2);
    QList<QSize> pictures;
    EditorScript script([&](TEI *ei) {
        auto *img = in<QLabel>(ei, "Img");
        typeInto(in<QLineEdit>(ei, "ENaz"), QStringLiteral("Dvierka"));
        // The picture follows every keystroke.
        in<TDlEdit>(ei, "EL")->setFocus();
        // The length is typed key by key, and the picture size is recorded after each key.
        for (QChar c : length) {
            QTest::keyClick(in<TDlEdit>(ei, "EL"), c.toLatin1());
            pictures << img->pixmap().size();
        }
        // One more size is recorded after the width, so pictures holds one entry per length
        // character plus one.
        typeInto(in<TDlEdit>(ei, "EW"), width);
        pictures << img->pixmap().size();
        QTest::mouseClick(in<QPushButton>(ei, "BUloz"), Qt::LeftButton);
    });
    p.typeInParts(0, {}, '+');
    QVERIFY(script.ran);
    QCOMPARE(rec.messages, QStringList());
    const StoredPart s = stored(Tab->I->key());
    QCOMPARE(s.l, storedLength);
    QCOMPARE(s.w, storedWidth);
    QVERIFY(pictures.size() == length.size() + 1);
    // With the length alone the part is a line 3 pixels high; with both it has their proportions.
    QCOMPARE(pictures.first().height(), 3);
    QVERIFY(pictures.last().height() > 3);
}

// The checks run name, then length, then width, and the first missing field gives the only message
// and takes the focus.
void PartsTest::missingFieldsAreReportedInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("all empty: the name first") << ""
                                               << ""
                                               << ""
                                               << "Zadajte názov !"
                                               << "ENaz";
    QTest::newRow("name given: the length") << "Bok"
                                            << ""
                                            << ""
                                            << "Zadajte dĺžku !"
                                            << "EL";
    // Width given without length still reports the length, so the length is checked before the
    // width.
    QTest::newRow("width without length") << "Bok"
                                          << ""
                                          << "300"
                                          << "Zadajte dĺžku !"
                                          << "EL";
    // A length of 0 counts as missing.
    QTest::newRow("length of 0") << "Bok"
                                 << "0"
                                 << "300"
                                 << "Zadajte dĺžku !"
                                 << "EL";
    QTest::newRow("name and length: the width") << "Bok"
                                                << "500"
                                                << ""
                                                << "Zadajte šírku !"
                                                << "EW";
}

void PartsTest::missingFieldsAreReportedInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 2);
    EditorScript script([&](TEI *ei) {
        // Fields are typed in the reverse of the checking order, so where the focus ends shows the
        // checking order, not the typing.
        if (!length.isEmpty()) typeInto(in<TDlEdit>(ei, "EL"), length);
        if (!width.isEmpty()) typeInto(in<TDlEdit>(ei, "EW"), width);
        if (!name.isEmpty()) typeInto(in<QLineEdit>(ei, "ENaz"), name);
        QTest::mouseClick(in<QPushButton>(ei, "BUloz"), Qt::LeftButton);
        // After a failed check the editor stays open and the parts table stays in Insert.
        QVERIFY(ei->isVisible());
        QCOMPARE(QApplication::focusWidget(), ei->findChild<QWidget *>(focus));
        QVERIFY(Tab->I->state() == TDataSet::State::Insert);
        // Escape in the focused field cancels the editor, which is why leftOpen must stay false.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    p.typeInParts(0, {}, '+');
    QVERIFY(script.ran);
    QVERIFY(!script.leftOpen);
    QCOMPARE(rec.messages, QStringList{message});
    // Only the six seeded parts remain; the refused part left no row.
    QCOMPARE(partCount(), 6);
    QVERIFY(!Tab->I->isEditing());
}

void PartsTest::failedStoreKeepsTheEditorOpen_data()
{
    // Each trigger raises exception INJECTED at the start of one step of saving.
    QTest::addColumn<QString>("trigger"); // the statement of a trigger that makes one step fail
    QTest::addColumn<int>("message");     // the number of the data module's text that opens the message
    // Each row's trigger fails a different table operation: inserting into I, updating I, or
    // updating ZK.
    QTest::newRow("store") << "FOR I BEFORE INSERT" << 23;
    QTest::newRow("renumbering") << "FOR I BEFORE UPDATE" << 3;
    QTest::newRow("calculation") << "FOR ZK BEFORE UPDATE" << 5;
}

// A part that cannot be stored, renumbered or calculated is not stored at all: the message names
// the step, and the editor stays open with what was typed, to try again or to cancel.
void PartsTest::failedStoreKeepsTheEditorOpen()
{
    QFETCH(QString, trigger);
    QFETCH(int, message);
    TestProgramDir dir;
    // A gap in the numbers makes the renumbering write.
    dir.exec(Jobs +
             QStringList{QStringLiteral("UPDATE I SET PCX = 7 WHERE PC = 5"),
                         QStringLiteral("CREATE EXCEPTION INJECTED 'injected failure'"),
                         QStringLiteral("CREATE TRIGGER FAIL_STEP %1 AS BEGIN EXCEPTION INJECTED; END").arg(trigger)});
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 1);
    const QList<QPair<int, int>> before = numbering(1);
    bool stillOpen = false;
    QString typedName;
    qint64 typedLength = 0;
    EditorScript script([&](TEI *ei) {
        typeInto(in<QLineEdit>(ei, "ENaz"), QStringLiteral("Dvierka"));
        typeInto(in<TDlEdit>(ei, "EL"), QStringLiteral("600"));
        typeInto(in<TDlEdit>(ei, "EW"), QStringLiteral("300"));
        QTest::mouseClick(in<QPushButton>(ei, "BUloz"), Qt::LeftButton);
        // Read inside the script, while the editor is still shown after the failed save.
        stillOpen = ei->isVisible() && Tab->I->state() == TDataSet::State::Insert;
        typedName = in<QLineEdit>(ei, "ENaz")->text();
        typedLength = in<TDlEdit>(ei, "EL")->GetHodnota();
    });
    p.typeInParts(0, {}, '+');
    QVERIFY(script.ran);
    QVERIFY(stillOpen);
    // The editor survived the failed save, so EditorScript had to reject it.
    QVERIFY(script.leftOpen);
    QCOMPARE(typedName, QStringLiteral("Dvierka"));
    // 600 mm typed is still held as 60000 hundredths.
    QCOMPARE(typedLength, 60000);
    QCOMPARE(rec.messages.size(), 1);
    // The first line of the message is the data module's text for the failed step; the rest
    // carries the database's error text.
    QCOMPARE(rec.messages.first().section(u'\r', 0, 0), TTab::Text(message));
    QVERIFY2(rec.messages.first().contains(QStringLiteral("injected failure")), qPrintable(rec.messages.first()));
    // Nothing of the part stayed: no row, the old numbers, the old totals.
    QCOMPARE(partCount(), 6);
    QCOMPARE(numbering(1), before);
    // Board 10 keeps its seeded total of 0, so no calculation result was kept.
    QCOMPARE(materialPieces(10), 0);
    QVERIFY(!Tab->I->isEditing());
    // The view still holds product 1's five seeded parts.
    QCOMPARE(Tab->I->recordCount(), 5);
}

void PartsTest::stripsBySideButtonAndByList()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 1);
    // Part 3 has only a board and no strips, so each side starts empty.
    TTab::FindPC(3, Tab->I); // Dno, without strips
    // LastPas is cleared so the check below shows the edit command set it.
    Tab->LastPas = 0;
    EditorScript script([&](TEI *ei) {
        // The job has strips, so the command made the first of them the remembered one.
        QCOMPARE(Tab->LastPas, 11);
        choose(in<TLookupList>(ei, "EP2"), QStringLiteral("Hrana červená"));
        QCOMPARE(Tab->LastPas, 13);
        // The top side takes the last strip, and gives it back on a second press.
        auto press = [ei](const char *side) { QTest::mousePress(in<QLabel>(ei, side), Qt::RightButton); };
        press("IT");
        QCOMPARE(Tab->I->asInt(QStringLiteral("PCP1")), 13);
        QCOMPARE(in<TLookupList>(ei, "EP1")->currentText(), QStringLiteral("Hrana červená"));
        press("IL");
        // The first press on IL sets strip 13 and the second clears it to NULL.
        press("IL");
        QVERIFY(Tab->I->value(QStringLiteral("PCP4")).isNull());
        QCOMPARE(in<TLookupList>(ei, "EP4")->currentText(), QStringLiteral("-"));
        // The empty entry clears its side and keeps the remembered strip.
        choose(in<TLookupList>(ei, "EP2"), QStringLiteral("-"));
        QCOMPARE(Tab->LastPas, 13);
        // Choosing "Hrana biela" makes 11 the remembered strip again, as checked after saving.
        choose(in<TLookupList>(ei, "EP3"), QStringLiteral("Hrana biela"));
        QTest::mouseClick(in<QPushButton>(ei, "BUloz"), Qt::LeftButton);
    });
    p.typeInParts(0, {}, '*');
    QVERIFY(script.ran);
    QVERIFY(!script.leftOpen);
    // Part 3 is read back from the database to see that the sides were saved as set: 13, NULL, 11,
    // NULL.
    const StoredPart s = stored(3);
    QCOMPARE(s.p1.toInt(), 13);
    QVERIFY(s.p2.isNull());
    QCOMPARE(s.p3.toInt(), 11);
    QVERIFY(s.p4.isNull());
    QCOMPARE(Tab->LastPas, 11);
    // Editing adds no part to product 1.
    QCOMPARE(numbering(1).size(), 5);
}

void PartsTest::cancelLeavesNothing()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 1);
    const QList<QPair<int, int>> before = numbering(1);

    // The new part is dropped with Escape from the length field, after a name and a length were
    // typed.
    EditorScript newPart([](TEI *ei) {
        typeInto(in<QLineEdit>(ei, "ENaz"), QStringLiteral("Zahodit"));
        typeInto(in<TDlEdit>(ei, "EL"), QStringLiteral("500"));
        QTest::keyClick(in<TDlEdit>(ei, "EL"), Qt::Key_Escape);
    });
    p.typeInParts(0, {}, '+');
    QVERIFY(newPart.ran);
    QVERIFY(!newPart.leftOpen);

    // An edit with a new name and toggled strips, closed by the title bar's button.
    TTab::FindPC(2, Tab->I);
    EditorScript edit([](TEI *ei) {
        typeInto(in<QLineEdit>(ei, "ENaz"), QStringLiteral(" zmeneny"));
        // Left presses toggle too: IR clears part 2's strip 13 on PCP2 and IT sets PCP1, all
        // undone by closing.
        QTest::mousePress(in<QLabel>(ei, "IR"), Qt::LeftButton);
        QTest::mousePress(in<QLabel>(ei, "IT"), Qt::LeftButton);
        // close() stands for the title bar's close button.
        ei->close();
    });
    p.typeInParts(0, {}, '*');
    QVERIFY(edit.ran);
    QVERIFY(!edit.leftOpen);
    // Neither the cancelled new part nor the cancelled edit changed any number.
    QCOMPARE(numbering(1), before);
    const StoredPart s = stored(2);
    QCOMPARE(s.name, QStringLiteral("Bok pravý"));
    QCOMPARE(s.p2.toInt(), 13);
    QVERIFY(s.p1.isNull());
    // The view too shows the stored name, not the typed one.
    QCOMPARE(Tab->I->asString(QStringLiteral("NAZOV")), QStringLiteral("Bok pravý"));
    QVERIFY(!Tab->I->isEditing());
    QCOMPARE(rec.messages, QStringList());
}

void PartsTest::cloneOfPartTwoIsSavedAsSix()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 1);
    // Part 2 is the one cloned: 3 pieces, grain off, board 12, strips 13 and 11.
    TTab::FindPC(2, Tab->I);
    EditorScript save([](TEI *ei) {
        QCOMPARE(in<QLineEdit>(ei, "ENaz")->text(), QStringLiteral("Bok pravý"));
        QCOMPARE(in<TLookupList>(ei, "EP2")->currentText(), QStringLiteral("Hrana červená"));
        // The clone gets number 6, the next after product 1's five parts, before it is saved.
        QCOMPARE(Tab->I->asInt(QStringLiteral("PCX")), 6);
        QTest::keyClick(in<QLineEdit>(ei, "ENaz"), Qt::Key_Return);
    });
    p.typeInParts(Qt::Key_Insert, Qt::AltModifier);
    QVERIFY(save.ran);
    QVERIFY(!save.leftOpen);
    const int clone = Tab->I->key();
    // Seeded keys run to 6, so the clone's key must be a new, higher one.
    QVERIFY(clone > 6);
    const StoredPart s = stored(clone), original = stored(2);
    QCOMPARE(s.pcx, 6);
    QCOMPARE(s.name, original.name);
    QCOMPARE(s.ks, 3);
    QCOMPARE(s.kr, 0);
    QCOMPARE(s.l, original.l);
    QCOMPARE(s.mat, 12);
    QCOMPARE(s.p2.toInt(), 13);
    QCOMPARE(s.p4.toInt(), 11);
    // The original keeps number 2; cloning renumbers nothing.
    QCOMPARE(original.pcx, 2);

    // A clone cancelled leaves six parts.
    EditorScript cancel([](TEI *ei) { ei->reject(); });
    p.typeInParts(Qt::Key_Insert, Qt::AltModifier);
    QVERIFY(cancel.ran);
    QCOMPARE(numbering(1).size(), 6);
    QCOMPARE(rec.messages, QStringList());
}

void PartsTest::deleteRenumbersAndRecalculates_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("yes");
    // The remaining parts are listed in the order of their numbers and expected to be numbered 1,
    // 2, 3 onward.
    QTest::addColumn<QList<int>>("left"); // the remaining parts in the order of their numbers
    QTest::newRow("part 3 of 5") << 1 << 1 << 3 << true << QList<int>{1, 2, 4, 5};
    QTest::newRow("answered No") << 1 << 1 << 3 << false << QList<int>{1, 2, 3, 4, 5};
    // Product 5 has only part 6, so deleting it leaves the product empty.
    QTest::newRow("the only part") << 5 << 5 << 6 << true << QList<int>{};
}

void PartsTest::deleteRenumbersAndRecalculates()
{
    QFETCH(int, job);
    QFETCH(int, product);
    QFETCH(int, part);
    QFETCH(bool, yes);
    QFETCH(QList<int>, left);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    // The answer given to the confirmation; the question itself is recorded among the messages.
    rec.answers = {yes};
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(job, product);
    // Totals are calculated first, so their change shows the delete recalculated: board 10 of job
    // 1 holds 1+1+1+2 = 5 pieces, board 50 of job 5 holds 1.
    Tab->KalkulaciaZakazky();
    TTab::FindPC(part, Tab->I);
    p.typeInParts(0, {}, '-');
    QCOMPARE(rec.messages, QStringList{QStringLiteral("Skutočne chcete vymazať túto položku ?")});
    QList<QPair<int, int>> expected;
    // Example: left {1, 2, 4, 5} gives (1,1), (2,2), (4,3), (5,4).
    for (int k = 0; k < left.size(); ++k)
        expected.append({left.at(k), k + 1});
    QCOMPARE(numbering(product), expected);
    QCOMPARE(Tab->I->recordCount(), left.size());
    // The view shows the new numbers too.
    for (int r = 0; r < Tab->I->recordCount(); ++r)
        QCOMPARE(Tab->I->valueAt(r, QStringLiteral("PCX")).toInt(),
                 expected.at(left.indexOf(Tab->I->valueAt(r, QStringLiteral("PC")).toInt())).second);
    if (left.isEmpty()) {
        // With part 6 gone, board 50's total drops from 1 to 0.
        QCOMPARE(materialPieces(50), 0);
        // A product without parts shows no picture.
        QApplication::setActiveWindow(p.pl.get());
        QVERIFY(QTest::qWaitForWindowActive(p.pl.get()));
        p.pl->TimTimer();
        QVERIFY(p.pl->findChild<QLabel *>(QStringLiteral("ImgI"))->pixmap().isNull());
    }
    // Only when the delete was declined does board 10 keep its 5.
    if (!yes) QCOMPARE(materialPieces(10), 5);
}

void PartsTest::rememberedStripFollowsTheJob()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.chooseJob(1, 1);
    // Part 1 is edited, and the strip chosen on EP3 is not saved, since the editor is rejected.
    TTab::FindPC(1, Tab->I);
    EditorScript pick([](TEI *ei) {
        choose(in<TLookupList>(ei, "EP3"), QStringLiteral("Hrana červená"));
        ei->reject();
    });
    p.typeInParts(0, {}, '*');
    QVERIFY(pick.ran);
    // The strip chosen before cancelling stays remembered.
    QCOMPARE(Tab->LastPas, 13);

    // Job 5's only strip is 51, and strip 13 is not among its materials.
    p.chooseJob(5, 5);
    TTab::FindPC(6, Tab->I);
    int remembered = -1;
    EditorScript clone([&](TEI *ei) {
        // Read as the clone editor opens, after the job change.
        remembered = Tab->LastPas;
        // A left press on the empty top side takes the remembered strip, "Hrana buk".
        QTest::mousePress(in<QLabel>(ei, "IT"), Qt::LeftButton);
        QCOMPARE(in<TLookupList>(ei, "EP1")->currentText(), QStringLiteral("Hrana buk"));
        ei->reject();
    });
    p.typeInParts(Qt::Key_Insert, Qt::AltModifier);
    QVERIFY(clone.ran);
    QCOMPARE(remembered, 51);
    // 50 is job 5's only board, the one part 6 uses.
    QCOMPARE(Tab->LastMat, 50);
}

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because PartsTest is
// declared in this file.
QTEST_MAIN(PartsTest)
#include "tst_parts.moc"
