/*
 * Shows a job's cutting plan in a dialog: the plan is computed on a worker thread from the
 * collected materials, then a list of materials with their totals sits beside a scrolling view of
 * every board. ShowCuttingPlan gathers the input, setInput starts the thread, and the thread's
 * finished handler passes the result to setPlan, which points the board view at the window's own
 * copy and refills the summary. The list and the view follow each other: picking a row scrolls the
 * view through showMaterial, and scrolling marks a row through followScroll. m_choosing and signal
 * blockers keep the two from feeding back into each other. BoardView works out each item's height
 * from the width and paints only the items crossing the repainted band.
 */
#include "ui/windows/PlanWindow.h"
#include "ui/app/WindowPlacement.h"

#include "core/app/Busy.h"
#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/picture/BoardPicture.h"
#include "core/units/Basic.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

QString TPlanTexts::Caption()
{
    return tr("Plán rezania");
}
QString TPlanTexts::Planning()
{
    return tr("Počítam plán rezania…");
}
QString TPlanTexts::Totals(qint64 boards, double yield)
{
    // The yield is a fraction, so 0.873 is shown as 87.3 with one decimal; the board count uses
    // the locale's digit grouping.
    return tr("Spolu dosiek: %1   výťažnosť %2 %")
        .arg(QLocale().toString(boards), FormatNumber(static_cast<long double>(yield) * 100, 1));
}
QString TPlanTexts::MaterialTotals(qint64 boards, qint64 pieces, double yield)
{
    return tr("Dosky: %1   Dielce: %2   výťažnosť %3 %")
        .arg(QLocale().toString(boards), QLocale().toString(pieces),
             FormatNumber(static_cast<long double>(yield) * 100, 1));
}
QString TPlanTexts::TooLarge(const QString &material, const QStringList &parts)
{
    return tr("%1: väčšie ako doska: %2").arg(material, parts.join(u", "_s));
}
QString TPlanTexts::TooManyPieces(const QString &material)
{
    return tr("%1: priveľa kusov, materiál nie je naplánovaný").arg(material);
}
QString TPlanTexts::NotPlanned()
{
    return tr("Priveľa kusov: materiál nie je naplánovaný");
}
QString TPlanTexts::NoBoards()
{
    return tr("Žiadne dielce z tohto materiálu");
}
QString TPlanTexts::ReadFailed()
{
    return tr("Prepáčte, nemôžem pripraviť plán rezania !");
}

namespace
{
QString materialName(const JobPlanMaterial &m)
{
    // With a code, the code and the name are joined by two spaces; without one, the name stands
    // alone.
    return m.code.isEmpty() ? m.name : m.code + u"  "_s + m.name;
}

qint64 piecesOf(const JobPlanMaterial &m)
{
    // Sums the parts placed on each of the material's boards; a material with no boards gives 0.
    qint64 n = 0;
    for (const PlannedBoard &b : m.plan.boards)
        n += qint64(b.parts.size());
    return n;
}

// The boards one below the other, each as wide as the view, under its material's heading. Only
// the items in view are laid out and painted: nothing is kept per piece.
class BoardView : public QAbstractScrollArea
{
public:
    // Margin is the space at the left and above the first item; Gap is a blank strip counted at
    // the bottom of every item's height.
    static constexpr int Margin = 12, Gap = 14;

    struct Item {
        // Index into the plan's materials.
        int material = 0;
        int board = -1; // -1: the material's heading
        // In content coordinates, before scrolling; relayout pushes items in increasing top order,
        // and the binary searches in visible rely on that order.
        int top = 0;
        int height = 0;
    };

    explicit BoardView(QWidget *parent) : QAbstractScrollArea(parent)
    {
        setObjectName(u"Boards"_s);
        viewport()->setAutoFillBackground(false);
        verticalScrollBar()->setSingleStep(40);
    }

    void setPlan(const JobPlan *plan)
    {
        // The plan is held by pointer, so it must stay alive and unmoved for as long as the view
        // shows it.
        m_plan = plan;
        relayout();
    }

