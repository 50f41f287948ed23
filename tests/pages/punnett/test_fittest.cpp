// The Punnett page's "Test" tab: counts typed, pasted or simulated against the last
// calculation, the figures, the verdict, the chart, the copy and the Monte Carlo run.
#include "app/base/appsettings.h"
#include "app/base/filedialog.h"
#include "pages/punnett/fittesttab.h"
#include "pages/punnett/punnettsquarecalculator.h"
#include "tests/support/punnettrun.h"
#include "tests/support/testsupport.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// The type buttons in the order the tests number the calculation types: cross() clicks
// radioNames[type - 1], so 1 is the first parent's gametes, 3 genotypes, 4 phenotypes and 5 trait
// phenotypes. A type outside 1 to 5 reads past the array.
const char* const radioNames[] = {"radioButton_GametesFirst", "radioButton_GametesSecond",
                                  "radioButton_Genotypes", "radioButton_Phenotypes",
                                  "radioButton_TraitsPhenotypes"};

// One page for one test. The seams are declared first, so they are built before the page and
// destroyed after it. Each test makes its own TestTab, so no counts, figures or message boxes
// carry over from one test to the next.
struct TestTab {
    TestSeams seams;
    PunnettSquareCalculator page;

    // Looks a child up by object name. When no child has that name, qFatal stops the whole run and
    // names the widget, instead of a null pointer failing later in some unrelated check.
    template <class T> T* get(const char* name) {
        T* widget = page.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }
    QTableWidget* table() { return get<QTableWidget>("tableWidget_Test"); }
    QString field(const char* name) { return get<QLineEdit>(name)->text(); }
    QString verdict() { return get<QLabel>("label_TestVerdict")->text(); }
    // Found by type rather than by name, so it is null if the page holds no FitTestTab. The tests
    // call MonteCarloRunning() on it without checking.
    FitTestTab* tab() { return page.findChild<FitTestTab*>(); }

    // Only the first parent field is cleared and typed. The second stays empty, so the page
    // crosses the first parent with itself. keyClicks types one character at a time, so the
    // field's edit signals run just as they do for a user.
    void cross(const QString& first, int type) {
        auto* parent = get<QLineEdit>("lineEdit_FirstParentGenotype");
        parent->clear();
        QTest::keyClicks(parent, first);
        QTest::mouseClick(get<QRadioButton>(radioNames[type - 1]), Qt::LeftButton);
        QTest::mouseClick(get<QPushButton>("pushButton_CalculateResults"), Qt::LeftButton);
    }
    // The dialog's answer is set before the click, so Open returns this path at once without
    // showing a window.
    void openTraits(const QString& name) {
        FileDialog::setNextAnswer(AppSettings::appDir() + "/Traits files/" + name);
        QTest::mouseClick(get<QPushButton>("pushButton_OpenFile"), Qt::LeftButton);
    }
    // The tab's Paste reads the system clipboard, so the text is put there first; this replaces
    // whatever the clipboard held.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(get<QPushButton>("pushButton_TestPaste"), Qt::LeftButton);
    }
    // A cell without an item reads as "-". This keeps an absent item apart from an item whose text
    // is empty, such as the emptied counts in clearAndNewCalculations.
    QStringList column(int c) {
        QStringList texts;
        for (int r = 0; r < table()->rowCount(); ++r)
            texts << (table()->item(r, c) != nullptr ? table()->item(r, c)->text() : QString("-"));
        return texts;
    }
    // The table row whose column 0 holds this class name, or -1 when no row does. The tests look
    // rows up by name because the table keeps the tab's own order, not the order of the pasted
    // lines.
    int rowOf(const QString& name) { return column(0).indexOf(name); }
    // Column 3 is the observed count. setText changes the item, so the table reports the change
    // and the tab works out its figures again. That is how typedCounts sees the figures follow
    // each count.
    void type(int row, const QString& text) { table()->item(row, 3)->setText(text); }
    QtCharts::QChart* chart() { return get<QtCharts::QChartView>("chartView_Test")->chart(); }

    // Mendel's F2 of seed colour and shape, named after the example traits file.
    void mendel() {
        openTraits("Mendel's peas - seed colour and shape.txt");
        // Type 5 is trait phenotypes, named by the traits file opened just before. The file must
        // be open before Calculate, or the page refuses the cross.
        cross("YyRr", 5);
    }
};

