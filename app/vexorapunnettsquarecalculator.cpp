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

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>
#include <QStackedWidget>
#include <QTranslator>

// The images live in the app library; a static library's resources must be registered by hand.
static void registerResources() {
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
    QString helpFormat;
    bool traitsWithGenotypes = false;
    QString language;
    {
        auto settings = AppSettings::open();
        language = AppSettings::value(*settings, AppSettings::Key::Language).toString();
        // The translation goes in before the form is built, so the form comes out translated.
        translator = new QTranslator(this);
        installTranslation(language);
        helpFormat = AppSettings::value(*settings, AppSettings::Key::HelpFormat).toString();
        traitsWithGenotypes = AppSettings::value(*settings, AppSettings::Key::TraitsPhenotypesWithGenotypes).toBool();
    }

    ui->setupUi(this);
    ui->actionEnglish->setChecked(language == QLatin1String("en_EN"));
    ui->actionRussian->setChecked(language == QLatin1String("ru_RU"));
    if (helpFormat == QLatin1String("chm"))
        ui->actionChm->setChecked(true);
    else
        ui->actionQhc->setChecked(true);
    ui->actionTraits_Phenotypes_With_Genotypes->setChecked(traitsWithGenotypes);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(placement(screen->geometry().size(), screen->availableGeometry().size(), size()));

    // No status bar: deleting it also takes it out of the window's layout.
    delete ui->statusbar;
    ui->statusbar = nullptr;

    delete takeCentralWidget();
    createPages();
    createPageStack();
    currentPage = PunnettPage;
    stackedWidget->setCurrentIndex(PunnettPage);

    connect(ui->actionPunnett_Square_Calculator, SIGNAL(triggered()), this,
            SLOT(PunnettSquareCalculatorShow()));
    connect(ui->actionCrossingOver_Map_Calculator, SIGNAL(triggered()), this,
            SLOT(CrossingOverMapCalculatorShow()));
    connect(ui->actionFruitFly_Sex_Calculator, SIGNAL(triggered()), this, SLOT(FruitFlySexCalculatorShow()));
    connect(ui->actionRecombination_Progeny_Calculator, SIGNAL(triggered()), this,
            SLOT(RecombinationProgenyCalculatorShow()));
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
    QCoreApplication::removeTranslator(translator);
    delete ui;
}

QIcon VexoraPunnettSquareCalculator::applicationIcon() {
    registerResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/images/VexoraPunnettSquareCalculator%1.png").arg(size),
                     QSize(size, size), QIcon::Normal, QIcon::Off);
    return icon;
}

QPoint VexoraPunnettSquareCalculator::placement(const QSize& screen, const QSize& available,
                                                const QSize& window) {
    const int sw = screen.width(), sh = screen.height();
    const int aw = available.width(), ah = available.height();
    return QPoint((sw - window.width()) / 2 - (sw - aw), (sh - window.height()) / 2 - (sh - ah));
}

void VexoraPunnettSquareCalculator::installTranslation(const QString& language) {
    const QString file = AppSettings::translationFile(language);
    if (!QFileInfo::exists(file))
        return;
    translator->load(file);
    // Installing twice would list the translator twice; keep it in the application once.
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
}

void VexoraPunnettSquareCalculator::createPages() {
    pages.clear();
    // In the order of StackedWidgetIndex.
    pages << new PunnettSquareCalculator(nullptr) << new CrossingOverMapCalculator(nullptr)
          << new FruitFlySexCalculator(nullptr) << new RecombinationProgenyCalculator(nullptr);
}

void VexoraPunnettSquareCalculator::createPageStack() {
    stackedWidget = new QStackedWidget(nullptr);
    for (QExtWidget* page : pages)
        stackedWidget->addWidget(page);
    setCentralWidget(stackedWidget);
}

void VexoraPunnettSquareCalculator::closeEvent(QCloseEvent* event) {
    // The Punnett page is the one that keeps its options.
    if (pages.size() > PunnettPage)
        pages.at(PunnettPage)->WriteSettings();
    event->accept();
}

void VexoraPunnettSquareCalculator::showPage(StackedWidgetIndex index) {
    runGuarded(this, windowTitleText(), QStringLiteral("Unexpected error"), [&] {
        stackedWidget->setCurrentIndex(index);
        currentPage = index;
    });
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
               [this] { HelpDispatch::showTutorial(this); });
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
        auto* about = new AboutVexoraPunnettSquareCalculator(this);
        about->show();
    });
}

void VexoraPunnettSquareCalculator::SaveAs() {
    runGuarded(this, windowTitleText(), QStringLiteral("Cannot save the file"), [this] {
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
        page->SetFilePath(filePath);
        page->AppendToFile();
    });
}

void VexoraPunnettSquareCalculator::LoadEnglish() {
    AppSettings::setValue(AppSettings::Key::Language, QStringLiteral("en_EN"));
    ui->actionRussian->setChecked(false);
    ui->actionEnglish->setChecked(true);
    QCoreApplication::removeTranslator(translator);
    Retranslate();
}

void VexoraPunnettSquareCalculator::LoadRussian() {
    AppSettings::setValue(AppSettings::Key::Language, QStringLiteral("ru_RU"));
    ui->actionEnglish->setChecked(false);
    ui->actionRussian->setChecked(true);
    installTranslation(AppSettings::language());
    Retranslate();
}

void VexoraPunnettSquareCalculator::HelpFormatQhc() {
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
    AppSettings::setValue(AppSettings::Key::TraitsPhenotypesWithGenotypes, ui->actionTraits_Phenotypes_With_Genotypes->isChecked());
}

void VexoraPunnettSquareCalculator::Retranslate() {
    ui->retranslateUi(this);
    // Every page starts afresh in the new language; the same calculator stays in view.
    createPages();
    delete takeCentralWidget(); // the old pages with it
    createPageStack();
    stackedWidget->setCurrentIndex(currentPage);
}
