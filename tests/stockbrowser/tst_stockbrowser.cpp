/*
 * Tests the stock browser (TSkl) and its entry point SelectStock against a stock list that is
 * written anew for each test. init builds a program directory, writes Stock.dat and adds one job
 * holding the strip material H'2, then starts the program and checks the stock. Tests either call
 * SelectStock with a ModalScript that acts inside the modal browser once it shows, or build TSkl
 * directly and inspect its named children, grabbed pixels and the placement stored in the WI
 * table. Busy, mail, URL, message and commit hooks are swapped for recorders and put back by
 * destructors or scope guards, so each test leaves them as it found them.
 */
#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/app/Busy.h"
#include "core/app/Language.h"
#include "core/data/Database.h"
#include "core/data/Placement.h"
#include "core/data/Tab_f.h"
#include "core/output/Email.h"
#include "core/picture/ImageList.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "core/stock/StockListTime.h"
#include "ui/app/WindowPlacement.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/About_f.h"
#include "ui/windows/Skl_f.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace
{
// A list from texts separated by '|'.
QStringList L(const char *texts)
{
    // With the default split behaviour, "a|b" gives {"a", "b"}, and an empty text gives a list
    // with one empty string, not an empty list.
    return QString::fromUtf8(texts).split(u'|');
}

// Encodes a solid picture of a known size, so the tests can tell which item's picture is shown by
// its size alone.
QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The name and description are built from the code, so item "D2" reads "Názov D2" and "Popis D2".
// In these rows, type 1 marks boards and type 3 marks strips.
QVector<QVariant> item(const QString &group, int typ, const QString &kod, int colour, const QByteArray &img = {})
{
    return {
        group, typ, kod, QString(QStringLiteral("Názov ") + kod), QString(QStringLiteral("Popis ") + kod), 1800, colour,
        1.0,   1.0, img};
}

// Boards in two groups, strips in one, the supplier with its contacts; the items of the first
// group have pictures of different sizes.
void writeStock(const TestProgramDir &dir)
{
    // Rows are collected in the writer and then written to Stock.dat in compact form, which init's
    // CheckSklad then reads.
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addRow(item(QStringLiteral("Dosky biele"), 1, QStringLiteral("D1"), 0x0000FF, png({40, 30}, Qt::red)));
    w.addRow(item(QStringLiteral("Dosky biele"), 1, QStringLiteral("D2"), 0x00FF00, png({60, 20}, Qt::green)));
    // A name wider than the groups grid, and more items than the items grid shows at once.
    w.addRow(item(QStringLiteral("Dosky drevodekor, dub sonoma a orech lyon"), 1, QStringLiteral("D3"), 0x336699));
    // Adds D10 to D39, 30 items more, so the second group holds 31 items. That is enough for the
    // items grid to need a vertical scroll bar once this group is selected.
    for (int i = 10; i < 40; ++i)
        w.addRow(item(QStringLiteral("Dosky drevodekor, dub sonoma a orech lyon"), 1, QStringLiteral("D%1").arg(i),
                      0x336699));
    w.addRow(item(QStringLiteral("Hrany"), 3, QStringLiteral("H1"), 0xFF0000));
    // The apostrophe in this code matches the job material that init inserts, so lookups by this
    // code must quote it correctly.
    w.addRow(item(QStringLiteral("Hrany"), 3, QStringLiteral("H'2"), 0x000000));
    // The supplier row has type -1 and no group or code. Its description holds the contact lines
    // separated by CRLF; supplierBandAndItemFollowTheCursor expects the first three lines in the
    // phone, mail and web labels and the rest in the supplier band. Its 200 by 100 picture is the
    // logo.
    w.addRow({QVariant(), -1, QVariant(), QVariant(),
              QStringLiteral(
                  "+421 2 555 010 20\r\nobjednavky@dosky.example\r\nwww.dosky.example\r\nDosky s.r.o.\r\nBratislava"),
              0, 0, 0.0, 0.0, png({200, 100}, Qt::blue)});
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    // A failing QVERIFY inside this void helper marks the test failed and returns from the helper
    // only.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
}

// Reads the group rows by index rather than by moving the cursor, so collecting the names leaves
// the browser's current group where it was.
QStringList groups()
{
    QStringList names;
    for (int r = 0; r < Tab->SSk->recordCount(); ++r)
        names << Tab->SSk->valueAt(r, QStringLiteral("Nazov")).toString();
    return names;
}

// Looks a child up by its object name and type. The result is null when no child matches.
template <class T> T *in(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// The browser's placement as Data.dat holds it, read on a connection of its own: bounds, the
// binary slots (the group panel's width) and the text slots (the grids' columns).
QVariantList storedPlacement(const TestProgramDir &dir)
{
    // Columns 0 to 3 are the bounds, 4 is the binary DATA and 5 the text converted by
    // TextFromBlob. An empty list means the row is missing or the query failed, so callers check
    // for size 6.
    const std::unique_ptr<DbConnection> conn = dir.connect();
    QSqlQuery q(conn->database());
    q.prepare(QStringLiteral("SELECT L, T, W, H, DATA, TEXTY FROM WI WHERE NAZOV = ?"));
    q.addBindValue(QStringLiteral("Skl"));
    if (!q.exec() || !q.next()) return {};
    return {q.value(0).toInt(), q.value(1).toInt(),       q.value(2).toInt(),
            q.value(3).toInt(), q.value(4).toByteArray(), TextFromBlob(q.value(5))};
}

// Gives an open browser another window size, group panel width and, unless 0, code column width.
void rearrange(TSkl &skl, QSize size, int groupPanel, int codeColumn = 0)
{
    // The splitter's second part gets the remainder of its width, so the panel widths always add
    // up to the splitter. The code column is found by its id because its position in the header
    // can differ from the id.
    skl.resize(size);
    auto *spl = skl.findChild<QSplitter *>(QStringLiteral("Spl"));
    spl->setSizes({groupPanel, spl->width() - groupPanel});
    auto *gs = skl.findChild<TZTDBGrid *>(QStringLiteral("GS"));
    if (codeColumn > 0) gs->horizontalHeader()->resizeSection(gs->logicalIndexOfId(0), codeColumn);
}

class MailRecorder : public MailLauncher
{
public:
    // Installs itself as the launcher and keeps the one it replaced, which the destructor puts
    // back, so recorders must be destroyed in the reverse order of creation. Each call is kept as
    // the program followed by its arguments, and the default Outcome is returned.
    MailRecorder() : m_previous(SetMailLauncher(this)) {}
    ~MailRecorder() override { SetMailLauncher(m_previous); }
    Outcome run(const QString &program, const QStringList &arguments) override
    {
        calls << (QStringList{program} + arguments);
        return {};
    }
    QList<QStringList> calls;

private:
    MailLauncher *m_previous;
};

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Registers a handler for every scheme the web link might produce, so
    // QDesktopServices::openUrl delivers the URL to the open slot instead of launching anything.
    // The handler is named as a slot, so open must stay a slot.
    UrlRecorder()
    {
        for (const char *s : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(s), this, "open");
    }
    // Removes the handlers for the same schemes, so a later test's link would reach the system
    // again.
    ~UrlRecorder() override
    {
        for (const char *s : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(s));
    }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

class StockBrowserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the language before any test runs, so the texts the tests compare do not depend on the
    // machine.
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }
    void init();
    void cleanup();
    void opensOnTypeAndCode_data();
    void opensOnTypeAndCode();
    void busyUntilTheBrowserShows_data();
    void busyUntilTheBrowserShows();
    void busyWhileTheFirstOpenReadsTheList_data();
    void busyWhileTheFirstOpenReadsTheList();
    void duplicateOfTheJobIsRefused_data();
    void duplicateOfTheJobIsRefused();
    void supplierBandAndItemFollowTheCursor();
    void contactSymbolsBesideTheirLines();
    void colourSamplesAndTypeSymbols_data();
    void colourSamplesAndTypeSymbols();
    void itemColumnsFitTheGrid_data();
    void itemColumnsFitTheGrid();
    void groupNameStopsBeforeItsSymbol();
    void columnWidthsKeptOverReopens();
    void groupPanelWidthIsKept_data();
    void groupPanelWidthIsKept();
    void placementIsStoredWhole_data();
    void placementIsStoredWhole();
    void webLinkOpensOnlyWebAddresses_data();
    void webLinkOpensOnlyWebAddresses();
    void contactLinksMailAndBrowse();
    void minimizingTakesTheProgramAlong();
    void listDateInBrowserAndAbout_data();
    void listDateInBrowserAndAbout();

private:
    // Cleanup resets m_tab before m_dir, so the program goes away before the directory it was
    // started in.
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TTab> m_tab;
};

