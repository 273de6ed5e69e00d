/*
 * Builds and runs the part editor: a dialog whose controls are bound through a TBinder to the
 * pending row of Tab->I, beside a picture of the part drawn by the owning TPl window. buildUi
 * creates the widgets, the side buttons and the strip lists, and gives the binder a store hook.
 * FormCreate then sets the units and binds the fields, which also loads them, so it must follow
 * buildUi. Obrazok runs last in the constructor. Each user edit reaches OnChangeDielec through the
 * binder's edited signal, while the side buttons and strip lists keep the remembered strip through
 * ToggleSideStrip and RememberStrip.
 */
#include "ui/editors/EI_f.h"

#include "core/app/Globals.h"
#include "core/data/JobCommands.h"
#include "core/data/PartRules.h"
#include "core/data/Tab_f.h"
#include "core/picture/ImageList.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/DlEdit.h"
#include "ui/controls/LookupList.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EditorParts.h"
#include "ui/windows/Pl_f.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// This is the pixmap index used for the grain label's symbol.
constexpr int SymGrain = 61; // IL16
// IL16: the side symbols, top, right, bottom, left.
constexpr std::array<int, 4> SymSide = {160, 161, 162, 163};
// These are the object names of the four side buttons, in the same order as SymSide.
const std::array<const char *, 4> SideNames = {"IT", "IR", "IB", "IL"};
// These are the object names of the four strip lists, one per side, in the same order.
const std::array<const char *, 4> StripNames = {"EP1", "EP2", "EP3", "EP4"};

// The length edit above the picture, the width edit left of it, and dotted lines that tie each
// edit to the side of the part it measures.
class TPictureArea : public QWidget
{
public:
    // The three widgets and this area share a parent, so their geometries are in the same
    // coordinates.
    TPictureArea(QWidget *length, QWidget *width, QWidget *picture, QWidget *parent)
        : QWidget(parent), m_length(length), m_width(width), m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        const QRect l = m_length->geometry(), w = m_width->geometry(), img = m_picture->geometry();
        // This is the vertical line on the picture's centre column. With the edit at y 22 and
        // height 24, and the picture at 160,64 and 133 wide, it runs at x 226 from y 47 to y 62,
        // keeping 2 pixels off each frame.
        p.drawLine(QPoint(img.center().x(), l.bottom() + 2), QPoint(img.center().x(), img.top() - 2));
        // This is the horizontal line. With the width edit at x 6 and 113 wide, it runs at y 113
        // from x 120 to x 158.
        p.drawLine(QPoint(w.right() + 2, img.center().y()), QPoint(img.left() - 2, img.center().y()));
    }

private:
    QWidget *m_length, *m_width, *m_picture;
};

// Creates an empty named label; retranslateUi or a pixmap fills it in later.
QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

void TSideButton::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so it does not pass on to the parent, and the signal goes out at once,
    // with no release needed.
    event->accept();
    Q_EMIT mouseDown();
}

TEI::TEI(TPl *pl) : QDialog(pl), m_pl(pl)
{
    setObjectName(QStringLiteral("EI"));
    buildUi();
    // FormCreate needs the widgets and the binder from buildUi, and binding loads each control
    // from the row.
    FormCreate();
    retranslateUi();
    // The first picture is drawn only after the controls hold the row's values, because Obrazok
    // reads the dimension edits.
    Obrazok();
}

TEI::~TEI() = default;

