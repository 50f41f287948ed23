#include "appsettings.h"
#include "comboboxdelegate.h"
#include "punnettsquarecalculator.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

template <class T> T* child(QWidget* page, const char* name) {
    T* widget = page->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no widget %s", name);
    return widget;
}

const char* const radioNames[] = {"radioButton_GametesFirst", "radioButton_GametesSecond",
                                  "radioButton_Genotypes", "radioButton_Phenotypes",
                                  "radioButton_TraitsPhenotypes"};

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
    QVERIFY(!scroll->hasTracking());
    QVERIFY(!scroll->isEnabled());
    QCOMPARE(scroll->pageStep(), 27);
    QCOMPARE(scroll->focusPolicy(), Qt::StrongFocus);
    auto* results = child<QTableWidget>(&page, "tableWidget_Results");
    QCOMPARE(results->rowCount(), 27);
    QCOMPARE(results->columnCount(), 3);
    QCOMPARE(results->horizontalHeaderItem(2)->text(), QString("Probability (%)"));
    QCOMPARE(page.windowTitle(), QString("Punnet Square Calculator"));
}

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
    delegate.SetItemLists({{"AA", "Aa", "aa"}, {"B", "b"}});
    QWidget host;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 50, 17);

    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, option, model.index(0, 0)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(combo != nullptr);
    QVERIFY(!combo->isEditable());
    delegate.setEditorData(combo, model.index(0, 0));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QString("Aa"));
    combo->setCurrentIndex(2);
    delegate.setModelData(combo, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("aa"));
    delegate.updateEditorGeometry(combo, option, model.index(0, 0));
    QCOMPARE(combo->geometry(), option.rect);

    // A cell whose text is not in its row's list: nothing selected, and closing stores "".
    std::unique_ptr<QWidget> second(delegate.createEditor(&host, option, model.index(1, 0)));
    auto* combo2 = qobject_cast<QComboBox*>(second.get());
    delegate.setEditorData(combo2, model.index(1, 0));
    QCOMPARE(combo2->count(), 2);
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

QTEST_MAIN(TestPunnettPage)
#include "test_punnettpage.moc"
