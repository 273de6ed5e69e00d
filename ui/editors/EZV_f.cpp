/*
 * Builds the product editor dialog: code, name, note and piece count, bound through a TBinder to
 * the pending row of Tab->ZV and laid out beside a picture. The binder is set up before the
 * buttons are made, and its store hook routes the store through StoreProduct instead of TryPost.
 * Name and count are required, and they are checked in that order. The label texts come from
 * retranslateUi, which changeEvent runs again when the language changes.
 */
#include "ui/editors/EZV_f.h"

#include "core/data/JobCommands.h"
#include "core/data/Tab_f.h"
#include "ui/controls/CountEdit.h"
#include "ui/controls/ZTImage.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EditorParts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
// Creates a named label whose mnemonic moves the focus to its buddy.
QLabel *label(QWidget *parent, const char *name, QWidget *buddy)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}
} // namespace

TEZV::TEZV(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EZV"));
    Img = MakeEditorPicture(this, 27);
    EKod = new QLineEdit(this);
    EKod->setObjectName(QStringLiteral("EKod"));
    EKod->setFixedWidth(99);
    ENaz = new QLineEdit(this);
    ENaz->setObjectName(QStringLiteral("ENaz"));
    EPop = new QPlainTextEdit(this);
    EPop->setObjectName(QStringLiteral("EPop"));
    EPop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EPop->setFixedHeight(71);
    EKs = new TCountEdit(this);
    EKs->setObjectName(QStringLiteral("EKs"));
    EKs->setFixedWidth(104);
    // With minimum 1, a typed 0 is outside the range, so it reads as null and also counts as
    // missing.
    EKs->setRange(1, 999);
    EKs->setSuffix(PiecesText);
    LKod = label(this, "LKod", EKod);
    sLabel3 = label(this, "sLabel3", ENaz);
    Label3 = label(this, "Label3", EPop);
    LMnoz = label(this, "LMnoz", EKs);

    const TProductFields &f = Tab->Fields.ZV;
    m_binder = new TBinder(Tab->ZV, this);
    // In the chain, each required() applies to the bind just before it, so ENaz and EKs are
    // required while EKod and EPop are not.
    m_binder->text(EKod, f.KOD, 25)
        .text(ENaz, f.NAZOV, 60)
        .required(tr("Zadajte názov !", "IDS_2"))
        .memo(EPop, f.POZN)
        .count(EKs, f.KS)
        .required(tr("Zadajte počet výrobkov !", "IDS_3"));
    // A changed count is stored with the job's new totals, or not at all.
    m_binder->setStoreHook([] { return StoreProduct(*Tab); });
    // The buttons are made once the binder exists, since they are built from it.
    std::tie(BUloz, BNavrat) = MakeEditorButtons(this, m_binder);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The picture spans rows 0..6 of column 0 and is aligned to the top.
    grid->addWidget(Img, 0, 0, 7, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(0, 72);
    grid->addWidget(LKod, 0, 1);
    grid->addWidget(sLabel3, 0, 2);
    grid->addWidget(EKod, 1, 1);
    grid->addWidget(ENaz, 1, 2);
    grid->addWidget(Label3, 2, 1, 1, 2);
    grid->addWidget(EPop, 3, 1, 1, 2);
    grid->addWidget(LMnoz, 4, 1, 1, 2);
    grid->addWidget(EKs, 5, 1);
    // The buttons share row 5 with the count and extend into the stretching row 6, aligned to its
    // bottom.
    grid->addLayout(EditorButtonRow(BUloz, BNavrat), 5, 2, 2, 1, Qt::AlignBottom);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    setTabOrder(EKod, ENaz);
    setTabOrder(ENaz, EPop);
    setTabOrder(EPop, EKs);
    setTabOrder(EKs, BUloz);
    setTabOrder(BUloz, BNavrat);
    // The texts are set once the labels exist.
    retranslateUi();
    FixEditorSize(this, QSize(492, 214));
}

void TEZV::retranslateUi()
{
    setWindowTitle(tr("Výrobok"));
    LKod->setText(tr("Kód"));
    sLabel3->setText(tr("Názov"));
    Label3->setText(tr("Popis"));
    LMnoz->setText(tr("Počet kusov"));
}

void TEZV::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}
