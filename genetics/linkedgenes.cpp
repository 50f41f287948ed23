/*
 * Builds gametes, genotypes and phenotypes for genes on one pair of homologous chromosomes. Each
 * parent is split into two chromosomes, and each chromosome is parsed into items and the distances
 * between its genes. Those distances set the frequencies of parental, single-crossover and
 * double-crossover gametes. Offspring come from pairing every gamete of one parent with every
 * gamete of the other, item by item. BuildGametes records each parent's shape and the interval
 * count, BuildGenotypes checks that the two shapes match, and BuildPhenotypes reuses the genotype
 * total, so the builds must run in that order.
 */
#include "genetics/linkedgenes.h"

#include "genetics/genotypenotation.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

bool NoAllele(const QString& item) {
    return item == QLatin1String("-") || item == QLatin1String("_");
}

// An empty number such as "%%" reads as 0, which lets the other chromosome's distance be used.
// Text that does not read gives NaN, which BuildGametes rejects.
double ReadDistance(const QString& number) {
    if (number.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

LinkedGenes::LinkedGenes(const QString& first, const QString& second, int lettersPerAllele)
    : GeneticObject(first, second, lettersPerAllele) {
    // Both parents must split into the same number of chromosomes before Build runs.
    QStringList chromosomes1, chromosomes2;
    if (!SplitAlleles(first, lettersPerAllele, chromosomes1))
        throw GeneticSyntaxException(first);
    if (!SplitAlleles(second, lettersPerAllele, chromosomes2))
        throw GeneticSyntaxException(second);
    if (chromosomes1.size() != chromosomes2.size())
        throw GeneticGenesNumberException(first + QLatin1Char(' ') + second);
    Build();
}

bool LinkedGenes::ParseChromosome(const QString& chromosome, int lettersPerAllele, QStringList& items,
                                  QVector<double>& distances) {
    items.clear();
    distances.clear();
    if (lettersPerAllele < 1)
        return false;
    const int last = chromosome.size() - 1;
    const int open = chromosome.indexOf(QLatin1Char('('));
    // A chromosome needs a '(' that is not its last character and must end in ')'.
    if (open < 0 || open >= last || chromosome.at(last) != QLatin1Char(')'))
        return false;
    // Everything up to and including '(' is one item per character. For "X(A%10%B)" with one
    // letter per allele, the items are X, (, A, B and ), and the distances are [10].
    for (int i = 0; i <= open; ++i)
        items.append(chromosome.at(i));
    int i = open + 1;
    while (i < last) {
        // A gene is an allele as a block is cut into alleles: plain characters (a plain one
        // before '%' too, the distance follows it), "<...>", or a plain character before
        // "<...>". Any other delimiter at a gene's start, or after its first character, is
        // not a gene.
        int end;
        switch (ClassifyBlockStart(chromosome, i)) {
        case BlockSimple:
        case BlockPlainDistance:
            // The end is capped at the ')' so a gene never swallows it; the 64-bit sum keeps a
            // very large lettersPerAllele from overflowing.
            end = int(qMin<qint64>(qint64(i) + lettersPerAllele, last));
            break;
        case BlockNamedAllele:
        case BlockPlainNamed:
            // A named allele runs through its '>', which must come before the closing ')'.
            end = chromosome.indexOf(QLatin1Char('>'), i);
            if (end < 0 || end >= last)
                return false;
            ++end;
            break;
        default:
            return false; // a distance with no gene before it, '(', ':' or '&'
        }
        items.append(chromosome.mid(i, end - i));
        i = end;
        if (i < last && chromosome.at(i) == QLatin1Char('%')) {
            const int close = chromosome.indexOf(QLatin1Char('%'), i + 1);
            if (close < 0 || close >= last)
                return false;
            distances.append(ReadDistance(chromosome.mid(i + 1, close - i - 1)));
            i = close + 1;
        } else if (i < last) {
            distances.append(0.0);
        }
    }
    items.append(chromosome.at(last));
    return true;
}

void LinkedGenes::AddRecombinants(PartsMap& map, QStringList& p1, QStringList& p2, int k, double frequency) {
    // An out-of-range k adds nothing. The swap is undone afterwards so the caller's parental lists
    // are unchanged.
    if (k < 0 || k >= p1.size() || k >= p2.size())
        return;
    std::swap(p1[k], p2[k]);
    AddFrequency(map, p1, frequency);
    AddFrequency(map, p2, frequency);
    std::swap(p1[k], p2[k]);
}

LinkedGenes::Shape LinkedGenes::ShapeOf(const QStringList& items, int intervals) {
    Shape shape;
    shape.items = items.size();
    shape.open = items.indexOf(QStringLiteral("("));
    shape.intervals = intervals;
    return shape;
}

void LinkedGenes::BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                               double& total) {
    QStringList chromosomes;
    if (!SplitAlleles(parent, lettersPerAllele, chromosomes))
        throw GeneticSyntaxException(parent);
    // Only the first two chromosomes are used.
    if (chromosomes.size() < 2)
        throw std::out_of_range("LinkedGenes: fewer than two chromosomes");
    const QString& chromosome1 = chromosomes.at(0);
    const QString& chromosome2 = chromosomes.at(1);

    QStringList p1, p2;
    QVector<double> d1, d2;
    if (!ParseChromosome(chromosome1, lettersPerAllele, p1, d1))
        throw GeneticSyntaxException(chromosome1);
    if (!ParseChromosome(chromosome2, lettersPerAllele, p2, d2))
        throw GeneticSyntaxException(chromosome2);
    for (const QVector<double>* distances : {&d1, &d2})
        for (double distance : *distances)
            if (!std::isfinite(distance) || distance < 0.0)
                throw GeneticDistanceException(parent);
    const QString both = chromosome1 + QLatin1Char(' ') + chromosome2;
    // Both chromosomes must have the same number of intervals, the same number of items and '(' at
    // the same position.
    if (d1.size() != d2.size())
        throw GeneticGenesNumberException(both);
    const Shape shape = ShapeOf(p1, d1.size());
    if (!SameShape(shape, ShapeOf(p2, d2.size())))
        throw GeneticGenesNumberException(both);

    // A distance may be written on either chromosome; the first one wins.
    QVector<double> distances;
    double sum = 0.0;
    for (int i = 0; i < d1.size(); ++i) {
        // Chromosome 1's distance is used unless it is 0, in which case chromosome 2's is taken.
        distances.append(d1.at(i) != 0.0 ? d1.at(i) : d2.at(i));
        sum += distances.last();
    }
    intervalCount = distances.size();
    // The distances together may not exceed 50 cM.
    if (sum > 50.0)
        throw GeneticDistanceException(parent);
    // The parent is identified by the address of the map being filled. Any map other than the
    // first parent's is stored as the second.
    shapes[&partsMap == &partsMaps[GametesFirst] ? GametesFirst : GametesSecond] = shape;

    const int n = p1.size();
    // One interval of d cM gives parentals of (100 - d)/200 each and recombinants of d/200 each.
    // For d = 10 that is 0.45 and 0.05, summing to 1. With 4 items, "(AB)", k = 2 exchanges B;
    // with 5, a prefix plus "(AB)", k = 3 does.
    if (intervalCount == 1) {
        const double d = distances.at(0);
        AddFrequency(partsMap, p1, (100.0 - d) / 200.0);
        AddFrequency(partsMap, p2, (100.0 - d) / 200.0);
        if (d != 0.0)
            AddRecombinants(partsMap, p1, p2, n == 4 ? 2 : n == 5 ? 3 : 0, d / 200.0);
    } else if (intervalCount == 2) {
        const double r1 = distances.at(0) / 100.0;
        const double r2 = distances.at(1) / 100.0;
        // With no interference the double crossovers are r1 times r2. For r1 = 0.1 and r2 = 0.2:
        // doubles are 0.01 each, parentals (1 - 0.3 + 0.02)/2 = 0.36 each, first-interval singles
        // 0.04 each and second-interval singles 0.09 each, which sum to 1.
        const double dco = (r1 != 0.0 && r2 != 0.0) ? r1 * r2 : 0.0;
        // The exchanged items: the first gene, the middle one (double crossing-over), the last.
        int k1 = 0, kd = 0, k2 = 0;
        if (n == 5) {
            // For "(ABC)" the items are (, A, B, C and ). Exchanging A alone, B alone or C alone
            // gives the crossover in the first interval, the double crossover and the
            // second-interval crossover.
            k1 = 1, kd = 2, k2 = 3;
        } else if (n == 6) {
            k1 = 2, kd = 3, k2 = 4;
        }
        if (dco != 0.0)
            AddRecombinants(partsMap, p1, p2, kd, dco / 2.0);
        AddFrequency(partsMap, p1, (1.0 - (r1 + r2) + dco) / 2.0);
        AddFrequency(partsMap, p2, (1.0 - (r1 + r2) + dco) / 2.0);
        if (r1 != 0.0)
            AddRecombinants(partsMap, p1, p2, k1, (r1 - dco) / 2.0);
        if (r2 != 0.0)
            AddRecombinants(partsMap, p1, p2, k2, (r2 - dco) / 2.0);
    } else {
        // A single gene (no interval) and three or more intervals both give the two parental
        // chromosomes unchanged, at 0.5 each.
        AddFrequency(partsMap, p1, 0.5);
        AddFrequency(partsMap, p2, 0.5);
    }
    partsList = EntriesOf(partsMap);
    // The total is the reciprocal of the rarest gamete's frequency: 1/0.01 = 100 in the
    // two-interval example.
    total = 1.0 / SmallestFrequency(partsMap);
}

template <typename WritePair>
QStringList LinkedGenes::CombinePair(const QStringList& g1, const QStringList& g2, WritePair writePair) {
    QStringList parts;
    bool inside = false;
    // A "(" in both gametes switches to the inside and is not written. A ")" in both ends the
    // walk, so the closing bracket is never written.
    for (int k = 0; k < g1.size() && k < g2.size(); ++k) {
        const QString& a = g1.at(k);
        const QString& b = g2.at(k);
        if (a == QLatin1String("(") && b == QLatin1String("(")) {
            inside = true;
            continue;
        }
        if (a == QLatin1String(")") && b == QLatin1String(")"))
            break;
        writePair(a, b, inside, parts);
    }
    return parts;
}

template <typename WritePair>
void LinkedGenes::CombineGametes(const PartsMap& gametes1, const PartsMap& gametes2, PartsMap& offspring,
                                 WritePair writePair) {
    for (auto it1 = gametes1.cbegin(); it1 != gametes1.cend(); ++it1)
        for (auto it2 = gametes2.cbegin(); it2 != gametes2.cend(); ++it2)
            AddFrequency(offspring, CombinePair(it1->first, it2->first, writePair), it1->second * it2->second);
}

void LinkedGenes::GenotypePair(const QString& a, const QString& b, bool inside, QStringList& genotype) {
    if (!inside) {
        // Sorting the pair makes A with a and a with A give the same genotype key.
        genotype << (a < b ? a : b) << (a < b ? b : a);
    } else if (NoAllele(a) || NoAllele(b)) {
        // A missing allele is not written; when both are missing one stands.
        genotype << (NoAllele(a) ? b : a);
    } else {
        genotype << (a < b ? a : b) << (a < b ? b : a);
    }
}

void LinkedGenes::PhenotypePair(const QString& a, const QString& b, bool inside, QStringList& phenotype) {
    // Uppercase letters sort before lowercase ones in QString comparison, so "A" and "a" show "A".
    const QString& shown = a < b ? a : b;
    const QString& other = a < b ? b : a;
    if (!inside)
        phenotype << shown << other; // sex chromosomes show in the phenotype
    else
        phenotype << (NoAllele(shown) ? other : shown);
}

QStringList LinkedGenes::OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                                        int category) const {
    // Categories other than genotypes and phenotypes give an empty list.
    if (category == Genotypes)
        return CombinePair(gamete1, gamete2, GenotypePair);
    if (category == Phenotypes)
        return CombinePair(gamete1, gamete2, PhenotypePair);
    return QStringList();
}

void LinkedGenes::BuildGenotypes() {
    const QString both = first + QLatin1Char(' ') + second;
    // SameShape ignores intervals, so the interval counts are compared here separately.
    if (shapes[GametesFirst].intervals != shapes[GametesSecond].intervals ||
        !SameShape(shapes[GametesFirst], shapes[GametesSecond]))
        throw GeneticGenesNumberException(both);

    CombineGametes(partsMaps[GametesFirst], partsMaps[GametesSecond], partsMaps[Genotypes], GenotypePair);
    partsLists[Genotypes] = EntriesOf(partsMaps[Genotypes]);
    // The genotype total is the product of the gamete totals, for example 100 × 20 = 2000.
    totals[Genotypes] = totals[GametesFirst] * totals[GametesSecond];
}

void LinkedGenes::BuildPhenotypes() {
    CombineGametes(partsMaps[GametesFirst], partsMaps[GametesSecond], partsMaps[Phenotypes], PhenotypePair);
    partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
    // This reads totals[Genotypes], so BuildGenotypes must have run first.
    totals[Phenotypes] = totals[Genotypes];
    minPhenotypeFrequency = SmallestFrequency(partsMaps[Phenotypes]);
}
