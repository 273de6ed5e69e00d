/*
 * Reads data packets in a binary compact form and in an XML form into the columns, properties and
 * rows of a TDataPacket, and writes both forms from a TDataPacketWriter. load chooses the parser
 * by whether the first byte after an optional UTF-8 byte-order mark and blanks is '<'. Both
 * parsers report every format fault by throwing a ParseError whose text gives the position; load
 * catches it, empties the packet and keeps only the error text. A CellBudget in each parser caps
 * the number of values read. Rows marked deleted, or marked only as an original version, are
 * counted as dropped and are not kept.
 */
#include "core/DataPacket.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace
{

// The first four bytes of a compact packet, read little-endian; parse rejects any other value and
// toCompact writes this one.
constexpr quint32 PacketSignature = 0xBDE01996u;
// In a type word the low 16 bits hold the width and bits 16 to 21 hold the type code. With
// VaryingBit set, the low bits give the size of a length prefix (1, 2 or 4) instead. With ArrayBit
// set, a 4-byte element count comes before the elements.
constexpr quint32 VaryingBit = 0x00400000u;
constexpr quint32 ArrayBit = 0x00800000u;
// Signature 4, version 2, sub-version 2, column offset 4, column count 2, row count 4, flags 4 and
// row offset 2 bytes add up to 24, so the row offset sits at byte 22, where toCompact patches it.
constexpr qsizetype HeaderSize = 24;
// Julian day of the day before 0001-01-01: packet dates count days from 0001-01-01 as day 1.
constexpr qint64 DateEpochJulianDay = 1721425;
constexpr qint64 MsecsPerDay = 86400000;
// Only the compact parser cuts column names to this many characters; XML names are kept whole.
constexpr int MaxNameLength = 31;
// A value in memory is far larger than an empty mark in the file (a QVariant against two bits),
// so a packet of millions of empty cells could take gigabytes; stock lists have a few million
// cells at most.
constexpr qint64 MaxCells = 16 * 1024 * 1024;

// take subtracts first and then reports whether anything is left. A failed take leaves the budget
// negative, and every caller throws at once. Example: 100000 rows of 10 columns take 1,000,000 of
// the 16,777,216 cells.
struct CellBudget {
    qint64 left = MaxCells;
    bool take(qint64 n)
    {
        left -= n;
        return left >= 0;
    }
};

// The only exception the parsers throw for bad input; only load catches it.
struct ParseError {
    QString text;
};

// The status bits of a row version in a packet saved with pending changes.
enum RowStatus : quint8 { RowOriginal = 1, RowDeleted = 2, RowInserted = 4, RowModified = 8 };

// Both integer codes map to Integer and both text codes map to Text. Any code not listed gives
// Unknown, which familyName reports as "unknown".
TDataPacket::Family familyOfCode(int code)
{
    using F = TDataPacket::Family;
    switch (code) {
    case TDataPacket::CodeInt:
    case TDataPacket::CodeUInt:
        return F::Integer;
    case TDataPacket::CodeBool:
        return F::Boolean;
    case TDataPacket::CodeFloat:
        return F::Float;
    case TDataPacket::CodeBcd:
        return F::Bcd;
    case TDataPacket::CodeDate:
        return F::Date;
    case TDataPacket::CodeTime:
        return F::Time;
    case TDataPacket::CodeTimeStamp:
        return F::DateTime;
    case TDataPacket::CodeText8:
    case TDataPacket::CodeText16:
        return F::Text;
    case TDataPacket::CodeBytes:
        return F::Blob;
    case TDataPacket::CodeAdt:
    case TDataPacket::CodeArray:
    case TDataPacket::CodeTable:
        return F::Nested;
    default:
        return F::Unknown;
    }
}

// Day 1 is 0001-01-01, day 0 the day before, and negative counts go further back.
QDate dateFromDays(qint64 days)
{
    return QDate::fromJulianDay(DateEpochJulianDay + days);
}

// Whole days and the rest of the day are split by floor division, so negative values land on an
// earlier day. Example: -1 ms gives days -1 and rest 86399999, which is 23:59:59.999 on day -1.
// Fractions of a millisecond are truncated. Values that are not finite or larger than 1e17 in size
// give an invalid QDateTime, which keeps the day count far inside the qint64 range. The result is
// always UTC.
QDateTime dateTimeFromMsecs(double ms)
{
    if (!std::isfinite(ms) || std::fabs(ms) > 1e17) return {};
    const qint64 total = qint64(ms);
    qint64 days = total / MsecsPerDay;
    qint64 rest = total % MsecsPerDay;
    if (rest < 0) {
        rest += MsecsPerDay;
        --days;
    }
    return QDateTime(dateFromDays(days), QTime::fromMSecsSinceStartOfDay(int(rest)), Qt::UTC);
}

// The Windows code page of 8-bit texts, from the packet's locale (LCID), by its primary language.
QByteArray codePageOfLcid(int lcid)
{
    // Only the low ten bits choose the code page; every value not listed, a missing LCID among
    // them, falls back to windows-1252.
    switch (lcid & 0x3FF) {
    case 0x05:
    case 0x0E:
    case 0x15:
    case 0x18:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x24:
        return QByteArrayLiteral("windows-1250");
    case 0x02:
    case 0x19:
    case 0x22:
    case 0x23:
    case 0x2F:
        return QByteArrayLiteral("windows-1251");
    case 0x08:
        return QByteArrayLiteral("windows-1253");
    case 0x1F:
        return QByteArrayLiteral("windows-1254");
    default:
        return QByteArrayLiteral("windows-1252");
    }
}

// Falls back to Latin-1 when there is no decoder or the decoder is invalid, for example one that
// was default-constructed or one whose code page name QStringDecoder does not support.
QString textOf(QByteArrayView bytes, QStringDecoder *decoder)
{
    if (decoder && decoder->isValid()) return decoder->decode(bytes);
    return QString::fromLatin1(bytes);
}

// Reads little-endian UTF-16 whatever the host order; an odd last byte is dropped, because n is
// half the size rounded down.
QString utf16Text(QByteArrayView bytes)
{
    const qsizetype n = bytes.size() / 2;
    QString s(n, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.data(), n, s.data());
    return s;
}

// Names of columns and properties are 8-bit; UTF-8 when they are valid UTF-8, else Latin-1.
QString nameText(const QByteArray &bytes)
{
    // The decoder is stateless and checked after the whole name is decoded, so one invalid byte
    // sends the entire name through Latin-1 and no replacement characters appear.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (utf8.hasError()) s = QString::fromLatin1(bytes);
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Compact form

class PacketParser
{
    // Translated error texts use the TDataPacket context.
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    // Keeps only a pointer into data, so data must stay alive until parse returns; load uses the
    // parser only as a temporary inside its own call.
    PacketParser(const QByteArray &data, TDataPacket &packet)
        : m_p(reinterpret_cast<const uchar *>(data.constData())), m_size(data.size()), m_packet(packet)
    {
    }

    void parse();

private:
    struct ColumnLayout {
        quint32 typeWord = 0;
    };

    qsizetype remaining() const { return m_size - m_pos; }
    // Where the parser is, for error texts; formed only when an error is raised.
    enum class Section { Header, Column, PacketProperties, Row };
    QString where() const;
    // The only bounds check: u8, u16, u32 and take read without checking, so each of them must
    // come after a need that covers its bytes. A negative n, such as a bad length, fails like a
    // short file. The error text gives where() and the byte offset.
    void need(qsizetype n)
    {
        if (n < 0 || remaining() < n)
            throw ParseError{tr("Súbor končí predčasne (%1, bajt %2).").arg(where()).arg(m_pos)};
    }
    quint8 u8() { return m_p[m_pos++]; }
    quint16 u16()
    {
        const quint16 v = qFromLittleEndian<quint16>(m_p + m_pos);
        m_pos += 2;
        return v;
    }
    quint32 u32()
    {
        const quint32 v = qFromLittleEndian<quint32>(m_p + m_pos);
        m_pos += 4;
        return v;
    }
    QByteArray take(qsizetype n)
    {
        QByteArray b(reinterpret_cast<const char *>(m_p + m_pos), n);
        m_pos += n;
        return b;
    }

    // The name length is one byte, so a name has at most 255 bytes.
    QString readName();
    QVector<TDataPacket::Property> readProperties();
    QVariant readValue(quint32 typeWord, const TDataPacket::Column *column);
    QVariant readSingle(quint32 typeWord, const TDataPacket::Column *column);
    QVariant decode(int code, QByteArrayView bytes, bool varying, const TDataPacket::Column *column);

    const uchar *m_p;
    qsizetype m_size;
    qsizetype m_pos = 0;
    TDataPacket &m_packet;
    // One type word per column, in the same order as m_packet.m_columns, so that rows can be
    // decoded by column index.
    QVector<quint32> m_typeWords;
    // Stays default-constructed, and so invalid, until the packet properties are read. Texts in
    // column and packet properties are therefore decoded as Latin-1, and only row texts use the
    // LCID code page.
    QStringDecoder m_decoder;
    CellBudget m_cells;
    Section m_section = Section::Header;
    qsizetype m_index = 0;           // column or row number, from 1
    // Set only while a value is read and reset to null afterwards, so where() names the column or
    // property only for errors inside a value.
    const QString *m_name = nullptr; // the column or property being read
};

QString PacketParser::where() const
{
    QString s;
    switch (m_section) {
    case Section::Header:
        s = tr("hlavička");
        break;
    case Section::Column:
        s = tr("stĺpec %1").arg(m_index);
        break;
    case Section::PacketProperties:
        s = tr("vlastnosti paketu");
        break;
    case Section::Row:
        s = tr("riadok %1").arg(m_index);
        break;
    }
    if (m_name) s += QStringLiteral(", ") + *m_name;
    return s;
}

QString PacketParser::readName()
{
    need(1);
    const int n = u8();
    need(n);
    return nameText(take(n));
}

// The count check rejects an impossible count before anything is reserved. Example: a count of
// 1000 with 4000 bytes left needs at least 5000 bytes and throws. Property values are read without
// a column, so 8-bit texts stop at their first NUL.
QVector<TDataPacket::Property> PacketParser::readProperties()
{
    need(2);
    const int count = u16();
    // A property takes at least its name length and its type word.
    if (qsizetype(count) * 5 > remaining())
        throw ParseError{tr("Počet vlastností (%1) presahuje dĺžku súboru (%2).").arg(count).arg(where())};
    QVector<TDataPacket::Property> props;
    props.reserve(count);
    for (int i = 0; i < count; ++i) {
        TDataPacket::Property p;
        p.name = readName();
        need(4);
        const quint32 typeWord = u32();
        m_name = &p.name;
        p.value = readValue(typeWord, nullptr);
        m_name = nullptr;
        props << p;
    }
    return props;
}

// A varying element takes at least its length prefix (at least 1 byte), while a fixed element
// takes its width. A fixed width of zero is rejected, because then the count could not be bounded
// by the remaining bytes. Example: 10 fixed elements of width 4 need 40 bytes left. The count is
// charged to the cell budget before reserving, and each element is read with ArrayBit cleared,
// using the same code and width.
QVariant PacketParser::readValue(quint32 typeWord, const TDataPacket::Column *column)
{
    if (!(typeWord & ArrayBit)) return readSingle(typeWord, column);
    // An array: a 4-byte element count, then the elements.
    need(4);
    const qint32 count = qint32(u32());
    const int width = int(typeWord & 0xFFFF);
    const qsizetype minElement = (typeWord & VaryingBit) ? std::max(width, 1) : width;
    if (count < 0 || minElement == 0 || qsizetype(count) * minElement > remaining())
        throw ParseError{tr("Chybná dĺžka poľa (%1).").arg(where())};
    QVariantList list;
    if (!m_cells.take(count)) throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
    list.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        list << readSingle(typeWord & ~ArrayBit, column);
    return list;
}

// For a varying value the width is the prefix size: 1, 2 or 4 bytes, and any other size throws. A
// negative 4-byte length gives a null value after only the prefix is consumed. For a fixed value
// the width is the length. The returned bytes point into the input buffer and are copied or
// decoded by decode.
QVariant PacketParser::readSingle(quint32 typeWord, const TDataPacket::Column *column)
{
    const int width = int(typeWord & 0xFFFF);
    const int code = int((typeWord >> 16) & 0x3F);
    const bool varying = typeWord & VaryingBit;
    qsizetype length = width;
    if (varying) {
        need(width);
        switch (width) {
        case 1:
            length = u8();
            break;
        case 2:
            length = u16();
            break;
        case 4: {
            const qint32 n = qint32(u32());
            if (n < 0) return {}; // a negative length means no data
            length = n;
            break;
        }
        default:
            throw ParseError{tr("Neznáma šírka dĺžky hodnoty: %1 (%2).").arg(width).arg(where())};
        }
        if (length > remaining())
            throw ParseError{tr("Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).").arg(length).arg(where())};
    }
    need(length);
    const QByteArrayView bytes(m_p + m_pos, length);
    m_pos += length;
    return decode(code, bytes, varying, column);
}

// Sizes that do not fit a case, such as a 3-byte integer or a 2-byte date, and codes without a
// case, such as BCD and the nested types, return the raw bytes. An 8-byte unsigned value stays
// qulonglong; all other integers become qlonglong. A boolean is true if any byte is nonzero, so an
// empty value gives false. A time outside one day gives an invalid QTime.
QVariant PacketParser::decode(int code, QByteArrayView b, bool varying, const TDataPacket::Column *column)
{
    const char *d = b.constData();
    const qsizetype n = b.size();
    switch (code) {
    case TDataPacket::CodeInt:
        switch (n) {
        case 1:
            return qlonglong(qint8(d[0]));
        case 2:
            return qlonglong(qFromLittleEndian<qint16>(d));
        case 4:
            return qlonglong(qFromLittleEndian<qint32>(d));
        case 8:
            return qlonglong(qFromLittleEndian<qint64>(d));
        }
        break;
    case TDataPacket::CodeUInt:
        switch (n) {
        case 1:
            return qlonglong(quint8(d[0]));
        case 2:
            return qlonglong(qFromLittleEndian<quint16>(d));
        case 4:
            return qlonglong(qFromLittleEndian<quint32>(d));
        case 8:
            return qulonglong(qFromLittleEndian<quint64>(d));
        }
        break;
    case TDataPacket::CodeBool:
        return std::any_of(b.begin(), b.end(), [](char c) { return c != '\0'; });
    case TDataPacket::CodeFloat:
        if (n == 8) return qFromLittleEndian<double>(d);
        if (n == 4) return double(qFromLittleEndian<float>(d));
        break;
    case TDataPacket::CodeDate:
        if (n == 4) return dateFromDays(qFromLittleEndian<qint32>(d));
        break;
    case TDataPacket::CodeTime:
        if (n == 4) {
            const qint32 ms = qFromLittleEndian<qint32>(d);
            return ms >= 0 && ms < MsecsPerDay ? QTime::fromMSecsSinceStartOfDay(ms) : QTime();
        }
        break;
    case TDataPacket::CodeTimeStamp:
        if (n == 8) return dateTimeFromMsecs(qFromLittleEndian<double>(d));
        break;
    case TDataPacket::CodeText8: {
        QByteArrayView t = b;
        // Varying column texts keep embedded NULs.
        if (!varying || !column) // fixed fields and property values end at their first NUL
            t = t.first(std::find(t.begin(), t.end(), '\0') - t.begin());
        return textOf(t, &m_decoder);
    }
    case TDataPacket::CodeText16:
        return utf16Text(b);
    case TDataPacket::CodeBytes:
        // Text subtypes decode the blob as text. A Graphics blob loses its 8-byte header only when
        // the stored size matches the rest: 108 bytes with size 100 return the last 100 bytes, and
        // otherwise the whole blob is kept.
        if (column) {
            const QString sub = column->subtype;
            if (sub.compare(QLatin1String("WideText"), Qt::CaseInsensitive) == 0) return utf16Text(b);
            if (sub.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) return textOf(b, &m_decoder);
            // A picture blob starts with a small header of its own: 01 00 00 01 and the size.
            if (sub.compare(QLatin1String("Graphics"), Qt::CaseInsensitive) == 0 && n >= 8 &&
                b.startsWith(QByteArrayLiteral("\x01\x00\x00\x01")) &&
                qFromLittleEndian<quint32>(d + 4) == quint32(n - 8))
                return b.sliced(8).toByteArray();
        }
        return b.toByteArray();
    default:
        break;
    }
    return b.toByteArray(); // a type the program does not interpret: its raw bytes
}

// Only versions 1 and 2 are accepted, and flags bit 0 must be set. The columns are read from the
// offset in the header, and the row offset is skipped. Columns come first, then packet properties,
// then the code page from LCID, then rows; this order is needed because the decoder is only valid
// for rows.
void PacketParser::parse()
{
    need(HeaderSize);
    if (u32() != PacketSignature) throw ParseError{tr("Súbor nie je dátový paket (chybný podpis).")};
    const quint16 version = u16();
    u16(); // sub-version
    if (version < 1 || version > 2) throw ParseError{tr("Nepodporovaná verzia paketu %1.").arg(version)};
    const quint32 columnsAt = u32();
    const int columnCount = u16();
    const quint32 rowCount = u32();
    const quint32 flags = u32();
    u16(); // offset of the rows; the descriptions before them tell the same
    if (!(flags & 1)) throw ParseError{tr("Paket neobsahuje popis stĺpcov.")};
    if (columnsAt < HeaderSize || columnsAt > quint32(m_size))
        throw ParseError{tr("Chybná poloha popisu stĺpcov (%1).").arg(columnsAt)};
    m_pos = columnsAt;

    // A column description takes at least 9 bytes: name length, type word, flags, property count.
    if (qsizetype(columnCount) * 9 > remaining())
        throw ParseError{tr("Počet stĺpcov (%1) presahuje dĺžku súboru.").arg(columnCount)};
    m_packet.m_columns.reserve(columnCount);
    m_typeWords.reserve(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        m_section = Section::Column;
        m_index = c + 1;
        TDataPacket::Column col;
        col.name = readName().left(MaxNameLength);
        need(8);
        const quint32 typeWord = u32();
        col.flags = u16();
        col.typeCode = int((typeWord >> 16) & 0x3F);
        col.family = familyOfCode(col.typeCode);
        col.varying = typeWord & VaryingBit;
        col.array = typeWord & ArrayBit;
        // A varying column has no width in its type word, so it starts at 0 and takes the WIDTH
        // property if there is one.
        col.width = col.varying ? 0 : int(typeWord & 0xFFFF);
        for (const TDataPacket::Property &p : readProperties()) {
            if (p.name == QLatin1String("SUBTYPE"))
                col.subtype = p.value.toString();
            else if (p.name == QLatin1String("WIDTH"))
                col.width = p.value.toInt();
        }
        m_packet.m_columns << col;
        m_typeWords << typeWord;
    }

    m_section = Section::PacketProperties;
    m_packet.m_properties = readProperties();
    m_decoder = QStringDecoder(codePageOfLcid(m_packet.property(QStringLiteral("LCID")).toInt()).constData(),
                               QStringDecoder::Flag::Stateless);

    // Each row is a status byte followed by 2-bit marks, four columns to a byte. Example: 10
    // columns need 3 mark bytes, so a row takes at least 4 bytes, and 1000 remaining bytes allow
    // at most 250 rows.
    const qsizetype markBytes = (columnCount + 3) / 4;
    const qsizetype minRow = 1 + markBytes;
    if (qsizetype(rowCount) > remaining() / minRow)
        throw ParseError{tr("Počet riadkov (%1) presahuje dĺžku súboru.").arg(rowCount)};
    if (!m_cells.take(qint64(rowCount) * columnCount))
        throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
    m_packet.m_rows.reserve(qsizetype(rowCount));
    QVector<QVariant> original;
    for (quint32 r = 0; r < rowCount; ++r) {
        m_section = Section::Row;
        m_index = r + 1;
        need(minRow);
        const quint8 status = u8();
        const uchar *marks = m_p + m_pos;
        m_pos += markBytes;
        QVector<QVariant> values(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            // Mark 0 means a value follows. Mark 2 in a modified row copies the value from the
            // last original row, or gives null if there is none. Any other mark leaves the cell
            // null and reads nothing.
            const int mark = (marks[c / 4] >> (2 * (c % 4))) & 3;
            if (mark == 0) {
                m_name = &m_packet.m_columns.at(c).name;
                values[c] = readValue(m_typeWords.at(c), &m_packet.m_columns.at(c));
                m_name = nullptr;
            } else if (mark == 2 && (status & RowModified))
                values[c] = original.value(c); // unchanged since the original version
        }
        // Only a status equal to RowOriginal alone is kept aside as the base for the next modified
        // row; status bits combined with it do not count. Deleted and original rows add to
        // m_dropped and are not kept.
        if (status & RowDeleted) {
            ++m_packet.m_dropped;
        } else if (status == RowOriginal) {
            original = values;
            ++m_packet.m_dropped;
        } else {
            m_packet.m_rows << values;
        }
    }
    // Bytes after the last row are not read; their number is kept in m_trailing.
    m_packet.m_trailing = remaining();
}

// ---------------------------------------------------------------------------------------------
// XML form

class XmlPacketParser
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    // m_attrNames runs parallel to the packet's columns and holds each FIELD's attrname. ROW
    // attributes are matched by attrname, while the column name prefers fieldname.
    XmlPacketParser(const QByteArray &data, TDataPacket &packet) : m_xml(data), m_packet(packet) {}
    void parse();

private:
    void readMetadata();
    void readFields();
    void readRows();
    QVariant valueOf(const TDataPacket::Column &col, QStringView text, int row) const;
    // Adds the reader's current line and column to the text and always throws.
    [[noreturn]] void fail(const QString &text) const;
    void check() const
    {
        if (m_xml.hasError()) fail(m_xml.errorString());
    }

    QXmlStreamReader m_xml;
    TDataPacket &m_packet;
    CellBudget m_cells;
    QVector<QString> m_attrNames;
};

void XmlPacketParser::fail(const QString &text) const
{
    throw ParseError{
        tr("Chybný XML paket: %1 (riadok %2, stĺpec %3).").arg(text).arg(m_xml.lineNumber()).arg(m_xml.columnNumber())};
}

// The root must be DATAPACKET. Children may appear in any order, but ROWDATA before any METADATA
// throws, and unknown children are skipped. Because readNextStartElement also stops on a reader
// error, check runs after each loop, so that a broken document is not taken as a finished one.
void XmlPacketParser::parse()
{
    if (!m_xml.readNextStartElement()) {
        check();
        fail(tr("chýba koreňový prvok"));
    }
    if (m_xml.name() != QLatin1String("DATAPACKET")) fail(tr("koreňový prvok nie je DATAPACKET"));
    bool haveMetadata = false;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("METADATA")) {
            readMetadata();
            haveMetadata = true;
        } else if (m_xml.name() == QLatin1String("ROWDATA")) {
            if (!haveMetadata) fail(tr("údaje pred popisom stĺpcov"));
            readRows();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    check();
    if (!haveMetadata) fail(tr("chýba popis stĺpcov (METADATA)"));
    // Nothing may follow the root element but comments and blanks.
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        check();
        if (m_xml.isStartElement()) fail(tr("údaje za koncom paketu"));
    }
}

