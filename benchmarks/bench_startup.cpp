// Start-up to the main window shown, as the user meets it: a fresh process of the program's own
// start (style sheet, data module, main window with its image lists) on a program folder of
// 1,000 jobs and 20,000 parts with a Stock.dat (the sample list, and one of 100,000 items),
// against a fresh process that attaches the same Data.dat and shows a bare window; five runs
// each, in turns, as ratios run by run (min / median). Also the same start repeated in one
// process, and the job calculation against one SELECT.
//
// `bench_startup --prepare DIR` only writes the program folders into DIR,
// `bench_startup --show program|bare DIR/<folder>` runs one start, and
// `bench_startup --repeat program|bare N DIR/<folder>` runs N starts in one process after a first
// one (under callgrind: --toggle-collect='*repeatedStarts*'): the entries for a profiler.

#include "GeneratedStockList.h"
#include "WidgetBenchMain.h"

#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "ui/app/Style.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/Pl_f.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int Runs = 5;

// Declines any question and keeps every message off the screen.
class QuietPresenter : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

// 1,000 jobs of 4 products with 5 parts and 4 materials each; one more job of 200 products with
// 100 parts each and 40 materials for the calculation.
void writeJobs(const QString &file)
{
    const QString error = CreateDataFile(file, DefaultSchemaScript());
    if (!error.isEmpty()) qFatal("%s", qPrintable(error));
    DbConnection conn(file);
    conn.open(nullptr);
    QSqlDatabase db = conn.database();
    db.transaction();
    QSqlQuery z(db), zv(db), zk(db), i(db);
    z.prepare(QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (?, ?)"));
    zv.prepare(QStringLiteral("INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (?, ?, ?, ?, ?)"));
    zk.prepare(QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                              "VALUES (?, ?, ?, ?, ?, 0, 0, 1800, 12345)"));
    i.prepare(QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, "
                             "PCP3, PCP4) VALUES (?, ?, ?, ?, ?, ?, 1, 2, 72000, 56000, ?, ?, ?, ?, ?)"));
    int zvKey = 0, zkKey = 0, iKey = 0;
    auto job = [&](int key, int products, int parts, int materials) {
        z.addBindValue(key);
        z.addBindValue(QStringLiteral("Zákazka %1").arg(key));
        z.exec();
        const int firstMat = zkKey + 1;
        for (int m = 0; m < materials; ++m) {
            zk.addBindValue(++zkKey);
            zk.addBindValue(key);
            zk.addBindValue(m % 2 ? 3 : 1);
            zk.addBindValue(QStringLiteral("K%1").arg(zkKey));
            zk.addBindValue(QStringLiteral("Materiál %1").arg(zkKey));
            zk.exec();
        }
        for (int p = 0; p < products; ++p) {
            zv.addBindValue(++zvKey);
            zv.addBindValue(key);
            zv.addBindValue(QStringLiteral("V%1").arg(p));
            zv.addBindValue(QStringLiteral("Výrobok %1").arg(p));
            zv.addBindValue(2);
            zv.exec();
            for (int d = 0; d < parts; ++d) {
                const int board = firstMat + 2 * (d % (materials / 2));
                const int strip = board + 1;
                i.addBindValue(++iKey);
                i.addBindValue(key);
                i.addBindValue(zvKey);
                i.addBindValue(d + 1);
                i.addBindValue(QStringLiteral("D%1").arg(d));
                i.addBindValue(QStringLiteral("Dielec %1").arg(d));
                i.addBindValue(board);
                i.addBindValue(strip);
                i.addBindValue(0);
                i.addBindValue(strip);
                i.addBindValue(d % 3 ? strip : 0);
                i.exec();
            }
        }
    };
    for (int k = 1; k <= 1000; ++k)
        job(k, 4, 5, 4);
    job(1001, 200, 100, 40);
    db.commit();
}

struct ProgramFolder {
    const char *label;
    int stockItems; // 0: the sample list
    QString path;
};

ProgramFolder g_folders[] = {{"sample stock list", 0, {}}, {"100000-item stock list", 100000, {}}};

QString g_root;

QString calculationData()
{
    return g_root + QStringLiteral("/calculation/Data.dat");
}

