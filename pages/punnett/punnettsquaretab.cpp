// The Square tab of the Punnett page: the square of the last successful calculation, its
// colouring, legend and ratio, and its picture exported or printed.
#include "pages/punnett/punnettsquarecalculator.h"

#include "app/base/appsettings.h"
#include "app/base/filedialog.h"
#include "app/base/guard.h"
#include "app/base/messagebox.h"
#include "app/base/printdialog.h"
#include "genetics/traitsfile.h"
#include "pictures/squarepicture.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QStandardItemModel>

namespace {

// The legend table lists this many classes at most, then how many more there are.
constexpr int MaxLegendRows = 1000;

// The colourings in the order of the combo box.
constexpr GeneticSquare::Coloring colorings[] = {GeneticSquare::Coloring::Phenotypes,
                                                 GeneticSquare::Coloring::Genotypes,
                                                 GeneticSquare::Coloring::TraitPhenotypes};
// The index of TraitPhenotypes in colorings and in the combo box; SquareTraitsChanged disables the
// item at this index while no traits file is loaded.
constexpr int TraitsColoring = 2;

} // namespace

// Called once to wire the tab; the Fit button goes straight to the view. SquareTraitsChanged runs
// first so the traits colouring item matches traitLines from the start, and ShowSquare with no
// square leaves the view, legend, ratio and Export and Print buttons empty.
void PunnettSquareCalculator::SetUpSquareTab() {
    connect(tabWidget, &QTabWidget::currentChanged, this, &PunnettSquareCalculator::SquareTabChanged);
    connect(comboBox_SquareColoring, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PunnettSquareCalculator::SquareColoringChanged);
    connect(pushButton_SquareFit, &QPushButton::clicked, punnettSquareView, &PunnettSquareView::fitToWindow);
    connect(pushButton_SquareExport, &QPushButton::clicked, this, &PunnettSquareCalculator::ExportSquare);
    connect(pushButton_SquarePrint, &QPushButton::clicked, this, &PunnettSquareCalculator::PrintSquare);
    // Legend rows keep one height, and column 0, the colour swatch, is 44 pixels wide.
    tableWidget_SquareLegend->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget_SquareLegend->horizontalHeader()->setFont(tableWidget_SquareLegend->font());
    tableWidget_SquareLegend->setColumnWidth(0, 44);
    SquareTraitsChanged();
    ShowSquare(nullptr, QString());
}

// Takes a snapshot of the calculation's models, parents and the "From Phenotypes" box, so later
// edits of the inputs leave the square alone. Only marks it stale: RefreshSquare builds it now if
// the Square tab is current, otherwise SquareTabChanged builds it when the tab is shown.
void PunnettSquareCalculator::SquareCalculated() {
    squareModels = calculation.models();
    squareFirst = calculation.firstParent();
    squareSecond = calculation.secondParent();
    squareFromPhenotypes = checkBox_TraitsPhenotypes->isChecked();
    squareStale = true;
    RefreshSquare();
}

