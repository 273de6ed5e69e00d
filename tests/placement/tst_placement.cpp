/*
 * Tests how a widget's placement is stored in and restored from table Wi by the widget's object
 * name, through UlozOkno (store) and NacitajOkno (restore). Each row holds the bounds, a state in
 * ST (2 for a normal window, 3 for a maximised one), and the contents of the shared slot buffers
 * WindowData and WindowTexts. WindowData holds 960 bytes in 30 slots of 32 bytes, and WindowTexts
 * holds 30 texts joined by CR. Before each test, init empties the table and both buffers, so no
 * test sees another's rows or slots. The helper stored reads rows back with plain SQL, and
 * storeRow writes a row with bounds only, through the table object.
 */
#include "TestSupport.h"
#include "core/data/Database.h"
#include "core/data/Placement.h"
#include "core/data/Tab_f.h"
#include "ui/app/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSqlQuery>
#include <QtTest>

// Window placements stored in table Wi with the shared slot buffers.
class PlacementTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstRestoreIsCentredAndReadsNoSlots_data();
    void firstRestoreIsCentredAndReadsNoSlots();
    void normalWindowRoundTrip();
    void onlyAChangeIsWritten_data();
    void onlyAChangeIsWritten();
    void maximisedWindowKeepsItsNormalBounds();
    void newMaximisedRowTakesTheNormalBounds();
    void storedPositionIsPulledIntoTheWorkArea_data();
    void storedPositionIsPulledIntoTheWorkArea();
    void nameLongerThanSixIsRefused();
    void secondInstanceNameIsReported();
    void closedTableStoresAndRestoresNothing();

    void windowDataSlots();
    void windowTextsStoredForm_data();
    void windowTextsStoredForm();

private:
    // One row as read by stored. rows counts the rows matching the name, so a duplicate shows as
    // 2. The other fields hold the last row read and stay 0 or empty when nothing matched.
    struct StoredRow {
        int l = 0, t = 0, w = 0, h = 0, st = 0, rows = 0;
        QByteArray data;
        QString texts;
    };
    StoredRow stored(const QString &name) const;
    void storeRow(const QString &name, int l, int t, int w, int h, int st);
    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The program folder and the started tab live for the whole run. cleanupTestCase resets the
    // tab.
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TTab> m_tab;
};

void PlacementTest::initTestCase()
{
    m_dir = std::make_unique<TestProgramDir>();
    QVERIFY(m_dir->isValid());
    // The fresh folder has no stock list; the start asks whether to download it: no.
    MessageRecorder recorder;
    recorder.defaultAnswer = false;
    m_tab = StartTab(*m_dir);
    QVERIFY(!m_tab->Terminated());
    // Every test needs Wi open; only closedTableStoresAndRestoresNothing closes it, and init
    // reopens it.
    QVERIFY(Tab->Wi->isActive());
}

void PlacementTest::init()
{
    // A previous test may have closed Wi, so it is reopened before it is emptied.
    if (!Tab->Wi->isActive()) Tab->Wi->open();
    // Refresh first, so rows written since the table was last read are seen and removed too.
    Tab->Wi->refresh();
    while (!Tab->Wi->isEmpty())
        Tab->Wi->remove();
    // The buffers are global, so slot values from one test would otherwise leak into the next.
    WindowData.clear();
    WindowTexts.clear();
}

void PlacementTest::cleanupTestCase()
{
    m_tab.reset();
}

PlacementTest::StoredRow PlacementTest::stored(const QString &name) const
{
    StoredRow r;
    QSqlQuery q(Tab->DB());
    q.prepare(QStringLiteral("SELECT L, T, W, H, ST, DATA, TEXTY FROM WI WHERE NAZOV = ?"));
    q.addBindValue(name);
    // A failed query gives a row with rows 0, which the tests report as a missing row.
    if (!q.exec()) return r;
    while (q.next()) {
        ++r.rows;
        r.l = q.value(0).toInt();
        r.t = q.value(1).toInt();
        r.w = q.value(2).toInt();
        r.h = q.value(3).toInt();
        r.st = q.value(4).toInt();
        r.data = q.value(5).toByteArray();
        // TEXTY is read as bytes and decoded as UTF-8, so non-ASCII slot texts compare equal after
        // a round trip.
        r.texts = QString::fromUtf8(q.value(6).toByteArray());
    }
    return r;
}

