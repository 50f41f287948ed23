/*
 * Drives the Punnett Square Calculator page as a user would, through widgets found by object name,
 * and checks what it shows, stores, copies, exports and saves. PageFixture holds one page with its
 * TestSeams and the steps a user takes: typing parents, choosing a type, calculating, paging,
 * right-clicking tables and opening traits files. The results table shows 27 rows at a time and is
 * paged through a separate scroll bar; its vertical header gives each row's place in the whole
 * list. HeldCalculation stops a background job at its first progress report, so a test can inspect
 * the window mid-run before letting it go. The successive checks rely on seams.messages() giving
 * only the boxes shown since its previous call.
 */
#include "app/base/appsettings.h"
#include "app/base/backgroundjob.h"
#include "pages/punnett/comboboxdelegate.h"
#include "app/base/filedialog.h"
#include "pages/punnett/punnettsquarecalculator.h"
#include "app/base/recordfile.h"
#include "tests/support/punnettrun.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>
#include <QMetaMethod>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace {

// Looks a child up by object name. If none is found, qFatal stops the run and names it.
template <class T> T* child(QWidget* page, const char* name) {
    T* widget = page->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no widget %s", name);
    return widget;
}

// The same numbering as elsewhere: selectType(type) clicks radioNames[type - 1], from 1 for the
// first parent's gametes to 5 for trait phenotypes. Index 3 is Phenotypes, the button a page
// starts with.
const char* const radioNames[] = {"radioButton_GametesFirst", "radioButton_GametesSecond",
                                  "radioButton_Genotypes", "radioButton_Phenotypes",
                                  "radioButton_TraitsPhenotypes"};

// One page in test mode, with the operations a user performs on it.
struct PageFixture {
    // Declared before the page, so the seams are set up before the page is built and torn down
    // after it is destroyed.
    TestSeams seams;
    PunnettSquareCalculator page;

    template <class T> T* get(const char* name) { return child<T>(&page, name); }
    QTableWidget* results() { return get<QTableWidget>("tableWidget_Results"); }
    // The results table shows one page of rows. This scroll bar, not the table's own, picks which
    // part of the whole list that page shows.
    QScrollBar* scroll() { return get<QScrollBar>("verticalScrollBar_Results"); }
    QString total() { return get<QLineEdit>("lineEdit_Total")->text(); }
    QString unique() { return get<QLineEdit>("lineEdit_Unique")->text(); }

    // Both fields are cleared before typing, so typing the same text again still changes them.
    // keyClicks sends each character, so the fields' edit signals run as for a user; the outdated
    // line and the rebuilding of models depend on them.
    void setParents(const QString& first, const QString& second) {
        auto* one = get<QLineEdit>("lineEdit_FirstParentGenotype");
        auto* two = get<QLineEdit>("lineEdit_SecondParentGenotype");
        one->clear();
        two->clear();
        QTest::keyClicks(one, first);
        QTest::keyClicks(two, second);
    }
    void selectType(int type) { QTest::mouseClick(get<QRadioButton>(radioNames[type - 1]), Qt::LeftButton); }
    void calculate() { QTest::mouseClick(get<QPushButton>("pushButton_CalculateResults"), Qt::LeftButton); }
    void cross(const QString& first, const QString& second, int type) {
        setParents(first, second);
        selectType(type);
        calculate();
    }
    // Only sets the inputs; nothing is simulated until the next Calculate.
    void simulate(int sampleSize) {
        get<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
        get<QSpinBox>("spinBox_SampleSize")->setValue(sampleSize);
    }

    // The filled rows of the results table as "text ratio probability".
    QStringList rows() {
        QStringList out;
        QTableWidget* table = results();
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* text = table->item(r, 0);
            if (text == nullptr || text->text().isEmpty())
                continue;
            out << text->text() + ' ' +
                       QString::number(table->item(r, 1)->data(Qt::DisplayRole).toDouble(), 'g', 6) + ' ' +
                       QString::number(table->item(r, 2)->data(Qt::DisplayRole).toDouble(), 'g', 6);
        }
        return out;
    }
    // The vertical header holds a table row's 1-based place in the whole list, so shownPosition(0)
    // is the scroll bar's value plus one.
    int shownPosition(int row) { return results()->verticalHeaderItem(row)->data(Qt::DisplayRole).toInt(); }

    // The choices the combo box of a table cell offers when the cell is edited.
    QStringList cellChoices(const char* tableName, int row, int column) {
        QTableWidget* table = get<QTableWidget>(tableName);
        table->openPersistentEditor(table->item(row, column));
        auto* combo = qobject_cast<QComboBox*>(table->indexWidget(table->model()->index(row, column)));
        QStringList items;
        for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            items << combo->itemText(i);
        table->closePersistentEditor(table->item(row, column));
        return items;
    }
    QStringList findChoices(int row) { return cellChoices("tableWidget_ObjectsCombinations", row, 0); }
    // Sets the cell's text directly, not through the combo box, so any text can be chosen,
    // including one the list does not offer.
    void choose(int row, const QString& text) {
        get<QTableWidget>("tableWidget_ObjectsCombinations")->item(row, 0)->setText(text);
    }
    void find() { QTest::mouseClick(get<QPushButton>("pushButton_Find"), Qt::LeftButton); }

    // The results line and the context menu of a table, opened on a row as a right click does.
    QString outdated() { return get<QLabel>("label_ResultsOutdated")->text(); }
    QString range() { return get<QLabel>("label_ResultsRange")->text(); }
    // Some checks need a shown window, such as the context menu and focus. The run stops if the
    // window never gets exposed.
    void show() {
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("the page is not shown");
    }
    // Emitting the signal at the cell's centre does what a right click there does: the page
    // selects that row and sets the menu's actions for it. The menu is hidden again at once, since
    // the tests look only at its actions.
    QMenu* openMenu(QTableWidget* table, int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        emit table->customContextMenuRequested(cell.center());
        QMenu* menu = get<QMenu>("menu_Results");
        menu->hide();
        return menu;
    }
    // Null when no action has that name; trigger() and the tests use the result without a check.
    QAction* menuAction(const char* name) { return page.findChild<QAction*>(QLatin1String(name)); }
    // A failing QVERIFY2 returns only from this helper. The calling test records the failure but
    // goes on past the action it could not trigger.
    void trigger(QTableWidget* table, int row, const char* action) {
        openMenu(table, row);
        QVERIFY2(menuAction(action)->isEnabled(), action);
        menuAction(action)->trigger();
    }
    QString frequency() { return get<QLineEdit>("lineEdit_Frequency")->text(); }
    QString ratio() { return get<QLineEdit>("lineEdit_Ratio")->text(); }

    // An empty path answers as a cancelled dialog would; savesTheBlockByteForByte relies on this.
    void saveAs(const QString& path) {
        FileDialog::setNextAnswer(path);
        page.SaveToFile();
    }

    // The Traits tab.
    void openTraits(const QString& path) {
        FileDialog::setNextAnswer(path);
        QTest::mouseClick(get<QPushButton>("pushButton_OpenFile"), Qt::LeftButton);
    }
    void closeTraits() { QTest::mouseClick(get<QPushButton>("pushButton_CloseFile"), Qt::LeftButton); }
    // Files go into the seams' temporary folder. A failed open or a short write stops the run, so
    // no test opens a file that was only partly written.
    QString writeTraits(const QString& name, const QByteArray& content) {
        const QString path = seams.tempPath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // A table's rows as "cell 0|cell 1|...".
    QStringList tableRows(const char* name) {
        QTableWidget* table = get<QTableWidget>(name);
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) != nullptr ? table->item(r, c)->text() : QString("-"));
            out << cells.join('|');
        }
        return out;
    }
    QString traitsName() { return get<QLineEdit>("lineEdit_Traits")->text(); }
    QStringList geneChoices(int row) { return cellChoices("tableWidget_GenesCombinations", row, 1); }
    void chooseGene(int row, const QString& text) {
        get<QTableWidget>("tableWidget_GenesCombinations")->item(row, 1)->setText(text);
    }
};

QString exampleTraits(const QString& name) {
    return AppSettings::appDir() + "/Traits files/" + name;
}

// The page's ToParentGenotype(): the chosen genotypes of the genes-combinations table.
QString ToParentOf(PageFixture& f) {
    QString text;
    QMetaObject::invokeMethod(&f.page, "ToParentGenotype", Qt::DirectConnection, Q_RETURN_ARG(QString, text));
    return text;
}

// The page's general refusal. Many failed calculations end with it, some after a first, more
// precise message.
MessageBox::Message initRefusal() {
    return {"Punnett Square Calculator", "Cannot initialize! Data is wrong!"};
}

// Twenty heterozygous blocks: 3^20 genotypes, more than the table can list.
QString twentyBlocks() {
    QString text;
    for (char c = 'A'; c < 'A' + 20; ++c)
        text += QString(QChar(c)) + QChar(c).toLower();
    return text;
}


// A calculation held on the worker thread at its first report of progress, until released;
// while it is held the page waits for no calculation. Put back as TestSeams has it at the end.
struct HeldCalculation {
    QSemaphore reached;
    QSemaphore release;
    std::atomic<bool> holding{true};
    HeldCalculation() {
        BackgroundJob::setWaitForTests(0);
        // While set, the hook sees the progress reports of any background job, saves included;
        // cancelledLongSaveKeepsWhatItWrote uses this to hold a save.
        BackgroundJob::setReportHookForTests([this](const JobProgress&) {
            if (holding.exchange(false)) {
                reached.release();
                release.acquire();
            }
        });
    }
    // Release comes first, so a worker still held is let go before the hook is removed and the
    // wait goes back to -1. If the test already released it, the extra permit is simply never
    // taken.
    ~HeldCalculation() {
        release.release();
        BackgroundJob::setReportHookForTests({});
        BackgroundJob::setWaitForTests(-1);
    }
    // The progress dialog of the calculation running in the background.
    static QProgressDialog* dialogOf(QWidget* page) {
        for (QProgressDialog* dialog : page->findChildren<QProgressDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
};

// Every genotype of twelve genes named after one group per gene: 531441 results.
QByteArray twelveGeneTraits() {
    QByteArray file;
    for (char gene = 'A'; gene < 'A' + 12; ++gene)
        file += QByteArray(1, gene) + ":dominant" + QByteArray(1, gene) + "\n" + QByteArray(1, char(gene + 32)) +
                ":recessive" + QByteArray(1, gene) + "\n\n";
    return file;
}

// Twelve heterozygous blocks with the same letters as twelveGeneTraits().
const QString twelveGenes = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl");
} // namespace

class TestPunnettPage : public QObject {
    Q_OBJECT
private slots:
    void startsWithDefaultsWhenNothingIsStored();
    void restoresStoredOptions_data();
    void restoresStoredOptions();
    void writesItsOptions();
    void slotTableInOrder();
    void pasteAndEraseParents();
    void comboBoxDelegateOffersTheRowsList();
    void leftColumnShowsItsTextsAtTheMinimumSize_data();
    void leftColumnShowsItsTextsAtTheMinimumSize();
    void findTabShowsTheGenotypeColumnsWhole_data();
    void findTabShowsTheGenotypeColumnsWhole();

    void crossOfAaAndAa_data();
    void crossOfAaAndAa();
    void emptySecondParentCrossesTheFirstWithItself();
    void refusesWhenBothParentsAreEmpty();
    void syntaxErrorShowsBothMessagesInOrder();
    void twelveBlocksFillCountsAndScrollBar();
    void pagingShowsTheReleasedPage();
    void enterCalculatesFromEveryInput_data();
    void enterCalculatesFromEveryInput();
    void enterClicksTheFocusedButtonAndFindsOnTheFindTab();
    void tabWalksTheCrossInOrder();
    void pagingKeysOfTheResultsTable();
    void refusesMoreThanTheTableCanList();
    void wheelPagesAndTheLineSaysWhichRows();
    void copyAndExportTheResults();
    void copyAllOfAVeryLongListOffersExport();
    void refusedCalculationLeavesNothingToCopy();
    void genotypeRowsBecomeParents();
    void findGenotypesBecomeParentsAndCopy();
    void outdatedLineAppearsAndGoes_data();
    void outdatedLineAppearsAndGoes();
    void simulatingWithoutASampleIsExplained();
    void everyInputSaysWhatItTakes();
    void traitPhenotypesOfTooManyResultsAreRefused();
    void sampleSizeReplacesTheTotal();
    void simulatorCountsAddUpToTheSample();
    void simulatorLetsPendingEventsRun();
    void simulatedViewWithoutSimulationShowsNothing();
    void lettersInAllelAloneReusesTheModels();
    void clearEmptiesThePage();
    void findObject_data();
    void findObject();
    void savesTheBlockByteForByte();
    void saveBeforeCalculatingWritesNothing();
    void cancelledSaveKeepsWhatWasWritten();
    void saveReportsFilesItCannotWrite_data();
    void saveReportsFilesItCannotWrite();
    void savedSimulationWithoutCountsHasHeadingOnly();
    void traitsTypeWithoutTraitsFileIsRefused();

    void openDialogStartsInTheTraitsFolder_data();
    void openDialogStartsInTheTraitsFolder();
    void openShowsBothSectionsOfAnExample();
    void toFirstAndToSecondAssembleTheParent();
    void emptySectionEmptiesItsTable();
    void unreadableFileKeepsTheLoadedOne_data();
    void unreadableFileKeepsTheLoadedOne();
    void binaryFileIsRefusedByTheCalculation();
    void closeForgetsTheFile();

