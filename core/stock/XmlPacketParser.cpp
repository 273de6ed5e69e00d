/*
 * Parses an XML data packet into a TDataPacket. The constructor settles the text encoding. parse
 * then walks DATAPACKET with QXmlStreamReader, turning PARAMS attributes into properties and FIELD
 * elements into columns. When m_utf8 is set, the reader stops at ROWDATA and the rows are scanned
 * by hand straight from the bytes (readRowsFromBytes, readRowElement); otherwise the reader reads
 * them. Both paths share columnOf, setValue and the row store m_rows, and both end by handing
 * CHANGE_LOG to finish. Every fault throws ParseError naming a line and column.
 */
#include "core/stock/XmlPacketParser.h"

#include "core/stock/PacketFormat.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <charconv>

using namespace PacketFormat;
using namespace PacketStore;

namespace
{

// The encoding named in the XML declaration, empty when there is none.
QByteArray declaredEncoding(QByteArrayView data)
{
    // A UTF-8 byte-order mark and leading whitespace are skipped. The declaration must then open
    // the document, or no encoding is taken.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    if (!data.sliced(i).startsWith("<?xml")) return {};
    const qsizetype end = data.indexOf("?>", i);
    // The declaration is lower-cased, so "UTF-8" comes out as "utf-8", the form the constructor
    // compares against. When there is no "?>", the rest of the data is searched.
    const QByteArray decl = data.sliced(i, (end < 0 ? data.size() : end) - i).toByteArray().toLower();
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    // Past the word encoding, the first quote of either kind opens the value and the same quote
    // closes it; e.g. encoding='iso-8859-2' gives iso-8859-2. A missing or unclosed quote gives an
    // empty result.
    qsizetype q = at + 8;
    while (q < decl.size() && decl[q] != '"' && decl[q] != '\'')
        ++q;
    const qsizetype close = q < decl.size() ? decl.indexOf(decl[q], q + 1) : -1;
    return close > q ? decl.mid(q + 1, close - q - 1) : QByteArray();
}

// The LCID of the packet's PARAMS, read from the raw bytes: every code page shares ASCII.
int lcidInBytes(QByteArrayView data)
{
    // Only the first MiB is searched. It is upper-cased so that params or lcid in any case still
    // match.
    const QByteArray head = data.first(std::min<qsizetype>(data.size(), 1 << 20)).toByteArray().toUpper();
    const qsizetype params = head.indexOf("<PARAMS");
    if (params < 0) return 0;
    const qsizetype end = head.indexOf('>', params);
    const qsizetype at = head.indexOf("LCID", params);
    // LCID must lie inside the PARAMS start tag. When no '>' follows PARAMS at all, a later LCID
    // still counts.
    if (at < 0 || (end >= 0 && at > end)) return 0;
    // Only a double quote after LCID opens the number, and a non-digit right after that quote
    // gives 0.
    qsizetype q = head.indexOf('"', at);
    if (q < 0) return 0;
    int lcid = 0;
    // Reading stops at the first non-digit. The cap stops adding digits once the value reaches
    // 0x1000000, which keeps lcid far below int overflow.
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
    // A UTF-16 byte-order mark without a declaration skips both branches, so the reader decodes
    // those bytes itself.
    const bool utf16 = data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF");
    if (encoding.isEmpty() && !utf16) {
        m_utf8 = true;
        // Bytes that are not valid UTF-8 are decoded with the code page of the LCID found in
        // PARAMS and re-encoded. After this m_data is UTF-8 either way, which is what lets m_utf8
        // hold for such a document.
        if (!QByteArrayView(data).isValidUtf8()) {
            QStringDecoder decoder(codePageOfLcid(lcidInBytes(data)).constData());
            m_data = QString(decoder.decode(data)).toUtf8();
        }
    } else if (encoding == "utf-8" || encoding == "utf8") {
        // Any other declared encoding does not set m_utf8 here.
        m_utf8 = QByteArrayView(data).isValidUtf8(); // else the XML reader names the fault
    }
    // Read through a device, so the reader decodes the document piece by piece.
    m_buffer.setBuffer(&m_data);
    // The buffer reads m_data, which may be the re-encoded copy. m_original still holds the
    // caller's bytes, and readRowsFromBytes compares the two before reporting progress.
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
}

// The position is the reader's current line and column, so fail fits only faults found through
// m_xml; the byte scanner uses failAt instead.
void XmlPacketParser::fail(const QString &text) const
{
    // The XML reader's own texts may quote the document.
    throw ParseError{tr("Chybný XML paket: %1 (riadok %2, stĺpec %3).")
                         .arg(shownText(text, 200))
                         .arg(m_xml.lineNumber())
                         .arg(m_xml.columnNumber())};
}

void XmlPacketParser::parse()
{
    if (!m_xml.readNextStartElement()) {
        check();
        fail(tr("chýba koreňový prvok"));
    }
    if (m_xml.name() != QLatin1String("DATAPACKET")) fail(tr("koreňový prvok nie je DATAPACKET"));
    bool haveMetadata = false;
    // DATAPACKET's children may come in any order, but METADATA must precede ROWDATA. Unknown
    // children are skipped whole.
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("METADATA")) {
            readMetadata();
            haveMetadata = true;
        } else if (m_xml.name() == QLatin1String("ROWDATA")) {
            if (!haveMetadata) fail(tr("údaje pred popisom stĺpcov"));
            // With UTF-8 data the rows are scanned from the bytes. Only a "<ROWDATA" followed by
            // '>', '/' or whitespace is taken, so a longer name such as "<ROWDATAX" is passed
            // over. The scan returns from parse, so what follows ROWDATA is checked by
            // readRowsFromBytes, not by the loop below.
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
                // at is -1 only when the bytes hold no such tag, and then the reader reads the
                // rows after all.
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
            // Each PARAMS attribute becomes a property: a whole number as qlonglong, CHANGE_LOG as
            // a list of its blank-separated numbers, and anything else as text. E.g. CHANGE_LOG="1
            // 0 4" gives the list {1, 0, 4}. A CHANGE_LOG holding one number is stored as a plain
            // number, not a list, and an unreadable part of the list becomes 0.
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
    // Maps each XML type name to a type code and a byte width. Names are compared
    // case-insensitively, and width 0 stands for types with no fixed width. An unknown fieldtype
    // matches no entry and leaves the Column's defaults.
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
        // attrname is the key that row attributes use (kept in m_attrNames), while fieldname only
        // names the column; a field without attrname is refused.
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
        col.varying = isVaryingCode(col.typeCode);
        // A WIDTH attribute replaces the table's width, e.g. a string column with WIDTH="40" gets
        // 40. A WIDTH that is not a number gives 0.
        if (!width.isEmpty()) col.width = width.toInt();
        col.subtype = subtype.toString();
        // Bits 2 and 4 of flags mark read-only and required columns.
        if (sameName(readOnly, QLatin1String("true"))) col.flags |= 2;
        if (sameName(required, QLatin1String("true"))) col.flags |= 4;
        m_packet.m_columns << col;
        // m_attrNames stays parallel to m_columns, so an index that columnOf finds is a column
        // index.
        m_attrNames << attrName.toUtf8();
        m_xml.skipCurrentElement(); // nested tables and ADTs describe their own fields inside
    }
    check();
}

