#include "genetics/polygenes.h"

#include "genetics/genotypenotation.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum GeneState { Heterozygous, HomozygousDominant, HomozygousRecessive };

GeneState StateOf(const QString& allele1, const QString& allele2, const QString& dominant) {
    if (allele1 != allele2)
        return Heterozygous;
    // A pair of any other allele text counts as recessive.
    return allele1 == dominant ? HomozygousDominant : HomozygousRecessive;
}

// The nearest listed class at or below the count (the lists hold every count the parents can
// give; this only guards against texts outside the allele pair).
quint32 NearestEntry(const std::vector<qint64>& byCount, int count) {
    for (int x = qBound(0, count, int(byCount.size()) - 1); x >= 0; --x)
        if (byCount[size_t(x)] >= 0)
            return quint32(byCount[size_t(x)]);
    for (qint64 entry : byCount)
        if (entry >= 0)
            return quint32(entry);
    return 0u;
}

// C(n, k) for k = 0..n as whole numbers (n stays small enough for them to fit).
std::vector<quint64> BinomialCounts(int n) {
    std::vector<quint64> row{1};
    for (int m = 1; m <= n; ++m) {
        row.push_back(1);
        for (int k = m - 1; k >= 1; --k)
            row[size_t(k)] += row[size_t(k - 1)];
    }
    return row;
}

} // namespace

PolyGenes::PolyGenes(const QString& first, const QString& second, int lettersPerAllele)
    : Poly_Base(first, second, lettersPerAllele) {
    const QStringList tokens1 = TokensOf(first), tokens2 = TokensOf(second);
    if (tokens1.size() != tokens2.size())
        throw GeneticGenesNumberException(first + QLatin1Char(' ') + second);
    // The offspring's classes are the largest lists of the block: refuse a block too large for
    // them before building anything.
    const QStringList offspring = PairedTokens(tokens1) + PairedTokens(tokens2);
    double listCost = 0.0;
    if (!offspring.isEmpty())
        SpendListCost(listCost, ClassesOf(offspring).listCost);
    Build();
}

QStringList PolyGenes::PairedTokens(const QStringList& tokens) {
    return tokens.size() % 2 == 0 ? tokens : QStringList(tokens.mid(0, tokens.size() - 1));
}

QStringList PolyGenes::TokensOf(const QString& parent) const {
    QStringList tokens;
    if (!SplitAlleles(parent, lettersPerAllele, tokens))
        throw GeneticSyntaxException(parent);
    return tokens;
}

void PolyGenes::BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                             double& total) {
    DominantClasses(PairedTokens(TokensOf(parent)), partsMap, partsList, total);
}

void PolyGenes::DominantClasses(const QStringList& tokens, PartsMap& partsMap, QList<PartsEntry>& partsList,
                                double& total) {
    const Classes classes = ClassesOf(tokens);
    const QString& dominant = classes.dominant;
    const QString& recessive = classes.recessive;
    const int h = classes.h, hd = classes.hd, hr = classes.hr;
    double listCost = 0.0;
    SpendListCost(listCost, classes.listCost);
    CheckSteps(double(h) * h);
    const QVector<double> row = BinomialRow(h);
    for (int i = 0; i <= h; ++i)
        AddFrequency(partsMap, Copies(dominant, hd + h - i, recessive, i + hr), row.at(i));
    partsList = EntriesOf(partsMap);
    total = std::ldexp(1.0, h);
}

