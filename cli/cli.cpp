/*
 * Sends the `punnett` tool's words to one command in the table that commands() keeps, or answers
 * --help, -h, help and --version itself. Any other first word, an empty list included, gets a
 * usage line listing the command names and exit status 2. toolHelp joins each command's help in
 * table order. checkWritten is the last step of a command and turns a stream that could not write
 * into exit status 1.
 */
#include "cli/cli.h"

#include "version/version.h"

#include <QIODevice>
#include <QTextStream>
#include <QVector>

namespace Cli {

const QVector<CommandEntry>& commands() {
    // A function-local static, built once on the first call, so the help, the dispatch and the
    // usage line all see the same rows in the same order.
    static const QVector<CommandEntry> all{
        {"cross", runCross, crossHelp, readCrossOptions},
        {"find", runFind, findHelp, readFindOptions},
        {"map", runMap, mapHelp, readMapOptions},
        {"sex", runSex, sexHelp, readSexOptions},
        {"progeny", runProgeny, progenyHelp, readProgenyOptions},
        {"square", runSquare, squareHelp, readSquareOptions},
        {"test", runTest, testHelp, readTestOptions},
    };
    return all;
}

QString toolHelp() {
    QString text = QStringLiteral("Usage: punnett COMMAND [ARGUMENTS]\n"
                                  "  or:  punnett --help | --version\n");
    for (const CommandEntry& command : commands())
        text += QLatin1Char('\n') + command.help();
    return text + QStringLiteral("\n"
                                 "punnett --version\n"
                                 "    Prints the version of the program.\n"
                                 "\n"
                                 "A repeated option is a usage error; -- ends the options.\n");
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString name = arguments.value(0);
    // Command names are matched before the help words, and the command gets every word after its
    // name unchanged.
    for (const CommandEntry& command : commands())
        if (name == QLatin1String(command.name))
            return command.run(arguments.mid(1), out, err);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        out << toolHelp();
        return 0;
    }
    if (name == QLatin1String("--version")) {
        out << Version::text(QStringLiteral("punnett"));
        return 0;
    }
    QStringList names;
    for (const CommandEntry& command : commands())
        names << QLatin1String(command.name);
    err << "Usage: punnett " << names.join(QLatin1Char('|')) << " ... (punnett --help for more)\n";
    return 2;
}

int checkWritten(QTextStream& out, QTextStream& err) {
    out.flush();
    // Ok means everything was written. Any other status is reported with the device's error
    // string, or "write failed" when the device is missing or gives no string.
    if (out.status() == QTextStream::Ok)
        return 0;
    const QIODevice* device = out.device();
    err << "punnett: cannot write the results: "
        << (device && !device->errorString().isEmpty() ? device->errorString()
                                                       : QStringLiteral("write failed"))
        << '\n';
    return 1;
}

} // namespace Cli
