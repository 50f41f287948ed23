/*
 * Qt Test cases that run the punnett command line through RunPunnett and check its standard
 * output, standard error and exit status together. Each `_data` slot builds named rows of
 * arguments and expected text, and the slot of the same name fetches a row, runs the tool once and
 * compares. Three exit statuses are kept apart: 0 with results on standard output, 1 with the
 * program's own messages on standard error, and 2 for usage errors that end with the usage text.
 * Further cases cover help, a traits file written into a temporary directory, output that cannot
 * be written, and a seeded simulation that must repeat exactly.
 */
#include "cli/cli.h"
#include "tests/support/punnettrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class TestCliCross : public QObject {
    Q_OBJECT
private slots:
    // Expected text output is a heading, a blank line, the Total and Unique counts, a blank line,
    // then one line per result with its count and percentage.
    void outputs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        // Aa x Aa gives 4 cells, aa, Aa and AA in the ratio 1:2:1, so Unique is 3 and the shares
        // are 25, 50 and 25 percent.
        QTest::newRow("saved block of Aa x Aa genotypes")
            << QStringList{"cross", "Aa", "Aa", "--type", "genotypes"}
            << "Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"
               "aa 1 (25%)\nAa 2 (50%)\nAA 1 (25%)\n\n";
        // The heading still reads Aa X Aa, so the lone parent is crossed with itself; phenotypes
        // merge Aa and AA into A, giving 3 of 4 = 75%.
        QTest::newRow("second parent omitted, default phenotypes")
            << QStringList{"cross", "Aa"}
            << "Parents genotypes - Aa X Aa crossing phenotypes: \n\nTotal: 4\nUnique: 2\n\na 1 (25%)\nA 3 "
               "(75%)\n\n";
        // With an empty second parent and gametes1, only the first parent's gametes are counted:
        // Aa splits into a and A, 2 in all, 50% each.
        QTest::newRow("empty second parent, inline option")
            << QStringList{"cross", "Aa", "", "--type=gametes1"}
            << "First genotype - Aa gametes: \n\nTotal: 2\nUnique: 2\n\na 1 (50%)\nA 1 (50%)\n\n";
        // Without --simulate the sample only rescales the counts, 1:3 of 100 giving 25 and 75,
        // while the percentages stay as in the plain cross.
        QTest::newRow("sample replaces the total")
            << QStringList{"cross", "Aa", "--sample", "100"}
            << "Parents genotypes - Aa X Aa crossing phenotypes: \n\nTotal: 100\nUnique: 2\n\na 25 (25%)\nA "
               "75 (75%)\n\n";
        // With two letters per allele, A1a1 is the pair A1 and a1; csv drops the heading and
        // counts and keeps bare numbers in three columns.
        QTest::newRow("letters per allele")
            << QStringList{"cross", "A1a1", "--letters", "2", "--type", "genotypes", "--format", "csv"}
            << "type,ratio,probability\na1a1,1,25\nA1a1,2,50\nA1A1,1,25\n";
        QTest::newRow("json")
            << QStringList{"cross", "Aa", "--format", "json"}
            << "{\"heading\":\"Parents genotypes - Aa X Aa crossing phenotypes: \",\"total\":4,\"unique\":2,"
               "\"results\":[{\"type\":\"a\",\"ratio\":1,\"probability\":25},{\"type\":\"A\",\"ratio\":3,"
               "\"probability\":75}]}\n";
        // The parent "A," yields the gametes A and ","; the second is quoted because it contains
        // the csv separator.
        QTest::newRow("csv quotes a comma")
            << QStringList{"cross", "A,", "--type", "gametes1", "--format", "csv"}
            << "type,ratio,probability\nA,1,50\n\",\",1,50\n";
        QTest::newRow("simulate without a sample: heading and counts only")
            << QStringList{"cross", "Aa", "--simulate"}
            << "Parents genotypes - Aa X Aa crossing phenotypes: \n\nTotal: 4\nUnique: 2\n\n";
        // AaBb has 4 x 4 = 16 cells; Aa takes 1/2 of them and bb 1/4, so Aa,bb is 2 of 16 = 12.5%.
        QTest::newRow("find a genotype")
            << QStringList{"find", "AaBb", "--type", "genotypes", "--object", "Aa,bb"}
            << "Frequency (%): 12.5\nRatio: 2\n";
        // Crossing AaBb with itself gives 9 of 16 cells showing both A and B, 56.25%.
        QTest::newRow("find a phenotype")
            << QStringList{"find", "AaBb", "AaBb", "--object", "A,B"} << "Frequency (%): 56.25\nRatio: 9\n";
        // A piece that appears nowhere is not an error: both numbers are 0 and the status stays 0.
        QTest::newRow("find an absent piece")
            << QStringList{"find", "Aa", "--object", "X"} << "Frequency (%): 0\nRatio: 0\n";
        // An empty --object names the empty gamete, which here is 1 of 4 gametes, 25%.
        QTest::newRow("find the empty gamete, the only piece")
            << QStringList{"find", "&Aa&", "--type", "gametes1", "--object", ""}
            << "Frequency (%): 25\nRatio: 1\n";
        // ",B" is two pieces, the first empty; a ratio of 1 at 12.5% means 1 of 8 gametes.
        QTest::newRow("find the empty gamete beside another piece")
            << QStringList{"find", "&Aa&Bb", "--type", "gametes1", "--object", ",B"}
            << "Frequency (%): 12.5\nRatio: 1\n";
    }
    // A success must leave standard error empty and exit 0, with standard output matching
    // character for character.
    void outputs() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, 0);
    }

    // The program's own messages: "TITLE: TEXT" lines, status 1, nothing on standard output.
    void engineMessages_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        // Every failure to set up the calculation ends with this line, so the rows for a bad split
        // and for unequal gene counts append it after their own message.
        const QString init = "Punnett Square Calculator: Cannot initialize! Data is wrong!\n";
        QTest::newRow("both empty") << QStringList{"cross", ""} << init;
        QTest::newRow("cannot split")
            << QStringList{"cross", "A:B", "Aa"}
            << "Punnett Squre Calculator: Exception in first parent genotype: A:B\n" + init;
        QTest::newRow("gene numbers")
            << QStringList{"cross", "Aa", "AaBb"}
            << "Punnett Square Calculator: Numbers genes in genotypes is not equale Aa AaBb\n" + init;
        // Twenty heterozygous genes give 3^20 = 3486784401 unique genotypes, more than 2147483647,
        // so both printing and saving refuse; no initialization message follows.
        QTest::newRow("too many results")
            << QStringList{"cross", "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTt", "--type", "genotypes"}
            << "Punnett Squre Calculator: Programm cannot print data because number of unique objects more "
               "then "
               "2147483647\nPunnett Squre Calculator: Programm cannot save data because number of unique "
               "objects "
               "more then 2147483647\n";
        // Sixteen heterozygous genes on each side give 2^16 gametes per parent and 2^32 cells,
        // which even a sample of 5 does not make simulable.
        QTest::newRow("too many cells to simulate")
            << QStringList{"cross",     "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPp",
                           "--type",    "genotypes",
                           "--sample",  "5",
                           "--simulate"}
            << "Punnett Square Calculator: Unexpected error\n";
        // A simulation without a sample prints no result lines, so there is nothing for find to
        // search.
        QTest::newRow("find on a simulation without a sample")
            << QStringList{"find", "Aa", "--object", "A", "--simulate"}
            << "Punnett Square Calculator: Cannot find this object!\n";
        // In a seeded simulation an absent piece is an error with status 1, while the exact find
        // above answers 0 with status 0.
        QTest::newRow("find an unknown piece in a simulation")
            << QStringList{"find", "Aa", "--object", "X", "--simulate", "--sample", "10", "--seed", "1"}
            << "Punnett Square Calculator: Cannot find this object!\n";
    }
    // The program's own failures must leave standard output empty and give standard error exactly.
    void engineMessages() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.status, 1);
    }

    // Only a fragment of standard error is checked here, because the full message also carries the
    // usage text.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no command") << QStringList{} << "Usage: punnett";
        QTest::newRow("unknown command") << QStringList{"square"} << "Usage: punnett";
        QTest::newRow("unknown option")
            << QStringList{"cross", "Aa", "--colour"} << "unknown option --colour";
        QTest::newRow("missing parent")
            << QStringList{"cross", "--type", "genotypes"} << "first parent is missing";
        QTest::newRow("three parents") << QStringList{"cross", "Aa", "Aa", "Aa"} << "too many parents";
        QTest::newRow("bad type") << QStringList{"cross", "Aa", "--type", "gametes"} << "unknown --type";
        QTest::newRow("missing value") << QStringList{"cross", "Aa", "--letters"} << "--letters";
        QTest::newRow("letters 0") << QStringList{"cross", "Aa", "--letters", "0"} << "--letters";
        QTest::newRow("negative sample") << QStringList{"cross", "Aa", "--sample", "-1"} << "--sample";
        // 2147483648 is one past the largest int, so the sample must fit in an int.
        QTest::newRow("sample too big") << QStringList{"cross", "Aa", "--sample", "2147483648"} << "--sample";
        QTest::newRow("seed not a number") << QStringList{"cross", "Aa", "--seed", "x"} << "--seed";
        QTest::newRow("bad format") << QStringList{"cross", "Aa", "--format", "xml"} << "unknown --format";
        QTest::newRow("flag with a value") << QStringList{"cross", "Aa", "--simulate=1"} << "--simulate";
        QTest::newRow("find without object") << QStringList{"find", "Aa"} << "--object is missing";
        // AaBb has two genes, so --object must name two pieces.
        QTest::newRow("find with too few pieces")
            << QStringList{"find", "AaBb", "--object", "A"} << "2 piece(s)";
        QTest::newRow("format is not a find option")
            << QStringList{"find", "Aa", "--object", "A", "--format", "csv"} << "unknown option --format";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        // Every usage error exits 2, writes nothing to standard output and mentions the usage
        // synopsis.
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
        QVERIFY2(run.err.contains("Usage: punnett"), qPrintable(run.err));
    }

    void help() {
        // The tool-wide help must name every command's synopsis.
        const PunnettRun all = RunPunnett({"--help"});
        QCOMPARE(all.status, 0);
        for (const char* command :
             {"punnett cross", "punnett find", "punnett map", "punnett sex", "punnett progeny"})
            QVERIFY2(all.out.contains(command), command);
        const PunnettRun cross = RunPunnett({"cross", "--help"});
        QCOMPARE(cross.status, 0);
        QVERIFY(cross.out.contains("--format text|csv|json"));
    }

    // Trait phenotypes from a traits file: the saved block and the Find tab.
    void traits() {
        // The temporary directory and the traits file inside it are removed when dir leaves scope
        // at the end of the slot.
        QTemporaryDir dir;
        const QString path = dir.filePath("peas.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Y is named yellow and y green, and the braced block groups Y and y under the trait Seed
        // colour.
        file.write("Y:yellow\ny:green\n{\nSeed colour:Y y\n}\n");
        file.close();

        // --with-genotypes lists each phenotype's genotypes beneath it, each with its share of all
        // cells and of its phenotype: Yy is 2 of 4 = 50% and 2 of 3 = 66.6667%.
        const PunnettRun cross =
            RunPunnett({"cross", "Yy", "--type", "traits", "--traits", path, "--with-genotypes"});
        QCOMPARE(cross.err, QString());
        QCOMPARE(cross.out,
                 QString("Parents genotypes - Yy X Yy crossing phenotypes: \n\nTotal: 4\nUnique: 2\n\n"
                         "yellow 3 (75%)\n\tYy 2 (50% (66.6667%) )\n\tYY 1 (25% (33.3333%) )\n"
                         "green 1 (25%)\n\tyy 1 (25% (100%) )\n\n"));

        // Find by phenotype name prints the frequency and ratio, then one tab-separated line per
        // genotype with its count, percent and percent within the phenotype.
        const PunnettRun find =
            RunPunnett({"find", "Yy", "--type", "traits", "--traits", path, "--object", "yellow"});
        QCOMPARE(find.err, QString());
        QCOMPARE(find.out,
                 QString("Frequency (%): 75\nRatio: 3\nYy\t2\t50 ( 66.6667 )\nYY\t1\t25 ( 33.3333 )\n"));
        QCOMPARE(find.status, 0);

        // An unknown phenotype name is an error with status 1, unlike an absent piece in a plain
        // find.
        const PunnettRun absent =
            RunPunnett({"find", "Yy", "--type", "traits", "--traits", path, "--object", "blue"});
        QCOMPARE(absent.err, QString("Punnett Square Calculator: Cannot find this phenotype!\n"));
        QCOMPARE(absent.status, 1);

        const PunnettRun noFile = RunPunnett({"cross", "Yy", "--type", "traits"});
        QCOMPARE(noFile.err, QString("Punnett Square Calculator: Cannot initialize! Data is wrong!\n"));
        QCOMPARE(noFile.status, 1);

        // Only the start of the message is fixed; the rest names the file.
        const PunnettRun missing =
            RunPunnett({"cross", "Yy", "--type", "traits", "--traits", dir.filePath("none.txt")});
        QVERIFY2(missing.err.startsWith("Punnett Squre Calculator: Cannot read file: "),
                 qPrintable(missing.err));
        QCOMPARE(missing.out, QString());
        QCOMPARE(missing.status, 1);
    }

    // Results that cannot be written (a full disk) are a failure, not a success.
    void fullDevice_data() {
        QTest::addColumn<QStringList>("arguments");
        // Six heterozygous genes give 3^6 = 729 genotypes, so these rows have many lines to write.
        QTest::newRow("cross") << QStringList{"cross", "AaBbCcDdEeFf", "--type", "genotypes"};
        QTest::newRow("csv") << QStringList{"cross", "AaBbCcDdEeFf", "--format", "csv"};
        QTest::newRow("find") << QStringList{"find", "Aa", "--object", "A"};
    }
    void fullDevice() {
        QFETCH(QStringList, arguments);
        // Writes to /dev/full fail for lack of space; where the device does not exist the test is
        // skipped.
        QFile full("/dev/full");
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        // RunPunnettInto sends the results to the given device instead of capturing them, so the
        // failure reaches the program.
        const PunnettRun run = RunPunnettInto(full, arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("punnett: cannot write the results: "), qPrintable(run.err));
    }

    // A fixed seed gives the same sample; the counts add up to it.
    void seededSimulation() {
        // AaBb has 9 genotypes, so the csv holds a header and up to 9 rows.
        const QStringList arguments{"cross",      "AaBb",   "--type", "genotypes", "--sample", "1000",
                                    "--simulate", "--seed", "42",     "--format",  "csv"};
        const PunnettRun first = RunPunnett(arguments);
        const PunnettRun second = RunPunnett(arguments);
        QCOMPARE(first.status, 0);
        QCOMPARE(first.out, second.out);
        const QStringList lines = first.out.trimmed().split('\n');
        // All 9 genotypes are expected in a sample of 1000, since the rarest has a probability of
        // 1/16.
        QCOMPARE(lines.size(), 10);
        int sum = 0;
        // Skipping the header, the ratio column of the rows must add up to the sample.
        for (const QString& line : lines.mid(1))
            sum += line.section(',', 1, 1).toInt();
        QCOMPARE(sum, 1000);

        // The first row's type has four letters, a pair for each gene, rebuilt as "xx,yy" for
        // --object; the same seed and sample regenerate the same simulation.
        const PunnettRun found = RunPunnett({"find", "AaBb", "--type", "genotypes", "--object",
                                             lines.at(1).left(2) + ',' + lines.at(1).mid(2, 2), "--sample",
                                             "1000", "--simulate", "--seed", "42"});
        QCOMPARE(found.status, 0);
        // Find must report that row's probability and ratio columns unchanged.
        QCOMPARE(found.out, QString("Frequency (%): %1\nRatio: %2\n")
                                .arg(lines.at(1).section(',', 2, 2), lines.at(1).section(',', 1, 1)));
    }
};

// No application object is created, since the tests only run the command line and read files.
QTEST_APPLESS_MAIN(TestCliCross)
#include "test_cli_cross.moc"
