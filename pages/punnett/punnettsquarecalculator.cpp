/*
 * The page of a Punnett-square calculator. It reads two parent genotypes and the chosen result
 * type from its widgets and has a background job prepare a copy of its PunnettCalculation. On the
 * window's thread the prepared copy then replaces the shown one, and results are printed one page
 * at a time into the results table; the value of a scroll bar is the first result shown. The Find
 * tab looks up one model or trait phenotype in the shown calculation, and the Traits tab loads a
 * traits file whose lines feed both the calculation and a parent-genotype builder. Saving appends
 * the results to a text file through the same calculationJob, so a preparation and a save never
 * overlap, and the page's inputs are disabled while either runs. Most slots run their work inside
 * runGuarded, which turns an escaping exception into a message box titled with PageTitle().
 */
#include "pages/punnett/punnettsquarecalculator.h"

#include "app/base/appsettings.h"
#include "app/base/enterkey.h"
#include "pages/punnett/comboboxdelegate.h"
#include "pages/punnett/fittesttab.h"
#include "app/base/filedialog.h"
#include "app/base/guard.h"
#include "app/base/messagebox.h"
#include "app/base/recordfile.h"
#include "genetics/cancellation.h"
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextStream>

#include <atomic>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// The result types as the settings store names them, in the order of their radio buttons.
const char* const typeNames[] = {"GametesFirst", "GametesSecond", "Genotypes", "Phenotypes",
                                 "TraitsPhenotypes"};

// Texts of the saved block; the calculation translates them in this page's context.
const char* const savedBlockTexts[] = {
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "First genotype - "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Second genotype - "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Parents genotypes - "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", " gametes: "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", " crossing genotypes: "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", " crossing phenotypes: "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Total: "),
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Unique: "),
    // a trait phenotype that no rule of the traits file names
    QT_TRANSLATE_NOOP("PunnettSquareCalculator", "unknown"),
};

} // namespace

// ReadSettings runs before any connect below, so the radio buttons and check boxes it sets do not
// fire ClearIndicatorsTraits or the other slots while the page is being built.
PunnettSquareCalculator::PunnettSquareCalculator(QWidget* parent) : QExtWidget(parent) {
    setupUi(this);
    ReadSettings();

    // With tracking off, valueChanged fires only when the slider is released or moved by an
    // action. Dragging therefore prints one page, not every page passed on the way.
    verticalScrollBar_Results->setTracking(false);
    verticalScrollBar_Results->setFocusPolicy(Qt::StrongFocus);

    for (QTableWidget* table :
         {tableWidget_Results, tableWidget_TraitsGenotypes, tableWidget_ObjectsCombinations,
          tableWidget_Traits, tableWidget_GenesCombinations}) {
        // Fixed row heights keep every page of results the same height, whatever the texts printed
        // into it.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Some platforms give headers a font of their own, which a font set on the form does
        // not reach: the headers take their table's font, so that the columns fit the tabs.
        table->horizontalHeader()->setFont(table->font());
    }

    // These are string-based connections: a slot name that does not match is reported only at run
    // time, as a warning, and that button then does nothing.
    connect(pushButton_CalculateResults, SIGNAL(clicked()), this, SLOT(pushButtonCalculateResults()));
    connect(verticalScrollBar_Results, SIGNAL(valueChanged(int)), this,
            SLOT(verticalScrollBarCalculateResults(int)));
    connect(pushButton_Find, SIGNAL(clicked()), this, SLOT(CalculateFindResults()));
    connect(pushButton_ClearResults, SIGNAL(clicked()), this, SLOT(ClearResults()));
    connect(pushButton_CloseFile, SIGNAL(clicked()), this, SLOT(CloseTraitFile()));
    // Any edit of either parent genotype, including a paste or an erase done through setText,
    // marks the calculation's models invalid. The rows already shown stay until the next
    // calculation.
    connect(lineEdit_FirstParentGenotype, SIGNAL(textChanged(QString)), this, SLOT(ClearIndicators()));
    connect(lineEdit_SecondParentGenotype, SIGNAL(textChanged(QString)), this, SLOT(ClearIndicators()));
    // Toggling the from-phenotypes box marks only the trait phenotypes invalid; the models are
    // kept.
    connect(checkBox_TraitsPhenotypes, SIGNAL(stateChanged(int)), this, SLOT(ClearIndicatorsTraits()));
    connect(toolButton_InsertFirstParent, SIGNAL(clicked()), this, SLOT(InsertFirstParentClipboard()));
    connect(toolButton_InsertSecondParent, SIGNAL(clicked()), this, SLOT(InsertSecondParentClipboard()));
    connect(toolButton_EraseFirstParent, SIGNAL(clicked()), this, SLOT(EraseFirstParentGenotype()));
    connect(toolButton_EraseSecondParent, SIGNAL(clicked()), this, SLOT(EraseSecondParentGenotype()));
    connect(pushButton_OpenFile, SIGNAL(clicked()), this, SLOT(OpenTraitsFile()));
    connect(pushButton_ToFirst, SIGNAL(clicked()), this, SLOT(ToFirstParentGenotype()));
    connect(pushButton_ToSecond, SIGNAL(clicked()), this, SLOT(ToSecondParentGenotype()));

    SetUpKeyboard();
    SetUpResultsView();
    SetUpHints();

    // The Test tab is managed by FitTestTab. It gets its widgets here and reads the page title
    // through the lambda whenever it needs one, so it never holds a copy of the title.
    FitTestTab::Widgets testWidgets;
    testWidgets.table = tableWidget_Test;
    testWidgets.paste = pushButton_TestPaste;
    testWidgets.fromSimulation = pushButton_TestFromSimulation;
    testWidgets.copy = pushButton_TestCopy;
    testWidgets.chiSquare = lineEdit_ChiSquare;
    testWidgets.degreesOfFreedom = lineEdit_DegreesOfFreedom;
    testWidgets.pValue = lineEdit_PValue;
    testWidgets.monteCarloPValue = lineEdit_MonteCarloPValue;
    testWidgets.significanceLevel = comboBox_SignificanceLevel;
    testWidgets.verdict = label_TestVerdict;
    testWidgets.chart = chartView_Test;
    testWidgets.progress = progressBar_MonteCarlo;
    testWidgets.cancel = pushButton_MonteCarloCancel;
    // FinishPreparation hands each new calculation to fitTest, and ClearResults clears it.
    fitTest = new FitTestTab(this, testWidgets, [this] { return PageTitle(); });

    // Each delegate edits one column: column 0 of the Find table and column 1 of the
    // genes-combinations table. Their item lists are set in FillFindCombinations and
    // FillGenesCombinations.
    combinationsDelegate = new ComboBoxDelegate(this);
    tableWidget_ObjectsCombinations->setItemDelegateForColumn(0, combinationsDelegate);
    genesCombinationsDelegate = new ComboBoxDelegate(this);
    tableWidget_GenesCombinations->setItemDelegateForColumn(1, genesCombinationsDelegate);

    SetUpSquareTab();

    // The page size is used both for printing and for the scroll bar's maximum in ShowPreparation,
    // so the two always agree.
    rowsPerPage = PunnettCalculation::RowsPerPage;
}

