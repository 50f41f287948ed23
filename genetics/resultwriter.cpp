#include "genetics/resultwriter.h"

#include "genetics/combinednumbering.h"
#include "genetics/numberformat.h"
#include "genetics/textformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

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
    const QList<Traits::TraitPhenotypeEntry>& phenotypes = calculation.traitPhenotypeData().traitPhenotypes;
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
            // The genotypes' texts are built here, one phenotype at a time.
            const Traits::TraitGenotypeList genotypes = calculation.traitGenotypesAt(q);
            const QVector<Traits::TraitGenotypeRow> rows =
                simulatedView
                    ? Traits::SimulatedTraitGenotypeRows(genotypes, total, c, calculation.simulatedSampleSize())
                    : Traits::TraitGenotypeRows(genotypes, total);
            for (const Traits::TraitGenotypeRow& row : rows)
                WriteTraitGenotypeLine(out, row);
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

// Result lines are short: their pieces are copied in steps of kCopyStep bytes, so a copy may
// read and write up to kCopyStep - 1 bytes past its end (the buffers keep that much spare).
constexpr size_t kCopyStep = 16;

inline void CopyShort(char* to, const char* from, size_t size) {
    for (size_t i = 0; i < size; i += kCopyStep)
        std::memcpy(to + i, from + i, kCopyStep);
}

// Collects the result lines and hands them on in blocks, at the points where a block has
// always been handed to the stream: after the line that brings the text pending since the
// last block to 65536 UTF-16 units, and before each progress call (so a failed line drops
// only the lines of its block, as it always has). A stream on a device with the UTF-8 codec
// has the blocks written to its device directly as UTF-8, after its own buffer; any other
// stream (a string, another codec) takes them as text. The end of the block goes through
// the stream, so its flush reports a failed write as every other write does.
class LineSink {
public:
    explicit LineSink(QTextStream& out) : out(out) {
        const QTextCodec* codec = out.codec();
        if (out.device() && codec && codec->mibEnum() == kUtf8Mib)
            device = out.device();
        bytes.resize(device ? size_t(kFlushAt) * 2 : 4096);
    }

    // Space for `size` more bytes of UTF-8, and kCopyStep past them for CopyShort.
    char* Room(size_t size) {
        if (used + size + kCopyStep > bytes.size())
            bytes.resize(std::max(bytes.size() * 2, used + size + kCopyStep));
        return bytes.data() + used;
    }
    // The `size` bytes written into Room() belong to the line; `units` is their UTF-16 length.
    void Commit(size_t size, qint64 units) {
        used += size;
        pendingUnits += units;
    }
    void Append(const char* data, size_t size, qint64 units) {
        std::memcpy(Room(size), data, size);
        Commit(size, units);
    }
    // ASCII text whose storage may be read kCopyStep - 1 bytes past its end.
    void AppendPadded(QLatin1String ascii) {
        CopyShort(Room(size_t(ascii.size())), ascii.data(), size_t(ascii.size()));
        Commit(size_t(ascii.size()), ascii.size());
    }
    // Text that may hold any UTF-16 (lone surrogates too), as the stream would take it.
    void AppendText(const QString& piece) {
        if (device) {
            const QByteArray utf8 = piece.toUtf8();
            Append(utf8.constData(), size_t(utf8.size()), piece.size());
        } else {
            BytesToText();
            text += piece;
            pendingUnits += piece.size();
        }
    }

    void EndLine() {
        if (!device)
            BytesToText();
        if (pendingUnits >= kFlushAt)
            Flush();
    }

    void Flush() {
        if (!device) {
            BytesToText();
            out << text;
            text.clear();
        } else if (used != 0) {
            if (!streamFlushed) {
                out.flush();
                streamFlushed = true;
            }
            // A stream whose write failed drops what follows; so does this.
            if (out.status() == QTextStream::Ok && device->write(bytes.data(), qint64(used)) != qint64(used))
                out.setStatus(QTextStream::WriteFailed);
        }
        used = 0;
        pendingUnits = 0;
    }

