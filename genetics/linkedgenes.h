#pragma once
#include "geneticobject.h"

// The model of linked genes on chromosomes with map distances. Not built yet: constructing it throws
// std::logic_error, which the parser reports as "Exception in this genes: ...".
class LinkedGenes : public GeneticObject {
public:
    LinkedGenes(const QString& first, const QString& second, int lettersPerAllele);

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;
};