// Each test gets a fresh directory, stock file and job. Job 1 holds the type 3 material H'2, which
// duplicateOfTheJobIsRefused and the "material of the job" rows rely on.
void StockBrowserTest::init()
{
    m_dir = std::make_unique<TestProgramDir>();
    QVERIFY(m_dir->isValid());
    writeStock(*m_dir);
    // The doubled apostrophe in 'H''2' stores the code H'2.
    m_dir->exec({QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
                 QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                                "VALUES (1, 1, 3, 'H''2', 'Hrana', 0, 0, 200, 0)")});
    // StartTab must leave the global Tab running, and CheckSklad(true) must accept the stock just
    // written, or no test can use Tab->SSk and Tab->S.
    m_tab = StartTab(*m_dir);
    QVERIFY(Tab && !Tab->Terminated());
    QVERIFY(CheckSklad(true));
}

void StockBrowserTest::cleanup()
{
    m_tab.reset();
    m_dir.reset();
}

// In each row, typ filters the groups on offer, kod picks both the group and the item, and the
// last two columns are the group and item expected at the cursor when the browser shows.
void StockBrowserTest::opensOnTypeAndCode_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("item");
    const QStringList all = L("Dosky biele|Dosky drevodekor, dub sonoma a orech lyon|Hrany");
    QTest::newRow("no type, no code: first group and item") << 0 << "" << all << "Dosky biele"
                                                            << "D1";
    QTest::newRow("type 3: only strip groups") << 3 << "" << L("Hrany") << "Hrany"
                                               << "H1";
    QTest::newRow("code of the second group's item") << 0 << "D3" << all << "Dosky drevodekor, dub sonoma a orech lyon"
                                                     << "D3";
    QTest::newRow("code with an apostrophe") << 3 << "H'2" << L("Hrany") << "Hrany"
                                             << "H'2";
    // The groups were left on the last group before: an unknown code keeps it.
    QTest::newRow("unknown code: the group stays") << 0 << "X9" << all << "Hrany"
                                                   << "H1";
}

