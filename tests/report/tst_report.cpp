/*
 * Checks the cutting-list report from end to end: the report data it collects from a job, the
 * layout of its bands on pages, the painted pages, the PDF files and the preview and print command
 * around it. Report data is built by hand (smallJob, longJob) or read from a job written as SQL
 * into a test program directory and opened with StartTab, the job being selected with TTab::FindPC
 * before anything is collected. The data goes through CollectReportData or CollectReportStart,
 * then LayoutReport or the page-by-page TReportLayouter, and finally PaintReportPage, PaintReport
 * or SaveReportPdf. Painted texts are caught by the TextRecorder device and painted pixels by
 * white A4 images at a chosen resolution. init gives each test the Slovak locale, default program
 * settings and Slovak with English as the second language, and cleanup puts the language and the
 * system locale back.
 */
#include "TestSupport.h"
#include "core/app/Language.h"
#include "core/data/JobPlanFollower.h"
#include "core/data/Tab_f.h"
#include "core/output/Report.h"
#include "core/picture/BoardPicture.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"
#include "ui/windows/Export.h"
#include "ui/windows/Pl_f.h"
#include "ui/windows/ReportPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPaintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// The cutting list: its variables, the job's values, the layout of its bands on pages, the
// painted pages, the PDF file and the print command of the main window.
namespace
{

// A paint device that keeps the texts painted on it, in painting order.
class TextRecorder : public QPaintDevice
{
public:
    // Filled by the engine through a reference, so it collects every text item drawn since the
    // device was made, across all pages painted on it, in the order they were drawn.
    QStringList texts;

    // Returns the mutable member, so the const override can still hand out a non-const engine,
    // which is what QPaintDevice's interface asks for.
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // An A4 page at 254 dpi: 2100 × 2970 units over 210 × 297 mm, that is 10 units a millimetre,
    // matching what pageImage gives at its default resolution. Any metric not listed reads as 0.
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
            // A ratio of 1 in the scaled form Qt asks for is the scale factor itself.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Accepts every drawing call and drops all of them except text, so painting a page on the
    // recorder leaves only its texts behind.
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature makes QPainter pass each operation, text included, straight to
        // this engine instead of emulating it through other calls.
        explicit Engine(QStringList &texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        // Each call gets one text run as QPainter passed it, so a cell's text normally arrives
        // whole. That is why the tests can look for whole strings with contains.
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        // Refers to the list of the device that owns this engine; the engine is a member of that
        // device, so the list outlives it.
        QStringList &m_texts;
    };
    // Declared after texts, so the list already exists when the engine is built with a reference
    // to it.
    mutable Engine m_engine{texts};
};

// Paints one page onto a fresh recorder and returns its texts in painting order. pageCount is
// passed on unchanged: the tests pass the whole layout's page count when painting from a partial
// layout, and 0 to get the footer of a count not yet known.
QStringList pageTexts(const TReportData &data, const TReportLayout &layout, int page, int pageCount = -1)
{
    TextRecorder device;
    QPainter p(&device);
    PaintReportPage(p, data, layout, page, pageCount);
    // Ends the painter before the list is copied out. Otherwise the painter's destructor would run
    // only after the return value had been taken, so anything drawn at its end would be missing.
    p.end();
    return device.texts;
}

// A white A4 image at dpi dots per inch: 210 mm × dpi / 25.4 wide, so the default 254 dpi gives
// 2100 × 2970 pixels (10 a millimetre), and 100 dpi gives 827 × 1169.
QImage pageImage(const TReportData &data, const TReportLayout &layout, int page, int dpi = 254)
{
    QImage img(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4), QImage::Format_RGB32);
    // Dots per metre are dpi / 0.0254, so 254 dpi gives 10000. The painter then sees the
    // resolution the image was sized for, and millimetre positions land on the expected pixels.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    // No page count is given, so the footer is painted with PaintReportPage's default for it.
    PaintReportPage(p, data, layout, page);
    return img;
}

// One part row of fixed, already formatted texts; only the name and the note vary. The label ends
// in two spaces, and bandThatDoesNotFitMovesWhole compares it literally.
TReportPart part(const QString &name, const QString &note = QString())
{
    TReportPart p;
    p.label = u"Dielec č.1  "_s;
    p.name = name;
    p.length = u"720 mm"_s;
    p.width = u"560 mm"_s;
    p.quantity = u"2 ks"_s;
    p.materialCode = u"DTD18"_s;
    p.grain = u"="_s;
    p.note = note;
    return p;
}

// A job with one product of `parts` parts and one material. The printed time is fixed so the
// footer's date text can be rebuilt from d.printed in footerOnEveryPage.
TReportData smallJob(int parts)
{
    TReportData d;
    d.title = u"Kuchyňa"_s;
    d.footer = u"Trimora Exporter"_s;
    d.materialsHeader = u"Zoznam materiálu"_s;
    d.printed = QDateTime(QDate(2026, 12, 16), QTime(9, 30));
    TReportProduct p;
    p.name = u"Skrinka"_s;
    p.pieces = u"2 ks"_s;
    for (int i = 0; i < parts; ++i)
        p.parts << part(u"Bok %1"_s.arg(i + 1));
    d.products << p;
    TReportMaterial m;
    m.code = u"DTD18"_s;
    m.name = u"Doska"_s;
    d.materials << m;
    return d;
}

// Products of parts, every seventh part with a note of a few lines: a list of many pages.
TReportData longJob(int products, int partsPerProduct)
{
    // Starts from smallJob for the title, the footer and the material, then replaces its product
    // with the numbered ones.
    TReportData d = smallJob(0);
    d.products.clear();
    for (int p = 0; p < products; ++p) {
        TReportProduct product;
        product.name = u"Skrinka %1"_s.arg(p + 1);
        product.pieces = u"2 ks"_s;
        for (int i = 0; i < partsPerProduct; ++i)
            product.parts << part(u"Bok %1"_s.arg(i + 1), i % 7 == 3 ? u"vŕtať\nlepiť\nbrúsiť"_s : QString());
        d.products << product;
    }
    return d;
}

// Two page layouts match when every band agrees in kind, product, index, top, height and note
// range. grow and grow2 are not compared. The doubles are compared exactly, so the same data must
// give identical positions whichever way it is laid out.
bool sameBands(const TReportPageLayout &a, const TReportPageLayout &b)
{
    if (a.bands.size() != b.bands.size()) return false;
    for (int i = 0; i < a.bands.size(); ++i) {
        const TPlacedBand &x = a.bands.at(i), &y = b.bands.at(i);
        if (x.kind != y.kind || x.product != y.product || x.index != y.index || x.top != y.top ||
            x.height != y.height || x.noteFrom != y.noteFrom || x.noteTo != y.noteTo || x.noteOnly != y.noteOnly)
            return false;
    }
    return true;
}

using Edges = std::array<bool, 4>;
using Band = QPair<TBandKind, int>;
// Flattens all pages into (kind, number) pairs: parts and materials are identified by their index,
// every other band by its product. The title and the materials header are expected with -1 in
// bandsInOrder.
QList<Band> bandsOf(const TReportLayout &layout)
{
    QList<Band> bands;
    for (const TReportPageLayout &page : layout)
        for (const TPlacedBand &b : page.bands)
            bands << Band(b.kind, b.kind == TBandKind::Part       ? b.index
                                  : b.kind == TBandKind::Material ? b.index
                                                                  : b.product);
    return bands;
}

// Counts the "/Type /Page" objects of a PDF. The character after "Page" must not be 's', so the
// "/Pages" tree node is left out. Latin-1 keeps one character per byte.
int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(u"/Type\\s*/Page[^s]"_s);
    return int(QString::fromLatin1(pdf).count(page));
}

