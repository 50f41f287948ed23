/*
 * Checks the polygene model, where the alleles of several genes count together and classes are
 * written by how many dominant and recessive alleles they hold. AddCategoryColumns sets up rows
 * holding both parents, a number that is 2 only for two-character alleles, the category, and the
 * expected entries with their total, and CheckCategoryRow compares each row. A thirty-gene case
 * checks counts, totals and frequencies at a large size. Failure rows check the messages for bad
 * input through CheckFailureRow.
 */
#include "tests/models/modeltesting.h"
#include "genetics/polygenes.h"

#include <QTest>

using namespace ModelTesting;

class TestPolyGenes : public QObject {
    Q_OBJECT
private slots:
    void categories_data() {
        AddCategoryColumns();
        QTest::newRow("two genes: gametes") << "AaAa"
                                            << "AaAa" << 1 << 1 << "AA:1 Aa:2 aa:1" << 4.0;
        // Four alleles per offspring give the binomial row over 16 = 2^4 cells, counted by the
        // number of dominant alleles.
        QTest::newRow("two genes: genotypes 1:4:6:4:1")
            << "AaAa"
            << "AaAa" << 1 << 3 << "AAAA:1 AAAa:4 AAaa:6 Aaaa:4 aaaa:1" << 16.0;
        // Each gene shows A with 3/4, so 9 of 16 offspring show A for both genes, 6 for one gene
        // and 1 for none.
        QTest::newRow("two genes: phenotypes 9:6:1") << "AaAa"
                                                     << "AaAa" << 1 << 4 << "AA:9 Aa:6 aa:1" << 16.0;
        // With three genes the weights are 3^k by the binomial row: 27, 3·9 = 27, 9 and 1 out of
        // 64.
        QTest::newRow("three genes: phenotypes") << "AaAaAa"
                                                 << "AaAaAa" << 1 << 4 << "AAA:27 AAa:27 Aaa:9 aaa:1" << 64.0;
        // Category 2 is the second parent's gametes; aaaa gives only aa, which reduces to 1.
        QTest::newRow("recessive parent: gametes") << "AaAa"
                                                   << "aaaa" << 1 << 2 << "aa:1" << 1.0;
        QTest::newRow("recessive parent: genotypes") << "AaAa"
                                                     << "aaaa" << 1 << 3 << "AAaa:1 Aaaa:2 aaaa:1" << 4.0;
        QTest::newRow("recessive parent: phenotypes") << "AaAa"
                                                      << "aaaa" << 1 << 4 << "AA:1 Aa:2 aa:1" << 4.0;
        // The total 8 is the 4 gametes of AaBb times the 2 gametes of Aabb.
        QTest::newRow("c1 and c2") << ":AaBb:"
                                   << ":Aabb:" << 1 << 4 << "AA:3 Aa:4 aa:1" << 8.0;
        QTest::newRow("c1, two c2, c4") << ":AaBbCCdd:"
                                        << ":AabbccDd:" << 1 << 4 << "AAAa:3 AAaa:7 Aaaa:5 aaaa:1" << 16.0;
        QTest::newRow("c1, two c2, c3, c4")
            << ":AaBbCCddEe:"
            << ":AabbccDdAA:" << 1 << 4 << "AAAAa:3 AAAaa:7 AAaaa:5 Aaaaa:1" << 16.0;
        // The homozygous BB pair is counted as a, the same as a recessive pair.
        QTest::newRow("other homozygous pair counts recessive") << ":AaBB:"
                                                                << ":AaBB:" << 1 << 1 << "Aa:1 aa:1" << 2.0;
        QTest::newRow("AABb: recessive text B") << ":AABb:"
                                                << ":AABb:" << 1 << 1 << "AA:1 AB:1" << 2.0;
        // Ratios reduce to lowest terms, so a single class reads 1 with total 1.
        QTest::newRow("all dominant: gametes") << "AAAA"
                                               << "AAAA" << 1 << 1 << "AA:1" << 1.0;
        QTest::newRow("all dominant: genotypes") << "AAAA"
                                                 << "AAAA" << 1 << 3 << "AAAA:1" << 1.0;
        QTest::newRow("all dominant: phenotypes") << "AAAA"
                                                  << "AAAA" << 1 << 4 << "AA:1" << 1.0;
        QTest::newRow("homozygous parents: phenotypes") << "AAAA"
                                                        << "aaaa" << 1 << 4 << "AA:1" << 1.0;
        // The leftover token of each parent stays out of the offspring, instead of pairing
        // with the first token of the other parent (AaBaab would count three genes).
        QTest::newRow("odd tokens: gametes") << ":AaB:"
                                             << ":aab:" << 1 << 1 << "A:1 a:1" << 2.0;
        QTest::newRow("odd tokens: genotypes") << ":AaB:"
                                               << ":aab:" << 1 << 3 << "Aa:1 aa:1" << 2.0;
        QTest::newRow("odd tokens: phenotypes") << ":AaB:"
                                                << ":aab:" << 1 << 4 << "A:1 a:1" << 2.0;
        // Alleles of two characters, such as A1, go with the third value 2.
        QTest::newRow("two letters") << "A1a1A1a1"
                                     << "A1a1A1a1" << 2 << 4 << "A1A1:9 A1a1:6 a1a1:1" << 16.0;
    }
    void categories() { CheckCategoryRow(); }

