/*
 * Tests the export of a job's parts to CSV and the making of part labels, from the data layer up
 * to the main window and the label preview. A sample job is loaded into a test program directory
 * with SQL inserts, or built in memory, and read into a TJobParts. From that job the tests check
 * TLabelList counts, TLabelPlacement positions, painted label texts, decoded QR codes and page
 * counts of PDF files. Save dialogs are replaced by objects that return a fixed path and are put
 * back by scope guards, and ModalScript drives the modal windows. Tests that change
 * ProgramSettings or the default locale reset them, because later tests expect millimetres and the
 * C locale.
 */
#include "ModalScript.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "core/app/Globals.h"
#include "core/data/Tab_f.h"
#include "core/output/Labels.h"
#include "core/output/PartCsv.h"
#include "ui/windows/LabelPreview.h"
#include "ui/windows/PartCsvExport.h"
#include "ui/windows/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// The parts of a job as CSV files, and its part labels: how many, where on the sheets, what their
// QR codes say, and the PDF file.
namespace
{

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives an empty array, so a missing file compares unequal to any
    // non-empty expectation.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names with commas, quotes and accents; a note over two lines; a part without a board; parts
// stored out of their numbers' order.
QStringList csvJob()
{
    // Job 7 has two products: product 1 with parts 1 and 2, made twice, and product 2 with part 3,
    // made three times. Lengths and widths are in hundredths of a millimetre, so 56050 is 560.5
    // mm.
    return {
        u"INSERT INTO Z (PC, NAZOV) VALUES (7, 'Kuchyňa')"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (1, 7, 'D1', 'Skrinka \"Nová\", biela', 2)"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (2, 7, NULL, 'Police', 3)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (10, 7, 1, 'DTD18', 'Doska, biela', 4, 0, 1800, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (20, 7, 3, 'ABS2', 'Hrana', 4, 0, 200, 255)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (30, 7, 3, 'ABS1', 'Hrana', 4, 0, 100, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (1, 7, 1, 2, 'B1', 'Bok, ľavý', 'vŕtať \"35\"\nz boku', 1, 2, 72000, 56000, 10, 20, 0, 30, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (2, 7, 1, 1, NULL, 'Dno', 0, 1, 56050, 30000, 10, 0, 0, 0, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (3, 7, 2, 1, 'Polica \"A\"', 0, 4, 80000, 25000, 0, 20, 20, 20, 20)"_s,
    };
}

TJobParts readCsvJob(const TestProgramDir &dir)
{
    // The tab is kept only while the parts are read; the returned TJobParts does not refer to it.
    auto tab = StartTab(dir);
    return ReadJobParts(tab->DB(), 7, u"Kuchyňa"_s);
}

// A job built in memory: products made the given numbers of times, parts spread over them.
TJobParts memoryJob(const QList<int> &productCounts, int parts, int piecesCycle)
{
    // Job number 12 and the product numbering show up in the label code text checked in
    // labelTexts, "J12/P1/D3".
    TJobParts job;
    job.job = 12;
    job.jobName = u"Kuchyňa"_s;
    for (int p = 0; p < productCounts.size(); ++p)
        job.products.append({p + 1, u"V%1"_s.arg(p + 1), u"Skrinka %1"_s.arg(p + 1), productCounts.at(p)});
    for (int i = 0; i < parts; ++i) {
        TJobPart part;
        // Integer division splits the parts evenly and in order: with 8 products and 2000 parts,
        // parts 0 to 249 go to product 0, parts 250 to 499 to product 1, and so on.
        part.product = i * int(productCounts.size()) / parts;
        part.number = i + 1;
        part.name = u"Diel %1"_s.arg(i + 1);
        part.length = 60000;
        part.width = 40000;
        // Pieces repeat 1, 2, …, piecesCycle; with a cycle of 5 and 5 parts the pieces are 1 to 5,
        // which is 15 pieces per product made.
        part.pieces = i % piecesCycle + 1;
        part.materialCode = u"DTD18"_s;
        job.parts.append(part);
    }
    return job;
}

// Limits the size of any file this process writes; a larger write fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The current limits are saved so that the destructor can restore both the soft and the
        // hard limit exactly.
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process, so the writer's failure path can be checked.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes; the hard limit is copied from the saved value, so setrlimit
        // needs no privilege.
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the handler comes back, so no signal can arrive under the old
        // handler while the limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

QImage renderPage(const TLabelList &labels, const TLabelPlacement &placement, int page, int dpi)
{
    // An A4 page, 210 × 297 mm, in pixels at the given resolution; at 300 dpi this is 2480 × 3508.
    QImage img(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4), QImage::Format_RGB32);
    // Dots per metre from dots per inch: 300 / 0.0254 gives 11811. The image then reports the
    // chosen dpi to whatever paints on it.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintLabelPage(p, labels, placement, page);
    return img;
}

