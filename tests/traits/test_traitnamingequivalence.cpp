// The compiled naming of trait phenotypes against the straightforward one it replaced
// (tests/traits/referencenaming.h): the same trait phenotypes, probabilities to the last bit,
// and genotypes (texts, probabilities, order) for the example traits files, for random crosses
// through the real engine with random traits files, and for random results named one by one.
#include "tests/traits/referencenaming.h"
#include "genetics/cancellation.h"
#include "genetics/combinednumbering.h"
#include "genetics/combinedresults.h"
#include "genetics/genotypenotation.h"
#include "genetics/traitsfile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QtTest>

using namespace Traits;

namespace {

QString Folder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Traits files");
}

// The combined results of the models as the page and the tool produced them before naming.
CombinedResultSource SourceOfModels(const GeneticModels& models, int category) {
    return [&models, category](quint64 index) {
        GeneticResult::ResultFenotypes result(index, category);
        ApplyAll(result, models);
        CombinedResult combined;
        combined.text = result.text;
        combined.parts = result.geneParts;
        combined.probability = result.probability;
        return combined;
    };
}

QString Describe(const TraitGenotypeList& genotypes) {
    QStringList out;
    for (const TraitGenotype& g : genotypes)
        out << g.text + QLatin1Char('=') + QString::number(g.frequency, 'g', 17);
    return out.join(QLatin1Char(' '));
}

// Names the cross both ways and compares everything a page or a saved block shows. Returns
// false (after a failed QCOMPARE/QVERIFY) when they differ; `what` names the case.
bool SameNaming(const TraitTable& table, const GeneticModels& models, int category, const QString& what) {
    const quint64 count = ResultNumbering(models, category).Count();
    TraitPhenotypeData expected;
    EngineMessage expectedMessage;
    const bool expectedOk =
        Reference::FillTraitPhenotypes(table, count, SourceOfModels(models, category), expected, expectedMessage);

    CrossTraitPhenotypes named;
    EngineMessage message;
    const bool ok = FillTraitPhenotypes(table, models, category, named, message);
    [&] { QCOMPARE(ok, expectedOk); }();
    if (QTest::currentTestFailed())
        return false;
    if (!ok) {
        [&] { QCOMPARE(message.text, expectedMessage.text); }();
        return !QTest::currentTestFailed();
    }
    [&] {
        QCOMPARE(named.traitPhenotypes.size(), expected.traitPhenotypes.size());
        for (int p = 0; p < named.traitPhenotypes.size(); ++p) {
            const TraitPhenotypeEntry& mine = named.traitPhenotypes.at(p);
            const TraitPhenotypeEntry& theirs = expected.traitPhenotypes.at(p);
            QVERIFY2(mine.names == theirs.names,
                     qPrintable(what + ": " + mine.names.join('|') + " <> " + theirs.names.join('|')));
            QVERIFY2(mine.probability == theirs.probability, qPrintable(what + ": " + mine.names.join('|')));
            QCOMPARE(named.PositionOf(mine.names), p);
            const QString genotypes = Describe(GenotypesOf(named, p, models, category));
            const QString expectedGenotypes = Describe(expected.traitPhenotypeGenotypes.value(theirs.names));
            QVERIFY2(genotypes == expectedGenotypes, qPrintable(what + ": " + mine.names.join('|')));
        }
    }();
    if (QTest::currentTestFailed())
        return false;

    // The source-driven naming (one result at a time, as the hand-made crosses use it) too.
    TraitPhenotypeData bySource;
    [&] {
        QVERIFY(FillTraitPhenotypes(table, count, SourceOfModels(models, category), bySource, message));
        QCOMPARE(bySource.traitPhenotypes.size(), expected.traitPhenotypes.size());
        for (int p = 0; p < bySource.traitPhenotypes.size(); ++p) {
            QCOMPARE(bySource.traitPhenotypes.at(p).names, expected.traitPhenotypes.at(p).names);
            QCOMPARE(bySource.traitPhenotypes.at(p).probability, expected.traitPhenotypes.at(p).probability);
        }
    }();
    return !QTest::currentTestFailed();
}

GeneticModels Models(const QString& first, const QString& second) {
    GeneticModels models;
    QList<EngineMessage> messages;
    if (!ParseParentGenotypes(first, second, 1, models, messages))
        models.clear();
    return models;
}

