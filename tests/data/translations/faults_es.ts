<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>TSample</name>
    <message>
        <source>Nedá sa !</source>
        <comment>IDS_9</comment>
        <translation>No se puede!</translation>
    </message>
    <message>
        <source>Chcete ?</source>
        <comment>IDS_10</comment>
        <translation>Desea?</translation>
    </message>
    <message>
        <source>Nedá sa !</source>
        <comment>OK_7</comment>
        <translation>¡No se puede!</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť ?</source>
        <comment>OK_8</comment>
        <translation>¿Desea descargarlo?</translation>
    </message>
    <message>
        <source>Adresa http://a/b?x=1</source>
        <comment>OK_9</comment>
        <translation>Dirección http://a/b?x=1</translation>
    </message>
</context>
</TS>
