/*
 * Gathers a job's values from its data views into a TReportData, lays them out as bands on pages,
 * and paints those pages in millimetres. The texts that SetPrintVariables stores in the module's
 * table must be set before the data is collected, because the footer and the materials heading are
 * read from that table. TReportLayouter steps through the bands in order: title, products with
 * their parts, materials heading, materials, sum, then plan boards. A page counts as complete only
 * once a band has moved on to the next page, which lets CollectReportStart stop reading products
 * early. PaintReportPage draws one page's bands through PagePainter, which maps millimetres on the
 * paper to the device's pixels.
 */
#include "core/output/Report.h"

#include "core/data/JobPlanFollower.h"
#include "core/data/Tab_f.h"
#include "core/data/Table.h"
#include "core/picture/BlobPicture.h"
#include "core/picture/BoardPicture.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <climits>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Variables

namespace
{
// Print texts shared by SetTx and Tx. Slot 0 is the footer's first line; slots 1 to 11 are filled
// by SetPrintVariables.
std::array<QString, PrintVariableCount> g_variables;

// Follows the version in the footer's first line.
const QString MakerNotice = u" \u00a9 Trimora"_s;
} // namespace

// A number outside 0..PrintVariableCount-1 is ignored, so a wrong index cannot write past the
// array.
void SetTx(int number, const QString &text)
{
    if (number >= 0 && number < PrintVariableCount) g_variables[size_t(number)] = text;
}

// Gives an empty string for a number outside the table, the same as for a slot that was never set.
QString Tx(int number)
{
    return number >= 0 && number < PrintVariableCount ? g_variables[size_t(number)] : QString();
}

// Report headings for ids 6 to 14 and 17; every other id is handed to TTab::Text, so the tab's
// shared texts still resolve.
QString TReportTexts::Text(int id)
{
    switch (id) {
    case 6:
        return tr("Kód", "IDS_6");
    case 7:
        return tr("Názov", "IDS_7");
    case 8:
        return tr("Hrúbka", "IDS_8");
    case 9:
        return tr("Hranovacie pásky", "IDS_9");
    case 10:
        return tr("Množstvo", "IDS_10");
    case 11:
        return tr("Dĺžka", "IDS_11");
    case 12:
        return tr("Šírka", "IDS_12");
    case 13:
        return tr("Kresba", "IDS_13");
    case 14:
        return tr("Materiál", "IDS_14");
    case 17:
        return tr("Zoznam materiálu", "IDS_17");

    default:
        return TTab::Text(id);
    }
}

// Must run before readHead, which copies Tx(0) and Tx(11) into the report data.
void SetPrintVariables()
{
    SetTx(0, u"Trimora Exporter "_s + ProgramVersion + MakerNotice);
    // Their positions give the slot numbers: id 6 goes to slot 1, id 2 to slot 4, and id 17, the
    // materials list heading, to slot 11, which readHead uses as materialsHeader.
    static constexpr int ids[] = {6, 7, 8, 2, 10, 11, 12, 13, 14, 9, 17};
    int n = 1;
    for (int id : ids)
        SetTx(n++, TReportTexts::Text(id));
    // Slots after the listed ids are cleared, so a text left over from an earlier run cannot show
    // up.
    for (; n < PrintVariableCount; ++n)
        SetTx(n, QString());
}

// ---------------------------------------------------------------------------------------------
// The job's values

