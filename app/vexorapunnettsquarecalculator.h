#pragma once
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QSize>

class QCloseEvent;
class QExtWidget;
class QStackedWidget;
class QTranslator;

namespace Ui {
class VexoraPunnettSquareCalculator;
}

// The main window: hosts the four calculator pages in a stacked widget and carries the menus.
class VexoraPunnettSquareCalculator : public QMainWindow {
    Q_OBJECT
public:
    // The pages of the stacked widget (and of pageList()), in this order.
    enum StackedWidgetIndex {
        PunnettPage = 0,
        CrossingOverPage = 1,
        FruitFlySexPage = 2,
        RecombinationProgenyPage = 3,
    };

    explicit VexoraPunnettSquareCalculator(QWidget* parent = nullptr);
    ~VexoraPunnettSquareCalculator() override;

    // The application icon in its five sizes.
    static QIcon applicationIcon();

    // Where the window opens: centred on the whole screen, then moved up and left by the full
    // width and height the task bar takes. Integer halving truncates toward zero.
    static QPoint placement(const QSize& screen, const QSize& available, const QSize& window);

    // The page shown again after the pages are rebuilt, the pages in order, and the results
    // file shared by all pages.
    int currentPageIndex() const { return currentPage; }
    QList<QExtWidget*> pageList() const { return pages; }
    QStackedWidget* pageStack() const { return stackedWidget; }
    QString resultsFilePath() const { return filePath; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void PunnettSquareCalculatorShow();
    void CrossingOverMapCalculatorShow();
    void FruitFlySexCalculatorShow();
    void RecombinationProgenyCalculatorShow();
    void ShowTutorial();
    void GoToHomePage();
    void SendEmailToSupport();
    void AboutShow();
    void SaveAs();
    void Save();
    void LoadEnglish();
    void LoadRussian();
    void HelpFormatQhc();
    void HelpFormatChm();
    void TraitsPhenotypesWithGenotypes();
    void Retranslate();

private:
    // The four pages in order (no parent yet), then the stacked widget that shows them.
    void createPages();
    void createPageStack();
    void showPage(StackedWidgetIndex index);
    // Loads the translation file of `language` when it exists and installs the translator.
    void installTranslation(const QString& language);

    Ui::VexoraPunnettSquareCalculator* ui;
    QStackedWidget* stackedWidget = nullptr;
    QList<QExtWidget*> pages;
    int currentPage = 0;
    QTranslator* translator = nullptr;
    QString filePath;
};
