#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TBinder;
class TCountEdit;
class TZTImage;

// The product editor: code, name, note and number of pieces of the pending row of ZV. Closes
// with OK only after storing the row; any other close discards the pending change.
class TEZV : public QDialog
{
    Q_OBJECT
public:
    explicit TEZV(QWidget *parent = nullptr);
    TBinder *binder() const { return m_binder; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    TZTImage *Img = nullptr;
    QLabel *LKod = nullptr, *sLabel3 = nullptr, *Label3 = nullptr, *LMnoz = nullptr;
    QLineEdit *EKod = nullptr, *ENaz = nullptr;
    QPlainTextEdit *EPop = nullptr;
    TCountEdit *EKs = nullptr;
    QPushButton *BUloz = nullptr;
    QPushButton *BNavrat = nullptr;
    TBinder *m_binder = nullptr;
};
