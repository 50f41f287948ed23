// The desktop program driven headless: every page calculates its example, hostile parent
// texts on the Punnett page, saving to files that cannot take the record, and settings files
// edited by hand or corrupted.
#include "app/base/appsettings.h"
#include "app/base/filedialog.h"
#include "tests/hardening/hostilecases.h"
#include "genetics/punnettcalculation.h"
#include "app/base/qextwidget.h"
#include "app/base/recordfile.h"
#include "tests/support/testsupport.h"
#include "app/vexorapunnettsquarecalculator.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

namespace {

// Looks the child up by object name through the whole tree. A missing child calls qFatal and stops
// the run, so a renamed widget ends every test.
template <class T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no %s", name);
    return found;
}

// Listed in page order: 0 Punnett, 1 crossing-over, 2 fruit fly, 3 progeny. Both open() and
// calculateExample index by this order.
const char* const pageActions[] = {"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                                   "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"};
// Indexed by result type minus 1, so type 3 checks radioButton_Genotypes.
const char* const typeRadios[] = {"radioButton_GametesFirst", "radioButton_GametesSecond", "radioButton_Genotypes",
                                  "radioButton_Phenotypes", "radioButton_TraitsPhenotypes"};

// The main window, shown off screen, with what a user does in it.
struct Desktop {
    // Members are built in declaration order, so the seams exist before the window is constructed
    // and outlive it on destruction.
    TestSeams seams;
    VexoraPunnettSquareCalculator window;

    // If the window is not exposed, only a warning is logged and the test goes on.
    Desktop() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
    QWidget* page(int index) { return window.pageList().at(index); }
    void open(int index) { child<QAction>(&window, pageActions[index])->trigger(); }
    void click(QWidget* on, const char* name) {
        QTest::mouseClick(child<QAbstractButton>(on, name), Qt::LeftButton);
    }

    // Page 0 is opened before its fields are set. The click on Calculate comes last, so it sees
    // both texts, the letters per allele and the chosen type.
    void cross(const QString& first, const QString& second, int letters, int type) {
        open(0);
        QWidget* p = page(0);
        child<QLineEdit>(p, "lineEdit_FirstParentGenotype")->setText(first);
        child<QLineEdit>(p, "lineEdit_SecondParentGenotype")->setText(second);
        child<QSpinBox>(p, "spinBox_AllelStep")->setValue(letters);
        click(p, typeRadios[type - 1]);
        click(p, "pushButton_CalculateResults");
    }
    // The example of each page: Aa x Aa (genotypes), two linked genes from counts of progeny,
    // a triploid fly with two X chromosomes, and the progeny calculator's start values.
    void calculateExample(int index) {
        open(index);
        QWidget* p = page(index);
        switch (index) {
        case 0:
            cross(QStringLiteral("Aa"), QStringLiteral("Aa"), 1, 3);
            break;
        // Two genes with alleles A/a and B/b. Column 1 of the phenotype rows is filled after the
        // phenotypes are calculated: 450, 50, 50, 450. The recombinants are then (50 + 50) / 1000
        // = 10%, which the first test reads back as "10".
        case 1: {
            click(p, "radioButton_TwoGenes");
            auto* genes = child<QTableWidget>(p, "tableWidget_Genes");
            genes->setItem(0, 0, new QTableWidgetItem("A"));
            genes->setItem(0, 1, new QTableWidgetItem("a"));
            genes->setItem(1, 0, new QTableWidgetItem("B"));
            genes->setItem(1, 1, new QTableWidgetItem("b"));
            click(p, "pushButton_CalculatePhenotypes");
            auto* phenotypes = child<QTableWidget>(p, "tableWidget_Phenotypes");
            const int amounts[] = {450, 50, 50, 450};
            for (int r = 0; r < 4; ++r) {
                auto* item = new QTableWidgetItem;
                item->setData(Qt::EditRole, amounts[r]);
                phenotypes->setItem(r, 1, item);
            }
            click(p, "pushButton_CalculateResults");
            break;
        }
        // Ploidy 3 with 2 X chromosomes; the first test expects "Intersex" for this.
        case 2:
            child<QSpinBox>(p, "spinBox_Ploidy")->setValue(3);
            child<QSpinBox>(p, "spinBox_XChromosomes")->setValue(2);
            click(p, "pushButton_Calculate");
            break;
        case 3:
            click(p, "pushButton_Calculate");
            break;
        }
    }
    // The dialog's next answer is set before Save As is triggered, so the save goes to this path
    // without user input.
    void saveAs(const QString& path) {
        FileDialog::setNextAnswer(path);
        child<QAction>(&window, "actionFileSave_As")->trigger();
    }
    // The file is removed first, so what is read back is only this page's record, written to a
    // fresh file.
    QString record(int index) {
        const QString path = seams.tempPath(QStringLiteral("record-%1.txt").arg(index));
        QFile::remove(path);
        open(index);
        saveAs(path);
        return TestSeams::readFile(path);
    }
};

// Fails the whole run on an open error or a short write, so no test continues with a half-written
// input file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The settings file sits under the user's config location. Tests write it before a window is built
// so that the window reads it.
QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/Lumerant/Vexora Punnett Square Calculator.conf");
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void everyPageCalculatesItsExample();
    void hostileParentTextsOnThePunnettPage_data();
    void hostileParentTextsOnThePunnettPage();
    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
    void cancelledSaveKeepsEarlierContentAndWholeLines();
    void badSettingsGiveTheDefaults_data();
    void badSettingsGiveTheDefaults();
};

