/*
 * Tests the TDataPacket reader against shared real packets, the project's own compact and XML
 * fixtures, deliberately broken inputs and fuzzing inputs, and uses TDataPacketWriter to build
 * packets in memory for round trips and limit checks. Each data-driven slot has a _data method
 * that adds rows, and the slot reads those rows back with QFETCH. Packets under
 * SHARED_FIXTURES_DIR may be absent, so the tests that need them skip. The fixtures under
 * TESTS_DATA_DIR are loaded without any skip. Every case loads through load or loadFile and then
 * checks rowCount, columnCount, value, columns, droppedRowVersions or errorText.
 */
#include "core/stock/DataPacket.h"
#include "core/stock/DataPacketWriter.h"

#include <QDir>
#include <QtTest>

#include <limits>

// The reader against real packets of other writers, our own fixtures (good and broken), the
// fuzzing corpus and the writer used for the sample stock list.
class DataPacketTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each private slot as a test case, and a slot whose name ends in _data supplies
    // the rows for the slot of the same name without the suffix.
    void realPacketsReadToTheEnd_data();
    void realPacketsReadToTheEnd();
    void realPacketsFirstRows();
    void xmlTwinEqualsCompactPacket();
    void stockPacketsInBothForms_data();
    void stockPacketsInBothForms();
    void unusedColumnsAndPendingChanges();
    void pendingChangesFollowTheChangeLog_data();
    void pendingChangesFollowTheChangeLog();
    void xmlOfOtherWriters_data();
    void xmlOfOtherWriters();
    void blobHeadersRemovedInBothForms_data();
    void blobHeadersRemovedInBothForms();
    void nestedAdtAndArrayColumnsPassedOver();
    void oversizedFileRefusedBeforeReading();
    void brokenPacketsFailCleanly_data();
    void brokenPacketsFailCleanly();
    void everyTruncationFailsCleanly();
    void fileTextInMessagesEscaped_data();
    void fileTextInMessagesEscaped();
    void millionsOfEmptyCellsRefused();
    void floatAsInteger_data();
    void floatAsInteger();
    void writerRoundTrip_data();
    void writerRoundTrip();
    void corpusAndCrashInputsReplay();
};

// Joins the path at compile time by gluing the SHARED_FIXTURES_DIR literal to the folder name,
// then appends the file name; the tests that use these paths skip when the file is not there.
static QString sharedFixture(const QString &name)
{
    return QStringLiteral(SHARED_FIXTURES_DIR "/datapacket/") + name;
}

// Same join under TESTS_DATA_DIR for the fixtures kept beside the tests; no caller skips when
// these are missing.
static QString fixture(const QString &name)
{
    return QStringLiteral(TESTS_DATA_DIR "/datapacket/") + name;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
static QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts cells whose QVariant is invalid, the form the reader gives an empty cell; for orders that
// is 205 × 21 = 4305 cells checked.
static int nullCount(const TDataPacket &p)
{
    int n = 0;
    for (int r = 0; r < p.rowCount(); ++r)
        for (int c = 0; c < p.columnCount(); ++c)
            n += !p.value(r, c).isValid();
    return n;
}

void DataPacketTest::realPacketsReadToTheEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("nulls");
    QTest::newRow("orders: floats, timestamps, 8-bit strings, array properties") << "orders.cds" << 205 << 21 << 1832;
    QTest::newRow("reservat: dates, blob, boolean") << "reservat.cds" << 100 << 11 << 136;
    QTest::newRow("reservat in XML form") << "reservat.xml" << 100 << 11 << 136;
    QTest::newRow("measures: UTF-16 text") << "measures_utf16.cds" << 12 << 7 << 0;
    QTest::newRow("clients: no rows, no packet properties") << "clients_empty.cds" << 0 << 7 << 0;
}

void DataPacketTest::realPacketsReadToTheEnd()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, nulls);
    if (!QFileInfo::exists(sharedFixture(file))) QSKIP("the shared packets are not here");
    TDataPacket p;
    QVERIFY2(p.loadFile(sharedFixture(file)), qPrintable(p.errorText()));
    QCOMPARE(p.rowCount(), rows);
    QCOMPARE(p.columnCount(), columns);
    QCOMPARE(nullCount(p), nulls);
    // These packets carry no pending-change versions, so no stored version may be left out of the
    // rows.
    QCOMPARE(p.droppedRowVersions(), 0);
}