    const std::vector<Item> &items() const { return m_items; }

    // The items drawn in the band of the view from y to y + height.
    std::pair<size_t, size_t> visible(int y, int height) const
    {
        // An item's gap below it belongs to no item.
        auto first = std::upper_bound(m_items.begin(), m_items.end(), y,
                                      [](int value, const Item &item) { return value < item.top + item.height - Gap; });
        // last is the first item whose top is at or below the band's bottom, so [first, last) are
        // the items crossing the band. first is the first item whose drawn part (height less Gap)
        // ends below y: for an item at top 12 with height 64, drawn to 62, y = 62 skips it and y =
        // 61 makes it first.
        auto last = std::lower_bound(first, m_items.end(), y + height,
                                     [](const Item &item, int value) { return item.top < value; });
        return {size_t(first - m_items.begin()), size_t(last - m_items.begin())};
    }

    int topOf(int material) const
    {
        // The material's heading is its first item; a material that is not in the list gives 0.
        for (const Item &item : m_items)
            if (item.material == material) return item.top;
        return 0;
    }

    BoardPictureStyle pictureStyle() const
    {
        // Only the font is set here; the other fields keep their defaults, among them the line
        // width that relayout adds to each board's height.
        BoardPictureStyle style;
        style.font = font();
        return style;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(viewport());
        // The whole dirty rectangle is cleared first, so gaps, and a view with no plan, show plain
        // background.
        p.fillRect(event->rect(), palette().color(QPalette::Base));
        if (!m_plan) return;
        const int scroll = verticalScrollBar()->value();
        // The event's rectangle is in viewport coordinates; adding the scroll value turns it into
        // the items' content coordinates.
        const auto [first, last] = visible(scroll + event->rect().top(), event->rect().height());
        const BoardPictureStyle style = pictureStyle();
        const int width = contentWidth();
        for (size_t i = first; i < last; ++i) {
            const Item &item = m_items[i];
            const JobPlanMaterial &m = m_plan->materials[size_t(item.material)];
            // The area leaves out the item's Gap and is shifted up by the scroll value.
            const QRect area(Margin, item.top - scroll, width, item.height - Gap);
            if (item.board < 0)
                paintHeading(p, m, area);
            else
                PaintBoardPicture(p, LayoutBoardPicture(m, item.board, area, style, viewport()));
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        // The boards' heights follow the width; the view keeps the share of the plan it showed.
        const int range = std::max(1, verticalScrollBar()->maximum());
        const double at = double(verticalScrollBar()->value()) / range;
        relayout();
        verticalScrollBar()->setValue(qRound(at * verticalScrollBar()->maximum()));
    }

    void changeEvent(QEvent *event) override
    {
        QAbstractScrollArea::changeEvent(event);
        // Heading heights and board pictures depend on the font, so every item's height is
        // computed anew.
        if (event->type() == QEvent::FontChange) relayout();
    }

private:
    // The width never drops below 120, so a very narrow view still lays the boards out, clipped at
    // the right.
    int contentWidth() const { return std::max(120, viewport()->width() - 2 * Margin); }

    int headingHeight() const
    {
        QFont bold = font();
        bold.setBold(true);
        bold.setPointSizeF(font().pointSizeF() + 2);
        // Must match paintHeading's two lines: the name in bold two points larger, the totals in
        // the plain font, plus 6 pixels.
        return QFontMetrics(bold).height() + QFontMetrics(font()).height() + 6;
    }

    void paintHeading(QPainter &p, const JobPlanMaterial &m, const QRect &area)
    {
        QFont bold = font();
        bold.setBold(true);
        bold.setPointSizeF(font().pointSizeF() + 2);
        const int first = QFontMetrics(bold).height();
        p.setPen(palette().color(QPalette::Text));
        p.setFont(bold);
        p.drawText(QRect(area.left(), area.top(), area.width(), first), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetrics(bold).elidedText(materialName(m), Qt::ElideRight, area.width()));
        p.setFont(font());
        // Same order of cases as fillSummary: an unplanned material reads as such even though it
        // also has no boards.
        const QString totals = m.tooManyPieces         ? TPlanTexts::NotPlanned()
                               : m.plan.boards.empty() ? TPlanTexts::NoBoards()
                                                       : TPlanTexts::MaterialTotals(qint64(m.plan.boards.size()),
                                                                                    piecesOf(m), m.plan.yield());
        p.drawText(QRect(area.left(), area.top() + first, area.width(), area.height() - first),
                   Qt::AlignLeft | Qt::AlignTop, fontMetrics().elidedText(totals, Qt::ElideRight, area.width()));
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
        // The rule runs along the area's bottom edge, just above the heading's Gap.
        p.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
    }

    void relayout()
    {
        m_items.clear();
        int y = Margin;
        if (m_plan) {
            const BoardPictureStyle style = pictureStyle();
            const int width = contentWidth(), heading = headingHeight() + Gap;
            for (size_t mi = 0; mi < m_plan->materials.size(); ++mi) {
                const JobPlanMaterial &m = m_plan->materials[mi];
                m_items.push_back({int(mi), -1, y, heading});
                y += heading;
                // All boards of one material share a single height, computed once from the width,
                // plus twice the style's line width, rounded up, plus the Gap.
                const int board =
                    int(std::ceil(BoardPictureHeight(m, width, style, viewport()) + 2 * style.line)) + Gap;
                for (int b = 0; b < int(m.plan.boards.size()); ++b) {
                    m_items.push_back({int(mi), b, y, board});
                    y += board;
                }
            }
        }
        // The range is the content height less the view's height; a plan shorter than the view
        // gives 0 and no scrolling.
        verticalScrollBar()->setRange(0, std::max(0, y - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        viewport()->update();
    }

    const JobPlan *m_plan = nullptr;
    std::vector<Item> m_items;
};

BoardView *boardsOf(QAbstractScrollArea *view)
{
    // Holds only because buildUi creates m_view as a BoardView.
    return static_cast<BoardView *>(view);
}
} // namespace

TPlanWindow::TPlanWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"Plan"_s);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    buildUi();
    retranslateUi();
    resize(1000, 720);
    NacitajOkno(this);
}

TPlanWindow::~TPlanWindow()
{
    // The worker holds the input; it must not outlive the window it reports to. Its plan is no
    // longer wanted: it stops at its next check rather than running to its end.
    if (m_worker) {
        m_stopPlan->store(true);
        // Disconnecting before the wait keeps the finished handler from running against a window
        // being destroyed; m_worker is non-null only until that handler has run, since the handler
        // clears it.
        m_worker->disconnect(this);
        m_worker->wait();
        delete m_worker;
    }
}

void TPlanWindow::buildUi()
{
    LWarn = new QLabel(this);
    LWarn->setObjectName(u"LWarn"_s);
    LWarn->setWordWrap(true);
    LWarn->setTextFormat(Qt::PlainText);
    LWarn->setStyleSheet(u"QLabel { color: #A00000; }"_s);
    LWarn->hide();
    LBMat = new QListWidget(this);
    LBMat->setObjectName(u"LBMat"_s);
    LBMat->setMinimumWidth(180);
    LBMat->setTextElideMode(Qt::ElideRight);
    LBMat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LSum = new QLabel(this);
    LSum->setObjectName(u"LSum"_s);
    LSum->setWordWrap(true);
    m_view = new BoardView(this);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(LBMat, 1);
    leftLayout->addWidget(LSum);
    auto *split = new QSplitter(this);
    split->setObjectName(u"Spl"_s);
    split->addWidget(left);
    split->addWidget(m_view);
    split->setStretchFactor(1, 1);
    // Starting sizes only; fitListWidth widens the left pane once the list is filled.
    split->setSizes({220, 780});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LWarn);
    layout->addWidget(split, 1);

