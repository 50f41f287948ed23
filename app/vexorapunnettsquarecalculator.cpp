/*
 * Builds the main window around a stack of four calculator pages and keeps the stack, the menus
 * and the title in step. The constructor reads the language, help format and genotype choice from
 * the settings and installs the translation before setupUi, so the form is built translated. It
 * then puts freshly made pages in place of the form's central widget and fits the window to its
 * screen, wrapping the stack in a scroll area when it cannot fit. pageShown is the one place that
 * records the current page, checks its menu entry and names it in the title. Retranslate rebuilds
 * every page and restores the one in currentPage, and Save and Save As share a single results path
 * across pages.
 */
#include "app/vexorapunnettsquarecalculator.h"

#include "app/aboutvexorapunnettsquarecalculator.h"
#include "app/base/appsettings.h"
#include "pages/crossingover/crossingovermapcalculator.h"
#include "pages/calculators/fruitflysexcalculator.h"
#include "app/base/guard.h"
#include "help/helpdispatch.h"
#include "app/projectlinks.h"
#include "pages/punnett/punnettsquarecalculator.h"
#include "pages/calculators/recombinationprogenycalculator.h"
#include "ui_vexorapunnettsquarecalculator.h"
#include "app/base/urlopener.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTranslator>

// The images live in the app library; a static library's resources must be registered by hand.
static void registerResources() {
    // A static local is initialized once, even across threads, so the resources are registered
    // once however many windows or icons ask for them.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

const QString& windowTitleText() {
    static const QString title = QStringLiteral("Vexora Punnett Square Calculator");
    return title;
}


} // namespace

