// The goodness-of-fit test: chi-square figures, the Monte Carlo p-value and its draws, the
// verdict, and every kind of count that cannot be tested.
#include "genetics/calculationfit.h"
#include "genetics/goodnessoffit.h"
#include "genetics/multinomial.h"
#include "genetics/observedcounts.h"
#include "genetics/punnettcalculation.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace GoodnessOfFit;

// Registering ProblemKind with Qt's meta-type system is what lets the data tables below use it as
// a QTest column and fetch it with QFETCH.
Q_DECLARE_METATYPE(GoodnessOfFit::ProblemKind)

namespace {

// Turns ratio parts into class probabilities by dividing each part by their sum, and keeps the sum
// as ratioTotal. For example, {9, 3, 3, 1} sums to 16 and gives 0.5625, 0.1875, 0.1875 and 0.0625.
// A class with no given name is named by its index ("0", "1", ...). Empty parts give no classes
// and a total of 0.
ExpectedClasses Ratio(const QVector<double>& parts, const QStringList& names = {}) {
    double sum = 0;
    for (double part : parts)
        sum += part;
    ExpectedClasses expected;
    for (int i = 0; i < parts.size(); ++i)
        expected.classes.append({names.value(i, QString::number(i)), parts.at(i) / sum});
    expected.ratioTotal = sum;
    return expected;
}

// Calls Evaluate and ends the whole test run through qFatal if it refuses, printing the problem
// text. Use it only for inputs that must be accepted; refusals are tested by calling Evaluate
// directly.
FitResult Evaluated(const ExpectedClasses& expected, const QVector<qint64>& observed,
                    MonteCarlo mode = MonteCarlo::Auto, double alpha = DefaultAlpha) {
    FitResult result;
    Problem problem;
    if (!Evaluate(expected, observed, alpha, mode, result, problem))
        qFatal("Evaluate refused: %s", qPrintable(ProblemText(problem)));
    return result;
}

// The exact p-value of the chi-square statistic under the multinomial distribution, by
// enumerating every sample of size n (for small n and few classes).
double ExactPValue(const QVector<double>& probabilities, qint64 n, double observedChiSquare) {
    // Expected counts are n times each probability, the same figures the chi-square is measured
    // against.
    QVector<double> expected;
    for (double p : probabilities)
        expected.append(double(n) * p);
    // The threshold sits a relative 1e-9 below the observed statistic, so a sample whose
    // chi-square equals it up to rounding still counts as at least as far off. An observed 0 gives
    // a threshold of 0, so every sample counts and the tail sums to 1.
    const double threshold = observedChiSquare - 1e-9 * observedChiSquare;
    QVector<qint64> counts(probabilities.size(), 0);
    double tail = 0;
    // The recursion gives class k every count from 0 to what is left, and the last class takes the
    // remainder. Each sample of size n is therefore visited exactly once; for 16 offspring in 4
    // classes that is C(19, 3) = 969 samples.
    std::function<void(int, qint64)> visit = [&](int k, qint64 left) {
        if (k == probabilities.size() - 1) {
            counts[k] = left;
            // The multinomial probability is built in logs, log n! + sum(c_i log p_i - log c_i!),
            // so the factorials do not overflow before exponentiation.
            double logP = std::lgamma(double(n) + 1);
            for (int i = 0; i < counts.size(); ++i)
                logP += double(counts[i]) * std::log(probabilities[i]) - std::lgamma(double(counts[i]) + 1);
            if (ChiSquareOf(counts, expected) >= threshold)
                tail += std::exp(logP);
            return;
        }
        for (qint64 c = 0; c <= left; ++c) {
            counts[k] = c;
            visit(k + 1, left - c);
        }
    };
    visit(0, n);
    return tail;
}

} // namespace

// Each private slot is one QTest test function. A slot ending in _data fills the rows that the
// slot of the same name without the suffix runs once per row.
class TestGoodnessOfFit : public QObject {
    Q_OBJECT
private slots:
    void mendelsPeas();
    void figuresAndVerdict_data();
    void figuresAndVerdict();
    void exactExpectedCountsFitPerfectly_data();
    void exactExpectedCountsFitPerfectly();
    void exactCountsOfACrossFitPerfectly();
    void smallExpectedCountsUseMonteCarlo();
    void monteCarloMatchesTheExactTest_data();
    void monteCarloMatchesTheExactTest();
    void monteCarloTiesCountAsAtLeast();
    void monteCarloCancels();
    void binomialDraws_data();
    void binomialDraws();
    void multinomialSamplesAddUp();
    void refusedTests_data();
    void refusedTests();
    void counts_data();
    void counts();
    void countLists_data();
    void countLists();
    void matchingClasses();
    void pastedCounts_data();
    void pastedCounts();
    void observedFile();
    void messages_data();
    void messages();
    void calculationClasses();
    void traitPhenotypeClasses();
    void simulatedSample();
};

