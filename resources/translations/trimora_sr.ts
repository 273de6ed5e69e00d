<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Upotreba: %1 [opcija]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Priprema porudžbinu za krojenje delova od ploča sa kant trakom i izvozi je za optimizaciju krojenja dobavljača.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Opcije:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>prikazuje ovo uputstvo i završava rad</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>prikazuje verziju programa i završava rad</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Nepoznata opcija: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>server[/port]:baza</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>radi sa bazom podataka na serveru umesto one iz podešavanja</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Posle opcije --database nedostaje baza podataka u obliku %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Server %1 nije dostupan. Proverite da li je server uključen, da li na njemu radi server baze podataka i da li mreža propušta port %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Server je odbio korisnika %1: pogrešno ime ili lozinka.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>Baza podataka %1 ne postoji na serveru %2 ili je server ne sme otvoriti.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Bazu podataka već koristi novija verzija programa (verzija baze %1). Ovaj program je ne može otvoriti; instalirajte noviju verziju programa.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>Baza podataka %1 je prazna: u njoj nema tabela programa.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Povezivanje sa bazom podataka nije uspelo:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>ovaj računar</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>Korisnik %1 nema prava na tabele programa u bazi podataka %2. Tabele pripadaju korisniku koji je napravio bazu podataka: povežite se kao taj korisnik.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Unesite bazu podataka u obliku server[/port]:baza.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Baza podataka nije uneta.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Adresa servera u uglastim zagradama nije zatvorena.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Nedostaje naziv servera ispred dvotačke.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Port „%1“ nije broj od 1 do 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>„%1“ nije ni naziv ni adresa servera.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>„%1“ je putanja do datoteke, nedostaje naziv servera.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Nedostaje putanja ili alias baze podataka posle dvotačke.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Izvinite, nedostaje datoteka %1 koja pripada programu ! Ponovo instalirajte program.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Izvinite, ne mogu da kopiram datoteku %1 u %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Izvinite, ne mogu da odredim fasciklu za podatke programa: nije postavljena promenljiva HOME ni XDG_DATA_HOME !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Izvinite, %1 nije fascikla, pa u njoj ne mogu da sačuvam podatke programa !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Izvinite, ne mogu da napravim fasciklu %1 za podatke programa !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Izvinite, ne mogu da upisujem u datoteku %1 ili u njenu fasciklu ! Dozvolite upis u obe i ponovo pokrenite program.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Na disku nema slobodnog prostora.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Nepoznata greška.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Program već radi sa datotekom %1, ali ne odgovara. Sačekajte trenutak i pokrenite ga ponovo, ili zatvorite program koji je već pokrenut.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Umesto datoteke zaključavanja %1 nalazi se fascikla, pa nije moguće utvrditi da li program već radi. Uklonite ovu fasciklu i ponovo pokrenite program.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Datoteka zaključavanja %1 ne može da se pročita, pa nije moguće utvrditi da li program već radi. Proverite prava pristupa ovoj datoteci ili je uklonite ako program ne radi.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Datoteka zaključavanja %1 ostala je od programa koji više ne radi, ali ne može da se zameni. Uklonite je ili proverite prava pristupa fascikli %2.</translation>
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
        <translation>Verzija %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Program priprema spisak delova naloga za dobavljača ploča i izvozi ga u datoteku za njegovu optimizaciju sečenja. Program koristi biblioteku Qt i bazu podataka Firebird u skladu sa njihovim licencama.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Izvinite, ne mogu da ažuriram bazu podataka na noviju verziju.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Da</translation>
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
        <translation>Ploča %1 od %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>iskorišćenost %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Dimenzija ploče</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Bez sopstvene dimenzije važi %1 × %2 iz liste materijala ili iz podešavanja.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Baza radnih naloga</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Radni nalozi na ovom računaru (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Radni nalozi na serveru baze podataka radionice</translation>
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
        <translation>Baza podataka</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>putanja na serveru ili alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Korisnik</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Testiraj vezu</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Unesite naziv ili adresu servera.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Unesite putanju do baze podataka na serveru ili njen alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Unesite korisničko ime.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Napraviti u njoj tabele programa?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Tabele programa nije bilo moguće napraviti u bazi podataka:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Veza je u redu.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Podešavanje nije bilo moguće upisati u datoteku %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Lozinka korisnika %1 na serveru %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Unesite broj od %1 do %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Datoteka se prerano završava (%1, bajt %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>zaglavlje</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>kolona %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>svojstva paketa</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>red %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Broj svojstava (%1) premašuje dužinu datoteke (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Neispravna dužina niza (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Paket je prevelik (više od %1 vrednosti).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Nepoznata širina dužine vrednosti: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Dužina vrednosti (%1 bajtova) prelazi kraj datoteke (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Datoteka nije paket podataka (neispravan potpis).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Nepodržana verzija paketa %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Paket ne sadrži opis kolona.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Neispravan položaj opisa kolona (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Broj kolona (%1) premašuje dužinu datoteke.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Broj redova (%1) premašuje dužinu datoteke.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Neispravan XML paket: %1 (red %2, kolona %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>nedostaje korenski element</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>korenski element nije DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>podaci pre opisa kolona</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>nedostaje opis kolona (METADATA)</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>podaci posle kraja paketa</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>kolona bez imena</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Neispravna vrednost „%1“ u koloni %2, red %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Neispravno Base64 kodiranje u koloni %1, red %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Nema dovoljno memorije za učitavanje paketa.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Datoteka %1 ne može da se otvori: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Nedostaje kolona %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Kolona %1 ima pogrešan tip podataka.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Kolone su previše duboko ugnežđene (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Broj ugnežđenih kolona (%1) premašuje dužinu datoteke (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Niz bez tipa elemenata (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Broj ugnežđenih redova (%1) premašuje dužinu datoteke (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Opis kolona završava se na bajtu %1, ali prema zaglavlju redovi počinju na bajtu %2: paket je oštećen ili sadrži nepoznate podatke.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>neispravna oznaka ili atribut</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>dokument se prerano završava</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>neispravna referenca na znak</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Datoteka %1 je prevelika (%2 MB, spisak materijala može imati najviše %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Ugnežđene kolone se ne slažu sa brojem u opisu kolone (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Ugnežđene kolone se ne slažu sa brojem kolona u zaglavlju (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Posle poslednjeg reda (%1) u datoteci ostaje još %2 bajtova: broj redova u zaglavlju ili dužina neke vrednosti nije ispravna.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Zapis se upravo uređuje (%1); prvo ga sačuvajte ili otkažite.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Unesite naziv !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Unesite dužinu !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Unesite širinu !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Deo</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Količina</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Poštuj šaru</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Kant trake</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Postavi/ukloni kant traku</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Unesite naziv !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Radni nalog</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Unesite naziv !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Unesite broj proizvoda !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Proizvod</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Broj komada</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Da li želite da zamenite postojeću datoteku ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Porudžbina</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Naručujemo kod vas izradu delova prema spisku koji šaljemo u prilogu.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Izvinite, ne mogu da upišem datoteku %1 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Izvinite, ne mogu da učitam podatke naloga !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Kodiranje:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Fascikla %1 ne postoji. Proverite putanju i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Datoteka %1 je zapisana, ali njena kopija nije mogla da se sačuva u istoriji porudžbina radnog naloga.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>bez cene</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>van opsega</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Bez cene: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Ne staje na ploču %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Previše komada za plan krojenja: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>različite valute</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (nepotpuna)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Ukupno: ploče %1, iskorišćenost %2, cena %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Ploče</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Iskorišćenost</translation>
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
        <translation>Etikete…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Etikete delova – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Tabak:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Počni od etikete:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etiketa: %1, strana: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Izvinite, ne mogu da pripremim etikete !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Radni nalog daje %1 etiketa, odjednom se može pripremiti najviše %2. Proverite količine komada !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Radni nalog nema delova za etikete !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Izmene od poslednje porudžbine</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Radni nalog je poslat %1. Od tada se promenilo:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Radni nalog je poslat %1 i od tada se nije promenio. Želite li da ga pošaljete ponovo?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>broj komada</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>dužina</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>širina</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>materijal</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>kant traka gore</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>kant traka desno</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>kant traka dole</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>kant traka levo</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>šara</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>da</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>nema</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Proizvod %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Proizvod %1, deo %2: dodat (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Proizvod %1, deo %2: uklonjen (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Proizvod %1, deo %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Provera pre izvoza</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Dobavljač bi mogao da odbije porudžbinu ili delovi ne bi odgovarali:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Radni nalog nema delova.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Proizvod %1 nema delova.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Proizvod %1, deo %2: nulta mera (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Proizvod %1, deo %2: nula komada</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Proizvod %1, deo %2: %3 sa šarom ne staje na ploču %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Proizvod %1, deo %2: %3 ne staje na ploču %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Proizvod %1, deo %2: %3 %4 na strani od %5, najkraća kant traka je %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Materijal više nije u spisku materijala.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Materijal se promenio u spisku materijala: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>naziv „%1“ je sada „%2“</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>debljina %1 je sada %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Proizvod %1, deo %2: materijal %3 više nije u spisku materijala</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Proizvod %1, deo %2: materijal %3 se promenio u spisku materijala: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Porudžbine radnog naloga %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Radni nalog još nije poslat.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Poslato</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Delovi</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Ploče</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Sačuvaj datoteku…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Izmene u odnosu na radni nalog</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Izmene u odnosu na prethodnu</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>da</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Porudžbina od %1 nije mogla da se pročita.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Radni nalog se nije promenio od porudžbine od %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Od porudžbine od %1 u radnom nalogu se promenilo:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>Porudžbina od %1 je ista kao porudžbina od %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>Porudžbina od %1 u odnosu na porudžbinu od %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Ipak izvezi</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Izvoz delova u CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – uobičajene kolone (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – svi podaci o delovima (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Radni nalog nema delova !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Izvinite, ne mogu da učitam delove radnog naloga !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Izvinite, ne mogu da upišem datoteku %1 !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Nedostaje dužina.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Nedostaje širina.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Dužina „%1“ nije broj.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Širina „%1“ nije broj.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Dužina mora biti od %1 do %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Širina mora biti od %1 do %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Materijal „%1“ nije ni u radnom nalogu ni u magacinu.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Kant traka „%1“ nije ni u radnom nalogu ni u magacinu.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Materijal „%1“ nije u radnom nalogu i ne preuzima se iz magacina.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Kant traka „%1“ nije u radnom nalogu i ne preuzima se iz magacina.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Navodnici nisu zatvoreni.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Nedostaje naziv.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Naziv je duži od %1 znakova.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Nedostaje količina.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Količina „%1“ nije ceo broj.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Količina mora biti od %1 do %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Šifra je duža od %1 znakova.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Šara „%1“: unesite da ili ne.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Uvoz delova</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Redovi iz međuspremnika</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Datoteka: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>zarez</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>tačka-zarez</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Decimalni separator</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Kodiranje</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>Prvi red sadrži nazive kolona</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Prvi redovi (u prvom redu tabele izaberite šta kolona sadrži):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Redovi s greškama:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materijali iz magacina koji se dodaju u radni nalog:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Količina</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Šara</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Kant traka gore</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Kant traka desno</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Kant traka dole</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Kant traka levo</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Koristi</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Red %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>preskočen</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Ispravnih: %1, s greškama: %2, preskočenih: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(provera…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Radni nalog</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Proizvod</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Novi nalog</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Izmeni nalog</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Obriši nalog</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Novi proizvod</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Izmeni proizvod</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Obriši proizvod</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Štampa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Dodaj materijal [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Promeni materijal [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Obriši materijal [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Novi deo [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Kloniraj deo [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Izmeni deo [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Obriši deo [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Podešavanja programa</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Kom</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Količina</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Prvi nalog</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Prvi proizvod</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Da li zaista želite da obrišete ovaj radni nalog i sve njegove proizvode i stavke ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Promena je nepovratna ! Da li zaista želite da nastavite ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Izvinite, ovaj zapis ne može da se obriše !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Da li zaista želite da obrišete ovaj proizvod i sve njegove stavke ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Ova stavka ne može da se obriše jer je već upotrebljena !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Da li zaista želite da obrišete ovu stavku ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Najpre izaberite bar jednu ploču ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Porudžbine</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Dimenzija ploče...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Etikete delova…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Delovi u CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan krojenja</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Uvezi delove iz CSV datoteke [iz međuspremnika: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Drugi računar je obrisao radni nalog „%1“.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Drugi računar je obrisao radni nalog „%1“. Prikazuje se radni nalog „%2“.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Uvoz delova</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Liste delova (*.csv *.tsv *.txt);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Ne mogu da pročitam datoteku %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Međuspremnik ne sadrži redove za uvoz.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Plan krojenja</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Računam plan krojenja…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Ukupno ploča: %1   iskorišćenost %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Ploče: %1   Delovi: %2   iskorišćenost %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: veće od ploče: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: previše komada, materijal nije isplaniran</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Previše komada: materijal nije isplaniran</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Nema delova od ovog materijala</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Izvinite, ne mogu da pripremim plan krojenja !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Izvinite, ne mogu da pripremim spisak delova za štampu !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Izvinite, ne mogu da upišem datoteku %1 !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan krojenja</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Kant trake</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Količina</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Šara</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Spisak materijala</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Asortiman</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Izaberi materijal</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Ovaj materijal već postoji u radnom nalogu !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Spisak materijala preuzet %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Spisak materijala izmenjen %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Podešavanja programa</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Dimenzije delova</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Poslati izvezene podatke e-poštom</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>milimetri</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decimetri</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>decimalni inči</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>inči</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>stope i inči</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Najkraća kant traka</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Kant traka na kraćoj strani dela prijavljuje se pre izvoza; 0 = bez provere.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Dimenzija ploče</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Širina reza</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Obrezivanje ivice</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Dodatak za kant traku</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Cena ploče po komadu, ne po m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Računati sa drugom cenom dobavljača</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Štampaj i plan krojenja</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Baza podataka…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Program će raditi sa ovom bazom podataka od sledećeg pokretanja.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Pristup odbijen</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>kom</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Izvinite, ne mogu da izmenim redne brojeve !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Izvinite, ne mogu da otvorim datoteku baze podataka %s !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Deo br.&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Izvinite, ne mogu da napravim novi zapis !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Izvinite, ne mogu da izmenim ovaj zapis !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Izvinite, ne mogu da upišem podatke u bazu !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Izvinite, ovu bazu podataka ne mogu da otvorim u ovoj starijoj verziji programa !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Ne mogu da pronađem datoteku za prilog !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Ne mogu da otvorim datoteku za prilog !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Nema dovoljno slobodne memorije za slanje poruke !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Prijavljivanje nije uspelo !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Tekst poruke je predugačak !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Previše datoteka u prilogu !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Previše primalaca !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Primalac ne može da bude dodeljen listi adresa !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Korisnik je prekinuo postupak !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Nepoznata greška %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Poruka nije poslata.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Izvinite, ne mogu da izvršim proračun zbog problema sa pristupom bazi podataka !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Nedostaje datoteka sa spiskom materijala.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Da li želite da je preuzmete sa sajta Vašeg dobavljača ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Izvinite, ne mogu da otvorim datoteku sa stavkama zaliha ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Zbir materijala %1 je prevelik.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>Broj kod materijala %1 (%2) je veći od %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Nije pronađen nijedan program za e-poštu !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Datoteka %1 ostaje sačuvana.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Bazu podataka treba ažurirati na noviju verziju, ali je koriste i drugi računari. Zatvorite program na ovim računarima i ponovo ga pokrenite:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Vaši podaci su ostali u prozoru, ali se više ne mogu sačuvati.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Vaši podaci su ostali u prozoru. Ako ih ponovo sačuvate, zameniće tu izmenu.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Drugi računar je u međuvremenu obrisao deo „%1“.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Drugi računar je u međuvremenu izmenio deo „%1“.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Drugi računar je u međuvremenu obrisao proizvod „%1“.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Drugi računar je u međuvremenu izmenio proizvod „%1“.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Drugi računar je u međuvremenu obrisao radni nalog „%1“.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Drugi računar je u međuvremenu izmenio radni nalog „%1“.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Drugi računar je u međuvremenu obrisao materijal „%1“.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Drugi računar je u međuvremenu izmenio materijal „%1“.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Drugi računar upravo menja ovaj radni nalog. Pokušajte ponovo za trenutak.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Zapis više nije u bazi podataka.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Zapis nije upisan u bazu podataka.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Drugi računar je u međuvremenu obrisao zapis.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Drugi računar je u međuvremenu izmenio zapis.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Datoteka %1 ne može da se upiše (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Datoteka može da se preuzme samo sa adrese http:// ili https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Server nije poslao nikakve podatke tokom %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Server upućuje na drugu adresu (%1); preusmeravanje se ne prati.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Veza je prekinuta posle %1 od %2 bajtova.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Preuzimanje u toku</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Preuzimam datoteku sa informacijama o asortimanu od Vašeg dobavljača</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Nije zadata adresa za preuzimanje datoteke !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Došlo je do greške tokom preuzimanja.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Datoteka na serveru je veća od %1 MB; program ne može da učita takav spisak materijala.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Preuzimanje je trajalo duže od %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Preuzeta datoteka nije spisak materijala: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Server %1 nije pronađen. Proverite adresu i vezu sa internetom.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Server %1 je odbio vezu.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Server je prekinuo vezu pre nego što je poslao celu datoteku.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Server nije odgovorio na vreme.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Nije uspelo uspostavljanje bezbedne veze (TLS) sa serverom.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Veza preko proksi servera nije uspela.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Datoteka nije pronađena na serveru.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Preuzimanje je prekinuto.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Mrežna veza nije dostupna.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Greška mreže (kod %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Datoteka nije pronađena na serveru (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Server nije dozvolio pristup datoteci (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Greška na strani servera (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Server je odgovorio: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Server je poslao pogrešnu dužinu datoteke (%1).</translation>
    </message>
</context>
</TS>
