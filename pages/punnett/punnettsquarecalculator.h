#pragma once
#include "qextwidget.h"

class PunnettSquareCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit PunnettSquareCalculator(QWidget* parent = nullptr);
    void WriteSettings() override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
};
