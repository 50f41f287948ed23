/*
 * Drives the main window through Qt Test: where it lands on screens of many sizes, its menus,
 * keys, icons and four calculator pages, and how the title and the Calculators check mark follow
 * the page shown. Further tests cover stored options, language switches that rebuild the pages,
 * accelerators, saving to a results path shared by all pages, links, help and the About dialog.
 * Each slot first makes a TestSeams, whose tempPath, messages and openedUrls give it a scratch
 * folder, the messages the window showed and the URLs it handed to the desktop. Most slots then
 * build their own window, so no state passes from one row to the next except through the settings
 * store.
 */
#include "app/aboutvexorapunnettsquarecalculator.h"
#include "app/base/appsettings.h"
#include "pages/crossingover/crossingovermapcalculator.h"
#include "app/base/filedialog.h"
#include "pages/calculators/fruitflysexcalculator.h"
#include "app/projectlinks.h"
#include "pages/punnett/punnettsquarecalculator.h"
#include "app/base/qextwidget.h"
#include "pages/calculators/recombinationprogenycalculator.h"
#include "tests/support/testsupport.h"
#include "app/base/urlopener.h"
#include "app/vexorapunnettsquarecalculator.h"
#include "version/version.h"
#include "help/helpbrowser.h"
#include "help/helpwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <memory>
#include <new>
#include <stdexcept>

Q_DECLARE_METATYPE(QMargins)

namespace {

// Finds an action by object name anywhere below the window. A missing name ends the whole run
// through qFatal instead of failing one row, so renaming an action in the form stops every test
// that uses it.
QAction* action(QWidget* window, const char* name) {
    auto* a = window->findChild<QAction*>(QLatin1String(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

// Reads a key as text straight from the store, past AppSettings::value and its defaults: a key
// never written gives an empty string, since an invalid QVariant converts to "".
QString storedValue(const char* key) {
    return AppSettings::open()->value(QLatin1String(key)).toString();
}

// Syncs before the store goes out of scope so that a window built right after reads the value.
void setStored(const char* key, const QVariant& value) {
    auto settings = AppSettings::open();
    settings->setValue(QLatin1String(key), value);
    settings->sync();
}

// The menu as strings for one QCOMPARE: "-" for a separator, the object name of the submenu for an
// entry that opens one, else the action's object name.
QStringList entries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                : a->menu()      ? a->menu()->objectName()
                                 : a->objectName());
    return out;
}

// Clicks "Calculate" on the fruit-fly page with the given X and ploidy.
void calculateFly(QExtWidget* page, int ploidy, int x) {
    // QSpinBox clamps a value outside its range, so a ploidy or X count beyond the form's limits
    // would be calculated as the nearest allowed value.
    page->findChild<QSpinBox*>("spinBox_Ploidy")->setValue(ploidy);
    page->findChild<QSpinBox*>("spinBox_XChromosomes")->setValue(x);
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Calculate"), Qt::LeftButton);
}

// A caption without its keyboard accelerator ("E&xit" is "Exit").
QString plain(QString text) {
    // Every '&' goes, so an escaped "&&" leaves no ampersand at all.
    return text.remove('&');
}

// The window shown and active, so that its keys reach it.
void activate(QWidget& window) {
    // Key clicks sent to the window reach its shortcuts only once it is the active window; failing
    // that the run stops rather than testing nothing.
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window does not become active");
}

// The accelerator letters of the buttons, the labels that lead to a field and the menu bar
// that the window shows now, each with its owner ("c=pushButton_Calculate").
QStringList shownAccelerators(QMainWindow& window) {
    // A letter is kept lowercased, so "&C" on one button and "&c" on another count as the same
    // accelerator.
    QStringList out;
    const auto add = [&](const QString& text, const QString& owner) {
        const int at = text.indexOf('&');
        // Only the first '&' counts, and an '&' at the very end of a caption adds nothing.
        if (at >= 0 && at + 1 < text.size())
            out << text.at(at + 1).toLower() + QString("=") + owner;
    };
    // Every entry of the menu bar is taken to open a menu; a plain action there would be
    // dereferenced as a null menu.
    for (QAction* a : window.menuBar()->actions())
        add(a->text(), a->menu()->objectName());
    // isVisibleTo(&window) counts what the current page and tab would show even while the window
    // is hidden, so pages stacked behind add no letters.
    for (QAbstractButton* button : window.centralWidget()->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            add(button->text(), button->objectName());
    // Only labels with a buddy take part, since only they pass their accelerator on to a field.
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->buddy() != nullptr)
            add(label->text(), label->objectName());
    return out;
}

// A program folder with the language-neutral compiled HTML help in it; returns the file.
QString withCompiledHelp(TestSeams& seams) {
    // Creates an empty help file under the temporary program folder and makes that folder the
    // program's own for AppSettings, so the compiled-help path is found without a real manual.
    const QString folder = seams.tempPath("program");
    QDir().mkpath(folder + "/Help");
    const QString chm = folder + "/Help/PunnettSquareCalculatorHelp.chm";
    QFile file(chm);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(chm));
    AppSettings::setAppDirForTests(folder);
    return chm;
}

// The record the fruit-fly page appends for ploidy 3 and two X chromosomes; every record ends with
// an empty line.
const QString flyRecord = QStringLiteral("Ploidy = 3\nX - chromosomes = 2\nSex = Intersex\n\n");
// The record the progeny page appends for the values it starts with; saveAndSaveAsDispatch expects
// it right after flyRecord in one file.
const QString progenyStartRecord = QStringLiteral("Expected Recombination Rate(%) = 1e-06\nConfidence(%) = "
                                                  "99\nNumber of progeny to screen = 4.60517e+08\n\n");

} // namespace

