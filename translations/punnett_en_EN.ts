<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>FitTestTab</name>
    <message>
        <source>Chi-square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte Carlo p-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significance level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart shows at most %1 classes; this test has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PunnettSquareCalculator</name>
    <message>
        <source>Punnet Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase genotype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters in allel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traits file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punnett Squre Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception in first parent genotype: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception in second parent genotype: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception in this genes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong syntax: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers genes in genotypes is not equale </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong distance in: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm cannot print data because number of unique objects more then 2147483647</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm cannot save data because number of unique objects more then 2147483647</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot initialize! Data is wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot allocate mamory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print objects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot generate objects random statistics!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print phenotypes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot generate phenotypes random statistics!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find this object!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First genotype - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second genotype - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parents genotypes - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> gametes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> crossing genotypes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> crossing phenotypes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find this phenotype!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fill phenotypes array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Traits file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traits files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Punnett square has more than 2147483647 cells and cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Punnett square cannot be coloured by traits phenotypes of more than 4194304 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent genotype &amp;1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent genotype &amp;2 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;ametes of genotype 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ga&amp;metes of genotype 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genot&amp;ypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Traits phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;rom Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulate statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ope&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To F&amp;irst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Secon&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour &amp;by :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traits phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole square (Ctrl+0); Ctrl+wheel, Ctrl++ and Ctrl+- zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more classes</source>
        <translation>
            <numerusform>%n more class</numerusform>
            <numerusform>%n more classes</numerusform>
        </translation>
    </message>
    <message>
        <source>Gametes of genotype 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gametes of genotype 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Punnett square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the Punnett square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print the Punnett square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as &amp;First Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as &amp;Second Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AaBb x AaBb: type AaBb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: the first parent crossed with itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first parent&apos;s genotype, gene by gene: Aa, &lt;IA&gt;&lt;i&gt;, linked genes (A%10%B)(ab) or X(A)Y(-), polygenes :AaBb:, a polyploid gene &amp;AAaa%2%&amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second parent&apos;s genotype, its genes in the order of the first parent&apos;s; empty crosses the first parent with itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the gametes of the first parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the gametes of the second parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the genotypes of the offspring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the phenotypes of the offspring: the allele that sorts first shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the phenotypes after the traits file opened on the Traits tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the offspring&apos;s phenotypes after the traits file, not their genotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many characters make one allele in the parents&apos; texts: with 2, A1a1 has the alleles A1 and a1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the counts of a random sample of offspring instead of the exact ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of offspring in the random sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1-%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs changed: press Calculate to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate statistic needs a sample size above 0: set Size and press Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has %1 rows, more than the %2 that can be copied at once. Export it to a CSV file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(O-E)^2/E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-square:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p-value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte Carlo p:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significance level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed counts from the clipboard: one per line in the table&apos;s order, or a class and its count per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed counts from the simulated sample of this calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole test to the clipboard, tab separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte Carlo %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From sim&amp;ulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy ta&amp;ble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour by traits phenotypes: the traits of &quot;%1&quot; cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PunnettSquareView</name>
    <message>
        <source>Genotype: %1
Class: %2
Probability: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
