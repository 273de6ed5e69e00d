#include "core/stock/DataPacket.h"

#include <QBuffer>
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
#include <charconv>
#include <cmath>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace
{

constexpr quint32 PacketSignature = 0xBDE01996u;
constexpr quint32 VaryingBit = 0x00400000u;
constexpr quint32 ArrayBit = 0x00800000u;
constexpr qsizetype HeaderSize = 24;
// Julian day of the day before 0001-01-01: packet dates count days from 0001-01-01 as day 1.
constexpr qint64 DateEpochJulianDay = 1721425;
constexpr qint64 MsecsPerDay = 86400000;
constexpr int MaxNameLength = 31;
// A cell costs far more in memory than an empty mark in the file (two bits), so a packet of
// millions of empty cells could take gigabytes; stock lists have a few million cells at most.
constexpr qint64 MaxCells = 16 * 1024 * 1024;
// Nested tables inside nested tables: deeper than any real packet, shallow enough for the stack.
constexpr int MaxNesting = 16;
// How often the reader tells how far it has read, in bytes.
constexpr qsizetype ConsumedStep = 4 << 20;

using Store = TDataPacket::Store;

struct CellBudget {
    qint64 left = MaxCells;
    bool take(qint64 n)
    {
        left -= n;
        return left >= 0;
    }
};

struct ParseError {
    QString text;
};

// The status bits of a row version in a packet saved with pending changes.
enum RowStatus : quint8 { RowOriginal = 1, RowDeleted = 2, RowInserted = 4, RowModified = 8 };

// A version with the original or the deleted bit is not what the dataset shows, whatever else
// it carries.
bool isLiveStatus(int status)
{
    return (status & (RowOriginal | RowDeleted)) == 0;
}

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

bool isParentCode(int code)
{
    return code == TDataPacket::CodeAdt || code == TDataPacket::CodeArray || code == TDataPacket::CodeTable;
}

bool sameName(QStringView a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QDate dateFromDays(qint64 days)
{
    return QDate::fromJulianDay(DateEpochJulianDay + days);
}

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

QString textOf(QByteArrayView bytes, QStringDecoder *decoder)
{
    if (decoder && decoder->isValid()) return decoder->decode(bytes);
    return QString::fromLatin1(bytes);
}

void appendUtf16(QString &buffer, QByteArrayView bytes)
{
    const qsizetype n = bytes.size() / 2;
    const qsizetype at = buffer.size();
    buffer.resize(at + n);
    qFromLittleEndian<quint16>(bytes.data(), n, buffer.data() + at);
}

// Names of columns and properties are 8-bit; UTF-8 when they are valid UTF-8, else Latin-1.
QString nameText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

bool subtypeIs(const QString &subtype, const char *name)
{
    return subtype.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A picture or typed blob starts with a header of its own (a tag and the size of what follows);
// the reader gives the bytes after it, in both forms.
QByteArrayView withoutBlobHeader(const QString &subtype, QByteArrayView b)
{
    if ((subtypeIs(subtype, "Graphics") || subtypeIs(subtype, "TypedBinary")) && b.size() >= 8 &&
        qFromLittleEndian<quint32>(b.data() + 4) == quint32(b.size() - 8))
        return b.sliced(8);
    return b;
}

Store::Kind kindOf(const TDataPacket::Column &col, quint32 typeWord)
{
    using F = TDataPacket::Family;
    if (col.array || isParentCode(col.typeCode)) return Store::Variants;
    const int width = int(typeWord & 0xFFFF);
    const bool varying = typeWord & VaryingBit;
    switch (col.family) {
    case F::Integer:
    case F::Boolean:
        return !varying && (width == 1 || width == 2 || width == 4 || width == 8) ? Store::Ints : Store::Variants;
    case F::Float:
        return !varying && (width == 4 || width == 8) ? Store::Floats : Store::Variants;
    case F::Text:
        return Store::Texts;
    case F::Blob:
        return col.isTextBlob() ? Store::Texts : Store::Bytes;
    default:
        return Store::Variants;
    }
}

// Adds an empty entry for a new row version; the setters fill the last entry.
void pushEntry(Store &s, quint8 state)
{
    s.state.push_back(state);
    switch (s.kind) {
    case Store::Ints:
        s.ints.push_back(0);
        break;
    case Store::Floats:
        s.floats.push_back(0);
        break;
    case Store::Texts:
    case Store::Bytes:
        s.spans.push_back({});
        break;
    case Store::Variants:
        s.variants.append(QVariant());
        break;
    }
}

void checkBufferSize(qsizetype size)
{
    if (size > qsizetype(0xFFFFFFFFu)) throw std::bad_alloc();
}

void setText(Store &s, QStringView text)
{
    const qsizetype at = s.text.size();
    checkBufferSize(at + text.size());
    s.text.append(text);
    s.spans.back() = {quint32(at), quint32(text.size())};
    s.state.back() = Store::Value;
}

void setUtf16Text(Store &s, QByteArrayView bytes)
{
    const qsizetype at = s.text.size();
    checkBufferSize(at + bytes.size() / 2);
    appendUtf16(s.text, bytes);
    s.spans.back() = {quint32(at), quint32(s.text.size() - at)};
    s.state.back() = Store::Value;
}

void setBytes(Store &s, QByteArrayView bytes)
{
    const qsizetype at = s.bytes.size();
    checkBufferSize(at + bytes.size());
    s.bytes.append(bytes);
    s.spans.back() = {quint32(at), quint32(bytes.size())};
    s.state.back() = Store::Value;
}

void setInt(Store &s, qint64 v)
{
    s.ints.back() = v;
    s.state.back() = Store::Value;
}

void setFloat(Store &s, double v)
{
    s.floats.back() = v;
    s.state.back() = Store::Value;
}

void setVariant(Store &s, const QVariant &v)
{
    s.variants.last() = v;
    s.state.back() = v.isValid() ? Store::Value : Store::Null;
}

// Copies the cell of version from into version to: spans point at the same text.
void copyCell(Store &s, size_t to, size_t from)
{
    s.state[to] = s.state[from];
    switch (s.kind) {
    case Store::Ints:
        s.ints[to] = s.ints[from];
        break;
    case Store::Floats:
        s.floats[to] = s.floats[from];
        break;
    case Store::Texts:
    case Store::Bytes:
        s.spans[to] = s.spans[from];
        break;
    case Store::Variants:
        s.variants[qsizetype(to)] = s.variants.at(qsizetype(from));
        break;
    }
}

} // namespace

// Fills the row versions of a packet and, at the end, resolves pending changes: which versions
// are rows, and where the unchanged cells of a modified version come from.
class RowBuilder
{
public:
    explicit RowBuilder(TDataPacket &packet) : m_packet(packet) {}

    void beginRow(int status, quint8 emptyState)
    {
        m_status.push_back(quint8(status));
        for (Store &s : m_packet.m_store)
            pushEntry(s, emptyState);
    }

    void finish(const QVariant &changeLog)
    {
        const size_t versions = m_status.size();
        // The change log: triples of (version, previous version, status), versions from 1.
        std::vector<quint32> previous(versions, 0);
        const QVariantList log = changeLog.toList();
        for (qsizetype i = 0; i + 2 < log.size(); i += 3) {
            const qint64 v = log.at(i).toLongLong(), p = log.at(i + 1).toLongLong();
            if (v >= 1 && qint64(versions) >= v && p >= 1 && p < v) previous[size_t(v - 1)] = quint32(p);
        }
        // Without a log entry a modified version follows the last original before it.
        quint32 lastOriginal = 0;
        for (size_t v = 0; v < versions; ++v) {
            if (m_status[v] & RowOriginal) lastOriginal = quint32(v + 1);
            if (previous[v] == 0 && (m_status[v] & RowModified)) previous[v] = lastOriginal;
        }
        // Versions only point back, so resolving in file order finds every source resolved.
        for (Store &s : m_packet.m_store) {
            for (size_t v = 0; v < versions; ++v) {
                if (s.state[v] != Store::Unchanged) continue;
                if ((m_status[v] & RowModified) && previous[v] != 0)
                    copyCell(s, v, previous[v] - 1);
                else
                    s.state[v] = Store::Null; // never assigned
            }
        }
        m_packet.m_live.reserve(versions);
        for (size_t v = 0; v < versions; ++v) {
            if (isLiveStatus(m_status[v]))
                m_packet.m_live.push_back(quint32(v));
            else
                ++m_packet.m_dropped;
        }
    }

private:
    TDataPacket &m_packet;
    std::vector<quint8> m_status;
};

// ---------------------------------------------------------------------------------------------
// Compact form

class PacketParser
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    PacketParser(QByteArrayView data, TDataPacket &packet)
        : m_p(reinterpret_cast<const uchar *>(data.constData())), m_size(data.size()), m_packet(packet), m_rows(packet)
    {
    }

    void parse();

private:
    // A column description with the descriptions of its children (nested table, ADT, array).
    struct Desc {
        quint32 typeWord = 0;
        std::vector<Desc> children;
        int code() const { return int((typeWord >> 16) & 0x3F); }
        int width() const { return int(typeWord & 0xFFFF); }
    };

    qsizetype remaining() const { return m_size - m_pos; }
    // Where the parser is, for error texts; formed only when an error is raised.
    enum class Section { Header, Column, PacketProperties, Row };
    QString where() const;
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
    QByteArrayView take(qsizetype n)
    {
        QByteArrayView b(m_p + m_pos, n);
        m_pos += n;
        return b;
    }

    QString readName();
    Desc readDescription(TDataPacket::Column *column, int depth);
    QVector<TDataPacket::Property> readProperties();
    QVariant readValue(quint32 typeWord, const TDataPacket::Column *column);
    QVariant readSingle(quint32 typeWord, const TDataPacket::Column *column);
    QByteArrayView readBytes(quint32 typeWord, bool *isNull);
    QVariant decode(int code, QByteArrayView bytes, bool varying, const TDataPacket::Column *column);
    void readCell(int column);
    void skipValue(const Desc &desc, int depth);
    void skipRows(const std::vector<Desc> &children, qint64 count, int depth);

    const uchar *m_p;
    qsizetype m_size;
    qsizetype m_pos = 0;
    TDataPacket &m_packet;
    RowBuilder m_rows;
    std::vector<Desc> m_desc;
    QStringDecoder m_decoder;
    CellBudget m_cells;
    Section m_section = Section::Header;
    qsizetype m_index = 0;           // column or row number, from 1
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

PacketParser::Desc PacketParser::readDescription(TDataPacket::Column *column, int depth)
{
    if (depth > MaxNesting) throw ParseError{tr("Príliš hlboko vnorené stĺpce (%1).").arg(where())};
    TDataPacket::Column col;
    col.name = readName().left(MaxNameLength);
    need(8);
    Desc desc;
    desc.typeWord = u32();
    col.flags = u16();
    col.typeCode = desc.code();
    col.family = familyOfCode(col.typeCode);
    col.varying = desc.typeWord & VaryingBit;
    col.array = desc.typeWord & ArrayBit;
    col.width = col.varying ? 0 : desc.width();
    for (const TDataPacket::Property &p : readProperties()) {
        if (sameName(p.name, QLatin1String("SUBTYPE")))
            col.subtype = p.value.toString();
        else if (sameName(p.name, QLatin1String("WIDTH")))
            col.width = p.value.toInt();
    }
    // A nested table, ADT or array column is followed by the descriptions of its children; the
    // width bits of its type word count them.
    if (isParentCode(col.typeCode)) {
        const int count = desc.width();
        if (qsizetype(count) * 9 > remaining())
            throw ParseError{tr("Počet vnorených stĺpcov (%1) presahuje dĺžku súboru (%2).").arg(count).arg(where())};
        col.width = 0;
        col.children = count;
        desc.children.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            desc.children.push_back(readDescription(nullptr, depth + 1));
    }
    if (column) *column = col;
    return desc;
}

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

// The bytes of one value: a fixed value is width bytes, a varying one has its length first.
QByteArrayView PacketParser::readBytes(quint32 typeWord, bool *isNull)
{
    const int width = int(typeWord & 0xFFFF);
    qsizetype length = width;
    *isNull = false;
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
        if (length > remaining())
            throw ParseError{tr("Dĺžka hodnoty (%1 bajtov) presahuje koniec súboru (%2).").arg(length).arg(where())};
    }
    need(length);
    return take(length);
}

QVariant PacketParser::readSingle(quint32 typeWord, const TDataPacket::Column *column)
{
    bool isNull = false;
    const QByteArrayView bytes = readBytes(typeWord, &isNull);
    if (isNull) return {};
    return decode(int((typeWord >> 16) & 0x3F), bytes, typeWord & VaryingBit, column);
}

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
        return (column ? withoutBlobHeader(column->subtype, b) : b).toByteArray();
    default:
        break;
    }
    return b.toByteArray(); // a type the program does not interpret: its raw bytes
}

