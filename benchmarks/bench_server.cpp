// Start-up against a Firebird server on the loopback address against the embedded Data.dat, on the
// same jobs (the server's database is a copy of the embedded file). Each round starts the program
// three ways, in turns, in this process: on the server with nobody else attached (the server opens
// the database for this start, as for the first computer in the morning), on the server with
// another computer attached (the database already open there, as in a workshop sharing it), and
// embedded. Each start is timed by the clock, as a start mostly waits on the disk and the socket:
// to the data module ready (attached, the first job's views read) and to the main window shown.
// Closing the program is not timed. Figures are medians over the rounds, and the server's ratio to
// the embedded start; the goal is at most 1.5.

#include "BenchJob.h"
#include "TestFirebirdServer.h"

#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "ui/app/Style.h"
#include "ui/windows/Pl_f.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int Rounds = 30;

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

enum Mode { ServerAlone, ServerShared, Embedded, ModeCount };

struct Times {
    std::vector<double> data, shown;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

// One start of the program: its data module, then its main window shown and painted once.
void start(const Fixture &fx, Mode mode, Times *times)
{
    QElapsedTimer t;
    t.start();
    auto tab = mode == Embedded ? std::make_unique<TTab>(fx.embeddedDir.path())
                                : std::make_unique<TTab>(fx.serverProgramDir.path(), fx.serverPath, fx.serverSettings);
    if (tab->Terminated() || tab->I->isEmpty()) qFatal("start-up failed");
    const double data = double(t.nsecsElapsed()) / 1e6;
    auto window = std::make_unique<TPl>();
    window->show();
    QApplication::processEvents();
    const double shown = double(t.nsecsElapsed()) / 1e6;
    if (times) {
        times->data.push_back(data);
        times->shown.push_back(shown);
    }
    window.reset();
    tab.reset();
}

void run(Fixture &fx)
{
    Times times[ModeCount];
    for (int round = -1; round < Rounds; ++round) { // the first round loads fonts and pictures
        auto into = [&](Mode m) { return round < 0 ? nullptr : &times[m]; };
        start(fx, ServerAlone, into(ServerAlone));
        {
            DbConnection other(fx.serverPath, fx.serverSettings);
            if (!other.open(nullptr)) qFatal("the other computer cannot attach");
            start(fx, ServerShared, into(ServerShared));
        }
        start(fx, Embedded, into(Embedded));
    }
    const double dataEmbedded = median(times[Embedded].data), shownEmbedded = median(times[Embedded].shown);
    std::printf("\nStart-up, medians of %d rounds in turns (load average %.2f):\n", Rounds, loadAverage());
    std::printf("  %-44s %8s %8s\n", "", "data", "shown");
    const char *labels[ModeCount] = {"server, nobody else attached", "server, another computer attached",
                                     "embedded Data.dat"};
    for (int m = 0; m < ModeCount; ++m)
        std::printf("  %-44s %5.1f ms %5.1f ms\n", labels[m], median(times[m].data), median(times[m].shown));
    for (Mode m : {ServerAlone, ServerShared})
        std::printf("ratio %s / embedded: data module %.2f, start to the main window shown %.2f (goal <= 1.5)\n",
                    labels[m], median(times[m].data) / dataEmbedded, median(times[m].shown) / shownEmbedded);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyProgramStyle(app);
    QuietPresenter quiet;
    MessagePresenter *previous = SetMessagePresenter(&quiet);
    if (!TestFirebirdServer::isInstalled()) {
        std::printf("skipped: %s\n", qPrintable(TestFirebirdServer::notInstalledReason()));
        SetMessagePresenter(previous);
        return 0;
    }
    auto fx = std::make_unique<Fixture>();
    const QString data = fx->embeddedDir.filePath(QStringLiteral("Data.dat"));
    const QString error = CreateDataFile(data, DefaultSchemaScript());
    if (!error.isEmpty()) qFatal("%s", qPrintable(error));
    FillBenchJob(data, 40, 25);
    if (!fx->server.start()) qFatal("%s", qPrintable(fx->server.errorText()));
    // The same file, served: the embedded attach above has ended.
    fx->serverPath = fx->server.databasePath(QStringLiteral("jobs.fdb"));
    if (!QFile::copy(data, fx->serverPath)) qFatal("cannot copy Data.dat to the server's folder");
    fx->serverSettings.user = QString::fromLatin1(TestFirebirdServer::AdminUser);
    fx->serverSettings.password = QString::fromLatin1(TestFirebirdServer::AdminPassword);
    fx->serverSettings.host = fx->server.host();
    fx->serverSettings.port = fx->server.port();
    run(*fx);
    SetMessagePresenter(previous);
    fx.reset(); // stops the server and removes its folder
    return 0;
}
