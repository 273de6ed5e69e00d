/*
 * Holds a loaded packet's columns, properties and per-column stores, and answers value questions
 * by row and column. load() chooses the XML or the compact parser by the first non-blank byte;
 * after any failure it clears the packet and keeps only an error text. loadFile() maps the file
 * when it can and lets the compact parser give back pages it has passed, and reads the file in
 * chunks otherwise. Each getter maps the row through version(row) to an entry of the column's
 * store and checks its state before reading the typed data.
 */
#include "core/stock/DataPacket.h"

#include "core/stock/CompactPacketParser.h"
#include "core/stock/PacketFormat.h"
#include "core/stock/XmlPacketParser.h"

#include <QFile>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

bool TDataPacket::Column::isTextBlob() const
{
    return family == Family::Blob && PacketFormat::isTextSubtype(subtype);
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
            CompactPacketParser(data, *this).parse();
        }
        return true;
    } catch (const PacketFormat::ParseError &e) {
        // m_xml is kept across the clear, so after a failed load it still tells which parser ran.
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
            // The lambda captures mapped, released and page by reference, so it is valid only
            // inside this block, and it is reset before the block ends. With 4096-byte pages, upTo
            // 10000 releases bytes 0 to 8192.
            m_consumed = [&](qsizetype upTo) {
                const qsizetype end = upTo / page * page;
                if (end > released) madvise(mapped + released, size_t(end - released), MADV_DONTNEED);
                released = std::max(released, end);
            };
            // fromRawData wraps the mapping without copying, so the file is unmapped only after
            // load() returns.
            const bool ok = load(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size)));
            m_consumed = nullptr;
            f.unmap(mapped);
            return ok;
        }
    }
    QByteArray data;
    try {
        // Also used when the size is 0 or mapping fails. The isEmpty test makes a file that
        // reports size 0 still be read until read() returns nothing.
        while (!f.atEnd() || data.isEmpty()) {
            const QByteArray chunk = f.read(1 << 20);
            if (chunk.isEmpty()) break;
            // The limit is checked again while reading, because the size reported before reading
            // may not match the bytes actually read.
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
    // Null and Unchanged cells both count as null; only Value holds data.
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
        // An 8-byte unsigned value is stored with its bits in a qint64, so a negative stored value
        // means it was above the signed range, and it is returned as qulonglong.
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

namespace
{

// A float has an integer value only within 64 bits; NaN fails both comparisons.
bool fitsInteger(double d)
{
    // The bounds are -2^63 inclusive and 2^63 exclusive, because 2^63 itself does not fit in a
    // qint64.
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}

} // namespace

qint64 TDataPacket::intValue(int row, int column, bool *ok) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    const auto result = [ok](bool valid, qint64 n) {
        if (ok) *ok = valid;
        return valid ? n : 0;
    };
    if (s.state[v] != Store::Value) return result(false, 0);
    if (s.kind == Store::Ints) return result(true, s.ints[v]);
    double d = 0;
    if (s.kind == Store::Floats) {
        d = s.floats[v];
    } else if (s.kind != Store::Variants || s.variants.at(v).typeId() != QMetaType::Double) {
        bool converted = false;
        const qint64 n = value(row, column).toLongLong(&converted);
        return result(converted, n);
    } else {
        d = s.variants.at(v).toDouble();
    }
    // A double is truncated toward zero, so 2.9 gives 2; NaN or a value outside the range gives 0
    // with ok false.
    return fitsInteger(d) ? result(true, qint64(d)) : result(false, 0);
}

QStringView TDataPacket::textValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.kind != Store::Texts || s.state[v] != Store::Value) return {};
    // All texts of a column share one QString and each span indexes into it, so the view is valid
    // only while the packet is neither changed nor cleared.
    return QStringView(s.text).sliced(s.spans[v].offset, s.spans[v].length);
}

QByteArrayView TDataPacket::bytesValue(int row, int column) const
{
    const Store &s = store(column);
    const quint32 v = version(row);
    if (s.kind != Store::Bytes || s.state[v] != Store::Value) return {};
    // Bytes use the same shared-buffer layout as texts, so the returned view is valid only while
    // the packet is neither changed nor cleared.
    return QByteArrayView(s.bytes).sliced(s.spans[v].offset, s.spans[v].length);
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
