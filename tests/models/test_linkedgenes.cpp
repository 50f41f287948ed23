/*
 * Tests the linked-genes model through Qt data-driven tables, where each *_data slot declares
 * columns and rows and Qt runs the paired slot once per row. In categories, each row parses two
 * parent genotypes and compares one category's "text:count" listing and total using the
 * ModelTesting helpers. In parseChromosome, a single chromosome goes straight to
 * LinkedGenes::ParseChromosome, and the test compares its items and distances. In failures, each
 * row expects the joined engine messages of a rejected cross. The last two slots build LinkedGenes
 * directly: one checks its exception and the other checks IntervalCount.
 */
#include "genetics/linkedgenes.h"
#include "tests/models/modeltesting.h"

#include <QTest>

#include <stdexcept>

using namespace ModelTesting;

class TestLinkedGenes : public QObject {
    Q_OBJECT
private slots:
    // Judging by the row names, category 1 is the first parent's gametes, 2 the second parent's
    // gametes, 3 the genotypes and 4 the phenotypes.
    void categories_data() {
        AddCategoryColumns();
        const QString ab = QStringLiteral("(ab)(ab)");
        // Distance 10 gives recombinant gametes Ab and aB at 0.05 each and parental gametes at
        // 0.45 each. With a total of 20, the counts are 0.45*20 = 9 and 0.05*20 = 1.
        QTest::newRow("distance 10: gametes")
            << "(A%10%B)(ab)" << ab << 1 << 1 << "(AB):9 (Ab):1 (aB):1 (ab):9" << 20.0;
        // The tester (ab)(ab) has only one gamete, so its frequency is 1 and its total is 1.
        QTest::newRow("distance 10: gametes of the tester")
            << "(A%10%B)(ab)" << ab << 1 << 2 << "(ab):1" << 1.0;
        // Each first-parent gamete joins the tester's only gamete (ab), so the genotype counts
        // copy the gamete counts.
        QTest::newRow("distance 10: genotypes")
            << "(A%10%B)(ab)" << ab << 1 << 3 << "AaBb:9 Aabb:1 aaBb:1 aabb:9" << 20.0;
        QTest::newRow("distance 10: phenotypes")
            << "(A%10%B)(ab)" << ab << 1 << 4 << "AB:9 Ab:1 aB:1 ab:9" << 20.0;
        QTest::newRow("distance on the second chromosome")
            << "(AB)(a%10%b)" << ab << 1 << 1 << "(AB):9 (Ab):1 (aB):1 (ab):9" << 20.0;
        // The first chromosome's 10 is used and the second chromosome's 20 is ignored.
        QTest::newRow("distance of the first chromosome wins")
            << "(A%10%B)(a%20%b)" << ab << 1 << 1 << "(AB):9 (Ab):1 (aB):1 (ab):9" << 20.0;
        // With no %...% the distance is 0, so only the two parental gametes appear, at one half
        // each.
        QTest::newRow("complete linkage") << "(AB)(ab)" << ab << 1 << 1 << "(AB):1 (ab):1" << 2.0;
        QTest::newRow("empty distance reads 0") << "(A%%B)(ab)" << ab << 1 << 1 << "(AB):1 (ab):1" << 2.0;
        // At 50 each recombinant is 0.25, the same as each parental gamete.
        QTest::newRow("distance 50") << "(A%50%B)(ab)" << ab << 1 << 1 << "(AB):1 (Ab):1 (aB):1 (ab):1"
                                     << 4.0;
        // At 15 each recombinant is 0.075, and the total is 1/0.075 = 40/3. Each parental count is
        // then 0.425*40/3 = 5.66667, printed with the 6 significant digits of Counts.
        QTest::newRow("fractional total")
            << "(A%15%B)(ab)" << ab << 1 << 1 << "(AB):5.66667 (Ab):1 (aB):1 (ab):5.66667" << 40.0 / 3.0;
        // Both chromosomes read AB, so crossing over still yields only (AB).
        QTest::newRow("homozygous parent") << "(A%10%B)(AB)" << ab << 1 << 1 << "(AB):1" << 1.0;
        // The double crossover is 0.1*0.2 = 0.02, split 0.01 each over AbC and aBc. A single
        // crossover in the first interval only is 0.08, so Abc and aBC are 0.04 each. One in the
        // second interval only is 0.18, so ABc and abC are 0.09 each. The parental gametes take
        // 0.36 each, and times 100 these give 36, 4, 9 and 1.
        QTest::newRow("double crossing-over 0.02")
            << "(A%10%B%20%C)(abc)"
            << "(abc)(abc)" << 1 << 1 << "(ABC):36 (ABc):9 (AbC):1 (Abc):4 (aBC):4 (aBc):1 (abC):9 (abc):36"
            << 100.0;
        QTest::newRow("double crossing-over: phenotypes")
            << "(A%10%B%20%C)(abc)"
            << "(abc)(abc)" << 1 << 4 << "ABC:36 ABc:9 AbC:1 Abc:4 aBC:4 aBc:1 abC:9 abc:36" << 100.0;
        // A zero second interval keeps B and C together, so only A/B recombinants appear.
        QTest::newRow("second interval 0")
            << "(A%10%BC)(abc)"
            << "(abc)(abc)" << 1 << 1 << "(ABC):9 (Abc):1 (aBC):1 (abc):9" << 20.0;
        // With three intervals, this row expects only the two parental chromosomes.
        QTest::newRow("four genes: no recombination")
            << "(A%10%B%10%C%10%D)(abcd)"
            << "(abcd)(abcd)" << 1 << 1 << "(ABCD):1 (abcd):1" << 2.0;
        QTest::newRow("X/Y: gametes of the mother") << "X(A)X(a)"
                                                    << "X(A)Y(-)" << 1 << 1 << "X(A):1 X(a):1" << 2.0;
        QTest::newRow("X/Y: gametes of the father") << "X(A)X(a)"
                                                    << "X(A)Y(-)" << 1 << 2 << "X(A):1 Y(-):1" << 2.0;
        // The mother's X pairs with the father's X(A) or Y(-). The "-" is dropped from the text,
        // leaving XYA and XYa.
        QTest::newRow("X/Y: genotypes") << "X(A)X(a)"
                                        << "X(A)Y(-)" << 1 << 3 << "XXAA:1 XXAa:1 XYA:1 XYa:1" << 4.0;
        // XXAA and XXAa share phenotype XXA, so their counts merge into 2.
        QTest::newRow("X/Y: phenotypes") << "X(A)X(a)"
                                         << "X(A)Y(-)" << 1 << 4 << "XXA:2 XYA:1 XYa:1" << 4.0;
        // "_" sorts between the capitals and the small letters; it is left out like "-".
        QTest::newRow("Y(_): genotypes") << "X(A)X(a)"
                                         << "X(A)Y(_)" << 1 << 3 << "XXAA:1 XXAa:1 XYA:1 XYa:1" << 4.0;
        QTest::newRow("Y(_): phenotypes") << "X(A)X(a)"
                                          << "X(A)Y(_)" << 1 << 4 << "XXA:2 XYA:1 XYa:1" << 4.0;
        // When both Y chromosomes lack the allele, the text keeps a single "_", as in YY_. A lone
        // missing allele next to an X is dropped.
        QTest::newRow("two missing alleles keep one")
            << "X(a)Y(-)"
            << "X(A)Y(_)" << 1 << 3 << "XXAa:1 XYA:1 XYa:1 YY_:1" << 4.0;
        QTest::newRow("X/Y with a distance")
            << "X(A%10%B)X(ab)"
            << "X(ab)Y(--)" << 1 << 1 << "X(AB):9 X(Ab):1 X(aB):1 X(ab):9" << 20.0;
        // The father's two gametes double the total to 40, and each sex repeats the mother's
        // 9:1:1:9.
        QTest::newRow("X/Y with a distance: phenotypes")
            << "X(A%10%B)X(ab)"
            << "X(ab)Y(--)" << 1 << 4 << "XXAB:9 XXAb:1 XXaB:1 XXab:9 XYAB:9 XYAb:1 XYaB:1 XYab:9" << 40.0;
        QTest::newRow("named alleles")
            << "(<A1>%10%<B1>)(<a><b>)"
            << "(<a><b>)(<a><b>)" << 1 << 4 << "<A1><B1>:9 <A1><b>:1 <a><B1>:1 <a><b>:9" << 20.0;
        // With letters = 2, each gene is written with two characters, such as A1.
        QTest::newRow("two letters") << "(A1%10%B1)(a1b1)"
                                     << "(a1b1)(a1b1)" << 2 << 4 << "A1B1:9 A1b1:1 a1B1:1 a1b1:9" << 20.0;
    }
    void categories() { CheckCategoryRow(); }

