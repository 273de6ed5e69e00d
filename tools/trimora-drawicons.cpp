// Draws the program's own pictures of the image lists into resources/images/<list>/<index>.png, and the
// program's icon in its sizes into resources/images/app/<size>.png.
// Usage: trimora-drawicons <resources/images folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>

namespace
{

// Every picture starts fully transparent, so any pixel left unpainted stays see-through in the
// saved PNG.
QImage canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// mkpath creates the list's folder, together with any missing parents, before the file is written;
// the index becomes the file name, as in IL16/10.png. Returns false when either the folder or the
// file cannot be made.
bool save(const QImage &image, const QString &folder, const QString &list, int index)
{
    QDir dir(folder);
    if (!dir.mkpath(list)) return false;
    return image.save(dir.filePath(list + u'/' + QString::number(index) + QStringLiteral(".png")), "PNG");
}

// A disc with a soft highlight, the background of the message pictures.
void disc(QPainter &p, QColor base)
{
    // The gradient's centre (18, 14) sits up and to the left of the disc's centre (24, 24), with a
    // radius of 34. The lightest colour therefore falls near the upper left and the darkest at the
    // far rim.
    QRadialGradient g(QPointF(18, 14), 34);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(170), 1.5));
    p.setBrush(g);
    // With a 1.5 pen the stroke reaches 0.75 beyond this rect, so the disc spans 2 to 46 and stays
    // inside the 48-pixel canvas.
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
    // The dot of the letter, centred on x = 24 like the stem below it.
    p.drawEllipse(QPointF(24, 13.5), 3.6, 3.6);
    // The stem outline goes clockwise from the serif at the upper left, down the right side to the
    // foot from 18 to 30, and back up the left side.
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
    // The glyph is laid out at the origin and then moved by its own bounding box, so its centre
    // lands on (24, 24) whatever the font's metrics. The same holds if another family is
    // substituted for the one named.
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
    // Unequal tops give the fingers their differing heights.
    const qreal fingerTops[] = {13.5, 11, 11.5, 14};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        // Fingers 3.7 wide set 4.3 apart leave gaps of 0.6. The fourth ends at 16 + 3 × 4.3 + 3.7
        // = 32.6, the palm's right edge. Each finger is 16 long and so reaches below the palm's
        // top at 22.
        finger.addRoundedRect(QRectF(16 + i * 4.3, fingerTops[i], 3.7, 16), 1.85, 1.85);
        hand = hand.united(finger);
    }
    QPainterPath palm;
    palm.addRoundedRect(QRectF(16, 22, 16.6, 14), 4, 4);
    // Joined into a single outline, so the hand is filled as one shape.
    hand = hand.united(palm);
    QPainterPath thumb;
    // The thumb is drawn about the origin, so the rotation turns it about its own centre.
    thumb.addRoundedRect(QRectF(-1.9, -7, 3.8, 12), 1.9, 1.9);
    QTransform t;
    // QTransform applies the later call first: the thumb is rotated by -38 degrees, then moved to
    // (14.6, 26.5) at the palm's left side.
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
    // Round caps and joins soften the ends and the bend of the 2.6-wide stroke on the small
    // canvas.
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
    // Clipping keeps each painter inside the 16 × 11 flag. After the translation every paint
    // function draws from (0, 0) to (16, 11) in its own coordinates.
    p.setClipRect(FlagRect);
    p.translate(FlagRect.topLeft());
    paint(p);
    // The transform and clip are dropped first, so the frame is drawn in canvas coordinates and is
    // not clipped.
    p.resetTransform();
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    // A 1-wide pen on half-pixel edges covers whole pixels: columns 0 and 15, rows 3 and 13,
    // inside the flag area.
    p.drawRect(QRectF(0.5, 3.5, 15, 10));
    return image;
}

// Stripe heights are shares of 11 in proportion to the weights, which default to equal. Weights
// {1, 2, 1} have a total of 4 and give 2.75, 5.5 and 2.75. When weights are given, there must be
// at least as many as colours, since each colour reads its own.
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
            // Each stripe is 0.01 taller than its share, so neighbouring fractional edges overlap
            // instead of leaving a gap.
            p.fillRect(QRectF(0, y, 16, h + 0.01), c);
            y += h;
        }
    });
}

