#include "genetics/resultwriter.h"

#include "genetics/combinednumbering.h"
#include "genetics/numberformat.h"

#include <QCoreApplication>
#include <QTextStream>

#include <optional>

namespace ResultWriter {

void WriteTraitGenotypeLine(QTextStream& stream, const Traits::TraitGenotypeRow& row) {
    stream << '\t' << row.text << ' ' << row.ratio << " (" << row.crossPercent << "% (" << row.withinPercent
           << "%) " << ')' << '\n';
}

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("PunnettSquareCalculator", text);
}

// The end of a saved line (" ratio (percent%)") of a result with this probability: its count
// in the sample when a simulated count is given, else its expected ratio.
void AppendShare(const PunnettCalculation& calculation, QString& line, NumberFormatter& numbers,
                 double probability, std::optional<qint32> simulatedCount) {
    line += QLatin1Char(' ');
    if (simulatedCount) {
        line += QString::number(*simulatedCount);
        line += QLatin1String(" (");
        numbers.Append(line, double(*simulatedCount) / double(calculation.simulatedSampleSize()) * 100.0);
    } else {
        numbers.Append(line, probability * calculation.totalCount());
        line += QLatin1String(" (");
        numbers.Append(line, probability * 100.0);
    }
    line += QLatin1String("%)\n");
}

SaveOutcome WriteTraitLines(const PunnettCalculation& calculation, QTextStream& out, bool simulatedView,
                            const PunnettCalculation::SaveProgressHook& progress) {
    const Traits::TraitPhenotypeData& traitData = calculation.traitPhenotypeData();
    const QList<Traits::TraitPhenotypeEntry>& phenotypes = traitData.traitPhenotypes;
    const quint64 count = quint64(phenotypes.size());
    const quint64 step = PunnettCalculation::saveProgressStep(count);
    const double total = calculation.totalCount();
    quint64 written = 0;
    quint64 sinceUpdate = 0;
    bool cancelled = false;
    // A phenotype no rule names; translated like the heading on the page.
    const QString unknownText = Translated("unknown");
    NumberFormatter numbers;
    QString line;
    for (int q = phenotypes.size() - 1; q >= 0; --q) {
        const Traits::TraitPhenotypeEntry& entry = phenotypes.at(q);
        line = Traits::TraitPhenotypeName(entry.names, unknownText);
        const qint32 c = simulatedView ? calculation.traitSimulatedCount(q) : 0;
        AppendShare(calculation, line, numbers, entry.probability,
                    simulatedView ? std::optional<qint32>(c) : std::nullopt);
        out << line;
        if (calculation.savesWithGenotypes()) {
            const auto genotypes = traitData.traitPhenotypeGenotypes.constFind(entry.names);
            if (genotypes != traitData.traitPhenotypeGenotypes.constEnd()) {
                const QVector<Traits::TraitGenotypeRow> rows =
                    simulatedView ? Traits::SimulatedTraitGenotypeRows(*genotypes, total, c,
                                                                       calculation.simulatedSampleSize())
                                  : Traits::TraitGenotypeRows(*genotypes, total);
                for (const Traits::TraitGenotypeRow& row : rows)
                    WriteTraitGenotypeLine(out, row);
            }
        }
        ++written;
        if (++sinceUpdate == step) {
            sinceUpdate = 0;
            if (progress && !progress(written - 1, count)) {
                cancelled = true;
                break;
            }
        }
    }
    out << '\n';
    return cancelled ? SaveOutcome::Cancelled : SaveOutcome::Written;
}

} // namespace

