/*
 * Shows a data set's rows as a read-only table whose current row and the data set's current record
 * follow each other in both directions. The m_syncing flag keeps each side's update from bouncing
 * back. The grid's list of columns (m_columns) holds each column's field, title, width, visibility
 * and look. The model reads text, alignment, colours and check states from it, and the cell
 * delegate paints the current row in highlight colours and then lets the window draw over each
 * cell. Keys, typed characters and double clicks become commands, and a command's signal is
 * emitted only when something is connected to it. A layout text stores and restores the columns'
 * order, widths and visibility. Fields are checked against the data set before any state changes,
 * and columns reach the model only once a data set has been set.
 */
#include "ui/controls/ZTGrid.h"

#include "core/data/DataSetModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

// The grid's model: the data set's rows, the grid's columns and its cell text rules.
class TZTGridModel : public TDataSetModel
{
public:
    TZTGridModel(TDataSet *set, TZTDBGrid *grid) : TDataSetModel(set, grid), m_grid(grid) {}

    // Indexes past the grid's columns give nothing. A check-box column shows no text, and its
    // check state comes from the field's value: any non-zero number, such as 2, is Checked.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.column() >= m_grid->columnCount()) return {};
        const TZTColumn &c = m_grid->column(index.column());
        switch (role) {
        case Qt::DisplayRole:
            return c.CheckBox ? QString() : m_grid->ColGetText(index.column(), index.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(c.Alignment);
        case Qt::BackgroundRole:
            return c.Color.isValid() ? QVariant(c.Color) : QVariant();
        case Qt::CheckStateRole:
            if (!c.CheckBox) return {};
            return dataSet()->valueAt(index.row(), fieldOfColumn(index.column())).toInt() != 0 ? Qt::Checked
                                                                                               : Qt::Unchecked;
        default:
            return TDataSetModel::data(index, role);
        }
    }

    // Vertical and out-of-range sections go to the base model. Horizontal sections give only the
    // column's title and title alignment, and nothing for other roles.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_grid->columnCount())
            return TDataSetModel::headerData(section, orientation, role);
        const TZTColumn &c = m_grid->column(section);
        if (role == Qt::DisplayRole) return c.Title;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.TitleAlignment);
        return {};
    }

    // Makes the header repaint only this one section after SetColumnTitle has changed its title.
    void titleChanged(int section) { Q_EMIT headerDataChanged(Qt::Horizontal, section, section); }

private:
    TZTDBGrid *m_grid;
};

// Paints a cell with the grid's colours for the current row, then lets the window draw on it.
class TZTCellDelegate : public QStyledItemDelegate
{
public:
    explicit TZTCellDelegate(TZTDBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The style is kept from drawing its own selection or focus highlight. The current row instead
    // gets the grid's colour with black text, and every other cell gets the column colour or the
    // palette's base.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const bool current = index.row() == m_grid->currentIndex().row();
        QBrush background = opt.backgroundBrush;
        if (current) {
            background = m_grid->currentRowColor(index.column());
            opt.palette.setColor(QPalette::Text, Qt::black);
        }
        // DrawColumnCell handlers receive this brush, so it must be a real fill and never NoBrush.
        if (background.style() == Qt::NoBrush) background = opt.palette.brush(QPalette::Base);
        opt.backgroundBrush = background;
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        // column() uses at(), so indexes past the grid's columns are left out of the reserve and
        // the custom drawing.
        if (index.column() < m_grid->columnCount())
            reserveRight(opt, style, m_grid->column(index.column()).TextReserve);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

        if (index.column() < m_grid->columnCount()) {
            painter->save();
            painter->setBrush(background);
            painter->setPen(opt.palette.color(QPalette::Text));
            // The painter is saved and restored around this, so a handler's changes to the pen or
            // brush cannot leak into later cells. The handler gets the original state, with
            // Selected and HasFocus still set.
            Q_EMIT m_grid->DrawColumnCell(painter, opt.rect, m_grid->column(index.column()), index.row(), option.state);
            painter->restore();
        }
    }

private:
    // Elides the text so that it ends before the last reserve pixels of the cell.
    static void reserveRight(QStyleOptionViewItem &opt, const QStyle *style, int reserve)
    {
        // Example: a cell at x=100 with width 80, a reserve of 16, text starting at x=104 and a
        // margin of 3 leaves 180-16-107 = 57 pixels. A negative room elides down to nothing.
        if (reserve <= 0 || opt.text.isEmpty()) return;
        // The style draws the text inside its rectangle, a focus margin in from each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const int room = opt.rect.x() + opt.rect.width() - reserve - (text.x() + margin);
        opt.text = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, qMax(0, room));
    }

    TZTDBGrid *m_grid;
};