void DataPacketTest::realPacketsFirstRows()
{
    if (!QFileInfo::exists(sharedFixture(QStringLiteral("orders.cds")))) QSKIP("the shared packets are not here");
    TDataPacket orders;
    QVERIFY(orders.loadFile(sharedFixture(QStringLiteral("orders.cds"))));
    // Row 0 of the named column, looked up by name on each call.
    auto v = [&orders](const char *column) { return orders.value(0, orders.columnIndex(QLatin1String(column))); };
    QCOMPARE(v("OrderNo").toDouble(), 1003.0);
    QCOMPARE(v("CustNo").toDouble(), 1351.0);
    QCOMPARE(v("SaleDate").toDateTime().date(), QDate(1988, 4, 12));
    QCOMPARE(v("ShipDate").toDateTime().date(), QDate(1988, 5, 3));
    QCOMPARE(v("EmpNo").toInt(), 114);
    // Empty cells come back as invalid QVariants, not as empty strings.
    for (const char *empty : {"ShipToContact", "ShipToAddr1", "ShipToCity", "ShipToPhone", "PO"})
        QVERIFY2(!v(empty).isValid(), empty);
    QCOMPARE(v("ShipVIA").toString(), QStringLiteral("UPS"));
    QCOMPARE(v("Terms").toString(), QStringLiteral("FOB"));
    QCOMPARE(v("PaymentMethod").toString(), QStringLiteral("Credit"));
    QCOMPARE(v("ItemsTotal").toDouble(), 1250.0);
    QCOMPARE(v("TaxRate").toDouble(), 4.5);
    QCOMPARE(v("AmountPaid").toDouble(), 0.0);
    QCOMPARE(orders.columns().at(orders.columnIndex(QStringLiteral("ItemsTotal"))).subtype, QStringLiteral("Money"));
    QCOMPARE(orders.columns().at(orders.columnIndex(QStringLiteral("ShipVIA"))).width, 7);
    QCOMPARE(orders.property(QStringLiteral("LCID")).toInt(), 1033);
    // The key's column numbers come back as 64-bit integers, as do the integer cells below, hence
    // the LL literals.
    QCOMPARE(orders.property(QStringLiteral("PRIMARY_KEY")).toList(), QVariantList{1LL});

    TDataPacket res;
    QVERIFY(res.loadFile(sharedFixture(QStringLiteral("reservat.cds"))));
    // Integers as qlonglong, the float as double, dates as QDate, the empty text blob at index 8
    // as an invalid QVariant and the boolean as bool.
    const QVariantList expected{9LL,
                                2LL,
                                14LL,
                                4LL,
                                20.0,
                                QStringLiteral("VISA"),
                                QStringLiteral("770557078235538241"),
                                QDate(1996, 11, 30),
                                QVariant(),
                                QDate(1996, 6, 30),
                                true};
    const QVector<QVariant> resRow = res.row(0);
    // The row vector is copied into a QVariantList so that one QCOMPARE checks the whole row.
    QCOMPARE(QVariantList(resRow.begin(), resRow.end()), expected);
    QCOMPARE(res.columns().at(8).family, TDataPacket::Family::Blob);
    QCOMPARE(res.columns().at(8).subtype, QStringLiteral("Text"));

    TDataPacket m;
    QVERIFY(m.loadFile(sharedFixture(QStringLiteral("measures_utf16.cds"))));
    // The last two cells are valid but empty QStrings, not invalid QVariants, which is why this
    // packet expects zero nulls.
    const QVariantList first{2LL, QStringLiteral("A"), 1.0, QStringLiteral("Ампер"), 0LL, QString(), QString()};
    const QVector<QVariant> mRow = m.row(0);
    QCOMPARE(QVariantList(mRow.begin(), mRow.end()), first);
    QCOMPARE(m.value(3, 3).toString(), QStringLiteral("Кіловольт-ампер"));
}

