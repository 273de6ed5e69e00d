/*
 * Drives TDlEdit through a real, shown and active window and checks its text and its GetHodnota
 * value. It also checks the static helpers in DimensionEdit against fixed tables. Each _data slot
 * declares columns and rows, and the slot of the same name fetches one row per run. EditWindow
 * builds the shared window; tests call show, then enter or enterEmpty, type, and leave, in that
 * order. The default locale is set per row and reset after each run. Values are integers in
 * hundredths of a millimetre, so one inch is 2540, as the rows bear out.
 */
#include "ui/controls/DlEdit.h"

#include "core/units/Basic.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// Locale names passed to QLocale; the English one gives a decimal point and is the default between
// runs.
const QString English = u"en_US"_s;
const QString Slovak = u"sk_SK"_s; // decimal comma

// A shown, active top-level window with the dimension edit and a plain edit to move the focus to.
class EditWindow
{
public:
    // The layout, edit and other are children of top, so top owns and deletes them. The focus is
    // put on other before showing, so that show can check it and so that entering the edit is a
    // real focus change. The row's unit number is narrowed to quint8 for SetJednotka.
    explicit EditWindow(int unit)
    {
        auto *layout = new QVBoxLayout(&top);
        edit = new TDlEdit(&top);
        edit->setObjectName(u"EL"_s);
        other = new QLineEdit(&top);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetJednotka(static_cast<quint8>(unit));
        other->setFocus();
    }

    // Returns false if the window does not become active within QTest's wait or the focus is not
    // on other. Callers QVERIFY it because the key clicks below need an active window.
    [[nodiscard]] bool show()
    {
        top.show();
        top.activateWindow();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top) && other->hasFocus();
    }
    // Tabs in, which selects the whole text.
    [[nodiscard]] bool enter()
    {
        // A tab focus reason, unlike a plain setFocus, makes QLineEdit select all, which
        // enterEmpty relies on.
        edit->setFocus(Qt::TabFocusReason);
        return edit->hasFocus();
    }
    // Tabs in and deletes the shown value, so that typing starts from an empty field.
    [[nodiscard]] bool enterEmpty()
    {
        if (!enter()) return false;
        // With the whole text selected, one Backspace removes all of it; any leftover text makes
        // this return false.
        QTest::keyClick(edit, Qt::Key_Backspace);
        return edit->text().isEmpty();
    }
    // Leaves with the Tab key, as the user would.
    [[nodiscard]] bool leave()
    {
        // Tab moves the focus to other, the next widget in the chain, so the edit redisplays its
        // unfocused text.
        QTest::keyClick(edit, Qt::Key_Tab);
        return other->hasFocus();
    }

    // Destroyed with the EditWindow at the end of each run, taking both child widgets with it.
    QWidget top;
    // Non-owning pointers into top's children.
    TDlEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

class TestDlEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the starting locale so rows without a locale column are formatted with a decimal
    // point.
    void initTestCase() { QLocale::setDefault(QLocale(English)); }
    // Runs after each test run, so a Slovak row cannot leak its decimal comma into the next one.
    void cleanup() { QLocale::setDefault(QLocale(English)); }

    void typing_data();
    void typing();
    void display_data();
    void display();
    void zeroWithoutFocus_data();
    void zeroWithoutFocus();
    void unitLetter_data();
    void unitLetter();
    void paste_data();
    void paste();
    void drop_data();
    void drop();
    void caretAndControlKeys();
    void enterGoesToDefaultButton();
    void focusRedisplayFiresNoChange();
    void freshControlAcceptsNoDigit();

    void formatGeneral_data();
    void formatGeneral();
    void parseFeetInches_data();
    void parseFeetInches();
    void readDecimalValue_data();
    void readDecimalValue();
    void inchTextsMatchTheLists();
};

