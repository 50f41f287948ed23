/*
 * Drives the fruit fly sex and recombination progeny pages through their widgets, found by object
 * name, and checks them against the SmallCalculators functions classifyFlySex, flySexName and
 * progenyToScreen. Each test holds a TestSeams, which gives temporary paths and collects the
 * messages the pages show, and FileDialog::setNextAnswer answers the next save dialog. Records are
 * saved with SaveToFile and AppendToFile and compared as text, and a failed write must show
 * exactly one message per page. The punnett command-line tool, run through RunPunnett, must print
 * the same records as the pages. It must return 1 when writing fails, and 2 with a usage text for
 * bad arguments.
 */
#include "cli/cli.h"
#include "app/base/filedialog.h"
#include "pages/calculators/fruitflysexcalculator.h"
#include "tests/support/punnettrun.h"
#include "pages/calculators/recombinationprogenycalculator.h"
#include "app/base/recordfile.h"
#include "genetics/smallcalculators.h"
#include "tests/support/testsupport.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextStream>

using namespace SmallCalculators;

namespace {

// The argument order is ploidy, then x, unlike the data columns, which list x first.
void setFly(FruitFlySexCalculator& page, int ploidy, int x) {
    page.findChild<QSpinBox*>("spinBox_Ploidy")->setValue(ploidy);
    page.findChild<QSpinBox*>("spinBox_XChromosomes")->setValue(x);
}
// The click goes through QTest, so the button's clicked signal runs the page slot as a user's
// click would.
void click(QWidget& page, const char* button) {
    QTest::mouseClick(page.findChild<QPushButton*>(button), Qt::LeftButton);
}
// The label is empty before any calculation and for ratios that fall in no sex class.
QString sexLabel(FruitFlySexCalculator& page) {
    return page.findChild<QLabel*>("label_SexVal")->text();
}

QDoubleSpinBox* rateBox(QWidget& page) {
    // The object name is spelled as in the page's form; findChild returns null for any other name.
    return page.findChild<QDoubleSpinBox*>("doubleSpinBox_ExpextedRecombinationRate");
}
QDoubleSpinBox* confidenceBox(QWidget& page) {
    return page.findChild<QDoubleSpinBox*>("doubleSpinBox_Confidence");
}
int progenyShown(QWidget& page) {
    return page.findChild<QSpinBox*>("spinBox_NumberOfProgenyToScreen")->value();
}

// Saves through the page's own dialog path (the next dialog answers `path`).
void saveAs(QExtWidget& page, const QString& path) {
    FileDialog::setNextAnswer(path);
    // SaveToFile opens the dialog, which returns the answer set above.
    page.SaveToFile();
}

// Starting at methodOffset skips methods inherited from base classes. Only the slots this class
// declares are listed, in the order they are declared.
QStringList pageSlots(const QMetaObject* mo) {
    QStringList out;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Slot)
            out << QString::fromLatin1(mo->method(i).name());
    return out;
}

} // namespace

