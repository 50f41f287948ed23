// Trait phenotypes through the real engine: the example traits files name the offspring of
// parsed crosses with the textbook ratios, and `punnett cross/find --type traits` print what
// the Punnett page saves and finds.
#include "cli/cli.h"
#include "genetics/punnettcalculation.h"
#include "tests/support/punnettrun.h"
#include "genetics/traitsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Traits files are looked up next to the test binary, and the Russian ones sit in its ru_RU
// subfolder.
QString Folder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Traits files/");
}

// Lets rows give non-ASCII file names and texts as UTF-8 literals.
QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Only the file's trait lines reach the calculation. A read failure prints the engine's message as
// a warning, so the failing QVERIFY shows why.
bool LoadTraits(PunnettCalculation& calculation, const QString& relativePath) {
    Traits::TraitsFileContent content;
    EngineMessage message;
    if (!Traits::ReadTraitsFile(Folder() + relativePath, content, message)) {
        qWarning("%s", qPrintable(message.text));
        return false;
    }
    calculation.setTraitLines(content.traitLines);
    return true;
}

// The result lines of the saved block (without the heading, the counts and the empty lines).
QStringList SavedResultLines(const PunnettCalculation& calculation, bool simulatedView = false) {
    QString block;
    QTextStream out(&block);
    calculation.writeBlock(out, simulatedView);
    out.flush();
    // For a block with 4 results the split gives 11 pieces. The first 5 are dropped, and the last
    // 2 are the closing empty line and the piece after the final newline, so mid(5, 4) leaves the
    // result lines.
    QStringList lines = block.split(QLatin1Char('\n'));
    // heading, "", Total, Unique, "" ... "", ""
    return lines.mid(5, lines.size() - 7);
}

// A traits file of the test's own, written once into a folder that lives as long as the test.
QString WrittenTraits(const QString& name, const QByteArray& lines) {
    // Static, so every file written here shares one folder that lasts until the program exits.
    // Names must differ between calls, because writing the same name again truncates the earlier
    // file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed open or short write only warns and still returns the path, so the test then fails
    // on the command's output instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

const char* const Peas = "Mendel's peas - seed colour and shape.txt";
const char* const FruitFly = "Fruit fly - white eyes (sex-linked).txt";

} // namespace

// Each _data slot fills the rows for the slot of the same name without the suffix.
class TestTraitCross : public QObject {
    Q_OBJECT
private slots:
    void examplesNameTheirCrosses_data();
    void examplesNameTheirCrosses();
    void simulatedCountsAddUpToTheSample();
    void tooManyResultsAreNotNamed();
    void traitsOptionsOfPunnettCross_data();
    void traitsOptionsOfPunnettCross();
    void punnettFindsTraitPhenotypes_data();
    void punnettFindsTraitPhenotypes();
    void punnettReportsBadTraitsFiles();
};

