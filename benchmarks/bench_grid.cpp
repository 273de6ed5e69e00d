// Cost of drawing one screen of the data grid over 20,000 parts whose lengths, widths and pieces
// are formatted by display-text hooks, against a plain table view over a standard item model
// holding the same texts. The ratio of the two is printed at the end of the run.

#include "core/data/MemTable.h"
#include "ui/controls/ZTGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

// Both benchmarks build this many rows, so the argument 10000 puts the first row on screen in the
// middle of the data.
constexpr int RowCount = 20000;
// The column widths add up to 687 pixels (35+83+184+83+83+65+154), so every column fits across
// this view.
const QSize ViewSize(900, 600);

// The field names a field of the parts table, the width is in pixels, and right chooses right
// alignment. In the plain view, right also means the text gets no leading space.
struct ColumnDef {
    const char *field;
    int width;
    bool right;
};
// Each column's position in this array is its column index in both views. The PC field is not
// shown.
const ColumnDef Columns[] = {{"PCX", 35, true}, {"KOD", 83, false}, {"NAZOV", 184, false}, {"L", 83, true},
                             {"W", 83, true},   {"KS", 65, true},   {"XMAT", 154, false}};

// Divides hundredths of a millimetre by 100 and keeps one decimal in the default locale, so 50037
// gives 500.37 and prints as "500.4 mm", with a comma instead of the point in locales that use
// one.
QString FormatMm(const QVariant &v)
{
    // Hundredths of a millimetre shown in millimetres, as the parts grid does.
    return QLocale().toString(v.toLongLong() / 100.0, 'f', 1) + QStringLiteral(" mm");
}

std::unique_ptr<TMemTable> MakeParts()
{
    auto t = std::make_unique<TMemTable>(QStringLiteral("I"));
    t->addField(QStringLiteral("PC"), QMetaType::Int);
    t->addField(QStringLiteral("PCX"), QMetaType::Int);
    t->addField(QStringLiteral("KOD"), QMetaType::QString);
    t->addField(QStringLiteral("NAZOV"), QMetaType::QString);
    t->addField(QStringLiteral("L"), QMetaType::Int);
    t->addField(QStringLiteral("W"), QMetaType::Int);
    t->addField(QStringLiteral("KS"), QMetaType::Int);
    t->addField(QStringLiteral("XMAT"), QMetaType::QString);
    // The values follow the order of addField. L runs from 50000 to 249999 and W from 30000 to
    // 119999 hundredths. Row 0 is K00000, with L 50000 shown as "500.0 mm", W 30000 and KS 1.
    for (int i = 0; i < RowCount; ++i)
        t->appendRow({i + 1, i + 1, QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')),
                      QStringLiteral("Part number %1").arg(i), 50000 + (i * 37) % 200000, 30000 + (i * 53) % 90000,
                      1 + i % 9, QStringLiteral("Board 18 mm white")});
    // The hooks get the data set, the row and the raw value, and only the value is used. The same
    // lambda serves L and W.
    const auto mm = [](const TDataSet &, int, const QVariant &v) -> QString { return FormatMm(v); };
    t->setDisplayText(QStringLiteral("L"), mm);
    t->setDisplayText(QStringLiteral("W"), mm);
    // A count of 3 shows as "3 ks".
    t->setDisplayText(QStringLiteral("KS"), [](const TDataSet &, int, const QVariant &v) -> QString {
        return QLocale().toString(v.toInt()) + QStringLiteral(" ks");
    });
    t->open();
    return t;
}

// The parts grid is passed here too, so both views get the same size, widths and scrolling.
void SetUpView(QTableView &view, int topRow)
{
    view.resize(ViewSize);
    view.verticalHeader()->hide();
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < int(std::size(Columns)); ++c)
        view.setColumnWidth(c, Columns[c].width);
    // The view is shown and events are run before scrolling. Until the view is laid out the scroll
    // bar's range can still be empty, and setValue(10000) would be clamped to 0.
    view.show();
    QCoreApplication::processEvents();
    // In per-item scroll mode the value is the first row on screen.
    view.verticalScrollBar()->setValue(topRow);
    // This lets the scroll take effect before the timed loop.
    QCoreApplication::processEvents();
}

