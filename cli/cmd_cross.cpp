// `punnett cross` and `punnett find`: the Punnett page's calculation, saved block and Find
// tab without the window.
#include "cli/cli.h"

#include "genetics/numberformat.h"
#include "genetics/punnettcalculation.h"
#include "genetics/resultwriter.h"
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QFile>
#include <QTextStream>

#include <new>

#include <unistd.h>

namespace Cli {

QString crossUsage() {
    return QStringLiteral(
        "punnett cross FIRST [SECOND] [options]\n"
        "    Crosses two parents (SECOND omitted or empty: FIRST crossed with itself) and prints the\n"
        "    block that the Punnett page's \"Save\" appends to a results file.\n"
        "  --type gametes1|gametes2|genotypes|phenotypes|traits    result type (default phenotypes)\n"
        "  --letters N            letters per allele (default 1, minimum 1)\n"
        "  --sample N             sample size (default 0); when N >= total, the total becomes N\n"
        "  --simulate             replace exact ratios by counts simulated from --sample draws\n"
        "  --seed N               simulator seed, 0..2147483647 (default: the current time, as on the\n"
        "                         page): the generator is seeded with (N, cells + sample size) in place\n"
        "                         of (time, cells + sample size)\n"
        "  --traits FILE          traits file (needed for --type traits)\n"
        "  --from-phenotypes      name trait phenotypes from phenotypes instead of genotypes\n"
        "  --with-genotypes       list each trait phenotype's genotypes under it\n"
        "  --format text|csv|json text (default): the saved block; csv: \"type,ratio,probability\"\n"
        "                         then one row per result; json: {\"heading\",\"total\",\"unique\",\n"
        "                         \"results\":[{\"type\",\"ratio\",\"probability\"}]}; probability in per "
        "cent\n");
}

QString findUsage() {
    return QStringLiteral(
        "punnett find FIRST [SECOND] --object PIECE[,PIECE...] [--type ...] [--letters N]\n"
        "             [--sample N --simulate --seed N] [--traits FILE --from-phenotypes]\n"
        "    The Find tab: one PIECE per gene block (one trait per gene group for --type traits).\n"
        "    Prints \"Frequency (%): X\" and \"Ratio: Y\"; for trait phenotypes then one line per\n"
        "    genotype: genotype, ratio, share (tab separated).\n");
}

namespace {

enum class Format { Text, Csv, Json };

struct Options {
    PunnettInputs inputs;
    QStringList parents;
    QString traitsFile;
    Format format = Format::Text;
    bool objectGiven = false;
    QStringList object;
    bool help = false;
};

int UsageError(QTextStream& err, const QString& command, const QString& problem) {
    err << "punnett " << command << ": " << problem << '\n'
        << "Usage: " << (command == QLatin1String("find") ? findUsage() : crossUsage()).section('\n', 0, 0)
        << " (punnett " << command << " --help for more)\n";
    return 2;
}

bool ReadInteger(const QString& text, qint64 minimum, qint64 maximum, qint64& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= minimum && value <= maximum;
}

// Parses the words after the command; returns -1 when parsed, else the exit status.
int Parse(const QString& command, const QStringList& args, Options& options, QTextStream& err) {
    const bool isFind = command == QLatin1String("find");
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        QString word = args.at(i);
        if (optionsEnded || !word.startsWith(QLatin1String("--"))) {
            options.parents.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString value;
        bool inlineValue = false;
        const int equals = word.indexOf(QLatin1Char('='));
        if (equals > 0) {
            value = word.mid(equals + 1);
            word = word.left(equals);
            inlineValue = true;
        }
        auto takeValue = [&](QString& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size())
                return false;
            out = args.at(++i);
            return true;
        };
        auto flag = [&](bool& target) {
            if (inlineValue)
                return false;
            target = true;
            return true;
        };
        QString text;
        qint64 number = 0;
        if (word == QLatin1String("--help")) {
            options.help = true;
        } else if (word == QLatin1String("--type")) {
            if (!takeValue(text))
                return UsageError(err, command, QStringLiteral("--type needs a value"));
            const QStringList names{"gametes1", "gametes2", "genotypes", "phenotypes", "traits"};
            const int type = names.indexOf(text);
            if (type < 0)
                return UsageError(err, command, QStringLiteral("unknown --type ") + text);
            options.inputs.resultType = type + 1;
        } else if (word == QLatin1String("--letters")) {
            if (!takeValue(text) || !ReadInteger(text, 1, 2147483647, number))
                return UsageError(err, command,
                                  QStringLiteral("--letters needs a whole number of at least 1"));
            options.inputs.lettersPerAllele = int(number);
        } else if (word == QLatin1String("--sample")) {
            if (!takeValue(text) || !ReadInteger(text, 0, 2147483647, number))
                return UsageError(err, command,
                                  QStringLiteral("--sample needs a whole number from 0 to 2147483647"));
            options.inputs.sampleSize = qint32(number);
        } else if (word == QLatin1String("--seed")) {
            if (!takeValue(text) || !ReadInteger(text, 0, 2147483647, number))
                return UsageError(err, command,
                                  QStringLiteral("--seed needs a whole number from 0 to 2147483647"));
            options.inputs.seed = number;
        } else if (word == QLatin1String("--simulate")) {
            if (!flag(options.inputs.simulate))
                return UsageError(err, command, QStringLiteral("--simulate takes no value"));
        } else if (word == QLatin1String("--traits")) {
            if (!takeValue(options.traitsFile) || options.traitsFile.isEmpty())
                return UsageError(err, command, QStringLiteral("--traits needs a file"));
        } else if (word == QLatin1String("--from-phenotypes")) {
            if (!flag(options.inputs.fromPhenotypes))
                return UsageError(err, command, QStringLiteral("--from-phenotypes takes no value"));
        } else if (word == QLatin1String("--with-genotypes") && !isFind) {
            if (!flag(options.inputs.withGenotypes))
                return UsageError(err, command, QStringLiteral("--with-genotypes takes no value"));
        } else if (word == QLatin1String("--format") && !isFind) {
            if (!takeValue(text))
                return UsageError(err, command, QStringLiteral("--format needs a value"));
            if (text == QLatin1String("text"))
                options.format = Format::Text;
            else if (text == QLatin1String("csv"))
                options.format = Format::Csv;
            else if (text == QLatin1String("json"))
                options.format = Format::Json;
            else
                return UsageError(err, command, QStringLiteral("unknown --format ") + text);
        } else if (word == QLatin1String("--object") && isFind) {
            // A piece may be empty (the empty gamete of a polyploid gene): "" is one empty piece.
            if (!takeValue(text))
                return UsageError(err, command, QStringLiteral("--object needs one piece per gene block"));
            options.object = text.split(QLatin1Char(','));
            options.objectGiven = true;
        } else {
            return UsageError(err, command, QStringLiteral("unknown option ") + word);
        }
    }
    if (options.help)
        return -1;
    if (options.parents.isEmpty())
        return UsageError(err, command, QStringLiteral("the first parent is missing"));
    if (options.parents.size() > 2)
        return UsageError(err, command,
                          QStringLiteral("too many parents: ") + options.parents.mid(2).join(' '));
    if (isFind && !options.objectGiven)
        return UsageError(err, command, QStringLiteral("--object is missing"));
    options.inputs.firstParent = options.parents.value(0);
    options.inputs.secondParent = options.parents.value(1);
    return -1;
}

void PrintMessages(QTextStream& err, const QList<EngineMessage>& messages) {
    for (const EngineMessage& message : messages)
        err << message.title << ": " << message.text << '\n';
}

bool IsTerminal(QTextStream& stream) {
    auto* file = qobject_cast<QFile*>(stream.device());
    return file && file->handle() >= 0 && isatty(file->handle());
}

// Prepares like the page's "Calculate"; returns -1 when done, else the exit status.
int Prepare(PunnettCalculation& calculation, const Options& options, QTextStream& err) {
    if (!options.traitsFile.isEmpty()) {
        Traits::TraitsFileContent content;
        EngineMessage message;
        if (!Traits::ReadTraitsFile(options.traitsFile, content, message)) {
            PrintMessages(err, {message});
            return 1;
        }
        calculation.setTraitLines(content.traitLines);
    }
    const bool showProgress =
        options.inputs.simulate && options.inputs.sampleSize >= 1000000 && IsTerminal(err);
    if (showProgress) {
        calculation.setSimulationProgress([&err, &options](qint32 counter) {
            err << "\rSimulating: " << counter << " of " << options.inputs.sampleSize;
            err.flush();
        });
    }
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
        outcome.found = false;
    }
    if (!outcome.found) {
        PrintMessages(err, {EngineMessage(notFound)});
        return false;
    }
    out << "Frequency (%): " << FormatNumber(outcome.frequency * 100.0) << '\n'
        << "Ratio: " << FormatNumber(outcome.ratio) << '\n';
    return true;
}

