#include "genetics/traitnaming.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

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

// ---------------------------------------------------------------------------------------
// The compiled rules

namespace {

void SetBit(quint64* words, qint64 bit) {
    words[bit / 64] |= quint64(1) << (bit % 64);
}

bool Covers(const quint64* have, const quint64* mask, int words) {
    for (int w = 0; w < words; ++w) {
        if ((have[w] & mask[w]) != mask[w])
            return false;
    }
    return true;
}

// destination = (source << shift) | (1 << shift), within `words` words.
void ShiftAndMark(const quint64* source, quint64* destination, int words, qint64 shift) {
    std::fill(destination, destination + words, quint64(0));
    if (shift >= qint64(words) * 64)
        return;
    const int wordShift = int(shift / 64);
    const int bitShift = int(shift % 64);
    for (int i = words - 1; i >= wordShift; --i) {
        quint64 value = source[i - wordShift] << bitShift;
        if (bitShift != 0 && i - wordShift - 1 >= 0)
            value |= source[i - wordShift - 1] >> (64 - bitShift);
        destination[i] = value;
    }
    destination[wordShift] |= quint64(1) << bitShift;
}

} // namespace

struct TraitRuleSet::Compiled {
    // What one parts list holds of the rules' tokens.
    struct ListFacts {
        QVarLengthArray<quint64, 2> present;        // one bit per token
        QVarLengthArray<QPair<int, int>, 4> counts; // (counted token, occurrences), occurrences > 0
    };

    // The tokens the rules name ("*" and "<*>" aside), each a bit of the presence masks.
    QHash<QString, int> tokens;
    int words = 0;
    // Tokens whose occurrences are counted (the first token of a numeric rule, a token a rule
    // needs more than once), each with its place among the counts of a fold.
    std::vector<int> countedOf; // per token: its counted place, or -1
    int counted = 0;
    // Per counted token, where its reachable running counts start in a fold and how many
    // words they take (none for a token no rule needs more than once).
    std::vector<int> reachStart, reachWords;
    int reach = 0;
    // Count conditions: the running count of counted token `counted` equals `count` after
    // some list (`count` whole; a rule asking for a count that is not whole never holds).
    struct Condition {
        int counted;
        qint64 count;
        bool whole;
    };
    std::vector<Condition> conditions;

    enum class NumericKind { Nothing, Number, PerOccurrence };
    struct Rule {
        bool numeric = false;
        // A numeric rule adds nothing, its number, or its number per occurrence of a token.
        NumericKind numericKind = NumericKind::Nothing;
        double number = 0.0;
        int countedToken = -1;
        // A named rule: its trait's text id, where its masks start in `masks` (presence masks
        // of `words` words) and its count conditions in `ruleConditions`.
        int trait = -1;
        bool overriding = false;
        bool never = false; // no allele at all
        bool wild = false;  // needs "+" or "<+>" in every list, in the last group only
        bool needsAny = false;
        size_t anyMask = 0, wildMask = 0;
        int firstCondition = 0, conditionCount = 0;
    };
    std::vector<Rule> rules;     // all groups' rules, group after group
    std::vector<int> groupStart; // the first rule of each group, and the end
    std::vector<quint64> masks;
    std::vector<int> ruleConditions;
    std::vector<quint64> groupTokens; // per group, `words` words: the tokens its rules read
    bool lastGroupWild = false;       // the last group has a rule with "+" or "<+>"

    // Texts of the names: trait names, then the sums as they are met.
    QHash<QString, int> textIds;
    QVector<QString> texts;
    QHash<quint64, int> sumIds; // the bits of a sum -> the id of its text
    // Per text, the last naming that showed it as a name or as a sum (each is shown once).
    std::vector<quint32> namedIn, summedIn;
    quint32 naming = 0;

    // A fold: what the lists from one onwards hold, `stride` words laid out as presence in
    // some list (words), presence in every list (words), occurrences per counted token, and
    // the running counts that can be reached from the first of the lists (reach words).
    int stride = 0;
    int AllAt() const { return words; }
    int OccurrencesAt() const { return 2 * words; }
    int ReachAt() const { return 2 * words + counted; }

    // The fold of no list.
    void Empty(quint64* fold) const {
        std::fill(fold, fold + words, quint64(0));
        std::fill(fold + AllAt(), fold + AllAt() + words, ~quint64(0));
        std::fill(fold + OccurrencesAt(), fold + stride, quint64(0));
    }

