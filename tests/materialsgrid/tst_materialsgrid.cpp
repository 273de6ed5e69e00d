#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/JobCommands.h"
#include "core/data/JobPlanFollower.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/BoardSize_f.h"
#include "ui/windows/Pl_f.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window's materials grid: a board's own size for the cutting plan, the plan's boards and
// cost after every edit.
namespace
{
// Job 1: board 1 and strip 2; a product of one part on the board.
const QStringList Job = {
    u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"_s,
    u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"_s,
    u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (1, 1, 1, 'D1', 'Doska biela', 0, 0, 1800, 255)"_s,
    u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (2, 1, 3, 'H1', 'Hrana', 0, 0, 200, 0)"_s,
    u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT) VALUES (1, 1, 1, 1, 'B', 'Bok', 0, 2, 72000, 56000, 1)"_s,
};

QString storedSize(int key)
{
    QSqlQuery q(Tab->DB());
    q.prepare(u"SELECT DLZKA, SIRKA FROM ZK WHERE PC = ?"_s);
    q.addBindValue(key);
    if (!q.exec() || !q.next()) return u"?"_s;
    auto text = [](const QVariant &v) { return v.isNull() ? u"null"_s : v.toString(); };
    return text(q.value(0)) + u'x' + text(q.value(1));
}

// Opens the grid's context menu on a row; returns the menu's entries' texts after running
// chosen (when the menu has it) on it.
QStringList contextMenu(TZTDBGrid *grid, int row, const QString &chosen = {})
{
    QStringList entries;
    QTimer::singleShot(50, grid, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction *run = nullptr;
        for (QAction *a : menu->actions()) {
            entries << a->text();
            if (a->text() == chosen) run = a;
        }
        menu->close();
        if (run) QTimer::singleShot(0, run, &QAction::trigger);
    });
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    Q_EMIT grid->customContextMenuRequested(cell.center());
    QTest::qWait(100);
    return entries;
}
// The tooltip the grid shows over a row; empty when none.
QString rowToolTip(TZTDBGrid *grid, int row)
{
    QToolTip::hideText(); // it fades out: the last row's tip is still up for a moment
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) qWarning("the previous tooltip stays up");
    const QPoint pos = grid->visualRect(grid->model()->index(row, 2)).center();
    QHelpEvent help(QEvent::ToolTip, pos, grid->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(grid->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether the row's first cell carries the red corner of a changed material.
bool rowMarked(TZTDBGrid *grid, int row)
{
    const QImage picture = grid->viewport()->grab().toImage();
    const QColor c = picture.pixelColor(grid->visualRect(grid->model()->index(row, 0)).topLeft() + QPoint(1, 1));
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

// Board D1 at 10 per m², strip H1 at 0.50 a metre, both in EUR, and board D2 without a price.
void writeStockList(const TestProgramDir &dir)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addColumn(u"Mena"_s, TDataPacket::CodeText16, 3);
    w.addRow({u"G"_s, 1, u"D1"_s, u"Doska biela"_s, QString(), 1800, 0, 10.0, 9.0, QByteArray(), u"EUR"_s});
    w.addRow({u"G"_s, 3, u"H1"_s, u"Hrana"_s, QString(), 200, 0, 0.5, 0.4, QByteArray(), u"EUR"_s});
    w.addRow(
        {u"G"_s, 1, u"D2"_s, u"Doska bez ceny"_s, QString(), 1800, 0, QVariant(), QVariant(), QByteArray(), u"EUR"_s});
    QFile f(dir.path() + u"Stock.dat"_s);
    if (f.open(QIODevice::WriteOnly)) f.write(w.toCompact());
}

using Edit = std::function<void(const TestProgramDir &)>;
} // namespace

Q_DECLARE_METATYPE(Edit)

class MaterialsGridTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramSettings = TProgramSettings();
    }
    void boardSizeFromTheContextMenu();
    void materialsChangedInTheStockListAreMarked();
    void planFollowsEveryEdit_data();
    void planFollowsEveryEdit();
};

