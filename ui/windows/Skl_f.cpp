/*
 * Builds and runs the stock browser. A supplier band shows a logo, address and contacts; below it,
 * a grid of stock groups sits beside a grid of the current group's items, with the selected item's
 * picture, name, code and description above the items. The grids read Tab->SSk and Tab->S. The
 * labels follow S through its currentChanged and rowsReset signals, while a 100 ms timer reloads
 * the picture only when S's key changes. FormCreate loads the grid layouts and splitter width, and
 * FormClose, run once from done, stores them. SelectStock opens the browser in select mode,
 * positions both data sets on a given code and reports whether an item was accepted.
 */
#include "ui/windows/Skl_f.h"

#include "core/app/Busy.h"
#include "core/app/Msg.h"
#include "core/data/Placement.h"
#include "core/data/Tab_f.h"
#include "core/output/Email.h"
#include "core/picture/BlobPicture.h"
#include "core/picture/ImageList.h"
#include "core/stock/StockListTime.h"
#include "ui/app/WindowPlacement.h"
#include "ui/controls/PictureLabel.h"
#include "ui/controls/ZTGrid.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace
{
constexpr int HoverTag = 9;
constexpr int SymTypeBase = 25; // IL16: 26 sheet material, 28 edging strip
constexpr int SymPhone = 155;   // IL16 contact symbols
constexpr int SymEmail = 156;
constexpr int SymWeb = 157;
constexpr int GlyphSelect24 = 41; // IL24
constexpr int GroupPanelMinimum = 150;
constexpr int ItemNameMinimum = 60;

enum GSkColumn { GSkNazov = 0 };
enum GSColumn { GSKod = 0, GSNazov, GSWT };

// Unpacks an int laid out as 0x00BBGGRR, with red in the low byte. For 0x00FF8000, red is 0x00,
// green 0x80 and blue 0xFF.
QColor fromWindowsColor(int c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

TZTColumn column(int id, const TFieldRef &field, int width)
{
    TZTColumn c;
    c.ID = id;
    c.Field = field;
    c.Width = width;
    return c;
}

// Makes a plain-text contact label; only the clickable ones get a pointing-hand cursor.
QLabel *link(QWidget *parent, const char *name, bool clickable)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    if (clickable) l->setCursor(Qt::PointingHandCursor);
    return l;
}
} // namespace

QUrl WebLinkUrl(const QString &text)
{
    // Surrounding blanks are ignored, and an empty or blank text gives an invalid QUrl.
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // A scheme is letters before a colon that no port number follows ("host:8080" has none).
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch m = scheme.match(t);
    QUrl url;
    if (m.hasMatch()) {
        const QString s = m.captured(1).toLower();
        // Any explicit scheme other than http or https is refused, so mailto:, file: and the like
        // never open.
        if (s != QLatin1String("http") && s != QLatin1String("https")) return {};
        url = QUrl(t, QUrl::StrictMode);
    } else {
        // Text without a scheme, including host:port forms, is taken as an http address.
        url = QUrl(QStringLiteral("http://") + t, QUrl::StrictMode);
    }
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url;
}

QRect ColourSampleRect(const QRect &cell, int typ)
{
    // right and bottom are one past the cell, so the corners below sit 3 or 6 pixels inside it.
    // For a cell at 0,0 sized 125 by 22, typ 1 gives a 24 by 16 sample from x 98, and any other
    // typ gives a 36 by 10 sample from x 83.
    const int right = cell.x() + cell.width(), top = cell.y(), bottom = cell.y() + cell.height();
    if (typ == 1) return QRect(QPoint(right - 27, top + 3), QPoint(right - 3 - 1, bottom - 3 - 1));
    return QRect(QPoint(right - 42, top + 6), QPoint(right - 6 - 1, bottom - 6 - 1));
}

QRect GroupSymbolRect(const QRect &cell)
{
    // The 16-pixel square ends 5 pixels in from the cell's right edge, inside the 21 + 3 the
    // groups' name column keeps free as TextReserve.
    return QRect(cell.x() + cell.width() - 21, cell.y() + 3, 16, 16);
}