class TestSmallCalculators : public QObject {
    Q_OBJECT
private slots:
    // Enter in a field calculates, as the Calculate button does.
    void enterCalculates() {
        TestSeams seams;
        FruitFlySexCalculator fly;
        setFly(fly, 3, 2);
        // Ploidy 3 with 2 X gives 2/3 ≈ 0.667, which is inside the intersex range.
        QTest::keyClick(fly.findChild<QSpinBox*>("spinBox_XChromosomes"), Qt::Key_Return);
        QCOMPARE(sexLabel(fly), QString("Intersex"));
        RecombinationProgenyCalculator progeny;
        QCOMPARE(progenyShown(progeny), 0);
        // This is keypad Enter with the start values in both boxes. The result box starts at 0, so
        // a positive value shows that the calculation ran.
        QTest::keyClick(confidenceBox(progeny), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(progenyShown(progeny) > 0);
    }

    // ---- fruit fly ----

    void flySexClasses_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("ploidy");
        QTest::addColumn<QString>("sex");
        // Each row name gives C = x / ploidy; for example, 2 / 2 = 1 is female.
        QTest::newRow("1: female") << 2 << 2 << "Female";
        QTest::newRow("0.5: male, not supermale") << 1 << 2 << "Male";
        QTest::newRow("1.5: superfemale") << 3 << 2 << "Superfemale";
        // Superfemale has no upper bound: 99 / 1 = 99 still falls in that class.
        QTest::newRow("99: superfemale") << 99 << 1 << "Superfemale";
        QTest::newRow("1.01: superfemale") << 99 << 98 << "Superfemale";
        // Any C below 0.5 is supermale, 49/99 ≈ 0.495 included, while exactly 0.5 is male.
        QTest::newRow("0.333: supermale") << 1 << 3 << "Supermale";
        QTest::newRow("0.495: supermale") << 49 << 99 << "Supermale";
        // Both ends of the intersex range count: 3/5 = 0.6 and 9/10 = 0.9.
        QTest::newRow("0.6 bound: intersex") << 3 << 5 << "Intersex";
        QTest::newRow("0.667: intersex") << 2 << 3 << "Intersex";
        QTest::newRow("0.9 bound: intersex") << 9 << 10 << "Intersex";
        // Ratios between 0.5 and 0.6, and between 0.9 and 1, fall in no class and give an empty
        // name.
        QTest::newRow("0.505: gap") << 50 << 99 << "";
        QTest::newRow("0.571: gap") << 4 << 7 << "";
        QTest::newRow("0.596: gap") << 59 << 99 << "";
        QTest::newRow("0.909: gap") << 10 << 11 << "";
        QTest::newRow("0.99: gap") << 98 << 99 << "";
    }
    void flySexClasses() {
        QFETCH(int, x);
        QFETCH(int, ploidy);
        QFETCH(QString, sex);
        // classifyFlySex takes x first, then ploidy.
        QCOMPARE(flySexName(classifyFlySex(x, ploidy)), sex);

        // The page shows the same, and a gap clears an older result instead of keeping it.
        TestSeams seams;
        FruitFlySexCalculator page;
        // The page first shows Female, so an empty label later proves that a gap result clears it.
        setFly(page, 2, 2);
        click(page, "pushButton_Calculate");
        QCOMPARE(sexLabel(page), QString("Female"));
        setFly(page, ploidy, x);
        click(page, "pushButton_Calculate");
        QCOMPARE(sexLabel(page), sex);
    }

    void flyPageForm() {
        TestSeams seams;
        FruitFlySexCalculator page;
        QCOMPARE(page.windowTitle(), QString("Fruit Fly Sex Calculator"));
        auto* ploidy = page.findChild<QSpinBox*>("spinBox_Ploidy");
        auto* x = page.findChild<QSpinBox*>("spinBox_XChromosomes");
        QCOMPARE(ploidy->minimum(), 1);
        QCOMPARE(ploidy->maximum(), 99);
        QCOMPARE(ploidy->value(), 2);
        QCOMPARE(x->minimum(), 1);
        QCOMPARE(x->maximum(), 99);
        QCOMPARE(x->value(), 1);
        QVERIFY(sexLabel(page).isEmpty());
        QCOMPARE(page.findChild<QLabel*>("label_Help")->text(),
                 QString("This calculator can be used to determine sex of fruit fly (D.melanogaster). It is "
                         "calculated using the following formula: C = X /P where \nC = coefficient, \nP = "
                         "ploidy, \nr = number of X - chromosomes. \nFemale(C = 1); Male(C = 0.5); "
                         "Superfemale(C > 1); Supermale(C < 0.5); Intersex(0.9 >= C >= 0.6)."));
        // Besides the slots of its bases, the page declares exactly these four, and it declares
        // SaveToFile and AppendToFile again.
        QCOMPARE(pageSlots(&FruitFlySexCalculator::staticMetaObject),
                 QStringList({"SaveToFile", "AppendToFile", "CalculateResults", "ClearResults"}));
        QCOMPARE(pageSlots(&QExtWidget::staticMetaObject),
                 QStringList({"SaveToFile", "AppendToFile", "SetFilePath", "GetFilePath"}));

        setFly(page, 5, 7);
        click(page, "pushButton_Calculate");
        // Clear empties the label and sets both boxes back to their start values, 2 and 1.
        click(page, "pushButton_Clear");
        QVERIFY(sexLabel(page).isEmpty());
        QCOMPARE(ploidy->value(), 2);
        QCOMPARE(x->value(), 1);
    }

