/*
 * Qt Test cases for TBinder, which ties editor controls to the fields of one data view so that the
 * current row follows each edit and a save writes it to the database. Before each test, init
 * builds a fresh program directory, seeds it with Rows and starts a TTab. A test opens the view's
 * row with TryEdit or TryInsert before binding any controls, because the controls show that row as
 * soon as they are bound. MessageRecorder captures the messages a test expects, and storedProduct
 * and productCount read the database directly to check what was committed.
 */
#include "TestSupport.h"
#include "core/data/Tab_f.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/LookupList.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EditorParts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Seed rows inserted by init into every fresh database. The assertions depend on these values:
// product 1 is S1, Skrinka, Biela with 2 pieces, and piece 1 has L 72000, KR 1 and PCP1 3, which
// is why the lookup test expects the name of the ZK row with PC 3.
const QStringList Rows = {
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, KOD, NAZOV, POZN, KS) VALUES (1, 1, 'S1', 'Skrinka', 'Biela', 2)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (1, 1, 1, 'D1', 'Doska biela', 0, 0, 1800, 255)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (2, 1, 3, 'H1', 'Hrana modrá', 0, 0, 200, 16711680)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (3, 1, 3, 'H2', 'Hrana čierna', 0, 0, 200, 0)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1) "
                   "VALUES (1, 1, 1, 1, 'Bok', 1, 2, 72000, 56000, 1, 3)"),
};

// A product editor made of the binder's controls, as an editor window builds it.
struct ProductDialog : QDialog {
    QLineEdit *kod = new QLineEdit(this);
    QLineEdit *naz = new QLineEdit(this);
    QPlainTextEdit *pop = new QPlainTextEdit(this);
    TCountEdit *ks = new TCountEdit(this);
    QPushButton *save = new QPushButton(QStringLiteral("OK"), this);
    // Declared after the widgets, so it is constructed after them. The bindings themselves are
    // made in the constructor body.
    TBinder binder{Tab->ZV, this};

    // Object names let the required-field test find the focused control by name. The default
    // button lets Return in any line edit trigger a save. Each required call applies to the
    // binding just before it, so only the name and the count are required. The loads test clears
    // KOD and still saves, storing NULL.
    ProductDialog()
    {
        auto *l = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{kod, naz, pop, ks, save})
            l->addWidget(w);
        naz->setObjectName(QStringLiteral("ENaz"));
        ks->setObjectName(QStringLiteral("EKs"));
        ks->setRange(1, 999);
        save->setDefault(true);
        const TProductFields &f = Tab->Fields.ZV;
        binder.text(kod, f.KOD, 25)
            .text(naz, f.NAZOV, 60)
            .required(QStringLiteral("name missing"))
            .memo(pop, f.POZN)
            .count(ks, f.KS)
            .required(QStringLiteral("count missing"));
        // A click runs the binder's save. The tests show it accepts the dialog and ends the edit,
        // or leaves both open when a value is refused.
        connect(save, &QPushButton::clicked, &binder, &TBinder::save);
    }
    // Simulated keys and the focus checks need an active window, so callers QVERIFY the result
    // before typing.
    bool showActive()
    {
        show();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }
};

// Code, name, note and pieces as stored, "null" for a null value.
QStringList storedProduct(int key)
{
    QSqlQuery q(Tab->DB());
    q.prepare(QStringLiteral("SELECT KOD, NAZOV, POZN, KS FROM ZV WHERE PC = ?"));
    q.addBindValue(key);
    if (!q.exec() || !q.next()) return {};
    QStringList values;
    for (int i = 0; i < 4; ++i)
        values << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
    return values;
}

// Returns -1 if the count query yields no row, which never equals an expected count.
int productCount()
{
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM ZV"), Tab->DB());
    return q.next() ? q.value(0).toInt() : -1;
}
} // namespace

// Qt Test runs the private slots in declaration order and calls init and cleanup around each one.
// Each _data slot supplies the rows for the slot of the same name without the suffix.
class BinderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }
    void init();
    void cleanup();
    void loadsEditsLiveAndStores();
    void requiredFieldsRefuseInOrderWithFocus_data();
    void requiredFieldsRefuseInOrderWithFocus();
    void everyOtherCloseCancels_data();
    void everyOtherCloseCancels();
    void textPastedOrTyped_data();
    void textPastedOrTyped();
    void countTyped_data();
    void countTyped();
    void countOutsideRangeIsRefusedWhenLeft_data();
    void countOutsideRangeIsRefusedWhenLeft();
    void dimensionAndCheckBoxWriteValues();
    void lookupShowsItsKeyWhereverTheListCursorIs();
    void fieldOfAnotherViewFails_data();
    void fieldOfAnotherViewFails();

