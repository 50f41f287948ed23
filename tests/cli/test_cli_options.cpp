// The rules every `punnett` command reads its arguments by: --help, a repeated option, "--",
// usage errors, and the tool's --version.
#include "cli/cli.h"
#include "tests/support/punnettrun.h"
#include "version/version.h"

#include <QTest>

namespace {

// What each command needs to run, and its synopsis (what a usage error ends with).
struct Command {
    // Matched against the first argument to find a command's row in this table.
    const char* name;
    // The smallest full argument list, command name first, that runs the command successfully.
    QStringList runs;
    // Returns the command's synopsis; help output starts with "Usage: " and it, and a usage error
    // ends with the same text.
    QString (*synopsis)();
};

// One row for each of the seven commands; the data slots loop over it so every command gets the
// same cases.
const Command commands[] = {
    {"cross", {"cross", "Aa"}, Cli::crossUsage},
    {"find", {"find", "Aa", "--object", "A"}, Cli::findUsage},
    {"map", {"map", "--genes", "A/a,B/b", "--amounts", "450,50,50,450"}, Cli::mapUsage},
    {"sex", {"sex", "--ploidy", "2", "--x", "2"}, Cli::sexUsage},
    {"progeny", {"progeny", "--rate", "1", "--confidence", "95"}, Cli::progenyUsage},
    {"square", {"square", "Aa"}, Cli::squareUsage},
    {"test", {"test", "Aa", "--observed", "A=3,a=1"}, Cli::testUsage},
};

} // namespace

