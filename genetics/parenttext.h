#pragma once
#include "genetics/geneticobject.h"

#include <QString>

#include <vector>

// An offspring genotype of a cross written back as a parent, so that an F1 leads to its F2:
// the text reads back through the notation to the same genotype, block by block.
//
//  * a simple gene: its two alleles (Aa, <IA><i>, B<1>B<2>);
//  * linked genes: the two chromosomes of the likeliest pair of gametes that gives the
//    genotype (the genotype itself does not keep the phase), with the map distances of the
//    cross on the first chromosome ((A%10%B)(ab), X(A)Y(-));
//  * polygenes: the copies between ':' (:AAAa:);
//  * a polyploid gene: the copies between '&', with the '!' and the %size% of the first
//    parent's block (&AAaa%2%&).
namespace ParentText {

// The parent block of genotype entry `entry` (category 3) of `model`; empty when the model
// cannot write it (no copies, an odd number of polygene copies, an entry past the list).
QString BlockOf(const GeneticObject& model, quint32 entry);

// The parent text of a combined genotype given by one entry (digit) per model; empty when a
// block cannot be written or the text would not read back as the same genotype (blocks that
// run together, a block whose genotype reads differently).
QString Of(const GeneticModels& models, const std::vector<quint32>& digits);

// The entries of a combined genotype from its text (the models' genotype texts joined in
// block order); false when the text is not one of the cross's genotypes.
bool DigitsOfText(const GeneticModels& models, const QString& text, std::vector<quint32>& digits);

// The genotype a parent block carries, as the joined text the block's model lists it under,
// for a block made by BlockOf(model, ...); empty when the block does not read.
QString GenotypeOfBlock(const GeneticObject& model, const QString& block);

} // namespace ParentText
