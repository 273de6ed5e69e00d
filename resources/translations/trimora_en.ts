<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Usage: %1 [option]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Prepares the cutting order of panel parts with edging strips and exports it for the supplier&apos;s cutting optimizer.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>show the program&apos;s version and exit</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>server[/port]:database</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>works with a database on a server instead of the one in the settings</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>The --database option needs a database in the form %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Server %1 cannot be reached. Check that the server is switched on, that the database server runs on it and that the network lets port %2 through.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>The server refused the user %1: wrong user name or password.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>The database %1 does not exist on the server %2, or the server may not open it.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>The database is already used by a newer version of the program (database version %1). This program cannot open it; install the newer version of the program.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>The database %1 is empty: it holds none of the program’s tables.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Could not connect to the database:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>this computer</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>The user %1 has no rights to the program’s tables in the database %2. The tables belong to the user who created the database: connect as that user.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Give the database in the form server[/port]:database.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>No database is given.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>The server address in square brackets is not closed.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>The server name before the colon is missing.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>The port “%1” is not a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>“%1” is not a server name or address.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>“%1” is a file path; it names no server.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>The database path or alias after the colon is missing.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Sorry, the file %1 that comes with the program is missing ! Install the program again.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Sorry, the file %1 cannot be copied to %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Sorry, the folder for the program&apos;s data cannot be determined: neither HOME nor XDG_DATA_HOME is set !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Sorry, %1 is not a folder, so the program&apos;s data cannot be kept there !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Sorry, the folder %1 for the program&apos;s data cannot be created !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Sorry, the file %1 or its folder cannot be written ! Allow writing to both and start the program again.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>The program is already working with the file %1 but is not responding. Wait a moment and start it again, or close the program that is already running.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>In place of the lock file %1 there is a folder, so the program cannot tell whether it is already running. Remove this folder and start the program again.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>The lock file %1 cannot be read, so the program cannot tell whether it is already running. Check the file&apos;s permissions, or remove it if the program is not running.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>The lock file %1 was left by a program that is no longer running, but it cannot be replaced. Remove it, or check the permissions of the folder %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>The program prepares the list of a job&apos;s components for the board supplier and exports it to a file for the supplier&apos;s cutting optimization. The program uses the Qt library and the Firebird database under their licences.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
</context>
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
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Board %1 of %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>yield %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Without a size of its own, %1 × %2 from the stock list or the settings applies.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Job database</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Jobs on this computer (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Jobs on the workshop’s database server</translation>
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
        <translation>Database</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>path on the server or alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Enter the server’s name or address.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Enter the database’s path on the server or its alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Enter the user name.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Create the program’s tables in it?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Could not create the program’s tables in the database:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>The connection works.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Could not write the setting to the file %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Password of the user %1 on the server %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Enter a number from %1 to %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>The file ends prematurely (%1, byte %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>header</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>packet properties</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>The number of properties (%1) exceeds the file length (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Invalid array length (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>The packet is too large (more than %1 values).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Unknown width of a value length: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>The value length (%1 bytes) goes past the end of the file (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>The file is not a data packet (invalid signature).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Unsupported packet version %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>The packet contains no column description.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Invalid position of the column description (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>The number of columns (%1) exceeds the file length.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>The number of rows (%1) exceeds the file length.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Invalid XML packet: %1 (line %2, column %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>the root element is missing</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>the root element is not DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>data before the column description</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>the column description (METADATA) is missing</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>data after the end of the packet</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>column without a name</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Invalid value “%1” in column %2, row %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Invalid Base64 encoding in column %1, row %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Not enough memory to load the packet.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Column %1 is missing.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Column %1 has the wrong data type.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Columns nested too deeply (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>The number of nested columns (%1) exceeds the file length (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Array without an element type (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>The number of nested rows (%1) exceeds the file length (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>The column descriptions end at byte %1, but the header says the rows start at byte %2: the packet is damaged or holds unknown data.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>invalid tag or attribute</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>the document ends prematurely</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>invalid character reference</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>The file %1 is too large (%2 MB; a material list may have at most %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>The nested columns do not match the count in the column description (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>The nested columns do not match the column count in the header (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>%2 bytes remain in the file after the last row (%1): the row count in the header or the length of a value is wrong.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>A record is being edited (%1); save or cancel it first.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Insert name !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Enter length !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Enter width !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Keep grain</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Edging strips</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Set/cancel edging strip</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Insert name !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Insert name !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Enter number of products !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Do you want to overwrite the existing text file ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Order</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>I would like to order computation of the components/parts from the list sent in the attachment. </translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Sorry, file %1 cannot be written !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Sorry, job data cannot be read !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>The folder %1 does not exist. Check the path and try again.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>The file %1 has been written, but a copy of it could not be kept in the job&apos;s order history.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>no price</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>No price: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Does not fit on board %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Too many pieces to plan: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>mixed currencies</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (incomplete)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Total: boards %1, yield %2, cost %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cost</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Labels…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Part labels – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Start at label:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Labels: %1, pages: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Sorry, the labels cannot be prepared !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>The job makes %1 labels; at most %2 can be prepared at once. Check the quantities !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>The job has no parts to label !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Changes since the last order</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>The job was sent on %1. Since then, this has changed:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>The job was sent on %1 and has not changed since. Do you want to send it again?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>length</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>width</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>material</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>top edging strip</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>right edging strip</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>bottom edging strip</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>left edging strip</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>grain</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>none</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Product %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Product %1, part %2: added (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Product %1, part %2: removed (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Product %1, part %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Check before export</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>The supplier might refuse the order, or the parts might not fit:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>The job has no parts.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Product %1 has no parts.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Product %1, part %2: a zero dimension (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Product %1, part %2: zero quantity</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Product %1, part %2: %3 with grain does not fit on the board %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Product %1, part %2: %3 does not fit on the board %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Product %1, part %2: %3 %4 on a side of %5, the shortest edging is %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>The material is no longer in the material list.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>The material has changed in the material list: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>name “%1” is now “%2”</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>thickness %1 is now %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Product %1, part %2: material %3 is no longer in the material list</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Product %1, part %2: material %3 has changed in the material list: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Orders of job %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>The job has not been sent yet.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Save file…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Changes against the job</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Changes against the previous one</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>The order of %1 could not be read.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>The job has not changed since the order of %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Since the order of %1, this has changed in the job:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>The order of %1 is the same as the order of %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>The order of %1 against the order of %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Export anyway</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Export parts to CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – common columns (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – all part data (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>The job has no parts !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Sorry, the job&apos;s parts cannot be read !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Sorry, the file %1 cannot be written !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>The length is missing.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>The width is missing.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>The length “%1” is not a number.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>The width “%1” is not a number.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>The length must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>The width must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>The material “%1” is neither in the job nor in the stock list.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>The edging strip “%1” is neither in the job nor in the stock list.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>The material “%1” is not in the job and is not to be taken from the stock list.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>The edging strip “%1” is not in the job and is not to be taken from the stock list.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>A quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>The name is missing.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>The name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>The quantity is missing.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>The quantity “%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>The quantity must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>The code is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Grain “%1”: enter yes or no.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import parts</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Rows from the clipboard</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Decimal sign</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>First row holds the column names</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>First rows (choose in the table’s first row what each column holds):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Rows with errors:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materials from the stock list to be added to the job:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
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
        <translation>Grain</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Edging top</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Edging right</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Edging bottom</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Edging left</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Correct: %1, with errors: %2, skipped: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(checking…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>New job</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Edit job</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Delete job</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>New product</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Edit product</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Delete product</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>New material [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Change material [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Delete material [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>New component [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Clone component [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Edit component [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Delete component [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>First Job</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>First Product</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Do you really want to delete this job and all its products and items ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>The change is irreversible! Do you really want to continue ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Sorry, this record cannot be deleted !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Do you really want to delete this product and all its items ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>This item cannot be deleted because it was already used !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Do you really want to delete this item ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>First select at least one panel material ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Board size...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Part labels…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Parts to CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Cutting plan</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Import parts from a CSV file [from the clipboard: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Another computer has deleted the job “%1”.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Another computer has deleted the job “%1”. Now showing the job “%2”.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import parts</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Part lists (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Cannot read the file %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>The clipboard holds no rows to import.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Cutting plan</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Computing the cutting plan…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Boards: %1   yield %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Boards: %1   Parts: %2   yield %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: larger than the board: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: too many pieces, the material is not planned</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Too many pieces: the material is not planned</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>No parts of this material</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Sorry, the cutting plan cannot be prepared !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Sorry, the cutting list cannot be prepared for printing !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Sorry, the file %1 cannot be written !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Cutting plan</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Edging strips</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Length</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Width</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>List of material</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Product assortment</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Choose material</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>This material already exists in the Job !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Material list downloaded %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Material list changed %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Part&apos;s dimensions</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Send the exported data by e-mail</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decimetres</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>decimal inches</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>feet and inches</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Shortest edging</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>An edging strip on a shorter side of a part is reported before the export; 0 = no check.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Saw kerf</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Edge trim</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Edging allowance</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Board price per board, not per m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Use the supplier&apos;s second price</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Print the cutting plan too</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Database…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>The program will work with this database from its next start.</translation>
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
        <translation>Part No.&#xa0;</translation>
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
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>The specified attachment was not found !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>The specified attachment could not be opened !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>There was insufficient memory to proceed !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>There was no default logon, and the user failed to log on successfully when the logon dialog box was displayed.</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>The text in the message is too large to send !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Too many file attachments !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Too many recipients !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Recipient did not appear in the address list !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>The user canceled the process !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Unknown error %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>No message was sent.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Sorry, calculation cannot be performed due to problem with database access !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>File with material list is missing.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Do you want to download it from the sites of your supplier ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Sorry, file with stock items cannot be opened ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>The total of material %1 is too large.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>The count of material %1 (%2) is greater than %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>No e-mail program was found !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>The file %1 stays saved.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>The database must be upgraded to the newer version, but other computers are using it. Close the program on these computers and start it again:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Your entries stay in the window; they can no longer be stored.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Your entries stay in the window. If you store them again, they replace that change.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Another computer has deleted the part “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Another computer has changed the part “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Another computer has deleted the product “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Another computer has changed the product “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Another computer has deleted the job “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Another computer has changed the job “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Another computer has deleted the material “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Another computer has changed the material “%1” in the meantime.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Another computer is changing this job right now. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>The record is no longer in the database.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>The record was not written to the database.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Another computer has deleted the record in the meantime.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Another computer has changed the record in the meantime.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>The file %1 cannot be written (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>The file can only be downloaded from an http:// or https:// address (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>The server sent no data for %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>The server refers to another address (%1); the redirection is not followed.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>The connection ended after %1 of %2 bytes.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Downloading assortment file from supplier</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Download link of the file is not defined !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>There was an error during downloading.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>The file on the server is larger than %1 MB; the program cannot load such a material list.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>The download took longer than %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>The downloaded file is not a material list: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>The server %1 was not found. Check the address and the internet connection.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>The server %1 refused the connection.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>The server closed the connection before it sent the whole file.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>A secure connection (TLS) to the server could not be established.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>The connection through the proxy server failed.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>The file was not found on the server.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>The download was interrupted.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>No network connection is available.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Network error (code %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>The file was not found on the server (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>The server denied access to the file (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Error on the server side (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>The server replied: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>The server sent a wrong file length (%1).</translation>
    </message>
</context>
</TS>
