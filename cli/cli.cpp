#include "cli/cli.h"

#include "version/version.h"

#include <QIODevice>
#include <QTextStream>

namespace Cli {

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("cross"))
        return runCross(rest, out, err);
    if (command == QLatin1String("find"))
        return runFind(rest, out, err);
    if (command == QLatin1String("map"))
        return runMap(rest, out, err);
    if (command == QLatin1String("sex"))
        return runSex(rest, out, err);
    if (command == QLatin1String("progeny"))
        return runProgeny(rest, out, err);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out << "Usage: punnett COMMAND [ARGUMENTS]\n"
            << "  or:  punnett --help | --version\n\n"
            << crossUsage() << '\n'
            << findUsage() << '\n'
            << mapUsage() << '\n'
            << sexUsage() << '\n'
            << progenyUsage();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << Version::text(QStringLiteral("punnett"));
        return 0;
    }
    err << "Usage: punnett cross|find|map|sex|progeny ... (punnett --help for more)\n";
    return 2;
}

int checkWritten(QTextStream& out, QTextStream& err) {
    out.flush();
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
