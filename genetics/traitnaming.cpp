#include "genetics/traitnaming.h"

#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace Traits {

bool IsAnyAllele(const QString& allele) {
    return allele == QLatin1String("*") || allele == QLatin1String("<*>");
}

bool IsWildTypeAllele(const QString& allele) {
    return allele == QLatin1String("+") || allele == QLatin1String("<+>");
}

bool ReadsAsNumber(const QString& trait, double& number) {
    if (trait.isEmpty()) {
        number = 0.0;
        return true;
    }
    bool ok = false;
    number = trait.toDouble(&ok);
    return ok;
}

namespace {

// The rules of the table with their numeric reading done once, for walks over many results.
struct PreparedRule {
    const TraitRule* rule;
    bool numeric;
    double number;
};
using PreparedTable = QVector<QVector<PreparedRule>>;

PreparedTable Prepare(const TraitTable& table) {
    PreparedTable prepared;
    prepared.reserve(table.size());
    for (const TraitGroup& group : table) {
        QVector<PreparedRule> rules;
        rules.reserve(group.size());
        for (const TraitRule& rule : group) {
            PreparedRule p{&rule, false, 0.0};
            p.numeric = ReadsAsNumber(rule.trait, p.number);
            rules.append(p);
        }
        prepared.append(rules);
    }
    return prepared;
}

bool SameText(const QString* a, const QString& b) {
    return a != nullptr && (a == &b || *a == b);
}

QStringList NamesOf(const PreparedTable& table, const GeneParts& parts) {
    const int groupCount = table.size();
    // Per group the name and the sum it gives; a name or a sum already given by an earlier
    // group is shown there only. Each group gives at most one of each, so where a group
    // gives both, its sum is shown. Names point into the table (this runs once per combined
    // result of the cross, so nothing is copied or allocated for the usual few groups).
    QVarLengthArray<const QString*, 32> named(groupCount);
    std::fill(named.begin(), named.end(), nullptr);
    QVarLengthArray<QString, 32> numbers(groupCount);
    const QString* lastMatched = nullptr;
    const QString* overridingName = nullptr;
    bool found = false;

    for (int g = 0; g < groupCount; ++g) {
        const bool last = g == groupCount - 1;
        const bool foundBefore = found;
        const QString* name = nullptr;
        double sum = 0.0;
        bool overriding = false;
        for (const PreparedRule& p : table[g]) {
            if (p.numeric) {
                sum += NumericTraitValue(parts, *p.rule, p.number);
                continue;
            }
            const QString& trait = p.rule->trait;
            if (!trait.isEmpty() && RuleMatches(parts, *p.rule, last, foundBefore)) {
                if (!SameText(lastMatched, trait))
                    name = &trait;
                lastMatched = &trait;
                overriding = trait.startsWith(QLatin1Char('!'));
                break;
            }
            overriding = false;
        }
        if (name != nullptr) {
            if (overriding) {
                overridingName = name;
                break;
            }
            if (std::none_of(named.begin(), named.end(),
                             [name](const QString* n) { return SameText(n, *name); }))
                named[g] = name;
            found = true;
        }
        if (sum != 0.0) {
            const QString text = QString::number(sum, 'g', 6);
            if (std::find(numbers.begin(), numbers.end(), text) == numbers.end())
                numbers[g] = text;
        }
    }

    QStringList names;
    // An overriding trait replaces the names found so far; the sums already made stay
    // after it. (Putting it in the first group's place would let a sum of the first group
    // hide it.)
    if (overridingName != nullptr)
        names.append(*overridingName);
    for (int g = 0; g < groupCount; ++g) {
        if (!numbers[g].isEmpty())
            names.append(numbers[g]);
        else if (overridingName == nullptr && named[g] != nullptr)
            names.append(*named[g]);
    }
    return names;
}


} // namespace

bool RuleMatches(const GeneParts& parts, const TraitRule& rule, bool last, bool foundBefore) {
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

double NumericTraitValue(const GeneParts& parts, const TraitRule& rule, double number) {
    // A rule written with a number but no allele (":5") counts nothing.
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

QStringList TraitNamesOf(const TraitTable& traitTable, const GeneParts& parts) {
    return NamesOf(Prepare(traitTable), parts);
}

struct TraitNamer::Prepared {
    PreparedTable table;
};

TraitNamer::TraitNamer(const TraitTable& traitTable) : prepared(new Prepared{Prepare(traitTable)}) {}

TraitNamer::~TraitNamer() = default;

QStringList TraitNamer::NamesOf(const GeneParts& parts) const {
    return Traits::NamesOf(prepared->table, parts);
}

QString TraitPhenotypeName(const QStringList& names, const QString& unknownText) {
    const QString joined = names.join(QLatin1Char(' '));
    return joined.isEmpty() ? unknownText : joined;
}

} // namespace Traits