void MaterialsGridTest::boardSizeFromTheContextMenu()
{
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    RunningProgram p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gzk = p.grid("GZK");
    const QString entry = u"Rozmer dosky..."_s;

    // A strip has no board size: no menu.
    QCOMPARE(contextMenu(gzk, 1, entry), QStringList());
    QCOMPARE(storedSize(2), u"nullxnull"_s);

    // The dialog names what the board takes without a size of its own, here the settings'.
    QString fallback;
    ModalScript script;
    script.then([&](QWidget *d) {
        fallback = d->findChild<QLabel *>(u"LInak"_s)->text();
        for (auto [name, text] : {std::pair{"EDlzka", u"1830"_s}, std::pair{"ESirka", u"1220"_s}}) {
            auto *e = d->findChild<TDlEdit *>(QLatin1String(name));
            e->setFocus();
            QTest::keyClicks(e, text);
        }
        QTest::mouseClick(d->findChild<QPushButton *>(u"BOk"_s), Qt::LeftButton);
    });
    QCOMPARE(contextMenu(gzk, 0, entry), QStringList{entry});
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(script.seen, QStringList{u"BoardSize"_s});
    QVERIFY2(fallback.contains(FormatDimension(0, true, 280000) + u" × "_s + FormatDimension(0, true, 207000)),
             qPrintable(fallback));
    QTRY_COMPARE(storedSize(1), u"183000x122000"_s);
    QCOMPARE(Tab->ZK->key(), 1);

    // Opened again it shows the board's own size; Cancel changes nothing, empty sides clear it.
    QString shown;
    script.then([&](QWidget *d) {
        shown = d->findChild<TDlEdit *>(u"EDlzka"_s)->text();
        QTest::mouseClick(d->findChild<QPushButton *>(u"BZrus"_s), Qt::LeftButton);
    });
    contextMenu(gzk, 0, entry);
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(shown, u"1830"_s); // focused: the bare number
    QCOMPARE(storedSize(1), u"183000x122000"_s);
    script.then([&](QWidget *d) {
        auto *e = d->findChild<TDlEdit *>(u"EDlzka"_s);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::mouseClick(d->findChild<QPushButton *>(u"BOk"_s), Qt::LeftButton);
    });
    contextMenu(gzk, 0, entry);
    QTRY_COMPARE(script.pending(), 0);
    QTRY_COMPARE(storedSize(1), u"nullxnull"_s);
    QCOMPARE(rec.messages, QStringList());
}

// A stock list loaded after the job was shown, without the strip and with the board renamed:
// both rows are marked, each with its reason; the list as the job has it marks nothing.
void MaterialsGridTest::materialsChangedInTheStockListAreMarked()
{
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    RunningProgram p(dir); // no Stock.dat: nothing to match against
    QVERIFY(p.show());
    TZTDBGrid *gzk = p.grid("GZK");
    p.pl->TimTimer();
    QCOMPARE(rowToolTip(gzk, 0), QString());
    QVERIFY(!rowMarked(gzk, 0));

    WriteStockList(dir, {{u"Dosky"_s, 1, u"D1"_s, u"Doska sivá"_s, 1800}, {u"Hrany"_s, 3, u"H2"_s, u"Hrana"_s, 200}});
    QVERIFY(CheckSklad(true));
    p.pl->TimTimer();
    QCOMPARE(rowToolTip(gzk, 0),
             u"Materiál sa v zozname materiálu zmenil: názov „Doska biela“ je teraz „Doska sivá“"_s);
    QCOMPARE(rowToolTip(gzk, 1), u"Materiál už nie je v zozname materiálu."_s);
    QVERIFY(rowMarked(gzk, 0));
    QVERIFY(rowMarked(gzk, 1));
    QCOMPARE(rec.messages, QStringList());
    // Pictures for a look, in Slovak and English, the strip's tip shown.
    const QString screens = QCoreApplication::applicationDirPath() + u"/stockdate-screens/"_s;
    QDir().mkpath(screens);
    for (int language : {LanguageSlovak, LanguageEnglish}) {
        TTab::CheckSetLng(language);
        p.pl->TimTimer();
        QVERIFY(!rowToolTip(gzk, 1).isEmpty());
        // The window with the tip drawn where it shows.
        QImage picture = p.pl->grab().toImage();
        QPainter painter(&picture);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                painter.drawPixmap(w->pos() - p.pl->geometry().topLeft(), w->grab());
        painter.end();
        QVERIFY(picture.save(screens + u"main-"_s + QString::fromLatin1(LanguageAt(language).name) + u".png"_s));
    }
    TTab::CheckSetLng(LanguageSlovak);
    p.pl->TimTimer();

    // The board taken again as the list has it now: its mark goes, the strip's stays.
    QSqlQuery q(Tab->DB());
    QVERIFY(q.exec(u"UPDATE ZK SET NAZOV = 'Doska sivá' WHERE PC = 1"_s));
    Tab->ZK->refresh();
    p.pl->TimTimer();
    QCOMPARE(rowToolTip(gzk, 0), QString());
    QVERIFY(!rowMarked(gzk, 0));
    QVERIFY(rowMarked(gzk, 1));
}

