// Loading the stock list the way the program does (CheckSklad into SSk, S and Dod) against
// reading the same file into memory (QFile::readAll), for a 100,000-item list in both forms and a
// 5,000-item list with a 20 KB picture per item; the peak memory of each load as a multiple of
// the file size, measured in a fresh process; and the XML form against Free Pascal's own dataset
// loader (fpc_stock_loader, built when fpc is installed). Every figure is the min and median of
// five runs.

#include "GeneratedStockList.h"

#include "core/app/Globals.h"
#include "core/app/Msg.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacket.h"
#include "core/stock/Sklad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int Runs = 5;

struct StockFile {
    const char *label;
    int items;
    int pictureBytes;
    bool xml;
    QString path;
    qint64 size = 0;
};

QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

StockFile g_files[] = {{"100000 items, compact", 100000, 0, false, {}},
                       {"100000 items, XML", 100000, 0, true, {}},
                       {"5000 items, 20 KB pictures", 5000, 20 * 1024, false, {}}};

void writeFile(StockFile &f)
{
    f.path = tempDir().path() + QStringLiteral("/stock-%1.%2").arg(f.items).arg(f.xml ? u"xml" : u"dat");
    f.size = WriteGeneratedStockList(f.path, f.items, f.pictureBytes, f.xml);
    if (f.size < 0) qFatal("cannot write %s", qPrintable(f.path));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Declines the download question: the program folder has no Stock.dat at start-up.
class QuietPresenter : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

// The data module on an empty Data.dat, started once; each load reads StockFileName anew.
TTab &tab()
{
    static QTemporaryDir dir;
    static std::unique_ptr<TTab> t = [] {
        static QuietPresenter quiet;
        SetMessagePresenter(&quiet);
        const QString error = CreateDataFile(dir.path() + QStringLiteral("/Data.dat"), DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        auto created = std::make_unique<TTab>(dir.path() + u'/');
        if (created->Terminated()) qFatal("start-up failed");
        return created;
    }();
    return *t;
}

// One load through the program's own path: CheckSklad, as at start-up.
void checkSklad(const QString &path)
{
    TTab &t = tab();
    t.S->close(); // loaded once per run: closing S makes the next call load again
    StockFileName = path;
    if (!CheckSklad(false)) qFatal("CheckSklad failed on %s", qPrintable(path));
}

void BM_ReadAll(benchmark::State &state)
{
    const StockFile &f = g_files[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(readFile(f.path));
    state.SetLabel(f.label);
    state.SetBytesProcessed(state.iterations() * f.size);
}

void BM_CheckSklad(benchmark::State &state)
{
    const StockFile &f = g_files[state.range(0)];
    for (auto _ : state)
        checkSklad(f.path);
    state.SetLabel(f.label);
    state.SetBytesProcessed(state.iterations() * f.size);
}

// The packet reader alone, without the tables.
void BM_LoadPacket(benchmark::State &state)
{
    const StockFile &f = g_files[state.range(0)];
    for (auto _ : state) {
        TDataPacket p;
        if (!p.loadFile(f.path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(p.rowCount());
    }
    state.SetLabel(f.label);
    state.SetBytesProcessed(state.iterations() * f.size);
}

BENCHMARK(BM_ReadAll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPacket)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckSklad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Peak memory of one read or load in this (fresh) process: the growth of the resident-set
// high-water mark over the size before the work, in KB. The mark is reset first, so the start
// of the data module does not count.
int measurePeakChild(const QString &mode, const QString &path)
{
    if (mode == QLatin1String("load")) tab();
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    clear.close();
    const qint64 before = statusKb("VmRSS:");
    if (mode == QLatin1String("read")) {
        const QByteArray data = readFile(path);
        benchmark::DoNotOptimize(data.size());
    } else {
        checkSklad(path);
    }
    std::printf("%lld\n", statusKb("VmHWM:") - before);
    return 0;
}

double peakKb(const char *mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), QString::fromLatin1(mode), path});
    if (!child.waitForFinished(600000)) return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

struct Figures {
    double min = 0, median = 0;
};

Figures figures(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

// Each timed run starts with the freed memory given back to the system, as a program starts with
// none: reading the file and loading the list both pay for fresh pages, as they do at start-up.
template <typename F> std::vector<double> timesMs(F &&work)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        malloc_trim(0);
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return times;
}

// Ratios of two series run by run (a over b), so that both see the same moment of the machine.
std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

void printSummary()
{
    std::printf("\nStock list through CheckSklad against reading the file, both into fresh memory, %d runs (min / "
                "median), load average %.2f:\n",
                Runs, loadAverage());
    for (const StockFile &f : g_files) {
        std::vector<double> read, load;
        for (int i = 0; i < Runs; ++i) {
            read.push_back(timesMs([&] { benchmark::DoNotOptimize(readFile(f.path)); }).front());
            load.push_back(timesMs([&] { checkSklad(f.path); }).front());
        }
        std::vector<double> peaks, readPeaks;
        for (int i = 0; i < Runs; ++i) {
            peaks.push_back(peakKb("load", f.path) * 1024.0 / double(f.size));
            readPeaks.push_back(peakKb("read", f.path) * 1024.0 / double(f.size));
        }
        const Figures r = figures(ratios(load, read)), p = figures(peaks), rp = figures(readPeaks);
        std::printf("  %-28s file %6.1f MB  readAll %7.1f ms  CheckSklad %7.1f ms (median)\n"
                    "  %-28s time ratio %5.1f / %5.1f (goal <= 10)  peak memory %4.2f / %4.2f x file (goal <= 2.5; "
                    "readAll %4.2f)\n",
                    f.label, f.size / 1048576.0, figures(read).median, figures(load).median, "", r.min, r.median, p.min,
                    p.median, rp.median);
    }

#ifdef FPC_STOCK_LOADER
    const QString loader = QStringLiteral(FPC_STOCK_LOADER);
    const StockFile &xml = g_files[1];
    if (!QFileInfo::exists(loader)) {
        std::printf("\nFree Pascal's loader was not built: XML comparison skipped.\n");
        return;
    }
    std::vector<double> peerMs, peerKb, oursMs, oursKb;
    for (int i = 0; i < Runs; ++i) {
        QProcess peer;
        peer.start(loader, {xml.path});
        if (!peer.waitForFinished(600000)) return;
        const QList<QByteArray> out = peer.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 3 || out.at(0).toInt() != xml.items + 1) {
            std::printf("\nFree Pascal's loader failed: %s\n", peer.readAllStandardError().constData());
            return;
        }
        peerMs.push_back(out.at(1).toDouble());
        peerKb.push_back(out.at(2).toDouble());
        oursMs.push_back(timesMs([&] { checkSklad(xml.path); }).front());
        oursKb.push_back(peakKb("load", xml.path));
    }
    const Figures speed = figures(ratios(peerMs, oursMs)), memory = figures(ratios(oursKb, peerKb));
    std::printf("\nXML form, 100000 items, against Free Pascal's TBufDataset (dfXML), %d runs (min / median):\n"
                "  Free Pascal %7.1f ms, %6.1f MB; CheckSklad %7.1f ms, %6.1f MB (medians)\n"
                "  faster by %4.1f / %4.1f x (goal >= 5); memory %4.2f / %4.2f of the peer's (goal <= 0.5)\n",
                Runs, figures(peerMs).median, figures(peerKb).median / 1024, figures(oursMs).median,
                figures(oursKb).median / 1024, speed.min, speed.median, memory.min, memory.median);
#else
    std::printf("\nfpc was not found when the benchmarks were configured: the comparison with Free Pascal's dataset "
                "loader is skipped (Debian packages fp-compiler and fp-units-fcl).\n");
#endif
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--peak") == 0)
        return measurePeakChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    for (StockFile &f : g_files)
        writeFile(f);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!qEnvironmentVariableIsSet("STOCK_BENCH_NO_SUMMARY")) printSummary();
    return 0;
}