    void namesTraitPhenotypesOfAnExample();
    void fromPhenotypesRenamesTheCross();
    void pagesThroughTraitPhenotypes();
    void unnamedResultsShowAsUnknown();
    void findsATraitPhenotypeWithItsGenotypes_data();
    void findsATraitPhenotypeWithItsGenotypes();
    void findsASimulatedTraitPhenotype();
    void simulatedTraitsWithoutASampleShowNothing();
    void savesTraitPhenotypesWithGenotypeLines_data();
    void savesTraitPhenotypesWithGenotypeLines();
    void savesSimulatedTraitPhenotypes();
    void closingTheFileClearsTraitResults();
    void longCalculationLeavesTheWindowAnswering();
    void cancelledNamingKeepsWhatWasShown();
    void cancelledSimulationKeepsWhatWasShown();
    void cancelledLongSaveKeepsWhatItWrote();
    void speaksRussian();
    void engineMessagesInRussian_data();
    void engineMessagesInRussian();
    void everyEngineMessageHasARussianText();
};

void TestPunnettPage::startsWithDefaultsWhenNothingIsStored() {
    TestSeams seams;
    PunnettSquareCalculator page;
    QVERIFY(child<QRadioButton>(&page, "radioButton_Phenotypes")->isChecked());
    QVERIFY(!child<QCheckBox>(&page, "checkBox_TraitsPhenotypes")->isChecked());
    QCOMPARE(child<QSpinBox>(&page, "spinBox_AllelStep")->value(), 1);
    QVERIFY(!child<QCheckBox>(&page, "checkBox_RandomStatistic")->isChecked());
    QCOMPARE(child<QSpinBox>(&page, "spinBox_SampleSize")->value(), 0);

    auto* scroll = child<QScrollBar>(&page, "verticalScrollBar_Results");
    // Without tracking, dragging the handle changes the value only when the handle is released,
    // and only then does the page work out a new page of rows; pagingShowsTheReleasedPage checks
    // this.
    QVERIFY(!scroll->hasTracking());
    QVERIFY(!scroll->isEnabled());
    // One page step is the table's 27 rows.
    QCOMPARE(scroll->pageStep(), 27);
    QCOMPARE(scroll->focusPolicy(), Qt::StrongFocus);
    auto* results = child<QTableWidget>(&page, "tableWidget_Results");
    QCOMPARE(results->rowCount(), 27);
    QCOMPARE(results->columnCount(), 3);
    QCOMPARE(results->horizontalHeaderItem(2)->text(), QString("Probability (%)"));
    QCOMPARE(page.windowTitle(), QString("Punnet Square Calculator"));
}

// The stored type is matched against these names exactly. A different case, an unknown name or an
// empty one all leave index 3, Phenotypes, checked, the same as a fresh start.
void TestPunnettPage::restoresStoredOptions_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("checkedRadio");
    QTest::newRow("gametes 1") << "GametesFirst" << 0;
    QTest::newRow("gametes 2") << "GametesSecond" << 1;
    QTest::newRow("genotypes") << "Genotypes" << 2;
    QTest::newRow("traits") << "TraitsPhenotypes" << 4;
    QTest::newRow("wrong case") << "genotypes" << 3;
    QTest::newRow("unknown") << "Anything" << 3;
    QTest::newRow("empty") << "" << 3;
}

void TestPunnettPage::restoresStoredOptions() {
    QFETCH(QString, type);
    QFETCH(int, checkedRadio);
    TestSeams seams;
    {
        auto settings = AppSettings::open();
        settings->setValue("punnett/Type", type);
        settings->setValue("punnett/FromPhenotypes", true);
        settings->setValue("punnett/LettersInAllel", 3);
        settings->setValue("punnett/RandomStatistic", true);
        settings->setValue("punnett/SampleSize", 1000);
    }
    PunnettSquareCalculator page;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(child<QRadioButton>(&page, radioNames[i])->isChecked(), i == checkedRadio);
    QVERIFY(child<QCheckBox>(&page, "checkBox_TraitsPhenotypes")->isChecked());
    QCOMPARE(child<QSpinBox>(&page, "spinBox_AllelStep")->value(), 3);
    QVERIFY(child<QCheckBox>(&page, "checkBox_RandomStatistic")->isChecked());
    QCOMPARE(child<QSpinBox>(&page, "spinBox_SampleSize")->value(), 1000);
}

void TestPunnettPage::writesItsOptions() {
    TestSeams seams;
    {
        PunnettSquareCalculator page;
        QTest::mouseClick(child<QRadioButton>(&page, "radioButton_GametesSecond"), Qt::LeftButton);
        child<QCheckBox>(&page, "checkBox_TraitsPhenotypes")->setChecked(true);
        child<QSpinBox>(&page, "spinBox_AllelStep")->setValue(2);
        child<QCheckBox>(&page, "checkBox_RandomStatistic")->setChecked(true);
        child<QSpinBox>(&page, "spinBox_SampleSize")->setValue(250);
        // WriteSettings is called by hand inside the block, and the checks below read what it
        // wrote after the page is gone.
        page.WriteSettings();
    }
    auto settings = AppSettings::open();
    QCOMPARE(settings->value("punnett/Type").toString(), QString("GametesSecond"));
    QCOMPARE(settings->value("punnett/FromPhenotypes").toBool(), true);
    QCOMPARE(settings->value("punnett/LettersInAllel").toInt(), 2);
    QCOMPARE(settings->value("punnett/RandomStatistic").toBool(), true);
    QCOMPARE(settings->value("punnett/SampleSize").toInt(), 250);

    // Written and read back, the options come out as they went in.
    PunnettSquareCalculator again;
    QVERIFY(child<QRadioButton>(&again, "radioButton_GametesSecond")->isChecked());
    QCOMPARE(child<QSpinBox>(&again, "spinBox_SampleSize")->value(), 250);
}

void TestPunnettPage::slotTableInOrder() {
    TestSeams seams;
    PunnettSquareCalculator page;
    const QMetaObject* meta = page.metaObject();
    QStringList slotList;
    // Counting from methodOffset() takes only the slots this class declares, not those of its base
    // classes. They come in the order moc lists them, which is the order of declaration.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(meta->method(i).methodSignature());
    const QStringList expected = {"SaveToFile()",
                                  "AppendToFile()",
                                  "CalculateResults(int,bool)",
                                  "pushButtonCalculateResults()",
                                  "verticalScrollBarCalculateResults(int)",
                                  "CalculateFindResults()",
                                  "ClearResults()",
                                  "CloseTraitFile()",
                                  "ClearIndicators()",
                                  "ClearIndicatorsTraits()",
                                  "InsertFirstParentClipboard()",
                                  "InsertSecondParentClipboard()",
                                  "EraseFirstParentGenotype()",
                                  "EraseSecondParentGenotype()",
                                  "OpenTraitsFile()",
                                  "ToFirstParentGenotype()",
                                  "ToSecondParentGenotype()",
                                  "ToParentGenotype()"};
    QCOMPARE(slotList, expected);
    const int toParent = meta->indexOfSlot("ToParentGenotype()");
    // ToParentOf() asks for a QString return value; a slot returning any other type would make
    // that call fail.
    QCOMPARE(meta->method(toParent).returnType(), int(QMetaType::QString));
    QCOMPARE(meta->method(meta->indexOfSlot("SaveToFile()")).access(), QMetaMethod::Public);
    QCOMPARE(meta->method(meta->indexOfSlot("ClearResults()")).access(), QMetaMethod::Private);
}

void TestPunnettPage::pasteAndEraseParents() {
    TestSeams seams;
    PunnettSquareCalculator page;
    auto* first = child<QLineEdit>(&page, "lineEdit_FirstParentGenotype");
    auto* second = child<QLineEdit>(&page, "lineEdit_SecondParentGenotype");
    QGuiApplication::clipboard()->setText("AaBb");
    // Each button reads the clipboard into its own field and leaves the other field as it is.
    QTest::mouseClick(child<QToolButton>(&page, "toolButton_InsertFirstParent"), Qt::LeftButton);
    QCOMPARE(first->text(), QString("AaBb"));
    QCOMPARE(second->text(), QString());
    QGuiApplication::clipboard()->setText("aabb");
    QTest::mouseClick(child<QToolButton>(&page, "toolButton_InsertSecondParent"), Qt::LeftButton);
    QCOMPARE(second->text(), QString("aabb"));
    QCOMPARE(first->text(), QString("AaBb"));

    QTest::mouseClick(child<QToolButton>(&page, "toolButton_EraseFirstParent"), Qt::LeftButton);
    QCOMPARE(first->text(), QString());
    QCOMPARE(second->text(), QString("aabb"));
    QTest::mouseClick(child<QToolButton>(&page, "toolButton_EraseSecondParent"), Qt::LeftButton);
    QCOMPARE(second->text(), QString());
}

void TestPunnettPage::comboBoxDelegateOffersTheRowsList() {
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), "Aa");
    model.setData(model.index(1, 0), "xx");
    ComboBoxDelegate delegate;
    // The lists go by row: row 0 is offered the first list and row 1 the second.
    delegate.SetItemLists({{"AA", "Aa", "aa"}, {"B", "b"}});
    QWidget host;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 50, 17);

    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, option, model.index(0, 0)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(combo != nullptr);
    // The combo box is not editable, so only the row's own entries can be picked.
    QVERIFY(!combo->isEditable());
    delegate.setEditorData(combo, model.index(0, 0));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QString("Aa"));
    combo->setCurrentIndex(2);
    // setModelData writes the combo box's current text back into the model, here "aa" at index 2.
    delegate.setModelData(combo, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("aa"));
    delegate.updateEditorGeometry(combo, option, model.index(0, 0));
    // The editor takes the option's rectangle exactly.
    QCOMPARE(combo->geometry(), option.rect);

    // A cell whose text is not in its row's list: nothing selected, and closing stores "".
    std::unique_ptr<QWidget> second(delegate.createEditor(&host, option, model.index(1, 0)));
    auto* combo2 = qobject_cast<QComboBox*>(second.get());
    delegate.setEditorData(combo2, model.index(1, 0));
    QCOMPARE(combo2->count(), 2);
    // "xx" is not in row 1's list {"B", "b"}, so no entry is current. Writing back then stores the
    // empty text of index -1.
    QCOMPARE(combo2->currentIndex(), -1);
    delegate.setModelData(combo2, &model, model.index(1, 0));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString());

    // A row the owner gave no list offers nothing instead of reading past the lists.
    model.insertRow(2);
    std::unique_ptr<QWidget> third(delegate.createEditor(&host, option, model.index(2, 0)));
    auto* combo3 = qobject_cast<QComboBox*>(third.get());
    delegate.setEditorData(combo3, model.index(2, 0));
    QCOMPARE(combo3->count(), 0);
}

void TestPunnettPage::leftColumnShowsItsTextsAtTheMinimumSize_data() {
    // Adds a "language" column with one row per language known to the tests. Each test that reads
    // it sets that language up through TestLanguage.
    TestLanguage::addRows();
}

// The left column has a fixed width and group boxes of fixed heights: at the page's minimum
// size every caption there is shown whole, and nothing sticks out of its group box.
void TestPunnettPage::leftColumnShowsItsTextsAtTheMinimumSize() {
    QFETCH(QString, language);
    const TestLanguage shown(language);
    QVERIFY(shown.loaded());
    {
        TestSeams seams;
        PunnettSquareCalculator page;
        // The smallest size the page allows, where captions are most likely to be cut.
        page.resize(page.minimumSize());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* column = child<QGroupBox>(&page, "groupBoxCalculate");
        // The left column's fixed width.
        QCOMPARE(column->width(), 199);
        for (QWidget* widget : column->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Buttons and labels must be at least as wide as their size hint; anything narrower
            // cuts its caption.
            if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr)
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name + " is cut"));
            // A group box smaller than its contents lets them run over its frame.
            if (qobject_cast<QGroupBox*>(widget) != nullptr)
                QVERIFY2(widget->height() >= widget->minimumSizeHint().height(),
                         qPrintable(name + " is too small for its contents"));
        }
        // A click on a button, wherever on it, selects it.
        for (const char* name : radioNames) {
            auto* radio = child<QRadioButton>(&page, name);
            QTest::mouseClick(radio, Qt::LeftButton);
            QVERIFY2(radio->isChecked(), name);
        }
        for (const char* name : {"checkBox_TraitsPhenotypes", "checkBox_RandomStatistic"}) {
            auto* box = child<QCheckBox>(&page, name);
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY2(box->isChecked(), name);
        }
        // The group boxes keep the heights of the form.
        QCOMPARE(child<QGroupBox>(&page, "groupBox_SelectType")->height(), 127);
        QCOMPARE(child<QGroupBox>(&page, "groupBox_TraitsPhenotypes")->height(), 44);
        QCOMPARE(child<QGroupBox>(&page, "groupBox_AllelStep")->height(), 63);
    }
}

void TestPunnettPage::findTabShowsTheGenotypeColumnsWhole_data() {
    // Reuses the same rows, one per language.
    leftColumnShowsItsTextsAtTheMinimumSize_data();
}

// At the minimum size the genotypes of a found trait phenotype fit their table, headers and
// all, in either language.
void TestPunnettPage::findTabShowsTheGenotypeColumnsWhole() {
    QFETCH(QString, language);
    const TestLanguage shown(language);
    QVERIFY(shown.loaded());
    {
        PageFixture f;
        f.page.resize(f.page.minimumSize());
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // Index 1 is the Find tab, which shows the trait genotypes table.
        f.get<QTabWidget>("tabWidget")->setCurrentIndex(1);
        f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
        f.cross("YyRr", "YyRr", 5);
        f.find();
        QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
        QTableWidget* genotypes = f.get<QTableWidget>("tableWidget_TraitsGenotypes");
        QCOMPARE(genotypes->rowCount(), 4);
        // The header's full length fits the viewport, so every column can be read without
        // scrolling.
        QVERIFY2(genotypes->horizontalHeader()->length() <= genotypes->viewport()->width(),
                 qPrintable(QString::number(genotypes->horizontalHeader()->length())));
    }
}

