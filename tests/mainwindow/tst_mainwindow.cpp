/*
 * Tests the main window as a user meets it. Each test builds its own program directory, most seed
 * it with the Jobs rows, and each then starts the program through Program and drives widgets by
 * object name with QTest keys and mouse. The checks cover enabled buttons, texts, focus, values
 * read back from the database and the TPl::commandRun signal. MessageRecorder collects the
 * messages the program shows, and most tests expect none. ModalCanceller rejects the dialogs that
 * commands open so that a test can go on, and TimTimer is called directly so the periodic update
 * runs at once instead of on its timer.
 */
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/JobPlanFollower.h"
#include "core/data/JobTotals.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"
#include "ui/controls/LookupCombo.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/About_f.h"
#include "ui/windows/Pl_f.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Job 1 with a product of two parts (the first with a note and grain) and an empty product,
// a sheet (red) and a strip (blue); job 2 with a material and no products.
const QStringList Jobs = {
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Bez výrobkov')"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'Polica', 2)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (1, 1, 1, 'D1', 'Doska biela', 0, 0, 1800, 255)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (2, 1, 3, 'H1', 'Hrana modrá', 0, 0, 200, 16711680)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (3, 2, 1, 'D2', 'Doska sivá', 0, 0, 1800, 8421504)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1) "
                   "VALUES (1, 1, 1, 1, 'B1', 'Bok', 'Otvory pre pánty', 1, 2, 72000, 56000, 1, 2)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (2, 1, 1, 2, 'D1', 'Dno', 0, 1, 56400, 56000, 1)"),
};

// The program as it starts: the data module, then the main window, shown and active.
struct Program : RunningProgram {
    using RunningProgram::RunningProgram;
    // Chooses the next entry of a combo with the keyboard.
    void chooseNext(const char *name, int times = 1)
    {
        // The combo gets the focus first so that the Down presses go to it; with times 0 nothing
        // is pressed and the combo keeps its first entry, as the data rows with 0 rely on.
        QComboBox *c = child<QComboBox>(name);
        c->setFocus();
        for (int k = 0; k < times; ++k)
            QTest::keyClick(c, Qt::Key_Down);
    }
    // The centre of a grid cell in viewport coordinates; the column by its identity.
    QPoint cell(TZTDBGrid *g, int row, int id) const
    {
        // The column is found by its identity because the user can move columns, so a fixed
        // logical index could point at another column; visualRect is in viewport coordinates,
        // which is what the mouse events sent to the viewport expect.
        return g->visualRect(g->model()->index(row, g->logicalIndexOfId(id))).center();
    }
};

// Closes with Cancel every modal dialog that a command opens, while it lives.
class ModalCanceller
{
public:
    // Polls every 20 ms, because a dialog opened by a command runs its own event loop and the test
    // only gets control back through timers run inside that loop.
    ModalCanceller()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            // Only a QDialog is rejected, so any other modal widget is left alone; reject closes
            // it with the Cancel result, so the command stores nothing.
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) d->reject();
        });
        m_timer.start(20);
    }

private:
    // Held by value: when the canceller goes out of scope the timer is destroyed with it, and
    // dialogs are no longer closed.
    QTimer m_timer;
};

