/*
 * Checks how a Stock.dat stock list becomes the groups (SSk), items (S) and supplier (Dod) tables
 * of a TTab, and tests two free functions that use the list: the list's time and the matching of a
 * job's materials. Most tests build a list with TDataPacketWriter in compact or XML form, or copy
 * a damaged fixture, into a TestProgramDir. They create a MessageRecorder before StartTab so that
 * start-up messages are captured, then call CheckSklad to load the list. MessageRecorder keeps
 * each shown text in messages, its kind in kinds, and takes replies to questions from answers.
 * listTime and materialMatching need no TTab: they call ReadStockListTime and MatchJobMaterials
 * directly.
 */
#include "TestSupport.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacket.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "core/stock/StockListTime.h"
#include "core/stock/StockMatch.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Loading Stock.dat into the groups, items and supplier tables, at start-up and on demand.
class StockTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTab::SetSystemLanguageOverride(0x1B); } // a Slovak system: the texts are compared in Slovak
    void groupsAndItemsNumbering_data();
    void groupsAndItemsNumbering();
    void groupsSortedByTypeThenName();
    void boardSizeColumns_data();
    void boardSizeColumns();
    void supplierRecord_data();
    void supplierRecord();
    void twoSupplierRecordsLastIsCurrent();
    void unreadableFileSilentAtStartupReportedLater_data();
    void unreadableFileSilentAtStartupReportedLater();
    void missingFileAnsweredNo();
    void missingFileAnsweredYes();
    void loadedOncePerRun();
    void readAtFirstNeedNotAtStartup_data();
    void readAtFirstNeedNotAtStartup();
    void listTime_data();
    void listTime();
    void materialMatching_data();
    void materialMatching();
};

