#pragma once
#include "app/base/qextwidget.h"

namespace Ui {
class RecombinationProgenyCalculator;
}

// The recombination progeny page: N = log(1-p) / log(1-r) progeny to screen for at least one
// recombinant; appends its last calculation to a file.
class RecombinationProgenyCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit RecombinationProgenyCalculator(QWidget* parent = nullptr);
    ~RecombinationProgenyCalculator() override;
    void WriteSettings() override;
    QString helpChapter() const override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
    void CalculateResults();
    void ClearResults();

private:
    Ui::RecombinationProgenyCalculator* ui;
    // Percentages and the rounded N of the last "Calculate"; zeros before the first one.
    double recombinationRate = 0;
    double confidence = 0;
    double progenyToScreen = 0;
};