// ---------------------------------------------------------------------------------------------

TSkl::TSkl(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Skl"));
    setProperty("tag", HoverTag);
    buildUi();
    // Its own rules (the main window's bold form font would otherwise carry over), set once the
    // widgets exist: a widget made under a style sheet, or a grid given its model and columns under
    // one, is styled over and over. The font rule names only the widgets that show text.
    setStyleSheet(QStringLiteral(
        "QLabel, QAbstractItemView, QPlainTextEdit { font-family: \"DejaVu Sans\"; font-weight: normal; }"
        "#PanR { background: #F0F0F0; }"
        "#LNaz { font-size: 21px; font-weight: 600; }"
        "#LKod { font-size: 16px; font-weight: 600; }"
        "#LE, #LW { color: #0645ad; text-decoration: underline; }"
        "QTableView { gridline-color: silver; }"));
    retranslateUi();

    // The timer polls the items set; it starts only after FormCreate has restored the window and
    // filled the band.
    Tim = new QTimer(this);
    Tim->setObjectName(QStringLiteral("Tim"));
    Tim->setInterval(100);
    connect(Tim, &QTimer::timeout, this, &TSkl::TimTimer);

    FormCreate();
    Tim->start();
}

TSkl::~TSkl()
{
    // The program window outlives this dialog, so the filter that minimizeProgram put on it is
    // removed here if restoring has not removed it already.
    if (m_restoreWatch) m_restoreWatch->removeEventFilter(this);
}

