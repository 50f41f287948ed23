#pragma once
#include "qextwidget.h"

class CrossingOverMapCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit CrossingOverMapCalculator(QWidget* parent = nullptr);
    void WriteSettings() override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
};
