/*
 * Maps packet type codes to the value families the readers use and holds small stateless helpers
 * the readers share: case-insensitive tests of names and subtypes, the code page of 8-bit texts
 * from a locale, the quoting of file text in error messages, and the removal of the inner header
 * of picture and typed blobs.
 */
#include "core/stock/PacketFormat.h"

#include <QtEndian>

namespace PacketFormat
{

TDataPacket::Family familyOfCode(int code)
{
    using F = TDataPacket::Family;
    // Signed and unsigned integers both fall into Integer, and both text codes fall into Text; any
    // code not listed, such as one from a damaged file, gives Unknown instead of failing.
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

bool isVaryingCode(int code)
{
    return code == TDataPacket::CodeText8 || code == TDataPacket::CodeText16 || code == TDataPacket::CodeBytes;
}

bool sameName(QStringView a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool subtypeIs(const QString &subtype, const char *name)
{
    return subtype.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isTextSubtype(const QString &subtype)
{
    return subtypeIs(subtype, "Text") || subtypeIs(subtype, "WideText");
}

QByteArray codePageOfLcid(int lcid)
{
    // Only the low ten bits, the primary language, decide; a language not listed falls back to
    // windows-1252.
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

QString shownText(QStringView text, qsizetype maxLength)
{
    QString out;
    // The text is cut before it is escaped, so the result can be longer than maxLength: "ab\ncd"
    // with maxLength 3 gives ab\n and the ellipsis, five characters.
    const bool cut = text.size() > maxLength;
    for (QChar ch : cut ? text.first(maxLength) : text) {
        const char16_t c = ch.unicode();
        if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (const QChar::Category cat = ch.category();
                   cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
                   cat == QChar::Separator_Paragraph) {
            // Characters below 0x100 get two lower-case hex digits, the others four: U+0001
            // becomes \x01.
            out += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        } else {
            out += ch;
        }
    }
    if (cut) out += u'…';
    return out;
}

QByteArrayView withoutBlobHeader(const QString &subtype, QByteArrayView b)
{
    // The header goes only when its size field, a little-endian 32-bit value at offset 4, equals
    // the bytes after it: a 20-byte blob with 12 there yields its last 12 bytes; any other blob is
    // returned whole.
    if ((subtypeIs(subtype, "Graphics") || subtypeIs(subtype, "TypedBinary")) && b.size() >= 8 &&
        qFromLittleEndian<quint32>(b.data() + 4) == quint32(b.size() - 8))
        return b.sliced(8);
    return b;
}

} // namespace PacketFormat