// Mendel's F2 of round and yellow peas: 315 round yellow, 108 round green, 101 wrinkled
// yellow, 32 wrinkled green against 9:3:3:1.
void TestGoodnessOfFit::mendelsPeas() {
    // The expected counts are 556 x 9/16 = 312.75, 104.25, 104.25 and 34.75. The chi-square is
    // 2.25^2/312.75 + 3.75^2/104.25 + 3.25^2/104.25 + 2.75^2/34.75 = 0.470, with 4 - 1 = 3 degrees
    // of freedom.
    const FitResult result = Evaluated(
        Ratio({9, 3, 3, 1}, {"round yellow", "round green", "wrinkled yellow", "wrinkled green"}),
        {315, 108, 101, 32});
    QCOMPARE(result.totalObserved, qint64(556));
    QCOMPARE(FormatChiSquare(result.chiSquare), QStringLiteral("0.470"));
    QCOMPARE(result.degreesOfFreedom, 3);
    QCOMPARE(FormatPValue(result.pValue), QStringLiteral("0.925"));
    // Checks the p-value more tightly than its three-digit formatting does.
    QVERIFY(qAbs(result.pValue - 0.92542) < 1e-4);
    // Every expected count is at least 34.75, so nothing marks the sample as small and no Monte
    // Carlo p-value is asked for or present.
    QVERIFY(!result.smallExpected);
    QVERIFY(!result.monteCarloWanted);
    QVERIFY(!result.monteCarloPValue);
    QVERIFY(!result.reject());
    QCOMPARE(result.ratio, QStringLiteral("9:3:3:1"));
    QCOMPARE(result.classes.at(0).expected, 312.75);
    QCOMPARE(result.classes.at(3).expected, 34.75);
    // The ratio part of a class is its probability scaled by the ratio total: 0.1875 x 16 = 3.
    QCOMPARE(result.classes.at(1).ratioPart, QStringLiteral("3"));
    QVERIFY(qAbs(result.classes.at(3).contribution - 2.75 * 2.75 / 34.75) < 1e-12);
    QCOMPARE(VerdictText(result), QStringLiteral("The counts agree with the expected ratio 9:3:3:1 (p = 0.925)."));
}

void TestGoodnessOfFit::figuresAndVerdict_data() {
    QTest::addColumn<QVector<double>>("ratio");
    QTest::addColumn<QVector<qint64>>("observed");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("chiSquare");
    QTest::addColumn<QString>("pValue");
    QTest::addColumn<QString>("verdict");
    // 75 and 25 are exactly 3/4 and 1/4 of 100, so every contribution is 0 and p is 1.
    QTest::newRow("perfect fit") << QVector<double>{3, 1} << QVector<qint64>{75, 25} << 0.05 << "0.000"
                                 << "1" << "The counts agree with the expected ratio 3:1 (p = 1).";
    // The expected counts are 75 and 25, so chi-square = 25^2/75 + 25^2/25 = 8.333 + 25 = 33.333
    // on 1 degree of freedom. A rejection names alpha rather than the ratio.
    QTest::newRow("clear misfit") << QVector<double>{3, 1} << QVector<qint64>{50, 50} << 0.05 << "33.333"
                                  << "7.8e-09" << "The counts differ from the expected ratio (p = 7.8e-09 < 0.05).";
    // Against 50 and 50, chi-square = 2 x 16^2/50 = 10.24 and p = 0.0014, which is below alpha
    // 0.05, so the counts are rejected.
    QTest::newRow("misfit at 0.05, not at 0.001")
        << QVector<double>{1, 1} << QVector<qint64>{66, 34} << 0.05 << "10.240" << "0.0014"
        << "The counts differ from the expected ratio (p = 0.0014 < 0.05).";
    // The same p of 0.0014 is not below alpha 0.001, so the verdict turns to agreement; only alpha
    // changes the outcome.
    QTest::newRow("the same counts at 0.001")
        << QVector<double>{1, 1} << QVector<qint64>{66, 34} << 0.001 << "10.240" << "0.0014"
        << "The counts agree with the expected ratio 1:1 (p = 0.0014).";
    // The ratio reads from the commonest class down, whatever the table's order.
    QTest::newRow("ratio by decreasing probability")
        << QVector<double>{1, 2, 1} << QVector<qint64>{26, 49, 25} << 0.05 << "0.060" << "0.97"
        << "The counts agree with the expected ratio 2:1:1 (p = 0.97).";
    // Parts 1 and 2.5 give probabilities 1/3.5 and 2.5/3.5, so 100 offspring are expected as 28.57
    // and 71.43. That gives chi-square 0.0714 + 0.0286 = 0.100 and p 0.752. Because 2.5 is not
    // whole, the verdict names no ratio.
    QTest::newRow("no whole ratio") << QVector<double>{1, 2.5} << QVector<qint64>{30, 70} << 0.10 << "0.100"
                                    << "0.752" << "The counts agree with the expected ratio (p = 0.752).";
}

void TestGoodnessOfFit::figuresAndVerdict() {
    QFETCH(QVector<double>, ratio);
    QFETCH(QVector<qint64>, observed);
    QFETCH(double, alpha);
    ExpectedClasses expected = Ratio(ratio);
    // Fixes this row's ratio total at 3.5, the sum of parts 1 and 2.5, so no class has a whole
    // ratio part.
    if (QTest::currentDataTag() == QLatin1String("no whole ratio"))
        expected.ratioTotal = 3.5;
    const FitResult result = Evaluated(expected, observed, MonteCarlo::Auto, alpha);
    QTEST(FormatChiSquare(result.chiSquare), "chiSquare");
    QTEST(FormatPValue(result.pValue), "pValue");
    QTEST(VerdictText(result), "verdict");
    // The degrees of freedom are one fewer than the number of classes in every row.
    QCOMPARE(result.degreesOfFreedom, ratio.size() - 1);
}

// Counts equal to the expected ones fit perfectly, chi-square 0 and p 1, also when the
// probabilities are not exact binary fractions (a tenth, the classes of linked genes) and
// n x p misses the whole count by a rounding error.
void TestGoodnessOfFit::exactExpectedCountsFitPerfectly_data() {
    QTest::addColumn<QVector<double>>("ratio");
    QTest::addColumn<QVector<qint64>>("observed");
    // With 10 offspring, 10 x 0.3 and 10 x 0.7 are computed in floating point, yet the fit must
    // still come out exact.
    QTest::newRow("3:7 in tenths") << QVector<double>{0.3, 0.7} << QVector<qint64>{3, 7};
    QTest::newRow("9:3:3:1") << QVector<double>{9, 3, 3, 1} << QVector<qint64>{90, 30, 30, 10};
    QTest::newRow("thirds") << QVector<double>{1, 1, 1} << QVector<qint64>{7, 7, 7};
    QTest::newRow("0.1:0.2:0.7") << QVector<double>{0.1, 0.2, 0.7} << QVector<qint64>{100, 200, 700};
}