// Reads the part's grain straight from the database rather than through Tab's datasets, so a value
// seen here has really been written; -1 when the query fails or there is no such part.
int storedGrain(int partKey)
{
    QSqlQuery q(Tab->DB());
    q.prepare(QStringLiteral("SELECT KR FROM I WHERE PC = ?"));
    q.addBindValue(partKey);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
}
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the system language once for the whole run so that the Slovak texts the tests compare
    // against do not depend on the machine.
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system
    void firstStartMakesFirstJobAndProductWithoutQuestion();
    void buttonsAndNoteFollowTheCurrentRows_data();
    void buttonsAndNoteFollowTheCurrentRows();
    void grainToggleStoresAtOnceWithoutEditor();
    void typedPlusGoesToTheGridUnderTheMouse_data();
    void typedPlusGoesToTheGridUnderTheMouse();
    void jobAndProductCommandsFromTheKeyboard_data();
    void jobAndProductCommandsFromTheKeyboard();
    void tabReachesTheJobAndProductButtons();
    void layoutAndCurrentRowsComeBackAfterRestart();
    void savedRowsThatAreGoneLeaveTheFirstRows();
    void columnsKeepTheirSharesWhenTheWindowIsResized();
    void swatchShapesFollowTheMaterialType();
    void countColumnsHoldTheLargestCount_data();
    void countColumnsHoldTheLargestCount();
    void checkLastMatPointsAtMaterialsOfTheJob();
    void languageChangeResetsTexts();
    void aboutBoxShowsVersionModally();
    void modelsAreConsistent();
};

// Starts on an empty directory, with no Jobs rows: the program must create a job and a product on
// its own and ask nothing.
void MainWindowTest::firstStartMakesFirstJobAndProductWithoutQuestion()
{
    TestProgramDir dir;
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Prvá zákazka"));
    QCOMPARE(p.combo("CBZV"), QStringLiteral("Prvý výrobok"));
    QCOMPARE(p.pl->windowTitle(), QStringLiteral("Trimora Exporter ") + ProgramVersion);
    QSqlQuery q(Tab->DB());
    // The join must give exactly one row, so exactly one job with one product was created, made
    // once.
    QVERIFY(q.exec(QStringLiteral("SELECT Z.NAZOV, ZV.NAZOV, ZV.KS FROM Z JOIN ZV ON ZV.PCZ = Z.PC")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Prvá zákazka"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Prvý výrobok"));
    QCOMPARE(q.value(2).toInt(), 1);
    QVERIFY(!q.next());
    // A new product has no parts and the job no materials yet.
    p.pl->TimTimer();
    QVERIFY(p.enabled("BZVEd"));
    QVERIFY(p.enabled("BZKNew"));
    QVERIFY(!p.enabled("BINew"));
    QVERIFY(!p.enabled("BIEd"));
    // After start the parts grid holds the focus even though it is empty.
    QCOMPARE(QApplication::focusWidget(), p.grid("GI"));
}

// nextJob and nextProduct count Down presses on the combos: 0 and 0 stay on Skrinka with the part
// Bok that has a note, 0 and 1 reach Polica without parts, and 1 and 0 reach job 2, which has no
// products.
void MainWindowTest::buttonsAndNoteFollowTheCurrentRows_data()
{
    QTest::addColumn<int>("nextJob");
    QTest::addColumn<int>("nextProduct");
    QTest::addColumn<bool>("product");  // BZVEd, BZVDel, BZKNew
    QTest::addColumn<bool>("material"); // BZKEd, BZKDel, BINew
    QTest::addColumn<bool>("part");     // BIClone, BIEd, BIDel
    QTest::addColumn<QString>("note");
    QTest::newRow("part with a note") << 0 << 0 << true << true << true << QStringLiteral("Otvory pre pánty");
    QTest::newRow("product without parts") << 0 << 1 << true << true << false << QString();
    QTest::newRow("job without products, with a material") << 1 << 0 << false << false << false << QString();
}

