/*
 * Runs the main window's job, product and material commands against a test database and stock
 * list, then checks the tables, the main window's combos and the editor dialogs that open. Each
 * test gets a fresh TestProgramDir with a Stock.dat from writeStock and loads rows with exec,
 * mostly the Jobs set. It then starts a Program, clicks a command by object name and drives any
 * modal editor through a ModalScript whose steps act on each dialog as it opens. MessageRecorder
 * records the questions and errors and supplies answers, while ModalMessages shows them as real
 * modal windows for the tests that depend on mouse events around them. count, text and snapshot
 * read the database through Tab->DB() for before-and-after comparisons.
 */
#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/data/DataSet.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/LookupCombo.h"
#include "ui/controls/LookupList.h"
#include "ui/controls/ZTGrid.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EZV_f.h"
#include "ui/editors/EZ_f.h"
#include "ui/windows/Pl_f.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The job, product and material commands as a user runs them from the main window, with the
// job and product editors and the stock browser they open.

namespace
{
// A list from texts separated by '|'.
QStringList L(const char *texts)
{
    // For example, L("P6|P7") gives {"P6", "P7"}.
    return QString::fromUtf8(texts).split(u'|');
}

// Job 1: products 1 (two parts) and 2 (none); a board D1 used by both parts, a strip H1 used
// only as the top strip of part 1, a strip H2 nobody uses. Job 2: one board, no products.
// ZK 1 holds a wrong total, so a job calculation shows in it.
const QStringList Jobs = {
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (2, 'Spálňa')"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'Polica', 2)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (1, 1, 1, 'D1', 'Biela', 99, 0, 1800, 255)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (2, 1, 3, 'H1', 'Hrana biela', 0, 0, 200, 255)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (3, 1, 3, 'H''2', 'Hrana čierna', 0, 0, 200, 0)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (4, 2, 1, 'D1', 'Biela', 0, 0, 1800, 255)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1) "
                   "VALUES (1, 1, 1, 1, 'Bok', 1, 2, 72000, 56000, 1, 2)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (2, 1, 1, 2, 'Dno', 0, 1, 56400, 56000, 1)"),
};

// A stock row in column order: group, type, code, name, a description built from the name, fixed
// values for the rest and no picture.
QVector<QVariant> stockItem(const QString &group, int typ, const QString &kod, const QString &nazov)
{
    return {group, typ, kod, nazov, QString(QStringLiteral("Popis ") + nazov), 1800, 0x00FF00, 10.0, 9.0, QByteArray()};
}

// Boards D1, D2 in one group; strips H1 and H'2 in another.
void writeStock(const TestProgramDir &dir)
{
    // The writer gets the stock columns first, so each row below fills them in the same order.
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addRow(stockItem(QStringLiteral("Dosky"), 1, QStringLiteral("D1"), QStringLiteral("Biela")));
    w.addRow(stockItem(QStringLiteral("Dosky"), 1, QStringLiteral("D2"), QStringLiteral("Dub")));
    w.addRow(stockItem(QStringLiteral("Hrany"), 3, QStringLiteral("H1"), QStringLiteral("Hrana biela")));
    // The code with a quote mark checks that codes are quoted correctly in SQL; Jobs stores it as
    // 'H''2'.
    w.addRow(stockItem(QStringLiteral("Hrany"), 3, QStringLiteral("H'2"), QStringLiteral("Hrana čierna")));
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
}

// Returns the first column of the first row as an int, or -1 when the query fails or returns no
// row.
int count(const QString &sql)
{
    QSqlQuery q(Tab->DB());
    if (!q.exec(sql) || !q.next()) return -1;
    return q.value(0).toInt();
}

QString text(const QString &sql)
{
    QSqlQuery q(Tab->DB());
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<none>");
    // Trimmed, so stored texts compare without surrounding blanks.
    return q.value(0).toString().trimmed();
}

// The state of the tables that the commands change, for before/after comparisons.
QString snapshot()
{
    // For the full Jobs set, the result is "Z=2 ZV=2 ZK=4 I=2 ZV1=Skrinka/1"; section(u' ', 0, 3)
    // takes just the four counts.
    QStringList s;
    for (const char *t : {"Z", "ZV", "ZK", "I"})
        s << QString::fromLatin1(t) + u'=' +
                 QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
    s << QStringLiteral("ZV1=") + text(QStringLiteral("SELECT NAZOV || '/' || KS FROM ZV WHERE PC = 1"));
    return s.join(u' ');
}

