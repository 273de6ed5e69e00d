/*
 * Checks how a job is exported to a semicolon-separated file, how the Export command asks for a
 * file name and encoding and then writes and can mail the file, and how the mail helper is called.
 * Field and record formatting is tested directly on ExportRecord and TExportWriter. For whole
 * jobs, each case builds a database from SQL in a TestProgramDir, opens it with StartTab and makes
 * the job current with TTab::FindPC. It then builds lines with BuildJobExportLines or runs
 * ExportCurrentJob. DialogStub answers the save dialog, MessageRecorder collects messages and
 * answers questions, and MailRecorder records mail-program calls and supplies their outcome.
 */
#include "ExportStubs.h"
#include "TestSupport.h"
#include "core/data/Tab_f.h"
#include "core/output/Email.h"
#include "core/output/ExportWriter.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/windows/Export.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// The job export file, the Export command around it and the order e-mail.
namespace
{

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one; cases that read fixtures check for non-empty content before comparing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds an SQL string literal by doubling every single quote and wrapping the result in single
// quotes, so O'Neil becomes 'O''Neil'. This lets cases insert texts with quotes, CR LF or no-break
// spaces without escaping them by hand.
QString sqlText(const QString &s)
{
    return u'\'' + QString(s).replace(u"'"_s, u"''"_s) + u'\'';
}

// Job 1, the kitchen: boards 10 (DTD18) and 11, strips 20 (ABS2) and 21; product 1 with one part.
QStringList kitchenJob()
{
    // The part has KR 1, KS 2, L 72000 and W 56000, exported as 720 and 560. It uses material 10
    // and strip 20 in slots 1 and 3, so its line carries DTD18 once and ABS2 twice. Materials 11
    // and 21 are unused by this part; notesAndTextsOfTheDatabase uses them.
    return {
        u"INSERT INTO Z (PC, NAZOV, POZN) VALUES (1, 'Kuchyňa', 'Dvere; lesk')"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (1, 1, 'D1', 'Skrinka', 2)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (10, 1, 1, 'DTD18', 'Doska', 0, 0, 1800, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (11, 1, 1, 'DTD10', 'Tenká', 0, 0, 1000, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (20, 1, 3, 'ABS2', 'Hrana', 0, 0, 200, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (21, 1, 3, 'ABS1', 'Úzka', 0, 0, 100, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (1, 1, 1, 1, 'B1', 'Bok', 1, 2, 72000, 56000, 10, 20, 0, 20, 0)"_s,
    };
}

// Each section is headed by a bracketed table name, lines end in CR LF, and an empty line
// separates sections, with none after the last one. The job note is quoted because it holds a
// semicolon.
const QString kitchenText = u"[~(Z)~]\r\n"
                            ";;Kuchyňa;\"Dvere; lesk\";;;;;0;-\r\n"
                            "\r\n"
                            "[~(ZV)~]\r\n"
                            "D1;Skrinka;;2;;+;-\r\n"
                            "\r\n"
                            "[~(I)~]\r\n"
                            "DTD18;;B1;Bok;;2;+;720;560;ABS2;;;;;;ABS2;;;;;;;;;-\r\n"_s;

// A stock list of one supplier record, as the supplier gives it.
void writeSupplierStock(const TestProgramDir &dir, const QString &address)
{
    // AddStockColumns gives the column layout. The fifth value packs number, address, web page and
    // street into one CR LF separated text, the form from which the supplier's e-mail address is
    // taken.
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addRow({QVariant(), -1, QVariant(), QVariant(),
              QString(u"123\r\n"_s + address + u"\r\nwww.example.com\r\nStreet 1"_s), 0, 0, 0.0, 0.0, QVariant()});
    // A failed open stops the calling case through QVERIFY before anything is written.
    QFile f(dir.path() + u"Stock.dat"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
}

// A supplier row such as the stock list gives.
void setSupplierAddress(TTab &tab, const QString &address)
{
    // Replaces the supplier rows with one row carrying the given address. Refresh or open shows
    // the new row whichever state the table was in, and last() makes it current.
    DefineStockTables();
    tab.Dod->clearRows();
    tab.Dod->appendRow({u"Street 1"_s, u"123"_s, address, u"www.example.com"_s, QByteArray()});
    if (tab.Dod->isActive())
        tab.Dod->refresh();
    else
        tab.Dod->open();
    tab.Dod->last();
}

} // namespace

// Registers the status enum with the meta-type system so it can be a column of mailOutcomes_data.
Q_DECLARE_METATYPE(MailLauncher::Status)

class ExportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init before each test function and each data row. Resetting the shared state
    // there keeps a changed SendByEmail or locale from reaching the next case.
    void init();
    void cleanup();

    void fieldValues_data();
    void fieldValues();
    void recordsEndAtTheirLastValue();

    void kitchenJobInEveryEncoding_data();
    void kitchenJobInEveryEncoding();
    void productsWithoutPartsAreLeftOut();
    void notesAndTextsOfTheDatabase();
    void jobReadWithoutWalkingTheViews();

    void ansiCodePage_data();
    void ansiCodePage();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
    void utf7DecodesBack_data();
    void utf7DecodesBack();

    void saveDialog();
    void saveDialogKeepsUserForMissingFolder();
    void commandWritesAndMails();
    void commandProposesCleanName_data();
    void commandProposesCleanName();
    void nothingWrittenNorMailed_data();
    void nothingWrittenNorMailed();
    void overwriteConfirmedReplacesFile();
    void readFailureWritesNothing();
    void writeFailureIsReported_data();
    void writeFailureIsReported();

    void mailOutcomes_data();
    void mailOutcomes();
    void missingAttachmentStartsNoHelper();
    void mailArguments_data();
    void mailArguments();

private:
    // Lives as long as the test object, so files under it stay for the whole run. Cases writing a
    // fixed name there remove that file first.
    QTemporaryDir m_out;
    // Whatever a case forgets, no real mail program is ever started.
    std::unique_ptr<MailRecorder> m_noRealMail;
    // A job exported again goes on past the changes since its last order.
    std::unique_ptr<ReviewStub> m_goOn;
};

void ExportTest::init()
{
    // The expected decimal commas and Slovak messages in the cases are written for this setting
    // and the Slovak override below.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // A default-constructed settings object drops whatever a previous case changed, such as
    // SendByEmail.
    ProgramSettings = TProgramSettings();
    TTab::SetSystemLanguageOverride(0x1B); // a Slovak system
    // Each case gets fresh recorders; cleanup destroys them before the next init creates new ones.
    m_noRealMail = std::make_unique<MailRecorder>();
    m_goOn = std::make_unique<ReviewStub>();
}

void ExportTest::cleanup()
{
    m_noRealMail.reset();
    m_goOn.reset();
    QLocale::setDefault(QLocale::system());
}

// ---- Field values and records ------------------------------------------------------------------

void ExportTest::fieldValues_data()
{
    // Each value goes into the second position of a record whose first is "A".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("line");

    // Lengths are given in hundredths of a millimetre and written with a decimal comma, dropping
    // trailing zeros of the fraction. For example, 123450 gives 1234,50 and then 1234,5, while
    // 100000 gives 1000 with no comma at all.
    QTest::newRow("length 1000 mm") << u"length"_s << QVariant(100000) << u"A;1000"_s;
    QTest::newRow("length 1234,5") << u"length"_s << QVariant(123450) << u"A;1234,5"_s;
    QTest::newRow("length 123,45") << u"length"_s << QVariant(12345) << u"A;123,45"_s;
    QTest::newRow("length 123,4") << u"length"_s << QVariant(12340) << u"A;123,4"_s;
    QTest::newRow("length 720") << u"length"_s << QVariant(72000) << u"A;720"_s;
    QTest::newRow("length 0,05") << u"length"_s << QVariant(5) << u"A;0,05"_s;
    QTest::newRow("length 0") << u"length"_s << QVariant(0) << u"A;0"_s;
    // A value beyond 32 bits keeps all its digits and gets no thousands separator: 500000000001 is
    // written 5000000000,01.
    QTest::newRow("length above 32 bits, no grouping")
        << u"length"_s << QVariant(Q_INT64_C(500000000001)) << u"A;5000000000,01"_s;
    // The sign stands before the whole number, so -105 gives -1,05.
    QTest::newRow("negative length") << u"length"_s << QVariant(-105) << u"A;-1,05"_s;

    // ExportText quotes a value only when it holds a semicolon or a double quote, and doubles any
    // quotes inside; a comma alone needs no quotes.
    QTest::newRow("plain text") << u"text"_s << QVariant(u"Bok"_s) << u"A;Bok"_s;
    QTest::newRow("comma stays unquoted") << u"text"_s << QVariant(u"Bok, ľavý"_s) << u"A;Bok, ľavý"_s;
    QTest::newRow("semicolon quoted") << u"text"_s << QVariant(u"a;b"_s) << u"A;\"a;b\""_s;
    QTest::newRow("double quote doubled") << u"text"_s << QVariant(u"18\" doska"_s) << u"A;\"18\"\" doska\""_s;
    // An empty value adds nothing, so the record ends after "A" with no trailing separator.
    QTest::newRow("empty text") << u"text"_s << QVariant(QString()) << u"A"_s;
    // No-break spaces become ordinary spaces, both in plain and in quoted values.
    QTest::newRow("no-break space becomes a space") << u"text"_s << QVariant(u"1\u00A0200"_s) << u"A;1 200"_s;
    QTest::newRow("no-break space inside quotes") << u"text"_s << QVariant(u"x;\u00A0y"_s) << u"A;\"x; y\""_s;
    // ExportText leaves a bare CR as it is; only ExportMultiLineText changes line breaks.
    QTest::newRow("bare CR in a one-line text stays") << u"text"_s << QVariant(u"x\ry"_s) << u"A;x\ry"_s;

    // ExportMultiLineText turns each CR LF and each lone CR into one LF, then quotes the value if
    // it has a line break, semicolon or quote. So "x\r\n\ry" holds two breaks and gives "x\n\ny".
    QTest::newRow("note of two lines") << u"multi"_s << QVariant(u"x\r\ny"_s) << u"A;\"x\ny\""_s;
    QTest::newRow("lone CR becomes LF") << u"multi"_s << QVariant(u"x\ry"_s) << u"A;\"x\ny\""_s;
    QTest::newRow("CR LF then lone CR") << u"multi"_s << QVariant(u"x\r\n\ry"_s) << u"A;\"x\n\ny\""_s;
    QTest::newRow("note with a quote") << u"multi"_s << QVariant(u"\"a\""_s) << u"A;\"\"\"a\"\"\""_s;
    QTest::newRow("one-line note unquoted") << u"multi"_s << QVariant(u"lesk"_s) << u"A;lesk"_s;
}

void ExportTest::fieldValues()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, line);
    // ExportRecord is indexed by field position. ExportRecordLine joins the fields with semicolons
    // up to the last non-empty one.
    ExportRecord r;
    r[0] = u"A"_s;
    if (kind == u"length")
        r[1] = ExportLength(value.toLongLong());
    else if (kind == u"text")
        r[1] = ExportText(value.toString());
    else
        r[1] = ExportMultiLineText(value.toString());
    QCOMPARE(ExportRecordLine(r), line);
}

void ExportTest::recordsEndAtTheirLastValue()
{
    // The two parts added after one product share a single [~(I)~] header. lines() holds no empty
    // line at the end, while text() joins the lines with CR LF and ends with the last record's
    // line break.
    TExportWriter w;
    w.addJob(QString(), QString());
    w.addProduct(QString(), QString(), QString(), 1);
    ExportPart p;
    // Strip codes sit in every third field starting at field 10, counted from one: 10, 13, 16 and
    // 19. The kitchen and notes cases show the same positions.
    p.edgeCodes[3] = u"L"_s; // the left strip sits in position 19
    w.addPart(p);
    w.addPart(ExportPart());
    // Every record keeps its full width up to the closing "-" field, even when all its values are
    // empty. A default part writes 0, "-", 0 and 0 in fields 6 to 9.
    QCOMPARE(w.lines(),
             (QStringList{u"[~(Z)~]"_s, u";;;;;;;;0;-"_s, QString(), u"[~(ZV)~]"_s, u";;;1;;+;-"_s, QString(),
                          u"[~(I)~]"_s, u";;;;;0;-;0;0;;;;;;;;;;L;;;;;;-"_s, u";;;;;0;-;0;0;;;;;;;;;;;;;;;;-"_s}));
    QVERIFY(w.text().endsWith(u";-\r\n"_s));
}

// ---- The file of a job in the database ---------------------------------------------------------

void ExportTest::kitchenJobInEveryEncoding_data()
{
    // listIndex is the position in the dialog's encoding list, 0 to 5 in the order of the row
    // names. Index 9 lies outside the list and falls back to ANSI, which is windows-1250 on the
    // Slovak system.
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("ANSI (Slovak: windows-1250)") << 0 << u"kuchyna.ansi-1250.csv"_s;
    QTest::newRow("ASCII: accent dropped") << 1 << u"kuchyna.ascii.csv"_s;
    QTest::newRow("Unicode: FF FE") << 2 << u"kuchyna.utf16le.csv"_s;
    QTest::newRow("Big Endian Unicode: FE FF") << 3 << u"kuchyna.utf16be.csv"_s;
    QTest::newRow("UTF-8: EF BB BF") << 4 << u"kuchyna.utf8.csv"_s;
    QTest::newRow("UTF-7: no mark") << 5 << u"kuchyna.utf7.csv"_s;
    QTest::newRow("index outside the list: ANSI") << 9 << u"kuchyna.ansi-1250.csv"_s;
}

void ExportTest::kitchenJobInEveryEncoding()
{
    QFETCH(int, listIndex);
    QFETCH(QString, expectedFile);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // With e-mail switched off the command only writes the file; the last check confirms that no
    // mail call was made.
    ProgramSettings.SendByEmail = 0;

    DialogStub dialog;
    const QString path = m_out.filePath(u"kuchyna.csv"_s);
    // Rows share one file name in the run-wide folder, so the previous row's file is removed;
    // otherwise the command would ask about overwriting it.
    QFile::remove(path);
    // The stub answers with accepted, the chosen path and the encoding index.
    dialog.answer = {true, path, listIndex};
    MailRecorder mail;
    ExportCurrentJob(nullptr, nullptr);

    QCOMPARE(rec.messages, QStringList());
    const QByteArray expected = readFile(QStringLiteral(TESTS_DATA_DIR "/export/") + expectedFile);
    // Guards against a missing fixture, which readFile would turn into an empty array that an
    // empty output would also match.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readFile(path), expected);
    // Builds the lines directly as well, so the text before encoding is checked to be the same in
    // every row.
    QCOMPARE(ExportFileText(BuildJobExportLines(*tab)), kitchenText);
    QVERIFY(mail.calls.isEmpty()); // e-mail switched off
}

void ExportTest::productsWithoutPartsAreLeftOut()
{
    TestProgramDir dir;
    dir.exec({u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Prázdna')"_s,
              u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (1, 1, 'A', 'Prvý', 1)"_s,
              u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (2, 1, 'B', 'Druhý', 3)"_s});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // Neither product has parts, so only the job section is written and no empty line follows it.
    QCOMPARE(ExportFileText(BuildJobExportLines(*tab)), u"[~(Z)~]\r\n;;Prázdna;;;;;;0;-\r\n"_s);
    // Even with both products skipped, the last product, key 2, ends up current.
    QCOMPARE(tab->ZV->key(), 2);
}

// The export reads the job with its own queries: the views the grids show are not walked row by
// row, the parts keep the order the parts view gives them (not their numbers), and afterwards
// the last product and its last part are current as before.
void ExportTest::jobReadWithoutWalkingTheViews()
{
    TestProgramDir dir;
    QStringList sql{
        u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Job')"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (1, 1, 1, 'B', 'Board', 0, 0, 1800, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (2, 1, 3, 'E', 'Edge', 0, 0, 40, 0)"_s};
    // Each of three products gets three parts inserted in the order n = 3, 1, 2. Part keys are
    // product*10+n, so product 2 gets 23, 21 and 22, and PCX carries n.
    for (int product = 1; product <= 3; ++product) {
        sql << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (%1, 1, 'V%1', 'P%1', 1)"_s.arg(product);
        for (int n : {3, 1, 2})
            sql << u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
                   "VALUES (%1, 1, %2, %3, 'D%1', 'N', 0, 1, 100, 100, 1, 2, 0, %4, 0)"_s.arg(product * 10 + n)
                       .arg(product)
                       .arg(n)
                       .arg(n == 1 ? 1 : 2); // a board key in a strip's place gives no code
    }
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(2, tab->ZV));
    // Records the part codes in the order the parts view shows them for product 2, the current
    // product.
    QStringList viewOrder;
    for (tab->I->first(); !tab->I->eof(); tab->I->next())
        viewOrder << tab->I->asString(u"KOD"_s);

    // Counts how often the product and part views change their current row during the build. The
    // limits of 2 and 3 allow far fewer moves than the nine parts.
    int productMoves = 0, partMoves = 0;
    connect(tab->ZV, &TDataSet::currentChanged, this, [&] { ++productMoves; });
    connect(tab->I, &TDataSet::currentChanged, this, [&] { ++partMoves; });
    const QStringList lines = BuildJobExportLines(*tab);
    QVERIFY2(productMoves <= 2 && partMoves <= 3, qPrintable(u"%1 %2"_s.arg(productMoves).arg(partMoves)));

    // Product 2's part lines start with material code B, an empty field and a part code beginning
    // with D2. Section 2 of each line is that part code.
    QStringList exported;
    for (const QString &line : lines)
        if (line.startsWith(u"B;;D2"_s)) exported << line.section(u';', 2, 2);
    QCOMPARE(exported, viewOrder);
    // D21 has board key 1 in its third strip slot, which gives no code, so only its first slot
    // carries E. D23 has strip 2 in both slots.
    QVERIFY(lines.contains(u"B;;D21;N;;1;-;1;1;E;;;;;;;;;;;;;;;-"_s));
    QVERIFY(lines.contains(u"B;;D23;N;;1;-;1;1;E;;;;;;E;;;;;;;;;-"_s));
    QCOMPARE(tab->ZV->key(), 3);
    QCOMPARE(tab->I->key(), 32);
}

// Products in key order, those without parts skipped, the derived codes of deleted materials
// empty; afterwards the last product and its last part are current.
void ExportTest::notesAndTextsOfTheDatabase()
{
    TestProgramDir dir;
    // Products 7, 5 and 3 are added out of key order, and product 9 belongs to job 2, so it must
    // not appear. Part 2 uses material 11 and strips 21, 21, 99 and 20, which gives DTD10, ABS1,
    // ABS1, an empty code and ABS2; its L 12345 and W 100000 give 123,45 and 1000. Part 3 has
    // material 0 and no code, so both fields stay empty.
    QStringList sql = kitchenJob();
    sql << u"INSERT INTO Z (PC, NAZOV) VALUES (2, 'Iná')"_s
        << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, POZN, KS) VALUES (7, 1, NULL, NULL, NULL, 1)"_s
        << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, POZN, KS) VALUES (5, 1, 'E', 'Empty', NULL, 4)"_s
        << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, POZN, KS) VALUES (3, 1, 'S;2', 'Stôl', "_s + sqlText(u"x\r\ny"_s) +
               u", 1)"_s
        << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (9, 2, 'O', 'Other job', 1)"_s
        << u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
           "VALUES (2, 1, 3, 1, 'N1', "_s +
               sqlText(u"Noha \"A\""_s) + u", "_s + sqlText(u"a\u00A0b\rc"_s) +
               u", 0, 4, 12345, 100000, 11, 21, 21, 99, 20)"_s
        << u"INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
           "VALUES (3, 1, 7, 1, 'Polica', 1, 1, 5, 12340, 0, 0, 0, 0, 0)"_s
        << u"INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
           "VALUES (4, 1, 7, 2, 'Polica 2', 1, 1, 100, 100, 10, 0, 0, 0, 0)"_s;
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // Splitting on CR LF leaves an empty last item because the text ends with a line break.
    QCOMPARE(ExportFileText(BuildJobExportLines(*tab)).split(u"\r\n"_s),
             (QStringList{
                 u"[~(Z)~]"_s,
                 u";;Kuchyňa;\"Dvere; lesk\";;;;;0;-"_s,
                 QString(),
                 u"[~(ZV)~]"_s,
                 u"D1;Skrinka;;2;;+;-"_s,
                 QString(),
                 u"[~(I)~]"_s,
                 u"DTD18;;B1;Bok;;2;+;720;560;ABS2;;;;;;ABS2;;;;;;;;;-"_s,
                 QString(),
                 u"[~(ZV)~]"_s,
                 u"\"S;2\";Stôl;\"x\ny\";1;;+;-"_s,
                 QString(),
                 u"[~(I)~]"_s,
                 u"DTD10;;N1;\"Noha \"\"A\"\"\";\"a b\nc\";4;-;123,45;1000;ABS1;;;ABS1;;;;;;ABS2;;;;;;-"_s,
                 QString(),
                 u"[~(ZV)~]"_s,
                 u";;;1;;+;-"_s,
                 QString(),
                 u"[~(I)~]"_s,
                 u";;;Polica;;1;+;0,05;123,4;;;;;;;;;;;;;;;;-"_s,
                 u"DTD18;;;Polica 2;;1;+;1;1;;;;;;;;;;;;;;;;-"_s,
                 QString(),
             }));
    QCOMPARE(tab->ZV->key(), 7);
    QCOMPARE(tab->I->key(), 4);
}

// ---- Encodings --------------------------------------------------------------------------------

void ExportTest::ansiCodePage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("codePage");
    // The code page follows the language and, for Serbian, the script: Latin Serbian shares
    // windows-1250 with Slovak, Czech and Polish, while Cyrillic uses 1251. German and the C
    // locale both get windows-1252 here.
    QTest::newRow("Slovak") << QLocale(QLocale::Slovak) << QByteArray("windows-1250");
    QTest::newRow("Czech") << QLocale(QLocale::Czech) << QByteArray("windows-1250");
    QTest::newRow("Polish") << QLocale(QLocale::Polish) << QByteArray("windows-1250");
    QTest::newRow("Serbian, Latin") << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                                    << QByteArray("windows-1250");
    QTest::newRow("Serbian, Cyrillic") << QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia)
                                       << QByteArray("windows-1251");
    QTest::newRow("Russian") << QLocale(QLocale::Russian) << QByteArray("windows-1251");
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << QByteArray("windows-1254");
    QTest::newRow("Greek") << QLocale(QLocale::Greek) << QByteArray("windows-1253");
    QTest::newRow("German") << QLocale(QLocale::German) << QByteArray("windows-1252");
    QTest::newRow("C locale") << QLocale::c() << QByteArray("windows-1252");
}

