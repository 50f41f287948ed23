// The Punnett page's results as people use them: the line above the results (which rows are
// shown, and whether the inputs have changed since the calculation), the mouse wheel over
// the table, the context menu of the results and of the Find tab's genotypes (copy, export,
// a genotype as a parent), and the hints of the inputs.
#include "pages/punnett/punnettsquarecalculator.h"

#include "app/base/filedialog.h"
#include "app/base/guard.h"
#include "app/base/messagebox.h"
#include "app/base/recordfile.h"
#include "genetics/parenttext.h"
#include "genetics/resultwriter.h"
#include "pages/punnett/punnettsquareview.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTextStream>

#include <memory>

namespace {

// Copy all puts at most this many rows on the clipboard; a longer list is exported instead.
constexpr quint64 MaxCopiedRows = 100000;

// The rows of a table that are selected and hold a result (the first `resultRows` do; a
// result's text may be empty, as the empty gamete of an odd number of copies), in table order.
QList<int> SelectedRows(const QTableWidget* table, int resultRows) {
    QList<int> rows;
    // selectedRows() gives only the rows whose every column is selected, in the order they were
    // selected, so the list is sorted below to copy rows in table order.
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        // Rows from `resultRows` on are skipped, as are rows with no item in the first column; the
        // item's presence is checked, not its text, so a result shown as an empty text still
        // counts.
        if (index.row() < resultRows && table->item(index.row(), 0) != nullptr)
            rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void PunnettSquareCalculator::SetUpResultsView() {
    // The line above the results, in the tab widget's font; it keeps its height when it says
    // nothing, so that the tabs never move.
    label_ResultsOutdated = new QLabel(this);
    label_ResultsOutdated->setObjectName(QStringLiteral("label_ResultsOutdated"));
    label_ResultsRange = new QLabel(this);
    label_ResultsRange->setObjectName(QStringLiteral("label_ResultsRange"));
    label_ResultsRange->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the outdated message gets the warning colour; the range line keeps the palette's own
    // text colour.
    QPalette warning = label_ResultsOutdated->palette();
    warning.setColor(QPalette::WindowText, QColor(0xa0, 0x30, 0x00));
    label_ResultsOutdated->setPalette(warning);
    for (QLabel* label : {label_ResultsOutdated, label_ResultsRange}) {
        label->setFont(tabWidget->font());
        label->setFixedHeight(label->fontMetrics().height());
    }
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label_ResultsOutdated, 1);
    line->addWidget(label_ResultsRange);
    // The left column spans the line and the tabs.
    gridLayout_Page->removeWidget(groupBoxCalculate);
    gridLayout_Page->removeWidget(tabWidget);
    gridLayout_Page->addWidget(groupBoxCalculate, 1, 0, 2, 1);
    gridLayout_Page->addLayout(line, 1, 1);
    gridLayout_Page->addWidget(tabWidget, 2, 1);

    // The wheel over the results moves their scroll bar.
    tableWidget_Results->viewport()->installEventFilter(this);
    tableWidget_TraitsGenotypes->installEventFilter(this);

    action_Copy = new QAction(tr("&Copy"), this);
    action_Copy->setObjectName(QStringLiteral("action_Copy"));
    // With a widget shortcut the key sequence fires only while a widget holding the action has
    // focus; the action is added only to the results menu, so Copy elsewhere in the window does
    // not reach it.
    action_Copy->setShortcut(QKeySequence::Copy);
    action_Copy->setShortcutContext(Qt::WidgetShortcut);
    action_CopyAll = new QAction(tr("Copy &All"), this);
    action_CopyAll->setObjectName(QStringLiteral("action_CopyAll"));
    action_ExportCsv = new QAction(tr("&Export CSV..."), this);
    action_ExportCsv->setObjectName(QStringLiteral("action_ExportCsv"));
    action_UseAsFirstParent = new QAction(tr("Use as &First Parent"), this);
    action_UseAsFirstParent->setObjectName(QStringLiteral("action_UseAsFirstParent"));
    action_UseAsSecondParent = new QAction(tr("Use as &Second Parent"), this);
    action_UseAsSecondParent->setObjectName(QStringLiteral("action_UseAsSecondParent"));
    connect(action_Copy, &QAction::triggered, this, &PunnettSquareCalculator::CopyRows);
    connect(action_CopyAll, &QAction::triggered, this, &PunnettSquareCalculator::CopyAllRows);
    connect(action_ExportCsv, &QAction::triggered, this, &PunnettSquareCalculator::ExportCsv);
    connect(action_UseAsFirstParent, &QAction::triggered, this, &PunnettSquareCalculator::UseAsFirstParent);
    connect(action_UseAsSecondParent, &QAction::triggered, this, &PunnettSquareCalculator::UseAsSecondParent);
    // One menu serves both tables and the square; UpdateTableActions enables its actions for
    // whichever of them opened it, which `menuTable` records.
    menu_Results = new QMenu(this);
    menu_Results->setObjectName(QStringLiteral("menu_Results"));
    menu_Results->addActions({action_Copy, action_CopyAll, action_ExportCsv});
    menu_Results->addSeparator();
    menu_Results->addActions({action_UseAsFirstParent, action_UseAsSecondParent});
    for (QTableWidget* table : {tableWidget_Results, tableWidget_TraitsGenotypes}) {
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        // The lambda keeps the table it was connected for, so ShowTableMenu knows which of the two
        // tables was clicked.
        connect(table, &QWidget::customContextMenuRequested, this,
                [this, table](const QPoint& position) { ShowTableMenu(table, position); });
    }
    // Until a menu has been opened, the menu's actions work on the results table.
    menuTable = tableWidget_Results;
    // On the square: its cell's genotype, to copy or to take as a parent.
    punnettSquareView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(punnettSquareView, &QWidget::customContextMenuRequested, this, &PunnettSquareCalculator::ShowSquareMenu);

    // Any input changed after a calculation: the results shown are no longer those of the inputs.
    for (QLineEdit* parent : {lineEdit_FirstParentGenotype, lineEdit_SecondParentGenotype})
        connect(parent, &QLineEdit::textChanged, this, &PunnettSquareCalculator::InputsChanged);
    // A radio button emits toggled both when it is checked and when it is unchecked; reacting only
    // to the checked one calls InputsChanged once per switch.
    for (QRadioButton* type : {radioButton_GametesFirst, radioButton_GametesSecond, radioButton_Genotypes,
                               radioButton_Phenotypes, radioButton_TraitsPhenotypes})
        connect(type, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                InputsChanged();
        });
    // QOverload picks the int form of valueChanged, which the function pointer alone cannot name
    // when the signal is overloaded.
    for (QSpinBox* number : {spinBox_AllelStep, spinBox_SampleSize})
        connect(number, QOverload<int>::of(&QSpinBox::valueChanged), this, &PunnettSquareCalculator::InputsChanged);
    for (QCheckBox* option : {checkBox_TraitsPhenotypes, checkBox_RandomStatistic})
        connect(option, &QCheckBox::toggled, this, &PunnettSquareCalculator::InputsChanged);
}

