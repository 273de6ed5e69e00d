// Start-up against a Firebird server on the loopback address against the embedded Data.dat: the
// data module attaches and reads the first job's views (as bench_startup's data step), on the
// same database file, the server's copy made from the embedded one. The figure is the ratio
// server / embedded; the goal is at most 1.5. Timed by the clock, as a start mostly waits on the disk
// and the socket, over a fixed count of starts: a minimum time in CPU time took minutes, and a short
// one in clock time let one slow start decide the figure.

#include "BenchJob.h"
#include "RatioReporter.h"
#include "TestFirebirdServer.h"

#include "core/app/Msg.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace
{

class QuietPresenter : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

struct Fixture {
    QTemporaryDir embeddedDir, serverProgramDir;
    TestFirebirdServer server;
    QString serverPath;
    DbSettings serverSettings;
};

std::unique_ptr<Fixture> g_fixture;

Fixture &fixture()
{
    if (!g_fixture) {
        g_fixture = std::make_unique<Fixture>();
        Fixture *f = g_fixture.get();
        const QString data = f->embeddedDir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(data, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        FillBenchJob(data, 40, 25);
        if (!TestFirebirdServer::isInstalled()) qFatal("%s", qPrintable(TestFirebirdServer::notInstalledReason()));
        if (!f->server.start()) qFatal("%s", qPrintable(f->server.errorText()));
        // The same file, served: the embedded attach above has ended.
        f->serverPath = f->server.databasePath(QStringLiteral("jobs.fdb"));
        if (!QFile::copy(data, f->serverPath)) qFatal("cannot copy Data.dat to the server's folder");
        f->serverSettings.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
        f->serverSettings.password = QString::fromLatin1(TestFirebirdServer::AdminPassword);
        f->serverSettings.host = f->server.host();
        f->serverSettings.port = f->server.port();
    }
    return *g_fixture;
}

void BM_StartEmbedded(benchmark::State &state)
{
    Fixture &fx = fixture();
    QuietPresenter quiet;
    MessagePresenter *previous = SetMessagePresenter(&quiet);
    for (auto _ : state) {
        TTab tab(fx.embeddedDir.path());
        if (tab.Terminated() || tab.I->isEmpty()) qFatal("embedded start-up failed");
    }
    SetMessagePresenter(previous);
}
BENCHMARK(BM_StartEmbedded)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void BM_StartServer(benchmark::State &state)
{
    Fixture &fx = fixture();
    QuietPresenter quiet;
    MessagePresenter *previous = SetMessagePresenter(&quiet);
    for (auto _ : state) {
        TTab tab(fx.serverProgramDir.path(), fx.serverPath, fx.serverSettings);
        if (tab.Terminated() || tab.I->isEmpty()) qFatal("server start-up failed");
    }
    SetMessagePresenter(previous);
}
BENCHMARK(BM_StartServer)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{{"BM_StartServer", "BM_StartEmbedded"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_fixture.reset(); // stops the server and removes its folder
    return 0;
}