    // Items list the prefix, the parentheses and each gene. Distances hold one value per gap
    // between neighbouring genes, with 0 where no %...% is written.
    void parseChromosome_data() {
        QTest::addColumn<QString>("chromosome");
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("distances");
        QTest::newRow("two genes") << "(AB)" << 1 << true << "( A B )"
                                   << "0";
        QTest::newRow("a distance") << "(A%10%B)" << 1 << true << "( A B )"
                                    << "10";
        QTest::newRow("prefix") << "X(A)" << 1 << true << "X ( A )"
                                << "";
        QTest::newRow("two distances") << "(A%5%B%20%C)" << 1 << true << "( A B C )"
                                       << "5 20";
        QTest::newRow("decimal point") << "(A%2.5%B)" << 1 << true << "( A B )"
                                       << "2.5";
        QTest::newRow("empty distance") << "(A%%B)" << 1 << true << "( A B )"
                                        << "0";
        // ParseChromosome accepts this and stores NaN; the failures table rejects such a distance
        // at the cross level.
        QTest::newRow("not a number") << "(A%x%B)" << 1 << true << "( A B )"
                                      << "nan";
        QTest::newRow("no allele") << "Y(-)" << 1 << true << "Y ( - )"
                                   << "";
        QTest::newRow("named alleles") << "(<IA>%3%B<1>)" << 1 << true << "( <IA> B<1> )"
                                       << "3";
        QTest::newRow("two letters") << "(A1%%b2C3)" << 2 << true << "( A1 b2 C3 )"
                                     << "0 0";
        // Rejected rows leave items and distances empty, because parseChromosome returns before
        // fetching them.
        QTest::newRow("unclosed distance") << "(A%10B)" << 1 << false << ""
                                           << "";
        QTest::newRow("unclosed name") << "(A<1B)" << 1 << false << ""
                                       << "";
        QTest::newRow("distance first") << "(%5%A)" << 1 << false << ""
                                        << "";
        QTest::newRow("delimiter after a gene's letter") << "(A&)" << 1 << false << ""
                                                         << "";
        QTest::newRow("parenthesis as a gene") << "Y(()" << 1 << false << ""
                                               << "";
        QTest::newRow("no parenthesis") << "<c>" << 1 << false << ""
                                        << "";
        QTest::newRow("empty") << "" << 1 << false << ""
                               << "";
    }
    void parseChromosome() {
        QFETCH(QString, chromosome);
        QFETCH(int, letters);
        QFETCH(bool, ok);
        QStringList parsedItems;
        QVector<double> parsedDistances;
        QCOMPARE(LinkedGenes::ParseChromosome(chromosome, letters, parsedItems, parsedDistances), ok);
        if (!ok)
            return;
        QFETCH(QString, items);
        QFETCH(QString, distances);
        QStringList numbers;
        // QString::number prints with 'g' and precision 6, giving 10, 2.5 or nan.
        for (double distance : qAsConst(parsedDistances))
            numbers.append(QString::number(distance));
        QCOMPARE(parsedItems.join(QLatin1Char(' ')), items);
        QCOMPARE(numbers.join(QLatin1Char(' ')), distances);
    }

