#include "ui/windows/Pl_f.h"
#include "ui/app/WindowPlacement.h"
#include "ui/controls/LookupCombo.h"

#include "core/app/ErrorText.h"
#include "core/app/Msg.h"
#include "core/data/JobCommands.h"
#include "core/data/JobPlanFollower.h"
#include "core/data/JobPlanInput.h"
#include "core/data/JobTotals.h"
#include "core/data/JobWatch.h"
#include "core/data/Placement.h"
#include "core/data/Tab_f.h"
#include "core/output/FileError.h"
#include "core/output/Report.h"
#include "core/picture/ImageList.h"
#include "core/picture/PartPicture.h"
#include "core/stock/Sklad.h"
#include "core/units/Basic.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/controls/ZTGrid.h"
#include "ui/editors/EI_f.h"
#include "ui/editors/EZV_f.h"
#include "ui/editors/EZ_f.h"
#include "ui/windows/About_f.h"
#include "ui/windows/BoardSize_f.h"
#include "ui/windows/Export.h"
#include "ui/windows/LabelPreview.h"
#include "ui/windows/OrderChecksText.h"
#include "ui/windows/OrderHistory.h"
#include "ui/windows/PartCsvExport.h"
#include "ui/windows/PartImport.h"
#include "ui/windows/PlanWindow.h"
#include "ui/windows/ReportPreview.h"
#include "ui/windows/Skl_f.h"
#include "ui/windows/Stp_f.h"

#include <QApplication>

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cerrno>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Widgets with this tag take the focus when the mouse moves over them.
constexpr int HoverTag = 9;
constexpr int StockMarkSize = 9;
const QColor StockMarkColour(0xD0, 0x20, 0x20);

// Pictures of the shared image lists.
constexpr int SymNote = 11;     // IL16
constexpr int SymTypeBase = 25; // IL16: 26 sheet material, 28 edging strip
constexpr int SymGrain = 61;    // IL16
constexpr int GlyphNew16 = 150; // IL16 button glyphs
constexpr int GlyphEdit16 = 151;
constexpr int GlyphDelete16 = 152;
constexpr int GlyphSettings16 = 153;
constexpr int GlyphAbout16 = 154;
constexpr int GlyphNew24 = 96; // IL24 button glyphs
constexpr int GlyphClone24 = 97;
constexpr int GlyphEdit24 = 98;
constexpr int GlyphDelete24 = 99;
constexpr int GlyphPrint32 = 6; // IL32 button glyphs
constexpr int GlyphExport32 = 7;

// Grid column identities.
enum ZKColumn { ZKTyp = 0, ZKKod, ZKNazov, ZKWT, ZKKs, ZKPlDl, ZKDosky, ZKVyt, ZKCena };
enum IColumn { IPcx = 0, IKod, INazov, IL, IW, IKr, IKs, IxMat };

// The widest texts of the plan's columns: a board used in full, a material of a million less a
// cent in a three-letter currency, one without a price and one beyond any amount.
TJobPlanTexts widestPlanTexts()
{
    TPlanTotals totals;
    totals.job = 1;
    JobPlanMaterial board;
    board.key = 1;
    board.plan.boards.resize(1);
    board.plan.usedArea = board.plan.boardsArea = 1;
    totals.plan.materials.push_back(board);
    totals.cost.materials = {{1, MaterialCost::Priced, 99'999'999, u"EUR"_s},
                             {2, MaterialCost::NoPrice, 0, {}},
                             {3, MaterialCost::Overflow, 0, {}}};
    return TJobPlanFollower::Texts(totals);
}

