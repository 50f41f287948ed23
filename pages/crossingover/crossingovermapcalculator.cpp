/*
 * The crossing-over page maps two or three linked genes. The user names each gene's dominant and
 * recessive symbols, and CalculatePhenotypes builds the phenotype classes from them. After the
 * user enters an amount for each class, CalculateResults runs CrossingOver::Analyse and shows the
 * pair frequencies, distance, parent genotypes, gene order, double crossovers, coincidence, a
 * linkage map and the tests of independence. genesNumber sets the tables' row counts, and the gene
 * lists, the classes and phenotypesNumber carry one step into the next. The clears cascade from
 * genes to phenotypes to results.
 */
#include "pages/crossingover/crossingovermapcalculator.h"
#include "ui_crossingovermapcalculator.h"

#include "genetics/crossingover.h"
#include "genetics/linkagetest.h"
#include "app/base/filedialog.h"
#include "app/base/enterkey.h"
#include "app/base/guard.h"
#include "app/base/messagebox.h"
#include "app/base/recordfile.h"
#include "pages/crossingover/linkagemapview.h"
#include "pages/crossingover/spinboxdelegate.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidgetItem>
#include <QTextStream>

namespace {

// A cell the user never touched has no item, so it reads as an empty string.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->data(Qt::DisplayRole).toString() : QString();
}

// Empties a table (items and header items) but keeps its rows and columns.
void clearTable(QTableWidget* table, const QString& first, const QString& second) {
    // clear() also removes the header items, so the two column titles are set again.
    table->clear();
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(first));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(second));
}

} // namespace

CrossingOverMapCalculator::CrossingOverMapCalculator(QWidget* parent)
    : QExtWidget(parent), ui(new Ui::CrossingOverMapCalculator) {
    ui->setupUi(this);
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_Distance, ui->doubleSpinBox_DblCrossT,
                                ui->doubleSpinBox_DblCrossP, ui->doubleSpinBox_Coincidence})
        box->setDecimals(6);
    connect(ui->pushButton_CalculatePhenotypes, SIGNAL(clicked()), this, SLOT(CalculatePhenotypes()));
    connect(ui->pushButton_CalculateResults, SIGNAL(clicked()), this, SLOT(CalculateResults()));
    connect(ui->pushButton_ClearGenes, SIGNAL(clicked()), this, SLOT(ClearGenes()));
    connect(ui->pushButton_ClearPhenotypes, SIGNAL(clicked()), this, SLOT(ClearPhenotypes()));
    connect(ui->radioButton_ThreeGenes, SIGNAL(clicked()), this, SLOT(RowsChangeThreeGenes()));
    connect(ui->radioButton_TwoGenes, SIGNAL(clicked()), this, SLOT(RowsChangeTwoGenes()));
    // Column 1 of the phenotypes holds the amounts, edited through SpinBoxDelegate.
    ui->tableWidget_Phenotypes->setItemDelegateForColumn(1, new SpinBoxDelegate(this));
    // Enter in the genes table makes the phenotypes; anywhere else it calculates the results.
    clickOnEnter(this, ui->pushButton_CalculateResults);
    clickOnEnter(ui->tableWidget_Genes, ui->pushButton_CalculatePhenotypes);
    ui->tableWidget_Genes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The gene pairs are short: the frequencies take the rest of the width.
    ui->tableWidget_GenesPairs->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->tableWidget_GenesPairs->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Rows as low as the header allows, so that every table shows all its rows at the page's
    // minimum size.
    for (QTableWidget* table :
         {ui->tableWidget_Genes, ui->tableWidget_Phenotypes, ui->tableWidget_GenesPairs})
        table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
    // The genes table is no taller than its three rows and wide enough for its headers.
    QTableWidget* genes = ui->tableWidget_Genes;
    // Header height plus three rows plus both frames: with a 24-pixel header, 20-pixel rows and
    // 1-pixel frames that is 24 + 60 + 2 = 86 pixels.
    genes->setMaximumHeight(genes->horizontalHeader()->sizeHint().height() +
                            3 * genes->verticalHeader()->defaultSectionSize() + 2 * genes->frameWidth());
    // The two columns share the width equally.
    const QHeaderView* header = genes->horizontalHeader();
    // Both columns get the larger of the two header hints, so neither title is cut: hints of 90
    // and 110 give 220, plus the row header and the frames.
    genes->setMinimumWidth(genes->verticalHeader()->sizeHint().width() +
                           2 * qMax(header->sectionSizeHint(0), header->sectionSizeHint(1)) +
                           2 * genes->frameWidth());
    // The results table always shows its three rows.
    QTableWidget* pairs = ui->tableWidget_GenesPairs;
    // A minimum rather than a maximum, so the results table can grow with the page.
    pairs->setMinimumHeight(pairs->horizontalHeader()->sizeHint().height() +
                            3 * pairs->verticalHeader()->defaultSectionSize() + 2 * pairs->frameWidth());
    // The pairs of three genes: all three rows in view, the columns as wide as their texts.
    QTableWidget* independence = ui->tableWidget_Independence;
    independence->verticalHeader()->setDefaultSectionSize(independence->verticalHeader()->minimumSectionSize());
    independence->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    independence->horizontalHeader()->setStretchLastSection(true);
    independence->setMinimumHeight(independence->horizontalHeader()->sizeHint().height() +
                                   3 * independence->verticalHeader()->defaultSectionSize() +
                                   2 * independence->frameWidth());
    // Equal minimum and maximum heights fix the table at exactly three rows.
    independence->setMaximumHeight(independence->minimumHeight());
    // Wide enough for the pairs in its row headers and for what the columns hold: a chi-square
    // such as "1234" and a p-value such as "< 0.001".
    const QFontMetrics metrics = independence->fontMetrics();
    const QString widest[] = {QStringLiteral("1234"), QStringLiteral("< 0.001")};
    // Room for the focus-frame margin on each side of the text, plus four pixels.
    const int padding = 2 * independence->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
    // The row header is sized by the text "abc", for the pair names it shows.
    int width = 2 * independence->frameWidth() + metrics.horizontalAdvance(QStringLiteral("abc")) + padding;
    // Each column takes the wider of its header hint and its sample text plus padding: a
    // chi-square in column 0 and a p-value in column 1.
    for (int c = 0; c < independence->columnCount(); ++c)
        width += qMax(independence->horizontalHeader()->sectionSizeHint(c),
                      metrics.horizontalAdvance(widest[c]) + padding);
    independence->setMinimumWidth(width);
    // The map of the genes, between the test of independence and the help (which scrolls).
    auto* mapBox = new QGroupBox(tr("Linkage map"), this);
    mapBox->setObjectName(QStringLiteral("groupBox_LinkageMap"));
    mapBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* mapLayout = new QVBoxLayout(mapBox);
    linkageMapView = new LinkageMapView(mapBox);
    // The map view gets the page title as its export text.
    linkageMapView->setExportTexts(title());
    mapLayout->addWidget(linkageMapView);
    ui->verticalLayout_Side->insertWidget(ui->verticalLayout_Side->indexOf(ui->scrollArea_Help), mapBox);
    // The page starts in three-gene mode, and the independence widgets are switched to match.
    genesNumber = 3;
    showIndependenceWidgetsOfMode();
}

