<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Použitie: %1 [možnosť]</source>
        <translation>Kullanım: %1 [seçenek]</translation>
    </message>
    <message>
        <source>Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre optimalizáciu rezania dodávateľa.</source>
        <translation>Kenar bantlı levha parçalarının kesim siparişini hazırlar ve tedarikçinin kesim optimizasyonu için aktarır.</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>zobrazí tento návod a skončí</source>
        <translation>bu yardımı gösterir ve çıkar</translation>
    </message>
    <message>
        <source>zobrazí verziu programu a skončí</source>
        <translation>program sürümünü gösterir ve çıkar</translation>
    </message>
    <message>
        <source>Neznáma možnosť: %1</source>
        <translation>Bilinmeyen seçenek: %1</translation>
    </message>
    <message>
        <source>server[/port]:databáza</source>
        <translation>sunucu[/port]:veritabanı</translation>
    </message>
    <message>
        <source>pracuje s databázou na serveri namiesto tej z nastavení</source>
        <translation>ayarlardaki yerine bir sunucudaki veritabanıyla çalışır</translation>
    </message>
    <message>
        <source>Za možnosťou --database chýba databáza v tvare %1.</source>
        <translation>--database seçeneğinden sonra %1 biçiminde veritabanı eksik.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <source>Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží databázový server a či sieť prepúšťa port %2.</source>
        <translation>%1 sunucusuna ulaşılamıyor. Sunucunun açık olduğunu, üzerinde veritabanı sunucusunun çalıştığını ve ağın %2 numaralı porta izin verdiğini kontrol edin.</translation>
    </message>
    <message>
        <source>Server odmietol používateľa %1: nesprávne meno alebo heslo.</source>
        <translation>Sunucu %1 kullanıcısını reddetti: kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.</source>
        <translation>%1 veritabanı %2 sunucusunda yok veya sunucunun onu açma izni yok.</translation>
    </message>
    <message>
        <source>Databázu už používa novšia verzia programu (verzia databázy %1). Tento program ju nemôže otvoriť; nainštalujte novšiu verziu programu.</source>
        <translation>Veritabanını programın daha yeni bir sürümü kullanıyor (veritabanı sürümü %1). Bu program onu açamaz; programın yeni sürümünü kurun.</translation>
    </message>
    <message>
        <source>Databáza %1 je prázdna: nie sú v nej tabuľky programu.</source>
        <translation>%1 veritabanı boş: içinde programın tabloları yok.</translation>
    </message>
    <message>
        <source>Spojenie s databázou sa nepodarilo:</source>
        <translation>Veritabanına bağlanılamadı:</translation>
    </message>
    <message>
        <source>tento počítač</source>
        <translation>bu bilgisayar</translation>
    </message>
    <message>
        <source>Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.</source>
        <translation>%1 kullanıcısının %2 veritabanındaki program tablolarına erişim hakkı yok. Tablolar veritabanını oluşturan kullanıcıya aittir: o kullanıcı olarak bağlanın.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettings</name>
    <message>
        <source>Zadajte databázu v tvare server[/port]:databáza.</source>
        <translation>Veritabanını sunucu[/port]:veritabanı biçiminde girin.</translation>
    </message>
    <message>
        <source>Databáza nie je zadaná.</source>
        <translation>Veritabanı girilmedi.</translation>
    </message>
    <message>
        <source>Adresa servera v hranatých zátvorkách nie je uzavretá.</source>
        <translation>Köşeli parantez içindeki sunucu adresi kapatılmamış.</translation>
    </message>
    <message>
        <source>Chýba názov servera pred dvojbodkou.</source>
        <translation>İki noktadan önce sunucu adı eksik.</translation>
    </message>
    <message>
        <source>Port „%1“ nie je číslo od 1 do 65535.</source>
        <translation>“%1” portu 1 ile 65535 arasında bir sayı değil.</translation>
    </message>
    <message>
        <source>„%1“ nie je názov ani adresa servera.</source>
        <translation>“%1” bir sunucu adı veya adresi değil.</translation>
    </message>
    <message>
        <source>„%1“ je cesta k súboru, chýba v nej názov servera.</source>
        <translation>“%1” bir dosya yolu, içinde sunucu adı yok.</translation>
    </message>
    <message>
        <source>Chýba cesta alebo alias databázy za dvojbodkou.</source>
        <translation>İki noktadan sonra veritabanı yolu veya takma adı eksik.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova.</source>
        <translation>Üzgünüz, programla gelen %1 dosyası eksik ! Programı yeniden kurun.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem skopírovať súbor %1 do %2 !</source>
        <translation>Üzgünüz, %1 dosyası %2 konumuna kopyalanamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani XDG_DATA_HOME !</source>
        <translation>Üzgünüz, program verileri için klasör belirlenemiyor: HOME veya XDG_DATA_HOME değişkeni ayarlanmamış !</translation>
    </message>
    <message>
        <source>Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !</source>
        <translation>Üzgünüz, %1 bir klasör değil, bu yüzden program verileri oraya kaydedilemiyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !</source>
        <translation>Üzgünüz, program verileri için %1 klasörü oluşturulamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis do oboch a spustite program znova.</source>
        <translation>Üzgünüz, %1 dosyasına veya klasörüne yazılamıyor ! İkisine de yazma izni verin ve programı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>Uložiť</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Na disku nie je voľné miesto.</source>
        <translation>Diskte boş yer kalmadı.</translation>
    </message>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Program už pracuje so súborom %1, ale neodpovedá. Počkajte chvíľu a spustite ho znova, alebo zatvorte program, ktorý už beží.</source>
        <translation>Program zaten %1 dosyasıyla çalışıyor ancak yanıt vermiyor. Bir süre bekleyip yeniden başlatın veya çalışan programı kapatın.</translation>
    </message>
    <message>
        <source>Namiesto súboru zámku %1 je priečinok, preto nemožno zistiť, či program už beží. Odstráňte tento priečinok a spustite program znova.</source>
        <translation>Kilit dosyası %1 yerine bir klasör var, bu yüzden programın zaten çalışıp çalışmadığı anlaşılamıyor. Bu klasörü silin ve programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 sa nedá prečítať, preto nemožno zistiť, či program už beží. Skontrolujte práva tohto súboru, alebo ho odstráňte, ak program nebeží.</source>
        <translation>Kilit dosyası %1 okunamıyor, bu yüzden programın zaten çalışıp çalışmadığı anlaşılamıyor. Bu dosyanın izinlerini denetleyin veya program çalışmıyorsa dosyayı silin.</translation>
    </message>
    <message>
        <source>Súbor zámku %1 zostal po programe, ktorý už nebeží, ale nedá sa nahradiť. Odstráňte ho, alebo skontrolujte práva priečinka %2.</source>
        <translation>Kilit dosyası %1 artık çalışmayan bir programdan kaldı, ancak değiştirilemiyor. Dosyayı silin veya %2 klasörünün izinlerini denetleyin.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O programe</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Verzia %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa ich licencií.</source>
        <translation>Program, levha tedarikçisi için projenin parça listesini hazırlar ve tedarikçinin kesim optimizasyonu için bir dosyaya aktarır. Program, Qt kütüphanesini ve Firebird veritabanını lisanslarına uygun olarak kullanır.</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TAlter</name>
    <message>
        <source>Prepáčte, nemôžem aktualizovať databázu na novšiu verziu.</source>
        <comment>IDS_82</comment>
        <translation>Üzgünüz, veritabanı daha yeni sürüme güncellenemiyor.</translation>
    </message>
