#pragma once
#include <QStringList>

class QTextStream;

// The window program's own options, answered before any window or display is opened:
// --help and --version print to `out` and end the program; every other argument is left for
// QApplication as it stands (Qt's own options such as -style NAME or -platform NAME).
namespace CommandLine {

// The command the program is installed as (a link in bin/ to the executable).
inline const char* command() { return "vexora-punnett-square-calculator"; }

QString helpText();

// `arguments` without the program name. Returns -1 when the window should start, else the
// exit status after printing.
int answer(const QStringList& arguments, QTextStream& out);

} // namespace CommandLine
