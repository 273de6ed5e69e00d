// Cost of exporting a job of 20,000 parts (reading the job with its material codes, building the
// lines, encoding and writing the file), also with the main window shown, against one SELECT of
// the same columns plus writing the same number of bytes. The ratios are printed at the end.

#include "BenchJob.h"
#include "WidgetBenchMain.h"

#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/output/ExportWriter.h"
#include "core/output/FileError.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/Export.h"
#include "ui/windows/Pl_f.h"

#include <QApplication>
#include <QDialog>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

Fixture &TheFixture()
{
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        FillBenchJob(dataFile, ProductCount, PartsPerProduct);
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

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(
        argc, argv, {{"BM_ExportJob", "BM_SelectAndWrite"}, {"BM_ExportJobWithMainWindow", "BM_SelectAndWrite"}},
        [] { TheFixture().tab.reset(); });
}
