// `punnett cross`, `punnett find` and `punnett test`: the Punnett page's calculation, saved
// block, Find tab and Test tab without the window.
#include "cli/cli.h"
#include "cli/options.h"

#include "genetics/calculationfit.h"
#include "genetics/fitreport.h"
#include "genetics/numberformat.h"
#include "genetics/observedcounts.h"
#include "genetics/punnettcalculation.h"
#include "genetics/resultwriter.h"
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QFile>
#include <QTextStream>

#include <ctime>
#include <new>

#include <unistd.h>

namespace Cli {

namespace {

// The --format choices of cross and test. Text writes the saved block or the report, and the other
// two write rows in CSV or JSON.
enum class Format { Text, Csv, Json };

// Settings that one parse fills for cross, find and test alike. Each command's table reads only
// its own options into this struct, and `parents` collects the plain words, which Parse then moves
// into `inputs`.
struct Options {
    PunnettInputs inputs;
    QStringList parents;
    QString traitsFile;
    Format format = Format::Text;
    // The pieces of --object. Their count is checked only after preparing, against the gene blocks
    // or, for trait phenotypes, the gene groups.
    QStringList object;
    // punnett test
    QString observed;
    // Kept apart from `observed` so that an empty --observed still counts as given; runTest needs
    // exactly one source of counts.
    bool observedGiven = false;
    double alpha = GoodnessOfFit::DefaultAlpha;
    qint64 monteCarlo = -1; // samples; -1: when expected counts are small, 0: never
};

const CommandUsage crossCommand{
    "cross", "punnett cross FIRST [SECOND] [options]\n",
    "    Crosses two parents (SECOND omitted or empty: FIRST crossed with itself) and prints the\n"
    "    block that the Punnett page's \"Save\" appends to a results file.\n",
    true};

const CommandUsage findCommand{
    "find", "punnett find FIRST [SECOND] --object PIECE[,PIECE...] [options]\n",
    "    The Find tab: one PIECE per gene block (one trait per gene group for --type traits).\n"
    "    Prints \"Frequency (%): X\" and \"Ratio: Y\"; for trait phenotypes then one line per\n"
    "    genotype: genotype, ratio, share (tab separated).\n",
    true};

const CommandUsage testCommand{
    "test",
    "punnett test FIRST [SECOND] --observed CLASS=COUNT[,CLASS=COUNT...]|@FILE [options]\n"
    "       punnett test FIRST [SECOND] --simulate --sample N [options]\n",
    "    The Test tab: the chi-square test of observed counts against the classes of the cross\n"
    "    (as punnett cross lists them; a class not named counts 0), the Monte Carlo p-value when\n"
    "    an expected count is below 5, and the verdict. @FILE holds one \"CLASS<TAB>COUNT\" or\n"
    "    \"CLASS,COUNT\" per line. With --simulate the counts are the simulated sample of the\n"
    "    cross. Counts that cannot be tested give the program's message (exit 1).\n",
    true};

// toLongLong fails on text that is not a whole number or that overflows, and the range is checked
// after that. For example, "0" fails --letters (minimum 1) and "2147483648" fails --sample.
// `value` is written even when the result is false.
bool ReadInteger(const QString& text, qint64 minimum, qint64 maximum, qint64& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= minimum && value <= maximum;
}

// The options of cross and find, in the order of their usage.
using CrossOption = Option<Options>;

const CrossOption typeOption{
    "--type", "gametes1|gametes2|genotypes|phenotypes|traits", "result type (default phenotypes)",
    [](const QString& text, Options& options) {
        // The position in this list plus one becomes resultType, so gametes1 is 1, phenotypes 4
        // and traits 5.
        const QStringList names{"gametes1", "gametes2", "genotypes", "phenotypes", "traits"};
        const int type = names.indexOf(text);
        if (type < 0)
            return QStringLiteral("unknown --type ") + text;
        options.inputs.resultType = type + 1;
        return QString();
    }};
const CrossOption lettersOption{"--letters", "N", "letters per allele (default 1, minimum 1)",
                                [](const QString& text, Options& options) {
                                    qint64 number = 0;
                                    // The upper bound keeps the number within int, so the cast
                                    // below cannot overflow.
                                    if (!ReadInteger(text, 1, 2147483647, number))
                                        return QStringLiteral("--letters needs a whole number of at least 1");
                                    options.inputs.lettersPerAllele = int(number);
                                    return QString();
                                }};
const CrossOption sampleOption{
    "--sample", "N", "sample size (default 0); when N >= total, the total becomes N",
    [](const QString& text, Options& options) {
        qint64 number = 0;
        if (!ReadInteger(text, 0, 2147483647, number))
            return QStringLiteral("--sample needs a whole number from 0 to 2147483647");
        options.inputs.sampleSize = qint32(number);
        return QString();
    }};
// A null value name marks an option that takes no argument; it only sets a flag.
const CrossOption simulateOption{"--simulate", nullptr,
                                 "replace exact ratios by counts simulated from --sample draws",
                                 [](const QString&, Options& options) {
                                     options.inputs.simulate = true;
                                     return QString();
                                 }};
const CrossOption seedOption{
    "--seed", "N",
    "simulator seed, 0..2147483647 (default: the current time, as on the\n"
    "page): the generator is seeded with (N, cells + sample size) in place\n"
    "of (time, cells + sample size)",
    [](const QString& text, Options& options) {
        qint64 number = 0;
        if (!ReadInteger(text, 0, 2147483647, number))
            return QStringLiteral("--seed needs a whole number from 0 to 2147483647");
        // runTest takes a seed below 0 as "not given" and seeds from the current time instead, so
        // any value read here, 0 included, is used as given.
        options.inputs.seed = number;
        return QString();
    }};
const CrossOption traitsOption{"--traits", "FILE", "traits file (needed for --type traits)",
                               [](const QString& text, Options& options) {
                                   // An empty file name is refused because Prepare reads a traits
                                   // file only when `traitsFile` is not empty; without this check
                                   // it would be skipped silently.
                                   if (text.isEmpty())
                                       return QStringLiteral("--traits needs a file");
                                   options.traitsFile = text;
                                   return QString();
                               }};
const CrossOption fromPhenotypesOption{"--from-phenotypes", nullptr,
                                       "name trait phenotypes from phenotypes instead of genotypes",
                                       [](const QString&, Options& options) {
                                           options.inputs.fromPhenotypes = true;
                                           return QString();
                                       }};
const CrossOption withGenotypesOption{"--with-genotypes", nullptr,
                                      "list each trait phenotype's genotypes under it",
                                      [](const QString&, Options& options) {
                                          options.inputs.withGenotypes = true;
                                          return QString();
                                      }};
const CrossOption formatOption{
    "--format", "text|csv|json",
    "text (default): the saved block; csv: \"type,ratio,probability\"\n"
    "then one row per result; json: {\"heading\",\"total\",\"unique\",\n"
    "\"results\":[{\"type\",\"ratio\",\"probability\"}]}; probability in per cent",
    [](const QString& text, Options& options) {
        if (text == QLatin1String("text"))
            options.format = Format::Text;
        else if (text == QLatin1String("csv"))
            options.format = Format::Csv;
        else if (text == QLatin1String("json"))
            options.format = Format::Json;
        else
            return QStringLiteral("unknown --format ") + text;
        return QString();
    }};
// A piece may be empty (the empty gamete of a polyploid gene): "" is one empty piece.
const CrossOption objectOption{"--object", "PIECE[,PIECE...]",
                               "what to find, one piece per gene block (one trait per gene group)",
                               [](const QString& text, Options& options) {
                                   // Splitting keeps empty parts: "" gives one empty piece, and
                                   // "A,,b" gives three pieces with an empty one in the middle.
                                   options.object = text.split(QLatin1Char(','));
                                   return QString();
                               },
                               true};

const CrossOption observedOption{"--observed", "CLASS=COUNT[,...]|@FILE",
                                 "the observed counts, or @FILE with one class and count a line",
                                 [](const QString& text, Options& options) {
                                     options.observed = text;
                                     options.observedGiven = true;
                                     return QString();
                                 }};
const CrossOption alphaOption{"--alpha", "A", "significance level, above 0 and below 1 (default 0.05)",
                              [](const QString& text, Options& options) {
                                  bool ok = false;
                                  const double alpha = text.toDouble(&ok);
                                  // Both comparisons are false for NaN, so "nan" is refused along
                                  // with 0, 1 and numbers outside that range.
                                  if (!ok || !(alpha > 0.0 && alpha < 1.0))
                                      return QStringLiteral("--alpha needs a number above 0 and below 1");
                                  options.alpha = alpha;
                                  return QString();
                              }};
const CrossOption monteCarloOption{
    "--monte-carlo", "R",
    "Monte Carlo samples, 1..100000000, whatever the expected counts; 0:\n"
    "none (default: 100000 when an expected count is below 5)",
    [](const QString& text, Options& options) {
        qint64 number = 0;
        // 0 is allowed and turns the Monte Carlo test off; runTest maps -1 (not given) to Auto, 0
        // to Never, and anything above 0 to Always.
        if (!ReadInteger(text, 0, 100000000, number))
            return QStringLiteral("--monte-carlo needs a whole number from 0 to 100000000");
        options.monteCarlo = number;
        return QString();
    }};
// Reuses seedOption's reader, so both commands store the seed in inputs.seed; only the help text
// differs. testFormatOption does the same with formatOption.
const CrossOption testSeedOption{
    "--seed", "N",
    "seed of the Monte Carlo samples and of the simulator, 0..2147483647\n"
    "(default: the current time): the Monte Carlo generator is seeded with\n"
    "(N, observations + samples)",
    seedOption.read};
const CrossOption testFormatOption{
    "--format", "text|csv|json",
    "text (default): the table tab separated, the figures and the verdict;\n"
    "csv: \"class,ratio,probability,observed,expected,contribution\", then\n"
    "\"name,value\" figures; json: {\"classes\":[{\"class\",\"probability\",\n"
    "\"observed\",\"expected\",\"contribution\"}],\"total_observed\",\"chi_square\",\n"
    "\"df\",\"p_value\",\"monte_carlo_p_value\",\"alpha\",\"reject\",\"ratio\"};\n"
    "probability in per cent",
    formatOption.read};

// Usage order: usageText lists the options in this order.
const std::vector<CrossOption>& crossOptions() {
    static const std::vector<CrossOption> options{typeOption,           lettersOption,       sampleOption,
                                                  simulateOption,       seedOption,          traitsOption,
                                                  fromPhenotypesOption, withGenotypesOption, formatOption};
    return options;
}

const std::vector<CrossOption>& findOptions() {
    // find lists --object first, since it is the option that find needs.
    static const std::vector<CrossOption> options{objectOption, typeOption,  lettersOption,
                                                  sampleOption, simulateOption, seedOption,
                                                  traitsOption, fromPhenotypesOption};
    return options;
}

const std::vector<CrossOption>& testOptions() {
    static const std::vector<CrossOption> options{observedOption, typeOption,  traitsOption,     fromPhenotypesOption,
                                                  lettersOption,  alphaOption, monteCarloOption, testSeedOption,
                                                  simulateOption, sampleOption, testFormatOption};
    return options;
}

// Any name other than find or test maps to cross. Parse and UsageError pick the synopsis that a
// usage error shows through this function.
const CommandUsage& CommandOf(const QString& command) {
    if (command == QLatin1String("find"))
        return findCommand;
    if (command == QLatin1String("test"))
        return testCommand;
    return crossCommand;
}

const std::vector<CrossOption>& OptionsOf(const QString& command) {
    if (command == QLatin1String("find"))
        return findOptions();
    if (command == QLatin1String("test"))
        return testOptions();
    return crossOptions();
}

int UsageError(QTextStream& err, const QString& command, const QString& problem) {
    return usageError(CommandOf(command), problem, err);
}

// Parses the words after the command; returns -1 when parsed, else the exit status.
int Parse(const QString& command, const QStringList& args, Options& options, QTextStream& out,
          QTextStream& err) {
    // parseOptions gives 0 after --help and 2 after a usage error; these end the command. -1 means
    // it read the options, and only then are the plain words checked as one or two parents.
    const int parsed = parseOptions(CommandOf(command), OptionsOf(command), args, options, options.parents, out, err);
    if (parsed >= 0)
        return parsed;
    if (options.parents.isEmpty())
        return UsageError(err, command, QStringLiteral("the first parent is missing"));
    if (options.parents.size() > 2)
        return UsageError(err, command,
                          QStringLiteral("too many parents: ") + options.parents.mid(2).join(' '));
    options.inputs.firstParent = options.parents.value(0);
    // value(1) is an empty string when only one parent was given, and the usage text says an empty
    // SECOND crosses FIRST with itself.
    options.inputs.secondParent = options.parents.value(1);
    return -1;
}

void PrintMessages(QTextStream& err, const QList<EngineMessage>& messages) {
    for (const EngineMessage& message : messages)
        err << message.title << ": " << message.text << '\n';
}

bool IsTerminal(QTextStream& stream) {
    // Only a QFile with a valid handle can be a terminal. A stream on a string or on any other
    // device gives false, so progress lines never go into pipes or saved files.
    auto* file = qobject_cast<QFile*>(stream.device());
    return file && file->handle() >= 0 && isatty(file->handle());
}

// Prepares like the page's "Calculate"; returns -1 when done, else the exit status.
int Prepare(PunnettCalculation& calculation, const Options& options, QTextStream& err) {
    // The trait lines are set before prepare, the same order the benchmarks keep. A file that
    // cannot be read ends the command with its message and exit status 1.
    if (!options.traitsFile.isEmpty()) {
        Traits::TraitsFileContent content;
        EngineMessage message;
        if (!Traits::ReadTraitsFile(options.traitsFile, content, message)) {
            PrintMessages(err, {message});
            return 1;
        }
        calculation.setTraitLines(content.traitLines);
    }
    // Progress is shown only for simulations of at least 1000000 draws written to a terminal. Each
    // callback rewrites the same line through "\r".
    const bool showProgress =
        options.inputs.simulate && options.inputs.sampleSize >= 1000000 && IsTerminal(err);
    if (showProgress) {
        calculation.setSimulationProgress([&err, &options](qint32 counter) {
            err << "\rSimulating: " << counter << " of " << options.inputs.sampleSize;
            err.flush();
        });
    }
    // Its destructor blanks the progress line with 60 spaces on every way out of this function,
    // the returns in the catch blocks included, so the next message starts on a clean line.
    struct EndLine {
        QTextStream& err;
        bool active;
        ~EndLine() {
            if (active) {
                err << "\r" << QString(60, QLatin1Char(' ')) << "\r";
                err.flush();
            }
        }
    } endLine{err, showProgress};
    try {
        // A refused preparation prints the calculation's own messages. Running out of memory is
        // reported as OutOfMemory and any other exception as UnexpectedError. Each of these gives
        // exit status 1.
        if (!calculation.prepare(options.inputs)) {
            PrintMessages(err, calculation.messages());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return 1;
    } catch (...) {
        PrintMessages(err, {EngineMessage(MessageId::UnexpectedError)});
        return 1;
    }
    // -1 tells the caller to go on with the prepared calculation.
    return -1;
}

// One Find search as the Find tab runs it: a lack of memory, or a search that fails or finds
// nothing, is reported (the latter with notFound) and gives false; a found outcome prints its
// frequency and ratio.
template <typename Outcome, typename Search>
bool SearchAndPrintFrequency(Outcome& outcome, Search search, MessageId notFound, QTextStream& out,
                             QTextStream& err) {
    try {
        outcome = search();
    } catch (const std::bad_alloc&) {
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return false;
    } catch (...) {
        // Any exception other than running out of memory counts as a failed search, so it is
        // reported with the notFound message.
        outcome.found = false;
    }
    if (!outcome.found) {
        PrintMessages(err, {EngineMessage(notFound)});
        return false;
    }
    // `frequency` is a fraction and is printed in per cent; for example, 0.25 prints as 25.
    out << "Frequency (%): " << FormatNumber(outcome.frequency * 100.0) << '\n'
        << "Ratio: " << FormatNumber(outcome.ratio) << '\n';
    return true;
}

// The Find tab for trait phenotypes: one trait per gene group, then the genotypes that give
// the phenotype: genotype, ratio, share of the cross ( share within the phenotype ).
int FindTraitPhenotype(const PunnettCalculation& calculation, const Options& options, QTextStream& out,
                       QTextStream& err) {
    // Trait phenotypes are chosen per gene group, so the expected count is the number of find
    // choices, not the number of gene blocks.
    const int groups = calculation.findChoices().size();
    if (options.object.size() != groups)
        return UsageError(err, QStringLiteral("find"),
                          QStringLiteral("--object needs %1 trait(s), one per gene group").arg(groups));
    PunnettCalculation::TraitFindOutcome outcome;
    if (!SearchAndPrintFrequency(
            outcome, [&] { return calculation.findTraitPhenotype(options.object, options.inputs.simulate); },
            MessageId::PhenotypeNotFound, out, err))
        return 1;
    // One tab-separated line per genotype that gives the phenotype: its text, its ratio and its
    // share.
    for (const Traits::TraitGenotypeRow& row : outcome.genotypes)
        out << row.text << '\t' << FormatNumber(row.ratio) << '\t' << Traits::TraitGenotypeShareText(row)
            << '\n';
    return checkWritten(out, err);
}

} // namespace

// The synopsis alone is what a usage error shows. The help is built from the command's description
// and its table of options.
QString crossUsage() { return QString::fromUtf8(crossCommand.synopsis); }
QString crossHelp() { return usageText(crossCommand, crossOptions()); }
QString findUsage() { return QString::fromUtf8(findCommand.synopsis); }
QString findHelp() { return usageText(findCommand, findOptions()); }
QString testUsage() { return QString::fromUtf8(testCommand.synopsis); }
QString testHelp() { return usageText(testCommand, testOptions()); }

// Parses into a throwaway Options, so nothing is calculated and no file is opened; only the plain
// words and the exit status come back.
int readCrossOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    Options options;
    return parseOptions(crossCommand, crossOptions(), args, options, words, out, err);
}
int readFindOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    Options options;
    return parseOptions(findCommand, findOptions(), args, options, words, out, err);
}
int readTestOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    Options options;
    return parseOptions(testCommand, testOptions(), args, options, words, out, err);
}

