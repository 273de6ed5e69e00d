/*
 * Builds the pieces every editor dialog shares: the 64-pixel picture, the store and return buttons
 * with their keys and wiring, the row that puts those buttons at the right, and the fixed dialog
 * size. A dialog creates the picture and buttons with itself as parent, places the buttons with
 * EditorButtonRow, and calls FixEditorSize once its layout is set, because the size is taken from
 * the layout's size hint. The store button does not close the dialog; it only runs the binder's
 * save.
 */
#include "ui/editors/EditorParts.h"

#include "core/picture/ImageList.h"
#include "ui/controls/ZTImage.h"
#include "ui/editors/Binder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace
{
// Indexes into ImageLists::IL24(), the list the button glyphs come from.
constexpr int GlyphSave24 = 40;
constexpr int GlyphBack24 = 10;
} // namespace

TZTImage *MakeEditorPicture(QDialog *dialog, int picture)
{
    // Parented to the dialog, so Qt deletes it with the dialog; the caller still has to put it in
    // a layout.
    auto *img = new TZTImage(dialog);
    img->setObjectName(QStringLiteral("Img"));
    img->setFixedSize(64, 64);
    img->SetImages(ImageLists::IL64());
    img->SetImageIndex(picture);
    return img;
}

std::pair<QPushButton *, QPushButton *> MakeEditorButtons(QDialog *dialog, TBinder *binder)
{
    auto make = [dialog](const char *name, int glyph) {
        auto *b = new QPushButton(dialog);
        b->setObjectName(QLatin1String(name));
        b->setIcon(QIcon(ImageLists::IL24()->pixmap(glyph)));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(75, 32);
        return b;
    };
    QPushButton *save = make("BUloz", GlyphSave24);
    QPushButton *back = make("BNavrat", GlyphBack24);
    // Enter presses the store button; with autoDefault off, the return button does not take Enter
    // over when it has the focus.
    save->setDefault(true);
    back->setAutoDefault(false);
    // Named as the keycaps read; the editors are modal, so the language cannot change meanwhile.
    save->setToolTip(QCoreApplication::translate("EditorParts", "Uložiť") + QStringLiteral(" [Enter]"));
    back->setToolTip(QCoreApplication::translate("EditorParts", "Zrušiť") + QStringLiteral(" [Esc]"));
    QObject::connect(save, &QPushButton::clicked, binder, &TBinder::save);
    // Has the same result as Esc, which QDialog already maps to reject.
    QObject::connect(back, &QPushButton::clicked, dialog, &QDialog::reject);
    return {save, back};
}

QHBoxLayout *EditorButtonRow(QPushButton *save, QPushButton *back)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(back);
    return row;
}

void FixEditorSize(QDialog *dialog, QSize clientSize)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The editors' own font: the main window's bold form font would otherwise carry over.
    if (dialog->styleSheet().isEmpty())
        dialog->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-weight: normal; }"));
    // expandedTo keeps the larger of each side: a 300 × 200 client size with a 340 × 180 size hint
    // gives 340 × 200. The hint is read here, so the layout must already be installed.
    dialog->setFixedSize(clientSize.expandedTo(dialog->sizeHint()));
}
