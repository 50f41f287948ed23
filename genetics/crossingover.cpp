/*
 * Turns progeny counts of a two- or three-gene test cross into recombination frequencies, Haldane
 * distances and a linkage map, and writes the outcome as a text record. Analyse routes the counts
 * to CalculateTwoGenes or CalculateThreeGenes. Both use prepare, which checks the class count,
 * pairs class i with n-1-i in key order and rescales the amounts to frequencies, then pick the
 * parental, recombinant and double-crossover pairs by their totals. MapOf and RecordOf reshape a
 * MapResult for drawing and for WriteMapRecord.
 */
#include "genetics/crossingover.h"

#include <QTextStream>
#include <QVariant>

#include <cmath>

namespace CrossingOver {

namespace {

// A line edit keeps at most this many characters of what it is given.
constexpr int lineEditMaxLength = 32767;
// The upper bound that SpinBoxValue clamps every written number to.
constexpr double spinBoxMaximum = 2147480000.0;

// The classes in key order with their raw amounts, their reciprocal pairs and pair totals;
// the map's values become frequencies.
struct Prepared {
    QList<PhenotypeClass> classes;
    QVector<double> amounts;
    QVector<IndexPair> pairs;
    double pairTotals[4] = {0, 0, 0, 0};
};

// Throws IncorrectAmounts unless the map has exactly expectedClasses entries with a positive sum.
// Pair totals stay raw counts, but the map is rescaled in place, so callers read frequencies from
// it afterwards. Eight classes pair as (0,7), (1,6), (2,5), (3,4).
Prepared prepare(AmountsMap& map, int expectedClasses) {
    if (map.size() != expectedClasses)
        throw IncorrectAmounts();
    Prepared p;
    double sum = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        p.classes.append(it.key());
        p.amounts.append(it.value());
        sum += it.value();
    }
    // No progeny at all: every frequency would be 0/0.
    if (!(sum > 0))
        throw IncorrectAmounts();
    const int n = p.classes.size();
    p.pairs = ComplementaryPairs(n);
    for (int i = 0; i < n / 2 && i < 4; ++i)
        p.pairTotals[i] = p.amounts[i] + p.amounts[n - 1 - i];
    for (auto it = map.begin(); it != map.end(); ++it)
        it.value() = it.value() / sum;
    return p;
}

// Writes the two classes as "(...)(...)", joining each class's symbols with no separator.
QString parents(const PhenotypeClass& first, const PhenotypeClass& second) {
    return QLatin1Char('(') + first.join(QString()) + QStringLiteral(")(") + second.join(QString()) +
           QLatin1Char(')');
}

} // namespace

QString EmptyAmount::Message() {
    message = QStringLiteral("Error! Amount of phenotype: ") + phenotypeClass.join(QString());
    return message;
}

QString IncorrectAmounts::Message() {
    message = QStringLiteral("Error! Amounts of phenotypes incorrect!");
    return message;
}

// Builds 2^genes classes, gene g alternating in runs of count / 2^(g+1); A/a and B/b give AB, Ab,
// aB, ab, so the class at i is the reciprocal of the one at n-1-i. Symbols beyond the shorter list
// are ignored.
QList<PhenotypeClass> PhenotypeClasses(const QStringList& dominantGenes, const QStringList& recessiveGenes) {
    const int genes = qMin(dominantGenes.size(), recessiveGenes.size());
    const int count = 1 << genes;
    QList<PhenotypeClass> classes;
    for (int r = 0; r < count; ++r)
        classes.append(PhenotypeClass());
    // The first gene alternates in runs of count/2, the last one every class.
    int block = count / 2;
    for (int g = 0; g < genes; ++g) {
        bool dominant = true;
        int counter = 0;
        for (int r = 0; r < count; ++r) {
            classes[r].append(dominant ? dominantGenes[g] : recessiveGenes[g]);
            if (++counter == block) {
                dominant = !dominant;
                counter = 0;
            }
        }
        block /= 2;
    }
    return classes;
}

QVector<IndexPair> ComplementaryPairs(int n) {
    QVector<IndexPair> pairs;
    for (int i = 0; i < n / 2; ++i)
        pairs.append(qMakePair(i, n - 1 - i));
    return pairs;
}