void DataPacketTest::xmlTwinEqualsCompactPacket()
{
    if (!QFileInfo::exists(sharedFixture(QStringLiteral("reservat.xml")))) QSKIP("the shared packets are not here");
    TDataPacket bin, xml;
    QVERIFY(bin.loadFile(sharedFixture(QStringLiteral("reservat.cds"))));
    QVERIFY2(xml.loadFile(sharedFixture(QStringLiteral("reservat.xml"))), qPrintable(xml.errorText()));
    // isXml tells which of the two parsers read the file.
    QVERIFY(xml.isXml());
    QCOMPARE(xml.columnCount(), bin.columnCount());
    for (int c = 0; c < bin.columnCount(); ++c) {
        const auto &a = bin.columns().at(c), &b = xml.columns().at(c);
        QCOMPARE(b.name, a.name);
        QCOMPARE(b.family, a.family);
        QCOMPARE(b.subtype, a.subtype);
    }
    QCOMPARE(xml.rowCount(), bin.rowCount());
    // Stops at the first differing cell and names its 1-based row, the column name, the XML value,
    // then the compact value.
    for (int r = 0; r < bin.rowCount(); ++r)
        for (int c = 0; c < bin.columnCount(); ++c)
            if (xml.value(r, c) != bin.value(r, c))
                QFAIL(qPrintable(
                    QStringLiteral("row %1 column %2: %3 / %4")
                        .arg(r + 1)
                        .arg(bin.columns().at(c).name, xml.value(r, c).toString(), bin.value(r, c).toString())));
}

void DataPacketTest::stockPacketsInBothForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("compact") << "small_stock.cds";
    QTest::newRow("XML") << "small_stock.xml";
}

// Runs the same assertions on the compact and the XML form of one small stock list.
void DataPacketTest::stockPacketsInBothForms()
{
    QFETCH(QString, file);
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(file)), qPrintable(p.errorText()));
    QCOMPARE(p.rowCount(), 3);
    QCOMPARE(p.value(0, p.columnIndex(QStringLiteral("Popis"))).toString(), QStringLiteral("Biela doska"));
    QCOMPARE(p.value(0, p.columnIndex(QStringLiteral("Img"))).toByteArray(), QByteArray::fromHex("89504e470d0a1a0a"));
    QCOMPARE(p.value(0, p.columnIndex(QStringLiteral("CenaSD"))).toDouble(), 11.0);
    // Row 1 has no picture, so its cell is empty.
    QVERIFY(!p.value(1, p.columnIndex(QStringLiteral("Img"))).isValid());
    QCOMPARE(p.value(2, p.columnIndex(QStringLiteral("Typ"))).toInt(), -1);
    // Line breaks inside the text blob keep their CR LF pairs.
    QCOMPARE(p.value(2, p.columnIndex(QStringLiteral("Popis"))).toString(),
             QStringLiteral("+421 2 1234\r\ninfo@example.sk\r\nwww.example.sk\r\nUlica 1\r\nMesto"));
    // isTextBlob separates the text blob Popis from the binary picture Img.
    QVERIFY(p.columns().at(p.columnIndex(QStringLiteral("Popis"))).isTextBlob());
    QVERIFY(!p.columns().at(p.columnIndex(QStringLiteral("Img"))).isTextBlob());
}