void XmlPacketParser::prepareStores()
{
    const int columnCount = m_packet.m_columns.size();
    // Each column gets one store. kindOf chooses it from the varying bit and the width, which is
    // clamped to 0..0xFFFF before the two are combined. Integer, boolean and float columns are
    // then forced to Ints or Floats.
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
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("ROW")) {
            m_xml.skipCurrentElement();
            continue;
        }
        ++rowNumber;
        m_cells.take(qMax(columnCount, 1));
        const QXmlStreamAttributes attrs = m_xml.attributes();
        // RowState is read before any value so that beginRow knows the row's status. An absent or
        // non-numeric RowState gives 0.
        int status = 0;
        for (const QXmlStreamAttribute &a : attrs)
            if (sameName(a.name(), QLatin1String("RowState"))) status = a.value().toInt();
        beginRow(status);
        // The hint restarts at the first column for each row. Attributes that name no column are
        // ignored, RowState among them unless a column carries that name.
        int hint = 0;
        for (const QXmlStreamAttribute &a : attrs) {
            const int c = columnOf(a.name().toUtf8(), hint);
            if (c >= 0) setValue(c, a.value().toUtf8(), rowNumber);
        }
        m_xml.skipCurrentElement(); // rows of nested tables
    }
    check();
    // Ends the same way as the byte path, with the CHANGE_LOG property read from PARAMS.
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
}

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

