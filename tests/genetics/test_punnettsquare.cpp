/*
 * Tests GeneticSquare::Square, the Punnett square built from two parsed parents. It checks the row
 * and column gametes, cell genotypes, class names and probabilities, the legend with its colours,
 * and the ratio text. The helpers parse parent texts into models, rebuild the results lists by
 * walking every ResultObject, and print axes, grid and legend as plain text. A square is read only
 * after build succeeds. Several tests check the square against lists built by ApplyAll from the
 * same models, so both views of one cross must agree. Size limits and the colour palette are
 * tested on their own.
 */
#include "genetics/combinedresults.h"
#include "genetics/genotypenotation.h"
#include "genetics/punnettsquare.h"
#include "genetics/traitsfile.h"

#include <QMap>
#include <QtTest>

#include <cmath>

using namespace GeneticSquare;

namespace {

// qFatal ends the whole run when a parent text fails to parse, since every check that follows
// needs the models.
GeneticModels Models(const QString& first, const QString& second, int letters = 1) {
    GeneticModels models;
    QList<EngineMessage> messages;
    if (!ParseParentGenotypes(first, second, letters, models, messages))
        qFatal("cannot parse %s x %s", qPrintable(first), qPrintable(second));
    return models;
}

// The list of a category as the results table shows it, by text: text -> probability.
QMap<QString, double> ListOf(const GeneticModels& models, int category) {
    // Results are numbered from 1 to Count.
    CombinedCount count(category);
    ApplyAll(count, models);
    QMap<QString, double> list;
    // Several indices can carry the same text, so their probabilities are added per text.
    for (quint64 i = 1; i <= count.Count(); ++i) {
        GeneticResult::ResultObject result(i, category);
        ApplyAll(result, models);
        list[result.text] += result.probability;
    }
    return list;
}

// rows picks the row gametes when true and the column gametes otherwise.
QStringList Axis(const Square& square, bool rows) {
    QStringList texts;
    const quint64 n = rows ? square.rowCount() : square.columnCount();
    for (quint64 i = 0; i < n; ++i)
        texts << (rows ? square.rowGamete(i).text : square.columnGamete(i).text);
    return texts;
}

// The genotypes of the square row by row: cells blank separated, rows separated by " / ".
QString Grid(const Square& square) {
    QStringList lines;
    for (quint64 r = 0; r < square.rowCount(); ++r) {
        QStringList cells;
        for (quint64 c = 0; c < square.columnCount(); ++c)
            cells << square.cell(r, c).genotype;
        lines << cells.join(QLatin1Char(' '));
    }
    return lines.join(QStringLiteral(" / "));
}

// "class:cells" per legend entry, blank separated.
QString Legend(const Square& square) {
    QStringList entries;
    for (const SquareClass& entry : square.legend())
        entries << square.className(entry) + QLatin1Char(':') + QString::number(entry.cells);
    return entries.join(QLatin1Char(' '));
}

// The keys must match exactly, and each value must lie within 1e-12 of the expected one. A failure
// prints both values with 17 digits.
void CompareLists(const QMap<QString, double>& actual, const QMap<QString, double>& expected) {
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(std::fabs(actual.value(it.key()) - it.value()) < 1e-12,
                 qPrintable(it.key() + QLatin1Char(' ') + QString::number(actual.value(it.key()), 'g', 17) +
                            QLatin1String(" != ") + QString::number(it.value(), 'g', 17)));
}

// Splits the colour into its red, green and blue bytes.
bool IsGrey(quint32 rgb) {
    const int r = int(rgb >> 16) & 0xFF, g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
    // A colour counts as grey when its largest and smallest channels differ by less than 40.
    // 0x808080 differs by 0, while 0xE69F00 differs by 230.
    return std::max({r, g, b}) - std::min({r, g, b}) < 40;
}

} // namespace

class TestPunnettSquare : public QObject {
    Q_OBJECT
private slots:
    void axesAndCells_data();
    void axesAndCells();
    void sumsMatchTheLists_data();
    void sumsMatchTheLists();
    void legendAndRatio_data();
    void legendAndRatio();
    void colorsFollowTheLegend_data();
    void colorsFollowTheLegend();
    void paletteHasNoBlackAndNoGrey();
    void refusesMoreThanMaxCells();
    void twelveGenesMakeA4096Square();
    void traitPhenotypeClasses();
};