void DataPacketTest::unusedColumnsAndPendingChanges()
{
    // Arrays, an unknown fixed type, a nested table by its rows, 8-bit text in the packet's
    // code page, a picture blob with its header, and rows of pending changes.
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(QStringLiteral("types.cds"))), qPrintable(p.errorText()));
    QCOMPARE(p.property(QStringLiteral("CHANGE_LOG")).toList().size(), 6);
    // An array column yields its elements as a list of 64-bit integers.
    QVERIFY(p.columns().at(1).array);
    QCOMPARE(p.value(0, 1).toList(), (QVariantList{1LL, 2LL, 3LL}));
    // The unknown fixed type is returned as its raw 16 bytes.
    QCOMPARE(p.value(0, 2).toByteArray().size(), 16);
    QVERIFY(!p.value(0, 3).isValid());
    // The nested table has no value of its own, and children counts its one descendant
    // description.
    QCOMPARE(p.columns().at(3).children, 1);
    // 8-bit text is decoded with the packet's code page.
    QCOMPARE(p.value(0, 4).toString(), QStringLiteral("Žltá"));
    // Times keep their milliseconds.
    QCOMPARE(p.value(0, 6).toTime(), QTime(12, 34, 56, 789));
    // The picture blob is returned without its header, starting at the image bytes.
    QCOMPARE(p.value(0, 7).toByteArray(), QByteArray("GIF89a"));

    // Kept: the plain row, the modified version (unchanged cells from its original) and the
    // inserted row; left out: the original and the deleted row.
    QCOMPARE(p.rowCount(), 3);
    // The two versions left out are the original of the modified row and the deleted row.
    QCOMPARE(p.droppedRowVersions(), 2);
    QCOMPARE(p.value(1, 0).toInt(), 2);
    QCOMPARE(p.value(1, 4).toString(), QStringLiteral("nový"));
    QCOMPARE(p.value(2, 0).toInt(), 5);
    QCOMPARE(p.value(2, 4).toString(), QStringLiteral("vložený"));

    // The XML form: a nested table passed over in the fields and in the rows, a column name
    // with blanks beside its attribute name, a text blob as attribute text, an inserted row.
    TDataPacket x;
    QVERIFY2(x.loadFile(fixture(QStringLiteral("nested.xml"))), qPrintable(x.errorText()));
    QCOMPARE(x.columnCount(), 4);
    // The column is found by its field name with blanks, not by its attribute name.
    QCOMPARE(x.columnIndex(QStringLiteral("Číslo riadku")), 0);
    QCOMPARE(x.columns().at(1).family, TDataPacket::Family::Nested);
    QCOMPARE(x.rowCount(), 2);
    QCOMPARE(x.value(0, 0).toInt(), 1);
    // The nested table's cell is empty in every row.
    QVERIFY(!x.value(0, 1).isValid());
    QCOMPARE(x.value(0, 2).toString(), QStringLiteral("prvý\r\ndruhý"));
    // Date-times in the XML form are read as UTC with milliseconds.
    QCOMPARE(x.value(0, 3).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 123), Qt::UTC));
    QCOMPARE(x.value(1, 0).toInt(), 2);
}

void DataPacketTest::pendingChangesFollowTheChangeLog_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("compact") << "change_log.cds";
    QTest::newRow("XML: RowState and CHANGE_LOG in PARAMS") << "change_log.xml";
}

void DataPacketTest::pendingChangesFollowTheChangeLog()
{
    // Versions with status 1, 2, 5 and 13 are not rows; the unchanged cells of a modified version
    // come from the version the change log names (version 1 for record 1, not version 2 that
    // stands before it; version 4 for record 3, although it is itself an original). The edit of
    // record 1 cleared its note: empty in both forms, not the original's.
    QFETCH(QString, file);
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(file)), qPrintable(p.errorText()));
    QCOMPARE(p.rowCount(), 3);
    // The four left-out versions are those with the statuses the comment above lists.
    QCOMPARE(p.droppedRowVersions(), 4);
    const QStringList expected{QStringLiteral("2|druhý|poznámka 2"), QStringLiteral("1|prvý nový|"),
                               QStringLiteral("3|tretí nový|x")};
    for (int r = 0; r < 3; ++r) {
        // Joins the three cells with bars; an empty cell's toString is empty, so record 1's
        // cleared note shows as nothing after the last bar.
        const QString row = QStringLiteral("%1|%2|%3")
                                .arg(p.value(r, 0).toString(), p.value(r, 1).toString(), p.value(r, 2).toString());
        QCOMPARE(row, expected.at(r));
    }
}

// The three rows cover lower-case FIELD attributes, the code page taken from LCID, and the 1252
// default when there is neither a declaration nor an LCID.
void DataPacketTest::xmlOfOtherWriters_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("FIELD attributes in lower case") << "lowercase_fields.xml"
                                                    << "Popis"
                                                    << "Biela doska";
    QTest::newRow("no declaration, code page of the LCID") << "codepage_lcid.xml"
                                                           << "Name"
                                                           << "Žltá doska";
    QTest::newRow("no declaration, no LCID: 1252") << "codepage_default.xml"
                                                   << "Name"
                                                   << "Café crème";
}

