/*
 * Holds one expected saved record as a shared constant, so every test that checks a record
 * compares against the same string. The text has a header, one line per gene pair, one line per
 * phenotype with its amount, then the results block, and each section ends with an empty line. The
 * frequency of 10 matches (50 + 50) / 1000 offspring.
 */
#pragma once
// The record saved after the two-gene worked example (genes A/a, B/b; amounts 450, 50, 50,
// 450), byte for byte: shared by the analysis, page and `punnett map` tests.
#include <QString>

// Declared inline so that every test file including this header uses one definition. A single
// changed space or newline makes a comparison fail, so the text must stay exactly as it is.
inline const QString twoGeneExampleRecord = QStringLiteral("Genes and phenotypes:\n"
                                                           "Dominant gene = A Recessive gene = a\n"
                                                           "Dominant gene = B Recessive gene = b\n"
                                                           "\n"
                                                           "Phenotype = AB Amount = 450\n"
                                                           "Phenotype = Ab Amount = 50\n"
                                                           "Phenotype = aB Amount = 50\n"
                                                           "Phenotype = ab Amount = 450\n"
                                                           "\n"
                                                           "Results:\n"
                                                           "Genes = ab Frequency = 10\n"
                                                           "\n"
                                                           "Map Distance (m.u.): 11.1572\n"
                                                           "Parents genotypes: (AB)(ab) and (ab)(ab)\n"
                                                           "Genes localization map: \n"
                                                           "Double crossig-over (teor.): 0\n"
                                                           "Double crossig-over (prac.): 0\n"
                                                           "Coincidence: 0\n"
                                                           "\n");
