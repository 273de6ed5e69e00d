/*
 * Turns one board of a cutting plan into a layout of rectangles, lines and measured texts, and
 * then paints that layout with a QPainter. LayoutBoardPicture scales the board to fit below a
 * two-line caption and maps each offcut and placed part into painter coordinates. It also fits
 * each piece's texts and grain arrow inside the piece. PaintBoardPicture only reads that layout
 * and draws fills, hatches, outlines, arrows and texts in that order, so each layer lies over the
 * earlier ones. BoardPictureHeight reserves the same caption height that the layout uses, so a
 * caller can size an area before laying the board out in it.
 */
#include "core/picture/BoardPicture.h"

#include "core/app/Globals.h"
#include "core/plan/JobPlan.h"
#include "core/units/Basic.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString TBoardPicture::BoardOf(int board, int boards)
{
    return tr("Doska %1 z %2").arg(board).arg(boards);
}

QString TBoardPicture::Yield(double yield)
{
    // The fraction is multiplied by 100 before it is formatted, so a yield of 0.873 is passed on
    // as 87.3.
    return tr("výťažnosť %1 %").arg(FormatNumber(static_cast<long double>(yield) * 100, 1));
}

QString TBoardPicture::Size(qint64 length, qint64 width)
{
    // The unit is read from the settings on every call. The length gets false and the width gets
    // true as FormatDimension's second argument.
    const int unit = ProgramSettings.DimensionUnit;
    return FormatDimension(unit, false, length) + u" × "_s + FormatDimension(unit, true, width);
}

namespace
{
constexpr QRgb TrimColour = 0xFFB8B8B8, WasteColour = 0xFFF2F2F2, HatchColour = 0xFF9A9A9A;
constexpr QRgb OffcutColour = 0xFFE6F0DC, OffcutHatch = 0xFF8DB07A, PieceColour = 0xFFFFF6E2;
constexpr QRgb LineColour = 0xFF000000, TextColour = 0xFF000000, GrainColour = 0xFF7A5A2E;

// The first caption line uses the style's font in bold; the details line and the pieces use it
// plain.
QFont captionFont(const BoardPictureStyle &style)
{
    QFont f = style.font;
    f.setBold(true);
    return f;
}

double captionHeight(const BoardPictureStyle &style, const QPaintDevice *device)
{
    const QFontMetricsF bold(captionFont(style), device), plain(style.font, device);
    return bold.height() + plain.height() + plain.height() / 3;
}

// The number alone, for a piece too small for the whole label: what follows the label's words.
QString shortLabel(const QString &label)
{
    // This is the index of the first digit, or the label's size when it has none; in that case the
    // whole label is kept. For example, "Part 12 a" gives "12 a".
    const qsizetype digit =
        std::find_if(label.begin(), label.end(), [](QChar c) { return c.isDigit(); }) - label.begin();
    return digit < label.size() ? label.mid(digit).simplified() : label.simplified();
}

// A one-line text in a box of the given width at the top-left corner; an empty text when not even
// one character and the ellipsis fit.
BoardPictureText fitLine(const QString &text, const QFont &font, const QPaintDevice *device, QPointF at, double width,
                         bool elide)
{
    const QFontMetricsF fm(font, device);
    QString shown = text;
    if (fm.horizontalAdvance(shown) > width) {
        // Without elision, a text that is too wide is dropped whole rather than cut. An elided
        // result shorter than 2 characters (the ellipsis alone or nothing) also counts as not
        // fitting.
        if (!elide) return {};
        shown = fm.elidedText(text, Qt::ElideRight, width);
        if (shown.size() < 2) return {};
    }
    return {QRectF(at, QSizeF(fm.horizontalAdvance(shown), fm.height())), shown, font};
}

// The texts of a piece: its number and its dimensions in the largest font that fits between the
// piece's lines, then the number alone, then the number shortened; nothing when even that does not fit.
std::vector<BoardPictureText> pieceTexts(const QRectF &rect, const QString &label, const QString &size,
                                         const BoardPictureStyle &style, const QPaintDevice *device, double pad)
{
    // The pad keeps texts clear of the piece's own lines, so a piece no wider or taller than two
    // pads has no room for text at all.
    const QRectF room = rect.adjusted(pad, pad, -pad, -pad);
    if (room.width() <= 0 || room.height() <= 0) return {};
    QFont font = style.font;
    const QString number = shortLabel(label);
    // Point sizes go down by whole points from the style's size to minPointSize. The 1e-9 lets the
    // minimum itself be tried when fractional steps do not land on it exactly.
    for (double points = style.font.pointSizeF(); points >= style.minPointSize - 1e-9; points -= 1) {
        font.setPointSizeF(points);
        const double height = QFontMetricsF(font, device).height();
        // A size that is too tall is skipped rather than ending the search, because a smaller size
        // may still fit.
        if (height > room.height()) continue;
        // At each size the full label is tried before the number alone. The first that fits wins,
        // so a larger font showing only the number beats a smaller font showing the whole label.
        for (const QString &first : {label, number}) {
            BoardPictureText top = fitLine(first, font, device, room.topLeft(), room.width(), false);
            if (top.text.isEmpty()) continue;
            std::vector<BoardPictureText> texts{top};
            // The dimensions go on a second line only when two lines fit in height. If that line
            // is too wide it is left out, and the first line is still returned.
            if (2 * height <= room.height()) {
                BoardPictureText second =
                    fitLine(size, font, device, room.topLeft() + QPointF(0, height), room.width(), false);
                if (!second.text.isEmpty()) texts.push_back(second);
            }
            return texts;
        }
    }
    // This is the last resort: the number alone at the smallest size, elided to the room's width.
    // A label without text gives no texts at all, not even the dimensions.
    font.setPointSizeF(style.minPointSize);
    if (QFontMetricsF(font, device).height() > room.height()) return {};
    BoardPictureText shortened = fitLine(number, font, device, room.topLeft(), room.width(), true);
    if (shortened.text.isEmpty()) return {};
    return {shortened};
}

// A double-headed arrow along the grain, below the texts, when the piece has room for it.
QLineF grainArrow(const QRectF &rect, bool alongX, const std::vector<BoardPictureText> &texts, double pad)
{
    // The arrow goes below the last text line, or from the piece's top when the piece has no
    // texts.
    const double below = texts.empty() ? rect.top() : texts.back().box.bottom();
    if (alongX) {
        // The arrow is 60% of the piece's width but ends at least two pads from each side, and it
        // lies midway between the texts and the bottom. For example, a width of 100 with a pad of
        // 1.5 gives min(60, 94) = 60.
        const double length = std::min(rect.width() * 0.6, rect.width() - 4 * pad);
        const double y = (std::max(below, rect.top() + pad) + rect.bottom()) / 2;
        if (length < 6 * pad || rect.bottom() - below < 3 * pad) return {};
        const double x = rect.center().x() - length / 2;
        return QLineF(x, y, x + length, y);
    }
    // An arrow across the piece runs vertically near its right edge and is centred on the piece's
    // height without regard to the texts. It needs a width of at least six pads.
    const double length = std::min(rect.height() * 0.6, rect.height() - 4 * pad);
    if (length < 6 * pad || rect.width() < 6 * pad) return {};
    const double x = rect.right() - 2 * pad, y = rect.center().y() - length / 2;
    return QLineF(x, y, x, y + length);
}
} // namespace

