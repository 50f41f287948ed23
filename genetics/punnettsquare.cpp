/*
 * Builds a Punnett square of a cross without storing its cells. build numbers the row gametes,
 * column gametes and class keys of all blocks with the first block slowest. It then packs runs of
 * consecutive blocks into small lookup tables and ranks the classes into a legend. The queries
 * cell, genotype, appendRowGenotypes and colorIndices split a row or column index into per-group
 * digits. They add up each group's table share, or ask the block's model, to get a class key, then
 * map that key to a legend rank and a palette colour. A refused or empty build leaves zero rows or
 * columns, which the cell and row queries test before reading anything.
 */
#include "genetics/punnettsquare.h"

#include "genetics/combinednumbering.h"
#include "genetics/combinedresults.h"
#include "genetics/polygenes.h"
#include "genetics/wholeratio.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace GeneticSquare {

namespace {

// A group of blocks shares one table while its gamete pairs stay this many; 12 simple genes
// then make two tables of 64 x 64 pairs.
constexpr quint64 TablePairs = 4096;
// A lone block with more gamete pairs than this keeps no table and asks its model per cell.
constexpr quint64 LoneTablePairs = quint64(1) << 20;

// A block of polygenes lists its gametes on the axes with the genes kept apart (the
// polymeric square), so each cell has one exact phenotype; every other block its own gametes.
const PolyGenes* GenesApart(const GeneticObject& model) {
    // A non-null result marks a polygene block; AxisCount, offspring, blockGamete and buildLegend
    // then use the gene-level calls of PolyGenes instead of the model's own lists.
    return dynamic_cast<const PolyGenes*>(&model);
}

// The gametes of a block on one axis (GametesFirst: the rows, GametesSecond: the columns).
quint64 AxisCount(const GeneticObject& model, int category) {
    // A polygene block with no entries on this axis counts zero gametes, so the square comes out
    // empty instead of asking the genes.
    if (const PolyGenes* genes = GenesApart(model))
        return model.EntryCount(category) == 0 ? 0 : genes->GeneGameteCount(category);
    return model.EntryCount(category);
}

// The numbering of one axis (or of the class keys) with the first block slowest: the
// combined-result numbering with the blocks taken last first. The axes are numbered only
// once the square is known to fit, so every block's count fits its radix.
ResultNumbering SlowestFirst(const GeneticModels& models, int category) {
    // Radices are pushed from the last block to the first, so numbering position p belongs to
    // block models.size() - 1 - p; build relies on this when it reads Radix and Weight back.
    std::vector<quint32> radices;
    radices.reserve(size_t(models.size()));
    for (int b = models.size() - 1; b >= 0; --b)
        radices.push_back(category == GametesFirst || category == GametesSecond
                              ? quint32(qMin<quint64>(AxisCount(*models.at(b), category), 0xFFFFFFFFu))
                              : models.at(b)->EntryCount(category));
    return ResultNumbering(std::move(radices));
}

// Probabilities that differ only by the rounding of a product in another order are equal
// for the legend: its order compares them to 40 bits.
double LegendProbability(double p) {
    // Zero, negative, NaN and infinite probabilities all compare as 0, the lowest place in the
    // legend order.
    if (!(p > 0.0) || !std::isfinite(p))
        return 0.0;
    int exponent = 0;
    const double mantissa = std::frexp(p, &exponent);
    // Rounds the mantissa to 40 bits and keeps the exponent. frexp(0.1875) gives 0.75 and -2, and
    // 0.75 x 2^40 is already whole, so 0.1875 comes back unchanged; two products that differ only
    // in their last bits map to one value.
    return std::ldexp(std::round(std::ldexp(mantissa, 40)), exponent - 40);
}

// What one block's entries (of the class category) take of the block's own square.
struct EntryStats {
    // Indexed by the block's entry in the class category: cells counts the block's own gamete
    // pairs giving that entry, and probability sums their gamete-frequency products.
    std::vector<quint64> cells;
    std::vector<double> probability;
    std::vector<quint32> firstRow, firstColumn; // the first cell reading row by row
};

} // namespace

