/*
 * Qt Test cases for the settings dialog TStp. Each case starts the data module over a temporary
 * program directory and finds the dialog's controls by object name. It then edits them, closes or
 * confirms the dialog, and compares the global ProgramSettings with the record reread from the STP
 * table. init sets a Slovak default locale, resets the global record and overrides the system
 * language, so the expected texts are Slovak and typed numbers use a decimal comma. cleanup puts
 * back Slovak with English as fallback, and the system locale, because both are process-wide. The
 * unit-position cases call the dialog's static mappings without any window.
 */
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/Pl_f.h"
#include "ui/windows/Stp_f.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The settings dialog: its lists and the settings record, storing on every way of closing, the
// language switched at once in every open window, and the main window's grids afterwards.
namespace
{
const QStringList oneJob = {
    u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"_s,
    u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (1, 1, 'D1', 'Skrinka', 2)"_s,
    u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (1, 1, 1, 'DTD18', 'Doska', 2, 10000000000, 1800, 0)"_s,
    u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT) VALUES (1, 1, 1, 1, 'B1', 'Bok', 1, 2, 72000, 56000, 1)"_s,
};

// findChild searches all descendants, not only direct children. It returns null when no child has
// that type and name, so the lookups below depend on the controls' object names staying as
// written.
template <class T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// The settings record as stored in the database.
TProgramSettings stored(TTab &tab)
{
    // Rereads the table so the record reflects what the dialog just wrote, not what was loaded
    // when the module started.
    tab.Stp->refresh();
    tab.Stp->first();
    TProgramSettings s;
    // A default-constructed record is filled only from the DATA blob, so the result shows what is
    // on disk and is independent of the global ProgramSettings.
    s.fromBytes(tab.Stp->asBytes(u"DATA"_s));
    return s;
}

// Sets every control of the dialog to values other than the defaults.
void changeEverything(TStp &dlg)
{
    // Every value differs from the defaults. Area position 2 and length position 1 map to codes
    // 2110 and 1100, as unitPositionsAndCodes shows. everyWayOfClosingStores expects exactly these
    // values back.
    child<QComboBox>(&dlg, "CBMJ")->setCurrentIndex(6);
    child<QComboBox>(&dlg, "EMJPl")->setCurrentIndex(2);
    child<QComboBox>(&dlg, "EMJDl")->setCurrentIndex(1);
    child<QCheckBox>(&dlg, "ESendEm")->setChecked(false);
    child<TDlEdit>(&dlg, "EMinHr")->SetHodnota(5080); // 2/10 inch, as typed in the new unit
    child<QCheckBox>(&dlg, "ETlacPlan")->setChecked(true);
}
} // namespace

// QTEST_MAIN runs the slots in declaration order, with init and cleanup around each one. A slot
// with a _data partner runs once per row of that table.
class SettingsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unitPositionsAndCodes_data();
    void unitPositionsAndCodes();
    void opensWithTheStoredValues();
    void everyWayOfClosingStores_data();
    void everyWayOfClosingStores();
    void planValuesInTheUnitOfPartDimensions_data();
    void planValuesInTheUnitOfPartDimensions();
    void languageSwitchesEveryOpenWindow();
    void commandRedrawsGridsInNewUnits();
};

void SettingsTest::init()
{
    // Expected texts such as "2,8 m", and typed values such as "3,2", rely on this locale's
    // decimal comma.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // Each case starts from a default record, so values set by an earlier case cannot leak into
    // the dialog.
    ProgramSettings = TProgramSettings();
    // The same primary id as the Slovak row of the startup language cases, so a record without a
    // chosen language starts in Slovak, as the Slovak button text checked later expects.
    TTab::SetSystemLanguageOverride(0x1B);
}

void SettingsTest::cleanup()
{
    // Without this, a case that switched to English would leave the next case in English.
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
    QLocale::setDefault(QLocale::system());
}

