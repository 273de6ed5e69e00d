// The delay from a part stored on one computer to the change shown on another: the other's data
// module is told by the database's event and rereads the job's views. Two data modules in one
// process stand in for the two computers, attached to a database on a Firebird server over the
// loopback address (what the workshop runs) and, for comparison, to one embedded Data.dat. Against
// the reread alone and against the store itself; the 95th percentile of 100 changes is printed
// against the goal of one second.

#include "RatioReporter.h"
#include "TestFirebirdServer.h"
#include "core/app/Msg.h"
#include "core/data/DbCreate.h"
#include "core/data/JobWatch.h"
#include "core/data/Tab_f.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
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

// The job of PartCount parts in a new Data.dat.
QString MakeDataFile(const QTemporaryDir &dir)
{
    const QString dataFile = dir.filePath(QStringLiteral("Data.dat"));
    const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
    if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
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
    return dataFile;
}

// Both computers' data modules started (by start) and the other one watching.
void StartBoth(Fixture &fx, const std::function<std::unique_ptr<TTab>()> &start)
{
    static Decline decline;
    SetMessagePresenter(&decline);
    fx.there = start();
    fx.here = start();
    if (fx.here->Terminated() || fx.there->Terminated()) qFatal("start-up failed");
    fx.watch = std::make_unique<TJobWatch>(*fx.there);
    if (!fx.watch->isWatching()) qFatal("the driver delivers no events");
}

std::unique_ptr<Fixture> g_embedded, g_server;
std::unique_ptr<TestFirebirdServer> g_testServer;

Fixture &Embedded()
{
    if (!g_embedded) {
        g_embedded = std::make_unique<Fixture>();
        Fixture &fx = *g_embedded;
        MakeDataFile(fx.dir);
        StartBoth(fx, [&fx] { return std::make_unique<TTab>(fx.dir.path()); });
    }
    return *g_embedded;
}

Fixture &Served()
{
    if (!g_server) {
        if (!TestFirebirdServer::isInstalled()) qFatal("%s", qPrintable(TestFirebirdServer::notInstalledReason()));
        g_testServer = std::make_unique<TestFirebirdServer>();
        if (!g_testServer->start()) qFatal("%s", qPrintable(g_testServer->errorText()));
        g_server = std::make_unique<Fixture>();
        Fixture &fx = *g_server;
        // The server's copy of the same Data.dat; the program folder then holds none.
        const QString path = g_testServer->databasePath(QStringLiteral("jobs.fdb"));
        if (!QFile::rename(MakeDataFile(fx.dir), path)) qFatal("cannot move Data.dat to the server's folder");
        DbSettings settings;
        settings.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
        settings.password = QString::fromLatin1(TestFirebirdServer::AdminPassword);
        settings.host = g_testServer->host();
        settings.port = g_testServer->port();
        StartBoth(fx, [&fx, path, settings] { return std::make_unique<TTab>(fx.dir.path(), path, settings); });
    }
    return *g_server;
}

double P95(std::vector<double> delays)
{
    std::sort(delays.begin(), delays.end());
    return delays.empty() ? 0 : delays.at(std::min(delays.size() - 1, size_t(double(delays.size()) * 0.95)));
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
void StoreHere(benchmark::State &state, Fixture &f)
{
    int k = 0;
    for (auto _ : state)
        if (!StoreChange(*f.here, 50000 + (++k % 2) * 100)) state.SkipWithError("cannot store");
    // The events of these stores are taken up before the next benchmark measures.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3 * TJobWatch::RereadDelayMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The baseline: the other computer's reread of the job's views alone.
void RereadThere(benchmark::State &state, Fixture &f)
{
    for (auto _ : state)
        for (TDataSet *view : {static_cast<TDataSet *>(f.there->ZV), static_cast<TDataSet *>(f.there->I),
                               static_cast<TDataSet *>(f.there->ZK)})
            view->refresh();
}

// From the store's start until the other computer's view holds the stored length.
void ChangeShownThere(benchmark::State &state, Fixture &f)
{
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
    if (!f.delays.empty()) {
        state.counters["p95_ms"] = P95(f.delays);
        state.counters["max_ms"] = *std::max_element(f.delays.begin(), f.delays.end());
    }
}

void BM_StoreHere(benchmark::State &state)
{
    StoreHere(state, Embedded());
}
void BM_RereadThere(benchmark::State &state)
{
    RereadThere(state, Embedded());
}
void BM_ChangeShownThere(benchmark::State &state)
{
    ChangeShownThere(state, Embedded());
}
void BM_StoreHereServer(benchmark::State &state)
{
    StoreHere(state, Served());
}
void BM_RereadThereServer(benchmark::State &state)
{
    RereadThere(state, Served());
}
void BM_ChangeShownThereServer(benchmark::State &state)
{
    ChangeShownThere(state, Served());
}
BENCHMARK(BM_StoreHere)->Unit(benchmark::kMillisecond)->Iterations(Changes);
BENCHMARK(BM_RereadThere)->Unit(benchmark::kMillisecond)->Iterations(Changes);
BENCHMARK(BM_ChangeShownThere)->Unit(benchmark::kMillisecond)->Iterations(Changes)->UseManualTime();
BENCHMARK(BM_StoreHereServer)->Unit(benchmark::kMillisecond)->Iterations(Changes);
BENCHMARK(BM_RereadThereServer)->Unit(benchmark::kMillisecond)->Iterations(Changes);
BENCHMARK(BM_ChangeShownThereServer)->Unit(benchmark::kMillisecond)->Iterations(Changes)->UseManualTime();

void PrintDelays(const char *where, const std::unique_ptr<Fixture> &f)
{
    if (!f || f->delays.empty()) return;
    const double p95 = P95(f->delays);
    std::printf("change shown on the other computer (%s): p95 %.1f ms over %zu changes (goal <= 1000 ms): %s\n", where,
                p95, f->delays.size(), p95 <= 1000.0 ? "met" : "missed");
}

// The data modules before the server that serves them.
void EndFixture(std::unique_ptr<Fixture> &f)
{
    if (!f) return;
    f->watch.reset();
    f->here.reset();
    f->there.reset();
    f.reset();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(
        std::vector<std::pair<std::string, std::string>>{{"BM_ChangeShownThere", "BM_RereadThere"},
                                                         {"BM_ChangeShownThere", "BM_StoreHere"},
                                                         {"BM_ChangeShownThereServer", "BM_RereadThereServer"},
                                                         {"BM_ChangeShownThereServer", "BM_StoreHereServer"},
                                                         {"BM_ChangeShownThereServer", "BM_ChangeShownThere"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintDelays("embedded Data.dat", g_embedded);
    PrintDelays("server on the loopback address", g_server);
    EndFixture(g_embedded);
    EndFixture(g_server);
    g_testServer.reset(); // stops the server and removes its folder
    return 0;
}
