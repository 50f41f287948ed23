#pragma once
#include "app/base/qextwidget.h"

namespace Ui {
class FruitFlySexCalculator;
}

// The fruit-fly sex page: classifies C = X / P and appends its last calculation to a file.
class FruitFlySexCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit FruitFlySexCalculator(QWidget* parent = nullptr);
    ~FruitFlySexCalculator() override;
    void WriteSettings() override;
    QString helpChapter() const override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
    void CalculateResults();
    void ClearResults();

private:
    Ui::FruitFlySexCalculator* ui;
    // Read at the last "Calculate"; a save before any calculation writes zeros.
    int ploidy = 0;
    int xChromosomes = 0;
};
