/*
 * Sets up the About dialog's generated form, puts "Version " and the number from Version::number()
 * into label_3, and makes the Close button call close(); the destructor deletes ui.
 */
#include "app/aboutvexorapunnettsquarecalculator.h"

#include "ui_aboutvexorapunnettsquarecalculator.h"
#include "version/version.h"

AboutVexoraPunnettSquareCalculator::AboutVexoraPunnettSquareCalculator(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::AboutVexoraPunnettSquareCalculator) {
    ui->setupUi(this);
    ui->label_3->setText(tr("Version %1").arg(Version::number()));
    connect(ui->pushButton_Close, SIGNAL(clicked()), this, SLOT(close()));
}

AboutVexoraPunnettSquareCalculator::~AboutVexoraPunnettSquareCalculator() {
    delete ui;
}