    // The final empty line and the last block, through the stream.
    void Finish() {
        Append("\n", 1, 1);
        BytesToText();
        out << text;
        text.clear();
        pendingUnits = 0;
    }

private:
    void BytesToText() {
        if (used != 0)
            text += QString::fromUtf8(bytes.data(), int(used));
        used = 0;
    }

    static constexpr int kUtf8Mib = 106;
    static constexpr qint64 kFlushAt = 1 << 16;
    QTextStream& out;
    QIODevice* device = nullptr;
    bool streamFlushed = false;
    std::vector<char> bytes; // UTF-8 not yet handed on (for a text stream: of the current line)
    size_t used = 0;
    QString text; // a text stream's pending lines
    qint64 pendingUnits = 0;
};

// The end of a result line, " RATIO (PERCENT%)\n", formatted once for each distinct value: a
// cross has few distinct probabilities and a sample few distinct counts.
class ShareCache {
public:
    ShareCache() : cache(kSlots) {}

    // The expected ratio of a result with this probability among `total` cells.
    QLatin1String ExpectedShare(double probability, double total) {
        quint64 bits;
        std::memcpy(&bits, &probability, sizeof bits);
        Slot& slot = cache[(bits ^ (bits >> 29) ^ (bits >> 47)) & (kSlots - 1)];
        if (slot.used && slot.key == bits)
            return QLatin1String(slot.text, slot.size);
        QString text(QLatin1Char(' '));
        AppendNumber(text, probability * total);
        text += QLatin1String(" (");
        AppendNumber(text, probability * 100.0);
        text += QLatin1String("%)\n");
        return Store(slot, bits, text);
    }

    // A simulated count of `count` draws out of `sampleSize`.
    QLatin1String SimulatedShare(qint32 count, double sampleSize) {
        const quint64 key = quint32(count);
        Slot& slot = cache[(key ^ (key >> 12)) & (kSlots - 1)];
        if (slot.used && slot.key == key)
            return QLatin1String(slot.text, slot.size);
        QString text(QLatin1Char(' '));
        text += QString::number(count);
        text += QLatin1String(" (");
        AppendNumber(text, double(count) / sampleSize * 100.0);
        text += QLatin1String("%)\n");
        return Store(slot, key, text);
    }

private:
    static constexpr size_t kSlots = 4096;
    struct Slot {
        quint64 key = 0;
        bool used = false;
        int size = 0;
        char text[48]; // a share of up to 32 characters, read up to 48 by CopyShort
    };

    QLatin1String Store(Slot& slot, quint64 key, const QString& text) {
        // Numbers and their punctuation are ASCII.
        const QByteArray latin = text.toLatin1();
        if (size_t(latin.size()) > sizeof slot.text) {
            spill = latin + QByteArray(int(kCopyStep), '\0');
            return QLatin1String(spill.constData(), latin.size());
        }
        std::memcpy(slot.text, latin.constData(), size_t(latin.size()));
        slot.size = latin.size();
        slot.key = key;
        slot.used = true;
        return QLatin1String(slot.text, slot.size);
    }

    std::vector<Slot> cache;
    QByteArray spill;
};