// Each row gives the traits file, both parents, whether the cross starts from phenotypes, the
// total as text, and the saved lines in table order. That order differs between the English and
// Russian files of the same example.
void TestTraitCross::examplesNameTheirCrosses_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("fromPhenotypes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("lines"); // as saved, in table order

    const QStringList peas{"yellow wrinkled 3 (18.75%)", "yellow round 9 (56.25%)",
                           "green wrinkled 1 (6.25%)", "green round 3 (18.75%)"};
    // YyRr x YyRr gives 16 combinations in 9:3:3:1, so yellow round is 9 of 16 = 56.25%.
    QTest::newRow("peas 9:3:3:1") << Peas << "YyRr"
                                  << "YyRr" << false << "16" << peas;
    // Starting from phenotypes must give the same lines and the same total.
    QTest::newRow("peas 9:3:3:1 from phenotypes") << Peas << "YyRr"
                                                  << "YyRr" << true << "16" << peas;
    // Against yyrr, each of the first parent's four gamete types gives one class, so there are 4
    // combinations at 25% each.
    QTest::newRow("peas test cross 1:1:1:1") << Peas << "YyRr"
                                             << "yyrr" << false << "4"
                                             << QStringList{"yellow wrinkled 1 (25%)", "yellow round 1 (25%)",
                                                            "green wrinkled 1 (25%)", "green round 1 (25%)"};
    // Heterozygous A and B parents give each of the four groups once.
    QTest::newRow("ABO, A x B") << "ABO blood groups.txt"
                                << "<IA><i>"
                                << "<IB><i>" << false << "4"
                                << QStringList{"blood group O 1 (25%)", "blood group B 1 (25%)",
                                               "blood group AB 1 (25%)", "blood group A 1 (25%)"};
    QTest::newRow("ABO, AB x O") << "ABO blood groups.txt"
                                 << "<IA><IB>"
                                 << "<i><i>" << false << "2"
                                 << QStringList{"blood group B 1 (50%)", "blood group A 1 (50%)"};
    // Every daughter is red (2 of 4), while the sons split into white and red eyes.
    QTest::newRow("fruit fly, carrier female x red male")
        << FruitFly << "X(W)X(w)"
        << "X(W)Y(-)" << false << "4"
        << QStringList{"male white eyes 1 (25%)", "male red eyes 1 (25%)", "female red eyes 2 (50%)"};
    // From phenotypes this cross totals 2: one male class and one female class at 50% each.
    QTest::newRow("fruit fly, white female x red male")
        << FruitFly << "X(w)X(w)"
        << "X(W)Y(-)" << true << "2" << QStringList{"male white eyes 1 (50%)", "female red eyes 1 (50%)"};
    // ee dogs are yellow whatever B is, so 3 + 1 = 4 of 16 are yellow.
    QTest::newRow("labrador 9:3:4") << "Labrador coat colour - recessive epistasis.txt"
                                    << "BbEe"
                                    << "BbEe" << false << "16"
                                    << QStringList{"yellow 4 (25%)", "chocolate 3 (18.75%)",
                                                   "black 9 (56.25%)"};
    // Names here are numeric sums. The 64 combinations fall into 7 classes, such as 20 of 64 =
    // 31.25% at 45 cm.
    QTest::newRow("plant height 1:6:15:20:15:6:1")
        << "Plant height - polygenic trait.txt"
        << "AaBbCc"
        << "AaBbCc" << false << "64"
        << QStringList{"60 cm 1 (1.5625%)",   "55 cm 6 (9.375%)", "50 cm 15 (23.4375%)", "45 cm 20 (31.25%)",
                       "40 cm 15 (23.4375%)", "35 cm 6 (9.375%)", "30 cm 1 (1.5625%)"};
    // The white trait is written with '!', so it replaces the other names. 12 of the 16 results
    // carry it.
    QTest::newRow("squash 12:3:1") << "Summer squash fruit colour - dominant epistasis.txt"
                                   << "YyWw"
                                   << "YyWw" << false << "16"
                                   << QStringList{"yellow 3 (18.75%)", "green 1 (6.25%)", "!white 12 (75%)"};

    // The Russian files give the same ratios, but their saved lines come in a different order from
    // the English rows.
    QTest::newRow("Russian peas") << U("ru_RU/Горох Менделя - окраска и форма семян.txt") << "YyRr"
                                  << "YyRr" << false << "16"
                                  << QStringList{
                                         U("зелёные морщинистые 1 (6.25%)"), U("зелёные гладкие 3 (18.75%)"),
                                         U("жёлтые морщинистые 3 (18.75%)"), U("жёлтые гладкие 9 (56.25%)")};
    QTest::newRow("Russian ABO") << U("ru_RU/Группы крови AB0.txt") << "<IA><i>"
                                 << "<IB><i>" << false << "4"
                                 << QStringList{"IV (AB) 1 (25%)", "III (B) 1 (25%)", "II (A) 1 (25%)",
                                                "I (0) 1 (25%)"};
    QTest::newRow("Russian fruit fly")
        << U("ru_RU/Дрозофила - белые глаза (сцеплено с полом).txt") << "X(W)X(w)"
        << "X(W)Y(-)" << false << "4"
        << QStringList{U("самка красные глаза 2 (50%)"), U("самец красные глаза 1 (25%)"),
                       U("самец белые глаза 1 (25%)")};
    QTest::newRow("Russian labrador")
        << U("ru_RU/Лабрадор - окраска шерсти (рецессивный эпистаз).txt") << "BbEe"
        << "BbEe" << false << "16"
        << QStringList{U("шоколадный 3 (18.75%)"), U("чёрный 9 (56.25%)"), U("палевый 4 (25%)")};
    QTest::newRow("Russian plant height")
        << U("ru_RU/Высота растения - полимерия.txt") << "AaBbCc"
        << "AaBbCc" << false << "64"
        << QStringList{U("60 см 1 (1.5625%)"), U("55 см 6 (9.375%)"),    U("50 см 15 (23.4375%)"),
                       U("45 см 20 (31.25%)"), U("40 см 15 (23.4375%)"), U("35 см 6 (9.375%)"),
                       U("30 см 1 (1.5625%)")};
    QTest::newRow("Russian squash") << U("ru_RU/Тыква - окраска плодов (доминантный эпистаз).txt") << "YyWw"
                                    << "YyWw" << false << "16"
                                    << QStringList{U("зелёные 1 (6.25%)"), U("жёлтые 3 (18.75%)"),
                                                   U("!белые 12 (75%)")};
}