CrossingOverMapCalculator::~CrossingOverMapCalculator() {
    delete ui;
}

void CrossingOverMapCalculator::WriteSettings() {}

QString CrossingOverMapCalculator::helpChapter() const {
    return QStringLiteral("Crossing over.html");
}

QString CrossingOverMapCalculator::title() const {
    return tr("Crossingover Map Calculator");
}

GuardTexts CrossingOverMapCalculator::guardTexts() const {
    GuardTexts texts;
    texts.allocTitle = title();
    texts.allocText = tr("Cannot allocate mamory");
    texts.otherTitle = title();
    texts.otherText = tr("Unexpected error");
    return texts;
}

void CrossingOverMapCalculator::SaveToFile() {
    runGuarded(this, guardTexts(), [&] {
        const QString name = FileDialog::getSaveFileName(
            this, tr("Save to file"), FileDialog::resultsFolder(), tr("Saving files (*.txt)"));
        if (name.isEmpty())
            return;
        SetFilePath(name);
        // A direct call, so saving writes the record to the chosen file at once; later appends go
        // to the same path.
        AppendToFile();
    });
}

void CrossingOverMapCalculator::AppendToFile() {
    runGuarded(this, guardTexts(), [&] {
        const QString path = GetFilePath();
        if (path.isEmpty())
            return;

        // The record is what the widgets show now; a cell without an item is written empty.
        CrossingOver::MapRecord record;
        // Only the rows of the current mode are written: 2 or 3 genes and phenotypesNumber
        // phenotype rows, which is 0 until the phenotypes are calculated.
        for (int r = 0; r < genesNumber; ++r)
            record.genes.append(
                qMakePair(cellText(ui->tableWidget_Genes, r, 0), cellText(ui->tableWidget_Genes, r, 1)));
        for (int r = 0; r < phenotypesNumber; ++r)
            record.phenotypes.append(qMakePair(cellText(ui->tableWidget_Phenotypes, r, 0),
                                               cellText(ui->tableWidget_Phenotypes, r, 1)));
        // The results take every row of their table: one row for two genes, three for three genes.
        for (int r = 0; r < ui->tableWidget_GenesPairs->rowCount(); ++r)
            record.results.append(qMakePair(cellText(ui->tableWidget_GenesPairs, r, 0),
                                            cellText(ui->tableWidget_GenesPairs, r, 1)));
        record.distance = ui->doubleSpinBox_Distance->value();
        record.firstParent = ui->lineEdit_FirstParent->text();
        record.secondParent = ui->lineEdit_SecondParent->text();
        record.geneOrder = ui->lineEdit_Map->text();
        record.doubleCrossTheoretical = ui->doubleSpinBox_DblCrossT->value();
        record.doubleCrossObserved = ui->doubleSpinBox_DblCrossP->value();
        record.coincidence = ui->doubleSpinBox_Coincidence->value();

        CrossingOver::MapRecordLabels labels;
        labels.genesAndPhenotypes = tr("Genes and phenotypes:");
        labels.dominantGene = tr("Dominant gene = ");
        labels.phenotype = tr("Phenotype = ");
        labels.results = tr("Results:");
        labels.genes = tr("Genes = ");
        labels.mapDistance = tr("Map Distance (m.u.): ");
        labels.parents = tr("Parents genotypes: ");
        labels.geneOrder = tr("Genes localization map: ");
        labels.doubleCrossTheoretical = tr("Double crossig-over (teor.): ");
        labels.doubleCrossObserved = tr("Double crossig-over (prac.): ");
        labels.coincidence = tr("Coincidence: ");

        const AppendStatus status = appendRecord(path, [&](QTextStream& out) {
            // The dialog's range runs to 8; it starts at 1, and WriteMapRecord moves it on through
            // its callback.
            SaveProgress progress(this, tr("Saving file..."), tr("Cancel"), 8);
            progress.setValue(1);
            CrossingOver::WriteMapRecord(out, record, labels, [&](int value) { progress.setValue(value); });
            // The record is complete by now: cancelling has nothing left to skip.
            progress.processEvents();
            progress.wasCanceled();
        });
        // On failure, the warning names the path and the error text from appendRecord.
        if (!status.ok())
            MessageBox::warning(this, title(),
                                tr("Cannot write file: ") + path + QLatin1Char(' ') + status.errorString);
    });
}