// The window under test is built inside each slot, after TestSeams, so the seams are in place
// before its constructor reads settings.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // The window wants 897 x 590. In the rows with a task bar the expected corner is the screen's
    // centre less the room the bar takes on that axis: (1080 − 590) / 2 = 245, less 40, gives 205,
    // and x stays (1920 − 897) / 2 = 511.
    void placement_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins none;
        // The bar on top gives the same corner as the bar below: y = 205 still lies below the
        // area's top of 40.
        QTest::newRow("task bar below") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << none
                                        << QRect(511, 205, 897, 590);
        QTest::newRow("task bar at the side")
            << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1880, 1080) << none << QRect(471, 245, 897, 590);
        QTest::newRow("task bar on top, inside the area")
            << QRect(0, 0, 1920, 1080) << QRect(0, 40, 1920, 1040) << none << QRect(511, 205, 897, 590);
        QTest::newRow("3200 x 2000") << QRect(0, 0, 3200, 2000) << QRect(0, 0, 3200, 1960) << none
                                     << QRect(1151, 665, 897, 590);
        // A screen at 200 % is given in logical pixels: 3200 x 2000 becomes 1600 x 1000, so x =
        // (1600 − 897) / 2 = 351.
        QTest::newRow("3200 x 2000 at 200 %") << QRect(0, 0, 1600, 1000) << QRect(0, 0, 1600, 980) << none
                                              << QRect(351, 185, 897, 590);
        QTest::newRow("second screen on the right")
            << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024) << none << QRect(2111, 217, 897, 590);
        // Too small for the window: as large as the area, never left of or above it.
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << none
                                   << QRect(0, 5, 800, 590);
        // A 4, 30, 4, 4 frame on 800 x 600 leaves 800 − 8 = 792 by 600 − 34 = 566 for the window
        // at 0, 0.
        QTest::newRow("800 x 600 with a title bar")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QMargins(4, 30, 4, 4) << QRect(0, 0, 792, 566);
        // 1366 x 768 at 150 % is 911 x 512: the width 897 fits, x = (911 − 897) / 2 = 7, and the
        // height is cut to the 485 of the area.
        QTest::newRow("1366 x 768 at 150 %") << QRect(0, 0, 911, 512) << QRect(0, 0, 911, 485) << none
                                             << QRect(7, 0, 897, 485);
        QTest::newRow("200 % of 1600 x 1000") << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 480) << none
                                              << QRect(0, 0, 800, 480);
        // The panel takes the top 27 rows, so the corner starts at y = 27 and the 2, 25, 2, 2
        // frame leaves 796 x 446.
        QTest::newRow("200 % of 1600 x 1000, panel on top")
            << QRect(0, 0, 800, 500) << QRect(0, 27, 800, 473) << QMargins(2, 25, 2, 2)
            << QRect(0, 27, 796, 446);
    }
    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        // The size passed is the window's own 897 x 590; placement works on given rectangles, so
        // no real screen is needed.
        const QRect place = VexoraPunnettSquareCalculator::placement(screen, available, QSize(897, 590), frame);
        QCOMPARE(place, expected);
        // The frame with the title bar lies inside the available area.
        const QSize outer = place.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        QVERIFY(available.contains(QRect(place.topLeft(), outer)));
    }

    // The real window on the same screens: the title bar and the menus inside the available
    // area, and on an area smaller than the pages, the pages in a scroll area.
    void smallScreensScrollThePages_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << false;
        QTest::newRow("3200 x 2000") << QRect(0, 0, 3200, 2000) << QRect(0, 0, 3200, 1960) << false;
        QTest::newRow("1366 x 768 at 150 %") << QRect(0, 0, 911, 512) << QRect(0, 0, 911, 485) << true;
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << true;
        QTest::newRow("200 % of 1600 x 1000") << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 480) << true;
    }
    // fitToScreen takes the rectangles instead of the real screen, so small screens can be tried
    // on any machine.
    void smallScreensScrollThePages() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(bool, scrolls);
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        window.fitToScreen(screen, available);
        QVERIFY(available.contains(QRect(window.pos(), window.size())));
        // pageScrollArea is null unless the area is too small for the pages.
        QCOMPARE(window.pageScrollArea() != nullptr, scrolls);
        QExtWidget* punnett = window.pageList().at(0);
        QCOMPARE(punnett->minimumSize(), QSize(897, 569)); // the page keeps its size, whole
        if (!scrolls) {
            QCOMPARE(window.centralWidget(), window.pageStack());
            QCOMPARE(window.size(), QSize(897, 590));
            return;
        }
        // On a small screen the scroll area becomes the central widget and the page stack its
        // content.
        QCOMPARE(window.centralWidget(), window.pageScrollArea());
        QCOMPARE(window.pageScrollArea()->widget(), window.pageStack());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The menu bar must not start above the screen.
        QVERIFY(window.menuBar()->geometry().top() >= 0);
        // Scrolling reaches the far corner of the page: its Clear button comes into view.
        auto* clear = punnett->findChild<QPushButton*>("pushButton_ClearResults");
        // After scrolling, the button's rectangle mapped into the viewport must lie wholly inside
        // it, which proves the page was not shrunk or cut.
        window.pageScrollArea()->ensureWidgetVisible(clear);
        const QRect shown = window.pageScrollArea()->viewport()->rect();
        QVERIFY(shown.contains(QRect(clear->mapTo(window.pageScrollArea()->viewport(), QPoint()), clear->size())));

        // A language switch keeps the new pages in the scroll area; a larger screen takes it away.
        action(&window, "actionEnglish")->trigger();
        QCOMPARE(window.pageScrollArea()->widget(), window.pageStack());
        QCOMPARE(window.pageStack()->count(), 4);
        // A large enough screen removes the scroll area and puts the stack back as the central
        // widget with the full minimum size.
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        QVERIFY(!window.pageScrollArea());
        QCOMPARE(window.centralWidget(), window.pageStack());
        QCOMPARE(window.minimumSize(), QSize(897, 590));
    }

    void formHasMenusActionsAndPages() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        QCOMPARE(window.windowTitle(), QString("Punnett Square Calculator - Vexora Punnett Square Calculator"));
        QCOMPARE(window.size(), QSize(897, 590));
        QCOMPARE(window.minimumSize(), QSize(897, 590));
        // The form has no status bar at all.
        QVERIFY(!window.findChild<QStatusBar*>());

        QStringList menus;
        for (QAction* a : window.menuBar()->actions())
            menus << a->menu()->objectName() + "=" + plain(a->text());
        QCOMPARE(menus, QStringList({"menuFile=File", "menuCalculators=Genetics Calculators",
                                     "menuOptions=Options", "menuAbout=Help"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuFile")),
                 QStringList({"actionFileSave_As", "actionFileSave", "actionExit"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuCalculators")),
                 QStringList({"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                              "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuOptions")),
                 QStringList({"menuLanguage", "menuHelp_Format", "actionTraits_Phenotypes_With_Genotypes"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuLanguage")),
                 QStringList({"actionEnglish", "actionRussian"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuHelp_Format")),
                 QStringList({"actionQhc", "actionChm"}));
        QCOMPARE(entries(window.findChild<QMenu*>("menuAbout")),
                 QStringList({"actionTutorial", "actionLumerant_Home_Page", "actionSend_E_mail_to_Support",
                              "-", "actionAbout", "-"}));

        // Every icon resource is compiled in; the checkable options have no icon, the calculators
        // (checkable too, one of them checked) have theirs. The standard
        // actions have the standard keys, the calculators Ctrl and their digit; no other has one.
        const QMap<QString, QString> keys{{"actionFileSave", "Ctrl+S"},
                                          {"actionFileSave_As", "Ctrl+Shift+S"},
                                          {"actionTutorial", "F1"},
                                          {"actionExit", "Ctrl+Q"},
                                          {"actionPunnett_Square_Calculator", "Ctrl+1"},
                                          {"actionCrossingOver_Map_Calculator", "Ctrl+2"},
                                          {"actionFruitFly_Sex_Calculator", "Ctrl+3"},
                                          {"actionRecombination_Progeny_Calculator", "Ctrl+4"}};
        for (QAction* a : window.findChildren<QAction*>()) {
            // The form's actions (the pages have menus of their own).
            if (a->isSeparator() || a->menu() || a->objectName().isEmpty() || a->parent() != &window)
                continue;
            // keys.value gives an empty string for an action not in the map, so any shortcut on
            // another action fails here; PortableText spells keys the same on every platform.
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), keys.value(a->objectName()));
            const bool calculator = entries(window.findChild<QMenu*>("menuCalculators")).contains(a->objectName());
            // An icon is missing exactly on the checkable options; the calculators are checkable
            // but keep their icons.
            QCOMPARE(a->icon().isNull(), a->isCheckable() && !calculator);
        }
        for (const char* image : {"paste.png", "erase.png", "VexoraPunnettSquareCalculator256.png"})
            QVERIFY(QFileInfo::exists(QStringLiteral(":/images/") + image));
        // The window icon has a picture for every size of the icon theme, none scaled from another.
        const QIcon icon = VexoraPunnettSquareCalculator::applicationIcon();
        QList<QSize> sizes;
        // Each size is compared pixel by pixel with its own resource, both in premultiplied
        // ARGB32, so a size the icon scaled from another picture would differ.
        for (int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
            sizes << QSize(size, size);
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     QImage(QStringLiteral(":/images/VexoraPunnettSquareCalculator%1.png").arg(size))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        // The icon offers exactly these thirteen sizes in this order, no more.
        QCOMPARE(icon.availableSizes(), sizes);

        const auto pages = window.pageList();
        QCOMPARE(pages.size(), 4);
        QVERIFY(qobject_cast<PunnettSquareCalculator*>(pages[0]));
        QVERIFY(qobject_cast<CrossingOverMapCalculator*>(pages[1]));
        QVERIFY(qobject_cast<FruitFlySexCalculator*>(pages[2]));
        QVERIFY(qobject_cast<RecombinationProgenyCalculator*>(pages[3]));
        QCOMPARE(window.centralWidget(), window.pageStack());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window.pageStack()->widget(i), pages[i]);
        QCOMPARE(window.pageStack()->currentIndex(), 0);
    }

    void pageSwitching_data() {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("index");
        QTest::newRow("crossing-over") << "actionCrossingOver_Map_Calculator" << 1;
        QTest::newRow("fruit fly") << "actionFruitFly_Sex_Calculator" << 2;
        QTest::newRow("progeny") << "actionRecombination_Progeny_Calculator" << 3;
        QTest::newRow("punnett") << "actionPunnett_Square_Calculator" << 0;
    }
    // Every row starts from the progeny page, so the punnett row proves the way back to the first
    // page and the progeny row that choosing the shown page keeps it.
    void pageSwitching() {
        QFETCH(QString, actionName);
        QFETCH(int, index);
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        action(&window, "actionRecombination_Progeny_Calculator")->trigger();
        action(&window, qPrintable(actionName))->trigger();
        QCOMPARE(window.pageStack()->currentIndex(), index);
        // The window's own index must agree with the stack.
        QCOMPARE(window.currentPageIndex(), index);
    }

    // The title names the calculator shown and the Calculators menu checks it alone, however
    // the page came: its menu entry, Ctrl and its digit, the page stack itself, or a language
    // switch that rebuilds the pages on it.
    void titleAndCheckMarkFollowThePage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("index");
        for (const QString& language : {QString("en_EN"), QString("ru_RU")}) {
            const QString prefix = language.left(2) + ", ";
            QTest::newRow(qPrintable(prefix + "menu")) << language << "menu" << 1;
            QTest::newRow(qPrintable(prefix + "keys")) << language << "keys" << 2;
            QTest::newRow(qPrintable(prefix + "keys, back to the first")) << language << "keys" << 0;
            QTest::newRow(qPrintable(prefix + "stack")) << language << "stack" << 2;
            QTest::newRow(qPrintable(prefix + "language switch")) << language << "language" << 1;
        }
    }
    void titleAndCheckMarkFollowThePage() {
        QFETCH(QString, language);
        QFETCH(QString, way);
        QFETCH(int, index);
        TestSeams seams;
        const bool russian = language == "ru_RU";
        // A language switch comes from the other language to this one.
        setStored("punnett/Language", way == "language" ? (russian ? "en_EN" : "ru_RU") : language);
        VexoraPunnettSquareCalculator window;
        const char* calculators[] = {"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                                     "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"};
        activate(window);
        // Ctrl+4 moves to the last page first, so the row for index 0 proves that Ctrl+1 comes
        // back.
        QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier); // away from the first page
        if (way == "menu") {
            action(&window, calculators[index])->trigger();
        } else if (way == "keys") {
            QTest::keyClick(&window, Qt::Key(Qt::Key_1 + index), Qt::ControlModifier);
        } else if (way == "stack") {
            // Setting the stack directly bypasses the actions; title and marks must still follow.
            window.pageStack()->setCurrentIndex(index);
        } else {
            // The page is chosen before the language switch, and its index must survive the
            // rebuild.
            action(&window, calculators[index])->trigger();
            action(&window, russian ? "actionRussian" : "actionEnglish")->trigger();
        }
        QCOMPARE(window.pageStack()->currentIndex(), index);
        QCOMPARE(window.currentPageIndex(), index);
        const QStringList english{"Punnett Square Calculator", "Crossing-Over Map Calculator",
                                  "Fruit Fly Sex Calculator", "Recombination Progeny Calculator"};
        const QStringList inRussian{"Калькулятор решётки Пеннета", "Калькулятор карты кроссинговера",
                                    "Калькулятор пола дрозофилы", "Калькулятор рекомбинантного потомства"};
        QCOMPARE(window.windowTitle(), russian ? inRussian[index] + " - Калькулятор решётки Пеннета Vexora"
                                              : english[index] + " - Vexora Punnett Square Calculator");
        // Exactly one calculator is checked: the one shown.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(action(&window, calculators[i])->isChecked(), i == index);
        // Choosing the calculator shown again leaves it checked.
        action(&window, calculators[index])->trigger();
        QVERIFY(action(&window, calculators[index])->isChecked());
    }

    void defaultsWithoutStoredSettings() {
        TestSeams seams;
        const QString system = QLocale::system().name();
        // On a translated system locale the defaults would be that language, not English.
        if (system == "en_EN" || system == "ru_RU")
            QSKIP("the system locale has a translation of its own");
        VexoraPunnettSquareCalculator window;
        // The texts are English, and so is the mark.
        QVERIFY(action(&window, "actionEnglish")->isChecked());
        QVERIFY(!action(&window, "actionRussian")->isChecked());
        QVERIFY(action(&window, "actionQhc")->isChecked());
        QVERIFY(!action(&window, "actionChm")->isChecked());
        QVERIFY(!action(&window, "actionTraits_Phenotypes_With_Genotypes")->isChecked());
        QCOMPARE(window.windowTitle(), QString("Punnett Square Calculator - Vexora Punnett Square Calculator"));
    }

    // Runs for real under the test_mainwindow_russian_system entry (system locale ru_RU).
    void firstStartOnRussianSystem() {
        if (QLocale::system().name() != "ru_RU")
            QSKIP("needs a ru_RU system locale");
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        QVERIFY(action(&window, "actionRussian")->isChecked());
        QVERIFY(!action(&window, "actionEnglish")->isChecked());
        QVERIFY(window.windowTitle() != "Vexora Punnett Square Calculator Professional");
        // Starting the window must not write a language to the store.
        QVERIFY(!AppSettings::open()->contains("punnett/Language"));
    }

    // Runs for real under the test_mainwindow_*_system entries (system locales en_US, de_DE,
    // ru_RU): nothing stored, exactly one language checked, the one the texts come in.
    void systemLocaleChecksTheLanguageShown() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        const bool russian = QLocale::system().name() == "ru_RU";
        QCOMPARE(action(&window, "actionRussian")->isChecked(), russian);
        QCOMPARE(action(&window, "actionEnglish")->isChecked(), !russian);
        // The Exit caption is English exactly when Russian is not chosen.
        QCOMPARE(plain(action(&window, "actionExit")->text()) == "Exit", !russian);
    }

    void storedOptionsSetCheckMarks_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("helpFormat");
        QTest::addColumn<bool>("traits");
        QTest::addColumn<QString>("checked"); // the checked actions, in form order
        QTest::newRow("english, chm, traits") << "en_EN"
                                              << "chm" << true << "English chm Traits";
        QTest::newRow("russian, qhc") << "ru_RU"
                                      << "qhc" << false << "Russian qhc";
        // Locales without a translation of their own show English, and English is checked.
        QTest::newRow("other locale, unknown format") << "de_DE"
                                                      << "pdf" << false << "English qhc";
        QTest::newRow("american english") << "en_US"
                                          << "qhc" << false << "English qhc";
        // Names are matched with case, so "ru_ru" and "CHM" fall back to the defaults.
        QTest::newRow("case matters") << "ru_ru"
                                      << "CHM" << false << "English qhc";
    }
    void storedOptionsSetCheckMarks() {
        QFETCH(QString, language);
        QFETCH(QString, helpFormat);
        QFETCH(bool, traits);
        QFETCH(QString, checked);
        TestSeams seams;
        setStored("punnett/Language", language);
        setStored("punnett/HelpFormat", helpFormat);
        setStored("punnett/TraitsPhenotypesWithGenotypes", traits);
        VexoraPunnettSquareCalculator window;
        QStringList marks;
        // Listed in form order so that the joined marks match the expected text.
        const std::pair<const char*, const char*> names[] = {
            {"actionEnglish", "English"},
            {"actionRussian", "Russian"},
            {"actionQhc", "qhc"},
            {"actionChm", "chm"},
            {"actionTraits_Phenotypes_With_Genotypes", "Traits"}};
        for (const auto& n : names)
            if (action(&window, n.first)->isChecked())
                marks << n.second;
        QCOMPARE(marks.join(' '), checked);
    }

    void optionSlotsStoreAndCheck() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        QAction* qhc = action(&window, "actionQhc");
        QAction* chm = action(&window, "actionChm");
        chm->trigger();
        QCOMPARE(storedValue("punnett/HelpFormat"), QString("chm"));
        QVERIFY(chm->isChecked() && !qhc->isChecked());
        // Choosing the checked format again changes neither the mark nor the store.
        chm->trigger(); // the checked entry stays checked
        QVERIFY(chm->isChecked() && !qhc->isChecked());
        QCOMPARE(storedValue("punnett/HelpFormat"), QString("chm"));
        qhc->trigger();
        QCOMPARE(storedValue("punnett/HelpFormat"), QString("qhc"));
        QVERIFY(qhc->isChecked() && !chm->isChecked());

        QAction* traits = action(&window, "actionTraits_Phenotypes_With_Genotypes");
        traits->trigger();
        QCOMPARE(AppSettings::open()->value("punnett/TraitsPhenotypesWithGenotypes").toBool(), true);
        // Turning the option off writes false; the key stays in the store.
        traits->trigger();
        QVERIFY(AppSettings::open()->contains("punnett/TraitsPhenotypesWithGenotypes"));
        QCOMPARE(AppSettings::open()->value("punnett/TraitsPhenotypesWithGenotypes").toBool(), false);
    }

    void languageSwitchRebuildsPagesOnSamePage() {
        TestSeams seams;
        // Without the built Russian translation every check below would see English.
        QVERIFY2(QFileInfo::exists(AppSettings::translationFile("ru_RU")),
                 "the Russian translation is built");
        VexoraPunnettSquareCalculator window;
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        // QPointer turns null when its object is deleted, which proves the switch rebuilds the
        // page and stack instead of retranslating them.
        QPointer<QExtWidget> oldFly = window.pageList().at(2);
        QPointer<QStackedWidget> oldStack = window.pageStack();
        calculateFly(oldFly, 3, 2);
        QCOMPARE(oldFly->findChild<QLabel*>("label_SexVal")->text(), QString("Intersex"));
        // A results path set on the progeny page; after the switch the new page must have none.
        window.pageList().at(3)->SetFilePath("somewhere.txt");

        action(&window, "actionRussian")->trigger();
        QCOMPARE(storedValue("punnett/Language"), QString("ru_RU"));
        QVERIFY(action(&window, "actionRussian")->isChecked());
        QVERIFY(!action(&window, "actionEnglish")->isChecked());
        QVERIFY(oldFly.isNull());
        QVERIFY(oldStack.isNull());
        QCOMPARE(window.centralWidget(), window.pageStack());
        QCOMPARE(window.pageStack()->count(), 4);
        QCOMPARE(window.pageStack()->currentIndex(), 2);
        QExtWidget* fly = window.pageList().at(2);
        QCOMPARE(window.pageStack()->currentWidget(), fly);
        // The new fruit-fly page starts with no result, even though the old one showed Intersex.
        QVERIFY(fly->findChild<QLabel*>("label_SexVal")->text().isEmpty());
        QVERIFY(window.pageList().at(3)->GetFilePath().isEmpty());
        // Window, menus and new pages now speak Russian.
        const QString russianTitle = window.windowTitle();
        QVERIFY(russianTitle != "Vexora Punnett Square Calculator Professional");
        QVERIFY(plain(action(&window, "actionExit")->text()) != "Exit");
        QVERIFY(plain(fly->findChild<QPushButton*>("pushButton_Calculate")->text()) != "Calculate");
        // Qt's own dialogs and buttons speak Russian too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("&Имя файла:"));

        // A new window starts in the stored language.
        {
            // A second window reads the stored language at construction and shows the same title.
            VexoraPunnettSquareCalculator second;
            action(&second, "actionFruitFly_Sex_Calculator")->trigger();
            QCOMPARE(second.windowTitle(), russianTitle);
            QVERIFY(action(&second, "actionRussian")->isChecked());
        }

        action(&window, "actionRecombination_Progeny_Calculator")->trigger();
        action(&window, "actionEnglish")->trigger();
        QCOMPARE(storedValue("punnett/Language"), QString("en_EN"));
        QVERIFY(action(&window, "actionEnglish")->isChecked());
        QVERIFY(!action(&window, "actionRussian")->isChecked());
        QCOMPARE(window.windowTitle(), QString("Recombination Progeny Calculator - Vexora Punnett Square Calculator"));
        QCOMPARE(plain(action(&window, "actionExit")->text()), QString("Exit"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QCOMPARE(window.pageStack()->currentIndex(), 3);
        QCOMPARE(plain(window.pageList().at(3)->findChild<QPushButton*>("pushButton_Calculate")->text()),
                 QString("Calculate"));

        // Russian twice in a row: still translated, and removing it once is enough for English.
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        action(&window, "actionRussian")->trigger();
        action(&window, "actionRussian")->trigger();
        QCOMPARE(window.windowTitle(), russianTitle);
        action(&window, "actionEnglish")->trigger();
        QCOMPARE(window.windowTitle(), QString("Fruit Fly Sex Calculator - Vexora Punnett Square Calculator"));
    }

    // The old Punnett page is dropped without writing its options; the new one reads the store,
    // which only closing the window writes.
    void punnettOptionsDoNotSurviveALanguageChange() {
        TestSeams seams;
        // LettersInAllel 2 is what the new page's spin box must show after the rebuild.
        setStored("punnett/Type", "Genotypes");
        setStored("punnett/LettersInAllel", 2);
        VexoraPunnettSquareCalculator window;
        QExtWidget* old = window.pageList().at(0);
        QVERIFY(old->findChild<QRadioButton*>("radioButton_Genotypes")->isChecked());
        // Changes made on the old page without closing the window; they are lost with it.
        old->findChild<QRadioButton*>("radioButton_GametesSecond")->setChecked(true);
        old->findChild<QSpinBox*>("spinBox_AllelStep")->setValue(3);

        // Choosing English while English is shown still rebuilds the pages.
        action(&window, "actionEnglish")->trigger();
        QExtWidget* fresh = window.pageList().at(0);
        QVERIFY(fresh != old);
        QVERIFY(fresh->findChild<QRadioButton*>("radioButton_Genotypes")->isChecked());
        QCOMPARE(fresh->findChild<QSpinBox*>("spinBox_AllelStep")->value(), 2);
        QCOMPARE(storedValue("punnett/Type"), QString("Genotypes"));
        QCOMPARE(storedValue("punnett/LettersInAllel"), QString("2"));

        // Closing writes what the new page shows.
        fresh->findChild<QRadioButton*>("radioButton_GametesSecond")->setChecked(true);
        // Only closing writes the page's options: the type as the new page shows it, the letters
        // as read from the store.
        window.close();
        QCOMPARE(storedValue("punnett/LettersInAllel"), QString("2"));
        QCOMPARE(storedValue("punnett/Type"), QString("GametesSecond"));
    }

    // The accelerators in English and Russian: every push button and menu has one, and no two
    // that the window shows at the same time share a letter (on every page and every tab of
    // the Punnett page); within each menu, every entry has its own.
    void acceleratorsDoNotClash_data() { TestLanguage::addRows(); }
    void acceleratorsDoNotClash() {
        QFETCH(QString, language);
        TestSeams seams;
        setStored("punnett/Language", language.isEmpty() ? "en_EN" : language);
        VexoraPunnettSquareCalculator window;
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        window.show();
        // Checks the letters shown at one moment: no letter twice among the menu bar, buttons and
        // labels with buddies, and every visible push button has an accelerator.
        const auto check = [&](const QString& where) {
            const QStringList shown = shownAccelerators(window);
            QStringList letters;
            for (const QString& entry : shown) {
                const QString letter = entry.left(1);
                QVERIFY2(!letters.contains(letter), qPrintable(where + ": " + shown.join(' ')));
                letters << letter;
            }
            for (QPushButton* button : window.centralWidget()->findChildren<QPushButton*>())
                if (button->isVisibleTo(&window))
                    QVERIFY2(button->text().contains('&'), qPrintable(where + ": " + button->objectName()));
        };
        for (const char* page : {"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                                 "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"}) {
            action(&window, page)->trigger();
            check(page);
        }
        action(&window, "actionPunnett_Square_Calculator")->trigger();
        auto* tabs = window.pageList().at(0)->findChild<QTabWidget*>("tabWidget");
        // Each tab of the Punnett page shows other buttons, so each is checked on its own.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            check(tabs->widget(tab)->objectName());
        }
        // Every menu below the window, those of the pages too: each entry needs an '&' and a
        // letter no other entry of the same menu uses.
        for (QMenu* menu : window.findChildren<QMenu*>()) {
            QStringList letters;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const int at = a->text().indexOf('&');
                QVERIFY2(at >= 0, qPrintable(a->text()));
                const QString letter = a->text().mid(at + 1, 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(menu->objectName() + ": " + a->text()));
                letters << letter;
            }
        }
    }

    // The keys of a keyboard user: Ctrl and a digit for each calculator, Ctrl+Shift+S and
    // Ctrl+S to save, F1 for the manual at the chapter of the page shown, Alt and a letter for
    // a button or a field, Escape out of a dialog, Ctrl+Q to quit.
    void keyboardReachesEveryAction() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        activate(window);
        // Ends on the first page, where the Punnett keys below are tried.
        for (int page : {1, 2, 3, 0}) {
            QTest::keyClick(&window, Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
            QCOMPARE(window.currentPageIndex(), page);
        }

        // Alt+1 leads to the first parent; Enter there calculates; Alt+L clears.
        QTest::keyClick(&window, Qt::Key_1, Qt::AltModifier);
        auto* first = window.pageList().at(0)->findChild<QLineEdit*>("lineEdit_FirstParentGenotype");
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClicks(first, "Aa");
        QTest::keyClick(first, Qt::Key_Return);
        auto* unique = window.pageList().at(0)->findChild<QLineEdit*>("lineEdit_Unique");
        QVERIFY(!unique->text().isEmpty());
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        // A button's accelerator clicks it through an animated click that ends in a later event,
        // so QTRY waits for the field to clear.
        QTRY_VERIFY(unique->text().isEmpty()); // a button's accelerator clicks it as the mouse would

        // Save As and Save on the fruit-fly page.
        QTest::keyClick(&window, Qt::Key_3, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier); // Calculate
        auto* sex = window.pageList().at(2)->findChild<QLabel*>("label_SexVal");
        QTRY_VERIFY(!sex->text().isEmpty());
        const QString path = seams.tempPath("keys.txt");
        // The next file dialog returns this path without being shown.
        FileDialog::setNextAnswer(path);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.resultsFilePath(), path);
        const QString once = TestSeams::readFile(path);
        QVERIFY(!once.isEmpty());
        // Saving shows a dialog that takes the window's focus, so the window is made active again
        // before Ctrl+S.
        activate(window); // back from the "Saving file..." dialog
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        // Save appends the same record again to the shared path: the file is the first save twice.
        QCOMPARE(TestSeams::readFile(path), once + once);

        // F1: the manual at the fruit-fly chapter; Escape closes it.
        if (QFileInfo::exists(HelpWindow::collectionFile("en_EN"))) {
            activate(window);
            QTest::keyClick(&window, Qt::Key_F1);
            const auto helps = window.findChildren<HelpWindow*>();
            QCOMPARE(helps.size(), 1);
            QVERIFY(helps[0]->browser());
            QVERIFY2(helps[0]->browser()->source().path().endsWith("/Fruit fly sex.html"),
                     qPrintable(helps[0]->browser()->source().toString()));
            QVERIFY(QTest::qWaitForWindowExposed(helps[0]));
            QTest::keyClick(helps[0], Qt::Key_Escape);
            QVERIFY(!helps[0]->isVisible());
            activate(window);
        }
        action(&window, "actionAbout")->trigger();
        auto* about = window.findChild<AboutVexoraPunnettSquareCalculator*>();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        activate(window);

        // The Punnett options reach the store only on close.
        QVERIFY(!AppSettings::open()->contains("punnett/Type"));
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
        QVERIFY(AppSettings::open()->contains("punnett/Type")); // closed as by Exit
        // The whole walk must not show a single message.
        QVERIFY(seams.messages().isEmpty());
    }

    void saveAndSaveAsDispatch() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        const QString path = seams.tempPath("results.txt");

        // "Save" before any "Save As...": nothing written, nothing shown.
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        // Save with no shared path yet neither writes nor complains.
        action(&window, "actionFileSave")->trigger();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(seams.messages().isEmpty());

        // "Save As..." on the fruit-fly page, then "Save" on the progeny page: same file.
        calculateFly(window.pageList().at(2), 3, 2);
        FileDialog::setNextAnswer(path);
        action(&window, "actionFileSave_As")->trigger();
        QCOMPARE(FileDialog::lastRequest().caption, QString("Save to file"));
        QCOMPARE(FileDialog::lastRequest().filter, QString("Saving files (*.txt)"));
        // The dialog starts in the program's folder, which the seams make writable.
        QCOMPARE(FileDialog::lastRequest().dir, AppSettings::appDir());
        QCOMPARE(window.resultsFilePath(), path);
        action(&window, "actionRecombination_Progeny_Calculator")->trigger();
        QTest::mouseClick(window.pageList().at(3)->findChild<QPushButton*>("pushButton_Calculate"),
                          Qt::LeftButton);
        action(&window, "actionFileSave")->trigger();
        // Both pages append to the same file, in the order saved.
        QCOMPARE(TestSeams::readFile(path), flyRecord + progenyStartRecord);

        // Cancelling "Save As..." on a page that has a path makes that path the shared one again.
        const QString other = seams.tempPath("other.txt");
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        FileDialog::setNextAnswer(other);
        action(&window, "actionFileSave_As")->trigger();
        QCOMPARE(window.resultsFilePath(), other);
        action(&window, "actionRecombination_Progeny_Calculator")->trigger();
        FileDialog::setNextAnswer(QString());
        action(&window, "actionFileSave_As")->trigger();
        // Cancelling on the progeny page, which already saved to path, makes path the shared one
        // again.
        QCOMPARE(window.resultsFilePath(), path);

        // Cancelling on a page never saved empties the shared path: the next "Save" writes nothing.
        action(&window, "actionCrossingOver_Map_Calculator")->trigger();
        FileDialog::setNextAnswer(QString());
        action(&window, "actionFileSave_As")->trigger();
        // Cancelling on a page with no path of its own empties the shared path.
        QVERIFY(window.resultsFilePath().isEmpty());
        action(&window, "actionRecombination_Progeny_Calculator")->trigger();
        action(&window, "actionFileSave")->trigger();
        // Neither file changed after the Save with an empty path.
        QCOMPARE(TestSeams::readFile(path), flyRecord + progenyStartRecord);
        QCOMPARE(TestSeams::readFile(other), flyRecord);
        QVERIFY(seams.messages().isEmpty());
    }

    void saveToUnwritablePathShowsPageMessage() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        // /dev/full can be opened but every write to it fails, so the error comes from writing.
        FileDialog::setNextAnswer("/dev/full");
        action(&window, "actionFileSave_As")->trigger();
        const auto messages = seams.messages();
        QCOMPARE(messages.size(), 1);
        // The message is titled by the page that saved, not by the program.
        QCOMPARE(messages[0].title, QString("Fruit Fly Sex Calculator"));
        QVERIFY2(messages[0].text.startsWith("Cannot write file: /dev/full "), qPrintable(messages[0].text));
    }

    // An installed program cannot write its own folder: every page's "Save As..." starts in the
    // user's documents folder instead.
    void saveAsStartsWhereFilesCanBeWritten() {
        TestSeams seams;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        VexoraPunnettSquareCalculator window;
        // Set after the window is built, so the folder is chosen at each Save As and not once at
        // start.
        AppSettings::setAppDirForTests(seams.tempPath("not made"));
        for (const char* page : {"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                                 "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"}) {
            action(&window, page)->trigger();
            FileDialog::setNextAnswer(QString());
            action(&window, "actionFileSave_As")->trigger();
            QCOMPARE(FileDialog::lastRequest().dir, documents);
        }
        QVERIFY(seams.messages().isEmpty());
    }

    void linksOpenThroughTheDesktop() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        action(&window, "actionLumerant_Home_Page")->trigger();
        action(&window, "actionSend_E_mail_to_Support")->trigger();
        const auto urls = seams.openedUrls();
        QCOMPARE(urls.size(), 2);
        QCOMPARE(urls[0], QUrl(ProjectLinks::homePageUrl()));
        // The home page must be a web address.
        QVERIFY(urls[0].scheme() == "https" || urls[0].scheme() == "http");
        QCOMPARE(urls[1], QUrl("mailto:" + ProjectLinks::supportAddress()));
        QVERIFY(seams.messages().isEmpty());
    }

    void tutorialFollowsTheHelpFormat() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        action(&window, "actionChm")->trigger();
        // No compiled HTML help beside the program: the help window names the missing file.
        AppSettings::setAppDirForTests(seams.tempPath("program"));
        action(&window, "actionTutorial")->trigger();
        // With the file missing, nothing is handed to the desktop; a help window shows the missing
        // path instead.
        QVERIFY(seams.openedUrls().isEmpty());
        const auto windows = window.findChildren<HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QCOMPARE(windows[0]->windowTitle(), "File doesn't exist: " + seams.tempPath("program") +
                                                "/Help/PunnettSquareCalculatorHelp.chm");

        // With the file there, the desktop gets it.
        const QString chm = withCompiledHelp(seams);
        action(&window, "actionTutorial")->trigger();
        const auto urls = seams.openedUrls();
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls[0], QUrl::fromLocalFile(chm));
        // Opening through the desktop makes no second help window.
        QCOMPARE(window.findChildren<HelpWindow*>().size(), 1);
        QVERIFY(seams.messages().isEmpty());
    }

    // The desktop failing to take a URL: each slot's guard shows its own text.
    void guardsShowTheSlotsTexts_data() {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("text");
        QTest::newRow("home page") << "actionLumerant_Home_Page" << false
                                   << "Cannot open " + ProjectLinks::homePageUrl();
        QTest::newRow("support") << "actionSend_E_mail_to_Support" << false
                                 << "Cannot send E-mail to " + ProjectLinks::supportAddress();
        QTest::newRow("tutorial") << "actionTutorial" << false
                                  << "Cannot open PunnettSquareCalculatorHelp.html";
        QTest::newRow("home page, out of memory")
            << "actionLumerant_Home_Page" << true << "Cannot allocate mamory";
        QTest::newRow("tutorial, out of memory") << "actionTutorial" << true << "Cannot allocate mamory";
    }
    void guardsShowTheSlotsTexts() {
        QFETCH(QString, actionName);
        QFETCH(bool, outOfMemory);
        QFETCH(QString, text);
        TestSeams seams;
        // The compiled-help format with its file present, so the tutorial action reaches the URL
        // handler.
        setStored("punnett/HelpFormat", "chm");
        withCompiledHelp(seams);
        VexoraPunnettSquareCalculator window;
        // Every URL handed to the desktop now throws; std::bad_alloc is told apart from any other
        // exception.
        UrlOpener::setHandler([outOfMemory](const QUrl&) {
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("no handler");
        });
        action(&window, qPrintable(actionName))->trigger();
        const auto messages = seams.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QString("Vexora Punnett Square Calculator"));
        QCOMPARE(messages[0].text, text);
        // The window goes on: the next action works.
        action(&window, "actionFruitFly_Sex_Calculator")->trigger();
        QCOMPARE(window.currentPageIndex(), 2);
    }

    void aboutMakesANewDialogEachTime() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        window.show();
        // Triggering returns at once, as each dialog is window-modal, so a second About dialog
        // opens beside the first.
        action(&window, "actionAbout")->trigger();
        action(&window, "actionAbout")->trigger();
        auto dialogs = window.findChildren<AboutVexoraPunnettSquareCalculator*>();
        QCOMPARE(dialogs.size(), 2);
        for (auto* d : dialogs) {
            QVERIFY(d->isVisible());
            QCOMPARE(d->windowModality(), Qt::WindowModal);
            QCOMPARE(d->windowTitle(), QString("About Vexora Punnett Square Calculator"));
        }
        QTest::mouseClick(dialogs[0]->findChild<QPushButton*>("pushButton_Close"), Qt::LeftButton);
        QVERIFY(!dialogs[0]->isVisible());
        // Closing hides the dialog without removing it from the window's children.
        QCOMPARE(window.findChildren<AboutVexoraPunnettSquareCalculator*>().size(), 2);
    }

    void aboutShowsTheVersion_data() { TestLanguage::addRows(); }
    void aboutShowsTheVersion() {
        QFETCH(QString, language);
        // The row's translation is loaded while shown lives.
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        AboutVexoraPunnettSquareCalculator about;
        const QString word = language.isEmpty() ? QStringLiteral("Version ") : QStringLiteral("Версия ");
        // The version label starts with the translated word, followed by the build's version
        // number.
        QCOMPARE(about.findChild<QLabel*>("label_3")->text(), word + Version::number());
    }

    void closingWritesPunnettOptions() {
        TestSeams seams;
        VexoraPunnettSquareCalculator window;
        window.show();
        QVERIFY(!AppSettings::open()->contains("punnett/Type"));
        // Exit closes the window and writes the Punnett options that were not stored before.
        action(&window, "actionExit")->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(AppSettings::open()->contains("punnett/Type"));
    }
};

// QTEST_MAIN makes a QApplication, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