// Multiplies the axis counts of all blocks separately, then rows by columns, saturating at each
// step, so a huge cross compares above MaxCells instead of wrapping to a small number.
quint64 CellCount(const GeneticModels& models) {
    quint64 rows = 1, columns = 1;
    for (const GeneticObjectPtr& model : models) {
        rows = ResultNumbering::SaturatingProduct(rows, AxisCount(*model, GametesFirst));
        columns = ResultNumbering::SaturatingProduct(columns, AxisCount(*model, GametesSecond));
    }
    return ResultNumbering::SaturatingProduct(rows, columns);
}

EngineMessage SizeRefusal() {
    return EngineMessage(MessageId::SquareTooLarge);
}

EngineMessage NamingRefusal() {
    return EngineMessage(MessageId::SquareTooManyToName);
}

// Unranked classes take colour indices from this size upwards (see colorIndexOfKey).
int FixedPaletteSize() {
    return 16;
}

quint32 PaletteColor(quint64 index) {
    static const quint32 fixed[] = {
        // Okabe-Ito without black: orange, sky blue, bluish green, yellow, blue, vermilion,
        // reddish purple.
        0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7,
        // Saturated colours that stay apart from them: rose, indigo, sand, green, cyan, wine,
        // teal, olive, purple.
        0xCC6677, 0x332288, 0xDDCC77, 0x117733, 0x88CCEE, 0x882255, 0x44AA99, 0x999933, 0xAA4499};
    // Keeps the table length equal to the 16 that FixedPaletteSize returns and that the test below
    // uses.
    static_assert(sizeof(fixed) / sizeof(fixed[0]) == 16, "FixedPaletteSize");
    if (index < 16)
        return fixed[index];
    // Further hues by the golden angle, in two strengths; saturation stays high, so no grey.
    const quint64 n = index - 16;
    // Taking n modulo 100000 keeps the product small enough for fmod to stay precise; since
    // saturation and value repeat every 4 indices, the whole colour repeats every 100000 indices.
    const double hue = std::fmod(double(n % 100000) * 137.50776405003785 + 20.0, 360.0);
    // Saturation alternates with each index and value with each pair of indices, so neighbours
    // with close hues still differ in strength.
    const double saturation = n % 2 == 0 ? 0.85 : 0.65;
    const double value = (n / 2) % 2 == 0 ? 0.90 : 0.70;
    // HSV to RGB: c is the chroma, h the hue sector from 0 to 6, and x the middle component within
    // that sector.
    const double c = value * saturation;
    const double h = hue / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    // m lifts all three channels up to the value. Index 16 gives hue 20, saturation 0.85 and value
    // 0.90, so c 0.765, x 0.255, m 0.135, about (230, 99, 34).
    const double m = value - c;
    // The mask keeps each channel within one byte even if rounding passes 255.
    const auto channel = [m](double v) { return quint32(std::lround((v + m) * 255.0)) & 0xFFu; };
    return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

// Leaves zero rows and columns and keyCount 1, the value of an empty product; coloringUsed and
// keyCategory are left for build to set.
void Square::clear() {
    heldModels.clear();
    blocks.clear();
    groups.clear();
    rows = columns = 0;
    keyCount = 1;
    traitClassOfKey.clear();
    traitClassNames.clear();
    rankOfClass.clear();
    classes.clear();
    classTotal = 0;
    viewTotal = 0.0;
    ratioText.clear();
}

bool Square::build(const GeneticModels& models, const Options& options, EngineMessage* refusal) {
    clear();
    coloringUsed = options.coloring;
    // Genotype colours key on genotypes, and trait colours do too unless the traits are named from
    // phenotypes; every other choice keys on phenotypes.
    keyCategory = options.coloring == Coloring::Genotypes ||
                          (options.coloring == Coloring::TraitPhenotypes && !options.fromPhenotypes)
                      ? Genotypes
                      : Phenotypes;
    // The size test comes before any numbering, so a refused cross allocates nothing and the
    // square stays cleared.
    if (CellCount(models) > MaxCells) {
        if (refusal)
            *refusal = SizeRefusal();
        return false;
    }
    // No models is not a refusal: the square is simply empty.
    if (models.isEmpty())
        return true;
    heldModels = models;

    rowNumbering = SlowestFirst(models, GametesFirst);
    columnNumbering = SlowestFirst(models, GametesSecond);
    keyNumbering = SlowestFirst(models, keyCategory);
    blocks.resize(models.size());
    // Walking b downwards pairs block b with numbering position models.size() - 1 - b, the
    // position SlowestFirst gave it.
    for (int b = models.size() - 1; b >= 0; --b) {
        Block& block = blocks[size_t(b)];
        const int position = models.size() - 1 - b;
        block.model = models.at(b).get();
        block.genes = GenesApart(*block.model);
        block.rowRadix = rowNumbering.Radix(position);
        block.columnRadix = columnNumbering.Radix(position);
        block.classRadix = block.model->EntryCount(keyCategory);
        block.category = keyCategory;
        // A block with no gametes on an axis or no class entries empties the whole square. This
        // returns true without a refusal, because the cross is not too large, only without cells.
        if (block.rowRadix == 0 || block.columnRadix == 0 || block.classRadix == 0) {
            clear();
            return true;
        }
        block.rowWeight = rowNumbering.Weight(position);
        block.columnWeight = columnNumbering.Weight(position);
        block.keyWeight = keyNumbering.Weight(position);
    }
    rows = rowNumbering.Count();
    columns = columnNumbering.Count();
    keyCount = keyNumbering.Count();

    // Trait naming walks every class key, so the key count, not the cell count, limits it; the
    // square is cleared before refusing.
    if (options.coloring == Coloring::TraitPhenotypes && keyCount > MaxNamedResults) {
        clear();
        if (refusal)
            *refusal = NamingRefusal();
        return false;
    }
    // buildGroups fills the tables the queries read; buildLegend ranks the classes from per-block
    // statistics.
    buildGroups();
    buildLegend(options);
    return true;
}

void Square::buildGroups() {
    // The class keys of a cell stay below the number of cells, so a table entry (the part of
    // a key one group gives) fits 32 bits.
    size_t b = 0;
    while (b < blocks.size()) {
        Group group;
        group.firstBlock = int(b);
        quint64 rowRadix = 1, columnRadix = 1;
        // Greedy grouping: the first block always joins, and later blocks join only while the
        // group's gamete pairs stay within TablePairs. The products cannot overflow, because rows
        // times columns of any run of blocks is at most that of the whole square, which build kept
        // within MaxCells.
        while (b < blocks.size()) {
            const quint64 nextRows = rowRadix * blocks[b].rowRadix;
            const quint64 nextColumns = columnRadix * blocks[b].columnRadix;
            const quint64 limit = group.blockCount == 0 ? LoneTablePairs : TablePairs;
            if (group.blockCount > 0 && nextRows * nextColumns > limit)
                break;
            rowRadix = nextRows;
            columnRadix = nextColumns;
            ++group.blockCount;
            ++b;
            // Example: a block of 2 x 2 pairs followed by one of 1024 x 1024. The second would
            // bring 4 x 2^20 pairs, so the first closes a group alone. The second starts a group,
            // exceeds TablePairs and closes it, but with 2^20 pairs it still gets a table, without
            // genotype texts.
            if (group.blockCount == 1 && rowRadix * columnRadix > TablePairs)
                break; // a large block stays alone
        }
        group.rowRadix = quint32(rowRadix);
        group.columnRadix = quint32(columnRadix);
        const Block& firstBlock = blocks[size_t(group.firstBlock)];
        // Only a lone block over LoneTablePairs lacks a table; its key weight lets classKeyOf and
        // colorIndices scale the model's entry themselves.
        if (rowRadix * columnRadix > LoneTablePairs) {
            group.keyWeight = firstBlock.keyWeight;
        } else {
            group.table.resize(size_t(rowRadix * columnRadix));
            // Genotype texts are cached only up to TablePairs pairs; a larger group has genotype
            // and appendRowGenotypes ask its models each time.
            if (rowRadix * columnRadix <= TablePairs)
                group.genotypes.resize(size_t(rowRadix * columnRadix));
            // The digits of the group's blocks: the first block of the group varies slowest.
            const Block& last = blocks[size_t(group.firstBlock + group.blockCount - 1)];
            for (quint64 r = 0; r < rowRadix; ++r) {
                for (quint64 c = 0; c < columnRadix; ++c) {
                    quint64 key = 0;
                    QString genotype;
                    for (int k = group.firstBlock; k < group.firstBlock + group.blockCount; ++k) {
                        const Block& block = blocks[size_t(k)];
                        // r is a digit of the group alone. Multiplying by the last block's weight
                        // places it in the full numbering, and dividing by this block's weight and
                        // reducing by its radix extracts the block's own gamete. With row radices
                        // 2, 2 and weights 2, 1, r = 2 gives 1 for the first block and 0 for the
                        // second.
                        const quint64 rowDigit = (r * last.rowWeight / block.rowWeight) % block.rowRadix;
                        const quint64 columnDigit =
                            (c * last.columnWeight / block.columnWeight) % block.columnRadix;
                        // The table entry is the group's share of the class key: each block's
                        // offspring entry times its key weight, so the shares of all groups sum to
                        // the full key.
                        key += quint64(offspring(block, quint32(rowDigit), quint32(columnDigit),
                                                 block.category)) *
                               block.keyWeight;
                        if (!group.genotypes.empty())
                            genotype += block.model->TextList(Genotypes)
                                            .value(int(offspring(block, quint32(rowDigit),
                                                                 quint32(columnDigit), Genotypes)))
                                            .text;
                    }
                    // Row-major: pair (r, c) sits at r x columnRadix + c, the index that
                    // classKeyOf, genotype and colorIndices read.
                    group.table[size_t(r * columnRadix + c)] = quint32(key);
                    if (!group.genotypes.empty())
                        group.genotypes[size_t(r * columnRadix + c)] = genotype;
                }
            }
        }
        groups.push_back(std::move(group));
    }
}

// Polygene blocks are asked by gene-level gamete indices, which is what the axes number for them;
// other blocks are asked by their own gamete entries.
quint32 Square::offspring(const Block& block, quint32 row, quint32 column, int category) const {
    return block.genes ? block.genes->GeneOffspringEntry(row, column, category)
                       : block.model->OffspringEntry(row, column, category);
}

// A polygene block gives one probability for every gamete on an axis, so the index picks only its
// text; other blocks read text and frequency at the same index of their lists.
AxisGamete Square::blockGamete(const Block& block, quint32 index, bool row) const {
    const int category = row ? GametesFirst : GametesSecond;
    if (block.genes)
        return AxisGamete{block.genes->GeneGameteText(category, index),
                          block.genes->GeneGameteProbability(category)};
    return AxisGamete{block.model->TextList(category).value(int(index)).text,
                      block.model->PartsList(category).value(int(index)).frequency};
}

// Extracts this block's gamete from a full row or column index through the block's weight and
// radix in the first-block-slowest numbering.
quint32 Square::digit(quint64 index, const Block& block, bool row) const {
    return ResultNumbering::DigitOf(index + 1, row ? block.rowWeight : block.columnWeight,
                                    row ? block.rowRadix : block.columnRadix);
}

// The group's blocks are consecutive and its last block varies fastest, so dividing by that weight
// and reducing by the group radix gives the combined digit. With four blocks of radix 2 and
// weights 8, 4, 2, 1, a group of the first two has last weight 4 and radix 4, so index 13 gives 13
// / 4 % 4 = 3.
quint64 Square::groupDigit(quint64 index, const Group& group, bool row) const {
    const Block& last = blocks[size_t(group.firstBlock + group.blockCount - 1)];
    return row ? (index / last.rowWeight) % group.rowRadix : (index / last.columnWeight) % group.columnRadix;
}

// Adds every group's share of the key; only tableless groups cost a model call per cell. When
// entries is given, the key is split back into each block's class entry.
quint64 Square::classKeyOf(quint64 row, quint64 column, std::vector<quint32>* entries) const {
    quint64 key = 0;
    for (const Group& group : groups) {
        if (group.table.empty()) {
            const Block& block = blocks[size_t(group.firstBlock)];
            key += quint64(offspring(block, digit(row, block, true), digit(column, block, false),
                                     block.category)) *
                   group.keyWeight;
        } else {
            key += group.table[size_t(groupDigit(row, group, true) * group.columnRadix +
                                      groupDigit(column, group, false))];
        }
    }
    if (entries) {
        entries->resize(blocks.size());
        for (size_t b = 0; b < blocks.size(); ++b)
            (*entries)[b] = ResultNumbering::DigitOf(key + 1, blocks[b].keyWeight, blocks[b].classRadix);
    }
    return key;
}

// A ranked class takes its legend position; an unranked one gets an index past the fixed colours,
// taken from its trait class or key, so the same class always keeps the same colour.
quint32 Square::colorIndexOfKey(quint64 key) const {
    if (coloringUsed == Coloring::TraitPhenotypes) {
        // Keys outside the table fall to trait class 0.
        const quint32 traitClass = key < traitClassOfKey.size() ? traitClassOfKey[size_t(key)] : 0;
        if (traitClass < rankOfClass.size() && rankOfClass[traitClass] >= 0)
            return quint32(rankOfClass[traitClass]);
        return quint32(FixedPaletteSize()) + traitClass;
    }
    if (key < rankOfClass.size() && rankOfClass[size_t(key)] >= 0)
        return quint32(rankOfClass[size_t(key)]);
    // No legend: a steady colour of the class itself.
    return quint32(FixedPaletteSize()) + quint32(key % 1000003u);
}

void Square::buildLegend(const Options& options) {
    // Each block's entries over its own square: cells, probability and first cell.
    std::vector<EntryStats> stats(blocks.size());
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        EntryStats& s = stats[b];
        s.cells.assign(block.classRadix, 0);
        s.probability.assign(block.classRadix, 0.0);
        s.firstRow.assign(block.classRadix, 0);
        s.firstColumn.assign(block.classRadix, 0);
        // For polygenes, PolyGenes counts the gene-level square. Every gene gamete pair has the
        // same probability, so an entry's probability is its cell count times that pair
        // probability.
        if (block.genes) {
            // The polymeric square of the block: its entries counted from the genes.
            const double pair = block.genes->GeneGameteProbability(GametesFirst) *
                                block.genes->GeneGameteProbability(GametesSecond);
            const std::vector<PolyGenes::GeneSquareEntry> entries =
                block.genes->GeneSquareEntries(block.category);
            // Entries beyond the block's class radix are dropped, so the per-entry vectors are
            // never overrun.
            for (size_t e = 0; e < entries.size() && e < block.classRadix; ++e) {
                s.cells[e] = entries[e].cells;
                s.probability[e] = double(entries[e].cells) * pair;
                s.firstRow[e] = quint32(entries[e].firstRow);
                s.firstColumn[e] = quint32(entries[e].firstColumn);
            }
            continue;
        }
        const QList<PartsEntry>& gametes1 = block.model->PartsList(GametesFirst);
        const QList<PartsEntry>& gametes2 = block.model->PartsList(GametesSecond);
        // Rows outer, columns inner: the first time an entry appears is its first cell reading the
        // block's own square row by row.
        for (quint32 i = 0; i < block.rowRadix; ++i) {
            for (quint32 j = 0; j < block.columnRadix; ++j) {
                // Clamping to the last entry keeps any model answer inside the per-entry vectors.
                const quint32 entry = qMin(offspring(block, i, j, block.category), block.classRadix - 1);
                if (s.cells[entry] == 0) {
                    s.firstRow[entry] = i;
                    s.firstColumn[entry] = j;
                }
                ++s.cells[entry];
                s.probability[entry] += gametes1.at(int(i)).frequency * gametes2.at(int(j)).frequency;
            }
        }
    }

    // The view total comes from the models' own lists in the key category, not from the cells
    // counted here. It is passed to WholeNumberRatio together with the ranked probabilities.
    CombinedTotal combinedTotal(keyCategory);
    for (const Block& block : blocks)
        combinedTotal.Apply(*block.model);
    viewTotal = combinedTotal.Total();

    // Walks every class key with the entries of its blocks (the last block fastest).
    struct KeyClass {
        quint64 cells;
        double probability;
        quint64 firstCell; // row x columns + column
    };
    // The digits of the key numbering, the last block first; entries[b] reads them per block.
    std::vector<quint32> digits(blocks.size(), 0);
    std::vector<quint32> entries(blocks.size(), 0);
    // Blocks are independent, so a combined class's cell count and probability are the products of
    // its blocks' figures. Its first cell combines per block too: the smallest combined row takes
    // each block's first row, and within that row each block's first column.
    const auto keyClass = [&]() {
        for (size_t b = 0; b < blocks.size(); ++b)
            entries[b] = digits[blocks.size() - 1 - b];
        KeyClass k{1, 1.0, 0};
        quint64 row = 0, column = 0;
        for (size_t b = 0; b < blocks.size(); ++b) {
            const EntryStats& s = stats[b];
            const quint32 e = entries[b];
            k.cells *= s.cells[e];
            k.probability *= s.probability[e];
            row += quint64(s.firstRow[e]) * blocks[b].rowWeight;
            column += quint64(s.firstColumn[e]) * blocks[b].columnWeight;
        }
        // Flattening to a row-major index lets classes compare by reading order.
        k.firstCell = row * columns + column;
        return k;
    };
    // Advances digits with the last block fastest; the walks below count key alongside, so key is
    // the class key those digits spell.
    const auto nextKey = [&]() { return keyNumbering.Next(digits); };

    struct Ranked {
        quint64 id; // the key, or the trait class
        quint64 cells;
        double probability;
        quint64 firstCell;
    };
    std::vector<Ranked> ranked;

    // Every key is named, even one without cells, so traitClassOfKey covers all keys. Equal name
    // lists share one trait class, numbered in first-seen order.
    if (coloringUsed == Coloring::TraitPhenotypes) {
        const Traits::TraitNamer namer(options.traitTable);
        QHash<QStringList, quint32> classOfNames;
        traitClassOfKey.assign(size_t(keyCount), 0);
        Traits::GeneParts parts;
        quint64 key = 0;
        do {
            parts.clear();
            for (size_t b = 0; b < blocks.size(); ++b)
                parts.append(
                    blocks[b].model->PartsList(keyCategory).at(int(digits[blocks.size() - 1 - b])).parts);
            const QStringList names = namer.NamesOf(parts);
            auto it = classOfNames.find(names);
            if (it == classOfNames.end()) {
                it = classOfNames.insert(names, quint32(traitClassNames.size()));
                traitClassNames.append(Traits::TraitPhenotypeName(names, options.unknownTrait));
                // ranked gets one entry per new trait class, so before the erase below
                // ranked[class] is that class's entry. The first cell starts at the largest value
                // so that qMin takes the first real one.
                ranked.push_back(Ranked{*it, 0, 0.0, std::numeric_limits<quint64>::max()});
            }
            traitClassOfKey[size_t(key)] = *it;
            const KeyClass k = keyClass();
            // A key without cells keeps its trait class but adds nothing, so a class named only by
            // such keys ends with zero cells.
            if (k.cells > 0) {
                Ranked& r = ranked[*it];
                r.cells += k.cells;
                r.probability += k.probability;
                r.firstCell = qMin(r.firstCell, k.firstCell);
            }
            ++key;
        } while (nextKey());
        // Classes without cells leave the legend; their rankOfClass stays -1, so they colour past
        // the fixed palette.
        ranked.erase(
            std::remove_if(ranked.begin(), ranked.end(), [](const Ranked& r) { return r.cells == 0; }),
            ranked.end());
        classTotal = ranked.size();
        rankOfClass.assign(size_t(traitClassNames.size()), -1);
    } else {
        // Beyond MaxLegendClasses the walk is skipped: rankOfClass stays empty, classTotal counts
        // every key including those without cells, and no ratio is made.
        if (keyCount > MaxLegendClasses) {
            classTotal = keyCount;
            return; // no legend: colours by key
        }
        ranked.reserve(size_t(keyCount));
        quint64 key = 0;
        do {
            const KeyClass k = keyClass();
            // Only keys with cells enter the legend, each with the key itself as its id.
            if (k.cells > 0)
                ranked.push_back(Ranked{key, k.cells, k.probability, k.firstCell});
            ++key;
        } while (nextKey());
        classTotal = ranked.size();
        rankOfClass.assign(size_t(keyCount), -1);
    }

    // Sorted by rounded probability, highest first, with ties going to the earlier first cell.
    // Each cell has one class, so first cells differ and the order is fully fixed: 9/16 comes
    // before 3/16, and two 3/16 classes follow where they first appear.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        const double pa = LegendProbability(a.probability), pb = LegendProbability(b.probability);
        if (pa != pb)
            return pa > pb;
        return a.firstCell < b.firstCell;
    });
    classes.reserve(int(ranked.size()));
    QVector<double> probabilities;
    probabilities.reserve(int(ranked.size()));
    for (size_t i = 0; i < ranked.size(); ++i) {
        const Ranked& r = ranked[i];
        // The legend position doubles as the palette index, which colorIndexOfKey and colorIndices
        // read back through rankOfClass.
        rankOfClass[size_t(r.id)] = qint32(i);
        SquareClass entry;
        entry.id = r.id;
        entry.color = PaletteColor(i);
        entry.cells = r.cells;
        entry.probability = r.probability;
        classes.append(entry);
        probabilities.append(r.probability);
    }
    ratioText = GeneticResult::WholeNumberRatio(probabilities, viewTotal);
}