// Returns 0 when k is in no pair; when several pairs match, the last one wins.
int PartnerOf(const QVector<IndexPair>& pairs, int k) {
    int partner = 0;
    for (const IndexPair& pair : pairs) {
        if (pair.first == k)
            partner = pair.second;
        if (pair.second == k)
            partner = pair.first;
    }
    return partner;
}

// Returns the 1-based position whose agreement with the parental differs from the other two
// positions; AbC against ABC gives 2. When no position stands out, it returns 1.
int MiddleGene(const PhenotypeClass& doubleCrossover, const PhenotypeClass& parental) {
    bool same[3];
    for (int i = 0; i < 3; ++i)
        same[i] = i < doubleCrossover.size() && i < parental.size() && doubleCrossover[i] == parental[i];
    if (same[0] != same[1] && same[0] != same[2])
        return 1;
    if (same[1] != same[0] && same[1] != same[2])
        return 2;
    if (same[2] != same[0] && same[2] != same[1])
        return 3;
    return 1;
}

// Haldane's mapping function in centimorgans: rf 0.1 gives -0.5 x ln 0.8 x 100, about 11.16, and
// rf of 0.5 or more gives 0.
double HaldaneDistance(double rf) {
    if (rf < 0.5)
        return -0.5 * std::log(1 - 2 * rf) * 100;
    return 0;
}

// Takes the map by value, so prepare rescales a copy. Pair 0 is classes 0 and 3 and pair 1 is
// classes 1 and 2; both parental classes need progeny, or EmptyAmount is thrown. Pair totals 80
// and 20 give rf 0.2, a row of 20 and a distance of about 25.5.
MapResult CalculateTwoGenes(AmountsMap amounts, const QStringList& recessiveGenes) {
    const Prepared p = prepare(amounts, 4);

    // The recombinants are the rarer reciprocal pair; on a tie the first pair.
    const int recombinant = p.pairTotals[1] < p.pairTotals[0] ? 1 : 0;
    const int recombinantPartner = PartnerOf(p.pairs, recombinant);
    const PhenotypeClass& p1 = recombinant == 0 ? p.classes[1] : p.classes[0];
    const PhenotypeClass& p2 = recombinant == 0 ? p.classes[2] : p.classes[3];
    if (amounts.value(p1) == 0)
        throw EmptyAmount(p1);
    if (amounts.value(p2) == 0)
        throw EmptyAmount(p2);

    // A gene keeps the parentals' shared symbol and otherwise takes its recessive one; the joined
    // genes name both the row and the second parent.
    QStringList genes;
    for (int i = 0; i < p1.size(); ++i)
        genes << ((i < p2.size() && p1[i] == p2[i]) ? p1[i] : recessiveGenes.value(i));
    const QString name = genes.join(QString());

    const double rf = amounts.value(p.classes[recombinant]) + amounts.value(p.classes[recombinantPartner]);

    MapResult result;
    result.rows.append({name, rf * 100});
    result.distance = HaldaneDistance(rf);
    result.mapGenes = genes;
    result.firstParent = parents(p1, p2);
    result.secondParent = QLatin1Char('(') + name + QStringLiteral(")(") + name + QLatin1Char(')');
    return result;
}

