#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TDlEdit;

// A job board's own size for the cutting plan, in the unit of part dimensions. Both sides empty
// (or 0) take the stock item's size, else the settings', which the dialog names.
class TBoardSize : public QDialog
{
    Q_OBJECT
public:
    // length × width: the board's own size, 0 × 0 when it has none; fallback: what it takes then.
    TBoardSize(const QString &material, qint32 length, qint32 width, qint32 fallbackLength, qint32 fallbackWidth,
               QWidget *parent = nullptr);

    qint32 boardLength();
    qint32 boardWidth();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QString m_material;
    qint32 m_fallbackLength, m_fallbackWidth;
    QLabel *LMat = nullptr;
    QLabel *LRozmer = nullptr;
    QLabel *LKrat = nullptr;
    QLabel *LInak = nullptr;
    TDlEdit *EDlzka = nullptr;
    TDlEdit *ESirka = nullptr;
    QPushButton *BOk = nullptr;
    QPushButton *BZrus = nullptr;
};
