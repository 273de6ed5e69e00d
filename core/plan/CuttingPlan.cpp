#include "core/plan/CuttingPlan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

// Several simple packers, each a guillotine packer on free rectangles, run with different
// orders and rules; the plan with the fewest boards (then the fewest stages, then the largest
// rest on the last board) wins, and a last pass tries to empty the last boards. Everything is
// integer arithmetic and stable orders, so the same input always gives the same plan.

namespace
{

// Thrown from deep in a plan when its caller no longer wants it.
struct PlanStopped {
};

struct StopCheck {
    const CutPlanStop *stop = nullptr;
    void operator()() const
    {
        if (stop && *stop && (*stop)()) throw PlanStopped{};
    }
};

// Pieces of one size and turning freedom; the packers count pieces per kind, not per part.
struct Kind {
    int l = 0;
    int w = 0;
    bool canTurn = false;
    qint64 area() const { return qint64(l) * w; }
};

struct Orientation {
    int kind = 0;
    int dx = 0;
    int dy = 0;
    bool turned = false;
};

enum Direction : std::int8_t { NoCut, AlongCut, AcrossCut };

struct Free {
    CutRect r;
    int stage = 0;
    Direction made = NoCut; // the direction of the cut that made this piece
    qint64 area() const { return qint64(r.dx) * r.dy; }
};

struct Placed {
    int kind = 0;
    CutRect r;
    bool turned = false;
};

struct Sheet {
    std::vector<Free> free; // pieces still to be filled
    std::vector<Free> rest; // pieces given up; offcuts or waste
    std::vector<Placed> placed;
    std::vector<SawCut> cuts;
    qint64 used = 0;
    int stages = 0;
};

// The two pieces a placement leaves: first the one cut off by the first cut (full extent of the
// piece that was cut), then the one beside the part.
struct Split {
    std::optional<Free> outer;
    std::optional<Free> beside;
};

class Geometry
{
public:
    Geometry(int length, int width, int kerf) : m_length(length), m_width(width), m_kerf(kerf) {}
    int length() const { return m_length; }
    int width() const { return m_width; }
    int kerf() const { return m_kerf; }

    Free board() const { return Free{{0, 0, m_length, m_width}, 0, NoCut}; }

    // Puts a dx × dy part into the corner of f. alongFirst: the first cut runs along the board's
    // length over the whole piece; otherwise across it.
    Split place(Sheet &sheet, const Free &f, const Orientation &o, bool alongFirst) const
    {
        Split split;
        const CutRect &r = f.r;
        sheet.placed.push_back({o.kind, {r.x, r.y, o.dx, o.dy}, o.turned});
        sheet.used += qint64(o.dx) * o.dy;
        if (alongFirst) {
            Free lower = f;
            if (o.dy < r.dy) {
                const int s = cut(sheet, f, AlongCut, r.x, r.y + o.dy, r.dx);
                if (r.dy - o.dy - m_kerf > 0)
                    split.outer = Free{{r.x, r.y + o.dy + m_kerf, r.dx, r.dy - o.dy - m_kerf}, s, AlongCut};
                lower = Free{{r.x, r.y, r.dx, o.dy}, s, AlongCut};
            }
            if (o.dx < r.dx) {
                const int s = cut(sheet, lower, AcrossCut, r.x + o.dx, r.y, o.dy);
                if (r.dx - o.dx - m_kerf > 0)
                    split.beside = Free{{r.x + o.dx + m_kerf, r.y, r.dx - o.dx - m_kerf, o.dy}, s, AcrossCut};
            }
        } else {
            Free left = f;
            if (o.dx < r.dx) {
                const int s = cut(sheet, f, AcrossCut, r.x + o.dx, r.y, r.dy);
                if (r.dx - o.dx - m_kerf > 0)
                    split.outer = Free{{r.x + o.dx + m_kerf, r.y, r.dx - o.dx - m_kerf, r.dy}, s, AcrossCut};
                left = Free{{r.x, r.y, o.dx, r.dy}, s, AcrossCut};
            }
            if (o.dy < r.dy) {
                const int s = cut(sheet, left, AlongCut, r.x, r.y + o.dy, o.dx);
                if (r.dy - o.dy - m_kerf > 0)
                    split.beside = Free{{r.x, r.y + o.dy + m_kerf, o.dx, r.dy - o.dy - m_kerf}, s, AlongCut};
            }
        }
        return split;
    }

private:
    static int cut(Sheet &sheet, const Free &piece, Direction d, int x, int y, int extent)
    {
        const int stage = piece.made == d ? piece.stage : piece.stage + 1;
        sheet.cuts.push_back({x, y, extent, d == AlongCut, stage});
        sheet.stages = std::max(sheet.stages, stage);
        return stage;
    }

    int m_length;
    int m_width;
    int m_kerf;
};

bool fits(const Free &f, const Orientation &o)
{
    return o.dx <= f.r.dx && o.dy <= f.r.dy;
}

// The orientations a kind may take on the board.
int orientationsOf(const std::vector<Kind> &kinds, int kind, std::array<Orientation, 2> &out)
{
    const Kind &k = kinds[size_t(kind)];
    out[0] = {kind, k.l, k.w, false};
    if (k.canTurn && k.l != k.w) {
        out[1] = {kind, k.w, k.l, true};
        return 2;
    }
    return 1;
}

// The free piece of the boards tried so far that leaves the shortest side over when the part goes
// in (then the shorter longer side); the first one found wins a tie, so the result is repeatable.
struct BestFit {
    bool found = false;
    std::pair<qint64, qint64> score;
    size_t sheet = 0, free = 0;
    int orientation = 0;

