#include "core/output/ExportWriter.h"

#include "core/data/Database.h"
#include "core/data/Tab_f.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include <memory>

using namespace Qt::StringLiterals;

QStringList ExportEncodingNames()
{
    return {u"ANSI"_s, u"ASCII"_s, u"Unicode"_s, u"Big Endian Unicode"_s, u"UTF-8"_s, u"UTF-7"_s};
}

// An index below 0 or beyond Utf7 falls back to Ansi, and any other index is cast directly.
ExportEncoding ExportEncodingFromIndex(int index)
{
    if (index < 0 || index > int(ExportEncoding::Utf7)) return ExportEncoding::Ansi;
    return ExportEncoding(index);
}

// ---- Field values -----------------------------------------------------------------------------

QString ExportText(const QString &value)
{
    // A value holding a quote, line feed or semicolon is wrapped in quotes with its own quotes
    // doubled, so a"b;c becomes "a""b;c" in outer quotes; the reader's splitRecords undoes exactly
    // this. Other values, empty ones included, pass unchanged.
    if (!value.contains(u'"') && !value.contains(u'\n') && !value.contains(u';')) return value;
    QString quoted = value;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString ExportMultiLineText(const QString &value)
{
    // CR LF and lone CR are first folded into LF, so a multi-line note is always quoted and its
    // line ends stay inside the field.
    QString text = value;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return ExportText(text);
}

QString ExportInteger(qint64 value)
{
    return QString::number(value);
}

QString ExportFlag(bool value)
{
    return value ? u"+"_s : u"-"_s;
}

// Writes hundredths as millimetres with a decimal comma and no trailing zero: 1250 gives "12,5",
// 1205 gives "12,05", 1200 gives "12" and -5 gives "-0,05". ParseExportLength reads each of these
// back to the same value.
QString ExportLength(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    // Negating in unsigned arithmetic also covers the smallest qint64, whose magnitude has no
    // signed form.
    const quint64 magnitude = negative ? 0 - quint64(hundredths) : quint64(hundredths);
    QString text = QString::number(magnitude / 100);
    const int fraction = int(magnitude % 100);
    if (fraction != 0) {
        text += u',';
        text += fraction % 10 == 0 ? QString::number(fraction / 10) : QString::number(fraction).rightJustified(2, u'0');
    }
    return negative ? u'-' + text : text;
}

QString ExportRecordLine(const ExportRecord &record)
{
    // Trailing empty fields are dropped, so a job record with fields 2, 3, 8 and 9 set becomes
    // ";;name;note;;;;;0;-".
    int used = ExportFieldCount;
    while (used > 0 && record[used - 1].isEmpty())
        --used;
    QString line;
    for (int i = 0; i < used; ++i) {
        if (i > 0) line += u';';
        line += record[i];
    }
    line.replace(QChar(0x00A0), u' ');
    return line;
}

// ---- Records ----------------------------------------------------------------------------------

void TExportWriter::addHeader(QStringView section)
{
    // A blank line goes before every header except the first, and the reader skips such blank
    // records.
    if (!m_lines.isEmpty()) m_lines << QString();
    m_lines << u"[~("_s + section + u")~]"_s;
}

void TExportWriter::addJob(const QString &name, const QString &note)
{
    addHeader(u"Z");
    ExportRecord r;
    r[2] = ExportText(name);
    r[3] = ExportMultiLineText(note);
    // Fields 8 and 9 get fixed values that the reader does not read back.
    r[8] = ExportInteger(0);
    r[9] = ExportFlag(false);
    m_lines << ExportRecordLine(r);
}

void TExportWriter::addProduct(const QString &code, const QString &name, const QString &note, qint64 pieces)
{
    addHeader(u"ZV");
    ExportRecord r;
    r[0] = ExportText(code);
    r[1] = ExportText(name);
    r[2] = ExportMultiLineText(note);
    r[3] = ExportInteger(pieces);
    r[5] = ExportFlag(true);
    r[6] = ExportFlag(false);
    m_lines << ExportRecordLine(r);
    addHeader(u"I");
}

void TExportWriter::addPart(const ExportPart &part)
{
    ExportRecord r;
    r[0] = ExportText(part.materialCode);
    r[2] = ExportText(part.code);
    r[3] = ExportText(part.name);
    r[4] = ExportMultiLineText(part.description);
    r[5] = ExportInteger(part.pieces);
    r[6] = ExportFlag(part.grain);
    r[7] = ExportLength(part.length);
    r[8] = ExportLength(part.width);
    // Edge codes sit in positions 10, 13, 16 and 19.
    for (int edge = 0; edge < 4; ++edge)
        r[9 + 3 * edge] = ExportText(part.edgeCodes[edge]);
    // Field 24 is always set, so the empty fields before it are never trimmed and every part line
    // keeps 25 fields.
    r[24] = ExportFlag(false);
    m_lines << ExportRecordLine(r);
}

QString ExportFileText(const QStringList &lines)
{
    // CR LF follows every line, the last one included, and the size counts those two characters so
    // that memory is reserved once.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString all;
    all.reserve(size);
    for (const QString &line : lines) {
        all += line;
        all += u"\r\n";
    }
    return all;
}

// ---- Reading the job --------------------------------------------------------------------------

namespace
{

// One read transaction for the whole pass: the products and parts come from one snapshot.
class ReadTransaction
{
public:
    // A transaction is begun only on an open connection. When transaction() returns false nothing
    // is owned and the destructor leaves the connection alone; an owned transaction is always
    // rolled back, since this pass only reads.
    explicit ReadTransaction(QSqlDatabase db) : m_db(db), m_own(db.isOpen() && db.transaction()) {}
    ~ReadTransaction()
    {
        if (m_own) m_db.rollback();
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_own; // false when a transaction was running already: that one serves
};

QString TrimmedChar(const QVariant &v)
{
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// The codes of the job's materials by key; a part's board must be a board and its strips strips,
// as the parts view's lookups see them.
class MaterialCodes
{
public:
    MaterialCodes(QSqlDatabase db, int job)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        ExecSql(q, u"SELECT PC, TYP, KOD FROM ZK WHERE PCZ = ?"_s, {job});
        while (q.next())
            m_codes.insert(q.value(0).toInt(), {q.value(1).toInt(), TrimmedChar(q.value(2))});
    }
    QString code(int key, int type) const
    {
        // A key with no row, or whose row has another type, gives an empty code. ReadJobOrder asks
        // for type 1 for a part's board and type 3 for its strips.
        const auto it = m_codes.constFind(key);
        return it != m_codes.cend() && it->first == type ? it->second : QString();
    }

private:
    QHash<int, std::pair<int, QString>> m_codes;
};

} // namespace

qint64 ExportOrder::partCount() const
{
    qint64 count = 0;
    for (const ExportProduct &product : products)
        count += product.parts.size();
    return count;
}

QStringList ExportOrderLines(const ExportOrder &order)
{
    TExportWriter writer;
    writer.addJob(order.jobName, order.jobNote);
    for (const ExportProduct &product : order.products) {
        // Products without parts are left out entirely, so every ZV record written is followed by
        // at least one part.
        if (product.parts.isEmpty()) continue;
        writer.addProduct(product.code, product.name, product.note, product.pieces);
        for (const ExportPart &p : product.parts)
            writer.addPart(p);
    }
    return writer.lines();
}

ExportOrder ReadJobOrder(QSqlDatabase db, int job, const QString &name, const QString &note)
{
    // Held until return, so both queries below read the same snapshot.
    const ReadTransaction snapshot(db);
    ExportOrder order;
    order.jobName = name;
    order.jobNote = note;

    // The job is read with queries of its own: the views the windows show are not walked row by
    // row, which would make every grid follow each of them.
    const MaterialCodes materials(db, job);
    QSqlQuery products(db);
    products.setForwardOnly(true);
    ExecSql(products, u"SELECT PC, KOD, NAZOV, POZN, KS FROM ZV WHERE PCZ = ? ORDER BY PC"_s, {job});
    // All parts of the job in one query, in the order the rows are stored, which is the order the
    // parts view gives a product's parts; grouped by product here rather than sorted by the engine.
    QSqlQuery parts(db);
    parts.setForwardOnly(true);
    ExecSql(parts,
            u"SELECT PCZV, PCMAT, KOD, NAZOV, POPIS, KS, KR, L, W, PCP1, PCP2, PCP3, PCP4 FROM I WHERE PCZ = ?"_s,
            {job});
    // Parts are grouped by their product key PCZV. A part whose key matches no product of the job
    // is never looked up and so is not exported.
    QHash<int, QVector<ExportPart>> partsOfProduct;
    while (parts.next()) {
        ExportPart p;
        p.materialCode = materials.code(parts.value(1).toInt(), 1);
        p.code = parts.value(2).toString();
        p.name = parts.value(3).toString();
        p.description = TextFromBlob(parts.value(4));
        p.pieces = parts.value(5).toLongLong();
        p.grain = parts.value(6).toInt() != 0;
        p.length = parts.value(7).toLongLong();
        p.width = parts.value(8).toLongLong();
        for (int edge = 0; edge < 4; ++edge)
            p.edgeCodes[edge] = materials.code(parts.value(9 + edge).toInt(), 3);
        partsOfProduct[parts.value(0).toInt()].append(std::move(p));
    }
    // A failure while fetching the rows throws DbError with the driver's text.
    if (parts.lastError().isValid()) throw DbError(parts.lastError().text().trimmed());
    while (products.next()) {
        ExportProduct product;
        product.code = products.value(1).toString();
        product.name = products.value(2).toString();
        product.note = TextFromBlob(products.value(3));
        product.pieces = products.value(4).toLongLong();
        // A product with no parts gets an empty list, which ExportOrderLines later skips.
        product.parts = partsOfProduct.value(products.value(0).toInt());
        order.products.append(std::move(product));
    }
    if (products.lastError().isValid()) throw DbError(products.lastError().text().trimmed());
    return order;
}

QStringList BuildJobExportLines(TTab &tab, ExportOrder *order)
{
    // The job is the Z view's current record, whose key, name and note head the order.
    TDataSet &z = *tab.Z;
    ExportOrder read = ReadJobOrder(tab.DB(), z.key(), z.asString(u"NAZOV"_s), z.asString(u"POZN"_s));
    const QStringList lines = ExportOrderLines(read);
    if (order) *order = std::move(read);
    // As after walking the job: its last product and that product's last part are current.
    tab.ZV->last();
    tab.I->last();
    return lines;
}

// ---- Encodings --------------------------------------------------------------------------------

QByteArray AnsiCodePageName(const QLocale &locale)
{
    // Chooses a Windows code page by the locale's language. Serbian, Bosnian, Turkish and
    // Azerbaijani also look at the script, and any language not listed gets windows-1252.
    switch (locale.language()) {
    case QLocale::Slovak:
    case QLocale::Czech:
    case QLocale::Polish:
    case QLocale::Hungarian:
    case QLocale::Croatian:
    case QLocale::Slovenian:
    case QLocale::Romanian:
    case QLocale::Albanian:
        return "windows-1250";
    case QLocale::Serbian:
    case QLocale::Bosnian:
        return locale.script() == QLocale::CyrillicScript ? "windows-1251" : "windows-1250";
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
    case QLocale::Kazakh:
    case QLocale::Kyrgyz:
    case QLocale::Tatar:
    case QLocale::Mongolian:
        return "windows-1251";
    case QLocale::Greek:
        return "windows-1253";
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return locale.script() == QLocale::CyrillicScript ? "windows-1251" : "windows-1254";
    case QLocale::Hebrew:
        return "windows-1255";
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return "windows-1256";
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return "windows-1257";
    case QLocale::Vietnamese:
        return "windows-1258";
    default:
        return "windows-1252";
    }
}

namespace
{

// The bytes 0x80..0xFF of a code page by the character each stands for; ASCII maps to itself.
class CodePageTable
{
public:
    explicit CodePageTable(const QByteArray &name)
    {
        // US-ASCII leaves the table empty, as does a name the decoder does not know. Every
        // character from 0x80 up then goes through appendSimilar.
        if (name.compare("US-ASCII", Qt::CaseInsensitive) == 0) return;
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (!decoder.isValid()) return;
        // Each byte is decoded alone, and when two bytes decode to the same character the lower
        // byte is kept.
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            // Undefined bytes decode to the replacement character (or to nothing).
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter && !m_bytes.contains(c.at(0).unicode()))
                m_bytes.insert(c.at(0).unicode(), byte);
        }
    }

    bool append(char32_t c, QByteArray &out) const
    {
        if (c < 0x80) {
            out += char(c);
            return true;
        }
        // Characters above U+FFFF are never in the table, whose keys are 16-bit.
        if (c > 0xFFFF) return false;
        const auto it = m_bytes.constFind(char16_t(c));
        if (it == m_bytes.constEnd()) return false;
        out += *it;
        return true;
    }

    // A character outside the code page: its letters without accents when the page holds those
    // (as the system's conversion does), otherwise "?".
    void appendSimilar(char32_t c, QByteArray &out)
    {
        const auto cached = m_similar.constFind(c);
        if (cached != m_similar.constEnd()) {
            out += *cached;
            return;
        }
        QByteArray similar;
        // Compatibility decomposition splits é, for example, into e and a combining accent, and
        // the marks are skipped. A character that does not decompose, or any remaining piece the
        // page lacks, yields "?"; each result is cached per character.
        const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        for (const char32_t d : decomposed.toUcs4()) {
            if (QChar::isMark(d)) continue;
            if (d == c || !append(d, similar)) {
                similar.clear();
                break;
            }
        }
        if (similar.isEmpty()) similar = "?";
        m_similar.insert(c, similar);
        out += similar;
    }

private:
    QHash<char16_t, char> m_bytes;
    QHash<char32_t, QByteArray> m_similar;
};

CodePageTable &tableFor(const QByteArray &name)
{
    // There is one table per code-page name, with case ignored. The table is held by shared_ptr,
    // so the returned reference stays valid when the hash grows.
    static QHash<QByteArray, std::shared_ptr<CodePageTable>> tables;
    const QByteArray key = name.toLower();
    auto &table = tables[key];
    if (!table) table = std::make_shared<CodePageTable>(name);
    return *table;
}

} // namespace

