<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Aufruf: %1 [Option]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Erstellt den Zuschnittauftrag der Teile aus Plattenmaterial mit Kanten und exportiert ihn für die Zuschnittoptimierung des Lieferanten.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>zeigt diese Hilfe an und beendet das Programm</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>zeigt die Programmversion an und beendet das Programm</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>Server[/Port]:Datenbank</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>arbeitet mit einer Datenbank auf einem Server statt der aus den Einstellungen</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Nach der Option --database fehlt die Datenbank in der Form %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Der Server %1 ist nicht erreichbar. Prüfen Sie, ob der Server eingeschaltet ist, ob der Datenbankserver darauf läuft und ob das Netzwerk den Port %2 durchlässt.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Der Server hat den Benutzer %1 abgewiesen: falscher Name oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>Die Datenbank %1 gibt es auf dem Server %2 nicht, oder der Server darf sie nicht öffnen.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Die Datenbank wird bereits von einer neueren Programmversion verwendet (Datenbankversion %1). Diese ältere Programmversion kann sie nicht öffnen; installieren Sie die neuere Version.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>Die Datenbank %1 ist leer: Sie enthält keine Tabellen des Programms.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>dieser Computer</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>Der Benutzer %1 hat keine Rechte an den Tabellen des Programms in der Datenbank %2. Die Tabellen gehören dem Benutzer, der die Datenbank angelegt hat: Melden Sie sich als dieser Benutzer an.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Geben Sie die Datenbank in der Form Server[/Port]:Datenbank an.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Es ist keine Datenbank angegeben.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Die Serveradresse in eckigen Klammern ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Vor dem Doppelpunkt fehlt der Servername.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Der Port „%1“ ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>„%1“ ist weder ein Servername noch eine Serveradresse.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>„%1“ ist ein Dateipfad, ihm fehlt der Servername.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Nach dem Doppelpunkt fehlt der Pfad oder Alias der Datenbank.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Die Datei %1, die zum Programm gehört, fehlt ! Installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Die Datei %1 kann nicht nach %2 kopiert werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Der Ordner für die Programmdaten kann nicht bestimmt werden: Weder HOME noch XDG_DATA_HOME ist gesetzt !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>%1 ist kein Ordner, daher können die Programmdaten dort nicht gespeichert werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Der Ordner %1 für die Programmdaten kann nicht angelegt werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>In die Datei %1 oder ihren Ordner kann nicht geschrieben werden ! Erlauben Sie das Schreiben in beide und starten Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Auf dem Datenträger ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Das Programm arbeitet bereits mit der Datei %1, antwortet aber nicht. Warten Sie einen Moment und starten Sie es erneut, oder schließen Sie das bereits laufende Programm.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Anstelle der Sperrdatei %1 befindet sich ein Ordner, daher lässt sich nicht feststellen, ob das Programm bereits läuft. Entfernen Sie diesen Ordner und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Die Sperrdatei %1 kann nicht gelesen werden, daher lässt sich nicht feststellen, ob das Programm bereits läuft. Prüfen Sie die Zugriffsrechte dieser Datei, oder entfernen Sie sie, wenn das Programm nicht läuft.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Die Sperrdatei %1 stammt von einem Programm, das nicht mehr läuft, kann aber nicht ersetzt werden. Entfernen Sie sie, oder prüfen Sie die Zugriffsrechte des Ordners %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Das Programm erstellt die Teileliste eines Auftrags für den Plattenlieferanten und exportiert sie in eine Datei für dessen Zuschnittoptimierung. Das Programm verwendet die Qt-Bibliothek und die Firebird-Datenbank gemäß deren Lizenzen.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Die Datenbank kann nicht auf die neuere Version aktualisiert werden.</translation>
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
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Platte %1 von %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>Ausbeute %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Plattenformat</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Ohne eigenes Maß gilt %1 × %2 aus der Materialliste oder den Einstellungen.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Auftragsdatenbank</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Aufträge auf diesem Computer (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Aufträge auf dem Datenbankserver der Werkstatt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>Pfad auf dem Server oder Alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Geben Sie den Namen oder die Adresse des Servers ein.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Geben Sie den Pfad der Datenbank auf dem Server oder ihren Alias ein.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Geben Sie den Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Die Tabellen des Programms darin anlegen?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Die Tabellen des Programms konnten in der Datenbank nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Die Verbindung funktioniert.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Die Einstellung konnte nicht in die Datei %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Passwort des Benutzers %1 auf dem Server %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 ein !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Die Datei endet vorzeitig (%1, Byte %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>Dateikopf</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>Paketeigenschaften</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Die Anzahl der Eigenschaften (%1) übersteigt die Dateilänge (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Ungültige Array-Länge (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Das Paket ist zu groß (mehr als %1 Werte).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Unbekannte Breite der Wertlänge: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Die Wertlänge (%1 Byte) reicht über das Dateiende hinaus (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Die Datei ist kein Datenpaket (ungültige Signatur).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Nicht unterstützte Paketversion %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Das Paket enthält keine Spaltenbeschreibung.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Ungültige Position der Spaltenbeschreibung (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Die Anzahl der Spalten (%1) übersteigt die Dateilänge.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Die Anzahl der Zeilen (%1) übersteigt die Dateilänge.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Ungültiges XML-Paket: %1 (Zeile %2, Spalte %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>Wurzelelement fehlt</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>Wurzelelement ist nicht DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>Daten vor der Spaltenbeschreibung</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>Spaltenbeschreibung (METADATA) fehlt</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>Daten nach dem Paketende</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>Spalte ohne Namen</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Ungültiger Wert „%1“ in Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Ungültige Base64-Kodierung in Spalte %1, Zeile %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Nicht genügend Speicher zum Laden des Pakets.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Spalte %1 fehlt.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Spalte %1 hat einen falschen Datentyp.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Zu tief verschachtelte Spalten (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Die Anzahl verschachtelter Spalten (%1) übersteigt die Dateilänge (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Array ohne Elementtyp (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Die Anzahl verschachtelter Zeilen (%1) übersteigt die Dateilänge (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Die Spaltenbeschreibungen enden bei Byte %1, laut Dateikopf beginnen die Zeilen aber bei Byte %2: Das Paket ist beschädigt oder enthält unbekannte Daten.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>ungültiges Tag oder Attribut</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>das Dokument endet vorzeitig</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>ungültiger Zeichenverweis</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Die Datei %1 ist zu groß (%2 MB; eine Materialliste darf höchstens %3 MB haben).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Die verschachtelten Spalten passen nicht zur Anzahl in der Spaltenbeschreibung (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Die verschachtelten Spalten passen nicht zur Spaltenanzahl im Dateikopf (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Nach der letzten Zeile (%1) bleiben noch %2 Byte in der Datei: Die Zeilenanzahl im Dateikopf oder die Länge eines Werts stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Ein Datensatz wird gerade bearbeitet (%1); speichern oder verwerfen Sie ihn zuerst.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Geben Sie die Bezeichnung ein !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Geben Sie die Länge ein !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Geben Sie die Breite ein !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Maserung beachten</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Kante setzen/entfernen</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Geben Sie die Bezeichnung ein !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Geben Sie die Bezeichnung ein !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Geben Sie die Anzahl der Produkte ein !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Stückzahl</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Möchten Sie die vorhandene Datei überschreiben ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Wir bestellen bei Ihnen die Fertigung der Teile gemäß der Liste, die wir im Anhang senden.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Die Datei %1 kann nicht geschrieben werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Die Auftragsdaten können nicht gelesen werden !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Der Ordner %1 existiert nicht. Bitte prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Die Datei %1 wurde geschrieben, aber ihre Kopie konnte nicht im Bestellverlauf des Auftrags gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>ohne Preis</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Ohne Preis: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Passt nicht auf die Platte %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Zu viele Teile für den Zuschnittplan: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>verschiedene Währungen</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (unvollständig)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Gesamt: Platten %1, Ausbeute %2, Preis %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Ausbeute</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Preis</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Etiketten…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Teileetiketten – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Bogen:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Beginnen bei Etikett:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etiketten: %1, Seiten: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Die Etiketten können nicht vorbereitet werden !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Der Auftrag ergibt %1 Etiketten, auf einmal können höchstens %2 vorbereitet werden. Prüfen Sie die Stückzahlen !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Der Auftrag hat keine Teile für Etiketten !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Änderungen seit der letzten Bestellung</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Der Auftrag wurde am %1 gesendet. Seitdem hat sich geändert:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Der Auftrag wurde am %1 gesendet und hat sich seitdem nicht geändert. Möchten Sie ihn noch einmal senden?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>Stückzahl</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>Kante oben</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>Kante rechts</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>Kante unten</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>Kante links</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>Maserung</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Produkt %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Produkt %1, Teil %2: hinzugefügt (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Produkt %1, Teil %2: entfernt (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Produkt %1, Teil %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Prüfung vor dem Export</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Der Lieferant könnte die Bestellung ablehnen, oder die Teile könnten nicht passen:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Der Auftrag hat keine Teile.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Produkt %1 hat keine Teile.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Produkt %1, Teil %2: Maß null (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Produkt %1, Teil %2: Stückzahl null</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Produkt %1, Teil %2: %3 mit Maserung passt nicht auf die Platte %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Produkt %1, Teil %2: %3 passt nicht auf die Platte %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Produkt %1, Teil %2: %3 %4 an einer Seite von %5, die kürzeste Kante ist %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Das Material ist nicht mehr in der Materialliste.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Das Material hat sich in der Materialliste geändert: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>Bezeichnung „%1“ lautet jetzt „%2“</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>Stärke %1 ist jetzt %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Produkt %1, Teil %2: Material %3 ist nicht mehr in der Materialliste</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Produkt %1, Teil %2: Material %3 hat sich in der Materialliste geändert: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Bestellungen des Auftrags %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Der Auftrag wurde noch nicht gesendet.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Datei speichern…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Änderungen gegenüber dem Auftrag</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Änderungen gegenüber der vorigen</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Die Bestellung vom %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Der Auftrag hat sich seit der Bestellung vom %1 nicht geändert.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Seit der Bestellung vom %1 hat sich im Auftrag geändert:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>Die Bestellung vom %1 ist gleich der Bestellung vom %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>Die Bestellung vom %1 gegenüber der Bestellung vom %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Trotzdem exportieren</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Teile als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – übliche Spalten (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – alle Daten der Teile (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Der Auftrag hat keine Teile !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Die Teile des Auftrags können nicht gelesen werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Die Datei %1 kann nicht geschrieben werden !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Die Länge fehlt.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Die Breite fehlt.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Die Länge „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Die Breite „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Die Länge muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Die Breite muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Das Material „%1“ ist weder im Auftrag noch in der Lagerliste.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Die Kante „%1“ ist weder im Auftrag noch in der Lagerliste.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Das Material „%1“ ist nicht im Auftrag und soll nicht aus der Lagerliste übernommen werden.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Die Kante „%1“ ist nicht im Auftrag und soll nicht aus der Lagerliste übernommen werden.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Ein Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Die Bezeichnung fehlt.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Die Bezeichnung ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Die Menge fehlt.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Die Menge „%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Die Menge muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Der Code ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Maserung „%1“: Geben Sie ja oder nein an.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Teile importieren</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Zeilen aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Erste Zeilen (in der ersten Tabellenzeile wählen, was jede Spalte enthält):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Fehlerhafte Zeilen:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materialien aus der Lagerliste, die dem Auftrag hinzugefügt werden:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Maserung</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Kante oben</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Kante rechts</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Kante unten</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Kante links</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>In Ordnung: %1, fehlerhaft: %2, übersprungen: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(wird geprüft…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Auftrag bearbeiten</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Neues Produkt</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Produkt löschen</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Material hinzufügen [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Material ändern [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Material löschen [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Neues Teil [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Teil klonen [Strg+Einfg]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Teil bearbeiten [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Teil löschen [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Erster Auftrag</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Erstes Produkt</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Möchten Sie diesen Auftrag mit allen Produkten und Positionen wirklich löschen ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Die Änderung ist unwiderruflich ! Möchten Sie wirklich fortfahren ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Dieser Datensatz kann leider nicht gelöscht werden !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Möchten Sie dieses Produkt mit allen Positionen wirklich löschen ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Diese Position kann nicht gelöscht werden, da sie bereits verwendet wurde !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Möchten Sie diese Position wirklich löschen ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Wählen Sie zuerst mindestens ein Plattenmaterial aus ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Plattenformat...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Teileetiketten…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Teile als CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Zuschnittplan</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Teile aus CSV-Datei importieren [aus der Zwischenablage: Strg+Umschalt+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat den Auftrag „%1“ gelöscht.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Ein anderer Computer hat den Auftrag „%1“ gelöscht. Angezeigt wird jetzt der Auftrag „%2“.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Teile importieren</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Teilelisten (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Die Datei %1 kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Die Zwischenablage enthält keine Zeilen zum Importieren.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Zuschnittplan</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Zuschnittplan wird berechnet…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Platten gesamt: %1   Ausbeute %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Platten: %1   Teile: %2   Ausbeute %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: größer als die Platte: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: zu viele Teile, das Material wird nicht geplant</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Zu viele Teile: das Material wird nicht geplant</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Keine Teile aus diesem Material</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Der Zuschnittplan kann nicht vorbereitet werden !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Die Teileliste kann nicht für den Druck vorbereitet werden !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Die Datei %1 kann nicht geschrieben werden !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Zuschnittplan</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Maserung</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Sortiment</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Material wählen</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Dieses Material ist bereits im Auftrag enthalten !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Materialliste heruntergeladen am %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Materialliste geändert am %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Maße der Teile</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Exportierte Daten per E-Mail senden</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>Dezimalzoll</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>Fuß und Zoll</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Kürzeste Kante</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Eine Kante an einer kürzeren Seite eines Teils wird vor dem Export gemeldet; 0 = keine Prüfung.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Plattenformat</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Schnittbreite</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Besäumung</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Kantenzugabe</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Plattenpreis pro Platte, nicht pro m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Mit dem zweiten Preis des Lieferanten rechnen</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Zuschnittplan mitdrucken</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Datenbank…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Das Programm arbeitet ab dem nächsten Start mit dieser Datenbank.</translation>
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
        <translation>Die laufenden Nummern können nicht geändert werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Die Datenbankdatei %s kann nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Teil Nr.&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Ein neuer Datensatz kann nicht angelegt werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Dieser Datensatz kann nicht bearbeitet werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Die Daten können nicht in die Datenbank geschrieben werden !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Diese Datenbank kann mit dieser älteren Programmversion nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Die Datei für den Anhang wurde nicht gefunden !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Die Datei für den Anhang kann nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Nicht genügend freier Speicher zum Senden der Nachricht !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Anmeldung fehlgeschlagen !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Der Nachrichtentext ist zu lang !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Zu viele Dateien im Anhang !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Zu viele Empfänger !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Der Empfänger kann keinem Eintrag im Adressbuch zugeordnet werden !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Der Vorgang wurde vom Benutzer abgebrochen !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Unbekannter Fehler %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Die Berechnung kann wegen eines Problems beim Datenbankzugriff nicht durchgeführt werden !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Die Datei mit der Materialliste fehlt.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Möchten Sie sie von der Website Ihres Lieferanten herunterladen ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Die Datei mit den Lagerartikeln kann nicht geöffnet werden ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Die Summe des Materials %1 ist zu groß.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>Die Anzahl beim Material %1 (%2) ist größer als %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Es wurde kein E-Mail-Programm gefunden !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Die Datei %1 bleibt gespeichert.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Die Datenbank muss auf die neuere Version aktualisiert werden, wird aber auch von anderen Computern verwendet. Beenden Sie das Programm auf diesen Computern und starten Sie es erneut:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Ihre Eingaben bleiben im Fenster, speichern lassen sie sich nicht mehr.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Ihre Eingaben bleiben im Fenster. Wenn Sie sie erneut speichern, ersetzen sie diese Änderung.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat das Teil „%1“ inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Ein anderer Computer hat das Teil „%1“ inzwischen geändert.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat das Produkt „%1“ inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Ein anderer Computer hat das Produkt „%1“ inzwischen geändert.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat den Auftrag „%1“ inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Ein anderer Computer hat den Auftrag „%1“ inzwischen geändert.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat das Material „%1“ inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Ein anderer Computer hat das Material „%1“ inzwischen geändert.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Ein anderer Computer ändert gerade diesen Auftrag. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Der Datensatz ist nicht mehr in der Datenbank.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Der Datensatz wurde nicht in die Datenbank geschrieben.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Ein anderer Computer hat den Datensatz inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Ein anderer Computer hat den Datensatz inzwischen geändert.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Die Datei kann nur von einer Adresse mit http:// oder https:// heruntergeladen werden (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Der Server hat %1 s lang keine Daten gesendet.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Der Server verweist auf eine andere Adresse (%1); der Weiterleitung wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Die Verbindung endete nach %1 von %2 Byte.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Downloadfortschritt</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Die Datei mit Informationen zum Sortiment Ihres Lieferanten wird heruntergeladen</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Es ist keine Adresse zum Herunterladen der Datei angegeben !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Beim Herunterladen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Die Datei auf dem Server ist größer als %1 MB; eine solche Materialliste lädt das Programm nicht.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Der Download dauerte länger als %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Die heruntergeladene Datei ist keine Materialliste: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Der Server %1 wurde nicht gefunden. Prüfen Sie die Adresse und die Internetverbindung.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Der Server hat die Verbindung beendet, bevor er die ganze Datei gesendet hat.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Eine sichere Verbindung (TLS) zum Server konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Die Verbindung über den Proxyserver ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Die Datei wurde auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Der Download wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Keine Netzwerkverbindung verfügbar.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Netzwerkfehler (Code %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Die Datei wurde auf dem Server nicht gefunden (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Der Server hat den Zugriff auf die Datei verweigert (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Fehler auf dem Server (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Der Server antwortete: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Der Server hat eine falsche Dateilänge gesendet (%1).</translation>
    </message>
</context>
</TS>