void TestGoodnessOfFit::exactExpectedCountsFitPerfectly() {
    QFETCH(QVector<double>, ratio);
    QFETCH(QVector<qint64>, observed);
    // Always asks for the Monte Carlo p-value whatever the expected counts are, so the draws below
    // can be run.
    FitResult result = Evaluated(Ratio(ratio), observed, MonteCarlo::Always);
    // Compares exactly, with no tolerance: a perfect fit must give exactly 0, not a rounding
    // residue. The message prints all 17 digits if it fails.
    QVERIFY2(result.chiSquare == 0.0, qPrintable(QString::number(result.chiSquare, 'g', 17)));
    QVERIFY2(result.pValue == 1.0, qPrintable(QString::number(result.pValue, 'g', 17)));
    for (const ClassFigures& figures : result.classes)
        QVERIFY(figures.contribution == 0.0);
    // With an observed chi-square of 0, every simulated sample ties or exceeds it, so any seed and
    // sample count give exactly 1.
    QVERIFY(RunMonteCarlo(result, 500, 3));
    QVERIFY(*result.monteCarloPValue == 1.0);
}

// Linked genes give probabilities summed from products of their gametes' shares (25% and 75%
// here, each a rounding error away): their exact expected counts fit perfectly.
void TestGoodnessOfFit::exactCountsOfACrossFitPerfectly() {
    PunnettCalculation calculation;
    PunnettInputs inputs;
    // The parent strings are read by PunnettCalculation as they stand; the test needs only that
    // they prepare successfully and give probabilities whose n x p are whole.
    inputs.firstParent = "(a%18%I%22%Q)(AIQ)";
    inputs.secondParent = "(A%18%i%22%q)(aiQ)";
    inputs.resultType = Phenotypes;
    QVERIFY(calculation.prepare(inputs));
    ExpectedClasses expected;
    Problem problem;
    QVERIFY(ExpectedClassesOf(calculation, expected, problem));
    // With 4 offspring every class probability here times 4 must lie within 1e-6 of a whole
    // number, which is checked before rounding to build the counts.
    const double n = 4; // 1 and 3
    QVector<qint64> observed;
    for (const ExpectedClass& c : expected.classes) {
        QVERIFY(std::fabs(n * c.probability - std::round(n * c.probability)) < 1e-6);
        observed.append(qint64(std::round(n * c.probability)));
    }
    // Auto mode is used, so only the chi-square figures are checked, not any draws.
    const FitResult result = Evaluated(expected, observed);
    QVERIFY2(result.chiSquare == 0.0, qPrintable(QString::number(result.chiSquare, 'g', 17)));
    QVERIFY2(result.pValue == 1.0, qPrintable(QString::number(result.pValue, 'g', 17)));
}

// Expected counts below 5 make the chi-square p-value a rough guide: the Monte Carlo p-value
// is asked for, decides the verdict, and comes out the same for the same seed.
void TestGoodnessOfFit::smallExpectedCountsUseMonteCarlo() {
    // With 16 offspring the expected counts are 9, 3, 3 and 1, three of them below 5, so Auto mode
    // marks the sample small and asks for Monte Carlo.
    FitResult result = Evaluated(Ratio({9, 3, 3, 1}), {12, 1, 1, 2});
    QVERIFY(result.smallExpected);
    QVERIFY(result.monteCarloWanted);
    // The copies are taken before any draw, so all three runs start from the same figures and
    // differ only in seed.
    FitResult again = result;
    FitResult otherSeed = result;
    QVERIFY(RunMonteCarlo(result, DefaultMonteCarloSamples, 42));
    QVERIFY(RunMonteCarlo(again, DefaultMonteCarloSamples, 42));
    QVERIFY(RunMonteCarlo(otherSeed, DefaultMonteCarloSamples, 43));
    QCOMPARE(*result.monteCarloPValue, *again.monteCarloPValue);
    QVERIFY(*result.monteCarloPValue != *otherSeed.monteCarloPValue);
    // Once a Monte Carlo p-value exists, it is the one the result decides by, and the verdict
    // quotes it.
    QCOMPARE(result.decisivePValue(), *result.monteCarloPValue);
    QVERIFY(VerdictText(result).contains(FormatPValue(*result.monteCarloPValue)));

    // Large expected counts leave it out unless forced; never means never.
    QVERIFY(!Evaluated(Ratio({3, 1}), {75, 25}).monteCarloWanted);
    QVERIFY(Evaluated(Ratio({3, 1}), {75, 25}, MonteCarlo::Always).monteCarloWanted);
    QVERIFY(!Evaluated(Ratio({9, 3, 3, 1}), {12, 1, 1, 2}, MonteCarlo::Never).monteCarloWanted);
}