// A paint device that keeps the texts painted on it, in painting order.
class TextRecorder : public QPaintDevice
{
public:
    QStringList texts;
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // 2100 × 2970 pixels on 210 × 297 mm is 10 pixels per millimetre, the same as the 254 dpi
    // reported below, so sizes given in millimetres land where they would on paper.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 2100;
        case PdmHeight:
            return 2970;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 254;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // The engine discards every drawing call except text, which it appends to the owner's list, so
    // a test sees the label's texts in the order PaintLabel drew them.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(QStringList &texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };
    // texts is declared before m_engine, so the list already exists when the engine takes its
    // reference to it. The member is mutable because paintEngine() is const but must return a
    // non-const engine.
    mutable Engine m_engine{texts};
};

int pdfPages(const QString &path)
{
    // Counts page objects: "/Type /Page" with or without spaces, not followed by "s" or another
    // word character, so the "/Pages" tree node is not counted.
    static const QRegularExpression page(u"/Type\\s*/Page(?![s\\w])"_s);
    // Latin-1 maps every byte to one character, so the binary parts of the PDF cannot break the
    // decoding.
    return QString::fromLatin1(readFile(path)).count(page);
}

// Save dialogs that answer with a path chosen beforehand.
struct CsvPath : PartCsvFileDialog {
    QString path;
    PartCsvLayout layout = PartCsvLayout::Common;
    QString proposed;
    // Keeps the name that was proposed, for the test to check, and answers with the preset layout
    // and path.
    QString ask(QWidget *, const QString &proposedName, PartCsvLayout *chosen) override
    {
        proposed = proposedName;
        *chosen = layout;
        return path;
    }
};

struct PdfPath : ReportFileDialog {
    QString path;
    // Ignores the proposed name and answers with the preset path.
    QString ask(QWidget *, const QString &) override { return path; }
};

} // namespace

// Lets PartCsvLayout be used as a data column type with QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(PartCsvLayout)

class LabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void csvFile_data();
    void csvFile();
    void csvLengths_data();
    void csvLengths();
    void csvFailedWriteKeepsTheOldFile();

    void labelCountOfALargeJob();
    void hugeCountsDoNotOverflow();
    void labelTexts_data();
    void labelTexts();
    void placement_data();
    void placement();
    void qrCodesDecode_data();
    void qrCodesDecode();
    void pdfFile();

    void csvFromTheMainWindow();
    void labelsFromTheMainWindowAndThePreview();
    void previewOffersTheStoredSheet_data();
    void previewOffersTheStoredSheet();
    void choosingASheetStoresItAndNotTheStart();
    void tooManyLabelsAreRefused();
};

void LabelsTest::initTestCase()
{
    // Unit 0 is millimetres. Tests that change the unit restore this value, because other rows
    // expect millimetre output.
    ProgramSettings.DimensionUnit = 0;
}