    void flyRecords_data() {
        QTest::addColumn<QString>("steps"); // c = calculate with P 3, X 2; k = clear
        QTest::addColumn<QString>("record");
        QTest::newRow("after a calculation") << "c"
                                             << "Ploidy = 3\nX - chromosomes = 2\nSex = Intersex\n\n";
        // Before any calculation the stored values are zero, not the boxes' start values. The
        // record holds what was last calculated, not what the boxes show.
        QTest::newRow("before any calculation") << ""
                                                << "Ploidy = 0\nX - chromosomes = 0\nSex = \n\n";
        // Clear empties only the stored sex and keeps the last ploidy and X count.
        QTest::newRow("after clear: last values, empty sex") << "ck"
                                                             << "Ploidy = 3\nX - chromosomes = 2\nSex = \n\n";
    }
    void flyRecords() {
        QFETCH(QString, steps);
        QFETCH(QString, record);
        TestSeams seams;
        FruitFlySexCalculator page;
        for (QChar step : steps) {
            if (step == 'c') {
                setFly(page, 3, 2);
                click(page, "pushButton_Calculate");
            } else {
                click(page, "pushButton_Clear");
            }
        }
        const QString path = seams.tempPath("fly.txt");
        saveAs(page, path);
        // Saving through the dialog also keeps the path, and AppendToFile then writes to it.
        QCOMPARE(page.GetFilePath(), path);
        page.AppendToFile(); // a plain "Save" appends once more
        // One record comes from the save and one from the append, and each holds the full record.
        QCOMPARE(TestSeams::readFile(path), record + record);
        // An empty message list means neither write failed.
        QVERIFY(seams.messages().isEmpty());
    }

    // ---- recombination progeny ----