// The Monte Carlo p-value estimates the exact multinomial p-value (small samples, where the
// chi-square distribution is off) and the chi-square p-value (large samples): a check of the
// binomial chain behind the draws, both of its methods included.
void TestGoodnessOfFit::monteCarloMatchesTheExactTest_data() {
    QTest::addColumn<QVector<double>>("ratio");
    QTest::addColumn<QVector<qint64>>("observed");
    // The first three rows have at most 16 offspring and are checked against full enumeration. The
    // last two are large enough to be checked against the chi-square p-value.
    QTest::newRow("9:3:3:1, 16 offspring") << QVector<double>{9, 3, 3, 1} << QVector<qint64>{12, 1, 1, 2};
    QTest::newRow("1:2:1, 10 offspring") << QVector<double>{1, 2, 1} << QVector<qint64>{5, 4, 1};
    QTest::newRow("3:1, 8 offspring") << QVector<double>{3, 1} << QVector<qint64>{4, 4};
    QTest::newRow("Mendel's 556 peas") << QVector<double>{9, 3, 3, 1} << QVector<qint64>{315, 108, 101, 32};
    QTest::newRow("1:1:1:1, 2000") << QVector<double>{1, 1, 1, 1} << QVector<qint64>{520, 480, 530, 470};
}

void TestGoodnessOfFit::monteCarloMatchesTheExactTest() {
    QFETCH(QVector<double>, ratio);
    QFETCH(QVector<qint64>, observed);
    // Always forces the draws even for the large samples, whose expected counts would not ask for
    // them.
    FitResult result = Evaluated(Ratio(ratio), observed, MonteCarlo::Always);
    QVERIFY(RunMonteCarlo(result, DefaultMonteCarloSamples, 7));
    QVector<double> probabilities;
    // The probabilities are taken back from the result's classes, so enumeration uses the same
    // normalised shares that Evaluate used.
    for (const ClassFigures& figures : result.classes)
        probabilities.append(figures.probability);
    // The cutoff of 16 keeps enumeration small: at most C(19, 3) = 969 samples for four classes.
    const double exact = result.totalObserved <= 16
                             ? ExactPValue(probabilities, result.totalObserved, result.chiSquare)
                             : result.pValue;
    // 100000 samples: the standard error is at most 0.0016.
    QVERIFY2(qAbs(*result.monteCarloPValue - exact) < 0.008,
             qPrintable(QStringLiteral("Monte Carlo %1, exact %2").arg(*result.monteCarloPValue).arg(exact)));
}

// A sample whose chi-square equals the observed one counts as at least as far off: a perfect
// fit gives p = 1 exactly, and with 1:1 and two offspring (2, 0) half the samples tie.
void TestGoodnessOfFit::monteCarloTiesCountAsAtLeast() {
    // Counts of 1 and 1 against 1:1 fit perfectly, so every draw ties or exceeds and the p-value
    // is exactly 1.
    FitResult perfect = Evaluated(Ratio({1, 1}), {1, 1}, MonteCarlo::Always);
    QVERIFY(RunMonteCarlo(perfect, 1000, 1));
    QCOMPARE(*perfect.monteCarloPValue, 1.0);
    // Two offspring at 1:1 observed as (2, 0) give chi-square 1 + 1 = 2. The possible samples are
    // (2, 0) and (0, 2), each with chi-square 2 and probability 1/4, and (1, 1) with chi-square 0
    // and probability 1/2. The exact p-value is therefore 0.5.
    const std::optional<double> p = MonteCarloPValue({0.5, 0.5}, 2, 2.0, 100000, 1);
    QVERIFY(p);
    QVERIFY(qAbs(*p - 0.5) < 0.01);
}

void TestGoodnessOfFit::monteCarloCancels() {
    qint64 calls = 0;
    qint64 lastDone = -1;
    // The callback receives the draws done and the total and returns whether to go on. It returns
    // false at the first report of 10000 or more draws, and the test expects that cancellation to
    // leave no p-value.
    const std::optional<double> p = MonteCarloPValue({0.25, 0.75}, 100, 1.0, 100000, 1, [&](qint64 done, qint64 total) {
        ++calls;
        lastDone = done;
        return total == 100000 && done < 10000;
    });
    QVERIFY(!p);
    // At least two calls means progress was reported before the 10000 mark as well as at the call
    // that stopped the run.
    QVERIFY(calls >= 2);
    // The stopping report must come before 20000 draws, so the run has to report at least that
    // often.
    QVERIFY(lastDone >= 10000 && lastDone < 20000);
}

// Binomial counts with the right mean and variance, for means that take inversion and for
// means that take the rejection method, up to a million trials.
void TestGoodnessOfFit::binomialDraws_data() {
    QTest::addColumn<qint64>("trials");
    QTest::addColumn<double>("p");
    // The means are 2, 27, 300, 62500 and 2: small and large means, p on both sides of one half,
    // and a million trials.
    QTest::newRow("small mean") << qint64(20) << 0.1;
    QTest::newRow("p above one half") << qint64(30) << 0.9;
    QTest::newRow("rejection") << qint64(1000) << 0.3;
    QTest::newRow("a million trials") << qint64(1000000) << 0.0625;
    QTest::newRow("rare in many") << qint64(1000000) << 2e-6;
}