// An unreadable or missing file gives an empty array, so its page count is 0 and it fails any
// startsWith("%PDF-") check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Job 1: product 1 with two parts (strips on edges 1 and 3 of the first, a note on the second),
// product 2 without parts; a board and a strip.
QStringList kitchenJob()
{
    // The job row, two products, a board row (PC 10, TYP 1) and a strip row (PC 20, TYP 3), then
    // two parts of product 1. Both parts use the board through PCMAT 10. Their PCP1…PCP4 columns
    // name the strip's PC 20 on an edge or 0 for no strip. KR 1 on the first part reads back as
    // grain "=", KR 0 on the second as "x", as jobValuesThroughTheViews checks.
    return {
        u"INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, POZN, KS) VALUES (1, 1, 'D1', 'Skrinka', 'lesk', 2)"_s,
        u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (2, 1, 'D2', 'Prázdny', 1)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (10, 1, 1, 'DTD18', 'Doska', 4, 16128000000, 1800, 0)"_s,
        u"INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) VALUES (20, 1, 3, 'ABS2', 'Hrana', 4, 288000, 200, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (1, 1, 1, 1, 'B1', 'Bok', 1, 2, 72000, 56000, 10, 20, 0, 20, 0)"_s,
        u"INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
        "VALUES (2, 1, 1, 2, NULL, 'Polica', 'vŕtať', 0, 1, 50000, 30000, 10, 0, 20, 0, 0)"_s,
    };
}

// Kitchen job with more products of many parts each, the parts of a product inserted out of key
// order, as editing leaves them.
QStringList longKitchenJob(int products, int partsPerProduct)
{
    // Extra products are numbered from 3, after the kitchen's two. Their part keys run from 101
    // upward while PCX runs downward, so key order is the reverse of position order. For three
    // parts of product 3: PC 101 has PCX 3, 102 has 2, 103 has 1.
    QStringList sql = kitchenJob();
    int pc = 100;
    for (int p = 3; p < 3 + products; ++p) {
        sql << u"INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (%1, 1, 'D%1', 'Skriňa %1', 1)"_s.arg(p);
        for (int i = partsPerProduct; i >= 1; --i)
            sql << u"INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
                   "VALUES (%1, 1, %2, %3, 'Diel %3', 0, 1, 60000, 40000, 10, 0, 0, 0, 0)"_s.arg(++pc)
                       .arg(p)
                       .arg(i);
    }
    return sql;
}

// A plan of boards of 1000 × 500 mm per material: each material's parts fill about that many boards.
std::shared_ptr<const TReportPlan> planOf(const QList<int> &boardsPerMaterial)
{
    // One material per entry, coded DTD1, DTD2, … in order. A plan for {2, 3} gets 4 parts of DTD1
    // and 6 of DTD2, so 2 and 3 boards.
    std::vector<JobPlanMaterial> materials;
    for (int boards : boardsPerMaterial) {
        JobPlanMaterial m;
        m.code = u"DTD%1"_s.arg(materials.size() + 1);
        m.name = u"Doska"_s;
        m.board = CutBoard{100000, 50000, 400, 0};
        // Two parts of 490 × 480 mm fill a board.
        if (boards > 0) m.parts.push_back({49000, 48000, 2 * boards, true});
        m.labels.push_back(u"Dielec č. 1"_s);
        materials.push_back(std::move(m));
    }
    // The plan is shared and const. planMadeOnlyWhenItsPagesAreLaidOut shows it is computed only
    // when asked for, not when it is built here.
    return std::make_shared<const TReportPlan>(std::move(materials));
}

int planBoards(const TReportPlan &plan)
{
    // Asking for plan() yields the computed plan. Its board count is the total the tests compare
    // with the sum of every material's boards.
    return int(plan.plan().boards());
}

} // namespace

// Registers both types with the meta-type system, so they can be QFETCH columns of the data-driven
// tests.
Q_DECLARE_METATYPE(Edges)
Q_DECLARE_METATYPE(TReportData)

class ReportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init before each test function and cleanup after it.
    void init();
    void cleanup();

    void variablesInTheActiveLanguage_data();
    void variablesInTheActiveLanguage();
    void jobValuesThroughTheViews();
    void planColumnsOfTheMaterials();

    void listStartIsTheWholeListsFirstPage_data();
    void listStartIsTheWholeListsFirstPage();
    void bandsInOrder();
    void bandsGrowForLongTexts();
    void bandThatDoesNotFitMovesWhole_data();
    void bandThatDoesNotFitMovesWhole();
    void partNoteTallerThanAPageContinues();
    void layoutPageByPageIsTheWholeLayout_data();
    void layoutPageByPageIsTheWholeLayout();
    void numbersFitTheirCells_data();
    void numbersFitTheirCells();

    void grainBoxShowsEdgedSides_data();
    void grainBoxShowsEdgedSides();
    void footerOnEveryPage();
    void planPagesFollowTheList_data();
    void planPagesFollowTheList();
    void planMadeOnlyWhenItsPagesAreLaidOut();
    void planPageShowsItsTwoBoards();
    void previewCheckBoxTogglesThePlanPages();
    void planPagesOfTheJobInThePdf();
    void pdfOfTheJob();
    void pdfReplacesOnlyWhenWritten();

    void previewShowsTheFirstPageBeforeTheRest();
    void previewReadsTheRestOfTheJobForThePdf();
    void printCommandPreviewsAndRestores();
    void pdfSaveDialogRemembersItsFolder();
    void failedPreparationShowsNoPreview();

private:
    // Holds the PDFs written by the tests and is removed with the test object. Every test writes
    // under a name of its own, so runs do not see each other's files.
    QTemporaryDir m_out;
};

void ReportTest::init()
{
    // The Slovak locale sets the number formats, such as the decimal comma, in the expected texts.
    // The settings are reset so that changes like DimensionUnit or PlanPages made by one test do
    // not reach the next.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ProgramSettings = TProgramSettings();
    TTab::SetSystemLanguageOverride(0x1B);
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
}

void ReportTest::cleanup()
{
    // numbersFitTheirCells and variablesInTheActiveLanguage switch the language and locale, so
    // both are restored here whatever a test did.
    LanguageDispatcher::setLanguage(LanguageSlovak, LanguageEnglish);
    QLocale::setDefault(QLocale::system());
}

void ReportTest::variablesInTheActiveLanguage_data()
{
    // language is the number of a language, and captions are the eleven texts expected in Tx(1) to
    // Tx(11) in that language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // Tx1 … Tx11
    QTest::newRow("Slovak") << LanguageSlovak
                            << QStringList{u"Kód"_s,
                                           u"Názov"_s,
                                           u"Hrúbka"_s,
                                           u"ks"_s,
                                           u"Množstvo"_s,
                                           u"Dĺžka"_s,
                                           u"Šírka"_s,
                                           u"Kresba"_s,
                                           u"Materiál"_s,
                                           u"Hranovacie pásky"_s,
                                           u"Zoznam materiálu"_s};
    QTest::newRow("English") << LanguageEnglish
                             << QStringList{u"Code"_s,     u"Name"_s,          u"Thickness"_s,       u"pc"_s,
                                            u"Quantity"_s, u"Length"_s,        u"Width"_s,           u"Grain"_s,
                                            u"Material"_s, u"Edging strips"_s, u"List of material"_s};
}

// The materials header and the footer follow the language chosen just before printing.
void ReportTest::variablesInTheActiveLanguage()
{
    // The language is switched and its strings reloaded before SetPrintVariables, so the variables
    // are filled in the language chosen last.
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    tab->CheckSetLng(language);
    tab->NastavHardString();
    SetPrintVariables();

    // Variable 0 is the footer text; 1 to 11 are the captions; every variable from 12 on stays
    // empty.
    QVERIFY2(Tx(0).startsWith(u"Trimora Exporter 1.12"_s), qPrintable(Tx(0)));
    QStringList got;
    for (int n = 1; n <= 11; ++n)
        got << Tx(n);
    QCOMPARE(got, captions);
    for (int n = 12; n < PrintVariableCount; ++n)
        QVERIFY(Tx(n).isEmpty());

    const TReportData data = CollectReportData(*tab);
    const TReportLayout layout = LayoutReport(data);
    // The materials are laid out at the end of the list, so the last page carries the materials
    // header. It is painted with " :" after it, and the pieces word (captions 3) is painted after
    // the count, as in "2 ks".
    const QStringList texts = pageTexts(data, layout, int(layout.size()) - 1);
    QVERIFY2(texts.contains(captions.last() + u" :"_s), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(Tx(0)));
    QVERIFY(texts.contains(u"2 "_s + captions.at(3))); // the pieces word of the parts
}

