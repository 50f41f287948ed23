/*
 * Formats a command's usage and reads its arguments against a table of option lines. parseWords
 * walks the arguments once. It sends plain words to `words`, matches each option name to its row,
 * takes the value inline or from the next argument, and hands it to `read`. Every refusal goes
 * through usageError, which writes to `err` and returns 2. usageText builds the --help text from
 * the same rows, and optionLine aligns each help text at helpColumn.
 */
#include "cli/options.h"

#include <QTextStream>

namespace Cli {

namespace {

// The column where the help text of an option starts.
const int helpColumn = 25;

// Pads the left side up to helpColumn. A left side of 23 or more characters (25 with the indent)
// puts its help on the next line instead. Example: "  --letters N" is 13 characters, so 12 spaces
// follow it.
QString optionLine(const QString& left, const QString& help) {
    QString line = QStringLiteral("  ") + left;
    if (line.size() < helpColumn)
        line += QString(helpColumn - line.size(), QLatin1Char(' '));
    else
        line += QLatin1Char('\n') + QString(helpColumn, QLatin1Char(' '));
    QString indented = help;
    // Each line break inside the help continues at helpColumn, so help of several lines stays in
    // one column.
    indented.replace(QLatin1String("\n"), QLatin1Char('\n') + QString(helpColumn, QLatin1Char(' ')));
    return line + indented + QLatin1Char('\n');
}

bool isHelp(const QString& word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

} // namespace

QString usageText(const CommandUsage& command, const std::vector<OptionLine>& options) {
    QString text = QString::fromUtf8(command.synopsis) + QString::fromUtf8(command.description);
    for (const OptionLine& option : options)
        text += optionLine(option.value.isEmpty() ? option.name : option.name + QLatin1Char(' ') + option.value,
                           option.help);
    return text + optionLine(QStringLiteral("-h, --help"), QStringLiteral("print this usage and exit"));
}

int usageError(const CommandUsage& command, const QString& problem, QTextStream& err) {
    const QString name = QString::fromUtf8(command.name);
    err << "punnett " << name << ": " << problem << " (punnett " << name << " --help for more)\n"
        << "Usage: " << command.synopsis;
    return 2;
}

int parseWords(const CommandUsage& command, const std::vector<OptionLine>& options,
               const std::function<QString(std::size_t, const QString&)>& read, const QStringList& args,
               QStringList& words, QTextStream& out, QTextStream& err) {
    std::vector<bool> given(options.size(), false);
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        // Only words starting with "--", or exactly -h, are options. So "-x" or "-5" is a plain
        // word, and after "--" every word is one.
        if (optionsEnded || (!word.startsWith(QLatin1String("--")) && !isHelp(word))) {
            words.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Returns before any later argument is looked at, so problems after --help are never
        // reported. Problems before it have already returned.
        if (isHelp(word)) {
            out << "Usage: " << usageText(command, options);
            return 0;
        }
        QString name = word;
        QString value;
        bool inlineValue = false;
        const int equals = word.indexOf(QLatin1Char('='));
        // The word starts with "--", so any '=' is past index 1. "--a=b=c" splits at the first '='
        // into the name "--a" and the value "b=c".
        if (equals > 0) {
            name = word.left(equals);
            value = word.mid(equals + 1);
            inlineValue = true;
        }
        std::size_t row = 0;
        while (row < options.size() && options[row].name != name)
            ++row;
        if (row == options.size()) {
            // "--help=x" reaches here as the name "--help", which no row holds. It is refused as
            // taking no value rather than as unknown.
            if (isHelp(name))
                return usageError(command, name + QStringLiteral(" takes no value"), err);
            return usageError(command, QStringLiteral("unknown option ") + name, err);
        }
        if (given[row])
            return usageError(command, name + QStringLiteral(" given twice"), err);
        given[row] = true;
        // A flag still calls `read`, with an empty value.
        if (options[row].value.isEmpty()) {
            if (inlineValue)
                return usageError(command, name + QStringLiteral(" takes no value"), err);
        } else if (!inlineValue) {
            if (i + 1 >= args.size())
                return usageError(command, name + QStringLiteral(" needs a value"), err);
            // The next argument is taken whatever it looks like: "--letters --x" reads "--x" as
            // the value.
            value = args.at(++i);
        }
        const QString problem = read(row, value);
        if (!problem.isEmpty())
            return usageError(command, problem, err);
    }
    // These checks run only after every argument was read, so an unknown option reports before a
    // stray word or a missing required option.
    if (!command.takesWords && !words.isEmpty())
        return usageError(command, QStringLiteral("unexpected argument '") + words.first() + QLatin1Char('\''),
                          err);
    for (std::size_t row = 0; row < options.size(); ++row)
        if (options[row].required && !given[row])
            return usageError(command, options[row].name + QStringLiteral(" is missing"), err);
    // -1 tells the caller that the command goes on.
    return -1;
}

} // namespace Cli
