#include "crossingovermapcalculator.h"

CrossingOverMapCalculator::CrossingOverMapCalculator(QWidget* parent) : QExtWidget(parent) { setWindowTitle(tr("CrossingOverMapCalculator")); }

void CrossingOverMapCalculator::WriteSettings() {}
void CrossingOverMapCalculator::SaveToFile() {}
void CrossingOverMapCalculator::AppendToFile() {}
