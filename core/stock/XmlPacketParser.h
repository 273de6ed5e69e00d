#pragma once

#include "core/stock/DataPacket.h"
#include "core/stock/PacketStore.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QVector>
#include <QXmlStreamReader>

// Reads the XML form of a data packet into a TDataPacket; throws ParseError. The metadata is read
// with an XML reader; the rows of a UTF-8 document straight from its bytes, as a stock list is
// almost all ROW elements and a general XML reader spends most of its time turning each of them
// into UTF-16 first.
class XmlPacketParser
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    XmlPacketParser(const QByteArray &data, TDataPacket &packet);
    void parse();

private:
    void readMetadata();
    void readFields();
    void prepareStores();
    // The rows through the XML reader, for documents in other encodings.
    void readRows();
    // The rows straight from the UTF-8 bytes, from the ROWDATA start tag to the document's end.
    void readRowsFromBytes(qsizetype rowData);
    qsizetype skipMarkup(qsizetype p) const;
    qsizetype skipElement(qsizetype p) const;
    qsizetype readRowElement(qsizetype p, int rowNumber);
    QByteArrayView attributeValue(QByteArrayView raw, qsizetype at);
    void beginRow(int status);
    int columnOf(QByteArrayView attrName, int &hint) const;
    // One cell from the text of its attribute, in UTF-8.
    void setValue(int column, QByteArrayView text, int row);
    void setDateTimeOrOther(int column, const QString &text, int row);
    [[noreturn]] void badValue(int column, QByteArrayView text, int row) const;
    [[noreturn]] void fail(const QString &text) const;
    [[noreturn]] void failAt(const QString &text, qsizetype at) const;
    void check() const
    {
        if (m_xml.hasError()) fail(m_xml.errorString());
    }

    QByteArray m_data;
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    TDataPacket &m_packet;
    RowBuilder m_rows;
    PacketStore::CellBudget m_cells;
    QVector<QByteArray> m_attrNames; // UTF-8, by column
    QByteArray m_original;           // the bytes given, which m_data is unless they were converted to UTF-8
    bool m_utf8 = false;             // the bytes are UTF-8, so the rows can be read from them directly
    QByteArray m_scratch;
    QStringDecoder m_utf8Decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    struct RawAttribute {
        QByteArrayView name, value;
        qsizetype at;
    };
    QVector<RawAttribute> m_attrs;
};
