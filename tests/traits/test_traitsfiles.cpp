// The example traits files as they are installed beside the executable: each one loads,
// offers the genotypes of its crosses, and names the offspring of classic crosses with the
// textbook ratios, in English and in Russian.
#include "tests/traits/traitcross.h"
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QtTest>

using namespace Traits;

using Crosses = QList<GeneEntries>;
using Ratios = QMap<QString, double>;
// Registering both aliases as metatypes lets QTest data columns hold whole crosses and ratio maps;
// addColumn and QFETCH need this for these types.
Q_DECLARE_METATYPE(Crosses)
Q_DECLARE_METATYPE(Ratios)

namespace {

// A data column read inside an expression.
template <typename T> T Fetched(const char* column) {
    // QTest::qData returns an untyped pointer to the current row's value in the named column,
    // which is cast back to T. T must be the column's declared type. This lets a column be read
    // inside an expression such as a QCOMPARE argument, where QFETCH's declaration form cannot go.
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

QString Folder() {
    // Every path in the tests is relative to this folder beside the executable, so the example
    // files have to be installed there before the tests can find them.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Traits files");
}

QString U(const char* text) {
    // Converts the UTF-8 Cyrillic literals explicitly, so Russian file names and phenotype names
    // compare as the same QString the engine produces.
    return QString::fromUtf8(text);
}

// Holds everything Load fills for one file: the parsed content, the trait table, the trait names
// of each gene group, and the genotype combinations of each gene.
struct LoadedFile {
    TraitsFileContent content;
    TraitTable table;
    QList<QStringList> namesPerGene;
    QList<GeneCombination> genes;
};

// Returns false when the file cannot be read, logging the engine's message, or when
// BuildTraitTable fails. Genes are filled before the table is built, so they may already be set
// when false comes back.
bool Load(const QString& relativePath, LoadedFile& loaded) {
    EngineMessage message;
    if (!ReadTraitsFile(Folder() + QLatin1Char('/') + relativePath, loaded.content, message)) {
        qWarning("%s", qPrintable(message.text));
        return false;
    }
    loaded.genes = GenesCombinationsOf(loaded.content.combinationLines);
    return BuildTraitTable(loaded.content.traitLines, loaded.table, loaded.namesPerGene);
}

// The allele side of every traits line (the trait side differs between the languages),
// with the markers that change how a trait counts: a number, or a leading "!".
QStringList RuleShape(const QStringList& traitLines) {
    // Builds one "gene|marker" string per traits row, in row order, so two files compare only on
    // their allele side and on the markers that change counting.
    QStringList shape;
    for (const TraitsTableRow& row : TraitsTableRows(traitLines)) {
        bool numeric = false;
        row.trait.toDouble(&numeric);
        // A numeric trait keeps its whole text as the marker, so "30" stays "30" and must be equal
        // in both languages. A trait beginning with '!' reduces to "!". Any other trait gives an
        // empty marker, so "Yy" with "yellow" becomes "Yy|".
        const QString marker = numeric                                  ? row.trait
                               : row.trait.startsWith(QLatin1Char('!')) ? QStringLiteral("!")
                                                                        : QString();
        shape.append(row.gene + QLatin1Char('|') + marker);
    }
    return shape;
}

GeneEntries Entries(const QList<QPair<QStringList, double>>& entries) {
    // Gives a nested braced list its GeneEntries type, so the sex-linked crosses below can be
    // written inline.
    return entries;
}

// Builds one entry per count of recessive alleles, from 0 to 2 × genes. row holds the binomial
// coefficient for the current i. For genes = 3 there are 6 alleles and the weights are 1, 6, 15,
// 20, 15, 6, 1 over 64, starting with "AAAAAA" at 1/64.
GeneEntries PolygeneGenotypes(int genes) {
    // Classes by the number of dominant alleles among 2 x genes, binomial with p = 1/2.
    GeneEntries list;
    const int alleles = 2 * genes;
    double row = 1.0;
    for (int i = 0; i <= alleles; ++i) {
        QStringList parts;
        for (int k = 0; k < alleles - i; ++k)
            parts << QStringLiteral("A");
        for (int k = 0; k < i; ++k)
            parts << QStringLiteral("a");
        list.append({parts, row / double(1 << alleles)});
        // The multiplicative step turns C(n,i) into C(n,i+1) and stays exact in double for these
        // small n. It has to follow the append, because entry i uses C(n,i).
        row = row * (alleles - i) / (i + 1);
    }
    return list;
}

} // namespace

// The QTest runner calls each private slot. A slot with a _data twin runs once per row that the
// twin adds.
class TestTraitsFiles : public QObject {
    Q_OBJECT
private slots:
    void everyExampleFileLoads();
    void englishAndRussianMatch_data();
    void englishAndRussianMatch();
    void namesTextbookCrosses_data();
    void namesTextbookCrosses();
    void findsTraitPhenotypes_data();
    void findsTraitPhenotypes();
};

// Walks the folder recursively for .txt files and counts those under ru_RU/ as Russian and all
// others as English. Each file must load, yield a non-empty table and gene list, offer at least
// one genotype per gene with no empty genotype, and give each gene group at least one trait name.
void TestTraitsFiles::everyExampleFileLoads() {
    int english = 0;
    int russian = 0;
    QDirIterator it(Folder(), QStringList{QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // QDir returns relative paths with '/' separators, so the ru_RU/ prefix test holds on
        // every platform.
        const QString relative = QDir(Folder()).relativeFilePath(path);
        (relative.startsWith(QStringLiteral("ru_RU/")) ? russian : english)++;
        LoadedFile loaded;
        QVERIFY2(Load(relative, loaded), qPrintable(relative));
        QVERIFY2(!loaded.table.isEmpty(), qPrintable(relative));
        QVERIFY2(!loaded.genes.isEmpty(), qPrintable(relative));
        for (const GeneCombination& gene : loaded.genes) {
            QVERIFY2(!gene.genotypes.isEmpty() && !gene.genotypes.contains(QString()), qPrintable(relative));
        }
        for (const QStringList& names : loaded.namesPerGene)
            QVERIFY2(!names.isEmpty(), qPrintable(relative));
    }
    // If the folder is missing the loop never runs and both counts stay 0, so this check fails
    // instead of the test passing with nothing checked. The next check requires one Russian file
    // per English file.
    QVERIFY(english >= 5);
    QCOMPARE(russian, english);
}

// Each row pairs an English example with its Russian translation, given as paths relative to the
// folder.
void TestTraitsFiles::englishAndRussianMatch_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("peas") << "Mendel's peas - seed colour and shape.txt"
                          << U("ru_RU/Горох Менделя - окраска и форма семян.txt");
    QTest::newRow("ABO") << "ABO blood groups.txt" << U("ru_RU/Группы крови AB0.txt");
    QTest::newRow("fruit fly") << "Fruit fly - white eyes (sex-linked).txt"
                               << U("ru_RU/Дрозофила - белые глаза (сцеплено с полом).txt");
    QTest::newRow("squash") << "Summer squash fruit colour - dominant epistasis.txt"
                            << U("ru_RU/Тыква - окраска плодов (доминантный эпистаз).txt");
    QTest::newRow("height") << "Plant height - polygenic trait.txt"
                            << U("ru_RU/Высота растения - полимерия.txt");
}

void TestTraitsFiles::englishAndRussianMatch() {
    LoadedFile english;
    LoadedFile russian;
    QVERIFY(Load(Fetched<QString>("english"), english));
    QVERIFY(Load(Fetched<QString>("russian"), russian));
    // The allele side, the numeric values and the '!' markers must agree row by row. Gene
    // combinations must match gene by gene. Both files must either have a wild-type trait or both
    // lack one.
    QCOMPARE(RuleShape(russian.content.traitLines), RuleShape(english.content.traitLines));
    QCOMPARE(russian.genes.size(), english.genes.size());
    for (int i = 0; i < english.genes.size(); ++i)
        QCOMPARE(russian.genes[i].genotypes, english.genes[i].genotypes);
    QCOMPARE(WildTypeTraitOf(russian.content.traitLines).isEmpty(),
             WildTypeTraitOf(english.content.traitLines).isEmpty());
}

// Each row gives a file, the genotype each gene must offer, the per-gene entries of the cross, and
// the phenotype names expected with their exact fractions.
void TestTraitsFiles::namesTextbookCrosses_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("chosen"); // what "To First" would assemble, one per row
    QTest::addColumn<Crosses>("cross");      // per gene the entries the cross gives
    QTest::addColumn<Ratios>("ratios");      // named phenotypes, in sixteenths etc.

