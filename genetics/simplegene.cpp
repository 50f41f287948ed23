/*
 * Builds the gamete, genotype and phenotype tables of a one-gene cross for the GeneticObject base
 * class. BuildGametes splits a parent's text into allele tokens and gives each distinct gamete a
 * frequency. BuildGenotypes and BuildPhenotypes pair every gamete of the first parent with every
 * gamete of the second and add the product of their frequencies under the key that Merged or Shown
 * makes. BuildPhenotypes reads the genotype total, so BuildGenotypes has to run before it.
 */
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
        // A homozygous parent such as AA gives one gamete with frequency 1.0, so its gamete total
        // is 1.
        AddFrequency(partsMap, QStringList{tokens.at(0)}, 1.0);
    } else {
        AddFrequency(partsMap, QStringList{tokens.at(0)}, 0.5);
        AddFrequency(partsMap, QStringList{tokens.at(1)}, 0.5);
    }
    partsList = EntriesOf(partsMap);
    // The total is the count of distinct gametes: 1 for AA, 2 for Aa.
    total = partsList.size();
}

QStringList SimpleGene::Merged(const QStringList& a, const QStringList& b) {
    // Merge into ascending order; on equal elements the first parent's comes first.
    QStringList merged;
    int i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // The first list's element is taken unless the second's is strictly smaller. Merged({"a"},
        // {"A"}) gives {"A", "a"} because "A" sorts before "a".
        if (j >= b.size() || (i < a.size() && !(b.at(j) < a.at(i))))
            merged.append(a.at(i++));
        else
            merged.append(b.at(j++));
    }
    return merged;
}

QStringList SimpleGene::Shown(const QStringList& a, const QStringList& b) {
    QStringList shown;
    for (int k = 0; k < a.size(); ++k)
        shown.append(k < b.size() && b.at(k) < a.at(k) ? b.at(k) : a.at(k));
    return shown;
}

QStringList SimpleGene::OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                                       int category) const {
    if (category == Genotypes)
        return Merged(gamete1, gamete2);
    if (category == Phenotypes)
        return Shown(gamete1, gamete2);
    // Any category other than genotypes or phenotypes gets an empty list.
    return QStringList();
}

void SimpleGene::BuildGenotypes() {
    const PartsMap& gametes1 = partsMaps[GametesFirst];
    const PartsMap& gametes2 = partsMaps[GametesSecond];
    for (auto g1 = gametes1.cbegin(); g1 != gametes1.cend(); ++g1)
        for (auto g2 = gametes2.cbegin(); g2 != gametes2.cend(); ++g2)
            AddFrequency(partsMaps[Genotypes], Merged(g1->first, g2->first), g1->second * g2->second);
    partsLists[Genotypes] = EntriesOf(partsMaps[Genotypes]);
    // For Aa x Aa this is 2 * 2 = 4.
    totals[Genotypes] = totals[GametesFirst] * totals[GametesSecond];
}

void SimpleGene::BuildPhenotypes() {
    const PartsMap& gametes1 = partsMaps[GametesFirst];
    const PartsMap& gametes2 = partsMaps[GametesSecond];
    for (auto g1 = gametes1.cbegin(); g1 != gametes1.cend(); ++g1)
        for (auto g2 = gametes2.cbegin(); g2 != gametes2.cend(); ++g2)
            AddFrequency(partsMaps[Phenotypes], Shown(g1->first, g2->first), g1->second * g2->second);
    partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
    // The genotype total is reused here, so it must already be set.
    totals[Phenotypes] = totals[Genotypes];
    minPhenotypeFrequency = SmallestFrequency(partsMaps[Phenotypes]);
}
