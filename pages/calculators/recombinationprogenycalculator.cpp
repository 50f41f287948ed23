/*
 * The recombination progeny page reads an expected recombination rate and a confidence, both
 * percentages. SmallCalculators turns them into the number of progeny to screen, which is shown in
 * a spin box. The three values of the last Calculate are kept in members, and AppendToFile writes
 * them as one record through SmallPageSaving; SaveToFile first asks for the path.
 */
#include "pages/calculators/recombinationprogenycalculator.h"

#include "app/base/enterkey.h"
#include "app/base/guard.h"
#include "genetics/smallcalculators.h"
#include "pages/calculators/smallpagesaving.h"
#include "ui_recombinationprogenycalculator.h"

#include <QTextStream>

namespace {

// The spin boxes accept only values strictly between 0 and 100 percent. With the header's N =
// log(1-p)/log(1-r), a rate of 0 would divide by log(1) = 0 and a confidence of 100 would take
// log(0).
constexpr double kMinimumPercent = 0.000001;
constexpr double kMaximumPercent = 99.999999;
constexpr double kStartRate = 0.000001;
constexpr double kStartConfidence = 99;

// This page's messages carry different titles depending on where they come from.
SmallPageSaving::Titles titles() {
    const QString genes = QStringLiteral("Genes Recombination Calculator");
    SmallPageSaving::Titles t;
    // The save, append and write-failure messages each get their own titles here, unlike on the
    // fruit-fly page.
    t.saveGuard.allocTitle = QStringLiteral("Genes Recombination Calculatoror");
    t.saveGuard.otherTitle = QStringLiteral("Punnett Square Calculator");
    t.appendGuard.allocTitle = genes;
    t.appendGuard.otherTitle = genes;
    t.writeFailed = QStringLiteral("Punnett Squre Calculator");
    return t;
}

} // namespace

RecombinationProgenyCalculator::RecombinationProgenyCalculator(QWidget* parent)
    : QExtWidget(parent), ui(new Ui::RecombinationProgenyCalculator) {
    ui->setupUi(this);
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_ExpextedRecombinationRate, ui->doubleSpinBox_Confidence}) {
        // Six decimals let the spin boxes show and hold the 0.000001 bound.
        box->setDecimals(6);
        box->setRange(kMinimumPercent, kMaximumPercent);
    }
    ui->doubleSpinBox_ExpextedRecombinationRate->setValue(kStartRate);
    ui->doubleSpinBox_Confidence->setValue(kStartConfidence);
    connect(ui->pushButton_Calculate, SIGNAL(clicked()), this, SLOT(CalculateResults()));
    connect(ui->pushButton_Clear, SIGNAL(clicked()), this, SLOT(ClearResults()));
    clickOnEnter(this, ui->pushButton_Calculate);
}

RecombinationProgenyCalculator::~RecombinationProgenyCalculator() {
    delete ui;
}

// The page keeps no options.
void RecombinationProgenyCalculator::WriteSettings() {}

QString RecombinationProgenyCalculator::helpChapter() const {
    return QStringLiteral("Recombination progeny.html");
}

void RecombinationProgenyCalculator::SaveToFile() {
    SmallPageSaving::saveToFile(this, titles());
}

void RecombinationProgenyCalculator::AppendToFile() {
    SmallPageSaving::appendToFile(
        this, titles(), [this](QTextStream& stream, const std::function<void(int)>& progress) {
            SmallCalculators::ProgenyLabels labels;
            labels.rate = tr("Expected Recombination Rate(%) = ");
            labels.confidence = tr("Confidence(%) = ");
            labels.progeny = tr("Number of progeny to screen = ");
            SmallCalculators::writeProgenyRecord(stream, recombinationRate, confidence, progenyToScreen,
                                                 labels, progress);
        });
}

void RecombinationProgenyCalculator::CalculateResults() {
    GuardTexts texts;
    // Only the titles and the allocation text are set; the other text stays at the default
    // GuardTexts gives it.
    texts.allocTitle = texts.otherTitle = QStringLiteral("Genes Recombination Calculator");
    texts.allocText = QStringLiteral("Unexpected error");
    runGuarded(this, texts, [this] {
        recombinationRate = ui->doubleSpinBox_ExpextedRecombinationRate->value();
        confidence = ui->doubleSpinBox_Confidence->value();
        // For example, a rate of 1% and a confidence of 99% give log(0.01)/log(0.99) ≈ 458.2 by
        // the header's formula.
        progenyToScreen = SmallCalculators::progenyToScreen(recombinationRate, confidence);
        // The spin box holds an int, so any fraction is dropped here, while the member keeps the
        // double that goes to the file.
        ui->spinBox_NumberOfProgenyToScreen->setValue(int(progenyToScreen));
    });
}

void RecombinationProgenyCalculator::ClearResults() {
    ui->spinBox_NumberOfProgenyToScreen->setValue(0);
    ui->doubleSpinBox_ExpextedRecombinationRate->setValue(kStartRate);
    ui->doubleSpinBox_Confidence->setValue(kStartConfidence);
}
