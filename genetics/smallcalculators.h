#pragma once
// The two small calculators: the sex of a fruit fly from its X chromosomes and ploidy, and how
// many progeny to screen to find at least one recombinant. Pure calculations and the records
// their pages save (the `punnett` tool prints the same records).
#include <QString>

#include <functional>

class QTextStream;

namespace SmallCalculators {

// ---- Fruit fly sex: C = X / P ----

enum class FlySex { None, Female, Male, Superfemale, Supermale, Intersex };

// Female (C = 1), Male (C = 0.5), Superfemale (C > 1), Supermale (C < 0.5),
// Intersex (0.6 <= C <= 0.9). None for the gaps 0.5 < C < 0.6 and 0.9 < C < 1, and for a
// ploidy below 1.
FlySex classifyFlySex(int xChromosomes, int ploidy);

// The untranslated name of a class ("Female", ...; empty for None).
QString flySexName(FlySex sex);

struct FlySexLabels {
    QString ploidy = QStringLiteral("Ploidy = ");
    QString xChromosomes = QStringLiteral("X - chromosomes = ");
    QString sex = QStringLiteral("Sex = ");
};

// Called after each written line with the number of lines written so far (1, 2, 3).
using LineProgress = std::function<void(int)>;

// Three lines and an empty one:
// "Ploidy = P", "X - chromosomes = X", "Sex = TEXT", "".
void writeFlySexRecord(QTextStream& out, int ploidy, int xChromosomes, const QString& sex,
                       const FlySexLabels& labels = FlySexLabels(), const LineProgress& progress = {});

// ---- Recombination progeny: N = log(1 - p) / log(1 - r) ----

// Rate and confidence in percent, each within (0, 100). The result is rounded to the nearest
// whole number, halves away from zero.
double progenyToScreen(double recombinationRatePercent, double confidencePercent);

struct ProgenyLabels {
    QString rate = QStringLiteral("Expected Recombination Rate(%) = ");
    QString confidence = QStringLiteral("Confidence(%) = ");
    QString progeny = QStringLiteral("Number of progeny to screen = ");
};

// Three lines and an empty one; numbers in the stream's default notation (six significant
// digits, scientific form for very large or small values).
void writeProgenyRecord(QTextStream& out, double recombinationRatePercent, double confidencePercent,
                        double progeny, const ProgenyLabels& labels = ProgenyLabels(),
                        const LineProgress& progress = {});

} // namespace SmallCalculators