void SettingsTest::unitPositionsAndCodes_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("codeBack");
    // Positions 0, 1 and 2 are the combo box order for each kind of unit. The 7 passed as the
    // stored code in the second check is ignored whenever a real position is given.
    QTest::newRow("m2") << true << 2030 << 0 << 2030;
    QTest::newRow("in2") << true << 2100 << 1 << 2100;
    QTest::newRow("ft2") << true << 2110 << 2 << 2110;
    // The unknown code 1234 maps to position 0, and position 0 gives back 2030, so opening and
    // storing turns 1234 into 2030.
    QTest::newRow("unknown area code shows and stores as m2") << true << 1234 << 0 << 2030;
    QTest::newRow("m") << false << 1030 << 0 << 1030;
    QTest::newRow("in") << false << 1100 << 1 << 1100;
    QTest::newRow("ft") << false << 1110 << 2 << 1110;
    // The length mapping does not know 2100, so it shows position 0, which stores 1030.
    QTest::newRow("an area code is no length") << false << 2100 << 0 << 1030;
}

void SettingsTest::unitPositionsAndCodes()
{
    QFETCH(bool, area);
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(int, codeBack);
    QCOMPARE(area ? TStp::AreaUnitPosition(code) : TStp::LengthUnitPosition(code), position);
    QCOMPARE(area ? TStp::AreaUnitCode(position, 7) : TStp::LengthUnitCode(position, 7), codeBack);
    // No position keeps the stored code.
    QCOMPARE(area ? TStp::AreaUnitCode(-1, qint16(code)) : TStp::LengthUnitCode(-1, qint16(code)), code);
}

void SettingsTest::opensWithTheStoredValues()
{
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // These values are set on the global record only, never written to the table, so the checks
    // below show that the dialog takes its values from ProgramSettings when it is constructed.
    ProgramSettings.DimensionUnit = 5;
    ProgramSettings.AreaUnit = 2110;
    ProgramSettings.LengthUnit = 1100;
    ProgramSettings.SendByEmail = 0;
    ProgramSettings.PlanPages = 1;
    // Switching to English first makes the combo texts and the title English. CBLng's index is the
    // language number minus one.
    tab->CheckSetLng(LanguageEnglish);
    TStp dlg;
    QCOMPARE(child<QComboBox>(&dlg, "CBLng")->count(), LanguageCount);
    QCOMPARE(child<QComboBox>(&dlg, "CBLng")->currentIndex(), LanguageEnglish - 1);
    // Item 0 is Slovak, shown with its native name and an icon.
    QCOMPARE(child<QComboBox>(&dlg, "CBLng")->itemText(0), u"Slovak (Slovenčina)"_s);
    QVERIFY(!child<QComboBox>(&dlg, "CBLng")->itemIcon(0).isNull());
    QCOMPARE(child<QComboBox>(&dlg, "CBMJ")->currentIndex(), 5);
    QCOMPARE(child<QComboBox>(&dlg, "CBMJ")->currentText(), u"inches"_s);
    QCOMPARE(child<QComboBox>(&dlg, "EMJPl")->currentText(), u"ft2"_s);
    QCOMPARE(child<QComboBox>(&dlg, "EMJDl")->currentText(), u"in"_s);
    QVERIFY(!child<QCheckBox>(&dlg, "ESendEm")->isChecked());
    QVERIFY(child<QCheckBox>(&dlg, "ETlacPlan")->isChecked());
    QCOMPARE(dlg.windowTitle(), u"Program settings"_s);
    // Only lower bounds are checked, so any larger laid-out size passes.
    QVERIFY(dlg.width() >= 412 && dlg.height() >= 162);
}

void SettingsTest::everyWayOfClosingStores_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << u"ok"_s;
    QTest::newRow("Enter") << u"enter"_s;
    QTest::newRow("Esc") << u"esc"_s;
    QTest::newRow("window's close button") << u"close"_s;
}

