#include "core/data/JobPlanFollower.h"

#include "core/data/Database.h"
#include "core/data/JobPlanInput.h"
#include "core/data/Tab_f.h"
#include "core/units/Basic.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

TPlanTotalsInput CollectPlanTotalsInput(TTab &tab, int job)
{
    TPlanTotalsInput input;
    input.job = job;
    input.boards = CollectJobPlanInput(tab, job);
    input.prices = CollectJobCostInput(tab, job);
    input.rules = SettingsCostRules();
    if (job > 0) {
        QSqlQuery q(tab.DB());
        q.setForwardOnly(true);
        ExecSql(q, u"SELECT PC, KOD, NAZOV FROM ZK WHERE PCZ = ?"_s, {job});
        while (q.next()) {
            const QString code = q.value(1).toString().trimmed();
            input.codes.insert(q.value(0).toInt(), code.isEmpty() ? q.value(2).toString().trimmed() : code);
        }
    }
    return input;
}

TPlanTotals ComputePlanTotals(TPlanTotalsInput input, const CutPlanStop &stop)
{
    TPlanTotals totals;
    totals.job = input.job;
    totals.plan = MakeJobPlan(std::move(input.boards), stop);
    if (totals.plan.stopped) return totals;
    totals.cost = ComputeJobCost(totals.plan, input.prices, input.rules);
    totals.codes = std::move(input.codes);
    return totals;
}

namespace
{
// Used area over the boards' area in tenths of a per cent, rounded half up in integers; empty
// without boards.
QString percent(qint64 used, qint64 area)
{
    if (area <= 0) return {};
    const qint64 tenths = qint64((__int128(used) * 2000 + area) / (__int128(area) * 2));
    const QLocale locale;
    return locale.toString(tenths / 10) + locale.decimalPoint() + QString::number(tenths % 10) + QChar(0x00A0) +
           locale.percent();
}

// A few names and an ellipsis for the rest.
QString someOf(const QStringList &names)
{
    constexpr int Shown = 3;
    return names.size() <= Shown ? names.join(u", "_s) : names.first(Shown).join(u", "_s) + u", …"_s;
}
} // namespace

TJobPlanTexts TJobPlanFollower::Texts(const TPlanTotals &totals)
{
    TJobPlanTexts t;
    t.job = totals.job;
    QStringList noPrice;
    QSet<QString> currencies;
    for (const MaterialCost &c : totals.cost.materials) {
        TMaterialPlanTexts &m = t.materials[c.key];
        switch (c.status) {
        case MaterialCost::Priced:
            m.cost = FormatMoney(c.cents, c.currency);
            if (c.cents != 0) currencies.insert(c.currency);
            break;
        case MaterialCost::NoPrice:
            m.cost = tr("bez ceny");
            noPrice << totals.codes.value(c.key);
            break;
        case MaterialCost::Overflow:
            m.cost = tr("mimo rozsahu");
            break;
        }
    }
    if (!noPrice.isEmpty()) t.notes << tr("Bez ceny: %1").arg(someOf(noPrice));

    QStringList tooMany;
    for (const JobPlanMaterial &pm : totals.plan.materials) {
        TMaterialPlanTexts &m = t.materials[pm.key];
        if (pm.tooManyPieces) {
            // Not planned: no boards, and no cost that would pass for the material's.
            m = TMaterialPlanTexts();
            tooMany << pm.code;
            continue;
        }
        m.boards = FormatNumber(static_cast<long double>(pm.plan.boards.size()), 0);
        m.yield = percent(pm.plan.usedArea, pm.plan.boardsArea);
        if (pm.plan.tooLarge.empty()) continue;
        QStringList parts;
        for (int i : pm.plan.tooLarge)
            parts << (size_t(i) < pm.labels.size() ? pm.labels[size_t(i)].simplified() : QString());
        t.notes << tr("Na dosku %1 sa nezmestí: %2").arg(pm.code, someOf(parts));
        t.incomplete = true;
    }
    if (!tooMany.isEmpty()) {
        t.notes << tr("Priveľa kusov na plán: %1").arg(someOf(tooMany));
        t.incomplete = true;
    }

    t.sum.boards = FormatNumber(static_cast<long double>(totals.plan.boards()), 0);
    t.sum.yield = percent(totals.plan.usedArea(), totals.plan.boardsArea());
    if (totals.cost.materials.empty())
        t.sum.cost = u"–"_s; // nothing to price: no amount, as no boards give no yield
    else if (totals.cost.overflow)
        t.sum.cost = tr("mimo rozsahu");
    else if (currencies.size() > 1)
        t.sum.cost = tr("rôzne meny");
    else
        t.sum.cost = FormatMoney(totals.cost.cents, currencies.isEmpty() ? totals.cost.currency : *currencies.begin());
    t.incomplete = t.incomplete || totals.cost.incomplete;
    return t;
}