// Each PARAMS attribute becomes a packet property: a value that parses as an integer is stored as
// a number, for example "12" becomes 12, and any other value is stored as text, for example "x".
void XmlPacketParser::readMetadata()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("FIELDS")) {
            readFields();
        } else if (m_xml.name() == QLatin1String("PARAMS")) {
            for (const QXmlStreamAttribute &a : m_xml.attributes()) {
                bool ok = false;
                const qlonglong n = a.value().toLongLong(&ok);
                m_packet.m_properties << TDataPacket::Property{a.name().toString(),
                                                               ok ? QVariant(n) : QVariant(a.value().toString())};
            }
            m_xml.skipCurrentElement();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    check();
}

// Types are found in the table below. An unlisted fieldtype keeps the Column defaults for type and
// width, and a WIDTH attribute overrides the width from the table. readonly and required set flags
// 2 and 4 only when their value is exactly "true". A FIELD without attrname throws, and nested
// field descriptions are skipped.
void XmlPacketParser::readFields()
{
    struct TypeName {
        const char *name;
        int code;
        int width;
    };
    // Both spellings of the timestamp type are accepted; the writer emits "datetime".
    static const TypeName types[] = {
        {"i1", TDataPacket::CodeInt, 1},
        {"i2", TDataPacket::CodeInt, 2},
        {"i4", TDataPacket::CodeInt, 4},
        {"i8", TDataPacket::CodeInt, 8},
        {"ui1", TDataPacket::CodeUInt, 1},
        {"ui2", TDataPacket::CodeUInt, 2},
        {"ui4", TDataPacket::CodeUInt, 4},
        {"ui8", TDataPacket::CodeUInt, 8},
        {"boolean", TDataPacket::CodeBool, 2},
        {"r8", TDataPacket::CodeFloat, 8},
        {"r4", TDataPacket::CodeFloat, 4},
        {"fixed", TDataPacket::CodeBcd, 0},
        {"fixedFMT", TDataPacket::CodeBcd, 0},
        {"date", TDataPacket::CodeDate, 4},
        {"time", TDataPacket::CodeTime, 4},
        {"datetime", TDataPacket::CodeTimeStamp, 8},
        {"dateTime", TDataPacket::CodeTimeStamp, 8},
        {"string", TDataPacket::CodeText8, 0},
        {"string.uni", TDataPacket::CodeText16, 0},
        {"bin.hex", TDataPacket::CodeBytes, 0},
        {"nested", TDataPacket::CodeTable, 0},
    };
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("FIELD")) {
            m_xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attrs = m_xml.attributes();
        TDataPacket::Column col;
        const QString attrName = attrs.value(QLatin1String("attrname")).toString();
        const QString fieldName = attrs.value(QLatin1String("fieldname")).toString();
        if (attrName.isEmpty()) fail(tr("stĺpec bez mena"));
        col.name = fieldName.isEmpty() ? attrName : fieldName;
        const QStringView type = attrs.value(QLatin1String("fieldtype"));
        for (const TypeName &t : types) {
            if (type == QLatin1String(t.name)) {
                col.typeCode = t.code;
                col.width = t.width;
                break;
            }
        }
        col.family = familyOfCode(col.typeCode);
        col.varying = col.typeCode == TDataPacket::CodeText8 || col.typeCode == TDataPacket::CodeText16 ||
                      col.typeCode == TDataPacket::CodeBytes;
        if (attrs.hasAttribute(QLatin1String("WIDTH"))) col.width = attrs.value(QLatin1String("WIDTH")).toInt();
        col.subtype = attrs.value(QLatin1String("SUBTYPE")).toString();
        if (attrs.value(QLatin1String("readonly")) == QLatin1String("true")) col.flags |= 2;
        if (attrs.value(QLatin1String("required")) == QLatin1String("true")) col.flags |= 4;
        m_packet.m_columns << col;
        m_attrNames << attrName;
        m_xml.skipCurrentElement(); // nested tables describe their own fields inside
    }
    check();
}

