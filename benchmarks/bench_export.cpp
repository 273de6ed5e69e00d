// Cost of exporting a job of 20,000 parts (reading the views with their derived codes, building
// the lines, encoding and writing the file) against one SELECT of the same columns plus writing
// the same number of bytes. The ratio of the two is printed at the end of the run.

#include "core/Database.h"
#include "core/DbCreate.h"
#include "core/ExportWriter.h"
#include "core/FileError.h"
#include "core/Tab_f.h"
#include "ui/BasicMsg_f.h"
#include "ui/Export.h"
#include "ui/Pl_f.h"

#include <QApplication>
#include <QDialog>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

constexpr int ProductCount = 100;
constexpr int PartsPerProduct = 200; // 20,000 parts in all

// Declines the start-up's stock download question and keeps quiet otherwise.
class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
    QString exportPath;
    qsizetype exportSize = 0;
};

void FillJob(const QString &dataFile)
{
    DbConnection conn(dataFile);
    QString error;
    if (!conn.open(&error)) qFatal("cannot open %s: %s", qPrintable(dataFile), qPrintable(error));
    DbTransaction tr(conn.database());
    QSqlQuery q(conn.database());
    ExecSql(q, QStringLiteral("INSERT INTO Z (PC, NAZOV, POZN) VALUES (1, ?, ?)"),
            {QStringLiteral("Kuchyňa"), QStringLiteral("Dvere; lesk\r\ndruhý riadok")});
    for (int m = 1; m <= 8; ++m)
        ExecSql(q,
                QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                               "VALUES (?, 1, ?, ?, ?, 0, 0, 1800, 0)"),
                {m, m <= 4 ? 1 : 3, QStringLiteral("MAT%1").arg(m), QStringLiteral("Materiál %1").arg(m)});
    QSqlQuery part(conn.database());
    part.prepare(QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, "
                                "PCP2, PCP3, PCP4) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int pc = 0;
    for (int p = 1; p <= ProductCount; ++p) {
        ExecSql(q, QStringLiteral("INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (?, 1, ?, ?, 2)"),
                {p, QStringLiteral("V%1").arg(p), QStringLiteral("Výrobok %1").arg(p)});
        for (int i = 1; i <= PartsPerProduct; ++i) {
            ++pc;
            const QVariantList values{pc,
                                      p,
                                      i,
                                      QStringLiteral("D%1").arg(pc),
                                      QStringLiteral("Dielec; %1").arg(pc),
                                      pc % 10 == 0 ? QVariant(QStringLiteral("poznámka\r\n%1").arg(pc)) : QVariant(),
                                      pc % 2,
                                      1 + pc % 4,
                                      50000 + (pc * 37) % 200000,
                                      30000 + (pc * 53) % 90000,
                                      1 + pc % 4,
                                      5 + pc % 4,
                                      pc % 3 ? 6 : 0,
                                      7,
                                      pc % 5 ? 8 : 0};
            for (int v = 0; v < values.size(); ++v)
                part.bindValue(v, values.at(v));
            if (!part.exec()) qFatal("insert failed");
        }
    }
    tr.commit();
}

Fixture &TheFixture()
{
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        FillJob(dataFile);
        static Decline decline;
        SetMessagePresenter(&decline);
        fx.tab = std::make_unique<TTab>(fx.dir.path());
        if (fx.tab->Terminated() || !TTab::FindPC(1, fx.tab->Z)) qFatal("start-up failed");
        fx.exportPath = fx.dir.filePath(QStringLiteral("job.csv"));
        return fx;
    }();
    return f;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QString error;
    return WriteFileAtomically(path, bytes, &error);
}

void BM_ExportJob(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state) {
        const QByteArray bytes =
            EncodeExportText(ExportFileText(BuildJobExportLines(*f.tab)), ExportEncoding::Ansi, "windows-1250");
        if (!WriteBytes(f.exportPath, bytes)) state.SkipWithError("write failed");
        f.exportSize = bytes.size();
    }
    state.counters["bytes"] = double(f.exportSize);
}
BENCHMARK(BM_ExportJob)->Unit(benchmark::kMillisecond);

// The same with the main window shown, as the user meets it: its grids follow the views.
void BM_ExportJobWithMainWindow(benchmark::State &state)
{
    Fixture &f = TheFixture();
    TPl window;
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const QByteArray bytes =
            EncodeExportText(ExportFileText(BuildJobExportLines(*f.tab)), ExportEncoding::Ansi, "windows-1250");
        if (!WriteBytes(f.exportPath, bytes)) state.SkipWithError("write failed");
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ExportJobWithMainWindow)->Unit(benchmark::kMillisecond);

// Reading the views and building the lines alone, without encoding and writing.
void BM_ExportLinesOnly(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildJobExportLines(*f.tab));
}
BENCHMARK(BM_ExportLinesOnly)->Unit(benchmark::kMillisecond);

// Joining the lines and encoding them in the ANSI code page alone.
void BM_ExportEncodeOnly(benchmark::State &state)
{
    Fixture &f = TheFixture();
    const QStringList lines = BuildJobExportLines(*f.tab);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeExportText(ExportFileText(lines), ExportEncoding::Ansi, "windows-1250"));
}
BENCHMARK(BM_ExportEncodeOnly)->Unit(benchmark::kMillisecond);

// The floor: the same part columns in one query, every value read, and a file of the same size.
void BM_SelectAndWrite(benchmark::State &state)
{
    Fixture &f = TheFixture();
    if (f.exportSize == 0)
        f.exportSize =
            EncodeExportText(ExportFileText(BuildJobExportLines(*f.tab)), ExportEncoding::Ansi, "windows-1250").size();
    const QByteArray filler(f.exportSize, 'x');
    for (auto _ : state) {
        QSqlQuery q(f.tab->DB());
        q.setForwardOnly(true);
        ExecSql(q,
                QStringLiteral("SELECT KOD, NAZOV, POPIS, KS, KR, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4 "
                               "FROM I WHERE PCZ = ?"),
                {1});
        qsizetype chars = 0;
        while (q.next())
            for (int c = 0; c < 12; ++c)
                chars += q.value(c).toString().size();
        benchmark::DoNotOptimize(chars);
        if (!WriteBytes(f.exportPath, filler)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SelectAndWrite)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so that main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto exported = reporter.times.find("BM_ExportJob");
    const auto floor = reporter.times.find("BM_SelectAndWrite");
    if (exported != reporter.times.end() && floor != reporter.times.end() && floor->second > 0)
        std::printf("export / select and write, 20000 parts: %.2f\n", exported->second / floor->second);
    const auto shown = reporter.times.find("BM_ExportJobWithMainWindow");
    if (shown != reporter.times.end() && floor != reporter.times.end() && floor->second > 0)
        std::printf("export with the main window shown / select and write: %.2f\n", shown->second / floor->second);
    TheFixture().tab.reset();
    benchmark::Shutdown();
    return 0;
}
