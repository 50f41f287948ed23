/*
 * Writes one FitResult three ways: a tab-separated report, CSV and JSON. Each walks result.classes
 * in order and then writes the summary figures. The report uses a display formatter per column,
 * while CSV and JSON use FormatNumber and JsonNumber and scale the probability by 100 to per cent.
 * The headers and keys of CSV and JSON are fixed English; only the report takes labels and a
 * translate function.
 */
#include "genetics/fitreport.h"

#include "genetics/numberformat.h"
#include "genetics/textformat.h"

#include <QTextStream>

namespace GoodnessOfFit {

// The header and each class row have the same six columns in the same order, so adding a column
// means changing both places. The empty line after the rows separates the table from the figures.
QString ReportText(const FitResult& result, const ReportLabels& labels, const Translate& translate) {
    const QChar tab = QLatin1Char('\t');
    const QChar end = QLatin1Char('\n');
    QString text = labels.className + tab + labels.ratio + tab + labels.percent + tab + labels.observed + tab +
                   labels.expected + tab + labels.contribution + end;
    for (const ClassFigures& figures : result.classes)
        text += figures.name + tab + figures.ratioPart + tab + FormatPercent(figures.probability) + tab +
                QString::number(figures.observed) + tab + FormatExpected(figures.expected) + tab +
                FormatContribution(figures.contribution) + end;
    text += end;
    text += labels.chiSquare + tab + FormatChiSquare(result.chiSquare) + end;
    text += labels.degreesOfFreedom + tab + QString::number(result.degreesOfFreedom) + end;
    text += labels.pValue + tab + FormatPValue(result.pValue) + end;
    // The report drops the Monte Carlo line when it did not run. CSV keeps the line with an empty
    // value and JSON writes null, so those two keep a fixed shape.
    if (result.monteCarloPValue)
        text += labels.monteCarloPValue + tab + FormatPValue(*result.monteCarloPValue) + end;
    text += labels.alpha + tab + FormatAlpha(result.alpha) + end;
    // The verdict comes from VerdictText with the caller's translate function and is always the
    // last line.
    text += VerdictText(result, translate) + end;
    return text;
}

void WriteCsv(const FitResult& result, QTextStream& out) {
    // ratioPart and observed are written as they are, and only the class name goes through
    // CsvField.
    out << "class,ratio,probability,observed,expected,contribution\n";
    for (const ClassFigures& figures : result.classes)
        out << CsvField(figures.name) << ',' << figures.ratioPart << ',' << FormatNumber(figures.probability * 100.0)
            << ',' << figures.observed << ',' << FormatNumber(figures.expected) << ','
            << FormatNumber(figures.contribution) << '\n';
    // reject() decides the true/false field. ratio is written raw, so it is an empty field when
    // the ratio is not whole.
    out << "\nchi_square," << FormatNumber(result.chiSquare) << '\n'
        << "df," << result.degreesOfFreedom << '\n'
        << "p_value," << FormatNumber(result.pValue) << '\n'
        << "monte_carlo_p_value," << (result.monteCarloPValue ? FormatNumber(*result.monteCarloPValue) : QString())
        << '\n'
        << "alpha," << FormatNumber(result.alpha) << '\n'
        << "reject," << (result.reject() ? "true" : "false") << '\n'
        << "ratio," << result.ratio << '\n';
}

void WriteJson(const FitResult& result, QTextStream& out) {
    out << "{\"classes\":[";
    // A comma goes before every class object except the first, so the array has no trailing comma.
    for (int i = 0; i < result.classes.size(); ++i) {
        const ClassFigures& figures = result.classes.at(i);
        out << (i == 0 ? "" : ",") << "{\"class\":" << JsonString(figures.name)
            << ",\"probability\":" << JsonNumber(figures.probability * 100.0)
            << ",\"observed\":" << figures.observed << ",\"expected\":" << JsonNumber(figures.expected)
            << ",\"contribution\":" << JsonNumber(figures.contribution) << '}';
    }
    // An empty ratio becomes JSON null instead of an empty string, matching monte_carlo_p_value's
    // null when it did not run.
    out << "],\"total_observed\":" << result.totalObserved << ",\"chi_square\":" << JsonNumber(result.chiSquare)
        << ",\"df\":" << result.degreesOfFreedom << ",\"p_value\":" << JsonNumber(result.pValue)
        << ",\"monte_carlo_p_value\":"
        << (result.monteCarloPValue ? JsonNumber(*result.monteCarloPValue) : QStringLiteral("null"))
        << ",\"alpha\":" << JsonNumber(result.alpha) << ",\"reject\":" << (result.reject() ? "true" : "false")
        << ",\"ratio\":" << (result.ratio.isEmpty() ? QStringLiteral("null") : JsonString(result.ratio)) << "}\n";
}

} // namespace GoodnessOfFit
