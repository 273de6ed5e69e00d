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
    QByteArray b(Size, '\0');
    qToLittleEndian<qint16>(Language, b.data());
    qToLittleEndian<qint16>(DimensionUnit, b.data() + 2);
    qToLittleEndian<qint16>(LengthUnit, b.data() + 4);
    qToLittleEndian<qint16>(AreaUnit, b.data() + 6);
    b[8] = char(SendByEmail);
    b[9] = 0;
    qToLittleEndian<qint32>(MinEdgeLength, b.data() + 10);
    return b;
}

void TProgramSettings::fromBytes(const QByteArray &bytes)
{
    // A shorter record fills only what it covers, byte by byte as the record lies in memory.
    QByteArray b = toBytes();
    const int n = std::min<int>(bytes.size(), Size);
    for (int i = 0; i < n; ++i)
        b[i] = bytes[i];
    Language = qFromLittleEndian<qint16>(b.constData());
    DimensionUnit = qFromLittleEndian<qint16>(b.constData() + 2);
    LengthUnit = qFromLittleEndian<qint16>(b.constData() + 4);
    AreaUnit = qFromLittleEndian<qint16>(b.constData() + 6);
    SendByEmail = quint8(b[8]);
    Reserved = quint8(b[9]);
    MinEdgeLength = qFromLittleEndian<qint32>(b.constData() + 10);
}
