/*
 * Runs a chi-square goodness-of-fit test of observed counts against the class probabilities of a
 * cross. Typed counts pass through ParseCount, and MatchCounts puts named counts into class order.
 * Evaluate fills a FitResult with per-class figures, the statistic, the degrees of freedom, the
 * Boost.Math upper-tail p-value and whether a Monte Carlo p-value is wanted. RunMonteCarlo then
 * stores that p-value, which from then on decides the verdict. Each failure is a Problem whose
 * English source SourceOf picks and ProblemText fills in through a caller-given translator, while
 * the Format functions and VerdictText write the numbers as text.
 */
#include "genetics/goodnessoffit.h"

#include "genetics/enginemessage.h"
#include "genetics/multinomial.h"
#include "genetics/wholeratio.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace GoodnessOfFit {

namespace {

// Texts in the context "GoodnessOfFit" (the page translates them, the tool writes them as they are).
const char* const differText =
    QT_TRANSLATE_NOOP("GoodnessOfFit", "The counts differ from the expected ratio (p = %1 < %2).");
const char* const agreeText = QT_TRANSLATE_NOOP("GoodnessOfFit", "The counts agree with the expected ratio (p = %1).");
const char* const agreeWithRatioText =
    QT_TRANSLATE_NOOP("GoodnessOfFit", "The counts agree with the expected ratio %1 (p = %2).");

// Returns the untranslated source text. The switch returns for every enumerator, so the empty
// string is reached only for a value outside the enum. In the CountTooLarge text, %2 is the limit
// and %1 the typed text.
const char* SourceOf(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::NegativeCount:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "A count cannot be negative: %1");
    case ProblemKind::FractionalCount:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "A count is a whole number, not %1");
    case ProblemKind::NotANumber:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "A count is a number, not \"%1\"");
    case ProblemKind::CountTooLarge:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "A count is at most %2, not %1");
    case ProblemKind::UnknownClass:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "The cross cannot give the class \"%1\"");
    case ProblemKind::RepeatedClass:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "The class \"%1\" is counted twice");
    case ProblemKind::MalformedEntry:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "Write each count as CLASS=COUNT, not \"%1\"");
    case ProblemKind::MalformedLine:
        return QT_TRANSLATE_NOOP("GoodnessOfFit",
                                 "Each line holds a class and its count, separated by a tab or a comma, "
                                 "not \"%1\"");
    case ProblemKind::CountsForClasses:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "There are %1 counts for %2 classes");
    case ProblemKind::NoObservations:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "There are no observations: the counts add up to 0");
    case ProblemKind::TooFewClasses:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "The test needs at least two classes");
    case ProblemKind::TooManyClasses:
        return QT_TRANSLATE_NOOP("GoodnessOfFit",
                                 "The test needs fewer classes: this view has %1, the test takes at most %2");
    case ProblemKind::UnreadableFile:
        return QT_TRANSLATE_NOOP("GoodnessOfFit", "Cannot read file: %1 %2");
    }
    return "";
}

// A text shortened for a message: a pasted megabyte is not shown whole.
QString Shown(const QString& text) {
    constexpr int longest = 60;
    return text.size() <= longest ? text : text.left(longest) + QStringLiteral("...");
}

// Expected counts n x p with the probabilities taken relative to their sum: the same numbers
// for the observed counts and for every Monte Carlo sample.
// (O - E)^2 / E of one class. The probabilities of a cross carry rounding errors (a class of
// linked genes sums products of shares such as 0.41 and 0.39), so n x p may miss the whole
// count it stands for by a few units in the last place: a count within a relative 1e-12 of
// its expected count is that count, and exact expected counts fit with chi-square 0 and p 1.
double Contribution(qint64 observed, double expected) {
    const double difference = double(observed) - expected;
    // Observed 30 against 29.999999999999996 differs by about 4e-15, which is under 1e-12 x 30,
    // and contributes 0. Observed 3 against 4 contributes 1 / 4 = 0.25. The max with 1.0 makes the
    // tolerance absolute for expected counts below one.
    if (std::fabs(difference) <= 1e-12 * std::max(1.0, expected))
        return 0.0;
    return difference * difference / expected;
}

// With {9, 3, 3, 1} and n = 160 the sum is 16, and the expected counts are 90, 30, 30 and 10 (160
// x 9 / 16 = 90).
QVector<double> ExpectedCounts(const QVector<double>& probabilities, qint64 n) {
    const double sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    QVector<double> expected;
    expected.reserve(probabilities.size());
    for (double p : probabilities)
        expected.append(double(n) * (p / sum));
    return expected;
}