// focusedText is the text after typing, while the edit still has the focus. value is the stored
// integer. unfocusedText is shown after Tab leaves. A null focusedText means the edit cleared
// itself.
void TestDlEdit::typing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focusedText");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("unfocusedText");

    // Inches with fractions, feet and inches.
    QTest::newRow("inch: 5 3/8 is 13 652.5, stored to even")
        << English << 5 << u"5 3/8"_s << u"5 3/8"_s << qint64(13652) << u"5 3/8\""_s;
    // 1 ft 5 3/8 in is 17.375 in; 17.375 × 2540 = 44132.5, which is stored to even as 44132, and
    // inches show it as 17 3/8".
    QTest::newRow("inch: feet before inches fold in")
        << English << 5 << u"1 5 3/8"_s << u"1 5 3/8"_s << qint64(44132) << u"17 3/8\""_s;
    QTest::newRow("feet: 1 5 3/8") << English << 6 << u"1 5 3/8"_s << u"1 5 3/8"_s << qint64(44132) << u"1' 5 3/8\""_s;
    // 9/8 in is 1.125 × 2540 = 2857.5, which rounds to even as 2858.
    QTest::newRow("inch: improper fraction carries")
        << English << 5 << u"9/8"_s << u"9/8"_s << qint64(2858) << u"1 1/8\""_s;
    // Typing 12 stores 12 × 2540 = 30480, which the unfocused feet text shows as 1' 0".
    QTest::newRow("feet: 12 inches make a foot") << English << 6 << u"12"_s << u"12"_s << qint64(30480) << u"1' 0\""_s;
    QTest::newRow("feet: fraction alone") << English << 6 << u"1/2"_s << u"1/2"_s << qint64(1270) << u"0 1/2\""_s;
    QTest::newRow("inch: misplaced spaces and slashes discarded")
        << English << 5 << u" 5  3//8"_s << u"5 3/8"_s << qint64(13652) << u"5 3/8\""_s;
    QTest::newRow("inch: a third space is discarded")
        << English << 5 << u"1 2 3 /4"_s << u"1 2 3/4"_s << qint64(37465) << u"14 3/4\""_s;
    // A fourth digit with no space is refused: 123 × 2540 = 312420.
    QTest::newRow("inch: three digits without a space")
        << English << 5 << u"1234"_s << u"123"_s << qint64(312420) << u"123\""_s;
    // 4567/123 ≈ 37.13, so the total is about 160.13 in, which is about 406730.4 and kept as
    // 406730. The nearest 64th of 0.13 is 8/64, shown as 1/8.
    QTest::newRow("inch: digit limits and twelve characters")
        << English << 5 << u"123 4567/1234 "_s << u"123 4567/123"_s << qint64(406730) << u"160 1/8\""_s;
    // 123 + 45678 = 45801 in, and 45801 × 2540 = 116 334 540 exceeds 99 999 999, so the text is
    // cleared.
    QTest::newRow("inch: over 99 999 999 cleared at key-up")
        << English << 5 << u"123 45678"_s << QString() << qint64(0) << u"0\""_s;
    // The point and the x are dropped, leaving 25, which is read as 25 inches: 63500, shown as 2'
    // 1".
    QTest::newRow("feet: separators and letters discarded")
        << English << 6 << u"2.5x"_s << u"25"_s << qint64(63500) << u"2' 1\""_s;

    // Decimal units.
    QTest::newRow("mm: seventh integer digit discarded")
        << English << 0 << u"1234567"_s << u"123456"_s << qint64(12345600) << u"123456 mm"_s;
    QTest::newRow("mm: third decimal discarded")
        << English << 0 << u"12.345"_s << u"12.34"_s << qint64(1234) << u"12.34 mm"_s;
    // 99 999 999 is the largest stored value; each decimal unit below allows just the digits that
    // reach it.
    QTest::newRow("mm: largest value") << English << 0 << u"999999.99"_s << u"999999.99"_s << qint64(99999999)
                                       << u"999999.99 mm"_s;
    // In centimetres the same limit is 99999.999, so the fourth decimal typed is refused.
    QTest::newRow("cm: largest value") << English << 1 << u"99999.9999"_s << u"99999.999"_s << qint64(99999999)
                                       << u"99999.999 cm"_s;
    QTest::newRow("dm: largest value") << English << 2 << u"99999.99999"_s << u"9999.9999"_s << qint64(99999999)
                                       << u"9999.9999 dm"_s;
    QTest::newRow("m: largest value") << English << 3 << u"9999.999999"_s << u"999.99999"_s << qint64(99999999)
                                      << u"999.99999 m"_s;
    QTest::newRow("cm: sixth integer digit discarded")
        << English << 1 << u"123456"_s << u"12345"_s << qint64(12345000) << u"12345 cm"_s;
    QTest::newRow("mm: second separator discarded")
        << English << 0 << u"1.2.3"_s << u"1.23"_s << qint64(123) << u"1.23 mm"_s;
    QTest::newRow("mm: separator into empty field discarded")
        << English << 0 << u".5"_s << u"5"_s << qint64(500) << u"5 mm"_s;
    QTest::newRow("mm: comma typed as the separator")
        << English << 0 << u"1,5"_s << u"1.5"_s << qint64(150) << u"1.5 mm"_s;
    QTest::newRow("mm: other characters discarded")
        << English << 0 << u"1x-+ /2"_s << u"12"_s << qint64(1200) << u"12 mm"_s;
    QTest::newRow("mm: trailing separator") << English << 0 << u"12."_s << u"12."_s << qint64(1200) << u"12 mm"_s;
    // 1.234 × 2540 = 3134.36, stored as 3134.
    QTest::newRow("decimal inch: three decimals")
        << English << 4 << u"1.2345"_s << u"1.234"_s << qint64(3134) << u"1.234\""_s;
    // 39370 × 2540 = 99 999 800 fits under the limit; 40000 × 2540 = 101 600 000 does not and is
    // cleared.
    QTest::newRow("decimal inch: 39 370 in is kept")
        << English << 4 << u"39370"_s << u"39370"_s << qint64(99999800) << u"39370\""_s;
    QTest::newRow("decimal inch: 40 000 in is cleared at key-up")
        << English << 4 << u"40000"_s << QString() << qint64(0) << u"0\""_s;

    // Decimal comma.
    QTest::newRow("comma: point typed as comma")
        << Slovak << 0 << u"12.5"_s << u"12,5"_s << qint64(1250) << u"12,5 mm"_s;
    // Points are typed as commas, so only the first separator survives and the rest are dropped.
    QTest::newRow("comma: second separator discarded")
        << Slovak << 1 << u"1,2.3,4"_s << u"1,234"_s << qint64(1234) << u"1,234 cm"_s;
    QTest::newRow("comma: decimal inch") << Slovak << 4 << u"1,5"_s << u"1,5"_s << qint64(3810) << u"1,5\""_s;
}