// The lines are not in the table's order. Each line is a class and its count separated by a tab,
// and the counts add up to 556.
const QString mendelCounts = "yellow round\t315\nyellow wrinkled\t101\ngreen round\t108\ngreen wrinkled\t32\n";

} // namespace

class TestFitTest : public QObject {
    Q_OBJECT
private slots:
    void teacherPastesFourCounts();
    void countsInTheTablesOrder();
    void typedCounts();
    void pastedCountsThatCannotBeUsed_data();
    void pastedCountsThatCannotBeUsed();
    void significanceLevel();
    void fromSimulation();
    void copyTheWholeTest();
    void copyIsWhatPunnettTestPrints();
    void monteCarloBesideTheWindow();
    void monteCarloCancelled();
    void tooManyClasses();
    void chartOfManyClasses();
    void clearAndNewCalculations();
    void russian();
};

// A teacher pastes four counts of Mendel's peas and reads the verdict and the chart.
void TestFitTest::teacherPastesFourCounts() {
    TestTab t;
    t.mendel();
    QCOMPARE(t.table()->rowCount(), 4);
    QVERIFY(!t.get<QPushButton>("pushButton_TestCopy")->isEnabled());
    t.paste(mendelCounts);
    QCOMPARE(t.seams.messages(), QList<MessageBox::Message>());
    // 556 counts split 9:3:3:1 give expected counts of 312.75, 104.25, 104.25 and 34.75. The four
    // terms (O-E)^2/E come to about 0.016 + 0.101 + 0.135 + 0.218 = 0.470, on 4 - 1 = 3 degrees of
    // freedom.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("0.470"));
    QCOMPARE(t.field("lineEdit_DegreesOfFreedom"), QString("3"));
    QCOMPARE(t.field("lineEdit_PValue"), QString("0.925"));
    // Every expected count here is large, so no Monte Carlo run starts and its field stays empty.
    QCOMPARE(t.field("lineEdit_MonteCarloPValue"), QString());
    QVERIFY(!t.tab()->MonteCarloRunning());
    QCOMPARE(t.verdict(), QString("The counts agree with the expected ratio 9:3:3:1 (p = 0.925)."));

    const int round = t.rowOf("yellow round");
    QVERIFY(round >= 0);
    // Columns from 1 are the expected ratio, the expected percentage, the observed count, the
    // expected count and the class's term (O-E)^2/E. For example, 312.75 is 556 x 9 / 16.
    QCOMPARE(t.table()->item(round, 1)->text(), QString("9"));
    QCOMPARE(t.table()->item(round, 2)->text(), QString("56.25"));
    QCOMPARE(t.table()->item(round, 3)->text(), QString("315"));
    QCOMPARE(t.table()->item(round, 4)->text(), QString("312.75"));
    QCOMPARE(t.table()->item(round, 5)->text(), QString("0.016"));
    // Only the observed column takes typing; the worked-out columns cannot be edited.
    QVERIFY(!(t.table()->item(round, 4)->flags() & Qt::ItemIsEditable));
    QVERIFY(t.table()->item(round, 3)->flags() & Qt::ItemIsEditable);

    // The chart: observed beside expected, one bar of each per class.
    const QList<QtCharts::QAbstractSeries*> series = t.chart()->series();
    QCOMPARE(series.size(), 1);
    // The one series is cast to a bar series without a check, so a series of another kind would
    // not fail cleanly here.
    const QList<QtCharts::QBarSet*> sets = static_cast<QtCharts::QBarSeries*>(series.at(0))->barSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0)->label(), QString("Observed"));
    QCOMPARE(sets.at(0)->count(), 4);
    // The bar sets are indexed by table row, so the row found by name also indexes the bars.
    QCOMPARE(sets.at(0)->at(round), 315.0);
    QCOMPARE(sets.at(1)->at(round), 312.75);
}

