#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

class QTextStream;

// The options of the `punnett` commands. Each command has one table of its options (name,
// whether it takes a value, how the value is read, its usage line); the same table reads the
// arguments and writes the command's usage, and every command reads its arguments by the same
// rules:
//   --name VALUE and --name=VALUE give a value; a flag takes none (--flag=x is refused);
//   -h or --help prints the usage and ends the command (exit 0), whatever follows it;
//   --  ends the options: every word after it is a plain word (a parent), even "--x";
//   an option given twice, an unknown option, a missing value or a missing required option is
//   a usage error: the problem and the command's synopsis on standard error, exit 2.
namespace Cli {

// What a command says of itself in its usage.
struct CommandUsage {
    const char* name;        // "cross"
    const char* synopsis;    // what follows "Usage: ", one or more whole lines
    const char* description; // the lines under the synopsis in --help (may be empty)
    bool takesWords;         // plain words (the parents) are the command's to check; false: refused
};

// One row of a command's table of options.
template <typename Settings>
struct Option {
    const char* name;  // with its dashes: "--letters"
    const char* value; // the value's name in the usage ("N"); nullptr: a flag, which takes none
    const char* help;  // the usage text; each '\n' goes on under the same column
    // Keeps the value (a flag's is empty) in the settings: an empty result when it is accepted,
    // else the problem ("--letters needs a whole number of at least 1").
    QString (*read)(const QString& value, Settings& settings);
    bool required = false;
};

// An option without the command's settings: what the parser and the usage need of it.
struct OptionLine {
    QString name;
    QString value; // empty: a flag
    QString help;
    bool required = false;
};

// The usage a command's --help prints after "Usage: ": synopsis, description and one line (or
// more) per option, --help last.
QString usageText(const CommandUsage& command, const std::vector<OptionLine>& options);

// Reports a usage error of `command` on `err`: "punnett NAME: PROBLEM (punnett NAME --help for
// more)", then "Usage: " and the synopsis. Returns 2, the exit status of a usage error.
int usageError(const CommandUsage& command, const QString& problem, QTextStream& err);

// The parser behind parseOptions: `read(row, value)` keeps the value of the row-th option.
int parseWords(const CommandUsage& command, const std::vector<OptionLine>& options,
               const std::function<QString(std::size_t, const QString&)>& read, const QStringList& args,
               QStringList& words, QTextStream& out, QTextStream& err);

template <typename Settings>
std::vector<OptionLine> optionLines(const std::vector<Option<Settings>>& options) {
    std::vector<OptionLine> lines;
    for (const Option<Settings>& option : options)
        lines.push_back({QString::fromUtf8(option.name),
                         option.value ? QString::fromUtf8(option.value) : QString(),
                         QString::fromUtf8(option.help), option.required});
    return lines;
}

template <typename Settings>
QString usageText(const CommandUsage& command, const std::vector<Option<Settings>>& options) {
    return usageText(command, optionLines(options));
}

// Reads `args` (the words after the command) by `options` into `settings`; plain words go to
// `words` in their order. Returns -1 when the command goes on, else its exit status: 0 after
// --help (the usage on `out`), 2 after a usage error (on `err`).
template <typename Settings>
int parseOptions(const CommandUsage& command, const std::vector<Option<Settings>>& options,
                 const QStringList& args, Settings& settings, QStringList& words, QTextStream& out,
                 QTextStream& err) {
    return parseWords(
        command, optionLines(options),
        [&](std::size_t row, const QString& value) { return options[row].read(value, settings); }, args,
        words, out, err);
}

} // namespace Cli
