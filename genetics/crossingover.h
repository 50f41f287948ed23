#pragma once
// Recombination analysis of a two- or three-point test cross: from the progeny counts of the
// phenotype classes it finds the parental, single- and double-crossover classes, the
// recombination frequencies, the map distance, the gene order and the coincidence. Also the
// text record that the crossing-over page saves and `punnett map` prints.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QTextStream;

namespace CrossingOver {

// A phenotype class: one symbol (dominant or recessive) per gene, in the genes-table order.
using PhenotypeClass = QStringList;
// Amounts (or frequencies) by class. QStringList compares symbol by symbol and QString by
// UTF-16 code units, so upper case sorts before lower case.
using AmountsMap = QMap<PhenotypeClass, double>;
using IndexPair = QPair<int, int>;

// A parental class with no progeny: the cross cannot be analysed.
class EmptyAmount {
public:
    explicit EmptyAmount(const PhenotypeClass& phenotypeClass) : phenotypeClass(phenotypeClass) {}
    virtual ~EmptyAmount() = default;
    // "Error! Amount of phenotype: " + the class's symbols joined without separator.
    virtual QString Message();
    PhenotypeClass Class() const { return phenotypeClass; }

private:
    QString message;
    PhenotypeClass phenotypeClass;
};

// The amounts do not make up a complete set of classes (too few distinct or non-zero
// classes, or no progeny at all).
class IncorrectAmounts {
public:
    virtual ~IncorrectAmounts() = default;
    // "Error! Amounts of phenotypes incorrect!"
    virtual QString Message();

private:
    QString message;
};

// The 2^genes classes of the test cross, the first gene changing slowest and the dominant
// symbol first: ABC, ABc, AbC, Abc, aBC, aBc, abC, abc.
QList<PhenotypeClass> PhenotypeClasses(const QStringList& dominantGenes, const QStringList& recessiveGenes);

// For n classes in key order, the pairs (i, n-1-i), i < n/2: each class with its reciprocal.
QVector<IndexPair> ComplementaryPairs(int n);

// The other index of the pair holding k (the last matching pair wins); 0 when none holds k.
int PartnerOf(const QVector<IndexPair>& pairs, int k);

// The 1-based position (1, 2 or 3) of the gene that lies between the other two: the position
// where the double-crossover class and the parental class agree (or disagree) alone.
int MiddleGene(const PhenotypeClass& doubleCrossover, const PhenotypeClass& parental);

// Haldane's map distance in map units for a recombination frequency; 0 from 0.5 on.
double HaldaneDistance(double rf);

struct GenePairRow {
    QString genes;
    double frequency = 0; // per cent
};

// What the page shows after "Calculate Results".
struct MapResult {
    QVector<GenePairRow> rows; // 1 row (two-gene analysis) or 3 rows (three-gene analysis)
    double distance = 0;       // map units
    QString firstParent;
    QString secondParent;
    QString geneOrder;                 // three genes only, e.g. "a-c-b"
    double doubleCrossTheoretical = 0; // rf1 * rf2
    double doubleCrossObserved = 0;
    double coincidence = 0;
    QStringList mapGenes; // the genes of the map in their order: two, or three (ra, rc, rb)
};

// The linkage map drawn beside the results: the genes in their order on the chromosome and,
// between each two neighbours, the recombination frequency (per cent) and Haldane's map
// distance; for three genes also the outer pair, as "Map Distance (m.u.)" shows it. Empty
// when the analysis gives no map of two or three genes.
struct LinkageMap {
    QStringList genes;
    QVector<double> frequencies; // between neighbours, per cent
    QVector<double> distances;   // between neighbours, map units
    double outerFrequency = 0;   // three genes: the outer pair
    double outerDistance = 0;
    bool isEmpty() const { return genes.size() < 2; }
};

LinkageMap MapOf(const MapResult& result);

// The analysis of at most four classes. Throws IncorrectAmounts unless there are exactly four
// classes with a positive sum, EmptyAmount when a parental class has no progeny.
MapResult CalculateTwoGenes(AmountsMap amounts, const QStringList& recessiveGenes);
// The analysis of eight classes, with the same exceptions.
MapResult CalculateThreeGenes(AmountsMap amounts, const QStringList& recessiveGenes);

// The whole calculation behind "Calculate Results": the classes and their amounts in table
// order. Three genes with at most four non-zero amounts fall back to the two-gene analysis
// of the non-zero classes.
MapResult Analyse(const QList<PhenotypeClass>& classes, const QVector<double>& amounts, int genesNumber,
                  const QStringList& recessiveGenes);

// The value a result spin box (six decimals, 0 to 2147480000) holds after being given `value`.
double SpinBoxValue(double value);

// One saved record, as plain texts and values (what the page's widgets show).
struct MapRecord {
    QVector<QPair<QString, QString>> genes;      // dominant, recessive
    QVector<QPair<QString, QString>> phenotypes; // class, amount
    QVector<QPair<QString, QString>> results;    // genes, frequency
    double distance = 0;
    QString firstParent;
    QString secondParent;
    QString geneOrder;
    double doubleCrossTheoretical = 0;
    double doubleCrossObserved = 0;
    double coincidence = 0;
};

// The leading label of each line; the page hands in its translations.
struct MapRecordLabels {
    QString genesAndPhenotypes = QStringLiteral("Genes and phenotypes:");
    QString dominantGene = QStringLiteral("Dominant gene = ");
    QString phenotype = QStringLiteral("Phenotype = ");
    QString results = QStringLiteral("Results:");
    QString genes = QStringLiteral("Genes = ");
    QString mapDistance = QStringLiteral("Map Distance (m.u.): ");
    QString parents = QStringLiteral("Parents genotypes: ");
    QString geneOrder = QStringLiteral("Genes localization map: ");
    QString doubleCrossTheoretical = QStringLiteral("Double crossig-over (teor.): ");
    QString doubleCrossObserved = QStringLiteral("Double crossig-over (prac.): ");
    QString coincidence = QStringLiteral("Coincidence: ");
};

// Writes one record. `progress`, when given, receives 2 after the gene lines, 3 after the
// phenotype lines, 4, 5 and 6 after the distance, parents and gene-order lines, and 7 after
// each double crossing-over line.
void WriteMapRecord(QTextStream& out, const MapRecord& record,
                    const MapRecordLabels& labels = MapRecordLabels(),
                    const std::function<void(int)>& progress = {});

// The record the page saves after a calculation: amounts as whole numbers, frequencies in
// QVariant's notation, spin-box values rounded and clamped, the results table with
// `resultRows` rows (empty cells where the analysis wrote nothing).
MapRecord RecordOf(const QStringList& dominantGenes, const QStringList& recessiveGenes,
                   const QList<PhenotypeClass>& classes, const QVector<qint64>& amounts,
                   const MapResult& result, int resultRows);

} // namespace CrossingOver