void TestFitTest::countsInTheTablesOrder() {
    TestTab t;
    t.cross("Aa", 3); // aa, Aa, AA in the table's order
    QCOMPARE(t.column(0), (QStringList{"aa", "Aa", "AA"}));
    QCOMPARE(t.column(1), (QStringList{"1", "2", "1"}));
    // Bare counts fill the rows in the table's order. The Windows line ends and the trailing empty
    // lines are not read as counts.
    t.paste("26\r\n49\r\n25\r\n\r\n");
    QCOMPARE(t.column(3), (QStringList{"26", "49", "25"}));
    // 100 counts give expected counts of 25, 50 and 25: (26-25)^2/25 + (49-50)^2/50 + 0 = 0.04 +
    // 0.02 = 0.060.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("0.060"));
    // The verdict writes the ratio with its largest term first, 2:1:1, while the table's ratio
    // column reads 1, 2, 1. The same holds for 3:1 in the tests below, against the table's a, A.
    QCOMPARE(t.verdict(), QString("The counts agree with the expected ratio 2:1:1 (p = 0.97)."));
}

// Figures follow each typed count; a count that cannot be used says so and leaves them.
void TestFitTest::typedCounts() {
    TestTab t;
    t.cross("Aa", 4); // a, A
    // With no counts typed, the tab gives its reason in the verdict line, not in a message box.
    QCOMPARE(t.verdict(), QString("There are no observations: the counts add up to 0"));
    // An empty count is taken as 0. So 50 and 0 give expected counts of 12.5 and 37.5, and
    // chi-square is 37.5^2/12.5 + 37.5^2/37.5 = 112.5 + 37.5 = 150.
    t.type(0, "50");
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("150.000"));
    t.type(1, "50");
    // 50 and 50 give expected counts of 25 and 75: 625/25 + 625/75 = 25 + 8.333 = 33.333.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("33.333"));
    QCOMPARE(t.verdict(), QString("The counts differ from the expected ratio (p = 7.8e-09 < 0.05)."));
    t.type(1, "2.5");
    QCOMPARE(t.verdict(), QString("A count is a whole number, not 2.5"));
    // A count that cannot be used leaves the last figures as they were.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("33.333"));
    t.type(1, "-4");
    QCOMPARE(t.verdict(), QString("A count cannot be negative: -4"));
    t.type(1, "many");
    QCOMPARE(t.verdict(), QString("A count is a number, not \"many\""));
    t.type(1, "150");
    // 50 and 150 are exactly 1:3 of 200, so chi-square is 0 and p is 1.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("0.000"));
    QCOMPARE(t.verdict(), QString("The counts agree with the expected ratio 3:1 (p = 1)."));
    // Problems with typed counts appear only in the verdict; no message box is shown.
    QCOMPARE(t.seams.messages(), QList<MessageBox::Message>());
}

void TestFitTest::pastedCountsThatCannotBeUsed_data() {
    // Each row holds what the clipboard contains and the one message box it must raise. Named
    // classes must be ones the cross gives, each at most once, and bare counts must match the
    // number of classes.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    QTest::newRow("a class the cross cannot give") << "yellow round\t315\npurple round\t3"
                                                   << "The cross cannot give the class \"purple round\"";
    QTest::newRow("a class twice") << "yellow round\t315\nyellow round\t3"
                                   << "The class \"yellow round\" is counted twice";
    QTest::newRow("a fractional count") << "yellow round\t31.5" << "A count is a whole number, not 31.5";
    QTest::newRow("a word") << "315\nmany\n101\n32" << "A count is a number, not \"many\"";
    QTest::newRow("a negative count") << "315\n-108\n101\n32" << "A count cannot be negative: -108";
    QTest::newRow("too few counts") << "315\n108" << "There are 2 counts for 4 classes";
    QTest::newRow("nothing") << "" << "There are 0 counts for 4 classes";
    QTest::newRow("a line without its count") << "yellow round\t315\ngreen round"
                                              << "Each line holds a class and its count, separated by a tab or a "
                                                 "comma, not \"green round\"";
}

