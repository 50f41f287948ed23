<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FitTestTab</name>
    <message>
        <source>Chi-square</source>
        <translation>Хи-квадрат</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Степени свободы</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>Уровень p</translation>
    </message>
    <message>
        <source>Monte Carlo p-value</source>
        <translation>Уровень p по методу Монте-Карло</translation>
    </message>
    <message>
        <source>Significance level</source>
        <translation>Уровень значимости</translation>
    </message>
    <message>
        <source>The chart shows at most %1 classes; this test has %2.</source>
        <translation>На диаграмме помещается не больше %1 классов, а здесь их %2.</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Наблюдалось</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидалось</translation>
    </message>
</context>
<context>
    <name>PunnettSquareCalculator</name>
    <message>
        <source>Punnet Square Calculator</source>
        <translation>Калькулятор решётки Пеннета</translation>
    </message>
    <message>
        <source>Copy from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Erase genotype</source>
        <translation>Стереть генотип</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Всего :</translation>
    </message>
    <message>
        <source>Unique :</source>
        <translation>Уникальных :</translation>
    </message>
    <message>
        <source>Genotypes</source>
        <translation>Генотипы</translation>
    </message>
    <message>
        <source>From Phenotypes</source>
        <translation>По фенотипам</translation>
    </message>
    <message>
        <source>Letters in allel</source>
        <translation>Букв в аллели</translation>
    </message>
    <message>
        <source>Random simulator</source>
        <translation>Случайная выборка</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Размер :</translation>
    </message>
    <message>
        <source>Counter :</source>
        <translation>Счётчик :</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Соотношение</translation>
    </message>
    <message>
        <source>Probability (%)</source>
        <translation>Вероятность (%)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Frequency (%)</source>
        <translation>Частота (%)</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Сочетания</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>Признаки</translation>
    </message>
    <message>
        <source>Traits file</source>
        <translation>Файл признаков</translation>
    </message>
    <message>
        <source>Gene</source>
        <translation>Ген</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Genes combinations</source>
        <translation>Сочетания генов</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Названия</translation>
    </message>
    <message>
        <source>Punnett Square Calculator</source>
        <translation>Калькулятор решётки Пеннета</translation>
    </message>
    <message>
        <source>Punnett Squre Calculator</source>
        <translation>Калькулятор решётки Пеннета</translation>
    </message>
    <message>
        <source>Exception in first parent genotype: </source>
        <translation>Ошибка в генотипе первого родителя: </translation>
    </message>
    <message>
        <source>Exception in second parent genotype: </source>
        <translation>Ошибка в генотипе второго родителя: </translation>
    </message>
    <message>
        <source>Exception in this genes: </source>
        <translation>Ошибка в генах: </translation>
    </message>
    <message>
        <source>Wrong syntax: </source>
        <translation>Неверная запись: </translation>
    </message>
    <message>
        <source>Numbers genes in genotypes is not equale </source>
        <translation>Число генов в генотипах не совпадает: </translation>
    </message>
    <message>
        <source>Wrong distance in: </source>
        <translation>Неверное расстояние: </translation>
    </message>
    <message>
        <source>Programm cannot print data because number of unique objects more then 2147483647</source>
        <translation>Программа не может вывести данные: уникальных объектов больше 2147483647</translation>
    </message>
    <message>
        <source>Programm cannot save data because number of unique objects more then 2147483647</source>
        <translation>Программа не может сохранить данные: уникальных объектов больше 2147483647</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Cannot initialize! Data is wrong!</source>
        <translation>Невозможно выполнить расчёт! Неверные данные!</translation>
    </message>
    <message>
        <source>Cannot allocate mamory</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Cannot print objects!</source>
        <translation>Не удалось вывести объекты!</translation>
    </message>
    <message>
        <source>Cannot generate objects random statistics!</source>
        <translation>Не удалось получить случайную выборку объектов!</translation>
    </message>
    <message>
        <source>Cannot print phenotypes!</source>
        <translation>Не удалось вывести фенотипы!</translation>
    </message>
    <message>
        <source>Cannot generate phenotypes random statistics!</source>
        <translation>Не удалось получить случайную выборку фенотипов!</translation>
    </message>
    <message>
        <source>Cannot find this object!</source>
        <translation>Такой объект не найден!</translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Не удалось записать файл: </translation>
    </message>
    <message>
        <source>First genotype - </source>
        <translation>Первый генотип - </translation>
    </message>
    <message>
        <source>Second genotype - </source>
        <translation>Второй генотип - </translation>
    </message>
    <message>
        <source>Parents genotypes - </source>
        <translation>Генотипы родителей - </translation>
    </message>
    <message>
        <source> gametes: </source>
        <translation> гаметы: </translation>
    </message>
    <message>
        <source> crossing genotypes: </source>
        <translation> генотипы потомства: </translation>
    </message>
    <message>
        <source> crossing phenotypes: </source>
        <translation> фенотипы потомства: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Всего: </translation>
    </message>
    <message>
        <source>Unique: </source>
        <translation>Уникальных: </translation>
    </message>
    <message>
        <source>Cannot read file: </source>
        <translation>Не удалось прочитать файл: </translation>
    </message>
    <message>
        <source>Cannot find this phenotype!</source>
        <translation>Такой фенотип не найден!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Cannot fill phenotypes array!</source>
        <translation>Не удалось заполнить список фенотипов!</translation>
    </message>
    <message>
        <source>Open Traits file</source>
        <translation>Открыть файл признаков</translation>
    </message>
    <message>
        <source>Traits files (*.txt)</source>
        <translation>Файлы признаков (*.txt)</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Saving files (*.txt)</source>
        <translation>Файлы результатов (*.txt)</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Вычисление...</translation>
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
        <source>The Punnett square has more than 2147483647 cells and cannot be drawn</source>
        <translation>Решётка Пеннета содержит более 2147483647 клеток, её нельзя построить</translation>
    </message>
    <message>
        <source>The Punnett square cannot be coloured by traits phenotypes of more than 4194304 results</source>
        <translation>Решётку Пеннета нельзя раскрасить по признакам, если результатов больше 4194304</translation>
    </message>
    <message>
        <source>Parent genotype &amp;1 :</source>
        <translation>Генотип родителя &amp;1 :</translation>
    </message>
    <message>
        <source>Parent genotype &amp;2 :</source>
        <translation>Генотип родителя &amp;2 :</translation>
    </message>
    <message>
        <source>G&amp;ametes of genotype 1</source>
        <translation>Г&amp;аметы генотипа 1</translation>
    </message>
    <message>
        <source>Ga&amp;metes of genotype 2</source>
        <translation>Га&amp;меты генотипа 2</translation>
    </message>
    <message>
        <source>Genot&amp;ypes</source>
        <translation>Гено&amp;типы</translation>
    </message>
    <message>
        <source>&amp;Phenotypes</source>
        <translation>Ф&amp;енотипы</translation>
    </message>
    <message>
        <source>&amp;Traits phenotypes</source>
        <translation>Пр&amp;изнаки</translation>
    </message>
    <message>
        <source>F&amp;rom Phenotypes</source>
        <translation>П&amp;о фенотипам</translation>
    </message>
    <message>
        <source>&amp;Simulate statistic</source>
        <translation>Мо&amp;делировать</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Рассчитать</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>Ope&amp;n</source>
        <translation>От&amp;крыть</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>To F&amp;irst</source>
        <translation>&amp;В первый</translation>
    </message>
    <message>
        <source>To Secon&amp;d</source>
        <translation>Во второ&amp;й</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Решётка</translation>
    </message>
    <message>
        <source>Colour &amp;by :</source>
        <translation>&amp;Цвет по :</translation>
    </message>
    <message>
        <source>Phenotypes</source>
        <translation>Фенотипы</translation>
    </message>
    <message>
        <source>Traits phenotypes</source>
        <translation>Признаки</translation>
    </message>
    <message>
        <source>Show the whole square (Ctrl+0); Ctrl+wheel, Ctrl++ and Ctrl+- zoom</source>
        <translation>Показать всю решётку (Ctrl+0); масштаб: Ctrl+колесо, Ctrl++ и Ctrl+-</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>&amp;Вся решётка</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>&amp;Напечатать...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Клеток</translation>
    </message>
    <message numerus="yes">
        <source>%n more classes</source>
        <translation>
            <numerusform>ещё %n класс</numerusform>
            <numerusform>ещё %n класса</numerusform>
            <numerusform>ещё %n классов</numerusform>
        </translation>
    </message>
    <message>
        <source>Gametes of genotype 1</source>
        <translation>Гаметы генотипа 1</translation>
    </message>
    <message>
        <source>Gametes of genotype 2</source>
        <translation>Гаметы генотипа 2</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Соотношение:</translation>
    </message>
    <message>
        <source>Export the Punnett square</source>
        <translation>Экспорт решётки Пеннета</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg);;Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print the Punnett square</source>
        <translation>Печать решётки Пеннета</translation>
    </message>
    <message>
        <source>Cannot print the Punnett square</source>
        <translation>Не удалось напечатать решётку Пеннета</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Копировать в&amp;сё</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Use as &amp;First Parent</source>
        <translation>Сделать &amp;первым родителем</translation>
    </message>
    <message>
        <source>Use as &amp;Second Parent</source>
        <translation>Сделать &amp;вторым родителем</translation>
    </message>
    <message>
        <source>AaBb x AaBb: type AaBb</source>
        <translation>AaBb x AaBb: введите AaBb</translation>
    </message>
    <message>
        <source>empty: the first parent crossed with itself</source>
        <translation>пусто: первый родитель скрещивается сам с собой</translation>
    </message>
    <message>
        <source>The first parent&apos;s genotype, gene by gene: Aa, &lt;IA&gt;&lt;i&gt;, linked genes (A%10%B)(ab) or X(A)Y(-), polygenes :AaBb:, a polyploid gene &amp;AAaa%2%&amp;</source>
        <translation>Генотип первого родителя, ген за геном: Aa, &lt;IA&gt;&lt;i&gt;, сцепленные гены (A%10%B)(ab) или X(A)Y(-), полигены :AaBb:, полиплоидный ген &amp;AAaa%2%&amp;</translation>
    </message>
    <message>
        <source>The second parent&apos;s genotype, its genes in the order of the first parent&apos;s; empty crosses the first parent with itself</source>
        <translation>Генотип второго родителя, гены в том же порядке, что у первого; если поле пусто, первый родитель скрещивается сам с собой</translation>
    </message>
    <message>
        <source>List the gametes of the first parent</source>
        <translation>Показать гаметы первого родителя</translation>
    </message>
    <message>
        <source>List the gametes of the second parent</source>
        <translation>Показать гаметы второго родителя</translation>
    </message>
    <message>
        <source>List the genotypes of the offspring</source>
        <translation>Показать генотипы потомства</translation>
    </message>
    <message>
        <source>List the phenotypes of the offspring: the allele that sorts first shows</source>
        <translation>Показать фенотипы потомства: проявляется аллель, идущая первой при сортировке</translation>
    </message>
    <message>
        <source>Name the phenotypes after the traits file opened on the Traits tab</source>
        <translation>Назвать фенотипы по файлу признаков, открытому на вкладке «Признаки»</translation>
    </message>
    <message>
        <source>Name the offspring&apos;s phenotypes after the traits file, not their genotypes</source>
        <translation>Называть по файлу признаков фенотипы потомства, а не генотипы</translation>
    </message>
    <message>
        <source>How many characters make one allele in the parents&apos; texts: with 2, A1a1 has the alleles A1 and a1</source>
        <translation>Сколько символов составляют одну аллель в генотипах родителей: при 2 запись A1a1 содержит аллели A1 и a1</translation>
    </message>
    <message>
        <source>Show the counts of a random sample of offspring instead of the exact ratios</source>
        <translation>Показывать численности случайной выборки потомков вместо точных соотношений</translation>
    </message>
    <message>
        <source>The number of offspring in the random sample</source>
        <translation>Число потомков в случайной выборке</translation>
    </message>
    <message>
        <source>Rows %1-%2 of %3</source>
        <translation>Строки %1–%2 из %3</translation>
    </message>
    <message>
        <source>Inputs changed: press Calculate to update</source>
        <translation>Исходные данные изменены: нажмите «Рассчитать», чтобы обновить</translation>
    </message>
    <message>
        <source>Simulate statistic needs a sample size above 0: set Size and press Calculate</source>
        <translation>Для моделирования нужен размер выборки больше 0: задайте «Размер» и нажмите «Рассчитать»</translation>
    </message>
    <message>
        <source>The list has %1 rows, more than the %2 that can be copied at once. Export it to a CSV file instead?</source>
        <translation>В списке %1 строк, больше %2, которые можно скопировать за один раз. Экспортировать его в файл CSV?</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Expected ratio</source>
        <translation>Расщепление</translation>
    </message>
    <message>
        <source>Expected (%)</source>
        <translation>Доля (%)</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Наблюдалось</translation>
    </message>
    <message>
        <source>Expected count</source>
        <translation>Ожидалось</translation>
    </message>
    <message>
        <source>(O-E)^2/E</source>
        <translation>(O-E)^2/E</translation>
    </message>
    <message>
        <source>Chi-square:</source>
        <translation>Хи-квадрат:</translation>
    </message>
    <message>
        <source>Degrees of freedom:</source>
        <translation>Степени свободы:</translation>
    </message>
    <message>
        <source>p-value:</source>
        <translation>Уровень p:</translation>
    </message>
    <message>
        <source>Monte Carlo p:</source>
        <translation>p Монте-Карло:</translation>
    </message>
    <message>
        <source>Significance level:</source>
        <translation>Уровень значимости:</translation>
    </message>
    <message>
        <source>Observed counts from the clipboard: one per line in the table&apos;s order, or a class and its count per line</source>
        <translation>Наблюдаемые числа из буфера обмена: по одному в строке в порядке таблицы или класс и его число в строке</translation>
    </message>
    <message>
        <source>Observed counts from the simulated sample of this calculation</source>
        <translation>Наблюдаемые числа из смоделированной выборки этого расчёта</translation>
    </message>
    <message>
        <source>The whole test to the clipboard, tab separated</source>
        <translation>Вся проверка в буфер обмена, через табуляцию</translation>
    </message>
    <message>
        <source>Monte Carlo %p%</source>
        <translation>Монте-Карло %p%</translation>
    </message>
    <message>
        <source>Past&amp;e</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>From sim&amp;ulation</source>
        <translation>И&amp;з моделирования</translation>
    </message>
    <message>
        <source>Copy ta&amp;ble</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Отме&amp;на</translation>
    </message>
    <message>
        <source>Colour by traits phenotypes: the traits of &quot;%1&quot; cannot be read</source>
        <translation>Цвет по признакам: признаки файла «%1» не читаются</translation>
    </message>
</context>
<context>
    <name>PunnettSquareView</name>
    <message>
        <source>Genotype: %1
Class: %2
Probability: %3</source>
        <translation>Генотип: %1
Класс: %2
Вероятность: %3</translation>
    </message>
</context>
</TS>
