/*
 * Writes a genotype entry of a cross back as a parent block in the notation, and reads such text
 * back to entries. BlockOf chooses the writer by the model's dynamic type, and GenotypeOfBlock
 * reads a block back to the joined genotype text the model lists. Of accepts a combined text only
 * when each block reads back to its own entry's text and the tokenizer splits the joined text into
 * blocks of the same kinds in the same order as the models. DigitsOfText goes the other way with a
 * backtracking search over each model's genotype texts.
 */
#include "genetics/parenttext.h"

#include "genetics/genotypenotation.h"
#include "genetics/linkedgenes.h"
#include "genetics/polygenes.h"
#include "genetics/polyploidgenes.h"
#include "genetics/simplegene.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ParentText {

namespace {

// The distances of a parent's block of linked genes, the first chromosome's where it has one
// (as the model merges them); empty when the block does not read.
QVector<double> MergedDistances(const QString& block, int lettersPerAllele) {
    QStringList chromosomes;
    // Fewer than two chromosomes, one that does not parse, or unequal numbers of distances give an
    // empty vector.
    if (!SplitAlleles(block, lettersPerAllele, chromosomes) || chromosomes.size() < 2)
        return {};
    QStringList items;
    QVector<double> first, second;
    if (!LinkedGenes::ParseChromosome(chromosomes.at(0), lettersPerAllele, items, first) ||
        !LinkedGenes::ParseChromosome(chromosomes.at(1), lettersPerAllele, items, second) ||
        first.size() != second.size())
        return {};
    // A 0 or NaN on the first chromosome takes the second's value at the same place: first {0, 15}
    // and second {10, 20} give {10, 15}.
    for (int i = 0; i < first.size(); ++i)
        if (!(first[i] != 0.0) || std::isnan(first[i]))
            first[i] = second[i];
    return first;
}

// A chromosome of gamete items ("X", "(", "A", "B", ")") with the distances written between its
// genes where they are not 0.
QString ChromosomeText(const QStringList& items, const QVector<double>& distances) {
    QString text;
    int gene = -1; // the genes inside the brackets, counted from 0
    bool inside = false;
    // Items up to and including "(" are copied as they are; inside, distance i is written before
    // gene i + 1. For "(", "A", "B", ")" with distances {10}: "(" opens, "A" is gene 0 with
    // nothing before it, "B" gets "%10%", and the result is "(A%10%B)".
    for (int i = 0; i < items.size(); ++i) {
        const QString& item = items.at(i);
        if (!inside) {
            text += item;
            inside = item == QLatin1String("(");
            continue;
        }
        // The last item is taken as the closing bracket, so no distance is written before it.
        if (i == items.size() - 1) { // the closing bracket
            text += item;
            break;
        }
        if (gene >= 0) {
            const double distance = distances.value(gene, 0.0);
            // Zero, negative, NaN and infinite distances are left out; the shortest precision
            // writes the fewest digits that read back to the same double, e.g. "12.5".
            if (distance > 0.0 && std::isfinite(distance))
                text += QLatin1Char('%') + QString::number(distance, 'g', QLocale::FloatingPointShortest) +
                        QLatin1Char('%');
        }
        text += item;
        ++gene;
    }
    return text;
}

QString LinkedBlock(const LinkedGenes& model, quint32 entry) {
    // The genotype has no phase: of the pairs of gametes that give it, the likeliest one.
    const quint32 firstCount = model.EntryCount(GametesFirst);
    const quint32 secondCount = model.EntryCount(GametesSecond);
    // -1 marks no pair yet; pairs replace the best only when strictly more frequent, so on a tie
    // the earliest pair in g1, g2 order is kept.
    qint64 best1 = -1, best2 = -1;
    double bestFrequency = -1.0;
    // Every pair of gametes is tried, so the work is the product of the two gamete counts.
    for (quint32 g1 = 0; g1 < firstCount; ++g1)
        for (quint32 g2 = 0; g2 < secondCount; ++g2) {
            if (model.OffspringEntry(g1, g2, Genotypes) != entry)
                continue;
            const double frequency = model.PartsEntryAt(g1, GametesFirst).frequency *
                                     model.PartsEntryAt(g2, GametesSecond).frequency;
            if (frequency > bestFrequency) {
                bestFrequency = frequency;
                best1 = g1;
                best2 = g2;
            }
        }
    // No pair of gametes gives this entry, so nothing can be written.
    if (best1 < 0)
        return QString();
    // The map distances of the cross: the first parent's, or the second's where the first has none.
    QVector<double> distances = MergedDistances(model.FirstText(), model.LettersPerAllele());
    const QVector<double> second = MergedDistances(model.SecondText(), model.LettersPerAllele());
    // The loop stops at the shorter of the two vectors.
    for (int i = 0; i < distances.size() && i < second.size(); ++i)
        if (!(distances[i] > 0.0) || !std::isfinite(distances[i]))
            distances[i] = second[i];
    // Only the first chromosome carries distances; the empty vector makes value() give 0 for the
    // second, so none is written there.
    return ChromosomeText(model.PartsEntryAt(quint32(best1), GametesFirst).parts, distances) +
           ChromosomeText(model.PartsEntryAt(quint32(best2), GametesSecond).parts, {});
}

QString PolyploidBlock(const PolyploidGenes& model, const QStringList& parts) {
    QStringList copies;
    for (const QString& part : parts)
        if (!part.isEmpty())
            copies << part;
    // With every part empty there is no copy to write.
    if (copies.isEmpty())
        return QString();
    // The gametes are drawn as in the first parent: by chromatids with '!', of its %size%.
    PolyploidGenes::Notation notation;
    // The first parent's block must parse, for its chromatid flag and whether it writes a size.
    if (!PolyploidGenes::ParsePolyploid(model.FirstText(), model.LettersPerAllele(), notation))
        return QString();
    QString size;
    if (!notation.noSize) {
        const QString first = model.FirstText();
        // The size is copied with both '%' from the first parent's text: "&AAaa%2%&" gives open 5,
        // close 7 and "%2%".
        const int open = first.indexOf(QLatin1Char('%'));
        const int close = first.indexOf(QLatin1Char('%'), open + 1);
        size = first.mid(open, close - open + 1);
    }
    return QLatin1Char('&') + QLatin1String(notation.chromatids ? "!" : "") + copies.join(QString()) + size +
           QLatin1Char('&');
}

// The model a block of this kind makes.
enum class ModelKind { None, Simple, Linked, Poly, Polyploid };

// Maps a tokenizer block kind to the model it makes; other kinds give None and are skipped by Of.
ModelKind KindOfBlock(int kind) {
    switch (kind) {
    case BlockSimple:
    case BlockNamedAllele:
    case BlockPlainNamed:
        return ModelKind::Simple;
    case BlockChromosome:
    case BlockPlainChromosome:
        return ModelKind::Linked;
    case BlockPolygenes:
        return ModelKind::Poly;
    case BlockPolyploid:
        return ModelKind::Polyploid;
    default:
        return ModelKind::None;
    }
}

ModelKind KindOfModel(const GeneticObject& model) {
    // Tried in this order; a model of none of these types gives None, and BlockOf then writes
    // nothing.
    if (dynamic_cast<const SimpleGene*>(&model) != nullptr)
        return ModelKind::Simple;
    if (dynamic_cast<const LinkedGenes*>(&model) != nullptr)
        return ModelKind::Linked;
    if (dynamic_cast<const PolyGenes*>(&model) != nullptr)
        return ModelKind::Poly;
    if (dynamic_cast<const PolyploidGenes*>(&model) != nullptr)
        return ModelKind::Polyploid;
    return ModelKind::None;
}

// The text between a block's two delimiters (":AAaa:" -> "AAaa"), or empty.
QString Inner(const QString& block, QChar delimiter) {
    // Fewer than two characters or a missing delimiter at either end give empty, as does "::".
    if (block.size() < 2 || block.front() != delimiter || block.back() != delimiter)
        return QString();
    return block.mid(1, block.size() - 2);
}

} // namespace

