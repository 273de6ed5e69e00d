/*
 * Reads a binary data packet front to back with one cursor, m_pos: the header, then the column
 * descriptions with their nested children, the packet properties, and then the rows, whose cells
 * go column by column into the packet's stores. Each read is preceded by need(), so a short file
 * raises ParseError instead of reading past the end, and counts taken from the file are checked
 * against the bytes left before anything is reserved or looped over. m_section, m_index and m_name
 * only record where the parser is, so that where() can name the place in error texts. Nested
 * values that are not kept are walked past with skipValue and skipRows, using the Desc tree saved
 * for each column.
 */
#include "core/stock/CompactPacketParser.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>

using namespace PacketFormat;
using namespace PacketStore;

namespace
{

QDate dateFromDays(qint64 days)
{
    return QDate::fromJulianDay(DateEpochJulianDay + days);
}

QDateTime dateTimeFromMsecs(double ms)
{
    // A non-finite or very large value gives an invalid date-time instead of an out-of-range
    // conversion to qint64.
    if (!std::isfinite(ms) || std::fabs(ms) > 1e17) return {};
    const qint64 total = qint64(ms);
    qint64 days = total / MsecsPerDay;
    qint64 rest = total % MsecsPerDay;
    // Integer division truncates toward zero, so a negative remainder moves to the previous day:
    // -1 ms gives days -1 and rest MsecsPerDay - 1.
    if (rest < 0) {
        rest += MsecsPerDay;
        --days;
    }
    return QDateTime(dateFromDays(days), QTime::fromMSecsSinceStartOfDay(int(rest)), Qt::UTC);
}

QString textOf(QByteArrayView bytes, QStringDecoder *decoder)
{
    // Property values are read before parse() sets m_decoder, so their 8-bit text is decoded as
    // Latin-1 here.
    if (decoder && decoder->isValid()) return decoder->decode(bytes);
    return QString::fromLatin1(bytes);
}

// Names of columns and properties are 8-bit; UTF-8 when they are valid UTF-8, else Latin-1.
QString nameText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

template <typename Signed, typename Unsigned> qint64 integerAs(const char *d, bool isSigned)
{
    // The value is read at its own width and signedness before widening, so the byte 0xFF gives -1
    // when signed and 255 when unsigned.
    return isSigned ? qint64(qFromLittleEndian<Signed>(d)) : qint64(qFromLittleEndian<Unsigned>(d));
}

// A little-endian integer of 1, 2, 4 or 8 bytes; an 8-byte unsigned one keeps its bits.
qint64 integerOf(const char *d, qsizetype size, bool isSigned)
{
    switch (size) {
    case 1:
        return integerAs<qint8, quint8>(d, isSigned);
    case 2:
        return integerAs<qint16, quint16>(d, isSigned);
    case 4:
        return integerAs<qint32, quint32>(d, isSigned);
    default:
        // Every size other than 1, 2 or 4 reads 8 bytes as signed, so an unsigned value above the
        // signed range comes back as a negative qint64 with the same bits.
        return qFromLittleEndian<qint64>(d);
    }
}

} // namespace

QString CompactPacketParser::where() const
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
    if (m_name) s += QStringLiteral(", ") + shownText(*m_name);
    return s;
}

QString CompactPacketParser::readName()
{
    // A name is a one-byte length followed by that many bytes, so a name is at most 255 bytes
    // long.
    need(1);
    const int n = u8();
    need(n);
    return nameText(take(n));
}

