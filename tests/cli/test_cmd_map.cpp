/*
 * Runs the map subcommand through RunPunnett with gene pairs and one amount per phenotype, then
 * checks the printed record, its JSON form and the exit status. It separates two kinds of failure.
 * Errors the calculation reports exit with 1 and put the message on standard error, while option
 * mistakes exit with 2 and end standard error with the map usage text. The two-gene record comes
 * from the shared support header, and the three-gene record is written out in full so every figure
 * is pinned. A run into a full device checks that a failed write becomes a failure.
 */
#include "cli/cli.h"
#include "tests/support/maprecords.h"
#include "tests/support/punnettrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextStream>

namespace {

// Prepends the map subcommand so each slot passes only its own arguments.
PunnettRun runMap(const QStringList& args) {
    return RunPunnett(QStringList{"map"} + args);
}

} // namespace

class TestCmdMap : public QObject {
    Q_OBJECT
private slots:
    void printsTheRecord_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("record");
        // There is one amount per phenotype, 2^n for n genes: four for two genes and eight for
        // three. They come in the order ABC, ABc, AbC, Abc, aBC and so on, with each gene's
        // dominant form before its recessive one.
        QTest::newRow("two genes") << QStringList{"--genes", "A/a,B/b", "--amounts", "450,50,50,450"}
                                   << twoGeneExampleRecord;
        // The option=value form, with the options in reverse order, must give the identical
        // record.
        QTest::newRow("option=value")
            << QStringList{"--amounts=450,50,50,450", "--genes=A/a,B/b"} << twoGeneExampleRecord;
        QTest::newRow("three genes, four non-zero")
            << QStringList{"--genes", "A/a,B/b,C/c", "--amounts", "400,0,100,0,100,0,400,0"}
            << QString("Genes and phenotypes:\n"
                       "Dominant gene = A Recessive gene = a\n"
                       "Dominant gene = B Recessive gene = b\n"
                       "Dominant gene = C Recessive gene = c\n"
                       "\n"
                       "Phenotype = ABC Amount = 400\n"
                       "Phenotype = ABc Amount = 0\n"
                       "Phenotype = AbC Amount = 100\n"
                       "Phenotype = Abc Amount = 0\n"
                       "Phenotype = aBC Amount = 100\n"
                       "Phenotype = aBc Amount = 0\n"
                       "Phenotype = abC Amount = 400\n"
                       "Phenotype = abc Amount = 0\n"
                       "\n"
                       "Results:\n"
                       "Genes = abC Frequency = 20\n"
                       "Genes =  Frequency = \n"
                       "Genes =  Frequency = \n"
                       "\n"
                       "Map Distance (m.u.): 25.5413\n"
                       "Parents genotypes: (ABC)(abC) and (abC)(abC)\n"
                       "Genes localization map: \n"
                       "Double crossig-over (teor.): 0\n"
                       "Double crossig-over (prac.): 0\n"
                       "Coincidence: 0\n"
                       "\n");
    }
    void printsTheRecord() {
        QFETCH(QStringList, args);
        QFETCH(QString, record);
        const PunnettRun run = runMap(args);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, record);
    }

    // The table keeps each frequency as a double, and the record writes it in QVariant's
    // shortest exact notation, sums of frequencies included.
    void threeGeneWorkedExample() {
        // Out of 1000 plants, a and c part from the parental ABC/abc in ABc, abC, Abc and aBC: 5 +
        // 5 + 100 + 100 = 210, so 21%. c and b part in ABc, abC, AbC and aBc: 5 + 5 + 70 + 70 =
        // 150, so 15%. The a–b figure is their sum, 36. Double crossovers are expected at 0.21 ×
        // 0.15 = 0.0315 and seen at (5 + 5) / 1000 = 0.01, giving a coincidence of 0.01 / 0.0315 =
        // 0.31746.
        const PunnettRun run = runMap({"--genes", "A/a,B/b,C/c", "--amounts", "325,5,70,100,100,70,5,325"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString("Genes and phenotypes:\n"
                                  "Dominant gene = A Recessive gene = a\n"
                                  "Dominant gene = B Recessive gene = b\n"
                                  "Dominant gene = C Recessive gene = c\n"
                                  "\n"
                                  "Phenotype = ABC Amount = 325\n"
                                  "Phenotype = ABc Amount = 5\n"
                                  "Phenotype = AbC Amount = 70\n"
                                  "Phenotype = Abc Amount = 100\n"
                                  "Phenotype = aBC Amount = 100\n"
                                  "Phenotype = aBc Amount = 70\n"
                                  "Phenotype = abC Amount = 5\n"
                                  "Phenotype = abc Amount = 325\n"
                                  "\n"
                                  "Results:\n"
                                  "Genes = ac Frequency = 21.000000000000004\n"
                                  "Genes = cb Frequency = 15.000000000000002\n"
                                  "Genes = ab Frequency = 36.00000000000001\n"
                                  "\n"
                                  "Map Distance (m.u.): 63.6483\n"
                                  "Parents genotypes: (ABC)(abc) and (abc)(abc)\n"
                                  "Genes localization map: a-c-b\n"
                                  "Double crossig-over (teor.): 0.0315\n"
                                  "Double crossig-over (prac.): 0.01\n"
                                  "Coincidence: 0.31746\n"
                                  "\n"));
    }

    void reportsTheProgramsErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        // Each message is compared whole, including its trailing newline.
        QTest::newRow("empty parental")
            << QStringList{"--genes", "A/a,B/b", "--amounts", "0,50,50,450"}
            << "Crossingover Map Calculator: Error Error! Amount of phenotype: AB\n";
        QTest::newRow("all zero")
            << QStringList{"--genes", "A/a,B/b", "--amounts", "0,0,0,0"}
            << "Crossingover Map Calculator: Error Error! Amounts of phenotypes incorrect!\n";
        // A/A uses one symbol for both forms, and it is reported with the same message as all-zero
        // amounts.
        QTest::newRow("same symbols")
            << QStringList{"--genes", "A/A,B/b", "--amounts", "1,2,3,4"}
            << "Crossingover Map Calculator: Error Error! Amounts of phenotypes incorrect!\n";
    }
    void reportsTheProgramsErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const PunnettRun run = runMap(args);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, err);
    }

    // A record that cannot be written (a full disk) is a failure, not a success.
    void fullDevice() {
        // Opening /dev/full succeeds but every write to it fails for lack of space. Systems
        // without it skip the slot.
        QFile full("/dev/full");
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        // The record is directed into the full device, so the write fails and the status must be 1
        // instead of 0.
        const PunnettRun run =
            RunPunnettInto(full, {"map", "--genes", "A/a,B/b", "--amounts", "450,50,50,450"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("punnett: cannot write the results: "), qPrintable(run.err));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("no amounts") << QStringList{"--genes", "A/a,B/b"};
        QTest::newRow("missing value") << QStringList{"--genes", "A/a,B/b", "--amounts"};
        // Only two or three genes are accepted, so one gene and four genes both fail.
        QTest::newRow("one gene") << QStringList{"--genes", "A/a", "--amounts", "1,2"};
        QTest::newRow("four genes") << QStringList{"--genes", "A/a,B/b,C/c,D/d", "--amounts", "1"};
        QTest::newRow("gene without slash") << QStringList{"--genes", "Aa,B/b", "--amounts", "1,2,3,4"};
        QTest::newRow("empty recessive") << QStringList{"--genes", "A/,B/b", "--amounts", "1,2,3,4"};
        // The amounts must number exactly 2^n, which is 4 for two genes.
        QTest::newRow("too few amounts") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,2,3"};
        QTest::newRow("too many amounts") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,2,3,4,5"};
        QTest::newRow("negative amount") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,-2,3,4"};
        QTest::newRow("fraction") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,2.5,3,4"};
        // 2147483648 is one past the largest 32-bit int.
        QTest::newRow("beyond int") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,2147483648,3,4"};
        QTest::newRow("unknown option") << QStringList{"--genes", "A/a,B/b", "--amounts", "1,2,3,4", "-x"};
        // Giving the same option twice is a usage error.
        QTest::newRow("twice") << QStringList{"--genes", "A/a,B/b",   "--genes",
                                              "A/a,B/b", "--amounts", "1,2,3,4"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        const PunnettRun run = runMap(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.endsWith("Usage: " + Cli::mapUsage()), qPrintable(run.err));
    }

    // --format json: the record's figures with the tests of independent assortment; the two-gene
    // example of 11.157178 cM is linked.
    void json() {
        // With 450, 50, 50, 450, the two recombinant classes hold 100 of 1000, a 10% frequency.
        // Independence expects 250 of each phenotype, so chi-square is 4 × 200² / 250 = 640 with 3
        // df, and the pair is judged linked.
        const PunnettRun two = runMap({"--genes", "A/a,B/b", "--amounts", "450,50,50,450", "--format", "json"});
        QCOMPARE(two.status, 0);
        const QJsonObject record = QJsonDocument::fromJson(two.out.toUtf8()).object();
        QCOMPARE(record["distance"].toDouble(), 11.1572);
        QCOMPARE(record["first_parent"].toString(), QString("(AB)(ab)"));
        QCOMPARE(record["results"].toArray().at(0)["frequency"].toDouble(), 10.0);
        QCOMPARE(record["phenotypes"].toArray().at(1)["amount"].toInt(), 50);
        const QJsonArray tests = record["independence"].toArray();
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests.at(0)["genes"].toString(), QString("ab"));
        QCOMPARE(tests.at(0)["chi_square"].toDouble(), 640.0);
        QCOMPARE(tests.at(0)["df"].toInt(), 3);
        QCOMPARE(tests.at(0)["linked"].toBool(), true);
        QCOMPARE(tests.at(0)["verdict"].toString(),
                 QString("linked: recombinants are fewer than independent assortment gives (p < 0.001)"));
        // With two genes there is no coincidence figure, so interference is null.
        QVERIFY(record["interference"].isNull());

        // Three genes give one independence test per pair, which is three tests. Interference is 1
        // − 0.31746 = 0.68254.
        const PunnettRun three = runMap(
            {"--genes", "A/a,B/b,C/c", "--amounts", "325,5,70,100,100,70,5,325", "--format=json"});
        const QJsonObject three_ = QJsonDocument::fromJson(three.out.toUtf8()).object();
        QCOMPARE(three_["gene_order"].toString(), QString("a-c-b"));
        QCOMPARE(three_["coincidence"].toDouble(), 0.31746);
        QCOMPARE(three_["interference"].toDouble(), 0.68254);
        QCOMPARE(three_["independence"].toArray().size(), 3);

        // Text stays the record; an unknown format is a usage error.
        QCOMPARE(runMap({"--genes", "A/a,B/b", "--amounts", "450,50,50,450", "--format", "text"}).out,
                 runMap({"--genes", "A/a,B/b", "--amounts", "450,50,50,450"}).out);
        // csv is not a map format, so it exits with 2.
        QCOMPARE(runMap({"--genes", "A/a,B/b", "--amounts", "450,50,50,450", "--format", "csv"}).status, 2);
    }

    // --help exits with 0 and prints the usage on standard output, not standard error.
    void help() {
        const PunnettRun run = runMap({"--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("Usage: " + Cli::mapUsage()));
    }
};

// QTEST_APPLESS_MAIN creates no application object, so nothing in these slots may rely on one,
// such as applicationDirPath.
QTEST_APPLESS_MAIN(TestCmdMap)
#include "test_cmd_map.moc"