void PacketParser::readCell(int c)
{
    Store &s = m_packet.m_store[size_t(c)];
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    const Desc &desc = m_desc[size_t(c)];
    if (s.kind == Store::Variants) {
        if (isParentCode(col.typeCode)) {
            skipValue(desc, 0); // nested data: passed over, the cell stays empty
            s.state.back() = Store::Null;
        } else {
            setVariant(s, readValue(desc.typeWord, &col));
        }
        return;
    }
    bool isNull = false;
    const QByteArrayView b = readBytes(desc.typeWord, &isNull);
    if (isNull) return;
    const char *d = b.constData();
    switch (s.kind) {
    case Store::Ints: {
        qint64 v = 0;
        const bool isSigned = col.typeCode == TDataPacket::CodeInt;
        switch (b.size()) {
        case 1:
            v = isSigned ? qint64(qint8(d[0])) : qint64(quint8(d[0]));
            break;
        case 2:
            v = isSigned ? qint64(qFromLittleEndian<qint16>(d)) : qint64(qFromLittleEndian<quint16>(d));
            break;
        case 4:
            v = isSigned ? qint64(qFromLittleEndian<qint32>(d)) : qint64(qFromLittleEndian<quint32>(d));
            break;
        default:
            v = qFromLittleEndian<qint64>(d);
            break;
        }
        if (col.family == TDataPacket::Family::Boolean) v = v != 0;
        setInt(s, v);
        break;
    }
    case Store::Floats:
        setFloat(s, b.size() == 8 ? qFromLittleEndian<double>(d) : double(qFromLittleEndian<float>(d)));
        break;
    case Store::Texts:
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
void PacketParser::skipValue(const Desc &desc, int depth)
{
    if (depth > MaxNesting) throw ParseError{tr("Príliš hlboko vnorené stĺpce (%1).").arg(where())};
    switch (desc.code()) {
    case TDataPacket::CodeAdt: {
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
        if (count < 0) return;
        if (desc.code() == TDataPacket::CodeTable) {
            skipRows(desc.children, count, depth + 1);
            return;
        }
        if (desc.children.size() != 1) throw ParseError{tr("Pole bez typu prvkov (%1).").arg(where())};
        if (qsizetype(count) > remaining()) throw ParseError{tr("Chybná dĺžka poľa (%1).").arg(where())};
        for (qint32 i = 0; i < count; ++i)
            skipValue(desc.children.front(), depth + 1);
        return;
    }
    default:
        if (desc.typeWord & ArrayBit) {
            readValue(desc.typeWord, nullptr);
            return;
        }
        bool isNull = false;
        readBytes(desc.typeWord, &isNull);
        return;
    }
}

void PacketParser::skipRows(const std::vector<Desc> &children, qint64 count, int depth)
{
    const qsizetype marks = (qsizetype(children.size()) + 3) / 4;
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
    const quint16 rowsAt = u16();
    if (!(flags & 1)) throw ParseError{tr("Paket neobsahuje popis stĺpcov.")};
    if (columnsAt < HeaderSize || columnsAt > quint32(m_size))
        throw ParseError{tr("Chybná poloha popisu stĺpcov (%1).").arg(columnsAt)};
    m_pos = columnsAt;

    // A column description takes at least 9 bytes: name length, type word, flags, property count.
    if (qsizetype(columnCount) * 9 > remaining())
        throw ParseError{tr("Počet stĺpcov (%1) presahuje dĺžku súboru.").arg(columnCount)};
    m_packet.m_columns.resize(columnCount);
    m_desc.reserve(size_t(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        m_section = Section::Column;
        m_index = c + 1;
        m_desc.push_back(readDescription(&m_packet.m_columns[c], 0));
    }

    m_section = Section::PacketProperties;
    m_packet.m_properties = readProperties();
    // The header says where the rows start (its low 16 bits); descriptions that end elsewhere
    // were not understood, and reading on would turn them into rows of garbage.
    if ((flags & 2) && quint16(m_pos) != rowsAt)
        throw ParseError{tr("Popis stĺpcov končí na bajte %1, ale riadky podľa hlavičky začínajú na bajte %2: "
                            "paket je poškodený alebo obsahuje neznáme údaje.")
                             .arg(m_pos)
                             .arg(rowsAt)};
    m_decoder = QStringDecoder(codePageOfLcid(m_packet.property(QStringLiteral("LCID")).toInt()).constData(),
                               QStringDecoder::Flag::Stateless);

    m_packet.m_store.resize(size_t(columnCount));
    for (int c = 0; c < columnCount; ++c)
        m_packet.m_store[size_t(c)].kind = kindOf(m_packet.m_columns.at(c), m_desc[size_t(c)].typeWord);

    const qsizetype markBytes = (columnCount + 3) / 4;
    const qsizetype minRow = 1 + markBytes;
    if (qsizetype(rowCount) > remaining() / minRow)
        throw ParseError{tr("Počet riadkov (%1) presahuje dĺžku súboru.").arg(rowCount)};
    if (!m_cells.take(qint64(rowCount) * columnCount))
        throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
    for (Store &s : m_packet.m_store) {
        s.state.reserve(rowCount);
        if (s.kind == Store::Ints) s.ints.reserve(rowCount);
        if (s.kind == Store::Floats) s.floats.reserve(rowCount);
        if (s.kind == Store::Texts || s.kind == Store::Bytes) s.spans.reserve(rowCount);
    }
    qsizetype reported = 0;
    for (quint32 r = 0; r < rowCount; ++r) {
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
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
    m_packet.m_trailing = remaining();
}

// ---------------------------------------------------------------------------------------------
// XML form

class XmlPacketParser
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    XmlPacketParser(const QByteArray &data, TDataPacket &packet);
    void parse();

private:
    void readMetadata();
    void readFields();
    void prepareStores();
    void readRows();
    void setValue(int column, QStringView text, int row);
    // The rows straight from the UTF-8 bytes, from the ROWDATA start tag to the document's end.
    void readRowsFromBytes(qsizetype rowData);
    qsizetype skipMarkup(qsizetype p) const;
    qsizetype skipElement(qsizetype p) const;
    qsizetype readRowElement(qsizetype p, int rowNumber);
    QByteArrayView attributeValue(QByteArrayView raw, qsizetype at);
    void setValueFromBytes(int column, QByteArrayView text, int row);
    [[noreturn]] void fail(const QString &text) const;
    [[noreturn]] void failAt(const QString &text, qsizetype at) const;
    void check() const
    {
        if (m_xml.hasError()) fail(m_xml.errorString());
    }

    QByteArray m_data;
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    TDataPacket &m_packet;
    RowBuilder m_rows;
    CellBudget m_cells;
    QVector<QString> m_attrNames;
    QVector<QByteArray> m_attrNamesUtf8;
    QByteArray m_original; // the bytes given, which m_data is unless they were converted to UTF-8
    bool m_utf8 = false;   // the bytes are UTF-8, so the rows can be read from them directly
    QByteArray m_scratch;
    QStringDecoder m_utf8Decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    struct RawAttribute {
        QByteArrayView name, value;
        qsizetype at;
    };
    QVector<RawAttribute> m_attrs;
};

namespace
{

// The encoding named in the XML declaration, empty when there is none.
QByteArray declaredEncoding(QByteArrayView data)
{
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    if (!data.sliced(i).startsWith("<?xml")) return {};
    const qsizetype end = data.indexOf("?>", i);
    const QByteArray decl = data.sliced(i, (end < 0 ? data.size() : end) - i).toByteArray().toLower();
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    qsizetype q = at + 8;
    while (q < decl.size() && decl[q] != '"' && decl[q] != '\'')
        ++q;
    const qsizetype close = q < decl.size() ? decl.indexOf(decl[q], q + 1) : -1;
    return close > q ? decl.mid(q + 1, close - q - 1) : QByteArray();
}

// The LCID of the packet's PARAMS, read from the raw bytes: every code page shares ASCII.
int lcidInBytes(QByteArrayView data)
{
    const QByteArray head = data.first(std::min<qsizetype>(data.size(), 1 << 20)).toByteArray().toUpper();
    const qsizetype params = head.indexOf("<PARAMS");
    if (params < 0) return 0;
    const qsizetype end = head.indexOf('>', params);
    const qsizetype at = head.indexOf("LCID", params);
    if (at < 0 || (end >= 0 && at > end)) return 0;
    qsizetype q = head.indexOf('"', at);
    if (q < 0) return 0;
    int lcid = 0;
    while (++q < head.size() && head[q] >= '0' && head[q] <= '9' && lcid < 0x1000000)
        lcid = lcid * 10 + (head[q] - '0');
    return lcid;
}

} // namespace

XmlPacketParser::XmlPacketParser(const QByteArray &data, TDataPacket &packet)
    : m_data(data), m_packet(packet), m_rows(packet), m_original(data)
{
    // Without an encoding declaration XML is UTF-8; the usual save of the format's home platform
    // writes none and uses the Windows code page of the packet's locale.
    const QByteArray encoding = declaredEncoding(data);
    const bool utf16 = data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF");
    if (encoding.isEmpty() && !utf16) {
        m_utf8 = true;
        if (!QByteArrayView(data).isValidUtf8()) {
            QStringDecoder decoder(codePageOfLcid(lcidInBytes(data)).constData());
            m_data = QString(decoder.decode(data)).toUtf8();
        }
    } else if (encoding == "utf-8" || encoding == "utf8") {
        m_utf8 = QByteArrayView(data).isValidUtf8(); // else the XML reader names the fault
    }
    // Read through a device, so the reader decodes the document piece by piece.
    m_buffer.setBuffer(&m_data);
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
}

void XmlPacketParser::fail(const QString &text) const
{
    throw ParseError{
        tr("Chybný XML paket: %1 (riadok %2, stĺpec %3).").arg(text).arg(m_xml.lineNumber()).arg(m_xml.columnNumber())};
}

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
            if (m_utf8) {
                // The first ROWDATA tag of the bytes: metadata cannot hold a raw '<'.
                QByteArrayView bytes(m_data);
                qsizetype at = 0;
                while ((at = bytes.indexOf("<ROWDATA", at)) >= 0) {
                    const char next = at + 8 < bytes.size() ? bytes[at + 8] : '\0';
                    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n')
                        break;
                    at += 8;
                }
                if (at >= 0) {
                    readRowsFromBytes(at);
                    return;
                }
            }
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

void XmlPacketParser::readMetadata()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("FIELDS")) {
            readFields();
        } else if (m_xml.name() == QLatin1String("PARAMS")) {
            for (const QXmlStreamAttribute &a : m_xml.attributes()) {
                QVariant value;
                bool ok = false;
                const qlonglong n = a.value().toLongLong(&ok);
                if (ok) {
                    value = n;
                } else if (sameName(a.name(), QLatin1String("CHANGE_LOG"))) {
                    QVariantList list;
                    for (QStringView part : a.value().split(u' ', Qt::SkipEmptyParts))
                        list << part.toLongLong();
                    value = list;
                } else {
                    value = a.value().toString();
                }
                m_packet.m_properties << TDataPacket::Property{a.name().toString(), value};
            }
            m_xml.skipCurrentElement();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    check();
}

void XmlPacketParser::readFields()
{
    struct TypeName {
        const char *name;
        int code;
        int width;
    };
    static const TypeName types[] = {
        {"i1", TDataPacket::CodeInt, 1},        {"i2", TDataPacket::CodeInt, 2},
        {"i4", TDataPacket::CodeInt, 4},        {"i8", TDataPacket::CodeInt, 8},
        {"ui1", TDataPacket::CodeUInt, 1},      {"ui2", TDataPacket::CodeUInt, 2},
        {"ui4", TDataPacket::CodeUInt, 4},      {"ui8", TDataPacket::CodeUInt, 8},
        {"boolean", TDataPacket::CodeBool, 2},  {"r8", TDataPacket::CodeFloat, 8},
        {"r4", TDataPacket::CodeFloat, 4},      {"fixed", TDataPacket::CodeBcd, 0},
        {"fixedFMT", TDataPacket::CodeBcd, 0},  {"date", TDataPacket::CodeDate, 4},
        {"time", TDataPacket::CodeTime, 4},     {"datetime", TDataPacket::CodeTimeStamp, 8},
        {"string", TDataPacket::CodeText8, 0},  {"string.uni", TDataPacket::CodeText16, 0},
        {"bin.hex", TDataPacket::CodeBytes, 0}, {"nested", TDataPacket::CodeTable, 0},
        {"ADT", TDataPacket::CodeAdt, 0},       {"array", TDataPacket::CodeArray, 0},
    };
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("FIELD")) {
            m_xml.skipCurrentElement();
            continue;
        }
        // Writers differ in the case of the attribute names (WIDTH or width).
        QStringView attrName, fieldName, type, width, subtype, readOnly, required;
        const QXmlStreamAttributes attrs = m_xml.attributes();
        for (const QXmlStreamAttribute &a : attrs) {
            const QStringView n = a.name();
            if (sameName(n, QLatin1String("attrname")))
                attrName = a.value();
            else if (sameName(n, QLatin1String("fieldname")))
                fieldName = a.value();
            else if (sameName(n, QLatin1String("fieldtype")))
                type = a.value();
            else if (sameName(n, QLatin1String("WIDTH")))
                width = a.value();
            else if (sameName(n, QLatin1String("SUBTYPE")))
                subtype = a.value();
            else if (sameName(n, QLatin1String("readonly")))
                readOnly = a.value();
            else if (sameName(n, QLatin1String("required")))
                required = a.value();
        }
        TDataPacket::Column col;
        if (attrName.isEmpty()) fail(tr("stĺpec bez mena"));
        col.name = (fieldName.isEmpty() ? attrName : fieldName).toString();
        for (const TypeName &t : types) {
            if (type.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) {
                col.typeCode = t.code;
                col.width = t.width;
                break;
            }
        }
        col.family = familyOfCode(col.typeCode);
        col.varying = col.typeCode == TDataPacket::CodeText8 || col.typeCode == TDataPacket::CodeText16 ||
                      col.typeCode == TDataPacket::CodeBytes;
        if (!width.isEmpty()) col.width = width.toInt();
        col.subtype = subtype.toString();
        if (sameName(readOnly, QLatin1String("true"))) col.flags |= 2;
        if (sameName(required, QLatin1String("true"))) col.flags |= 4;
        m_packet.m_columns << col;
        m_attrNames << attrName.toString();
        m_xml.skipCurrentElement(); // nested tables and ADTs describe their own fields inside
    }
    check();
}