int runCross(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options options;
    const int parsed = Parse(QStringLiteral("cross"), args, options, out, err);
    if (parsed >= 0)
        return parsed;
    PunnettCalculation calculation;
    const int prepared = Prepare(calculation, options, err);
    if (prepared >= 0)
        return prepared;
    // Checked before anything goes to `out`, so a refused cross prints both refusals and no
    // partial results.
    if (calculation.tooManyToList()) {
        // The page refuses to list the results, and then to save them.
        PrintMessages(err, {PunnettCalculation::printRefusal(), PunnettCalculation::saveRefusal()});
        return 1;
    }
    const bool simulated = options.inputs.simulate;
    try {
        // CSV and JSON rows are written in one call and return early; the progress line below
        // belongs to the text block only.
        if (options.format != Format::Text) {
            ResultWriter::WriteRows(calculation, simulated,
                                    options.format == Format::Csv ? ResultWriter::RowFormat::Csv
                                                                  : ResultWriter::RowFormat::Json,
                                    out);
            return checkWritten(out, err);
        }

        // The line shows at least 100000 unique results written to a terminal. The hook prints
        // `written + 1`, so the count starts at 1, and it returns true.
        const bool showProgress = IsTerminal(err) && calculation.uniqueCount() >= 100000;
        PunnettCalculation::SaveProgressHook progress;
        if (showProgress) {
            progress = [&err](quint64 written, quint64 all) {
                err << "\rWriting results: " << written + 1 << " of " << all;
                err.flush();
                return true;
            };
        }
        calculation.writeBlock(out, simulated, progress);
        if (showProgress) {
            err << "\r" << QString(60, QLatin1Char(' ')) << "\r";
            err.flush();
        }
    } catch (const std::bad_alloc&) {
        // The part of the block already written is flushed before the message goes to `err`.
        out.flush();
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return 1;
    } catch (...) {
        out.flush();
        // Any other failure while writing is reported with the calculation's message for lines
        // that could not be made, chosen by whether the results were simulated.
        PrintMessages(err, {calculation.linesFailure(simulated)});
        return 1;
    }
    return checkWritten(out, err);
}