PolyGenes::Classes PolyGenes::ClassesOf(const QStringList& tokens) {
    Classes classes;
    const AllelePair pair = FindAllelePair(tokens);
    classes.dominant = pair.dominant;
    classes.recessive = pair.hasRecessive ? pair.recessive : pair.dominant;
    const QString& dominant = classes.dominant;
    int h = 0, hd = 0, hr = 0;
    for (int k = 0; k + 1 < tokens.size(); k += 2) {
        switch (StateOf(tokens.at(k), tokens.at(k + 1), dominant)) {
        case Heterozygous:
            ++h;
            break;
        case HomozygousDominant:
            ++hd;
            break;
        case HomozygousRecessive:
            ++hr;
            break;
        }
    }
    // h + 1 classes, each holding every gene's dominant or recessive copies.
    const double count = h + 1.0;
    const double varying = count * h / 2.0; // the copies that move between D and R, in all
    classes.h = h;
    classes.hd = hd;
    classes.hr = hr;
    classes.listCost = CopiesCost(classes.dominant, count * hd + varying) +
                       CopiesCost(classes.recessive, count * hr + varying) + count * 4.0;
    return classes;
}

void PolyGenes::BuildGenotypes() {
    // The offspring carries the paired tokens of both parents; a leftover token of one parent
    // must not pair with the first token of the other.
    const QStringList tokens = PairedTokens(TokensOf(first)) + PairedTokens(TokensOf(second));
    DominantClasses(tokens, partsMaps[Genotypes], partsLists[Genotypes], totals[Genotypes]);
}

void PolyGenes::BuildPhenotypes() {
    const QStringList tokens1 = PairedTokens(TokensOf(first));
    const QStringList tokens2 = PairedTokens(TokensOf(second));

    // The allele pair of the parents: from the first parent, else from the second, else their
    // first tokens (which may be equal).
    QString dominant, recessive;
    AllelePair pair = FindAllelePair(tokens1);
    if (!pair.hasRecessive)
        pair = FindAllelePair(tokens2);
    if (pair.hasRecessive) {
        dominant = pair.dominant;
        recessive = pair.recessive;
    } else {
        dominant = qMin(tokens1.at(0), tokens2.at(0));
        recessive = qMax(tokens1.at(0), tokens2.at(0));
    }

    // CountGeneCrossTypes: c1 shows the recessive trait with probability 1/4, c2 with 1/2,
    // c3 never, c4 always.
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    for (int k = 0; k + 1 < tokens1.size() && k + 1 < tokens2.size(); k += 2) {
        const GeneState state1 = StateOf(tokens1.at(k), tokens1.at(k + 1), dominant);
        const GeneState state2 = StateOf(tokens2.at(k), tokens2.at(k + 1), dominant);
        if (state1 == HomozygousDominant || state2 == HomozygousDominant)
            ++c3;
        else if (state1 == Heterozygous && state2 == Heterozygous)
            ++c1;
        else if (state1 == Heterozygous || state2 == Heterozygous)
            ++c2;
        else
            ++c4;
    }
    const int c0 = c1 + c2;

    // Of the c1 genes, v are settled dominant by one parent's allele (probability 1/2 each);
    // the remaining c0 - v varying genes show the recessive trait with probability 1/2 each.
    // Rows c0 - c1 .. c0 of Pascal's triangle and row c1, each from the one before it.
    CheckSteps(double(c0) * c0 + double(c1 + 1) * (c0 + 1));
    const QVector<double> rowC1 = BinomialRow(c1);
    QVector<QVector<double>> rows(c0 + 1);
    QVector<double> row = BinomialRow(c0 - c1);
    for (int m = c0 - c1;; ++m) {
        rows[m] = row;
        if (m == c0)
            break;
        NextBinomialRow(row);
    }
    for (int k = 0; k <= c0; ++k) {
        double frequency = 0.0;
        for (int v = 0; v <= qMin(c1, c0 - k); ++v)
            frequency += rowC1.at(v) * rows.at(c0 - v).at(k);
        AddFrequency(partsMaps[Phenotypes], Copies(dominant, c3 + c0 - k, recessive, k + c4), frequency);
    }
    partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
    totals[Phenotypes] = std::ldexp(1.0, 2 * c0 - c2);
    minPhenotypeFrequency = SmallestFrequency(partsMaps[Phenotypes]);
    PrepareOffspring(tokens1, tokens2, dominant, c3);
}

