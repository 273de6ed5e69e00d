#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/Tab_f.h"
#include "ui/windows/PlanWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;

// The cutting plan's window: planned off the GUI thread, every board reachable by scrolling, only
// the boards in view drawn, the materials' list and what could not be planned.
namespace
{
constexpr int Mm = 100;

// A job of about pieces pieces over three boards, sizes from a fixed seed.
std::vector<JobPlanMaterial> bigJob(int pieces)
{
    std::mt19937 random(7);
    auto between = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    std::vector<JobPlanMaterial> materials(3);
    for (size_t m = 0; m < materials.size(); ++m) {
        materials[m].key = int(m + 1);
        materials[m].code = u"DTD%1"_s.arg(m + 1);
        materials[m].name = u"Doska %1"_s.arg(m + 1);
        materials[m].board = CutBoard{2800 * Mm, 2070 * Mm, 4 * Mm, 10 * Mm};
    }
    for (int n = 0; n < pieces;) {
        JobPlanMaterial &m = materials[size_t(between(0, 2))];
        const int quantity = between(1, 4);
        m.parts.push_back({between(60, 2000) * Mm, between(60, 900) * Mm, quantity, between(0, 3) == 0});
        m.labels.push_back(u"Dielec č. %1  (K%1)"_s.arg(m.parts.size()));
        n += quantity;
    }
    return materials;
}

JobPlan smallPlan()
{
    std::vector<JobPlanMaterial> materials(3);
    materials[0].code = u"DTD18"_s;
    materials[0].name = u"Biela"_s;
    materials[0].board = CutBoard{100000, 60000, 400, 1000};
    materials[0].parts = {{50000, 30000, 5, true}, {120000, 10000, 1, false}};
    materials[0].labels = {u"Dielec č. 1  (B1)"_s, u"Dielec č. 2  (Dlhá)"_s};
    materials[1].code = u"MDF"_s;
    materials[1].name = u"Surová"_s;
    materials[1].board = materials[0].board;
    materials[1].tooManyPieces = true;
    materials[2].code = u"HDF"_s;
    materials[2].name = u"Zadná stena"_s;
    materials[2].board = materials[0].board;
    materials[2].parts = {{30000, 20000, 2, false}};
    materials[2].labels = {u"Dielec č. 3"_s};
    return MakeJobPlan(std::move(materials));
}
} // namespace

class PlanWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void plannedOffTheGuiThread();
    void everyBoardReachedByScrollingFewDrawn();
    void materialListScrollsToItsBoards();
    void namesWhatCouldNotBePlanned();
    void captionAndTextsInTheActiveLanguage();
    void materialListShowsWholeLines();
};

void PlanWindowTest::init()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ProgramSettings = TProgramSettings();
    TTab::SetSystemLanguageOverride(0x1B);
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
}

// The window shows at once and the plan follows; it is the plan the core makes of the same input.
void PlanWindowTest::plannedOffTheGuiThread()
{
    const std::vector<JobPlanMaterial> input = bigJob(2000);
    TPlanWindow window;
    QSignalSpy planned(&window, &TPlanWindow::planned);
    QElapsedTimer planning;
    planning.start();
    window.setInput(input);
    QVERIFY(!window.isPlanned());
    QCOMPARE(window.findChild<QLabel *>(u"LSum"_s)->text(), TPlanTexts::Planning());
    window.show();
    // Three materials of some 650 pieces each take a while in a sanitizer build on a busy machine.
    QVERIFY(planned.wait(180000));
    const qint64 planningMs = planning.elapsed();
    QVERIFY(window.isPlanned());
    const JobPlan expected = MakeJobPlan(input);
    QCOMPARE(window.plan().materials.size(), expected.materials.size());
    for (size_t m = 0; m < expected.materials.size(); ++m)
        QVERIFY(window.plan().materials[m].plan == expected.materials[m].plan);
    QCOMPARE(window.findChild<QListWidget *>(u"LBMat"_s)->count(), 3);

    // Closed while it plans, the window does not wait for the plan to end.
    auto closed = std::make_unique<TPlanWindow>();
    closed->setInput(input);
    QTest::qWait(50);
    QElapsedTimer closing;
    closing.start();
    closed.reset();
    QVERIFY2(closing.elapsed() * 4 < planningMs,
             qPrintable(u"closing took %1 ms, planning %2 ms"_s.arg(closing.elapsed()).arg(planningMs)));
}

