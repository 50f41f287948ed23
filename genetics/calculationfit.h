#pragma once
// The goodness-of-fit test of a Punnett calculation: its current view as expected classes,
// and its simulated sample as observed counts.
#include "genetics/goodnessoffit.h"

class PunnettCalculation;

namespace GoodnessOfFit {

// The classes of the prepared view (gametes, genotypes, phenotypes or trait phenotypes) in
// the results table's order, with the view's own total for the ratio. False with the problem
// when the view has more than MaxClasses classes.
bool ExpectedClassesOf(const PunnettCalculation& calculation, ExpectedClasses& expected, Problem& problem);

// The simulated counts of those classes, in the same order; empty without a simulation of
// the current preparation.
QVector<qint64> SimulatedCountsOf(const PunnettCalculation& calculation);

} // namespace GoodnessOfFit
