// The cutting plan: boards and yield on kitchen jobs and on random part sets, against the area
// bound and against guillotine-packer 1.0.2 (every strategy it has, its best result) on the same
// instances in the same run; times as ratios to the peer's. A lower bound for any plan, guillotine or
// not, shows how far the goal in boards can be reached at all. The peer runs when node and the
// package (installed by scripts/bench) are there, and is skipped with a message otherwise.

#include "core/plan/CuttingPlan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int Mm = 100;
const CutBoard Board{2800 * Mm, 2070 * Mm, 4 * Mm, 10 * Mm};

struct Instance {
    std::string name;
    std::vector<CutPart> parts;
    qint64 pieces() const
    {
        qint64 n = 0;
        for (const CutPart &p : parts)
            n += p.quantity;
        return n;
    }
};

// Deterministic on every platform: the raw generator only, no library distribution.
class Random
{
public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    int between(int lo, int hi) { return lo + int(m_engine() % unsigned(hi - lo + 1)); }

private:
    std::mt19937 m_engine;
};

void add(std::vector<CutPart> &parts, int length, int width, int quantity, bool grain = false)
{
    parts.push_back({length * Mm, width * Mm, quantity, grain});
}

void doors(std::vector<CutPart> &parts, int height, int w)
{
    if (w <= 600)
        add(parts, height - 4, w - 4, 1, true);
    else
        add(parts, height - 4, w / 2 - 4, 2, true);
}

