/*
 * Tests the part import from start to end. The checks go from the reader's parsing of CSV, pasted
 * and 8-bit text, through TPartRowChecker's length and material checks, to ImportParts storing
 * rows in the database, and finally to the TPartImport dialog. Most tests build a job in a fresh
 * TestProgramDir from the Job statements, often with a stock list, then open a TTab on it. They
 * select job 1 and product 1 before checking or importing, because ImportParts writes into the
 * selected product. The storing tests read the database back through their own connection to see
 * what stayed after a failure, a killed child process or a cancelled dialog.
 */
#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/app/Globals.h"
#include "core/app/Language.h"
#include "core/data/Database.h"
#include "core/data/JobCommands.h"
#include "core/data/PartImport.h"
#include "core/data/Tab_f.h"
#include "core/output/JobParts.h"
#include "core/output/PartCsv.h"
#include "core/output/PartListReader.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/windows/PartImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include <csignal>

using PartList::Column;
using namespace Qt::StringLiterals;

namespace
{
// main compares its first argument against this switch to run the process as the child of
// aKilledImportLeavesNoParts instead of as the test suite.
const char *const ImportAndWaitOption = "--import-and-wait";

// Reads a fixture whole. A missing file stops the entire run with qFatal rather than failing one
// test, so each caller may rely on getting the bytes.
QByteArray fixture(const char *name)
{
    // Beside this test, not among the shared fixtures.
    QFile f(QStringLiteral(TESTS_DATA_DIR "/../import/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    return f.readAll();
}

// Job 1 with product 1 holding one part; boards 10 (D1) and 12 (D2), strips 11 (H1) and 13 (H2).
// The stock list has a board D9 and a strip H9 the job lacks, and D1 again.
const QStringList Job = {
    QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"),
    QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 2)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (10, 1, 1, 'D1', 'Doska biela', 0, 0, 1800, 16777215)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (11, 1, 3, 'H1', 'Hrana biela', 0, 0, 200, 16777215)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (12, 1, 1, 'D2', 'Doska dub', 0, 0, 1800, 4227327)"),
    QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                   "VALUES (13, 1, 3, 'H2', 'Hrana červená', 0, 0, 200, 255)"),
    QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT) "
                   "VALUES (1, 1, 1, 1, 'Bok', 1, 1, 72000, 56000, 10)"),
};

// Writes Stock.dat into the program folder. D1 repeats a job code, and D9 and H9 exist only here.
// The 0x405060 given for them comes back as 4214880 in decimal once a row that needs them joins
// the job.
void writeStockList(const TestProgramDir &dir)
{
    TDataPacketWriter stock;
    AddStockColumns(stock);
    stock.addRow({QStringLiteral("Dosky"), 1, QStringLiteral("D1"), QStringLiteral("Doska biela"), QString(), 1800, 0,
                  1.0, 1.0, QByteArray()});
    stock.addRow({QStringLiteral("Dosky"), 1, QStringLiteral("D9"), QStringLiteral("Doska orech"),
                  QStringLiteral("Orech 18"), 1800, 0x405060, 1.0, 1.0, QByteArray("img")});
    stock.addRow({QStringLiteral("Hrany"), 3, QStringLiteral("H9"), QStringLiteral("Hrana orech"), QString(), 200,
                  0x405060, 1.0, 1.0, QByteArray()});
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write Stock.dat");
    f.write(stock.toCompact());
}

// The job's materials as the catalog of a running program would hold them.
TMaterialCatalog jobCatalog()
{
    // Keys 10 to 13 match the ZK rows of Job. The stock items are addressed by their indexes 0 and
    // 1, which the checker reports as stock items asked for and which setRefusedStockItems takes.
    TMaterialCatalog c;
    c.addJobMaterial(10, 1, QStringLiteral("D1"), QStringLiteral("Doska biela"));
    // Deliberate trailing blank: materialsByCodeThenName expects the plain code "H1" to still find
    // key 11.
    c.addJobMaterial(11, 3, QStringLiteral("H1 "), QStringLiteral("Hrana biela"));
    c.addJobMaterial(12, 1, QStringLiteral("D2"), QStringLiteral("Doska dub"));
    c.addJobMaterial(13, 3, QStringLiteral("H2"), QStringLiteral("Hrana červená"));
    // A name that is another material's code: the code wins.
    c.addJobMaterial(14, 1, QStringLiteral("D4"), QStringLiteral("D2"));
    c.addStockItem(0, 1, QStringLiteral("D9"), QStringLiteral("Doska orech"));
    c.addStockItem(1, 3, QStringLiteral("H9"), QStringLiteral("Hrana orech"));
    return c;
}

// A job material shows as its key, so a key of 0 or less means the row has no job material. It
// then shows as "stock N" when it points into the stock list, or as "-" when it has no material at
// all.
QString materialText(const TImportMaterial &m)
{
    if (m.key > 0) return QString::number(m.key);
    return m.stockItem >= 0 ? QStringLiteral("stock %1").arg(m.stockItem) : QStringLiteral("-");
}

// "name L×W×count board strips grain" or "line: reasons" of each row; skipped rows as "skipped".
QStringList describe(const QVector<TImportedPart> &parts)
{
    QStringList out;
    for (const TImportedPart &p : parts) {
        // Skipped rows are tested first, so a skipped row never shows its errors. A row with
        // errors shows only its line and messages, never its values.
        if (p.skipped)
            out << QStringLiteral("%1: skipped").arg(p.line);
        else if (!p.errors.isEmpty())
            out << QStringLiteral("%1: %2").arg(p.line).arg(p.errors.join(u' '));
        else
            out << QStringLiteral("%1 %2x%3x%4 %5 %6,%7,%8,%9 %10")
                       .arg(p.name)
                       .arg(p.length)
                       .arg(p.width)
                       .arg(p.count)
                       .arg(materialText(p.board), materialText(p.strips[0]), materialText(p.strips[1]),
                            materialText(p.strips[2]), materialText(p.strips[3]))
                       .arg(p.grain ? u"grain"_s : u"turns"_s);
    }
    return out;
}

// Builds the checker from what the reader detected, so the result depends on the reader's header
// and format guess. defaultBoard is passed to the checker unchanged, and 10 is Job's D1.
QVector<TImportedPart> checkAll(PartList::Reader &reader, const TMaterialCatalog &catalog, int defaultBoard = 10)
{
    TPartRowChecker checker(reader.detectedMapping(), reader.format(), catalog, defaultBoard);
    return CheckAllRows(reader, checker);
}