// Removes trailing zeros of a fixed-point number ("0.050" -> "0.05", "1.000" -> "1").
QString TrimZeros(QString text) {
    // Without a decimal point the zeros belong to the whole number: "100" must not become "1".
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

// The default translator returns the source as written, read as UTF-8.
QString English(const char* source) {
    return QString::fromUtf8(source);
}

QString ProblemTitle() {
    return QString::fromUtf8(EngineMessages::titleSource(MessageTitle::Page));
}

QString ProblemText(const Problem& problem, const Translate& translate) {
    QString text = translate(SourceOf(problem.kind));
    // Each text gets as many details as it has placeholders, and the two texts without one are
    // returned as they are. The two-argument arg fills both markers in one pass, so a typed detail
    // containing "%2" is not filled in again.
    switch (problem.kind) {
    case ProblemKind::NoObservations:
    case ProblemKind::TooFewClasses:
        return text;
    case ProblemKind::CountTooLarge:
        return text.arg(Shown(problem.detail), QString::number(MaxCount));
    case ProblemKind::CountsForClasses:
    case ProblemKind::TooManyClasses:
    case ProblemKind::UnreadableFile:
        return text.arg(Shown(problem.detail), problem.detail2);
    default:
        return text.arg(Shown(problem.detail));
    }
}

bool ParseCount(const QString& typed, qint64& count, Problem& problem) {
    // The whole-number read comes first so that counts up to MaxCount stay exact. Text it rejects,
    // such as "315.0", "3.15e2" or a number past the qint64 range, falls through to the double
    // read below.
    const QString text = typed.trimmed();
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok) {
        if (whole < 0) {
            problem = {ProblemKind::NegativeCount, text, {}};
            return false;
        }
        if (whole > MaxCount) {
            problem = {ProblemKind::CountTooLarge, text, {}};
            return false;
        }
        count = whole;
        return true;
    }
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        problem = {ProblemKind::NotANumber, text, {}};
        return false;
    }
    // The checks run in this order, so "-2.5" is reported as negative rather than fractional, and
    // "3.15e2" passes them all as 315.
    if (value < 0) {
        problem = {ProblemKind::NegativeCount, text, {}};
        return false;
    }
    if (value != std::floor(value)) {
        problem = {ProblemKind::FractionalCount, text, {}};
        return false;
    }
    // A whole number beyond qint64, such as "1e20" or "99999999999999999999", reaches this check
    // and is reported as too large.
    if (value > double(MaxCount)) {
        problem = {ProblemKind::CountTooLarge, text, {}};
        return false;
    }
    count = qint64(value);
    return true;
}

bool MatchCounts(const QVector<ExpectedClass>& classes, const QVector<NamedCount>& counts,
                 QVector<qint64>& observed, Problem& problem) {
    QHash<QString, int> position;
    // The map is filled from the last class to the first, so when two classes share a name the
    // first one's index is the one that stays.
    for (int i = classes.size() - 1; i >= 0; --i)
        position.insert(classes.at(i).name, i);
    QVector<qint64> matched(classes.size(), 0);
    QVector<bool> named(classes.size(), false);
    for (const NamedCount& entry : counts) {
        const auto found = position.constFind(entry.name);
        if (found == position.constEnd()) {
            problem = {ProblemKind::UnknownClass, entry.name, {}};
            return false;
        }
        if (named.at(found.value())) {
            problem = {ProblemKind::RepeatedClass, entry.name, {}};
            return false;
        }
        named[found.value()] = true;
        matched[found.value()] = entry.count;
    }
    // observed is written only after every entry has matched, so on failure it keeps what it held.
    observed = matched;
    return true;
}

double ChiSquareOf(const QVector<qint64>& observed, const QVector<double>& expected) {
    double sum = 0.0;
    // Only indices that both vectors have are summed.
    for (int i = 0; i < observed.size() && i < expected.size(); ++i)
        sum += Contribution(observed.at(i), expected.at(i));
    return sum;
}

double ChiSquareUpperTail(double x, int degreesOfFreedom) {
    // Degrees of freedom below one, or a NaN statistic, give NaN.
    if (degreesOfFreedom < 1 || std::isnan(x))
        return std::nan("");
    // A statistic of zero or less is a perfect fit with p = 1, and an infinite one has a tail of
    // 0; both are answered without calling Boost.
    if (x <= 0.0)
        return 1.0;
    if (std::isinf(x))
        return 0.0;
    try {
        const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
        // complement asks Boost for the upper tail directly, keeping precision that 1 - cdf would
        // lose near 0. With two degrees of freedom the tail is exp(-x / 2), so x = 2 gives about
        // 0.368.
        return boost::math::cdf(boost::math::complement(distribution, x));
    } catch (const std::exception&) {
        // An underflow or a similar range error of Boost.Math: the tail is beyond a double.
        return 0.0;
    }
}

