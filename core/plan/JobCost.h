#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

struct JobPlan;

// The cost of a job's materials at the supplier's prices. Money is held in integers: a price in
// ten-thousandths of the currency unit, an amount in hundredths (cents); no binary floating point
// after the stock list's value is read once.

inline constexpr qint64 PriceScale = 10000; // price units per currency unit
// The largest price taken: a million per m², per board or per metre.
inline constexpr qint64 MaxPrice = Q_INT64_C(1000000) * PriceScale;

// A stock list's price as ten-thousandths, rounded half away from zero at the decimal the
// supplier wrote (1.005 is 1.0050, not the binary 1.00499…); a float or a BCD value. Nothing for
// an empty cell, 0, a negative price, or one beyond MaxPrice: the material has no price.
std::optional<qint64> PriceFromStock(const QVariant &value);

struct CostMaterial {
    int key = 0;
    int typ = 0; // 1 board, 3 edging strip
    QString currency;
    std::optional<qint64> price; // ten-thousandths per m², per board or per metre; none: no price
    // Strips: the calculation's totals, edged edges and their length in hundredths of a millimetre.
    qint64 edges = 0;
    qint64 length = 0;
};

struct CostRules {
    bool pricePerBoard = false; // boards priced per board, not per m² of board
    qint64 edgeAllowance = 0;   // hundredths of a millimetre added to each edged edge
};

struct MaterialCost {
    int key = 0;
    enum Status { Priced, NoPrice, Overflow } status = NoPrice;
    qint64 cents = 0;
    QString currency;
};

struct JobCost {
    std::vector<MaterialCost> materials; // in the order given
    qint64 cents = 0;                    // the sum of the priced materials
    bool incomplete = false;             // a material with boards or strips to buy has no price
    bool overflow = false;               // an amount beyond 64 bits: no sum
    QString currency;                    // the one currency of every priced material, else empty
};

// Boards: the plan's boards of the material times its board's area (m²) or times one, times the
// price. Strips: (length + edges × allowance) in metres times the price. Each material's amount is
// rounded half up to cents, and the job's sum is the sum of those amounts. A material with nothing
// to buy costs 0 whether or not it has a price.
JobCost ComputeJobCost(const JobPlan &plan, const std::vector<CostMaterial> &materials, const CostRules &rules);

// "1 234,56" in the user's locale like the program's other numbers (FormatNumber), two decimals,
// grouped; the currency after it when there is one.
QString FormatMoney(qint64 cents, const QString &currency = {});
