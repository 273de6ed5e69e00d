/*
 * Shows plain messages and yes/no questions, either through an installed MessagePresenter or
 * through one shared TBasicMsg dialog. ShowBasicMsg creates that dialog on demand under the active
 * window, fills it with prepare and runs it modally. ReleaseBasicMsg schedules the dialog for
 * deletion, so the next call builds a new one parented to whatever window is active then. ShowMsg
 * and AskQuestion pair the two calls, and AskQuestion turns an accepted dialog into 2 and anything
 * else into 0.
 */
#include "BasicMsg_f.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// When this is set, every ShowBasicMsg call goes to it instead of the dialog; SetMessagePresenter
// returns the previous presenter so a caller can put it back.
static MessagePresenter *g_presenter = nullptr;
// QPointer turns null when the dialog is destroyed, so a dialog deleted elsewhere is rebuilt on
// the next call rather than reused.
static QPointer<TBasicMsg> g_dialog;

MessagePresenter *SetMessagePresenter(MessagePresenter *presenter)
{
    MessagePresenter *old = g_presenter;
    g_presenter = presenter;
    return old;
}

TBasicMsg::TBasicMsg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BasicMsg"));
    auto *outer = new QVBoxLayout(this);
    Pan = new QWidget(this);
    Pan->setObjectName(QStringLiteral("Pan"));
    auto *top = new QHBoxLayout(Pan);
    Img = new QLabel(Pan);
    Img->setObjectName(QStringLiteral("Img"));
    L = new QLabel(Pan);
    L->setObjectName(QStringLiteral("L"));
    L->setWordWrap(true);
    top->addWidget(Img);
    top->addWidget(L, 1);
    PanBut = new QWidget(this);
    PanBut->setObjectName(QStringLiteral("PanBut"));
    auto *buttons = new QHBoxLayout(PanBut);
    B1 = new QPushButton(PanBut);
    B1->setObjectName(QStringLiteral("B1"));
    B1->setDefault(true);
    B2 = new QPushButton(PanBut);
    B2->setObjectName(QStringLiteral("B2"));
    buttons->addStretch();
    buttons->addWidget(B1);
    buttons->addWidget(B2);
    buttons->addStretch();
    outer->addWidget(Pan, 1);
    outer->addWidget(PanBut);
    connect(B1, &QPushButton::clicked, this, &QDialog::accept);
    connect(B2, &QPushButton::clicked, this, &QDialog::reject);
}

void TBasicMsg::prepare(int kind, const QString &text)
{
    // Kind 1 is a yes/no question with B2 visible; any other kind, such as 2 from ShowMsg, shows a
    // single OK button.
    B1->setText(kind == 1 ? tr("&Áno", "Yes") : tr("OK", "OK"));
    B2->setText(tr("&Nie", "No"));
    B2->setVisible(kind == 1);
    L->setText(text);
    setWindowTitle(QApplication::applicationName());
}

void TBasicMsg::keyPressEvent(QKeyEvent *event)
{
    // Escape always rejects, so a question dismissed this way counts as No in AskQuestion.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

int ShowBasicMsg(int kind, const QString &text)
{
    if (g_presenter)
        return g_presenter->show(kind, text);
    if (!g_dialog)
        g_dialog = new TBasicMsg(QApplication::activeWindow());
    g_dialog->prepare(kind, text);
    return g_dialog->exec();
}

void ReleaseBasicMsg()
{
    // Deletion waits for the event loop, but clearing the pointer now makes the next ShowBasicMsg
    // build a fresh dialog.
    if (g_dialog)
        g_dialog->deleteLater();
    g_dialog = nullptr;
}

void ShowMsg(const QString &text)
{
    ShowBasicMsg(2, text);
    ReleaseBasicMsg();
}

int AskQuestion(const QString &text)
{
    const int result = ShowBasicMsg(1, text);
    ReleaseBasicMsg();
    // Accepted becomes 2 and Rejected becomes 0, so callers compare against these two codes rather
    // than against QDialog results.
    return result == QDialog::Accepted ? 2 : 0;
}