// Each row starts from an emptied, focused edit, so earlier text cannot affect the typed result.
void TestDlEdit::typing()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(QString, keys);
    QFETCH(QString, focusedText);
    QFETCH(qint64, value);
    QFETCH(QString, unfocusedText);

    // Set before EditWindow is built, so the edit formats with this row's separator from its first
    // display.
    QLocale::setDefault(QLocale(locale));
    EditWindow w(unit);
    QVERIFY(w.show());
    QVERIFY(w.enterEmpty());
    QTest::keyClicks(w.edit, keys);
    QCOMPARE(w.edit->text(), focusedText);
    // Read while the edit still has the focus, to show the value follows each keystroke and not
    // just focus loss.
    QCOMPARE(w.edit->GetHodnota(), value);

    QVERIFY(w.leave());
    QCOMPARE(w.edit->text(), unfocusedText);
    // The Hodnota property must report the same integer as GetHodnota.
    QCOMPARE(w.edit->property("Hodnota").toLongLong(), value);
}

// Rows set a value in code, then compare the unfocused text and read-back with those after
// entering. The focused text is parsed again when read, so the two reads can differ.
void TestDlEdit::display_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("unfocusedText");
    QTest::addColumn<qint64>("unfocusedRead");
    QTest::addColumn<QString>("focusedText");
    QTest::addColumn<qint64>("focusedRead");

    QTest::newRow("feet: exactly one foot")
        << English << 6 << qint64(30480) << u"1' 0\""_s << qint64(30480) << u"1 0"_s << qint64(30480);
    QTest::newRow("inch: half an inch") << English << 5 << qint64(1270) << u"1/2\""_s << qint64(1270) << u"1/2"_s
                                        << qint64(1270);
    QTest::newRow("feet: half an inch") << English << 6 << qint64(1270) << u"0 1/2\""_s << qint64(1270) << u"0 1/2"_s
                                        << qint64(1270);
    QTest::newRow("feet: 1 ft 5 3/8 in") << English << 6 << qint64(44132) << u"1' 5 3/8\""_s << qint64(44132)
                                         << u"1 5 3/8"_s << qint64(44132);
    // 20 hundredths of a mm is below 0.01 in: not shown, kept until the text is read with the focus.
    QTest::newRow("inch: tiny fraction hidden but kept")
        << English << 5 << qint64(12720) << u"5\""_s << qint64(12720) << u"5"_s << qint64(12700);
    // Within half a 64th below a whole inch: that inch, as FormatDimension shows it.
    QTest::newRow("inch: just below a whole inch carries to the inch")
        << English << 5 << qint64(7610) << u"3\""_s << qint64(7610) << u"3"_s << qint64(7620);
    QTest::newRow("feet: just below a whole foot carries to the foot")
        << English << 6 << qint64(30470) << u"1' 0\""_s << qint64(30470) << u"1 0"_s << qint64(30480);
    // 99999999 / 2540 ≈ 39370.079 in, which is 3280 ft 10.079 in, and 0.079 × 64 ≈ 5, so the
    // fraction is 5/64. Read back, 39370.078125 × 2540 ≈ 99999998.4, which gives 99999998.
    QTest::newRow("feet: longest text is not cut") << English << 6 << qint64(99999999) << u"3280' 10 5/64\""_s
                                                   << qint64(99999999) << u"3280 10 5/64"_s << qint64(99999998);
    QTest::newRow("mm") << English << 0 << qint64(13652) << u"136.52 mm"_s << qint64(13652) << u"136.52"_s
                        << qint64(13652);
    QTest::newRow("m: smallest step") << English << 3 << qint64(1) << u"0.00001 m"_s << qint64(1) << u"0.00001"_s
                                      << qint64(1);
    // 1000 / 2540 ≈ 0.3937 shows as 0.394, and 0.394 × 2540 ≈ 1000.8 reads back as 1001, even
    // unfocused.
    QTest::newRow("decimal inch: read back from three decimals")
        << English << 4 << qint64(1000) << u"0.394\""_s << qint64(1001) << u"0.394"_s << qint64(1001);
    QTest::newRow("comma: cm") << Slovak << 1 << qint64(123456) << u"123,456 cm"_s << qint64(123456) << u"123,456"_s
                               << qint64(123456);
}