void TestTraitCross::examplesNameTheirCrosses() {
    QFETCH(QString, file);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, fromPhenotypes);
    QFETCH(QString, total);
    QFETCH(QStringList, lines);
    PunnettCalculation calculation;
    QVERIFY(LoadTraits(calculation, file));
    PunnettInputs inputs;
    inputs.firstParent = first;
    inputs.secondParent = second;
    inputs.resultType = 5;
    inputs.fromPhenotypes = fromPhenotypes;
    // When prepare fails, its first message becomes the failure text. On success it must leave no
    // messages at all.
    QVERIFY2(calculation.prepare(inputs), qPrintable(calculation.messages().value(0).text));
    QCOMPARE(calculation.messages(), QList<EngineMessage>());
    QCOMPARE(calculation.totalText(), total);
    // There is one unique result per saved line, i.e. per distinct phenotype.
    QCOMPARE(calculation.uniqueCount(), quint64(lines.size()));
    QCOMPARE(SavedResultLines(calculation), lines);
    // The table shows the same rows in the same order.
    const QVector<PunnettRow> rows = calculation.rows(0, PunnettCalculation::RowsPerPage, false);
    QCOMPARE(rows.size(), lines.size());
    for (int r = 0; r < rows.size(); ++r)
        QVERIFY2(lines.at(r).startsWith(rows.at(r).text + ' '), qPrintable(rows.at(r).text));
}