void CrossingOverMapCalculator::CalculatePhenotypes() {
    runGuarded(this, guardTexts(), [&] {
        // Everything from the last gene reading is reset first, so a gene row missing a symbol
        // leaves phenotypesNumber at 0, and CalculateResults then does nothing.
        dominantGenes.clear();
        recessiveGenes.clear();
        phenotypeClasses.clear();
        phenotypesNumber = 0;
        // A gene without both symbols stops here without a message.
        for (int r = 0; r < genesNumber; ++r) {
            const QTableWidgetItem* dominant = ui->tableWidget_Genes->item(r, 0);
            if (!dominant || dominant->text().isEmpty())
                return;
            dominantGenes.append(dominant->text());
            const QTableWidgetItem* recessive = ui->tableWidget_Genes->item(r, 1);
            if (!recessive || recessive->text().isEmpty())
                return;
            recessiveGenes.append(recessive->text());
        }
        // Built from the dominant and recessive lists in gene order; each class is a list of
        // symbols that the table shows joined with no separator.
        phenotypeClasses = CrossingOver::PhenotypeClasses(dominantGenes, recessiveGenes);
        phenotypesNumber = phenotypeClasses.size();

        // The old phenotype rows, and the results with them, are cleared only after the classes
        // are built; ClearPhenotypes leaves the members alone.
        ClearPhenotypes();
        for (int r = 0; r < phenotypesNumber; ++r)
            ui->tableWidget_Phenotypes->setItem(r, 0,
                                                new QTableWidgetItem(phenotypeClasses[r].join(QString())));
        // Column 0 is widened to fit the longest class name.
        ui->tableWidget_Phenotypes->resizeColumnToContents(0);
    });
}

