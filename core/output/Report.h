#pragma once

#include "core/plan/JobPlan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class TTab;

// The cutting list of a job: the job's values as the report prints them, a layout of its bands
// on A4 pages in millimetres, and the painting of those pages onto any paint device.

// ---- Report variables -------------------------------------------------------------------------

inline constexpr int PrintVariableCount = 20;
// Sets variable "Tx" + number; numbers outside 0 … 19 are ignored.
void SetTx(int number, const QString &text);
QString Tx(int number);
// Fills Tx0 … Tx19 in the active language.
void SetPrintVariables();

// The report's texts of the data module's text table.
class TReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(TReportTexts)
public:
    static QString Text(int id);
};

// ---- The job's values -------------------------------------------------------------------------

struct TReportPart {
    QString label; // running number and code
    QString name;
    QString length, width, quantity;
    QString materialCode;
    QString grain;                    // the grain mark
    std::array<QString, 4> edgeCodes; // strip codes of sides 1 … 4
    std::array<bool, 4> edged{};      // whether side 1 … 4 carries a strip
    QString note;
};

struct TReportProduct {
    QString pieces, code, name, note;
    QVector<TReportPart> parts;
};

struct TReportMaterial {
    QImage picture;
    QString code, name, thickness, pieces, total;
    QString boards, yield, cost; // the cutting plan's
};

// The job's line under its materials: the plan's boards, yield and cost, and what the cost leaves
// out. No line without a title.
struct TReportSum {
    QString title, boards, yield, cost;
    QString note;
};

// The cutting plan after the list, a board per half page: read with the list, planned only when
// its pages are laid out.
class TReportPlan
{
public:
    explicit TReportPlan(std::vector<JobPlanMaterial> materials) : m_materials(std::move(materials)) {}
    // Plans on the first call.
    const JobPlan &plan() const;
    bool isPlanned() const { return m_plan.has_value(); }

private:
    std::vector<JobPlanMaterial> m_materials;
    mutable std::optional<JobPlan> m_plan;
};

struct TReportData {
    QString title;
    QVector<TReportProduct> products;
    QVector<TReportMaterial> materials;
    QString footer;          // Tx0
    QString materialsHeader; // Tx11
    QStringList planTitles;  // above the boards, yield and cost columns
    TReportSum sum;
    QDateTime printed;
    std::shared_ptr<const TReportPlan> plan; // the plan pages; none without
};

// Reads the current job: its products in key order with their parts, and its materials, with the
// derived fields and display texts the views show. No view's current row moves. Throws DbError
// when the parts cannot be read.
TReportData CollectReportData(TTab &tab);

// The beginning of the same list: the products one by one, each with its parts, until the given
// number of pages is full, so that it takes about the same time however long the job. Those pages
// are the same as the whole list's. whole tells whether every product was read (then it is the
// whole list, materials included). Throws DbError.
TReportData CollectReportStart(TTab &tab, int pages, bool *whole);

// The current job's boards and parts for the plan pages, not yet planned. Throws DbError.
std::shared_ptr<const TReportPlan> CollectReportPlan(TTab &tab);

// ---- Layout -----------------------------------------------------------------------------------

namespace ReportPage
{
inline constexpr double Width = 210.0, Height = 297.0;
inline constexpr double MarginLeft = 20.0, MarginRight = 15.0, MarginTop = 15.0, MarginBottom = 15.0;
inline constexpr double BandWidth = Width - MarginLeft - MarginRight;
inline constexpr double FooterHeight = 6.9;
// Bands go between the top margin and the footer.
inline constexpr double BodyBottom = Height - MarginBottom - FooterHeight;
// A plan page holds two boards, each in half of the body.
inline constexpr double PlanBoardHeight = (BodyBottom - MarginTop) / 2;
} // namespace ReportPage

enum class TBandKind { Title, Product, Part, MaterialsHeader, Material, MaterialsSum, PlanBoard };

struct TPlacedBand {
    TBandKind kind = TBandKind::Title;
    int product = -1; // product of a product or part band, the plan's material of a board
    int index = -1;   // part within the product, material, or board of the plan's material
    double top = 0;   // millimetres from the paper's top edge
    double height = 0;
    double grow = 0;  // growth of the band's growing texts (name, note) beyond their design height
    double grow2 = 0; // second growing text of the band (a part's note, a product's note)
    // A part's note taller than a page continues on the next: the characters of the note this band
    // carries (to -1: the rest), and whether the band carries only the note, the part's row being
    // on an earlier page.
    int noteFrom = 0, noteTo = -1;
    bool noteOnly = false;
};

struct TReportPageLayout {
    QVector<TPlacedBand> bands;
};

using TReportLayout = QVector<TReportPageLayout>;

// Where a plan board's picture goes in its band, in millimetres from the paper's top-left corner.
QRectF PlanBoardArea(const TPlacedBand &band);

// Places the bands on pages: a band that does not fit moves whole to the next page. A part whose
// note makes it taller than a page starts where it is and its note continues over the next pages,
// broken between lines; any other band taller than a page gets a page of its own and is cut at
// its end. The plan's boards follow on pages of their own, two to a page.
TReportLayout LayoutReport(const TReportData &data);

// The same layout a few pages at a time, so that a preview shows the first page of a long list
// without waiting for the rest. Keeps a reference to data.
class TReportLayouter
{
public:
    explicit TReportLayouter(const TReportData &data);
    // Lays out until at least count pages are complete or the list has ended; false once it has.
    bool layoutPages(int count);
    bool atEnd() const { return m_stage == Stage::Done; }
    // Pages that no later band can change: all of them once the list has ended.
    int completePages() const;
    // The pages so far; the last one may still grow until the end.
    const TReportLayout &layout() const { return m_pages; }
    // Lays out the rest and hands over the pages.
    TReportLayout take();

private:
    enum class Stage { Title, Products, MaterialsHeader, Materials, MaterialsSum, Plan, Done };
    void placeNext();
    void placePlanBoard();
    void place(TPlacedBand band);
    void placeTallPart(TPlacedBand band, const QString &note);
    void newPage();

    const TReportData &m_data;
    TReportLayout m_pages;
    double m_y = 0;
    Stage m_stage = Stage::Title;
    int m_product = 0, m_part = -1, m_material = 0;
    size_t m_planMaterial = 0;
    int m_planBoard = -1; // -1: the plan pages have not started
};

// Where each text of a painted page goes: the cell it belongs to and the box its glyphs take, in
// device pixels. Numbers are shrunk to fit their cell, never clipped; tests check it here.
using TReportTextProbe = std::function<void(const QRectF &cell, const QRectF &drawn, const QString &text)>;
void SetReportTextProbe(TReportTextProbe probe);

// Paints one page (0-based) with the painter's origin at the paper's top-left corner, at the
// painter's device resolution. The footer counts pageCount pages, by default the layout's; 0 while
// the rest of the list is still being laid out: the footer then shows the page's number alone.
void PaintReportPage(QPainter &painter, const TReportData &data, const TReportLayout &layout, int page,
                     int pageCount = -1);

// Paints every page onto a device whose painter origin is the paper's top-left corner (A4
// portrait, no margins); false when painting failed.
bool PaintReport(QPagedPaintDevice &device, const TReportData &data, const TReportLayout &layout);