private:
    // Recreated for every test, so no test sees another's edits.
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<TTab> m_tab;
};

// QVERIFY returns early from init on failure, and Qt Test then skips that test function. The tab
// is started only after the seed rows are in place.
void BinderTest::init()
{
    m_dir = std::make_unique<TestProgramDir>();
    QVERIFY(m_dir->isValid());
    m_dir->exec(Rows);
    m_tab = StartTab(*m_dir);
    QVERIFY(Tab && !Tab->Terminated());
}

// The tab is released before the directory it was started from.
void BinderTest::cleanup()
{
    m_tab.reset();
    m_dir.reset();
}

// The dialog must be built after TryEdit, and its controls already hold product 1 when it is
// constructed.
void BinderTest::loadsEditsLiveAndStores()
{
    MessageRecorder rec;
    QVERIFY(Tab->TryEdit(Tab->ZV));
    ProductDialog d;
    QCOMPARE(d.kod->text(), QStringLiteral("S1"));
    QCOMPARE(d.naz->text(), QStringLiteral("Skrinka"));
    QCOMPARE(d.pop->toPlainText(), QStringLiteral("Biela"));
    QCOMPARE(d.ks->value(), std::optional<qint64>(2));
    QVERIFY(d.showActive());

    QSignalSpy edited(&d.binder, &TBinder::edited);
    d.naz->setFocus();
    d.naz->selectAll();
    QTest::keyClicks(d.naz, QStringLiteral("Polica"));
    QCOMPARE(Tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("Polica")); // the row follows at once
    // Six key clicks, one per character of "Polica", each raise at least one edited signal.
    // selectAll made the first key replace the old name.
    QVERIFY(edited.count() >= 6);
    d.ks->setFocus();
    // Ctrl+A selects the old count so that "12" replaces it instead of being appended.
    QTest::keyClick(d.ks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.ks, QStringLiteral("12"));
    d.kod->setFocus();
    d.kod->clear();
    QTest::keyClick(d.kod, Qt::Key_Return); // the default button

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(rec.messages.isEmpty());
    QVERIFY(!Tab->ZV->isEditing());
    // The cleared code is stored as NULL, not as an empty string.
    QCOMPARE(storedProduct(1), QString::fromUtf8("null|Polica|Biela|12").split(u'|'));
}

// The first row shows that the name is checked before the count, following the binding order. The
// last row shows that blanks are not trimmed away, so "  " is accepted as a name.
void BinderTest::requiredFieldsRefuseInOrderWithFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("both missing: the name first") << QString() << QString() << "name missing"
                                                  << "ENaz";
    QTest::newRow("count missing once named") << "Dvierka" << QString() << "count missing"
                                              << "EKs";
    QTest::newRow("blanks count as a name") << "  " << QString() << "count missing"
                                            << "EKs";
}

