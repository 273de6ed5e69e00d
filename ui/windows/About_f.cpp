/*
 * Builds the About box: the program's name and version, a stock-list date when there is one, a
 * wrapped notice and links to the libraries' licences, above a close button. The constructor
 * creates and lays out the labels once and fixes only the width. retranslateUi then fills in every
 * text and recomputes the height. changeEvent reruns it on each language change, so the box
 * resizes to the new texts.
 */
#include "ui/windows/About_f.h"

#include "core/app/Globals.h"
#include "core/units/Basic.h"
#include "ui/windows/Skl_f.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAbout::TAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Its own rules: the main window's bold form font would otherwise carry over to the box.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-weight: normal; }"
                                 "#LName { font-size: 18px; font-weight: bold; } #LVersion { font-weight: bold; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(8);
    LName = new QLabel(QStringLiteral("Trimora Exporter"), this);
    LName->setObjectName(QStringLiteral("LName"));
    LVersion = new QLabel(this);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LStock = new QLabel(this);
    LStock->setObjectName(QStringLiteral("LStock"));
    // Shown as plain text, never read as markup.
    LStock->setTextFormat(Qt::PlainText);
    LNotice = new QLabel(this);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    LNotice->setTextFormat(Qt::PlainText);
    LLinks = new QLabel(this);
    LLinks->setObjectName(QStringLiteral("LLinks"));
    LLinks->setTextFormat(Qt::RichText);
    LLinks->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, a click only emits linkActivated, and the handler below passes
    // the link to OpenDocument.
    LLinks->setOpenExternalLinks(false);
    connect(LLinks, &QLabel::linkActivated, this, [](const QString &link) { OpenDocument(link); });
    BClose = new QPushButton(this);
    BClose->setObjectName(QStringLiteral("BClose"));
    BClose->setDefault(true);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(LName);
    layout->addWidget(LVersion);
    layout->addWidget(LStock);
    layout->addWidget(LNotice);
    layout->addWidget(LLinks);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);

    // Only the width is fixed; retranslateUi sets the height and relies on the layout built above.
    setFixedWidth(FixedWidth);
    retranslateUi();
}

void TAbout::retranslateUi()
{
    setWindowTitle(tr("O programe"));
    LVersion->setText(tr("Verzia %1").arg(ProgramVersion));
    LStock->setText(TSkl::ListDate());
    // An empty date hides the label, so it leaves no gap in the layout.
    LStock->setVisible(!LStock->text().isEmpty());
    LNotice->setText(tr("Program pripraví zoznam dielcov zákazky pre dodávateľa dosiek a exportuje ho do súboru "
                        "pre jeho optimalizáciu rezania. Program používa knižnicu Qt a databázu Firebird podľa "
                        "ich licencií."));
    LLinks->setText(QStringLiteral("<a href=\"https://www.qt.io/licensing\">Qt</a> &nbsp; "
                                   "<a href=\"https://firebirdsql.org/en/licensing/\">Firebird</a>"));
    BClose->setText(tr("Zavrieť"));
    // The notice wraps within the fixed width; the box grows to hold all its lines.
    const QMargins m = layout()->contentsMargins();
    // heightForWidth gives the wrapped height at the width the notice really gets: 420 minus the
    // two 16-pixel margins, which is 388. Setting that as the minimum height keeps every line of
    // the notice visible.
    LNotice->setMinimumHeight(LNotice->heightForWidth(FixedWidth - m.left() - m.right()));
    // Fits the height to the new minimum; it has to run after the texts and the minimum height are
    // set.
    adjustSize();
}

void TAbout::changeEvent(QEvent *event)
{
    // Texts are renewed before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}