// A colour stored the Windows way: red in the low byte.
QColor fromWindowsColor(int c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

QIcon glyph(TImageList *list, int index)
{
    return QIcon(list->pixmap(index));
}

QToolButton *toolButton(const char *name, QWidget *parent, int w, int h, const QIcon &icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(w, h);
    b->setIcon(icon);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

constexpr QKeyCombination PrintKey = Qt::CTRL | Qt::Key_P;
constexpr QKeyCombination ExportKey = Qt::CTRL | Qt::Key_S;
constexpr QKeyCombination LabelsKey = Qt::CTRL | Qt::Key_L;
constexpr QKeyCombination CsvKey = Qt::CTRL | Qt::SHIFT | Qt::Key_S;
constexpr QKeyCombination PlanKey = Qt::CTRL | Qt::Key_R;

// The tooltip names the button's shortcut in the words of the active language ("Strg" for Ctrl).
void setToolTipWithKey(QAbstractButton *button, const QString &text)
{
    button->setToolTip(text + u" ["_s + button->shortcut().toString(QKeySequence::NativeText) + u']');
}

TZTColumn column(int id, const TFieldRef &field, int width, Qt::Alignment title, Qt::Alignment cell)
{
    TZTColumn c;
    c.ID = id;
    c.Field = field;
    c.Width = width;
    c.TitleAlignment = title | Qt::AlignVCenter;
    c.Alignment = cell | Qt::AlignVCenter;
    return c;
}

// The part editor on the pending row of I; it stores or cancels the row itself.
void runPartEditor(TPl *pl)
{
    TEI editor(pl);
    editor.exec();
    // Nothing stays pending however the editor ended.
    if (Tab->I->isEditing()) Tab->I->cancel();
}

// The right and bottom edges of a cell as the drawing rules count them: just past the cell.
int rightOf(const QRect &r)
{
    return r.x() + r.width();
}
int bottomOf(const QRect &r)
{
    return r.y() + r.height();
}
} // namespace

TPl::TPl(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Pl"));
    setProperty("tag", HoverTag);
    buildUi();
    setupGrids();
    retranslateUi();

    Tim = new QTimer(this);
    Tim->setObjectName(QStringLiteral("Tim"));
    Tim->setInterval(100);
    connect(Tim, &QTimer::timeout, this, &TPl::TimTimer);
    m_plan = new TJobPlanFollower(*Tab, this);
    connect(m_plan, &TJobPlanFollower::updated, this, &TPl::ShowPlanTotals);
    m_plan->schedule();

    FormCreate();
    m_watch = new TJobWatch(*Tab, this);
    connect(m_watch, &TJobWatch::reread, this, &TPl::watchRereadViews);
    connect(m_watch, &TJobWatch::jobDeleted, this, &TPl::watchJobDeleted);
    qApp->installEventFilter(this);
    Tim->start();
}

TPl::~TPl()
{
    qApp->removeEventFilter(this);
}

void TPl::buildUi()
{
    // Wide enough for every column of the materials grid, the plan's included.
    resize(1000, 532);
    setMinimumSize(700, 522);
    // The program's style sheet sets every font size, so the form's fonts are style sheet rules too.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-weight: bold; }"
                                 "QTableView { font-weight: normal; gridline-color: silver; }"
                                 "QHeaderView::section { font-weight: normal; padding: 3px 2px; }"
                                 "QToolButton { padding: 1px; }"
                                 "#BStp, #BAbout { padding: 2px 6px; }"
                                 "#PoznI { font-weight: normal; font-style: italic; }"
                                 // The editors' material list has the same name and keeps their size.
                                 "TLookupCombo#CBZ { font-size: 15px; }"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    auto *main = new QVBoxLayout(central);
    main->setContentsMargins(8, 16, 8, 8);
    main->setSpacing(0);

    TImageList *il16 = ImageLists::IL16();
    TImageList *il24 = ImageLists::IL24();
    TImageList *il32 = ImageLists::IL32();

    // Top bar: the job and product rows, then print and export.
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(4);
    auto makeRow = [&](QLabel *&label, const char *labelName, TLookupCombo *&combo, const char *comboName,
                       QToolButton *&bNew, const char *newName, QToolButton *&bEd, const char *edName,
                       QToolButton *&bDel, const char *delName) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        label = new QLabel(central);
        label->setObjectName(QLatin1String(labelName));
        label->setFixedSize(80, 28);
        combo = new TLookupCombo(central);
        combo->setObjectName(QLatin1String(comboName));
        combo->setProperty("tag", HoverTag);
        combo->setFixedHeight(28);
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bNew = toolButton(newName, central, 26, 28, glyph(il16, GlyphNew16));
        bEd = toolButton(edName, central, 26, 28, glyph(il16, GlyphEdit16));
        bDel = toolButton(delName, central, 26, 28, glyph(il16, GlyphDelete16));
        row->addWidget(label);
        row->addWidget(combo, 1);
        row->addSpacing(2);
        row->addWidget(bNew);
        row->addWidget(bEd);
        row->addWidget(bDel);
        rows->addLayout(row);
    };
    makeRow(LZ, "LZ", CBZ, "CBZ", BZNew, "BZNew", BZEd, "BZEd", BZDel, "BZDel");
    makeRow(sLabel1, "sLabel1", CBZV, "CBZV", BZVNew, "BZVNew", BZVEd, "BZVEd", BZVDel, "BZVDel");
    top->addLayout(rows, 1);
    top->addSpacing(40);
    BPlan = toolButton("BPlan", central, 68, 60, style()->standardIcon(QStyle::SP_FileDialogListView));
    BPrint = toolButton("BPrint", central, 68, 60, glyph(il32, GlyphPrint32));
    BExp = toolButton("BExp", central, 68, 60, glyph(il32, GlyphExport32));
    BHist = toolButton("BHist", central, 68, 60, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QToolButton *b : {BPlan, BPrint, BExp, BHist}) {
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // At least 68 wide; a longer caption of another language widens the button rather than clip.
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    top->addWidget(BPlan);
    top->addSpacing(4);
    top->addWidget(BPrint);
    top->addSpacing(4);
    top->addWidget(BExp);
    top->addSpacing(4);
    top->addWidget(BHist);
    // The job and product commands from the keyboard: a shortcut each, and Tab reaches their buttons
    // (a click leaves the focus where it was, so that the grids keep their keys).
    const std::pair<QToolButton *, QKeySequence> commandKeys[] = {
        {BZNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {BZEd, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {BZDel, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {BZVNew, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {BZVEd, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {BZVDel, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
        {BPlan, PlanKey},
        {BPrint, PrintKey},
        {BExp, ExportKey},
    };
    for (const auto &[button, key] : commandKeys) {
        button->setShortcut(key);
        button->setFocusPolicy(Qt::TabFocus);
    }
    // The labels and the CSV file go with printing and exporting: a menu on those buttons, and a
    // shortcut of the window's own.
    auto commandMenu = [this](QToolButton *button, QAction *&action, const char *name, QKeyCombination key) {
        action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        addAction(action);
        auto *menu = new QMenu(button);
        menu->addAction(action);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    };
    commandMenu(BPrint, ALabels, "ALabels", LabelsKey);
    commandMenu(BExp, ACsv, "ACsv", CsvKey);
    auto *topBar = new QWidget(central);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setFixedHeight(60);
    topBar->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    main->addWidget(topBar);
    main->addSpacing(10);

    // Middle band: the part picture, the materials and their buttons.
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(4);
    auto *picturePanel = new QFrame(central);
    picturePanel->setObjectName(QStringLiteral("picturePanel"));
    picturePanel->setFixedWidth(151);
    picturePanel->setFrameShape(QFrame::StyledPanel);
    auto *pictureLayout = new QVBoxLayout(picturePanel);
    pictureLayout->setContentsMargins(8, 8, 8, 8);
    ImgI = new QLabel(picturePanel);
    ImgI->setObjectName(QStringLiteral("ImgI"));
    ImgI->setAlignment(Qt::AlignCenter);
    ImgI->setCursor(Qt::PointingHandCursor);
    ImgI->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pictureLayout->addWidget(ImgI);
    middle->addWidget(picturePanel);
    GZK = new TZTDBGrid(central);
    GZK->setObjectName(QStringLiteral("GZK"));
    LPlan = new QLabel(central);
    LPlan->setObjectName(QStringLiteral("LPlan"));
    LPlan->setContentsMargins(2, 2, 2, 0);
    LPlan->setWordWrap(true);
    auto *materials = new QVBoxLayout;
    materials->setSpacing(0);
    materials->addWidget(GZK, 1);
    materials->addWidget(LPlan);
    middle->addLayout(materials, 1);
    auto *zkButtons = new QVBoxLayout;
    zkButtons->setSpacing(0);
    BZKNew = toolButton("BZKNew", central, 26, 26, glyph(il16, GlyphNew16));
    BZKEd = toolButton("BZKEd", central, 26, 26, glyph(il16, GlyphEdit16));
    BZKDel = toolButton("BZKDel", central, 26, 26, glyph(il16, GlyphDelete16));
    zkButtons->addWidget(BZKNew);
    zkButtons->addWidget(BZKEd);
    zkButtons->addWidget(BZKDel);
    zkButtons->addStretch(1);
    middle->addLayout(zkButtons);
    auto *middleBand = new QWidget(central);
    middleBand->setObjectName(QStringLiteral("middleBand"));
    middleBand->setFixedHeight(150);
    middleBand->setLayout(middle);
    main->addWidget(middleBand);
    main->addSpacing(8);

    // Parts area.
    GI = new TZTDBGrid(central);
    GI->setObjectName(QStringLiteral("GI"));
    main->addWidget(GI, 1);
    main->addSpacing(4);

    // Bottom bar: part commands, the part's note, settings and about.
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(4);
    BINew = toolButton("BINew", central, 38, 34, glyph(il24, GlyphNew24));
    BIClone = toolButton("BIClone", central, 38, 34, glyph(il24, GlyphClone24));
    BIEd = toolButton("BIEd", central, 38, 34, glyph(il24, GlyphEdit24));
    BIDel = toolButton("BIDel", central, 38, 34, glyph(il24, GlyphDelete24));
    BIImport = toolButton("BIImport", central, 38, 34, style()->standardIcon(QStyle::SP_DialogOpenButton));
    for (QToolButton *b : {BINew, BIClone, BIEd, BIDel, BIImport}) {
        b->setIconSize(QSize(24, 24));
        bottom->addWidget(b);
    }
    PoznI = new QLabel(central);
    PoznI->setObjectName(QStringLiteral("PoznI"));
    PoznI->setWordWrap(true);
    PoznI->setTextFormat(Qt::PlainText);
    PoznI->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PoznI->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bottom->addSpacing(4);
    bottom->addWidget(PoznI, 1);
    BStp = new QPushButton(central);
    BStp->setObjectName(QStringLiteral("BStp"));
    BStp->setIcon(glyph(il16, GlyphSettings16));
    BAbout = new QPushButton(central);
    BAbout->setObjectName(QStringLiteral("BAbout"));
    BAbout->setIcon(glyph(il16, GlyphAbout16));
    for (QPushButton *b : {BStp, BAbout}) {
        // At least 140 wide; longer captions of other languages widen the button rather than clip.
        b->setMinimumWidth(140);
        b->setFixedHeight(34);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    auto *bottomBar = new QWidget(central);
    bottomBar->setObjectName(QStringLiteral("bottomBar"));
    bottomBar->setFixedHeight(34);
    bottomBar->setLayout(bottom);
    main->addWidget(bottomBar);

    CBZ->setListSource(Tab->Fields.Z.NAZOV);
    CBZV->setListSource(Tab->Fields.ZV.NAZOV);
    connect(CBZ, &TLookupCombo::changed, this, &TPl::CBZChange);

    connect(BZNew, &QToolButton::clicked, this, &TPl::BZNewClick);
    connect(BZEd, &QToolButton::clicked, this, &TPl::BZEdClick);
    connect(BZDel, &QToolButton::clicked, this, &TPl::BZDelClick);
    connect(BZVNew, &QToolButton::clicked, this, &TPl::BZVNewClick);
    connect(BZVEd, &QToolButton::clicked, this, &TPl::BZVEdClick);
    connect(BZVDel, &QToolButton::clicked, this, &TPl::BZVDelClick);
    connect(BZKNew, &QToolButton::clicked, this, &TPl::BZKNewClick);
    connect(BZKEd, &QToolButton::clicked, this, &TPl::BZKEdClick);
    connect(BZKDel, &QToolButton::clicked, this, &TPl::BZKDelClick);
    connect(BINew, &QToolButton::clicked, this, &TPl::BINewClick);
    connect(BIClone, &QToolButton::clicked, this, &TPl::BICloneClick);
    connect(BIEd, &QToolButton::clicked, this, &TPl::BIEdClick);
    connect(BIDel, &QToolButton::clicked, this, &TPl::BIDelClick);
    connect(BPlan, &QToolButton::clicked, this, &TPl::BPlanClick);
    connect(BIImport, &QToolButton::clicked, this, &TPl::BIImportClick);
    auto *paste = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    paste->setObjectName(QStringLiteral("SIPaste"));
    connect(paste, &QShortcut::activated, this, &TPl::BIPasteClick);
    connect(BPrint, &QToolButton::clicked, this, &TPl::BPrintClick);
    connect(BExp, &QToolButton::clicked, this, &TPl::BExpClick);
    connect(ALabels, &QAction::triggered, this, &TPl::BLabelsClick);
    connect(ACsv, &QAction::triggered, this, &TPl::BCsvClick);
    connect(BHist, &QToolButton::clicked, this, &TPl::BHistClick);
    connect(BStp, &QPushButton::clicked, this, &TPl::BStpClick);
    connect(BAbout, &QPushButton::clicked, this, &TPl::BAboutClick);
}

void TPl::setupGrids()
{
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;

    const TMaterialFields &zk = Tab->Fields.ZK;
    ResolveFields(Tab->ZK, {{&m_planFields[0], "xDosky"}, {&m_planFields[1], "xVyt"}, {&m_planFields[2], "xCena"}});
    TZTColumn typ = column(ZKTyp, zk.TYP, 35, left, left);
    typ.QuickDraw = false;
    typ.Color = QColor(0xF3, 0xF3, 0xF3);
    TZTColumn kod = column(ZKKod, zk.KOD, 85, centre, left);
    kod.Color = QColor(0xF8, 0xF8, 0xF8);
    GZK->setDataSet(Tab->ZK);
    // The thickness column is 80 wide, not 63, so that its title fits in every language.
    // The name stops short of the colour swatch drawn at the cell's right (a strip's is 39 px wide).
    TZTColumn name = column(ZKNazov, zk.NAZOV, 167, left, left);
    name.TextReserve = 42;
    GZK->setColumns({typ, kod, name, column(ZKWT, zk.WT, 80, centre, right), column(ZKKs, zk.KS, 66, centre, right),
                     column(ZKPlDl, zk.PLDL, 100, centre, right), column(ZKDosky, m_planFields[0], 52, centre, right),
                     column(ZKVyt, m_planFields[1], 70, centre, right),
                     column(ZKCena, m_planFields[2], 100, centre, right)});

    const TPartFields &i = Tab->Fields.I;
    TZTColumn kr = column(IKr, i.KR, 35, centre, centre);
    kr.QuickDraw = false;
    GI->setDataSet(Tab->I);
    GI->setColumns({column(IPcx, i.PCX, 35, centre, right), column(IKod, i.KOD, 83, centre, left),
                    column(INazov, i.NAZOV, 184, left, left), column(IL, i.L, 83, centre, right),
                    column(IW, i.W, -1, centre, right), kr, column(IKs, i.KS, 65, centre, right),
                    column(IxMat, i.xMat, 154, left, left)});

    for (TZTDBGrid *g : {GZK, GI}) {
        g->setProperty("tag", HoverTag);
        g->horizontalHeader()->setMinimumSectionSize(32);
        // A column the user widens or narrows takes its width from the last one.
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this, g](int logical) {
            QHeaderView *h = g->horizontalHeader();
            if (m_fittingColumns || !m_stretchColumns || h->visualIndex(logical) == h->count() - 1) return;
            fillLastColumn(g);
        });
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    connect(Tab->ZK, &TDataSet::rowsReset, this, [this] { m_stockMarksDue = true; });
    connect(Tab->ZK, &TDataSet::rowChanged, this, [this] { m_stockMarksDue = true; });
    connect(GZK, &TZTDBGrid::ZTInsert, this, &TPl::BZKNewClick);
    connect(GZK, &TZTDBGrid::ZTEdit, this, &TPl::BZKEdClick);
    connect(GZK, &TZTDBGrid::ZTDelete, this, &TPl::BZKDelClick);
    connect(GZK, &TZTDBGrid::DrawColumnCell, this,
            [this](QPainter *p, const QRect &r, const TZTColumn &c, int row, QStyle::State) {
                GZKDrawColumnCell(p, r, c, row);
            });
    AZKSize = new QAction(this);
    AZKSize->setObjectName(QStringLiteral("AZKSize"));
    GZK->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AZKSize, &QAction::triggered, this, &TPl::BZKSizeClick);
    connect(GZK, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = GZK->indexAt(pos);
        if (index.isValid()) GZK->setCurrentIndex(index);
        if (Tab->ZK->recNo() < 0 || Tab->Fields.ZK.TYP.asInt() != 1) return;
        QMenu menu(this);
        menu.addAction(AZKSize);
        menu.exec(GZK->viewport()->mapToGlobal(pos));
    });
    connect(GI, &TZTDBGrid::ZTInsert, this, &TPl::BINewClick);
    connect(GI, &TZTDBGrid::ZTClone, this, &TPl::BICloneClick);
    connect(GI, &TZTDBGrid::ZTEdit, this, &TPl::BIEdClick);
    connect(GI, &TZTDBGrid::ZTDelete, this, &TPl::BIDelClick);
    connect(GI, &TZTDBGrid::CellDblClick, this, &TPl::GICellDblClick);
    connect(GI, &TZTDBGrid::DrawColumnCell, this,
            [this](QPainter *p, const QRect &r, const TZTColumn &c, int row, QStyle::State) {
                GIDrawColumnCell(p, r, c, row);
            });
}

void TPl::retranslateUi()
{
    // The caption is the program's name and version in every language.
    setWindowTitle(QStringLiteral("Trimora Exporter ") + ProgramVersion);
    LZ->setText(tr("Zákazka"));
    sLabel1->setText(tr("Výrobok"));
    // At least 80 wide; a longer word of another language widens both labels alike, so that the
    // two lists stay aligned, rather than clip. Measured in the style sheet's bold font.
    LZ->ensurePolished();
    sLabel1->ensurePolished();
    const int labelWidth = qMax(80, qMax(LZ->sizeHint().width(), sLabel1->sizeHint().width()));
    LZ->setFixedWidth(labelWidth);
    sLabel1->setFixedWidth(labelWidth);
    setToolTipWithKey(BZNew, tr("Nová zákazka"));
    setToolTipWithKey(BZEd, tr("Edituj zákazku"));
    setToolTipWithKey(BZDel, tr("Vymaž zákazku"));
    setToolTipWithKey(BZVNew, tr("Nový výrobok"));
    setToolTipWithKey(BZVEd, tr("Edituj výrobok"));
    setToolTipWithKey(BZVDel, tr("Vymaž výrobok"));
    BPrint->setText(tr("Tlač"));
    BExp->setText(tr("Export"));
    BHist->setText(tr("Objednávky"));
    BPlan->setText(tr("Plán rezania"));
    // A button's text replaces its shortcut with the text's mnemonic.
    BPlan->setShortcut(PlanKey);
    BPrint->setShortcut(PrintKey);
    BExp->setShortcut(ExportKey);
    setToolTipWithKey(BPlan, BPlan->text());
    setToolTipWithKey(BPrint, BPrint->text());
    setToolTipWithKey(BExp, BExp->text());
    // The caption stays clear of the menu's arrow in every language.
    for (QToolButton *b : {BPrint, BExp}) {
        b->ensurePolished();
        b->setMinimumWidth(qMax(68, b->fontMetrics().horizontalAdvance(b->text()) + 36));
    }
    ALabels->setText(tr("Štítky dielcov…"));
    ACsv->setText(tr("Dielce do CSV…"));
    BZKNew->setToolTip(tr("Pridaj materiál [+]"));
    BZKEd->setToolTip(tr("Zmeň materiál [*]"));
    BZKDel->setToolTip(tr("Vymaž materiál [-]"));
    AZKSize->setText(tr("Rozmer dosky..."));
    BINew->setToolTip(tr("Nový dielec [+]"));
    BIClone->setToolTip(tr("Klonuj dielec [Ctrl+Ins]"));
    BIEd->setToolTip(tr("Edituj dielec [*]"));
    BIDel->setToolTip(tr("Vymaž dielec [-]"));
    BIImport->setToolTip(tr("Importuj dielce zo súboru CSV [zo schránky: Ctrl+Shift+V]"));
    BStp->setText(tr("Nastavenie programu"));
    BAbout->setText(tr("O programe"));

    GZK->SetColumnTitle(ZKTyp, QStringLiteral(" "));
    GZK->SetColumnTitle(ZKKod, tr("Kód"));
    GZK->SetColumnTitle(ZKNazov, tr("Názov"));
    GZK->SetColumnTitle(ZKWT, tr("Hrúbka"));
    GZK->SetColumnTitle(ZKKs, tr("Ks"));
    GZK->SetColumnTitle(ZKPlDl, tr("Množstvo"));
    const QStringList planTitles = TJobPlanFollower::ColumnTitles();
    GZK->SetColumnTitle(ZKDosky, planTitles.at(0));
    GZK->SetColumnTitle(ZKVyt, planTitles.at(1));
    GZK->SetColumnTitle(ZKCena, planTitles.at(2));
    if (m_plan) m_plan->retranslate();
    GI->SetColumnTitle(IPcx, QStringLiteral("#"));
    GI->SetColumnTitle(IKod, tr("Kód"));
    GI->SetColumnTitle(INazov, tr("Názov"));
    GI->SetColumnTitle(IL, tr("Dĺžka"));
    GI->SetColumnTitle(IW, tr("Šírka"));
    GI->SetColumnTitle(IKr, QStringLiteral("="));
    GI->SetColumnTitle(IKs, tr("Ks"));
    GI->SetColumnTitle(IxMat, tr("Materiál"));
    fitCountColumns();
}

// The number columns are at least as wide as the widest value a row can hold, written with the
// active language's separators and words, and as their titles, so that nothing is ever cut off.
void TPl::fitCountColumns()
{
    const QString count = FormatNumber(JobTotals::MaxCount, 0);
    const QString pieces = count + u' ' + TTab::Text(2);
    const QStringList titles = TJobPlanFollower::ColumnTitles();
    const TJobPlanTexts widest = widestPlanTexts();
    struct Fit {
        TZTDBGrid *grid;
        int id;
        QStringList values;
        QString title;
    };
    const Fit columns[] = {
        {GZK, int(ZKKs), {pieces}, {}},
        {GI, int(IKs), {pieces}, {}},
        {GZK, int(ZKDosky), {count}, titles.at(0)},
        {GZK, int(ZKVyt), {widest.materials.value(1).yield}, titles.at(1)},
        {GZK,
         int(ZKCena),
         {widest.materials.value(1).cost, widest.materials.value(2).cost, widest.materials.value(3).cost},
         titles.at(2)},
    };
    for (const Fit &c : columns) {
        TZTDBGrid *grid = c.grid;
        const int logical = grid->logicalIndexOfId(c.id);
        if (logical < 0) continue;
        // The style draws a cell's text a focus margin in from each side.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        int needed = 0;
        for (const QString &v : c.values)
            needed = std::max(needed, grid->fontMetrics().horizontalAdvance(v) + margin + 4);
        QHeaderView *h = grid->horizontalHeader();
        if (!c.title.isEmpty())
            needed = std::max(needed, h->fontMetrics().horizontalAdvance(c.title) +
                                          2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4);
        // The header's own measure of its title, with the style sheet's padding and font.
        needed = std::max(needed, h->sectionSizeHint(logical));
        m_leastWidth[grid].insert(logical, needed);
        if (h->sectionSize(logical) >= needed) continue;
        m_fittingColumns = true;
        h->resizeSection(logical, needed);
        m_fittingColumns = false;
        if (m_stretchColumns) fillLastColumn(grid);
    }
}

void TPl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_stockMarksDue = true; // the notes are in the language
    }
    QMainWindow::changeEvent(event);
}

void TPl::FormCreate()
{
    if (NacitajOkno(this)) {
        LoadGridLayout(GZK, 1, true);
        LoadGridLayout(GI, 2, true);
        fitCountColumns();
        TTab::FindPC(WindowData.Integer(1), Tab->Z);
        TTab::FindPC(WindowData.Integer(2), Tab->ZV);
        Tab->LastMat = WindowData.Integer(3);
        Tab->LastPas = WindowData.Integer(4);
    }
    CBZChange();
    if (Tab->Z->isEmpty()) BZNewClick();
}

void TPl::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    CBZ->setKeyValue(Tab->Z->key());
    GI->setFocus(Qt::OtherFocusReason);
    // Where no window manager activates new windows, the refresh timer would otherwise never run.
    activateWindow();
    m_stretchColumns = true;
    fitCountColumns();
    fillLastColumn(GZK);
    fillLastColumn(GI);
}

void TPl::closeEvent(QCloseEvent *event)
{
    SaveGridLayout(GZK, 1);
    SaveGridLayout(GI, 2);
    WindowData.SetInteger(1, Tab->Z->key());
    WindowData.SetInteger(2, Tab->ZV->key());
    WindowData.SetInteger(3, Tab->LastMat);
    WindowData.SetInteger(4, Tab->LastPas);
    UlozOkno(this);
    event->accept();
}

void TPl::CBZChange()
{
    CBZV->setKeyValue(Tab->ZV->key());
}

// ---------------------------------------------------------------------------------------------
// Refresh and hover focus

void TPl::TimTimer()
{
    Tim->stop();
    const auto restart = qScopeGuard([this] { Tim->start(); });
    if (!isVisible() || !isActiveWindow()) return;
    if (m_stockMarksDue || StockListGeneration() != m_stockGeneration) markStockChanges();
    const int z = Tab->Z->key();
    if (z != TimZ) {
        TimZ = z;
        UpdateButtons();
    }
    const int zv = Tab->ZV->key();
    if (zv != TimZV) {
        TimZV = zv;
        UpdateButtons();
    }
    const int zk = Tab->ZK->key();
    if (zk != TimZK) {
        TimZK = zk;
        UpdateButtons();
    }
    const int i = Tab->I->key();
    if (i != TimI) {
        TimI = i;
        const TPartFields &f = Tab->Fields.I;
        ObrazokDielca(ImgI, f.PCMAT.asInt(), f.L.asInt(), f.W.asInt(), f.PCP[0].asInt(), f.PCP[1].asInt(),
                      f.PCP[2].asInt(), f.PCP[3].asInt());
        PoznI->setText(Tab->I->isEmpty() ? QString() : f.POPIS.asString());
        UpdateButtons();
    }
}

void TPl::watchRereadViews()
{
    // The lists and grids follow their views; the current part may hold other values under the
    // same key, so its picture is drawn again.
    TimI = 0;
    UpdateButtons();
}

void TPl::watchJobDeleted(const QString &name)
{
    watchRereadViews();
    if (Tab->Z->isEmpty()) {
        ShowMsg(tr("Zákazku „%1“ vymazal iný počítač.").arg(name));
        BZNewClick();
        return;
    }
    ShowMsg(
        tr("Zákazku „%1“ vymazal iný počítač. Zobrazuje sa zákazka „%2“.").arg(name, Tab->Fields.Z.NAZOV.asString()));
}

void TPl::UpdateButtons()
{
    const bool v = Tab->ZV->recNo() >= 0;
    const bool m = v && Tab->ZK->recNo() >= 0;
    const bool p = Tab->I->recNo() >= 0;
    for (QToolButton *b : {BZVEd, BZVDel, BZKNew, BIImport})
        b->setEnabled(v);
    for (QToolButton *b : {BZKEd, BZKDel, BINew})
        b->setEnabled(m);
    for (QToolButton *b : {BIClone, BIEd, BIDel})
        b->setEnabled(p);
}

bool TPl::eventFilter(QObject *watched, QEvent *event)
{
    // Moves reach the top-level window first and then, unless a widget grabs the mouse, the
    // widget under the pointer; either is enough, as only the screen position counts.
    if (event->type() == QEvent::ToolTip && watched == GZK->viewport() &&
        showStockNote(static_cast<QHelpEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseMove) {
        hoverFocus(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::Resize && m_stretchColumns) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        for (TZTDBGrid *g : {GZK, GI})
            if (watched == g->viewport()) stretchColumns(g, resize->oldSize().width(), resize->size().width());
    }
    return QMainWindow::eventFilter(watched, event);
}

// The columns keep their shares of the grid's width when the window is resized.
void TPl::stretchColumns(TZTDBGrid *grid, int oldWidth, int newWidth)
{
    if (oldWidth <= 0 || newWidth <= 0 || oldWidth == newWidth) return;
    QHeaderView *h = grid->horizontalHeader();
    m_fittingColumns = true;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            h->resizeSection(logical, qMax(leastWidth(grid, logical), h->sectionSize(logical) * newWidth / oldWidth));
    }
    m_fittingColumns = false;
    fillLastColumn(grid);
}

// The last visible column takes up the width the others leave, so the grid has no gap at the
// right and no scroll bar while the columns fit.
void TPl::fillLastColumn(TZTDBGrid *grid)
{
    QHeaderView *h = grid->horizontalHeader();
    int last = -1, others = 0;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical)) continue;
        if (last >= 0) others += h->sectionSize(last);
        last = logical;
    }
    if (last < 0) return;
    m_fittingColumns = true;
    h->resizeSection(last, qMax(leastWidth(grid, last), grid->viewport()->width() - others));
    m_fittingColumns = false;
}

