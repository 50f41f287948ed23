#pragma once
#include <QStringList>

class QTextStream;

// The `punnett` tool. Each command prints to `out` exactly what the matching page saves;
// errors go to `err` as "TITLE: TEXT". Returns the exit status: 0 done, 1 the program's
// message, 2 a usage error.
namespace Cli {

int run(const QStringList& arguments, QTextStream& out, QTextStream& err); // arguments without argv[0]

// One function per command, each in its own file; `args` are the words after the command.
int runCross(const QStringList& args, QTextStream& out, QTextStream& err);
int runFind(const QStringList& args, QTextStream& out, QTextStream& err);
int runMap(const QStringList& args, QTextStream& out, QTextStream& err);
int runSex(const QStringList& args, QTextStream& out, QTextStream& err);
int runProgeny(const QStringList& args, QTextStream& out, QTextStream& err);

// Flushes `out`, the end of every command: output that could not be written whole (a full disk,
// a closed pipe) is reported on `err` and gives 1, else 0.
int checkWritten(QTextStream& out, QTextStream& err);

// The usage text of each command, for --help.
QString crossUsage();
QString findUsage();
QString mapUsage();
QString sexUsage();
QString progenyUsage();

} // namespace Cli
