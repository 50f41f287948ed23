#include "recombinationprogenycalculator.h"

RecombinationProgenyCalculator::RecombinationProgenyCalculator(QWidget* parent) : QExtWidget(parent) {}

void RecombinationProgenyCalculator::WriteSettings() {}
void RecombinationProgenyCalculator::SaveToFile() {}
void RecombinationProgenyCalculator::AppendToFile() {}