void PolyGenes::PrepareOffspring(const QStringList& tokens1, const QStringList& tokens2,
                                 const QString& dominant, int c3) {
    // The genes by what each parent has: heterozygous in both, in one only (the other
    // homozygous recessive); the rest are settled (c3 always dominant, c4 never).
    int genes = 0;
    for (int k = 0; k + 1 < tokens1.size() && k + 1 < tokens2.size(); k += 2) {
        ++genes;
        const GeneState state1 = StateOf(tokens1.at(k), tokens1.at(k + 1), dominant);
        const GeneState state2 = StateOf(tokens2.at(k), tokens2.at(k + 1), dominant);
        if (state1 == HomozygousDominant || state2 == HomozygousDominant)
            continue;
        if (state1 == Heterozygous && state2 == Heterozygous)
            ++bothHeterozygous;
        else if (state1 == Heterozygous)
            ++firstOnlyHeterozygous;
        else if (state2 == Heterozygous)
            ++secondOnlyHeterozygous;
    }
    sureDominantGenes = c3;

    // Each listed genotype and phenotype by its number of dominant copies (or genes): one
    // pass over the lists, which are as long as the block allows.
    const Classes offspring = ClassesOf(PairedTokens(TokensOf(first)) + PairedTokens(TokensOf(second)));
    const int copies = offspring.h + offspring.hd + offspring.hr;
    genotypeByDominant.assign(size_t(copies) + 1, -1);
    for (int e = 0; e < partsLists[Genotypes].size(); ++e) {
        const int x = CountOf(partsLists[Genotypes].at(e).parts, offspring.dominant);
        if (x <= copies && genotypeByDominant[size_t(x)] < 0)
            genotypeByDominant[size_t(x)] = e;
    }
    phenotypeByDominant.assign(size_t(genes) + 1, -1);
    for (int e = 0; e < partsLists[Phenotypes].size(); ++e) {
        const int x = CountOf(partsLists[Phenotypes].at(e).parts, dominant);
        if (x <= genes && phenotypeByDominant[size_t(x)] < 0)
            phenotypeByDominant[size_t(x)] = e;
    }

    for (int parent = GametesFirst; parent <= GametesSecond; ++parent) {
        const Classes own = ClassesOf(PairedTokens(TokensOf(parent == GametesFirst ? first : second)));
        for (const PartsEntry& gamete : partsLists[parent]) {
            GameteClass gameteClass;
            gameteClass.dominantCopies = CountOf(gamete.parts, offspring.dominant);
            if (own.h > 0)
                gameteClass.dominantShare =
                    qBound(0.0, double(CountOf(gamete.parts, own.dominant) - own.hd) / own.h, 1.0);
            gameteClasses[parent].push_back(gameteClass);
        }
    }
    PrepareGeneAxes(tokens1, tokens2, dominant);
}