// Opens a separate connection, so it counts only what a committed transaction left in the
// database, not what a TTab still holds. It returns -1 if the query fails. Each name is "PCX
// NAZOV" in part-number order.
int partCount(const TestProgramDir &dir, QStringList *names = nullptr)
{
    const std::unique_ptr<DbConnection> conn = dir.connect();
    QSqlQuery q(conn->database());
    if (!q.exec(QStringLiteral("SELECT PCX, NAZOV FROM I WHERE PCZV = 1 ORDER BY PCX"))) return -1;
    int n = 0;
    while (q.next()) {
        ++n;
        if (names) names->append(QStringLiteral("%1 %2").arg(q.value(0).toInt()).arg(q.value(1).toString()));
    }
    return n;
}

// Many good rows, for the imports that are to fail or be killed part way.
QVector<TImportedPart> manyParts(int n)
{
    // Line numbers start at 2, as if after a header. Each part is 50000 × 30000, that is 500 × 300
    // mm, on board 10, with no strips.
    QVector<TImportedPart> parts(n);
    for (int i = 0; i < n; ++i) {
        parts[i].line = i + 2;
        parts[i].name = QStringLiteral("P%1").arg(i + 1);
        parts[i].length = 50000;
        parts[i].width = 30000;
        parts[i].board.key = 10;
    }
    return parts;
}

// The child of the kill test: imports parts into the program folder and stops for good half way,
// after saying so, for the parent to kill it there.
int importAndWait(const QString &folder)
{
    // Runs in a separate process with its own language override and message recorder.
    // defaultAnswer false answers any question with no, so nothing waits for a user.
    TTab::SetSystemLanguageOverride(0x1B);
    MessageRecorder rec;
    rec.defaultAnswer = false;
    const std::unique_ptr<TTab> tab = StartTabAsProgram(folder);
    // Exit code 4 tells the parent the program could not start. Code 5 follows only if ImportParts
    // returns, which the callback below prevents.
    if (tab->Terminated()) return 4;
    TTab::FindPC(1, tab->Z);
    TTab::FindPC(1, tab->ZV);
    const QVector<TImportedPart> parts = manyParts(400);
    // The progress callback fires per part. At part 200 of 400 it announces "writing" and then
    // sleeps forever, so the parent kills the child mid-import.
    ImportParts(*tab, parts, [](int n) {
        if (n != 200) return;
        fputs("writing\n", stdout);
        // stdout to a pipe is block-buffered, and without the flush the parent would never read
        // "writing" and would time out.
        fflush(stdout);
        for (;;)
            QThread::sleep(10);
    });
    return 5;
}
} // namespace

// Each private slot is a test that QTest runs in declaration order. The *_data slots supply the
// rows for the slot of the same name.
class ImportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets the same language override that importAndWait uses, so the Slovak messages compared
    // below match what the checker writes.
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); }

    // The reader
    void readsTheLayouts_data();
    void readsTheLayouts();
    void quotedFieldsAndLineNumbers_data();
    void quotedFieldsAndLineNumbers();
    void decodesTheEncodings_data();
    void decodesTheEncodings();
    void eightBitCodePageByTheText_data();
    void eightBitCodePageByTheText();
    void lengthsInTheUnits_data();
    void lengthsInTheUnits();

    // The checks
    void badRowsAreAllNamed();
    void materialsByCodeThenName_data();
    void materialsByCodeThenName();
    void aChangedMappingReadsOtherColumns();

    // Storing
    void importStoresEverythingOnce();
    void aFailedInsertStoresNothing_data();
    void aFailedInsertStoresNothing();
    void aKilledImportLeavesNoParts();

    // Back from the CSV export
    void exportedPartsImportBack_data();
    void exportedPartsImportBack();

    // The dialog
    void mappingChangesThePreview();
    void badRowsAreListedAndStopTheImport();
    void anEightBitFileIsReadInItsCodePage_data();
    void anEightBitFileIsReadInItsCodePage();
    void mappingCombosShowTheirWholeText_data();
    void mappingCombosShowTheirWholeText();
    void theChosenStockItemsDecide();
    void pastedRowsReachTheGridOnlyWhenConfirmed_data();
    void pastedRowsReachTheGridOnlyWhenConfirmed();
};

void ImportTest::readsTheLayouts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("common layout, UTF-8 with its mark, a disabled row")
        << fixture("common.csv") << false << QByteArray("UTF-8") << u","_s << u"."_s
        << QStringList{u"Bok 60000x30000x2 10 -,-,-,- grain"_s, u"Dno, spodné 72050x56000x1 12 -,-,-,- grain"_s,
                       u"4: skipped"_s};
    QTest::newRow("semicolons and decimal commas in windows-1250")
        << fixture("semicolon-cp1250.csv") << false << QByteArray("windows-1250") << u";"_s << u","_s
        << QStringList{u"Bočnica ľavá 60050x30000x2 10 13,-,-,- grain"_s,
                       u"Čelo žlté 120025x45075x4 12 -,-,-,- turns"_s};
    QTest::newRow("a spreadsheet's rows pasted, header first")
        << fixture("paste.tsv") << true << QByteArray() << u"\t"_s << u"."_s
        << QStringList{u"Dvierka 71500x39600x2 12 11,-,11,- grain"_s, u"Sokel 80000x10000x1 10 -,-,-,- grain"_s};
    QTest::newRow("pasted without header: the common order")
        << QByteArray("600\t300\t2\tD2\tBok\n") << true << QByteArray() << u"\t"_s << u"."_s
        << QStringList{u"Bok 60000x30000x2 12 -,-,-,- grain"_s};
}

// Pasted input arrives as QString and has no encoding to detect, which is why its expected
// encoding is empty. File bytes get windows-1250 as the fallback when they prove to be neither
// UTF-8 nor marked.
void ImportTest::readsTheLayouts()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, pasted);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, separator);
    QFETCH(QString, decimal);
    QFETCH(QStringList, parts);
    PartList::Reader reader =
        pasted ? PartList::Reader(QString::fromUtf8(file)) : PartList::Reader(file, QByteArrayLiteral("windows-1250"));
    QCOMPARE(reader.format().encoding, encoding);
    QCOMPARE(QString(reader.format().separator), separator);
    QCOMPARE(QString(reader.format().decimal), decimal);
    QCOMPARE(describe(checkAll(reader, jobCatalog())), parts);
    // Read again from the start, the same.
    reader.rewind();
    QCOMPARE(describe(checkAll(reader, jobCatalog())), parts);
}