    void consider(size_t s, const std::vector<Free> &pieces, const std::array<Orientation, 2> &os, int n)
    {
        for (size_t f = 0; f < pieces.size(); ++f)
            for (int j = 0; j < n; ++j) {
                const Orientation &o = os[size_t(j)];
                if (!fits(pieces[f], o)) continue;
                const qint64 wr = pieces[f].r.dx - o.dx, hr = pieces[f].r.dy - o.dy;
                const std::pair<qint64, qint64> candidate{std::min(wr, hr), std::max(wr, hr)};
                if (!found || candidate < score) {
                    found = true;
                    score = candidate;
                    sheet = s;
                    free = f;
                    orientation = j;
                }
            }
    }
};

// Which of the two cuts that free a part comes first.
enum class SplitRule { AlongFirst, ShorterLeftover, LargerRest };

bool alongFirst(SplitRule rule, const Free &f, const Orientation &o)
{
    const qint64 wRest = f.r.dx - o.dx, hRest = f.r.dy - o.dy;
    switch (rule) {
    case SplitRule::AlongFirst:
        return true;
    case SplitRule::ShorterLeftover:
        return wRest < hRest;
    case SplitRule::LargerRest: {
        const qint64 along = std::max(qint64(f.r.dx) * hRest, wRest * o.dy);
        const qint64 across = std::max(wRest * f.r.dy, qint64(o.dx) * hRest);
        return along >= across;
    }
    }
    return true;
}

using Layout = std::vector<Sheet>;
using Counts = std::vector<int>;

// Moves pieces too small for any part still to come out of the free list.
void retire(Sheet &sheet, int minSide)
{
    auto dead = [minSide](const Free &f) { return f.r.dx < minSide || f.r.dy < minSide; };
    for (const Free &f : sheet.free)
        if (dead(f)) sheet.rest.push_back(f);
    std::erase_if(sheet.free, dead);
}

void keep(Sheet &sheet, const std::optional<Free> &f)
{
    if (f) sheet.free.push_back(*f);
}

enum class SortKey { Area, LongSide, Perimeter };

std::vector<int> sortedKinds(const std::vector<Kind> &kinds, SortKey key)
{
    std::vector<int> order(kinds.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    auto value = [&](int i) {
        const Kind &k = kinds[size_t(i)];
        const qint64 lo = std::min(k.l, k.w), hi = std::max(k.l, k.w);
        switch (key) {
        case SortKey::Area:
            return std::tuple(k.area(), hi, lo);
        case SortKey::LongSide:
            return std::tuple(hi, lo, qint64(0));
        case SortKey::Perimeter:
            return std::tuple(hi + lo, hi, qint64(0));
        }
        return std::tuple(qint64(0), qint64(0), qint64(0));
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return value(a) > value(b); });
    return order;
}

// Where a part goes: the free piece it fits most tightly on any board, or on the first board it fits.
enum class Select { ShortSide, FirstSheet };

constexpr size_t OpenBoards = 16;

// Item by item in a fixed order, each into the best free piece of the last boards opened.
Layout packByPart(const Geometry &g, const std::vector<Kind> &kinds, const Counts &counts,
                  const std::vector<int> &order, Select select, SplitRule rule)
{
    std::vector<int> sequence;
    for (int kind : order)
        sequence.insert(sequence.end(), size_t(counts[size_t(kind)]), kind);
    // The smallest side of any part from position i on: a piece narrower than that is finished.
    std::vector<int> minSideFrom(sequence.size() + 1, std::numeric_limits<int>::max());
    for (size_t i = sequence.size(); i-- > 0;) {
        const Kind &k = kinds[size_t(sequence[i])];
        minSideFrom[i] = std::min(minSideFrom[i + 1], std::min(k.l, k.w));
    }
    Layout sheets;
    std::vector<size_t> open; // sheets that still have free pieces
    int lastMinSide = std::numeric_limits<int>::max();
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (minSideFrom[i] != lastMinSide) {
            lastMinSide = minSideFrom[i];
            for (size_t s : open)
                retire(sheets[s], lastMinSide);
            std::erase_if(open, [&](size_t s) { return sheets[s].free.empty(); });
        }
        std::array<Orientation, 2> os;
        const int n = orientationsOf(kinds, sequence[i], os);
        BestFit fit;
        for (size_t s : open) {
            if (fit.found && select == Select::FirstSheet) break;
            fit.consider(s, sheets[s].free, os, n);
        }
        size_t bestSheet = fit.sheet, bestFree = fit.free;
        int bestO = fit.orientation;
        if (!fit.found) {
            // Boards far behind are nearly full: leaving them keeps the search short on large jobs.
            if (open.size() == OpenBoards) {
                retire(sheets[open.front()], std::numeric_limits<int>::max());
                open.erase(open.begin());
            }
            sheets.emplace_back();
            sheets.back().free.push_back(g.board());
            open.push_back(sheets.size() - 1);
            bestSheet = sheets.size() - 1;
            bestFree = 0;
            bestO = fits(sheets.back().free[0], os[0]) ? 0 : 1;
        }
        Sheet &sheet = sheets[bestSheet];
        const Free f = sheet.free[bestFree];
        sheet.free.erase(sheet.free.begin() + qsizetype(bestFree));
        const Split split = g.place(sheet, f, os[size_t(bestO)], alongFirst(rule, f, os[size_t(bestO)]));
        keep(sheet, split.outer);
        keep(sheet, split.beside);
        retire(sheet, minSideFrom[i + 1]);
        if (sheet.free.empty()) std::erase(open, bestSheet);
    }
    for (Sheet &s : sheets)
        retire(s, std::numeric_limits<int>::max());
    return sheets;
}

