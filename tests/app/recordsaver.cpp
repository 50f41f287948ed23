// A child for the test of saving that survives a crash: appends the saved block of one cross
// to a results file the way the Punnett page's "Save" does, and tells on standard output how
// far it got ("writing" when the record begins, then the results written at each progress
// step), so that the test can kill it at chosen moments of the save.
//
// Usage: recordsaver FILE PARENT [PARENT]   (the genotypes of the cross, saved with the type
// Genotypes)
#include "app/base/recordfile.h"
#include "genetics/punnettcalculation.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    PunnettInputs inputs;
    inputs.firstParent = args.at(2);
    inputs.secondParent = args.value(3);
    inputs.resultType = Genotypes;
    PunnettCalculation calculation;
    if (!calculation.prepare(inputs))
        return 3;
    QTextStream report(stdout);
    const AppendStatus status = appendRecord(args.at(1), [&](QTextStream& stream) {
        report << "writing\n" << Qt::flush;
        calculation.writeBlock(stream, false, [&](quint64 written, quint64) {
            report << written << '\n' << Qt::flush;
            return true;
        });
    });
    report << "done\n" << Qt::flush;
    return status.ok() ? 0 : 1;
}
