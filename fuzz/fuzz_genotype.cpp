// Two parent texts and the letters per allele through the whole calculation: parsing, the
// models, a page of rows, the object search and the saved block.
// Input: first byte = letters per allele (1..4) and result type; the rest is
// "FIRST\nSECOND" as UTF-8.
#include "genetics/punnettcalculation.h"

#include <QString>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <new>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const int letters = 1 + (data[0] & 3);
    const int type = 1 + ((data[0] >> 2) & 3);
    const bool simulate = (data[0] & 0x40) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int cut = text.indexOf(QLatin1Char('\n'));
    // A polyploid block costs about the fourth power of its copies (every gamete of one parent
    // meets every gamete of the other); under the sanitizers a block of some dozens of copies takes
    // seconds, which is by design and is checked, with the model's size limits, by the
    // hardening tests. Keep the blocks short here (a dozen copies still reach every size,
    // chromatid and empty-gamete branch) so that the runs look at many inputs.
    for (const QString& parent : {cut < 0 ? text : text.left(cut), cut < 0 ? QString() : text.mid(cut + 1)}) {
        QList<GeneBlock> blocks;
        if (TokenizeGenotype(parent.trimmed(), letters, blocks))
            for (const GeneBlock& block : blocks)
                if (block.kind == BlockPolyploid && block.text.size() > 16)
                    return 0;
    }
    PunnettInputs inputs;
    inputs.firstParent = cut < 0 ? text : text.left(cut);
    inputs.secondParent = cut < 0 ? QString() : text.mid(cut + 1);
    inputs.lettersPerAllele = letters;
    inputs.resultType = type;
    inputs.simulate = simulate;
    inputs.sampleSize = simulate ? 50 : 0;
    inputs.seed = 1;
    try {
        PunnettCalculation calculation;
        if (!calculation.prepare(inputs) || calculation.tooManyToList())
            return 0;
        calculation.rows(0, PunnettCalculation::RowsPerPage, simulate);
        if (calculation.uniqueCount() > 0)
            calculation.rows(calculation.uniqueCount() - 1, PunnettCalculation::RowsPerPage, simulate);
        QStringList pieces;
        for (const QStringList& choices : calculation.findChoices())
            pieces << choices.value(0);
        calculation.find(pieces, simulate);
        if (calculation.uniqueCount() <= 2000) {
            QString block;
            QTextStream out(&block);
            calculation.writeBlock(out, simulate);
        }
    } catch (const std::bad_alloc&) {
        // reported to the user as "Cannot allocate mamory"
    } catch (const std::exception&) {
        // range checks: reported by the page as its own message
    } catch (const ap::ap_error&) {
    }
    return 0;
}
