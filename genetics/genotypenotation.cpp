/*
 * Reads the parent genotype notation. A text is cut left to right into gene blocks. A block's kind
 * comes from its first character and, when that character is plain, from the one after it, and
 * each kind fixes where the block ends. Runs of equal simple blocks are then merged into one
 * polygene block. ParseParentGenotypes tokenizes both parents, pairs their blocks by position,
 * requires equal counts and kinds, and builds one model per pair, turning each thrown exception
 * into a message. SplitAlleles uses the same classification at a finer grain, cutting a block into
 * allele tokens.
 */
#include "genetics/genotypenotation.h"

#include "genetics/linkedgenes.h"
#include "genetics/polygenes.h"
#include "genetics/polyploidgenes.h"
#include "genetics/simplegene.h"

#include <exception>

namespace {

// Kind of a block that starts with a plain character, taken from the character after it. The plain
// kinds before %, : and & have no case in either tokenizer, so a text containing them fails.
int KindOfNext(QChar next) {
    switch (next.unicode()) {
    case '<':
        return BlockPlainNamed;
    case '(':
        return BlockPlainChromosome;
    case '%':
        return BlockPlainDistance;
    case ':':
        return BlockPlainPolygenes;
    case '&':
        return BlockPlainPolyploid;
    default:
        return BlockSimple;
    }
}

// Position one past the `nth` occurrence of `c` at or after `from`; -1 when missing.
int PastNth(const QString& text, QChar c, int from, int nth) {
    int position = from;
    // Example: in "<A><a>" from 0 with nth 2, the '>' at 2 moves position to 3 and the one at 5
    // moves it to 6, one past the block.
    for (int found = 0; found < nth; ++found) {
        const int at = text.indexOf(c, position);
        if (at < 0)
            return -1;
        position = at + 1;
    }
    return position;
}

bool ContainsPlus(const QString& text) {
    return text.contains(QLatin1Char('+'));
}

} // namespace

// A delimiter decides the kind by itself; only a plain character looks ahead.
int ClassifyBlockStart(const QString& text, int position) {
    switch (text.at(position).unicode()) {
    case '<':
        return BlockNamedAllele;
    case '(':
        return BlockChromosome;
    case '%':
        return BlockDistance;
    case ':':
        return BlockPolygenes;
    case '&':
        return BlockPolyploid;
    default:
        break;
    }
    // For the last character the "next" one is the character itself, which is plain here.
    const QChar next = position + 1 < text.size() ? text.at(position + 1) : text.at(position);
    return KindOfNext(next);
}

bool TokenizeGenotype(const QString& text, int lettersPerAllele, QList<GeneBlock>& blocks) {
    blocks.clear();
    // A width below one would make a simple block end at or before its start, and start would
    // never advance.
    if (lettersPerAllele < 1)
        return false;
    QList<GeneBlock> raw;
    const int length = text.size();
    int start = 0;
    while (start < length) {
        const int kind = ClassifyBlockStart(text, start);
        // qint64 keeps start + 2 x lettersPerAllele from overflowing an int for a huge width; the
        // end is clamped to the text length only when the block text is cut.
        qint64 end = -1;
        switch (kind) {
        case BlockSimple:
            // A simple block holds two alleles: with one letter per allele "AaBb" gives "Aa" then
            // "Bb", and a short tail such as "A" is kept as it is.
            end = qint64(start) + 2 * qint64(lettersPerAllele);
            break;
        case BlockNamedAllele:
        case BlockPlainNamed:
            // Counting starts at the block itself, so the first '>' closes the first allele and
            // the second '>' closes the block, as in "<A1><A2>".
            end = PastNth(text, QLatin1Char('>'), start, 2);
            break;
        case BlockChromosome:
        case BlockPlainChromosome:
            end = PastNth(text, QLatin1Char(')'), start, 2);
            break;
        case BlockDistance:
            // The opening '%' sits at start, so it counts as the first of the two: "%12%" ends at
            // 4.
            end = PastNth(text, QLatin1Char('%'), start, 2);
            break;
        case BlockPolygenes:
            // Searching from start + 1 skips the opening ':' so that the next ':' closes the
            // group; ":AaBb:" ends at 6.
            end = PastNth(text, QLatin1Char(':'), start + 1, 1);
            break;
        case BlockPolyploid:
            end = PastNth(text, QLatin1Char('&'), start + 1, 1);
            break;
        // The plain kinds before %, : and & land here, so such a text cannot be split.
        default:
            return false;
        }
        // A missing closer, such as "<A1><A2" lacking its second '>', makes the whole text
        // unsplittable.
        if (end < 0)
            return false;
        GeneBlock block;
        block.kind = kind;
        // Both delimiters are dropped: start + 1 skips the opener and the length end - start - 2
        // stops before the closer, so ":AaBb:" keeps "AaBb".
        if (kind == BlockPolygenes || kind == BlockPolyploid)
            block.text = text.mid(start + 1, int(end) - start - 2);
        else
            block.text = text.mid(start, int(qMin<qint64>(end, length)) - start);
        raw.append(block);
        // An end at or past the text length marks the last block. An end beyond the text, possible
        // for a short simple tail, is never stored back into start.
        if (end >= length)
            break;
        start = int(end);
    }

    // Runs of simple blocks equal to the run's first block (case ignored) become one polygene
    // block; a block holding '+' never joins a run.
    for (int i = 0; i < raw.size();) {
        // Example with one letter per allele: "AaAaBb" gives "Aa", "Aa", "Bb", merged into "AaAa"
        // as polygenes and "Bb" left simple; "Aa" followed by "aA" also merges, since case is
        // ignored.
        GeneBlock block = raw.at(i);
        int next = i + 1;
        if (block.kind == BlockSimple) {
            const QString runFirst = block.text;
            while (next < raw.size() && raw.at(next).kind == BlockSimple &&
                   !ContainsPlus(raw.at(next).text) &&
                   raw.at(next).text.compare(runFirst, Qt::CaseInsensitive) == 0) {
                block.text += raw.at(next).text;
                ++next;
            }
            if (next > i + 1)
                block.kind = BlockPolygenes;
        }
        blocks.append(block);
        i = next;
    }
    return true;
}