void XmlPacketParser::setValue(int c, QStringView text, int row)
{
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    Store &s = m_packet.m_store[size_t(c)];
    auto bad = [&]() {
        throw ParseError{
            tr("Chybná hodnota „%1“ v stĺpci %2, riadok %3.").arg(text.left(40).toString(), col.name).arg(row)};
    };
    bool ok = true;
    switch (s.kind) {
    case Store::Ints: {
        if (col.family == TDataPacket::Family::Boolean) {
            if (sameName(text, QLatin1String("TRUE")) || text == u"1")
                setInt(s, 1);
            else if (sameName(text, QLatin1String("FALSE")) || text == u"0")
                setInt(s, 0);
            else
                bad();
            return;
        }
        const QStringView t = text.trimmed();
        qint64 v = t.toLongLong(&ok);
        if (!ok) v = qint64(t.toULongLong(&ok));
        if (!ok) bad();
        setInt(s, v);
        return;
    }
    case Store::Floats: {
        const double v = text.trimmed().toDouble(&ok);
        if (!ok) bad();
        setFloat(s, v);
        return;
    }
    case Store::Texts:
        setText(s, text);
        return;
    case Store::Bytes: {
        QByteArray b64 = text.toLatin1();
        b64.replace(' ', QByteArray())
            .replace('\n', QByteArray())
            .replace('\r', QByteArray())
            .replace('\t', QByteArray());
        auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || (b64.size() % 4) != 0)
            throw ParseError{tr("Chybné kódovanie Base64 v stĺpci %1, riadok %2.").arg(col.name).arg(row)};
        setBytes(s, withoutBlobHeader(col.subtype, *decoded));
        return;
    }
    case Store::Variants:
        break;
    }
    switch (col.typeCode) {
    case TDataPacket::CodeDate: {
        const QDate d = QDate::fromString(text.left(8).toString(), QStringLiteral("yyyyMMdd"));
        if (!d.isValid()) bad();
        setVariant(s, d);
        return;
    }
    case TDataPacket::CodeTime:
    case TDataPacket::CodeTimeStamp: {
        // Dates as yyyyMMdd, times as hh:mm:ss with optional milliseconds, joined by T.
        QString str = text.toString();
        QDate d;
        if (col.typeCode == TDataPacket::CodeTimeStamp) {
            d = QDate::fromString(str.left(8), QStringLiteral("yyyyMMdd"));
            if (!d.isValid()) bad();
            str = str.mid(8);
            if (str.startsWith(u'T')) str.remove(0, 1);
        }
        QString digits;
        for (QChar ch : std::as_const(str))
            if (ch.isDigit()) digits += ch;
        QTime t(0, 0);
        if (!digits.isEmpty()) {
            digits = digits.leftJustified(9, u'0').left(9);
            t = QTime(digits.mid(0, 2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt(),
                      digits.mid(6, 3).toInt());
            if (!t.isValid()) bad();
        }
        if (col.typeCode == TDataPacket::CodeTime)
            setVariant(s, t);
        else
            setVariant(s, QDateTime(d, t, Qt::UTC));
        return;
    }
    case TDataPacket::CodeTable:
    case TDataPacket::CodeAdt:
    case TDataPacket::CodeArray:
        return; // nested data stays empty
    default:
        setVariant(s, text.toString());
        return;
    }
}