// Each row gives the first parent's gametes down the side, the second's across the top, and the
// grid of cell genotypes row by row.
void TestPunnettSquare::axesAndCells_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("letters");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("grid");
    QTest::newRow("monohybrid") << "Aa"
                                << "Aa" << 1 << QStringList{"A", "a"} << QStringList{"A", "a"}
                                << "AA Aa / Aa aa";
    // The first gene changes slowest along an axis: AB, Ab, aB, ab.
    QTest::newRow("dihybrid: the first gene slowest") << "AaBb"
                                                      << "aabb" << 1 << QStringList{"AB", "Ab", "aB", "ab"}
                                                      << QStringList{"ab"} << "AaBb / Aabb / aaBb / aabb";
    QTest::newRow("named alleles") << "<IA><i>"
                                   << "<IB><i>" << 1 << QStringList{"<IA>", "<i>"}
                                   << QStringList{"<IB>", "<i>"} << "<IA><IB> <IA><i> / <IB><i> <i><i>";
    QTest::newRow("two letters per allele")
        << "A1a1"
        << "A1A1" << 2 << QStringList{"A1", "a1"} << QStringList{"A1"} << "A1A1 / A1a1";
    // The linked parent gives four gametes, while the cells show the genes without brackets.
    QTest::newRow("linked with recombinants")
        << "(A%10%B)(ab)"
        << "(ab)(ab)" << 1 << QStringList{"(AB)", "(Ab)", "(aB)", "(ab)"} << QStringList{"(ab)"}
        << "AaBb / Aabb / aaBb / aabb";
    // A sex-chromosome cell writes its chromosomes first and then its alleles. Y(-) adds no
    // allele, so X(A) with Y(-) gives XYA.
    QTest::newRow("sex chromosomes") << "X(A)X(a)"
                                     << "X(A)Y(-)" << 1 << QStringList{"X(A)", "X(a)"}
                                     << QStringList{"X(A)", "Y(-)"} << "XXAA XYA / XXAa XYa";
    QTest::newRow("polyploid, gametes of two copies")
        << "&AAaa%2%&"
        << "&aaaa%2%&" << 1 << QStringList{"AA", "Aa", "aa"} << QStringList{"aa"} << "AAaa / Aaaa / aaaa";
    // Polygenes keep their genes apart on the axes (the polymeric square): the first gene
    // slowest, the dominant allele first; the cells show the genotype list's texts.
    QTest::newRow("polygenes") << "AaAa"
                               << "aaaa" << 1 << QStringList{"AA", "Aa", "aA", "aa"} << QStringList{"aa"}
                               << "AAaa / Aaaa / Aaaa / aaaa";
    QTest::newRow("polygenes, both parents")
        << "AaAa"
        << "AaAa" << 1 << QStringList{"AA", "Aa", "aA", "aa"} << QStringList{"AA", "Aa", "aA", "aa"}
        << "AAAA AAAa AAAa AAaa / AAAa AAaa AAaa Aaaa / "
           "AAAa AAaa AAaa Aaaa / AAaa Aaaa Aaaa aaaa";
    // A polygene gene that is homozygous adds no split, so each side has only two gametes.
    QTest::newRow("polygenes, a homozygous gene")
        << "AAAa"
        << "aaAa" << 1 << QStringList{"AA", "Aa"} << QStringList{"aA", "aa"} << "AAAa AAaa / AAaa Aaaa";
    QTest::newRow("polygenes and a gene")
        << "AaAaBb"
        << "aaaabb" << 1 << QStringList{"AAB", "AAb", "AaB", "Aab", "aAB", "aAb", "aaB", "aab"}
        << QStringList{"aab"} << "AAaaBb / AAaabb / AaaaBb / Aaaabb / AaaaBb / Aaaabb / aaaaBb / aaaabb";
    // A plain gene with a linked pair gives 2 x 2 = 4 gametes. The plain gene changes slowest
    // because it comes first.
    QTest::newRow("a mixed cross") << "Aa(AB)(ab)"
                                   << "aa(ab)(ab)" << 1 << QStringList{"A(AB)", "A(ab)", "a(AB)", "a(ab)"}
                                   << QStringList{"a(ab)"} << "AaAaBb / Aaaabb / aaAaBb / aaaabb";
}

