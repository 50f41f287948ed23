<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FruitFlySexCalculator</name>
    <message>
        <source>Fruit Fly Sex Calculator</source>
        <translation>Калькулятор пола дрозофилы</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>This calculator can be used to determine sex of fruit fly (D.melanogaster). It is calculated using the following formula: C = X /P where 
C = coefficient, 
P = ploidy, 
r = number of X - chromosomes. 
Female(C = 1); Male(C = 0.5); Superfemale(C &gt; 1); Supermale(C &lt; 0.5); Intersex(0.9 &gt;= C &gt;= 0.6).</source>
        <translation>Этот калькулятор определяет пол плодовой мушки (D. melanogaster). Расчёт ведётся по формуле: C = X / P, где 
C — коэффициент, 
P — плоидность, 
X — число X-хромосом. 
Самка (C = 1); самец (C = 0,5); сверхсамка (C &gt; 1); сверхсамец (C &lt; 0,5); интерсекс (0,9 &gt;= C &gt;= 0,6).</translation>
    </message>
    <message>
        <source>Ploidy = </source>
        <translation>Плоидность = </translation>
    </message>
    <message>
        <source>X - chromosomes = </source>
        <translation>X-хромосомы = </translation>
    </message>
    <message>
        <source>Sex = </source>
        <translation>Пол = </translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Самка</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Самец</translation>
    </message>
    <message>
        <source>Superfemale</source>
        <translation>Сверхсамка</translation>
    </message>
    <message>
        <source>Supermale</source>
        <translation>Сверхсамец</translation>
    </message>
    <message>
        <source>Intersex</source>
        <translation>Интерсекс</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>group box title</comment>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>&amp;Ploidy</source>
        <translation>П&amp;лоидность</translation>
    </message>
    <message>
        <source>&amp;X - chromosomes</source>
        <translation>&amp;X-хромосомы</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Рассчитать</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
</context>
<context>
    <name>RecombinationProgenyCalculator</name>
    <message>
        <source>Recombination Progeny Calculator</source>
        <translation>Калькулятор рекомбинантного потомства</translation>
    </message>
    <message>
        <source>Number of Progeny to Screen</source>
        <translation>Число потомков для проверки</translation>
    </message>
    <message>
        <source>This calculator estimates how many progeny to screen for finding at least ONE recombination progeny. It is calculated using the following formula: 
N = log(1-p) / log(1-r) where 
N = number of progeny one needs to screen, 
p = confidence or probability of obtaining a recombinant, 
r = expected recombination rate between two loci.</source>
        <translation>Этот калькулятор оценивает, сколько потомков нужно проверить, чтобы найти хотя бы ОДНОГО рекомбинантного потомка. Расчёт ведётся по формуле: 
N = log(1-p) / log(1-r), где 
N — число потомков, которых нужно проверить, 
p — доверительная вероятность, то есть вероятность получить рекомбинанта, 
r — ожидаемая частота рекомбинации между двумя локусами.</translation>
    </message>
    <message>
        <source>Expected Recombination Rate(%) = </source>
        <translation>Ожидаемая частота рекомбинации(%) = </translation>
    </message>
    <message>
        <source>Confidence(%) = </source>
        <translation>Доверительная вероятность(%) = </translation>
    </message>
    <message>
        <source>Number of progeny to screen = </source>
        <translation>Число потомков для проверки = </translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>group box title</comment>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>&amp;Expected Recombination Rate (%)</source>
        <translation>Ожидаемая &amp;частота рекомбинации (%)</translation>
    </message>
    <message>
        <source>Co&amp;nfidence (%)</source>
        <translation>&amp;Доверительная вероятность (%)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Рассчитать</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
</context>
<context>
    <name>SmallPageSaving</name>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Saving files (*.txt)</source>
        <translation>Файлы результатов (*.txt)</translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Сохранение файла...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