    const QString peas = QStringLiteral("Mendel's peas - seed colour and shape.txt");
    const QString peasRu = U("ru_RU/Горох Менделя - окраска и форма семян.txt");
    // Each cross is built with category 3 (rows named "genotypes") and with category 4 (rows named
    // "phenotypes"), and both must produce the same named ratios.
    for (int category : {3, 4}) {
        const Crosses dihybrid{SimpleGeneEntries("Yy", "Yy", category),
                               SimpleGeneEntries("Rr", "Rr", category)};
        const QByteArray suffix = category == 3 ? " genotypes" : " phenotypes";
        // Yy × Yy gives 3/4 yellow and Rr × Rr gives 3/4 round, so the products are 9/16, 3/16,
        // 3/16 and 1/16.
        QTest::newRow("peas YyRr x YyRr 9:3:3:1" + suffix) << peas << QStringList{"Yy", "Rr"} << dihybrid
                                                           << Ratios{{"yellow round", 9 / 16.0},
                                                                     {"yellow wrinkled", 3 / 16.0},
                                                                     {"green round", 3 / 16.0},
                                                                     {"green wrinkled", 1 / 16.0}};
        QTest::newRow("peas in Russian" + suffix) << peasRu << QStringList{"Yy", "Rr"} << dihybrid
                                                  << Ratios{{U("жёлтые гладкие"), 9 / 16.0},
                                                            {U("жёлтые морщинистые"), 3 / 16.0},
                                                            {U("зелёные гладкие"), 3 / 16.0},
                                                            {U("зелёные морщинистые"), 1 / 16.0}};
    }
    // Yy × yy and rr × Rr each split 1/2 : 1/2, so each of the four combinations gets 1/4.
    QTest::newRow("peas test cross Yyrr x yyRr 1:1:1:1")
        << peas << QStringList{"Yy", "rr"}
        << Crosses{SimpleGeneEntries("Yy", "yy", 3), SimpleGeneEntries("rr", "Rr", 3)}
        << Ratios{{"yellow round", 0.25},
                  {"yellow wrinkled", 0.25},
                  {"green round", 0.25},
                  {"green wrinkled", 0.25}};