QImage vertical(std::initializer_list<QColor> colours)
{
    return flag([&](QPainter &p) {
        // Equal widths: three colours give 16 / 3 ≈ 5.33 each, and each also gets the 0.01
        // overlap.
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
        // Three bands of about 11 / 3. The last is 3.7 high so that it reaches the bottom at 11.
        p.fillRect(QRectF(0, 0, 16, 3.67), White);
        p.fillRect(QRectF(0, 3.67, 16, 3.67), Blue);
        p.fillRect(QRectF(0, 7.33, 16, 3.7), Red);
        // The shield: white-edged red with a white cross.
        p.setRenderHint(QPainter::Antialiasing);
        // Straight top and sides down to 6.5, then two quadratic curves meeting at a point at
        // (5.5, 10.5).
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
        // A vertical bar with one crossbar, both centred on the shield's axis at x = 5.5.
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
        // The triangle runs from the left edge's two corners to a point at (7.5, 5.5), the flag's
        // mid-height.
        const QPointF triangle[] = {{0, 0}, {7.5, 5.5}, {0, 11}};
        p.drawPolygon(triangle, 3);
    });
}

QImage english()
{
    return flag([](QPainter &p) {
        p.fillRect(QRectF(0, 0, 16, 11), QColor(0x01, 0x21, 0x69));
        p.setRenderHint(QPainter::Antialiasing);
        // Wide white diagonals are drawn first, then thin red ones over them on the same lines.
        p.setPen(QPen(White, 2.4));
        p.drawLine(QPointF(0, 0), QPointF(16, 11));
        p.drawLine(QPointF(16, 0), QPointF(0, 11));
        p.setPen(QPen(Red, 0.9));
        p.drawLine(QPointF(0, 0), QPointF(16, 11));
        p.drawLine(QPointF(16, 0), QPointF(0, 11));
        // The axis-aligned cross is filled without antialiasing. The 4-wide white bars (6 to 10,
        // 3.5 to 7.5) are centred on the 2-wide red ones (7 to 9, 4.5 to 6.5).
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
        // A slightly smaller disc in the field colour, moved 0.9 to the right, covers most of the
        // white one and leaves a crescent.
        p.drawEllipse(QPointF(6.9, 5.5), 2.65, 2.65);
        p.setBrush(White);
        QPainterPath star;
        // Ten points at 36° steps alternate between radius 1.7 and 0.7, giving a five-pointed star
        // centred on (10.6, 5.5). The first point lies to the right of the centre.
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 0.7 : 1.7;
            const qreal a = M_PI * i / 5.0;
            const QPointF pt(10.6 + r * std::cos(a), 5.5 + r * std::sin(a));
            // The first point starts the path; the others extend it.
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    });
}

// Symbols of the main window's grids and the glyphs of its buttons.
QImage painted(int size, const std::function<void(QPainter &, qreal)> &paint)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Glyphs are designed on a 16-unit grid, and k scales that grid to the canvas. For size 24, k
    // = 1.5. Painters that ignore k draw only at the size they were made for.
    paint(p, size / 16.0);
    return image;
}

QImage noteBubble()
{
    return painted(16, [](QPainter &p, qreal) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 2.5, 2.5);
        QPainterPath tail;
        tail.moveTo(4, 10);
        tail.lineTo(4, 14.5);
        tail.lineTo(8.5, 10);
        tail.closeSubpath();
        p.setPen(QPen(QColor(0x9a, 0x7a, 0x00), 1));
        p.setBrush(QColor(0xff, 0xe0, 0x6a));
        // Joined first, so the outline runs round bubble and tail together and does not cross
        // where they meet.
        p.drawPath(bubble.united(tail));
        p.setPen(QPen(QColor(0x7a, 0x60, 0x00), 1));
        p.drawLine(QPointF(4, 4.5), QPointF(12, 4.5));
        p.drawLine(QPointF(4, 7.5), QPointF(10, 7.5));
    });
}

