// Draws the program's own pictures of the image lists into resources/images/<list>/<index>.png.
// Usage: trimora-drawicons <resources/images folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>

namespace
{

QImage canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool save(const QImage &image, const QString &folder, const QString &list, int index)
{
    QDir dir(folder);
    if (!dir.mkpath(list)) return false;
    return image.save(dir.filePath(list + u'/' + QString::number(index) + QStringLiteral(".png")), "PNG");
}

// A disc with a soft highlight, the background of the message pictures.
void disc(QPainter &p, QColor base)
{
    QRadialGradient g(QPointF(18, 14), 34);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(170), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2.75, 2.75, 42.5, 42.5));
}

QImage information()
{
    QImage image = canvas(48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    disc(p, QColor(0x1f, 0x6f, 0xd0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 13.5), 3.6, 3.6);
    QPainterPath stem;
    stem.moveTo(19, 20);
    stem.lineTo(27.5, 20);
    stem.lineTo(27.5, 34);
    stem.lineTo(30, 34);
    stem.lineTo(30, 37.5);
    stem.lineTo(18, 37.5);
    stem.lineTo(18, 34);
    stem.lineTo(20.5, 34);
    stem.lineTo(20.5, 23.5);
    stem.lineTo(19, 23.5);
    stem.closeSubpath();
    p.drawPath(stem);
    return image;
}

QImage question()
{
    QImage image = canvas(48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    disc(p, QColor(0x2e, 0x9a, 0x3c));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(32);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(24 - box.center().x(), 24 - box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return image;
}

QImage stop()
{
    QImage image = canvas(48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    disc(p, QColor(0xd0, 0x2a, 0x2a));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A raised palm: four fingers, the thumb and the palm joined into one shape.
    QPainterPath hand;
    const qreal fingerTops[] = {13.5, 11, 11.5, 14};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(16 + i * 4.3, fingerTops[i], 3.7, 16), 1.85, 1.85);
        hand = hand.united(finger);
    }
    QPainterPath palm;
    palm.addRoundedRect(QRectF(16, 22, 16.6, 14), 4, 4);
    hand = hand.united(palm);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.9, -7, 3.8, 12), 1.9, 1.9);
    QTransform t;
    t.translate(14.6, 26.5);
    t.rotate(-38);
    hand = hand.united(t.map(thumb));
    p.drawPath(hand);
    return image;
}

QImage tick()
{
    QImage image = canvas(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1e, 0x8c, 0x2e), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{3, 8.5}, {6.5, 12}, {13, 4}};
    p.drawPolyline(points, 3);
    return image;
}

QImage cross()
{
    QImage image = canvas(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xcc, 0x22, 0x22), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return image;
}

// Flags are 16 × 11 in the middle of the 16-pixel square, with a thin frame.
const QRectF FlagRect(0, 3, 16, 11);

QImage flag(const std::function<void(QPainter &)> &paint)
{
    QImage image = canvas(16);
    QPainter p(&image);
    p.setClipRect(FlagRect);
    p.translate(FlagRect.topLeft());
    paint(p);
    p.resetTransform();
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 3.5, 15, 10));
    return image;
}

QImage horizontal(std::initializer_list<QColor> colours, std::initializer_list<int> weights = {})
{
    return flag([&](QPainter &p) {
        QList<int> w(weights);
        if (w.isEmpty()) w = QList<int>(qsizetype(colours.size()), 1);
        int total = 0;
        for (int x : w)
            total += x;
        qreal y = 0;
        int i = 0;
        for (const QColor &c : colours) {
            const qreal h = 11.0 * w.at(i++) / total;
            p.fillRect(QRectF(0, y, 16, h + 0.01), c);
            y += h;
        }
    });
}

QImage vertical(std::initializer_list<QColor> colours)
{
    return flag([&](QPainter &p) {
        const qreal w = 16.0 / qreal(colours.size());
        qreal x = 0;
        for (const QColor &c : colours) {
            p.fillRect(QRectF(x, 0, w + 0.01, 11), c);
            x += w;
        }
    });
}

const QColor White(0xff, 0xff, 0xff), Red(0xd5, 0x1e, 0x2b), Blue(0x1a, 0x4f, 0xa8);

