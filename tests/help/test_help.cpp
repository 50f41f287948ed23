/*
 * Qt Test suite for the help subsystem. It covers how HelpDispatch chooses between an in-program
 * HelpWindow and a compiled HTML file handed to the desktop, how a HelpWindow is built from a help
 * collection or left empty when the file is missing, and how contents, navigation and captions
 * stay in step. It also covers font size bounds in HelpBrowser, resource loading by URL scheme,
 * printing through an injectable dialog runner, and the Russian translation. Tests share state
 * through the settings written by store() and a TestSeams object that is rebuilt for every test
 * and supplies temporary paths plus the openedUrls and messages lists the tests check. Tests that
 * need the built collections start with REQUIRE_COLLECTIONS.
 */
#include "app/base/appsettings.h"
#include "help/helpbrowser.h"
#include "help/helpdispatch.h"
#include "help/helpwindow.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

namespace {

// Writes one setting and calls sync before returning, so the value is written out before the code
// under test opens the settings again on its own.
void store(const QString& key, const QString& value) {
    auto settings = AppSettings::open();
    settings->setValue(key, value);
    settings->sync();
}

// Follows AppSettings::appDir, so it moves with any folder set through setAppDirForTests.
QString helpDir() {
    return AppSettings::appDir() + QStringLiteral("/Help");
}

// The collections are part of the build unless help building is switched off; when they
// should be there, a missing file is a failure, not a skip.
#ifdef VEXORA_HELP_COLLECTIONS_BUILT
#define REQUIRE_COLLECTIONS()                                                                                \
    do {                                                                                                     \
        QVERIFY(QFile::exists(helpDir() + QStringLiteral("/PunnettSquareCalculatorHelp.qhc")));              \
        QVERIFY(QFile::exists(helpDir() + QStringLiteral("/PunnettSquareCalculatorHelp_ru_RU.qhc")));        \
    } while (false)
#else
// Without the build flag, every test that starts with this macro is skipped rather than failed.
#define REQUIRE_COLLECTIONS() QSKIP("the help collections are not built")
#endif

// Reads the title of the document loaded in the browser; callers must already know that the window
// has a browser.
QString pageTitle(HelpWindow& window) {
    return window.browser()->document()->metaInformation(QTextDocument::DocumentTitle);
}

// Depth-first search of the table of contents for the entry whose title is `title`.
QModelIndex findContentsEntry(QHelpContentModel* model, const QString& title,
                              const QModelIndex& parent = {}) {
    // Pre-order walk: each row is compared before its children are searched, so when titles repeat
    // the first one met wins, and an empty model yields an invalid index.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (model->data(index, Qt::DisplayRole).toString() == title)
            return index;
        // Search below this entry before moving on to its next sibling.
        const QModelIndex inner = findContentsEntry(model, title, index);
        if (inner.isValid())
            return inner;
    }
    return {};
}

