#pragma once
// Traits files and trait phenotypes: reading a traits file into its two sections, the
// trait table built from its rules, the genotypes offered by its genes-combinations
// section, and the naming of every combined result of a cross after the trait table.
//
// Everything here is plain computation on strings and lists; the Punnett page and the
// `punnett` tool show the returned messages in their own way.

#include "genetics/genotypenotation.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;
class QTextStream;

namespace Traits {

// ---------------------------------------------------------------------------------------
// Traits files

// The two sections of a traits file: the lines outside braces (the traits section, empty
// lines included) and the lines between a "{" line and a "}" line (genes combinations).
struct TraitsFileContent {
    QStringList traitLines;
    QStringList combinationLines;
};

// Sorts the lines of a file into the two sections; the brace lines are not kept.
TraitsFileContent SplitTraitsFileLines(const QStringList& lines);

// Reads all lines of a device as UTF-8 (LF, CR LF or CR line ends, a byte-order mark is
// dropped, invalid bytes become replacement characters) and sorts them into the sections.
TraitsFileContent ReadTraitsContent(QIODevice& device);
TraitsFileContent ReadTraitsContent(const QByteArray& data);

// Opens and reads a traits file. On failure returns false and fills `message` with
// MessageId::CannotReadFile ("Cannot read file: "), the detail being the path, a space and
// the system's error text; `content` is then left as it was.
bool ReadTraitsFile(const QString& path, TraitsFileContent& content, EngineMessage& message);

// The name shown for a loaded file: the file name without folder and extensions.
QString TraitsFileBaseName(const QString& path);

// The folder the open dialog starts in: "Traits files" beside the executable, with the
// "ru_RU" subfolder for the Russian interface.
QString TraitsFolder(const QString& applicationDir, const QString& language);

// ---------------------------------------------------------------------------------------
// Traits table (the rows of the "Gene" / "Trait" view) and the wild-type trait

struct TraitsTableRow {
    QString gene;
    QString trait;
};

// One row per traits-section line: an empty line gives an empty row; otherwise the gene
// is the text before the first ":" and the trait the text after it (empty without ":").
QList<TraitsTableRow> TraitsTableRows(const QStringList& traitLines);

// The trait of the first line whose allele text is exactly "+" or "<+>" and whose trait is
// not empty, else empty.
QString WildTypeTraitOf(const QStringList& traitLines);

// ---------------------------------------------------------------------------------------
// Genes combinations

struct GeneCombination {
    QString name;          // as written, a leading "!" included
    QStringList genotypes; // offered genotypes, the first is the initial choice
};

// The genotypes offered for one gene. A name starting with "!" offers the tokens as they
// stand; otherwise every pair of alleles t[k] t[j] with k <= j, in the order j = 0..n-1,
// k = 0..j ("A a" offers AA, Aa, aa). Tokens are separated by single blanks; an empty
// tokens text reads as ":".
QStringList OfferedGenotypes(const QString& name, const QString& tokensText);

// One gene per non-empty line "name:tokens" (a line without ":" has an empty name and the
// whole line as tokens).
QList<GeneCombination> GenesCombinationsOf(const QStringList& combinationLines);

// The parent genotype assembled from the chosen genotype of every gene, in row order.
QString ToParentGenotype(const QStringList& chosenGenotypes);

// ---------------------------------------------------------------------------------------
// Trait table

// One rule line: how many of each allele token a result needs, and the trait it gives.
struct TraitRule {
    QMap<QString, double> alleleCounts;
    QString trait;
};

using TraitGroup = QList<TraitRule>;  // the rules of one gene group, in file order
using TraitTable = QList<TraitGroup>; // one entry per gene group, in file order

// Builds the trait table from the traits-section lines. Groups are separated by empty
// lines; a rule line with an empty trait adds its tokens to the next rule. Fills
// `traitNamesPerGene` with the non-empty trait names of each group, without duplicates, in
// order of first appearance. Returns false when there are no lines or a non-empty line has
// no ":" (what was built before that line stays); `message` then gets
// MessageId::DataIsWrong ("Cannot initialize! Data is wrong!").
bool BuildTraitTable(const QStringList& traitLines, TraitTable& traitTable,
                     QList<QStringList>& traitNamesPerGene, EngineMessage* message = nullptr);

// ---------------------------------------------------------------------------------------
// Naming combined results

// The parts of one combined result: for each model of the cross, the parts list of its
// entry (allele tokens, chromosome items).
using GeneParts = QList<QStringList>;

// Whether every (allele, count) entry of the rule holds for the result. `last` tells that
// the rule belongs to the last gene group, `foundBefore` that an earlier group gave a name
// (the wild-type alleles "+" and "<+>" are matched only in the last group and only when no
// earlier group gave a name). A rule without alleles never matches.
bool RuleMatches(const GeneParts& parts, const TraitRule& rule, bool last, bool foundBefore);

// The contribution of a numeric rule: `number` itself when the rule's first allele is "*"
// or "<*>", otherwise `number` times the occurrences of its first allele in all parts lists;
// 0 for a rule without alleles.
double NumericTraitValue(const GeneParts& parts, const TraitRule& rule, double number);

// The trait names of one combined result, in gene-group order. Numeric traits of a group
// are summed and shown as their sum; a matched trait starting with "!" replaces the names
// found so far and ends the naming.
QStringList TraitNamesOf(const TraitTable& traitTable, const GeneParts& parts);

// The text shown for a trait phenotype: its names joined by blanks, or `unknownText` when
// it has none.
QString TraitPhenotypeName(const QStringList& names, const QString& unknownText = QStringLiteral("unknown"));

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross

// One combined result as produced by the cross: its text, the parts lists of its entries
// (one per model) and its probability.
struct CombinedResult {
    QString text;
    GeneParts parts;
    double probability = 1.0;
};

// Produces combined result number `index` (1-based) of the chosen category.
using CombinedResultSource = std::function<CombinedResult(quint64 index)>;

struct TraitPhenotypeEntry {
    QStringList names;
    double probability = 0.0;
};

// One genotype (combined result) giving a trait phenotype.
struct TraitGenotype {
    QString text;
    double frequency = 0.0;
};
using TraitGenotypeList = QVector<TraitGenotype>;

struct TraitPhenotypeData {
    // one entry per distinct list of trait names, in the order of the lists
    QList<TraitPhenotypeEntry> traitPhenotypes;
    // per list of trait names, its combined results in the order of the walk
    QMap<QStringList, TraitGenotypeList> traitPhenotypeGenotypes;
    // per list of trait names, the summed probability
    QMap<QStringList, double> phenotypeProbabilities;

