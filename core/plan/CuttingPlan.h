#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// The cutting plan: how a job's parts are cut from boards on a panel saw. Every length is in
// hundredths of a millimetre, like the rest of the program; x runs along the board's length,
// y along its width, both from the untrimmed board's corner.

struct CutPart {
    int length = 0;
    int width = 0;
    int quantity = 0;   // 0 to 32767
    bool grain = false; // true: the part's length stays along the board's length
};

struct CutBoard {
    int length = 0;
    int width = 0;
    int kerf = 0; // the saw blade's width, lost between two pieces
    int trim = 0; // taken off each of the four edges before anything else
    // An offcut smaller than this in either direction is waste, not a piece a joiner keeps.
    int minOffcutWidth = 10000;
    int minOffcutLength = 30000;
};

struct CutRect {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    friend bool operator==(const CutRect &, const CutRect &) = default;
};

struct PlacedPart {
    int part = 0;        // index in the input list
    CutRect rect;        // dx along the board's length
    bool turned = false; // the part's length runs along the board's width
    friend bool operator==(const PlacedPart &, const PlacedPart &) = default;
};

// One saw cut, as wide as the kerf: along the board's length (alongLength, from (x, y) to
// (x + extent, y), removing y to y + kerf) or across it. A cut runs edge to edge of the piece it
// divides; stage 1 cuts divide the trimmed board, stage 2 cuts the pieces of stage 1, and so on.
struct SawCut {
    int x = 0;
    int y = 0;
    int extent = 0;
    bool alongLength = false;
    int stage = 0;
    friend bool operator==(const SawCut &, const SawCut &) = default;
};

struct PlannedBoard {
    std::vector<PlacedPart> parts;
    std::vector<SawCut> cuts;     // in an order a saw can follow; the trim cuts are not listed
    std::vector<CutRect> offcuts; // reusable rests, largest first
    qint64 usedArea = 0;
    friend bool operator==(const PlannedBoard &, const PlannedBoard &) = default;
};

struct CuttingPlan {
    std::vector<PlannedBoard> boards;
    std::vector<int> tooLarge; // input indices of parts that fit no board (or have a side of 0), in order
    // Areas in hundredths of a millimetre squared: a qint64 holds 160 million boards of 2800 × 2070 mm.
    qint64 usedArea = 0;   // the placed parts' area
    qint64 boardsArea = 0; // the untrimmed boards' area
    int stages = 0;        // the most cut stages any board needs
    bool stopped = false;  // given up when asked to stop: no boards
    double yield() const { return boardsArea > 0 ? double(usedArea) / double(boardsArea) : 0.0; }
    friend bool operator==(const CuttingPlan &, const CuttingPlan &) = default;
};

// Places every piece (each part as often as its quantity) on as few boards as it can, with
// guillotine cuts only. Offcuts are listed for every board. The same input gives the same plan.
// stop is asked now and then while the plan is made: when it says true, the plan is no longer
// wanted (the job changed, the window closed) and an empty plan marked stopped comes back.
using CutPlanStop = std::function<bool()>;
CuttingPlan MakeCuttingPlan(const std::vector<CutPart> &parts, const CutBoard &board, const CutPlanStop &stop = {});

// The fewest boards the parts could take by area alone: ceil(total area / trimmed board area).
qint64 CuttingPlanAreaBound(const std::vector<CutPart> &parts, const CutBoard &board);

// The fewest boards any plan could take, guillotine or not, with a kerf between neighbouring parts
// and the grain kept: never above the true least count, often above the area bound when large
// parts cannot share a board. Parts that fit no board are left out.
qint64 CuttingPlanLowerBound(const std::vector<CutPart> &parts, const CutBoard &board);