// Messages in a modal window of their own, as the program shows them: while one is open, the user
// lets go of a mouse button still held (through the window system, where the open message blocks
// the other windows), then closes it.
class ModalMessages : public MessagePresenter
{
public:
    // Installs itself as the presenter and keeps the one it replaced; the destructor puts that one
    // back, so instances must be destroyed in reverse order of creation.
    ModalMessages() : m_previous(SetMessagePresenter(this)) {}
    ~ModalMessages() override { SetMessagePresenter(m_previous); }
    // Records the text, then runs a real modal dialog that, after 10 ms, releases any button still
    // held and closes itself. The release therefore arrives while the message blocks other
    // windows. It always answers 0.
    int show(int, const QString &text) override
    {
        messages << text;
        QDialog box;
        box.setObjectName(QStringLiteral("message"));
        box.setModal(true);
        QTimer::singleShot(10, &box, [this, &box] {
            releaseHeldButton();
            box.accept();
        });
        box.exec();
        return 0;
    }
    // Presses the left button over a widget, as the window system delivers it.
    void press(QWidget *w)
    {
        m_held = w;
        // The press goes to the top-level QWindow at the widget's centre, so it travels the window
        // system's route and not straight to the widget.
        QTest::mousePress(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
    }
    void releaseHeldButton()
    {
        // Nothing is released when no button is held, or when the held widget has been destroyed,
        // since m_held is a QPointer.
        if (!m_held) return;
        QWidget *w = m_held;
        // The field is cleared before the release, so a message opened during the release cannot
        // release the same button a second time.
        m_held = nullptr;
        QTest::mouseRelease(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
    }
    // If the press opens a message, the button is released inside it and the call here does
    // nothing; otherwise the release happens here.
    void click(QWidget *w)
    {
        press(w);
        releaseHeldButton();
    }
    QStringList messages;

private:
    MessagePresenter *m_previous;
    QPointer<QWidget> m_held;
};

// RunningProgram with its constructors, under a name local to these tests.
struct Program : RunningProgram {
    using RunningProgram::RunningProgram;
};

template <class T> T *in(QWidget *dialog, const char *name)
{
    // Finds a child by object name; returns null when no child of type T has that name.
    return dialog->findChild<T *>(QLatin1String(name));
}

// Steps for the editors.
ModalScript::Step typeAndSave(const char *edit, const QString &typed)
{
    // selectAll makes the typed text replace the old one; the save button is then clicked.
    return [edit, typed](QWidget *d) {
        auto *e = in<QLineEdit>(d, edit);
        e->selectAll();
        QTest::keyClicks(e, typed);
        QTest::mouseClick(in<QPushButton>(d, "BUloz"), Qt::LeftButton);
    };
}
ModalScript::Step pressEsc()
{
    return [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); };
}
} // namespace

class EditorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }
    void init();
    void cleanup();

    void deletingTheOnlyJobMakesTheFirstJobAgain();
    void noToEitherQuestionKeepsEverything_data();
    void noToEitherQuestionKeepsEverything();
    void deletionsStopAtTheirJobOrProduct_data();
    void deletionsStopAtTheirJobOrProduct();
    void failedJobDeletionLeavesEverything();
    void productEditorAnswersAfterACountRefusedByAClick_data();
    void productEditorAnswersAfterACountRefusedByAClick();
    void partEditorKeepsItsLookWithALongMaterialName();
    void editorButtonsNameTheirKeys_data();
    void everyEditorStoresAPastedNameOnOneLine_data();
    void everyEditorStoresAPastedNameOnOneLine();
    void editorButtonsNameTheirKeys();
    void deletionStaysInPlace_data();
    void deletionStaysInPlace();
    void newJobWithItsEditors_data();
    void newJobWithItsEditors();
    void productEditorRunsTheCalculationOnlyForANewCount_data();
    void productEditorRunsTheCalculationOnlyForANewCount();
    void productCountWhoseTotalsDoNotFitStaysInTheEditor();
    void editorsRefuseMissingValuesWithFocus_data();
    void editorsRefuseMissingValuesWithFocus();
    void materialInUseIsNotDeleted_data();
    void materialInUseIsNotDeleted();
    void addRefusesADuplicateAndChangeAllowsIt();
    void plusOverTheMaterialsGridAddsWithoutAProduct();

private:
    std::unique_ptr<TestProgramDir> m_dir;
};

void EditorsTest::init()
{
    // A new program folder with the stock list for each test, before any rows or program start.
    m_dir = std::make_unique<TestProgramDir>();
    QVERIFY(m_dir->isValid());
    writeStock(*m_dir);
}

void EditorsTest::cleanup()
{
    m_dir.reset();
}

void EditorsTest::deletingTheOnlyJobMakesTheFirstJobAgain()
{
    // Only job 1, product 1, material ZK 1 and part 1 (Jobs entries 0, 2, 4 and 8), so the deleted
    // job is the only one.
    m_dir->exec({Jobs.mid(0, 1) + QStringList{Jobs.at(2), Jobs.at(4), Jobs.at(8)}});
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    p.click("BZDel");
    // Both questions are asked and both are answered so that the deletion goes ahead.
    QCOMPARE(rec.messages,
             (QStringList{QStringLiteral("Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?"),
                          QStringLiteral("Zmena je nezvratná ! Naozaj chcete pokračovať ?")}));
    // After its only job is deleted, the program creates a new first job with a first product, so
    // Z and ZV each hold one row.
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Prvá zákazka"));
    QCOMPARE(p.combo("CBZV"), QStringLiteral("Prvý výrobok"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Z")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZV")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZK")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM I")), 0);
    // The in-memory datasets must be empty as well, not just the tables.
    QCOMPARE(Tab->ZK->recordCount(), 0);
    QCOMPARE(Tab->I->recordCount(), 0);
}

