/*
 * Opens each window of the program in every language and fails for any visible text that its
 * widget is too small to show, then checks that Qt's own dialog, button, icon-provider and network
 * texts change with the program's language. initTestCase builds one fixture for all rows: the
 * style, the job data in a test program folder and the running data module. Each captionsFit row
 * switches the language, creates a fresh window from CaptionWindows, shows it and passes it to
 * clippedCaptions. clippedCaptions sends each visible child to the check for its kind, and each
 * check adds one readable fault line per clipped text.
 */
#include "CaptionWindows.h"
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/Tab_f.h"
#include "ui/app/Style.h"
#include "ui/windows/Export.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

// Every window in each of the eleven languages: no button, label, column title or tab may be
// too small for its text.
namespace
{

// A job whose grids show every column: a board, a strip, a product with one part.
const QStringList Job = {
    u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"_s,
    u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"_s,
    u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (1, 1, 1, 'D1', 'Doska', 0, 0, 1800, 255)"_s,
    u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (2, 1, 3, 'H1', 'Hrana', 0, 0, 200, 0)"_s,
    u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1) "
    "VALUES (1, 1, 1, 1, 'B1', 'Bok', 1, 2, 72000, 56000, 1, 2)"_s,
};

QString plainText(QString text)
{
    // Strips mnemonic ampersands while keeping escaped ones: a double ampersand is parked as a
    // \x01 character, every remaining ampersand is removed, and the parked ones come back as
    // single ampersands, so "Save && &Quit" becomes "Save & Quit".
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

QString sizeText(const QSize &s)
{
    return QString::number(s.width()) + u'x' + QString::number(s.height());
}

QString describe(const QWidget *w, const QString &text)
{
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + u" \"" + text + u'"';
}

// The size a push button needs for its text and icon, without the style's minimum width.
QSize pushButtonNeeds(const QPushButton *b)
{
    // Fills the style option the way a push button's own size hint would, so the style adds the
    // same frame, margins and default-button border; only the minimum width the style imposes is
    // left out, which would otherwise hide a too-narrow text.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    // Measured with mnemonics shown so an ampersand takes no width; an icon adds its width plus 4
    // px of spacing, and the taller of text and icon sets the height.
    QSize content = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull())
        content = QSize(content.width() + b->iconSize().width() + 4, qMax(content.height(), b->iconSize().height()));
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, content, b);
}

void checkButton(const QAbstractButton *b, QStringList &faults)
{
    if (b->text().isEmpty()) return;
    // Icon-only tool buttons never draw their text, so a long text cannot be clipped there.
    if (auto *tb = qobject_cast<const QToolButton *>(b); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    const auto *pb = qobject_cast<const QPushButton *>(b);
    // Push buttons use the measure above; other buttons such as check boxes and radio buttons fall
    // back to their own size hint.
    const QSize needs = pb ? pushButtonNeeds(pb) : b->sizeHint();
    if (needs.width() > b->width() || needs.height() > b->height())
        faults << describe(b, plainText(b->text())) + u" needs "_s + sizeText(needs) + u", has "_s +
                      sizeText(b->size());
}

void checkLabel(const QLabel *l, QStringList &faults)
{
    if (l->text().isEmpty()) return;
    // A word-wrapped label may be narrower than its one-line text, so only the height it needs at
    // its present width is compared; its size hint would report a width it never has to reach.
    if (l->wordWrap()) {
        const int needs = l->heightForWidth(l->width());
        if (needs > l->height())
            faults << describe(l, l->text()) + u" needs "_s + QString::number(needs) + u" px of height, has "_s +
                          QString::number(l->height());
        return;
    }
    const QSize needs = l->sizeHint();
    if (needs.width() > l->width() || needs.height() > l->height())
        faults << describe(l, l->text()) + u" needs "_s + sizeText(needs) + u", has "_s + sizeText(l->size());
}

void checkHeader(const QHeaderView *h, QStringList &faults)
{
    // Only horizontal headers that have a model are checked, so the row numbers of vertical
    // headers are skipped.
    if (h->orientation() != Qt::Horizontal || !h->model()) return;
    for (int visual = 0; visual < h->count(); ++visual) {
        // Sections are walked in visual order but looked up by logical index, because the model's
        // titles and the section sizes are addressed logically; hidden sections and untitled ones
        // are skipped.
        const int logical = h->logicalIndex(visual);
        const QString title = h->model()->headerData(logical, Qt::Horizontal).toString();
        if (h->isSectionHidden(logical) || title.isEmpty()) continue;
        const int needs = h->sectionSizeHint(logical);
        if (needs > h->sectionSize(logical))
            faults << describe(h, title) + u" needs "_s + QString::number(needs) + u" px, has "_s +
                          QString::number(h->sectionSize(logical));
    }
}

void checkTabs(const QTabBar *bar, QStringList &faults)
{
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = plainText(bar->tabText(i));
        // The bare text width is compared with the whole tab rectangle, so a tab fails only when
        // its text alone is wider than the tab.
        const int needs = bar->fontMetrics().horizontalAdvance(text);
        if (needs > bar->tabRect(i).width())
            faults << describe(bar, text) + u" needs "_s + QString::number(needs) + u" px, has "_s +
                          QString::number(bar->tabRect(i).width());
    }
}