namespace
{

// A list from texts separated by '|'.
QStringList L(const char *texts)
{
    // Splitting keeps empty pieces, so "|||" gives four empty strings and "" gives one.
    return QString::fromUtf8(texts).split(u'|');
}

// Values go by position, so their order must follow the columns AddStockColumns adds. The name
// falls back to the code, and each item gets thickness 1800, colour 0x00FF00, prices 10.0 and 9.0,
// and image bytes "IMG-" followed by the code.
QVector<QVariant> item(const QString &group, int typ, const QString &kod, const QString &nazov = QString())
{
    return {group,
            typ,
            kod,
            nazov.isEmpty() ? kod : nazov,
            QString(QStringLiteral("Popis ") + kod),
            1800,
            0x00FF00,
            10.0,
            9.0,
            QByteArray(QByteArray("IMG-") + kod.toLatin1())};
}

// A row with type -1 and no group, code or name. Its description holds the contact lines that
// supplierRecord splits into Tel, Em, WWW and Adresa.
QVector<QVariant> supplier(const QString &popis, const QByteArray &logo = QByteArray("LOGO"))
{
    return {QVariant(), -1, QVariant(), QVariant(), popis, 0, 0, 0.0, 0.0, logo};
}

// QVERIFY returns only from this helper, so a failed open does not stop the calling test by
// itself. The file is closed when f goes out of scope at the end.
void writeStock(const TestProgramDir &dir, const QVector<QVector<QVariant>> &rows, bool xml = false)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    for (const auto &r : rows)
        w.addRow(r);
    QFile f(dir.path() + QStringLiteral("Stock.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml ? w.toXml() : w.toCompact());
}

// Without allRows this reads only the records the set shows, which for S are the items of the
// current group. With allRows it reads every item row, so the set must be a TStockItems.
QStringList column(TDataSet *set, const QString &field, bool allRows = false)
{
    QStringList values;
    if (allRows) {
        auto *items = qobject_cast<TStockItems *>(set);
        // itemRow returns values by column position, so the field name is turned into its index
        // once.
        const int f = set->fieldIndex(field);
        for (int i = 0; i < items->itemCount(); ++i)
            values << items->itemRow(i).at(f).toString();
        return values;
    }
    for (int i = 0; i < set->recordCount(); ++i)
        values << set->valueAt(i, field).toString();
    return values;
}

// Only the opening of the error is fixed. The cause follows after the parenthesis, so tests match
// it with startsWith and contains.
QString openError()
{
    return QStringLiteral("Prepáčte, nemôžem otvoriť súbor so skladovými položkami ...\r\n(");
}
QString missingQuestion()
{
    // The start-up question and the CheckSklad question are compared against this exact text.
    return QStringLiteral("Chýba súbor so zoznamom materiálu.\r\nChcete ho stiahnuť zo stránok Vášho dodávateľa ?");
}

} // namespace

// Each data row runs the whole test once, for the compact form and then for XML.
void StockTest::groupsAndItemsNumbering_data()
{
    QTest::addColumn<bool>("xml");
    QTest::newRow("compact form") << false;
    QTest::newRow("XML form") << true;
}

void StockTest::groupsAndItemsNumbering()
{
    QFETCH(bool, xml);
    TestProgramDir dir;
    QVERIFY(dir.isValid());
    writeStock(
        dir,
        {item(QStringLiteral("Boards"), 1, QStringLiteral("A")), item(QStringLiteral("Boards"), 1, QStringLiteral("B")),
         item(QStringLiteral("Edges"), 3, QStringLiteral("C")), item(QStringLiteral("Boards"), 1, QStringLiteral("D"))},
        xml);
    // The recorder must exist before StartTab, or start-up messages would be lost.
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // CheckSklad(true) loads the list and reports a failure to open it; this list loads with no
    // message at all.
    QVERIFY(CheckSklad(true));
    QCOMPARE(rec.messages, QStringList());
    QVERIFY(tab->S->isActive());
    // The count shows that the file is read once in all.
    QCOMPARE(qobject_cast<TStockItems *>(tab->S)->readCount(), 1); // the loading reads the items once

    // Groups are numbered 1 and 2 in order of first appearance. Items are numbered 1 to 4 in file
    // order, and pcSSk points back to a group: D returns to Boards and so gets 1.
    QCOMPARE(column(tab->SSk, QStringLiteral("pc")), L("1|2"));
    QCOMPARE(column(tab->SSk, QStringLiteral("Nazov")), L("Boards|Edges"));
    QCOMPARE(column(tab->SSk, QStringLiteral("Typ")), L("1|3"));
    QCOMPARE(column(tab->S, QStringLiteral("Kod"), true), L("A|B|C|D"));
    QCOMPARE(column(tab->S, QStringLiteral("pc"), true), L("1|2|3|4"));
    QCOMPARE(column(tab->S, QStringLiteral("pcSSk"), true), L("1|1|2|1"));

    // The items follow the current group.
    QCOMPARE(tab->SSk->recNo(), 0);
    // SSk is on record 0, Boards, so S shows A, B and D. After next, Edges shows only C.
    QCOMPARE(column(tab->S, QStringLiteral("Kod")), L("A|B|D"));
    tab->SSk->next();
    QCOMPARE(column(tab->S, QStringLiteral("Kod")), L("C"));

    // first() returns to Boards, so that locate can find D among the items shown.
    tab->SSk->first();
    QVERIFY(tab->S->locate(QStringLiteral("Kod"), QStringLiteral("D")));
    QCOMPARE(tab->S->asInt(QStringLiteral("Typ")), 1);
    QCOMPARE(tab->S->asString(QStringLiteral("Nazov")), QStringLiteral("D"));
    QCOMPARE(tab->S->asString(QStringLiteral("Popis")), QStringLiteral("Popis D"));
    QCOMPARE(tab->S->asInt(QStringLiteral("WT")), 1800);
    QCOMPARE(tab->S->asInt(QStringLiteral("Color")), 0x00FF00);
    QCOMPARE(tab->S->asBytes(QStringLiteral("Img")), QByteArray("IMG-D"));
    // The list has no type -1 row, so no supplier record exists.
    QCOMPARE(tab->Dod->recordCount(), 0);
}

void StockTest::boardSizeColumns_data()
{
    QTest::addColumn<int>("code"); // of the size columns; 0 none
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QVariant>("length");  // of item A; item B has 1830 × 1220 mm
    QTest::addColumn<QString>("expected"); // A's and B's sizes, then C's price
    // With no Dlzka and Sirka columns every size reads 0, and only the price is checked.
    QTest::newRow("a list without them") << 0 << 0 << false << QVariant() << u"0x0 0x0 10"_s;
    // Sizes of a 16-bit column end at 327.67 mm; the sizes of B are then a tenth.
    QTest::newRow("16-bit") << int(TDataPacket::CodeInt) << 2 << false << QVariant(32000)
                            << u"32000x20700 18300x12200 10"_s;
    // 32-bit, 64-bit and unsigned columns hold the full values, so nothing is scaled.
    QTest::newRow("32-bit") << int(TDataPacket::CodeInt) << 4 << false << QVariant(280000)
                            << u"280000x207000 183000x122000 10"_s;
    QTest::newRow("64-bit") << int(TDataPacket::CodeInt) << 8 << false << QVariant(280000)
                            << u"280000x207000 183000x122000 10"_s;
    QTest::newRow("unsigned 32-bit") << int(TDataPacket::CodeUInt) << 4 << false << QVariant(280000)
                                     << u"280000x207000 183000x122000 10"_s;
    QTest::newRow("XML form") << int(TDataPacket::CodeInt) << 4 << true << QVariant(280000)
                              << u"280000x207000 183000x122000 10"_s;
    // A missing or negative length reads as 0 and does not disturb the width.
    QTest::newRow("empty cell: no length")
        << int(TDataPacket::CodeInt) << 4 << false << QVariant() << u"0x207000 183000x122000 10"_s;
    QTest::newRow("negative: no length") << int(TDataPacket::CodeInt) << 4 << false << QVariant(-5)
                                         << u"0x207000 183000x122000 10"_s;
    // Sizes count hundredths of a millimetre, so 10000000 is 100 m and 10000001 lies just beyond
    // it.
    QTest::newRow("beyond 100 m: no length")
        << int(TDataPacket::CodeInt) << 8 << false << QVariant(Q_INT64_C(10000001)) << u"0x207000 183000x122000 10"_s;
    // Text columns read as 0 even when their texts look like numbers.
    QTest::newRow("texts are no sizes") << int(TDataPacket::CodeText16) << 10 << false << QVariant(u"2800"_s)
                                        << u"0x0 0x0 10"_s;
}

void StockTest::boardSizeColumns()
{
    QFETCH(int, code);
    QFETCH(int, width);
    QFETCH(bool, xml);
    QFETCH(QVariant, length);
    QFETCH(QString, expected);
    TestProgramDir dir;
    TDataPacketWriter w;
    AddStockColumns(w);
    if (code) {
        // The size columns come after the stock columns, so the row lambda appends length and then
        // width.
        w.addColumn(u"Dlzka"_s, code, width);
        w.addColumn(u"Sirka"_s, code, width);
    }
    auto row = [&](const char *kod, int typ, const QVariant &l, const QVariant &wd) {
        QVector<QVariant> r = item(u"G"_s, typ, QString::fromLatin1(kod));
        if (code) r << l << wd;
        return r;
    };
    const bool text = code == int(TDataPacket::CodeText16);
    // For 2-byte columns the written sizes shrink tenfold: 207000 / 10 = 20700 and 183000 / 10 =
    // 18300, which the expected texts repeat. Length stays as given, so 32000.
    const int scale = width == 2 ? 10 : 1;
    w.addRow(row("A", 1, length, text ? QVariant(u"2070"_s) : QVariant(207000 / scale)));
    // B is written with trailing blanks, yet the lookup further down finds it as plain "B".
    w.addRow(row("B  ", 1, text ? QVariant(u"1830"_s) : QVariant(183000 / scale),
                 text ? QVariant(u"1220"_s) : QVariant(122000 / scale)));
    // C has type 3 and empty sizes; only its price 10 is checked.
    w.addRow(row("C", 3, QVariant(), QVariant()));
    QFile f(dir.path() + u"Stock.dat"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml ? w.toXml() : w.toCompact());
    // Closing here puts the whole packet on disk before anything reads it.
    f.close();

    MessageRecorder rec;
    auto tab = StartTab(dir);
    // Found by type and code, trailing blanks aside, loading the list without a question.
    TStockItemValues a, b, c, none;
    QVERIFY(FindStockItemValues(1, u"A"_s, &a));
    QVERIFY(FindStockItemValues(1, u"B"_s, &b));
    QVERIFY(FindStockItemValues(3, u"C  "_s, &c));
    // A exists only with type 1, so looking for it with type 3 fails: type and code must both
    // match.
    QVERIFY(!FindStockItemValues(3, u"A"_s, &none));
    QVERIFY(!FindStockItemValues(1, u"X"_s, &none));
    // The price 10.0 is formatted by arg as "10".
    QCOMPARE(u"%1x%2 %3x%4 %5"_s.arg(a.length).arg(a.width).arg(b.length).arg(b.width).arg(c.cena.toDouble()),
             expected);
    QCOMPARE(rec.messages, QStringList());
}

void StockTest::groupsSortedByTypeThenName()
{
    // Groups keep their numbers of first appearance; a name seen again with another type joins
    // the first group and keeps its type.
    TestProgramDir dir;
    // Zeta gets group 1, Alfa (type 3) group 2 and Beta group 3. Alfa with type 1 joins group 2,
    // and lowercase alfa counts as another name, so it gets group 4. Sorting type 1 first gives
    // Beta, Zeta; then type 3 gives the two Alfa groups. A2 keeps its own type 1.
    writeStock(dir, {item(QStringLiteral("Zeta"), 1, QStringLiteral("Z1")),
                     item(QStringLiteral("Alfa"), 3, QStringLiteral("A1")),
                     item(QStringLiteral("Beta"), 1, QStringLiteral("B1")),
                     item(QStringLiteral("Alfa"), 1, QStringLiteral("A2")),
                     item(QStringLiteral("alfa"), 3, QStringLiteral("a3"))});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(CheckSklad(true));
    // Only the two type-1 groups are checked by name and number; the order of Alfa and alfa is
    // not.
    QCOMPARE(column(tab->SSk, QStringLiteral("Nazov")).mid(0, 2), L("Beta|Zeta"));
    QCOMPARE(column(tab->SSk, QStringLiteral("pc")).mid(0, 2), L("3|1"));
    QCOMPARE(column(tab->SSk, QStringLiteral("Typ")), L("1|1|3|3"));
    QCOMPARE(column(tab->S, QStringLiteral("pcSSk"), true), L("1|2|3|2|4"));
    QCOMPARE(column(tab->S, QStringLiteral("Typ"), true), L("1|3|1|1|3"));
}

void StockTest::supplierRecord_data()
{
    QTest::addColumn<QString>("popis");
    QTest::addColumn<QStringList>("expected"); // Tel, Em, WWW, Adresa
    // The first three lines become Tel, Em and WWW; every line after them goes to Adresa, each
    // ending in CR LF.
    QTest::newRow("address of two lines")
        << "+421 2 1234\r\ninfo@dosky.sk\r\nwww.dosky.sk\r\nDosky s.r.o.\r\nHlavná 1, Nitra"
        << L("+421 2 1234|info@dosky.sk|www.dosky.sk|Dosky s.r.o.\r\nHlavná 1, Nitra\r\n");
    QTest::newRow("exactly three lines: no address")
        << "0905 111 222\r\nobchod@dosky.sk\r\nwww.dosky.sk" << L("0905 111 222|obchod@dosky.sk|www.dosky.sk|");
    // A lone LF or CR also counts as a break, and a final break adds no empty line.
    QTest::newRow("LF and CR breaks, final break") << "tel\nmail\rweb\nulica\n" << L("tel|mail|web|ulica\r\n");
    QTest::newRow("one line") << "0905 111 222" << L("0905 111 222|||");
    QTest::newRow("empty") << "" << L("|||");
}

void StockTest::supplierRecord()
{
    QFETCH(QString, popis);
    QFETCH(QStringList, expected);
    TestProgramDir dir;
    // The supplier row follows an item; it must not count as a group or item.
    writeStock(dir, {item(QStringLiteral("Dosky"), 1, QStringLiteral("D1")), supplier(popis)});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(CheckSklad(true));
    QCOMPARE(tab->Dod->recordCount(), 1);
    QCOMPARE(tab->Dod->asString(QStringLiteral("Tel")), expected.at(0));
    QCOMPARE(tab->Dod->asString(QStringLiteral("Em")), expected.at(1));
    QCOMPARE(tab->Dod->asString(QStringLiteral("WWW")), expected.at(2));
    QCOMPARE(tab->Dod->asString(QStringLiteral("Adresa")), expected.at(3));
    QCOMPARE(tab->Dod->asBytes(QStringLiteral("Logo")), QByteArray("LOGO"));
    // The supplier record is neither a group nor an item.
    QCOMPARE(tab->SSk->recordCount(), 1);
    QCOMPARE(qobject_cast<TStockItems *>(tab->S)->itemCount(), 1);
}

void StockTest::twoSupplierRecordsLastIsCurrent()
{
    TestProgramDir dir;
    // Both supplier rows become Dod records, and the current one is the last in the file. The one
    // item still gets number 1, so supplier rows take no item numbers.
    writeStock(dir,
               {supplier(QStringLiteral("1\r\nprvy@x.sk\r\nw1"), "L1"),
                item(QStringLiteral("Dosky"), 1, QStringLiteral("D1")),
                supplier(QStringLiteral("2\r\ndruhy@x.sk\r\nw2"), "L2")},
               true);
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(CheckSklad(true));
    QCOMPARE(tab->Dod->recordCount(), 2);
    QCOMPARE(tab->Dod->asString(QStringLiteral("Em")), QStringLiteral("druhy@x.sk"));
    QCOMPARE(tab->Dod->asBytes(QStringLiteral("Logo")), QByteArray("L2"));
    QCOMPARE(column(tab->S, QStringLiteral("pc"), true), L("1"));
}

void StockTest::unreadableFileSilentAtStartupReportedLater_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    // Each reason is a fragment of the error text that names the cause, which follows openError in
    // the message.
    QTest::newRow("cut off") << "truncated.cds"
                             << "riadok 3";
    QTest::newRow("not a packet") << "not_a_packet.cds"
                                  << "podpis";
    QTest::newRow("bad XML") << "bad_xml.xml"
                             << "XML";
    QTest::newRow("bad Base64") << "bad_base64.xml"
                                << "Base64";
    QTest::newRow("a column missing") << "missing_column.cds"
                                      << "CenaSD";
    QTest::newRow("text thickness, compact") << "wrong_type.cds"
                                             << "WT";
    QTest::newRow("text thickness, XML") << "wrong_type.xml"
                                         << "WT";
    QTest::newRow("descriptions end before the rows") << "misplaced_rows.cds"
                                                      << "poškodený";
    QTest::newRow("a row more than the header counts") << "short_row_count.cds"
                                                       << "Za posledným riadkom";
    QTest::newRow("larger than any stock list") << ""
                                                << "príliš veľký";
}