QImage slovak()
{
    return flag([](QPainter &p) {
        p.fillRect(QRectF(0, 0, 16, 3.67), White);
        p.fillRect(QRectF(0, 3.67, 16, 3.67), Blue);
        p.fillRect(QRectF(0, 7.33, 16, 3.7), Red);
        // The shield: white-edged red with a white cross.
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shield;
        shield.moveTo(2.5, 2);
        shield.lineTo(8.5, 2);
        shield.lineTo(8.5, 6.5);
        shield.quadTo(8.5, 9.5, 5.5, 10.5);
        shield.quadTo(2.5, 9.5, 2.5, 6.5);
        shield.closeSubpath();
        p.setPen(QPen(White, 0.8));
        p.setBrush(Red);
        p.drawPath(shield);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawRect(QRectF(5, 3, 1, 5.5));
        p.drawRect(QRectF(3.8, 4.6, 3.4, 0.9));
    });
}

QImage czech()
{
    return flag([](QPainter &p) {
        p.fillRect(QRectF(0, 0, 16, 5.5), White);
        p.fillRect(QRectF(0, 5.5, 16, 5.5), Red);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        const QPointF triangle[] = {{0, 0}, {7.5, 5.5}, {0, 11}};
        p.drawPolygon(triangle, 3);
    });
}

QImage english()
{
    return flag([](QPainter &p) {
        p.fillRect(QRectF(0, 0, 16, 11), QColor(0x01, 0x21, 0x69));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(White, 2.4));
        p.drawLine(QPointF(0, 0), QPointF(16, 11));
        p.drawLine(QPointF(16, 0), QPointF(0, 11));
        p.setPen(QPen(Red, 0.9));
        p.drawLine(QPointF(0, 0), QPointF(16, 11));
        p.drawLine(QPointF(16, 0), QPointF(0, 11));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(6, 0, 4, 11), White);
        p.fillRect(QRectF(0, 3.5, 16, 4), White);
        p.fillRect(QRectF(7, 0, 2, 11), QColor(0xc8, 0x10, 0x2e));
        p.fillRect(QRectF(0, 4.5, 16, 2), QColor(0xc8, 0x10, 0x2e));
    });
}

QImage turkish()
{
    return flag([](QPainter &p) {
        p.fillRect(QRectF(0, 0, 16, 11), QColor(0xe3, 0x0a, 0x17));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawEllipse(QPointF(6, 5.5), 3.3, 3.3);
        p.setBrush(QColor(0xe3, 0x0a, 0x17));
        p.drawEllipse(QPointF(6.9, 5.5), 2.65, 2.65);
        p.setBrush(White);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 0.7 : 1.7;
            const qreal a = M_PI * i / 5.0;
            const QPointF pt(10.6 + r * std::cos(a), 5.5 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: trimora-drawicons <resources/images folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    struct Picture {
        const char *list;
        int index;
        QImage image;
    };
    const QColor Yellow(0xf1, 0xbf, 0x00), Green(0x00, 0x92, 0x46), Black(0x10, 0x10, 0x10);
    const Picture pictures[] = {
        {"IL48", 0, information()},
        {"IL48", 1, question()},
        {"IL48", 2, stop()},
        {"IL16", 10, tick()},
        {"IL16", 69, cross()},
        {"IL16", 119, czech()},
        {"IL16", 120, horizontal({Black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)})},
        {"IL16", 121, vertical({Green, White, QColor(0xce, 0x2b, 0x37)})},
        {"IL16", 122, horizontal({White, QColor(0xdc, 0x14, 0x3c)})},
        {"IL16", 123, horizontal({QColor(0xc6, 0x36, 0x3c), QColor(0x0c, 0x40, 0x76), White})},
        {"IL16", 124, slovak()},
        {"IL16", 125, english()},
        {"IL16", 127, turkish()},
        {"IL16", 128, horizontal({QColor(0xaa, 0x15, 0x1b), Yellow, QColor(0xaa, 0x15, 0x1b)}, {1, 2, 1})},
        {"IL16", 129, vertical({QColor(0x00, 0x23, 0x95), White, QColor(0xed, 0x29, 0x39)})},
        {"IL16", 149, horizontal({White, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)})},
    };
    for (const Picture &picture : pictures) {
        if (!save(picture.image, out, QLatin1String(picture.list), picture.index)) {
            err << "cannot write " << picture.list << '/' << picture.index << " under " << out << '\n';
            return 1;
        }
    }
    return 0;
}
