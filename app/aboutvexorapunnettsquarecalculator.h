#pragma once
#include <QDialog>

namespace Ui {
class AboutVexoraPunnettSquareCalculator;
}

// The About box: product name, version, maker's notice and dedication. Window-modal; "Close"
// only hides it (the main window makes a new one for every "About...").
class AboutVexoraPunnettSquareCalculator : public QDialog {
    Q_OBJECT
public:
    explicit AboutVexoraPunnettSquareCalculator(QWidget* parent = nullptr);
    ~AboutVexoraPunnettSquareCalculator() override;

private:
    Ui::AboutVexoraPunnettSquareCalculator* ui;
};
