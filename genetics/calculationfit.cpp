/*
 * Turns a prepared PunnettCalculation into the inputs of the goodness-of-fit test: the expected
 * classes with their probabilities and ratio total, and the counts of its simulation. Both refuse
 * more unique results than MaxClasses.
 */
#include "genetics/calculationfit.h"

#include "genetics/combinedresults.h"
#include "genetics/punnettcalculation.h"

#include <cmath>

namespace GoodnessOfFit {

bool ExpectedClassesOf(const PunnettCalculation& calculation, ExpectedClasses& expected, Problem& problem) {
    const quint64 unique = calculation.uniqueCount();
    if (unique > quint64(MaxClasses)) {
        problem = {ProblemKind::TooManyClasses, QString::number(unique), QString::number(MaxClasses)};
        return false;
    }
    ExpectedClasses classes;
    // One page from row 0 covering every unique result, without simulation, gives each class's
    // text and probability.
    for (const PunnettRow& row : calculation.rows(0, int(unique), false))
        classes.classes.append({row.text, row.probability});
    // "Total :" may have been replaced by the sample size; the ratio needs the cross's own.
    CombinedTotal total(calculation.category());
    classes.ratioTotal = ApplyAll(total, calculation.models()).Total();
    expected = classes;
    return true;
}

QVector<qint64> SimulatedCountsOf(const PunnettCalculation& calculation) {
    QVector<qint64> counts;
    const quint64 unique = calculation.uniqueCount();
    if (!calculation.hasSimulation() || unique > quint64(MaxClasses))
        return counts;
    for (const PunnettRow& row : calculation.rows(0, int(unique), true))
        counts.append(qint64(std::llround(row.ratio)));
    // A row count other than uniqueCount gives an empty vector, the same as having no simulation.
    if (quint64(counts.size()) != unique)
        counts.clear();
    return counts;
}

} // namespace GoodnessOfFit