void LabelsTest::csvFile_data()
{
    QTest::addColumn<PartCsvLayout>("layout");
    QTest::addColumn<QByteArray>("expected");
    // Rows are sorted by product and part number: part 2 (Dno) comes before part 1 even though the
    // job stores it after. A field with a comma or a quote is quoted, with inner quotes doubled.
    QTest::newRow("common") << PartCsvLayout::Common
                            << QByteArray("\xEF\xBB\xBF"
                                          "Length,Width,Qty,Material,Label,Enabled\r\n"
                                          "560.5,300,1,DTD18,Dno,true\r\n"
                                          "720,560,2,DTD18,\"Bok, \xC4\xBE"
                                          "av\xC3\xBD\",true\r\n"
                                          "800,250,4,,\"Polica \"\"A\"\"\",true\r\n");
    // The full layout gives the product name and an empty field for a missing code or edge. The
    // note's line break stays inside the quoted field, while records end in CR LF.
    QTest::newRow("full")
        << PartCsvLayout::Full
        << (QByteArray("\xEF\xBB\xBF") +
            u"Product,Number,Name,Code,Length,Width,Qty,Material,Grain,Edge1,Edge2,Edge3,Edge4,Note\r\n"
            "\"Skrinka \"\"Nová\"\", biela\",1,Dno,,560.5,300,1,DTD18,false,,,,,\r\n"
            "\"Skrinka \"\"Nová\"\", biela\",2,\"Bok, ľavý\",B1,720,560,2,DTD18,true,ABS2,,ABS1,,"
            "\"vŕtať \"\"35\"\"\nz boku\"\r\n"
            "Police,1,\"Polica \"\"A\"\"\",,800,250,4,,false,ABS2,ABS2,ABS2,ABS2,\r\n"_s.toUtf8());
}

// Read from Data.dat, in the cutting list's order, quoted where a field needs it.
void LabelsTest::csvFile()
{
    QFETCH(PartCsvLayout, layout);
    QFETCH(QByteArray, expected);
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    const TJobParts job = readCsvJob(dir);
    QTemporaryDir out;
    const QString path = out.filePath(u"parts.csv"_s);
    QString reason;
    // Unit 0 writes millimetres, which gives 560.5 for 56050 hundredths.
    QVERIFY(WritePartCsv(path, job, layout, 0, &reason));
    QCOMPARE(readFile(path), expected);
    // A successful export must show no message to the user.
    QVERIFY(rec.messages.isEmpty());
}

void LabelsTest::csvLengths_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mm with a fraction") << 0 << qint64(56050) << u"560.5"_s;
    QTest::newRow("mm, one hundredth") << 0 << qint64(1) << u"0.01"_s;
    QTest::newRow("cm") << 1 << qint64(56055) << u"56.055"_s;
    QTest::newRow("m") << 3 << qint64(72000) << u"0.72"_s;
    QTest::newRow("decimal inches, whole") << 4 << qint64(2540) << u"1"_s;
    // Five decimals keep every hundredth of a millimetre when read back and rounded.
    QTest::newRow("decimal inches") << 4 << qint64(72001) << u"28.34685"_s;
    QTest::newRow("inches with fractions") << 5 << qint64(3175) << u"1.25"_s;
    QTest::newRow("feet and inches as inches") << 6 << qint64(30480) << u"12"_s;
    QTest::newRow("zero") << 0 << qint64(0) << u"0"_s;
}

void LabelsTest::csvLengths()
{
    QFETCH(int, unit);
    QFETCH(qint64, hundredths);
    QFETCH(QString, expected);
    QCOMPARE(PartCsvLength(unit, hundredths), expected);
    // Hundredths of a millimetre in one of each unit, indexed by unit. Reading the expected text
    // back must give the original value: 28.34685 × 2540 = 72000.999, which rounds to 72001.
    static constexpr qint64 per[] = {100, 1000, 10000, 100000, 2540, 2540, 2540};
    // llround absorbs the error of the decimal conversion, so the check holds for values with no
    // exact binary form.
    QCOMPARE(qint64(std::llround(expected.toDouble() * double(per[unit]))), hundredths);
}

void LabelsTest::csvFailedWriteKeepsTheOldFile()
{
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    TJobParts job = readCsvJob(dir);
    // Large enough that the file cannot be written under the limit.
    for (int i = 0; i < 200; ++i)
        job.parts.append(job.parts.at(1));
    QTemporaryDir out;
    const QString path = out.filePath(u"parts.csv"_s);
    QString reason;
    // A small first export leaves an old file whose content must survive the failed write.
    QVERIFY(WritePartCsv(path, memoryJob({1}, 1, 1), PartCsvLayout::Common, 0, &reason));
    const QByteArray old = readFile(path);
    bool written;
    {
        // The limit lives only inside this block, so the file is read back and the folder listed
        // without it.
        FileSizeLimit limit(4096);
        written = WritePartCsv(path, job, PartCsvLayout::Full, 0, &reason);
    }
    QVERIFY(!written);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(readFile(path), old);
    // Only the old file may remain in the folder; no partly written or temporary file may be left
    // beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"parts.csv"_s});
}

