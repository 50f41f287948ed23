#pragma once
#include <QDialog>
#include <QString>
#include <QUrl>

class HelpBrowser;
class QAction;
class QHelpEngine;
class QSplitter;
class QToolBar;

// The built-in manual: the table of contents of a Qt help collection on the left, its pages
// on the right, and a toolbar with Home, Back, Increase, Reduce, Print and Close.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // Opens the collection of the stored language (see collectionFile()).
    explicit HelpWindow(QWidget* parent = nullptr);
    // Opens the given collection file; when it is missing the window stays empty and its title
    // names the file.
    HelpWindow(const QString& collection, QWidget* parent);
    // Opens the collection of the stored language on one of its pages ("Find.html"); a page
    // the collection does not have gives the start page.
    HelpWindow(QWidget* parent, const QString& chapter);

    // Application directory + "/Help/PunnettSquareCalculatorHelp" + ("_ru_RU" for Russian) + ".qhc".
    static QString collectionFile(const QString& language);
    // The page shown first: "qthelp://" + namespace + "/doc/The calculator.html".
    static QUrl startPage(const QString& namespaceName);
    // "qthelp://" + namespace + "/doc/" + chapter.
    static QUrl chapterPage(const QString& namespaceName, const QString& chapter);

    // Null when the collection file is missing.
    HelpBrowser* browser() const { return helpBrowser; }
    QHelpEngine* engine() const { return helpEngine; }
    QToolBar* toolBar() const { return tools; }

public slots:
    void updateCaption(const QUrl& url);

private slots:
    // Keeps the table of contents on the page shown, whichever way it was reached.
    void selectContentsEntry(const QUrl& url);
    // Once the contents are filled: shows the chapters and marks the page shown.
    void openContents();

private:
    // The width the contents need to show every visible title whole.
    int contentsWidth() const;

    QHelpEngine* helpEngine = nullptr;
    QSplitter* splitter = nullptr;
    HelpBrowser* helpBrowser = nullptr;
    QToolBar* tools = nullptr;
};