// A calculation still running is stopped and waited for (calculationJob's destructor).
PunnettSquareCalculator::~PunnettSquareCalculator() = default;

// Used as the title of most message boxes on the page and handed to FitTestTab.
QString PunnettSquareCalculator::PageTitle() const {
    return tr("Punnett Square Calculator");
}

// The variant title of the refusals and of the file messages ("Squre" as the program has it).
QString PunnettSquareCalculator::VariantTitle() const {
    return tr("Punnett Squre Calculator");
}

// The calculation's messages come as identifiers with a detail; their titles and texts are
// translated here, in the page's context, where the translation files keep them.
void PunnettSquareCalculator::ShowEngineMessage(const EngineMessage& message) {
    // The detail is appended after the translated text as it is, untranslated.
    MessageBox::warning(this, tr(EngineMessages::titleSource(EngineMessages::titleOf(message.id))),
                        tr(EngineMessages::textSource(message.id)) + message.detail);
}

// The help page follows the tab being shown; every other tab falls back to the base class's
// chapter.
QString PunnettSquareCalculator::helpChapter() const {
    if (tabWidget->currentWidget() == tab_Find)
        return QStringLiteral("Find.html");
    if (tabWidget->currentWidget() == tab_Traits)
        return QStringLiteral("Traits files.html");
    if (tabWidget->currentWidget() == tab_Test)
        return QStringLiteral("Goodness of fit.html");
    return QExtWidget::helpChapter();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void PunnettSquareCalculator::SetUpKeyboard() {
    // Enter in any input of the page calculates; on the Find tab it finds.
    clickOnEnter(this, pushButton_CalculateResults);
    // Registered after the page-wide Enter key so that, inside the Find tab, Enter is bound to the
    // Find button instead of Calculate.
    clickOnEnter(tab_Find, pushButton_Find);
    // With a buddy, a mnemonic in the label's text moves the focus to its line edit.
    label_FirstParentGenotype->setBuddy(lineEdit_FirstParentGenotype);
    label_SecondParentGenotype->setBuddy(lineEdit_SecondParentGenotype);

    // Tab walks the inputs in the order of a cross, then to the results.
    QWidget* const order[] = {lineEdit_FirstParentGenotype, lineEdit_SecondParentGenotype,
                              radioButton_GametesFirst,     radioButton_GametesSecond,
                              radioButton_Genotypes,        radioButton_Phenotypes,
                              radioButton_TraitsPhenotypes, checkBox_TraitsPhenotypes,
                              spinBox_AllelStep,            checkBox_RandomStatistic,
                              spinBox_SampleSize,           pushButton_CalculateResults,
                              pushButton_ClearResults,      tabWidget,
                              tableWidget_Results,          verticalScrollBar_Results};
    // Each call chains one widget after the one before it. The 16 widgets take 15 calls, which
    // gives one unbroken Tab path.
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        setTabOrder(order[i - 1], order[i]);

    // The results table takes the focus; its paging keys move the results' scroll bar.
    tableWidget_Results->setFocusPolicy(Qt::StrongFocus);
    tableWidget_Results->setTabKeyNavigation(false); // Tab goes on to the scroll bar
    // The filter lets eventFilter take over the results table's paging keys and its Copy shortcut
    // before the table handles them.
    tableWidget_Results->installEventFilter(this);
}

// The filter handles three cases: wheel events over the results viewport, the Copy shortcut on
// either results-like table, and the paging keys on the results table. Returning true consumes an
// event; everything else goes on to the base filter.
bool PunnettSquareCalculator::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the results moves their scroll bar (the table itself has none).
    if (watched == tableWidget_Results->viewport() && event->type() == QEvent::Wheel) {
        // sendEvent delivers the same wheel event synchronously, so the scroll bar scrolls by the
        // same amount the table would have.
        QCoreApplication::sendEvent(verticalScrollBar_Results, event);
        return true;
    }
    if ((watched == tableWidget_Results || watched == tableWidget_TraitsGenotypes) &&
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // CopyRows works on menuTable, so menuTable must be set to the table that got the key
        // before CopyRows is called.
        menuTable = static_cast<QTableWidget*>(watched);
        CopyRows();
        return true;
    }
    if (watched != tableWidget_Results || event->type() != QEvent::KeyPress)
        return QExtWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* bar = verticalScrollBar_Results;
    const int row = tableWidget_Results->currentRow();
    // Finds the last row whose first cell has text, or -1 when none does. Rows after it are the
    // blank padding that ResetResultsTable leaves on a short page. For example, 3 results in a
    // 10-row table give 2.
    const auto lastShownRow = [&] {
        int last = -1;
        for (int r = 0; r < tableWidget_Results->rowCount(); ++r)
            if (tableWidget_Results->item(r, 0) != nullptr && !tableWidget_Results->item(r, 0)->text().isEmpty())
                last = r;
        return last;
    };
    // Each key is turned into a scroll-bar action. Only the actions change the page; the table is
    // reprinted through the bar's valueChanged slot.
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    case Qt::Key_Up:
        // Past the first row of the page: one result back.
        if (row <= 0 && bar->value() > bar->minimum())
            action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        // Past the last row of the page: one result on.
        if (row >= lastShownRow() && bar->value() < bar->maximum())
            action = QAbstractSlider::SliderSingleStepAdd;
        break;
    default:
        break;
    }
    // Keys with no action, including Up and Down inside the page, keep their normal effect of
    // moving the current cell.
    if (action == QAbstractSlider::SliderNoAction)
        return QExtWidget::eventFilter(watched, event);
    // A disabled bar (a single page, or nothing calculated) still swallows the key, so PageDown
    // and End never move the table's own current cell.
    if (bar->isEnabled())
        bar->triggerAction(action);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Settings