// The page sizes (in points) of a PDF written by Qt: "/MediaBox [0 0 W H]" per page.
QList<QSizeF> mediaBoxes(const QByteArray& pdf) {
    QList<QSizeF> sizes;
    // Matches only boxes with a zero origin, and captures width and height as plain decimal
    // numbers.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    // Latin-1 maps each byte to exactly one character, so no binary byte is rejected or merged the
    // way it could be under UTF-8 decoding.
    auto it = box.globalMatch(QString::fromLatin1(pdf.constData(), pdf.size())); // binary: keep NULs
    while (it.hasNext()) {
        const auto match = it.next();
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

// Looks up a descendant action by object name and returns null if none has that name; the tests
// trigger the result directly, so renaming an action breaks them at that call.
QAction* action(HelpWindow& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

} // namespace

// One private slot per test; QtTest feeds the rows of each _data slot into the slot of the same
// name and runs init and cleanup around every row.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // A new TestSeams for every test function and every data row, so temporary paths and recorded
    // URLs and messages never carry over.
    void init() { seams = std::make_unique<TestSeams>(); }
    // The print dialog runner is static and the installed lambdas capture test locals by
    // reference, so it is cleared before the next test could reach those dead variables.
    void cleanup() {
        HelpBrowser::setPrintDialogRunner({});
        seams.reset();
    }

    void dispatchFollowsHelpFormat_data();
    void dispatchFollowsHelpFormat();
    void everyTutorialOpensAnotherWindow();
    void compiledHelpUrlPrefersLanguageFile_data();
    void compiledHelpUrlPrefersLanguageFile();
    void dispatchChmFallsBackBesideExecutable();

    void collectionFileByLanguage_data();
    void collectionFileByLanguage();
    void missingCollectionGivesEmptyWindow();
    void builtCollectionOpensOnStartPage_data();
    void builtCollectionOpensOnStartPage();
    void contentsLinkAndNavigationUpdateCaption();
    void contentsOpenWithChaptersReadWhole_data();
    void contentsOpenWithChaptersReadWhole();
    void unwritableCollectionStillHasContents();
    void fontStaysWithinBounds_data();
    void fontStaysWithinBounds();
    void loadResourceBySchema_data();
    void loadResourceBySchema();
    void printAlwaysUsesA4();
    void cancelledPrintPrintsNothing();
    void russianTranslationCoversWindow();

private:
    // Owned here so that cleanup can destroy it at a known point, after the print runner is
    // cleared.
    std::unique_ptr<TestSeams> seams;
};

// Only the exact text "qhc", or no stored value at all, opens a window; any other stored value,
// including "QHC" in another case, goes the compiled HTML way.
void TestHelp::dispatchFollowsHelpFormat_data() {
    QTest::addColumn<QString>("format"); // empty: nothing stored
    QTest::addColumn<bool>("window");
    QTest::newRow("nothing stored") << QString() << true;
    QTest::newRow("qhc") << "qhc" << true;
    QTest::newRow("chm") << "chm" << false;
    QTest::newRow("other value behaves as chm") << "html" << false;
    QTest::newRow("case matters") << "QHC" << false;
}

void TestHelp::dispatchFollowsHelpFormat() {
    QFETCH(QString, format);
    QFETCH(bool, window);
    // Store nothing for the empty row, so the default format is what gets tested.
    if (!format.isEmpty())
        store(QStringLiteral("punnett/HelpFormat"), format);
    // A program folder with the compiled HTML help but no help collection.
    const QString appDir = seams->tempPath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(appDir + QStringLiteral("/Help")));
    // Creating the empty .chm makes the compiled HTML file exist, so the chm rows hand a URL to
    // the desktop instead of opening a window that names a missing file.
    QFile chm(appDir + QStringLiteral("/Help/PunnettSquareCalculatorHelp.chm"));
    QVERIFY(chm.open(QIODevice::WriteOnly));
    // Points helpDir and the dispatcher at the temporary program folder.
    AppSettings::setAppDirForTests(appDir);
    QWidget mainWindow;
    HelpDispatch::showTutorial(&mainWindow);

    const auto windows = mainWindow.findChildren<HelpWindow*>();
    // Exactly one outcome per row: for "chm", 0 windows and 1 opened URL; for "qhc", 1 window and
    // 0 URLs.
    QCOMPARE(windows.size(), window ? 1 : 0);
    QCOMPARE(seams->openedUrls().size(), window ? 0 : 1);
    if (window) {
        QVERIFY(windows.first()->isVisible());
        QVERIFY(!windows.first()->isModal());
        // No .qhc is created in the folder, so the window comes up in its empty form and names the
        // collection file in its title.
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("File doesn't exist: ") + appDir +
                                                     QStringLiteral("/Help/PunnettSquareCalculatorHelp.qhc"));
    }
    // Neither branch may show a message box.
    QVERIFY(seams->messages().isEmpty());
}

// Each call makes a new HelpWindow child; earlier windows are not reused.
void TestHelp::everyTutorialOpensAnotherWindow() {
    QWidget mainWindow;
    for (int i = 0; i < 3; ++i)
        HelpDispatch::showTutorial(&mainWindow);
    const auto windows = mainWindow.findChildren<HelpWindow*>();
    QCOMPARE(windows.size(), 3);
    windows.first()->close(); // closing only hides; the window stays a child of the main window
    QCOMPARE(mainWindow.findChildren<HelpWindow*>().size(), 3);
    // The last window is unaffected by closing the first.
    QVERIFY(windows.last()->isVisible());
}

// The folder names carry #, ?, blanks and % so the test can check that path characters are never
// read as URL syntax.
void TestHelp::compiledHelpUrlPrefersLanguageFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("languageFilePresent");
    QTest::newRow("language file present") << "app" << true;
    QTest::newRow("language file absent: fallback, even if missing") << "app" << false;
    QTest::newRow("# and ? stay in the path") << "my#app?v=1" << true;
    QTest::newRow("fallback with # in the path") << "my#app" << false;
    QTest::newRow("blanks and percent signs") << "Program Files %20" << true;
}