void MainWindowTest::buttonsAndNoteFollowTheCurrentRows()
{
    QFETCH(int, nextJob);
    QFETCH(int, nextProduct);
    QFETCH(bool, product);
    QFETCH(bool, material);
    QFETCH(bool, part);
    QFETCH(QString, note);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    // The first tick shows the first part; moving on must clear what it showed.
    p.pl->TimTimer();
    QCOMPARE(p.child<QLabel>("PoznI")->text(), QStringLiteral("Otvory pre pánty"));
    p.chooseNext("CBZ", nextJob);
    p.chooseNext("CBZV", nextProduct);
    // Waits until the main window is active again after the keyboard work on the combos before the
    // tick reads its state.
    QVERIFY(QTest::qWaitForWindowActive(p.pl.get()));
    p.pl->TimTimer();
    for (const char *b : {"BZVEd", "BZVDel", "BZKNew"})
        QVERIFY2(p.enabled(b) == product, b);
    for (const char *b : {"BZKEd", "BZKDel", "BINew"})
        QVERIFY2(p.enabled(b) == material, b);
    for (const char *b : {"BIClone", "BIEd", "BIDel"})
        QVERIFY2(p.enabled(b) == part, b);
    // These buttons stay enabled whatever rows are current, in all three data rows.
    for (const char *b : {"BZNew", "BZEd", "BZDel", "BZVNew", "BPrint", "BExp", "BStp", "BAbout"})
        QVERIFY2(p.enabled(b), b);
    QCOMPARE(p.child<QLabel>("PoznI")->text(), note);
    QCOMPARE(rec.messages, QStringList());
}

// Double-clicking the grain column (identity 5) flips the part's grain and stores it at once: part
// 1 goes from 1 to 0 and part 2 from 0 to 1, and no command runs; the canceller keeps the test
// from hanging if an editor opens anyway.
void MainWindowTest::grainToggleStoresAtOnceWithoutEditor()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gi = p.grid("GI");
    QSignalSpy commands(p.pl.get(), &TPl::commandRun);
    ModalCanceller cancelEditor;

    QTest::mouseDClick(gi->viewport(), Qt::LeftButton, {}, p.cell(gi, 0, 5));
    QCOMPARE(storedGrain(1), 0);
    QTest::mouseDClick(gi->viewport(), Qt::LeftButton, {}, p.cell(gi, 1, 5));
    QCOMPARE(storedGrain(2), 1);
    // The current parts record has followed the second click and already holds the new grain
    // without a refresh.
    QCOMPARE(Tab->I->asInt(QStringLiteral("KR")), 1);
    QCOMPARE(commands.count(), 0);

    // Any other column goes on to the part editor.
    QTest::mouseDClick(gi->viewport(), Qt::LeftButton, {}, p.cell(gi, 0, 2));
    // The double click on the name column (identity 2) ran the part editor; the canceller rejected
    // it, so part 1's grain is still the 0 stored earlier.
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("BIEdClick"));
    QCOMPARE(storedGrain(1), 0);
    QCOMPARE(rec.messages, QStringList());
}

void MainWindowTest::typedPlusGoesToTheGridUnderTheMouse_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("handler");
    QTest::newRow("materials") << QStringLiteral("GZK") << QStringLiteral("GI") << QStringLiteral("BZKNewClick");
    QTest::newRow("parts") << QStringLiteral("GI") << QStringLiteral("GZK") << QStringLiteral("BINewClick");
}

// Hovering a grid gives it the focus; the mouse goes to the other grid first so that the focus
// really changes and the test does not pass just because the target grid already had it.
void MainWindowTest::typedPlusGoesToTheGridUnderTheMouse()
{
    QFETCH(QString, grid);
    QFETCH(QString, other);
    QFETCH(QString, handler);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    TZTDBGrid *target = p.grid(grid.toLatin1().constData());
    TZTDBGrid *away = p.grid(other.toLatin1().constData());
    QTest::mouseMove(away->viewport(), QPoint(20, 10));
    QTRY_COMPARE(QApplication::focusWidget(), away);
    QTest::mouseMove(target->viewport(), QPoint(30, 12));
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QSignalSpy commands(p.pl.get(), &TPl::commandRun);
    ModalCanceller cancelEditor;
    // '+' goes to whatever widget holds the focus; the grid under the mouse must turn it into its
    // own new-row command, materials or parts.
    QTest::keyClick(QApplication::focusWidget(), '+');
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), handler);
}

