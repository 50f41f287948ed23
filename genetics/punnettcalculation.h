#pragma once
#include "genetics/geneticobject.h"
#include "genetics/genotypenotation.h"
#include "genetics/randomsimulator.h"
#include "genetics/traitphenotypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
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
// TraitsPhenotypes (type 5) names the combined results after the traits section given to
// setTraitLines(); its rows, search (findTraitPhenotype) and saved lines follow the same rules.
struct PunnettInputs {
    QString firstParent; // as typed; prepare() trims; an empty one takes the other's text
    QString secondParent;
    int lettersPerAllele = 1;
    // A ResultType: NoResultType, GametesFirst, GametesSecond, Genotypes, Phenotypes or
    // TraitsPhenotypes.
    int resultType = Phenotypes;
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
    // Asked between the progress steps while drawing: true stops prepare() (CalculationCancelled).
    void setSimulationStop(RandomSimulator::StopCheck check) { simulationStop = std::move(check); }
    // The progress of naming the trait phenotypes (how many results are named, of how many).
    // Either hook may throw CalculationCancelled (genetics/cancellation.h) to stop prepare(),
    // which passes it on and leaves the calculation half prepared: a caller that stops a
    // preparation prepares a copy and keeps the original.
    void setNamingProgress(Traits::NamingProgress hook) { namingProgress = std::move(hook); }

    bool prepare(const PunnettInputs& inputs);
    QList<EngineMessage> messages() const { return lastMessages; }

    void invalidateModels();                                           // a parent text changed
    void invalidateTraitPhenotypes() { traitPhenotypesBuilt = false; } // "From Phenotypes" toggled
    void clear();                                                      // the Clear button

    // The traits section of the loaded traits file (empty: none loaded); the trait table and
    // the trait phenotypes are rebuilt by the next type-5 prepare().
    void setTraitLines(const QStringList& traitLines);
    // Whether the saved block lists each trait phenotype's genotypes under it (the setting
    // "punnett/TraitsPhenotypesWithGenotypes" at the time of saving; prepare() takes it from
    // PunnettInputs::withGenotypes).
    void setWithGenotypes(bool on) { withGenotypes = on; }

    bool modelsReady() const { return modelsBuilt; }
    // The last prepare() succeeded: its rows can be listed, copied and saved.
    bool isPrepared() const { return prepared; }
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
    static EngineMessage initRefusal(); // MessageId::DataIsWrong
    // The message when the result lines fail while they are written (rows() or writeBlock()
    // threw a range check): by the kind of rows (objects or phenotypes) and the view.
    EngineMessage linesFailure(bool simulatedView) const;
    const GeneticModels& models() const { return modelList; }

    // Simulated counts exist for the current preparation.
    bool hasSimulation() const { return simulated; }
    // The simulated count of a combined result by its 1-based index (0 without a simulation).
    qint32 simulatedCount(quint64 resultIndex) const;

    // Rows of the view from `firstRow` (0-based, table order), at most rowCount of them.
    // `simulatedView` is the state of "Simulate statistic" now. Empty when tooManyToList() and
    // for a simulated view without a simulation of this preparation. For type 5 the rows are
    // the trait phenotypes (the last first, an unnamed one as "unknown"); a first row past
    // them fails the range check (std::out_of_range).
    QVector<PunnettRow> rows(quint64 firstRow, int rowCount, bool simulatedView) const;

    // A genotype of the last preparation written back as a parent text that the notation reads
    // to the same genotype (ParentText, genetics/parenttext.h): the row at `position` (0-based,
    // table order) when the rows are genotypes, or a genotype given by its text (the Find
    // tab's genotypes of a trait phenotype named from genotypes). Empty when there is no such
    // genotype or it cannot be written as a parent.
    QString parentTextOfRow(quint64 position) const;
    QString parentTextOfGenotype(const QString& text) const;

    // The Find tab's choices: per model, its texts of the current category; for type 5 the
    // trait names of each gene group.
    QList<QStringList> findChoices() const;
    // The object search (types 1 to 4): one piece per model. Not found for a simulated view
    // without a simulation of this preparation, or a piece that is not in its model.
    FindOutcome find(const QStringList& pieces, bool simulatedView) const;

    // The trait-phenotype search (type 5): the trait chosen in each gene-group row. Not found
    // ("Cannot find this phenotype!") when the phenotype is not among the cross's, or for a
    // simulated view without a simulation of this preparation.
    struct TraitFindOutcome {
        bool found = false;
        double frequency = 0.0;
        double ratio = 0.0;
        QVector<Traits::TraitGenotypeRow> genotypes; // the rows of "Genotypes" / "Ratio" / "Frequency (%)"
    };
    TraitFindOutcome findTraitPhenotype(const QStringList& chosenTraits, bool simulatedView) const;
    QString wildTypeTrait() const { return wildType; }
    // The trait phenotypes of the last type-5 preparation.
    const Traits::CrossTraitPhenotypes& traitPhenotypeData() const { return traitData; }
    // The genotypes of the trait phenotype at `position` (in the order of traitPhenotypeData()),
    // with their texts and probabilities; empty for no such position.
    Traits::TraitGenotypeList traitGenotypesAt(int position) const;

    // The saved block, written one result at a time ("\n" line ends) by ResultWriter
    // (genetics/resultwriter.h).
    QString heading() const;
    SaveOutcome writeBlock(QTextStream& out, bool simulatedView, const SaveProgressHook& progress = {}) const;
    static quint64 saveProgressStep(quint64 count);

    // What the writers read besides the rows: whether the trait phenotypes of this preparation
    // exist, the simulated counts (index, count > 0) highest index first, the simulated count
    // of each trait phenotype by position, the sample they were drawn for, and whether the
    // saved block lists each trait phenotype's genotypes.
    bool traitPhenotypesReady() const { return traitPhenotypesBuilt; }
    const std::vector<std::pair<quint64, qint32>>& simulatedCountsByIndex() const { return simulatedCounts; }
    qint32 traitSimulatedCount(int position) const { return traitCounts.at(size_t(position)); }
    qint32 simulatedSampleSize() const { return simulatedSample; }
    bool savesWithGenotypes() const { return withGenotypes; }

private:
    // A row of a result with this probability: its count in the sample when a simulated count
    // is given, else its expected ratio.
    PunnettRow rowOf(quint64 position, const QString& text, double probability,
                     std::optional<qint32> simulatedCount) const;
    bool prepareTraitPhenotypes(const PunnettInputs& inputs);
    QVector<PunnettRow> traitRows(quint64 firstRow, int rowCount, bool simulatedView) const;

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
    RandomSimulator::StopCheck simulationStop;
    Traits::NamingProgress namingProgress;
    bool simulated = false;
    qint32 simulatedSample = 0;
    std::vector<std::pair<quint64, qint32>> simulatedCounts; // (index, count > 0), highest index first

    QStringList traitLines;
    bool traitsBuilt = false;
    bool traitPhenotypesBuilt = false;
    // The last prepare() succeeded: its results stay on show (paging, Find) until the next
    // preparation or Clear, also after a parent text was edited. Saving needs current models.
    bool prepared = false;
    int traitCategory = 0; // the category the trait phenotypes were named from
    bool withGenotypes = false;
    QString wildType;
    Traits::TraitTable traitTable;
    QList<QStringList> traitNamesPerGene;
    Traits::CrossTraitPhenotypes traitData;
    std::vector<qint32> traitCounts; // simulated count per trait phenotype position
};
