/*
 * Drives the crossing-over map page through its widgets under Qt Test and checks its calculations,
 * its linkage map view, its independence tests, its layout at the minimum size and its saved
 * records. The Page helper creates and shows the page, finds widgets by object name, and fills the
 * form in its own order: mode, genes, phenotype classes, amounts, then results. Each test makes a
 * TestSeams before its Page, then queues file dialog answers with FileDialog::setNextAnswer and
 * reads back the shown message boxes through messages(). Saved records are compared either with a
 * stored record or with the output of the command-line map command run on the same input.
 */
#include "app/base/appsettings.h"
#include "cli/cli.h"
#include "pages/crossingover/crossingovermapcalculator.h"
#include "pages/crossingover/linkagemapview.h"
#include "app/base/filedialog.h"
#include "tests/support/maprecords.h"
#include "tests/support/punnettrun.h"
#include "app/base/recordfile.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMenu>
#include <QSvgRenderer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

#include <limits>
#include <memory>

namespace {

// The page, shown off screen, with its named widgets at hand.
class Page {
public:
    // Showing the page and waiting until it is exposed gives clicks and key presses real geometry
    // to land on. The unique_ptr deletes the page when the Page goes out of scope, which is before
    // the TestSeams declared ahead of it in each test.
    Page() : page(new CrossingOverMapCalculator) {
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    // Finds a descendant by object name. A missing name stops the whole run with qFatal rather
    // than failing one test, because every caller dereferences the result.
    template <class T> T* w(const char* name) const {
        T* widget = page->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QTableWidget* genes() const { return w<QTableWidget>("tableWidget_Genes"); }
    QTableWidget* phenotypes() const { return w<QTableWidget>("tableWidget_Phenotypes"); }
    QTableWidget* results() const { return w<QTableWidget>("tableWidget_GenesPairs"); }
    // Returns the text the spin box displays, so values are compared as formatted, with six
    // decimals in these tests.
    QString spin(const char* name) const { return w<QDoubleSpinBox>(name)->text(); }
    QString line(const char* name) const { return w<QLineEdit>(name)->text(); }

    // QTest clicks at the button's centre, so the click takes the same mouse path as a user's and
    // emits clicked().
    void click(const char* name) const { QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton); }

    // "A/a,B/b": one gene a row; an empty side leaves that cell without an item.
    void typeGenes(const QString& genesText) const {
        // Rows follow the comma order. For "A/a,B/" the second row gets "B" in column 0, and
        // column 1 keeps whatever item it already held.
        const QStringList list = genesText.split(',');
        for (int r = 0; r < list.size(); ++r) {
            const QStringList symbols = list[r].split('/');
            for (int c = 0; c < 2; ++c)
                if (!symbols.value(c).isEmpty())
                    genes()->setItem(r, c, new QTableWidgetItem(symbols.value(c)));
        }
    }
    // Sets the amounts as the spin-box editor leaves them: ints under the edit role.
    void setAmounts(const QVector<int>& amounts) const {
        for (int r = 0; r < amounts.size(); ++r) {
            // Storing an int under EditRole gives the page the same kind of value the spin-box
            // editor commits when a user types an amount.
            auto* item = new QTableWidgetItem;
            item->setData(Qt::EditRole, amounts[r]);
            phenotypes()->setItem(r, 1, item);
        }
    }
    void calculate(const QString& genesText, const QVector<int>& amounts) const {
        // Four amounts pick the two-gene mode and any other count picks the three-gene mode. The
        // phenotype classes are made before the amounts are set, in the same order as the form.
        click(amounts.size() == 4 ? "radioButton_TwoGenes" : "radioButton_ThreeGenes");
        typeGenes(genesText);
        click("pushButton_CalculatePhenotypes");
        setAmounts(amounts);
        click("pushButton_CalculateResults");
    }
    QStringList column(QTableWidget* table, int column) const {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << (table->item(r, column) ? table->item(r, column)->text() : QStringLiteral("<none>"));
        return texts;
    }
    // Queues the path that the next file dialog returns, saves through the page, and returns the
    // file's contents for comparison.
    QString saveTo(const QString& path) const {
        FileDialog::setNextAnswer(path);
        page->SaveToFile();
        return TestSeams::readFile(path);
    }

    std::unique_ptr<CrossingOverMapCalculator> page;
};

QStringList repeated(int n, const QString& text) {
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

// Runs the command-line map command on the same genes and comma-joined amounts. On a non-zero
// status it returns stderr, so a failing run shows its error inside the failed comparison instead
// of an empty string.
QString punnettMap(const QString& genes, const QVector<int>& amounts) {
    QStringList words;
    for (int a : amounts)
        words << QString::number(a);
    const PunnettRun run = RunPunnett({"map", "--genes", genes, "--amounts", words.join(',')});
    return run.status == 0 ? run.out : run.err;
}

} // namespace

// Each slot builds its own TestSeams and Page, so no widget state carries from one test to the
// next. Each slot ending in _data supplies the rows for the slot of the same name.
class TestCrossingOverPage : public QObject {
    Q_OBJECT
private slots:
    // The whole road through the form: genes, classes, amounts typed into the spin-box
    // editor, results, and the saved record.
    void twoGeneExampleThroughTheForm() {
        TestSeams seams;
        Page p;
        p.click("radioButton_TwoGenes");
        p.typeGenes("A/a,B/b");
        p.click("pushButton_CalculatePhenotypes");
        QCOMPARE(p.column(p.phenotypes(), 0), (QStringList{"AB", "Ab", "aB", "ab"}));

        // Worked numbers: there are 1000 offspring, and the recombinant classes Ab and aB hold 50
        // + 50 = 100, a frequency of 10%. The expected distance 11.157178 equals −50·ln(1 −
        // 2·0.10), so it is not the frequency copied over.
        const QVector<int> amounts{450, 50, 50, 450};
        for (int r = 0; r < 4; ++r) {
            const QModelIndex index = p.phenotypes()->model()->index(r, 1);
            p.phenotypes()->setCurrentIndex(index);
            // edit() opens the delegate's spin-box editor. Its range of 0 to INT_MAX rules out
            // negative counts.
            p.phenotypes()->edit(index);
            auto* editor = qobject_cast<QSpinBox*>(p.phenotypes()->indexWidget(index));
            QVERIFY(editor);
            QCOMPARE(editor->minimum(), 0);
            QCOMPARE(editor->maximum(), std::numeric_limits<int>::max());
            // Selecting all makes the typed digits replace the editor's starting value instead of
            // being added to it.
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(amounts[r]));
            QTest::keyClick(editor, Qt::Key_Enter);
            QCoreApplication::processEvents(); // the delegate commits through a queued call
            QVERIFY(p.phenotypes()->item(r, 1));
            QCOMPARE(p.phenotypes()->item(r, 1)->data(Qt::EditRole), QVariant(amounts[r]));
        }
        p.click("pushButton_CalculateResults");

