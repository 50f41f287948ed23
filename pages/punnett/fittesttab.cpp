/*
 * Runs a goodness-of-fit tab. ShowCalculation turns a Punnett calculation into expected classes
 * and table rows. Every edit of the observed column reruns Evaluate, and a successful evaluation
 * fills the figures, the verdict and the bar chart. When the result asks for it, a Monte Carlo
 * p-value is computed on a worker thread through QtConcurrent; the worker shares a job object with
 * the tab, which polls its progress every 50 ms and sets its cancel flag. Table writes made by the
 * code itself happen under a signal blocker, so they never loop back into ObservedEdited.
 */
#include "pages/punnett/fittesttab.h"

#include "app/base/messagebox.h"
#include "genetics/calculationfit.h"
#include "genetics/observedcounts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QValueAxis>
#include <QtConcurrent>

#include <ctime>

namespace {

// The column order of the table, which Labels also uses to read the headers by index 0 to 5.
enum Column { ClassColumn, RatioColumn, PercentColumn, ObservedColumn, ExpectedColumn, ContributionColumn };

// Texts that the GoodnessOfFit functions build are translated in the "GoodnessOfFit" context
// through this function.
QString TranslatedFit(const char* source) {
    return QCoreApplication::translate("GoodnessOfFit", source);
}

// A cell that shows a figure and cannot be edited.
QTableWidgetItem* FixedItem(const QString& text) {
    // Leaving out ItemIsEditable makes only the observed cells editable.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

FitTestTab::FitTestTab(QWidget* page, const Widgets& widgets, std::function<QString()> title)
    : QObject(page), page(page), w(widgets), title(std::move(title)) {
    // Each level is stored as the item's data and shown with 3 decimals below 0.01, otherwise 2:
    // 0.001 shows as "0.001" and 0.05 as "0.05".
    for (double level : GoodnessOfFit::SignificanceLevels)
        w.significanceLevel->addItem(QString::number(level, 'f', level < 0.01 ? 3 : 2), level);
    w.significanceLevel->setCurrentIndex(w.significanceLevel->findData(GoodnessOfFit::DefaultAlpha));
    w.table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    w.table->horizontalHeader()->setFont(w.table->font());
    w.table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w.chart->setRenderHint(QPainter::Antialiasing);
    // The chart's texts in the tab's small font, so that the labels fit beside the table.
    w.chart->chart()->setFont(w.table->font());
    w.chart->chart()->setTitleFont(w.table->font());
    w.chart->chart()->legend()->setFont(w.table->font());
    w.chart->chart()->legend()->setAlignment(Qt::AlignBottom);
    w.chart->chart()->setMargins(QMargins(2, 2, 2, 2));
    w.progress->setRange(0, 100);
    w.progress->setVisible(false);
    w.cancel->setVisible(false);

    connect(w.paste, &QPushButton::clicked, this, &FitTestTab::Paste);
    connect(w.fromSimulation, &QPushButton::clicked, this, &FitTestTab::FillFromSimulation);
    connect(w.copy, &QPushButton::clicked, this, &FitTestTab::Copy);
    connect(w.cancel, &QPushButton::clicked, this, &FitTestTab::CancelMonteCarlo);
    connect(w.table, &QTableWidget::itemChanged, this, &FitTestTab::ObservedEdited);
    // A new level re-judges the current result without testing again: only alpha and the verdict
    // change.
    connect(w.significanceLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (result) {
            result->alpha = Alpha();
            ShowVerdict();
        }
    });
    connect(&watcher, &QFutureWatcher<std::optional<double>>::finished, this, &FitTestTab::MonteCarloFinished);
    connect(&progressTimer, &QTimer::timeout, this, &FitTestTab::ShowProgress);
    progressTimer.setInterval(50);
    // Clear puts the tab in its empty state: no classes, rows or figures, and the buttons
    // disabled.
    Clear();
}

FitTestTab::~FitTestTab() {
    // The worker stops within a few thousand samples once asked.
    if (job)
        job->cancel = true;
    // waitForFinished() blocks until any running worker returns, so no finished signal arrives
    // after the tab is gone.
    watcher.waitForFinished();
}

// With no current item in the combo, the default level is used.
double FitTestTab::Alpha() const {
    const QVariant level = w.significanceLevel->currentData();
    return level.isValid() ? level.toDouble() : GoodnessOfFit::DefaultAlpha;
}

QString FitTestTab::Translated(const GoodnessOfFit::Problem& problem) const {
    return GoodnessOfFit::ProblemText(problem, TranslatedFit);
}

GoodnessOfFit::ReportLabels FitTestTab::Labels() const {
    GoodnessOfFit::ReportLabels labels;
    QString* headers[] = {&labels.className, &labels.ratio,    &labels.percent,
                          &labels.observed,  &labels.expected, &labels.contribution};
    // A column without a header item keeps that label's default value.
    for (int column = 0; column < 6; ++column)
        if (const QTableWidgetItem* header = w.table->horizontalHeaderItem(column))
            *headers[column] = header->text();
    labels.chiSquare = tr("Chi-square");
    labels.degreesOfFreedom = tr("Degrees of freedom");
    labels.pValue = tr("p-value");
    labels.monteCarloPValue = tr("Monte Carlo p-value");
    labels.alpha = tr("Significance level");
    return labels;
}

void FitTestTab::Clear() {
    // The Monte Carlo run is cancelled first, so no finishing run writes figures into the cleared
    // tab.
    CancelMonteCarlo();
    expected = {};
    simulated.clear();
    result.reset();
    {
        // The blocker keeps the removal of rows from emitting itemChanged.
        const QSignalBlocker blocker(w.table);
        w.table->setRowCount(0);
    }
    ClearFigures();
    w.verdict->clear();
    problemShown = false;
    w.paste->setEnabled(false);
    w.fromSimulation->setEnabled(false);
    w.copy->setEnabled(false);
}

void FitTestTab::ShowCalculation(const PunnettCalculation& calculation) {
    // Counts typed for the same classes are kept; other classes start empty.
    QStringList oldNames;
    // The old class names and counts are read before Clear erases them.
    for (const GoodnessOfFit::ExpectedClass& entry : expected.classes)
        oldNames.append(entry.name);
    QStringList oldCounts;
    for (int row = 0; row < w.table->rowCount(); ++row) {
        const QTableWidgetItem* cell = w.table->item(row, ObservedColumn);
        oldCounts.append(cell != nullptr ? cell->text() : QString());
    }

    GoodnessOfFit::ExpectedClasses classes;
    GoodnessOfFit::Problem problem;
    const bool listed = GoodnessOfFit::ExpectedClassesOf(calculation, classes, problem);
    Clear();
    // A calculation without listed classes, or with fewer than two, shows its problem text and
    // leaves the table empty.
    if (!listed) {
        w.verdict->setText(Translated(problem));
        return;
    }
    if (classes.classes.size() < 2) {
        w.verdict->setText(Translated({GoodnessOfFit::ProblemKind::TooFewClasses, {}, {}}));
        return;
    }
    expected = classes;
    simulated = GoodnessOfFit::SimulatedCountsOf(calculation);

    QStringList names;
    for (const GoodnessOfFit::ExpectedClass& entry : expected.classes)
        names.append(entry.name);
    // Typed counts are kept only when the new class list equals the old one, name for name and in
    // the same order.
    const bool keep = names == oldNames;
    const QStringList ratio = GoodnessOfFit::RatioParts(expected);
    {
        const QSignalBlocker blocker(w.table);
        w.table->setRowCount(expected.classes.size());
        for (int row = 0; row < expected.classes.size(); ++row) {
            const GoodnessOfFit::ExpectedClass& entry = expected.classes.at(row);
            w.table->setItem(row, ClassColumn, FixedItem(entry.name));
            w.table->setItem(row, RatioColumn, FixedItem(ratio.value(row)));
            w.table->setItem(row, PercentColumn, FixedItem(GoodnessOfFit::FormatPercent(entry.probability)));
            w.table->setItem(row, ObservedColumn, new QTableWidgetItem(keep ? oldCounts.value(row) : QString()));
            w.table->setItem(row, ExpectedColumn, FixedItem(QString()));
            w.table->setItem(row, ContributionColumn, FixedItem(QString()));
        }
    }
    w.paste->setEnabled(true);
    // Filling from the simulation is offered only when the simulation has exactly one count per
    // class.
    w.fromSimulation->setEnabled(simulated.size() == expected.classes.size());
    // Evaluate runs at once, so counts that were kept are tested against the new classes.
    Evaluate();
}

// Only edits to the observed column trigger a test; the other columns are fixed, and writes from
// code are blocked.
void FitTestTab::ObservedEdited(QTableWidgetItem* item) {
    if (item != nullptr && item->column() == ObservedColumn)
        Evaluate();
}

// Reads the observed column and tests it. Counts that cannot be tested leave the figures as
// they were and say why in the verdict line.
void FitTestTab::Evaluate() {
    // Without expected classes there is nothing to test.
    if (expected.classes.isEmpty())
        return;
    QVector<qint64> observed;
    GoodnessOfFit::Problem problem;
    for (int row = 0; row < w.table->rowCount(); ++row) {
        const QTableWidgetItem* cell = w.table->item(row, ObservedColumn);
        // An empty cell counts as 0. The first unreadable cell stops the reading and shows its
        // problem.
        const QString text = cell != nullptr ? cell->text().trimmed() : QString();
        qint64 count = 0;
        if (!text.isEmpty() && !GoodnessOfFit::ParseCount(text, count, problem)) {
            ShowProblem(problem);
            return;
        }
        observed.append(count);
    }
    GoodnessOfFit::FitResult fit;
    // MonteCarlo::Auto leaves it to the test to set monteCarloWanted in the result.
    if (!GoodnessOfFit::Evaluate(expected, observed, Alpha(), GoodnessOfFit::MonteCarlo::Auto, fit, problem)) {
        ShowProblem(problem);
        return;
    }
    // A run still going was testing the old counts, so it is cancelled before the new result
    // replaces them.
    CancelMonteCarlo();
    result = fit;
    // Clearing problemShown lets ShowVerdict write the new verdict over a problem shown earlier.
    problemShown = false;
    ShowFigures();
    if (result->monteCarloWanted)
        StartMonteCarlo();
}

// The figures stay as they were. problemShown keeps later ShowVerdict calls, from a change of
// level or a finishing run, from overwriting the problem text until a test succeeds.
void FitTestTab::ShowProblem(const GoodnessOfFit::Problem& problem) {
    w.verdict->setText(Translated(problem));
    problemShown = true;
}

void FitTestTab::ClearFigures() {
    for (QLineEdit* edit : {w.chiSquare, w.degreesOfFreedom, w.pValue, w.monteCarloPValue})
        edit->clear();
    ClearChart();
}

void FitTestTab::ClearChart() {
    w.chart->chart()->removeAllSeries();
    // A removed axis is the caller's to delete.
    for (QtCharts::QAbstractAxis* axis : w.chart->chart()->axes()) {
        w.chart->chart()->removeAxis(axis);
        delete axis;
    }
    w.chart->chart()->setTitle(QString());
}

// Without a result nothing changes. The loop stops at the shorter of the result's classes and the
// table's rows.
void FitTestTab::ShowFigures() {
    if (!result)
        return;
    {
        const QSignalBlocker blocker(w.table);
        for (int row = 0; row < result->classes.size() && row < w.table->rowCount(); ++row) {
            const GoodnessOfFit::ClassFigures& figures = result->classes.at(row);
            w.table->item(row, PercentColumn)->setText(GoodnessOfFit::FormatPercent(figures.probability));
            w.table->item(row, ExpectedColumn)->setText(GoodnessOfFit::FormatExpected(figures.expected));
            w.table->item(row, ContributionColumn)->setText(GoodnessOfFit::FormatContribution(figures.contribution));
        }
    }
    w.chiSquare->setText(GoodnessOfFit::FormatChiSquare(result->chiSquare));
    w.degreesOfFreedom->setText(QString::number(result->degreesOfFreedom));
    w.pValue->setText(GoodnessOfFit::FormatPValue(result->pValue));
    // The Monte Carlo field stays empty until a p-value arrives.
    w.monteCarloPValue->setText(result->monteCarloPValue ? GoodnessOfFit::FormatPValue(*result->monteCarloPValue)
                                                         : QString());
    w.copy->setEnabled(true);
    ShowVerdict();
    ShowChart();
}

void FitTestTab::ShowVerdict() {
    if (result && !problemShown)
        w.verdict->setText(GoodnessOfFit::VerdictText(*result, TranslatedFit));
}

// Observed beside expected for each class; more classes than the chart can label get a line
// saying so instead.
void FitTestTab::ShowChart() {
    // Needs a result, as ShowFigures checks before calling it.
    ClearChart();
    QtCharts::QChart* chart = w.chart->chart();
    if (result->classes.size() > MaxChartClasses) {
        chart->setTitle(tr("The chart shows at most %1 classes; this test has %2.")
                            .arg(MaxChartClasses)
                            .arg(result->classes.size()));
        return;
    }
    auto* observed = new QtCharts::QBarSet(tr("Observed"));
    auto* expectedSet = new QtCharts::QBarSet(tr("Expected"));
    QStringList categories;
    double highest = 0;
    for (const GoodnessOfFit::ClassFigures& figures : result->classes) {
        *observed << double(figures.observed);
        *expectedSet << figures.expected;
        categories << figures.name;
        highest = qMax(highest, qMax(double(figures.observed), figures.expected));
    }
    auto* series = new QtCharts::QBarSeries;
    series->append(observed);
    series->append(expectedSet);
    chart->addSeries(series);
    auto* classes = new QtCharts::QBarCategoryAxis;
    classes->append(categories);
    classes->setLabelsFont(w.table->font());
    // Upright labels need a narrow name per bar; longer names stand on end.
    const QFontMetrics metrics(w.table->font());
    int widest = 0;
    for (const QString& name : categories)
        widest = qMax(widest, metrics.horizontalAdvance(name));
    // Labels turn to -90 degrees when the widest name times the number of names exceeds two thirds
    // of the chart width. Eight 50 px names (400 px) on a 540 px chart (360 px limit) are rotated.
    if (widest * categories.size() > w.chart->width() * 2 / 3)
        classes->setLabelsAngle(-90);
    chart->addAxis(classes, Qt::AlignBottom);
    series->attachAxis(classes);
    auto* counts = new QtCharts::QValueAxis;
    // The range is at least 0 to 1, so all-zero counts still give a usable axis; applyNiceNumbers
    // then rounds its ends.
    counts->setRange(0, highest > 0 ? highest : 1);
    counts->applyNiceNumbers();
    counts->setLabelFormat(QStringLiteral("%g"));
    counts->setLabelsFont(w.table->font());
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
}

// Every cell is written under the blocker and then tested once, instead of once per cell.
void FitTestTab::SetObserved(const QVector<qint64>& counts) {
    {
        const QSignalBlocker blocker(w.table);
        for (int row = 0; row < counts.size() && row < w.table->rowCount(); ++row)
            w.table->item(row, ObservedColumn)->setText(QString::number(counts.at(row)));
    }
    Evaluate();
}

// One count per line in the table's order, or "class<TAB>count" lines matched by class (the
// classes not named count 0). Anything that cannot be read changes nothing.
void FitTestTab::Paste() {
    if (expected.classes.isEmpty())
        return;
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    GoodnessOfFit::Problem problem;
    QVector<qint64> counts;
    // Unreadable clipboard text shows a warning and leaves the observed counts unchanged.
    if (!GoodnessOfFit::ReadPastedCounts(text, expected.classes, counts, problem)) {
        MessageBox::warning(page, title(), Translated(problem));
        return;
    }
    SetObserved(counts);
}

// The check repeats the condition under which the button is enabled.
void FitTestTab::FillFromSimulation() {
    if (simulated.size() == expected.classes.size() && !simulated.isEmpty())
        SetObserved(simulated);
}

// Copies only when there is a result, as a text report with the table's own headers.
void FitTestTab::Copy() {
    if (result)
        QGuiApplication::clipboard()->setText(GoodnessOfFit::ReportText(*result, Labels(), TranslatedFit));
}

void FitTestTab::StartMonteCarlo() {
    CancelMonteCarlo();
    job = std::make_shared<MonteCarloJob>();
    // Only classes with a positive probability are passed to the simulation.
    QVector<double> probabilities;
    for (const GoodnessOfFit::ClassFigures& figures : result->classes)
        if (figures.probability > 0.0)
            probabilities.append(figures.probability);
    const qint64 n = result->totalObserved;
    const double chiSquare = result->chiSquare;
    // The seed is the current time in whole seconds, so two runs started within the same second
    // use the same seed.
    const qint64 seed = qint64(std::time(nullptr));
    const std::shared_ptr<MonteCarloJob> running = job;
    // The worker gets copies of its inputs and its own shared pointer to the job. It reports
    // progress through done and stops when its callback returns false once cancel is set.
    watcher.setFuture(QtConcurrent::run([running, probabilities, n, chiSquare, seed] {
        return GoodnessOfFit::MonteCarloPValue(probabilities, n, chiSquare, GoodnessOfFit::DefaultMonteCarloSamples,
                                               seed, [running](qint64 done, qint64) {
                                                   running->done = done;
                                                   return !running->cancel;
                                               });
    }));
    w.progress->setValue(0);
    w.progress->setVisible(true);
    w.cancel->setVisible(true);
    progressTimer.start();
}

void FitTestTab::ShowProgress() {
    // Progress is the share of the default sample count done so far, so a quarter of the samples
    // shows 25.
    if (job)
        w.progress->setValue(int(job->done * 100 / GoodnessOfFit::DefaultMonteCarloSamples));
}

void FitTestTab::MonteCarloFinished() {
    // Without a job, the run was cancelled or replaced, and its value is dropped.
    if (!job)
        return; // cancelled: a later run or no run owns the figures
    const std::optional<double> p = watcher.future().result();
    job.reset();
    progressTimer.stop();
    w.progress->setVisible(false);
    w.cancel->setVisible(false);
    // An empty optional, or no result, leaves the Monte Carlo field as it was.
    if (p && result) {
        result->monteCarloPValue = p;
        ShowFigures();
    }
}

void FitTestTab::CancelMonteCarlo() {
    if (job)
        job->cancel = true;
    // Dropping the tab's pointer leaves the worker's own copy, which keeps the job alive until the
    // worker returns.
    job.reset();
    progressTimer.stop();
    w.progress->setVisible(false);
    w.cancel->setVisible(false);
}