void PolyGenes::PrepareGeneAxes(const QStringList& tokens1, const QStringList& tokens2,
                                const QString& dominant) {
    const int genes = int(qMin(tokens1.size(), tokens2.size()) / 2);
    const QStringList* tokens[3] = {nullptr, &tokens1, &tokens2};
    int heterozygous = 0;
    for (int parent = GametesFirst; parent <= GametesSecond; ++parent)
        for (int g = 0; g < genes; ++g)
            heterozygous += tokens[parent]->at(2 * g) != tokens[parent]->at(2 * g + 1);
    if (heterozygous > MaxGeneBits)
        return;

    // A gene varies in the square when no parent is homozygous dominant and at least one is
    // heterozygous; the others show the same phenotype in every cell.
    geneKinds.assign(size_t(genes), Settled);
    varyingIndexOf.assign(size_t(genes), -1);
    int varying = 0;
    for (int g = 0; g < genes; ++g) {
        const GeneState state1 = StateOf(tokens1.at(2 * g), tokens1.at(2 * g + 1), dominant);
        const GeneState state2 = StateOf(tokens2.at(2 * g), tokens2.at(2 * g + 1), dominant);
        if (state1 == HomozygousDominant || state2 == HomozygousDominant)
            continue;
        if (state1 == Heterozygous && state2 == Heterozygous)
            geneKinds[size_t(g)] = VaryingBoth;
        else if (state1 == Heterozygous)
            geneKinds[size_t(g)] = VaryingFirst;
        else if (state2 == Heterozygous)
            geneKinds[size_t(g)] = VaryingSecond;
        else
            continue;
        varyingIndexOf[size_t(g)] = varying++;
    }

    for (int parent = GametesFirst; parent <= GametesSecond; ++parent) {
        GeneAxis& axis = geneAxes[parent];
        const QStringList& own = *tokens[parent];
        axis.alleles.clear();
        axis.bitOfGene.assign(size_t(genes), -1);
        axis.geneOfBit.clear();
        for (int g = 0; g < genes; ++g) {
            const QString& a1 = own.at(2 * g);
            const QString& a2 = own.at(2 * g + 1);
            if (a1 == a2) {
                axis.alleles.push_back(a1);
                axis.alleles.push_back(a1);
                continue;
            }
            // The dominant allele first; of two other texts, the one that sorts first.
            const bool secondFirst = a2 == dominant || (a1 != dominant && a2 < a1);
            axis.alleles.push_back(secondFirst ? a2 : a1);
            axis.alleles.push_back(secondFirst ? a1 : a2);
            axis.geneOfBit.push_back(g);
        }
        const int h = int(axis.geneOfBit.size());
        axis.heterozygous = h;
        for (int k = 0; k < h; ++k)
            axis.bitOfGene[size_t(axis.geneOfBit[size_t(k)])] = h - 1 - k;

        // The gamete entry of k recessive alleles among the heterozygous genes.
        const Classes classes = ClassesOf(own);
        axis.entryOfRecessives.clear();
        for (int k = 0; k <= h; ++k) {
            const qint64 entry = EntryIndexOf(
                Copies(classes.dominant, classes.hd + classes.h - k, classes.recessive, k + classes.hr),
                parent);
            axis.entryOfRecessives.push_back(entry < 0 ? 0u : quint32(entry));
        }

        axis.varying = 0;
        for (int g : axis.geneOfBit)
            if (varyingIndexOf[size_t(g)] >= 0)
                axis.varying |= quint64(1) << varyingIndexOf[size_t(g)];
        const int bytes = (h + 7) / 8;
        axis.recessiveMasks.assign(size_t(bytes) * 256, 0);
        for (int byte = 0; byte < bytes; ++byte)
            for (int value = 1; value < 256; ++value) {
                quint64 mask = 0;
                for (int b = 0; b < 8; ++b) {
                    const int bit = byte * 8 + b;
                    if (bit >= h || !(value & (1 << b)))
                        continue;
                    const int v = varyingIndexOf[size_t(axis.geneOfBit[size_t(h - 1 - bit)])];
                    if (v >= 0)
                        mask |= quint64(1) << v;
                }
                axis.recessiveMasks[size_t(byte) * 256 + size_t(value)] = mask;
            }
    }
    geneAxesReady = true;
}

quint64 PolyGenes::GeneGameteCount(int parent) const {
    if (!geneAxesReady || (parent != GametesFirst && parent != GametesSecond))
        return std::numeric_limits<quint64>::max();
    return quint64(1) << geneAxes[parent].heterozygous;
}

double PolyGenes::GeneGameteProbability(int parent) const {
    if (!geneAxesReady || (parent != GametesFirst && parent != GametesSecond))
        return 0.0;
    return std::ldexp(1.0, -geneAxes[parent].heterozygous);
}

