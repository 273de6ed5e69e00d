/*
 * Defines the program-wide values and turns TProgramSettings into its 38-byte little-endian record
 * and back. toBytes puts each field at a fixed offset. fromBytes starts from the bytes of the
 * current values and overwrites only the part a stored record covers, so fields past a shorter
 * record keep what they held. checkPlanValues then puts plan values that are out of range back to
 * their defaults.
 */
#include "core/app/Globals.h"

#include <QtEndian>

#include <algorithm>

QString ProgramDir;
QString StockFileName;
const QString ProgramVersion = QStringLiteral("1.12");
QString PiecesText;
TProgramSettings ProgramSettings;

QByteArray TProgramSettings::toBytes() const
{
    // Offsets 0–7 hold four 16-bit values, 8–9 two bytes, 10–29 five 32-bit values, 30–31 two
    // flags, 32–35 MinEdgeLength and 36–37 two bytes; byte 9 is written as zero whatever Reserved
    // holds.
    QByteArray b(Size, '\0');
    qToLittleEndian<qint16>(Language, b.data());
    qToLittleEndian<qint16>(DimensionUnit, b.data() + 2);
    qToLittleEndian<qint16>(LengthUnit, b.data() + 4);
    qToLittleEndian<qint16>(AreaUnit, b.data() + 6);
    b[8] = char(SendByEmail);
    b[9] = 0;
    qToLittleEndian<qint32>(BoardLength, b.data() + 10);
    qToLittleEndian<qint32>(BoardWidth, b.data() + 14);
    qToLittleEndian<qint32>(Kerf, b.data() + 18);
    qToLittleEndian<qint32>(Trim, b.data() + 22);
    qToLittleEndian<qint32>(EdgeAllowance, b.data() + 26);
    b[30] = char(PricePerBoard);
    b[31] = char(SecondPrice);
    qToLittleEndian<qint32>(MinEdgeLength, b.data() + 32);
    b[36] = char(PlanPages);
    b[37] = char(LabelSheet);
    return b;
}

void TProgramSettings::fromBytes(const QByteArray &bytes)
{
    // A shorter record fills only what it covers, byte by byte as the record lies in memory.
    QByteArray b = toBytes();
    // A 10-byte record sets Language through Reserved only; bytes beyond 38 are ignored.
    const int n = std::min<int>(bytes.size(), Size);
    for (int i = 0; i < n; ++i)
        b[i] = bytes[i];
    Language = qFromLittleEndian<qint16>(b.constData());
    DimensionUnit = qFromLittleEndian<qint16>(b.constData() + 2);
    LengthUnit = qFromLittleEndian<qint16>(b.constData() + 4);
    AreaUnit = qFromLittleEndian<qint16>(b.constData() + 6);
    SendByEmail = quint8(b[8]);
    Reserved = quint8(b[9]);
    BoardLength = qFromLittleEndian<qint32>(b.constData() + 10);
    BoardWidth = qFromLittleEndian<qint32>(b.constData() + 14);
    Kerf = qFromLittleEndian<qint32>(b.constData() + 18);
    Trim = qFromLittleEndian<qint32>(b.constData() + 22);
    EdgeAllowance = qFromLittleEndian<qint32>(b.constData() + 26);
    PricePerBoard = quint8(b[30]);
    SecondPrice = quint8(b[31]);
    MinEdgeLength = qFromLittleEndian<qint32>(b.constData() + 32);
    PlanPages = quint8(b[36]);
    LabelSheet = quint8(b[37]);
}

void TProgramSettings::checkPlanValues()
{
    const TProgramSettings defaults;
    if (BoardLength <= 0 || BoardLength > MaxBoardSide) BoardLength = defaults.BoardLength;
    if (BoardWidth <= 0 || BoardWidth > MaxBoardSide) BoardWidth = defaults.BoardWidth;
    if (Kerf < 0 || Kerf > MaxKerf) Kerf = defaults.Kerf;
    // Uses the board sides after they have been corrected above.
    const qint32 shorter = std::min(BoardLength, BoardWidth);
    // Trim must leave part of the board: 2 × Trim < shorter side, doubled in 64 bits so a huge
    // Trim cannot overflow. Width 207000 with Trim 110000 falls back to 1000; a 1500-wide board
    // gets 0, because 2000 is not less than 1500.
    if (Trim < 0 || 2 * qint64(Trim) >= shorter) Trim = 2 * defaults.Trim < shorter ? defaults.Trim : 0;
    if (EdgeAllowance < 0 || EdgeAllowance > MaxEdgeAllowance) EdgeAllowance = defaults.EdgeAllowance;
    // Turns each flag into 0 or 1.
    PricePerBoard = PricePerBoard ? 1 : 0;
    SecondPrice = SecondPrice ? 1 : 0;
    PlanPages = PlanPages ? 1 : 0;
}