void ExportTest::ansiCodePage()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, codePage);
    QCOMPARE(AnsiCodePageName(locale), codePage);
}

void ExportTest::charactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1250 holds Slovak letters") << u"ňŠ"_s << QByteArray("windows-1250") << QByteArray("\xF2\x8A");
    // A letter missing from the code page loses its accent when the bare letter exists, so ň
    // becomes n. The euro sign is kept because windows-1252 has it.
    QTest::newRow("1252: accents dropped, euro kept")
        << u"Kuchyňa €"_s << QByteArray("windows-1252") << QByteArray("Kuchyna \x80");
    QTest::newRow("1251 holds Cyrillic") << u"Шкаф"_s << QByteArray("windows-1251") << QByteArray("\xD8\xEA\xE0\xF4");
    // Characters with no such fallback become one question mark each.
    QTest::newRow("Cyrillic in 1250: question marks") << u"Шкаф"_s << QByteArray("windows-1250") << QByteArray("????");
    // The ligature is written as its two letters.
    QTest::newRow("ligature spelled out") << u"ﬁ"_s << QByteArray("windows-1252") << QByteArray("fi");
    // The emoji is one code point stored as two UTF-16 units, and it still gives only one question
    // mark.
    QTest::newRow("one question mark per emoji") << u"a😀b"_s << QByteArray("windows-1250") << QByteArray("a?b");
    // In US-ASCII, ô loses its accent and ÷, which has no fallback, becomes a question mark.
    QTest::newRow("ASCII") << u"Stôl ÷ 2"_s << QByteArray("US-ASCII") << QByteArray("Stol ? 2");
}