void TestGoodnessOfFit::binomialDraws() {
    QFETCH(qint64, trials);
    QFETCH(double, p);
    // The generator gets fixed arguments, so the 20000 draws are the same on every run.
    RndGenerator generator(3, 5);
    const int draws = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < draws; ++i) {
        const qint64 x = BinomialDraw(generator, trials, p);
        // Each draw must lie between 0 and the number of trials.
        QVERIFY(x >= 0 && x <= trials);
        sum += double(x);
        squares += double(x) * double(x);
    }
    const double mean = sum / draws;
    // This is the population variance of the draws, the mean of the squares minus the squared
    // mean.
    const double variance = squares / draws - mean * mean;
    const double expectedMean = double(trials) * p;
    const double expectedVariance = expectedMean * (1 - p);
    // The sample mean must lie within five standard errors of n x p. For 1000 trials at 0.3 the
    // variance is 210, so the bound is 5 x sqrt(210 / 20000) = 0.51.
    QVERIFY2(qAbs(mean - expectedMean) < 5 * std::sqrt(expectedVariance / draws),
             qPrintable(QStringLiteral("mean %1, expected %2").arg(mean).arg(expectedMean)));
    // The sample variance must be within 5% of n x p x (1 - p).
    QVERIFY2(qAbs(variance / expectedVariance - 1) < 0.05,
             qPrintable(QStringLiteral("variance %1, expected %2").arg(variance).arg(expectedVariance)));
    // At the edges the draw is fixed: p = 0 gives none, p = 1 gives every trial, and zero trials
    // give 0.
    QCOMPARE(BinomialDraw(generator, trials, 0.0), qint64(0));
    QCOMPARE(BinomialDraw(generator, trials, 1.0), trials);
    QCOMPARE(BinomialDraw(generator, 0, 0.5), qint64(0));
}

void TestGoodnessOfFit::multinomialSamplesAddUp() {
    // The second class has probability 0, so no draw may ever put a count there.
    const MultinomialSampler sampler({0.5, 0.0, 0.25, 0.25});
    RndGenerator generator(11, 13);
    QVector<qint64> counts;
    for (qint64 n : {qint64(0), qint64(1), qint64(17), qint64(100000)}) {
        // Draw fills counts with one entry per probability, and the entries always add up to n,
        // including n = 0.
        sampler.Draw(generator, n, counts);
        QCOMPARE(counts.size(), 4);
        QCOMPARE(counts[1], qint64(0));
        QCOMPARE(counts[0] + counts[1] + counts[2] + counts[3], n);
    }
}

void TestGoodnessOfFit::refusedTests_data() {
    QTest::addColumn<int>("classes");
    QTest::addColumn<QVector<qint64>>("observed");
    QTest::addColumn<GoodnessOfFit::ProblemKind>("kind");
    // Four classes with every count 0 add up to no observations.
    QTest::newRow("no observations") << 4 << QVector<qint64>{0, 0, 0, 0} << ProblemKind::NoObservations;
    QTest::newRow("one class") << 1 << QVector<qint64>{10} << ProblemKind::TooFewClasses;
    QTest::newRow("no class") << 0 << QVector<qint64>{} << ProblemKind::TooFewClasses;
    // 1001 classes is one more than the 1000 the test accepts.
    QTest::newRow("more than 1000 classes") << 1001 << QVector<qint64>(1001, 1) << ProblemKind::TooManyClasses;
    // Two counts for three classes do not line up.
    QTest::newRow("counts for other classes") << 3 << QVector<qint64>{1, 2} << ProblemKind::CountsForClasses;
    QTest::newRow("a negative count") << 2 << QVector<qint64>{5, -1} << ProblemKind::NegativeCount;
}

void TestGoodnessOfFit::refusedTests() {
    QFETCH(int, classes);
    QFETCH(QVector<qint64>, observed);
    QFETCH(GoodnessOfFit::ProblemKind, kind);
    FitResult result;
    // A sentinel value shows that a refused Evaluate leaves the result untouched.
    result.chiSquare = 12.5; // left as it was
    Problem problem;
    // Equal parts give every class the same share; zero classes give an empty list.
    QVERIFY(!Evaluate(Ratio(QVector<double>(classes, 1.0)), observed, DefaultAlpha, MonteCarlo::Auto, result,
                      problem));
    QCOMPARE(problem.kind, kind);
    QCOMPARE(result.chiSquare, 12.5);
    QVERIFY(!ProblemText(problem).isEmpty());
}

void TestGoodnessOfFit::counts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");                  // when accepted
    // -1 marks a row whose text is accepted; any other value is the ProblemKind expected on
    // refusal.
    QTest::addColumn<int>("kind");                      // -1 accepted, else the problem
    QTest::newRow("whole") << "315" << qint64(315) << -1;
    QTest::newRow("blanks around") << " 42\t" << qint64(42) << -1;
    QTest::newRow("zero") << "0" << qint64(0) << -1;
    // "-0" has the value 0, so it is accepted rather than refused as negative.
    QTest::newRow("minus zero") << "-0" << qint64(0) << -1;
    QTest::newRow("whole with a point") << "315.0" << qint64(315) << -1;
    QTest::newRow("exponent") << "3.15e2" << qint64(315) << -1;
    // 10^12 is the largest count accepted; the "too large" row one above it is refused.
    QTest::newRow("largest") << "1000000000000" << qint64(1000000000000LL) << -1;
    QTest::newRow("negative") << "-3" << qint64(0) << int(ProblemKind::NegativeCount);
    // "-2.5" is refused as negative, not as fractional, so the sign is judged first.
    QTest::newRow("negative fraction") << "-2.5" << qint64(0) << int(ProblemKind::NegativeCount);
    QTest::newRow("fractional") << "2.5" << qint64(0) << int(ProblemKind::FractionalCount);
    // A comma is not read as a decimal point, so "2,5" is not a number.
    QTest::newRow("decimal comma") << "2,5" << qint64(0) << int(ProblemKind::NotANumber);
    QTest::newRow("word") << "many" << qint64(0) << int(ProblemKind::NotANumber);
    QTest::newRow("empty") << "" << qint64(0) << int(ProblemKind::NotANumber);
    QTest::newRow("nan") << "nan" << qint64(0) << int(ProblemKind::NotANumber);
    QTest::newRow("infinity") << "inf" << qint64(0) << int(ProblemKind::NotANumber);
    QTest::newRow("too large") << "1000000000001" << qint64(0) << int(ProblemKind::CountTooLarge);
    QTest::newRow("too large, exponent") << "1e300" << qint64(0) << int(ProblemKind::CountTooLarge);
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(0) << int(ProblemKind::CountTooLarge);
}

