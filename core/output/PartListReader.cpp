#include "core/output/PartListReader.h"

#include "core/app/Language.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace PartList
{

int UnitForDimensionUnit(int dimensionUnit)
{
    return dimensionUnit >= 0 && dimensionUnit < UnitCount ? dimensionUnit : 4;
}

qint64 UnitFactor(int unit)
{
    static constexpr qint64 factors[UnitCount] = {100, 1000, 10000, 100000, 2540};
    return unit >= 0 && unit < UnitCount ? factors[unit] : 100;
}

QByteArray SystemEightBitEncoding()
{
    // Qt's locale codec is UTF-8 on most Linux systems: a file in another encoding then was most
    // likely written by a Windows program in the user's language.
    const QString sample = QStringLiteral("čžľ");
    const QByteArray encoded = QStringEncoder(QStringConverter::System).encode(sample);
    if (encoded.size() == sample.size()) return "Locale";
    switch (LanguageDispatcher::activeLanguage()) {
    case LanguageSlovak:
    case LanguageCzech:
    case 4: // Polish
    case LanguageSerbian:
        return "windows-1250";
    case 11: // Russian
        return "windows-1251";
    case 8: // Turkish
        return "windows-1254";
    default:
        return "windows-1252";
    }
}

bool EncodingAvailable(const QByteArray &name)
{
    return QStringDecoder(name.constData()).isValid();
}

QByteArray DetectEncoding(const QByteArray &bytes, const QByteArray &fallback)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return "UTF-8";
    if (bytes.startsWith("\xFF\xFE")) return "UTF-16LE";
    if (bytes.startsWith("\xFE\xFF")) return "UTF-16BE";
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(bytes); // decodes only when made a QString
    if (!utf8.hasError()) return "UTF-8";
    return GuessEightBitEncoding(bytes, fallback);
}

namespace
{
struct CodePage {
    const char *name;
    const char *undefined; // bytes the code page has no character for
    const char16_t *rare;  // letters the program's users of this code page hardly ever write
    const char16_t *words; // letters that are words of their own
};
// Rare: Hungarian, Romanian and Nordic letters, and the Cyrillic letters Russian and Serbian do
// without.
const CodePage CodePages[] = {
    {"windows-1250", "\x81\x83\x88\x90\x98", u"űŰőŐăĂţŢşŞ", u""},
    {"windows-1252", "\x81\x8D\x8F\x90\x9D", u"øØåÅæÆðÐþÞõÕãÃÿŸÌÒÙ", u"àÀèÈ"},
    {"windows-1251", "\x98", u"ѓЃєЄіІїЇќЌўЎґҐ", u"вВиИсСкКуУоОаАяЯ"},
    {"windows-1254", "\x81\x8D\x8E\x8F\x90\x9D\x9E", u"øØåÅæÆõÕãÃ", u""},
};

// How plausible the bytes' decoded text is, judged at every byte above ASCII; text holds one
// character per byte.
int textScore(const QByteArray &bytes, const QString &text, const CodePage *page)
{
    const QString rare = page ? QString::fromUtf16(page->rare) : QString();
    const QString words = page ? QString::fromUtf16(page->words) : QString();
    const auto letterAt = [&text](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isLetter(); };
    int score = 0, accentedRun = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QChar c = text.at(i);
        const bool high = uchar(bytes.at(i)) >= 0x80;
        // A Latin word is mostly plain letters: a run of accented ones is another script read wrong.
        accentedRun = high && c.isLetter() && c.script() == QChar::Script_Latin ? accentedRun + 1 : 0;
        if (accentedRun > 2) --score;
        if (!high) continue;
        const bool before = letterAt(i - 1), after = letterAt(i + 1);
        if (!c.isLetter()) {
            // "¾avá", "bia¹ka": a symbol where a word goes on.
            score -= int(before) + int(after);
            continue;
        }
        if (!before && !after && !words.contains(c)) --score;
        for (const qsizetype n : {i - 1, i + 1})
            if (letterAt(n)) score += text.at(n).script() == c.script() ? 1 : -2;
        if (rare.contains(c)) --score;
        if (c.isUpper() && before && text.at(i - 1).isLower()) --score;
    }
    return score;
}
} // namespace

