#pragma once

#include "core/stock/DataPacket.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>

#include <vector>

// How the readers fill the column store of a TDataPacket: one entry per row version and column,
// set by the typed setters below, and the pending changes resolved at the end.
namespace PacketStore
{

using Store = TDataPacket::Store;

// The cells a packet may hold; take() throws a ParseError when a packet asks for more.
struct CellBudget {
    qint64 left;
    CellBudget();
    void take(qint64 n);
};

// The kind of store a column's values go to, from its description and type word.
Store::Kind kindOf(const TDataPacket::Column &col, quint32 typeWord);

// Appends little-endian UTF-16 bytes to a text buffer.
void appendUtf16(QString &buffer, QByteArrayView bytes);

// The setters fill the entry of the newest row version.
void setText(Store &s, QStringView text);
void setUtf16Text(Store &s, QByteArrayView bytes);
// Decodes UTF-8 straight into the column's text buffer.
void setUtf8Text(Store &s, QByteArrayView bytes, QStringDecoder &decoder);
void setBytes(Store &s, QByteArrayView bytes);
void setInt(Store &s, qint64 v);
void setFloat(Store &s, double v);
void setVariant(Store &s, const QVariant &v);

} // namespace PacketStore

// Fills the row versions of a packet and, at the end, resolves pending changes: which versions
// are rows, and where the unchanged cells of a modified version come from.
class RowBuilder
{
public:
    explicit RowBuilder(TDataPacket &packet) : m_packet(packet) {}

    // Starts a row version: every cell emptyState until a setter fills it.
    void beginRow(int status, quint8 emptyState);
    void finish(const QVariant &changeLog);

private:
    TDataPacket &m_packet;
    std::vector<quint8> m_status;
};