void TSkl::buildUi()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(784, 491);
    // The minimum width is the groups' minimum plus the items panel's 400 plus 24, which is 574 by
    // 400.
    setMinimumSize(GroupPanelMinimum + 400 + 24, 400);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(8, 16, 8, 8);
    main->setSpacing(8);

    // Supplier band.
    auto *PanViz = new QFrame(this);
    PanViz->setObjectName(QStringLiteral("PanViz"));
    // The fixed 106 fits the 90-high logo inside the band's 8-pixel margins.
    PanViz->setFixedHeight(106);
    PanViz->setFrameShape(QFrame::StyledPanel);
    auto *band = new QHBoxLayout(PanViz);
    band->setContentsMargins(8, 8, 8, 8);
    band->setSpacing(12);
    Logo = new QLabel(PanViz);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setFixedSize(119, 90);
    Logo->setAlignment(Qt::AlignCenter);
    LDod = new QLabel(PanViz);
    LDod->setObjectName(QStringLiteral("LDod"));
    LDod->setTextFormat(Qt::PlainText);
    LDod->setWordWrap(true);
    LDod->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The Ignored width lets a long address wrap instead of widening the band.
    LDod->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PanKont = new QWidget(PanViz);
    PanKont->setObjectName(QStringLiteral("PanKont"));
    auto *kont = new QGridLayout(PanKont);
    kont->setContentsMargins(0, 0, 0, 0);
    kont->setHorizontalSpacing(6);
    LT = link(PanKont, "LT", false);
    LE = link(PanKont, "LE", true);
    LW = link(PanKont, "LW", true);
    // The panel draws the contact symbols into cells of their size (drawContactSymbols): three
    // widgets fewer to make and style at each open. The contacts' rows keep their height; the
    // date's row takes what the band leaves.
    const QList<QLabel *> rows = {LT, LE, LW};
    for (int r = 0; r < rows.size(); ++r) {
        kont->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Fixed), r, 0);
        kont->addWidget(rows[r], r, 1);
    }
    // The row under the three contacts stretches; the date sits in it across both columns.
    kont->setRowStretch(int(rows.size()), 1);
    LDate = new QLabel(PanKont);
    LDate->setObjectName(QStringLiteral("LDate"));
    LDate->setTextFormat(Qt::PlainText);
    kont->addWidget(LDate, int(rows.size()), 0, 1, 2);
    // Clicks on the e-mail and web labels reach LEClick and LWClick through eventFilter.
    LE->installEventFilter(this);
    LW->installEventFilter(this);
    band->addWidget(Logo);
    band->addWidget(LDod, 1);
    band->addWidget(PanKont);
    main->addWidget(PanViz);

    // Groups at the left, the items of the current group at the right.
    Spl = new QSplitter(Qt::Horizontal, this);
    Spl->setObjectName(QStringLiteral("Spl"));
    Spl->setChildrenCollapsible(false);
    PanSk = new QWidget(Spl);
    PanSk->setObjectName(QStringLiteral("PanSk"));
    PanSk->setMinimumWidth(GroupPanelMinimum);
    auto *sk = new QVBoxLayout(PanSk);
    sk->setContentsMargins(0, 0, 0, 0);
    GSk = new TZTDBGrid(PanSk);
    GSk->setObjectName(QStringLiteral("GSk"));
    sk->addWidget(GSk);

    PanR = new QWidget(Spl);
    PanR->setObjectName(QStringLiteral("PanR"));
    PanR->setAttribute(Qt::WA_StyledBackground);
    PanR->setMinimumWidth(400);
    auto *r = new QVBoxLayout(PanR);
    r->setContentsMargins(4, 0, 0, 0);
    r->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    auto *frame = new QFrame(PanR);
    frame->setObjectName(QStringLiteral("ImgFrame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFixedSize(143, 110);
    ImgS = new QLabel(frame);
    ImgS->setObjectName(QStringLiteral("ImgS"));
    ImgS->setGeometry(5, 5, 133, 100);
    ImgS->setAlignment(Qt::AlignCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    LNaz = new QLabel(PanR);
    LNaz->setObjectName(QStringLiteral("LNaz"));
    LNaz->setTextFormat(Qt::PlainText);
    LNaz->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LKod = new QLabel(PanR);
    LKod->setObjectName(QStringLiteral("LKod"));
    LKod->setTextFormat(Qt::PlainText);
    LKod->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LPop = new QPlainTextEdit(PanR);
    LPop->setObjectName(QStringLiteral("LPop"));
    LPop->setReadOnly(true);
    LPop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LPop->setProperty("tag", HoverTag);
    texts->addWidget(LNaz);
    texts->addWidget(LKod);
    texts->addWidget(LPop, 1);
    BSel = new QPushButton(PanR);
    BSel->setObjectName(QStringLiteral("BSel"));
    BSel->setIcon(QIcon(ImageLists::IL24()->pixmap(GlyphSelect24)));
    BSel->setIconSize(QSize(24, 24));
    BSel->setFixedSize(51, 110);
    BSel->setAutoDefault(false);
    // BSel stays hidden until setSelectMode; when the browser only shows the stock, there is
    // nothing to pick.
    BSel->hide();
    connect(BSel, &QPushButton::clicked, this, &TSkl::BSelClick);
    top->addWidget(frame);
    top->addLayout(texts, 1);
    top->addWidget(BSel);
    auto *topBox = new QWidget(PanR);
    topBox->setFixedHeight(110);
    // The top row's fixed 110 matches the picture frame and the select button.
    topBox->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    r->addWidget(topBox);
    GS = new TZTDBGrid(PanR);
    GS->setObjectName(QStringLiteral("GS"));
    r->addWidget(GS, 1);
    Spl->addWidget(PanSk);
    Spl->addWidget(PanR);
    Spl->setStretchFactor(0, 0);
    Spl->setStretchFactor(1, 1);
    // The groups get 175, and the items get the rest of the 784 default width less 16 of side
    // margins, which is 593.
    Spl->setSizes({175, 784 - 16 - 175});
    main->addWidget(Spl, 1);

    const TStockGroupFields &groups = Tab->Fields.SSk;
    const TStockItemFields &items = Tab->Fields.S;
    GSk->setDataSet(Tab->SSk);
    TZTColumn groupName = column(GSkNazov, groups.Nazov, 169);
    groupName.TextReserve = 21 + 3; // the type symbol and a gap before it
    GSk->setColumns({groupName});
    GSk->setSearchField(groups.Nazov);
    GS->setDataSet(Tab->S);
    TZTColumn wt = column(GSWT, items.WT, 123);
    wt.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    GS->setColumns({column(GSKod, items.Kod, 125), column(GSNazov, items.Nazov, 324), wt});
    GS->setSearchField(items.Nazov);
    for (TZTDBGrid *g : {GSk, GS}) {
        g->setProperty("tag", HoverTag);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setMinimumSectionSize(32);
    }
    GSk->horizontalHeader()->setStretchLastSection(true);
    // Viewport resizes reach fitItemColumns through eventFilter, and header section resizes reach
    // it through sectionResized.
    GS->viewport()->installEventFilter(this);
    PanKont->installEventFilter(this);
    connect(GS->horizontalHeader(), &QHeaderView::sectionResized, this, &TSkl::fitItemColumns);
    connect(GS, &TZTDBGrid::DrawColumnCell, this,
            [this](QPainter *p, const QRect &rc, const TZTColumn &c, int row, QStyle::State) {
                GSDrawColumnCell(p, rc, c, row);
            });
    connect(GSk, &TZTDBGrid::DrawColumnCell, this,
            [this](QPainter *p, const QRect &rc, const TZTColumn &c, int row, QStyle::State) {
                GSkDrawColumnCell(p, rc, c, row);
            });
    connect(GS, &TZTDBGrid::ZTSelect, this, &TSkl::BSelClick);
    // Both signals keep the name, code and description in step with the current item; TimTimer
    // handles the picture.
    connect(Tab->S, &TDataSet::currentChanged, this, &TSkl::showItem);
    connect(Tab->S, &TDataSet::rowsReset, this, &TSkl::showItem);
    // Fills the labels for whatever row is current when the dialog opens.
    showItem();
}

void TSkl::retranslateUi()
{
    setWindowTitle(tr("Materiál"));
    GSk->SetColumnTitle(GSkNazov, tr("Skupina"));
    GS->SetColumnTitle(GSKod, tr("Kód"));
    GS->SetColumnTitle(GSNazov, tr("Názov"));
    GS->SetColumnTitle(GSWT, tr("Hrúbka"));
    BSel->setToolTip(tr("Vyber materiál"));
    LDate->setText(ListDate());
    // The date's width counts toward the contacts panel's width, so the panel is refit after the
    // text changes.
    fitContacts();
}

QString TSkl::ListDate()
{
    const StockListTime list = ReadStockListTime(StockFileName);
    // An invalid time leaves the date line empty.
    if (!list.time.isValid()) return {};
    const QString when = QLocale().toString(list.time.toLocalTime(), QLocale::ShortFormat);
    return list.downloaded ? tr("Zoznam materiálu stiahnutý %1").arg(when)
                           : tr("Zoznam materiálu zmenený %1").arg(when);
}

void TSkl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    // Minimizing this modal dialog minimizes the program window instead.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) minimizeProgram();
    QDialog::changeEvent(event);
}

void TSkl::FormCreate()
{
    // When NacitajOkno returns true, the grids' saved layouts are applied, along with the groups
    // panel width that FormClose stored under index 1.
    if (NacitajOkno(this)) {
        LoadGridLayout(GSk, 1, true);
        LoadGridLayout(GS, 2, true);
        const int width = WindowData.Integer(1);
        // A stored width at or below the groups' minimum, 0 included, is ignored; the items side
        // keeps at least its 400.
        if (width > GroupPanelMinimum) {
            const int total = Spl->sizes().value(0) + Spl->sizes().value(1);
            Spl->setSizes({width, qMax(400, total - width)});
        }
    }
    const TSupplierFields &supplier = Tab->Fields.Dod;
    // Without an active, non-empty supplier set, every field shows empty and no logo is loaded.
    const bool hasSupplier = Tab->Dod->isActive() && !Tab->Dod->isEmpty();
    if (hasSupplier) LoadPictureFromBlob(supplier.Logo, Logo, true);
    LDod->setText(hasSupplier ? supplier.Adresa.asString() : QString());
    LT->setText(hasSupplier ? supplier.Tel.asString() : QString());
    LE->setText(hasSupplier ? supplier.Em.asString() : QString());
    LW->setText(hasSupplier ? supplier.WWW.asString() : QString());
    fitContacts();
}

// The contacts take the width of their longest line; the list's date runs under the symbols too.
void TSkl::fitContacts()
{
    int widest = 0;
    for (QLabel *l : {LT, LE, LW}) {
        l->ensurePolished();
        // 38 leaves room for the symbol column beside each contact label.
        widest = qMax(widest, l->fontMetrics().horizontalAdvance(l->text()) + 38);
    }
    LDate->ensurePolished();
    widest = qMax(widest, LDate->fontMetrics().horizontalAdvance(LDate->text()) + 16);
    PanKont->setFixedWidth(widest);
}

void TSkl::FormClose()
{
    // Both stores are cleared first, so only what is set below is saved with this window.
    WindowData.clear();
    WindowTexts.clear();
    SaveGridLayout(GSk, 1);
    SaveGridLayout(GS, 2);
    WindowData.SetInteger(1, PanSk->width());
    UlozOkno(this);
}

void TSkl::done(int result)
{
    // m_closed runs the close work once however often done is called, and it stops the timer's
    // guard from restarting the timer.
    if (!m_closed) {
        m_closed = true;
        Tim->stop();
        FormClose();
    }
    QDialog::done(result);
}

void TSkl::setSelectMode()
{
    BSel->show();
    GS->setSelectMode(true);
}

void TSkl::showItem()
{
    const TStockItemFields &item = Tab->Fields.S;
    // An inactive or empty items set clears all three labels.
    const bool any = Tab->S->isActive() && !Tab->S->isEmpty();
    LNaz->setText(any ? item.Nazov.asString() : QString());
    LKod->setText(any ? item.Kod.asString() : QString());
    LPop->setPlainText(any ? item.Popis.asString() : QString());
}

void TSkl::TimTimer()
{
    // The timer is stopped during the tick, and the guard restarts it on every exit unless the
    // dialog has closed meanwhile.
    Tim->stop();
    const auto restart = qScopeGuard([this] {
        if (!m_closed) Tim->start();
    });
    TimSSk = Tab->SSk->key();
    const int s = Tab->S->key();
    // Only a changed item key reloads the picture; key 0 clears it and loads nothing.
    if (s == TimS) return;
    TimS = s;
    ImgS->clear();
    if (s != 0) LoadPictureFromBlob(Tab->Fields.S.Img, ImgS, false);
}

bool TSkl::hasDuplicate() const
{
    // The current job's materials are the rows of ZK; codes are compared as stored, without
    // the blanks a fixed-length column pads them with.
    const TStockItemFields &item = Tab->Fields.S;
    const TMaterialFields &material = Tab->Fields.ZK;
    const int typ = item.Typ.asInt();
    const QString kod = item.Kod.asString();
    // Only trailing blanks go: " A1" and "A1" still differ, while "A1  " and "A1" match.
    auto trimmed = [](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return s;
    };
    // A match needs the same type and the same trimmed code, and one matching row is enough.
    for (int r = 0, n = Tab->ZK->recordCount(); r < n; ++r)
        if (material.TYP.intAt(r) == typ && trimmed(material.KOD.stringAt(r)) == trimmed(kod)) return true;
    return false;
}

void TSkl::BSelClick()
{
    // With no items there is nothing to select, and the dialog stays open.
    if (Tab->S->isEmpty()) return;
    // The caller decides through CheckDupl whether duplicates are checked. A duplicate shows a
    // message and keeps the dialog open.
    if (CheckDupl && hasDuplicate()) {
        ShowMsg(tr("Tento materiál sa už v zákazke nachádza !", "IDS_1"));
        return;
    }
    accept();
}

void TSkl::keyPressEvent(QKeyEvent *event)
{
    // Escape rejects at once.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter belongs to the items grid (select), not to a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

void TSkl::GSDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row)
{
    TDataSet *S = Tab->S;
    // Only the name column gets a colour sample, and only for rows that exist in S.
    if (column.ID != GSNazov || S->isEmpty() || row < 0 || row >= S->recordCount()) return;
    // save and restore keep the pen, brush and hint changes out of the grid's own painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, 0));
    const TStockItemFields &item = Tab->Fields.S;
    painter->setBrush(fromWindowsColor(item.Color.intAt(row)));
    const QRect sample = ColourSampleRect(rect, item.Typ.intAt(row));
    // drawRect's outline covers one pixel more than the rectangle each way.
    painter->drawRect(QRect(sample.topLeft(), QSize(sample.width() - 1, sample.height() - 1)));
    painter->restore();
}

void TSkl::GSkDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row)
{
    TDataSet *SSk = Tab->SSk;
    if (column.ID != GSkNazov || SSk->isEmpty() || row < 0 || row >= SSk->recordCount()) return;
    const QRect symbol = GroupSymbolRect(rect);
    // The group's Typ is added to SymTypeBase to pick its IL16 symbol.
    ImageLists::IL16()->draw(*painter, symbol.x(), symbol.y(), SymTypeBase + Tab->Fields.SSk.Typ.intAt(row));
}

