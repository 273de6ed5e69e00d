#pragma once

#include "core/plan/JobPlan.h"

#include <QCoreApplication>
#include <QDialog>

#include <atomic>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QLabel;
class QListWidget;
class QThread;

// Plans the current job's boards and shows the plan in its window; false (with the message
// shown) when the job cannot be read.
bool ShowCuttingPlan(QWidget *parent);

// The cutting plan of a job: each board material with its boards drawn to scale one below the
// other, the materials listed on the left with their totals, and what could not be planned named
// at the top. Only the boards in view are drawn, so that a plan of hundreds of boards scrolls as
// fast as one of a few.
class TPlanWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TPlanWindow(QWidget *parent = nullptr);
    ~TPlanWindow() override;

    // Plans the materials off the GUI thread and shows the plan once it is made.
    void setInput(std::vector<JobPlanMaterial> materials);
    // Shows a plan already made.
    void setPlan(JobPlan plan);
    bool isPlanned() const { return m_planned; }
    const JobPlan &plan() const { return m_plan; }

    // The scrolling board view; its viewport draws the boards in view.
    QAbstractScrollArea *boardView() const { return m_view; }
    // Scrolls the material's first board into view.
    void showMaterial(int material);
    // The materials and boards in view: (material, board) pairs, board -1 for a material's heading.
    QList<QPair<int, int>> itemsInView() const;

    void done(int result) override;

Q_SIGNALS:
    void planned();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void fillSummary();
    void fitListWidth();
    void followScroll();

    JobPlan m_plan;
    bool m_planned = false;
    bool m_choosing = false; // scrolling to the material chosen in the list
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stopPlan = std::make_shared<std::atomic<bool>>(false);
    QLabel *LWarn = nullptr;
    QLabel *LSum = nullptr;
    QListWidget *LBMat = nullptr;
    QAbstractScrollArea *m_view = nullptr;
};

// Texts of the plan window.
class TPlanTexts
{
    Q_DECLARE_TR_FUNCTIONS(TPlanTexts)
public:
    static QString Caption();
    static QString Planning();
    static QString Totals(qint64 boards, double yield);
    static QString MaterialTotals(qint64 boards, qint64 pieces, double yield);
    static QString TooLarge(const QString &material, const QStringList &parts);
    static QString TooManyPieces(const QString &material);
    static QString NotPlanned();
    static QString NoBoards();
    static QString ReadFailed();
};
