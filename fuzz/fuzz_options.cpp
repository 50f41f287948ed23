// The option table of every `punnett` command: the first byte chooses the command, the rest is
// split into its arguments at NUL bytes and read by the command's table alone. Whatever the
// words, the reading ends in one of three ways: it goes on (nothing written, every plain word
// kept in order), --help (the command's usage, nothing else) or a usage error (the problem and
// the synopsis on standard error); and "--name VALUE" reads exactly as "--name=VALUE".
#include "cli/cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

struct Reading {
    int status = -1;
    QStringList words;
    QString out, err;
    bool operator==(const Reading& other) const {
        return status == other.status && words == other.words && out == other.out && err == other.err;
    }
};

Reading Read(const Cli::CommandEntry& command, const QStringList& args) {
    Reading reading;
    QTextStream out(&reading.out), err(&reading.err);
    reading.status = command.readOptions(args, reading.words, out, err);
    out.flush();
    err.flush();
    return reading;
}

// Whether the option `word` (without '=') takes a value: alone it is missing one.
bool TakesValue(const Cli::CommandEntry& command, const QString& word) {
    return Read(command, {word}).err.contains(word + QStringLiteral(" needs a value"));
}

// The arguments with each "--name VALUE" of an option that takes a value joined into
// "--name=VALUE", scanning as the reader does: a plain word stays, "--" ends the options.
QStringList Joined(const Cli::CommandEntry& command, const QStringList& args) {
    QStringList joined;
    for (int i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        if (word == QLatin1String("--")) {
            joined << args.mid(i);
            break;
        }
        if (word.startsWith(QLatin1String("--")) && !word.contains(QLatin1Char('=')) && i + 1 < args.size() &&
            TakesValue(command, word)) {
            joined << word + QLatin1Char('=') + args.at(i + 1);
            ++i;
            continue;
        }
        joined << word;
    }
    return joined;
}

// Whether `words` are some of `args`, in their order.
bool InOrder(const QStringList& words, const QStringList& args) {
    int at = 0;
    for (const QString& word : words) {
        while (at < args.size() && args.at(at) != word)
            ++at;
        if (at == args.size())
            return false;
        ++at;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QVector<Cli::CommandEntry>& commands = Cli::commands();
    const Cli::CommandEntry& command = commands.at(data[0] % commands.size());
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QStringList args;
    if (!bytes.isEmpty())
        for (const QByteArray& word : bytes.split('\0'))
            args << QString::fromUtf8(word);
    try {
        const Reading reading = Read(command, args);
        switch (reading.status) {
        case -1:
            Require(reading.out.isEmpty() && reading.err.isEmpty());
            Require(InOrder(reading.words, args));
            break;
        case 0:
            Require(reading.err.isEmpty() && reading.words.size() <= args.size());
            Require(reading.out == QStringLiteral("Usage: ") + command.help());
            Require(args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")));
            break;
        case 2: {
            const QString name = QString::fromUtf8(command.name);
            Require(reading.out.isEmpty());
            Require(reading.err.startsWith(QStringLiteral("punnett ") + name + QStringLiteral(": ")));
            Require(reading.err.contains(QStringLiteral(" (punnett ") + name + QStringLiteral(" --help for more)\nUsage: punnett ") + name));
            Require(reading.err.endsWith(QLatin1Char('\n')));
            break;
        }
        default:
            Require(false);
        }
        Require(Read(command, Joined(command, args)) == reading);
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