void checkGroupBox(const QGroupBox *box, QStringList &faults)
{
    const QString title = plainText(box->title());
    // The title width plus a fixed 16 px allowance must fit the box's width; an empty title is
    // never reported.
    const int needs = box->fontMetrics().horizontalAdvance(title) + 16;
    if (!title.isEmpty() && needs > box->width())
        faults << describe(box, title) + u" needs "_s + QString::number(needs) + u" px, has "_s +
                      QString::number(box->width());
}

// Every text of a shown window that its widget cannot show whole.
QStringList clippedCaptions(QWidget *window)
{
    QStringList faults;
    // findChildren searches the whole tree, and isVisibleTo skips widgets that are hidden
    // themselves or sit under a hidden ancestor, so only texts the user can see on the shown
    // window count.
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window)) continue;
        // Each widget goes only to the first check its type matches, and buttons are tried first.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            checkButton(b, faults);
        else if (auto *l = qobject_cast<QLabel *>(w))
            checkLabel(l, faults);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            checkHeader(h, faults);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            checkTabs(t, faults);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            checkGroupBox(g, faults);
    }
    return faults;
}

QString errorOfRefusedConnection()
{
    QNetworkAccessManager manager;
    // The reply is declared after the manager, so it is deleted before the manager when the
    // function returns.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(u"http://127.0.0.1:1/"_s))));
    // Waits up to 10 s for the request to end; on a timeout the empty string goes back, which the
    // English check in qtTextsFollowTheLanguage rejects.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000)) return {};
    return reply->errorString();
}

} // namespace

// Data-driven checks that share one data module, one message recorder and one test program folder
// for the whole run.
class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void captionsFit_data();
    void captionsFit();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

private:
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<TTab> m_tab;
};

void TestCaptions::initTestCase()
{
    // The program's style is applied before any window exists, so every measured size comes from
    // that style.
    ApplyProgramStyle(*qApp);
    TTab::SetSystemLanguageOverride(0x1B);
    m_dir = std::make_unique<TestProgramDir>();
    // The job rows are written into the test folder before the data module starts on it, so the
    // windows open with filled grids.
    m_dir->exec(Job);
    m_messages = std::make_unique<MessageRecorder>();
    m_tab = StartTab(*m_dir);
    QVERIFY(m_tab);
}

void TestCaptions::cleanupTestCase()
{
    // Tears down in the reverse order of creation: the data module first, then the message
    // recorder; the program folder goes last with the fixture.
    m_tab.reset();
    m_messages.reset();
}