// The texts and probabilities of the combined results, walked from one index towards the
// first in the numbering's order, with each model's entries encoded once. The entries of the
// slower models (all but the first) change once per round of the first model's digit, and
// then only those up to the highest digit that changed: their joined text is kept right-
// aligned in a buffer, so a step rewrites only the front of it, and a line copies just the
// first model's entry and that text.
// Texts with surrogate code units (characters beyond the BMP, or halves of them) are encoded
// a whole line at a time instead, since a pair may be split between two models' entries.
class ResultLines {
public:
    ResultLines(const GeneticModels& models, int category, quint64 index) : numbering(models, category) {
        for (const GeneticObjectPtr& model : models)
            for (const TextEntry& entry : model->TextList(category))
                for (const QChar c : entry.text)
                    if (c.isSurrogate()) {
                        walker.emplace(models, category, index);
                        return;
                    }
        size_t tailCapacity = 0;
        for (const GeneticObjectPtr& model : models) {
            Entries entries;
            for (const TextEntry& entry : model->TextList(category)) {
                const QByteArray utf8 = entry.text.toUtf8();
                entries.offsets.push_back(entries.bytes.size());
                entries.bytes.insert(entries.bytes.end(), utf8.constData(), utf8.constData() + utf8.size());
                entries.units.push_back(entry.text.size());
                entries.frequencies.push_back(entry.frequency);
                entries.longest = std::max(entries.longest, size_t(utf8.size()));
            }
            entries.offsets.push_back(entries.bytes.size());
            entries.bytes.resize(entries.bytes.size() + kCopyStep); // read past by CopyShort
            if (!tables.empty())
                tailCapacity += entries.longest;
            tables.push_back(std::move(entries));
        }
        const size_t n = tables.size();
        tail.resize(tailCapacity + kCopyStep);
        starts.assign(n + 1, tailCapacity);
        unitsFrom.assign(n + 1, 0);
        frequencies.assign(n, 1.0);
        valid.assign(n, true);
        numbering.DigitsOf(index, digits);
        if (n > 1)
            Rebuild(int(n) - 1);
    }

    // Appends the current result's text and returns its probability (the frequencies
    // multiplied in block order from 1); throws std::out_of_range, appending nothing, when a
    // digit is past the end of its model's list.
    double AppendCurrent(LineSink& sink) {
        if (walker) {
            double probability = 1.0;
            walker->Current(text, probability);
            sink.AppendText(text);
            return probability;
        }
        if (tables.empty())
            return 1.0;
        const Entries& first = tables[0];
        const quint32 digit = digits[0];
        if (invalidCount != 0 || digit >= first.frequencies.size())
            throw std::out_of_range("combined result: digit past the end of a model's list");
        double probability = 1.0;
        probability *= first.frequencies[digit];
        for (size_t k = 1; k < frequencies.size(); ++k)
            probability *= frequencies[k];
        const size_t firstSize = first.offsets[digit + 1] - first.offsets[digit];
        const size_t tailSize = starts.back() - starts[1];
        char* out = sink.Room(firstSize + tailSize);
        CopyShort(out, first.bytes.data() + first.offsets[digit], firstSize);
        CopyShort(out + firstSize, tail.data() + starts[1], tailSize);
        sink.Commit(firstSize + tailSize, first.units[digit] + unitsFrom[1]);
        return probability;
    }

    void Previous() {
        if (walker) {
            walker->Previous();
            return;
        }
        if (!digits.empty() && digits[0] > 0) {
            --digits[0];
            return;
        }
        int changedUpTo = 0;
        numbering.Previous(digits, &changedUpTo);
        if (changedUpTo >= 1)
            Rebuild(changedUpTo);
    }

private:
    struct Entries {
        std::vector<char> bytes;     // the UTF-8 texts one after another, then kCopyStep spare
        std::vector<size_t> offsets; // one more than the entries
        std::vector<qint64> units;   // UTF-16 length of each text
        std::vector<double> frequencies;
        size_t longest = 0;
    };

    // The texts of the models upTo..1 after their digits changed (the later ones are kept).
    void Rebuild(int upTo) {
        for (int k = upTo; k >= 1; --k) {
            const Entries& entries = tables[size_t(k)];
            const quint32 digit = digits[size_t(k)];
            const bool ok = digit < entries.frequencies.size();
            if (ok != valid[size_t(k)]) {
                invalidCount += ok ? -1 : 1;
                valid[size_t(k)] = ok;
            }
            const size_t size = ok ? entries.offsets[digit + 1] - entries.offsets[digit] : 0;
            starts[size_t(k)] = starts[size_t(k) + 1] - size;
            if (size != 0)
                std::memcpy(tail.data() + starts[size_t(k)], entries.bytes.data() + entries.offsets[digit], size);
            unitsFrom[size_t(k)] = unitsFrom[size_t(k) + 1] + (ok ? entries.units[digit] : 0);
            frequencies[size_t(k)] = ok ? entries.frequencies[digit] : 0.0;
        }
    }