// A refused save shows exactly one message, keeps the dialog open and focuses the refused control.
// The new row stays pending and is not written.
void BinderTest::requiredFieldsRefuseInOrderWithFocus()
{
    QFETCH(QString, name);
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    MessageRecorder rec;
    const int before = productCount();
    QVERIFY(Tab->TryInsert(Tab->ZV));
    ProductDialog d;
    QVERIFY(d.showActive());
    QTest::keyClicks(d.naz, name);
    QTest::keyClicks(d.ks, count);
    QTest::mouseClick(d.save, Qt::LeftButton);

    QCOMPARE(rec.messages, QStringList{message});
    QVERIFY(d.isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(Tab->ZV->isEditing()); // still pending, nothing typed is lost
    QCOMPARE(d.naz->text(), name);
    QCOMPARE(productCount(), before);
}

void BinderTest::everyOtherCloseCancels_data()
{
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<int>("how"); // 0 Esc, 1 close button of the title bar, 2 released unshown
    QTest::newRow("Esc on an edit") << false << 0;
    QTest::newRow("title bar close on an edit") << false << 1;
    QTest::newRow("Esc on a new row") << true << 0;
    QTest::newRow("released without showing, new row") << true << 2;
}

// Only the save button stores anything. Esc and the title-bar close reject the dialog, and case 2
// only destroys it. Either way the pending edit or insert is dropped, and the view's current row
// returns to product 1.
void BinderTest::everyOtherCloseCancels()
{
    QFETCH(bool, newRow);
    QFETCH(int, how);
    MessageRecorder rec;
    const QStringList stored = storedProduct(1);
    const int rows = Tab->ZV->recordCount();
    QVERIFY(newRow ? Tab->TryInsert(Tab->ZV) : Tab->TryEdit(Tab->ZV));
    {
        ProductDialog d;
        if (how != 2) {
            QVERIFY(d.showActive());
            QTest::keyClicks(d.naz, QStringLiteral("Ine"));
            QTest::keyClicks(d.ks, QStringLiteral("5"));
            if (how == 0)
                QTest::keyClick(d.naz, Qt::Key_Escape);
            else
                d.close();
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
    }
    QVERIFY(!Tab->ZV->isEditing());
    QCOMPARE(Tab->ZV->recordCount(), rows);
    QCOMPARE(Tab->ZV->asString(QStringLiteral("NAZOV")), QStringLiteral("Skrinka"));
    QCOMPARE(storedProduct(1), stored);
    // Still one row, so a cancelled insert never reaches the table.
    QCOMPARE(productCount(), 1);
    QVERIFY(rec.messages.isEmpty());
}

// Line breaks (\n, \r, CR LF as one, U+2029) and tabs in pasted text become single blanks. Limits
// count characters, not UTF-16 units: 25 for the code and 60 for the name.
void BinderTest::textPastedOrTyped_data()
{
    const QString smile = QStringLiteral("\U0001F600"); // one character, two UTF-16 units
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("before"); // typed first, the caret then at its end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed"); // after the paste
    QTest::addColumn<QString>("stored");
    // A trailing line feed becomes a trailing blank, which is kept.
    QTest::newRow("name with its line feed") << "naz"
                                             << ""
                                             << "Skrinka\n"
                                             << ""
                                             << "Skrinka ";
    QTest::newRow("name with CR LF inside") << "naz"
                                            << ""
                                            << "Horná\r\nskrinka"
                                            << ""
                                            << "Horná skrinka";
    QTest::newRow("code with a tab") << "kod"
                                     << ""
                                     << "S\t1"
                                     << ""
                                     << "S 1";
    QTest::newRow("name of several lines") << "naz"
                                           << "A"
                                           << "\nB\rC\u2029D"
                                           << ""
                                           << "A B C D";
    // 24 K plus the smile makes 25 characters, although that is 26 UTF-16 units.
    QTest::newRow("code: a character outside the basic plane fits as the last one")
        << "kod" << QString(24, u'K') << smile << "" << QString(24, u'K') + smile;
    // 23 K plus three smiles would be 26 characters. Two smiles fit, and the third is dropped
    // whole rather than split between its two units.
    QTest::newRow("code: pasted past the limit, cut between characters")
        << "kod" << QString(23, u'K') << smile + smile + smile << "" << QString(23, u'K') + smile + smile;
    QTest::newRow("code: nothing fits at the limit") << "kod" << QString(25, u'K') << smile << "" << QString(25, u'K');
    // Replacing each pair of blanks by the smile gives 61 smiles pasted and 60 expected.
    QTest::newRow("name: sixty characters of two units each")
        << "naz"
        << "" << QString(61 * 2, u' ').replace(u"  "_s, smile) << "" << QString(60 * 2, u' ').replace(u"  "_s, smile);
    // 59 N plus the smile reach 60, so neither x nor y is taken.
    QTest::newRow("name: typing stops at the limit")
        << "naz" << QString(59, u'N') << smile << "xy" << QString(59, u'N') + smile;
    // 57 N plus the smile make 58, leaving room for x and y but not z.
    QTest::newRow("name: typing goes on below the limit")
        << "naz" << QString(57, u'N') << smile << "xyz" << QString(57, u'N') + smile + u"xy"_s;
}

void BinderTest::textPastedOrTyped()
{
    QFETCH(QString, edit);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MessageRecorder rec;
    QVERIFY(Tab->TryEdit(Tab->ZV));
    ProductDialog d;
    QVERIFY(d.showActive());
    QLineEdit *e = edit == u"kod"_s ? d.kod : d.naz;
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, before);
    QApplication::clipboard()->setText(pasted);
    // The paste goes through the clipboard and Ctrl+V, as a user's paste does, so the text passes
    // through the edit's own filtering.
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), stored);
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Column 0 of storedProduct is KOD and column 1 is NAZOV.
    QCOMPARE(storedProduct(1).value(edit == u"kod"_s ? 0 : 1), stored);
}

