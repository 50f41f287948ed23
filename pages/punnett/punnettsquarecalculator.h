#pragma once
#include "qextwidget.h"
#include "ui_punnettsquarecalculator.h"

#include <QString>

class ComboBoxDelegate;

// The Punnett square page: two parents, the result type and options on the left, the results
// table with its own scroll bar, the Find tab and the Traits tab on the right.
class PunnettSquareCalculator : public QExtWidget, private Ui::PunnettSquareCalculator {
    Q_OBJECT
public:
    explicit PunnettSquareCalculator(QWidget* parent = nullptr);
    ~PunnettSquareCalculator() override;

    void WriteSettings() override;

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

private:
    void ReadSettings();
    QString pageTitle() const;

    ComboBoxDelegate* combinationsDelegate = nullptr;      // column 0 of the Find tab's combinations
    ComboBoxDelegate* genesCombinationsDelegate = nullptr; // column 1 of the Traits tab's genes table
    int rowsPerPage = 27;
    bool modelsBuilt = false;
    bool traitsBuilt = false;
    bool traitPhenotypesBuilt = false;
};
