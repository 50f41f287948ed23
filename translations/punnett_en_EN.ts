<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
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
