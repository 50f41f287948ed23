/*
 * Reads traits files, builds the trait table from their trait lines and the offered genotypes from
 * their combination lines, and names combined results of a cross from that table. NamesOf is the
 * core: it walks the table's groups once per result, matching rules with RuleMatches and summing
 * numeric rules with NumericTraitValue, on a PreparedTable whose rules point into the TraitTable,
 * so the table must stay unchanged while it is used. FillTraitPhenotypes prepares the table once,
 * names every result and groups results with equal names into phenotypes with summed
 * probabilities. The genotype row functions then turn a phenotype's genotype frequencies into
 * ratios and percentages.
 */
#include "genetics/traits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QVarLengthArray>

#include <algorithm>
#include <new>

namespace Traits {

namespace {

// The any allele ("*" or "<*>") never blocks a rule in RuleMatches, and in NumericTraitValue it
// gives the number once, whatever the parts hold.
bool IsAnyAllele(const QString& allele) {
    return allele == QLatin1String("*") || allele == QLatin1String("<*>");
}

// The wild-type allele ("+" or "<+>") is accepted by RuleMatches only in the last group, only when
// no earlier group gave a name, and only when every parts list holds the allele text.
bool IsWildTypeAllele(const QString& allele) {
    return allele == QLatin1String("+") || allele == QLatin1String("<+>");
}

// A trait that reads as a number is summed instead of named.
bool ReadsAsNumber(const QString& trait, double& number) {
    // An empty trait counts as the number 0; TraitFindQuery checks for emptiness first so that an
    // empty choice is not taken for a sum.
    if (trait.isEmpty()) {
        number = 0.0;
        return true;
    }
    bool ok = false;
    // For example "2.5" gives 2.5 and true, while "red" gives false.
    number = trait.toDouble(&ok);
    return ok;
}

// The rules of the table with their numeric reading done once, for walks over many results.
struct PreparedRule {
    // Points into the TraitTable given to Prepare, so that table must outlive the prepared one and
    // not change meanwhile.
    const TraitRule* rule;
    bool numeric;
    double number;
};
using PreparedTable = QVector<QVector<PreparedRule>>;

// Keeps the table's shape (one inner vector per group, rules in their order) so NamesOf can index
// groups by position.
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

// A null pointer never matches; equal addresses are taken as equal text before the strings are
// compared.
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
    // QVarLengthArray leaves pointer elements uninitialised, so every slot is set to null before
    // the walk reads them.
    std::fill(named.begin(), named.end(), nullptr);
    QVarLengthArray<QString, 32> numbers(groupCount);
    // Carries over from group to group: a group whose matching trait has the same text as the
    // previous match gives no name.
    const QString* lastMatched = nullptr;
    const QString* overridingName = nullptr;
    bool found = false;

