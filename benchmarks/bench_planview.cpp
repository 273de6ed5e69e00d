// The cutting plan's window on a job of 2,000 pieces over three boards: drawing one view of its
// boards, and scrolling a view further, against making the plan of the same job.

#include "WidgetBenchMain.h"

#include "core/plan/JobPlan.h"
#include "ui/windows/PlanWindow.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>

#include <memory>
#include <random>

namespace
{
constexpr int Mm = 100;

std::vector<JobPlanMaterial> bigJob(int pieces)
{
    std::mt19937 random(7);
    auto between = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    std::vector<JobPlanMaterial> materials(3);
    for (size_t m = 0; m < materials.size(); ++m) {
        materials[m].code = QStringLiteral("DTD%1").arg(m + 1);
        materials[m].name = QStringLiteral("Doska %1").arg(m + 1);
        materials[m].board = CutBoard{2800 * Mm, 2070 * Mm, 4 * Mm, 10 * Mm};
    }
    for (int n = 0; n < pieces;) {
        JobPlanMaterial &m = materials[size_t(between(0, 2))];
        const int quantity = between(1, 4);
        m.parts.push_back({between(60, 2000) * Mm, between(60, 900) * Mm, quantity, between(0, 3) == 0});
        m.labels.push_back(QStringLiteral("Dielec č. %1  (K%1)").arg(m.parts.size()));
        n += quantity;
    }
    return materials;
}

const std::vector<JobPlanMaterial> &input()
{
    static const std::vector<JobPlanMaterial> job = bigJob(2000);
    return job;
}

std::unique_ptr<TPlanWindow> g_window;

// Drawn into an image: the offscreen platform paints nothing that is not exposed.
void paintView()
{
    QWidget *viewport = g_window->boardView()->viewport();
    static QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    viewport->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

TPlanWindow &window()
{
    if (!g_window) {
        g_window = std::make_unique<TPlanWindow>();
        g_window->setPlan(MakeJobPlan(input()));
        g_window->resize(1000, 720);
        g_window->show();
    }
    return *g_window;
}

void BM_PlanJob(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeJobPlan(input()));
}
BENCHMARK(BM_PlanJob)->Unit(benchmark::kMillisecond);

// The view in the middle of the plan drawn anew.
void BM_PaintView(benchmark::State &state)
{
    QAbstractScrollArea *view = window().boardView();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    for (auto _ : state)
        paintView();
}
BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);

// A page further down each time, as the Page Down key scrolls, drawn at once.
void BM_ScrollPage(benchmark::State &state)
{
    QScrollBar *bar = window().boardView()->verticalScrollBar();
    bar->setValue(0);
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        paintView();
    }
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv, {{"BM_PaintView", "BM_PlanJob"}, {"BM_ScrollPage", "BM_PlanJob"}},
                               [] { g_window.reset(); });
}
