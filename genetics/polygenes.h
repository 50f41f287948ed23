#pragma once
#include "genetics/polybase.h"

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

private:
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