void TestPunnettSquare::axesAndCells() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, letters);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, columns);
    QFETCH(QString, grid);
    // The letters argument sets how many characters make one allele when the texts are parsed.
    const GeneticModels models = Models(first, second, letters);
    Square square;
    QVERIFY(square.build(models, Options()));
    QCOMPARE(Axis(square, true), rows);
    QCOMPARE(Axis(square, false), columns);
    QCOMPARE(Grid(square), grid);
    // Every cell's genotype is a text of the genotype list.
    const QMap<QString, double> genotypes = ListOf(models, Genotypes);
    for (quint64 r = 0; r < square.rowCount(); ++r)
        for (quint64 c = 0; c < square.columnCount(); ++c)
            QVERIFY(genotypes.contains(square.cell(r, c).genotype));
}

// One cross for each kind of block and for their mixtures, so the sums are checked for every model
// type.
void TestPunnettSquare::sumsMatchTheLists_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("dihybrid") << "AaBb"
                              << "AaBb";
    QTest::newRow("codominant named alleles") << "<IA><i>Bb"
                                              << "<IB><i>bb";
    QTest::newRow("linked, two intervals") << "(A%10%B%20%C)(abc)"
                                           << "(A%10%B%20%C)(abc)";
    QTest::newRow("sex-linked and a gene") << "X(A)X(a)Bb"
                                           << "X(a)Y(-)Bb";
    QTest::newRow("polyploid by chromatids") << "&!AAaa%2%&"
                                             << "&AAaa%2%&";
    QTest::newRow("polyploid of every size") << "&Aaa&"
                                             << "&AAa&";
    QTest::newRow("polygenes the gametes decide") << "AaAA"
                                                  << "aaaa";
    // Polygene cells whose phenotype depends on which genes carry the dominant alleles.
    QTest::newRow("polygenes") << "AaAaAa"
                               << "AaAaaa";
    QTest::newRow("polygenes, each kind of gene") << "AaAaAAAaaa"
                                                  << "AaaaAaAAAa";
    QTest::newRow("polygenes between colons") << ":AaBbCc:"
                                              << ":AabbCC:";
    QTest::newRow("mixed") << "Aa(A%10%B)(ab)&AAaa%2%&"
                           << "Aa(ab)(ab)&Aaaa%2%&";
    QTest::newRow("mixed with polygenes") << "AaAaBb(A%10%B)(ab)"
                                          << "AaAaBb(ab)(ab)";
}

