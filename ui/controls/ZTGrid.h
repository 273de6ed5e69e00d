#pragma once

#include "core/data/DataSet.h"

#include <QColor>
#include <QStyle>
#include <QTableView>
#include <QVector>

class QPainter;
class TZTDBGrid;
class TZTGridModel;

// One column of the grid. ID stays with the column whatever order or width a stored layout
// gives it, so drawing and double-click handlers recognise columns by it. Field is a handle of
// the grid's data set; one of another view fails when the grid takes the column.
struct TZTColumn {
    int ID = 0;
    TFieldRef Field;
    QString Title;
    int Width = -1; // -1: the grid's default width
    bool Visible = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment TitleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Off: the window draws the cell itself (DrawColumnCell); the grid shows no text in it.
    bool QuickDraw = true;
    // Pixels at the cell's right that the text leaves free, eliding before them, for a symbol the
    // window draws there.
    int TextReserve = 0;
    bool CheckBox = false;
    QColor Color; // background of the column's cells; invalid: the grid's own
};

// The program's data grid: a read-only table over a data set whose current row follows the
// set's, with the keyboard, character and mouse commands the program's lists share and an
// incremental search by typing.
class TZTDBGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TZTDBGrid(QWidget *parent = nullptr);
    ~TZTDBGrid() override;

    // The data and the columns. Columns keep the order they are added in as their logical order.
    void setDataSet(TDataSet *set);
    TDataSet *dataSet() const { return m_set; }
    void setColumns(const QVector<TZTColumn> &columns);
    TZTColumn &addColumn(const TZTColumn &column);
    int columnCount() const { return m_columns.size(); }
    const TZTColumn &column(int logical) const { return m_columns.at(logical); }
    int logicalIndexOfId(int id) const; // -1 when no column has the ID
    void setColumnVisible(int id, bool visible);
    void SetColumnTitle(int ID, const QString &s);

    // The field typed characters search; unresolved: no search. A field of another view than the
    // grid's throws TFieldError.
    const TFieldRef &SearchField() const { return m_searchField; }
    void setSearchField(const TFieldRef &field);
    void setSelectMode(bool on) { m_selectMode = on; }
    // Cleared by a CellDblClick slot to keep the double click from running the edit or select.
    bool AutoDblClick() const { return m_autoDblClick; }
    void setAutoDblClick(bool on) { m_autoDblClick = on; }
    QString SearchText() const { return m_hls; }
    int Row() const;

    // The text a cell shows: owner-drawn columns show none; left-aligned texts get one space
    // of indent (check-box columns excepted).
    QString ColGetText(int logical, int row) const;
    // The background of a cell of the current row.
    static QColor CurrentRowColor(bool enabled, bool rowSelect, bool focused, bool currentCell);
    QColor currentRowColor(int logical) const;

    // Layout text: one line per column in display order, "ID=<id>;W=<width>;V=<0|1>",
    // lines separated by CR LF. layoutText() describes the current layout; setLayoutText()
    // keeps a text that applyLayout() then applies.
    QString layoutText() const;
    void setLayoutText(const QString &text) { m_layoutText = text; }
    void applyLayout();

    // Rows scrolled by one notch of the mouse wheel; 0: the platform's setting.
    void setWheelStep(int rows) { m_wheelStep = rows; }
    int wheelStep() const { return m_wheelStep; }

Q_SIGNALS:
    // The commands; a command whose signal nothing is connected to does not run, and its key
    // goes on to the window.
    void ZTInsert(TZTDBGrid *grid);
    void ZTClone(TZTDBGrid *grid);
    void ZTEdit(TZTDBGrid *grid);
    void ZTDelete(TZTDBGrid *grid);
    void ZTSelect(TZTDBGrid *grid);
    void CellDblClick(TZTDBGrid *grid, const TZTColumn &column);
    // After the grid has drawn a cell; the painter's brush holds the cell's background.
    void DrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row, QStyle::State state);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class TZTCellDelegate;
    enum class Command { Insert, Clone, Edit, Delete, Select };
    bool isAssigned(Command command) const;
    void fire(Command command);
    bool keyDown(QKeyEvent *event); // true when the key is consumed
    bool keyPress(QChar c);         // true when the character is consumed
    void searchFor(QChar c);
    void noteMousePress(const QPoint &viewportPos, bool onTitle);
    void cellDblClickProcessing(int logical);
    void followDataSet();
    void applyColumns();

    TDataSet *m_set = nullptr;
    TZTGridModel *m_model = nullptr;
    QVector<TZTColumn> m_columns;
    TFieldRef m_searchField;
    QString m_hls;
    TFieldRef m_clickCol;
    QString m_layoutText;
    bool m_selectMode = false;
    bool m_autoDblClick = true;
    bool m_clickToDataCol = false;
    bool m_syncing = false;
    int m_wheelStep = 0;
    int m_wheelRemainder = 0;
};
