#pragma once

#include "core/data/Tab_f.h"
#include "core/plan/JobCost.h"
#include "core/plan/JobPlan.h"

#include <QHash>
#include <QObject>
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
};

// What the totals are made from, read on the thread of the database connection.
struct TPlanTotalsInput {
    int job = 0;
    std::vector<JobPlanMaterial> boards;
    std::vector<CostMaterial> prices;
    CostRules rules;
};
TPlanTotalsInput CollectPlanTotalsInput(TTab &tab, int job);
// Plans and prices; touches no database, so it may run on any thread.
TPlanTotals ComputePlanTotals(TPlanTotalsInput input);

// Keeps the totals of the current job and the texts of ZK's derived fields xDosky, xVyt and xCena
// current: every change of the job's views schedules a new computation.
class TJobPlanFollower : public QObject
{
    Q_OBJECT
public:
    explicit TJobPlanFollower(TTab &tab, QObject *parent = nullptr);
    ~TJobPlanFollower() override;

    // Every material's texts by its key (its boards, their yield, its cost or "bez ceny"), and
    // the job's line.
    static QHash<int, TMaterialPlanTexts> MaterialTexts(const TPlanTotals &totals);
    static QString SummaryText(const TPlanTotals &totals);

    // The job changed: its input is read at the next turn of the event loop and planned in the
    // background; an older computation still running is superseded.
    void schedule();
    // Reads and plans now, on this thread (the print, the tests).
    void updateNow();
    const TPlanTotals &totals() const { return m_totals; }
    // Whether a computation is scheduled or running.
    bool busy() const { return m_dirty.isActive() || m_running > 0; }

Q_SIGNALS:
    void updated();

private:
    void start();
    void apply(quint64 generation, TPlanTotals totals);

    TTab &m_tab;
    QTimer m_dirty;
    QThreadPool m_pool;
    // The latest request; a computation that is not the latest neither starts nor is shown.
    std::shared_ptr<std::atomic<quint64>> m_generation = std::make_shared<std::atomic<quint64>>(0);
    int m_running = 0;
    bool m_recalculating = false;
    TPlanTotals m_totals;
};