CompactPacketParser::Desc CompactPacketParser::readDescription(TDataPacket::Column *column, int depth)
{
    if (depth > MaxNesting) throw ParseError{tr("Príliš hlboko vnorené stĺpce (%1).").arg(where())};
    TDataPacket::Column col;
    col.name = readName().left(MaxNameLength);
    // The type word, the flags and the property count that readProperties reads next take 8 bytes
    // together.
    need(8);
    Desc desc;
    desc.typeWord = u32();
    col.flags = u16();
    col.typeCode = desc.code();
    col.family = familyOfCode(col.typeCode);
    col.varying = desc.typeWord & VaryingBit;
    col.array = desc.typeWord & ArrayBit;
    // For a varying column, the width field of the type word holds the size of the length prefix
    // (see readBytes), not the size of the data, so the column's width starts at 0.
    col.width = col.varying ? 0 : desc.width();
    for (const TDataPacket::Property &p : readProperties()) {
        if (sameName(p.name, QLatin1String("SUBTYPE")))
            col.subtype = p.value.toString();
        else if (sameName(p.name, QLatin1String("WIDTH")))
            col.width = p.value.toInt();
    }
    // A nested table, ADT or array column is followed by the descriptions of its descendants; the
    // width bits of its type word count all of them, the children's children too.
    if (isParentCode(col.typeCode)) {
        // For a parent, the width field counts all of its descendants. An ADT with two plain
        // children and one array child that has one element description gives 1 + 1 + (1 + 1) = 4.
        const int count = desc.width();
        // Each description takes at least 9 bytes, so a count that cannot fit in the rest of the
        // file is refused before the loop starts.
        if (qsizetype(count) * 9 > remaining())
            throw ParseError{tr("Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).").arg(count).arg(where())};
        col.width = 0;
        col.children = count;
        while (desc.descendants < count) {
            desc.children.push_back(readDescription(nullptr, depth + 1));
            desc.descendants += 1 + desc.children.back().descendants;
        }
        // When a child's subtree goes past the count, the loop ends with descendants above count,
        // and the mismatch is reported here.
        if (desc.descendants != count)
            throw ParseError{tr("Vnorené stĺpce nesedia s počtom v popise stĺpca (%1).").arg(where())};
    }
    // Children are read with a null column, so only top-level descriptions become packet columns;
    // their Desc trees are kept for skipping nested values.
    if (column) *column = col;
    return desc;
}

QVector<TDataPacket::Property> CompactPacketParser::readProperties()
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
        // m_name points at the local property only while its value is read, so that an error names
        // the property; it is reset before p is copied into the list.
        m_name = &p.name;
        p.value = readValue(typeWord, nullptr);
        m_name = nullptr;
        props << p;
    }
    return props;
}

QVariant CompactPacketParser::readValue(quint32 typeWord, const TDataPacket::Column *column)
{
    if (!(typeWord & ArrayBit)) return readSingle(typeWord, column);
    // An array: a 4-byte element count, then the elements.
    need(4);
    const qint32 count = qint32(u32());
    // For a varying element, width is the size of its length prefix, so each element takes at
    // least one byte; a fixed element of width 0 is refused, because the count could then not be
    // bounded by the file's length.
    const int width = int(typeWord & 0xFFFF);
    const qsizetype minElement = (typeWord & VaryingBit) ? std::max(width, 1) : width;
    if (count < 0 || minElement == 0 || qsizetype(count) * minElement > remaining())
        throw ParseError{tr("Chybná dĺžka poľa (%1).").arg(where())};
    QVariantList list;
    // The elements are charged to the cell budget before the list is reserved.
    m_cells.take(count);
    list.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        list << readSingle(typeWord & ~ArrayBit, column);
    return list;
}

// The bytes of one value: a fixed value is width bytes, a varying one has its length first.
QByteArrayView CompactPacketParser::readBytes(quint32 typeWord, bool *isNull)
{
    const int width = int(typeWord & 0xFFFF);
    qsizetype length = width;
    *isNull = false;
    // A varying value starts with a 1-, 2- or 4-byte length, whose size is given by the width
    // field; any other width is an error.
    if (typeWord & VaryingBit) {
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
            if (n < 0) { // a negative length means no data
                *isNull = true;
                return {};
            }
            length = n;
            break;
        }
        default:
            throw ParseError{tr("Neznáma šírka dĺžky hodnoty: %1 (%2).").arg(width).arg(where())};
        }
        // This length is checked here as well, so the error text reports the stated length instead
        // of the generic premature-end message from need().
        if (length > remaining())
            throw ParseError{tr("Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).").arg(length).arg(where())};
    }
    need(length);
    return take(length);
}

QVariant CompactPacketParser::readSingle(quint32 typeWord, const TDataPacket::Column *column)
{
    bool isNull = false;
    const QByteArrayView bytes = readBytes(typeWord, &isNull);
    if (isNull) return {};
    // The type code is bits 16 to 21 of the type word, the same field that Desc::code() reads.
    return decode(int((typeWord >> 16) & 0x3F), bytes, typeWord & VaryingBit, column);
}