void TEI::buildUi()
{
    // The binder is created first, because MakeEditorButtons and FormCreate both use it.
    m_binder = new TBinder(Tab->I, this);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(12, 10, 12, 10);
    main->setSpacing(4);

    // Material and quantity.
    auto *top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->setVerticalSpacing(2);
    LMat = label("LMat", this);
    CBZ = new TLookupList(this);
    CBZ->setObjectName(QStringLiteral("CBZ"));
    CBZ->setList(Tab->Fields.ZKPM.NAZOV, Tab->Fields.ZKPM.PC);
    sLabel2 = label("sLabel2", this);
    EMn = new TCountEdit(this);
    EMn->setObjectName(QStringLiteral("EMn"));
    // Below the least count the binder asks for the quantity; above it the edit refuses it.
    EMn->setRange(0, PartRules::MaxCount);
    EMn->setMaxLength(15);
    EMn->setFixedWidth(90);
    top->addWidget(LMat, 0, 0);
    top->addWidget(CBZ, 1, 0);
    top->addWidget(sLabel2, 0, 1);
    top->addWidget(EMn, 1, 1);
    top->setColumnStretch(0, 1);
    main->addLayout(top);

    // Length above the picture, width to its left.
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("pictureArea"));
    area->setFixedHeight(170);
    LL = label("LL", area);
    EL = new TDlEdit(area);
    EL->setObjectName(QStringLiteral("EL"));
    LW = label("LW", area);
    EW = new TDlEdit(area);
    EW->setObjectName(QStringLiteral("EW"));
    Img = new QLabel(area);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setAlignment(Qt::AlignCenter);
    Img->setFixedSize(133, 100);
    // Fixed coordinates inside the 170-pixel area; TPictureArea draws its lines from these
    // geometries.
    Img->move(160, 64);
    LL->setGeometry(160, 4, 133, 18);
    EL->setGeometry(170, 22, 113, 24);
    LW->setGeometry(6, 88, 130, 18);
    EW->setGeometry(6, 106, 113, 24);
    auto *lines = new TPictureArea(EL, EW, Img, area);
    lines->setGeometry(0, 0, 340, 170);
    // Lowered so the dotted lines sit behind the edits and the picture.
    lines->lower();
    main->addWidget(area);

    // Grain.
    auto *grain = new QHBoxLayout;
    grain->setSpacing(4);
    IKr = label("IKr", this);
    IKr->setPixmap(ImageLists::IL16()->pixmap(SymGrain));
    EKr = new QCheckBox(this);
    EKr->setObjectName(QStringLiteral("EKr"));
    grain->addWidget(IKr);
    grain->addWidget(EKr, 1);
    main->addLayout(grain);

    // Code, name, description.
    auto *names = new QGridLayout;
    names->setHorizontalSpacing(8);
    names->setVerticalSpacing(2);
    LKod = label("LKod", this);
    EKod = new QLineEdit(this);
    EKod->setObjectName(QStringLiteral("EKod"));
    EKod->setFixedWidth(100);
    sLabel3 = label("sLabel3", this);
    ENaz = new QLineEdit(this);
    ENaz->setObjectName(QStringLiteral("ENaz"));
    names->addWidget(LKod, 0, 0);
    names->addWidget(EKod, 1, 0);
    names->addWidget(sLabel3, 0, 1);
    names->addWidget(ENaz, 1, 1);
    names->setColumnStretch(1, 1);
    main->addLayout(names);
    Label3 = label("Label3", this);
    EPop = new QPlainTextEdit(this);
    EPop->setObjectName(QStringLiteral("EPop"));
    EPop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EPop->setFixedHeight(64);
    main->addWidget(Label3);
    main->addWidget(EPop);

    // The edging strips, one row per side.
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    HP = new QWidget(PC);
    HP->setObjectName(QStringLiteral("HP"));
    auto *strips = new QGridLayout(HP);
    strips->setContentsMargins(8, 8, 8, 8);
    strips->setVerticalSpacing(4);
    // side 0..3 indexes SideNames, SymSide, m_sides, m_strips and, in FormCreate, PCP, all in the
    // same order.
    for (int side = 0; side < 4; ++side) {
        auto *button = new TSideButton(HP);
        button->setObjectName(QLatin1String(SideNames[size_t(side)]));
        button->setPixmap(ImageLists::IL16()->pixmap(SymSide[size_t(side)]));
        button->setFixedSize(20, 20);
        button->setAlignment(Qt::AlignCenter);
        button->setCursor(Qt::PointingHandCursor);
        // side is captured by value, so each button toggles its own strip.
        connect(button, &TSideButton::mouseDown, this, [this, side] { toggleSide(side); });
        auto *list = new TLookupList(HP);
        list->setObjectName(QLatin1String(StripNames[size_t(side)]));
        list->setList(Tab->Fields.ZKHP.NAZOV, Tab->Fields.ZKHP.PC);
        list->setNoneText(QStringLiteral("-"));
        connect(list, &TLookupList::keyChosen, this, &TEI::EPChange);
        strips->addWidget(button, side, 0);
        strips->addWidget(list, side, 1);
        m_sides[size_t(side)] = button;
        m_strips[size_t(side)] = list;
    }
    strips->setColumnStretch(1, 1);
    PC->addTab(HP, QString());
    main->addWidget(PC, 1);

    // MakeEditorButtons takes the binder, which was created at the top of this method.
    std::tie(BUloz, BNavrat) = MakeEditorButtons(this, m_binder);
    // A part is stored with its product's new numbering and the job's new totals.
    m_binder->setStoreHook([this] { return BUlozClick(); });
    main->addLayout(EditorButtonRow(BUloz, BNavrat));

    setTabOrder(CBZ, EMn);
    setTabOrder(EMn, EL);
    setTabOrder(EL, EW);
    setTabOrder(EW, EKr);
    setTabOrder(EKr, EKod);
    setTabOrder(EKod, ENaz);
    setTabOrder(ENaz, EPop);
    setTabOrder(EPop, PC);
    // After the tab page, the strip lists follow in side order, and then come the two buttons.
    QWidget *previous = PC;
    for (TLookupList *list : m_strips) {
        setTabOrder(previous, list);
        previous = list;
    }
    setTabOrder(previous, BUloz);
    setTabOrder(BUloz, BNavrat);
    FixEditorSize(this, QSize(357, 591));
}

