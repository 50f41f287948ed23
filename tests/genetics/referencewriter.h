#pragma once
// The saved block written the straightforward way: every result rebuilt from its index,
// formatted on its own and written as text, as the block was written before it was made
// fast. The tests compare the program's writer with it.
#include "genetics/combinedresults.h"
#include "genetics/numberformat.h"
#include "genetics/punnettcalculation.h"

#include <QCoreApplication>
#include <QString>

namespace Reference {

inline QString Translated(const char* text) {
    return QCoreApplication::translate("PunnettSquareCalculator", text);
}

// The block as the reference writes it: heading, totals, one line per result from the
// highest index down, the final empty line.
inline QString ReferenceBlock(const PunnettCalculation& calculation, bool simulatedView) {
    QString block;
    if (calculation.resultType() != 0)
        block += calculation.heading() + '\n';
    block += '\n' + Translated("Total: ") + FormatNumber(calculation.totalCount()) + '\n' +
             Translated("Unique: ") + QString::number(calculation.uniqueCount()) + "\n\n";
    for (quint64 index = calculation.uniqueCount(); index >= 1; --index) {
        GeneticResult::ResultObject result(index, calculation.category());
        ApplyAll(result, calculation.models());
        block += result.text + ' ';
        if (simulatedView) {
            const qint32 count = calculation.simulatedCount(index);
            block += QString::number(count) + " (" +
                     FormatNumber(double(count) / double(calculation.simulatedSampleSize()) * 100.0);
        } else {
            block += FormatNumber(result.probability * calculation.totalCount()) + " (" +
                     FormatNumber(result.probability * 100.0);
        }
        block += "%)\n";
    }
    return block + '\n';
}

} // namespace Reference