// Each row names a button, its shortcut and the handler its command reports through commandRun.
void MainWindowTest::jobAndProductCommandsFromTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("handler");
    // None of them is a key of the grids (+ - * Ctrl+Ins Alt+Ins Ctrl+Enter Ctrl+Del, letters search).
    QTest::newRow("new job") << "BZNew" << QKeySequence(Qt::CTRL | Qt::Key_N) << "BZNewClick";
    QTest::newRow("edit job") << "BZEd" << QKeySequence(Qt::CTRL | Qt::Key_E) << "BZEdClick";
    QTest::newRow("delete job") << "BZDel" << QKeySequence(Qt::CTRL | Qt::Key_D) << "BZDelClick";
    QTest::newRow("new product") << "BZVNew" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) << "BZVNewClick";
    QTest::newRow("edit product") << "BZVEd" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << "BZVEdClick";
    QTest::newRow("delete product") << "BZVDel" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) << "BZVDelClick";
    QTest::newRow("cutting plan") << "BPlan" << QKeySequence(Qt::CTRL | Qt::Key_R) << "BPlanClick";
    QTest::newRow("print") << "BPrint" << QKeySequence(Qt::CTRL | Qt::Key_P) << "BPrintClick";
    QTest::newRow("export") << "BExp" << QKeySequence(Qt::CTRL | Qt::Key_S) << "BExpClick";
}

void MainWindowTest::jobAndProductCommandsFromTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(QString, handler);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    rec.defaultAnswer = false; // a deletion asked about is not made
    Program p(dir);
    QVERIFY(p.show());
    auto *b = p.child<QAbstractButton>(button.toLatin1().constData());
    // The button's tooltip must end in the shortcut in brackets, written in the platform's native
    // text, so that the tooltip and the real key cannot drift apart.
    QVERIFY2(b->toolTip().endsWith(u" ["_s + key.toString(QKeySequence::NativeText) + u']'), qPrintable(b->toolTip()));
    // From the parts grid, where the user works.
    TZTDBGrid *gi = p.grid("GI");
    // The shortcut is sent while the parts grid has the focus, so it must not be taken by the
    // grid's own keys.
    gi->setFocus();
    QSignalSpy commands(p.pl.get(), &TPl::commandRun);
    ModalCanceller cancel;
    QTest::keySequence(gi, key);
    // Waited for, because the command may run after a later turn of the event loop rather than
    // within keySequence.
    QTRY_COMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), handler);
    // Both jobs are still there: the delete question got the recorder's default answer no, and
    // every dialog was cancelled.
    QCOMPARE(Tab->Z->recordCount(), 2);
}

void MainWindowTest::tabReachesTheJobAndProductButtons()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    p.child<QWidget>("CBZ")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Eleven Tab presses from the jobs combo; the expected order leaves out the material and part
    // buttons and ends in the materials grid.
    for (int k = 0; k < 11; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached,
             QString::fromLatin1("BZNew BZEd BZDel CBZV BZVNew BZVEd BZVDel BPlan BPrint BExp GZK").split(u' '));
    // Space on a button reached so runs its command.
    QSignalSpy commands(p.pl.get(), &TPl::commandRun);
    ModalCanceller cancel;
    auto *edit = p.child<QAbstractButton>("BZVEd");
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Space);
    QTRY_COMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("BZVEdClick"));
    // A press on a button leaves the focus where it was.
    QApplication::setActiveWindow(p.pl.get());
    p.grid("GI")->setFocus();
    // Only a press: the focus is checked while the button is held down, then the release completes
    // the click, whose dialog the canceller still closes.
    QTest::mousePress(p.child<QAbstractButton>("BZEd"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), p.grid("GI"));
    QTest::mouseRelease(p.child<QAbstractButton>("BZEd"), Qt::LeftButton);
}

