// The Square tab of the Punnett page: the square of the last successful calculation, its
// colours, legend and ratio, the view's zoom and keys, and the exported and printed pictures.
#include "app/base/filedialog.h"
#include "app/base/printdialog.h"
#include "pages/punnett/punnettsquarecalculator.h"
#include "pages/punnett/punnettsquareview.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

struct SquareFixture {
    TestSeams seams;
    PunnettSquareCalculator page;

    // The page is sized and shown so that the view's viewport has a real size; the cell-size
    // fitting, painting and cell rectangles below all depend on it.
    SquareFixture() {
        page.resize(1100, 620);
        page.show();
    }
    // A missing object name stops the whole run with qFatal rather than handing a null pointer to
    // the test.
    template <class T> T* get(const char* name) {
        T* widget = page.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }
    PunnettSquareView* view() { return get<PunnettSquareView>("punnettSquareView"); }
    QTableWidget* legend() { return get<QTableWidget>("tableWidget_SquareLegend"); }
    QString ratio() { return get<QLabel>("label_SquareRatio")->text(); }
    QComboBox* coloring() { return get<QComboBox>("comboBox_SquareColoring"); }

    void cross(const QString& first, const QString& second) {
        get<QLineEdit>("lineEdit_FirstParentGenotype")->setText(first);
        get<QLineEdit>("lineEdit_SecondParentGenotype")->setText(second);
        // The parents' texts are set first because the click calculates from whatever the two
        // fields hold at that moment.
        QTest::mouseClick(get<QPushButton>("pushButton_CalculateResults"), Qt::LeftButton);
    }
    void showTab(const char* name) {
        auto* tabs = get<QTabWidget>("tabWidget");
        tabs->setCurrentWidget(get<QWidget>(name));
    }
    // The square's size as "rows x columns", or "none".
    QString shape() {
        // The square may be null as well as empty, and both cases give "none".
        const auto square = view()->square();
        if (!square || square->isEmpty())
            return QStringLiteral("none");
        return QStringLiteral("%1 x %2").arg(square->rowCount()).arg(square->columnCount());
    }
    // "class:cells" per legend row.
    QStringList legendRows() {
        QStringList rows;
        // Column 1 holds the class name and column 2 the cell count; the count is read through
        // DisplayRole so a numeric value prints as digits, giving entries such as "AB:9".
        for (int r = 0; r < legend()->rowCount(); ++r)
            rows << legend()->item(r, 1)->text() + ':' +
                        legend()->item(r, 2)->data(Qt::DisplayRole).toString();
        return rows;
    }
    // The colours of the cells' centres as the view paints them.
    QSet<QRgb> paintedCellColors() {
        // The viewport is painted into an off-screen image of the same size, so the pixels match
        // the view's own cellRect coordinates.
        QImage image(view()->viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view()->paintViewport(painter, image.rect());
        painter.end();
        QSet<QRgb> colors;
        const auto square = view()->square();
        // The indices are quint64 to match the view's rowCount, columnCount and cellRect. This
        // assumes a non-null square, so callers use it only after a successful cross.
        for (quint64 r = 0; r < square->rowCount(); ++r)
            for (quint64 c = 0; c < square->columnCount(); ++c) {
                // Near a corner: the genotype is written in the middle.
                colors.insert(image.pixel(view()->cellRect(r, c).topLeft().toPoint() + QPoint(3, 3)));
            }
        return colors;
    }
};

} // namespace

// Each private slot runs as a separate test case, and each builds its own fixture, so no page
// state carries from one case to the next.
class TestSquareTab : public QObject {
    Q_OBJECT
private slots:
    void dihybridShowsFourColoursInNineThreeThreeOne();
    void followsCalculateAndClear();
    void coloringByGenotypesAndTraits();
    void coloringByUnreadableTraitsSaysWhichFile();
    void refusesASquareTooLarge();
    void exportWritesReadablePictures_data();
    void exportWritesReadablePictures();
    void exportReportsAFileThatCannotBeWritten();
    void printsThroughThePrintDialog();
    void zoomAndKeys();
    void paintsOnlyTheCellsInSight();
    void russianTexts();
    void cellMenuCopiesAndMakesAParent();
};

