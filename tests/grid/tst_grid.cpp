/*
 * Tests the data grid TZTDBGrid over a TMemTable. Each test builds its own GridFixture: six named
 * rows, four columns, and every command signal recorded as a word. The tests drive the grid with
 * key presses, typed characters, mouse clicks, wheel events and layout texts. They then check the
 * recorded commands, the keys that reached the parent, the search text, the data set's current
 * record, colours read from grabbed viewport pixels, and the layout text read back.
 */
#include "core/data/MemTable.h"
#include "core/data/Placement.h"
#include "ui/app/Style.h"
#include "ui/app/WindowPlacement.h"
#include "ui/controls/ZTGrid.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

// The data grid: commands from keys, typed characters and double clicks; the typed search;
// cell texts and current-row colours; the column layout text.

// Records the keys that the grid lets through to its parent.
class KeyCatcher : public QWidget
{
public:
    // Keys that reached the parent; empty after a press means the grid kept the key.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QTest presses the modifier keys on their own first.
        const int k = event->key();
        // Filtering these out lets a test compare the list with what the grid passed on, without
        // the separate modifier presses.
        if (k != Qt::Key_Control && k != Qt::Key_Shift && k != Qt::Key_Alt && k != Qt::Key_Meta) keys << k;
    }
};

// A grid over a small parts table, with every command recorded.
struct GridFixture {
    // With connectCommands false no command signal has a handler, which the commandKeys rows
    // marked as unassigned rely on.
    explicit GridFixture(bool connectCommands = true)
    {
        set.addField(QStringLiteral("PC"), QMetaType::Int);
        set.addField(QStringLiteral("NAZOV"), QMetaType::QString);
        set.addField(QStringLiteral("KR"), QMetaType::Int);
        set.addField(QStringLiteral("L"), QMetaType::Int);
        const QStringList names = {QStringLiteral("Apple"),      QStringLiteral("north wall"), QStringLiteral("Nail"),
                                   QStringLiteral("NOTE board"), QStringLiteral("nozzle"),     QStringLiteral("Oak")};
        for (int i = 0; i < names.size(); ++i)
            set.appendRow({i + 1, names.at(i), i % 2, (i + 1) * 10000});
        // Display text for L: row 1 holds 20000, so 20000 / 100 gives "200 mm".
        set.setDisplayText(QStringLiteral("L"), [](const TDataSet &, int, const QVariant &v) -> QString {
            return QString::number(v.toInt() / 100) + QStringLiteral(" mm");
        });
        set.open();

        grid = new TZTDBGrid(&parent);
        grid->setObjectName(QStringLiteral("GI"));
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        // Column IDs (0, 1, 5, 3) differ from their positions, so tests look columns up by ID
        // through logicalIndexOfId. Column 5 has QuickDraw off, so its cells are left to the
        // DrawColumnCell handler. The widths sum to 300 of the 420 pixels, leaving an empty strip
        // on the right.
        grid->setColumns({
            {.ID = 0,
             .Field = set.field(QStringLiteral("PC")),
             .Title = QStringLiteral("#"),
             .Width = 35,
             .Alignment = right,
             .TitleAlignment = Qt::AlignCenter},
            {.ID = 1, .Field = set.field(QStringLiteral("NAZOV")), .Title = QStringLiteral("Názov"), .Width = 150},
            {.ID = 5,
             .Field = set.field(QStringLiteral("KR")),
             .Title = QStringLiteral("="),
             .Width = 35,
             .Alignment = Qt::AlignCenter,
             .TitleAlignment = Qt::AlignCenter,
             .QuickDraw = false},
            {.ID = 3,
             .Field = set.field(QStringLiteral("L")),
             .Title = QStringLiteral("Dĺžka"),
             .Width = 80,
             .Alignment = right},
        });
        // The data set is attached after the columns, whose fields all belong to this set.
        grid->setDataSet(&set);
        if (connectCommands) {
            // Builds one recording slot per command word; each slot captures the word by value.
            const auto recordAs = [this](const QString &command) {
                return [this, command](TZTDBGrid *g) { record(g, command); };
            };
            // The grid is the context object, so these connections end when the grid is destroyed.
            QObject::connect(grid, &TZTDBGrid::ZTInsert, grid, recordAs(QStringLiteral("insert")));
            QObject::connect(grid, &TZTDBGrid::ZTClone, grid, recordAs(QStringLiteral("clone")));
            QObject::connect(grid, &TZTDBGrid::ZTEdit, grid, recordAs(QStringLiteral("edit")));
            QObject::connect(grid, &TZTDBGrid::ZTDelete, grid, recordAs(QStringLiteral("delete")));
            QObject::connect(grid, &TZTDBGrid::ZTSelect, grid, recordAs(QStringLiteral("select")));
        }
        parent.resize(420, 260);
        grid->setGeometry(0, 0, 420, 260);
    }

