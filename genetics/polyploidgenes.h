#pragma once
#include "genetics/polybase.h"

#include <utility>
#include <vector>

// One gene of a polyploid organism, written between '&' delimiters (&AAaa&, &AAaa%2%&,
// &!AAaa%2%&). Gametes carry a number of copies drawn at random from the parent's copies,
// by chromosomes or, with '!', by chromatids (every copy counts twice). Only the first allele
// text and the first one differing from it take part; other alleles are ignored. The two
// parents may have different numbers of copies.
class PolyploidGenes : public Poly_Base {
public:
    PolyploidGenes(const QString& first, const QString& second, int lettersPerAllele);

    // What the text between the '&' delimiters says.
    struct Notation {
        QStringList tokens;      // the allele copies
        bool chromatids = false; // '!' somewhere at a token start
        bool noSize = true;      // no %size% given: every number of copies, and the empty gamete
        double maxSize = 0.0;    // the window of copies a gamete may carry
        double minSize = 0.0;
    };

    // Reads the block: allele tokens (lettersPerAllele plain characters, <...>, or a plain
    // character followed by <...>), '!' marks and %size% (only the first counts; an empty
    // size reads 0, which means half of the copies). Returns false when a '<' or '%' is not
    // closed or the size is not a number.
    static bool ParsePolyploid(const QString& text, int lettersPerAllele, Notation& notation);

protected:
    void BuildGametes(const QString& parent, PartsMap& partsMap, QList<PartsEntry>& partsList,
                      double& total) override;
    void BuildGenotypes() override;
    void BuildPhenotypes() override;
    // A genotype holds the copies of both gametes in ascending order (two empty gametes: one
    // empty copy); the phenotype is its first copy.
    QStringList OffspringParts(const QStringList& gamete1, const QStringList& gamete2,
                               int category) const override;

public:
    // Found by numbers instead of texts: a gamete's number counts its copies of each allele
    // text, and a genotype's number is the sum of its gametes' numbers.
    quint32 OffspringEntry(quint32 first, quint32 second, int category) const override;

private:
    std::vector<quint64> gameteNumbers[3];                     // per parent, per gamete entry
    std::vector<std::pair<quint64, quint32>> genotypeByNumber; // ascending numbers, entry index
    std::vector<quint32> phenotypeOfGenotype;                  // per genotype entry
    // The smallest whole number of cells in which every gamete occurs a whole number of times,
    // when the counts (cells x frequency) share the rarest count as a factor; else `cells`.
    static double ReduceCounts(const PartsMap& map, double cells);
};