void EditorsTest::noToEitherQuestionKeepsEverything_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("firstAnswer");
    QTest::newRow("job, No to the first question") << "BZDel" << false;
    QTest::newRow("job, No to the second question") << "BZDel" << true;
    QTest::newRow("product, No to the first question") << "BZVDel" << false;
    QTest::newRow("product, No to the second question") << "BZVDel" << true;
}

void EditorsTest::noToEitherQuestionKeepsEverything()
{
    QFETCH(QString, button);
    QFETCH(bool, firstAnswer);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    // The first answer comes from the row and the second is always No; with No first, only one
    // question is asked.
    rec.answers = {firstAnswer, false};
    Program p(*m_dir);
    QVERIFY(p.show());
    const QString before = snapshot();
    // The same comparison covers both job and product deletion, because snapshot counts every
    // table they touch.
    p.click(button.toLatin1().constData());
    QCOMPARE(rec.messages.size(), firstAnswer ? 2 : 1);
    QCOMPARE(snapshot(), before);
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Kuchyňa"));
    QCOMPARE(p.combo("CBZV"), QStringLiteral("Skrinka"));
    QCOMPARE(Tab->I->recordCount(), 2);
}

void EditorsTest::deletionsStopAtTheirJobOrProduct_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after"); // Z ZV ZK I rows
    QTest::addColumn<QString>("comboZ");
    QTest::addColumn<QString>("comboZV");
    QTest::addColumn<int>("totalOfD1"); // KS of ZK 1: 99 until a calculation runs
    // The other job keeps its material; the job calculation does not run.
    QTest::newRow("job") << "BZDel"
                         << "Z=1 ZV=0 ZK=1 I=0"
                         << "Spálňa"
                         << "" << -1;
    // The job keeps its materials and the other product; the calculation runs.
    QTest::newRow("product") << "BZVDel"
                             << "Z=2 ZV=1 ZK=4 I=0"
                             << "Kuchyňa"
                             << "Polica" << 0;
}

void EditorsTest::deletionsStopAtTheirJobOrProduct()
{
    QFETCH(QString, button);
    QFETCH(QString, after);
    QFETCH(QString, comboZ);
    QFETCH(QString, comboZV);
    QFETCH(int, totalOfD1);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    p.click(button.toLatin1().constData());
    QCOMPARE(rec.messages.size(), 2);
    QCOMPARE(snapshot().section(u' ', 0, 3), after);
    QCOMPARE(p.combo("CBZ"), comboZ);
    QCOMPARE(p.combo("CBZV"), comboZV);
    // ZK 1 is gone after a job deletion, so COALESCE gives -1; after a product deletion its total
    // is recalculated to 0 because no parts use D1 any more.
    QCOMPARE(count(QStringLiteral("SELECT COALESCE(MAX(KS), -1) FROM ZK WHERE PC = 1")), totalOfD1);
    // Job 2's material ZK 4 survives both kinds of deletion.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZK WHERE PC = 4")), 1);
}

void EditorsTest::failedJobDeletionLeavesEverything()
{
    // The materials refuse to go, after the parts and products have gone in the same transaction.
    m_dir->exec(Jobs + QStringList{QStringLiteral("CREATE EXCEPTION ZK_KEPT 'materials are kept'"),
                                   QStringLiteral("CREATE TRIGGER ZK_NO_DELETE FOR ZK BEFORE DELETE AS "
                                                  "BEGIN EXCEPTION ZK_KEPT; END")});
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    const QString before = snapshot();
    p.click("BZDel");
    // Two questions and then the error raised by the trigger.
    QCOMPARE(rec.messages.size(), 3);
    QVERIFY2(rec.messages.last().contains(QStringLiteral("materials are kept")), qPrintable(rec.messages.last()));
    QCOMPARE(rec.kinds.last(), 2);
    // The rollback restores the parts and products that were deleted earlier in the same
    // transaction.
    QCOMPARE(snapshot(), before);
    QCOMPARE(Tab->Z->recordCount(), 2);
    QCOMPARE(Tab->ZV->recordCount(), 2);
    QCOMPARE(Tab->I->recordCount(), 2);
    // The ZK dataset shows only job 1's materials, PC 1, 2 and 3, so there are 3 rows out of the
    // table's 4.
    QCOMPARE(Tab->ZK->recordCount(), 3);
    QCOMPARE(p.combo("CBZ"), QStringLiteral("Kuchyňa"));
}