    void record(TZTDBGrid *g, const QString &command)
    {
        // Each command signal must pass the grid that sent it.
        QCOMPARE(g, grid);
        commands << command;
    }

    bool show()
    {
        parent.show();
        // Waits for exposure so that painting, grabbing and mouse coordinates refer to a shown
        // window.
        return QTest::qWaitForWindowExposed(&parent);
    }

    // The centre of a data cell, in viewport coordinates.
    QPoint cell(int row, int columnId) const
    {
        // Goes through the column ID so the point stays right after columns are moved.
        return grid->visualRect(grid->model()->index(row, grid->logicalIndexOfId(columnId))).center();
    }

    // The set's name "I" is the view name that appears in the field error messages. It is declared
    // before parent, so it is destroyed after the grid that points to it.
    TMemTable set{QStringLiteral("I")};
    // The grid is the parent's child, so keys the grid does not accept propagate here.
    KeyCatcher parent;
    TZTDBGrid *grid = nullptr;
    QStringList commands;
};

class GridTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelPassesTheModelTester();
    void currentRowFollowsBothWays();

    void typedCharacters_data();
    void typedCharacters();
    void incrementalSearchTakesPlusAsText();
    void searchTextClearing_data();
    void searchTextClearing();

    void commandKeys_data();
    void commandKeys();

    void doubleClick_data();
    void doubleClick();
    void cellDblClickHandlerCancelsTheEdit();

    void cellTexts();
    void fieldOfAnotherViewFails();
    void currentRowColourTable_data();
    void currentRowColourTable();
    void currentRowIsPainted_data();
    void currentRowIsPainted();
    void ownerDrawnCellsReachTheWindow();

    void setColumnTitleById();
    void layoutRoundTripThroughTextSlot();
    void damagedLayoutLinesAreSkipped();
    void wheelStepOfOneRow();
};

void GridTest::modelPassesTheModelTester()
{
    GridFixture f;
    // The tester checks every signal and index the grid's model emits during each of the following
    // data set operations, through to clearing and closing.
    QAbstractItemModelTester tester(f.grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.set.setRecNo(2);
    f.set.edit();
    f.set.setValue(QStringLiteral("NAZOV"), QStringLiteral("Renamed"));
    f.set.post();
    f.set.insert();
    f.set.setValue(QStringLiteral("PC"), 99);
    f.set.post();
    f.set.remove();
    f.set.refresh();
    f.set.clearRows();
    f.set.close();
}

void GridTest::currentRowFollowsBothWays()
{
    GridFixture f;
    QVERIFY(f.show());
    // From the data set to the grid: moving the record moves the current row and its selection.
    f.set.setRecNo(3);
    QCOMPARE(f.grid->Row(), 3);
    QVERIFY(f.grid->selectionModel()->isRowSelected(3, {}));

    // From the grid to the data set: both a key and a click move the current record.
    QTest::keyClick(f.grid, Qt::Key_Down);
    QCOMPARE(f.set.recNo(), 4);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(1, 1));
    QCOMPARE(f.set.recNo(), 1);
    f.set.setRecNo(5);
    QCOMPARE(f.grid->Row(), 5);

    // A reread keeps the current key, and the grid stays with it.
    f.set.refresh();
    QCOMPARE(f.grid->Row(), 5);
    f.set.clearRows();
    // Clearing the rows leaves a model with no rows.
    QCOMPARE(f.grid->model()->rowCount(), 0);
}

