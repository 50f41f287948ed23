/*
 * Turns the genotype rows of a cross back into parent texts and checks them. CrossOf prepares a
 * genotype calculation or aborts the run, and GenotypeTexts lists the text of every unique row.
 * For each row, the test checks that the parent text reached by row position equals the one
 * reached by genotype text, and crosses that parent with itself to confirm the genotype reappears.
 * Further slots check that a linked F1 parent keeps its map distance in a test cross, and that
 * phenotype results, out-of-range rows and unknown genotypes give empty text.
 */
#include "genetics/punnettcalculation.h"

#include <QMap>
#include <QTest>

namespace {

// qFatal aborts the whole test run instead of failing one row, because every caller goes on to use
// the prepared calculation.
PunnettCalculation CrossOf(const QString& first, const QString& second, int letters = 1) {
    PunnettInputs inputs;
    inputs.firstParent = first;
    inputs.secondParent = second;
    inputs.lettersPerAllele = letters;
    inputs.resultType = Genotypes;
    PunnettCalculation calculation;
    if (!calculation.prepare(inputs))
        qFatal("the cross %s x %s does not calculate", qPrintable(first), qPrintable(second));
    return calculation;
}

QStringList GenotypeTexts(const PunnettCalculation& calculation) {
    QStringList texts;
    // Asks for rows starting at position 0, as many as the calculation reports as unique.
    for (const PunnettRow& row : calculation.rows(0, int(calculation.uniqueCount()), false))
        texts << row.text;
    return texts;
}

} // namespace

using ParentMap = QMap<QString, QString>;

