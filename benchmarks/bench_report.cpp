// The cutting list of a job of 150 and of 2,000 parts, against one SELECT of the same part rows:
// preparing it (the parts with their derived fields and display texts, the layout of the bands on
// pages), the time from the print command until the preview shows the first page, and until every
// page is laid out and has been drawn once.

#include "BenchJob.h"
#include "WidgetBenchMain.h"

#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/output/Report.h"
#include "ui/windows/ReportPreview.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{

struct JobSize {
    int products;
    int partsPerProduct;
};
constexpr JobSize Small{5, 30};  // 150 parts
constexpr JobSize Large{50, 40}; // 2,000 parts

class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
    int parts = 0;
};

std::unique_ptr<Fixture> g_fixture;

// One job in its own Data.dat; the data module of another size is closed first.
TTab &TheJob(JobSize size)
{
    const int parts = size.products * size.partsPerProduct;
    if (g_fixture && g_fixture->parts == parts) return *g_fixture->tab;
    g_fixture.reset();
    auto fx = std::make_unique<Fixture>();
    fx->parts = parts;
    const QString dataFile = fx->dir.filePath(QStringLiteral("Data.dat"));
    const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
    if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
    FillBenchJob(dataFile, size.products, size.partsPerProduct, 123456789);
    static Decline decline;
    SetMessagePresenter(&decline);
    fx->tab = std::make_unique<TTab>(fx->dir.path());
    if (fx->tab->Terminated() || !TTab::FindPC(1, fx->tab->Z)) qFatal("start-up failed");
    g_fixture = std::move(fx);
    return *g_fixture->tab;
}

TReportData Prepare(TTab &tab)
{
    SetPrintVariables();
    tab.I->refresh();
    return CollectReportData(tab);
}

// The floor: the part rows of the job in one query, every value read.
void SelectParts(benchmark::State &state, JobSize size)
{
    TTab &tab = TheJob(size);
    for (auto _ : state) {
        QSqlQuery q(tab.DB());
        q.setForwardOnly(true);
        ExecSql(q, QStringLiteral("SELECT * FROM I WHERE PCZ = ?"), {1});
        qsizetype chars = 0;
        while (q.next())
            for (int c = 0; c < 16; ++c)
                chars += q.value(c).toString().size();
        benchmark::DoNotOptimize(chars);
    }
}

// Reading the job through the views and laying out all its pages.
void PrepareReport(benchmark::State &state, JobSize size)
{
    TTab &tab = TheJob(size);
    int pages = 0;
    for (auto _ : state) {
        const TReportData data = Prepare(tab);
        pages = int(LayoutReport(data).size());
    }
    state.counters["pages"] = pages;
}

// The layout alone: measuring the growing texts and placing the bands.
void LayoutOnly(benchmark::State &state, JobSize size)
{
    const TReportData data = Prepare(TheJob(size));
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutReport(data));
}

// Runs the event loop until done() holds, a round at a time: events posted in a round wait for
// the next, so that the time stops when done() first holds.
template <typename Done> void WaitFor(Done done)
{
    while (!done())
        QCoreApplication::processEvents();
}

// What the print command does: reading the job, then the preview until it has drawn its first
// page on the screen; with allPages, until every page is laid out and has been drawn.
void Preview(benchmark::State &state, JobSize size, bool allPages)
{
    TTab &tab = TheJob(size);
    int pages = 0;
    for (auto _ : state) {
        SetPrintVariables();
        auto preview = std::make_unique<TReportPreviewDialog>();
        bool shown = false;
        QObject::connect(preview.get(), &TReportPreviewDialog::pageShown, preview.get(),
                         [&](int page) { shown |= page == 0; });
        if (!preview->prepare()) state.SkipWithError("the job cannot be read");
        preview->show();
        WaitFor([&] { return shown; });
        if (allPages) {
            WaitFor([&] { return preview->isLaidOut(); });
            for (int page = 0; page < preview->pageCount(); ++page)
                benchmark::DoNotOptimize(preview->pageView()->pageImage(page));
        }
        state.PauseTiming();
        pages = preview->pageCount();
        preview.reset();
        QCoreApplication::processEvents();
        tab.I->first();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

void FirstPage(benchmark::State &state, JobSize size)
{
    Preview(state, size, false);
}
void AllPages(benchmark::State &state, JobSize size)
{
    Preview(state, size, true);
}

// The small job's benchmarks run first, then the large one's, so that each data file is made once.
BENCHMARK_CAPTURE(SelectParts, 150, Small)->Name("SelectParts150")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, 150, Small)->Name("FirstPage150")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllPages, 150, Small)->Name("AllPages150")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectParts, 2000, Large)->Name("SelectParts2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrepareReport, 2000, Large)->Name("PrepareReport2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutOnly, 2000, Large)->Name("LayoutOnly2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, 2000, Large)->Name("FirstPage2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllPages, 2000, Large)->Name("AllPages2000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv,
                               {{"FirstPage150", "SelectParts150"},
                                {"AllPages150", "SelectParts150"},
                                {"PrepareReport2000", "SelectParts2000"},
                                {"LayoutOnly2000", "SelectParts2000"},
                                {"FirstPage2000", "SelectParts2000"},
                                {"AllPages2000", "SelectParts2000"}},
                               [] { g_fixture.reset(); });
}
