// Takes the pictures of the README, the manual and the AppStream metadata: the main window off
// screen at its opening size on a full HD desktop, in the Fusion style with DejaVu Sans, each page showing
// its example calculated, in English and in Russian. Usage: vexora-screenshots FOLDER Writes
// FOLDER/PAGE-LANG.png (PAGE: punnett, crossingover, fruitfly, progeny, and square for the Punnett page's
// Square tab with the same example; LANG: en, ru) and exits with 0, or prints what went wrong and exits
// with 1.
#include "app/base/qextwidget.h"
#include "app/vexorapunnettsquarecalculator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

[[noreturn]] void fail(const QString& what) {
    err() << "vexora-screenshots: " << what << Qt::endl;
    std::exit(1);
}

template <class T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        fail(QStringLiteral("no widget named %1").arg(QLatin1String(name)));
    return found;
}

void click(QWidget* page, const char* name) {
    child<QAbstractButton>(page, name)->click();
}

void setCell(QTableWidget* table, int row, int column, const QVariant& value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::EditRole, value);
    table->setItem(row, column, item);
}

struct Page {
    const char* file;
    const char* action;
};
const Page pages[] = {{"punnett", "actionPunnett_Square_Calculator"},
                      {"crossingover", "actionCrossingOver_Map_Calculator"},
                      {"fruitfly", "actionFruitFly_Sex_Calculator"},
                      {"progeny", "actionRecombination_Progeny_Calculator"}};

// The example of each page: AaBb x AaBb (phenotypes, 9:3:3:1), two linked genes from counts
// of progeny, a triploid fly with two X chromosomes, the progeny calculator's start values.
void calculateExample(int index, QWidget* page) {
    switch (index) {
    case 0:
        child<QLineEdit>(page, "lineEdit_FirstParentGenotype")->setText(QStringLiteral("AaBb"));
        child<QLineEdit>(page, "lineEdit_SecondParentGenotype")->setText(QStringLiteral("AaBb"));
        click(page, "radioButton_Phenotypes");
        click(page, "pushButton_CalculateResults");
        break;
    case 1: {
        click(page, "radioButton_TwoGenes");
        auto* genes = child<QTableWidget>(page, "tableWidget_Genes");
        setCell(genes, 0, 0, QStringLiteral("A"));
        setCell(genes, 0, 1, QStringLiteral("a"));
        setCell(genes, 1, 0, QStringLiteral("B"));
        setCell(genes, 1, 1, QStringLiteral("b"));
        click(page, "pushButton_CalculatePhenotypes");
        auto* phenotypes = child<QTableWidget>(page, "tableWidget_Phenotypes");
        const int amounts[] = {450, 50, 50, 450};
        for (int row = 0; row < 4; ++row)
            setCell(phenotypes, row, 1, amounts[row]);
        click(page, "pushButton_CalculateResults");
        break;
    }
    case 2:
        child<QSpinBox>(page, "spinBox_Ploidy")->setValue(3);
        child<QSpinBox>(page, "spinBox_XChromosomes")->setValue(2);
        click(page, "pushButton_Calculate");
        break;
    case 3:
        click(page, "pushButton_Calculate");
        break;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: vexora-screenshots FOLDER\n", stderr);
        return 2;
    }
    // Off screen at 96 dpi, whatever the desktop, and a settings store of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    QTemporaryDir home;
    if (!home.isValid())
        fail(QStringLiteral("cannot make a temporary folder"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));

    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    QApplication::setFont(font);
    if (QFontInfo(font).family() != QLatin1String("DejaVu Sans"))
        fail(QStringLiteral("the font DejaVu Sans is missing (Debian package fonts-dejavu-core)"));
    // A message box would wait for a click that never comes.
    QTimer::singleShot(120000, [] { fail(QStringLiteral("no pictures after two minutes")); });

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        fail(QStringLiteral("cannot make %1").arg(folder.path()));
    const struct {
        const char* action;
        const char* suffix;
    } languages[] = {{"actionEnglish", "en"}, {"actionRussian", "ru"}};
    for (const auto& language : languages) {
        VexoraPunnettSquareCalculator window;
        window.setWindowIcon(VexoraPunnettSquareCalculator::applicationIcon());
        child<QAction>(&window, language.action)->trigger();
        // The off-screen screen is only 800 x 600: place the window as on a full HD desktop,
        // where it opens at its form's size with the pages whole.
        window.fitToScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        window.show();
        for (int i = 0; i < 4; ++i) {
            child<QAction>(&window, pages[i].action)->trigger();
            calculateExample(i, window.pageList().at(i));
            QApplication::processEvents();
            const QString file =
                folder.filePath(QStringLiteral("%1-%2.png")
                                    .arg(QLatin1String(pages[i].file), QLatin1String(language.suffix)));
            // 256 colours are plenty for a window and keep the pictures small.
            const QImage picture = window.grab().toImage().convertToFormat(
                QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither | Qt::PreferDither);
            if (!picture.save(file, "PNG", 9))
                fail(QStringLiteral("cannot write %1").arg(file));
            if (i == 0) {
                // The Square tab of the same cross, then back to the first tab.
                auto* tabs = child<QTabWidget>(window.pageList().at(0), "tabWidget");
                tabs->setCurrentWidget(child<QWidget>(window.pageList().at(0), "tab_Square"));
                QApplication::processEvents();
                const QString square =
                    folder.filePath(QStringLiteral("square-%1.png").arg(QLatin1String(language.suffix)));
                if (!window.grab()
                         .toImage()
                         .convertToFormat(QImage::Format_Indexed8,
                                          Qt::ThresholdDither | Qt::AvoidDither | Qt::PreferDither)
                         .save(square, "PNG", 9))
                    fail(QStringLiteral("cannot write %1").arg(square));
                tabs->setCurrentIndex(0);
            }
        }
    }
    return 0;
}