</context>
<context>
    <name>TBasicMsg</name>
    <message>
        <source>&amp;Áno</source>
        <comment>Yes</comment>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <comment>No</comment>
        <translation>&amp;Hayır</translation>
    </message>
</context>
<context>
    <name>TBoardPicture</name>
    <message>
        <source>Doska %1 z %2</source>
        <translation>Levha %1 / %2</translation>
    </message>
    <message>
        <source>výťažnosť %1 %</source>
        <translation>verim %%1</translation>
    </message>
</context>
<context>
    <name>TBoardSize</name>
    <message>
        <source>Rozmer dosky</source>
        <translation>Levha ölçüsü</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Levha</translation>
    </message>
    <message>
        <source>Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.</source>
        <translation>Kendi ölçüsü yoksa malzeme listesinden veya ayarlardan %1 × %2 geçerlidir.</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TConnectionDialog</name>
    <message>
        <source>Databáza zákaziek</source>
        <translation>İş emri veritabanı</translation>
    </message>
    <message>
        <source>Zákazky v tomto počítači (Data.dat)</source>
        <translation>İş emirleri bu bilgisayarda (Data.dat)</translation>
    </message>
    <message>
        <source>Zákazky na databázovom serveri dielne</source>
        <translation>İş emirleri atölyenin veritabanı sunucusunda</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Databáza</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>cesta na serveri alebo alias</source>
        <translation>sunucudaki yol veya takma ad</translation>
    </message>
    <message>
        <source>Používateľ</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Otestovať spojenie</source>
        <translation>Bağlantıyı sına</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Zadajte názov alebo adresu servera.</source>
        <translation>Sunucunun adını veya adresini girin.</translation>
    </message>
    <message>
        <source>Zadajte cestu k databáze na serveri alebo jej alias.</source>
        <translation>Sunucudaki veritabanı yolunu veya takma adını girin.</translation>
    </message>
    <message>
        <source>Zadajte meno používateľa.</source>
        <translation>Kullanıcı adını girin.</translation>
    </message>
    <message>
        <source>Vytvoriť v nej tabuľky programu?</source>
        <translation>Programın tabloları içinde oluşturulsun mu?</translation>
    </message>
    <message>
        <source>Tabuľky programu sa v databáze nepodarilo vytvoriť:</source>
        <translation>Programın tabloları veritabanında oluşturulamadı:</translation>
    </message>
    <message>
        <source>Spojenie je v poriadku.</source>
        <translation>Bağlantı çalışıyor.</translation>
    </message>
    <message>
        <source>Nastavenie sa nepodarilo zapísať do súboru %1.</source>
        <translation>Ayar %1 dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>Heslo používateľa %1 na serveri %2:</source>
        <translation>%2 sunucusundaki %1 kullanıcısının parolası:</translation>
    </message>
</context>
<context>
    <name>TCountEdit</name>
    <message>
        <source>Zadajte číslo od %1 do %2 !</source>
        <translation>%1 ile %2 arasında bir sayı girin !</translation>
    </message>
</context>
<context>
    <name>TDataPacket</name>
    <message>
        <source>Súbor končí predčasne (%1, bajt %2).</source>
        <translation>Dosya erken bitiyor (%1, bayt %2).</translation>
    </message>
    <message>
        <source>hlavička</source>
        <translation>başlık</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>vlastnosti paketu</source>
        <translation>paket özellikleri</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>Počet vlastností (%1) presahuje dĺžku súboru (%2).</source>
        <translation>Özellik sayısı (%1) dosya uzunluğunu aşıyor (%2).</translation>
    </message>
    <message>
        <source>Chybná dĺžka poľa (%1).</source>
        <translation>Geçersiz dizi uzunluğu (%1).</translation>
    </message>
    <message>
        <source>Paket je príliš veľký (viac ako %1 hodnôt).</source>
        <translation>Paket çok büyük (%1 değerden fazla).</translation>
    </message>
    <message>
        <source>Neznáma šírka dĺžky hodnoty: %1 (%2).</source>
        <translation>Bilinmeyen değer uzunluğu genişliği: %1 (%2).</translation>
    </message>
    <message>
        <source>Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).</source>
        <translation>Değer uzunluğu (%1 bayt) dosyanın sonunu aşıyor (%2).</translation>
    </message>
    <message>
        <source>Súbor nie je dátový paket (chybný podpis).</source>
        <translation>Dosya bir veri paketi değil (geçersiz imza).</translation>
    </message>
    <message>
        <source>Nepodporovaná verzia paketu %1.</source>
        <translation>Desteklenmeyen paket sürümü %1.</translation>
    </message>
    <message>
        <source>Paket neobsahuje popis stĺpcov.</source>
        <translation>Paket sütun tanımı içermiyor.</translation>
    </message>
    <message>
        <source>Chybná poloha popisu stĺpcov (%1).</source>
        <translation>Sütun tanımının konumu geçersiz (%1).</translation>
    </message>
    <message>
        <source>Počet stĺpcov (%1) presahuje dĺžku súboru.</source>
        <translation>Sütun sayısı (%1) dosya uzunluğunu aşıyor.</translation>
    </message>
    <message>
        <source>Počet riadkov (%1) presahuje dĺžku súboru.</source>
        <translation>Satır sayısı (%1) dosya uzunluğunu aşıyor.</translation>
    </message>
    <message>
        <source>Chybný XML paket: %1 (riadok %2, stĺpec %3).</source>
        <translation>Geçersiz XML paketi: %1 (satır %2, sütun %3).</translation>
    </message>
    <message>
        <source>chýba koreňový prvok</source>
        <translation>kök öğe eksik</translation>
    </message>
    <message>
        <source>koreňový prvok nie je DATAPACKET</source>
        <translation>kök öğe DATAPACKET değil</translation>
    </message>
    <message>
        <source>údaje pred popisom stĺpcov</source>
        <translation>sütun tanımından önce veri</translation>
    </message>
    <message>
        <source>chýba popis stĺpcov (METADATA)</source>
        <translation>sütun tanımı (METADATA) eksik</translation>
    </message>
    <message>
        <source>údaje za koncom paketu</source>
        <translation>paket sonundan sonra veri</translation>
    </message>
    <message>
        <source>stĺpec bez mena</source>
        <translation>adsız sütun</translation>
    </message>
    <message>
        <source>Chybná hodnota „%1“ v stĺpci %2, riadok %3.</source>
        <translation>Geçersiz değer “%1”: sütun %2, satır %3.</translation>
    </message>
    <message>
        <source>Chybné kódovanie Base64 v stĺpci %1, riadok %2.</source>
        <translation>Geçersiz Base64 kodlaması: sütun %1, satır %2.</translation>
    </message>
    <message>
        <source>Nedostatok pamäte na načítanie paketu.</source>
        <translation>Paketi yüklemek için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>%1 dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>Chýba stĺpec %1.</source>
        <translation>%1 sütunu eksik.</translation>
    </message>
    <message>
        <source>Stĺpec %1 má nesprávny typ údajov.</source>
        <translation>%1 sütununun veri türü yanlış.</translation>
    </message>
    <message>
        <source>Príliš hlboko vnorené stĺpce (%1).</source>
        <translation>Sütunlar çok derin iç içe geçmiş (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>İç içe sütun sayısı (%1) dosya uzunluğunu aşıyor (%2).</translation>
    </message>
    <message>
        <source>Pole bez typu prvkov (%1).</source>
        <translation>Öğe türü olmayan dizi (%1).</translation>
    </message>
    <message>
        <source>Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).</source>
        <translation>İç içe satır sayısı (%1) dosya uzunluğunu aşıyor (%2).</translation>
    </message>
    <message>
        <source>Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: paket je poškodený alebo obsahuje neznáme údaje.</source>
        <translation>Sütun açıklamaları %1. baytta bitiyor, ancak başlığa göre satırlar %2. baytta başlıyor: paket bozuk veya bilinmeyen veriler içeriyor.</translation>
    </message>
    <message>
        <source>chybná značka alebo atribút</source>
        <translation>geçersiz etiket veya öznitelik</translation>
    </message>
    <message>
        <source>dokument končí predčasne</source>
        <translation>belge erken bitiyor</translation>
    </message>
    <message>
        <source>chybný odkaz na znak</source>
        <translation>geçersiz karakter başvurusu</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).</source>
        <translation>%1 dosyası çok büyük (%2 MB; malzeme listesi en fazla %3 MB olabilir).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).</source>
        <translation>İç içe sütunlar sütun açıklamasındaki sayıyla uyuşmuyor (%1).</translation>
    </message>
    <message>
        <source>Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).</source>
        <translation>İç içe sütunlar başlıktaki sütun sayısıyla uyuşmuyor (%1).</translation>
    </message>
    <message>
        <source>Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke alebo dĺžka niektorej hodnoty nesedí.</source>
        <translation>Son satırdan (%1) sonra dosyada %2 bayt daha kalıyor: başlıktaki satır sayısı veya bir değerin uzunluğu hatalı.</translation>
    </message>