    const QString abo = QStringLiteral("ABO blood groups.txt");
    const QStringList ia{"<IA>", "<i>"};
    const QStringList ib{"<IB>", "<i>"};
    // Each parent passes IA or i (or IB or i) with 1/2 each, so each of the four pairings gives a
    // different blood group at 1/4.
    QTest::newRow("ABO A x B heterozygotes, all four groups")
        << abo << QStringList{"<IA><i>"} << Crosses{SimpleGeneEntries(ia, ib, 3)}
        << Ratios{{"blood group AB", 0.25},
                  {"blood group A", 0.25},
                  {"blood group B", 0.25},
                  {"blood group O", 0.25}};
    // IA IA, IA IB and IB IB come out at 1/4, 1/2 and 1/4, so AB gets the middle half.
    QTest::newRow("ABO AB x AB 1:2:1")
        << abo << QStringList{"<IA><IB>"}
        << Crosses{SimpleGeneEntries(QStringList{"<IA>", "<IB>"}, QStringList{"<IA>", "<IB>"}, 3)}
        << Ratios{{"blood group A", 0.25}, {"blood group AB", 0.5}, {"blood group B", 0.25}};
    // With category 4 the cross gives three A-carrying combinations out of four against one i i,
    // which gives 3:1.
    QTest::newRow("ABO phenotypes A x A 3:1")
        << abo << QStringList{"<IA><i>"} << Crosses{SimpleGeneEntries(ia, ia, 4)}
        << Ratios{{"blood group A", 0.75}, {"blood group O", 0.25}};
    // Only the chosen genotype differs from the English A × B row; the cross is the same and the
    // Russian names carry the ratios.
    QTest::newRow("ABO in Russian")
        << U("ru_RU/Группы крови AB0.txt") << QStringList{"<IB><i>"} << Crosses{SimpleGeneEntries(ia, ib, 3)}
        << Ratios{{"IV (AB)", 0.25}, {"II (A)", 0.25}, {"III (B)", 0.25}, {"I (0)", 0.25}};