// The inner block ends the first run with quit and its destructor, so the second Program in the
// same directory has to read back what the first one saved.
void MainWindowTest::layoutAndCurrentRowsComeBackAfterRestart()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    {
        Program p(dir);
        QVERIFY(p.show());
        p.chooseNext("CBZV");
        QCOMPARE(p.combo("CBZV"), QStringLiteral("Polica"));
        TZTDBGrid *gi = p.grid("GI");
        // The user widens the name column and moves the material column to the front.
        gi->horizontalHeader()->resizeSection(gi->logicalIndexOfId(2), 222);
        // Moves the column with identity 7 to visual position 0; the saved layout must keep both
        // this order and the width 222 of column 2.
        gi->horizontalHeader()->moveSection(gi->horizontalHeader()->visualIndex(gi->logicalIndexOfId(7)), 0);
        p.grid("GZK")->horizontalHeader()->resizeSection(p.grid("GZK")->logicalIndexOfId(1), 111);
        Tab->LastMat = 1;
        Tab->LastPas = 2;
        p.quit();
    }
    Program p(dir);
    QVERIFY(p.show());
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Kuchyňa"));
    QCOMPARE(p.combo("CBZV"), QStringLiteral("Polica"));
    // Key 2 is Polica in the Jobs rows, so the current product record was restored too, not just
    // the combo's text.
    QCOMPARE(Tab->ZV->key(), 2);
    TZTDBGrid *gi = p.grid("GI");
    QCOMPARE(gi->horizontalHeader()->sectionSize(gi->logicalIndexOfId(2)), 222);
    QCOMPARE(gi->horizontalHeader()->visualIndex(gi->logicalIndexOfId(7)), 0);
    TZTDBGrid *gzk = p.grid("GZK");
    QCOMPARE(gzk->horizontalHeader()->sectionSize(gzk->logicalIndexOfId(1)), 111);
    QCOMPARE(Tab->LastMat, 1);
    QCOMPARE(Tab->LastPas, 2);
    QCOMPARE(rec.messages, QStringList());
}

// The first run leaves job 2 current; between runs job 2 and its material are deleted straight in
// the database, so the saved job no longer exists.
void MainWindowTest::savedRowsThatAreGoneLeaveTheFirstRows()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    {
        Program p(dir);
        QVERIFY(p.show());
        p.chooseNext("CBZ");
        QCOMPARE(p.combo("CBZ"), QStringLiteral("Bez výrobkov"));
        p.quit();
    }
    dir.exec({QStringLiteral("DELETE FROM ZK WHERE PCZ = 2"), QStringLiteral("DELETE FROM Z WHERE PC = 2")});
    Program p(dir);
    QVERIFY(p.show());
    // With the saved job gone the program takes the first job and its first product, and shows no
    // message about it.
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Kuchyňa"));
    QCOMPARE(p.combo("CBZV"), QStringLiteral("Skrinka"));
    QCOMPARE(rec.messages, QStringList());
}

void MainWindowTest::columnsKeepTheirSharesWhenTheWindowIsResized()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gi = p.grid("GI");
    QHeaderView *h = gi->horizontalHeader();
    const int name = gi->logicalIndexOfId(2);
    QVERIFY(!gi->horizontalScrollBar()->isVisible());
    // 184 px is the name column at the window's first size, with no horizontal scroll bar.
    QCOMPARE(h->sectionSize(name), 184);
    const QSize shown = p.pl->size();

    p.pl->resize(p.pl->minimumSize());
    // Shrinking the window to its minimum shrinks the column instead of showing a scroll bar.
    QTRY_VERIFY(h->sectionSize(name) < 184);
    // The last column fills the rest once the header has laid itself out.
    QTRY_COMPARE(h->length(), gi->viewport()->width());
    QVERIFY(!gi->horizontalScrollBar()->isVisible());

    p.pl->resize(shown);
    // Back at the first size the column returns to 184 px within 2 px, since proportional shares
    // are rounded to whole pixels.
    QTRY_VERIFY(qAbs(h->sectionSize(name) - 184) <= 2);
    QTRY_COMPARE(h->length(), gi->viewport()->width());
}