// The context menu on a cell: its genotype to the clipboard or to a parent field (an F1 of
// linked genes keeps the map distance); the lists' copy and export are not the square's.
void TestSquareTab::cellMenuCopiesAndMakesAParent() {
    SquareFixture f;
    f.cross("(A%10%B)(AB)", "(ab)(ab)");
    f.showTab("tab_Square");
    // Each parent is homozygous on its single chromosome, so each gives one gamete kind and the
    // square has a single cell.
    QCOMPARE(f.shape(), QStringLiteral("1 x 1"));
    // cellRect is in viewport coordinates, so the cell's centre is mapped to the view's
    // coordinates before it goes into the context-menu signal.
    const QPoint cell = f.view()->viewport()->mapTo(f.view(), f.view()->cellRect(0, 0).center().toPoint());
    emit f.view()->customContextMenuRequested(cell);
    auto* menu = f.get<QMenu>("menu_Results");
    // The menu that the request opened is closed at once; the enabled states the request gave to
    // the actions remain and are checked below.
    menu->hide();
    const auto action = [&](const char* name) { return f.page.findChild<QAction*>(QLatin1String(name)); };
    QVERIFY(!action("action_CopyAll")->isEnabled());
    QVERIFY(!action("action_ExportCsv")->isEnabled());
    QVERIFY(action("action_Copy")->isEnabled());
    action("action_Copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AaBb"));
    QVERIFY(action("action_UseAsFirstParent")->isEnabled());
    action("action_UseAsFirstParent")->trigger();
    // The cell's genotype AaBb becomes "(A%10%B)(ab)" in the parent field, keeping the linkage and
    // its distance of 10 that the plain copy text drops.
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->text(), QStringLiteral("(A%10%B)(ab)"));
    // Outside the cells: nothing to take.
    emit f.view()->customContextMenuRequested(QPoint(1, 1));
    menu->hide();
    QVERIFY(!action("action_Copy")->isEnabled());
    QVERIFY(!action("action_UseAsSecondParent")->isEnabled());
}

void TestSquareTab::dihybridShowsFourColoursInNineThreeThreeOne() {
    SquareFixture f;
    f.cross("AaBb", "AaBb");
    f.showTab("tab_Square");
    // Each AaBb parent gives 2 × 2 = 4 gamete kinds, so the square is 4 × 4 with 16 cells.
    QCOMPARE(f.shape(), QStringLiteral("4 x 4"));
    QCOMPARE(f.legendRows(), (QStringList{"AB:9", "Ab:3", "aB:3", "ab:1"}));
    QCOMPARE(f.ratio(), QStringLiteral("9 : 3 : 3 : 1"));
    QSet<QRgb> legendColors;
    for (int r = 0; r < 4; ++r)
        legendColors.insert(f.legend()->item(r, 0)->background().color().rgb());
    QCOMPARE(legendColors.size(), 4);
    // Sampled painted cells must use exactly the four legend colours: none missing and none extra.
    QCOMPARE(f.paintedCellColors(), legendColors);
    // AaBb fills 4 of the 16 cells, but the tooltip's 6.25% is one cell's share, 1/16.
    QCOMPARE(f.view()->cellToolTip(0, 3), QStringLiteral("Genotype: AaBb\nClass: AB\nProbability: 6.25%"));
    QVERIFY(f.seams.messages().isEmpty());
}

void TestSquareTab::followsCalculateAndClear() {
    SquareFixture f;
    auto* exportButton = f.get<QPushButton>("pushButton_SquareExport");
    // Export starts disabled because nothing has been calculated yet.
    QVERIFY(!exportButton->isEnabled());
    // Calculated on another tab: the square is there when its tab is shown.
    f.cross("Aa", "Aa");
    f.showTab("tab_Square");
    QCOMPARE(f.shape(), QStringLiteral("2 x 2"));
    QCOMPARE(f.ratio(), QStringLiteral("3 : 1"));
    QVERIFY(exportButton->isEnabled());
    // Calculate on the tab itself refreshes it.
    f.cross("AaBb", "aabb");
    // AaBb gives 4 gamete kinds and aabb only ab, so 4 × 1 cells, each phenotype once: 1 : 1 : 1 :
    // 1.
    QCOMPARE(f.shape(), QStringLiteral("4 x 1"));
    QCOMPARE(f.ratio(), QStringLiteral("1 : 1 : 1 : 1"));
    // A calculation that fails leaves the last successful one.
    f.cross("Aa(", "Aa");
    QVERIFY(!f.seams.messages().isEmpty());
    // The parse error is reported, yet the square still shows the 4 × 1 result of the last
    // successful cross.
    QCOMPARE(f.shape(), QStringLiteral("4 x 1"));
    // A parent edited without calculating changes nothing either.
    f.get<QLineEdit>("lineEdit_FirstParentGenotype")->setText("AA");
    // Editing a field alone does not recalculate, so the shape stays the same.
    QCOMPARE(f.shape(), QStringLiteral("4 x 1"));
    // Clear empties it.
    QTest::mouseClick(f.get<QPushButton>("pushButton_ClearResults"), Qt::LeftButton);
    QCOMPARE(f.shape(), QStringLiteral("none"));
    QCOMPARE(f.legend()->rowCount(), 0);
    QCOMPARE(f.ratio(), QString());
    QVERIFY(!exportButton->isEnabled());
    QVERIFY(!f.get<QPushButton>("pushButton_SquarePrint")->isEnabled());
    // The results type does not matter: the square shows the cross.
    f.showTab("tab_Calculator");
    QTest::mouseClick(f.get<QRadioButton>("radioButton_GametesFirst"), Qt::LeftButton);
    f.cross("Aa", "aa");
    f.showTab("tab_Square");
    // With the gametes result type chosen, Aa × aa still gives 2 × 1 cells: two gamete kinds
    // against one.
    QCOMPARE(f.shape(), QStringLiteral("2 x 1"));
}