// The items grid shares its width out as the groups grid does: the name takes what the code and
// the thickness leave, so that no column hides behind a horizontal scroll bar.
void TSkl::fitItemColumns()
{
    QHeaderView *h = GS->horizontalHeader();
    // The name column takes the remaining width. If it is missing or hidden, the column at the
    // last header position takes it.
    int taker = GS->logicalIndexOfId(GSNazov);
    // Until the window is laid out the grid has a width of its own: the stored columns would be
    // squeezed into it, and stored so at the next close.
    if (m_fitting || h->count() == 0 || !GS->isVisible()) return;
    if (taker < 0 || h->isSectionHidden(taker)) taker = h->logicalIndex(h->count() - 1);
    // m_fitting keeps the resizeSection calls below, which emit sectionResized, from re-entering
    // this method.
    m_fitting = true;
    const auto done = qScopeGuard([this] { m_fitting = false; });
    const int available = GS->viewport()->width();
    QVector<int> others;
    int othersWidth = 0;
    for (int i = 0; i < h->count(); ++i) {
        if (i == taker || h->isSectionHidden(i)) continue;
        others << i;
        othersWidth += h->sectionSize(i);
    }
    // The name keeps 60 pixels, or a third of the width when that is less. With 300 available,
    // room is 240. The code and thickness columns, at 125 and 123, sum to 248, so they scale by
    // 240/248 to 120 and 119, and the name gets 61.
    const int room = available - qMin(ItemNameMinimum, available / 3);
    if (othersWidth > room && othersWidth > 0) {
        // Too wide for the window now: the other columns give way in proportion.
        const double scale = double(qMax(room, 0)) / othersWidth;
        othersWidth = 0;
        for (int i : std::as_const(others)) {
            const int width = qMax(h->minimumSectionSize(), int(h->sectionSize(i) * scale));
            h->resizeSection(i, width);
            othersWidth += width;
        }
    }
    // The taker fills what is left, never below the header's minimum section size of 32.
    h->resizeSection(taker, qMax(h->minimumSectionSize(), available - othersWidth));
}