void DataPacketTest::xmlOfOtherWriters()
{
    QFETCH(QString, file);
    QFETCH(QString, column);
    QFETCH(QString, text);
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(file)), qPrintable(p.errorText()));
    const int c = p.columnIndex(column);
    QVERIFY(c >= 0);
    QCOMPARE(p.value(0, c).toString(), text);
    // Only the lower-case fixture also checks the attributes that its case change could hide.
    if (file.startsWith(u"lowercase")) {
        QVERIFY(p.columns().at(c).isTextBlob());                                  // subtype
        QCOMPARE(p.columns().at(p.columnIndex(QStringLiteral("Kod"))).width, 50); // width
        QCOMPARE(p.columns().at(0).flags, quint16(4));                            // required
    }
}

void DataPacketTest::blobHeadersRemovedInBothForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("compact") << "blob_headers.cds";
    QTest::newRow("XML") << "blob_headers.xml";
}

void DataPacketTest::blobHeadersRemovedInBothForms()
{
    QFETCH(QString, file);
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(file)), qPrintable(p.errorText()));
    // The Graphics cell keeps only the 10 bytes after its header.
    QCOMPARE(p.value(0, 1).toByteArray(), QByteArray("GIF89a\x01\x00\x01\x00", 10)); // Graphics
    // The TypedBinary cell, read through bytesValue, keeps the 3 bytes after its header.
    QCOMPARE(p.bytesValue(0, 2).toByteArray(), QByteArray("\x05\x06\x07"));          // TypedBinary
}

void DataPacketTest::nestedAdtAndArrayColumnsPassedOver()
{
    // An ADT, an array and a nested table holding an ADT, each followed by its descendants'
    // descriptions, which the header's column count and the parents' widths count: the
    // descendants are no columns, and every value after them reads right.
    TDataPacket p;
    QVERIFY2(p.loadFile(fixture(QStringLiteral("nested_columns.cds"))), qPrintable(p.errorText()));
    // The header counts the descendants too, but only 5 columns are exposed.
    QCOMPARE(p.columnCount(), 5);
    QCOMPARE(p.columns().at(1).children, 2);
    QCOMPARE(p.columns().at(2).children, 1);
    QCOMPARE(p.columns().at(3).children, 5);
    QCOMPARE(p.rowCount(), 2);
    QCOMPARE(p.value(0, 0).toInt(), 1);
    QCOMPARE(p.value(0, 4).toString(), QStringLiteral("prvý"));
    QCOMPARE(p.value(1, 0).toInt(), 2);
    QCOMPARE(p.value(1, 4).toString(), QStringLiteral("druhý"));
    // The nested table's cell is empty.
    QVERIFY(!p.value(0, 3).isValid());
}

void DataPacketTest::oversizedFileRefusedBeforeReading()
{
    // A sparse file just over the limit: refused by its size, nothing read or allocated.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Stock.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Resizing an empty file makes it sparse, so the test uses almost no disk and the reader must
    // refuse on the size alone.
    QVERIFY(f.resize(TDataPacket::MaxFileSize + 1));
    f.close();
    TDataPacket p;
    QVERIFY(!p.loadFile(f.fileName()));
    QVERIFY2(p.errorText().contains(QStringLiteral("príliš veľký")), qPrintable(p.errorText()));
}

