/*
 * Edits the program settings record: buildUi creates the controls and wires the two combo boxes,
 * FormCreate copies ProgramSettings into them, and retranslateUi writes the texts and fixes the
 * window size. They run in that order because each step needs the widgets of the step before it. A
 * language chosen in the list is applied through Tab at once, while every other value waits until
 * the dialog closes. Every way of closing runs done, which copies the controls back into
 * ProgramSettings, lets checkPlanValues correct the plan values and asks Tab to save them.
 */
#include "ui/windows/Stp_f.h"

#include "core/app/Language.h"
#include "core/app/Msg.h"
#include "core/data/Tab_f.h"
#include "core/picture/ImageList.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"
#include "ui/windows/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace
{
// List order of the area and length units. It must match the texts buildUi adds to EMJPl and EMJDl
// (m2, in2, ft2 and m, in, ft), because a list position indexes these arrays directly.
constexpr std::array<quint16, 3> AreaCodes{UnitSquareMetre, UnitSquareInch, UnitSquareFoot};
constexpr std::array<quint16, 3> LengthCodes{UnitMetre, UnitInch, UnitFoot};
// Number of entries in CBMJ. The stored dimension unit is the CBMJ row itself, so it runs from 0
// to 6.
constexpr int DimensionUnitCount = 7;

// Linear search. An unknown code falls back to position 0, so it shows as the first unit (square
// metres or metres), and that unit's code is what gets stored on closing.
int positionOf(const std::array<quint16, 3> &codes, int code)
{
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return int(i);
    return 0;
}

// Position -1, which a QComboBox reports when it has no current item, and any position past the
// list both return current, so the stored code stays unchanged.
qint16 codeAt(const std::array<quint16, 3> &codes, int position, qint16 current)
{
    return position >= 0 && position < int(codes.size()) ? qint16(codes[size_t(position)]) : current;
}
} // namespace

int TStp::AreaUnitPosition(int code)
{
    return positionOf(AreaCodes, code);
}
int TStp::LengthUnitPosition(int code)
{
    return positionOf(LengthCodes, code);
}
qint16 TStp::AreaUnitCode(int position, qint16 current)
{
    return codeAt(AreaCodes, position, current);
}
qint16 TStp::LengthUnitCode(int position, qint16 current)
{
    return codeAt(LengthCodes, position, current);
}

TStp::TStp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Stp"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Its own font: the main window's bold form font would otherwise carry over.
    setStyleSheet(QStringLiteral("QWidget { font-weight: normal; }"));
    buildUi();
    FormCreate();
    retranslateUi();
}

void TStp::buildUi()
{
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto combo = [this](const char *name, int width) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(width);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    LN = label("LN");
    LRoz = label("LRoz");
    LPl = label("LPl");
    LDl = label("LDl");
    CBLng = combo("CBLng", 190);
    CBMJ = combo("CBMJ", 190);
    EMJPl = combo("EMJPl", 80);
    EMJDl = combo("EMJDl", 80);
    LN->setBuddy(CBLng);
    LRoz->setBuddy(CBMJ);
    LPl->setBuddy(EMJPl);
    LDl->setBuddy(EMJDl);
    LMinHr = label("LMinHr");
    EMinHr = new TDlEdit(this);
    EMinHr->setObjectName(QStringLiteral("EMinHr"));
    EMinHr->setFixedWidth(80);
    LMinHr->setBuddy(EMinHr);
    ESendEm = new QCheckBox(this);
    ESendEm->setObjectName(QStringLiteral("ESendEm"));
    auto length = [this](const char *name) {
        auto *e = new TDlEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(90);
        return e;
    };
    auto check = [this](const char *name) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    LDoska = label("LDoska");
    LKrat = label("LKrat");
    LRez = label("LRez");
    LOrez = label("LOrez");
    LPridavok = label("LPridavok");
    EDoskaL = length("EDoskaL");
    EDoskaW = length("EDoskaW");
    ERez = length("ERez");
    EOrez = length("EOrez");
    EPridavok = length("EPridavok");
    ECenaDoska = check("ECenaDoska");
    ECenaSD = check("ECenaSD");
    ETlacPlan = check("ETlacPlan");
    LDoska->setBuddy(EDoskaL);
    LRez->setBuddy(ERez);
    LOrez->setBuddy(EOrez);
    LPridavok->setBuddy(EPridavok);
    LKrat->setText(QStringLiteral("×"));
    BUloz = new QPushButton(this);
    BUloz->setObjectName(QStringLiteral("BUloz"));
    BUloz->setDefault(true);
    BUloz->setMinimumSize(80, 32);
    connect(BUloz, &QPushButton::clicked, this, &QDialog::accept);
    BDatabaza = new QPushButton(this);
    BDatabaza->setObjectName(QStringLiteral("BDatabaza"));
    BDatabaza->setMinimumHeight(32);
    connect(BDatabaza, &QPushButton::clicked, this, &TStp::BDatabazaClick);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(LN, 0, 0);
    grid->addWidget(CBLng, 0, 1);
    grid->addWidget(LRoz, 1, 0);
    grid->addWidget(CBMJ, 1, 1);
    auto *units = new QHBoxLayout;
    units->setSpacing(10);
    units->addWidget(EMJPl);
    units->addSpacing(10);
    units->addWidget(LDl);
    units->addWidget(EMJDl);
    units->addStretch(1);
    grid->addWidget(LPl, 2, 0);
    grid->addLayout(units, 2, 1);
    auto *board = new QHBoxLayout;
    board->setSpacing(6);
    board->addWidget(EDoskaL);
    board->addWidget(LKrat);
    board->addWidget(EDoskaW);
    board->addStretch(1);
    grid->addWidget(LDoska, 3, 0);
    grid->addLayout(board, 3, 1);
    auto *saw = new QHBoxLayout;
    saw->setSpacing(10);
    saw->addWidget(ERez);
    saw->addSpacing(10);
    saw->addWidget(LOrez);
    saw->addWidget(EOrez);
    saw->addStretch(1);
    grid->addWidget(LRez, 4, 0);
    grid->addLayout(saw, 4, 1);
    grid->addWidget(LPridavok, 5, 0);
    grid->addWidget(EPridavok, 5, 1, Qt::AlignLeft);
    grid->addWidget(ECenaDoska, 6, 0, 1, 2);
    grid->addWidget(ECenaSD, 7, 0, 1, 2);
    grid->addWidget(LMinHr, 8, 0);
    grid->addWidget(EMinHr, 8, 1, Qt::AlignLeft);
    grid->addWidget(ETlacPlan, 9, 0, 1, 2);
    grid->setColumnStretch(2, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(ESendEm);
    bottom->addStretch(1);
    bottom->addWidget(BDatabaza);
    bottom->addWidget(BUloz);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);

    for (const char *unit : {"m2", "in2", "ft2"})
        EMJPl->addItem(QLatin1String(unit));
    for (const char *unit : {"m", "in", "ft"})
        EMJDl->addItem(QLatin1String(unit));
    // The unit items start without text. retranslateUi names them, so the same seven items survive
    // a language change and keep the current selection.
    for (int i = 0; i < DimensionUnitCount; ++i)
        CBMJ->addItem(QString());

    // These are connected before FormCreate fills the language list. The first addItem moves the
    // current index from -1 to 0 and emits the signal, which CBLngChange ignores while m_filled is
    // still false.
    connect(CBLng, &QComboBox::currentIndexChanged, this, &TStp::CBLngChange);
    connect(CBMJ, &QComboBox::currentIndexChanged, this, &TStp::CBMJChange);
}