// Needs exactly eight classes, and every frequency below is a share of all progeny.
MapResult CalculateThreeGenes(AmountsMap amounts, const QStringList& recessiveGenes) {
    const Prepared p = prepare(amounts, 8);

    // Double crossovers are the rarest reciprocal pair, parentals the commonest; ties keep the
    // lower pair index.
    int smallest = 0;
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        if (p.pairTotals[i] < p.pairTotals[smallest])
            smallest = i;
        if (p.pairTotals[i] > p.pairTotals[largest])
            largest = i;
    }
    const PhenotypeClass& d1 = p.classes[smallest];
    const PhenotypeClass& d2 = p.classes[PartnerOf(p.pairs, smallest)];
    const PhenotypeClass& p1 = p.classes[largest];
    const PhenotypeClass& p2 = p.classes[PartnerOf(p.pairs, largest)];
    if (amounts.value(p1) == 0)
        throw EmptyAmount(p1);
    if (amounts.value(p2) == 0)
        throw EmptyAmount(p2);

    // a and b are the 0-based positions of the flanking genes and c that of the middle one; middle
    // 2 gives a 0, b 2, c 1.
    const int middle = MiddleGene(d1, p1);
    const int a = middle == 1 ? 1 : 0;
    const int b = middle == 3 ? 1 : 2;
    const int c = middle - 1;

    // Single crossovers of one region: the parentals with the symbol of one flanking gene
    // exchanged.
    auto swapped = [&](const PhenotypeClass& from, const PhenotypeClass& other, int index) {
        PhenotypeClass cls = from;
        cls[index] = other.value(index);
        return cls;
    };
    auto frequency = [&](const PhenotypeClass& cls) { return amounts.value(cls, 0); };

    // Each region adds its single crossovers to the double crossovers, and the outer span adds
    // both regions. Example: rf1 0.2, rf2 0.1 and dco 0.01 give an expected 0.02 and a coincidence
    // of 0.5.
    const double dco = frequency(d1) + frequency(d2);
    const double rf1 = frequency(swapped(p1, p2, a)) + frequency(swapped(p2, p1, a)) + dco;
    const double rf2 = frequency(swapped(p1, p2, b)) + frequency(swapped(p2, p1, b)) + dco;
    const double rfOuter = rf1 + rf2;
    const double theoretical = rf1 * rf2;

    const QString ra = recessiveGenes.value(a);
    const QString rb = recessiveGenes.value(b);
    const QString rc = recessiveGenes.value(c);

    MapResult result;
    // Rows run first flank to middle, middle to second flank, then the outer span, all in percent.
    result.rows.append({ra + rc, rf1 * 100});
    result.rows.append({rc + rb, rf2 * 100});
    result.rows.append({ra + rb, rfOuter * 100});
    result.distance = HaldaneDistance(rfOuter);
    result.geneOrder = ra + QLatin1Char('-') + rc + QLatin1Char('-') + rb;
    result.mapGenes = QStringList{ra, rc, rb};
    result.doubleCrossTheoretical = theoretical;
    result.doubleCrossObserved = dco;
    // With no single crossovers in a region no double crossover is expected: nothing to compare.
    result.coincidence = theoretical == 0 ? 0 : dco / theoretical;
    result.firstParent = parents(p1, p2);
    const QString recessive = recessiveGenes.join(QString());
    result.secondParent = QLatin1Char('(') + recessive + QStringLiteral(")(") + recessive + QLatin1Char(')');
    return result;
}

LinkageMap MapOf(const MapResult& result) {
    LinkageMap map;
    // Two genes of a two-gene analysis, or three in their order; a three-gene cross analysed
    // as two genes (at most four classes with progeny) draws no map.
    const bool two = result.rows.size() == 1 && result.mapGenes.size() == 2;
    const bool three = result.rows.size() == 3 && result.mapGenes.size() == 3;
    if (!two && !three)
        return map;
    map.genes = result.mapGenes;
    // Recomputes each interval's distance from its row percentage; the outer span only exists for
    // three genes.
    const int intervals = result.rows.size() == 1 ? 1 : 2;
    for (int i = 0; i < intervals; ++i) {
        map.frequencies << result.rows[i].frequency;
        map.distances << HaldaneDistance(result.rows[i].frequency / 100.0);
    }
    if (intervals == 2) {
        map.outerFrequency = result.rows[2].frequency;
        map.outerDistance = result.distance;
    }
    return map;
}

