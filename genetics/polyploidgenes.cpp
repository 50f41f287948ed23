#include "genetics/polyploidgenes.h"

#include "genetics/genotypenotation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

PolyploidGenes::PolyploidGenes(const QString& first, const QString& second, int lettersPerAllele)
    : Poly_Base(first, second, lettersPerAllele) {
    Build();
}

bool PolyploidGenes::ParsePolyploid(const QString& text, int lettersPerAllele, Notation& notation) {
    notation = Notation();
    if (lettersPerAllele < 1)
        return false;
    const int length = text.size();
    bool sized = false;
    QString sizeText;
    int i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('!')) {
            notation.chromatids = true;
            ++i;
            continue;
        }
        if (c == QLatin1Char('%')) {
            const int close = text.indexOf(QLatin1Char('%'), i + 1);
            if (close < 0)
                return false;
            if (!sized) {
                sized = true;
                sizeText = text.mid(i + 1, close - i - 1);
            }
            i = close + 1;
            continue;
        }
        // The alleles are cut as a block is cut into alleles; a plain character before '%'
        // starts a plain allele (the size follows it).
        int end;
        switch (ClassifyBlockStart(text, i)) {
        case BlockSimple:
        case BlockPlainDistance:
            end = int(qMin<qint64>(qint64(i) + lettersPerAllele, length));
            break;
        case BlockNamedAllele:
        case BlockPlainNamed:
            end = text.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                return false;
            ++end;
            break;
        case BlockChromosome:
        case BlockPlainChromosome:
            end = text.indexOf(QLatin1Char(')'), i);
            if (end < 0)
                return false;
            ++end;
            break;
        case BlockPolygenes:
            end = i + 1; // ':' alone is an allele text, as it is when any block is cut
            break;
        default:
            return false; // a plain character before ':' or '&'
        }
        notation.tokens.append(text.mid(i, end - i));
        i = end;
    }

    const double n = notation.tokens.size();
    if (!sized) {
        notation.noSize = true;
        notation.maxSize = notation.chromatids ? 2 * n : n;
        notation.minSize = 1;
        return true;
    }
    notation.noSize = false;
    double size = 0.0;
    if (!sizeText.isEmpty()) {
        bool ok = false;
        size = sizeText.toDouble(&ok);
        if (!ok)
            return false;
    }
    if (size != 0.0) {
        notation.maxSize = size;
        notation.minSize = size;
    } else if (notation.tokens.size() % 2 == 0) {
        notation.maxSize = n / 2;
        notation.minSize = n / 2;
    } else {
        notation.maxSize = n / 2 + 0.5;
        notation.minSize = n / 2 - 0.5;
    }
    return true;
}

void PolyploidGenes::BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                                  double& total) {
    Notation notation;
    if (!ParsePolyploid(parent, lettersPerAllele, notation))
        throw GeneticSyntaxException(parent);
    const AllelePair pair = FindAllelePair(notation.tokens);
    int d = notation.tokens.count(pair.dominant);
    int r = pair.hasRecessive ? notation.tokens.count(pair.recessive) : 0;
    if (notation.chromatids) {
        d *= 2;
        r *= 2;
    }

    // Every candidate gamete is looked at, and both rows of Pascal's triangle are built.
    CheckSteps((d + 1.0) * (r + 1.0) + double(d) * d + double(r) * r);
    const QVector<double> dominantRow = BinomialRow(d);
    const QVector<double> recessiveRow = BinomialRow(r);
    double sum = 0.0;
    double listCost = 0.0;
    auto near = partsMap.end();
    for (int i = 0; i <= d; ++i) {
        for (int j = 0; j <= r; ++j) {
            const int copies = (d - i) + (r - j);
            const double weight = dominantRow.at(i) * recessiveRow.at(j);
            if (copies == 0 && notation.noSize) {
                // Every copy stays out: the empty gamete.
                near = AddFrequency(partsMap, near, QStringList{QString()}, weight);
                sum += weight;
                continue;
            }
            if (notation.minSize <= copies && copies <= notation.maxSize) {
                SpendListCost(listCost, CopiesCost(pair.dominant, d - i) + CopiesCost(pair.recessive, r - j) + 4.0);
                // With a size, a gamete without copies holds nothing at all (not the one
                // empty text of the empty gamete above): two of them make no offspring.
                near = AddFrequency(partsMap, near, Copies(pair.dominant, d - i, pair.recessive, r - j), weight);
                sum += weight;
            }
        }
    }

    const double cells = std::ldexp(1.0, d + r);
    if (notation.noSize) {
        // Each copy enters the gamete with probability one half: the weights already sum to 1.
        total = cells;
    } else {
        // A size that no gamete can have (larger than the copies, fractional, negative).
        if (partsMap.empty() || !(sum > 0.0))
            throw GeneticSyntaxException(parent);
        for (auto& gamete : partsMap)
            gamete.second /= sum;
        total = ReduceCounts(partsMap, sum * cells);
    }
    partsList = EntriesOf(partsMap);
}

