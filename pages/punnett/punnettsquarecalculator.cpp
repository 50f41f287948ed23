#include "punnettsquarecalculator.h"

#include "appsettings.h"
#include "comboboxdelegate.h"
#include "guard.h"
#include "messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

namespace {

// The result types as the settings store names them, in the order of their radio buttons.
const char* const typeNames[] = {"GametesFirst", "GametesSecond", "Genotypes", "Phenotypes",
                                 "TraitsPhenotypes"};

} // namespace

PunnettSquareCalculator::PunnettSquareCalculator(QWidget* parent) : QExtWidget(parent) {
    setupUi(this);
    ReadSettings();

    verticalScrollBar_Results->setTracking(false);
    verticalScrollBar_Results->setFocusPolicy(Qt::StrongFocus);

    for (QTableWidget* table :
         {tableWidget_Results, tableWidget_TraitsGenotypes, tableWidget_ObjectsCombinations,
          tableWidget_Traits, tableWidget_GenesCombinations})
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(pushButton_CalculateResults, SIGNAL(clicked()), this, SLOT(pushButtonCalculateResults()));
    connect(verticalScrollBar_Results, SIGNAL(valueChanged(int)), this,
            SLOT(verticalScrollBarCalculateResults(int)));
    connect(pushButton_Find, SIGNAL(clicked()), this, SLOT(CalculateFindResults()));
    connect(pushButton_ClearResults, SIGNAL(clicked()), this, SLOT(ClearResults()));
    connect(pushButton_CloseFile, SIGNAL(clicked()), this, SLOT(CloseTraitFile()));
    connect(lineEdit_FirstParentGenotype, SIGNAL(textChanged(QString)), this, SLOT(ClearIndicators()));
    connect(lineEdit_SecondParentGenotype, SIGNAL(textChanged(QString)), this, SLOT(ClearIndicators()));
    connect(checkBox_TraitsPhenotypes, SIGNAL(stateChanged(int)), this, SLOT(ClearIndicatorsTraits()));
    connect(toolButton_InsertFirstParent, SIGNAL(clicked()), this, SLOT(InsertFirstParentClipboard()));
    connect(toolButton_InsertSecondParent, SIGNAL(clicked()), this, SLOT(InsertSecondParentClipboard()));
    connect(toolButton_EraseFirstParent, SIGNAL(clicked()), this, SLOT(EraseFirstParentGenotype()));
    connect(toolButton_EraseSecondParent, SIGNAL(clicked()), this, SLOT(EraseSecondParentGenotype()));
    connect(pushButton_OpenFile, SIGNAL(clicked()), this, SLOT(OpenTraitsFile()));
    connect(pushButton_ToFirst, SIGNAL(clicked()), this, SLOT(ToFirstParentGenotype()));
    connect(pushButton_ToSecond, SIGNAL(clicked()), this, SLOT(ToSecondParentGenotype()));

    combinationsDelegate = new ComboBoxDelegate(this);
    tableWidget_ObjectsCombinations->setItemDelegateForColumn(0, combinationsDelegate);
    genesCombinationsDelegate = new ComboBoxDelegate(this);
    tableWidget_GenesCombinations->setItemDelegateForColumn(1, genesCombinationsDelegate);

    rowsPerPage = 27;
}

PunnettSquareCalculator::~PunnettSquareCalculator() = default;

QString PunnettSquareCalculator::pageTitle() const {
    return tr("Punnett Square Calculator");
}

// ---------------------------------------------------------------------------------------------
// Settings

void PunnettSquareCalculator::ReadSettings() {
    const auto settings = AppSettings::open();
    const QString type =
        settings->value(QStringLiteral("punnett/Type"), QStringLiteral("Phenotypes")).toString();
    QRadioButton* const radios[] = {radioButton_GametesFirst, radioButton_GametesSecond,
                                    radioButton_Genotypes, radioButton_Phenotypes,
                                    radioButton_TraitsPhenotypes};
    for (int i = 0; i < 5; ++i)
        if (type == QLatin1String(typeNames[i]))
            radios[i]->setChecked(true);
    checkBox_TraitsPhenotypes->setCheckState(
        settings->value(QStringLiteral("punnett/FromPhenotypes"), false).toBool() ? Qt::Checked
                                                                                  : Qt::Unchecked);
    spinBox_AllelStep->setValue(settings->value(QStringLiteral("punnett/LettersInAllel"), 1).toInt());
    checkBox_RandomStatistic->setChecked(
        settings->value(QStringLiteral("punnett/RandomStatistic"), false).toBool());
    spinBox_SampleSize->setValue(settings->value(QStringLiteral("punnett/SampleSize"), 0).toInt());
}

