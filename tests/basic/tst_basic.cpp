/*
 * Qt Test cases for the unit table and for the number, dimension, length, area, rounding,
 * file-name and window-placement helpers. Most tests are data-driven: each _data slot fills a
 * table, and its partner slot fetches one row per run. Rows that depend on the locale pin the
 * default QLocale through LocaleScope. MessageRecorder collects messages, so tests can require
 * that valid unit codes produce none and wrong ones produce exactly one message of kind 2. The
 * window tests depend on the primary screen, and placeNearCursor is skipped where the cursor
 * cannot be moved.
 */
#include "TestSupport.h"
#include "core/units/Basic.h"
#include "ui/app/BasicWin.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace
{

// U+00A0, the no-break space that the formatters put between groups and before units.
const QChar Nbsp(0x00A0);

// Texts are written with "~" for a no-break space so that the tables stay readable.
QString nb(const char16_t *text)
{
    // Example: nb(u"1~234,50") returns 1, a no-break space, then 234,50.
    return QString::fromUtf16(text).replace(u'~', Nbsp);
}

// Pins the default locale for one test and restores it afterwards.
class LocaleScope
{
public:
    // m_previous is built before this body runs, so it captures the default locale as it was
    // before this test changed it.
    explicit LocaleScope(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace

class TestBasic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitTable();
    void unitName_data();
    void unitName();

    void formatNumber_data();
    void formatNumber();
    void formatNumberNeverHoldsOrdinarySpaces();

    void formatDimension_data();
    void formatDimension();

    void formatLengthAndArea_data();
    void formatLengthAndArea();
    void wrongUnitCodesAreReported_data();
    void wrongUnitCodesAreReported();

    void roundHalfUp_data();
    void roundHalfUp();

    void safeFileName_data();
    void safeFileName();
    void fileExistsQuiet();

    void placeNearCursor_data();
    void placeNearCursor();
    void scaleToScreen();
};

void TestBasic::unitTable()
{
    // 44 entries: 39 units and 5 separators.
    QCOMPARE(UnitTable.size(), size_t(44));
    QCOMPARE(UnitTable.front().code, quint16(1000));
    QCOMPARE(UnitTable.back().code, quint16(9030));
    int separators = 0;
    quint16 previous = 0;
    for (const UnitEntry &unit : UnitTable) {
        // Code 0 marks a dashed separator row between unit groups.
        if (unit.code == 0) {
            QCOMPARE(unit.name.toString(), u"----------"_s);
            ++separators;
            continue;
        }
        // Codes rise within the table, and each group's kind is one thousands digit.
        QVERIFY2(unit.code > previous, qPrintable(QString::number(unit.code)));
        previous = unit.code;
    }
    QCOMPARE(separators, 5);
    // The separators split the units into groups of 9, 7, 10, 6, 3 and 4.
    QCOMPARE(UnitTable[9].code, quint16(0));
    QCOMPARE(UnitTable[17].code, quint16(0));
    QCOMPARE(UnitTable[28].code, quint16(0));
    QCOMPARE(UnitTable[35].code, quint16(0));
    QCOMPARE(UnitTable[39].code, quint16(0));
}

void TestBasic::unitName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // Code 0 and any code missing from the table, such as 1050, both give an empty name.
    QTest::newRow("separator code") << 0 << QString();
    QTest::newRow("unknown") << 1050 << QString();
    QTest::newRow("mm") << 1000 << u"mm"_s;
    QTest::newRow("mile") << 1130 << u"mile"_s;
    QTest::newRow("square metre") << 2030 << u"m\u00B2"_s;
    QTest::newRow("cubic yard") << 3120 << u"yd\u00B3"_s;
    QTest::newRow("litre") << 3060 << u"l"_s;
    QTest::newRow("pound") << 4100 << u"lb"_s;
    QTest::newRow("hours") << 5020 << u"hod."_s;
    QTest::newRow("thousand pieces") << 9010 << u"tis.ks."_s;
}

void TestBasic::unitName()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(UnitName(quint16(code)), name);
}

