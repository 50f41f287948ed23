#pragma once
#include "genetics/fitreport.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class PunnettCalculation;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
namespace QtCharts {
class QChartView;
}

// The Punnett page's "Test" tab: observed counts typed, pasted or taken from the simulation
// against the classes of the last calculation, with the chi-square figures, the verdict and a
// chart, all updated as the counts change. When expected counts are small the Monte Carlo
// p-value runs on a thread of the pool, with a progress bar and a cancel button; the window
// stays usable meanwhile.
class FitTestTab : public QObject {
    Q_OBJECT
public:
    // The tab's widgets, made by the page's form.
    struct Widgets {
        QTableWidget* table = nullptr;
        QPushButton* paste = nullptr;
        QPushButton* fromSimulation = nullptr;
        QPushButton* copy = nullptr;
        QLineEdit* chiSquare = nullptr;
        QLineEdit* degreesOfFreedom = nullptr;
        QLineEdit* pValue = nullptr;
        QLineEdit* monteCarloPValue = nullptr;
        QComboBox* significanceLevel = nullptr;
        QLabel* verdict = nullptr;
        QtCharts::QChartView* chart = nullptr;
        QProgressBar* progress = nullptr;
        QPushButton* cancel = nullptr;
    };

    // `page` parents the messages; `title` gives their title in the page's language.
    FitTestTab(QWidget* page, const Widgets& widgets, std::function<QString()> title);
    ~FitTestTab() override;

    // The classes of a calculation that has just been prepared, and its simulated sample.
    // Counts typed for the same classes stay.
    void ShowCalculation(const PunnettCalculation& calculation);
    // No calculation: an empty tab.
    void Clear();

    // The classes shown, and whether a Monte Carlo test is running (for the page's tests).
    const GoodnessOfFit::ExpectedClasses& Classes() const { return expected; }
    bool MonteCarloRunning() const { return job != nullptr; }

    static constexpr int MaxChartClasses = 40;

private:
    void Paste();
    void FillFromSimulation();
    void Copy();
    void CancelMonteCarlo();
    void ObservedEdited(QTableWidgetItem* item);
    void Evaluate();
    void StartMonteCarlo();
    void MonteCarloFinished();
    void ShowProgress();
    void SetObserved(const QVector<qint64>& counts);
    void ShowFigures();
    void ShowVerdict();
    void ShowChart();
    void ClearFigures();
    void ClearChart();
    void ShowProblem(const GoodnessOfFit::Problem& problem);
    double Alpha() const;
    QString Translated(const GoodnessOfFit::Problem& problem) const;
    GoodnessOfFit::ReportLabels Labels() const;

    // The shared state of one Monte Carlo run: the worker writes the progress and reads the
    // cancel flag; both outlive the tab if the worker does.
    struct MonteCarloJob {
        std::atomic<qint64> done{0};
        std::atomic<bool> cancel{false};
    };

    QWidget* page;
    Widgets w;
    std::function<QString()> title;
    GoodnessOfFit::ExpectedClasses expected;
    QVector<qint64> simulated;
    std::optional<GoodnessOfFit::FitResult> result; // the last counts that could be tested
    // The verdict line says why the counts in the table cannot be tested: a new significance
    // level or a late Monte Carlo p-value of the earlier counts leaves it so.
    bool problemShown = false;
    std::shared_ptr<MonteCarloJob> job;
    QFutureWatcher<std::optional<double>> watcher;
    QTimer progressTimer;
};