void StockTest::unreadableFileSilentAtStartupReportedLater()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    TestProgramDir dir;
    if (fixture.isEmpty()) { // a sparse file: it takes no room, and nothing of it may be read
        QFile big(dir.path() + QStringLiteral("Stock.dat"));
        // The file is made one byte larger than TDataPacket::MaxFileSize, so the size alone must
        // make it fail.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(TDataPacket::MaxFileSize + 1));
    } else {
        QVERIFY(QFile::copy(QStringLiteral(TESTS_DATA_DIR "/datapacket/") + fixture,
                            dir.path() + QStringLiteral("Stock.dat")));
    }
    MessageRecorder rec;
    auto tab = StartTab(dir);
    // An unreadable list does not end the program at start-up.
    QVERIFY(!tab->Terminated());
    QCOMPARE(rec.messages, QStringList()); // start-up passes over it silently
    QVERIFY(!tab->S->isActive());

    // The first command reports exactly one message, of kind 2. It begins with openError and names
    // the cause.
    QVERIFY(!CheckSklad(true));
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.kinds.at(0), 2);
    QVERIFY2(rec.messages.at(0).startsWith(openError()), qPrintable(rec.messages.at(0)));
    QVERIFY2(rec.messages.at(0).contains(reason), qPrintable(rec.messages.at(0)));
    QVERIFY(!tab->S->isActive());

    // Still not loaded: the next command tries again.
    QVERIFY(!CheckSklad(false));
    // With false the failure is not shown again, so the count stays at 1.
    QCOMPARE(rec.messages.size(), 1);
}

