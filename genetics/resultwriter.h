#pragma once
#include "genetics/punnettcalculation.h"

class QTextStream;

// The written forms of a Punnett calculation, beside it: the saved block that the Punnett
// page's "Save" appends to a results file and `punnett cross` prints, and the CSV and JSON
// rows of `punnett cross --format`.
namespace ResultWriter {

// The saved block: the heading, "Total: ", "Unique: ", an empty line, one line per result in
// table order ("TEXT RATIO (PERCENT%)", or the simulated count in place of the ratio) and a
// final empty line; for trait phenotypes their lines, each followed by its genotype lines
// when the calculation saves them. `progress` is asked every saveProgressStep(count) results
// whether to go on; a cancel keeps the lines so far and ends the block.
SaveOutcome WriteBlock(const PunnettCalculation& calculation, QTextStream& out, bool simulatedView,
                       const PunnettCalculation::SaveProgressHook& progress = {});

// The saved line of one genotype under its trait phenotype: tab, text, " ", ratio, " (",
// cross %, "% (", within %, "%) )", and the line end, the numbers in the stream's own
// notation.
void WriteTraitGenotypeLine(QTextStream& stream, const Traits::TraitGenotypeRow& row);

enum class RowFormat { Csv, Json };
// Every row of the view: CSV "type,ratio,probability" and one line per row, or one JSON
// object {"heading","total","unique","results":[{"type","ratio","probability"}]};
// probability in per cent.
void WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out);

} // namespace ResultWriter