// 2,000 parts over products made different numbers of times: a label for every piece, in order.
void LabelsTest::labelCountOfALargeJob()
{
    // Products made 1 to 34 times and pieces cycling 1 to 7 give counts that differ from part to
    // part, so an error at any part boundary shows.
    const TJobParts job = memoryJob({1, 2, 3, 5, 8, 13, 21, 34}, 2000, 7);
    const TLabelList labels(job);
    qint64 expected = 0;
    QList<qint64> firstOfPart;
    // firstOfPart holds the running sum before each part, which is the index of that part's first
    // label.
    for (const TJobPart &p : job.parts) {
        firstOfPart << expected;
        // The product is stored as an index into job.products, and the count is multiplied in 64
        // bits.
        expected += qint64(p.pieces) * job.products.at(p.product).pieces;
    }
    QCOMPARE(labels.count(), expected);
    for (int i = 0; i < job.parts.size(); ++i) {
        QCOMPARE(labels.partOf(firstOfPart.at(i)), i);
        // The label just before a part's first label must belong to the previous part, which
        // checks both sides of each boundary.
        if (i > 0) QCOMPARE(labels.partOf(firstOfPart.at(i) - 1), i - 1);
    }
    QCOMPARE(labels.partOf(expected - 1), int(job.parts.size()) - 1);
    // One past the last label and a negative index both map to no part, -1.
    QCOMPARE(labels.partOf(expected), -1);
    QCOMPARE(labels.partOf(-1), -1);
}

void LabelsTest::hugeCountsDoNotOverflow()
{
    TJobParts job = memoryJob({32767}, 3, 1);
    for (TJobPart &p : job.parts)
        p.pieces = 32767;
    const TLabelList labels(job);
    // 3 × 32767 × 32767 is 3,221,028,867, more than a 32-bit int can hold, so the count must be
    // kept as qint64.
    QCOMPARE(labels.count(), 3 * qint64(32767) * 32767);
    QVERIFY(labels.count() > MaxLabels);
    QCOMPARE(labels.partOf(labels.count() - 1), 2);
}

void LabelsTest::labelTexts_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("dimensions");
    // With the Slovak locale, 60050 hundredths of a millimetre prints with a decimal comma as
    // "600,5", and the unit follows after a no-break space.
    QTest::newRow("small label, mm") << 4 << 0 << u"600,5 × 400\u00a0mm"_s;
    // In decimal inches, 60050 / 2540 = 23.6417 prints as 23,642 and 40000 / 2540 as 15,748.
    QTest::newRow("wide label, decimal inches") << 1 << 4 << u"23,642\" × 15,748\""_s;
}

// A label names the job, the product, the part with its number, its finished size in the user's
// unit and its board; a name longer than the label is cut short with an ellipsis.
void LabelsTest::labelTexts()
{
    QFETCH(int, sheet);
    QFETCH(int, unit);
    QFETCH(QString, dimensions);
    // The locale is changed for the whole process; the scope guard puts back the C locale and
    // millimetres even when a comparison fails.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        ProgramSettings.DimensionUnit = 0;
    });
    ProgramSettings.DimensionUnit = qint16(unit);
    TJobParts job = memoryJob({2}, 1, 1);
    job.parts[0].number = 3;
    job.parts[0].length = 60050;
    job.parts[0].name = u"Bočnica ľavá s veľmi dlhým názvom, ktorý sa na žiadny štítok nikdy nezmestí celý"_s;
    const TLabelList labels(job);
    TextRecorder device;
    // The painter is ended before the texts are read, so every call has reached the recording
    // engine.
    QPainter p(&device);
    PaintLabel(p, LabelSheets().at(sheet).labelRect(0), labels, job.parts[0]);
    p.end();
    QVERIFY2(device.texts.size() >= 5, qPrintable(device.texts.join(u'|')));
    QCOMPARE(device.texts.mid(0, 2), (QStringList{u"Kuchyňa"_s, u"Skrinka 1 (V1)"_s}));
    const QString name = device.texts.at(2);
    // The part number and two spaces come before the name, and the cut name ends with the ellipsis
    // character.
    QVERIFY2(name.startsWith(u"3.  Bočnica"_s) && name.endsWith(u'…'), qPrintable(name));
    QVERIFY(name.size() < job.parts[0].name.size());
    QCOMPARE(device.texts.mid(3, 2), (QStringList{dimensions, u"DTD18"_s}));
    // Under the code, where the label leaves room for it, the code's content.
    if (device.texts.size() > 5) QCOMPARE(device.texts.mid(5), QStringList{u"J12/P1/D3"_s});
}