void TestDlEdit::display()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(qint64, value);
    QFETCH(QString, unfocusedText);
    QFETCH(qint64, unfocusedRead);
    QFETCH(QString, focusedText);
    QFETCH(qint64, focusedRead);

    QLocale::setDefault(QLocale(locale));
    EditWindow w(unit);
    QVERIFY(w.show());
    // Set while other has the focus, so the unfocused format with the unit mark is checked first.
    w.edit->SetHodnota(value);
    QCOMPARE(w.edit->text(), unfocusedText);
    QCOMPARE(w.edit->GetHodnota(), unfocusedRead);

    // The value is set again before entering, so the focused text is formatted from the row's
    // value.
    w.edit->SetHodnota(value);
    QVERIFY(w.enter());
    QCOMPARE(w.edit->text(), focusedText);
    QCOMPARE(w.edit->GetHodnota(), focusedRead);
}

// Feet show a bare 0' for zero, not the 0' 0" form used for other whole feet.
void TestDlEdit::zeroWithoutFocus_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("mm") << 0 << u"0 mm"_s;
    QTest::newRow("cm") << 1 << u"0 cm"_s;
    QTest::newRow("dm") << 2 << u"0 dm"_s;
    QTest::newRow("m") << 3 << u"0 m"_s;
    QTest::newRow("decimal inch") << 4 << u"0\""_s;
    QTest::newRow("inch") << 5 << u"0\""_s;
    QTest::newRow("feet") << 6 << u"0'"_s;
}

// A fresh edit given a unit shows zero with its unit mark while unfocused, and a bare 0 once
// focused.
void TestDlEdit::zeroWithoutFocus()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    EditWindow w(unit);
    QVERIFY(w.show());
    QCOMPARE(w.edit->text(), text);
    QCOMPARE(w.edit->GetHodnota(), qint64(0));
    QVERIFY(w.enter());
    QCOMPARE(w.edit->text(), u"0"_s);
}

