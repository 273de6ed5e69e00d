#pragma once

#include "core/output/Email.h"
#include "ui/windows/Export.h"
#include "ui/windows/OrderReview.h"

#include <QList>
#include <QStringList>

// Answers the Export command's save dialog from the test and keeps the names it proposed.
class DialogStub : public ExportFileDialog
{
public:
    DialogStub() : m_previous(SetExportFileDialog(this)) {}
    ~DialogStub() override { SetExportFileDialog(m_previous); }
    Choice ask(QWidget *, const QString &proposedName) override
    {
        proposed << proposedName;
        return answer;
    }
    Choice answer;
    QStringList proposed;

private:
    ExportFileDialog *m_previous;
};

// Keeps every mail helper call instead of starting it.
class MailRecorder : public MailLauncher
{
public:
    MailRecorder() : m_previous(SetMailLauncher(this)) {}
    ~MailRecorder() override { SetMailLauncher(m_previous); }
    Outcome run(const QString &program, const QStringList &arguments) override
    {
        programs << program;
        calls << arguments;
        return outcome;
    }
    Outcome outcome;
    QStringList programs;
    QList<QStringList> calls;

private:
    MailLauncher *m_previous;
};

// Answers the reviews before an export (changes since the last order, checks) and keeps them.
class ReviewStub : public OrderReviewPresenter
{
public:
    ReviewStub() : m_previous(SetOrderReviewPresenter(this)) {}
    ~ReviewStub() override { SetOrderReviewPresenter(m_previous); }
    bool confirm(QWidget *, const QString &title, const QString &intro, const QStringList &lines) override
    {
        titles << title;
        intros << intro;
        this->lines << lines;
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    void inform(QWidget *, const QString &title, const QString &intro, const QStringList &lines) override
    {
        titles << title;
        intros << intro;
        this->lines << lines;
    }
    QStringList titles, intros;
    QList<QStringList> lines;
    QList<bool> answers;
    bool defaultAnswer = true;

private:
    OrderReviewPresenter *m_previous;
};
