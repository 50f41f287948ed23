#include "genetics/multinomial.h"

#include <boost/random/binomial_distribution.hpp>

#include <algorithm>

namespace {

// The generator as a uniform random number generator of the standard library's kind.
struct Engine {
    using result_type = quint32;
    static constexpr result_type min() { return 1; }
    static constexpr result_type max() { return quint32(RNDBaseMax) - 1; }
    result_type operator()() { return result_type(generator.Next()); }
    RndGenerator& generator;
};

} // namespace

qint64 BinomialDraw(RndGenerator& generator, qint64 trials, double p) {
    if (trials <= 0 || !(p > 0.0))
        return 0;
    if (p >= 1.0)
        return trials;
    Engine engine{generator};
    boost::random::binomial_distribution<qint64, double> distribution(trials, p);
    return std::clamp<qint64>(distribution(engine), 0, trials);
}

MultinomialSampler::MultinomialSampler(const QVector<double>& probabilities) {
    conditional.resize(probabilities.size());
    // The sums from the end, so that each class is weighed against exactly what is left.
    double rest = 0.0;
    for (int i = probabilities.size() - 1; i >= 0; --i) {
        const double p = probabilities.at(i) > 0.0 ? probabilities.at(i) : 0.0;
        rest += p;
        conditional[i] = rest > 0.0 ? std::min(1.0, p / rest) : 0.0;
    }
}

void MultinomialSampler::Draw(RndGenerator& generator, qint64 n, QVector<qint64>& counts) const {
    counts.resize(conditional.size());
    qint64 left = n;
    for (int i = 0; i < conditional.size(); ++i) {
        const qint64 count = left > 0 ? BinomialDraw(generator, left, conditional.at(i)) : 0;
        counts[i] = count;
        left -= count;
    }
    // Probabilities that do not add up exactly leave the last share to rounding.
    if (left > 0 && !counts.isEmpty())
        counts.last() += left;
}