void ImportTest::quotedFieldsAndLineNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows"); // "line: field|field|..."
    // A doubled quote inside quotes reads as one quote. The comma inside the quotes stays part of
    // the field, and CRLF ends the row like LF.
    QTest::newRow("doubled quotes, separator inside quotes")
        << u"a,\"b \"\"q\"\", c\",d\r\ne,f,g\r\n"_s << QStringList{u"1: a|b \"q\", c|d"_s, u"2: e|f|g"_s};
    QTest::newRow("a line end inside quotes: the next row counts its line")
        << u"a,\"one\ntwo\",c\nd,e,f"_s << QStringList{u"1: a|one\ntwo|c"_s, u"3: d|e|f"_s};
    QTest::newRow("blank lines skipped, empty fields kept")
        << u"a,,c\n\n\n,b,\n"_s << QStringList{u"1: a||c"_s, u"4: |b|"_s};
    // With no closing quote the field takes the rest of the text, including the final line end,
    // and the row is flagged unclosedQuote.
    QTest::newRow("a quote left open runs to the end") << u"a,\"b\nc\n"_s << QStringList{u"1: a|b\nc\n open"_s};
}

// Forcing a comma separator and no header makes every line a data row, so the row list shows the
// reader's quoting alone.
void ImportTest::quotedFieldsAndLineNumbers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    PartList::Reader reader(text.toUtf8(), "windows-1250");
    PartList::Format format = reader.format();
    format.separator = u',';
    format.header = false;
    reader.setFormat(format);
    QStringList read;
    PartList::Row row;
    while (reader.next(&row))
        read << QStringLiteral("%1: %2").arg(row.line).arg(row.fields.join(u'|')) +
                    (row.unclosedQuote ? u" open"_s : QString());
    QCOMPARE(read, rows);
    QVERIFY(reader.atEnd());
}

void ImportTest::decodesTheEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("fallback");
    QTest::addColumn<QByteArray>("encoding");
    const QString text = u"Názov;Dĺžka\nČelo žlté ľavé;600\n"_s;
    QTest::newRow("UTF-8 without its mark") << text.toUtf8() << QByteArray("windows-1250") << QByteArray("UTF-8");
    // The three UTF-8 mark bytes must be recognized and removed, otherwise "Názov" would start
    // with an extra character and the header mapping would miss it.
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + text.toUtf8() << QByteArray("windows-1250")
                                         << QByteArray("UTF-8");
    QTest::newRow("windows-1250 bytes") << QByteArray(QStringEncoder("windows-1250").encode(text))
                                        << QByteArray("windows-1250") << QByteArray("windows-1250");
    // WriteBom puts the UTF-16LE mark first. Only that mark lets the reader tell these bytes from
    // 8-bit text.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 by its mark") << QByteArray(utf16.encode(text)) << QByteArray("windows-1250")
                                        << QByteArray("UTF-16LE");
}

// Besides the encoding, the test checks that the header is seen as a header and that "Názov" and
// "Dĺžka" map to Name and Length, which proves the first row was decoded correctly.
void ImportTest::decodesTheEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, fallback);
    QFETCH(QByteArray, encoding);
    PartList::Reader reader(bytes, fallback);
    QCOMPARE(reader.format().encoding, encoding);
    QVERIFY(reader.format().header);
    QCOMPARE(reader.headerNames(), (QStringList{u"Názov"_s, u"Dĺžka"_s}));
    QCOMPARE(reader.detectedMapping(), (QVector<Column>{Column::Name, Column::Length}));
    PartList::Row row;
    QVERIFY(reader.next(&row));
    QCOMPARE(row.fields, (QStringList{u"Čelo žlté ľavé"_s, u"600"_s}));
}

void ImportTest::eightBitCodePageByTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("found");
    // written is the code page the text is encoded in. inEnglish and inSlovak are the code pages
    // the reader should report when that language is active, since the system 8-bit fallback
    // follows the language.
    struct Case {
        const char *name;
        QString text;
        QByteArray written, inEnglish, inSlovak;
    };
    const Case cases[] = {
        {"Slovak", u"Názov;Dĺžka\nBočnica ľavá;600\nPolička s ťahadlom;400\nČelo žlté;716\n"_s, "windows-1250",
         "windows-1250", "windows-1250"},
        {"Slovak, no letter -1252 lacks", u"Bočnica ľavá;600\nČelo žlté;716\n"_s, "windows-1250", "windows-1250",
         "windows-1250"},
        {"Czech", u"Boční deska přední;600\nDvířka šuplíku;400\n"_s, "windows-1250", "windows-1250", "windows-1250"},
        {"Polish", u"Półka górna;600\nŚciana tylna łazienki;400\nDrzwi ząbkowane;300\n"_s, "windows-1250",
         "windows-1250", "windows-1250"},
        // Its letters are the same bytes in -1250: the language's code page reads it as well.
        {"German", u"Seitenwand für Türen;600\nGröße Fußleiste;400\n"_s, "windows-1252", "windows-1252",
         "windows-1250"},
        {"French", u"Façade à gauche;600\nÉtagère crème;400\nCôté brûlé, cœur;300\n"_s, "windows-1252", "windows-1252",
         "windows-1252"},
        {"Russian", u"Боковина левая;600\nПолка;400\nДверца шкафа;300\n"_s, "windows-1251", "windows-1251",
         "windows-1251"},
        {"only ASCII", u"Bok;600\nPolica;400\n"_s, "windows-1250", "UTF-8", "UTF-8"},
        // One letter alone in every code page: the language's.
        {"ambiguous, short", u"Bok á;600\n"_s, "windows-1250", "windows-1252", "windows-1250"},
    };
    for (const Case &c : cases) {
        QTest::addRow("%s, English", c.name) << c.text << c.written << LanguageEnglish << c.inEnglish;
        QTest::addRow("%s, Slovak", c.name) << c.text << c.written << LanguageSlovak << c.inSlovak;
    }
}

// The language is set per row and always restored to Slovak by the scope guard, even when a
// QCOMPARE returns early.
void ImportTest::eightBitCodePageByTheText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QFETCH(int, language);
    QFETCH(QByteArray, found);
    LanguageDispatcher::setLanguage(language, LanguageEnglish);
    const auto restore = qScopeGuard([] { LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish); });
    QStringEncoder encoder(written.constData());
    const QByteArray bytes = encoder.encode(text);
    // Makes sure the sample can really be written in that code page. Otherwise the bytes would
    // hold replacement characters and the round trip below could not match.
    QVERIFY(!encoder.hasError());
    PartList::Reader reader(bytes, PartList::SystemEightBitEncoding());
    QCOMPARE(reader.format().encoding, found);
    PartList::Format format = reader.format();
    format.header = false;
    reader.setFormat(format);
    QStringList read;
    PartList::Row row;
    while (reader.next(&row))
        read << row.fields.join(u';');
    // Joining the fields with ';' and the rows with newlines must give back the original text
    // exactly, which holds only if every letter was decoded in the right code page.
    QCOMPARE(read.join(u'\n') + u'\n', text);
}

