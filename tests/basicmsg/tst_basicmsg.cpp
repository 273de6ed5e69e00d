/*
 * Tests the message dialog TBasicMsg and the TZTImage picture control with its shared image lists,
 * and runs both test classes from one main. Dialog tests either build a TBasicMsg and call prepare
 * to check its geometry, or go through AskQuestion and ShowMsg, which open a modal dialog. In the
 * latter case WhenDialogOpens polls from the event loop, acts on the dialog once it is visible,
 * and closes it after five seconds at the latest. TZTImage tests render the control into images
 * and count its paint events. ArgumentsFor splits the command line so each class gets the options
 * and only its own test functions.
 */
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/picture/ImageList.h"
#include "core/units/Basic.h"
#include "ui/app/Style.h"
#include "ui/controls/ZTImage.h"
#include "ui/windows/BasicMsg_f.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

// Word wrap and tab expansion, used by every text measurement in these tests.
constexpr int TextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

// Runs an action on the message dialog as soon as it is open. After five seconds the dialog is
// closed if still open, so a failing action cannot hang the run: the dialog the action ran on, or
// the open one when it never ran, and never a later test's dialog.
void WhenDialogOpens(std::function<void(TBasicMsg *)> action)
{
    // Shared by the polling timers and the timeout. acted tells whether the action ran, and dialog
    // is a guarded pointer to the dialog it ran on, which reads null once that dialog is deleted.
    struct State {
        bool acted = false;
        QPointer<TBasicMsg> dialog;
    };
    // The timers capture the shared pointer by value, which keeps the state alive after
    // WhenDialogOpens returns, for as long as any timer still needs it.
    auto state = std::make_shared<State>();
    struct Poller {
        // Checks the active modal widget every 10 ms and re-arms itself until a visible TBasicMsg
        // appears or the attempts run out. 500 attempts of 10 ms span about the same five seconds
        // as the timeout.
        static void run(std::function<void(TBasicMsg *)> action, std::shared_ptr<State> state, int attempts)
        {
            QTimer::singleShot(10, qApp, [action, state, attempts] {
                auto *dialog = qobject_cast<TBasicMsg *>(QApplication::activeModalWidget());
                if (dialog && dialog->isVisible()) {
                    state->acted = true;
                    state->dialog = dialog;
                    // The action runs inside the timer callback. If it opens another modal loop,
                    // as the nested test does, that loop runs inside this callback.
                    action(dialog);
                    return;
                }
                if (attempts > 0) run(action, state, attempts - 1);
            });
        }
    };
    Poller::run(action, state, 500);
    // If the action ran but its dialog has since been deleted, the QPointer reads null and nothing
    // is closed.
    QTimer::singleShot(5000, qApp, [state] {
        TBasicMsg *dialog =
            state->acted ? state->dialog.data() : qobject_cast<TBasicMsg *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
}

// Keys go where the user's keys would: to the focused control of the dialog.
QWidget *KeyTarget(TBasicMsg *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    // Falls back to the dialog itself when nothing is focused or the focus lies outside the
    // dialog.
    return focus && dialog->isAncestorOf(focus) ? focus : dialog;
}

QScreen *DialogScreen()
{
    // The screen under the cursor, or the primary screen when the cursor is on none. The width and
    // placement checks are made against it.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

int LineHeight(const QFontMetrics &metrics)
{
    // The height of one wrapped line holding a single character at 300 pixels wide. The tests
    // divide measured heights by it to count lines.
    return metrics.boundingRect(QRect(0, 0, 300, 0), TextFlags, QStringLiteral("#")).height();
}

// One line of words whose width lies between minWidth and maxWidth.
QString LineOfWidth(const QFontMetrics &metrics, int minWidth, int maxWidth)
{
    // Starts with one word and adds words until the advance passes minWidth. The assertion holds
    // only while one added word is narrower than the gap up to maxWidth.
    QString line = QStringLiteral("Dielec");
    while (metrics.horizontalAdvance(line) <= minWidth)
        line += QStringLiteral(" hrana");
    Q_ASSERT(metrics.horizontalAdvance(line) <= maxWidth);
    return line;
}

} // namespace

class TestBasicMsg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layout_data();
    void layout();
    void wrapOfOneLongLine_data();
    void wrapOfOneLongLine();
    void lineBreaksOfEveryKind();
    void answers_data();
    void answers();
    void messageClosesWithOk();
    void fontDoesNotDependOnTheOwner();
    void placement_data();
    void placement();
    void dialogsAreFreedEvenWhenNested();
    void presenterReplacesTheDialog();
    void screenshots();

private:
    void checkLayout(TBasicMsg &dialog, int kind, const QString &text);
};

void TestBasicMsg::initTestCase()
{
    // checkLayout expects every dialog's window title to equal this name, so it is set before any
    // dialog is made.
    QApplication::setApplicationName(QStringLiteral("Trimora Exporter"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trimora Exporter"));
    // Applied once before every test of this class, so layouts are measured in the program's own
    // style.
    ApplyProgramStyle(*qApp);
    InstallMessageDialog();
}

// What holds for every layout: picture and panels in place, the text not clipped, the buttons
// centred under it and never squeezed.
void TestBasicMsg::checkLayout(TBasicMsg &dialog, int kind, const QString &text)
{
    // The width the buttons need: for a question (kind 1), two 80-pixel buttons and a scaled
    // 10-pixel gap, otherwise one button. The dialog must be at least that plus a scaled 20-pixel
    // margin.
    const int buttons = kind == 1 ? ScaleToScreen(10) + 2 * 80 : 80;
    QCOMPARE(dialog.Img->geometry(), QRect(10, 10, 48, 48));
    QCOMPARE(dialog.Img->ImageIndex(), kind);
    // The button panel takes the bottom 57 pixels across the full width, and the picture panel
    // fills the rest above it.
    QCOMPARE(dialog.PanBut->geometry(), QRect(0, dialog.height() - 57, dialog.width(), 57));
    QCOMPARE(dialog.Pan->geometry(), QRect(0, 0, dialog.width(), dialog.height() - 57));
    // The text starts at 73, 14 and ends 20 pixels from the right edge.
    QCOMPARE(dialog.L->geometry().topLeft(), QPoint(73, 14));
    QCOMPARE(dialog.width() - dialog.L->geometry().right() - 1, 20);
    QVERIFY(dialog.width() >= buttons + ScaleToScreen(20));
    QVERIFY(dialog.height() >= 116);

    const QFontMetrics metrics(dialog.L->font());
    // Re-measuring the label's text at the label's own width must fit inside the label, so no text
    // is clipped.
    const QRect needed = metrics.boundingRect(QRect(0, 0, dialog.L->width(), 0), TextFlags, dialog.L->text());
    QVERIFY2(needed.width() <= dialog.L->width() && needed.height() <= dialog.L->height(),
             qPrintable(QStringLiteral("text %1x%2 in label %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(dialog.L->width())
                            .arg(dialog.L->height())));
    // Each LF and each lone CR must become one line break in the label. For "a\r\nb\rc", 1 LF + 2
    // CR - 1 CR LF gives 2.
    QCOMPARE(dialog.L->text().count(u'\n'), text.count(u'\n') + text.count(u'\r') - text.count(QLatin1String("\r\n")));

    QCOMPARE(dialog.B1->size(), QSize(80, 31));
    QCOMPARE(dialog.B1->y(), 14);
    // B1's left edge plus half the button group must lie at the dialog's centre, within 1 pixel of
    // rounding.
    QVERIFY(qAbs(dialog.B1->x() + buttons / 2 - dialog.width() / 2) <= 1);
    QCOMPARE(dialog.B2->isVisibleTo(&dialog), kind == 1);
    // The second button sits 90 pixels to the right of the first: 80 wide plus a 10-pixel gap.
    if (kind == 1) QCOMPARE(dialog.B2->geometry(), QRect(dialog.B1->x() + 90, 14, 80, 31));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Trimora Exporter"));
}

void TestBasicMsg::layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("narrower"); // than the design width of 313
    QTest::addColumn<bool>("taller");   // than the design height of 116

    // Kind 2 is a message with one button and kind 1 a question with two; checkLayout expects the
    // image index to equal the kind.
    QTest::newRow("short message") << 2 << QStringLiteral("Hotovo.") << 1 << true << false;
    // A short question is narrower than the design width, but no narrower than its two buttons
    // need.
    QTest::newRow("short question: as wide as the buttons need")
        << 1 << QStringLiteral("Zmazať?") << 1 << true << false;
    QTest::newRow("two lines keep the design height")
        << 2 << QStringLiteral("Zákazka bola uložená do súboru na disku.\nSúbor je pripravený na odoslanie.") << 2
        << false << false;
    QTest::newRow("five lines grow the dialog")
        << 1 << QStringLiteral("Zmazať zákazku?\n\nZmažú sa aj\nvšetky výrobky\na dielce.") << 5 << true << true;
    QTest::newRow("tabs are expanded") << 2 << QStringLiteral("Kód\tNázov\tHrúbka") << 1 << true << false;
    // Tags and ampersands must come through as literal text, which the comparison of the label's
    // text with the input checks.
    QTest::newRow("markup is shown as text") << 2 << QStringLiteral("<b>Súbor</b> <i>a&b</i>") << 1 << true << false;
}

void TestBasicMsg::layout()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(bool, narrower);
    QFETCH(bool, taller);

    TBasicMsg dialog;
    dialog.prepare(kind, text);
    checkLayout(dialog, kind, text);
    // The label keeps LF-only text exactly as given.
    QCOMPARE(dialog.L->text(), text);

    const QFontMetrics metrics(dialog.L->font());
    const QRect measured = metrics.boundingRect(QRect(0, 0, dialog.L->width(), 0), TextFlags, text);
    // The line count is the measured height divided by one line's height.
    QCOMPARE(measured.height() / LineHeight(metrics), lines);
    QCOMPARE(dialog.width() < 313, narrower);
    QCOMPARE(dialog.height() > 116, taller);
    // Up to the design height the dialog stays 116 high. Beyond it, the height is 2 scaled pixels
    // plus the scaled text height plus the 14-pixel top margin plus the 57-pixel button panel.
    if (!taller)
        QCOMPARE(dialog.height(), 116);
    else
        QCOMPARE(dialog.height(), ScaleToScreen(2) + ScaleToScreen(measured.height()) + 14 + 57);
    // The width follows the text unless the buttons need more.
    const int buttons = kind == 1 ? ScaleToScreen(10) + 160 : 80;
    // The text side is 73 on the left, the measured text width plus 2 scaled pixels, and 20 on the
    // right. The button side is the button width plus 20 scaled pixels; the larger of the two
    // wins.
    QCOMPARE(dialog.width(), std::max(73 + measured.width() + ScaleToScreen(2) + 20, buttons + ScaleToScreen(20)));
}

void TestBasicMsg::wrapOfOneLongLine_data()
{
    QTest::addColumn<int>("minHeights"); // the line is wider than this many line heights
    QTest::addColumn<int>("maxHeights");
    QTest::addColumn<int>("lines");

    // A line between 21 and 24 line heights wide must wrap into two lines, while one between 15
    // and 19 must stay on one.
    QTest::newRow("wider than 20 line heights: two lines") << 21 << 24 << 2;
    QTest::newRow("up to 20 line heights: one line") << 15 << 19 << 1;
}

void TestBasicMsg::wrapOfOneLongLine()
{
    QFETCH(int, minHeights);
    QFETCH(int, maxHeights);
    QFETCH(int, lines);

    TBasicMsg dialog;
    // Polishing applies the style to the dialog and label before the label's font is measured.
    dialog.ensurePolished();
    dialog.L->ensurePolished();
    const QFontMetrics metrics(dialog.L->font());
    const int lineHeight = LineHeight(metrics);
    // Precondition for both rows: 24 line heights must fit within half the screen width.
    QVERIFY(maxHeights * lineHeight <= DialogScreen()->geometry().width() / 2);
    const QString text = LineOfWidth(metrics, minHeights * lineHeight, maxHeights * lineHeight);
    // The text's width on a single line, measured in a box 5000 wide so that nothing wraps.
    const int singleWidth = metrics.boundingRect(QRect(0, 0, 5000, 0), TextFlags, text).width();

    dialog.prepare(2, text);
    checkLayout(dialog, 2, text);
    const QRect shown = metrics.boundingRect(QRect(0, 0, dialog.L->width(), 0), TextFlags, text);
    QCOMPARE(shown.height() / lineHeight, lines);
    // Recovers the text width from the dialog width by taking off 73 on the left, 20 on the right
    // and 2 scaled pixels.
    const int textWidth = dialog.width() - 73 - 20 - ScaleToScreen(2);
    if (lines == 1) {
        QCOMPARE(textWidth, singleWidth);
    } else {
        // About two thirds of the single line, never wider.
        QVERIFY2(textWidth <= qRound(singleWidth * 0.66) && textWidth > singleWidth / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(textWidth).arg(singleWidth)));
    }
}

void TestBasicMsg::lineBreaksOfEveryKind()
{
    // Callers join their texts with CR, LF or CR LF; all break the line alike.
    TBasicMsg lf, cr, crlf;
    // Four lines in each form, which is enough to pass the design height.
    lf.prepare(2, QStringLiteral("Prvý riadok\nDruhý riadok\nTretí riadok\nŠtvrtý riadok"));
    cr.prepare(2, QStringLiteral("Prvý riadok\rDruhý riadok\rTretí riadok\rŠtvrtý riadok"));
    crlf.prepare(2, QStringLiteral("Prvý riadok\r\nDruhý riadok\r\nTretí riadok\r\nŠtvrtý riadok"));
    QVERIFY(lf.height() > 116);
    QCOMPARE(cr.size(), lf.size());
    QCOMPARE(crlf.size(), lf.size());
    // LF text stays as given (see layout), so CR and CR LF must both come out as LF.
    QCOMPARE(cr.L->text(), lf.L->text());
    QCOMPARE(crlf.L->text(), lf.L->text());
}

void TestBasicMsg::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    // Enter and Return answer Yes with 2; Escape and No answer 0.
    QTest::newRow("Enter") << QStringLiteral("enter") << 2;
    QTest::newRow("Return") << QStringLiteral("return") << 2;
    QTest::newRow("Escape") << QStringLiteral("escape") << 0;
    QTest::newRow("click Yes") << QStringLiteral("B1") << 2;
    QTest::newRow("click No") << QStringLiteral("B2") << 0;
    QTest::newRow("Escape with No focused") << QStringLiteral("focus No, escape") << 0;
    // Alt+N answers No through the mnemonic letter of its caption &Nie.
    QTest::newRow("Alt+N") << QStringLiteral("alt+n") << 0;
}

