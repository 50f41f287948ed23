#pragma once
#include "cli/cli.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>

// One run of the `punnett` tool inside the test: its exit status and all it wrote to standard
// output and to standard error.
struct PunnettRun {
    int status = 0;
    QString out;
    QString err;
};

inline PunnettRun RunPunnett(const QStringList& arguments) {
    PunnettRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = Cli::run(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// A run whose standard output goes to `device` (a full disk, say); only the exit status and
// standard error are kept.
inline PunnettRun RunPunnettInto(QIODevice& device, const QStringList& arguments) {
    PunnettRun run;
    QTextStream out(&device);
    QTextStream err(&run.err);
    run.status = Cli::run(arguments, out, err);
    err.flush();
    return run;
}
