#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TBinder;
class TZTImage;

// The job editor: the name of the pending row of Z. Closes with OK only after storing the row;
// any other close discards the pending change.
class TEZ : public QDialog
{
    Q_OBJECT
public:
    explicit TEZ(QWidget *parent = nullptr);
    TBinder *binder() const { return m_binder; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    TZTImage *Img = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *ENaz = nullptr;
    QPushButton *BUloz = nullptr;
    QPushButton *BNavrat = nullptr;
    TBinder *m_binder = nullptr;
};
