/*
 * Exercises single-gene models and the ways several models are combined. Each SimpleGene row is
 * checked category by category, both as "text:frequency" entries and as its total. Models parses
 * two parent texts into a model list, which ApplyAll then folds into result objects, counters,
 * totals and finders. FixedModel fills only its phenotype category itself, with a chosen entry
 * count, total and rarest frequency. Three of them are enough to push counts and totals past 32
 * bits, which real crosses would reach only with many blocks.
 */
#include "genetics/combinedresults.h"
#include "genetics/genotypenotation.h"
#include "genetics/simplegene.h"

#include <QTest>

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {
// "text:frequency" entries of one category, blank separated.
QString Entries(const GeneticObject& model, int category) {
    // Entries are joined in the order TextEntries returns them, so each expected string also fixes
    // the model's order.
    QStringList parts;
    for (const TextEntry& entry : model.TextEntries(category))
        parts.append(entry.text + QLatin1Char(':') + QString::number(entry.frequency));
    return parts.join(QLatin1Char(' '));
}

// Letters per allele is fixed at 1. A parse failure calls qFatal, which stops the whole run rather
// than failing one test.
GeneticModels Models(const QString& first, const QString& second) {
    GeneticModels models;
    QList<EngineMessage> messages;
    if (!ParseParentGenotypes(first, second, 1, models, messages))
        qFatal("cannot parse %s x %s", qPrintable(first), qPrintable(second));
    return models;
}

// A model with a chosen number of phenotypes, frequencies and total, to reach totals and
// counts that real crosses reach only with many blocks.
class FixedModel : public GeneticObject {
public:
    // Each of the `entries` phenotypes is named by its index and gets frequency 1/entries; for
    // 2000 entries each is 0.0005. The total is set on its own, not derived from the frequencies.
    // FinishResults is called only after the map, list, total and minimum are all set.
    FixedModel(int entries, double total, double minFrequency) : GeneticObject("x", "x", 1) {
        for (int i = 0; i < entries; ++i)
            AddFrequency(partsMaps[Phenotypes], QStringList{QString::number(i)}, 1.0 / entries);
        // The list is built once, after every AddFrequency call, so it holds all the entries.
        partsLists[Phenotypes] = EntriesOf(partsMaps[Phenotypes]);
        totals[Phenotypes] = total;
        minPhenotypeFrequency = minFrequency;
        FinishResults();
    }

protected:
    // These are left empty: every result this model has comes from its constructor.
    void BuildGametes(const QString&, PartsMap&, QList<PartsEntry>&, double&) override {}
    void BuildGenotypes() override {}
    void BuildPhenotypes() override {}
};
} // namespace

