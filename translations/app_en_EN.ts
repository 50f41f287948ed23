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
        <source>Close</source>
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
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetics Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing Over Map Calculator</source>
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
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-mail to Support...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qhc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traits Phenotypes With Genotypes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