// Writes no DATA or TEXTY, which gives the "row without stored slots" case.
void PlacementTest::storeRow(const QString &name, int l, int t, int w, int h, int st)
{
    TTable *wi = Tab->Wi;
    wi->insert();
    wi->setValue(QStringLiteral("NAZOV"), name);
    wi->setValue(QStringLiteral("L"), l);
    wi->setValue(QStringLiteral("T"), t);
    wi->setValue(QStringLiteral("W"), w);
    wi->setValue(QStringLiteral("H"), h);
    wi->setValue(QStringLiteral("ST"), st);
    wi->post();
}

void PlacementTest::firstRestoreIsCentredAndReadsNoSlots_data()
{
    QTest::addColumn<bool>("overActiveWindow");
    QTest::newRow("on the screen") << false;
    QTest::newRow("over the active window") << true;
}

// With no row for the name, NacitajOkno returns false and centres the window keeping its size. The
// preset slot values prove that neither buffer was touched.
void PlacementTest::firstRestoreIsCentredAndReadsNoSlots()
{
    QFETCH(bool, overActiveWindow);
    QWidget main;
    if (overActiveWindow) {
        main.setGeometry(120, 90, 500, 400);
        main.show();
        main.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
    }
    WindowData.SetInteger(1, 1234);
    WindowTexts.SetText(1, QStringLiteral("kept"));

    QWidget w;
    w.setObjectName(QStringLiteral("Skl"));
    w.resize(300, 200);
    QVERIFY(!NacitajOkno(&w));

    QPoint expected;
    if (overActiveWindow) {
        const QRect r = main.frameGeometry();
        // Centred on the active window's frame. For a frame of (120, 90, 500, 400) that gives 120
        // + 250 - 150 = 220 and 90 + 200 - 100 = 190.
        expected = QPoint(r.left() + r.width() / 2 - 150, r.top() + r.height() / 2 - 100);
    } else {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        // Centred on the whole screen geometry, not the work area. On a 1920 × 1080 screen that is
        // (810, 440).
        expected = QPoint((s.width() - 300) / 2, (s.height() - 200) / 2);
    }
    QCOMPARE(w.pos(), expected);
    QCOMPARE(w.size(), QSize(300, 200));
    QCOMPARE(w.windowState(), Qt::WindowNoState);
    QCOMPARE(WindowData.Integer(1), 1234);
    QCOMPARE(WindowTexts.Text(1), QStringLiteral("kept"));
}

void PlacementTest::normalWindowRoundTrip()
{
    QWidget w;
    w.setObjectName(QStringLiteral("Pl"));
    w.setGeometry(30, 40, 500, 350);
    WindowData.SetInteger(1, 17);
    WindowData.SetInteger(2, -5);
    WindowData.SetInteger(30, 123456);
    WindowTexts.SetText(1, QStringLiteral("ID=0;W=35;V=1~ID=1;W=85;V=1"));
    WindowTexts.SetText(30, QStringLiteral("Ľavý okraj"));
    // No row exists yet, so one is inserted with ST 2 and both full buffers.
    UlozOkno(&w);

    StoredRow r = stored(QStringLiteral("Pl"));
    QCOMPARE(r.rows, 1);
    QCOMPARE(QList<int>({r.l, r.t, r.w, r.h, r.st}), QList<int>({30, 40, 500, 350, 2}));
    QCOMPARE(r.data.size(), 960);
    // Thirty text slots joined by CR give 29 separators, whether or not the slots are empty.
    QCOMPARE(r.texts.count(u'\r'), 29);
    // Slot 2 is empty, so slot 1's text is followed by two CRs.
    QVERIFY(r.texts.startsWith(QStringLiteral("ID=0;W=35;V=1~ID=1;W=85;V=1\r\r")));
    QVERIFY(r.texts.endsWith(QStringLiteral("\rĽavý okraj")));

    // Storing again changes the same row.
    w.move(50, 60);
    UlozOkno(&w);
    r = stored(QStringLiteral("Pl"));
    QCOMPARE(r.rows, 1);
    QCOMPARE(r.l, 50);

    WindowData.clear();
    WindowTexts.clear();
    QWidget again;
    again.setObjectName(QStringLiteral("Pl"));
    again.resize(100, 100);
    // Restoring sets the geometry and refills both buffers from the row. An empty text slot reads
    // back as a null QString.
    QVERIFY(NacitajOkno(&again));
    QCOMPARE(again.geometry(), QRect(50, 60, 500, 350));
    QCOMPARE(WindowData.Integer(1), 17);
    QCOMPARE(WindowData.Integer(2), -5);
    QCOMPARE(WindowData.Integer(30), 123456);
    QCOMPARE(WindowTexts.Text(1), QStringLiteral("ID=0;W=35;V=1~ID=1;W=85;V=1"));
    QCOMPARE(WindowTexts.Text(2), QString());
    QCOMPARE(WindowTexts.Text(30), QStringLiteral("Ľavý okraj"));

    // Names are matched exactly.
    QWidget other;
    other.setObjectName(QStringLiteral("PL"));
    QVERIFY(!NacitajOkno(&other));
}