// Each row pairs a broken input with a fragment the error text must contain, such as a row number,
// a count quoted from the header or a column name.
void DataPacketTest::brokenPacketsFailCleanly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("truncated in the last row") << "truncated.cds"
                                               << "riadok 3";
    QTest::newRow("only part of the header") << "header_only.cds"
                                             << "hlavička";
    QTest::newRow("wrong signature") << "bad_signature.cds"
                                     << "podpis";
    QTest::newRow("another file type") << "not_a_packet.cds"
                                       << "podpis";
    QTest::newRow("length past the end") << "overlong_length.cds"
                                         << "Popis";
    QTest::newRow("absurd row count") << "absurd_rows.cds"
                                      << "2147483647";
    QTest::newRow("absurd column count") << "absurd_columns.cds"
                                         << "65535";
    QTest::newRow("descriptions end before the header's row offset") << "misplaced_rows.cds"
                                                                     << "poškodený";
    QTest::newRow("header counts a row too few: bytes after the last row") << "short_row_count.cds"
                                                                           << "riadkom (2)";
    QTest::newRow("a value length one short: the rest of its row out of step") << "length_off_by_one.cds"
                                                                               << "2 bajtov";
    QTest::newRow("XML cut off") << "bad_xml.xml"
                                 << "XML";
    QTest::newRow("bad Base64") << "bad_base64.xml"
                                << "Base64";
    QTest::newRow("bad number in XML") << "bad_number.xml"
                                       << "18x0";
    QTest::newRow("XML of another kind") << "wrong_root.xml"
                                         << "DATAPACKET";
    // An empty file name selects an in-memory load of an empty array instead of a file.
    QTest::newRow("empty file") << ""
                                << "hlavička";
    // For a missing file the error text must name the file.
    QTest::newRow("missing file") << "no-such-file.cds"
                                  << "no-such-file.cds";
}

void DataPacketTest::brokenPacketsFailCleanly()
{
    QFETCH(QString, file);
    QFETCH(QString, errorPart);
    TDataPacket p;
    const bool ok = file.isEmpty() ? p.load(QByteArray()) : p.loadFile(fixture(file));
    QVERIFY(!ok);
    QVERIFY2(p.errorText().contains(errorPart), qPrintable(p.errorText()));
    // A failed load leaves no partial rows or columns behind.
    QCOMPARE(p.rowCount(), 0);
    QCOMPARE(p.columnCount(), 0);
}

void DataPacketTest::everyTruncationFailsCleanly()
{
    // Every cut of a packet is either refused or, where it ends exactly after a row, short.
    for (const QString &name :
         {fixture(QStringLiteral("small_stock.cds")), fixture(QStringLiteral("types.cds")),
          fixture(QStringLiteral("small_stock.xml")), sharedFixture(QStringLiteral("orders.cds"))}) {
        const QByteArray data = readAll(name);
        if (data.isEmpty()) continue;
        // Large files are cut every 37 bytes to bound the work; an 8000-byte packet then takes 217
        // loads instead of 8000.
        const qsizetype step = data.size() > 4000 ? 37 : 1;
        // Cuts run from the empty input up to one byte short of the full file, so the complete
        // packet is never loaded here.
        for (qsizetype n = 0; n < data.size(); n += step) {
            TDataPacket p;
            // Any cut that loads successfully fails the test, and every refused cut must carry an
            // error text.
            if (p.load(data.left(n))) QFAIL(qPrintable(QStringLiteral("%1 cut at %2 was accepted").arg(name).arg(n)));
            QVERIFY(!p.errorText().isEmpty());
        }
    }
}

void DataPacketTest::fileTextInMessagesEscaped_data()
{
    // A packet's bytes and the escaped text its error message must contain.
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("shown");
    TDataPacketWriter w;
    // The column name holds a line feed and the control character 0x01, which the message must
    // show as \n and \x01.
    w.addColumn(QStringLiteral("Po\npis\x01"), TDataPacket::CodeText16, 20);
    w.addRow({QStringLiteral("doska")});
    // Dropping the last two bytes breaks row 1, so the message names the row and the column.
    QTest::newRow("compact: a column name with a line feed and a control character")
        << w.toCompact().chopped(2) << QStringLiteral("riadok 1, Po\\npis\\x01");
    // Builds a minimal packet with one i4 field; the name and the value go in unescaped, so
    // character references such as &#10; reach the parser.
    const auto xml = [](const char *fieldName, const char *value) -> QByteArray {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                          "<FIELD attrname=\"Cena\" fieldname=\"") +
               fieldName + "\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW Cena=\"" + value +
               "\"/></ROWDATA></DATAPACKET>";
    };
    QTest::newRow("XML: a column name with a line feed and a direction override")
        << xml("Ce&#10;na&#x202E;", "12x") << QStringLiteral("„12x“ v stĺpci Ce\\nna\\u202e,");
    QTest::newRow("XML: a value with a line break and a tab")
        << xml("Cena", "1&#13;&#10;x&#9;") << QStringLiteral("„1\\r\\nx\\t“ v stĺpci Cena,");
    // 5000 nines and an x: the message quotes only the first 40 characters, followed by an
    // ellipsis.
    QTest::newRow("XML: a long value cut")
        << xml("Cena", QByteArray(5000, '9').append('x').constData()) << QStringLiteral("„%1…“").arg(QString(40, u'9'));
}

