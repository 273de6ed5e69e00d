// Cost of preparing the cutting list of a job of 2,000 parts in 50 products (the parts with their
// derived fields and display texts, the layout of the bands on pages) against one SELECT of the
// same part rows; and the time until the preview can show its first page, which
// is when the preview has painted every page.

#include "BenchJob.h"
#include "WidgetBenchMain.h"

#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/output/Report.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{

constexpr int ProductCount = 50;
constexpr int PartsPerProduct = 40; // 2,000 parts in all

class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
};

Fixture &TheFixture()
{
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        FillBenchJob(dataFile, ProductCount, PartsPerProduct, 123456789);
        static Decline decline;
        SetMessagePresenter(&decline);
        fx.tab = std::make_unique<TTab>(fx.dir.path());
        if (fx.tab->Terminated() || !TTab::FindPC(1, fx.tab->Z)) qFatal("start-up failed");
        return fx;
    }();
    return f;
}

TReportData Prepare(TTab &tab)
{
    SetPrintVariables();
    tab.I->refresh();
    return CollectReportData(tab);
}

// The floor: the part rows of the job in one query, every value read.
void BM_SelectParts(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state) {
        QSqlQuery q(f.tab->DB());
        q.setForwardOnly(true);
        ExecSql(q, QStringLiteral("SELECT * FROM I WHERE PCZ = ?"), {1});
        qsizetype chars = 0;
        while (q.next())
            for (int c = 0; c < 16; ++c)
                chars += q.value(c).toString().size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_SelectParts)->Unit(benchmark::kMillisecond);

// Reading the job through the views and laying out its pages.
void BM_PrepareReport(benchmark::State &state)
{
    Fixture &f = TheFixture();
    int pages = 0;
    for (auto _ : state) {
        const TReportData data = Prepare(*f.tab);
        pages = int(LayoutReport(data).size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrepareReport)->Unit(benchmark::kMillisecond);

// The layout alone: measuring the growing texts and placing the bands.
void BM_LayoutOnly(benchmark::State &state)
{
    Fixture &f = TheFixture();
    const TReportData data = Prepare(*f.tab);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutReport(data));
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond);

// From the command to the preview's first page: preparing, then the preview painting every page.
void BM_FirstPreviewPage(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state) {
        const TReportData data = Prepare(*f.tab);
        const TReportLayout layout = LayoutReport(data);
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                         [&](QPrinter *p) { PaintReport(*p, data, layout); });
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
}
BENCHMARK(BM_FirstPreviewPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv,
                               {{"BM_PrepareReport", "BM_SelectParts"},
                                {"BM_LayoutOnly", "BM_SelectParts"},
                                {"BM_FirstPreviewPage", "BM_SelectParts"}},
                               [] { TheFixture().tab.reset(); });
}