double BoardPictureHeight(const JobPlanMaterial &material, double width, const BoardPictureStyle &style,
                          const QPaintDevice *device)
{
    // For example, a board 2800 long and 2070 wide drawn 560 wide adds 414 below the caption. A
    // board without a length adds nothing.
    const double ratio = material.board.length > 0 ? double(material.board.width) / material.board.length : 0;
    return captionHeight(style, device) + width * ratio;
}

BoardPictureLayout LayoutBoardPicture(const JobPlanMaterial &material, int board, const QRectF &area,
                                      const BoardPictureStyle &style, const QPaintDevice *device)
{
    BoardPictureLayout layout;
    // The line width is set before the early return, so an empty layout still carries it.
    layout.line = style.line;
    const std::vector<PlannedBoard> &boards = material.plan.boards;
    // A board index out of range, or a board without a positive length or width, gives a layout
    // with no board, caption or pieces, which PaintBoardPicture skips.
    if (board < 0 || board >= int(boards.size()) || material.board.length <= 0 || material.board.width <= 0)
        return layout;
    const PlannedBoard &planned = boards[size_t(board)];
    const CutBoard &b = material.board;

    // The caption: the material, then which board, its size and how much of it the pieces use.
    const double top = captionHeight(style, device);
    const QString name = material.code.isEmpty() ? material.name : material.code + u"  "_s + material.name;
    const double boardArea = double(b.length) * double(b.width);
    // The yield is the used area over the whole untrimmed board, and it is 0 when that area is 0.
    const QString details = TBoardPicture::BoardOf(board + 1, int(boards.size())) + u"   "_s +
                            TBoardPicture::Size(b.length, b.width) + u"   "_s +
                            TBoardPicture::Yield(boardArea > 0 ? double(planned.usedArea) / boardArea : 0);
    // Each caption line is elided to the area's width, and the details line starts one bold line
    // lower. A line that elides to nothing is left out.
    BoardPictureText first = fitLine(name, captionFont(style), device, area.topLeft(), area.width(), true);
    const double firstHeight = QFontMetricsF(captionFont(style), device).height();
    BoardPictureText second =
        fitLine(details, style.font, device, area.topLeft() + QPointF(0, firstHeight), area.width(), true);
    for (BoardPictureText *t : {&first, &second})
        if (!t->text.isEmpty()) layout.caption.push_back(*t);

    // The board to scale in what is left, its corner at the top left; its right and bottom lines
    // are drawn just past its edge, and stay in the area too.
    const double room = std::max(0.0, area.height() - top - style.line);
    layout.scale = std::max(0.0, std::min((area.width() - style.line) / b.length, room / b.width));
    const double s = layout.scale;
    layout.board = QRectF(area.left(), area.top() + top, b.length * s, b.width * s);
    // Plan rectangles are measured from the untrimmed board's corner.
    auto toPainter = [&](const CutRect &r) {
        return QRectF(layout.board.left() + r.x * s, layout.board.top() + r.y * s, r.dx * s, r.dy * s);
    };
    // The trim is inset equally on all four sides.
    layout.trimmed = layout.board.adjusted(b.trim * s, b.trim * s, -b.trim * s, -b.trim * s);
    for (const CutRect &r : planned.offcuts)
        layout.offcuts.push_back(toPainter(r));

    const int unit = ProgramSettings.DimensionUnit;
    // The pad is 1.5 line widths and never less than 1.5, so texts and arrows stay clear of thick
    // lines.
    const double pad = std::max(style.line, 1.0) * 1.5;
    layout.pieces.reserve(planned.parts.size());
    for (const PlacedPart &placed : planned.parts) {
        BoardPicturePiece piece;
        piece.part = placed.part;
        piece.rect = toPainter(placed.rect);
        // A placement whose part index lies outside the parts keeps its rectangle but gets no
        // texts and no grain arrow.
        if (placed.part >= 0 && size_t(placed.part) < material.parts.size()) {
            const CutPart &part = material.parts[size_t(placed.part)];
            const QString label =
                size_t(placed.part) < material.labels.size() ? material.labels[size_t(placed.part)] : QString();
            const QString size =
                FormatDimension(unit, false, part.length) + u" × "_s + FormatDimension(unit, false, part.width);
            piece.texts = pieceTexts(piece.rect, label, size, style, device, pad);
            // A turned placement has the grain running across it, so its arrow is vertical.
            if (part.grain) piece.grain = grainArrow(piece.rect, !placed.turned, piece.texts, pad);
        }
        layout.pieces.push_back(std::move(piece));
    }
    return layout;
}