void LabelsTest::placement_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("start");
    QTest::addColumn<qint64>("labels");
    QTest::addColumn<int>("pages");
    // (page, position, label) triples that must hold.
    QTest::addColumn<QList<QList<qint64>>>("at");
    // Sheet 0 holds 24 labels, 3 × 8, and start is the 1-based first free place. Each triple is
    // (page, position, expected label index), where -1 means an empty place.
    QTest::newRow("full sheet") << 0 << 1 << qint64(24) << 1 << QList<QList<qint64>>{{0, 0, 0}, {0, 23, 23}};
    QTest::newRow("one over a sheet") << 0 << 1 << qint64(25) << 2 << QList<QList<qint64>>{{1, 0, 24}, {1, 1, -1}};
    QTest::newRow("last position of a used sheet")
        << 0 << 24 << qint64(2) << 2 << QList<QList<qint64>>{{0, 0, -1}, {0, 22, -1}, {0, 23, 0}, {1, 0, 1}};
    // Sheet 1 is 2 × 7, so 14 places. Starting at place 8, the 7 labels fill positions 7 to 13 of
    // one page.
    QTest::newRow("half-used 2 × 7") << 1 << 8 << qint64(7) << 1
                                     << QList<QList<qint64>>{{0, 6, -1}, {0, 7, 0}, {0, 13, 6}};
    QTest::newRow("start past the sheet is its last place")
        << 1 << 99 << qint64(1) << 1 << QList<QList<qint64>>{{0, 13, 0}};
    // With no labels there are no pages, and even the start position is empty.
    QTest::newRow("no labels") << 0 << 5 << qint64(0) << 0 << QList<QList<qint64>>{{0, 4, -1}};
}

void LabelsTest::placement()
{
    QFETCH(int, sheet);
    QFETCH(int, start);
    QFETCH(qint64, labels);
    QFETCH(int, pages);
    QFETCH(QList<QList<qint64>>, at);
    const TLabelPlacement placement{LabelSheets().at(sheet), start};
    QCOMPARE(placement.pageCount(labels), pages);
    for (const QList<qint64> &t : at)
        QCOMPARE(placement.labelAt(int(t[0]), int(t[1]), labels), t[2]);
    // Every label has exactly one place.
    QSet<qint64> placed;
    // Walks every place on every page, so a label placed twice or not placed at all makes the
    // set's size differ from the count.
    for (int page = 0; page < pages; ++page)
        for (int position = 0; position < placement.sheet.perPage(); ++position)
            if (const qint64 label = placement.labelAt(page, position, labels); label >= 0) {
                QVERIFY(!placed.contains(label));
                placed << label;
            }
    QCOMPARE(qint64(placed.size()), labels);
}

void LabelsTest::qrCodesDecode_data()
{
    QTest::addColumn<int>("sheet");
    // One row for each defined sheet, named after the sheet, so every label size is read back.
    for (int s = 0; s < LabelSheets().size(); ++s)
        QTest::newRow(qPrintable(LabelSheets().at(s).name())) << s;
}

