#pragma once
#include "genetics/combinednumbering.h"
#include "genetics/enginemessage.h"
#include "genetics/geneticobject.h"
#include "genetics/genotypenotation.h"
#include "genetics/traitnaming.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class PolyGenes;

// The Punnett square of a cross, built from its block models.
//
// Rows are the combined gametes of the first parent, columns those of the second, in the
// textbook layout: the first gene block varies slowest, and within a block its gametes come
// in the block's own entry order (the gametes list read from the bottom up), so AaBb gives
// AB, Ab, aB, ab. A block of polygenes keeps its genes apart instead (AaAa gives AA, Aa, aA,
// aa, a quarter each; see PolyGenes::GeneGameteCount), so that each cell has one exact
// phenotype and the cells of a class add up to the phenotype list. Cell (r, c) is the offspring of row gamete
// r and column gamete c: its genotype (the text the genotype list shows), its class and its probability p(r)
// x p(c).
//
// Nothing of the size of the square is kept: a cell is worked out from (r, c) when asked,
// through one small table per group of blocks. What is kept grows with the number of
// classes (the legend) and, when cells are coloured by trait phenotypes, with the number of
// combined genotypes or phenotypes (each is named once, as the traits view names them).
namespace GeneticSquare {

// What gives the cells their classes and colours.
enum class Coloring {
    Phenotypes,      // the text the phenotype list shows
    Genotypes,       // the text the genotype list shows
    TraitPhenotypes, // the trait names the traits view gives
};

struct Options {
    Coloring coloring = Coloring::Phenotypes;
    // Trait phenotypes: the trait table of the loaded traits file, and whether the names come
    // from the phenotypes ("From Phenotypes") or from the genotypes.
    Traits::TraitTable traitTable;
    bool fromPhenotypes = false;
    QString unknownTrait = QStringLiteral("unknown"); // the name of a result no rule names
};

// One gamete on an axis.
struct AxisGamete {
    QString text;
    double probability = 0.0;
};

struct Cell {
    QString genotype;
    QString className;
    int classIndex = -1; // the class's position in the legend (-1 when there is no legend)
    double probability = 0.0;
};

// One entry of the legend.
struct SquareClass {
    quint64 id = 0;    // the class within its square (Square::className gives its name)
    quint32 color = 0; // 0xRRGGBB
    quint64 cells = 0;
    double probability = 0.0;
};

// The largest square: more cells than this are refused before anything is built.
constexpr quint64 MaxCells = 2147483647u;
// The most classes the legend ranks; beyond them the cells still get steady colours (one per
// class, from the class alone), but there is no legend and no ratio.
constexpr quint64 MaxLegendClasses = quint64(1) << 22;
// The most combined genotypes or phenotypes that are named for the trait-phenotype colours.
constexpr quint64 MaxNamedResults = quint64(1) << 22;

// The number of cells of the square of these models (rows x columns), saturating at the
// largest quint64.
quint64 CellCount(const GeneticModels& models);

// The refusal of a square of more than MaxCells cells, and of trait-phenotype colours for
// more than MaxNamedResults results.
EngineMessage SizeRefusal();
EngineMessage NamingRefusal();

// The colours of the classes: the Okabe-Ito palette without its black (the cell texts are
// written over the colours), then a fixed set of saturated colours, then further saturated
// hues from the golden angle. No greys.
quint32 PaletteColor(quint64 index);
int FixedPaletteSize();

class Square {
public:
    Square() = default;

    // Builds the square of the models (their gametes, genotypes and phenotypes must be
    // complete). Returns false with `refusal` set when the square has more than MaxCells
    // cells or the trait names would need more than MaxNamedResults results; the square is
    // then empty. May throw std::bad_alloc.
    bool build(const GeneticModels& models, const Options& options, EngineMessage* refusal = nullptr);
    void clear();

    bool isEmpty() const { return rows == 0 || columns == 0; }
    quint64 rowCount() const { return rows; }
    quint64 columnCount() const { return columns; }
    Coloring coloring() const { return coloringUsed; }

