#pragma once
#include "genetics/geneticobject.h"

#include <QVector>

// Genes on one pair of homologous chromosomes: (AB)(ab), (A%10%B)(ab), X(A)Y(-). Distances in
// centimorgans between neighbouring genes give recombinant gametes (one or two intervals per
// chromosome, double crossing-over without interference; three or more intervals are taken
// as complete linkage). A one-character prefix before a chromosome marks a sex chromosome;
// the allele texts "-" and "_" mean that the chromosome carries no allele of that gene.
class LinkedGenes : public GeneticObject {
public:
    LinkedGenes(const QString& first, const QString& second, int lettersPerAllele);

    // Cuts one chromosome into items: every character outside the parentheses (the prefix,
    // "(" and the closing ")") is an item of its own and each gene inside is one item. A
    // %number% after a gene appends that number to `distances`, a gene followed directly by
    // another gene appends 0 (an empty number reads 0; a number that does not read appends
    // NaN). Returns false when the text is not a chromosome or a '<' or '%' is not closed.
    static bool ParseChromosome(const QString& chromosome, int lettersPerAllele, QStringList& items,
                                QVector<double>& distances);

    int IntervalCount() const { return intervalCount; }

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;
    QStringList OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                               int category) const override;

    int intervalCount = 0;

private:
    // Adds `frequency` under both lists with item k exchanged between them.
    static void AddRecombinants(PartsMap& map, QStringList& p1, QStringList& p2, int k, double frequency);
    // The offspring of two gametes, item by item: writePair writes what the offspring carries
    // for the items a and b; `inside` is false for the sex-chromosome letters before the
    // opening bracket, and the walk ends at the closing one.
    template <typename WritePair>
    static QStringList CombinePair(const QStringList& g1, const QStringList& g2, WritePair writePair);
    // Pairs every gamete of the first parent with every gamete of the second and adds each
    // offspring to `offspring` with the product of its gametes' frequencies.
    template <typename WritePair>
    static void CombineGametes(const PartsMap& gametes1, const PartsMap& gametes2, PartsMap& offspring,
                               WritePair writePair);
    // What the genotype and the phenotype carry for one pair of items.
    static void GenotypePair(const QString& a, const QString& b, bool inside, QStringList& genotype);
    static void PhenotypePair(const QString& a, const QString& b, bool inside, QStringList& phenotype);
    // The shape of a parent's chromosomes: the number of items and where "(" stands.
    struct Shape {
        int items = 0;
        int open = 0;
        int intervals = 0;
    };
    static Shape ShapeOf(const QStringList& items, int intervals);
    static bool SameShape(const Shape& a, const Shape& b) { return a.items == b.items && a.open == b.open; }

    Shape shapes[3];
};