void GridTest::typedCharacters_data()
{
    QTest::addColumn<QString>("searchField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("searchText");

    const QString nazov = QStringLiteral("NAZOV");
    // Columns: the search field (empty for none), the characters typed, the commands expected in
    // order, and the search text left behind.
    QTest::newRow("plus inserts") << QString() << QStringLiteral("+") << QStringList{QStringLiteral("insert")}
                                  << QString();
    QTest::newRow("star edits") << QString() << QStringLiteral("*") << QStringList{QStringLiteral("edit")} << QString();
    QTest::newRow("minus deletes") << QString() << QStringLiteral("-") << QStringList{QStringLiteral("delete")}
                                   << QString();
    // With a search field but no text typed yet, a plus is still a command.
    QTest::newRow("plus with a search field and no search text inserts")
        << nazov << QStringLiteral("+") << QStringList{QStringLiteral("insert")} << QString();
    // Without a search field the letter is ignored and each plus inserts, giving two inserts for
    // "a++".
    QTest::newRow("every plus acts without a search field")
        << QString() << QStringLiteral("a++") << QStringList{QStringLiteral("insert"), QStringLiteral("insert")}
        << QString();
    // After a letter, plus, star and minus become part of the search text and run no command.
    QTest::newRow("plus after a letter is searched")
        << nazov << QStringLiteral("n+") << QStringList{} << QStringLiteral("n+");
    QTest::newRow("star after a letter is searched")
        << nazov << QStringLiteral("a*") << QStringList{} << QStringLiteral("a*");
    QTest::newRow("minus after a letter is searched")
        << nazov << QStringLiteral("o-") << QStringList{} << QStringLiteral("o-");
    QTest::newRow("letters without a search field do nothing")
        << QString() << QStringLiteral("no") << QStringList{} << QString();
}

void GridTest::typedCharacters()
{
    QFETCH(QString, searchField);
    QFETCH(QString, typed);
    QFETCH(QStringList, commands);
    QFETCH(QString, searchText);

    GridFixture f;
    // A default TFieldRef means the grid has no search field.
    f.grid->setSearchField(searchField.isEmpty() ? TFieldRef() : f.set.field(searchField));
    QTest::keyClicks(f.grid, typed);
    QCOMPARE(f.commands, commands);
    QCOMPARE(f.grid->SearchText(), searchText);
    // Typed characters never reach the parent, whether they ran a command, were searched or were
    // ignored.
    QVERIFY(f.parent.keys.isEmpty());
}

void GridTest::incrementalSearchTakesPlusAsText()
{
    GridFixture f;
    QVERIFY(f.show());
    f.grid->setSearchField(f.set.field(QStringLiteral("NAZOV")));
    // Starting on "Oak" makes the jump back to row 1 visible.
    f.set.setRecNo(5);

    QTest::keyClick(f.grid, 'n');
    QCOMPARE(f.set.recNo(), 1); // "north wall": the first name beginning with n or N
    QTest::keyClick(f.grid, 'o');
    // "no" still matches "north wall", so the row does not move.
    QCOMPARE(f.set.recNo(), 1);
    QTest::keyClick(f.grid, 'Z');
    QCOMPARE(f.set.recNo(), 4); // "nozzle", case ignored
    QCOMPARE(f.grid->Row(), 4);

    // A plus typed now belongs to the search; nothing matches, so the row stays.
    QTest::keyClick(f.grid, '+');
    QCOMPARE(f.grid->SearchText(), QStringLiteral("noZ+"));
    QCOMPARE(f.set.recNo(), 4);
    QVERIFY(f.commands.isEmpty());

    // Once the search ends, the plus inserts again.
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(0, 1));
    QTest::keyClick(f.grid, '+');
    QCOMPARE(f.commands, QStringList{QStringLiteral("insert")});
}

void GridTest::searchTextClearing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("cleared");

    // Paging, moving up or down, Tab, Enter, Insert and Delete all end the search; Left, Right and
    // Backspace keep it.
    for (const char *key : {"Tab", "PageUp", "PageDown", "Home", "End", "Up", "Down", "Enter", "Insert", "Delete"})
        QTest::newRow(key) << QString::fromLatin1(key) << true;
    QTest::newRow("Left keeps it") << QStringLiteral("Left") << false;
    QTest::newRow("Right keeps it") << QStringLiteral("Right") << false;
    QTest::newRow("Backspace keeps it") << QStringLiteral("Backspace") << false;
    QTest::newRow("mouse press on a cell") << QStringLiteral("click") << true;
    QTest::newRow("mouse press on the title") << QStringLiteral("title") << true;
    QTest::newRow("leaving the grid") << QStringLiteral("leave") << true;
}