void EditorsTest::productEditorAnswersAfterACountRefusedByAClick_data()
{
    QTest::addColumn<QString>("then"); // what the user does once the message is closed
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");
    // After a count is refused, saving stores the new name with the count back at 1.
    QTest::newRow("Enter stores") << "Enter" << int(QDialog::Accepted) << "Skrina/1";
    QTest::newRow("a click on Save stores") << "BUloz" << int(QDialog::Accepted) << "Skrina/1";
    QTest::newRow("a click on Cancel closes") << "BNavrat" << int(QDialog::Rejected) << "Skrinka/1";
}

void EditorsTest::productEditorAnswersAfterACountRefusedByAClick()
{
    QFETCH(QString, then);
    QFETCH(int, result);
    QFETCH(QString, stored);
    m_dir->exec(Jobs);
    Program p(*m_dir);
    QVERIFY(p.show());
    ModalMessages messages;
    ModalScript script;
    int closedWith = -1;
    bool openAfterRefusal = false;
    bool closedAtOnce = false;
    script.then([&](QWidget *d) {
        // Pressing Escape whenever the dialog is still open makes sure a failed check never leaves
        // a modal dialog blocking the test.
        const auto close = qScopeGuard([d] {
            if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
        });
        auto *dialog = qobject_cast<QDialog *>(d);
        // Records the dialog's result code, compared later with the row's expected result.
        connect(dialog, &QDialog::finished, dialog, [&closedWith](int r) { closedWith = r; });
        auto *naz = in<QLineEdit>(d, "ENaz");
        naz->setFocus();
        naz->selectAll();
        QTest::keyClicks(naz, QStringLiteral("Skrina"));
        auto *ks = in<QLineEdit>(d, "EKs");
        ks->setFocus();
        ks->selectAll();
        // A count of 0 lies outside the range from 1 to 999, so the save is refused.
        QTest::keyClicks(ks, QStringLiteral("0"));
        // The click goes through ModalMessages, so the refusal opens while the button is still
        // held and the release happens inside it.
        messages.click(in<QPushButton>(d, "BUloz"));
        QTRY_COMPARE(messages.messages.size(), 1);
        openAfterRefusal = d->isVisible();
        // Activates the editor again, as the window manager would once the message closes, so keys
        // reach it.
        QApplication::setActiveWindow(d); // the window manager's part once the message is closed
        if (then == u"Enter"_s)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Return);
        else
            messages.click(in<QPushButton>(d, then.toLatin1().constData()));
        // The editor must close with the very first Enter or click after the message.
        closedAtOnce = !d->isVisible();
    });
    p.click("BZVEd");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(messages.messages, QStringList{TCountEdit::RangeText(1, 999)});
    QVERIFY(openAfterRefusal);
    QVERIFY(closedAtOnce);
    QCOMPARE(closedWith, result);
    QCOMPARE(text(QStringLiteral("SELECT NAZOV || '/' || KS FROM ZV WHERE PC = 1")), stored);
}

void EditorsTest::partEditorKeepsItsLookWithALongMaterialName()
{
    const QString longName = QStringLiteral("Dubová dýha prírodná ") + QString(39, u'x');
    // Material 5 gets a 60-character name, and part 1 is switched to use it.
    m_dir->exec(Jobs + QStringList{QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                                                  "VALUES (5, 1, 1, 'D9', '%1', 0, 0, 1800, 255)")
                                       .arg(longName),
                                   QStringLiteral("UPDATE I SET PCMAT = 5 WHERE PC = 1")});
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    // Makes part 1 the current part, so BIEd opens the editor on it.
    QVERIFY(TTab::FindPC(1, Tab->I));
    ModalScript script;
    script.then([&](QWidget *d) {
        const auto close = qScopeGuard([d] { QTest::keyClick(d, Qt::Key_Escape); });
        auto *material = in<QComboBox>(d, "CBZ");
        QCOMPARE(material->currentText(), longName);
        // The editor's own width; the name is elided inside the list.
        QCOMPARE(d->width(), 357);
        QVERIFY(material->geometry().right() < d->width());
        // The main window's larger font is for its own job list only.
        const int editorFont = QFontInfo(in<QLineEdit>(d, "ENaz")->font()).pixelSize();
        QCOMPARE(QFontInfo(material->font()).pixelSize(), editorFont);
        QCOMPARE(QFontInfo(in<QComboBox>(d, "EP1")->font()).pixelSize(), editorFont);
        // The main window's job list uses a larger font than the editor's fields.
        QVERIFY(QFontInfo(p.child<QComboBox>("CBZ")->font()).pixelSize() > editorFont);
        // One blank between the count and the pieces word.
        QCOMPARE(in<QLineEdit>(d, "EMn")->text(), QStringLiteral("2 ks"));
    });
    p.click("BIEd");
    QCOMPARE(script.pending(), 0);
}

void EditorsTest::editorButtonsNameTheirKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("editor");
    QTest::newRow("job") << "BZEd"
                         << "EZ";
    QTest::newRow("product") << "BZVEd"
                             << "EZV";
    QTest::newRow("part") << "BIEd"
                          << "EI";
}