void DrawScreens(benchmark::State &state, QTableView &view)
{
    // The image is made once at the viewport's size, so the loop times the drawing alone.
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // render paints into the image whether or not the offscreen platform exposes the widget.
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Argument: the first row on screen.
void BM_PlainTableView_Screen(benchmark::State &state)
{
    // The same texts the grid shows, computed before the measurement.
    auto parts = MakeParts();
    // All 140,000 items (20,000 rows by 7 columns) are made before the timed loop.
    QStandardItemModel model(RowCount, int(std::size(Columns)));
    for (int c = 0; c < int(std::size(Columns)); ++c) {
        const int f = parts->fieldIndex(QLatin1String(Columns[c].field));
        for (int r = 0; r < RowCount; ++r) {
            // The text comes from the same display-text hooks, so this view shows "500.0 mm" where
            // the grid does.
            const QString text = parts->displayText(r, f);
            auto *item = new QStandardItem(Columns[c].right ? text : u' ' + text);
            item->setTextAlignment(Columns[c].right ? Qt::AlignRight | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
            model.setItem(r, c, item);
        }
    }
    QTableView view;
    view.setModel(&model);
    // The row height is set to the font height plus 6 pixels.
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
    SetUpView(view, int(state.range(0)));
    // Selecting the top row adds the highlighted row to the drawing. It matches the current record
    // set in the grid benchmark.
    view.selectRow(int(state.range(0)));
    DrawScreens(state, view);
}
// The two arguments give the names BM_PlainTableView_Screen/0 and /10000, which main looks up.
BENCHMARK(BM_PlainTableView_Screen)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TZTDBGrid_Screen(benchmark::State &state)
{
    // parts is declared before the grid, so the grid is destroyed before the table it was given by
    // setDataSet.
    auto parts = MakeParts();
    TZTDBGrid grid;
    QVector<TZTColumn> columns;
    for (int c = 0; c < int(std::size(Columns)); ++c)
        columns << TZTColumn{.ID = c,
                             .Field = parts->field(QLatin1String(Columns[c].field)),
                             .Title = QLatin1String(Columns[c].field),
                             .Width = Columns[c].width,
                             .Alignment = Columns[c].right ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter};
    grid.setColumns(columns);
    grid.setDataSet(parts.get());
    SetUpView(grid, int(state.range(0)));
    // setRecNo makes the top row the current record, the grid's counterpart to selectRow.
    parts->setRecNo(int(state.range(0)));
    DrawScreens(state, grid);
}
BENCHMARK(BM_TZTDBGrid_Screen)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so that main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Only iteration runs with at least one iteration are kept, so aggregate rows such as means
    // are left out. A later run with the same name replaces the earlier one. The runs are then
    // printed as usual.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
    // The times are per iteration, adjusted to the benchmark's unit.
    std::map<std::string, std::pair<double, double>> times; // real, CPU
};

} // namespace

int main(int argc, char **argv)
{
    // Widgets need a platform; without a display the offscreen one serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication must exist before any widget is made, and it takes its own options from argv
    // before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A ratio is printed only when both runs were found and the plain view's times are above zero,
    // so a filtered run prints nothing. For example, 800 µs against 400 µs gives 2.00.
    for (const char *arg : {"0", "10000"}) {
        const auto grid = reporter.times.find(std::string("BM_TZTDBGrid_Screen/") + arg);
        const auto plain = reporter.times.find(std::string("BM_PlainTableView_Screen/") + arg);
        if (grid != reporter.times.end() && plain != reporter.times.end() && plain->second.first > 0 &&
            plain->second.second > 0)
            std::printf("grid / plain view, first row %s: %.2f real time, %.2f CPU time\n", arg,
                        grid->second.first / plain->second.first, grid->second.second / plain->second.second);
    }
    // Shutdown runs while the application object still exists.
    benchmark::Shutdown();
    return 0;
}