void XmlPacketParser::prepareStores()
{
    const int columnCount = m_packet.m_columns.size();
    m_packet.m_store.resize(size_t(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        const TDataPacket::Column &col = m_packet.m_columns.at(c);
        m_packet.m_store[size_t(c)].kind =
            kindOf(col, (col.varying ? VaryingBit : 0) | quint32(std::max(0, std::min(col.width, 0xFFFF))));
        // Fixed widths of the XML type names; a WIDTH attribute does not change how values read.
        if (col.family == TDataPacket::Family::Integer || col.family == TDataPacket::Family::Boolean)
            m_packet.m_store[size_t(c)].kind = Store::Ints;
        else if (col.family == TDataPacket::Family::Float)
            m_packet.m_store[size_t(c)].kind = Store::Floats;
    }
}

void XmlPacketParser::readRows()
{
    prepareStores();
    const int columnCount = m_packet.m_columns.size();
    int rowNumber = 0;
    int hint = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("ROW")) {
            m_xml.skipCurrentElement();
            continue;
        }
        ++rowNumber;
        if (!m_cells.take(qMax(columnCount, 1)))
            throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
        const QXmlStreamAttributes attrs = m_xml.attributes();
        int status = 0;
        for (const QXmlStreamAttribute &a : attrs)
            if (sameName(a.name(), QLatin1String("RowState"))) status = a.value().toInt();
        // A modified version carries only what changed: an absent value is unchanged.
        m_rows.beginRow(status, (status & RowModified) ? Store::Unchanged : Store::Null);
        for (const QXmlStreamAttribute &a : attrs) {
            const QStringView name = a.name();
            // Attributes usually come in column order: try the next column first.
            int c = -1;
            if (hint < columnCount && m_attrNames.at(hint) == name) {
                c = hint;
            } else {
                for (int i = 0; i < columnCount; ++i)
                    if (m_attrNames.at(i) == name) {
                        c = i;
                        break;
                    }
            }
            if (c < 0) continue;
            hint = c + 1;
            setValue(c, a.value(), rowNumber);
        }
        hint = 0;
        m_xml.skipCurrentElement(); // rows of nested tables
    }
    check();
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
}