// A board seen at an angle: top face with a grain line and the front edge.
QImage sheetMaterial()
{
    return painted(16, [](QPainter &p, qreal) {
        const QPointF top[] = {{1, 6}, {6, 2}, {15, 2}, {10, 6}};
        p.setPen(QPen(QColor(0x7a, 0x52, 0x20), 1));
        p.setBrush(QColor(0xe6, 0xbf, 0x83));
        // Faces are drawn top, front, then side, each in a darker brush. The shared edges are
        // drawn again by the later faces.
        p.drawPolygon(top, 4);
        p.setBrush(QColor(0xb8, 0x86, 0x45));
        const QPointF front[] = {{1, 6}, {10, 6}, {10, 14}, {1, 14}};
        p.drawPolygon(front, 4);
        const QPointF side[] = {{10, 6}, {15, 2}, {15, 10}, {10, 14}};
        p.setBrush(QColor(0x96, 0x68, 0x30));
        p.drawPolygon(side, 4);
        p.setPen(QPen(QColor(0x8a, 0x5e, 0x28), 0.8));
        // Two short lines on the front face, within its span of 1 to 10.
        p.drawLine(QPointF(2.5, 9), QPointF(8.5, 9));
        p.drawLine(QPointF(2.5, 11.5), QPointF(8.5, 11.5));
    });
}

// A roll of edging strip with its loose end.
QImage edgingStrip()
{
    return painted(16, [](QPainter &p, qreal) {
        p.setPen(QPen(QColor(0x2f, 0x5c, 0x8a), 1));
        p.setBrush(QColor(0x8e, 0xb8, 0xe0));
        // The loose end is drawn before the roll, so the roll's disc covers its start.
        p.drawRect(QRectF(6, 9.5, 9, 3.5));
        p.drawEllipse(QPointF(6.5, 8), 5.5, 5.5);
        p.setBrush(QColor(0xee, 0xf4, 0xfa));
        // The core is a small light disc over the roll's centre.
        p.drawEllipse(QPointF(6.5, 8), 2, 2);
    });
}

// The grain mark: three parallel wavy lines along the length.
QImage grainMark()
{
    return painted(16, [](QPainter &p, qreal) {
        p.setPen(QPen(QColor(0x8a, 0x55, 0x1c), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (qreal y : {4.0, 8.0, 12.0}) {
            QPainterPath wave;
            wave.moveTo(1.5, y);
            // The control points lie 2.5 above and then 2.5 below the line, so each wave rises and
            // then falls before ending at its starting height.
            wave.cubicTo(5, y - 2.5, 9, y + 2.5, 14.5, y);
            p.drawPath(wave);
        }
    });
}

// A part seen from above with one side marked as edged: 0 top, 1 right, 2 bottom, 3 left.
QImage sideSymbol(int side)
{
    return painted(16, [side](QPainter &p, qreal) {
        // Antialiasing is off so the integer rectangles fall on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(QColor(0xe6, 0xbf, 0x83));
        p.drawRect(QRect(2, 3, 11, 9));
        // One band per side, indexed 0 top, 1 right, 2 bottom, 3 left; side must be 0 to 3. Each
        // band lies over the matching edge of the part at 2 to 13 by 3 to 12.
        const QRect band[] = {QRect(2, 2, 12, 3), QRect(12, 3, 3, 10), QRect(2, 11, 12, 3), QRect(1, 3, 3, 10)};
        p.fillRect(band[side], QColor(0x1f, 0x5f, 0xbf));
    });
}

QImage plusGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        // Each coordinate and the pen width are multiplied by k. For size 24 (k = 1.5), the pen is
        // 4.2 and the vertical bar runs from (12, 4.5) to (12, 19.5).
        p.setPen(QPen(QColor(0x1e, 0x8c, 0x2e), 2.8 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8 * k, 3 * k), QPointF(8 * k, 13 * k));
        p.drawLine(QPointF(3 * k, 8 * k), QPointF(13 * k, 8 * k));
    });
}

QImage minusGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.setPen(QPen(QColor(0xcc, 0x22, 0x22), 2.8 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3 * k, 8 * k), QPointF(13 * k, 8 * k));
    });
}

QImage pencilGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        // Calls apply to points in reverse order: each point is rotated 45° about the origin,
        // moved to the grid's centre (8, 8), then scaled. The pencil is therefore drawn upright
        // about the origin.
        p.scale(k, k);
        p.translate(8, 8);
        p.rotate(45);
        p.setPen(QPen(QColor(0x50, 0x40, 0x20), 0.8));
        p.setBrush(QColor(0xf2, 0xb1, 0x34));
        // The body runs from -6.5 to 2.5, the eraser end from -7.5 to -6 and the point from 2.5 to
        // 7, so the three pieces meet end to end.
        p.drawRect(QRectF(-2, -6.5, 4, 9));
        p.setBrush(QColor(0xe8, 0x8a, 0x9a));
        p.drawRect(QRectF(-2, -7.5, 4, 1.5));
        p.setBrush(QColor(0xf3, 0xdc, 0xb0));
        const QPointF tip[] = {{-2, 2.5}, {2, 2.5}, {0, 7}};
        p.drawPolygon(tip, 3);
    });
}

