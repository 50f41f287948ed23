#pragma once
#include <QStringList>
#include <QVector>

class QTextStream;

// The `punnett` tool. Each command prints to `out` exactly what the matching page saves;
// errors go to `err` as "TITLE: TEXT". Returns the exit status: 0 done, 1 the program's
// message, 2 a usage error. Every command reads its options by the rules of cli/options.h.
namespace Cli {

int run(const QStringList& arguments, QTextStream& out, QTextStream& err); // arguments without argv[0]

// One function per command, each in its own file; `args` are the words after the command.
int runCross(const QStringList& args, QTextStream& out, QTextStream& err);
int runFind(const QStringList& args, QTextStream& out, QTextStream& err);
int runMap(const QStringList& args, QTextStream& out, QTextStream& err);
int runSex(const QStringList& args, QTextStream& out, QTextStream& err);
int runProgeny(const QStringList& args, QTextStream& out, QTextStream& err);
int runTest(const QStringList& args, QTextStream& out, QTextStream& err);
int runSquare(const QStringList& args, QTextStream& out, QTextStream& err);

// Whether `punnett square` with these words draws a picture (svg, png, pdf), which needs a
// QGuiApplication (off screen) rather than a QCoreApplication.
bool squareDrawsPicture(const QStringList& args);

// Flushes `out`, the end of every command: output that could not be written whole (a full disk,
// a closed pipe) is reported on `err` and gives 1, else 0.
int checkWritten(QTextStream& out, QTextStream& err);

// The synopsis of each command, what a usage error shows after "Usage: ".
QString crossUsage();
QString findUsage();
QString mapUsage();
QString sexUsage();
QString progenyUsage();
QString testUsage();
QString squareUsage();

// The whole usage of each command, what its --help prints after "Usage: ": the synopsis, what
// the command does and its options, from the command's table of options.
QString crossHelp();
QString findHelp();
QString mapHelp();
QString sexHelp();
QString progenyHelp();
QString testHelp();
QString squareHelp();

// Each command's table of options alone: reads `args` into settings that are then dropped
// (nothing is calculated, no file is opened). -1 when they read, with the plain words in
// `words`; else the command's exit status, 0 after --help (the usage on `out`) or 2 after a
// usage error (on `err`).
int readCrossOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readFindOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readMapOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readSexOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readProgenyOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readTestOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
int readSquareOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);

// The commands, in the order `punnett --help` lists them. A new command is one row here.
struct CommandEntry {
    const char* name;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
    QString (*help)();
    int (*readOptions)(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err);
};
const QVector<CommandEntry>& commands();

// What `punnett --help` prints.
QString toolHelp();

} // namespace Cli
