/*
 * Tests the crossing-over mapping routines: how phenotype classes are built and ordered, how
 * complementary classes are paired, how the middle gene is picked, the Haldane distance, and the
 * full analysis of two- and three-gene test crosses. Most cases go through the local analyse
 * helper, which takes only the class amounts in PhenotypeClasses order and supplies default gene
 * symbols and the gene count. The expected values come from worked numbers traced in the comments
 * below, including the EmptyAmount and IncorrectAmounts exceptions and the byte-exact record that
 * WriteMapRecord writes.
 */
#include "genetics/crossingover.h"
#include "tests/support/maprecords.h"

#include <QTest>
#include <QTextStream>

using namespace CrossingOver;

namespace {

const QStringList dominant2{"A", "B"};
const QStringList recessive2{"a", "b"};
const QStringList dominant3{"A", "B", "C"};
const QStringList recessive3{"a", "b", "c"};

// Runs Analyse with symbols chosen to match the number of amounts. An empty dominant or recessive
// list is each replaced on its own, so a test can override just one of them.
MapResult analyse(const QVector<double>& amounts, const QStringList& dominant = QStringList(),
                  const QStringList& recessive = QStringList()) {
    // Only four amounts mean two genes. Any other length, including a wrong one, is analysed as
    // three genes.
    const int genes = amounts.size() == 4 ? 2 : 3;
    const QStringList& dom = dominant.isEmpty() ? (genes == 2 ? dominant2 : dominant3) : dominant;
    const QStringList& rec = recessive.isEmpty() ? (genes == 2 ? recessive2 : recessive3) : recessive;
    return Analyse(PhenotypeClasses(dom, rec), amounts, genes, rec);
}

// Mirrors what a spin box would show: the value passed through SpinBoxValue, then printed with six
// decimals so doubles can be compared as text.
QString spinText(double value) {
    return QString::number(SpinBoxValue(value), 'f', 6);
}

} // namespace

class TestCrossingOverAnalysis : public QObject {
    Q_OBJECT
private slots:
    void phenotypeClassesInTableOrder_data() {
        QTest::addColumn<QStringList>("dominant");
        QTest::addColumn<QStringList>("recessive");
        QTest::addColumn<QStringList>("classes");
        // Dominant symbols come first at each position and the first gene changes slowest, like
        // counting in binary with dominant as 0.
        QTest::newRow("two genes") << dominant2 << recessive2 << QStringList{"AB", "Ab", "aB", "ab"};
        QTest::newRow("three genes") << dominant3 << recessive3
                                     << QStringList{"ABC", "ABc", "AbC", "Abc", "aBC", "aBc", "abC", "abc"};
        QTest::newRow("symbols as typed")
            << QStringList{"Gr", "L"} << QStringList{"gr", "l"} << QStringList{"GrL", "Grl", "grL", "grl"};
    }
    void phenotypeClassesInTableOrder() {
        QFETCH(QStringList, dominant);
        QFETCH(QStringList, recessive);
        QFETCH(QStringList, classes);
        QStringList joined;
        // Each class holds one symbol per gene, so multi-letter symbols such as "Gr" stay whole.
        for (const PhenotypeClass& cls : PhenotypeClasses(dominant, recessive)) {
            QCOMPARE(cls.size(), dominant.size());
            joined << cls.join(QString());
        }
        QCOMPARE(joined, classes);
    }

    void pairsAndPartners() {
        // Index i is paired with n-1-i for the first n/2 indices. With 3 classes the middle index
        // 1 gets no partner.
        const QVector<IndexPair> eight = ComplementaryPairs(8);
        QCOMPARE(eight, (QVector<IndexPair>{{0, 7}, {1, 6}, {2, 5}, {3, 4}}));
        QCOMPARE(ComplementaryPairs(3), (QVector<IndexPair>{{0, 2}}));
        QCOMPARE(PartnerOf(eight, 6), 1);
        QCOMPARE(PartnerOf(eight, 3), 4);
        // An index in no pair gives 0.
        QCOMPARE(PartnerOf(eight, 9), 0);
        // The last pair holding the index wins.
        QCOMPARE(PartnerOf({{0, 1}, {2, 0}}, 0), 2);
    }

