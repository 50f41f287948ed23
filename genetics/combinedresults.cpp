/*
 * Folds the models one at a time into a count, a total or one combined result, deriving each
 * model's digit from a running radix product the same way ResultNumbering does.
 */
#include "genetics/combinedresults.h"

#include "genetics/combinednumbering.h"

#include <cmath>

// Example with entry counts {2, 3} and index 5: the first model gets (4 / 1) % 2 = 0 and the
// product becomes 2, then the second gets (4 / 2) % 3 = 2.
quint32 MixedRadixDigit(quint64& radixProduct, quint64 resultIndex, quint32 count) {
    const quint64 weight = radixProduct;
    if (count > 1)
        radixProduct = ResultNumbering::SaturatingProduct(weight, count);
    return ResultNumbering::DigitOf(resultIndex, weight, count);
}

void CombinedCount::Apply(const GeneticObject& model) {
    count = ResultNumbering::SaturatingProduct(count, model.EntryCount(category));
}

void CombinedTotal::Apply(const GeneticObject& model) {
    total *= model.Total(category);
    if (category == Phenotypes)
        minProduct *= model.MinPhenotypeFrequency();
}

// Example: total 64 with minProduct 1/16 gives rarest 4 and returns 16, while total 10 with rarest
// 3 stays 10 because 3 does not divide it.
double CombinedTotal::Total() const {
    if (category != Phenotypes)
        return total;
    // Reduce only when it can be decided exactly: a finite total that fits a double's
    // integers, and a rarest phenotype that occupies at least one whole cell.
    if (!std::isfinite(total) || total < 0.0 || total > 9007199254740992.0)
        return total;
    const double rarest = std::round(total * minProduct);
    if (!(rarest >= 1.0))
        return total;
    const qint64 wholeTotal = qint64(total);
    const qint64 wholeRarest = qint64(rarest);
    if (wholeTotal % wholeRarest != 0)
        return total;
    return total / rarest;
}

namespace GeneticResult {

void ResultObject::Apply(const GeneticObject& model) {
    const quint32 digit = MixedRadixDigit(radixProduct, resultIndex, model.EntryCount(category));
    const TextEntry entry = model.TextEntryAt(digit, category);
    probability *= entry.frequency;
    text += entry.text;
}

void ResultFenotypes::Apply(const GeneticObject& model) {
    const quint32 digit = MixedRadixDigit(radixProduct, resultIndex, model.EntryCount(category));
    const PartsEntry parts = model.PartsEntryAt(digit, category);
    probability *= parts.frequency;
    geneParts.append(parts.parts);
    text += model.TextEntryAt(digit, category).text;
}

// Each model takes the next searched piece, and models past the end of the list add nothing.
void ResultFind::Apply(const GeneticObject& model) {
    if (position >= quint32(searched.size()))
        return;
    const QString& piece = searched.at(int(position));
    probability *= model.FrequencyOf(piece, category);
    text += piece;
    ++position;
}

} // namespace GeneticResult