void SettingsTest::everyWayOfClosingStores()
{
    QFETCH(QString, how);
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Checking the stored default first means a pass below proves that the dialog wrote 2110 over
    // 2030.
    const TProgramSettings before = stored(*tab);
    QCOMPARE(before.AreaUnit, 2030);
    {
        // The dialog lives only inside this block, so the checks after it also cover its
        // destruction.
        TStp dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        changeEverything(dlg);
        // Esc and the title-bar close are expected to store the edits just as OK and Enter do; no
        // way of closing discards them.
        if (how == u"ok")
            QTest::mouseClick(child<QPushButton>(&dlg, "BUloz"), Qt::LeftButton);
        else if (how == u"enter")
            QTest::keyClick(&dlg, Qt::Key_Return);
        else if (how == u"esc")
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close();
        // Every way of closing must hide the dialog.
        QVERIFY(!dlg.isVisible());
    }
    // Checks both the in-memory record and a fresh read of the table, so a change made to only one
    // of them fails.
    for (const TProgramSettings &s : {ProgramSettings, stored(*tab)}) {
        QCOMPARE(s.DimensionUnit, 6);
        QCOMPARE(s.AreaUnit, 2110);
        QCOMPARE(s.LengthUnit, 1100);
        QCOMPARE(s.SendByEmail, 0);
        QCOMPARE(s.MinEdgeLength, 5080);
        QCOMPARE(s.PlanPages, 1);
        // Still Slovak, because changeEverything does not touch CBLng.
        QCOMPARE(s.Language, LanguageSlovak);
    }
    // No message may be raised while storing.
    QCOMPARE(rec.messages, QStringList());
}

// The board, the saw and the allowance are shown and typed in the unit of part dimensions, the
// unit chosen in the dialog itself included; a value out of its range keeps its default.
void SettingsTest::planValuesInTheUnitOfPartDimensions_data()
{
    QTest::addColumn<int>("storedUnit");
    QTest::addColumn<int>("chosenUnit"); // -1: the stored one
    QTest::addColumn<QString>("shownLength");
    QTest::addColumn<QStringList>("typed"); // length, width, kerf, trim, allowance
    QTest::addColumn<QList<qint32>>("expected");
    // 1830 mm becomes 183000 and 3,2 mm becomes 320, so the record keeps hundredths of a
    // millimetre whatever unit is shown.
    QTest::newRow("millimetres") << 0 << -1 << u"2800 mm"_s
                                 << QStringList{u"1830"_s, u"1220"_s, u"3,2"_s, u"0"_s, u"20"_s}
                                 << QList<qint32>{183000, 122000, 320, 0, 2000};
    // Centimetres at index 1: 0,32 cm is 3,2 mm, stored as 320, and a trim of 1 cm is stored as
    // 1000.
    QTest::newRow("centimetres") << 1 << -1 << u"280 cm"_s << QStringList{u"183"_s, u"122"_s, u"0,32"_s, u"1"_s, u"2"_s}
                                 << QList<qint32>{183000, 122000, 320, 1000, 2000};
    // Index 3 is chosen after opening. The default length 280000 then reads "2,8 m", so the fields
    // convert on the change. 0,004 m is 4 mm, stored as 400.
    QTest::newRow("chosen in the dialog: metres")
        << 0 << 3 << u"2,8 m"_s << QStringList{u"1,83"_s, u"1,22"_s, u"0,004"_s, u"0,01"_s, u"0,03"_s}
        << QList<qint32>{183000, 122000, 400, 1000, 3000};
    // The empty length keeps 280000 and the 50 mm kerf keeps 400, while the in-range width, trim
    // and allowance are stored.
    QTest::newRow("an empty board side and a kerf of 5 cm keep their defaults")
        << 0 << -1 << u"2800 mm"_s << QStringList{QString(), u"1220"_s, u"50"_s, u"10"_s, u"30"_s}
        << QList<qint32>{280000, 122000, 400, 1000, 3000};
}

void SettingsTest::planValuesInTheUnitOfPartDimensions()
{
    QFETCH(int, storedUnit);
    QFETCH(int, chosenUnit);
    QFETCH(QString, shownLength);
    QFETCH(QStringList, typed);
    QFETCH(QList<qint32>, expected);
    TestProgramDir dir;
    MessageRecorder rec;
    auto tab = StartTab(dir);
    ProgramSettings.DimensionUnit = qint16(storedUnit);
    TStp dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    if (chosenUnit >= 0) child<QComboBox>(&dlg, "CBMJ")->setCurrentIndex(chosenUnit);
    // The default board length shows in the active unit, with that unit's suffix.
    QCOMPARE(child<TDlEdit>(&dlg, "EDoskaL")->text(), shownLength);
    int i = 0;
    for (const char *name : {"EDoskaL", "EDoskaW", "ERez", "EOrez", "EPridavok"}) {
        TDlEdit *e = child<TDlEdit>(&dlg, name);
        e->setFocus();
        // Selecting all and pressing Delete empties the field first. An empty string in typed then
        // types nothing, which leaves the field blank.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, typed.at(i++));
    }
    child<QCheckBox>(&dlg, "ECenaDoska")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&dlg, "BUloz"), Qt::LeftButton);
    for (const TProgramSettings &s : {ProgramSettings, stored(*tab)}) {
        QCOMPARE(QList<qint32>({s.BoardLength, s.BoardWidth, s.Kerf, s.Trim, s.EdgeAllowance}), expected);
        QCOMPARE(s.PricePerBoard, quint8(1));
        QCOMPARE(s.SecondPrice, quint8(0));
    }
    QCOMPARE(rec.messages, QStringList());
}