void ReportTest::jobValuesThroughTheViews()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(2, tab->ZV));
    // The expected length is formatted with the same unit 1, so the comparison holds whatever text
    // that unit gives.
    ProgramSettings.DimensionUnit = 1; // centimetres
    SetPrintVariables();
    // ZV stands on product 2 before collecting. The check after it shows collecting walks the
    // products and returns the view to its key.
    const TReportData d = CollectReportData(*tab);

    QCOMPARE(tab->ZV->key(), 2); // the products view is back where it was
    QCOMPARE(d.title, u"Kuchyňa"_s);
    QCOMPARE(d.products.size(), 2);
    const TReportProduct &p = d.products.at(0);
    QCOMPARE(QStringList({p.code, p.name, p.note, p.pieces}),
             QStringList({u"D1"_s, u"Skrinka"_s, u"lesk"_s, u"2 ks"_s}));
    QCOMPARE(p.parts.size(), 2);
    const TReportPart &b = p.parts.at(0);
    QCOMPARE(b.label, u"Dielec č.1  (B1)"_s);
    QCOMPARE(b.length, FormatDimension(1, true, 72000));
    QCOMPARE(b.materialCode, u"DTD18"_s);
    QCOMPARE(b.grain, u"="_s);
    // Edges 1 and 3 of the first part name PC 20, so they read back as the strip's code ABS2. A 0
    // gives an empty code, and that side is not edged.
    QCOMPARE(QStringList(b.edgeCodes.begin(), b.edgeCodes.end()),
             QStringList({u"ABS2"_s, QString(), u"ABS2"_s, QString()}));
    QCOMPARE(b.edged, (std::array<bool, 4>{true, false, true, false}));
    QCOMPARE(p.parts.at(1).note, u"vŕtať"_s);
    QCOMPARE(p.parts.at(1).grain, u"x"_s);
    QVERIFY(d.products.at(1).parts.isEmpty());
    // The board's total is the PLDL value formatted as an area in square metres, and the strip's
    // total is its PLDL value formatted as a length in metres.
    QCOMPARE(d.materials.size(), 2);
    QCOMPARE(d.materials.at(0).code, u"DTD18"_s);
    QCOMPARE(d.materials.at(0).total, FormatArea(UnitSquareMetre, true, 16128000000));
    QCOMPARE(d.materials.at(1).total, FormatLength(UnitMetre, true, 288000));
}

// The material list prints the plan the main window shows: per material its boards, yield and cost
// (or that it has no price), the titles of those columns and the job's sum with its gaps.
void ReportTest::planColumnsOfTheMaterials()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    // A stock file of one row gives the board DTD18 a price in EUR. The strip has no stock row, so
    // it ends up "bez ceny" and is named in the sum's note.
    TDataPacketWriter w;
    AddStockColumns(w);
    w.addColumn(u"Mena"_s, TDataPacket::CodeText16, 3);
    w.addRow({u"G"_s, 1, u"DTD18"_s, u"Doska"_s, QString(), 1800, 0, 10.0, 9.0, QByteArray(), u"EUR"_s});
    QFile f(dir.path() + u"Stock.dat"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.toCompact());
    f.close();
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // Computes the job's plan at once, as the main window shows it, so the collected data carries
    // the plan columns.
    TJobPlanFollower follower(*tab);
    follower.updateNow();
    SetPrintVariables();
    const TReportData d = CollectReportData(*tab);

    // Six pieces on one board of 5.796 m² at 10 a m²; the strip is not in the list.
    QCOMPARE(d.materials.size(), 2);
    const TReportMaterial &board = d.materials.at(0), &strip = d.materials.at(1);
    QCOMPARE(board.boards, u"1"_s);
    // The yield is 33.0 with one decimal, a no-break space and the locale's percent sign, which
    // gives "33,0 %" in Slovak. The cost of 5.796 m² at 10 a m² is 57.96, given as 5796 cents.
    QCOMPARE(board.yield, QLocale().toString(33.0, 'f', 1) + QChar(0x00A0) + QLocale().percent());
    QCOMPARE(board.cost, FormatMoney(5796, u"EUR"_s));
    QCOMPARE(QStringList({strip.boards, strip.yield, strip.cost}), QStringList({QString(), QString(), u"bez ceny"_s}));
    QCOMPARE(d.sum.title, u"Spolu"_s);
    QCOMPARE(d.sum.boards, u"1"_s);
    QCOMPARE(d.sum.cost, FormatMoney(5796, u"EUR"_s));
    QCOMPARE(d.sum.note, u"Cena (neúplná) · Bez ceny: ABS2"_s);

    const TReportLayout layout = LayoutReport(d);
    const QStringList texts = pageTexts(d, layout, int(layout.size()) - 1);
    // Each plan column title, the board's values, the strip's "bez ceny" and the sum's texts must
    // be painted on the last page, next to the materials.
    for (const QString &t : {u"Dosky"_s, u"Výťažnosť"_s, u"Cena"_s, board.yield, board.cost, u"bez ceny"_s, d.sum.title,
                             d.sum.cost, d.sum.note})
        QVERIFY2(texts.contains(t), qPrintable(t + u" not in "_s + texts.join(u'|')));

    QCOMPARE(rec.messages, QStringList());
}

void ReportTest::listStartIsTheWholeListsFirstPage_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("partsPerProduct");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("productsRead");
    // productsRead counts the kitchen's two products. With 2 extra products of 3 parts, all 4
    // products fit on one page and the whole list is read. With 40 parts, the first extra product
    // (the third product) fills the page. With 6 parts each, the page ends inside the fifth
    // product.
    QTest::newRow("one page: the whole list") << 2 << 3 << true << 4;
    QTest::newRow("a product of many parts fills the page") << 6 << 40 << false << 3;
    QTest::newRow("page ends in the fifth product") << 6 << 6 << false << 5;
}

// What the preview reads before its first page: only the products on that page, and the page is
// the whole list's first page, text for text.
void ReportTest::listStartIsTheWholeListsFirstPage()
{
    QFETCH(int, products);
    QFETCH(int, partsPerProduct);
    QFETCH(bool, whole);
    QFETCH(int, productsRead);
    TestProgramDir dir;
    dir.exec(longKitchenJob(products, partsPerProduct));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    QVERIFY(TTab::FindPC(2, tab->ZV));
    SetPrintVariables();
    const TReportData all = CollectReportData(*tab);
    // Starts as the opposite of the expected value, so the comparison proves CollectReportStart
    // wrote it.
    bool isWhole = !whole;
    const TReportData start = CollectReportStart(*tab, 1, &isWhole);

    QCOMPARE(tab->ZV->key(), 2);
    QCOMPARE(isWhole, whole);
    QCOMPARE(start.products.size(), productsRead);
    // When the start is not the whole list, no materials are read: they come after every product.
    QCOMPARE(start.materials.size(), whole ? all.materials.size() : 0);
    for (int p = 0; p < productsRead; ++p)
        QCOMPARE(start.products.at(p).parts.size(), all.products.at(p).parts.size());
    const TReportLayout allPages = LayoutReport(all);
    TReportLayouter startPages(start);
    // Only the first page is laid out from the start's data. Painting it with the whole list's
    // page count makes its footer, "1 / N", comparable text for text with the whole list's first
    // page.
    startPages.layoutPages(1);
    QVERIFY(sameBands(startPages.layout().first(), allPages.first()));
    QCOMPARE(pageTexts(start, startPages.layout(), 0, int(allPages.size())), pageTexts(all, allPages, 0));
}

