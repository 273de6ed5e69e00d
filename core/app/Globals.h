#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The settings record stored in table Stp (10 bytes, little-endian).
struct TProgramSettings {
    qint16 Language = 0;
    qint16 DimensionUnit = 0;
    qint16 LengthUnit = 0;
    qint16 AreaUnit = 0;
    quint8 SendByEmail = 0;
    quint8 Reserved = 0;
    // The cutting plan's board when neither the job's material nor its stock item gives one, and
    // the saw: hundredths of a millimetre.
    qint32 BoardLength = 280000;
    qint32 BoardWidth = 207000;
    qint32 Kerf = 400;
    qint32 Trim = 1000; // taken off each side of a board

    static constexpr int Size = 10;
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