void PunnettSquareCalculator::ReadSettings() {
    using AppSettings::Key;
    const auto settings = AppSettings::open();
    // A stored name that matches none of typeNames leaves the radio buttons as the form set them.
    const QString type = AppSettings::value(*settings, Key::PunnettType).toString();
    QRadioButton* const radios[] = {radioButton_GametesFirst, radioButton_GametesSecond,
                                    radioButton_Genotypes, radioButton_Phenotypes,
                                    radioButton_TraitsPhenotypes};
    // 5 is the length of both typeNames and radios; each index pairs a name with its button.
    for (int i = 0; i < 5; ++i)
        if (type == QLatin1String(typeNames[i]))
            radios[i]->setChecked(true);
    checkBox_TraitsPhenotypes->setCheckState(
        AppSettings::value(*settings, Key::PunnettFromPhenotypes).toBool() ? Qt::Checked : Qt::Unchecked);
    // A number that is not one, or lies outside its spin box's range (a hand-edited store),
    // comes back as the default.
    spinBox_AllelStep->setValue(AppSettings::value(*settings, Key::PunnettLettersPerAllele).toInt());
    checkBox_RandomStatistic->setChecked(AppSettings::value(*settings, Key::PunnettSimulate).toBool());
    spinBox_SampleSize->setValue(AppSettings::value(*settings, Key::PunnettSampleSize).toInt());
}

void PunnettSquareCalculator::WriteSettings() {
    const auto settings = AppSettings::open();
    const QRadioButton* const radios[] = {radioButton_GametesFirst, radioButton_GametesSecond,
                                          radioButton_Genotypes, radioButton_Phenotypes,
                                          radioButton_TraitsPhenotypes};
    // If no button is checked, the empty string is stored, which ReadSettings matches to no
    // button.
    QString type;
    for (int i = 0; i < 5; ++i)
        if (radios[i]->isChecked())
            type = QLatin1String(typeNames[i]);
    using AppSettings::Key;
    AppSettings::setValue(*settings, Key::PunnettType, type);
    // Any state other than Unchecked, including partially checked, is stored as true.
    AppSettings::setValue(*settings, Key::PunnettFromPhenotypes,
                          checkBox_TraitsPhenotypes->checkState() != Qt::Unchecked);
    AppSettings::setValue(*settings, Key::PunnettLettersPerAllele, spinBox_AllelStep->value());
    AppSettings::setValue(*settings, Key::PunnettSimulate, checkBox_RandomStatistic->isChecked());
    AppSettings::setValue(*settings, Key::PunnettSampleSize, spinBox_SampleSize->value());
}

// ---------------------------------------------------------------------------------------------
// Calculation

PunnettInputs PunnettSquareCalculator::ReadInputs() const {
    PunnettInputs inputs;
    inputs.firstParent = lineEdit_FirstParentGenotype->text();
    inputs.secondParent = lineEdit_SecondParentGenotype->text();
    // The number of letters that make up one allele in the genotype texts.
    inputs.lettersPerAllele = spinBox_AllelStep->value();
    // The checked radio button decides (they stand in the order of the types, from
    // GametesFirst to TraitsPhenotypes); none checked is NoResultType.
    inputs.resultType = NoResultType;
    const QRadioButton* const radios[] = {radioButton_GametesFirst, radioButton_GametesSecond,
                                          radioButton_Genotypes, radioButton_Phenotypes,
                                          radioButton_TraitsPhenotypes};
    for (int i = 0; i < 5; ++i)
        if (radios[i]->isChecked())
            inputs.resultType = i + 1;
    inputs.sampleSize = spinBox_SampleSize->value();
    inputs.simulate = checkBox_RandomStatistic->isChecked();
    inputs.fromPhenotypes = checkBox_TraitsPhenotypes->isChecked();
    return inputs;
}

// A button press always prepares afresh from the first result and counts as a button run, which
// clears the Find outputs and calls AfterCalculate in FinishPreparation.
void PunnettSquareCalculator::pushButtonCalculateResults() {
    // The results go where they are read.
    if (tabWidget->currentWidget() == tab_Traits)
        tabWidget->setCurrentWidget(tab_Calculator);
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] { StartPreparation(0, true); });
}

// With recalculate false, only the page starting at firstRow is reprinted from the calculation
// already shown; this is the path the scroll bar takes.
void PunnettSquareCalculator::CalculateResults(int firstRow, bool recalculate) {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (recalculate)
            StartPreparation(firstRow, false);
        else
            ShowResults(firstRow);
    });
}

// One preparation in the making: a copy of the calculation that the worker prepares while the
// page keeps showing (and paging through) the one it has.
struct PunnettSquareCalculator::PendingPreparation {
    // A full copy of the shown calculation, which the worker prepares while the page keeps using
    // the original.
    PunnettCalculation calculation;
    PunnettInputs inputs;
    int firstRow = 0;
    bool fromButton = false;
    // The counter spin box value before a button run zeroed it, put back if the run is cancelled.
    int counterBefore = 0;
    bool prepared = false;
    bool cancelled = false;
    // Any exception from prepare other than a cancel, rethrown later on the window's thread.
    std::exception_ptr error;
    std::atomic<qint32> counter{-1}; // the simulator's last counter value
};

