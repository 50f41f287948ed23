#pragma once
// The naming rules of trait phenotypes: the rules of a traits file (which alleles give which
// trait), whether a rule holds for one combined result of a cross, and the trait names of
// that result. Plain computation on strings and lists, for every result of a cross: keep it
// free of files, messages and output.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Traits {

// One rule line: how many of each allele token a result needs, and the trait it gives.
struct TraitRule {
    QMap<QString, double> alleleCounts;
    QString trait;
};

using TraitGroup = QList<TraitRule>;  // the rules of one gene group, in file order
using TraitTable = QList<TraitGroup>; // one entry per gene group, in file order

// The parts of one combined result: for each model of the cross, the parts list of its
// entry (allele tokens, chromosome items).
using GeneParts = QList<QStringList>;

// "*" and "<*>" match any allele.
bool IsAnyAllele(const QString& allele);
// "+" and "<+>" stand for the wild type.
bool IsWildTypeAllele(const QString& allele);
// Whether a trait reads as a number (an empty trait reads as 0): such a trait is summed over
// the result instead of named.
bool ReadsAsNumber(const QString& trait, double& number);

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
// found so far and ends the naming (the sums of the groups before it stay, after it).
QStringList TraitNamesOf(const TraitTable& traitTable, const GeneParts& parts);

// TraitNamesOf for many results: the rules of the table are read once. The table must
// outlive the namer.
class TraitNamer {
public:
    explicit TraitNamer(const TraitTable& traitTable);
    ~TraitNamer();
    QStringList NamesOf(const GeneParts& parts) const;

private:
    struct Prepared;
    std::unique_ptr<Prepared> prepared;
};

// The text shown for a trait phenotype: its names joined by blanks, or `unknownText` when
// it has none.
QString TraitPhenotypeName(const QStringList& names, const QString& unknownText = QStringLiteral("unknown"));

} // namespace Traits