// The stack index must follow each page's action. Aa x Aa gives 4 cells and 3 genotypes. No
// message box may have been shown on any page.
void TestDesktop::everyPageCalculatesItsExample() {
    Desktop d;
    for (int i = 0; i < 4; ++i) {
        d.calculateExample(i);
        QCOMPARE(d.window.pageStack()->currentIndex(), i);
    }
    QWidget* punnett = d.page(0);
    QCOMPARE(child<QLineEdit>(punnett, "lineEdit_Total")->text(), QString("4"));
    QCOMPARE(child<QLineEdit>(punnett, "lineEdit_Unique")->text(), QString("3"));
    QCOMPARE(child<QTableWidget>(d.page(1), "tableWidget_GenesPairs")->item(0, 1)->text(), QString("10"));
    QCOMPARE(child<QLabel>(d.page(2), "label_SexVal")->text(), QString("Intersex"));
    QVERIFY(d.seams.messages().isEmpty());
    QVERIFY(d.window.close());
}

// Each row carries only an index into Hostile::cases(). The test function rebuilds the list and
// picks its case by that index.
void TestDesktop::hostileParentTextsOnThePunnettPage_data() {
    QTest::addColumn<int>("index");
    const QVector<Hostile::Case> cases = Hostile::cases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

// Each case gets a new window. Shown messages are cut to 120 characters the same way as the
// expected ones.
void TestDesktop::hostileParentTextsOnThePunnettPage() {
    QFETCH(int, index);
    Hostile::Case c = Hostile::cases().at(index);
    Desktop d;
    d.cross(c.first, c.second, c.letters, c.type);
    QStringList shown;
    for (const MessageBox::Message& m : d.seams.messages())
        shown << Hostile::cut(m.title, m.text);

    // A parent field holds at most 32767 characters; a longer paste is cut there, and the page
    // answers what the engine answers for the texts as cut.
    const QString first = child<QLineEdit>(d.page(0), "lineEdit_FirstParentGenotype")->text();
    const QString second = child<QLineEdit>(d.page(0), "lineEdit_SecondParentGenotype")->text();
    QCOMPARE(first, c.first.left(32767));
    QCOMPARE(second, c.second.left(32767));
    // When a field cut a long paste, the expected messages, total and unique count are recomputed
    // from PunnettCalculation on the cut texts, replacing the case's own.
    if (first != c.first || second != c.second) {
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = first;
        inputs.secondParent = second;
        inputs.lettersPerAllele = c.letters;
        inputs.resultType = c.type;
        const bool prepared = calculation.prepare(inputs);
        c.shown.clear();
        for (const EngineMessage& m : calculation.messages())
            c.shown << Hostile::cut(m.title, m.text);
        // The print refusal is expected only when preparation succeeded and the result has too
        // many entries to list.
        if (prepared && calculation.tooManyToList())
            c.shown << Hostile::printRefusal;
        c.total = calculation.totalText();
        c.unique = calculation.uniqueText();
    }
    QCOMPARE(shown, c.shown);
    // The Total and Unique fields are compared only after a listed result or the print refusal
    // alone.
    if (c.shown.isEmpty() || c.shown == QStringList{Hostile::printRefusal}) {
        QCOMPARE(child<QLineEdit>(d.page(0), "lineEdit_Total")->text(), c.total);
        QCOMPARE(child<QLineEdit>(d.page(0), "lineEdit_Unique")->text(), c.unique);
    }
    // The page stays usable: the next cross is answered as ever.
    d.cross(QStringLiteral("Aa"), QStringLiteral("Aa"), 1, 3);
    QCOMPARE(child<QLineEdit>(d.page(0), "lineEdit_Unique")->text(), QString("3"));
    QVERIFY(d.seams.messages().isEmpty());
}

// Four pages times four targets make 16 rows. /dev/full accepts an open but fails on write; the
// other targets name a path under a folder that does not exist, a folder, and a file without write
// permission.
void TestDesktop::failedSaveKeepsTheFile_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("target");
    const char* const pages[] = {"Punnett", "crossing-over", "fruit fly", "progeny"};
    for (int page = 0; page < 4; ++page) {
        for (const char* target : {"/dev/full", "missing folder", "folder", "read-only file"})
            QTest::addRow("%s, %s", pages[page], target) << page << QString(target);
    }
}

