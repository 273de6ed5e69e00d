#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The settings record stored in table Stp (38 bytes, little-endian; older records hold the first 10, 36 or 37).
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
    // The cost: strips are bought longer by this much per edged edge; boards priced per m² of
    // the list's first price unless these say otherwise.
    qint32 EdgeAllowance = 3000;
    quint8 PricePerBoard = 0;
    quint8 SecondPrice = 0; // CenaSD instead of Cena

    qint32 MinEdgeLength = 0; // 1/100 mm; an edging strip on a shorter side is named before export, 0 = off
    quint8 PlanPages = 0;     // the printed cutting list ends with the cutting plan, a board per half page
    quint8 LabelSheet = 0;    // the labels' sheet last chosen, an index of LabelSheets()

    static constexpr int Size = 38;
    // Limits of the plan's values, in hundredths of a millimetre: a board side up to 100 m, a
    // saw blade up to 20 mm, an allowance up to 1 m.
    static constexpr qint32 MaxBoardSide = 10000000, MaxKerf = 2000, MaxEdgeAllowance = 100000;
    // Values of a damaged record, or no board at all, fall back to the defaults.
    void checkPlanValues();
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