QString TJobPlanFollower::SumCostText(const TJobPlanTexts &texts)
{
    return texts.incomplete ? tr("%1 (neúplná)").arg(texts.sum.cost) : texts.sum.cost;
}

QString TJobPlanFollower::SummaryText(const TJobPlanTexts &texts)
{
    if (texts.job <= 0) return {};
    QString line = tr("Spolu: dosky %1, výťažnosť %2, cena %3")
                       .arg(texts.sum.boards, texts.sum.yield.isEmpty() ? u"–"_s : texts.sum.yield, SumCostText(texts));
    for (const QString &note : texts.notes)
        line += u" · "_s + note;
    return line;
}

QStringList TJobPlanFollower::ColumnTitles()
{
    return {tr("Dosky"), tr("Výťažnosť"), tr("Cena")};
}

TJobPlanFollower::TJobPlanFollower(TTab &tab, QObject *parent) : QObject(parent), m_tab(tab)
{
    m_pool.setMaxThreadCount(1);
    m_dirty.setSingleShot(true);
    m_dirty.setInterval(0);
    connect(&m_dirty, &QTimer::timeout, this, &TJobPlanFollower::start);
    // Whatever changes the job's parts, products, materials or the settings rereads or changes
    // rows of these views; a stock list loaded anew rereads its supplier.
    for (TDataSet *view :
         {static_cast<TDataSet *>(tab.Z), static_cast<TDataSet *>(tab.ZV), static_cast<TDataSet *>(tab.I),
          static_cast<TDataSet *>(tab.ZK), static_cast<TDataSet *>(tab.Dod)}) {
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
    // Nothing still queued may start, the running one stops at its next check, and it must not
    // report to a deleted object.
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
    TPlanTotalsInput input;
    if (!collect(&input)) return;
    apply(++*m_generation, ComputePlanTotals(std::move(input)));
}

// Reading the input may load the stock list, which schedules a computation: the input read
// already holds it.
bool TJobPlanFollower::collect(TPlanTotalsInput *input)
{
    try {
        *input = CollectPlanTotalsInput(m_tab, m_tab.Z->key());
    } catch (const std::exception &) {
        // A job that cannot be read keeps the totals shown; the next edit tries again.
        return false;
    }
    m_dirty.stop();
    return true;
}

void TJobPlanFollower::retranslate()
{
    if (m_totals.job > 0) showTexts();
}

void TJobPlanFollower::start()
{
    TPlanTotalsInput input;
    if (!collect(&input)) return;
    const quint64 generation = ++*m_generation;
    ++m_running;
    auto latest = m_generation;
    m_pool.start([this, latest, generation, input = std::move(input)]() mutable {
        // A newer edit came in while this one waited or ran: its own computation follows.
        TPlanTotals totals;
        if (*latest == generation)
            totals = ComputePlanTotals(std::move(input), [&latest, generation] { return *latest != generation; });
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
    if (generation != *m_generation || totals.plan.stopped) return;
    m_totals = std::move(totals);
    showTexts();
}

void TJobPlanFollower::showTexts()
{
    m_tab.PlanTexts = Texts(m_totals);
    // The derived fields of ZK show the new texts; that redisplay is no edit of the job.
    m_recalculating = true;
    m_tab.ZK->recalcRows();
    m_recalculating = false;
    Q_EMIT updated();
}