    connect(LBMat, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row's UserRole holds the material's index; row -1, from an emptied list, is ignored.
        if (row >= 0) showMaterial(LBMat->item(row)->data(Qt::UserRole).toInt());
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &TPlanWindow::followScroll);
}

void TPlanWindow::retranslateUi()
{
    setWindowTitle(TPlanTexts::Caption());
    // Refilling the summary puts the list, the totals and the warnings into the new language.
    fillSummary();
}

void TPlanWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TPlanWindow::setInput(std::vector<JobPlanMaterial> materials)
{
    // Until the thread reports, the summary shows the planning text and the list stays empty.
    m_planned = false;
    fillSummary();
    // The result sits in a block shared by the thread's function and the finished handler, so it
    // lives until both are done with it.
    auto result = std::make_shared<JobPlan>();
    // MakeJobPlan polls the stop callback; the destructor sets the flag so that the worker stops
    // early.
    m_worker = QThread::create([result, stop = m_stopPlan, materials = std::move(materials)]() mutable {
        *result = MakeJobPlan(std::move(materials), [&stop] { return stop->load(); });
    });
    // With this as the context, the handler runs in the window's thread after the worker's
    // function has returned, so reading result there does not race with the write.
    connect(m_worker, &QThread::finished, this, [this, result] {
        // deleteLater, because the thread object is the one emitting the signal.
        m_worker->deleteLater();
        m_worker = nullptr;
        setPlan(std::move(*result));
    });
    m_worker->start();
}