    // The fold of one more list in front of those folded in `below`.
    void FoldIn(const quint64* below, const ListFacts& facts, quint64* fold) const {
        for (int w = 0; w < words; ++w) {
            fold[w] = below[w] | facts.present[w];
            fold[AllAt() + w] = below[AllAt() + w] & facts.present[w];
        }
        std::copy(below + OccurrencesAt(), below + OccurrencesAt() + counted, fold + OccurrencesAt());
        // A running count from this list on is this list's count, or it plus one from the
        // next list on.
        for (int t = 0; t < counted; ++t) {
            const int at = ReachAt() + reachStart[size_t(t)];
            for (int w = 0; w < reachWords[size_t(t)]; ++w)
                fold[at + w] = below[at + w];
            if (reachWords[size_t(t)] > 0)
                fold[at] |= 1u;
        }
        for (const QPair<int, int>& entry : facts.counts) {
            fold[OccurrencesAt() + entry.first] += quint64(entry.second);
            const int at = ReachAt() + reachStart[size_t(entry.first)];
            if (reachWords[size_t(entry.first)] > 0)
                ShiftAndMark(below + at, fold + at, reachWords[size_t(entry.first)], entry.second);
        }
    }

    bool ConditionMet(const quint64* fold, int condition) const {
        const Condition& c = conditions[size_t(condition)];
        if (!c.whole || c.count >= qint64(reachWords[size_t(c.counted)]) * 64)
            return false;
        const quint64* reached = fold + ReachAt() + reachStart[size_t(c.counted)];
        return (reached[c.count / 64] >> (c.count % 64)) & 1u;
    }

    // What one group gives a result: the trait of its first matching named rule (or -1),
    // whether that trait overrides, and the text of its sum (or -1 for a sum of 0).
    struct Outcome {
        int trait = -1;
        bool overriding = false;
        int sum = -1;
    };

    Outcome Evaluate(int group, const quint64* fold, bool last, bool foundBefore) {
        Outcome outcome;
        double sum = 0.0;
        const quint64* maskWords = masks.data();
        const Rule* rule = rules.data() + groupStart[size_t(group)];
        const Rule* const end = rules.data() + groupStart[size_t(group) + 1];
        for (; rule != end; ++rule) {
            if (rule->numeric) {
                switch (rule->numericKind) {
                case NumericKind::Nothing:
                    sum += 0.0;
                    break;
                case NumericKind::Number:
                    sum += rule->number;
                    break;
                case NumericKind::PerOccurrence:
                    sum += rule->number * int(fold[OccurrencesAt() + rule->countedToken]);
                    break;
                }
                continue;
            }
            if (rule->never)
                continue;
            if (rule->wild && !(last && !foundBefore && Covers(fold + AllAt(), maskWords + rule->wildMask, words)))
                continue;
            if (rule->needsAny && !Covers(fold, maskWords + rule->anyMask, words))
                continue;
            bool met = true;
            for (int i = 0; i < rule->conditionCount && met; ++i)
                met = ConditionMet(fold, ruleConditions[size_t(rule->firstCondition + i)]);
            if (!met)
                continue;
            outcome.trait = rule->trait;
            outcome.overriding = rule->overriding;
            break;
        }
        if (sum != 0.0)
            outcome.sum = SumText(sum);
        return outcome;
    }

    // The names from the groups' outcomes. The last group, when it has a wild-type rule, is
    // looked at here: whether a group before it gave a name decides it.
    void Combine(const Outcome* outcomes, const quint64* fold, NameIds& ids) {
        const int groupCount = int(groupStart.size()) - 1;
        QVarLengthArray<int, 32> named(groupCount);
        QVarLengthArray<int, 32> numbers(groupCount);
        std::fill(named.begin(), named.end(), -1);
        std::fill(numbers.begin(), numbers.end(), -1);
        if (++naming == 0) {
            std::fill(namedIn.begin(), namedIn.end(), 0u);
            std::fill(summedIn.begin(), summedIn.end(), 0u);
            naming = 1;
        }
        // A trait matched by the group just before gives no name again (it is shown once
        // anyway), and a trait starting with "!" replaces the names and ends the naming.
        int lastMatched = -1;
        int overridingName = -1;
        bool found = false;
        for (int g = 0; g < groupCount; ++g) {
            const bool last = g == groupCount - 1;
            const Outcome outcome = last && lastGroupWild ? Evaluate(g, fold, true, found) : outcomes[g];
            int name = -1;
            if (outcome.trait >= 0) {
                if (lastMatched != outcome.trait)
                    name = outcome.trait;
                lastMatched = outcome.trait;
            }
            if (name >= 0) {
                if (outcome.overriding) {
                    overridingName = name;
                    break;
                }
                if (namedIn[size_t(name)] != naming) {
                    namedIn[size_t(name)] = naming;
                    named[g] = name;
                }
                found = true;
            }
            if (outcome.sum >= 0 && summedIn[size_t(outcome.sum)] != naming) {
                summedIn[size_t(outcome.sum)] = naming;
                numbers[g] = outcome.sum;
            }
        }
        ids.clear();
        if (overridingName >= 0)
            ids.append(overridingName);
        for (int g = 0; g < groupCount; ++g) {
            if (numbers[g] >= 0)
                ids.append(numbers[g]);
            else if (overridingName < 0 && named[g] >= 0)
                ids.append(named[g]);
        }
    }

