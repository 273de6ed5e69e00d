<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Utilisation&#x202f;: %1 [option]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Prépare la commande de découpe des pièces en panneau avec chants et l&apos;exporte pour l&apos;optimisation de découpe du fournisseur.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Options&#x202f;:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>affiche la version du programme et quitte</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Option inconnue&#x202f;: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>serveur[/port]:base</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>travaille avec une base de données sur un serveur au lieu de celle des paramètres</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Il manque après l’option --database la base de données sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Le serveur %1 est injoignable. Vérifiez que le serveur est allumé, que le serveur de base de données y tourne et que le réseau laisse passer le port %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Le serveur a refusé l’utilisateur %1&#x202f;: nom ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>La base de données %1 n’existe pas sur le serveur %2, ou le serveur n’a pas le droit de l’ouvrir.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>La base de données est déjà utilisée par une version plus récente du programme (version de la base %1). Ce programme ne peut pas l’ouvrir&#x202f;; installez la version plus récente du programme.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>La base de données %1 est vide&#x202f;: elle ne contient aucune table du programme.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Impossible de se connecter à la base de données&#x202f;:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>L’utilisateur %1 n’a pas de droits sur les tables du programme dans la base de données %2. Les tables appartiennent à l’utilisateur qui a créé la base de données&#x202f;: connectez-vous sous cet utilisateur.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Indiquez la base de données sous la forme serveur[/port]:base.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Aucune base de données n’est indiquée.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>L’adresse du serveur entre crochets n’est pas fermée.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Il manque le nom du serveur avant les deux-points.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Le port «&#x202f;%1&#x202f;» n’est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>«&#x202f;%1&#x202f;» n’est ni un nom ni une adresse de serveur.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>«&#x202f;%1&#x202f;» est un chemin de fichier, il y manque le nom du serveur.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Il manque le chemin ou l’alias de la base de données après les deux-points.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Désolé, le fichier %1 fourni avec le programme est manquant&#x202f;! Réinstallez le programme.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Désolé, impossible de copier le fichier %1 vers %2&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Désolé, impossible de déterminer le dossier des données du programme&#x202f;: ni HOME ni XDG_DATA_HOME n&apos;est défini&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Désolé, %1 n&apos;est pas un dossier&#x202f;; les données du programme ne peuvent pas y être enregistrées&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Désolé, impossible de créer le dossier %1 pour les données du programme&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Désolé, impossible d&apos;écrire dans le fichier %1 ou dans son dossier&#x202f;! Autorisez l&apos;écriture dans les deux et relancez le programme.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le disque.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Le programme travaille déjà avec le fichier %1, mais ne répond pas. Attendez un instant et relancez-le, ou fermez le programme déjà ouvert.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>À la place du fichier de verrou %1 se trouve un dossier, il est donc impossible de savoir si le programme est déjà ouvert. Supprimez ce dossier et relancez le programme.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Le fichier de verrou %1 ne peut pas être lu, il est donc impossible de savoir si le programme est déjà ouvert. Vérifiez les droits de ce fichier, ou supprimez-le si le programme n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Le fichier de verrou %1 a été laissé par un programme qui n&apos;est plus ouvert, mais il ne peut pas être remplacé. Supprimez-le, ou vérifiez les droits du dossier %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Le programme prépare la liste des pièces du projet pour le fournisseur de panneaux et l&apos;exporte dans un fichier pour son optimisation de découpe. Le programme utilise la bibliothèque Qt et la base de données Firebird conformément à leurs licences.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Désolé, impossible de mettre à jour la base de données vers une version plus récente.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <comment>No</comment>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Panneau %1 sur %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>rendement %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Format du panneau</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Sans format propre, %1 × %2 de la liste des matériaux ou des réglages s’applique.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Base de données des projets</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Projets sur cet ordinateur (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Projets sur le serveur de base de données de l’atelier</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>chemin sur le serveur ou alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Saisissez le nom ou l’adresse du serveur.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Saisissez le chemin de la base de données sur le serveur ou son alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Saisissez le nom d’utilisateur.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Y créer les tables du programme&#x202f;?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Impossible de créer les tables du programme dans la base de données&#x202f;:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>La connexion fonctionne.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Impossible d’écrire le paramètre dans le fichier %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Mot de passe de l’utilisateur %1 sur le serveur %2&#x202f;:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Saisissez un nombre de %1 à %2&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Le fichier se termine prématurément (%1, octet %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>propriétés du paquet</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Le nombre de propriétés (%1) dépasse la longueur du fichier (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Longueur de tableau invalide (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Le paquet est trop volumineux (plus de %1 valeurs).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Largeur inconnue de la longueur de valeur&#x202f;: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>La longueur de la valeur (%1 octets) dépasse la fin du fichier (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Le fichier n&apos;est pas un paquet de données (signature invalide).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Version de paquet %1 non prise en charge.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Le paquet ne contient pas la description des colonnes.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Position invalide de la description des colonnes (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Le nombre de colonnes (%1) dépasse la longueur du fichier.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Le nombre de lignes (%1) dépasse la longueur du fichier.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Paquet XML invalide&#x202f;: %1 (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>élément racine manquant</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>l&apos;élément racine n&apos;est pas DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>données avant la description des colonnes</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>description des colonnes (METADATA) manquante</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>données après la fin du paquet</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>colonne sans nom</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Valeur invalide «&#x202f;%1&#x202f;» dans la colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Encodage Base64 invalide dans la colonne %1, ligne %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Mémoire insuffisante pour charger le paquet.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>La colonne %1 est manquante.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>La colonne %1 a un type de données incorrect.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Colonnes imbriquées trop profondément (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Le nombre de colonnes imbriquées (%1) dépasse la longueur du fichier (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Tableau sans type d&apos;éléments (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Le nombre de lignes imbriquées (%1) dépasse la longueur du fichier (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>La description des colonnes se termine à l&apos;octet %1, mais selon l&apos;en-tête les lignes commencent à l&apos;octet %2&#x202f;: le paquet est endommagé ou contient des données inconnues.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>balise ou attribut invalide</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>le document se termine prématurément</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>référence de caractère invalide</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Le fichier %1 est trop volumineux (%2 Mo&#x202f;; la liste des matériaux peut faire au plus %3 Mo).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Les colonnes imbriquées ne correspondent pas au nombre indiqué dans la description de la colonne (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Les colonnes imbriquées ne correspondent pas au nombre de colonnes de l&apos;en-tête (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Après la dernière ligne (%1), il reste encore %2 octets dans le fichier&#x202f;: le nombre de lignes de l&apos;en-tête ou la longueur d&apos;une valeur est erroné.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Un enregistrement est en cours de modification (%1)&#x202f;; enregistrez-le ou annulez-le d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Saisissez le nom&#x202f;!</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Saisissez la longueur&#x202f;!</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Saisissez la largeur&#x202f;!</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Respecter le sens du fil</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Chants</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Poser/retirer le chant</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Saisissez le nom&#x202f;!</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Saisissez le nom&#x202f;!</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Saisissez le nombre de produits&#x202f;!</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Quantité</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Voulez-vous remplacer le fichier existant&#x202f;?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Nous vous commandons la fabrication des pièces selon la liste que nous envoyons en pièce jointe.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Désolé, impossible d&apos;écrire le fichier %1&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Désolé, impossible de lire les données du projet&#x202f;!</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Encodage&#x202f;:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Le dossier %1 n&apos;existe pas. Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Le fichier %1 a été écrit, mais sa copie n&apos;a pas pu être conservée dans l&apos;historique des commandes du projet.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>sans prix</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Sans prix&#x202f;: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Ne tient pas sur le panneau %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Trop de pièces pour le plan de découpe&#x202f;: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>devises différentes</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (incomplet)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Total&#x202f;: panneaux %1, rendement %2, coût %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Coût</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Étiquettes…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Étiquettes des pièces – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Planche&#x202f;:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Commencer à l&apos;étiquette&#x202f;:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Étiquettes&#x202f;: %1, pages&#x202f;: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Désolé, impossible de préparer les étiquettes&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Le projet donne %1 étiquettes, au plus %2 peuvent être préparées à la fois. Vérifiez les quantités&#x202f;!</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Le projet n&apos;a aucune pièce à étiqueter&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Modifications depuis la dernière commande</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Le projet a été envoyé le %1. Depuis, ceci a changé&#x202f;:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Le projet a été envoyé le %1 et n&apos;a pas changé depuis. Voulez-vous l&apos;envoyer à nouveau&#x202f;?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>matériau</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>chant haut</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>chant droit</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>chant bas</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>chant gauche</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>sens du fil</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>non</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Produit %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Produit %1, pièce %2&#x202f;: ajoutée (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Produit %1, pièce %2&#x202f;: retirée (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Produit %1, pièce %2&#x202f;: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Contrôle avant l&apos;export</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Le fournisseur pourrait refuser la commande, ou les pièces pourraient ne pas convenir&#x202f;:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Le projet n&apos;a aucune pièce.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>Le produit %1 n&apos;a aucune pièce.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Produit %1, pièce %2&#x202f;: dimension nulle (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Produit %1, pièce %2&#x202f;: quantité nulle</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Produit %1, pièce %2&#x202f;: %3 avec sens du fil ne tient pas sur le panneau %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Produit %1, pièce %2&#x202f;: %3 ne tient pas sur le panneau %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Produit %1, pièce %2&#x202f;: %3 %4 sur un côté de %5, le chant le plus court est %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Le matériau ne figure plus dans la liste des matériaux.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Le matériau a changé dans la liste des matériaux&#x202f;: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>le nom «&#x202f;%1&#x202f;» est désormais «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>l&apos;épaisseur %1 est désormais %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Produit %1, pièce %2&#x202f;: le matériau %3 ne figure plus dans la liste des matériaux</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Produit %1, pièce %2&#x202f;: le matériau %3 a changé dans la liste des matériaux&#x202f;: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Commandes du projet %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Le projet n&apos;a pas encore été envoyé.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Enregistrer le fichier…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Modifications par rapport au projet</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Modifications par rapport à la précédente</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>La commande du %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Le projet n&apos;a pas changé depuis la commande du %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Depuis la commande du %1, ceci a changé dans le projet&#x202f;:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>La commande du %1 est identique à la commande du %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>La commande du %1 par rapport à la commande du %2&#x202f;:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Exporter quand même</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Exporter les pièces en CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – colonnes usuelles (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – toutes les données des pièces (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Le projet n&apos;a aucune pièce&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Désolé, impossible de lire les pièces du projet&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Désolé, impossible d&apos;écrire le fichier %1&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>La longueur manque.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>La largeur manque.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>La longueur «&#x202f;%1&#x202f;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>La largeur «&#x202f;%1&#x202f;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>La longueur doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>La largeur doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Le matériau «&#x202f;%1&#x202f;» n’est ni dans le projet ni dans le stock.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Le chant «&#x202f;%1&#x202f;» n’est ni dans le projet ni dans le stock.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Le matériau «&#x202f;%1&#x202f;» n’est pas dans le projet et ne doit pas être repris du stock.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Le chant «&#x202f;%1&#x202f;» n’est pas dans le projet et ne doit pas être repris du stock.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Les guillemets ne sont pas fermés.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Le nom manque.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Le nom dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>La quantité manque.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>La quantité «&#x202f;%1&#x202f;» n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>La quantité doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Le code dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Sens du fil «&#x202f;%1&#x202f;»&#x202f;: indiquez oui ou non.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importer des pièces</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Lignes du presse-papiers</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Fichier&#x202f;: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Premières lignes (choisissez dans la première ligne du tableau ce que contient chaque colonne)&#x202f;:</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Lignes erronées&#x202f;:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Matériaux du stock à ajouter au projet&#x202f;:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Sens du fil</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Chant haut</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Chant droit</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Chant bas</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Chant gauche</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Ligne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>ignorée</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Correctes&#x202f;: %1, erronées&#x202f;: %2, ignorées&#x202f;: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(vérification…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Modifier le projet</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Nouveau produit</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Modifier le produit</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Supprimer le produit</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Ajouter un matériau [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Changer le matériau [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Supprimer le matériau [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Nouvelle pièce [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Cloner la pièce [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Modifier la pièce [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Supprimer la pièce [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pce</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Premier projet</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Premier produit</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Voulez-vous vraiment supprimer ce projet avec tous ses produits et éléments&#x202f;?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>La modification est irréversible&#x202f;! Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Désolé, impossible de supprimer cet enregistrement&#x202f;!</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Voulez-vous vraiment supprimer ce produit avec tous ses éléments&#x202f;?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Impossible de supprimer cet élément, car il est déjà utilisé&#x202f;!</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Voulez-vous vraiment supprimer cet élément&#x202f;?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Choisissez d&apos;abord au moins un panneau ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Format du panneau...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Étiquettes des pièces…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Pièces en CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de découpe</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Importer des pièces d’un fichier CSV [du presse-papiers&#x202f;: Ctrl+Maj+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Un autre ordinateur a supprimé le projet «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Un autre ordinateur a supprimé le projet «&#x202f;%1&#x202f;». Le projet «&#x202f;%2&#x202f;» est affiché.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importer des pièces</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Listes de pièces (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Impossible de lire le fichier %1&#x202f;:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Le presse-papiers ne contient aucune ligne à importer.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de découpe</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Calcul du plan de découpe…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Panneaux au total&#x202f;: %1   rendement %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Panneaux&#x202f;: %1   Pièces&#x202f;: %2   rendement %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1&#x202f;: plus grandes que le panneau&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1&#x202f;: trop de pièces, le matériau n’est pas planifié</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Trop de pièces&#x202f;: le matériau n’est pas planifié</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Aucune pièce dans ce matériau</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Désolé, impossible de préparer le plan de découpe&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Désolé, impossible de préparer la liste des pièces pour l&apos;impression&#x202f;!</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Désolé, impossible d&apos;écrire le fichier %1&#x202f;!</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de découpe</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Chants</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Sens du fil</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Liste des matériaux</translation>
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
        <translation>Assortiment</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Choisir le matériau</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Ce matériau figure déjà dans le projet&#x202f;!</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Liste des matériaux téléchargée le %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Liste des matériaux modifiée le %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Dimensions des pièces</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Envoyer les données exportées par e-mail</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>décimètres</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>pouces décimaux</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>pieds et pouces</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Chant le plus court</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Un chant sur un côté plus court de la pièce est signalé avant l&apos;export&#x202f;; 0 = aucun contrôle.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Format du panneau</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Épaisseur de lame</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Rognage des bords</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Surplus de chant</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Prix du panneau à l’unité, non au m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Calculer avec le second prix du fournisseur</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Imprimer aussi le plan de découpe</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Base de données…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Le programme travaillera avec cette base de données à partir du prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>pce</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Désolé, impossible de modifier les numéros d&apos;ordre&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Désolé, impossible d&apos;ouvrir le fichier de base de données %s&#x202f;!</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Pièce n°&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Désolé, impossible de créer un nouvel enregistrement&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Désolé, impossible de modifier cet enregistrement&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Désolé, impossible d&apos;écrire les données dans la base&#x202f;!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Désolé, cette base de données ne peut pas être ouverte avec cette ancienne version du programme&#x202f;!</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Impossible de trouver le fichier à joindre&#x202f;!</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Impossible d&apos;ouvrir le fichier à joindre&#x202f;!</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Mémoire disponible insuffisante pour envoyer le message&#x202f;!</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Échec de la connexion&#x202f;!</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Le texte du message est trop long&#x202f;!</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Trop de fichiers joints&#x202f;!</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Trop de destinataires&#x202f;!</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Le destinataire ne peut pas être associé à la liste d&apos;adresses&#x202f;!</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Opération annulée par l&apos;utilisateur&#x202f;!</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Erreur inconnue %s&#x202f;!</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Le message n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Désolé, impossible d&apos;effectuer le calcul en raison d&apos;un problème d&apos;accès à la base de données&#x202f;!</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Le fichier de la liste des matériaux est manquant.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Voulez-vous le télécharger depuis le site de votre fournisseur&#x202f;?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Désolé, impossible d&apos;ouvrir le fichier des articles en stock ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Le total du matériau %1 est trop grand.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>La quantité du matériau %1 (%2) dépasse %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Aucun programme de messagerie n&apos;a été trouvé&#x202f;!</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Le fichier %1 reste enregistré.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>La base de données doit être mise à jour vers la nouvelle version, mais d’autres ordinateurs l’utilisent. Fermez le programme sur ces ordinateurs et redémarrez-le&#x202f;:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Vos saisies restent dans la fenêtre, mais ne peuvent plus être enregistrées.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Vos saisies restent dans la fenêtre. Si vous les enregistrez à nouveau, elles remplaceront cette modification.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps supprimé la pièce «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps modifié la pièce «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps supprimé le produit «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps modifié le produit «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps supprimé le projet «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps modifié le projet «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps supprimé le matériau «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps modifié le matériau «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Un autre ordinateur modifie ce projet en ce moment. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>L&apos;enregistrement n&apos;est plus dans la base de données.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>L&apos;enregistrement n&apos;a pas été écrit dans la base de données.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps supprimé l’enregistrement.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Un autre ordinateur a entre-temps modifié l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Impossible d&apos;écrire le fichier %1 (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Le fichier ne peut être téléchargé que depuis une adresse http:// ou https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Le serveur n&apos;a envoyé aucune donnée pendant %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Le serveur renvoie vers une autre adresse (%1)&#x202f;; la redirection n&apos;est pas suivie.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>La connexion s&apos;est terminée après %1 octets sur %2.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Téléchargement du fichier d&apos;informations sur l&apos;assortiment de votre fournisseur</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Aucune adresse de téléchargement du fichier n&apos;est indiquée&#x202f;!</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Une erreur s&apos;est produite lors du téléchargement.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Le fichier sur le serveur dépasse %1 Mo&#x202f;; le programme ne peut pas charger une liste de matériaux aussi volumineuse.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Le téléchargement a duré plus de %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Le fichier téléchargé n&apos;est pas une liste de matériaux&#x202f;: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Le serveur %1 est introuvable. Vérifiez l&apos;adresse et la connexion à Internet.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Le serveur a fermé la connexion avant d&apos;avoir envoyé tout le fichier.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Impossible d&apos;établir une connexion sécurisée (TLS) avec le serveur.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>La connexion via le serveur proxy a échoué.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Le fichier est introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Le téléchargement a été interrompu.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Aucune connexion réseau n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Erreur réseau (code %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Le fichier est introuvable sur le serveur (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Le serveur a refusé l&apos;accès au fichier (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Erreur du côté du serveur (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Le serveur a répondu&#x202f;: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Le serveur a envoyé une longueur de fichier erronée (%1).</translation>
    </message>
</context>
</TS>