// ---------------------------------------------------------------------------------------------
// XML rows read from the UTF-8 bytes: a stock list is almost all ROW elements, and a general
// XML reader spends most of its time turning each of them into UTF-16 first.

namespace
{

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArrayView trimmedBytes(QByteArrayView v)
{
    while (!v.isEmpty() && isXmlSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isXmlSpace(v.back()))
        v.chop(1);
    return v;
}

void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

void XmlPacketParser::failAt(const QString &text, qsizetype at) const
{
    const QByteArrayView before = QByteArrayView(m_data).first(std::min(at, m_data.size()));
    const qsizetype line = before.count('\n') + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    throw ParseError{tr("Chybný XML paket: %1 (riadok %2, stĺpec %3).").arg(text).arg(line).arg(at - lineStart + 1)};
}

// Past a comment, processing instruction or CDATA section starting at p.
qsizetype XmlPacketParser::skipMarkup(qsizetype p) const
{
    const QByteArrayView bytes(m_data);
    const char *end = nullptr;
    qsizetype skip = 0;
    if (bytes.sliced(p).startsWith("<!--")) {
        end = "-->";
        skip = 3;
    } else if (bytes.sliced(p).startsWith("<?")) {
        end = "?>";
        skip = 2;
    } else if (bytes.sliced(p).startsWith("<![CDATA[")) {
        end = "]]>";
        skip = 3;
    } else {
        failAt(tr("chybná značka alebo atribút"), p);
    }
    const qsizetype at = bytes.indexOf(end, p + 2);
    if (at < 0) failAt(tr("dokument končí predčasne"), m_data.size());
    return at + skip;
}

// Past the element whose start tag begins at p, with everything inside it.
qsizetype XmlPacketParser::skipElement(qsizetype p) const
{
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    int depth = 0;
    while (true) {
        if (p >= n) failAt(tr("dokument končí predčasne"), n);
        if (bytes[p] != '<') {
            p = bytes.indexOf('<', p);
            if (p < 0) failAt(tr("dokument končí predčasne"), n);
            continue;
        }
        if (p + 1 < n && (bytes[p + 1] == '!' || bytes[p + 1] == '?')) {
            p = skipMarkup(p);
            continue;
        }
        const bool closing = p + 1 < n && bytes[p + 1] == '/';
        // The end of the tag, passing over quoted attribute values.
        qsizetype q = p + 1;
        char quote = 0;
        while (q < n && (quote || bytes[q] != '>')) {
            if (quote && bytes[q] == quote)
                quote = 0;
            else if (!quote && (bytes[q] == '"' || bytes[q] == '\''))
                quote = bytes[q];
            ++q;
        }
        if (q >= n) failAt(tr("dokument končí predčasne"), n);
        const bool selfClosing = !closing && bytes[q - 1] == '/';
        p = q + 1;
        if (closing)
            --depth;
        else if (!selfClosing)
            ++depth;
        if (depth <= 0) return p;
    }
}

// The text of an attribute value: character references resolved and line ends and tabs turned
// into blanks, as an XML reader gives them.
QByteArrayView XmlPacketParser::attributeValue(QByteArrayView raw, qsizetype at)
{
    bool plain = true;
    for (char c : raw)
        if (c == '&' || c == '\t' || c == '\r' || c == '\n' || c == '<') {
            plain = false;
            break;
        }
    if (plain) return raw;
    m_scratch.clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '<') failAt(tr("chybná značka alebo atribút"), at + i);
        if (c == '\r') {
            m_scratch += ' ';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            continue;
        }
        if (c == '\t' || c == '\n') {
            m_scratch += ' ';
            continue;
        }
        if (c != '&') {
            m_scratch += c;
            continue;
        }
        const qsizetype semi = raw.indexOf(';', i);
        if (semi < 0) failAt(tr("chybný odkaz na znak"), at + i);
        const QByteArrayView ref = raw.sliced(i + 1, semi - i - 1);
        if (ref == "amp")
            m_scratch += '&';
        else if (ref == "lt")
            m_scratch += '<';
        else if (ref == "gt")
            m_scratch += '>';
        else if (ref == "quot")
            m_scratch += '"';
        else if (ref == "apos")
            m_scratch += '\'';
        else if (ref.startsWith('#')) {
            bool ok = false;
            const uint cp = ref.startsWith("#x") ? QByteArray(ref.sliced(2).data(), ref.size() - 2).toUInt(&ok, 16)
                                                 : QByteArray(ref.sliced(1).data(), ref.size() - 1).toUInt(&ok, 10);
            if (!ok || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                failAt(tr("chybný odkaz na znak"), at + i);
            appendUtf8(m_scratch, char32_t(cp));
        } else {
            failAt(tr("chybný odkaz na znak"), at + i);
        }
        i = semi;
    }
    return m_scratch;
}

