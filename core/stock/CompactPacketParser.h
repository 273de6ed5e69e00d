#pragma once

#include "core/stock/DataPacket.h"
#include "core/stock/PacketFormat.h"
#include "core/stock/PacketStore.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>

#include <vector>

// Reads the compact (binary) form of a data packet into a TDataPacket; throws ParseError.
class CompactPacketParser
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    CompactPacketParser(QByteArrayView data, TDataPacket &packet)
        : m_p(reinterpret_cast<const uchar *>(data.constData())), m_size(data.size()), m_packet(packet), m_rows(packet)
    {
    }

    void parse();

private:
    // A column description with the descriptions of its children (nested table, ADT, array).
    struct Desc {
        quint32 typeWord = 0;
        std::vector<Desc> children;
        int descendants = 0; // descriptions of its children and theirs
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
            throw PacketFormat::ParseError{tr("Súbor končí predčasne (%1, bajt %2).").arg(where()).arg(m_pos)};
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
    PacketStore::CellBudget m_cells;
    Section m_section = Section::Header;
    qsizetype m_index = 0;           // column or row number, from 1
    const QString *m_name = nullptr; // the column or property being read
};