// The page as a printer at 300 dpi prints it, read by a QR reader: every label's code names its
// job, product and part.
void LabelsTest::qrCodesDecode()
{
    QFETCH(int, sheet);
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    // The test is skipped rather than failed when no reader is installed.
    if (zbarimg.isEmpty()) QSKIP("zbarimg (package zbar-tools) is not installed");
    // Parts over products made 2, 1 and 3 times: 2 + 4 + 1 + 2 + 3 = 12 labels, which fit on one
    // page from place 3. The long name, edge colours and grain put other drawing near the codes.
    TJobParts job = memoryJob({2, 1, 3}, 5, 2);
    job.job = 4711;
    job.parts[4].number = 37;
    job.parts[0].name = u"Bočnica ľavá s veľmi dlhým názvom, ktorý sa na štítok nezmestí"_s;
    job.parts[0].edgeColours = {0xFF0000, std::nullopt, 0x00FF00, std::nullopt};
    job.parts[1].grain = true;
    const TLabelList labels(job);
    const TLabelPlacement placement{LabelSheets().at(sheet), 3};
    QCOMPARE(placement.pageCount(labels.count()), 1);

    QStringList expected;
    for (qint64 l = 0; l < labels.count(); ++l)
        expected << LabelCodeText(job, job.parts.at(labels.partOf(l)));
    // Part 37 is the fifth part, which lands on the third product, so its code reads P3/D37.
    QVERIFY(expected.contains(u"J4711/P3/D37"_s));

    QTemporaryDir dir;
    const QString png = dir.filePath(u"page.png"_s);
    QVERIFY(renderPage(labels, placement, 0, 300).save(png));
    QProcess zbar;
    // --raw prints each code's content alone on its own line and -q drops the summary, so the
    // output splits straight into codes.
    zbar.start(zbarimg, {u"--raw"_s, u"-q"_s, png});
    QVERIFY(zbar.waitForFinished(60000));
    QStringList decoded = QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The reader does not report codes in printing order, so both lists are sorted before they are
    // compared.
    decoded.sort();
    expected.sort();
    QCOMPARE(decoded, expected);
}

// Thirty labels from the 20th place of a 3 × 8 sheet: three pages.
void LabelsTest::pdfFile()
{
    // Pieces 1 to 5 on a product made twice: 15 × 2 = 30 labels.
    const TLabelList labels(memoryJob({2}, 5, 5));
    QCOMPARE(labels.count(), 30);
    // Starting at place 20 of 24, the first page holds 5 labels and the second 24, and the third
    // gets the last one: three pages.
    const TLabelPlacement placement{LabelSheets().at(0), 20};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"labels.pdf"_s);
    QString error;
    QVERIFY2(SaveLabelsPdf(labels, placement, path, &error), qPrintable(error));
    const QByteArray pdf = readFile(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPages(path), 3);

    // A folder that does not exist: the reason, and no file.
    const QString missing = dir.filePath(u"none/labels.pdf"_s);
    QVERIFY(!SaveLabelsPdf(labels, placement, missing, &error));
    QVERIFY(!error.isEmpty());
    // A failed save must not leave any file behind at the target path.
    QVERIFY(!QFile::exists(missing));
}

// Ctrl+Shift+S writes the layout chosen in the save dialog, in the user's unit.
void LabelsTest::csvFromTheMainWindow()
{
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    RunningProgram program(dir);
    QVERIFY(TTab::FindPC(7, program.tab->Z));
    QVERIFY(program.show());
    // Centimetres are set after the program has started, and the export must use this value.
    ProgramSettings.DimensionUnit = 1;
    const auto restoreUnit = qScopeGuard([] { ProgramSettings.DimensionUnit = 0; });
    QTemporaryDir out;
    CsvPath dialog;
    dialog.path = out.filePath(u"parts.csv"_s);
    dialog.layout = PartCsvLayout::Full;
    PartCsvFileDialog *previous = SetPartCsvFileDialog(&dialog);
    // The previous dialog is put back even if a check fails, so later tests get the normal dialog.
    const auto restore = qScopeGuard([previous] { SetPartCsvFileDialog(previous); });

    QTest::keyClick(program.pl.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The proposed file name is the job name with ".csv".
    QCOMPARE(dialog.proposed, u"Kuchyňa.csv"_s);
    const QByteArray written = readFile(dialog.path);
    // The file must equal the bytes of the pure export for the same job, layout and unit, so the
    // window adds nothing of its own.
    QCOMPARE(written, PartCsvBytes(ReadJobParts(program.tab->DB(), 7, u"Kuchyňa"_s), PartCsvLayout::Full, 1));
    // In centimetres, the unit chosen for this run.
    QCOMPARE(
        QString::fromUtf8(written).split(u"\r\n"_s).value(2),
        u"\"Skrinka \"\"Nová\"\", biela\",2,\"Bok, ľavý\",B1,72,56,2,DTD18,true,ABS2,,ABS1,,\"vŕtať \"\"35\"\"\nz boku\""_s);
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.messages.join(u'|')));

    // A folder that cannot be written: the message names the file, the old file stays.
    dialog.path = out.filePath(u"missing/parts.csv"_s);
    QTest::keyClick(program.pl.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The failed write gives exactly one message, and it contains the full path of the file.
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.messages.constFirst().contains(dialog.path));
}