void ImportTest::lengthsInTheUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("value"); // -1: not a number
    // Lengths are held in hundredths of a millimetre: 600 mm is 60000 and 0.01 mm is 1.
    QTest::newRow("mm") << u"600"_s << u"."_s << 0 << qint64(60000);
    QTest::newRow("mm, hundredths") << u"0.01"_s << u"."_s << 0 << qint64(1);
    // Unit 1 is cm. The grouping blank is ignored and the comma is the decimal sign, so 1200.5 cm
    // = 12005 mm = 1200500.
    QTest::newRow("cm, decimal comma, grouped") << u"1 200,5"_s << u","_s << 1 << qint64(1200500);
    QTest::newRow("m") << u"1.2"_s << u"."_s << 3 << qint64(120000);
    // Unit 4 is inches. 12 3/8 in = 12.375 × 25.4 = 314.325 mm, which is 31432.5 hundredths and is
    // stored as 31433.
    QTest::newRow("inch with a fraction") << u"12 3/8"_s << u"."_s << 4 << qint64(31433);
    // 1.5 in = 38.1 mm = 3810.
    QTest::newRow("inch, decimal") << u"1.5"_s << u"."_s << 4 << qint64(3810);
    // Only the given decimal sign counts, so a comma when '.' is expected makes the text no
    // number.
    QTest::newRow("the other decimal sign") << u"600,5"_s << u"."_s << 0 << qint64(-1);
    QTest::newRow("two decimal signs") << u"6.0.5"_s << u"."_s << 0 << qint64(-1);
    QTest::newRow("a word") << u"abc"_s << u"."_s << 0 << qint64(-1);
    // Fractions are accepted only in inches, so "3/8" in mm is rejected.
    QTest::newRow("a fraction in mm") << u"3/8"_s << u"."_s << 0 << qint64(-1);
}

void ImportTest::lengthsInTheUnits()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(int, unit);
    QFETCH(qint64, value);
    qint64 read = -1;
    // read starts at -1. When ok is false only the return value is checked, and whatever
    // ReadLength left in read is ignored.
    const bool ok = PartList::ReadLength(text, decimal.at(0), unit, &read);
    QCOMPARE(ok, value >= 0);
    if (ok) QCOMPARE(read, value);
}

// Every row of bad.csv is checked, not just up to the first error. Each bad row keeps its own file
// line and a message in the active language.
void ImportTest::badRowsAreAllNamed()
{
    PartList::Reader reader(fixture("bad.csv"), "windows-1250");
    TMaterialCatalog catalog = jobCatalog();
    const QVector<TImportedPart> parts = checkAll(reader, catalog);
    QCOMPARE(describe(parts), (QStringList{
                                  u"Dobrý 60000x30000x2 10 -,-,-,- grain"_s,
                                  u"3: Chýba názov."_s,
                                  u"4: Dĺžka musí byť od 0.01\u00A0mm do 999,999.99\u00A0mm."_s,
                                  u"5: Dĺžka „abc“ nie je číslo."_s,
                                  u"6: Množstvo musí byť od 1 do 32767."_s,
                                  u"7: Materiál „Neznáma doska“ nie je v zákazke ani v sklade."_s,
                                  u"8: Množstvo „1.5“ nie je celé číslo."_s,
                              }));
}

void ImportTest::materialsByCodeThenName_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refuseStock");
    QTest::addColumn<QString>("found"); // the material, or the reason
    QTest::newRow("by code") << 1 << u"D2"_s << false << u"12"_s;
    // Material 14 is named "D2", but the case-insensitive code match on key 12 wins over a name
    // match.
    QTest::newRow("by code before another's name") << 1 << u"d2"_s << false << u"12"_s;
    // The name match ignores case and surrounding blanks.
    QTest::newRow("by name, case and blanks aside") << 1 << u"  doska BIELA "_s << false << u"10"_s;
    QTest::newRow("a code with trailing blanks in the job") << 3 << u"H1"_s << false << u"11"_s;
    // The catalog matches only materials of the column's type, so a strip's name does not find a
    // board and the row reports it missing.
    QTest::newRow("a strip's name is no board")
        << 1 << u"Hrana biela"_s << false << u"Materiál „Hrana biela“ nie je v zákazke ani v sklade."_s;
    QTest::newRow("from the stock list") << 1 << u"Doska orech"_s << false << u"stock 0"_s;
    QTest::newRow("from the stock list, refused")
        << 3 << u"H9"_s << true << u"Hranovacia páska „H9“ nie je v zákazke a nemá sa prevziať zo skladu."_s;
}

void ImportTest::materialsByCodeThenName()
{
    QFETCH(int, typ);
    QFETCH(QString, text);
    QFETCH(bool, refuseStock);
    QFETCH(QString, found);
    const TMaterialCatalog catalog = jobCatalog();
    // A board is tested through the Material column and a strip through Strip2, whose result is
    // strips[1].
    const Column column = typ == 1 ? Column::Material : Column::Strip2;
    TPartRowChecker checker({Column::Name, Column::Length, Column::Width, column}, PartList::Format(), catalog, 10);
    // Refusing stock items 0 and 1 refuses every stock item of jobCatalog, so a stock match
    // becomes an error naming the material.
    if (refuseStock) checker.setRefusedStockItems({0, 1});
    PartList::Row row;
    row.line = 2;
    row.fields = QStringList{u"Bok"_s, u"600"_s, u"300"_s, text};
    const TImportedPart part = checker.check(row);
    const TImportMaterial m = typ == 1 ? part.board : part.strips[1];
    QCOMPARE(part.errors.isEmpty() ? materialText(m) : part.errors.join(u' '), found);
    // A stock item asked for is offered, whether it is taken or not.
    QCOMPARE(!checker.stockItemsAsked().isEmpty(), found.startsWith(u"stock"_s) || refuseStock);
}