void TestFitTest::pastedCountsThatCannotBeUsed() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    TestTab t;
    t.mendel();
    // A good paste comes first, so the test can see that a bad one leaves those figures and counts
    // in place.
    t.paste(mendelCounts);
    t.paste(clipboard);
    // Exactly one box is expected, because the first paste raised none.
    QCOMPARE(t.seams.messages(),
             (QList<MessageBox::Message>{{QString("Punnett Square Calculator"), message}}));
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("0.470"));
    QCOMPARE(t.table()->item(t.rowOf("yellow round"), 3)->text(), QString("315"));
}

void TestFitTest::significanceLevel() {
    TestTab t;
    t.cross("Aa", 4);
    auto* level = t.get<QComboBox>("comboBox_SignificanceLevel");
    QStringList levels;
    for (int i = 0; i < level->count(); ++i)
        levels << level->itemText(i);
    QCOMPARE(levels, (QStringList{"0.10", "0.05", "0.01", "0.001"}));
    QCOMPARE(level->currentText(), QString("0.05"));
    t.paste("16\n84"); // a, A: chi-square (25-16)^2/25 + (75-84)^2/75 = 4.32, p = 0.038
    QCOMPARE(t.verdict(), QString("The counts differ from the expected ratio (p = 0.038 < 0.05)."));
    // Index 2 is 0.01. p = 0.038 is above it, so the same counts now agree.
    level->setCurrentIndex(2);
    QCOMPARE(t.verdict(), QString("The counts agree with the expected ratio 3:1 (p = 0.038)."));
    // Index 0 is 0.10, and p = 0.038 is below it.
    level->setCurrentIndex(0);
    QCOMPARE(t.verdict(), QString("The counts differ from the expected ratio (p = 0.038 < 0.1)."));
    // Counts that cannot be tested keep saying why, whatever the level.
    t.type(1, "many");
    level->setCurrentIndex(1);
    QCOMPARE(t.verdict(), QString("A count is a number, not \"many\""));
    // Index 1 (0.05) was chosen while the count was bad. Once the count is good again, the verdict
    // follows that level.
    t.type(1, "84");
    QCOMPARE(t.verdict(), QString("The counts differ from the expected ratio (p = 0.038 < 0.05)."));
}

// The simulated sample of this calculation as the observed counts; without one the button is
// off.
void TestFitTest::fromSimulation() {
    TestTab t;
    t.cross("AaBb", 4);
    auto* button = t.get<QPushButton>("pushButton_TestFromSimulation");
    // No simulated sample belongs to this calculation yet, so the button is off.
    QVERIFY(!button->isEnabled());
    t.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
    t.get<QSpinBox>("spinBox_SampleSize")->setValue(1000);
    // Calculate runs again, so that a simulated sample of 1000 belongs to the calculation.
    QTest::mouseClick(t.get<QPushButton>("pushButton_CalculateResults"), Qt::LeftButton);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QTableWidget* results = t.get<QTableWidget>("tableWidget_Results");
    qint64 sum = 0;
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(t.table()->item(r, 0)->text(), results->item(r, 0)->text());
        // Column 1 of the results table holds the simulated counts, and they become the observed
        // counts row for row.
        QCOMPARE(t.table()->item(r, 3)->text().toDouble(), results->item(r, 1)->data(Qt::DisplayRole).toDouble());
        sum += t.table()->item(r, 3)->text().toLongLong();
    }
    // The simulated counts add up to the sample size.
    QCOMPARE(sum, qint64(1000));
    QVERIFY(!t.field("lineEdit_ChiSquare").isEmpty());
}