// Storing a placement that did not change since it was stored or restored writes nothing (a commit
// at each close); any change of the bounds, the state or a slot is written.
void PlacementTest::onlyAChangeIsWritten_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("commits");
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("moved") << "move" << 1;
    QTest::newRow("resized") << "resize" << 1;
    QTest::newRow("maximised") << "maximise" << 1;
    QTest::newRow("a binary slot") << "data" << 1;
    QTest::newRow("a text slot") << "text" << 1;
}

void PlacementTest::onlyAChangeIsWritten()
{
    QFETCH(QString, change);
    QFETCH(int, commits);
    QWidget w;
    w.setObjectName(QStringLiteral("Pl"));
    w.setGeometry(30, 40, 500, 350);
    WindowData.SetInteger(1, 17);
    WindowTexts.SetText(1, QStringLiteral("ID=0;W=35;V=1"));
    UlozOkno(&w);
    // What a window restored from the row holds.
    WindowData.clear();
    WindowTexts.clear();
    // Restoring from the row makes the buffers equal to what is stored, so the "nothing" case
    // compares equal and commits nothing.
    QVERIFY(NacitajOkno(&w));

    if (change == QLatin1String("move")) w.move(50, 60);
    if (change == QLatin1String("resize")) w.resize(520, 350);
    if (change == QLatin1String("maximise")) w.setWindowState(Qt::WindowMaximized);
    if (change == QLatin1String("data")) WindowData.SetInteger(2, 1);
    if (change == QLatin1String("text")) WindowTexts.SetText(1, QStringLiteral("ID=0;W=36;V=1"));
    int committed = 0;
    // The hook counts commits of the store alone. The scope guard removes it even when a QCOMPARE
    // leaves the function early.
    SetBeforeCommitHook([&] { ++committed; });
    const auto unhook = qScopeGuard([] { SetBeforeCommitHook({}); });
    UlozOkno(&w);
    QCOMPARE(committed, commits);
    const StoredRow r = stored(QStringLiteral("Pl"));
    QCOMPARE(r.rows, 1);
    QCOMPARE(QPoint(r.l, r.t), change == QLatin1String("move") ? QPoint(50, 60) : QPoint(30, 40));
    QCOMPARE(r.w, change == QLatin1String("resize") ? 520 : 500);
    QCOMPARE(r.st, change == QLatin1String("maximise") ? 3 : 2);
    // Whether or not a write happened, the stored bytes match the current buffer.
    QCOMPARE(r.data, WindowData.bytes());
    QVERIFY(r.texts.startsWith(WindowTexts.Text(1) + u'\r'));
}

void PlacementTest::maximisedWindowKeepsItsNormalBounds()
{
    QWidget w;
    w.setObjectName(QStringLiteral("Pl"));
    w.setGeometry(30, 40, 500, 350);
    UlozOkno(&w);

    w.show();
    // The window must be exposed before showMaximized takes effect under a window manager.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    WindowData.SetInteger(1, 9);
    UlozOkno(&w);
    const StoredRow r = stored(QStringLiteral("Pl"));
    // Maximised, the row keeps the earlier normal bounds and changes only ST to 3, while the
    // changed slot is still written.
    QCOMPARE(QList<int>({r.l, r.t, r.w, r.h, r.st}), QList<int>({30, 40, 500, 350, 3}));

    WindowData.clear();
    QWidget again;
    again.setObjectName(QStringLiteral("Pl"));
    QVERIFY(NacitajOkno(&again));
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    QCOMPARE(WindowData.Integer(1), 9);
    // Brought back from maximised, the window takes its stored bounds.
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // A window restored from an ST 3 row is shown maximised.
    QTRY_VERIFY(again.isMaximized());
    again.showNormal();
    QTRY_COMPARE(again.size(), QSize(500, 350));
    QCOMPARE(again.pos(), QPoint(30, 40));
}

