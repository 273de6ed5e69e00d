#pragma once

#include <QDialog>
#include <QPointer>
#include <QStyle>
#include <QUrl>

class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
class TZTDBGrid;
struct TZTColumn;

// The web address a text of the supplier names: http and https as given, a bare host name as
// http; an invalid URL for any other scheme or an empty text.
QUrl WebLinkUrl(const QString &text);

// The rectangle of an item's colour sample in a cell of the items' name column: a tall narrow
// one for a board (type 1), a wide thin one for anything else; right and bottom exclusive.
QRect ColourSampleRect(const QRect &cell, int typ);

// Where the groups grid draws a group's type symbol in its cell: 16 by 16 at the right.
QRect GroupSymbolRect(const QRect &cell);

// The stock browser: the supplier, the stock groups and the items of the current group, from
// the data module's stock tables; in select mode it returns the chosen item as the current row
// of S.
class TSkl : public QDialog
{
    Q_OBJECT
public:
    explicit TSkl(QWidget *parent = nullptr);
    ~TSkl() override;

    bool CheckDupl = false;
    // Keys of the group and the item the timer last saw.
    int TimSSk = 0;
    int TimS = 0;

    // When the stock list was downloaded or last changed, in the user's date format; empty when
    // there is no list. The About box shows it too.
    static QString ListDate();

    // Puts the browser into select mode: the select button shows and Enter or a double click
    // on an item chooses it.
    void setSelectMode();

public Q_SLOTS:
    void BSelClick();
    // One tick of the picture timer; public so that tests and benchmarks can run it directly.
    void TimTimer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void FormCreate();
    void FormClose();
    void showItem();
    void GSDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row);
    void GSkDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row);
    void LEClick();
    void LWClick();
    void minimizeProgram();
    void fitItemColumns();
    bool hasDuplicate() const;
    void fitContacts();
    void drawContactSymbols();

    QLabel *Logo = nullptr, *LDod = nullptr;
    QWidget *PanKont = nullptr;
    QLabel *LT = nullptr, *LE = nullptr, *LW = nullptr;
    QLabel *LDate = nullptr;
    QSplitter *Spl = nullptr;
    QWidget *PanSk = nullptr, *PanR = nullptr;
    TZTDBGrid *GSk = nullptr, *GS = nullptr;
    QLabel *ImgS = nullptr, *LNaz = nullptr, *LKod = nullptr;
    QPlainTextEdit *LPop = nullptr;
    QPushButton *BSel = nullptr;
    QTimer *Tim = nullptr;
    QPointer<QWidget> m_restoreWatch; // the program window whose restore brings the browser back
    bool m_closed = false;
    bool m_fitting = false;
};

// Opens the stock browser to choose an item: only groups of type Typ (all when below 1), first
// on the group of the item with code Kod (none when empty), refusing an item the current job
// already holds when CheckDupl. True when an item was chosen: it is the current row of S.
bool SelectStock(int Typ, const QString &Kod, bool CheckDupl);