VexoraPunnettSquareCalculator::VexoraPunnettSquareCalculator(QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags()), ui(new Ui::VexoraPunnettSquareCalculator) {
    registerResources();
    // The settings object lives only in the block below; these locals carry its values past
    // setupUi.
    QString helpFormat;
    bool traitsWithGenotypes = false;
    QString language;
    bool translated = false;
    {
        auto settings = AppSettings::open();
        language = AppSettings::value(*settings, AppSettings::Key::Language).toString();
        // The translation goes in before the form is built, so the form comes out translated.
        translator = new QTranslator(this);
        qtTranslator = new QTranslator(this);
        // False when the stored language has no translation file, which later leaves the English
        // mark set.
        translated = installTranslation(language);
        helpFormat = AppSettings::value(*settings, AppSettings::Key::HelpFormat).toString();
        traitsWithGenotypes = AppSettings::value(*settings, AppSettings::Key::TraitsPhenotypesWithGenotypes).toBool();
    }

    ui->setupUi(this);
    // Read just after setupUi: the window's minimum then is the size the pages need whole, which
    // fitToScreen compares with the room on the screen.
    formSize = minimumSize();
    // The standard keys of a desktop program, and one digit for each calculator.
    ui->actionFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui->actionFileSave_As->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui->actionTutorial->setShortcut(QKeySequence(Qt::Key_F1));
    ui->actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->actionPunnett_Square_Calculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    ui->actionCrossingOver_Map_Calculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    ui->actionFruitFly_Sex_Calculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    ui->actionRecombination_Progeny_Calculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
    // The Calculators menu marks the calculator shown, as a choice of one.
    calculatorActions = new QActionGroup(this);
    calculatorActions->setObjectName(QStringLiteral("actionGroup_Calculators"));
    calculatorActions->setExclusive(true);
    for (QAction* calculator : {ui->actionPunnett_Square_Calculator, ui->actionCrossingOver_Map_Calculator,
                                ui->actionFruitFly_Sex_Calculator, ui->actionRecombination_Progeny_Calculator}) {
        calculator->setCheckable(true);
        calculatorActions->addAction(calculator);
    }
    // The mark shows the language the texts come in: Russian when its translation went in,
    // English for every other locale (en_US, de_DE, ...), whose texts are the untranslated ones.
    markLanguage(translated && language.startsWith(QLatin1String("ru")));
    // Any value other than "chm" selects the qhc format.
    if (helpFormat == QLatin1String("chm"))
        ui->actionChm->setChecked(true);
    else
        ui->actionQhc->setChecked(true);
    ui->actionTraits_Phenotypes_With_Genotypes->setChecked(traitsWithGenotypes);

    // No status bar: deleting it also takes it out of the window's layout.
    delete ui->statusbar;
    // Nulled so that no later use of ui reaches the deleted bar.
    ui->statusbar = nullptr;

    // The form's own central widget is dropped; the page stack built next takes its place.
    delete takeCentralWidget();
    createPages();
    createPageStack();
    // Index 0 is already current once the first page is added, so this emits no currentChanged;
    // pageShown is therefore called by hand to set the title and the mark.
    stackedWidget->setCurrentIndex(PunnettPage);
    pageShown(PunnettPage);

    // screen() can be null; the window then keeps the form's size and place.
    if (const QScreen* shown = screen())
        fitToScreen(shown->geometry(), shown->availableGeometry());

    connect(ui->actionPunnett_Square_Calculator, SIGNAL(triggered()), this,
            SLOT(PunnettSquareCalculatorShow()));
    connect(ui->actionCrossingOver_Map_Calculator, SIGNAL(triggered()), this,
            SLOT(CrossingOverMapCalculatorShow()));
    connect(ui->actionFruitFly_Sex_Calculator, SIGNAL(triggered()), this, SLOT(FruitFlySexCalculatorShow()));
    connect(ui->actionRecombination_Progeny_Calculator, SIGNAL(triggered()), this,
            SLOT(RecombinationProgenyCalculatorShow()));
    // close() passes through closeEvent, which saves the Punnett page's settings.
    connect(ui->actionExit, SIGNAL(triggered()), this, SLOT(close()));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(AboutShow()));
    connect(ui->actionLumerant_Home_Page, SIGNAL(triggered()), this, SLOT(GoToHomePage()));
    connect(ui->actionSend_E_mail_to_Support, SIGNAL(triggered()), this, SLOT(SendEmailToSupport()));
    connect(ui->actionFileSave_As, SIGNAL(triggered()), this, SLOT(SaveAs()));
    connect(ui->actionFileSave, SIGNAL(triggered()), this, SLOT(Save()));
    connect(ui->actionTutorial, SIGNAL(triggered()), this, SLOT(ShowTutorial()));
    connect(ui->actionEnglish, SIGNAL(triggered()), this, SLOT(LoadEnglish()));
    connect(ui->actionRussian, SIGNAL(triggered()), this, SLOT(LoadRussian()));
    connect(ui->actionQhc, SIGNAL(triggered()), this, SLOT(HelpFormatQhc()));
    connect(ui->actionChm, SIGNAL(triggered()), this, SLOT(HelpFormatChm()));
    connect(ui->actionTraits_Phenotypes_With_Genotypes, SIGNAL(triggered()), this,
            SLOT(TraitsPhenotypesWithGenotypes()));
}

VexoraPunnettSquareCalculator::~VexoraPunnettSquareCalculator() {
    // Both translators leave the application here, before Qt deletes them as children of this
    // window.
    removeTranslation();
    delete ui;
}

QList<int> VexoraPunnettSquareCalculator::iconSizes() {
    // Each size names one resource image with that number in its file name; a size added here
    // needs its image too.
    return {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};
}

QIcon VexoraPunnettSquareCalculator::applicationIcon() {
    // Registers the resources itself, since this static function can be called without any window
    // existing.
    registerResources();
    QIcon icon;
    for (int size : iconSizes())
        icon.addFile(QStringLiteral(":/images/VexoraPunnettSquareCalculator%1.png").arg(size),
                     QSize(size, size), QIcon::Normal, QIcon::Off);
    return icon;
}