void CrossingOverMapCalculator::CalculateResults() {
    runGuarded(this, guardTexts(), [&] {
        // The old results are cleared first, so any early return or caught error leaves the
        // results empty.
        ClearResults();
        if (phenotypesNumber == 0)
            return;
        QVector<double> amounts;
        for (int r = 0; r < phenotypesNumber; ++r) {
            // An amount cell that was never edited has no item, and the calculation stops without
            // a message.
            const QTableWidgetItem* item = ui->tableWidget_Phenotypes->item(r, 1);
            if (!item)
                return;
            // EditRole gives the stored amount as a number.
            amounts.append(item->data(Qt::EditRole).toDouble());
        }
        try {
            const CrossingOver::MapResult result =
                CrossingOver::Analyse(phenotypeClasses, amounts, genesNumber, recessiveGenes);
            showResult(result);
            showIndependence(amounts, result);
        } catch (CrossingOver::EmptyAmount& e) {
            MessageBox::warning(
                this, title(), tr("Error ") + tr("Error! Amount of phenotype: ") + e.Class().join(QString()));
        } catch (CrossingOver::IncorrectAmounts&) {
            MessageBox::warning(this, title(), tr("Error ") + tr("Error! Amounts of phenotypes incorrect!"));
        }
    });
}

void CrossingOverMapCalculator::showResult(const CrossingOver::MapResult& result) {
    // showResult clears again, which also empties the independence widgets, so showIndependence
    // must run after it.
    ClearResults();
    QTableWidget* table = ui->tableWidget_GenesPairs;
    // Rows beyond the table's row count are dropped.
    for (int r = 0; r < result.rows.size() && r < table->rowCount(); ++r) {
        auto* genes = new QTableWidgetItem(QString());
        auto* frequency = new QTableWidgetItem(QString());
        table->setItem(r, 0, genes);
        table->setItem(r, 1, frequency);
        genes->setData(Qt::DisplayRole, result.rows[r].genes);
        // The frequency is stored as a number under EditRole, and the gene pair as display text.
        frequency->setData(Qt::EditRole, result.rows[r].frequency);
    }
    ui->doubleSpinBox_Distance->setValue(result.distance);
    ui->lineEdit_FirstParent->setText(result.firstParent);
    ui->lineEdit_SecondParent->setText(result.secondParent);
    ui->lineEdit_Map->setText(result.geneOrder);
    ui->doubleSpinBox_DblCrossT->setValue(result.doubleCrossTheoretical);
    ui->doubleSpinBox_DblCrossP->setValue(result.doubleCrossObserved);
    ui->doubleSpinBox_Coincidence->setValue(result.coincidence);
    // The linkage map is drawn from the same result.
    linkageMapView->setMap(CrossingOver::MapOf(result));
}

void CrossingOverMapCalculator::showIndependence(const QVector<double>& amounts,
                                                 const CrossingOver::MapResult& result) {
    clearIndependence();
    const auto translate = [](const char* source) { return QCoreApplication::translate("GoodnessOfFit", source); };
    const auto pText = [](double p) {
        // Below 0.001 the table shows "< 0.001" instead of the formatted value; the two-gene line
        // edit below uses FormatPValue directly.
        return p < 0.001 ? QStringLiteral("< 0.001") : GoodnessOfFit::FormatPValue(p);
    };
    if (genesNumber == 2) {
        // The recessive symbols are joined into one string to name the pair; without a test, the
        // cleared widgets stay empty.
        const std::optional<CrossingOver::IndependenceTest> test =
            CrossingOver::TestIndependence(amounts, recessiveGenes.join(QString()));
        if (!test)
            return;
        ui->lineEdit_IndependenceChiSquare->setText(GoodnessOfFit::FormatChiSquare(test->chiSquare));
        ui->lineEdit_IndependencePValue->setText(GoodnessOfFit::FormatPValue(test->pValue));
        setIndependenceVerdict(CrossingOver::IndependenceVerdict(*test, translate));
        return;
    }
    // For three genes, each pair gets a test, shown one per row up to the table's three rows.
    const QVector<CrossingOver::IndependenceTest> tests = CrossingOver::PairwiseIndependence(amounts, recessiveGenes);
    // Each pair's verdict is the tooltip of its row; the line above the table names the linked
    // pairs.
    QTableWidget* table = ui->tableWidget_Independence;
    for (int r = 0; r < tests.size() && r < table->rowCount(); ++r) {
        const CrossingOver::IndependenceTest& test = tests.at(r);
        const QString verdict = CrossingOver::IndependenceVerdict(test, translate);
        auto* pair = new QTableWidgetItem(test.genes);
        pair->setToolTip(verdict);
        table->setVerticalHeaderItem(r, pair);
        // The chi-square is shown with four significant digits: 12.3456 becomes "12.35".
        const QString texts[] = {QString::number(test.chiSquare, 'g', 4), pText(test.pValue)};
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setToolTip(verdict);
            table->setItem(r, c, item);
        }
    }
    if (!tests.isEmpty())
        setIndependenceVerdict(CrossingOver::PairsVerdict(tests, translate));
    // The interference is shown, with six decimals, only when CrossingOver::Interference gives a
    // value.
    if (const std::optional<double> interference = CrossingOver::Interference(result))
        ui->lineEdit_Interference->setText(QString::number(*interference, 'f', 6));
}

