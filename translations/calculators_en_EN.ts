<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>FruitFlySexCalculator</name>
    <message>
        <source>Fruit Fly Sex Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calculator can be used to determine sex of fruit fly (D.melanogaster). It is calculated using the following formula: C = X /P where 
C = coefficient, 
P = ploidy, 
r = number of X - chromosomes. 
Female(C = 1); Male(C = 0.5); Superfemale(C &gt; 1); Supermale(C &lt; 0.5); Intersex(0.9 &gt;= C &gt;= 0.6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ploidy = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X - chromosomes = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superfemale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supermale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>group box title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ploidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X - chromosomes</source>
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
</context>
<context>
    <name>RecombinationProgenyCalculator</name>
    <message>
        <source>Recombination Progeny Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Progeny to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calculator estimates how many progeny to screen for finding at least ONE recombination progeny. It is calculated using the following formula: 
N = log(1-p) / log(1-r) where 
N = number of progeny one needs to screen, 
p = confidence or probability of obtaining a recombinant, 
r = expected recombination rate between two loci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected Recombination Rate(%) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence(%) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of progeny to screen = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>group box title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expected Recombination Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;nfidence (%)</source>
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
</context>
<context>
    <name>SmallPageSaving</name>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving files (*.txt)</source>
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
</context>
</TS>