// ---------------------------------------------------------------------------------------
// Random crosses and traits files

struct Random {
    QRandomGenerator generator;
    explicit Random(quint32 seed) : generator(seed) {}
    int below(int n) { return int(generator.bounded(n)); }
    template <class T> const T& pick(const QList<T>& list) { return list.at(below(list.size())); }
};

// One gene block of a random kind, for both parents, and the allele tokens its parts hold.
void RandomBlock(Random& r, QString& first, QString& second, QStringList& tokens) {
    const QStringList letters{"A", "B", "C"};
    const QString upper = r.pick(letters);
    const QString lower = upper.toLower();
    const auto allele = [&](int kind) { return kind == 0 ? upper : kind == 1 ? lower : QStringLiteral("+"); };
    switch (r.below(5)) {
    case 0: // a simple gene, the wild type among its alleles now and then
        first += allele(r.below(3)) + allele(r.below(2));
        second += allele(r.below(3)) + allele(r.below(2));
        tokens << upper << lower << "+";
        break;
    case 1: { // multi-letter alleles
        const QStringList alleles{"<" + upper + "1>", "<" + upper + "2>", "<" + lower + ">"};
        first += r.pick(alleles) + r.pick(alleles);
        second += r.pick(alleles) + r.pick(alleles);
        tokens << alleles;
        break;
    }
    case 2: { // a polyploid block of four copies
        QString a, b;
        for (int i = 0; i < 4; ++i) {
            a += r.below(2) ? upper : lower;
            b += r.below(2) ? upper : lower;
        }
        first += "&" + a + "&";
        second += "&" + b + "&";
        tokens << upper << lower;
        break;
    }
    case 3: { // two linked genes
        const auto chromosome = [&] {
            return QString(r.below(2) ? upper : lower) + QString(r.below(2) ? "D" : "d");
        };
        const QString distance = QString::number(1 + r.below(40));
        first += "(" + chromosome().insert(1, "%" + distance + "%") + ")(" + chromosome() + ")";
        second += "(" + chromosome().insert(1, "%" + distance + "%") + ")(" + chromosome() + ")";
        tokens << upper << lower << "D" << "d";
        break;
    }
    default: // a sex-linked gene: a mother and a father
        first += "X(" + allele(r.below(3)) + ")X(" + allele(r.below(2)) + ")";
        second += "X(" + allele(r.below(3)) + ")Y(-)";
        tokens << upper << lower << "+" << "X" << "Y" << "-";
        break;
    }
}

// A traits file: groups of rule lines, with repeated alleles (counts), "*", "+", tokens no
// result holds, numbers, "!" names, names shared by groups and lines without a trait.
QStringList RandomTraitLines(Random& r, const QStringList& tokens) {
    QStringList pool = tokens;
    pool << "*" << "<*>" << "+" << "<+>" << "Z";
    const QStringList traits{"tall", "short", "red", "!white", "!dwarf", "5", "2.5", "-1", "0.1234567", "30", ""};
    QStringList lines;
    const int groups = 1 + r.below(4);
    for (int g = 0; g < groups; ++g) {
        const int rules = 1 + r.below(4);
        for (int k = 0; k < rules; ++k) {
            QStringList alleles;
            const int count = r.below(4); // now and then none
            for (int a = 0; a < count; ++a)
                alleles << r.pick(pool);
            lines << alleles.join(' ') + ":" + r.pick(traits);
        }
        lines << QString();
    }
    return lines;
}

} // namespace

class TestTraitNamingEquivalence : public QObject {
    Q_OBJECT
private slots:
    void exampleFiles_data();
    void exampleFiles();
    void randomCrossesAndTraitsFiles_data();
    void randomCrossesAndTraitsFiles();
    void groupsOfOneBlockAndShared_data();
    void groupsOfOneBlockAndShared();
    void randomResultsOneByOne();
    void refusesTooManyAsBefore();
    void cancelledNamingLeavesNothing();
};

void TestTraitNamingEquivalence::exampleFiles_data() {
    QTest::addColumn<QString>("path");
    QDirIterator files(Folder(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    int found = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(path.mid(Folder().size() + 1))) << path;
        ++found;
    }
    QVERIFY(found >= 12);
}

