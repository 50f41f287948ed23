#pragma once
// Traits files: reading a file into its two sections, the rows of the traits table with the
// wild-type trait, the genotypes offered by the genes-combinations section, and the trait
// table built from the rules. The Punnett page and the `punnett` tool show the returned
// messages in their own way.

#include "genetics/genotypenotation.h"
#include "genetics/traitnaming.h"

#include <QList>
#include <QString>
#include <QStringList>

class QByteArray;
class QIODevice;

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

// Builds the trait table from the traits-section lines. Groups are separated by empty
// lines; a rule line with an empty trait adds its tokens to the next rule. Fills
// `traitNamesPerGene` with the non-empty trait names of each group, without duplicates, in
// order of first appearance. Returns false when there are no lines or a non-empty line has
// no ":" (what was built before that line stays); `message` then gets
// MessageId::DataIsWrong ("Cannot initialize! Data is wrong!").
bool BuildTraitTable(const QStringList& traitLines, TraitTable& traitTable,
                     QList<QStringList>& traitNamesPerGene, EngineMessage* message = nullptr);

} // namespace Traits
