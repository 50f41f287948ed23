<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GoodnessOfFit</name>
    <message>
        <source>A count cannot be negative: %1</source>
        <translation>Число не может быть отрицательным: %1</translation>
    </message>
    <message>
        <source>A count is a whole number, not %1</source>
        <translation>Число должно быть целым, а не %1</translation>
    </message>
    <message>
        <source>A count is a number, not &quot;%1&quot;</source>
        <translation>Нужно число, а не «%1»</translation>
    </message>
    <message>
        <source>A count is at most %2, not %1</source>
        <translation>Число не может быть больше %2, а здесь %1</translation>
    </message>
    <message>
        <source>The cross cannot give the class &quot;%1&quot;</source>
        <translation>Такой класс при этом скрещивании не получается: «%1»</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is counted twice</source>
        <translation>Класс «%1» указан дважды</translation>
    </message>
    <message>
        <source>Write each count as CLASS=COUNT, not &quot;%1&quot;</source>
        <translation>Каждое число записывается как КЛАСС=ЧИСЛО, а не «%1»</translation>
    </message>
    <message>
        <source>Each line holds a class and its count, separated by a tab or a comma, not &quot;%1&quot;</source>
        <translation>В каждой строке — класс и его число через табуляцию или запятую, а не «%1»</translation>
    </message>
    <message>
        <source>There are %1 counts for %2 classes</source>
        <translation>Чисел %1, а классов %2</translation>
    </message>
    <message>
        <source>There are no observations: the counts add up to 0</source>
        <translation>Нет наблюдений: сумма чисел равна 0</translation>
    </message>
    <message>
        <source>The test needs at least two classes</source>
        <translation>Для проверки нужно не меньше двух классов</translation>
    </message>
    <message>
        <source>The test needs fewer classes: this view has %1, the test takes at most %2</source>
        <translation>Для проверки слишком много классов: здесь их %1, а можно не больше %2</translation>
    </message>
    <message>
        <source>Cannot read file: %1 %2</source>
        <translation>Не удалось прочитать файл: %1 %2</translation>
    </message>
    <message>
        <source>consistent with independent assortment</source>
        <translation>согласуется с независимым наследованием</translation>
    </message>
    <message>
        <source>The counts differ from the expected ratio (p = %1 &lt; %2).</source>
        <translation>Наблюдаемые числа отличаются от ожидаемого расщепления (p = %1 &lt; %2).</translation>
    </message>
    <message>
        <source>The counts agree with the expected ratio (p = %1).</source>
        <translation>Наблюдаемые числа согласуются с ожидаемым расщеплением (p = %1).</translation>
    </message>
    <message>
        <source>The counts agree with the expected ratio %1 (p = %2).</source>
        <translation>Наблюдаемые числа согласуются с ожидаемым расщеплением %1 (p = %2).</translation>
    </message>
    <message>
        <source>linked: recombinants are fewer than independent assortment gives (%1)</source>
        <translation>сцеплены: рекомбинантов меньше, чем при независимом наследовании (%1)</translation>
    </message>
    <message>
        <source>not 1:1:1:1, but recombinants are not fewer than parentals (%1)</source>
        <translation>не 1:1:1:1, но рекомбинантов не меньше, чем родительских (%1)</translation>
    </message>
    <message>
        <source>linked: %1</source>
        <translation>сцеплены: %1</translation>
    </message>
</context>
</TS>