void TestGoodnessOfFit::counts() {
    QFETCH(QString, text);
    QFETCH(qint64, count);
    QFETCH(int, kind);
    // The starting value -7 is only compared on success, where it must have been overwritten.
    qint64 parsed = -7;
    Problem problem;
    const bool ok = ParseCount(text, parsed, problem);
    QCOMPARE(ok, kind < 0);
    if (ok)
        QCOMPARE(parsed, count);
    else
        QCOMPARE(int(problem.kind), kind);
}

// The command line's "CLASS=COUNT,..." and the lines of a file or a spreadsheet copy.
void TestGoodnessOfFit::countLists_data() {
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<qint64>>("counts");
    QTest::addColumn<int>("kind"); // -1 accepted
    QTest::newRow("list") << false << "A=3,a=1" << QStringList{"A", "a"} << QVector<qint64>{3, 1} << -1;
    // Blanks around names and counts are trimmed, and a trailing comma adds no entry.
    QTest::newRow("list with blanks and a last comma")
        << false << " round yellow = 315 , wrinkled green=32," << QStringList{"round yellow", "wrinkled green"}
        << QVector<qint64>{315, 32} << -1;
    // An empty list is accepted with no entries; refusing a test with no counts is left to later
    // checks.
    QTest::newRow("empty list") << false << "" << QStringList{} << QVector<qint64>{} << -1;
    // "x=y=3" is split at its last "=", so the name keeps the first one.
    QTest::newRow("class holding =") << false << "x=y=3" << QStringList{"x=y"} << QVector<qint64>{3} << -1;
    QTest::newRow("entry without =") << false << "A=3,a1" << QStringList{} << QVector<qint64>{}
                                     << int(ProblemKind::MalformedEntry);
    QTest::newRow("bad count in a list") << false << "A=3,a=-1" << QStringList{} << QVector<qint64>{}
                                         << int(ProblemKind::NegativeCount);
    // CRLF and LF line ends both work, and blank lines add nothing.
    QTest::newRow("tab lines") << true << "round yellow\t315\r\nround green\t108\n\n" << QStringList{"round yellow", "round green"}
                               << QVector<qint64>{315, 108} << -1;
    // A bare CR also ends a line.
    QTest::newRow("comma lines") << true << "AA,1\rAa,2\raa,1" << QStringList{"AA", "Aa", "aa"}
                                 << QVector<qint64>{1, 2, 1} << -1;
    // A line holding a tab is split at the tab, so the comma stays in the name "a,b".
    QTest::newRow("tab before comma") << true << "a,b\t5" << QStringList{"a,b"} << QVector<qint64>{5} << -1;
    QTest::newRow("line without a separator") << true << "AA 1" << QStringList{} << QVector<qint64>{}
                                              << int(ProblemKind::MalformedLine);
    QTest::newRow("fractional line") << true << "AA\t1.5" << QStringList{} << QVector<qint64>{}
                                     << int(ProblemKind::FractionalCount);
}

void TestGoodnessOfFit::countLists() {
    QFETCH(bool, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QVector<qint64>, counts);
    QFETCH(int, kind);
    QVector<NamedCount> parsed;
    Problem problem;
    const bool ok = lines ? ParseCountLines(text, parsed, problem) : ParseCountList(text, parsed, problem);
    QCOMPARE(ok, kind < 0);
    if (!ok) {
        QCOMPARE(int(problem.kind), kind);
        return;
    }
    // Entries keep the order of the text.
    QCOMPARE(parsed.size(), names.size());
    for (int i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed.at(i).name, names.at(i));
        QCOMPARE(parsed.at(i).count, counts.at(i));
    }
}

void TestGoodnessOfFit::matchingClasses() {
    const QVector<ExpectedClass> classes{{"aa", 0.25}, {"Aa", 0.5}, {"AA", 0.25}};
    QVector<qint64> observed{9, 9, 9};
    Problem problem;
    // Named counts are placed in the order of the classes. "Aa" is not named and gets 0, so {AA
    // 30, aa 20} becomes {20, 0, 30}.
    QVERIFY(MatchCounts(classes, {{"AA", 30}, {"aa", 20}}, observed, problem));
    QCOMPARE(observed, (QVector<qint64>{20, 0, 30}));

    observed = {9, 9, 9};
    // Names are compared case-sensitively: "aA" is not "Aa". On failure the problem detail names
    // the class and observed keeps its previous 9s.
    QVERIFY(!MatchCounts(classes, {{"AA", 30}, {"aA", 20}}, observed, problem));
    QCOMPARE(problem.kind, ProblemKind::UnknownClass);
    QCOMPARE(problem.detail, QStringLiteral("aA"));
    QCOMPARE(observed, (QVector<qint64>{9, 9, 9}));
    QVERIFY(!MatchCounts(classes, {{"AA", 30}, {"AA", 20}}, observed, problem));
    QCOMPARE(problem.kind, ProblemKind::RepeatedClass);

    // A class the cross gives with probability 0 cannot be observed.
    FitResult result;
    // The expected classes are given as a literal of classes and a ratio total of 2. Class B has
    // probability 0 but a count of 1, and Evaluate refuses it as a class the cross cannot give,
    // naming B.
    QVERIFY(!Evaluate({{{"A", 1.0}, {"B", 0.0}, {"C", 1.0}}, 2}, {5, 1, 5}, DefaultAlpha, MonteCarlo::Auto,
                      result, problem));
    QCOMPARE(problem.kind, ProblemKind::UnknownClass);
    QCOMPARE(problem.detail, QStringLiteral("B"));
}