void TestBasic::formatNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<long double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Decimals of -1 means as many decimals as the value needs, up to eight.
    QTest::newRow("en grouped, as needed") << u"en_US"_s << 1234567.5L << -1 << u"1,234,567.5"_s;
    // 0.123456789 rounded to eight decimals is 0.12345679.
    QTest::newRow("en eight decimals at most") << u"en_US"_s << 0.123456789L << -1 << u"0.12345679"_s;
    QTest::newRow("en whole number drops the point") << u"en_US"_s << 12.0L << -1 << u"12"_s;
    QTest::newRow("en below one keeps a zero") << u"en_US"_s << 0.5L << -1 << u"0.5"_s;
    QTest::newRow("en negative") << u"en_US"_s << -1234.25L << -1 << u"-1,234.25"_s;
    // Rounded to eight decimals this becomes zero, and it is shown without a minus sign.
    QTest::newRow("en tiny negative is zero") << u"en_US"_s << -0.000000001L << -1 << u"0"_s;
    QTest::newRow("en zero decimals") << u"en_US"_s << 1234.0L << 0 << u"1,234"_s;
    QTest::newRow("en fixed pads zeros") << u"en_US"_s << 1234.5L << 2 << u"1,234.50"_s;
    // 0.125 is exact in binary, so this is a true tie, and it goes up.
    QTest::newRow("en fixed halves away from zero") << u"en_US"_s << 0.125L << 2 << u"0.13"_s;
    QTest::newRow("en fixed negative half") << u"en_US"_s << -2.5L << 0 << u"-3"_s;
    // The carry turns 999 into 1000, so a group separator appears.
    QTest::newRow("en carry into new group") << u"en_US"_s << 999.9996L << 3 << u"1,000.000"_s;
    // The long double keeps 18 significant digits here; the nineteenth shows as 0 after rounding
    // 789 to 790.
    QTest::newRow("en 18 significant digits")
        << u"en_US"_s << 1234567890123456789.0L << 0 << u"1,234,567,890,123,456,790"_s;

    // The Slovak locale groups with a no-break space and uses a decimal comma.
    QTest::newRow("sk grouped, as needed") << u"sk_SK"_s << 1234567.5L << -1 << nb(u"1~234~567,5");
    QTest::newRow("sk fixed") << u"sk_SK"_s << 1234.5L << 2 << nb(u"1~234,50");
    // Below a thousand there is no group separator.
    QTest::newRow("sk small") << u"sk_SK"_s << 12.34L << -1 << u"12,34"_s;
    // The C locale groups too: the pattern always asks for thousands.
    QTest::newRow("C grouped") << u"C"_s << 1234567.5L << -1 << u"1,234,567.5"_s;
}

void TestBasic::formatNumber()
{
    QFETCH(QString, locale);
    QFETCH(long double, x);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    LocaleScope scope(locale);
    QCOMPARE(FormatNumber(x, qint16(decimals)), expected);
}

void TestBasic::formatNumberNeverHoldsOrdinarySpaces()
{
    // French groups with a narrow no-break space; whatever the locale uses, never code 32.
    LocaleScope scope(u"fr_FR"_s);
    const QString text = FormatNumber(1234567.5L, -1);
    QVERIFY(!text.contains(u' '));
    QCOMPARE(text, u"1\u202F234\u202F567,5"_s);
    // Dimensions in mm go through the same grouping and must not contain code 32 either.
    QVERIFY(!FormatDimension(0, true, 123456).contains(u' '));
}