void ExportTest::charactersOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeSingleByte(text, codePage), bytes);
}

void ExportTest::utf7DecodesBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Letters, digits, the space and these punctuation marks are written directly.
    QTest::newRow("direct characters") << u"Ab 1(),-./:?'"_s << QByteArray("Ab 1(),-./:?'");
    // A plus sign opens an encoded run, so a literal one is written as "+-".
    QTest::newRow("plus sign") << u"a+b"_s << QByteArray("a+-b");
    // Other characters go into a base64 run after "+", closed by "-".
    QTest::newRow("one encoded character") << u"~"_s << QByteArray("+AH4-");
    // The run's closing "-" is written before the real dash, giving two dashes.
    QTest::newRow("run closed before a dash") << u"é-"_s << QByteArray("+AOk--");
    QTest::newRow("surrogate pair") << u"😀"_s << QByteArray("+2D3eAA-");
    // The semicolon is not among the direct characters and gets encoded, while CR and LF pass
    // through directly.
    QTest::newRow("line break stays direct") << u"x;\r\ny"_s << QByteArray("x+ADs-\r\ny");
}

void ExportTest::utf7DecodesBack()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeUtf7(text), bytes);
    // The round trip is checked only where Qt's converter knows UTF-7; the encoding itself is
    // checked everywhere.
    QStringDecoder decoder("UTF-7");
    if (decoder.isValid()) QCOMPARE(decoder.decode(bytes), text);
}