// bad throws, and its declared QVariant return type lets it stand in the ternaries below; the
// error quotes at most 40 characters of the value.
QVariant XmlPacketParser::valueOf(const TDataPacket::Column &col, QStringView text, int row) const
{
    auto bad = [&]() -> QVariant {
        throw ParseError{
            tr("Chybná hodnota „%1“ v stĺpci %2, riadok %3.").arg(text.left(40).toString(), col.name).arg(row)};
    };
    bool ok = true;
    switch (col.typeCode) {
    case TDataPacket::CodeInt:
    case TDataPacket::CodeUInt: {
        // A signed parse comes first, and the unsigned parse is the fallback for values above the
        // qint64 range, for example 18446744073709551615.
        const qlonglong v = text.trimmed().toLongLong(&ok);
        if (ok) return v;
        const qulonglong u = text.trimmed().toULongLong(&ok);
        return ok ? QVariant(u) : bad();
    }
    case TDataPacket::CodeFloat: {
        const double v = text.trimmed().toDouble(&ok);
        return ok ? QVariant(v) : bad();
    }
    case TDataPacket::CodeBool:
        if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) return true;
        if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) return false;
        return bad();
    case TDataPacket::CodeDate: {
        // Only the first eight characters are read, as yyyyMMdd; anything after them is ignored.
        const QDate d = QDate::fromString(text.left(8).toString(), QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : bad();
    }
    case TDataPacket::CodeTime:
    case TDataPacket::CodeTimeStamp: {
        // Dates as yyyyMMdd, times as hh:mm:ss with optional milliseconds, joined by T.
        QString s = text.toString();
        QDate d;
        if (col.typeCode == TDataPacket::CodeTimeStamp) {
            d = QDate::fromString(s.left(8), QStringLiteral("yyyyMMdd"));
            if (!d.isValid()) return bad();
            s = s.mid(8);
            if (s.startsWith(u'T')) s.remove(0, 1);
        }
        // All digits of the time part are gathered and padded or cut to nine digits, in the order
        // hhmmssmmm. Example: "14:30:05.5" gives 1430055, padded to 143005500, which is
        // 14:30:05.500. A time part with no digits gives midnight.
        QString digits;
        for (QChar ch : std::as_const(s))
            if (ch.isDigit()) digits += ch;
        QTime t(0, 0);
        if (!digits.isEmpty()) {
            digits = digits.leftJustified(9, u'0').left(9);
            t = QTime(digits.mid(0, 2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt(),
                      digits.mid(6, 3).toInt());
            if (!t.isValid()) return bad();
        }
        if (col.typeCode == TDataPacket::CodeTime) return t;
        return QDateTime(d, t, Qt::UTC);
    }
    case TDataPacket::CodeText8:
    case TDataPacket::CodeText16:
        return text.toString();
    case TDataPacket::CodeBytes: {
        if (col.isTextBlob()) return text.toString();
        // Blanks and line breaks are removed first. Decoding is strict, and the cleaned text must
        // also be a multiple of four characters long.
        QByteArray b64 = text.toLatin1();
        b64.replace(' ', QByteArray())
            .replace('\n', QByteArray())
            .replace('\r', QByteArray())
            .replace('\t', QByteArray());
        auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || (b64.size() % 4) != 0)
            throw ParseError{tr("Chybné kódovanie Base64 v stĺpci %1, riadok %2.").arg(col.name).arg(row)};
        return *decoded;
    }
    default:
        return text.toString();
    }
}