void TestFitTest::copyTheWholeTest() {
    TestTab t;
    t.cross("Aa", 4);
    t.paste("26\n74");
    QTest::mouseClick(t.get<QPushButton>("pushButton_TestCopy"), Qt::LeftButton);
    // 100 counts give expected counts of 25 and 75. (26-25)^2/25 = 0.040 and (74-75)^2/75 = 0.013,
    // which sum to 0.053 on 1 degree of freedom.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Class\tExpected ratio\tExpected (%)\tObserved\tExpected count\t(O-E)^2/E\n"
                     "a\t1\t25\t26\t25\t0.040\n"
                     "A\t3\t75\t74\t75\t0.013\n"
                     "\n"
                     "Chi-square\t0.053\n"
                     "Degrees of freedom\t1\n"
                     "p-value\t0.817\n"
                     "Significance level\t0.05\n"
                     "The counts agree with the expected ratio 3:1 (p = 0.817).\n"));
}

// The tab and `punnett test` give the same figures for the same counts.
void TestFitTest::copyIsWhatPunnettTestPrints() {
    TestTab t;
    t.mendel();
    t.paste(mendelCounts);
    QTest::mouseClick(t.get<QPushButton>("pushButton_TestCopy"), Qt::LeftButton);
    // The command gets the observed counts in yet another order. Its output matches the copy byte
    // for byte, so the order of the classes does not change the figures or the text.
    const PunnettRun run = RunPunnett(
        {"test", "YyRr", "--type", "traits", "--traits",
         AppSettings::appDir() + "/Traits files/Mendel's peas - seed colour and shape.txt", "--observed",
         "yellow round=315,green round=108,yellow wrinkled=101,green wrinkled=32"});
    QCOMPARE(run.status, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), run.out);
}

