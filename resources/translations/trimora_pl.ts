<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="sk">
    <context>
        <name>TAlter</name>
        <message>
            <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
            <comment>IDS_82</comment>
            <translation>Przepraszamy, nie można zaktualizować bazy danych do nowej wersji.</translation>
        </message>
    </context>
    <context>
        <name>TBasicMsg</name>
        <message>
            <source>&amp;Áno</source>
            <comment>Yes</comment>
            <translation>&amp;Tak</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OK</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Nie</source>
            <comment>No</comment>
            <translation>&amp;Nie</translation>
        </message>
    </context>
    <context>
        <name>TTab</name>
        <message>
            <source>Odopretý prístup</source>
            <comment>IDS_0</comment>
            <translation>Odmowa dostępu</translation>
        </message>
        <message>
            <source>ks</source>
            <comment>IDS_2</comment>
            <translation>szt.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
            <comment>IDS_3</comment>
            <translation>Przepraszamy, nie można zmienić numerów kolejnych !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
            <comment>IDS_4</comment>
            <translation>Przepraszamy, nie można otworzyć pliku bazy danych %s !</translation>
        </message>
        <message>
            <source>Dielec č.</source>
            <comment>IDS_15</comment>
            <translation>Element nr</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
            <comment>IDS_18</comment>
            <translation>Przepraszamy, nie można utworzyć nowego rekordu !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem editovať tento záznam !</source>
            <comment>IDS_20</comment>
            <translation>Przepraszamy, nie można edytować tego rekordu !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
            <comment>IDS_23</comment>
            <translation>Przepraszamy, nie można zapisać danych do bazy !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
            <comment>IDS_24</comment>
            <translation>Przepraszamy, tej bazy danych nie można otworzyć w tej wersji programu !</translation>
        </message>
    </context>
</TS>