void TestPunnettPage::crossOfAaAndAa_data() {
    // Each row gives the type, the Total and Unique fields, and the rows as "text ratio
    // probability". Aa x Aa gives 2 gametes per parent, 4 combinations in 3 genotypes, and 2
    // phenotypes at 1:3.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("unique");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("gametes 1") << 1 << "2"
                               << "2" << QStringList{"a 1 50", "A 1 50"};
    QTest::newRow("gametes 2") << 2 << "2"
                               << "2" << QStringList{"a 1 50", "A 1 50"};
    QTest::newRow("genotypes") << 3 << "4"
                               << "3" << QStringList{"aa 1 25", "Aa 2 50", "AA 1 25"};
    QTest::newRow("phenotypes") << 4 << "4"
                                << "2" << QStringList{"a 1 25", "A 3 75"};
}

void TestPunnettPage::crossOfAaAndAa() {
    QFETCH(int, type);
    QFETCH(QString, total);
    QFETCH(QString, unique);
    QFETCH(QStringList, rows);
    PageFixture f;
    f.cross("Aa", "Aa", type);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.total(), total);
    QCOMPARE(f.unique(), unique);
    QCOMPARE(f.rows(), rows);
    // The first row is the first result. Fewer than 27 results leave nothing to scroll, so the
    // scroll bar is off with a maximum of 0.
    QCOMPARE(f.shownPosition(0), 1);
    QVERIFY(!f.scroll()->isEnabled());
    QCOMPARE(f.scroll()->maximum(), 0);
    // The cells hold numbers, not preformatted text.
    QCOMPARE(f.results()->item(0, 2)->data(Qt::DisplayRole).type(), QVariant::Double);
}

void TestPunnettPage::emptySecondParentCrossesTheFirstWithItself() {
    PageFixture f;
    // Spaces around the first parent are trimmed. An empty second parent crosses the first with
    // itself, and the field is not filled in.
    f.cross("  Aa ", "", 3);
    QCOMPARE(f.rows(), (QStringList{"aa 1 25", "Aa 2 50", "AA 1 25"}));
    QCOMPARE(f.get<QLineEdit>("lineEdit_SecondParentGenotype")->text(), QString());
    // The other way round: an empty first parent takes the second.
    f.cross("", "Aa", 4);
    QCOMPARE(f.rows(), (QStringList{"a 1 25", "A 3 75"}));
}

void TestPunnettPage::refusesWhenBothParentsAreEmpty() {
    PageFixture f;
    f.cross("Aa", "Aa", 3);
    // A good cross comes first, so the refusal can be seen to empty Total and Unique. Parents made
    // only of spaces count as empty.
    f.cross("  ", "", 3);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{initRefusal()});
    QCOMPARE(f.total(), QString());
    QCOMPARE(f.unique(), QString());
}

void TestPunnettPage::syntaxErrorShowsBothMessagesInOrder() {
    PageFixture f;
    // "A(a" cannot be split. The first box names the parent and its text, the general refusal
    // follows, and no rows are shown.
    f.cross("A(a", "Aa", 3);
    const QList<MessageBox::Message> expected = {
        {"Punnett Squre Calculator", "Exception in first parent genotype: A(a"}, initRefusal()};
    QCOMPARE(f.seams.messages(), expected);
    QCOMPARE(f.rows(), QStringList());

    // Fixing the text makes the next calculation build new models.
    f.cross("Aa", "Aa", 3);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.unique(), QString("3"));
}

void TestPunnettPage::twelveBlocksFillCountsAndScrollBar() {
    PageFixture f;
    const QString parent = "AaBbCcDdEeFfGgHhIiJjKkLl";
    // Twelve heterozygous blocks give 3^12 = 531441 genotypes out of 4^12 = 16777216 combinations,
    // shown with six significant digits.
    f.cross(parent, parent, 3);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.unique(), QString("531441"));
    QCOMPARE(f.total(), QString("1.67772e+07"));
    QVERIFY(f.scroll()->isEnabled());
    // The last page starts at 531441 - 27 = 531414 and shows results 531415 to 531441.
    QCOMPARE(f.scroll()->maximum(), 531414);
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(f.rows().size(), 27);
    // The first genotype is 1 of 16777216 combinations: 100 / 16777216 = 5.96046e-06 per cent.
    QCOMPARE(f.rows().first(), QString("aabbccddeeffgghhiijjkkll 1 5.96046e-06"));
}

void TestPunnettPage::pagingShowsTheReleasedPage() {
    PageFixture f;
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    QCOMPARE(f.unique(), QString("100"));
    // 100 results in pages of 27: the last page starts at value 100 - 27 = 73 and shows results 74
    // to 100.
    QCOMPARE(f.scroll()->maximum(), 73);
    QCOMPARE(f.shownPosition(0), 1);

    // While the handle is dragged nothing is computed; the released position is.
    f.scroll()->setSliderDown(true);
    // While the slider is down, moving it changes the slider position but not the value, so the
    // page still starts at result 1.
    f.scroll()->setSliderPosition(40);
    QCOMPARE(f.shownPosition(0), 1);
    f.scroll()->setSliderDown(false);
    QCOMPARE(f.scroll()->value(), 40);
    // The released value of 40 makes result 41 the first row.
    QCOMPARE(f.shownPosition(0), 41);

    // The last page: results 27 down to 1, the first result last.
    QTest::keyClick(f.scroll(), Qt::Key_End);
    // End moves the value to the maximum.
    QCOMPARE(f.scroll()->value(), 73);
    QCOMPARE(f.shownPosition(0), 74);
    QCOMPARE(f.shownPosition(26), 100);
    QCOMPARE(f.rows().size(), 27);
    QCOMPARE(f.rows().last(), QString("AAAABBBB<C1><C3> 1 0.0976563"));

    // A recalculation starts at the first page again.
    f.calculate();
    // Calculating again with the same inputs brings the scroll bar back to the top.
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(f.shownPosition(0), 1);
}

void TestPunnettPage::enterCalculatesFromEveryInput_data() {
    // Each row is named by the object name of the widget that gets Return.
    QTest::addColumn<QString>("input");
    for (const char* input : {"lineEdit_FirstParentGenotype", "lineEdit_SecondParentGenotype", "radioButton_Genotypes",
                              "checkBox_RandomStatistic", "spinBox_AllelStep", "spinBox_SampleSize",
                              "tableWidget_Results"})
        QTest::newRow(input) << input;
}

void TestPunnettPage::enterCalculatesFromEveryInput() {
    QFETCH(QString, input);
    PageFixture f;
    f.setParents("Aa", "Aa");
    f.selectType(3);
    QTest::keyClick(f.get<QWidget>(qPrintable(input)), Qt::Key_Return);
    QCOMPARE(f.unique(), QString("3"));
    QCOMPARE(f.rows(), (QStringList{"aa 1 25", "Aa 2 50", "AA 1 25"}));
    // The keypad's Enter too.
    f.get<QPushButton>("pushButton_ClearResults")->click();
    // The keypad key arrives as Key_Enter with KeypadModifier, not as Return.
    QTest::keyClick(f.get<QWidget>(qPrintable(input)), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.unique(), QString("3"));
}