void GridTest::searchTextClearing()
{
    QFETCH(QString, action);
    QFETCH(bool, cleared);

    GridFixture f;
    QVERIFY(f.show());
    f.grid->setSearchField(f.set.field(QStringLiteral("NAZOV")));
    QTest::keyClicks(f.grid, QStringLiteral("no"));
    QCOMPARE(f.grid->SearchText(), QStringLiteral("no"));

    const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("PageUp"), Qt::Key_PageUp},
        {QStringLiteral("PageDown"), Qt::Key_PageDown},
        {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Insert"), Qt::Key_Insert},
        {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
    };
    if (keys.contains(action)) {
        QTest::keyClick(f.grid, keys.value(action));
    } else if (action == QLatin1String("click")) {
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(2, 3));
    } else if (action == QLatin1String("title")) {
        // A point near the top left of the header, inside the first titles.
        QTest::mouseClick(f.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
    } else {
        // The focus-out event is sent straight to the grid instead of moving focus to another
        // widget.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.grid, &out);
    }
    QCOMPARE(f.grid->SearchText().isEmpty(), cleared);
    // The typed "+" that follows is a command only when the search has ended.
    QTest::keyClick(f.grid, '+');
    QCOMPARE(f.commands.contains(QStringLiteral("insert")), cleared);
}

void GridTest::commandKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("selectMode");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<QStringList>("commands");
    // With -1 the test does not look at whether the parent received the key.
    QTest::addColumn<int>("consumed"); // 1 kept by the grid, 0 passed on, -1 either

    const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier), alt(Qt::AltModifier),
        ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
    const auto cmd = [](const char *c) { return QStringList{QString::fromLatin1(c)}; };
    // Ctrl+Insert and Alt+Insert are kept by the grid even without a handler, while Ctrl+Enter and
    // select-mode Enter without a handler pass on to the parent.
    QTest::newRow("Ctrl+Insert inserts") << int(Qt::Key_Insert) << ctrl << false << true << cmd("insert") << 1;
    QTest::newRow("Ctrl+Insert without a handler is consumed")
        << int(Qt::Key_Insert) << ctrl << false << false << QStringList{} << 1;
    QTest::newRow("Alt+Insert clones") << int(Qt::Key_Insert) << alt << false << true << cmd("clone") << 1;
    QTest::newRow("Alt+Insert without a handler is consumed")
        << int(Qt::Key_Insert) << alt << false << false << QStringList{} << 1;
    QTest::newRow("Shift+Ctrl+Insert does nothing")
        << int(Qt::Key_Insert) << ctrlShift << false << true << QStringList{} << -1;
    QTest::newRow("Ctrl+Delete deletes") << int(Qt::Key_Delete) << ctrl << false << true << cmd("delete") << 1;
    QTest::newRow("Ctrl+Delete without a handler is consumed")
        << int(Qt::Key_Delete) << ctrl << false << false << QStringList{} << 1;
    QTest::newRow("Shift+Ctrl+Delete does nothing")
        << int(Qt::Key_Delete) << ctrlShift << false << true << QStringList{} << -1;
    QTest::newRow("Delete alone does nothing") << int(Qt::Key_Delete) << none << false << true << QStringList{} << -1;
    QTest::newRow("Ctrl+Enter edits") << int(Qt::Key_Return) << ctrl << false << true << cmd("edit") << 1;
    QTest::newRow("Ctrl+Enter edits in select mode too")
        << int(Qt::Key_Return) << ctrl << true << true << cmd("edit") << 1;
    QTest::newRow("Ctrl+Enter without a handler passes on")
        << int(Qt::Key_Return) << ctrl << false << false << QStringList{} << 0;
    // Plain Enter selects only in select mode; outside it the key passes on and runs nothing.
    QTest::newRow("Enter in select mode selects") << int(Qt::Key_Return) << none << true << true << cmd("select") << 1;
    QTest::newRow("keypad Enter in select mode selects")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << true << cmd("select") << 1;
    QTest::newRow("Enter outside select mode does nothing")
        << int(Qt::Key_Return) << none << false << true << QStringList{} << 0;
    QTest::newRow("Enter in select mode without a handler passes on")
        << int(Qt::Key_Return) << none << true << false << QStringList{} << 0;
}

void GridTest::commandKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, selectMode);
    QFETCH(bool, assigned);
    QFETCH(QStringList, commands);
    QFETCH(int, consumed);

    // The assigned column decides whether the fixture connects its recording handlers.
    GridFixture f(assigned);
    QVERIFY(f.show());
    f.grid->setSelectMode(selectMode);
    QTest::keyClick(f.grid, Qt::Key(key), modifiers);
    QCOMPARE(f.commands, commands);
    // Checked only for rows that state whether the key was kept.
    if (consumed >= 0) QCOMPARE(f.parent.keys.isEmpty(), consumed == 1);
}