// For both colourings, the cell probabilities are added up by genotype and by class. These sums
// must equal the matching lists, and all cells together must sum to 1.
void TestPunnettSquare::sumsMatchTheLists() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const GeneticModels models = Models(first, second);
    for (const Coloring coloring : {Coloring::Phenotypes, Coloring::Genotypes}) {
        Options options;
        options.coloring = coloring;
        Square square;
        QVERIFY(square.build(models, options));
        QMap<QString, double> byGenotype, byClass;
        // Per class, reading the square row by row: its cells and its first cell.
        QMap<QString, QPair<quint64, quint64>> seen;
        double sum = 0.0;
        for (quint64 r = 0; r < square.rowCount(); ++r)
            for (quint64 c = 0; c < square.columnCount(); ++c) {
                const Cell cell = square.cell(r, c);
                byGenotype[cell.genotype] += cell.probability;
                byClass[cell.className] += cell.probability;
                sum += cell.probability;
                // Records each class's first cell by its row-major position, r times columns plus
                // c. The legend tie order is checked against it.
                if (!seen.contains(cell.className))
                    seen[cell.className] = qMakePair(quint64(0), r * square.columnCount() + c);
                ++seen[cell.className].first;
            }
        QVERIFY(std::fabs(sum - 1.0) < 1e-12);
        CompareLists(byGenotype, ListOf(models, Genotypes));
        CompareLists(byClass, ListOf(models, coloring == Coloring::Phenotypes ? Phenotypes : Genotypes));
        // The legend counts the same cells, by decreasing probability, ties by first cell.
        QMap<QString, double> legend;
        quint64 cells = 0;
        for (int i = 0; i < square.legend().size(); ++i) {
            const SquareClass& entry = square.legend().at(i);
            const QString name = square.className(entry);
            legend[name] += entry.probability;
            cells += entry.cells;
            // Each legend entry counts exactly the cells of its class found in the square.
            QCOMPARE(entry.cells, seen.value(name).first);
            if (i > 0) {
                const SquareClass& before = square.legend().at(i - 1);
                // Probabilities may not rise along the legend, with a relative slack of 1e-12 for
                // rounding.
                QVERIFY(before.probability >= entry.probability * (1.0 - 1e-12));
                // When two probabilities tie within that slack, the class met first in row-major
                // order must come first.
                if (std::fabs(before.probability - entry.probability) <= 1e-12 * entry.probability)
                    QVERIFY2(seen.value(square.className(before)).second < seen.value(name).second,
                             qPrintable(square.className(before) + QLatin1String(" before ") + name));
            }
        }
        // Summed per name, the legend's probabilities equal the class sums read from the cells.
        CompareLists(legend, byClass);
        // Together the legend's cell counts cover every cell exactly once.
        QCOMPARE(cells, square.rowCount() * square.columnCount());
    }
}

// Each row gives the legend as "class:cells" and the expected ratio text.
void TestPunnettSquare::legendAndRatio_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("coloring");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("ratio");
    // Ab comes before aB: it appears first reading the square row by row (row Ab, column Ab).
    QTest::newRow("dihybrid phenotypes") << "AaBb"
                                         << "AaBb" << int(Coloring::Phenotypes) << "AB:9 Ab:3 aB:3 ab:1"
                                         << "9:3:3:1";
    QTest::newRow("monohybrid phenotypes") << "Aa"
                                           << "Aa" << int(Coloring::Phenotypes) << "A:3 a:1"
                                           << "3:1";
    // Under genotype colouring AA and aa tie at 1 cell each. AA comes first because it is met
    // first, at cell 0.
    QTest::newRow("monohybrid genotypes in legend order")
        << "Aa"
        << "Aa" << int(Coloring::Genotypes) << "Aa:2 AA:1 aa:1"
        << "2:1:1";
    QTest::newRow("one class") << "AA"
                               << "aa" << int(Coloring::Phenotypes) << "A:1"
                               << "1";
    // Each class has one cell, but the cell probabilities make the ratio 45:45:5:5, which reduces
    // to 9:9:1:1.
    QTest::newRow("linked, whole in a total of 20")
        << "(A%10%B)(ab)"
        << "(ab)(ab)" << int(Coloring::Phenotypes) << "AB:1 ab:1 Ab:1 aB:1"
        << "9:9:1:1";
    // A polygene cell shows the phenotype of the genes its gametes give: the classic 9:6:1.
    QTest::newRow("polygenes") << "AaAa"
                               << "AaAa" << int(Coloring::Phenotypes) << "AA:9 Aa:6 aa:1"
                               << "9:6:1";
    QTest::newRow("polygenes and a gene")
        << "AaAaBb"
        << "AaAaBb" << int(Coloring::Phenotypes) << "AAB:27 AaB:18 AAb:9 Aab:6 aaB:3 aab:1"
        << "27:18:9:6:3:1";
    QTest::newRow("polygenes by genotype")
        << "AaAa"
        << "AaAa" << int(Coloring::Genotypes) << "AAaa:6 AAAa:4 Aaaa:4 AAAA:1 aaaa:1"
        << "6:4:4:1:1";
    // Here the ratio text is empty, while the legend still lists four classes of one cell each.
    QTest::newRow("linked, no whole ratio")
        << "(A%33.3%B)(ab)"
        << "(ab)(ab)" << int(Coloring::Phenotypes) << "AB:1 ab:1 Ab:1 aB:1"
        << "";
}