void TestHelp::compiledHelpUrlPrefersLanguageFile() {
    QFETCH(QString, folder);
    QFETCH(bool, languageFilePresent);
    const QString appDir = seams->tempPath(folder);
    QVERIFY(QDir().mkpath(appDir + QStringLiteral("/Help")));
    const QString languageFile = appDir + QStringLiteral("/Help/PunnettSquareCalculatorHelp_ru_RU.chm");
    if (languageFilePresent) {
        QFile file(languageFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The desktop gets this URL when the format is chm.
    const QUrl url = HelpDispatch::compiledHelpUrl(appDir, QStringLiteral("ru_RU"));
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    // No fragment or query means the # and ? stayed in the path; e.g. folder "my#app" with no
    // language file gives ".../my#app/Help/PunnettSquareCalculatorHelp.chm".
    QVERIFY(!url.hasFragment());
    QVERIFY(!url.hasQuery());
    // The local path must round-trip exactly, which includes "%20" staying literal rather than
    // becoming a blank.
    QCOMPARE(url.toLocalFile(), languageFilePresent
                                    ? languageFile
                                    : appDir + QStringLiteral("/Help/PunnettSquareCalculatorHelp.chm"));
}

void TestHelp::dispatchChmFallsBackBesideExecutable() {
    // No compiled HTML help is built here: neither the Russian file nor the language-neutral
    // one is there, and the help window names the missing file instead of the desktop getting it.
    store(QStringLiteral("punnett/HelpFormat"), QStringLiteral("chm"));
    // Russian is set so that the language file is looked for first and the language-neutral file
    // second.
    store(QStringLiteral("punnett/Language"), QStringLiteral("ru_RU"));
    QWidget mainWindow;
    HelpDispatch::showTutorial(&mainWindow);
    // A missing .chm must not be handed to the desktop.
    QVERIFY(seams->openedUrls().isEmpty());
    const auto windows = mainWindow.findChildren<HelpWindow*>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    // The title names the language-neutral file, which is the last one looked for.
    QCOMPARE(windows.first()->windowTitle(),
             QStringLiteral("File doesn't exist: ") + helpDir() + QStringLiteral("/PunnettSquareCalculatorHelp.chm"));
    // The window is the empty form, with no browser.
    QVERIFY(!windows.first()->browser());
    QVERIFY(seams->messages().isEmpty());
}

// Only the exact "ru_RU" picks the Russian collection; "ru" alone and any other locale get the
// language-neutral file.
void TestHelp::collectionFileByLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("ru_RU") << "ru_RU"
                           << "PunnettSquareCalculatorHelp_ru_RU.qhc";
    QTest::newRow("en_EN") << "en_EN"
                           << "PunnettSquareCalculatorHelp.qhc";
    QTest::newRow("other locale") << "de_DE"
                                  << "PunnettSquareCalculatorHelp.qhc";
    QTest::newRow("ru without country") << "ru"
                                        << "PunnettSquareCalculatorHelp.qhc";
}

void TestHelp::collectionFileByLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, fileName);
    // The result is helpDir plus '/' plus the file name, e.g. "de_DE" gives helpDir() +
    // "/PunnettSquareCalculatorHelp.qhc".
    QCOMPARE(HelpWindow::collectionFile(language), helpDir() + QLatin1Char('/') + fileName);
}

void TestHelp::missingCollectionGivesEmptyWindow() {
    // A path inside a fresh temporary folder that is never created, so the collection is missing.
    const QString path = seams->tempPath(QStringLiteral("Help/PunnettSquareCalculatorHelp.qhc"));
    QWidget mainWindow;
    auto* window = new HelpWindow(path, &mainWindow);
    QCOMPARE(window->windowTitle(), QStringLiteral("File doesn't exist: ") + path);
    // Even the empty window keeps the 800 x 600 minimum.
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    QVERIFY(!window->browser());
    // No layout and no child objects: nothing is built when the file is missing.
    QVERIFY(!window->layout());
    QVERIFY(window->children().isEmpty());
    window->updateCaption(QUrl()); // nothing to caption: must not touch a missing browser
    QCOMPARE(window->windowTitle(), QStringLiteral("File doesn't exist: ") + path);
    window->show();
    // Qt clamps a resize to the minimum size, so asking for 300 x 200 still leaves at least 800 x
    // 600.
    window->resize(300, 200);
    QVERIFY(window->width() >= 800 && window->height() >= 600);
}

