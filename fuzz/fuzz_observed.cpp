// The observed counts as people write them: the first byte chooses the form ("CLASS=COUNT,..."
// of --observed, "CLASS<TAB>COUNT" or "CLASS,COUNT" lines of a file or a spreadsheet copy, or
// one count per line), the rest is the text. What reads is matched to a few classes and
// tested, with a short Monte Carlo run, and written in every form.
#include "genetics/fitreport.h"
#include "genetics/goodnessoffit.h"
#include "genetics/observedcounts.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

// A device that takes everything and keeps nothing.
class NullDevice : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int form = data[0] % 3;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    using namespace GoodnessOfFit;
    const ExpectedClasses expected{{{"yellow round", 9 / 16.0},
                                    {"green round", 3 / 16.0},
                                    {"yellow wrinkled", 3 / 16.0},
                                    {"green wrinkled", 1 / 16.0},
                                    {"x=y,z", 0.0}},
                                   16.0};
    try {
        Problem problem;
        QVector<qint64> observed;
        if (form == 2) {
            if (!ParseCountColumn(text, observed, problem)) {
                ProblemText(problem);
                return 0;
            }
            observed.resize(expected.classes.size());
        } else {
            QVector<NamedCount> named;
            const bool read = form == 0 ? ParseCountList(text, named, problem) : ParseCountLines(text, named, problem);
            if (!read || !MatchCounts(expected.classes, named, observed, problem)) {
                ProblemText(problem);
                return 0;
            }
        }
        FitResult result;
        if (!Evaluate(expected, observed, 0.05, MonteCarlo::Always, result, problem)) {
            ProblemText(problem);
            return 0;
        }
        RunMonteCarlo(result, 50, 1);
        NullDevice device;
        QTextStream out(&device);
        out << ReportText(result);
        WriteCsv(result, out);
        WriteJson(result, out);
        out.flush();
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