double PolyploidGenes::ReduceCounts(const PartsMap& map, double cells) {
    if (map.empty())
        return cells;
    const double rarest = std::round(cells * SmallestFrequency(map));
    if (rarest == 1.0 || !(rarest > 0.0))
        return cells;
    double reduced = 0.0;
    for (const auto& entry : map) {
        const double count = std::round(cells * entry.second);
        if (std::fmod(count, rarest) != 0.0)
            return cells;
        reduced += count / rarest;
    }
    return reduced;
}

void PolyploidGenes::BuildGenotypes() {
    // A genotype is the sorted union of the copies of both gametes, so it is fixed by how many
    // copies of each allele text it holds. Counting per allele keeps the cross proportional to
    // the number of gamete pairs instead of to their pairs times their lengths.
    const PartsMap& gametes1 = partsMaps[GametesFirst];
    const PartsMap& gametes2 = partsMaps[GametesSecond];
    QStringList alphabet;
    for (const PartsMap* gametes : {&gametes1, &gametes2})
        for (const auto& gamete : *gametes)
            for (const QString& part : gamete.first)
                if (!part.isEmpty() && !alphabet.contains(part))
                    alphabet.append(part);
    std::sort(alphabet.begin(), alphabet.end());
    const int letters = alphabet.size();

    using Counts = std::vector<int>;
    auto countsOf = [&](const PartsMap& gametes) {
        std::vector<std::pair<Counts, double>> result;
        result.reserve(size_t(gametes.size()));
        for (const auto& gamete : gametes) {
            Counts counts(size_t(letters), 0);
            for (const QString& part : gamete.first)
                if (!part.isEmpty())
                    ++counts[size_t(alphabet.indexOf(part))];
            result.emplace_back(std::move(counts), gamete.second);
        }
        return result;
    };
    const auto counts1 = countsOf(gametes1);
    const auto counts2 = countsOf(gametes2);
    // Two gametes without any copy (a size window that lets the gamete of no copy in) give an
    // offspring with no allele, which has no phenotype.
    if (gametes1.count(QStringList()) != 0 && gametes2.count(QStringList()) != 0)
        throw std::out_of_range("PolyploidGenes: an offspring without any copy");

    // The counts of a genotype are those of its two gametes added, so with one digit per
    // allele text, wide enough for both parents' largest counts, a genotype's number is the sum
    // of its gametes' numbers.
    std::vector<quint64> radix(size_t(letters), 1);
    quint64 cells = 1;
    for (int k = letters - 1; k >= 0; --k) {
        int largest1 = 0, largest2 = 0;
        for (const auto& g1 : counts1)
            largest1 = qMax(largest1, g1.first[size_t(k)]);
        for (const auto& g2 : counts2)
            largest2 = qMax(largest2, g2.first[size_t(k)]);
        radix[size_t(k)] = cells;
        cells *= quint64(largest1) + quint64(largest2) + 1; // at most 4 digits, each below 2^15
    }
    auto numberOf = [&](const Counts& counts) {
        quint64 number = 0;
        for (int k = 0; k < letters; ++k)
            number += quint64(counts[size_t(k)]) * radix[size_t(k)];
        return number;
    };
    std::vector<std::pair<quint64, double>> numbered1, numbered2;
    for (const auto& g1 : counts1)
        numbered1.emplace_back(numberOf(g1.first), g1.second);
    for (const auto& g2 : counts2)
        numbered2.emplace_back(numberOf(g2.first), g2.second);
    for (const auto& g1 : numbered1)
        gameteNumbers[GametesFirst].push_back(g1.first);
    for (const auto& g2 : numbered2)
        gameteNumbers[GametesSecond].push_back(g2.first);

    CheckSteps(double(numbered1.size()) * double(numbered2.size()));
    std::map<quint64, double> genotypes;
    if (cells <= (quint64(1) << 22)) {
        std::vector<double> frequency(size_t(cells), 0.0);
        std::vector<char> present(size_t(cells), 0);
        for (const auto& g1 : numbered1) {
            for (const auto& g2 : numbered2) {
                const size_t number = size_t(g1.first + g2.first);
                frequency[number] += g1.second * g2.second;
                present[number] = 1;
            }
        }
        for (size_t number = 0; number < size_t(cells); ++number)
            if (present[number])
                genotypes.emplace(quint64(number), frequency[number]);
    } else {
        // Far fewer genotypes than numbers: added up in a hash (each in the same order as
        // always), then put in order once.
        std::unordered_map<quint64, double> sums;
        for (const auto& g1 : numbered1)
            for (const auto& g2 : numbered2)
                sums[g1.first + g2.first] += g1.second * g2.second;
        genotypes.insert(sums.cbegin(), sums.cend());
    }

    double listCost = 0.0;
    // The genotypes are told apart by their numbers, so each is a new entry of the map.
    std::vector<std::pair<quint64, PartsMap::iterator>> placeByNumber;
    placeByNumber.reserve(genotypes.size());
    auto near = partsMaps[Genotypes].end();
    for (const auto& genotype : genotypes) {
        QStringList parts;
        quint64 number = genotype.first;
        for (int k = 0; k < letters; ++k) {
            const int count = int(number / radix[size_t(k)]);
            number %= radix[size_t(k)];
            SpendListCost(listCost, CopiesCost(alphabet.at(k), count) + 4.0);
            for (int c = 0; c < count; ++c)
                parts.append(alphabet.at(k));
        }
        if (parts.isEmpty())
            parts.append(QString()); // empty gametes, one of them the empty text
        near = AddFrequency(partsMaps[Genotypes], near, parts, genotype.second);
        placeByNumber.emplace_back(genotype.first, near);
    }
    partsLists[Genotypes] = EntriesOf(partsMaps[Genotypes]);
    totals[Genotypes] = totals[GametesFirst] * totals[GametesSecond];
    // Each entry's position in the list is its place in the map's order.
    std::unordered_map<const void*, quint32> positions;
    quint32 position = 0;
    for (const auto& entry : partsMaps[Genotypes])
        positions.emplace(&entry, position++);
    genotypeByNumber.reserve(placeByNumber.size());
    for (const auto& numbered : placeByNumber)
        genotypeByNumber.emplace_back(numbered.first, positions.at(&*numbered.second));
}

