// The crossing-over page's test of independent assortment and the interference.
#include "genetics/linkagetest.h"

#include <QtTest>

using namespace CrossingOver;

class TestLinkageTest : public QObject {
    Q_OBJECT
private slots:
    void twoGenes_data();
    void twoGenes();
    void noProgenyNoTest();
    void threeGenesPairByPair();
    void interference();
};

void TestLinkageTest::twoGenes_data() {
    QTest::addColumn<QVector<double>>("amounts"); // AB, Ab, aB, ab
    QTest::addColumn<QString>("chiSquare");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("verdict");
    // The page's two-gene example: 11.157178 cM.
    QTest::newRow("10% recombinants") << QVector<double>{450, 50, 50, 450} << "640.000" << true
                                      << "linked: recombinants are fewer than independent assortment gives (p < 0.001)";
    QTest::newRow("repulsion") << QVector<double>{40, 460, 460, 40} << "705.600" << true
                               << "linked: recombinants are fewer than independent assortment gives (p < 0.001)";
    QTest::newRow("loosely linked") << QVector<double>{280, 220, 220, 280} << "14.400" << true
                                    << "linked: recombinants are fewer than independent assortment gives (p = 0.0024)";
    QTest::newRow("independent") << QVector<double>{260, 240, 245, 255} << "1.000" << false
                                 << "consistent with independent assortment";
    QTest::newRow("uneven segregation, 50% recombinants")
        << QVector<double>{400, 400, 100, 100} << "360.000" << false
        << "not 1:1:1:1, but recombinants are not fewer than parentals (p < 0.001)";
}

void TestLinkageTest::twoGenes() {
    QFETCH(QVector<double>, amounts);
    const std::optional<IndependenceTest> test = TestIndependence(amounts, QStringLiteral("ab"));
    QVERIFY(test);
    QCOMPARE(test->genes, QStringLiteral("ab"));
    QCOMPARE(test->degreesOfFreedom, 3);
    QTEST(GoodnessOfFit::FormatChiSquare(test->chiSquare), "chiSquare");
    QTEST(test->linked(), "linked");
    QTEST(IndependenceVerdict(*test), "verdict");
}

void TestLinkageTest::noProgenyNoTest() {
    QVERIFY(!TestIndependence({0, 0, 0, 0}, QStringLiteral("ab")));
    QVERIFY(!TestIndependence({1, 2, 3}, QStringLiteral("ab")));
    QVERIFY(PairwiseIndependence(QVector<double>(8, 0.0), {"a", "b", "c"}).isEmpty());
}

// The page's three-point example: the pairs collapse the eight classes to four, and the
// recombinants of each pair are those of the analysis (21% for a and c, 15% for c and b).
void TestLinkageTest::threeGenesPairByPair() {
    const QVector<IndependenceTest> tests =
        PairwiseIndependence({325, 5, 70, 100, 100, 70, 5, 325}, {"a", "b", "c"});
    QCOMPARE(tests.size(), 3);
    QCOMPARE(tests[0].genes, QStringLiteral("ab"));
    QCOMPARE(tests[0].recombinants, 340.0);
    QCOMPARE(tests[1].genes, QStringLiteral("ac"));
    QCOMPARE(tests[1].recombinants, 210.0);
    QCOMPARE(tests[2].genes, QStringLiteral("bc"));
    QCOMPARE(tests[2].recombinants, 150.0);
    for (const IndependenceTest& test : tests) {
        QCOMPARE(test.parentals + test.recombinants, 1000.0);
        QVERIFY(test.linked());
    }
    QCOMPARE(PairsVerdict(tests), QStringLiteral("linked: ab, ac, bc"));
    QCOMPARE(PairsVerdict(PairwiseIndependence(QVector<double>(8, 125.0), {"a", "b", "c"})),
             QStringLiteral("consistent with independent assortment"));
    // b and c, with the third gene's classes added up: 425, 75, 75, 425.
    QCOMPARE(tests[2].chiSquare, 2 * (175.0 * 175 / 250) + 2 * (175.0 * 175 / 250));
}

void TestLinkageTest::interference() {
    const MapResult three =
        Analyse(PhenotypeClasses({"A", "B", "C"}, {"a", "b", "c"}), {325, 5, 70, 100, 100, 70, 5, 325}, 3,
                {"a", "b", "c"});
    const std::optional<double> value = Interference(three);
    QVERIFY(value);
    QCOMPARE(QString::number(*value, 'f', 6), QStringLiteral("0.682540"));
    const MapResult two = Analyse(PhenotypeClasses({"A", "B"}, {"a", "b"}), {450, 50, 50, 450}, 2, {"a", "b"});
    QVERIFY(!Interference(two));
}

QTEST_APPLESS_MAIN(TestLinkageTest)
#include "test_linkagetest.moc"
