/*
 * Implements the `map` command: it parses --genes and --amounts, checks them against each other,
 * runs the crossing-over analysis and prints either the record the crossing-over page saves or a
 * JSON report. Options go through the shared parseOptions table that mapOptions returns. runMap
 * then splits the gene list into parallel dominant and recessive symbol lists, asks for the
 * phenotype classes those genes make, and requires exactly one amount per class. Analysis errors
 * thrown as EmptyAmount or IncorrectAmounts, and allocation failure, become a message on err and
 * exit code 1.
 */
#include "cli/cli.h"
#include "cli/options.h"
#include "genetics/crossingover.h"
#include "genetics/linkagetest.h"

#include <QIODevice>
#include <QTextStream>

#include <new>

namespace Cli {

namespace {

const char* const mapTitle = "Crossingover Map Calculator";

// Raw option text is kept unparsed; runMap splits and checks it only after all options are read,
// because the number of amounts needed depends on the number of genes.
struct MapOptions {
    QString genes;
    QString amounts;
    bool json = false;
};

const CommandUsage mapCommand{
    "map", "punnett map --genes A/a,B/b[,C/c] --amounts N1,N2,... [--format text|json]\n",
    "    Prints the record that the crossing-over page saves. The amounts follow the page's\n"
    "    class order: AB, Ab, aB, ab or ABC, ABc, AbC, Abc, aBC, aBc, abC, abc.\n",
    false};

// Built once on first call and shared by the help text, readMapOptions and runMap, so all three
// accept the same options.
const std::vector<Option<MapOptions>>& mapOptions() {
    static const std::vector<Option<MapOptions>> options{
        {"--genes", "A/a,B/b[,C/c]", "two or three genes, each DOMINANT/RECESSIVE",
         [](const QString& text, MapOptions& options) {
             options.genes = text;
             return QString();
         },
         true},
        {"--amounts", "N1,N2,...", "the amount of each phenotype class, whole numbers",
         [](const QString& text, MapOptions& options) {
             options.amounts = text;
             return QString();
         },
         true},
        {"--format", "text|json",
         "text (default): the record the page saves; json: the record's figures\n"
         "with the tests of independent assortment (each pair of genes against\n"
         "1:1:1:1) and the interference",
         [](const QString& text, MapOptions& options) {
             if (text == QLatin1String("text"))
                 options.json = false;
             else if (text == QLatin1String("json"))
                 options.json = true;
             else
                 return QStringLiteral("unknown --format ") + text;
             return QString();
         }},
    };
    return options;
}

int usageError(QTextStream& err, const QString& problem) { return Cli::usageError(mapCommand, problem, err); }

} // namespace

QString mapUsage() { return QString::fromUtf8(mapCommand.synopsis); }
QString mapHelp() { return usageText(mapCommand, mapOptions()); }

// Parses only, into a throwaway MapOptions, to report help or option errors; free words go to
// `words` and nothing is computed.
int readMapOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    MapOptions options;
    return parseOptions(mapCommand, mapOptions(), args, options, words, out, err);
}

int runMap(const QStringList& args, QTextStream& out, QTextStream& err) {
    MapOptions options;
    QStringList words;
    const int parsed = parseOptions(mapCommand, mapOptions(), args, options, words, out, err);
    // A non-negative result is an exit code to return at once (help, or an option error); only a
    // negative one lets the command go on.
    if (parsed >= 0)
        return parsed;
    const QString& genesText = options.genes;
    const QString& amountsText = options.amounts;

    QStringList dominant;
    QStringList recessive;
    const QStringList genes = genesText.split(QLatin1Char(','));
    // An unset --genes splits into one empty item, so it is refused here as well.
    if (genes.size() != 2 && genes.size() != 3)
        return usageError(err, QStringLiteral("--genes takes two or three genes"));
    for (const QString& gene : genes) {
        const QStringList symbols = gene.split(QLatin1Char('/'));
        if (symbols.size() != 2 || symbols[0].isEmpty() || symbols[1].isEmpty())
            return usageError(err, QStringLiteral("a gene is written DOMINANT/RECESSIVE, not '") + gene +
                                       QLatin1Char('\''));
        // dominant[i] and recessive[i] stay paired by position, and the order given in --genes
        // sets the class order.
        dominant << symbols[0];
        recessive << symbols[1];
    }

    const QList<CrossingOver::PhenotypeClass> classes = CrossingOver::PhenotypeClasses(dominant, recessive);
    const QStringList amountWords = amountsText.split(QLatin1Char(','));
    // Example: two genes give the four classes AB, Ab, aB, ab, so --amounts 40,10,10,40 passes and
    // three numbers are refused.
    if (amountWords.size() != classes.size())
        return usageError(
            err,
            QStringLiteral("--amounts takes %1 numbers for %2 genes").arg(classes.size()).arg(genes.size()));
    // The same numbers are kept twice: as whole amounts for the record and as doubles for the
    // analysis and the tests.
    QVector<qint64> amounts;
    QVector<double> values;
    for (const QString& word : amountWords) {
        bool ok = false;
        // Surrounding spaces are ignored; an empty word, a fraction or anything beyond int range
        // makes toInt fail.
        const int amount = word.trimmed().toInt(&ok);
        if (!ok || amount < 0)
            return usageError(err, QStringLiteral("an amount is a whole number from 0 to 2147483647, not '") +
                                       word + QLatin1Char('\''));
        amounts << amount;
        values << amount;
    }

    try {
        const CrossingOver::MapResult result =
            CrossingOver::Analyse(classes, values, genes.size(), recessive);
        // The results table has one row for two genes and three for three, however many the
        // analysis filled.
        const CrossingOver::MapRecord record =
            CrossingOver::RecordOf(dominant, recessive, classes, amounts, result, genes.size() == 2 ? 1 : 3);
        // JSON adds the pairwise independence tests and the interference to the record's figures.
        if (options.json)
            CrossingOver::WriteMapJson(out, record, result, CrossingOver::PairwiseIndependence(values, recessive),
                                       CrossingOver::Interference(result));
        else
            CrossingOver::WriteMapRecord(out, record);
        return checkWritten(out, err);
    } catch (CrossingOver::EmptyAmount& e) {
        err << mapTitle << ": Error " << e.Message() << '\n';
        return 1;
    } catch (CrossingOver::IncorrectAmounts& e) {
        err << mapTitle << ": Error " << e.Message() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        err << mapTitle << ": Cannot allocate mamory\n";
        return 1;
    }
    return 0;
}

} // namespace Cli
