#include "vexorapunnettsquarecalculator.h"

#include "crossingovermapcalculator.h"
#include "fruitflysexcalculator.h"
#include "punnettsquarecalculator.h"
#include "recombinationprogenycalculator.h"

#include <QStackedWidget>

VexoraPunnettSquareCalculator::VexoraPunnettSquareCalculator(QWidget* parent) : QMainWindow(parent) {
    pages << new PunnettSquareCalculator() << new CrossingOverMapCalculator() << new FruitFlySexCalculator()
          << new RecombinationProgenyCalculator();
    stackedWidget = new QStackedWidget();
    for (QExtWidget* page : pages)
        stackedWidget->addWidget(page);
    setCentralWidget(stackedWidget);
}

QIcon VexoraPunnettSquareCalculator::applicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/images/VexoraPunnettSquareCalculator%1.png").arg(size), QSize(size, size));
    return icon;
}