void MainWindowTest::swatchShapesFollowTheMaterialType()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gzk = p.grid("GZK");
    // The viewport is grabbed once; colourAt reads this picture, measuring in from the right edge
    // of the name cell (identity 2) and from the cell's vertical centre.
    const QImage shot = gzk->viewport()->grab().toImage();
    auto colourAt = [&](int row, int dxFromRight, int dyFromCentre) {
        const QRect r = gzk->visualRect(gzk->model()->index(row, gzk->logicalIndexOfId(2)));
        return shot.pixelColor(r.x() + r.width() - dxFromRight, r.center().y() + dyFromCentre);
    };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // Row 0, a sheet: narrow and tall, red. Row 1, a strip: wide and thin, blue.
    QCOMPARE(colourAt(0, 15, 0), red);
    QVERIFY(colourAt(0, 15, -5) == red);
    QVERIFY(colourAt(0, 33, 0) != red);
    QCOMPARE(colourAt(1, 15, 0), blue);
    QVERIFY(colourAt(1, 33, 0) == blue);
    QVERIFY(colourAt(1, 15, -5) != blue);
    // Outlines are black.
    QCOMPARE(colourAt(0, 27, 0), QColor(Qt::black));
    QCOMPARE(colourAt(1, 39, 0), QColor(Qt::black));

    // The type column shows a symbol, not text, on its grey background.
    const QRect typ = gzk->visualRect(gzk->model()->index(1, gzk->logicalIndexOfId(0)));
    // Counts the pixels of the strip row's type cell that differ from the grey background; more
    // than 30 means a symbol was painted.
    int painted = 0;
    for (int x = typ.left(); x <= typ.right(); ++x)
        for (int y = typ.top(); y < typ.bottom(); ++y)
            painted += shot.pixelColor(x, y) != QColor(0xF3, 0xF3, 0xF3) ? 1 : 0;
    QVERIFY(painted > 30);
}

void MainWindowTest::countColumnsHoldTheLargestCount_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales{QLocale(QLocale::Slovak, QLocale::Slovakia),
                                 QLocale(QLocale::Czech, QLocale::CzechRepublic),
                                 QLocale(QLocale::English, QLocale::UnitedKingdom),
                                 QLocale(QLocale::Polish, QLocale::Poland),
                                 QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia),
                                 QLocale(QLocale::Italian, QLocale::Italy),
                                 QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::Turkish, QLocale::Turkey),
                                 QLocale(QLocale::Spanish, QLocale::Spain),
                                 QLocale(QLocale::French, QLocale::France),
                                 QLocale(QLocale::Russian, QLocale::Russia)};
    // locales.at(n - 1) pairs each language number, from 1 to LanguageCount, with its locale, so
    // the list must keep the languages' order and hold at least LanguageCount entries.
    for (int n = 1; n <= LanguageCount; ++n)
        QTest::addRow("%s", LanguageAt(n).name) << n << locales.at(n - 1);
}