// ---- The command ------------------------------------------------------------------------------

// The real dialog: filter, suffix, proposed name and the encoding list; a name typed without
// an extension gets ".csv".
void ExportTest::saveDialog()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    QTemporaryDir out;

    QStringList filters, encodings;
    QString suffix, proposed;
    int presetEncoding = -1;
    bool asksOverwrite = true;
    // ExportCurrentJob shows the dialog modally and returns only after it closes. A timer polling
    // every 20 ms therefore finds the visible dialog from within its event loop, reads its
    // settings and accepts it.
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        QFileDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        driver.stop();
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        // The command asks about overwriting itself, as nothingWrittenNorMailed shows, so the
        // dialog must not ask as well.
        asksOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)) proposed = edit->text();
        auto *list = dialog->findChild<QComboBox *>(u"encodingList"_s);
        if (list) {
            for (int i = 0; i < list->count(); ++i)
                encodings << list->itemText(i);
            presetEncoding = list->currentIndex();
            // Index 4 is UTF-8, which is why the result is compared with the utf8 fixture.
            list->setCurrentIndex(4);
        }
        dialog->setDirectory(out.path());
        // The name is given without an extension, so the default suffix must add ".csv".
        dialog->selectFile(u"plain"_s);
        static_cast<QDialog *>(dialog)->accept(); // public in QDialog, dispatched to the file dialog
    });
    driver.start();
    ExportCurrentJob(nullptr, nullptr);

    QCOMPARE(filters, QStringList{u"Data for Trimora (*.csv)"_s});
    QCOMPARE(suffix, u"csv"_s);
    QVERIFY(!asksOverwrite);
    // The proposed name is the job name with its accents kept.
    QCOMPARE(proposed, u"Kuchyňa"_s);
    QCOMPARE(encodings, ExportEncodingNames());
    // ANSI, the first entry, is preselected.
    QCOMPARE(presetEncoding, 0);
    QCOMPARE(readFile(out.filePath(u"plain.csv"_s)),
             readFile(QStringLiteral(TESTS_DATA_DIR "/export/kuchyna.utf8.csv")));
    QCOMPARE(rec.messages, QStringList());
}