    void middleGene_data() {
        QTest::addColumn<QStringList>("parental");
        QTest::addColumn<int>("middle");
        // Against the double crossover ABC; columns: which positions agree.
        QTest::newRow("none agree") << QStringList{"a", "b", "c"} << 1;
        QTest::newRow("first agrees") << QStringList{"A", "b", "c"} << 1;
        QTest::newRow("second agrees") << QStringList{"a", "B", "c"} << 2;
        QTest::newRow("first two agree") << QStringList{"A", "B", "c"} << 3;
        QTest::newRow("third agrees") << QStringList{"a", "b", "C"} << 3;
        QTest::newRow("first and third agree") << QStringList{"A", "b", "C"} << 2;
        QTest::newRow("last two agree") << QStringList{"a", "B", "C"} << 1;
        QTest::newRow("all agree") << QStringList{"A", "B", "C"} << 1;
        QTest::newRow("empty parental") << QStringList() << 1;
    }
    void middleGene() {
        QFETCH(QStringList, parental);
        QFETCH(int, middle);
        QCOMPARE(MiddleGene({"A", "B", "C"}, parental), middle);
    }

    void haldaneDistance_data() {
        QTest::addColumn<double>("rf");
        QTest::addColumn<QString>("distance");
        // Distance is -50·ln(1-2·rf). For rf 0.1 that is -50·ln(0.8) = 11.157178. For rf at 0.5 or
        // above, or NaN, the result is 0 rather than infinite or undefined.
        QTest::newRow("0") << 0.0 << "0.000000";
        QTest::newRow("0.1") << 0.1 << "11.157178";
        QTest::newRow("0.36") << 0.36 << "63.648284";
        QTest::newRow("just below 0.5") << 0.4999999 << "771.247424";
        QTest::newRow("0.5") << 0.5 << "0.000000";
        QTest::newRow("above 0.5") << 0.75 << "0.000000";
        QTest::newRow("not a number") << qQNaN() << "0.000000";
    }
    void haldaneDistance() {
        QFETCH(double, rf);
        QFETCH(QString, distance);
        QCOMPARE(QString::number(HaldaneDistance(rf), 'f', 6), distance);
    }

    // Two-gene crosses: amounts AB, Ab, aB, ab.
    void twoGenes_data() {
        QTest::addColumn<QVector<double>>("amounts");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("firstParent");
        // Out of 1000 offspring, the smaller pair Ab+aB = 100 is taken as the recombinants, so the
        // frequency is 10 percent and the distance is Haldane(0.1).
        QTest::newRow("coupling") << QVector<double>{450, 50, 50, 450} << 10.0 << "11.157178"
                                  << "(AB)(ab)";
        // Here AB+ab = 80 is the smaller pair, giving 8 percent and -50·ln(0.84) = 8.717669. The
        // parents are written in repulsion.
        QTest::newRow("repulsion") << QVector<double>{40, 460, 460, 40} << 8.0 << "8.717669"
                                   << "(Ab)(aB)";
        QTest::newRow("no recombinants") << QVector<double>{500, 0, 0, 500} << 0.0 << "0.000000"
                                         << "(AB)(ab)";
        QTest::newRow("repulsion, no recombinants") << QVector<double>{0, 500, 500, 0} << 0.0 << "0.000000"
                                                    << "(Ab)(aB)";
        // Equal pair totals: AB/ab are taken as the recombinants.
        QTest::newRow("tie") << QVector<double>{250, 250, 250, 250} << 50.0 << "0.000000"
                             << "(Ab)(aB)";
        // A recombinant share of 200/800 gives Haldane(0.25) = -50·ln(0.5) = 34.657359.
        QTest::newRow("RF of a quarter") << QVector<double>{300, 100, 100, 300} << 25.0 << "34.657359"
                                         << "(AB)(ab)";
        // The recombinant total is still 100 of 1000. An empty recombinant class is accepted,
        // unlike an empty parental one.
        QTest::newRow("one recombinant class empty")
            << QVector<double>{450, 100, 0, 450} << 10.0 << "11.157178"
            << "(AB)(ab)";
    }
    void twoGenes() {
        QFETCH(QVector<double>, amounts);
        QFETCH(double, frequency);
        QFETCH(QString, distance);
        QFETCH(QString, firstParent);
        const MapResult result = analyse(amounts);
        QCOMPARE(result.rows.size(), 1);
        QCOMPARE(result.rows[0].genes, QString("ab"));
        QCOMPARE(result.rows[0].frequency, frequency);
        QCOMPARE(spinText(result.distance), distance);
        QCOMPARE(result.firstParent, firstParent);
        // The tested parent is always the recessive homozygote.
        QCOMPARE(result.secondParent, QString("(ab)(ab)"));
        // Two-gene results leave the three-gene fields empty or at zero.
        QCOMPARE(result.geneOrder, QString());
        QCOMPARE(result.doubleCrossTheoretical, 0.0);
        QCOMPARE(result.doubleCrossObserved, 0.0);
        QCOMPARE(result.coincidence, 0.0);
    }

