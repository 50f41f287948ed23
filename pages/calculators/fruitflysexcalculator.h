#pragma once
#include "qextwidget.h"

class FruitFlySexCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit FruitFlySexCalculator(QWidget* parent = nullptr);
    void WriteSettings() override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
};