// Each ROW attribute is matched to its column by attrname. Unknown attributes are ignored, and
// columns without an attribute stay null. When two columns share an attrname, the hash keeps the
// later one, so only that column receives values. Each row charges at least one cell, so packets
// with no columns are also bounded. Original versions are dropped here without being merged into
// modified rows.
void XmlPacketParser::readRows()
{
    QHash<QString, int> byAttr;
    for (int i = 0; i < m_attrNames.size(); ++i)
        byAttr.insert(m_attrNames.at(i), i);
    const int columnCount = m_packet.m_columns.size();
    int rowNumber = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("ROW")) {
            m_xml.skipCurrentElement();
            continue;
        }
        ++rowNumber;
        if (!m_cells.take(qMax(columnCount, 1)))
            throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
        QVector<QVariant> values(columnCount);
        int status = 0;
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            if (a.name() == QLatin1String("RowState")) {
                status = a.value().toInt();
                continue;
            }
            const int c = byAttr.value(a.name().toString(), -1);
            if (c >= 0) values[c] = valueOf(m_packet.m_columns.at(c), a.value(), rowNumber);
        }
        m_xml.skipCurrentElement(); // rows of nested tables
        if ((status & RowDeleted) || status == RowOriginal)
            ++m_packet.m_dropped;
        else
            m_packet.m_rows << values;
    }
    check();
}