// Ctrl+L and the cutting list's button open the labels of the whole job; the sheet and the start
// change the pages, and the PDF file has them.
void LabelsTest::labelsFromTheMainWindowAndThePreview()
{
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    RunningProgram program(dir);
    QVERIFY(TTab::FindPC(7, program.tab->Z));
    QVERIFY(program.show());
    QTemporaryDir out;
    PdfPath pdf;
    pdf.path = out.filePath(u"labels.pdf"_s);
    ReportFileDialog *previous = SetReportFileDialog(&pdf);
    const auto restore = qScopeGuard([previous] { SetReportFileDialog(previous); });

    qint64 count = -1;
    int pages = -1;
    ModalScript script;
    // The step runs when the label preview opens as a modal window. It chooses the 2 × 7 sheet,
    // then its last place, 14, and saves the PDF before closing.
    script.then([&](QWidget *w) {
        auto *preview = qobject_cast<TLabelPreviewDialog *>(w);
        QVERIFY(preview);
        count = preview->labels().count();
        auto *sheet = w->findChild<QComboBox *>(u"CBSheet"_s);
        auto *start = w->findChild<QSpinBox *>(u"SEStart"_s);
        sheet->setCurrentIndex(1); // 2 × 7
        // The start spin box's maximum follows the chosen sheet, 14 places for 2 × 7.
        QCOMPARE(start->maximum(), 14);
        start->setValue(14);
        pages = preview->pageCount();
        // The last page must render, which checks that the page count matches what can be drawn.
        QVERIFY(!preview->pageView()->pageImage(pages - 1).isNull());
        w->findChild<QAction *>(u"BPdf"_s)->trigger();
        w->close();
    });
    QTest::keyClick(program.pl.get(), Qt::Key_L, Qt::ControlModifier);
    // The step must have run before keyClick returned, because the preview is modal.
    QCOMPARE(script.pending(), 0);
    // Products made 2 and 3 times: 2 × (1 + 2) + 3 × 4.
    QCOMPARE(count, 18);
    // From place 14 of 14: 1 label on the first page, 14 on the second and 3 on the third.
    QCOMPARE(pages, 3);
    QCOMPARE(pdfPages(pdf.path), 3);
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.messages.join(u'|')));

    script
        .then([](QWidget *w) {
            QCOMPARE(w->objectName(), u"Preview"_s);
            // Later: a step that waits in the labels' window would keep the script from its next step.
            QMetaObject::invokeMethod(w->findChild<QAction *>(u"BLabels"_s), &QAction::trigger, Qt::QueuedConnection);
        })
        .then([&count](QWidget *w) {
            // The labels opened from the report preview are the same 18 as from Ctrl+L.
            count = qobject_cast<TLabelPreviewDialog *>(w)->labels().count();
            w->close();
        })
        .then([](QWidget *w) { w->close(); });
    count = -1;
    program.click("BPrint");
    // QTRY_COMPARE waits on the event loop, because the queued action runs only after the click
    // has returned.
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(count, 18);
    QCOMPARE(script.seen, (QStringList{u"LabelPreview"_s, u"Preview"_s, u"LabelPreview"_s, u"Preview"_s}));
}

void LabelsTest::previewOffersTheStoredSheet_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("offered");
    QTest::newRow("the first sheet") << 0 << 0;
    QTest::newRow("the last sheet") << int(LabelSheets().size()) - 1 << int(LabelSheets().size()) - 1;
    // An index one past the last sheet stands for a stored value that has no sheet; the preview
    // falls back to the first sheet.
    QTest::newRow("a sheet this program does not have") << int(LabelSheets().size()) << 0;
}

