/*
 * Collects columns, integer properties and rows through addColumn, addProperty and addRow, then
 * writes them as one table in the compact binary form (toCompact) or the XML form (toXml). The
 * compact form writes a fixed header, the column descriptions with their SUBTYPE and WIDTH
 * properties, and the packet properties, then patches the offset of the rows into the header. Each
 * row follows as a status byte, two mark bits per column and the values of the cells that are
 * neither unchanged nor empty. The XML form writes the same columns as FIELD elements, the
 * properties as PARAMS attributes and each row as a ROW element.
 */
#include "core/stock/DataPacketWriter.h"

#include "core/stock/PacketFormat.h"

#include <QDate>
#include <QXmlStreamWriter>
#include <QtEndian>

using namespace PacketFormat;

namespace
{

// The size of the length in front of a varying value: what the declared size needs.
int lengthPrefixSize(int code, int width)
{
    // Blobs always get a 4-byte length; texts get 1 byte when the declared size in bytes is 1 to
    // 255, else 2. For example, a Text16 column of width 100 needs 200 bytes and gets 1, width 200
    // needs 400 and gets 2, and width 0 (none declared) gets 2.
    if (code == TDataPacket::CodeBytes) return 4;
    const int maxBytes = code == TDataPacket::CodeText16 ? 2 * width : width;
    return maxBytes > 0 && maxBytes < 256 ? 1 : 2;
}

quint32 typeWordOf(int code, int width)
{
    // A varying type keeps the code in the high 16 bits, VaryingBit, and the prefix size in the
    // low bits; a fixed type keeps the width in bytes there instead, so a 4-byte integer gives (1
    // << 16) | 4.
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
    // The length goes in a single byte, so the UTF-8 name is cut at 255 bytes.
    const QByteArray b = name.toUtf8().left(255);
    out.append(char(b.size()));
    out.append(b);
}

// Each UTF-16 code unit goes out little-endian, so a surrogate pair takes two units.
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
    // Typed as varying 8-bit text with a 2-byte length prefix, which the next write supplies.
    put<quint32>(out, VaryingBit | (quint32(TDataPacket::CodeText8) << 16) | 2);
    const QByteArray b = value.toLatin1() + '\0'; // real writers count a trailing NUL
    put<quint16>(out, quint16(b.size()));
    out.append(b);
}

// Any width other than 1, 2 or 8 names a 4-byte integer, and any code not listed here (BCD,
// nested, blob) is written as bin.hex.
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

} // namespace

void TDataPacketWriter::addColumn(const QString &name, int code, int width, const QString &subtype)
{
    m_columns.append({name, code, width, subtype});
}

void TDataPacketWriter::addRow(const QVector<QVariant> &values, quint8 status, quint64 unchanged)
{
    // A row with fewer values than columns reads the missing ones as empty cells, because value(c)
    // gives an invalid QVariant.
    m_rows.append({values, status, unchanged});
}

QByteArray TDataPacketWriter::toCompact() const
{
    QByteArray out;
    // The header fields take 4+2+2+4+2+4+4 = 22 bytes, so the row-offset placeholder sits at byte
    // 22, where it is patched below.
    put<quint32>(out, PacketSignature);
    put<quint16>(out, 1);
    put<quint16>(out, 0);
    put<quint32>(out, quint32(HeaderSize));
    put<quint16>(out, quint16(m_columns.size()));
    put<quint32>(out, quint32(m_rows.size()));
    put<quint32>(out, 3);
    put<quint16>(out, 0); // offset of the rows, filled in below
    // Each column is its name, its type word, a zero word and the count of the properties that
    // follow it.
    for (const ColumnDef &c : m_columns) {
        putName(out, c.name);
        put<quint32>(out, typeWordOf(c.code, c.width));
        put<quint16>(out, 0);
        // WIDTH is written only for texts with a declared size, never for blobs.
        const bool hasWidth = isVaryingCode(c.code) && c.code != TDataPacket::CodeBytes && c.width > 0;
        put<quint16>(out, quint16(int(hasWidth) + int(!c.subtype.isEmpty())));
        if (!c.subtype.isEmpty()) putTextProperty(out, "SUBTYPE", c.subtype);
        if (hasWidth) {
            putName(out, QStringLiteral("WIDTH"));
            put<quint32>(out, (quint32(TDataPacket::CodeUInt) << 16) | 2);
            // The compact WIDTH counts bytes, so a Text16 column of width 10 declares 20.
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
        // Four columns share a mark byte, so 5 columns need 2 bytes, and column 5 uses bits 2–3 of
        // byte 1. An unchanged mark (2) wins over empty (1), and only the first 64 columns can be
        // unchanged.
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
            // Marked cells carry no value bytes, which is why this test mirrors the mark loop.
            if ((c < 64 && (r.unchanged >> c) & 1) || !v.isValid()) continue;
            const ColumnDef &col = m_columns.at(c);
            switch (col.code) {
            case TDataPacket::CodeInt:
            case TDataPacket::CodeUInt:
                // Signed and unsigned share the truncation of toLongLong, and any width besides 1,
                // 2 and 8 is written as 4 bytes.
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
                // A boolean takes 16 bits, holding 1 or 0.
                put<qint16>(out, v.toBool() ? 1 : 0);
                break;
            case TDataPacket::CodeFloat:
                if (col.width == 4)
                    put<float>(out, v.toFloat());
                else
                    put<double>(out, v.toDouble());
                break;
            case TDataPacket::CodeDate:
                // A date is the count of days since PacketFormat's epoch day.
                put<qint32>(out, qint32(v.toDate().toJulianDay() - DateEpochJulianDay));
                break;
            // All remaining codes become bytes with a length prefix sized by lengthPrefixSize, so
            // reader and writer agree.
            default: {
                QByteArray b;
                // WideText blobs are UTF-16 like Text16; 8-bit texts and the other text blobs are
                // written as Latin-1.
                if (col.code == TDataPacket::CodeText16 ||
                    (col.code == TDataPacket::CodeBytes && subtypeIs(col.subtype, "WideText")))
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
                    // The cut keeps an even count, so UTF-16 text is never split inside a code
                    // unit.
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
        // Unlike the compact form, the XML WIDTH counts characters.
        if (isVaryingCode(c.code) && c.code != TDataPacket::CodeBytes && c.width > 0)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.width));
        if (!c.subtype.isEmpty()) w.writeAttribute(QStringLiteral("SUBTYPE"), c.subtype);
    }
    w.writeEndElement();
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    // These attributes land on the empty PARAMS element just opened, and the next end closes
    // METADATA.
    for (const auto &p : m_properties)
        w.writeAttribute(p.first, QString::number(p.second));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (const RowDef &r : m_rows) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        // A zero status is left out. The unchanged marks are not written at all, since an XML row
        // carries every value, and empty cells are simply absent attributes.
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
                // Seventeen significant digits let a double read back unchanged.
                text = QString::number(v.toDouble(), 'g', 17);
                break;
            case TDataPacket::CodeDate:
                text = v.toDate().toString(QStringLiteral("yyyyMMdd"));
                break;
            case TDataPacket::CodeBytes:
                // Text blobs are written as plain text and other blobs as base64; every other code
                // falls to the QVariant's string form.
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