    int TokenOf(const QString& allele) {
        auto it = tokens.constFind(allele);
        if (it != tokens.constEnd())
            return *it;
        const int token = tokens.size();
        tokens.insert(allele, token);
        countedOf.push_back(-1);
        return token;
    }
    int CountedOf(int token) {
        if (countedOf[size_t(token)] < 0)
            countedOf[size_t(token)] = counted++;
        return countedOf[size_t(token)];
    }
    int TextOf(const QString& text) {
        auto it = textIds.constFind(text);
        if (it != textIds.constEnd())
            return *it;
        const int id = texts.size();
        textIds.insert(text, id);
        texts.append(text);
        namedIn.push_back(0);
        summedIn.push_back(0);
        return id;
    }
    int SumText(double sum) {
        quint64 bits = 0;
        std::memcpy(&bits, &sum, sizeof bits);
        auto it = sumIds.constFind(bits);
        if (it != sumIds.constEnd())
            return *it;
        const int id = TextOf(QString::number(sum, 'g', 6));
        sumIds.insert(bits, id);
        return id;
    }

    ListFacts FactsOf(const QStringList& parts) const {
        ListFacts facts;
        facts.present.resize(words);
        std::fill(facts.present.begin(), facts.present.end(), quint64(0));
        for (const QString& part : parts) {
            const auto it = tokens.constFind(part);
            if (it == tokens.constEnd())
                continue;
            SetBit(facts.present.data(), *it);
            const int place = countedOf[size_t(*it)];
            if (place < 0)
                continue;
            auto known = std::find_if(facts.counts.begin(), facts.counts.end(),
                                      [place](const QPair<int, int>& entry) { return entry.first == place; });
            if (known != facts.counts.end())
                ++known->second;
            else
                facts.counts.append(qMakePair(place, 1));
        }
        return facts;
    }
};