void StockTest::missingFileAnsweredNo()
{
    TestProgramDir dir;
    MessageRecorder rec;
    // One reply is for the start-up question and one for the question of the first command.
    rec.answers = {false, false};
    // With true, start-up asks about a missing file, as the recorded question shows.
    auto tab = StartTab(dir, true);
    QVERIFY(!tab->Terminated());
    QCOMPARE(rec.messages, QStringList{missingQuestion()});
    // A question has kind 1, while an open error has kind 2.
    QCOMPARE(rec.kinds, QList<int>{1});
    QVERIFY(!tab->S->isActive());

    // Declined again: no download, no error message.
    QVERIFY(!CheckSklad(true));
    QCOMPARE(rec.messages, (QStringList{missingQuestion(), missingQuestion()}));

    // Once the file is there, the next command loads it without asking.
    writeStock(dir, {item(QStringLiteral("Dosky"), 1, QStringLiteral("D1"))});
    // The count stays at 2: with the file present nothing is asked or reported.
    QVERIFY(CheckSklad(true));
    QCOMPARE(rec.messages.size(), 2);
    QCOMPARE(tab->S->recordCount(), 1);
}

void StockTest::missingFileAnsweredYes()
{
    // With no download link the download reports that itself; the file is then still missing,
    // which the call reports when asked to.
    TestProgramDir dir;
    MessageRecorder rec;
    rec.answers = {true, true};
    auto tab = StartTab(dir, true);
    QCOMPARE(rec.messages.value(0), missingQuestion());
    // Any messages from the download step may follow the question, but the open error must not be
    // among them.
    QVERIFY(!rec.messages.mid(1).join(u'|').contains(openError())); // silent at start-up
    const int afterStartup = rec.messages.size();

    QVERIFY(!CheckSklad(true));
    // The command asks again first, and its last message is the open error.
    QCOMPARE(rec.messages.value(afterStartup), missingQuestion());
    QVERIFY2(rec.messages.constLast().startsWith(openError()), qPrintable(rec.messages.constLast()));
    QVERIFY(!tab->S->isActive());
}