bool TSkl::eventFilter(QObject *watched, QEvent *event)
{
    // The symbols are drawn on PanKont's paint event, each into the spacer cell beside its label.
    if (watched == PanKont && event->type() == QEvent::Paint) drawContactSymbols();
    if (watched == GS->viewport() && event->type() == QEvent::Resize) fitItemColumns();
    // A left-button release on a contact label counts as its click.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == LE) LEClick();
        if (watched == LW) LWClick();
    }
    // The program window comes back from the task bar: the browser comes back in front of it.
    if (watched == m_restoreWatch && event->type() == QEvent::WindowStateChange &&
        !static_cast<QWidget *>(watched)->isMinimized()) {
        m_restoreWatch->removeEventFilter(this);
        m_restoreWatch = nullptr;
        // The call is deferred to the event loop, so the program window finishes restoring before
        // the dialog is brought in front of it.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
    }
    // Every event goes on its normal way; the filter only watches.
    return QDialog::eventFilter(watched, event);
}

void TSkl::drawContactSymbols()
{
    const auto *grid = static_cast<QGridLayout *>(PanKont->layout());
    QPainter painter(PanKont);
    const int symbols[] = {SymPhone, SymEmail, SymWeb}; // beside LT, LE, LW
    for (int r = 0; r < 3; ++r) {
        // Column 0 of rows 0 to 2 holds the 16 by 16 spacers set up in buildUi.
        const QRect cell = grid->itemAtPosition(r, 0)->geometry();
        painter.drawPixmap(cell.topLeft(), ImageLists::IL16()->pixmap(symbols[r]));
    }
}