    // Messages come from FailureOf, which returns "<accepted>" when the cross parses, so an
    // accepted row fails the comparison.
    void failures_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        const QString ab = QStringLiteral("(ab)(ab)");
        // 50 is accepted in categories, so the limit is exceeded only above 50.
        QTest::newRow("distance 50.5") << "(A%50.5%B)(ab)" << ab << "Wrong distance in: (A%50.5%B)(ab)";
        // The distances along one chromosome add up: 30 + 20.5 = 50.5, which exceeds the limit.
        QTest::newRow("distances summing to 50.5") << "(A%30%B%20.5%C)(abc)"
                                                   << "(abc)(abc)"
                                                   << "Wrong distance in: (A%30%B%20.5%C)(abc)";
        // Each chromosome alone sums to 30. The row expects the first interval's 30 from one
        // chromosome and the second interval's 30 from the other to be combined past 50.
        QTest::newRow("merged distances over 50") << "(A%30%BC)(a%0%b%30%c)"
                                                  << "(abc)(abc)"
                                                  << "Wrong distance in: (A%30%BC)(a%0%b%30%c)";
        // Distances that would give negative or meaningless frequencies.
        QTest::newRow("negative distance") << "(A%-10%B)(ab)" << ab << "Wrong distance in: (A%-10%B)(ab)";
        // The message names only the genotype holding the bad distance, here the second parent.
        QTest::newRow("negative distance of the second") << ab << "(a%-5%b)(ab)"
                                                         << "Wrong distance in: (a%-5%b)(ab)";
        QTest::newRow("negative on the second chromosome")
            << "(A%10%B)(a%-5%b)" << ab << "Wrong distance in: (A%10%B)(a%-5%b)";
        QTest::newRow("distance not a number") << "(A%ten%B)(ab)" << ab << "Wrong distance in: (A%ten%B)(ab)";
        // 1e999 overflows a double to infinity.
        QTest::newRow("infinite distance") << "(A%1e999%B)(ab)" << ab << "Wrong distance in: (A%1e999%B)(ab)";
        QTest::newRow("nan distance") << "(A%nan%B)(ab)" << ab << "Wrong distance in: (A%nan%B)(ab)";
        // When the parents differ in gene count the message shows both whole genotypes. The next
        // row shows that a mismatch inside one genotype names only its two chromosomes.
        QTest::newRow("intervals differ between parents")
            << "(A%10%B)(ab)"
            << "(abc)(abc)"
            << "Numbers genes in genotypes is not equale (A%10%B)(ab) (abc)(abc)";
        QTest::newRow("genes differ between chromosomes")
            << "(AB)(abc)"
            << "(abc)(abc)"
            << "Numbers genes in genotypes is not equale (AB) (abc)";
        // Chromosomes of different shapes would make the genotype walk run past a list.
        QTest::newRow("prefix on one chromosome only") << "X(A)(a)"
                                                       << "X(A)Y(-)"
                                                       << "Numbers genes in genotypes is not equale X(A) (a)";
        QTest::newRow("prefix on the second chromosome only")
            << "(A)X(a)"
            << "(A)(a)"
            << "Numbers genes in genotypes is not equale (A) X(a)";
        QTest::newRow("items differ between parents")
            << "(A%5%)(a%5%)" << ab << "Numbers genes in genotypes is not equale (A%5%)(a%5%) (ab)(ab)";
        // A prefix present in one parent but absent in the other is reported as a syntax error
        // listing both genotypes.
        QTest::newRow("prefix differs between parents") << "X(A)X(a)"
                                                        << "(A)(a)"
                                                        << "Wrong syntax: X(A)X(a) (A)(a)";
        // A chromosome that fails to parse is named alone in the message.
        QTest::newRow("unclosed distance") << "(A%10B)(ab)" << ab << "Wrong syntax: (A%10B)";
        QTest::newRow("delimiter in a gene") << "(A&)(aa)"
                                             << "(a&)(aa)"
                                             << "Wrong syntax: (A&)";
        QTest::newRow("parenthesis as a gene") << "X(S)Y(()"
                                               << "X(S)Y(()"
                                               << "Wrong syntax: Y(()";
        QTest::newRow("not a chromosome") << "(AB)<c>(ab)"
                                          << "(ab)<c>(ab)"
                                          << "Wrong syntax: <c>";
    }
    void failures() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QCOMPARE(FailureOf(first, second), message);
    }

    // Each argument holds a single chromosome; the constructor is expected to throw
    // std::out_of_range.
    void oneChromosome() { QVERIFY_EXCEPTION_THROWN(LinkedGenes("(AB)", "(ab)", 1), std::out_of_range); }

    // IntervalCount counts the gaps between genes: two for A, B, C and none for a single gene.
    void intervalCount() {
        QCOMPARE(LinkedGenes("(A%10%B%20%C)(abc)", "(abc)(abc)", 1).IntervalCount(), 2);
        QCOMPARE(LinkedGenes("X(A)X(a)", "X(A)Y(-)", 1).IntervalCount(), 0);
    }
};

// Builds main without an application object; the .moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestLinkedGenes)
#include "test_linkedgenes.moc"