// A push button with the focus takes Enter itself; on the Find tab Enter finds.
void TestPunnettPage::enterClicksTheFocusedButtonAndFindsOnTheFindTab() {
    PageFixture f;
    f.page.show();
    // Key events go to the focused widget of the active window, so the page is made active first.
    QApplication::setActiveWindow(&f.page);
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    f.cross("Aa", "Aa", 3);
    auto* clear = f.get<QPushButton>("pushButton_ClearResults");
    clear->setFocus();
    // Return on the focused Clear button clicks Clear instead of calculating, so Unique goes
    // empty.
    QTest::keyClick(clear, Qt::Key_Return);
    QCOMPARE(f.unique(), QString());

    f.cross("Aa", "Aa", 3);
    f.get<QTabWidget>("tabWidget")->setCurrentIndex(1);
    f.choose(0, "Aa");
    auto* combinations = f.get<QTableWidget>("tableWidget_ObjectsCombinations");
    // The focus opens the cell's choices; the first Enter takes the choice, the next one finds.
    combinations->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call
    QCOMPARE(f.frequency(), QString());
    QCOMPARE(QApplication::focusWidget(), combinations);
    QTest::keyClick(combinations, Qt::Key_Return);
    // Aa is 2 of the 4 combinations: ratio 2 and frequency 50 per cent.
    QCOMPARE(f.frequency(), QString("50"));
    QCOMPARE(f.ratio(), QString("2"));
    QCOMPARE(f.unique(), QString("3")); // found, not calculated again
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::tabWalksTheCrossInOrder() {
    PageFixture f;
    f.page.show();
    QApplication::setActiveWindow(&f.page);
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    f.cross("AaBbCcDd", "AaBbCcDd", 3); // 81 results: the scroll bar takes part
    f.get<QLineEdit>("lineEdit_FirstParentGenotype")->setFocus();
    // The starting widget plus each of the 11 stops after it, 12 names in all.
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // The type buttons are one stop (the arrow keys move between them).
    QVERIFY2(walked.value(2).startsWith("radioButton_"), qPrintable(walked.join(' ')));
    walked.removeAt(2);
    QCOMPARE(walked, (QStringList{"lineEdit_FirstParentGenotype", "lineEdit_SecondParentGenotype",
                                  "checkBox_TraitsPhenotypes", "spinBox_AllelStep", "checkBox_RandomStatistic",
                                  "spinBox_SampleSize", "pushButton_CalculateResults", "pushButton_ClearResults",
                                  "qt_tabwidget_tabbar", "tableWidget_Results", "verticalScrollBar_Results"}));
}

// With the focus in the results table, PageUp, PageDown, Home and End page through the whole
// list, and the arrow keys go on past the page's first and last rows.
void TestPunnettPage::pagingKeysOfTheResultsTable() {
    PageFixture f;
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    QTableWidget* table = f.results();
    // The table takes the focus both by click and by Tab, so its keys can page.
    QCOMPARE(table->focusPolicy(), Qt::StrongFocus);
    const auto press = [&](Qt::Key key) { QTest::keyClick(table, key); };
    press(Qt::Key_PageDown);
    // PageDown moves one page of 27.
    QCOMPARE(f.scroll()->value(), 27);
    QCOMPARE(f.shownPosition(0), 28);
    press(Qt::Key_End);
    QCOMPARE(f.scroll()->value(), 73);
    QCOMPARE(f.shownPosition(26), 100);
    // At the end PageDown stays at 73, the maximum.
    press(Qt::Key_PageDown);
    QCOMPARE(f.scroll()->value(), 73);
    press(Qt::Key_PageUp);
    // 73 - 27 = 46.
    QCOMPARE(f.scroll()->value(), 46);
    press(Qt::Key_Home);
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(f.shownPosition(0), 1);
    press(Qt::Key_PageUp);
    QCOMPARE(f.scroll()->value(), 0);

    table->setCurrentCell(26, 0);
    // Down on the page's last row moves the list by one result, and the current row stays on the
    // page's last row.
    press(Qt::Key_Down);
    QCOMPARE(f.scroll()->value(), 1);
    QCOMPARE(table->currentRow(), 26);
    table->setCurrentCell(0, 0);
    // Up on the first row of the first page has nowhere to go, so nothing changes.
    press(Qt::Key_Up);
    QCOMPARE(f.scroll()->value(), 0);
    press(Qt::Key_Up);
    QCOMPARE(f.scroll()->value(), 0);
    press(Qt::Key_Down); // inside the page: only the row moves
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::wheelPagesAndTheLineSaysWhichRows() {
    PageFixture f;
    QCOMPARE(f.range(), QString());
    f.cross("AaBbCcDd", "AaBbCcDd", 3);
    QCOMPARE(f.range(), QString("Rows 1-27 of 81"));
    QWidget* viewport = f.results()->viewport();
    const auto wheel = [&](int angle) {
        // The event carries no pixel delta and an angle delta of (0, angle). 120 is one notch, and
        // a negative angle scrolls down.
        QWheelEvent event(QPointF(20, 20), viewport->mapToGlobal(QPoint(20, 20)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    };
    wheel(-120); // one notch down: the standard three lines
    // One notch moves three results, and the line shows rows value + 1 to value + 27.
    QCOMPARE(f.scroll()->value(), 3);
    QCOMPARE(f.shownPosition(0), 4);
    QCOMPARE(f.range(), QString("Rows 4-30 of 81"));
    wheel(120);
    QCOMPARE(f.scroll()->value(), 0);
    QTest::keyClick(f.results(), Qt::Key_PageDown);
    // Rows 27 + 1 = 28 to 54.
    QCOMPARE(f.range(), QString("Rows 28-54 of 81"));
    QTest::keyClick(f.results(), Qt::Key_End);
    // The last page: 81 - 27 + 1 = 55 to 81.
    QCOMPARE(f.range(), QString("Rows 55-81 of 81"));
    // A short list: the wheel changes nothing.
    f.cross("Aa", "Aa", 3);
    wheel(-120);
    // Three results fit on one page, so there is nothing to scroll.
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(f.range(), QString("Rows 1-3 of 3"));
    f.get<QPushButton>("pushButton_ClearResults")->click();
    QCOMPARE(f.range(), QString());
}

// Copy puts the selected rows on the clipboard as tab-separated lines, Copy all every row, and
// Export CSV writes the file `punnett cross --format csv` prints, byte for byte.
void TestPunnettPage::copyAndExportTheResults() {
    PageFixture f;
    f.show();
    f.cross("Aa", "Aa", 3);
    QTableWidget* table = f.results();
    QMenu* menu = f.openMenu(table, 1);
    QCOMPARE(menu->actions().size(), 6); // a separator before the parents
    // The right click selected the row it was on.
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    f.menuAction("action_Copy")->trigger();
    // One line per selected row, with cells separated by tabs; numbers print without trailing
    // zeros.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Aa\t2\t50\n"));
    table->selectAll();
    f.menuAction("action_Copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("aa\t1\t25\nAa\t2\t50\nAA\t1\t25\n"));
    table->clearSelection();
    // Copy all takes every row, whatever is selected. trigger() opens the menu first, so its
    // actions are set for row 0.
    f.trigger(table, 0, "action_CopyAll");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("aa\t1\t25\nAa\t2\t50\nAA\t1\t25\n"));
    // Ctrl+C in the table copies the selected rows.
    table->selectRow(2);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("AA\t1\t25\n"));

    // The whole list, also the rows of other pages, through the "Saving file..." dialog.
    f.cross("AaBbCcDdEe<F1><F2>", "AaBbCcDdEe<F1><F3>", 3);
    const QString path = f.seams.tempPath("results.csv");
    FileDialog::setNextAnswer(path);
    f.trigger(table, 3, "action_ExportCsv");
    // The dialog is asked for CSV files.
    QCOMPARE(FileDialog::lastRequest().filter, QString("CSV files (*.csv)"));
    const PunnettRun run = RunPunnett({"cross", "AaBbCcDdEe<F1><F2>", "AaBbCcDdEe<F1><F3>", "--type", "genotypes",
                                       "--format", "csv"});
    QCOMPARE(run.status, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    // The file matches the command line's CSV byte for byte: a heading line and 972 rows.
    QCOMPARE(exported, run.out.toUtf8());
    QCOMPARE(exported.count('\n'), 1 + 972);
    file.close();
    // Copy all gives the same rows, between tabs and without the heading line.
    f.trigger(table, 0, "action_CopyAll");
    // Everything after the heading line, with commas turned into tabs, is exactly what Copy all
    // put on the clipboard.
    QString csvRows = run.out.section('\n', 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), csvRows.replace(',', '\t'));

    // A cancelled export leaves the file as it was.
    SaveProgress::setCancelAtForTests(1);
    FileDialog::setNextAnswer(path);
    // 3^8 = 6561 genotypes.
    f.cross("AaBbCcDdEeFfGgHh", "AaBbCcDdEeFfGgHh", 3); // 6561 rows: more than one step of the dialog
    f.trigger(table, 0, "action_ExportCsv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The earlier export's bytes are still in the file.
    QCOMPARE(file.readAll(), exported);
    file.close();
    // A folder that cannot be written: the page's message.
    FileDialog::setNextAnswer(f.seams.tempPath("missing/results.csv"));
    f.trigger(table, 0, "action_ExportCsv");
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QString("Punnett Squre Calculator"));
    // The message starts with the path and goes on with more text.
    QVERIFY2(messages.first().text.startsWith("Cannot write file: " + f.seams.tempPath("missing/results.csv")),
             qPrintable(messages.first().text));

    // Nothing to copy: the items are off.
    f.get<QPushButton>("pushButton_ClearResults")->click();
    f.openMenu(table, 0);
    for (const char* name : {"action_Copy", "action_CopyAll", "action_ExportCsv", "action_UseAsFirstParent"})
        QVERIFY2(!f.menuAction(name)->isEnabled(), name);
}

// A calculation that is refused leaves the rows of the one before on show, but they are no
// longer the page's to copy, export or take as a parent.
void TestPunnettPage::refusedCalculationLeavesNothingToCopy() {
    PageFixture f;
    f.show();
    f.cross("AA", "aa", 3);
    QCOMPARE(f.rows(), QStringList{"Aa 1 100"});
    f.openMenu(f.results(), 0);
    QVERIFY(f.menuAction("action_Copy")->isEnabled());
    // The second parent cannot be used, so the calculation is refused with at least one box.
    f.cross("AA", "&AAaa%2%&", 3);
    QVERIFY(!f.seams.messages().isEmpty());
    // The rows of the last good cross stay in the table.
    QCOMPARE(f.rows(), QStringList{"Aa 1 100"});
    f.openMenu(f.results(), 0);
    for (const char* name : {"action_Copy", "action_CopyAll", "action_ExportCsv", "action_UseAsFirstParent"})
        QVERIFY2(!f.menuAction(name)->isEnabled(), name);

    // A result whose text is empty (the empty gamete of three copies) is copied like the rest.
    f.cross("&Aaa&", "", 1);
    QCOMPARE(f.results()->item(5, 0)->text(), QString());
    f.trigger(f.results(), 5, "action_Copy");
    // The empty text still takes up its column, so the line starts with a tab.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("\t1\t12.5\n"));
}

void TestPunnettPage::copyAllOfAVeryLongListOffersExport() {
    PageFixture f;
    f.show();
    // 3^11 = 177147 genotypes.
    f.cross("AaBbCcDdEeFfGgHhIiJjKk", "AaBbCcDdEeFfGgHhIiJjKk", 3); // 3^11 = 177147 rows
    QGuiApplication::clipboard()->setText("before");
    // The next question is answered No, so nothing is copied or exported.
    MessageBox::setNextAnswer(false);
    f.trigger(f.results(), 0, "action_CopyAll");
    QCOMPARE(f.seams.messages(),
             (QList<MessageBox::Message>{{"Punnett Square Calculator",
                                          "The list has 177147 rows, more than the 100000 that can be copied at "
                                          "once. Export it to a CSV file instead?"}}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    // Answered Yes, the rows go to a file instead and the clipboard keeps its text.
    MessageBox::setNextAnswer(true);
    const QString path = f.seams.tempPath("long.csv");
    FileDialog::setNextAnswer(path);
    f.trigger(f.results(), 0, "action_CopyAll");
    // Only the question was shown this time.
    QCOMPARE(f.seams.messages().size(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A heading line plus one line per result.
    QCOMPARE(file.readAll().count('\n'), 1 + 177147);
}

// An F1 leads to its F2 in two clicks: a genotype row becomes a parent; rows that are not
// genotypes cannot.
void TestPunnettPage::genotypeRowsBecomeParents() {
    PageFixture f;
    f.show();
    // These parents give a single genotype, AaBb.
    f.cross("(A%10%B)(AB)", "(ab)(ab)", 3);
    QCOMPARE(f.rows(), QStringList{"AaBb 1 100"});
    f.trigger(f.results(), 0, "action_UseAsFirstParent");
    f.trigger(f.results(), 0, "action_UseAsSecondParent");
    // The parent takes the cross's notation for the genotype, "(A%10%B)(ab)", not the row's shown
    // text "AaBb".
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->text(), QString("(A%10%B)(ab)"));
    QCOMPARE(f.get<QLineEdit>("lineEdit_SecondParentGenotype")->text(), QString("(A%10%B)(ab)"));
    f.selectType(4);
    f.calculate();
    // The four phenotypes of that cross, out of 400 in all: 81 + 19 + 19 + 281, so 81 is 20.25 per
    // cent.
    QCOMPARE(f.rows(), (QStringList{"ab 81 20.25", "aB 19 4.75", "Ab 19 4.75", "AB 281 70.25"}));
    f.openMenu(f.results(), 0);
    // Phenotype rows are not genotypes, so they cannot become parents, but copying them still
    // works.
    QVERIFY(!f.menuAction("action_UseAsFirstParent")->isEnabled());
    QVERIFY(!f.menuAction("action_UseAsSecondParent")->isEnabled());
    QVERIFY(f.menuAction("action_Copy")->isEnabled());
    // Two rows selected: which one would it be?
    f.cross("AaBb", "AaBb", 3);
    f.results()->selectAll();
    // With every row selected, the menu cannot tell which row to use.
    f.openMenu(f.results(), 0);
    QVERIFY(!f.menuAction("action_UseAsFirstParent")->isEnabled());
    // A row of a later page.
    f.cross("AaBbCcDd", "AaBbCcDd", 3);
    // End shows the last page, so row 0 holds a result from far down the list.
    QTest::keyClick(f.results(), Qt::Key_End);
    f.trigger(f.results(), 0, "action_UseAsSecondParent");
    QCOMPARE(f.get<QLineEdit>("lineEdit_SecondParentGenotype")->text(),
             f.results()->item(0, 0)->text());
}

void TestPunnettPage::findGenotypesBecomeParentsAndCopy() {
    PageFixture f;
    f.show();
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.cross("YyRr", "YyRr", 5);
    f.get<QTabWidget>("tabWidget")->setCurrentIndex(1);
    f.choose(0, "yellow");
    f.choose(1, "round");
    f.find();
    QTableWidget* genotypes = f.get<QTableWidget>("tableWidget_TraitsGenotypes");
    QCOMPARE(genotypes->rowCount(), 4);
    int yyrr = -1;
    for (int r = 0; r < 4; ++r)
        if (genotypes->item(r, 0)->text() == "YyRr")
            yyrr = r;
    QVERIFY(yyrr >= 0);
    f.trigger(genotypes, yyrr, "action_UseAsFirstParent");
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->text(), QString("YyRr"));
    f.trigger(genotypes, yyrr, "action_Copy");
    // Genotype, ratio 4 of 16, 25 per cent of all, and 4 / 9 = 44.4444 per cent of the yellow
    // round phenotype.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("YyRr\t4\t25\t44.4444\n"));
    const QString path = f.seams.tempPath("genotypes.csv");
    FileDialog::setNextAnswer(path);
    f.trigger(genotypes, 0, "action_ExportCsv");
    const QString csv = TestSeams::readFile(path);
    QVERIFY2(csv.startsWith("genotype,ratio,frequency,within\n"), qPrintable(csv));
    // A heading line plus the four genotypes.
    QCOMPARE(csv.count('\n'), 5);
    QVERIFY(csv.contains("YyRr,4,25,44.4444\n"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::outdatedLineAppearsAndGoes_data() {
    QTest::addColumn<QString>("change");
    // One row per kind of change that must mark the results as outdated.
    for (const char* change : {"first parent", "second parent", "type", "letters", "sample size", "from phenotypes",
                               "simulate", "traits file", "use as parent"})
        QTest::newRow(change) << change;
}

void TestPunnettPage::outdatedLineAppearsAndGoes() {
    QFETCH(QString, change);
    PageFixture f;
    f.show();
    const QString outdated = "Inputs changed: press Calculate to update";
    const auto make = [&] {
        // Each change is one a user could make. "first parent" types "Cc" after the text already
        // there.
        if (change == "first parent")
            QTest::keyClicks(f.get<QLineEdit>("lineEdit_FirstParentGenotype"), "Cc");
        else if (change == "second parent")
            f.get<QLineEdit>("lineEdit_SecondParentGenotype")->clear();
        else if (change == "type")
            f.selectType(4);
        else if (change == "letters")
            f.get<QSpinBox>("spinBox_AllelStep")->setValue(2);
        else if (change == "sample size")
            f.get<QSpinBox>("spinBox_SampleSize")->setValue(10);
        else if (change == "from phenotypes")
            f.get<QCheckBox>("checkBox_TraitsPhenotypes")->click();
        else if (change == "simulate")
            f.get<QCheckBox>("checkBox_RandomStatistic")->click();
        else if (change == "traits file")
            f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
        else
            f.trigger(f.results(), 0, "action_UseAsFirstParent");
    };
    f.setParents("AaBb", "AaBb");
    f.selectType(3);
    // A sample size is set before calculating, so changing it to 10 later counts as a change.
    f.get<QSpinBox>("spinBox_SampleSize")->setValue(5);
    QCOMPARE(f.outdated(), QString()); // nothing calculated yet
    f.calculate();
    QCOMPARE(f.outdated(), QString());
    make();
    // Any of these changes made after a calculation shows the line.
    QCOMPARE(f.outdated(), outdated);
    QVERIFY(!f.rows().isEmpty()); // the last results stay, marked
    f.calculate();
    QCOMPARE(f.outdated(), QString());
    // Clear ends it too, and changes after Clear have nothing to mark.
    f.setParents("AaBb", "AaBb");
    f.selectType(3);
    f.calculate();
    // setText, not only typing, marks the results too.
    f.get<QLineEdit>("lineEdit_FirstParentGenotype")->setText("Aa");
    QCOMPARE(f.outdated(), outdated);
    f.get<QPushButton>("pushButton_ClearResults")->click();
    QCOMPARE(f.outdated(), QString());
    // After Clear there are no results left to mark.
    f.get<QLineEdit>("lineEdit_FirstParentGenotype")->setText("Bb");
    QCOMPARE(f.outdated(), QString());
}

void TestPunnettPage::simulatingWithoutASampleIsExplained() {
    PageFixture f;
    f.setParents("Aa", "Aa");
    f.selectType(3);
    f.simulate(0);
    // Simulating with a sample of 0 calculates nothing, and the reason goes to the outdated line
    // rather than to a message box.
    f.calculate();
    QCOMPARE(f.rows(), QStringList());
    QCOMPARE(f.outdated(), QString("Simulate statistic needs a sample size above 0: set Size and press Calculate"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    // Setting a sample size turns that line into the ordinary outdated one.
    f.get<QSpinBox>("spinBox_SampleSize")->setValue(40);
    QCOMPARE(f.outdated(), QString("Inputs changed: press Calculate to update"));
    f.calculate();
    QCOMPARE(f.outdated(), QString());
    QCOMPARE(f.rows().size(), 3);
    // From the Traits tab, Calculate shows the results.
    f.get<QTabWidget>("tabWidget")->setCurrentIndex(2);
    f.calculate();
    QCOMPARE(f.get<QTabWidget>("tabWidget")->currentIndex(), 0);
    f.get<QTabWidget>("tabWidget")->setCurrentIndex(1);
    f.calculate();
    QCOMPARE(f.get<QTabWidget>("tabWidget")->currentIndex(), 1);
}

void TestPunnettPage::everyInputSaysWhatItTakes() {
    PageFixture f;
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->placeholderText(),
             QString("AaBb x AaBb: type AaBb"));
    QVERIFY(!f.get<QLineEdit>("lineEdit_SecondParentGenotype")->placeholderText().isEmpty());
    for (const char* input : {"lineEdit_FirstParentGenotype", "lineEdit_SecondParentGenotype",
                              "radioButton_GametesFirst", "radioButton_GametesSecond", "radioButton_Genotypes",
                              "radioButton_Phenotypes", "radioButton_TraitsPhenotypes", "checkBox_TraitsPhenotypes",
                              "spinBox_AllelStep", "checkBox_RandomStatistic", "spinBox_SampleSize",
                              "toolButton_InsertFirstParent", "toolButton_EraseSecondParent"})
        QVERIFY2(f.get<QWidget>(input)->toolTip().size() > 12, input);
    // Numbers stand to the right of their columns.
    f.cross("Aa", "Aa", 3);
    // Number columns align right; the text column does not.
    QCOMPARE(f.results()->item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(f.results()->item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(f.results()->item(0, 0)->textAlignment() & Qt::AlignRight, 0);
}

void TestPunnettPage::refusesMoreThanTheTableCanList() {
    PageFixture f;
    // A good 100-result cross, scrolled to 10, comes first, so the refusal can be seen to turn the
    // scroll bar off and empty the rows.
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    f.scroll()->setValue(10);
    f.cross(twentyBlocks(), twentyBlocks(), 3);
    const MessageBox::Message refusal = {
        "Punnett Squre Calculator",
        "Programm cannot print data because number of unique objects more then 2147483647"};
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{refusal});
    // 3^20 and 4^20 are still counted and shown; only listing them is refused.
    QCOMPARE(f.unique(), QString("3486784401"));
    QCOMPARE(f.total(), QString("1.09951e+12"));
    QVERIFY(!f.scroll()->isEnabled());
    QCOMPARE(f.rows(), QStringList());

    // With the simulator on it is refused before anything is drawn.
    f.simulate(1000);
    f.calculate();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{refusal});
    // The counter stays at 0 because the refusal comes before any sample is drawn.
    QCOMPARE(f.get<QSpinBox>("spinBox_Counter")->value(), 0);

    const QString path = f.seams.tempPath("refused.txt");
    f.saveAs(path);
    const MessageBox::Message saveRefusal = {
        "Punnett Squre Calculator",
        "Programm cannot save data because number of unique objects more then 2147483647"};
    // Saving is refused with its own text, and the file stays empty.
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{saveRefusal});
    QCOMPARE(TestSeams::readFile(path), QString());
}

void TestPunnettPage::traitPhenotypesOfTooManyResultsAreRefused() {
    PageFixture f;
    // Two rules: A names the dominant phenotype and "a a" the recessive one.
    f.openTraits(f.writeTraits("one.txt", "A:dominant\na a:recessive\n"));
    f.simulate(1000);
    f.cross(twentyBlocks(), twentyBlocks(), 5);
    // Refused before anything is named or drawn.
    QCOMPARE(f.seams.messages(),
             (QList<MessageBox::Message>{
                 {"Punnett Squre Calculator",
                  "Programm cannot print data because number of unique objects more then 2147483647"},
                 initRefusal()}));
    QCOMPARE(f.get<QSpinBox>("spinBox_Counter")->value(), 0);
    QCOMPARE(f.rows(), QStringList());
    // The same traits name a smaller cross afterwards.
    // (Its sample size of 1000 still replaces the total of 4.)
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(false);
    f.cross("Aa", "Aa", 5);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    // The sample of 1000 splits 1:3 into 250 and 750.
    QCOMPARE(f.rows(), (QStringList{"recessive 250 25", "dominant 750 75"}));
}

void TestPunnettPage::sampleSizeReplacesTheTotal() {
    PageFixture f;
    f.get<QSpinBox>("spinBox_SampleSize")->setValue(100);
    f.cross("AaBb", "AaBb", 4);
    QCOMPARE(f.total(), QString("100"));
    // A sample of 100, above the total of 16, scales each ratio: 1/16 x 100 = 6.25, 3/16 x 100 =
    // 18.75 and 9/16 x 100 = 56.25.
    QCOMPARE(f.rows(), (QStringList{"ab 6.25 6.25", "Ab 18.75 18.75", "aB 18.75 18.75", "AB 56.25 56.25"}));
    // A sample smaller than the total leaves it alone.
    f.get<QSpinBox>("spinBox_SampleSize")->setValue(10);
    f.calculate();
    QCOMPARE(f.total(), QString("16"));
}

void TestPunnettPage::simulatorCountsAddUpToTheSample() {
    PageFixture f;
    f.simulate(1000);
    f.cross("Aa", "Aa", 4);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.get<QSpinBox>("spinBox_Counter")->value(), 1000);
    QCOMPARE(f.total(), QString("1000"));
    QTableWidget* table = f.results();
    QCOMPARE(f.rows().size(), 2);
    int sum = 0;
    for (int r = 0; r < 2; ++r) {
        const int count = table->item(r, 1)->data(Qt::DisplayRole).toInt();
        // Each probability is the count's share of the 1000, in per cent.
        QCOMPARE(table->item(r, 2)->data(Qt::DisplayRole).toDouble(), count / 1000.0 * 100.0);
        sum += count;
    }
    QCOMPARE(sum, 1000);

    // Find reads the simulated count.
    f.find();
    // Find's preset choice is A, the second row in the a, A order.
    const int countOfA = table->item(1, 1)->data(Qt::DisplayRole).toInt();
    QCOMPARE(f.ratio(), QString::number(countOfA));
    // The frequency is the simulated count over 1000, in per cent, with six significant digits.
    QCOMPARE(f.frequency(), QString::number(countOfA / 1000.0 * 100.0, 'g', 6));
}

void TestPunnettPage::simulatorLetsPendingEventsRun() {
    PageFixture f;
    f.simulate(200000);
    f.setParents("AaBb", "AaBb");
    f.selectType(3);
    auto* counter = f.get<QSpinBox>("spinBox_Counter");
    auto* calculate = f.get<QPushButton>("pushButton_CalculateResults");
    int counterSeen = -1;
    // The queued call runs only when events are processed. click() does not process them itself,
    // so the call runs only if the simulator lets events run partway through.
    QMetaObject::invokeMethod(
        counter, [&] { counterSeen = counter->value(); }, Qt::QueuedConnection);
    calculate->click(); // no event processing of its own: only the simulator lets events run
    QVERIFY(counterSeen >= 0);
    // It saw the counter below the sample of 200000, so it ran during the simulation.
    QVERIFY(counterSeen < 200000);
    QCOMPARE(counter->value(), 200000);
    // AaBb x AaBb gives 9 genotypes.
    QCOMPARE(f.rows().size(), 9);
}

void TestPunnettPage::simulatedViewWithoutSimulationShowsNothing() {
    PageFixture f;
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    QCOMPARE(f.rows().size(), 27);
    // Turned on after the calculation: no simulation belongs to it, so no page shows rows.
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
    // Moving the scroll bar asks for a page of simulated rows, and none exist.
    f.scroll()->setValue(5);
    QCOMPARE(f.rows(), QStringList());
    // Sample size 0: no simulation, no rows, no message; Find cannot find the object.
    f.calculate();
    QCOMPARE(f.rows(), QStringList());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    f.find();
    const MessageBox::Message notFound = {"Punnett Square Calculator", "Cannot find this object!"};
    // Find has no simulated count to read, so the object is not found.
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{notFound});
    QCOMPARE(f.frequency(), QString());
}

void TestPunnettPage::lettersInAllelAloneReusesTheModels() {
    PageFixture f;
    f.cross("AaBb", "AaBb", 1);
    QCOMPARE(f.unique(), QString("4"));
    // Two letters per allele would make one block of alleles "Aa" and "Bb"; the models of the
    // last build stay until a parent text changes.
    f.get<QSpinBox>("spinBox_AllelStep")->setValue(2);
    f.calculate();
    QCOMPARE(f.unique(), QString("4"));
    // Retyping the parents counts as a change to their text even though it is the same, so the
    // models are rebuilt with two letters per allele: one block, with gametes "Aa" and "Bb".
    f.cross("AaBb", "AaBb", 1);
    QCOMPARE(f.unique(), QString("2"));
    QCOMPARE(f.rows(), (QStringList{"Bb 1 50", "Aa 1 50"}));
}

void TestPunnettPage::clearEmptiesThePage() {
    PageFixture f;
    // A sample size is set so that Clear can be seen to put it back to 0.
    f.get<QSpinBox>("spinBox_SampleSize")->setValue(100);
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    f.find();
    // Moved off the first page, so Clear can be seen to put the value back to 0.
    f.scroll()->setValue(10);
    QTest::mouseClick(f.get<QPushButton>("pushButton_ClearResults"), Qt::LeftButton);
    QCOMPARE(f.rows(), QStringList());
    // The header goes back to its first caption.
    QCOMPARE(f.results()->horizontalHeaderItem(0)->text(), QString("Type"));
    QVERIFY(!f.scroll()->isEnabled());
    QCOMPARE(f.scroll()->value(), 0);
    QCOMPARE(f.total(), QString());
    QCOMPARE(f.unique(), QString());
    QCOMPARE(f.frequency(), QString());
    QCOMPARE(f.get<QTableWidget>("tableWidget_ObjectsCombinations")->rowCount(), 0);
    QCOMPARE(f.get<QSpinBox>("spinBox_SampleSize")->value(), 0);

    // Nothing is left to save; the next calculation builds everything anew.
    const QString path = f.seams.tempPath("cleared.txt");
    f.saveAs(path);
    // Nothing is calculated, so the save writes an empty file.
    QCOMPARE(TestSeams::readFile(path), QString());
    f.calculate();
    // The parents and the type are still set, so Calculate fills a full page again.
    QCOMPARE(f.rows().size(), 27);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::findObject_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("ratio");
    // Each row gives the parent crossed with itself, the type, row 0's choices, the text chosen
    // for each Find row, and the expected frequency and ratio.
    QTest::newRow("Aa genotype") << "Aa" << 3 << QStringList{"AA", "Aa", "aa"} << QStringList{"Aa"} << "50"
                                 << "2";
    // For AaBb phenotypes, A with B is 9 of 16 (56.25 per cent) and A with b is 3 of 16 (18.75).
    QTest::newRow("phenotype A B") << "AaBb" << 4 << QStringList{"A", "a"} << QStringList{"A", "B"} << "56.25"
                                   << "9";
    QTest::newRow("phenotype A b") << "AaBb" << 4 << QStringList{"A", "a"} << QStringList{"A", "b"} << "18.75"
                                   << "3";
}

void TestPunnettPage::findObject() {
    QFETCH(QString, parent);
    QFETCH(int, type);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, chosen);
    QFETCH(QString, frequency);
    QFETCH(QString, ratio);
    PageFixture f;
    f.cross(parent, parent, type);
    auto* combinations = f.get<QTableWidget>("tableWidget_ObjectsCombinations");
    // One Find row per chosen text, that is, one per block.
    QCOMPARE(combinations->rowCount(), chosen.size());
    // Each cell starts preset to its first choice.
    QCOMPARE(combinations->item(0, 0)->text(), choices.first());
    QCOMPARE(f.findChoices(0), choices);
    for (int row = 0; row < chosen.size(); ++row)
        f.choose(row, chosen.at(row));
    f.find();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.frequency(), frequency);
    QCOMPARE(f.ratio(), ratio);
    // The choices survive paging; Calculate empties the answer and refills the rows.
    f.calculate();
    QCOMPARE(f.frequency(), QString());
    QCOMPARE(f.ratio(), QString());
    QCOMPARE(combinations->item(0, 0)->text(), choices.first());
}

void TestPunnettPage::savesTheBlockByteForByte() {
    PageFixture f;
    const QString path = f.seams.tempPath("results.txt");
    f.cross("Aa", "Aa", 3);
    f.saveAs(path);
    QCOMPARE(FileDialog::lastRequest().caption, QString("Save to file"));
    QCOMPARE(FileDialog::lastRequest().filter, QString("Saving files (*.txt)"));
    // The chosen path is kept for later saves.
    QCOMPARE(f.page.GetFilePath(), path);
    // The block is the heading with a trailing space, a blank line, Total, Unique, a blank line,
    // one line per result as text, ratio and percentage, then a closing blank line.
    const QString genotypes = "Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"
                              "aa 1 (25%)\nAa 2 (50%)\nAA 1 (25%)\n\n";
    QCOMPARE(TestSeams::readFile(path), genotypes);

    // A second save appends a second block; the gametes heading names the first parent.
    f.selectType(1);
    f.calculate();
    // AppendToFile writes to the kept path without asking.
    f.page.AppendToFile();
    QCOMPARE(TestSeams::readFile(path),
             genotypes + "First genotype - Aa gametes: \n\nTotal: 2\nUnique: 2\n\na 1 (50%)\nA 1 (50%)\n\n");
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());

    // A cancelled dialog keeps the path and writes nothing.
    const QString before = TestSeams::readFile(path);
    f.saveAs(QString());
    // An empty answer keeps the earlier path.
    QCOMPARE(f.page.GetFilePath(), path);
    QCOMPARE(TestSeams::readFile(path), before);
}

void TestPunnettPage::saveBeforeCalculatingWritesNothing() {
    PageFixture f;
    const QString path = f.seams.tempPath("empty.txt");
    f.saveAs(path);
    // The file is created even though there is nothing to write into it.
    QVERIFY(QFile::exists(path));
    QCOMPARE(TestSeams::readFile(path), QString());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::cancelledSaveKeepsWhatWasWritten() {
    PageFixture f;
    f.cross("AaAaBbBb<C1><C2>", "AaAaBbBb<C3><C4>", 3);
    // 100 results are saved with progress every 10; cancel once the dialog shows 30.
    SaveProgress::setCancelAtForTests(30);
    const QString path = f.seams.tempPath("cancelled.txt");
    f.saveAs(path);
    const QStringList lines = TestSeams::readFile(path).split('\n');
    // Heading, "", Total, Unique, "", 40 results, the final empty line and the end.
    QCOMPARE(lines.size(), 5 + 40 + 2);
    // The first result line is the first result of the list.
    QCOMPARE(lines.at(5), QString("aaaabbbb<C2><C4> 1 (0.0976563%)"));
    QVERIFY(!lines.at(44).isEmpty());
    QCOMPARE(lines.at(45), QString());
    QCOMPARE(lines.at(46), QString());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::saveReportsFilesItCannotWrite_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << "/nonexistent-folder/results.txt";
    // Writes to /dev/full always fail because the device reports itself full, so this row covers
    // write errors, not only failed opens.
    QTest::newRow("full disk") << "/dev/full";
}

void TestPunnettPage::saveReportsFilesItCannotWrite() {
    QFETCH(QString, path);
    PageFixture f;
    f.cross("Aa", "Aa", 3);
    f.saveAs(path);
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QString("Punnett Squre Calculator"));
    QVERIFY2(messages.first().text.startsWith("Cannot write file: " + path + " "),
             qPrintable(messages.first().text));
    QVERIFY(messages.first().text.size() > QString("Cannot write file: " + path + " ").size());
}

void TestPunnettPage::savedSimulationWithoutCountsHasHeadingOnly() {
    PageFixture f;
    f.cross("Aa", "Aa", 4);
    // Turned on after calculating, so no simulated counts exist and only the heading, Total and
    // Unique are written.
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
    const QString path = f.seams.tempPath("nosim.txt");
    f.saveAs(path);
    QCOMPARE(TestSeams::readFile(path),
             QString("Parents genotypes - Aa X Aa crossing phenotypes: \n\nTotal: 4\nUnique: 2\n\n"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::traitsTypeWithoutTraitsFileIsRefused() {
    PageFixture f;
    // Type 5 needs an open traits file, and without one the page refuses.
    f.cross("Aa", "Aa", 5);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{initRefusal()});
    QCOMPARE(f.rows(), QStringList());
}

void TestPunnettPage::openDialogStartsInTheTraitsFolder_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("English") << "en_US"
                             << "/Traits files";
    QTest::newRow("Russian") << "ru_RU"
                             << "/Traits files/ru_RU";
}

void TestPunnettPage::openDialogStartsInTheTraitsFolder() {
    QFETCH(QString, language);
    QFETCH(QString, folder);
    PageFixture f;
    // The language is read when the dialog opens, so setting it after the page is built still
    // takes effect.
    AppSettings::open()->setValue("punnett/Language", language);
    // An empty answer is a cancelled dialog; only the request is checked.
    f.openTraits(QString());
    QCOMPARE(FileDialog::lastRequest().caption, QString("Open Traits file"));
    QCOMPARE(FileDialog::lastRequest().dir, AppSettings::appDir() + folder);
    QCOMPARE(FileDialog::lastRequest().filter, QString("Traits files (*.txt)"));
    // The starting folder exists.
    QVERIFY(QFileInfo(FileDialog::lastRequest().dir).isDir());
    // Cancelled: nothing changes.
    QCOMPARE(f.traitsName(), QString());
    QCOMPARE(f.get<QTableWidget>("tableWidget_Traits")->rowCount(), 0);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::openShowsBothSectionsOfAnExample() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    // The traits are named after the file, without ".txt".
    QCOMPARE(f.traitsName(), QString("Mendel's peas - seed colour and shape"));
    QCOMPARE(f.get<QLineEdit>("lineEdit_Traits")->toolTip(), f.traitsName());
    QCOMPARE(f.tableRows("tableWidget_Traits"),
             (QStringList{"Y|yellow", "y|green", "|", "R|round", "r|wrinkled"}));
    // One row per gene, preset to its first choice, the dominant homozygote.
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), (QStringList{"Seed colour|YY", "Seed shape|RR"}));
    QCOMPARE(f.geneChoices(0), (QStringList{"YY", "Yy", "yy"}));
    QCOMPARE(f.geneChoices(1), (QStringList{"RR", "Rr", "rr"}));
    // The names and the traits are shown, not edited.
    QTableWidget* genes = f.get<QTableWidget>("tableWidget_GenesCombinations");
    // Name cells are neither editable nor selectable; only the genotype cell can be edited.
    QVERIFY(!(genes->item(0, 0)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable)));
    QVERIFY(genes->item(0, 1)->flags() & Qt::ItemIsEditable);
    QTableWidget* traits = f.get<QTableWidget>("tableWidget_Traits");
    QVERIFY(!(traits->item(0, 1)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable)));
}