// Example: screen 1920x1080 at 0,0, available 1920x1040, window 800x600, no frame: x =
// (1920-800)/2 = 560, y = (1080-600)/2 - 40 = 200; both lie within the limits 1120 and 440, so the
// result is 560,200 800x600. A 2000x1200 window on the same screen is cut to 1920x1040, and x =
// -40 and y = -100 are raised to 0,0.
QRect VexoraPunnettSquareCalculator::placement(const QRect& screen, const QRect& available,
                                               const QSize& window, const QMargins& frame) {
    const int sw = screen.width(), sh = screen.height();
    const int aw = available.width(), ah = available.height();
    const QSize room(aw - frame.left() - frame.right(), ah - frame.top() - frame.bottom());
    // At least 1x1, even when the frame alone is larger than the area.
    const QSize size = window.boundedTo(room).expandedTo(QSize(1, 1));
    const int outerWidth = size.width() + frame.left() + frame.right();
    const int outerHeight = size.height() + frame.top() + frame.bottom();
    const int x = screen.x() + (sw - window.width()) / 2 - (sw - aw);
    const int y = screen.y() + (sh - window.height()) / 2 - (sh - ah);
    // The left and top edges win when even the smallest window is larger than the area.
    const int left = qMax(available.left(), qMin(x, available.left() + aw - outerWidth));
    const int top = qMax(available.top(), qMin(y, available.top() + ah - outerHeight));
    return QRect(QPoint(left, top), size);
}