// A name in a folder that does not exist is refused inside the dialog; the user then picks another.
void ExportTest::saveDialogKeepsUserForMissingFolder()
{
    // Replaces the text of the file-name field by typing, as a user would.
    const auto typeName = [](QFileDialog *dialog, const QString &name) {
        auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
    };
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 0;
    QTemporaryDir out;

    int attempts = 0;
    bool stayedOpen = false;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        QFileDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        dialog->setDirectory(out.path());
        // On the first pass the case types a name in a missing subfolder and accepts. Right after
        // accept, still inside the timer call, it checks that the dialog refused and stayed open.
        if (attempts++ == 0) {
            typeName(dialog, u"missing/job"_s);
            static_cast<QDialog *>(dialog)->accept();
            stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
            return;
        }
        // The second pass stops the timer first, so the dialog is driven only twice, then types a
        // valid name.
        driver.stop();
        typeName(dialog, u"job"_s);
        static_cast<QDialog *>(dialog)->accept();
    });
    driver.start();
    ExportCurrentJob(nullptr, nullptr);

    QVERIFY(stayedOpen);
    QCOMPARE(attempts, 2);
    // The refusal is shown as one message naming the missing folder with native separators.
    QCOMPARE(rec.messages, QStringList{u"Priečinok "_s + QDir::toNativeSeparators(out.filePath(u"missing"_s)) +
                                       u" neexistuje. Skontrolujte cestu a skúste to znova."_s});
    // The refused folder is not created along the way.
    QVERIFY(!QFile::exists(out.filePath(u"missing"_s)));
    QVERIFY(QFile::exists(out.filePath(u"job.csv"_s)));
}