    // Linked notation X(W)X(w) x X(W)Y(-): the genotypes and phenotypes list the sex
    // chromosomes first; Y carries no allele.
    const QString fly = QStringLiteral("Fruit fly - white eyes (sex-linked).txt");
    // The genotype row and the phenotype row share these ratios. In the phenotype row, the two
    // female entries X X W W and X X W w are already merged into X X W at 1/2.
    const Ratios carrierCross{{"female red eyes", 0.5}, {"male red eyes", 0.25}, {"male white eyes", 0.25}};
    QTest::newRow("fly carrier female x red male, genotypes")
        << fly << QStringList{"X(W)X(w)"}
        << Crosses{Entries({{{"X", "X", "W", "W"}, 0.25},
                            {{"X", "X", "W", "w"}, 0.25},
                            {{"X", "Y", "W"}, 0.25},
                            {{"X", "Y", "w"}, 0.25}})}
        << carrierCross;
    QTest::newRow("fly carrier female x red male, phenotypes")
        << fly << QStringList{"X(W)Y(-)"}
        << Crosses{Entries({{{"X", "X", "W"}, 0.5}, {{"X", "Y", "W"}, 0.25}, {{"X", "Y", "w"}, 0.25}})}
        << carrierCross;
    // Every daughter gets the father's W and shows red eyes; every son gets the mother's w and
    // shows white eyes.
    QTest::newRow("fly white female x red male, criss-cross")
        << fly << QStringList{"X(w)X(w)"}
        << Crosses{Entries({{{"X", "X", "W", "w"}, 0.5}, {{"X", "Y", "w"}, 0.5}})}
        << Ratios{{"female red eyes", 0.5}, {"male white eyes", 0.5}};
    QTest::newRow("fly white homozygous female, genotypes")
        << fly << QStringList{"X(w)X(w)"}
        << Crosses{Entries({{{"X", "X", "w", "w"}, 0.5}, {{"X", "Y", "w"}, 0.5}})}
        << Ratios{{"female white eyes", 0.5}, {"male white eyes", 0.5}};
    QTest::newRow("fly in Russian")
        << U("ru_RU/Дрозофила - белые глаза (сцеплено с полом).txt") << QStringList{"X(W)X(w)"}
        << Crosses{Entries({{{"X", "X", "W"}, 0.5}, {{"X", "Y", "W"}, 0.25}, {{"X", "Y", "w"}, 0.25}})}
        << Ratios{{U("самка красные глаза"), 0.5},
                  {U("самец красные глаза"), 0.25},
                  {U("самец белые глаза"), 0.25}};

    const QString squash = QStringLiteral("Summer squash fruit colour - dominant epistasis.txt");
    for (int category : {3, 4}) {
        const Crosses cross{SimpleGeneEntries("Yy", "Yy", category), SimpleGeneEntries("Ww", "Ww", category)};
        const QByteArray suffix = category == 3 ? " genotypes" : " phenotypes";
        // Any W gives white (12/16, named with its '!' prefix). Among w w, Y_ gives 3/16 yellow
        // and y y gives 1/16 green.
        QTest::newRow("squash YyWw x YyWw 12:3:1" + suffix)
            << squash << QStringList{"Yy", "Ww"} << cross
            << Ratios{{"!white", 12 / 16.0}, {"yellow", 3 / 16.0}, {"green", 1 / 16.0}};
        QTest::newRow("squash in Russian" + suffix)
            << U("ru_RU/Тыква - окраска плодов (доминантный эпистаз).txt") << QStringList{"Yy", "Ww"} << cross
            << Ratios{{U("!белые"), 12 / 16.0}, {U("жёлтые"), 3 / 16.0}, {U("зелёные"), 1 / 16.0}};
    }
    // ww × ww fixes the white gene, so only Yy segregates, at 3:1.
    QTest::newRow("squash without the white gene 3:1")
        << squash << QStringList{"Yy", "ww"}
        << Crosses{SimpleGeneEntries("Yy", "Yy", 3), SimpleGeneEntries("ww", "ww", 3)}
        << Ratios{{"yellow", 0.75}, {"green", 0.25}};

