<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="sk">
    <context>
        <name>TAlter</name>
        <message>
            <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
            <comment>IDS_82</comment>
            <translation>Üzgünüz, veritabanı yeni sürüme güncellenemiyor.</translation>
        </message>
    </context>
    <context>
        <name>TBasicMsg</name>
        <message>
            <source>&amp;Áno</source>
            <comment>Yes</comment>
            <translation>&amp;Evet</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OK</comment>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>&amp;Nie</source>
            <comment>No</comment>
            <translation>&amp;Hayır</translation>
        </message>
    </context>
    <context>
        <name>TTab</name>
        <message>
            <source>Odopretý prístup</source>
            <comment>IDS_0</comment>
            <translation>Erişim reddedildi</translation>
        </message>
        <message>
            <source>ks</source>
            <comment>IDS_2</comment>
            <translation>ad.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
            <comment>IDS_3</comment>
            <translation>Üzgünüz, sıra numaraları düzenlenemiyor !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
            <comment>IDS_4</comment>
            <translation>Üzgünüz, %s veritabanı dosyası açılamıyor !</translation>
        </message>
        <message>
            <source>Dielec č.</source>
            <comment>IDS_15</comment>
            <translation>Parça No.</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
            <comment>IDS_18</comment>
            <translation>Üzgünüz, yeni kayıt oluşturulamıyor !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem editovať tento záznam !</source>
            <comment>IDS_20</comment>
            <translation>Üzgünüz, bu kayıt düzenlenemiyor !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
            <comment>IDS_23</comment>
            <translation>Üzgünüz, veriler veritabanına yazılamıyor !</translation>
        </message>
        <message>
            <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
            <comment>IDS_24</comment>
            <translation>Üzgünüz, bu veritabanı bu program sürümünde açılamaz !</translation>
        </message>
    </context>
</TS>