// Non-trait ids are class keys, decoded into each block's entry in the key category and joined in
// block order.
QString Square::className(const SquareClass& entry) const {
    if (coloringUsed == Coloring::TraitPhenotypes)
        return traitClassNames.value(int(entry.id));
    QString name;
    for (const Block& block : blocks) {
        const quint32 e = ResultNumbering::DigitOf(entry.id + 1, block.keyWeight, block.classRadix);
        name += block.model->TextList(keyCategory).value(int(e)).text;
    }
    return name;
}

// Joins the blocks' gamete texts in block order and multiplies their probabilities; with no blocks
// it returns empty text and probability 1.
AxisGamete Square::rowGamete(quint64 row) const {
    AxisGamete gamete{QString(), 1.0};
    for (const Block& block : blocks) {
        const AxisGamete part = blockGamete(block, digit(row, block, true), true);
        gamete.text += part.text;
        gamete.probability *= part.probability;
    }
    return gamete;
}

AxisGamete Square::columnGamete(quint64 column) const {
    AxisGamete gamete{QString(), 1.0};
    for (const Block& block : blocks) {
        const AxisGamete part = blockGamete(block, digit(column, block, false), false);
        gamete.text += part.text;
        gamete.probability *= part.probability;
    }
    return gamete;
}

// Out-of-range cells come back as the default Cell: no text, probability 0 and class index -1.
Cell Square::cell(quint64 row, quint64 column) const {
    Cell result;
    if (row >= rows || column >= columns)
        return result;
    // The cell's probability is its row gamete's times its column gamete's, each a product over
    // the blocks.
    result.probability = rowGamete(row).probability * columnGamete(column).probability;
    result.genotype = genotype(row, column);
    const quint64 key = classKeyOf(row, column, nullptr);
    const quint32 colorIndex = colorIndexOfKey(key);
    SquareClass entry;
    if (coloringUsed == Coloring::TraitPhenotypes) {
        // Trait colourings name the cell by its trait class, the others by its key.
        entry.id = key < traitClassOfKey.size() ? traitClassOfKey[size_t(key)] : 0;
    } else {
        entry.id = key;
    }
    result.className = className(entry);
    // classIndex is a legend position only when the colour index falls within the legend; any
    // other class gets -1.
    result.classIndex = colorIndex < quint32(classes.size()) ? int(colorIndex) : -1;
    return result;
}