// A field of another view than the grid's fails before the grid changes (TFieldError).
static void checkFields(const TDataSet *set, const QVector<TZTColumn> &columns, const TFieldRef &searchField)
{
    // This runs before the caller changes anything, so a throw leaves the grid exactly as it was.
    for (const TZTColumn &c : columns)
        set->checkedFieldIndex(c.Field);
    if (searchField.isValid()) set->checkedFieldIndex(searchField);
}

// Whole-row single selection with no editors. Per-item scrolling makes the scroll bar's value
// count rows, which wheelEvent relies on.
TZTDBGrid::TZTDBGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new TZTCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is fixed at the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *h = horizontalHeader();
    h->setSectionsMovable(true);
    // Clicks on the title row are not handled as header clicks. The event filter on the header's
    // viewport catches presses there instead.
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->viewport()->installEventFilter(this);
    connect(h, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        // Hiding a column reports a size of 0; the column keeps the width it will come back with.
        if (logical >= 0 && logical < m_columns.size() && newSize > 0) m_columns[logical].Width = newSize;
    });
}

TZTDBGrid::~TZTDBGrid() = default;

// Setting the same data set again does nothing. A set whose fields do not match the columns or the
// search field throws before any state changes.
void TZTDBGrid::setDataSet(TDataSet *set)
{
    if (m_set == set) return;
    if (m_set) disconnect(m_set, nullptr, this, nullptr);
    if (set) checkFields(set, m_columns, m_searchField);
    QAbstractItemModel *old = model();
    // The new model is installed before the old one is deleted, so the view never holds a deleted
    // model. The old model is deleted only when the grid is its parent.
    m_set = set;
    m_model = set ? new TZTGridModel(set, this) : nullptr;
    setModel(m_model);
    if (old && old->parent() == this) delete old;
    if (!set) return;
    // The model resets on rowsReset first (it connected first); then the grid finds the row.
    connect(set, &TDataSet::rowsReset, this, &TZTDBGrid::followDataSet);
    connect(set, &TDataSet::currentChanged, this, &TZTDBGrid::followDataSet);
    // When the data set goes away, every pointer into it is dropped. The model is detached from
    // the view before it is deleted.
    connect(set, &QObject::destroyed, this, [this] {
        m_set = nullptr;
        m_searchField = m_clickCol = TFieldRef();
        setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    });
    // Columns set before the data set reach the model only here.
    applyColumns();
    followDataSet();
}

// With no data set the field is not checked yet; setDataSet checks it later.
void TZTDBGrid::setSearchField(const TFieldRef &field)
{
    if (m_set) checkFields(m_set, {}, field);
    m_searchField = field;
}

void TZTDBGrid::setColumns(const QVector<TZTColumn> &columns)
{
    if (m_set) checkFields(m_set, columns, {});
    m_columns = columns;
    applyColumns();
}

// The returned reference points into m_columns, so it is valid only until the next column is added
// or the columns are replaced.
TZTColumn &TZTDBGrid::addColumn(const TZTColumn &column)
{
    if (m_set) checkFields(m_set, {column}, {});
    m_columns << column;
    applyColumns();
    return m_columns.last();
}

// Without a model the columns are only stored; setDataSet applies them later.
void TZTDBGrid::applyColumns()
{
    if (!m_model) return;
    QVector<TFieldRef> fields;
    for (const TZTColumn &c : std::as_const(m_columns))
        fields << c.Field;
    // Copies: setting the model's columns reports every section's size anew.
    const QVector<TZTColumn> columns = m_columns;
    m_model->setColumns(fields);
    QHeaderView *h = horizontalHeader();
    // Restores each column from the copy, then sets its width (the default for -1) and its
    // visibility in the header.
    for (int i = 0; i < columns.size(); ++i) {
        const TZTColumn &c = columns.at(i);
        m_columns[i] = c;
        h->resizeSection(i, c.Width > 0 ? c.Width : h->defaultSectionSize());
        setColumnHidden(i, !c.Visible);
    }
    // Replacing the columns can leave no current cell, so the data set's current row is found
    // again.
    followDataSet();
}

// A linear search; with duplicate IDs the first column wins.
int TZTDBGrid::logicalIndexOfId(int id) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).ID == id) return i;
    return -1;
}

