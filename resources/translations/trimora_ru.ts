<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Использование: %1 [параметр]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Готовит заказ на раскрой деталей из плитного материала с кромкой и экспортирует его для оптимизации раскроя у поставщика.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>показать версию программы и выйти</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>сервер[/порт]:база</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>работает с базой данных на сервере вместо указанной в настройках</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>После параметра --database не указана база данных в виде %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>Сервер %1 недоступен. Проверьте, что сервер включён, на нём работает сервер баз данных и сеть пропускает порт %2.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Сервер отклонил пользователя %1: неверное имя или пароль.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>База данных %1 на сервере %2 не существует, или серверу запрещено её открывать.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>База данных уже используется более новой версией программы (версия базы %1). Эта устаревшая версия программы не может её открыть; установите новую версию программы.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>База данных %1 пуста: в ней нет таблиц программы.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Не удалось подключиться к базе данных:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>этот компьютер</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>У пользователя %1 нет прав на таблицы программы в базе данных %2. Таблицы принадлежат пользователю, создавшему базу данных: подключитесь от имени этого пользователя.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Укажите базу данных в виде сервер[/порт]:база.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>База данных не указана.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Адрес сервера в квадратных скобках не закрыт.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>Перед двоеточием не указано имя сервера.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>Порт «%1» не является числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>«%1» не является ни именем, ни адресом сервера.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>«%1» — это путь к файлу, в нём нет имени сервера.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>После двоеточия не указан путь или псевдоним базы данных.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Извините, отсутствует файл %1, входящий в состав программы ! Установите программу заново.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Извините, не удаётся скопировать файл %1 в %2 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Извините, не удаётся определить папку для данных программы: не задана переменная HOME или XDG_DATA_HOME !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Извините, %1 не является папкой, поэтому данные программы нельзя сохранить там !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Извините, не удаётся создать папку %1 для данных программы !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Извините, не удаётся записать в файл %1 или в его папку ! Разрешите запись в оба места и запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>На диске нет свободного места.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Программа уже работает с файлом %1, но не отвечает. Подождите немного и запустите её снова или закройте уже запущенную программу.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Вместо файла блокировки %1 находится папка, поэтому невозможно определить, запущена ли уже программа. Удалите эту папку и запустите программу снова.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Не удаётся прочитать файл блокировки %1, поэтому невозможно определить, запущена ли уже программа. Проверьте права доступа к этому файлу или удалите его, если программа не запущена.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Файл блокировки %1 остался от программы, которая уже не работает, но его не удаётся заменить. Удалите его или проверьте права доступа к папке %2.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Программа готовит список деталей заказа для поставщика плит и экспортирует его в файл для оптимизации раскроя у поставщика. Программа использует библиотеку Qt и базу данных Firebird в соответствии с их лицензиями.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Извините, не удаётся обновить базу данных до более новой версии.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <comment>No</comment>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Лист %1 из %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>выход %1 %</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Размер плиты</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Плита</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Без собственного размера действует %1 × %2 из списка материалов или настроек.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>База заказов</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>Заказы на этом компьютере (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>Заказы на сервере баз данных мастерской</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>путь на сервере или псевдоним</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Введите имя или адрес сервера.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Введите путь к базе данных на сервере или её псевдоним.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Создать в ней таблицы программы?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Не удалось создать таблицы программы в базе данных:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Соединение в порядке.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Не удалось записать настройку в файл %1.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>Пароль пользователя %1 на сервере %2:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>Введите число от %1 до %2 !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Файл преждевременно заканчивается (%1, байт %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>свойства пакета</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Число свойств (%1) превышает длину файла (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Неверная длина массива (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Пакет слишком велик (более %1 значений).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Неизвестная ширина длины значения: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Длина значения (%1 байт) выходит за конец файла (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Файл не является пакетом данных (неверная сигнатура).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Неподдерживаемая версия пакета %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Пакет не содержит описания столбцов.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Неверное положение описания столбцов (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Число столбцов (%1) превышает длину файла.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Число строк (%1) превышает длину файла.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Неверный XML-пакет: %1 (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>отсутствует корневой элемент</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>корневой элемент не является DATAPACKET</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>данные перед описанием столбцов</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>отсутствует описание столбцов (METADATA)</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>данные после конца пакета</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>столбец без имени</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Неверное значение «%1» в столбце %2, строка %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Неверная кодировка Base64 в столбце %1, строка %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Недостаточно памяти для загрузки пакета.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>Отсутствует столбец %1.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>Столбец %1 имеет неверный тип данных.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Слишком глубоко вложенные столбцы (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Число вложенных столбцов (%1) превышает длину файла (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Массив без типа элементов (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Число вложенных строк (%1) превышает длину файла (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Описание столбцов заканчивается на байте %1, но по заголовку строки начинаются с байта %2: пакет повреждён или содержит неизвестные данные.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>неверный тег или атрибут</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>документ преждевременно заканчивается</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>неверная ссылка на символ</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>Файл %1 слишком велик (%2 МБ, список материалов может занимать не более %3 МБ).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>Вложенные столбцы не соответствуют числу в описании столбца (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>Вложенные столбцы не соответствуют числу столбцов в заголовке (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>После последней строки (%1) в файле остаётся ещё %2 байт: число строк в заголовке или длина одного из значений неверна.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Запись редактируется (%1); сначала сохраните или отмените её.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Введите название !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Введите длину !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Введите ширину !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Соблюдать направление текстуры</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Кромки</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Установить/снять кромку</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Введите название !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Введите название !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Введите количество изделий !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Количество</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Вы хотите перезаписать существующий файл ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Заказ на раскрой</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Заказываем у вас изготовление деталей по списку, который направляем во вложении.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Извините, не удаётся записать файл %1 !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Извините, не удаётся прочитать данные заказа !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>Папка %1 не существует. Проверьте путь и повторите попытку.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>Файл %1 записан, но его копию не удалось сохранить в истории заявок.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>нет цены</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>вне диапазона</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Нет цены: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>Не помещается на плиту %1: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Слишком много деталей для раскроя: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>разные валюты</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (неполная)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Итого: плиты %1, выход %2, стоимость %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Плиты</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Стоимость</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Этикетки…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Этикетки деталей – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Лист:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Начать с этикетки:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Этикеток: %1, страниц: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Извините, не удаётся подготовить этикетки !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Заказ даёт %1 этикеток, за один раз можно подготовить не более %2. Проверьте количество штук !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>В заказе нет деталей для этикеток !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Изменения с последней заявки</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Заказ был отправлен %1. С тех пор изменилось:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Заказ был отправлен %1 и с тех пор не изменился. Отправить его ещё раз?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>количество</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>длина</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>материал</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>кромка сверху</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>кромка справа</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>кромка снизу</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>кромка слева</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>направление текстуры</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Изделие %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Изделие %1, деталь %2: добавлена (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Изделие %1, деталь %2: удалена (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Изделие %1, деталь %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Проверка перед экспортом</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Поставщик может отклонить заявку, или детали могут не подойти:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>В заказе нет деталей.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>В изделии %1 нет деталей.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Изделие %1, деталь %2: нулевой размер (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Изделие %1, деталь %2: нулевое количество</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Изделие %1, деталь %2: %3 с направлением текстуры не помещается на плиту %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Изделие %1, деталь %2: %3 не помещается на плиту %4</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Изделие %1, деталь %2: %3 %4 на стороне %5, минимальная длина кромки %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Материала больше нет в списке материалов.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Материал изменился в списке материалов: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>название «%1» теперь «%2»</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>толщина %1 теперь %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Изделие %1, деталь %2: материала %3 больше нет в списке материалов</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Изделие %1, деталь %2: материал %3 изменился в списке материалов: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>Заявки по заказу %1</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Заказ ещё не отправлялся.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Плиты</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Сохранить файл…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Изменения относительно заказа</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Изменения относительно предыдущей</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>Не удалось прочитать заявку от %1.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Заказ не изменился с заявки от %1.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>С заявки от %1 в заказе изменилось:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>Заявка от %1 совпадает с заявкой от %2.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>Заявка от %1 по сравнению с заявкой от %2:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Всё равно экспортировать</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Экспорт деталей в CSV</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – стандартные столбцы (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – все данные деталей (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>В заказе нет деталей !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Извините, не удаётся прочитать детали заказа !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Извините, не удаётся записать файл %1 !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Не указана длина.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Не указана ширина.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Длина «%1» не является числом.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Ширина «%1» не является числом.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Длина должна быть от %1 до %2.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Ширина должна быть от %1 до %2.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Материала «%1» нет ни в заказе, ни на складе.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>Кромки «%1» нет ни в заказе, ни на складе.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Материала «%1» нет в заказе, а брать его со склада не выбрано.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>Кромки «%1» нет в заказе, а брать её со склада не выбрано.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Кавычки не закрыты.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Не указано название.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Название длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Не указано количество.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Количество «%1» не является целым числом.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Количество должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Код длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Направление текстуры «%1»: укажите да или нет.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Импорт деталей</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Строки из буфера обмена</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>запятая</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>точка с запятой</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>Первая строка — названия столбцов</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>Первые строки (в первой строке таблицы выберите, что содержит столбец):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Строки с ошибками:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Материалы со склада, которые будут добавлены в заказ:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Направление текстуры</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Кромка сверху</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Кромка справа</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Кромка снизу</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Кромка слева</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>пропущена</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Верных: %1, с ошибками: %2, пропущено: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(проверка…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Новый заказ</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Изменить заказ</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Удалить заказ</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Новое изделие</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Изменить изделие</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Удалить изделие</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Добавить материал [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Изменить материал [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Удалить материал [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Новая деталь [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Клонировать деталь [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Изменить деталь [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Удалить деталь [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Шт.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>Первый заказ</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>Первое изделие</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Вы действительно хотите удалить этот заказ со всеми его изделиями и позициями ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Изменение необратимо ! Вы действительно хотите продолжить ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Извините, эту запись нельзя удалить !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Вы действительно хотите удалить это изделие со всеми его позициями ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Эту позицию нельзя удалить, так как она уже использована !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Вы действительно хотите удалить эту позицию ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Сначала выберите хотя бы один плитный материал ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Заявки</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Размер плиты...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Этикетки деталей…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Детали в CSV…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Карта раскроя</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>Импорт деталей из файла CSV [из буфера обмена: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>Другой компьютер удалил заказ «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>Другой компьютер удалил заказ «%1». Показан заказ «%2».</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Импорт деталей</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Списки деталей (*.csv *.tsv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>Не удаётся прочитать файл %1:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>В буфере обмена нет строк для импорта.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Карта раскроя</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Расчёт карты раскроя…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Всего листов: %1   выход %2 %</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Листы: %1   Детали: %2   выход %3 %</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: больше листа: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: слишком много деталей, материал не раскроен</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Слишком много деталей: материал не раскроен</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Нет деталей из этого материала</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Извините, не удаётся подготовить карту раскроя !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Извините, не удаётся подготовить список деталей к печати !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Извините, не удаётся записать файл %1 !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Карта раскроя</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>Kód</source>
        <comment>IDS_6</comment>
        <translation>Код</translation>
    </message>
    <message>
        <source>Názov</source>
        <comment>IDS_7</comment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Кромки</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Направление текстуры</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Список материалов</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Ассортимент</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Выбрать материал</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Этот материал уже есть в заказе !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Список материалов загружен %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Список материалов изменён %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Размеры деталей</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Отправлять экспортированные данные по электронной почте</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>миллиметры</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>сантиметры</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>дециметры</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>метры</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>десятичные дюймы</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>футы и дюймы</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>Мин. длина кромки</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Кромка на более короткой стороне детали будет показана перед экспортом; 0 = без проверки.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Размер плиты</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Ширина пропила</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Обрезка края</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Припуск на кромку</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Цена плиты за лист, а не за м²</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Считать по второй цене поставщика</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Печатать также карту раскроя</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>База данных…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Программа будет работать с этой базой данных после следующего запуска.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Извините, не удаётся изменить порядковые номера !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Извините, не удаётся открыть файл базы данных %s !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Деталь №&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Извините, не удаётся создать новую запись !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Извините, не удаётся изменить эту запись !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Извините, не удаётся записать данные в базу !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Извините, эту базу данных нельзя открыть в этой устаревшей версии программы !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Не удаётся найти файл для вложения !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Не удаётся открыть файл для вложения !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>Недостаточно свободной памяти для отправки сообщения !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Не удалось выполнить вход !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>Текст сообщения слишком длинный !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Слишком много вложенных файлов !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Слишком много получателей !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Получателя невозможно сопоставить со списком адресов !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>Процесс отменён пользователем !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Неизвестная ошибка %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>Сообщение не было отправлено.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Извините, не удаётся выполнить расчёт из-за проблемы с доступом к базе данных !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Отсутствует файл со списком материалов.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Вы хотите загрузить его с сайта вашего поставщика ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Извините, не удаётся открыть файл складских позиций ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>Итог по материалу %1 слишком велик.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>Количество по материалу %1 (%2) больше %3.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>Почтовая программа не найдена !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>Файл %1 остаётся сохранённым.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Базу данных нужно обновить до новой версии, но её используют и другие компьютеры. Закройте программу на этих компьютерах и запустите её снова:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Введённые данные остались в окне, сохранить их уже нельзя.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Введённые данные остались в окне. Если сохранить их снова, они заменят это изменение.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>Другой компьютер тем временем удалил деталь «%1».</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>Другой компьютер тем временем изменил деталь «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>Другой компьютер тем временем удалил изделие «%1».</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>Другой компьютер тем временем изменил изделие «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>Другой компьютер тем временем удалил заказ «%1».</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>Другой компьютер тем временем изменил заказ «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>Другой компьютер тем временем удалил материал «%1».</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>Другой компьютер тем временем изменил материал «%1».</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Другой компьютер сейчас изменяет этот заказ. Повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Записи больше нет в базе данных.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Запись не была сохранена в базе данных.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Другой компьютер тем временем удалил запись.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Другой компьютер тем временем изменил запись.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>Не удаётся записать файл %1 (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Файл можно загрузить только с адреса http:// или https:// (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Сервер не передавал данные %1 с.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Сервер ссылается на другой адрес (%1); перенаправление не выполняется.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Соединение прервалось после %1 из %2 байт.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Загрузка файла с информацией об ассортименте от вашего поставщика</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Не задан адрес для загрузки файла !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>При загрузке произошла ошибка.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Файл на сервере больше %1 МБ; такой список материалов программа не загрузит.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>Загрузка длилась дольше %1 с.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>Загруженный файл не является списком материалов: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>Сервер %1 не найден. Проверьте адрес и подключение к интернету.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>Сервер %1 отклонил соединение.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Сервер закрыл соединение, не передав весь файл.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Не удалось установить защищённое соединение (TLS) с сервером.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Не удалось соединиться через прокси-сервер.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Файл на сервере не найден.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>Загрузка прервана.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Нет подключения к сети.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Ошибка сети (код %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Файл на сервере не найден (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Сервер запретил доступ к файлу (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Ошибка на стороне сервера (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Ответ сервера: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Сервер передал неверную длину файла (%1).</translation>
    </message>
</context>
</TS>