QString BlockOf(const GeneticObject& model, quint32 entry) {
    // An entry at or past the genotype count gives empty before any parts are read.
    if (entry >= model.EntryCount(Genotypes))
        return QString();
    const QStringList parts = model.PartsEntryAt(entry, Genotypes).parts;
    switch (KindOfModel(model)) {
    case ModelKind::Simple:
        return parts.join(QString());
    case ModelKind::Linked:
        return LinkedBlock(static_cast<const LinkedGenes&>(model), entry);
    case ModelKind::Poly:
        // Two copies a gene.
        if (parts.isEmpty() || parts.size() % 2 != 0)
            return QString();
        // For example, parts "A", "A", "A", "a" give ":AAAa:".
        return QLatin1Char(':') + parts.join(QString()) + QLatin1Char(':');
    case ModelKind::Polyploid:
        return PolyploidBlock(static_cast<const PolyploidGenes&>(model), parts);
    case ModelKind::None:
        break;
    }
    return QString();
}

QString GenotypeOfBlock(const GeneticObject& model, const QString& block) {
    const int letters = model.LettersPerAllele();
    // Any exception from building or reading the models is caught below and gives empty.
    try {
        switch (KindOfModel(model)) {
        case ModelKind::Simple: {
            QStringList tokens;
            // Tokens beyond the second are ignored; "aA" reads as "Aa", since 'A' sorts before
            // 'a'.
            if (!SplitAlleles(block, letters, tokens) || tokens.size() < 2)
                return QString();
            // Both alleles in ascending order, the first on a tie.
            return tokens.at(1) < tokens.at(0) ? tokens.at(1) + tokens.at(0) : tokens.at(0) + tokens.at(1);
        }
        case ModelKind::Linked: {
            // The offspring of the block's own two chromosomes as gametes.
            const LinkedGenes parent(block, block, letters);
            QStringList chromosomes, items1, items2;
            QVector<double> distances;
            if (!SplitAlleles(block, letters, chromosomes) || chromosomes.size() < 2 ||
                !LinkedGenes::ParseChromosome(chromosomes.at(0), letters, items1, distances) ||
                !LinkedGenes::ParseChromosome(chromosomes.at(1), letters, items2, distances))
                return QString();
            const qint64 g1 = parent.EntryIndexOf(items1, GametesFirst);
            const qint64 g2 = parent.EntryIndexOf(items2, GametesSecond);
            // EntryIndexOf gives a negative index for a chromosome that is not among the gametes.
            if (g1 < 0 || g2 < 0)
                return QString();
            return parent.TextEntryAt(parent.OffspringEntry(quint32(g1), quint32(g2), Genotypes), Genotypes).text;
        }
        case ModelKind::Poly: {
            // Its copies by the pair of alleles the block reads with: the dominant ones first.
            QStringList tokens;
            if (!SplitAlleles(Inner(block, QLatin1Char(':')), letters, tokens))
                return QString();
            // An odd leftover token is dropped before the pair is chosen.
            tokens = PolyGenes::PairedTokens(tokens);
            if (tokens.isEmpty())
                return QString();
            const Poly_Base::AllelePair pair = Poly_Base::FindAllelePair(tokens);
            if (!pair.hasRecessive)
                return tokens.join(QString());
            const int dominant = tokens.count(pair.dominant);
            // Every copy that is not the dominant text is written as recessive: tokens a, A, A, a
            // give dominant "A" twice, then "aa", so "AAaa".
            return pair.dominant.repeated(dominant) + pair.recessive.repeated(tokens.size() - dominant);
        }
        case ModelKind::Polyploid: {
            PolyploidGenes::Notation notation;
            if (!PolyploidGenes::ParsePolyploid(Inner(block, QLatin1Char('&')), letters, notation) ||
                notation.tokens.isEmpty())
                return QString();
            // Copies are sorted by code unit, so "aAaA" reads as "AAaa".
            std::sort(notation.tokens.begin(), notation.tokens.end());
            return notation.tokens.join(QString());
        }
        case ModelKind::None:
            break;
        }
    } catch (...) {
        // A block the model refuses reads as no genotype.
    }
    return QString();
}

