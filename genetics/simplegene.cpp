#include "genetics/simplegene.h"

#include "genetics/genotypenotation.h"

#include <stdexcept>

SimpleGene::SimpleGene(const QString& first, const QString& second, int lettersPerAllele)
    : GeneticObject(first, second, lettersPerAllele) {
    Build();
}

void SimpleGene::BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                              double& total) {
    QStringList tokens;
    if (!SplitAlleles(parent, lettersPerAllele, tokens))
        throw GeneticSyntaxException(parent);
    if (tokens.size() < 2)
        throw std::out_of_range("SimpleGene: fewer than two alleles");
    // Alleles after the second are ignored.
    if (tokens.at(0) == tokens.at(1)) {
        AddFrequency(partsMap, QStringList{tokens.at(0)}, 1.0);
    } else {
        AddFrequency(partsMap, QStringList{tokens.at(0)}, 0.5);
        AddFrequency(partsMap, QStringList{tokens.at(1)}, 0.5);
    }
    partsList = EntriesOf(partsMap);
    total = partsList.size();
}

void SimpleGene::BuildGenotypes() {
    const PartsMap& gametes1 = partsMaps[GametesFirst];
    const PartsMap& gametes2 = partsMaps[GametesSecond];
    for (auto g1 = gametes1.cbegin(); g1 != gametes1.cend(); ++g1) {
        for (auto g2 = gametes2.cbegin(); g2 != gametes2.cend(); ++g2) {
            // Merge into ascending order; on equal elements the first parent's comes first.
            QStringList merged;
            const QStringList& a = g1.key();
            const QStringList& b = g2.key();
            int i = 0, j = 0;
            while (i < a.size() || j < b.size()) {
                if (j >= b.size() || (i < a.size() && !(b.at(j) < a.at(i))))
                    merged.append(a.at(i++));
                else
                    merged.append(b.at(j++));
            }
            AddFrequency(partsMaps[Genotypes], merged, g1.value() * g2.value());
        }
    }
    partsLists[Genotypes] = EntriesOf(partsMaps[Genotypes]);
    totals[Genotypes] = totals[GametesFirst] * totals[GametesSecond];
}

void SimpleGene::BuildPhenotypes() {
    const PartsMap& gametes1 = partsMaps[GametesFirst];
    const PartsMap& gametes2 = partsMaps[GametesSecond];
    for (auto g1 = gametes1.cbegin(); g1 != gametes1.cend(); ++g1) {
        for (auto g2 = gametes2.cbegin(); g2 != gametes2.cend(); ++g2) {
            const QStringList& a = g1.key();
            const QStringList& b = g2.key();
            QStringList shown;
            for (int k = 0; k < a.size(); ++k)
                shown.append(k < b.size() && b.at(k) < a.at(k) ? b.at(k) : a.at(k));
            AddFrequency(partsMaps[Phenotypes], shown, g1.value() * g2.value());
        }
    }
    partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
    totals[Phenotypes] = totals[Genotypes];
    minPhenotypeFrequency = SmallestFrequency(partsMaps[Phenotypes]);
}
