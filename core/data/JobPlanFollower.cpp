#include "core/data/JobPlanFollower.h"

#include "core/app/ErrorText.h"
#include "core/data/JobPlanInput.h"
#include "core/data/Tab_f.h"

#include <QLocale>

TPlanTotalsInput CollectPlanTotalsInput(TTab &tab, int job)
{
    TPlanTotalsInput input;
    input.job = job;
    input.boards = CollectJobPlanInput(tab, job);
    input.prices = CollectJobCostInput(tab, job);
    input.rules = SettingsCostRules();
    return input;
}

TPlanTotals ComputePlanTotals(TPlanTotalsInput input)
{
    TPlanTotals totals;
    totals.job = input.job;
    totals.plan = MakeJobPlan(std::move(input.boards));
    totals.cost = ComputeJobCost(totals.plan, input.prices, input.rules);
    return totals;
}

namespace
{
QString percent(double yield)
{
    return QLocale().toString(yield * 100.0, 'f', 1) + QChar(0x00A0) + u'%';
}
} // namespace

QHash<int, TMaterialPlanTexts> TJobPlanFollower::MaterialTexts(const TPlanTotals &totals)
{
    QHash<int, TMaterialPlanTexts> texts;
    for (const JobPlanMaterial &m : totals.plan.materials) {
        TMaterialPlanTexts &t = texts[m.key];
        if (m.tooManyPieces || m.plan.boards.empty()) continue;
        t.boards = QLocale().toString(qint64(m.plan.boards.size()));
        t.yield = percent(m.plan.yield());
    }
    for (const MaterialCost &c : totals.cost.materials) {
        TMaterialPlanTexts &t = texts[c.key];
        switch (c.status) {
        case MaterialCost::Priced:
            t.cost = FormatMoney(c.cents, c.currency);
            break;
        case MaterialCost::NoPrice:
            t.cost = tr("bez ceny");
            break;
        case MaterialCost::Overflow:
            t.cost = tr("príliš veľa");
            break;
        }
    }
    return texts;
}

QString TJobPlanFollower::SummaryText(const TPlanTotals &totals)
{
    const qint64 boards = totals.plan.boards();
    QString text = tr("Dosky: %1, výťažnosť %2").arg(QLocale().toString(boards), percent(totals.plan.yield()));
    if (totals.cost.overflow)
        text += tr(", cena: príliš veľa");
    else if (totals.cost.incomplete)
        text += tr(", cena bez materiálov bez ceny: %1 (neúplná)")
                    .arg(FormatMoney(totals.cost.cents, totals.cost.currency));
    else
        text += tr(", cena: %1").arg(FormatMoney(totals.cost.cents, totals.cost.currency));
    return text;
}

TJobPlanFollower::TJobPlanFollower(TTab &tab, QObject *parent) : QObject(parent), m_tab(tab)
{
    m_pool.setMaxThreadCount(1);
    m_dirty.setSingleShot(true);
    m_dirty.setInterval(0);
    connect(&m_dirty, &QTimer::timeout, this, &TJobPlanFollower::start);
    // Whatever changes the job's parts, products, materials or the settings rereads or changes
    // rows of these views.
    for (TDataSet *view : {tab.Z, tab.ZV, tab.I, tab.ZK}) {
        connect(view, &TDataSet::rowsReset, this, [this] {
            if (!m_recalculating) schedule();
        });
        connect(view, &TDataSet::rowChanged, this, [this] {
            if (!m_recalculating) schedule();
        });
    }
    connect(tab.Z, &TDataSet::currentChanged, this, &TJobPlanFollower::schedule);
}

TJobPlanFollower::~TJobPlanFollower()
{
    // Nothing still queued may start, and the running one must not report to a deleted object.
    ++*m_generation;
    m_pool.clear();
    m_pool.waitForDone();
}

void TJobPlanFollower::schedule()
{
    ++*m_generation;
    m_dirty.start();
}

void TJobPlanFollower::updateNow()
{
    m_dirty.stop();
    const quint64 generation = ++*m_generation;
    try {
        apply(generation, ComputePlanTotals(CollectPlanTotalsInput(m_tab, m_tab.Z->key())));
    } catch (const std::exception &) {
        // A job that cannot be read keeps the totals shown; the next edit tries again.
    }
}

void TJobPlanFollower::start()
{
    const quint64 generation = ++*m_generation;
    TPlanTotalsInput input;
    try {
        input = CollectPlanTotalsInput(m_tab, m_tab.Z->key());
    } catch (const std::exception &) {
        return;
    }
    ++m_running;
    auto latest = m_generation;
    m_pool.start([this, latest, generation, input = std::move(input)]() mutable {
        // A newer edit came in while this one waited: its own computation follows.
        TPlanTotals totals;
        if (*latest == generation) totals = ComputePlanTotals(std::move(input));
        QMetaObject::invokeMethod(
            this,
            [this, generation, totals = std::move(totals)]() mutable {
                --m_running;
                apply(generation, std::move(totals));
            },
            Qt::QueuedConnection);
    });
}

void TJobPlanFollower::apply(quint64 generation, TPlanTotals totals)
{
    if (generation != *m_generation) return;
    m_totals = std::move(totals);
    m_tab.PlanTextsJob = m_totals.job;
    m_tab.PlanTexts = MaterialTexts(m_totals);
    // The derived fields of ZK show the new texts; that redisplay is no edit of the job.
    m_recalculating = true;
    m_tab.ZK->recalcRows();
    m_recalculating = false;
    Q_EMIT updated();
}