void ReportTest::bandsInOrder()
{
    // The product without parts is put first, and the material is doubled, so the materials band
    // is checked with two rows.
    TReportData d = smallJob(2);
    TReportProduct empty;
    empty.name = u"Prázdny"_s;
    d.products.insert(0, empty);
    d.materials << d.materials.first();
    const TReportLayout layout = LayoutReport(d);
    QCOMPARE(layout.size(), 1);
    // The product without parts is followed directly by the next product.
    QCOMPARE(bandsOf(layout), (QList<Band>{{TBandKind::Title, -1},
                                           {TBandKind::Product, 0},
                                           {TBandKind::Product, 1},
                                           {TBandKind::Part, 0},
                                           {TBandKind::Part, 1},
                                           {TBandKind::MaterialsHeader, -1},
                                           {TBandKind::Material, 0},
                                           {TBandKind::Material, 1}}));
    // Bands follow one another without gaps from the top margin.
    double y = ReportPage::MarginTop;
    for (const TPlacedBand &b : layout.first().bands) {
        QCOMPARE(b.top, y);
        y += b.height;
    }
    const QList<double> heights = {10.1, 17, 17, 9.6, 9.6, 15, 9.5, 9.5};
    for (int i = 0; i < heights.size(); ++i)
        QCOMPARE(layout.first().bands.at(i).height, heights.at(i));

    // The plan's sum closes the materials; its note makes it taller.
    d.sum = TReportSum{u"Spolu"_s, u"3"_s, u"71,2 %"_s, u"120,00 EUR"_s, QString()};
    const TPlacedBand sum = LayoutReport(d).first().bands.last();
    QCOMPARE(sum.kind, TBandKind::MaterialsSum);
    QCOMPARE(sum.height, 7.0);
    d.sum.note = u"Bez ceny: ABS2"_s;
    QVERIFY(LayoutReport(d).first().bands.last().height > 7.0);

    // Without materials there is no header either, nor a sum.
    d.materials.clear();
    // With no materials, the list ends on the last part.
    QCOMPARE(bandsOf(LayoutReport(d)).last(), Band(TBandKind::Part, 1));
}

void ReportTest::bandsGrowForLongTexts()
{
    TReportData d = smallJob(1);
    const QString longName = u"Bočnica skrinky s dlhým názvom, ktorý sa do jedného riadku nevojde"_s;
    d.products[0].parts[0].name = longName;
    d.products[0].parts[0].note = u"poznámka"_s;
    d.products[0].name = longName + u" a ešte dlhším pokračovaním"_s;
    d.materials[0].name = longName + u" pre materiál, ktorý je naozaj dlhý"_s;
    const QList<TPlacedBand> bands = LayoutReport(d).first().bands;
    // Band 1 is the product, band 2 the part and band 4 the material (title 0, header 3). The
    // part's long name and its note make both growth terms positive, and its height is the base
    // 9.6 plus both.
    QVERIFY(bands.at(1).height > 17);
    QVERIFY(bands.at(2).grow > 0);
    QVERIFY(bands.at(2).grow2 > 0);
    QCOMPARE(bands.at(2).height, 9.6 + bands.at(2).grow + bands.at(2).grow2);
    QVERIFY(bands.at(4).height > 9.5);
}

void ReportTest::bandThatDoesNotFitMovesWhole_data()
{
    QTest::addColumn<int>("noteLines");
    QTest::newRow("part without a note") << 0;
    QTest::newRow("part with a long note") << 40;
}

// Parts fill the first page; the next part, with its note, goes whole to the second page.
void ReportTest::bandThatDoesNotFitMovesWhole()
{
    QFETCH(int, noteLines);
    TReportData d = smallJob(0);
    d.materials.clear();
    // Title 10.1 + product 17 + 24 parts of 9.6 = 257.5 of 260.1 mm.
    for (int i = 0; i < 24; ++i)
        d.products[0].parts << part(u"Bok"_s);
    QVERIFY(LayoutReport(d).size() == 1);
    QStringList note;
    for (int i = 0; i < noteLines; ++i)
        note << u"riadok %1"_s.arg(i);
    d.products[0].parts << part(u"Posledný"_s, note.join(u'\n'));
    const TReportLayout layout = LayoutReport(d);
    QCOMPARE(layout.size(), 2);
    const TPlacedBand &moved = layout.at(1).bands.first();
    QCOMPARE(moved.kind, TBandKind::Part);
    // Index 24 is the 25th part, the one added last. It starts the second page at the top margin,
    // without a title or product band before it.
    QCOMPARE(moved.index, 24);
    QCOMPARE(moved.top, ReportPage::MarginTop);
    // With 40 note lines the moved band is taller than 40 mm; without a note it is still taller
    // than 9.5. Either way it moves whole instead of being split.
    QVERIFY(moved.height > (noteLines ? 40.0 : 9.5));
    for (const TReportPageLayout &page : layout)
        for (const TPlacedBand &b : page.bands)
            QVERIFY(b.top + b.height <= ReportPage::BodyBottom + 1e-9);

    const QStringList second = pageTexts(d, layout, 1);
    // The second page begins with the moved part's label, including its two trailing spaces.
    QCOMPARE(second.first(), u"Dielec č.1  "_s);
    if (noteLines) QVERIFY(second.contains(u"riadok 39"_s));
    QVERIFY(second.contains(u"2 / 2"_s));
    QVERIFY(pageTexts(d, layout, 0).contains(u"1 / 2"_s));
}

void ReportTest::partNoteTallerThanAPageContinues()
{
    TReportData d = smallJob(1);
    QString note;
    // The note grows to at least 20000 characters, with a line break after every 40th word: far
    // taller than one page.
    for (int i = 0; note.size() < 20000; ++i)
        note += u"slovo%1 "_s.arg(i) + (i % 40 == 39 ? u"\n"_s : QString());
    // The long note goes on part index 1, between smallJob's part 0 and part 2, so the next part
    // can be checked to follow it.
    d.products[0].parts << part(u"Obrovský"_s, note) << part(u"Ďalší"_s);
    const TReportLayout layout = LayoutReport(d);

    // The part starts on the first page, right after the part before it, and its note runs on.
    QString carried;
    QList<int> pagesOfTheNote;
    for (int page = 0; page < layout.size(); ++page)
        for (const TPlacedBand &b : layout.at(page).bands) {
            // The title band is excluded from this check, since only bands in the body must end
            // above the body's bottom.
            QVERIFY2(b.top + b.height <= ReportPage::BodyBottom + 1e-6 || b.kind == TBandKind::Title,
                     qPrintable(u"a band reaches below the body on page %1"_s.arg(page + 1)));
            if (b.kind != TBandKind::Part || b.index != 1) continue;
            // Only the first piece of the part shows the whole row. Every later piece carries the
            // note alone.
            QCOMPARE(b.noteOnly, !pagesOfTheNote.isEmpty());
            pagesOfTheNote << page;
            // A negative noteTo means the piece runs to the note's end. Joining the pieces must
            // give back the note exactly, with nothing lost or repeated at a page break.
            carried += b.noteTo < 0 ? note.mid(b.noteFrom) : note.mid(b.noteFrom, b.noteTo - b.noteFrom);
            // Every piece is painted on its page.
            const QString piece = b.noteTo < 0 ? note.mid(b.noteFrom) : note.mid(b.noteFrom, b.noteTo - b.noteFrom);
            const QString painted = pageTexts(d, layout, page).join(QString());
            // A page's painted texts are joined into one string, and the first three words of the
            // piece's first 30 simplified characters must be found in it.
            QVERIFY(painted.contains(piece.simplified().left(30).section(u' ', 0, 2)));
        }
    QCOMPARE(carried, note);
    QCOMPARE(pagesOfTheNote.first(), 0);
    QVERIFY(pagesOfTheNote.size() >= 2);
    for (int k = 1; k < pagesOfTheNote.size(); ++k)
        QCOMPARE(pagesOfTheNote.at(k), pagesOfTheNote.at(k - 1) + 1);
    // The next part follows the note's last piece.
    const QList<Band> bands = bandsOf(layout);
    // The note's pieces are consecutive in the flattened list, one per page. So the band right
    // after the last piece, at the first piece's position plus the number of pieces, must be part
    // 2.
    QCOMPARE(bands.at(bands.indexOf(Band(TBandKind::Part, 1)) + pagesOfTheNote.size()), Band(TBandKind::Part, 2));

    // Painted, nothing reaches below the body.
    const QImage img = pageImage(d, layout, 1, 100);
    const int footerLineY = qRound(ReportPage::BodyBottom * 100 / 25.4);
    for (int y = footerLineY + 4; y < img.height(); ++y)
        for (int x = 0; x < qRound(120 * 100 / 25.4); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255) && y > footerLineY + 30)
                QFAIL(qPrintable(u"ink below the footer at %1,%2"_s.arg(x).arg(y)));
}