    ResultNumbering numbering;
    std::vector<Entries> tables;
    std::vector<quint32> digits;
    std::vector<char> tail;        // the texts of models 1.. right-aligned, then kCopyStep spare
    std::vector<size_t> starts;    // where model k's text starts in `tail` (the last: its end)
    std::vector<qint64> unitsFrom; // UTF-16 length of the texts of models k..
    std::vector<double> frequencies; // the current entry's frequency of each model but the first
    std::vector<bool> valid;
    int invalidCount = 0;
    std::optional<ResultWalker> walker; // whole lines, for texts with surrogates
    QString text;
};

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
    LineSink sink(out);
    bool cancelled = false;
    if (unique > 0) {
        const std::vector<std::pair<quint64, qint32>>& simulatedCounts = calculation.simulatedCountsByIndex();
        auto simulatedIt = simulatedCounts.begin();
        const double total = calculation.totalCount();
        const double sampleSize = double(calculation.simulatedSampleSize());
        ShareCache shares;
        ResultLines lines(calculation.models(), calculation.category(), unique);
        quint64 written = 0;
        quint64 sinceUpdate = 0;
        for (quint64 index = unique; index >= 1; --index) {
            const double probability = lines.AppendCurrent(sink);
            if (simulatedView) {
                // The counts are stored highest index first, as the lines are written.
                qint32 c = 0;
                if (simulatedIt != simulatedCounts.end() && simulatedIt->first == index)
                    c = (simulatedIt++)->second;
                sink.AppendPadded(shares.SimulatedShare(c, sampleSize));
            } else {
                sink.AppendPadded(shares.ExpectedShare(probability, total));
            }
            ++written;
            sink.EndLine();
            if (++sinceUpdate == step) {
                sinceUpdate = 0;
                if (progress) {
                    sink.Flush();
                    if (!progress(written - 1, unique)) {
                        cancelled = true;
                        break;
                    }
                }
            }
            lines.Previous();
        }
    }
    sink.Finish();
    return cancelled ? SaveOutcome::Cancelled : SaveOutcome::Written;
}

