<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
    <context>
        <name>TAlter</name>
        <message>
            <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
            <comment>IDS_82</comment>
            <translation>Sorry, database cannot be up dated to new version.</translation>
        </message>
    </context>
    <context>
        <name>TBasicMsg</name>
        <message>
            <source>&amp;Áno</source>
            <comment>Yes</comment>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OK</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Nie</source>
            <comment>No</comment>
            <translation>&amp;No</translation>
        </message>
    </context>
    <context>
        <name>TTab</name>
        <message>
            <source>Odopretý prístup</source>
            <comment>IDS_0</comment>
            <translation>Access denied</translation>
        </message>
        <message>
            <source>ks</source>
            <comment>IDS_2</comment>
            <translation>pc</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
            <comment>IDS_3</comment>
            <translation>Sorry, consecutive numbers cannot be edited !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
            <comment>IDS_4</comment>
            <translation>Sorry, database file cannot be opened %s !</translation>
        </message>
        <message>
            <source>Dielec č.</source>
            <comment>IDS_15</comment>
            <translation>Part No.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
            <comment>IDS_18</comment>
            <translation>Sorry, new record cannot be created !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem editovať tento záznam !</source>
            <comment>IDS_20</comment>
            <translation>Sorry, this record cannot be edited !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
            <comment>IDS_23</comment>
            <translation>Sorry, data cannot be added to database !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
            <comment>IDS_24</comment>
            <translation>Sorry, this database cannot be opened in this program version !</translation>
        </message>
    </context>
</TS>