    void progenyNumbers_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<int>("progeny");
        // The rate and confidence are percentages. For p 95 and r 1, log(0.05) / log(0.99) ≈
        // 298.07, which shows as 298.
        QTest::newRow("p 95, r 1") << 1.0 << 95.0 << 298;
        QTest::newRow("p 99, r 1") << 1.0 << 99.0 << 458;
        QTest::newRow("p 95, r 10") << 10.0 << 95.0 << 28;
        // With both at 50, log(0.5) / log(0.5) gives exactly 1.
        QTest::newRow("p 50, r 50: exactly one") << 50.0 << 50.0 << 1;
        // A rate of 0.000001 % is 1e-8, so N comes out near 4.6e8.
        QTest::newRow("start values") << 0.000001 << 99.0 << 460517014;
        // A near-zero confidence makes N far below 1, which shows as 0.
        QTest::newRow("tiny confidence, high rate") << 99.999999 << 0.000001 << 0;
        // The largest inputs still fit the result box, whose maximum is 2147483647.
        QTest::newRow("largest") << 0.000001 << 99.999999 << 1842068057;
    }
    void progenyNumbers() {
        QFETCH(double, rate);
        QFETCH(double, confidence);
        QFETCH(int, progeny);
        QCOMPARE(progenyToScreen(rate, confidence), double(progeny));

        TestSeams seams;
        RecombinationProgenyCalculator page;
        rateBox(page)->setValue(rate);
        confidenceBox(page)->setValue(confidence);
        click(page, "pushButton_Calculate");
        QCOMPARE(progenyShown(page), progeny);
    }

    void progenyPageForm() {
        TestSeams seams;
        RecombinationProgenyCalculator page;
        QCOMPARE(page.windowTitle(), QString("Recombination Progeny Calculator"));
        // Both input boxes share the same precision and range, and neither has step buttons.
        for (QDoubleSpinBox* box : {rateBox(page), confidenceBox(page)}) {
            QCOMPARE(box->decimals(), 6);
            QCOMPARE(box->minimum(), 0.000001);
            QCOMPARE(box->maximum(), 99.999999);
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        }
        QCOMPARE(rateBox(page)->value(), 0.000001);
        QCOMPARE(confidenceBox(page)->value(), 99.0);
        auto* result = page.findChild<QSpinBox*>("spinBox_NumberOfProgenyToScreen");
        // The result is shown in a read-only spin box that reads 0 until a calculation runs.
        QVERIFY(result->isReadOnly());
        QCOMPARE(result->maximum(), 2147483647);
        QCOMPARE(result->value(), 0);
        // The help text gives the formula traced in the rows above.
        QVERIFY(page.findChild<QLabel*>("label_Help")->text().contains("\nN = log(1-p) / log(1-r) where \n"));
        QCOMPARE(pageSlots(&RecombinationProgenyCalculator::staticMetaObject),
                 QStringList({"SaveToFile", "AppendToFile", "CalculateResults", "ClearResults"}));
    }

    void progenyRecords_data() {
        QTest::addColumn<QString>("steps"); // c = calculate p 95 r 1; s = calculate start values; k = clear
        QTest::addColumn<QString>("record");
        QTest::newRow("p 95, r 1") << "c"
                                   << "Expected Recombination Rate(%) = 1\nConfidence(%) = 95\nNumber of "
                                      "progeny to screen = 298\n\n";
        // The record writes these values in short form, 1e-06 and 4.60517e+08, not in full.
        QTest::newRow("start values, scientific form")
            << "s"
            << "Expected Recombination Rate(%) = 1e-06\nConfidence(%) = 99\nNumber of progeny to screen = "
               "4.60517e+08\n\n";
        // Clear resets the boxes and the result but not the values the record stores.
        QTest::newRow("clear keeps the stored values") << "ck"
                                                       << "Expected Recombination Rate(%) = 1\nConfidence(%) "
                                                          "= 95\nNumber of progeny to screen = 298\n\n";
        QTest::newRow("before any calculation")
            << ""
            << "Expected Recombination Rate(%) = 0\nConfidence(%) = 0\nNumber of progeny to screen = 0\n\n";
    }
    void progenyRecords() {
        QFETCH(QString, steps);
        QFETCH(QString, record);
        TestSeams seams;
        RecombinationProgenyCalculator page;
        for (QChar step : steps) {
            if (step == 'c') {
                rateBox(page)->setValue(1);
                confidenceBox(page)->setValue(95);
            }
            // Every step other than k presses Calculate, including s, which uses the start values.
            click(page, step == 'k' ? "pushButton_Clear" : "pushButton_Calculate");
        }
        // After a clear, the boxes and the result are back at their start values, even though the
        // record keeps the last calculation.
        if (steps.endsWith('k')) {
            QCOMPARE(progenyShown(page), 0);
            QCOMPARE(rateBox(page)->value(), 0.000001);
            QCOMPARE(confidenceBox(page)->value(), 99.0);
        }
        const QString path = seams.tempPath("progeny.txt");
        saveAs(page, path);
        page.AppendToFile();
        QCOMPARE(TestSeams::readFile(path), record + record);
        QVERIFY(seams.messages().isEmpty());
    }

    // ---- saving, both pages ----

    void appendKeepsExistingContentAndSurvivesCancel() {
        TestSeams seams;
        const QString path = seams.tempPath("existing.txt");
        {
            // The file starts with earlier content, so the test can check that saving adds to it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier results\n");
        }
        FruitFlySexCalculator page;
        setFly(page, 2, 2);
        click(page, "pushButton_Calculate");
        SaveProgress::setCancelAtForTests(1); // "Cancel" pressed while saving: the record is complete
        saveAs(page, path);
        // The earlier line stays in front, and the whole record follows it.
        QCOMPARE(TestSeams::readFile(path),
                 QString("earlier results\nPloidy = 2\nX - chromosomes = 2\nSex = Female\n\n"));
    }

    void cancelledDialogChangesNothing() {
        TestSeams seams;
        RecombinationProgenyCalculator page;
        page.SetFilePath("kept.txt");
        // An empty answer stands for a cancelled dialog.
        FileDialog::setNextAnswer(QString());
        page.SaveToFile();
        // A cancelled dialog keeps the earlier path, shows no message and writes nothing, not even
        // to the kept path.
        QCOMPARE(page.GetFilePath(), QString("kept.txt"));
        QVERIFY(seams.messages().isEmpty());
        QVERIFY(!QFile::exists("kept.txt"));
    }

    void failedWritesShowTheMessage_data() {
        QTest::addColumn<QString>("path");
        // Each path fails in its own way: no space left, no parent folder, or a folder where a
        // file should be.
        QTest::newRow("full disk") << "/dev/full";
        QTest::newRow("missing folder") << "/nonexistent-folder/results.txt";
        QTest::newRow("a folder") << "/tmp";
    }
    void failedWritesShowTheMessage() {
        QFETCH(QString, path);
        TestSeams seams;
        FruitFlySexCalculator fly;
        RecombinationProgenyCalculator progeny;
        saveAs(fly, path);
        saveAs(progeny, path);
        const auto messages = seams.messages();
        // Each page shows exactly one message for its failed save, in the order the pages saved.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].title, QString("Fruit Fly Sex Calculator"));
        // The progeny page titles its message with this text, not with its own window title.
        QCOMPARE(messages[1].title, QString("Punnett Squre Calculator"));
        for (const auto& m : messages) {
            // After the path comes a space and then the error text, which must not be empty.
            QVERIFY2(m.text.startsWith("Cannot write file: " + path + " "), qPrintable(m.text));
            QVERIFY2(m.text.size() > QString("Cannot write file: " + path + " ").size(),
                     "with the error text");
        }
    }

    // ---- the punnett tool prints exactly what the pages save ----

    void cliPrintsThePageRecords_data() {
        QTest::addColumn<QString>("command");
        // Each row gives ploidy and x for sex, or rate and confidence for progeny.
        QTest::addColumn<double>("a"); // ploidy or rate
        QTest::addColumn<double>("b"); // x or confidence
        QTest::newRow("sex intersex") << "sex" << 3.0 << 2.0;
        // Ploidy 7 with 4 X gives 0.571, which is a gap, so the tool must also print an empty sex.
        QTest::newRow("sex gap") << "sex" << 7.0 << 4.0;
        QTest::newRow("sex supermale") << "sex" << 99.0 << 1.0;
        QTest::newRow("progeny p 95 r 1") << "progeny" << 1.0 << 95.0;
        QTest::newRow("progeny start values") << "progeny" << 0.000001 << 99.0;
        // Fractional inputs check that the six decimals of the boxes give the same record on both
        // sides.
        QTest::newRow("progeny fractions") << "progeny" << 12.345678 << 80.5;
    }
    void cliPrintsThePageRecords() {
        QFETCH(QString, command);
        QFETCH(double, a);
        QFETCH(double, b);
        TestSeams seams;
        const QString path = seams.tempPath("page.txt");
        PunnettRun cli;
        if (command == "sex") {
            FruitFlySexCalculator page;
            setFly(page, int(a), int(b));
            click(page, "pushButton_Calculate");
            saveAs(page, path);
            // QString::number writes whole values with no decimal point, for example --ploidy 3.
            cli = RunPunnett({"sex", "--ploidy", QString::number(a), "--x", QString::number(b)});
        } else {
            RecombinationProgenyCalculator page;
            rateBox(page)->setValue(a);
            confidenceBox(page)->setValue(b);
            click(page, "pushButton_Calculate");
            saveAs(page, path);
            // The --rate= form and --confidence with a separate value test both ways of giving an
            // option. Six fixed decimals match the boxes' precision.
            cli = RunPunnett({"progeny", "--rate=" + QString::number(a, 'f', 6), "--confidence",
                              QString::number(b, 'f', 6)});
        }
        QCOMPARE(cli.status, 0);
        QVERIFY(cli.err.isEmpty());
        // The tool's standard output must equal, as text, the file the page saved.
        QCOMPARE(cli.out, TestSeams::readFile(path));
    }

    // A record that cannot be written out (here to a full disk) is a failure, not a success.
    void cliReportsAFailedWrite_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sex") << QStringList({"sex", "--ploidy", "3", "--x", "2"});
        QTest::newRow("progeny") << QStringList({"progeny", "--rate", "1", "--confidence", "95"});
    }
    void cliReportsAFailedWrite() {
        QFETCH(QStringList, args);
        QFile full("/dev/full");
        // Unbuffered makes each write reach the device at once, so the write itself sees the
        // failure rather than a later flush.
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const PunnettRun run = RunPunnettInto(full, args);
        // Status 1 marks a failed write and differs from the 2 used for usage errors.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("punnett: cannot write the results: "), qPrintable(run.err));
    }

    void cliUsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sex without x") << QStringList({"sex", "--ploidy", "2"});
        QTest::newRow("sex value missing") << QStringList({"sex", "--ploidy", "2", "--x"});
        // Ploidy and x must lie between 1 and 99, the same range as the page's boxes.
        QTest::newRow("sex ploidy 0") << QStringList({"sex", "--ploidy", "0", "--x", "1"});
        QTest::newRow("sex x 100") << QStringList({"sex", "--ploidy", "2", "--x", "100"});
        QTest::newRow("sex not a number") << QStringList({"sex", "--ploidy", "two", "--x", "1"});
        QTest::newRow("sex unknown option") << QStringList({"sex", "--ploidy", "2", "--x", "1", "--y", "1"});
        QTest::newRow("sex given twice")
            << QStringList({"sex", "--ploidy", "2", "--ploidy", "3", "--x", "1"});
        // The rate must be above 0 and below 100 percent.
        QTest::newRow("progeny rate 0") << QStringList({"progeny", "--rate", "0", "--confidence", "95"});
        QTest::newRow("progeny rate 100") << QStringList({"progeny", "--rate", "100", "--confidence", "95"});
        QTest::newRow("progeny confidence nan")
            << QStringList({"progeny", "--rate", "1", "--confidence", "nan"});
        // A comma decimal is rejected, like any text that does not read as a number.
        QTest::newRow("progeny comma decimal")
            << QStringList({"progeny", "--rate", "1,5", "--confidence", "95"});
        // Bare values without their options are not accepted.
        QTest::newRow("progeny stray word") << QStringList({"progeny", "1", "95"});
    }
    void cliUsageErrors() {
        QFETCH(QStringList, args);
        const PunnettRun r = RunPunnett(args);
        // Usage errors give status 2, nothing on standard output, and the usage text on standard
        // error.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains("Usage:"));
    }
};

// QTEST_MAIN creates the application object that the widget pages need.
QTEST_MAIN(TestSmallCalculators)
#include "test_smallcalculators.moc"