// With a seeded sample of 6400, ratio holds each phenotype's simulated count and probability is
// that count over 6400. There are 7 height classes and their counts add up to the sample.
void TestTraitCross::simulatedCountsAddUpToTheSample() {
    PunnettCalculation calculation;
    QVERIFY(LoadTraits(calculation, QStringLiteral("Plant height - polygenic trait.txt")));
    PunnettInputs inputs;
    inputs.firstParent = QStringLiteral("AaBbCc");
    inputs.resultType = 5;
    inputs.sampleSize = 6400;
    inputs.simulate = true;
    inputs.seed = 42;
    QVERIFY(calculation.prepare(inputs));
    QVERIFY(calculation.hasSimulation());
    QCOMPARE(calculation.totalText(), QString("6400"));
    const QVector<PunnettRow> rows = calculation.rows(0, PunnettCalculation::RowsPerPage, true);
    QCOMPARE(rows.size(), 7);
    double sum = 0.0;
    for (const PunnettRow& row : rows) {
        sum += row.ratio;
        // QCOMPARE on doubles compares fuzzily, so rounding in the division does not fail it.
        QCOMPARE(row.probability, row.ratio / 6400.0);
    }
    QCOMPARE(sum, 6400.0);
    // The same seed draws the same sample; the exact view of the same preparation is the
    // textbook one scaled to the sample.
    const QStringList simulated = SavedResultLines(calculation, true);
    PunnettCalculation again;
    QVERIFY(LoadTraits(again, QStringLiteral("Plant height - polygenic trait.txt")));
    QVERIFY(again.prepare(inputs));
    QCOMPARE(SavedResultLines(again, true), simulated);
    // The exact view scales the textbook ratio to the sample: 6400 × 1/64 = 100 plants at 60 cm.
    QCOMPARE(SavedResultLines(calculation, false).first(), QString("60 cm 100 (1.5625%)"));
}

void TestTraitCross::tooManyResultsAreNotNamed() {
    // 3^20 genotypes: more than can be listed, so nothing is named (or allocated).
    QString parent;
    // Builds AaBb...Tt: the 20 letters from 'A' to 'T', each as a heterozygous pair.
    for (char c = 'A'; c < 'A' + 20; ++c)
        parent += QString(QChar(c)) + QChar(c).toLower();
    PunnettCalculation calculation;
    calculation.setTraitLines({QStringLiteral("A:dominant"), QStringLiteral("a a:recessive")});
    PunnettInputs inputs;
    inputs.firstParent = parent;
    inputs.resultType = 5;
    QVERIFY(!calculation.prepare(inputs));
    // The refusal must be the same message as printRefusal(), and no trait phenotypes may be
    // filled.
    QCOMPARE(calculation.messages().value(0), PunnettCalculation::printRefusal());
    QVERIFY(calculation.traitPhenotypeData().traitPhenotypes.isEmpty());
    QString block;
    QTextStream out(&block);
    // Writing the block must not report Written and must leave the stream empty.
    QVERIFY(calculation.writeBlock(out, false) != SaveOutcome::Written);
    out.flush();
    QCOMPARE(block, QString());
}

void TestTraitCross::traitsOptionsOfPunnettCross_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    const QString fly = Folder() + FruitFly;
    // Shared by the rows that keep the default total of 4 and the 3 unique phenotypes.
    const QString heading =
        "Parents genotypes - X(W)X(w) X X(W)Y(-) crossing phenotypes: \n\nTotal: 4\nUnique: 3\n\n";
    // Each phenotype line is followed by one tab-indented line per genotype. It shows the count,
    // the share of all results and, in the inner parentheses, the share of that phenotype: XXWw is
    // 25% of all and 50% of the red females.
    QTest::newRow("named from genotypes, with genotypes")
        << QStringList{"cross",  "X(W)X(w)", "X(W)Y(-)", "--type",
                       "traits", "--traits", fly,        "--with-genotypes"}
        << heading + "male white eyes 1 (25%)\n\tXYw 1 (25% (100%) )\nmale red eyes 1 (25%)\n\tXYW 1 (25% "
                     "(100%) )\n"
                     "female red eyes 2 (50%)\n\tXXWw 1 (25% (50%) )\n\tXXWW 1 (25% (50%) )\n\n";
    // From phenotypes, the two red females merge into one XXW genotype with a count of 2.
    QTest::newRow("named from phenotypes, with genotypes")
        << QStringList{"cross",    "X(W)X(w)", "X(W)Y(-)",          "--type",          "traits",
                       "--traits", fly,        "--from-phenotypes", "--with-genotypes"}
        << heading + "male white eyes 1 (25%)\n\tXYw 1 (25% (100%) )\nmale red eyes 1 (25%)\n\tXYW 1 (25% "
                     "(100%) )\n"
                     "female red eyes 2 (50%)\n\tXXW 2 (50% (100%) )\n\n";
    // Options also work in the --name=value form.
    QTest::newRow("without genotypes")
        << QStringList{"cross", "X(W)X(w)", "X(W)Y(-)", "--type=traits", "--traits=" + fly}
        << heading + "male white eyes 1 (25%)\nmale red eyes 1 (25%)\nfemale red eyes 2 (50%)\n\n";
    // CSV has no heading, and its probabilities are percents without the sign.
    QTest::newRow("csv")
        << QStringList{"cross",    "X(W)X(w)", "X(W)Y(-)", "--type", "traits",
                       "--traits", fly,        "--format", "csv"}
        << "type,ratio,probability\nmale white eyes,1,25\nmale red eyes,1,25\nfemale red eyes,2,50\n";
    // --sample 8 scales the counts to 2:2:4 and prints 8 as the total, while the percents stay the
    // same.
    QTest::newRow("sample replaces the total")
        << QStringList{"cross", "X(W)X(w)", "X(W)Y(-)", "--type", "traits", "--traits", fly, "--sample", "8"}
        << "Parents genotypes - X(W)X(w) X X(W)Y(-) crossing phenotypes: \n\nTotal: 8\nUnique: 3\n\n"
           "male white eyes 2 (25%)\nmale red eyes 2 (25%)\nfemale red eyes 4 (50%)\n\n";
}

