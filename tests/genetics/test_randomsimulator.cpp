/*
 * Checks the random generator and the sampling simulator against fixed expectations. A simulator
 * is seeded, runs SimulateSample over a sample size and a cell count, and is then read back with
 * TakeCount once per result, in order, with the last call flagged. Draws can be replayed by hand
 * with RndSeed and RndUniformI, since the simulator seeds the shared generator from its seed and
 * the sum of cells and sample. The tests also cover the progress callback, which fires at
 * ProgressStep intervals, and the stop check, which is asked every StopInterval draws and throws
 * CalculationCancelled when it answers true.
 */
#include "genetics/randomsimulator.h"

#include "genetics/cancellation.h"

#include <QTest>

#include <numeric>

namespace {
// Returns the message of an ap::ap_error thrown by the action, or an empty string when the action
// finishes; any other exception passes through to the test.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ap::ap_error& e) {
        return e.Message();
    }
    return QString();
}

// Builds a list of `times` equal values, empty when `times` is zero or negative.
QList<double> Repeated(int times, double value) {
    QList<double> list;
    for (int i = 0; i < times; ++i)
        list.append(value);
    return list;
}
} // namespace

class TestRandomSimulator : public QObject {
    Q_OBJECT
private slots:
    void generatorFromFixedSeed() {
        RndSeed(12345, 67890);
        QList<qint32> values;
        for (int i = 0; i < 5; ++i)
            values.append(RndIntegerBase());
        // The expected values are the generator's fixed output for this seed pair, so any change
        // to the seeding or the step breaks this comparison.
        QCOMPARE(values, (QList<qint32>{2026359233, 1895880992, 1705470602, 1820609654, 950807173}));
        // Seeds above 32 bits are reduced in 64 bits, not wrapped first.
        RndSeed(2147483647, 4000000000LL);
        values.clear();
        for (int i = 0; i < 3; ++i)
            values.append(RndIntegerBase());
        QCOMPARE(values, (QList<qint32>{507587188, 50226309, 987999646}));
    }

    void uniformRangeErrors() {
        QCOMPARE(ErrorOf([] { RndUniformI(0); }), QString("RndUniformI: N<=0!"));
        QCOMPARE(ErrorOf([] { RndUniformI(-5); }), QString("RndUniformI: N<=0!"));
        // The valid range for N is 1 to 2147483562, so this value is the first one that is
        // rejected and the next row is the last one accepted.
        QCOMPARE(ErrorOf([] { RndUniformI(2147483563); }), QString("RndUniformI: N>RNDBaseMax!"));
        QCOMPARE(ErrorOf([] { RndUniformI(2147483562); }), QString());
    }

    // The cell count is checked before anything is converted or allocated.
    void sampleRejectsBadCellCounts_data() {
        QTest::addColumn<qint32>("sample");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("error");
        QTest::newRow("no cells") << 10 << 0.0 << "RndUniformI: N<=0!";
        QTest::newRow("negative total") << 10 << -3.0 << "RndUniformI: N<=0!";
        QTest::newRow("too many cells") << 10 << 2147483563.0 << "RndUniformI: N>RNDBaseMax!";
        QTest::newRow("far too many cells") << 10 << 1e300 << "RndUniformI: N>RNDBaseMax!";
        QTest::newRow("infinite") << 10 << qInf() << "RndUniformI: N>RNDBaseMax!";
        // NaN fails every comparison, so it is reported as N<=0 rather than as too large.
        QTest::newRow("not a number") << 10 << qQNaN() << "RndUniformI: N<=0!";
        QTest::newRow("largest allowed") << 3 << 2147483562.0 << "";
        // With a zero sample, zero cells raise no error.
        QTest::newRow("no sample, no cells") << 0 << 0.0 << "";
    }
    void sampleRejectsBadCellCounts() {
        QFETCH(qint32, sample);
        QFETCH(double, total);
        QFETCH(QString, error);
        RandomSimulator simulator;
        QCOMPARE(ErrorOf([&] { simulator.SimulateSample(sample, total); }), error);
    }

