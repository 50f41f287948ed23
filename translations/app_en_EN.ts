<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>AboutVexoraPunnettSquareCalculator</name>
    <message>
        <source>About Vexora Punnett Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexora Punnett Square Calculator Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Lumerant. Free for classrooms and study.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all who draw Punnett squares by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VexoraPunnettSquareCalculator</name>
    <message>
        <source>Vexora Punnett Square Calculator Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing Over Map Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Genetics Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Punnett Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Crossing Over Map Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fruit Fly Sex Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recombination Progeny Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;E-mail to Support...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;qhc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;chm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Traits Phenotypes With Genotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Vexora Punnett Square Calculator</source>
        <extracomment>The window title: %1 is the calculator shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing-Over Map Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit Fly Sex Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recombination Progeny Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