void TestBasic::formatDimension_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    // Dimension values count hundredths of a millimetre: 123456 is 1234.56 mm, 123.456 cm, 12.3456
    // dm or 1.23456 m.
    QTest::newRow("mm en") << u"en_US"_s << 0 << true << qint64(123456) << nb(u"1,234.56~mm");
    QTest::newRow("mm sk") << u"sk_SK"_s << 0 << true << qint64(123456) << nb(u"1~234,56~mm");
    QTest::newRow("mm without unit") << u"en_US"_s << 0 << false << qint64(123456) << u"1,234.56"_s;
    QTest::newRow("cm") << u"en_US"_s << 1 << true << qint64(123456) << nb(u"123.456~cm");
    QTest::newRow("dm") << u"en_US"_s << 2 << true << qint64(123456) << nb(u"12.3456~dm");
    QTest::newRow("m") << u"en_US"_s << 3 << true << qint64(123456) << nb(u"1.23456~m");
    QTest::newRow("m sk") << u"sk_SK"_s << 3 << true << qint64(250000) << nb(u"2,5~m");

    // 1000 / 2540 = 0.3937 in, which is shown to three decimals, and the inch mark appears even
    // without withUnit.
    QTest::newRow("decimal inch, mark always") << u"en_US"_s << 4 << false << qint64(1000) << u"0.394\""_s;
    QTest::newRow("decimal inch whole") << u"en_US"_s << 4 << true << qint64(2540) << u"1\""_s;
    QTest::newRow("decimal inch rounds to thousandths") << u"en_US"_s << 4 << true << qint64(304800) << u"120\""_s;

    QTest::newRow("inch whole") << u"en_US"_s << 5 << true << qint64(12700) << u"5\""_s;
    // 44132 / 2540 = 17.375 in, so 17 and 3/8.
    QTest::newRow("inch with fraction") << u"en_US"_s << 5 << true << qint64(44132) << nb(u"17~3/8\"");
    QTest::newRow("inch fraction only") << u"en_US"_s << 5 << true << qint64(635) << u"1/4\""_s;
    // 40 / 2540 = 0.0157 in, which is nearest to 1/64.
    QTest::newRow("inch fraction in 64ths") << u"en_US"_s << 5 << true << qint64(2540 + 40) << nb(u"1~1/64\"");
    QTest::newRow("inch tiny fraction dropped") << u"en_US"_s << 5 << true << qint64(2540 + 20) << u"1\""_s;
    // The minus sign is kept apart from the number by a no-break space.
    QTest::newRow("inch negative") << u"en_US"_s << 5 << true << qint64(-12700) << nb(u"-~5\"");
    // Unlike millimetres, whole inches are not grouped: 1500, not 1,500.
    QTest::newRow("inch no grouping") << u"en_US"_s << 5 << true << qint64(2540 * 1500) << u"1500\""_s;
    // 10 / 2540 below 6 in ends as a whole 6", not as 5 63/64".
    QTest::newRow("inch just below the next") << u"en_US"_s << 5 << true << qint64(2540 * 6 - 10) << u"6\""_s;

    QTest::newRow("feet only") << u"en_US"_s << 6 << true << qint64(30480) << u"1'"_s;
    // 17 3/8 in is 1 foot 5 3/8 in, and the Slovak locale does not change this format.
    QTest::newRow("feet, inches, fraction") << u"sk_SK"_s << 6 << true << qint64(44132) << nb(u"1'~5~3/8\"");
    QTest::newRow("feet and inches") << u"en_US"_s << 6 << true << qint64(30480 + 2540 * 3) << nb(u"1'~3\"");
    QTest::newRow("feet and fraction") << u"en_US"_s << 6 << true << qint64(30480 + 1270) << nb(u"1'~1/2\"");
    QTest::newRow("under a foot") << u"en_US"_s << 6 << true << qint64(2540 * 11) << u"11\""_s;
    // 30470 is 11.996 in, which rounds up to a full foot rather than showing 12".
    QTest::newRow("fraction rounds up to the next foot") << u"en_US"_s << 6 << true << qint64(30480 - 10) << u"1'"_s;
    // Unit 7 is beyond the known formats, so the result is empty.
    QTest::newRow("unknown unit") << u"en_US"_s << 7 << true << qint64(100) << QString();
}

void TestBasic::formatDimension()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(bool, withUnit);
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    LocaleScope scope(locale);
    QCOMPARE(FormatDimension(unit, withUnit, value), expected);
}

