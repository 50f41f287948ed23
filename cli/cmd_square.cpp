// `punnett square`: the Punnett square of the Punnett page's Square tab without the window,
// as a text grid, CSV, JSON or the page's picture (SVG, PNG, PDF).
#include "cli/cli.h"
#include "cli/options.h"

#include "genetics/punnettcalculation.h"
#include "genetics/punnettsquare.h"
#include "genetics/resultwriter.h"
#include "genetics/traitsfile.h"
#include "pictures/squarepicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <new>

namespace Cli {

namespace {

// The order must match the names list in the --format lambda, which turns a list index straight
// into a Format.
enum class Format { Text, Csv, Json, Svg, Png, Pdf };

// Filled by the option lambdas; the defaults are one letter per allele, phenotype colouring and
// text to standard output.
struct SquareSettings {
    int letters = 1;
    GeneticSquare::Coloring coloring = GeneticSquare::Coloring::Phenotypes;
    QString traitsFile;
    bool fromPhenotypes = false;
    Format format = Format::Text;
    QString output;
};

const CommandUsage squareCommand{
    "square", "punnett square FIRST [SECOND] [options]\n",
    "    The Punnett square of the cross (SECOND omitted or empty: FIRST crossed with itself), as\n"
    "    the Square tab shows it: the first parent's gametes down, the second's across, each cell\n"
    "    the offspring's genotype, coloured by its class. text: the grid tab separated, an empty\n"
    "    line, one line per class \"CLASS<TAB>CELLS<TAB>PERCENT%\" and \"Ratio: 9:3:3:1\" when the\n"
    "    classes make a whole-number ratio. More than 2147483647 cells are refused.\n",
    true};

// No trimming here, so " 2" fails. The 64-bit read lets values above int range be refused by the
// bounds rather than overflowing, and the upper bound makes the later int cast exact.
bool ReadInteger(const QString& text, qint64 minimum, qint64 maximum, qint64& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= minimum && value <= maximum;
}

using SquareOption = Option<SquareSettings>;

const std::vector<SquareOption>& squareOptions() {
    static const std::vector<SquareOption> options{
        {"--letters", "N", "letters per allele (default 1, minimum 1)",
         [](const QString& text, SquareSettings& settings) {
             qint64 number = 0;
             if (!ReadInteger(text, 1, 2147483647, number))
                 return QStringLiteral("--letters needs a whole number of at least 1");
             settings.letters = int(number);
             return QString();
         }},
        {"--color-by", "phenotypes|genotypes|traits",
         "the classes that colour the cells (default phenotypes); traits\nneeds --traits",
         [](const QString& text, SquareSettings& settings) {
             if (text == QLatin1String("phenotypes"))
                 settings.coloring = GeneticSquare::Coloring::Phenotypes;
             else if (text == QLatin1String("genotypes"))
                 settings.coloring = GeneticSquare::Coloring::Genotypes;
             else if (text == QLatin1String("traits"))
                 settings.coloring = GeneticSquare::Coloring::TraitPhenotypes;
             else
                 return QStringLiteral("unknown --color-by ") + text;
             return QString();
         }},
        {"--traits", "FILE", "traits file (needed for --color-by traits)",
         [](const QString& text, SquareSettings& settings) {
             // An empty value is refused, so traitsFile stays empty only when --traits was never
             // given, which runSquare relies on.
             if (text.isEmpty())
                 return QStringLiteral("--traits needs a file");
             settings.traitsFile = text;
             return QString();
         }},
        {"--from-phenotypes", nullptr, "name trait phenotypes from phenotypes instead of genotypes",
         [](const QString&, SquareSettings& settings) {
             settings.fromPhenotypes = true;
             return QString();
         }},
        {"--format", "text|csv|json|svg|png|pdf",
         "text (default): the grid and the legend; csv: the grid; json:\n"
         "{\"rows\",\"columns\",\"cells\",\"classes\",\"ratio\"}, probabilities in per cent;\n"
         "svg, png, pdf: the picture the page exports (png and pdf need --output)",
         [](const QString& text, SquareSettings& settings) {
             // The index into this list becomes the Format value: "svg" is index 3, Format::Svg.
             const QStringList names{"text", "csv", "json", "svg", "png", "pdf"};
             const int format = names.indexOf(text);
             if (format < 0)
                 return QStringLiteral("unknown --format ") + text;
             settings.format = Format(format);
             return QString();
         }},
        {"--output", "FILE", "write to FILE instead of standard output",
         [](const QString& text, SquareSettings& settings) {
             if (text.isEmpty())
                 return QStringLiteral("--output needs a file");
             settings.output = text;
             return QString();
         }},
    };
    return options;
}

// Svg, Png and Pdf are the formats that need the picture renderer and therefore a QGuiApplication.
bool IsPicture(Format format) {
    return format == Format::Svg || format == Format::Png || format == Format::Pdf;
}

void PrintMessages(QTextStream& err, const QList<EngineMessage>& messages) {
    for (const EngineMessage& message : messages)
        err << message.title << ": " << message.text << '\n';
}

// Falls back to "write failed" when the writer gave no reason; always returns exit code 1.
int CannotWrite(QTextStream& err, const QString& path, const QString& reason) {
    err << "punnett: cannot write " << path << ": "
        << (reason.isEmpty() ? QStringLiteral("write failed") : reason) << '\n';
    return 1;
}

// The grid, CSV or JSON, or the SVG picture, into `out`.
void WriteTextual(const GeneticSquare::Square& square, const SquareSettings& settings,
                  const SquarePicture::Texts& texts, QTextStream& out) {
    // Png and Pdf are written to file by runSquare and never reach here, so default serves only
    // Text.
    switch (settings.format) {
    case Format::Csv:
        ResultWriter::WriteSquare(square, ResultWriter::SquareFormat::Csv, out);
        break;
    case Format::Json:
        ResultWriter::WriteSquare(square, ResultWriter::SquareFormat::Json, out);
        break;
    case Format::Svg: {
        // SVG is rendered into memory first and then decoded as UTF-8, so it travels through the
        // same stream as the textual formats, to standard output or to the --output file.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        SquarePicture::Write(square, texts, SquarePicture::Format::Svg, buffer);
        out << QString::fromUtf8(buffer.data());
        break;
    }
    default:
        ResultWriter::WriteSquare(square, ResultWriter::SquareFormat::Text, out);
        break;
    }
}

} // namespace

QString squareUsage() {
    return QString::fromUtf8(squareCommand.synopsis);
}
QString squareHelp() {
    return usageText(squareCommand, squareOptions());
}

int readSquareOptions(const QStringList& args, QStringList& words, QTextStream& out, QTextStream& err) {
    SquareSettings settings;
    return parseOptions(squareCommand, squareOptions(), args, settings, words, out, err);
}

// Parses into throwaway settings and a string sink so no help or error text is shown; true only
// when parsing succeeded and the format is svg, png or pdf.
bool squareDrawsPicture(const QStringList& args) {
    SquareSettings settings;
    QStringList parents;
    QString ignored;
    QTextStream out(&ignored), err(&ignored);
    return parseOptions(squareCommand, squareOptions(), args, settings, parents, out, err) < 0 &&
           IsPicture(settings.format);
}

int runSquare(const QStringList& args, QTextStream& out, QTextStream& err) {
    SquareSettings settings;
    QStringList parents;
    const int parsed = parseOptions(squareCommand, squareOptions(), args, settings, parents, out, err);
    if (parsed >= 0)
        return parsed;
    // FIRST is required; SECOND may be absent, and parents.value(1) then yields an empty string.
    if (parents.isEmpty())
        return usageError(squareCommand, QStringLiteral("the first parent is missing"), err);
    if (parents.size() > 2)
        return usageError(squareCommand, QStringLiteral("too many parents: ") + parents.mid(2).join(' '),
                          err);
    // These cross-option checks run after parsing because each needs two settings at once.
    if (settings.coloring == GeneticSquare::Coloring::TraitPhenotypes && settings.traitsFile.isEmpty())
        return usageError(squareCommand, QStringLiteral("--color-by traits needs --traits FILE"), err);
    if ((settings.format == Format::Png || settings.format == Format::Pdf) && settings.output.isEmpty())
        return usageError(squareCommand, QStringLiteral("--format png and pdf need --output FILE"), err);
    // qobject_cast yields null when the running application is only a QCoreApplication, which
    // cannot draw pictures.
    if (IsPicture(settings.format) &&
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        err << "punnett square: pictures are drawn by the punnett program only\n";
        return 1;
    }

    try {
        // The models as the page's "Calculate" builds them.
        PunnettInputs inputs;
        inputs.firstParent = parents.value(0);
        inputs.secondParent = parents.value(1);
        inputs.lettersPerAllele = settings.letters;
        inputs.resultType = Genotypes;
        PunnettCalculation calculation;
        // prepare reports bad parent input through its message list, printed one line each as
        // TITLE: TEXT.
        if (!calculation.prepare(inputs)) {
            PrintMessages(err, calculation.messages());
            return 1;
        }
        GeneticSquare::Options options;
        options.coloring = settings.coloring;
        options.fromPhenotypes = settings.fromPhenotypes;
        // A traits file given without --color-by traits is still read, so its read errors still
        // fail the command, but the trait table is built only for trait colouring.
        if (!settings.traitsFile.isEmpty()) {
            Traits::TraitsFileContent content;
            EngineMessage message;
            if (!Traits::ReadTraitsFile(settings.traitsFile, content, message)) {
                PrintMessages(err, {message});
                return 1;
            }
            QList<QStringList> names;
            if (settings.coloring == GeneticSquare::Coloring::TraitPhenotypes &&
                !Traits::BuildTraitTable(content.traitLines, options.traitTable, names, &message)) {
                PrintMessages(err, {message});
                return 1;
            }
        }
        GeneticSquare::Square square;
        EngineMessage refusal;
        // When build refuses the square, its reason is in refusal and is printed as the only
        // output.
        if (!square.build(calculation.models(), options, &refusal)) {
            PrintMessages(err, {refusal});
            return 1;
        }

        SquarePicture::Texts texts;
        // The title is FIRST × SECOND, joined by U+00D7, using the parent names as calculation
        // holds them after prepare.
        texts.title = calculation.firstParent() + QStringLiteral(" \u00D7 ") + calculation.secondParent();
        // SquarePicture writes PNG and PDF straight to the file, so out is untouched and
        // checkWritten is not needed.
        if (settings.format == Format::Png || settings.format == Format::Pdf) {
            QString reason;
            if (!SquarePicture::WriteFile(square, texts,
                                          settings.format == Format::Png ? SquarePicture::Format::Png
                                                                         : SquarePicture::Format::Pdf,
                                          settings.output, &reason))
                return CannotWrite(err, settings.output, reason);
            return 0;
        }
        if (settings.output.isEmpty()) {
            WriteTextual(square, settings, texts, out);
            return checkWritten(out, err);
        }
        // Truncate replaces any existing file; Text mode gives platform line endings.
        QFile file(settings.output);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return CannotWrite(err, settings.output, file.errorString());
        QTextStream fileOut(&file);
        // The text is written as UTF-8 whatever the system locale.
        fileOut.setCodec("UTF-8");
        WriteTextual(square, settings, texts, fileOut);
        // Flushing the stream first moves its buffer into the file, and file.flush then surfaces
        // device write errors, so both are tested before success is reported.
        fileOut.flush();
        if (fileOut.status() != QTextStream::Ok || !file.flush())
            return CannotWrite(err, settings.output, file.errorString());
        return 0;
    } catch (const std::bad_alloc&) {
        // Pushes out whatever was already written before the error appears on err.
        out.flush();
        PrintMessages(err, {EngineMessage(MessageId::OutOfMemory)});
        return 1;
    } catch (...) {
        out.flush();
        PrintMessages(err, {EngineMessage(MessageId::UnexpectedError)});
        return 1;
    }
}

} // namespace Cli