// The cursor is put on the last group first, so the unknown-code row can show that the group stays
// on "Hrany" with its first item H1.
void StockBrowserTest::opensOnTypeAndCode()
{
    QFETCH(int, typ);
    QFETCH(QString, kod);
    QFETCH(QStringList, groups);
    QFETCH(QString, group);
    QFETCH(QString, item);
    MessageRecorder rec;
    Tab->SSk->last();
    QStringList seen;
    QString name, shownItem;
    ModalScript script;
    // Runs while the modal browser is open. It captures the groups, the current group and the
    // item, checks that the code label shows the item and that the select button is offered, then
    // closes the browser with Escape.
    script.then([&](QWidget *d) {
        seen = ::groups();
        name = Tab->SSk->asString(QStringLiteral("Nazov"));
        shownItem = Tab->S->asString(QStringLiteral("Kod"));
        QCOMPARE(in<QLabel>(d, "LKod")->text(), shownItem);
        QVERIFY(in<QPushButton>(d, "BSel")->isVisible());
        QTest::keyClick(in<TZTDBGrid>(d, "GS"), Qt::Key_Escape);
    });
    // Escape chooses nothing, so SelectStock returns false. A pending count of 0 shows the script
    // ran, so the captured values are real.
    QVERIFY(!SelectStock(typ, kod, false));
    QCOMPARE(script.pending(), 0);
    QCOMPARE(seen, groups);
    QCOMPARE(name, group);
    QCOMPARE(shownItem, item);
    QCOMPARE(rec.messages, QStringList());
}

// The user sees the busy cursor from the command until the browser shows, and no longer.
void StockBrowserTest::busyUntilTheBrowserShows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("kod");
    QTest::newRow("new material") << 0 << QString();
    QTest::newRow("material of the job: looked for among all items") << 3 << QStringLiteral("H'2");
}

// The busy hooks count nesting depth. Each read of the items (rowsReset) records the smallest
// depth seen, starting from 99 so that a missing read fails the comparison. The expected values
// are exactly one busy level while reading, none once the dialog shows and none afterwards.
void StockBrowserTest::busyUntilTheBrowserShows()
{
    QFETCH(int, typ);
    QFETCH(QString, kod);
    int depth = 0;
    SetBusyHooks([&] { ++depth; }, [&] { --depth; });
    // Clears the hooks even when a QCOMPARE returns early, so the lambdas capturing this frame's
    // depth never outlive it.
    const auto plain = qScopeGuard([] { SetBusyHooks({}, {}); });
    // The items are read again for the browser: the cursor says so while they are.
    int leastDepthWhileRead = 99;
    const auto read =
        connect(Tab->S, &TDataSet::rowsReset, this, [&] { leastDepthWhileRead = qMin(leastDepthWhileRead, depth); });
    int depthWhenShown = -1;
    ModalScript script;
    script.then([&](QWidget *d) {
        depthWhenShown = depth;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!SelectStock(typ, kod, false));
    disconnect(read);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(leastDepthWhileRead, 1);
    QCOMPARE(depthWhenShown, 0);
    QCOMPARE(depth, 0);
}

// Each row names a grid of the main window and the key pressed in it. '+' on the parts grid works
// here because the job has strips only and a new part first asks for a board.
void StockBrowserTest::busyWhileTheFirstOpenReadsTheList_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<char>("key");
    QTest::newRow("materials grid: add a material") << QStringLiteral("GZK") << '+';
    QTest::newRow("materials grid: change the material") << QStringLiteral("GZK") << '*';
    // The job has strips only: a new part asks for a board first.
    QTest::newRow("parts grid: a new part needs a board") << QStringLiteral("GI") << '+';
}