void TestBasicMsg::answers()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    QString captions;
    WhenDialogOpens([&](TBasicMsg *dialog) {
        // The captions are read while the dialog is open; & marks each mnemonic letter.
        captions = dialog->B1->text() + u'|' + dialog->B2->text() + u'|' + QString::number(dialog->Img->ImageIndex());
        if (how == u"enter")
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Enter);
        else if (how == u"return")
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
        else if (how == u"escape")
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        else if (how == u"alt+n")
            QTest::keyClick(KeyTarget(dialog), Qt::Key_N, Qt::AltModifier);
        else if (how == u"focus No, escape") {
            dialog->B2->setFocus();
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        } else
            QTest::mouseClick(dialog->findChild<QPushButton *>(how), Qt::LeftButton);
    });
    // AskQuestion blocks in the dialog's modal loop until the action above answers it.
    QCOMPARE(AskQuestion(QStringLiteral("Zmazať zákazku?")), result);
    QCOMPARE(captions, QStringLiteral("&Áno|&Nie|1"));
}

void TestBasicMsg::messageClosesWithOk()
{
    QString seen;
    WhenDialogOpens([&](TBasicMsg *dialog) {
        // A message is expected to show only B1, captioned OK, with picture 2; the 0 says B2 is
        // hidden.
        seen = dialog->B1->text() + u'|' + QString::number(dialog->B2->isVisible()) + u'|' +
               QString::number(dialog->Img->ImageIndex()) + u'|' + dialog->L->text();
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
    });
    ShowMsg(QStringLiteral("Súbor sa nepodarilo uložiť."));
    QCOMPARE(seen, QStringLiteral("OK|0|2|Súbor sa nepodarilo uložiť."));
}