// Encodes one code point as UTF-8 in 1 to 4 bytes; e.g. 0xE9 gives 0xC0|(0xE9>>6)=0xC3, then
// 0x80|(0xE9&0x3F)=0xA9. The only caller passes values it has already checked: non-zero, at most
// 0x10FFFF and no surrogates.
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
    // at is clamped to the data size. The line is one plus the newlines before at, and the column
    // counts bytes from the last newline, so a multibyte character spans several columns; e.g.
    // at=25 with the last '\n' at 19 gives column 25-20+1=6.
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
    // Any other "<!" markup, such as a DOCTYPE, is refused.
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
    // The result is the position just past the terminator, since skip is the terminator's length.
    const qsizetype at = bytes.indexOf(end, p + 2);
    if (at < 0) failAt(tr("dokument končí predčasne"), m_data.size());
    return at + skip;
}

// Past the element whose start tag begins at p, with everything inside it.
qsizetype XmlPacketParser::skipElement(qsizetype p) const
{
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    // depth counts open tags. The first start tag makes it 1 and the matching end tag brings it
    // back to 0; a self-closing first tag returns at once. End tags are not matched against names,
    // only counted.
    int depth = 0;
    while (true) {
        if (p >= n) failAt(tr("dokument končí predčasne"), n);
        if (bytes[p] != '<') {
            // Text between tags is jumped over unchecked.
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
        // A '>' inside a quoted attribute value does not end the tag, and the other kind of quote
        // inside a value is taken as text.
        while (q < n && (quote || bytes[q] != '>')) {
            if (quote && bytes[q] == quote)
                quote = 0;
            else if (!quote && (bytes[q] == '"' || bytes[q] == '\''))
                quote = bytes[q];
            ++q;
        }
        if (q >= n) failAt(tr("dokument končí predčasne"), n);
        // A start tag counts as self-closing when the byte just before its '>' is '/'.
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
    // Fast path: a value with nothing to resolve is returned as a view into m_data, without a
    // copy.
    bool plain = true;
    for (char c : raw)
        if (c == '&' || c == '\t' || c == '\r' || c == '\n' || c == '<') {
            plain = false;
            break;
        }
    if (plain) return raw;
    // Otherwise the result is built in m_scratch, so the returned view lasts only until the next
    // call that has to rewrite a value.
    m_scratch.clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '<') failAt(tr("chybná značka alebo atribút"), at + i);
        // CR LF gives a single blank, as XML line-end handling does; a lone CR, LF or tab each
        // give one blank.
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
        // Accepted references are the five predefined entities, decimal "&#...;" and hex
        // "&#x...;"; e.g. "&#x20AC;" gives code point 0x20AC, three UTF-8 bytes. A reference with
        // no ';', zero, a surrogate, a value past 0x10FFFF or an unknown name is refused.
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
        // Scanning resumes after the ';'.
        i = semi;
    }
    return m_scratch;
}

void XmlPacketParser::badValue(int c, QByteArrayView text, int row) const
{
    throw ParseError{tr("Chybná hodnota „%1“ v stĺpci %2, riadok %3.")
                         .arg(shownText(QString::fromUtf8(text)), shownText(m_packet.m_columns.at(c).name))
                         .arg(row)};
}

void XmlPacketParser::beginRow(int status)
{
    // An XML row carries every value its version has, changed or not: an absent one is empty,
    // also in a modified version (only the compact form marks cells unchanged).
    m_rows.beginRow(status, Store::Null);
}

// Attributes usually come in column order: the column after the last one found is tried first.
int XmlPacketParser::columnOf(QByteArrayView attrName, int &hint) const
{
    const int count = m_attrNames.size();
    int c = -1;
    // When attributes follow column order, each lookup hits the hint. One out of order falls back
    // to a linear search from the start, and the hint then moves past whatever was found. A name
    // held by two columns always resolves to the first.
    if (hint < count && m_attrNames.at(hint) == attrName) {
        c = hint;
    } else {
        for (int i = 0; i < count && c < 0; ++i)
            if (m_attrNames.at(i) == attrName) c = i;
    }
    if (c >= 0) hint = c + 1;
    return c;
}