// An unknown ID is ignored. Hiding keeps the column's width in m_columns, because the resize
// handler skips the 0 that hiding reports.
void TZTDBGrid::setColumnVisible(int id, bool visible)
{
    const int i = logicalIndexOfId(id);
    if (i < 0) return;
    m_columns[i].Visible = visible;
    setColumnHidden(i, !visible);
}

void TZTDBGrid::SetColumnTitle(int ID, const QString &s)
{
    const int i = logicalIndexOfId(ID);
    if (i < 0) return;
    m_columns[i].Title = s;
    if (m_model) m_model->titleChanged(i);
}

int TZTDBGrid::Row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

// m_syncing stops currentChanged from writing back the row the grid is just taking. A record
// number outside the model's rows leaves no current cell to set, so the cells are only repainted.
void TZTDBGrid::followDataSet()
{
    if (m_syncing || !m_set || !m_model) return;
    const int row = m_set->recNo();
    if (row < 0 || row >= m_model->rowCount()) {
        viewport()->update();
        return;
    }
    // The current column is kept if it is visible; otherwise the first visible column in display
    // order is used. Example: display order [2,0,1] with column 0 hidden gives column 2. With
    // every column hidden, nothing changes.
    int col = currentIndex().isValid() ? currentIndex().column() : -1;
    if (col < 0 || isColumnHidden(col)) {
        col = -1;
        for (int v = 0; v < horizontalHeader()->count() && col < 0; ++v)
            if (!horizontalHeader()->isSectionHidden(horizontalHeader()->logicalIndex(v)))
                col = horizontalHeader()->logicalIndex(v);
    }
    if (col < 0) return;
    const QModelIndex idx = m_model->index(row, col);
    if (idx == currentIndex()) return;
    m_syncing = true;
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_syncing = false;
    scrollTo(idx);
}

// The whole viewport is repainted because every cell's colour depends on the current row, not only
// the two cells Qt reports.
void TZTDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The colours follow the current row (and, with cell selection, the current cell).
    viewport()->update();
    // Only a move by the user reaches the data set; a move that already matches recNo, or one made
    // during syncing, is not sent back.
    if (m_syncing || !m_set || !current.isValid() || current.row() == m_set->recNo()) return;
    m_syncing = true;
    m_set->setRecNo(current.row());
    m_syncing = false;
}