SaveOutcome WriteBlock(const PunnettCalculation& calculation, QTextStream& out, bool simulatedView,
                       const PunnettCalculation::SaveProgressHook& progress) {
    if (calculation.tooManyToList())
        return SaveOutcome::TooManyResults;
    const int type = calculation.resultType();
    if (!calculation.modelsReady() || (type == TraitsPhenotypes && !calculation.traitPhenotypesReady()))
        return SaveOutcome::NothingToSave;

    const quint64 unique = calculation.uniqueCount();
    QString buffer;
    if (type != NoResultType)
        buffer += calculation.heading() + QLatin1Char('\n');
    buffer += QLatin1Char('\n');
    buffer += Translated("Total: ");
    AppendNumber(buffer, calculation.totalCount());
    buffer += QLatin1Char('\n') + Translated("Unique: ") + QString::number(unique) + QLatin1String("\n\n");
    out << buffer;
    buffer.clear();
    if (simulatedView && !calculation.hasSimulation())
        return SaveOutcome::NoSimulation;
    if (type == TraitsPhenotypes)
        return WriteTraitLines(calculation, out, simulatedView, progress);

    const quint64 step = PunnettCalculation::saveProgressStep(unique);
    const int flushAt = 1 << 16;
    buffer.reserve(flushAt + 1024);
    NumberFormatter numbers;
    bool cancelled = false;
    if (unique > 0) {
        ResultWalker walker(calculation.models(), calculation.category(), unique);
        const std::vector<std::pair<quint64, qint32>>& simulatedCounts = calculation.simulatedCountsByIndex();
        QString text;
        double probability = 1.0;
        quint64 written = 0;
        quint64 sinceUpdate = 0;
        auto simulatedIt = simulatedCounts.begin();
        for (quint64 index = unique; index >= 1; --index) {
            walker.Current(text, probability);
            buffer += text;
            // The counts are stored highest index first, as the lines are written.
            qint32 c = 0;
            if (simulatedView && simulatedIt != simulatedCounts.end() && simulatedIt->first == index)
                c = (simulatedIt++)->second;
            AppendShare(calculation, buffer, numbers, probability,
                        simulatedView ? std::optional<qint32>(c) : std::nullopt);
            ++written;
            if (buffer.size() >= flushAt) {
                out << buffer;
                buffer.clear();
            }
            if (++sinceUpdate == step) {
                sinceUpdate = 0;
                if (progress) {
                    out << buffer;
                    buffer.clear();
                    if (!progress(written - 1, unique)) {
                        cancelled = true;
                        break;
                    }
                }
            }
            walker.Previous();
        }
    }
    buffer += QLatin1Char('\n');
    out << buffer;
    return cancelled ? SaveOutcome::Cancelled : SaveOutcome::Written;
}

namespace {

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// A JSON number: infinities and NaN have no JSON form.
QString JsonNumber(double value) {
    if (qIsNaN(value) || qIsInf(value))
        return QStringLiteral("null");
    return FormatNumber(value);
}

} // namespace

void WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out) {
    if (format == RowFormat::Csv) {
        out << "type,ratio,probability\n";
    } else {
        out << "{\"heading\":" << JsonString(calculation.heading())
            << ",\"total\":" << JsonNumber(calculation.totalCount())
            << ",\"unique\":" << calculation.uniqueText() << ",\"results\":[";
    }
    const int chunk = 4096;
    bool firstRow = true;
    for (quint64 first = 0; first < calculation.uniqueCount(); first += chunk) {
        const QVector<PunnettRow> rows = calculation.rows(first, chunk, simulatedView);
        if (rows.isEmpty())
            break;
        for (const PunnettRow& row : rows) {
            if (format == RowFormat::Csv) {
                out << CsvField(row.text) << ',' << FormatNumber(row.ratio) << ','
                    << FormatNumber(row.probability * 100.0) << '\n';
            } else {
                out << (firstRow ? "" : ",") << "{\"type\":" << JsonString(row.text)
                    << ",\"ratio\":" << JsonNumber(row.ratio)
                    << ",\"probability\":" << JsonNumber(row.probability * 100.0) << '}';
            }
            firstRow = false;
        }
    }
    if (format == RowFormat::Json)
        out << "]}\n";
}

} // namespace ResultWriter