// Mirrors TokenizeGenotype one level down. A simple start takes lettersPerAllele characters,
// clamped at the end. A named or chromosome start runs through its first closer, so "A<b>" is one
// token. A %, : or & delimiter is a token of its own, and a plain character directly before one of
// them makes the split fail.
bool SplitAlleles(const QString& text, int lettersPerAllele, QStringList& tokens) {
    tokens.clear();
    // Same guard as in TokenizeGenotype: a width of zero would never move start forward.
    if (lettersPerAllele < 1)
        return false;
    const int length = text.size();
    int start = 0;
    while (start < length) {
        int end = -1;
        switch (ClassifyBlockStart(text, start)) {
        case BlockSimple:
            end = int(qMin<qint64>(qint64(start) + lettersPerAllele, length));
            break;
        case BlockNamedAllele:
        case BlockPlainNamed:
            end = PastNth(text, QLatin1Char('>'), start, 1);
            break;
        case BlockChromosome:
        case BlockPlainChromosome:
            end = PastNth(text, QLatin1Char(')'), start, 1);
            break;
        case BlockDistance:
        case BlockPolygenes:
        case BlockPolyploid:
            end = start + 1;
            break;
        default:
            return false;
        }
        if (end < 0)
            return false;
        tokens.append(text.mid(start, end - start));
        start = end;
    }
    return true;
}

namespace {

// Any exception thrown while cutting, not only a syntax failure, is reported as an unsplittable
// parent.
bool SafeTokenize(const QString& text, int lettersPerAllele, QList<GeneBlock>& blocks) {
    try {
        return TokenizeGenotype(text, lettersPerAllele, blocks);
    } catch (...) {
        return false;
    }
}

// Distance blocks give no model; ParseParentGenotypes only checks that their kinds match and
// appends nothing for them.
GeneticObjectPtr MakeModel(int kind, const QString& first, const QString& second, int lettersPerAllele) {
    switch (kind) {
    case BlockSimple:
    case BlockNamedAllele:
    case BlockPlainNamed:
        return std::make_shared<SimpleGene>(first, second, lettersPerAllele);
    case BlockChromosome:
    case BlockPlainChromosome:
        return std::make_shared<LinkedGenes>(first, second, lettersPerAllele);
    case BlockPolygenes:
        return std::make_shared<PolyGenes>(first, second, lettersPerAllele);
    case BlockPolyploid:
        return std::make_shared<PolyploidGenes>(first, second, lettersPerAllele);
    default:
        return nullptr;
    }
}

} // namespace

bool ParseParentGenotypes(const QString& first, const QString& second, int lettersPerAllele,
                          GeneticModels& models, QList<EngineMessage>& messages) {
    QList<GeneBlock> firstBlocks;
    // The first parent is cut and checked before the second, so when both are broken only the
    // first parent's message is added.
    if (!SafeTokenize(first, lettersPerAllele, firstBlocks)) {
        messages.append(EngineMessage(MessageId::FirstParentUnsplit, first));
        return false;
    }
    QList<GeneBlock> secondBlocks;
    if (!SafeTokenize(second, lettersPerAllele, secondBlocks)) {
        messages.append(EngineMessage(MessageId::SecondParentUnsplit, second));
        return false;
    }
    // i is declared outside the try so that the catch-all can name the block pair whose model was
    // being built.
    int i = 0;
    try {
        // Both texts, for the messages; built only when one is needed, since a long text holds
        // many blocks.
        const auto both = [&] { return first + QLatin1Char(' ') + second; };
        for (i = 0; i < firstBlocks.size(); ++i) {
            // With differing block counts this throws at i = 0, before any model is built.
            if (firstBlocks.size() != secondBlocks.size())
                throw GeneticGenesNumberException(both());
            if (firstBlocks.at(i).kind != secondBlocks.at(i).kind)
                throw GeneticSyntaxException(both());
            // The loop itself throws only the count and syntax exceptions, so the
            // GeneticDistanceException handler below is reached only from this call.
            GeneticObjectPtr model = MakeModel(firstBlocks.at(i).kind, firstBlocks.at(i).text,
                                               secondBlocks.at(i).text, lettersPerAllele);
            if (model)
                models.append(model);
        }
    } catch (const GeneticDistanceException& e) {
        messages.append(EngineMessage(MessageId::WrongDistance, e.Detail()));
        return false;
    } catch (const GeneticGenesNumberException& e) {
        messages.append(EngineMessage(MessageId::GenesNumberDiffers, e.Detail()));
        return false;
    } catch (const GeneticSyntaxException& e) {
        messages.append(EngineMessage(MessageId::WrongSyntax, e.Detail()));
        return false;
    } catch (...) {
        // value(i) gives an empty block for an index out of range, so this message can always be
        // built.
        messages.append(EngineMessage(MessageId::BlockUnbuilt, firstBlocks.value(i).text + QLatin1Char(' ') +
                                                                   secondBlocks.value(i).text));
        return false;
    }
    return true;
}