QVariant CompactPacketParser::decode(int code, QByteArrayView b, bool varying, const TDataPacket::Column *column)
{
    const char *d = b.constData();
    const qsizetype n = b.size();
    switch (code) {
    case TDataPacket::CodeInt:
    case TDataPacket::CodeUInt:
        // Integers of any other size drop to the raw-bytes return at the end.
        if (n == 1 || n == 2 || n == 4 || n == 8) {
            const qint64 v = integerOf(d, n, code == TDataPacket::CodeInt);
            // An 8-byte unsigned value is returned as qulonglong, so a value above the signed
            // range stays positive.
            if (code == TDataPacket::CodeUInt && n == 8) return qulonglong(v);
            return qlonglong(v);
        }
        break;
    case TDataPacket::CodeBool:
        // Any nonzero byte, at any width, makes the value true.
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
            // A time outside one day gives an invalid QTime instead of wrapping around.
            return ms >= 0 && ms < MsecsPerDay ? QTime::fromMSecsSinceStartOfDay(ms) : QTime();
        }
        break;
    case TDataPacket::CodeTimeStamp:
        if (n == 8) return dateTimeFromMsecs(qFromLittleEndian<double>(d));
        break;
    case TDataPacket::CodeText8: {
        QByteArrayView t = b;
        if (!varying || !column) // fixed fields and property values end at their first NUL
            t = t.first(std::find(t.begin(), t.end(), '\0') - t.begin());
        return textOf(t, &m_decoder);
    }
    case TDataPacket::CodeText16: {
        QString s;
        appendUtf16(s, b);
        return s;
    }
    case TDataPacket::CodeBytes:
        // Column blobs have their header removed according to the column's subtype; property blobs
        // keep all of their bytes.
        return (column ? withoutBlobHeader(column->subtype, b) : b).toByteArray();
    default:
        break;
    }
    return b.toByteArray(); // a type the program does not interpret: its raw bytes
}

void CompactPacketParser::readCell(int c)
{
    // The store kind set in parse() decides the path: Variants columns keep the QVariant built by
    // readValue, and the other kinds read the raw bytes and convert them directly into typed
    // storage.
    Store &s = m_packet.m_store[size_t(c)];
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    const Desc &desc = m_desc[size_t(c)];
    if (s.kind == Store::Variants) {
        if (isParentCode(col.typeCode)) {
            // Nested tables, ADTs and arrays still have to be read past to keep the cursor on the
            // next cell, but their values are not kept.
            skipValue(desc, 0); // nested data: passed over, the cell stays empty
            s.state.back() = Store::Null;
        } else {
            setVariant(s, readValue(desc.typeWord, &col));
        }
        return;
    }
    bool isNull = false;
    const QByteArrayView b = readBytes(desc.typeWord, &isNull);
    // A negative varying length leaves the row's cell state as it is, with nothing stored.
    if (isNull) return;
    const char *d = b.constData();
    switch (s.kind) {
    case Store::Ints: {
        qint64 v = integerOf(d, b.size(), col.typeCode == TDataPacket::CodeInt);
        // Boolean cells are stored as 0 or 1 whatever their width.
        if (col.family == TDataPacket::Family::Boolean) v = v != 0;
        setInt(s, v);
        break;
    }
    case Store::Floats:
        // An 8-byte value is a double; any other size is read as a 4-byte float.
        setFloat(s, b.size() == 8 ? qFromLittleEndian<double>(d) : double(qFromLittleEndian<float>(d)));
        break;
    case Store::Texts:
        // Both 16-bit text columns and 8-bit columns with the WideText subtype are stored as
        // UTF-16.
        if (col.typeCode == TDataPacket::CodeText16 || subtypeIs(col.subtype, "WideText")) {
            setUtf16Text(s, b);
        } else {
            QByteArrayView t = b;
            if (!col.varying) t = t.first(std::find(t.begin(), t.end(), '\0') - t.begin());
            setText(s, textOf(t, &m_decoder));
        }
        break;
    case Store::Bytes:
        setBytes(s, withoutBlobHeader(col.subtype, b));
        break;
    case Store::Variants:
        break;
    }
}