    const QString labrador = QStringLiteral("Labrador coat colour - recessive epistasis.txt");
    for (int category : {3, 4}) {
        const Crosses cross{SimpleGeneEntries("Bb", "Bb", category), SimpleGeneEntries("Ee", "Ee", category)};
        const QByteArray suffix = category == 3 ? " genotypes" : " phenotypes";
        // B_E_ gives 9/16 black and bbE_ gives 3/16 chocolate. Every ee, 4/16, is yellow whatever
        // the B gene.
        QTest::newRow("labrador BbEe x BbEe 9:3:4" + suffix)
            << labrador << QStringList{"Bb", "Ee"} << cross
            << Ratios{{"black", 9 / 16.0}, {"chocolate", 3 / 16.0}, {"yellow", 4 / 16.0}};
        QTest::newRow("labrador in Russian" + suffix)
            << U("ru_RU/Лабрадор - окраска шерсти (рецессивный эпистаз).txt") << QStringList{"Bb", "Ee"}
            << cross
            << Ratios{{U("чёрный"), 9 / 16.0}, {U("шоколадный"), 3 / 16.0}, {U("палевый"), 4 / 16.0}};
    }
    // bb × BB makes every puppy Bb, so only Ee × ee splits, at 1/2 E_ (black) and 1/2 ee (yellow).
    QTest::newRow("labrador chocolate x yellow")
        << labrador << QStringList{"bb", "ee"}
        << Crosses{SimpleGeneEntries("bb", "BB", 3), SimpleGeneEntries("Ee", "ee", 3)}
        << Ratios{{"black", 0.5}, {"yellow", 0.5}};

    const QString height = QStringLiteral("Plant height - polygenic trait.txt");
    // Seven classes weighted by C(6,k)/64; the total comes to 64/64.
    const Ratios heights{{"30 cm", 1 / 64.0},  {"35 cm", 6 / 64.0},  {"40 cm", 15 / 64.0},
                         {"45 cm", 20 / 64.0}, {"50 cm", 15 / 64.0}, {"55 cm", 6 / 64.0},
                         {"60 cm", 1 / 64.0}};
    QTest::newRow("height AaBbCc x AaBbCc 1:6:15:20:15:6:1")
        << height << QStringList{"Aa", "Bb", "Cc"}
        << Crosses{SimpleGeneEntries("Aa", "Aa", 3), SimpleGeneEntries("Bb", "Bb", 3),
                   SimpleGeneEntries("Cc", "Cc", 3)}
        << heights;
    // The chosen list is empty because this notation is not assembled per gene, so the gene-count
    // check in the test is skipped.
    QTest::newRow("height as polygenes AaAaAa x AaAaAa")
        << height << QStringList{} << Crosses{PolygeneGenotypes(3)} << heights;
    // AA × aa and bb × BB each fix one dominant allele, and Cc × cc adds one with probability 1/2.
    // This leaves two equal classes.
    QTest::newRow("height in Russian")
        << U("ru_RU/Высота растения - полимерия.txt") << QStringList{"AA", "bb", "Cc"}
        << Crosses{SimpleGeneEntries("AA", "aa", 3), SimpleGeneEntries("bb", "BB", 3),
                   SimpleGeneEntries("Cc", "cc", 3)}
        << Ratios{{U("40 см"), 0.5}, {U("45 см"), 0.5}};
}

