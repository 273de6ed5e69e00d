#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name and version, and notices on its use of free libraries.
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int FixedWidth = 420;
    void retranslateUi();

    QLabel *LName = nullptr;
    QLabel *LVersion = nullptr;
    QLabel *LStock = nullptr;
    QLabel *LNotice = nullptr;
    QLabel *LLinks = nullptr;
    QPushButton *BClose = nullptr;
};