void StockTest::loadedOncePerRun()
{
    TestProgramDir dir;
    writeStock(dir, {item(QStringLiteral("Dosky"), 1, QStringLiteral("D1"))});
    MessageRecorder rec;
    auto tab = StartTab(dir);
    QVERIFY(CheckSklad(true));
    QVERIFY(tab->S->isActive());
    // The list is replaced after it has loaded, but later commands keep the first content, D1,
    // even once the file is removed.
    writeStock(dir, {item(QStringLiteral("Hrany"), 3, QStringLiteral("H1")),
                     item(QStringLiteral("Hrany"), 3, QStringLiteral("H2"))});
    QVERIFY(CheckSklad(true));
    QCOMPARE(column(tab->S, QStringLiteral("Kod"), true), L("D1"));
    QFile::remove(dir.path() + QStringLiteral("Stock.dat"));
    QVERIFY(CheckSklad(true));
    QCOMPARE(rec.messages, QStringList());
}

void StockTest::readAtFirstNeedNotAtStartup_data()
{
    QTest::addColumn<QString>("atStartup"); // a fixture, or empty for a good list
    QTest::newRow("a good list") << QString();
    QTest::newRow("a broken list") << "truncated.cds";
}

void StockTest::readAtFirstNeedNotAtStartup()
{
    // The main window must not wait for the list: the start-up leaves Stock.dat unread, so the
    // first command reads the file as it is by then.
    QFETCH(QString, atStartup);
    TestProgramDir dir;
    if (atStartup.isEmpty())
        writeStock(dir, {item(QStringLiteral("Dosky"), 1, QStringLiteral("D1"))});
    else
        QVERIFY(QFile::copy(QStringLiteral(TESTS_DATA_DIR "/datapacket/") + atStartup,
                            dir.path() + QStringLiteral("Stock.dat")));
    MessageRecorder rec;
    auto tab = StartTab(dir, true); // a question would be recorded
    QVERIFY(!tab->Terminated());
    QCOMPARE(rec.messages, QStringList());
    QVERIFY(!tab->S->isActive());
    // A read count of 0 shows that start-up did not touch the file, whether good or broken.
    QCOMPARE(qobject_cast<TStockItems *>(tab->S)->readCount(), 0);

    // The file is replaced after start-up, and the first command reads the new one, H1 and H2. A
    // broken start-up file is therefore never reported.
    QFile::remove(dir.path() + QStringLiteral("Stock.dat"));
    writeStock(dir, {item(QStringLiteral("Hrany"), 3, QStringLiteral("H1")),
                     item(QStringLiteral("Hrany"), 3, QStringLiteral("H2"))});
    QVERIFY(CheckSklad(true));
    QCOMPARE(rec.messages, QStringList());
    QCOMPARE(column(tab->S, QStringLiteral("Kod"), true), L("H1|H2"));
    QCOMPARE(column(tab->SSk, QStringLiteral("Nazov")), L("Hrany"));
}

