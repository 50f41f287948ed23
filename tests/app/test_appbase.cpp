#include "app/base/appsettings.h"
#include "app/base/filedialog.h"
#include "app/base/recordfile.h"
#include "genetics/punnettcalculation.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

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
    // The record reaches the file the user chose, whatever kind of name it has, and the file
    // keeps its permissions: through a symbolic link the link stays and its target grows, a
    // file with a second hard link grows under both names, a file in a folder that may not be
    // written to still takes the record.
    void appendRecordKeepsTheFileItself_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"plain", "symbolic link", "hard link", "read-only folder"})
            QTest::newRow(kind) << QString(kind);
    }
    void appendRecordKeepsTheFileItself() {
        QFETCH(QString, kind);
        TestSeams seams;
        QDir().mkpath(seams.tempPath("folder"));
        const QString target = seams.tempPath("folder/results.txt");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier\n");
        }
        const QFileDevice::Permissions permissions =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(target, permissions));
        QString path = target;
        QString other; // a second name that sees the same content
        if (kind == "symbolic link") {
            path = seams.tempPath("link.txt");
            QVERIFY(QFile::link(target, path));
        } else if (kind == "hard link") {
            other = seams.tempPath("folder/second name.txt");
            QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        } else if (kind == "read-only folder") {
            QVERIFY(QFile::setPermissions(seams.tempPath("folder"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const AppendStatus status = appendRecord(path, [](QTextStream& s) { s << "line\n\n"; });
        QFile::setPermissions(seams.tempPath("folder"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(status.ok(), qPrintable(status.errorString));
        QCOMPARE(TestSeams::readFile(target), QString("earlier\nline\n\n"));
        if (!other.isEmpty())
            QCOMPARE(TestSeams::readFile(other), QString("earlier\nline\n\n"));
        QCOMPARE(QFile::permissions(target) & 0x7077, permissions);
        if (kind == "symbolic link")
            QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QDir(seams.tempPath("folder")).entryList(QDir::Files | QDir::Hidden).size(), other.isEmpty() ? 1 : 2);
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

    // A save killed at any moment (SIGKILL, in a child process) leaves the results file with
    // what it held before and, after it, nothing but whole lines of the record. The child
    // (recordsaver) appends the block of a cross of 531441 genotypes after 3 MB of earlier
    // results; it is killed once it has told so many of its steps (0: before it starts, 1: when
    // the record begins, then one per progress step), after a pause that spreads the moments
    // between its writes (a kill right after a step lands where it has just written), or not
    // at all.
    void killedSaveLeavesEarlierContentAndWholeLines_data() {
        QTest::addColumn<int>("reports"); // -1: never killed
        QTest::addColumn<int>("pause");   // microseconds between the last report read and the kill
        QTest::newRow("at once") << 0 << 0;
        QTest::newRow("3 ms after the start") << 0 << 3000;
        QTest::newRow("20 ms after the start") << 0 << 20000;
        QTest::newRow("when the record begins") << 1 << 0;
        for (const int steps : {1, 5, 20, 45})
            for (const int pause : {0, 300, 1500})
                QTest::addRow("after %d steps, %d us", steps, pause) << steps + 1 << pause;
        QTest::newRow("not killed") << -1 << 0;
    }
    void killedSaveLeavesEarlierContentAndWholeLines() {
        QFETCH(int, reports);
        QFETCH(int, pause);
        const QString parent = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLl");
        PunnettCalculation calculation;
        PunnettInputs inputs;
        inputs.firstParent = parent;
        inputs.resultType = Genotypes;
        QVERIFY(calculation.prepare(inputs));
        QString record;
        {
            QTextStream stream(&record);
            calculation.writeBlock(stream, false);
        }
        const QByteArray full = record.toUtf8();

        TestSeams seams;
        const QString path = seams.tempPath(QStringLiteral("results.txt"));
        QByteArray earlier;
        for (int i = 0; i < 100000; ++i)
            earlier += "Earlier result " + QByteArray::number(i) + " \xd1\x80\xd0\xb5\xd0\xb7\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), qint64(earlier.size()));
        }

        QProcess child;
        child.start(QStringLiteral(RECORD_SAVER), {path, parent});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        int told = 0;
        while (reports > 0 && told < reports && child.state() == QProcess::Running) {
            if (child.canReadLine() || child.waitForReadyRead(30000))
                while (told < reports && child.canReadLine()) {
                    child.readLine();
                    ++told;
                }
        }
        if (reports >= 0) {
            QThread::usleep(ulong(pause));
            child.kill();
        }
        QVERIFY(child.waitForFinished(60000));
        if (reports < 0)
            QCOMPARE(child.exitCode(), 0);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        QVERIFY2(after.startsWith(earlier), "the earlier content changed");
        const QByteArray rest = after.mid(earlier.size());
        QVERIFY2(rest.isEmpty() || rest.endsWith('\n'),
                 qPrintable(QStringLiteral("a cut line after %1 bytes of the record").arg(rest.size())));
        QVERIFY2(full.startsWith(rest), "not the lines of the record");
        if (reports < 0)
            QCOMPARE(rest.size(), full.size());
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
