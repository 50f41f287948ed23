#pragma once
#include "geneticobject.h"

// Common base of the polyploid and polygene models.
class Poly_Base : public GeneticObject {
protected:
    Poly_Base(const QString& first, const QString& second, int lettersPerAllele)
        : GeneticObject(first, second, lettersPerAllele) {}
};