void ReportTest::layoutPageByPageIsTheWholeLayout_data()
{
    // Each row is a whole TReportData, which the meta-type declaration above allows. The cases
    // range from a single page to a note over several pages and a title with nothing after it.
    QTest::addColumn<TReportData>("data");
    TReportData tall = smallJob(2);
    QString note;
    for (int i = 0; note.size() < 12000; ++i)
        note += u"slovo%1 "_s.arg(i) + (i % 30 == 29 ? u"\n"_s : QString());
    tall.products[0].parts[1].note = note;
    QTest::newRow("one page") << smallJob(3);
    QTest::newRow("parts over two pages") << smallJob(30);
    QTest::newRow("a note over several pages") << tall;
    QTest::newRow("many products with notes") << longJob(12, 25);
    TReportData empty = smallJob(0);
    empty.products.clear();
    empty.materials.clear();
    QTest::newRow("title alone") << empty;
}

// Page by page, as the preview lays it out: a page once complete never changes, every call
// completes at least one more, and the end is the layout of the whole list at once.
void ReportTest::layoutPageByPageIsTheWholeLayout()
{
    QFETCH(TReportData, data);
    const TReportLayout whole = LayoutReport(data);
    TReportLayouter layouter(data);
    QCOMPARE(layouter.completePages(), 0);
    // Each call asks for one page more than are complete, and the loop stops at the first false
    // return. Inside the loop the complete count is at least 1 and below the whole layout's size,
    // and every complete page must already match its final layout.
    while (layouter.layoutPages(layouter.completePages() + 1)) {
        const int complete = layouter.completePages();
        QVERIFY(complete >= 1 && complete < whole.size());
        for (int page = 0; page < complete; ++page)
            QVERIFY2(sameBands(layouter.layout().at(page), whole.at(page)), qPrintable(u"page %1"_s.arg(page + 1)));
        // Asking for no more pages than are complete either returns false or leaves the count as
        // it was.
        QVERIFY(!layouter.layoutPages(complete) || layouter.completePages() == complete);
    }
    QVERIFY(layouter.atEnd());
    QCOMPARE(layouter.completePages(), whole.size());
    // take hands over the finished layout, which must match the whole list's layout page for page.
    const TReportLayout taken = layouter.take();
    QCOMPARE(taken.size(), whole.size());
    for (int page = 0; page < whole.size(); ++page)
        QVERIFY(sameBands(taken.at(page), whole.at(page)));
}

void ReportTest::numbersFitTheirCells_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale>("locale");
    // The languages in their numbering order, each with a locale of its own.
    const QList<QLocale> locales = {
        QLocale(QLocale::Slovak, QLocale::Slovakia),      QLocale(QLocale::Czech, QLocale::CzechRepublic),
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Polish, QLocale::Poland),
        QLocale(QLocale::Serbian, QLocale::Serbia),       QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::German, QLocale::Germany),       QLocale(QLocale::Turkish, QLocale::Turkey),
        QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Russian, QLocale::Russia)};
    // LanguageAt numbers the languages from 1, and the locales are listed in that order, so there
    // must be no more languages than the eleven locales.
    for (int n = 1; n <= LanguageCount; ++n)
        QTest::addRow("%s", LanguageAt(n).name) << n << locales.at(n - 1);
}