void TestPunnettPage::toFirstAndToSecondAssembleTheParent() {
    PageFixture f;
    // The trait "A:x", then three genes between braces: one named with its alleles, one named with
    // a list of genotypes, and one unnamed.
    f.openTraits(f.writeTraits("lists.txt", "A:x\n{\nColor:A a\n!Blood:<IA><IA> <IA><i>\nB b\n}\n"));
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"),
             (QStringList{"Color|AA", "!Blood|<IA><IA>", "|BB"}));
    // A gene given as genotypes offers just those; a gene given as alleles offers every genotype
    // of them.
    QCOMPARE(f.geneChoices(1), (QStringList{"<IA><IA>", "<IA><i>"}));
    QCOMPARE(f.geneChoices(2), (QStringList{"BB", "Bb", "bb"}));

    f.cross("Aa", "Aa", 3);
    QCOMPARE(f.unique(), QString("3"));
    f.chooseGene(0, "Aa");
    f.chooseGene(1, "<IA><i>");
    f.chooseGene(2, "Bb");
    QTest::mouseClick(f.get<QPushButton>("pushButton_ToFirst"), Qt::LeftButton);
    // To First joins the chosen genotypes in row order into the first parent and leaves the second
    // alone.
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->text(), QString("Aa<IA><i>Bb"));
    QCOMPARE(f.get<QLineEdit>("lineEdit_SecondParentGenotype")->text(), QString("Aa"));
    f.chooseGene(0, "aa");
    QTest::mouseClick(f.get<QPushButton>("pushButton_ToSecond"), Qt::LeftButton);
    QCOMPARE(f.get<QLineEdit>("lineEdit_SecondParentGenotype")->text(), QString("aa<IA><i>Bb"));
    QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->text(), QString("Aa<IA><i>Bb"));
    // The new parents are what the next calculation crosses.
    f.selectType(1);
    f.calculate();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    // Aa<IA><i>Bb has 2 x 2 x 2 = 8 gametes.
    QCOMPARE(f.unique(), QString("8"));
}

