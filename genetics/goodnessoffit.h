#pragma once
// Observed counts against the expected ratio of a cross: the chi-square goodness-of-fit test,
// its Monte Carlo p-value when expected counts are small, the verdict in plain words, and
// the messages for counts that cannot be tested.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace GoodnessOfFit {

// A class of the expected distribution (a gamete, genotype, phenotype or trait phenotype of
// the calculation) with its probability.
struct ExpectedClass {
    QString name;
    double probability = 0.0;
};

// The classes of one view, in the order the results table lists them, and the total of that
// view (the "Total :" before any sample size replaces it), which decides the whole ratio.
struct ExpectedClasses {
    QVector<ExpectedClass> classes;
    double ratioTotal = 0.0;
};

constexpr int MaxClasses = 1000;
constexpr double DefaultAlpha = 0.05;
// The significance levels offered, the default among them.
const double SignificanceLevels[] = {0.10, 0.05, 0.01, 0.001};
constexpr qint64 DefaultMonteCarloSamples = 100000;
// Below this expected count the chi-square distribution is only a rough guide.
constexpr double SmallExpectedCount = 5.0;
// The largest count of one class (and so, with at most MaxClasses classes, a total that
// stays exact in a double).
constexpr qint64 MaxCount = 1000000000000LL;

// What makes counts unusable for the test. The texts are in ProblemSource.
enum class ProblemKind {
    NegativeCount,
    FractionalCount,
    NotANumber,
    CountTooLarge,
    UnknownClass,
    RepeatedClass,
    MalformedEntry,
    MalformedLine,
    CountsForClasses,
    NoObservations,
    TooFewClasses,
    TooManyClasses,
    UnreadableFile,
};

struct Problem {
    ProblemKind kind = ProblemKind::NotANumber;
    QString detail; // the text at fault, or a figure the message names
    QString detail2;
};

// Turns an English source text into the user's language; the page passes the translation of
// the context "GoodnessOfFit", the tool leaves the text as it is.
using Translate = std::function<QString(const char* source)>;
QString English(const char* source);

// The message of a problem, its details filled in.
QString ProblemText(const Problem& problem, const Translate& translate = English);
// The title of the window the messages belong to (the Punnett page's), in English.
QString ProblemTitle();

// A count as typed: a whole number from 0 to MaxCount, blanks around it ignored ("315",
// "315.0" and "3.15e2" are 315). False with the problem otherwise.
bool ParseCount(const QString& text, qint64& count, Problem& problem);

// The figures of one class.
struct ClassFigures {
    QString name;
    double probability = 0.0; // a fraction
    qint64 observed = 0;
    double expected = 0.0;     // N x p
    double contribution = 0.0; // (O - E)^2 / E
    QString ratioPart;         // this class's number in the whole ratio, empty without one
};

enum class MonteCarlo {
    Auto,   // when some expected count is below SmallExpectedCount
    Always, // whatever the expected counts
    Never,
};

struct FitResult {
    QVector<ClassFigures> classes;
    qint64 totalObserved = 0;
    double chiSquare = 0.0;
    int degreesOfFreedom = 0;
    double pValue = 1.0;         // upper tail of the chi-square distribution
    bool smallExpected = false;  // some expected count is below SmallExpectedCount
    bool monteCarloWanted = false;
    std::optional<double> monteCarloPValue; // set once the Monte Carlo test has run
    double alpha = DefaultAlpha;
    QString ratio; // "9:3:3:1" by decreasing probability, empty when not whole

    // The p-value the verdict rests on: the Monte Carlo one when it ran.
    double decisivePValue() const { return monteCarloPValue ? *monteCarloPValue : pValue; }
    bool reject() const { return decisivePValue() < alpha; }
};

// Each class's number in the whole ratio of the classes, in their order ("9", "3", "3", "1");
// empty when the ratio is not whole.
QStringList RatioParts(const ExpectedClasses& expected);

// Matches named counts to the classes: each name must be one of the classes, at most once;
// classes not named count 0. `observed` gets one count per class, in the classes' order.
struct NamedCount {
    QString name;
    qint64 count = 0;
};
bool MatchCounts(const QVector<ExpectedClass>& classes, const QVector<NamedCount>& counts,
                 QVector<qint64>& observed, Problem& problem);

// The chi-square test of the counts (one per class) against the classes, without the Monte
// Carlo p-value: monteCarloWanted says whether RunMonteCarlo should follow. False with the
// problem when there are fewer than two (or more than MaxClasses) classes, a class of no
// probability is observed, or nothing is observed.
bool Evaluate(const ExpectedClasses& expected, const QVector<qint64>& observed, double alpha,
              MonteCarlo mode, FitResult& result, Problem& problem);

// The chi-square statistic of counts against expected counts.
double ChiSquareOf(const QVector<qint64>& observed, const QVector<double>& expected);
// The upper tail of the chi-square distribution (Boost.Math): P(X >= x) for df degrees of freedom.
double ChiSquareUpperTail(double x, int degreesOfFreedom);

// Called every few thousand samples with the samples drawn so far; false cancels.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The Monte Carlo p-value: `samples` multinomial samples of size `n` with the classes'
// probabilities, drawn with the program's generator seeded with (seed, n + samples); the
// share of samples whose chi-square is at least `observedChiSquare` (equal within a relative
// 1e-9 counting as equal), as (1 + those) / (samples + 1). Empty when cancelled. Needs no
// window and shares no state: it may run on any thread.
std::optional<double> MonteCarloPValue(const QVector<double>& probabilities, qint64 n, double observedChiSquare,
                                       qint64 samples, qint64 seed, const Progress& progress = {});
// Runs it for a result that asked for it and stores the p-value; false when cancelled.
bool RunMonteCarlo(FitResult& result, qint64 samples, qint64 seed, const Progress& progress = {});

// How figures are written: the chi-square with three decimals ("0.470"); a p-value with three
// decimals from 0.01 on ("0.925", "1"), else with two significant digits ("0.0012",
// "3.4e-07"); a significance level as it is written ("0.05").
QString FormatChiSquare(double value);
QString FormatPValue(double p);
QString FormatAlpha(double alpha);

// The cells of a class: its share in per cent and its expected count with six significant
// digits ("56.25", "312.75"), its part of the chi-square with three decimals.
QString FormatPercent(double probability);
QString FormatExpected(double expected);
QString FormatContribution(double contribution);

// The verdict in plain words: "The counts agree with the expected ratio 9:3:3:1 (p = 0.925)."
// or "The counts differ from the expected ratio (p = 0.0012 < 0.05)."
QString VerdictText(const FitResult& result, const Translate& translate = English);

} // namespace GoodnessOfFit
