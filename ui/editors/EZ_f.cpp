/*
 * Builds the job editor: a single required name field bound through a TBinder to the pending row
 * of Tab->Z, with a picture and the editor buttons. With no store hook, the binder stores the row
 * through TryPost. changeEvent reapplies the texts when the language changes.
 */
#include "ui/editors/EZ_f.h"

#include "core/data/Tab_f.h"
#include "core/picture/ImageList.h"
#include "ui/controls/ZTImage.h"
#include "ui/editors/Binder.h"
#include "ui/editors/EditorParts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEZ::TEZ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EZ"));
    Img = MakeEditorPicture(this, 3);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ENaz = new QLineEdit(this);
    ENaz->setObjectName(QStringLiteral("ENaz"));
    Label2->setBuddy(ENaz);

    m_binder = new TBinder(Tab->Z, this);
    // An empty name stops the store with this message and puts the focus on ENaz.
    m_binder->text(ENaz, Tab->Fields.Z.NAZOV, 60).required(tr("Zadajte názov !", "IDS_2"));
    std::tie(BUloz, BNavrat) = MakeEditorButtons(this, m_binder);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 12, 12);
    grid->setHorizontalSpacing(16);
    grid->addWidget(Img, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(ENaz, 1, 1);
    grid->addLayout(EditorButtonRow(BUloz, BNavrat), 2, 1);
    // Row 2 takes the spare height, so the name and its label stay at the top.
    grid->setRowStretch(2, 1);
    retranslateUi();
    FixEditorSize(this, QSize(433, 120));
}

void TEZ::retranslateUi()
{
    setWindowTitle(tr("Zákazka"));
    Label2->setText(tr("Názov"));
}

void TEZ::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}
