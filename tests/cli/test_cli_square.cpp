// `punnett square`: the grid and legend as text, CSV and JSON, the pictures, and its errors.
#include "tests/support/punnettrun.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

// Each slot runs the program's square command through RunPunnett and checks the exit status,
// standard output and standard error it returns. A slot ending in _data fills the rows for the
// slot of the same name, as QTest requires.
class TestCliSquare : public QObject {
    Q_OBJECT
private slots:
    // AaBb crossed with itself gives four gametes per parent, so sixteen cells. The legend after
    // the blank line counts each phenotype class: 9 of 16 is 56.25%, 3 of 16 is 18.75% and 1 of 16
    // is 6.25%. Those counts reduce to the ratio 9:3:3:1.
    void dihybridText() {
        const PunnettRun run = RunPunnett({"square", "AaBb", "AaBb"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("\tAB\tAb\taB\tab\n"
                                         "AB\tAABB\tAABb\tAaBB\tAaBb\n"
                                         "Ab\tAABb\tAAbb\tAaBb\tAabb\n"
                                         "aB\tAaBB\tAaBb\taaBB\taaBb\n"
                                         "ab\tAaBb\tAabb\taaBb\taabb\n"
                                         "\n"
                                         "AB\t9\t56.25%\n"
                                         "Ab\t3\t18.75%\n"
                                         "aB\t3\t18.75%\n"
                                         "ab\t1\t6.25%\n"
                                         "Ratio: 9:3:3:1\n"));
    }

    void legendsAndRatios_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("legend"); // what follows the grid's empty line
        // With one parent given, Aa is crossed with itself. Coloured by genotype, Aa fills 2 of 4
        // cells and comes ahead of AA and aa, which fill 1 each.
        QTest::newRow("genotypes") << QStringList{"square", "Aa", "--color-by", "genotypes"}
                                   << "Aa\t2\t50%\nAA\t1\t25%\naa\t1\t25%\nRatio: 2:1:1\n";
        // These shares, 33.35% and 16.65%, do not reduce to whole counts, so the legend ends after
        // the classes and prints no Ratio line.
        QTest::newRow("no whole ratio") << QStringList{"square", "(A%33.3%B)(ab)", "(ab)(ab)"}
                                        << "AB\t1\t33.35%\nab\t1\t33.35%\nAb\t1\t16.65%\naB\t1\t16.65%\n";
        // With --letters 2 each allele is two characters, so A1a1 holds the alleles A1 and a1. Its
        // self-cross gives the same 3:1 split as Aa.
        QTest::newRow("two letters per allele")
            << QStringList{"square", "A1a1", "--letters", "2"} << "A1\t3\t75%\na1\t1\t25%\nRatio: 3:1\n";
    }
    void legendsAndRatios() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, legend);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, 0);
        // section with "\n\n" and index 1 keeps everything after the first blank line, which is
        // the legend without the grid.
        QCOMPARE(run.out.section(QStringLiteral("\n\n"), 1), legend);
    }

    void traitsColours() {
        QTemporaryDir dir;
        const QString traits = dir.filePath("peas.txt");
        QFile file(traits);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The empty line separates the two genes. Each line maps an allele to a word, and those
        // words replace the letters in the legend.
        file.write("Y:yellow\ny:green\n\nR:round\nr:wrinkled\n");
        file.close();
        // The legend must be the same with and without --from-phenotypes, so both runs are made
        // and compared against one expected text.
        for (const QStringList& extra : {QStringList{}, QStringList{"--from-phenotypes"}}) {
            const PunnettRun run =
                RunPunnett(QStringList{"square", "YyRr", "--color-by", "traits", "--traits", traits} + extra);
            QCOMPARE(run.status, 0);
            QCOMPARE(run.out.section(QStringLiteral("\n\n"), 1),
                     QStringLiteral("yellow round\t9\t56.25%\nyellow wrinkled\t3\t18.75%\n"
                                    "green round\t3\t18.75%\ngreen wrinkled\t1\t6.25%\nRatio: 9:3:3:1\n"));
        }
    }

    // The grid alone, each field quoted where CSV needs it.
    void csv() {
        // The first parent's gametes are <a,1> and <b>, and the second parent's only gamete is
        // <a,1>. That gives two rows and one column. A field holding a comma is wrapped in double
        // quotes, <b> stays bare, and the corner field is empty. No legend follows the grid.
        const PunnettRun run = RunPunnett({"square", "<a,1><b>", "<a,1><a,1>", "--format", "csv"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral(",\"<a,1>\"\n\"<a,1>\",\"<a,1><a,1>\"\n<b>,\"<a,1><b>\"\n"));
    }

    void json() {
        // Aa crossed with aa has two row gametes at 50% each and one column gamete. The cell in
        // row 1 (gamete a) is aa, half of the square.
        const PunnettRun run = RunPunnett({"square", "Aa", "aa", "--format", "json"});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(root.value("rows").toArray().size(), 2);
        QCOMPARE(root.value("rows").toArray().at(1).toObject().value("gamete").toString(),
                 QStringLiteral("a"));
        QCOMPARE(root.value("rows").toArray().at(1).toObject().value("probability").toDouble(), 50.0);
        QCOMPARE(root.value("columns").toArray().size(), 1);
        const QJsonObject cell = root.value("cells").toArray().at(1).toArray().at(0).toObject();
        QCOMPARE(cell.value("genotype").toString(), QStringLiteral("aa"));
        QCOMPARE(cell.value("class").toString(), QStringLiteral("a"));
        QCOMPARE(cell.value("probability").toDouble(), 50.0);
        // Two phenotype classes, each carrying its colour and the number of cells it fills.
        const QJsonArray classes = root.value("classes").toArray();
        QCOMPARE(classes.size(), 2);
        QCOMPARE(classes.at(0).toObject().value("color").toString(), QStringLiteral("#e69f00"));
        QCOMPARE(classes.at(0).toObject().value("cells").toInt(), 1);
        QCOMPARE(root.value("ratio").toString(), QStringLiteral("1:1"));
        const PunnettRun noRatio = RunPunnett({"square", "(A%33.3%B)(ab)", "(ab)(ab)", "--format", "json"});
        // isNull holds only for an explicit JSON null, since a missing key reads as undefined. So
        // the ratio key must be present with a null value.
        QVERIFY(QJsonDocument::fromJson(noRatio.out.toUtf8()).object().value("ratio").isNull());
    }

    void pictures() {
        QTemporaryDir dir;
        // The SVG goes to standard output and is checked only by whether QSvgRenderer can parse
        // it. PNG and PDF are written to --output and checked by decoding the image (wider than
        // 200 pixels) and by the %PDF- header.
        const PunnettRun svg = RunPunnett({"square", "AaBb", "--format", "svg"});
        QCOMPARE(svg.status, 0);
        QVERIFY(QSvgRenderer(svg.out.toUtf8()).isValid());
        const QString png = dir.filePath("square.png");
        QCOMPARE(RunPunnett({"square", "AaBb", "--format", "png", "--output", png}).status, 0);
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        QVERIFY(image.width() > 200);
        const QString pdf = dir.filePath("square.pdf");
        QCOMPARE(RunPunnett({"square", "AaBb", "--format", "pdf", "--output", pdf}).status, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        // Text into a file.
        const QString text = dir.filePath("square.txt");
        // Text sent to --output leaves standard output empty. The file starts with the Aa
        // self-cross grid.
        const PunnettRun written = RunPunnett({"square", "Aa", "--output", text});
        QCOMPARE(written.status, 0);
        QCOMPARE(written.out, QString());
        QFile textFile(text);
        QVERIFY(textFile.open(QIODevice::ReadOnly));
        QVERIFY(textFile.readAll().startsWith("\tA\ta\nA\tAA\tAa\n"));
    }

    // Usage mistakes exit with 2, while failures while computing or writing exit with 1.
    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("png needs --output") << QStringList{"square", "Aa", "--format", "png"} << 2
                                            << "punnett square: --format png and pdf need --output FILE";
        QTest::newRow("traits need a file") << QStringList{"square", "Aa", "--color-by", "traits"} << 2
                                            << "punnett square: --color-by traits needs --traits FILE";
        QTest::newRow("unknown colouring") << QStringList{"square", "Aa", "--color-by", "alleles"} << 2
                                           << "punnett square: unknown --color-by alleles";
        QTest::newRow("no parent") << QStringList{"square"} << 2
                                   << "punnett square: the first parent is missing";
        QTest::newRow("bad parent") << QStringList{"square", "Aa(", "Aa"} << 1
                                    << "Punnett Squre Calculator: Exception in first parent genotype: Aa(";
        // Sixteen heterozygous genes give 2^16 = 65536 gametes per parent. That makes 65536 ×
        // 65536 = 4294967296 cells, above 2147483647, the largest 32-bit int.
        QTest::newRow("too many cells") << QStringList{"square", "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPp"} << 1
                                        << "Punnett Square Calculator: The Punnett square has more than "
                                           "2147483647 cells and cannot be drawn";
        // Only the start of the message is pinned, because the reason after the colon comes from
        // the system.
        QTest::newRow("output that cannot be written")
            << QStringList{"square", "Aa", "--output", "/nonexistent/folder/square.txt"} << 1
            << "punnett: cannot write /nonexistent/folder/square.txt: ";
        QTest::newRow("picture that cannot be written")
            << QStringList{"square", "Aa", "--format", "png", "--output", "/nonexistent/folder/square.png"}
            << 1 << "punnett: cannot write /nonexistent/folder/square.png: ";
    }
    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, status);
        // startsWith leaves room for the system's reason text after the message. QVERIFY2 prints
        // the actual standard error if the check fails.
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include below is needed because
// this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestCliSquare)
#include "test_cli_square.moc"