void TestPunnettSquare::legendAndRatio() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, coloring);
    QFETCH(QString, legend);
    QFETCH(QString, ratio);
    Options options;
    options.coloring = Coloring(coloring);
    Square square;
    QVERIFY(square.build(Models(first, second), options));
    QCOMPARE(Legend(square), legend);
    QCOMPARE(square.ratio(), ratio);
    // Legend entry i has palette colour i.
    for (int i = 0; i < square.legend().size(); ++i)
        QCOMPARE(square.legend().at(i).color, PaletteColor(quint64(i)));
}

// Crosses of different sizes and kinds, so both colour paths can be compared on each.
void TestPunnettSquare::colorsFollowTheLegend_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("coloring");
    QTest::newRow("genes sharing tables") << "AaBbCcDdEeFfGg"
                                          << "AaBbccDdEeFfgg" << int(Coloring::Genotypes);
    QTest::newRow("mixed, phenotypes") << "Aa(A%10%B)(ab)&AAaa%2%&"
                                       << "Aa(ab)(ab)&Aaaa%2%&" << int(Coloring::Phenotypes);
    // 1122 gametes a side: too many pairs for a table, the model answers each cell.
    QTest::newRow("a block without a table")
        << "Bb&AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa&"
        << "Bb&AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa&"
        << int(Coloring::Genotypes);
}

// The painting path (colour indices of many cells at once) and the one-cell path agree.
void TestPunnettSquare::colorsFollowTheLegend() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, coloring);
    Options options;
    options.coloring = Coloring(coloring);
    Square square;
    QVERIFY(square.build(Models(first, second), options));
    std::vector<quint64> rows, columns;
    // Takes about 37 rows spread evenly over the square, plus the last row. For 1122 rows the step
    // is 1 + 1122 / 37 = 31.
    for (quint64 r = 0; r < square.rowCount(); r += 1 + square.rowCount() / 37)
        rows.push_back(r);
    // The last row is always added, so the far edge of the square is checked as well.
    rows.push_back(square.rowCount() - 1);
    for (quint64 c = 0; c < square.columnCount(); c += 1 + square.columnCount() / 41)
        columns.push_back(c);
    columns.push_back(square.columnCount() - 1);
    std::vector<quint32> indices;
    // colorIndices fills its output in row-major order over the chosen rows and columns, which is
    // why entry i times the column count plus j is compared.
    square.colorIndices(rows, columns, indices);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j) {
            const Cell cell = square.cell(rows[i], columns[j]);
            QVERIFY(cell.classIndex >= 0);
            // The index from the painting path must equal the class index of the same cell read on
            // its own.
            QCOMPARE(indices[i * columns.size() + j], quint32(cell.classIndex));
            QCOMPARE(square.className(square.legend().at(cell.classIndex)), cell.className);
        }
}

