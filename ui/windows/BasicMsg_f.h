#pragma once

#include "core/app/Msg.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TZTImage;

// The program's message dialog: a picture of the kind, the text and one or two buttons, sized
// to the text with fixed pixel margins.
class TBasicMsg : public QDialog
{
    Q_OBJECT
public:
    explicit TBasicMsg(QWidget *parent = nullptr);
    // Lays the dialog out for a kind (1 question, 2 message) and a text.
    void prepare(int kind, const QString &text);
    // Places the dialog at the mouse cursor when it is next shown.
    void placeNearCursorOnShow() { m_placeOnShow = true; }

    // Design sizes in pixels.
    static constexpr int DesignClientWidth = 313;
    static constexpr int DesignClientHeight = 116;
    static constexpr int ButtonPanelHeight = 57;
    static constexpr int LabelLeft = 73, LabelTop = 14, LabelRight = 20;
    static constexpr int ButtonWidth = 80, ButtonHeight = 31, ButtonTop = 14, ButtonGap = 10;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormKeyDown(QKeyEvent *event);
    void arrange();

    int m_buttonsLeft = 20;
    bool m_placeOnShow = false;

public:
    QWidget *Pan = nullptr;
    TZTImage *Img = nullptr;
    QLabel *L = nullptr;
    QWidget *PanBut = nullptr;
    QPushButton *B1 = nullptr;
    QPushButton *B2 = nullptr;
};

// Creates the dialog, lays it out and shows it modally; returns the modal result.
int ShowBasicMsg(int kind, const QString &text);
// Releases the dialog and repaints the active window.
void ReleaseBasicMsg();

// Makes the dialog the default presenter of ShowMsg and AskQuestion and the busy cursor paint
// the active window first; called once at start.
void InstallMessageDialog();