// Counts pasted into the table of classes: by order, or by class as soon as a line holds a tab.
void TestGoodnessOfFit::pastedCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<qint64>>("counts");
    QTest::addColumn<int>("kind"); // -1 accepted
    // One count per line, in class order; blank lines and surrounding blanks are skipped.
    QTest::newRow("by order") << "1\r\n2\n\n 1 " << QVector<qint64>{1, 2, 1} << -1;
    // With tabs the counts go by class, so the unnamed "Aa" gets 0.
    QTest::newRow("by class, one left out") << "AA\t30\naa\t20\n" << QVector<qint64>{20, 0, 30} << -1;
    // One tab line is enough for "aa,20" to be read as a name and a count as well.
    QTest::newRow("a tab line makes comma lines named") << "AA\t30\naa,20" << QVector<qint64>{20, 0, 30} << -1;
    // Without any tab each line is a bare count, and "AA,30" is then not a number.
    QTest::newRow("comma lines alone are read by order") << "AA,30\naa,20" << QVector<qint64>{}
                                                          << int(ProblemKind::NotANumber);
    QTest::newRow("fewer counts than classes") << "1\n2" << QVector<qint64>{} << int(ProblemKind::CountsForClasses);
    // Empty text gives zero counts for three classes.
    QTest::newRow("nothing") << "" << QVector<qint64>{} << int(ProblemKind::CountsForClasses);
    QTest::newRow("unknown class") << "AA\t1\nAB\t2" << QVector<qint64>{} << int(ProblemKind::UnknownClass);
    QTest::newRow("class twice") << "AA\t1\nAA\t2" << QVector<qint64>{} << int(ProblemKind::RepeatedClass);
}

void TestGoodnessOfFit::pastedCounts() {
    QFETCH(QString, text);
    QFETCH(QVector<qint64>, counts);
    QFETCH(int, kind);
    const QVector<ExpectedClass> classes{{"aa", 0.25}, {"Aa", 0.5}, {"AA", 0.25}};
    // The 9s show that refused text leaves observed untouched.
    QVector<qint64> observed{9, 9, 9};
    Problem problem;
    const bool ok = ReadPastedCounts(text, classes, observed, problem);
    QCOMPARE(ok, kind < 0);
    if (ok) {
        QCOMPARE(observed, counts);
        return;
    }
    QCOMPARE(int(problem.kind), kind);
    QCOMPARE(observed, (QVector<qint64>{9, 9, 9}));
    // For a count mismatch, detail2 carries the number of classes, here 3.
    if (problem.kind == ProblemKind::CountsForClasses)
        QCOMPARE(problem.detail2, QStringLiteral("3"));
}

void TestGoodnessOfFit::observedFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counts.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text starts with the UTF-8 byte order mark, which must not end up in the first class
    // name. It mixes a tab line and a comma line, both with CRLF ends.
    file.write("\xEF\xBB\xBFround yellow\t315\r\nwrinkled green,32\r\n");
    file.close();
    QVector<NamedCount> counts;
    Problem problem;
    // A leading "@" makes the rest of the option a path whose lines are read as counts.
    QVERIFY(ParseObservedOption(QLatin1Char('@') + path, counts, problem));
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0).name, QStringLiteral("round yellow"));
    QCOMPARE(counts.at(1).count, qint64(32));

    // A missing file is refused as unreadable, and the message begins with the path.
    QVERIFY(!ParseObservedOption(QLatin1Char('@') + dir.filePath(QStringLiteral("missing.txt")), counts, problem));
    QCOMPARE(problem.kind, ProblemKind::UnreadableFile);
    QVERIFY(ProblemText(problem).startsWith(QStringLiteral("Cannot read file: ") + dir.filePath("missing.txt")));
    // A directory path is refused the same way.
    QVERIFY(!ParseObservedOption(QLatin1Char('@') + dir.path(), counts, problem));
    QCOMPARE(problem.kind, ProblemKind::UnreadableFile);

    // Without "@" the option is read as a "CLASS=COUNT,..." list.
    QVERIFY(ParseObservedOption(QStringLiteral("A=1,a=2"), counts, problem));
    QCOMPARE(counts.size(), 2);
}

void TestGoodnessOfFit::messages_data() {
    QTest::addColumn<GoodnessOfFit::ProblemKind>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("detail2");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << ProblemKind::NegativeCount << "-3" << "" << "A count cannot be negative: -3";
    QTest::newRow("fractional") << ProblemKind::FractionalCount << "2.5" << ""
                                << "A count is a whole number, not 2.5";
    QTest::newRow("not a number") << ProblemKind::NotANumber << "many" << ""
                                  << "A count is a number, not \"many\"";
    QTest::newRow("too large") << ProblemKind::CountTooLarge << "1e300" << ""
                               << "A count is at most 1000000000000, not 1e300";
    QTest::newRow("unknown class") << ProblemKind::UnknownClass << "aA" << ""
                                   << "The cross cannot give the class \"aA\"";
    QTest::newRow("counted twice") << ProblemKind::RepeatedClass << "AA" << ""
                                   << "The class \"AA\" is counted twice";
    QTest::newRow("counts for classes") << ProblemKind::CountsForClasses << "3" << "4"
                                        << "There are 3 counts for 4 classes";
    QTest::newRow("no observations") << ProblemKind::NoObservations << "" << ""
                                     << "There are no observations: the counts add up to 0";
    QTest::newRow("too few classes") << ProblemKind::TooFewClasses << "" << ""
                                     << "The test needs at least two classes";
    // detail is the view's number of classes and detail2 the test's limit of 1000.
    QTest::newRow("too many classes") << ProblemKind::TooManyClasses << "6561" << "1000"
                                      << "The test needs fewer classes: this view has 6561, the test takes at most 1000";
    // A 100-character detail is cut to its first 60 characters followed by "...".
    QTest::newRow("a pasted megabyte is cut")
        << ProblemKind::NotANumber << QString(100, QLatin1Char('x')) << ""
        << QStringLiteral("A count is a number, not \"%1...\"").arg(QString(60, QLatin1Char('x')));
}