// The main window's style sheet makes its own widgets bold; a message it owns keeps its font.
void TestBasicMsg::fontDoesNotDependOnTheOwner()
{
    // The same message is shown alone and owned by a widget whose style sheet asks for a bold,
    // italic font of another family. The owned dialog's label and first button must match the lone
    // dialog's family and pixel size and be neither bold nor italic.
    TBasicMsg alone;
    alone.prepare(2, QStringLiteral("Hotovo."));
    alone.show();
    QWidget owner;
    owner.setStyleSheet(QStringLiteral("QWidget { font-family: \"Liberation Serif\"; font-weight: bold; "
                                       "font-style: italic; }"));
    owner.show();
    TBasicMsg owned(&owner);
    owned.prepare(2, QStringLiteral("Hotovo."));
    owned.show();
    for (QWidget *w : {static_cast<QWidget *>(owned.L), static_cast<QWidget *>(owned.B1)}) {
        const QWidget *same = w == owned.L ? static_cast<QWidget *>(alone.L) : alone.B1;
        QCOMPARE(w->font().family(), same->font().family());
        QCOMPARE(w->font().bold(), false);
        QCOMPARE(w->font().italic(), false);
        QCOMPARE(w->font().pixelSize(), same->font().pixelSize());
    }
}

void TestBasicMsg::placement_data()
{
    QTest::addColumn<QPointF>("cursor"); // as a fraction of the work area
    QTest::addColumn<bool>("free");      // far enough from the edges to be placed exactly

    // At the corners and the right edge a dialog centred on the cursor would cross the work area's
    // border, so those rows only check that it stays inside.
    QTest::newRow("top-left corner") << QPointF(0, 0) << false;
    QTest::newRow("bottom-right corner") << QPointF(1, 1) << false;
    QTest::newRow("right edge") << QPointF(1, 0.5) << false;
    QTest::newRow("middle") << QPointF(0.5, 0.5) << true;
}