void PlacementTest::newMaximisedRowTakesTheNormalBounds()
{
    QWidget w;
    w.setObjectName(QStringLiteral("Skl"));
    w.setGeometry(60, 70, 400, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    // A first store of a maximised window records its normal size 400 × 300, not the maximised
    // size.
    UlozOkno(&w);
    const StoredRow r = stored(QStringLiteral("Skl"));
    QCOMPARE(QList<int>({r.w, r.h, r.st}), QList<int>({400, 300, 3}));
}

void PlacementTest::storedPositionIsPulledIntoTheWorkArea_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QPoint>("expected");

    // Expected points are built from the live work area. right and bottom are one past its last
    // pixel. With a = (0, 0, 1920, 1040), a row at x 2020 or 1820 with width 300 lands at 1620.
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const int right = a.left() + a.width(), bottom = a.top() + a.height();
    QTest::newRow("inside stays") << QRect(40, 50, 300, 200) << QPoint(40, 50);
    QTest::newRow("left beyond the right edge") << QRect(right + 100, 50, 300, 200) << QPoint(right - 300, 50);
    QTest::newRow("ending past the right edge") << QRect(right - 100, 50, 300, 200) << QPoint(right - 300, 50);
    QTest::newRow("top beyond the bottom edge") << QRect(40, bottom + 5, 300, 200) << QPoint(40, bottom - 200);
    // A window wider than the work area cannot fit, so its left goes to 10.
    QTest::newRow("wider than the work area") << QRect(200, 50, a.width() + 40, 200) << QPoint(10, 50);
    // Both left and top are raised to at least 10.
    QTest::newRow("left and top below 10") << QRect(-200, 3, 300, 200) << QPoint(10, 10);
}

void PlacementTest::storedPositionIsPulledIntoTheWorkArea()
{
    QFETCH(QRect, stored);
    QFETCH(QPoint, expected);
    // ST 2 restores a normal window. storeRow leaves DATA and TEXTY unset.
    storeRow(QStringLiteral("Skl"), stored.x(), stored.y(), stored.width(), stored.height(), 2);
    WindowTexts.SetText(2, QStringLiteral("kept"));
    WindowData.SetInteger(3, 3);

    QWidget w;
    w.setObjectName(QStringLiteral("Skl"));
    QVERIFY(NacitajOkno(&w));
    QCOMPARE(w.pos(), expected);
    QCOMPARE(w.size(), stored.size());
    // A row without stored slots leaves the buffers as they were.
    QCOMPARE(WindowTexts.Text(2), QStringLiteral("kept"));
    QCOMPARE(WindowData.Integer(3), 3);
}

void PlacementTest::nameLongerThanSixIsRefused()
{
    MessageRecorder recorder;
    QWidget w;
    w.setObjectName(QStringLiteral("Abcdefg"));
    UlozOkno(&w);
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("UlozOkno - max. 6 chars !\r\nAbcdefg")});
    // Refresh so the check sees the table as stored, not a stale view of it.
    Tab->Wi->refresh();
    QVERIFY(Tab->Wi->isEmpty());

    // Six characters are fine.
    w.setObjectName(QStringLiteral("Abcdef"));
    UlozOkno(&w);
    // The six-character name adds no second message.
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(stored(QStringLiteral("Abcdef")).rows, 1);
}

void PlacementTest::secondInstanceNameIsReported()
{
    MessageRecorder recorder;
    QWidget w;
    w.setObjectName(QStringLiteral("Pl_1"));
    w.resize(200, 100);
    // A name ending in "_1" is reported as the name followed by "!", and NacitajOkno still returns
    // false.
    QVERIFY(!NacitajOkno(&w));
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("Pl_1!")});
    // The restore goes on: the window is centred.
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.pos(), QPoint((s.width() - 200) / 2, (s.height() - 100) / 2));
}