// The stock list is read once, when the program first needs it (its check of the job's materials
// or the browser); the busy cursor shows while it is read and while the browser opens from each
// of its commands, and is gone when the browser shows.
void StockBrowserTest::busyWhileTheFirstOpenReadsTheList()
{
    QFETCH(QString, grid);
    QFETCH(char, key);
    m_tab.reset();
    m_dir->exec({QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)")});
    MessageRecorder rec;
    int depth = 0;
    SetBusyHooks([&] { ++depth; }, [&] { --depth; });
    const auto plain = qScopeGuard([] { SetBusyHooks({}, {}); });
    RunningProgram p(*m_dir);
    QVERIFY(!Tab->S->isActive());
    int reads = 0, leastDepthWhileRead = 99;
    const auto read = connect(Tab->S, &TDataSet::rowsReset, this, [&] {
        ++reads;
        leastDepthWhileRead = qMin(leastDepthWhileRead, depth);
    });
    QVERIFY(p.show());
    int depthWhenShown = -1;
    ModalScript script;
    script.then([&](QWidget *d) {
        depthWhenShown = depth;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    TZTDBGrid *g = p.grid(qPrintable(grid));
    g->setFocus();
    QTest::keyClick(g, key);
    disconnect(read);
    // Only the dialog named "Skl" appeared, so the key opened the browser directly with no message
    // box first.
    QCOMPARE(script.seen, QStringList{QStringLiteral("Skl")});
    QVERIFY(Tab->S->isActive());
    QVERIFY(reads > 0);
    QCOMPARE(leastDepthWhileRead, 1);
    QCOMPARE(depthWhenShown, 0);
    QCOMPARE(depth, 0);
}

// Worked cases: H'2 is held by job 1, so with refusal on it is not chosen. With refusal off, or
// for H1, which the job does not hold, the selection goes through.
void StockBrowserTest::duplicateOfTheJobIsRefused_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("checkDupl");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("held code with an apostrophe, refusal on") << "H'2" << true << false;
    QTest::newRow("held code, refusal off") << "H'2" << false << true;
    QTest::newRow("code not held, refusal on") << "H1" << true << true;
}

void StockBrowserTest::duplicateOfTheJobIsRefused()
{
    QFETCH(QString, kod);
    QFETCH(bool, checkDupl);
    QFETCH(bool, chosen);
    MessageRecorder rec;
    ModalScript script;
    bool open = false;
    // Clicks select. If the browser refused, it is still visible and the script closes it with
    // Escape. Otherwise the click has already closed it.
    script.then([&](QWidget *d) {
        QTest::mouseClick(in<QPushButton>(d, "BSel"), Qt::LeftButton);
        open = d->isVisible();
        if (open) QTest::keyClick(d, Qt::Key_Escape);
    });
    QCOMPARE(SelectStock(3, kod, checkDupl), chosen);
    QCOMPARE(open, !chosen);
    QCOMPARE(rec.messages,
             chosen ? QStringList() : QStringList{QStringLiteral("Tento materiál sa už v zákazke nachádza !")});
    // On success, the items cursor is left on the chosen code.
    if (chosen) QCOMPARE(Tab->S->asString(QStringLiteral("Kod")), kod);
}

// The cursor is on the first group, so the first item D1 with its 40 by 30 picture is current.
// Built directly rather than through SelectStock, the browser hides the select button.
void StockBrowserTest::supplierBandAndItemFollowTheCursor()
{
    Tab->SSk->first();
    TSkl skl;
    skl.show();
    QCOMPARE(in<QLabel>(&skl, "LT")->text(), QStringLiteral("+421 2 555 010 20"));
    QCOMPARE(in<QLabel>(&skl, "LE")->text(), QStringLiteral("objednavky@dosky.example"));
    QCOMPARE(in<QLabel>(&skl, "LW")->text(), QStringLiteral("www.dosky.example"));
    QCOMPARE(in<QLabel>(&skl, "LDod")->text(), QStringLiteral("Dosky s.r.o.\r\nBratislava\r\n"));
    // The logo is fitted into its 119 by 90 control.
    QCOMPARE(in<QLabel>(&skl, "Logo")->pixmap().size(), QSize(119, 60));
    QVERIFY(!in<QPushButton>(&skl, "BSel")->isVisible());

    // The picture follows at the timer's next tick, at its natural size.
    QLabel *img = in<QLabel>(&skl, "ImgS");
    // The timer slot is called directly, so the first picture does not wait for a tick.
    skl.TimTimer();
    QCOMPARE(img->pixmap().size(), QSize(40, 30));
    auto *gs = in<TZTDBGrid>(&skl, "GS");
    gs->setFocus();
    QTest::keyClick(gs, Qt::Key_Down);
    QCOMPARE(in<QLabel>(&skl, "LNaz")->text(), QStringLiteral("Názov D2"));
    QCOMPARE(in<QPlainTextEdit>(&skl, "LPop")->toPlainText(), QStringLiteral("Popis D2"));
    QTRY_COMPARE_WITH_TIMEOUT(img->pixmap().size(), QSize(60, 20), 1000); // the real timer
    // An item without a picture clears it.
    Tab->SSk->next();
    skl.TimTimer();
    QVERIFY(img->pixmap().isNull());
}

// The phone, mail and web symbols at the left of the supplier's contact lines.
void StockBrowserTest::contactSymbolsBesideTheirLines()
{
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    QWidget *panel = in<QWidget>(&skl, "PanKont");
    const QImage shot = panel->grab().toImage();
    const QList<QPair<const char *, int>> lines = {{"LT", 155}, {"LE", 156}, {"LW", 157}};
    for (const auto &[name, index] : lines) {
        const QImage symbol = ImageLists::IL16()->image(index);
        QVERIFY(!symbol.isNull());
        const QPoint at(0, in<QLabel>(&skl, name)->y());
        int opaque = 0, same = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (symbol.pixelColor(x, y).alpha() != 255) continue;
                ++opaque;
                same += shot.pixelColor(at + QPoint(x, y)) == symbol.pixelColor(x, y);
            }
        QVERIFY2(opaque > 20 && same == opaque, name);
    }
}

// Worked numbers: the board sample is 24 by 18 and ends 3 pixels inside the cell's right edge, at
// 83 + 24 = 107 = 110 - 3, and sits 3 pixels in from the top and bottom. The strip sample is 36 by
// 12 and ends 6 in, at 68 + 36 = 104, with 6 pixels above and below.
void StockBrowserTest::colourSamplesAndTypeSymbols_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QRect>("sample");
    // A cell of 100 by 24 at (10, 20): boards 24 wide and 6 less high than the row, strips 36
    // wide and 12 less high.
    QTest::newRow("board") << 1 << QRect(83, 23, 24, 18);
    QTest::newRow("strip") << 3 << QRect(68, 26, 36, 12);
}