</context>
<context>
    <name>TDataSet</name>
    <message>
        <source>Záznam sa práve upravuje (%1); najprv ho uložte alebo zrušte.</source>
        <translation>Bir kayıt düzenleniyor (%1); önce kaydedin veya iptal edin.</translation>
    </message>
</context>
<context>
    <name>TEI</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_0</comment>
        <translation>Adı girin !</translation>
    </message>
    <message>
        <source>Zadajte dĺžku !</source>
        <comment>IDS_1</comment>
        <translation>Uzunluğu girin !</translation>
    </message>
    <message>
        <source>Zadajte šírku !</source>
        <comment>IDS_2</comment>
        <translation>Genişliği girin !</translation>
    </message>
    <message>
        <source>Dielec</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Dodržať kresbu</source>
        <translation>Desen yönünü koru</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <translation>Kenar bantları</translation>
    </message>
    <message>
        <source>Nastav/zruš pásku</source>
        <translation>Kenar bandı ekle/kaldır</translation>
    </message>
</context>
<context>
    <name>TEZ</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Adı girin !</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>TEZV</name>
    <message>
        <source>Zadajte názov !</source>
        <comment>IDS_2</comment>
        <translation>Adı girin !</translation>
    </message>
    <message>
        <source>Zadajte počet výrobkov !</source>
        <comment>IDS_3</comment>
        <translation>Ürün adedini girin !</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Počet kusov</source>
        <translation>Adet</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>Chcete prepísať existujúci súbor ?</source>
        <comment>IDS_9</comment>
        <translation>Mevcut dosyanın üzerine yazmak istiyor musunuz ?</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <comment>IDS_10</comment>
        <translation>Sipariş</translation>
    </message>
    <message>
        <source>Objednávame si u vás vyhotovenie dielcov podľa zoznamu, ktorý zasielame v prílohe.</source>
        <comment>IDS_11</comment>
        <translation>Ekte gönderdiğimiz listeye göre parçaların üretimini sipariş ediyoruz.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Üzgünüz, %1 dosyası yazılamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať údaje zákazky !</source>
        <translation>Üzgünüz, proje verileri okunamıyor !</translation>
    </message>
    <message>
        <source>Kódovanie:</source>
        <translation>Kodlama:</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje. Skontrolujte cestu a skúste to znova.</source>
        <translation>%1 klasörü yok. Yolu denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Súbor %1 je zapísaný, ale jeho kópiu sa nepodarilo uložiť do histórie objednávok zákazky.</source>
        <translation>%1 dosyası yazıldı, ancak bir kopyası projenin sipariş geçmişine kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>TJobPlanFollower</name>
    <message>
        <source>bez ceny</source>
        <translation>fiyat yok</translation>
    </message>
    <message>
        <source>mimo rozsahu</source>
        <translation>aralık dışı</translation>
    </message>
    <message>
        <source>Bez ceny: %1</source>
        <translation>Fiyatı yok: %1</translation>
    </message>
    <message>
        <source>Na dosku %1 sa nezmestí: %2</source>
        <translation>%1 levhasına sığmıyor: %2</translation>
    </message>
    <message>
        <source>Priveľa kusov na plán: %1</source>
        <translation>Kesim planı için çok fazla parça: %1</translation>
    </message>
    <message>
        <source>rôzne meny</source>
        <translation>farklı para birimleri</translation>
    </message>
    <message>
        <source>%1 (neúplná)</source>
        <translation>%1 (eksik)</translation>
    </message>
    <message>
        <source>Spolu: dosky %1, výťažnosť %2, cena %3</source>
        <translation>Toplam: levha %1, verim %2, maliyet %3</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Levha</translation>
    </message>
    <message>
        <source>Výťažnosť</source>
        <translation>Verim</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Maliyet</translation>
    </message>