// A column fitted to its widest value is never narrowed below it: the grid scrolls instead.
int TPl::leastWidth(TZTDBGrid *grid, int logical) const
{
    return qMax(grid->horizontalHeader()->minimumSectionSize(), m_leastWidth.value(grid).value(logical));
}

void TPl::hoverFocus(const QPoint &globalPos)
{
    QWidget *form = QApplication::activeWindow();
    if (!form || form->property("tag").toInt() != HoverTag) return;
    QWidget *w = QApplication::widgetAt(globalPos);
    if (!w || w->window() != form) return;
    // The control under the pointer is the nearest tagged one (a grid rather than its viewport).
    for (QWidget *up = w; up && up != form; up = up->parentWidget())
        if (up->property("tag").isValid()) {
            w = up;
            break;
        }
    if (w == LastFocusedControl) return;
    LastFocusedControl = w;
    if (w->property("tag").toInt() == HoverTag && w->focusPolicy() != Qt::NoFocus && w->isEnabled() && !w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Grids

void TPl::GZKDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row)
{
    TDataSet *zk = Tab->ZK;
    if (zk->isEmpty() || row < 0 || row >= zk->recordCount()) return;
    const int left = rect.x(), top = rect.y(), right = rightOf(rect), bottom = bottomOf(rect);
    const TMaterialFields &f = Tab->Fields.ZK;
    const int typ = f.TYP.intAt(row);
    if (column.ID == ZKTyp) {
        ImageLists::IL16()->draw(*painter, left + (right - left - 16) / 2, top + 1, typ + SymTypeBase);
        // A material the stock list no longer holds as the job has it: a red corner, its reason in
        // the row's tooltip.
        if (m_stockNotes.contains(f.PC.intAt(row))) {
            const QPoint corner(left, top);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(Qt::NoPen);
            painter->setBrush(StockMarkColour);
            painter->drawPolygon(
                QPolygon{corner, corner + QPoint(StockMarkSize, 0), corner + QPoint(0, StockMarkSize)});
            painter->restore();
        }
    } else if (column.ID == ZKNazov) {
        // Sheets get a narrow tall swatch, strips a wide thin one.
        const QRect swatch = typ == 1 ? QRect(QPoint(right - 27, top + 3), QPoint(right - 3, bottom - 3))
                                      : QRect(QPoint(right - 39, top + 7), QPoint(right - 3, bottom - 7));
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(Qt::black, 0));
        painter->setBrush(fromWindowsColor(f.COLOR.intAt(row)));
        // The corners are the outline's outer pixels, the far ones excluded.
        painter->drawRect(QRect(swatch.topLeft(), QSize(swatch.width() - 2, swatch.height() - 2)));
    }
}