QImage cloneGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x2f, 0x5c, 0x8a), 1));
        p.setBrush(QColor(0xd8, 0xe6, 0xf4));
        p.drawRect(QRectF(1.5, 1.5, 8.5, 9));
        p.setBrush(QColor(0xff, 0xff, 0xff));
        // The second sheet is drawn over the first, offset down and to the right.
        p.drawRect(QRectF(6, 5.5, 8.5, 9));
        p.setPen(QPen(QColor(0x1e, 0x8c, 0x2e), 1.6, Qt::SolidLine, Qt::RoundCap));
        // The plus is centred on (10.25, 10), the centre of the front sheet: 6 + 8.5 / 2 and 5.5 +
        // 9 / 2.
        p.drawLine(QPointF(10.25, 7.5), QPointF(10.25, 12.5));
        p.drawLine(QPointF(7.75, 10), QPointF(12.75, 10));
    });
}

QImage gearGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            // A tooth from -7.2 to -4.2 above the origin, rotated about the origin in steps of 45°
            // for 8 teeth and then moved to (8, 8).
            tooth.addRect(QRectF(-1.4, -7.2, 2.8, 3));
            gear = gear.united(QTransform().translate(8, 8).rotate(45 * i).map(tooth));
        }
        QPainterPath ring;
        ring.addEllipse(QPointF(8, 8), 5, 5);
        // The ring's radius of 5 overlaps the teeth's inner ends at 4.2, so the union is one
        // connected outline.
        gear = gear.united(ring);
        QPainterPath hole;
        hole.addEllipse(QPointF(8, 8), 2, 2);
        // The hole is subtracted from the shape, not painted, so it stays transparent.
        gear = gear.subtracted(hole);
        p.setPen(QPen(QColor(0x40, 0x48, 0x55), 0.8));
        p.setBrush(QColor(0x8c, 0x96, 0xa5));
        p.drawPath(gear);
    });
}

QImage aboutGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x15, 0x55, 0xa8), 1));
        p.setBrush(QColor(0x1f, 0x6f, 0xd0));
        p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.8), 1.2, 1.2);
        p.drawRect(QRectF(7, 6.8, 2, 5.5));
    });
}

QImage printerGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x40, 0x48, 0x55), 0.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(0x8c, 0x96, 0xa5));
        // The sheet going in (drawn first) is partly hidden by the body drawn after it. The sheet
        // coming out, drawn last, lies over the body.
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 4.5));
        p.setPen(QPen(QColor(0x80, 0x88, 0x95), 0.5));
        p.drawLine(QPointF(5, 11.8), QPointF(11, 11.8));
        p.drawLine(QPointF(5, 13.2), QPointF(10, 13.2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1e, 0x8c, 0x2e));
        p.drawEllipse(QPointF(12.5, 8), 0.7, 0.7);
    });
}

// A sheet of paper with an arrow leaving it.
QImage exportGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x40, 0x48, 0x55), 0.6));
        p.setBrush(Qt::white);
        // Five corners: the top-right corner is cut from 8.5 to 11 as a folded page.
        const QPointF page[] = {{2, 1.5}, {8.5, 1.5}, {11, 4}, {11, 14.5}, {2, 14.5}};
        p.drawPolygon(page, 5);
        p.setPen(QPen(QColor(0x80, 0x88, 0x95), 0.5));
        for (qreal y : {5.0, 7.0, 9.0, 11.0})
            p.drawLine(QPointF(3.5, y), QPointF(8, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x6f, 0xd0));
        // The arrow starts inside the page at x = 7 and ends at 15.5, past the page's right edge
        // at 11.
        const QPointF arrow[] = {{7, 8.5}, {11, 8.5}, {11, 6}, {15.5, 10}, {11, 14}, {11, 11.5}, {7, 11.5}};
        p.drawPolygon(arrow, 7);
    });
}