void TestBasicMsg::placement()
{
    QFETCH(QPointF, cursor);
    QFETCH(bool, free);

    const QRect work = DialogScreen()->availableGeometry();
    // The fractions are taken of width - 1 and height - 1, so that 1, 1 lands on the last pixel of
    // the work area, not one past it.
    const QPoint at(work.x() + int(cursor.x() * (work.width() - 1)), work.y() + int(cursor.y() * (work.height() - 1)));
    QCursor::setPos(at);
    // Everything after this line depends on the cursor really being at the point.
    if (QCursor::pos() != at) QSKIP("this platform does not move the cursor");

    QRect placed;
    WhenDialogOpens([&](TBasicMsg *dialog) {
        // frameGeometry includes the window frame, so containment is checked on the whole window.
        placed = dialog->frameGeometry();
        dialog->reject();
    });
    AskQuestion(QStringLiteral("Uložiť zmeny v dielci?\nZmeny sa inak stratia."));
    QVERIFY(placed.isValid());
    const QString where = QStringLiteral("dialog %1,%2 %3x%4, cursor %5,%6, work area %7,%8 %9x%10")
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(work.x())
                              .arg(work.y())
                              .arg(work.width())
                              .arg(work.height());
    QVERIFY2(work.contains(placed), qPrintable(where));
    QVERIFY(placed.x() >= 0 && placed.y() >= 0);
    if (free) {
        // Centred on the cursor, the bottom edge a little below it.
        QVERIFY2(qAbs(placed.center().x() - at.x()) <= 1, qPrintable(where));
        // bottom() + 1 is the first row below the frame, expected ScaleToScreen(30) below the
        // cursor.
        QVERIFY2(qAbs(placed.bottom() + 1 - (at.y() + ScaleToScreen(30))) <= 1, qPrintable(where));
    }
}