void TestHelp::builtCollectionOpensOnStartPage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("namespaceName");
    QTest::addColumn<QString>("startTitle");
    QTest::newRow("English") << "en_EN"
                             << "com.lumerant.vexora.punnett.help"
                             << "Vexora Punnett Square Calculator";
    QTest::newRow("Russian") << "ru_RU"
                             << "com.lumerant.vexora.punnett.help.ru"
                             << QString::fromUtf8("Калькулятор решётки Пеннета Vexora");
    // A language with no collection of its own reads the English collection.
    QTest::newRow("other language reads English") << "fr_FR"
                                                  << "com.lumerant.vexora.punnett.help"
                                                  << "Vexora Punnett Square Calculator";
}

void TestHelp::builtCollectionOpensOnStartPage() {
    REQUIRE_COLLECTIONS();
    QFETCH(QString, language);
    QFETCH(QString, namespaceName);
    QFETCH(QString, startTitle);
    // Stored before the window is built: this constructor takes no path, and the rows expect the
    // opened namespace to follow the stored language.
    store(QStringLiteral("punnett/Language"), language);

    QWidget mainWindow;
    HelpWindow window(&mainWindow);
    QVERIFY(window.browser());
    // The start page lies under the collection's namespace, so the source URL also proves which
    // collection was opened.
    const QUrl start(QStringLiteral("qthelp://") + namespaceName +
                     QStringLiteral("/doc/The calculator.html"));
    QCOMPARE(window.browser()->source(), start);
    QCOMPARE(pageTitle(window), startTitle);
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Punnett")));
    // No caption is made for the start page; the first one comes with the next page.
    QVERIFY(window.windowTitle().isEmpty());
    QCOMPARE(window.minimumSize(), QSize(800, 600));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The browser starts at 10 points, the value the font bound tests also begin from.
    QCOMPARE(window.browser()->font().pointSize(), 10);
    QCOMPARE(window.toolBar()->font(), window.browser()->font());
    // The toolbar is placed as the layout's menu bar, so it sits above the browser.
    QCOMPARE(window.layout()->menuBar(), window.toolBar());

    // Six buttons, a separator between each two.
    const QList<QAction*> actions = window.toolBar()->actions();
    // Six buttons plus five separators give 11 actions.
    QCOMPARE(actions.size(), 11);
    const QStringList names{"actionHome",   "actionBack",  "actionIncrease",
                            "actionReduce", "actionPrint", "actionClose"};
    for (int i = 0; i < actions.size(); ++i) {
        // Odd positions hold separators and even ones hold buttons; e.g. i = 4 gives names[2],
        // "actionIncrease".
        if (i % 2)
            QVERIFY(actions[i]->isSeparator());
        else
            QCOMPARE(actions[i]->objectName(), names[i / 2]);
    }
}

void TestHelp::contentsLinkAndNavigationUpdateCaption() {
    REQUIRE_COLLECTIONS();
    store(QStringLiteral("punnett/Language"), QStringLiteral("en_EN"));
    QWidget mainWindow;
    HelpWindow window(&mainWindow);
    window.show();

    // The table of contents is filled in the background.
    QHelpContentWidget* contents = window.engine()->contentWidget();
    QHelpContentModel* model = window.engine()->contentModel();
    // Polls the event loop until the entry appears or the timeout passes; the indexes below are
    // looked up only after the model is filled.
    QTRY_VERIFY(findContentsEntry(model, QStringLiteral("Find")).isValid());
    const QModelIndex find = findContentsEntry(model, QStringLiteral("Find"));
    const QModelIndex start = findContentsEntry(model, QStringLiteral("Vexora Punnett Square Calculator"));
    QCOMPARE(contents->currentIndex(), start); // the contents mark the page shown
    // Emitting activated stands in for the user picking an entry in the contents.
    emit contents->activated(find);
    QCOMPARE(contents->currentIndex(), find);

    QVERIFY(window.browser()->source().path().endsWith(QStringLiteral("/doc/Find.html")));
    // The caption is "Help: " followed by the page's title.
    QCOMPARE(window.windowTitle(), QStringLiteral("Help: Find"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Frequency (%)")));

    // A link inside a page.
    const QModelIndex linked = findContentsEntry(model, QStringLiteral("Linked genes"));
    QVERIFY(linked.isValid());
    emit contents->activated(linked);
    QCOMPARE(window.windowTitle(), QStringLiteral("Help: Linked genes"));

    QCOMPARE(contents->currentIndex(), linked);
    // Back returns to the previous page, and the contents selection follows the page shown.
    action(window, "actionBack")->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("Help: Find"));
    QCOMPARE(contents->currentIndex(), find);
    // Home goes back to the start page; unlike at startup, arriving there now sets a caption.
    action(window, "actionHome")->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("Help: Vexora Punnett Square Calculator"));
    QVERIFY(window.browser()->source().path().endsWith(QStringLiteral("/doc/The calculator.html")));
    QCOMPARE(contents->currentIndex(), start);

    // Close hides the window.
    action(window, "actionClose")->trigger();
    QVERIFY(!window.isVisible());
}

void TestHelp::contentsOpenWithChaptersReadWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_EN";
    QTest::newRow("Russian") << "ru_RU";
}

// At the first opening the chapters are listed (not folded under the manual's title) and none
// of their titles is cut off at the window's smallest size.
void TestHelp::contentsOpenWithChaptersReadWhole() {
    // Each language has its own collection with its own chapter titles, so both rows run.
    REQUIRE_COLLECTIONS();
    QFETCH(QString, language);
    store(QStringLiteral("punnett/Language"), language);
    QWidget mainWindow;
    HelpWindow window(&mainWindow);
    window.show();
    // Shown without a resize, the window comes up at its minimum size.
    QCOMPARE(window.size(), QSize(800, 600));

    QHelpContentWidget* contents = window.engine()->contentWidget();
    QHelpContentModel* model = window.engine()->contentModel();
    // Waits until the single top entry (the manual) exists and is expanded, so the chapters are
    // listed below it.
    QTRY_VERIFY(model->rowCount() == 1 && contents->isExpanded(model->index(0, 0)));
    QCOMPARE(contents->font(), window.browser()->font());
    const QModelIndex top = model->index(0, 0);
    // More than ten chapters must be listed, so the loop below checks real titles.
    QVERIFY(model->rowCount(top) > 10);
    QVERIFY(contents->textElideMode() != Qt::ElideNone);
    // Each title plus its indentation must fit in the viewport width at the smallest window size.
    const int room = contents->viewport()->width();
    // The top entry is counted with one indentation and each chapter with two; the failure message
    // names the title that does not fit.
    QVERIFY2(contents->sizeHintForIndex(top).width() + contents->indentation() <= room,
             qPrintable(top.data().toString()));
    for (int row = 0; row < model->rowCount(top); ++row) {
        const QModelIndex chapter = model->index(row, 0, top);
        QVERIFY2(contents->sizeHintForIndex(chapter).width() + 2 * contents->indentation() <= room,
                 qPrintable(chapter.data().toString()));
    }
}

