// Writes a stock list (Stock.dat) as a data packet from a readable JSON source: groups of
// boards and edging strips, and the supplier record. The item pictures and the supplier's logo
// are drawn here, so the sample carries no third-party images.
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>

namespace
{

// Windows colour layout: red in the low byte.
int windowsColor(const QColor &c)
{
    // Packs the 8-bit channels as 0x00BBGGRR, so QColor(0x12, 0x34, 0x56) becomes 0x563412.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Encodes the image as PNG into a byte array in memory through a QBuffer, so no file is touched.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A swatch of the material: boards show a grain, edging strips a band with its edge.
QByteArray itemPicture(const QColor &color, int typ, int seed)
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Light colours (lightness above 128) get darker lines and dark colours lighter ones, so the
    // grain or band edges stay visible on either.
    const QColor line = color.lightness() > 128 ? color.darker(112) : color.lighter(130);
    // Type 3 leaves the item colour only as a band across rows 20 to 43, with light grey above and
    // below and a line along each edge of the band; every other type gets the grain.
    if (typ == 3) {
        p.fillRect(0, 0, 64, 20, QColor(0xF0, 0xF0, 0xF0));
        p.fillRect(0, 44, 64, 20, QColor(0xF0, 0xF0, 0xF0));
        p.setPen(QPen(line, 1));
        p.drawLine(0, 20, 64, 20);
        p.drawLine(0, 43, 64, 43);
    } else {
        p.setPen(QPen(line, 1.2));
        for (int i = 0; i < 7; ++i) {
            const int y = 6 + i * 9 + (seed * 3 + i) % 4;
            QPainterPath path;
            path.moveTo(0, y);
            // The control points also depend on seed and line, so neighbouring items get
            // differently bent grain.
            path.cubicTo(20, y - 3 + (seed + i) % 5, 44, y + 3 - (seed * i) % 4, 64, y);
            p.drawPath(path);
        }
    }
    // The frame is drawn last so it lies over the grain or band; without NoBrush the rectangle
    // would fill the swatch.
    p.setPen(QPen(color.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, 62, 62);
    return png(img);
}

QByteArray logoPicture(const QString &text, const QColor &color)
{
    // A transparent background lets the logo sit on any colour.
    QImage img(160, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setBrush(color.lighter(150));
    p.drawRect(QRectF(70, 14, 86, 10));
    p.drawRect(QRectF(70, 30, 66, 10));
    p.drawRect(QRectF(70, 46, 76, 6));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(28);
    p.setFont(f);
    // The text is centred in the same square as the rounded tile drawn first.
    p.drawText(QRectF(2, 2, 60, 60), Qt::AlignCenter, text);
    return png(img);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a platform; this tool runs at build time without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    // The option is removed wherever it stands, so it may come before or after the file names; the
    // count of 3 then means program, source and output.
    const bool xml = args.removeAll(QStringLiteral("--xml")) > 0;
    if (args.size() != 3) {
        err << "usage: trimora-makestock [--xml] SOURCE.json OUTPUT\n"
               "Writes the stock list of SOURCE.json as a data packet (compact form, or XML with --xml).\n";
        return 2;
    }
    QFile src(args.at(1));
    if (!src.open(QIODevice::ReadOnly)) {
        err << args.at(1) << ": " << src.errorString() << '\n';
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(src.readAll(), &parseError);
    // The root must be a JSON object; anything else stops the run.
    if (!doc.isObject()) {
        err << args.at(1) << ": " << parseError.errorString() << " at " << parseError.offset << '\n';
        return 1;
    }
    const QJsonObject root = doc.object();

    TDataPacketWriter writer;
    // Each row below passes ten values in one fixed order, the supplier row included.
    AddStockColumns(writer);
    writer.addProperty(QStringLiteral("LCID"), 0x041B); // Slovak

    // One counter runs across all groups, so every item gets a different picture; the
    // pre-increment makes the first item's seed 1.
    int seed = 0;
    for (const QJsonValue &gv : root.value(QLatin1String("groups")).toArray()) {
        const QJsonObject g = gv.toObject();
        const QString group = g.value(QLatin1String("name")).toString();
        // A missing or non-integer type counts as 1.
        const int typ = g.value(QLatin1String("type")).toInt(1);
        for (const QJsonValue &iv : g.value(QLatin1String("items")).toArray()) {
            const QJsonObject it = iv.toObject();
            const QColor color(it.value(QLatin1String("color")).toString());
            // Line breaks in the description become CR LF, matching how the supplier row joins its
            // lines.
            writer.addRow({group, typ, it.value(QLatin1String("code")).toString(),
                           it.value(QLatin1String("name")).toString(),
                           it.value(QLatin1String("description")).toString().replace(u'\n', QStringLiteral("\r\n")),
                           it.value(QLatin1String("thickness")).toInt(), windowsColor(color),
                           it.value(QLatin1String("price")).toDouble(), it.value(QLatin1String("price2")).toDouble(),
                           itemPicture(color, typ, ++seed)});
        }
    }
    const QJsonObject sup = root.value(QLatin1String("supplier")).toObject();
    // The supplier row is written only if the object has keys; it is marked by type -1 and empty
    // group, code and name, and its description holds telephone, email, web and then each address
    // line joined by CR LF, with empty values kept as blank lines.
    if (!sup.isEmpty()) {
        QStringList lines{sup.value(QLatin1String("telephone")).toString(),
                          sup.value(QLatin1String("email")).toString(), sup.value(QLatin1String("web")).toString()};
        for (const QJsonValue &line : sup.value(QLatin1String("address")).toArray())
            lines << line.toString();
        writer.addRow({QString(), -1, QString(), QString(), lines.join(QStringLiteral("\r\n")), 0, 0, 0.0, 0.0,
                       logoPicture(sup.value(QLatin1String("logoText")).toString(),
                                   QColor(sup.value(QLatin1String("logoColor")).toString()))});
    }

    // QSaveFile replaces OUTPUT only on commit, so a failed open, write or commit leaves any
    // earlier file as it was.
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(xml ? writer.toXml() : writer.toCompact()) < 0 || !out.commit()) {
        err << args.at(2) << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
