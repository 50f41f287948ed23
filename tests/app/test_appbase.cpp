#include "app/base/appsettings.h"
#include "app/base/filedialog.h"
#include "app/base/recordfile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

using AppSettings::Key;
Q_DECLARE_METATYPE(AppSettings::Key)

class TestAppBase : public QObject {
    Q_OBJECT
private slots:
    void appendRecordKeepsContentAndAppends() {
        TestSeams seams;
        const QString path = seams.tempPath("results.txt");
        for (int i = 0; i < 2; ++i) {
            const AppendStatus status = appendRecord(path, [](QTextStream& s) { s << "line\n\n"; });
            QVERIFY(status.ok());
        }
        QCOMPARE(TestSeams::readFile(path), QString("line\n\nline\n\n"));
    }
    void appendRecordReportsFailures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("outcome");
        QTest::newRow("full disk") << "/dev/full" << int(AppendStatus::WriteFailed);
        QTest::newRow("missing folder") << "/nonexistent-folder/x.txt" << int(AppendStatus::OpenFailed);
        QTest::newRow("a folder") << "/tmp" << int(AppendStatus::OpenFailed);
    }
    void appendRecordReportsFailures() {
        QFETCH(QString, path);
        QFETCH(int, outcome);
        const AppendStatus status =
            appendRecord(path, [](QTextStream& s) { s << QString(100000, 'x') << '\n'; });
        QCOMPARE(int(status.outcome), outcome);
        QVERIFY(!status.errorString.isEmpty());
    }

    // What the settings table gives for a stored value: the value itself, or the key's default
    // when nothing is stored or the stored text cannot be used (a hand-edited store).
    void settingsTable_data() {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        QTest::newRow("language default") << Key::Language << "punnett/Language" << none
                                          << QVariant(QLocale::system().name());
        QTest::newRow("language any text") << Key::Language << "punnett/Language" << QVariant("xx")
                                           << QVariant("xx");
        QTest::newRow("help format default") << Key::HelpFormat << "punnett/HelpFormat" << none
                                             << QVariant("qhc");
        QTest::newRow("help format kept as stored")
            << Key::HelpFormat << "punnett/HelpFormat" << QVariant("pdf") << QVariant("pdf");
        QTest::newRow("with genotypes default")
            << Key::TraitsPhenotypesWithGenotypes << "punnett/TraitsPhenotypesWithGenotypes" << none
            << QVariant(false);
        QTest::newRow("type default") << Key::PunnettType << "punnett/Type" << none << QVariant("Phenotypes");
        QTest::newRow("from phenotypes text") << Key::PunnettFromPhenotypes << "punnett/FromPhenotypes"
                                              << QVariant("true") << QVariant(true);
        QTest::newRow("simulate default") << Key::PunnettSimulate << "punnett/RandomStatistic" << none
                                          << QVariant(false);
        QTest::newRow("letters") << Key::PunnettLettersPerAllele << "punnett/LettersInAllel" << QVariant("7")
                                 << QVariant(7);
        QTest::newRow("letters 0") << Key::PunnettLettersPerAllele << "punnett/LettersInAllel" << QVariant(0)
                                   << QVariant(1);
        QTest::newRow("letters 100") << Key::PunnettLettersPerAllele << "punnett/LettersInAllel"
                                     << QVariant(100) << QVariant(1);
        QTest::newRow("letters not a number")
            << Key::PunnettLettersPerAllele << "punnett/LettersInAllel" << QVariant("two") << QVariant(1);
        QTest::newRow("sample largest") << Key::PunnettSampleSize << "punnett/SampleSize"
                                        << QVariant("2147483647") << QVariant(2147483647);
        QTest::newRow("sample beyond int") << Key::PunnettSampleSize << "punnett/SampleSize"
                                           << QVariant("2147483648") << QVariant(0);
        QTest::newRow("sample negative") << Key::PunnettSampleSize << "punnett/SampleSize" << QVariant(-1)
                                         << QVariant(0);
    }
    void settingsTable() {
        QFETCH(Key, key);
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QCOMPARE(AppSettings::keyName(key), name);
        {
            auto store = AppSettings::open();
            store->remove(name);
            if (stored.isValid())
                store->setValue(name, stored);
        }
        QCOMPARE(AppSettings::value(key), expected);
        AppSettings::open()->remove(name);
    }

    // "Save As..." starts in the program's folder when a file can be made there, else in the
    // documents folder (the home folder when there is none).
    void resultsFolderIsOneThatCanBeWritten() {
        TestSeams seams;
        const QString program = seams.tempPath("program");
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(FileDialog::resultsFolder(program), program);
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!documents.isEmpty());
        QDir(documents).removeRecursively();
        QFile file(seams.tempPath("a file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QStringList unwritable{seams.tempPath("missing"), seams.tempPath("a file"),
                                     seams.tempPath("a file") + "/inside", "/proc"};
        for (const QString& folder : unwritable)
            QCOMPARE(FileDialog::resultsFolder(folder), QDir::homePath());
        QVERIFY(QDir().mkpath(documents));
        for (const QString& folder : unwritable)
            QCOMPARE(FileDialog::resultsFolder(folder), documents);
        QVERIFY(QDir(documents).removeRecursively());
    }
};

QTEST_MAIN(TestAppBase)
#include "test_appbase.moc"
