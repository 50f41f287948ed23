<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>CrossingOverMapCalculator</name>
    <message>
        <source>Crossing-Over Map Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes and phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recessive gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phenotype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Distance (m.u.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parents genotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes localization map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double crossig-over (teor.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double crossig-over (prac.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coincidence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Recombination calculator can be used to determine recombination frequency (RF) between two or three loci. For small distance, the recombination frequency (RF) is proportional to the map distance. For large distance, multiple cross-overs must be taken into account. It is calculated using the following steps: 
1) Select number of genes.
2) Insert dominant and recessive genes and push Calculate Phenotypes.
3) Insert amounts of phenotypes and push Calculate Results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using recombination frequency (RF) between two loci you can determinate map distance. It is calculated using the following formula: 
RF = (1 - e^(-2 * map distance)) / 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossingover Map Calculator</source>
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
        <source>Genes and phenotypes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant gene = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phenotype = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Distance (m.u.): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parents genotypes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes localization map: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double crossig-over (teor.): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double crossig-over (prac.): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coincidence: </source>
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
        <source>Cannot write file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Amount of phenotype: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Amounts of phenotypes incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot allocate mamory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Independence test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-square:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p-value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;wo Genes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Three Genes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Calculate Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Genes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate &amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkageMapView</name>
    <message>
        <source>Export &amp;PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map appears after Calculate Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2: %3 cM, RF %4%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