void XmlPacketParser::setValueFromBytes(int c, QByteArrayView text, int row)
{
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    Store &s = m_packet.m_store[size_t(c)];
    auto bad = [&]() {
        throw ParseError{tr("Chybná hodnota „%1“ v stĺpci %2, riadok %3.")
                             .arg(QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 40))), col.name)
                             .arg(row)};
    };
    switch (s.kind) {
    case Store::Ints: {
        const QByteArrayView t = trimmedBytes(text);
        if (col.family == TDataPacket::Family::Boolean) {
            if (t.compare("TRUE", Qt::CaseInsensitive) == 0 || t == "1")
                setInt(s, 1);
            else if (t.compare("FALSE", Qt::CaseInsensitive) == 0 || t == "0")
                setInt(s, 0);
            else
                bad();
            return;
        }
        const char *first = t.data(), *last = t.data() + t.size();
        if (first != last && *first == '+') ++first;
        qint64 v = 0;
        auto r = std::from_chars(first, last, v);
        if (r.ec != std::errc() || r.ptr != last) {
            quint64 u = 0;
            r = std::from_chars(first, last, u);
            if (r.ec != std::errc() || r.ptr != last || t.isEmpty()) bad();
            v = qint64(u);
        }
        setInt(s, v);
        return;
    }
    case Store::Floats: {
        const QByteArrayView t = trimmedBytes(text);
        const char *first = t.data(), *last = t.data() + t.size();
        if (first != last && *first == '+') ++first;
        double v = 0;
        const auto r = std::from_chars(first, last, v);
        if (t.isEmpty() || r.ec != std::errc() || r.ptr != last) bad();
        setFloat(s, v);
        return;
    }
    case Store::Texts: {
        const qsizetype at = s.text.size();
        checkBufferSize(at + text.size());
        s.text.resize(at + text.size());
        QChar *end = m_utf8Decoder.appendToBuffer(s.text.data() + at, text);
        s.text.resize(end - s.text.constData());
        s.spans.back() = {quint32(at), quint32(s.text.size() - at)};
        s.state.back() = Store::Value;
        return;
    }
    case Store::Bytes: {
        QByteArray b64(text.data(), text.size());
        b64.replace(' ', QByteArray())
            .replace('\n', QByteArray())
            .replace('\r', QByteArray())
            .replace('\t', QByteArray());
        auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || (b64.size() % 4) != 0)
            throw ParseError{tr("Chybné kódovanie Base64 v stĺpci %1, riadok %2.").arg(col.name).arg(row)};
        setBytes(s, withoutBlobHeader(col.subtype, *decoded));
        return;
    }
    case Store::Variants:
        setValue(c, QString::fromUtf8(text), row);
        return;
    }
}

