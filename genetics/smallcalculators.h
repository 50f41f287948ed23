#pragma once
// Pure calculations of the two small calculators (fruit-fly sex, recombination progeny)
// and their saved records. Filled in with the pages.
