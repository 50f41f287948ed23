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
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>VexoraPunnettSquareCalculator</name>
    <message>
        <source>Vexora Punnett Square Calculator Professional</source>
        <translation>Калькулятор решётки Пеннета Vexora Professional</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Genetics Calculators</source>
        <translation>Генетические калькуляторы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Help Format</source>
        <translation>Формат справки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation>Калькулятор решётки Пеннета</translation>
    </message>
    <message>
        <source>Crossing Over Map Calculator</source>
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
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Send E-mail to Support...</source>
        <translation>Написать в службу поддержки...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>qhc</source>
        <translation>qhc</translation>
    </message>
    <message>
        <source>chm</source>
        <translation>chm</translation>
    </message>
    <message>
        <source>Traits Phenotypes With Genotypes</source>
        <translation>Фенотипы признаков с генотипами</translation>
    </message>
</context>
</TS>