// Returns silently while any job runs, whether a preparation or a save, because both share
// calculationJob.
void PunnettSquareCalculator::StartPreparation(int firstRow, bool fromButton) {
    if (calculationJob.isRunning())
        return;
    // The work and update lambdas use the raw pointer job, while ownership stays with the shared
    // pointer that the done lambda captures. FinishPreparation can therefore still read the result
    // after the work has returned.
    const auto pending = std::make_shared<PendingPreparation>();
    pending->calculation = calculation;
    pending->inputs = ReadInputs();
    pending->firstRow = firstRow;
    pending->fromButton = fromButton;
    // Saved before the button run zeroes the counter, so that a cancel can restore it.
    pending->counterBefore = spinBox_Counter->value();
    // "Counter :" shows how far the simulator is.
    if (fromButton)
        spinBox_Counter->setValue(0);

    PendingPreparation* const job = pending.get();
    const BackgroundJob::Work work = [job](JobProgress& progress) {
        PunnettCalculation& next = job->calculation;
        const qint32 sample = job->inputs.sampleSize;
        // Called by the simulator as it goes. It stores the counter for update, reports it out of
        // the sample size, and throws CalculationCancelled to unwind prepare as soon as a stop is
        // requested.
        next.setSimulationProgress([job, sample, &progress](qint32 counter) {
            job->counter.store(counter);
            progress.report(counter, sample);
            if (progress.stopRequested())
                throw CalculationCancelled();
        });
        // For code inside prepare that polls for a stop instead of reporting progress.
        next.setSimulationStop([&progress] { return progress.stopRequested(); });
        // The same reporting and cancelling, for the phase that names the results. Here the total
        // count is the maximum instead of the sample size.
        next.setNamingProgress([&progress](quint64 named, quint64 count) {
            progress.report(qint64(named), qint64(count));
            if (progress.stopRequested())
                throw CalculationCancelled();
        });
        try {
            job->prepared = next.prepare(job->inputs);
            // A stop requested after the last callback still counts as a cancel, even if prepare
            // ran to its end.
            job->cancelled = progress.stopRequested();
        } catch (const CalculationCancelled&) {
            job->cancelled = true;
        } catch (...) {
            // Kept, not thrown: an exception must not leave the worker, so FinishPreparation
            // rethrows it inside runGuarded.
            job->error = std::current_exception();
        }
        // The callbacks capture progress by reference, and that reference is only valid during
        // this call. They are reset before the calculation is moved into the page.
        next.setSimulationProgress({});
        next.setSimulationStop({});
        next.setNamingProgress({});
    };
    // A counter of -1 means the simulator has not reported yet, so the spin box keeps its value.
    const auto update = [this, job](const JobProgress&) {
        const qint32 counter = job->counter.load();
        if (counter >= 0)
            spinBox_Counter->setValue(counter);
    };
    const auto done = [this, pending] { FinishPreparation(*pending); };
    // Inputs are disabled before start. If start throws, they are enabled again and the exception
    // goes on to the caller's runGuarded.
    SetInputsEnabled(false);
    try {
        calculationJob.start(work, {tr("Calculating..."), tr("Cancel")}, update, done);
    } catch (...) {
        SetInputsEnabled(true);
        throw;
    }
}

// A cancelled preparation leaves everything as it was; any other takes the place of the
// shown calculation and is shown as the slots did it on the window's thread.
void PunnettSquareCalculator::FinishPreparation(PendingPreparation& pending) {
    SetInputsEnabled(true);
    if (pending.cancelled) {
        // A cancel restores only the counter; the shown calculation and the tables were never
        // touched.
        spinBox_Counter->setValue(pending.counterBefore);
        return;
    }
    if (pending.fromButton)
        ShowOutdated(QString());
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        if (pending.fromButton) {
            tableWidget_TraitsGenotypes->setRowCount(0);
            lineEdit_Frequency->clear();
            lineEdit_Ratio->clear();
        }
        // The last counter the simulator reported, shown even when nothing is printed afterwards.
        const qint32 counter = pending.counter.load();
        if (counter >= 0)
            spinBox_Counter->setValue(counter);
        lineEdit_Total->clear();
        lineEdit_Unique->clear();
        // The prepared copy takes over before any error is rethrown or any failure is checked.
        // After a failed preparation, the page holds whatever the worker left in it.
        calculation = std::move(pending.calculation);
        if (pending.error)
            std::rethrow_exception(pending.error);
        // On failure, the engine's messages have already been shown by ShowPreparation; the tables
        // and scroll bar are left as they were.
        if (!ShowPreparation(pending.prepared)) {
            MessageBox::warning(this, PageTitle(), tr("Cannot initialize! Data is wrong!"));
            return;
        }
        // clear() removes the items and the headers too. ResetResultsTable puts them back, because
        // AddResultRow writes into cells that must already exist.
        tableWidget_Results->clear();
        ResetResultsTable();
        FillFindCombinations(calculation.resultType());
        // The square has no limit of listed results of its own: it follows every successful
        // calculation.
        SquareCalculated();
        fitTest->ShowCalculation(calculation);
        // Prints the page the preparation was asked for: 0 for a button run.
        ShowResults(pending.firstRow);
    });
    // Outside the guarded block, so it also runs after a failed or refused button run; only a
    // cancel skips it.
    if (pending.fromButton)
        AfterCalculate();
}

void PunnettSquareCalculator::ShowResults(int firstRow) {
    // A calculation with too many results shows its refusal instead of any page, and the table
    // keeps what it showed before.
    if (calculation.tooManyToList()) {
        ShowEngineMessage(PunnettCalculation::printRefusal());
        return;
    }
    // The current check box decides between simulated and exact rows, not the state it had when
    // the calculation was prepared.
    const bool simulatedView = checkBox_RandomStatistic->isChecked();
    const bool traits = calculation.resultType() == TraitsPhenotypes;
    bool printed;
    if (simulatedView)
        printed = traits ? PrintPhenotypesRandomStatistics(&PunnettSquareCalculator::AddResultRow, 0, firstRow,
                                                           rowsPerPage)
                         : PrintObjectsRandomStatistics(&PunnettSquareCalculator::AddResultRow, 0, firstRow,
                                                        rowsPerPage);
    else
        printed = traits ? PrintPhenotypes(&PunnettSquareCalculator::AddResultRow, 0, firstRow, rowsPerPage)
                         : PrintObjects(&PunnettSquareCalculator::AddResultRow, 0, firstRow, rowsPerPage);
    // The first column is fitted only after a page was printed; a failed or empty print leaves its
    // width.
    if (printed)
        tableWidget_Results->resizeColumnToContents(0);
    ShowResultsRange();
}

