#pragma once
#include "genetics/geneticobject.h"

// One Mendelian gene with two alleles per parent (Aa, <IA><i>, B<1>B<2>). Dominance follows
// from the allele texts: the allele that sorts first by code unit shows in the phenotype.
class SimpleGene : public GeneticObject {
public:
    SimpleGene(const QString& first, const QString& second, int lettersPerAllele);

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;
    QStringList OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                               int category) const override;

private:
    // The genotype: both gametes' alleles in ascending order, the first parent's first on a tie.
    static QStringList Merged(const QStringList& a, const QStringList& b);
    // The phenotype: per allele position the allele that sorts first.
    static QStringList Shown(const QStringList& a, const QStringList& b);
};