// A kitchen of base, drawer, wall and tall units in 18 mm board: sides, bottoms, tops, rails,
// shelves, backs, doors and drawer parts. Fronts keep the grain upright.
Instance kitchen(unsigned seed, int units)
{
    Random r(seed);
    static const int widths[] = {300, 400, 450, 500, 600, 800, 900, 1000};
    Instance job{"kitchen " + std::to_string(units) + " units", {}};
    auto &p = job.parts;
    for (int u = 0; u < units; ++u) {
        const int w = widths[r.between(0, 7)];
        const int inner = w - 36;
        switch (r.between(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3: // base unit
            add(p, 720, 560, 2);
            add(p, inner, 560, 1);
            add(p, inner, 100, 2);
            add(p, inner, 520, 1);
            add(p, 716, w - 4, 1);
            doors(p, 720, w);
            break;
        case 4:
        case 5: // drawer base
            add(p, 720, 560, 2);
            add(p, inner, 560, 1);
            add(p, inner, 100, 2);
            add(p, 716, w - 4, 1);
            add(p, w - 4, 236, 3, true);
            add(p, 500, 150, 6);
            add(p, w - 80, 150, 6);
            add(p, w - 70, 500, 3);
            break;
        case 6:
        case 7:
        case 8: // wall unit
            add(p, 720, 320, 2);
            add(p, inner, 320, 2);
            add(p, inner, 300, 2);
            add(p, 716, w - 4, 1);
            doors(p, 720, w);
            break;
        default: // tall unit
            add(p, 2100, 560, 2);
            add(p, inner, 560, 2);
            add(p, inner, 520, 4);
            add(p, 2096, w - 4, 1);
            doors(p, 1400, w);
            doors(p, 700, w);
            break;
        }
    }
    return job;
}

// Random parts up to maxLength × maxWidth millimetres, a quarter of them with grain, one to three
// of each, until the set has the given number of pieces.
Instance randomSet(unsigned seed, int pieces, int maxLength, int maxWidth)
{
    Random r(seed);
    Instance job{"random " + std::to_string(pieces) + " up to " + std::to_string(maxLength) + "x" +
                     std::to_string(maxWidth),
                 {}};
    for (int n = 0; n < pieces;) {
        const int q = std::min(r.between(1, 3), pieces - n);
        const int length = r.between(100, maxLength), width = r.between(50, maxWidth);
        add(job.parts, std::max(length, width), std::min(length, width), q, r.between(0, 3) == 0);
        n += q;
    }
    return job;
}

std::vector<Instance> instances()
{
    std::vector<Instance> all;
    int seed = 1;
    for (int units : {6, 10, 14, 18, 22, 26, 30, 36, 42, 50})
        all.push_back(kitchen(unsigned(seed++), units));
    const int sizes[][3] = {{40, 1200, 600},  {40, 2000, 900},    {60, 1500, 800},   {80, 2700, 1000}, {100, 1200, 600},
                            {150, 2000, 900}, {150, 1000, 500},   {200, 2700, 1300}, {300, 1500, 800}, {500, 2000, 900},
                            {800, 1200, 600}, {1200, 2700, 1000}, {2000, 2000, 900}};
    for (const auto &s : sizes)
        all.push_back(randomSet(unsigned(seed++), s[0], s[1], s[2]));
    return all;
}

// A sharper bound: parts a kerf apart, each grown by one kerf, still fit the trimmed board grown by one.
qint64 kerfBound(const Instance &job)
{
    const qint64 k = Board.kerf;
    const qint64 board = (Board.length - 2 * Board.trim + k) * (Board.width - 2 * Board.trim + k);
    qint64 area = 0;
    for (const CutPart &p : job.parts)
        area += (p.length + k) * (p.width + k) * p.quantity;
    return (area + board - 1) / board;
}

// The kerf-grown parts' area in kerf-grown boards: what a plan without any waste would take.
double kerfBoards(const Instance &job)
{
    const double k = Board.kerf;
    const double board = (Board.length - 2 * Board.trim + k) * (Board.width - 2 * Board.trim + k);
    double area = 0;
    for (const CutPart &p : job.parts)
        area += (p.length + k) * (p.width + k) * p.quantity;
    return area / board;
}

// The least average fill (of the kerf-grown boards) at which the instances fit in goal boards in
// all, when each takes no fewer than its lower bound; above 1 when no fill reaches it.
double fillForGoal(const std::vector<double> &need, const std::vector<qint64> &lower, qint64 goal)
{
    auto boardsAt = [&](double fill) {
        qint64 n = 0;
        for (size_t i = 0; i < need.size(); ++i)
            n += std::max(lower[i], qint64(std::ceil(need[i] / fill - 1e-9)));
        return n;
    };
    if (boardsAt(1.0) > goal) return 2.0;
    double lo = 0.01, hi = 1.0;
    for (int step = 0; step < 50; ++step) {
        const double mid = (lo + hi) / 2;
        (boardsAt(mid) <= goal ? hi : lo) = mid;
    }
    return hi;
}

struct PeerResult {
    int boards = -1;
    double ms = 0;
};

// The peer on every instance in one node process; empty when it cannot run.
std::vector<PeerResult> runPeer(const std::vector<Instance> &all)
{
#if defined(CUTPLAN_PEER_SCRIPT) && defined(CUTPLAN_PEER_MODULES)
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString modules = QStringLiteral(CUTPLAN_PEER_MODULES);
    if (node.isEmpty()) {
        std::printf("peer skipped: node is not installed\n");
        return {};
    }
    if (!QFileInfo::exists(modules + QStringLiteral("/guillotine-packer/package.json"))) {
        std::printf("peer skipped: guillotine-packer is not installed in %s (scripts/bench installs it)\n",
                    qPrintable(modules));
        return {};
    }
    QJsonArray list;
    for (const Instance &job : all) {
        QJsonArray parts;
        bool rotate = false;
        for (const CutPart &p : job.parts) {
            parts.append(QJsonArray{p.length, p.width, p.quantity});
            rotate = rotate || !p.grain;
        }
        // The peer turns all parts or none: it may turn all when any part may, which favours it.
        list.append(QJsonObject{{QStringLiteral("length"), Board.length - 2 * Board.trim},
                                {QStringLiteral("width"), Board.width - 2 * Board.trim},
                                {QStringLiteral("kerf"), Board.kerf},
                                {QStringLiteral("rotate"), rotate},
                                {QStringLiteral("parts"), parts}});
    }
    QProcess peer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NODE_PATH"), modules);
    peer.setProcessEnvironment(env);
    peer.start(node, {QStringLiteral(CUTPLAN_PEER_SCRIPT)});
    peer.write(QJsonDocument(QJsonObject{{QStringLiteral("instances"), list}}).toJson(QJsonDocument::Compact));
    peer.closeWriteChannel();
    if (!peer.waitForFinished(3600 * 1000) || peer.exitCode() != 0) {
        std::printf("peer failed: %s\n", peer.readAllStandardError().constData());
        return {};
    }
    std::vector<PeerResult> results;
    for (const QJsonValue &v :
         QJsonDocument::fromJson(peer.readAllStandardOutput())[QStringLiteral("results")].toArray())
        results.push_back({v[QStringLiteral("boards")].toInt(), v[QStringLiteral("ms")].toDouble()});
    if (results.size() != all.size()) return {};
    return results;
#else
    Q_UNUSED(all);
    std::printf("peer skipped: the benchmark was built without the peer's script\n");
    return {};
#endif
}

// The best of three runs, in milliseconds.
double timePlan(const Instance &job, CuttingPlan &plan)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        plan = MakeCuttingPlan(job.parts, Board);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

void compare()
{
    const std::vector<Instance> all = instances();
    const std::vector<PeerResult> peer = runPeer(all);
    // fill: the kerf-grown fill our plan has; at lower: the fill a plan on the lower bound would need.
    std::printf("\n%-32s %6s %6s %6s %6s %6s %6s %8s %7s %8s %9s %9s %6s %9s\n", "instance", "pieces", "area", "kerf",
                "lower", "ours", "peer", "yield", "fill", "at lower", "ours ms", "peer ms", "time", "bound ms");
    qint64 sumOurs = 0, sumPeer = 0, sumBound = 0, sumKerfBound = 0, sumLower = 0;
    int worse = 0, better = 0, lowerOver = 0;
    std::vector<double> timeRatios, needs;
    std::vector<qint64> lowers;
    double sumNeed = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        CuttingPlan plan;
        const double ms = timePlan(all[i], plan);
        const qint64 bound = CuttingPlanAreaBound(all[i].parts, Board);
        const qint64 ours = qint64(plan.boards.size());
        sumOurs += ours;
        sumBound += bound;
        sumKerfBound += kerfBound(all[i]);
        QElapsedTimer boundTimer;
        boundTimer.start();
        const qint64 lower = CuttingPlanLowerBound(all[i].parts, Board);
        const double boundMs = double(boundTimer.nsecsElapsed()) / 1e6;
        sumLower += lower;
        lowerOver += ours > lower;
        const double need = kerfBoards(all[i]);
        needs.push_back(need);
        lowers.push_back(lower);
        sumNeed += need;
        std::printf("%-32s %6lld %6lld %6lld %6lld %6lld", all[i].name.c_str(), all[i].pieces(), bound,
                    kerfBound(all[i]), lower, ours);
        if (!peer.empty()) {
            sumPeer += peer[i].boards;
            worse += ours > peer[i].boards;
            better += ours < peer[i].boards;
            timeRatios.push_back(ms / peer[i].ms);
            std::printf(" %6d %7.1f%% %6.1f%% %7.1f%% %9.2f %9.1f %6.3f %9.2f\n", peer[i].boards, 100 * plan.yield(),
                        100 * need / double(ours), 100 * need / double(lower), ms, peer[i].ms, ms / peer[i].ms,
                        boundMs);
        } else {
            std::printf(" %6s %7.1f%% %6.1f%% %7.1f%% %9.2f %9s %6s %9.2f\n", "-", 100 * plan.yield(),
                        100 * need / double(ours), 100 * need / double(lower), ms, "-", "-", boundMs);
        }
    }
    std::printf("\nboards: ours %lld, area bound %lld (ours / bound = %.3f), bound with the kerf %lld (%.3f)\n",
                sumOurs, sumBound, double(sumOurs) / double(sumBound), sumKerfBound,
                double(sumOurs) / double(sumKerfBound));
    std::printf("boards: lower bound for any plan %lld (ours / lower = %.3f; ours above it on %d of %zu instances)\n",
                sumLower, double(sumOurs) / double(sumLower), lowerOver, all.size());
    if (!peer.empty()) {
        std::sort(timeRatios.begin(), timeRatios.end());
        std::printf("boards: peer %lld; ours / peer = %.3f (goal <= 0.95; the area bound / peer = %.3f); fewer on %d, "
                    "more on %d of %zu instances (goal: more on none)\n",
                    sumPeer, double(sumOurs) / double(sumPeer), double(sumBound) / double(sumPeer), better, worse,
                    all.size());
        // The goal in boards against what any plan could reach: below 1, no plan of any kind meets it.
        const double goal = 0.95 * double(sumPeer);
        std::printf("boards: 95 %% of the peer = %.2f; that / lower bound = %.4f (%s)\n", goal, goal / double(sumLower),
                    goal < double(sumLower) ? "below 1: no plan of any kind reaches it on these instances"
                                            : "not ruled out by the bound");
        // The kerf-grown fill is what the saw can improve: the lost kerfs and trim are not in it.
        const double fill = fillForGoal(needs, lowers, qint64(goal));
        if (fill > 1)
            std::printf("boards: no fill reaches the goal of %lld\n", qint64(goal));
        else
            std::printf("boards: the goal of %lld needs every instance's boards filled to %.2f %% of their kerf-grown "
                        "area on average (ours now %.2f %% in all)\n",
                        qint64(goal), 100 * fill, 100 * sumNeed / double(sumOurs));
        std::printf("time ours / peer: median %.4f, worst %.4f\n", timeRatios[timeRatios.size() / 2],
                    timeRatios.back());
    }
}

void BM_Plan(benchmark::State &state, const Instance &job)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeCuttingPlan(job.parts, Board));
    state.counters["pieces"] = double(job.pieces());
}
BENCHMARK_CAPTURE(BM_Plan, kitchen_30_units, kitchen(100, 30))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plan, random_150, randomSet(101, 150, 2000, 900))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plan, random_2000, randomSet(102, 2000, 2000, 900))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compare();
    return 0;
}