void PunnettSquareCalculator::SetUpHints() {
    lineEdit_FirstParentGenotype->setPlaceholderText(tr("AaBb x AaBb: type AaBb"));
    lineEdit_SecondParentGenotype->setPlaceholderText(tr("empty: the first parent crossed with itself"));
    // No arg() follows these tr() calls, so markers such as %10% and %2% show as they are written;
    // adding arg() would replace them.
    lineEdit_FirstParentGenotype->setToolTip(
        tr("The first parent's genotype, gene by gene: Aa, <IA><i>, linked genes (A%10%B)(ab) or X(A)Y(-), "
           "polygenes :AaBb:, a polyploid gene &AAaa%2%&"));
    lineEdit_SecondParentGenotype->setToolTip(
        tr("The second parent's genotype, its genes in the order of the first parent's; empty crosses the "
           "first parent with itself"));
    radioButton_GametesFirst->setToolTip(tr("List the gametes of the first parent"));
    radioButton_GametesSecond->setToolTip(tr("List the gametes of the second parent"));
    radioButton_Genotypes->setToolTip(tr("List the genotypes of the offspring"));
    radioButton_Phenotypes->setToolTip(tr("List the phenotypes of the offspring: the allele that sorts first shows"));
    radioButton_TraitsPhenotypes->setToolTip(
        tr("Name the phenotypes after the traits file opened on the Traits tab"));
    checkBox_TraitsPhenotypes->setToolTip(
        tr("Name the offspring's phenotypes after the traits file, not their genotypes"));
    spinBox_AllelStep->setToolTip(
        tr("How many characters make one allele in the parents' texts: with 2, A1a1 has the alleles A1 and a1"));
    checkBox_RandomStatistic->setToolTip(
        tr("Show the counts of a random sample of offspring instead of the exact ratios"));
    spinBox_SampleSize->setToolTip(tr("The number of offspring in the random sample"));
}