// The orientations of every kind in the given order: the first that fits a piece in a greedy scan
// is the one the order prefers. lyingOnly keeps a part that may turn with its long side along.
std::vector<Orientation> orientationList(const std::vector<Kind> &kinds,
                                         bool (*before)(const Orientation &, const Orientation &),
                                         bool lyingOnly = false)
{
    std::vector<Orientation> list;
    for (int kind : sortedKinds(kinds, SortKey::Area)) {
        std::array<Orientation, 2> os;
        const int n = orientationsOf(kinds, kind, os);
        if (n == 2 && lyingOnly)
            list.push_back(os[0].dy <= os[1].dy ? os[0] : os[1]);
        else
            for (int j = 0; j < n; ++j)
                list.push_back(os[size_t(j)]);
    }
    std::stable_sort(list.begin(), list.end(), before);
    return list;
}

bool higher(const Orientation &a, const Orientation &b)
{
    return std::pair(a.dy, a.dx) > std::pair(b.dy, b.dx);
}

bool wider(const Orientation &a, const Orientation &b)
{
    return std::pair(a.dx, a.dy) > std::pair(b.dx, b.dy);
}

// Swaps the board's length and width, so that one packer also yields strips across the board.
std::vector<Kind> transposed(std::vector<Kind> kinds)
{
    for (Kind &k : kinds)
        std::swap(k.l, k.w);
    return kinds;
}

CutRect transposed(const CutRect &r)
{
    return {r.y, r.x, r.dy, r.dx};
}

void transposeBack(Sheet &s)
{
    auto flip = [](Free &f) {
        f.r = transposed(f.r);
        f.made = f.made == AlongCut ? AcrossCut : f.made == AcrossCut ? AlongCut : NoCut;
    };
    std::for_each(s.free.begin(), s.free.end(), flip);
    std::for_each(s.rest.begin(), s.rest.end(), flip);
    for (Placed &p : s.placed)
        p.r = transposed(p.r);
    for (SawCut &c : s.cuts) {
        std::swap(c.x, c.y);
        c.alongLength = !c.alongLength;
    }
}

Layout transposedBack(Layout sheets)
{
    std::for_each(sheets.begin(), sheets.end(), transposeBack);
    return sheets;
}

enum class StripFill { Columns, ColumnsAndRows };

// Which parts go beside the one that opens a strip: one by one the highest or the largest that
// fits, or together the set that covers the most of the strip's length (a knapsack over it).
enum class StripChoice { Highest, Largest, Knapsack };

// Strips along the board's length (across it when transposed), each as high as the part that
// opens it, filled with parts side by side and, above a lower part, with parts stacked in its
// column: three stages (four with ColumnsAndRows, which also fills the rest beside a stacked part).
class StripPacker
{
public:
    StripPacker(const Geometry &g, const std::vector<Kind> &kinds, bool transposedSpace, bool lyingOpeners,
                StripFill fill, StripChoice choice = StripChoice::Highest)
        : m_geometry(&g), m_transposed(transposedSpace), m_fill(fill), m_choice(choice),
          m_openers(orientationList(kinds, higher, lyingOpeners)), m_byHeight(orientationList(kinds, higher)),
          m_byWidth(orientationList(kinds, wider))
    {
    }

    // One board filled from counts, which lose what it takes; in the real board's coordinates.
    Sheet fillSheet(Counts &counts) const
    {
        Fill fill{*this, counts, {}};
        std::optional<Free> rest = m_geometry->board();
        while (rest) {
            const Orientation *o = fill.firstFit(m_openers, *rest, true);
            if (!o) {
                fill.sheet.rest.push_back(*rest);
                break;
            }
            const Split split = fill.put(*rest, *o, true);
            fill.strip(split.beside, true);
            rest = split.outer;
        }
        if (m_transposed) transposeBack(fill.sheet);
        return fill.sheet;
    }

    // Drops the parts counts has none of left, so that scans pass over live parts only.
    void compact(const Counts &counts)
    {
        auto gone = [&](const Orientation &o) { return counts[size_t(o.kind)] == 0; };
        std::erase_if(m_openers, gone);
        std::erase_if(m_byHeight, gone);
        std::erase_if(m_byWidth, gone);
    }

    Layout pack(Counts counts, qint64 remaining) const
    {
        StripPacker packer = *this;
        Layout sheets;
        while (remaining > 0) {
            packer.compact(counts);
            sheets.push_back(packer.fillSheet(counts));
            remaining -= qint64(sheets.back().placed.size());
        }
        return sheets;
    }

private:
    struct Fill {
        const StripPacker &packer;
        Counts &counts;
        Sheet sheet;

        // The first part in list that fits f; list is ordered by height (byHeight) or width, highest
        // or widest first, so the parts too large that way are passed over at once.
        const Orientation *firstFit(const std::vector<Orientation> &list, const Free &f, bool byHeight) const
        {
            auto from = std::partition_point(list.begin(), list.end(), [&](const Orientation &o) {
                return byHeight ? o.dy > f.r.dy : o.dx > f.r.dx;
            });
            for (; from != list.end(); ++from)
                if (counts[size_t(from->kind)] > 0 && fits(f, *from)) return &*from;
            return nullptr;
        }