// Reads the ROW element starting at p; returns the position after it.
qsizetype XmlPacketParser::readRowElement(qsizetype p, int rowNumber)
{
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    p += 4; // "<ROW"
    m_attrs.clear();
    bool hasContent = false;
    while (true) {
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n) failAt(tr("dokument končí predčasne"), n);
        if (bytes[p] == '/') {
            if (p + 1 >= n || bytes[p + 1] != '>') failAt(tr("chybná značka alebo atribút"), p);
            p += 2;
            break;
        }
        if (bytes[p] == '>') {
            ++p;
            hasContent = true;
            break;
        }
        const qsizetype nameStart = p;
        while (p < n && bytes[p] != '=' && !isXmlSpace(bytes[p]) && bytes[p] != '>' && bytes[p] != '/')
            ++p;
        const QByteArrayView name = bytes.sliced(nameStart, p - nameStart);
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (name.isEmpty() || p >= n || bytes[p] != '=') failAt(tr("chybná značka alebo atribút"), p);
        ++p;
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n || (bytes[p] != '"' && bytes[p] != '\'')) failAt(tr("chybná značka alebo atribút"), p);
        const char quote = bytes[p];
        const qsizetype close = bytes.indexOf(quote, p + 1);
        if (close < 0) failAt(tr("dokument končí predčasne"), n);
        m_attrs.append({name, bytes.sliced(p + 1, close - p - 1), p + 1});
        p = close + 1;
    }

    int status = 0;
    for (const RawAttribute &a : std::as_const(m_attrs))
        if (a.name.compare("RowState", Qt::CaseInsensitive) == 0)
            status = QByteArray(a.value.data(), a.value.size()).trimmed().toInt();
    // A modified version carries only what changed: an absent value is unchanged.
    m_rows.beginRow(status, (status & RowModified) ? Store::Unchanged : Store::Null);
    const int columnCount = m_attrNamesUtf8.size();
    int hint = 0;
    for (const RawAttribute &a : std::as_const(m_attrs)) {
        // Attributes usually come in column order: try the next column first.
        int c = -1;
        if (hint < columnCount && m_attrNamesUtf8.at(hint) == a.name) {
            c = hint;
        } else {
            for (int i = 0; i < columnCount; ++i)
                if (m_attrNamesUtf8.at(i) == a.name) {
                    c = i;
                    break;
                }
        }
        if (c < 0) continue;
        hint = c + 1;
        setValueFromBytes(c, attributeValue(a.value, a.at), rowNumber);
    }
    if (hasContent) {
        // Rows of nested tables: passed over up to this row's end tag.
        int depth = 1;
        while (depth > 0) {
            const qsizetype lt = bytes.indexOf('<', p);
            if (lt < 0) failAt(tr("dokument končí predčasne"), n);
            if (lt + 1 < n && (bytes[lt + 1] == '!' || bytes[lt + 1] == '?')) {
                p = skipMarkup(lt);
            } else if (lt + 1 < n && bytes[lt + 1] == '/') {
                const qsizetype gt = bytes.indexOf('>', lt);
                if (gt < 0) failAt(tr("dokument končí predčasne"), n);
                p = gt + 1;
                --depth;
            } else {
                p = skipElement(lt);
            }
        }
    }
    return p;
}

void XmlPacketParser::readRowsFromBytes(qsizetype rowData)
{
    prepareStores();
    m_attrNamesUtf8.clear();
    for (const QString &name : std::as_const(m_attrNames))
        m_attrNamesUtf8 << name.toUtf8();
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    const int columnCount = m_packet.m_columns.size();

    qsizetype p = bytes.indexOf('>', rowData);
    if (p < 0) failAt(tr("dokument končí predčasne"), n);
    bool inRows = bytes[p - 1] != '/';
    ++p;
    int rowNumber = 0;
    qsizetype reported = 0;
    while (inRows) {
        p = bytes.indexOf('<', p); // text between rows is blanks
        if (p < 0) failAt(tr("dokument končí predčasne"), n);
        if (p + 1 < n && (bytes[p + 1] == '!' || bytes[p + 1] == '?')) {
            p = skipMarkup(p);
        } else if (p + 1 < n && bytes[p + 1] == '/') {
            if (!bytes.sliced(p).startsWith("</ROWDATA")) failAt(tr("chybná značka alebo atribút"), p);
            p = bytes.indexOf('>', p);
            if (p < 0) failAt(tr("dokument končí predčasne"), n);
            ++p;
            inRows = false;
        } else if (bytes.sliced(p).startsWith("<ROW") && p + 4 < n &&
                   (isXmlSpace(bytes[p + 4]) || bytes[p + 4] == '/' || bytes[p + 4] == '>')) {
            ++rowNumber;
            if (!m_cells.take(qMax(columnCount, 1)))
                throw ParseError{tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
            p = readRowElement(p, rowNumber);
            if (m_packet.m_consumed && p - reported > ConsumedStep && m_data.constData() == m_original.constData()) {
                m_packet.m_consumed(p);
                reported = p;
            }
        } else {
            p = skipElement(p);
        }
    }
    // The rest of DATAPACKET, its end tag, then nothing but comments and blanks.
    bool ended = false;
    while (true) {
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n) break;
        if (bytes[p] != '<') {
            if (ended) failAt(tr("údaje za koncom paketu"), p);
            p = bytes.indexOf('<', p);
            if (p < 0) break;
            continue;
        }
        if (p + 1 < n && (bytes[p + 1] == '!' || bytes[p + 1] == '?')) {
            p = skipMarkup(p);
        } else if (ended) {
            failAt(tr("údaje za koncom paketu"), p);
        } else if (bytes.sliced(p).startsWith("</DATAPACKET")) {
            p = bytes.indexOf('>', p);
            if (p < 0) break;
            ++p;
            ended = true;
        } else if (p + 1 < n && bytes[p + 1] == '/') {
            failAt(tr("chybná značka alebo atribút"), p);
        } else {
            p = skipElement(p);
        }
    }
    if (!ended) failAt(tr("dokument končí predčasne"), n);
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
}