QString Of(const GeneticModels& models, const std::vector<quint32>& digits) {
    // Exactly one digit per model is needed; no models also gives empty.
    if (models.isEmpty() || digits.size() != size_t(models.size()))
        return QString();
    QString text;
    for (int i = 0; i < models.size(); ++i) {
        const GeneticObject& model = *models.at(i);
        const QString block = BlockOf(model, digits[size_t(i)]);
        // Each block must read back to the very text its entry is listed under, or the whole text
        // is refused.
        if (block.isEmpty() || GenotypeOfBlock(model, block) != model.TextEntryAt(digits[size_t(i)], Genotypes).text)
            return QString();
        text += block;
    }
    // Blocks that would run together (two simple genes read as one group of polygenes) or
    // split otherwise are not the same genotype.
    QList<GeneBlock> blocks;
    // The joined text is tokenized with the first model's letters per allele.
    if (!TokenizeGenotype(text, models.first()->LettersPerAllele(), blocks))
        return QString();
    // `model` steps through the models as blocks of a known kind come out; a kind other than the
    // current model's, more such blocks than models, or fewer at the end gives empty.
    int model = 0;
    for (const GeneBlock& block : blocks) {
        const ModelKind kind = KindOfBlock(block.kind);
        if (kind == ModelKind::None)
            continue;
        if (model >= models.size() || kind != KindOfModel(*models.at(model)))
            return QString();
        ++model;
    }
    return model == models.size() ? text : QString();
}

bool DigitsOfText(const GeneticModels& models, const QString& text, std::vector<quint32>& digits) {
    // Set to one zero per model first; on failure it keeps the entries last tried.
    digits.assign(size_t(models.size()), 0);
    // Depth-first: at model `model` and text position `at`, each genotype text of that model that
    // starts there is tried in list order before the search goes on after it. A choice that leaves
    // the rest unmatched is undone by trying the next text, and the first match that ends exactly
    // at the text's end wins. With texts {"AA", "Aa", "aa"} and {"BB", "Bb", "bb"}, "AaBb" gives
    // digits {1, 1}.
    const std::function<bool(int, int)> match = [&](int model, int at) {
        if (model == models.size())
            return at == text.size();
        const QList<TextEntry>& entries = models.at(model)->TextList(Genotypes);
        for (int e = 0; e < entries.size(); ++e) {
            const QString& piece = entries.at(e).text;
            if (QStringView(text).mid(at).startsWith(piece)) {
                digits[size_t(model)] = quint32(e);
                if (match(model + 1, at + piece.size()))
                    return true;
            }
        }
        return false;
    };
    // No models gives false, even for empty text.
    return !models.isEmpty() && match(0, 0);
}

} // namespace ParentText