void EditorsTest::editorButtonsNameTheirKeys()
{
    QFETCH(QString, command);
    QFETCH(QString, editor);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    QStringList tips;
    ModalScript script;
    script.then([&](QWidget *d) {
        // Each editor's Save and Cancel buttons must name their keys in their tooltips.
        tips << in<QPushButton>(d, "BUloz")->toolTip() << in<QPushButton>(d, "BNavrat")->toolTip();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    p.click(command.toLatin1().constData());
    // Exactly one dialog opens, and it is that command's editor.
    QCOMPARE(script.seen, QStringList{editor});
    QCOMPARE(tips, (QStringList{QStringLiteral("Uložiť [Enter]"), QStringLiteral("Zrušiť [Esc]")}));
}

void EditorsTest::everyEditorStoresAPastedNameOnOneLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stored"); // the query of the stored text
    QTest::newRow("job name") << "BZEd"
                              << "ENaz"
                              << "SELECT NAZOV FROM Z WHERE PC = 1";
    QTest::newRow("product code") << "BZVEd"
                                  << "EKod"
                                  << "SELECT KOD FROM ZV WHERE PC = 1";
    QTest::newRow("product name") << "BZVEd"
                                  << "ENaz"
                                  << "SELECT NAZOV FROM ZV WHERE PC = 1";
    QTest::newRow("part code") << "BIEd"
                               << "EKod"
                               << "SELECT KOD FROM I WHERE PC = 1";
    QTest::newRow("part name") << "BIEd"
                               << "ENaz"
                               << "SELECT NAZOV FROM I WHERE PC = 1";
}

void EditorsTest::everyEditorStoresAPastedNameOnOneLine()
{
    QFETCH(QString, command);
    QFETCH(QString, edit);
    QFETCH(QString, stored);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    // Makes part 1 the current part, for the part rows.
    QVERIFY(TTab::FindPC(1, Tab->I));
    ModalScript script;
    const QByteArray name = edit.toLatin1();
    script.then([&](QWidget *d) {
        auto *e = in<QLineEdit>(d, name.constData());
        e->setFocus();
        e->selectAll();
        // The text holds a tab, a CRLF and a final LF; each break becomes one blank, and the
        // trailing one is removed by trimming.
        QApplication::clipboard()->setText(QStringLiteral("A1\tdvere\r\nľavé\n"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Return);
        // Escape only if Enter did not already close the editor.
        if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
    });
    p.click(command.toLatin1().constData());
    QCOMPARE(script.pending(), 0);
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(text(stored), QStringLiteral("A1 dvere ľavé")); // trimmed by text()
}

void EditorsTest::deletionStaysInPlace_data()
{
    QTest::addColumn<bool>("parts"); // parts with "-" over their grid, else products with their button
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("current"); // after the first and after the second deletion
    QTest::addColumn<QStringList>("numbers"); // of the current part, numbered again from 1
    // Deleting P5 makes P6 current and renumbers it to 5; deleting again leaves P7 current, which
    // is now number 5 as well.
    QTest::newRow("part 5 of 7: the one that took its number") << true << "P5" << L("P6|P7") << L("5|5");
    QTest::newRow("first part") << true << "P1" << L("P2|P3") << L("1|1");
    // Deleting the last part makes the new last part current: P6, numbered 6, then P5, numbered 5.
    QTest::newRow("last part: the new last one") << true << "P7" << L("P6|P5") << L("6|5");
    // Deleting the middle product makes the next one current; deleting that one, now last, falls
    // back to Skrinka.
    QTest::newRow("middle product: the next one") << false << "Polica" << L("Stol|Skrinka") << QStringList();
    QTest::newRow("last product: the new last one") << false << "Stol" << L("Polica|Skrinka") << QStringList();
}

void EditorsTest::deletionStaysInPlace()
{
    QFETCH(bool, parts);
    QFETCH(QString, start);
    QFETCH(QStringList, current);
    QFETCH(QStringList, numbers);
    // One job with three products; product 1 gets seven parts, P1 to P7, with PCX equal to n.
    QStringList rows = {QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
                        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"),
                        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'Polica', 1)"),
                        QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 1, 'Stol', 1)")};
    for (int n = 1; n <= 7; ++n)
        rows << QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W) "
                               "VALUES (%1, 1, 1, %1, 'P%1', 0, 1, 10000, 10000)")
                    .arg(n);
    m_dir->exec(rows);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    TDataSet *view = parts ? Tab->I : Tab->ZV;
    // Makes the starting row current in its dataset before any deletion.
    QVERIFY(view->locate(parts ? Tab->Fields.I.NAZOV : Tab->Fields.ZV.NAZOV, start));
    auto *gi = p.grid("GI");
    for (int n = 0; n < current.size(); ++n) {
        const QString &expected = current.at(n);
        if (parts) {
            gi->setFocus();
            // Typing "-" over the parts grid deletes the current part.
            QTest::keyClicks(gi, QStringLiteral("-"));
        } else {
            p.click("BZVDel");
        }
        const QString name = view->asString(QStringLiteral("NAZOV")).trimmed();
        QCOMPARE(name, expected);
        if (parts) {
            QCOMPARE(Tab->Fields.I.PCX.asInt(), numbers.at(n).toInt());
            // The grid's current row must follow the dataset's current record.
            QCOMPARE(gi->currentIndex().row(), Tab->I->recNo());
        } else {
            QCOMPARE(p.combo("CBZV"), expected);
        }
    }
    // Each product deletion asks its questions, so at least two messages are recorded.
    QVERIFY(rec.messages.size() >= 2);
}