        const Orientation *largestFit(const std::vector<Orientation> &list, const Free &f) const
        {
            auto from =
                std::partition_point(list.begin(), list.end(), [&](const Orientation &o) { return o.dy > f.r.dy; });
            const Orientation *best = nullptr;
            qint64 bestArea = 0;
            for (; from != list.end(); ++from)
                if (counts[size_t(from->kind)] > 0 && fits(f, *from) && qint64(from->dx) * from->dy > bestArea) {
                    best = &*from;
                    bestArea = qint64(from->dx) * from->dy;
                }
            return best;
        }

        Split put(const Free &f, const Orientation &o, bool along)
        {
            --counts[size_t(o.kind)];
            return packer.m_geometry->place(sheet, f, o, along);
        }

        // The parts for a strip by a bounded knapsack in whole millimetres, rounded so that they
        // always fit: each the tallest way it fits the strip, the most area in all. Only the
        // tallest kinds take part, which keeps the table small on large jobs.
        std::vector<Orientation> knapsack(const Free &s) const
        {
            constexpr int Unit = 100;
            constexpr size_t MaxKinds = 40;
            const int kerf = packer.m_geometry->kerf();
            const int capacity = (s.r.dx + kerf) / Unit;
            struct Item {
                const Orientation *o;
                int copies;
                int weight;
                qint64 value;
            };
            std::vector<Item> items;
            std::vector<char> seen(counts.size(), 0);
            size_t kindsTaken = 0;
            auto from = std::partition_point(packer.m_byHeight.begin(), packer.m_byHeight.end(),
                                             [&](const Orientation &o) { return o.dy > s.r.dy; });
            for (; from != packer.m_byHeight.end() && kindsTaken < MaxKinds; ++from) {
                const int left = counts[size_t(from->kind)];
                if (left == 0 || seen[size_t(from->kind)] || from->dx > s.r.dx) continue;
                seen[size_t(from->kind)] = 1;
                ++kindsTaken;
                const int w = (from->dx + kerf + Unit - 1) / Unit;
                const int most = std::min(left, capacity / std::max(w, 1));
                // Copies in powers of two: any count up to most is a sum of them.
                for (int c = 1, rest = most; rest > 0; c *= 2) {
                    const int take = std::min(c, rest);
                    items.push_back({&*from, take, take * w, qint64(take) * from->dx * from->dy});
                    rest -= take;
                }
            }
            if (items.empty() || capacity <= 0) return {};
            std::vector<Orientation> chosen;
            qint64 allWeight = 0;
            for (const Item &item : items)
                allWeight += item.weight;
            if (allWeight <= capacity) {
                // Everything fits: nothing to choose.
                for (const Item &item : items)
                    chosen.insert(chosen.end(), size_t(item.copies), *item.o);
                std::stable_sort(chosen.begin(), chosen.end(), higher);
                return chosen;
            }
            std::vector<qint64> best(size_t(capacity) + 1, 0);
            std::vector<char> took(items.size() * (size_t(capacity) + 1), 0);
            for (size_t i = 0; i < items.size(); ++i)
                for (int c = capacity; c >= items[i].weight; --c) {
                    const qint64 v = best[size_t(c - items[i].weight)] + items[i].value;
                    if (v > best[size_t(c)]) {
                        best[size_t(c)] = v;
                        took[i * (size_t(capacity) + 1) + size_t(c)] = 1;
                    }
                }
            for (size_t i = items.size(), c = size_t(capacity); i-- > 0;)
                if (took[i * (size_t(capacity) + 1) + c]) {
                    chosen.insert(chosen.end(), size_t(items[i].copies), *items[i].o);
                    c -= size_t(items[i].weight);
                }
            std::stable_sort(chosen.begin(), chosen.end(), higher);
            return chosen;
        }

        // Beside a part in a strip: the highest part that fits; above it, its column.
        void strip(std::optional<Free> s, bool withColumns)
        {
            if (withColumns && s && packer.m_choice == StripChoice::Knapsack) {
                // The chosen parts are held back, so that the columns above them take others.
                const std::vector<Orientation> chosen = knapsack(*s);
                for (const Orientation &o : chosen)
                    --counts[size_t(o.kind)];
                for (const Orientation &o : chosen) {
                    ++counts[size_t(o.kind)];
                    if (!s || !fits(*s, o)) continue;
                    const Split split = put(*s, o, false);
                    column(split.beside);
                    s = split.outer;
                }
            }
            while (s) {
                const Orientation *o = packer.m_choice == StripChoice::Highest ? firstFit(packer.m_byHeight, *s, true)
                                                                               : largestFit(packer.m_byHeight, *s);
                if (!o) {
                    sheet.rest.push_back(*s);
                    return;
                }
                const Split split = put(*s, *o, false);
                if (withColumns)
                    column(split.beside);
                else if (split.beside)
                    sheet.rest.push_back(*split.beside);
                s = split.outer;
            }
        }

        // Parts stacked in a column, each the widest that fits.
        void column(std::optional<Free> c)
        {
            while (c) {
                const Orientation *o = firstFit(packer.m_byWidth, *c, false);
                if (!o) {
                    sheet.rest.push_back(*c);
                    return;
                }
                const Split split = put(*c, *o, true);
                if (packer.m_fill == StripFill::ColumnsAndRows)
                    strip(split.beside, false);
                else if (split.beside)
                    sheet.rest.push_back(*split.beside);
                c = split.outer;
            }
        }
    };

    const Geometry *m_geometry;
    bool m_transposed;
    StripFill m_fill;
    StripChoice m_choice;
    std::vector<Orientation> m_openers;
    std::vector<Orientation> m_byHeight;
    std::vector<Orientation> m_byWidth;
};

