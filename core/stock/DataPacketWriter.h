#pragma once

#include "core/stock/DataPacket.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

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