void EditorsTest::newJobWithItsEditors_data()
{
    QTest::addColumn<bool>("saveJob");
    QTest::addColumn<bool>("saveProduct");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("after");
    QTest::newRow("job editor cancelled: nothing stored, no product editor") << false << false << L("EZ") << "Z=2 ZV=2";
    QTest::newRow("product editor cancelled: a job without products") << true << false << L("EZ|EZV") << "Z=3 ZV=2";
    QTest::newRow("both saved") << true << true << L("EZ|EZV") << "Z=3 ZV=3";
}

void EditorsTest::newJobWithItsEditors()
{
    QFETCH(bool, saveJob);
    QFETCH(bool, saveProduct);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, after);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    ModalScript script;
    // The first step handles the job editor; the product editor opens only after the job is saved.
    script.then(saveJob ? typeAndSave("ENaz", QStringLiteral("Kupelna")) : pressEsc());
    script.then([saveProduct](QWidget *d) {
        // A new product starts with one piece.
        QCOMPARE(in<QLineEdit>(d, "EKs")->text(), QStringLiteral("1 ks"));
        saveProduct ? typeAndSave("ENaz", QStringLiteral("Umyvadlo"))(d) : pressEsc()(d);
    });
    p.click("BZNew");
    QCOMPARE(script.seen, dialogs);
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(snapshot().section(u' ', 0, 1), after);
    // Neither dataset is left in edit mode, whether its editor saved or was cancelled.
    QVERIFY(!Tab->Z->isEditing());
    QVERIFY(!Tab->ZV->isEditing());
    QCOMPARE(p.combo("CBZ"), saveJob ? QStringLiteral("Kupelna") : QStringLiteral("Kuchyňa"));
    // The saved product's name, empty for a new job without products, or the original product when
    // nothing was saved.
    QCOMPARE(p.combo("CBZV"), saveProduct ? QStringLiteral("Umyvadlo")
                              : saveJob   ? QString()
                                          : QStringLiteral("Skrinka"));
    if (saveProduct) QCOMPARE(text(QStringLiteral("SELECT KS FROM ZV WHERE NAZOV = 'Umyvadlo'")), QStringLiteral("1"));
}

void EditorsTest::productEditorRunsTheCalculationOnlyForANewCount_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("totalOfD1");
    QTest::newRow("new name: no calculation") << "ENaz"
                                              << "Skrina"
                                              << "Skrina/1" << 99;
    QTest::newRow("new count: the calculation runs") << "EKs"
                                                     << "3"
                                                     << "Skrinka/3" << 9;
}

void EditorsTest::productEditorRunsTheCalculationOnlyForANewCount()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, totalOfD1);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    ModalScript script;
    const QByteArray name = edit.toLatin1();
    script.then([&](QWidget *d) {
        QCOMPARE(in<QLineEdit>(d, "ENaz")->text(), QStringLiteral("Skrinka"));
        auto *e = in<QLineEdit>(d, name.constData());
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        QTest::keyClick(e, Qt::Key_Return);
    });
    p.click("BZVEd");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(text(QStringLiteral("SELECT NAZOV || '/' || KS FROM ZV WHERE PC = 1")), stored);
    QCOMPARE(count(QStringLiteral("SELECT KS FROM ZK WHERE PC = 1")), totalOfD1);
    // The combo shows the product's name, which is stored's text before the slash.
    QCOMPARE(p.combo("CBZV"), stored.section(u'/', 0, 0));
}