namespace
{
// The list's own values and its products without their parts.
TReportData readHead(TTab &tab)
{
    // Only the product rows are read here. Their parts are attached by CollectReportData or
    // CollectReportStart.
    TReportData data;
    data.footer = Tx(0);
    data.materialsHeader = Tx(11);
    data.planTitles = TJobPlanFollower::ColumnTitles();
    data.printed = QDateTime::currentDateTime();
    data.title = tab.Z->asString(u"NAZOV"_s);
    // The products view holds the job's products in key order; its rows are read where they are.
    TDataSet *zv = tab.ZV;
    // Field indexes are looked up once, outside the loop over rows.
    const int fPieces = zv->fieldIndex(u"KS"_s), fCode = zv->fieldIndex(u"KOD"_s), fName = zv->fieldIndex(u"NAZOV"_s),
              fNote = zv->fieldIndex(u"POZN"_s);
    data.products.reserve(zv->recordCount());
    for (int r = 0; r < zv->recordCount(); ++r) {
        TReportProduct p;
        // The quantity uses the view's display text so it is formatted the way the grid shows it.
        // The other product values are the raw field values.
        p.pieces = zv->displayText(r, fPieces);
        p.code = zv->valueAt(r, fCode).toString();
        p.name = zv->valueAt(r, fName).toString();
        p.note = zv->valueAt(r, fNote).toString();
        data.products.append(std::move(p));
    }
    return data;
}

// The product's key is the PC field of the products view's row at that position. Parts are grouped
// by this key through their PCZV field.
int productKey(TTab &tab, int product)
{
    return tab.ZV->valueAt(product, tab.ZV->fieldIndex(u"PC"_s)).toInt();
}

// The parts of the job (product 0) or of one product, grouped by product in the order the rows
// are read, which is the order the parts view gives a product's parts. They are read in one go
// through a view with the parts view's derived fields and display texts; walking the products
// through the parts view instead would reread it once per product and make every grid follow it.
QHash<int, QVector<TReportPart>> readParts(TTab &tab, int product)
{
    // A separate table on the parts view's table and database, so the parts view's own position
    // and filter stay as they are.
    TTable parts(u"ReportI"_s, tab.I->tableName());
    parts.setDatabase(tab.DB());
    // A positive product key filters on PCZV. For 0, the table follows the job through the PCZ
    // master link and holds all of the job's parts.
    if (product > 0)
        parts.setFilter(u"PCZV"_s, product);
    else
        parts.setMaster(tab.Z, u"PCZ"_s);
    // Only calculated fields are added. The handler below fills them through the tab's own
    // calculation, so fields such as xMatKod exist on this table too.
    for (const TField &f : tab.I->fields())
        if (f.calculated) parts.addCalcField(f.name, f.type);
    parts.setCalcHandler([&tab](TDataSet &set) { tab.ICalcFields(set); });
    parts.setDisplayText(u"L"_s, TTab::GetRozmer);
    parts.setDisplayText(u"W"_s, TTab::GetRozmer);
    parts.setDisplayText(u"KS"_s, TTab::GetKusy);
    parts.open();

    const int fProduct = parts.fieldIndex(u"PCZV"_s), fLabel = parts.fieldIndex(u"xPCXkod"_s),
              fName = parts.fieldIndex(u"NAZOV"_s), fL = parts.fieldIndex(u"L"_s), fW = parts.fieldIndex(u"W"_s),
              fKs = parts.fieldIndex(u"KS"_s), fMat = parts.fieldIndex(u"xMatKod"_s), fKr = parts.fieldIndex(u"xKr"_s),
              fNote = parts.fieldIndex(u"POPIS"_s);
    // Indexes of the four strips' codes (xP1..xP4) and keys (PCP1..PCP4). Position s is the same
    // edge in both arrays.
    std::array<int, 4> fCode{}, fKey{};
    for (int s = 0; s < 4; ++s) {
        fCode[size_t(s)] = parts.fieldIndex(u"xP"_s + QString::number(s + 1));
        fKey[size_t(s)] = parts.fieldIndex(u"PCP"_s + QString::number(s + 1));
    }
    QHash<int, QVector<TReportPart>> partsOfProduct;
    for (int i = 0; i < parts.recordCount(); ++i) {
        TReportPart part;
        part.label = parts.displayText(i, fLabel);
        part.name = parts.displayText(i, fName);
        part.length = parts.displayText(i, fL);
        part.width = parts.displayText(i, fW);
        part.quantity = parts.displayText(i, fKs);
        part.materialCode = parts.displayText(i, fMat);
        part.grain = parts.displayText(i, fKr);
        for (size_t s = 0; s < 4; ++s) {
            part.edgeCodes[s] = parts.displayText(i, fCode[s]);
            // An edge counts as edged when its strip key is positive. This decides whether that
            // side of the grain box is drawn black.
            part.edged[s] = parts.valueAt(i, fKey[s]).toInt() > 0;
        }
        part.note = parts.valueAt(i, fNote).toString();
        // operator[] creates the product's list on its first part, so products without parts never
        // get an entry.
        partsOfProduct[parts.valueAt(i, fProduct).toInt()].append(std::move(part));
    }
    return partsOfProduct;
}

void readMaterials(TTab &tab, TReportData &data)
{
    TDataSet *zk = tab.ZK;
    const int fImg = zk->fieldIndex(u"IMG"_s), fKod = zk->fieldIndex(u"KOD"_s), fNaz = zk->fieldIndex(u"NAZOV"_s),
              fWt = zk->fieldIndex(u"WT"_s), fPcs = zk->fieldIndex(u"KS"_s), fTotal = zk->fieldIndex(u"PLDL"_s),
              fBoards = zk->fieldIndex(u"xDosky"_s), fYield = zk->fieldIndex(u"xVyt"_s),
              fCost = zk->fieldIndex(u"xCena"_s);
    data.materials.reserve(zk->recordCount());
    for (int r = 0; r < zk->recordCount(); ++r) {
        TReportMaterial m;
        // The material's image field is decoded from its blob. A value that does not decode yields
        // a null image, which PagePainter::picture skips.
        m.picture = ReadBlobPicture(zk->valueAt(r, fImg).toByteArray()).image;
        m.code = zk->displayText(r, fKod);
        m.name = zk->displayText(r, fNaz);
        m.thickness = zk->displayText(r, fWt);
        m.pieces = zk->displayText(r, fPcs);
        m.total = zk->displayText(r, fTotal);
        m.boards = zk->displayText(r, fBoards);
        m.yield = zk->displayText(r, fYield);
        m.cost = zk->displayText(r, fCost);
        data.materials.append(std::move(m));
    }
    // The plan's sum when its texts are the current job's (TJobPlanFollower keeps them).
    const TJobPlanTexts &plan = tab.PlanTexts;
    // The sum is only filled when the stored plan texts belong to this job (a positive job key
    // equal to the job's key) and at least one material was read. An empty sum title later makes
    // the layout skip the sum band.
    if (plan.job > 0 && plan.job == tab.Z->key() && !data.materials.isEmpty()) {
        data.sum.title = TReportTexts::tr("Spolu");
        data.sum.boards = plan.sum.boards;
        data.sum.yield = plan.sum.yield;
        data.sum.cost = plan.sum.cost;
        // The amount's cell is narrow: that it leaves something out goes on the line below.
        QStringList notes = plan.notes;
        // A flag for an incomplete plan goes first among the notes, ahead of the plan's own notes.
        if (plan.incomplete) notes.prepend(TJobPlanFollower::tr("%1 (neúplná)").arg(TJobPlanFollower::tr("Cena")));
        data.sum.note = notes.join(u" · "_s);
    }
}
} // namespace

