#include "core/plan/JobCost.h"

#include "core/plan/JobPlan.h"
#include "core/units/Basic.h"

#include <charconv>
#include <cmath>

namespace
{
// A decimal number's digits rounded half away from zero to 4 decimals; nothing when it is not
// a positive number below MaxPrice.
std::optional<qint64> priceFromDecimal(std::string_view digits, int decimals, bool negative)
{
    // digits holds the whole number without its point; decimals of them follow the point.
    qint64 value = 0;
    int i = 0;
    const int keep = int(digits.size()) - decimals + 4; // the digits down to the fourth decimal
    for (; i < int(digits.size()) && i < keep; ++i) {
        value = value * 10 + (digits[size_t(i)] - '0');
        if (value > MaxPrice) return std::nullopt;
    }
    for (; i < keep; ++i)
        value *= 10;
    if (keep >= 0 && keep < int(digits.size()) && digits[size_t(keep)] >= '5') ++value;
    if (negative || value <= 0 || value > MaxPrice) return std::nullopt;
    return value;
}

std::optional<qint64> priceFromDouble(double price)
{
    if (!std::isfinite(price) || price <= 0 || price > double(MaxPrice / PriceScale)) return std::nullopt;
    // The shortest text that reads back as the same double: the decimal the supplier wrote.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, price, std::chars_format::fixed);
    if (ec != std::errc()) return std::nullopt;
    std::string digits;
    int decimals = 0;
    bool point = false;
    for (const char *c = text; c != end; ++c) {
        if (*c == '.') {
            point = true;
        } else {
            digits += *c;
            if (point) ++decimals;
        }
    }
    return priceFromDecimal(digits, decimals, false);
}

// A BCD value as the stock list keeps it: precision, sign and decimal places, then the digits as
// nibbles, high nibble first.
std::optional<qint64> priceFromBcd(const QByteArray &bcd)
{
    if (bcd.size() < 2) return std::nullopt;
    const int precision = quint8(bcd[0]);
    const bool negative = quint8(bcd[1]) & 0x80;
    const int places = quint8(bcd[1]) & 0x3F;
    if (precision > 64 || places > precision || bcd.size() < 2 + (precision + 1) / 2) return std::nullopt;
    std::string digits;
    for (int n = 0; n < precision; ++n) {
        const quint8 b = quint8(bcd[2 + n / 2]);
        const int digit = n % 2 == 0 ? b >> 4 : b & 0x0F;
        if (digit > 9) return std::nullopt;
        digits += char('0' + digit);
    }
    return priceFromDecimal(digits, places, negative);
}

// Rounds numerator / denominator half up (both positive); false when it does not fit 64 bits.
bool roundedQuotient(__int128 numerator, __int128 denominator, qint64 *result)
{
    const __int128 q = (numerator + denominator / 2) / denominator;
    if (q > std::numeric_limits<qint64>::max()) return false;
    *result = qint64(q);
    return true;
}

// The area of one board in hundredths of a millimetre squared per m²: 10^5 × 10^5.
constexpr __int128 SquareMetre = __int128(100000) * 100000;
constexpr __int128 Metre = 100000;
// ten-thousandths of a unit per cent
constexpr __int128 PricePerCent = PriceScale / 100;
} // namespace

std::optional<qint64> PriceFromStock(const QVariant &value)
{
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QByteArray) return priceFromBcd(value.toByteArray());
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? priceFromDouble(d) : std::nullopt;
}

JobCost ComputeJobCost(const JobPlan &plan, const std::vector<CostMaterial> &materials, const CostRules &rules)
{
    JobCost cost;
    bool currencySet = false;
    for (const CostMaterial &m : materials) {
        MaterialCost line;
        line.key = m.key;
        line.currency = m.currency;
        // What the material needs: boards of the plan, or metres of strip.
        __int128 quantity = 0, perUnit = 1;
        if (m.typ == 1) {
            for (const JobPlanMaterial &pm : plan.materials)
                if (pm.key == m.key) {
                    quantity = rules.pricePerBoard ? __int128(pm.plan.boards.size()) : __int128(pm.plan.boardsArea);
                    perUnit = rules.pricePerBoard ? 1 : SquareMetre;
                }
        } else {
            quantity = __int128(std::max<qint64>(m.length, 0)) +
                       __int128(std::max<qint64>(m.edges, 0)) * std::max<qint64>(rules.edgeAllowance, 0);
            perUnit = Metre;
        }
        if (quantity == 0) {
            line.status = MaterialCost::Priced;
        } else if (!m.price) {
            line.status = MaterialCost::NoPrice;
            cost.incomplete = true;
        } else {
            // quantity < 2^63 · 2^31 and price ≤ 10^10: the product stays far below 2^127.
            qint64 cents = 0;
            if (roundedQuotient(quantity * *m.price, perUnit * PricePerCent, &cents)) {
                line.status = MaterialCost::Priced;
                line.cents = cents;
            } else {
                line.status = MaterialCost::Overflow;
            }
        }
        if (line.status == MaterialCost::Overflow || __builtin_add_overflow(cost.cents, line.cents, &cost.cents))
            cost.overflow = true;
        if (line.status == MaterialCost::Priced && quantity != 0) {
            if (!currencySet)
                cost.currency = m.currency;
            else if (cost.currency != m.currency)
                cost.currency.clear();
            currencySet = true;
        }
        cost.materials.push_back(line);
    }
    if (cost.overflow) cost.cents = 0;
    return cost;
}

QString FormatMoney(qint64 cents, const QString &currency)
{
    QString text = FormatHundredths(cents);
    if (!currency.isEmpty()) text += QChar(0x00A0) + currency;
    return text;
}
