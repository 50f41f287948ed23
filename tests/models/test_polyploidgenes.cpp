/*
 * Checks the polyploid model, which splits each parent's copies into gametes of one written size,
 * or of every size when no size is written. Category rows go through the shared ModelTesting
 * helpers, and a forty-copy case checks large hypergeometric numbers. ParsePolyploid is tested on
 * its own for the tokens, the chromatid mark and the size window it stores as minSize and maxSize.
 * FindAllelePair and BinomialRow from Poly_Base are called directly. Failure rows check that bad
 * sizes and empty blocks stop with a message.
 */
#include "tests/models/modeltesting.h"
#include "genetics/polyploidgenes.h"

#include <QTest>

using namespace ModelTesting;

class TestPolyploidGenes : public QObject {
    Q_OBJECT
private slots:
    void categories_data() {
        AddCategoryColumns();
        // This duplex block has four copies, two A and two a, and takes gametes of two copies.
        const QString duplex = QStringLiteral("&AAaa%2%&");
        // C(4,2) = 6 gametes: one AA, four Aa (2 × 2) and one aa.
        QTest::newRow("duplex gametes 1:4:1") << duplex << duplex << 1 << 1 << "AA:1 Aa:4 aa:1" << 6.0;
        QTest::newRow("duplex gametes of the second")
            << duplex << duplex << 1 << 2 << "AA:1 Aa:4 aa:1" << 6.0;
        // The total is 36 = 6 × 6. AAaa gets 1·1 + 4·4 + 1·1 = 18, from AA×aa, Aa×Aa and aa×AA.
        QTest::newRow("duplex genotypes")
            << duplex << duplex << 1 << 3 << "AAAA:1 AAAa:8 AAaa:18 Aaaa:8 aaaa:1" << 36.0;
        // Any A shows, so only aa × aa, 1 cell of 36, reads a.
        QTest::newRow("duplex phenotypes") << duplex << duplex << 1 << 4 << "A:35 a:1" << 36.0;
        // Size 0 makes the gamete size half of the 4 copies, the same as %2%.
        QTest::newRow("size 0 is half the copies")
            << "&AAaa%0%&" << duplex << 1 << 1 << "AA:1 Aa:4 aa:1" << 6.0;
        QTest::newRow("empty size reads 0") << "&AAaa%%&" << duplex << 1 << 1 << "AA:1 Aa:4 aa:1" << 6.0;
        // Single copies give A:2 and a:2, which reduce to 1:1 with total 2.
        QTest::newRow("size 1 of four copies") << "&AAaa%1%&" << duplex << 1 << 1 << "A:1 a:1" << 2.0;
        // The leading ! doubles the copies to eight chromatids. That gives C(8,2) = 28 gametes:
        // C(4,2) = 6 each for AA and aa, and 4 × 4 = 16 for Aa.
        QTest::newRow("chromatids 6:16:6") << "&!AAaa%2%&" << duplex << 1 << 1 << "AA:6 Aa:16 aa:6" << 28.0;
        // Three copies with size 0 give the window of sizes 1 and 2. Size 1 gives A:2 and a:1, and
        // size 2 gives AA:1 and Aa:2.
        QTest::newRow("triploid sizes 1 and 2")
            << "&AAa%0%&" << duplex << 1 << 1 << "A:2 AA:1 Aa:2 a:1" << 6.0;
        QTest::newRow("one kind of gamete reduces to 1") << "&AAAA%2%&" << duplex << 1 << 1 << "AA:1" << 1.0;
        // Only the first two allele texts count, so pairs that hold b drop out. Of the six pairs,
        // only AA and the two Aa remain.
        QTest::newRow("third allele ignored") << "&AAab%2%&" << duplex << 1 << 1 << "AA:1 Aa:2" << 3.0;
        // With no size, every subset of the four copies is a gamete, the empty one included: 2^4 =
        // 16.
        QTest::newRow("no size: sixteen gametes")
            << "&AAaa&"
            << "&AAaa&" << 1 << 1 << ":1 A:2 AA:1 AAa:2 AAaa:1 Aa:4 Aaa:2 a:2 aa:1" << 16.0;
        // Each &Aa& parent gives four gametes: empty, A, a and Aa. Their 16 combinations form the
        // same classes as one four-copy parent.
        QTest::newRow("no size: empty gametes in genotypes")
            << "&Aa&"
            << "&Aa&" << 1 << 3 << ":1 A:2 AA:1 AAa:2 AAaa:1 Aa:4 Aaa:2 a:2 aa:1" << 16.0;
        // The empty offspring keeps a class of its own, 12 cells hold an A, and 3 hold only a.
        QTest::newRow("no size: phenotypes") << "&Aa&"
                                             << "&Aa&" << 1 << 4 << ":1 A:12 a:3" << 16.0;
        // The 6 duplex gametes combine with the 2 single-copy gametes into 12 cells of three
        // copies each.
        QTest::newRow("different copies per parent")
            << duplex << "&Aa%1%&" << 1 << 3 << "AAA:1 AAa:5 Aaa:5 aaa:1" << 12.0;
        QTest::newRow("different allele texts per parent")
            << duplex << "&BBbb%2%&" << 1 << 3
            << "AABB:1 AABb:4 AAbb:1 ABBa:4 ABab:16 Aabb:4 BBaa:1 Baab:4 aabb:1" << 36.0;
        // A shows whenever the first parent's gamete holds one: 5 of 6 gametes × 6 = 30. B shows
        // when that gamete is aa and the second holds B, 1 × 5. Only aa × bb shows a.
        QTest::newRow("different allele texts: phenotypes")
            << duplex << "&BBbb%2%&" << 1 << 4 << "A:30 B:5 a:1" << 36.0;
        QTest::newRow("named alleles")
            << "&<A1><A1><a><a>%2%&" << duplex << 1 << 1 << "<A1><A1>:1 <A1><a>:4 <a><a>:1" << 6.0;
        QTest::newRow("allele written with parentheses")
            << "&(a)Aa&" << duplex << 1 << 1 << ":1 (a):1 (a)A:1 A:1" << 4.0;
        QTest::newRow("two letters") << "&A1A1a1a1%2%&"
                                     << "&A1A1a1a1%2%&" << 2 << 4 << "A1:35 a1:1" << 36.0;
    }
    void categories() { CheckCategoryRow(); }