void PlacementTest::closedTableStoresAndRestoresNothing()
{
    storeRow(QStringLiteral("Pl"), 40, 50, 300, 200, 2);
    Tab->Wi->close();
    QWidget w;
    w.setObjectName(QStringLiteral("Pl"));
    w.setGeometry(100, 110, 320, 240);
    // With Wi closed, restore returns false and leaves the geometry as set.
    QVERIFY(!NacitajOkno(&w));
    QCOMPARE(w.geometry(), QRect(100, 110, 320, 240));
    UlozOkno(&w);
    // stored uses plain SQL, so it can check that the closed-table store wrote nothing.
    QCOMPARE(stored(QStringLiteral("Pl")).l, 40);
}

void PlacementTest::windowDataSlots()
{
    TWindowData d;
    // Each integer takes the first 4 bytes of its 32-byte slot, in little-endian order. Slot n
    // starts at (n - 1) × 32, so slot 2 is at 32 and slot 30 at 928.
    d.SetInteger(1, 0x01020304);
    d.SetInteger(2, -2);
    d.SetInteger(30, 77);
    // Only slots 1 to 30 exist. Writes outside are ignored, and reads outside give 0.
    d.SetInteger(0, 5);  // outside: nothing happens
    d.SetInteger(31, 5); // outside: nothing happens
    QCOMPARE(d.bytes().size(), 960);
    QCOMPARE(d.bytes().left(4), QByteArray::fromHex("04030201"));
    QCOMPARE(d.bytes().mid(32, 4), QByteArray::fromHex("feffffff"));
    QCOMPARE(d.bytes().mid(928, 4), QByteArray::fromHex("4d000000"));
    QCOMPARE(d.Integer(2), -2);
    QCOMPARE(d.Integer(0), 0);
    QCOMPARE(d.Integer(31), 0);
    QCOMPARE(d.Slot(30).size(), 32);

    // Fewer bytes fill the front only; more than 960 are cut.
    TWindowData e;
    e.SetInteger(3, 33);
    // 40 bytes cover slot 1 and the front of slot 2; slot 3 keeps its 33.
    e.setBytes(d.bytes().left(40));
    QCOMPARE(e.Integer(1), 0x01020304);
    QCOMPARE(e.Integer(2), -2);
    QCOMPARE(e.Integer(3), 33);
    e.setBytes(d.bytes() + QByteArray(100, 'x'));
    // The first 960 bytes replace everything, so slot 3 takes d's 0.
    QCOMPARE(e.bytes(), d.bytes());
}

void PlacementTest::windowTextsStoredForm_data()
{
    QTest::addColumn<QString>("storedForm");
    QTest::addColumn<QStringList>("slots"); // the first slots; the rest are empty

    // A doubled CR gives an empty slot, so this yields a, b, empty, d.
    QTest::newRow("CR separated") << QStringLiteral("a\rb\r\rd") << QStringLiteral("a|b||d").split(u'|');
    QTest::newRow("CR LF separated, LF dropped") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a|b").split(u'|');
    // Tab, \x01 and the trailing LF are dropped, leaving "ab" and "c".
    QTest::newRow("control characters dropped")
        << QStringLiteral("a\tb\x01\rc\n") << QStringLiteral("ab|c").split(u'|');
    QTest::newRow("empty") << QString() << QStringList{};
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QString::number(i);
    // Forty texts are given; slots 31 to 40 are dropped.
    QTest::newRow("only 30 slots") << many.join(u'\r') << many.mid(0, 30);
}

void PlacementTest::windowTextsStoredForm()
{
    QFETCH(QString, storedForm);
    QFETCH(QStringList, slots);
    TWindowTexts t;
    // Slot 5 holds "old" to show that setJoined replaces every slot, so it ends empty in each
    // case.
    t.SetText(5, QStringLiteral("old"));
    t.setJoined(storedForm);
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(t.Text(i), slots.value(i - 1));

    // The stored form reads back the same.
    TWindowTexts back;
    back.setJoined(t.joined());
    QCOMPARE(back.joined(), t.joined());
    // joined always writes all 30 slots, even when most are empty.
    QCOMPARE(t.joined().count(u'\r'), 29);
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