// The program folders under root: each a copy of one Data.dat with its own Stock.dat.
void prepareFolders(const QString &root)
{
    g_root = root;
    const QString data = root + QStringLiteral("/Data.dat");
    writeJobs(data);
    for (ProgramFolder &f : g_folders) {
        f.path = root + (f.stockItems ? QStringLiteral("/stock-%1/").arg(f.stockItems) : QStringLiteral("/sample/"));
        QDir().mkpath(f.path);
        QFile::remove(f.path + QStringLiteral("Data.dat"));
        QFile::remove(f.path + QStringLiteral("Stock.dat"));
        if (!QFile::copy(data, f.path + QStringLiteral("Data.dat"))) qFatal("cannot copy Data.dat");
        const bool stock = f.stockItems
                               ? WriteGeneratedStockList(f.path + QStringLiteral("Stock.dat"), f.stockItems) > 0
                               : QFile::copy(QStringLiteral(SAMPLE_STOCK_FILE), f.path + QStringLiteral("Stock.dat"));
        if (!stock) qFatal("cannot write Stock.dat into %s", qPrintable(f.path));
    }
    // The calculation keeps its data module open to the end: on a folder of its own, since an
    // attached Data.dat cannot be attached by the fresh processes.
    QDir().mkpath(root + QStringLiteral("/calculation"));
    QFile::remove(calculationData());
    if (!QFile::rename(data, calculationData())) qFatal("cannot move Data.dat");
}

QTemporaryDir &tempRoot()
{
    static QTemporaryDir dir;
    return dir;
}

// One start in this fresh process: the program's own, or the bare window on the same Data.dat.
// "shown" goes out once the window is on the screen.
int showChild(char **argv)
{
    const bool program = qstrcmp(argv[2], "program") == 0;
    const QString dir = QString::fromLocal8Bit(argv[3]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QuietPresenter quiet;
    SetMessagePresenter(&quiet);
    if (program) {
        ApplyProgramStyle(app);
        TTab tab(dir);
        if (tab.Terminated()) return 1;
        TPl pl;
        pl.show();
        QApplication::processEvents();
        std::printf("shown\n");
        std::fflush(stdout);
    } else {
        DbConnection conn(QDir(dir).filePath(QStringLiteral("Data.dat")));
        if (!conn.open(nullptr)) return 1;
        QWidget w;
        w.resize(761, 510);
        w.show();
        QApplication::processEvents();
        std::printf("shown\n");
        std::fflush(stdout);
    }
    return 0;
}

// N starts in this process, after the first one that loads the image lists and the fonts; prints
// the mean time of one start, split into its steps.
Q_NEVER_INLINE void repeatedStarts(bool program, const QString &dir, int n)
{
    double data = 0, build = 0, show = 0, close = 0;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        auto lap = [&t](double &sum) { sum += double(t.nsecsElapsed()) / 1e6, t.restart(); };
        {
            std::unique_ptr<TTab> tab;
            std::unique_ptr<DbConnection> conn;
            if (program) {
                tab = std::make_unique<TTab>(dir);
                if (tab->Terminated()) qFatal("start-up failed");
            } else {
                conn = std::make_unique<DbConnection>(QDir(dir).filePath(QStringLiteral("Data.dat")));
                if (!conn->open(nullptr)) qFatal("cannot attach Data.dat");
            }
            lap(data);
            std::unique_ptr<QWidget> w(program ? static_cast<QWidget *>(new TPl) : new QWidget);
            if (!program) w->resize(761, 510);
            lap(build);
            w->show();
            QApplication::processEvents();
            lap(show);
        }
        lap(close);
    }
    std::printf("%s, mean of %d starts: data %.2f ms, window built %.2f ms, shown %.2f ms, closed %.2f ms\n",
                program ? "program" : "bare window", n, data / n, build / n, show / n, close / n);
}

