/*
 * Lays a job's parts out as labels on A4 sheets and paints them to a paged device or a PDF file.
 * TLabelList expands each part into its pieces times its product's pieces labels, through running
 * totals. TLabelPlacement maps a page and position to a label index, leaving the positions before
 * start empty on the first sheet. PaintLabelPage paints each used position through PaintLabel,
 * which stacks text lines, draws the part's outline to scale and adds a QR code of the part's key.
 * All geometry is in millimetres, converted to device units by Mm when painting.
 */
#include "core/output/Labels.h"

#include "core/app/Globals.h"
#include "core/units/Basic.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

QString TLabels::TooMany(qint64 count)
{
    const QLocale locale;
    // Both numbers are formatted in the user's locale, so large counts get its digit grouping.
    return tr("Zákazka dáva %1 štítkov, naraz sa dá pripraviť najviac %2. Skontrolujte počty kusov !")
        .arg(locale.toString(count), locale.toString(MaxLabels));
}

QString TLabels::NoLabels()
{
    return tr("Zákazka nemá žiadne dielce na štítky !");
}

// ---- Sheets and placement ---------------------------------------------------------------------

QRectF TLabelSheet::labelRect(int position) const
{
    // Positions fill row by row: on a 3-column sheet, position 4 is column 1 of row 1.
    const int column = position % columns, row = position / columns;
    return QRectF(left + column * (width + columnGap), top + row * (height + rowGap), width, height);
}

QString TLabelSheet::name() const
{
    const QLocale locale;
    auto number = [&locale](double v) { return locale.toString(v, 'g', 4); };
    return QString::number(columns) + u" × "_s + QString::number(rows) + u" – "_s + number(width) + u" × "_s +
           number(height) + u"\u00a0mm"_s;
}

const QVector<TLabelSheet> &LabelSheets()
{
    // Labels edge to edge, the grid centred on the A4 sheet (210 × 297 mm).
    auto sheet = [](int columns, int rows, double width, double height) {
        // The margins are what the grid leaves of A4, split equally: 8 × 37 = 296 mm leaves 0.5 mm
        // at top and bottom, and 3 × 70 mm leaves none at the sides.
        return TLabelSheet{columns, rows, width, height, (210.0 - columns * width) / 2, (297.0 - rows * height) / 2};
    };
    static const QVector<TLabelSheet> sheets = {
        sheet(3, 8, 70, 37),
        sheet(2, 7, 105, 42.4),
        sheet(3, 7, 70, 42.3),
        sheet(2, 8, 105, 37),
        // Rounded labels with gaps between them, on a sheet with margins.
        {3, 8, 63.5, 33.9, 7.2, 12.9, 2.5, 0},
    };
    return sheets;
}

TLabelList::TLabelList(TJobParts parts) : m_job(std::move(parts))
{
    m_ends.reserve(m_job.parts.size());
    qint64 total = 0;
    for (const TJobPart &p : m_job.parts) {
        // value() yields a default product with 0 pieces for an index out of range, so such a part
        // gets no labels.
        const qint64 productCount = m_job.products.value(p.product).pieces;
        // Negative counts count as zero. m_ends holds running totals: parts of 2 and 3 labels give
        // ends 2 and 5.
        total += qint64(std::max(0, p.pieces)) * std::max<qint64>(0, productCount);
        m_ends.append(total);
    }
}

int TLabelList::partOf(qint64 label) const
{
    if (label < 0 || label >= count()) return -1;
    // upper_bound finds the first end above label: with ends 2 and 5, labels 0–1 belong to part 0
    // and labels 2–4 to part 1. A part with no labels repeats the previous end and is passed over.
    return int(std::upper_bound(m_ends.cbegin(), m_ends.cend(), label) - m_ends.cbegin());
}

int TLabelPlacement::pageCount(qint64 labels) const
{
    if (labels <= 0) return 0;
    const qint64 perPage = sheet.perPage();
    // start is 1-based and clamped to the sheet; the positions before it count as used. With 24
    // per page, start 20 and 10 labels, (10 + 19 + 23) / 24 gives 2 pages.
    return int((labels + std::clamp(start, 1, sheet.perPage()) - 1 + perPage - 1) / perPage);
}