void StockTest::listTime_data()
{
    QTest::addColumn<QByteArray>("list");     // Stock.dat; none when null
    QTest::addColumn<QByteArray>("recorded"); // the list a download recorded; no record when null
    QTest::addColumn<QByteArray>("record");   // the record's own text instead, when not null
    QTest::addColumn<bool>("downloaded");
    // none is a null QByteArray, which the test reads as "no file" or "no record". The list is 8
    // bytes long.
    const QByteArray list("LIST-ONE"), none;
    QTest::newRow("no list") << none << none << none << false;
    QTest::newRow("no record: the file's time") << list << none << none << false;
    QTest::newRow("record of this list") << list << list << none << true;
    // The other list has the same 8 bytes in size, so size alone does not tie a record to a list.
    QTest::newRow("record of another list of the same size") << list << QByteArray("LIST-TWO") << none << false;
    QTest::newRow("record of a shorter list") << list << QByteArray("LIST") << none << false;
    // Size and Sha1 match the list, but without a Time the file's own time is used.
    QTest::newRow("record without a time")
        << list << none
        << QByteArray("[Download]\r\nSize=8\r\nSha1=" +
                      QCryptographicHash::hash(list, QCryptographicHash::Sha1).toHex())
        << false;
    // Text that does not parse as a record also falls back to the file time.
    QTest::newRow("record that is no INI text")
        << list << none << QByteArray("[Download\xFF\r\nTime==\r\n[[=") << false;
}