void GridTest::doubleClick_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("selectMode");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("data cell edits") << QStringLiteral("cell") << false << QStringList{QStringLiteral("edit")};
    QTest::newRow("data cell selects in select mode")
        << QStringLiteral("cell") << true << QStringList{QStringLiteral("select")};
    QTest::newRow("title row runs nothing") << QStringLiteral("title") << false << QStringList{};
    QTest::newRow("title row in select mode runs nothing") << QStringLiteral("title") << true << QStringList{};
    QTest::newRow("below the last row runs nothing") << QStringLiteral("below") << false << QStringList{};
    QTest::newRow("right of the last column runs nothing") << QStringLiteral("right") << false << QStringList{};
}

void GridTest::doubleClick()
{
    QFETCH(QString, where);
    QFETCH(bool, selectMode);
    QFETCH(QStringList, commands);

    GridFixture f;
    QVERIFY(f.show());
    f.grid->setSelectMode(selectMode);
    if (where == QLatin1String("title"))
        QTest::mouseDClick(f.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
    else if (where == QLatin1String("below"))
        QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, QPoint(60, f.grid->viewport()->height() - 3));
    else if (where == QLatin1String("right"))
        QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, QPoint(f.grid->viewport()->width() - 3, 5));
    else
        QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(2, 1));
    QCOMPARE(f.commands, commands);
}

void GridTest::cellDblClickHandlerCancelsTheEdit()
{
    // As the parts grid does with its grain column: the handler acts and cancels the edit.
    GridFixture f;
    QVERIFY(f.show());
    QList<int> clickedIds;
    // The handler receives the double-clicked column and may switch off the automatic edit for
    // that click only.
    connect(f.grid, &TZTDBGrid::CellDblClick, f.grid, [&](TZTDBGrid *g, const TZTColumn &column) {
        clickedIds << column.ID;
        if (column.ID == 5) g->setAutoDblClick(false);
    });
    // Row 1 of column 5, whose handler turns the automatic edit off.
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(1, 5));
    QCOMPARE(clickedIds, QList<int>{5});
    QVERIFY(f.commands.isEmpty());
    QVERIFY(!f.grid->AutoDblClick());

    // Any other column goes on to the edit, and the flag is set again for every double click.
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(1, 3));
    QCOMPARE(clickedIds, (QList<int>{5, 3}));
    QCOMPARE(f.commands, QStringList{QStringLiteral("edit")});
    QVERIFY(f.grid->AutoDblClick());
}

void GridTest::cellTexts()
{
    GridFixture f;
    // A check box column over KR; row 1 holds 1 there.
    f.grid->addColumn(
        {.ID = 7, .Field = f.set.field(QStringLiteral("KR")), .Title = QStringLiteral("chk"), .CheckBox = true});
    // ColGetText takes a logical column index and a row number.
    const auto text = [&](int id, int row) { return f.grid->ColGetText(f.grid->logicalIndexOfId(id), row); };
    QCOMPARE(text(1, 0), QStringLiteral(" Apple")); // left aligned: one space in front
    QCOMPARE(text(0, 0), QStringLiteral("1"));      // right aligned: as it is
    QCOMPARE(text(3, 1), QStringLiteral("200 mm")); // the data set's display text
    QCOMPARE(text(5, 1), QString());                // drawn by the window
    QCOMPARE(text(7, 1), QStringLiteral("1"));      // check box: no indent
    QAbstractItemModel *m = f.grid->model();
    // The check box column gives its value as a check state and no display text.
    QCOMPARE(m->index(1, f.grid->logicalIndexOfId(7)).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m->index(1, f.grid->logicalIndexOfId(7)).data().toString(), QString());
    QCOMPARE(m->index(0, f.grid->logicalIndexOfId(1)).data().toString(), QStringLiteral(" Apple"));
    // The header shows the column's Title.
    QCOMPARE(m->headerData(f.grid->logicalIndexOfId(3), Qt::Horizontal).toString(), QStringLiteral("Dĺžka"));

    // An empty text stays empty.
    f.set.setRecNo(0);
    f.set.edit();
    f.set.setValue(QStringLiteral("NAZOV"), QString());
    f.set.post();
    QCOMPARE(text(1, 0), QString());
}

