#pragma once
#include "genetics/polybase.h"

#include <vector>

// Several interchangeable genes acting together on one trait: a run of equal simple blocks
// (AaAa) or a ':' group (:AaBb:). Tokens 1 and 2 form gene 1, tokens 3 and 4 gene 2, and so
// on; a last unpaired token is ignored. Everything is written with one dominant and one
// recessive allele text. Gametes and genotypes are classes by the number of dominant
// alleles, phenotypes by the number of genes that show the dominant trait.
class PolyGenes : public Poly_Base {
public:
    PolyGenes(const QString& first, const QString& second, int lettersPerAllele);

    // The tokens that form genes (a last unpaired token dropped).
    static QStringList PairedTokens(const QStringList& tokens);

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;

public:
    // A gamete is a class by its number of dominant alleles, so the genotype of two gametes is
    // the class of their dominant alleles added. Their phenotype is not fixed by the classes
    // alone (it depends on which genes carry the dominant alleles): it is the number of genes
    // showing the dominant trait on average over the gametes of those classes, rounded to the
    // nearest whole gene (a half up). Where the gametes decide it, that is exact.
    quint32 OffspringEntry(quint32 first, quint32 second, int category) const override;

private:
    // What OffspringEntry needs, taken when the lists are complete.
    void PrepareOffspring(const QStringList& tokens1, const QStringList& tokens2, const QString& dominant,
                          int c3);
    struct GameteClass {
        int dominantCopies = 0; // copies of the genotypes' dominant allele text
        double dominantShare =
            0.0; // of the parent's heterozygous genes, the share that gives a dominant allele
    };
    std::vector<GameteClass> gameteClasses[3]; // per parent, per gamete entry
    std::vector<qint64> genotypeByDominant;    // per number of dominant copies, the entry or -1
    std::vector<qint64> phenotypeByDominant;   // per number of dominant genes, the entry or -1
    int sureDominantGenes = 0;                 // genes dominant in every offspring
    int bothHeterozygous = 0, firstOnlyHeterozygous = 0, secondOnlyHeterozygous = 0;
    QStringList TokensOf(const QString& parent) const;
    // The allele pair and the gene counts of `tokens` (pairs of tokens), and what the lists
    // of their classes by dominant alleles cost (see Poly_Base::MaxListCost).
    struct Classes {
        QString dominant, recessive;
        int h = 0, hd = 0, hr = 0; // heterozygous, homozygous dominant, homozygous recessive
        double listCost = 0.0;
    };
    static Classes ClassesOf(const QStringList& tokens);
    // The classes by dominant alleles of the genes in `tokens` (pairs of tokens).
    static void DominantClasses(const QStringList& tokens, PartsMap& partsMap, QList<PartsEntry>& partsList,
                                double& total);
};