bool PunnettSquareCalculator::ShowPreparation(bool prepared) {
    // The engine's own warnings come first; "Cannot initialize! Data is wrong!" is the
    // caller's, so it is left to FinishPreparation.
    for (const EngineMessage& message : calculation.messages())
        if (!(message == PunnettCalculation::initRefusal()))
            ShowEngineMessage(message);
    // Without a preparation, the scroll bar, Total and Unique keep their values.
    if (!prepared)
        return false;

    // The scroll bar goes back to the first page without printing through its slot (a smaller
    // maximum moves the value too): the recalculation prints page 0 right after, and a refusal
    // is shown once, not twice.
    {
        const QSignalBlocker blocker(verticalScrollBar_Results);
        const quint64 unique = calculation.uniqueCount();
        // The maximum is the first row of the last full page. For example, 25 unique results at 10
        // rows per page give a maximum of 15, and the page at 15 shows results 16 to 25.
        if (unique > quint64(rowsPerPage) && !calculation.tooManyToList()) {
            verticalScrollBar_Results->setEnabled(true);
            verticalScrollBar_Results->setMaximum(int(unique - quint64(rowsPerPage)));
        } else {
            verticalScrollBar_Results->setEnabled(false);
            verticalScrollBar_Results->setMaximum(0);
        }
        verticalScrollBar_Results->setValue(0);
    }

    lineEdit_Total->setText(calculation.totalText());
    lineEdit_Unique->setText(calculation.uniqueText());
    return true;
}

void PunnettSquareCalculator::SetInputsEnabled(bool enabled) {
    // The widget that had the focus gets it back (turning it off moved the focus on).
    if (!enabled && isAncestorOf(QApplication::focusWidget()))
        focusBeforeJob = QApplication::focusWidget();
    QWidget* const inputs[] = {lineEdit_FirstParentGenotype, lineEdit_SecondParentGenotype,
                               toolButton_InsertFirstParent, toolButton_InsertSecondParent,
                               toolButton_EraseFirstParent, toolButton_EraseSecondParent,
                               radioButton_GametesFirst, radioButton_GametesSecond,
                               radioButton_Genotypes, radioButton_Phenotypes,
                               radioButton_TraitsPhenotypes, checkBox_TraitsPhenotypes,
                               spinBox_AllelStep, checkBox_RandomStatistic, spinBox_SampleSize,
                               pushButton_CalculateResults, pushButton_ClearResults,
                               pushButton_OpenFile, pushButton_CloseFile, pushButton_ToFirst,
                               pushButton_ToSecond, pushButton_Find};
    for (QWidget* input : inputs)
        input->setEnabled(enabled);
    // The focus is restored once and then forgotten, so a second enable does not move it again.
    if (enabled && focusBeforeJob != nullptr) {
        focusBeforeJob->setFocus();
        focusBeforeJob = nullptr;
    }
}

// The value is the absolute index of the first row to show; the current calculation is reprinted
// from it.
void PunnettSquareCalculator::verticalScrollBarCalculateResults(int value) {
    CalculateResults(value, false);
}

void PunnettSquareCalculator::ClearResults() {
    // Set before the guarded block, so it is false even if a later step throws.
    resultsShown = false;
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        verticalScrollBar_Results->setValue(0);
        verticalScrollBar_Results->setEnabled(false);
        tableWidget_Results->clear();
        tableWidget_ObjectsCombinations->setRowCount(0);
        tableWidget_TraitsGenotypes->setRowCount(0);
        // Needed because clear() also removed the header items.
        tableWidget_Results->setHorizontalHeaderLabels({tr("Type"), tr("Ratio"), tr("Probability (%)")});
        lineEdit_Total->clear();
        lineEdit_Unique->clear();
        lineEdit_Frequency->clear();
        lineEdit_Ratio->clear();
        // Clearing also resets the sample size and the simulator counter, not just the shown
        // results.
        spinBox_SampleSize->setValue(0);
        spinBox_Counter->setValue(0);
        calculation.clear();
        ClearSquare();
        shownTraitGenotypes.clear();
        fitTest->Clear();
    });
    // These run after the guarded block, so the range shown agrees with an empty table even when a
    // step inside it failed.
    printedRows = 0;
    ShowResultsRange();
    ShowOutdated(QString());
}

void PunnettSquareCalculator::ClearIndicators() {
    // Only marks the models invalid. Nothing on the page changes until the next calculation.
    calculation.invalidateModels();
}

void PunnettSquareCalculator::ClearIndicatorsTraits() {
    calculation.invalidateTraitPhenotypes();
}

// ---------------------------------------------------------------------------------------------
// Results table

void PunnettSquareCalculator::ResetResultsTable() {
    tableWidget_Results->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Type")));
    tableWidget_Results->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Ratio")));
    tableWidget_Results->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Probability (%)")));
    // Cells that are missing are created and cells that exist are blanked, row by row over the
    // whole table. AddResultRow needs every cell to exist, and a short page is left with empty
    // rows.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < tableWidget_Results->rowCount(); ++row) {
            QTableWidgetItem* cell = tableWidget_Results->item(row, column);
            if (cell == nullptr)
                tableWidget_Results->setItem(row, column, new QTableWidgetItem(QString()));
            else
                cell->setData(Qt::DisplayRole, QString());
        }
}