// A column or search field of another view than the grid's would show or search another view's
// rows by this one's row numbers; the grid refuses it, naming both views.
void GridTest::fieldOfAnotherViewFails()
{
    GridFixture f;
    TMemTable other(QStringLiteral("S"));
    other.addField(QStringLiteral("NAZOV"), QMetaType::QString);
    // Returns the text of the TFieldError that the call throws, or "no error" so that a call that
    // does not throw fails the comparison with a readable value.
    const auto message = [](auto &&call) {
        try {
            call();
        } catch (const TFieldError &e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    const QString expected = QStringLiteral("View I was given the field NAZOV of view S");
    TZTColumn column;
    column.ID = 9;
    column.Field = other.field(QStringLiteral("NAZOV"));
    QCOMPARE(message([&] { f.grid->addColumn(column); }), expected);
    QCOMPARE(message([&] { f.grid->setSearchField(other.field(QStringLiteral("NAZOV"))); }), expected);
    // The refused column is not added, and the refused search field leaves none set.
    QCOMPARE(f.grid->columnCount(), 4);
    QVERIFY(!f.grid->SearchField().isValid());

    // A grid given its data set after its search field checks it then.
    TZTDBGrid grid;
    grid.setSearchField(other.field(QStringLiteral("NAZOV")));
    QCOMPARE(message([&] { grid.setDataSet(&f.set); }), expected);
    QCOMPARE(grid.dataSet(), nullptr);
}

void GridTest::currentRowColourTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("rowSelect");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("currentCell");
    QTest::addColumn<QColor>("colour");

    // When the grid is disabled, grey wins whatever the other three flags are.
    QTest::newRow("disabled") << false << true << true << true << QColor(220, 220, 220);
    QTest::newRow("disabled, cell selection") << false << false << false << false << QColor(220, 220, 220);
    // In row selection, focus alone decides the colour, whatever currentCell is.
    QTest::newRow("rows, focused") << true << true << true << false << QColor(255, 245, 50);
    QTest::newRow("rows, unfocused") << true << true << false << true << QColor(255, 255, 120);
    // In cell selection the current cell takes a deeper shade; the row's other cells, even when
    // focused, share the unfocused row colour.
    QTest::newRow("cells, current cell, focused") << true << false << true << true << QColor(255, 205, 50);
    QTest::newRow("cells, current cell, unfocused") << true << false << false << true << QColor(255, 215, 120);
    QTest::newRow("cells, other cell, focused") << true << false << true << false << QColor(255, 255, 120);
}

void GridTest::currentRowColourTable()
{
    QFETCH(bool, enabled);
    QFETCH(bool, rowSelect);
    QFETCH(bool, focused);
    QFETCH(bool, currentCell);
    QFETCH(QColor, colour);
    // A static function of the four states, so no grid is needed.
    QCOMPARE(TZTDBGrid::CurrentRowColor(enabled, rowSelect, focused, currentCell), colour);
}

void GridTest::currentRowIsPainted_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("programStyle");
    QTest::addColumn<QColor>("colour");
    for (bool programStyle : {false, true}) {
        const char *suffix = programStyle ? ", program style" : "";
        QTest::addRow("focused%s", suffix) << QStringLiteral("focused") << programStyle << QColor(255, 245, 50);
        QTest::addRow("without focus%s", suffix)
            << QStringLiteral("unfocused") << programStyle << QColor(255, 255, 120);
        QTest::addRow("disabled%s", suffix) << QStringLiteral("disabled") << programStyle << QColor(220, 220, 220);
    }
}

