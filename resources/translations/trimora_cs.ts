<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Použití: %1 [volba]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Připraví objednávku nářezu dílců z deskového materiálu s hranami a exportuje ji pro optimalizaci nářezu dodavatele.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>zobrazí tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>zobrazí verzi programu a skončí</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Neznámá volba: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>server[/port]:databáze</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>pracuje s databází na serveru místo té z nastavení</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Za volbou --database chybí databáze ve tvaru %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Server %1 není dostupný. Zkontrolujte, zda je server zapnutý, zda na něm běží databázový server a zda síť propouští port %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Server odmítl uživatele %1: nesprávné jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>Databáze %1 na serveru %2 neexistuje nebo ji server nesmí otevřít.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Databázi už používá novější verze programu (verze databáze %1). Tento program ji nemůže otevřít; nainstalujte novější verzi programu.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>Databáze %1 je prázdná: nejsou v ní tabulky programu.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Spojení s databází se nepodařilo:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>tento počítač</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>Uživatel %1 nemá práva k tabulkám programu v databázi %2. Tabulky patří uživateli, který databázi vytvořil: připojte se jako tento uživatel.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Zadejte databázi ve tvaru server[/port]:databáze.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Databáze není zadána.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Adresa serveru v hranatých závorkách není uzavřená.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Chybí název serveru před dvojtečkou.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Port „%1“ není číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>„%1“ není název ani adresa serveru.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>„%1“ je cesta k souboru, chybí v ní název serveru.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Chybí cesta nebo alias databáze za dvojtečkou.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Promiňte, chybí soubor %1, který patří k programu ! Nainstalujte program znovu.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Promiňte, nemohu zkopírovat soubor %1 do %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Promiňte, nemohu určit složku pro data programu: není nastavena proměnná HOME ani XDG_DATA_HOME !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Promiňte, %1 není složka, a proto do ní nemohu uložit data programu !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Promiňte, nemohu vytvořit složku %1 pro data programu !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Promiňte, nemohu zapisovat do souboru %1 nebo do jeho složky ! Povolte zápis do obou a spusťte program znovu.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Na disku není volné místo.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Program už pracuje se souborem %1, ale neodpovídá. Počkejte chvíli a spusťte jej znovu, nebo zavřete program, který už běží.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Místo souboru zámku %1 je složka, proto nelze zjistit, zda program již běží. Odstraňte tuto složku a spusťte program znovu.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Soubor zámku %1 nelze přečíst, proto nelze zjistit, zda program již běží. Zkontrolujte práva tohoto souboru, nebo jej odstraňte, pokud program neběží.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Soubor zámku %1 zůstal po programu, který již neběží, ale nelze jej nahradit. Odstraňte jej, nebo zkontrolujte práva složky %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Program připraví seznam dílců zakázky pro dodavatele desek a exportuje jej do souboru pro jeho optimalizaci nářezu. Program používá knihovnu Qt a databázi Firebird podle jejich licencí.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Promiňte, databázi nemohu aktualizovat na novější verzi.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <comment>No</comment>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Deska %1 z %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>výtěžnost %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Rozměr desky</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Deska</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Bez rozměru platí %1 × %2 ze skladu nebo z nastavení.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Databáze zakázek</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Zakázky v tomto počítači (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Zakázky na databázovém serveru dílny</translation>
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
        <translation>Databáze</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>cesta na serveru nebo alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Otestovat spojení</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Zadejte název nebo adresu serveru.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Zadejte cestu k databázi na serveru nebo její alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Zadejte jméno uživatele.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Vytvořit v ní tabulky programu?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Tabulky programu se v databázi nepodařilo vytvořit:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Spojení je v pořádku.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Nastavení se nepodařilo zapsat do souboru %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Heslo uživatele %1 na serveru %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Zadejte číslo od %1 do %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Soubor končí předčasně (%1, bajt %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>hlavička</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>vlastnosti paketu</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Počet vlastností (%1) přesahuje délku souboru (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Chybná délka pole (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Paket je příliš velký (více než %1 hodnot).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Neznámá šířka délky hodnoty: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Délka hodnoty (%1 bajtů) přesahuje konec souboru (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Soubor není datový paket (chybný podpis).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Nepodporovaná verze paketu %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Paket neobsahuje popis sloupců.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Chybná poloha popisu sloupců (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Počet sloupců (%1) přesahuje délku souboru.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Počet řádků (%1) přesahuje délku souboru.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Chybný XML paket: %1 (řádek %2, sloupec %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>chybí kořenový prvek</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>kořenový prvek není DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>data před popisem sloupců</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>chybí popis sloupců (METADATA)</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>data za koncem paketu</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>sloupec bez názvu</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Chybná hodnota „%1“ ve sloupci %2, řádek %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Chybné kódování Base64 ve sloupci %1, řádek %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Nedostatek paměti pro načtení paketu.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Soubor %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Chybí sloupec %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Sloupec %1 má nesprávný datový typ.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Příliš hluboko vnořené sloupce (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Počet vnořených sloupců (%1) přesahuje délku souboru (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Pole bez typu prvků (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Počet vnořených řádků (%1) přesahuje délku souboru (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Popis sloupců končí na bajtu %1, ale řádky podle hlavičky začínají na bajtu %2: paket je poškozený nebo obsahuje neznámá data.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>chybná značka nebo atribut</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>dokument končí předčasně</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>chybný odkaz na znak</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Soubor %1 je příliš velký (%2 MB, seznam materiálu může mít nejvýše %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Vnořené sloupce nesouhlasí s počtem v popisu sloupce (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Vnořené sloupce nesouhlasí s počtem sloupců v hlavičce (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Za posledním řádkem (%1) zbývá v souboru ještě %2 bajtů: počet řádků v hlavičce nebo délka některé hodnoty nesouhlasí.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Záznam se právě upravuje (%1); nejprve jej uložte nebo zrušte.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Zadejte název !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Zadejte délku !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Zadejte šířku !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Dílec</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Dodržet kresbu</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Hrany</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Nastavit/zrušit hranu</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Zadejte název !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Zakázka</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Zadejte název !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Zadejte počet výrobků !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Výrobek</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Počet kusů</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Chcete přepsat existující soubor ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Objednávka</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Objednáváme si u vás zhotovení dílců podle seznamu, který zasíláme v příloze.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Promiňte, nemohu zapsat soubor %1 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Promiňte, nemohu načíst údaje zakázky !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Kódování:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Složka %1 neexistuje. Zkontrolujte cestu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Soubor %1 je zapsán, ale jeho kopii se nepodařilo uložit do historie objednávek zakázky.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>bez ceny</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>mimo rozsah</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Bez ceny: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Na desku %1 se nevejde: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Příliš mnoho kusů pro plán: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>různé měny</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (neúplná)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Celkem: desky %1, výtěžnost %2, cena %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Desky</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Výtěžnost</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cena</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Štítky…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Štítky dílců – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Arch:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Začít od štítku:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Štítků: %1, stran: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Promiňte, nemohu připravit štítky !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Zakázka dává %1 štítků, najednou lze připravit nejvýše %2. Zkontrolujte počty kusů !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Zakázka nemá žádné dílce pro štítky !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Změny od poslední objednávky</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Zakázka byla odeslána %1. Od té doby se změnilo:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Zakázka byla odeslána %1 a od té doby se nezměnila. Chcete ji poslat ještě jednou?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>počet kusů</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>délka</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>šířka</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>materiál</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>hrana nahoře</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>hrana vpravo</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>hrana dole</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>hrana vlevo</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>kresba</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Výrobek %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Výrobek %1, dílec %2: přidán (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Výrobek %1, dílec %2: odebrán (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Výrobek %1, dílec %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Kontrola před exportem</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Dodavatel by objednávku mohl odmítnout nebo by dílce nemusely sedět:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Zakázka nemá žádné dílce.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Výrobek %1 nemá žádné dílce.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Výrobek %1, dílec %2: nulový rozměr (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Výrobek %1, dílec %2: nulový počet kusů</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Výrobek %1, dílec %2: %3 s kresbou se nevejde na desku %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Výrobek %1, dílec %2: %3 se nevejde na desku %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Výrobek %1, dílec %2: %3 %4 na straně %5, nejkratší hrana je %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Materiál už není v seznamu materiálu.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Materiál se v seznamu materiálu změnil: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>název „%1“ je nyní „%2“</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>tloušťka %1 je nyní %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Výrobek %1, dílec %2: materiál %3 už není v seznamu materiálu</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Výrobek %1, dílec %2: materiál %3 se v seznamu materiálu změnil: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Objednávky zakázky %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Zakázka ještě nebyla odeslána.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Odesláno</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Dílce</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Desky</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Uložit soubor…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Změny oproti zakázce</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Změny oproti předchozí</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Objednávku z %1 se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Zakázka se od objednávky z %1 nezměnila.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Od objednávky z %1 se v zakázce změnilo:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>Objednávka z %1 je stejná jako objednávka z %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>Objednávka z %1 oproti objednávce z %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Přesto exportovat</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Export dílců do CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – běžné sloupce (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – všechny údaje dílců (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Zakázka nemá žádné dílce !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Promiňte, nemohu načíst dílce zakázky !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Promiňte, nemohu zapsat soubor %1 !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Chybí délka.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Chybí šířka.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Délka „%1“ není číslo.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Šířka „%1“ není číslo.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Délka musí být od %1 do %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Šířka musí být od %1 do %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Materiál „%1“ není v zakázce ani ve skladu.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Hrana „%1“ není v zakázce ani ve skladu.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Materiál „%1“ není v zakázce a nemá se převzít ze skladu.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Hrana „%1“ není v zakázce a nemá se převzít ze skladu.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Uvozovky nejsou uzavřené.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Chybí název.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Název je delší než %1 znaků.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Chybí množství.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Množství „%1“ není celé číslo.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Množství musí být od %1 do %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Kód je delší než %1 znaků.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Kresba „%1“: zadejte ano, nebo ne.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import dílců</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Řádky ze schránky</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Soubor: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>čárka</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>středník</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Kódování</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>První řádek jsou názvy sloupců</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>První řádky (v prvním řádku tabulky vyberte, co sloupec obsahuje):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Chybné řádky:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materiály ze skladu, které se přidají do zakázky:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Kresba</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Hrana nahoře</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Hrana vpravo</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Hrana dole</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Hrana vlevo</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>vynechán</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>V pořádku: %1, chybné: %2, vynechané: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(kontroluji…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Zakázka</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Výrobek</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nová zakázka</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Upravit zakázku</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Smazat zakázku</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Nový výrobek</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Upravit výrobek</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Smazat výrobek</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Přidat materiál [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Změnit materiál [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Smazat materiál [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Nový dílec [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Klonovat dílec [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Upravit dílec [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Smazat dílec [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Nastavení programu</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>První zakázka</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>První výrobek</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Opravdu chcete smazat tuto zakázku a všechny její výrobky a položky ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Změna je nevratná ! Opravdu chcete pokračovat ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Promiňte, tento záznam nelze smazat !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Opravdu chcete smazat tento výrobek a všechny jeho položky ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Tuto položku nelze smazat, protože už byla použita !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Opravdu chcete smazat tuto položku ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Nejprve vyberte alespoň jeden deskový materiál ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Objednávky</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Rozměr desky...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Štítky dílců…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Dílce do CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plán nářezu</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Importuj dílce ze souboru CSV [ze schránky: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Zakázku „%1“ smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Zakázku „%1“ smazal jiný počítač. Zobrazuje se zakázka „%2“.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import dílců</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Seznamy dílců (*.csv *.tsv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Nemohu přečíst soubor %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Schránka neobsahuje žádné řádky k importu.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Plán nářezu</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Počítám plán nářezu…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Celkem desek: %1   výtěžnost %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Desky: %1   Dílce: %2   výtěžnost %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: větší než deska: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: příliš mnoho kusů, materiál není naplánován</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Příliš mnoho kusů: materiál není naplánován</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Žádné dílce z tohoto materiálu</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Promiňte, nemohu připravit plán nářezu !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Promiňte, nemohu připravit seznam dílců k tisku !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Promiňte, nemohu zapsat soubor %1 !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plán nářezu</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Hrany</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Kresba</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Seznam materiálu</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Celkem</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Vybrat materiál</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Tento materiál už v zakázce je !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Seznam materiálu stažen %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Seznam materiálu změněn %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Nastavení programu</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Rozměry dílců</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Odeslat exportovaná data e-mailem</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>milimetry</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimetry</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decimetry</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>desetinné palce</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>palce</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>stopy a palce</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Nejkratší hrana</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Hrana na kratší straně dílce se před exportem ohlásí; 0 = bez kontroly.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Rozměr desky</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Šířka řezu</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Ořez okraje</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Přídavek na hranu</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Cena desky za kus, ne za m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Počítat s druhou cenou dodavatele</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Tisknout i plán nářezu</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Databáze…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Program bude pracovat s touto databází od příštího spuštění.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>ks</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Promiňte, nemohu upravit pořadová čísla !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Promiňte, nemohu otevřít databázový soubor %s !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Dílec č.&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Promiňte, nemohu vytvořit nový záznam !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Promiňte, nemohu upravit tento záznam !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Promiňte, nemohu zapsat údaje do databáze !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Promiňte, tuto databázi nemohu otevřít ve staré verzi programu !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Nemohu najít soubor pro přílohu !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Nemohu otevřít soubor pro přílohu !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Není dostatek volné paměti pro odeslání zprávy !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Přihlášení se nezdařilo !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Text zprávy je příliš dlouhý !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Příliš mnoho souborů v příloze !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Příliš mnoho příjemců !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Příjemce nemůže být přiřazen do seznamu adres !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Proces byl zrušen uživatelem !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Neznámá chyba %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Zpráva nebyla odeslána.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Promiňte, nemohu provést výpočet kvůli problému s přístupem k databázi !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Chybí soubor se seznamem materiálu.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Chcete jej stáhnout ze stránek Vašeho dodavatele ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Promiňte, nemohu otevřít soubor se skladovými položkami ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Součet materiálu %1 je příliš velký.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>Počet u materiálu %1 (%2) je větší než %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Nebyl nalezen žádný poštovní program !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Soubor %1 zůstává uložen.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Databázi je třeba aktualizovat na novější verzi, ale používají ji i jiné počítače. Ukončete program na těchto počítačích a spusťte jej znovu:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Vaše údaje zůstaly v okně, uložit je už nelze.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Vaše údaje zůstaly v okně. Pokud je uložíte znovu, nahradí tuto změnu.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Dílec „%1“ mezitím smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Dílec „%1“ mezitím změnil jiný počítač.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Výrobek „%1“ mezitím smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Výrobek „%1“ mezitím změnil jiný počítač.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Zakázku „%1“ mezitím smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Zakázku „%1“ mezitím změnil jiný počítač.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Materiál „%1“ mezitím smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Materiál „%1“ mezitím změnil jiný počítač.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Zakázku právě mění jiný počítač. Zkuste to za chvíli znovu.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Záznam už v databázi není.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Záznam se do databáze nezapsal.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Záznam mezitím smazal jiný počítač.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Záznam mezitím změnil jiný počítač.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Soubor %1 nelze zapsat (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Soubor lze stáhnout jen z adresy http:// nebo https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Server neposlal žádná data %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Server odkazuje na jinou adresu (%1); přesměrování se nesleduje.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Spojení skončilo po %1 z %2 bajtů.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Průběh stahování</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Stahuji soubor s informacemi o sortimentu od Vašeho dodavatele</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Není zadána adresa pro stažení souboru !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Při stahování došlo k chybě.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Soubor na serveru je větší než %1 MB; takový seznam materiálu program nenačte.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Stahování trvalo déle než %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Stažený soubor není seznam materiálu: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Server %1 nebyl nalezen. Zkontrolujte adresu a připojení k internetu.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Server %1 odmítl spojení.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Server ukončil spojení dříve, než poslal celý soubor.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Zabezpečené spojení (TLS) se serverem se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Spojení přes proxy server selhalo.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Soubor nebyl na serveru nalezen.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Stahování bylo přerušeno.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Připojení k síti není k dispozici.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Chyba sítě (kód %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Soubor nebyl na serveru nalezen (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Server nepovolil přístup k souboru (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Chyba na straně serveru (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Server odpověděl: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Server poslal chybnou délku souboru (%1).</translation>
    </message>
</context>
</TS>