class TestSimpleGene : public QObject {
    Q_OBJECT
private slots:
    // By the row names, category 1 and 2 are each parent's gametes, 3 is genotypes and 4 is
    // phenotypes. The total is the number of square cells: Aa x Aa gives 2 × 2 = 4, AA x aa gives
    // 1 × 1 = 1, and Aa x aa gives 2 × 1 = 2.
    void categories_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<double>("total");
        QTest::newRow("Aa x Aa gametes 1") << "Aa"
                                           << "Aa" << 1 << 1 << "A:0.5 a:0.5" << 2.0;
        QTest::newRow("Aa x Aa gametes 2") << "Aa"
                                           << "Aa" << 1 << 2 << "A:0.5 a:0.5" << 2.0;
        QTest::newRow("Aa x Aa genotypes") << "Aa"
                                           << "Aa" << 1 << 3 << "AA:0.25 Aa:0.5 aa:0.25" << 4.0;
        QTest::newRow("Aa x Aa phenotypes") << "Aa"
                                            << "Aa" << 1 << 4 << "A:0.75 a:0.25" << 4.0;
        QTest::newRow("AA x aa gametes 1") << "AA"
                                           << "aa" << 1 << 1 << "A:1" << 1.0;
        QTest::newRow("AA x aa genotypes") << "AA"
                                           << "aa" << 1 << 3 << "Aa:1" << 1.0;
        QTest::newRow("AA x aa phenotypes") << "AA"
                                            << "aa" << 1 << 4 << "A:1" << 1.0;
        QTest::newRow("Aa x aa genotypes") << "Aa"
                                           << "aa" << 1 << 3 << "Aa:0.5 aa:0.5" << 2.0;
        QTest::newRow("Aa x aa phenotypes") << "Aa"
                                            << "aa" << 1 << 4 << "A:0.5 a:0.5" << 2.0;
        // The parent is typed "aA", yet the gametes are listed A then a.
        QTest::newRow("aA sorts its gametes") << "aA"
                                              << "aa" << 1 << 1 << "A:0.5 a:0.5" << 2.0;
        QTest::newRow("named genotypes")
            << "<IA><i>"
            << "<IB><i>" << 1 << 3 << "<IA><IB>:0.25 <IA><i>:0.25 <IB><i>:0.25 <i><i>:0.25" << 4.0;
        QTest::newRow("named phenotypes") << "<IA><i>"
                                          << "<IB><i>" << 1 << 4 << "<IA>:0.5 <IB>:0.25 <i>:0.25" << 4.0;
        QTest::newRow("two letters") << "A1a1"
                                     << "A1a1" << 2 << 3 << "A1A1:0.25 A1a1:0.5 a1a1:0.25" << 4.0;
        // With 2 letters per allele, "AbAB" holds the alleles Ab and AB, and the phenotype AB gets
        // 0.75.
        QTest::newRow("AB shows over Ab") << "AbAB"
                                          << "AbAB" << 2 << 4 << "AB:0.75 Ab:0.25" << 4.0;
        // The third letter of "Aab" is dropped, so the cross behaves as Aa x Aa.
        QTest::newRow("third allele ignored") << "Aab"
                                              << "Aab" << 1 << 3 << "AA:0.25 Aa:0.5 aa:0.25" << 4.0;
    }
    void categories() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, letters);
        QFETCH(int, category);
        QFETCH(QString, entries);
        QFETCH(double, total);
        SimpleGene gene(first, second, letters);
        QCOMPARE(Entries(gene, category), entries);
        QCOMPARE(gene.Total(category), total);
    }

    // For Aa x Aa the rarest phenotype is a, at 0.25. Categories 0, 5 and -1 give zeros and empty
    // lists rather than throwing. FrequencyOf matches the text exactly, so "aA" gives 0. The
    // indexed accessors throw std::out_of_range past the end: genotypes have 3 entries (indices
    // 0–2) and phenotypes have 2 (indices 0–1).
    void accessorsOutsideCategoriesAndRanges() {
        SimpleGene gene("Aa", "Aa", 1);
        QCOMPARE(gene.MinPhenotypeFrequency(), 0.25);
        for (int category : {0, 5, -1}) {
            QCOMPARE(gene.EntryCount(category), 0u);
            QCOMPARE(gene.Total(category), 0.0);
            QCOMPARE(gene.FrequencyOf("A", category), 0.0);
            QVERIFY(gene.TextEntries(category).isEmpty());
        }
        QCOMPARE(gene.FrequencyOf("Aa", Genotypes), 0.5);
        QCOMPARE(gene.FrequencyOf("aA", Genotypes), 0.0);
        QVERIFY_EXCEPTION_THROWN(gene.TextEntryAt(3, Genotypes), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(gene.PartsEntryAt(2, Phenotypes), std::out_of_range);
        QCOMPARE(gene.PartsEntryAt(1, Genotypes).parts, QStringList({"A", "a"}));
    }

    // "b" with 1 letter per allele throws std::out_of_range. An unclosed "<" throws
    // GeneticSyntaxException carrying the text. QFAIL is reached only if nothing was thrown.
    void badBlocks() {
        QVERIFY_EXCEPTION_THROWN(SimpleGene("b", "b", 1), std::out_of_range);
        try {
            SimpleGene("<A", "Aa", 1);
            QFAIL("no exception");
        } catch (const GeneticSyntaxException& e) {
            QCOMPARE(e.Message(), QString("Wrong syntax: <A"));
        }
    }

    // Mixed-radix order: the first model varies fastest.
    void enumerationOrder() {
        // Result indices start at 1. The expected string matches indices 1–3 stepping through the
        // first model's AA, Aa, aa while the second stays at BB; index 4 then moves the second to
        // Bb and starts the first again at AA.
        const GeneticModels models = Models("AaBb", "AaBb");
        QStringList texts;
        for (quint64 i = 1; i <= 9; ++i) {
            GeneticResult::ResultObject object(i, Genotypes);
            ApplyAll(object, models);
            texts.append(object.text);
        }
        QCOMPARE(texts.join(' '), QString("AABB AaBB aaBB AABb AaBb aaBb AAbb Aabb aabb"));

        QStringList phenotypes;
        for (quint64 i = 1; i <= 4; ++i) {
            GeneticResult::ResultFenotypes object(i, Phenotypes);
            ApplyAll(object, models);
            // Multiplying the probability by 16 turns it into a cell count out of the 4 × 4
            // phenotype square, which gives 9:3:3:1.
            phenotypes.append(object.text + ':' + QString::number(object.probability * 16));
            QCOMPARE(object.geneParts.size(), 2);
        }
        QCOMPARE(phenotypes.join(' '), QString("AB:9 aB:3 Ab:3 ab:1"));
    }

    // The order of the models' parts maps is QStringList's own, also where the elements
    // share their text (copies of one allele text) or only have equal texts, across the runs
    // of shared elements that are compared a block at a time.
    void partsOrderIsListOrder() {
        // The alphabet mixes a copy of "A" built from its raw characters, a null QString, an empty
        // literal and a two-letter text, so that equal texts appear in different forms.
        const QString upper = QStringLiteral("A");
        const QString lower = QStringLiteral("a");
        const QStringList alphabet{upper, lower, QString(upper.constData(), 1), QString(), QStringLiteral(""),
                                   QStringLiteral("Ab")};
        // A fixed seed makes the same 300 lists every run, so any failure can be repeated.
        std::srand(5);
        QList<QStringList> lists;
        for (int n = 0; n < 300; ++n) {
            // Long runs of a few texts, so lists share long prefixes.
            QStringList list;
            const int runs = std::rand() % 4;
            for (int r = 0; r < runs; ++r) {
                const QString& text = alphabet.at(std::rand() % alphabet.size());
                // One run in three is 0 to 2 elements long; the others are 30 to 69 long. This
                // gives long shared prefixes between lists.
                const int length = std::rand() % 3 == 0 ? std::rand() % 3 : 30 + std::rand() % 40;
                for (int k = 0; k < length; ++k)
                    list.append(text);
            }
            lists.append(list);
            // Every fifth non-empty list is added a second time with its last element replaced by
            // "B", so the pair differs only at the very end.
            if (!list.isEmpty() && n % 5 == 0) // the same list with one element changed
                lists.append(QStringList(list.mid(0, list.size() - 1)) << QStringLiteral("B"));
        }
        // Every ordered pair, up to 360 × 360 with the added lists, must agree with QStringList's
        // own operator<. The first pair that disagrees is printed.
        const PartsOrder order;
        for (const QStringList& x : lists)
            for (const QStringList& y : lists)
                if (order(x, y) != (x < y))
                    QFAIL(qPrintable(x.join(',') + QStringLiteral(" against ") + y.join(',')));
    }

    void mixedRadixDigit() {
        quint64 product = 1;
        // The expected values match a 1-based index 5: (5 − 1) / 1 mod 1 = 0. Then, with count 3,
        // (5 − 1) / 1 mod 3 = 1 and (5 − 1) / 3 mod 3 = 1, while product grows 1 → 3 → 9.
        QCOMPARE(MixedRadixDigit(product, 5, 1), 0u); // a single entry: digit 0, product unchanged
        QCOMPARE(product, quint64(1));
        QCOMPARE(MixedRadixDigit(product, 5, 3), 1u);
        QCOMPARE(MixedRadixDigit(product, 5, 3), 1u);
        QCOMPARE(product, quint64(9));
        // Beyond 32 bits nothing wraps.
        quint64 big = quint64(1) << 40;
        // (3·2^40 + 1 − 1) / 2^40 = 3, and 3 mod 4 = 3. This needs the full 64-bit product.
        QCOMPARE(MixedRadixDigit(big, (quint64(3) << 40) + 1, 4), 3u);
    }

    void combinedCounts() {
        const GeneticModels models = Models("AaBb", "AaBb");
        CombinedCount genotypes(Genotypes);
        // For AaBb x AaBb each model has 3 genotypes, so 3 × 3 = 9. Category 0 has no entries, so
        // its count is 0.
        QCOMPARE(ApplyAll(genotypes, models).Count(), quint64(9));
        CombinedCount none(0);
        QCOMPARE(ApplyAll(none, models).Count(), quint64(0));
        // 3^41 passes 2^64: the count saturates instead of wrapping.
        GeneticModels many;
        for (int i = 0; i < 41; ++i)
            many.append(std::make_shared<SimpleGene>("Aa", "Aa", 1));
        CombinedCount huge(Genotypes);
        // 3^41 is about 3.6e19, above the largest quint64 of about 1.8e19, so the expected count
        // is the maximum.
        QCOMPARE(ApplyAll(huge, many).Count(), std::numeric_limits<quint64>::max());
        // 3^21 passes 2^32 and is kept exactly.
        CombinedCount wide(Genotypes);
        // 3^21 = 10460353203, just above 2^32.
        QCOMPARE(ApplyAll(wide, many.mid(0, 21)).Count(), quint64(10460353203ull));
    }

    // Totals are cell counts after reduction. For AA x Aa phenotypes, 2 cells all show A at
    // frequency 1, so the total becomes 1. For AaBb x aaBB, 4 × 1 = 4 cells split 0.5/0.5, so the
    // total becomes 2. For AaBB x AaBB, 3:1 cannot be reduced, so 4 stays.
    void combinedTotals_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("category");
        QTest::addColumn<double>("total");
        QTest::newRow("Aa x Aa genotypes") << "Aa"
                                           << "Aa" << 3 << 4.0;
        QTest::newRow("Aa x Aa phenotypes") << "Aa"
                                            << "Aa" << 4 << 4.0;
        QTest::newRow("AA x Aa genotypes") << "AA"
                                           << "Aa" << 3 << 2.0;
        QTest::newRow("AA x Aa phenotypes reduce to 1") << "AA"
                                                        << "Aa" << 4 << 1.0;
        QTest::newRow("AaBB x AaBB phenotypes") << "AaBB"
                                                << "AaBB" << 4 << 4.0;
        QTest::newRow("AaBb x AaBb phenotypes") << "AaBb"
                                                << "AaBb" << 4 << 16.0;
        QTest::newRow("AaBb x aaBB phenotypes reduce") << "AaBb"
                                                       << "aaBB" << 4 << 2.0;
    }
    void combinedTotals() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, category);
        QFETCH(double, total);
        CombinedTotal combined(category);
        QCOMPARE(ApplyAll(combined, Models(first, second)).Total(), total);
    }

    // The reduction happens only when it can be decided exactly.
    void phenotypeReductionLimits_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("minProduct");
        QTest::addColumn<double>("expected");
        // 16 × 0.25 = 4 cells hold the rarest phenotype, and 16 / 4 = 4. With 0.01 the product
        // 0.16 is under one cell, so 16 stays. 10 × 0.3 = 3 does not divide 10, so 10 stays.
        QTest::newRow("divisible") << 16.0 << 0.25 << 4.0;
        QTest::newRow("rarest rounds to 0") << 16.0 << 0.01 << 16.0;
        QTest::newRow("not divisible") << 10.0 << 0.3 << 10.0;
        // 2^33 × 0.5 = 2^32 and 2^33 / 2^32 = 2. At 2^54, above 2^53, doubles no longer hold every
        // whole number, so the total is kept.
        QTest::newRow("beyond 32 bits, divisible") << 8589934592.0 << 0.5 << 2.0;
        QTest::newRow("beyond 2^53 kept") << 18014398509481984.0 << 0.5 << 18014398509481984.0;
        QTest::newRow("infinite kept")
            << std::numeric_limits<double>::infinity() << 0.5 << std::numeric_limits<double>::infinity();
    }
    void phenotypeReductionLimits() {
        QFETCH(double, total);
        QFETCH(double, minProduct);
        QFETCH(double, expected);
        CombinedTotal combined(Phenotypes);
        combined.total = total;
        combined.minProduct = minProduct;
        QCOMPARE(combined.Total(), expected);
    }

    // A and B each show at 0.75, so A and B together give 0.75 × 0.75 = 0.5625. The text joins the
    // pieces even when one of them matches nothing, as the absent case shows with probability 0
    // and text "AaXX". With one piece for two models, position is 1.
    void findFoldsPieces() {
        const GeneticModels models = Models("AaBb", "AaBb");
        const QStringList pieces{"A", "B"};
        GeneticResult::ResultFind find(Phenotypes, pieces);
        ApplyAll(find, models);
        QCOMPARE(find.probability, 0.5625);
        QCOMPARE(find.text, QString("AB"));
        const QStringList absent{"Aa", "XX"};
        GeneticResult::ResultFind missing(Genotypes, absent);
        ApplyAll(missing, models);
        QCOMPARE(missing.probability, 0.0);
        QCOMPARE(missing.text, QString("AaXX"));
        const QStringList fewer{"Aa"};
        GeneticResult::ResultFind partial(Genotypes, fewer);
        ApplyAll(partial, models);
        QCOMPARE(partial.position, 1u);
    }

    // 2000^3 = 8e9 phenotype combinations. There are 4000^3 = 6.4e10 cells, and the rarest
    // combination has frequency (1/2000)^3, which is 8 cells. So 6.4e10 / 8 = 8e9.
    void fixedModelCountsBeyond32Bits() {
        GeneticModels models;
        for (int i = 0; i < 3; ++i)
            models.append(std::make_shared<FixedModel>(2000, 4000.0, 1.0 / 2000));
        CombinedCount count(Phenotypes);
        QCOMPARE(ApplyAll(count, models).Count(), quint64(8000000000ull));
        // 6.4e10 cells, the rarest phenotype in 8 of them: reduced exactly beyond 32 bits.
        CombinedTotal total(Phenotypes);
        QCOMPARE(ApplyAll(total, models).Total(), 8e9);
    }
};

// No application object is created; these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(TestSimpleGene)
#include "test_simplegene.moc"
