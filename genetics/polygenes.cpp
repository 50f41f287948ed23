#include "polygenes.h"

#include <stdexcept>

PolyGenes::PolyGenes(const QString& first, const QString& second, int lettersPerAllele)
    : Poly_Base(first, second, lettersPerAllele) {
    throw std::logic_error("PolyGenes is not available yet");
}

void PolyGenes::BuildGametes(const QString&, PartsMap&, QList<PartsEntry>&, double&) {}
void PolyGenes::BuildGenotypes() {}
void PolyGenes::BuildPhenotypes() {}