// The text starts as 1234.5 mm before the letter. Decimal units keep 123450 and move the
// separator: 123.45 cm, 12.345 dm, 1.2345 m.
void TestDlEdit::unitLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("sevenValue"); // after typing 7 over the selection

    QTest::newRow("c: centimetres") << u"c"_s << 1 << u"123.45"_s << qint64(123450) << qint64(7000);
    QTest::newRow("D: decimetres") << u"D"_s << 2 << u"12.345"_s << qint64(123450) << qint64(70000);
    QTest::newRow("t: metres") << u"t"_s << 3 << u"1.2345"_s << qint64(123450) << qint64(700000);
    QTest::newRow("m: stays in millimetres") << u"m"_s << 0 << u"1234.5"_s << qint64(123450) << qint64(700);
    // Switching with the focus reads the new text back: quantised to what the unit shows.
    QTest::newRow("n: decimal inches") << u"n"_s << 4 << u"48.602"_s << qint64(123449) << qint64(17780);
    // 0.6024 × 64 ≈ 38.55 rounds to 39/64; 48.609375 × 2540 ≈ 123467.8 reads back as 123468.
    QTest::newRow("I: inches") << u"I"_s << 5 << u"48 39/64"_s << qint64(123468) << qint64(17780);
    // The lone 7 typed afterwards reads as 7 in, which is 17780, just as the typing rows read a
    // lone number in feet as inches.
    QTest::newRow("f: feet") << u"f"_s << 6 << u"4 0 39/64"_s << qint64(123468) << qint64(17780);
}

// The unit letter comes straight after the number; the check at 325 shows the converted text is
// left selected.
void TestDlEdit::unitLetter()
{
    QFETCH(QString, letter);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QFETCH(qint64, sevenValue);

    EditWindow w(0);
    QVERIFY(w.show());
    QVERIFY(w.enterEmpty());
    QTest::keyClicks(w.edit, u"1234.5"_s);
    QTest::keyClicks(w.edit, letter);
    QCOMPARE(int(w.edit->Jednotka()), unit);
    QCOMPARE(w.edit->text(), text);
    QCOMPARE(w.edit->selectedText(), text);
    QCOMPARE(w.edit->GetHodnota(), value);

    // Because the converted text is selected, the digit replaces all of it and is read in the new
    // unit.
    QTest::keyClick(w.edit, '7');
    QCOMPARE(w.edit->text(), u"7"_s);
    QCOMPARE(w.edit->GetHodnota(), sevenValue);
}

// A refused paste leaves the text and value as they were: empty with 0 when before is empty, or
// the typed 12. A row with a null text and a 0 value means refused into an empty field.
void TestDlEdit::paste_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("before"); // typed first, then selected for the paste
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    QTest::newRow("mm: a number") << 0 << QString() << u"42.5"_s << u"42.5"_s << qint64(4250);
    QTest::newRow("mm: a number over a value") << 0 << u"12"_s << u"600"_s << u"600"_s << qint64(60000);
    QTest::newRow("mm: letters refused") << 0 << QString() << u"abc"_s << QString() << qint64(0);
    QTest::newRow("mm: digits among letters refused") << 0 << QString() << u"12x4"_s << QString() << qint64(0);
    QTest::newRow("mm: foreign decimal separator refused") << 0 << QString() << u"1,5"_s << QString() << qint64(0);
    QTest::newRow("mm: more than twelve characters refused")
        << 0 << QString() << u"1234567890123"_s << QString() << qint64(0);
    // Seven integer digits exceed the six that typing allows, so the whole clip is refused, not
    // cut.
    QTest::newRow("mm: more digits than typing takes refused")
        << 0 << QString() << u"1234567"_s << QString() << qint64(0);
    QTest::newRow("mm: minus sign keeps the value") << 0 << u"12"_s << u"-500"_s << u"12"_s << qint64(1200);
    QTest::newRow("mm: plus sign keeps the value") << 0 << u"12"_s << u"+500"_s << u"12"_s << qint64(1200);
    QTest::newRow("mm: exponent keeps the value") << 0 << u"12"_s << u"5e3"_s << u"12"_s << qint64(1200);
    QTest::newRow("mm: unit mark keeps the value") << 0 << u"12"_s << u"500 mm"_s << u"12"_s << qint64(1200);
    QTest::newRow("mm: blank around the number keeps the value")
        << 0 << u"12"_s << u" 500"_s << u"12"_s << qint64(1200);
    QTest::newRow("mm: third decimal digit refused") << 0 << QString() << u"1.255"_s << QString() << qint64(0);
    QTest::newRow("inch: a fraction") << 5 << QString() << u"3 1/2"_s << u"3 1/2"_s << qint64(8890);
    // 3/0 passes the character rules and is shown, but its zero denominator makes the value 0.
    QTest::newRow("inch: zero denominator reads 0") << 5 << QString() << u"3/0"_s << u"3/0"_s << qint64(0);
    QTest::newRow("inch: letters refused") << 5 << QString() << u"abc"_s << QString() << qint64(0);
    QTest::newRow("inch: minus sign keeps the value") << 5 << u"2"_s << u"-3"_s << u"2"_s << qint64(5080);
    QTest::newRow("inch: inch mark refused") << 5 << QString() << u"3\""_s << QString() << qint64(0);
}

