#pragma once
#include "genetics/punnettcalculation.h"
#include "genetics/punnettsquare.h"
#include "app/base/backgroundjob.h"
#include "app/base/qextwidget.h"
#include "ui_punnettsquarecalculator.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class ComboBoxDelegate;
namespace SquarePicture {
struct Texts;
}
class QAction;
class QLabel;
class QMenu;
class FitTestTab;

// The Punnett square page: two parents, the result type and options on the left, the results
// table with its own scroll bar, the Find tab, the Traits tab and the Square tab on the right.
//
// The arithmetic lives in PunnettCalculation: the page reads its widgets into PunnettInputs,
// has the calculation prepared, and shows, pages through, finds and saves what it returns.
class PunnettSquareCalculator : public QExtWidget, private Ui::PunnettSquareCalculator {
    Q_OBJECT
public:
    explicit PunnettSquareCalculator(QWidget* parent = nullptr);
    ~PunnettSquareCalculator() override;

    void WriteSettings() override;
    QString helpChapter() const override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;

private slots:
    void CalculateResults(int firstRow, bool recalculate);
    void pushButtonCalculateResults();
    void verticalScrollBarCalculateResults(int value);
    void CalculateFindResults();
    void ClearResults();
    void CloseTraitFile();
    void ClearIndicators();
    void ClearIndicatorsTraits();
    void InsertFirstParentClipboard();
    void InsertSecondParentClipboard();
    void EraseFirstParentGenotype();
    void EraseSecondParentGenotype();
    void OpenTraitsFile();
    void ToFirstParentGenotype();
    void ToSecondParentGenotype();
    QString ToParentGenotype();

protected:
    // The results table's paging keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard: Enter, the labels of the parent fields, the tab order, the results table.
    void SetUpKeyboard();
    // The results (punnettresultsview.cpp): the context menu of the results table and of the
    // Find tab's genotypes, and the line that says the results are outdated.
    void CopyRows();
    void CopyAllRows();
    void ExportCsv();
    void UseAsFirstParent();
    void UseAsSecondParent();
    void InputsChanged();
    // The line above the results, the mouse wheel over them, the context menus, the hints.
    void SetUpResultsView();
    void SetUpHints();
    void ShowTableMenu(QTableWidget* table, const QPoint& position);
    void ShowSquareMenu(const QPoint& position);
    void UpdateTableActions();
    // How many of the first rows of the table the menu belongs to hold results.
    int MenuResultRows() const;
    // The parent text of the selected genotype row of the table the menu belongs to, or empty.
    QString SelectedParentText() const;
    // What the results line says: the range of rows shown, and whether the results are behind
    // the inputs (empty hides it).
    void ShowResultsRange();
    void ShowOutdated(const QString& text);
    void AfterCalculate();
    // Receives one printed result: (context, 0-based position in the whole list, row of the
    // page, text, ratio, probability as a fraction).
    using RowSink = void (PunnettSquareCalculator::*)(int context, int absoluteIndex, int row,
                                                      const QString& text, double ratio, double probability);

    void ReadSettings();
    // A calculation: its preparation runs off the window's thread (StartPreparation); when it
    // ends, FinishPreparation shows it, or keeps what was shown when it was cancelled.
    struct PendingPreparation;
    void StartPreparation(int firstRow, bool fromButton);
    void FinishPreparation(PendingPreparation& pending);
    bool ShowPreparation(bool prepared);
    void ShowResults(int firstRow);
    // The inputs that would change a running calculation are off while it runs.
    void SetInputsEnabled(bool enabled);
    void ResetResultsTable();
    void FillFindCombinations(int type);
    void FindTraitPhenotype(const QStringList& chosenTraits);
    void AddResultRow(int context, int absoluteIndex, int row, const QString& text, double ratio,
                      double probability);

    bool PrintObjects(RowSink sink, int context, int firstRow, int rowCount);
    bool PrintPhenotypes(RowSink sink, int context, int firstRow, int rowCount);
    bool PrintObjectsRandomStatistics(RowSink sink, int context, int firstRow, int rowCount);
    bool PrintPhenotypesRandomStatistics(RowSink sink, int context, int firstRow, int rowCount);
    bool PrintRows(RowSink sink, int context, int firstRow, int rowCount, bool simulatedView,
                   const QString& errorText);

    void FillTraitsTable();
    void FillGenesCombinations();
    void TraitsFileChanged();

    PunnettInputs ReadInputs() const;
    void ShowEngineMessage(const EngineMessage& message);
    QString PageTitle() const;
    QString VariantTitle() const;

    // The Square tab (punnettsquaretab.cpp): the Punnett square of the last successful
    // calculation. A calculation hands its models over; the square is built when the tab is
    // shown (so a calculation on another tab costs nothing more) and again when its colouring
    // changes. Its handlers are connected as member functions, not slots, so the page's table
    // of slots stays as it is.
    void SquareTabChanged(int index);
    void SquareColoringChanged(int index);
    void ExportSquare();
    void PrintSquare();
    void SetUpSquareTab();
    void SquareCalculated();
    void RefreshSquare();
    void ClearSquare();
    void ShowSquare(std::shared_ptr<GeneticSquare::Square> built, const QString& placeholder);
    void FillSquareLegend();
    void SquareTraitsChanged();
    SquarePicture::Texts SquarePictureTexts() const;

    PunnettCalculation calculation;
    BackgroundJob calculationJob{this};
    QPointer<QWidget> focusBeforeJob;
    FitTestTab* fitTest = nullptr; // the "Test" tab, a child of the page
    ComboBoxDelegate* combinationsDelegate = nullptr;      // column 0 of the Find tab's combinations
    ComboBoxDelegate* genesCombinationsDelegate = nullptr; // column 1 of the Traits tab's genes table
    int rowsPerPage = PunnettCalculation::RowsPerPage;

    // The results view: rows printed on the page shown, the view they were printed in, whether
    // a calculation is on show, and the genotypes of the trait phenotype Find shows.
    int printedRows = 0;
    int printedFirstRow = 0;
    bool printedSimulatedView = false;
    bool resultsShown = false;
    QVector<Traits::TraitGenotypeRow> shownTraitGenotypes;
    QLabel* label_ResultsOutdated = nullptr;
    QLabel* label_ResultsRange = nullptr;
    QMenu* menu_Results = nullptr;
    QTableWidget* menuTable = nullptr; // the table whose menu was opened last; none: the square
    QString menuSquareGenotype;        // the genotype of the square's cell the menu was opened on
    QAction* action_Copy = nullptr;
    QAction* action_CopyAll = nullptr;
    QAction* action_ExportCsv = nullptr;
    QAction* action_UseAsFirstParent = nullptr;
    QAction* action_UseAsSecondParent = nullptr;

    // The loaded traits file: its traits-section and genes-combinations lines.
    QStringList traitLines;
    QStringList combinationLines;

    GeneticModels squareModels;                    // of the last successful calculation
    QString squareFirst, squareSecond;             // its parents
    bool squareFromPhenotypes = false;             // its "From Phenotypes"
    bool squareStale = false;                      // the square shown is not yet that of squareModels
    std::shared_ptr<GeneticSquare::Square> square; // shown in punnettSquareView, or none
};
