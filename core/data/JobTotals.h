#pragma once

#include <QVector>
#include <QtGlobal>

#include <array>

// The arithmetic of the job calculation, apart from the database: from the values of a job's
// products and parts to the totals of its materials. Exact integer sums, no allowance.
namespace JobTotals
{

struct Product {
    int key = 0;
    qint32 ks = 0; // pieces of the product to be made
};

struct Part {
    int product = 0; // key of its product
    qint32 ks = 0;   // pieces per piece of the product
    qint64 length = 0, width = 0;
    int material = 0;                      // board key; 0 none
    std::array<int, 4> strips{0, 0, 0, 0}; // strip key per edge 1..4; 0 none
};

struct Total {
    int key = 0;
    qint64 count = 0;      // pieces of parts (board) or edged edges (strip)
    qint64 amount = 0;     // area (board) or length (strip)
    bool overflow = false; // the amount does not fit 64 bits
};

// The largest count that a material row can store.
inline constexpr qint64 MaxCount = 32767;

struct Result {
    // Every material of the job in the given order, then keys that parts name but no material
    // holds (0 for parts without a board), in order of first appearance.
    QVector<Total> totals;
    int partsWithoutProduct = 0; // counted with the product before them (the first one at the start)
    // The first material of the job whose total cannot be stored, or -1.
    int unfit = -1; // index into totals
};

Result Compute(const QVector<int> &materials, const QVector<Product> &products, const QVector<Part> &parts);

// Whether a total can be stored in a material row.
inline bool Fits(const Total &t)
{
    return !t.overflow && t.count >= -MaxCount - 1 && t.count <= MaxCount;
}

} // namespace JobTotals