void TestDlEdit::paste()
{
    QFETCH(int, unit);
    QFETCH(QString, before);
    QFETCH(QString, clip);
    QFETCH(QString, text);
    QFETCH(qint64, value);

    // Ctrl+V, Shift+Insert and the context menu's command reach the text alike.
    const std::function<void(TDlEdit *)> routes[] = {
        [](TDlEdit *e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); },
        [](TDlEdit *e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); },
        [](TDlEdit *e) { e->paste(); },
    };
    // Each route gets a fresh window, so one route's result cannot leak into the next.
    for (const auto &paste : routes) {
        EditWindow w(unit);
        QVERIFY(w.show());
        QVERIFY(w.enterEmpty());
        QTest::keyClicks(w.edit, before);
        // Selects all, so an accepted clip replaces the typed text rather than being inserted into
        // it.
        w.edit->selectAll();
        QApplication::clipboard()->setText(clip);
        paste(w.edit);
        QCOMPARE(w.edit->text(), text);
        QCOMPARE(w.edit->GetHodnota(), value);
        // Typing goes on as before.
        QTest::keyClick(w.edit, Qt::Key_End);
        // After a refused paste into an empty field this gives "0", the empty text plus the digit.
        QTest::keyClick(w.edit, '0');
        QCOMPARE(w.edit->text(), text + u'0');
    }
}

void TestDlEdit::drop_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");
    QTest::newRow("a number") << u"42.5"_s << u"42.5"_s;
    QTest::newRow("a negative number refused") << u"-500"_s << QString();
    QTest::newRow("letters refused") << u"abc"_s << QString();
}

// Uses millimetres, so 42.5 passes and a sign or letters are refused, as in paste_data.
void TestDlEdit::drop()
{
    QFETCH(QString, dropped);
    QFETCH(QString, text);
    EditWindow w(0);
    QVERIFY(w.show());
    QVERIFY(w.enterEmpty());
    // The edit takes no drops; one that reached it anyway passes the same rules as a paste.
    QVERIFY(!w.edit->acceptDrops());
    // Turned on only so the synthetic events below reach the drop handling.
    w.edit->setAcceptDrops(true);
    QMimeData data;
    data.setText(dropped);
    // The drag-enter is sent first because a drop only arrives after an accepted enter.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.edit, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.edit, &drop);
    QCOMPARE(w.edit->text(), text);
    QVERIFY(w.edit->GetHodnota() >= 0);
}

// Starts from 12.5 mm, so two of the six integer digits are already used.
void TestDlEdit::caretAndControlKeys()
{
    EditWindow w(0);
    QVERIFY(w.show());
    QVERIFY(w.enterEmpty());
    QTest::keyClicks(w.edit, u"12.5"_s);

    // Before the separator six integer digits fit, wherever the caret stands.
    QTest::keyClick(w.edit, Qt::Key_Home);
    // Only 3456 fit before 12, which makes six integer digits; the 7 is dropped even though the
    // caret is at the start.
    QTest::keyClicks(w.edit, u"34567"_s);
    QCOMPARE(w.edit->text(), u"345612.5"_s);

    // Delete and Backspace reach the text; a lone separator reads 0.
    QTest::keyClick(w.edit, Qt::Key_End);
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QTest::keyClick(w.edit, Qt::Key_Home);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(w.edit, Qt::Key_Delete);
    QCOMPARE(w.edit->text(), u"."_s);
    QCOMPARE(w.edit->GetHodnota(), qint64(0));

    // With a selection a digit passes even at the limit.
    w.edit->SetHodnota(12345600);
    QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.edit, '9');
    QCOMPARE(w.edit->text(), u"9"_s);
    QCOMPARE(w.edit->GetHodnota(), qint64(900));
}

// Checks that Return goes to the dialog's default button, which accepts the dialog, while leaving
// the text and value as typed.
void TestDlEdit::enterGoesToDefaultButton()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new TDlEdit(&dialog);
    auto *ok = new QPushButton(u"OK"_s, &dialog);
    ok->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    edit->SetJednotka(0);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QVERIFY(edit->hasFocus());

    // Removes the shown 0 so the typed 5 becomes the whole text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, u"5"_s);
    // Created after typing, so only what Return causes is counted.
    QSignalSpy changes(edit, &TDlEdit::changed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), u"5"_s);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(edit->GetHodnota(), qint64(500));
}