void TStp::retranslateUi()
{
    setWindowTitle(tr("Nastavenie programu"));
    LN->setText(tr("Jazyk"));
    LRoz->setText(tr("Rozmery dielcov"));
    LPl->setText(tr("Plocha"));
    LDl->setText(tr("Dĺžka"));
    LMinHr->setText(tr("Najkratšia hrana"));
    EMinHr->setToolTip(tr("Hrana na kratšej strane dielca sa pred exportom ohlási; 0 = bez kontroly."));
    ESendEm->setText(tr("Odoslať exportované údaje e-mailom"));
    LDoska->setText(tr("Rozmer dosky"));
    LRez->setText(tr("Šírka rezu"));
    LOrez->setText(tr("Orez okraja"));
    LPridavok->setText(tr("Prídavok na hranu"));
    ECenaDoska->setText(tr("Cena dosky za kus, nie za m²"));
    ECenaSD->setText(tr("Počítať s druhou cenou dodávateľa"));
    ETlacPlan->setText(tr("Tlačiť aj plán rezania"));
    BUloz->setText(QStringLiteral("OK"));
    BDatabaza->setText(tr("Databáza…"));
    const QString units[DimensionUnitCount] = {tr("milimetre"),       tr("centimetre"), tr("decimetre"),    tr("metre"),
                                               tr("decimálne palce"), tr("palce"),      tr("stopy a palce")};
    for (int i = 0; i < DimensionUnitCount; ++i)
        CBMJ->setItemText(i, units[i]);
    // Texts differ in length between languages: the dialog grows rather than clip them.
    layout()->activate();
    // The window is never smaller than 412 by 360: a layout needing 450 by 340 gives a fixed 450
    // by 360 window. The layout is activated first so that totalMinimumSize reflects the new
    // texts.
    setFixedSize(QSize(412, 360).expandedTo(layout()->totalMinimumSize()));
}