QByteArray GuessEightBitEncoding(const QByteArray &bytes, const QByteArray &fallback)
{
    QList<QByteArray> candidates{fallback};
    for (const char *name : {"windows-1250", "windows-1252", "windows-1251"})
        if (!candidates.contains(name)) candidates.append(name);
    QByteArray best = fallback;
    int bestScore = std::numeric_limits<int>::min();
    for (const QByteArray &name : std::as_const(candidates)) {
        const CodePage *page = nullptr;
        for (const CodePage &p : CodePages)
            if (name == p.name) page = &p;
        if (page && std::any_of(bytes.cbegin(), bytes.cend(),
                                [page](char b) { return b != 0 && std::strchr(page->undefined, b); }))
            continue;
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid()) continue;
        const QString text = decoder.decode(bytes);
        // A character the code page does not have, however the codec shows it, or several bytes
        // to a character: the bytes cannot be compared with the other code pages'.
        if (decoder.hasError() || text.size() != bytes.size() || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
            }))
            continue;
        const int score = textScore(bytes, text, page);
        if (score > bestScore) {
            bestScore = score;
            best = name;
        }
    }
    return best;
}

namespace
{
// Lower case, no accents, letters and digits only; a unit in brackets at the end goes.
QString headerKey(QString name)
{
    const qsizetype bracket = name.indexOf(u'(');
    if (bracket > 0) name.truncate(bracket);
    const QString plain = name.normalized(QString::NormalizationForm_D).toLower();
    QString key;
    for (QChar c : plain)
        if (c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing) key += c;
    return key;
}

const QHash<QString, Column> &headerNames()
{
    // English, the program's own column names and the languages of the program's users.
    static const QHash<QString, Column> names = [] {
        QHash<QString, Column> h;
        const auto add = [&h](Column c, std::initializer_list<const char *> keys) {
            for (const char *k : keys)
                h.insert(QString::fromLatin1(k), c);
        };
        add(Column::Length, {"length", "len", "l", "dlzka", "delka", "lange", "dlugosc", "dlina", "lunghezza",
                             "longitud", "longueur", "uzunluk", "duzina"});
        add(Column::Width, {"width", "w", "sirka", "breite", "szerokosc", "shirina", "larghezza", "anchura", "ancho",
                            "largeur", "genislik", "sirina"});
        add(Column::Quantity,
            {"qty", "quantity", "count", "pieces", "pcs", "ks", "mnozstvo", "mnozstvi", "pocet", "anzahl", "menge",
             "ilosc", "kolichestvo", "quantita", "cantidad", "quantite", "adet", "kolicina"});
        add(Column::Name, {"label", "name", "nazov", "nazev", "partname", "bezeichnung", "nazwa", "nazvanie", "nome",
                           "nombre", "nom", "ad", "naziv"});
        add(Column::Code, {"code", "kod", "partcode", "id", "codice", "codigo", "kodu"});
        add(Column::Material, {"material", "board", "pcmat", "panel", "plattenmaterial", "plyta", "materiale",
                               "tablero", "panneau", "malzeme", "levha"});
        add(Column::Grain, {"grain", "kresba", "kr", "maserung", "uslojenie", "venatura", "veta", "fil", "sara"});
        add(Column::Strip1, {"edge1", "strip1", "pcp1", "hrana1", "paska1", "edgetop", "top", "kante1"});
        add(Column::Strip2, {"edge2", "strip2", "pcp2", "hrana2", "paska2", "edgeright", "right", "kante2"});
        add(Column::Strip3, {"edge3", "strip3", "pcp3", "hrana3", "paska3", "edgebottom", "bottom", "kante3"});
        add(Column::Strip4, {"edge4", "strip4", "pcp4", "hrana4", "paska4", "edgeleft", "left", "kante4"});
        add(Column::Note, {"note", "notes", "popis", "comment", "remark", "description", "bemerkung", "uwagi"});
        add(Column::Enabled, {"enabled", "enable", "active"});
        return h;
    }();
    return names;
}

bool looksNumeric(const QString &s)
{
    bool digit = false;
    for (QChar c : s) {
        if (c.isDigit())
            digit = true;
        else if (c != u'.' && c != u',' && c != u' ' && c != u'-' && c != u'+' && c != u'/')
            return false;
    }
    return digit;
}
} // namespace

