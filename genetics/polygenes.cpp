#include "genetics/polygenes.h"

#include "genetics/genotypenotation.h"

#include <cmath>

namespace {

enum GeneState { Heterozygous, HomozygousDominant, HomozygousRecessive };

GeneState StateOf(const QString& allele1, const QString& allele2, const QString& dominant) {
    if (allele1 != allele2)
        return Heterozygous;
    // A pair of any other allele text counts as recessive.
    return allele1 == dominant ? HomozygousDominant : HomozygousRecessive;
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
}

quint32 PolyGenes::OffspringEntry(quint32 first, quint32 second, int category) const {
    if ((category != Genotypes && category != Phenotypes) || first >= gameteClasses[GametesFirst].size() ||
        second >= gameteClasses[GametesSecond].size())
        return 0;
    const GameteClass& a = gameteClasses[GametesFirst][first];
    const GameteClass& b = gameteClasses[GametesSecond][second];
    // The nearest listed class at or below the count (the lists hold every count the parents
    // can give; this only guards against texts outside the allele pair).
    const auto nearest = [](const std::vector<qint64>& byCount, int count) {
        for (int x = qBound(0, count, int(byCount.size()) - 1); x >= 0; --x)
            if (byCount[size_t(x)] >= 0)
                return quint32(byCount[size_t(x)]);
        for (qint64 entry : byCount)
            if (entry >= 0)
                return quint32(entry);
        return 0u;
    };
    if (category == Genotypes)
        return nearest(genotypeByDominant, a.dominantCopies + b.dominantCopies);
    const double p = a.dominantShare, q = b.dominantShare;
    const double expected = sureDominantGenes + bothHeterozygous * (1.0 - (1.0 - p) * (1.0 - q)) +
                            firstOnlyHeterozygous * p + secondOnlyHeterozygous * q;
    return nearest(phenotypeByDominant, int(std::floor(expected + 0.5 + 1e-9)));
}