TraitRuleSet::TraitRuleSet(const TraitTable& traitTable) : compiled(new Compiled) {
    Compiled& c = *compiled;
    // Tokens and count conditions first, so that every mask has its final width.
    struct Pending {
        QVector<int> any, wild, tokens;
        QVector<QPair<int, double>> conditions; // (counted token, count)
    };
    std::vector<Pending> pending;
    for (const TraitGroup& group : traitTable) {
        c.groupStart.push_back(int(c.rules.size()));
        for (const TraitRule& source : group) {
            Compiled::Rule rule;
            Pending p;
            rule.numeric = ReadsAsNumber(source.trait, rule.number);
            if (rule.numeric) {
                if (!source.alleleCounts.isEmpty()) {
                    const QString& first = source.alleleCounts.firstKey();
                    if (IsAnyAllele(first)) {
                        rule.numericKind = Compiled::NumericKind::Number;
                    } else {
                        rule.numericKind = Compiled::NumericKind::PerOccurrence;
                        const int token = c.TokenOf(first);
                        rule.countedToken = c.CountedOf(token);
                        p.tokens.append(token);
                    }
                }
            } else {
                rule.trait = c.TextOf(source.trait);
                rule.overriding = source.trait.startsWith(QLatin1Char('!'));
                rule.never = source.alleleCounts.isEmpty();
                for (auto it = source.alleleCounts.cbegin(); it != source.alleleCounts.cend(); ++it) {
                    const QString& allele = it.key();
                    if (IsAnyAllele(allele))
                        continue;
                    const int token = c.TokenOf(allele);
                    p.tokens.append(token);
                    if (IsWildTypeAllele(allele)) {
                        rule.wild = true;
                        p.wild.append(token);
                    } else if (it.value() > 1.0) {
                        p.conditions.append(qMakePair(c.CountedOf(token), it.value()));
                    } else {
                        p.any.append(token);
                    }
                }
            }
            c.rules.push_back(rule);
            pending.push_back(p);
        }
    }
    c.groupStart.push_back(int(c.rules.size()));
    const int groupCount = int(c.groupStart.size()) - 1;

    // The running counts a token's conditions ask for: enough words to hold the largest.
    c.reachWords.assign(size_t(c.counted), 0);
    for (const Pending& p : pending) {
        for (const QPair<int, double>& condition : p.conditions) {
            // A count beyond what a result can hold never holds; so many words are not kept.
            const double largest = std::min(condition.second, 64.0 * 1024.0);
            const int words = int(largest) / 64 + 1;
            c.reachWords[size_t(condition.first)] = std::max(c.reachWords[size_t(condition.first)], words);
        }
    }
    for (int t = 0; t < c.counted; ++t) {
        c.reachStart.push_back(c.reach);
        c.reach += c.reachWords[size_t(t)];
    }
    c.words = (c.tokens.size() + 63) / 64;
    c.stride = 2 * c.words + c.counted + c.reach;

    for (size_t r = 0; r < c.rules.size(); ++r) {
        Compiled::Rule& rule = c.rules[r];
        if (rule.numeric)
            continue;
        const Pending& p = pending[r];
        rule.anyMask = c.masks.size();
        c.masks.resize(c.masks.size() + size_t(c.words), 0);
        rule.wildMask = c.masks.size();
        c.masks.resize(c.masks.size() + size_t(c.words), 0);
        for (int token : p.any)
            SetBit(c.masks.data() + rule.anyMask, token);
        for (int token : p.wild)
            SetBit(c.masks.data() + rule.wildMask, token);
        rule.needsAny = !p.any.isEmpty();
        rule.firstCondition = int(c.ruleConditions.size());
        rule.conditionCount = p.conditions.size();
        for (const QPair<int, double>& condition : p.conditions) {
            Compiled::Condition made{condition.first, 0, false};
            if (condition.second == std::floor(condition.second) && condition.second < 64.0 * 1024.0) {
                made.count = qint64(condition.second);
                made.whole = true;
            }
            c.ruleConditions.push_back(int(c.conditions.size()));
            c.conditions.push_back(made);
        }
    }
    c.groupTokens.assign(size_t(groupCount) * size_t(c.words), 0);
    for (int g = 0; g < groupCount; ++g) {
        for (int r = c.groupStart[size_t(g)]; r < c.groupStart[size_t(g) + 1]; ++r) {
            for (int token : pending[size_t(r)].tokens)
                SetBit(c.groupTokens.data() + size_t(g) * size_t(c.words), token);
            if (g == groupCount - 1 && c.rules[size_t(r)].wild)
                c.lastGroupWild = true;
        }
    }
}

TraitRuleSet::~TraitRuleSet() = default;

void TraitRuleSet::NamesOf(const GeneParts& parts, NameIds& ids) {
    Compiled& c = *compiled;
    // The lists folded from the last to the first.
    std::vector<quint64> folds(size_t(c.stride) * 2);
    quint64* fold = folds.data();
    quint64* next = folds.data() + c.stride;
    c.Empty(fold);
    for (int k = parts.size() - 1; k >= 0; --k) {
        c.FoldIn(fold, c.FactsOf(parts.at(k)), next);
        std::swap(fold, next);
    }
    const int groupCount = int(c.groupStart.size()) - 1;
    QVarLengthArray<Compiled::Outcome, 32> outcomes(groupCount);
    for (int g = 0; g < groupCount; ++g) {
        if (!(g == groupCount - 1 && c.lastGroupWild))
            outcomes[g] = c.Evaluate(g, fold, g == groupCount - 1, false);
    }
    c.Combine(outcomes.constData(), fold, ids);
}

struct TraitRuleSet::CrossNamer::State {
    Compiled& c;
    int blocks = 0;
    std::vector<std::vector<Compiled::ListFacts>> facts; // per block, per entry
    std::vector<Compiled::Outcome> outcomes;             // per group
    // The groups one block decides, per block; the groups that read several blocks (and
    // the last group when it has a wild-type rule, which asks every block), shared.
    std::vector<std::vector<int>> groupsOfBlock;
    std::vector<int> sharedGroups;
    // Per block: the class of each entry, the number of classes, the outcomes of the block's
    // groups per class (class after class) and an entry of each class.
    std::vector<std::vector<quint32>> classOf;
    std::vector<quint32> classCount;
    std::vector<std::vector<Compiled::Outcome>> classOutcomes;
    std::vector<std::vector<quint32>> representative;
    // For the shared groups: folds[k] is the fold of the representatives of blocks k to the
    // last for the classes of the last naming (`folded`); folds[blocks] is the fold of none.
    std::vector<quint64> folds;
    std::vector<quint32> folded;
    bool started = false;

