/*
 * Names trait phenotypes with plain loops, so that tests can compare the engine with it.
 * FillTraitPhenotypes asks resultAt for each combined result from the last index down to 1 and
 * names each one with TraitNamesOf. It sums probabilities per name list and keeps each result's
 * text and probability under that list. TraitNamesOf walks the table's groups in order: in each
 * group the first matching non-numeric rule gives the name, numeric rules add to a sum, and a name
 * starting with '!' stops the walk and leads the list. RuleMatches and NumericTraitValue check one
 * rule against the result's gene parts.
 */
#pragma once
// The naming of trait phenotypes written the straightforward way, string by string, as the
// program named them before the rules were compiled: each rule walks the parts lists of each
// result, and every result keeps its text. The tests compare the program with it.
#include "genetics/traitphenotypes.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <new>

namespace Reference {

using Traits::CombinedResult;
using Traits::CombinedResultSource;
using Traits::GeneParts;
using Traits::IsAnyAllele;
using Traits::IsWildTypeAllele;
using Traits::MaxTraitResults;
using Traits::ReadsAsNumber;
using Traits::TraitGenotype;
using Traits::TraitPhenotypeData;
using Traits::TraitPhenotypeEntry;
using Traits::TraitRule;
using Traits::TraitTable;

// A rule with no alleles never matches, and any-allele keys are skipped. A wild-type key holds
// only in the last group when no earlier group was named, and then every parts list must contain
// it. For a count above 1, the occurrences summed list by list must hit the count exactly: with
// count 2, lists holding 1 and 1 reach 2, but lists holding 1 and 2 go 1, 3 and fail. Otherwise
// one occurrence anywhere is enough. Every key must hold for the rule to match.
inline bool RuleMatches(const GeneParts& parts, const TraitRule& rule, bool last, bool foundBefore) {
    if (rule.alleleCounts.isEmpty())
        return false;
    for (auto it = rule.alleleCounts.cbegin(); it != rule.alleleCounts.cend(); ++it) {
        const QString& allele = it.key();
        const double count = it.value();
        if (IsAnyAllele(allele))
            continue;
        if (IsWildTypeAllele(allele)) {
            if (!last || foundBefore)
                return false;
            for (const QStringList& list : parts) {
                if (!list.contains(allele))
                    return false;
            }
            continue;
        }
        bool holds = false;
        if (count > 1.0) {
            double running = 0.0;
            for (const QStringList& list : parts) {
                running += list.count(allele);
                if (running == count) {
                    holds = true;
                    break;
                }
            }
        } else {
            for (const QStringList& list : parts) {
                if (list.contains(allele)) {
                    holds = true;
                    break;
                }
            }
        }
        if (!holds)
            return false;
    }
    return true;
}

// Only the first key counts. An any-allele key gives the number itself. Any other key multiplies
// the number by its occurrences across all lists, so 5 with the allele once in each of two lists
// gives 10, and an absent allele gives 0.
inline double NumericTraitValue(const GeneParts& parts, const TraitRule& rule, double number) {
    if (rule.alleleCounts.isEmpty())
        return 0.0;
    const QString& allele = rule.alleleCounts.firstKey();
    if (IsAnyAllele(allele))
        return number;
    int occurrences = 0;
    for (const QStringList& list : parts)
        occurrences += list.count(allele);
    return number * occurrences;
}

inline QStringList TraitNamesOf(const TraitTable& table, const GeneParts& parts) {
    const int groupCount = table.size();
    // One slot per group, so the final names follow the table's group order rather than the order
    // of matching.
    QVector<QString> named(groupCount);
    QVector<QString> numbers(groupCount);
    QString lastMatched;
    bool anyMatched = false;
    QString overridingName;
    bool overridden = false;
    bool found = false;

    for (int g = 0; g < groupCount; ++g) {
        const bool last = g == groupCount - 1;
        const bool foundBefore = found;
        QString name;
        bool hasName = false;
        double sum = 0.0;
        bool overriding = false;
        for (const TraitRule& rule : table[g]) {
            double number = 0.0;
            if (ReadsAsNumber(rule.trait, number)) {
                sum += Reference::NumericTraitValue(parts, rule, number);
                continue;
            }
            if (!rule.trait.isEmpty() && Reference::RuleMatches(parts, rule, last, foundBefore)) {
                // lastMatched survives across groups, so a trait matched again right after its
                // previous match gives no name for this group. lastMatched is still updated.
                if (!anyMatched || lastMatched != rule.trait) {
                    name = rule.trait;
                    hasName = true;
                }
                lastMatched = rule.trait;
                anyMatched = true;
                overriding = rule.trait.startsWith(QLatin1Char('!'));
                break;
            }
            overriding = false;
        }
        if (hasName) {
            // An overriding name ends the walk. Later groups add neither names nor sums, and this
            // group's own sum is dropped too, because the break comes before the sum is stored.
            if (overriding) {
                overridingName = name;
                overridden = true;
                break;
            }
            // A name that an earlier group already holds is left out, so each name appears once.
            // found is still set.
            if (!named.contains(name))
                named[g] = name;
            found = true;
        }
        if (sum != 0.0) {
            // Six significant digits: a sum of 60 is written "60", and 1/3 is written "0.333333".
            const QString text = QString::number(sum, 'g', 6);
            if (!numbers.contains(text))
                numbers[g] = text;
        }
    }

    QStringList names;
    // The overriding name leads. After it, each group gives its number if it has one, or else its
    // name unless the walk was overridden. A group with both a number and a name gives only its
    // number.
    if (overridden)
        names.append(overridingName);
    for (int g = 0; g < groupCount; ++g) {
        if (!numbers[g].isEmpty())
            names.append(numbers[g]);
        else if (!overridden && !named[g].isEmpty())
            names.append(named[g]);
    }
    return names;
}

// Every result from `combinedCount` down to 1 named and kept with its text.
inline bool FillTraitPhenotypes(const TraitTable& table, quint64 combinedCount, const CombinedResultSource& resultAt,
                                TraitPhenotypeData& data, EngineMessage& message) {
    data.clear();
    // Refuses before any work when there are too many results.
    if (combinedCount > MaxTraitResults) {
        message = EngineMessage(MessageId::TooManyToPrint);
        return false;
    }
    try {
        QMap<QStringList, double> probabilities;
        // The loop counts down, so each phenotype's genotypes are appended from the highest index
        // to the lowest. A count of 0 runs nothing.
        for (quint64 i = combinedCount; i >= 1; --i) {
            const CombinedResult result = resultAt(i);
            const QStringList names = Reference::TraitNamesOf(table, result.parts);
            // The map is keyed by the name list, so the entries come out in key order, not in
            // result order.
            probabilities[names] += result.probability;
            data.traitPhenotypeGenotypes[names].append(TraitGenotype{result.text, result.probability});
        }
        data.phenotypeProbabilities = probabilities;
        for (auto it = probabilities.cbegin(); it != probabilities.cend(); ++it)
            data.traitPhenotypes.append(TraitPhenotypeEntry{it.key(), it.value()});
    } catch (const std::bad_alloc&) {
        // Either kind of failure clears the partly filled data, so no half result is left. Running
        // out of memory gets its own message.
        data.clear();
        message = EngineMessage(MessageId::OutOfMemory);
        return false;
    } catch (...) {
        data.clear();
        message = EngineMessage(MessageId::CannotFillPhenotypes);
        return false;
    }
    return true;
}

} // namespace Reference