// ---------------------------------------------------------------------------------------------

bool TDataPacket::Column::isTextBlob() const
{
    return family == Family::Blob && (subtypeIs(subtype, "Text") || subtypeIs(subtype, "WideText"));
}

TDataPacket::TDataPacket() = default;
TDataPacket::~TDataPacket() = default;

void TDataPacket::clear()
{
    m_columns.clear();
    m_properties.clear();
    m_store.clear();
    m_live.clear();
    m_error.clear();
    m_dropped = 0;
    m_trailing = 0;
    m_xml = false;
}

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
    } catch (const std::exception &) {
        clear();
        m_error = tr("Nedostatok pamäte na načítanie paketu.");
    }
    return false;
}

bool TDataPacket::loadFile(const QString &fileName)
{
    clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = tr("Súbor %1 sa nedá otvoriť: %2").arg(fileName, f.errorString());
        return false;
    }
    const qint64 size = f.size();
    if (size > MaxFileSize) {
        m_error = tr("Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).")
                      .arg(fileName)
                      .arg(size >> 20)
                      .arg(MaxFileSize >> 20);
        return false;
    }
    // The mapped file is the only copy of its bytes: pages the kernel can drop and reread.
    if (size > 0) {
        if (uchar *mapped = f.map(0, size)) {
            // Pages already read are given back as the reader goes: the file and its values are
            // not both in memory.
            qsizetype released = 0;
            const qsizetype page = qsizetype(sysconf(_SC_PAGESIZE));
            m_consumed = [&](qsizetype upTo) {
                const qsizetype end = upTo / page * page;
                if (end > released) madvise(mapped + released, size_t(end - released), MADV_DONTNEED);
                released = std::max(released, end);
            };
            const bool ok = load(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size)));
            m_consumed = nullptr;
            f.unmap(mapped);
            return ok;
        }
    }
    QByteArray data;
    try {
        while (!f.atEnd() || data.isEmpty()) {
            const QByteArray chunk = f.read(1 << 20);
            if (chunk.isEmpty()) break;
            if (data.size() + chunk.size() > MaxFileSize) {
                m_error = tr("Súbor %1 je príliš veľký (%2 MB, zoznam materiálu môže mať najviac %3 MB).")
                              .arg(fileName)
                              .arg((data.size() + chunk.size()) >> 20)
                              .arg(MaxFileSize >> 20);
                return false;
            }
            data += chunk;
        }
    } catch (const std::exception &) {
        m_error = tr("Nedostatok pamäte na načítanie paketu.");
        return false;
    }
    return load(data);
}

int TDataPacket::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name == name) return i;
    return -1;
}

QVariant TDataPacket::property(const QString &name) const
{
    for (const Property &p : m_properties)
        if (p.name == name) return p.value;
    return {};
}

bool TDataPacket::isNull(int row, int column) const
{
    return store(column).state[version(row)] != Store::Value;
}

QVariant TDataPacket::value(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.state[v] != Store::Value) return {};
    switch (s.kind) {
    case Store::Ints: {
        const Column &col = m_columns.at(column);
        if (col.family == Family::Boolean) return s.ints[v] != 0;
        if (col.typeCode == CodeUInt && col.width >= 8 && s.ints[v] < 0) return qulonglong(s.ints[v]);
        return qlonglong(s.ints[v]);
    }
    case Store::Floats:
        return s.floats[v];
    case Store::Texts:
        return textValue(row, column).toString();
    case Store::Bytes:
        return bytesValue(row, column).toByteArray();
    case Store::Variants:
        break;
    }
    return s.variants.at(v);
}

QVector<QVariant> TDataPacket::row(int index) const
{
    QVector<QVariant> values(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c)
        values[c] = value(index, c);
    return values;
}

qint64 TDataPacket::intValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.state[v] != Store::Value) return 0;
    if (s.kind == Store::Ints) return s.ints[v];
    if (s.kind == Store::Floats) return qint64(s.floats[v]);
    return value(row, column).toLongLong();
}

double TDataPacket::floatValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.state[v] != Store::Value) return 0;
    if (s.kind == Store::Floats) return s.floats[v];
    if (s.kind == Store::Ints) return double(s.ints[v]);
    return value(row, column).toDouble();
}

QStringView TDataPacket::textValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.kind != Store::Texts || s.state[v] != Store::Value) return {};
    return QStringView(s.text).sliced(s.spans[v].offset, s.spans[v].length);
}

QByteArrayView TDataPacket::bytesValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.kind != Store::Bytes || s.state[v] != Store::Value) return {};
    return QByteArrayView(s.bytes).sliced(s.spans[v].offset, s.spans[v].length);
}

qint64 TDataPacket::valueBytes() const
{
    qint64 n = qint64(m_live.capacity()) * 4;
    for (const Store &s : m_store)
        n += qint64(s.state.capacity()) + qint64(s.ints.capacity()) * 8 + qint64(s.floats.capacity()) * 8 +
             qint64(s.spans.capacity()) * 8 + qint64(s.text.capacity()) * 2 + s.bytes.capacity() +
             qint64(s.variants.capacity()) * qint64(sizeof(QVariant));
    return n;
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

void putTextProperty(QByteArray &out, const char *name, const QString &value)
{
    putName(out, QString::fromLatin1(name));
    put<quint32>(out, VaryingBit | (quint32(TDataPacket::CodeText8) << 16) | 2);
    const QByteArray b = value.toLatin1() + '\0'; // real writers count a trailing NUL
    put<quint16>(out, quint16(b.size()));
    out.append(b);
}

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

void TDataPacketWriter::addRow(const QVector<QVariant> &values, quint8 status, quint64 unchanged)
{
    m_rows.append({values, status, unchanged});
}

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
    qToLittleEndian<quint16>(quint16(out.size()), out.data() + 22);

    const int n = m_columns.size();
    for (const RowDef &r : m_rows) {
        out.append(char(r.status));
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
