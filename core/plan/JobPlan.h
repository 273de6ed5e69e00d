#pragma once

#include "core/plan/CuttingPlan.h"

#include <QString>

#include <vector>

class TTab;

// A job's cutting plan: each board material of the job with the pieces cut from it. Lengths in
// hundredths of a millimetre, as everywhere.

struct JobPlanMaterial {
    int key = 0; // the job material's key
    QString code;
    QString name;
    CutBoard board;              // the material's own size, else its stock item's, else the settings'
    std::vector<CutPart> parts;  // quantities multiplied by their product's count
    std::vector<QString> labels; // per part: what the plan writes on the piece
    // More pieces than a material row can count (JobTotals::MaxCount): the calculation refuses
    // the job, and the material is not planned.
    bool tooManyPieces = false;
    CuttingPlan plan;
};

struct JobPlan {
    std::vector<JobPlanMaterial> materials; // in the order of the job's materials
    bool stopped = false;                   // given up when asked to stop: incomplete
    qint64 boards() const;
    qint64 usedArea() const;
    qint64 boardsArea() const;
    double yield() const;
};

// Reads the job's board materials and their parts; the plans are left empty.
std::vector<JobPlanMaterial> CollectJobPlanInput(TTab &tab, int job);

// Plans every material. Touches no database, so it may run off the GUI thread; stop as for
// MakeCuttingPlan.
JobPlan MakeJobPlan(std::vector<JobPlanMaterial> materials, const CutPlanStop &stop = {});