// The widest value each number column allows, in every language and its locale: the pieces word,
// the group separators and the units of every setting; no digit may fall outside its cell.
void ReportTest::numbersFitTheirCells()
{
    QFETCH(int, language);
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // Czech is given Slovak as its second language; every other language gets English.
    LanguageDispatcher::setLanguage(language, language == LanguageCzech ? LanguageSlovak : LanguageEnglish);
    // The largest count a signed 16-bit number holds, followed by the language's word for pieces.
    const QString pieces = FormatNumber(32767, 0) + u' ' + TTab::Text(2);
    // Keeps the longest text over all units; when two are equally long, the first found stays.
    auto widest = [](const std::function<QString(int)> &format, const QList<int> &units) {
        QString w;
        for (int u : units)
            if (format(u).size() > w.size()) w = format(u);
        return w;
    };
    const QString dimension =
        widest([](int u) { return FormatDimension(u, true, DimensionEdit::MaxValue); }, {0, 1, 2, 3, 4, 5, 6});
    const QString area = widest([](int u) { return FormatArea(quint16(u), true, std::numeric_limits<qint64>::max()); },
                                {2030, 2100, 2110});
    const QString length =
        widest([](int u) { return FormatLength(quint16(u), true, 32767LL * 4 * 99'999'999); }, {1030, 1100, 1110});

    TReportData d = smallJob(1);
    d.products[0].pieces = pieces;
    TReportPart &p = d.products[0].parts[0];
    p.length = p.width = dimension;
    p.quantity = pieces;
    d.materials[0].thickness = dimension;
    d.materials[0].pieces = pieces;
    d.materials[0].total = area;
    TReportMaterial strip = d.materials[0];
    strip.total = length;
    d.materials << strip;
    // The plan's widest: every piece on a board of its own, a board used in full, a billion in a
    // three-letter currency, no price.
    TPlanTotals totals;
    // The widest plan texts: 32767 boards, a used area equal to the boards' area (a yield of 100
    // %), a priced material at 99,999,999,999 cents and a second material without a price. The
    // marked incomplete cost adds its note.
    totals.job = 1;
    JobPlanMaterial planned;
    planned.key = 1;
    planned.plan.boards.resize(32767);
    planned.plan.usedArea = planned.plan.boardsArea = 1;
    totals.plan.materials.push_back(planned);
    totals.cost.materials = {{1, MaterialCost::Priced, 99'999'999'999, u"EUR"_s}, {2, MaterialCost::NoPrice, 0, {}}};
    totals.cost.cents = 99'999'999'999;
    totals.cost.incomplete = true;
    // The same texts the main window shows. Material 1's texts fill the board row, and material
    // 2's no-price text fills the strip row.
    const TJobPlanTexts plan = TJobPlanFollower::Texts(totals);
    const TMaterialPlanTexts full = plan.materials.value(1);
    d.materials[0].boards = full.boards;
    d.materials[0].yield = full.yield;
    d.materials[0].cost = full.cost;
    d.materials[1].cost = plan.materials.value(2).cost;
    d.planTitles = TJobPlanFollower::ColumnTitles();
    d.sum = TReportSum{u"Spolu"_s, plan.sum.boards, plan.sum.yield, plan.sum.cost, QString()};
    QSet<QString> numbers = {pieces,    dimension,           area,      length, full.boards, full.yield,
                             full.cost, d.materials[1].cost, d.sum.cost};
    for (const QString &title : d.planTitles)
        numbers << title;

    QList<std::tuple<QRectF, QRectF, QString>> texts;
    // The probe gets each text's cell and the rectangle it was drawn in. Only texts in the set are
    // kept, so captions and names do not count.
    SetReportTextProbe([&](const QRectF &cell, const QRectF &drawn, const QString &text) {
        if (numbers.contains(text)) texts.append({cell, drawn, text});
    });
    // Clears the probe when the test leaves, even when a check returns early, so later paints are
    // not recorded.
    const auto restore = qScopeGuard([] { SetReportTextProbe({}); });
    pageImage(d, LayoutReport(d), 0, 300);
    // 10 of the parts and materials; the plan's: 3 titles, 3 of the board, the strip's cost, 3 of the sum.
    QCOMPARE(texts.size(), 20);
    for (const auto &[cell, drawn, text] : texts)
        QVERIFY2(drawn.left() >= cell.left() - 1 && drawn.right() <= cell.right() + 1,
                 qPrintable(u"\"%1\" takes %2 … %3, its cell %4 … %5"_s.arg(text)
                                .arg(drawn.left())
                                .arg(drawn.right())
                                .arg(cell.left())
                                .arg(cell.right())));
}

void ReportTest::grainBoxShowsEdgedSides_data()
{
    QTest::addColumn<Edges>("edged");
    QTest::newRow("edges 1 and 3: black top and bottom") << Edges{true, false, true, false};
    QTest::newRow("edges 2 and 4: black sides") << Edges{false, true, false, true};
    QTest::newRow("all edges black") << Edges{true, true, true, true};
    QTest::newRow("no strip: all silver") << Edges{false, false, false, false};
}

void ReportTest::grainBoxShowsEdgedSides()
{
    QFETCH(Edges, edged);
    TReportData d = smallJob(1);
    d.products[0].parts[0].edged = edged;
    const TReportLayout layout = LayoutReport(d);
    // Band 2 is the part, after the title and the product.
    const TPlacedBand &band = layout.first().bands.at(2);
    QCOMPARE(band.kind, TBandKind::Part);
    // 10 pixels a millimetre; the box spans 6 by 3 mm from (150, 3.5) of the band.
    const QImage img = pageImage(d, layout, 0);
    auto at = [&](double x, double y) {
        // Converts band millimetres to pixels at 10 a millimetre. For example, (151.5, 3.5)
        // samples the middle of the box's top side, (156, 5) its right side, (151.5, 6.5) its
        // bottom and (150, 5) its left.
        return img.pixel(qRound((ReportPage::MarginLeft + x) * 10), qRound((band.top + y) * 10));
    };
    // Edged sides are drawn black and the others silver.
    const QRgb black = qRgb(0, 0, 0), silver = qRgb(0xC0, 0xC0, 0xC0);
    auto expected = [&](int side) { return edged[size_t(side)] ? black : silver; };
    QCOMPARE(at(151.5, 3.5), expected(0)); // top
    QCOMPARE(at(154.5, 3.5), expected(0));
    QCOMPARE(at(156, 5), expected(1));     // right
    QCOMPARE(at(151.5, 6.5), expected(2)); // bottom
    QCOMPARE(at(150, 5), expected(3));     // left
}

void ReportTest::footerOnEveryPage()
{
    const TReportData d = smallJob(30);
    const TReportLayout layout = LayoutReport(d);
    QCOMPARE(layout.size(), 2);
    const QLocale locale;
    // The date and time in the default locale's short formats, joined by ", ", as the footer shows
    // them.
    const QString when = locale.toString(d.printed.date(), QLocale::ShortFormat) + u", "_s +
                         locale.toString(d.printed.time(), QLocale::ShortFormat);
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = pageTexts(d, layout, page);
        QVERIFY2(texts.contains(u"%1 / 2"_s.arg(page + 1)), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(d.footer));
        QVERIFY(texts.contains(when));
    }
    // The title only once, the materials at the end.
    QCOMPARE(pageTexts(d, layout, 0).first(), d.title);
    QVERIFY(!pageTexts(d, layout, 1).contains(d.title));
    QVERIFY(pageTexts(d, layout, 1).contains(d.materialsHeader + u" :"_s));
}

// Printed to a PDF file through the printer and saved by the preview's button: one page each.
void ReportTest::planPagesFollowTheList_data()
{
    QTest::addColumn<TReportData>("data");
    QTest::addColumn<QList<int>>("boards"); // per material
    // The plan adds (boards + 1) / 2 pages: 1 board gives 1 page, 2 + 3 = 5 boards give 3 pages,
    // and 0 boards give none.
    QTest::newRow("one page, one board") << smallJob(3) << QList<int>{1};
    QTest::newRow("one page, an odd count over two materials") << smallJob(3) << QList<int>{2, 3};
    QTest::newRow("two pages, an even count") << smallJob(30) << QList<int>{4};
    QTest::newRow("a material without boards between two") << longJob(5, 20) << QList<int>{1, 0, 2};
    QTest::newRow("no boards at all") << smallJob(3) << QList<int>{0};
}

// The plan's pages follow the list's: two boards a page, each board in its half of the body, in
// the plan's order, and the board's picture inside its half.
void ReportTest::planPagesFollowTheList()
{
    QFETCH(TReportData, data);
    QFETCH(QList<int>, boards);
    const int listPages = int(LayoutReport(data).size());
    // The list's pages are counted before the plan is set, so the difference is the plan's pages
    // alone.
    data.plan = planOf(boards);
    const int total = planBoards(*data.plan);
    const TReportLayout layout = LayoutReport(data);
    QCOMPARE(layout.size(), listPages + (total + 1) / 2);

    QList<QPair<int, int>> expected, placed;
    for (int m = 0; m < boards.size(); ++m)
        for (int b = 0; b < int(data.plan->plan().materials[size_t(m)].plan.boards.size()); ++b)
            expected << qMakePair(m, b);
    QCOMPARE(expected.size(), total);

    // A small image at 300 dpi serves only as the device whose resolution LayoutBoardPicture uses
    // to measure its texts. px is pixels per millimetre, about 11.81.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    const double px = 300 / 25.4;
    BoardPictureStyle style;
    style.font = QFont(u"Liberation Sans"_s);
    style.font.setPointSizeF(9);
    for (int page = 0; page < layout.size(); ++page) {
        for (const TPlacedBand &b : layout.at(page).bands) {
            if (b.kind != TBandKind::PlanBoard) continue;
            QVERIFY2(page >= listPages, qPrintable(u"a board on list page %1"_s.arg(page + 1)));
            // Boards take the top and bottom halves in turn. A page that starts with a top half
            // holds min(2, boards left) bands; one reaching the bottom half holds 2.
            const int half = int(placed.size()) % 2;
            QCOMPARE(layout.at(page).bands.size(), half == 0 ? qMin(2, total - int(placed.size())) : 2);
            const QRectF halfPage(ReportPage::MarginLeft, ReportPage::MarginTop + half * ReportPage::PlanBoardHeight,
                                  ReportPage::BandWidth, ReportPage::PlanBoardHeight);
            const QRectF area = PlanBoardArea(b);
            QVERIFY(halfPage.contains(area));
            const QRectF areaPx(area.x() * px, area.y() * px, area.width() * px, area.height() * px);
            const BoardPictureLayout picture =
                LayoutBoardPicture(data.plan->plan().materials[size_t(b.product)], b.index, areaPx, style, &device);
            QVERIFY(!picture.board.isEmpty());
            QVERIFY(areaPx.contains(picture.board));
            for (const BoardPictureText &t : picture.caption)
                QVERIFY(areaPx.contains(t.box));
            // The board takes the half page's width or its height, whichever is reached first.
            QVERIFY(picture.board.width() > areaPx.width() * 0.95 || picture.board.bottom() > areaPx.bottom() - px);
            placed << qMakePair(b.product, b.index);
        }
    }
    QCOMPARE(placed, expected);
}

// Laying out the list's first pages does not make the plan; reaching its pages does.
void ReportTest::planMadeOnlyWhenItsPagesAreLaidOut()
{
    // Ten products of 30 parts fill many list pages, so two pages are laid out long before the
    // plan's. take finishes the layout through the plan's pages, and only then is the plan made.
    TReportData data = longJob(10, 30);
    data.plan = planOf({3});
    TReportLayouter layouter(data);
    layouter.layoutPages(2);
    QVERIFY(!data.plan->isPlanned());
    layouter.take();
    QVERIFY(data.plan->isPlanned());
}

void ReportTest::planPageShowsItsTwoBoards()
{
    TReportData data = smallJob(3);
    data.plan = planOf({3});
    const TReportLayout layout = LayoutReport(data);
    // Three boards: one list page and two plan pages. Page 2 shows boards 1 and 2 with the parts'
    // size and "2 / 3" in its footer; page 3 shows board 3 alone.
    QCOMPARE(layout.size(), 3);
    const QString texts = pageTexts(data, layout, 1).join(u'|');
    QVERIFY2(texts.contains(u"DTD1"_s), qPrintable(texts));
    QVERIFY2(texts.contains(u"Doska 1 z 3"_s) && texts.contains(u"Doska 2 z 3"_s), qPrintable(texts));
    QVERIFY2(texts.contains(u"490 × 480"_s), qPrintable(texts));
    QVERIFY2(texts.contains(u"2 / 3"_s), qPrintable(texts));
    const QString last = pageTexts(data, layout, 2).join(u'|');
    QVERIFY2(last.contains(u"Doska 3 z 3"_s) && !last.contains(u"Doska 2 z 3"_s), qPrintable(last));
}

// The check box takes the plan pages out and puts them back; the settings say where it starts.
void ReportTest::previewCheckBoxTogglesThePlanPages()
{
    // The setting is read when the dialog is built, so it is set first; with it on, the check box
    // starts checked.
    ProgramSettings.PlanPages = 1;
    TReportData data = smallJob(30);
    const int listPages = int(LayoutReport(data).size());
    data.plan = planOf({3});
    TReportPreviewDialog preview;
    QCheckBox *box = preview.findChild<QCheckBox *>(u"EPlan"_s);
    QVERIFY(box);
    QVERIFY(box->isChecked());
    QCOMPARE(box->text(), u"Plán rezania"_s);
    // finishLayout lays out every page at once, so the page count is final. 30 parts and 3 boards
    // give the list's pages plus 2.
    preview.setData(data);
    preview.finishLayout();
    QCOMPARE(preview.pageCount(), listPages + 2);
    // Each click switches the plan pages off or on, and the layout is redone before counting.
    box->click();
    QVERIFY(!preview.planPages());
    preview.finishLayout();
    QCOMPARE(preview.pageCount(), listPages);
    box->click();
    preview.finishLayout();
    QCOMPARE(preview.pageCount(), listPages + 2);

    ProgramSettings.PlanPages = 0;
    TReportPreviewDialog off;
    QVERIFY(!off.findChild<QCheckBox *>(u"EPlan"_s)->isChecked());
}

// With the setting on, the job's preview and its PDF end with the plan: the kitchen's two boards
// of 720 × 560 and one of 500 × 300 mm take one board of the settings' size, on a page of their own.
void ReportTest::planPagesOfTheJobInThePdf()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    SetPrintVariables();
    // The list's pages are counted before the setting is on, so the expected count adds exactly
    // one plan page.
    const int listPages = int(LayoutReport(CollectReportData(*tab)).size());
    ProgramSettings.PlanPages = 1;
    TReportPreviewDialog preview;
    QVERIFY(preview.prepare());
    preview.finishLayout();
    QCOMPARE(preview.pageCount(), listPages + 1);
    const QString texts = pageTexts(preview.data(), LayoutReport(preview.data()), listPages).join(u'|');
    QVERIFY2(texts.contains(u"DTD18  Doska"_s) && texts.contains(u"Doska 1 z 1"_s), qPrintable(texts));

    // Answers the save question with a fixed path instead of showing a file dialog.
    // SetReportFileDialog returns the dialog it replaces, which is put back right after the PDF is
    // saved.
    struct Stub : ReportFileDialog {
        QString answer;
        QString ask(QWidget *, const QString &) override { return answer; }
    } stub;
    stub.answer = m_out.filePath(u"plan.pdf"_s);
    ReportFileDialog *previous = SetReportFileDialog(&stub);
    preview.findChild<QAction *>(u"BPdf"_s)->trigger();
    SetReportFileDialog(previous);
    QCOMPARE(pdfPageCount(readFile(stub.answer)), listPages + 1);
    QCOMPARE(rec.messages, QStringList());
}

