#include "help/helpwindow.h"

#include "app/base/appsettings.h"
#include "help/helpbrowser.h"

#include <QAction>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

HelpWindow::HelpWindow(QWidget* parent) : HelpWindow(collectionFile(AppSettings::language()), parent) {}

HelpWindow::HelpWindow(QWidget* parent, const QString& chapter) : HelpWindow(parent) {
    if (helpBrowser == nullptr)
        return;
    const QUrl page = chapterPage(helpBrowser->source().host(), chapter);
    if (page != helpBrowser->source() && !helpEngine->fileData(page).isEmpty())
        helpBrowser->setSource(page);
}

HelpWindow::HelpWindow(const QString& collection, QWidget* parent) : QDialog(parent) {
    if (!QFileInfo::exists(collection)) {
        setMinimumSize(800, 600);
        setWindowTitle(QStringLiteral("File doesn't exist: ") + collection);
        return;
    }

    auto* layout = new QVBoxLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);

    const QString collectionPath = QFileInfo(collection).absoluteFilePath();
    helpEngine = new QHelpEngine(collectionPath, splitter);
    if (!helpEngine->setupData()) {
        // An installed collection is read-only for its users. The engine gives up its setup when
        // it would rather rewrite the collection's records (it compares the stored time stamp of
        // the documentation file in local time, so another time zone is enough), and then never
        // fills the table of contents, although every page can still be read. Fill it here.
        helpEngine->contentModel()->createContents(QString());
    }

    helpBrowser = new HelpBrowser(helpEngine, this);
    QFont font = helpBrowser->font();
    if (font.pointSize() != -1)
        font.setPointSize(10);
    else
        font.setPixelSize(12);
    helpBrowser->setFont(font);

    splitter->insertWidget(0, helpEngine->contentWidget());
    splitter->insertWidget(1, helpBrowser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 700}); // room for the contents' titles at the first opening

    tools = new QToolBar(this);
    auto* home = new QAction(tr("Home"), this);
    auto* back = new QAction(tr("Back"), this);
    auto* increase = new QAction(tr("Increase"), this);
    auto* reduce = new QAction(tr("Reduce"), this);
    auto* print = new QAction(tr("Print"), this);
    auto* close = new QAction(tr("Close"), this);
    home->setObjectName(QStringLiteral("actionHome"));
    back->setObjectName(QStringLiteral("actionBack"));
    increase->setObjectName(QStringLiteral("actionIncrease"));
    reduce->setObjectName(QStringLiteral("actionReduce"));
    print->setObjectName(QStringLiteral("actionPrint"));
    close->setObjectName(QStringLiteral("actionClose"));
    const QList<QAction*> actions{home, back, increase, reduce, print, close};
    for (int i = 0; i < actions.size(); ++i) {
        if (i > 0)
            tools->addSeparator();
        tools->addAction(actions[i]);
    }
    tools->setFont(font);
    helpEngine->contentWidget()->setFont(font); // the contents read like the rest of the window

    layout->setMenuBar(tools);
    layout->addWidget(splitter);

    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(800, 600);

    helpBrowser->setSource(startPage(QHelpEngineCore::namespaceName(collectionPath)));

    connect(helpEngine->contentWidget(), SIGNAL(linkActivated(QUrl)), helpBrowser, SLOT(setSource(QUrl)));
    connect(home, SIGNAL(triggered()), helpBrowser, SLOT(home()));
    connect(back, SIGNAL(triggered()), helpBrowser, SLOT(backward()));
    connect(increase, SIGNAL(triggered()), helpBrowser, SLOT(increaseFont()));
    connect(reduce, SIGNAL(triggered()), helpBrowser, SLOT(reduceFont()));
    connect(print, SIGNAL(triggered()), helpBrowser, SLOT(print()));
    connect(close, SIGNAL(triggered()), this, SLOT(close()));
    connect(helpBrowser, SIGNAL(sourceChanged(QUrl)), this, SLOT(updateCaption(QUrl)));
    connect(helpBrowser, SIGNAL(sourceChanged(QUrl)), this, SLOT(selectContentsEntry(QUrl)));
    // The contents are filled in the background; open them and mark the page shown once they are there.
    connect(helpEngine->contentModel(), SIGNAL(contentsCreated()), this, SLOT(openContents()));
}

QString HelpWindow::collectionFile(const QString& language) {
    const QString suffix = language == QLatin1String("ru_RU") ? QStringLiteral("_ru_RU") : QString();
    return AppSettings::appDir() + QStringLiteral("/Help/PunnettSquareCalculatorHelp") + suffix +
           QStringLiteral(".qhc");
}

QUrl HelpWindow::startPage(const QString& namespaceName) {
    return chapterPage(namespaceName, QStringLiteral("The calculator.html"));
}

QUrl HelpWindow::chapterPage(const QString& namespaceName, const QString& chapter) {
    return QUrl(QStringLiteral("qthelp://") + namespaceName + QStringLiteral("/doc/") + chapter);
}

void HelpWindow::updateCaption(const QUrl&) {
    if (!helpBrowser)
        return;
    setWindowTitle(
        tr("Help: %1").arg(helpBrowser->document()->metaInformation(QTextDocument::DocumentTitle)));
}

void HelpWindow::selectContentsEntry(const QUrl& url) {
    QHelpContentWidget* contents = helpEngine->contentWidget();
    const QModelIndex index = contents->indexOf(url);
    if (index.isValid()) {
        contents->setCurrentIndex(index);
        contents->scrollTo(index);
    } else
        contents->clearSelection();
}

void HelpWindow::openContents() {
    // The chapters are listed at once rather than folded under the manual's title, and the pane
    // is made wide enough to read their titles whole, up to half the window.
    QHelpContentWidget* contents = helpEngine->contentWidget();
    contents->expandToDepth(0);
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    const int wanted = contentsWidth() + 2 * contents->frameWidth() +
                       contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents);
    if (total > 0 && wanted > sizes[0])
        splitter->setSizes({qMin(wanted, total / 2), total - qMin(wanted, total / 2)});
    selectContentsEntry(helpBrowser->source());
}

int HelpWindow::contentsWidth() const {
    QHelpContentWidget* contents = helpEngine->contentWidget();
    const QAbstractItemModel* model = contents->model();
    int widest = 0;
    // Each title with its indentation (the top level is indented once, for its branch mark).
    std::function<void(const QModelIndex&, int)> visit = [&](const QModelIndex& parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            widest = qMax(widest,
                          contents->sizeHintForIndex(index).width() + (depth + 1) * contents->indentation());
            if (contents->isExpanded(index))
                visit(index, depth + 1);
        }
    };
    visit(contents->rootIndex(), 0);
    return widest;
}