// A record that cannot be written is reported with "Cannot write file: " and the file keeps
// what it held.
void TestDesktop::failedSaveKeepsTheFile() {
    QFETCH(int, page);
    QFETCH(QString, target);
    Desktop d;
    d.calculateExample(page);
    const QByteArray before = "Earlier results\nstay here\n";
    QString path = target;
    if (target == QLatin1String("missing folder")) {
        path = d.seams.tempPath(QStringLiteral("no such folder/results.txt"));
    } else if (target == QLatin1String("folder")) {
        path = d.seams.tempPath(QStringLiteral("a folder"));
        QVERIFY(QDir().mkpath(path));
    } else if (target == QLatin1String("read-only file")) {
        path = d.seams.tempPath(QStringLiteral("read-only.txt"));
        writeFile(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // When the current user can still write the file, for example root, this row cannot fail
        // as intended and is skipped.
        if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
            QSKIP("this user may write read-only files");
    }
    d.saveAs(path);
    const QList<MessageBox::Message> messages = d.seams.messages();
    QCOMPARE(messages.size(), 1);
    // The message must start with "Cannot write file: ", the path and a space; the rest of the
    // text is not checked.
    QVERIFY2(messages.first().text.startsWith(QStringLiteral("Cannot write file: ") + path + QLatin1Char(' ')),
             qPrintable(messages.first().text));
    if (target == QLatin1String("read-only file"))
        QCOMPARE(TestSeams::readFile(path).toUtf8(), before);
    // The failed save must not have created the missing folder.
    QVERIFY(!QFile::exists(d.seams.tempPath(QStringLiteral("no such folder"))));

    // The window stays usable: the same record goes to a good file afterwards.
    const QString good = d.seams.tempPath(QStringLiteral("good.txt"));
    // The good file already holds two lines. The expected content is those lines followed by the
    // same record, so saving adds to the end of an existing file.
    writeFile(good, before);
    d.saveAs(good);
    QVERIFY(d.seams.messages().isEmpty());
    QCOMPARE(TestSeams::readFile(good), QString::fromUtf8(before) + d.record(page));
}

// "Cancel" half way through a long record keeps what the file held and ends on whole lines.
void TestDesktop::cancelledSaveKeepsEarlierContentAndWholeLines() {
    Desktop d;
    // Both parents have several blocks, which makes the genotype record long enough to stop part
    // way.
    d.cross(QStringLiteral("AaAaBbBb<C1><C2>"), QStringLiteral("AaAaBbBb<C3><C4>"), 1, 3);
    const QString whole = d.record(0);
    const QString before = QStringLiteral("Earlier results\nstay here\n");
    const QString path = d.seams.tempPath(QStringLiteral("cancelled.txt"));
    writeFile(path, before.toUtf8());
    // Reset to -1 right after the save, so that later saves in this process are not cancelled.
    SaveProgress::setCancelAtForTests(30);
    d.saveAs(path);
    SaveProgress::setCancelAtForTests(-1);
    QVERIFY(d.seams.messages().isEmpty());
    const QString after = TestSeams::readFile(path);
    QVERIFY(after.startsWith(before));
    const QString added = after.mid(before.size());
    // Whatever was written ends with an empty line and is shorter than the full record.
    QVERIFY(added.endsWith(QStringLiteral("\n\n")));
    QVERIFY(added.size() < whole.size());
    // Every line written is a whole line of the full record, in order; then the empty line.
    const QStringList lines = added.left(added.size() - 1).split(QLatin1Char('\n'));
    const QStringList wholeLines = whole.split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, lines.size() - 1), wholeLines.mid(0, lines.size() - 1));
    QCOMPARE(lines.last(), QString());
}