QStringList PolyploidGenes::OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                                           int category) const {
    if (category != Genotypes && category != Phenotypes)
        return QStringList();
    QStringList genotype;
    for (const QStringList* gamete : {&gamete1, &gamete2})
        for (const QString& part : *gamete)
            if (!part.isEmpty())
                genotype.append(part);
    std::sort(genotype.begin(), genotype.end());
    if (genotype.isEmpty())
        genotype.append(QString());
    return category == Genotypes ? genotype : QStringList{genotype.first()};
}

quint32 PolyploidGenes::OffspringEntry(quint32 first, quint32 second, int category) const {
    if ((category != Genotypes && category != Phenotypes) || first >= gameteNumbers[GametesFirst].size() ||
        second >= gameteNumbers[GametesSecond].size())
        return GeneticObject::OffspringEntry(first, second, category);
    const quint64 number = gameteNumbers[GametesFirst][first] + gameteNumbers[GametesSecond][second];
    const auto it = std::lower_bound(
        genotypeByNumber.cbegin(), genotypeByNumber.cend(), number,
        [](const std::pair<quint64, quint32>& entry, quint64 key) { return entry.first < key; });
    if (it == genotypeByNumber.cend() || it->first != number)
        return GeneticObject::OffspringEntry(first, second, category);
    if (category == Genotypes)
        return it->second;
    return it->second < phenotypeOfGenotype.size() ? phenotypeOfGenotype[it->second] : 0u;
}

void PolyploidGenes::BuildPhenotypes() {
    // The copy that sorts first shows.
    const PartsMap& genotypes = partsMaps[Genotypes];
    for (const auto& genotype : genotypes)
        AddFrequency(partsMaps[Phenotypes], QStringList{genotype.first.at(0)}, genotype.second);
    partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
    totals[Phenotypes] = totals[Genotypes];
    minPhenotypeFrequency = SmallestFrequency(partsMaps[Phenotypes]);
    phenotypeOfGenotype.reserve(size_t(partsLists[Genotypes].size()));
    for (const PartsEntry& genotype : partsLists[Genotypes])
        phenotypeOfGenotype.push_back(
            quint32(qMax<qint64>(0, EntryIndexOf({genotype.parts.at(0)}, Phenotypes))));
}