// Scrolling page by page passes every board of a 2,000-piece job in order, and each view holds a
// handful of boards: the view draws what is in it, not the plan.
void PlanWindowTest::everyBoardReachedByScrollingFewDrawn()
{
    TPlanWindow window;
    window.setPlan(MakeJobPlan(bigJob(2000)));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractScrollArea *view = window.boardView();
    QScrollBar *bar = view->verticalScrollBar();
    QSet<QPair<int, int>> seen;
    int mostInView = 0;
    for (int at = 0;; at += bar->pageStep()) {
        bar->setValue(at);
        const QList<QPair<int, int>> shown = window.itemsInView();
        mostInView = std::max(mostInView, int(shown.size()));
        for (const auto &item : shown)
            seen.insert(item);
        if (at >= bar->maximum()) break;
    }
    qint64 boards = 0;
    for (size_t m = 0; m < window.plan().materials.size(); ++m) {
        QVERIFY(seen.contains(qMakePair(int(m), -1)));
        for (int b = 0; b < int(window.plan().materials[m].plan.boards.size()); ++b, ++boards)
            QVERIFY2(seen.contains(qMakePair(int(m), b)), qPrintable(u"material %1 board %2"_s.arg(m).arg(b)));
    }
    QVERIFY(boards > 30);
    QVERIFY2(mostInView <= 6, qPrintable(QString::number(mostInView)));

    // The last board is drawn at the bottom: the view's last rows are not the background.
    bar->setValue(bar->maximum());
    const QImage shot = view->viewport()->grab().toImage();
    bool drawn = false;
    for (int x = 0; x < shot.width() && !drawn; ++x)
        drawn = shot.pixel(x, shot.height() - 20) != shot.pixel(0, 0);
    QVERIFY(drawn);
}

void PlanWindowTest::materialListScrollsToItsBoards()
{
    TPlanWindow window;
    window.setPlan(MakeJobPlan(bigJob(600)));
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QListWidget *>(u"LBMat"_s);
    QScrollBar *bar = window.boardView()->verticalScrollBar();
    for (int row : {2, 0, 1}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->currentRow(), row);
        // At the top of the view, unless the plan ends before.
        if (bar->value() < bar->maximum())
            QCOMPARE(window.itemsInView().first(), qMakePair(row, -1));
        else
            QVERIFY(window.itemsInView().contains(qMakePair(row, -1)));
    }
    // Scrolling marks the material in view.
    bar->setValue(0);
    QCOMPARE(list->currentRow(), 0);
    window.showMaterial(1);
    bar->setValue(bar->value() + 1);
    QCOMPARE(list->currentRow(), 1);
}

// A part larger than its board and a material of too many pieces are named at the top; the plan
// of the others is shown all the same.
void PlanWindowTest::namesWhatCouldNotBePlanned()
{
    TPlanWindow window;
    window.setPlan(smallPlan());
    window.show();
    auto *warn = window.findChild<QLabel *>(u"LWarn"_s);
    QVERIFY(warn->isVisible());
    const QStringList lines = warn->text().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(u"DTD18  Biela"_s) && lines.at(0).contains(u"Dielec č. 2 (Dlhá)"_s),
             qPrintable(lines.at(0)));
    QVERIFY(!lines.at(0).contains(u"Dielec č. 1"_s));
    QCOMPARE(lines.at(1), TPlanTexts::TooManyPieces(u"MDF  Surová"_s));
    auto *list = window.findChild<QListWidget *>(u"LBMat"_s);
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(1)->text().endsWith(TPlanTexts::NotPlanned()));
    QVERIFY(window.plan().materials[2].plan.boards.size() == 1);

    TPlanWindow plain;
    plain.setPlan(MakeJobPlan(bigJob(50)));
    plain.show();
    QVERIFY(!plain.findChild<QLabel *>(u"LWarn"_s)->isVisible());
}

void PlanWindowTest::captionAndTextsInTheActiveLanguage()
{
    TPlanWindow window;
    window.setPlan(smallPlan());
    QCOMPARE(window.windowTitle(), u"Plán rezania"_s);
    QCOMPARE(window.objectName(), u"Plan"_s);
    LanguageDispatcher::setLanguage(LanguageEnglish, LanguageEnglish);
    QTRY_COMPARE(window.windowTitle(), u"Cutting plan"_s);
    QVERIFY2(window.findChild<QLabel *>(u"LSum"_s)->text().startsWith(u"Boards"_s),
             qPrintable(window.findChild<QLabel *>(u"LSum"_s)->text()));
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
}

// Every line of the material list, yield included, is shown whole in every language.
void PlanWindowTest::materialListShowsWholeLines()
{
    TPlanWindow window;
    window.setPlan(MakeJobPlan(bigJob(600)));
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QListWidget *>(u"LBMat"_s);
    for (int language = 1; language <= LanguageCount; ++language) {
        LanguageDispatcher::setLanguage(language, LanguageEnglish);
        QCoreApplication::processEvents();
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            for (const QString &line : list->item(i)->text().split(u'\n'))
                QVERIFY2(metrics.horizontalAdvance(line) <= list->viewport()->width() - 6,
                         qPrintable(u"language %1: %2"_s.arg(language).arg(line)));
        }
    }
}

QTEST_MAIN(PlanWindowTest)
#include "tst_planwindow.moc"