    // 40 copies, gametes of 20: the hypergeometric C(20,k)^2 / C(40,20), in C(40,20) cells.
    void fortyCopies() {
        // The constructor takes the block text without the & marks that full parent texts use.
        const QString block = QString(20, QLatin1Char('A')) + QString(20, QLatin1Char('a')) + "%20%";
        PolyploidGenes model(block, block, 1);
        // Gametes hold 0 to 20 A copies, giving 21 classes.
        QCOMPARE(model.EntryCount(GametesFirst), 21u);
        QCOMPARE(model.Total(GametesFirst), 137846528820.0);
        // Only one gamete takes all 20 A copies.
        QCOMPARE(model.FrequencyOf(QString(20, QLatin1Char('A')), GametesFirst), 1.0 / 137846528820.0);
        // Offspring hold 0 to 40 A copies, giving 41 classes.
        QCOMPARE(model.EntryCount(Genotypes), 41u);
        QVERIFY(std::fabs(FrequencySum(model, Genotypes) - 1.0) < 1e-9);
    }

    void parsePolyploid_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("tokens");
        QTest::addColumn<bool>("chromatids");
        QTest::addColumn<bool>("noSize");
        QTest::addColumn<double>("maxSize");
        QTest::addColumn<double>("minSize");
        // With no size, the window runs from 1 up to the number of copies.
        QTest::newRow("no size") << "AAaa" << true << "A A a a" << false << true << 4.0 << 1.0;
        // The chromatid mark doubles the copies, so the largest size is 8.
        QTest::newRow("no size, chromatids") << "!AAaa" << true << "A A a a" << true << true << 8.0 << 1.0;
        QTest::newRow("size") << "AAaa%3%" << true << "A A a a" << false << false << 3.0 << 3.0;
        QTest::newRow("only the first size counts")
            << "AA%3%aa%1%" << true << "A A a a" << false << false << 3.0 << 3.0;
        // Size 0 of five copies gives the window 2 to 3, the two halves of an odd count.
        QTest::newRow("size 0, odd copies")
            << "AAaaa%0%" << true << "A A a a a" << false << false << 3.0 << 2.0;
        // A bracketed name stays one token, and so does a letter followed by a bracketed name: the
        // tokens are <A1> and B<2>.
        QTest::newRow("named alleles")
            << "<A1>B<2>%2%" << true << "<A1> B<2>" << false << false << 2.0 << 2.0;
        QTest::newRow("unclosed size") << "AAaa%2" << false << "" << false << false << 0.0 << 0.0;
        QTest::newRow("unclosed name") << "A<aa%2%" << false << "" << false << false << 0.0 << 0.0;
        QTest::newRow("size is not a number") << "AAaa%two%" << false << "" << false << false << 0.0 << 0.0;
        QTest::newRow("parentheses around an allele")
            << "(a)Aa" << true << "(a) A a" << false << true << 3.0 << 1.0;
        QTest::newRow("plain character before ':'") << "A:a" << false << "" << false << false << 0.0 << 0.0;
        QTest::newRow("unclosed parenthesis") << "A(a%2%" << false << "" << false << false << 0.0 << 0.0;
    }
    void parsePolyploid() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        PolyploidGenes::Notation notation;
        QCOMPARE(PolyploidGenes::ParsePolyploid(text, 1, notation), ok);
        // The notation fields are checked only for texts that parse.
        if (!ok)
            return;
        QFETCH(QString, tokens);
        QFETCH(bool, chromatids);
        QFETCH(bool, noSize);
        QFETCH(double, maxSize);
        QFETCH(double, minSize);
        QCOMPARE(notation.tokens.join(QLatin1Char(' ')), tokens);
        QCOMPARE(notation.chromatids, chromatids);
        QCOMPARE(notation.noSize, noSize);
        QCOMPARE(notation.maxSize, maxSize);
        QCOMPARE(notation.minSize, minSize);
    }

    void findAllelePair_data() {
        QTest::addColumn<QString>("tokens");
        QTest::addColumn<QString>("dominant");
        QTest::addColumn<QString>("recessive");
        QTest::addColumn<bool>("hasRecessive");
        // The first two distinct texts form the pair, and the one that sorts first becomes
        // dominant. Any later texts are ignored.
        QTest::newRow("first and first different") << "A A a a"
                                                   << "A"
                                                   << "a" << true;
        QTest::newRow("the one that sorts first dominates") << "a a A"
                                                            << "A"
                                                            << "a" << true;
        QTest::newRow("third text ignored") << "A B b"
                                            << "A"
                                            << "B" << true;
        // With only one distinct text, hasRecessive is false and recessive stays empty.
        QTest::newRow("all equal") << "a a a"
                                   << "a"
                                   << "" << false;
    }
    void findAllelePair() {
        QFETCH(QString, tokens);
        QFETCH(QString, dominant);
        QFETCH(QString, recessive);
        QFETCH(bool, hasRecessive);
        const Poly_Base::AllelePair pair = Poly_Base::FindAllelePair(tokens.split(QLatin1Char(' ')));
        QCOMPARE(pair.dominant, dominant);
        QCOMPARE(pair.recessive, recessive);
        QCOMPARE(pair.hasRecessive, hasRecessive);
    }
    void findAllelePairOfNothing() {
        // An empty list has no token to read, and the call throws std::out_of_range.
        QVERIFY_EXCEPTION_THROWN(Poly_Base::FindAllelePair(QStringList()), std::out_of_range);
    }

    void binomialRow() {
        // Row n holds C(n,k)/2^n for k from 0 to n; row 0 holds only 1.
        QCOMPARE(Poly_Base::BinomialRow(0), QVector<double>({1.0}));
        QCOMPARE(Poly_Base::BinomialRow(4),
                 QVector<double>({1 / 16.0, 4 / 16.0, 6 / 16.0, 4 / 16.0, 1 / 16.0}));
        const QVector<double> row = Poly_Base::BinomialRow(60);
        QCOMPARE(row.size(), 61);
        // The middle entry of row 60 is C(60,30)/2^60.
        QCOMPARE(row.at(30), 118264581564861424.0 / std::ldexp(1.0, 60));
    }

    void failures_data() {
        AddFailureColumns();
        // A size window without any gamete is reported before anything divides by its sum.
        QTest::newRow("size above the copies") << "&AAaa%5%&"
                                               << "&Aa&"
                                               << "Wrong syntax: AAaa%5%";
        // A size must be a whole number of copies.
        QTest::newRow("fractional size") << "&AAaa%1.5%&"
                                         << "&Aa&"
                                         << "Wrong syntax: AAaa%1.5%";
        QTest::newRow("negative size") << "&AAaa%-2%&"
                                       << "&Aa&"
                                       << "Wrong syntax: AAaa%-2%";
        // The second parent has only two copies, so %3% leaves it no gamete.
        QTest::newRow("size of the second parent") << "&AAaa%2%&"
                                                   << "&Aa%3%&"
                                                   << "Wrong syntax: Aa%3%";
        QTest::newRow("size not a number") << "&AAaa%x%&"
                                           << "&Aa&"
                                           << "Wrong syntax: AAaa%x%";
        QTest::newRow("unclosed size") << "&AAaa%2&"
                                       << "&Aa&"
                                       << "Wrong syntax: AAaa%2";
        QTest::newRow("unclosed name") << "&A<aa&"
                                       << "&Aa&"
                                       << "Wrong syntax: A<aa";
        // A ':' inside a polyploid block is rejected.
        QTest::newRow("plain character before ':'") << "&A:a&" << "&A:a&" << "Wrong syntax: A:a";
        // Gametes of no copy from both parents: an offspring with nothing in it.
        QTest::newRow("size window with the gamete of no copy")
            << "&A%0%&" << "&A%0%&" << "Exception in this genes: A%0% A%0%";
        // The message joins two empty texts with a space, which leaves two trailing spaces.
        QTest::newRow("no allele") << "&&"
                                   << "&&"
                                   << "Exception in this genes:  ";
    }
    void failures() { CheckFailureRow(); }
};

// Only models run here, so no application object is created.
QTEST_APPLESS_MAIN(TestPolyploidGenes)
#include "test_polyploidgenes.moc"