</context>
<context>
    <name>TLabelPreview</name>
    <message>
        <source>Štítky…</source>
        <translation>Etiketler…</translation>
    </message>
    <message>
        <source>Štítky dielcov – %1</source>
        <translation>Parça etiketleri – %1</translation>
    </message>
    <message>
        <source>Hárok:</source>
        <translation>Sayfa:</translation>
    </message>
    <message>
        <source>Začať od štítku:</source>
        <translation>Başlangıç etiketi:</translation>
    </message>
    <message>
        <source>Štítkov: %1, strán: %2</source>
        <translation>Etiket: %1, sayfa: %2</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť štítky !</source>
        <translation>Üzgünüz, etiketler hazırlanamıyor !</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <source>Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !</source>
        <translation>Proje %1 etiket veriyor, tek seferde en fazla %2 hazırlanabilir. Adetleri kontrol edin !</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce na štítky !</source>
        <translation>Projede etiketlenecek parça yok !</translation>
    </message>
</context>
<context>
    <name>TOrderChanges</name>
    <message>
        <source>Zmeny od poslednej objednávky</source>
        <translation>Son siparişten bu yana değişiklikler</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1. Odvtedy sa zmenilo:</source>
        <translation>Proje %1 tarihinde gönderildi. O zamandan beri değişenler:</translation>
    </message>
    <message>
        <source>Zákazka bola odoslaná %1 a odvtedy sa nezmenila. Chcete ju poslať ešte raz?</source>
        <translation>Proje %1 tarihinde gönderildi ve o zamandan beri değişmedi. Yeniden göndermek istiyor musunuz?</translation>
    </message>
    <message>
        <source>počet kusov</source>
        <translation>adet</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>uzunluk</translation>
    </message>
    <message>
        <source>šírka</source>
        <translation>genişlik</translation>
    </message>
    <message>
        <source>materiál</source>
        <translation>malzeme</translation>
    </message>
    <message>
        <source>hrana hore</source>
        <translation>üst kenar bandı</translation>
    </message>
    <message>
        <source>hrana vpravo</source>
        <translation>sağ kenar bandı</translation>
    </message>
    <message>
        <source>hrana dole</source>
        <translation>alt kenar bandı</translation>
    </message>
    <message>
        <source>hrana vľavo</source>
        <translation>sol kenar bandı</translation>
    </message>
    <message>
        <source>kresba</source>
        <translation>desen yönü</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>žiadny</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>žiadna</source>
        <comment>edging strip</comment>
        <translation>yok</translation>
    </message>
    <message>
        <source>Výrobok %1: %2</source>
        <translation>Ürün %1: %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: pridaný (%3)</source>
        <translation>Ürün %1, parça %2: eklendi (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: odobratý (%3)</source>
        <translation>Ürün %1, parça %2: çıkarıldı (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3</source>
        <translation>Ürün %1, parça %2: %3</translation>
    </message>
</context>
<context>
    <name>TOrderChecks</name>
    <message>
        <source>Kontrola pred exportom</source>
        <translation>Aktarım öncesi kontrol</translation>
    </message>
    <message>
        <source>Dodávateľ by objednávku mohol odmietnuť alebo by dielce nemuseli sedieť:</source>
        <translation>Tedarikçi siparişi reddedebilir ya da parçalar uymayabilir:</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce.</source>
        <translation>Projede hiç parça yok.</translation>
    </message>
    <message>
        <source>Výrobok %1 nemá žiadne dielce.</source>
        <translation>%1 ürününde hiç parça yok.</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový rozmer (%3)</source>
        <translation>Ürün %1, parça %2: sıfır ölçü (%3)</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: nulový počet kusov</source>
        <translation>Ürün %1, parça %2: sıfır adet</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 s kresbou sa nezmestí na dosku %4</source>
        <translation>Ürün %1, parça %2: desen yönlü %3, %4 levhaya sığmıyor</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 sa nezmestí na dosku %4</source>
        <translation>Ürün %1, parça %2: %3, %4 levhaya sığmıyor</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: %3 %4 na strane %5, najkratšia hrana je %6</source>
        <translation>Ürün %1, parça %2: %5 kenarda %3 %4, en kısa kenar bandı %6</translation>
    </message>
    <message>
        <source>Materiál už nie je v zozname materiálu.</source>
        <translation>Malzeme artık malzeme listesinde yok.</translation>
    </message>
    <message>
        <source>Materiál sa v zozname materiálu zmenil: %1</source>
        <translation>Malzeme, malzeme listesinde değişti: %1</translation>
    </message>
    <message>
        <source>názov „%1“ je teraz „%2“</source>
        <translation>adı “%1” artık “%2”</translation>
    </message>
    <message>
        <source>hrúbka %1 je teraz %2</source>
        <translation>kalınlığı %1 artık %2</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 už nie je v zozname materiálu</source>
        <translation>Ürün %1, parça %2: %3 malzemesi artık malzeme listesinde yok</translation>
    </message>
    <message>
        <source>Výrobok %1, dielec %2: materiál %3 sa v zozname materiálu zmenil: %4</source>
        <translation>Ürün %1, parça %2: %3 malzemesi malzeme listesinde değişti: %4</translation>
    </message>
</context>
<context>
    <name>TOrderHistory</name>
    <message>
        <source>Objednávky zákazky %1</source>
        <translation>%1 projesinin siparişleri</translation>
    </message>
    <message>
        <source>Zákazka ešte nebola odoslaná.</source>
        <translation>Proje henüz gönderilmedi.</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Dielce</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Dosky</source>
        <translation>Levhalar</translation>
    </message>
    <message>
        <source>Uložiť súbor…</source>
        <translation>Dosyayı kaydet…</translation>
    </message>
    <message>
        <source>Zmeny oproti zákazke</source>
        <translation>Projeye göre değişiklikler</translation>
    </message>
    <message>
        <source>Zmeny oproti predchádzajúcej</source>
        <translation>Öncekine göre değişiklikler</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Objednávku z %1 sa nepodarilo prečítať.</source>
        <translation>%1 tarihli sipariş okunamadı.</translation>
    </message>
    <message>
        <source>Zákazka sa od objednávky z %1 nezmenila.</source>
        <translation>Proje %1 tarihli siparişten bu yana değişmedi.</translation>
    </message>
    <message>
        <source>Od objednávky z %1 sa v zákazke zmenilo:</source>
        <translation>%1 tarihli siparişten bu yana projede değişenler:</translation>
    </message>
    <message>
        <source>Objednávka z %1 je rovnaká ako objednávka z %2.</source>
        <translation>%1 tarihli sipariş %2 tarihli siparişle aynı.</translation>
    </message>
    <message>
        <source>Objednávka z %1 oproti objednávke z %2:</source>
        <translation>%1 tarihli siparişin %2 tarihli siparişe göre farkları:</translation>
    </message>
</context>
<context>
    <name>TOrderReview</name>
    <message>
        <source>Exportovať aj tak</source>
        <translation>Yine de aktar</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TPartCsv</name>
    <message>
        <source>Export dielcov do CSV</source>
        <translation>Parçaları CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>CSV – bežné stĺpce (*.csv)</source>
        <translation>CSV – genel sütunlar (*.csv)</translation>
    </message>
    <message>
        <source>CSV – všetky údaje dielcov (*.csv)</source>
        <translation>CSV – tüm parça verileri (*.csv)</translation>
    </message>
    <message>
        <source>Zákazka nemá žiadne dielce !</source>
        <translation>Projede parça yok !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem načítať dielce zákazky !</source>
        <translation>Üzgünüz, projenin parçaları okunamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Üzgünüz, %1 dosyası yazılamıyor !</translation>
    </message>
</context>
<context>
    <name>TPartImport</name>
    <message>
        <source>Chýba dĺžka.</source>
        <translation>Uzunluk eksik.</translation>
    </message>
    <message>
        <source>Chýba šírka.</source>
        <translation>Genişlik eksik.</translation>
    </message>
    <message>
        <source>Dĺžka „%1“ nie je číslo.</source>
        <translation>Uzunluk “%1” bir sayı değil.</translation>
    </message>
    <message>
        <source>Šírka „%1“ nie je číslo.</source>
        <translation>Genişlik “%1” bir sayı değil.</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %1 do %2.</source>
        <translation>Uzunluk %1 ile %2 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Šírka musí byť od %1 do %2.</source>
        <translation>Genişlik %1 ile %2 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke ani v sklade.</source>
        <translation>“%1” malzemesi ne projede ne de stok listesinde var.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke ani v sklade.</source>
        <translation>“%1” kenar bandı ne projede ne de stok listesinde var.</translation>
    </message>
    <message>
        <source>Materiál „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>“%1” malzemesi projede yok ve stok listesinden alınmayacak.</translation>
    </message>
    <message>
        <source>Hranovacia páska „%1“ nie je v zákazke a nemá sa prevziať zo skladu.</source>
        <translation>“%1” kenar bandı projede yok ve stok listesinden alınmayacak.</translation>
    </message>
    <message>
        <source>Úvodzovky nie sú uzavreté.</source>
        <translation>Tırnak işareti kapatılmamış.</translation>
    </message>
    <message>
        <source>Chýba názov.</source>
        <translation>Ad eksik.</translation>
    </message>
    <message>
        <source>Názov je dlhší ako %1 znakov.</source>
        <translation>Ad %1 karakterden uzun.</translation>
    </message>
    <message>
        <source>Chýba množstvo.</source>
        <translation>Miktar eksik.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je celé číslo.</source>
        <translation>Miktar “%1” bir tam sayı değil.</translation>
    </message>
    <message>
        <source>Množstvo musí byť od %1 do %2.</source>
        <translation>Miktar %1 ile %2 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Kód je dlhší ako %1 znakov.</source>
        <translation>Kod %1 karakterden uzun.</translation>
    </message>
    <message>
        <source>Kresba „%1“: zadajte áno alebo nie.</source>
        <translation>Desen yönü “%1”: evet veya hayır girin.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Parça içe aktar</translation>
    </message>
    <message>
        <source>Riadky zo schránky</source>
        <translation>Panodaki satırlar</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message>
        <source>Oddeľovač</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>virgül</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>noktalı virgül</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>sekme</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Prvý riadok sú názvy stĺpcov</source>
        <translation>İlk satır sütun adlarıdır</translation>
    </message>
    <message>
        <source>Prvé riadky (v prvom riadku tabuľky vyberte, čo stĺpec obsahuje):</source>
        <translation>İlk satırlar (tablonun ilk satırında her sütunun içeriğini seçin):</translation>
    </message>
    <message>
        <source>Chybné riadky:</source>
        <translation>Hatalı satırlar:</translation>
    </message>
    <message>
        <source>Materiály zo skladu, ktoré sa pridajú do zákazky:</source>
        <translation>Projeye eklenecek stok malzemeleri:</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Kresba</source>
        <translation>Desen yönü</translation>
    </message>
    <message>
        <source>Hrana hore</source>
        <translation>Üst kenar bandı</translation>
    </message>
    <message>
        <source>Hrana vpravo</source>
        <translation>Sağ kenar bandı</translation>
    </message>
    <message>
        <source>Hrana dole</source>
        <translation>Alt kenar bandı</translation>
    </message>
    <message>
        <source>Hrana vľavo</source>
        <translation>Sol kenar bandı</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Použiť</source>
        <translation>Kullan</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>atlandı</translation>
    </message>
    <message>
        <source>V poriadku: %1, chybné: %2, vynechané: %3</source>
        <translation>Doğru: %1, hatalı: %2, atlanan: %3</translation>
    </message>
    <message>
        <source>(kontrolujem…)</source>
        <translation>(denetleniyor…)</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Zákazka</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Výrobok</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Edituj zákazku</source>
        <translation>Projeyi düzenle</translation>
    </message>
    <message>
        <source>Vymaž zákazku</source>
        <translation>Projeyi sil</translation>
    </message>
    <message>
        <source>Nový výrobok</source>
        <translation>Yeni ürün</translation>
    </message>
    <message>
        <source>Edituj výrobok</source>
        <translation>Ürünü düzenle</translation>
    </message>
    <message>
        <source>Vymaž výrobok</source>
        <translation>Ürünü sil</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Pridaj materiál [+]</source>
        <translation>Malzeme ekle [+]</translation>
    </message>
    <message>
        <source>Zmeň materiál [*]</source>
        <translation>Malzemeyi değiştir [*]</translation>
    </message>
    <message>
        <source>Vymaž materiál [-]</source>
        <translation>Malzemeyi sil [-]</translation>
    </message>
    <message>
        <source>Nový dielec [+]</source>
        <translation>Yeni parça [+]</translation>
    </message>
    <message>
        <source>Klonuj dielec [Ctrl+Ins]</source>
        <translation>Parçayı kopyala [Ctrl+Ins]</translation>
    </message>
    <message>
        <source>Edituj dielec [*]</source>
        <translation>Parçayı düzenle [*]</translation>
    </message>
    <message>
        <source>Vymaž dielec [-]</source>
        <translation>Parçayı sil [-]</translation>
    </message>
    <message>
        <source>Nastavenie programu</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Šírka</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Prvá zákazka</source>
        <comment>IDS_6</comment>
        <translation>İlk proje</translation>
    </message>
    <message>
        <source>Prvý výrobok</source>
        <comment>IDS_7</comment>
        <translation>İlk ürün</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?</source>
        <comment>IDS_0</comment>
        <translation>Bu projeyi tüm ürünleri ve kalemleriyle birlikte silmek istediğinizden emin misiniz ?</translation>
    </message>
    <message>
        <source>Zmena je nezvratná ! Naozaj chcete pokračovať ?</source>
        <comment>IDS_1</comment>
        <translation>Bu değişiklik geri alınamaz ! Devam etmek istediğinizden emin misiniz ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vymazať tento záznam !</source>
        <translation>Üzgünüz, bu kayıt silinemiyor !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento výrobok a všetky jeho položky ?</source>
        <comment>IDS_8</comment>
        <translation>Bu ürünü tüm kalemleriyle birlikte silmek istediğinizden emin misiniz ?</translation>
    </message>
    <message>
        <source>Nemôžem vymazať túto položku, pretože už bola použitá !</source>
        <comment>IDS_2</comment>
        <translation>Bu kalem zaten kullanıldığı için silinemez !</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať túto položku ?</source>
        <comment>IDS_3</comment>
        <translation>Bu kalemi silmek istediğinizden emin misiniz ?</translation>
    </message>
    <message>
        <source>Najskôr vyberte aspoň jeden plošný materiál ...</source>
        <comment>IDS_4</comment>
        <translation>Önce en az bir levha seçin ...</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Siparişler</translation>
    </message>
    <message>
        <source>Rozmer dosky...</source>
        <translation>Levha ölçüsü...</translation>
    </message>
    <message>
        <source>Štítky dielcov…</source>
        <translation>Parça etiketleri…</translation>
    </message>
    <message>
        <source>Dielce do CSV…</source>
        <translation>Parçalar CSV olarak…</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Kesim planı</translation>
    </message>
    <message>
        <source>Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]</source>
        <translation>CSV dosyasından parça aktar [panodan: Ctrl+Shift+V]</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač.</source>
        <translation>“%1” projesi başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.</source>
        <translation>“%1” projesi başka bir bilgisayar tarafından silindi. Şimdi “%2” projesi gösteriliyor.</translation>
    </message>
    <message>
        <source>Import dielcov</source>
        <translation>Parça içe aktar</translation>
    </message>
    <message>
        <source>Zoznamy dielcov (*.csv *.tsv *.txt);;Všetky súbory (*)</source>
        <translation>Parça listeleri (*.csv *.tsv *.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Nemôžem prečítať súbor %1:</source>
        <translation>%1 dosyası okunamıyor:</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne riadky na import.</source>
        <translation>Panoda aktarılacak satır yok.</translation>
    </message>
</context>
<context>
    <name>TPlanTexts</name>
    <message>
        <source>Plán rezania</source>
        <translation>Kesim planı</translation>
    </message>
    <message>
        <source>Počítam plán rezania…</source>
        <translation>Kesim planı hesaplanıyor…</translation>
    </message>
    <message>
        <source>Spolu dosiek: %1   výťažnosť %2 %</source>
        <translation>Toplam levha: %1   verim %%2</translation>
    </message>
    <message>
        <source>Dosky: %1   Dielce: %2   výťažnosť %3 %</source>
        <translation>Levha: %1   Parça: %2   verim %%3</translation>
    </message>
    <message>
        <source>%1: väčšie ako doska: %2</source>
        <translation>%1: levhadan büyük: %2</translation>
    </message>
    <message>
        <source>%1: priveľa kusov, materiál nie je naplánovaný</source>
        <translation>%1: çok fazla parça, malzeme planlanmadı</translation>
    </message>
    <message>
        <source>Priveľa kusov: materiál nie je naplánovaný</source>
        <translation>Çok fazla parça: malzeme planlanmadı</translation>
    </message>
    <message>
        <source>Žiadne dielce z tohto materiálu</source>
        <translation>Bu malzemeden parça yok</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem pripraviť plán rezania !</source>
        <translation>Üzgünüz, kesim planı hazırlanamıyor !</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Prepáčte, nemôžem pripraviť zoznam dielcov na tlač !</source>
        <translation>Üzgünüz, parça listesi yazdırmaya hazırlanamıyor !</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať súbor %1 !</source>
        <translation>Üzgünüz, %1 dosyası yazılamıyor !</translation>
    </message>
    <message>
        <source>Súbory PDF (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Plán rezania</source>
        <translation>Kesim planı</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <comment>IDS_8</comment>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Hranovacie pásky</source>
        <comment>IDS_9</comment>
        <translation>Kenar bantları</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <comment>IDS_10</comment>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <comment>IDS_11</comment>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Šírka</source>
        <comment>IDS_12</comment>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Kresba</source>
        <comment>IDS_13</comment>
        <translation>Desen yönü</translation>
    </message>
    <message>
        <source>Materiál</source>
        <comment>IDS_14</comment>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Zoznam materiálu</source>
        <comment>IDS_17</comment>
        <translation>Malzeme listesi</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Toplam</translation>
    </message>
</context>
<context>
    <name>TSkl</name>
    <message>
        <source>Materiál</source>
        <translation>Malzeme kataloğu</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hrúbka</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Vyber materiál</source>
        <translation>Malzeme seç</translation>
    </message>
    <message>
        <source>Tento materiál sa už v zákazke nachádza !</source>
        <comment>IDS_1</comment>
        <translation>Bu malzeme projede zaten var !</translation>
    </message>
    <message>
        <source>Zoznam materiálu stiahnutý %1</source>
        <translation>Malzeme listesi indirildi: %1</translation>
    </message>
    <message>
        <source>Zoznam materiálu zmenený %1</source>
        <translation>Malzeme listesi değişti: %1</translation>
    </message>
</context>
<context>
    <name>TStp</name>
    <message>
        <source>Nastavenie programu</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Rozmery dielcov</source>
        <translation>Parça ölçüleri</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Odoslať exportované údaje e-mailom</source>
        <translation>Dışa aktarılan verileri e-postayla gönder</translation>
    </message>
    <message>
        <source>milimetre</source>
        <translation>milimetre</translation>
    </message>
    <message>
        <source>centimetre</source>
        <translation>santimetre</translation>
    </message>
    <message>
        <source>decimetre</source>
        <translation>desimetre</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metre</translation>
    </message>
    <message>
        <source>decimálne palce</source>
        <translation>ondalıklı inç</translation>
    </message>
    <message>
        <source>palce</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>stopy a palce</source>
        <translation>fit ve inç</translation>
    </message>
    <message>
        <source>Najkratšia hrana</source>
        <translation>En kısa kenar bandı</translation>
    </message>
    <message>
        <source>Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly.</source>
        <translation>Parçanın daha kısa bir kenarındaki kenar bandı aktarımdan önce bildirilir; 0 = kontrol yok.</translation>
    </message>
    <message>
        <source>Rozmer dosky</source>
        <translation>Levha ölçüsü</translation>
    </message>
    <message>
        <source>Šírka rezu</source>
        <translation>Kesim payı</translation>
    </message>
    <message>
        <source>Orez okraja</source>
        <translation>Kenar kırpma</translation>
    </message>
    <message>
        <source>Prídavok na hranu</source>
        <translation>Kenar bandı payı</translation>
    </message>
    <message>
        <source>Cena dosky za kus, nie za m²</source>
        <translation>Levha fiyatı adet başına, m² başına değil</translation>
    </message>
    <message>
        <source>Počítať s druhou cenou dodávateľa</source>
        <translation>Tedarikçinin ikinci fiyatını kullan</translation>
    </message>
    <message>
        <source>Tlačiť aj plán rezania</source>
        <translation>Kesim planını da yazdır</translation>
    </message>
    <message>
        <source>Databáza…</source>
        <translation>Veritabanı…</translation>
    </message>
    <message>
        <source>Program bude pracovať s touto databázou od ďalšieho spustenia.</source>
        <translation>Program bir sonraki açılışından itibaren bu veritabanıyla çalışacak.</translation>
    </message>
</context>
<context>
    <name>TTab</name>
    <message>
        <source>Odopretý prístup</source>
        <comment>IDS_0</comment>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>ks</source>
        <comment>IDS_2</comment>
        <translation>adet</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem upraviť poradové čísla !</source>
        <comment>IDS_3</comment>
        <translation>Üzgünüz, sıra numaraları düzenlenemiyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť databázový súbor %s !</source>
        <comment>IDS_4</comment>
        <translation>Üzgünüz, %s veritabanı dosyası açılamıyor !</translation>
    </message>
    <message>
        <source>Dielec č.</source>
        <comment>IDS_15</comment>
        <translation>Parça No.&#xa0;</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vytvoriť nový záznam !</source>
        <comment>IDS_18</comment>
        <translation>Üzgünüz, yeni kayıt oluşturulamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem editovať tento záznam !</source>
        <comment>IDS_20</comment>
        <translation>Üzgünüz, bu kayıt düzenlenemiyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem zapísať údaje do databázy !</source>
        <comment>IDS_23</comment>
        <translation>Üzgünüz, veriler veritabanına yazılamıyor !</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť túto databázu v starej verzii programu !</source>
        <comment>IDS_24</comment>
        <translation>Üzgünüz, bu veritabanı bu eski program sürümünde açılamaz !</translation>
    </message>
    <message>
        <source>Nemôžem nájsť súbor pre prílohu !</source>
        <comment>IDS_19</comment>
        <translation>Ek dosyası bulunamıyor !</translation>
    </message>
    <message>
        <source>Nemôžem otvoriť súbor pre prílohu !</source>
        <comment>IDS_25</comment>
        <translation>Ek dosyası açılamıyor !</translation>
    </message>
    <message>
        <source>Nie je dostatok voľnej pamäte pre odoslanie správy !</source>
        <comment>IDS_26</comment>
        <translation>İletiyi göndermek için yeterli boş bellek yok !</translation>
    </message>
    <message>
        <source>Neúspešné prihlásenie !</source>
        <comment>IDS_27</comment>
        <translation>Oturum açılamadı !</translation>
    </message>
    <message>
        <source>Text správy je príliš dlhý !</source>
        <comment>IDS_28</comment>
        <translation>İleti metni çok uzun !</translation>
    </message>
    <message>
        <source>Príliš veľa súborov v prílohe !</source>
        <comment>IDS_29</comment>
        <translation>Ekte çok fazla dosya var !</translation>
    </message>
    <message>
        <source>Príliš veľa príjemcov !</source>
        <comment>IDS_30</comment>
        <translation>Çok fazla alıcı var !</translation>
    </message>
    <message>
        <source>Príjemca nemôže byť priradený do zoznamu adries !</source>
        <comment>IDS_31</comment>
        <translation>Alıcı adres listesiyle eşleştirilemiyor !</translation>
    </message>
    <message>
        <source>Proces bol zrušený užívateľom !</source>
        <comment>IDS_32</comment>
        <translation>İşlem kullanıcı tarafından iptal edildi !</translation>
    </message>
    <message>
        <source>Neznáma chyba %s !</source>
        <comment>IDS_33</comment>
        <translation>Bilinmeyen hata %s !</translation>
    </message>
    <message>
        <source>Správa nebola odoslaná.</source>
        <comment>IDS_34</comment>
        <translation>İleti gönderilmedi.</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem vykonať kalkuláciu pre problém s prístupom k databáze !</source>
        <comment>IDS_5</comment>
        <translation>Üzgünüz, veritabanı erişim sorunu nedeniyle hesaplama yapılamıyor !</translation>
    </message>
    <message>
        <source>Chýba súbor so zoznamom materiálu.</source>
        <comment>IDS_35</comment>
        <translation>Malzeme listesi dosyası eksik.</translation>
    </message>
    <message>
        <source>Chcete ho stiahnuť zo stránok Vášho dodávateľa ?</source>
        <comment>IDS_36</comment>
        <translation>Tedarikçinizin sitesinden indirmek istiyor musunuz ?</translation>
    </message>
    <message>
        <source>Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...</source>
        <translation>Üzgünüz, stok kalemleri dosyası açılamıyor ...</translation>
    </message>
    <message>
        <source>Súčet materiálu %1 je príliš veľký.</source>
        <translation>%1 malzemesinin toplamı çok büyük.</translation>
    </message>
    <message>
        <source>Počet pri materiáli %1 (%2) je väčší ako %3.</source>
        <translation>%1 malzemesinin adedi (%2) %3 değerinden büyük.</translation>
    </message>
    <message>
        <source>Nenašiel sa žiadny poštový program !</source>
        <translation>E-posta programı bulunamadı !</translation>
    </message>
    <message>
        <source>Súbor %1 zostáva uložený.</source>
        <translation>%1 dosyası kayıtlı kalır.</translation>
    </message>
    <message>
        <source>Databázu treba aktualizovať na novšiu verziu, ale používajú ju aj iné počítače. Ukončite program na týchto počítačoch a spustite ho znova:</source>
        <translation>Veritabanının yeni sürüme güncellenmesi gerekiyor, ancak onu başka bilgisayarlar da kullanıyor. Programı bu bilgisayarlarda kapatın ve yeniden başlatın:</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne, uložiť ich už nemožno.</source>
        <translation>Girdiğiniz veriler pencerede kaldı, ancak artık kaydedilemez.</translation>
    </message>
    <message>
        <source>Vaše údaje zostali v okne. Ak ich uložíte znova, nahradia túto zmenu.</source>
        <translation>Girdiğiniz veriler pencerede kaldı. Yeniden kaydederseniz bu değişikliğin yerine geçer.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým vymazal iný počítač.</source>
        <translation>“%1” parçası bu arada başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Dielec „%1“ medzitým zmenil iný počítač.</source>
        <translation>“%1” parçası bu arada başka bir bilgisayar tarafından değiştirildi.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým vymazal iný počítač.</source>
        <translation>“%1” ürünü bu arada başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Výrobok „%1“ medzitým zmenil iný počítač.</source>
        <translation>“%1” ürünü bu arada başka bir bilgisayar tarafından değiştirildi.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým vymazal iný počítač.</source>
        <translation>“%1” projesi bu arada başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Zákazku „%1“ medzitým zmenil iný počítač.</source>
        <translation>“%1” projesi bu arada başka bir bilgisayar tarafından değiştirildi.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým vymazal iný počítač.</source>
        <translation>“%1” malzemesi bu arada başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Materiál „%1“ medzitým zmenil iný počítač.</source>
        <translation>“%1” malzemesi bu arada başka bir bilgisayar tarafından değiştirildi.</translation>
    </message>
    <message>
        <source>Zákazku práve mení iný počítač. Skúste to o chvíľu znova.</source>
        <translation>Bu proje şu anda başka bir bilgisayarda değiştiriliyor. Biraz sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>TTable</name>
    <message>
        <source>Záznam už v databáze nie je.</source>
        <translation>Kayıt artık veritabanında değil.</translation>
    </message>
    <message>
        <source>Záznam sa do databázy nezapísal.</source>
        <translation>Kayıt veritabanına yazılmadı.</translation>
    </message>
    <message>
        <source>Záznam medzitým vymazal iný počítač.</source>
        <translation>Kayıt bu arada başka bir bilgisayar tarafından silindi.</translation>
    </message>
    <message>
        <source>Záznam medzitým zmenil iný počítač.</source>
        <translation>Kayıt bu arada başka bir bilgisayar tarafından değiştirildi.</translation>
    </message>
</context>
<context>
    <name>TUpd</name>
    <message>
        <source>Súbor %1 sa nedá zapísať (%2).</source>
        <comment>FileError</comment>
        <translation>%1 dosyası yazılamıyor (%2).</translation>
    </message>
    <message>
        <source>Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).</source>
        <comment>UnsupportedAddress</comment>
        <translation>Dosya yalnızca http:// veya https:// adresinden indirilebilir (%1).</translation>
    </message>
    <message>
        <source>Server neposlal žiadne údaje %1 s.</source>
        <comment>Timeout</comment>
        <translation>Sunucu %1 sn boyunca hiç veri göndermedi.</translation>
    </message>
    <message>
        <source>Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.</source>
        <comment>Redirect</comment>
        <translation>Sunucu başka bir adrese yönlendiriyor (%1); yönlendirme izlenmez.</translation>
    </message>
    <message>
        <source>Spojenie sa skončilo po %1 z %2 bajtov.</source>
        <comment>Incomplete</comment>
        <translation>Bağlantı %2 baytın %1 baytından sonra sona erdi.</translation>
    </message>
    <message>
        <source>Priebeh sťahovania</source>
        <translation>İndirme durumu</translation>
    </message>
    <message>
        <source>Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa</source>
        <translation>Tedarikçinizin malzeme kataloğu indiriliyor</translation>
    </message>
    <message>
        <source>Nie je zadaná adresa pre stiahnutie súboru !</source>
        <comment>IDS_1</comment>
        <translation>Dosyayı indirmek için adres belirtilmemiş !</translation>
    </message>
    <message>
        <source>Pri sťahovaní vznikla chyba.</source>
        <comment>IDS_0</comment>
        <translation>İndirme sırasında bir hata oluştu.</translation>
    </message>
    <message>
        <source>Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.</source>
        <comment>TooLarge</comment>
        <translation>Sunucudaki dosya %1 MB&apos;tan büyük; program böyle bir malzeme listesini yükleyemez.</translation>
    </message>
    <message>
        <source>Sťahovanie trvalo dlhšie ako %1 s.</source>
        <comment>Deadline</comment>
        <translation>İndirme %1 sn&apos;den uzun sürdü.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor nie je zoznam materiálu: %1</source>
        <comment>NotAStockList</comment>
        <translation>İndirilen dosya bir malzeme listesi değil: %1</translation>
    </message>
    <message>
        <source>Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.</source>
        <comment>HostNotFound</comment>
        <translation>%1 sunucusu bulunamadı. Adresi ve internet bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Server %1 odmietol spojenie.</source>
        <comment>ConnectionRefused</comment>
        <translation>%1 sunucusu bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>Server ukončil spojenie skôr, ako poslal celý súbor.</source>
        <comment>ConnectionClosed</comment>
        <translation>Sunucu, dosyanın tamamını göndermeden bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Server neodpovedal včas.</source>
        <comment>NetworkTimeout</comment>
        <translation>Sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.</source>
        <comment>TlsFailure</comment>
        <translation>Sunucuyla güvenli bağlantı (TLS) kurulamadı.</translation>
    </message>
    <message>
        <source>Spojenie cez proxy server zlyhalo.</source>
        <comment>ProxyFailure</comment>
        <translation>Proxy sunucusu üzerinden bağlantı başarısız oldu.</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel.</source>
        <comment>ContentNotFound</comment>
        <translation>Dosya sunucuda bulunamadı.</translation>
    </message>
    <message>
        <source>Sťahovanie bolo prerušené.</source>
        <comment>Cancelled</comment>
        <translation>İndirme kesildi.</translation>
    </message>
    <message>
        <source>Pripojenie na sieť nie je k dispozícii.</source>
        <comment>NoNetwork</comment>
        <translation>Ağ bağlantısı yok.</translation>
    </message>
    <message>
        <source>Chyba siete (kód %1).</source>
        <comment>NetworkError</comment>
        <translation>Ağ hatası (kod %1).</translation>
    </message>
    <message>
        <source>Súbor sa na serveri nenašiel (HTTP %1).</source>
        <comment>HttpNotFound</comment>
        <translation>Dosya sunucuda bulunamadı (HTTP %1).</translation>
    </message>
    <message>
        <source>Server nepovolil prístup k súboru (HTTP %1).</source>
        <comment>HttpDenied</comment>
        <translation>Sunucu dosyaya erişime izin vermedi (HTTP %1).</translation>
    </message>
    <message>
        <source>Chyba na strane servera (HTTP %1).</source>
        <comment>HttpServerError</comment>
        <translation>Sunucu tarafında hata (HTTP %1).</translation>
    </message>
    <message>
        <source>Server odpovedal: %1</source>
        <comment>HttpStatus</comment>
        <translation>Sunucu yanıtı: %1</translation>
    </message>
    <message>
        <source>Server poslal chybnú dĺžku súboru (%1).</source>
        <comment>BadLength</comment>
        <translation>Sunucu hatalı bir dosya uzunluğu gönderdi (%1).</translation>
    </message>
</context>
</TS>
