/*
 * Answers --help and --version before any Qt application exists. answer scans the arguments in
 * order and prints the text of the first match to the given stream. helpText and the version text
 * are built from strings alone, so neither needs a display.
 */
#include "app/commandline.h"

#include "version/version.h"

#include <QTextStream>

namespace CommandLine {

QString helpText() {
    // %1 becomes the installed command name, so the usage line shows what the user types to start
    // the program.
    return QStringLiteral(
               "Usage: %1 [OPTION] [QT-OPTION]...\n"
               "Starts the Vexora Punnett Square Calculator: a Punnett-square calculator, a crossing-over\n"
               "map calculator, a fruit-fly sex calculator and a recombination progeny calculator, in\n"
               "English and Russian, with a built-in manual.\n"
               "\n"
               "Options:\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "\n"
               "Any other argument goes to Qt, for example -style NAME, -platform NAME or -reverse.\n"
               "The language, the help format and the Punnett page's choices are kept in\n"
               "~/.config/Lumerant/Vexora Punnett Square Calculator.conf.\n"
               "The punnett command prints from the command line what the pages save; see punnett(1).\n")
        .arg(QLatin1String(command()));
}

// The first of -h, --help or --version wins wherever it stands: "-style fusion --version" prints
// the version and returns 0. With no match the result is -1 and every argument is left for
// QApplication.
int answer(const QStringList& arguments, QTextStream& out) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << helpText();
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            out << Version::text(QLatin1String(command()));
            return 0;
        }
    }
    return -1;
}

} // namespace CommandLine