// Every genotype row of a cross becomes a parent text; that parent crossed with itself has the
// same genotype among its offspring (a parent always passes on its own two halves), and the
// texts are the ones a user would type, distances and all.
class TestParentText : public QObject {
    Q_OBJECT
private slots:
    // Expected holds only a sample of rows, and refused is the exact count of rows whose parent
    // text is empty.
    void genotypeRowsBecomeParents_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("letters");
        QTest::addColumn<ParentMap>("expected"); // genotype -> parent text, for some of the rows
        QTest::addColumn<int>("refused");        // rows that cannot be a parent
        QTest::newRow("simple") << "AaBb"
                                << "AaBb" << 1 << ParentMap{{"AaBb", "AaBb"}, {"aabb", "aabb"}, {"AABb", "AABb"}} << 0;
        QTest::newRow("multi-letter named alleles")
            << "<IA><i>"
            << "<IB><i>" << 1 << ParentMap{{"<IA><IB>", "<IA><IB>"}, {"<i><i>", "<i><i>"}} << 0;
        QTest::newRow("two letters an allele") << "A1a1B1b1"
                                               << "A1a1b1b1" << 2 << ParentMap{{"A1a1B1b1", "A1a1B1b1"}} << 0;
        QTest::newRow("plain letter before a named allele")
            << "B<1>B<2>"
            << "B<1>B<2>" << 1 << ParentMap{{"B<1>B<2>", "B<1>B<2>"}} << 0;
        // F1 of a test cross: the likeliest phase, with the cross's distance.
        QTest::newRow("linked with a distance")
            << "(A%10%B)(ab)"
            << "(ab)(ab)" << 1
            << ParentMap{{"AaBb", "(A%10%B)(ab)"}, {"Aabb", "(A%10%b)(ab)"}, {"aabb", "(a%10%b)(ab)"}} << 0;
        // The parent keeps 12.5 and writes the distance on the first chromosome, the (ab) given by
        // the first parent, with the second parent's AB chromosome after it.
        QTest::newRow("linked, the distance on the second parent")
            << "(ab)(ab)"
            << "(A%12.5%B)(ab)" << 1 << ParentMap{{"AaBb", "(a%12.5%b)(AB)"}} << 0;
        QTest::newRow("three linked genes")
            << "(A%10%B%20%C)(abc)"
            << "(abc)(abc)" << 1 << ParentMap{{"AaBbCc", "(A%10%B%20%C)(abc)"}, {"AabbCc", "(A%10%b%20%C)(abc)"}}
            << 0;
        // The mother's chromosome comes first, as the gametes gave it.
        QTest::newRow("sex chromosomes")
            << "X(A)X(a)"
            << "X(A)Y(-)" << 1
            << ParentMap{{"XXAA", "X(A)X(A)"}, {"XXAa", "X(a)X(A)"}, {"XYA", "X(A)Y(-)"}, {"XYa", "X(a)Y(-)"}} << 0;
        QTest::newRow("linked beside a simple gene")
            << "Cc(A%5%B)(ab)"
            << "cc(ab)(ab)" << 1 << ParentMap{{"CcAaBb", "Cc(A%5%B)(ab)"}, {"ccaabb", "cc(a%5%b)(ab)"}} << 0;
        // The chromosome size 2 is written back into every polyploid parent text.
        QTest::newRow("polyploid") << "&AAaa%2%&"
                                   << "&AAaa%2%&" << 1
                                   << ParentMap{{"AAaa", "&AAaa%2%&"}, {"AAAA", "&AAAA%2%&"}, {"aaaa", "&aaaa%2%&"}}
                                   << 0;
        QTest::newRow("polyploid by chromatids") << "&!AAaa%2%&"
                                                 << "&!AAaa%2%&" << 1 << ParentMap{{"AAAa", "&!AAAa%2%&"}} << 0;
        // A merged run of the same gene is written back in colon notation, for example AAAa as
        // ":AAAa:".
        QTest::newRow("polygenes") << "AaAa"
                                   << "AaAa" << 1 << ParentMap{{"AAAa", ":AAAa:"}, {"aaaa", ":aaaa:"}} << 0;
        // Two empty gametes of copies drawn in any number give a genotype of no copy at all.
        QTest::newRow("polyploid without a size") << "&Aa&"
                                                  << "&Aa&" << 1 << ParentMap{{"AAaa", "&AAaa&"}} << 1;
    }
    void genotypeRowsBecomeParents() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, letters);
        QFETCH(ParentMap, expected);
        QFETCH(int, refused);
        const PunnettCalculation cross = CrossOf(first, second, letters);
        const QStringList genotypes = GenotypeTexts(cross);
        QVERIFY(!genotypes.isEmpty());
        int refusedRows = 0;
        ParentMap parents;
        for (int position = 0; position < genotypes.size(); ++position) {
            // Looking up by row position and by genotype text must agree, including when both give
            // an empty text.
            const QString parent = cross.parentTextOfRow(quint64(position));
            QCOMPARE(cross.parentTextOfGenotype(genotypes[position]), parent);
            if (parent.isEmpty()) {
                ++refusedRows;
                continue;
            }
            parents[genotypes[position]] = parent;
            // A parent always passes on its own two halves, so crossing it with itself must yield
            // its own genotype among the offspring.
            const PunnettCalculation self = CrossOf(parent, parent, letters);
            QVERIFY2(GenotypeTexts(self).contains(genotypes[position]),
                     qPrintable(parent + " does not carry " + genotypes[position]));
        }
        QCOMPARE(refusedRows, refused);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(parents.value(it.key()), it.value());
    }

    // The parent keeps the map distance: crossed with the tester it gives the recombinants of
    // the cross it came from.
    void linkedParentKeepsTheRecombinationFrequency() {
        // The F1 of (A%10%B)(AB) and (ab)(ab) has the single genotype AaBb, and its parent text
        // keeps the 10 cM distance.
        const PunnettCalculation f1 = CrossOf("(A%10%B)(AB)", "(ab)(ab)");
        QCOMPARE(GenotypeTexts(f1), QStringList{"AaBb"});
        const QString parent = f1.parentTextOfRow(0);
        QCOMPARE(parent, QString("(A%10%B)(ab)"));
        PunnettInputs inputs;
        inputs.firstParent = parent;
        inputs.secondParent = "(ab)(ab)";
        inputs.resultType = Phenotypes;
        PunnettCalculation testCross;
        QVERIFY(testCross.prepare(inputs));
        QStringList rows;
        // Asking for 10 rows returns only the four phenotypes. Ab plus aB make 5 + 5 = 10 out of
        // 100, which matches the 10% recombination of the cross the parent came from.
        for (const PunnettRow& row : testCross.rows(0, 10, false))
            rows << row.text + ' ' + QString::number(row.probability * 100);
        QCOMPARE(rows, (QStringList{"ab 45", "aB 5", "Ab 5", "AB 45"}));
    }

    void onlyGenotypesBecomeParents() {
        PunnettInputs inputs;
        inputs.firstParent = "AaBb";
        // Only the first parent is set, and the phenotype calculation still prepares. Its rows are
        // not genotypes, so they give no parent text.
        inputs.resultType = Phenotypes;
        PunnettCalculation phenotypes;
        QVERIFY(phenotypes.prepare(inputs));
        QVERIFY(phenotypes.parentTextOfRow(0).isEmpty());
        const PunnettCalculation genotypes = CrossOf("AaBb", "AaBb");
        // AaBb crossed with AaBb has nine genotypes at positions 0 to 8, so position 9 is past the
        // end.
        QVERIFY(genotypes.parentTextOfRow(9).isEmpty()); // past the last row
        // A genotype with a gene missing, or with an extra gene, matches no row and gives empty
        // text.
        QVERIFY(genotypes.parentTextOfGenotype("AaB").isEmpty());
        QVERIFY(genotypes.parentTextOfGenotype("AaBbCc").isEmpty());
        QCOMPARE(genotypes.parentTextOfGenotype("AaBb"), QString("AaBb"));
    }
};

// QTEST_MAIN, unlike the appless macro used in the other files, creates an application object
// before it runs the slots.
QTEST_MAIN(TestParentText)
#include "test_parenttext.moc"