void TPl::markStockChanges()
{
    m_stockMarksDue = false;
    m_stockNotes.clear();
    for (const MaterialMatch &m : CurrentJobStockChanges())
        m_stockNotes.insert(m.material.key, TOrderChecks::StockNote(m));
    m_stockGeneration = StockListGeneration(); // read after the matching, which may load the list
    GZK->viewport()->update();
}

bool TPl::showStockNote(QHelpEvent *event)
{
    const QModelIndex index = GZK->indexAt(event->pos());
    const int row = index.row();
    if (!index.isValid() || row >= Tab->ZK->recordCount()) return false;
    const QString note = m_stockNotes.value(Tab->Fields.ZK.PC.intAt(row));
    if (note.isEmpty()) return false;
    QToolTip::showText(event->globalPos(), note, GZK->viewport(), GZK->visualRect(index));
    return true;
}

void TPl::GIDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row)
{
    TDataSet *i = Tab->I;
    if (row < 0 || row >= i->recordCount()) return;
    const int left = rect.x(), top = rect.y(), right = rightOf(rect);
    if (column.ID == INazov) {
        // An empty note counts as none: the bubble would point at nothing.
        if (!Tab->Fields.I.POPIS.stringAt(row).isEmpty())
            ImageLists::IL16()->draw(*painter, right - 20, top + 2, SymNote);
    } else if (column.ID == IKr) {
        painter->fillRect(rect, painter->brush());
        if (Tab->Fields.I.KR.intAt(row) != 0)
            ImageLists::IL16()->draw(*painter, left + (right - left - 16) / 2, top + 2, SymGrain);
    }
}