void XmlPacketParser::setValue(int c, QByteArrayView text, int row)
{
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    Store &s = m_packet.m_store[size_t(c)];
    const auto bad = [&]() { badValue(c, text, row); };
    switch (s.kind) {
    case Store::Ints: {
        const QByteArrayView t = trimmedBytes(text);
        if (col.family == TDataPacket::Family::Boolean) {
            // After XML blanks are trimmed, booleans accept TRUE or FALSE in any case, or 1 or 0.
            if (t.compare("TRUE", Qt::CaseInsensitive) == 0 || t == "1")
                setInt(s, 1);
            else if (t.compare("FALSE", Qt::CaseInsensitive) == 0 || t == "0")
                setInt(s, 0);
            else
                bad();
            return;
        }
        const char *first = t.data(), *last = t.data() + t.size();
        // std::from_chars does not accept a leading '+', so it is skipped here by hand; a lone "+"
        // still fails.
        if (first != last && *first == '+') ++first;
        qint64 v = 0;
        auto r = std::from_chars(first, last, v);
        // A value too large for qint64 is retried as unsigned and stored by its bit pattern, e.g.
        // 18446744073709551615 becomes -1. Empty text fails both parses and is refused.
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
        // Anything std::from_chars cannot read to the very end is refused, as is empty text, so
        // "1.5" and "1e3" pass and "1.5x" does not.
        if (t.isEmpty() || r.ec != std::errc() || r.ptr != last) bad();
        setFloat(s, v);
        return;
    }
    case Store::Texts:
        setUtf8Text(s, text, m_utf8Decoder);
        return;
    case Store::Bytes: {
        // Blanks and line breaks are removed before decoding. The remaining length must then be a
        // multiple of four, so unpadded Base64 is refused.
        QByteArray b64(text.data(), text.size());
        b64.replace(' ', QByteArray())
            .replace('\n', QByteArray())
            .replace('\r', QByteArray())
            .replace('\t', QByteArray());
        auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || (b64.size() % 4) != 0)
            throw ParseError{tr("Chybné kódovanie Base64 v stĺpci %1, riadok %2.").arg(shownText(col.name)).arg(row)};
        setBytes(s, withoutBlobHeader(col.subtype, *decoded));
        return;
    }
    case Store::Variants:
        setDateTimeOrOther(c, QString::fromUtf8(text), row);
        return;
    }
}

