<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Send to printer</source>
        <translation>Отправить на принтер</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Справка: %1</translation>
    </message>
</context>
</TS>
