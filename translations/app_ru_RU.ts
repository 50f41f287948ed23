<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutVexoraPunnettSquareCalculator</name>
    <message>
        <source>About Vexora Punnett Square Calculator</source>
        <translation>О программе Vexora Punnett Square Calculator</translation>
    </message>
    <message>
        <source>Vexora Punnett Square Calculator Professional</source>
        <translation>Калькулятор решётки Пеннета Vexora Professional</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>© 2026 Lumerant. Free for classrooms and study.</source>
        <translation>© 2026 Lumerant. Свободно для занятий и учёбы.</translation>
    </message>
    <message>
        <source>For all who draw Punnett squares by hand.</source>
        <translation>Всем, кто чертит решётки Пеннета от руки.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>VexoraPunnettSquareCalculator</name>
    <message>
        <source>Vexora Punnett Square Calculator Professional</source>
        <translation>Калькулятор решётки Пеннета Vexora Professional</translation>
    </message>
    <message>
        <source>Crossing Over Map Calculator</source>
        <translation>Калькулятор карты кроссинговера</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Genetics Calculators</source>
        <translation>&amp;Генетические калькуляторы</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Help &amp;Format</source>
        <translation>&amp;Формат справки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Punnett Square Calculator</source>
        <translation>Калькулятор &amp;решётки Пеннета</translation>
    </message>
    <message>
        <source>&amp;Crossing Over Map Calculator</source>
        <translation>Калькулятор &amp;карты кроссинговера</translation>
    </message>
    <message>
        <source>&amp;Fruit Fly Sex Calculator</source>
        <translation>Калькулятор &amp;пола дрозофилы</translation>
    </message>
    <message>
        <source>&amp;Recombination Progeny Calculator</source>
        <translation>Калькулятор рекомбинантного п&amp;отомства</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>Send &amp;E-mail to Support...</source>
        <translation>&amp;Написать в службу поддержки...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;qhc</source>
        <translation>&amp;qhc</translation>
    </message>
    <message>
        <source>&amp;chm</source>
        <translation>&amp;chm</translation>
    </message>
    <message>
        <source>&amp;Traits Phenotypes With Genotypes</source>
        <translation>Фенотипы &amp;признаков с генотипами</translation>
    </message>
    <message>
        <source>%1 - Vexora Punnett Square Calculator</source>
        <extracomment>The window title: %1 is the calculator shown.</extracomment>
        <translation>%1 - Калькулятор решётки Пеннета Vexora</translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation>Калькулятор решётки Пеннета</translation>
    </message>
    <message>
        <source>Crossing-Over Map Calculator</source>
        <translation>Калькулятор карты кроссинговера</translation>
    </message>
    <message>
        <source>Fruit Fly Sex Calculator</source>
        <translation>Калькулятор пола дрозофилы</translation>
    </message>
    <message>
        <source>Recombination Progeny Calculator</source>
        <translation>Калькулятор рекомбинантного потомства</translation>
    </message>
</context>
</TS>
