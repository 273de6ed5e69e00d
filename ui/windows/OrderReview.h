#pragma once

#include "core/output/OrderDiff.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// What the user reads before an order goes out: a few lines (the changes since the last order,
// or what the supplier would refuse) with "send anyway" and "back".
class TOrderReview : public QDialog
{
    Q_OBJECT
public:
    // A question offers "send anyway" and "back"; otherwise the lines are only shown, with "close".
    TOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines,
                 bool question = true);

private:
    QLabel *m_intro;
    QListWidget *m_list;
    QPushButton *m_send;
    QPushButton *m_back;
};

// Shows a review; true when the user goes on. Tests put a stand-in in its place.
class OrderReviewPresenter
{
public:
    virtual ~OrderReviewPresenter() = default;
    virtual bool confirm(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines) = 0;
    virtual void inform(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines) = 0;
};
// Installs a presenter (nullptr restores the dialog); returns the one it replaces.
OrderReviewPresenter *SetOrderReviewPresenter(OrderReviewPresenter *presenter);
bool ConfirmOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines);
void ShowOrderReview(QWidget *parent, const QString &title, const QString &intro, const QStringList &lines);

// The changes since an order in the user's words and units.
class TOrderChanges
{
    Q_DECLARE_TR_FUNCTIONS(TOrderChanges)
public:
    static QStringList Lines(const QVector<OrderChange> &changes);
    static QString Title();
    static QString Intro(const QDateTime &sentAt, bool changed);
    static QString FieldName(OrderField field);
    // "D1 Skrinka": the code and the name, whichever there are.
    static QString Label(const QString &code, const QString &name);
};