qint64 TLabelPlacement::labelAt(int page, int position, qint64 labels) const
{
    if (position < 0 || position >= sheet.perPage()) return -1;
    // With start 20, position 19 of page 0 holds label 0, and the positions before it come out
    // negative and stay empty.
    const qint64 label = qint64(page) * sheet.perPage() + position - (std::clamp(start, 1, sheet.perPage()) - 1);
    return label >= 0 && label < labels ? label : -1;
}

// ---- QR code ----------------------------------------------------------------------------------

QString LabelCodeText(const TJobParts &job, const TJobPart &part)
{
    // For example J12/P3/D5: the job's key, the product's number from 1, and the part's number.
    return u"J%1/P%2/D%3"_s.arg(job.job).arg(job.products.value(part.product).number).arg(part.number);
}

TQrCode EncodeQrCode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    TQrCode result;
    // A failed encoding leaves size 0, which paintQrCode treats as nothing to paint.
    if (!code) return result;
    result.size = code->width;
    result.dark.resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < result.dark.size(); ++i)
        result.dark[i] = code->data[i] & 1;
    return result;
}

// ---- Painting ---------------------------------------------------------------------------------

namespace
{
QFont labelFont(double points, bool bold = false)
{
    QFont f(u"Liberation Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

constexpr double Padding = 2.0;     // the label's edge, where a printer's offset would cut
constexpr double QuietZone = 2;     // modules of white around the code that readers need
constexpr double StripMax = 1.6;    // the widest band of a strip, in millimetres
constexpr QRgb Silver = 0xFFC0C0C0; // unedged sides

// Millimetres on the painter's device.
class Mm
{
public:
    // Logical DPI divided by 25.4 gives device units per millimetre: about 11.81 at 300 dpi.
    explicit Mm(const QPainter &p) : m_sx(p.device()->logicalDpiX() / 25.4), m_sy(p.device()->logicalDpiY() / 25.4) {}
    QRectF rect(const QRectF &mm) const
    {
        return {mm.x() * m_sx, mm.y() * m_sy, mm.width() * m_sx, mm.height() * m_sy};
    }
    QPointF point(double x, double y) const { return {x * m_sx, y * m_sy}; }
    double x(double mm) const { return mm * m_sx; }

private:
    double m_sx, m_sy;
};

// A line of text elided to the width, top-aligned at y; returns the line's height in millimetres.
double textLine(QPainter &p, const Mm &mm, const QRectF &area, double y, const QString &text, const QFont &font,
                QRgb colour = 0xFF000000, Qt::Alignment align = Qt::AlignLeft)
{
    const QFontMetricsF metrics(font, p.device());
    const double height = metrics.height() * 25.4 / p.device()->logicalDpiY();
    // A line that would overflow is not drawn, but its height is still returned. The caller's y
    // therefore passes the bottom, and every later line is skipped too. The 0.01 mm allows for
    // rounding.
    if (y + height > area.bottom() + 0.01) return height;
    QString line = text;
    // elidedText measures a single line, so newlines become blanks.
    line.replace(u'\n', u' ');
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour));
    const QRectF box = mm.rect(QRectF(area.left(), y, area.width(), height));
    p.drawText(box, int(align | Qt::AlignTop), metrics.elidedText(line, Qt::ElideRight, box.width()));
    return height;
}

// The modules on whole device pixels where the painter only scales and moves, so that every
// module prints the same size and a reader sees crisp edges.
void paintQrCode(QPainter &p, const Mm &mm, const QRectF &square, const TQrCode &code)
{
    if (code.size <= 0) return;
    // The two-module quiet zone on each side lies inside the square: a 21-module code is spread
    // over 25 module widths.
    const double modules = code.size + 2 * QuietZone;
    p.save();
    QRectF target = mm.rect(square);
    double module = target.width() / modules;
    QPointF origin = target.topLeft() + QPointF(QuietZone * module, QuietZone * module);
    // Whole pixels can only be found when the transform merely scales and moves. With rotation or
    // shear the plain millimetre layout is kept.
    if (p.transform().type() <= QTransform::TxScale) {
        const QRectF device = p.transform().mapRect(target);
        const double whole = std::floor(device.width() / modules);
        if (whole >= 1) {
            module = whole;
            // Example: 260 px over 25 modules gives 10 px modules; the 210 px code is centred with
            // an inset of 25 px, which includes the quiet zone.
            const double inset = std::round((device.width() - whole * code.size) / 2);
            origin = QPointF(std::round(device.left()) + inset, std::round(device.top()) + inset);
            // origin and module are now in device pixels, so the transform is dropped here and
            // brought back by restore.
            p.resetTransform();
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath path;
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size;) {
            if (!code.at(x, y)) {
                ++x;
                continue;
            }
            int run = x;
            // Each run of dark modules in a row becomes one rectangle, so neighbours leave no
            // seams between them.
            while (run < code.size && code.at(run, y))
                ++run;
            path.addRect(QRectF(origin.x() + x * module, origin.y() + y * module, (run - x) * module, module));
            x = run;
        }
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, Qt::black);
    p.restore();
}

// The part's outline to scale, its edged sides as bands in the strip's colour framed in black as
// the part picture shows them, unedged sides thin and silver, and an arrow along the grain.
void paintOutline(QPainter &p, const Mm &mm, const QRectF &area, const TJobPart &part)
{
    if (area.width() < 4 || area.height() < 4) return;
    // Sizes below 1 become 1, so the scale never divides by zero. The scale is the smaller of the
    // two ratios, so the box fits both ways.
    const double length = std::max<qint64>(1, part.length), width = std::max<qint64>(1, part.width);
    const double scale = std::min(area.width() / length, area.height() / width);
    // A long narrow part stays wide enough to show its bands.
    const double w = std::max(3.0, length * scale), h = std::max(3.0, width * scale);
    const QRectF box(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
    // Band thickness is a fifth of the shorter side, at most 1.6 mm: a box 3 mm tall gets 0.6 mm
    // bands.
    const double t = std::min(StripMax, std::min(w, h) / 5);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen black(Qt::black, mm.x(0.2));
    // The bands are indexed 0 top, 1 right, 2 bottom, 3 left, as edgeColours is.
    const QRectF bands[4] = {QRectF(box.left(), box.top(), w, t), QRectF(box.right() - t, box.top(), t, h),
                             QRectF(box.left(), box.bottom() - t, w, t), QRectF(box.left(), box.top(), t, h)};
    // Top and bottom go last, so that they lie over the side bands in the corners.
    for (int side : {1, 3, 0, 2}) {
        const auto &colour = part.edgeColours[size_t(side)];
        if (!colour) continue;
        p.setPen(black);
        // Full alpha is forced, so the band is opaque whatever alpha the stored colour has.
        p.setBrush(QColor::fromRgb(*colour | 0xFF000000));
        p.drawRect(mm.rect(bands[side]));
    }
    p.setBrush(Qt::NoBrush);
    const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    // Each side is drawn again: in black for edged sides, framing the band, and as a wider silver
    // line for unedged ones.
    for (int side = 0; side < 4; ++side) {
        const bool edged = part.edgeColours[size_t(side)].has_value();
        p.setPen(edged ? black : QPen(QColor::fromRgba(Silver), mm.x(0.3)));
        const QPointF a = corners[side], b = corners[(side + 1) % 4];
        p.drawLine(mm.point(a.x(), a.y()), mm.point(b.x(), b.y()));
    }
    // The arrow runs along the length, between the bands with 1 mm to spare. It is drawn only when
    // the box leaves room for a visible shaft.
    if (part.grain && w > 4 * t + 4) {
        const double y = box.center().y(), from = box.left() + t + 1, to = box.right() - t - 1;
        // The arrowhead is at most 1.2 mm, and smaller when needed to stay between the top and
        // bottom bands.
        const double head = std::min(1.2, (h - 2 * t) / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, mm.x(0.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(mm.point(from, y), mm.point(to, y));
        for (const auto &[tip, back] : {std::pair{from, from + head}, std::pair{to, to - head}}) {
            p.drawLine(mm.point(tip, y), mm.point(back, y - head));
            p.drawLine(mm.point(tip, y), mm.point(back, y + head));
        }
    }
    p.restore();
}

QString dimensions(const TJobPart &part)
{
    const int unit = ProgramSettings.DimensionUnit;
    return FormatDimension(unit, false, part.length) + u" × "_s + FormatDimension(unit, true, part.width);
}
} // namespace

void PaintLabel(QPainter &painter, const QRectF &rect, const TLabelList &labels, const TJobPart &part)
{
    const TJobParts &job = labels.job();
    const TJobProduct product = job.products.value(part.product);
    const Mm mm(painter);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF inner = rect.adjusted(Padding, Padding, -Padding, -Padding);
    // The code's square takes at most 34 % of the label's width and never more than the inner
    // height. The text gets the rest, less a padding gap.
    const double code = std::min(inner.height(), rect.width() * 0.34);
    const QRectF square(inner.right() - code, inner.top(), code, code);
    const QRectF text(inner.left(), inner.top(), inner.width() - code - Padding, inner.height());

    // Small labels get smaller type.
    const double size = std::clamp(rect.height() / 37.0, 0.75, 1.2);
    double y = text.top();
    y += textLine(painter, mm, text, y, job.jobName, labelFont(6.5 * size), 0xFF464646);
    QString productLine = product.name;
    if (!product.code.isEmpty()) productLine += u" ("_s + product.code + u')';
    y += textLine(painter, mm, text, y, productLine, labelFont(6.5 * size), 0xFF464646);
    y += textLine(painter, mm, text, y, QString::number(part.number) + u".  "_s + part.name,
                  labelFont(8.5 * size, true));
    y += textLine(painter, mm, text, y, dimensions(part), labelFont(9 * size, true));
    y += textLine(painter, mm, text, y, part.materialCode, labelFont(7 * size));
    // The outline gets whatever height the text lines leave, starting 0.8 mm below the last one.
    // Under 4 mm, paintOutline draws nothing.
    paintOutline(painter, mm, QRectF(text.left(), y + 0.8, text.width(), text.bottom() - y - 0.8), part);

    const QString content = LabelCodeText(job, part);
    paintQrCode(painter, mm, square, EncodeQrCode(content));
    // The code's text is printed centred beneath it, within the space left down to the inner
    // bottom.
    const QRectF under(square.left(), square.bottom(), square.width(), inner.bottom() - square.bottom());
    textLine(painter, mm, under, under.top(), content, labelFont(6 * size), 0xFF464646, Qt::AlignHCenter);
    painter.restore();
}

void PaintLabelPage(QPainter &painter, const TLabelList &labels, const TLabelPlacement &placement, int page,
                    bool outlines)
{
    const Mm mm(painter);
    for (int position = 0; position < placement.sheet.perPage(); ++position) {
        const QRectF rect = placement.sheet.labelRect(position);
        if (outlines) {
            painter.save();
            // A pen of width 0 is cosmetic: one device pixel wide at any scale.
            painter.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(mm.rect(rect));
            painter.restore();
        }
        const qint64 label = placement.labelAt(page, position, labels.count());
        if (label < 0) continue;
        painter.save();
        // The clip keeps the text and the outline from spilling into neighbouring labels.
        painter.setClipRect(mm.rect(rect));
        PaintLabel(painter, rect, labels, labels.job().parts.at(labels.partOf(label)));
        painter.restore();
    }
}

bool PaintLabels(QPagedPaintDevice &device, const TLabelList &labels, const TLabelPlacement &placement)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int pages = placement.pageCount(labels.count());
    for (int page = 0; page < pages; ++page) {
        // begin has already opened the first page, so a new page is requested only before each
        // later one.
        if (page > 0 && !device.newPage()) return false;
        PaintLabelPage(painter, labels, placement, page);
    }
    return painter.end();
}

bool SaveLabelsPdf(const TLabelList &labels, const TLabelPlacement &placement, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        // The writer lives in this block, so it is destroyed before the file's error is checked
        // and the file is committed.
        QPdfWriter pdf(&file);
        pdf.setTitle(labels.job().jobName);
        pdf.setCreator(u"Trimora Exporter "_s + ProgramVersion);
        // With no margins, the painter's origin is the sheet's corner, so the sheet's millimetres
        // apply unchanged.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        painted = PaintLabels(pdf, labels, placement);
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : u"PDF"_s;
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
