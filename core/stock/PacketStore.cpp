#include "core/stock/PacketStore.h"

#include "core/stock/PacketFormat.h"

#include <QStringDecoder>
#include <QtEndian>

#include <new>

using namespace PacketFormat;

namespace PacketStore
{

CellBudget::CellBudget() : left(MaxCells) {}

void CellBudget::take(qint64 n)
{
    left -= n;
    if (left < 0) throw ParseError{TDataPacket::tr("Paket je príliš veľký (viac ako %1 hodnôt).").arg(MaxCells)};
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

void appendUtf16(QString &buffer, QByteArrayView bytes)
{
    const qsizetype n = bytes.size() / 2;
    const qsizetype at = buffer.size();
    buffer.resize(at + n);
    qFromLittleEndian<quint16>(bytes.data(), n, buffer.data() + at);
}

namespace
{

// Appends to a column's text or byte buffer with append(at), then makes what was appended the
// newest entry's value. Spans hold 32-bit offsets, so a buffer never grows past them.
template <typename Buffer, typename Append>
void appendSpan(Store &s, Buffer &buffer, qsizetype maxGrowth, Append append)
{
    const qsizetype at = buffer.size();
    if (at + maxGrowth > qsizetype(0xFFFFFFFFu)) throw std::bad_alloc();
    append(at);
    s.spans.back() = {quint32(at), quint32(buffer.size() - at)};
    s.state.back() = Store::Value;
}

} // namespace

void setText(Store &s, QStringView text)
{
    appendSpan(s, s.text, text.size(), [&](qsizetype) { s.text.append(text); });
}

void setUtf16Text(Store &s, QByteArrayView bytes)
{
    appendSpan(s, s.text, bytes.size() / 2, [&](qsizetype) { appendUtf16(s.text, bytes); });
}

void setUtf8Text(Store &s, QByteArrayView bytes, QStringDecoder &decoder)
{
    appendSpan(s, s.text, bytes.size(), [&](qsizetype at) {
        s.text.resize(at + bytes.size());
        QChar *end = decoder.appendToBuffer(s.text.data() + at, bytes);
        s.text.resize(end - s.text.constData());
    });
}

void setBytes(Store &s, QByteArrayView bytes)
{
    appendSpan(s, s.bytes, bytes.size(), [&](qsizetype) { s.bytes.append(bytes); });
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

} // namespace PacketStore

namespace
{

using PacketStore::Store;

// A version with the original or the deleted bit is not what the dataset shows, whatever else
// it carries.
bool isLiveStatus(int status)
{
    return (status & (RowOriginal | RowDeleted)) == 0;
}

// Runs op on the values of the store's kind: every kind keeps one entry per row version.
template <typename Op> void withEntries(Store &s, Op op)
{
    switch (s.kind) {
    case Store::Ints:
        op(s.ints);
        break;
    case Store::Floats:
        op(s.floats);
        break;
    case Store::Texts:
    case Store::Bytes:
        op(s.spans);
        break;
    case Store::Variants:
        op(s.variants);
        break;
    }
}

// Adds an empty entry for a new row version; the setters fill the last entry.
void pushEntry(Store &s, quint8 state)
{
    s.state.push_back(state);
    withEntries(s, [](auto &entries) { entries.push_back({}); });
}

// Copies the cell of version from into version to: spans point at the same text.
void copyCell(Store &s, size_t to, size_t from)
{
    s.state[to] = s.state[from];
    withEntries(s, [to, from](auto &entries) { entries[to] = entries[from]; });
}

} // namespace

void RowBuilder::beginRow(int status, quint8 emptyState)
{
    m_status.push_back(quint8(status));
    for (Store &s : m_packet.m_store)
        pushEntry(s, emptyState);
}

void RowBuilder::finish(const QVariant &changeLog)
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