// Passes over the value of a column the program does not read: a plain value by its width or
// length, an array by its count, an ADT by its children, a nested table by its rows.
void CompactPacketParser::skipValue(const Desc &desc, int depth)
{
    if (depth > MaxNesting) throw ParseError{tr("Príliš hlboko vnorené stĺpce (%1).").arg(where())};
    switch (desc.code()) {
    case TDataPacket::CodeAdt: {
        // Each child has a 2-bit mark, four to a byte, rounded up: 5 children need 2 bytes. As
        // with row cells, a child's value is present only when its mark is 0.
        const qsizetype marks = (qsizetype(desc.children.size()) + 3) / 4;
        need(marks);
        const uchar *m = m_p + m_pos;
        m_pos += marks;
        for (size_t i = 0; i < desc.children.size(); ++i)
            if (((m[i / 4] >> (2 * (i % 4))) & 3) == 0) skipValue(desc.children[i], depth + 1);
        return;
    }
    case TDataPacket::CodeArray:
    case TDataPacket::CodeTable: {
        need(4);
        const qint32 count = qint32(u32());
        // A negative count means no data follows.
        if (count < 0) return;
        if (desc.code() == TDataPacket::CodeTable) {
            skipRows(desc.children, count, depth + 1);
            return;
        }
        if (desc.children.size() != 1) throw ParseError{tr("Pole bez typu prvkov (%1).").arg(where())};
        // Each element takes at least one byte, so a count larger than the bytes left is refused
        // before recursing.
        if (qsizetype(count) > remaining()) throw ParseError{tr("Chybná dĺžka poľa (%1).").arg(where())};
        for (qint32 i = 0; i < count; ++i)
            skipValue(desc.children.front(), depth + 1);
        return;
    }
    default:
        if (desc.typeWord & ArrayBit) {
            // A plain array type word goes through readValue, which checks the count and lengths
            // itself; the result is dropped.
            readValue(desc.typeWord, nullptr);
            return;
        }
        bool isNull = false;
        readBytes(desc.typeWord, &isNull);
        return;
    }
}

void CompactPacketParser::skipRows(const std::vector<Desc> &children, qint64 count, int depth)
{
    const qsizetype marks = (qsizetype(children.size()) + 3) / 4;
    // Each nested row takes at least a status byte and its marks, so the whole count is checked
    // against the file before any row is read.
    if (count * (1 + marks) > remaining())
        throw ParseError{tr("Počet vnorených riadkov (%1) presahuje dĺžku súboru (%2).").arg(count).arg(where())};
    for (qint64 r = 0; r < count; ++r) {
        need(1 + marks);
        ++m_pos; // status
        const uchar *m = m_p + m_pos;
        m_pos += marks;
        for (size_t i = 0; i < children.size(); ++i)
            if (((m[i / 4] >> (2 * (i % 4))) & 3) == 0) skipValue(children[i], depth);
    }
}