void PunnettSquareCalculator::AddResultRow(int context, int absoluteIndex, int row, const QString& text,
                                           double ratio, double probability) {
    auto* header = new QTableWidgetItem;
    // The row header shows the 1-based absolute index. For example, position 15 appears as 16 on
    // whatever page it lands.
    header->setData(Qt::DisplayRole, absoluteIndex + 1);
    tableWidget_Results->setVerticalHeaderItem(row, header);
    // context is the first of the three columns used; the page passes 0, so text, ratio and
    // percent go to columns 0, 1 and 2.
    tableWidget_Results->item(row, context)->setData(Qt::DisplayRole, text);
    tableWidget_Results->item(row, context + 1)->setData(Qt::DisplayRole, ratio);
    // Numbers are stored as doubles so the view formats them. A probability of 0.25 is shown as
    // 25.
    tableWidget_Results->item(row, context + 2)->setData(Qt::DisplayRole, probability * 100.0);
    // Numbers read down their columns by their last digits.
    for (int column : {context + 1, context + 2})
        tableWidget_Results->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// One page of results in table order (the highest index first). A page that has fewer
// results than rows (no simulation for this preparation, or nothing prepared) leaves the
// remaining rows empty rather than showing the rows of an earlier page.
bool PunnettSquareCalculator::PrintRows(RowSink sink, int context, int firstRow, int rowCount,
                                        bool simulatedView, const QString& errorText) {
    try {
        // A negative first row or an empty page prints nothing and counts as success, leaving the
        // table as it was.
        if (firstRow < 0 || rowCount <= 0)
            return true;
        ResetResultsTable();
        // Zeroed before the rows are fetched, so a throwing rows() leaves the page recorded as
        // empty.
        printedRows = 0;
        printedFirstRow = firstRow;
        printedSimulatedView = simulatedView;
        // At most rowCount rows come back. row.position is the absolute index, while r is the row
        // on the page.
        const QVector<PunnettRow> rows = calculation.rows(quint64(firstRow), rowCount, simulatedView);
        printedRows = rows.size();
        for (int r = 0; r < rows.size(); ++r) {
            const PunnettRow& row = rows.at(r);
            (this->*sink)(context, int(row.position), r, row.text, row.ratio, row.probability);
        }
        return true;
    } catch (const std::bad_alloc&) {
        MessageBox::warning(this, PageTitle(), tr("Cannot allocate mamory"));
    } catch (...) {
        MessageBox::warning(this, PageTitle(), errorText);
    }
    return false;
}

// The four printers differ only in the simulated flag and the error text passed to PrintRows,
// except for the sample check on trait phenotypes.
bool PunnettSquareCalculator::PrintObjects(RowSink sink, int context, int firstRow, int rowCount) {
    return PrintRows(sink, context, firstRow, rowCount, false, tr("Cannot print objects!"));
}

bool PunnettSquareCalculator::PrintObjectsRandomStatistics(RowSink sink, int context, int firstRow,
                                                           int rowCount) {
    return PrintRows(sink, context, firstRow, rowCount, true,
                     tr("Cannot generate objects random statistics!"));
}

bool PunnettSquareCalculator::PrintPhenotypes(RowSink sink, int context, int firstRow, int rowCount) {
    return PrintRows(sink, context, firstRow, rowCount, false, tr("Cannot print phenotypes!"));
}

bool PunnettSquareCalculator::PrintPhenotypesRandomStatistics(RowSink sink, int context, int firstRow,
                                                              int rowCount) {
    // No sample, nothing to print; the page shown before is emptied all the same, so that a
    // moved scroll bar never stands beside the rows of another page.
    if (calculation.sampleSize() == 0) {
        ResetResultsTable();
        printedRows = 0;
        // Reported as not printed, so ShowResults leaves the column width alone.
        return false;
    }
    return PrintRows(sink, context, firstRow, rowCount, true,
                     tr("Cannot generate phenotypes random statistics!"));
}

// ---------------------------------------------------------------------------------------------
// Find

void PunnettSquareCalculator::FillFindCombinations(int type) {
    // Types 1 to 4: one row per model with its texts; type 5: one row per gene group of the
    // trait table with its trait names.
    Q_UNUSED(type);
    // One list of choices per row of the Find table, in row order, taken from the calculation that
    // was just shown.
    const QList<QStringList> choices = calculation.findChoices();
    combinationsDelegate->SetItemLists(choices);
    tableWidget_ObjectsCombinations->setRowCount(choices.size());
    tableWidget_ObjectsCombinations->setColumnCount(1);
    // Each row starts on its first choice. A row with no choices gets no item, and
    // CalculateFindResults then reads an empty string for it.
    for (int row = 0; row < choices.size(); ++row)
        if (!choices.at(row).isEmpty())
            tableWidget_ObjectsCombinations->setItem(row, 0, new QTableWidgetItem(choices.at(row).first()));
    tableWidget_ObjectsCombinations->resizeColumnToContents(0);
}

void PunnettSquareCalculator::CalculateFindResults() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        QStringList pieces;
        // One piece per row, in row order; a row without an item contributes an empty string, so
        // the list always has as many pieces as there are rows.
        for (int row = 0; row < tableWidget_ObjectsCombinations->rowCount(); ++row) {
            const QTableWidgetItem* cell = tableWidget_ObjectsCombinations->item(row, 0);
            pieces << (cell != nullptr ? cell->data(Qt::DisplayRole).toString() : QString());
        }
        if (calculation.resultType() == TraitsPhenotypes) {
            FindTraitPhenotype(pieces);
            return;
        }
        FindOutcome outcome;
        try {
            outcome = calculation.find(pieces, checkBox_RandomStatistic->isChecked());
        } catch (const std::out_of_range&) {
            outcome.found = false;
        }
        if (!outcome.found) {
            MessageBox::warning(this, PageTitle(), tr("Cannot find this object!"));
            return;
        }
        // Six significant digits: a frequency of 0.125 shows as 12.5, and the ratio is shown as it
        // comes.
        lineEdit_Frequency->setText(QString::number(outcome.frequency * 100.0, 'g', 6));
        lineEdit_Ratio->setText(QString::number(outcome.ratio, 'g', 6));
        // The trait-genotypes table belongs to trait finds, so a plain find empties it.
        tableWidget_TraitsGenotypes->setRowCount(0);
    });
}