void TestTraitsFiles::namesTextbookCrosses() {
    QFETCH(QString, file);
    QFETCH(QStringList, chosen);
    QFETCH(Crosses, cross);
    LoadedFile loaded;
    QVERIFY(Load(file, loaded));
    // (An empty choice: the cross is written in a notation the table does not assemble.)
    if (!chosen.isEmpty())
        QCOMPARE(loaded.genes.size(), chosen.size());
    for (int i = 0; i < chosen.size(); ++i)
        QVERIFY2(loaded.genes[i].genotypes.contains(chosen[i]), qPrintable(chosen[i]));

    // Comparing the key lists first makes a missing or extra phenotype fail even when every
    // expected value matches. The values are then compared one by one with QCOMPARE's fuzzy double
    // comparison.
    const Ratios named = NamedPhenotypes(loaded.table, cross);
    const Ratios expected = Fetched<Ratios>("ratios");
    QCOMPARE(named.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(named.value(it.key()), it.value());
}

// Each row gives the cross, one trait chosen per gene group as Find offers them, the genotype
// texts expected in order, and their total probability.
void TestTraitsFiles::findsTraitPhenotypes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Crosses>("cross");
    QTest::addColumn<QStringList>("chosen"); // one trait per gene-group row of Find
    QTest::addColumn<QStringList>("genotypes");
    QTest::addColumn<double>("probability");

    const Crosses peas{SimpleGeneEntries("Yy", "Yy", 3), SimpleGeneEntries("Rr", "Rr", 3)};
    QTest::newRow("peas green wrinkled")
        << "Mendel's peas - seed colour and shape.txt" << peas << QStringList{"green", "wrinkled"}
        << QStringList{"yyrr"} << 1 / 16.0;
    QTest::newRow("peas yellow round")
        << "Mendel's peas - seed colour and shape.txt" << peas << QStringList{"yellow", "round"}
        << QStringList{"YyRr", "YYRr", "YyRR", "YYRR"} << 9 / 16.0;
    const QString squash = QStringLiteral("Summer squash fruit colour - dominant epistasis.txt");
    const Crosses squashCross{SimpleGeneEntries("Yy", "Yy", 3), SimpleGeneEntries("Ww", "Ww", 3)};
    // The white gene's group offers "coloured" as well as "!white", and choosing it searches only
    // among ww genotypes.
    QTest::newRow("squash yellow, not white") << squash << squashCross << QStringList{"yellow", "coloured"}
                                              << QStringList{"Yyww", "YYww"} << 3 / 16.0;
    QTest::newRow("squash white whatever the colour gene")
        << squash << squashCross << QStringList{"green", "!white"}
        << QStringList{"yyWw", "YyWw", "YYWw", "yyWW", "YyWW", "YYWW"} << 12 / 16.0;
}

// Find offers each gene group's traits; the chosen traits give the searched phenotype, whose
// genotypes and probability come from the filled trait phenotypes.
void TestTraitsFiles::findsTraitPhenotypes() {
    QFETCH(QString, file);
    QFETCH(Crosses, cross);
    QFETCH(QStringList, chosen);
    LoadedFile loaded;
    QVERIFY(Load(file, loaded));
    // The file must have exactly one trait group per chosen trait, and each chosen name must
    // appear in its own group.
    QCOMPARE(loaded.namesPerGene.size(), chosen.size());
    for (int i = 0; i < chosen.size(); ++i)
        QVERIFY2(loaded.namesPerGene[i].contains(chosen[i]), qPrintable(chosen[i]));

    TraitPhenotypeData data;
    EngineMessage message;
    // The table is filled from the combined count and the source of the cross; the query key is
    // then built from the chosen traits together with the file's wild-type trait.
    QVERIFY(FillTraitPhenotypes(loaded.table, CombinedCountOf(cross), SourceOf(cross), data, message));
    const QStringList query = TraitFindQuery(chosen, WildTypeTraitOf(loaded.content.traitLines));
    QVERIFY(data.traitPhenotypeGenotypes.contains(query));
    QStringList texts;
    for (const TraitGenotype& g : data.traitPhenotypeGenotypes.value(query))
        texts.append(g.text);
    // The genotype texts are compared as an ordered list, so the order in which the engine lists
    // them is part of the expectation.
    QCOMPARE(texts, Fetched<QStringList>("genotypes"));
    QCOMPARE(data.phenotypeProbabilities.value(query), Fetched<double>("probability"));
    double within = 0.0;
    // However the genotype rows are split, their within-phenotype percentages must add up to
    // exactly 100.
    for (const TraitGenotypeRow& row : TraitGenotypeRows(data.traitPhenotypeGenotypes.value(query), 16.0))
        within += row.withinPercent;
    QCOMPARE(within, 100.0);
}

// Builds a main with a QCoreApplication, which Folder needs for applicationDirPath. The included
// .moc provides the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestTraitsFiles)
#include "test_traitsfiles.moc"
