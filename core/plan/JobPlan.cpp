/*
 * Plans each material of a job in turn and stops at the first plan that reports it was stopped;
 * the totals and yield add up boards and areas over every material's plan.
 */
#include "core/plan/JobPlan.h"

qint64 JobPlan::boards() const
{
    qint64 n = 0;
    for (const JobPlanMaterial &m : materials)
        n += qint64(m.plan.boards.size());
    return n;
}

qint64 JobPlan::usedArea() const
{
    qint64 a = 0;
    for (const JobPlanMaterial &m : materials)
        a += m.plan.usedArea;
    return a;
}

qint64 JobPlan::boardsArea() const
{
    qint64 a = 0;
    for (const JobPlanMaterial &m : materials)
        a += m.plan.boardsArea;
    return a;
}

double JobPlan::yield() const
{
    const qint64 total = boardsArea();
    // A job with no board area gets a yield of 0 rather than a division by zero.
    return total > 0 ? double(usedArea()) / double(total) : 0.0;
}

JobPlan MakeJobPlan(std::vector<JobPlanMaterial> materials, const CutPlanStop &stop)
{
    JobPlan plan;
    plan.materials = std::move(materials);
    for (JobPlanMaterial &m : plan.materials) {
        // A material flagged tooManyPieces gets an empty plan; once a plan comes back stopped, the
        // materials after it are left unplanned.
        m.plan = m.tooManyPieces ? CuttingPlan{} : MakeCuttingPlan(m.parts, m.board, stop);
        if (m.plan.stopped) {
            plan.stopped = true;
            break;
        }
    }
    return plan;
}