// Reads all of the job's parts in one query. take() moves each product's list out of the hash, and
// a product with no parts gets an empty list, since QHash::take returns a default value for a
// missing key.
TReportData CollectReportData(TTab &tab)
{
    TReportData data = readHead(tab);
    QHash<int, QVector<TReportPart>> parts = readParts(tab, 0);
    for (int p = 0; p < data.products.size(); ++p)
        data.products[p].parts = parts.take(productKey(tab, p));
    readMaterials(tab, data);
    return data;
}

// Reads products one at a time until the first `pages` pages are final, for a quick preview.
// *whole is true only when every product and the materials were read. When it returns early,
// materials are not read.
TReportData CollectReportStart(TTab &tab, int pages, bool *whole)
{
    TReportData data = readHead(tab);
    // The products read by readHead are moved out, then added back one by one with their parts.
    const QVector<TReportProduct> products = std::exchange(data.products, {});
    *whole = false;
    for (int p = 0; p < products.size(); ++p) {
        data.products.append(products.at(p));
        const int key = productKey(tab, p);
        // Each product runs its own parts query, filtered on its key, so work stops as soon as
        // enough pages exist.
        data.products.last().parts = readParts(tab, key).take(key);
        // Laid out again from the start each time: the pages hold a few products at most. Pages
        // are final once a band has gone on to the next one, not when the products read end.
        TReportLayouter layouter(data);
        // layoutPages returns true while bands remain. For example, with pages = 2, the function
        // returns once a band has started a third page.
        if (layouter.layoutPages(pages) && layouter.completePages() >= pages) return data;
    }
    readMaterials(tab, data);
    *whole = true;
    return data;
}

// The plan is computed on the first call and cached in m_plan. Later calls, including those from
// the layouter and from painting, reuse it.
const JobPlan &TReportPlan::plan() const
{
    if (!m_plan) m_plan = MakeJobPlan(m_materials);
    return *m_plan;
}

// Gathers the plan's input for the current job's key. The plan itself is built later, inside
// TReportPlan::plan.
std::shared_ptr<const TReportPlan> CollectReportPlan(TTab &tab)
{
    return std::make_shared<const TReportPlan>(CollectJobPlanInput(tab, tab.Z->key()));
}

// ---------------------------------------------------------------------------------------------
// Fonts, colours and text measuring