QString Square::genotype(quint64 row, quint64 column) const {
    QString text;
    if (row >= rows || column >= columns)
        return text;
    // Uses a group's cached texts where there are any, else asks each block's model. Both follow
    // block order, so the text is the same either way.
    for (const Group& group : groups) {
        if (!group.genotypes.empty()) {
            text += group.genotypes[size_t(groupDigit(row, group, true) * group.columnRadix +
                                           groupDigit(column, group, false))];
            continue;
        }
        for (int k = group.firstBlock; k < group.firstBlock + group.blockCount; ++k) {
            const Block& block = blocks[size_t(k)];
            const quint32 g =
                offspring(block, digit(row, block, true), digit(column, block, false), Genotypes);
            text += block.model->TextList(Genotypes).value(int(g)).text;
        }
    }
    return text;
}

void Square::appendRowGenotypes(quint64 row, QString& out, QChar separator,
                                QString (*quote)(const QString&)) const {
    if (row >= rows)
        return;
    // Where every group's genotypes of this row start in its table.
    std::vector<const QString*> rowTexts(groups.size(), nullptr);
    // The row's group digits are fixed for the whole row, so each cached group's row of texts is
    // found once and only the column digit changes per cell.
    for (size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].genotypes.empty())
            rowTexts[g] =
                groups[g].genotypes.data() + size_t(groupDigit(row, groups[g], true)) * groups[g].columnRadix;
    QString cell;
    for (quint64 c = 0; c < columns; ++c) {
        // Every cell, the first included, is preceded by the separator.
        out += separator;
        cell.clear();
        for (size_t g = 0; g < groups.size(); ++g) {
            if (rowTexts[g] != nullptr) {
                cell += rowTexts[g][groupDigit(c, groups[g], false)];
                continue;
            }
            const Group& group = groups[g];
            for (int k = group.firstBlock; k < group.firstBlock + group.blockCount; ++k) {
                const Block& block = blocks[size_t(k)];
                const quint32 e =
                    offspring(block, digit(row, block, true), digit(c, block, false), Genotypes);
                cell += block.model->TextList(Genotypes).value(int(e)).text;
            }
        }
        // quote, when given, receives the whole joined genotype of the cell.
        out += quote ? quote(cell) : cell;
    }
}

