#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDlEdit;

// The settings dialog: the language (applied at once), the unit of part dimensions, the units
// of the area and length totals, the e-mail switch, the cutting plan's board and saw (in the unit
// of part dimensions), how the supplier's prices are read and the shortest side an edging strip may
// go on, and whether the printed list ends with the cutting plan. Every way of closing stores the
// values shown.
class TStp : public QDialog
{
    Q_OBJECT
public:
    explicit TStp(QWidget *parent = nullptr);

    // List positions of the total units and the codes the settings record keeps; a code the
    // lists do not know shows as position 0, and no position (-1) keeps the stored code.
    static int AreaUnitPosition(int code);
    static int LengthUnitPosition(int code);
    static qint16 AreaUnitCode(int position, qint16 current);
    static qint16 LengthUnitCode(int position, qint16 current);

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void FormCreate();
    void CBLngChange();
    void FormCloseQuery();
    // The plan's lengths follow the unit of part dimensions chosen above them.
    void CBMJChange();
    void BDatabazaClick();

    QLabel *LN = nullptr;
    QLabel *LRoz = nullptr;
    QLabel *LPl = nullptr;
    QLabel *LDl = nullptr;
    QComboBox *CBLng = nullptr;
    QComboBox *CBMJ = nullptr;
    QComboBox *EMJPl = nullptr;
    QComboBox *EMJDl = nullptr;
    QLabel *LMinHr = nullptr;
    TDlEdit *EMinHr = nullptr;
    QCheckBox *ESendEm = nullptr;
    QLabel *LDoska = nullptr;
    QLabel *LKrat = nullptr;
    QLabel *LRez = nullptr;
    QLabel *LOrez = nullptr;
    QLabel *LPridavok = nullptr;
    TDlEdit *EDoskaL = nullptr;
    TDlEdit *EDoskaW = nullptr;
    TDlEdit *ERez = nullptr;
    TDlEdit *EOrez = nullptr;
    TDlEdit *EPridavok = nullptr;
    QCheckBox *ECenaDoska = nullptr;
    QCheckBox *ECenaSD = nullptr;
    QCheckBox *ETlacPlan = nullptr;
    QPushButton *BUloz = nullptr;
    QPushButton *BDatabaza = nullptr; // opens the connection dialog: where the jobs are
    bool m_filled = false;            // the language list holds every language
};
