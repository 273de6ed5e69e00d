// Loading the stock list: the packet reader on a 100,000-item list without pictures and on a
// 5,000-item list with a 20 KB picture per item, each against reading the same file into memory
// (QFile::readAll). At the end the run prints the ratios and the peak memory of a load as a
// multiple of the file size, each measured in a fresh process (VmHWM growth).

#include "core/DataPacket.h"
#include "core/Sklad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

struct StockFile {
    const char *label;
    int items;
    int pictureBytes;
    QString path;
    qint64 size = 0;
};

QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

StockFile g_files[] = {{"100000 items, no pictures", 100000, 0, {}},
                       {"5000 items, 20 KB pictures", 5000, 20 * 1024, {}}};

void writeFile(StockFile &f)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    QRandomGenerator rng(42);
    const QStringList groups{QStringLiteral("Laminované DTD 18 mm"), QStringLiteral("MDF dosky"),
                             QStringLiteral("ABS hrany 2 mm"), QStringLiteral("Melamínové hrany")};
    for (int i = 0; i < f.items; ++i) {
        QByteArray picture;
        if (f.pictureBytes) {
            picture.resize(f.pictureBytes);
            rng.fillRange(reinterpret_cast<quint32 *>(picture.data()), f.pictureBytes / 4);
        }
        const int g = i % groups.size();
        w.addRow({groups.at(g), g < 2 ? 1 : 3, QStringLiteral("K-%1").arg(i, 6, 10, QLatin1Char('0')),
                  QStringLiteral("Doska dub prírodný %1").arg(i), QStringLiteral("Dekor dub\r\nHrúbka 18 mm"), 1800,
                  0x558BB9, 12.5, 11.0, f.pictureBytes ? QVariant(picture) : QVariant()});
    }
    f.path = tempDir().path() + QStringLiteral("/stock-%1.dat").arg(f.items);
    QFile out(f.path);
    if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(f.path));
    f.size = out.write(w.toCompact());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_ReadAll(benchmark::State &state)
{
    const StockFile &f = g_files[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(readFile(f.path));
    state.SetLabel(f.label);
    state.SetBytesProcessed(state.iterations() * f.size);
}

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

BENCHMARK(BM_ReadAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPacket)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Peak memory of one read or load, measured in a fresh process of this program: the growth of
// its resident-set high-water mark (VmHWM) over the size before the work, in KB.
qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

int measurePeakChild(const QString &mode, const QString &path)
{
    const qint64 before = statusKb("VmRSS:");
    if (mode == QLatin1String("read")) {
        const QByteArray data = readFile(path);
        benchmark::DoNotOptimize(data.size());
    } else {
        TDataPacket p;
        p.loadFile(path);
        benchmark::DoNotOptimize(p.rowCount());
    }
    std::printf("%lld\n", statusKb("VmHWM:") - before);
    return 0;
}

double peakMultiple(const StockFile &f, const char *mode)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), QString::fromLatin1(mode), f.path});
    if (!child.waitForFinished(600000)) return -1;
    return child.readAllStandardOutput().trimmed().toDouble() * 1024.0 / double(f.size);
}

template <typename F> double medianMs(F &&work, int runs = 7)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void printSummary()
{
    std::printf("\nStock list loading, median of 7 runs, against QFile::readAll of the same file:\n");
    for (const StockFile &f : g_files) {
        const double read = medianMs([&] { benchmark::DoNotOptimize(readFile(f.path)); });
        const double load = medianMs([&] {
            TDataPacket p;
            p.loadFile(f.path);
        });
        std::printf("  %-28s file %6.1f MB  readAll %8.2f ms  load %8.2f ms  ratio %5.1f  peak memory: "
                    "readAll %.2f x file, load %.2f x file\n",
                    f.label, f.size / 1048576.0, read, load, load / read, peakMultiple(f, "read"),
                    peakMultiple(f, "load"));
    }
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
    printSummary();
    return 0;
}