void TestDesktop::badSettingsGiveTheDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checkedType");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("sampleSize");
    QTest::addColumn<bool>("chmChecked");

    // Defaults expected after bad values: the Phenotypes radio checked, 1 letter per allele,
    // sample size 0, and qhc help rather than chm.
    const QByteArray defaults = "radioButton_Phenotypes";
    QTest::newRow("unknown type, letters 0, negative sample")
        << QByteArray("[punnett]\nType=Dominant\nLettersInAllel=0\nSampleSize=-5\n") << QString(defaults) << 1 << 0
        << false;
    QTest::newRow("wrong types") << QByteArray("[punnett]\nType=3\nLettersInAllel=many\nSampleSize=1e3x\n"
                                               "RandomStatistic=\nFromPhenotypes=\nHelpFormat=42\n"
                                               "Language=@Invalid()\nTraitsPhenotypesWithGenotypes=\n")
                                 << QString(defaults) << 1 << 0 << false;
    QTest::newRow("numbers past their range")
        << QByteArray("[punnett]\nLettersInAllel=-2147483649\nSampleSize=99999999999999999999\n") << QString(defaults)
        << 1 << 0 << false;
    QTest::newRow("numbers past their spin boxes")
        << QByteArray("[punnett]\nLettersInAllel=100\nSampleSize=2147483648\n") << QString(defaults) << 1 << 0
        << false;
    QTest::newRow("list and byte-array values")
        << QByteArray("[punnett]\nType=a, b\nLettersInAllel=@ByteArray(\\0\\x1)\nSampleSize=@Variant(\\0\\0\\0\\x7f)\n"
                      "HelpFormat=chm, qhc\n")
        << QString(defaults) << 1 << 0 << false;
    // 4096 bytes from a fixed formula, the same every run.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) & 0xff));
    QTest::newRow("binary garbage") << garbage << QString(defaults) << 1 << 0 << false;
    // The settings reader takes the group name up to the end of the line.
    QTest::newRow("group without its bracket") << QByteArray("[punnett\nType=Genotypes\nLettersInAllel=\n")
                                               << QString("radioButton_Genotypes") << 1 << 0 << false;
    // Valid values are kept even beside invalid ones: Genotypes, sample size 1000 and chm help are
    // kept, while the invalid letters value falls back to 1.
    QTest::newRow("good values beside bad ones")
        << QByteArray("[punnett]\nType=Genotypes\nLettersInAllel=x\nSampleSize=1000\nHelpFormat=chm\n")
        << QString("radioButton_Genotypes") << 1 << 1000 << true;
}

// The file is written before the window is built so that the window reads it. The inner scope
// destroys that window before `again` is built, so `again` sees the values stored on close.
void TestDesktop::badSettingsGiveTheDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(QString, checkedType);
    QFETCH(int, letters);
    QFETCH(int, sampleSize);
    QFETCH(bool, chmChecked);
    TestSeams seams;
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    writeFile(settingsFile(), file);
    {
        VexoraPunnettSquareCalculator window;
        QWidget* page = window.pageList().at(0);
        for (const char* radio : typeRadios)
            QCOMPARE(child<QRadioButton>(page, radio)->isChecked(), checkedType == QLatin1String(radio));
        QCOMPARE(child<QSpinBox>(page, "spinBox_AllelStep")->value(), letters);
        QCOMPARE(child<QSpinBox>(page, "spinBox_SampleSize")->value(), sampleSize);
        QVERIFY(!child<QCheckBox>(page, "checkBox_RandomStatistic")->isChecked());
        QVERIFY(!child<QCheckBox>(page, "checkBox_TraitsPhenotypes")->isChecked());
        QCOMPARE(child<QAction>(&window, "actionChm")->isChecked(), chmChecked);
        QCOMPARE(child<QAction>(&window, "actionQhc")->isChecked(), !chmChecked);
        QVERIFY(!child<QAction>(&window, "actionTraits_Phenotypes_With_Genotypes")->isChecked());
        QVERIFY(!child<QAction>(&window, "actionRussian")->isChecked());

        // The page works with what it read, and closing stores good values again.
        Desktop().cross(QStringLiteral("Aa"), QStringLiteral("Aa"), 1, 3);
        QVERIFY(window.close());
    }
    // A second window must read back the same letters and sample size that were stored, and no
    // message box may have been shown.
    VexoraPunnettSquareCalculator again;
    QCOMPARE(child<QSpinBox>(again.pageList().at(0), "spinBox_AllelStep")->value(), letters);
    QCOMPARE(child<QSpinBox>(again.pageList().at(0), "spinBox_SampleSize")->value(), sampleSize);
    QVERIFY(seams.messages().isEmpty());
}

// Creates the application object that the widgets need before the tests run.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