// The largest count a material or a part can hold, with the language's separators and pieces
// word, fits the text area the style gives a pieces cell, after a language change too; so do the
// plan's widest values and the titles of its columns.
void MainWindowTest::countColumnsHoldTheLargestCount()
{
    QFETCH(int, language);
    QFETCH(QLocale, locale);
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    const QLocale before;
    QLocale::setDefault(locale);
    // Czech falls back to Slovak; every other language falls back to English.
    LanguageDispatcher::setLanguage(language, language == LanguageCzech ? LanguageSlovak : LanguageEnglish);
    // The guard restores the locale and the Slovak language even when a QVERIFY below returns
    // early, so later tests start from the usual state.
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
    });
    // Lets the language change events reach the window so the columns are laid out again before
    // their widths are read.
    QCoreApplication::processEvents();
    // The largest count with no decimals, in the current locale's digit grouping, followed by the
    // pieces word, is the longest text a count column must hold.
    const QString widest = FormatNumber(JobTotals::MaxCount, 0) + u' ' + TTab::Text(2);
    // Every piece on a board of its own and used in full; a million less a cent in a three-letter
    // currency, no price, an amount out of range.
    TPlanTotals totals;
    totals.job = 1;
    JobPlanMaterial board;
    board.key = 1;
    // JobTotals::MaxCount boards, and a used area equal to the boards' area, give the plan's
    // longest board count and its yield.
    board.plan.boards.resize(JobTotals::MaxCount);
    board.plan.usedArea = board.plan.boardsArea = 1;
    totals.plan.materials.push_back(board);
    totals.cost.materials = {{1, MaterialCost::Priced, 99'999'999, u"EUR"_s},
                             {2, MaterialCost::NoPrice, 0, {}},
                             {3, MaterialCost::Overflow, 0, {}}};
    const TJobPlanTexts plan = TJobPlanFollower::Texts(totals);
    const QStringList titles = TJobPlanFollower::ColumnTitles();
    struct Column {
        const char *grid;
        int id;
        QStringList values;
        QString title;
    };
    // The count columns of materials and parts check only the value; the plan columns of the
    // materials grid (identities 6, 7 and 8) also check their titles, and the cost column checks
    // all three kinds of cost text.
    const QList<Column> columns = {
        {"GZK", 4, {widest}, {}},
        {"GI", 6, {widest}, {}},
        {"GZK", 6, {plan.materials.value(1).boards}, titles.at(0)},
        {"GZK", 7, {plan.materials.value(1).yield}, titles.at(1)},
        {"GZK",
         8,
         {plan.materials.value(1).cost, plan.materials.value(2).cost, plan.materials.value(3).cost},
         titles.at(2)},
    };
    for (const Column &c : columns) {
        TZTDBGrid *grid = p.grid(c.grid);
        const int logical = grid->logicalIndexOfId(c.id);
        QVERIFY(logical >= 0);
        const int width = grid->horizontalHeader()->sectionSize(logical);
        for (const QString &value : c.values) {
            QStyleOptionViewItem opt;
            opt.initFrom(grid->viewport());
            opt.rect = QRect(0, 0, width, grid->verticalHeader()->defaultSectionSize());
            opt.font = grid->font();
            opt.fontMetrics = grid->fontMetrics();
            opt.text = value;
            opt.features = QStyleOptionViewItem::HasDisplay;
            // The style's text rectangle inside a cell of the column's present width, which may be
            // narrower than the section itself.
            const QRect text = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, grid);
            // Item text is drawn inside a horizontal margin on each side, so that margin is taken
            // off both sides before the text's advance is compared.
            const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            QVERIFY2(grid->fontMetrics().horizontalAdvance(value) <= text.width() - 2 * margin,
                     qPrintable(u"%1 column %2: \"%3\" in %4 px"_s.arg(QLatin1String(c.grid))
                                    .arg(c.id)
                                    .arg(value)
                                    .arg(text.width())));
        }
        // The count columns carry no title in this table, so only the plan columns go on to the
        // header check.
        if (c.title.isEmpty()) continue;
        QHeaderView *h = grid->horizontalHeader();
        // The header keeps its own margin on each side of a title.
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        QVERIFY2(h->fontMetrics().horizontalAdvance(c.title) <= width - 2 * margin,
                 qPrintable(u"title \"%1\" in %2 px"_s.arg(c.title).arg(width)));
    }
}

// By the Jobs rows, job 1 has sheet 1 and strip 2 and job 2 only sheet 3: LastMat 3 belongs to job
// 2, so with job 1 current it becomes 1 and the empty LastPas becomes 2.
void MainWindowTest::checkLastMatPointsAtMaterialsOfTheJob()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    // Keys of materials of the job stay; others become the job's first of their type.
    Tab->LastMat = 3;
    Tab->LastPas = 0;
    Tab->CheckLastMat();
    QCOMPARE(Tab->LastMat, 1);
    QCOMPARE(Tab->LastPas, 2);
    QCOMPARE(Tab->ZK->key(), 1);
    // In job 2 material 1 is not the job's, so LastMat becomes 3; the job has no strip, so LastPas
    // stays 0.
    p.chooseNext("CBZ");
    Tab->LastMat = 1;
    Tab->CheckLastMat();
    QCOMPARE(Tab->LastMat, 3);
    QCOMPARE(Tab->LastPas, 0);
    QCOMPARE(Tab->ZK->key(), 3);
}