// The verdict wraps, so its height follows its text; the column's layout does not notice that
// by itself.
void CrossingOverMapCalculator::setIndependenceVerdict(const QString& text) {
    ui->label_IndependenceVerdict->setText(text);
    ui->verticalLayout_Side->invalidate();
}

void CrossingOverMapCalculator::clearIndependence() {
    ui->lineEdit_IndependenceChiSquare->clear();
    ui->lineEdit_IndependencePValue->clear();
    setIndependenceVerdict(QString());
    ui->lineEdit_Interference->clear();
    QTableWidget* table = ui->tableWidget_Independence;
    // clearContents keeps the header items, so the row headers are replaced with empty ones; this
    // removes the pair names but keeps the three rows.
    table->clearContents();
    for (int r = 0; r < table->rowCount(); ++r)
        table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

// Two genes have one pair, shown in the line edits; three genes have three pairs, shown in the
// table, and an interference. The verdict line serves both.
void CrossingOverMapCalculator::showIndependenceWidgetsOfMode() {
    // Any gene count other than 2 shows the three-gene page.
    ui->stackedWidget_Independence->setCurrentWidget(genesNumber == 2 ? ui->page_IndependenceTwoGenes
                                                                      : ui->page_IndependenceThreeGenes);
}

void CrossingOverMapCalculator::ClearResults() {
    runGuarded(this, guardTexts(), [&] {
        clearIndependence();
        // The pairs table keeps its rows and gets its two column titles back.
        clearTable(ui->tableWidget_GenesPairs, tr("Genes"), tr("Frequency (%)"));
        ui->lineEdit_Map->setText(QString());
        ui->lineEdit_FirstParent->setText(QString());
        ui->lineEdit_SecondParent->setText(QString());
        ui->doubleSpinBox_DblCrossT->setValue(0);
        ui->doubleSpinBox_DblCrossP->setValue(0);
        ui->doubleSpinBox_Coincidence->setValue(0);
        ui->doubleSpinBox_Distance->setValue(0);
        linkageMapView->clearMap();
    });
}

void CrossingOverMapCalculator::ClearPhenotypes() {
    runGuarded(this, guardTexts(), [&] {
        clearTable(ui->tableWidget_Phenotypes, tr("Phenotype"), tr("Amount"));
        ui->tableWidget_Phenotypes->resizeColumnToContents(0);
        // Clearing the phenotypes also clears the results, since the results were computed from
        // the amounts.
        ClearResults();
    });
}

void CrossingOverMapCalculator::ClearGenes() {
    runGuarded(this, guardTexts(), [&] {
        clearTable(ui->tableWidget_Genes, tr("Dominant gene"), tr("Recessive gene"));
        // Likewise, clearing the genes clears the phenotypes and the results; the gene lists and
        // phenotypesNumber stay until the next CalculatePhenotypes.
        ClearPhenotypes();
    });
}

void CrossingOverMapCalculator::RowsChangeTwoGenes() {
    runGuarded(this, guardTexts(), [&] {
        // Clicking the mode already chosen changes nothing, so the entries survive.
        if (genesNumber == 2)
            return;
        // The phenotypes and results of the old mode are cleared, since they no longer fit the new
        // row counts.
        ClearPhenotypes();
        // Two genes give two gene rows, four phenotype rows and one pair; three genes give 3, 8
        // and 3.
        ui->tableWidget_Genes->setRowCount(2);
        ui->tableWidget_Phenotypes->setRowCount(4);
        ui->tableWidget_GenesPairs->setRowCount(1);
        // genesNumber changes after the tables do, and the independence page follows it.
        genesNumber = 2;
        showIndependenceWidgetsOfMode();
    });
}

void CrossingOverMapCalculator::RowsChangeThreeGenes() {
    runGuarded(this, guardTexts(), [&] {
        if (genesNumber == 3)
            return;
        ClearPhenotypes();
        ui->tableWidget_Genes->setRowCount(3);
        ui->tableWidget_Phenotypes->setRowCount(8);
        ui->tableWidget_GenesPairs->setRowCount(3);
        genesNumber = 3;
        showIndependenceWidgetsOfMode();
    });
}
