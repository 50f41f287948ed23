#include "app/vexorapunnettsquarecalculator.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    auto* window = new VexoraPunnettSquareCalculator();
    window->setWindowIcon(VexoraPunnettSquareCalculator::applicationIcon());
    window->show();
    return application.exec();
}