void TPl::GICellDblClick(TZTDBGrid *grid, const TZTColumn &column)
{
    TDataSet *i = Tab->I;
    if (i->recNo() < 0 || column.ID != IKr) return;
    if (Tab->TryEdit(i)) {
        const TFieldRef &kr = Tab->Fields.I.KR;
        kr.setValue(kr.asBool() ? 0 : 1);
        // A row that could not be stored keeps its old flag.
        if (!Tab->TryPost(i)) i->cancel();
    }
    grid->setAutoDblClick(false);
}

void TPl::ObrazokDielca(QLabel *img, int pcMat, int Dl, int Si, int P1, int P2, int P3, int P4)
{
    if (!img) return;
    img->clear();
    // Finding the material moves the materials grid to it: the grid marks the current part's board.
    TDataSet *zk = Tab->ZK;
    if (!TTab::FindPC(pcMat, zk)) return;
    // Decoding a texture costs far more than drawing it; the editor redraws on every keystroke.
    static TPartTexture texture;
    TPartPicture part;
    part.typ = Tab->Fields.ZK.TYP.asInt();
    part.texture = texture.picture(Tab->Fields.ZK.IMG.asBytes());
    part.length = Dl;
    part.width = Si;
    if (part.typ == 1 && (Dl > 0 || Si > 0)) {
        // Right, left, top, bottom: the order the bands are drawn in, so ZKHP ends where it always did.
        const std::array<std::pair<int, int>, 4> sides = {{{1, P2}, {3, P4}, {0, P1}, {2, P3}}};
        for (const auto &[side, key] : sides)
            if (TTab::FindPC(key, Tab->ZKHP))
                part.strips[size_t(side)] = PartPictureColor(Tab->Fields.ZKHP.COLOR.asInt());
    }
    QImage picture = DrawPartPicture(part, img->contentsRect().size());
    if (!picture.isNull()) img->setPixmap(QPixmap::fromImage(std::move(picture)));
}