void ExportTest::commandWritesAndMails()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    writeSupplierStock(dir, u"objednavky@example.com"_s); // read by the export, not at start-up
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // With SendByEmail set to 1 the command mails the file it has just written.
    ProgramSettings.SendByEmail = 1;

    DialogStub dialog;
    const QString path = m_out.filePath(u"mail.csv"_s);
    QFile::remove(path);
    // Index 4 is UTF-8, so the file starts with the EF BB BF mark named in
    // kitchenJobInEveryEncoding_data.
    dialog.answer = {true, path, 4};
    MailRecorder mail;
    QTimer timer;
    timer.start(100);
    ExportCurrentJob(nullptr, &timer);

    // The case expects the timer passed to the command to be running again once the command has
    // finished.
    QVERIFY(timer.isActive());
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(readFile(path), "\xEF\xBB\xBF" + kitchenText.toUtf8());
    QCOMPARE(mail.programs, QStringList{u"xdg-email"_s});
    // Each value goes in its own argument after its option. The attachment is given as an absolute
    // path, and the recipient comes last.
    QCOMPARE(mail.calls.value(0),
             (QStringList{u"--utf8"_s, u"--subject"_s, u"Objednávka"_s, u"--body"_s,
                          u"Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe."_s,
                          u"--attach"_s, QFileInfo(path).absoluteFilePath(), u"--to"_s, u"objednavky@example.com"_s}));

    // Without a supplier address the compose window opens without a recipient.
    setSupplierAddress(*tab, QString());
    ExportCurrentJob(nullptr, &timer);
    QCOMPARE(mail.calls.size(), 2);
    QVERIFY(!mail.calls.at(1).contains(u"--to"_s));
}