QStringList RatioParts(const ExpectedClasses& expected) {
    QVector<double> probabilities;
    for (const ExpectedClass& entry : expected.classes)
        probabilities.append(entry.probability);
    const QString ratio = GeneticResult::WholeNumberRatio(probabilities, expected.ratioTotal);
    // Splitting an empty string would give one empty part, so a missing ratio becomes an empty
    // list; "9:3:3:1" gives "9", "3", "3", "1".
    return ratio.isEmpty() ? QStringList() : ratio.split(QLatin1Char(':'));
}

bool Evaluate(const ExpectedClasses& expected, const QVector<qint64>& observed, double alpha,
              MonteCarlo mode, FitResult& result, Problem& problem) {
    const QVector<ExpectedClass>& classes = expected.classes;
    // The size checks come before the loop, so a mismatch is reported without reading any count.
    if (classes.size() > MaxClasses) {
        problem = {ProblemKind::TooManyClasses, QString::number(classes.size()), QString::number(MaxClasses)};
        return false;
    }
    if (observed.size() != classes.size()) {
        problem = {ProblemKind::CountsForClasses, QString::number(observed.size()),
                   QString::number(classes.size())};
        return false;
    }
    // Classes of no probability take no part (they cannot be observed); the test needs two
    // classes that can.
    QVector<double> probabilities;
    QVector<qint64> counts;
    qint64 total = 0;
    for (int i = 0; i < classes.size(); ++i) {
        const double p = classes.at(i).probability;
        const qint64 count = observed.at(i);
        if (count < 0) {
            problem = {ProblemKind::NegativeCount, QString::number(count), {}};
            return false;
        }
        // !(p > 0.0) also catches NaN. Such a class is dropped from the test, and any count in it
        // fails with that class named as one the cross cannot give.
        if (!(p > 0.0) || !std::isfinite(p)) {
            if (count > 0) {
                problem = {ProblemKind::UnknownClass, classes.at(i).name, {}};
                return false;
            }
            continue;
        }
        probabilities.append(p);
        counts.append(count);
        total += count;
    }
    // Two classes of positive probability give at least one degree of freedom. This is checked
    // before the total, so a single usable class reports too few classes even when nothing was
    // observed.
    if (probabilities.size() < 2) {
        problem = {ProblemKind::TooFewClasses, {}, {}};
        return false;
    }
    if (total == 0) {
        problem = {ProblemKind::NoObservations, {}, {}};
        return false;
    }

    FitResult fit;
    fit.alpha = alpha;
    fit.totalObserved = total;
    // Example: classes 9/16, 3/16, 3/16 and 1/16 with counts 90, 30, 30 and 10 give a total of
    // 160, expected counts of 90, 30, 30 and 10, chi-square 0, three degrees of freedom and p = 1.
    const QVector<double> expectedCounts = ExpectedCounts(probabilities, total);
    const double sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    QVector<double> tableProbabilities;
    for (const ExpectedClass& entry : classes)
        tableProbabilities.append(entry.probability);
    const QStringList ratioParts = RatioParts(expected);
    int positive = 0;
    // positive walks expectedCounts, which holds entries only for the classes kept above, in step
    // with the table's classes. A dropped class keeps probability, expected count and contribution
    // at 0.
    for (int i = 0; i < classes.size(); ++i) {
        ClassFigures figures;
        figures.name = classes.at(i).name;
        figures.observed = observed.at(i);
        const double p = classes.at(i).probability;
        if (p > 0.0 && std::isfinite(p)) {
            figures.probability = p / sum;
            figures.expected = expectedCounts.at(positive);
            figures.contribution = Contribution(figures.observed, figures.expected);
            fit.smallExpected = fit.smallExpected || figures.expected < SmallExpectedCount;
            ++positive;
        }
        // A ratio part is shown only when the whole ratio has exactly one part per class.
        if (ratioParts.size() == classes.size())
            figures.ratioPart = ratioParts.at(i);
        fit.classes.append(figures);
    }
    fit.chiSquare = ChiSquareOf(counts, expectedCounts);
    // One fewer than the classes taking part: four kept classes give three degrees of freedom.
    fit.degreesOfFreedom = probabilities.size() - 1;
    fit.pValue = ChiSquareUpperTail(fit.chiSquare, fit.degreesOfFreedom);
    // Auto asks for the Monte Carlo test only when some class expects fewer than
    // SmallExpectedCount, for example 4.5.
    fit.monteCarloWanted = mode == MonteCarlo::Always || (mode == MonteCarlo::Auto && fit.smallExpected);

    // The ratio reads from the commonest class down; classes of equal probability keep the
    // table's order.
    QVector<double> byProbability = tableProbabilities;
    // Example: {3/16, 9/16, 1/16, 3/16} is sorted to {9/16, 3/16, 3/16, 1/16} before
    // WholeNumberRatio reads it.
    std::stable_sort(byProbability.begin(), byProbability.end(), std::greater<double>());
    fit.ratio = GeneticResult::WholeNumberRatio(byProbability, expected.ratioTotal);

    // result is written only on success; every failure above leaves it as it was.
    result = fit;
    return true;
}