// ---------------------------------------------------------------------------------------------

bool TDataPacket::Column::isTextBlob() const
{
    return family == Family::Blob && (subtype.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0 ||
                                      subtype.compare(QLatin1String("WideText"), Qt::CaseInsensitive) == 0);
}

// Also resets m_xml, so a packet that has been cleared reports the compact form.
void TDataPacket::clear()
{
    m_columns.clear();
    m_properties.clear();
    m_rows.clear();
    m_error.clear();
    m_dropped = 0;
    m_trailing = 0;
    m_xml = false;
}

// An empty input goes to the compact parser and fails on its header. After a ParseError, m_xml
// still tells which form failed. After a failure, only the error text remains, and m_xml too after
// a ParseError.
bool TDataPacket::load(const QByteArray &data)
{
    clear();
    try {
        // The XML form starts with its declaration or the root element, after optional blanks
        // and a byte-order mark; anything else has to be the compact form.
        qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
            ++i;
        if (i < data.size() && data[i] == '<') {
            m_xml = true;
            XmlPacketParser(data, *this).parse();
        } else {
            PacketParser(data, *this).parse();
        }
        return true;
    } catch (const ParseError &e) {
        const bool xml = m_xml;
        clear();
        m_xml = xml;
        m_error = e.text;
    } catch (const std::bad_alloc &) {
        clear();
        m_error = tr("Nedostatok pamäte na načítanie paketu.");
    }
    return false;
}