// Empty for owner-drawn columns and unresolved fields. Alignments with no horizontal flag count as
// left. Example: "Smith" left-aligned gives " Smith", right-aligned gives "Smith", and empty text
// stays empty.
QString TZTDBGrid::ColGetText(int logical, int row) const
{
    if (!m_set || !m_model || logical < 0 || logical >= m_columns.size()) return {};
    const TZTColumn &c = m_columns.at(logical);
    if (!c.QuickDraw) return {};
    const int f = m_model->fieldOfColumn(logical);
    if (f < 0) return {};
    const QString text = m_set->displayText(row, f);
    const bool left =
        (c.Alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft || (c.Alignment & Qt::AlignHorizontal_Mask) == 0;
    if (!text.isEmpty() && left && !c.CheckBox) return u' ' + text;
    return text;
}

// A disabled grid is grey whatever the other flags are. With row selection the whole row is
// yellow, deeper when focused. In cell mode the current cell is orange and the row's other cells
// are pale yellow.
QColor TZTDBGrid::CurrentRowColor(bool enabled, bool rowSelect, bool focused, bool currentCell)
{
    if (!enabled) return QColor(220, 220, 220);
    if (rowSelect) return focused ? QColor(255, 245, 50) : QColor(255, 255, 120);
    if (currentCell) return focused ? QColor(255, 205, 50) : QColor(255, 215, 120);
    return QColor(255, 255, 120);
}

QColor TZTDBGrid::currentRowColor(int logical) const
{
    return CurrentRowColor(isEnabled(), selectionBehavior() == QAbstractItemView::SelectRows, hasFocus(),
                           logical == currentIndex().column());
}

// A command counts as assigned only while at least one connection to its signal exists.
bool TZTDBGrid::isAssigned(Command command) const
{
    switch (command) {
    case Command::Insert:
        return isSignalConnected(QMetaMethod::fromSignal(&TZTDBGrid::ZTInsert));
    case Command::Clone:
        return isSignalConnected(QMetaMethod::fromSignal(&TZTDBGrid::ZTClone));
    case Command::Edit:
        return isSignalConnected(QMetaMethod::fromSignal(&TZTDBGrid::ZTEdit));
    case Command::Delete:
        return isSignalConnected(QMetaMethod::fromSignal(&TZTDBGrid::ZTDelete));
    case Command::Select:
        return isSignalConnected(QMetaMethod::fromSignal(&TZTDBGrid::ZTSelect));
    }
    return false;
}

void TZTDBGrid::fire(Command command)
{
    switch (command) {
    case Command::Insert:
        Q_EMIT ZTInsert(this);
        break;
    case Command::Clone:
        Q_EMIT ZTClone(this);
        break;
    case Command::Edit:
        Q_EMIT ZTEdit(this);
        break;
    case Command::Delete:
        Q_EMIT ZTDelete(this);
        break;
    case Command::Select:
        Q_EMIT ZTSelect(this);
        break;
    }
}

// Keeps only Shift, Ctrl, Alt and Meta, so that a keypad key's extra modifier does not spoil the
// exact comparisons. For example, Ctrl with keypad Enter still counts as ctrl.
static Qt::KeyboardModifiers plainModifiers(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// ctrl and alt need exactly that one modifier, so Ctrl+Shift+Enter is neither. Navigation keys end
// the incremental search and still go on to the view.
bool TZTDBGrid::keyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = plainModifiers(event);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool alt = mods == Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_hls.clear();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_hls.clear();
        // Ctrl+Enter without an Edit handler is not consumed. Ctrl+Insert, Alt+Insert and
        // Ctrl+Delete below are consumed whether or not their handler is connected.
        if (ctrl) {
            if (!isAssigned(Command::Edit)) return false;
            fire(Command::Edit);
            return true;
        }
        if (m_selectMode && isAssigned(Command::Select)) {
            fire(Command::Select);
            return true;
        }
        return false;
    case Qt::Key_Insert:
        m_hls.clear();
        if (ctrl || alt) {
            const Command c = ctrl ? Command::Insert : Command::Clone;
            if (isAssigned(c)) fire(c);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        m_hls.clear();
        if (ctrl) {
            if (isAssigned(Command::Delete)) fire(Command::Delete);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// '*', '+' and '-' act as Edit, Insert and Delete only while no search text is being built; during
// a search they become part of it. Without a search field, other characters do nothing.
bool TZTDBGrid::keyPress(QChar c)
{
    if (m_hls.isEmpty()) {
        if (c == u'*' || c == u'+' || c == u'-') {
            const Command command = c == u'*' ? Command::Edit : c == u'+' ? Command::Insert : Command::Delete;
            if (isAssigned(command)) fire(command);
            return true;
        }
    }
    if (m_searchField.isValid()) searchFor(c);
    return false;
}

// The character is added before the checks, so the search text grows even on an empty or inactive
// set.
void TZTDBGrid::searchFor(QChar c)
{
    m_hls += c;
    if (!m_set || !m_set->isActive() || m_set->recordCount() < 1) return;
    try {
        m_set->locate(m_searchField, m_hls, true);
    } catch (...) {
        // A failed search leaves the row where it is.
    }
}

// ctrl == alt means neither, or both (AltGr). Control characters and DEL go to the view. Every
// typed character goes to keyPress, and the event is consumed.
void TZTDBGrid::keyPressEvent(QKeyEvent *event)
{
    if (keyDown(event)) {
        event->accept();
        return;
    }
    // Typed characters; Ctrl or Alt alone make a shortcut, not a character (Ctrl+Alt is AltGr).
    const Qt::KeyboardModifiers mods = plainModifiers(event);
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    const QString text = event->text();
    const bool typed = !text.isEmpty() && ctrl == alt && !(mods & Qt::MetaModifier) &&
                       std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c != u'\x7f'; });
    if (!typed) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The view's own search by display text would fight the search on SearchField.
    for (QChar c : text)
        keyPress(c);
    event->accept();
}

// Title presses use the header's own mapping, cell presses use columnAt. A press outside any
// column leaves no field, and only a press on a data row allows the automatic double-click
// command.
void TZTDBGrid::noteMousePress(const QPoint &viewportPos, bool onTitle)
{
    m_hls.clear();
    const int logical = onTitle ? horizontalHeader()->logicalIndexAt(viewportPos.x()) : columnAt(viewportPos.x());
    m_clickCol = logical >= 0 && logical < m_columns.size() ? m_columns.at(logical).Field : TFieldRef();
    m_clickToDataCol = !onTitle && rowAt(viewportPos.y()) >= 0;
}

void TZTDBGrid::mousePressEvent(QMouseEvent *event)
{
    noteMousePress(event->position().toPoint(), false);
    QTableView::mousePressEvent(event);
}

void TZTDBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    noteMousePress(pos, false);
    QTableView::mouseDoubleClickEvent(event);
    // Only the left button runs the double-click command, after the view's own handling.
    if (event->button() == Qt::LeftButton) cellDblClickProcessing(columnAt(pos.x()));
}

// Reset before each signal so every double click starts enabled. A slot clears it to suppress the
// command. The command needs the pressed column's field and a press on a data row.
void TZTDBGrid::cellDblClickProcessing(int logical)
{
    m_autoDblClick = true;
    if (logical >= 0 && logical < m_columns.size()) {
        // A copy: a slot may change the columns.
        const TZTColumn column = m_columns.at(logical);
        Q_EMIT CellDblClick(this, column);
    }
    if (m_autoDblClick && m_clickCol.isValid() && m_clickToDataCol)
        fire(m_selectMode ? Command::Select : Command::Edit);
}

bool TZTDBGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The title row: a press there clears the search and notes the column, and a double
    // click on it never edits or selects.
    if (watched == horizontalHeader()->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        noteMousePress(static_cast<QMouseEvent *>(event)->position().toPoint(), true);
    return QTableView::eventFilter(watched, event);
}

void TZTDBGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

// Leaving the grid ends the incremental search. Both focus changes repaint because the current
// row's colour depends on focus.
void TZTDBGrid::focusOutEvent(QFocusEvent *event)
{
    m_hls.clear();
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TZTDBGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A disabled grid paints its current row grey, so the row is repainted.
    if (event->type() == QEvent::EnabledChange) viewport()->update();
}

// With wheelStep 0 the view scrolls as the platform sets it.
void TZTDBGrid::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    if (m_wheelStep <= 0 || dy == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    // High-resolution wheels send parts of a notch; they add up to whole rows.
    m_wheelRemainder += dy;
    // Integer division truncates toward zero. Example: with a step of 3, two events of 60 add up
    // to 120, which is one notch: the view scrolls up 3 rows and 0 is left over. A reverse event
    // of -120 after one of 60 leaves -60 and scrolls nothing.
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - notches * m_wheelStep);
    event->accept();
}

