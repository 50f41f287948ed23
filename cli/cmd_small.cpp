/*
 * Implements two one-shot commands, `sex` and `progeny`, each of which validates its numbers
 * during option parsing and then writes a record through SmallCalculators. The per-option lambdas
 * use readInt and readPercent to store into SexOptions or ProgenyOptions, returning an empty
 * string on success or the message to show. The run functions therefore need no further checks
 * once parseOptions returns a negative value. The read functions parse into a throwaway struct and
 * compute no result.
 */
#include "cli/cli.h"
#include "cli/options.h"
#include "genetics/smallcalculators.h"

#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace Cli {

namespace {

// A whole number within the page's spin-box range.
bool readInt(const QString& text, int minimum, int maximum, int* out) {
    // Surrounding spaces are trimmed; a value outside [minimum, maximum] leaves *out untouched and
    // fails. Example: " 7" with 1..99 stores 7, while "0" or "100" fails.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < minimum || v > maximum)
        return false;
    *out = v;
    return true;
}

// A percentage as the page's six-decimal spin box takes it: "." as the decimal point,
// rounded to six decimals, within 0.000001 to 99.999999.
bool readPercent(const QString& text, double* out) {
    bool ok = false;
    double v = text.trimmed().toDouble(&ok);
    // Rejects infinities and NaN; NaN fails both comparisons of the range test and would otherwise
    // be accepted.
    if (!ok || !std::isfinite(v))
        return false;
    // Rounding comes before the range test: 12.3456789 becomes 12.345679, 0.0000004 rounds to 0
    // and is refused, and 99.9999994 rounds to 99.999999 and is accepted.
    v = std::round(v * 1e6) / 1e6;
    if (v < 0.000001 || v > 99.999999)
        return false;
    *out = v;
    return true;
}

struct SexOptions {
    int ploidy = 0;
    int x = 0;
};

struct ProgenyOptions {
    double rate = 0;
    double confidence = 0;
};

const CommandUsage sexCommand{"sex", "punnett sex --ploidy P --x X\n",
                              "    The fruit-fly sex page: prints the record it saves.\n", false};

const CommandUsage progenyCommand{
    "progeny", "punnett progeny --rate R --confidence C\n",
    "    The recombination progeny page: prints the record it saves. Percentages take \".\" as\n"
    "    the decimal point and are rounded to six decimals.\n",
    false};

const std::vector<Option<SexOptions>>& sexOptions() {
    // Each lambda returns an empty string on success and the error text otherwise, so a bad value
    // is rejected before runSex sees it.
    static const std::vector<Option<SexOptions>> options{
        {"--ploidy", "P", "sets of autosomes, 1 to 99",
         [](const QString& text, SexOptions& options) {
             return readInt(text, 1, 99, &options.ploidy)
                        ? QString()
                        : QStringLiteral("--ploidy must be a whole number from 1 to 99");
         },
         true},
        {"--x", "X", "X chromosomes, 1 to 99",
         [](const QString& text, SexOptions& options) {
             return readInt(text, 1, 99, &options.x) ? QString()
                                                      : QStringLiteral("--x must be a whole number from 1 to 99");
         },
         true},
    };
    return options;
}

const std::vector<Option<ProgenyOptions>>& progenyOptions() {
    static const std::vector<Option<ProgenyOptions>> options{
        {"--rate", "R", "recombination rate in per cent, 0.000001 to 99.999999",
         [](const QString& text, ProgenyOptions& options) {
             // Rate and confidence share one range, as both are percentages strictly between 0 and
             // 100.
             return readPercent(text, &options.rate)
                        ? QString()
                        : QStringLiteral("--rate must be a percentage from 0.000001 to 99.999999");
         },
         true},
        {"--confidence", "C", "confidence in per cent, 0.000001 to 99.999999",
         [](const QString& text, ProgenyOptions& options) {
             return readPercent(text, &options.confidence)
                        ? QString()
                        : QStringLiteral("--confidence must be a percentage from 0.000001 to 99.999999");
         },
         true},
    };
    return options;
}

} // namespace

QString sexUsage() { return QString::fromUtf8(sexCommand.synopsis); }
QString sexHelp() { return usageText(sexCommand, sexOptions()); }
QString progenyUsage() { return QString::fromUtf8(progenyCommand.synopsis); }
QString progenyHelp() { return usageText(progenyCommand, progenyOptions()); }

// Parse-only entry points: they report help or option errors, return parseOptions' code and
// compute nothing.
int readSexOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    SexOptions options;
    return parseOptions(sexCommand, sexOptions(), args, options, words, out, err);
}
int readProgenyOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    ProgenyOptions options;
    return parseOptions(progenyCommand, progenyOptions(), args, options, words, out, err);
}

int runSex(const QStringList& args, QTextStream& out, QTextStream& err) {
    SexOptions options;
    QStringList words;
    const int parsed = parseOptions(sexCommand, sexOptions(), args, options, words, out, err);
    // Negative means the options parsed and the record should be written; any other value is the
    // exit code.
    if (parsed >= 0)
        return parsed;
    // classifyFlySex takes X first and ploidy second, the reverse of the order writeFlySexRecord
    // uses.
    const auto sex = SmallCalculators::classifyFlySex(options.x, options.ploidy);
    SmallCalculators::writeFlySexRecord(out, options.ploidy, options.x, SmallCalculators::flySexName(sex));
    return checkWritten(out, err);
}

int runProgeny(const QStringList& args, QTextStream& out, QTextStream& err) {
    ProgenyOptions options;
    QStringList words;
    const int parsed = parseOptions(progenyCommand, progenyOptions(), args, options, words, out, err);
    if (parsed >= 0)
        return parsed;
    // progenyToScreen receives the already rounded percentages, so its figure matches the values
    // the record prints.
    SmallCalculators::writeProgenyRecord(out, options.rate, options.confidence,
                                         SmallCalculators::progenyToScreen(options.rate, options.confidence));
    return checkWritten(out, err);
}

} // namespace Cli
