#pragma once

#include "core/plan/JobCost.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// The size a job board takes when it has none of its own: its stock item's (found by the code
// the board keeps), else the settings' default; length and width in hundredths of a millimetre.
std::pair<qint32, qint32> BoardSizeWithoutOwn(const QString &code);

class TTab;

// Every material of the job (boards and strips, in key order) with its price from the current
// stock list, found by type and code: the first price, or the second (CenaSD) when the settings
// say so; no price when the item is gone or its price is empty or 0. Strips carry the
// calculation's totals.
std::vector<CostMaterial> CollectJobCostInput(TTab &tab, int job);

// The settings' pricing rules.
CostRules SettingsCostRules();