// Totals that cannot be stored refuse the count with them: the editor stays open with the message
// and the typed count, and a count that fits is stored with its totals.
void EditorsTest::productCountWhoseTotalsDoNotFitStaysInTheEditor()
{
    // Product 1 now has 33 + 1 pieces of D1: 999 products make 33966, more than a total holds.
    m_dir->exec(Jobs + QStringList{QStringLiteral("UPDATE I SET KS = 33 WHERE PC = 1")});
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    const QString before = snapshot();
    ModalScript script;
    bool stillOpen = false;
    QString shownCount;
    int pendingCount = 0;
    QString storedWhileOpen;
    script.then([&](QWidget *d) {
        auto *ks = in<QLineEdit>(d, "EKs");
        ks->setFocus();
        ks->selectAll();
        QTest::keyClicks(ks, QStringLiteral("999"));
        QTest::mouseClick(in<QPushButton>(d, "BUloz"), Qt::LeftButton);
        stillOpen = d->isVisible();
        shownCount = ks->text();
        // The count waiting in ZV's edit buffer while the editor is open, or -1 when ZV is not in
        // edit mode.
        pendingCount = Tab->ZV->isEditing() ? Tab->Fields.ZV.KS.asInt() : -1;
        // Nothing has reached the database while the refused count waits.
        storedWhileOpen = snapshot();
        // Corrected, it is stored.
        ks->setFocus();
        ks->selectAll();
        QTest::keyClicks(ks, QStringLiteral("2"));
        QTest::mouseClick(in<QPushButton>(d, "BUloz"), Qt::LeftButton);
    });
    p.click("BZVEd");
    QCOMPARE(script.pending(), 0);
    QVERIFY(stillOpen);
    QCOMPARE(shownCount, QStringLiteral("999 ks"));
    QCOMPARE(pendingCount, 999);
    QCOMPARE(storedWhileOpen, before);
    // The general message with the D1 total that does not fit, 34 × 999 = 33966, in brackets.
    QCOMPARE(rec.messages, QStringList{TTab::Text(5) + QStringLiteral("\r\n(") +
                                       TTab::UnfitTotalText(QStringLiteral("D1"), 33966, false) + u')'});
    QCOMPARE(text(QStringLiteral("SELECT NAZOV || '/' || KS FROM ZV WHERE PC = 1")), QStringLiteral("Skrinka/2"));
    // With 34 pieces of D1 for each product, a count of 2 gives 68.
    QCOMPARE(count(QStringLiteral("SELECT KS FROM ZK WHERE PC = 1")), 68);
    QVERIFY(!Tab->ZV->isEditing());
}

void EditorsTest::editorsRefuseMissingValuesWithFocus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clear"); // the edit emptied before saving
    QTest::addColumn<QString>("message");
    QTest::newRow("job without a name") << "BZEd"
                                        << "ENaz"
                                        << "Zadajte názov !";
    QTest::newRow("product without a name") << "BZVEd"
                                            << "ENaz"
                                            << "Zadajte názov !";
    QTest::newRow("product without a count") << "BZVEd"
                                             << "EKs"
                                             << "Zadajte počet výrobkov !";
}