void TestTraitCross::traitsOptionsOfPunnettCross() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const PunnettRun run = RunPunnett(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);
}

void TestTraitCross::punnettFindsTraitPhenotypes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    const QString peas = Folder() + Peas;
    const QString squash = Folder() + "Summer squash fruit colour - dominant epistasis.txt";
    // The object lists one trait per gene group. yyRr is 2 of the 3 green round results, so
    // 66.6667% of the phenotype.
    QTest::newRow("peas green round")
        << QStringList{"find", "YyRr", "--type", "traits", "--traits", peas, "--object", "green,round"}
        << "Frequency (%): 18.75\nRatio: 3\nyyRr\t2\t12.5 ( 66.6667 )\nyyRR\t1\t6.25 ( 33.3333 )\n";
    // yyww is the only green result: 1 of 16 = 6.25%.
    QTest::newRow("squash, the wild type stands for no other trait")
        << QStringList{"find", "YyWw", "--type", "traits", "--traits", squash, "--object", "green,coloured"}
        << "Frequency (%): 6.25\nRatio: 1\nyyww\t1\t6.25 ( 100 )\n";
    // "!tiny" replaces the names but keeps the sum of the numeric group before it.
    const QString tiny = WrittenTraits("tiny.txt", "A:10\n\nB:big\nb:!tiny\n");
    // A_bb results are 3 of 16. They are named !tiny and keep the 10 from the A group, so the
    // object lists both.
    QTest::newRow("an overriding trait with the sum it keeps")
        << QStringList{"find", "AaBb", "--type", "traits", "--traits", tiny, "--from-phenotypes", "--object",
                       "!tiny,10"}
        << "Frequency (%): 18.75\nRatio: 3\nAb\t3\t18.75 ( 100 )\n";
    // The "+" line without a trait is half of a rule; the next "+" line names the wild type.
    const QString wild = WrittenTraits("wild.txt", "a:aristaless\n\n+:\n+:wild\n");
    // The found phenotype covers aa once and +a twice, 3 of 4 = 75%.
    QTest::newRow("wild type after a rule written over two lines")
        << QStringList{"find", "+a", "--type", "traits", "--traits", wild, "--object", "aristaless,wild"}
        << "Frequency (%): 75\nRatio: 3\naa\t1\t25 ( 33.3333 )\n+a\t2\t50 ( 66.6667 )\n";
}

