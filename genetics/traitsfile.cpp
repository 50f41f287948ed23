/*
 * Turns the text of a traits file into the structures the Punnett page works with. ReadTraitsFile
 * opens the file, ReadTraitsContent decodes its lines, and SplitTraitsFileLines sorts them by the
 * brace lines. The traits lines then feed TraitsTableRows, WildTypeTraitOf and BuildTraitTable.
 * The combination lines feed GenesCombinationsOf, which expands each gene through
 * OfferedGenotypes, and ToParentGenotype joins the genotypes chosen from it. The functions keep no
 * shared state.
 */
#include "genetics/traitsfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace Traits {

// ---------------------------------------------------------------------------------------
// Traits files

TraitsFileContent SplitTraitsFileLines(const QStringList& lines) {
    TraitsFileContent content;
    // The section only changes on a line that is exactly "{" or "}", so " {" stays a trait line.
    // After a "{" with no closing "}", every later line counts as a genes combination.
    bool inCombinations = false;
    for (const QString& line : lines) {
        if (line == QLatin1String("{")) {
            inCombinations = true;
            continue;
        }
        if (line == QLatin1String("}")) {
            inCombinations = false;
            continue;
        }
        if (inCombinations)
            content.combinationLines.append(line);
        else
            content.traitLines.append(line);
    }
    return content;
}

TraitsFileContent ReadTraitsContent(QIODevice& device) {
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    return SplitTraitsFileLines(lines);
}

TraitsFileContent ReadTraitsContent(const QByteArray& data) {
    // QBuffer needs a non-const QByteArray, hence the copy. Text mode turns CR LF into LF before
    // the stream reads the lines.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return ReadTraitsContent(buffer);
}

bool ReadTraitsFile(const QString& path, TraitsFileContent& content, EngineMessage& message) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // `content` is not touched on this path, so the caller's earlier sections survive a failed
        // open.
        message = EngineMessage(MessageId::CannotReadFile, path + QLatin1Char(' ') + file.errorString());
        return false;
    }
    content = ReadTraitsContent(file);
    file.close();
    return true;
}

QString TraitsFileBaseName(const QString& path) {
    // baseName cuts at the first dot, so "dir/eye.colour.txt" gives "eye".
    return QFileInfo(path).baseName();
}

QString TraitsFolder(const QString& applicationDir, const QString& language) {
    QString folder = applicationDir + QStringLiteral("/Traits files");
    if (language == QLatin1String("ru_RU"))
        folder += QLatin1Char('/') + language;
    return folder;
}

// ---------------------------------------------------------------------------------------
// Traits table rows

QList<TraitsTableRow> TraitsTableRows(const QStringList& traitLines) {
    QList<TraitsTableRow> rows;
    for (const QString& line : traitLines) {
        TraitsTableRow row;
        if (!line.isEmpty()) {
            // The line is split at every ":" and only the first two parts are kept, so "A:tall:x"
            // gives gene "A" and trait "tall".
            const QStringList parts = line.split(QLatin1Char(':'));
            row.gene = parts.at(0);
            if (parts.size() > 1)
                row.trait = parts.at(1);
        }
        rows.append(row);
    }
    return rows;
}

QString WildTypeTraitOf(const QStringList& traitLines) {
    // A "+" line without a trait is the first half of a rule written over two lines.
    for (const TraitsTableRow& row : TraitsTableRows(traitLines)) {
        if (IsWildTypeAllele(row.gene) && !row.trait.isEmpty())
            return row.trait;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------
// Genes combinations

QStringList OfferedGenotypes(const QString& name, const QString& tokensText) {
    // An empty tokens text becomes the single token ":", which a name without "!" turns into "::".
    const QString text = tokensText.isEmpty() ? QStringLiteral(":") : tokensText;
    const QStringList tokens = text.split(QLatin1Char(' '));
    if (name.startsWith(QLatin1Char('!')))
        return tokens;
    QStringList genotypes;
    // n tokens give n(n+1)/2 genotypes. For "A a", j=0 adds AA, then j=1 adds Aa and aa.
    for (int j = 0; j < tokens.size(); ++j) {
        for (int k = 0; k <= j; ++k)
            genotypes.append(tokens.at(k) + tokens.at(j));
    }
    return genotypes;
}

QList<GeneCombination> GenesCombinationsOf(const QStringList& combinationLines) {
    QList<GeneCombination> genes;
    for (const QString& line : combinationLines) {
        // A blank line would become a gene whose only genotype is "::", and "To First"
        // would paste that into the parent genotype.
        if (line.isEmpty())
            continue;
        // Any text after a second ":" is ignored, as in TraitsTableRows.
        const QStringList parts = line.split(QLatin1Char(':'));
        GeneCombination gene;
        QString tokens;
        if (parts.size() == 1) {
            tokens = parts.at(0);
        } else {
            gene.name = parts.at(0);
            tokens = parts.at(1);
        }
        gene.genotypes = OfferedGenotypes(gene.name, tokens);
        genes.append(gene);
    }
    return genes;
}

QString ToParentGenotype(const QStringList& chosenGenotypes) {
    return chosenGenotypes.join(QString());
}

// ---------------------------------------------------------------------------------------
// Trait table

bool BuildTraitTable(const QStringList& traitLines, TraitTable& traitTable,
                     QList<QStringList>& traitNamesPerGene, EngineMessage* message) {
    auto fail = [message]() {
        if (message)
            *message = EngineMessage(MessageId::DataIsWrong);
        return false;
    };
    if (traitLines.isEmpty())
        return fail();

    // The outputs are cleared only after the empty check, so an empty input leaves the caller's
    // previous table intact.
    traitTable.clear();
    traitNamesPerGene.clear();
    TraitGroup group;
    // Holds the tokens of a rule until a line with a trait closes it. For "A:" then "a:tall", the
    // rule becomes {A:1, a:1} with trait "tall".
    QMap<QString, double> counts;
    QStringList names;
    for (int i = 0; i < traitLines.size(); ++i) {
        const QString& line = traitLines.at(i);
        if (!line.isEmpty()) {
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() < 2)
                return fail();
            const QString& trait = parts.at(1);
            // An empty trait is the first half of a rule written over two lines, not a trait.
            if (!trait.isEmpty())
                names.append(trait);
            // Repeated tokens add up, so "A A:tall" needs {A:2}. Empty pieces from double blanks
            // are skipped.
            for (const QString& token : parts.at(0).split(QLatin1Char(' '))) {
                if (!token.isEmpty())
                    counts[token] += 1.0;
            }
            if (!trait.isEmpty()) {
                group.append(TraitRule{counts, trait});
                counts.clear();
            }
        }
        // A group closes at an empty line or at the last line. Runs of empty lines add no empty
        // groups, and names are appended exactly when a rule is, so traitNamesPerGene[i] belongs
        // to traitTable[i].
        if (line.isEmpty() || i == traitLines.size() - 1) {
            if (!group.isEmpty()) {
                traitTable.append(group);
                group.clear();
            }
            if (!names.isEmpty()) {
                // removeDuplicates keeps the first occurrence of each name, which preserves the
                // order of first appearance.
                names.removeDuplicates();
                traitNamesPerGene.append(names);
                names.clear();
            }
        }
    }
    return true;
}

} // namespace Traits
