#pragma once
#include "genetics/randomsimulator.h"

#include <QVector>

// Random counts drawn with the program's own generator: a binomial count in a few uniform
// numbers whatever the number of trials, and a multinomial sample of size n as a chain of
// binomials (each class takes its share of what the classes before it left), so one sample
// costs a few draws per class instead of one per observation.

// The number of successes in `trials` trials of probability `p` (clamped to 0..1), by
// Boost.Random's binomial distribution (inversion for small means, Hoermann's BTRD above)
// fed with `generator`.
qint64 BinomialDraw(RndGenerator& generator, qint64 trials, double p);

// Draws prepared for a fixed set of class probabilities.
class MultinomialSampler {
public:
    // `probabilities` need not add up to 1; they are taken relative to their sum.
    explicit MultinomialSampler(const QVector<double>& probabilities);
    // One sample of size n: counts[i] for class i, adding up to n.
    void Draw(RndGenerator& generator, qint64 n, QVector<qint64>& counts) const;

private:
    QVector<double> conditional; // class i's share of the classes from i on
};