// D1's colour 0x0000FF must show red and H1's 0xFF0000 blue. The first item of the first group is
// D1, and the last group starts with H1.
void StockBrowserTest::colourSamplesAndTypeSymbols()
{
    QFETCH(int, typ);
    QFETCH(QRect, sample);
    QCOMPARE(ColourSampleRect(QRect(10, 20, 100, 24), typ), sample);

    // Drawn in the grid: black outline, filled with the item's colour (Windows order: red low).
    Tab->SSk->first();
    if (typ == 3) Tab->SSk->last();
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    auto *gs = in<TZTDBGrid>(&skl, "GS");
    const QRect cell = gs->visualRect(gs->model()->index(0, gs->logicalIndexOfId(1)));
    const QRect r = ColourSampleRect(cell, typ);
    const QImage shot = gs->viewport()->grab().toImage();
    const QColor expected = typ == 1 ? QColor(Qt::red) : QColor(Qt::blue);
    QCOMPARE(shot.pixelColor(r.center()), expected);
    // The corners of the sample are black and the pixel just past its bottom right is not, so the
    // outline lies inside the computed rectangle.
    QCOMPARE(shot.pixelColor(r.topLeft()), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(r.bottomRight()), QColor(Qt::black));
    QVERIFY(shot.pixelColor(r.bottomRight() + QPoint(1, 1)) != QColor(Qt::black));

    // The groups grid shows the type symbol at the right of the name.
    auto *gsk = in<TZTDBGrid>(&skl, "GSk");
    const QRect g = gsk->visualRect(gsk->model()->index(0, 0));
    const QImage groupShot = gsk->viewport()->grab().toImage();
    const QImage symbol = ImageLists::IL16()->image(25 + 1);
    QVERIFY(!symbol.isNull());
    // The symbol is expected 21 pixels in from the right edge of the first group's cell and 3 down
    // from its top. More than 20 matching opaque pixels are required.
    const QPoint at(g.x() + g.width() - 21, g.y() + 3);
    int same = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            same += symbol.pixelColor(x, y).alpha() == 255 &&
                    groupShot.pixelColor(at + QPoint(x, y)) == symbol.pixelColor(x, y);
    QVERIFY2(same > 20, qPrintable(QString::number(same)));
}

