<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GoodnessOfFit</name>
    <message>
        <source>A count cannot be negative: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count is a whole number, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count is a number, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count is at most %2, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross cannot give the class &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is counted twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each count as CLASS=COUNT, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each line holds a class and its count, separated by a tab or a comma, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 counts for %2 classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no observations: the counts add up to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test needs at least two classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test needs fewer classes: this view has %1, the test takes at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>consistent with independent assortment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts differ from the expected ratio (p = %1 &lt; %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts agree with the expected ratio (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts agree with the expected ratio %1 (p = %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linked: recombinants are fewer than independent assortment gives (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not 1:1:1:1, but recombinants are not fewer than parentals (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linked: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
