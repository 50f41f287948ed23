#include "app/aboutvexorapunnettsquarecalculator.h"

#include "ui_aboutvexorapunnettsquarecalculator.h"

AboutVexoraPunnettSquareCalculator::AboutVexoraPunnettSquareCalculator(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::AboutVexoraPunnettSquareCalculator) {
    ui->setupUi(this);
    connect(ui->pushButton_Close, SIGNAL(clicked()), this, SLOT(close()));
}

AboutVexoraPunnettSquareCalculator::~AboutVexoraPunnettSquareCalculator() {
    delete ui;
}