int runFind(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options options;
    const int parsed = Parse(QStringLiteral("find"), args, options, out, err);
    if (parsed >= 0)
        return parsed;
    PunnettCalculation calculation;
    const int prepared = Prepare(calculation, options, err);
    if (prepared >= 0)
        return prepared;
    // Trait phenotypes take their own search, which counts gene groups; every other type needs one
    // piece per gene block.
    if (calculation.resultType() == TraitsPhenotypes)
        return FindTraitPhenotype(calculation, options, out, err);
    const int blocks = calculation.models().size();
    if (options.object.size() != blocks)
        return UsageError(err, QStringLiteral("find"),
                          QStringLiteral("--object needs %1 piece(s), one per gene block").arg(blocks));
    FindOutcome outcome;
    if (!SearchAndPrintFrequency(
            outcome, [&] { return calculation.find(options.object, options.inputs.simulate); },
            MessageId::ObjectNotFound, out, err))
        return 1;
    return checkWritten(out, err);
}

int runTest(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options options;
    const QString command = QStringLiteral("test");
    const int parsed = Parse(command, args, options, out, err);
    if (parsed >= 0)
        return parsed;
    const bool simulated = options.inputs.simulate;
    // Exactly one source of counts is allowed: either --observed or a simulated sample, which
    // itself needs --sample of at least 1.
    if (options.observedGiven && simulated)
        return UsageError(err, command, QStringLiteral("--observed and --simulate both give the counts: use one"));
    if (!options.observedGiven && !simulated)
        return UsageError(err, command, QStringLiteral("--observed (or --simulate with --sample N) is missing"));
    if (simulated && options.inputs.sampleSize < 1)
        return UsageError(err, command, QStringLiteral("--simulate needs --sample N of at least 1"));

    // Prints a fit problem as "TITLE: TEXT" and gives 1, so each failing step can return this call
    // directly.
    const auto problemMessage = [&err](const GoodnessOfFit::Problem& problem) {
        err << GoodnessOfFit::ProblemTitle() << ": " << GoodnessOfFit::ProblemText(problem) << '\n';
        return 1;
    };
    GoodnessOfFit::Problem problem;
    QVector<GoodnessOfFit::NamedCount> named;
    // --observed is parsed before preparing, so malformed counts fail without paying for the
    // calculation.
    if (options.observedGiven && !GoodnessOfFit::ParseObservedOption(options.observed, named, problem))
        return problemMessage(problem);

    PunnettCalculation calculation;
    const int prepared = Prepare(calculation, options, err);
    if (prepared >= 0)
        return prepared;
    try {
        GoodnessOfFit::ExpectedClasses expected;
        if (!GoodnessOfFit::ExpectedClassesOf(calculation, expected, problem))
            return problemMessage(problem);
        QVector<qint64> observed;
        // A simulation supplies the counts of each class directly. Named counts are instead
        // matched to the classes, and a class that is not named counts 0, as the usage text says.
        if (simulated)
            observed = GoodnessOfFit::SimulatedCountsOf(calculation);
        else if (!GoodnessOfFit::MatchCounts(expected.classes, named, observed, problem))
            return problemMessage(problem);

        // -1 (no option) gives Auto, 0 gives Never, and any positive count gives Always.
        const GoodnessOfFit::MonteCarlo mode = options.monteCarlo < 0    ? GoodnessOfFit::MonteCarlo::Auto
                                               : options.monteCarlo == 0 ? GoodnessOfFit::MonteCarlo::Never
                                                                         : GoodnessOfFit::MonteCarlo::Always;
        GoodnessOfFit::FitResult result;
        if (!GoodnessOfFit::Evaluate(expected, observed, options.alpha, mode, result, problem))
            return problemMessage(problem);
        // Evaluate decides whether a Monte Carlo p-value is wanted. The number of samples is the
        // one given or the default, and the seed is the one given or the current time.
        if (result.monteCarloWanted) {
            const qint64 samples =
                options.monteCarlo > 0 ? options.monteCarlo : GoodnessOfFit::DefaultMonteCarloSamples;
            const qint64 seed = options.inputs.seed >= 0 ? options.inputs.seed : qint64(std::time(nullptr));
            GoodnessOfFit::RunMonteCarlo(result, samples, seed);
        }
        switch (options.format) {
        case Format::Text:
            out << GoodnessOfFit::ReportText(result);
            break;
        case Format::Csv:
            GoodnessOfFit::WriteCsv(result, out);
            break;
        case Format::Json:
            GoodnessOfFit::WriteJson(result, out);
            break;
        }
    } catch (const std::bad_alloc&) {
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return 1;
    } catch (...) {
        // A failure other than running out of memory is reported with the calculation's message
        // for lines that could not be made, taken for exact results.
        PrintMessages(err, {calculation.linesFailure(false)});
        return 1;
    }
    return checkWritten(out, err);
}

} // namespace Cli
