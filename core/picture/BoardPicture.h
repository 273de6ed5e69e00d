#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;
struct JobPlanMaterial;

// One planned board drawn to scale: the board with its trimmed edge, each piece with its number,
// dimensions and grain, the waste and the offcuts hatched, and a caption above. Laid out first
// (every box in the painter's coordinates), then painted, so that the window, the printed list
// and the tests share one layout.

struct BoardPictureText {
    QRectF box; // the text's whole extent: it never leaves its piece
    QString text;
    QFont font;
};

struct BoardPicturePiece {
    int part = -1; // index in the material's parts
    QRectF rect;
    std::vector<BoardPictureText> texts; // number, then dimensions, as far as they fit
    QLineF grain;                        // the grain arrow; null when the part has no grain or no room
};

struct BoardPictureLayout {
    std::vector<BoardPictureText> caption; // material, then board N of M, its size and yield
    QRectF board;                          // the untrimmed board
    QRectF trimmed;
    std::vector<BoardPicturePiece> pieces;
    std::vector<QRectF> offcuts;
    double scale = 0; // painter units per hundredth of a millimetre
    double line = 1;  // line width in painter units
};

struct BoardPictureStyle {
    QFont font;      // the pieces' texts at their largest; the caption takes it bold
    double line = 1; // line width in painter units
    // The smallest point size a piece's text shrinks to before it is shortened or left out.
    double minPointSize = 5;
};

// Lays out board number board (0-based) of the material's plan in area, measuring texts on the
// device they will be painted on.
BoardPictureLayout LayoutBoardPicture(const JobPlanMaterial &material, int board, const QRectF &area,
                                      const BoardPictureStyle &style, const QPaintDevice *device);

void PaintBoardPicture(QPainter &painter, const BoardPictureLayout &layout);

// The height a board takes when drawn width wide: the caption and the board to scale.
double BoardPictureHeight(const JobPlanMaterial &material, double width, const BoardPictureStyle &style,
                          const QPaintDevice *device);

// Texts of the board picture and of the plan's summaries.
class TBoardPicture
{
    Q_DECLARE_TR_FUNCTIONS(TBoardPicture)
public:
    static QString BoardOf(int board, int boards);
    static QString Yield(double yield);
    static QString Size(qint64 length, qint64 width);
};