void TestBasicMsg::dialogsAreFreedEvenWhenNested()
{
    // A message shown while a question is open: each gets its own dialog, both are freed, and
    // the question still answers.
    QPointer<TBasicMsg> question, message;
    // The outer action opens a message with ShowMsg from inside the question's modal loop. Before
    // that it arms a second poll, so the nested message gets answered with Escape.
    WhenDialogOpens([&](TBasicMsg *dialog) {
        question = dialog;
        WhenDialogOpens([&](TBasicMsg *inner) {
            message = inner;
            QTest::keyClick(KeyTarget(inner), Qt::Key_Escape);
        });
        ShowMsg(QStringLiteral("Prepočet zákazky zlyhal."));
        // After the message closes, the question must still be open. It then takes Return, so
        // AskQuestion returns 2.
        QVERIFY(question && question->isVisible());
        QTest::keyClick(KeyTarget(question), Qt::Key_Return);
    });
    QCOMPARE(AskQuestion(QStringLiteral("Prepočítať zákazku?")), 2);
    // Both pointers still set show that neither dialog was deleted at once. Delivering the posted
    // deferred deletes must then free both.
    QVERIFY(question);
    QVERIFY(message);
    QVERIFY(question != message);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!question);
    QVERIFY(!message);
}

void TestBasicMsg::presenterReplacesTheDialog()
{
    MessageRecorder recorder;
    // The recorder answers the first question yes and the second no, giving 2 and 0 without any
    // dialog. It records each text and its kind: 1 for a question, 2 for a message.
    recorder.answers = {true, false};
    QCOMPARE(AskQuestion(QStringLiteral("Prvá?")), 2);
    QCOMPARE(AskQuestion(QStringLiteral("Druhá?")), 0);
    ShowMsg(QStringLiteral("Správa"));
    QCOMPARE(recorder.messages,
             QStringList({QStringLiteral("Prvá?"), QStringLiteral("Druhá?"), QStringLiteral("Správa")}));
    QCOMPARE(recorder.kinds, QList<int>({1, 1, 2}));
    // No visible TBasicMsg may remain among the top-level windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](QWidget *w) { return qobject_cast<TBasicMsg *>(w) && w->isVisible(); }));
}

void TestBasicMsg::screenshots()
{
    // Pictures for a person to look at; the layout checks above decide pass or fail.
    const struct {
        int kind;
        QString text;
        QString file;
    } shots[] = {
        {1, QStringLiteral("Naozaj chcete zmazať zákazku „Kuchyňa Novák“\naj so všetkými výrobkami a dielcami?"),
         QStringLiteral("basicmsg-question.png")},
        {2, QStringLiteral("Chyba pri ukladaní súboru.\r\n(Prístup odmietnutý: /home/user/Zákazky/kuchyna.txt)"),
         QStringLiteral("basicmsg-message.png")},
        {2,
         QStringLiteral("Zoznam materiálov dodávateľa sa nepodarilo načítať, pretože súbor Stock.dat chýba alebo je "
                        "poškodený; stiahnite ho znova."),
         QStringLiteral("basicmsg-long-line.png")},
    };
    for (const auto &shot : shots) {
        TBasicMsg dialog;
        dialog.prepare(shot.kind, shot.text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = dialog.grab().toImage();
        // The grab is in device pixels, so its size is the dialog size times the device pixel
        // ratio.
        QCOMPARE(picture.size(), dialog.size() * picture.devicePixelRatio());
        // Each picture goes to the temporary directory, and a failed save fails the test.
        QVERIFY(picture.save(QDir::temp().filePath(shot.file)));
    }
}

// ---------------------------------------------------------------------------------------------

class TestZTImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sharedLists();
    void disabledPictureIsGrey();
    void tileOrigins_data();
    void tileOrigins();
    void painting_data();
    void painting();
    void repaints_data();
    void repaints();
    void listDestroyedFirst();
    void clickSignal();
};

