// Cost of saving a part in a product of 500 parts as the part editor does it (store the row,
// renumber the product's parts, recalculate the job), against one SELECT of the job's parts.
// The ratio is printed at the end of the run.

#include "RatioReporter.h"
#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Start-up checks that the parts table holds exactly this many rows.
constexpr int PartCount = 500;

// Every message gets 0 back, so no message waits for a user while the benchmark runs.
class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

// Fills the data file with one job, one product with KS 2, six materials and 500 parts, all in one
// transaction committed at the end.
void FillJob(const QString &dataFile)
{
    DbConnection conn(dataFile);
    QString error;
    if (!conn.open(&error)) qFatal("cannot open %s: %s", qPrintable(dataFile), qPrintable(error));
    DbTransaction tr(conn.database());
    QSqlQuery q(conn.database());
    ExecSql(q, QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"));
    ExecSql(q, QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 2)"));
    // Materials 1 to 3 get TYP 1 and materials 4 to 6 get TYP 3.
    for (int m = 1; m <= 6; ++m)
        ExecSql(q,
                QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                               "VALUES (?, 1, ?, ?, ?, 0, 0, 1800, 0)"),
                {m, m <= 3 ? 1 : 3, QStringLiteral("M%1").arg(m), QStringLiteral("Materiál %1").arg(m)});
    QSqlQuery part(conn.database());
    // The statement is prepared once and bound for every part. Its 12 placeholders take the values
    // list in order.
    part.prepare(QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, "
                                "PCP3, PCP4) VALUES (?, 1, 1, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int pc = 1; pc <= PartCount; ++pc) {
        // For pc 1 the values are PC 1, PCX 1, D1, "Dielec 1", KS 2, L 40037, W 20053, PCMAT 2,
        // PCP1 5, PCP2 5, PCP3 6 and PCP4 4. When pc is 4, both PCP2 and PCP4 are 0.
        const QVariantList values{pc,
                                  pc,
                                  QStringLiteral("D%1").arg(pc),
                                  QStringLiteral("Dielec %1").arg(pc),
                                  1 + pc % 3,
                                  40000 + (pc * 37) % 100000,
                                  20000 + (pc * 53) % 60000,
                                  1 + pc % 3,
                                  4 + pc % 3,
                                  pc % 2 ? 5 : 0,
                                  6,
                                  pc % 4 ? 4 : 0};
        for (int v = 0; v < values.size(); ++v)
            part.bindValue(v, values.at(v));
        if (!part.exec()) qFatal("insert failed");
    }
    tr.commit();
}

// dir comes before tab, so the data module is destroyed before the temporary directory is removed.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
};

Fixture &TheFixture()
{
    // The fixture is built on first use, which comes after main has made the application object,
    // and it is shared by both benchmarks.
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        FillJob(dataFile);
        // The presenter is static, so it outlives every use through SetMessagePresenter.
        static Decline decline;
        SetMessagePresenter(&decline);
        fx.tab = std::make_unique<TTab>(fx.dir.path());
        if (fx.tab->Terminated() || fx.tab->I->recordCount() != PartCount) qFatal("start-up failed");
        return fx;
    }();
    return f;
}

// The floor: every column of the job's parts in one query, every value read.
void BM_SelectJobParts(benchmark::State &state)
{
    Fixture &f = TheFixture();
    for (auto _ : state) {
        QSqlQuery q(f.tab->DB());
        // The query only moves forward, so it need not keep rows for going back.
        q.setForwardOnly(true);
        ExecSql(q, QStringLiteral("SELECT * FROM I WHERE PCZ = ?"), {1});
        qsizetype n = 0;
        // The first 16 columns of each row are read.
        while (q.next())
            for (int c = 0; c < 16; ++c)
                n += q.value(c).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SelectJobParts)->Unit(benchmark::kMillisecond);

// The editor's save of a changed part in the middle of the product.
void BM_SavePart(benchmark::State &state)
{
    Fixture &f = TheFixture();
    TDataSet *i = f.tab->I;
    // The editing starts at part 250, in the middle of the product.
    TTab::FindPC(PartCount / 2, i);
    int k = 0;
    for (auto _ : state) {
        if (!f.tab->TryEdit(i)) {
            state.SkipWithError("cannot edit");
            break;
        }
        // L alternates between 50100 and 50000 as k goes 1, 2, 3 and on, so every post stores a
        // change.
        i->setValue(QStringLiteral("L"), 50000 + (++k % 2) * 100);
        if (!f.tab->TryPost(i)) {
            state.SkipWithError("cannot store");
            break;
        }
        // Each post is followed by renumbering and recalculation, as the editor does it.
        f.tab->RenumberParts();
        f.tab->KalkulaciaZakazky();
    }
}
BENCHMARK(BM_SavePart)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{{"BM_SavePart", "BM_SelectJobParts"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The data module is released here, while the application object still exists. The static
    // fixture itself is destroyed only after main returns.
    TheFixture().tab.reset();
    return 0;
}
