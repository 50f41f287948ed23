#include "cli.h"

#include <QTextStream>

namespace Cli {
QString crossUsage() { return QStringLiteral("punnett cross FIRST [SECOND] [options]\n"); }
QString findUsage() { return QStringLiteral("punnett find FIRST [SECOND] --object PIECE[,PIECE...] [options]\n"); }
int runCross(const QStringList&, QTextStream&, QTextStream& err) {
    err << "punnett cross: not built yet\n";
    return 2;
}
int runFind(const QStringList&, QTextStream&, QTextStream& err) {
    err << "punnett find: not built yet\n";
    return 2;
}
} // namespace Cli
