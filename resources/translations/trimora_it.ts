<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Uso: %1 [opzione]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Prepara l&apos;ordine di taglio dei pezzi in pannello con bordi e lo esporta per l&apos;ottimizzazione del taglio del fornitore.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>mostra questa guida ed esce</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>mostra la versione del programma ed esce</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>server[/porta]:database</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>usa un database su un server al posto di quello delle impostazioni</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Dopo l’opzione --database manca il database nella forma %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Il server %1 non è raggiungibile. Verificare che il server sia acceso, che vi sia avviato il server di database e che la rete lasci passare la porta %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Il server ha rifiutato l’utente %1: nome o password errati.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>Il database %1 non esiste sul server %2 oppure il server non può aprirlo.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Il database è già usato da una versione più recente del programma (versione del database %1). Questo programma non può aprirlo; installare la versione più recente.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>Il database %1 è vuoto: non contiene le tabelle del programma.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Impossibile connettersi al database:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>questo computer</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>L’utente %1 non ha diritti sulle tabelle del programma nel database %2. Le tabelle appartengono all’utente che ha creato il database: collegatevi come tale utente.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Indicare il database nella forma server[/porta]:database.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Il database non è indicato.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>L’indirizzo del server tra parentesi quadre non è chiuso.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Manca il nome del server prima dei due punti.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>La porta «%1» non è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>«%1» non è un nome né un indirizzo di server.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>«%1» è il percorso di un file, manca il nome del server.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Manca il percorso o l’alias del database dopo i due punti.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Spiacenti, manca il file %1 che fa parte del programma ! Installare di nuovo il programma.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Spiacenti, impossibile copiare il file %1 in %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Spiacenti, impossibile determinare la cartella dei dati del programma: né HOME né XDG_DATA_HOME sono impostate !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Spiacenti, %1 non è una cartella, quindi non vi si possono salvare i dati del programma !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Spiacenti, impossibile creare la cartella %1 per i dati del programma !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Spiacenti, impossibile scrivere nel file %1 o nella sua cartella ! Consentire la scrittura in entrambi e riavviare il programma.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Spazio esaurito sul disco.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Il programma sta già lavorando con il file %1, ma non risponde. Attendere un momento e avviarlo di nuovo, oppure chiudere il programma già in esecuzione.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Al posto del file di blocco %1 c&apos;è una cartella, quindi non è possibile stabilire se il programma è già in esecuzione. Eliminare questa cartella e avviare di nuovo il programma.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Impossibile leggere il file di blocco %1, quindi non è possibile stabilire se il programma è già in esecuzione. Controllare i permessi di questo file oppure eliminarlo se il programma non è in esecuzione.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Il file di blocco %1 è rimasto da un programma non più in esecuzione, ma non può essere sostituito. Eliminarlo oppure controllare i permessi della cartella %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Il programma prepara l&apos;elenco dei pezzi della commessa per il fornitore di pannelli e lo esporta in un file per la sua ottimizzazione del taglio. Il programma utilizza la libreria Qt e il database Firebird secondo le rispettive licenze.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Spiacenti, impossibile aggiornare il database alla versione più recente.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Sì</translation>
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
        <translation>Pannello %1 di %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>resa %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Dimensione pannello</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Senza misura propria vale %1 × %2 dal listino o dalle impostazioni.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Database delle commesse</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Commesse su questo computer (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Commesse sul server di database del laboratorio</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>percorso sul server o alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Indicare il nome o l’indirizzo del server.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Indicare il percorso del database sul server o il suo alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Indicare il nome utente.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Creare le tabelle del programma?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Impossibile creare le tabelle del programma nel database:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>La connessione funziona.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Impossibile scrivere l’impostazione nel file %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Password dell’utente %1 sul server %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Inserire un numero da %1 a %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Il file termina prematuramente (%1, byte %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>intestazione</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>proprietà del pacchetto</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Il numero di proprietà (%1) supera la lunghezza del file (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Lunghezza dell&apos;array non valida (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Il pacchetto è troppo grande (più di %1 valori).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Larghezza sconosciuta della lunghezza del valore: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>La lunghezza del valore (%1 byte) supera la fine del file (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Il file non è un pacchetto dati (firma non valida).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Versione del pacchetto %1 non supportata.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Il pacchetto non contiene la descrizione delle colonne.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Posizione non valida della descrizione delle colonne (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Il numero di colonne (%1) supera la lunghezza del file.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Il numero di righe (%1) supera la lunghezza del file.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Pacchetto XML non valido: %1 (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>elemento radice mancante</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>l&apos;elemento radice non è DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>dati prima della descrizione delle colonne</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>descrizione delle colonne (METADATA) mancante</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>dati dopo la fine del pacchetto</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>colonna senza nome</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Valore non valido «%1» nella colonna %2, riga %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Codifica Base64 non valida nella colonna %1, riga %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Memoria insufficiente per caricare il pacchetto.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Manca la colonna %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>La colonna %1 ha un tipo di dati errato.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Colonne annidate troppo in profondità (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Il numero di colonne annidate (%1) supera la lunghezza del file (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Array senza tipo di elementi (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Il numero di righe annidate (%1) supera la lunghezza del file (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>La descrizione delle colonne termina al byte %1, ma secondo l&apos;intestazione le righe iniziano al byte %2: il pacchetto è danneggiato o contiene dati sconosciuti.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>tag o attributo non valido</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>il documento termina prematuramente</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>riferimento a carattere non valido</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Il file %1 è troppo grande (%2 MB; l&apos;elenco dei materiali può avere al massimo %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Le colonne annidate non corrispondono al numero nella descrizione della colonna (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Le colonne annidate non corrispondono al numero di colonne nell&apos;intestazione (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Dopo l&apos;ultima riga (%1) nel file restano ancora %2 byte: il numero di righe nell&apos;intestazione o la lunghezza di un valore è errata.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Un record è in modifica (%1); prima salvarlo o annullarlo.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Inserire il nome !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Inserire la lunghezza !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Inserire la larghezza !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Rispettare la venatura</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Applica/rimuovi il bordo</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Inserire il nome !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Inserire il nome !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Inserire il numero di prodotti !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Quantità</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Si desidera sovrascrivere il file esistente ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Vi ordiniamo la realizzazione dei pezzi secondo l&apos;elenco che inviamo in allegato.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Spiacenti, impossibile scrivere il file %1 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Spiacenti, impossibile leggere i dati della commessa !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>La cartella %1 non esiste. Controllare il percorso e riprovare.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Il file %1 è stato scritto, ma non è stato possibile conservarne una copia nello storico degli ordini della commessa.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>senza prezzo</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>fuori intervallo</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Senza prezzo: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Non entra nel pannello %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Troppi pezzi da pianificare: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>valute diverse</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (incompleto)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Totale: pannelli %1, resa %2, costo %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Resa</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Costo</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Etichette…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Etichette dei pezzi – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Foglio:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Prima etichetta:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etichette: %1, pagine: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Spiacenti, impossibile preparare le etichette !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>La commessa produce %1 etichette, se ne possono preparare al massimo %2 alla volta. Controllare le quantità !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>La commessa non ha pezzi da etichettare !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Modifiche dall&apos;ultimo ordine</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>La commessa è stata inviata il %1. Da allora è cambiato:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>La commessa è stata inviata il %1 e da allora non è cambiata. Inviarla di nuovo?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>quantità</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>lunghezza</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>larghezza</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>materiale</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>bordo sopra</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>bordo a destra</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>bordo sotto</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>bordo a sinistra</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>venatura</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Prodotto %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Prodotto %1, pezzo %2: aggiunto (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Prodotto %1, pezzo %2: rimosso (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Prodotto %1, pezzo %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Controllo prima dell&apos;esportazione</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Il fornitore potrebbe rifiutare l&apos;ordine, oppure i pezzi potrebbero non combaciare:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>La commessa non ha pezzi.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Il prodotto %1 non ha pezzi.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Prodotto %1, pezzo %2: dimensione zero (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Prodotto %1, pezzo %2: quantità zero</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Prodotto %1, pezzo %2: %3 con venatura non entra nel pannello %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Prodotto %1, pezzo %2: %3 non entra nel pannello %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Prodotto %1, pezzo %2: %3 %4 su un lato di %5, il bordo più corto è %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Il materiale non è più nell&apos;elenco dei materiali.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Il materiale è cambiato nell&apos;elenco dei materiali: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>il nome «%1» ora è «%2»</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>lo spessore %1 ora è %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Prodotto %1, pezzo %2: il materiale %3 non è più nell&apos;elenco dei materiali</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Prodotto %1, pezzo %2: il materiale %3 è cambiato nell&apos;elenco dei materiali: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Ordini della commessa %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>La commessa non è ancora stata inviata.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Inviato</translation>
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
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Salva file…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Modifiche rispetto alla commessa</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Modifiche rispetto al precedente</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Non è stato possibile leggere l&apos;ordine del %1.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>La commessa non è cambiata dall&apos;ordine del %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Dall&apos;ordine del %1 nella commessa è cambiato:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>L&apos;ordine del %1 è uguale all&apos;ordine del %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>L&apos;ordine del %1 rispetto all&apos;ordine del %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Esporta comunque</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Esporta pezzi in CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – colonne comuni (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – tutti i dati dei pezzi (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>La commessa non ha pezzi !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Spiacenti, impossibile leggere i pezzi della commessa !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Spiacenti, impossibile scrivere il file %1 !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Manca la lunghezza.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Manca la larghezza.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>La lunghezza «%1» non è un numero.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>La larghezza «%1» non è un numero.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>La lunghezza deve essere compresa tra %1 e %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>La larghezza deve essere compresa tra %1 e %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Il materiale «%1» non è né nella commessa né nel magazzino.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Il bordo «%1» non è né nella commessa né nel magazzino.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Il materiale «%1» non è nella commessa e non va preso dal magazzino.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Il bordo «%1» non è nella commessa e non va preso dal magazzino.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Le virgolette non sono chiuse.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Manca il nome.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Il nome supera %1 caratteri.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Manca la quantità.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>La quantità «%1» non è un numero intero.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>La quantità deve essere compresa tra %1 e %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Il codice supera %1 caratteri.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Venatura «%1»: indicare sì o no.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importa pezzi</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Righe dagli appunti</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>virgola</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>La prima riga contiene i nomi delle colonne</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Prime righe (nella prima riga della tabella scegliere il contenuto di ogni colonna):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Righe con errori:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materiali del magazzino da aggiungere alla commessa:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Venatura</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Bordo sopra</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Bordo destro</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Bordo sotto</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Bordo sinistro</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>saltata</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Corrette: %1, con errori: %2, saltate: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(verifica in corso…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuova commessa</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Modifica commessa</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Elimina commessa</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Nuovo prodotto</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Modifica prodotto</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Elimina prodotto</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Aggiungi materiale [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Cambia materiale [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Elimina materiale [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Nuovo pezzo [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Clona pezzo [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Modifica pezzo [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Elimina pezzo [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Impostazioni del programma</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pz</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Prima commessa</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Primo prodotto</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Eliminare davvero questa commessa con tutti i suoi prodotti e le sue voci ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>La modifica è irreversibile ! Continuare davvero ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Spiacenti, impossibile eliminare questo record !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Eliminare davvero questo prodotto con tutte le sue voci ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Impossibile eliminare questa voce perché è già stata utilizzata !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Eliminare davvero questa voce ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Selezionare prima almeno un pannello ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Dimensione pannello...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Etichette dei pezzi…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Pezzi in CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Piano di taglio</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Importa pezzi da un file CSV [dagli appunti: Ctrl+Maiusc+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Un altro computer ha eliminato la commessa «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Un altro computer ha eliminato la commessa «%1». Ora è visualizzata la commessa «%2».</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importa pezzi</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Elenchi pezzi (*.csv *.tsv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Impossibile leggere il file %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Gli appunti non contengono righe da importare.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Piano di taglio</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Calcolo del piano di taglio…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Pannelli totali: %1   resa %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Pannelli: %1   Pezzi: %2   resa %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: più grandi del pannello: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: troppi pezzi, il materiale non è pianificato</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Troppi pezzi: il materiale non è pianificato</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Nessun pezzo di questo materiale</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Spiacenti, impossibile preparare il piano di taglio !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Spiacenti, impossibile preparare l&apos;elenco dei pezzi per la stampa !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Spiacenti, impossibile scrivere il file %1 !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Piano di taglio</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Venatura</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Elenco materiali</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Assortimento</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Scegli il materiale</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Questo materiale è già presente nella commessa !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Elenco dei materiali scaricato il %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Elenco dei materiali modificato il %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Impostazioni del programma</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Dimensioni dei pezzi</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Inviare i dati esportati per e-mail</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>millimetri</translation>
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
        <translation>pollici decimali</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>piedi e pollici</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Bordo più corto</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Un bordo su un lato più corto del pezzo viene segnalato prima dell&apos;esportazione; 0 = nessun controllo.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Dimensione pannello</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Spessore lama</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Rifilatura</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Sovrappiù bordo</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Prezzo del pannello a pezzo, non al m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Usare il secondo prezzo del fornitore</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Stampare anche il piano di taglio</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Database…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Il programma userà questo database dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>pz</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Spiacenti, impossibile modificare i numeri progressivi !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Spiacenti, impossibile aprire il file di database %s !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Pezzo n.&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Spiacenti, impossibile creare un nuovo record !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Spiacenti, impossibile modificare questo record !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Spiacenti, impossibile scrivere i dati nel database !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Spiacenti, questo database non può essere aperto con questa versione meno recente del programma !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Impossibile trovare il file da allegare !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Impossibile aprire il file da allegare !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Memoria libera insufficiente per inviare il messaggio !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Accesso non riuscito !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Il testo del messaggio è troppo lungo !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Troppi file allegati !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Troppi destinatari !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Il destinatario non può essere associato alla rubrica !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Operazione annullata dall&apos;utente !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Errore sconosciuto %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Spiacenti, impossibile eseguire il calcolo per un problema di accesso al database !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Manca il file con l&apos;elenco dei materiali.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Scaricarlo dal sito del fornitore ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Spiacenti, impossibile aprire il file degli articoli di magazzino ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Il totale del materiale %1 è troppo grande.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>La quantità del materiale %1 (%2) supera %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Nessun programma di posta elettronica trovato !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Il file %1 resta salvato.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Il database va aggiornato alla versione più recente, ma lo usano anche altri computer. Chiudere il programma su questi computer e riavviarlo:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>I dati inseriti restano nella finestra, ma non si possono più salvare.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>I dati inseriti restano nella finestra. Salvandoli di nuovo, sostituiscono questa modifica.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Nel frattempo un altro computer ha eliminato il pezzo «%1».</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Nel frattempo un altro computer ha modificato il pezzo «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Nel frattempo un altro computer ha eliminato il prodotto «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Nel frattempo un altro computer ha modificato il prodotto «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Nel frattempo un altro computer ha eliminato la commessa «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Nel frattempo un altro computer ha modificato la commessa «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Nel frattempo un altro computer ha eliminato il materiale «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Nel frattempo un altro computer ha modificato il materiale «%1».</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Un altro computer sta modificando questa commessa. Riprovare tra poco.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Il record non è più nel database.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Il record non è stato scritto nel database.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Nel frattempo un altro computer ha eliminato il record.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Nel frattempo un altro computer ha modificato il record.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Impossibile scrivere il file %1 (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Il file può essere scaricato solo da un indirizzo http:// o https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Il server non ha inviato dati per %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Il server rimanda a un altro indirizzo (%1); il reindirizzamento non viene seguito.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>La connessione si è interrotta dopo %1 di %2 byte.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Avanzamento del download</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Download del file con le informazioni sull&apos;assortimento del fornitore in corso</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Non è specificato l&apos;indirizzo per scaricare il file !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Si è verificato un errore durante il download.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Il file sul server supera %1 MB; il programma non carica un elenco dei materiali così grande.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Il download è durato più di %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Il file scaricato non è un elenco dei materiali: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Server %1 non trovato. Verificare l&apos;indirizzo e la connessione a Internet.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Il server %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Il server ha chiuso la connessione prima di inviare l&apos;intero file.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Impossibile stabilire una connessione sicura (TLS) con il server.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>La connessione tramite il server proxy non è riuscita.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>File non trovato sul server.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Il download è stato interrotto.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Nessuna connessione di rete disponibile.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Errore di rete (codice %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>File non trovato sul server (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Il server ha negato l&apos;accesso al file (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Errore sul server (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Il server ha risposto: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Il server ha inviato una lunghezza del file errata (%1).</translation>
    </message>
</context>
</TS>
