// Start-up to the main window shown, and the job calculation, on a database of 1,000 jobs and
// 20,000 parts; each against a baseline doing only the database work it cannot avoid.
#include "RatioReporter.h"

#include "core/Database.h"
#include "core/DbCreate.h"
#include "core/Tab_f.h"
#include "ui/BasicMsg_f.h"
#include "ui/Pl_f.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>

namespace
{

// Declines the stock download question and keeps every message off the screen.
class QuietPresenter : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

QApplication *app()
{
    static int argc = 1;
    static char name[] = "bench_startup";
    static char *argv[] = {name, nullptr};
    static QApplication *a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *application = new QApplication(argc, argv);
        static QuietPresenter quiet;
        SetMessagePresenter(&quiet);
        return application;
    }();
    return a;
}

// 1,000 jobs of 4 products with 5 parts and 4 materials each; one more job of 200 products with
// 100 parts each and 40 materials for the calculation.
const QString &dataDir()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.path() + QStringLiteral("/Data.dat");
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
        return dir.path();
    }();
    return path;
}

void BM_StartupToMainWindow(benchmark::State &state)
{
    app();
    const QString dir = dataDir();
    for (auto _ : state) {
        TTab tab(dir);
        if (tab.Terminated()) state.SkipWithError("start-up failed");
        TPl pl;
        pl.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(pl.isVisible());
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BareWindowAttachingDatabase(benchmark::State &state)
{
    app();
    const QString dir = dataDir();
    for (auto _ : state) {
        DbConnection conn(dir + QStringLiteral("/Data.dat"));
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
    static TTab tab(dataDir());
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

TRIMORA_BENCHMARK_MAIN_WITH_RATIOS({"BM_StartupToMainWindow", "BM_BareWindowAttachingDatabase"},
                                   {"BM_KalkulaciaZakazky", "BM_SelectPartsOfJob"},
                                   {"BM_KalkulaciaZakazkyAfterChange", "BM_SelectPartsOfJob"})
