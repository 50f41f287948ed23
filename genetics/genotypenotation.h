#pragma once
#include "genetics/enginemessage.h"
#include "genetics/geneticobject.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a parent text is cut into gene blocks and a block into allele tokens.
// Delimiters: < > a multi-character allele, ( ) a chromosome of linked genes, % a map
// distance, : a group of polygenes, & a polyploid gene; every other character is an allele
// character (no white-space handling: callers trim the parent texts).

// The kind of a block, decided by its first character and, for a plain one, the next.
enum BlockKind {
    BlockSimple = 2,          // plain + plain           -> SimpleGene (runs may merge into 9)
    BlockNamedAllele = 3,     // <                       -> SimpleGene
    BlockPlainNamed = 4,      // plain + <               -> SimpleGene
    BlockChromosome = 5,      // (                       -> LinkedGenes
    BlockPlainChromosome = 6, // plain + (               -> LinkedGenes
    BlockDistance = 7,        // %                       -> no model (compared only)
    BlockPlainDistance = 8,   // plain + %               -> cannot be split
    BlockPolygenes = 9,       // : or a merged run of 2s -> PolyGenes
    BlockPlainPolygenes = 10, // plain + :               -> cannot be split
    BlockPolyploid = 11,      // &                       -> PolyploidGenes
    BlockPlainPolyploid = 12, // plain + &               -> cannot be split
};

struct GeneBlock {
    QString text; // for kinds 9 and 11 only the characters between the two delimiters
    int kind = 0;
};

inline bool operator==(const GeneBlock& a, const GeneBlock& b) {
    return a.kind == b.kind && a.text == b.text;
}

// The kind of the token or block starting at `position` of `text` (position must be valid).
int ClassifyBlockStart(const QString& text, int position);

// Cuts a parent text into blocks and merges runs of equal simple blocks into polygenes.
// Returns false when the text cannot be split (blocks is then unspecified).
bool TokenizeGenotype(const QString& text, int lettersPerAllele, QList<GeneBlock>& blocks);

// Cuts a block (or a chromosome) into allele tokens.
bool SplitAlleles(const QString& text, int lettersPerAllele, QStringList& tokens);

// Turns the two (trimmed) parent texts into one model per block pair, appended to `models`
// in block order (the list is not cleared first). On failure returns false and appends the
// messages to show, in order, to `messages`; models built before the failure stay.
bool ParseParentGenotypes(const QString& first, const QString& second, int lettersPerAllele,
                          GeneticModels& models, QList<EngineMessage>& messages);
