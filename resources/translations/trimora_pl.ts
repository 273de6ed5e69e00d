<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Użycie: %1 [opcja]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Przygotowuje zlecenie rozkroju formatek z płyt z obrzeżami i eksportuje je do optymalizacji rozkroju dostawcy.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>wyświetla wersję programu i kończy działanie</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Nieznana opcja: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>serwer[/port]:baza</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>pracuje z bazą danych na serwerze zamiast tej z ustawień</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Po opcji --database brakuje bazy danych w postaci %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Serwer %1 jest niedostępny. Należy sprawdzić, czy serwer jest włączony, czy działa na nim serwer bazy danych i czy sieć przepuszcza port %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Serwer odrzucił użytkownika %1: błędna nazwa lub hasło.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>Baza danych %1 nie istnieje na serwerze %2 albo serwer nie może jej otworzyć.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Baza danych jest już używana przez nowszą wersję programu (wersja bazy %1). Ten program nie może jej otworzyć; należy zainstalować nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>Baza danych %1 jest pusta: nie ma w niej tabel programu.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Nie udało się połączyć z bazą danych:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>ten komputer</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>Użytkownik %1 nie ma uprawnień do tabel programu w bazie danych %2. Tabele należą do użytkownika, który utworzył bazę danych: połącz się jako ten użytkownik.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Bazę danych należy podać w postaci serwer[/port]:baza.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Nie podano bazy danych.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Adres serwera w nawiasach kwadratowych nie jest zamknięty.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Brakuje nazwy serwera przed dwukropkiem.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Port „%1” nie jest liczbą od 1 do 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>„%1” nie jest nazwą ani adresem serwera.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>„%1” to ścieżka do pliku, brakuje w niej nazwy serwera.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Brakuje ścieżki lub aliasu bazy danych po dwukropku.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Przepraszamy, brakuje pliku %1, który należy do programu ! Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Przepraszamy, nie można skopiować pliku %1 do %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Przepraszamy, nie można ustalić folderu na dane programu: nie ustawiono zmiennej HOME ani XDG_DATA_HOME !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Przepraszamy, %1 nie jest folderem, więc nie można w nim zapisać danych programu !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Przepraszamy, nie można utworzyć folderu %1 na dane programu !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Przepraszamy, nie można zapisywać do pliku %1 lub jego folderu ! Zezwól na zapis w obu i uruchom program ponownie.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Brak wolnego miejsca na dysku.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Program już pracuje z plikiem %1, ale nie odpowiada. Należy chwilę odczekać i uruchomić go ponownie albo zamknąć już działający program.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Zamiast pliku blokady %1 znajduje się folder, dlatego nie można ustalić, czy program już działa. Należy usunąć ten folder i ponownie uruchomić program.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Nie można odczytać pliku blokady %1, dlatego nie można ustalić, czy program już działa. Należy sprawdzić uprawnienia tego pliku albo go usunąć, jeśli program nie działa.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Plik blokady %1 pozostał po programie, który już nie działa, ale nie można go zastąpić. Należy go usunąć albo sprawdzić uprawnienia folderu %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Program przygotowuje listę formatek zlecenia dla dostawcy płyt i eksportuje ją do pliku na potrzeby jego optymalizacji rozkroju. Program korzysta z biblioteki Qt i bazy danych Firebird zgodnie z ich licencjami.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Przepraszamy, nie można zaktualizować bazy danych do nowszej wersji.</translation>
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
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Płyta %1 z %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>wykorzystanie %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Wymiar płyty</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Płyta</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Bez własnego wymiaru obowiązuje %1 × %2 z listy materiałów lub z ustawień.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Baza zleceń</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Zlecenia na tym komputerze (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Zlecenia na serwerze bazy danych warsztatu</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>ścieżka na serwerze lub alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Należy podać nazwę lub adres serwera.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Należy podać ścieżkę do bazy danych na serwerze lub jej alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Należy podać nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Czy utworzyć w niej tabele programu?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Nie udało się utworzyć tabel programu w bazie danych:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Połączenie działa.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Nie udało się zapisać ustawienia w pliku %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Hasło użytkownika %1 na serwerze %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Należy podać liczbę od %1 do %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Plik kończy się przedwcześnie (%1, bajt %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>właściwości pakietu</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Liczba właściwości (%1) przekracza długość pliku (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Błędna długość tablicy (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Pakiet jest za duży (ponad %1 wartości).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Nieznana szerokość długości wartości: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Długość wartości (%1 bajtów) wykracza poza koniec pliku (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Plik nie jest pakietem danych (błędna sygnatura).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Nieobsługiwana wersja pakietu %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Pakiet nie zawiera opisu kolumn.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Błędne położenie opisu kolumn (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Liczba kolumn (%1) przekracza długość pliku.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Liczba wierszy (%1) przekracza długość pliku.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Błędny pakiet XML: %1 (wiersz %2, kolumna %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>brak elementu głównego</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>element główny nie jest elementem DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>dane przed opisem kolumn</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>brak opisu kolumn (METADATA)</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>dane za końcem pakietu</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>kolumna bez nazwy</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Błędna wartość „%1” w kolumnie %2, wiersz %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Błędne kodowanie Base64 w kolumnie %1, wiersz %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Za mało pamięci, aby wczytać pakiet.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Brak kolumny %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Kolumna %1 ma nieprawidłowy typ danych.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Zbyt głęboko zagnieżdżone kolumny (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Liczba zagnieżdżonych kolumn (%1) przekracza długość pliku (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Tablica bez typu elementów (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Liczba zagnieżdżonych wierszy (%1) przekracza długość pliku (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Opis kolumn kończy się na bajcie %1, ale według nagłówka wiersze zaczynają się na bajcie %2: pakiet jest uszkodzony lub zawiera nieznane dane.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>błędny znacznik lub atrybut</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>dokument kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>błędne odwołanie do znaku</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Plik %1 jest za duży (%2 MB, lista materiałów może mieć najwyżej %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Kolumny zagnieżdżone nie zgadzają się z liczbą w opisie kolumny (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Kolumny zagnieżdżone nie zgadzają się z liczbą kolumn w nagłówku (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Po ostatnim wierszu (%1) w pliku pozostaje jeszcze %2 bajtów: liczba wierszy w nagłówku lub długość którejś wartości jest błędna.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Rekord jest właśnie edytowany (%1); najpierw należy go zapisać lub anulować.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Należy podać nazwę !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Należy podać długość !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Należy podać szerokość !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Formatka</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Zachowaj usłojenie</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Obrzeża</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Dodaj/usuń obrzeże</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Należy podać nazwę !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Należy podać nazwę !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Należy podać liczbę produktów !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Liczba sztuk</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Czy zastąpić istniejący plik ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Zamawiamy u Państwa wykonanie formatek według listy, którą przesyłamy w załączniku.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Przepraszamy, nie można zapisać pliku %1 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Przepraszamy, nie można wczytać danych zlecenia !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Folder %1 nie istnieje. Należy sprawdzić ścieżkę i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Plik %1 został zapisany, ale nie udało się zachować jego kopii w historii zamówień zlecenia.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>brak ceny</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>poza zakresem</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Brak ceny: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Nie mieści się na płycie %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Zbyt wiele sztuk do rozkroju: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>różne waluty</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (niepełna)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Razem: płyty %1, wykorzystanie %2, cena %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Płyty</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Wykorzystanie</translation>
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
        <translation>Etykiety…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Etykiety formatek – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Arkusz:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Pierwsza etykieta:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etykiet: %1, stron: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Przepraszamy, nie można przygotować etykiet !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Zlecenie daje %1 etykiet, jednorazowo można przygotować najwyżej %2. Należy sprawdzić ilości sztuk !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Zlecenie nie ma formatek do etykiet !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Zmiany od ostatniego zamówienia</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Zlecenie zostało wysłane %1. Od tego czasu zmieniono:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Zlecenie zostało wysłane %1 i od tego czasu się nie zmieniło. Czy wysłać je ponownie?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>liczba sztuk</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>długość</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>szerokość</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>materiał</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>obrzeże górne</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>obrzeże prawe</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>obrzeże dolne</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>obrzeże lewe</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>usłojenie</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Produkt %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Produkt %1, formatka %2: dodana (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Produkt %1, formatka %2: usunięta (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Produkt %1, formatka %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Kontrola przed eksportem</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Dostawca może odrzucić zamówienie albo formatki mogą nie pasować:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Zlecenie nie ma żadnych formatek.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Produkt %1 nie ma żadnych formatek.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Produkt %1, formatka %2: zerowy wymiar (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Produkt %1, formatka %2: zerowa liczba sztuk</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Produkt %1, formatka %2: %3 z usłojeniem nie mieści się na płycie %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Produkt %1, formatka %2: %3 nie mieści się na płycie %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Produkt %1, formatka %2: %3 %4 na boku %5, najkrótsze obrzeże to %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Materiału nie ma już na liście materiałów.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Materiał zmienił się na liście materiałów: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>nazwa „%1” to teraz „%2”</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>grubość %1 to teraz %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Produkt %1, formatka %2: materiału %3 nie ma już na liście materiałów</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Produkt %1, formatka %2: materiał %3 zmienił się na liście materiałów: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Zamówienia zlecenia %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Zlecenie nie zostało jeszcze wysłane.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Formatki</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Płyty</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Zapisz plik…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Zmiany względem zlecenia</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Zmiany względem poprzedniego</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Nie udało się odczytać zamówienia z %1.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Zlecenie nie zmieniło się od zamówienia z %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Od zamówienia z %1 w zleceniu zmieniono:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>Zamówienie z %1 jest takie samo jak zamówienie z %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>Zamówienie z %1 względem zamówienia z %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Eksportuj mimo to</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Eksport formatek do CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – typowe kolumny (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – wszystkie dane formatek (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Zlecenie nie ma żadnych formatek !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Przepraszamy, nie można odczytać formatek zlecenia !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Przepraszamy, nie można zapisać pliku %1 !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Brak długości.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Brak szerokości.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Długość „%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Szerokość „%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Długość musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Szerokość musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Materiału „%1” nie ma w zleceniu ani w magazynie.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Obrzeża „%1” nie ma w zleceniu ani w magazynie.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Materiału „%1” nie ma w zleceniu i nie ma być pobrany z magazynu.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Obrzeża „%1” nie ma w zleceniu i nie ma być pobrane z magazynu.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Cudzysłów nie jest zamknięty.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Brak nazwy.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Nazwa jest dłuższa niż %1 znaków.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Brak ilości.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Ilość „%1” nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Ilość musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Kod jest dłuższy niż %1 znaków.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Usłojenie „%1”: należy podać tak lub nie.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import formatek</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Wiersze ze schowka</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>średnik</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>Pierwszy wiersz to nazwy kolumn</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Pierwsze wiersze (w pierwszym wierszu tabeli należy wybrać, co zawiera kolumna):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Błędne wiersze:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materiały z magazynu, które zostaną dodane do zlecenia:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Usłojenie</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Obrzeże góra</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Obrzeże prawe</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Obrzeże dół</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Obrzeże lewe</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>pominięty</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Poprawne: %1, błędne: %2, pominięte: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(sprawdzanie…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nowe zlecenie</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Edytuj zlecenie</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Usuń zlecenie</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Nowy produkt</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Edytuj produkt</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Usuń produkt</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Dodaj materiał [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Zmień materiał [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Usuń materiał [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Nowa formatka [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Klonuj formatkę [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Edytuj formatkę [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Usuń formatkę [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Szt.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Pierwsze zlecenie</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Pierwszy produkt</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Czy na pewno usunąć to zlecenie wraz ze wszystkimi produktami i pozycjami ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Zmiana jest nieodwracalna ! Czy na pewno kontynuować ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Przepraszamy, nie można usunąć tego rekordu !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Czy na pewno usunąć ten produkt wraz ze wszystkimi pozycjami ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Nie można usunąć tej pozycji, ponieważ została już użyta !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Czy na pewno usunąć tę pozycję ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Najpierw należy wybrać co najmniej jedną płytę ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Zamówienia</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Wymiar płyty...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Etykiety formatek…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Formatki do CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan rozkroju</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Importuj formatki z pliku CSV [ze schowka: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Inny komputer usunął zlecenie „%1”.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Inny komputer usunął zlecenie „%1”. Wyświetlane jest zlecenie „%2”.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Import formatek</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Listy formatek (*.csv *.tsv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Nie można odczytać pliku %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Schowek nie zawiera wierszy do importu.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Plan rozkroju</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Obliczanie planu rozkroju…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Razem płyt: %1   wykorzystanie %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Płyty: %1   Formatki: %2   wykorzystanie %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: większe niż płyta: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: zbyt wiele sztuk, materiał nie został zaplanowany</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Zbyt wiele sztuk: materiał nie został zaplanowany</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Brak formatek z tego materiału</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Przepraszamy, nie można przygotować planu rozkroju !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Przepraszamy, nie można przygotować listy formatek do druku !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Przepraszamy, nie można zapisać pliku %1 !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan rozkroju</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Obrzeża</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Usłojenie</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Lista materiałów</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Razem</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Asortyment</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Wybierz materiał</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Ten materiał jest już w zleceniu !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Lista materiałów pobrana %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Lista materiałów zmieniona %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Wymiary formatek</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Wysyłać wyeksportowane dane e-mailem</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>milimetry</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centymetry</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decymetry</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>cale dziesiętne</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>stopy i cale</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Najkrótsze obrzeże</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Obrzeże na krótszym boku formatki zostanie zgłoszone przed eksportem; 0 = bez kontroli.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Wymiar płyty</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Szerokość rzazu</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Okrawanie krawędzi</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Naddatek na obrzeże</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Cena płyty za sztukę, nie za m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Liczyć według drugiej ceny dostawcy</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Drukuj także plan rozkroju</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Baza danych…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Program będzie pracować z tą bazą danych od następnego uruchomienia.</translation>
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
        <translation>Przepraszamy, nie można zmienić numerów porządkowych !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Przepraszamy, nie można otworzyć pliku bazy danych %s !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Formatka nr&#xa0;</translation>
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
        <translation>Przepraszamy, tej bazy danych nie można otworzyć w tej starszej wersji programu !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Nie można znaleźć pliku załącznika !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Nie można otworzyć pliku załącznika !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Za mało wolnej pamięci, aby wysłać wiadomość !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Logowanie nie powiodło się !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Tekst wiadomości jest za długi !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Zbyt wiele plików w załączniku !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Zbyt wielu odbiorców !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Odbiorca nie może zostać przypisany do listy adresów !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Proces został anulowany przez użytkownika !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Nieznany błąd %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Wiadomość nie została wysłana.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Przepraszamy, nie można wykonać obliczeń z powodu problemu z dostępem do bazy danych !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Brak pliku z listą materiałów.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Czy pobrać go ze strony dostawcy ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Przepraszamy, nie można otworzyć pliku z pozycjami magazynowymi ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Suma materiału %1 jest zbyt duża.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>Liczba przy materiale %1 (%2) jest większa niż %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Nie znaleziono programu pocztowego !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Plik %1 pozostaje zapisany.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Bazę danych trzeba zaktualizować do nowszej wersji, ale używają jej też inne komputery. Należy zamknąć program na tych komputerach i uruchomić go ponownie:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Wprowadzone dane pozostały w oknie, nie można ich już zapisać.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Wprowadzone dane pozostały w oknie. Ponowne zapisanie zastąpi tę zmianę.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Inny komputer w międzyczasie usunął formatkę „%1”.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Inny komputer w międzyczasie zmienił formatkę „%1”.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Inny komputer w międzyczasie usunął produkt „%1”.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Inny komputer w międzyczasie zmienił produkt „%1”.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Inny komputer w międzyczasie usunął zlecenie „%1”.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Inny komputer w międzyczasie zmienił zlecenie „%1”.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Inny komputer w międzyczasie usunął materiał „%1”.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Inny komputer w międzyczasie zmienił materiał „%1”.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Inny komputer właśnie zmienia to zlecenie. Można spróbować ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Rekordu nie ma już w bazie danych.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Rekord nie został zapisany w bazie danych.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Inny komputer w międzyczasie usunął rekord.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Inny komputer w międzyczasie zmienił rekord.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Nie można zapisać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Plik można pobrać tylko z adresu http:// lub https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Serwer nie przesłał żadnych danych przez %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Serwer wskazuje inny adres (%1); przekierowanie nie jest wykonywane.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Połączenie zakończyło się po %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Pobieranie pliku z informacjami o asortymencie dostawcy</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Nie podano adresu do pobrania pliku !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Podczas pobierania wystąpił błąd.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Plik na serwerze jest większy niż %1 MB; program nie wczyta takiej listy materiałów.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Pobieranie trwało dłużej niż %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Pobrany plik nie jest listą materiałów: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Nie znaleziono serwera %1. Należy sprawdzić adres i połączenie z internetem.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Serwer %1 odrzucił połączenie.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Serwer zakończył połączenie, zanim przesłał cały plik.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Nie udało się nawiązać bezpiecznego połączenia (TLS) z serwerem.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Połączenie przez serwer proxy nie powiodło się.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Nie znaleziono pliku na serwerze.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Pobieranie zostało przerwane.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Połączenie z siecią jest niedostępne.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Błąd sieci (kod %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Nie znaleziono pliku na serwerze (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Serwer odmówił dostępu do pliku (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Błąd po stronie serwera (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Serwer odpowiedział: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Serwer przesłał błędną długość pliku (%1).</translation>
    </message>
</context>
</TS>
