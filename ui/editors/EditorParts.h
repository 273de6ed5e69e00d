#pragma once

#include <QSize>

#include <utility>

class QDialog;
class QHBoxLayout;
class QPushButton;
class TBinder;
class TZTImage;

// Pieces every editor dialog shares.

// The 64-pixel picture at the editor's left.
TZTImage *MakeEditorPicture(QDialog *dialog, int picture);
// The store button BUloz (default: Enter; runs the binder's save) and the return button BNavrat
// (Esc; closes with Cancel), glyphs only.
std::pair<QPushButton *, QPushButton *> MakeEditorButtons(QDialog *dialog, TBinder *binder);
// The two buttons at the right of a row.
QHBoxLayout *EditorButtonRow(QPushButton *save, QPushButton *back);
// A fixed-size dialog with only the close button in its title bar; a layout that needs more
// room (longer texts of another language) widens it rather than clip. Without a style sheet of
// its own the dialog gets the editors' normal font.
void FixEditorSize(QDialog *dialog, QSize clientSize);