        // Two genes give one result row, the pair ab, whose frequency is the 10% worked out above.
        QCOMPARE(p.results()->rowCount(), 1);
        QCOMPARE(p.results()->item(0, 0)->text(), QString("ab"));
        QCOMPARE(p.results()->item(0, 1)->data(Qt::EditRole).toDouble(), 10.0);
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("11.157178"));
        // The largest classes, AB and ab, become the chromosomes of the first parent, and the
        // second parent is (ab)(ab).
        QCOMPARE(p.line("lineEdit_FirstParent"), QString("(AB)(ab)"));
        QCOMPARE(p.line("lineEdit_SecondParent"), QString("(ab)(ab)"));
        // With only two genes there is no order to map and no double crossing over, so the map
        // text stays empty and the coincidence stays zero.
        QCOMPARE(p.line("lineEdit_Map"), QString());
        QCOMPARE(p.spin("doubleSpinBox_Coincidence"), QString("0.000000"));

        QCOMPARE(p.saveTo(seams.tempPath("map.txt")), twoGeneExampleRecord);
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    // Enter in the genes table makes the phenotype classes; anywhere else on the page it
    // calculates the results. Enter in a cell's editor only commits the cell.
    void enterCalculates() {
        TestSeams seams;
        Page p;
        p.click("radioButton_TwoGenes");
        p.typeGenes("A/a,B/b");
        // Return pressed in the genes table makes the same four classes as the Calculate
        // Phenotypes button.
        QTest::keyClick(p.genes(), Qt::Key_Return);
        QCOMPARE(p.column(p.phenotypes(), 0), (QStringList{"AB", "Ab", "aB", "ab"}));
        p.setAmounts({450, 50, 50, 450});
        QTest::keyClick(p.phenotypes(), Qt::Key_Return);
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("11.157178"));
        p.click("pushButton_ClearPhenotypes");
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("0.000000"));
        // The keypad Enter key, sent with KeypadModifier, has the same effect as Return in the
        // genes table.
        QTest::keyClick(p.genes(), Qt::Key_Enter, Qt::KeypadModifier);
        p.setAmounts({450, 50, 50, 450});
        p.click("radioButton_TwoGenes"); // already two genes: only the focus moves there
        // With the focus on a radio button, Return calculates the results. Only the genes table
        // turns Return into making the classes.
        QTest::keyClick(p.w<QRadioButton>("radioButton_TwoGenes"), Qt::Key_Return);
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("11.157178"));
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    // The linkage map follows each calculation: two genes with their distance and frequency,
    // three in their order with each pair of neighbours and the outer pair; Clear empties it.
    void linkageMapFollowsTheResults() {
        TestSeams seams;
        Page p;
        auto* view = p.w<LinkageMapView>("linkageMapView");
        // A fresh page starts with an empty map.
        QVERIFY(view->map().isEmpty());
        p.calculate("A/a,B/b", {450, 50, 50, 450});
        // The map names each gene by its recessive symbol, and the single interval carries the 10%
        // frequency.
        QCOMPARE(view->map().genes, (QStringList{"a", "b"}));
        QCOMPARE(view->map().frequencies, QVector<double>{10});
        QCOMPARE(QString::number(view->map().distances.value(0), 'f', 6), p.spin("doubleSpinBox_Distance"));

        // Worked numbers: the parentals ABC and abc hold 325 each, and the rarest classes ABc and
        // abC hold 5 each. Only C differs from the parental in those rarest classes, so c lies
        // between a and b.
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        const CrossingOver::LinkageMap map = view->map();
        QCOMPARE(map.genes, (QStringList{"a", "c", "b"})); // as "Genes localization map" says: a-c-b
        QCOMPARE(map.frequencies.size(), 2);
        // a–c recombinants are ABc, Abc, aBC and abC: 5 + 100 + 100 + 5 = 210 of 1000, which is
        // 21%. c–b recombinants are ABc, AbC, aBc and abC: 5 + 70 + 70 + 5 = 150, which is 15%.
        QCOMPARE(QString::number(map.frequencies[0], 'g', 6), QString("21"));
        QCOMPARE(QString::number(map.frequencies[1], 'g', 6), QString("15"));
        // The outer pair shows 21 + 15 = 36%. Counting a–b recombinants directly gives only 340,
        // since the 10 double crossovers keep a and b in their parental combination; adding them
        // twice gives 360.
        QCOMPARE(QString::number(map.outerFrequency, 'g', 6), QString("36"));
        QCOMPARE(QString::number(map.outerDistance, 'f', 6), p.spin("doubleSpinBox_Distance"));
        QVERIFY(map.distances.value(0) > map.distances.value(1)); // a-c is the longer interval
        // Drawn: something dark on the light background.
        const QImage picture = view->grab().toImage();
        // Counts pixels darker than mid grey. More than 50 means lines or labels were painted, not
        // only the background.
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        QVERIFY(dark > 50);

        // A three-gene cross with only four classes of progeny is analysed as two genes: no map.
        p.calculate("A/a,B/b,C/c", {450, 0, 0, 50, 50, 0, 0, 450});
        QVERIFY(view->map().isEmpty());
        // A full three-gene map is drawn first, so that the Clear button is seen emptying a map
        // that was not empty.
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        p.click("pushButton_ClearPhenotypes");
        QVERIFY(view->map().isEmpty());
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    // The map's context menu exports it as PNG and as SVG.
    void linkageMapExportsPictures() {
        TestSeams seams;
        Page p;
        auto* view = p.w<LinkageMapView>("linkageMapView");
        auto* menu = view->findChild<QMenu*>("menu_LinkageMap");
        auto* png = view->findChild<QAction*>("action_ExportMapPng");
        auto* svg = view->findChild<QAction*>("action_ExportMapSvg");
        // The menu is requested and then hidden before each check, as a user would open it. With
        // an empty map, neither export action is enabled.
        emit view->customContextMenuRequested(QPoint(5, 5));
        menu->hide();
        QVERIFY(!png->isEnabled() && !svg->isEnabled());
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        emit view->customContextMenuRequested(QPoint(5, 5));
        menu->hide();
        QVERIFY(png->isEnabled() && svg->isEnabled());

        const QString pngPath = seams.tempPath("map.png");
        FileDialog::setNextAnswer(pngPath);
        png->trigger();
        QCOMPARE(FileDialog::lastRequest().filter, QString("PNG images (*.png)"));
        const QImage image(pngPath);
        QVERIFY(!image.isNull());
        // The PNG must be at least 960×320, twice 480×160 in each dimension.
        QVERIFY(image.width() >= 480 * 2 && image.height() >= 160 * 2);

        const QString svgPath = seams.tempPath("map.svg");
        FileDialog::setNextAnswer(svgPath);
        svg->trigger();
        QSvgRenderer renderer(svgPath);
        QVERIFY(renderer.isValid());
        QVERIFY(renderer.defaultSize().width() >= 480);
        // Gene names are written into the SVG as text content, so the label a appears between a
        // closing and an opening bracket.
        QVERIFY(TestSeams::readFile(svgPath).contains(">a<"));

        // A path inside a folder that does not exist cannot be written. The failure is reported in
        // exactly one message box, which names the path.
        FileDialog::setNextAnswer(seams.tempPath("missing/map.png"));
        png->trigger();
        const QList<MessageBox::Message> messages = seams.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QString("Crossingover Map Calculator"));
        QCOMPARE(messages.first().text, "Cannot write file: " + seams.tempPath("missing/map.png"));
    }

    // Uses the same progeny as linkageMapFollowsTheResults. The rows are the neighbour pairs in
    // map order, ac then cb, followed by the outer pair ab.
    void threeGeneWorkedExample() {
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        QCOMPARE(p.column(p.results(), 0), (QStringList{"ac", "cb", "ab"}));
        const QStringList shown{"21", "15", "36"};
        for (int r = 0; r < 3; ++r)
            QCOMPARE(QLocale().toString(p.results()->item(r, 1)->data(Qt::EditRole).toDouble()), shown[r]);
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("63.648284"));
        QCOMPARE(p.line("lineEdit_Map"), QString("a-c-b"));
        // Expected double crossovers are 0.21 × 0.15 = 0.0315. Observed ones are ABc + abC = 10 of
        // 1000 = 0.01. The coincidence is 0.01 / 0.0315 = 0.317460.
        QCOMPARE(p.spin("doubleSpinBox_DblCrossT"), QString("0.031500"));
        QCOMPARE(p.spin("doubleSpinBox_DblCrossP"), QString("0.010000"));
        QCOMPARE(p.spin("doubleSpinBox_Coincidence"), QString("0.317460"));
        QCOMPARE(p.line("lineEdit_FirstParent"), QString("(ABC)(abc)"));
        QCOMPARE(p.line("lineEdit_SecondParent"), QString("(abc)(abc)"));
    }

    // Two genes: the four classes against 1:1:1:1 in the line edits and the verdict; the saved
    // record stays the record it was.
    void independenceOfTwoGenes_data() {
        // Each class is tested against 250 of 1000. 450,50,50,450 is off by 200 in every class,
        // giving 4·200²/250 = 640. 280,220,220,280 is off by 30, giving 4·900/250 = 14.4.
        // 260,240,245,255 is off by 10, 10, 5 and 5, giving 250/250 = 1. The p-values match a
        // chi-square with three degrees of freedom.
        QTest::addColumn<QVector<int>>("amounts");
        QTest::addColumn<QString>("chiSquare");
        QTest::addColumn<QString>("pValue");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("the two-gene example, 11.157178 cM")
            << QVector<int>{450, 50, 50, 450} << "640.000" << "2.1e-138"
            << "linked: recombinants are fewer than independent assortment gives (p < 0.001)";
        QTest::newRow("loosely linked") << QVector<int>{280, 220, 220, 280} << "14.400" << "0.0024"
                                        << "linked: recombinants are fewer than independent assortment gives (p = 0.0024)";
        QTest::newRow("independent") << QVector<int>{260, 240, 245, 255} << "1.000" << "0.801"
                                     << "consistent with independent assortment";
    }
    void independenceOfTwoGenes() {
        QFETCH(QVector<int>, amounts);
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b", amounts);
        QTEST(p.line("lineEdit_IndependenceChiSquare"), "chiSquare");
        QTEST(p.line("lineEdit_IndependencePValue"), "pValue");
        QTEST(p.w<QLabel>("label_IndependenceVerdict")->text(), "verdict");
        // Two genes show one chi-square and one p-value in line edits. The three-gene table and
        // the interference edit stay hidden.
        QVERIFY(p.w<QLineEdit>("lineEdit_IndependenceChiSquare")->isVisible());
        QVERIFY(!p.w<QTableWidget>("tableWidget_Independence")->isVisible());
        QVERIFY(!p.w<QLineEdit>("lineEdit_Interference")->isVisible());
        // For every row the record equals the command's output. For the example row it also equals
        // the stored record, so the independence figures do not enter the saved text.
        QCOMPARE(p.saveTo(seams.tempPath("map.txt")), punnettMap("A/a,B/b", amounts));
        if (QTest::currentDataTag() == QLatin1String("the two-gene example, 11.157178 cM"))
            QCOMPARE(p.saveTo(seams.tempPath("example.txt")), twoGeneExampleRecord);

        // Clearing the phenotypes also empties every independence field.
        p.click("pushButton_ClearPhenotypes");
        QCOMPARE(p.line("lineEdit_IndependenceChiSquare"), QString());
        QCOMPARE(p.line("lineEdit_IndependencePValue"), QString());
        QCOMPARE(p.w<QLabel>("label_IndependenceVerdict")->text(), QString());
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    // Three genes: each pair with the third gene added up, and the interference 1 - coincidence.
    void independenceOfThreeGenes() {
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        QTableWidget* table = p.w<QTableWidget>("tableWidget_Independence");
        QVERIFY(table->isVisible());
        QVERIFY(!p.w<QLineEdit>("lineEdit_IndependenceChiSquare")->isVisible());
        // One row for each unordered pair of genes, headed in alphabetical pair order regardless
        // of the map order.
        QCOMPARE(table->rowCount(), 3);
        QStringList pairs;
        for (int r = 0; r < 3; ++r)
            pairs << table->verticalHeaderItem(r)->text();
        QCOMPARE(pairs, (QStringList{"ab", "ac", "bc"}));
        // Each pair sums its classes over the third gene, then tests against 250. ab gives
        // 330,170,170,330, so 4·80²/250 = 102.4. ac gives 395,105,105,395, so 4·145²/250 = 336.4.
        // bc gives 425,75,75,425, so 4·175²/250 = 490.
        QCOMPARE(p.column(table, 0), (QStringList{"102.4", "336.4", "490"}));
        QCOMPARE(p.column(table, 1), (QStringList{"< 0.001", "< 0.001", "< 0.001"}));
        QCOMPARE(table->item(2, 1)->toolTip(),
                 QString("linked: recombinants are fewer than independent assortment gives (p < 0.001)"));
        QCOMPARE(p.w<QLabel>("label_IndependenceVerdict")->text(), QString("linked: ab, ac, bc"));
        // Interference is 1 − 0.317460 = 0.682540, using the coincidence worked out in
        // threeGeneWorkedExample.
        QCOMPARE(p.line("lineEdit_Interference"), QString("0.682540"));

        // Three genes with four non-zero classes take the two-gene analysis: no coincidence,
        // no interference; the pairs are still tested.
        p.calculate("A/a,B/b,C/c", {400, 0, 0, 100, 100, 0, 0, 400});
        // The non-zero classes ABC, Abc, aBC and abc always pair B with C, which leaves only four
        // classes.
        QCOMPARE(p.line("lineEdit_Interference"), QString());
        QCOMPARE(table->verticalHeaderItem(0)->text(), QString("ab"));

        // Clearing the genes keeps the independence table's three rows but removes their items.
        p.click("pushButton_ClearGenes");
        QCOMPARE(p.column(table, 0), (QStringList{"<none>", "<none>", "<none>"}));
        QCOMPARE(p.line("lineEdit_Interference"), QString());
        QCOMPARE(p.w<QLabel>("label_IndependenceVerdict")->text(), QString());
    }

    void independenceInRussian() {
        // The translation stays loaded for the whole test, and the Page is created while it is
        // loaded, so the page's texts come out in Russian.
        const TestLanguage russian(QStringLiteral("ru_RU"));
        QVERIFY(russian.loaded());
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b", {450, 50, 50, 450});
        QCOMPARE(p.w<QLabel>("label_IndependenceVerdict")->text(),
                 QString("сцеплены: рекомбинантов меньше, чем при независимом наследовании (p < 0.001)"));
        QCOMPARE(p.w<QGroupBox>("groupBox_Independence")->title(), QString("Независимость"));
        QCOMPARE(p.w<QGroupBox>("groupBox_LinkageMap")->title(), QString("Карта сцепления"));
    }

    void independenceFitsAtTheMinimumSize_data() { TestLanguage::addRows(); }
    // The two-gene verdict, the longest text of the test, is shown whole at the page's minimum size.
    void independenceFitsAtTheMinimumSize() {
        QFETCH(QString, language);
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        TestSeams seams;
        Page p;
        // After the longest verdict appears, the page must still be exactly its 886×570 minimum
        // size, so nothing in the layout grew it.
        p.page->resize(p.page->minimumSize());
        p.calculate("A/a,B/b", {280, 220, 220, 280});
        QCoreApplication::processEvents();
        QCOMPARE(p.page->size(), QSize(886, 570));
        auto* verdict = p.w<QLabel>("label_IndependenceVerdict");
        // A word-wrapped label shows its whole text when its height reaches heightForWidth at its
        // current width.
        QVERIFY(verdict->height() >= verdict->heightForWidth(verdict->width()));
        auto* box = p.w<QGroupBox>("groupBox_Independence");
        QVERIFY(box->height() >= box->minimumSizeHint().height() && box->width() >= box->minimumSizeHint().width());
        for (const char* name : {"lineEdit_IndependenceChiSquare", "lineEdit_IndependencePValue"}) {
            const QLineEdit* edit = p.w<QLineEdit>(name);
            QVERIFY2(edit->width() - 8 >= edit->fontMetrics().horizontalAdvance(edit->text()),
                     qPrintable(QString(name) + " is cut"));
        }
        // Labels that do not wrap must be as wide as their size hint.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName() + " is cut"));
    }

    // The page's Save and `punnett map` write the same bytes.
    void recordMatchesPunnettMap_data() {
        // Rows cover coupling and repulsion phase, no recombinants, all-equal counts where classes
        // tie, and three genes with four non-zero classes. They also cover multi-character
        // symbols, counts at and near INT_MAX whose sum goes past the int range, and Cyrillic
        // symbols.
        QTest::addColumn<QString>("genes");
        QTest::addColumn<QVector<int>>("amounts");
        QTest::newRow("two genes") << "A/a,B/b" << QVector<int>{450, 50, 50, 450};
        QTest::newRow("repulsion") << "A/a,B/b" << QVector<int>{40, 460, 460, 40};
        QTest::newRow("no recombinants") << "A/a,B/b" << QVector<int>{500, 0, 0, 500};
        QTest::newRow("three genes") << "A/a,B/b,C/c" << QVector<int>{325, 5, 70, 100, 100, 70, 5, 325};
        QTest::newRow("three genes, ties") << "A/a,B/b,C/c" << QVector<int>{10, 10, 10, 10, 10, 10, 10, 10};
        QTest::newRow("four non-zero") << "A/a,B/b,C/c" << QVector<int>{400, 0, 100, 0, 100, 0, 400, 0};
        QTest::newRow("long symbols, big counts")
            << "Gr/gr,Lo/lo,W+/w" << QVector<int>{2147483647, 3, 1000, 77, 99, 1000, 2, 2147483000};
        QTest::newRow("Cyrillic") << "Ж/ж,Б/б" << QVector<int>{7, 1, 2, 9};
    }
    void recordMatchesPunnettMap() {
        QFETCH(QString, genes);
        QFETCH(QVector<int>, amounts);
        TestSeams seams;
        Page p;
        p.calculate(genes, amounts);
        // No row may raise a message box; only then is the comparison of records meaningful.
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
        QCOMPARE(p.saveTo(seams.tempPath("map.txt")), punnettMap(genes, amounts));
    }

    void calculatePhenotypes_data() {
        QTest::addColumn<bool>("twoGenes");
        QTest::addColumn<QString>("genes");
        QTest::addColumn<QStringList>("classes");
        // Classes run with dominant before recessive in each gene, and the first gene changes
        // slowest.
        QTest::newRow("two genes") << true << "A/a,B/b" << QStringList{"AB", "Ab", "aB", "ab"};
        QTest::newRow("three genes") << false << "A/a,B/b,C/c"
                                     << QStringList{"ABC", "ABc", "AbC", "Abc", "aBC", "aBc", "abC", "abc"};
        QTest::newRow("symbols as typed") << true << "Gr/gr,L/l" << QStringList{"GrL", "Grl", "grL", "grl"};
        // A missing recessive symbol leaves row 0 as it was and gives rows 1 to 7 empty text. A
        // missing dominant symbol leaves row 0 as it was and rows 1 to 3 without items. Neither
        // case shows a message.
        QTest::newRow("no recessive in the last row")
            << false << "A/a,B/b,C/" << QStringList{"old", "", "", "", "", "", "", ""};
        QTest::newRow("no dominant in the first row")
            << true << "/a,B/b" << QStringList{"old", "<none>", "<none>", "<none>"};
    }
    void calculatePhenotypes() {
        QFETCH(bool, twoGenes);
        QFETCH(QString, genes);
        QFETCH(QStringList, classes);
        TestSeams seams;
        Page p;
        p.click(twoGenes ? "radioButton_TwoGenes" : "radioButton_ThreeGenes");
        // An "old" item in the first class cell shows whether the run rewrote that cell or left it
        // alone.
        p.phenotypes()->setItem(0, 0, new QTableWidgetItem("old"));
        p.typeGenes(genes);
        p.click("pushButton_CalculatePhenotypes");
        QCOMPARE(p.column(p.phenotypes(), 0), classes);
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    void modeSwitchKeepsAndDropsRows() {
        TestSeams seams;
        Page p;
        p.typeGenes("A/a,B/b,C/c");
        p.click("pushButton_CalculatePhenotypes");

        // Switching from three genes to two removes the third row of each table and all phenotype
        // items, but keeps the items of the first two gene rows.
        p.click("radioButton_TwoGenes");
        QCOMPARE(p.genes()->rowCount(), 2);
        QCOMPARE(p.phenotypes()->rowCount(), 4);
        QCOMPARE(p.results()->rowCount(), 1);
        QCOMPARE(p.column(p.genes(), 1), (QStringList{"a", "b"}));
        QCOMPARE(p.column(p.phenotypes(), 0), repeated(4, "<none>"));

        // Already in two-gene mode: nothing changes.
        p.click("pushButton_CalculatePhenotypes");
        p.setAmounts({1, 2, 3, 4});
        p.click("radioButton_TwoGenes");
        QCOMPARE(p.column(p.phenotypes(), 0), (QStringList{"AB", "Ab", "aB", "ab"}));
        QCOMPARE(p.column(p.phenotypes(), 1), (QStringList{"1", "2", "3", "4"}));

        // Back in three-gene mode, the genes table gets a third row without items and every amount
        // is dropped. The Amount header survives the rebuild.
        p.click("radioButton_ThreeGenes");
        QCOMPARE(p.genes()->rowCount(), 3);
        QCOMPARE(p.phenotypes()->rowCount(), 8);
        QCOMPARE(p.results()->rowCount(), 3);
        QCOMPARE(p.column(p.genes(), 0), (QStringList{"A", "B", "<none>"}));
        QCOMPARE(p.column(p.phenotypes(), 1), repeated(8, "<none>"));
        QCOMPARE(p.phenotypes()->horizontalHeaderItem(1)->text(), QString("Amount"));
    }

    void clearButtons() {
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        // Clearing the phenotypes keeps the genes but empties the classes, amounts, results,
        // distance and map.
        p.click("pushButton_ClearPhenotypes");
        QCOMPARE(p.column(p.genes(), 0), (QStringList{"A", "B", "C"}));
        QCOMPARE(p.column(p.phenotypes(), 0), repeated(8, "<none>"));
        QCOMPARE(p.column(p.results(), 0), repeated(3, "<none>"));
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("0.000000"));
        QCOMPARE(p.line("lineEdit_Map"), QString());

        p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
        // Clearing the genes also empties the gene cells, while every table keeps its header
        // texts.
        p.click("pushButton_ClearGenes");
        QCOMPARE(p.column(p.genes(), 0), repeated(3, "<none>"));
        QCOMPARE(p.genes()->horizontalHeaderItem(0)->text(), QString("Dominant gene"));
        QCOMPARE(p.column(p.phenotypes(), 0), repeated(8, "<none>"));
        QCOMPARE(p.column(p.results(), 1), repeated(3, "<none>"));
        QCOMPARE(p.results()->horizontalHeaderItem(1)->text(), QString("Frequency (%)"));
        QCOMPARE(p.spin("doubleSpinBox_Coincidence"), QString("0.000000"));
        QCOMPARE(p.line("lineEdit_FirstParent"), QString());
    }

    void messagesOfTheAnalysis_data() {
        QTest::addColumn<QString>("genes");
        QTest::addColumn<QVector<int>>("amounts");
        QTest::addColumn<QString>("text");
        const QString incorrect = "Error Error! Amounts of phenotypes incorrect!";
        // A parental class with a count of zero is named in the message: AB for two genes, abc for
        // three.
        QTest::newRow("empty parental")
            << "A/a,B/b" << QVector<int>{0, 50, 50, 450} << "Error Error! Amount of phenotype: AB";
        QTest::newRow("empty parental, three genes")
            << "A/a,B/b,C/c" << QVector<int>{325, 5, 70, 100, 100, 70, 5, 0}
            << "Error Error! Amount of phenotype: abc";
        QTest::newRow("all zero, two genes") << "A/a,B/b" << QVector<int>{0, 0, 0, 0} << incorrect;
        QTest::newRow("all zero, three genes") << "A/a,B/b,C/c" << QVector<int>(8, 0) << incorrect;
        // Three non-zero classes, a gene whose dominant and recessive symbols are equal, and
        // all-zero amounts all give the same general message.
        QTest::newRow("three non-zero")
            << "A/a,B/b,C/c" << QVector<int>{400, 0, 100, 0, 0, 0, 0, 400} << incorrect;
        QTest::newRow("same symbols") << "A/a,B/B" << QVector<int>{450, 50, 50, 450} << incorrect;
        QTest::newRow("same symbols, three genes")
            << "A/a,B/b,C/C" << QVector<int>{325, 5, 70, 100, 100, 70, 5, 325} << incorrect;
    }
    void messagesOfTheAnalysis() {
        QFETCH(QString, genes);
        QFETCH(QVector<int>, amounts);
        QFETCH(QString, text);
        TestSeams seams;
        Page p;
        p.calculate(genes, amounts);
        QCOMPARE(seams.messages(), (QList<MessageBox::Message>{{"Crossingover Map Calculator", text}}));
        // After the message the results table, the parents and the distance are left empty or
        // zero.
        QCOMPARE(p.results()->item(0, 0), nullptr);
        QCOMPARE(p.line("lineEdit_FirstParent"), QString());
        QCOMPARE(p.spin("doubleSpinBox_Distance"), QString("0.000000"));
    }

    // Incomplete input stops without a message and leaves the results cleared.
    void silentStops() {
        TestSeams seams;
        Page p;
        // On a fresh page with nothing typed, the results table keeps its three rows without
        // items.
        p.click("pushButton_CalculateResults");
        QCOMPARE(p.column(p.results(), 0), repeated(3, "<none>"));

        p.calculate("A/a,B/b", {450, 50, 50, 450});
        QCOMPARE(p.results()->item(0, 0)->text(), QString("ab"));
        // Removing one amount item makes the input incomplete. Calculating again then clears the
        // earlier results instead of keeping them.
        delete p.phenotypes()->takeItem(2, 1);
        p.click("pushButton_CalculateResults");
        QCOMPARE(p.results()->item(0, 0), nullptr);
        QCOMPARE(p.line("lineEdit_FirstParent"), QString());
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    void saveAppendsARecordEachTime() {
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b", {450, 50, 50, 450});
        const QString path = seams.tempPath("map.txt");
        p.saveTo(path);
        QCOMPARE(FileDialog::lastRequest().caption, QString("Save to file"));
        QCOMPARE(FileDialog::lastRequest().filter, QString("Saving files (*.txt)"));
        // AppendToFile reuses the path chosen through SaveToFile and adds a second copy of the
        // record at the end of the file.
        p.page->AppendToFile();
        QCOMPARE(TestSeams::readFile(path), twoGeneExampleRecord + twoGeneExampleRecord);

        // Cancelling the dialog keeps the path and writes nothing.
        p.page->SaveToFile();
        // No answer is queued, so the dialog comes back cancelled.
        QCOMPARE(p.page->GetFilePath(), path);
        QCOMPARE(TestSeams::readFile(path), twoGeneExampleRecord + twoGeneExampleRecord);

        // Cancelling the progress dialog comes too late to shorten the record.
        SaveProgress::setCancelAtForTests(2);
        p.page->AppendToFile();
        QCOMPARE(TestSeams::readFile(path),
                 twoGeneExampleRecord + twoGeneExampleRecord + twoGeneExampleRecord);
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    // Cells without items are written as empty text: phenotype rows beyond the table after a
    // mode switch, amounts never entered, results never calculated.
    void saveWritesMissingCellsEmpty() {
        TestSeams seams;
        Page p;
        p.typeGenes("A/a,B/b,C/c");
        p.click("pushButton_CalculatePhenotypes");
        p.click("radioButton_TwoGenes");
        p.typeGenes("A/a,B/");
        QCOMPARE(p.saveTo(seams.tempPath("map.txt")), QString("Genes and phenotypes:\n"
                                                              "Dominant gene = A Recessive gene = a\n"
                                                              "Dominant gene = B Recessive gene = b\n"
                                                              "\n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "Phenotype =  Amount = \n"
                                                              "\n"
                                                              "Results:\n"
                                                              "Genes =  Frequency = \n"
                                                              "\n"
                                                              "Map Distance (m.u.): 0\n"
                                                              "Parents genotypes:  and \n"
                                                              "Genes localization map: \n"
                                                              "Double crossig-over (teor.): 0\n"
                                                              "Double crossig-over (prac.): 0\n"
                                                              "Coincidence: 0\n"
                                                              "\n"));
        QCOMPARE(seams.messages(), QList<MessageBox::Message>());
    }

    void textsAreWholeAtTheMinimumSize_data() { TestLanguage::addRows(); }
    // At the page's minimum size, after a three-gene calculation, every caption, header and
    // result is shown whole and every table shows all its rows.
    void textsAreWholeAtTheMinimumSize() {
        QFETCH(QString, language);
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        {
            TestSeams seams;
            Page p;
            p.page->resize(p.page->minimumSize());
            p.calculate("A/a,B/b,C/c", {325, 5, 70, 100, 100, 70, 5, 325});
            QCoreApplication::processEvents();
            QCOMPARE(p.page->size(), QSize(886, 570));
            // Word-wrapped labels are checked by height, other labels and buttons by width, and
            // group boxes against their minimum size hint.
            for (QWidget* widget : p.page->findChildren<QWidget*>()) {
                const QString name = widget->objectName();
                auto* label = qobject_cast<QLabel*>(widget);
                if (label && label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(name + " is cut"));
                else if (label || qobject_cast<QAbstractButton*>(widget))
                    QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name + " is cut"));
                if (qobject_cast<QGroupBox*>(widget))
                    QVERIFY2(widget->height() >= widget->minimumSizeHint().height() &&
                                 widget->width() >= widget->minimumSizeHint().width(),
                             qPrintable(name + " is too small for its contents"));
            }
            for (QTableWidget* table : {p.genes(), p.phenotypes(), p.results()}) {
                const QString name = table->objectName();
                const int last = table->rowCount() - 1;
                // The bottom edge of the last row must lie inside the viewport, so no table needs
                // scrolling. Both header sections must reach their size hints.
                QVERIFY2(table->rowViewportPosition(last) + table->rowHeight(last) <=
                             table->viewport()->height(),
                         qPrintable(name + " hides rows"));
                for (int c = 0; c < 2; ++c)
                    QVERIFY2(table->horizontalHeader()->sectionSize(c) >=
                                 table->horizontalHeader()->sectionSizeHint(c),
                             qPrintable(name + " cuts a header"));
            }
            for (const char* name :
                 {"doubleSpinBox_DblCrossT", "doubleSpinBox_DblCrossP", "doubleSpinBox_Coincidence"}) {
                // A double spin box displays its text through an inner QLineEdit, so that child's
                // width is measured against the formatted value.
                const QLineEdit* edit = p.w<QDoubleSpinBox>(name)->findChild<QLineEdit*>();
                QVERIFY2(edit->width() - 4 >= edit->fontMetrics().horizontalAdvance(edit->text()),
                         qPrintable(QString(name) + " is cut"));
            }
        }
    }

    void failedSavesAreReported_data() {
        QTest::addColumn<QString>("path");
        // /dev/full opens but every write to it fails for lack of space, so the open failure and
        // the write failure are each exercised.
        QTest::newRow("cannot open") << "/nonexistent-folder/map.txt";
        QTest::newRow("cannot write") << "/dev/full";
    }
    void failedSavesAreReported() {
        QFETCH(QString, path);
        TestSeams seams;
        Page p;
        p.calculate("A/a,B/b", {450, 50, 50, 450});
        FileDialog::setNextAnswer(path); // no reading back: /dev/full reads without end
        p.page->SaveToFile();
        const QList<MessageBox::Message> messages = seams.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QString("Crossingover Map Calculator"));
        // The message must continue past the path and a space; only its length beyond the prefix
        // is checked.
        const QString prefix = "Cannot write file: " + path + " ";
        QVERIFY2(messages[0].text.startsWith(prefix) && messages[0].text.size() > prefix.size(),
                 qPrintable(messages[0].text));
    }
};

// QTEST_MAIN supplies main() with an application object. The included .moc file compiles the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(TestCrossingOverPage)
#include "test_crossingover_page.moc"