QByteArray EncodeSingleByte(QStringView text, const QByteArray &codePage)
{
    CodePageTable &table = tableFor(codePage);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        char32_t c = u;
        // A valid surrogate pair is joined into one code point, and a lone surrogate is passed on
        // by itself.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, text[++i].unicode());
        if (!table.append(c, out)) table.appendSimilar(c, out);
    }
    return out;
}

// Letters, digits and the listed punctuation and white space are written as they are, and '+' is
// written as "+-". Any other run becomes '+', then its UTF-16 units in base64 with the last sextet
// padded by zero bits, then "-". For é (U+00E9) the 16 bits give "AO", and the last four bits
// padded become "k", so the result is "+AOk-".
QByteArray EncodeUtf7(QStringView text)
{
    static constexpr char base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto direct = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"'(),-./:? \t\r\n").contains(QChar(c));
    };
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (direct(c)) {
            out += char(c);
            ++i;
            continue;
        }
        if (c == u'+') {
            out += "+-";
            ++i;
            continue;
        }
        // A run of other characters: their UTF-16 code units in base64, closed by "-".
        out += '+';
        quint32 bits = 0;
        int bitCount = 0;
        while (i < text.size() && !direct(text[i].unicode()) && text[i] != u'+') {
            bits = (bits << 16) | text[i].unicode();
            bitCount += 16;
            while (bitCount >= 6) {
                bitCount -= 6;
                out += base64[(bits >> bitCount) & 0x3F];
            }
            // Fewer than six bits remain, so the accumulator never exceeds 21 bits.
            bits &= (1u << bitCount) - 1;
            ++i;
        }
        if (bitCount > 0) out += base64[(bits << (6 - bitCount)) & 0x3F];
        // The closing "-" is written after every run, so a following "-" or base64 letter is never
        // read as part of the run; DecodeUtf7 consumes exactly this one.
        out += '-';
    }
    return out;
}

static QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray out;
    out.reserve(2 + 2 * text.size());
    // The byte-order mark lets DecodeExportBytes recognise the file whatever encoding it is told.
    out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char high = char(u >> 8), low = char(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

QByteArray EncodeExportText(const QString &text, ExportEncoding encoding, const QByteArray &ansiCodePage)
{
    switch (encoding) {
    case ExportEncoding::Ascii:
        // Through the empty US-ASCII table, every non-ASCII character becomes its unaccented
        // letters or "?".
        return EncodeSingleByte(text, "US-ASCII");
    case ExportEncoding::Utf16LE:
        return utf16Bytes(text, false);
    case ExportEncoding::Utf16BE:
        return utf16Bytes(text, true);
    case ExportEncoding::Utf8:
        // UTF-8 also gets its byte-order mark. UTF-7, ASCII and ANSI carry none, so reading them
        // back depends on the stated encoding.
        return "\xEF\xBB\xBF" + text.toUtf8();
    case ExportEncoding::Utf7:
        return EncodeUtf7(text);
    case ExportEncoding::Ansi:
        break;
    }
    return EncodeSingleByte(text, ansiCodePage);
}