// Fills a board part by part: each free piece (the largest, or the last made) takes the part, of the
// largest few that fit either way and cut either way first, after which a quick largest-first fill
// of the two rests places the most area. It sees past the next part, so it fills boards the strips
// leave a little emptier; it costs more than a strip packer per board.
class LookaheadFiller
{
public:
    LookaheadFiller(const Geometry &g, const std::vector<Kind> &kinds, int candidates, SplitRule rule, bool lastFirst)
        : m_geometry(g), m_kinds(kinds), m_order(sortedKinds(kinds, SortKey::Area)), m_candidates(candidates),
          m_rule(rule), m_lastFirst(lastFirst)
    {
    }

    Sheet fill(Counts &counts) const
    {
        // The kinds still to place, largest first: the scans below pass over nothing else.
        std::vector<int> live;
        for (int kind : m_order)
            if (counts[size_t(kind)] > 0) live.push_back(kind);
        Sheet sheet;
        std::vector<Free> pieces{m_geometry.board()};
        std::vector<int> taken;
        while (!pieces.empty()) {
            size_t largest = pieces.size() - 1;
            if (!m_lastFirst) {
                largest = 0;
                for (size_t i = 1; i < pieces.size(); ++i)
                    if (pieces[i].area() > pieces[largest].area()) largest = i;
            }
            const Free f = pieces[largest];
            pieces.erase(pieces.begin() + qsizetype(largest));
            bool found = false;
            qint64 bestValue = 0;
            Orientation best;
            bool bestAlong = true;
            int tried = 0;
            for (int kind : live) {
                if (tried == m_candidates) break;
                if (counts[size_t(kind)] == 0) continue;
                std::array<Orientation, 2> os;
                const int n = orientationsOf(m_kinds, kind, os);
                bool any = false;
                for (int j = 0; j < n; ++j) {
                    if (!fits(f, os[size_t(j)])) continue;
                    any = true;
                    for (bool along : {true, false}) {
                        // A part as long or as wide as the piece leaves one rest either way.
                        const Orientation &o = os[size_t(j)];
                        if (!along && (o.dx == f.r.dx || o.dy == f.r.dy)) continue;
                        --counts[size_t(kind)];
                        Sheet scratch;
                        const Split split = m_geometry.place(scratch, f, os[size_t(j)], along);
                        qint64 v = scratch.used;
                        if (split.outer) v += quickFill(*split.outer, live, counts, taken);
                        if (split.beside) v += quickFill(*split.beside, live, counts, taken);
                        for (int t : taken)
                            ++counts[size_t(t)];
                        taken.clear();
                        ++counts[size_t(kind)];
                        if (!found || v > bestValue) {
                            found = true;
                            bestValue = v;
                            best = os[size_t(j)];
                            bestAlong = along;
                        }
                    }
                }
                tried += any;
            }
            if (!found) {
                sheet.rest.push_back(f);
                continue;
            }
            --counts[size_t(best.kind)];
            const Split split = m_geometry.place(sheet, f, best, bestAlong);
            if (split.outer) pieces.push_back(*split.outer);
            if (split.beside) pieces.push_back(*split.beside);
        }
        return sheet;
    }

private:
    // The area a largest-first fill places in f; what it takes is added to taken and to counts.
    qint64 quickFill(const Free &f, const std::vector<int> &live, Counts &counts, std::vector<int> &taken) const
    {
        qint64 placed = 0;
        std::vector<Free> pieces{f};
        Sheet scratch;
        while (!pieces.empty()) {
            const Free r = pieces.back();
            pieces.pop_back();
            // Kinds of more area than the piece cannot fit: the scan starts past them.
            auto from = std::partition_point(live.begin(), live.end(),
                                             [&](int kind) { return m_kinds[size_t(kind)].area() > r.area(); });
            for (; from != live.end(); ++from) {
                const int kind = *from;
                if (counts[size_t(kind)] == 0) continue;
                std::array<Orientation, 2> os;
                const int n = orientationsOf(m_kinds, kind, os);
                int j = 0;
                while (j < n && !fits(r, os[size_t(j)]))
                    ++j;
                if (j == n) continue;
                --counts[size_t(kind)];
                taken.push_back(kind);
                const Orientation &o = os[size_t(j)];
                placed += qint64(o.dx) * o.dy;
                scratch.placed.clear();
                scratch.cuts.clear();
                const Split split = m_geometry.place(scratch, r, o, alongFirst(m_rule, r, o));
                if (split.outer) pieces.push_back(*split.outer);
                if (split.beside) pieces.push_back(*split.beside);
                break;
            }
        }
        return placed;
    }

    const Geometry &m_geometry;
    const std::vector<Kind> &m_kinds;
    std::vector<int> m_order;
    int m_candidates;
    SplitRule m_rule;
    bool m_lastFirst;
};

// Board by board, each filled by whichever strip packer (or the lookahead filler) fills it most.
Layout packSheetwise(const StopCheck &stopIfAsked, std::vector<StripPacker> packers, Counts counts, qint64 remaining,
                     const std::vector<LookaheadFiller> &lookahead = {})
{
    Layout sheets;
    while (remaining > 0) {
        stopIfAsked();
        Sheet best;
        Counts bestCounts;
        for (StripPacker &p : packers) {
            p.compact(counts);
            Counts c = counts;
            Sheet s = p.fillSheet(c);
            if (bestCounts.empty() || s.used > best.used || (s.used == best.used && s.stages < best.stages)) {
                best = std::move(s);
                bestCounts = std::move(c);
            }
        }
        for (const LookaheadFiller &filler : lookahead) {
            Counts c = counts;
            Sheet s = filler.fill(c);
            if (s.used > best.used) {
                best = std::move(s);
                bestCounts = std::move(c);
            }
        }
        remaining -= qint64(best.placed.size());
        counts = std::move(bestCounts);
        sheets.push_back(std::move(best));
    }
    return sheets;
}

