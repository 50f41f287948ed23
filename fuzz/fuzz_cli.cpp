// The `punnett` argument parser: the input is split into arguments at NUL bytes and run
// through the dispatcher. Sample sizes are kept small so a run stays short.
#include "cli/cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <new>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QStringList arguments;
    for (const QByteArray& word : bytes.split('\0'))
        arguments << QString::fromUtf8(word);
    for (const QString& word : arguments)
        if (word.size() > 24)
            return 0; // long parent texts are the genotype fuzzer's work; this one is about options
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--sample") || arguments.at(i) == QLatin1String("--traits")) {
            bool ok = false;
            const qlonglong n = arguments.at(i + 1).toLongLong(&ok);
            if (arguments.at(i) == QLatin1String("--traits") || !ok || n > 1000)
                return 0; // large samples take long by design; traits files are read from disk
        }
    }
    // The Monte Carlo test draws as many samples as it is asked for (100000 unless told), and
    // @FILE reads a file.
    if (arguments.value(0) == QLatin1String("test")) {
        bool samplesGiven = false;
        for (int i = 0; i < arguments.size(); ++i) {
            const QString& word = arguments.at(i);
            if (word.startsWith(QLatin1String("--observed=@")) ||
                (word == QLatin1String("--observed") && arguments.value(i + 1).startsWith(QLatin1Char('@'))))
                return 0;
            if (word.startsWith(QLatin1String("--monte-carlo"))) {
                bool ok = false;
                const qlonglong samples =
                    (word.contains(QLatin1Char('=')) ? word.section(QLatin1Char('='), 1) : arguments.value(i + 1))
                        .toLongLong(&ok);
                if (!ok || samples > 1000)
                    return 0;
                samplesGiven = true;
            }
        }
        if (!samplesGiven && !arguments.contains(QLatin1String("--")))
            arguments << QStringLiteral("--monte-carlo") << QStringLiteral("300");
    }
    // A square of 16-character parents has at most 2^16 cells; longer ones are large squares
    // written at length; --output writes files and --traits reads them.
    if (arguments.value(0) == QLatin1String("square"))
        for (const QString& word : arguments)
            if (word.size() > 16 || word.startsWith(QLatin1String("--output")) ||
                word.startsWith(QLatin1String("--traits")))
                return 0;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    try {
        Cli::run(arguments, outStream, errStream);
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