void ExportTest::commandProposesCleanName_data()
{
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("path characters") << u"a/b:c"_s << u"a_b_c"_s;
    QTest::newRow("blanks only") << u"   "_s << QString();
    QTest::newRow("all nine") << u" <>|\\:/\"?* x "_s << u"_________ x"_s;
}

void ExportTest::commandProposesCleanName()
{
    QFETCH(QString, jobName);
    QFETCH(QString, proposed);
    TestProgramDir dir;
    dir.exec({u"INSERT INTO Z (PC, NAZOV) VALUES (1, "_s + sqlText(jobName) + u')'});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    DialogStub dialog; // cancels
    ExportCurrentJob(nullptr, nullptr);
    // The stub records one proposal per dialog shown, so exactly one dialog opened.
    QCOMPARE(dialog.proposed, QStringList{proposed});
}

// Cancelling the dialog or declining the overwrite leaves everything as it was.
void ExportTest::nothingWrittenNorMailed_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("dialog cancelled") << false << false << QStringList();
    QTest::newRow("dialog cancelled, file there") << false << true << QStringList();
    QTest::newRow("overwrite declined") << true << true << QStringList{u"Chcete prepísať existujúci súbor ?"_s};
}

void ExportTest::nothingWrittenNorMailed()
{
    QFETCH(bool, accepted);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, messages);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 1;
    // The first question, about overwriting, is answered no.
    rec.answers = {false};

    QTemporaryDir out;
    const QString path = out.filePath(u"job.csv"_s);
    if (fileExists) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    DialogStub dialog;
    // A cancelled dialog returns no path.
    dialog.answer = {accepted, accepted ? path : QString(), 0};
    MailRecorder mail;
    QTimer timer;
    timer.start(100);
    ExportCurrentJob(nullptr, &timer);

    QCOMPARE(rec.messages, messages);
    QVERIFY(mail.calls.isEmpty());
    QVERIFY(timer.isActive());
    // The folder holds only the old file, or nothing, and the old content is untouched.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), fileExists ? QStringList{u"job.csv"_s} : QStringList());
    if (fileExists) QCOMPARE(readFile(path), QByteArray("old"));
}

void ExportTest::overwriteConfirmedReplacesFile()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QTemporaryDir out;
    const QString path = out.filePath(u"job.csv"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x')); // longer than the new file
    }
    ProgramSettings.SendByEmail = 0;
    DialogStub dialog;
    dialog.answer = {true, path, 2};
    ExportCurrentJob(nullptr, nullptr);
    // With no answers preset the question is confirmed. The new file must replace all 5000 old
    // bytes, so no trailing x may remain.
    QCOMPARE(rec.messages, QStringList{u"Chcete prepísať existujúci súbor ?"_s});
    QCOMPARE(readFile(path), readFile(QStringLiteral(TESTS_DATA_DIR "/export/kuchyna.utf16le.csv")));
}

void ExportTest::readFailureWritesNothing()
{
    TestProgramDir dir;
    QStringList sql = kitchenJob();
    sql << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (2, 1, 'D2', 'Druhá', 1)"_s;
    dir.exec(sql);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // Product 2 has no parts and is the current product when the export starts.
    QVERIFY(TTab::FindPC(2, tab->ZV));
    ProgramSettings.SendByEmail = 1;
    // Moving back to the first product has to reread its parts, which now fails.
    tab->DB().close();

    DialogStub dialog;
    const QString path = m_out.filePath(u"unread.csv"_s);
    dialog.answer = {true, path, 0};
    MailRecorder mail;
    ExportCurrentJob(nullptr, nullptr);

    // Exactly one message is shown, of kind 2, as in the other failure cases.
    QCOMPARE(rec.kinds, QList<int>{2});
    QVERIFY2(rec.messages.value(0).startsWith(u"Prepáčte, nemôžem načítať údaje zákazky !"_s),
             qPrintable(rec.messages.value(0)));
    // After the read failure nothing is written and nothing is mailed.
    QVERIFY(!QFile::exists(path));
    QVERIFY(mail.calls.isEmpty());
}

void ExportTest::writeFailureIsReported_data()
{
    QTest::addColumn<QString>("relativePath");
    // Neither a path under a missing folder nor the path of an existing folder can be opened for
    // writing as a file.
    QTest::newRow("folder gone") << u"missing/job.csv"_s;
    QTest::newRow("name of a folder") << u"folder"_s;
}

void ExportTest::writeFailureIsReported()
{
    QFETCH(QString, relativePath);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    ProgramSettings.SendByEmail = 1;
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(u"folder"_s));
    const QString path = out.filePath(relativePath);

    DialogStub dialog;
    dialog.answer = {true, path, 0};
    MailRecorder mail;
    QTimer timer;
    timer.start(100);
    ExportCurrentJob(nullptr, &timer);

    QCOMPARE(rec.kinds, QList<int>{2});
    const QString message = rec.messages.value(0);
    QVERIFY2(message.startsWith(u"Prepáčte, nemôžem zapísať súbor "_s + path + u" !\r\n("_s), qPrintable(message));
    // The message ends with the reason in parentheses, and the parentheses must not be empty.
    QVERIFY2(message.endsWith(u')') && !message.endsWith(u"()"_s), "the reason is given");
    QVERIFY(mail.calls.isEmpty());
    QVERIFY(timer.isActive());
    // Hidden files are listed too, so no leftover file of any kind may remain, either in the
    // folder or in the subfolder.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(out.filePath(u"folder"_s)).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// ---- The e-mail -------------------------------------------------------------------------------