void TestBasic::formatLengthAndArea_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("area");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    // Area values count squared hundredths of a millimetre, so 1 m² is 10^10.
    QTest::newRow("one square metre") << u"en_US"_s << true << 2030 << true << qint64(10000000000) << nb(u"1~m\u00B2");
    // 1.2345678901 m² is rounded to four decimals.
    QTest::newRow("area rounded to four decimals")
        << u"en_US"_s << true << 2030 << true << qint64(12345678901) << nb(u"1.2346~m\u00B2");
    QTest::newRow("area rounded, sk") << u"sk_SK"_s << true << 2030 << true << qint64(12345678901)
                                      << nb(u"1,2346~m\u00B2");
    // 958 062 600 is exactly 1.03125 ft²: the half goes up, not to the even 1.0312.
    QTest::newRow("area half up") << u"en_US"_s << true << 2110 << false << qint64(958062600) << u"1.0313"_s;
    // 30480 squared is one square foot, so this value is 2 ft².
    QTest::newRow("square foot") << u"en_US"_s << true << 2110 << true << qint64(30480LL * 30480 * 2)
                                 << nb(u"2~ft\u00B2");
    // Square inches are grouped, unlike the inch dimensions of FormatDimension.
    QTest::newRow("square inches grouped")
        << u"en_US"_s << true << 2100 << true << qint64(2540LL * 2540 * 1500) << nb(u"1,500~in\u00B2");
    QTest::newRow("one foot") << u"en_US"_s << false << 1110 << true << qint64(30480) << nb(u"1~ft");
    QTest::newRow("two and a half metres") << u"en_US"_s << false << 1030 << true << qint64(250000) << nb(u"2.5~m");
    // Code 1130 converts with 1609 m per mile, so 160900000 is exactly 1 mile.
    QTest::newRow("mile is 1609 m") << u"en_US"_s << false << 1130 << true << qint64(160900000) << nb(u"1~mile");
    QTest::newRow("international mile is more")
        << u"en_US"_s << false << 1130 << false << qint64(160934400) << u"1.0002138"_s;
    // 3810 / 2540 = 1.5 inches.
    QTest::newRow("inches without unit") << u"en_US"_s << false << 1100 << false << qint64(3810) << u"1.5"_s;
}

void TestBasic::formatLengthAndArea()
{
    QFETCH(QString, locale);
    QFETCH(bool, area);
    QFETCH(int, code);
    QFETCH(bool, withUnit);
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    LocaleScope scope(locale);
    MessageRecorder recorder;
    QCOMPARE(area ? FormatArea(quint16(code), withUnit, value) : FormatLength(quint16(code), withUnit, value),
             expected);
    // Valid codes must not raise any message.
    QVERIFY(recorder.messages.isEmpty());
}

void TestBasic::wrongUnitCodesAreReported_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // A length conversion with a non-length code reports the value and a question mark.
    QTest::newRow("length with an area code") << false << 2030 << u"12345-?"_s;
    QTest::newRow("length with a volume code") << false << 3000 << u"12345-?"_s;
    // The area message names the function, the value and the code that was refused.
    QTest::newRow("area with a length code") << true << 1030 << u"PlToMJ 12345/1030"_s;
    QTest::newRow("area with no unit") << true << 0 << u"PlToMJ 12345/0"_s;
}

void TestBasic::wrongUnitCodesAreReported()
{
    QFETCH(bool, area);
    QFETCH(int, code);
    QFETCH(QString, message);
    MessageRecorder recorder;
    // Both conversions return 0 when the code is refused.
    const long double result = area ? PlToMJ(quint16(code), 12345) : DlToMJ(quint16(code), 12345);
    QCOMPARE(double(result), 0.0);
    QCOMPARE(recorder.messages, QStringList{message});
    // Kind 2 is the single-button message kind that ShowMsg also uses.
    QCOMPARE(recorder.kinds, QList<int>{2});
}

void TestBasic::roundHalfUp_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<long double>("expected");
    QTest::newRow("zero") << 0.0L << 2 << 0.0L;
    QTest::newRow("half up") << 2.5L << 0 << 3.0L;
    // 0.125 is a binary tie, so rounding half to even would give 0.12.
    QTest::newRow("half up, not to even") << 0.125L << 2 << 0.13L;
    QTest::newRow("negative half away from zero") << -2.5L << 0 << -3.0L;
    QTest::newRow("below half") << 1.23444L << 4 << 1.2344L;
    QTest::newRow("four decimals") << 1.2345678901L << 4 << 1.2346L;
    // -0.03125 is exact in binary, and the half goes away from zero, to -0.0313.
    QTest::newRow("negative exact half") << -0.03125L << 4 << -0.0313L;
}

void TestBasic::roundHalfUp()
{
    QFETCH(long double, x);
    QFETCH(int, d);
    QFETCH(long double, expected);
    const long double r = RoundHalfUp(x, qint16(d));
    // A tolerance is used because results such as 0.13 cannot be held exactly.
    QVERIFY2(std::fabs(r - expected) < 1e-15L, qPrintable(QString::number(double(r), 'g', 17)));
}

