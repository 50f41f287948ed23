#include "app/base/recordfile.h"
#include "tests/support/testsupport.h"

#include <QTest>
#include <QTextStream>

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
};

QTEST_MAIN(TestAppBase)
#include "test_appbase.moc"
