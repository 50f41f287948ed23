/*
 * The shared base of the gene-block models: accessors over per-category arrays indexed 1 to 4, the
 * fixed Build sequence, the offspring lookup behind Punnett square cells, and helpers that sum
 * frequencies. The subclass's Build* overrides fill partsMaps, partsLists and totals, and
 * FinishResults then derives textMaps and textLists from partsLists. Looking up by parts relies on
 * partsLists being sorted in PartsOrder, which holds because EntriesOf copies a PartsMap in its
 * key order. The engine exceptions also take their message texts from the shared message table
 * here.
 */
#include "genetics/geneticobject.h"

#include "genetics/enginemessage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// The fixed beginnings are those of the engine's messages (enginemessage.cpp).
QString GeneticSyntaxException::Message() const {
    // Message() is const, so it fills the mutable member, rebuilding it from the detail on every
    // call, and returns a copy.
    message = EngineMessage(MessageId::WrongSyntax, detail).text;
    return message;
}

QString GeneticGenesNumberException::Message() const {
    message = EngineMessage(MessageId::GenesNumberDiffers, detail).text;
    return message;
}

QString GeneticDistanceException::Message() const {
    message = EngineMessage(MessageId::WrongDistance, detail).text;
    return message;
}

GeneticObject::GeneticObject(const QString& first, const QString& second, int lettersPerAllele)
    : first(first), second(second), lettersPerAllele(lettersPerAllele) {}

GeneticObject::~GeneticObject() = default;

// This counts parts entries, but the text list of a category can be shorter when parts lists join
// to the same text, so TextEntryAt must be bounded by TextList's size, not by this count.
quint32 GeneticObject::EntryCount(int category) const {
    return ValidCategory(category) ? quint32(partsLists[category].size()) : 0u;
}

// An invalid category quietly gives an empty entry, while a valid category with an index past the
// end throws.
TextEntry GeneticObject::TextEntryAt(quint32 index, int category) const {
    if (!ValidCategory(category))
        return TextEntry();
    const QList<TextEntry>& list = textLists[category];
    if (index >= quint32(list.size()))
        throw std::out_of_range("TextEntryAt: index past the end");
    return list.at(int(index));
}

PartsEntry GeneticObject::PartsEntryAt(quint32 index, int category) const {
    if (!ValidCategory(category))
        return PartsEntry();
    const QList<PartsEntry>& list = partsLists[category];
    if (index >= quint32(list.size()))
        throw std::out_of_range("PartsEntryAt: index past the end");
    return list.at(int(index));
}

double GeneticObject::FrequencyOf(const QString& text, int category) const {
    if (!ValidCategory(category))
        return 0.0;
    return textMaps[category].value(text, 0.0);
}

QList<TextEntry> GeneticObject::TextEntries(int category) const {
    return ValidCategory(category) ? textLists[category] : QList<TextEntry>();
}

double GeneticObject::Total(int category) const {
    return ValidCategory(category) ? totals[category] : 0.0;
}

// An invalid category gets a function-local static empty list, so the returned reference is always
// usable.
const QList<TextEntry>& GeneticObject::TextList(int category) const {
    static const QList<TextEntry> none;
    return ValidCategory(category) ? textLists[category] : none;
}

const QList<PartsEntry>& GeneticObject::PartsList(int category) const {
    static const QList<PartsEntry> none;
    return ValidCategory(category) ? partsLists[category] : none;
}

QStringList GeneticObject::OffspringParts(const QStringList&, const QStringList&, int) const {
    return QStringList();
}

// A result of 0 is also a real entry index, so 0 does not mark failure. With the base
// OffspringParts, the empty parts match no entry unless one has empty parts, so every pair of
// gametes maps to entry 0.
quint32 GeneticObject::OffspringEntry(quint32 first, quint32 second, int category) const {
    if ((category != Genotypes && category != Phenotypes) || first >= EntryCount(GametesFirst) ||
        second >= EntryCount(GametesSecond))
        return 0;
    const QStringList parts = OffspringParts(partsLists[GametesFirst].at(int(first)).parts,
                                             partsLists[GametesSecond].at(int(second)).parts, category);
    const qint64 index = EntryIndexOf(parts, category);
    return index < 0 ? 0u : quint32(index);
}