void BinderTest::countTyped_data()
{
    QTest::addColumn<QString>("typed");
    // An empty optional means the edit holds no accepted value for that text.
    QTest::addColumn<std::optional<qint64>>("value");
    QTest::newRow("digits") << QStringLiteral("7") << std::optional<qint64>(7);
    QTest::newRow("blanks around the digits") << QStringLiteral(" 7 ") << std::optional<qint64>(7);
    QTest::newRow("a tab before them") << QStringLiteral("\t12") << std::optional<qint64>(12);
    QTest::newRow("a blank inside") << QStringLiteral("7 7") << std::optional<qint64>();
    QTest::newRow("a sign") << QStringLiteral("-7") << std::optional<qint64>();
    QTest::newRow("blanks only") << QStringLiteral("  ") << std::optional<qint64>();
}

// What the user types: blanks around the number are no reason to refuse it.
void BinderTest::countTyped()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<qint64>, value);
    MessageRecorder rec;
    QDialog d;
    auto *edit = new TCountEdit(&d);
    auto *other = new QLineEdit(&d);
    auto *l = new QVBoxLayout(&d);
    l->addWidget(edit);
    l->addWidget(other);
    edit->setRange(1, 999);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    edit->setFocus();
    // insert puts a tab in as text, where a Tab key click would move focus. textEdited is then
    // raised by hand so the edit reacts as it does to typing.
    edit->insert(typed);
    Q_EMIT edit->textEdited(edit->text());
    QCOMPARE(edit->value(), value);
    // Moving focus away is what triggers the refusal message for text that is not a number.
    other->setFocus();
    // A number with blanks is taken as it is; anything else is refused when the edit is left.
    QCOMPARE(rec.messages.isEmpty(), value.has_value() || typed.trimmed().isEmpty());
}

void BinderTest::countOutsideRangeIsRefusedWhenLeft_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("a click on the store button") << true;
    QTest::newRow("Enter for the default button") << false;
}

// 1000 lies outside the 1 to 999 range set by ProductDialog. Both ways of saving must refuse it
// with the range message, restore the old value and write nothing.
void BinderTest::countOutsideRangeIsRefusedWhenLeft()
{
    QFETCH(bool, byMouse);
    MessageRecorder rec;
    QVERIFY(Tab->TryEdit(Tab->ZV));
    ProductDialog d;
    QVERIFY(d.showActive());
    d.ks->setFocus();
    QTest::keyClick(d.ks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.ks, QStringLiteral("1000"));
    if (byMouse)
        QTest::mouseClick(d.save, Qt::LeftButton);
    else
        QTest::keyClick(d.ks, Qt::Key_Return);
    // After a click, once its button is released.
    QTRY_COMPARE(rec.messages, QStringList{TCountEdit::RangeText(1, 999)});
    QVERIFY(d.isVisible());
    QCOMPARE(QApplication::focusWidget(), d.ks);
    QCOMPARE(d.ks->value(), std::optional<qint64>(2)); // the last accepted value is back
    QCOMPARE(Tab->ZV->asInt(QStringLiteral("KS")), 2);
    QCOMPARE(storedProduct(1).value(3), QStringLiteral("2"));

    // The next click stores what the edit holds now.
    QTest::qWait(1);
    QTest::mouseClick(d.save, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The second click raises no new message, because the edit is back to an accepted value of 2.
    QCOMPARE(rec.messages.size(), 1);
}

// The binder is used without a save button. store returns false and reports the message of the
// first refused required field. On success it writes both values to the row and the database.
void BinderTest::dimensionAndCheckBoxWriteValues()
{
    MessageRecorder rec;
    TDataSet *I = Tab->I;
    QVERIFY(Tab->TryEdit(I));
    QDialog d;
    auto *len = new TDlEdit(&d);
    auto *grain = new QCheckBox(&d);
    len->SetJednotka(1); // centimetres
    TBinder binder(I, &d);
    binder.dimension(len, Tab->Fields.I.L).required(QStringLiteral("length missing")).check(grain, Tab->Fields.I.KR);
    QCOMPARE(len->GetHodnota(), 72000);
    QVERIFY(grain->isChecked());

    len->SetHodnota(0);
    // A length of zero counts as missing for the required check.
    QVERIFY(!binder.store());
    QCOMPARE(rec.messages, QStringList{QStringLiteral("length missing")});

    len->SetHodnota(123456);
    grain->setChecked(false);
    QVERIFY(binder.store());
    // The value set through SetHodnota reaches the field unchanged, and an unchecked box stores 0.
    QCOMPARE(I->asInt(QStringLiteral("L")), 123456);
    QCOMPARE(I->asInt(QStringLiteral("KR")), 0);
    QSqlQuery q(QStringLiteral("SELECT L, KR FROM I WHERE PC = 1"), Tab->DB());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 123456);
    QCOMPARE(q.value(1).toInt(), 0);
}

