/*
 * Checks crosses whose parent texts hold blocks of different notations, each of which Parse turns
 * into its own model. For each category the rows use (1 and 2 for each parent's gametes, 3 for
 * genotypes, 4 for phenotypes), the count and total from CombinedCount and CombinedTotal are
 * compared. Then a ResultObject is built for every index from 1 to the count, and all of their
 * texts must differ and their probabilities must sum to 1. Other slots check one known result and
 * one search by text, the whole PunnettCalculation path, and parse failures that keep the blocks
 * read before the failing one.
 */
#include "genetics/combinedresults.h"
#include "tests/models/modeltesting.h"
#include "genetics/punnettcalculation.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace ModelTesting;

namespace {
// The first parent has three blocks: simple Aa, linked (A%10%B)(ab) and polyploid &AAaa%2%&. Every
// row built from these texts therefore expects three models.
const char* const kLinkedPolyploidFirst = "Aa(A%10%B)(ab)&AAaa%2%&";
const char* const kLinkedPolyploidSecond = "Aa(ab)(ab)&AAaa%2%&";
// X(A)X(a) and X(A)Y(-) end the texts with the sex-linked block named in the rows; these rows also
// expect three models.
const char* const kPolygenesSexFirst = "AaAa:BbCc:X(A)X(a)";
const char* const kPolygenesSexSecond = "AaAa:BbCc:X(A)Y(-)";
} // namespace