// A floppy disk: the store glyph of the editors.
QImage saveGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x15, 0x3d, 0x6b), 0.7));
        p.setBrush(QColor(0x2b, 0x62, 0xa8));
        // Five corners, with the top-right corner cut off.
        const QPointF body[] = {{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}};
        p.drawPolygon(body, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xdf, 0xe6, 0xee));
        p.drawRect(QRectF(4, 2.2, 7, 4.3));
        p.setBrush(QColor(0x2b, 0x62, 0xa8));
        p.drawRect(QRectF(8.5, 2.8, 1.6, 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 8.5, 9, 5.3));
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 0.5));
        p.drawLine(QPointF(5, 10.3), QPointF(11, 10.3));
        p.drawLine(QPointF(5, 12), QPointF(11, 12));
    });
}

// A curved arrow turning back: leave without storing.
QImage backGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        QPainterPath bend;
        bend.moveTo(13.5, 13);
        // The curve bends from the lower right up to (5.5, 5.5). The arrowhead's base sits at that
        // point, and its tip at (1.5, 5.5).
        bend.cubicTo(13.5, 6.5, 10, 5.5, 5.5, 5.5);
        p.setPen(QPen(QColor(0xb0, 0x2a, 0x2a), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bend);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb0, 0x2a, 0x2a));
        const QPointF head[] = {{1.5, 5.5}, {6.5, 1.5}, {6.5, 9.5}};
        p.drawPolygon(head, 3);
    });
}

// A board with a tick: take the chosen material.
QImage selectGlyph(int size)
{
    return painted(size, [](QPainter &p, qreal k) {
        p.scale(k, k);
        p.setPen(QPen(QColor(0x7a, 0x5a, 0x30), 0.6));
        p.setBrush(QColor(0xd9, 0xa4, 0x6c));
        // The board is seen from a corner: a diamond-shaped top and one front face, with the tick
        // drawn above them.
        const QPointF top[] = {{1, 9}, {8, 6}, {15, 9}, {8, 12}};
        p.drawPolygon(top, 4);
        p.setBrush(QColor(0xa8, 0x7a, 0x48));
        const QPointF front[] = {{1, 9}, {8, 12}, {8, 14}, {1, 11}};
        p.drawPolygon(front, 4);
        p.setPen(QPen(QColor(0x1e, 0x8c, 0x2e), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{4, 3.5}, {6.5, 6}, {12, 0.8}};
        p.drawPolyline(tick, 3);
    });
}

// The supplier's contacts: a handset, an envelope, a globe.
QImage phoneSymbol()
{
    return painted(16, [](QPainter &p, qreal) {
        QPainterPath handset;
        handset.moveTo(3, 2);
        handset.lineTo(6, 2);
        handset.lineTo(7, 5.5);
        handset.lineTo(5.3, 6.6);
        handset.cubicTo(6.2, 8.6, 7.4, 9.8, 9.4, 10.7);
        handset.lineTo(10.5, 9);
        handset.lineTo(14, 10);
        handset.lineTo(14, 13);
        // The curve closes the handset back to its starting point, rounding the outer side between
        // the two ends.
        handset.cubicTo(7.5, 14.5, 1.5, 8.5, 3, 2);
        handset.closeSubpath();
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.8));
        p.setBrush(QColor(0x3c, 0x3c, 0x3c));
        p.drawPath(handset);
    });
}

QImage mailSymbol()
{
    return painted(16, [](QPainter &p, qreal) {
        p.setPen(QPen(QColor(0x2f, 0x5c, 0x8a), 1));
        p.setBrush(QColor(0xf4, 0xf7, 0xfb));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        const QPointF flap[] = {{1.5, 3.5}, {8, 9}, {14.5, 3.5}};
        // Only the flap's lines are drawn, with no brush, so the envelope's fill stays visible
        // under them.
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(flap, 3);
    });
}

QImage webSymbol()
{
    return painted(16, [](QPainter &p, qreal) {
        p.setPen(QPen(QColor(0x15, 0x55, 0xa8), 1));
        p.setBrush(QColor(0xd8, 0xe8, 0xfa));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setBrush(Qt::NoBrush);
        // A narrow ellipse as the meridian, crossed by the equator and one line above and one
        // below it.
        p.drawEllipse(QPointF(8, 8), 2.8, 6.5);
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(2.6, 4.8), QPointF(13.4, 4.8));
        p.drawLine(QPointF(2.6, 11.2), QPointF(13.4, 11.2));
    });
}