void XmlPacketParser::setDateTimeOrOther(int c, const QString &text, int row)
{
    const TDataPacket::Column &col = m_packet.m_columns.at(c);
    Store &s = m_packet.m_store[size_t(c)];
    const auto bad = [&]() { badValue(c, text.toUtf8(), row); };
    switch (col.typeCode) {
    case TDataPacket::CodeDate: {
        // A date is the first eight characters read as yyyyMMdd; anything after them is ignored.
        const QDate d = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        if (!d.isValid()) bad();
        setVariant(s, d);
        return;
    }
    case TDataPacket::CodeTime:
    case TDataPacket::CodeTimeStamp: {
        // Dates as yyyyMMdd, times as hh:mm:ss with optional milliseconds, joined by T.
        QString str = text;
        QDate d;
        if (col.typeCode == TDataPacket::CodeTimeStamp) {
            d = QDate::fromString(str.left(8), QStringLiteral("yyyyMMdd"));
            if (!d.isValid()) bad();
            str = str.mid(8);
            if (str.startsWith(u'T')) str.remove(0, 1);
        }
        // The time is taken from its digits alone, separators ignored, then padded or cut to nine
        // digits hhmmssmmm. E.g. "14:05" gives 1405, then 140500000, so 14:05:00.000;
        // "14:05:30.25" gives 140530250, so 14:05:30.250.
        QString digits;
        for (QChar ch : std::as_const(str))
            if (ch.isDigit()) digits += ch;
        QTime t(0, 0);
        if (!digits.isEmpty()) {
            digits = digits.leftJustified(9, u'0').left(9);
            t = QTime(digits.mid(0, 2).toInt(), digits.mid(2, 2).toInt(), digits.mid(4, 2).toInt(),
                      digits.mid(6, 3).toInt());
            // An hour above 23 or a minute or second above 59 makes the time invalid, and it is
            // refused. Text without digits leaves midnight.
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
        // Any other type code in this store keeps the value as text.
        setVariant(s, text);
        return;
    }
}

// Reads the ROW element starting at p; returns the position after it.
qsizetype XmlPacketParser::readRowElement(qsizetype p, int rowNumber)
{
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    // The caller has checked that p starts "<ROW" followed by a blank, '/' or '>'.
    p += 4; // "<ROW"
    m_attrs.clear();
    bool hasContent = false;
    while (true) {
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n) failAt(tr("dokument končí predčasne"), n);
        // Attributes are gathered until "/>", an empty row, or '>', a row with content.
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
        // Each attribute must be a name, optional blanks, '=', optional blanks and a quoted value.
        // The value ends at the next identical quote, so it may hold the other kind.
        if (name.isEmpty() || p >= n || bytes[p] != '=') failAt(tr("chybná značka alebo atribút"), p);
        ++p;
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n || (bytes[p] != '"' && bytes[p] != '\'')) failAt(tr("chybná značka alebo atribút"), p);
        const char quote = bytes[p];
        const qsizetype close = bytes.indexOf(quote, p + 1);
        if (close < 0) failAt(tr("dokument končí predčasne"), n);
        // The raw value is kept with its offset in m_data, so attributeValue can place a bad
        // reference at its byte.
        m_attrs.append({name, bytes.sliced(p + 1, close - p - 1), p + 1});
        p = close + 1;
    }

    // All attributes are collected first, so RowState is known before beginRow whatever its place
    // in the tag.
    int status = 0;
    for (const RawAttribute &a : std::as_const(m_attrs))
        if (a.name.compare("RowState", Qt::CaseInsensitive) == 0)
            status = QByteArray(a.value.data(), a.value.size()).trimmed().toInt();
    beginRow(status);
    int hint = 0;
    for (const RawAttribute &a : std::as_const(m_attrs)) {
        const int c = columnOf(a.name, hint);
        if (c >= 0) setValue(c, attributeValue(a.value, a.at), rowNumber);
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
    const QByteArrayView bytes(m_data);
    const qsizetype n = bytes.size();
    const int columnCount = m_packet.m_columns.size();

    qsizetype p = bytes.indexOf('>', rowData);
    if (p < 0) failAt(tr("dokument končí predčasne"), n);
    // rowData points at "<ROWDATA"; a '/' just before its '>' marks an empty "<ROWDATA/>" that has
    // no rows.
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
            // The only end tag allowed here is ROWDATA's own.
            if (!bytes.sliced(p).startsWith("</ROWDATA")) failAt(tr("chybná značka alebo atribút"), p);
            p = bytes.indexOf('>', p);
            if (p < 0) failAt(tr("dokument končí predčasne"), n);
            ++p;
            inRows = false;
        } else if (bytes.sliced(p).startsWith("<ROW") && p + 4 < n &&
                   (isXmlSpace(bytes[p + 4]) || bytes[p + 4] == '/' || bytes[p + 4] == '>')) {
            ++rowNumber;
            m_cells.take(qMax(columnCount, 1));
            p = readRowElement(p, rowNumber);
            // Progress is reported once at least ConsumedStep bytes have passed since the last
            // report. It is reported only while m_data is still the caller's buffer, since offsets
            // into a re-encoded copy do not match the original bytes.
            if (m_packet.m_consumed && p - reported > ConsumedStep && m_data.constData() == m_original.constData()) {
                m_packet.m_consumed(p);
                reported = p;
            }
        } else {
            // Other elements inside ROWDATA are skipped whole.
            p = skipElement(p);
        }
    }
    // The rest of DATAPACKET, its end tag, then nothing but comments and blanks.
    bool ended = false;
    // After ROWDATA, further children of DATAPACKET are skipped and its end tag sets ended. From
    // then on only comments, processing instructions and blanks may follow.
    while (true) {
        while (p < n && isXmlSpace(bytes[p]))
            ++p;
        if (p >= n) break;
        // Stray text before the end tag is jumped over; after the end tag it is refused.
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
    // A document that ends without "</DATAPACKET" is refused.
    if (!ended) failAt(tr("dokument končí predčasne"), n);
    m_rows.finish(m_packet.property(QStringLiteral("CHANGE_LOG")));
}

// ---------------------------------------------------------------------------------------------