// The thickness column stays in view whatever the window's and the group panel's widths, and
// when the items need a vertical scroll bar.
void StockBrowserTest::itemColumnsFitTheGrid_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("groupPanel");
    QTest::addColumn<bool>("manyItems");
    QTest::newRow("as it opens") << QSize(784, 491) << 175 << false;
    QTest::newRow("as it opens, with a vertical scroll bar") << QSize(784, 491) << 175 << true;
    QTest::newRow("group panel widened") << QSize(784, 491) << 330 << true;
    QTest::newRow("narrowest window") << QSize(574, 400) << 150 << true;
    QTest::newRow("wide window") << QSize(1400, 700) << 200 << false;
    QTest::newRow("wide window, group panel widened") << QSize(1400, 700) << 900 << true;
}

// With many items, the cursor moves to the second group, whose 31 items force a vertical scroll
// bar. The header's length must equal the viewport width, so the columns fill the grid exactly,
// and the column with id 2 must end inside it and keep at least 32 pixels.
void StockBrowserTest::itemColumnsFitTheGrid()
{
    QFETCH(QSize, window);
    QFETCH(int, groupPanel);
    QFETCH(bool, manyItems);
    Tab->SSk->first();
    if (manyItems) Tab->SSk->next();
    TSkl skl;
    skl.resize(window);
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    auto *spl = in<QSplitter>(&skl, "Spl");
    spl->setSizes({groupPanel, spl->width() - groupPanel});
    auto *gs = in<TZTDBGrid>(&skl, "GS");
    QTRY_COMPARE(gs->verticalScrollBar()->isVisible(), manyItems);

    QHeaderView *h = gs->horizontalHeader();
    const int wt = gs->logicalIndexOfId(2);
    QTRY_VERIFY2(!gs->horizontalScrollBar()->isVisible(), "a horizontal scroll bar");
    QCOMPARE(h->length(), gs->viewport()->width());
    QVERIFY(h->sectionViewportPosition(wt) + h->sectionSize(wt) <= gs->viewport()->width());
    QVERIFY2(h->sectionSize(wt) >= 32, "the thickness column keeps room for its text");
}

// A group's name is elided before its type symbol: the symbol and a gap before it look the same
// as beside a short name.
void StockBrowserTest::groupNameStopsBeforeItsSymbol()
{
    Tab->SSk->last(); // the strips: the two board groups are drawn alike
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    auto *gsk = in<TZTDBGrid>(&skl, "GSk");
    const QRect shortName = gsk->visualRect(gsk->model()->index(0, 0));
    const QRect longName = gsk->visualRect(gsk->model()->index(1, 0));
    QVERIFY(gsk->fontMetrics().horizontalAdvance(Tab->SSk->valueAt(1, QStringLiteral("Nazov")).toString()) >
            longName.width());
    const QImage shot = gsk->viewport()->grab().toImage();
    const QRect symbol = GroupSymbolRect(longName);

    // Counts dark pixels (grey below 128) in a band of the cell, leaving out its top and bottom
    // lines so grid lines do not count.
    auto inkIn = [&](const QRect &cell, int fromX, int toX) {
        int ink = 0;
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = fromX; x < toX; ++x)
                ink += qGray(shot.pixel(x, y)) < 128;
        return ink;
    };
    // From 2 pixels before the symbol to the cell's right edge, the long row must match the short
    // row pixel for pixel, so elision never covers the gap or the symbol.
    int differing = 0;
    for (int y = 1; y < longName.height() - 1; ++y)
        for (int x = symbol.left() - 2; x < longName.right(); ++x)
            differing += shot.pixel(x, longName.top() + y) != shot.pixel(x, shortName.top() + y);
    QCOMPARE(differing, 0);
    QVERIFY2(inkIn(longName, symbol.left() - 40, symbol.left() - 2) > 0, "the name runs up to the symbol, elided");
    QCOMPARE(inkIn(shortName, symbol.left() - 40, symbol.left() - 2), 0);
}

