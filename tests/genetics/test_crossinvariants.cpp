// What must hold for every cross, checked over random crosses of each kind of gene block
// (seeded, so a failure names a cross that can be run again):
//  - the probabilities of every view sum to 1, exact and simulated;
//  - the genotype total is the product of the gamete totals, per block and for the cross;
//  - Find of every listed result gives its probability;
//  - simulated counts are never negative and sum to the sample size;
//  - the saved block, read back, gives the rows shown, and equals the straightforward writer;
//  - the Punnett square's cells sum by genotype to the genotype list and by class to the
//    phenotype list, and its legend sums to the whole square;
//  - the goodness-of-fit test of the exact expected counts gives chi-square 0 and p 1;
//  - trait phenotypes sum to 1, and the compiled naming equals the straightforward one.
#include "genetics/calculationfit.h"
#include "genetics/combinednumbering.h"
#include "genetics/combinedresults.h"
#include "genetics/goodnessoffit.h"
#include "genetics/numberformat.h"
#include "genetics/punnettcalculation.h"
#include "genetics/punnettsquare.h"
#include "genetics/traitsfile.h"
#include "tests/genetics/referencewriter.h"
#include "tests/traits/referencenaming.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>

#include <cmath>

namespace {

enum class Kind {
    Simple,
    MultiLetter,
    LinkedOneInterval,
    LinkedTwoIntervals,
    SexLinked,
    PolyploidChromosomes,
    PolyploidChromatids,
    Polygenes,
    Mixed,
};

struct Random {
    QRandomGenerator generator;
    explicit Random(quint32 seed) : generator(seed) {}
    int below(int n) { return int(generator.bounded(n)); }
    bool coin() { return below(2) == 1; }
};

struct Cross {
    QString first, second;
    QStringList tokens; // the allele tokens the results hold, for traits files
};

// One block of `kind` for both parents, on a letter of its own (equal neighbouring simple
// blocks would merge into polygenes).
void AddBlock(Random& r, Kind kind, int block, Cross& cross) {
    const QString upper = QString(QChar('A' + block));
    const QString lower = upper.toLower();
    const auto allele = [&] { return r.coin() ? upper : lower; };
    // Whole and fractional map distances; the distances of a chromosome stay below 50 in all.
    const auto distance = [&](int most) {
        return r.coin() ? QString::number(1 + r.below(most - 1)) : QString::number(0.5 + r.below(most * 10 - 10) / 10.0);
    };
    switch (kind) {
    case Kind::Simple:
        cross.first += allele() + allele();
        cross.second += allele() + allele();
        cross.tokens << upper << lower;
        break;
    case Kind::MultiLetter: {
        const QStringList alleles{"<" + upper + "1>", "<" + upper + "2>", "<" + lower + ">"};
        const auto pick = [&] { return alleles.at(r.below(alleles.size())); };
        cross.first += pick() + pick();
        cross.second += pick() + pick();
        cross.tokens << upper + "1" << upper + "2" << lower;
        break;
    }
    case Kind::LinkedOneInterval:
    case Kind::LinkedTwoIntervals: {
        const int genes = kind == Kind::LinkedOneInterval ? 2 : 3;
        const int most = genes == 2 ? 49 : 24;
        const QString d1 = distance(most), d2 = distance(most);
        const auto chromosome = [&](bool withDistances) {
            QString text;
            for (int g = 0; g < genes; ++g) {
                const QChar letter(upper.at(0).unicode() + g * 8);
                text += r.coin() ? QString(letter) : QString(letter.toLower());
                if (withDistances && g + 1 < genes)
                    text += "%" + (g == 0 ? d1 : d2) + "%";
            }
            return text;
        };
        cross.first += "(" + chromosome(true) + ")(" + chromosome(false) + ")";
        cross.second += "(" + chromosome(true) + ")(" + chromosome(false) + ")";
        for (int g = 0; g < genes; ++g) {
            const QChar letter(upper.at(0).unicode() + g * 8);
            cross.tokens << QString(letter) << QString(letter.toLower());
        }
        break;
    }
    case Kind::SexLinked: {
        // A mother and a father, one or two genes on the X.
        const bool two = r.coin();
        const QString d = distance(49);
        const QString other = QString(QChar(upper.at(0).unicode() + 8));
        const auto x = [&](bool withDistance) {
            QString text = allele();
            if (two)
                text += (withDistance ? "%" + d + "%" : QString()) + (r.coin() ? other : other.toLower());
            return text;
        };
        cross.first += "X(" + x(true) + ")X(" + x(false) + ")";
        cross.second += "X(" + x(true) + ")Y(" + QString(two ? "--" : "-") + ")";
        cross.tokens << upper << lower << other << other.toLower() << "X" << "Y" << "-";
        break;
    }
    case Kind::PolyploidChromosomes:
    case Kind::PolyploidChromatids: {
        const QString mark = kind == Kind::PolyploidChromatids ? "!" : "";
        const auto parent = [&] {
            const int copies = 2 + r.below(5);
            QString text;
            for (int i = 0; i < copies; ++i)
                text += allele();
            // no size (gametes of every size), half of the copies (0), or a fixed size
            const int size = r.below(3);
            if (size == 1)
                text += "%0%";
            else if (size == 2)
                text += "%" + QString::number(1 + r.below(copies)) + "%";
            return "&" + mark + text + "&";
        };
        cross.first += parent();
        cross.second += parent();
        cross.tokens << upper << lower;
        break;
    }
    case Kind::Polygenes: {
        const int genes = 2 + r.below(3);
        QString a, b;
        for (int g = 0; g < genes; ++g) {
            a += allele() + allele();
            b += allele() + allele();
        }
        if (r.coin()) { // a ':' group; otherwise a run of simple blocks of one letter
            a = ":" + a + ":";
            b = ":" + b + ":";
        }
        cross.first += a;
        cross.second += b;
        cross.tokens << upper << lower;
        break;
    }
    case Kind::Mixed:
        AddBlock(r, Kind(r.below(int(Kind::Mixed))), block, cross);
        break;
    }
}

Cross RandomCross(Random& r, Kind kind) {
    Cross cross;
    const int blocks = 1 + r.below(3);
    for (int b = 0; b < blocks; ++b)
        AddBlock(r, kind, b, cross);
    if (r.below(8) == 0)
        cross.second.clear(); // a parent crossed with itself
    return cross;
}

// A traits section from the cross's tokens: groups of rules of one to three alleles, some
// with "*" or the wild type, some naming numbers that add up.
QStringList RandomTraitLines(Random& r, const QStringList& tokens) {
    QStringList pool = tokens;
    pool << "*" << "+";
    const QStringList traits{"tall", "short", "red", "!white", "5", "2.5", ""};
    QStringList lines;
    const int groups = 1 + r.below(3);
    for (int g = 0; g < groups; ++g) {
        const int rules = 1 + r.below(3);
        for (int k = 0; k < rules; ++k) {
            QStringList alleles;
            const int count = 1 + r.below(3);
            for (int a = 0; a < count; ++a)
                alleles << pool.at(r.below(pool.size()));
            lines << alleles.join(' ') + ":" + traits.at(r.below(traits.size()));
        }
        lines << QString();
    }
    return lines;
}

bool Near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The number written with 6 significant digits reads back as the value.
bool ReadsBackAs(const QString& written, double value) {
    bool ok = false;
    const double read = written.toDouble(&ok);
    return ok && std::fabs(read - value) <= 5e-6 * std::fabs(value) + 1e-300;
}

// The rows of the saved block: "TEXT RATIO (PERCENT%)" after the heading, the counts and an
// empty line, until the final empty line.
struct SavedRow {
    QString text, ratio, percent;
};
QVector<SavedRow> ReadBack(const QString& block, QString& total, QString& unique) {
    QVector<SavedRow> rows;
    const QStringList lines = block.split('\n');
    int line = 0;
    while (line < lines.size() && !lines.at(line).startsWith("Total: "))
        ++line;
    total = lines.value(line).mid(7);
    unique = lines.value(line + 1).mid(8);
    for (line += 3; line < lines.size() && !lines.at(line).isEmpty(); ++line) {
        const QString& text = lines.at(line);
        const int open = text.lastIndexOf(" (");
        const int space = text.lastIndexOf(' ', open - 1);
        rows.append({text.left(space), text.mid(space + 1, open - space - 1),
                     text.mid(open + 2, text.size() - open - 4)});
    }
    return rows;
}

QMap<QString, double> ListOf(const QVector<PunnettRow>& rows) {
    QMap<QString, double> list;
    for (const PunnettRow& row : rows)
        list[row.text] += row.probability;
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestCrossInvariants : public QObject {
    Q_OBJECT
private slots:
    void randomCrosses_data();
    void randomCrosses();

private:
    void checkView(PunnettCalculation& calculation, PunnettInputs inputs, int type, Random& r, double& total);
    void checkSquare(const PunnettCalculation& calculation, const Cross& cross);
    void checkFit(PunnettCalculation& calculation);
    void checkTraits(PunnettCalculation& calculation, PunnettInputs inputs, const Cross& cross, Random& r);
    QString what;
    // How many crosses each check reached in this row (some crosses are beyond a check).
    int squares = 0, fits = 0, simulations = 0;
};

void TestCrossInvariants::randomCrosses_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("seed");
    const QList<QPair<const char*, Kind>> kinds{
        {"simple", Kind::Simple},
        {"multi-letter", Kind::MultiLetter},
        {"linked, one interval", Kind::LinkedOneInterval},
        {"linked, two intervals", Kind::LinkedTwoIntervals},
        {"X and Y", Kind::SexLinked},
        {"polyploid by chromosomes", Kind::PolyploidChromosomes},
        {"polyploid by chromatids", Kind::PolyploidChromatids},
        {"polygenes", Kind::Polygenes},
        {"mixed", Kind::Mixed},
    };
    for (const auto& kind : kinds)
        QTest::newRow(kind.first) << kind.second << quint32(1000 + int(kind.second));
}

void TestCrossInvariants::randomCrosses() {
    QFETCH(Kind, kind);
    QFETCH(quint32, seed);
    Random r(seed);
    int checked = 0;
    squares = fits = simulations = 0;
    const int crosses = 40;
    for (int round = 0; round < crosses; ++round) {
        const Cross cross = RandomCross(r, kind);
        what = cross.first + " x " + cross.second;
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = cross.first;
        inputs.secondParent = cross.second;
        inputs.resultType = Genotypes;
        if (!calculation.prepare(inputs) || calculation.uniqueCount() > 5000)
            continue; // a gamete size no gamete has; a cross too large to list here
        ++checked;

        // Totals: per block and for the cross, genotypes = first gametes x second gametes.
        for (const GeneticObjectPtr& model : calculation.models())
            QVERIFY2(Near(model->Total(Genotypes), model->Total(GametesFirst) * model->Total(GametesSecond), 1e-12),
                     qPrintable(what));
        double totals[5] = {};
        for (int type = GametesFirst; type <= Phenotypes; ++type) {
            checkView(calculation, inputs, type, r, totals[type]);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(Near(totals[Genotypes], totals[GametesFirst] * totals[GametesSecond], 1e-12), qPrintable(what));

        inputs.resultType = Genotypes;
        QVERIFY(calculation.prepare(inputs));
        checkSquare(calculation, cross);
        if (QTest::currentTestFailed())
            return;
        for (const int type : {int(Genotypes), int(Phenotypes)}) {
            inputs.resultType = type;
            QVERIFY(calculation.prepare(inputs));
            checkFit(calculation);
            if (QTest::currentTestFailed())
                return;
        }
        checkTraits(calculation, inputs, cross, r);
        if (QTest::currentTestFailed())
            return;
    }
    // Most random crosses are ones the engine calculates, and each check sees several.
    qInfo("%d crosses: %d squares, %d fits, %d simulated views", checked, squares, fits, simulations);
    QVERIFY2(checked >= crosses * 2 / 3, qPrintable(QString::number(checked)));
    QVERIFY(squares >= 5 && fits >= 5 && simulations >= 5);
}

// One result type, exact and simulated; `total` gets its "Total :" (before a sample replaces it).
void TestCrossInvariants::checkView(PunnettCalculation& calculation, PunnettInputs inputs, int type, Random& r,
                                    double& total) {
    inputs.resultType = type;
    inputs.simulate = false;
    inputs.sampleSize = 0;
    QVERIFY2(calculation.prepare(inputs), qPrintable(what));
    total = calculation.totalCount();
    const quint64 unique = calculation.uniqueCount();
    const QVector<PunnettRow> rows = calculation.rows(0, int(unique), false);
    QCOMPARE(quint64(rows.size()), unique);
    const QString view = QStringLiteral("%1, type %2").arg(what).arg(type);

    double sum = 0.0;
    for (const PunnettRow& row : rows)
        sum += row.probability;
    QVERIFY2(std::fabs(sum - 1.0) <= 1e-9, qPrintable(view + ": " + QString::number(sum, 'g', 17)));

    // Find: the entry of each block that the listed result is made of.
    const ResultNumbering numbering(calculation.models(), calculation.category());
    for (const PunnettRow& row : rows) {
        const std::vector<quint32> digits = numbering.DigitsOf(unique - row.position);
        QStringList pieces;
        for (int m = 0; m < calculation.models().size(); ++m)
            pieces << calculation.models().at(m)->TextEntryAt(digits[size_t(m)], calculation.category()).text;
        const FindOutcome found = calculation.find(pieces, false);
        QVERIFY2(found.found, qPrintable(view + ": " + pieces.join('|')));
        QVERIFY2(Near(found.frequency, row.probability, 1e-12), qPrintable(view + ": " + row.text));
        QVERIFY2(pieces.join(QString()) == row.text, qPrintable(view + ": " + row.text));
    }

    // The saved block reads back as the rows, and equals the straightforward writer's.
    QString block;
    {
        QTextStream out(&block);
        QCOMPARE(calculation.writeBlock(out, false), SaveOutcome::Written);
    }
    QCOMPARE(block, Reference::ReferenceBlock(calculation, false));
    QString totalText, uniqueText;
    const QVector<SavedRow> saved = ReadBack(block, totalText, uniqueText);
    QCOMPARE(totalText, calculation.totalText());
    QCOMPARE(uniqueText, QString::number(unique));
    QCOMPARE(saved.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(saved.at(i).text, rows.at(i).text);
        QVERIFY2(ReadsBackAs(saved.at(i).ratio, rows.at(i).ratio), qPrintable(view + ": " + saved.at(i).ratio));
        QVERIFY2(ReadsBackAs(saved.at(i).percent, rows.at(i).probability * 100.0),
                 qPrintable(view + ": " + saved.at(i).percent));
    }

    // A simulated sample: counts never negative, summing to the sample.
    const qint32 samples[] = {1, 7, 1000, 54321};
    inputs.sampleSize = samples[r.below(4)];
    inputs.simulate = true;
    inputs.seed = r.below(1000000);
    if (!(std::ceil(total) < double(RNDBaseMax))) {
        // The simulator draws cells below RNDBaseMax: a larger cross is refused.
        QVERIFY_EXCEPTION_THROWN(calculation.prepare(inputs), ap::ap_error);
        return;
    }
    QVERIFY2(calculation.prepare(inputs), qPrintable(view));
    QVERIFY(calculation.hasSimulation());
    ++simulations;
    const QVector<PunnettRow> simulated = calculation.rows(0, int(calculation.uniqueCount()), true);
    QCOMPARE(quint64(simulated.size()), calculation.uniqueCount());
    qint64 counted = 0;
    double shares = 0.0;
    for (const PunnettRow& row : simulated) {
        QVERIFY2(row.ratio >= 0.0 && row.ratio == std::floor(row.ratio), qPrintable(view + ": " + row.text));
        QCOMPARE(row.ratio, double(calculation.simulatedCount(unique - row.position)));
        counted += qint64(row.ratio);
        shares += row.probability;
    }
    QVERIFY2(counted == inputs.sampleSize, qPrintable(view + QStringLiteral(": %1 of %2").arg(counted).arg(inputs.sampleSize)));
    QVERIFY2(std::fabs(shares - 1.0) <= 1e-9, qPrintable(view));
    QString simulatedBlock;
    {
        QTextStream out(&simulatedBlock);
        QCOMPARE(calculation.writeBlock(out, true), SaveOutcome::Written);
    }
    QCOMPARE(simulatedBlock, Reference::ReferenceBlock(calculation, true));
}

void TestCrossInvariants::checkSquare(const PunnettCalculation& calculation, const Cross& cross) {
    const GeneticModels& models = calculation.models();
    if (GeneticSquare::CellCount(models) > 4096)
        return;
    PunnettCalculation lists;
    PunnettInputs inputs;
    inputs.firstParent = cross.first;
    inputs.secondParent = cross.second;
    inputs.resultType = Genotypes;
    QVERIFY(lists.prepare(inputs));
    const QMap<QString, double> genotypes = ListOf(lists.rows(0, int(lists.uniqueCount()), false));
    inputs.resultType = Phenotypes;
    QVERIFY(lists.prepare(inputs));
    const QMap<QString, double> phenotypes = ListOf(lists.rows(0, int(lists.uniqueCount()), false));

    for (const auto coloring : {GeneticSquare::Coloring::Phenotypes, GeneticSquare::Coloring::Genotypes}) {
        GeneticSquare::Options options;
        options.coloring = coloring;
        GeneticSquare::Square square;
        QVERIFY2(square.build(models, options), qPrintable(what));
        squares += coloring == GeneticSquare::Coloring::Genotypes;
        QMap<QString, double> byGenotype, byClass;
        for (quint64 row = 0; row < square.rowCount(); ++row)
            for (quint64 column = 0; column < square.columnCount(); ++column) {
                const GeneticSquare::Cell cell = square.cell(row, column);
                QVERIFY(cell.probability >= 0.0);
                byGenotype[cell.genotype] += cell.probability;
                byClass[cell.className] += cell.probability;
            }
        const auto compare = [&](const QMap<QString, double>& got, const QMap<QString, double>& expected,
                                 const char* which) {
            QVERIFY2(got.keys() == expected.keys(),
                     qPrintable(what + " " + which + ": " + got.keys().join(' ') + " <> " + expected.keys().join(' ')));
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QVERIFY2(Near(got.value(it.key()), it.value(), 1e-9), qPrintable(what + " " + which + ": " + it.key()));
        };
        compare(byGenotype, genotypes, "cells by genotype");
        if (QTest::currentTestFailed())
            return;
        if (coloring == GeneticSquare::Coloring::Genotypes)
            compare(byClass, genotypes, "cells by class");
        else
            compare(byClass, phenotypes, "cells by class");
        if (QTest::currentTestFailed())
            return;
        // The legend: every cell once, the shares summing to the whole.
        quint64 cells = 0;
        double sum = 0.0;
        QMap<QString, double> legend;
        for (const GeneticSquare::SquareClass& entry : square.legend()) {
            cells += entry.cells;
            sum += entry.probability;
            legend[square.className(entry)] += entry.probability;
        }
        QCOMPARE(cells, square.rowCount() * square.columnCount());
        QVERIFY2(std::fabs(sum - 1.0) <= 1e-9, qPrintable(what));
        compare(legend, byClass, "legend");
        if (QTest::currentTestFailed())
            return;
    }
}

// The counts a cross expects exactly (when some sample makes every class a whole number)
// fit perfectly: chi-square 0 and p 1, also by Monte Carlo.
void TestCrossInvariants::checkFit(PunnettCalculation& calculation) {
    GoodnessOfFit::ExpectedClasses expected;
    GoodnessOfFit::Problem problem;
    if (!GoodnessOfFit::ExpectedClassesOf(calculation, expected, problem) || expected.classes.size() < 2)
        return;
    QVector<qint64> observed;
    for (const double scale : {1.0, 2.0, 3.0, 4.0, 10.0, 100.0, 1000.0}) {
        const double n = std::round(expected.ratioTotal * scale);
        observed.clear();
        for (const GoodnessOfFit::ExpectedClass& c : expected.classes) {
            const double count = n * c.probability;
            if (std::fabs(count - std::round(count)) > 1e-13 * std::max(1.0, count))
                break;
            observed.append(qint64(std::round(count)));
        }
        if (observed.size() == expected.classes.size() && n > 0 && n < 1e12)
            break;
        observed.clear();
    }
    if (observed.isEmpty())
        return; // no whole sample of a reasonable size
    GoodnessOfFit::FitResult result;
    QVERIFY2(GoodnessOfFit::Evaluate(expected, observed, GoodnessOfFit::DefaultAlpha,
                                     GoodnessOfFit::MonteCarlo::Always, result, problem),
             qPrintable(what + ": " + GoodnessOfFit::ProblemText(problem)));
    QVERIFY2(result.chiSquare == 0.0, qPrintable(what + ": " + QString::number(result.chiSquare)));
    QVERIFY2(result.pValue == 1.0, qPrintable(what + ": " + QString::number(result.pValue, 'g', 17)));
    QVERIFY(GoodnessOfFit::RunMonteCarlo(result, 200, 7));
    QCOMPARE(*result.monteCarloPValue, 1.0);
    QVERIFY(!result.reject());
    ++fits;
}

// Trait phenotypes named after a random traits section: their probabilities and simulated
// counts, the saved block read back, and the compiled naming against the straightforward one.
void TestCrossInvariants::checkTraits(PunnettCalculation& calculation, PunnettInputs inputs, const Cross& cross,
                                      Random& r) {
    const QStringList lines = RandomTraitLines(r, cross.tokens);
    const QString view = what + " with " + lines.join(" / ");
    Traits::TraitTable table;
    QList<QStringList> namesPerGene;
    QVERIFY(Traits::BuildTraitTable(lines, table, namesPerGene));
    for (const int category : {int(Genotypes), int(Phenotypes)}) {
        const GeneticModels& models = calculation.models();
        const quint64 count = ResultNumbering(models, category).Count();
        Traits::TraitPhenotypeData expected;
        EngineMessage message;
        QVERIFY(Reference::FillTraitPhenotypes(
            table, count,
            [&](quint64 index) {
                GeneticResult::ResultFenotypes result(index, category);
                ApplyAll(result, models);
                return Traits::CombinedResult{result.text, result.geneParts, result.probability};
            },
            expected, message));
        Traits::CrossTraitPhenotypes named;
        QVERIFY(Traits::FillTraitPhenotypes(table, models, category, named, message));
        QCOMPARE(named.traitPhenotypes.size(), expected.traitPhenotypes.size());
        for (int p = 0; p < named.traitPhenotypes.size(); ++p) {
            QVERIFY2(named.traitPhenotypes.at(p).names == expected.traitPhenotypes.at(p).names, qPrintable(view));
            QVERIFY2(named.traitPhenotypes.at(p).probability == expected.traitPhenotypes.at(p).probability,
                     qPrintable(view));
            const Traits::TraitGenotypeList genotypes = Traits::GenotypesOf(named, p, models, category);
            const Traits::TraitGenotypeList theirs =
                expected.traitPhenotypeGenotypes.value(expected.traitPhenotypes.at(p).names);
            QCOMPARE(genotypes.size(), theirs.size());
            for (int g = 0; g < genotypes.size(); ++g) {
                QCOMPARE(genotypes.at(g).text, theirs.at(g).text);
                QCOMPARE(genotypes.at(g).frequency, theirs.at(g).frequency);
            }
        }
    }

    calculation.setTraitLines(lines);
    inputs.resultType = TraitsPhenotypes;
    inputs.fromPhenotypes = r.coin();
    inputs.simulate = false;
    inputs.sampleSize = 0;
    QVERIFY2(calculation.prepare(inputs), qPrintable(view));
    const int phenotypes = calculation.traitPhenotypeData().traitPhenotypes.size();
    const QVector<PunnettRow> rows = calculation.rows(0, phenotypes, false);
    QCOMPARE(rows.size(), phenotypes);
    double sum = 0.0;
    for (const PunnettRow& row : rows)
        sum += row.probability;
    QVERIFY2(std::fabs(sum - 1.0) <= 1e-9, qPrintable(view));
    QString block;
    {
        QTextStream out(&block);
        calculation.setWithGenotypes(false);
        QCOMPARE(calculation.writeBlock(out, false), SaveOutcome::Written);
    }
    QString total, unique;
    const QVector<SavedRow> saved = ReadBack(block, total, unique);
    QCOMPARE(saved.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(saved.at(i).text, rows.at(i).text);
        QVERIFY2(ReadsBackAs(saved.at(i).ratio, rows.at(i).ratio), qPrintable(view));
        QVERIFY2(ReadsBackAs(saved.at(i).percent, rows.at(i).probability * 100.0), qPrintable(view));
    }

    inputs.simulate = true;
    inputs.sampleSize = 1 + r.below(5000);
    if (!(std::ceil(calculation.totalCount()) < double(RNDBaseMax)))
        return;
    inputs.seed = r.below(1000000);
    QVERIFY2(calculation.prepare(inputs), qPrintable(view));
    qint64 counted = 0;
    for (const PunnettRow& row : calculation.rows(0, phenotypes, true)) {
        QVERIFY(row.ratio >= 0.0);
        counted += qint64(row.ratio);
    }
    QCOMPARE(counted, qint64(inputs.sampleSize));
}

QTEST_GUILESS_MAIN(TestCrossInvariants)
#include "test_crossinvariants.moc"