void TestBasic::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    // Letters with diacritics, digits and inner spaces are kept.
    QTest::newRow("plain") << u"Kuchyňa 2024"_s << u"Kuchyňa 2024"_s;
    QTest::newRow("colon and slash") << u"a:b/c"_s << u"a_b_c"_s;
    // Each of the nine characters not allowed in file names becomes one underscore.
    QTest::newRow("all nine") << u"<>|\\:/\"?*"_s << u"_________"_s;
    QTest::newRow("surrounding blanks") << u"  job 1  "_s << u"job 1"_s;
    QTest::newRow("blanks only") << u"   "_s << QString();
    // Trimming happens after replacement, so the underscore stays.
    QTest::newRow("blanks after replacing") << u" ? "_s << u"_"_s;
    // A line break inside the name becomes a single space, and one at the end is trimmed away.
    QTest::newRow("line feed inside") << u"Kuchyňa\nnová"_s << u"Kuchyňa nová"_s;
    QTest::newRow("CR LF at the end") << u"Kuchyňa\r\n"_s << u"Kuchyňa"_s;
    // Tab, CR, U+0001 and DEL each turn into a single space.
    QTest::newRow("tab, CR and other controls") << u"a\tb\rc\x01"
                                                   "d\x7f"
                                                   "e"_s
                                                << u"a b c d e"_s;
    // U+2028 counts as a line break, just like \n.
    QTest::newRow("Unicode line separator") << u"a\u2028b"_s << u"a b"_s;
}

void TestBasic::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SafeFileName(name), expected);
}

void TestBasic::fileExistsQuiet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"Stock.dat"_s);
    // A file that does not exist yet reports false.
    QVERIFY(!FileExistsQuiet(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(FileExistsQuiet(file));
    // A folder is not a file, and an empty path gives false.
    QVERIFY(!FileExistsQuiet(dir.path()));
    QVERIFY(!FileExistsQuiet(QString()));
}

void TestBasic::placeNearCursor_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expected"); // relative to the work area; -1 means its far edge

    // With the cursor at 300,300, the 200 by 100 form is centred at 300 - 100, 300 - 50.
    QTest::newRow("centred on the cursor") << QPoint(300, 300) << QPoint(0, 0) << QPoint(200, 250);
    QTest::newRow("moved by the offset") << QPoint(300, 300) << QPoint(10, 20) << QPoint(210, 270);
    // Centring near the corner would push the form off screen, so it is clamped to the top-left of
    // the work area.
    QTest::newRow("top left corner") << QPoint(5, 5) << QPoint(0, 0) << QPoint(0, 0);
    // Near the far corner the form is clamped so that its bottom-right meets the work area's edge.
    QTest::newRow("bottom right corner") << QPoint(-5, -5) << QPoint(0, 0) << QPoint(-1, -1);
    QTest::newRow("right edge") << QPoint(-5, 300) << QPoint(0, 0) << QPoint(-1, 250);
}

void TestBasic::placeNearCursor()
{
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expected);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The rows assume the work area has room for these cursor positions and the form.
    QVERIFY(work.width() > 400 && work.height() > 300);
    // Negative cursor coordinates count from the far edge of the work area.
    const QPoint at(cursor.x() < 0 ? work.right() + 1 + cursor.x() : work.x() + cursor.x(),
                    cursor.y() < 0 ? work.bottom() + 1 + cursor.y() : work.y() + cursor.y());
    QCursor::setPos(at);
    // Some platforms ignore setPos, and then the expected positions would not hold.
    if (QCursor::pos() != at) QSKIP("this platform does not move the cursor");

    QWidget form;
    form.resize(200, 100);
    PlaceNearCursor(&form, offset.x(), offset.y());
    const QPoint want(expected.x() < 0 ? work.right() + 1 - 200 : work.x() + expected.x(),
                      expected.y() < 0 ? work.bottom() + 1 - 100 : work.y() + expected.y());
    QCOMPARE(form.pos(), want);
    // Whatever the row, the form must end up fully inside the work area.
    QVERIFY(work.contains(form.geometry()));
}

void TestBasic::scaleToScreen()
{
    // ScaleToScreen scales from 96 dpi to the screen's logical dpi.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    QCOMPARE(ScaleToScreen(96), dpi);
    // Integer arithmetic: at 120 dpi, 30 * 120 / 96 = 37.
    QCOMPARE(ScaleToScreen(30), 30 * dpi / 96);
    QCOMPARE(ScaleToScreen(0), 0);
}

// Creates the application object that the screen and cursor tests need, then runs each private
// slot.
QTEST_MAIN(TestBasic)
#include "tst_basic.moc"