void PunnettSquareCalculator::WriteSettings() {
    const auto settings = AppSettings::open();
    const QRadioButton* const radios[] = {radioButton_GametesFirst, radioButton_GametesSecond,
                                          radioButton_Genotypes, radioButton_Phenotypes,
                                          radioButton_TraitsPhenotypes};
    QString type;
    for (int i = 0; i < 5; ++i)
        if (radios[i]->isChecked())
            type = QLatin1String(typeNames[i]);
    settings->setValue(QStringLiteral("punnett/Type"), type);
    settings->setValue(QStringLiteral("punnett/FromPhenotypes"),
                       checkBox_TraitsPhenotypes->checkState() != Qt::Unchecked);
    settings->setValue(QStringLiteral("punnett/LettersInAllel"), spinBox_AllelStep->value());
    settings->setValue(QStringLiteral("punnett/RandomStatistic"), checkBox_RandomStatistic->isChecked());
    settings->setValue(QStringLiteral("punnett/SampleSize"), spinBox_SampleSize->value());
}

// ---------------------------------------------------------------------------------------------
// Calculation

void PunnettSquareCalculator::pushButtonCalculateResults() {
    tableWidget_TraitsGenotypes->setRowCount(0);
    lineEdit_Frequency->clear();
    lineEdit_Ratio->clear();
    spinBox_Counter->setValue(0);
    CalculateResults(0, true);
}

void PunnettSquareCalculator::CalculateResults(int firstRow, bool recalculate) {
    Q_UNUSED(firstRow)
    Q_UNUSED(recalculate)
}

void PunnettSquareCalculator::verticalScrollBarCalculateResults(int value) {
    CalculateResults(value, false);
}

void PunnettSquareCalculator::ClearResults() {
    runGuarded(this, pageTitle(), tr("Unexpected error"), [&] {
        verticalScrollBar_Results->setValue(0);
        verticalScrollBar_Results->setEnabled(false);
        tableWidget_Results->clear();
        tableWidget_ObjectsCombinations->setRowCount(0);
        tableWidget_TraitsGenotypes->setRowCount(0);
        tableWidget_Results->setHorizontalHeaderLabels({tr("Type"), tr("Ratio"), tr("Probability (%)")});
        lineEdit_Total->clear();
        lineEdit_Unique->clear();
        lineEdit_Frequency->clear();
        lineEdit_Ratio->clear();
        spinBox_SampleSize->setValue(0);
        spinBox_Counter->setValue(0);
        traitsBuilt = false;
        traitPhenotypesBuilt = false;
        modelsBuilt = false;
    });
}

void PunnettSquareCalculator::ClearIndicators() {
    traitsBuilt = false;
    traitPhenotypesBuilt = false;
    modelsBuilt = false;
}

void PunnettSquareCalculator::ClearIndicatorsTraits() {
    traitPhenotypesBuilt = false;
}

// ---------------------------------------------------------------------------------------------
// Find

void PunnettSquareCalculator::CalculateFindResults() {}

// ---------------------------------------------------------------------------------------------
// Parent fields: paste from the clipboard and erase

void PunnettSquareCalculator::InsertFirstParentClipboard() {
    runGuarded(this, pageTitle(), tr("Unexpected error"), [&] {
        lineEdit_FirstParentGenotype->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    });
}

void PunnettSquareCalculator::InsertSecondParentClipboard() {
    runGuarded(this, pageTitle(), tr("Unexpected error"), [&] {
        lineEdit_SecondParentGenotype->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    });
}

void PunnettSquareCalculator::EraseFirstParentGenotype() {
    lineEdit_FirstParentGenotype->setText(QString());
}

void PunnettSquareCalculator::EraseSecondParentGenotype() {
    lineEdit_SecondParentGenotype->setText(QString());
}

// ---------------------------------------------------------------------------------------------
// Traits files. Not built yet: the Traits tab's buttons are wired but do nothing so far.

void PunnettSquareCalculator::OpenTraitsFile() {
    // TODO(traits): open a traits file and fill the Traits tab.
}

void PunnettSquareCalculator::CloseTraitFile() {
    // TODO(traits): forget the traits file and empty the Traits tab.
}

void PunnettSquareCalculator::ToFirstParentGenotype() {
    // TODO(traits): lineEdit_FirstParentGenotype := ToParentGenotype().
}

void PunnettSquareCalculator::ToSecondParentGenotype() {
    // TODO(traits): lineEdit_SecondParentGenotype := ToParentGenotype().
}

QString PunnettSquareCalculator::ToParentGenotype() {
    // TODO(traits): the chosen genotypes of the genes-combinations table, joined.
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Saving

void PunnettSquareCalculator::SaveToFile() {}

void PunnettSquareCalculator::AppendToFile() {}