void ImportTest::aChangedMappingReadsOtherColumns()
{
    // Name and code swapped, the unit cm: the same row reads otherwise.
    PartList::Reader reader(QStringLiteral("A1;Bok;60;30\n"));
    // The separator is found from the text itself, with no header and no mapping given.
    QCOMPARE(reader.format().separator, u';');
    PartList::Format format = reader.format();
    // Unit 1 is cm, so 60 and 30 become 60000 and 30000 hundredths of a millimetre.
    format.unit = 1;
    reader.setFormat(format);
    TPartRowChecker checker({Column::Code, Column::Name, Column::Length, Column::Width}, format, jobCatalog(), 10);
    PartList::Row row;
    QVERIFY(reader.next(&row));
    const TImportedPart part = checker.check(row);
    QCOMPARE(part.errors, QStringList());
    QCOMPARE(part.name, u"Bok"_s);
    QCOMPARE(part.code, u"A1"_s);
    QCOMPARE(part.length, 60000);
    QCOMPARE(part.width, 30000);
}

void ImportTest::importStoresEverythingOnce()
{
    TestProgramDir dir;
    dir.exec(Job);
    writeStockList(dir);
    MessageRecorder rec;
    std::unique_ptr<TTab> tab = StartTab(dir);
    TTab::FindPC(1, tab->Z);
    TTab::FindPC(1, tab->ZV);
    // Two rows need the stock list's walnut board, one its walnut strip: each is added once.
    PartList::Reader reader(QStringLiteral("Label;Length;Width;Qty;Material;Edge1;Edge3\n"
                                           "Dno;564;560;1;D9;H9;H9\n"
                                           "Strop;564;560;1;Doska orech;;\n"
                                           "Polica;564;300;3;D1;H1;\n")
                                .toUtf8(),
                            "windows-1250");
    // tab->LastMat is the default board passed to the checker. The catalog comes from the running
    // tab, so it includes Stock.dat.
    TPartRowChecker checker(reader.detectedMapping(), reader.format(), TMaterialCatalog::of(*tab), tab->LastMat);
    const QVector<TImportedPart> parts = CheckAllRows(reader, checker);
    // D9 is asked for by two rows, once by code and once by name, and H9 by two sides of one row.
    // Each counts once.
    QCOMPARE(checker.stockItemsAsked().size(), 2);
    QVERIFY(ImportParts(*tab, parts));
    QCOMPARE(rec.messages, QStringList());

    QStringList names;
    // The three new parts follow Bok with numbers 2 to 4, in file order.
    QCOMPARE(partCount(dir, &names), 4);
    QCOMPARE(names, (QStringList{u"1 Bok"_s, u"2 Dno"_s, u"3 Strop"_s, u"4 Polica"_s}));
    QCOMPARE(tab->I->recordCount(), 4);
    // The walnut materials joined the job once each, and the calculation counted the parts and
    // the edged sides: the product is made twice.
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("SELECT KOD, NAZOV, KS, COLOR FROM ZK WHERE PCZ = 1 AND KOD IN ('D9', 'H9', 'D1') "
                                  "ORDER BY KOD")));
    QStringList materials;
    while (q.next())
        materials << QStringLiteral("%1 %2 %3 %4")
                         .arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed())
                         .arg(q.value(2).toInt())
                         .arg(q.value(3).toInt());
    // The product is made twice, so KS counts parts × 2. D1 is Bok 1 + Polica 3 = 4 → 8. D9 is Dno
    // + Strop = 2 → 4. H9 edges Dno on two sides → 4. Stock colour 0x405060 reads back as 4214880.
    QCOMPARE(materials, (QStringList{u"D1 Doska biela 8 16777215"_s, u"D9 Doska orech 4 4214880"_s,
                                     u"H9 Hrana orech 4 4214880"_s}));
    // The job had four materials and gained D9 and H9, which makes 6. The duplicate D1 of the
    // stock list added none.
    QCOMPARE(tab->ZK->recordCount(), 6);
}

void ImportTest::aFailedInsertStoresNothing_data()
{
    QTest::addColumn<int>("failingInsert");
    QTest::newRow("the first part") << 1;
    QTest::newRow("a part in the middle") << 50;
    QTest::newRow("the last part") << 100;
}

void ImportTest::aFailedInsertStoresNothing()
{
    QFETCH(int, failingInsert);
    TestProgramDir dir;
    dir.exec(Job);
    writeStockList(dir);
    // The sequence counts inserts into I, and the trigger raises the exception on the
    // failingInsert-th one, so the import fails at the first, middle or last of its 100 parts.
    dir.exec({QStringLiteral("CREATE EXCEPTION IMPORT_FAULT 'the disk is gone'"),
              QStringLiteral("CREATE SEQUENCE IMPORT_INSERTS"),
              QStringLiteral("CREATE TRIGGER IMPORT_FAULT FOR I BEFORE INSERT AS BEGIN "
                             "IF (NEXT VALUE FOR IMPORT_INSERTS = %1) THEN EXCEPTION IMPORT_FAULT; END")
                  .arg(failingInsert)});
    MessageRecorder rec;
    std::unique_ptr<TTab> tab = StartTab(dir);
    TTab::FindPC(1, tab->Z);
    TTab::FindPC(1, tab->ZV);
    const int materials = tab->ZK->recordCount();
    QVector<TImportedPart> parts = manyParts(100);
    // Makes the first part need a stock board, so the material insert is part of the same
    // transaction that must roll back.
    parts[0].board = {0, 0}; // the stock list's walnut board, added in the same change
    // A failed import returns false and shows exactly one message, and that message contains the
    // database's exception text.
    QVERIFY(!ImportParts(*tab, parts));
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY2(rec.messages.first().contains(u"the disk is gone"_s), qPrintable(rec.messages.first()));
    // Only Job's own Bok remains, whichever insert failed. The rows before the failing one were
    // undone too, and the stock board's ZK row as well.
    QCOMPARE(partCount(dir), 1);
    QCOMPARE(tab->I->recordCount(), 1);
    QCOMPARE(tab->ZK->recordCount(), materials);
    QSqlQuery q(tab->DB());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM ZK WHERE PCZ = 1")) && q.next());
    QCOMPARE(q.value(0).toInt(), materials);
}

void ImportTest::aKilledImportLeavesNoParts()
{
    TestProgramDir dir;
    dir.exec(Job);
    WriteServerConnection(dir);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test executable in child mode, which runs importAndWait on the folder.
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ImportAndWaitOption), dir.path()});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Reads until "writing" appears. It stops early if the child exits, or if no output arrives
    // within 120000 ms, that is two minutes, for one read.
    while (!said.contains("writing") && child.state() == QProcess::Running && child.waitForReadyRead(120000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("writing"), said.constData());
    // The kill comes while the child sleeps inside the import, so its open transaction never
    // commits.
    child.kill();
    QVERIFY(child.waitForFinished());
    QStringList names;
    // After the kill the database holds only Job's part, with none of the 200 already passed to
    // the import.
    QCOMPARE(partCount(dir, &names), 1);
    QCOMPARE(names, QStringList{u"1 Bok"_s});
}