void TestCaptions::captionsFit_data()
{
    // Rows carry indices rather than the window factories: one row for each window and each
    // language numbered 1 to LanguageCount, for example 13 windows times the language count.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("language");
    const QList<CaptionWindow> windows = CaptionWindows();
    for (int w = 0; w < windows.size(); ++w)
        for (int n = 1; n <= LanguageCount; ++n)
            QTest::addRow("%s, %s", qPrintable(windows[w].name), LanguageAt(n).name) << w << n;
}

void TestCaptions::captionsFit()
{
    QFETCH(int, window);
    QFETCH(int, language);
    // The language is switched before the window is created, so the window builds its texts in
    // that language.
    m_tab->CheckSetLng(language);
    m_tab->NastavHardString();
    // A fresh list is built for each row, and the unique_ptr deletes the window when the row ends;
    // the part editor then also takes its main window with it.
    std::unique_ptr<QWidget> w(CaptionWindows().at(window).create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Pending events are handled after exposure so that layouts have set their final sizes before
    // they are measured.
    QCoreApplication::processEvents();
    const QStringList faults = clippedCaptions(w.get());
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

// The save dialog's own texts and a network error in the program's language; Serbian takes
// Qt's Croatian texts, for which Qt has no Serbian, with the program's Serbian words on top.
void TestCaptions::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int n = 1; n <= LanguageCount; ++n)
        QTest::newRow(LanguageAt(n).name) << n;
}

// Gets the English network error first as a baseline, then switches to the row's language and
// compares each Qt text with its English form.
void TestCaptions::qtTextsFollowTheLanguage()
{
    QFETCH(int, language);
    m_tab->CheckSetLng(LanguageEnglish);
    const QString englishError = errorOfRefusedConnection();
    QVERIFY(!englishError.isEmpty());

    m_tab->CheckSetLng(language);
    // The dialog is created after the switch, so its labels are built from the new catalogue; its
    // look-in label is found by its object name.
    std::unique_ptr<QFileDialog> dialog(CreateExportSaveDialog(nullptr, u"Kuchyňa"_s));
    const auto *lookIn = dialog->findChild<QLabel *>(u"lookInLabel"_s);
    QVERIFY(lookIn);
    const QString error = errorOfRefusedConnection();
    // The standard buttons' texts come from a part of Qt's catalogue that some languages lack.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    const QString yes = buttons.button(QDialogButtonBox::Yes)->text();
    // The save dialog's type column names a folder through a part of the catalogue that only
    // the German one has.
    const QString folder = QFileIconProvider().type(QFileInfo(QDir::tempPath()));
    // English must give the exact English texts; every other language must differ from them,
    // including the mnemonic form of the Yes button.
    if (language == LanguageEnglish) {
        QCOMPARE(lookIn->text(), u"Look in:"_s);
        QCOMPARE(error, englishError);
        QCOMPARE(cancel, u"Cancel"_s);
        QCOMPARE(folder, u"Folder"_s);
    } else {
        QVERIFY2(lookIn->text() != u"Look in:"_s, qPrintable(lookIn->text()));
        QVERIFY2(error != englishError, qPrintable(error));
        QVERIFY2(cancel != u"Cancel"_s, qPrintable(cancel));
        QVERIFY2(yes != u"&Yes"_s, qPrintable(yes));
        QVERIFY2(folder != u"Folder"_s, qPrintable(folder));
    }
    // Serbian is also compared word for word, across several Qt contexts, including print dialog
    // texts that no window here opens.
    if (language == LanguageSerbian) {
        QCOMPARE(lookIn->text(), u"Traži u:"_s);
        QCOMPARE(cancel, u"Otkaži"_s);
        QCOMPARE(folder, u"Fascikla"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), u"Sačuvaj kao"_s);
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Date Modified"), u"Datum izmene"_s);
        QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Next page"), u"Sledeća strana"_s);
        QCOMPARE(QCoreApplication::translate("QPrintWidget", "Printer"), u"Štampač"_s);
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Local file"), u"Lokalna datoteka"_s);
    }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