void TestPunnettPage::emptySectionEmptiesItsTable() {
    PageFixture f;
    const QString both = f.writeTraits("both.txt", "A:yellow\n+:wild\n{\nColor:A a\n}\n");
    const QString traitsOnly = f.writeTraits("traits only.txt", "B:tall\nb:short\n");
    const QString genesOnly = f.writeTraits("genes only.txt", "{\nSize:B b\n}\n");
    f.openTraits(both);
    QCOMPARE(f.tableRows("tableWidget_Traits"), (QStringList{"A|yellow", "+|wild"}));
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), QStringList{"Color|AA"});

    f.openTraits(traitsOnly);
    QCOMPARE(f.traitsName(), QString("traits only"));
    QCOMPARE(f.tableRows("tableWidget_Traits"), (QStringList{"B|tall", "b|short"}));
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), QStringList());
    // With no genes, the parent assembled from them is empty.
    QCOMPARE(ToParentOf(f), QString());

    f.openTraits(genesOnly);
    QCOMPARE(f.tableRows("tableWidget_Traits"), QStringList());
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), QStringList{"Size|BB"});
    // Without a traits section trait phenotypes cannot be named.
    f.cross("Bb", "Bb", 5);
    // Naming phenotypes needs a traits section.
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{initRefusal()});
    QCOMPARE(f.rows(), QStringList());
}

void TestPunnettPage::unreadableFileKeepsTheLoadedOne_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "no such file.txt";
    QTest::newRow("a folder") << "folder.txt";
}

void TestPunnettPage::unreadableFileKeepsTheLoadedOne() {
    QFETCH(QString, name);
    PageFixture f;
    // A folder named folder.txt, for the row that opens a folder as a file.
    QVERIFY(QDir(f.seams.tempPath(QString())).mkpath("folder.txt"));
    f.openTraits(exampleTraits("ABO blood groups.txt"));
    const QStringList traits = f.tableRows("tableWidget_Traits");
    const QString missing = f.seams.tempPath(name);
    f.openTraits(missing);
    const QList<MessageBox::Message> messages = f.seams.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QString("Punnett Squre Calculator"));
    QVERIFY2(messages.first().text.startsWith("Cannot read file: " + missing + " "),
             qPrintable(messages.first().text));
    // More text follows the path: the reason.
    QVERIFY(messages.first().text.size() > QString("Cannot read file: " + missing + " ").size());
    // The loaded file stays, under its own name.
    QCOMPARE(f.traitsName(), QString("ABO blood groups"));
    QCOMPARE(f.tableRows("tableWidget_Traits"), traits);
    // The table still shows the example's gene.
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), QStringList{"ABO gene|<IA><IA>"});
}

void TestPunnettPage::binaryFileIsRefusedByTheCalculation() {
    PageFixture f;
    QByteArray data("\x00\x01\x02\n{\n\xff\xfe:\x00\n", 11);
    for (int b = 0; b < 4096; ++b)
        data.append(char((b * 37) & 0xFF));
    f.openTraits(f.writeTraits("binary.txt", data));
    // The file opens without a box, and its name is the file name without ".txt".
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.traitsName(), QString("binary"));
    QVERIFY(f.get<QTableWidget>("tableWidget_Traits")->rowCount() > 0);
    // Whatever the genes table offers, To First pastes text and nothing breaks.
    QTest::mouseClick(f.get<QPushButton>("pushButton_ToFirst"), Qt::LeftButton);
    f.cross("Aa", "Aa", 5);
    // Only the general refusal is shown, and no rows.
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{initRefusal()});
    QCOMPARE(f.rows(), QStringList());
}

void TestPunnettPage::closeForgetsTheFile() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.cross("Aa", "Aa", 3);
    f.closeTraits();
    // The name and its tooltip both go.
    QCOMPARE(f.traitsName(), QString());
    QCOMPARE(f.get<QLineEdit>("lineEdit_Traits")->toolTip(), QString());
    QCOMPARE(f.tableRows("tableWidget_Traits"), QStringList());
    QCOMPARE(f.tableRows("tableWidget_GenesCombinations"), QStringList());
    // With no genes table left, the parent assembled from it is empty.
    QCOMPARE(ToParentOf(f), QString());
    // The last calculation was not of trait phenotypes: its results stay.
    QCOMPARE(f.rows(), (QStringList{"aa 1 25", "Aa 2 50", "AA 1 25"}));
    f.cross("Aa", "Aa", 5);
    // With no file open, type 5 is refused again.
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>{initRefusal()});
}

void TestPunnettPage::namesTraitPhenotypesOfAnExample() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.cross("YyRr", "YyRr", 5);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.total(), QString("16"));
    QCOMPARE(f.unique(), QString("4"));
    // Rows in the page's order, named by the traits file: 9:3:3:1 of 16.
    QCOMPARE(f.rows(), (QStringList{"yellow wrinkled 3 18.75", "yellow round 9 56.25",
                                    "green wrinkled 1 6.25", "green round 3 18.75"}));
    QCOMPARE(f.shownPosition(3), 4);
    QVERIFY(!f.scroll()->isEnabled());
    // Find offers the trait names of each gene group.
    QCOMPARE(f.findChoices(0), (QStringList{"yellow", "green"}));
    QCOMPARE(f.findChoices(1), (QStringList{"round", "wrinkled"}));
}