qint64 largestRest(const Sheet &s)
{
    qint64 best = 0;
    for (const Free &f : s.rest)
        best = std::max(best, f.area());
    return best;
}

int stagesOf(const Layout &sheets)
{
    int stages = 0;
    for (const Sheet &s : sheets)
        stages = std::max(stages, s.stages);
    return stages;
}

// Fewer boards first, then fewer stages, then a larger piece left on the last board.
bool better(const Layout &a, const Layout &b)
{
    if (a.size() != b.size()) return a.size() < b.size();
    const int sa = stagesOf(a), sb = stagesOf(b);
    if (sa != sb) return sa < sb;
    return !a.empty() && largestRest(a.back()) > largestRest(b.back());
}

class Planner
{
public:
    Planner(const std::vector<Kind> &kinds, int length, int width, int kerf, StopCheck stopIfAsked)
        : m_kinds(kinds), m_transposedKinds(transposed(kinds)), m_geometry(length, width, kerf),
          m_transposedGeometry(width, length, kerf), m_stopIfAsked(stopIfAsked)
    {
    }

    // How many lookahead fillers join the strip packers board by board. Jobs of a few hundred
    // pieces take all four; a small job one, so that it still follows every edit at once, and the
    // tails the last pass re-plans none; on large jobs they cost more than they gain.
    static int lookaheadsFor(qint64 pieces, bool wholeJob)
    {
        if (pieces > 1000) return 0;
        if (pieces > 150) return 4;
        return wholeJob ? 1 : 0;
    }

    // Every packer in the variants the size of the job allows; the best layout.
    Layout best(const Counts &counts, qint64 pieces, bool wholeJob = false) const
    {
        const int lookaheads = lookaheadsFor(pieces, wholeJob);
        Layout best;
        auto consider = [&](Layout layout) {
            if (best.empty() || better(layout, best)) best = std::move(layout);
            m_stopIfAsked();
        };
        std::vector<StripPacker> strips;
        for (bool across : {false, true})
            for (bool lying : {true, false})
                for (StripFill fill : {StripFill::Columns, StripFill::ColumnsAndRows})
                    for (StripChoice choice : {StripChoice::Highest, StripChoice::Largest, StripChoice::Knapsack})
                        strips.emplace_back(across ? m_transposedGeometry : m_geometry,
                                            across ? m_transposedKinds : m_kinds, across, lying, fill, choice);
        for (const StripPacker &p : strips)
            consider(p.pack(counts, pieces));
        consider(packSheetwise(m_stopIfAsked, strips, counts, pieces));
        if (lookaheads > 0) {
            std::vector<LookaheadFiller> fillers;
            for (const auto &[rule, lastFirst] :
                 {std::pair(SplitRule::LargerRest, false), std::pair(SplitRule::AlongFirst, true),
                  std::pair(SplitRule::LargerRest, true), std::pair(SplitRule::AlongFirst, false)})
                if (fillers.size() < size_t(lookaheads)) fillers.emplace_back(m_geometry, m_kinds, 8, rule, lastFirst);
            consider(packSheetwise(m_stopIfAsked, strips, counts, pieces, fillers));
        }
        // Part by part only on small jobs: on larger ones the strips with a knapsack always did as
        // well, and leaving it keeps the time about linear in the pieces.
        if (pieces > 300) return best;
        for (bool across : {false, true}) {
            const std::vector<Kind> &kinds = across ? m_transposedKinds : m_kinds;
            const Geometry &g = across ? m_transposedGeometry : m_geometry;
            for (SortKey key : {SortKey::Area, SortKey::LongSide, SortKey::Perimeter}) {
                const std::vector<int> order = sortedKinds(kinds, key);
                for (Select select : {Select::ShortSide, Select::FirstSheet})
                    for (SplitRule rule : {SplitRule::AlongFirst, SplitRule::LargerRest, SplitRule::ShorterLeftover}) {
                        Layout layout = packByPart(g, kinds, counts, order, select, rule);
                        consider(across ? transposedBack(std::move(layout)) : std::move(layout));
                    }
            }
        }
        return best;
    }

    // Tries to move every part of the last board into the free rests of the others; repeats
    // while a board empties. Then packs the parts of the last two or three boards anew.
    void improve(Layout &sheets) const
    {
        while (sheets.size() > 1 && emptyLast(sheets)) {
        }
        for (size_t k : {size_t(3), size_t(2)}) {
            if (sheets.size() < k) continue;
            Counts counts(m_kinds.size(), 0);
            qint64 pieces = 0;
            for (size_t s = sheets.size() - k; s < sheets.size(); ++s)
                for (const Placed &p : sheets[s].placed) {
                    ++counts[size_t(p.kind)];
                    ++pieces;
                }
            Layout tail = best(counts, pieces);
            if (tail.size() < k) {
                sheets.resize(sheets.size() - k);
                for (Sheet &s : tail)
                    sheets.push_back(std::move(s));
                while (sheets.size() > 1 && emptyLast(sheets)) {
                }
            }
        }
    }

private:
    bool emptyLast(Layout &sheets) const
    {
        Layout trial(sheets.begin(), sheets.end() - 1);
        for (Sheet &s : trial) {
            for (Free &f : s.rest)
                s.free.push_back(f);
            s.rest.clear();
        }
        std::vector<Placed> moving = sheets.back().placed;
        std::stable_sort(moving.begin(), moving.end(), [](const Placed &a, const Placed &b) {
            return qint64(a.r.dx) * a.r.dy > qint64(b.r.dx) * b.r.dy;
        });
        for (const Placed &p : moving) {
            std::array<Orientation, 2> os;
            const int n = orientationsOf(m_kinds, p.kind, os);
            BestFit fit;
            for (size_t s = 0; s < trial.size(); ++s)
                fit.consider(s, trial[s].free, os, n);
            if (!fit.found) return false;
            Sheet &sheet = trial[fit.sheet];
            const Free f = sheet.free[fit.free];
            sheet.free.erase(sheet.free.begin() + qsizetype(fit.free));
            const Orientation &o = os[size_t(fit.orientation)];
            const Split split = m_geometry.place(sheet, f, o, alongFirst(SplitRule::LargerRest, f, o));
            keep(sheet, split.outer);
            keep(sheet, split.beside);
        }
        for (Sheet &s : trial) {
            for (Free &f : s.free)
                s.rest.push_back(f);
            s.free.clear();
        }
        sheets = std::move(trial);
        return true;
    }

