#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/BoardSize_f.h"
#include "ui/windows/Pl_f.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window's materials grid: a board's own size for the cutting plan.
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
} // namespace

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
    void boardsFollowAnEdit();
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

// The grid shows the job's boards, computed in the background, and follows an edit of the parts.
void MaterialsGridTest::boardsFollowAnEdit()
{
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    RunningProgram p(dir);
    QVERIFY(p.show());
    TZTDBGrid *gzk = p.grid("GZK");
    auto boards = [&] { return gzk->model()->index(0, 6).data().toString(); };
    // Two sides of 720 × 560 mm fit one board of 2800 × 2070 mm.
    QTRY_COMPARE(boards(), u"1"_s);
    QVERIFY(Tab->TryEdit(Tab->I));
    Tab->Fields.I.KS.setValue(20);
    QVERIFY(Tab->TryPost(Tab->I));
    // 20 of them take two boards.
    QTRY_COMPARE(boards(), u"2"_s);
    QVERIFY(p.child<QLabel>("LPlan")->text().contains(u"Dosky: 2"_s));
    QCOMPARE(rec.messages, QStringList());
}

QTEST_MAIN(MaterialsGridTest)
#include "tst_materialsgrid.moc"
