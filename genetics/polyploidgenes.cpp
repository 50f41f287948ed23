#include "polyploidgenes.h"

#include <stdexcept>

PolyploidGenes::PolyploidGenes(const QString& first, const QString& second, int lettersPerAllele)
    : Poly_Base(first, second, lettersPerAllele) {
    throw std::logic_error("PolyploidGenes is not available yet");
}

void PolyploidGenes::BuildGametes(const QString&, PartsMap&, QList<PartsEntry>&, double&) {}
void PolyploidGenes::BuildGenotypes() {}
void PolyploidGenes::BuildPhenotypes() {}