namespace
{

// A 32 × 32 picture whose pixels tell their own coordinates.
QImage CoordinatePicture()
{
    // Red is 8 times x and green 8 times y, so a pixel read back names the source pixel that was
    // drawn; for example, qRgb(8, 8, 200) is source pixel 1, 1.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 8, 200));
    return image;
}

QImage Rendered(TZTImage &control)
{
    // Renders into a fully transparent image, so any pixel the control does not paint stays 0, 0,
    // 0, 0.
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every event through; the filter only counts.
        return false;
    }
};

} // namespace

void TestZTImage::sharedLists()
{
    struct Expected {
        TImageList *list;
        int size, count;
    };
    // Each shared list with its expected square picture size and picture count.
    const Expected lists[] = {{ImageLists::IL16(), 16, 171}, {ImageLists::IL24(), 24, 107},
                              {ImageLists::IL32(), 32, 8},   {ImageLists::IL64(), 64, 44},
                              {ImageLists::IL85(), 85, 1},   {ImageLists::IL48(), 48, 3}};
    for (const Expected &e : lists) {
        QCOMPARE(e.list->size(), QSize(e.size, e.size));
        QCOMPARE(e.list->count(), e.count);
    }
    // Each call must return the same list.
    QCOMPARE(ImageLists::IL16(), ImageLists::IL16());

    // The dialog's pictures and buttons, and a flag for every language.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ImageLists::IL48()->pixmap(i).size(), QSize(48, 48));
    // Indices 10 and 69, and every language's flag, must have a 16 x 16 picture.
    QList<int> used = {10, 69};
    for (int n = 1; n <= LanguageCount; ++n)
        used << LanguageAt(n).flagPicture;
    for (int index : used)
        QVERIFY2(ImageLists::IL16()->pixmap(index).size() == QSize(16, 16), qPrintable(QString::number(index)));

    // A picture still to be drawn counts but draws nothing; so does an index out of range.
    for (int index : {0, 170, 171, -1}) {
        // Indices 0 and 170 lie inside the list of 171 but hold no picture, while 171 and -1 lie
        // outside it. All four must return a null pixmap and leave a transparent canvas unchanged.
        QVERIFY(ImageLists::IL16()->pixmap(index).isNull());
        QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        ImageLists::IL16()->draw(painter, 0, 0, index);
        painter.end();
        QCOMPARE(canvas, [] {
            QImage empty(16, 16, QImage::Format_ARGB32_Premultiplied);
            empty.fill(Qt::transparent);
            return empty;
        }());
    }
}

void TestZTImage::disabledPictureIsGrey()
{
    QImage canvas(16, 16, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The last argument false draws picture 10 disabled.
    ImageLists::IL16()->draw(painter, 0, 0, 10, false);
    painter.end();
    const QImage tick = ImageLists::IL16()->image(10).convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            // The disabled drawing must cover exactly the tick's pixels with alpha above 1. Each
            // of those pixels must be grey, within 1 per channel, and more transparent than the
            // tick.
            QCOMPARE(qAlpha(pixel) > 0, qAlpha(tick.pixel(x, y)) > 1);
            if (qAlpha(pixel) == 0) continue;
            ++drawn;
            QVERIFY(qAbs(qRed(pixel) - qGreen(pixel)) <= 1 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 1);
            QVERIFY(qAlpha(pixel) < qAlpha(tick.pixel(x, y)));
        }
    }
    // Requiring more than 10 drawn pixels keeps an empty drawing from passing.
    QVERIFY(drawn > 10);
}

void TestZTImage::tileOrigins_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");

    QTest::newRow("100x50: Round(3.125), Round(1.5625)") << QSize(100, 50) << 3 << 2;
    QTest::newRow("halves go to even: 2.5 -> 2, 1.5 -> 2") << QSize(80, 48) << 2 << 2;
    QTest::newRow("smaller than a tile: Round(0.5) = 0") << QSize(16, 16) << 0 << 0;
    // 64 / 32 is exactly 2, and the last column index is still 2, so there are 3 columns although
    // 2 fill the width.
    QTest::newRow("exact fit still adds one") << QSize(64, 32) << 2 << 1;
}