void TPlanWindow::setPlan(JobPlan plan)
{
    // The view keeps a pointer to m_plan, so the plan is moved into the member before the view is
    // given its address.
    m_plan = std::move(plan);
    m_planned = true;
    boardsOf(m_view)->setPlan(&m_plan);
    fillSummary();
    // Emitted after the list and the totals are filled, so receivers see the finished window.
    Q_EMIT planned();
}

// The materials' list, the job's totals and the warnings, in the active language.
void TPlanWindow::fillSummary()
{
    // Blocking the list's signals keeps the clear and the refill from raising currentRowChanged,
    // which would scroll the view.
    const QSignalBlocker blocker(LBMat);
    LBMat->clear();
    if (!m_planned) {
        LSum->setText(TPlanTexts::Planning());
        LWarn->hide();
        return;
    }
    QStringList warnings;
    for (size_t i = 0; i < m_plan.materials.size(); ++i) {
        const JobPlanMaterial &m = m_plan.materials[i];
        const QString name = materialName(m);
        QString line2;
        if (m.tooManyPieces) {
            warnings << TPlanTexts::TooManyPieces(name);
            line2 = TPlanTexts::NotPlanned();
        } else if (m.plan.boards.empty()) {
            line2 = TPlanTexts::NoBoards();
        } else {
            line2 = TPlanTexts::MaterialTotals(qint64(m.plan.boards.size()), piecesOf(m), m.plan.yield());
        }
        // The too-large entries are part indices into labels: indices out of range are skipped,
        // and labels equal after simplified() are named once.
        if (!m.plan.tooLarge.empty()) {
            QStringList parts;
            for (int part : m.plan.tooLarge)
                if (size_t(part) < m.labels.size() && !parts.contains(m.labels[size_t(part)].simplified()))
                    parts << m.labels[size_t(part)].simplified();
            warnings << TPlanTexts::TooLarge(name, parts);
        }
        auto *item = new QListWidgetItem(name + u'\n' + line2, LBMat);
        item->setData(Qt::UserRole, int(i));
        item->setToolTip(name + u'\n' + line2);
    }
    // The job's totals come from the whole plan, not summed from the rows.
    LSum->setText(TPlanTexts::Totals(m_plan.boards(), m_plan.yield()));
    LWarn->setText(warnings.join(u'\n'));
    LWarn->setVisible(!warnings.isEmpty());
    fitListWidth();
    // Clearing the list dropped its current row; followScroll marks the row of the material now at
    // the top of the view.
    followScroll();
}