void TestSquareTab::coloringByGenotypesAndTraits() {
    SquareFixture f;
    // Item 2 of the colouring list is the traits choice; it stays disabled until a traits file is
    // open.
    auto* traitsItem = qobject_cast<QStandardItemModel*>(f.coloring()->model())->item(2);
    QVERIFY(!traitsItem->isEnabled());
    f.showTab("tab_Square");
    f.cross("YyRr", "YyRr");
    f.coloring()->setCurrentIndex(1);
    // Index 1 colours by genotype: YyRr × YyRr has 9 genotypes over 16 cells, and the counts
    // 4+2+2+2+2+1+1+1+1 add up to 16.
    QCOMPARE(f.legend()->rowCount(), 9);
    QCOMPARE(f.legendRows().first(), QStringLiteral("YyRr:4"));
    QCOMPARE(f.ratio(), QStringLiteral("4 : 2 : 2 : 2 : 2 : 1 : 1 : 1 : 1"));

    const QString traits = f.seams.tempPath("peas.txt");
    QFile file(traits);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line maps an allele to a trait after a colon, and a blank line separates the two genes.
    file.write("Y:yellow\ny:green\n\nR:round\nr:wrinkled\n");
    file.close();
    FileDialog::setNextAnswer(traits);
    QTest::mouseClick(f.get<QPushButton>("pushButton_OpenFile"), Qt::LeftButton);
    // Opening a traits file is what enables the traits colouring choice.
    QVERIFY(traitsItem->isEnabled());
    f.coloring()->setCurrentIndex(2);
    QCOMPARE(f.legendRows(),
             (QStringList{"yellow round:9", "yellow wrinkled:3", "green round:3", "green wrinkled:1"}));
    QCOMPARE(f.ratio(), QStringLiteral("9 : 3 : 3 : 1"));
    // Closing the file goes back to the phenotypes.
    QTest::mouseClick(f.get<QPushButton>("pushButton_CloseFile"), Qt::LeftButton);
    QVERIFY(!traitsItem->isEnabled());
    // Closing the file disables the traits choice and moves the combo back to index 0, which
    // colours by phenotype.
    QCOMPARE(f.coloring()->currentIndex(), 0);
    QCOMPARE(f.legendRows(), (QStringList{"YR:9", "Yr:3", "yR:3", "yr:1"}));
    QVERIFY(f.seams.messages().isEmpty());
}

// A traits file whose traits cannot be read: the engine's message says which file and that the
// colours need it, and the square waits with the same words.
void TestSquareTab::coloringByUnreadableTraitsSaysWhichFile() {
    SquareFixture f;
    f.showTab("tab_Square");
    f.cross("YyRr", "YyRr");
    const QString traits = f.seams.tempPath("broken peas.txt");
    QFile file(traits);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // This differs from the readable file in the test above only by the missing colon on "y
    // green".
    file.write("Y:yellow\ny green\n\nR:round\nr:wrinkled\n");
    file.close();
    FileDialog::setNextAnswer(traits);
    QTest::mouseClick(f.get<QPushButton>("pushButton_OpenFile"), Qt::LeftButton);
    // Opening the broken file raises no message; the failure shows only when traits colouring is
    // chosen.
    QVERIFY(f.seams.messages().isEmpty());
    f.coloring()->setCurrentIndex(2);
    const QString text = QStringLiteral("Cannot initialize! Data is wrong!\n"
                                        "Colour by traits phenotypes: the traits of \"broken peas\" cannot be read");
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Punnett Square Calculator"));
    QCOMPARE(messages.first().text, text);
    QCOMPARE(f.shape(), QStringLiteral("none"));
    // The view shows the same text as its placeholder while there is no square.
    QCOMPARE(f.view()->placeholderText(), text);
}