    const std::vector<Kind> &m_kinds;
    std::vector<Kind> m_transposedKinds;
    Geometry m_geometry;
    Geometry m_transposedGeometry;
    StopCheck m_stopIfAsked;
};

bool isOffcut(const CutRect &r, const CutBoard &board)
{
    const int lo = std::min(r.dx, r.dy), hi = std::max(r.dx, r.dy);
    return lo >= board.minOffcutWidth && hi >= board.minOffcutLength;
}

} // namespace

qint64 CuttingPlanAreaBound(const std::vector<CutPart> &parts, const CutBoard &board)
{
    const qint64 l = board.length - 2 * qint64(board.trim), w = board.width - 2 * qint64(board.trim);
    if (l <= 0 || w <= 0) return 0;
    // Thousands of parts of 32767 pieces each can pass what a qint64 holds before the division.
    __int128 area = 0;
    for (const CutPart &p : parts)
        if (p.length > 0 && p.width > 0 && p.quantity > 0) area += __int128(qint64(p.length) * p.width) * p.quantity;
    return qint64((area + l * w - 1) / (l * w));
}

CuttingPlan MakeCuttingPlan(const std::vector<CutPart> &parts, const CutBoard &board, const CutPlanStop &stop)
{
    CuttingPlan plan;
    const qint64 length = board.length - 2 * qint64(board.trim), width = board.width - 2 * qint64(board.trim);
    const int kerf = std::max(board.kerf, 0);

    // Kinds: parts of the same size and freedom, in the order of their first part.
    std::vector<Kind> kinds;
    std::vector<std::vector<std::pair<int, int>>> partsOfKind; // (part, quantity) in input order
    std::map<std::tuple<int, int, bool>, int> kindOf;
    Counts counts;
    qint64 pieces = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const CutPart &p = parts[i];
        if (p.quantity <= 0) continue;
        const bool fitsAsIs = p.length <= length && p.width <= width;
        const bool fitsTurned = !p.grain && p.width <= length && p.length <= width;
        if (p.length <= 0 || p.width <= 0 || (!fitsAsIs && !fitsTurned)) {
            plan.tooLarge.push_back(int(i));
            continue;
        }
        Kind k{p.length, p.width, !p.grain};
        // A part that fits one way only is placed that way; one that may turn is kept long side first.
        if (k.canTurn && (!fitsAsIs || !fitsTurned)) {
            if (!fitsAsIs) std::swap(k.l, k.w);
            k.canTurn = false;
        } else if (k.canTurn && k.l < k.w) {
            std::swap(k.l, k.w);
        }
        const auto [it, added] = kindOf.try_emplace({k.l, k.w, k.canTurn}, int(kinds.size()));
        if (added) {
            kinds.push_back(k);
            partsOfKind.emplace_back();
            counts.push_back(0);
        }
        partsOfKind[size_t(it->second)].emplace_back(int(i), p.quantity);
        counts[size_t(it->second)] += p.quantity;
        pieces += p.quantity;
    }
    if (pieces == 0) return plan;

    const Planner planner(kinds, int(length), int(width), kerf, StopCheck{&stop});
    Layout sheets;
    try {
        sheets = planner.best(counts, pieces, true);
        planner.improve(sheets);
    } catch (const PlanStopped &) {
        CuttingPlan stopped;
        stopped.stopped = true;
        return stopped;
    }

    // A piece of a kind is given to that kind's parts in input order.
    std::vector<size_t> nextPart(kinds.size(), 0);
    std::vector<int> usedOfPart(kinds.size(), 0);
    const int t = board.trim;
    auto offset = [t](CutRect r) {
        r.x += t;
        r.y += t;
        return r;
    };
    for (const Sheet &s : sheets) {
        PlannedBoard b;
        for (const Placed &p : s.placed) {
            const size_t k = size_t(p.kind);
            auto &owners = partsOfKind[k];
            if (usedOfPart[k] == owners[nextPart[k]].second) {
                ++nextPart[k];
                usedOfPart[k] = 0;
            }
            ++usedOfPart[k];
            const int part = owners[nextPart[k]].first;
            b.parts.push_back({part, offset(p.r), p.r.dx != parts[size_t(part)].length});
            b.usedArea += qint64(p.r.dx) * p.r.dy;
        }
        for (SawCut c : s.cuts) {
            c.x += t;
            c.y += t;
            b.cuts.push_back(c);
        }
        for (const Free &f : s.rest)
            if (isOffcut(f.r, board)) b.offcuts.push_back(offset(f.r));
        std::stable_sort(b.offcuts.begin(), b.offcuts.end(),
                         [](const CutRect &a, const CutRect &c) { return qint64(a.dx) * a.dy > qint64(c.dx) * c.dy; });
        plan.usedArea += b.usedArea;
        plan.boardsArea += qint64(board.length) * board.width;
        plan.stages = std::max(plan.stages, s.stages);
        plan.boards.push_back(std::move(b));
    }
    return plan;
}