Column ColumnForHeader(const QString &name)
{
    return headerNames().value(headerKey(name), Column::Ignore);
}

bool ReadDecimal(const QString &text, QChar decimal, long double *value)
{
    long double digits = 0;
    int decimals = -1; // -1 until the decimal sign
    bool any = false, negative = false, signAllowed = true;
    for (QChar c : text) {
        if (c == u' ' || c == QChar(0xA0) || c == QChar(0x202F) || c == u'\t') continue;
        if ((c == u'-' || c == u'+') && signAllowed) {
            negative = c == u'-';
        } else if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c.unicode() - u'0');
            if (decimals >= 0) ++decimals;
            any = true;
        } else if (c == decimal && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
        signAllowed = false;
    }
    if (!any) return false;
    const long double v = decimals > 0 ? digits / std::pow(10.0L, decimals) : digits;
    *value = negative ? -v : v;
    return true;
}

bool ReadLength(const QString &text, QChar decimal, int unit, qint64 *value)
{
    const qint64 factor = UnitFactor(unit);
    const QString t = text.trimmed();
    long double number = 0;
    if (unit == 4 && t.contains(u'/')) {
        // Inches with a fraction: "12 3/8", "12-3/8" or "3/8".
        static const QRegularExpression fraction(QStringLiteral("^(?:(\\d+)[ -]+)?(\\d+)/(\\d+)$"));
        const QRegularExpressionMatch m = fraction.match(t);
        if (!m.hasMatch()) return false;
        const long double denominator = m.captured(3).toLongLong();
        if (denominator == 0) return false;
        number = m.captured(1).toLongLong() + m.captured(2).toLongLong() / denominator;
    } else if (!ReadDecimal(t, decimal, &number)) {
        return false;
    }
    const long double v = std::round(number * factor);
    // Far outside any range: kept just past it so that the range check names it.
    *value = v > 1e15L ? qint64(1e15) : v < -1e15L ? qint64(-1e15) : qint64(v);
    return true;
}

Reader::Reader(const QByteArray &bytes, const QByteArray &fallbackEncoding) : m_bytes(bytes), m_fromFile(true)
{
    m_format.encoding = DetectEncoding(bytes, fallbackEncoding);
    decode();
    detectLayout();
}

Reader::Reader(const QString &text) : m_text(text)
{
    m_format.encoding.clear();
    detectLayout();
}