void TestSquareTab::refusesASquareTooLarge() {
    SquareFixture f;
    f.showTab("tab_Square");
    // 2^16 x 2^16 cells; the results list refuses too (3^16 genotypes need no listing of
    // phenotypes: 2^16 phenotypes are listed).
    const QString sixteen = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPp");
    f.cross(sixteen, sixteen);
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text,
             QStringLiteral("The Punnett square has more than 2147483647 cells and cannot be drawn"));
    QCOMPARE(f.shape(), QStringLiteral("none"));
    QCOMPARE(f.legend()->rowCount(), 0);
    // Twelve genes: a square of 4096 x 4096 although the genotype list would have 531441 rows.
    const QString twelve = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl");
    f.cross(twelve, twelve);
    // 12 genes give 2^12 = 4096 gametes per parent and 16,777,216 cells, which is under the limit,
    // so this square is drawn.
    QCOMPARE(f.shape(), QStringLiteral("4096 x 4096"));
    QCOMPARE(f.legend()->rowCount(), 1001); // 4096 phenotypes: the first 1000 listed
    // The extra row sums up the rest: 4096 − 1000 = 3096.
    QCOMPARE(f.legend()->item(1000, 1)->text(), QStringLiteral("3096 more classes"));
}

void TestSquareTab::exportWritesReadablePictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    // Each row gives the name chosen in the dialog and the file expected on disk; a given suffix
    // is kept as typed, including upper case.
    QTest::newRow("png") << "square.png"
                         << "square.png";
    QTest::newRow("svg") << "square.svg"
                         << "square.svg";
    QTest::newRow("pdf") << "square.PDF"
                         << "square.PDF";
    // With no suffix, PNG is written and ".png" is appended.
    QTest::newRow("no suffix: png") << "square"
                                    << "square.png";
}

void TestSquareTab::exportWritesReadablePictures() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    SquareFixture f;
    f.cross(qEnvironmentVariable("SQ_FIRST", "AaBb"), qEnvironmentVariable("SQ_SECOND", "AaBb"));
    f.showTab("tab_Square");
    FileDialog::setNextAnswer(f.seams.tempPath(name));
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquareExport"), Qt::LeftButton);
    QVERIFY(f.seams.messages().isEmpty());
    const QString path = f.seams.tempPath(written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QFile::copy(path, "/tmp/sq-export-" + QFileInfo(path).fileName());
    if (written.endsWith(".png")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QVERIFY(image.width() > 200 && image.height() > 200);
        // The four colours of the legend are in the picture.
        QSet<QRgb> colors;
        // Every second pixel in each direction is sampled, a quarter of the image, which still
        // hits cells large enough to be over 200 pixels wide in total.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colors.insert(image.pixel(x, y));
        for (int r = 0; r < 4; ++r)
            QVERIFY(colors.contains(f.legend()->item(r, 0)->background().color().rgb()));
    } else if (written.endsWith(".svg")) {
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        // The SVG keeps cell genotypes as text, so AaBb appears in its bytes.
        QVERIFY(bytes.contains("AaBb"));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        // The bytes are trimmed because a line break may follow the PDF's end marker.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

void TestSquareTab::exportReportsAFileThatCannotBeWritten() {
    SquareFixture f;
    f.cross("Aa", "Aa");
    f.showTab("tab_Square");
    // The "missing" directory is never created, so writing into it fails.
    const QString path = f.seams.tempPath("missing/square.png");
    FileDialog::setNextAnswer(path);
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquareExport"), Qt::LeftButton);
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Punnett Squre Calculator"));
    // The message must name the full path followed by a space, after which comes a reason not
    // checked here.
    QVERIFY(messages.first().text.startsWith(QStringLiteral("Cannot write file: ") + path + ' '));
    // A cancelled dialog writes nothing and says nothing.
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquareExport"), Qt::LeftButton);
    QVERIFY(f.seams.messages().isEmpty());
}

void TestSquareTab::printsThroughThePrintDialog() {
    SquareFixture f;
    f.cross("AaBb", "AaBb");
    f.showTab("tab_Square");
    const QString path = f.seams.tempPath("printed.pdf");
    // A false answer stands for a cancelled print dialog, so no file may appear at the path.
    PrintDialog::setNextAnswer(false, path);
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquarePrint"), Qt::LeftButton);
    QVERIFY(!QFile::exists(path));
    // A true answer prints to the given path, which must then hold a PDF.
    PrintDialog::setNextAnswer(true, path);
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquarePrint"), Qt::LeftButton);
    QVERIFY(f.seams.messages().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
}

void TestSquareTab::zoomAndKeys() {
    SquareFixture f;
    f.showTab("tab_Square");
    f.cross("AaBbCcDd", "AaBbCcDd"); // 16 x 16
    PunnettSquareView* view = f.view();
    // Once the square is shown, the cell size is fitted so that 16 cells fit across the viewport.
    const double fitted = view->cellSize();
    QVERIFY(fitted * 16 <= view->viewport()->width());
    // Ctrl+wheel zooms about the mouse, Ctrl++ and Ctrl+- about the middle, the button fits.
    const QPoint at = view->viewport()->rect().center();
    // An angle delta of 120 is one wheel notch upward, and with Ctrl held it zooms by 1.25 around
    // the point under the mouse.
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->cellSize(), fitted * 1.25);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->cellSize(), fitted * 1.25 * 1.25);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    // Ctrl+- divides by 1.25, undoing exactly one Ctrl++ step.
    QCOMPARE(view->cellSize(), fitted * 1.25);
    QTest::mouseClick(f.get<QPushButton>("pushButton_SquareFit"), Qt::LeftButton);
    QCOMPARE(view->cellSize(), fitted);
    // Keys move the current cell within the square.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    // From cell (0, 0), Right then Down twice gives row 2, column 1.
    QCOMPARE(view->currentRow(), quint64(2));
    QCOMPARE(view->currentColumn(), quint64(1));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->currentRow(), quint64(15));
    QCOMPARE(view->currentColumn(), quint64(15));
    QTest::keyClick(view, Qt::Key_Right);
    // Right on the last column stays at column 15; moves are clamped to the square.
    QCOMPARE(view->currentColumn(), quint64(15));
    // Home without Ctrl changes only the column, and Ctrl+Home then takes the row to 0.
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->currentColumn(), quint64(0));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view->currentRow(), quint64(0));
    // Zoomed in, the current cell is kept in sight.
    view->setCellSize(PunnettSquareView::MaxCellSize);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    quint64 row = 0, column = 0;
    const QPoint corner(view->viewport()->width() - 3, view->viewport()->height() - 3);
    // The point three pixels inside that corner must lie on the last cell.
    QVERIFY(view->cellAt(corner, &row, &column));
    QCOMPARE(row, quint64(15));
    QCOMPARE(column, quint64(15));
}

