<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
    <context>
        <name>TAlter</name>
        <message>
            <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
            <comment>IDS_82</comment>
            <translation>Entschuldigung, die Datenbank kann nicht auf die neue Version aktualisiert werden.</translation>
        </message>
    </context>
    <context>
        <name>TBasicMsg</name>
        <message>
            <source>&amp;Áno</source>
            <comment>Yes</comment>
            <translation>&amp;Ja</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OK</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Nie</source>
            <comment>No</comment>
            <translation>&amp;Nein</translation>
        </message>
    </context>
    <context>
        <name>TTab</name>
        <message>
            <source>Odopretý prístup</source>
            <comment>IDS_0</comment>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>ks</source>
            <comment>IDS_2</comment>
            <translation>Stk.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
            <comment>IDS_3</comment>
            <translation>Entschuldigung, die laufenden Nummern können nicht geändert werden !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
            <comment>IDS_4</comment>
            <translation>Entschuldigung, die Datenbankdatei %s kann nicht geöffnet werden !</translation>
        </message>
        <message>
            <source>Dielec č.</source>
            <comment>IDS_15</comment>
            <translation>Teil Nr.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
            <comment>IDS_18</comment>
            <translation>Entschuldigung, ein neuer Datensatz kann nicht angelegt werden !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem editovať tento záznam !</source>
            <comment>IDS_20</comment>
            <translation>Entschuldigung, dieser Datensatz kann nicht bearbeitet werden !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
            <comment>IDS_23</comment>
            <translation>Entschuldigung, die Daten können nicht in die Datenbank geschrieben werden !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
            <comment>IDS_24</comment>
            <translation>Entschuldigung, diese Datenbank kann mit dieser Programmversion nicht geöffnet werden !</translation>
        </message>
    </context>
</TS>