void Reader::decode()
{
    QStringDecoder decoder(m_format.encoding.constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
    m_text = decoder.decode(m_bytes);
}

void Reader::detectLayout()
{
    // The separator that gives the first rows the same number of fields, more than one; among
    // equals a tab before a semicolon before a comma (a decimal comma is no separator).
    int bestScore = 0;
    QChar best = m_fromFile ? u',' : u'\t';
    for (QChar candidate : {u'\t', u';', u','}) {
        m_format.separator = candidate;
        int score = 0;
        countColumns(&score);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    m_format.separator = best;
    m_columns = countColumns(nullptr);

    // A row of names, when its fields hold no numbers and one of them names a known column.
    m_pos = 0;
    m_line = 1;
    Row first;
    next(&first);
    bool anyNumber = false, anyKnown = false;
    for (const QString &f : std::as_const(first.fields)) {
        anyNumber = anyNumber || looksNumeric(f.trimmed());
        anyKnown = anyKnown || ColumnForHeader(f) != Column::Ignore;
    }
    m_format.header = !first.fields.isEmpty() && !anyNumber && anyKnown;

    // A decimal comma when the separator is not one and some number of the first rows has one.
    m_format.decimal = u'.';
    if (m_format.separator != u',') {
        static const QRegularExpression comma(QStringLiteral("^\\s*[-+]?\\d+,\\d+\\s*$"));
        Row row;
        for (int n = 0; n < 20 && scanRow(&row) && m_format.decimal == u'.'; ++n)
            for (const QString &f : std::as_const(row.fields))
                if (comma.match(f).hasMatch()) {
                    m_format.decimal = u',';
                    break;
                }
    }
    rewind();
}

int Reader::countColumns(int *score)
{
    m_pos = 0;
    m_line = 1;
    QVector<int> counts;
    Row row;
    while (counts.size() < 10 && next(&row))
        counts.append(int(row.fields.size()));
    int widest = 1;
    if (score) *score = 0;
    for (int c : std::as_const(counts)) {
        if (score && c > 1 && c == counts.first()) ++*score;
        widest = qMax(widest, c);
    }
    return widest;
}

void Reader::setFormat(const Format &format)
{
    const bool decodeAgain = m_fromFile && format.encoding != m_format.encoding;
    const bool otherFields = decodeAgain || format.separator != m_format.separator;
    m_format = format;
    if (decodeAgain) decode();
    if (otherFields) m_columns = countColumns(nullptr);
    rewind();
}

void Reader::rewind()
{
    m_pos = 0;
    m_line = 1;
    m_header.clear();
    if (m_format.header) {
        Row row;
        if (next(&row)) m_header = row.fields;
    }
    if (m_header.size() > m_columns) m_columns = int(m_header.size());
}

QVector<Column> Reader::detectedMapping() const
{
    QVector<Column> mapping(m_columns, Column::Ignore);
    if (m_format.header) {
        for (int c = 0; c < m_header.size() && c < m_columns; ++c) {
            const Column column = ColumnForHeader(m_header.at(c));
            // A column named twice is read from its first place.
            if (column != Column::Ignore && !mapping.contains(column)) mapping[c] = column;
        }
        return mapping;
    }
    static const Column common[] = {Column::Length,   Column::Width, Column::Quantity,
                                    Column::Material, Column::Name,  Column::Enabled};
    for (int c = 0; c < m_columns && c < int(std::size(common)); ++c)
        mapping[c] = common[c];
    return mapping;
}

bool Reader::next(Row *row)
{
    while (scanRow(row)) {
        bool blank = true;
        for (const QString &f : std::as_const(row->fields))
            if (!f.trimmed().isEmpty()) {
                blank = false;
                break;
            }
        if (!blank) return true;
    }
    return false;
}

int Reader::progress() const
{
    return m_text.isEmpty() ? 1000 : int(m_pos * 1000 / m_text.size());
}

bool Reader::scanRow(Row *row)
{
    row->fields.clear();
    row->unclosedQuote = false;
    const qsizetype size = m_text.size();
    if (m_pos >= size) return false;
    row->line = m_line;
    const QChar sep = m_format.separator;
    const QChar *data = m_text.constData();
    for (;;) {
        // A field: a quoted part (after blanks) or none, then plain text up to the separator or
        // the line's end. Plain text is taken in one piece: most fields have no quotes.
        qsizetype start = m_pos;
        while (m_pos < size && data[m_pos] == u' ')
            ++m_pos;
        QString field;
        if (m_pos < size && data[m_pos] == u'"') {
            ++m_pos;
            for (;;) {
                const qsizetype from = m_pos;
                while (m_pos < size && data[m_pos] != u'"') {
                    if (data[m_pos] == u'\n') ++m_line;
                    ++m_pos;
                }
                field.append(data + from, m_pos - from);
                if (m_pos >= size) {
                    row->unclosedQuote = true;
                    break;
                }
                ++m_pos;
                if (m_pos < size && data[m_pos] == u'"') {
                    field += u'"';
                    ++m_pos;
                    continue;
                }
                break;
            }
            start = m_pos;
        } else {
            m_pos = start;
        }
        while (m_pos < size && data[m_pos] != sep && data[m_pos] != u'\n' && data[m_pos] != u'\r')
            ++m_pos;
        field.append(data + start, m_pos - start);
        row->fields.append(field);
        if (m_pos >= size) return true;
        if (data[m_pos] == sep) {
            ++m_pos;
            continue;
        }
        if (data[m_pos] == u'\r' && m_pos + 1 < size && data[m_pos + 1] == u'\n') ++m_pos;
        ++m_pos;
        ++m_line;
        return true;
    }
}

} // namespace PartList
