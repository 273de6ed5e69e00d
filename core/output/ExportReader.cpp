/*
 * Turns the bytes of a job export file back into an ExportOrder in two steps: DecodeExportBytes
 * picks the text encoding, then ParseExportText splits the text into records and fields and
 * follows the section headers. The records must follow the writer's layout. That is one job record
 * under [~(Z)~], then for each product a [~(ZV)~] record followed by an [~(I)~] block of its
 * parts, whose lengths ParseExportLength turns back into hundredths. The output order is written
 * only when the whole text parses.
 */
#include "core/output/ExportReader.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace
{

// Each pair of bytes becomes one UTF-16 code unit in the given byte order, and an odd last byte is
// dropped.
QString decodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = uchar(bytes[i]), b = uchar(bytes[i + 1]);
        text += QChar(bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a));
    }
    return text;
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

// Bytes outside a "+" run are taken as Latin-1 characters, and "+-" is a literal plus. Inside a
// run each base64 letter adds six bits and every full sixteen become one code unit; fewer than
// sixteen bits left at the run's end are padding and dropped. For example, "+AOk-" gives 18 bits,
// that is one unit U+00E9 and two padding bits.
QString DecodeUtf7(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i++];
        if (c != '+') {
            text += QLatin1Char(c);
            continue;
        }
        if (i < bytes.size() && bytes[i] == '-') {
            text += u'+';
            ++i;
            continue;
        }
        // A base64 run of UTF-16 code units; a "-" right after it belongs to the run.
        quint32 bits = 0;
        int bitCount = 0;
        while (i < bytes.size()) {
            const int v = base64Value(bytes[i]);
            if (v < 0) break;
            bits = (bits << 6) | quint32(v);
            bitCount += 6;
            if (bitCount >= 16) {
                bitCount -= 16;
                text += QChar(char16_t(bits >> bitCount));
                // Only the bits not yet emitted are kept, so the accumulator never holds more than
                // 21.
                bits &= (1u << bitCount) - 1;
            }
            ++i;
        }
        if (i < bytes.size() && bytes[i] == '-') ++i;
    }
    return text;
}

QString DecodeExportBytes(const QByteArray &bytes, ExportEncoding encoding, const QByteArray &ansiCodePage)
{
    // A byte-order mark wins over the stated encoding and is removed from the text.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) return decodeUtf16(QByteArrayView(bytes).sliced(2), false);
    if (bytes.startsWith("\xFE\xFF")) return decodeUtf16(QByteArrayView(bytes).sliced(2), true);
    switch (encoding) {
    case ExportEncoding::Utf7:
        return DecodeUtf7(bytes);
    case ExportEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case ExportEncoding::Utf16LE:
        return decodeUtf16(bytes, false);
    case ExportEncoding::Utf16BE:
        return decodeUtf16(bytes, true);
    case ExportEncoding::Ascii:
        // ASCII is read as Latin-1, so bytes above 0x7F still become characters rather than being
        // refused.
        return QString::fromLatin1(bytes);
    case ExportEncoding::Ansi:
        break;
    }
    // A code-page name the decoder does not know falls back to Latin-1.
    QStringDecoder decoder(ansiCodePage.constData());
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

// Accepts an optional minus, digits, and at most two digits after a comma. "12,5" gives 1200 + 5 ×
// 10 = 1250, "12,05" gives 1205 and "-0,05" gives -5, while "12,", ",5", "12.5" and "12,345" are
// refused; on failure *hundredths is left untouched.
bool ParseExportLength(QStringView text, qint64 *hundredths)
{
    const bool negative = text.startsWith(u'-');
    if (negative) text = text.mid(1);
    const qsizetype comma = text.indexOf(u',');
    const QStringView whole = comma < 0 ? text : text.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
    if (whole.isEmpty() || fraction.size() > 2 || (comma >= 0 && fraction.isEmpty())) return false;
    for (const QChar c : whole)
        if (!c.isDigit()) return false;
    for (const QChar c : fraction)
        if (!c.isDigit()) return false;
    bool ok = false;
    qint64 value = whole.toLongLong(&ok) * 100;
    if (!ok) return false;
    if (!fraction.isEmpty()) value += fraction.size() == 1 ? fraction.toInt() * 10 : fraction.toInt();
    *hundredths = negative ? -value : value;
    return true;
}

namespace
{

// Splits the text into records of fields: ";" separates, CR LF ends a record, and a field in
// double quotes may hold both and doubled quotes.
QList<QStringList> splitRecords(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false, atFieldStart = true;
    // A quote opens quoting only as a field's first character and is kept as it is elsewhere. CR,
    // LF or CR LF each end a record, so a blank line yields the record [""].
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && atFieldStart) {
            quoted = true;
            atFieldStart = false;
        } else if (c == u';') {
            fields << field;
            field.clear();
            atFieldStart = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            atFieldStart = true;
        } else {
            field += c;
            atFieldStart = false;
        }
    }
    // A last record without a line end is still kept, but a text ending in CR LF adds no empty
    // record.
    if (!field.isEmpty() || !fields.isEmpty()) {
        fields << field;
        records << fields;
    }
    return records;
}

} // namespace

