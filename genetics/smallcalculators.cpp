/*
 * Classifies a fruit fly's sex from its X-chromosome-to-ploidy ratio and works out how many
 * progeny to screen for a recombinant. It also writes each result as a record of three labelled
 * lines followed by an empty line, reporting progress after every labelled line.
 */
#include "genetics/smallcalculators.h"

#include <QTextStream>

#include <cmath>

namespace SmallCalculators {

FlySex classifyFlySex(int xChromosomes, int ploidy) {
    if (ploidy < 1)
        return FlySex::None;
    const double coef = double(xChromosomes) / double(ploidy);
    // The two exact checks come before the range checks. For example, 2/2 = 1.0 is Female and 1/2
    // = 0.5 is Male, while 3/2 is Superfemale, 1/3 is Supermale, 3/4 is Intersex and 5/9 ≈ 0.56 is
    // None.
    if (coef == 1.0)
        return FlySex::Female;
    if (coef == 0.5)
        return FlySex::Male;
    if (coef > 1.0)
        return FlySex::Superfemale;
    if (coef < 0.5)
        return FlySex::Supermale;
    if (coef >= 0.6 && coef <= 0.9)
        return FlySex::Intersex;
    return FlySex::None;
}

QString flySexName(FlySex sex) {
    switch (sex) {
    case FlySex::Female:
        return QStringLiteral("Female");
    case FlySex::Male:
        return QStringLiteral("Male");
    case FlySex::Superfemale:
        return QStringLiteral("Superfemale");
    case FlySex::Supermale:
        return QStringLiteral("Supermale");
    case FlySex::Intersex:
        return QStringLiteral("Intersex");
    case FlySex::None:
        break;
    }
    return QString();
}

void writeFlySexRecord(QTextStream& out, int ploidy, int xChromosomes, const QString& sex,
                       const FlySexLabels& labels, const LineProgress& progress) {
    out << labels.ploidy << ploidy << '\n';
    // Progress gets 1, 2 and 3 after the labelled lines; the closing empty line reports nothing.
    if (progress)
        progress(1);
    out << labels.xChromosomes << xChromosomes << '\n';
    if (progress)
        progress(2);
    out << labels.sex << sex << '\n';
    if (progress)
        progress(3);
    out << '\n';
}

double progenyToScreen(double recombinationRatePercent, double confidencePercent) {
    // With r = 10 and p = 95 this is log(0.05) / log(0.9) ≈ -2.996 / -0.1054 ≈ 28.43, which rounds
    // to 28.
    const double x =
        std::log(1.0 - confidencePercent / 100.0) / std::log(1.0 - recombinationRatePercent / 100.0);
    return std::round(x);
}

void writeProgenyRecord(QTextStream& out, double recombinationRatePercent, double confidencePercent,
                        double progeny, const ProgenyLabels& labels, const LineProgress& progress) {
    out << labels.rate << recombinationRatePercent << '\n';
    if (progress)
        progress(1);
    out << labels.confidence << confidencePercent << '\n';
    if (progress)
        progress(2);
    out << labels.progeny << progeny << '\n';
    if (progress)
        progress(3);
    out << '\n';
}

} // namespace SmallCalculators
