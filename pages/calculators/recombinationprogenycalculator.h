#pragma once
#include "qextwidget.h"

class RecombinationProgenyCalculator : public QExtWidget {
    Q_OBJECT
public:
    explicit RecombinationProgenyCalculator(QWidget* parent = nullptr);
    void WriteSettings() override;

public slots:
    void SaveToFile() override;
    void AppendToFile() override;
};