void TStp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TStp::FormCreate()
{
    TImageList *flags = ImageLists::IL16();
    // Languages are numbered from 1 and list rows from 0, so language n goes in row n-1. The
    // flag's image index comes back through LanguageDisplayName.
    for (int n = 1; n <= LanguageCount; ++n) {
        int flag = -1;
        const QString text = TTab::LanguageDisplayName(QLatin1String(LanguageAt(n).name), &flag);
        CBLng->addItem(QIcon(flags->pixmap(flag)), text);
    }
    m_filled = true;
    // For example, active language 1 gives row 0. That row is already current after the first
    // addItem, so setCurrentIndex would emit no signal, and the branch below calls CBLngChange
    // itself.
    const int position = LanguageDispatcher::activeLanguage() - 1;
    // Selecting the active language applies it again, as choosing it would.
    if (CBLng->currentIndex() == position)
        CBLngChange();
    else
        CBLng->setCurrentIndex(position);
    // The stored dimension unit is used directly as the CBMJ row. A change of row here emits
    // currentIndexChanged and runs CBMJChange while the plan fields are still empty.
    CBMJ->setCurrentIndex(ProgramSettings.DimensionUnit);
    // EMinHr is not in CBMJChange's list, so its unit is set only here, from the stored setting,
    // and does not follow a later CBMJ choice.
    EMinHr->SetJednotka(quint8(ProgramSettings.DimensionUnit));
    EMinHr->SetHodnota(ProgramSettings.MinEdgeLength);
    EMJPl->setCurrentIndex(AreaUnitPosition(ProgramSettings.AreaUnit));
    EMJDl->setCurrentIndex(LengthUnitPosition(ProgramSettings.LengthUnit));
    ESendEm->setChecked(ProgramSettings.SendByEmail == 1);
    // This is called directly because setCurrentIndex emits nothing when the stored unit is row 0,
    // which is already current. The plan values are set only afterwards, once their fields carry
    // the chosen unit.
    CBMJChange();
    EDoskaL->SetHodnota(ProgramSettings.BoardLength);
    EDoskaW->SetHodnota(ProgramSettings.BoardWidth);
    ERez->SetHodnota(ProgramSettings.Kerf);
    EOrez->SetHodnota(ProgramSettings.Trim);
    EPridavok->SetHodnota(ProgramSettings.EdgeAllowance);
    ECenaDoska->setChecked(ProgramSettings.PricePerBoard != 0);
    ECenaSD->setChecked(ProgramSettings.SecondPrice != 0);
    ETlacPlan->setChecked(ProgramSettings.PlanPages != 0);
}

void TStp::CBMJChange()
{
    // No current row (-1) counts as unit 0.
    const int unit = std::max(0, CBMJ->currentIndex());
    for (TDlEdit *e : {EDoskaL, EDoskaW, ERez, EOrez, EPridavok}) {
        // Each value is read before its unit changes and set again afterwards, so the value a
        // field holds before the switch is the value it holds after it.
        const qint64 value = e->GetHodnota();
        e->SetJednotka(quint8(unit));
        e->SetHodnota(value);
    }
}

void TStp::CBLngChange()
{
    // Nothing happens while FormCreate is still filling the list or when there is no Tab. The list
    // row plus 1 is the language number.
    if (!m_filled || !Tab) return;
    Tab->CheckSetLng(CBLng->currentIndex() + 1);
    Tab->NastavHardString();
}

void TStp::FormCloseQuery()
{
    ProgramSettings.Language = qint16(CBLng->currentIndex() + 1);
    ProgramSettings.DimensionUnit = qint16(CBMJ->currentIndex());
    ProgramSettings.AreaUnit = AreaUnitCode(EMJPl->currentIndex(), ProgramSettings.AreaUnit);
    ProgramSettings.LengthUnit = LengthUnitCode(EMJDl->currentIndex(), ProgramSettings.LengthUnit);
    ProgramSettings.SendByEmail = ESendEm->isChecked() ? 1 : 0;
    // The value is clamped to 0 to 1000000: a negative entry such as -5 becomes 0, which the
    // tooltip describes as no check.
    ProgramSettings.MinEdgeLength = qint32(std::clamp<qint64>(EMinHr->GetHodnota(), 0, 1000000));
    // A value out of its range (an empty board side, a trim that leaves nothing) keeps its default.
    ProgramSettings.BoardLength = qint32(EDoskaL->GetHodnota());
    ProgramSettings.BoardWidth = qint32(EDoskaW->GetHodnota());
    ProgramSettings.Kerf = qint32(ERez->GetHodnota());
    ProgramSettings.Trim = qint32(EOrez->GetHodnota());
    ProgramSettings.EdgeAllowance = qint32(EPridavok->GetHodnota());
    ProgramSettings.PricePerBoard = ECenaDoska->isChecked() ? 1 : 0;
    ProgramSettings.SecondPrice = ECenaSD->isChecked() ? 1 : 0;
    ProgramSettings.PlanPages = ETlacPlan->isChecked() ? 1 : 0;
    // This runs after every plan field is copied, so it sees the complete set of values, and the
    // save follows so the corrected values are the ones written.
    ProgramSettings.checkPlanValues();
    if (Tab) Tab->SaveSettings();
}

// OK, Enter, Esc and the window's close button all end here: each stores the values shown.
void TStp::done(int result)
{
    FormCloseQuery();
    QDialog::done(result);
}

void TStp::BDatabazaClick()
{
    // The connection settings are compared before and after the dialog, so the message appears
    // only when an accepted dialog actually changed them.
    const ConnectionSettings before = ReadConnectionSettings();
    TConnectionDialog dialog(before, {}, this);
    if (dialog.exec() == QDialog::Accepted && !(dialog.settings() == before))
        ShowMsg(tr("Program bude pracovať s touto databázou od ďalšieho spustenia."));
}
