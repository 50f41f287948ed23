#pragma once
// Hand-made crosses for the trait tests: per gene the entries (parts list, probability) a
// model would give, combined like the engine combines them (the first gene varies fastest).
#include "genetics/traitphenotypes.h"

#include <QPair>

#include <algorithm>

using GeneEntries = QList<QPair<QStringList, double>>;

// The genotypes (category 3) or phenotypes (category 4) of one simple gene: the parents'
// alleles crossed, a genotype holding both alleles in code-unit order, a phenotype the
// allele that sorts first.
inline GeneEntries SimpleGeneEntries(const QStringList& first, const QStringList& second, int category) {
    QMap<QStringList, double> entries;
    for (const QString& a : first) {
        for (const QString& b : second) {
            QStringList parts;
            if (category == 3)
                parts = a < b ? QStringList{a, b} : QStringList{b, a};
            else
                parts = QStringList{std::min(a, b)};
            entries[parts] += 0.25;
        }
    }
    GeneEntries list;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        list.append({it.key(), it.value()});
    return list;
}

// The same for one-letter alleles written as a genotype: "Aa".
inline GeneEntries SimpleGeneEntries(const QString& first, const QString& second, int category) {
    return SimpleGeneEntries(QStringList{first.left(1), first.mid(1, 1)},
                             QStringList{second.left(1), second.mid(1, 1)}, category);
}

inline quint64 CombinedCountOf(const QList<GeneEntries>& genes) {
    quint64 count = 1;
    for (const GeneEntries& gene : genes)
        count *= quint64(gene.size());
    return count;
}

// Combined result number `index` (1-based): the first gene varies fastest.
inline Traits::CombinedResult CombinedResultOf(const QList<GeneEntries>& genes, quint64 index) {
    Traits::CombinedResult result;
    quint64 rest = index - 1;
    for (const GeneEntries& gene : genes) {
        const auto& entry = gene.at(int(rest % quint64(gene.size())));
        rest /= quint64(gene.size());
        result.text += entry.first.join(QString());
        result.parts.append(entry.first);
        result.probability *= entry.second;
    }
    return result;
}

inline Traits::CombinedResultSource SourceOf(const QList<GeneEntries>& genes) {
    return [genes](quint64 index) { return CombinedResultOf(genes, index); };
}

// The trait phenotypes of a cross, as shown names with their probabilities.
inline QMap<QString, double> NamedPhenotypes(const Traits::TraitTable& table,
                                             const QList<GeneEntries>& genes) {
    Traits::TraitPhenotypeData data;
    EngineMessage message;
    QMap<QString, double> named;
    if (!Traits::FillTraitPhenotypes(table, CombinedCountOf(genes), SourceOf(genes), data, message))
        return named;
    for (const Traits::TraitPhenotypeEntry& entry : data.traitPhenotypes)
        named.insert(Traits::TraitPhenotypeName(entry.names), entry.probability);
    return named;
}