    void clear();
};

// Largest number of combined results that can be named (and listed).
constexpr quint64 MaxTraitResults = 2147483647u;

// Names every combined result from `combinedCount` down to 1 and fills `data` (emptied
// first). Returns false with a message when the count is above MaxTraitResults
// (MessageId::TooManyToPrint), when memory runs out (MessageId::OutOfMemory) or when the
// source fails (MessageId::CannotFillPhenotypes); `data` is then empty.
bool FillTraitPhenotypes(const TraitTable& traitTable, quint64 combinedCount,
                         const CombinedResultSource& resultAt, TraitPhenotypeData& data,
                         EngineMessage& message);

// The trait phenotype searched by Find from the text chosen in each gene-group row: the
// texts other than the wild-type trait, or the wild-type trait alone when nothing else is
// chosen. A chosen trait starting with "!" replaces the other names, as it does when results
// are named: the first such text is searched, followed by the chosen texts that read as
// numbers (the sums it keeps), in the order given.
QStringList TraitFindQuery(const QStringList& chosenTraits, const QString& wildTypeTrait);

// ---------------------------------------------------------------------------------------
// Genotypes of one trait phenotype (the Find table and the saved genotype lines)

// The sum of the frequencies of a phenotype's genotypes.
double GenotypeFrequencySum(const TraitGenotypeList& genotypes);

// A genotype's share within its phenotype, in per cent: frequency / sum x 100, at most 100,
// and 0 when the sum is not positive.
double ShareWithinPhenotype(double genotypeFrequency, double phenotypeSum);

// A genotype's share of the whole simulated sample: the phenotype's simulated frequency
// (count / sample size) split among its genotypes by their frequencies; 0 when the sum is
// not positive.
double SimulatedGenotypeShare(double simulatedFrequency, double genotypeFrequency, double phenotypeSum);

// One row of the genotype table of a trait phenotype.
struct TraitGenotypeRow {
    QString text;
    double ratio = 0.0;         // cells of "Total :" (totalCount x share of the cross)
    double crossPercent = 0.0;  // share of the whole cross, in per cent
    double withinPercent = 0.0; // share within the phenotype, in per cent
};

// Rows from exact frequencies.
QVector<TraitGenotypeRow> TraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount);

// Rows from a simulated count of the phenotype in a sample of `sampleSize`.
QVector<TraitGenotypeRow> SimulatedTraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount,
                                                     double simulatedCount, double sampleSize);

// The text of the share cell: "cross ( within )", numbers with 6 significant digits.
QString TraitGenotypeShareText(const TraitGenotypeRow& row);

// Writes the saved line of one genotype under its trait phenotype:
// tab, text, " ", ratio, " (", cross %, "% (", within %, "%) )", and the line end, the
// numbers in the stream's own notation.
void WriteTraitGenotypeLine(QTextStream& stream, const TraitGenotypeRow& row);

} // namespace Traits