// The trait phenotype chosen row by row: its frequency and ratio, and the genotypes that give
// it with their ratios and shares ("share of the cross ( share within the phenotype )").
void PunnettSquareCalculator::FindTraitPhenotype(const QStringList& chosenTraits) {
    PunnettCalculation::TraitFindOutcome outcome;
    try {
        outcome = calculation.findTraitPhenotype(chosenTraits, checkBox_RandomStatistic->isChecked());
    } catch (const std::out_of_range&) {
        outcome.found = false;
    }
    if (!outcome.found) {
        MessageBox::warning(this, PageTitle(), tr("Cannot find this phenotype!"));
        return;
    }
    // Zero rows first, so the items of an earlier find are dropped before the table is resized for
    // this one.
    tableWidget_TraitsGenotypes->setRowCount(0);
    tableWidget_TraitsGenotypes->setColumnCount(3);
    tableWidget_TraitsGenotypes->setRowCount(outcome.genotypes.size());
    for (int row = 0; row < outcome.genotypes.size(); ++row) {
        const Traits::TraitGenotypeRow& genotype = outcome.genotypes.at(row);
        tableWidget_TraitsGenotypes->setItem(row, 0, new QTableWidgetItem(genotype.text));
        auto* ratio = new QTableWidgetItem;
        ratio->setData(Qt::DisplayRole, genotype.ratio);
        ratio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tableWidget_TraitsGenotypes->setItem(row, 1, ratio);
        tableWidget_TraitsGenotypes->setItem(row, 2,
                                             new QTableWidgetItem(Traits::TraitGenotypeShareText(genotype)));
    }
    // Kept along with the table, so the rows shown and the stored list match until the next find
    // or clear.
    shownTraitGenotypes = outcome.genotypes;
    lineEdit_Frequency->setText(QString::number(outcome.frequency * 100.0, 'g', 6));
    lineEdit_Ratio->setText(QString::number(outcome.ratio, 'g', 6));
    tableWidget_TraitsGenotypes->resizeColumnsToContents();
}

// ---------------------------------------------------------------------------------------------
// Parent fields: paste from the clipboard and erase

void PunnettSquareCalculator::InsertFirstParentClipboard() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        // setText fires textChanged, so a paste invalidates the models just as typing does.
        lineEdit_FirstParentGenotype->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    });
}

void PunnettSquareCalculator::InsertSecondParentClipboard() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        lineEdit_SecondParentGenotype->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    });
}

void PunnettSquareCalculator::EraseFirstParentGenotype() {
    // Erasing also fires textChanged and invalidates the models.
    runGuarded(this, PageTitle(), tr("Unexpected error"),
               [&] { lineEdit_FirstParentGenotype->setText(QString()); });
}

void PunnettSquareCalculator::EraseSecondParentGenotype() {
    runGuarded(this, PageTitle(), tr("Unexpected error"),
               [&] { lineEdit_SecondParentGenotype->setText(QString()); });
}

// ---------------------------------------------------------------------------------------------
// Traits files: the Traits tab shows the loaded file's two sections; the genes-combinations
// table assembles a parent genotype from the offered genotypes of each gene.

void PunnettSquareCalculator::OpenTraitsFile() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        // The dialog starts in the traits folder for the application's directory and language.
        const QString folder = Traits::TraitsFolder(AppSettings::appDir(), AppSettings::language());
        const QString name = FileDialog::getOpenFileName(this, tr("Open Traits file"), folder,
                                                         tr("Traits files (*.txt)"));
        // An empty name means the dialog was cancelled; the loaded file stays.
        if (name.isEmpty())
            return;
        Traits::TraitsFileContent content;
        EngineMessage message;
        // A file that cannot be read changes nothing: traitLines, combinationLines and the tables
        // keep the file loaded before.
        if (!Traits::ReadTraitsFile(name, content, message)) {
            // The file that stays loaded keeps its name in the line edit.
            ShowEngineMessage(message);
            return;
        }
        const QString baseName = Traits::TraitsFileBaseName(name);
        lineEdit_Traits->setText(baseName);
        lineEdit_Traits->setToolTip(baseName);
        traitLines = content.traitLines;
        combinationLines = content.combinationLines;
        // Both tables are refilled even from an empty section, so that they never show a
        // section of the file loaded before.
        FillGenesCombinations();
        FillTraitsTable();
        // Called after both tables are filled, so the calculation and the square see the new lines
        // only once the page shows them.
        TraitsFileChanged();
    });
}

void PunnettSquareCalculator::CloseTraitFile() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        traitLines.clear();
        combinationLines.clear();
        tableWidget_GenesCombinations->setRowCount(0);
        // The delegate drops its lists together with the rows, so no editor offers the closed
        // file's genotypes.
        genesCombinationsDelegate->SetItemLists({});
        tableWidget_Traits->setRowCount(0);
        tableWidget_TraitsGenotypes->setRowCount(0);
        lineEdit_Traits->clear();
        lineEdit_Traits->setToolTip(QString());
        TraitsFileChanged();
        // Only trait-phenotype results depend on the trait lines; results of the other types keep
        // their rows.
        if (calculation.resultType() == TraitsPhenotypes)
            ClearResults();
    });
}

// A new traits file (or none) makes the trait table and the trait phenotypes of the last
// calculation stale; the models stay.
void PunnettSquareCalculator::TraitsFileChanged() {
    // After CloseTraitFile this hands over empty lists.
    calculation.setTraitLines(traitLines);
    SquareTraitsChanged();
    InputsChanged();
}

void PunnettSquareCalculator::FillTraitsTable() {
    const QList<Traits::TraitsTableRow> rows = Traits::TraitsTableRows(traitLines);
    // Zero rows first drops the old items before the new size is set.
    tableWidget_Traits->setRowCount(0);
    tableWidget_Traits->setColumnCount(2);
    tableWidget_Traits->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QString texts[] = {rows.at(row).gene, rows.at(row).trait};
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Enabled only: the cells can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            tableWidget_Traits->setItem(row, column, item);
        }
    }
    tableWidget_Traits->resizeColumnsToContents();
}

void PunnettSquareCalculator::FillGenesCombinations() {
    const QList<Traits::GeneCombination> genes = Traits::GenesCombinationsOf(combinationLines);
    QList<QStringList> offered;
    for (const Traits::GeneCombination& gene : genes)
        offered.append(gene.genotypes);
    tableWidget_GenesCombinations->setRowCount(0);
    tableWidget_GenesCombinations->setColumnCount(2);
    // The lists are set before the rows exist, so each row's editor offers its gene's genotypes
    // from the start.
    genesCombinationsDelegate->SetItemLists(offered);
    tableWidget_GenesCombinations->setRowCount(genes.size());
    for (int row = 0; row < genes.size(); ++row) {
        auto* name = new QTableWidgetItem(genes.at(row).name);
        name->setFlags(Qt::ItemIsEnabled);
        tableWidget_GenesCombinations->setItem(row, 0, name);
        // Each gene starts on its first genotype; value(0) gives an empty string for a gene that
        // offers none.
        tableWidget_GenesCombinations->setItem(row, 1, new QTableWidgetItem(offered.at(row).value(0)));
    }
    tableWidget_GenesCombinations->resizeColumnsToContents();
}

