#pragma once

#include "core/data/OrderStore.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// The orders sent for a job: when, which file, whether it was mailed, how many parts. Any of them
// can be saved again as it was sent, or compared with the job now or with the order before it.
class TOrderHistory : public QDialog
{
    Q_OBJECT
public:
    TOrderHistory(QWidget *parent, int job, const QString &jobName, const QString &jobNote);

public Q_SLOTS:
    void BSaveClick();
    void BNowClick();
    void BPrevClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void fillList();
    void fitColumns();
    void updateButtons();
    const SentOrder *selected() const;

    int m_job;
    QString m_jobName;
    QString m_jobNote;
    QVector<SentOrder> m_orders; // the latest first
    QLabel *m_empty;
    QTreeWidget *m_list;
    QPushButton *m_save;
    QPushButton *m_now;
    QPushButton *m_prev;
    QPushButton *m_close;
};

// Opens the window for the data module's current job.
void ShowOrderHistory(QWidget *parent);

// The save dialog of "save again"; tests put a stand-in in its place.
class OrderSaveDialog
{
public:
    virtual ~OrderSaveDialog() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString ask(QWidget *parent, const QString &proposedName) = 0;
};
// Installs a dialog (nullptr restores the real one); returns the one it replaces.
OrderSaveDialog *SetOrderSaveDialog(OrderSaveDialog *dialog);