void TestPunnettPage::fromPhenotypesRenamesTheCross() {
    PageFixture f;
    // Rules on pairs of alleles name whole genotypes.
    f.openTraits(f.writeTraits("zygosity.txt", "A a:heterozygous\nA A:dominant homozygous\na a:recessive\n"));
    f.cross("Aa", "Aa", 5);
    QCOMPARE(f.rows(), (QStringList{"recessive 1 25", "heterozygous 2 50", "dominant homozygous 1 25"}));
    // Named from phenotypes, where each result has one allele, no rule matches.
    f.get<QCheckBox>("checkBox_TraitsPhenotypes")->setChecked(true);
    // From phenotypes, each result has one allele, so no pair rule matches and all 4 combinations
    // fall into "unknown".
    f.calculate();
    QCOMPARE(f.rows(), QStringList{"unknown 4 100"});
    f.get<QCheckBox>("checkBox_TraitsPhenotypes")->setChecked(false);
    f.calculate();
    QCOMPARE(f.rows(), (QStringList{"recessive 1 25", "heterozygous 2 50", "dominant homozygous 1 25"}));
    // A newly opened file renames the same cross.
    f.openTraits(f.writeTraits("colour.txt", "A:yellow\na:green\n"));
    // Opening a file marks the results outdated. The next Calculate uses the new file, whose two
    // rules give 3:1.
    f.calculate();
    QCOMPARE(f.rows(), (QStringList{"yellow 3 75", "green 1 25"}));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::pagesThroughTraitPhenotypes() {
    // Every genotype of four genes named on its own: 81 trait phenotypes.
    QByteArray file;
    for (const char gene : {'A', 'B', 'C', 'D'}) {
        const QByteArray upper(1, gene);
        const QByteArray lower(1, char(gene + 32));
        // Three rules per gene, "A A:A1", "A a:A2" and "a a:A3", so each genotype of the four
        // genes gets its own name, 3^4 = 81 in all.
        file += upper + " " + upper + ":" + upper + "1\n" + upper + " " + lower + ":" + upper + "2\n" +
                lower + " " + lower + ":" + upper + "3\n\n";
    }
    PageFixture f;
    f.openTraits(f.writeTraits("genotypes.txt", file));
    f.cross("AaBbCcDd", "AaBbCcDd", 5);
    QCOMPARE(f.unique(), QString("81"));
    // 4^4 = 256 combinations.
    QCOMPARE(f.total(), QString("256"));
    QVERIFY(f.scroll()->isEnabled());
    // 81 - 27 = 54.
    QCOMPARE(f.scroll()->maximum(), 54);
    // Names are joined with spaces in gene order. Each genotype is 1 of 256, which is 0.390625 per
    // cent.
    QCOMPARE(f.rows().first(), QString("A3 B3 C3 D3 1 0.390625"));
    f.scroll()->setValue(54);
    const QStringList last = f.rows();
    QCOMPARE(last.size(), 27);
    QCOMPARE(last.last(), QString("A1 B1 C1 D1 1 0.390625"));
    QCOMPARE(f.shownPosition(26), 81);
    QCOMPARE(last.first(), QString("A1 B3 C3 D3 1 0.390625"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());

    // "Simulate statistic" turned on after a calculation without a sample: the pages have no
    // rows to show, rather than the rows of the page shown before.
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
    f.scroll()->setValue(10);
    QCOMPARE(f.rows(), QStringList());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::unnamedResultsShowAsUnknown() {
    PageFixture f;
    f.openTraits(f.writeTraits("one.txt", "A:yellow\n"));
    f.cross("Aa", "Aa", 5);
    // aa has no rule, so it shows as unknown.
    QCOMPARE(f.rows(), (QStringList{"yellow 3 75", "unknown 1 25"}));
}

void TestPunnettPage::findsATraitPhenotypeWithItsGenotypes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parents");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QStringList>("genotypes");
    // Genotype rows read "genotype|ratio|percentage ( share within the phenotype )". YyRr is 4 of
    // the 9 yellow round, which gives 44.4444.
    QTest::newRow("peas, yellow round") << "Mendel's peas - seed colour and shape.txt"
                                        << "YyRr" << QStringList{"yellow", "round"} << "56.25"
                                        << "9"
                                        << QStringList{"YyRr|4|25 ( 44.4444 )", "YYRr|2|12.5 ( 22.2222 )",
                                                       "YyRR|2|12.5 ( 22.2222 )", "YYRR|1|6.25 ( 11.1111 )"};
    // The wild-type trait stands for "no other trait": yellow with the coloured (wild) choice
    // is plain yellow; the white gene's "!" trait hides the colour.
    QTest::newRow("squash, wild type")
        << "Summer squash fruit colour - dominant epistasis.txt"
        << "YyWw" << QStringList{"yellow", "coloured"} << "18.75"
        << "3" << QStringList{"Yyww|2|12.5 ( 66.6667 )", "YYww|1|6.25 ( 33.3333 )"};
    // Green with the white trait is 12 of 16, 75 per cent.
    QTest::newRow("squash, white") << "Summer squash fruit colour - dominant epistasis.txt"
                                   << "YyWw" << QStringList{"green", "!white"} << "75"
                                   << "12"
                                   << QStringList{"yyWw|2|12.5 ( 16.6667 )", "YyWw|4|25 ( 33.3333 )",
                                                  "YYWw|2|12.5 ( 16.6667 )", "yyWW|1|6.25 ( 8.33333 )",
                                                  "YyWW|2|12.5 ( 16.6667 )", "YYWW|1|6.25 ( 8.33333 )"};
}

void TestPunnettPage::findsATraitPhenotypeWithItsGenotypes() {
    QFETCH(QString, file);
    QFETCH(QString, parents);
    QFETCH(QStringList, chosen);
    QFETCH(QString, frequency);
    QFETCH(QString, ratio);
    QFETCH(QStringList, genotypes);
    PageFixture f;
    f.openTraits(exampleTraits(file));
    f.cross(parents, parents, 5);
    for (int row = 0; row < chosen.size(); ++row)
        f.choose(row, chosen.at(row));
    f.find();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.frequency(), frequency);
    QCOMPARE(f.ratio(), ratio);
    QCOMPARE(f.tableRows("tableWidget_TraitsGenotypes"), genotypes);

    // A phenotype the cross does not have.
    f.choose(chosen.size() - 1, "purple");
    f.find();
    QCOMPARE(f.seams.messages(),
             (QList<MessageBox::Message>{{"Punnett Square Calculator", "Cannot find this phenotype!"}}));
    // The earlier answer stays.
    QCOMPARE(f.frequency(), frequency);
    // Calculate empties the answer and the genotype table.
    f.calculate();
    QCOMPARE(f.frequency(), QString());
    QCOMPARE(f.tableRows("tableWidget_TraitsGenotypes"), QStringList());
}

void TestPunnettPage::findsASimulatedTraitPhenotype() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.setParents("YyRr", "YyRr");
    f.selectType(5);
    f.simulate(1000);
    f.calculate();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(f.total(), QString("1000"));
    const QStringList rows = f.rows();
    QCOMPARE(rows.size(), 4);
    int sum = 0;
    QString yellowRound;
    for (const QString& row : rows) {
        // Rows read as name, name, count, percentage. These names are two words, so parts 2 and 3
        // are the count and the percentage.
        const QStringList parts = row.split(' ');
        sum += parts.at(2).toInt();
        // With 1000 simulated, a percentage is the count divided by 10.
        QCOMPARE(parts.at(3).toDouble(), parts.at(2).toDouble() / 10.0);
        if (row.startsWith("yellow round "))
            yellowRound = parts.at(2);
    }
    QCOMPARE(sum, 1000);

    f.choose(0, "yellow");
    f.choose(1, "round");
    f.find();
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    const int count = yellowRound.toInt();
    QCOMPARE(f.ratio(), yellowRound);
    QCOMPARE(f.frequency(), QString::number(count / 10.0, 'g', 6));
    // Each genotype gets the phenotype's simulated share in proportion to its frequency; the
    // share within the phenotype is the genotype's exact share, at most 100 per cent.
    QTableWidget* genotypes = f.get<QTableWidget>("tableWidget_TraitsGenotypes");
    QCOMPARE(genotypes->rowCount(), 4);
    double ratioSum = 0.0;
    for (int r = 0; r < 4; ++r)
        ratioSum += genotypes->item(r, 1)->data(Qt::DisplayRole).toDouble();
    QVERIFY(qAbs(ratioSum - count) < 1e-9);
    QCOMPARE(genotypes->item(0, 0)->text(), QString("YyRr"));
    // YyRr gets 4/9 of the simulated percentage, while its exact share within the phenotype stays
    // 44.4444.
    QCOMPARE(genotypes->item(0, 2)->text(), QString::number(count / 10.0 * 4 / 9, 'g', 6) + " ( 44.4444 )");

    // With "Simulate statistic" turned off after the calculation, Find gives the exact answer.
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(false);
    f.find();
    QCOMPARE(f.frequency(), QString("56.25"));
    // The sample of 1000 still replaces the total of 16: 9/16 x 1000 = 562.5.
    QCOMPARE(f.ratio(), QString("562.5"));
}

void TestPunnettPage::simulatedTraitsWithoutASampleShowNothing() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.setParents("Yy", "Yy");
    f.selectType(5);
    f.simulate(0);
    f.calculate();
    QCOMPARE(f.rows(), QStringList());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    f.choose(0, "yellow");
    f.choose(1, "round");
    f.find();
    // Nothing was simulated, so the phenotype cannot be found.
    QCOMPARE(f.seams.messages(),
             (QList<MessageBox::Message>{{"Punnett Square Calculator", "Cannot find this phenotype!"}}));
}

void TestPunnettPage::savesTraitPhenotypesWithGenotypeLines_data() {
    QTest::addColumn<bool>("withGenotypes");
    QTest::addColumn<QString>("lines");
    QTest::newRow("phenotypes only") << false << "yellow 3 (75%)\ngreen 1 (25%)\n";
    // Each genotype line is indented by a tab and gives its ratio, its percentage of all, and its
    // percentage within its phenotype. For example, Yy is 2 of the 3 yellow, 66.6667.
    QTest::newRow("with genotypes") << true
                                    << "yellow 3 (75%)\n\tYy 2 (50% (66.6667%) )\n\tYY 1 (25% (33.3333%) )\n"
                                       "green 1 (25%)\n\tyy 1 (25% (100%) )\n";
}

void TestPunnettPage::savesTraitPhenotypesWithGenotypeLines() {
    QFETCH(bool, withGenotypes);
    QFETCH(QString, lines);
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.cross("Yy", "Yy", 5);
    // The setting is read at the time of saving.
    AppSettings::open()->setValue("punnett/TraitsPhenotypesWithGenotypes", withGenotypes);
    const QString path = f.seams.tempPath("traits.txt");
    f.saveAs(path);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    QCOMPARE(TestSeams::readFile(path),
             "Parents genotypes - Yy X Yy crossing phenotypes: \n\nTotal: 4\nUnique: 2\n\n" + lines + "\n");
}

void TestPunnettPage::savesSimulatedTraitPhenotypes() {
    PageFixture f;
    f.openTraits(exampleTraits("Mendel's peas - seed colour and shape.txt"));
    f.setParents("Yy", "Yy");
    f.selectType(5);
    f.simulate(200);
    f.calculate();
    AppSettings::open()->setValue("punnett/TraitsPhenotypesWithGenotypes", true);
    const QString path = f.seams.tempPath("simulated.txt");
    f.saveAs(path);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    const QStringList lines = TestSeams::readFile(path).split('\n');
    // Heading, "", Total, Unique, "", yellow and its 2 genotypes, green and its genotype, "", end.
    QCOMPARE(lines.size(), 5 + 5 + 2);
    QCOMPARE(lines.at(2), QString("Total: 200"));
    const QStringList rows = f.rows();
    // These rows read "yellow N P" with one-word names, so part 1 is the count. With a sample of
    // 200, the percentage is the count divided by 2.
    const int yellow = rows.at(0).split(' ').at(1).toInt();
    QCOMPARE(lines.at(5), "yellow " + QString::number(yellow) + " (" + QString::number(yellow / 2.0) + "%)");
    QVERIFY2(lines.at(6).startsWith("\tYy ") && lines.at(6).endsWith("% (66.6667%) )"),
             qPrintable(lines.at(6)));
    // Green is all yy, so it has the rest of the 200 and 100 per cent within.
    QCOMPARE(lines.at(9), "\tyy " + QString::number(200 - yellow) + " (" +
                              QString::number((200 - yellow) / 2.0) + "% (100%) )");
    QCOMPARE(lines.at(10), QString());
}