void TestSquareTab::paintsOnlyTheCellsInSight() {
    SquareFixture f;
    f.showTab("tab_Square");
    const QString twelve = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl");
    f.cross(twelve, twelve);
    PunnettSquareView* view = f.view();
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Fitted, a pixel stands for many cells: one cell is looked up per pixel at most.
    view->paintViewport(painter, image.rect());
    // With 4096 rows fitted into a few hundred pixels, at most one row is looked up per pixel
    // line.
    QVERIFY(view->paintedRows() <= view->viewport()->height());
    QVERIFY(view->paintedColumns() <= view->viewport()->width());
    // Zoomed in: the cells in sight and no more.
    view->setCellSize(40);
    view->paintViewport(painter, image.rect());
    // With 40-pixel cells, a viewport 600 pixels high shows 15 whole rows plus at most two partly
    // visible at the edges, hence the + 2.
    QVERIFY(view->paintedRows() <= view->viewport()->height() / 40 + 2);
    QVERIFY(view->paintedColumns() <= view->viewport()->width() / 40 + 2);
    QVERIFY(view->paintedRows() > 0 && view->paintedColumns() > 0);
}

void TestSquareTab::russianTexts() {
    // The Russian translation is installed for this object's lifetime, before the page is built,
    // so the page's texts are created translated.
    const TestLanguage shown("ru_RU");
    QVERIFY(shown.loaded());
    SquareFixture f;
    auto* tabs = f.get<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->indexOf(f.get<QWidget>("tab_Square"))), QStringLiteral("Решётка"));
    f.showTab("tab_Square");
    f.cross("Aa", "Aa");
    // Cell (1, 1) of Aa × Aa is aa, one of 4 cells, so 25%.
    QCOMPARE(f.view()->cellToolTip(1, 1), QStringLiteral("Генотип: aa\nКласс: a\nВероятность: 25%"));
    QCOMPARE(f.legend()->horizontalHeaderItem(2)->text(), QStringLiteral("Клеток"));
    // The ratio's digits and separators do not change with the language.
    QCOMPARE(f.ratio(), QStringLiteral("3 : 1"));
}

// QTEST_MAIN creates the application object and runs every private slot of TestSquareTab.
QTEST_MAIN(TestSquareTab)
#include "test_squaretab.moc"