void TestZTImage::tileOrigins()
{
    QFETCH(QSize, control);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);

    const QList<QPoint> origins = TZTImage::TileOrigins(control, QSize(32, 32));
    // The origins form a grid of (lastColumn + 1) x (lastRow + 1) tiles at multiples of 32. For
    // 100 x 50, Round(3.125) = 3 and Round(1.5625) = 2 give 4 x 3 = 12 origins.
    QCOMPARE(origins.size(), (lastColumn + 1) * (lastRow + 1));
    QVERIFY(origins.contains(QPoint(lastColumn * 32, lastRow * 32)));
    QVERIFY(!origins.contains(QPoint((lastColumn + 1) * 32, 0)));
    QVERIFY(!origins.contains(QPoint(0, (lastRow + 1) * 32)));
    // A tile of no size gives no origins.
    QVERIFY(TZTImage::TileOrigins(control, QSize()).isEmpty());
}

void TestZTImage::painting_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("tiled");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QPoint>("offset"); // where the picture's (0, 0) lands; unused when nothing is drawn
    QTest::addColumn<bool>("drawn");

    // Centring puts the 32 x 32 picture at (50 - 32) / 2 = 9 and (40 - 32) / 2 = 4.
    QTest::newRow("top-left") << QSize(50, 40) << 0 << false << false << QPoint(0, 0) << true;
    QTest::newRow("centred") << QSize(50, 40) << 0 << false << true << QPoint(9, 4) << true;
    // (21 - 32) / 2 = -5.5 and (10 - 32) / 2 = -11. The expected -5 is -5.5 with the fraction
    // dropped toward zero.
    QTest::newRow("centred, control smaller: the middle shows")
        << QSize(21, 10) << 0 << false << true << QPoint(-5, -11) << true;
    QTest::newRow("tiled ignores centred") << QSize(100, 50) << 0 << true << true << QPoint(0, 0) << true;
    // Index 2 equals the count, and index 1 holds the empty QImage added to the list. None of
    // these three rows draws anything.
    QTest::newRow("index = count") << QSize(50, 40) << 2 << false << false << QPoint() << false;
    QTest::newRow("index -1") << QSize(50, 40) << -1 << false << false << QPoint() << false;
    QTest::newRow("index with no picture") << QSize(50, 40) << 1 << false << false << QPoint() << false;
}

void TestZTImage::painting()
{
    QFETCH(QSize, size);
    QFETCH(int, index);
    QFETCH(bool, tiled);
    QFETCH(bool, centered);
    QFETCH(QPoint, offset);
    QFETCH(bool, drawn);

    TImageList list(32, 32);
    // Entry 0 is the coordinate picture and entry 1 an empty image.
    list.add(CoordinatePicture());
    list.add(QImage());
    TZTImage control;
    // A new control is 32 x 32, with index 0, before anything is set.
    QCOMPARE(control.size(), QSize(32, 32));
    QCOMPARE(control.ImageIndex(), 0);
    control.resize(size);
    control.SetImages(&list);
    control.SetImageIndex(index);
    control.SetTiled(tiled);
    control.SetCentered(centered);

    const QImage image = Rendered(control);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Maps the control pixel back to a picture pixel. When tiled the offset is 0, so
            // modulo 32 gives the place within the tile.
            int px = x - offset.x(), py = y - offset.y();
            if (tiled) {
                px %= 32;
                py %= 32;
            }
            const bool inside = drawn && px >= 0 && px < 32 && py >= 0 && py < 32;
            // Pixels that nothing drew must stay fully transparent.
            const QRgb expected = inside ? qRgb(px * 8, py * 8, 200) : qRgba(0, 0, 0, 0);
            if (pixel != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixel, 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
}

void TestZTImage::repaints_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<bool>("repaints");

    // Replacing a picture inside the assigned list must repaint the control without any call on
    // the control itself.
    QTest::newRow("picture in the list replaced") << QStringLiteral("replace") << true << true;
    QTest::newRow("other index") << QStringLiteral("index 1") << true << true;
    QTest::newRow("same index") << QStringLiteral("index 0") << true << false;
    QTest::newRow("tiled with a list") << QStringLiteral("tiled") << true << true;
    QTest::newRow("tiled without a list") << QStringLiteral("tiled") << false << false;
    QTest::newRow("centred without a list") << QStringLiteral("centered") << false << false;
    QTest::newRow("same list again") << QStringLiteral("same list") << true << false;
    QTest::newRow("list assigned") << QStringLiteral("assign") << false << true;
}

