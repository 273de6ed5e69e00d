<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="sk">
<context>
    <name>TSample</name>
    <message>
        <source>Hotovo</source>
        <comment>IDS_1</comment>
        <translation type="unfinished">Hotovo</translation>
    </message>
    <message>
        <source>Áno</source>
        <comment>IDS_2</comment>
        <translation></translation>
    </message>
    <message>
        <source>Súbor %1</source>
        <comment>IDS_3</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Áno</source>
        <comment>IDS_4</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_5</comment>
        <translation>Pièce n°</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <comment>IDS_6</comment>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Prepísať ?</source>
        <comment>IDS_7</comment>
        <translation>Remplacer ?</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>IDS_8</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>OK_1</comment>
        <translation>Pièce n° </translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <comment>OK_2</comment>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Chcete prepísať súbor %1 ?</source>
        <comment>OK_3</comment>
        <translation>Voulez-vous remplacer le fichier « %1 » ?</translation>
    </message>
    <message>
        <source>Adresa http://a/b?x=1;y=2 (%1)</source>
        <comment>OK_4</comment>
        <translation>Adresse http://a/b?x=1;y=2 (%1)</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <comment>OK_5</comment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Chyba %1 !</source>
        <comment>OK_6</comment>
        <translation>Erreur %1 !</translation>
    </message>
    <message>
        <source>Riadok %1<byte value="xd"/>Riadok %2</source>
        <comment>OK_7</comment>
        <translation>Ligne %1<byte value="xd"/>Ligne %2</translation>
    </message>
    <message>
        <source>Súbor %1<byte value="xd"/>chyba %2</source>
        <comment>IDS_11</comment>
        <translation>Fichier %1<byte value="xd"/>erreur</translation>
    </message>
</context>
</TS>