void TestPunnettPage::closingTheFileClearsTraitResults() {
    PageFixture f;
    f.openTraits(exampleTraits("ABO blood groups.txt"));
    f.cross("<IA><i>", "<IB><i>", 5);
    QCOMPARE(f.rows(), (QStringList{"blood group O 1 25", "blood group B 1 25", "blood group AB 1 25",
                                    "blood group A 1 25"}));
    f.closeTraits();
    QCOMPARE(f.rows(), QStringList());
    QCOMPARE(f.total(), QString());
    QCOMPARE(f.unique(), QString());
    // The Find table is emptied too.
    QCOMPARE(f.get<QTableWidget>("tableWidget_ObjectsCombinations")->rowCount(), 0);
    // Nothing is left to save.
    const QString path = f.seams.tempPath("closed.txt");
    f.saveAs(path);
    QCOMPARE(TestSeams::readFile(path), QString());
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

// The naming of 531441 genotypes in the background: a call queued while it runs is made
// before it ends, the inputs that would change it are off and the results it replaces stay on
// show; then it ends and shows its own.
void TestPunnettPage::longCalculationLeavesTheWindowAnswering() {
    PageFixture f;
    f.openTraits(f.writeTraits("twelve.txt", twelveGeneTraits()));
    // This cross runs before HeldCalculation exists, so it is not held.
    f.cross("Aa", "Aa", 3);
    const QStringList before = f.rows();
    QCOMPARE(before.size(), 3);

    HeldCalculation held;
    f.setParents(twelveGenes, twelveGenes);
    f.selectType(5);
    bool queuedRan = false;
    bool runningThen = false;
    auto* calculate = f.get<QPushButton>("pushButton_CalculateResults");
    // Queued, so it runs only when events are processed; it records whether Calculate was off at
    // that moment.
    QMetaObject::invokeMethod(
        &f.page, [&] { queuedRan = true; runningThen = !calculate->isEnabled(); }, Qt::QueuedConnection);
    calculate->click();
    // Waits up to 60 seconds for the worker's first progress report.
    QVERIFY(held.reached.tryAcquire(1, 60000));
    QVERIFY(!calculate->isEnabled());
    QVERIFY(!f.get<QLineEdit>("lineEdit_FirstParentGenotype")->isEnabled());
    QVERIFY(!f.get<QRadioButton>("radioButton_Genotypes")->isEnabled());
    QVERIFY(HeldCalculation::dialogOf(&f.page) != nullptr);
    // Events run while the worker is held, so the queued call runs now, before the job ends.
    QCoreApplication::processEvents();
    QVERIFY(queuedRan);
    QVERIFY(runningThen);
    // The results of the Aa cross are still on show.
    QCOMPARE(f.rows(), before);
    QCOMPARE(f.unique(), QString("3"));

    held.release.release();
    // Released, the job runs on. QTRY lets events run until the page turns Calculate back on.
    QTRY_VERIFY_WITH_TIMEOUT(calculate->isEnabled(), 60000);
    QVERIFY(HeldCalculation::dialogOf(&f.page) == nullptr);
    // 2^12 = 4096 named phenotypes.
    QCOMPARE(f.unique(), QString("4096"));
    QCOMPARE(f.rows().first(), QString("recessiveA recessiveB recessiveC recessiveD recessiveE recessiveF "
                                       "recessiveG recessiveH recessiveI recessiveJ recessiveK recessiveL 1 5.96046e-06"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

// Cancel in the middle of naming: the page shows and saves what it showed before, and its
// flags are as they were (the next calculation names the cross anew).
void TestPunnettPage::cancelledNamingKeepsWhatWasShown() {
    PageFixture f;
    f.openTraits(f.writeTraits("twelve.txt", twelveGeneTraits()));
    // The genotypes of twelve genes; this cross is not held, because HeldCalculation is made
    // later.
    f.cross(twelveGenes, twelveGenes, 3);
    const QStringList before = f.rows();
    // A Find answer, so that it can be seen to be kept.
    f.find();
    const QString frequency = f.frequency();
    QVERIFY(!frequency.isEmpty());

    {
        HeldCalculation held;
        // Type 5 uses the open traits to name the same 531441 genotypes.
        f.selectType(5);
        f.calculate();
        QVERIFY(held.reached.tryAcquire(1, 60000));
        QProgressDialog* dialog = HeldCalculation::dialogOf(&f.page);
        QVERIFY(dialog != nullptr);
        // The progress dialog's only push button is taken as Cancel. It is clicked before the
        // release, so the worker finds the cancel when it goes on.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        held.release.release();
        QTRY_VERIFY_WITH_TIMEOUT(f.get<QPushButton>("pushButton_CalculateResults")->isEnabled(), 60000);
    }
    QCOMPARE(f.rows(), before);
    QCOMPARE(f.unique(), QString("531441"));
    QCOMPARE(f.frequency(), frequency);
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    const QString path = f.seams.tempPath("kept.txt");
    f.saveAs(path);
    // The saved block is still the genotypes of the earlier calculation.
    QVERIFY(TestSeams::readFile(path).startsWith("Parents genotypes - " + twelveGenes + " X " + twelveGenes +
                                                 " crossing genotypes: \n\nTotal: 1.67772e+07\nUnique: 531441\n"));

    // Type 5 is still chosen, so this Calculate names the cross and ends with 4096.
    f.calculate();
    QCOMPARE(f.unique(), QString("4096"));
}

// Cancel in the middle of a simulation: the counter and the results go back to what they were.
void TestPunnettPage::cancelledLongSaveKeepsWhatItWrote() {
    PageFixture f;
    f.cross(twelveGenes, twelveGenes, 3);
    const QString path = f.seams.tempPath("long.txt");
    {
        HeldCalculation held;
        FileDialog::setNextAnswer(path);
        // SaveToFile takes the answered path and writes in the background, and the hook stops the
        // job at its first report.
        f.page.SaveToFile();
        QVERIFY(held.reached.tryAcquire(1, 60000));
        QVERIFY(!f.get<QPushButton>("pushButton_CalculateResults")->isEnabled());
        QProgressDialog* dialog = nullptr;
        // The dialog may appear later than the first report, so the test polls for it.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = HeldCalculation::dialogOf(&f.page)) != nullptr, 60000);
        QCOMPARE(dialog->labelText(), QString("Saving file..."));
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        held.release.release();
        QTRY_VERIFY_WITH_TIMEOUT(f.get<QPushButton>("pushButton_CalculateResults")->isEnabled(), 60000);
    }
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
    // The heading and the counts, some of the result lines, and the final empty line.
    const QStringList lines = TestSeams::readFile(path).split('\n');
    QCOMPARE(lines.at(3), QString("Unique: 531441"));
    QVERIFY(lines.size() > 5 + 2);
    QVERIFY(lines.size() < 5 + 531441 + 2);
    // The first result line of the genotypes.
    QCOMPARE(lines.at(5), QString("aabbccddeeffgghhiijjkkll 1 (5.96046e-06%)"));
    // The last result line before the closing blank line.
    QVERIFY(!lines.at(lines.size() - 3).isEmpty());
    QCOMPARE(lines.at(lines.size() - 2), QString());
    QCOMPARE(lines.last(), QString());

    // Saved again to the end: a whole block follows.
    f.saveAs(path);
    // The new block adds as many lines as newlines it writes: heading, blank, Total, Unique and
    // blank (5), the 531441 results, and the closing blank line (1).
    QCOMPARE(TestSeams::readFile(path).split('\n').size(), lines.size() + 5 + 531441 + 1);
}

void TestPunnettPage::cancelledSimulationKeepsWhatWasShown() {
    PageFixture f;
    f.cross("AaBb", "AaBb", 3);
    const QStringList before = f.rows();
    auto* counter = f.get<QSpinBox>("spinBox_Counter");
    // The counter gets a value of its own, so the cancel can be seen to put it back.
    counter->setValue(7);
    {
        HeldCalculation held;
        f.simulate(2000000);
        f.calculate();
        QVERIFY(held.reached.tryAcquire(1, 60000));
        QProgressDialog* dialog = HeldCalculation::dialogOf(&f.page);
        QVERIFY(dialog != nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        held.release.release();
        QTRY_VERIFY_WITH_TIMEOUT(f.get<QPushButton>("pushButton_CalculateResults")->isEnabled(), 60000);
    }
    // Turned off, so the rows shown are the exact ones again.
    f.get<QCheckBox>("checkBox_RandomStatistic")->setChecked(false);
    QCOMPARE(f.rows(), before);
    QCOMPARE(counter->value(), 7);
    // The exact total of 16 combinations, not the sample.
    QCOMPARE(f.total(), QString("16"));
    QCOMPARE(f.seams.messages(), QList<MessageBox::Message>());
}

void TestPunnettPage::speaksRussian() {
    const QString file = AppSettings::translationFile("ru_RU");
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    // Installed here by hand and removed at the end. The page lives in the block below, so it is
    // gone before the translator is removed.
    QTranslator translator;
    QVERIFY(translator.load(file));
    QCoreApplication::installTranslator(&translator);
    // The warning of a failed naming of trait phenotypes comes from the engine in English; the
    // page shows it in its own language.
    QCOMPARE(QCoreApplication::translate("PunnettSquareCalculator", "Cannot fill phenotypes array!"),
             QString("Не удалось заполнить список фенотипов!"));
    {
        PageFixture f;
        // '&' marks the mnemonic, so it is removed before comparing.
        QCOMPARE(f.get<QPushButton>("pushButton_CalculateResults")->text().remove('&'), QString("Рассчитать"));
        QCOMPARE(f.results()->horizontalHeaderItem(2)->text(), QString("Вероятность (%)"));
        // With both parents empty, the refusal appears in Russian.
        f.cross("", "", 3);
        QCOMPARE(f.seams.messages(),
                 (QList<MessageBox::Message>{
                     {"Калькулятор решётки Пеннета", "Невозможно выполнить расчёт! Неверные данные!"}}));
        f.cross("Aa", "Aa", 3);
        // The Russian line puts an en dash between the row numbers.
        QCOMPARE(f.range(), QString("Строки 1–3 из 3"));
        QCOMPARE(f.menuAction("action_UseAsFirstParent")->text(), QString("Сделать &первым родителем"));
        QCOMPARE(f.get<QLineEdit>("lineEdit_FirstParentGenotype")->placeholderText(),
                 QString("AaBb x AaBb: введите AaBb"));
        f.get<QSpinBox>("spinBox_AllelStep")->setValue(2);
        QCOMPARE(f.outdated(), QString("Исходные данные изменены: нажмите «Рассчитать», чтобы обновить"));
        f.get<QSpinBox>("spinBox_AllelStep")->setValue(1);
        f.calculate();
        const QString path = f.seams.tempPath("ru.txt");
        f.saveAs(path);
        QCOMPARE(FileDialog::lastRequest().caption, QString("Сохранить в файл"));
        QCOMPARE(FileDialog::lastRequest().filter, QString("Файлы результатов (*.txt)"));
        // The saved heading and its labels are translated too.
        QVERIFY(TestSeams::readFile(path).startsWith(
            "Генотипы родителей - Aa X Aa генотипы потомства: \n\nВсего: 4\n"));

        // The Traits tab's messages.
        const QString missing = f.seams.tempPath("none.txt");
        f.openTraits(missing);
        QCOMPARE(FileDialog::lastRequest().caption, QString("Открыть файл признаков"));
        QCOMPARE(FileDialog::lastRequest().filter, QString("Файлы признаков (*.txt)"));
        const QList<MessageBox::Message> messages = f.seams.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QString("Калькулятор решётки Пеннета"));
        QVERIFY2(messages.first().text.startsWith("Не удалось прочитать файл: " + missing + " "),
                 qPrintable(messages.first().text));
        f.openTraits(exampleTraits("ru_RU/Горох Менделя - окраска и форма семян.txt"));
        f.cross("Yy", "Yy", 5);
        // A text that no trait has.
        f.choose(0, "нет такого");
        f.find();
        QCOMPARE(f.seams.messages(),
                 (QList<MessageBox::Message>{{"Калькулятор решётки Пеннета", "Такой фенотип не найден!"}}));
        // A phenotype no rule names, in the table and in the saved block.
        f.openTraits(f.writeTraits("one.txt", "A:жёлтые\n"));
        f.cross("Aa", "Aa", 5);
        QCOMPARE(f.rows(), (QStringList{"жёлтые 3 75", "неизвестно 1 25"}));
        const QString traitsPath = f.seams.tempPath("ru traits.txt");
        f.saveAs(traitsPath);
        QVERIFY(TestSeams::readFile(traitsPath).endsWith("\n\nжёлтые 3 (75%)\nнеизвестно 1 (25%)\n\n"));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestPunnettPage::engineMessagesInRussian_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused"); // "Cannot initialize! Data is wrong!" follows
    // Each row gives the parents, the letters per allele, the type, the first message in Russian
    // with its details kept as given, and whether the general refusal follows.
    QTest::newRow("first parent cannot be split")
        << "A<a"
        << "Aa" << 1 << 3 << QString("Ошибка в генотипе первого родителя: A<a") << true;
    QTest::newRow("second parent cannot be split")
        << "Aa"
        << "A<a" << 1 << 3 << QString("Ошибка в генотипе второго родителя: A<a") << true;
    QTest::newRow("different numbers of genes")
        << "AaBb"
        << "Aa" << 1 << 3 << QString("Число генов в генотипах не совпадает: AaBb Aa") << true;
    QTest::newRow("blocks of different kinds")
        << "Aa"
        << "<A><a>" << 1 << 3 << QString("Неверная запись: Aa <A><a>") << true;
    QTest::newRow("wrong distance") << "(A%nan%B)(a%nan%b)"
                                    << "(ab)(ab)" << 1 << 4
                                    << QString("Неверное расстояние: (A%nan%B)(a%nan%b)") << true;
    // 99 letters per allele cannot build the parents' blocks.
    QTest::newRow("a block that cannot be built")
        << "Aa"
        << "Aa" << 99 << 3 << QString("Ошибка в генах: Aa Aa") << true;
    // Listing is refused without the general refusal after it.
    QTest::newRow("more results than the table lists")
        << twentyBlocks() << "" << 1 << 3
        << QString("Программа не может вывести данные: уникальных объектов больше 2147483647") << false;
}

// The engine's messages are shown in the page's language, with their details as they are.
void TestPunnettPage::engineMessagesInRussian() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, letters);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const TestLanguage shown("ru_RU");
    QVERIFY(shown.loaded());
    {
        PageFixture f;
        // Letters per allele are set before the cross, so this calculation uses them.
        f.get<QSpinBox>("spinBox_AllelStep")->setValue(letters);
        f.cross(first, second, type);
        const QString title = "Калькулятор решётки Пеннета";
        QList<MessageBox::Message> expected{{title, text}};
        if (refused)
            expected.append({title, "Невозможно выполнить расчёт! Неверные данные!"});
        QCOMPARE(f.seams.messages(), expected);
    }
}

// A message added to the engine's table without a translation would reach the Russian page
// in English.
void TestPunnettPage::everyEngineMessageHasARussianText() {
    const TestLanguage shown("ru_RU");
    QVERIFY(shown.loaded());
    const auto translated = [](const char* source) {
        return QCoreApplication::translate(EngineMessages::context, source);
    };
    // Every id after None up to UnexpectedError; an id numbered past UnexpectedError would not be
    // checked.
    for (int i = int(MessageId::None) + 1; i <= int(MessageId::UnexpectedError); ++i) {
        const auto id = MessageId(i);
        const char* text = EngineMessages::textSource(id);
        // A text that comes back unchanged has no Russian entry.
        QVERIFY2(translated(text) != QLatin1String(text), text);
        const char* title = EngineMessages::titleSource(EngineMessages::titleOf(id));
        // Each message's title comes out as the page's Russian title.
        QCOMPARE(translated(title), QString("Калькулятор решётки Пеннета"));
    }
}

QTEST_MAIN(TestPunnettPage)
#include "test_punnettpage.moc"
