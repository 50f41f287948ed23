// `punnett test`: observed counts against a cross's classes, as the Test tab tests them.
#include "cli/cli.h"
#include "tests/support/punnettrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString mendelTraits() {
    // The file is looked up beside the test executable, so the slots using it need that folder
    // next to the binary.
    return QCoreApplication::applicationDirPath() + "/Traits files/Mendel's peas - seed colour and shape.txt";
}

// 315 + 108 + 101 + 32 = 556 seeds, the total_observed the JSON check expects.
const QString mendelCounts = "yellow round=315,green round=108,yellow wrinkled=101,green wrinkled=32";

// Prepends the test subcommand so each slot passes only its own arguments.
PunnettRun runTest(const QStringList& args) {
    return RunPunnett(QStringList{"test"} + args);
}

// No parse error is checked here. Output that is not a JSON object yields an empty object, so the
// field checks that follow fail instead.
QJsonObject json(const PunnettRun& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace

// Each slot runs the test subcommand with a parent and counts. It checks the table, JSON or CSV
// output, the exit status, and the message or usage text on failure.
class TestCliTest : public QObject {
    Q_OBJECT
private slots:
    // Mendel's F2 of round and yellow peas against 9:3:3:1, as the Test tab shows it.
    void mendelsPeas() {
        // Expected counts are 556 × 9/16 = 312.75, 556 × 3/16 = 104.25 and 556 × 1/16 = 34.75.
        // Yellow wrinkled contributes (101 − 104.25)² / 104.25 = 0.101, and the four terms add to
        // 0.470 with 4 − 1 = 3 degrees of freedom. The rows come in an order other than the one in
        // --observed, so counts are matched by class name.
        const PunnettRun run =
            runTest({"YyRr", "--type", "traits", "--traits", mendelTraits(), "--observed", mendelCounts});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString("Class\tExpected ratio\tExpected (%)\tObserved\tExpected count\t(O-E)^2/E\n"
                                  "yellow wrinkled\t3\t18.75\t101\t104.25\t0.101\n"
                                  "yellow round\t9\t56.25\t315\t312.75\t0.016\n"
                                  "green wrinkled\t1\t6.25\t32\t34.75\t0.218\n"
                                  "green round\t3\t18.75\t108\t104.25\t0.135\n"
                                  "\n"
                                  "Chi-square\t0.470\n"
                                  "Degrees of freedom\t3\n"
                                  "p-value\t0.925\n"
                                  "Significance level\t0.05\n"
                                  "The counts agree with the expected ratio 9:3:3:1 (p = 0.925).\n"));
    }

    void mendelsPeasAsJsonAndCsv() {
        const QStringList args{"YyRr", "--type", "traits", "--traits", mendelTraits(), "--observed", mendelCounts};
        const PunnettRun run = runTest(args + QStringList{"--format", "json"});
        QCOMPARE(run.status, 0);
        const QJsonObject object = json(run);
        // QJsonObject::keys returns the keys sorted, so this pins the exact set of keys whatever
        // order they were written in.
        QCOMPARE(object.keys(), (QStringList{"alpha", "chi_square", "classes", "df", "monte_carlo_p_value",
                                             "p_value", "ratio", "reject", "total_observed"}));
        QCOMPARE(object["total_observed"].toInt(), 556);
        QCOMPARE(object["df"].toInt(), 3);
        QVERIFY(qAbs(object["chi_square"].toDouble() - 0.470024) < 1e-6);
        QVERIFY(qAbs(object["p_value"].toDouble() - 0.925426) < 1e-6);
        // Every expected count is at least 34.75, so no Monte Carlo p-value is computed and the
        // key holds null.
        QVERIFY(object["monte_carlo_p_value"].isNull());
        QCOMPARE(object["alpha"].toDouble(), 0.05);
        QCOMPARE(object["reject"].toBool(), false);
        QCOMPARE(object["ratio"].toString(), QString("9:3:3:1"));
        // Index 1 is yellow round because the JSON classes follow the same order as the text
        // table.
        const QJsonObject round = object["classes"].toArray().at(1).toObject();
        QCOMPARE(round.keys(), (QStringList{"class", "contribution", "expected", "observed", "probability"}));
        QCOMPARE(round["class"].toString(), QString("yellow round"));
        QCOMPARE(round["probability"].toDouble(), 56.25);
        QCOMPARE(round["observed"].toInt(), 315);
        QCOMPARE(round["expected"].toDouble(), 312.75);

        const PunnettRun csv = runTest(args + QStringList{"--format", "csv"});
        QCOMPARE(csv.status, 0);
        QCOMPARE(csv.out.section('\n', 0, 1), QString("class,ratio,probability,observed,expected,contribution\n"
                                                      "yellow wrinkled,3,18.75,101,104.25,0.101319"));
        // The summary follows the class rows as key,value lines. A null Monte Carlo p-value
        // becomes an empty field.
        QVERIFY2(csv.out.endsWith("\nchi_square,0.470024\ndf,3\np_value,0.925426\nmonte_carlo_p_value,\n"
                                  "alpha,0.05\nreject,false\nratio,9:3:3:1\n"),
                 qPrintable(csv.out));
    }

    // Classes not named count 0; @FILE reads tab or comma lines.
    void countsFromAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("counts.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One line uses a tab and the other a comma, both ending in CRLF, so both separators and
        // the trailing carriage return are exercised.
        file.write("AA\t30\r\naa,20\r\n");
        file.close();
        const PunnettRun run = runTest({"Aa", "--type", "genotypes", "--observed", "@" + path, "--format", "json"});
        QCOMPARE(run.status, 0);
        // Classes come as aa, Aa, AA, and Aa counts 0 because the file never names it. Against
        // 1:2:1 of 50, expected counts are 12.5, 25 and 12.5. Chi-square is 17.5²/12.5 + 25²/25 +
        // 7.5²/12.5 = 24.5 + 25 + 4.5 = 54 with 2 df, so the test rejects.
        const QJsonArray classes = json(run)["classes"].toArray();
        QCOMPARE(classes.at(0)["class"].toString(), QString("aa"));
        QCOMPARE(classes.at(0)["observed"].toInt(), 20);
        QCOMPARE(classes.at(1)["observed"].toInt(), 0);
        QCOMPARE(classes.at(2)["observed"].toInt(), 30);
        QCOMPARE(json(run)["reject"].toBool(), true);
    }

    // Expected counts below 5: the Monte Carlo p-value, repeatable with a seed; --monte-carlo
    // forces it or turns it off.
    void monteCarlo() {
        // Eight plants against 1:2:1 give expected counts of 2, 4 and 2, all under 5. That is the
        // case that brings in the Monte Carlo p-value.
        const QStringList small{"Aa", "--type", "genotypes", "--observed", "AA=3,Aa=4,aa=1", "--format", "json"};
        const PunnettRun first = runTest(small + QStringList{"--seed", "7"});
        const PunnettRun again = runTest(small + QStringList{"--seed", "7"});
        const PunnettRun other = runTest(small + QStringList{"--seed", "8"});
        QCOMPARE(first.status, 0);
        // The same seed must give byte-identical output, and a different seed must change it.
        QCOMPARE(first.out, again.out);
        QVERIFY(first.out != other.out);
        const double p = json(first)["monte_carlo_p_value"].toDouble();
        QVERIFY2(p > 0.5 && p < 0.7, qPrintable(first.out)); // the exact multinomial p is 0.60

        // --monte-carlo 0 turns the simulation off even though the expected counts are small.
        QVERIFY(json(runTest(small + QStringList{"--monte-carlo", "0"}))["monte_carlo_p_value"].isNull());
        // 260 and 740 out of 1000 against 3:1 give expected counts of 250 and 750, so there is no
        // simulation by default. Forcing 20000 draws must land within 0.03 of the chi-square
        // p-value.
        const QStringList large{"Aa", "--observed", "a=260,A=740", "--format", "json", "--seed", "1"};
        QVERIFY(json(runTest(large))["monte_carlo_p_value"].isNull());
        const PunnettRun forced = runTest(large + QStringList{"--monte-carlo", "20000"});
        QVERIFY(qAbs(json(forced)["monte_carlo_p_value"].toDouble() - json(forced)["p_value"].toDouble()) < 0.03);

        // The verdict rests on the Monte Carlo p-value when there is one.
        const PunnettRun text = runTest({"Aa", "--type", "genotypes", "--observed", "AA=3,Aa=4,aa=1", "--seed", "7"});
        // Takes the text after the Monte Carlo p-value label up to the end of its line. The shown
        // value is rounded to three decimals, so it lies within 0.0005 of the JSON value; the
        // check allows 0.0006.
        const QString shown = text.out.section("\nMonte Carlo p-value\t", 1).section('\n', 0, 0);
        QVERIFY2(qAbs(shown.toDouble() - p) < 0.0006, qPrintable(text.out));
        QVERIFY2(text.out.endsWith(QString("(p = %1).\n").arg(shown)), qPrintable(text.out));
    }

    // --simulate --sample N: the observed counts are the cross's simulated sample.
    void simulatedSample() {
        const PunnettRun run =
            runTest({"AaBb", "--simulate", "--sample", "1000", "--seed", "42", "--format", "json"});
        QCOMPARE(run.status, 0);
        QCOMPARE(json(run)["total_observed"].toInt(), 1000);
        // The cross command with the same seed and sample size must draw the same counts. mid(1)
        // drops its CSV header, and each remaining line's first two fields must match a class and
        // its observed count, in order.
        const PunnettRun cross =
            RunPunnett({"cross", "AaBb", "--simulate", "--sample", "1000", "--seed", "42", "--format", "csv"});
        const QStringList lines = cross.out.split('\n', Qt::SkipEmptyParts).mid(1);
        const QJsonArray classes = json(run)["classes"].toArray();
        QCOMPARE(classes.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(classes.at(i)["class"].toString(), lines.at(i).section(',', 0, 0));
            QCOMPARE(QString::number(classes.at(i)["observed"].toInt()), lines.at(i).section(',', 1, 1));
        }
    }

    void alpha() {
        // With n = 100 against 3:1, expected counts are 25 and 75. Chi-square is 81/25 + 81/75 =
        // 4.32 with 1 df, so p = 0.038, below 0.05 but above 0.01.
        const QStringList args{"Aa", "--observed", "a=16,A=84"}; // p = 0.038
        QVERIFY(runTest(args).out.endsWith("The counts differ from the expected ratio (p = 0.038 < 0.05).\n"));
        QVERIFY(runTest(args + QStringList{"--alpha", "0.01"})
                    .out.endsWith("The counts agree with the expected ratio 3:1 (p = 0.038).\n"));
    }

    // Counts that cannot be tested: the program's message, exit 1, nothing printed.
    void countsThatCannotBeTested_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Each message must follow the program's prefix directly. startsWith allows text after it.
        QTest::newRow("negative") << QStringList{"Aa", "--observed", "A=3,a=-1"} << "A count cannot be negative: -1";
        QTest::newRow("fractional") << QStringList{"Aa", "--observed", "A=3.5"}
                                    << "A count is a whole number, not 3.5";
        QTest::newRow("not a number") << QStringList{"Aa", "--observed", "A=three"}
                                      << "A count is a number, not \"three\"";
        QTest::newRow("a class the cross cannot give") << QStringList{"Aa", "--observed", "A=3,B=1"}
                                                       << "The cross cannot give the class \"B\"";
        // Without --type the classes are phenotypes, so a genotype name is not one of them.
        QTest::newRow("a genotype among phenotypes") << QStringList{"Aa", "--observed", "AA=3"}
                                                     << "The cross cannot give the class \"AA\"";
        QTest::newRow("twice") << QStringList{"Aa", "--observed", "A=3,A=1"} << "The class \"A\" is counted twice";
        QTest::newRow("no observations") << QStringList{"Aa", "--observed", "A=0,a=0"}
                                         << "There are no observations: the counts add up to 0";
        // An empty --observed is read as no counts, not as a usage error, and fails the same way
        // as all-zero counts.
        QTest::newRow("nothing observed") << QStringList{"Aa", "--observed", ""}
                                          << "There are no observations: the counts add up to 0";
        // AA crossed with itself yields only phenotype A, which leaves a single class.
        QTest::newRow("one class") << QStringList{"AA", "--observed", "A=10"} << "The test needs at least two classes";
        QTest::newRow("without =") << QStringList{"Aa", "--observed", "A:3"}
                                   << "Write each count as CLASS=COUNT, not \"A:3\"";
        // Seven heterozygous genes give 3^7 = 2187 genotype classes, over the cap of 1000.
        QTest::newRow("too many classes")
            << QStringList{"AaBbCcDdEeFfGg", "--type", "genotypes", "--observed", "AABBCCDDEEFFGG=1"}
            << "The test needs fewer classes: this view has 2187, the test takes at most 1000";
        // The message is followed by a space and the system's reason, so only this prefix is
        // pinned.
        QTest::newRow("a file that is not there") << QStringList{"Aa", "--observed", "@/nonexistent/counts.txt"}
                                                  << "Cannot read file: /nonexistent/counts.txt ";
    }
    void countsThatCannotBeTested() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const PunnettRun run = runTest(args);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith("Punnett Square Calculator: " + message), qPrintable(run.err));
    }

    // Every row is a misuse caught while reading the options. Each gives status 2, nothing on
    // standard output, and standard error ending with the test usage text.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no counts") << QStringList{"Aa"};
        QTest::newRow("two sources of counts") << QStringList{"Aa", "--observed", "A=1", "--simulate", "--sample", "10"};
        QTest::newRow("simulate without a sample") << QStringList{"Aa", "--simulate"};
        // alpha must lie strictly between 0 and 1, so both ends are refused.
        QTest::newRow("alpha 0") << QStringList{"Aa", "--observed", "A=1", "--alpha", "0"};
        QTest::newRow("alpha 1") << QStringList{"Aa", "--observed", "A=1", "--alpha", "1"};
        QTest::newRow("alpha a word") << QStringList{"Aa", "--observed", "A=1", "--alpha", "often"};
        // -1 and 100000001 both lie outside the accepted number of Monte Carlo samples.
        QTest::newRow("negative samples") << QStringList{"Aa", "--observed", "A=1", "--monte-carlo", "-1"};
        QTest::newRow("too many samples") << QStringList{"Aa", "--observed", "A=1", "--monte-carlo", "100000001"};
        // svg is a format of the square command, and the test command refuses it.
        QTest::newRow("a format of the square") << QStringList{"Aa", "--observed", "A=1", "--format", "svg"};
        QTest::newRow("no parent") << QStringList{"--observed", "A=1"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        const PunnettRun run = runTest(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.endsWith("Usage: " + Cli::testUsage()), qPrintable(run.err));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which mendelTraits needs for applicationDirPath.
QTEST_GUILESS_MAIN(TestCliTest)
#include "test_cli_test.moc"
