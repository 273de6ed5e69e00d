#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// Reader of the client-dataset data packet, the format of the supplier's stock list, in its
// compact binary form and its XML form. It reads one table: its columns and its rows.
//
// Values come as QVariant: integers as qlonglong (qulonglong for unsigned 64-bit), floats as
// double, booleans as bool, dates as QDate, times as QTime, timestamps as QDateTime, texts as
// QString and bytes as QByteArray; a null (empty) cell is an invalid QVariant. Columns of types
// a stock list has no use for are kept with their raw bytes (BCD) or as null (nested data).
//
// Rows of a packet saved with pending changes are taken as the dataset would show them: plain,
// inserted and modified rows are kept; originals and deleted rows are dropped. A cell a
// modified row marks unchanged takes its value from the original row before it.
class TDataPacket
{
    Q_DECLARE_TR_FUNCTIONS(TDataPacket)
public:
    enum class Family { Unknown, Integer, Float, Boolean, Date, Time, DateTime, Bcd, Text, Blob, Nested };

    // Column type codes of the compact form.
    enum TypeCode {
        CodeInt = 1,
        CodeUInt = 2,
        CodeBool = 3,
        CodeFloat = 4,
        CodeBcd = 5,
        CodeDate = 6,
        CodeTime = 7,
        CodeTimeStamp = 8,
        CodeText8 = 9,
        CodeText16 = 10,
        CodeBytes = 11,
        CodeAdt = 12,
        CodeArray = 13,
        CodeTable = 14,
    };

    struct Column {
        QString name;
        Family family = Family::Unknown;
        int typeCode = 0;     // compact-form code (the XML form maps its names onto the same codes)
        int width = 0;        // declared size: the WIDTH property, else the fixed width in bytes
        QString subtype;      // SUBTYPE property ("Money", "WideText", "Binary", …), empty when none
        quint16 flags = 0;    // column flags (2 read-only, 4 required, …)
        bool varying = false; // value of varying length
        bool array = false;
        // A blob column that holds text (SUBTYPE Text or WideText).
        bool isTextBlob() const;
        // Text of any kind: an 8-bit or UTF-16 text column, or a text blob.
        bool isText() const { return family == Family::Text || isTextBlob(); }
    };

    struct Property {
        QString name;
        QVariant value; // arrays come as QVariantList
    };

    // Reads a packet of either form; false and errorText() on failure.
    bool load(const QByteArray &data);
    bool loadFile(const QString &fileName);
    void clear();

    QString errorText() const { return m_error; }
    const QVector<Column> &columns() const { return m_columns; }
    int columnCount() const { return m_columns.size(); }
    // The column with exactly this name; -1 when there is none.
    int columnIndex(const QString &name) const;
    const QVector<Property> &properties() const { return m_properties; }
    QVariant property(const QString &name) const;

    int rowCount() const { return m_rows.size(); }
    const QVector<QVariant> &row(int index) const { return m_rows.at(index); }
    QVariant value(int row, int column) const { return m_rows.at(row).value(column); }
    // Row versions of pending changes that were left out (originals, deleted rows).
    int droppedRowVersions() const { return m_dropped; }
    // Bytes after the last row of a compact packet (0 for every packet of a sound writer).
    qsizetype trailingBytes() const { return m_trailing; }
    bool isXml() const { return m_xml; }

    static QString familyName(Family family);

private:
    friend class PacketParser;
    friend class XmlPacketParser;
    QVector<Column> m_columns;
    QVector<Property> m_properties;
    QVector<QVector<QVariant>> m_rows;
    QString m_error;
    int m_dropped = 0;
    qsizetype m_trailing = 0;
    bool m_xml = false;
};

// Writes a data packet of one table in either form: the sample stock list and test packets.
class TDataPacketWriter
{
public:
    // A column: code is a TDataPacket::TypeCode; for fixed types width is the value's size in
    // bytes, for texts the declared size in characters (0: none declared).
    void addColumn(const QString &name, int code, int width = 0, const QString &subtype = QString());
    void addProperty(const QString &name, qint32 value) { m_properties.append({name, value}); }
    // A row of values in column order; an invalid QVariant is an empty cell. The status and
    // the unchanged-marks (bit i for column i) make rows of a packet with pending changes.
    void addRow(const QVector<QVariant> &values, quint8 status = 0, quint64 unchanged = 0);
    int rowCount() const { return m_rows.size(); }

    QByteArray toCompact() const;
    QByteArray toXml() const;

private:
    struct ColumnDef {
        QString name;
        int code;
        int width;
        QString subtype;
    };
    struct RowDef {
        QVector<QVariant> values;
        quint8 status;
        quint64 unchanged;
    };
    QVector<ColumnDef> m_columns;
    QVector<QPair<QString, qint32>> m_properties;
    QVector<RowDef> m_rows;
};
