// Counts pasted into the Test tab's table: the first byte chooses the classes, the rest is the
// clipboard's text. Counts that read are one per class, within the counts the test takes, and
// read the same when written back one per line or one "CLASS<TAB>COUNT" a line; the test of
// them gives a chi-square of at least 0 and a p-value from 0 to 1.
#include "genetics/goodnessoffit.h"
#include "genetics/observedcounts.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

using namespace GoodnessOfFit;

// Class names as the engine writes them: blanks, commas and '=' inside, other scripts, a
// class of probability 0, many classes.
QVector<ExpectedClasses> ClassSets() {
    QVector<ExpectedClasses> sets;
    sets.append({{{"yellow round", 9 / 16.0},
                  {"green round", 3 / 16.0},
                  {"yellow wrinkled", 3 / 16.0},
                  {"green wrinkled", 1 / 16.0}},
                 16.0});
    sets.append({{{"aa", 0.25}, {"Aa", 0.5}, {"AA", 0.25}}, 4.0});
    sets.append({{{"x=y,z", 0.5}, {"a,b", 0.25}, {QStringLiteral("\u0416\u0451\u043B\u0442\u044B\u0439"), 0.25},
                  {"never", 0.0}},
                 4.0});
    ExpectedClasses many;
    for (int i = 0; i < 64; ++i)
        many.classes.append({QStringLiteral("C%1").arg(i), 1.0 / 64});
    many.ratioTotal = 64.0;
    sets.append(many);
    return sets;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool Read(const QString& text, const ExpectedClasses& expected, QVector<qint64>& observed) {
    Problem problem;
    if (ReadPastedCounts(text, expected.classes, observed, problem))
        return true;
    Require(!ProblemText(problem).isEmpty());
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const QVector<ExpectedClasses> sets = ClassSets();
    const ExpectedClasses& expected = sets.at(data[0] % sets.size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    try {
        QVector<qint64> observed;
        if (!Read(text, expected, observed))
            return 0;
        Require(observed.size() == expected.classes.size());
        QStringList column, named;
        for (int i = 0; i < observed.size(); ++i) {
            Require(observed.at(i) >= 0 && observed.at(i) <= MaxCount);
            column << QString::number(observed.at(i));
            named << expected.classes.at(i).name + QLatin1Char('\t') + QString::number(observed.at(i));
        }
        QVector<qint64> again;
        Require(Read(column.join(QLatin1Char('\n')), expected, again) && again == observed);
        again.clear();
        Require(Read(named.join(QStringLiteral("\r\n")), expected, again) && again == observed);

        FitResult result;
        Problem problem;
        if (!Evaluate(expected, observed, DefaultAlpha, MonteCarlo::Never, result, problem)) {
            Require(!ProblemText(problem).isEmpty());
            return 0;
        }
        Require(result.chiSquare >= 0.0 && !std::isnan(result.chiSquare));
        Require(result.pValue >= 0.0 && result.pValue <= 1.0);
        Require(!VerdictText(result).isEmpty());
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