// The exact output is checked first. Then the same search runs on a seeded sample of 1000 and is
// checked against its own genotype counts and against a cross with the same seed.
void TestTraitCross::punnettFindsTraitPhenotypes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const PunnettRun run = RunPunnett(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);

    // With the simulator: the phenotype's count out of the sample, the same count the saved
    // block shows for it with the same seed.
    const QStringList simulation{"--sample", "1000", "--simulate", "--seed", "11"};
    const PunnettRun found = RunPunnett(arguments + simulation);
    QCOMPARE(found.status, 0);
    const QStringList lines = found.out.split('\n');
    // Cuts the "Ratio: " prefix and keeps the count as text.
    const QString ratio = lines.at(1).mid(QString("Ratio: ").size());
    // The frequency must be the count out of 1000 in percent, so a count of 187 gives 18.7.
    QCOMPARE(lines.at(0), "Frequency (%): " + QString::number(ratio.toInt() / 10.0, 'g', 6));
    QStringList crossArguments = arguments;
    crossArguments[0] = "cross";
    // Turns the search into a cross. The second removeAt at the same index takes the object's
    // value, which has slid into that slot.
    const int object = crossArguments.indexOf("--object");
    crossArguments.removeAt(object);
    crossArguments.removeAt(object);
    const PunnettRun cross = RunPunnett(crossArguments + simulation);
    QCOMPARE(cross.status, 0);
    double genotypeSum = 0.0;
    // Genotype lines run from index 2 up to the empty piece after the final newline, and their
    // counts must add up to the ratio within 1e-3.
    for (int i = 2; i < lines.size() - 1; ++i)
        genotypeSum += lines.at(i).split('\t').at(1).toDouble();
    QVERIFY(qAbs(genotypeSum - ratio.toDouble()) < 1e-3);
    // The cross with the same seed must print the same count with the same percent.
    QVERIFY2(cross.out.contains(" " + ratio + " (" + QString::number(ratio.toInt() / 10.0, 'g', 6) + "%)\n"),
             qPrintable(cross.out));
}

// Files that cannot be read as traits must fail with a message on standard error, nothing on
// standard output and status 1.
void TestTraitCross::punnettReportsBadTraitsFiles() {
    QTemporaryDir dir;
    const QString binary = dir.filePath("binary.txt");
    {
        QFile file(binary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit size of 4 keeps the leading zero byte, which would otherwise end the C
        // string.
        QByteArray data("\x00\x01\x02\n", 4);
        for (int b = 0; b < 4096; ++b)
            data.append(char((b * 37) & 0xFF));
        file.write(data);
    }
    const PunnettRun bad = RunPunnett({"cross", "Aa", "--type", "traits", "--traits", binary});
    QCOMPARE(bad.err, QString("Punnett Square Calculator: Cannot initialize! Data is wrong!\n"));
    QCOMPARE(bad.out, QString());
    QCOMPARE(bad.status, 1);

    const QString missing = dir.filePath("missing.txt");
    const PunnettRun unreadable =
        RunPunnett({"find", "Aa", "--type", "traits", "--traits", missing, "--object", "x"});
    // Only the start is compared, because the message goes on after the path.
    QVERIFY2(unreadable.err.startsWith("Punnett Squre Calculator: Cannot read file: " + missing + " "),
             qPrintable(unreadable.err));
    QCOMPARE(unreadable.out, QString());
    QCOMPARE(unreadable.status, 1);

    // One trait per gene group of the traits file.
    const PunnettRun count =
        RunPunnett({"find", "YyRr", "--type", "traits", "--traits", Folder() + Peas, "--object", "green"});
    QCOMPARE(count.status, 2);
    QVERIFY2(count.err.startsWith("punnett find: --object needs 2 trait(s)"), qPrintable(count.err));
}

// QTEST_MAIN creates the application object that applicationDirPath in Folder() needs.
QTEST_MAIN(TestTraitCross)
#include "test_traitcross.moc"