std::optional<double> MonteCarloPValue(const QVector<double>& probabilities, qint64 n, double observedChiSquare,
                                       qint64 samples, qint64 seed, const Progress& progress) {
    // These inputs give no p-value, the same empty result as a cancellation.
    if (samples < 1 || n < 1 || probabilities.size() < 2)
        return std::nullopt;
    const QVector<double> expected = ExpectedCounts(probabilities, n);
    const MultinomialSampler sampler(probabilities);
    RndGenerator generator(seed, n + samples);
    // Equal within a relative 1e-9 counts as equal: sums of the same counts in another order
    // must not decide the test.
    const double threshold = observedChiSquare - 1e-9 * std::fabs(observedChiSquare);
    constexpr qint64 progressStep = 4096;
    QVector<qint64> counts;
    qint64 atLeast = 0;
    for (qint64 done = 0; done < samples; ++done) {
        // Progress is called after 0, 4096, 8192 and so on samples, and once more at the end;
        // false at any call discards the run.
        if (progress && done % progressStep == 0 && !progress(done, samples))
            return std::nullopt;
        sampler.Draw(generator, n, counts);
        if (ChiSquareOf(counts, expected) >= threshold)
            ++atLeast;
    }
    if (progress && !progress(samples, samples))
        return std::nullopt;
    // Adding one on both sides keeps the p-value above 0. With 100000 samples and none at least as
    // extreme it is 1 / 100001, about 1e-5; when every sample is, it is 1.
    return double(1 + atLeast) / double(samples + 1);
}

bool RunMonteCarlo(FitResult& result, qint64 samples, qint64 seed, const Progress& progress) {
    QVector<double> probabilities;
    // Evaluate leaves probability 0 for the classes it dropped, so this filter picks the same
    // classes, in the same order, as the observed test. Their probabilities are already fractions,
    // and ExpectedCounts normalizes them again.
    for (const ClassFigures& figures : result.classes)
        if (figures.probability > 0.0)
            probabilities.append(figures.probability);
    const std::optional<double> p =
        MonteCarloPValue(probabilities, result.totalObserved, result.chiSquare, samples, seed, progress);
    // On cancellation or unusable inputs the result is left unchanged, and the chi-square p-value
    // still decides.
    if (!p)
        return false;
    result.monteCarloPValue = p;
    return true;
}

QString FormatChiSquare(double value) {
    // Large or non-finite values switch to six significant digits so the text stays short:
    // 1234567.8 is written "1.23457e+06".
    if (!std::isfinite(value) || std::fabs(value) >= 1e6)
        return QString::number(value, 'g', 6);
    return QString::number(value, 'f', 3);
}

QString FormatPValue(double p) {
    if (std::isnan(p))
        return QString();
    // From 0.01 up, three decimals with trailing zeros dropped: 0.05 gives "0.050" and then
    // "0.05", and 1 gives "1". Below 0.01, two significant digits: 0.00123 gives "0.0012".
    if (p >= 0.01)
        return TrimZeros(QString::number(p, 'f', 3));
    return QString::number(p, 'g', 2);
}

QString FormatAlpha(double alpha) {
    return QString::number(alpha, 'g', 6);
}

QString FormatPercent(double probability) {
    // A fraction becomes a percentage: 0.5625 gives "56.25".
    return QString::number(probability * 100.0, 'g', 6);
}

QString FormatExpected(double expected) {
    return QString::number(expected, 'g', 6);
}

QString FormatContribution(double contribution) {
    return FormatChiSquare(contribution);
}

QString VerdictText(const FitResult& result, const Translate& translate) {
    const QString p = FormatPValue(result.decisivePValue());
    // A NaN p-value never rejects, since NaN < alpha is false, and it is written as an empty text.
    if (result.reject())
        return translate(differText).arg(p, FormatAlpha(result.alpha));
    if (result.ratio.isEmpty())
        return translate(agreeText).arg(p);
    return translate(agreeWithRatioText).arg(result.ratio, p);
}

} // namespace GoodnessOfFit
