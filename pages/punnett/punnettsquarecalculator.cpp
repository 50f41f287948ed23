#include "punnettsquarecalculator.h"

PunnettSquareCalculator::PunnettSquareCalculator(QWidget* parent) : QExtWidget(parent) { setWindowTitle(tr("PunnettSquareCalculator")); }

void PunnettSquareCalculator::WriteSettings() {}
void PunnettSquareCalculator::SaveToFile() {}
void PunnettSquareCalculator::AppendToFile() {}
