#pragma once
// The written forms of a goodness-of-fit test: the tab-separated report that the Test tab
// copies and `punnett test` prints, and the CSV and JSON of `punnett test --format`.
#include "genetics/goodnessoffit.h"

class QTextStream;

namespace GoodnessOfFit {

// The headers and names of the figures in a report; the page hands in its translations.
struct ReportLabels {
    QString className = QStringLiteral("Class");
    QString ratio = QStringLiteral("Expected ratio");
    QString percent = QStringLiteral("Expected (%)");
    QString observed = QStringLiteral("Observed");
    QString expected = QStringLiteral("Expected count");
    QString contribution = QStringLiteral("(O-E)^2/E");
    QString chiSquare = QStringLiteral("Chi-square");
    QString degreesOfFreedom = QStringLiteral("Degrees of freedom");
    QString pValue = QStringLiteral("p-value");
    QString monteCarloPValue = QStringLiteral("Monte Carlo p-value");
    QString alpha = QStringLiteral("Significance level");
};

// The whole test as tab-separated lines ("\n" line ends): the table's header and one line per
// class, an empty line, one line per figure ("Chi-square<TAB>0.470"; the Monte Carlo p-value
// only when it ran), and the verdict.
QString ReportText(const FitResult& result, const ReportLabels& labels = ReportLabels(),
                   const Translate& translate = English);

// CSV: "class,ratio,probability,observed,expected,contribution" and one line per class
// (probability in per cent, ratio the class's part of the whole ratio), an empty line, then
// one "name,value" line per figure: chi_square, df, p_value, monte_carlo_p_value (empty when
// not run), alpha, reject (true or false), ratio (empty when not whole).
void WriteCsv(const FitResult& result, QTextStream& out);

// JSON: {"classes":[{"class","probability","observed","expected","contribution"}],
// "total_observed","chi_square","df","p_value","monte_carlo_p_value" (null when not run),
// "alpha","reject","ratio" (null when not whole)}, probability in per cent.
void WriteJson(const FitResult& result, QTextStream& out);

} // namespace GoodnessOfFit
