#include "linkedgenes.h"

#include <stdexcept>

LinkedGenes::LinkedGenes(const QString& first, const QString& second, int lettersPerAllele)
    : GeneticObject(first, second, lettersPerAllele) {
    throw std::logic_error("LinkedGenes is not available yet");
}

void LinkedGenes::BuildGametes(const QString&, PartsMap&, QList<PartsEntry>&, double&) {}
void LinkedGenes::BuildGenotypes() {}
void LinkedGenes::BuildPhenotypes() {}
