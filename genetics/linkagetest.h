#pragma once
// Whether two genes of a test cross assort independently: the four classes of the pair
// against 1:1:1:1, and the interference of a three-point cross.
#include "genetics/crossingover.h"
#include "genetics/goodnessoffit.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QTextStream;

namespace CrossingOver {

// The significance level of the crossing-over page's test.
constexpr double IndependenceAlpha = 0.05;

struct IndependenceTest {
    QString genes;          // the pair's recessive symbols, as the results table names pairs ("ab")
    double chiSquare = 0.0; // against 1:1:1:1
    int degreesOfFreedom = 3;
    double pValue = 1.0;
    double recombinants = 0.0; // the smaller of the two reciprocal pairs of classes
    double parentals = 0.0;
    bool rejected = false; // p below IndependenceAlpha
    // Departs from 1:1:1:1 with fewer recombinants than parentals.
    bool linked() const { return rejected && recombinants < parentals; }
};

// The test of one pair from its four classes in the page's order (both dominant, dominant and
// recessive, recessive and dominant, both recessive: AB, Ab, aB, ab), whose reciprocal pairs
// are AB with ab and Ab with aB. Empty when there is no progeny (or a count is negative).
std::optional<IndependenceTest> TestIndependence(const QVector<double>& amounts, const QString& genes);

// Every pair of genes of a cross, the classes (in the page's order: ABC, ABc, ... abc for three
// genes) added up over the other genes; pairs in the order ab, ac, bc. Empty without progeny.
QVector<IndependenceTest> PairwiseIndependence(const QVector<double>& amounts, const QStringList& recessiveGenes);

// 1 - coincidence, when the three-point analysis found the coincidence (a gene order and a
// finite coincidence).
std::optional<double> Interference(const MapResult& result);

// "linked: recombinants are fewer than independent assortment gives (p < 0.001)",
// "consistent with independent assortment", or a departure from 1:1:1:1 without fewer
// recombinants.
QString IndependenceVerdict(const IndependenceTest& test,
                            const GoodnessOfFit::Translate& translate = GoodnessOfFit::English);

// The pairs of a three-point cross in one line: "linked: ab, ac" naming the linked pairs, or
// "consistent with independent assortment" when none is.
QString PairsVerdict(const QVector<IndependenceTest>& tests,
                     const GoodnessOfFit::Translate& translate = GoodnessOfFit::English);

// `punnett map --format json`: the record's figures (what the page saves) with the tests of
// independence and the interference:
// {"genes":[{"dominant","recessive"}],"phenotypes":[{"class","amount"}],
//  "results":[{"genes","frequency"}],"distance","first_parent","second_parent","gene_order",
//  "double_crossover_theoretical","double_crossover_observed","coincidence",
//  "independence":[{"genes","chi_square","df","p_value","linked","verdict"}],"interference"}
// ("interference" null without a three-point analysis; frequencies in per cent).
void WriteMapJson(QTextStream& out, const MapRecord& record, const MapResult& result,
                  const QVector<IndependenceTest>& tests, std::optional<double> interference);

} // namespace CrossingOver