class TestCliOptions : public QObject {
    Q_OBJECT
private slots:
    // --help (or -h) anywhere among the options prints the command's usage and exits 0, even
    // after options that would run the command.
    void everyCommandAnswersHelp_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("synopsis");
        for (const Command& command : commands) {
            QTest::addRow("%s --help", command.name) << QStringList{command.name, "--help"} << command.synopsis();
            QTest::addRow("%s -h", command.name) << QStringList{command.name, "-h"} << command.synopsis();
            // A complete runnable list with --help appended must still print usage rather than run
            // the command.
            QTest::addRow("%s ... --help", command.name) << command.runs + QStringList{"--help"}
                                                         << command.synopsis();
        }
    }
    void everyCommandAnswersHelp() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, synopsis);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // The output must start with the synopsis and list --help among the options.
        QVERIFY2(run.out.startsWith("Usage: " + synopsis), qPrintable(run.out));
        QVERIFY(run.out.contains("--help"));
    }

    // The tool's usage holds every command's usage, options included, and --version.
    void toolHelpListsEveryCommand() {
        const PunnettRun run = RunPunnett({"--help"});
        QCOMPARE(run.status, 0);
        for (const Command& command : commands) {
            const PunnettRun own = RunPunnett({command.name, "--help"});
            // The command's help without its 7-character "Usage: " prefix must appear word for
            // word in the tool help.
            QVERIFY2(run.out.contains(own.out.mid(int(qstrlen("Usage: ")))), command.name);
        }
        QVERIFY(run.out.contains("punnett --version"));
    }

    void version() {
        const PunnettRun run = RunPunnett({"--version"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // The version text's first line must be "punnett " followed by the version number.
        QCOMPARE(run.out, Version::text("punnett"));
        QVERIFY(run.out.startsWith("punnett "));
        QVERIFY(run.out.section('\n', 0, 0).endsWith(" " + Version::number()));
    }

    // An option given twice is a usage error for every command, flags and inline values alike.
    void repeatedOptionIsAUsageError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        // A second --type in the inline form still counts as a repeat.
        QTest::newRow("cross --type") << QStringList{"cross", "Aa", "--type", "genotypes", "--type=phenotypes"}
                                      << "--type given twice";
        // Repeating an option is refused even when both values agree.
        QTest::newRow("cross same value twice")
            << QStringList{"cross", "Aa", "--letters", "1", "--letters", "1"} << "--letters given twice";
        QTest::newRow("cross flag") << QStringList{"cross", "Aa", "--simulate", "--simulate"}
                                    << "--simulate given twice";
        QTest::newRow("find --object") << QStringList{"find", "Aa", "--object", "A", "--object", "a"}
                                       << "--object given twice";
        QTest::newRow("map --amounts")
            << QStringList{"map", "--genes", "A/a,B/b", "--amounts=1,2,3,4", "--amounts", "1,2,3,4"}
            << "--amounts given twice";
        QTest::newRow("sex --x") << QStringList{"sex", "--ploidy", "2", "--x", "1", "--x", "2"}
                                 << "--x given twice";
        QTest::newRow("progeny --confidence")
            << QStringList{"progeny", "--confidence", "95", "--rate", "1", "--confidence", "90"}
            << "--confidence given twice";
    }
    void repeatedOptionIsAUsageError() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    }

    // "--" ends the options: every command accepts it, and a word after it is a plain word
    // (a parent for cross and find, refused by the commands that take none).
    void doubleDashEndsTheOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        // Expected standard output for the genotypes of Aa X Aa.
        const QString aaGenotypes = "Parents genotypes - Aa X Aa crossing genotypes: \n\nTotal: 4\nUnique: 3\n\n"
                                    "aa 1 (25%)\nAa 2 (50%)\nAA 1 (25%)\n\n";
        for (const Command& command : commands)
            QTest::addRow("%s, -- last", command.name)
                << command.runs + QStringList{"--"} << 0 << RunPunnett(command.runs).out;
        QTest::newRow("cross, parents after --")
            << QStringList{"cross", "--type", "genotypes", "--", "Aa", "Aa"} << 0 << aaGenotypes;
        QTest::newRow("find, parent after --")
            << QStringList{"find", "--object", "A", "--", "Aa"} << 0 << "Frequency (%): 75\nRatio: 3\n";
        // After "--", "--type" is read as the second parent; the calculation then fails with
        // status 1 and prints nothing.
        QTest::newRow("cross, an option's name after -- is a parent")
            << QStringList{"cross", "Aa", "--", "--type"} << 1 << "";
        // After "--", "--help" is also just a parent, so no help is printed and the cross fails.
        QTest::newRow("cross, --help after -- is a parent") << QStringList{"cross", "Aa", "--", "--help"} << 1
                                                           << "";
        // map takes no plain words, so a word after "--" is a usage error.
        QTest::newRow("map, a word after --") << QStringList{"map", "--genes", "A/a,B/b", "--amounts",
                                                             "450,50,50,450", "--", "x"}
                                              << 2 << "";
        // After "--", "--x" is a plain word, which sex refuses as a usage error.
        QTest::newRow("sex, an option after --")
            << QStringList{"sex", "--ploidy", "2", "--", "--x", "2"} << 2 << "";
    }
    void doubleDashEndsTheOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
        // A success row must expect some output, so matching empty strings cannot pass for a run
        // that printed nothing.
        if (status == 0)
            QVERIFY(!out.isEmpty());
    }

    // A usage error of any command: exit 2, nothing on standard output, the problem on standard
    // error and the command's synopsis last.
    void usageErrorsExit2_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        for (const Command& command : commands) {
            QTest::addRow("%s unknown option", command.name)
                << command.runs + QStringList{"--colour"} << "unknown option --colour";
            QTest::addRow("%s unknown inline option", command.name)
                << command.runs + QStringList{"--colour=red"} << "unknown option --colour";
            // --help is a flag, so an inline value is itself a usage error.
            QTest::addRow("%s help with a value", command.name)
                << command.runs + QStringList{"--help=1"} << "--help takes no value";
        }
        QTest::newRow("cross value missing") << QStringList{"cross", "Aa", "--letters"} << "--letters needs a value";
        QTest::newRow("find value missing") << QStringList{"find", "Aa", "--object"} << "--object needs a value";
        QTest::newRow("map value missing") << QStringList{"map", "--amounts", "1,2,3,4", "--genes"}
                                           << "--genes needs a value";
        QTest::newRow("sex value missing") << QStringList{"sex", "--ploidy", "2", "--x"} << "--x needs a value";
        QTest::newRow("progeny value missing") << QStringList{"progeny", "--confidence", "95", "--rate"}
                                               << "--rate needs a value";
        QTest::newRow("cross flag with a value") << QStringList{"cross", "Aa", "--with-genotypes=yes"}
                                                 << "--with-genotypes takes no value";
        QTest::newRow("find needs --object") << QStringList{"find", "Aa"} << "--object is missing";
        QTest::newRow("map needs --amounts") << QStringList{"map", "--genes", "A/a,B/b"} << "--amounts is missing";
        QTest::newRow("map, nothing") << QStringList{"map"} << "--genes is missing";
        // An unknown word starting with a single dash is reported as an unexpected argument.
        QTest::newRow("map -h-like word") << QStringList{"map", "-x"} << "unexpected argument '-x'";
        QTest::newRow("sex needs --ploidy") << QStringList{"sex", "--x", "2"} << "--ploidy is missing";
        // The inline form is range-checked like a separate value: 0 is outside 1 to 99.
        QTest::newRow("sex bad value") << QStringList{"sex", "--ploidy=0", "--x", "2"}
                                       << "--ploidy must be a whole number from 1 to 99";
        QTest::newRow("progeny needs --rate") << QStringList{"progeny", "--confidence", "95"}
                                              << "--rate is missing";
    }
    void usageErrorsExit2() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const PunnettRun run = RunPunnett(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // The first line of standard error starts with the tool and command names and then states
        // the problem.
        QVERIFY2(run.err.startsWith("punnett " + arguments.first() + ": "), qPrintable(run.err));
        QVERIFY2(run.err.section('\n', 0, 0).contains(problem), qPrintable(run.err));
        // The synopsis check applies only when the first argument names a command in the table.
        for (const Command& command : commands)
            if (arguments.first() == QLatin1String(command.name))
                QVERIFY2(run.err.endsWith("Usage: " + command.synopsis()), qPrintable(run.err));
    }

    // Each command's table read alone answers --help and usage errors word for word as the
    // command does, and lets a command's own arguments through without writing anything.
    void tableAloneReadsAsTheCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        for (const Command& command : commands) {
            QTest::addRow("%s", command.name) << command.runs;
            QTest::addRow("%s --help", command.name) << command.runs + QStringList{"--help"};
            QTest::addRow("%s unknown option", command.name) << command.runs + QStringList{"--colour"};
            QTest::addRow("%s help with a value", command.name) << command.runs + QStringList{"--help=1"};
        }
    }
    void tableAloneReadsAsTheCommand() {
        QFETCH(QStringList, arguments);
        // Looks up the command's entry by name in the program's own command list.
        const Cli::CommandEntry* entry = nullptr;
        for (const Cli::CommandEntry& command : Cli::commands())
            if (arguments.first() == QLatin1String(command.name))
                entry = &command;
        QVERIFY(entry != nullptr);
        PunnettRun read;
        QStringList words;
        {
            // The streams are destroyed at the end of this block, which flushes their text into
            // read.out and read.err before the comparisons.
            QTextStream out(&read.out), err(&read.err);
            // readOptions gets the arguments without the command name, collects the plain words
            // and returns a status.
            read.status = entry->readOptions(arguments.mid(1), words, out, err);
        }
        const PunnettRun run = RunPunnett(arguments);
        // A negative status means the options were accepted and the command would run, so the full
        // run must succeed and reading alone must have written nothing.
        if (read.status < 0) {
            QCOMPARE(run.status, 0);
            QCOMPARE(read.out + read.err, QString());
            return;
        }
        // Otherwise reading alone was a help or usage exit, and its status and both streams must
        // equal the full run's.
        QCOMPARE(read.status, run.status);
        QCOMPARE(read.out, run.out);
        QCOMPARE(read.err, run.err);
    }
};

// No application object is needed, since the tests only run the tool and compare text.
QTEST_APPLESS_MAIN(TestCliOptions)
#include "test_cli_options.moc"
