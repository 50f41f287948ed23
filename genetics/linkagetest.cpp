/*
 * Tests whether genes of a cross assort independently by checking the four classes of each gene
 * pair against 1:1:1:1 through GoodnessOfFit::Evaluate, and derives the interference of a
 * three-point cross from its coincidence. PairwiseIndependence folds larger crosses into one
 * four-class table per pair and calls TestIndependence for each. The verdict functions only read
 * the finished tests, with linked() deciding between the sentences. WriteMapJson puts the record,
 * the tests and the interference into one JSON line.
 */
#include "genetics/linkagetest.h"

#include "genetics/textformat.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>

namespace CrossingOver {

std::optional<IndependenceTest> TestIndependence(const QVector<double>& amounts, const QString& genes) {
    if (amounts.size() != 4)
        return std::nullopt;
    GoodnessOfFit::ExpectedClasses expected;
    QVector<qint64> observed;
    for (int i = 0; i < 4; ++i) {
        const double amount = amounts.at(i);
        // The negated comparison also rejects NaN, which fails every comparison; a count above
        // MaxCount is rejected as well.
        if (!(amount >= 0.0) || amount > double(GoodnessOfFit::MaxCount))
            return std::nullopt;
        expected.classes.append({QString::number(i), 0.25});
        // The fit works on whole counts, so each amount is rounded to the nearest one (llround
        // takes 12.5 to 13); the recombinant sums below still use the unrounded amounts.
        observed.append(qint64(std::llround(amount)));
    }
    expected.ratioTotal = 4;
    GoodnessOfFit::FitResult fit;
    GoodnessOfFit::Problem problem;
    // No Monte Carlo fallback is used. Any failure of the fit, such as a cross with no progeny,
    // makes the whole test empty.
    if (!GoodnessOfFit::Evaluate(expected, observed, IndependenceAlpha, GoodnessOfFit::MonteCarlo::Never, fit,
                                 problem))
        return std::nullopt;
    IndependenceTest test;
    test.genes = genes;
    test.chiSquare = fit.chiSquare;
    test.degreesOfFreedom = fit.degreesOfFreedom;
    test.pValue = fit.pValue;
    // The reciprocal pairs are AB with ab and Ab with aB. The smaller sum is taken as recombinant
    // whichever pair it is: 40, 10, 10, 40 gives 80 and 20, so there are 20 recombinants and 80
    // parentals.
    const double reciprocalFirst = amounts.at(0) + amounts.at(3);
    const double reciprocalSecond = amounts.at(1) + amounts.at(2);
    test.recombinants = std::min(reciprocalFirst, reciprocalSecond);
    test.parentals = std::max(reciprocalFirst, reciprocalSecond);
    test.rejected = fit.reject();
    return test;
}

QVector<IndependenceTest> PairwiseIndependence(const QVector<double>& amounts, const QStringList& recessiveGenes) {
    QVector<IndependenceTest> tests;
    const int genes = recessiveGenes.size();
    // A cross of n genes needs 2^n classes, for example 8 for three genes; anything else yields no
    // tests.
    if (genes < 2 || amounts.size() != (1 << genes))
        return tests;
    // Class r carries gene g's recessive symbol when bit (genes - 1 - g) of r is set: the first
    // gene changes slowest.
    for (int first = 0; first < genes; ++first) {
        for (int second = first + 1; second < genes; ++second) {
            QVector<double> pair(4, 0.0);
            for (int r = 0; r < amounts.size(); ++r) {
                // Example with three genes, first = 0 and second = 2: class r = 5 (binary 101)
                // gives a = 1 and b = 1, so it adds to pair[3], the both-recessive class.
                const int a = (r >> (genes - 1 - first)) & 1;
                const int b = (r >> (genes - 1 - second)) & 1;
                pair[a * 2 + b] += amounts.at(r);
            }
            const std::optional<IndependenceTest> test =
                TestIndependence(pair, recessiveGenes.at(first) + recessiveGenes.at(second));
            // A single pair that cannot be tested empties the whole list rather than leaving a
            // partial one.
            if (!test)
                return {};
            tests.append(*test);
        }
    }
    return tests;
}

std::optional<double> Interference(const MapResult& result) {
    if (result.geneOrder.isEmpty() || !std::isfinite(result.coincidence))
        return std::nullopt;
    // A coincidence of 0.6 gives an interference of 0.4.
    return 1.0 - result.coincidence;
}

namespace {
// Texts in the context "GoodnessOfFit", as the test's other sentences.
const char* const consistent = QT_TRANSLATE_NOOP("GoodnessOfFit", "consistent with independent assortment");
const char* const linkedText =
    QT_TRANSLATE_NOOP("GoodnessOfFit", "linked: recombinants are fewer than independent assortment gives (%1)");
const char* const unevenText =
    QT_TRANSLATE_NOOP("GoodnessOfFit", "not 1:1:1:1, but recombinants are not fewer than parentals (%1)");
const char* const linkedPairsText = QT_TRANSLATE_NOOP("GoodnessOfFit", "linked: %1");
} // namespace

QString IndependenceVerdict(const IndependenceTest& test, const GoodnessOfFit::Translate& translate) {
    if (!test.rejected)
        return translate(consistent);
    // Very small p-values are written as a bound instead of a formatted number.
    const QString p = test.pValue < 0.001 ? QStringLiteral("p < 0.001")
                                          : QStringLiteral("p = ") + GoodnessOfFit::FormatPValue(test.pValue);
    // A rejection without fewer recombinants than parentals gets the uneven sentence rather than
    // the linked one.
    return translate(test.linked() ? linkedText : unevenText).arg(p);
}

QString PairsVerdict(const QVector<IndependenceTest>& tests, const GoodnessOfFit::Translate& translate) {
    QStringList linked;
    // Only linked pairs are named. A pair that departs from 1:1:1:1 without being linked leaves
    // the line reading as consistent.
    for (const IndependenceTest& test : tests)
        if (test.linked())
            linked.append(test.genes);
    if (linked.isEmpty())
        return translate(consistent);
    return translate(linkedPairsText).arg(linked.join(QStringLiteral(", ")));
}

void WriteMapJson(QTextStream& out, const MapRecord& record, const MapResult& result,
                  const QVector<IndependenceTest>& tests, std::optional<double> interference) {
    out << "{\"genes\":[";
    for (int i = 0; i < record.genes.size(); ++i)
        out << (i ? "," : "") << "{\"dominant\":" << JsonString(record.genes.at(i).first)
            << ",\"recessive\":" << JsonString(record.genes.at(i).second) << '}';
    out << "],\"phenotypes\":[";
    for (int i = 0; i < record.phenotypes.size(); ++i)
        out << (i ? "," : "") << "{\"class\":" << JsonString(record.phenotypes.at(i).first)
            << ",\"amount\":" << record.phenotypes.at(i).second.toLongLong() << '}';
    out << "],\"results\":[";
    for (int i = 0; i < result.rows.size(); ++i)
        out << (i ? "," : "") << "{\"genes\":" << JsonString(result.rows.at(i).genes)
            << ",\"frequency\":" << JsonNumber(result.rows.at(i).frequency) << '}';
    out << "],\"distance\":" << JsonNumber(record.distance)
        << ",\"first_parent\":" << JsonString(record.firstParent)
        << ",\"second_parent\":" << JsonString(record.secondParent)
        << ",\"gene_order\":" << JsonString(record.geneOrder)
        << ",\"double_crossover_theoretical\":" << JsonNumber(record.doubleCrossTheoretical)
        << ",\"double_crossover_observed\":" << JsonNumber(record.doubleCrossObserved)
        << ",\"coincidence\":" << JsonNumber(record.coincidence) << ",\"independence\":[";
    for (int i = 0; i < tests.size(); ++i) {
        const IndependenceTest& test = tests.at(i);
        out << (i ? "," : "") << "{\"genes\":" << JsonString(test.genes)
            << ",\"chi_square\":" << JsonNumber(test.chiSquare) << ",\"df\":" << test.degreesOfFreedom
            << ",\"p_value\":" << JsonNumber(test.pValue) << ",\"linked\":" << (test.linked() ? "true" : "false")
            << ",\"verdict\":" << JsonString(IndependenceVerdict(test)) << '}';
    }
    // Without a three-point interference the key is written as the JSON literal null; the closing
    // brace and a newline end the record.
    out << "],\"interference\":" << (interference ? JsonNumber(*interference) : QStringLiteral("null")) << "}\n";
}

} // namespace CrossingOver