// For two genes every class enters nonZero, but for three only classes with progeny do. More than
// four such classes go to the three-gene analysis with all the amounts. Otherwise the two-gene
// analysis gets the non-zero classes and throws IncorrectAmounts unless there are exactly four.
MapResult Analyse(const QList<PhenotypeClass>& classes, const QVector<double>& amounts, int genesNumber,
                  const QStringList& recessiveGenes) {
    AmountsMap all;
    AmountsMap nonZero;
    for (int r = 0; r < classes.size() && r < amounts.size(); ++r) {
        all.insert(classes[r], amounts[r]);
        if (amounts[r] != 0 || genesNumber == 2)
            nonZero.insert(classes[r], amounts[r]);
    }
    // A gene with the same dominant and recessive symbol makes classes coincide, and their
    // amounts would overwrite each other.
    if (all.size() != classes.size())
        throw IncorrectAmounts();
    if (nonZero.size() > 4)
        return CalculateThreeGenes(all, recessiveGenes);
    return CalculateTwoGenes(nonZero, recessiveGenes);
}

// Example: 1.23456789 becomes 1.234568; negative values become 0 and values above the bound become
// spinBoxMaximum.
double SpinBoxValue(double value) {
    // QDoubleSpinBox rounds through its text with the given decimals, then bounds the value.
    const double rounded = QString::number(value, 'f', 6).toDouble();
    return qBound(0.0, rounded, spinBoxMaximum);
}

// Each line starts with its label, and progress, when set, receives values 2 to 7 as the sections
// are written.
void WriteMapRecord(QTextStream& out, const MapRecord& record, const MapRecordLabels& labels,
                    const std::function<void(int)>& progress) {
    auto step = [&](int value) {
        if (progress)
            progress(value);
    };
    out << labels.genesAndPhenotypes << '\n';
    for (const auto& gene : record.genes)
        out << labels.dominantGene << gene.first << ' ' << "Recessive gene = " << gene.second << '\n';
    step(2);
    out << '\n';
    for (const auto& phenotype : record.phenotypes)
        out << labels.phenotype << phenotype.first << ' ' << "Amount = " << phenotype.second << '\n';
    step(3);
    out << '\n';
    out << labels.results << '\n';
    for (const auto& row : record.results)
        out << labels.genes << row.first << ' ' << "Frequency = " << row.second << '\n';
    out << '\n';
    out << labels.mapDistance << record.distance << '\n';
    step(4);
    out << labels.parents << record.firstParent << " and " << record.secondParent << '\n';
    step(5);
    out << labels.geneOrder << record.geneOrder << '\n';
    step(6);
    out << labels.doubleCrossTheoretical << record.doubleCrossTheoretical << '\n';
    step(7);
    out << labels.doubleCrossObserved << record.doubleCrossObserved << '\n';
    step(7);
    out << labels.coincidence << record.coincidence << '\n';
    out << '\n';
}

// Gene pairs stop at the shorter list, and a class without an amount gets an empty string. Result
// rows are padded with empty pairs or cut to resultRows. Texts are cut to lineEditMaxLength and
// numbers go through SpinBoxValue, so the record holds what a line edit and a spin box would show.
MapRecord RecordOf(const QStringList& dominantGenes, const QStringList& recessiveGenes,
                   const QList<PhenotypeClass>& classes, const QVector<qint64>& amounts,
                   const MapResult& result, int resultRows) {
    MapRecord record;
    for (int g = 0; g < dominantGenes.size() && g < recessiveGenes.size(); ++g)
        record.genes.append(qMakePair(dominantGenes[g], recessiveGenes[g]));
    for (int r = 0; r < classes.size(); ++r)
        record.phenotypes.append(qMakePair(classes[r].join(QString()),
                                           r < amounts.size() ? QString::number(amounts[r]) : QString()));
    for (int r = 0; r < resultRows; ++r) {
        if (r < result.rows.size())
            record.results.append(
                qMakePair(result.rows[r].genes, QVariant(result.rows[r].frequency).toString()));
        else
            record.results.append(qMakePair(QString(), QString()));
    }
    record.distance = SpinBoxValue(result.distance);
    record.firstParent = result.firstParent.left(lineEditMaxLength);
    record.secondParent = result.secondParent.left(lineEditMaxLength);
    record.geneOrder = result.geneOrder.left(lineEditMaxLength);
    record.doubleCrossTheoretical = SpinBoxValue(result.doubleCrossTheoretical);
    record.doubleCrossObserved = SpinBoxValue(result.doubleCrossObserved);
    record.coincidence = SpinBoxValue(result.coincidence);
    return record;
}

} // namespace CrossingOver
