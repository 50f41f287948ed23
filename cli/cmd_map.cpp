#include "cli.h"

#include <QTextStream>

namespace Cli {
QString mapUsage() { return QStringLiteral("punnett map --genes A/a,B/b[,C/c] --amounts N1,N2,...\n"); }
int runMap(const QStringList&, QTextStream&, QTextStream& err) {
    err << "punnett map: not built yet\n";
    return 2;
}
} // namespace Cli