// lower_bound needs the list sorted in PartsOrder. The exact != check then turns "first entry not
// below" into a hit or a miss.
qint64 GeneticObject::EntryIndexOf(const QStringList& parts, int category) const {
    if (!ValidCategory(category))
        return -1;
    const QList<PartsEntry>& list = partsLists[category];
    const auto it =
        std::lower_bound(list.cbegin(), list.cend(), parts,
                         [](const PartsEntry& entry, const QStringList& key) { return PartsOrder()(entry.parts, key); });
    if (it == list.cend() || it->parts != parts)
        return -1;
    return qint64(it - list.cbegin());
}

// FinishResults must come last, because it reads the partsLists that the four build calls filled.
void GeneticObject::Build() {
    BuildGametes(first, partsMaps[GametesFirst], partsLists[GametesFirst], totals[GametesFirst]);
    BuildGametes(second, partsMaps[GametesSecond], partsLists[GametesSecond], totals[GametesSecond]);
    BuildGenotypes();
    BuildPhenotypes();
    FinishResults();
}

// Each category's map and list are cleared and rebuilt from partsLists, so a second call gives the
// same result.
void GeneticObject::FinishResults() {
    for (int category = 1; category <= 4; ++category) {
        TextMap& map = textMaps[category];
        map.clear();
        for (const PartsEntry& entry : partsLists[category]) {
            const QString text = entry.parts.join(QString());
            // One search: the first entry of a text keeps its frequency.
            const auto place = map.lowerBound(text);
            if (place == map.end() || place.key() != text)
                map.insert(place, text, entry.frequency);
        }
        QList<TextEntry>& list = textLists[category];
        list.clear();
        list.reserve(map.size());
        // The text list follows the QMap's code-unit order of the joined text, which can differ
        // from the PartsOrder of partsLists.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            list.append(TextEntry{it.key(), it.value()});
    }
}

// A QStringList holds its strings side by side, and a string is one pointer to its shared
// text: a run of elements that share their texts is passed over by comparing those
// pointers a block at a time.
static_assert(sizeof(QString) == sizeof(void*) && !QTypeInfo<QString>::isLarge && !QTypeInfo<QString>::isStatic,
              "QStringList keeps its strings side by side");

// When either list is empty, the shorter list comes first, and two empty lists give false.
bool PartsOrder::operator()(const QStringList& a, const QStringList& b) const {
    const int common = qMin(a.size(), b.size());
    if (common == 0)
        return a.size() < b.size();
    const QString* x = &*a.cbegin();
    const QString* y = &*b.cbegin();
    constexpr int block = 32;
    int i = 0;
    while (i < common) {
        // A block of 32 equal QString objects means 32 identical data pointers, so those elements
        // are equal and are skipped. The last fewer than 32 elements, or a block that differs, are
        // checked one at a time.
        if (i + block <= common && std::memcmp(x + i, y + i, block * sizeof(QString)) == 0) {
            i += block;
            continue;
        }
        // The same text pointer and the same size mean the same text, so the code-unit compare is
        // run only when either differs.
        if (x[i].constData() != y[i].constData() || x[i].size() != y[i].size()) {
            const int order = x[i].compare(y[i]);
            if (order != 0)
                return order < 0;
        }
        ++i;
    }
    return a.size() < b.size();
}

// emplace does not overwrite an existing key, so a duplicate key has its frequency added to the
// stored one.
void GeneticObject::AddFrequency(PartsMap& map, const QStringList& parts, double frequency) {
    const auto added = map.emplace(parts, frequency);
    if (!added.second)
        added.first->second += frequency;
}

// emplace_hint returns the existing element for a duplicate key, and an unchanged size is how a
// duplicate is detected. The returned iterator is meant to be the hint for the next addition.
PartsMap::iterator GeneticObject::AddFrequency(PartsMap& map, PartsMap::iterator near, const QStringList& parts,
                                               double frequency) {
    const size_t before = map.size();
    const auto place = map.emplace_hint(near, parts, frequency);
    if (map.size() == before)
        place->second += frequency;
    return place;
}

QList<PartsEntry> GeneticObject::EntriesOf(const PartsMap& map) {
    QList<PartsEntry> list;
    list.reserve(map.size());
    for (const auto& entry : map)
        list.append(PartsEntry{entry.first, entry.second});
    return list;
}

// The strict < keeps the first smallest frequency in key order. An empty map returns 1.0.
double GeneticObject::SmallestFrequency(const PartsMap& map) {
    bool any = false;
    double smallest = 1.0;
    for (const auto& entry : map) {
        if (!any || entry.second < smallest) {
            smallest = entry.second;
            any = true;
        }
    }
    return smallest;
}
