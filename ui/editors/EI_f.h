#pragma once

#include <QDialog>
#include <QLabel>

#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TBinder;
class TCountEdit;
class TDlEdit;
class TLookupList;
class TPl;

// A symbol that acts on a press of any mouse button.
class TSideButton : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void mouseDown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The part editor: one row of I, pending (inserting or editing) while the editor is open, with
// its picture following every change. The caller prepares the row; the editor stores it (then
// renumbers the product's parts and recalculates the job) or cancels it.
class TEI : public QDialog
{
    Q_OBJECT
public:
    explicit TEI(TPl *pl);
    ~TEI() override;

    void Obrazok();
    void OnChangeDielec();
    void EPChange(int key);
    // The binder's store: the part, then the renumbering and the calculation.
    bool BUlozClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void FormCreate();
    void retranslateUi();
    // Puts the last chosen strip on a bare side, or takes the side's strip off.
    void toggleSide(int side);

    TPl *m_pl;
    TBinder *m_binder = nullptr;

    QLabel *LMat = nullptr, *sLabel2 = nullptr, *LL = nullptr, *LW = nullptr;
    QLabel *LKod = nullptr, *sLabel3 = nullptr, *Label3 = nullptr, *IKr = nullptr;
    TLookupList *CBZ = nullptr;
    TCountEdit *EMn = nullptr;
    TDlEdit *EL = nullptr, *EW = nullptr;
    QLabel *Img = nullptr;
    QCheckBox *EKr = nullptr;
    QLineEdit *EKod = nullptr, *ENaz = nullptr;
    QPlainTextEdit *EPop = nullptr;
    QTabWidget *PC = nullptr;
    QWidget *HP = nullptr;
    std::array<TSideButton *, 4> m_sides{};  // IT, IR, IB, IL
    std::array<TLookupList *, 4> m_strips{}; // EP1 .. EP4
    QPushButton *BUloz = nullptr, *BNavrat = nullptr;
};
