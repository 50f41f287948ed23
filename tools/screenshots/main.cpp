// Takes the pictures of the README, the manual and the AppStream metadata: the main window off
// screen at its opening size on a full HD desktop, in the Fusion style with DejaVu Sans, each page showing
// its example calculated, in English and in Russian. Usage: vexora-screenshots FOLDER Writes
// FOLDER/PAGE-LANG.png (PAGE: punnett, crossingover, fruitfly, progeny; square and test for the Punnett
// page's Square and Test tabs with the same example, Mendel's counts of peas on the Test tab; results for
// the results' context menu on a genotype; linkage for the crossing-over page with three genes; LANG: en,
// ru) and exits with 0, or prints what went wrong and exits with 1.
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
#include <QMap>
#include <QMenu>
#include <QPainter>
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

// 256 colours are plenty for a window and keep the pictures small.
void save(const QImage& picture, const QDir& folder, const char* name, const char* language) {
    const QString file =
        folder.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(name), QLatin1String(language)));
    if (!picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither | Qt::PreferDither)
             .save(file, "PNG", 9))
        fail(QStringLiteral("cannot write %1").arg(file));
}

// No field has the focus: which one would have it depends on when the off-screen window
// becomes active, and its frame and text cursor would come and go between runs.
void clearFocus() {
    QApplication::processEvents();
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();
}

void save(QWidget& window, const QDir& folder, const char* name, const char* language) {
    clearFocus();
    save(window.grab().toImage(), folder, name, language);
}

void showTab(QWidget* page, const char* tab) {
    child<QTabWidget>(page, "tabWidget")->setCurrentWidget(child<QWidget>(page, tab));
}

// The Test tab of AaBb x AaBb as phenotypes with Mendel's counts of peas (A yellow, B round): 315
// yellow round, 108 green round, 101 yellow wrinkled and 32 green wrinkled.
void enterMendelsCounts(QWidget* page) {
    auto* table = child<QTableWidget>(page, "tableWidget_Test");
    const QMap<QString, int> counts{{"AB", 315}, {"aB", 108}, {"Ab", 101}, {"ab", 32}};
    if (table->rowCount() != counts.size())
        fail(QStringLiteral("the Test tab has %1 classes instead of 4").arg(table->rowCount()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = table->item(row, 0)->text();
        if (!counts.contains(name))
            fail(QStringLiteral("the Test tab has the class %1").arg(name));
        table->item(row, 3)->setText(QString::number(counts.value(name)));
    }
}

// The results' context menu opened on a genotype of AaBb x AaBb, drawn into the window's picture
// where it opens (the menu is a window of its own, which the window's picture leaves out).
QImage withResultsMenu(QWidget& window, QWidget* page) {
    click(page, "radioButton_Genotypes");
    click(page, "pushButton_CalculateResults");
    auto* table = child<QTableWidget>(page, "tableWidget_Results");
    clearFocus();
    const QPoint at = table->visualItemRect(table->item(4, 0)).center();
    emit table->customContextMenuRequested(at);
    QApplication::processEvents();
    auto* menu = child<QMenu>(page, "menu_Results");
    if (!menu->isVisible())
        fail(QStringLiteral("the results' menu does not open"));
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = menu->grab().toImage();
    QPoint corner = table->viewport()->mapTo(&window, at);
    corner.setX(qMin(corner.x(), picture.width() - shown.width()));
    corner.setY(qMin(corner.y(), picture.height() - shown.height()));
    QPainter painter(&picture);
    painter.drawImage(corner, shown);
    painter.end();
    menu->close();
    return picture;
}

// The three genes of the manual: counts of the eight classes of a test cross of ABC/abc.
void calculateThreeGenes(QWidget* page) {
    click(page, "radioButton_ThreeGenes");
    auto* genes = child<QTableWidget>(page, "tableWidget_Genes");
    const char* symbols[3][2] = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            setCell(genes, row, column, QLatin1String(symbols[row][column]));
    click(page, "pushButton_CalculatePhenotypes");
    auto* phenotypes = child<QTableWidget>(page, "tableWidget_Phenotypes");
    const int amounts[] = {325, 5, 70, 100, 100, 70, 5, 325};
    for (int row = 0; row < 8; ++row)
        setCell(phenotypes, row, 1, amounts[row]);
    click(page, "pushButton_CalculateResults");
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
            QWidget* page = window.pageList().at(i);
            calculateExample(i, page);
            save(window, folder, pages[i].file, language.suffix);
            if (i == 0) {
                // The Square and Test tabs of the same cross, the context menu of its genotypes,
                // then back to the first tab.
                showTab(page, "tab_Square");
                save(window, folder, "square", language.suffix);
                showTab(page, "tab_Test");
                enterMendelsCounts(page);
                save(window, folder, "test", language.suffix);
                showTab(page, "tab_Calculator");
                save(withResultsMenu(window, page), folder, "results", language.suffix);
            } else if (i == 1) {
                calculateThreeGenes(page);
                save(window, folder, "linkage", language.suffix);
            }
        }
    }
    return 0;
}