void GridTest::currentRowIsPainted()
{
    QFETCH(QString, state);
    QFETCH(bool, programStyle);
    QFETCH(QColor, colour);

    // The style sheet's selection colours must not show through.
    const QString oldSheet = qApp->styleSheet();
    // The current sheet and style are kept so that the program style can be taken off again.
    const QString oldStyle = QApplication::style()->name();
    if (programStyle) ApplyProgramStyle(*qApp);
    // The guard also runs when a QCOMPARE returns early, so a failing row does not leave the
    // program style on for later tests.
    const auto restore = qScopeGuard([&] {
        if (programStyle) {
            qApp->setStyleSheet(oldSheet);
            QApplication::setStyle(QStyleFactory::create(oldStyle));
        }
    });

    GridFixture f;
    QVERIFY(f.show());
    // Row 2, "Nail", is current; row 3 serves as a row that is not.
    f.set.setRecNo(2);
    if (state == QLatin1String("focused")) {
        f.parent.activateWindow();
        f.grid->setFocus();
        QTRY_VERIFY(f.grid->hasFocus());
    } else if (state == QLatin1String("disabled")) {
        f.grid->setEnabled(false);
    } else {
        f.grid->clearFocus();
        QVERIFY(!f.grid->hasFocus());
    }
    // The grab is in device pixels, hence every logical point below is scaled by the image's
    // device pixel ratio.
    const QImage image = f.grid->viewport()->grab().toImage();
    const QRect current = f.grid->visualRect(f.grid->model()->index(2, f.grid->logicalIndexOfId(1)));
    const QRect other = f.grid->visualRect(f.grid->model()->index(3, f.grid->logicalIndexOfId(1)));
    // Near the right end of the name cell, clear of its text.
    const QPoint probe(current.right() - 3, current.center().y());
    QCOMPARE(image.pixelColor(probe * image.devicePixelRatio()), colour);
    // Row 3 must not show the current-row colour.
    QVERIFY(image.pixelColor(QPoint(other.right() - 3, other.center().y()) * image.devicePixelRatio()) != colour);

    // The text of the current row is black, whatever the state.
    bool blackText = false;
    // Searches the first 60 pixels of the name cell for at least one pure black text pixel.
    for (int x = current.left(); x < current.left() + 60 && !blackText; ++x)
        for (int y = current.top(); y <= current.bottom() && !blackText; ++y)
            blackText = image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) == QColor(Qt::black);
    QVERIFY(blackText);
}

void GridTest::ownerDrawnCellsReachTheWindow()
{
    GridFixture f;
    QVERIFY(f.show());
    QSet<int> rowsDrawn;
    // Cells of columns with QuickDraw off are painted by this signal's handler; here only column 5
    // is.
    connect(f.grid, &TZTDBGrid::DrawColumnCell, f.grid,
            [&](QPainter *p, const QRect &rect, const TZTColumn &column, int row, QStyle::State) {
                if (column.ID != 5) return;
                rowsDrawn << row;
                // KR is 1 on odd rows, so row 1 gets a blue square and row 2 does not.
                if (f.set.valueAt(row, QStringLiteral("KR")).toInt())
                    p->fillRect(rect.adjusted(2, 2, -2, -2), Qt::blue);
            });
    const QImage image = f.grid->viewport()->grab().toImage();
    // The grab paints every visible row, and all six fit in the viewport.
    QCOMPARE(rowsDrawn, (QSet<int>{0, 1, 2, 3, 4, 5}));
    const auto centre = [&](int row) { return image.pixelColor(f.cell(row, 5) * image.devicePixelRatio()); };
    QCOMPARE(centre(1), QColor(Qt::blue));
    QVERIFY(centre(2) != QColor(Qt::blue));
}

void GridTest::setColumnTitleById()
{
    GridFixture f;
    // Reordered columns keep their identity.
    f.grid->setLayoutText(QStringLiteral("ID=3;W=80;V=1\r\nID=0;W=35;V=1\r\nID=1;W=150;V=1\r\nID=5;W=35;V=1"));
    f.grid->applyLayout();
    f.grid->SetColumnTitle(3, QStringLiteral("Length"));
    // An ID that no column has changes nothing; the titles below show no "nobody".
    f.grid->SetColumnTitle(42, QStringLiteral("nobody"));
    const QHeaderView *h = f.grid->horizontalHeader();
    // The header's first visual section now shows the new title.
    QCOMPARE(f.grid->model()->headerData(h->logicalIndex(0), Qt::Horizontal).toString(), QStringLiteral("Length"));
    QCOMPARE(f.grid->column(f.grid->logicalIndexOfId(3)).Title, QStringLiteral("Length"));
    QStringList titles;
    // column(i) goes by logical index, so the titles keep their declared order whatever the visual
    // order.
    for (int i = 0; i < f.grid->columnCount(); ++i)
        titles << f.grid->column(i).Title;
    QCOMPARE(titles, (QStringList{QStringLiteral("#"), QStringLiteral("Názov"), QStringLiteral("="),
                                  QStringLiteral("Length")}));
}

