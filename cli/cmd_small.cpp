#include "cli.h"

#include <QTextStream>

namespace Cli {
QString sexUsage() { return QStringLiteral("punnett sex --ploidy P --x X\n"); }
QString progenyUsage() { return QStringLiteral("punnett progeny --rate R --confidence C\n"); }
int runSex(const QStringList&, QTextStream&, QTextStream& err) {
    err << "punnett sex: not built yet\n";
    return 2;
}
int runProgeny(const QStringList&, QTextStream&, QTextStream& err) {
    err << "punnett progeny: not built yet\n";
    return 2;
}
} // namespace Cli