// The sheet comes from the settings record as the program starts; the first place is always the first.
void LabelsTest::previewOffersTheStoredSheet()
{
    QFETCH(int, stored);
    QFETCH(int, offered);
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    {
        auto tab = StartTab(dir);
        ProgramSettings.LabelSheet = quint8(stored);
        // The sheet is saved with the first tab; the tab closes at the end of the block.
        tab->SaveSettings();
    }
    // The settings are reset in memory, so the sheet the preview offers can come only from the
    // record read at the next start.
    ProgramSettings = TProgramSettings();
    auto tab = StartTab(dir);
    TLabelPreviewDialog preview(TLabelList(ReadJobParts(tab->DB(), 7, u"Kuchyňa"_s)));
    QCOMPARE(preview.findChild<QComboBox *>(u"CBSheet"_s)->currentIndex(), offered);
    const TLabelSheet &sheet = LabelSheets().at(offered);
    QCOMPARE(preview.findChild<QSpinBox *>(u"SEStart"_s)->maximum(), sheet.perPage());
    QCOMPARE(preview.placement().start, 1);
    // The page count must match a placement from place 1 on the offered sheet, 18 labels for job
    // 7.
    QCOMPARE(preview.pageCount(), (TLabelPlacement{sheet, 1}.pageCount(18)));
    QCOMPARE(rec.messages, QStringList());
}

// The sheet picked in the preview is stored at once, beside the other settings, and offered by the
// next preview after a restart; the first place on a half-used sheet is not kept.
void LabelsTest::choosingASheetStoresItAndNotTheStart()
{
    TestProgramDir dir;
    dir.exec(csvJob());
    MessageRecorder rec;
    QByteArray before;
    {
        auto tab = StartTab(dir);
        // The settings record is kept raw, to check later that only the sheet's byte changed.
        before = tab->Stp->asBytes(u"DATA"_s);
        QCOMPARE(before.size(), TProgramSettings::Size);
        TLabelPreviewDialog preview(TLabelList(ReadJobParts(tab->DB(), 7, u"Kuchyňa"_s)));
        auto *sheet = preview.findChild<QComboBox *>(u"CBSheet"_s);
        QCOMPARE(sheet->currentIndex(), 0);
        // Two presses of Down select the third sheet, and the selection is written to
        // ProgramSettings at once, before the dialog closes.
        QTest::keyClick(sheet, Qt::Key_Down);
        QTest::keyClick(sheet, Qt::Key_Down);
        QCOMPARE(sheet->currentIndex(), 2);
        QCOMPARE(ProgramSettings.LabelSheet, quint8(2));
        // A start of 5 is chosen before the tab closes; the next preview must not offer it.
        preview.findChild<QSpinBox *>(u"SEStart"_s)->setValue(5);
    }
    ProgramSettings = TProgramSettings();
    auto tab = StartTab(dir);
    const QByteArray after = tab->Stp->asBytes(u"DATA"_s);
    // The first 37 bytes of the record are unchanged, and the single byte after them holds the
    // chosen sheet, index 2.
    QCOMPARE(after.left(37), before.left(37));
    QCOMPARE(after.mid(37), QByteArray::fromHex("02"));
    TLabelPreviewDialog preview(TLabelList(ReadJobParts(tab->DB(), 7, u"Kuchyňa"_s)));
    QCOMPARE(preview.findChild<QComboBox *>(u"CBSheet"_s)->currentIndex(), 2);
    // The start is back at 1 after the restart, since only the sheet was stored.
    QCOMPARE(preview.findChild<QSpinBox *>(u"SEStart"_s)->value(), 1);
    QCOMPARE(rec.messages, QStringList());
}

// A product made 32767 times of a part of 32767 pieces: refused with the count, nothing shown.
void LabelsTest::tooManyLabelsAreRefused()
{
    TestProgramDir dir;
    dir.exec({
        u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Sklad')"_s,
        u"INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Regál', 32767)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (1, 1, 1, 1, 'Polica', 0, 32767, 80000, 30000, 0, 0, 0, 0, 0)"_s,
    });
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Job 1 must be found in Z; PreviewJobLabels then works on that job.
    QVERIFY(TTab::FindPC(1, tab->Z));
    // The preview is refused and returns false; a null parent is enough, because no window is
    // shown.
    QVERIFY(!PreviewJobLabels(nullptr));
    QCOMPARE(rec.messages.size(), 1);
    // The message must show the label count, 32767 × 32767 = 1,073,676,289, formatted as the
    // current locale writes numbers.
    QVERIFY2(rec.messages.constFirst().contains(QLocale().toString(qint64(32767) * 32767)),
             qPrintable(rec.messages.constFirst()));
}

QTEST_MAIN(LabelsTest)
#include "tst_labels.moc"
