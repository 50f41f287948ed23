#include "fruitflysexcalculator.h"

FruitFlySexCalculator::FruitFlySexCalculator(QWidget* parent) : QExtWidget(parent) {}

void FruitFlySexCalculator::WriteSettings() {}
void FruitFlySexCalculator::SaveToFile() {}
void FruitFlySexCalculator::AppendToFile() {}
