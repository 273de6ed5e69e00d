// The delay from a part stored on one computer to the change shown on another: the other's data
// module is told by the database's event and rereads the job's views (two attachments of one
// Data.dat in one process stand in for the two computers). Against the reread alone and against
// the store itself; the 95th percentile of 100 changes is printed against the goal of one second.

#include "RatioReporter.h"
#include "core/app/Msg.h"
#include "core/data/DbCreate.h"
#include "core/data/JobWatch.h"
#include "core/data/Tab_f.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
constexpr int PartCount = 200;
constexpr int Changes = 100;

class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> here;  // stores
    std::unique_ptr<TTab> there; // shows
    std::unique_ptr<TJobWatch> watch;
    std::vector<double> delays; // ms, of every change shown
};

Fixture &TheFixture()
{
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        {
            DbConnection conn(dataFile);
            QString openError;
            if (!conn.open(&openError)) qFatal("%s", qPrintable(openError));
            DbTransaction tr(conn.database());
            QSqlQuery q(conn.database());
            ExecSql(q, QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"));
            ExecSql(q, QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"));
            for (int pc = 1; pc <= PartCount; ++pc)
                ExecSql(q,
                        QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KS, L, W) "
                                       "VALUES (?, 1, 1, ?, ?, 1, 60000, 40000)"),
                        {pc, pc, QStringLiteral("Dielec %1").arg(pc)});
            tr.commit();
        }
        static Decline decline;
        SetMessagePresenter(&decline);
        fx.there = std::make_unique<TTab>(fx.dir.path());
        fx.here = std::make_unique<TTab>(fx.dir.path());
        if (fx.here->Terminated() || fx.there->Terminated()) qFatal("start-up failed");
        fx.watch = std::make_unique<TJobWatch>(*fx.there);
        if (!fx.watch->isWatching()) qFatal("the driver delivers no events");
        return fx;
    }();
    return f;
}

// One change of the middle part's length stored here, as the part editor does it.
bool StoreChange(TTab &tab, int length)
{
    TTab::FindPC(PartCount / 2, tab.I);
    if (!tab.TryEdit(tab.I)) return false;
    tab.Fields.I.L.setValue(length);
    return tab.TryPost(tab.I);
}

// The baseline: the store alone.
void BM_StoreHere(benchmark::State &state)
{
    Fixture &f = TheFixture();
    int k = 0;
    for (auto _ : state)
        if (!StoreChange(*f.here, 50000 + (++k % 2) * 100)) state.SkipWithError("cannot store");
    // The events of these stores are taken up before the next benchmark measures.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3 * TJobWatch::RereadDelayMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
BENCHMARK(BM_StoreHere)->Unit(benchmark::kMillisecond)->Iterations(Changes);

// The baseline: the other computer's reread of the job's views alone.
void BM_RereadThere(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state)
        for (TDataSet *view : {static_cast<TDataSet *>(f.there->ZV), static_cast<TDataSet *>(f.there->I),
                               static_cast<TDataSet *>(f.there->ZK)})
            view->refresh();
}
BENCHMARK(BM_RereadThere)->Unit(benchmark::kMillisecond)->Iterations(Changes);

// From the store's start until the other computer's view holds the stored length.
void BM_ChangeShownThere(benchmark::State &state)
{
    Fixture &f = TheFixture();
    TTab &there = *f.there;
    const int row = there.I->findRow(QStringLiteral("PC"), PartCount / 2);
    int k = 0;
    for (auto _ : state) {
        const int length = 70000 + ++k;
        QElapsedTimer clock;
        clock.start();
        if (!StoreChange(*f.here, length)) {
            state.SkipWithError("cannot store");
            break;
        }
        while (there.Fields.I.L.intAt(row) != length) {
            if (clock.elapsed() > 10000) {
                state.SkipWithError("the change was not shown within 10 s");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        f.delays.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::vector<double> sorted = f.delays;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) {
        const double p95 = sorted.at(std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.95)));
        state.counters["p95_ms"] = p95;
        state.counters["max_ms"] = sorted.back();
    }
}
BENCHMARK(BM_ChangeShownThere)->Unit(benchmark::kMillisecond)->Iterations(Changes)->UseManualTime();
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{{"BM_ChangeShownThere", "BM_RereadThere"},
                                                                            {"BM_ChangeShownThere", "BM_StoreHere"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::vector<double> sorted = TheFixture().delays;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) {
        const double p95 = sorted.at(std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.95)));
        std::printf("change shown on the other computer: p95 %.1f ms over %zu changes (goal <= 1000 ms): %s\n", p95,
                    sorted.size(), p95 <= 1000.0 ? "met" : "missed");
    }
    TheFixture().watch.reset();
    TheFixture().here.reset();
    TheFixture().there.reset();
    return 0;
}