// ---------------------------------------------------------------------------------------------
// The line above the results

void PunnettSquareCalculator::ShowResultsRange() {
    // No printed rows leaves the range line empty, with its fixed height kept.
    if (printedRows <= 0) {
        label_ResultsRange->clear();
        return;
    }
    // A traits phenotype list counts its trait phenotypes, any other list its unique results; with
    // `printedFirstRow` 100, `printedRows` 50 and 1234 listed the line reads "Rows 101-150 of
    // 1234", as `printedFirstRow` counts from zero.
    const quint64 listed = calculation.resultType() == TraitsPhenotypes
                               ? quint64(calculation.traitPhenotypeData().traitPhenotypes.size())
                               : calculation.uniqueCount();
    label_ResultsRange->setText(tr("Rows %1-%2 of %3")
                                    .arg(printedFirstRow + 1)
                                    .arg(printedFirstRow + printedRows)
                                    .arg(listed));
}

void PunnettSquareCalculator::ShowOutdated(const QString& text) {
    // The tooltip repeats the text, so it can be read whole when the line is too narrow for it.
    label_ResultsOutdated->setText(text);
    label_ResultsOutdated->setToolTip(text);
}

void PunnettSquareCalculator::InputsChanged() {
    // Before a calculation has gone through, a change of input raises no message.
    if (resultsShown)
        ShowOutdated(tr("Inputs changed: press Calculate to update"));
}

void PunnettSquareCalculator::AfterCalculate() {
    // "Unique :" is filled only when the calculation went through.
    resultsShown = !lineEdit_Unique->text().isEmpty();
    // A successful calculation with the random sample on and a size of 0 still shows results, but
    // the line asks for a size above 0.
    if (resultsShown && checkBox_RandomStatistic->isChecked() && spinBox_SampleSize->value() == 0)
        ShowOutdated(tr("Simulate statistic needs a sample size above 0: set Size and press Calculate"));
}

// ---------------------------------------------------------------------------------------------
// The context menu

void PunnettSquareCalculator::ShowTableMenu(QTableWidget* table, const QPoint& position) {
    // `menuTable` is set first, since UpdateTableActions and every action of the menu read it.
    menuTable = table;
    // A right click on a row that is not selected selects it alone.
    const QModelIndex index = table->indexAt(position);
    // A right click on a selected row keeps the whole selection, so several rows can be copied; a
    // click outside any row leaves the selection as it is.
    if (index.isValid() && !table->selectionModel()->isRowSelected(index.row(), QModelIndex())) {
        table->clearSelection();
        table->selectRow(index.row());
    }
    UpdateTableActions();
    // The position of a scroll area's menu request is in its viewport's coordinates, so it is
    // mapped from the viewport to place the menu under the mouse.
    menu_Results->popup(table->viewport()->mapToGlobal(position));
}

void PunnettSquareCalculator::ShowSquareMenu(const QPoint& position) {
    // A null `menuTable` marks the square as the menu's source; clearing the genotype first means
    // a click outside any cell, or with no square, leaves Copy and the parent actions off.
    menuTable = nullptr;
    menuSquareGenotype.clear();
    quint64 row = 0, column = 0;
    const auto shown = punnettSquareView->square();
    // cellAt takes viewport coordinates, so the position is mapped into the viewport before the
    // cell is looked up.
    const QPoint inViewport = punnettSquareView->viewport()->mapFrom(punnettSquareView, position);
    if (shown && punnettSquareView->cellAt(inViewport, &row, &column)) {
        // The cell the menu acts on becomes the current one, so it stays marked while the menu is
        // open.
        punnettSquareView->setCurrentCell(row, column);
        menuSquareGenotype = shown->genotype(row, column);
    }
    UpdateTableActions();
    menu_Results->popup(punnettSquareView->mapToGlobal(position));
}