void ReportTest::pdfOfTheJob()
{
    const TReportData d = smallJob(30);
    const TReportLayout layout = LayoutReport(d);

    const QString printed = m_out.filePath(u"printed.pdf"_s);
    {
        // A high-resolution PDF printer on a full A4 portrait page with no margins. The block ends
        // the printer before the file is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QVERIFY(PaintReport(printer, d, layout));
    }
    QCOMPARE(pdfPageCount(readFile(printed)), 2);

    const QString saved = m_out.filePath(u"saved.pdf"_s);
    QString error;
    QVERIFY2(SaveReportPdf(d, saved, &error), qPrintable(error));
    const QByteArray pdf = readFile(saved);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPageCount(pdf), 2);
    // 595 points is the width of an A4 page in a PDF's media box.
    QVERIFY(pdf.contains("/MediaBox [0 0 595"));
}

void ReportTest::pdfReplacesOnlyWhenWritten()
{
    const TReportData d = smallJob(1);
    const QString path = m_out.filePath(u"old.pdf"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    // An existing file at the path is replaced by the PDF.
    QVERIFY(SaveReportPdf(d, path, &error));
    QVERIFY(readFile(path).startsWith("%PDF-"));

    // A path in a folder that does not exist fails with an error text, and the folder is not
    // created.
    QVERIFY(!SaveReportPdf(d, m_out.filePath(u"missing/list.pdf"_s), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(m_out.filePath(u"missing"_s)));
}

// The preview draws the first page of a long list before the rest is laid out, its footer without
// the page count until that is known; then every page follows, drawn as the printed page is.
void ReportTest::previewShowsTheFirstPageBeforeTheRest()
{
    // 40 products of 30 parts, more than 20 pages, so the layout is still running when the first
    // page is shown.
    const TReportData data = longJob(40, 30);
    const TReportLayout whole = LayoutReport(data);
    QVERIFY(whole.size() > 20);

    TReportPreviewDialog preview;
    preview.setData(data);
    // Right after setData, only one page is known and the layout is not finished.
    QCOMPARE(preview.pageCount(), 1);
    QVERIFY(!preview.isLaidOut());
    QCOMPARE(preview.windowTitle(), data.title);
    QList<int> shownBeforeTheEnd;
    // Records the pages shown while the layout is still running; the first of them must be page 0.
    connect(&preview, &TReportPreviewDialog::pageShown, &preview, [&](int page) {
        if (!preview.isLaidOut()) shownBeforeTheEnd << page;
    });
    // The laidOut signal must come exactly once, when the layout ends.
    QSignalSpy laidOut(&preview, &TReportPreviewDialog::laidOut);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTRY_VERIFY(!shownBeforeTheEnd.isEmpty());
    QCOMPARE(shownBeforeTheEnd.first(), 0);
    QTRY_VERIFY(preview.isLaidOut());
    QCOMPARE(laidOut.size(), 1);
    QCOMPARE(preview.pageCount(), whole.size());

    // While the count is unknown the footer carries the page's number alone.
    TextRecorder device;
    {
        QPainter p(&device);
        // A page count of 0 gives a footer of the page's number alone, "1", without " / ".
        PaintReportPage(p, data, whole, 0, 0);
    }
    QVERIFY(device.texts.contains(u"1"_s));
    QVERIFY(!device.texts.join(u'|').contains(u"1 / "_s));

    // Each page as the printed page at the preview's resolution, the count in its footer.
    for (int page : {0, int(whole.size()) - 1}) {
        const QImage shown = preview.pageView()->pageImage(page);
        QImage printed(shown.size(), QImage::Format_RGB32);
        printed.setDevicePixelRatio(shown.devicePixelRatio());
        printed.setDotsPerMeterX(shown.dotsPerMeterX());
        printed.setDotsPerMeterY(shown.dotsPerMeterY());
        printed.fill(Qt::white);
        {
            QPainter p(&printed);
            PaintReportPage(p, data, whole, page);
        }
        QVERIFY2(shown == printed, qPrintable(u"page %1"_s.arg(page + 1)));
    }

    // Zooming redraws the pages larger.
    const QSize before = preview.pageView()->pageImage(0).size();
    // One step of zooming in makes the zoom 1.25, the page about 1.25 times wider (within a
    // pixel), and the label "125 %".
    preview.findChild<QAction *>(u"BZoomIn"_s)->trigger();
    QCOMPARE(preview.pageView()->zoom(), 1.25);
    QVERIFY(qAbs(preview.pageView()->pageImage(0).width() - before.width() * 1.25) <= 1);
    QCOMPARE(preview.findChild<QLabel *>(u"LZoom"_s)->text(), u"125 %"_s);
}

// The preview starts with the products of its first page; the PDF asked for at once still holds
// every page of the job, and the preview then shows them all.
void ReportTest::previewReadsTheRestOfTheJobForThePdf()
{
    TestProgramDir dir;
    // Six products of 40 parts make more than three pages. prepare reads only the products of the
    // first page, so isWhole is false and one page is known.
    dir.exec(longKitchenJob(6, 40));
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    SetPrintVariables();
    const int pages = int(LayoutReport(CollectReportData(*tab)).size());
    QVERIFY(pages > 3);

    TReportPreviewDialog preview;
    QVERIFY(preview.prepare());
    QVERIFY(!preview.isWhole());
    QCOMPARE(preview.pageCount(), 1);
    struct Stub : ReportFileDialog {
        QString answer;
        QString ask(QWidget *, const QString &) override { return answer; }
    } stub;
    stub.answer = m_out.filePath(u"long.pdf"_s);
    ReportFileDialog *previous = SetReportFileDialog(&stub);
    preview.findChild<QAction *>(u"BPdf"_s)->trigger();
    SetReportFileDialog(previous);
    QCOMPARE(pdfPageCount(readFile(stub.answer)), pages);

    preview.show();
    QTRY_VERIFY(preview.isLaidOut());
    QCOMPARE(preview.pageCount(), pages);
    QCOMPARE(rec.messages, QStringList());
}

// The print command previews the job at 100 %, its button saves the PDF under the job's name,
// and afterwards the part and the product are where they were.
void ReportTest::printCommandPreviewsAndRestores()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    // The main window opened on the kitchen job, with product 1 and part 2 as the current rows
    // that must be current again after printing.
    TPl pl;
    pl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pl));
    QVERIFY(TTab::FindPC(1, tab->ZV));
    QVERIFY(TTab::FindPC(2, tab->I));

    struct Stub : ReportFileDialog {
        QStringList proposed;
        QString answer;
        QString ask(QWidget *, const QString &name) override
        {
            proposed << name;
            return answer;
        }
    } stub;
    stub.answer = m_out.filePath(u"kuchyna.pdf"_s);
    ReportFileDialog *previous = SetReportFileDialog(&stub);

    int pages = -1;
    double zoom = 0;
    bool seen = false;
    // If the preview is the active modal widget when the timer fires, the callback finishes its
    // layout, notes its page count and zoom, saves the PDF and closes the preview. If it is not,
    // seen stays false and the check after the print fails.
    QTimer::singleShot(0, &pl, [&] {
        auto *dialog = qobject_cast<TReportPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        dialog->finishLayout();
        pages = dialog->pageCount();
        zoom = dialog->pageView()->zoom();
        if (auto *pdf = dialog->findChild<QAction *>(u"BPdf"_s)) pdf->trigger();
        dialog->reject();
    });
    pl.BPrintClick();
    SetReportFileDialog(previous);

    QVERIFY(seen);
    QCOMPARE(pages, 1);
    QCOMPARE(zoom, 1.0);
    // The proposed file name is the job's title followed by ".pdf".
    QCOMPARE(stub.proposed, QStringList{u"Kuchyňa.pdf"_s});
    QVERIFY(readFile(stub.answer).startsWith("%PDF-"));
    QCOMPARE(tab->ZV->key(), 1);
    QCOMPARE(tab->I->key(), 2);
    QCOMPARE(pl.findChild<QComboBox *>(u"CBZV"_s)->currentText(), u"Skrinka"_s);
    QCOMPARE(rec.messages, QStringList());
}