// The job editor's picture: a kitchen unit, a wall cabinet over a base cabinet with a worktop.
QImage kitchenUnit()
{
    return painted(64, [](QPainter &p, qreal) {
        const QColor front(0xe9, 0xdc, 0xc6), edge(0x7a, 0x5a, 0x30), top(0x5b, 0x5f, 0x66);
        p.setPen(QPen(edge, 1.2));
        p.setBrush(front);
        // Both cabinets share the same 8 to 56 span and are divided into two doors at x = 32. The
        // painter ignores k, since the picture is drawn only at 64.
        p.drawRect(QRectF(8, 5, 48, 17)); // wall cabinet
        p.drawLine(QPointF(32, 5), QPointF(32, 22));
        p.drawRect(QRectF(8, 36, 48, 24)); // base cabinet
        p.drawLine(QPointF(32, 36), QPointF(32, 60));
        p.setBrush(top);
        // The worktop spans 5 to 59, so it overhangs the base cabinet by 3 on each side.
        p.drawRect(QRectF(5, 32, 54, 4)); // worktop
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
        for (qreal x : {28.0, 36.0}) {
            p.drawLine(QPointF(x, 16), QPointF(x, 19));
            p.drawLine(QPointF(x, 40), QPointF(x, 44));
        }
    });
}

// The product editor's picture: a glazed cabinet with shelves behind its door.
QImage glazedCabinet()
{
    return painted(64, [](QPainter &p, qreal) {
        const QColor edge(0x7a, 0x5a, 0x30);
        p.setPen(QPen(edge, 1.2));
        p.setBrush(QColor(0xc8, 0x9a, 0x62));
        p.drawRect(QRectF(14, 3, 36, 58));
        // An alpha of 220 lets the wooden case show faintly through the glass.
        p.setBrush(QColor(0xcf, 0xe6, 0xf2, 220));
        p.drawRect(QRectF(18, 7, 28, 34));
        p.setPen(QPen(edge, 1));
        for (qreal y : {18.0, 29.0})
            p.drawLine(QPointF(18, y), QPointF(46, y));
        p.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 1.5));
        // A single pale diagonal line on the glass as a reflection.
        p.drawLine(QPointF(22, 37), QPointF(30, 11));
        p.setPen(QPen(edge, 1.2));
        p.setBrush(QColor(0xb3, 0x86, 0x50));
        p.drawRect(QRectF(18, 45, 28, 12));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(42, 22), QPointF(42, 27));
        p.drawLine(QPointF(29, 51), QPointF(35, 51));
    });
}

