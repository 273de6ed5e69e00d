#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <vector>

// Reader of the client-dataset data packet, the format of the supplier's stock list, in its
// compact binary form and its XML form. It reads one table: its columns and its rows.
//
// The values are held column by column: integers and floats in typed arrays, the texts of a
// column in one UTF-16 buffer, the bytes of a blob column in one byte buffer. Callers that read
// many cells use the typed accessors (intValue, textValue, bytesValue); value() gives a QVariant:
// integers as qlonglong (qulonglong for unsigned 64-bit), floats as double, booleans as bool,
// dates as QDate, times as QTime, timestamps as QDateTime, texts as QString and bytes as
// QByteArray; a null (empty) cell is an invalid QVariant. Columns of types a stock list has no
// use for are kept with their raw bytes (BCD) or as null (nested data).
//
// Rows of a packet saved with pending changes are taken as the dataset would show them: a
// version with the original or the deleted bit is left out; a cell a modified version of the
// compact form marks unchanged takes its value from the version the change log names as its
// previous one (an XML row carries all its values).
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

    // A larger stock file is refused before it is read: no supplier's list comes near it.
    static constexpr qint64 MaxFileSize = qint64(1) << 30;

    struct Column {
        QString name;
        Family family = Family::Unknown;
        int typeCode = 0;     // compact-form code (the XML form maps its names onto the same codes)
        int width = 0;        // declared size: the WIDTH property, else the fixed width in bytes
        QString subtype;      // SUBTYPE property ("Money", "WideText", "Binary", …), empty when none
        quint16 flags = 0;    // column flags (2 read-only, 4 required, …)
        bool varying = false; // value of varying length
        bool array = false;
        int children = 0; // descriptions of a nested table, ADT or array column (not columns of the packet)
        // A blob column that holds text (SUBTYPE Text or WideText).
        bool isTextBlob() const;
        // Text of any kind: an 8-bit or UTF-16 text column, or a text blob.
        bool isText() const { return family == Family::Text || isTextBlob(); }
    };

    struct Property {
        QString name;
        QVariant value; // arrays come as QVariantList
    };

    TDataPacket();
    ~TDataPacket();
    TDataPacket(const TDataPacket &) = delete;
    TDataPacket &operator=(const TDataPacket &) = delete;

    // Reads a packet of either form; false and errorText() on failure.
    bool load(const QByteArray &data);
    // Reads a file without a second copy of it in memory; files above MaxFileSize are refused.
    bool loadFile(const QString &fileName);
    void clear();

    QString errorText() const { return m_error; }
    const QVector<Column> &columns() const { return m_columns; }
    int columnCount() const { return m_columns.size(); }
    // The column with exactly this name; -1 when there is none.
    int columnIndex(const QString &name) const;
    const QVector<Property> &properties() const { return m_properties; }
    QVariant property(const QString &name) const;

    int rowCount() const { return int(m_live.size()); }
    QVector<QVariant> row(int index) const;
    QVariant value(int row, int column) const;
    bool isNull(int row, int column) const;
    // Typed access without a QVariant: an integer or boolean column, a text column or text
    // blob, a blob column. A null cell reads 0 or empty. A float reads its integer part; NaN,
    // infinities and floats beyond 64 bits have none and read 0 with *ok false, as a null does.
    qint64 intValue(int row, int column, bool *ok = nullptr) const;
    QStringView textValue(int row, int column) const;
    QByteArrayView bytesValue(int row, int column) const;

    // Row versions of pending changes that were left out (originals, deleted rows).
    int droppedRowVersions() const { return m_dropped; }
    bool isXml() const { return m_xml; }

    static QString familyName(Family family);

    // The values of one column, one entry per row version of the file.
    struct Store {
        enum Kind : quint8 { Ints, Floats, Texts, Bytes, Variants };
        enum State : quint8 { Value, Null, Unchanged };
        struct Span {
            quint32 offset = 0;
            quint32 length = 0;
        };
        Kind kind = Variants;
        std::vector<quint8> state;
        std::vector<qint64> ints;
        std::vector<double> floats;
        std::vector<Span> spans; // into text or bytes
        QString text;
        QByteArray bytes;
        QVector<QVariant> variants;
    };

private:
    friend class CompactPacketParser;
    friend class XmlPacketParser;
    friend class RowBuilder;
    const Store &store(int column) const { return m_store[size_t(column)]; }
    quint32 version(int row) const { return m_live[size_t(row)]; }

    QVector<Column> m_columns;
    QVector<Property> m_properties;
    std::vector<Store> m_store;
    std::vector<quint32> m_live; // the row versions that are rows, in file order
    QString m_error;
    int m_dropped = 0;
    bool m_xml = false;
    // Told how far the reader has read the bytes it was given (a mapped file drops those pages).
    std::function<void(qsizetype)> m_consumed;
};