// A job that cannot be read is reported; no preview opens, and the part and product stay current.
// The PDF's save dialog opens where the last PDF went; the export's dialog keeps a folder of its own.
void ReportTest::pdfSaveDialogRemembersItsFolder()
{
    // The first dialog starts somewhere else. Accepting it in the plans folder makes the next PDF
    // dialog open there, while the export's dialog does not move.
    QVERIFY(QDir(m_out.path()).mkpath(u"plans"_s));
    const QString folder = QDir(m_out.filePath(u"plans"_s)).absolutePath();
    {
        std::unique_ptr<QFileDialog> first(CreateReportSaveDialog(nullptr, u"Kuchyňa.pdf"_s));
        QVERIFY(first->directory().absolutePath() != folder);
        first->selectFile(folder + u"/Kuchyňa.pdf"_s);
        // Called through QDialog's accept slot, which dispatches to the file dialog's own accept,
        // so the chosen folder is kept as it is for a user.
        static_cast<QDialog *>(first.get())->accept();
        QCOMPARE(first->result(), int(QDialog::Accepted));
    }
    std::unique_ptr<QFileDialog> second(CreateReportSaveDialog(nullptr, u"Spálňa.pdf"_s));
    QCOMPARE(second->directory().absolutePath(), folder);
    std::unique_ptr<QFileDialog> exportDialog(CreateExportSaveDialog(nullptr, u"Spálňa"_s));
    QVERIFY(exportDialog->directory().absolutePath() != folder);
}

void ReportTest::failedPreparationShowsNoPreview()
{
    TestProgramDir dir;
    dir.exec(kitchenJob());
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(TTab::FindPC(1, tab->Z));
    TPl pl;
    pl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pl));
    QVERIFY(TTab::FindPC(1, tab->ZV));
    QVERIFY(TTab::FindPC(2, tab->I));
    // With the database closed the job cannot be read, so preparing the preview fails.
    tab->DB().close();

    bool previewShown = false;
    QTimer::singleShot(0, &pl, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            previewShown = true;
            dialog->reject();
        }
    });
    pl.BPrintClick();
    // Runs the pending timer even if no modal loop was entered, so the callback has looked for a
    // dialog before previewShown is checked.
    QCoreApplication::processEvents();

    QVERIFY(!previewShown);
    // Exactly one message, beginning with the preparation-failed text. Product 1 and part 2 stay
    // current.
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY2(rec.messages.first().startsWith(TReportPreview::PrepareFailed()), qPrintable(rec.messages.first()));
    QCOMPARE(tab->ZV->key(), 1);
    QCOMPARE(tab->I->key(), 2);
}

// QTEST_MAIN makes the application and runs the slots in order; the moc output is included because
// the test class is declared in this file.
QTEST_MAIN(ReportTest)
#include "tst_report.moc"
