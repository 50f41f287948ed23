// The window program's own options: --help and --version answer without a window; anything
// else is left for Qt.
#include "app/commandline.h"
#include "tests/support/punnettrun.h"
#include "version/version.h"

#include <QTest>
#include <QTextStream>

// Checks CommandLine::answer, which returns −1 when the window should start and 0 after printing
// an answer; only the first printed line is compared.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        // The expected version line: program name, the product name in parentheses, then the
        // build's version.
        const QString version = QStringLiteral("vexora-punnett-square-calculator (Vexora Punnett Square Calculator) ") +
                                QStringLiteral(VEXORA_PROJECT_VERSION);
        const QString usage = QStringLiteral("Usage: vexora-punnett-square-calculator [OPTION] [QT-OPTION]...");
        // Rows with −1 print nothing, so their first line is empty.
        QTest::newRow("no arguments") << QStringList() << -1 << QString();
        QTest::newRow("Qt's options") << QStringList{"-style", "fusion", "-reverse"} << -1 << QString();
        QTest::newRow("a file name") << QStringList{"results.txt"} << -1 << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
        // The option is found even after Qt's own options.
        QTest::newRow("--version after Qt's options") << QStringList{"-style", "fusion", "--version"} << 0 << version;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage;
        // With both options, the first in the list decides.
        QTest::newRow("the first of both wins") << QStringList{"--help", "--version"} << 0 << usage;
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QString printed;
        QTextStream out(&printed);
        QCOMPARE(CommandLine::answer(arguments, out), status);
        out.flush();
        // section('\n', 0, 0) is the first line, or an empty string for empty output.
        QCOMPARE(printed.section('\n', 0, 0), firstLine);
    }

    // The window program and the punnett tool print one version.
    void punnettPrintsTheSameVersion() {
        QString printed;
        QTextStream out(&printed);
        QCOMPARE(CommandLine::answer({"--version"}, out), 0);
        out.flush();
        const PunnettRun run = RunPunnett({"--version"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out.section('\n', 0, 0),
                 QStringLiteral("punnett (Vexora Punnett Square Calculator) ") + QStringLiteral(VEXORA_PROJECT_VERSION));
        // Everything after the first line must match, so the two programs differ only in the name.
        QCOMPARE(run.out.section('\n', 1), printed.section('\n', 1));
    }

    // help2man reads the options from the help's "  -x, --name" lines.
    void helpListsItsOptions() {
        const QString help = CommandLine::helpText();
        // The exact two-space indent and the space after each option name are what the man-page
        // reader looks for.
        QVERIFY(help.contains("\n  -h, --help "));
        QVERIFY(help.contains("\n      --version "));
    }
};

// No widgets are built, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