void TSkl::LEClick()
{
    // An empty address does nothing.
    if (LE->text().isEmpty()) return;
    OdosliEmail(QString(), QString(), LE->text(), QString());
}

void TSkl::LWClick()
{
    const QUrl url = WebLinkUrl(LW->text());
    // Text that WebLinkUrl refuses opens nothing.
    if (url.isValid()) QDesktopServices::openUrl(url);
}

// Minimizing the modal browser minimizes the whole program; restoring the program brings the
// browser back in front of it.
void TSkl::minimizeProgram()
{
    QWidget *program = parentWidget() ? parentWidget()->window() : nullptr;
    // Nothing happens without a parent window, or when the program is already minimized.
    if (!program || program->isMinimized()) return;
    // Only one window is watched at a time, so an earlier watch is replaced.
    if (m_restoreWatch) m_restoreWatch->removeEventFilter(this);
    m_restoreWatch = program;
    program->installEventFilter(this);
    program->showMinimized();
}

// ---------------------------------------------------------------------------------------------

bool SelectStock(int Typ, const QString &Kod, bool CheckDupl)
{
    // From the command until the browser shows: going through a large list takes a moment.
    auto busy = std::make_unique<BusyCursor>();
    // The active window becomes the parent, and its top-level window is what minimizeProgram
    // minimizes.
    TSkl skl(QApplication::activeWindow());
    skl.setSelectMode();
    skl.CheckDupl = CheckDupl;

    TDataSet *SSk = Tab->SSk, *S = Tab->S;
    const TStockItemFields &item = Tab->Fields.S;
    // A Typ of 1 or more limits the groups to that type; anything less clears the filter.
    if (Typ >= 1)
        SSk->setFilter(Tab->Fields.SSk.Typ, Typ);
    else
        SSk->setFilter(QString(), QVariant());
    SSk->refresh();
    if (!Kod.isEmpty()) {
        // The item is looked for among all items, then shown in its group.
        S->setMaster(nullptr, QString());
        S->refresh();
        const bool found = S->locate(item.Kod, Kod);
        // The item's group and key are taken while it is current, before S is tied back to the
        // groups.
        const int group = found ? item.pcSSk.asInt() : 0;
        const int key = found ? S->key() : 0;
        S->setMaster(item.pcSSk, Tab->Fields.SSk.pc);
        // The group is made current before S is refreshed, so that S then holds that group's items
        // and the item can be found among them.
        if (found) TTab::FindPC(group, SSk);
        S->refresh();
        if (found) TTab::FindPC(key, S);
    } else {
        // Without a code, the first group and its first item become current.
        SSk->first();
        S->refresh();
        S->first();
    }
    // The timer fires only once exec's event loop runs, so the busy cursor lasts until the dialog
    // is up.
    QTimer::singleShot(0, &skl, [&busy] { busy.reset(); });
    return skl.exec() == QDialog::Accepted;
}
