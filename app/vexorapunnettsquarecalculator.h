#pragma once
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QSize>

class QActionGroup;
class QCloseEvent;
class QExtWidget;
class QScrollArea;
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

    // The application icon at every size of the icon theme, each drawn for its size (the
    // smallest from a drawing of their own), so that no size is scaled from another.
    static QIcon applicationIcon();
    static QList<int> iconSizes();

    // Where the window opens on a screen, and how large: centred on the whole screen, moved up
    // and left by the full width and height the task bar takes (integer halving truncates
    // toward zero), then kept inside the available area so that the title bar and the menus
    // can be reached. A window larger than the area is made as large as the area. The frame
    // (title bar and borders) lies around the window; the result's top left is the frame's.
    static QRect placement(const QRect& screen, const QRect& available, const QSize& window,
                           const QMargins& frame = QMargins());

    // Places the window on a screen of these geometries (the constructor passes the screen the
    // window opens on). Where the area cannot hold the pages at their minimum size, the pages
    // sit in a scroll area.
    void fitToScreen(const QRect& screen, const QRect& available);
    // The scroll area around the pages on a small screen, else null.
    QScrollArea* pageScrollArea() const { return scrollArea; }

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
    // Takes the stacked widget out of the window (or of its scroll area), for deleting.
    QStackedWidget* takePageStack();
    void showPage(StackedWidgetIndex index);
    // Follows the page the stacked widget shows, however it came to show it: the current page
    // index, the window title naming that calculator and its check mark in the menu.
    void pageShown(int index);
    // The name of a calculator in the window title, translated.
    static QString calculatorName(int index);
    // Loads the translation file of `language` when it exists and installs the translator,
    // with Qt's own translation of its dialogs and buttons for that language. Returns whether
    // the program's translation is installed.
    bool installTranslation(const QString& language);
    void removeTranslation();
    // One language check mark, the language shown.
    void markLanguage(bool russian);

    Ui::VexoraPunnettSquareCalculator* ui;
    QStackedWidget* stackedWidget = nullptr;
    QList<QExtWidget*> pages;
    int currentPage = 0;
    QActionGroup* calculatorActions = nullptr; // one calculator checked, the one shown
    QTranslator* translator = nullptr;
    QTranslator* qtTranslator = nullptr; // Qt's own texts (qtbase_LANGUAGE.qm)
    QScrollArea* scrollArea = nullptr;
    QSize formSize; // the form's size, also its minimum: the pages whole
    QString filePath;
};