// Builds only when something is stale and the tab is in sight. squareStale is cleared before
// building, so a failed build is not retried on each tab switch, only after the models, the
// colouring or the traits file change.
void PunnettSquareCalculator::RefreshSquare() {
    if (!squareStale || tabWidget->currentWidget() != tab_Square)
        return;
    squareStale = false;
    // No models, after ClearSquare: an empty view with no placeholder text.
    if (squareModels.isEmpty()) {
        ShowSquare(nullptr, QString());
        return;
    }
    GeneticSquare::Options options;
    // qBound keeps the index inside colorings; an index of -1, with nothing chosen, reads as
    // Phenotypes.
    options.coloring = colorings[qBound(0, comboBox_SquareColoring->currentIndex(), 2)];
    options.fromPhenotypes = squareFromPhenotypes;
    options.unknownTrait = tr("unknown");
    if (options.coloring == GeneticSquare::Coloring::TraitPhenotypes) {
        QList<QStringList> names;
        EngineMessage message;
        // The trait table comes from the loaded traits file's lines; if it cannot be built, the
        // message is reported and also shown as the view's placeholder, and the previous square is
        // dropped.
        if (!Traits::BuildTraitTable(traitLines, options.traitTable, names, &message)) {
            // The engine's words, then which file and that the colours need it.
            message.detail += QLatin1Char('\n') + tr("Colour by traits phenotypes: the traits of \"%1\" cannot be read")
                                                      .arg(lineEdit_Traits->text());
            ShowEngineMessage(message);
            ShowSquare(nullptr, tr(EngineMessages::textSource(message.id)) + message.detail);
            return;
        }
    }
    // A new square on each refresh; a refusal from the engine is reported and shown in the view in
    // the same way as a traits failure.
    auto built = std::make_shared<GeneticSquare::Square>();
    EngineMessage refusal;
    if (!built->build(squareModels, options, &refusal)) {
        ShowEngineMessage(refusal);
        ShowSquare(nullptr, tr(EngineMessages::textSource(refusal.id)) + refusal.detail);
        return;
    }
    ShowSquare(built, QString());
}

// The only place square is set; the view gets the same shared pointer, so page and view share one
// Square. Export and Print are on only when a non-empty square is drawn, and the legend is
// refilled from it each time.
void PunnettSquareCalculator::ShowSquare(std::shared_ptr<GeneticSquare::Square> built,
                                         const QString& placeholder) {
    square = std::move(built);
    punnettSquareView->setSquare(square);
    punnettSquareView->setPlaceholderText(placeholder);
    const bool drawn = square && !square->isEmpty();
    pushButton_SquareExport->setEnabled(drawn);
    pushButton_SquarePrint->setEnabled(drawn);
    FillSquareLegend();
}

// Forgetting the models stops SquareColoringChanged and SquareTraitsChanged from rebuilding, and a
// false squareStale stops a tab switch from doing so.
void PunnettSquareCalculator::ClearSquare() {
    squareModels.clear();
    squareStale = false;
    ShowSquare(nullptr, QString());
}

void PunnettSquareCalculator::FillSquareLegend() {
    // Cleared first, so an empty or missing square leaves an empty legend and no ratio.
    tableWidget_SquareLegend->setRowCount(0);
    label_SquareRatio->clear();
    if (!square || square->isEmpty())
        return;
    const QVector<GeneticSquare::SquareClass>& legend = square->legend();
    const int rows = qMin(legend.size(), MaxLegendRows);
    // Classes past the first MaxLegendRows get one extra row: 1500 classes give 1000 rows and a
    // 1001st row saying "500 more classes".
    const quint64 more = square->classCount() - quint64(rows);
    tableWidget_SquareLegend->setRowCount(rows + (more > 0 ? 1 : 0));
    for (int row = 0; row < rows; ++row) {
        const GeneticSquare::SquareClass& entry = legend.at(row);
        auto* color = new QTableWidgetItem;
        color->setBackground(SquarePicture::ColorOf(entry.color));
        color->setFlags(Qt::ItemIsEnabled);
        tableWidget_SquareLegend->setItem(row, 0, color);
        tableWidget_SquareLegend->setItem(row, 1, new QTableWidgetItem(square->className(entry)));
        auto* cells = new QTableWidgetItem;
        // The count and the percentage go in as numbers under DisplayRole, not as text; a
        // probability of 0.25 shows as 25.
        cells->setData(Qt::DisplayRole, entry.cells);
        tableWidget_SquareLegend->setItem(row, 2, cells);
        auto* probability = new QTableWidgetItem;
        probability->setData(Qt::DisplayRole, entry.probability * 100.0);
        tableWidget_SquareLegend->setItem(row, 3, probability);
    }
    if (more > 0)
        tableWidget_SquareLegend->setItem(
            rows, 1, new QTableWidgetItem(tr("%n more classes", "", int(qMin<quint64>(more, 2147483647u)))));
    tableWidget_SquareLegend->resizeColumnToContents(1);
    tableWidget_SquareLegend->resizeColumnToContents(2);
    label_SquareRatio->setText(SquarePicture::ReadableRatio(square->ratio()));
}