    for (int g = 0; g < groupCount; ++g) {
        const bool last = g == groupCount - 1;
        // Fixed at the start of the group, so a wild-type rule sees only names given by earlier
        // groups.
        const bool foundBefore = found;
        const QString* name = nullptr;
        double sum = 0.0;
        bool overriding = false;
        // Numeric rules add to the sum and the walk goes on; the first matching non-empty trait
        // gives the name and ends the group's rules.
        for (const PreparedRule& p : table[g]) {
            if (p.numeric) {
                sum += NumericTraitValue(parts, *p.rule, p.number);
                continue;
            }
            const QString& trait = p.rule->trait;
            if (!trait.isEmpty() && RuleMatches(parts, *p.rule, last, foundBefore)) {
                // For example, when group 1 and group 2 both match "red", only group 1 names it,
                // and group 2 does not set found.
                if (!SameText(lastMatched, trait))
                    name = &trait;
                lastMatched = &trait;
                // Set only by the matched rule; every rule that does not match resets it.
                overriding = trait.startsWith(QLatin1Char('!'));
                break;
            }
            overriding = false;
        }
        if (name != nullptr) {
            // An overriding name ends the walk: later groups give neither names nor sums.
            if (overriding) {
                overridingName = name;
                break;
            }
            // A text already named by an earlier group is not kept again, but found is still set.
            if (std::none_of(named.begin(), named.end(),
                             [name](const QString* n) { return SameText(n, *name); }))
                named[g] = name;
            found = true;
        }
        // A zero sum gives nothing; others are written with 6 significant digits (1.5 + 2 gives
        // "3.5") and a text already given by an earlier group is dropped.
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
    // A group's sum is shown in place of its name. For example, group 1 summing to 3 and group 2
    // naming "red" gives ["3", "red"]; with an overriding "!dead" it gives ["!dead", "3"].
    for (int g = 0; g < groupCount; ++g) {
        if (!numbers[g].isEmpty())
            names.append(numbers[g]);
        else if (overridingName == nullptr && named[g] != nullptr)
            names.append(*named[g]);
    }
    return names;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Traits files

TraitsFileContent SplitTraitsFileLines(const QStringList& lines) {
    // Lines between "{" and "}" are combination lines and all others are trait lines; the brace
    // lines are dropped, and a second "{" only keeps the flag set.
    TraitsFileContent content;
    bool inCombinations = false;
    for (const QString& line : lines) {
        if (line == QLatin1String("{")) {
            inCombinations = true;
            continue;
        }
        if (line == QLatin1String("}")) {
            inCombinations = false;
            continue;
        }
        if (inCombinations)
            content.combinationLines.append(line);
        else
            content.traitLines.append(line);
    }
    return content;
}

TraitsFileContent ReadTraitsContent(QIODevice& device) {
    QTextStream stream(&device);
    // Lines are decoded as UTF-8 whatever the locale.
    stream.setCodec("UTF-8");
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    return SplitTraitsFileLines(lines);
}

TraitsFileContent ReadTraitsContent(const QByteArray& data) {
    // QBuffer takes a non-const byte array, so a local one is wrapped; it lives until the read
    // ends.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return ReadTraitsContent(buffer);
}

bool ReadTraitsFile(const QString& path, TraitsFileContent& content, EngineMessage& message) {
    QFile file(path);
    // The message carries the path followed by the device's error text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        message = EngineMessage(MessageId::CannotReadFile, path + QLatin1Char(' ') + file.errorString());
        return false;
    }
    content = ReadTraitsContent(file);
    file.close();
    return true;
}

QString TraitsFileBaseName(const QString& path) {
    // baseName drops everything from the first dot, so "a.b.txt" gives "a".
    return QFileInfo(path).baseName();
}

QString TraitsFolder(const QString& applicationDir, const QString& language) {
    QString folder = applicationDir + QStringLiteral("/Traits files");
    // Only "ru_RU" gets its own subfolder; every other language uses the base folder.
    if (language == QLatin1String("ru_RU"))
        folder += QLatin1Char('/') + language;
    return folder;
}

// ---------------------------------------------------------------------------------------
// Traits table rows

QList<TraitsTableRow> TraitsTableRows(const QStringList& traitLines) {
    // Every line gives a row, an empty line an empty one, so rows stay aligned with lines; fields
    // after the second ":" are ignored.
    QList<TraitsTableRow> rows;
    for (const QString& line : traitLines) {
        TraitsTableRow row;
        if (!line.isEmpty()) {
            const QStringList parts = line.split(QLatin1Char(':'));
            row.gene = parts.at(0);
            if (parts.size() > 1)
                row.trait = parts.at(1);
        }
        rows.append(row);
    }
    return rows;
}

QString WildTypeTraitOf(const QStringList& traitLines) {
    // A "+" line without a trait is the first half of a rule written over two lines.
    for (const TraitsTableRow& row : TraitsTableRows(traitLines)) {
        // The gene field must be exactly "+" or "<+>", so a line with more alleles before ":" does
        // not count.
        if (IsWildTypeAllele(row.gene) && !row.trait.isEmpty())
            return row.trait;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------
// Genes combinations

QStringList OfferedGenotypes(const QString& name, const QString& tokensText) {
    // An empty token list becomes ":", so the only genotype offered is "::".
    const QString text = tokensText.isEmpty() ? QStringLiteral(":") : tokensText;
    const QStringList tokens = text.split(QLatin1Char(' '));
    // A "!" name offers each token as it is, without pairing.
    if (name.startsWith(QLatin1Char('!')))
        return tokens;
    QStringList genotypes;
    // Every unordered pair with repeats, in order: "A a" gives "AA", "Aa", "aa"; n tokens give
    // n(n+1)/2 genotypes.
    for (int j = 0; j < tokens.size(); ++j) {
        for (int k = 0; k <= j; ++k)
            genotypes.append(tokens.at(k) + tokens.at(j));
    }
    return genotypes;
}

QList<GeneCombination> GenesCombinationsOf(const QStringList& combinationLines) {
    QList<GeneCombination> genes;
    for (const QString& line : combinationLines) {
        // A blank line would become a gene whose only genotype is "::", and "To First"
        // would paste that into the parent genotype.
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(':'));
        GeneCombination gene;
        QString tokens;
        // A line without ":" has no name and the whole line is its tokens; fields after the second
        // are ignored.
        if (parts.size() == 1) {
            tokens = parts.at(0);
        } else {
            gene.name = parts.at(0);
            tokens = parts.at(1);
        }
        gene.genotypes = OfferedGenotypes(gene.name, tokens);
        genes.append(gene);
    }
    return genes;
}

QString ToParentGenotype(const QStringList& chosenGenotypes) {
    return chosenGenotypes.join(QString());
}

// ---------------------------------------------------------------------------------------
// Trait table

bool BuildTraitTable(const QStringList& traitLines, TraitTable& traitTable,
                     QList<QStringList>& traitNamesPerGene, EngineMessage* message) {
    // The message is optional; with null only false is returned.
    auto fail = [message]() {
        if (message)
            *message = EngineMessage(MessageId::DataIsWrong);
        return false;
    };
    if (traitLines.isEmpty())
        return fail();

    traitTable.clear();
    traitNamesPerGene.clear();
    TraitGroup group;
    QMap<QString, double> counts;
    QStringList names;
    // Allele counts build up over lines until one has a trait, so "A A:" then "B:red" makes one
    // rule {A: 2, B: 1} named "red".
    for (int i = 0; i < traitLines.size(); ++i) {
        const QString& line = traitLines.at(i);
        if (!line.isEmpty()) {
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() < 2)
                return fail();
            const QString& trait = parts.at(1);
            // An empty trait is the first half of a rule written over two lines, not a trait.
            if (!trait.isEmpty())
                names.append(trait);
            for (const QString& token : parts.at(0).split(QLatin1Char(' '))) {
                if (!token.isEmpty())
                    counts[token] += 1.0;
            }
            if (!trait.isEmpty()) {
                group.append(TraitRule{counts, trait});
                counts.clear();
            }
        }
        // A blank line or the last line closes the group; several blank lines in a row add nothing
        // since the group is then empty.
        if (line.isEmpty() || i == traitLines.size() - 1) {
            if (!group.isEmpty()) {
                traitTable.append(group);
                group.clear();
            }
            if (!names.isEmpty()) {
                // Each gene's names are listed once, in first-seen order.
                names.removeDuplicates();
                traitNamesPerGene.append(names);
                names.clear();
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Naming combined results

bool RuleMatches(const GeneParts& parts, const TraitRule& rule, bool last, bool foundBefore) {
    // A rule with no alleles never matches.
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
        // For a count above 1 the running total over the lists must equal it exactly at some list:
        // lists [A],[A] reach 2 and hold, while one list holding A three times jumps from 0 to 3
        // and fails. For a count up to 1 any list holding the allele is enough.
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
    // Only the first key in QMap order is read; other alleles of the rule are ignored.
    const QString& allele = rule.alleleCounts.firstKey();
    if (IsAnyAllele(allele))
        return number;
    int occurrences = 0;
    // For example, number 5 with the allele found twice over all lists gives 10.
    for (const QStringList& list : parts)
        occurrences += list.count(allele);
    return number * occurrences;
}

QStringList TraitNamesOf(const TraitTable& traitTable, const GeneParts& parts) {
    // Prepares the table for this one call; FillTraitPhenotypes prepares once for the whole walk
    // instead.
    return NamesOf(Prepare(traitTable), parts);
}

QString TraitPhenotypeName(const QStringList& names, const QString& unknownText) {
    const QString joined = names.join(QLatin1Char(' '));
    // A result with no names is shown as unknownText.
    return joined.isEmpty() ? unknownText : joined;
}

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross

void TraitPhenotypeData::clear() {
    traitPhenotypes.clear();
    traitPhenotypeGenotypes.clear();
    phenotypeProbabilities.clear();
}

bool FillTraitPhenotypes(const TraitTable& traitTable, quint64 combinedCount,
                         const CombinedResultSource& resultAt, TraitPhenotypeData& data,
                         EngineMessage& message) {
    data.clear();
    // Checked before any work; a count of 0 passes, runs no iteration and returns true with empty
    // data.
    if (combinedCount > MaxTraitResults) {
        message = EngineMessage(MessageId::TooManyToPrint);
        return false;
    }
    try {
        const PreparedTable prepared = Prepare(traitTable);
        // One look-up per result: the phenotypes met so far, by their names.
        QHash<QStringList, int> positions;
        QVector<TraitPhenotypeEntry> phenotypes;
        QVector<TraitGenotypeList> genotypes;
        // Walks from the highest index down to 1, so each genotype list holds the highest index
        // first.
        for (quint64 i = combinedCount; i >= 1; --i) {
            CombinedResult result = resultAt(i);
            QStringList names = NamesOf(prepared, result.parts);
            // A new list of names gets the next position, so positions follow the order phenotypes
            // are first met.
            auto position = positions.find(names);
            if (position == positions.end()) {
                position = positions.insert(names, phenotypes.size());
                phenotypes.append(TraitPhenotypeEntry{names, 0.0});
                genotypes.append(TraitGenotypeList());
            }
            phenotypes[*position].probability += result.probability;
            // One entry per combined result: keep each text no larger than it is.
            result.text.squeeze();
            // Each genotype keeps its own probability as its frequency, while the phenotype gets
            // the sum.
            genotypes[*position].append(TraitGenotype{result.text, result.probability});
        }
        for (int p = 0; p < phenotypes.size(); ++p) {
            genotypes[p].squeeze();
            data.phenotypeProbabilities.insert(phenotypes[p].names, phenotypes[p].probability);
            data.traitPhenotypeGenotypes.insert(phenotypes[p].names, genotypes[p]);
        }
        genotypes.clear();
        // traitPhenotypes follows the QMap's key order of the name lists, not the order they were
        // met.
        for (auto it = data.phenotypeProbabilities.cbegin(); it != data.phenotypeProbabilities.cend(); ++it)
            data.traitPhenotypes.append(TraitPhenotypeEntry{it.key(), it.value()});
    } catch (const std::bad_alloc&) {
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

QStringList TraitFindQuery(const QStringList& chosenTraits, const QString& wildTypeTrait) {
    QStringList query;
    QStringList sums;
    QString overriding;
    for (const QString& trait : chosenTraits) {
        // The wild-type trait is never part of a query unless nothing else is chosen.
        if (trait == wildTypeTrait)
            continue;
        double number = 0.0;
        if (!trait.isEmpty() && ReadsAsNumber(trait, number))
            sums.append(trait);
        // Only the first "!" choice is kept; later ones are ignored.
        if (overriding.isEmpty() && trait.startsWith(QLatin1Char('!')))
            overriding = trait;
        query.append(trait);
    }
    // A name starting with "!" is shown first and keeps only the sums beside it.
    if (!overriding.isEmpty())
        return QStringList{overriding} + sums;
    // Also reached when chosenTraits is empty.
    if (query.isEmpty())
        query.append(wildTypeTrait);
    return query;
}

// ---------------------------------------------------------------------------------------
// Genotypes of one trait phenotype

double GenotypeFrequencySum(const TraitGenotypeList& genotypes) {
    double sum = 0.0;
    for (const TraitGenotype& g : genotypes)
        sum += g.frequency;
    return sum;
}

double ShareWithinPhenotype(double genotypeFrequency, double phenotypeSum) {
    // The negated test also turns a NaN or zero sum into 0.
    if (!(phenotypeSum > 0.0))
        return 0.0;
    // Capped at 100, so 0.3 of a sum of 0.25 gives 100.
    return std::min(100.0, genotypeFrequency / phenotypeSum * 100.0);
}

double SimulatedGenotypeShare(double simulatedFrequency, double genotypeFrequency, double phenotypeSum) {
    if (!(phenotypeSum > 0.0))
        return 0.0;
    // For example a simulated frequency of 0.2 with a genotype at 0.1 of a sum of 0.4 gives 0.05.
    return simulatedFrequency * std::min(1.0, genotypeFrequency / phenotypeSum);
}

QVector<TraitGenotypeRow> TraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount) {
    const double sum = GenotypeFrequencySum(genotypes);
    QVector<TraitGenotypeRow> rows;
    rows.reserve(genotypes.size());
    for (const TraitGenotype& g : genotypes)
        rows.append(
            {g.text, totalCount * g.frequency, g.frequency * 100.0, ShareWithinPhenotype(g.frequency, sum)});
    return rows;
}

QVector<TraitGenotypeRow> SimulatedTraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount,
                                                     double simulatedCount, double sampleSize) {
    const double sum = GenotypeFrequencySum(genotypes);
    // A sample size not above 0 gives frequency 0, so every ratio and cross share is 0.
    const double frequency = sampleSize > 0.0 ? simulatedCount / sampleSize : 0.0;
    QVector<TraitGenotypeRow> rows;
    rows.reserve(genotypes.size());
    for (const TraitGenotype& g : genotypes) {
        const double share = SimulatedGenotypeShare(frequency, g.frequency, sum);
        // The within share still comes from the exact frequencies, not from the sample.
        rows.append({g.text, totalCount * share, share * 100.0, ShareWithinPhenotype(g.frequency, sum)});
    }
    return rows;
}

QString TraitGenotypeShareText(const TraitGenotypeRow& row) {
    // For example 12.5 and 50 give "12.5 ( 50 )".
    return QString::number(row.crossPercent, 'g', 6) + QStringLiteral(" ( ") +
           QString::number(row.withinPercent, 'g', 6) + QStringLiteral(" )");
}

void WriteTraitGenotypeLine(QTextStream& stream, const TraitGenotypeRow& row) {
    // Uses the stream's own number formatting, so a row could read "\tAa 2 (12.5% (50%) )".
    stream << '\t' << row.text << ' ' << row.ratio << " (" << row.crossPercent << "% (" << row.withinPercent
           << "%) " << ')' << '\n';
}

} // namespace Traits