void MaterialsGridTest::planFollowsEveryEdit_data()
{
    QTest::addColumn<bool>("stockAtStart");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("boards"); // of board D1's row after the edit
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("line"); // a piece of the job's line under the grid

    // Two sides of 720 × 560 mm take one board of 2800 × 2070 mm: 5.796 m², 57.96.
    QTest::newRow("part stored: 20 pieces take two boards") << true << Edit([](const TestProgramDir &) {
        QVERIFY(Tab->TryEdit(Tab->I));
        Tab->Fields.I.KS.setValue(20);
        QVERIFY(StorePart(*Tab));
    }) << u"2"_s << u"115.92 EUR"_s << u"dosky 2"_s;
    QTest::newRow("part deleted: no boards")
        << true << Edit([](const TestProgramDir &) { QVERIFY(DeleteCurrentPart(*Tab)); }) << u"0"_s << u"0.00 EUR"_s
        << u"dosky 0"_s;
    QTest::newRow("product made 10 times") << true << Edit([](const TestProgramDir &) {
        QVERIFY(Tab->TryEdit(Tab->ZV));
        Tab->Fields.ZV.KS.setValue(10);
        QVERIFY(StoreProduct(*Tab));
    }) << u"2"_s << u"115.92 EUR"_s << u"cena 115.92 EUR"_s;
    QTest::newRow("material replaced by one without a price") << true << Edit([](const TestProgramDir &) {
        QVERIFY(CheckSklad(true));
        QVERIFY(Tab->S->locate(Tab->Fields.S.Kod, u"D2"_s));
        QVERIFY(TTab::FindPC(1, Tab->ZK));
        QVERIFY(ReplaceMaterialFromStock(*Tab));
    }) << u"1"_s << u"bez ceny"_s << u"(neúplná) · Bez ceny: D2"_s;
    // 1000 × 1000 mm less the trim holds one side: two boards of 1 m².
    QTest::newRow("board size of its own") << true << Edit([](const TestProgramDir &) {
        QVERIFY(TTab::FindPC(1, Tab->ZK));
        QVERIFY(SetMaterialBoardSize(*Tab, 100000, 100000));
    }) << u"2"_s << u"20.00 EUR"_s << u"dosky 2"_s;
    QTest::newRow("settings: price per board") << true << Edit([](const TestProgramDir &) {
        ProgramSettings.PricePerBoard = 1;
        Tab->RedisplayAll(); // as the settings window's closing does
    }) << u"1"_s << u"10.00 EUR"_s << u"cena 10.00 EUR"_s;
    // Job 2: one part of 2000 × 1500 mm on its own board, priced like D1.
    QTest::newRow("job switched") << true << Edit([](const TestProgramDir &) { QVERIFY(TTab::FindPC(2, Tab->Z)); })
                                  << u"3"_s << u"173.88 EUR"_s << u"dosky 3"_s;
    QTest::newRow("stock list loaded") << false << Edit([](const TestProgramDir &dir) {
        writeStockList(dir);
        QVERIFY(CheckSklad(true));
    }) << u"1"_s << u"57.96 EUR"_s << u"cena 57.96 EUR"_s;
}

// The grid and the job's line show the plan of the job as it is after each kind of edit; the edit
// itself only asks for it, and the plan follows in the background.
void MaterialsGridTest::planFollowsEveryEdit()
{
    QFETCH(bool, stockAtStart);
    QFETCH(Edit, edit);
    QFETCH(QString, boards);
    QFETCH(QString, cost);
    QFETCH(QString, line);
    TestProgramDir dir;
    dir.exec(Job);
    dir.exec(
        {u"INSERT INTO Z (PC, NAZOV) VALUES (2, 'Hala')"_s,
         u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 2, 'Regál', 3)"_s,
         u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (3, 2, 1, 'D1', 'Doska biela', 0, 0, 1800, 255)"_s,
         u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT) VALUES (2, 2, 2, 1, 'S', 'Stena', 0, 1, 200000, 150000, 3)"_s});
    if (stockAtStart) writeStockList(dir);
    MessageRecorder rec;
    RunningProgram p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gzk = p.grid("GZK");
    auto *label = p.child<QLabel>("LPlan");
    const int boardsColumn = gzk->logicalIndexOfId(6), costColumn = gzk->logicalIndexOfId(8);
    auto shown = [&](int column) {
        return gzk->model()->index(0, column).data().toString().replace(QChar(0x00A0), u' ');
    };
    auto lineShown = [&] { return label->text().replace(QChar(0x00A0), u' '); };
    QTRY_VERIFY(!p.pl->planFollower()->busy());
    QCOMPARE(shown(boardsColumn), u"1"_s);
    QCOMPARE(shown(costColumn), stockAtStart ? u"57.96 EUR"_s : u"bez ceny"_s);

    edit(dir);
    if (QTest::currentTestFailed()) return;
    QVERIFY(p.pl->planFollower()->busy());
    QTRY_VERIFY(!p.pl->planFollower()->busy());
    QCOMPARE(shown(boardsColumn), boards);
    QCOMPARE(shown(costColumn), cost);
    QVERIFY2(lineShown().contains(line), qPrintable(lineShown()));
    QCOMPARE(rec.messages, QStringList());
}

QTEST_MAIN(MaterialsGridTest)
#include "tst_materialsgrid.moc"