void TestHelp::unwritableCollectionStillHasContents() {
    REQUIRE_COLLECTIONS();
    // An installed copy whose documentation file carries another time than the one recorded in the
    // collection (as after installing in another time zone), and which cannot be written: another
    // connection holds the write lock, as a read-only installation would refuse the write.
    const QString dir = seams->tempPath(QStringLiteral("installed/Help"));
    QVERIFY(QDir().mkpath(dir));
    const QString qhc = dir + QStringLiteral("/PunnettSquareCalculatorHelp.qhc");
    const QString qch = dir + QStringLiteral("/PunnettSquareCalculatorHelp.qch");
    QVERIFY(QFile::copy(helpDir() + QStringLiteral("/PunnettSquareCalculatorHelp.qhc"), qhc));
    QVERIFY(QFile::copy(helpDir() + QStringLiteral("/PunnettSquareCalculatorHelp.qch"), qch));
    {
        QFile file(qch);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Gives the copied .qch a modification time that differs from the one recorded in the
        // collection.
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                                 QFileDevice::FileModificationTime));
    }
    {
        // A named connection, so it can be removed after the block; BEGIN IMMEDIATE takes SQLite's
        // write lock, which makes writes to the collection fail while reads still work.
        QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        lock.setDatabaseName(qhc);
        QVERIFY(lock.open());
        QSqlQuery begin(lock);
        QVERIFY(begin.exec(QStringLiteral("BEGIN IMMEDIATE")));

        // Opened by explicit path and with no parent, so only the copied collection is used.
        HelpWindow window(qhc, nullptr);
        QVERIFY(window.browser());
        QTRY_VERIFY(findContentsEntry(window.engine()->contentModel(), QStringLiteral("Find")).isValid());
        QCOMPARE(pageTitle(window), QStringLiteral("Vexora Punnett Square Calculator"));

        // Releases the lock before closing; the block ends the handles' lifetime before
        // removeDatabase, which Qt expects to be called with no open handles.
        begin.exec(QStringLiteral("ROLLBACK"));
        lock.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

// Bounds are 8 to 14 points and 10 to 20 pixels, one step per call: 10 + 6 stops at 14, 10 - 3
// stops at 8, and 9 increases reach 14 so one reduce gives 13, not 18.
void TestHelp::fontStaysWithinBounds_data() {
    QTest::addColumn<bool>("pixelSized");
    QTest::addColumn<int>("increases");
    QTest::addColumn<int>("reduces");
    QTest::addColumn<int>("expected");
    QTest::newRow("points: one increase") << false << 1 << 0 << 11;
    QTest::newRow("points: six increases stop at 14") << false << 6 << 0 << 14;
    QTest::newRow("points: three reduces stop at 8") << false << 0 << 3 << 8;
    QTest::newRow("points: up to the bound and one down") << false << 9 << 1 << 13;
    // From 12 pixels, ten increases would give 22 and stop at 20; five reduces would give 7 and
    // stop at 10.
    QTest::newRow("pixels: ten increases stop at 20") << true << 10 << 0 << 20;
    QTest::newRow("pixels: five reduces stop at 10") << true << 0 << 5 << 10;
    QTest::newRow("pixels: four increases") << true << 4 << 0 << 16;
}

void TestHelp::fontStaysWithinBounds() {
    QFETCH(bool, pixelSized);
    QFETCH(int, increases);
    QFETCH(int, reduces);
    QFETCH(int, expected);
    HelpBrowser browser(nullptr);
    QFont font = browser.font();
    if (pixelSized)
        font.setPixelSize(12);
    else
        font.setPointSize(10);
    browser.setFont(font);
    for (int i = 0; i < increases; ++i)
        browser.increaseFont();
    for (int i = 0; i < reduces; ++i)
        browser.reduceFont();
    QCOMPARE(pixelSized ? browser.font().pixelSize() : browser.font().pointSize(), expected);
    // The other unit must stay unset (-1), so changing the size never switches a point-sized font
    // to pixels or back.
    QCOMPARE(pixelSized ? browser.font().pointSize() : browser.font().pixelSize(), -1);
}

void TestHelp::loadResourceBySchema_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("qthelp page") << "qthelp page";
    QTest::newRow("qthelp missing page") << "qthelp missing";
    QTest::newRow("local file") << "file";
}

void TestHelp::loadResourceBySchema() {
    REQUIRE_COLLECTIONS();
    QFETCH(QString, kind);
    store(QStringLiteral("punnett/Language"), QStringLiteral("en_EN"));
    HelpWindow window(nullptr);
    HelpBrowser* browser = window.browser();
    const QString base = QStringLiteral("qthelp://com.lumerant.vexora.punnett.help/doc/");

    // A qthelp page comes back as raw bytes from the help engine.
    if (kind == QLatin1String("qthelp page")) {
        const QVariant data = browser->loadResource(QTextDocument::HtmlResource, QUrl(base + "Find.html"));
        QCOMPARE(data.userType(), int(QMetaType::QByteArray));
        QVERIFY(data.toByteArray().contains("<title>Find</title>"));
    } else if (kind == QLatin1String("qthelp missing")) {
        const QVariant data =
            browser->loadResource(QTextDocument::HtmlResource, QUrl(base + "No such page.html"));
        // A missing qthelp page still gives a QByteArray, empty rather than an invalid variant.
        QCOMPARE(data.userType(), int(QMetaType::QByteArray));
        QVERIFY(data.toByteArray().isEmpty());
    } else {
        const QString path = seams->tempPath(QStringLiteral("local page.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>Local</title></head><body>local text</body></html>");
        file.close();
        // A file URL takes the ordinary path, which returns the page as text.
        const QVariant data = browser->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(path));
        QVERIFY(data.toString().contains(QStringLiteral("local text")));
        // Setting the source also updates the caption from the local page's title.
        browser->setSource(QUrl::fromLocalFile(path));
        QCOMPARE(window.windowTitle(), QStringLiteral("Help: Local"));
    }
}

