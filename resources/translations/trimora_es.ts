<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Uso: %1 [opción]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Prepara el pedido de corte de piezas de tablero con cantos y lo exporta para la optimización de corte del proveedor.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>muestra la versión del programa y termina</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>servidor[/puerto]:base</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>trabaja con una base de datos en un servidor en lugar de la de la configuración</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>Tras la opción --database falta la base de datos con la forma %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>No se puede acceder al servidor %1. Compruebe que el servidor está encendido, que en él funciona el servidor de base de datos y que la red deja pasar el puerto %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>El servidor ha rechazado al usuario %1: nombre o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>La base de datos %1 no existe en el servidor %2 o el servidor no puede abrirla.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>La base de datos ya la usa una versión más reciente del programa (versión de la base %1). Este programa no puede abrirla; instale la versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>La base de datos %1 está vacía: no contiene las tablas del programa.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>No se ha podido conectar con la base de datos:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>El usuario %1 no tiene permisos sobre las tablas del programa en la base de datos %2. Las tablas pertenecen al usuario que creó la base de datos: conéctese como ese usuario.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Indique la base de datos con la forma servidor[/puerto]:base.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>No se ha indicado la base de datos.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>La dirección del servidor entre corchetes no está cerrada.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Falta el nombre del servidor antes de los dos puntos.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>El puerto «%1» no es un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>«%1» no es un nombre ni una dirección de servidor.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>«%1» es la ruta de un archivo, le falta el nombre del servidor.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>Falta la ruta o el alias de la base de datos tras los dos puntos.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>¡Lo sentimos, falta el archivo %1, que forma parte del programa! Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>¡Lo sentimos, no se puede copiar el archivo %1 a %2!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>¡Lo sentimos, no se puede determinar la carpeta de los datos del programa: no está definida la variable HOME ni XDG_DATA_HOME!</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>¡Lo sentimos, %1 no es una carpeta, así que no se pueden guardar allí los datos del programa!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>¡Lo sentimos, no se puede crear la carpeta %1 para los datos del programa!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>¡Lo sentimos, no se puede escribir en el archivo %1 ni en su carpeta! Permita la escritura en ambos y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>No queda espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>El programa ya está trabajando con el archivo %1, pero no responde. Espere un momento y vuelva a iniciarlo, o cierre el programa que ya está en marcha.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>En lugar del archivo de bloqueo %1 hay una carpeta, por lo que no se puede saber si el programa ya está en marcha. Elimine esta carpeta e inicie el programa de nuevo.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>No se puede leer el archivo de bloqueo %1, por lo que no se puede saber si el programa ya está en marcha. Compruebe los permisos de este archivo o elimínelo si el programa no está en marcha.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>El archivo de bloqueo %1 quedó de un programa que ya no está en marcha, pero no se puede reemplazar. Elimínelo o compruebe los permisos de la carpeta %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>El programa prepara la lista de piezas del proyecto para el proveedor de tableros y la exporta a un archivo para su optimización de corte. El programa utiliza la biblioteca Qt y la base de datos Firebird según sus licencias.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Lo sentimos, no se puede actualizar la base de datos a una versión más reciente.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>Aceptar</translation>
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
        <translation>Tablero %1 de %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>rendimiento %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Medida del tablero</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Sin medida propia se aplica %1 × %2 de la lista de materiales o de la configuración.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>Base de datos de proyectos</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Proyectos en este ordenador (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Proyectos en el servidor de base de datos del taller</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>ruta en el servidor o alias</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Introduzca el nombre o la dirección del servidor.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Introduzca la ruta de la base de datos en el servidor o su alias.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Introduzca el nombre de usuario.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>¿Crear en ella las tablas del programa?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>No se han podido crear las tablas del programa en la base de datos:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>La conexión funciona.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>No se ha podido escribir la configuración en el archivo %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Contraseña del usuario %1 en el servidor %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>¡Introduzca un número de %1 a %2!</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>El archivo termina antes de tiempo (%1, byte %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>encabezado</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>propiedades del paquete</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>El número de propiedades (%1) supera la longitud del archivo (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Longitud de matriz no válida (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>El paquete es demasiado grande (más de %1 valores).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Anchura desconocida de la longitud del valor: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>La longitud del valor (%1 bytes) sobrepasa el final del archivo (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>El archivo no es un paquete de datos (firma no válida).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Versión de paquete %1 no admitida.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>El paquete no contiene la descripción de las columnas.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Posición no válida de la descripción de las columnas (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>El número de columnas (%1) supera la longitud del archivo.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>El número de filas (%1) supera la longitud del archivo.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Paquete XML no válido: %1 (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>falta el elemento raíz</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>el elemento raíz no es DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>datos antes de la descripción de las columnas</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>falta la descripción de las columnas (METADATA)</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>datos después del final del paquete</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>columna sin nombre</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Valor no válido «%1» en la columna %2, fila %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Codificación Base64 no válida en la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Memoria insuficiente para cargar el paquete.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Falta la columna %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>La columna %1 tiene un tipo de datos incorrecto.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Columnas anidadas a demasiada profundidad (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>El número de columnas anidadas (%1) supera la longitud del archivo (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Matriz sin tipo de elementos (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>El número de filas anidadas (%1) supera la longitud del archivo (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>La descripción de las columnas termina en el byte %1, pero según el encabezado las filas empiezan en el byte %2: el paquete está dañado o contiene datos desconocidos.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>etiqueta o atributo no válido</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>el documento termina antes de tiempo</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>referencia de carácter no válida</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>El archivo %1 es demasiado grande (%2 MB; la lista de materiales puede tener como máximo %3 MB).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Las columnas anidadas no coinciden con el número de la descripción de la columna (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Las columnas anidadas no coinciden con el número de columnas del encabezado (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Tras la última fila (%1) quedan aún %2 bytes en el archivo: el número de filas del encabezado o la longitud de algún valor es incorrecta.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Se está editando un registro (%1); guárdelo o cancélelo primero.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>¡Introduzca el nombre!</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>¡Introduzca el largo!</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>¡Introduzca el ancho!</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Respetar la veta</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Cantos</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Poner/quitar canto</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>¡Introduzca el nombre!</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>¡Introduzca el nombre!</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>¡Introduzca el número de productos!</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Les encargamos la fabricación de las piezas según la lista que enviamos adjunta.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>¡Lo sentimos, no se puede escribir el archivo %1!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>¡Lo sentimos, no se pueden leer los datos del proyecto!</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>La carpeta %1 no existe. Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>El archivo %1 se ha escrito, pero no se ha podido guardar una copia en el historial de pedidos del proyecto.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>sin precio</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Sin precio: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>No cabe en el tablero %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Demasiadas piezas para el plan de corte: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>monedas distintas</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (incompleto)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Total: tableros %1, rendimiento %2, coste %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Coste</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Etiquetas…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Etiquetas de piezas – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Hoja:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Empezar en la etiqueta:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etiquetas: %1, páginas: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>¡Lo sentimos, no se pueden preparar las etiquetas!</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>El proyecto da %1 etiquetas; como máximo se pueden preparar %2 a la vez. ¡Compruebe las cantidades!</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>¡El proyecto no tiene piezas para etiquetar!</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Cambios desde el último pedido</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>El proyecto se envió el %1. Desde entonces ha cambiado:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>El proyecto se envió el %1 y no ha cambiado desde entonces. ¿Desea enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>largo</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>material</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>canto superior</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>canto derecho</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>canto inferior</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>canto izquierdo</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>veta</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Producto %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Producto %1, pieza %2: añadida (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Producto %1, pieza %2: quitada (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Producto %1, pieza %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Comprobación antes de exportar</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>El proveedor podría rechazar el pedido o las piezas podrían no encajar:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>El proyecto no tiene piezas.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>El producto %1 no tiene piezas.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Producto %1, pieza %2: medida cero (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Producto %1, pieza %2: cantidad cero</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Producto %1, pieza %2: %3 con veta no cabe en el tablero %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Producto %1, pieza %2: %3 no cabe en el tablero %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Producto %1, pieza %2: %3 %4 en un lado de %5, el canto más corto es %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>El material ya no está en la lista de materiales.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>El material ha cambiado en la lista de materiales: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>el nombre «%1» ahora es «%2»</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>el espesor %1 ahora es %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Producto %1, pieza %2: el material %3 ya no está en la lista de materiales</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Producto %1, pieza %2: el material %3 ha cambiado en la lista de materiales: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Pedidos del proyecto %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>El proyecto aún no se ha enviado.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Guardar archivo…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Cambios respecto al proyecto</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Cambios respecto al anterior</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>No se ha podido leer el pedido del %1.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>El proyecto no ha cambiado desde el pedido del %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>Desde el pedido del %1 ha cambiado en el proyecto:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>El pedido del %1 es igual al pedido del %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>El pedido del %1 frente al pedido del %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Exportar de todos modos</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Exportar piezas a CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – columnas habituales (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – todos los datos de las piezas (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>¡El proyecto no tiene piezas!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>¡Lo sentimos, no se pueden leer las piezas del proyecto!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>¡Lo sentimos, no se puede escribir el archivo %1!</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Falta el largo.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Falta el ancho.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>El largo «%1» no es un número.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>El ancho «%1» no es un número.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>El largo debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>El ancho debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>El material «%1» no está ni en el proyecto ni en el almacén.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>El canto «%1» no está ni en el proyecto ni en el almacén.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>El material «%1» no está en el proyecto y no se tomará del almacén.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>El canto «%1» no está en el proyecto y no se tomará del almacén.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Las comillas no están cerradas.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Falta el nombre.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>El nombre tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Falta la cantidad.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>La cantidad «%1» no es un número entero.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>La cantidad debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>El código tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Veta «%1»: indique sí o no.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importar piezas</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Filas del portapapeles</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>La primera fila contiene los nombres de las columnas</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Primeras filas (en la primera fila de la tabla elija qué contiene cada columna):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Filas con errores:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Materiales del almacén que se añadirán al proyecto:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Veta</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Canto superior</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Canto derecho</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Canto inferior</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Canto izquierdo</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>omitida</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Correctas: %1, con errores: %2, omitidas: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(comprobando…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Editar proyecto</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Nuevo producto</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Editar producto</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Eliminar producto</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Añadir material [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Cambiar material [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Eliminar material [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Nueva pieza [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Clonar pieza [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Editar pieza [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Eliminar pieza [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Uds.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Primer proyecto</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Primer producto</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>¿Realmente desea eliminar este proyecto y todos sus productos y elementos?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>¡El cambio es irreversible! ¿Realmente desea continuar?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>¡Lo sentimos, no se puede eliminar este registro!</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>¿Realmente desea eliminar este producto y todos sus elementos?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>¡No se puede eliminar este elemento porque ya se ha utilizado!</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>¿Realmente desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Primero seleccione al menos un tablero ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Medida del tablero...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Etiquetas de piezas…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Piezas a CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de corte</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Importar piezas de un archivo CSV [del portapapeles: Ctrl+Mayús+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado el proyecto «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Otro ordenador ha eliminado el proyecto «%1». Se muestra el proyecto «%2».</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Importar piezas</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Listas de piezas (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>No se puede leer el archivo %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>El portapapeles no contiene filas para importar.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de corte</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Calculando el plan de corte…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Tableros en total: %1   rendimiento %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Tableros: %1   Piezas: %2   rendimiento %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: más grandes que el tablero: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: demasiadas piezas, el material no se planifica</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Demasiadas piezas: el material no se planifica</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Ninguna pieza de este material</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>¡Lo sentimos, no se puede preparar el plan de corte!</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>¡Lo sentimos, no se puede preparar la lista de piezas para imprimir!</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>¡Lo sentimos, no se puede escribir el archivo %1!</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Plan de corte</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Cantos</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Veta</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Lista de materiales</translation>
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
        <translation>Surtido</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Elegir material</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>¡Este material ya está en el proyecto!</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Lista de materiales descargada el %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Lista de materiales modificada el %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Medidas de las piezas</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Enviar los datos exportados por correo electrónico</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>decímetros</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>pulgadas decimales</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>pies y pulgadas</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Canto más corto</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Un canto en un lado más corto de la pieza se indica antes de exportar; 0 = sin control.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Medida del tablero</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Grosor de corte</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Saneado</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Sobrante de canto</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Precio del tablero por unidad, no por m²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Calcular con el segundo precio del proveedor</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Imprimir también el plan de corte</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Base de datos…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>El programa trabajará con esta base de datos a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>uds.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>¡Lo sentimos, no se pueden modificar los números correlativos!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>¡Lo sentimos, no se puede abrir el archivo de base de datos %s!</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Pieza n.º&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>¡Lo sentimos, no se puede crear un registro nuevo!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>¡Lo sentimos, no se puede editar este registro!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>¡Lo sentimos, no se pueden guardar los datos en la base de datos!</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>¡Lo sentimos, esta base de datos no se puede abrir con esta versión anterior del programa!</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>¡No se encuentra el archivo adjunto!</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>¡No se puede abrir el archivo adjunto!</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>¡No hay suficiente memoria libre para enviar el mensaje!</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>¡No se ha podido iniciar sesión!</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>¡El texto del mensaje es demasiado largo!</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>¡Demasiados archivos adjuntos!</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>¡Demasiados destinatarios!</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>¡El destinatario no se puede asignar a la libreta de direcciones!</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>¡El usuario ha cancelado el proceso!</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>¡Error desconocido %s!</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>El mensaje no se ha enviado.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>¡Lo sentimos, no se puede realizar el cálculo por un problema de acceso a la base de datos!</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Falta el archivo con la lista de materiales.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>¿Desea descargarlo del sitio de su proveedor?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Lo sentimos, no se puede abrir el archivo de artículos en existencia ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>El total del material %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>La cantidad del material %1 (%2) es mayor que %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>¡No se ha encontrado ningún programa de correo electrónico!</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>El archivo %1 queda guardado.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Hay que actualizar la base de datos a la versión más reciente, pero la usan también otros ordenadores. Cierre el programa en estos ordenadores e inícielo de nuevo:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Los datos introducidos siguen en la ventana, pero ya no se pueden guardar.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Los datos introducidos siguen en la ventana. Si los guarda de nuevo, sustituirán ese cambio.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado entretanto la pieza «%1».</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Otro ordenador ha modificado entretanto la pieza «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado entretanto el producto «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Otro ordenador ha modificado entretanto el producto «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado entretanto el proyecto «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Otro ordenador ha modificado entretanto el proyecto «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado entretanto el material «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Otro ordenador ha modificado entretanto el material «%1».</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Otro ordenador está modificando este proyecto ahora mismo. Vuelva a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>El registro ya no está en la base de datos.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>El registro no se escribió en la base de datos.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Otro ordenador ha eliminado entretanto el registro.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Otro ordenador ha modificado entretanto el registro.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>No se puede escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>El archivo solo se puede descargar de una dirección http:// o https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>El servidor no ha enviado datos durante %1 s.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>El servidor remite a otra dirección (%1); la redirección no se sigue.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>La conexión terminó tras %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Descargando el archivo con información sobre el surtido de su proveedor</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>¡No se ha indicado la dirección para descargar el archivo!</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>Se ha producido un error durante la descarga.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>El archivo del servidor supera los %1 MB; el programa no puede cargar una lista de materiales tan grande.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>La descarga tardó más de %1 s.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>El archivo descargado no es una lista de materiales: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>No se ha encontrado el servidor %1. Compruebe la dirección y la conexión a Internet.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>El servidor %1 ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>El servidor cerró la conexión antes de enviar el archivo completo.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>No se ha podido establecer una conexión segura (TLS) con el servidor.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>La conexión a través del servidor proxy ha fallado.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>No se ha encontrado el archivo en el servidor.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>La descarga se ha interrumpido.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>No hay conexión de red disponible.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Error de red (código %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>No se ha encontrado el archivo en el servidor (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>El servidor ha denegado el acceso al archivo (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Error en el servidor (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>El servidor respondió: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>El servidor envió una longitud de archivo incorrecta (%1).</translation>
    </message>
</context>
</TS>