// The material list grows to its longest line, so that the yield at the end is not cut off; it
// takes at most half the window, and a list the user dragged wider keeps its width.
void TPlanWindow::fitListWidth()
{
    LBMat->ensurePolished();
    const QFontMetrics metrics(LBMat->font());
    int widest = 0;
    for (int i = 0; i < LBMat->count(); ++i)
        for (const QString &line : LBMat->item(i)->text().split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    // For example, a widest line of 300, frame 1, average character 7 and scroll bar 15 give 300 +
    // 2 + 14 + 15 = 331.
    const int needed = widest + 2 * LBMat->frameWidth() + 2 * metrics.averageCharWidth() +
                       LBMat->verticalScrollBar()->sizeHint().width();
    auto *split = findChild<QSplitter *>(u"Spl"_s);
    const QList<int> sizes = split->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int wanted = std::min(needed, total / 2);
    // The pane only grows: with 1000 in all, wanted is min(331, 500) = 331, so a 220 pane becomes
    // 331 | 669, and a pane of 400 is left alone.
    if (sizes.value(0) < wanted) split->setSizes({wanted, total - wanted});
}

void TPlanWindow::showMaterial(int material)
{
    // The list keeps the material chosen even when its boards are too few to reach the top.
    m_choosing = true;
    // The heading's top less Margin puts the first material at 0. When the scroll bar clamps the
    // value, another material is at the top, and m_choosing keeps followScroll from moving the
    // mark there.
    m_view->verticalScrollBar()->setValue(boardsOf(m_view)->topOf(material) - BoardView::Margin);
    m_choosing = false;
}

// The list marks the material whose boards are at the top of the view.
void TPlanWindow::followScroll()
{
    if (m_choosing) return;
    // A band one pixel high finds the item crossing the view's top edge; when the plan is empty,
    // or the edge lies in the Gap below the last item, first is past the end.
    const auto [first, last] = boardsOf(m_view)->visible(m_view->verticalScrollBar()->value(), 1);
    if (first >= boardsOf(m_view)->items().size()) return;
    const int material = boardsOf(m_view)->items()[first].material;
    for (int row = 0; row < LBMat->count(); ++row)
        if (LBMat->item(row)->data(Qt::UserRole).toInt() == material && LBMat->currentRow() != row) {
            // Without the blocker, setting the row would call showMaterial and jump the view back
            // to that material's heading.
            const QSignalBlocker blocker(LBMat);
            LBMat->setCurrentRow(row);
        }
}

QList<QPair<int, int>> TPlanWindow::itemsInView() const
{
    const BoardView *view = static_cast<const BoardView *>(m_view);
    QList<QPair<int, int>> shown;
    // Pairs of (material index, board index), with board -1 for a heading, for the items crossing
    // the whole viewport.
    const auto [first, last] = view->visible(view->verticalScrollBar()->value(), view->viewport()->height());
    for (size_t i = first; i < last; ++i)
        shown << qMakePair(view->items()[i].material, view->items()[i].board);
    return shown;
}

void TPlanWindow::done(int result)
{
    // accept, reject and closing the window all go through done, so UlozOkno runs on each of them
    // before the dialog closes.
    UlozOkno(this);
    QDialog::done(result);
}

bool ShowCuttingPlan(QWidget *parent)
{
    std::vector<JobPlanMaterial> input;
    try {
        BusyCursor busy;
        // Reading the input can throw; the busy cursor covers only the reading, and a failure
        // shows ReadFailed's text with the error passed to AppendErrorText, and opens no window.
        input = CollectJobPlanInput(*Tab, Tab->Z->key());
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, TPlanTexts::ReadFailed()));
        return false;
    }
    // The window lives on the stack; if it closes before the planning ends, its destructor stops
    // the worker and waits for it.
    TPlanWindow window(parent);
    window.setInput(std::move(input));
    window.exec();
    // True once the dialog has closed, whatever result it closed with.
    return true;
}
