#pragma once

#include <QString>
#include <QVector>

namespace GeneticResult {

// The ratio of classes in whole numbers, as a legend shows it: each class's probability times
// the total of its view (the "Total :" of that list) must be a whole number; the counts are
// then divided by their greatest common divisor and joined by ":" in the given order
// ("9:3:3:1"). Returns an empty string when some count is not whole (within a relative 1e-9),
// when a count is too large to be exact in a double, or when there is no class.
QString WholeNumberRatio(const QVector<double> &probabilities, double total);

// The same ratio for display, with spaces around the separators ("9 : 3 : 3 : 1").
QString SpacedRatio(const QString &ratio);

} // namespace GeneticResult