// ---------------------------------------------------------------------------------------------
// Commands

void TPl::BZNewClick()
{
    Q_EMIT commandRun(QStringLiteral("BZNewClick"));
    TDataSet *z = Tab->Z;
    if (z->isEmpty()) {
        // The first job and its first product are made without a dialog.
        MakeFirstJob(*Tab);
        CBZ->setKeyValue(z->key());
    } else {
        if (!Tab->TryInsert(z)) return;
        TEZ editor(this);
        const bool stored = editor.exec() == QDialog::Accepted;
        CBZ->setKeyValue(z->key());
        if (!stored) return;
        BZVNewClick();
    }
    CBZV->setKeyValue(Tab->ZV->key());
}

void TPl::BZEdClick()
{
    Q_EMIT commandRun(QStringLiteral("BZEdClick"));
    TDataSet *z = Tab->Z;
    if (z->recNo() < 0 || !Tab->TryEdit(z)) return;
    TEZ editor(this);
    editor.exec();
    CBZ->reload();
}

void TPl::BZDelClick()
{
    Q_EMIT commandRun(QStringLiteral("BZDelClick"));
    TDataSet *z = Tab->Z;
    if (z->recNo() < 0) return;
    if (AskQuestion(tr("Skutočne chcete vymazať túto zákazku a všetky jej výrobky a položky ?", "IDS_0")) != 2) return;
    if (AskQuestion(tr("Zmena je nezvratná ! Naozaj chcete pokračovať ?", "IDS_1")) != 2) return;
    QString error;
    // One transaction: a failure leaves the job whole.
    if (!Tab->DeleteJob(z->key(), &error)) {
        ShowMsg(AppendErrorText(error, tr("Prepáčte, nemôžem vymazať tento záznam !")));
        return;
    }
    CBZ->setKeyValue(z->key());
    if (z->isEmpty()) BZNewClick();
}