void DataPacketTest::fileTextInMessagesEscaped()
{
    // A damaged file's bytes must not break or forge the lines of the message that quotes them.
    QFETCH(QByteArray, packet);
    QFETCH(QString, shown);
    TDataPacket p;
    QVERIFY(!p.load(packet));
    QVERIFY2(p.errorText().contains(shown), qPrintable(p.errorText()));
    // No character of the message may be a control or format character, so escaping must cover
    // both categories.
    for (QChar ch : p.errorText())
        QVERIFY2(ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format,
                 qPrintable(p.errorText()));
}

void DataPacketTest::millionsOfEmptyCellsRefused()
{
    // Empty cells cost two bits in the file but a whole value in memory: a 4 MB packet of
    // nothing but empty marks would take gigabytes.
    TDataPacketWriter w;
    // 4000 columns × 4200 rows = 16.8 million empty cells; at two bits each that is about 4.2 MB
    // in the file.
    for (int c = 0; c < 4000; ++c)
        w.addColumn(QStringLiteral("C%1").arg(c), TDataPacket::CodeInt, 4);
    for (int r = 0; r < 4200; ++r)
        w.addRow({});
    TDataPacket p;
    // The reader must refuse the packet with the size message rather than allocate a value for
    // every cell.
    QVERIFY(!p.load(w.toCompact()));
    QVERIFY2(p.errorText().contains(QStringLiteral("príliš veľký")), qPrintable(p.errorText()));
}

void DataPacketTest::floatAsInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("integer");
    const double inf = std::numeric_limits<double>::infinity();
    // The integer part truncates toward zero: -12.75 gives -12.
    QTest::newRow("a price: its integer part") << -12.75 << true << qint64(-12);
    // -2^63 is exact in a double and equals the lowest qint64, so it is accepted.
    QTest::newRow("the lowest 64-bit integer") << -9223372036854775808.0 << true << std::numeric_limits<qint64>::min();
    // 2^63 is one above the highest qint64, so it is refused.
    QTest::newRow("just beyond 64 bits") << 9223372036854775808.0 << false << qint64(0);
    QTest::newRow("far beyond 64 bits") << 3.3e178 << false << qint64(0);
    QTest::newRow("far below") << -3.3e178 << false << qint64(0);
    QTest::newRow("infinite") << inf << false << qint64(0);
    QTest::newRow("minus infinite") << -inf << false << qint64(0);
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << qint64(0);
}

void DataPacketTest::floatAsInteger()
{
    // A float has no integer value outside 64 bits: it reads like an empty cell, not as whatever
    // the processor makes of it.
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(qint64, integer);
    TDataPacketWriter w;
    w.addColumn(QStringLiteral("Cena"), TDataPacket::CodeFloat, 8);
    w.addRow({value});
    w.addRow({QVariant()});
    TDataPacket p;
    QVERIFY2(p.load(w.toCompact()), qPrintable(p.errorText()));
    // valid starts as the opposite of the expected result, so the check proves that intValue
    // writes it.
    bool valid = !ok;
    QCOMPARE(p.intValue(0, 0, &valid), integer);
    QCOMPARE(valid, ok);
    // An empty cell gives 0 and clears valid, the same as a float out of range.
    QCOMPARE(p.intValue(1, 0, &valid), qint64(0));
    QVERIFY(!valid);
}