void TestZTImage::repaints()
{
    QFETCH(QString, change);
    QFETCH(bool, withList);
    QFETCH(bool, repaints);

    TImageList list(32, 32), other(32, 32);
    list.add(CoordinatePicture());
    list.add(CoordinatePicture());
    QWidget window;
    window.resize(100, 100);
    auto *control = new TZTImage(&window);
    // With withList false the control has no list.
    if (withList) control->SetImages(&list);
    PaintCounter counter;
    control->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(counter.paints > 0);
    // The first paints may come in several exposes on a busy machine: wait until they stop.
    for (int seen = -1; seen != counter.paints;) {
        seen = counter.paints;
        QTest::qWait(50);
    }
    // Counting starts from zero only after the first paints have stopped.
    counter.paints = 0;

    if (change == u"replace")
        list.replace(0, QImage(32, 32, QImage::Format_ARGB32_Premultiplied));
    else if (change.startsWith(u"index "))
        control->SetImageIndex(change.mid(6).toInt());
    else if (change == u"tiled")
        control->SetTiled(true);
    else if (change == u"centered")
        control->SetCentered(true);
    else if (change == u"same list")
        control->SetImages(&list);
    else if (change == u"assign")
        control->SetImages(&other);

    if (repaints) {
        QTRY_VERIFY(counter.paints > 0);
    } else {
        // A repaint would arrive through the event loop, so waiting 50 ms gives it the chance to
        // show.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
    }
}

void TestZTImage::listDestroyedFirst()
{
    QWidget window;
    auto *control = new TZTImage(&window);
    auto *list = new TImageList(32, 32);
    list->add(CoordinatePicture());
    control->SetImages(list);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Deleting the list must clear the control's pointer to it.
    delete list;
    QCOMPARE(control->Images(), nullptr);
    // Painting after the list is gone draws nothing and touches no freed memory.
    const QImage image = Rendered(*control);
    QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    // A real repaint after the deletion must also run without the list.
    control->update();
    QTest::qWait(20);

    // A new list works as before.
    TImageList next(32, 32);
    next.add(CoordinatePicture());
    control->SetImages(&next);
    // Pixel 1, 1 of the new list's coordinate picture is qRgb(8, 8, 200).
    QCOMPARE(Rendered(*control).pixel(1, 1), qRgb(8, 8, 200));
}

void TestZTImage::clickSignal()
{
    TZTImage control;
    QSignalSpy clicked(&control, &TZTImage::clicked);
    // Only the left click counts; the right click must not emit clicked.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

// Two test classes share the executable: each runs with the options and those functions named on
// the command line that are its own, or not at all when only the other's are named.
static QStringList ArgumentsFor(const QObject &test, const QStringList &arguments)
{
    // Options that take the following argument as their value, so that value is not mistaken for a
    // function name.
    static const QStringList withValue = {QStringLiteral("-o"),          QStringLiteral("-maxwarnings"),
                                          QStringLiteral("-eventdelay"), QStringLiteral("-keydelay"),
                                          QStringLiteral("-mousedelay"), QStringLiteral("-seed"),
                                          QStringLiteral("-platform")};
    // The program name stays first, as qExec expects of its argument list.
    QStringList own = {arguments.first()};
    bool named = false, ownNamed = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(u'-')) {
            own << argument;
            // A value is taken only when one follows, so a trailing -o passes on alone.
            if (withValue.contains(argument) && i + 1 < arguments.size()) own << arguments.at(++i);
            continue;
        }
        named = true;
        // The function name is what precedes ':' and '('. For example, painting:centred gives
        // painting, which is looked up as painting() in the class's meta-object.
        const QString function = argument.section(u':', 0, 0).section(u'(', 0, 0);
        if (test.metaObject()->indexOfMethod(qPrintable(function + QStringLiteral("()"))) >= 0) {
            own << argument;
            ownNamed = true;
        }
    }
    // With no function names, every class runs with all the options. With names, a class that owns
    // none of them gets an empty list and is skipped.
    return named && !ownNamed ? QStringList() : own;
}

int main(int argc, char *argv[])
{
    // Both classes share this one QApplication, which QTEST_MAIN could not give to two classes.
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // failed ORs together the results of the runs, so it is nonzero when either class fails.
    int failed = 0;
    TestZTImage images;
    TestBasicMsg dialog;
    // TestZTImage runs first, then TestBasicMsg, each with its own filtered arguments.
    for (QObject *test : {static_cast<QObject *>(&images), static_cast<QObject *>(&dialog)}) {
        const QStringList own = ArgumentsFor(*test, arguments);
        if (!own.isEmpty()) failed |= QTest::qExec(test, own);
    }
    return failed;
}

#include "tst_basicmsg.moc"