void TPl::BZVNewClick()
{
    Q_EMIT commandRun(QStringLiteral("BZVNewClick"));
    if (!BeginNewProduct(*Tab)) return;
    TEZV editor(this);
    editor.exec();
    CBZV->setKeyValue(Tab->ZV->key());
}

void TPl::BZVEdClick()
{
    Q_EMIT commandRun(QStringLiteral("BZVEdClick"));
    TDataSet *zv = Tab->ZV;
    if (zv->recNo() < 0) return;
    // The editor stores the product and calculates the job when its count changed.
    if (Tab->TryEdit(zv)) {
        TEZV editor(this);
        editor.exec();
    }
    CBZV->reload();
}

void TPl::BZVDelClick()
{
    Q_EMIT commandRun(QStringLiteral("BZVDelClick"));
    TDataSet *zv = Tab->ZV;
    if (zv->recNo() < 0) return;
    if (AskQuestion(tr("Skutočne chcete vymazať tento výrobok a všetky jeho položky ?", "IDS_8")) != 2) return;
    if (AskQuestion(tr("Zmena je nezvratná ! Naozaj chcete pokračovať ?", "IDS_1")) != 2) return;
    const int row = zv->recNo();
    // The next product takes the deleted one's place, or the new last one.
    if (DeleteCurrentProduct(*Tab) && zv->recordCount() > 0) zv->setRecNo(std::min(row, zv->recordCount() - 1));
    CBZV->setKeyValue(zv->key());
}

void TPl::BZKNewClick()
{
    Q_EMIT commandRun(QStringLiteral("BZKNewClick"));
    if (!CheckSklad(true) || Tab->Z->recNo() < 0) return;
    if (!SelectStock(0, QString(), true)) return;
    AddMaterialFromStock(*Tab);
}

void TPl::BZKEdClick()
{
    Q_EMIT commandRun(QStringLiteral("BZKEdClick"));
    TDataSet *zk = Tab->ZK;
    if (!CheckSklad(true) || zk->recNo() < 0) return;
    const TMaterialFields &material = Tab->Fields.ZK;
    if (!SelectStock(material.TYP.asInt(), material.KOD.asString(), false)) return;
    if (!ReplaceMaterialFromStock(*Tab)) return;
    TimI = 0;
    TimZK = 0;
}

void TPl::BZKSizeClick()
{
    Q_EMIT commandRun(QStringLiteral("BZKSizeClick"));
    const TMaterialFields &f = Tab->Fields.ZK;
    if (Tab->ZK->recNo() < 0 || f.TYP.asInt() != 1) return;
    const auto [fallbackLength, fallbackWidth] = BoardSizeWithoutOwn(f.KOD.asString().trimmed());
    TBoardSize dlg(f.NAZOV.asString().trimmed(), f.DLZKA.asInt(), f.SIRKA.asInt(), fallbackLength, fallbackWidth, this);
    if (dlg.exec() != QDialog::Accepted) return;
    SetMaterialBoardSize(*Tab, dlg.boardLength(), dlg.boardWidth());
    TimZK = 0;
}

