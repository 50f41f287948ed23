#pragma once
#include "geneticobject.h"
#include "genotypenotation.h"
#include "randomsimulator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class QTextStream;

// One Punnett calculation without widgets: what the Punnett page (and `punnett cross/find`)
// prepares from its inputs, prints page by page, searches and saves.
//
// Use: fill PunnettInputs, call prepare(); show messages() in order (they are the program's
// own warnings, "Cannot initialize! Data is wrong!" last when prepare() returns false).
// After a successful prepare(): totalCount()/uniqueCount() fill "Total :"/"Unique :"; when
// tooManyToList() is true show printRefusal() and print nothing; else rows() gives one page
// in table order (the highest index first), find() answers the Find tab and writeBlock()
// appends the saved block. The models are reused by later prepare() calls until a parent
// text changes or invalidateModels() is called (the page's "models built" flag), so a new
// type, sample size or "Letters in allel" alone does not rebuild them.
// rows(), find() and writeBlock() may throw (a failed range check, std::bad_alloc); the
// page reports those with its own texts. prepare() may throw the simulator's ap::ap_error.
struct PunnettInputs {
    QString firstParent; // as typed; prepare() trims; an empty one takes the other's text
    QString secondParent;
    int lettersPerAllele = 1;
    int resultType =
        4; // 0 none, 1 gametes of the first, 2 of the second, 3 genotypes, 4 phenotypes, 5 traits
    qint32 sampleSize = 0;
    bool simulate = false;       // "Simulate statistic"
    bool fromPhenotypes = false; // type 5: name phenotypes (category 4) instead of genotypes (3)
    bool withGenotypes = false;  // type 5 save: list each phenotype's genotypes under it
    qint64 seed = -1;            // simulator seed; negative: the current time
};

// One row of the results table.
struct PunnettRow {
    quint64 position = 0; // 0-based position in the whole list as shown
    QString text;
    double ratio = 0.0;       // probability x total, or the simulated count
    double probability = 0.0; // a fraction (the table shows it x 100)
};

// The answer of the Find tab; found is false when the page shows "Cannot find this object!".
struct FindOutcome {
    bool found = false;
    double frequency = 0.0; // a fraction ("Frequency (%)" shows it x 100)
    double ratio = 0.0;
};

enum class SaveOutcome {
    Written,        // the whole block
    Cancelled,      // the progress hook asked to stop: the lines so far and the final empty line
    NothingToSave,  // no valid calculation: nothing written
    TooManyResults, // more than 2147483647 results: nothing written, show saveRefusal()
    NoSimulation,   // simulated view without a simulation of this preparation: heading and counts only
};

class PunnettCalculation {
public:
    static constexpr int RowsPerPage = 27;
    static constexpr quint64 MaxListed = 2147483647u;

    // Save progress: (results written before the current one, all results); return false to
    // cancel. Called every saveProgressStep(uniqueCount) results.
    using SaveProgressHook = std::function<bool(quint64 written, quint64 total)>;

    // The simulator's progress (counter values); also called now and then while the drawn
    // sample is handed out to the results, so the page can let pending events run.
    void setSimulationProgress(RandomSimulator::ProgressHook hook) { simulationProgress = std::move(hook); }

    bool prepare(const PunnettInputs& inputs);
    QList<EngineMessage> messages() const { return lastMessages; }

    void invalidateModels() { modelsBuilt = false; } // a parent text changed
    void invalidateTraitPhenotypes() {}              // "From Phenotypes" toggled (traits come later)
    void clear();                                    // the Clear button

    bool modelsReady() const { return modelsBuilt; }
    int resultType() const { return type; }
    int category() const { return resultCategory; }
    QString firstParent() const { return firstText; }
    QString secondParent() const { return secondText; }
    qint32 sampleSize() const { return sample; }
    double totalCount() const { return total; }
    quint64 uniqueCount() const { return unique; }
    QString totalText() const;  // general format, 6 significant digits
    QString uniqueText() const; // decimal
    bool tooManyToList() const { return unique > MaxListed; }
    static EngineMessage printRefusal();
    static EngineMessage saveRefusal();
    static EngineMessage initRefusal(); // "Cannot initialize! Data is wrong!"
    const GeneticModels& models() const { return modelList; }

    // Simulated counts exist for the current preparation.
    bool hasSimulation() const { return simulated; }
    // The simulated count of a combined result by its 1-based index (0 without a simulation).
    qint32 simulatedCount(quint64 resultIndex) const;

    // Rows of the view from `firstRow` (0-based, table order), at most rowCount of them.
    // `simulatedView` is the state of "Simulate statistic" now. Empty when tooManyToList(),
    // for a simulated view without a simulation of this preparation, and for type 5.
    QVector<PunnettRow> rows(quint64 firstRow, int rowCount, bool simulatedView) const;

    // The Find tab's choices: per model, its texts of the current category.
    QList<QStringList> findChoices() const;
    // The object search (types 1 to 4): one piece per model. Not found for a simulated view
    // without a simulation of this preparation, or a piece that is not in its model.
    FindOutcome find(const QStringList& pieces, bool simulatedView) const;

    // The saved block, written one result at a time ("\n" line ends).
    QString heading() const;
    SaveOutcome writeBlock(QTextStream& out, bool simulatedView, const SaveProgressHook& progress = {}) const;
    static quint64 saveProgressStep(quint64 count);

private:
    GeneticModels modelList;
    bool modelsBuilt = false;
    QString modelsFirst, modelsSecond; // the texts the models were built from
    QList<EngineMessage> lastMessages;
    QString firstText, secondText;
    int type = 0;
    int resultCategory = 0;
    qint32 sample = 0;
    double total = 0.0;
    quint64 unique = 0;

    RandomSimulator simulator;
    RandomSimulator::ProgressHook simulationProgress;
    bool simulated = false;
    qint32 simulatedSample = 0;
    std::vector<std::pair<quint64, qint32>> simulatedCounts; // (index, count > 0), highest index first
};
