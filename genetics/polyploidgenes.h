#pragma once
#include "polybase.h"

// The model of a polyploid gene. Not built yet: constructing it throws std::logic_error, which the
// parser reports as "Exception in this genes: ...".
class PolyploidGenes : public Poly_Base {
public:
    PolyploidGenes(const QString& first, const QString& second, int lettersPerAllele);

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;
};