    void threeGenesWorkedExample() {
        // Parentals ABC/abc (325 each) and double crossovers ABc/abC (5 each) out of 1000. a-c
        // recombinants are 5+100+100+5 = 210 (21 percent) and c-b recombinants are 5+70+70+5 = 150
        // (15 percent). The outer a-b row is their sum, 36. Expected doubles are 0.21·0.15 =
        // 0.0315, observed doubles are 10/1000 = 0.01, and coincidence is 0.01/0.0315 = 0.317460.
        const MapResult r = analyse({325, 5, 70, 100, 100, 70, 5, 325});
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[0].genes, QString("ac"));
        QCOMPARE(r.rows[1].genes, QString("cb"));
        QCOMPARE(r.rows[2].genes, QString("ab"));
        QCOMPARE(r.rows[0].frequency, 21.0);
        QCOMPARE(r.rows[1].frequency, 15.0);
        QCOMPARE(r.rows[2].frequency, 36.0);
        QCOMPARE(spinText(r.distance), QString("63.648284"));
        // The doubles ABc differ from the parental ABC only at c, so c is the middle gene.
        QCOMPARE(r.geneOrder, QString("a-c-b"));
        QCOMPARE(spinText(r.doubleCrossTheoretical), QString("0.031500"));
        QCOMPARE(spinText(r.doubleCrossObserved), QString("0.010000"));
        QCOMPARE(spinText(r.coincidence), QString("0.317460"));
        QCOMPARE(r.firstParent, QString("(ABC)(abc)"));
        QCOMPARE(r.secondParent, QString("(abc)(abc)"));
    }

    // Every gene order comes out of the same counts relabelled.
    void threeGenesOrder_data() {
        QTest::addColumn<QVector<double>>("amounts");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("firstParent");
        // Parentals ABC/abc, double crossovers AbC/aBc: B lies in the middle.
        QTest::newRow("b in the middle") << QVector<double>{325, 70, 5, 100, 100, 5, 70, 325} << "a-b-c"
                                         << "(ABC)(abc)";
        // Parentals ABc/abC, double crossovers aBc/AbC: A lies in the middle.
        QTest::newRow("a in the middle, repulsion")
            << QVector<double>{70, 325, 5, 100, 100, 5, 325, 70} << "b-a-c"
            << "(ABc)(abC)";
    }
    void threeGenesOrder() {
        QFETCH(QVector<double>, amounts);
        QFETCH(QString, order);
        QFETCH(QString, firstParent);
        const MapResult r = analyse(amounts);
        QCOMPARE(r.geneOrder, order);
        QCOMPARE(r.firstParent, firstParent);
        QCOMPARE(r.secondParent, QString("(abc)(abc)"));
    }

    // All pair totals equal: the first pair is both the rarest and the commonest.
    void threeGenesTies() {
        const MapResult r = analyse({10, 10, 10, 10, 10, 10, 10, 10});
        QCOMPARE(r.firstParent, QString("(ABC)(abc)"));
        // The double crossover equals the parental, so every position agrees, MiddleGene returns 1
        // and a is placed in the middle.
        QCOMPARE(r.geneOrder, QString("b-a-c"));
        QCOMPARE(r.rows[0].frequency, 50.0);
        QCOMPARE(r.rows[1].frequency, 50.0);
        QCOMPARE(r.rows[2].frequency, 100.0);
        // The outer row reaches 100 percent, and rf at or above 0.5 gives distance 0.
        QCOMPARE(r.distance, 0.0);
        // Observed doubles are 20/80 = 0.25. Expected doubles are 0.5·0.5, so coincidence is
        // exactly 1.
        QCOMPARE(r.doubleCrossObserved, 0.25);
        QCOMPARE(r.coincidence, 1.0);
    }

    // Three genes with four non-zero classes are analysed as two genes on those classes.
    void threeGenesFallBackToTwo() {
        // Non-zero: ABC, AbC, aBC, abC; the parentals ABC/abC share C.
        const MapResult r = analyse({400, 0, 100, 0, 100, 0, 400, 0});
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows[0].genes, QString("abC"));
        // Recombinants AbC+aBC = 200 of 1000 give 20 percent.
        QCOMPARE(r.rows[0].frequency, 20.0);
        QCOMPARE(r.distance, HaldaneDistance(0.2));
        QCOMPARE(r.firstParent, QString("(ABC)(abC)"));
        QCOMPARE(r.secondParent, QString("(abC)(abC)"));
        QCOMPARE(r.geneOrder, QString());
        QCOMPARE(r.coincidence, 0.0);
    }

    // With no double crossovers and no singles in one region the product rf1 x rf2 is 0.
    void coincidenceWithoutExpectedDoubles() {
        // The map is filled in PhenotypeClasses order, so amounts[i] belongs to classes[i].
        AmountsMap map;
        const QList<PhenotypeClass> classes = PhenotypeClasses(dominant3, recessive3);
        const QVector<double> amounts{500, 0, 0, 0, 0, 0, 0, 500};
        for (int i = 0; i < 8; ++i)
            map.insert(classes[i], amounts[i]);
        const MapResult r = CalculateThreeGenes(map, recessive3);
        QCOMPARE(r.doubleCrossTheoretical, 0.0);
        QCOMPARE(r.coincidence, 0.0);
        // A zero expected value must give coincidence 0, not the NaN of 0/0.
        QVERIFY(!qIsNaN(r.coincidence));
    }

    void emptyParentalClass_data() {
        QTest::addColumn<QVector<double>>("amounts");
        QTest::addColumn<QString>("message");
        QTest::newRow("two genes, first parental")
            << QVector<double>{0, 50, 50, 450} << "Error! Amount of phenotype: AB";
        QTest::newRow("two genes, second parental")
            << QVector<double>{450, 50, 50, 0} << "Error! Amount of phenotype: ab";
        // Pair totals are AB+ab = 80 and Ab+aB = 460, so Ab/aB are the parentals and the empty Ab
        // is the one named.
        QTest::newRow("repulsion, first parental")
            << QVector<double>{40, 0, 460, 40} << "Error! Amount of phenotype: Ab";
        // ABC+abc = 325 is still the largest pair, so abc counts as a parental and its zero raises
        // the error.
        QTest::newRow("three genes") << QVector<double>{325, 5, 70, 100, 100, 70, 5, 0}
                                     << "Error! Amount of phenotype: abc";
    }
    void emptyParentalClass() {
        QFETCH(QVector<double>, amounts);
        QFETCH(QString, message);
        try {
            analyse(amounts);
            QFAIL("no exception");
        } catch (EmptyAmount& e) {
            QCOMPARE(e.Message(), message);
        }
    }

    void incorrectAmounts_data() {
        QTest::addColumn<QVector<double>>("amounts");
        QTest::addColumn<QStringList>("dominant");
        QTest::addColumn<QStringList>("recessive");
        QTest::newRow("two genes, all zero") << QVector<double>{0, 0, 0, 0} << dominant2 << recessive2;
        QTest::newRow("three genes, all zero") << QVector<double>(8, 0.0) << dominant3 << recessive3;
        QTest::newRow("three genes, three non-zero")
            << QVector<double>{400, 0, 100, 0, 0, 0, 0, 400} << dominant3 << recessive3;
        // The symbol "A" appears as both dominant and recessive, and this is rejected like bad
        // amounts.
        QTest::newRow("two genes, same symbols")
            << QVector<double>{450, 50, 50, 450} << QStringList{"A", "B"} << QStringList{"A", "b"};
        QTest::newRow("three genes, same symbols")
            << QVector<double>{325, 5, 70, 100, 100, 70, 5, 325} << dominant3 << QStringList{"a", "B", "c"};
    }
    void incorrectAmounts() {
        QFETCH(QVector<double>, amounts);
        QFETCH(QStringList, dominant);
        QFETCH(QStringList, recessive);
        try {
            analyse(amounts, dominant, recessive);
            QFAIL("no exception");
        } catch (IncorrectAmounts& e) {
            QCOMPARE(e.Message(), QString("Error! Amounts of phenotypes incorrect!"));
        }
    }

    void spinBoxValue() {
        // Values are rounded to six decimals, and very large values are capped at 2147480000.
        QCOMPARE(SpinBoxValue(11.1571775657104877), 11.157178);
        QCOMPARE(SpinBoxValue(0.0000004), 0.0);
        QCOMPARE(SpinBoxValue(3e12), 2147480000.0);
    }

    // The record after the two-gene worked example, byte for byte.
    void recordOfTwoGeneExample() {
        const QList<PhenotypeClass> classes = PhenotypeClasses(dominant2, recessive2);
        const MapResult result = analyse({450, 50, 50, 450});
        // The record is built from the same symbols, classes and amounts that produced the
        // analysed result.
        const MapRecord record = RecordOf(dominant2, recessive2, classes, {450, 50, 50, 450}, result, 1);
        QString text;
        QTextStream out(&text);
        QVector<int> steps;
        // The callback collects every value WriteMapRecord reports while writing, so both the text
        // and the order of reports are checked.
        WriteMapRecord(out, record, MapRecordLabels(), [&](int v) { steps << v; });
        out.flush();
        QCOMPARE(text, twoGeneExampleRecord);
        QCOMPARE(steps, (QVector<int>{2, 3, 4, 5, 6, 7, 7}));
    }
};

// The tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestCrossingOverAnalysis)
#include "test_crossingover_analysis.moc"