bool ParseExportText(const QString &text, ExportOrder *order, QString *error)
{
    ExportOrder result;
    enum class Section { None, Job, Product, Parts } section = Section::None;
    bool jobSeen = false;
    int recordNumber = 0;
    // The error gives the record's position, blank records counted, and its fields joined by ";".
    // After the loop it gives the record count and no fields.
    const auto fail = [&](const QStringList &fields) {
        if (error) *error = u"%1: %2"_s.arg(recordNumber).arg(fields.join(u';'));
        return false;
    };
    for (const QStringList &fields : splitRecords(text)) {
        ++recordNumber;
        if (fields.size() == 1 && fields[0].isEmpty()) continue;
        const auto at = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
        // A header is a lone field "[~(name)~]", and mid(3, size − 6) cuts three characters from
        // each side. Parts are accepted only once a product exists, because each part is appended
        // to the last product read.
        if (fields.size() == 1 && fields[0].startsWith(u"[~(") && fields[0].endsWith(u")~]")) {
            const QString name = fields[0].mid(3, fields[0].size() - 6);
            if (name == u"Z")
                section = Section::Job;
            else if (name == u"ZV")
                section = Section::Product;
            else if (name == u"I" && !result.products.isEmpty())
                section = Section::Parts;
            else
                return fail(fields);
            continue;
        }
        // Fields missing from a short record read as empty, so a missing piece count fails
        // toLongLong and the record is refused.
        bool ok = true;
        switch (section) {
        case Section::None:
            return fail(fields);
        case Section::Job:
            if (jobSeen) return fail(fields);
            jobSeen = true;
            result.jobName = at(2);
            result.jobNote = at(3);
            break;
        case Section::Product: {
            ExportProduct product;
            product.code = at(0);
            product.name = at(1);
            product.note = at(2);
            product.pieces = at(3).toLongLong(&ok);
            if (!ok) return fail(fields);
            result.products.append(product);
            break;
        }
        case Section::Parts: {
            // Fields follow the writer's addPart layout: index 1 is unused, grain is "+" for true,
            // and the four edge codes sit at 9, 12, 15 and 18.
            ExportPart part;
            part.materialCode = at(0);
            part.code = at(2);
            part.name = at(3);
            part.description = at(4);
            part.pieces = at(5).toLongLong(&ok);
            part.grain = at(6) == u"+";
            if (!ok || !ParseExportLength(at(7), &part.length) || !ParseExportLength(at(8), &part.width))
                return fail(fields);
            for (int edge = 0; edge < 4; ++edge)
                part.edgeCodes[edge] = at(9 + 3 * edge);
            result.products.last().parts.append(part);
            break;
        }
        }
    }
    // A text without a job record is refused even when it holds products.
    if (!jobSeen) return fail({});
    *order = std::move(result);
    return true;
}

bool ReadExportFile(const QByteArray &bytes, ExportEncoding encoding, const QByteArray &ansiCodePage,
                    ExportOrder *order, QString *error)
{
    return ParseExportText(DecodeExportBytes(bytes, encoding, ansiCodePage), order, error);
}
