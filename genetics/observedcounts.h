#pragma once
// Observed counts as people write them down: "CLASS=COUNT,..." on a command line, lines of
// "CLASS<TAB>COUNT" or "CLASS,COUNT" in a file or copied from a spreadsheet, or one count per
// line in the order of a table.
#include "genetics/goodnessoffit.h"

#include <QString>
#include <QVector>

namespace GoodnessOfFit {

// "CLASS=COUNT[,CLASS=COUNT...]": each entry is cut at its last '=', blanks around the class
// and the count are dropped, empty entries are skipped.
bool ParseCountList(const QString& text, QVector<NamedCount>& counts, Problem& problem);

// One "CLASS<TAB>COUNT" or "CLASS,COUNT" per line (cut at the last tab, or else at the last
// comma); blank lines are skipped, line ends may be \n, \r\n or \r.
bool ParseCountLines(const QString& text, QVector<NamedCount>& counts, Problem& problem);

// One count per line, blank lines skipped.
bool ParseCountColumn(const QString& text, QVector<qint64>& counts, Problem& problem);

// Whether pasted text names its classes (some line holds a tab) rather than listing counts.
bool NamesClasses(const QString& text);

// Counts pasted into a table of classes: one count per line in the classes' order, or, when
// some line holds a tab, "CLASS<TAB>COUNT" lines matched by class (the classes not named
// count 0). `observed` gets one count per class, in the classes' order. False with the
// problem when the text cannot be read, names a class that is not there or names one twice,
// or lists more or fewer counts than there are classes.
bool ReadPastedCounts(const QString& text, const QVector<ExpectedClass>& classes, QVector<qint64>& observed,
                      Problem& problem);

// The value of --observed: "@FILE" reads the file's lines, anything else is a count list.
// Files larger than a few megabytes are refused as unreadable.
bool ParseObservedOption(const QString& value, QVector<NamedCount>& counts, Problem& problem);

} // namespace GoodnessOfFit