// Small expected counts: the Monte Carlo p-value is worked out beside the window, shown with
// its progress, and then decides the verdict.
void TestFitTest::monteCarloBesideTheWindow() {
    TestTab t;
    t.cross("Aa", 3);
    // 8 counts give expected counts of 2, 4 and 2. These are small enough for the tab to start its
    // Monte Carlo run as soon as the counts arrive.
    t.paste("3\n4\n1");
    QVERIFY(t.tab()->MonteCarloRunning());
    QVERIFY(!t.get<QProgressBar>("progressBar_MonteCarlo")->isHidden());
    QVERIFY(!t.get<QPushButton>("pushButton_MonteCarloCancel")->isHidden());
    QCOMPARE(t.field("lineEdit_MonteCarloPValue"), QString());
    // QTRY_VERIFY_WITH_TIMEOUT lets events run while it waits, so the results sent by the worker
    // can reach the window.
    QTRY_VERIFY_WITH_TIMEOUT(!t.tab()->MonteCarloRunning(), 30000);
    const QString p = t.field("lineEdit_MonteCarloPValue");
    QVERIFY(!p.isEmpty());
    const double value = p.toDouble();
    // The bound is loose because the value comes from random samples.
    QVERIFY2(value > 0.2 && value <= 1.0, qPrintable(p));
    QVERIFY(t.verdict().endsWith(QString("(p = %1).").arg(p)));
    QVERIFY(t.get<QProgressBar>("progressBar_MonteCarlo")->isHidden());

    // A new count starts a new run; the old figure goes.
    t.type(2, "2");
    QVERIFY(t.tab()->MonteCarloRunning());
    QCOMPARE(t.field("lineEdit_MonteCarloPValue"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!t.tab()->MonteCarloRunning(), 30000);
    QVERIFY(!t.field("lineEdit_MonteCarloPValue").isEmpty());
}

void TestFitTest::monteCarloCancelled() {
    TestTab t;
    t.cross("Aa", 3);
    t.paste("3\n4\n1");
    QVERIFY(t.tab()->MonteCarloRunning());
    QTest::mouseClick(t.get<QPushButton>("pushButton_MonteCarloCancel"), Qt::LeftButton);
    // Cancel stops the run before the click returns.
    QVERIFY(!t.tab()->MonteCarloRunning());
    QTest::qWait(200); // whatever the worker still sends is not shown
    QCOMPARE(t.field("lineEdit_MonteCarloPValue"), QString());
    QVERIFY(t.get<QProgressBar>("progressBar_MonteCarlo")->isHidden());
    // Without a Monte Carlo figure, the verdict quotes the chi-square p-value.
    QCOMPARE(t.verdict(), QString("The counts agree with the expected ratio 2:1:1 (p = %1).")
                              .arg(t.field("lineEdit_PValue")));
}

void TestFitTest::tooManyClasses() {
    TestTab t;
    // Seven heterozygous blocks give 3^7 = 2187 genotypes, more than the 1000 classes the test
    // takes.
    t.cross("AaBbCcDdEeFfGg", 3);
    QCOMPARE(t.table()->rowCount(), 0);
    QCOMPARE(t.verdict(), QString("The test needs fewer classes: this view has 2187, the test takes at most 1000"));
    QVERIFY(!t.get<QPushButton>("pushButton_TestPaste")->isEnabled());
}

void TestFitTest::chartOfManyClasses() {
    TestTab t;
    t.cross("AaBbCcDd", 3); // 81 genotypes
    QCOMPARE(t.table()->rowCount(), 81);
    // There are 81 counts of 5 each. 81 classes give 80 degrees of freedom, and the chart leaves
    // out its bars above 40 classes.
    t.paste(QString("5\n").repeated(81));
    QCOMPARE(t.field("lineEdit_DegreesOfFreedom"), QString("80"));
    QCOMPARE(t.chart()->series().size(), 0);
    QCOMPARE(t.chart()->title(), QString("The chart shows at most 40 classes; this test has 81."));
}

// Clear empties the tab; a new calculation of the same classes keeps the counts, of other
// classes starts afresh; the page's Save does not change.
void TestFitTest::clearAndNewCalculations() {
    TestTab t;
    t.cross("Aa", 4);
    // The block is saved before any counts are pasted. After the paste it is appended into the
    // removed file, which starts empty. Equal files show that the counts are not part of the saved
    // block.
    const QString path = t.seams.tempPath("block.txt");
    FileDialog::setNextAnswer(path);
    t.page.SaveToFile();
    const QString before = TestSeams::readFile(path);
    t.paste("30\n70");
    QFile::remove(path);
    t.page.AppendToFile();
    QCOMPARE(TestSeams::readFile(path), before);

    t.cross("Aa", 4);
    QCOMPARE(t.column(3), (QStringList{"30", "70"}));
    // The kept counts 30 and 70 against 25 and 75 give 25/25 + 25/75 = 1.333.
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString("1.333"));
    t.cross("Aa", 3);
    // The genotypes aa, Aa and AA are other classes, so the counts go and the figures with them.
    QCOMPARE(t.column(3), (QStringList{"", "", ""}));
    QCOMPARE(t.field("lineEdit_ChiSquare"), QString());

    QTest::mouseClick(t.get<QPushButton>("pushButton_ClearResults"), Qt::LeftButton);
    QCOMPARE(t.table()->rowCount(), 0);
    QCOMPARE(t.verdict(), QString());
    // After Clear there is no calculation to test against, so Paste is off.
    QVERIFY(!t.get<QPushButton>("pushButton_TestPaste")->isEnabled());
}

void TestFitTest::russian() {
    const TestLanguage russian(QStringLiteral("ru_RU"));
    QVERIFY(russian.loaded());
    TestTab t;
    t.cross("Aa", 4);
    t.paste("26\n74");
    QCOMPARE(t.verdict(),
             QString("Наблюдаемые числа согласуются с ожидаемым расщеплением 3:1 (p = 0.817)."));
    // A word among the counts raises the message box in Russian.
    t.paste("26\nмного");
    QCOMPARE(t.seams.messages(), (QList<MessageBox::Message>{
                                     {QString("Калькулятор решётки Пеннета"), QString("Нужно число, а не «много»")}}));
    auto* tabs = t.get<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->indexOf(t.get<QWidget>("tab_Test"))), QString("Проверка"));
    // F1 on the tab opens its chapter of the manual.
    tabs->setCurrentWidget(t.get<QWidget>("tab_Test"));
    QCOMPARE(t.page.helpChapter(), QString("Goodness of fit.html"));
}

QTEST_MAIN(TestFitTest)
#include "test_fittest.moc"