namespace {

// A field of a TSV line: tabs and line ends would start another field or line.
QString TsvField(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString Line(const QStringList& fields, RowFormat format) {
    QStringList written;
    for (const QString& field : fields)
        written << (format == RowFormat::Tsv ? TsvField(field) : CsvField(field));
    return written.join(format == RowFormat::Tsv ? QLatin1Char('\t') : QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString RowLine(const PunnettRow& row, RowFormat format) {
    return Line({row.text, FormatNumber(row.ratio), FormatNumber(row.probability * 100.0)}, format);
}

void WriteTraitGenotypeRows(const QVector<Traits::TraitGenotypeRow>& rows, RowFormat format, QTextStream& out) {
    if (format == RowFormat::Csv)
        out << "genotype,ratio,frequency,within\n";
    for (const Traits::TraitGenotypeRow& row : rows)
        out << Line({row.text, FormatNumber(row.ratio), FormatNumber(row.crossPercent),
                     FormatNumber(row.withinPercent)},
                    format);
}

void WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out) {
    WriteRows(calculation, simulatedView, format, out, {});
}

bool WriteRows(const PunnettCalculation& calculation, bool simulatedView, RowFormat format, QTextStream& out,
               const PunnettCalculation::SaveProgressHook& progress) {
    if (format == RowFormat::Csv) {
        out << "type,ratio,probability\n";
    } else if (format == RowFormat::Json) {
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
            if (format != RowFormat::Json) {
                out << RowLine(row, format);
            } else {
                out << (firstRow ? "" : ",") << "{\"type\":" << JsonString(row.text)
                    << ",\"ratio\":" << JsonNumber(row.ratio)
                    << ",\"probability\":" << JsonNumber(row.probability * 100.0) << '}';
            }
            firstRow = false;
        }
        // A short chunk is the last (trait phenotypes end before the combined results do).
        if (rows.size() < chunk)
            break;
        if (progress && !progress(qMin(first + chunk, calculation.uniqueCount()), calculation.uniqueCount()))
            return false;
    }
    if (format == RowFormat::Json)
        out << "]}\n";
    return true;
}

void WriteSquare(const GeneticSquare::Square& square, SquareFormat format, QTextStream& out) {
    const quint64 rows = square.rowCount(), columns = square.columnCount();
    if (format == SquareFormat::Json) {
        out << "{\"rows\":[";
        for (quint64 r = 0; r < rows; ++r) {
            const GeneticSquare::AxisGamete gamete = square.rowGamete(r);
            out << (r ? "," : "") << "{\"gamete\":" << JsonString(gamete.text)
                << ",\"probability\":" << JsonNumber(gamete.probability * 100.0) << '}';
        }
        out << "],\"columns\":[";
        for (quint64 c = 0; c < columns; ++c) {
            const GeneticSquare::AxisGamete gamete = square.columnGamete(c);
            out << (c ? "," : "") << "{\"gamete\":" << JsonString(gamete.text)
                << ",\"probability\":" << JsonNumber(gamete.probability * 100.0) << '}';
        }
        out << "],\"cells\":[";
        for (quint64 r = 0; r < rows; ++r) {
            out << (r ? ",[" : "[");
            for (quint64 c = 0; c < columns; ++c) {
                const GeneticSquare::Cell cell = square.cell(r, c);
                out << (c ? "," : "") << "{\"genotype\":" << JsonString(cell.genotype)
                    << ",\"class\":" << JsonString(cell.className)
                    << ",\"probability\":" << JsonNumber(cell.probability * 100.0) << '}';
            }
            out << ']';
        }
        out << "],\"classes\":[";
        bool first = true;
        for (const GeneticSquare::SquareClass& entry : square.legend()) {
            out << (first ? "" : ",") << "{\"class\":" << JsonString(square.className(entry)) << ",\"color\":\""
                << QStringLiteral("#%1").arg(entry.color, 6, 16, QLatin1Char('0')) << "\",\"cells\":" << entry.cells
                << ",\"probability\":" << JsonNumber(entry.probability * 100.0) << '}';
            first = false;
        }
        out << "],\"ratio\":" << (square.ratio().isEmpty() ? QStringLiteral("null") : JsonString(square.ratio()))
            << "}\n";
        return;
    }

    // The grid: an empty corner and the columns' gametes, then each row's gamete and genotypes.
    const bool csv = format == SquareFormat::Csv;
    const QChar separator = csv ? QLatin1Char(',') : QLatin1Char('\t');
    const auto field = [csv](const QString& text) { return csv ? CsvField(text) : text; };
    QString line;
    for (quint64 c = 0; c < columns; ++c)
        line += separator + field(square.columnGamete(c).text);
    out << line << '\n';
    for (quint64 r = 0; r < rows; ++r) {
        line = field(square.rowGamete(r).text);
        square.appendRowGenotypes(r, line, separator, csv ? CsvField : nullptr);
        line += QLatin1Char('\n');
        out << line;
    }
    if (csv)
        return;
    out << '\n';
    for (const GeneticSquare::SquareClass& entry : square.legend())
        out << square.className(entry) << '\t' << entry.cells << '\t' << FormatNumber(entry.probability * 100.0)
            << "%\n";
    if (!square.ratio().isEmpty())
        out << "Ratio: " << square.ratio() << '\n';
}

} // namespace ResultWriter
