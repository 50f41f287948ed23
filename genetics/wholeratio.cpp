/*
 * Turns the probabilities of a cross into a whole-number ratio such as "1:2:1", reduced by the
 * greatest common divisor, or an empty string when any count is not whole. SpacedRatio only
 * reformats that text.
 */
#include "genetics/wholeratio.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace GeneticResult {

QString WholeNumberRatio(const QVector<double> &probabilities, double total)
{
    if (probabilities.isEmpty() || !std::isfinite(total) || total <= 0)
        return QString();
    // 2^53: beyond it a double no longer holds every whole number.
    constexpr double exactLimit = 9007199254740992.0;
    QVector<std::uint64_t> counts;
    counts.reserve(probabilities.size());
    std::uint64_t divisor = 0;
    for (double p : probabilities) {
        // With probabilities 0.25, 0.5 and 0.25 and a total of 16, the counts are 4, 8 and 4.
        // Their gcd is 4, which gives "1:2:1".
        const double count = p * total;
        // Rejecting counts under 0.5 also keeps every value at 1 or more, so the divisor is never
        // 0.
        if (!std::isfinite(count) || count < 0.5 || count >= exactLimit)
            return QString();
        const double whole = std::round(count);
        // The tolerance is relative to the count, so large counts may carry proportionally the
        // same rounding noise.
        if (std::fabs(count - whole) > 1e-9 * whole)
            return QString();
        const auto value = static_cast<std::uint64_t>(whole);
        counts.append(value);
        // gcd(0, x) is x, so the first count seeds the divisor.
        divisor = std::gcd(divisor, value);
    }
    QString ratio;
    for (std::uint64_t value : counts) {
        if (!ratio.isEmpty())
            ratio += QLatin1Char(':');
        ratio += QString::number(value / divisor);
    }
    return ratio;
}

QString SpacedRatio(const QString &ratio)
{
    QString spaced = ratio;
    // "1:2:1" becomes "1 : 2 : 1".
    return spaced.replace(QLatin1Char(':'), QLatin1String(" : "));
}

} // namespace GeneticResult