    // The runs tile the cells: whatever the probabilities, the counts add up to the sample.
    void countsAddUpToSample_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<qint32>("sample");
        QTest::addColumn<QList<double>>("probabilities");
        QTest::newRow("Aa x Aa phenotypes, dense") << 4.0 << 1000 << QList<double>{0.25, 0.75};
        QTest::newRow("tenths (float noise)") << 10.0 << 500 << Repeated(10, 0.1);
        QTest::newRow("thirds") << 3.0 << 100 << Repeated(3, 1.0 / 3);
        QTest::newRow("many cells, small sample (sparse)") << 16777216.0 << 1000 << Repeated(64, 1.0 / 64);
        QTest::newRow("fractional total") << 2.5 << 50 << QList<double>{0.4, 0.6};
        QTest::newRow("zero-probability results") << 8.0 << 80 << QList<double>{0.0, 0.5, 0.0, 0.5};
    }
    void countsAddUpToSample() {
        QFETCH(double, total);
        QFETCH(qint32, sample);
        QFETCH(QList<double>, probabilities);
        RandomSimulator simulator;
        simulator.SetSeed(99);
        simulator.SimulateSample(sample, total);
        qint64 sum = 0;
        for (int i = 0; i < probabilities.size(); ++i) {
            // The second argument marks the last result, and the sum below shows that the
            // remaining draws go to that result.
            const qint32 count = simulator.TakeCount(probabilities.at(i), i + 1 == probabilities.size());
            QVERIFY(count >= 0);
            // A result with zero probability owns no cells, so no draw can land in it.
            if (probabilities.at(i) == 0.0)
                QCOMPARE(count, 0);
            sum += count;
        }
        // The sum is kept in 64 bits so that adding up the counts cannot overflow before the
        // comparison.
        QCOMPARE(sum, qint64(sample));
    }

    // Aa x Aa phenotypes: a owns one cell of four, A three; the dense and the sparse store
    // give the same counts for the same draws.
    void runsFollowProbabilities() {
        RandomSimulator simulator;
        simulator.SetSeed(7);
        simulator.SimulateSample(8, 4.0); // 4 cells <= 8 draws: counted per cell
        const qint32 a = simulator.TakeCount(0.25);
        const qint32 dominant = simulator.TakeCount(0.75, true);
        // The same seed and second value (cells + sample = 12) replayed by hand.
        RndSeed(7, 12);
        qint32 expectedA = 0;
        for (int i = 0; i < 8; ++i)
            expectedA += RndUniformI(4) == 0 ? 1 : 0;
        QCOMPARE(a, expectedA);
        QCOMPARE(a + dominant, 8);

        RandomSimulator sparse;
        sparse.SetSeed(7);
        sparse.SimulateSample(3, 4.0); // 4 cells > 3 draws: sorted draws
        // As before, the second value is cells plus sample, here 4 + 3 = 7.
        RndSeed(7, 7);
        qint32 expectedSparseA = 0;
        for (int i = 0; i < 3; ++i)
            expectedSparseA += RndUniformI(4) == 0 ? 1 : 0;
        QCOMPARE(sparse.TakeCount(0.25), expectedSparseA);
    }

    void sameSeedSameCounts() {
        // Two separate simulators with the same seed must give the same 16 counts.
        QList<qint32> runs[2];
        for (auto& run : runs) {
            RandomSimulator simulator;
            simulator.SetSeed(1234);
            simulator.SimulateSample(1000, 16.0);
            for (int i = 0; i < 16; ++i)
                run.append(simulator.TakeCount(1.0 / 16, i == 15));
        }
        QCOMPARE(runs[0], runs[1]);
    }

    void progressCounter_data() {
        QTest::addColumn<qint32>("sample");
        QTest::addColumn<QList<qint32>>("values");
        // With 250 draws ProgressStep gives 10, so the callback reports 0, then every multiple of
        // 10 below 250, and then 250 itself.
        QList<qint32> every10{0};
        for (int i = 10; i < 250; i += 10)
            every10.append(i);
        every10.append(250);
        QTest::newRow("250 draws, every 10") << 250 << every10;
        // The callback fires at the start and at the end even when there are no draws, so it
        // reports 0 twice.
        QTest::newRow("no sample") << 0 << QList<qint32>{0, 0};
        QTest::newRow("three draws") << 3 << QList<qint32>{0, 1, 2, 3};
    }
    void progressCounter() {
        QFETCH(qint32, sample);
        QFETCH(QList<qint32>, values);
        QList<qint32> seen;
        RandomSimulator simulator;
        simulator.SimulateSample(sample, 16.0, [&](qint32 value) { seen.append(value); });
        QCOMPARE(seen, values);
    }

    // The stop check is asked every StopInterval draws, between the progress steps of a large
    // sample; asking it changes no draw, and a true answer ends the draws there.
    void stopCheckBetweenProgressSteps() {
        const qint32 sample = 3 * RandomSimulator::StopInterval + 5;
        const auto countsOf = [](RandomSimulator& simulator) {
            QList<qint32> counts;
            for (int i = 0; i < 16; ++i)
                counts.append(simulator.TakeCount(1.0 / 16, i == 15));
            return counts;
        };
        RandomSimulator plain;
        plain.SetSeed(99);
        plain.SimulateSample(sample, 16.0);
        int asked = 0;
        RandomSimulator checked;
        checked.SetSeed(99);
        // This check never stops the run and only counts the asks: they come after StopInterval,
        // 2×StopInterval and 3×StopInterval draws, so the five extra draws add no fourth ask.
        checked.SimulateSample(sample, 16.0, {}, [&] { return ++asked < 0; });
        QCOMPARE(asked, 3);
        QCOMPARE(countsOf(checked), countsOf(plain));

        asked = 0;
        qint32 lastCounter = -1;
        RandomSimulator stopped;
        bool cancelled = false;
        try {
            stopped.SimulateSample(
                sample, 16.0, [&](qint32 counter) { lastCounter = counter; }, [&] { return ++asked == 2; });
        } catch (const CalculationCancelled&) {
            cancelled = true;
        }
        QVERIFY(cancelled);
        QCOMPARE(asked, 2);
        // The progress went as far as its last step before the second ask.
        const qint32 step = RandomSimulator::ProgressStep(sample);
        // The last report is the largest multiple of the step below the second ask point, because
        // no draw runs after the stop.
        QCOMPARE(lastCounter, (2 * RandomSimulator::StopInterval - 1) / step * step);
    }

    void progressSteps_data() {
        QTest::addColumn<qint32>("sample");
        QTest::addColumn<qint32>("step");
        // The step is ten to the power of the sample's digit count minus two. For example, 9999
        // has four digits and gives 100, and 100000 has six digits and gives 10000, so a run
        // reports about 10 to 100 times.
        QTest::newRow("99") << 99 << 1;
        QTest::newRow("100") << 100 << 10;
        QTest::newRow("9999") << 9999 << 100;
        QTest::newRow("100000") << 100000 << 10000;
        QTest::newRow("99999999") << 99999999 << 1000000;
        QTest::newRow("999999999") << 999999999 << 10000000;
        QTest::newRow("1000000000") << 1000000000 << 100000000;
    }
    void progressSteps() {
        QFETCH(qint32, sample);
        QFETCH(qint32, step);
        QCOMPARE(RandomSimulator::ProgressStep(sample), step);
    }
};

// No QApplication is created, since these tests use no event loop or widgets.
QTEST_APPLESS_MAIN(TestRandomSimulator)
#include "test_randomsimulator.moc"