void TPl::BZKDelClick()
{
    Q_EMIT commandRun(QStringLiteral("BZKDelClick"));
    TDataSet *zk = Tab->ZK;
    if (zk->recNo() < 0) return;
    bool used = false;
    QString error;
    if (!Tab->MaterialInUse(Tab->Z->key(), zk->key(), &used, &error)) {
        ShowMsg(AppendErrorText(error, tr("Prepáčte, nemôžem vymazať tento záznam !")));
        return;
    }
    if (used) {
        ShowMsg(tr("Nemôžem vymazať túto položku, pretože už bola použitá !", "IDS_2"));
        return;
    }
    if (AskQuestion(tr("Skutočne chcete vymazať túto položku ?", "IDS_3")) != 2) return;
    try {
        zk->remove();
    } catch (const std::exception &e) {
        ShowMsg(AppendErrorText(e, tr("Prepáčte, nemôžem vymazať tento záznam !")));
        return;
    }
    Tab->RereadTable(Tab->ZK->tableName());
    TimZK = 0;
}

// The part commands: the editor stores, renumbers and recalculates; delete works alone.
void TPl::BINewClick()
{
    Q_EMIT commandRun(QStringLiteral("BINewClick"));
    if (Tab->Z->isEmpty() || Tab->ZV->isEmpty() || Tab->ZK->isEmpty()) return;
    if (Tab->ZKPM->isEmpty()) {
        // A job with strips only: a part needs a board first.
        ShowMsg(tr("Najskôr vyberte aspoň jeden plošný materiál ...", "IDS_4"));
        BZKNewClick();
        return;
    }
    if (!BeginNewPart(*Tab)) return;
    runPartEditor(this);
}

void TPl::BICloneClick()
{
    Q_EMIT commandRun(QStringLiteral("BICloneClick"));
    if (!BeginPartClone(*Tab)) return;
    runPartEditor(this);
}

void TPl::BIEdClick()
{
    Q_EMIT commandRun(QStringLiteral("BIEdClick"));
    TDataSet *i = Tab->I;
    if (i->recNo() < 0) return;
    Tab->CheckLastMat();
    if (!Tab->TryEdit(i)) return;
    runPartEditor(this);
}

void TPl::BIDelClick()
{
    Q_EMIT commandRun(QStringLiteral("BIDelClick"));
    TDataSet *i = Tab->I;
    if (i->recNo() < 0) return;
    if (AskQuestion(tr("Skutočne chcete vymazať túto položku ?", "IDS_3")) != 2) return;
    const int number = Tab->Fields.I.PCX.asInt();
    DeleteCurrentPart(*Tab);
    // The next "-" must not reach another part than the one that now stands where the user was: the
    // part that took the number, or the new last one.
    if (!i->locate(Tab->Fields.I.PCX, number) && number > 1) i->locate(Tab->Fields.I.PCX, number - 1);
}

namespace
{
// The import dialog on a list; the grid shows the parts it stored.
void runPartImport(TPl *pl, TPartImport &dialog)
{
    if (dialog.exec() == QDialog::Accepted) pl->TimI = 0;
}
} // namespace

void TPl::BIImportClick()
{
    Q_EMIT commandRun(QStringLiteral("BIImportClick"));
    if (Tab->ZV->recNo() < 0) return;
    const std::unique_ptr<QFileDialog> chooser(CreatePartListOpenDialog(this));
    const QString fileName = TSaveFileDialog::ask(*chooser);
    if (fileName.isEmpty()) return;
    QFile file(fileName);
    errno = 0;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    const int error = errno;
    if (file.error() != QFileDevice::NoError) {
        ShowMsg(tr("Nemôžem prečítať súbor %1:").arg(QDir::toNativeSeparators(fileName)) + QStringLiteral("\r\n") +
                FileErrorReason(file, error));
        return;
    }
    TPartImport dialog(bytes, fileName, this);
    runPartImport(this, dialog);
}

void TPl::BIPasteClick()
{
    Q_EMIT commandRun(QStringLiteral("BIPasteClick"));
    if (Tab->ZV->recNo() < 0) return;
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ShowMsg(tr("Schránka neobsahuje žiadne riadky na import."));
        return;
    }
    TPartImport dialog(text, this);
    runPartImport(this, dialog);
}

void TPl::BPrintClick()
{
    Q_EMIT commandRun(QStringLiteral("BPrintClick"));
    const int part = Tab->I->key();
    // The list prints the plan of the job as it is now.
    if (m_plan->busy()) m_plan->updateNow();
    SetPrintVariables();
    PreviewCurrentJob(this);
    TTab::FindPC(part, Tab->I);
    // The combo names the current product again, whatever preparing the list touched.
    CBZV->setKeyValue(Tab->ZV->key());
}

void TPl::BPlanClick()
{
    Q_EMIT commandRun(QStringLiteral("BPlanClick"));
    ShowCuttingPlan(this);
}

void TPl::BExpClick()
{
    Q_EMIT commandRun(QStringLiteral("BExpClick"));
    ExportCurrentJob(this, Tim);
}

void TPl::BLabelsClick()
{
    Q_EMIT commandRun(QStringLiteral("BLabelsClick"));
    PreviewJobLabels(this);
}

void TPl::BCsvClick()
{
    Q_EMIT commandRun(QStringLiteral("BCsvClick"));
    ExportPartsCsv(this);
}

void TPl::BHistClick()
{
    Q_EMIT commandRun(QStringLiteral("BHistClick"));
    ShowOrderHistory(this);
}

void TPl::BStpClick()
{
    Q_EMIT commandRun(QStringLiteral("BStpClick"));
    {
        TStp settings(this);
        settings.exec();
    }
    // Values shown in a changed unit or language are drawn anew.
    Tab->RedisplayAll();
}

void TPl::ShowPlanTotals()
{
    if (!m_plan) return;
    const TJobPlanTexts &texts = Tab->PlanTexts;
    LPlan->setText(texts.job == Tab->Z->key() ? TJobPlanFollower::SummaryText(texts) : QString());
}

void TPl::BAboutClick()
{
    Q_EMIT commandRun(QStringLiteral("BAboutClick"));
    TAbout about(this);
    about.exec();
}