// Every pair of parents the genes-combinations section assembles (each gene's offered
// genotypes taken in turn), named from genotypes and from phenotypes.
void TestTraitNamingEquivalence::exampleFiles() {
    QFETCH(QString, path);
    TraitsFileContent content;
    EngineMessage message;
    QVERIFY(ReadTraitsFile(path, content, message));
    TraitTable table;
    QList<QStringList> namesPerGene;
    QVERIFY(BuildTraitTable(content.traitLines, table, namesPerGene));
    const QList<GeneCombination> genes = GenesCombinationsOf(content.combinationLines);
    QVERIFY(!genes.isEmpty());

    QStringList parents{QString()};
    for (const GeneCombination& gene : genes) {
        QStringList longer;
        for (const QString& parent : parents)
            for (const QString& genotype : gene.genotypes)
                longer << parent + genotype;
        parents = longer;
    }
    int crosses = 0;
    for (int i = 0; i < parents.size(); ++i) {
        for (int j = i; j < parents.size(); j += 1 + parents.size() / 6) {
            const GeneticModels models = Models(parents[i], parents[j]);
            if (models.isEmpty())
                continue;
            for (int category : {int(Genotypes), int(Phenotypes)})
                QVERIFY(SameNaming(table, models, category, parents[i] + " x " + parents[j]));
            ++crosses;
        }
    }
    QVERIFY(crosses > 0);
}

void TestTraitNamingEquivalence::randomCrossesAndTraitsFiles_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestTraitNamingEquivalence::randomCrossesAndTraitsFiles() {
    QFETCH(quint32, seed);
    Random r(seed);
    int named = 0;
    for (int round = 0; round < 60; ++round) {
        QString first, second;
        QStringList tokens;
        const int blocks = 1 + r.below(4);
        for (int b = 0; b < blocks; ++b)
            RandomBlock(r, first, second, tokens);
        const GeneticModels models = Models(first, second);
        if (models.isEmpty())
            continue;
        const QStringList lines = RandomTraitLines(r, tokens);
        TraitTable table;
        QList<QStringList> namesPerGene;
        QVERIFY(BuildTraitTable(lines, table, namesPerGene));
        for (int category : {int(Genotypes), int(Phenotypes)})
            QVERIFY(SameNaming(table, models, category,
                               first + " x " + second + " with " + lines.join(QLatin1String(" / "))));
        ++named;
    }
    QVERIFY(named > 40);
}

// Gene groups decided by one block each (worked out once per class of the block's entries)
// and groups shared by several blocks (worked out per combination of classes) are named as
// the straightforward naming names them.
void TestTraitNamingEquivalence::groupsOfOneBlockAndShared_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("traits"); // rule lines, "/" between them, "//" between groups
    QTest::newRow("dominant and recessive per gene")
        << "AaBbCcDd" << "AaBbCcDd"
        << "A:dominant A / a a:recessive A // B:dominant B / b b:recessive B // "
           "C:dominant C / c c:recessive C // D:dominant D / d d:recessive D";
    QTest::newRow("a name shared by neighbouring groups, an overriding name, sums")
        << "AaBbCcDd" << "aabbCcDd" << "A:red // B:red // c c:!dwarf / C:tall // d:2.5 / D:1 / *:0.5";
    QTest::newRow("groups of tokens no block holds, rules without alleles")
        << "AaBb" << "AaBb" << "Z:never / *:always // :5 // A:x / :y // b b:z";
    QTest::newRow("linked genes, a sex-linked gene and a polyploid block")
        << "(A%10%B)(ab)X(C)X(c)&DDdd&" << "(ab)(ab)X(C)Y(-)&Dddd&"
        << "A:a1 // b:b2 / B:b1 // c:c2 / C:c1 // d d d:triple / d d:double / D:dominant D";
    QTest::newRow("a group reading two blocks beside one reading one")
        << "AaBbCc" << "AaBbCc" << "A B:both / a:one // c c:z";
    QTest::newRow("a running count over blocks")
        << "&AAaa&&Aaaa&Bb" << "&Aaaa&&aaaa&Bb" << "a a a a a:five / a a a:three // B:b";
    QTest::newRow("a wild-type rule in the last group")
        << "AaX(+)X(w)" << "AaX(w)Y(-)" << "A:x // w:white / +:red";
    QTest::newRow("a sum per allele over blocks")
        << "&AAaa&Aa" << "&Aaaa&aa" << "a:1.5 / A:-1";
}