// Blocks of different kinds in one cross combine as independent genes.
class TestMixedCrosses : public QObject {
    Q_OBJECT
private slots:
    void combined_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("models");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<double>("total");
        const QString a1 = kLinkedPolyploidFirst, a2 = kLinkedPolyploidSecond;
        // The 24 gametes are 2 simple × 4 linked × 3 polyploid kinds. The total 240 is 2 × 20 × 6,
        // where 6 is the duplex gamete total of the polyploid rows.
        QTest::newRow("simple, linked, polyploid: gametes 1") << a1 << a2 << 1 << 3 << quint64(24) << 240.0;
        // The second parent's linked block (ab)(ab) gives a single gamete, so 6 = 2 × 1 × 3 and 12
        // = 2 × 1 × 6.
        QTest::newRow("simple, linked, polyploid: gametes 2") << a1 << a2 << 2 << 3 << quint64(6) << 12.0;
        // The 60 genotypes are 3 simple × 4 linked × 5 polyploid classes. The total 2880 is 4 × 20
        // × 36, the product of each block's gamete totals.
        QTest::newRow("simple, linked, polyploid: genotypes") << a1 << a2 << 3 << 3 << quint64(60) << 2880.0;
        // Phenotypes keep the genotype total. The count 16 is 2 × 4 × 2, because the polyploid
        // block shows only A or a.
        QTest::newRow("simple, linked, polyploid: phenotypes") << a1 << a2 << 4 << 3 << quint64(16) << 2880.0;
        const QString b1 = kPolygenesSexFirst, b2 = kPolygenesSexSecond;
        QTest::newRow("polygenes, sex-linked: genotypes") << b1 << b2 << 3 << 3 << quint64(100) << 1024.0;
        QTest::newRow("polygenes, sex-linked: phenotypes") << b1 << b2 << 4 << 3 << quint64(27) << 1024.0;
        QTest::newRow("distance block between simple ones")
            << "Aa%5%Bb&Aa%1%&"
            << "Aa%5%bb&aa%1%&" << 3 << 3 << quint64(12) << 16.0;
    }
    // Counts and totals multiply, and the combined results enumerate every combination once
    // with probabilities summing to 1.
    void combined() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, category);
        QFETCH(int, models);
        QFETCH(quint64, count);
        QFETCH(double, total);
        const Parsed parsed = Parse(first, second);
        QVERIFY2(parsed.ok, qPrintable(parsed.messages));
        QCOMPARE(parsed.models.size(), models);
        CombinedCount combinedCount(category);
        // ApplyAll passes the visitor through every parsed model and returns it, so Count() reads
        // the product over all blocks.
        QCOMPARE(ApplyAll(combinedCount, parsed.models).Count(), count);
        CombinedTotal combinedTotal(category);
        QCOMPARE(ApplyAll(combinedTotal, parsed.models).Total(), total);
        double sum = 0.0;
        QSet<QString> texts;
        // Result indices run from 1 up to the unique count, not from 0.
        for (quint64 index = 1; index <= count; ++index) {
            GeneticResult::ResultObject result(index, category);
            ApplyAll(result, parsed.models);
            sum += result.probability;
            texts.insert(result.text);
        }
        QVERIFY(std::fabs(sum - 1.0) < 1e-9);
        // When the set is as large as the count, no index repeated the text of another.
        QCOMPARE(quint64(texts.size()), count);
    }

    void firstResultAndFind() {
        const Parsed parsed = Parse(kLinkedPolyploidFirst, kLinkedPolyploidSecond);
        QVERIFY(parsed.ok);
        GeneticResult::ResultObject result(1, Genotypes);
        ApplyAll(result, parsed.models);
        // The first result joins the first class of each block: AA from Aa × Aa, AaBb from the
        // linked block and AAAA from the duplex cross.
        QCOMPARE(result.text, QStringLiteral("AAAaBbAAAA"));
        // This is 1/4 for AA, times 0.45 for the first linked genotype, times 1/36 for AAAA of the
        // duplex cross.
        QCOMPARE(result.probability, 0.25 * 0.45 / 36);

        const QStringList searched{"Aa", "aaBb", "AAaa"};
        // ResultFind takes one searched text per block, in block order, and finds the combination
        // whose parts match.
        GeneticResult::ResultFind find(Genotypes, searched);
        ApplyAll(find, parsed.models);
        QCOMPARE(find.text, QStringLiteral("AaaaBbAAaa"));
        // Aa has 0.5 and the linked aaBb has 0.05. AAaa has 18/36 = 0.5, from 1·1 + 4·4 + 1·1 of
        // the duplex gametes.
        QCOMPARE(find.probability, 0.5 * 0.05 * 0.5);
    }

    // The whole calculation as the page and the command line run it.
    void calculation() {
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = kPolygenesSexFirst;
        inputs.secondParent = kPolygenesSexSecond;
        inputs.resultType = Phenotypes;
        // prepare parses the parents and computes the results; if it fails, the counts and rows
        // below have nothing to read.
        QVERIFY(calculation.prepare(inputs));
        QCOMPARE(calculation.uniqueCount(), quint64(27));
        QCOMPARE(calculation.totalText(), QStringLiteral("1024"));
        // Row ratios are in units of the total, so the 27 rows add up to 1024 rather than to 1.
        const QVector<PunnettRow> rows = calculation.rows(0, 27, false);
        QCOMPARE(rows.size(), 27);
        double sum = 0.0;
        for (const PunnettRow& row : rows)
            sum += row.ratio;
        QCOMPARE(sum, 1024.0);
    }

    void failures_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("modelsKept");
        QTest::addColumn<QString>("message");
        QTest::newRow("linked against simple") << "Aa(AB)(ab)"
                                               << "AaBb" << 1 << "Wrong syntax: Aa(AB)(ab) AaBb";
        QTest::newRow("bad distance after a simple block")
            << "Aa(A%60%B)(ab)"
            << "Aa(ab)(ab)" << 1 << "Wrong distance in: (A%60%B)(ab)";
        QTest::newRow("empty size window after a linked block")
            << "(AB)(ab)&AAaa%3.5%&"
            << "(AB)(ab)&AAaa%2%&" << 1 << "Wrong syntax: AAaa%3.5%";
    }
    void failures() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, modelsKept);
        QFETCH(QString, message);
        const Parsed parsed = Parse(first, second);
        QVERIFY(!parsed.ok);
        // Models parsed before the failing block stay in the result, and every row here keeps
        // exactly one of them.
        QCOMPARE(parsed.models.size(), modelsKept);
        QCOMPARE(parsed.messages, message);
    }
};

// Only models and the calculation run here, so no application object is created.
QTEST_APPLESS_MAIN(TestMixedCrosses)
#include "test_mixedcrosses.moc"