namespace
{
// Job 1 "Kuchyňa" of two products with parts that test the quoting and the units; job 2 holds
// an empty product 3 to import into, with materials of the same codes when sameMaterials (and a
// board named like another's code), else none: then they come from the stock list.
void writeRoundTripJobs(const TestProgramDir &dir, bool sameMaterials)
{
    // Job 1 holds the parts to export. Job 2 has products but no parts, and gets materials only
    // when sameMaterials is set.
    QStringList sql = {
        u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka, horná', 2)"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (2, 1, 'Sokel', 1)"_s,
        u"INSERT INTO Z (PC, NAZOV) VALUES (2, 'Nová')"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (3, 2, 'Prázdny', 1)"_s,
    };
    // Builds one ZK insert. Every material gets the same thickness and colour, so only code, name
    // and type tell materials apart after the round trip.
    const auto material = [](int key, int job, int typ, const char *code, const char *name) {
        return u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (%1, %2, %3, '%4', '%5', 0, 0, "
               u"1800, 12632256)"_s.arg(key)
                   .arg(job)
                   .arg(typ)
                   .arg(QString::fromUtf8(code), QString::fromUtf8(name));
    };
    sql << material(10, 1, 1, "D1", "Doska biela") << material(11, 1, 3, "H1", "Hrana biela")
        << material(12, 1, 1, "D2", "Doska dub") << material(13, 1, 3, "H2", "Hrana červená");
    if (sameMaterials)
        sql << material(20, 2, 1, "D4", "D2") << material(21, 2, 1, "D2", "Doska dub")
            << material(22, 2, 3, "H2", "Hrana červená") << material(23, 2, 1, "D1", "Doska biela")
            << material(24, 2, 3, "H1", "Hrana biela");
    const auto part = [](int key, int product, int number, const QString &code, const QString &name,
                         const QString &note, int grain, int pieces, int length, int width, int board,
                         const QString &strips) {
        return u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
               u"VALUES (%1, 1, %2, %3, %4, '%5', %6, %7, %8, %9, %10, %11, %12)"_s.arg(key)
                   .arg(product)
                   .arg(number)
                   .arg(code.isEmpty() ? u"NULL"_s : u'\'' + code + u'\'', name,
                        note.isEmpty() ? u"NULL"_s : u'\'' + note + u'\'')
                   .arg(grain)
                   .arg(pieces)
                   .arg(length)
                   .arg(width)
                   .arg(board)
                   .arg(strips);
    };
    // Lengths in 0.5 mm steps, in whole inches and their quarters, one of a hundredth of a mm.
    sql << part(1, 1, 1, u"B-01"_s, u"Bok ľavý, \"horný\""_s, u"Hrany; lepiť\r\nopatrne, \"pomaly\""_s, 1, 2, 72050,
                56000, 10, u"11, NULL, NULL, 13"_s)
        << part(2, 1, 2, QString(), u"Polica; vnútorná"_s, QString(), 0, 32767, 56450, 30050, 12,
                u"NULL, NULL, NULL, NULL"_s)
        << part(3, 1, 3, u"Č;3"_s, u"Čelo žlté"_s, u"dva\nriadky"_s, 1, 1, 62230, 40005, 10, u"11, 13, 11, 13"_s)
        << part(4, 1, 4, u"X\"4"_s, u"Lišta"_s, u"tenká"_s, 0, 5, 100001, 1, 10, u"NULL, 11, NULL, NULL"_s)
        << part(5, 2, 1, u"S1"_s, u"Sokel"_s, QString(), 0, 3, 80000, 10000, 10, u"13, NULL, NULL, NULL"_s);
    dir.exec(sql);
    // Lists the four materials in the stock list, so when job 2 has no materials every code is
    // found there and added.
    WriteStockList(dir, {{u"Dosky"_s, 1, u"D1"_s, u"Doska biela"_s},
                         {u"Dosky"_s, 1, u"D2"_s, u"Doska dub"_s},
                         {u"Hrany"_s, 3, u"H1"_s, u"Hrana biela"_s},
                         {u"Hrany"_s, 3, u"H2"_s, u"Hrana červená"_s}});
}
} // namespace

// Lets QTest data rows carry PartCsvLayout values.
Q_DECLARE_METATYPE(PartCsvLayout)

void ImportTest::exportedPartsImportBack_data()
{
    QTest::addColumn<PartCsvLayout>("layout");
    QTest::addColumn<int>("unit"); // the settings' dimension unit
    QTest::addColumn<bool>("sameMaterials");
    // Two layouts × four units × two material sources give 16 rows.
    for (auto [layout, layoutName] : {std::pair{PartCsvLayout::Common, "common"}, {PartCsvLayout::Full, "full"}})
        for (auto [unit, unitName] : {std::pair{0, "mm"}, {1, "cm"}, {3, "m"}, {5, "inch fractions"}})
            for (bool same : {true, false})
                QTest::addRow("%s layout, %s, materials %s", layoutName, unitName,
                              same ? "in the job" : "from the stock list")
                    << layout << unit << same;
}

void ImportTest::exportedPartsImportBack()
{
    QFETCH(PartCsvLayout, layout);
    QFETCH(int, unit);
    QFETCH(bool, sameMaterials);
    TestProgramDir dir;
    writeRoundTripJobs(dir, sameMaterials);
    // The export writes lengths in the settings' unit. The guard puts back unit 0 even if a check
    // fails, so later tests see millimetres.
    ProgramSettings.DimensionUnit = qint16(unit);
    const auto restoreUnit = qScopeGuard([] { ProgramSettings.DimensionUnit = 0; });
    MessageRecorder rec;
    std::unique_ptr<TTab> tab = StartTab(dir);
    // Reads job 1's five parts in export order, together with their material codes and names.
    const TJobParts exported = ReadJobParts(tab->DB(), 1, u"Kuchyňa"_s);
    QCOMPARE(exported.parts.size(), 5);

    // The import goes to job 2, product 3.
    TTab::FindPC(2, tab->Z);
    TTab::FindPC(3, tab->ZV);
    PartList::Reader reader(PartCsvBytes(exported, layout, unit), PartList::SystemEightBitEncoding());
    PartList::Format format = reader.format();
    // The exported file carries no unit, so the reader is given the one matching the settings'
    // unit. Without it, values in cm or inches would be read as millimetres.
    format.unit = PartList::UnitForDimensionUnit(unit);
    reader.setFormat(format);
    TPartRowChecker checker(reader.detectedMapping(), reader.format(), TMaterialCatalog::of(*tab), tab->LastMat);
    const QVector<TImportedPart> parts = CheckAllRows(reader, checker);
    // Skipped and failed rows are the only ones whose description contains ": ", so this list
    // holds every refused row and must be empty.
    QCOMPARE(describe(parts).filter(u": "_s), QStringList());
    QVERIFY2(ImportParts(*tab, parts), qPrintable(rec.messages.join(u'\n')));
    QCOMPARE(rec.messages, QStringList());

    // Both layouts bring every product's parts into the one product, numbered anew in the
    // exported order. The common layout carries no code, note, grain (a new part's grain is on)
    // or strip; the full layout carries every field but the product and the number.
    const TJobParts imported = ReadJobParts(tab->DB(), 2, u"Nová"_s);
    QCOMPARE(imported.products.size(), 1);
    QCOMPARE(imported.parts.size(), exported.parts.size());
    const bool full = layout == PartCsvLayout::Full;
    for (int i = 0; i < exported.parts.size(); ++i) {
        const TJobPart &e = exported.parts.at(i), &p = imported.parts.at(i);
        // Every part lands in the single product of job 2, whatever product it came from.
        QCOMPARE(p.product, 0);
        QCOMPARE(p.number, i + 1);
        QCOMPARE(p.name, e.name);
        QCOMPARE(p.length, e.length);
        QCOMPARE(p.width, e.width);
        QCOMPARE(p.pieces, e.pieces);
        QCOMPARE(p.materialCode, e.materialCode);
        QCOMPARE(p.materialName, e.materialName);
        QCOMPARE(p.code, full ? e.code : QString());
        QCOMPARE(p.note, full ? e.note : QString());
        // The common layout carries no grain, so each part must come back with grain on.
        QCOMPARE(p.grain, full ? e.grain : true);
        for (size_t side = 0; side < 4; ++side)
            QCOMPARE(p.edgeCodes[side], full ? e.edgeCodes[side] : QString());
    }
}

namespace
{
// Chooses an entry of a combo by the keyboard, as the user does.
void choose(QComboBox *combo, int index)
{
    // Home goes to the first entry and each Down moves one entry, so index counts from the top as
    // in the Column enum.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

template <class T> T *in(QWidget *dialog, const char *name)
{
    // A missing widget stops the run at once, so a renamed object is caught rather than giving a
    // null pointer.
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

// The preview's rows below the mapping row: "line|reason".
QStringList previewRows(QWidget *dialog)
{
    // Row 0 of the grid is the mapping row. Each later row's first cell is the file line and the
    // last cell the reasons, which is empty for a good row.
    auto *grid = in<QTableWidget>(dialog, "GPreview");
    QStringList rows;
    for (int r = 1; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + u'|' + grid->item(r, grid->columnCount() - 1)->text();
    return rows;
}

// Opens a running program on the folder with job 1 selected, calls the window's CBZChange, then
// selects product 1 for the dialogs to import into.
struct ImportProgram : RunningProgram {
    explicit ImportProgram(const TestProgramDir &dir) : RunningProgram(dir)
    {
        TTab::FindPC(1, Tab->Z);
        pl->CBZChange();
        TTab::FindPC(1, Tab->ZV);
    }
};
} // namespace

void ImportTest::mappingChangesThePreview()
{
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    ImportProgram p(dir);
    // No header: read in the common order, where a name is no length.
    TPartImport dialog(u"Bok\t6000\t300\n"_s, p.pl.get());
    dialog.show();
    QVERIFY(dialog.checkingDone());
    QCOMPARE(previewRows(&dialog), QStringList{u"1|Chýba názov. Dĺžka „Bok“ nie je číslo."_s});
    QVERIFY(!in<QPushButton>(&dialog, "BOk")->isEnabled());
    // The combo indexes equal the Column values, so these three picks map the columns to name,
    // length and width.
    choose(in<QComboBox>(&dialog, "CMap1"), int(Column::Name));
    choose(in<QComboBox>(&dialog, "CMap2"), int(Column::Length));
    choose(in<QComboBox>(&dialog, "CMap3"), int(Column::Width));
    QCOMPARE(previewRows(&dialog), QStringList{u"1|"_s});
    QVERIFY(in<QPushButton>(&dialog, "BOk")->isEnabled());
    // The unit changes what the same numbers mean: 6 km is too long.
    choose(in<QComboBox>(&dialog, "CUnit"), 3);
    QCOMPARE(dialog.badRows(), 1);
    QVERIFY(!in<QPushButton>(&dialog, "BOk")->isEnabled());
    QCOMPARE(rec.messages, QStringList());
}

void ImportTest::badRowsAreListedAndStopTheImport()
{
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    ImportProgram p(dir);
    TPartImport dialog(fixture("bad.csv"), u"bad.csv"_s, p.pl.get());
    dialog.show();
    // Waits until every row is checked, so the counts below cover the whole file.
    dialog.finishChecking();
    auto *bad = in<QListWidget>(&dialog, "GBad");
    QStringList listed;
    for (int i = 0; i < bad->count(); ++i)
        listed << bad->item(i)->text().section(u':', 0, 0);
    QCOMPARE(listed,
             (QStringList{u"Riadok 3"_s, u"Riadok 4"_s, u"Riadok 5"_s, u"Riadok 6"_s, u"Riadok 7"_s, u"Riadok 8"_s}));
    QCOMPARE(dialog.goodRows(), 1);
    QCOMPARE(dialog.badRows(), 6);
    auto *ok = in<QPushButton>(&dialog, "BOk");
    QVERIFY(!ok->isEnabled());
    // Enter does not store either.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(partCount(dir), 1);
}

void ImportTest::anEightBitFileIsReadInItsCodePage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Slovak") << LanguageSlovak;
    QTest::newRow("English, whose code page is another") << LanguageEnglish;
}

void ImportTest::anEightBitFileIsReadInItsCodePage()
{
    // The locale's codec here is UTF-8: not what a Windows program wrote the file in.
    QFETCH(int, language);
    // The language decides the system 8-bit fallback. In English that is not windows-1250, yet the
    // text check must still find windows-1250.
    LanguageDispatcher::setLanguage(language, LanguageEnglish);
    const auto restore = qScopeGuard([] { LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish); });
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    ImportProgram p(dir);
    TPartImport dialog(fixture("semicolon-cp1250.csv"), u"semicolon-cp1250.csv"_s, p.pl.get());
    dialog.show();
    dialog.finishChecking();
    auto *encoding = in<QComboBox>(&dialog, "CEncoding");
    auto *grid = in<QTableWidget>(&dialog, "GPreview");
    QCOMPARE(encoding->currentText(), u"windows-1250"_s);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Dĺžka"_s);
    QCOMPARE(dialog.goodRows(), 2);
    QCOMPARE(dialog.badRows(), 0);
    // The user's choice still decides.
    choose(encoding, encoding->findText(u"windows-1252"_s));
    dialog.finishChecking();
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"D\u00E5\u017Eka"_s);
    QCOMPARE(rec.messages, QStringList());
}

void ImportTest::mappingCombosShowTheirWholeText_data()
{
    QTest::addColumn<int>("language");
    // Adds one row per language, from 1 to LanguageCount.
    for (int language = 1; language <= LanguageCount; ++language)
        QTest::addRow("%s", LanguageAt(language).name) << language;
}

void ImportTest::mappingCombosShowTheirWholeText()
{
    QFETCH(int, language);
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    ImportProgram p(dir);
    // Every kind of column once, under names and values narrower than any choice.
    TPartImport dialog(u"l;w;qty;nom;id;board;kr;top;right;bottom;left;note;active;x\n"
                       "1;1;1;a;b;D1;1;H1;H1;H1;H1;c;1;d\n"_s,
                       p.pl.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Shown first in Slovak, then the language changes under the open dialog.
    LanguageDispatcher::setLanguage(language, language == LanguageCzech ? LanguageSlovak : LanguageEnglish);
    const auto restore = qScopeGuard([] { LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish); });
    // Lets the dialog handle the language change and retranslate its combos before they are
    // measured.
    QCoreApplication::processEvents();
    QSet<QString> kinds;
    for (int c = 1; c <= 14; ++c) {
        auto *combo = in<QComboBox>(&dialog, qPrintable(u"CMap%1"_s.arg(c)));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.frame = combo->hasFrame();
        // The edit field's rect is where the style draws the current text. The frame and current
        // text are copied into the option so the rect matches what is drawn.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The label is drawn a pixel inside the field on either side.
        QVERIFY2(
            combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width() - 2,
            qPrintable(u"%1: \"%2\" in %3 pixels of a combo %4 wide"_s.arg(combo->objectName(), combo->currentText())
                           .arg(field.width())
                           .arg(combo->width())));
        kinds.insert(combo->currentText());
    }
    // Each combo shows its own kind, so there are as many distinct texts as kinds of column.
    QCOMPARE(kinds.size(), PartList::ColumnKindCount);
    QCOMPARE(rec.messages, QStringList());
}

void ImportTest::theChosenStockItemsDecide()
{
    TestProgramDir dir;
    dir.exec(Job);
    writeStockList(dir);
    MessageRecorder rec;
    ImportProgram p(dir);
    TPartImport dialog(u"Label,Length,Width,Material\nDno,600,300,D9\n"_s, p.pl.get());
    // Checking also runs before the dialog is shown. The stock item asked for is listed and
    // checked, so the row counts as good.
    dialog.finishChecking();
    auto *stock = in<QListWidget>(&dialog, "GStock");
    QCOMPARE(stock->count(), 1);
    QCOMPARE(stock->item(0)->text(), u"D9 Doska orech"_s);
    QCOMPARE(stock->item(0)->checkState(), Qt::Checked);
    QCOMPARE(dialog.badRows(), 0);
    // Not taken: the row that needs it is refused, and the choice stays.
    const QRect box = stock->visualItemRect(stock->item(0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Clicks 10 pixels from the item's left edge, on its check box, to uncheck it as a user would.
    QTest::mouseClick(stock->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    dialog.finishChecking();
    QCOMPARE(stock->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.badRows(), 1);
    // The refused stock item turns the row that needs it bad, with the reason in the last preview
    // column.
    QCOMPARE(previewRows(&dialog).value(0).section(u'|', 1),
             u"Materiál „D9“ nie je v zákazke a nemá sa prevziať zo skladu."_s);
}

void ImportTest::pastedRowsReachTheGridOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void ImportTest::pastedRowsReachTheGridOnlyWhenConfirmed()
{
    QFETCH(bool, confirm);
    TestProgramDir dir;
    dir.exec(Job);
    MessageRecorder rec;
    ImportProgram p(dir);
    QVERIFY(p.show());
    QApplication::clipboard()->setText(QString::fromUtf8(fixture("paste.tsv")));
    ModalScript script;
    QStringList preview;
    // ModalScript runs this when the modal dialog opens. It records the preview and presses OK or
    // Cancel, which lets the shortcut below return.
    script.then([&](QWidget *w) {
        auto *dialog = qobject_cast<TPartImport *>(w);
        dialog->finishChecking();
        preview = previewRows(dialog);
        QTest::mouseClick(in<QPushButton>(dialog, confirm ? "BOk" : "BZrus"), Qt::LeftButton);
    });
    // Ctrl+Shift+V on the program window opens the import dialog on the clipboard text.
    QTest::keyClick(p.pl.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(script.seen, QStringList{u"PartImport"_s});
    QCOMPARE(preview, (QStringList{u"2|"_s, u"3|"_s}));
    QCOMPARE(rec.messages, QStringList());
    const QStringList expected =
        confirm ? QStringList{u"1 Bok"_s, u"2 Dvierka"_s, u"3 Sokel"_s} : QStringList{u"1 Bok"_s};
    // The window's grid shows the imported parts only after confirming. After cancelling it holds
    // only Bok.
    QCOMPARE(p.grid("GI")->model()->rowCount(), expected.size());
    // The database is read only after the program has quit, so what the window stored is compared,
    // not what it shows.
    p.quit();
    QStringList names;
    partCount(dir, &names);
    QCOMPARE(names, expected);
}

int main(int argc, char *argv[])
{
    // Child mode needs no widgets, so a QCoreApplication is enough. Its exit code comes from
    // importAndWait.
    if (argc == 3 && qstrcmp(argv[1], ImportAndWaitOption) == 0) {
        QCoreApplication app(argc, argv);
        return importAndWait(QString::fromLocal8Bit(argv[2]));
    }
    // The dialog tests need a QApplication, created before the test object runs.
    QApplication app(argc, argv);
    ImportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_import.moc"
