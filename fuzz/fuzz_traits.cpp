// The traits-file reader and the naming of results: any bytes as a traits file, its trait
// table, the offered genotypes, and the names of a few made-up results.
#include "genetics/traitphenotypes.h"
#include "genetics/traitsfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <new>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every input is read as a traits file; no input is set aside.
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    try {
        const Traits::TraitsFileContent content = Traits::ReadTraitsContent(bytes);
        Traits::TraitsTableRows(content.traitLines);
        Traits::WildTypeTraitOf(content.traitLines);
        QStringList chosen;
        for (const Traits::GeneCombination& gene : Traits::GenesCombinationsOf(content.combinationLines))
            chosen << gene.genotypes.value(0);
        Traits::ToParentGenotype(chosen);

        Traits::TraitTable table;
        QList<QStringList> namesPerGene;
        EngineMessage message;
        // Without a table the naming below has nothing to look names up in.
        if (!Traits::BuildTraitTable(content.traitLines, table, namesPerGene, &message))
            return 0;
        // Made-up results: a heterozygote, a gene with one part, bracketed alleles, three parts,
        // and an empty result.
        const QList<Traits::GeneParts> results = {
            {{"A", "a"}, {"B", "B"}},
            {{"a", "a"}, {"b"}},
            {{"<IA>", "<i>"}},
            {{"X", "Y", "(A)"}, {"+", "+"}},
            {},
        };
        for (const Traits::GeneParts& parts : results)
            Traits::TraitNamesOf(table, parts);
        Traits::TraitPhenotypeData phenotypes;
        Traits::FillTraitPhenotypes(
            table, quint64(results.size()),
            [&](quint64 index) {
                Traits::CombinedResult result;
                result.parts = results.at(int(index - 1));
                result.probability = 1.0 / results.size();
                return result;
            },
            phenotypes, message);
    } catch (const std::bad_alloc&) {
    }
    // Only running out of memory is caught; any other exception leaves the function.
    return 0;
}