    // Thirty heterozygous genes: 2^60 cells, the binomial classes of dominant alleles.
    void thirtyGenes() {
        QString block;
        // Thirty Aa pairs make 60 alleles per parent.
        for (int i = 0; i < 30; ++i)
            block += QStringLiteral("Aa");
        PolyGenes model(block, block, 1);
        // Gametes fall into 31 classes, holding 0 to 30 dominant alleles, out of 2^30 gametes.
        QCOMPARE(model.EntryCount(GametesFirst), 31u);
        QCOMPARE(model.Total(GametesFirst), std::ldexp(1.0, 30));
        QCOMPARE(model.EntryCount(Genotypes), 61u);
        // Only one of the 2^60 cells holds all 60 dominant alleles.
        QCOMPARE(model.FrequencyOf(QString(60, QLatin1Char('A')), Genotypes), std::ldexp(1.0, -60));
        QCOMPARE(model.EntryCount(Phenotypes), 31u);
        QCOMPARE(model.Total(Phenotypes), std::ldexp(1.0, 60));
        QCOMPARE(model.FrequencyOf(QString(30, QLatin1Char('a')), Phenotypes), std::ldexp(1.0, -60));
        // Each of the 30 genes shows A with 3/4, independently of the others.
        QCOMPARE(model.FrequencyOf(QString(30, QLatin1Char('A')), Phenotypes), std::pow(0.75, 30));
        // The loop needs the categories from GametesFirst to Phenotypes to be consecutive
        // integers.
        for (int c = GametesFirst; c <= Phenotypes; ++c)
            QVERIFY(std::fabs(FrequencySum(model, c) - 1.0) < 1e-9);
    }

    void failures_data() {
        AddFailureColumns();
        // The message lists both parents' texts, separated by a space.
        QTest::newRow("different numbers of genes") << ":AaBb:"
                                                    << ":Aa:"
                                                    << "Numbers genes in genotypes is not equale AaBb Aa";
        QTest::newRow("unclosed name") << ":A<a:"
                                       << ":Aa:"
                                       << "Wrong syntax: A<a";
        QTest::newRow("unclosed name in the second") << ":Aa:"
                                                     << ":A<a:"
                                                     << "Wrong syntax: A<a";
        // A single allele makes no gene; this is reported as an exception, with both texts in the
        // message.
        QTest::newRow("no gene") << ":A:"
                                 << ":a:"
                                 << "Exception in this genes: A a";
    }
    void failures() { CheckFailureRow(); }
};

QTEST_APPLESS_MAIN(TestPolyGenes)
#include "test_polygenes.moc"
