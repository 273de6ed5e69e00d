<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
    <context>
        <name>TAlter</name>
        <message>
            <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
            <comment>IDS_82</comment>
            <translation>Извините, не удаётся обновить базу данных до новой версии.</translation>
        </message>
    </context>
    <context>
        <name>TBasicMsg</name>
        <message>
            <source>&amp;Áno</source>
            <comment>Yes</comment>
            <translation>&amp;Да</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OK</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;Nie</source>
            <comment>No</comment>
            <translation>&amp;Нет</translation>
        </message>
    </context>
    <context>
        <name>TTab</name>
        <message>
            <source>Odopretý prístup</source>
            <comment>IDS_0</comment>
            <translation>Доступ запрещён</translation>
        </message>
        <message>
            <source>ks</source>
            <comment>IDS_2</comment>
            <translation>шт.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
            <comment>IDS_3</comment>
            <translation>Извините, не удаётся изменить порядковые номера !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
            <comment>IDS_4</comment>
            <translation>Извините, не удаётся открыть файл базы данных %s !</translation>
        </message>
        <message>
            <source>Dielec č.</source>
            <comment>IDS_15</comment>
            <translation>Деталь №</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
            <comment>IDS_18</comment>
            <translation>Извините, не удаётся создать новую запись !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem editovať tento záznam !</source>
            <comment>IDS_20</comment>
            <translation>Извините, не удаётся изменить эту запись !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
            <comment>IDS_23</comment>
            <translation>Извините, не удаётся записать данные в базу !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
            <comment>IDS_24</comment>
            <translation>Извините, эту базу данных нельзя открыть в этой версии программы !</translation>
        </message>
    </context>
</TS>