// The list shows ZKHP names keyed by PC, with a "none" entry when a none text is set. Here that
// gives 3 entries: the two ZKHP rows plus "none". The shown entry comes from the piece's PCP1, not
// from ZKHP's cursor.
void BinderTest::lookupShowsItsKeyWhereverTheListCursorIs()
{
    MessageRecorder rec;
    TDataSet *I = Tab->I, *ZKHP = Tab->ZKHP;
    QCOMPARE(ZKHP->recordCount(), 2);
    QVERIFY(Tab->TryEdit(I));
    QDialog d;
    auto *strip = new TLookupList(&d);
    strip->setList(Tab->Fields.ZKHP.NAZOV, Tab->Fields.ZKHP.PC);
    strip->setNoneText(QStringLiteral("-"));
    TBinder binder(I, &d);
    binder.lookup(strip, Tab->Fields.I.PCP[0]);
    QCOMPARE(strip->count(), 3);
    QCOMPARE(strip->currentText(), QStringLiteral("Hrana čierna"));

    // Another piece moves the list's cursor, and the list rereads: the entry stays.
    for (int r : {0, 1, 0}) {
        // Moving ZKHP's current record makes the list reread, yet the shown entry stays the one
        // matching PCP1 3.
        ZKHP->setRecNo(r);
        QCOMPARE(strip->currentText(), QStringLiteral("Hrana čierna"));
    }
    ZKHP->refresh();
    QCOMPARE(strip->currentText(), QStringLiteral("Hrana čierna"));

    // Choosing never moves the list's cursor either.
    ZKHP->setRecNo(1);
    d.show();
    strip->setFocus();
    // Choosing writes the chosen key to PCP1 at once, and ZKHP's recNo stays at 1.
    QTest::keyClick(strip, Qt::Key_Up); // H2 -> H1
    QCOMPARE(strip->currentText(), QStringLiteral("Hrana modrá"));
    QCOMPARE(I->asInt(QStringLiteral("PCP1")), 2);
    QCOMPARE(ZKHP->recNo(), 1);
    // The "none" entry comes before the first name, so a second Up reaches it, and it writes NULL.
    QTest::keyClick(strip, Qt::Key_Up);                 // the "none" entry
    QVERIFY(I->value(QStringLiteral("PCP1")).isNull()); // the "none" entry clears the side
    QCOMPARE(ZKHP->recNo(), 1);
}

// A handle of a view other than the one a control reads would read and write another view's row
// silently; it fails when the control is bound, naming both views. The views of one table count
// as different views.
void BinderTest::fieldOfAnotherViewFails_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("binder on ZV, name of Z") << "binder"
                                             << "View ZV was given the field NAZOV of view Z";
    QTest::newRow("lookup list: key of ZKHP for names of ZKPM") << "lookup"
                                                                << "View ZKPM was given the field PC of view ZKHP";
    QTest::newRow("lookup list: nothing for a key") << "no key"
                                                    << "View ZKPM was given an unresolved field handle";
}

// Binding throws TFieldError at once, and QFAIL reports a test failure if nothing is thrown.
// Afterwards the edit is still empty, which shows it was not bound to Z's row. The list still
// holds the two names from its first, valid setList; it has no "none" entry because no none text
// was set.
void BinderTest::fieldOfAnotherViewFails()
{
    QFETCH(QString, control);
    QFETCH(QString, message);
    QDialog d;
    auto *edit = new QLineEdit(&d);
    auto *list = new TLookupList(&d);
    // A valid pair, so that the later failing setList has something to leave intact.
    list->setList(Tab->Fields.ZKHP.NAZOV, Tab->Fields.ZKHP.PC);
    TBinder binder(Tab->ZV, &d);
    try {
        if (control == QLatin1String("binder")) binder.text(edit, Tab->Fields.Z.NAZOV);
        if (control == QLatin1String("lookup")) list->setList(Tab->Fields.ZKPM.NAZOV, Tab->Fields.ZKHP.PC);
        if (control == QLatin1String("no key")) list->setList(Tab->Fields.ZKPM.NAZOV, TFieldRef());
        QFAIL("no error");
    } catch (const TFieldError &e) {
        QCOMPARE(e.message(), message);
    }
    // Nothing was bound, and the list still lists the strips.
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Hrana modrá"));
}

// Creates the application object that the widget tests need and runs the slots. The moc include
// supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(BinderTest)
#include "tst_binder.moc"
