#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>

#include "core/data/DataSet.h"

class QAbstractButton;
class QHelpEvent;
class QAction;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;
class TDataSet;
class TJobWatch;
class TDataSetModel;
class TJobPlanFollower;
class TLookupCombo;
class TZTDBGrid;
struct TZTColumn;

// The main window: the current job and product, the job's materials, the product's parts and
// the commands on them.
class TPl : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPl(QWidget *parent = nullptr);
    ~TPl() override;

    // Keys the refresh timer last saw; 0 forces the next tick to redraw.
    int TimZ = 0;
    int TimZV = 0;
    int TimZK = 0;
    int TimI = 0;

    // Draws a part with its material and edging strips into img.
    void ObrazokDielca(QLabel *img, int pcMat, int Dl, int Si, int P1, int P2, int P3, int P4);

    TZTDBGrid *gridZK() const { return GZK; }
    // The job's boards and cost, computed in the background after every edit.
    TJobPlanFollower *planFollower() const { return m_plan; }
    TZTDBGrid *gridI() const { return GI; }

public Q_SLOTS:
    // One tick of the refresh timer; public so that tests can run it directly.
    void TimTimer();

    void BZNewClick();
    void BZEdClick();
    void BZDelClick();
    void BZVNewClick();
    void BZVEdClick();
    void BZVDelClick();
    void BZKNewClick();
    void BZKEdClick();
    void BZKDelClick();
    // The current board's own size for the cutting plan (the materials grid's context menu).
    void BZKSizeClick();
    void BINewClick();
    void BICloneClick();
    void BIEdClick();
    void BIDelClick();
    void BPlanClick();
    // A part list imported into the current product: from a file, or from the clipboard (Ctrl+Shift+V).
    void BIImportClick();
    void BIPasteClick();
    void BPrintClick();
    void BExpClick();
    // The job's part labels (the print button's menu) and its parts as CSV (the export button's).
    void BLabelsClick();
    void BCsvClick();
    void BHistClick();
    void BStpClick();
    void BAboutClick();
    void CBZChange();
    // The job's line under the materials grid.
    void ShowPlanTotals();

Q_SIGNALS:
    // Names the command handler that has just started (BINewClick, BZKEdClick, …).
    void commandRun(const QString &handler);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void setupGrids();
    void retranslateUi();
    void FormCreate();
    void UpdateButtons();
    void hoverFocus(const QPoint &globalPos);
    void stretchColumns(TZTDBGrid *grid, int oldWidth, int newWidth);
    void fillLastColumn(TZTDBGrid *grid);
    void fitCountColumns();
    void GZKDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row);
    void GIDrawColumnCell(QPainter *painter, const QRect &rect, const TZTColumn &column, int row);
    void GICellDblClick(TZTDBGrid *grid, const TZTColumn &column);
    // Matches the job's materials against the stock list; the grid marks those it changed.
    void markStockChanges();
    bool showStockNote(QHelpEvent *event);
    // Other computers' changes: the reread views shown anew; a deleted job named.
    void watchRereadViews();
    void watchJobDeleted(const QString &name);

    QPointer<QWidget> LastFocusedControl;
    bool m_stretchColumns = false; // set once shown: the first sizes of the grids come from the layout
    bool m_fittingColumns = false;
    QHash<int, QString> m_stockNotes;                 // what the stock list changed, by the material's key
    bool m_stockMarksDue = true;                      // the job's materials changed since they were matched
    int m_stockGeneration = -1;                       // the stock list they were matched against
    QHash<TZTDBGrid *, QHash<int, int>> m_leastWidth; // by grid and logical column: what fitCountColumns found
    int leastWidth(TZTDBGrid *grid, int logical) const;

    QLabel *LZ = nullptr;
    QLabel *sLabel1 = nullptr;
    TLookupCombo *CBZ = nullptr;
    TLookupCombo *CBZV = nullptr;
    QToolButton *BZNew = nullptr, *BZEd = nullptr, *BZDel = nullptr;
    QToolButton *BZVNew = nullptr, *BZVEd = nullptr, *BZVDel = nullptr;
    QToolButton *BPlan = nullptr, *BPrint = nullptr, *BExp = nullptr, *BHist = nullptr;
    QLabel *ImgI = nullptr;
    TZTDBGrid *GZK = nullptr;
    QToolButton *BZKNew = nullptr, *BZKEd = nullptr, *BZKDel = nullptr;
    QAction *AZKSize = nullptr;
    QAction *ALabels = nullptr, *ACsv = nullptr;
    QLabel *LPlan = nullptr;
    TJobPlanFollower *m_plan = nullptr;
    TFieldRef m_planFields[3]; // ZK's xDosky, xVyt, xCena
    TZTDBGrid *GI = nullptr;
    QToolButton *BINew = nullptr, *BIClone = nullptr, *BIEd = nullptr, *BIDel = nullptr;
    QToolButton *BIImport = nullptr;
    QLabel *PoznI = nullptr;
    QPushButton *BStp = nullptr, *BAbout = nullptr;
    QTimer *Tim = nullptr;
    TJobWatch *m_watch = nullptr;
};