// The item columns come back as they were closed, however often the browser is opened: they are
// fitted to the grid once it is laid out, not to the narrow grid of a window still being built.
void StockBrowserTest::columnWidthsKeptOverReopens()
{
    // The widths of the code column (id 0) and the column with id 2.
    auto widths = [](TSkl &skl) {
        auto *gs = in<TZTDBGrid>(&skl, "GS");
        QHeaderView *h = gs->horizontalHeader();
        return QList<int>{h->sectionSize(gs->logicalIndexOfId(0)), h->sectionSize(gs->logicalIndexOfId(2))};
    };
    {
        TSkl skl;
        skl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skl));
        auto *gs = in<TZTDBGrid>(&skl, "GS");
        gs->horizontalHeader()->resizeSection(gs->logicalIndexOfId(0), 90);
        gs->horizontalHeader()->resizeSection(gs->logicalIndexOfId(2), 70);
        QCOMPARE(widths(skl), (QList<int>{90, 70}));
        skl.reject();
    }
    // Three reopens guard against the widths drifting when they are fitted again on each build.
    for (int open = 1; open <= 3; ++open) {
        TSkl skl;
        skl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skl));
        QCOMPARE(widths(skl), (QList<int>{90, 70}));
        QVERIFY(!in<TZTDBGrid>(&skl, "GS")->horizontalScrollBar()->isVisible());
        skl.reject();
    }
}

void StockBrowserTest::groupPanelWidthIsKept_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("a wider panel comes back") << 260 << 260;
    QTest::newRow("150 or less is not applied") << 150 << 175;
}

// The first open stores the wanted width by closing. A width of 150 or less cannot be set through
// the splitter, so it is then written straight into the stored data.
void StockBrowserTest::groupPanelWidthIsKept()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    {
        TSkl skl;
        skl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skl));
        auto *spl = in<QSplitter>(&skl, "Spl");
        spl->setSizes({stored, spl->width() - stored});
        skl.reject();
    }
    if (stored <= 150) {
        // A width the splitter would not allow is written as a stored state would hold it.
        QWidget w;
        w.setObjectName(QStringLiteral("Skl"));
        NacitajOkno(&w);
        WindowData.SetInteger(1, stored);
        UlozOkno(&w);
    }
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    QCOMPARE(in<QWidget>(&skl, "PanSk")->width(), shown);
}

// Closing stores the window's bounds, the group panel and the columns in one transaction: a commit
// that fails leaves the placement stored before whole, and the next close stores it.
void StockBrowserTest::placementIsStoredWhole_data()
{
    QTest::addColumn<bool>("commitFails");
    QTest::newRow("stored") << false;
    QTest::newRow("the commit fails: the old placement stays") << true;
}

// The first close stores a baseline of 800 by 480 with a 200-wide panel. The commit hook counts
// commits and, when asked, throws DbError before the commit. One commit per close shows that
// bounds, panel and columns go in one transaction.
void StockBrowserTest::placementIsStoredWhole()
{
    QFETCH(bool, commitFails);
    MessageRecorder rec;
    {
        TSkl skl;
        skl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skl));
        rearrange(skl, {800, 480}, 200);
        skl.reject();
    }
    const QVariantList before = storedPlacement(*m_dir);
    QCOMPARE(before.size(), 6);

    int committed = 0;
    {
        SetBeforeCommitHook([&] {
            ++committed;
            if (commitFails) throw DbError(QStringLiteral("I/O error during write: no space left on device"));
        });
        const auto unhook = qScopeGuard([] { SetBeforeCommitHook({}); });
        TSkl skl;
        skl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skl));
        rearrange(skl, {900, 560}, 260, 110);
        skl.reject();
    }
    QCOMPARE(committed, 1);
    const QVariantList after = storedPlacement(*m_dir);
    QCOMPARE(after.size(), 6);
    const bool stored = !commitFails;
    // Indexes 2 and 3 are the width and height. A failed commit must leave all six values as
    // before and must show no message to the user.
    if (stored) {
        QCOMPARE(after.mid(2, 2), (QVariantList{900, 560}));
        QVERIFY2(after.at(4) != before.at(4), "the group panel's width");
        QVERIFY2(after.at(5) != before.at(5), "the columns");
    } else {
        QCOMPARE(after, before);
    }
    QCOMPARE(rec.messages, QStringList());

    // The program's own view holds what Data.dat holds, and the next close stores the placement.
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    QCOMPARE(skl.size(), stored ? QSize(900, 560) : QSize(800, 480));
    QCOMPARE(in<QWidget>(&skl, "PanSk")->width(), stored ? 260 : 200);
    rearrange(skl, {880, 540}, 240, 100);
    skl.reject();
    const QVariantList last = storedPlacement(*m_dir);
    QCOMPARE(last.mid(2, 2), (QVariantList{880, 540}));
}

