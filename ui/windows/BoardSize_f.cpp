/*
 * Asks for a job board's own size for the cutting plan and names the size that applies when none
 * is given. The constructor takes the current own size and the fallback size, and it fills the
 * edits only when both sides are positive. retranslateUi writes the texts, including the fallback
 * in the program's dimension unit, and then fixes the dialog to its layout's minimum size. After
 * the dialog is accepted, the caller reads boardLength and boardWidth, each clamped into the
 * allowed range.
 */
#include "ui/windows/BoardSize_f.h"

#include "core/app/Globals.h"
#include "core/units/Basic.h"
#include "ui/controls/DlEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TBoardSize::TBoardSize(const QString &material, qint32 length, qint32 width, qint32 fallbackLength,
                       qint32 fallbackWidth, QWidget *parent)
    : QDialog(parent), m_material(material), m_fallbackLength(fallbackLength), m_fallbackWidth(fallbackWidth)
{
    setObjectName(QStringLiteral("BoardSize"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Normal weight, whatever weight the parent's style passes down.
    setStyleSheet(QStringLiteral("QWidget { font-weight: normal; }"));
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [this](const char *name, qint32 value) {
        auto *e = new TDlEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(100);
        // The edits use ProgramSettings.DimensionUnit, the same unit FormatDimension uses below
        // for the fallback text.
        e->SetJednotka(quint8(ProgramSettings.DimensionUnit));
        // No own size shows as an empty edit, not as 0.
        if (value > 0)
            e->SetHodnota(value);
        else
            e->clear();
        return e;
    };
    LMat = label("LMat");
    LRozmer = label("LRozmer");
    LKrat = label("LKrat");
    LInak = label("LInak");
    LInak->setWordWrap(true);
    // A size counts only when both sides are positive. For example, 2800 × 0 opens with both edits
    // empty, so the fallback stays in force.
    const bool own = length > 0 && width > 0;
    EDlzka = edit("EDlzka", own ? length : 0);
    ESirka = edit("ESirka", own ? width : 0);
    LRozmer->setBuddy(EDlzka);
    LKrat->setText(QStringLiteral("×"));
    BOk = new QPushButton(this);
    BOk->setObjectName(QStringLiteral("BOk"));
    BOk->setDefault(true);
    BZrus = new QPushButton(this);
    BZrus->setObjectName(QStringLiteral("BZrus"));
    connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BZrus, &QPushButton::clicked, this, &QDialog::reject);

    auto *size = new QHBoxLayout;
    size->setSpacing(6);
    size->addWidget(LRozmer);
    size->addWidget(EDlzka);
    size->addWidget(LKrat);
    size->addWidget(ESirka);
    size->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOk);
    buttons->addWidget(BZrus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(LMat);
    layout->addLayout(size);
    layout->addWidget(LInak);
    layout->addLayout(buttons);
    retranslateUi();
}

qint32 TBoardSize::boardLength()
{
    // Clamped to 0..MaxBoardSide as a 64-bit value before narrowing, so a negative reading gives 0
    // and an oversized one gives MaxBoardSide rather than wrapping in the cast.
    return qint32(std::clamp<qint64>(EDlzka->GetHodnota(), 0, TProgramSettings::MaxBoardSide));
}

qint32 TBoardSize::boardWidth()
{
    return qint32(std::clamp<qint64>(ESirka->GetHodnota(), 0, TProgramSettings::MaxBoardSide));
}

void TBoardSize::retranslateUi()
{
    setWindowTitle(tr("Rozmer dosky"));
    // The material name is shown as given and is not translated.
    LMat->setText(m_material);
    LRozmer->setText(tr("Doska"));
    const int unit = ProgramSettings.DimensionUnit;
    LInak->setText(
        tr("Bez rozmeru platí %1 × %2 zo skladu alebo z nastavenia.")
            .arg(FormatDimension(unit, true, m_fallbackLength), FormatDimension(unit, true, m_fallbackWidth)));
    BOk->setText(QStringLiteral("OK"));
    BZrus->setText(tr("Zrušiť"));
    // Recomputes the layout for the new texts before its minimum size is read.
    layout()->activate();
    // At least 360 wide and exactly as tall as the layout needs: a layout needing 400 × 150 gives
    // 400 × 150, and one needing 300 × 150 gives 360 × 150.
    setFixedSize(QSize(360, 0).expandedTo(layout()->totalMinimumSize()));
}

void TBoardSize::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}