namespace
{
using namespace ReportPage;

// Colours as 0xRRGGBB values, passed to QColor::fromRgb.
constexpr QRgb Grey46 = 0x464646, Grey59 = 0x595959, GreyEE = 0xEEEEEE, Silver = 0xC0C0C0;
// Line widths in millimetres.
constexpr double ThinLine = 0.2;
constexpr double GrainBoxLine = 0.35;
// The gap between a text and the sides of its box.
constexpr double Padding = 0.5;

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// Every report text uses this typeface at a point size; the style bits combine, such as Bold |
// Italic.
QFont reportFont(double points, int style = Plain)
{
    // Metric-compatible with the printed list's original typeface.
    QFont f(u"Liberation Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    // Unhinted glyphs keep the measured height the same at every resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Heights are measured at a fixed high resolution and given in millimetres.
constexpr double MeasureDpi = 1200.0;
// A 4 by 4 image used only as a paint device for measuring. Its resolution is set to MeasureDpi,
// which is about 47244 dots per metre. It is built once, on first use.
const QImage &measureDevice()
{
    static const QImage device = [] {
        QImage img(4, 4, QImage::Format_RGB32);
        const int dpm = int(std::lround(MeasureDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

// For example, 10 mm is 10 × 1200 / 25.4 ≈ 472.4 measuring pixels.
double toMeasurePx(double mm)
{
    return mm * MeasureDpi / 25.4;
}

// The height a word-wrapped text needs in a box of the given width; 0 for an empty text.
double textHeight(const QString &text, const QFont &font, double width)
{
    if (text.isEmpty()) return 0;
    const QFontMetricsF fm(font, &measureDevice());
    const QRectF r = fm.boundingRect(QRectF(0, 0, toMeasurePx(width - 2 * Padding), 1e9),
                                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return r.height() * 25.4 / MeasureDpi;
}

// Where the lines of a word-wrapped text start, and the height of each, in millimetres; the text
// is broken as the painter breaks it in a box of that width.
struct WrappedLines {
    QVector<int> starts;
    QVector<double> heights;
};
// The line starts are character indices into the given text. Replacing '\n' with a line separator
// keeps the length, so the indices also fit the original note for QString::mid in paintPart.
WrappedLines wrapLines(const QString &text, const QFont &font, double width)
{
    WrappedLines lines;
    if (text.isEmpty()) return lines;
    QString laid = text;
    // A line separator forces a break at each newline in the layout, the way drawText breaks at
    // '\n'.
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font, const_cast<QImage *>(&measureDevice()));
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the same padded width that textHeight and PagePainter::text use, so the
        // breaks match what is painted.
        line.setLineWidth(toMeasurePx(width - 2 * Padding));
        lines.starts.append(line.textStart());
        lines.heights.append(line.height() * 25.4 / MeasureDpi);
    }
    layout.endLayout();
    return lines;
}

// How far a text overflows its design height. For example, a 9 mm title in an 8 mm slot gives 1
// mm, while a 6 mm title gives 0.
double growth(const QString &text, const QFont &font, double width, double designHeight)
{
    return std::max(0.0, textHeight(text, font, width) - designHeight);
}

// Band design heights and their growing texts.
constexpr double TitleHeight = 10.1, TitleTextHeight = 8;
constexpr double ProductHeight = 17, ProductNameHeight = 6, ProductNoteHeight = 11;
constexpr double PartHeight = 9.6, PartNameHeight = 5;
constexpr double HeaderHeight = 15;
constexpr double MaterialHeight = 9.5, MaterialNameHeight = 4.5;
constexpr double SumHeight = 7, SumNoteTop = 6.5;

// The material list's columns: where each starts and how wide it is, from the band's left edge.
struct Column {
    double x, w;
};
constexpr Column MaterialName{13.1, 52}, Thickness{66, 15}, Pieces{81, 19}, Total{100, 24}, Boards{124, 12},
    Yield{136, 15}, Cost{151, 24};
// The sum's note runs from the name column to the right edge of the band.
constexpr Column SumNote{13.1, BandWidth - 13.1};

QFont titleFont()
{
    return reportFont(16, Underline);
}
QFont productNameFont()
{
    return reportFont(12, Bold);
}
QFont productNoteFont()
{
    return reportFont(8, Italic);
}
QFont partNameFont()
{
    return reportFont(9);
}
QFont partNoteFont()
{
    return reportFont(7, Italic);
}
QFont materialNameFont()
{
    return reportFont(9, Bold | Italic);
}

// The band grows by as much as the title's text exceeds its design height.
TPlacedBand titleBand(const TReportData &d)
{
    TPlacedBand b;
    b.kind = TBandKind::Title;
    b.grow = growth(d.title, titleFont(), BandWidth, TitleTextHeight);
    b.height = TitleHeight + b.grow;
    return b;
}

TPlacedBand productBand(const TReportProduct &p, int index)
{
    TPlacedBand b;
    b.kind = TBandKind::Product;
    b.product = index;
    // Name and note sit side by side, so the band grows by the larger of their two overflows, not
    // by their sum.
    b.grow = growth(p.name, productNameFont(), 79, ProductNameHeight);
    b.grow2 = growth(p.note, productNoteFont(), 75, ProductNoteHeight);
    b.height = ProductHeight + std::max(b.grow, b.grow2);
    return b;
}

TPlacedBand partBand(const TReportPart &p, int product, int index)
{
    TPlacedBand b;
    b.kind = TBandKind::Part;
    b.product = product;
    b.index = index;
    b.grow = growth(p.name, partNameFont(), 46, PartNameHeight);
    // The design height has no room for the note. grow2 is the note's whole height across the full
    // band width, and it is added below the row.
    b.grow2 = textHeight(p.note, partNoteFont(), BandWidth);
    b.height = PartHeight + b.grow + b.grow2;
    return b;
}

TPlacedBand materialBand(const TReportMaterial &m, int index)
{
    TPlacedBand b;
    b.kind = TBandKind::Material;
    b.index = index;
    b.grow = growth(m.name, materialNameFont(), MaterialName.w, MaterialNameHeight);
    b.height = MaterialHeight + b.grow;
    return b;
}

TPlacedBand sumBand(const TReportSum &sum)
{
    TPlacedBand b;
    b.kind = TBandKind::MaterialsSum;
    b.grow = textHeight(sum.note, partNoteFont(), SumNote.w);
    b.height = SumHeight + b.grow;
    return b;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

TReportLayouter::TReportLayouter(const TReportData &data) : m_data(data), m_pages(1), m_y(MarginTop) {}

// While bands remain, the last page can still receive more, so it is not counted. For example,
// three pages with bands still to place gives 2.
int TReportLayouter::completePages() const
{
    return atEnd() ? int(m_pages.size()) : int(m_pages.size()) - 1;
}

// Places bands until count pages are final or the list ends. The return value is true when bands
// remain.
bool TReportLayouter::layoutPages(int count)
{
    while (!atEnd() && completePages() < count)
        placeNext();
    return !atEnd();
}

// Lays out whatever is left, then moves the pages out. The layouter is spent after this.
TReportLayout TReportLayouter::take()
{
    layoutPages(INT_MAX);
    return std::move(m_pages);
}

void TReportLayouter::newPage()
{
    m_pages.append(TReportPageLayout());
    m_y = MarginTop;
}

// A band that does not fit goes to a new page, unless the page is still empty.
void TReportLayouter::place(TPlacedBand band)
{
    // The 1e-9 allows for rounding in summed heights. A band taller than an empty page stays on
    // that page and is clipped at the footer when painted.
    if (m_y + band.height > BodyBottom + 1e-9 && !m_pages.last().bands.isEmpty()) newPage();
    band.top = m_y;
    m_y += band.height;
    m_pages.last().bands.append(band);
}

// A part taller than a page: its row and as many note lines as fit here, the rest of the note on
// the next pages, each page as full as its lines allow.
void TReportLayouter::placeTallPart(TPlacedBand band, const QString &note)
{
    // Precondition: the note is not empty (placeNext checks this), so the loop below always finds
    // a first line.
    const WrappedLines lines = wrapLines(note, partNoteFont(), BandWidth);
    // The row without its note.
    const double head = band.height - band.grow2;
    const double firstLine = lines.heights.isEmpty() ? 0 : lines.heights.first();
    // The first page must hold the row plus at least one note line. Otherwise the part starts on a
    // new page, unless the current page is empty.
    if (m_y + head + firstLine > BodyBottom + 1e-9 && !m_pages.last().bands.isEmpty()) newPage();
    int line = 0;
    bool first = true;
    while (first || line < lines.starts.size()) {
        TPlacedBand piece = band;
        piece.noteOnly = !first;
        // noteFrom and noteTo are character positions in the note. A noteTo of -1 means the note
        // runs to its end, which marks the piece that ends the part.
        piece.noteFrom = line < lines.starts.size() ? lines.starts.at(line) : int(note.size());
        double noteHeight = 0;
        // Only the first piece carries the row, so only its room is reduced by the row's height.
        const double room = BodyBottom - m_y - (first ? head : 0);
        // At least one line a page, so that a line taller than a page cannot stop the layout.
        do {
            noteHeight += lines.heights.at(line);
            ++line;
        } while (line < lines.starts.size() && noteHeight + lines.heights.at(line) <= room + 1e-9);
        piece.noteTo = line < lines.starts.size() ? lines.starts.at(line) : -1;
        piece.grow2 = noteHeight;
        piece.height = (first ? head : 0) + noteHeight;
        piece.top = m_y;
        m_y += piece.height;
        m_pages.last().bands.append(piece);
        first = false;
        // A new page is started only when lines remain, so the band after the part can use what is
        // left of this page.
        if (line < lines.starts.size()) newPage();
    }
}

// Places the next band in the list's order: the title, each product with its parts, the
// materials' header, the materials and their sum.
void TReportLayouter::placeNext()
{
    switch (m_stage) {
    case Stage::Title:
        place(titleBand(m_data));
        m_stage = Stage::Products;
        return;
    case Stage::Products: {
        // Once the products run out, the stage moves to the materials heading, or straight to the
        // plan when there are no materials.
        if (m_product >= m_data.products.size()) {
            m_stage = m_data.materials.isEmpty() ? Stage::Plan : Stage::MaterialsHeader;
            return;
        }
        const TReportProduct &product = m_data.products.at(m_product);
        // m_part of -1 means the product's own band is still to be placed. Each call places one
        // band, and a product with no parts takes one more call to move on.
        if (m_part < 0) {
            place(productBand(product, m_product));
            m_part = 0;
        } else if (m_part < product.parts.size()) {
            const TReportPart &part = product.parts.at(m_part);
            const TPlacedBand band = partBand(part, m_product, m_part);
            // Only a part taller than the whole body area is split, and only when it has a note to
            // split. A tall part without a note is placed whole and clipped when painted.
            if (band.height > BodyBottom - MarginTop + 1e-9 && !part.note.isEmpty())
                placeTallPart(band, part.note);
            else
                place(band);
            ++m_part;
        } else {
            ++m_product;
            m_part = -1;
        }
        return;
    }
    case Stage::MaterialsHeader: {
        TPlacedBand header;
        header.kind = TBandKind::MaterialsHeader;
        header.height = HeaderHeight;
        place(header);
        m_stage = Stage::Materials;
        return;
    }
    case Stage::Materials:
        if (m_material < m_data.materials.size()) {
            place(materialBand(m_data.materials.at(m_material), m_material));
            ++m_material;
        } else {
            // An empty sum title, which readMaterials leaves when there is no plan for this job,
            // skips the sum band.
            m_stage = m_data.sum.title.isEmpty() ? Stage::Plan : Stage::MaterialsSum;
        }
        return;
    case Stage::MaterialsSum:
        place(sumBand(m_data.sum));
        m_stage = Stage::Plan;
        return;
    case Stage::Plan:
        placePlanBoard();
        return;
    case Stage::Done:
        return;
    }
}

// The plan's next board: the first on a page of its own, then two to a page. The plan is made
// here, when its first page is asked for.
void TReportLayouter::placePlanBoard()
{
    // Without a plan nothing follows the materials, and layout ends.
    if (!m_data.plan) {
        m_stage = Stage::Done;
        return;
    }
    const std::vector<JobPlanMaterial> &materials = m_data.plan->plan().materials;
    if (m_planBoard < 0) {
        m_planBoard = 0;
        // Boards start on a fresh page, unless the current page is still empty.
        if (!m_pages.last().bands.isEmpty()) newPage();
    }
    // Skips to the next material once the current one's boards are placed, and also past materials
    // with no boards.
    while (m_planMaterial < materials.size() && m_planBoard >= int(materials[m_planMaterial].plan.boards.size())) {
        ++m_planMaterial;
        m_planBoard = 0;
    }
    if (m_planMaterial >= materials.size()) {
        // No boards: the page begun for them goes.
        if (m_pages.size() > 1 && m_pages.last().bands.isEmpty()) m_pages.removeLast();
        m_stage = Stage::Done;
        return;
    }
    TPlacedBand band;
    band.kind = TBandKind::PlanBoard;
    // For plan boards, product holds the material's index and index holds the board's index within
    // that material.
    band.product = int(m_planMaterial);
    band.index = m_planBoard++;
    band.height = PlanBoardHeight;
    place(band);
}

QRectF PlanBoardArea(const TPlacedBand &band)
{
    // A gap below the picture keeps the two boards of a page apart.
    constexpr double gap = 6;
    // The picture spans the band's width, from the left margin and the band's top.
    return QRectF(MarginLeft, band.top, BandWidth, band.height - gap);
}

TReportLayout LayoutReport(const TReportData &data)
{
    return TReportLayouter(data).take();
}

// ---------------------------------------------------------------------------------------------
// Painting

namespace
{
TReportTextProbe g_textProbe;

// Millimetres on the paper to the painter's device pixels.
class PagePainter
{
public:
    // Device pixels per millimetre, from the device's logical resolution.
    PagePainter(QPainter &p) : m_p(p), m_sx(p.device()->logicalDpiX() / 25.4), m_sy(p.device()->logicalDpiY() / 25.4) {}

    void setBand(double top) { m_top = top; }

    // Band coordinates in millimetres become device pixels, offset by the left margin and by the
    // top set through setBand.
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF((MarginLeft + x) * m_sx, (m_top + y) * m_sy, w * m_sx, h * m_sy);
    }

    QPen pen(QRgb colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) const
    {
        // At least one pixel wide, so thin lines still show on low-resolution devices.
        QPen pen(QColor::fromRgb(colour), std::max(1.0, widthMm * m_sx), style, Qt::FlatCap);
        return pen;
    }

    void text(double x, double y, double w, double h, const QString &s, const QFont &font, int flags,
              QRgb colour = 0x000000)
    {
        if (s.isEmpty()) return;
        m_p.setFont(font);
        m_p.setPen(QColor::fromRgb(colour));
        const QRectF r = rect(x + Padding, y, w - 2 * Padding, h);
        m_p.save();
        // The clip is widened by the padding on both sides, so glyphs that reach into the padding
        // are not cut, while the box's height still limits the text.
        m_p.setClipRect(r.adjusted(-m_sx * Padding, 0, m_sx * Padding, 0), Qt::IntersectClip);
        QRectF drawn;
        m_p.drawText(r, flags, s, &drawn);
        m_p.restore();
        // A registered probe receives the requested box, the rectangle actually used and the text.
        if (g_textProbe) g_textProbe(r, drawn, s);
    }

    // A number on one line: when it is wider than its cell, its font shrinks until it fits, so no
    // digit is ever cut off.
    void number(double x, double y, double w, double h, const QString &s, QFont font, int flags)
    {
        if (s.isEmpty()) return;
        const double room = (w - 2 * Padding) * m_sx;
        for (int step = 0; step < 40; ++step) {
            const double needed = QFontMetricsF(font, m_p.device()).horizontalAdvance(s);
            if (needed <= room) break;
            // Each step shrinks the font by at least 3 %, down to 1 point, for at most 40 steps.
            // For example, 120 px of text in 100 px of room takes a 9 pt font to 7.5 pt, which
            // then fits.
            font.setPointSizeF(std::max(1.0, font.pointSizeF() * std::min(0.97, room / needed)));
        }
        text(x, y, w, h, s, font, flags);
    }

    void frame(double x, double y, double w, double h, QRgb fill, QRgb line, double lineWidth)
    {
        const QRectF r = rect(x, y, w, h);
        m_p.fillRect(r, QColor::fromRgb(fill));
        m_p.setPen(pen(line, lineWidth));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(r);
    }

    void hline(double x, double y, double w, QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine)
    {
        m_p.setPen(pen(colour, width, style));
        const QRectF r = rect(x, y, w, 0);
        m_p.drawLine(r.topLeft(), r.topRight());
    }

    void line(double x1, double y1, double x2, double y2, QRgb colour, double width)
    {
        m_p.setPen(pen(colour, width));
        m_p.drawLine(rect(x1, y1, 0, 0).topLeft(), rect(x2, y2, 0, 0).topLeft());
    }

    void picture(double x, double y, double w, double h, const QImage &img)
    {
        if (img.isNull()) return;
        const QRectF box = rect(x, y, w, h);
        // Scaled to the box keeping its aspect ratio, then centred inside it.
        QSizeF size = img.size().scaled(box.size().toSize(), Qt::KeepAspectRatio);
        const QRectF target(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
                            size.width(), size.height());
        m_p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_p.drawImage(target, img);
    }

private:
    QPainter &m_p;
    double m_sx, m_sy;
    double m_top = 0;
};

constexpr int Wrap = Qt::TextWordWrap;
constexpr int NoWrap = 0;

void paintTitle(PagePainter &pp, const TReportData &d, const TPlacedBand &b)
{
    pp.text(0, 0, BandWidth, TitleTextHeight + b.grow, d.title, titleFont(), Wrap | Qt::AlignLeft | Qt::AlignTop);
}

void paintProduct(PagePainter &pp, const TReportProduct &p, const TPlacedBand &b)
{
    // The frame stretches by the band's growth, so it encloses a longer name or note.
    const double extra = b.height - ProductHeight;
    pp.frame(0, 6, BandWidth, 10.8 + extra, GreyEE, Grey59, ThinLine);
    pp.frame(1.2, 7.4, 17, 8, 0xFFFFFF, Silver, ThinLine);
    pp.number(1.2, 7.4, 17, 8, p.pieces, reportFont(11, Bold), NoWrap | Qt::AlignCenter);
    pp.text(20.2, 6.7, 31, 5, p.code, reportFont(10), NoWrap | Qt::AlignLeft | Qt::AlignTop, Grey46);
    pp.text(20.2, 10.9, 79, ProductNameHeight + b.grow, p.name, productNameFont(), Wrap | Qt::AlignLeft | Qt::AlignTop,
            Grey46);
    // The note is aligned to the bottom right of its slot.
    pp.text(100, 6, 75, ProductNoteHeight + b.grow2, p.note, productNoteFont(), Wrap | Qt::AlignRight | Qt::AlignBottom,
            Grey46);
}

// The part's row: its label and name, sizes, quantity, board and grain box with the strips.
void paintPartRow(PagePainter &pp, const TReportPart &p, const TPlacedBand &b)
{
    const int right = NoWrap | Qt::AlignRight | Qt::AlignVCenter;
    pp.text(0, 0.5, 46, 4, p.label, reportFont(8), NoWrap | Qt::AlignLeft | Qt::AlignTop);
    pp.text(0, 4.5, 46, PartNameHeight + b.grow, p.name, partNameFont(), Wrap | Qt::AlignLeft | Qt::AlignTop);
    // Length, width and quantity use number(), so a long display text shrinks instead of being
    // clipped.
    pp.number(46, 0.5, 23, 9, p.length, reportFont(9), right);
    pp.number(69, 0.5, 23, 9, p.width, reportFont(9), right);
    pp.number(92, 0.5, 16, 9, p.quantity, reportFont(9), right);
    pp.text(110, 0.5, 21, 9, p.materialCode, reportFont(8), NoWrap | Qt::AlignLeft | Qt::AlignTop);

    // The grain box: each side black when that edge carries a strip, silver otherwise.
    constexpr double bx = 150, by = 3.5, bw = 6, bh = 3;
    pp.text(bx, by, bw, bh, p.grain, reportFont(9, Bold), NoWrap | Qt::AlignCenter, Grey59);
    auto side = [](bool edged) { return edged ? QRgb(0x000000) : Silver; };
    // Sides in order: 0 top, 1 right, 2 bottom, 3 left. The strip codes below sit next to the same
    // sides.
    pp.line(bx, by, bx + bw, by, side(p.edged[0]), GrainBoxLine);
    pp.line(bx + bw, by, bx + bw, by + bh, side(p.edged[1]), GrainBoxLine);
    pp.line(bx, by + bh, bx + bw, by + bh, side(p.edged[2]), GrainBoxLine);
    pp.line(bx, by, bx, by + bh, side(p.edged[3]), GrainBoxLine);
    const QFont codes = reportFont(7);
    pp.text(143.4, 0.5, 19, 3, p.edgeCodes[0], codes, NoWrap | Qt::AlignHCenter | Qt::AlignBottom);
    pp.text(156, 3.5, 19, 3, p.edgeCodes[1], codes, NoWrap | Qt::AlignLeft | Qt::AlignVCenter);
    pp.text(143.5, 6.5, 19, 3, p.edgeCodes[2], codes, NoWrap | Qt::AlignHCenter | Qt::AlignTop);
    pp.text(131, 3.5, 19, 3, p.edgeCodes[3], codes, NoWrap | Qt::AlignRight | Qt::AlignVCenter);
}

void paintPart(PagePainter &pp, const TReportPart &p, const TPlacedBand &b)
{
    // A note-only piece starts its note at the band's top; a piece with the row puts the note
    // below the row and the name's growth.
    if (!b.noteOnly) paintPartRow(pp, p, b);
    // A negative noteTo takes the note from noteFrom to its end; otherwise the text between the
    // two positions is taken.
    const QString note = b.noteTo < 0 ? p.note.mid(b.noteFrom) : p.note.mid(b.noteFrom, b.noteTo - b.noteFrom);
    const double noteTop = b.noteOnly ? 0 : PartHeight + b.grow;
    pp.text(0, noteTop, BandWidth, b.grow2, note, partNoteFont(), Wrap | Qt::AlignLeft | Qt::AlignTop);
    // The dotted line closes the part, below the last piece of its note.
    if (b.noteTo < 0) pp.hline(0, noteTop + b.grow2, BandWidth, Grey59, ThinLine, Qt::DotLine);
}

void paintHeader(PagePainter &pp, const TReportData &d)
{
    pp.text(0, 10, BandWidth, 5, d.materialsHeader + u" :"_s, reportFont(10, Italic),
            NoWrap | Qt::AlignLeft | Qt::AlignVCenter);
    // The plan's columns are numbers without a unit: their titles say what they count.
    const Column plan[] = {Boards, Yield, Cost};
    // At most three titles are drawn, one for each of the boards, yield and cost columns.
    for (int c = 0; c < d.planTitles.size() && c < 3; ++c)
        pp.number(plan[c].x, 10, plan[c].w, 5, d.planTitles.at(c), reportFont(8, Italic),
                  NoWrap | Qt::AlignRight | Qt::AlignVCenter);
    pp.hline(0, 15, BandWidth, Grey59, ThinLine);
}

QFont materialValueFont()
{
    return reportFont(9, Italic);
}

void paintMaterial(PagePainter &pp, const TReportMaterial &m, const TPlacedBand &b)
{
    pp.picture(0, 1.5, 11, 6.5, m.picture);
    pp.text(MaterialName.x, 0.8, 43, 4, m.code, reportFont(8, Italic), NoWrap | Qt::AlignLeft | Qt::AlignTop);
    pp.text(MaterialName.x, 4.8, MaterialName.w, MaterialNameHeight + b.grow, m.name, materialNameFont(),
            Wrap | Qt::AlignLeft | Qt::AlignTop);
    const int right = NoWrap | Qt::AlignRight | Qt::AlignTop;
    const std::pair<Column, const QString &> values[] = {{Thickness, m.thickness}, {Pieces, m.pieces}, {Total, m.total},
                                                         {Boards, m.boards},       {Yield, m.yield},   {Cost, m.cost}};
    // Each value is drawn right-aligned in its column and shrinks when it is too wide.
    for (const auto &[c, value] : values)
        pp.number(c.x, 4.8, c.w, 4.5, value, materialValueFont(), right);
    // The row's line is drawn at the band's full height, below any growth of the name.
    pp.hline(0, b.height, BandWidth, Grey59, ThinLine);
}

void paintSum(PagePainter &pp, const TReportSum &s, const TPlacedBand &b)
{
    pp.text(MaterialName.x, 1.5, MaterialName.w, 4.5, s.title, materialNameFont(),
            NoWrap | Qt::AlignLeft | Qt::AlignTop);
    const int right = NoWrap | Qt::AlignRight | Qt::AlignTop;
    const std::pair<Column, const QString &> values[] = {{Boards, s.boards}, {Yield, s.yield}, {Cost, s.cost}};
    for (const auto &[c, value] : values)
        pp.number(c.x, 1.5, c.w, 4.5, value, materialValueFont(), right);
    // The note's box is exactly the height it was measured to need in sumBand.
    pp.text(SumNote.x, SumNoteTop, SumNote.w, b.grow, s.note, partNoteFont(), Wrap | Qt::AlignLeft | Qt::AlignTop);
    pp.hline(0, b.height, BandWidth, Grey59, ThinLine);
}

void paintPlanBoard(QPainter &painter, const TReportData &d, const TPlacedBand &b)
{
    const JobPlan &plan = d.plan->plan();
    // Bounds check on the material index kept in the band's product field.
    if (b.product < 0 || size_t(b.product) >= plan.materials.size()) return;
    const double sx = painter.device()->logicalDpiX() / 25.4, sy = painter.device()->logicalDpiY() / 25.4;
    const QRectF mm = PlanBoardArea(b);
    BoardPictureStyle style;
    style.font = reportFont(9);
    style.line = std::max(1.0, ThinLine * sx);
    // The board picture is laid out directly in device pixels, so the millimetre area is converted
    // here rather than through PagePainter.
    const QRectF area(mm.x() * sx, mm.y() * sy, mm.width() * sx, mm.height() * sy);
    PaintBoardPicture(painter,
                      LayoutBoardPicture(plan.materials[size_t(b.product)], b.index, area, style, painter.device()));
}

void paintFooter(PagePainter &pp, const TReportData &d, int page, int pages)
{
    // The footer sits right below the body area on every page.
    pp.setBand(BodyBottom);
    pp.hline(0, 0, BandWidth, 0x000000, ThinLine);
    const QLocale locale;
    const QString when = locale.toString(d.printed.date(), QLocale::ShortFormat) + u", "_s +
                         locale.toString(d.printed.time(), QLocale::ShortFormat);
    pp.text(0, 0.5, 120, FooterHeight - 0.5, d.footer + u'\n' + when, reportFont(6),
            NoWrap | Qt::AlignLeft | Qt::AlignVCenter);
    // A page total of 0 or less prints only the page's own number.
    const QString number =
        pages > 0 ? QString::number(page) + u" / "_s + QString::number(pages) : QString::number(page);
    pp.text(120, 0.5, BandWidth - 120, FooterHeight - 0.5, number, reportFont(11),
            NoWrap | Qt::AlignRight | Qt::AlignVCenter);
}
} // namespace

// A probe set here applies to every text painted afterwards, until it is replaced.
void SetReportTextProbe(TReportTextProbe probe)
{
    g_textProbe = std::move(probe);
}

void PaintReportPage(QPainter &painter, const TReportData &data, const TReportLayout &layout, int page, int pageCount)
{
    // A page outside the layout is skipped and nothing is drawn.
    if (page < 0 || page >= layout.size()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter pp(painter);
    for (const TPlacedBand &b : layout.at(page).bands) {
        pp.setBand(b.top);
        // A band taller than the page is cut at the footer.
        painter.save();
        // The clip covers the page's full width from the band's top down to its end or the footer,
        // whichever comes first, plus one line width so the band's closing line still shows.
        painter.setClipRect(pp.rect(-MarginLeft, 0, Width, std::min(b.height, BodyBottom - b.top) + ThinLine));
        switch (b.kind) {
        case TBandKind::Title:
            paintTitle(pp, data, b);
            break;
        case TBandKind::Product:
            paintProduct(pp, data.products.at(b.product), b);
            break;
        case TBandKind::Part:
            paintPart(pp, data.products.at(b.product).parts.at(b.index), b);
            break;
        case TBandKind::MaterialsHeader:
            paintHeader(pp, data);
            break;
        case TBandKind::Material:
            paintMaterial(pp, data.materials.at(b.index), b);
            break;
        case TBandKind::PlanBoard:
            paintPlanBoard(painter, data, b);
            break;
        case TBandKind::MaterialsSum:
            paintSum(pp, data.sum, b);
            break;
        }
        painter.restore();
    }
    // Page numbers start at 1. A negative pageCount uses the number of pages in this layout.
    paintFooter(pp, data, page + 1, pageCount < 0 ? int(layout.size()) : pageCount);
    painter.restore();
}

bool PaintReport(QPagedPaintDevice &device, const TReportData &data, const TReportLayout &layout)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < layout.size(); ++page) {
        // A new page is started before each page after the first. Failing to start one stops
        // printing, and the function returns false.
        if (page > 0 && !device.newPage()) return false;
        PaintReportPage(painter, data, layout, page);
    }
    return painter.end();
}