// An open failure empties the packet and records the file name with the reason; otherwise the
// whole file is read into memory and passed to load.
bool TDataPacket::loadFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        clear();
        m_error = tr("Súbor %1 sa nedá otvoriť: %2").arg(fileName, f.errorString());
        return false;
    }
    return load(f.readAll());
}

// A linear, case-sensitive search that returns the first matching column, or -1 when none matches.
int TDataPacket::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name == name) return i;
    return -1;
}

// Returns the first property with that name, or an invalid QVariant, which toInt turns into 0.
QVariant TDataPacket::property(const QString &name) const
{
    for (const Property &p : m_properties)
        if (p.name == name) return p.value;
    return {};
}

QString TDataPacket::familyName(Family family)
{
    switch (family) {
    case Family::Integer:
        return QStringLiteral("integer");
    case Family::Float:
        return QStringLiteral("float");
    case Family::Boolean:
        return QStringLiteral("boolean");
    case Family::Date:
        return QStringLiteral("date");
    case Family::Time:
        return QStringLiteral("time");
    case Family::DateTime:
        return QStringLiteral("timestamp");
    case Family::Bcd:
        return QStringLiteral("bcd");
    case Family::Text:
        return QStringLiteral("text");
    case Family::Blob:
        return QStringLiteral("blob");
    case Family::Nested:
        return QStringLiteral("nested");
    case Family::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace
{

// The same three codes the XML parser treats as varying.
bool isVaryingCode(int code)
{
    return code == TDataPacket::CodeText8 || code == TDataPacket::CodeText16 || code == TDataPacket::CodeBytes;
}

// The size of the length in front of a varying value: what the declared size needs.
int lengthPrefixSize(int code, int width)
{
    if (code == TDataPacket::CodeBytes) return 4;
    const int maxBytes = code == TDataPacket::CodeText16 ? 2 * width : width;
    return maxBytes > 0 && maxBytes < 256 ? 1 : 2;
}

// For varying codes the low bits carry the prefix size, as readSingle expects, and the width
// travels as a WIDTH property instead.
quint32 typeWordOf(int code, int width)
{
    if (isVaryingCode(code)) return VaryingBit | (quint32(code) << 16) | quint32(lengthPrefixSize(code, width));
    return (quint32(code) << 16) | quint32(width & 0xFFFF);
}

template <typename T> void put(QByteArray &out, T v)
{
    char b[sizeof(T)];
    qToLittleEndian<T>(v, b);
    out.append(b, sizeof(T));
}

// Cut to 255 bytes because readName reads a one-byte length.
void putName(QByteArray &out, const QString &name)
{
    const QByteArray b = name.toUtf8().left(255);
    out.append(char(b.size()));
    out.append(b);
}

QByteArray utf16Bytes(const QString &s)
{
    QByteArray b;
    b.reserve(s.size() * 2);
    for (QChar ch : s)
        put<quint16>(b, ch.unicode());
    return b;
}

// Written as a varying 8-bit text with a 2-byte length that counts the added NUL. The parser reads
// property values without a column and so stops at that NUL.
void putTextProperty(QByteArray &out, const char *name, const QString &value)
{
    putName(out, QString::fromLatin1(name));
    put<quint32>(out, VaryingBit | (quint32(TDataPacket::CodeText8) << 16) | 2);
    const QByteArray b = value.toLatin1() + '\0'; // real writers count a trailing NUL
    put<quint16>(out, quint16(b.size()));
    out.append(b);
}

// Codes without a case, BCD and nested among them, are written as bin.hex.
const char *xmlTypeName(int code, int width)
{
    switch (code) {
    case TDataPacket::CodeInt:
        return width == 1 ? "i1" : width == 2 ? "i2" : width == 8 ? "i8" : "i4";
    case TDataPacket::CodeUInt:
        return width == 1 ? "ui1" : width == 2 ? "ui2" : width == 8 ? "ui8" : "ui4";
    case TDataPacket::CodeBool:
        return "boolean";
    case TDataPacket::CodeFloat:
        return width == 4 ? "r4" : "r8";
    case TDataPacket::CodeDate:
        return "date";
    case TDataPacket::CodeTime:
        return "time";
    case TDataPacket::CodeTimeStamp:
        return "datetime";
    case TDataPacket::CodeText8:
        return "string";
    case TDataPacket::CodeText16:
        return "string.uni";
    default:
        return "bin.hex";
    }
}

bool isTextSubtype(const QString &subtype)
{
    return subtype.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0 ||
           subtype.compare(QLatin1String("WideText"), Qt::CaseInsensitive) == 0;
}

} // namespace

void TDataPacketWriter::addColumn(const QString &name, int code, int width, const QString &subtype)
{
    m_columns.append({name, code, width, subtype});
}

// status becomes the row's status byte. Each set bit in unchanged marks that column with mark 2
// and writes no value; only the first 64 columns can be marked.
void TDataPacketWriter::addRow(const QVector<QVariant> &values, quint8 status, quint64 unchanged)
{
    m_rows.append({values, status, unchanged});
}

// Writes version 1 with the columns right after the 24-byte header. The flags are 3, which
// includes bit 0 that parse requires. Each column carries only SUBTYPE and, for sized texts, WIDTH
// as a 2-byte unsigned byte size, twice the width for UTF-16. Packet properties are 4-byte signed
// integers.
QByteArray TDataPacketWriter::toCompact() const
{
    QByteArray out;
    put<quint32>(out, PacketSignature);
    put<quint16>(out, 1);
    put<quint16>(out, 0);
    put<quint32>(out, quint32(HeaderSize));
    put<quint16>(out, quint16(m_columns.size()));
    put<quint32>(out, quint32(m_rows.size()));
    put<quint32>(out, 3);
    put<quint16>(out, 0); // offset of the rows, filled in below
    for (const ColumnDef &c : m_columns) {
        putName(out, c.name);
        put<quint32>(out, typeWordOf(c.code, c.width));
        put<quint16>(out, 0);
        const bool hasWidth = isVaryingCode(c.code) && c.code != TDataPacket::CodeBytes && c.width > 0;
        put<quint16>(out, quint16(int(hasWidth) + int(!c.subtype.isEmpty())));
        if (!c.subtype.isEmpty()) putTextProperty(out, "SUBTYPE", c.subtype);
        if (hasWidth) {
            putName(out, QStringLiteral("WIDTH"));
            put<quint32>(out, (quint32(TDataPacket::CodeUInt) << 16) | 2);
            put<quint16>(out, quint16(c.code == TDataPacket::CodeText16 ? 2 * c.width : c.width));
        }
    }
    put<quint16>(out, quint16(m_properties.size()));
    for (const auto &p : m_properties) {
        putName(out, p.first);
        put<quint32>(out, (quint32(TDataPacket::CodeInt) << 16) | 4);
        put<qint32>(out, p.second);
    }
    // Patched once the column and property descriptions are written, because the row offset is
    // only known then; parse does not read it.
    qToLittleEndian<quint16>(quint16(out.size()), out.data() + 22);

    const int n = m_columns.size();
    for (const RowDef &r : m_rows) {
        out.append(char(r.status));
        // Example: 5 columns need 2 mark bytes. Column 1 unchanged and column 3 invalid give a
        // first byte of 8 plus 64, which is 72, and a second byte of 0.
        QByteArray marks((n + 3) / 4, '\0');
        for (int c = 0; c < n; ++c) {
            if (c < 64 && (r.unchanged >> c) & 1)
                marks[c / 4] = char(marks[c / 4] | (2 << (2 * (c % 4))));
            else if (!r.values.value(c).isValid())
                marks[c / 4] = char(marks[c / 4] | (1 << (2 * (c % 4))));
        }
        out.append(marks);
        for (int c = 0; c < n; ++c) {
            const QVariant v = r.values.value(c);
            if ((c < 64 && (r.unchanged >> c) & 1) || !v.isValid()) continue;
            const ColumnDef &col = m_columns.at(c);
            switch (col.code) {
            case TDataPacket::CodeInt:
            case TDataPacket::CodeUInt:
                // Signed and unsigned values are written with the same bits; widths other than 1,
                // 2 and 8 are written as 4 bytes.
                switch (col.width) {
                case 1:
                    out.append(char(v.toLongLong()));
                    break;
                case 2:
                    put<qint16>(out, qint16(v.toLongLong()));
                    break;
                case 8:
                    put<qint64>(out, v.toLongLong());
                    break;
                default:
                    put<qint32>(out, qint32(v.toLongLong()));
                    break;
                }
                break;
            case TDataPacket::CodeBool:
                put<qint16>(out, v.toBool() ? 1 : 0);
                break;
            case TDataPacket::CodeFloat:
                if (col.width == 4)
                    put<float>(out, v.toFloat());
                else
                    put<double>(out, v.toDouble());
                break;
            case TDataPacket::CodeDate:
                put<qint32>(out, qint32(v.toDate().toJulianDay() - DateEpochJulianDay));
                break;
            default: {
                QByteArray b;
                if (col.code == TDataPacket::CodeText16 ||
                    (col.code == TDataPacket::CodeBytes &&
                     col.subtype.compare(QLatin1String("WideText"), Qt::CaseInsensitive) == 0))
                    b = utf16Bytes(v.toString());
                else if (col.code == TDataPacket::CodeText8 ||
                         (col.code == TDataPacket::CodeBytes && isTextSubtype(col.subtype)))
                    b = v.toString().toLatin1();
                else
                    b = v.toByteArray();
                // Values are cut to fit their prefix: 255 bytes with a 1-byte prefix, or 65534
                // with a 2-byte prefix, kept even so UTF-16 units stay whole. Blobs with a 4-byte
                // prefix are not cut.
                switch (lengthPrefixSize(col.code, col.width)) {
                case 1:
                    b.truncate(255);
                    out.append(char(b.size()));
                    break;
                case 2:
                    b.truncate(65535 & ~1);
                    put<quint16>(out, quint16(b.size()));
                    break;
                default:
                    put<qint32>(out, qint32(b.size()));
                    break;
                }
                out.append(b);
                break;
            }
            }
        }
    }
    return out;
}

// Columns are named by attrname only. Invalid values are left out of their ROW and read back as
// null, and RowState is written only when nonzero. The unchanged mask is ignored here, so every
// valid value is written. Floats use 17 significant digits, and non-text blobs are written as
// Base64, matching what valueOf reads.
QByteArray TDataPacketWriter::toXml() const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const ColumnDef &c : m_columns) {
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), c.name);
        w.writeAttribute(QStringLiteral("fieldtype"), QString::fromLatin1(xmlTypeName(c.code, c.width)));
        if (isVaryingCode(c.code) && c.code != TDataPacket::CodeBytes && c.width > 0)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.width));
        if (!c.subtype.isEmpty()) w.writeAttribute(QStringLiteral("SUBTYPE"), c.subtype);
    }
    w.writeEndElement();
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    for (const auto &p : m_properties)
        w.writeAttribute(p.first, QString::number(p.second));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (const RowDef &r : m_rows) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        if (r.status) w.writeAttribute(QStringLiteral("RowState"), QString::number(r.status));
        for (int c = 0; c < m_columns.size(); ++c) {
            const QVariant v = r.values.value(c);
            if (!v.isValid()) continue;
            const ColumnDef &col = m_columns.at(c);
            QString text;
            switch (col.code) {
            case TDataPacket::CodeBool:
                text = v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                break;
            case TDataPacket::CodeFloat:
                text = QString::number(v.toDouble(), 'g', 17);
                break;
            case TDataPacket::CodeDate:
                text = v.toDate().toString(QStringLiteral("yyyyMMdd"));
                break;
            case TDataPacket::CodeBytes:
                text = isTextSubtype(col.subtype) ? v.toString() : QString::fromLatin1(v.toByteArray().toBase64());
                break;
            default:
                text = v.toString();
                break;
            }
            w.writeAttribute(col.name, text);
        }
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}
