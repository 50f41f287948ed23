/*
 * Checks PunnettCalculation through its public calls only: each test builds inputs with the Inputs
 * helper, calls prepare, then reads back totals, rows, find results, messages and saved blocks and
 * compares them with literal text. Every slot makes a fresh calculation, so state carries over
 * only inside one slot. Some slots depend on call order: prepare, invalidateModels, clear and
 * setTraitLines in modelsReused, editedParentKeepsLastResultsOnShow and
 * traitPhenotypesNeedTraitLines. The helpers turn a page of rows or a written block into one
 * string, so a whole result can be checked with a single comparison. The last slots test the
 * progress step and the number formatter against QTextStream output.
 */
#include "genetics/combinedresults.h"
#include "genetics/numberformat.h"
#include "genetics/punnettcalculation.h"

#include <QTest>
#include <QTextStream>

namespace {
// Builds the inputs every test passes to prepare. A sample of 0 and simulate false are the
// defaults. The seed is the same on every call, so simulated counts repeat from run to run.
PunnettInputs Inputs(const QString& first, const QString& second, int type, qint32 sample = 0,
                     bool simulate = false) {
    PunnettInputs inputs;
    inputs.firstParent = first;
    inputs.secondParent = second;
    inputs.resultType = type;
    inputs.sampleSize = sample;
    inputs.simulate = simulate;
    // simulationFollowsRunsInTableOrder seeds its own RandomSimulator with this same value to
    // replay the draws, so the two must stay equal.
    inputs.seed = 2024;
    return inputs;
}

// Writes one line per row as "position text ratio percent", joined by newlines with none at the
// end. The probability is scaled by 100, so 0.25 prints as 25 through QString::arg's default
// number form.
QString RowsText(const QVector<PunnettRow>& rows) {
    QStringList lines;
    for (const PunnettRow& row : rows)
        lines.append(
            QString("%1 %2 %3 %4").arg(row.position).arg(row.text).arg(row.ratio).arg(row.probability * 100));
    return lines.join('\n');
}

// Streams writeBlock into a string and returns the text. The optional outcome pointer lets a
// caller see why nothing, or only part of the block, was written. The progress hook is passed to
// writeBlock unchanged.
QString Block(const PunnettCalculation& calculation, bool simulated, SaveOutcome* outcome = nullptr,
              const PunnettCalculation::SaveProgressHook& progress = {}) {
    QString text;
    QTextStream out(&text);
    const SaveOutcome result = calculation.writeBlock(out, simulated, progress);
    // QTextStream buffers its output, so without this flush the returned string could lack the end
    // of the block.
    out.flush();
    if (outcome)
        *outcome = result;
    return text;
}

// Builds a genotype that is heterozygous at the given number of genes, one letter pair per gene: 3
// gives "AaBbCc", and 20 runs up to "Tt".
QString Heterozygous(int blocks) {
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += QString(QChar('A' + i)) + QChar('a' + i);
    return text;
}
} // namespace