void TestHelp::printAlwaysUsesA4() {
    REQUIRE_COLLECTIONS();
    store(QStringLiteral("punnett/Language"), QStringLiteral("en_EN"));
    HelpWindow window(nullptr);
    const QString pdf = seams->tempPath(QStringLiteral("page.pdf"));
    QString title;
    QWidget* dialogParent = nullptr;
    // The runner replaces showing the dialog, and its return value is taken as the dialog's
    // result.
    HelpBrowser::setPrintDialogRunner([&](QPrintDialog& dialog) {
        title = dialog.windowTitle();
        dialogParent = dialog.parentWidget();
        // The user picks Letter with margins; the browser prints on A4 all the same.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        // Letter with margins is chosen, so the check below shows the browser overrides both.
        dialog.printer()->setPageSize(QPageSize(QPageSize::Letter));
        dialog.printer()->setFullPage(false);
        return int(QDialog::Accepted);
    });
    action(window, "actionPrint")->trigger();

    QCOMPARE(title, QStringLiteral("Send to printer"));
    // The dialog is parented to the browser, not to the window.
    QCOMPARE(dialogParent, static_cast<QWidget*>(window.browser()));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("%PDF"));
    // Every page found in the file must be A4; an empty list would mean the regex missed Qt's
    // output.
    const QList<QSizeF> pages = mediaBoxes(data);
    QVERIFY(!pages.isEmpty());
    for (const QSizeF& page : pages) // A4 is 595 x 842 points; Letter would be 612 x 792
        QCOMPARE(page.toSize(), QSize(595, 842));
}

void TestHelp::cancelledPrintPrintsNothing() {
    HelpBrowser browser(nullptr);
    browser.setHtml(QStringLiteral("<p>text</p>"));
    const QString pdf = seams->tempPath(QStringLiteral("cancelled.pdf"));
    int runs = 0;
    // Sets a PDF output so that, if printing ran despite the rejection, a file would appear.
    HelpBrowser::setPrintDialogRunner([&](QPrintDialog& dialog) {
        ++runs;
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return int(QDialog::Rejected);
    });
    browser.print();
    // The runner is asked exactly once, and a rejected dialog leaves no file behind.
    QCOMPARE(runs, 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestHelp::russianTranslationCoversWindow() {
    REQUIRE_COLLECTIONS();
    QTranslator translator;
    // Skipped rather than failed when the translation file is not built.
    if (!translator.load(AppSettings::translationFile(QStringLiteral("ru_RU"))))
        QSKIP("the Russian translation is not built");
    // Installed before the window is built, so the action texts are translated when the actions
    // are made.
    QCoreApplication::installTranslator(&translator);
    store(QStringLiteral("punnett/Language"), QStringLiteral("ru_RU"));
    {
        HelpWindow window(nullptr);
        QStringList texts;
        // Separators are skipped, leaving the six button texts in toolbar order.
        for (QAction* a : window.toolBar()->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, QStringList({QString::fromUtf8("Начало"), QString::fromUtf8("Назад"),
                                     QString::fromUtf8("Крупнее"), QString::fromUtf8("Мельче"),
                                     QString::fromUtf8("Печать"), QString::fromUtf8("Закрыть")}));
        // A page of the Russian collection; the caption's prefix is translated as well.
        window.browser()->setSource(
            QUrl(QStringLiteral("qthelp://com.lumerant.vexora.punnett.help.ru/doc/Find.html")));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Справка: Поиск"));
    }
    QString title;
    // This runner replaces the earlier one and rejects, so only the dialog title is recorded and
    // nothing is printed.
    HelpBrowser::setPrintDialogRunner([&](QPrintDialog& dialog) {
        title = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    // A standalone browser, to show that the print dialog title is translated outside the window
    // too.
    HelpBrowser browser(nullptr);
    browser.print();
    QCOMPARE(title, QString::fromUtf8("Отправить на принтер"));
    QCoreApplication::removeTranslator(&translator);
}

// QTEST_MAIN builds the application object and runs the private slots in declaration order.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