namespace
{

// A dual feasible function on one side of the board, as integers: sizes of parts that fit side by
// side in a capacity keep fitting after the mapping (their values sum to at most the capacity's).
// Parts below the threshold count nothing, above capacity - threshold the whole board (Fekete and
// Schepers' U), then sizes round down to (k + 1)ths of the capacity (their u^k) when k > 0.
struct SideFunction {
    qint64 threshold2 = 0; // twice the threshold
    int k = 0;
};

// Values are numerators over 6 × capacity, so that every k up to 3 divides evenly.
qint64 valueOf(const SideFunction &f, qint64 c, qint64 capacity)
{
    if (2 * c > 2 * capacity - f.threshold2)
        c = capacity;
    else if (2 * c < f.threshold2)
        c = 0;
    if (f.k == 0 || (qint64(f.k + 1) * c) % capacity == 0) return 6 * c;
    return (qint64(f.k + 1) * c / capacity) * (6 * capacity / f.k);
}

std::vector<SideFunction> sideFunctions(std::vector<qint64> sizes, qint64 capacity)
{
    // Thresholds where a part's value changes: at its own size when it is small, just past the
    // rest beside it when it is large. A dozen spread over them keeps the bound quick.
    std::vector<qint64> thresholds;
    for (qint64 c : sizes) {
        if (2 * c <= capacity) thresholds.push_back(2 * c);
        if (2 * (capacity - c + 1) <= capacity) thresholds.push_back(2 * (capacity - c + 1));
    }
    std::sort(thresholds.begin(), thresholds.end());
    thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
    constexpr size_t Spread = 16;
    std::vector<qint64> chosen{0, capacity};
    for (size_t i = 0; i < std::min(Spread, thresholds.size()); ++i)
        chosen.push_back(thresholds[i * thresholds.size() / std::min(Spread, thresholds.size())]);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<SideFunction> functions;
    for (qint64 t : chosen)
        for (int k = 0; k <= 3; ++k)
            functions.push_back({t, k});
    return functions;
}

} // namespace

qint64 CuttingPlanLowerBound(const std::vector<CutPart> &parts, const CutBoard &board)
{
    const qint64 length = board.length - 2 * qint64(board.trim), width = board.width - 2 * qint64(board.trim);
    if (length <= 0 || width <= 0) return 0;
    // Parts a kerf apart on the board are, grown by one kerf each, parts side by side on the board
    // grown by one kerf: the bounds below need no kerf after that.
    const qint64 k = std::max(board.kerf, 0);
    const qint64 capX = length + k, capY = width + k;
    struct Item {
        std::array<std::pair<qint64, qint64>, 2> ways;
        int n = 0;
        qint64 count = 0;
    };
    std::map<std::tuple<int, int, bool>, qint64> counts;
    for (const CutPart &p : parts)
        if (p.length > 0 && p.width > 0 && p.quantity > 0) counts[{p.length, p.width, p.grain}] += p.quantity;
    std::vector<Item> items;
    std::vector<qint64> xs, ys;
    for (const auto &[key, count] : counts) {
        const auto [l, w, grain] = key;
        Item item;
        item.count = count;
        if (l <= length && w <= width) item.ways[size_t(item.n++)] = {l + k, w + k};
        if (!grain && l != w && w <= length && l <= width) item.ways[size_t(item.n++)] = {w + k, l + k};
        if (item.n == 0) continue;
        for (int j = 0; j < item.n; ++j) {
            xs.push_back(item.ways[size_t(j)].first);
            ys.push_back(item.ways[size_t(j)].second);
        }
        items.push_back(item);
    }
    if (items.empty()) return 0;
    const std::vector<SideFunction> fx = sideFunctions(xs, capX), fy = sideFunctions(ys, capY);
    // The values of every function on every item's ways, so that the pairs only multiply.
    std::vector<std::vector<std::array<qint64, 2>>> vx(fx.size()), vy(fy.size());
    for (size_t f = 0; f < fx.size(); ++f)
        for (const Item &item : items)
            vx[f].push_back(
                {valueOf(fx[f], item.ways[0].first, capX), item.n > 1 ? valueOf(fx[f], item.ways[1].first, capX) : 0});
    for (size_t f = 0; f < fy.size(); ++f)
        for (const Item &item : items)
            vy[f].push_back({valueOf(fy[f], item.ways[0].second, capY),
                             item.n > 1 ? valueOf(fy[f], item.ways[1].second, capY) : 0});
    const __int128 boardValue = __int128(6 * capX) * (6 * capY);
    qint64 best = 0;
    for (size_t a = 0; a < fx.size(); ++a)
        for (size_t b = 0; b < fy.size(); ++b) {
            // A part may lie either way it fits, so it counts the smaller of its values.
            __int128 sum = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                __int128 v = __int128(vx[a][i][0]) * vy[b][i][0];
                if (items[i].n > 1) v = std::min(v, __int128(vx[a][i][1]) * vy[b][i][1]);
                sum += v * items[i].count;
            }
            best = std::max(best, qint64((sum + boardValue - 1) / boardValue));
        }
    return best;
}