void CompactPacketParser::parse()
{
    need(HeaderSize);
    // The header fields come in a fixed order, all little-endian, and HeaderSize bytes were
    // checked for them at once.
    if (u32() != PacketSignature) throw ParseError{tr("Súbor nie je dátový paket (chybný podpis).")};
    const quint16 version = u16();
    u16(); // sub-version
    if (version < 1 || version > 2) throw ParseError{tr("Nepodporovaná verzia paketu %1.").arg(version)};
    const quint32 columnsAt = u32();
    const int descriptionCount = u16(); // nested descriptions included
    const quint32 rowCount = u32();
    const quint32 flags = u32();
    const quint16 rowsAt = u16();
    if (!(flags & 1)) throw ParseError{tr("Paket neobsahuje popis stĺpcov.")};
    // The description offset must lie between the end of the header and the end of the file.
    if (columnsAt < HeaderSize || columnsAt > quint32(m_size))
        throw ParseError{tr("Chybná poloha popisu stĺpcov (%1).").arg(columnsAt)};
    m_pos = columnsAt;

    // A column description takes at least 9 bytes: name length, type word, flags, property count.
    if (qsizetype(descriptionCount) * 9 > remaining())
        throw ParseError{tr("Počet stĺpcov (%1) presahuje dĺžku súboru.").arg(descriptionCount)};
    m_section = Section::Column;
    // described counts each top-level column plus its descendants. With a header count of 3 and a
    // first column that has 3 descendants, described reaches 4, which is an error.
    for (int described = 0; described < descriptionCount;) {
        m_index = m_packet.m_columns.size() + 1;
        TDataPacket::Column column;
        m_desc.push_back(readDescription(&column, 0));
        m_packet.m_columns << column;
        described += 1 + m_desc.back().descendants;
        if (described > descriptionCount)
            throw ParseError{tr("Vnorené stĺpce nesedia s počtom stĺpcov v hlavičke (%1).").arg(where())};
    }
    // Only top-level descriptions count as columns, so columnCount can be smaller than
    // descriptionCount.
    const int columnCount = m_packet.m_columns.size();

    m_section = Section::PacketProperties;
    m_packet.m_properties = readProperties();
    // The header says where the rows start (its low 16 bits); descriptions that end elsewhere
    // were not understood, and reading on would turn them into rows of garbage.
    if ((flags & 2) && quint16(m_pos) != rowsAt)
        throw ParseError{tr("Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: "
                            "paket je poškodený alebo obsahuje neznáme údaje.")
                             .arg(m_pos)
                             .arg(rowsAt)};
    // The code page comes from the packet's LCID property, which is why the decoder can only be
    // set after the properties are read; Stateless makes each decode call independent of earlier
    // ones.
    m_decoder = QStringDecoder(codePageOfLcid(m_packet.property(QStringLiteral("LCID")).toInt()).constData(),
                               QStringDecoder::Flag::Stateless);

    m_packet.m_store.resize(size_t(columnCount));
    // The store kind depends on the column and its type word, and it fixes how readCell and the
    // value getters treat the column.
    for (int c = 0; c < columnCount; ++c)
        m_packet.m_store[size_t(c)].kind = kindOf(m_packet.m_columns.at(c), m_desc[size_t(c)].typeWord);

    // Each row has a status byte and 2-bit marks per column: 5 columns need 2 mark bytes, so a row
    // is at least 3 bytes. Dividing the bytes left by this, rather than multiplying rowCount,
    // cannot overflow.
    const qsizetype markBytes = (columnCount + 3) / 4;
    const qsizetype minRow = 1 + markBytes;
    if (qsizetype(rowCount) > remaining() / minRow)
        throw ParseError{tr("Počet riadkov (%1) presahuje dĺžku súboru.").arg(rowCount)};
    m_cells.take(qint64(rowCount) * columnCount);
    for (Store &s : m_packet.m_store) {
        s.state.reserve(rowCount);
        if (s.kind == Store::Ints) s.ints.reserve(rowCount);
        if (s.kind == Store::Floats) s.floats.reserve(rowCount);
        if (s.kind == Store::Texts || s.kind == Store::Bytes) s.spans.reserve(rowCount);
    }
    qsizetype reported = 0;
    for (quint32 r = 0; r < rowCount; ++r) {
        // The progress callback runs at most once per ConsumedStep bytes and gets the offset read
        // so far; loadFile uses it to release mapped pages.
        if (m_packet.m_consumed && m_pos - reported > ConsumedStep) {
            m_packet.m_consumed(m_pos);
            reported = m_pos;
        }
        m_section = Section::Row;
        m_index = r + 1;
        need(minRow);
        const quint8 status = u8();
        const uchar *marks = m_p + m_pos;
        m_pos += markBytes;
        m_rows.beginRow(status, Store::Null);
        for (int c = 0; c < columnCount; ++c) {
            // Mark 0 means the value follows and is read, and mark 2 marks the cell Unchanged; any
            // other mark leaves the cell as beginRow set it, with no bytes read.
            const int mark = (marks[c / 4] >> (2 * (c % 4))) & 3;
            if (mark == 0) {
                m_name = &m_packet.m_columns.at(c).name;
                readCell(c);
                m_name = nullptr;
            } else if (mark == 2) {
                m_packet.m_store[size_t(c)].state.back() = Store::Unchanged;
            }
        }
    }
    // No writer leaves bytes after the last row: they mean a row count one short or a value
    // length that put the rows out of step, and the rows read are not the file's.
    if (remaining() > 0)
        throw ParseError{tr("Za posledným riadkom (%1) zostáva v súbore ešte %2 bajtov: počet riadkov v hlavičke "
                            "alebo dĺžka niektorej hodnoty nesedí.")
                             .arg(rowCount)
                             .arg(remaining())};
    // The rows are completed with the packet's CHANGE_LOG property.
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
}
