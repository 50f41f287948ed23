/*
 * The fruit-fly sex page reads the ploidy and the X-chromosome count, classifies them through
 * SmallCalculators and shows the class name. SmallPageSaving appends one record made of the counts
 * read at the last Calculate and the label's current text. Saving asks for a file and then calls
 * AppendToFile, which writes to the path set by that save or by an earlier one.
 */
#include "pages/calculators/fruitflysexcalculator.h"

#include "app/base/enterkey.h"
#include "app/base/guard.h"
#include "genetics/smallcalculators.h"
#include "pages/calculators/smallpagesaving.h"
#include "ui_fruitflysexcalculator.h"

#include <QTextStream>

namespace {

const QString& pageTitle() {
    static const QString title = QStringLiteral("Fruit Fly Sex Calculator");
    return title;
}

// Every message this page raises carries the page title, whether it comes from either guard or
// from a failed write.
SmallPageSaving::Titles titles() {
    SmallPageSaving::Titles t;
    t.saveGuard.allocTitle = t.saveGuard.otherTitle = pageTitle();
    t.appendGuard.allocTitle = t.appendGuard.otherTitle = pageTitle();
    t.writeFailed = pageTitle();
    return t;
}

} // namespace

FruitFlySexCalculator::FruitFlySexCalculator(QWidget* parent)
    : QExtWidget(parent), ui(new Ui::FruitFlySexCalculator) {
    ui->setupUi(this);
    connect(ui->pushButton_Calculate, SIGNAL(clicked()), this, SLOT(CalculateResults()));
    connect(ui->pushButton_Clear, SIGNAL(clicked()), this, SLOT(ClearResults()));
    // Enter anywhere on the page presses Calculate.
    clickOnEnter(this, ui->pushButton_Calculate);
}

FruitFlySexCalculator::~FruitFlySexCalculator() {
    delete ui;
}

// The page keeps no options.
void FruitFlySexCalculator::WriteSettings() {}

QString FruitFlySexCalculator::helpChapter() const {
    return QStringLiteral("Fruit fly sex.html");
}

void FruitFlySexCalculator::SaveToFile() {
    SmallPageSaving::saveToFile(this, titles());
}

void FruitFlySexCalculator::AppendToFile() {
    SmallPageSaving::appendToFile(
        this, titles(), [this](QTextStream& stream, const std::function<void(int)>& progress) {
            SmallCalculators::FlySexLabels labels;
            labels.ploidy = tr("Ploidy = ");
            labels.xChromosomes = tr("X - chromosomes = ");
            labels.sex = tr("Sex = ");
            // The sex is taken from the label rather than recomputed, so a record written after
            // Clear holds the last counts but an empty sex.
            SmallCalculators::writeFlySexRecord(stream, ploidy, xChromosomes, ui->label_SexVal->text(),
                                                labels, progress);
        });
}

void FruitFlySexCalculator::CalculateResults() {
    runGuarded(this, pageTitle(), QStringLiteral("Unexpected error"), [this] {
        // The counts are stored in the members before classifying, so a later append writes the
        // same inputs that produced the label.
        ploidy = ui->spinBox_Ploidy->value();
        xChromosomes = ui->spinBox_XChromosomes->value();
        QString text;
        switch (SmallCalculators::classifyFlySex(xChromosomes, ploidy)) {
        case SmallCalculators::FlySex::Female:
            text = tr("Female");
            break;
        case SmallCalculators::FlySex::Male:
            text = tr("Male");
            break;
        case SmallCalculators::FlySex::Superfemale:
            text = tr("Superfemale");
            break;
        case SmallCalculators::FlySex::Supermale:
            text = tr("Supermale");
            break;
        case SmallCalculators::FlySex::Intersex:
            text = tr("Intersex");
            break;
        case SmallCalculators::FlySex::None:
            // Between the classes: no result rather than an older one left standing.
            break;
        }
        ui->label_SexVal->setText(text);
    });
}

void FruitFlySexCalculator::ClearResults() {
    ui->label_SexVal->setText(QString());
    // Clear restores a ploidy of 2 and one X chromosome but keeps the stored counts of the last
    // calculation.
    ui->spinBox_Ploidy->setValue(2);
    ui->spinBox_XChromosomes->setValue(1);
}