// A downloaded list is dated by its download, whatever its file's time; any other by its file.
void StockTest::listTime()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, recorded);
    QFETCH(QByteArray, record);
    QFETCH(bool, downloaded);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Stock.dat"_s);
    const QDateTime fileTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    // The download time is given in UTC, while the file time is in local time.
    const QDateTime downloadTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    if (!list.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(list);
        QVERIFY(f.flush()); // else closing writes and dates the file anew
        QVERIFY(f.setFileTime(fileTime, QFileDevice::FileModificationTime));
    }
    QString reason;
    // The record describes the recorded bytes, not the file on disk, so it can be made to disagree
    // with the list.
    if (!recorded.isNull()) QVERIFY2(RecordStockDownload(path, recorded, downloadTime, &reason), qPrintable(reason));
    if (!record.isNull()) {
        // A record given as text overwrites whatever RecordStockDownload wrote.
        QFile f(StockRecordFileName(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(record);
    }
    // The record sits next to the list, named Stock.ini.
    QCOMPARE(StockRecordFileName(path), dir.filePath(u"Stock.ini"_s));

    const StockListTime time = ReadStockListTime(path);
    QCOMPARE(time.downloaded, downloaded);
    // Without a list no valid time exists, and downloaded stays false.
    if (list.isNull())
        QVERIFY(!time.time.isValid());
    else
        QCOMPARE(time.time, downloaded ? downloadTime : fileTime);
}

// The declaration lets JobMaterialCopy serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(JobMaterialCopy)

void StockTest::materialMatching_data()
{
    QTest::addColumn<JobMaterialCopy>("material");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("nameNow");
    QTest::addColumn<int>("thicknessNow");
    using M = MaterialMatch;
    // The list: board D1 "Doska biela" 18 mm, strip H1 "Hrana biela" 2 mm.
    QTest::newRow("as the list has it") << JobMaterialCopy{1, 1, u"D1"_s, u"Doska biela"_s, 1800} << 0
                                        << u"Doska biela"_s << 1800;
    // Trailing blanks in code and name do not count as a change.
    QTest::newRow("blanks of the fixed-length columns")
        << JobMaterialCopy{1, 1, u"D1    "_s, u"Doska biela     "_s, 1800} << 0 << u"Doska biela"_s << 1800;
    // When no item matches, now stays empty, with no name and thickness 0.
    QTest::newRow("code gone") << JobMaterialCopy{1, 1, u"D9"_s, u"Doska"_s, 1800} << int(M::CodeGone) << QString()
                               << 0;
    // D1 exists only as type 1, so with type 3 it counts as gone.
    QTest::newRow("the code is another type's")
        << JobMaterialCopy{2, 3, u"D1"_s, u"Doska biela"_s, 1800} << int(M::CodeGone) << QString() << 0;
    QTest::newRow("renamed") << JobMaterialCopy{2, 3, u"H1"_s, u"Hrana"_s, 200} << int(M::NameChanged)
                             << u"Hrana biela"_s << 200;
    // A difference in case alone counts as a rename.
    QTest::newRow("only the case differs")
        << JobMaterialCopy{2, 3, u"H1"_s, u"HRANA BIELA"_s, 200} << int(M::NameChanged) << u"Hrana biela"_s << 200;
    QTest::newRow("thicker") << JobMaterialCopy{1, 1, u"D1"_s, u"Doska biela"_s, 1600} << int(M::ThicknessChanged)
                             << u"Doska biela"_s << 1800;
    // Several changes combine as OR-ed flags in changes.
    QTest::newRow("renamed and thicker") << JobMaterialCopy{1, 1, u"D1"_s, u"Doska"_s, 1600}
                                         << int(M::NameChanged | M::ThicknessChanged) << u"Doska biela"_s << 1800;
}

// A job's material against the current stock list, matched by type and code.
void StockTest::materialMatching()
{
    QFETCH(JobMaterialCopy, material);
    QFETCH(int, changes);
    QFETCH(QString, nameNow);
    QFETCH(int, thicknessNow);
    // Keys are built as type, '|', code, matching the lookup below.
    const QHash<QString, StockItemNow> list{{u"1|D1"_s, {u"Doska biela"_s, 1800}},
                                            {u"3|H1"_s, {u"Hrana biela"_s, 200}}};
    QStringList asked;
    // The lookup records each key it is asked for, so the test can check there is exactly one
    // lookup and that it uses the trimmed code.
    const StockItemLookup lookup = [&](int typ, const QString &code) -> std::optional<StockItemNow> {
        const QString key = QString::number(typ) + u'|' + code;
        asked << key;
        if (!list.contains(key)) return std::nullopt;
        return list.value(key);
    };
    const QVector<MaterialMatch> matches = MatchJobMaterials({material}, lookup);
    QCOMPARE(matches.size(), 1);
    QCOMPARE(asked, QStringList{QString::number(material.typ) + u'|' + material.code.trimmed()});
    QCOMPARE(matches[0].changes, changes);
    QCOMPARE(matches[0].material.key, material.key);
    QCOMPARE(matches[0].now.name, nameNow);
    QCOMPARE(matches[0].now.thickness, thicknessNow);
    // ChangedMaterials keeps only materials that have some change, so an unchanged one gives an
    // empty result.
    QCOMPARE(ChangedMaterials({material}, lookup).size(), changes == 0 ? 0 : 1);
}

// The moc include is needed because StockTest, a Q_OBJECT class, is declared in this .cpp.
QTEST_MAIN(StockTest)
#include "tst_stock.moc"
