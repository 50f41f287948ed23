#pragma once
#include "genetics/punnettcalculation.h"
#include "genetics/punnettsquare.h"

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

enum class RowFormat { Csv, Json, Tsv };
// Every row of the view: CSV "type,ratio,probability" and one line per row, or one JSON
// object {"heading","total","unique","results":[{"type","ratio","probability"}]}, or for the
// clipboard one line per row with the fields between tabs and no heading line; probability
// in per cent.
void WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out);
// The same, asking `progress` (rows written, all rows) after every few thousand rows whether
// to go on; false when it stopped there (the rows so far are written).
bool WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out,
               const PunnettCalculation::SaveProgressHook& progress);
// One row as a line of CSV or TSV, with its line end.
QString RowLine(const PunnettRow& row, RowFormat format);

// The genotypes of a trait phenotype (the Find tab's table): CSV "genotype,ratio,frequency,
// within" with a heading line, or TSV rows without one; the shares in per cent of the cross
// and of the phenotype.
void WriteTraitGenotypeRows(const QVector<Traits::TraitGenotypeRow>& rows, RowFormat format, QTextStream& out);

enum class SquareFormat { Text, Csv, Json };
// The Punnett square of `punnett square`. Text: the grid tab separated (an empty corner, then
// the columns' gametes; each row's gamete, then its cells' genotypes), an empty line, one line
// per class of the legend "CLASS<TAB>CELLS<TAB>PERCENT%" and "Ratio: 9:3:3:1" when there is one.
// Csv: the grid alone, quoted where needed. Json: {"rows":[{"gamete","probability"}],
// "columns":[...],"cells":[[{"genotype","class","probability"}]],"classes":[{"class","color",
// "cells","probability"}],"ratio":"9:3:3:1" or null}, probabilities in per cent.
void WriteSquare(const GeneticSquare::Square& square, SquareFormat format, QTextStream& out);

} // namespace ResultWriter