// The program's icon: a board with an edging strip on two sides, the cutting line across it and
// the export arrow, on a 64-unit grid; the grain is left out where it would only blur.
QImage programIcon(int size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is drawn on a 64-unit grid and scaled, so sizes below 64 shrink everything, pen
    // widths included.
    const qreal k = size / 64.0;
    p.scale(k, k);
    // Sizes 16, 22 and 24 count as small. They get thicker lines, a coarser dash and no grain, so
    // the details stay visible after scaling down.
    const bool small = size < 32;
    const QColor Edge(0x2f, 0x5c, 0x8a), Outline(0x6b, 0x44, 0x1e);
    const QRectF board(3, 7, 56, 44);
    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0, QColor(0xf3, 0xd6, 0xa6));
    wood.setColorAt(1, QColor(0xd2, 0x9c, 0x58));
    // At size 16, k = 0.25, so the 2.5-unit outline comes out about 0.6 pixel wide.
    p.setPen(QPen(Outline, small ? 2.5 : 1.5));
    p.setBrush(wood);
    p.drawRect(board);
    if (!small) {
        p.setPen(QPen(QColor(0xb5, 0x80, 0x45), 1.1));
        p.setBrush(Qt::NoBrush);
        for (qreal y : {15.0, 23.0, 31.0, 39.0}) {
            QPainterPath grain;
            grain.moveTo(6, y);
            grain.cubicTo(20, y - 3.5, 34, y + 3.5, 52, y);
            p.drawPath(grain);
        }
    }
    // Edging strips on the bottom and the right side.
    p.setPen(Qt::NoPen);
    p.setBrush(Edge);
    // The strips lie along the board's bottom (45 to 51) and right (53 to 59) edges, inside its
    // outline.
    p.drawRect(QRectF(3, 45, 56, 6));
    p.drawRect(QRectF(53, 7, 6, 44));
    // The cutting line.
    QPen cut(QColor(0xd0, 0x20, 0x20), small ? 4 : 2.5, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dash patterns in pen widths. Small gives 1.5 × 4 = 6 and 1.0 × 4 = 4, and large
    // gives 2.4 × 2.5 = 6 and 1.6 × 2.5 = 4, so both draw dashes of 6 units and gaps of 4 on the
    // grid. Flat caps keep the dashes at exactly that length.
    cut.setDashPattern(small ? QList<qreal>{1.5, 1.0} : QList<qreal>{2.4, 1.6});
    p.setPen(cut);
    // The line runs from 3 to 55, past the board's top at 7 and bottom at 51.
    p.drawLine(QPointF(28, 3), QPointF(28, 55));
    // The export arrow in a disc.
    p.setPen(QPen(Qt::white, small ? 3 : 2));
    p.setBrush(QColor(0x1e, 0x8c, 0x2e));
    // A disc of radius 13 about (50, 50) spans 37 to 63, so it covers the board's lower right
    // corner and stays inside the 64 grid.
    p.drawEllipse(QPointF(50, 50), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF arrow[] = {{42, 47}, {49, 47}, {49, 42}, {58, 50}, {49, 58}, {49, 53}, {42, 53}};
    p.drawPolygon(arrow, 7);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Unless another platform is chosen, it draws offscreen, so it also runs without a display.
    // QGuiApplication is still needed for fonts and text paths.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: trimora-drawicons <resources/images folder>\n";
        return 2;
    }
    // The folder from the command line, read in the local 8-bit encoding.
    const QString out = QString::fromLocal8Bit(argv[1]);

    // list is the subfolder under the output folder and index the PNG's file name; for the program
    // icon the index is its size in pixels.
    struct Picture {
        const char *list;
        int index;
        QImage image;
    };
    const QColor Yellow(0xf1, 0xbf, 0x00), Green(0x00, 0x92, 0x46), Black(0x10, 0x10, 0x10);
    // Every picture is drawn while the table is built, before any file is written. Entries of one
    // list need not be adjacent.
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
        {"IL16", 11, noteBubble()},
        {"IL16", 26, sheetMaterial()},
        {"IL16", 28, edgingStrip()},
        {"IL16", 61, grainMark()},
        {"IL16", 150, plusGlyph(16)},
        {"IL16", 151, pencilGlyph(16)},
        {"IL16", 152, minusGlyph(16)},
        {"IL16", 153, gearGlyph(16)},
        {"IL16", 154, aboutGlyph(16)},
        {"IL16", 160, sideSymbol(0)},
        {"IL16", 161, sideSymbol(1)},
        {"IL16", 162, sideSymbol(2)},
        {"IL16", 163, sideSymbol(3)},
        {"IL24", 96, plusGlyph(24)},
        {"IL24", 97, cloneGlyph(24)},
        {"IL24", 98, pencilGlyph(24)},
        {"IL24", 99, minusGlyph(24)},
        {"IL32", 6, printerGlyph(32)},
        {"IL32", 7, exportGlyph(32)},
        {"IL24", 40, saveGlyph(24)},
        {"IL24", 10, backGlyph(24)},
        {"IL24", 41, selectGlyph(24)},
        {"IL16", 155, phoneSymbol()},
        {"IL16", 156, mailSymbol()},
        {"IL16", 157, webSymbol()},
        {"IL64", 3, kitchenUnit()},
        {"IL64", 27, glazedCabinet()},
        {"app", 16, programIcon(16)},
        {"app", 22, programIcon(22)},
        {"app", 24, programIcon(24)},
        {"app", 32, programIcon(32)},
        {"app", 48, programIcon(48)},
        {"app", 64, programIcon(64)},
        {"app", 128, programIcon(128)},
        {"app", 256, programIcon(256)},
    };
    // Stops at the first picture that cannot be written and returns 1. Files already written stay
    // in place.
    for (const Picture &picture : pictures) {
        if (!save(picture.image, out, QLatin1String(picture.list), picture.index)) {
            err << "cannot write " << picture.list << '/' << picture.index << " under " << out << '\n';
            return 1;
        }
    }
    return 0;
}