// Follows display order and writes hidden columns with V=0 and the width they keep. Sections with
// no matching column are left out.
QString TZTDBGrid::layoutText() const
{
    const QHeaderView *h = horizontalHeader();
    QStringList lines;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical < 0 || logical >= m_columns.size()) continue;
        const TZTColumn &c = m_columns.at(logical);
        const int width = c.Width > 0 ? c.Width : h->defaultSectionSize();
        lines << QStringLiteral("ID=%1;W=%2;V=%3").arg(c.ID).arg(width).arg(isColumnHidden(logical) ? 0 : 1);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Each line with a known ID moves that column to the next display position. Lines with an unknown
// or missing ID use no position, and columns left unlisted follow the listed ones. Splitting on LF
// alone works for CR LF text because trimming drops the CR. Example: "ID=7;W=120;V=0" puts the
// column whose ID is 7 first, 120 pixels wide and hidden.
void TZTDBGrid::applyLayout()
{
    QHeaderView *h = horizontalHeader();
    int position = 0;
    const QStringList lines = m_layoutText.split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        bool hasId = false, hasWidth = false, hasVisible = false;
        int id = 0, width = 0, visible = 1;
        for (const QString &item : line.split(u';')) {
            const QString key = item.section(u'=', 0, 0).trimmed();
            bool ok = false;
            const int value = item.section(u'=', 1).trimmed().toInt(&ok);
            // An item without a whole-number value is skipped; a line with no V leaves the
            // column's visibility untouched.
            if (!ok) continue;
            if (key == QLatin1String("ID"))
                hasId = true, id = value;
            else if (key == QLatin1String("W"))
                hasWidth = true, width = value;
            else if (key == QLatin1String("V"))
                hasVisible = true, visible = value;
        }
        const int logical = hasId ? logicalIndexOfId(id) : -1;
        if (logical < 0 || position >= h->count()) continue;
        h->moveSection(h->visualIndex(logical), position++);
        // A stored width out of all reason (a damaged row) leaves the column's own.
        if (hasWidth && width >= 4 && width <= 10000) {
            m_columns[logical].Width = width;
            h->resizeSection(logical, width);
        }
        if (hasVisible) {
            m_columns[logical].Visible = visible != 0;
            setColumnHidden(logical, visible == 0);
        }
    }
}
