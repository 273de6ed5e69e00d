#pragma once

#include "core/data/Tab_f.h"
#include "core/plan/JobCost.h"
#include "core/plan/JobPlan.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

// The job's boards and cost, from its parts, its materials and the stock list's prices: what the
// main window's materials grid and the cutting list show.
struct TPlanTotals {
    int job = 0;
    JobPlan plan;
    JobCost cost;
    QHash<int, QString> codes; // every material's code by its key, for the notes
};

// What the totals are made from, read on the thread of the database connection.
struct TPlanTotalsInput {
    int job = 0;
    std::vector<JobPlanMaterial> boards;
    std::vector<CostMaterial> prices;
    CostRules rules;
    QHash<int, QString> codes;
};
TPlanTotalsInput CollectPlanTotalsInput(TTab &tab, int job);
// Plans and prices; touches no database, so it may run on any thread. A plan stopped on the way
// (stop as for MakeCuttingPlan) leaves the totals incomplete: plan.stopped says so.
TPlanTotals ComputePlanTotals(TPlanTotalsInput input, const CutPlanStop &stop = {});

// Keeps the totals of the current job and their texts (TTab::PlanTexts, shown by ZK's derived
// fields xDosky, xVyt and xCena) current: every change of the job's views schedules a new
// computation.
class TJobPlanFollower : public QObject
{
    Q_OBJECT
public:
    explicit TJobPlanFollower(TTab &tab, QObject *parent = nullptr);
    ~TJobPlanFollower() override;

    // The texts in the active language and the user's locale: per material its boards, their
    // yield and its cost or "bez ceny"; the job's sum, and notes on what the sum leaves out.
    static TJobPlanTexts Texts(const TPlanTotals &totals);
    // The job's cost, marked when it leaves something out.
    static QString SumCostText(const TJobPlanTexts &texts);
    // The job's line under the materials grid; empty when there is no job.
    static QString SummaryText(const TJobPlanTexts &texts);
    // The titles of the boards, yield and cost columns, in the grid and on the cutting list.
    static QStringList ColumnTitles();

    // The job changed: its input is read at the next turn of the event loop and planned in the
    // background; an older computation still running is superseded.
    void schedule();
    // Reads and plans now, on this thread (the print, the tests).
    void updateNow();
    // The texts anew in a new language, from the same totals.
    void retranslate();
    const TPlanTotals &totals() const { return m_totals; }
    // Whether a computation is scheduled or running.
    bool busy() const { return m_dirty.isActive() || m_running > 0; }

Q_SIGNALS:
    void updated();

private:
    void start();
    bool collect(TPlanTotalsInput *input);
    void apply(quint64 generation, TPlanTotals totals);
    void showTexts();

    TTab &m_tab;
    QTimer m_dirty;
    QThreadPool m_pool;
    // The latest request; a computation that is not the latest neither starts nor is shown.
    std::shared_ptr<std::atomic<quint64>> m_generation = std::make_shared<std::atomic<quint64>>(0);
    int m_running = 0;
    bool m_recalculating = false;
    TPlanTotals m_totals;
};