    explicit State(Compiled& compiled) : c(compiled) {}
    quint64* FoldAt(int k) { return folds.data() + size_t(k) * size_t(c.stride); }
};

TraitRuleSet::CrossNamer::CrossNamer(TraitRuleSet& rules, const QVector<QVector<QStringList>>& blocks)
    : state(new State(*rules.compiled)) {
    State& s = *state;
    Compiled& c = s.c;
    s.blocks = blocks.size();
    s.facts.resize(size_t(s.blocks));
    const size_t words = size_t(c.words);
    std::vector<quint64> blockTokens(size_t(s.blocks) * words, 0);
    for (int k = 0; k < s.blocks; ++k) {
        for (const QStringList& parts : blocks.at(k)) {
            s.facts[size_t(k)].push_back(c.FactsOf(parts));
            for (size_t w = 0; w < words; ++w)
                blockTokens[size_t(k) * words + w] |= s.facts[size_t(k)].back().present[int(w)];
        }
    }

    // Each group goes with the one block that holds its tokens, or the first block when no
    // block does (its outcome is then the same for every result); the others are shared.
    const int groupCount = int(c.groupStart.size()) - 1;
    s.outcomes.resize(size_t(groupCount));
    s.groupsOfBlock.assign(size_t(s.blocks), {});
    std::vector<quint64> sharedTokens(words, 0);
    for (int g = 0; g < groupCount; ++g) {
        const quint64* tokens = c.groupTokens.data() + size_t(g) * words;
        int holders = 0;
        int holder = 0;
        for (int k = 0; k < s.blocks; ++k) {
            for (size_t w = 0; w < words; ++w) {
                if (blockTokens[size_t(k) * words + w] & tokens[w]) {
                    if (holders++ == 0)
                        holder = k;
                    break;
                }
            }
        }
        if (s.blocks == 0 || holders > 1 || (g == groupCount - 1 && c.lastGroupWild)) {
            s.sharedGroups.push_back(g);
            for (size_t w = 0; w < words; ++w)
                sharedTokens[w] |= tokens[w];
        } else {
            s.groupsOfBlock[size_t(holder)].push_back(g);
        }
    }
    // The counted tokens the shared groups read, by their counted place.
    std::vector<bool> sharedCounted(size_t(c.counted), false);
    for (auto it = c.tokens.cbegin(); it != c.tokens.cend(); ++it) {
        const int place = c.countedOf[size_t(*it)];
        if (place >= 0 && (sharedTokens[size_t(*it) / 64] >> (*it % 64)) & 1u)
            sharedCounted[size_t(place)] = true;
    }

    // The classes of a block's entries. The tokens of a block's own groups are in no other
    // block's lists, so the fold of one entry alone answers those groups as the fold of a
    // whole result does: the same presence, the same occurrences, and the same running counts
    // past 1 (the other lists add nothing). Two entries share a class when their groups come
    // out alike and they hold the same of the shared groups' tokens, as many times each.
    s.classOf.assign(size_t(s.blocks), {});
    s.classCount.assign(size_t(s.blocks), 0);
    s.classOutcomes.assign(size_t(s.blocks), {});
    s.representative.assign(size_t(s.blocks), {});
    std::vector<quint64> empty(size_t(c.stride)), fold(size_t(c.stride));
    c.Empty(empty.data());
    for (int k = 0; k < s.blocks; ++k) {
        const std::vector<int>& groups = s.groupsOfBlock[size_t(k)];
        std::map<std::vector<qint64>, quint32> classes;
        std::vector<Compiled::Outcome> piece(groups.size());
        for (size_t e = 0; e < s.facts[size_t(k)].size(); ++e) {
            const Compiled::ListFacts& entry = s.facts[size_t(k)][e];
            c.FoldIn(empty.data(), entry, fold.data());
            std::vector<qint64> key;
            for (size_t i = 0; i < groups.size(); ++i) {
                piece[i] = c.Evaluate(groups[i], fold.data(), groups[i] == groupCount - 1, false);
                key.push_back(piece[i].trait);
                key.push_back(piece[i].overriding ? 1 : 0);
                key.push_back(piece[i].sum);
            }
            for (size_t w = 0; w < words; ++w)
                key.push_back(qint64(entry.present[int(w)] & sharedTokens[w]));
            std::vector<QPair<int, int>> counts;
            for (const QPair<int, int>& count : entry.counts) {
                if (sharedCounted[size_t(count.first)])
                    counts.push_back(count);
            }
            std::sort(counts.begin(), counts.end());
            for (const QPair<int, int>& count : counts) {
                key.push_back(count.first);
                key.push_back(count.second);
            }
            const auto known = classes.emplace(std::move(key), quint32(classes.size()));
            if (known.second) {
                s.classOutcomes[size_t(k)].insert(s.classOutcomes[size_t(k)].end(), piece.begin(), piece.end());
                s.representative[size_t(k)].push_back(quint32(e));
            }
            s.classOf[size_t(k)].push_back(known.first->second);
        }
        s.classCount[size_t(k)] = quint32(classes.size());
    }
    s.folds.assign(size_t(s.blocks + 1) * size_t(c.stride), 0);
    c.Empty(s.FoldAt(s.blocks));
    s.folded.assign(size_t(s.blocks), 0);
}