QString PolyGenes::GeneGameteText(int parent, quint64 gamete) const {
    QString text;
    if (!geneAxesReady || (parent != GametesFirst && parent != GametesSecond))
        return text;
    const GeneAxis& axis = geneAxes[parent];
    for (size_t g = 0; g < axis.bitOfGene.size(); ++g) {
        const int bit = axis.bitOfGene[g];
        text += axis.alleles[2 * g + (bit >= 0 && (gamete >> bit) & 1u ? 1 : 0)];
    }
    return text;
}

quint32 PolyGenes::GeneGameteEntry(int parent, quint64 gamete) const {
    if (!geneAxesReady || (parent != GametesFirst && parent != GametesSecond))
        return 0;
    const GeneAxis& axis = geneAxes[parent];
    const int recessives = qMin(int(qPopulationCount(gamete)), axis.heterozygous);
    return axis.entryOfRecessives[size_t(recessives)];
}

quint64 PolyGenes::RecessiveMask(int parent, quint64 gamete) const {
    const GeneAxis& axis = geneAxes[parent];
    quint64 mask = 0;
    const size_t bytes = axis.recessiveMasks.size() / 256;
    for (size_t byte = 0; byte < bytes; ++byte)
        mask |= axis.recessiveMasks[byte * 256 + size_t((gamete >> (8 * byte)) & 0xFFu)];
    return mask;
}

quint32 PolyGenes::PhenotypeOfDominantGenes(int count) const {
    return NearestEntry(phenotypeByDominant, count);
}

quint32 PolyGenes::GeneOffspringEntry(quint64 first, quint64 second, int category) const {
    if (!geneAxesReady || (category != Genotypes && category != Phenotypes) ||
        first >= GeneGameteCount(GametesFirst) || second >= GeneGameteCount(GametesSecond))
        return 0;
    if (category == Genotypes)
        return OffspringEntry(GeneGameteEntry(GametesFirst, first), GeneGameteEntry(GametesSecond, second),
                              Genotypes);
    // A varying gene shows the dominant trait when either gamete gives it the dominant allele.
    const quint64 dominantGenes = (geneAxes[GametesFirst].varying & ~RecessiveMask(GametesFirst, first)) |
                                  (geneAxes[GametesSecond].varying & ~RecessiveMask(GametesSecond, second));
    return PhenotypeOfDominantGenes(sureDominantGenes + int(qPopulationCount(dominantGenes)));
}