int repeatChild(char **argv)
{
    const bool program = qstrcmp(argv[2], "program") == 0;
    const int n = std::max(1, QByteArray(argv[3]).toInt());
    const QString dir = QString::fromLocal8Bit(argv[4]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QuietPresenter quiet;
    SetMessagePresenter(&quiet);
    if (program) ApplyProgramStyle(app);
    repeatedStarts(program, dir, 1);
    repeatedStarts(program, dir, n);
    return 0;
}

// Milliseconds from starting the process to its window shown; -1 when it failed.
double startMs(const char *mode, const QString &dir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--show"), QString::fromLatin1(mode), dir});
    QByteArray out;
    while (!out.contains("shown") && child.waitForReadyRead(120000))
        out += child.readAllStandardOutput();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    child.waitForFinished(120000);
    return out.contains("shown") ? ms : -1;
}

struct Figures {
    double min = 0, median = 0;
};

Figures figures(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

void printFreshProcessSummary()
{
    std::printf("\nStart to the main window shown, fresh processes, %d runs in turns (min / median), load average "
                "%.2f:\n",
                Runs, loadAverage());
    for (const ProgramFolder &f : g_folders) {
        startMs("program", f.path); // the files in the page cache, as at any later start
        startMs("bare", f.path);
        std::vector<double> program, bare, ratio;
        for (int i = 0; i < Runs; ++i) {
            const double p = startMs("program", f.path), b = startMs("bare", f.path);
            if (p < 0 || b < 0) {
                std::printf("  %-24s a start failed\n", f.label);
                return;
            }
            program.push_back(p);
            bare.push_back(b);
            ratio.push_back(p / b);
        }
        const Figures r = figures(ratio);
        std::printf("  %-24s program %7.1f ms  bare window %7.1f ms (medians)  ratio %4.2f / %4.2f (goal <= 1.5)\n",
                    f.label, figures(program).median, figures(bare).median, r.min, r.median);
    }
}

// The program's style and the program folders, once, in the benchmarks' application.
void app()
{
    static const bool ready = [] {
        ApplyProgramStyle(*qApp);
        static QuietPresenter quiet;
        SetMessagePresenter(&quiet);
        prepareFolders(tempRoot().path());
        return true;
    }();
    (void)ready;
}

// The start repeated in this process (the image lists are loaded by the first one only).
void startupInProcess(benchmark::State &state, const ProgramFolder &folder)
{
    app();
    for (auto _ : state) {
        TTab tab(folder.path);
        if (tab.Terminated()) state.SkipWithError("start-up failed");
        TPl pl;
        pl.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(pl.isVisible());
    }
    state.SetLabel(folder.label);
}

void BM_StartupSampleStock(benchmark::State &state)
{
    startupInProcess(state, g_folders[0]);
}
BENCHMARK(BM_StartupSampleStock)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_StartupLargeStock(benchmark::State &state)
{
    startupInProcess(state, g_folders[1]);
}
BENCHMARK(BM_StartupLargeStock)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BareWindowAttachingDatabase(benchmark::State &state)
{
    app();
    const QString dir = g_folders[0].path;
    for (auto _ : state) {
        DbConnection conn(dir + QStringLiteral("Data.dat"));
        conn.open(nullptr);
        QWidget w;
        w.resize(761, 510);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.isVisible());
    }
}
BENCHMARK(BM_BareWindowAttachingDatabase)->Unit(benchmark::kMillisecond)->MinTime(3.0);

TTab &openedTab()
{
    app();
    static TTab tab(QFileInfo(calculationData()).path());
    TTab::FindPC(1001, tab.Z);
    return tab;
}

void BM_KalkulaciaZakazky(benchmark::State &state)
{
    TTab &tab = openedTab();
    for (auto _ : state)
        tab.KalkulaciaZakazky();
}
BENCHMARK(BM_KalkulaciaZakazky)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// As after a part was stored: one part's quantity changed, so totals are written.
void BM_KalkulaciaZakazkyAfterChange(benchmark::State &state)
{
    TTab &tab = openedTab();
    int ks = 2;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery q(tab.DB());
        ExecSql(q, QStringLiteral("UPDATE I SET KS = ? WHERE PC = (SELECT MIN(PC) FROM I WHERE PCZ = 1001)"),
                {ks = 5 - ks});
        state.ResumeTiming();
        tab.KalkulaciaZakazky();
    }
}
BENCHMARK(BM_KalkulaciaZakazkyAfterChange)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SelectPartsOfJob(benchmark::State &state)
{
    TTab &tab = openedTab();
    for (auto _ : state) {
        QSqlQuery q(tab.DB());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT PC, PCZ, PCZV, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4 FROM I "
                                 "WHERE PCZ = ? ORDER BY PCZV"));
        q.addBindValue(1001);
        q.exec();
        qint64 sum = 0;
        while (q.next())
            for (int c = 0; c < 11; ++c)
                sum += q.value(c).toLongLong();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SelectPartsOfJob)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--show") == 0) return showChild(argv);
    if (argc == 5 && qstrcmp(argv[1], "--repeat") == 0) return repeatChild(argv);
    if (argc == 3 && qstrcmp(argv[1], "--prepare") == 0) {
        QCoreApplication core(argc, argv);
        prepareFolders(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    return RunWidgetBenchmarks(argc, argv,
                               {{"BM_StartupSampleStock", "BM_BareWindowAttachingDatabase"},
                                {"BM_StartupLargeStock", "BM_BareWindowAttachingDatabase"},
                                {"BM_KalkulaciaZakazky", "BM_SelectPartsOfJob"},
                                {"BM_KalkulaciaZakazkyAfterChange", "BM_SelectPartsOfJob"}},
                               [] {
                                   app();
                                   if (!qEnvironmentVariableIsSet("STARTUP_BENCH_NO_SUMMARY"))
                                       printFreshProcessSummary();
                               });
}