// Uses inches with 12720, whose 20 hundredths of a millimetre beyond 5 in are not shown.
void TestDlEdit::focusRedisplayFiresNoChange()
{
    EditWindow w(5);
    QVERIFY(w.show());
    QSignalSpy changes(w.edit, &TDlEdit::changed);
    w.edit->SetHodnota(12720);
    // SetHodnota fires changed once.
    QCOMPARE(changes.count(), 1);

    // Entering and leaving redisplay without rereading: the hidden fraction survives.
    QVERIFY(w.enter());
    QCOMPARE(w.edit->text(), u"5"_s);
    QVERIFY(w.leave());
    QCOMPARE(w.edit->text(), u"5\""_s);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.edit->GetHodnota(), qint64(12720));

    // Every keystroke fires and the value follows it.
    QVERIFY(w.enter());
    QTest::keyClick(w.edit, Qt::Key_End);
    QTest::keyClicks(w.edit, u"1/4"_s);
    // One change per key: 1, /, 4 add three to the one from SetHodnota.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(w.edit->text(), u"51/4"_s);
    // 51/4 in is 12.75 × 2540 = 32385.
    QCOMPARE(w.edit->GetHodnota(), qint64(32385)); // 51/4 = 12 3/4 in
}

// Before SetJednotka, a fresh edit focused shows 0 but refuses every digit; once a unit is set,
// the same keys pass.
void TestDlEdit::freshControlAcceptsNoDigit()
{
    QWidget top;
    auto *edit = new TDlEdit(&top);
    top.show();
    QApplication::setActiveWindow(&top);
    QVERIFY(QTest::qWaitForWindowActive(&top));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), u"0"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, u"12"_s);
    QCOMPARE(edit->text(), QString());
    edit->SetJednotka(0);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, u"12"_s);
    QCOMPARE(edit->text(), u"12"_s);
}

// ds is the decimal separator string passed in. Plain notation runs from 0.00001 up to fifteen
// digits, with up to fifteen significant digits and no trailing fraction zeros. Beyond that range
// it uses an E form with no plus sign or padding.
void TestDlEdit::formatGeneral_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << u"."_s << u"0"_s;
    QTest::newRow("two decimals") << 136.52 << u"."_s << u"136.52"_s;
    QTest::newRow("comma") << 2.5 << u","_s << u"2,5"_s;
    QTest::newRow("negative") << -0.5 << u"."_s << u"-0.5"_s;
    QTest::newRow("smallest fixed") << 0.00001 << u"."_s << u"0.00001"_s;
    QTest::newRow("below 0.00001 is scientific") << 0.0000015 << u"."_s << u"1.5E-6"_s;
    QTest::newRow("fifteen digits") << 123456789012345.0 << u"."_s << u"123456789012345"_s;
    QTest::newRow("sixteen digits is scientific") << 1e15 << u"."_s << u"1E15"_s;
    QTest::newRow("a third") << 1.0 / 3 << u"."_s << u"0.333333333333333"_s;
    QTest::newRow("trailing zeros of a whole number") << 1200.0 << u"."_s << u"1200"_s;
}

void TestDlEdit::formatGeneral()
{
    QFETCH(double, x);
    QFETCH(QString, ds);
    QFETCH(QString, text);
    QCOMPARE(DimensionEdit::FormatGeneral(x, ds), text);
}