void PunnettSquareCalculator::ToFirstParentGenotype() {
    runGuarded(this, PageTitle(), tr("Unexpected error"),
               [&] { lineEdit_FirstParentGenotype->setText(ToParentGenotype()); });
}

void PunnettSquareCalculator::ToSecondParentGenotype() {
    runGuarded(this, PageTitle(), tr("Unexpected error"),
               [&] { lineEdit_SecondParentGenotype->setText(ToParentGenotype()); });
}

QString PunnettSquareCalculator::ToParentGenotype() {
    QStringList chosen;
    // Only the chosen-genotype column is read; a row without an item is skipped, so the list can
    // be shorter than the table.
    for (int row = 0; row < tableWidget_GenesCombinations->rowCount(); ++row) {
        const QTableWidgetItem* cell = tableWidget_GenesCombinations->item(row, 1);
        if (cell != nullptr)
            chosen.append(cell->data(Qt::DisplayRole).toString());
    }
    // The chosen genotypes, in row order, are combined by the traits code into a single parent
    // genotype text.
    return Traits::ToParentGenotype(chosen);
}

// ---------------------------------------------------------------------------------------------
// Saving

void PunnettSquareCalculator::SaveToFile() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        const QString name =
            FileDialog::getSaveFileName(this, tr("Save to file"), FileDialog::resultsFolder(),
                                        tr("Saving files (*.txt)"));
        // A cancelled dialog keeps the earlier path.
        if (name.isEmpty())
            return;
        // The path is stored first, because AppendToFile reads it back through GetFilePath.
        SetFilePath(name);
        AppendToFile();
    });
}

// Appends one block: the heading, "Total: ", "Unique: " and every result in table order. The
// lines are written off the window's thread under the modal "Saving file..." dialog, which
// can cancel the remaining result lines; the page's inputs are off until it ends.
void PunnettSquareCalculator::AppendToFile() {
    runGuarded(this, PageTitle(), tr("Unexpected error"), [&] {
        const QString path = GetFilePath();
        // With no path, or while a preparation or another save runs, nothing is written and no
        // message is shown.
        if (path.isEmpty() || calculationJob.isRunning())
            return;
        const bool simulatedView = checkBox_RandomStatistic->isChecked();
        // Read from the settings on every save and set on the shown calculation before the worker
        // starts, so the writer sees a fixed value.
        calculation.setWithGenotypes(
            AppSettings::value(AppSettings::Key::TraitsPhenotypesWithGenotypes).toBool());
        struct PendingSave {
            AppendStatus status;
            // Stays NothingToSave if appendRecord never calls the writer.
            SaveOutcome outcome = SaveOutcome::NothingToSave;
            // Left with MessageId::None when the result lines are written without failure.
            EngineMessage printError; // a failure while writing the result lines
            std::unique_ptr<SaveProgress> progress;
        };
        const auto save = std::make_shared<PendingSave>();
        PendingSave* const job = save.get();
        // The calculation is only read while it is written; nothing changes it meanwhile.
        const PunnettCalculation* const written = &calculation;
        const BackgroundJob::Work work = [job, written, path, simulatedView](JobProgress& progress) {
            // appendRecord opens the file and passes its stream to the lambda; whether opening and
            // writing succeeded is kept in status.
            job->status = appendRecord(path, [&](QTextStream& stream) {
                // Returns false to stop writing: when the job is asked to stop, or when
                // SaveProgress::cancelsAt says so for the line count reached.
                const auto report = [&](quint64 lines, quint64 total) {
                    progress.report(qint64(lines), qint64(total));
                    return !progress.stopRequested() && !SaveProgress::cancelsAt(qint64(lines));
                };
                try {
                    job->outcome = written->writeBlock(stream, simulatedView, report);
                } catch (const std::bad_alloc&) {
                    job->printError = EngineMessage(MessageId::OutOfMemory);
                } catch (...) {
                    job->printError = written->linesFailure(simulatedView);
                }
            });
        };
        const auto update = [this, job](const JobProgress& progress) {
            // Updates with no report yet are ignored, so a save that reports nothing never opens
            // the dialog.
            if (!progress.reported())
                return;
            // The dialog is created on the first report and kept in the pending save. Its maximum
            // is capped at PunnettCalculation::MaxListed so that it fits an int.
            if (!job->progress) {
                job->progress = std::make_unique<SaveProgress>(
                    this, tr("Saving file..."), tr("Cancel"),
                    int(qMin<quint64>(quint64(progress.maximum()), PunnettCalculation::MaxListed)));
                // Cancelling the dialog only requests a stop; the writer notices it at its next
                // report.
                job->progress->whenCanceled([this] { calculationJob.requestStop(); });
            }
            // The value is capped the same way as the maximum, so it never passes it.
            job->progress->setValue(int(qMin<quint64>(quint64(progress.value()), PunnettCalculation::MaxListed)));
        };
        const auto done = [this, save, path] {
            // Re-enabling comes first and the dialog is closed before any message box appears.
            SetInputsEnabled(true);
            save->progress.reset();
            // A failed open or write outranks everything else and is the only message shown in
            // that case.
            if (!save->status.ok()) {
                MessageBox::warning(this, VariantTitle(),
                                    tr("Cannot write file: ") + path + QLatin1Char(' ') + save->status.errorString);
                return;
            }
            // A failure while printing lines comes before a too-many refusal, and only one of the
            // two is shown.
            if (save->printError.id != MessageId::None)
                ShowEngineMessage(save->printError);
            else if (save->outcome == SaveOutcome::TooManyResults)
                ShowEngineMessage(PunnettCalculation::saveRefusal());
        };
        // Inputs are off before start and come back if start throws, the same order
        // StartPreparation uses.
        SetInputsEnabled(false);
        try {
            calculationJob.start(work, {}, update, done);
        } catch (...) {
            SetInputsEnabled(true);
            throw;
        }
    });
}
