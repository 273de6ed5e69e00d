// Reading a part list of 10,000 rows the way the import does (encoding and layout detected, quotes,
// every row checked by the part rules and its board looked up) against a plain parse of the same
// file (decode, split lines and fields, read the numbers). Also the time until the preview's first
// rows are checked, against the whole file. The ratios are printed at the end.

#include "RatioReporter.h"

#include "core/data/PartImport.h"
#include "core/output/PartListReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace
{
constexpr int Rows = 10000;
constexpr int PreviewRows = 100;

const QByteArray &listFile()
{
    static const QByteArray file = [] {
        QByteArray f = "\xEF\xBB\xBFLength,Width,Qty,Material,Label,Enabled\r\n";
        const char *boards[] = {"D1", "Doska dub", "D3", "Doska biela"};
        for (int i = 0; i < Rows; ++i)
            f += QByteArray::number(200 + i % 2000) + '.' + QByteArray::number(i % 10) + ',' +
                 QByteArray::number(100 + i % 700) + ',' + QByteArray::number(1 + i % 5) + ',' + boards[i % 4] +
                 ",\"Bočnica " + QByteArray::number(i) + "\",true\r\n";
        return f;
    }();
    return file;
}

TMaterialCatalog catalog()
{
    TMaterialCatalog c;
    c.addJobMaterial(10, 1, QStringLiteral("D1"), QStringLiteral("Doska biela"));
    c.addJobMaterial(12, 1, QStringLiteral("D2"), QStringLiteral("Doska dub"));
    c.addJobMaterial(14, 1, QStringLiteral("D3"), QStringLiteral("Doska sivá"));
    return c;
}

void readAndCheck(benchmark::State &state, int rows)
{
    const TMaterialCatalog materials = catalog();
    for (auto _ : state) {
        PartList::Reader reader(listFile(), "windows-1250");
        TPartRowChecker checker(reader.detectedMapping(), reader.format(), materials, 10);
        PartList::Row row;
        int good = 0;
        for (int n = 0; n < rows && reader.next(&row); ++n)
            good += checker.check(row).errors.isEmpty() ? 1 : 0;
        if (rows == Rows && good != Rows) state.SkipWithError("rows refused");
        benchmark::DoNotOptimize(good);
    }
}

void BM_ImportWholeFile(benchmark::State &state)
{
    readAndCheck(state, Rows);
}
BENCHMARK(BM_ImportWholeFile)->Unit(benchmark::kMillisecond);

void BM_ImportPreviewRows(benchmark::State &state)
{
    readAndCheck(state, PreviewRows);
}
BENCHMARK(BM_ImportPreviewRows)->Unit(benchmark::kMillisecond);

// The plain parse: no quotes, no checks, the numbers read with toDouble.
void BM_PlainSplitParse(benchmark::State &state)
{
    for (auto _ : state) {
        const QString text = QString::fromUtf8(listFile());
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        double sum = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(u',');
            sum += fields.at(0).toDouble() + fields.at(1).toDouble() + fields.at(2).toDouble();
            benchmark::DoNotOptimize(fields);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainSplitParse)->Unit(benchmark::kMillisecond);
} // namespace

TRIMORA_BENCHMARK_MAIN_WITH_RATIOS({"BM_ImportWholeFile", "BM_PlainSplitParse"},
                                   {"BM_ImportPreviewRows", "BM_ImportWholeFile"})