// Rows give the feet, whole inches and fraction the parser returns. Malformed fractions, three
// numbers with no fraction, too many digits and blank text all give zeros.
void TestDlEdit::parseFeetInches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("feet");
    QTest::addColumn<int>("inches");
    QTest::addColumn<double>("fraction");

    QTest::newRow("fraction alone") << u"3/8"_s << 5 << 0 << 0 << 0.375;
    QTest::newRow("marks are ignored") << u"1' 5 3/8\""_s << 6 << 1 << 5 << 0.375;
    // With feet (unit 6), 14 inches become 1 ft 2 in, added to the 1 ft typed: 2 ft 2 in.
    QTest::newRow("inches over twelve carry into feet") << u"1 14"_s << 6 << 2 << 2 << 0.0;
    // 1/1 is folded into the whole inches, giving 3 and a zero fraction.
    QTest::newRow("1/1 is the next whole inch") << u"2 1/1"_s << 5 << 0 << 3 << 0.0;
    QTest::newRow("space before the fraction only") << u" 3/8"_s << 5 << 0 << 0 << 0.375;
    QTest::newRow("zero denominator") << u"5 3/0"_s << 5 << 0 << 0 << 0.0;
    QTest::newRow("no numerator") << u"5 /8"_s << 5 << 0 << 0 << 0.0;
    QTest::newRow("no denominator") << u"5 3/"_s << 5 << 0 << 0 << 0.0;
    QTest::newRow("three numbers without a fraction") << u"1 2 3"_s << 6 << 0 << 0 << 0.0;
    QTest::newRow("too many digits") << u"99999999999"_s << 5 << 0 << 0 << 0.0;
    QTest::newRow("single space") << u" "_s << 6 << 0 << 0 << 0.0;
}

void TestDlEdit::parseFeetInches()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(int, feet);
    QFETCH(int, inches);
    QFETCH(double, fraction);
    // The fraction is compared as double, so its own type can be narrower.
    const DimensionEdit::FeetInches fi = DimensionEdit::ParseFeetInches(text, unit);
    QCOMPARE(fi.feet, feet);
    QCOMPARE(fi.inches, inches);
    QCOMPARE(double(fi.fraction), fraction);
}

// ReadDecimalValue returns no value for text it refuses. The rows mark that with -1, which
// value_or supplies, as no accepted text gives a negative here.
void TestDlEdit::readDecimalValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<qint64>("value"); // -1: not a number

    QTest::newRow("empty") << QString() << 0 << u"."_s << qint64(0);
    QTest::newRow("separator alone") << u","_s << 0 << u","_s << qint64(0);
    QTest::newRow("unit mark stripped") << u"12.5 mm"_s << 0 << u"."_s << qint64(1250);
    QTest::newRow("decimal inch mark stripped") << u"0.394\""_s << 4 << u"."_s << qint64(1001);
    // 1E3 m is 1000 m, which is 100 000 000 hundredths of a millimetre, one above the typing limit
    // of 99 999 999, yet accepted here.
    QTest::newRow("exponent") << u"1E3"_s << 3 << u"."_s << qint64(100000000);
    // 0.125 mm is 12.5 hundredths, rounded half to even to 12.
    QTest::newRow("half to even") << u"0.125"_s << 0 << u"."_s << qint64(12);
    QTest::newRow("vanishing exponent") << u"1E-5000"_s << 0 << u"."_s << qint64(0);
    // Values too large for qint64 come back as its maximum instead of wrapping.
    QTest::newRow("overflowing exponent saturates") << u"1E5000"_s << 0 << u"."_s << std::numeric_limits<qint64>::max();
    QTest::newRow("point with a comma locale") << u"1.5"_s << 0 << u","_s << qint64(-1);
    QTest::newRow("grouping") << u"1,234.5"_s << 0 << u"."_s << qint64(-1);
    QTest::newRow("no digit") << u"abc"_s << 0 << u"."_s << qint64(-1);
}

void TestDlEdit::readDecimalValue()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, ds);
    QFETCH(qint64, value);
    const std::optional<qint64> v = DimensionEdit::ReadDecimalValue(text, unit, ds);
    QCOMPARE(v.value_or(-1), value);
}

// Up to two feet, the edit shows a fraction exactly where the lists show one, and never "1/1".
void TestDlEdit::inchTextsMatchTheLists()
{
    // 24 × 2540 is two feet, so every hundredth of a millimetre up to two feet is checked in both
    // inch units.
    for (int unit : {5, 6})
        for (qint64 v = 1; v <= 24 * 2540; ++v) {
            const QString edit = DimensionEdit::ValueText(v, unit, true, u"."_s);
            // FormatDimension separates with non-breaking spaces; they are made plain so that
            // section splits both texts the same way.
            const QString list = FormatDimension(unit, true, v).replace(QChar(0x00A0), u' ');
            QVERIFY2(!edit.contains(u"/1\""_s), qPrintable(edit));
            // Only the last space-separated part is compared, the one where a fraction would
            // appear.
            QCOMPARE(edit.section(u' ', -1).contains(u'/'), list.section(u' ', -1).contains(u'/'));
        }
}

QTEST_MAIN(TestDlEdit)
#include "tst_dledit.moc"