// The Find tab for trait phenotypes: one trait per gene group, then the genotypes that give
// the phenotype: genotype, ratio, share of the cross ( share within the phenotype ).
int FindTraitPhenotype(const PunnettCalculation& calculation, const Options& options, QTextStream& out,
                       QTextStream& err) {
    const int groups = calculation.findChoices().size();
    if (options.object.size() != groups)
        return UsageError(err, QStringLiteral("find"),
                          QStringLiteral("--object needs %1 trait(s), one per gene group").arg(groups));
    PunnettCalculation::TraitFindOutcome outcome;
    if (!SearchAndPrintFrequency(
            outcome, [&] { return calculation.findTraitPhenotype(options.object, options.inputs.simulate); },
            MessageId::PhenotypeNotFound, out, err))
        return 1;
    for (const Traits::TraitGenotypeRow& row : outcome.genotypes)
        out << row.text << '\t' << FormatNumber(row.ratio) << '\t' << Traits::TraitGenotypeShareText(row)
            << '\n';
    return checkWritten(out, err);
}

} // namespace

int runCross(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options options;
    const int parsed = Parse(QStringLiteral("cross"), args, options, err);
    if (parsed >= 0)
        return parsed;
    if (options.help) {
        out << crossUsage();
        return 0;
    }
    PunnettCalculation calculation;
    const int prepared = Prepare(calculation, options, err);
    if (prepared >= 0)
        return prepared;
    if (calculation.tooManyToList()) {
        // The page refuses to list the results, and then to save them.
        PrintMessages(err, {PunnettCalculation::printRefusal(), PunnettCalculation::saveRefusal()});
        return 1;
    }
    const bool simulated = options.inputs.simulate;
    try {
        if (options.format != Format::Text) {
            ResultWriter::WriteRows(calculation, simulated,
                                    options.format == Format::Csv ? ResultWriter::RowFormat::Csv
                                                                  : ResultWriter::RowFormat::Json,
                                    out);
            return checkWritten(out, err);
        }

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
        out.flush();
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return 1;
    } catch (...) {
        out.flush();
        PrintMessages(err, {calculation.linesFailure(simulated)});
        return 1;
    }
    return checkWritten(out, err);
}

int runFind(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options options;
    const int parsed = Parse(QStringLiteral("find"), args, options, err);
    if (parsed >= 0)
        return parsed;
    if (options.help) {
        out << findUsage();
        return 0;
    }
    PunnettCalculation calculation;
    const int prepared = Prepare(calculation, options, err);
    if (prepared >= 0)
        return prepared;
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

} // namespace Cli