// Wraps the stack in a scroll area only when placement had to shrink the window below formSize,
// and unwraps it once a later call finds room. Repeated calls therefore never nest scroll areas.
void VexoraPunnettSquareCalculator::fitToScreen(const QRect& screen, const QRect& available) {
    // The frame is not known before the window is shown: the style's title bar and borders.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QMargins frame(border, titleBar + border, border, border);
    const QRect place = placement(screen, available, formSize, frame);
    // A shrink in either width or height counts as not fitting.
    const bool fits = place.size() == formSize;
    if (!fits && scrollArea == nullptr) {
        // Taken, not deleted, so the pages keep their state as they move into the scroll area.
        QWidget* stack = takeCentralWidget();
        scrollArea = new QScrollArea(this);
        scrollArea->setObjectName(QStringLiteral("scrollArea_Pages"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        scrollArea->setWidget(stack);
        setCentralWidget(scrollArea);
    } else if (fits && scrollArea != nullptr) {
        QWidget* stack = scrollArea->takeWidget();
        // takeWidget has already emptied the scroll area, so deleting it leaves the stack alive.
        delete takeCentralWidget(); // the scroll area
        scrollArea = nullptr;
        setCentralWidget(stack);
    }
    // The minimum becomes the placed size: formSize when it fits, else the room the area leaves.
    setMinimumSize(place.size());
    resize(place.size());
    move(place.topLeft());
}

bool VexoraPunnettSquareCalculator::installTranslation(const QString& language) {
    const QString file = AppSettings::translationFile(language);
    // A missing file leaves any installed translators as they were.
    if (!QFileInfo::exists(file))
        return false;
    translator->load(file);
    // Installing twice would list the translator twice; keep it in the application once.
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
    // Qt's dialogs and standard buttons (file dialogs, "Cancel", the context menus of the text
    // fields) in the same language, from Qt's own translations where they are installed.
    QCoreApplication::removeTranslator(qtTranslator);
    // Looks in Qt's translations folder for the qtbase file of that locale. When none loads, the
    // Qt translator stays out, and Qt's own texts stay English while the program's are translated.
    if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    // True even without Qt's file: only the program's translation decides the result.
    return true;
}

void VexoraPunnettSquareCalculator::removeTranslation() {
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::removeTranslator(qtTranslator);
}

void VexoraPunnettSquareCalculator::markLanguage(bool russian) {
    ui->actionEnglish->setChecked(!russian);
    ui->actionRussian->setChecked(russian);
}

void VexoraPunnettSquareCalculator::createPages() {
    // Cleared, not deleted: the old pages still sit in the old stack, which Retranslate deletes
    // after this.
    pages.clear();
    // In the order of StackedWidgetIndex.
    pages << new PunnettSquareCalculator(nullptr) << new CrossingOverMapCalculator(nullptr)
          << new FruitFlySexCalculator(nullptr) << new RecombinationProgenyCalculator(nullptr);
}

void VexoraPunnettSquareCalculator::createPageStack() {
    // Made without a parent; setCentralWidget or the scroll area's setWidget takes ownership, and
    // addWidget makes the stack the pages' parent.
    stackedWidget = new QStackedWidget(nullptr);
    for (QExtWidget* page : pages)
        stackedWidget->addWidget(page);
    // Connected once the pages are in: adding the first one makes it current.
    connect(stackedWidget, &QStackedWidget::currentChanged, this, &VexoraPunnettSquareCalculator::pageShown);
    // After a rebuild on a small screen, the new stack goes into the scroll area that is already
    // there.
    if (scrollArea != nullptr)
        scrollArea->setWidget(stackedWidget);
    else
        setCentralWidget(stackedWidget);
}

QStackedWidget* VexoraPunnettSquareCalculator::takePageStack() {
    // Takes the stack from wherever createPageStack or fitToScreen put it. The assertion checks
    // that the member and the layout agree, and the member is nulled because the caller deletes
    // the stack.
    QWidget* stack = scrollArea != nullptr ? scrollArea->takeWidget() : takeCentralWidget();
    QStackedWidget* taken = stackedWidget;
    Q_ASSERT(stack == taken);
    (void)stack;
    stackedWidget = nullptr;
    return taken;
}

void VexoraPunnettSquareCalculator::closeEvent(QCloseEvent* event) {
    // The Punnett page is the one that keeps its options.
    if (pages.size() > PunnettPage)
        pages.at(PunnettPage)->WriteSettings();
    event->accept();
}

void VexoraPunnettSquareCalculator::showPage(StackedWidgetIndex index) {
    // pageShown is called here as well as through currentChanged, so choosing the page already
    // shown, which emits no signal, still refreshes the title and the mark.
    runGuarded(this, windowTitleText(), QStringLiteral("Unexpected error"), [&] {
        stackedWidget->setCurrentIndex(index);
        pageShown(index);
    });
}

void VexoraPunnettSquareCalculator::pageShown(int index) {
    // Indices with no menu entry, such as -1 for a stack with no current page, are ignored, so
    // currentPage keeps the last real page for Retranslate.
    if (index < 0 || index >= calculatorActions->actions().size())
        return;
    currentPage = index;
    // The group is exclusive, so checking this entry unchecks the previous one.
    calculatorActions->actions().at(index)->setChecked(true);
    //: The window title: %1 is the calculator shown.
    setWindowTitle(tr("%1 - Vexora Punnett Square Calculator").arg(calculatorName(index)));
}

QString VexoraPunnettSquareCalculator::calculatorName(int index) {
    switch (index) {
    case PunnettPage:
        return tr("Punnett Square Calculator");
    case CrossingOverPage:
        return tr("Crossing-Over Map Calculator");
    case FruitFlySexPage:
        return tr("Fruit Fly Sex Calculator");
    case RecombinationProgenyPage:
        return tr("Recombination Progeny Calculator");
    }
    // An index outside the enum gives an empty name.
    return QString();
}

void VexoraPunnettSquareCalculator::PunnettSquareCalculatorShow() {
    showPage(PunnettPage);
}
void VexoraPunnettSquareCalculator::CrossingOverMapCalculatorShow() {
    showPage(CrossingOverPage);
}
void VexoraPunnettSquareCalculator::FruitFlySexCalculatorShow() {
    showPage(FruitFlySexPage);
}
void VexoraPunnettSquareCalculator::RecombinationProgenyCalculatorShow() {
    showPage(RecombinationProgenyPage);
}

void VexoraPunnettSquareCalculator::ShowTutorial() {
    runGuarded(this, windowTitleText(), QStringLiteral("Cannot open PunnettSquareCalculatorHelp.html"),
               [this] { HelpDispatch::showTutorial(this, pages.at(stackedWidget->currentIndex())->helpChapter()); });
}

void VexoraPunnettSquareCalculator::GoToHomePage() {
    runGuarded(this, windowTitleText(), QStringLiteral("Cannot open ") + ProjectLinks::homePageUrl(),
               [] { UrlOpener::open(QUrl(ProjectLinks::homePageUrl())); });
}

void VexoraPunnettSquareCalculator::SendEmailToSupport() {
    runGuarded(this, windowTitleText(),
               QStringLiteral("Cannot send E-mail to ") + ProjectLinks::supportAddress(),
               [] { UrlOpener::open(QUrl(ProjectLinks::supportMailUrl())); });
}

void VexoraPunnettSquareCalculator::AboutShow() {
    runGuarded(this, windowTitleText(), QStringLiteral("Unexpected error"), [this] {
        // A new dialog each time, parented to the window so it is deleted with it at the latest;
        // show() returns at once.
        auto* about = new AboutVexoraPunnettSquareCalculator(this);
        about->show();
    });
}

void VexoraPunnettSquareCalculator::SaveAs() {
    runGuarded(this, windowTitleText(), QStringLiteral("Cannot save the file"), [this] {
        // The shown page chooses the file itself, and its path then becomes the one Save hands to
        // every page.
        const int i = stackedWidget->currentIndex();
        QExtWidget* page = pages.at(i);
        page->SaveToFile();
        // Even a cancelled dialog leaves the shown page's path as the shared one.
        filePath = page->GetFilePath();
    });
}

void VexoraPunnettSquareCalculator::Save() {
    runGuarded(this, windowTitleText(), QStringLiteral("Cannot save the file"), [this] {
        const int i = stackedWidget->currentIndex();
        QExtWidget* page = pages.at(i);
        // The shared path is given to the shown page first, so a path chosen by Save As on one
        // page serves whichever page saves next.
        page->SetFilePath(filePath);
        page->AppendToFile();
    });
}

void VexoraPunnettSquareCalculator::LoadEnglish() {
    // English needs no translator: removing both leaves the source texts, and Retranslate then
    // rebuilds the form and the pages in them.
    AppSettings::setValue(AppSettings::Key::Language, QStringLiteral("en_EN"));
    markLanguage(false);
    removeTranslation();
    Retranslate();
}

void VexoraPunnettSquareCalculator::LoadRussian() {
    AppSettings::setValue(AppSettings::Key::Language, QStringLiteral("ru_RU"));
    markLanguage(true);
    // installTranslation reads the language back through AppSettings::language(), after the new
    // value has been stored.
    installTranslation(AppSettings::language());
    Retranslate();
}

void VexoraPunnettSquareCalculator::HelpFormatQhc() {
    // Both marks are set, so exactly one format shows as checked.
    AppSettings::setValue(AppSettings::Key::HelpFormat, QStringLiteral("qhc"));
    ui->actionQhc->setChecked(true);
    ui->actionChm->setChecked(false);
}

void VexoraPunnettSquareCalculator::HelpFormatChm() {
    AppSettings::setValue(AppSettings::Key::HelpFormat, QStringLiteral("chm"));
    ui->actionChm->setChecked(true);
    ui->actionQhc->setChecked(false);
}

void VexoraPunnettSquareCalculator::TraitsPhenotypesWithGenotypes() {
    // A checkable action has already toggled when triggered fires, so isChecked is the new choice.
    AppSettings::setValue(AppSettings::Key::TraitsPhenotypesWithGenotypes, ui->actionTraits_Phenotypes_With_Genotypes->isChecked());
}

void VexoraPunnettSquareCalculator::Retranslate() {
    // retranslateUi also gives the window title back the form's text; pageShown replaces it at the
    // end.
    ui->retranslateUi(this);
    // Every page starts afresh in the new language; the same calculator stays in view.
    createPages();
    // Deleting the taken stack deletes the old pages, its children; the new pages stay parentless
    // until createPageStack adds them.
    delete takePageStack(); // the old pages with it
    createPageStack();
    // currentPage survives the rebuild, because adding the new first page reaches no pageShown:
    // the connection is made only after the pages are in.
    const int shown = currentPage;
    stackedWidget->setCurrentIndex(shown);
    // The form's title came back with its texts; name the calculator again, in the new language.
    pageShown(shown);
}