int PunnettSquareCalculator::MenuResultRows() const {
    // The results table counts only its `printedRows` rows as results; the other table counts all
    // its rows, and no table gives 0.
    if (menuTable == tableWidget_Results)
        return printedRows;
    return menuTable != nullptr ? menuTable->rowCount() : 0;
}

void PunnettSquareCalculator::UpdateTableActions() {
    if (menuTable == nullptr) {
        // The square: one cell at a time; its lists are the results' own.
        action_Copy->setEnabled(!menuSquareGenotype.isEmpty());
        action_CopyAll->setEnabled(false);
        action_ExportCsv->setEnabled(false);
        const bool parent = !SelectedParentText().isEmpty();
        action_UseAsFirstParent->setEnabled(parent);
        action_UseAsSecondParent->setEnabled(parent);
        return;
    }
    const bool results = menuTable == tableWidget_Results;
    // Rows left on show by a calculation that was refused since are no longer the page's.
    const bool any = results ? printedRows > 0 && calculation.isPrepared()
                             : tableWidget_TraitsGenotypes->rowCount() > 0 &&
                                   shownTraitGenotypes.size() == tableWidget_TraitsGenotypes->rowCount();
    // Copy also needs at least one selected result row; Copy All and Export work on the whole list
    // and need no selection.
    action_Copy->setEnabled(any && !SelectedRows(menuTable, MenuResultRows()).isEmpty());
    action_CopyAll->setEnabled(any);
    action_ExportCsv->setEnabled(any);
    // Only a genotype can be a parent; a row that cannot be written as one leaves them off.
    const bool parent = any && !SelectedParentText().isEmpty();
    action_UseAsFirstParent->setEnabled(parent);
    action_UseAsSecondParent->setEnabled(parent);
}

QString PunnettSquareCalculator::SelectedParentText() const {
    if (menuTable == nullptr) {
        // The square's genotype text is turned into digits of the square's models and written back
        // as a parent's text; a text that does not convert gives an empty string, which turns the
        // parent actions off.
        std::vector<quint32> digits;
        if (menuSquareGenotype.isEmpty() || !ParentText::DigitsOfText(squareModels, menuSquareGenotype, digits))
            return QString();
        return ParentText::Of(squareModels, digits);
    }
    const QList<int> rows = SelectedRows(menuTable, MenuResultRows());
    // Exactly one row must be selected; none or several give an empty string.
    if (rows.size() != 1)
        return QString();
    if (menuTable == tableWidget_Results)
        return rows.first() < printedRows ? calculation.parentTextOfRow(quint64(printedFirstRow + rows.first()))
                                          : QString();
    // SelectedRows has already dropped rows without a first item, so the item read here exists.
    return calculation.parentTextOfGenotype(tableWidget_TraitsGenotypes->item(rows.first(), 0)->text());
}

void PunnettSquareCalculator::CopyRows() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        QString text;
        QTextStream out(&text);
        // From the square only the cell's genotype is copied, as it is, without the stream.
        if (menuTable == nullptr) {
            if (!menuSquareGenotype.isEmpty())
                QGuiApplication::clipboard()->setText(menuSquareGenotype);
            return;
        }
        const QList<int> rows = SelectedRows(menuTable, MenuResultRows());
        if (menuTable == tableWidget_Results) {
            // Each selected row is fetched alone from the calculation, in the view (simulated or
            // exact) that was printed, and written as one tab-separated line.
            for (int row : rows)
                if (row < printedRows)
                    for (const PunnettRow& result :
                         calculation.rows(quint64(printedFirstRow + row), 1, printedSimulatedView))
                        out << ResultWriter::RowLine(result, ResultWriter::RowFormat::Tsv);
        } else if (shownTraitGenotypes.size() == tableWidget_TraitsGenotypes->rowCount()) {
            QVector<Traits::TraitGenotypeRow> chosen;
            for (int row : rows)
                chosen << shownTraitGenotypes.at(row);
            ResultWriter::WriteTraitGenotypeRows(chosen, ResultWriter::RowFormat::Tsv, out);
        }
        out.flush();
        // Nothing selected leaves the clipboard as it was.
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
}

