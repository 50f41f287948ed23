<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CrossingOverMapCalculator</name>
    <message>
        <source>Crossing-Over Map Calculator</source>
        <translation>Калькулятор карты кроссинговера</translation>
    </message>
    <message>
        <source>Genes and phenotypes</source>
        <translation>Гены и фенотипы</translation>
    </message>
    <message>
        <source>Dominant gene</source>
        <translation>Доминантный</translation>
    </message>
    <message>
        <source>Recessive gene</source>
        <translation>Рецессивный</translation>
    </message>
    <message>
        <source>Phenotype</source>
        <translation>Фенотип</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Genes</source>
        <translation>Гены</translation>
    </message>
    <message>
        <source>Frequency (%)</source>
        <translation>Частота (%)</translation>
    </message>
    <message>
        <source>Map Distance (m.u.)</source>
        <translation>Расстояние на карте (сМ)</translation>
    </message>
    <message>
        <source>Parents genotypes</source>
        <translation>Генотипы родителей</translation>
    </message>
    <message>
        <source>Genes localization map</source>
        <translation>Карта расположения генов</translation>
    </message>
    <message>
        <source>Double crossig-over (teor.):</source>
        <translation>Двойной кроссинговер (теор.):</translation>
    </message>
    <message>
        <source>Double crossig-over (prac.):</source>
        <translation>Двойной кроссинговер (факт.):</translation>
    </message>
    <message>
        <source>Coincidence:</source>
        <translation>Коэффициент совпадения:</translation>
    </message>
    <message>
        <source>This Recombination calculator can be used to determine recombination frequency (RF) between two or three loci. For small distance, the recombination frequency (RF) is proportional to the map distance. For large distance, multiple cross-overs must be taken into account. It is calculated using the following steps: 
1) Select number of genes.
2) Insert dominant and recessive genes and push Calculate Phenotypes.
3) Insert amounts of phenotypes and push Calculate Results.</source>
        <translation>Этот калькулятор рекомбинации определяет частоту рекомбинации (RF) между двумя или тремя локусами. На малых расстояниях частота рекомбинации (RF) пропорциональна расстоянию на карте. На больших расстояниях нужно учитывать множественные кроссинговеры. Расчёт выполняется так: 
1) Выберите число генов.
2) Введите доминантные и рецессивные гены и нажмите «Рассчитать фенотипы».
3) Введите количества фенотипов и нажмите «Рассчитать результаты».</translation>
    </message>
    <message>
        <source>Using recombination frequency (RF) between two loci you can determinate map distance. It is calculated using the following formula: 
RF = (1 - e^(-2 * map distance)) / 2.</source>
        <translation>По частоте рекомбинации (RF) между двумя локусами можно определить расстояние на карте. Оно рассчитывается по формуле: 
RF = (1 - e^(-2 * расстояние на карте)) / 2.</translation>
    </message>
    <message>
        <source>Crossingover Map Calculator</source>
        <translation>Калькулятор карты кроссинговера</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Saving files (*.txt)</source>
        <translation>Файлы для сохранения (*.txt)</translation>
    </message>
    <message>
        <source>Genes and phenotypes:</source>
        <translation>Гены и фенотипы:</translation>
    </message>
    <message>
        <source>Dominant gene = </source>
        <translation>Доминантный ген = </translation>
    </message>
    <message>
        <source>Phenotype = </source>
        <translation>Фенотип = </translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Результаты:</translation>
    </message>
    <message>
        <source>Genes = </source>
        <translation>Гены = </translation>
    </message>
    <message>
        <source>Map Distance (m.u.): </source>
        <translation>Расстояние на карте (сМ): </translation>
    </message>
    <message>
        <source>Parents genotypes: </source>
        <translation>Генотипы родителей: </translation>
    </message>
    <message>
        <source>Genes localization map: </source>
        <translation>Карта расположения генов: </translation>
    </message>
    <message>
        <source>Double crossig-over (teor.): </source>
        <translation>Двойной кроссинговер (теор.): </translation>
    </message>
    <message>
        <source>Double crossig-over (prac.): </source>
        <translation>Двойной кроссинговер (факт.): </translation>
    </message>
    <message>
        <source>Coincidence: </source>
        <translation>Коэффициент совпадения: </translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Сохранение файла...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Не удалось записать файл: </translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Ошибка </translation>
    </message>
    <message>
        <source>Error! Amount of phenotype: </source>
        <translation>Ошибка! Количество фенотипа: </translation>
    </message>
    <message>
        <source>Error! Amounts of phenotypes incorrect!</source>
        <translation>Ошибка! Количества фенотипов неверны!</translation>
    </message>
    <message>
        <source>Cannot allocate mamory</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Independence test</source>
        <translation>Независимость</translation>
    </message>
    <message>
        <source>Chi-square:</source>
        <translation>Хи-квадрат:</translation>
    </message>
    <message>
        <source>p-value:</source>
        <translation>Уровень p:</translation>
    </message>
    <message>
        <source>χ²</source>
        <translation>χ²</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Interference:</source>
        <translation>Интерференция:</translation>
    </message>
    <message>
        <source>T&amp;wo Genes</source>
        <translation>&amp;Два гена</translation>
    </message>
    <message>
        <source>&amp;Three Genes</source>
        <translation>&amp;Три гена</translation>
    </message>
    <message>
        <source> &amp;Calculate Phenotypes</source>
        <translation> &amp;Рассчитать фенотипы</translation>
    </message>
    <message>
        <source>C&amp;lear Genes</source>
        <translation>&amp;Очистить гены</translation>
    </message>
    <message>
        <source>Calculate &amp;Results</source>
        <translation>Рассчитать ре&amp;зультаты</translation>
    </message>
    <message>
        <source>Clear &amp;Phenotypes</source>
        <translation>О&amp;чистить фенотипы</translation>
    </message>
    <message>
        <source>Linkage map</source>
        <translation>Карта сцепления</translation>
    </message>
</context>
<context>
    <name>LinkageMapView</name>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Экспорт в &amp;PNG...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Экспорт в &amp;SVG...</translation>
    </message>
    <message>
        <source>The map appears after Calculate Results</source>
        <translation>Карта появится после «Рассчитать результаты»</translation>
    </message>
    <message>
        <source>%1 cM</source>
        <translation>%1 сМ</translation>
    </message>
    <message>
        <source>RF %1%</source>
        <translation>RF %1%</translation>
    </message>
    <message>
        <source>%1-%2: %3 cM, RF %4%</source>
        <translation>%1-%2: %3 сМ, RF %4%</translation>
    </message>
    <message>
        <source>Linkage map</source>
        <translation>Карта сцепления</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Экспорт в SVG</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Не удалось записать файл: </translation>
    </message>
</context>
</TS>