// Runs when the traits file changes.
void PunnettSquareCalculator::SquareTraitsChanged() {
    auto* model = qobject_cast<QStandardItemModel*>(comboBox_SquareColoring->model());
    if (model != nullptr && model->item(TraitsColoring) != nullptr)
        model->item(TraitsColoring)->setEnabled(!traitLines.isEmpty());
    if (comboBox_SquareColoring->currentIndex() != TraitsColoring)
        return;
    if (traitLines.isEmpty()) {
        // No traits left while trait colouring is chosen: falling back to Phenotypes emits
        // currentIndexChanged, whose handler rebuilds the square.
        comboBox_SquareColoring->setCurrentIndex(0); // recolours through SquareColoringChanged
        return;
    }
    // Another traits file: other names.
    if (!squareModels.isEmpty()) {
        // A different traits file can give other class names, so the square is rebuilt with it.
        squareStale = true;
        RefreshSquare();
    }
}

void PunnettSquareCalculator::SquareTabChanged(int) {
    // Switching tabs builds a stale square only when the Square tab has become current.
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] { RefreshSquare(); });
}

void PunnettSquareCalculator::SquareColoringChanged(int) {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (squareModels.isEmpty())
            return;
        // With the tab hidden, this only marks the square stale, and it is built once the tab is
        // shown.
        squareStale = true;
        RefreshSquare();
    });
}

SquarePicture::Texts PunnettSquareCalculator::SquarePictureTexts() const {
    SquarePicture::Texts texts;
    // The title joins the snapshot's parents with a multiplication sign; moreClasses clamps its
    // count as the legend does.
    texts.title = squareFirst + QStringLiteral(" \u00D7 ") + squareSecond;
    texts.rowsCaption = tr("Gametes of genotype 1");
    texts.columnsCaption = tr("Gametes of genotype 2");
    texts.classHeader = tr("Class");
    texts.cellsHeader = tr("Cells");
    texts.probabilityHeader = tr("Probability (%)");
    texts.ratioLabel = tr("Ratio:");
    texts.moreClasses = [](quint64 count) {
        return tr("%n more classes", "", int(qMin<quint64>(count, 2147483647u)));
    };
    return texts;
}

void PunnettSquareCalculator::ExportSquare() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (!square || square->isEmpty())
            return;
        const QString name =
            FileDialog::getSaveFileName(this, tr("Export the Punnett square"), AppSettings::appDir(),
                                        tr("PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)"));
        if (name.isEmpty())
            return;
        bool known = false;
        const SquarePicture::Format format = SquarePicture::FormatOfPath(name, &known);
        // A path whose extension FormatOfPath does not know gets ".png" appended, so "square" is
        // written as "square.png".
        const QString path = known ? name : name + QStringLiteral(".png");
        QString error;
        if (!SquarePicture::WriteFile(*square, SquarePictureTexts(), format, path, &error))
            MessageBox::warning(this, VariantTitle(),
                                tr("Cannot write file: ") + path + QLatin1Char(' ') + error);
    });
}

void PunnettSquareCalculator::PrintSquare() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (!square || square->isEmpty())
            return;
        QPrinter printer(QPrinter::HighResolution);
        if (!PrintDialog::exec(this, printer, tr("Print the Punnett square")))
            return;
        QPainter painter;
        if (!painter.begin(&printer)) {
            MessageBox::warning(this, PageTitle(), tr("Cannot print the Punnett square"));
            return;
        }
        // The page area in device pixels and the printer's resolution go to PaintOnPage; a failed
        // begin() ends in a warning, not a half-printed page.
        const QRect page(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
        SquarePicture::PaintOnPage(painter, page, printer.resolution(), *square, SquarePictureTexts());
        painter.end();
    });
}