void GridTest::layoutRoundTripThroughTextSlot()
{
    GridFixture a;
    QHeaderView *h = a.grid->horizontalHeader();
    // Column 3 moves to the first visual place, column 1 is widened to 222, and column 5 is
    // hidden.
    h->moveSection(h->visualIndex(a.grid->logicalIndexOfId(3)), 0);
    h->resizeSection(a.grid->logicalIndexOfId(1), 222);
    a.grid->setColumnVisible(5, false);
    const QString layout = a.grid->layoutText();
    // One CRLF-separated line per column in visual order; a hidden column keeps its width with
    // V=0.
    QCOMPARE(layout, QStringLiteral("ID=3;W=80;V=1\r\nID=0;W=35;V=1\r\nID=1;W=222;V=1\r\nID=5;W=35;V=0"));

    SaveGridLayout(a.grid, 2);
    // SaveGridLayout stores the layout under number 2 in WindowTexts with "~" in place of each
    // CRLF.
    QCOMPARE(WindowTexts.Text(2), QStringLiteral("ID=3;W=80;V=1~ID=0;W=35;V=1~ID=1;W=222;V=1~ID=5;W=35;V=0"));

    // Kept without applying: the grid stays as it is, but the wheel step is set.
    GridFixture b;
    const QString fresh = b.grid->layoutText();
    LoadGridLayout(b.grid, 2, false);
    QCOMPARE(b.grid->layoutText(), fresh);
    QCOMPARE(b.grid->wheelStep(), 1);

    // Applied, the stored text gives b the same order, width and hidden column as a.
    LoadGridLayout(b.grid, 2, true);
    QCOMPARE(b.grid->layoutText(), layout);
    QVERIFY(b.grid->isColumnHidden(b.grid->logicalIndexOfId(5)));
    QCOMPARE(b.grid->columnWidth(b.grid->logicalIndexOfId(1)), 222);

    // Shown again, a hidden column comes back with its width.
    b.grid->setColumnVisible(5, true);
    // Column 5 comes back at the 35 pixels it had before it was hidden.
    QCOMPARE(b.grid->columnWidth(b.grid->logicalIndexOfId(5)), 35);
}

void GridTest::damagedLayoutLinesAreSkipped()
{
    GridFixture f;
    // "garbage", the unknown ID 77, the non-numeric "ID=x" and the empty line are skipped. ID 1 is
    // kept but its negative width is ignored. ID 5 has no V part and still comes out visible, with
    // width 60.
    f.grid->setLayoutText(QStringLiteral("garbage\r\nID=77;W=50;V=1\r\nID=1;W=-5;V=1\r\nID=x;W=9\r\n\r\nID=5;W=60"));
    f.grid->applyLayout();
    // Column 1 moves to the front with its own width; column 5 follows with its new width.
    QCOMPARE(f.grid->layoutText(), QStringLiteral("ID=1;W=150;V=1\r\nID=5;W=60;V=1\r\nID=0;W=35;V=1\r\nID=3;W=80;V=1"));
    f.grid->setLayoutText(QString());
    f.grid->applyLayout();
    // An empty text changes nothing.
    QCOMPARE(f.grid->layoutText(), QStringLiteral("ID=1;W=150;V=1\r\nID=5;W=60;V=1\r\nID=0;W=35;V=1\r\nID=3;W=80;V=1"));
}

void GridTest::wheelStepOfOneRow()
{
    GridFixture f;
    // 200 more rows give the vertical scroll bar room to move both ways from 50.
    for (int i = 0; i < 200; ++i)
        f.set.appendRow({100 + i, QStringLiteral("Row %1").arg(i), 0, 100});
    // The rows were appended after the fixture opened the set, so it is refreshed before the grid
    // is shown.
    f.set.refresh();
    QVERIFY(f.show());
    QScrollBar *bar = f.grid->verticalScrollBar();
    const auto wheel = [&](int delta) {
        const QPoint pos = f.grid->viewport()->rect().center();
        // A wheel event with only an angle delta, sent straight to the viewport, where wheel
        // scrolling is handled.
        QWheelEvent e(pos, f.grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.grid->viewport(), &e);
    };
    bar->setValue(50);
    // A step of one row per notch, set explicitly rather than left to the default.
    f.grid->setWheelStep(1);
    // A delta of -120 is one notch down, so the scroll bar moves one row forward.
    wheel(-120);
    QCOMPARE(bar->value(), 51);
    wheel(120);
    QCOMPARE(bar->value(), 50);
    // Parts of a notch add up to one row.
    wheel(-60);
    QCOMPARE(bar->value(), 50);
    wheel(-60);
    QCOMPARE(bar->value(), 51);
}

QTEST_MAIN(GridTest)
#include "tst_grid.moc"