void Square::colorIndices(const std::vector<quint64>& rowList, const std::vector<quint64>& columnList,
                          std::vector<quint32>& out) const {
    const size_t rowCount = rowList.size(), columnCount = columnList.size();
    // out is always resized and zeroed, so an empty square or an empty list leaves index 0 in
    // every slot.
    out.assign(rowCount * columnCount, 0);
    if (isEmpty() || rowCount == 0 || columnCount == 0)
        return;
    const size_t groupCount = groups.size();
    // The digits of every listed column, group by group, once.
    std::vector<quint32> columnDigits(columnCount * groupCount);
    for (size_t j = 0; j < columnCount; ++j)
        for (size_t g = 0; g < groupCount; ++g)
            columnDigits[j * groupCount + g] = quint32(groupDigit(columnList[j], groups[g], false));
    std::vector<const quint32*> rowTables(groupCount);
    std::vector<quint32> loneRowDigits(groupCount);
    const bool traitColors = coloringUsed == Coloring::TraitPhenotypes;
    const bool ranks = !rankOfClass.empty();
    for (size_t i = 0; i < rowCount; ++i) {
        for (size_t g = 0; g < groupCount; ++g) {
            // For each row, a group's digit picks either its table row or, for a tableless group,
            // the row gamete its model is asked with.
            const quint32 d = quint32(groupDigit(rowList[i], groups[g], true));
            if (groups[g].table.empty())
                loneRowDigits[g] = d;
            else
                rowTables[g] = groups[g].table.data() + size_t(d) * groups[g].columnRadix;
        }
        quint32* line = out.data() + i * columnCount;
        for (size_t j = 0; j < columnCount; ++j) {
            const quint32* digits = columnDigits.data() + j * groupCount;
            quint64 key = 0;
            for (size_t g = 0; g < groupCount; ++g) {
                // rowTables entries of tableless groups stay null, so those groups ask the model
                // with the lone row digit and this column digit.
                if (rowTables[g] != nullptr && !groups[g].table.empty()) {
                    key += rowTables[g][digits[g]];
                } else {
                    const Group& group = groups[g];
                    const Block& block = blocks[size_t(group.firstBlock)];
                    key += quint64(offspring(block, loneRowDigits[g], digits[g], block.category)) *
                           group.keyWeight;
                }
            }
            // Genotype and phenotype colours with a legend read the key's rank directly; trait
            // colours and colours without a legend go through colorIndexOfKey.
            if (!traitColors && ranks && key < rankOfClass.size() && rankOfClass[size_t(key)] >= 0)
                line[j] = quint32(rankOfClass[size_t(key)]);
            else
                line[j] = colorIndexOfKey(key);
        }
    }
}

} // namespace GeneticSquare
