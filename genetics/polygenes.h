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
    // nearest whole gene (a half up). Where the gametes decide it, that is exact. The Punnett
    // square does not use it: its axes keep the genes apart (GeneOffspringEntry below).
    quint32 OffspringEntry(quint32 first, quint32 second, int category) const override;

    // The polymeric square: the gametes of a parent with the genes kept apart, so that every
    // pair of them has one exact phenotype. Each gene heterozygous in the parent gives either
    // of its alleles, so a parent with h such genes has 2^h gametes of 1/2^h each (the largest
    // quint64 when that does not fit). Gamete i gives, for the k-th heterozygous gene (first
    // gene first), its dominant allele when bit (h - 1 - k) of i is 0 and its other allele
    // when it is 1: the first gene varies slowest, the dominant allele first, so AaAa gives
    // AA, Aa, aA, aa. Its text is the allele of each gene in the order the parent writes them.
    quint64 GeneGameteCount(int parent) const;
    double GeneGameteProbability(int parent) const;
    QString GeneGameteText(int parent, quint64 gamete) const;
    // The gamete entry (the class by dominant alleles) that gamete belongs to.
    quint32 GeneGameteEntry(int parent, quint64 gamete) const;
    // The genotype or phenotype entry of the offspring of two such gametes: the genotype of
    // their classes (OffspringEntry), the phenotype of the genes each pair shows.
    quint32 GeneOffspringEntry(quint64 first, quint64 second, int category) const;
    // Per entry of the genotypes or phenotypes, its cells in the polymeric square of the block
    // alone and the first of them reading row by row (entries without cells stay 0).
    struct GeneSquareEntry {
        quint64 cells = 0;
        quint64 firstRow = 0, firstColumn = 0;
    };
    std::vector<GeneSquareEntry> GeneSquareEntries(int category) const;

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
    // The polymeric square's gametes of one parent (ready when both parents together have at
    // most MaxGeneBits heterozygous genes; beyond, the square is far too large to draw).
    static constexpr int MaxGeneBits = 62;
    enum GeneKind { Settled, VaryingBoth, VaryingFirst, VaryingSecond };
    struct GeneAxis {
        int heterozygous = 0;                   // h
        std::vector<QString> alleles;           // per gene: the allele of bit 0, then of bit 1
        std::vector<int> bitOfGene;             // per gene: its bit in a gamete, or -1
        std::vector<int> geneOfBit;             // per heterozygous gene, first first: the gene
        std::vector<quint32> entryOfRecessives; // per number of bits 1: the gamete entry
        std::vector<quint64> recessiveMasks;    // per byte of a gamete and its value: the
                                                // varying genes (by varying index) whose bit is 1
        quint64 varying = 0;                    // the varying genes heterozygous in this parent
    };
    GeneAxis geneAxes[3];
    bool geneAxesReady = false;
    std::vector<int> geneKinds;      // per gene: how its phenotype varies in the square
    std::vector<int> varyingIndexOf; // per gene: its index among the varying genes, or -1
    quint64 RecessiveMask(int parent, quint64 gamete) const;
    quint32 PhenotypeOfDominantGenes(int count) const;
    void PrepareGeneAxes(const QStringList& tokens1, const QStringList& tokens2, const QString& dominant);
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