TraitRuleSet::CrossNamer::~CrossNamer() = default;

quint32 TraitRuleSet::CrossNamer::ClassCount(int block) const {
    return state->classCount.at(size_t(block));
}

const quint32* TraitRuleSet::CrossNamer::ClassesOf(int block) const {
    return state->classOf.at(size_t(block)).data();
}

void TraitRuleSet::CrossNamer::NamesOf(const quint32* classes, NameIds& ids) {
    State& s = *state;
    Compiled& c = s.c;
    for (int k = 0; k < s.blocks; ++k) {
        const std::vector<int>& groups = s.groupsOfBlock[size_t(k)];
        const Compiled::Outcome* piece = s.classOutcomes[size_t(k)].data() + size_t(classes[k]) * groups.size();
        for (size_t i = 0; i < groups.size(); ++i)
            s.outcomes[size_t(groups[i])] = piece[i];
    }
    if (s.sharedGroups.empty()) {
        c.Combine(s.outcomes.data(), nullptr, ids);
        return;
    }
    // The representatives folded again from the last block whose class changed.
    int changed = s.started ? -1 : s.blocks - 1;
    for (int k = s.blocks - 1; k > changed; --k) {
        if (s.folded[size_t(k)] != classes[k])
            changed = k;
    }
    s.started = true;
    for (int k = changed; k >= 0; --k) {
        s.folded[size_t(k)] = classes[k];
        c.FoldIn(s.FoldAt(k + 1), s.facts[size_t(k)][s.representative[size_t(k)][classes[k]]], s.FoldAt(k));
    }
    const quint64* top = s.FoldAt(0);
    const int groupCount = int(s.outcomes.size());
    for (int g : s.sharedGroups) {
        if (!(g == groupCount - 1 && c.lastGroupWild))
            s.outcomes[size_t(g)] = c.Evaluate(g, top, g == groupCount - 1, false);
    }
    c.Combine(s.outcomes.data(), top, ids);
}

const QString& TraitRuleSet::Text(int id) const {
    return compiled->texts.at(id);
}

QStringList TraitRuleSet::Texts(const NameIds& ids) const {
    QStringList names;
    names.reserve(ids.size());
    for (int id : ids)
        names.append(compiled->texts.at(id));
    return names;
}

// ---------------------------------------------------------------------------------------
// Names of one result

namespace {

QStringList NamesWith(TraitRuleSet& rules, const GeneParts& parts) {
    TraitRuleSet::NameIds ids;
    rules.NamesOf(parts, ids);
    return rules.Texts(ids);
}

} // namespace

QStringList TraitNamesOf(const TraitTable& traitTable, const GeneParts& parts) {
    TraitRuleSet rules(traitTable);
    return NamesWith(rules, parts);
}

TraitNamer::TraitNamer(const TraitTable& traitTable) : rules(new TraitRuleSet(traitTable)) {}

TraitNamer::~TraitNamer() = default;

QStringList TraitNamer::NamesOf(const GeneParts& parts) const {
    return NamesWith(*rules, parts);
}

QString TraitPhenotypeName(const QStringList& names, const QString& unknownText) {
    const QString joined = names.join(QLatin1Char(' '));
    return joined.isEmpty() ? unknownText : joined;
}

} // namespace Traits