class TestPunnettCalculation : public QObject {
    Q_OBJECT
private slots:
    // Each row gives two parent texts, the result type, the expected total text, the unique count
    // and the first page. Worked example: Aa x Aa has 2 x 2 = 4 cells. As genotypes these are aa,
    // Aa and AA at 1:2:1, that is 25, 50 and 25 percent. As phenotypes only a and A remain, at
    // 1:3.
    void rowsInTableOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("total");
        QTest::addColumn<quint64>("unique");
        QTest::addColumn<QString>("rows");
        QTest::newRow("Aa x Aa genotypes")
            << "Aa"
            << "Aa" << 3 << "4" << quint64(3) << "0 aa 1 25\n1 Aa 2 50\n2 AA 1 25";
        QTest::newRow("Aa x Aa phenotypes") << "Aa"
                                            << "Aa" << 4 << "4" << quint64(2) << "0 a 1 25\n1 A 3 75";
        // An empty second parent gives exactly the Aa x Aa result of the row above.
        QTest::newRow("second parent empty") << "Aa"
                                             << "" << 4 << "4" << quint64(2) << "0 a 1 25\n1 A 3 75";
        // Blanks around the texts are ignored. Type 1 lists only the first parent's gametes, so Aa
        // gives a and A at 50 percent each from a total of 2.
        QTest::newRow("trimmed texts") << "  Aa "
                                       << " aa" << 1 << "2" << quint64(2) << "0 a 1 50\n1 A 1 50";
        // Type 2 reads the second parent: AA makes only gamete A, so the total is 1.
        QTest::newRow("gametes of the second") << "Aa"
                                               << "AA" << 2 << "1" << quint64(1) << "0 A 1 100";
        // AA x Aa has 2 cells, and both show phenotype A. The expected total is 1, not 2, and the
        // single row has ratio 1.
        QTest::newRow("AA x Aa phenotypes reduce") << "AA"
                                                   << "Aa" << 4 << "1" << quint64(1) << "0 A 1 100";
    }
    void rowsInTableOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, type);
        QFETCH(QString, total);
        QFETCH(quint64, unique);
        QFETCH(QString, rows);
        PunnettCalculation calculation;
        // In these tests a successful prepare leaves no messages behind.
        QVERIFY(calculation.prepare(Inputs(first, second, type)));
        QVERIFY(calculation.messages().isEmpty());
        QCOMPARE(calculation.totalText(), total);
        QCOMPARE(calculation.uniqueCount(), unique);
        // Reads one page of RowsPerPage rows from position 0 in the exact view. Every case here
        // fits on that first page.
        QCOMPARE(RowsText(calculation.rows(0, PunnettCalculation::RowsPerPage, false)), rows);
    }

    // The table shows the mixed-radix order backwards, page by page.
    void paging() {
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs("AaBb", "AaBb", 3)));
        const QVector<PunnettRow> page = calculation.rows(0, 27, false);
        // AaBb x AaBb has 3 x 3 = 9 genotypes, so a request for 27 rows returns 9. The order runs
        // from the all-recessive genotype to the all-dominant one.
        QCOMPARE(page.size(), 9);
        QCOMPARE(page.first().text, QString("aabb"));
        QCOMPARE(page.last().text, QString("AABB"));

        // 4 x 3 x 3 x 3 = 108 results: the last page starts at 81 and ends with result 1.
        PunnettCalculation wide;
        QVERIFY(wide.prepare(Inputs("<IA><i>AaBbCc", "<IB><i>AaBbCc", 3)));
        QCOMPARE(wide.uniqueCount(), quint64(108));
        const QVector<PunnettRow> last = wide.rows(81, 27, false);
        QCOMPARE(last.size(), 27);
        QCOMPARE(last.first().position, quint64(81));
        QCOMPARE(last.last().text, QString("<IA><IB>AABBCC"));
        // From position 100 only positions 100 to 107 remain, which is 8 rows. Position 108 is one
        // past the end and gives an empty page, not an error.
        QCOMPARE(wide.rows(100, 27, false).size(), 8);
        QVERIFY(wide.rows(108, 27, false).isEmpty());
    }

    void sampleReplacesTotal() {
        PunnettCalculation calculation;
        // With a sample of 100 the total becomes 100. aabb has probability 1/16, so its ratio is
        // 100 / 16 = 6.25.
        QVERIFY(calculation.prepare(Inputs("AaBb", "AaBb", 3, 100)));
        QCOMPARE(calculation.totalCount(), 100.0);
        QCOMPARE(calculation.rows(0, 1, false).first().ratio, 6.25);
        // A sample of 10 is below the 16 cells, and the total stays at the cell count of 16.
        QVERIFY(calculation.prepare(Inputs("AaBb", "AaBb", 3, 10)));
        QCOMPARE(calculation.totalCount(), 16.0);
    }

    // Twelve heterozygous genes, selfed through the empty second parent, give 3^12 = 531441
    // genotypes. They come from 4^12 = 16777216 cells, which totalText prints with six significant
    // digits as 1.67772e+07. The last full page starts at 531441 - 27 = 531414.
    void twelveBlocks() {
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs(Heterozygous(12), "", 3)));
        QCOMPARE(calculation.uniqueCount(), quint64(531441));
        QCOMPARE(calculation.totalText(), QString("1.67772e+07"));
        QCOMPARE(calculation.rows(531414, 27, false).size(), 27);
    }

    // Each row lists the messages prepare must leave, in order, with the general init text last. A
    // blank first parent and an empty second leave nothing to parse. "A:B" fails on the first
    // parent. Aa against AaBb has unequal gene counts. Type 5 fails when setTraitLines was never
    // called.
    void messages_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        const QString init = "Cannot initialize! Data is wrong!";
        QTest::newRow("both empty") << " "
                                    << "" << 3 << QStringList{init};
        QTest::newRow("syntax error")
            << "A:B"
            << "Aa" << 3 << QStringList{"Exception in first parent genotype: A:B", init};
        QTest::newRow("gene numbers")
            << "Aa"
            << "AaBb" << 3 << QStringList{"Numbers genes in genotypes is not equale Aa AaBb", init};
        QTest::newRow("traits without a traits file") << "Aa"
                                                      << "Aa" << 5 << QStringList{init};
    }
    void messages() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        PunnettCalculation calculation;
        // A prepare that produces these messages returns false. Only the last message's title is
        // checked.
        QVERIFY(!calculation.prepare(Inputs(first, second, type)));
        QStringList seen;
        for (const EngineMessage& message : calculation.messages())
            seen.append(message.text);
        QCOMPARE(seen, texts);
        QCOMPARE(calculation.messages().last().title, QString("Punnett Square Calculator"));
    }

    // Models are kept until a parent text changes or they are invalidated.
    void modelsReused() {
        PunnettCalculation calculation;
        PunnettInputs inputs = Inputs("A1a1", "A1a1", 3);
        // With two letters per allele, "A1a1" is a single gene with the alleles A1 and a1.
        inputs.lettersPerAllele = 2;
        QVERIFY(calculation.prepare(inputs));
        const GeneticObjectPtr kept = calculation.models().first();
        const GeneticObject* built = kept.get();
        // Only lettersPerAllele and the type change here; the parent texts stay the same.
        inputs.lettersPerAllele = 1;
        inputs.resultType = 4;
        QVERIFY(calculation.prepare(inputs));
        // The first model is the same object as before, so the two-letter parse was kept. It
        // answers the phenotype query with 2 results.
        QCOMPARE(calculation.models().first().get(), built);
        QCOMPARE(calculation.uniqueCount(), quint64(2));
        // invalidateModels drops the kept models, so the next prepare builds new ones.
        calculation.invalidateModels();
        inputs = Inputs("Aa", "Aa", 3);
        QVERIFY(calculation.prepare(inputs));
        QVERIFY(calculation.models().first().get() != built);
        // A changed text rebuilds even without an explicit invalidation.
        inputs.firstParent = "AA";
        QVERIFY(calculation.prepare(inputs));
        // AA x Aa gives the genotypes AA and Aa, so 2 unique results show that the new first text
        // was parsed.
        QCOMPARE(calculation.uniqueCount(), quint64(2));
    }

    // Above 2147483647 results nothing is listed, simulated or saved, and nothing wraps:
    // 4^16 is 2^32, which a 32-bit count would take for 0.
    void refusalAboveLimit_data() {
        // Both rows are above 2147483647. Twenty heterozygous genes selfed give 3^20 = 3486784401
        // genotypes. In the named row, each of the 16 genes has four different alleles across the
        // parents (<Ai><Bi> against <Ci><Di>), which makes 4 genotypes per gene and 4^16 in all.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<quint64>("unique");
        QString named1, named2;
        for (int i = 0; i < 16; ++i) {
            named1 += QString("<A%1><B%1>").arg(i);
            named2 += QString("<C%1><D%1>").arg(i);
        }
        QTest::newRow("3^20") << Heterozygous(20) << Heterozygous(20) << quint64(3486784401ull);
        QTest::newRow("4^16 wraps to 0 in 32 bits") << named1 << named2 << quint64(4294967296ull);
    }
    void refusalAboveLimit() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(quint64, unique);
        PunnettCalculation calculation;
        // The inputs ask for a simulation of 1000 draws, so the refusal is checked for the
        // simulated view too. uniqueText must print the full 64-bit count.
        QVERIFY(calculation.prepare(Inputs(first, second, 3, 1000, true)));
        QCOMPARE(calculation.uniqueCount(), unique);
        QCOMPARE(calculation.uniqueText(), QString::number(unique));
        QVERIFY(calculation.tooManyToList());
        QVERIFY(!calculation.hasSimulation());
        QVERIFY(calculation.rows(0, 27, false).isEmpty());
        SaveOutcome outcome;
        // A refused save writes not even the header and reports TooManyResults.
        QCOMPARE(Block(calculation, false, &outcome), QString());
        QCOMPARE(outcome, SaveOutcome::TooManyResults);
        // saveRefusal and printRefusal are static and can be read without a prepared calculation.
        QCOMPARE(PunnettCalculation::saveRefusal().text,
                 QString("Programm cannot save data because number of unique objects more then 2147483647"));
        QCOMPARE(PunnettCalculation::printRefusal().title, QString("Punnett Squre Calculator"));
    }

    // Each row gives the first parent, which is crossed with itself, the per-gene pieces to find,
    // and the expected percent and ratio as printed by FormatNumber. Aa in Aa x Aa is 2 of 4
    // cells, 50 percent. Phenotype A with B in AaBb x AaBb is 9 of 16, 56.25 percent.
    void find_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("Aa genotype") << "Aa" << 3 << QStringList{"Aa"} << "50"
                                     << "2";
        QTest::newRow("AB phenotype") << "AaBb" << 4 << QStringList{"A", "B"} << "56.25"
                                      << "9";
        // In the exact view a piece that matches nothing still reports found, with frequency and
        // ratio 0.
        QTest::newRow("unknown piece") << "AaBb" << 3 << QStringList{"Aa", "Xx"} << "0"
                                       << "0";
    }
    void find() {
        QFETCH(QString, first);
        QFETCH(int, type);
        QFETCH(QStringList, pieces);
        QFETCH(QString, frequency);
        QFETCH(QString, ratio);
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs(first, first, type)));
        const FindOutcome outcome = calculation.find(pieces, false);
        QVERIFY(outcome.found);
        // The frequency is compared in its printed form, scaled to percent.
        QCOMPARE(FormatNumber(outcome.frequency * 100), frequency);
        QCOMPARE(FormatNumber(outcome.ratio), ratio);
    }

    // Simulated rows, find and save read the same counts, which add up to the sample.
    void simulatedViewsAgree() {
        PunnettCalculation calculation;
        // AaBbCc selfed has 8 gametes on each side, 64 cells and 3^3 = 27 genotypes. With 500
        // draws the total is the sample, and all 27 rows fit on one page.
        QVERIFY(calculation.prepare(Inputs("AaBbCc", "AaBbCc", 3, 500, true)));
        QVERIFY(calculation.hasSimulation());
        QCOMPARE(calculation.totalCount(), 500.0); // 500 >= 64 cells
        const QVector<PunnettRow> rows = calculation.rows(0, 27, true);
        QCOMPARE(rows.size(), 27);
        double sum = 0;
        const QString block = Block(calculation, true);
        const QStringList lines = block.split('\n');
        for (int i = 0; i < rows.size(); ++i) {
            sum += rows.at(i).ratio;
            // In the simulated view the probability is the drawn count divided by the sample.
            QCOMPARE(rows.at(i).probability, rows.at(i).ratio / 500);
            QCOMPARE(lines.at(5 + i), QString("%1 %2 (%3%)")
                                          .arg(rows.at(i).text)
                                          .arg(qint32(rows.at(i).ratio))
                                          .arg(FormatNumber(rows.at(i).ratio / 500 * 100)));
            const QString text = rows.at(i).text;
            // Each genotype text has six characters, two per gene. It is split into the three
            // pieces that find expects.
            const FindOutcome found =
                calculation.find({text.mid(0, 2), text.mid(2, 2), text.mid(4, 2)}, true);
            QVERIFY(found.found);
            QCOMPARE(found.ratio, rows.at(i).ratio);
        }
        QCOMPARE(sum, 500.0); // the first page already holds all 27 results
        // In the simulated view a piece that matches nothing makes find report not found.
        QVERIFY(!calculation.find({"Aa", "Bb", "Xx"}, true).found);
    }

    // Each result gets the draws that fall into its run of cells, the runs taken in table
    // order: the same as handing the sample out result by result with TakeCount.
    void simulationFollowsRunsInTableOrder_data() {
        // The cases run from many draws per cell (5000 over 64 cells) to fewer draws than cells
        // (40 over 64). They also cover runs of unequal length from named alleles, a reduced
        // phenotype total, a single cell, and the gametes of a four-gene first parent.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint32>("sample");
        QTest::newRow("genotypes, counted per cell") << "AaBbCc"
                                                     << "AaBbCc" << 3 << 5000;
        QTest::newRow("genotypes, sorted draws") << "AaBbCc"
                                                 << "AaBbCc" << 3 << 40;
        QTest::newRow("phenotypes of uneven runs") << "<IA><i>AaBb"
                                                   << "<IB><i>Aabb" << 4 << 300;
        QTest::newRow("reduced phenotype total") << "AaBB"
                                                 << "AaBb" << 4 << 77;
        QTest::newRow("single cell") << "AA"
                                     << "Aa" << 4 << 9;
        QTest::newRow("gametes") << "AaBbCcDd"
                                 << "" << 1 << 1000;
    }
    void simulationFollowsRunsInTableOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, type);
        QFETCH(qint32, sample);
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs(first, second, type, sample, true)));
        CombinedTotal cells(calculation.category());
        RandomSimulator replay;
        replay.SetSeed(2024);
        // Replays the simulation: a second simulator with the same seed draws the same sample over
        // the total cell count that CombinedTotal gives.
        replay.SimulateSample(sample, ApplyAll(cells, calculation.models()).Total());
        qint64 sum = 0;
        // The index runs down from uniqueCount, which is the table's order. The condition is index
        // >= 1 because an unsigned index never goes below 0; after index 1 the decrement gives 0
        // and the loop ends.
        for (quint64 index = calculation.uniqueCount(); index >= 1; --index) {
            GeneticResult::ResultObject object(index, calculation.category());
            ApplyAll(object, calculation.models());
            // Index 1 is passed as the last result, and the expected counts for all results add up
            // to the sample.
            const qint32 expected = replay.TakeCount(object.probability, index == 1);
            QCOMPARE(calculation.simulatedCount(index), expected);
            sum += expected;
        }
        QCOMPARE(sum, qint64(sample));
    }

    // Without a simulation of this preparation the simulated views show nothing.
    void simulatedViewWithoutSimulation() {
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs("Aa", "Aa", 3, 100, true)));
        // The second prepare has a sample of 0 and replaces the first one's simulation.
        // hasSimulation is false even though simulate is still set.
        QVERIFY(calculation.prepare(Inputs("Aa", "Aa", 3, 0, true)));
        QVERIFY(!calculation.hasSimulation());
        QVERIFY(calculation.rows(0, 27, true).isEmpty());
        QVERIFY(!calculation.find({"Aa"}, true).found);
        SaveOutcome outcome;
        // The header is still written, but no rows follow, and the outcome is NoSimulation.
        QCOMPARE(Block(calculation, true, &outcome),
                 QString("Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"));
        QCOMPARE(outcome, SaveOutcome::NoSimulation);
    }

    // A saved block has the header naming the parents and the result type, then Total and Unique,
    // then one "text count (percent%)" line per row in table order, then a blank line. The gamete
    // types 1 and 2 name only the parent whose gametes are listed.
    void savedBlock_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::newRow("Aa x Aa genotypes")
            << "Aa" << 3
            << "Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"
               "aa 1 (25%)\nAa 2 (50%)\nAA 1 (25%)\n\n";
        QTest::newRow("gametes of the first")
            << "Aa" << 1
            << "First genotype - Aa gametes: \n\nTotal: 2\nUnique: 2\n\na 1 (50%)\nA 1 (50%)\n\n";
        QTest::newRow("phenotypes") << "Aa" << 4
                                    << "Parents genotypes - Aa X Aa crossing phenotypes: \n\nTotal: "
                                       "4\nUnique: 2\n\na 1 (25%)\nA 3 (75%)\n\n";
        QTest::newRow("gametes of the second")
            << "Aa" << 2
            << "Second genotype - Aa gametes: \n\nTotal: 2\nUnique: 2\n\na 1 (50%)\nA 1 (50%)\n\n";
    }
    void savedBlock() {
        QFETCH(QString, first);
        QFETCH(int, type);
        QFETCH(QString, block);
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs(first, first, type)));
        SaveOutcome outcome;
        QCOMPARE(Block(calculation, false, &outcome), block);
        QCOMPARE(outcome, SaveOutcome::Written);
    }

    void editedParentKeepsLastResultsOnShow() {
        // Editing a parent text only marks the models as stale: the table pages and Find
        // keep answering from the last calculation; saving waits for a new one; Clear ends it.
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs("Aa", "Aa", 3)));
        const QString before = RowsText(calculation.rows(0, 27, false));
        // Stands for an edited parent text. The shown rows and find results are unchanged.
        calculation.invalidateModels();
        QCOMPARE(RowsText(calculation.rows(0, 27, false)), before);
        QVERIFY(calculation.find({"Aa"}, false).found);
        SaveOutcome outcome;
        // Saving is refused after invalidation until prepare runs again.
        QCOMPARE(Block(calculation, false, &outcome), QString());
        QCOMPARE(int(outcome), int(SaveOutcome::NothingToSave));
        // clear empties everything that invalidation kept.
        calculation.clear();
        QVERIFY(calculation.rows(0, 27, false).isEmpty());
        QVERIFY(!calculation.find({"Aa"}, false).found);
    }
    // Before any prepare writeBlock writes nothing and reports NothingToSave.
    void saveBeforeAnyCalculationWritesNothing() {
        PunnettCalculation calculation;
        SaveOutcome outcome;
        QCOMPARE(Block(calculation, false, &outcome), QString());
        QCOMPARE(outcome, SaveOutcome::NothingToSave);
        // A failed prepare also leaves nothing to save.
        QVERIFY(!calculation.prepare(Inputs("A:B", "Aa", 3)));
        QCOMPARE(Block(calculation, false, &outcome), QString());
    }

    void cancelKeepsLinesAndEndsBlock() {
        PunnettCalculation calculation;
        QVERIFY(calculation.prepare(Inputs("Aa", "Aa", 3)));
        QList<quint64> seen;
        SaveOutcome outcome;
        // The hook receives the lines written so far and the number of results. It returns true
        // only when there are 3 results and fewer than 1 line is reported. It is called with 0 and
        // then 1, and that second false makes the outcome Cancelled.
        const QString block = Block(calculation, false, &outcome, [&](quint64 written, quint64 all) {
            seen.append(written);
            return all == 3 && written < 1;
        });
        // Two of the three rows are kept, and the block still ends with its closing blank line.
        QCOMPARE(block, QString("Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"
                                "aa 1 (25%)\nAa 2 (50%)\n\n"));
        QCOMPARE(outcome, SaveOutcome::Cancelled);
        QCOMPARE(seen, (QList<quint64>{0, 1}));
    }

    // The streamed lines are the table's rows, page after page.
    void savedLinesMatchRows() {
        PunnettCalculation calculation;
        // Phenotypes of the named-allele cross, with no sample.
        QVERIFY(calculation.prepare(Inputs("<IA><i>AaBbCc", "<IB><i>AaBbCc", 4, 0)));
        const QStringList lines = Block(calculation, false).split('\n');
        // The line count is the 5 header lines, one line per result, the closing blank line, and
        // the empty string split produces after the final newline: uniqueCount + 7.
        QCOMPARE(quint64(lines.size()), calculation.uniqueCount() + 7);
        for (quint64 first = 0; first < calculation.uniqueCount(); first += 27) {
            const QVector<PunnettRow> page = calculation.rows(first, 27, false);
            // row.position selects the file line, so the pages and the file must list results in
            // the same order.
            for (const PunnettRow& row : page)
                QCOMPARE(lines.at(int(5 + row.position)), row.text + ' ' + FormatNumber(row.ratio) + " (" +
                                                              FormatNumber(row.probability * 100) + "%)");
        }
    }

    // Type 5: the combined results named after a traits section, in table order.
    void traitPhenotypeRows_data() {
        QTest::addColumn<bool>("fromPhenotypes");
        QTest::newRow("named from genotypes") << false;
        QTest::newRow("named from phenotypes") << true;
    }
    void traitPhenotypeRows() {
        QFETCH(bool, fromPhenotypes);
        PunnettCalculation calculation;
        // Each trait line reads "symbol:name", and an empty line separates one gene's traits from
        // the next.
        calculation.setTraitLines({"Y:yellow", "y:green", "", "R:round", "r:wrinkled"});
        PunnettInputs inputs = Inputs("YyRr", "YyRr", 5);
        inputs.fromPhenotypes = fromPhenotypes;
        QVERIFY(calculation.prepare(inputs));
        // YyRr selfed gives 4 trait phenotypes over 16 cells.
        QCOMPARE(calculation.uniqueCount(), quint64(4));
        QCOMPARE(calculation.totalCount(), 16.0);
        // The rows run yellow wrinkled, yellow round, green wrinkled, green round, with ratios 3,
        // 9, 1 and 3 of 16.
        QCOMPARE(RowsText(calculation.rows(0, 27, false)),
                 QString("0 yellow wrinkled 3 18.75\n1 yellow round 9 56.25\n"
                         "2 green wrinkled 1 6.25\n3 green round 3 18.75"));
        // Each gene's names come in the order the trait lines give them.
        QCOMPARE(calculation.findChoices(), (QList<QStringList>{{"yellow", "green"}, {"round", "wrinkled"}}));
        const PunnettCalculation::TraitFindOutcome found =
            calculation.findTraitPhenotype({"yellow", "round"}, false);
        QVERIFY(found.found);
        QCOMPARE(found.frequency, 0.5625);
        QCOMPARE(found.ratio, 9.0);
        // Named from genotypes, yellow round gathers four genotypes: YYRR, YYRr, YyRR and YyRr.
        // Named from phenotypes it holds one entry.
        QCOMPARE(found.genotypes.size(), fromPhenotypes ? 1 : 4);
        // Names must be given in gene order, so the swapped pair is not found.
        QVERIFY(!calculation.findTraitPhenotype({"round", "yellow"}, false).found);
    }

    // After the trait lines are emptied, the next type 5 prepare fails with exactly initRefusal.
    // It also drops the earlier successful result, so nothing is left to save.
    void traitPhenotypesNeedTraitLines() {
        PunnettCalculation calculation;
        calculation.setTraitLines({"Y:yellow", "y:green"});
        QVERIFY(calculation.prepare(Inputs("Yy", "Yy", 5)));
        calculation.setTraitLines({});
        QVERIFY(!calculation.prepare(Inputs("Yy", "Yy", 5)));
        QCOMPARE(calculation.messages(), QList<EngineMessage>{PunnettCalculation::initRefusal()});
        SaveOutcome outcome;
        QCOMPARE(Block(calculation, false, &outcome), QString());
        QCOMPARE(outcome, SaveOutcome::NothingToSave);
    }

    // What the page and the tool say when the result lines fail: objects or phenotypes, by view.
    void linesFailure_data() {
        // The message depends on two things: type 5 says phenotypes and other types say objects,
        // and the simulated view speaks of random statistics.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<QString>("text");
        QTest::newRow("genotypes") << 3 << false << "Cannot print objects!";
        QTest::newRow("phenotypes, simulated") << 4 << true << "Cannot generate objects random statistics!";
        QTest::newRow("trait phenotypes") << 5 << false << "Cannot print phenotypes!";
        QTest::newRow("trait phenotypes, simulated")
            << 5 << true << "Cannot generate phenotypes random statistics!";
    }
    void linesFailure() {
        QFETCH(int, type);
        QFETCH(bool, simulated);
        QFETCH(QString, text);
        PunnettCalculation calculation;
        calculation.setTraitLines({"Y:yellow", "y:green"});
        QVERIFY(calculation.prepare(Inputs("Yy", "Yy", type)));
        // linesFailure only supplies the message for each view; nothing here makes the lines fail.
        QCOMPARE(calculation.linesFailure(simulated).text, text);
        QCOMPARE(calculation.linesFailure(simulated).title, QString("Punnett Square Calculator"));
    }

    void traitSavedBlock() {
        PunnettCalculation calculation;
        calculation.setTraitLines({"Y:yellow", "y:green"});
        PunnettInputs inputs = Inputs("Yy", "Yy", 5);
        // With genotypes, each phenotype line is followed by tab-indented genotype lines. Each
        // shows its share of all cells and, in brackets, its share within the phenotype: Yy is 2
        // of 4, which is 50 percent, and 2 of 3, which is 66.6667 percent.
        inputs.withGenotypes = true;
        QVERIFY(calculation.prepare(inputs));
        QCOMPARE(Block(calculation, false),
                 QString("Parents genotypes - Yy X Yy crossing phenotypes: \n\nTotal: 4\n"
                         "Unique: 2\n\nyellow 3 (75%)\n\tYy 2 (50% (66.6667%) )\n"
                         "\tYY 1 (25% (33.3333%) )\ngreen 1 (25%)\n\tyy 1 (25% (100%) )\n\n"));
        // setWithGenotypes changes the next block without another prepare.
        calculation.setWithGenotypes(false);
        QCOMPARE(Block(calculation, false),
                 QString("Parents genotypes - Yy X Yy crossing phenotypes: \n\nTotal: 4\n"
                         "Unique: 2\n\nyellow 3 (75%)\ngreen 1 (25%)\n\n"));
    }

    // In the trait simulation the 4 phenotype rows share the 400 draws. Row 3 is green round, as
    // in the exact table order.
    void traitSimulation() {
        PunnettCalculation calculation;
        calculation.setTraitLines({"Y:yellow", "y:green", "", "R:round", "r:wrinkled"});
        QVERIFY(calculation.prepare(Inputs("YyRr", "YyRr", 5, 400, true)));
        const QVector<PunnettRow> rows = calculation.rows(0, 27, true);
        QCOMPARE(rows.size(), 4);
        double sum = 0;
        for (const PunnettRow& row : rows)
            sum += row.ratio;
        QCOMPARE(sum, 400.0);
        const PunnettCalculation::TraitFindOutcome found =
            calculation.findTraitPhenotype({"green", "round"}, true);
        QVERIFY(found.found);
        QCOMPARE(found.ratio, rows.at(3).ratio);
        // A prepare with a sample of 0 drops the simulation, so the simulated rows and the
        // simulated find come back empty.
        QVERIFY(calculation.prepare(Inputs("YyRr", "YyRr", 5, 0, true)));
        QVERIFY(calculation.rows(0, 27, true).isEmpty());
        QVERIFY(!calculation.findTraitPhenotype({"green", "round"}, true).found);
    }

    // The progress step grows in powers of ten with the number of lines to save: 1 for counts
    // below 100, and up to 100000000 at the listing limit of 2147483647.
    void saveProgressSteps() {
        QCOMPARE(PunnettCalculation::saveProgressStep(0), quint64(1));
        QCOMPARE(PunnettCalculation::saveProgressStep(99), quint64(1));
        QCOMPARE(PunnettCalculation::saveProgressStep(100), quint64(10));
        QCOMPARE(PunnettCalculation::saveProgressStep(531441), quint64(10000));
        QCOMPARE(PunnettCalculation::saveProgressStep(999999999), quint64(10000000));
        QCOMPARE(PunnettCalculation::saveProgressStep(2147483647), quint64(100000000));
    }

    // The fast formatter writes what a text stream and QString::number(x, 'g', 6) write, also
    // for values halfway between two 6-digit numbers (a sample size of 1234565 as the total).
    void numberFormat_data() {
        QTest::addColumn<double>("value");
        // The values include zero, fractions, negatives, extremes down to the smallest subnormal,
        // values printed in exponent form such as 1e-5 and 1e21, and ties at the sixth significant
        // digit.
        for (double v :
             {0.0, 0.25, 3.0, 56.25, 16777216.0, 1e-5, 0.0001, 123456.0, 1234567.0, 1.0 / 3, 2.0 / 3 * 100,
              -0.5, 1e300, 5e-324, 99.99999999, 0.000596046447753906, 4294967296.0, 1e21,
              // halfway between two 6-digit numbers: rounded up, not to even
              1234565.0, -1234565.0, 1000005.0, 12345650.0, 931384.5, 123456.5, 6252705.0})
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
    }
    void numberFormat() {
        QFETCH(double, value);
        QString streamed;
        QTextStream out(&streamed);
        out << value;
        out.flush();
        // The output must equal both the QTextStream text and QString::number in 'g' form with 6
        // digits.
        QCOMPARE(FormatNumber(value), streamed);
        QCOMPARE(FormatNumber(value), QString::number(value, 'g', 6));
        // A single NumberFormatter that appends the same value twice must give the same text both
        // times, so reusing it between calls does not change the output.
        NumberFormatter cached;
        QString twice;
        cached.Append(twice, value);
        cached.Append(twice, value);
        QCOMPARE(twice, streamed + streamed);
    }
};

// Runs the slots without an application object. The moc include is needed because this Q_OBJECT
// class is declared in the .cpp file.
QTEST_APPLESS_MAIN(TestPunnettCalculation)
#include "test_punnettcalculation.moc"