// Choosing English turns the main window and the dialog to English before it closes; Esc keeps
// English and stores it.
void SettingsTest::languageSwitchesEveryOpenWindow()
{
    TestProgramDir dir;
    dir.exec(oneJob);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // The main window is already open, so the language switch must reach an existing window, not
    // only windows created later.
    TPl pl;
    pl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pl));
    QCOMPARE(child<QPushButton>(&pl, "BStp")->text(), u"Nastavenie programu"_s);

    TStp dlg(&pl);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(child<QLabel>(&dlg, "LN")->text(), u"Jazyk"_s);
    // Events are processed once, so that any retranslation queued by the change has run before the
    // texts are checked.
    child<QComboBox>(&dlg, "CBLng")->setCurrentIndex(LanguageEnglish - 1);
    QCoreApplication::processEvents();

    QCOMPARE(dlg.windowTitle(), u"Program settings"_s);
    QCOMPARE(child<QLabel>(&dlg, "LN")->text(), u"Language"_s);
    QCOMPARE(child<QComboBox>(&dlg, "CBMJ")->itemText(0), u"millimetres"_s);
    QCOMPARE(child<QPushButton>(&pl, "BStp")->text(), u"Program settings"_s);
    QCOMPARE(child<QToolButton>(&pl, "BPrint")->text(), u"Print"_s);
    // PiecesText follows the active language as well.
    QCOMPARE(PiecesText, u"pc"_s);
    QCOMPARE(ProgramSettings.Language, 0); // the record changes only on closing

    // Esc stores the record like OK; the chosen language is not undone by closing this way.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(ProgramSettings.Language, LanguageEnglish);
    QCOMPARE(stored(*tab).Language, LanguageEnglish);
    QCOMPARE(LanguageDispatcher::activeLanguage(), LanguageEnglish);
}

// The settings command: after the dialog closes, the grids show the new units.
void SettingsTest::commandRedrawsGridsInNewUnits()
{
    TestProgramDir dir;
    dir.exec(oneJob);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Z must be on the job with PC 1, so the main window's grids show that job's rows.
    QVERIFY(TTab::FindPC(1, tab->Z));
    TPl pl;
    pl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pl));
    auto cell = [&](TZTDBGrid *grid, int column) { return grid->model()->index(0, column).data().toString(); };
    const QString mm = cell(pl.gridI(), 3);
    const QString m2 = cell(pl.gridZK(), 5);
    QVERIFY(mm.contains(u"mm"_s));

    bool seen = false;
    // BStpClick runs the dialog modally and does not return until it closes, so the edits come
    // from a zero-delay timer that fires inside the dialog's loop. If no TStp is the active modal
    // widget, the lambda returns and seen stays false.
    QTimer::singleShot(0, &pl, [&] {
        auto *dlg = qobject_cast<TStp *>(QApplication::activeModalWidget());
        if (!dlg) return;
        seen = true;
        child<QComboBox>(dlg, "CBMJ")->setCurrentIndex(1);
        child<QComboBox>(dlg, "EMJPl")->setCurrentIndex(2);
        // The store button ends the modal loop, which lets BStpClick return.
        QTest::mouseClick(child<QPushButton>(dlg, "BUloz"), Qt::LeftButton);
    });
    pl.BStpClick();
    QVERIFY(seen);
    // The grid texts must equal the formatters' output for unit 1 and square feet, which proves
    // the grids were redrawn after the dialog closed.
    QCOMPARE(cell(pl.gridI(), 3), FormatDimension(1, true, 72000));
    QVERIFY(cell(pl.gridZK(), 5) != m2);
    QCOMPARE(cell(pl.gridZK(), 5), FormatArea(UnitSquareFoot, true, 10000000000));
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
