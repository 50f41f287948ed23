/*
 * Table-driven check of GeneticResult::WholeNumberRatio. The function takes class probabilities
 * and a cell total and returns whole-number counts joined by colons, or an empty string when no
 * exact whole ratio exists.
 */
#include "genetics/wholeratio.h"

#include <QtTest>

class TestWholeRatio : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
};

// Each count is a probability times the total. 0.5 × 4 = 2 twice reduces to 1:1. 0.45 × 200 = 90
// and 0.05 × 200 = 10 reduce by 10 to 9:9:1:1. 0.3 × 2 = 0.6 is not whole, so the result is empty.
void TestWholeRatio::ratio_data()
{
    QTest::addColumn<QVector<double>>("probabilities");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dihybrid phenotypes") << QVector<double>{9 / 16.0, 3 / 16.0, 3 / 16.0, 1 / 16.0} << 16.0 << "9:3:3:1";
    QTest::newRow("monohybrid") << QVector<double>{0.75, 0.25} << 4.0 << "3:1";
    QTest::newRow("genotypes in legend order") << QVector<double>{0.5, 0.25, 0.25} << 4.0 << "2:1:1";
    QTest::newRow("reduced by the common divisor") << QVector<double>{0.5, 0.5} << 4.0 << "1:1";
    QTest::newRow("one class") << QVector<double>{1.0} << 4.0 << "1";
    QTest::newRow("linked, whole in hundreds") << QVector<double>{0.45, 0.45, 0.05, 0.05} << 200.0 << "9:9:1:1";
    QTest::newRow("not whole") << QVector<double>{0.3, 0.7} << 2.0 << "";
    QTest::newRow("a total that is not whole") << QVector<double>{1 / 3.0, 2 / 3.0} << 1.5 << "";
    QTest::newRow("no class") << QVector<double>{} << 4.0 << "";
    QTest::newRow("zero total") << QVector<double>{1.0} << 0.0 << "";
    QTest::newRow("a class of probability 0") << QVector<double>{1.0, 0.0} << 4.0 << "";
    // A total of 1e17 lies beyond 2^53, so the result is empty even though the halves are equal.
    QTest::newRow("beyond exact doubles") << QVector<double>{0.5, 0.5} << 1e17 << "";
}

// Each row's probabilities and total go straight to the function, and the result must equal the
// expected text.
void TestWholeRatio::ratio()
{
    QFETCH(QVector<double>, probabilities);
    QFETCH(double, total);
    QFETCH(QString, expected);
    QCOMPARE(GeneticResult::WholeNumberRatio(probabilities, total), expected);
}

QTEST_APPLESS_MAIN(TestWholeRatio)
#include "test_wholeratio.moc"