void DataPacketTest::writerRoundTrip_data()
{
    QTest::addColumn<bool>("xml");
    QTest::newRow("compact") << false;
    QTest::newRow("XML") << true;
}

void DataPacketTest::writerRoundTrip()
{
    QFETCH(bool, xml);
    TDataPacketWriter w;
    w.addColumn(QStringLiteral("Name"), TDataPacket::CodeText16, 40);
    w.addColumn(QStringLiteral("Short"), TDataPacket::CodeText8, 10);
    w.addColumn(QStringLiteral("Count"), TDataPacket::CodeInt, 2);
    w.addColumn(QStringLiteral("Big"), TDataPacket::CodeInt, 8);
    // The float column carries the Money subtype.
    w.addColumn(QStringLiteral("Price"), TDataPacket::CodeFloat, 8, QStringLiteral("Money"));
    w.addColumn(QStringLiteral("Day"), TDataPacket::CodeDate, 4);
    w.addColumn(QStringLiteral("Flag"), TDataPacket::CodeBool, 2);
    // Blob columns get width 0, and the subtype chooses wide text or binary.
    w.addColumn(QStringLiteral("Note"), TDataPacket::CodeBytes, 0, QStringLiteral("WideText"));
    w.addColumn(QStringLiteral("Data"), TDataPacket::CodeBytes, 0, QStringLiteral("Binary"));
    w.addProperty(QStringLiteral("LCID"), 0x041B);
    // Quotes and angle brackets test XML escaping, CR LF tests line breaks in the note, and the
    // data bytes include a zero byte.
    const QVector<QVariant> row1{QStringLiteral("Dub \"prírodný\" <18>"),
                                 QStringLiteral("abc"),
                                 -2,
                                 1LL << 40,
                                 12.25,
                                 QDate(2024, 2, 29),
                                 true,
                                 QStringLiteral("riadok 1\r\nriadok 2"),
                                 QByteArray("\x00\xff\x10", 3)};
    // Nine default QVariants, one per column, all empty.
    const QVector<QVariant> row2(9); // every cell empty
    w.addRow(row1);
    w.addRow(row2);
    // Status 2 makes this row a version that the reader leaves out, so droppedRowVersions is 1 and
    // only two rows remain.
    w.addRow({QStringLiteral("zmazaný")}, 2);
    TDataPacket p;
    QVERIFY2(p.load(xml ? w.toXml() : w.toCompact()), qPrintable(p.errorText()));
    QCOMPARE(p.isXml(), xml);
    QCOMPARE(p.rowCount(), 2);
    QCOMPARE(p.droppedRowVersions(), 1);
    for (int c = 0; c < row1.size(); ++c) {
        // Cells are compared through toString, so each type only has to convert to the same text.
        QCOMPARE(p.value(0, c).toString(), row1.at(c).toString());
        QVERIFY(!p.value(1, c).isValid());
    }
    // The binary cell is compared byte for byte as well.
    QCOMPARE(p.value(0, 8).toByteArray(), row1.at(8).toByteArray());
    // The 16-bit text column given width 40 reads back as 40 in XML but 80 in the compact form.
    QCOMPARE(p.columns().at(0).width, xml ? 40 : 80);
}

// Replays the fuzz corpus, found relative to TESTS_DATA_DIR, together with the fixtures in
// crashes.
void DataPacketTest::corpusAndCrashInputsReplay()
{
    // Inputs the fuzzer started from and every input that once crashed the reader.
    int count = 0;
    for (const QString &dir :
         {QStringLiteral(TESTS_DATA_DIR "/../../fuzz/corpus"), fixture(QStringLiteral("crashes"))}) {
        const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files);
        for (const QFileInfo &fi : files) {
            TDataPacket p;
            // An accepted input needs no further check, but a refused one must explain itself; a
            // crash would stop the whole run.
            if (!p.load(readAll(fi.filePath()))) QVERIFY2(!p.errorText().isEmpty(), qPrintable(fi.fileName()));
            ++count;
        }
    }
    // Fails when neither folder held a file, so a wrong path cannot pass unnoticed.
    QVERIFY(count > 0);
}

// Supplies main with a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(DataPacketTest)
#include "tst_datapacket.moc"
