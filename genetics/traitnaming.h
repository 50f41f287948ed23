#pragma once
// The naming rules of trait phenotypes: the rules of a traits file (which alleles give which
// trait), whether a rule holds for one combined result of a cross, and the trait names of
// that result. Plain computation on strings and lists, for every result of a cross: keep it
// free of files, messages and output.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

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

// The rules of a trait table compiled for naming many results. Each allele token that a rule
// names is interned as a small integer. What a rule asks of a result (does some parts list
// hold this token, does every one, how many does the result hold, does the running count
// over the lists reach the rule's count) is answered from facts gathered once per parts list
// (presence as bit masks, occurrences as small counts, the running counts that can be
// reached as bit sets) and folded across the result's lists, so naming a result compares no
// strings. Names come out as integers into a table of texts (trait names and the texts of
// sums), one integer per distinct text. Not const in use (the text of a sum met for the
// first time joins the table): one rule set serves one thread.
class TraitRuleSet {
public:
    explicit TraitRuleSet(const TraitTable& traitTable);
    ~TraitRuleSet();
    TraitRuleSet(const TraitRuleSet&) = delete;
    TraitRuleSet& operator=(const TraitRuleSet&) = delete;

    using NameIds = QVarLengthArray<int, 32>;
    // The names of one result (TraitNamesOf) as text ids, in the order shown.
    void NamesOf(const GeneParts& parts, NameIds& ids);
    const QString& Text(int id) const;
    QStringList Texts(const NameIds& ids) const;

    // Names the combined results of a cross. The entries of each block fall into classes:
    // two entries share a class when they give a result the same names whatever the other
    // blocks' entries. A gene group whose tokens one block alone holds is decided by that
    // block's entry (its outcome per class is worked out once); the other groups (tokens in
    // several blocks, a wild-type rule in the last group) are worked out per combination of
    // classes from an entry of each class, and two entries of a class hold the same of
    // their tokens as many times. The parts lists of every entry are read once.
    class CrossNamer {
    public:
        // blocks[k][e]: the parts list of entry e of block k, the first block first.
        CrossNamer(TraitRuleSet& rules, const QVector<QVector<QStringList>>& blocks);
        ~CrossNamer();
        CrossNamer(const CrossNamer&) = delete;
        CrossNamer& operator=(const CrossNamer&) = delete;
        // The classes of a block are numbered from 0 in the order of its entries.
        quint32 ClassCount(int block) const;
        // The class of each entry of `block`, in the order of its entries.
        const quint32* ClassesOf(int block) const;
        // The names of every result whose blocks' entries are of `classes` (one per block).
        // Between two calls only the blocks from the last one whose class changed are
        // folded in again.
        void NamesOf(const quint32* classes, NameIds& ids);

    private:
        struct State;
        std::unique_ptr<State> state;
    };

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};

// TraitNamesOf for many results: the rules of the table are compiled once. NamesOf may add
// to the namer's table of texts: one namer serves one thread.
class TraitNamer {
public:
    explicit TraitNamer(const TraitTable& traitTable);
    ~TraitNamer();
    QStringList NamesOf(const GeneParts& parts) const;

private:
    std::unique_ptr<TraitRuleSet> rules;
};

// The text shown for a trait phenotype: its names joined by blanks, or `unknownText` when
// it has none.
QString TraitPhenotypeName(const QStringList& names, const QString& unknownText = QStringLiteral("unknown"));

} // namespace Traits