void TEI::FormCreate()
{
    EMn->setSuffix(PiecesText);
    // The unit setting is clamped into 0..UnitCount-1. If UnitCount were 3, a stored 5 would
    // become 2 and a stored -1 would become 0.
    const auto unit = quint8(qBound(0, int(ProgramSettings.DimensionUnit), DimensionEdit::UnitCount - 1));
    // The unit is set before the dimension edits are bound and loaded.
    EL->SetJednotka(unit);
    EW->SetJednotka(unit);
    // Bound in the order the store checks them: name, length, width.
    const TPartFields &f = Tab->Fields.I;
    m_binder->text(ENaz, f.NAZOV, PartRules::NameMaxLength).required(tr("Zadajte názov !", "IDS_0"));
    m_binder->dimension(EL, f.L).required(tr("Zadajte dĺžku !", "IDS_1"));
    m_binder->dimension(EW, f.W).required(tr("Zadajte šírku !", "IDS_2"));
    m_binder->lookup(CBZ, f.PCMAT);
    m_binder->count(EMn, f.KS);
    m_binder->check(EKr, f.KR);
    m_binder->text(EKod, f.KOD, PartRules::CodeMaxLength);
    m_binder->memo(EPop, f.POPIS);
    // Each strip list is bound to its side's PCP field, with none of them required.
    for (size_t side = 0; side < 4; ++side)
        m_binder->lookup(m_strips[side], f.PCP[side]);
    // Each value the binder writes from a user edit redraws the picture.
    connect(m_binder, &TBinder::edited, this, &TEI::OnChangeDielec);
}

void TEI::retranslateUi()
{
    setWindowTitle(tr("Dielec"));
    LMat->setText(tr("Materiál"));
    sLabel2->setText(tr("Množstvo"));
    LL->setText(tr("Dĺžka"));
    LW->setText(tr("Šírka"));
    EKr->setText(tr("Dodržať kresbu"));
    LKod->setText(tr("Kód"));
    sLabel3->setText(tr("Názov"));
    Label3->setText(tr("Popis"));
    PC->setTabText(0, tr("Hranovacie pásky"));
    for (TSideButton *button : m_sides)
        button->setToolTip(tr("Nastav/zruš pásku"));
    // The suffix is applied again on every retranslation, not only in FormCreate.
    EMn->setSuffix(PiecesText);
}

void TEI::changeEvent(QEvent *event)
{
    // The texts are redone before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TEI::Obrazok()
{
    const TPartFields &f = Tab->Fields.I;
    // Material and strips come from the row's fields, but length and width come from the edits and
    // are narrowed to int.
    m_pl->ObrazokDielca(Img, f.PCMAT.asInt(), int(EL->GetHodnota()), int(EW->GetHodnota()), f.PCP[0].asInt(),
                        f.PCP[1].asInt(), f.PCP[2].asInt(), f.PCP[3].asInt());
}

void TEI::OnChangeDielec()
{
    Obrazok();
}

void TEI::EPChange(int key)
{
    // The binder has written the key; choosing "-" keeps the last strip for the side buttons.
    RememberStrip(*Tab, key);
}

void TEI::toggleSide(int side)
{
    // The side buttons do nothing unless the row is pending.
    if (!Tab->I->isEditing()) return;
    // ToggleSideStrip gives the side's new strip key, and the side's list then shows it.
    m_strips[size_t(side)]->setKey(ToggleSideStrip(*Tab, side));
    Obrazok();
}

bool TEI::BUlozClick()
{
    // On failure the hook returns false and the binder keeps the dialog open on the row.
    if (!StorePart(*Tab)) return false;
    // TimI is reset only after the part is stored.
    m_pl->TimI = 0;
    return true;
}