void ExportTest::mailOutcomes_data()
{
    // The exit codes follow those xdg-email documents: 1 syntax error, 2 file missing, 3 no tool
    // found, 4 action failed and 5 no permission to read.
    QTest::addColumn<MailLauncher::Status>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString notSent = u"\r\nSpráva nebola odoslaná."_s;
    QTest::newRow("compose window opened") << MailLauncher::Status::Finished << 0 << QString();
    // When no mail program can run, the message also names the attachment and says it stays saved.
    const QString noMailProgram = u"Nenašiel sa žiadny poštový program !"_s + notSent + u"\r\nSúbor "_s +
                                  QStringLiteral(TESTS_DATA_DIR "/export/kuchyna.utf8.csv") + u" zostáva uložený."_s;
    QTest::newRow("no xdg-email") << MailLauncher::Status::FailedToStart << 0 << noMailProgram;
    QTest::newRow("no mail program") << MailLauncher::Status::Finished << 3 << noMailProgram;
    QTest::newRow("attachment gone meanwhile")
        << MailLauncher::Status::Finished << 2 << u"Nemôžem nájsť súbor pre prílohu !"_s + notSent;
    QTest::newRow("attachment not readable")
        << MailLauncher::Status::Finished << 5 << u"Nemôžem otvoriť súbor pre prílohu !"_s + notSent;
    // Codes without a message of their own, as well as a crash, all give the same unknown-error
    // text.
    QTest::newRow("action failed") << MailLauncher::Status::Finished << 4 << u"Neznáma chyba 2 !"_s + notSent;
    QTest::newRow("syntax") << MailLauncher::Status::Finished << 1 << u"Neznáma chyba 2 !"_s + notSent;
    QTest::newRow("helper crashed") << MailLauncher::Status::Crashed << 0 << u"Neznáma chyba 2 !"_s + notSent;
}

void ExportTest::mailOutcomes()
{
    QFETCH(MailLauncher::Status, status);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    MessageRecorder rec;
    MailRecorder mail;
    // The recorder reports this status and exit code for the call instead of starting a program.
    mail.outcome = {status, exitCode};
    const QString attachment = QStringLiteral(TESTS_DATA_DIR "/export/kuchyna.utf8.csv");
    OdosliEmail(u"S"_s, u"T"_s, u"a@example.com"_s, attachment);
    QCOMPARE(mail.calls.size(), 1);
    // A successful call shows no message at all.
    QCOMPARE(rec.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(rec.kinds, message.isEmpty() ? QList<int>() : QList<int>{2});
}

void ExportTest::missingAttachmentStartsNoHelper()
{
    MessageRecorder rec;
    MailRecorder mail;
    // The attachment is checked before the helper starts, so a missing file gives the message
    // without any call.
    OdosliEmail(u"S"_s, u"T"_s, u"a@example.com"_s, m_out.filePath(u"never-written.csv"_s));
    QVERIFY(mail.calls.isEmpty());
    QCOMPARE(rec.messages, QStringList{u"Nemôžem nájsť súbor pre prílohu !\r\nSpráva nebola odoslaná."_s});
    // MailResultText also gives code 18 a text of its own.
    QCOMPARE(MailResultText(18), u"Text správy je príliš dlhý !"_s);
}

void ExportTest::mailArguments_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("arguments");
    // An empty subject, body or attachment adds no option, and "--utf8" comes first in every call.
    QTest::newRow("address only (stock browser)")
        << QString() << u"info@example.com"_s << QStringList{u"--utf8"_s, u"--to"_s, u"info@example.com"_s};
    QTest::newRow("nothing at all") << QString() << QString() << QStringList{u"--utf8"_s};
    // An address that begins with "--", or one holding mailto fields, stays one value after "--to"
    // and is never read as another option.
    QTest::newRow("address that looks like an option")
        << QString() << u"--attach=/etc/passwd"_s << QStringList{u"--utf8"_s, u"--to"_s, u"--attach=/etc/passwd"_s};
    QTest::newRow("address with mailto fields stays one value")
        << QString() << u"mailto:x@y?attach=/etc/passwd"_s
        << QStringList{u"--utf8"_s, u"--to"_s, u"mailto:x@y?attach=/etc/passwd"_s};
    QTest::newRow("subject that looks like an option")
        << u"-h"_s << u"a@b"_s << QStringList{u"--utf8"_s, u"--subject"_s, u"-h"_s, u"--to"_s, u"a@b"_s};
}

void ExportTest::mailArguments()
{
    QFETCH(QString, subject);
    QFETCH(QString, address);
    QFETCH(QStringList, arguments);
    MessageRecorder rec;
    MailRecorder mail;
    OdosliEmail(subject, QString(), address, QString());
    QCOMPARE(mail.programs, QStringList{u"xdg-email"_s});
    QCOMPARE(mail.calls.value(0), arguments);
    QCOMPARE(rec.messages, QStringList());
}

// Builds the application object that the dialog cases need, then runs every private slot with its
// data rows.
QTEST_MAIN(ExportTest)
#include "tst_export.moc"
