#include "genetics/combinednumbering.h"
#include "genetics/combinedresults.h"
#include "genetics/genotypenotation.h"
#include "genetics/simplegene.h"

#include <QTest>

#include <cmath>

#include <algorithm>
#include <limits>
#include <random>
#include <memory>

Q_DECLARE_METATYPE(std::vector<quint32>)

namespace {
constexpr quint64 kMax = std::numeric_limits<quint64>::max();
}

class TestNumbering : public QObject {
    Q_OBJECT
private slots:
    // Every index of a small numbering: its digits (the first fastest), back to the index, and
    // one step forwards and backwards along the whole list.
    void walkAndRoundTrip_data() {
        QTest::addColumn<std::vector<quint32>>("radices");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<std::vector<quint32>>("digitsOfSecond");
        QTest::newRow("3 x 2 x 4") << std::vector<quint32>{3, 2, 4} << quint64(24) << std::vector<quint32>{1, 0, 0};
        QTest::newRow("single entries between") << std::vector<quint32>{1, 3, 1, 2} << quint64(6)
                                                << std::vector<quint32>{0, 1, 0, 0};
        QTest::newRow("one model") << std::vector<quint32>{5} << quint64(5) << std::vector<quint32>{1};
        QTest::newRow("no models") << std::vector<quint32>{} << quint64(1) << std::vector<quint32>{};
    }
    void walkAndRoundTrip() {
        QFETCH(std::vector<quint32>, radices);
        QFETCH(quint64, count);
        QFETCH(std::vector<quint32>, digitsOfSecond);
        const ResultNumbering numbering(radices);
        QCOMPARE(numbering.Count(), count);
        if (count > 1)
            QCOMPARE(numbering.DigitsOf(2), digitsOfSecond);

        std::vector<quint32> up = numbering.DigitsOf(1);
        std::vector<quint32> down = numbering.DigitsOf(count);
        for (quint64 index = 1; index <= count; ++index) {
            const std::vector<quint32> digits = numbering.DigitsOf(index);
            for (int k = 0; k < numbering.DigitCount(); ++k) {
                QVERIFY(digits[size_t(k)] < numbering.Radix(k));
                QCOMPARE(numbering.DigitAt(index, k), digits[size_t(k)]);
            }
            QCOMPARE(numbering.IndexOf(digits), index);
            QCOMPARE(up, digits);
            QCOMPARE(numbering.DigitsOf(count + 1 - index), down);
            QCOMPARE(numbering.Next(up), index < count);
            QCOMPARE(numbering.Previous(down), index < count);
        }
        // Past either end the walk wraps round to the other.
        QCOMPARE(up, numbering.DigitsOf(1));
        QCOMPARE(down, numbering.DigitsOf(count));
    }

    // Products saturate at the largest quint64: 3^41 passes 2^64, 3^40 does not.
    void saturation() {
        const ResultNumbering numbering(std::vector<quint32>(42, 3));
        QCOMPARE(numbering.Count(), kMax);
        quint64 power = 1;
        for (int k = 0; k < 40; ++k)
            power *= 3;
        QCOMPARE(numbering.Weight(40), power);
        QCOMPARE(numbering.Weight(41), kMax);
        QCOMPARE(ResultNumbering::SaturatingProduct(power, 3), kMax);
        QCOMPARE(ResultNumbering::SaturatingProduct(kMax, 0), quint64(0));
        // The last index there is: every digit valid, the saturated one 0.
        const std::vector<quint32> digits = numbering.DigitsOf(kMax);
        QCOMPARE(digits[41], 0u);
        QCOMPARE(numbering.DigitAt(kMax, 40), quint32((kMax - 1) / power % 3));
        QCOMPARE(numbering.IndexOf(digits), kMax);
        // A digit on a saturated weight, or a sum past the largest quint64, has no index.
        std::vector<quint32> beyond(42, 0);
        beyond[41] = 1;
        QCOMPARE(numbering.IndexOf(beyond), quint64(0));
        std::vector<quint32> top(42, 2);
        top[41] = 0;
        QCOMPARE(numbering.IndexOf(top), quint64(0));
        // Beyond 32 bits nothing wraps.
        QCOMPARE(ResultNumbering::DigitOf((quint64(3) << 40) + 1, quint64(1) << 40, 4), 3u);
    }