void PaintBoardPicture(QPainter &painter, const BoardPictureLayout &layout)
{
    // save and restore keep the caller's pen, brush, font and render hints unchanged.
    if (layout.board.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pieces' lines lie on their edges: the brush hatches what no piece covers.
    QPen line(QColor::fromRgb(LineColour), layout.line);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(Qt::NoPen);
    // The whole board is filled in the trim colour, and the trimmed area is then filled and
    // hatched over it, so only the trim band keeps the first colour. Offcuts and pieces are drawn
    // over the waste after that.
    painter.fillRect(layout.board, QColor::fromRgb(TrimColour));
    painter.fillRect(layout.trimmed, QColor::fromRgb(WasteColour));
    // The hatch pattern is scaled by the line width, but never below 1, so its spacing grows with
    // thicker lines.
    const QTransform hatchScale = QTransform::fromScale(std::max(1.0, layout.line), std::max(1.0, layout.line));
    QBrush waste(QColor::fromRgb(HatchColour), Qt::BDiagPattern);
    waste.setTransform(hatchScale);
    painter.fillRect(layout.trimmed, waste);
    QBrush offcut(QColor::fromRgb(OffcutHatch), Qt::FDiagPattern);
    offcut.setTransform(hatchScale);
    for (const QRectF &r : layout.offcuts) {
        painter.fillRect(r, QColor::fromRgb(OffcutColour));
        painter.fillRect(r, offcut);
    }

    painter.setBrush(QColor::fromRgb(PieceColour));
    // Each piece is filled and outlined in a single drawRect. The board's outline is drawn
    // afterwards with no brush, so it does not cover the pieces.
    painter.setPen(line);
    for (const BoardPicturePiece &piece : layout.pieces)
        painter.drawRect(piece.rect);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.board);

    QPen grain(QColor::fromRgb(GrainColour), layout.line);
    // Arrows come after the pieces, so the piece fills do not hide them.
    for (const BoardPicturePiece &piece : layout.pieces) {
        if (piece.grain.isNull()) continue;
        painter.setPen(grain);
        painter.drawLine(piece.grain);
        // The arrow's heads at both ends, as long as a third of the line at most.
        const double head = std::min(piece.grain.length() / 3, 4 * std::max(1.0, layout.line));
        const QPointF along = (piece.grain.p2() - piece.grain.p1()) / piece.grain.length() * head;
        // across is perpendicular to the shaft and half the head's length, so each head line goes
        // back along the shaft and out by half as much on either side.
        const QPointF across(-along.y() / 2, along.x() / 2);
        // At p1 the head points back toward p2, and at p2 it points back toward p1.
        for (const auto &[tip, back] : {std::pair{piece.grain.p1(), along}, std::pair{piece.grain.p2(), -along}}) {
            painter.drawLine(tip, tip + back + across);
            painter.drawLine(tip, tip + back - across);
        }
    }

    // Texts come last, over every fill and line, and each is drawn in the font it was measured
    // with.
    painter.setPen(QColor::fromRgb(TextColour));
    for (const BoardPicturePiece &piece : layout.pieces)
        for (const BoardPictureText &t : piece.texts) {
            painter.setFont(t.font);
            painter.drawText(t.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
        }
    for (const BoardPictureText &t : layout.caption) {
        painter.setFont(t.font);
        painter.drawText(t.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
    }
    painter.restore();
}