void PunnettSquareCalculator::CopyAllRows() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        QString text;
        QTextStream out(&text);
        if (menuTable == nullptr)
            return;
        if (menuTable == tableWidget_Results) {
            if (printedRows <= 0)
                return;
            // Copy All writes the whole list, not only the printed rows, so the limit is checked
            // against the full count.
            const quint64 listed = calculation.resultType() == TraitsPhenotypes
                                       ? quint64(calculation.traitPhenotypeData().traitPhenotypes.size())
                                       : calculation.uniqueCount();
            // With 250000 rows listed, more than 100000, the list is not copied; a yes to the
            // question exports it instead, with `menuTable` still on the results.
            if (listed > MaxCopiedRows) {
                if (MessageBox::question(this, PageTitle(),
                                         tr("The list has %1 rows, more than the %2 that can be copied at once. "
                                            "Export it to a CSV file instead?")
                                             .arg(listed)
                                             .arg(MaxCopiedRows)))
                    ExportCsv();
                return;
            }
            ResultWriter::WriteRows(calculation, printedSimulatedView, ResultWriter::RowFormat::Tsv, out);
        } else if (shownTraitGenotypes.size() == tableWidget_TraitsGenotypes->rowCount()) {
            ResultWriter::WriteTraitGenotypeRows(shownTraitGenotypes, ResultWriter::RowFormat::Tsv, out);
        }
        out.flush();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
}

// The whole list as CSV, as `punnett cross --format csv` writes it, under the "Saving file..."
// dialog; a cancelled or failed export leaves the file as it was.
void PunnettSquareCalculator::ExportCsv() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (menuTable == nullptr)
            return;
        const bool results = menuTable == tableWidget_Results;
        // There is nothing to export when no results are printed, or when the traits table no
        // longer matches its stored list.
        if (results ? printedRows <= 0 : shownTraitGenotypes.size() != tableWidget_TraitsGenotypes->rowCount())
            return;
        const QString name = FileDialog::getSaveFileName(this, tr("Export CSV"), FileDialog::resultsFolder(),
                                                         tr("CSV files (*.csv)"));
        // A cancelled file dialog gives an empty name and ends the export.
        if (name.isEmpty())
            return;
        // The progress dialog is made only on the first progress report, so a list written without
        // reports shows none.
        std::unique_ptr<SaveProgress> progress;
        const WriteStatus status = writeFile(name, [&](QTextStream& stream) {
            if (!results) {
                ResultWriter::WriteTraitGenotypeRows(shownTraitGenotypes, ResultWriter::RowFormat::Csv, stream);
                return true;
            }
            return ResultWriter::WriteRows(
                calculation, printedSimulatedView, ResultWriter::RowFormat::Csv, stream,
                [&](quint64 written, quint64 total) {
                    if (!progress)
                        progress = std::make_unique<SaveProgress>(
                            this, tr("Saving file..."), tr("Cancel"),
                            int(qMin<quint64>(total, PunnettCalculation::MaxListed)));
                    progress->setValue(int(qMin<quint64>(written, PunnettCalculation::MaxListed)));
                    progress->processEvents();
                    // Returning false once the dialog was cancelled asks WriteRows to stop
                    // writing.
                    return !progress->wasCanceled();
                });
        });
        // The progress dialog is closed before any warning is shown.
        progress.reset();
        // Only a failure to open or to write brings a warning; a cancelled export ends without
        // one.
        if (status.outcome == WriteStatus::OpenFailed || status.outcome == WriteStatus::WriteFailed)
            MessageBox::warning(this, VariantTitle(),
                                tr("Cannot write file: ") + name + QLatin1Char(' ') + status.errorString);
    });
}

void PunnettSquareCalculator::UseAsFirstParent() {
    const QString parent = SelectedParentText();
    // An empty text, when no single genotype can be a parent, leaves the edit as it was; setting
    // the text emits textChanged, which marks shown results as outdated.
    if (!parent.isEmpty())
        lineEdit_FirstParentGenotype->setText(parent);
}

void PunnettSquareCalculator::UseAsSecondParent() {
    // As for the first parent: nothing changes on an empty text, and the new text marks shown
    // results as outdated.
    const QString parent = SelectedParentText();
    if (!parent.isEmpty())
        lineEdit_SecondParentGenotype->setText(parent);
}