    void invalidDigitsAndEmptyModels() {
        const ResultNumbering numbering(std::vector<quint32>{3, 0, 2});
        QCOMPARE(numbering.Count(), quint64(0));
        QCOMPARE(numbering.Weight(2), quint64(3)); // a model without entries weighs nothing
        QCOMPARE(numbering.IndexOf({0, 0, 0}), quint64(0));
        const ResultNumbering small(std::vector<quint32>{3, 2});
        QCOMPARE(small.IndexOf({3, 0}), quint64(0));
        QCOMPARE(small.IndexOf({0}), quint64(0));
        QCOMPARE(small.IndexOf({2, 1}), quint64(6));
        QCOMPARE(small.DigitsOf(0), (std::vector<quint32>{0, 0}));
    }

    // The numbering of models follows their entry counts in a category; the walker gives the
    // texts and probabilities in that order.
    void modelsAndWalker() {
        GeneticModels models;
        models.append(std::make_shared<SimpleGene>("Aa", "Aa", 1));
        models.append(std::make_shared<SimpleGene>("Bb", "bb", 1));
        const ResultNumbering genotypes(models, Genotypes);
        QCOMPARE(genotypes.Count(), quint64(6));
        QCOMPARE(genotypes.Radix(0), 3u);
        QCOMPARE(genotypes.Radix(1), 2u);
        QCOMPARE(ResultNumbering(models, GametesSecond).Count(), quint64(2));

        ResultWalker walker(models, Genotypes, 6);
        QStringList lines;
        for (int i = 0; i < 6; ++i) {
            QString text;
            double probability = 0.0;
            walker.Current(text, probability);
            lines.append(text + ':' + QString::number(probability * 8));
            walker.Previous();
        }
        QCOMPARE(lines.join(' '), QString("aabb:1 Aabb:2 AAbb:1 aaBb:1 AaBb:2 AABb:1"));
    }

    // Cells taken in ascending order find the results that IndexOf finds, also with
    // frequencies that are not sums of powers of two (linked genes, polyploid blocks): every
    // cell of a small cross, and sorted random cells of crosses of many cells.
    void ascendingWalkAgreesWithIndexOf_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("cells");
        QTest::newRow("AaBb genotypes, every cell") << "AaBb"
                                                    << "AaBb" << 3 << 0;
        QTest::newRow("linked and polyploid, every cell") << "(A%13%B)(ab)&AAaa%2%&Cc"
                                                          << "(Ab)(aB)&Aaaa%2%&cc" << 4 << 0;
        QTest::newRow("15 blocks, genotypes") << "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOo"
                                              << "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOo" << 3 << 200000;
        QTest::newRow("linked, 37 cM, phenotypes") << "(A%37%B)(ab)CcDdEeFfGgHhIiJj"
                                                   << "(Ab)(aB)CcDdEeFfGgHhIiJj" << 4 << 200000;
    }
    void ascendingWalkAgreesWithIndexOf() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, category);
        QFETCH(int, cells);
        GeneticModels models;
        QList<EngineMessage> messages;
        QVERIFY(ParseParentGenotypes(first, second, 1, models, messages));
        CombinedTotal combined(category);
        const double total = ApplyAll(combined, models).Total();
        const CellLocator locator(models, category, total);
        std::vector<qint64> taken;
        const qint64 all = qint64(std::ceil(total));
        if (cells == 0) {
            for (qint64 cell = 0; cell < all; ++cell)
                taken.push_back(cell);
        } else {
            std::mt19937_64 random(7);
            for (int i = 0; i < cells; ++i)
                taken.push_back(qint64(random() % quint64(all)));
            taken.push_back(all - 1);
            std::sort(taken.begin(), taken.end());
        }
        CellLocator::AscendingWalk walk(locator);
        for (const qint64 cell : taken)
            if (walk.IndexOf(cell) != locator.IndexOf(cell))
                QFAIL(qPrintable(QString("cell %1").arg(cell)));
    }
};

QTEST_APPLESS_MAIN(TestNumbering)
#include "test_numbering.moc"
