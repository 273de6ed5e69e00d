#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The settings record stored in table Stp (14 bytes, little-endian; older records hold the first 10).
struct TProgramSettings {
    qint16 Language = 0;
    qint16 DimensionUnit = 0;
    qint16 LengthUnit = 0;
    qint16 AreaUnit = 0;
    quint8 SendByEmail = 0;
    quint8 Reserved = 0;
    qint32 MinEdgeLength = 0; // 1/100 mm; an edging strip on a shorter side is named before export, 0 = off

    static constexpr int Size = 14;
    QByteArray toBytes() const;
    // Fills the fields that the bytes cover; the others keep their values.
    void fromBytes(const QByteArray &bytes);
};

// Program-wide values.
extern QString ProgramDir;    // the folder of Data.dat, Stock.dat and Link.ini (see DataFolder.h), ending with /
extern QString StockFileName; // ProgramDir + "Stock.dat"
extern const QString ProgramVersion;
extern QString PiecesText; // the pieces word in the active language
extern TProgramSettings ProgramSettings;