void TestGoodnessOfFit::messages() {
    QFETCH(GoodnessOfFit::ProblemKind, kind);
    QFETCH(QString, detail);
    QFETCH(QString, detail2);
    // A Problem is built in the order kind, detail, detail2.
    QTEST(ProblemText({kind, detail, detail2}), "text");
}

// The classes of a calculation in the results table's order, with the ratio of the cross's
// own total even where a sample size has replaced "Total :".
void TestGoodnessOfFit::calculationClasses() {
    PunnettCalculation calculation;
    PunnettInputs inputs;
    inputs.firstParent = QStringLiteral("AaBb");
    inputs.resultType = Phenotypes;
    // The sample size replaces the total shown by the table, yet ratioTotal stays the cross's own
    // 16.
    inputs.sampleSize = 1000;
    QVERIFY(calculation.prepare(inputs));
    ExpectedClasses expected;
    Problem problem;
    QVERIFY(ExpectedClassesOf(calculation, expected, problem));
    QCOMPARE(expected.classes.size(), 4);
    // The expected classes follow the order of calculation.rows, so the first class name is the
    // text of the table's first row.
    QCOMPARE(expected.classes.at(0).name, calculation.rows(0, 1, false).at(0).text);
    QCOMPARE(expected.ratioTotal, 16.0);
    // The counts follow the table's order, which here puts the rarest class first. The ratio text
    // still reads from the commonest class down as 9:3:3:1, while the first class's part is 1.
    const FitResult result = Evaluated(expected, {1, 3, 3, 9});
    QCOMPARE(result.ratio, QStringLiteral("9:3:3:1"));
    QCOMPARE(result.classes.at(0).ratioPart, QStringLiteral("1"));

    // 3^7 genotypes are too many classes for a test.
    inputs.firstParent = QStringLiteral("AaBbCcDdEeFfGg");
    inputs.resultType = Genotypes;
    QVERIFY(calculation.prepare(inputs));
    QVERIFY(!ExpectedClassesOf(calculation, expected, problem));
    QCOMPARE(problem.kind, ProblemKind::TooManyClasses);
    QCOMPARE(problem.detail, QStringLiteral("2187"));
}

void TestGoodnessOfFit::traitPhenotypeClasses() {
    PunnettCalculation calculation;
    calculation.setTraitLines({"Y:yellow", "y:green", "", "R:round", "r:wrinkled"});
    PunnettInputs inputs;
    inputs.firstParent = QStringLiteral("YyRr");
    // Set as a bare number for the trait-phenotype view.
    inputs.resultType = 5; // trait phenotypes
    QVERIFY(calculation.prepare(inputs));
    ExpectedClasses expected;
    Problem problem;
    QVERIFY(ExpectedClassesOf(calculation, expected, problem));
    QVector<NamedCount> named;
    // The names here come from the trait lines set above, such as "yellow" and "round".
    QVERIFY(ParseCountList(QStringLiteral("yellow round=315,green round=108,yellow wrinkled=101,green wrinkled=32"),
                           named, problem));
    QVector<qint64> observed;
    // Matching puts the named counts into the calculation's class order whatever order they are
    // listed in.
    QVERIFY2(MatchCounts(expected.classes, named, observed, problem), qPrintable(ProblemText(problem)));
    const FitResult result = Evaluated(expected, observed);
    // The chi-square equals Mendel's 0.470 only if 315 lands on the 9/16 class, 32 on the 1/16
    // class and the others on the 3/16 classes.
    QCOMPARE(FormatChiSquare(result.chiSquare), QStringLiteral("0.470"));
    QCOMPARE(result.ratio, QStringLiteral("9:3:3:1"));
}

// The simulated sample of the calculation, class by class, is what the results table shows
// with "Simulate statistic".
void TestGoodnessOfFit::simulatedSample() {
    PunnettCalculation calculation;
    PunnettInputs inputs;
    inputs.firstParent = QStringLiteral("AaBb");
    inputs.resultType = Phenotypes;
    inputs.sampleSize = 1000;
    QVERIFY(calculation.prepare(inputs));
    // Without simulation the calculation has no simulated counts, so the list is empty.
    QVERIFY(SimulatedCountsOf(calculation).isEmpty());
    inputs.simulate = true;
    inputs.seed = 42;
    // With simulation on and seed 42, the calculation is prepared again and now carries a sample.
    QVERIFY(calculation.prepare(inputs));
    const QVector<qint64> counts = SimulatedCountsOf(calculation);
    QCOMPARE(counts.size(), 4);
    const QVector<PunnettRow> rows = calculation.rows(0, 4, true);
    qint64 sum = 0;
    for (int i = 0; i < 4; ++i) {
        // Each simulated count equals the ratio column of the matching row in the rows taken with
        // their last argument true.
        QCOMPARE(double(counts.at(i)), rows.at(i).ratio);
        sum += counts.at(i);
    }
    // The simulated counts add up to the sample size of 1000.
    QCOMPARE(sum, qint64(1000));
}

// Builds main without a QApplication instance, which these tests do not need, and runs every test
// slot.
QTEST_APPLESS_MAIN(TestGoodnessOfFit)
#include "test_goodnessoffit.moc"
