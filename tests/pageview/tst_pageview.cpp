/*
 * Each test builds its own Pages source and TPageView, drives the view through setZoom, zoomBy,
 * showPage, scrolling, pagesChanged or pageImage, and checks its zoom, current page, scroll range
 * and signals. Tests that need painting or scroll geometry first show the view and wait until it
 * is exposed, and the last one finds a TPreviewBar's controls by object name.
 */
#include "ui/controls/PageView.h"
#include "ui/controls/PreviewBar.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The page view of the previews, on pages that say which they are: the zoom's steps, the page kept
// in view, what is painted and told, and the tool bar's zoom.
namespace
{
// Pages of a small paper, each filled with a grey of its own, that remember which were painted.
class Pages : public TPageSource
{
public:
    int count = 10;
    // Mutable because paintPage is const; each paint appends, so a repainted page appears twice,
    // which is why the tests compare it as a set.
    mutable QList<int> painted;

    int pageCount() const override { return count; }
    QSizeF paperSize() const override { return QSizeF(100, 140); }
    void paintPage(QPainter &painter, int page) const override
    {
        painted << page;
        painter.fillRect(QRectF(10, 10, 50, 50), shade(page));
    }
    // Grey level page * 20, distinct for pages 0 to 9.
    static QColor shade(int page) { return QColor(page * 20, page * 20, page * 20); }
};
} // namespace

class PageViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsThePageInView();
    void paintsAndTellsOnlyThePagesInView();
    void scrollRangeFollowsThePages();
    void pageImageIsThePageAtTheZoom();
    void barZoomsTheView();
};

void PageViewTest::zoomSteps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("to");
    QTest::newRow("in from 100 %") << 1.0 << 1 << 1.25;
    QTest::newRow("out from 100 %") << 1.0 << -1 << 0.75;
    // From 2.0, three steps in stop at 3.0, and from 0.75, two steps out stop at 0.5, so these are
    // the two ends of the steps.
    QTest::newRow("not beyond the largest") << 2.0 << 3 << 3.0;
    QTest::newRow("not below the smallest") << 0.75 << -2 << 0.5;
    // From 1.1, between two steps, one step in is expected to reach 1.5 and one step out 1.0.
    QTest::newRow("in from between two steps") << 1.1 << 1 << 1.5;
    QTest::newRow("out from between two steps") << 1.1 << -1 << 1.0;
}

void PageViewTest::zoomSteps()
{
    QFETCH(double, from);
    QFETCH(int, steps);
    QFETCH(double, to);
    Pages pages;
    TPageView view(pages, nullptr);
    view.setZoom(from);
    QSignalSpy changed(&view, &TPageView::zoomChanged);
    view.zoomBy(steps);
    QCOMPARE(view.zoom(), to);
    // One zoomChanged per call, also when several steps are taken or the zoom is clamped.
    QCOMPARE(changed.size(), 1);
}

void PageViewTest::zoomKeepsThePageInView()
{
    Pages pages;
    TPageView view(pages, nullptr);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showPage(6);
    QCOMPARE(view.currentPage(), 6);
    const int top = view.verticalScrollBar()->value();
    // At the larger zoom page 6 lies further down, so keeping it current needs a larger scroll
    // value.
    view.zoomBy(+2);
    QCOMPARE(view.currentPage(), 6);
    QVERIFY(view.verticalScrollBar()->value() > top);
    view.zoomBy(-4);
    QCOMPARE(view.currentPage(), 6);
}

// A long preview draws only what is on the screen, and says which pages it drew.
void PageViewTest::paintsAndTellsOnlyThePagesInView()
{
    Pages pages;
    TPageView view(pages, nullptr);
    QSignalSpy shown(&view, &TPageView::pageShown);
    // Half a page high, so at the starting zoom only page 0 fits in the viewport.
    view.resize(400, view.pageSize().height() / 2);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // QTRY_VERIFY runs the event loop until pageShown arrives.
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(QSet<int>(pages.painted.begin(), pages.painted.end()), QSet<int>{0});
    QCOMPARE(shown.first().first().toInt(), 0);

    pages.painted.clear();
    shown.clear();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(QSet<int>(pages.painted.begin(), pages.painted.end()), QSet<int>{9});
    // last, as scrolling there may emit pageShown for several pages on the way.
    QCOMPARE(shown.last().first().toInt(), 9);
}

void PageViewTest::scrollRangeFollowsThePages()
{
    Pages pages;
    pages.count = 1;
    TPageView view(pages, nullptr);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // One page's share of the scroll range: its height plus the gap.
    const int page = view.pageSize().height() + TPageView::Gap;
    const int oneHigh = view.verticalScrollBar()->maximum();
    pages.count = 5;
    view.pagesChanged();
    // The viewport is the same for both maxima, so four added pages add exactly four shares.
    QCOMPARE(view.verticalScrollBar()->maximum(), oneHigh + 4 * page);
    // Page Down goes a screen further.
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->pageStep());
}

void PageViewTest::pageImageIsThePageAtTheZoom()
{
    Pages pages;
    TPageView view(pages, nullptr);
    view.setZoom(2.0);
    const QImage image = view.pageImage(3);
    // pageSize is in device-independent pixels, so the pixel size scales by the image's device
    // pixel ratio.
    QCOMPARE(image.size(), view.pageSize() * image.devicePixelRatio());
    // The square painted from 10 to 60 at 100 % covers 20 to 120 at 200 %.
    QCOMPARE(image.pixelColor(21, 21), Pages::shade(3));
    QCOMPARE(image.pixelColor(118, 118), Pages::shade(3));
    QCOMPARE(image.pixelColor(18, 18), QColor(Qt::white));
    QCOMPARE(image.pixelColor(122, 122), QColor(Qt::white));
    QVERIFY(view.pageImage(10).isNull());
    QVERIFY(view.pageImage(-1).isNull());
}

void PageViewTest::barZoomsTheView()
{
    Pages pages;
    QWidget window;
    auto *view = new TPageView(pages, &window);
    auto *bar = new TPreviewBar(view, &window);
    // Controls are found by object name, so LZoom, BZoomIn and BZoomOut must keep these names.
    auto *label = bar->findChild<QLabel *>(u"LZoom"_s);
    QCOMPARE(label->text(), u"100 %"_s);
    bar->findChild<QAction *>(u"BZoomIn"_s)->trigger();
    QCOMPARE(view->zoom(), 1.25);
    QCOMPARE(label->text(), u"125 %"_s);
    // The label follows a zoom set on the view itself, not only a zoom made through the bar.
    view->setZoom(0.5);
    QCOMPARE(label->text(), u"50 %"_s);
    bar->findChild<QAction *>(u"BZoomOut"_s)->trigger();
    QCOMPARE(view->zoom(), 0.5);

    // The window's commands stand between the PDF command and the zoom.
    QAction *labels = bar->addCommand(u"BLabels"_s);
    const QList<QAction *> actions = bar->actions();
    // addCommand inserts right after the PDF action, not at the end.
    QCOMPARE(actions.indexOf(labels), actions.indexOf(bar->pdfAction()) + 1);
    QVERIFY(actions.indexOf(labels) < actions.indexOf(bar->findChild<QAction *>(u"BZoomOut"_s)));
}

QTEST_MAIN(PageViewTest)
#include "tst_pageview.moc"
