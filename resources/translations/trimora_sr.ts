<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="sk">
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
</context>
<context>
    <name>TFileWrite</name>
    <message>
        <source>Na zariadení nie je voľné miesto</source>
        <comment>ENOSPC</comment>
        <translation>Na uređaju nema slobodnog prostora</translation>
    </message>
    <message>
        <source>Prekročená kvóta disku</source>
        <comment>EDQUOT</comment>
        <translation>Prekoračena kvota diska</translation>
    </message>
    <message>
        <source>Chýba oprávnenie na zápis</source>
        <comment>EACCES</comment>
        <translation>Nema dozvole za upis</translation>
    </message>
    <message>
        <source>Zariadenie je len na čítanie</source>
        <comment>EROFS</comment>
        <translation>Uređaj je samo za čitanje</translation>
    </message>
    <message>
        <source>Priečinok neexistuje</source>
        <comment>ENOENT</comment>
        <translation>Fascikla ne postoji</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Nalog</translation>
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
        <source>Server odpovedal: %1 %2</source>
        <comment>HttpStatus</comment>
        <translation>Server je odgovorio: %1 %2</translation>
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
</context>
</TS>
