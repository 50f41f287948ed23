#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// The result categories of one gene block; the codes index the per-category members of
// GeneticObject directly (index 0 is unused, and every accessor answers 0 or empty for it).
enum ResultCategory { GametesFirst = 1, GametesSecond = 2, Genotypes = 3, Phenotypes = 4 };

// The result types of a Punnett calculation (the page's radio buttons, `punnett --type`):
// types 1 to 4 list the combined results of one category and take its code (GametesFirst to
// Phenotypes); TraitsPhenotypes names the combined genotypes or phenotypes after a traits
// file; NoResultType (no button checked) lists none.
enum ResultType { NoResultType = 0, TraitsPhenotypes = 5 };

// A gamete, genotype or phenotype as its parts (allele tokens, chromosome items).
struct PartsEntry {
    QStringList parts;
    double frequency = 0.0;
};

// The same result as one text: the parts joined without separator.
struct TextEntry {
    QString text;
    double frequency = 0.0;
};

// The order of parts lists: QStringList's own (element by element, each by UTF-16 code
// unit, a list before any longer list it begins), with two elements that share their text
// (the copies of one allele text that long polyploid and polygene lists are made of) taken
// as equal without reading it.
struct PartsOrder {
    bool operator()(const QStringList& a, const QStringList& b) const;
};
// Frequency per parts list, in PartsOrder.
using PartsMap = std::map<QStringList, double, PartsOrder>;
// Frequency per joined text, in code-unit order.
using TextMap = QMap<QString, double>;

// Engine exceptions: thrown by value, caught as `GeneticSyntaxException&`, and shown as
// Message(): a fixed prefix followed directly by the detail.
class GeneticSyntaxException {
public:
    explicit GeneticSyntaxException(const QString& detail) : detail(detail) {}
    virtual ~GeneticSyntaxException() = default;
    virtual QString Message() const;
    QString Detail() const { return detail; }

protected:
    QString detail;
    mutable QString message;
};

class GeneticGenesNumberException : public GeneticSyntaxException {
public:
    using GeneticSyntaxException::GeneticSyntaxException;
    QString Message() const override;
};

class GeneticDistanceException : public GeneticSyntaxException {
public:
    using GeneticSyntaxException::GeneticSyntaxException;
    QString Message() const override;
};

// The genotype model of one gene block of a cross: the gametes of both parents, the
// offspring genotypes and phenotypes of this block alone. Complete once constructed, never
// changed afterwards; held through GeneticObjectPtr in block order.
//
// How a model fills itself (everything it needs is below, nothing else):
//  * Its constructor takes (first block text, second block text, lettersPerAllele), passes
//    them to the GeneticObject constructor, checks/prepares what it needs, and then calls
//    Build() as its last statement. Build() runs, in this order:
//      BuildGametes(first,  partsMaps[1], partsLists[1], totals[1]);
//      BuildGametes(second, partsMaps[2], partsLists[2], totals[2]);
//      BuildGenotypes();  BuildPhenotypes();  FinishResults();
//  * BuildGametes adds into the map it is given with AddFrequency (adding to a key that is
//    present sums the frequencies; one search of the map each), then sets the list with
//    EntriesOf(map) and the total.
//  * BuildGenotypes fills partsMaps[3] / partsLists[3] / totals[3]; BuildPhenotypes fills
//    partsMaps[4] / partsLists[4] / totals[4] and minPhenotypeFrequency (SmallestFrequency
//    gives the first smallest frequency in key order).
//  * FinishResults (called by Build) makes textMaps/textLists from partsLists; a model never
//    touches the text members itself.
//  * Bad input: throw GeneticSyntaxException (or a subclass) with the offending text as
//    detail; too few tokens: std::out_of_range. SplitAlleles (genotypenotation.h) cuts a
//    block or a chromosome into tokens.
//  * Totals start at 1.0; minPhenotypeFrequency starts at 1.0.
class GeneticObject {
public:
    virtual ~GeneticObject();
    GeneticObject(const GeneticObject&) = delete;
    GeneticObject& operator=(const GeneticObject&) = delete;

    // Read-only accessors. A category outside 1..4 yields 0 / empty. The *At accessors throw
    // std::out_of_range for an index past the end.
    quint32 EntryCount(int category) const;
    TextEntry TextEntryAt(quint32 index, int category) const;
    PartsEntry PartsEntryAt(quint32 index, int category) const;
    double FrequencyOf(const QString& text, int category) const; // 0.0 when absent
    QList<TextEntry> TextEntries(int category) const;
    double Total(int category) const;
    double MinPhenotypeFrequency() const { return minPhenotypeFrequency; }

    // Cheap views for loops over many results (no copies).
    const QList<TextEntry>& TextList(int category) const;
    const QList<PartsEntry>& PartsList(int category) const;

    // The offspring of gamete `first` of the first parent and gamete `second` of the second
    // (entry indices of categories 1 and 2): the index of its entry in category 3 (genotype)
    // or 4 (phenotype), the entry the cross counts that pair of gametes under. Used by the
    // Punnett square, one cell at a time. A model whose entries are not made from pairs of
    // gametes this way says how it chooses in its own comment. Indices past the gamete lists
    // and other categories give 0.
    virtual quint32 OffspringEntry(quint32 first, quint32 second, int category) const;
    // The position of `parts` among the entries of a category (the order of PartsList), or
    // -1 when no entry has exactly these parts.
    qint64 EntryIndexOf(const QStringList& parts, int category) const;

    QString FirstText() const { return first; }
    QString SecondText() const { return second; }
    int LettersPerAllele() const { return lettersPerAllele; }

protected:
    GeneticObject(const QString& first, const QString& second, int lettersPerAllele);

    virtual void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                              double& total) = 0;
    virtual void BuildGenotypes() = 0;
    virtual void BuildPhenotypes() = 0;

    // The genotype (category 3) or phenotype (category 4) parts of the offspring of two gametes
    // given by their parts, by the rule this model builds those lists with; OffspringEntry
    // finds the entry with these parts. The base gives an empty list (no rule known), for
    // which OffspringEntry takes the first entry.
    virtual QStringList OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                                       int category) const;

    // The whole computation; the last call of every model constructor.
    void Build();
    // Joined texts of every category from the parts lists (the first entry met keeps its
    // frequency when two parts lists join to the same text).
    void FinishResults();

    static void AddFrequency(PartsMap& map, const QStringList& parts, double frequency);
    // The same, searching first next to `near` (the place of the previous addition, for lists
    // added in order or in reverse order); returns the place of this one.
    static PartsMap::iterator AddFrequency(PartsMap& map, PartsMap::iterator near, const QStringList& parts,
                                           double frequency);
    static QList<PartsEntry> EntriesOf(const PartsMap& map);
    static double SmallestFrequency(const PartsMap& map);
    static bool ValidCategory(int category) { return category >= 1 && category <= 4; }

    QString first;
    QString second;
    int lettersPerAllele;
    double totals[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    PartsMap partsMaps[5];
    QList<PartsEntry> partsLists[5];
    QList<TextEntry> textLists[5];
    TextMap textMaps[5];
    double minPhenotypeFrequency = 1.0;
};

using GeneticObjectPtr = std::shared_ptr<GeneticObject>;
using GeneticModels = QList<GeneticObjectPtr>;