void StockBrowserTest::webLinkOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::newRow("bare host") << "www.dosky.example"
                               << "http://www.dosky.example";
    QTest::newRow("https") << "https://dosky.example/cennik"
                           << "https://dosky.example/cennik";
    QTest::newRow("scheme in capitals") << "HTTP://dosky.example"
                                        << "http://dosky.example";
    QTest::newRow("host with a port") << "dosky.example:8080"
                                      << "http://dosky.example:8080";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("mailto") << "mailto:a@b.example"
                            << "";
    QTest::newRow("ftp") << "ftp://dosky.example"
                         << "";
    QTest::newRow("empty") << ""
                           << "";
}

void StockBrowserTest::webLinkOpensOnlyWebAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    const QUrl u = WebLinkUrl(text);
    QCOMPARE(u.isValid() ? u.toString() : QString(), url);
}

void StockBrowserTest::contactLinksMailAndBrowse()
{
    MessageRecorder rec;
    MailRecorder mail;
    UrlRecorder urls;
    TSkl skl;
    skl.show();
    QTest::mouseClick(in<QLabel>(&skl, "LE"), Qt::LeftButton);
    QCOMPARE(mail.calls.size(), 1);
    QVERIFY(mail.calls.first().contains(QStringLiteral("objednavky@dosky.example")));
    QTest::mouseClick(in<QLabel>(&skl, "LW"), Qt::LeftButton);
    QCOMPARE(urls.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.dosky.example"))});
    QCOMPARE(rec.messages, QStringList());
}

// The browser is given the main window as its parent. QTRY is used because minimizing and
// restoring reach the other window only through the window system, not at once.
void StockBrowserTest::minimizingTakesTheProgramAlong()
{
    QMainWindow program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    TSkl skl(&program);
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    skl.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(program.isMinimized());
    program.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!skl.isMinimized());
    QVERIFY(skl.isVisible());
}

void StockBrowserTest::listDateInBrowserAndAbout_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("words");
    QTest::newRow("downloaded") << true << QStringLiteral("Zoznam materiálu stiahnutý ");
    QTest::newRow("copied in by hand: the file's time") << false << QStringLiteral("Zoznam materiálu zmenený ");
}

// The browser's contact panel and the About box say when the list came, in the user's date format;
// the pictures (Slovak, English) go to the build folder for a look.
void StockBrowserTest::listDateInBrowserAndAbout()
{
    QFETCH(bool, downloaded);
    QFETCH(QString, words);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QDateTime fileTime(QDate(2026, 3, 4), QTime(5, 6)), downloadTime(QDate(2026, 11, 12), QTime(13, 14));
    {
        QFile f(StockFileName);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(fileTime, QFileDevice::FileModificationTime));
        QString reason;
        if (downloaded)
            QVERIFY2(RecordStockDownload(StockFileName, f.readAll(), downloadTime, &reason), qPrintable(reason));
    }
    // The expected text is the row's words followed by the date in the default locale's short
    // format, and the label must be wide enough not to cut it off.
    const QString expected = words + QLocale().toString(downloaded ? downloadTime : fileTime, QLocale::ShortFormat);
    Tab->SSk->first();
    TSkl skl;
    skl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skl));
    QLabel *date = in<QLabel>(&skl, "LDate");
    QCOMPARE(date->text(), expected);
    QVERIFY2(date->width() >= date->sizeHint().width(), "the date is cut off");
    TAbout about;
    about.show();
    QCOMPARE(in<QLabel>(&about, "LStock")->text(), expected);

    const QString screens = QCoreApplication::applicationDirPath() + QStringLiteral("/stockdate-screens/");
    QDir().mkpath(screens);
    // Each language is applied and events are processed so the windows are retranslated before
    // they are grabbed. The width check repeats because the text's length differs between
    // languages. The loop ends by switching back to Slovak.
    for (int language : {LanguageSlovak, LanguageEnglish}) {
        TTab::CheckSetLng(language);
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(LanguageAt(language).name) + (downloaded ? u"-downloaded" : u"-file");
        QVERIFY(skl.grab().save(screens + QStringLiteral("browser-") + name + QStringLiteral(".png")));
        QVERIFY(about.grab().save(screens + QStringLiteral("about-") + name + QStringLiteral(".png")));
        QVERIFY2(date->width() >= date->sizeHint().width(), qPrintable(name + QStringLiteral(": the date is cut off")));
    }
    TTab::CheckSetLng(LanguageSlovak);
}

// Creates the application and runs every private slot as a test. The moc include is needed because
// the Q_OBJECT classes are defined in this source.
QTEST_MAIN(StockBrowserTest)
#include "tst_stockbrowser.moc"
