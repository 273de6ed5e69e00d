#pragma once

// A stock list of any size for the benchmarks: four groups of boards and strips, one supplier
// record at the end, optionally a random picture per item; written in the compact or XML form.

#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

// Writes the list to path and returns the file's size (-1 when it cannot be written).
inline qint64 WriteGeneratedStockList(const QString &path, int items, int pictureBytes = 0, bool xml = false)
{
    TDataPacketWriter w;
    AddStockColumns(w);
    QRandomGenerator rng(42);
    const QStringList groups{QStringLiteral("Laminované DTD 18 mm"), QStringLiteral("MDF dosky"),
                             QStringLiteral("ABS hrany 2 mm"), QStringLiteral("Melamínové hrany")};
    for (int i = 0; i < items; ++i) {
        QByteArray picture;
        if (pictureBytes) {
            picture.resize(pictureBytes);
            rng.fillRange(reinterpret_cast<quint32 *>(picture.data()), pictureBytes / 4);
        }
        const int g = i % groups.size();
        w.addRow({groups.at(g), g < 2 ? 1 : 3, QStringLiteral("K-%1").arg(i, 6, 10, QLatin1Char('0')),
                  QStringLiteral("Doska dub prírodný %1").arg(i), QStringLiteral("Dekor dub\r\nHrúbka 18 mm"), 1800,
                  0x558BB9, 12.5, 11.0, pictureBytes ? QVariant(picture) : QVariant()});
    }
    w.addRow({QVariant(), -1, QVariant(), QVariant(),
              QStringLiteral("+421 2 1234\r\ninfo@example.sk\r\nwww.example.sk"), 0, 0, 0.0, 0.0, QVariant()});
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return -1;
    return out.write(xml ? w.toXml() : w.toCompact());
}
