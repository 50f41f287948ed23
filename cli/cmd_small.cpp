#include "cli/cli.h"
#include "genetics/smallcalculators.h"

#include <QHash>
#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace Cli {

QString sexUsage() {
    return QStringLiteral("punnett sex --ploidy P --x X\n");
}
QString progenyUsage() {
    return QStringLiteral("punnett progeny --rate R --confidence C\n");
}

namespace {

// Reads "--name value" and "--name=value" pairs; every name must be one of `names` and
// given once. Returns false with a message in `error` otherwise.
bool readOptions(const QStringList& args, const QStringList& names, QHash<QString, QString>* values,
                 QString* error) {
    for (int i = 0; i < args.size(); ++i) {
        QString name = args.at(i);
        QString value;
        bool hasValue = false;
        const int eq = name.indexOf(QLatin1Char('='));
        if (name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasValue = true;
        }
        if (!name.startsWith(QLatin1String("--")) || !names.contains(name.mid(2))) {
            *error = QStringLiteral("unknown argument ") + args.at(i);
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("missing value after ") + name;
                return false;
            }
            value = args.at(++i);
        }
        if (values->contains(name.mid(2))) {
            *error = name + QStringLiteral(" given twice");
            return false;
        }
        values->insert(name.mid(2), value);
    }
    for (const QString& n : names) {
        if (!values->contains(n)) {
            *error = QStringLiteral("missing --") + n;
            return false;
        }
    }
    return true;
}

int usageError(QTextStream& err, const QString& command, const QString& problem, const QString& usage) {
    err << "punnett " << command << ": " << problem << "\nUsage: " << usage;
    return 2;
}

// A whole number within the page's spin-box range.
bool readInt(const QString& text, int minimum, int maximum, int* out) {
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
    if (!ok || !std::isfinite(v))
        return false;
    v = std::round(v * 1e6) / 1e6;
    if (v < 0.000001 || v > 99.999999)
        return false;
    *out = v;
    return true;
}

} // namespace

int runSex(const QStringList& args, QTextStream& out, QTextStream& err) {
    QHash<QString, QString> values;
    QString problem;
    if (!readOptions(args, {QStringLiteral("ploidy"), QStringLiteral("x")}, &values, &problem))
        return usageError(err, QStringLiteral("sex"), problem, sexUsage());
    int ploidy = 0;
    int x = 0;
    if (!readInt(values.value(QStringLiteral("ploidy")), 1, 99, &ploidy))
        return usageError(err, QStringLiteral("sex"),
                          QStringLiteral("--ploidy must be a whole number from 1 to 99"), sexUsage());
    if (!readInt(values.value(QStringLiteral("x")), 1, 99, &x))
        return usageError(err, QStringLiteral("sex"),
                          QStringLiteral("--x must be a whole number from 1 to 99"), sexUsage());
    const auto sex = SmallCalculators::classifyFlySex(x, ploidy);
    SmallCalculators::writeFlySexRecord(out, ploidy, x, SmallCalculators::flySexName(sex));
    return checkWritten(out, err);
}

int runProgeny(const QStringList& args, QTextStream& out, QTextStream& err) {
    QHash<QString, QString> values;
    QString problem;
    if (!readOptions(args, {QStringLiteral("rate"), QStringLiteral("confidence")}, &values, &problem))
        return usageError(err, QStringLiteral("progeny"), problem, progenyUsage());
    double rate = 0;
    double confidence = 0;
    if (!readPercent(values.value(QStringLiteral("rate")), &rate))
        return usageError(err, QStringLiteral("progeny"),
                          QStringLiteral("--rate must be a percentage from 0.000001 to 99.999999"),
                          progenyUsage());
    if (!readPercent(values.value(QStringLiteral("confidence")), &confidence))
        return usageError(err, QStringLiteral("progeny"),
                          QStringLiteral("--confidence must be a percentage from 0.000001 to 99.999999"),
                          progenyUsage());
    SmallCalculators::writeProgenyRecord(out, rate, confidence,
                                         SmallCalculators::progenyToScreen(rate, confidence));
    return checkWritten(out, err);
}

} // namespace Cli