// The first seven palette colours are the Okabe-Ito colours in this order. 2000 colours are
// checked to be not grey, and within the first FixedPaletteSize colours none may repeat.
void TestPunnettSquare::paletteHasNoBlackAndNoGrey() {
    const quint32 okabeIto[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(PaletteColor(quint64(i)), okabeIto[i]);
    QSet<quint32> seen;
    for (quint64 i = 0; i < 2000; ++i) {
        const quint32 color = PaletteColor(i);
        QVERIFY2(!IsGrey(color),
                 qPrintable(QString::number(i) + QLatin1Char(' ') + QString::number(color, 16)));
        // After the fixed palette, colours may repeat; only the grey test still applies to them.
        if (i < quint64(FixedPaletteSize()))
            QVERIFY(!seen.contains(color));
        seen.insert(color);
    }
}

void TestPunnettSquare::refusesMoreThanMaxCells() {
    // 2^16 x 2^16 cells; the results list of this cross (3^16 genotypes) would be refused too,
    // but 2^15 x 2^16 = 2^31 cells is one more than the square takes.
    const QString sixteen = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPp");
    const QString fifteen = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOopp");
    for (const QString& first : {sixteen, fifteen}) {
        const GeneticModels models = Models(first, sixteen);
        // CellCount multiplies the gamete counts of both sides: 2^16 x 2^16 = 2^32 and 2^15 x 2^16
        // = 2^31.
        QVERIFY(CellCount(models) > MaxCells);
        Square square;
        EngineMessage refusal;
        // A refused build returns false and puts SizeRefusal in the message pointer.
        QVERIFY(!square.build(models, Options(), &refusal));
        QCOMPARE(refusal, SizeRefusal());
        QCOMPARE(refusal.text,
                 QStringLiteral("The Punnett square has more than 2147483647 cells and cannot be drawn"));
        // A refused build leaves the square and its legend empty.
        QVERIFY(square.isEmpty());
        QVERIFY(square.legend().isEmpty());
    }
    // Polygenes count the gametes of their genes apart: 2^16 x 2^16 cells, though the
    // gametes list has only 17 a side.
    const QString polygenes = QString("Aa").repeated(16);
    const GeneticModels models = Models(polygenes, polygenes);
    QCOMPARE(models.first()->EntryCount(GametesFirst), quint32(17));
    QVERIFY(CellCount(models) > MaxCells);
    Square square;
    EngineMessage refusal;
    QVERIFY(!square.build(models, Options(), &refusal));
    QCOMPARE(refusal, SizeRefusal());
}

// Twelve heterozygous genes give 2^12 = 4096 gametes on each side.
void TestPunnettSquare::twelveGenesMakeA4096Square() {
    const QString twelve = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl");
    Options options;
    options.coloring = Coloring::Genotypes;
    Square square;
    QVERIFY(square.build(Models(twelve, twelve), options));
    QCOMPARE(square.rowCount(), quint64(4096));
    QCOMPARE(square.columnCount(), quint64(4096));
    // Under genotype colouring each of the 3^12 = 531441 genotypes is its own class.
    QCOMPARE(square.legend().size(), 531441);
    QCOMPARE(square.className(square.legend().first()), QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl"));
    QCOMPARE(square.legend().first().cells, quint64(4096));
    // Row 4095 is the all-recessive gamete and column 0 the all-dominant one, so the cell is
    // heterozygous at every gene. That is the most frequent class, with (1/2)^12 x 4096^2 = 4096
    // cells, and it comes first in the legend.
    QCOMPARE(square.cell(4095, 0).genotype, QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl"));
    QCOMPARE(square.cell(4095, 4095).genotype, QStringLiteral("aabbccddeeffgghhiijjkkll"));
}

// Builds the trait table from the same trait lines the calculation tests use. Both namings must
// give the same legend and ratio.
void TestPunnettSquare::traitPhenotypeClasses() {
    // Yellow (Y) over green, round (R) over wrinkled: the names come from the genotypes, or
    // from the phenotypes.
    Traits::TraitTable table;
    QList<QStringList> names;
    // BuildTraitTable also fills names, which this test does not read.
    QVERIFY(Traits::BuildTraitTable({"Y:yellow", "y:green", "", "R:round", "r:wrinkled"}, table, names));
    for (bool fromPhenotypes : {false, true}) {
        Options options;
        options.coloring = Coloring::TraitPhenotypes;
        options.traitTable = table;
        options.fromPhenotypes = fromPhenotypes;
        Square square;
        QVERIFY(square.build(Models("YyRr", "YyRr"), options));
        QCOMPARE(Legend(square),
                 QStringLiteral("yellow round:9 yellow wrinkled:3 green round:3 green wrinkled:1"));
        QCOMPARE(square.ratio(), QStringLiteral("9:3:3:1"));
        // Cell (3, 3) pairs the last row gamete with the last column gamete, yr with yr.
        const Cell cell = square.cell(3, 3);
        QCOMPARE(cell.genotype, QStringLiteral("yyrr"));
        QCOMPARE(cell.className, QStringLiteral("green wrinkled"));
        QCOMPARE(cell.classIndex, 3);
    }
}

// Runs the slots without an application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestPunnettSquare)
#include "test_punnettsquare.moc"