void EditorsTest::editorsRefuseMissingValuesWithFocus()
{
    QFETCH(QString, button);
    QFETCH(QString, clear);
    QFETCH(QString, message);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    const QString before = snapshot();
    ModalScript script;
    const QByteArray name = clear.toLatin1();
    QString focused;
    bool stillOpen = false;
    script.then([&](QWidget *d) {
        auto *e = in<QLineEdit>(d, name.constData());
        e->setFocus();
        e->selectAll();
        // Delete removes the selected text, leaving the edit empty.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Return);
        stillOpen = d->isVisible();
        // After the refusal, focus must be on the edit that was emptied.
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    p.click(button.toLatin1().constData());
    QCOMPARE(rec.messages, QStringList{message});
    QVERIFY(stillOpen);
    QCOMPARE(focused, clear);
    QCOMPARE(snapshot(), before); // Esc afterwards leaves the row as it was
    QVERIFY(!Tab->Z->isEditing() && !Tab->ZV->isEditing());
}

void EditorsTest::materialInUseIsNotDeleted_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("deleted");
    // Material 1 is the board of both parts of product 1.
    QTest::newRow("board of parts") << 1 << false;
    // Material 2 is used only as PCP1 of part 1.
    QTest::newRow("only a strip of one part") << 2 << false;
    // Material 3 is used nowhere, so it is deleted after a single question.
    QTest::newRow("unused strip") << 3 << true;
}

void EditorsTest::materialInUseIsNotDeleted()
{
    QFETCH(int, material);
    QFETCH(bool, deleted);
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    // The second product is current: the use is by a part of another product of the job.
    QComboBox *cbzv = p.child<QComboBox>("CBZV");
    cbzv->setFocus();
    // Down in CBZV selects product 2, which has no parts, so the use found is by a part of another
    // product.
    QTest::keyClick(cbzv, Qt::Key_Down);
    QCOMPARE(Tab->I->recordCount(), 0);
    QVERIFY(TTab::FindPC(material, Tab->ZK));
    p.click("BZKDel");
    QCOMPARE(rec.messages,
             deleted ? QStringList{QStringLiteral("Skutočne chcete vymazať túto položku ?")}
                     : QStringList{QStringLiteral("Nemôžem vymazať túto položku, pretože už bola použitá !")});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZK WHERE PC = %1").arg(material)), deleted ? 0 : 1);
    QCOMPARE(Tab->ZK->findRow(QStringLiteral("PC"), material) >= 0, !deleted);
    // A deleted material must also be gone from ZKPM and ZKHP, and a kept one must remain in one
    // of them.
    QCOMPARE(Tab->ZKPM->findRow(QStringLiteral("PC"), material) >= 0 ||
                 Tab->ZKHP->findRow(QStringLiteral("PC"), material) >= 0,
             !deleted);
}

void EditorsTest::addRefusesADuplicateAndChangeAllowsIt()
{
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    // Add: the browser opens on the first group; D1 is already in the job, D2 is not.
    ModalScript add;
    bool refusedStaysOpen = false;
    add.then([&](QWidget *d) {
        auto *gs = in<TZTDBGrid>(d, "GS");
        // The browser opens on D1, which job 1 already holds, so BSel is refused.
        QCOMPARE(Tab->S->asString(QStringLiteral("Kod")), QStringLiteral("D1"));
        QTest::mouseClick(in<QPushButton>(d, "BSel"), Qt::LeftButton);
        refusedStaysOpen = d->isVisible();
        gs->setFocus();
        QTest::keyClick(gs, Qt::Key_Down);
        // Return over the grid selects D2, the next row.
        QTest::keyClick(gs, Qt::Key_Return); // the select command of the items grid
    });
    p.click("BZKNew");
    QCOMPARE(rec.messages, QStringList{QStringLiteral("Tento materiál sa už v zákazke nachádza !")});
    QVERIFY(refusedStaysOpen);
    // The new material gets PC 5 with a count of 0 and PLDL 0.
    QCOMPARE(
        text(QStringLiteral("SELECT TRIM(NAZOV) || '/' || TRIM(KOD) || '/' || KS || '/' || PLDL FROM ZK WHERE PC = 5")),
        QStringLiteral("Dub/D2/0/0"));
    QCOMPARE(Tab->ZKPM->recordCount(), 2);

    // Change the strip H1 (used by part 1) to H'2, which the job holds already: allowed, key kept.
    rec.messages.clear();
    // Makes ZK 2, which holds H1, current for BZKDEd.
    QVERIFY(TTab::FindPC(2, Tab->ZK));
    ModalScript change;
    change.then([&](QWidget *d) {
        // Only strip groups, opened on the material's own item.
        QCOMPARE(Tab->SSk->recordCount(), 1);
        QCOMPARE(Tab->S->asString(QStringLiteral("Kod")), QStringLiteral("H1"));
        auto *gs = in<TZTDBGrid>(d, "GS");
        gs->setFocus();
        QTest::keyClick(gs, Qt::Key_Down);
        QTest::mouseClick(in<QPushButton>(d, "BSel"), Qt::LeftButton);
    });
    p.click("BZKEd");
    QCOMPARE(rec.messages, QStringList());
    // The material keeps its key, so part 1's PCP1 still points to it.
    QCOMPARE(Tab->ZK->key(), 2);
    QCOMPARE(text(QStringLiteral("SELECT KOD FROM ZK WHERE PC = 2")), QStringLiteral("H'2"));
    // Job 1 now holds H'2 twice: the changed material and the original ZK 3.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZK WHERE PCZ = 1 AND KOD = 'H''2'")), 2);
    QCOMPARE(count(QStringLiteral("SELECT PCP1 FROM I WHERE PC = 1")), 2);
    QCOMPARE(Tab->ZKHP->valueAt(Tab->ZKHP->findRow(QStringLiteral("PC"), 2), QStringLiteral("NAZOV")).toString(),
             QStringLiteral("Hrana čierna"));
}

void EditorsTest::plusOverTheMaterialsGridAddsWithoutAProduct()
{
    m_dir->exec(Jobs);
    MessageRecorder rec;
    Program p(*m_dir);
    QVERIFY(p.show());
    QComboBox *cbz = p.child<QComboBox>("CBZ");
    cbz->setFocus();
    // Down in CBZ selects job 2, which has no products.
    QTest::keyClick(cbz, Qt::Key_Down); // job 2: no products
    // Runs TimTimer at once, so the button states are checked after it has run.
    p.pl->TimTimer();
    // The New button is disabled without a product, yet "+" over the grid still adds.
    QVERIFY(!p.child<QToolButton>("BZKNew")->isEnabled());
    ModalScript add;
    add.then([](QWidget *d) {
        auto *gsk = in<TZTDBGrid>(d, "GSk");
        gsk->setFocus();
        // Down in GSk moves to the second group, the one with the strips.
        QTest::keyClick(gsk, Qt::Key_Down); // the strips
        QTest::mouseClick(in<QPushButton>(d, "BSel"), Qt::LeftButton);
    });
    auto *gzk = p.child<TZTDBGrid>("GZK");
    gzk->setFocus();
    QTest::keyClicks(gzk, QStringLiteral("+"));
    QCOMPARE(add.pending(), 0);
    // Job 2 now holds its board and the new strip.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZK WHERE PCZ = 2")), 2);
    QCOMPARE(Tab->ZKHP->recordCount(), 1);
}

QTEST_MAIN(EditorsTest)
#include "tst_editors.moc"