void TestTraitNamingEquivalence::groupsOfOneBlockAndShared() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, traits);
    const GeneticModels models = Models(first, second);
    QVERIFY(!models.isEmpty());
    QStringList lines;
    for (const QString& group : traits.split(QStringLiteral(" // "))) {
        for (const QString& line : group.split(QStringLiteral(" / ")))
            lines << line.trimmed();
        lines << QString();
    }
    TraitTable table;
    QList<QStringList> namesPerGene;
    QVERIFY(BuildTraitTable(lines, table, namesPerGene));
    for (int category : {int(Genotypes), int(Phenotypes)})
        QVERIFY(SameNaming(table, models, category, first + " x " + second));
}

// Results made of random parts lists (tokens repeated, lists empty, no lists at all), named
// by TraitNamesOf and by a namer kept across results.
void TestTraitNamingEquivalence::randomResultsOneByOne() {
    Random r(2024);
    const QStringList tokens{"A", "a", "B", "b", "+", "<+>", "X", "Y"};
    for (int round = 0; round < 200; ++round) {
        TraitTable table;
        QList<QStringList> namesPerGene;
        const QStringList lines = RandomTraitLines(r, tokens);
        QVERIFY(BuildTraitTable(lines, table, namesPerGene));
        const TraitNamer namer(table);
        for (int result = 0; result < 20; ++result) {
            GeneParts parts;
            const int lists = r.below(4);
            for (int l = 0; l < lists; ++l) {
                QStringList list;
                const int size = r.below(5);
                for (int i = 0; i < size; ++i)
                    list << r.pick(tokens);
                parts << list;
            }
            const QStringList expected = Reference::TraitNamesOf(table, parts);
            QCOMPARE(TraitNamesOf(table, parts), expected);
            QCOMPARE(namer.NamesOf(parts), expected);
        }
    }
}

// A naming of more results than can be listed is refused as before, before anything is named.
void TestTraitNamingEquivalence::refusesTooManyAsBefore() {
    TraitTable table;
    QList<QStringList> names;
    QVERIFY(BuildTraitTable(QStringList{"A:x"}, table, names));
    // More results than can be listed: refused before anything is named.
    QString many;
    for (int i = 0; i < 20; ++i)
        many += QStringLiteral("<G%1><g%1>").arg(i);
    const GeneticModels large = Models(many, many);
    CrossTraitPhenotypes phenotypes;
    EngineMessage message;
    bool asked = false;
    QVERIFY(!FillTraitPhenotypes(table, large, Genotypes, phenotypes, message,
                                 [&](quint64, quint64) { asked = true; }));
    QCOMPARE(message.text, EngineMessage(MessageId::TooManyToPrint).text);
    QVERIFY(!asked);
    QVERIFY(phenotypes.traitPhenotypes.isEmpty());
}

void TestTraitNamingEquivalence::cancelledNamingLeavesNothing() {
    TraitTable table;
    QList<QStringList> names;
    QVERIFY(BuildTraitTable(QStringList{"A:x", "", "b b:y"}, table, names));
    CrossTraitPhenotypes phenotypes;
    phenotypes.traitPhenotypes.append(TraitPhenotypeEntry{{"stale"}, 1.0});
    EngineMessage message;
    QList<quint64> seen;
    bool cancelled = false;
    const GeneticModels smaller = Models("AaBbCcDdEeFfGgHhIiJjKk", "AaBbCcDdEeFfGgHhIiJjKk");
    QCOMPARE(ResultNumbering(smaller, Genotypes).Count(), quint64(177147));
    try {
        FillTraitPhenotypes(table, smaller, Genotypes, phenotypes, message, [&](quint64 named, quint64 count) {
            seen << named;
            QCOMPARE(count, quint64(177147));
            if (named > 0)
                throw CalculationCancelled();
        });
    } catch (const CalculationCancelled&) {
        cancelled = true;
    }
    QVERIFY(cancelled);
    QCOMPARE(seen, (QList<quint64>{0, 65536}));
    QVERIFY(phenotypes.traitPhenotypes.isEmpty());
    QVERIFY(phenotypes.indices.isEmpty());
}

QTEST_GUILESS_MAIN(TestTraitNamingEquivalence)
#include "test_traitnamingequivalence.moc"