void MainWindowTest::languageChangeResetsTexts()
{
    // English for a few of the window's texts, as a loaded translation would give them.
    class English : public QTranslator
    {
    public:
        // Only the TPl context is answered; an empty result means no translation, so every other
        // text keeps its source.
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "TPl") != 0) return {};
            const QString s = QString::fromUtf8(source);
            if (s == QStringLiteral("Zákazka")) return QStringLiteral("Job");
            if (s == QStringLiteral("Dĺžka")) return QStringLiteral("Length");
            if (s == QStringLiteral("Nový dielec [+]")) return QStringLiteral("New component [+]");
            return {};
        }
        // Reports itself non-empty because no data is loaded into it, which would otherwise count
        // as empty.
        bool isEmpty() const override { return false; }
    } english;
    TestProgramDir dir;
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Removes the translator on every way out, so later tests see the Slovak texts again.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    // Waited for, because the window gets the language change as an event and resets its texts
    // then.
    QTRY_COMPARE(p.child<QLabel>("LZ")->text(), QStringLiteral("Job"));
    QCOMPARE(p.child<QAbstractButton>("BINew")->toolTip(), QStringLiteral("New component [+]"));
    TZTDBGrid *gi = p.grid("GI");
    QCOMPARE(gi->model()->headerData(gi->logicalIndexOfId(3), Qt::Horizontal).toString(), QStringLiteral("Length"));
    // The title has no entry in this translator, so it stays the same after the change.
    QCOMPARE(p.pl->windowTitle(), QStringLiteral("Trimora Exporter ") + ProgramVersion);
}

void MainWindowTest::aboutBoxShowsVersionModally()
{
    TestProgramDir dir;
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    QString version;
    bool modal = false;
    // mouseClick below does not return while the About dialog runs its loop, so this zero-time
    // timer runs inside that loop, reads the dialog and closes it.
    QTimer::singleShot(0, [&] {
        auto *about = qobject_cast<TAbout *>(QApplication::activeModalWidget());
        // With no About dialog open, modal stays false and the checks below fail.
        if (!about) return;
        modal = about->isModal();
        version = about->findChild<QLabel *>(QStringLiteral("LVersion"))->text();
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("BClose")), Qt::LeftButton);
    });
    QTest::mouseClick(p.child<QAbstractButton>("BAbout"), Qt::LeftButton);
    QVERIFY(modal);
    QCOMPARE(version, QStringLiteral("Verzia ") + ProgramVersion);
    // Once closed, the dialog is no longer a child of the main window.
    QVERIFY(!p.pl->findChild<TAbout *>());
}

void MainWindowTest::modelsAreConsistent()
{
    TestProgramDir dir;
    dir.exec(Jobs);
    MessageRecorder rec;
    Program p(dir);
    QVERIFY(p.show());
    // Each tester checks its model's rules at every change and, in QtTest mode, fails the test
    // when one is broken.
    QAbstractItemModelTester gzk(p.grid("GZK")->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester gi(p.grid("GI")->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester cbz(p.child<QComboBox>("CBZ")->model(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Moving between jobs and products resets the models under the testers.
    p.chooseNext("CBZV");
    p.chooseNext("CBZ");
    // Moving to job 2, which has no products, must leave the parts grid with no rows.
    QCOMPARE(p.grid("GI")->model()->rowCount(), 0);
}

// Creates the application object and runs every private slot of MainWindowTest, the _data ones
// feeding the test of the same name.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
