#pragma once

#include "core/output/JobParts.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <QVector>

class QPagedPaintDevice;
class QPainter;

// Part labels on A4 label sheets: one label for every piece the job makes (a part's quantity
// times its product's count), each with the part's data, its outline with the edged sides and
// the grain, and a QR code naming the job, the product and the part.

// A sheet of equal labels in a grid, in millimetres from the paper's top-left corner.
struct TLabelSheet {
    int columns = 1, rows = 1;
    double width = 0, height = 0; // of one label
    double left = 0, top = 0;     // the first label's corner
    double columnGap = 0, rowGap = 0;

    int perPage() const { return columns * rows; }
    // Position 0 is the top-left label; positions run along the rows.
    QRectF labelRect(int position) const;
    // "3 × 8 – 70 × 37 mm" in the user's number format.
    QString name() const;
};

// The common A4 sheets, the first the default.
const QVector<TLabelSheet> &LabelSheets();

// Above this many labels the job is refused: tens of thousands of pages are a mistake in a count.
inline constexpr qint64 MaxLabels = 100000;

// The labels of a job in the order of the cutting list: each part's pieces times its product's
// count, one after the other. Counts are 64-bit: a product made 32767 times of parts of 32767
// pieces holds about a billion labels.
class TLabelList
{
public:
    TLabelList() = default;
    explicit TLabelList(TJobParts parts);

    const TJobParts &job() const { return m_job; }
    qint64 count() const { return m_ends.isEmpty() ? 0 : m_ends.last(); }
    // The part (index into job().parts) of label 0 … count() − 1.
    int partOf(qint64 label) const;

private:
    TJobParts m_job;
    QVector<qint64> m_ends; // labels up to and including each part
};

// Where the labels go: the first one at start (1 … perPage) of the first sheet, the rest after it.
struct TLabelPlacement {
    TLabelSheet sheet;
    int start = 1;

    int pageCount(qint64 labels) const;
    // The label at a position (0-based) of a page, or −1 for a position left empty.
    qint64 labelAt(int page, int position, qint64 labels) const;
};

// The code's content: "J<job>/P<product>/D<part>", the job's key, the product's place in the job
// and the part's number within it, the numbers the program shows; short enough for the smallest
// code (21 × 21 modules) at error correction level M.
QString LabelCodeText(const TJobParts &job, const TJobPart &part);

// A QR code's modules, row by row, true for dark; size 0 when the text could not be encoded.
struct TQrCode {
    int size = 0;
    QVector<bool> dark;
    bool at(int x, int y) const { return dark.at(y * size + x); }
};
TQrCode EncodeQrCode(const QString &text);

// Paints one label into rect (millimetres) on a painter whose origin is the paper's corner.
void PaintLabel(QPainter &painter, const QRectF &rect, const TLabelList &labels, const TJobPart &part);

// Paints one page (0-based) at the painter's device resolution; outlines: the labels' edges in grey,
// for the preview (a printed sheet has its own cuts).
void PaintLabelPage(QPainter &painter, const TLabelList &labels, const TLabelPlacement &placement, int page,
                    bool outlines = false);

// Paints every page onto an A4 device without margins; false when painting failed.
bool PaintLabels(QPagedPaintDevice &device, const TLabelList &labels, const TLabelPlacement &placement);

// Writes the labels as a PDF file, replacing the file only when every page was written; false with
// the reason in error otherwise.
bool SaveLabelsPdf(const TLabelList &labels, const TLabelPlacement &placement, const QString &path, QString *error);

// Texts of the labels.
class TLabels
{
    Q_DECLARE_TR_FUNCTIONS(TLabels)
public:
    static QString TooMany(qint64 count);
    static QString NoLabels();
};