    AxisGamete rowGamete(quint64 row) const;
    AxisGamete columnGamete(quint64 column) const;
    Cell cell(quint64 row, quint64 column) const;
    // The genotype of a cell, and those of a whole row, each after `separator` and passed
    // through `quote` when one is given (the text grid of `punnett square`, a row at a time).
    QString genotype(quint64 row, quint64 column) const;
    void appendRowGenotypes(quint64 row, QString& out, QChar separator,
                            QString (*quote)(const QString&) = nullptr) const;

    // The colour index of every cell (rows[i], columns[j]) into out[i * columns.size() + j]:
    // the class's position in the legend, or, when there is no legend, a steady index of the
    // class beyond the ranked ones. PaletteColor gives the colour.
    void colorIndices(const std::vector<quint64>& rowList, const std::vector<quint64>& columnList,
                      std::vector<quint32>& out) const;
    quint32 colorOfIndex(quint32 index) const { return PaletteColor(index); }

    // The legend: one entry per class that has cells, by decreasing probability, ties by the
    // first cell reading the square row by row. Empty when there are more than
    // MaxLegendClasses classes.
    const QVector<SquareClass>& legend() const { return classes; }
    QString className(const SquareClass& entry) const;
    quint64 classCount() const { return classTotal; }
    // The total of the coloured view (the "Total :" of the phenotype or genotype list, or of
    // the trait phenotypes named from them).
    double total() const { return viewTotal; }
    // The whole-number ratio of the legend ("9:3:3:1"), or empty.
    QString ratio() const { return ratioText; }

private:
    // Consecutive blocks whose gamete pairs fit one table: per pair of combined gametes of
    // the group, the part of the class key it gives. A block with too many gamete pairs
    // forms a group alone without a table and asks its model for each cell.
    struct Group {
        int firstBlock = 0, blockCount = 0;
        quint32 rowRadix = 1, columnRadix = 1;
        std::vector<quint32> table; // rowRadix x columnRadix, empty: ask the model
        // The genotype texts of the group's pairs, for groups of few pairs (else asked).
        std::vector<QString> genotypes;
        quint64 keyWeight = 1; // of the lone block without a table
    };
    struct Block {
        const GeneticObject* model = nullptr;
        const PolyGenes* genes = nullptr; // polygenes: the axes keep the genes apart
        quint32 rowRadix = 1, columnRadix = 1, classRadix = 1;
        quint64 rowWeight = 1, columnWeight = 1, keyWeight = 1; // first block slowest
        int category = Phenotypes;                              // the category whose entries make the class
    };

    quint32 digit(quint64 index, const Block& block, bool row) const;
    // The genotype or phenotype entry of a cell of one block, and a block's gamete on an axis.
    quint32 offspring(const Block& block, quint32 row, quint32 column, int category) const;
    AxisGamete blockGamete(const Block& block, quint32 index, bool row) const;
    quint64 classKeyOf(quint64 row, quint64 column, std::vector<quint32>* entries) const;
    quint64 groupDigit(quint64 index, const Group& group, bool row) const;
    void buildGroups();
    void buildLegend(const Options& options);
    quint32 colorIndexOfKey(quint64 key) const;

    GeneticModels heldModels; // the square keeps its models alive
    std::vector<Block> blocks;
    std::vector<Group> groups;
    // Rows, columns and class keys, each numbered with the first block slowest.
    ResultNumbering rowNumbering, columnNumbering, keyNumbering;
    quint64 rows = 0, columns = 0;
    Coloring coloringUsed = Coloring::Phenotypes;
    int keyCategory = Phenotypes;
    quint64 keyCount = 1; // class keys: the product of the blocks' entry counts

    // Trait phenotypes: the class of each key, and their names.
    std::vector<quint32> traitClassOfKey;
    QStringList traitClassNames;

    std::vector<qint32> rankOfClass; // per class (key, or trait class): position in the legend, or -1
    QVector<SquareClass> classes;
    quint64 classTotal = 0;
    double viewTotal = 0.0;
    QString ratioText;
};

} // namespace GeneticSquare