std::vector<PolyGenes::GeneSquareEntry> PolyGenes::GeneSquareEntries(int category) const {
    std::vector<GeneSquareEntry> entries(EntryCount(category));
    if (!geneAxesReady || entries.empty() || (category != Genotypes && category != Phenotypes))
        return entries;
    const GeneAxis& axis1 = geneAxes[GametesFirst];
    const GeneAxis& axis2 = geneAxes[GametesSecond];
    const auto add = [&entries](quint32 entry, quint64 cells, quint64 row, quint64 column) {
        if (entry >= entries.size() || cells == 0)
            return;
        GeneSquareEntry& e = entries[entry];
        if (e.cells == 0 || row < e.firstRow || (row == e.firstRow && column < e.firstColumn)) {
            e.firstRow = row;
            e.firstColumn = column;
        }
        e.cells += cells;
    };

    if (category == Genotypes) {
        // The genotype follows the numbers of recessive alleles of the two gametes; the first
        // gamete with k of them is the one whose last k bits are set.
        const std::vector<quint64> counts1 = BinomialCounts(axis1.heterozygous);
        const std::vector<quint64> counts2 = BinomialCounts(axis2.heterozygous);
        for (int k1 = 0; k1 <= axis1.heterozygous; ++k1)
            for (int k2 = 0; k2 <= axis2.heterozygous; ++k2)
                add(OffspringEntry(axis1.entryOfRecessives[size_t(k1)], axis2.entryOfRecessives[size_t(k2)],
                                   Genotypes),
                    counts1[size_t(k1)] * counts2[size_t(k2)], (quint64(1) << k1) - 1,
                    (quint64(1) << k2) - 1);
        return entries;
    }

    // Phenotypes: a gene heterozygous in both parents is dominant in 3 of its 4 pairs of
    // alleles, one heterozygous in one parent only in 1 of 2; a gene heterozygous in one parent
    // and homozygous dominant in the other doubles the cells without changing the phenotype.
    int both = 0, firstOnly = 0, secondOnly = 0;
    for (int kind : geneKinds) {
        both += kind == VaryingBoth;
        firstOnly += kind == VaryingFirst;
        secondOnly += kind == VaryingSecond;
    }
    const int settledBits = axis1.heterozygous + axis2.heterozygous - 2 * both - firstOnly - secondOnly;
    std::vector<quint64> cellsOf{1}; // by the number of dominant varying genes
    const auto multiply = [&cellsOf](quint64 dominantWays) {
        cellsOf.push_back(0);
        for (size_t y = cellsOf.size() - 1; y >= 1; --y)
            cellsOf[y] = cellsOf[y] + cellsOf[y - 1] * dominantWays;
    };
    for (int i = 0; i < both; ++i)
        multiply(3);
    for (int i = 0; i < firstOnly + secondOnly; ++i)
        multiply(1);

    for (int y = 0; y < int(cellsOf.size()); ++y) {
        // The first row: the dominant allele wherever the rest can still make y dominant
        // genes (a genes of both parents and b of the first made dominant by the row need
        // a + b <= y, and b >= y - both - secondOnly since the column adds the rest).
        const int low = y - both - secondOnly;
        int a = 0, b = 0, laterFirstOnly = firstOnly;
        quint64 row = 0;
        std::vector<char> dominantInRow(geneKinds.size(), 0);
        for (int g : axis1.geneOfBit) {
            const int kind = geneKinds[size_t(g)];
            if (kind == VaryingFirst)
                --laterFirstOnly;
            int bit = 0;
            if (kind == VaryingBoth || kind == VaryingFirst) {
                const int na = a + (kind == VaryingBoth), nb = b + (kind == VaryingFirst);
                const int need = qMax(low - nb, 0);
                if (need <= laterFirstOnly && na + nb + need <= y) {
                    a = na;
                    b = nb;
                    dominantInRow[size_t(g)] = 1;
                } else {
                    bit = 1;
                }
            }
            row = (row << 1) | quint64(bit);
        }
        // The first column: the dominant allele on the first genes that still add one.
        int missing = y - a - b;
        quint64 column = 0;
        for (int g : axis2.geneOfBit) {
            const int kind = geneKinds[size_t(g)];
            int bit = 0;
            if ((kind == VaryingBoth && !dominantInRow[size_t(g)]) || kind == VaryingSecond) {
                if (missing > 0)
                    --missing;
                else
                    bit = 1;
            }
            column = (column << 1) | quint64(bit);
        }
        add(PhenotypeOfDominantGenes(sureDominantGenes + y), cellsOf[size_t(y)] << settledBits, row, column);
    }
    return entries;
}

quint32 PolyGenes::OffspringEntry(quint32 first, quint32 second, int category) const {
    if ((category != Genotypes && category != Phenotypes) || first >= gameteClasses[GametesFirst].size() ||
        second >= gameteClasses[GametesSecond].size())
        return 0;
    const GameteClass& a = gameteClasses[GametesFirst][first];
    const GameteClass& b = gameteClasses[GametesSecond][second];
    if (category == Genotypes)
        return NearestEntry(genotypeByDominant, a.dominantCopies + b.dominantCopies);
    const double p = a.dominantShare, q = b.dominantShare;
    const double expected = sureDominantGenes + bothHeterozygous * (1.0 - (1.0 - p) * (1.0 - q)) +
                            firstOnlyHeterozygous * p + secondOnlyHeterozygous * q;
    return NearestEntry(phenotypeByDominant, int(std::floor(expected + 0.5 + 1e-9)));
}
