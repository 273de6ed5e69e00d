/*
 * Sends each message and question to the overriding presenter if one is set, else to the default
 * one. With neither, the text goes to qWarning.
 */
#include "core/app/Msg.h"

#include <QtGlobal>

static MessagePresenter *g_presenter = nullptr;
static MessagePresenter *g_defaultPresenter = nullptr;

MessagePresenter *SetMessagePresenter(MessagePresenter *presenter)
{
    MessagePresenter *old = g_presenter;
    g_presenter = presenter;
    return old;
}

MessagePresenter *OverridingMessagePresenter()
{
    return g_presenter;
}

void SetDefaultMessagePresenter(MessagePresenter *presenter)
{
    g_defaultPresenter = presenter;
}

static int Present(int kind, const QString &text)
{
    if (MessagePresenter *presenter = g_presenter ? g_presenter : g_defaultPresenter)
        return presenter->show(kind, text);
    // No windows (a command-line tool): the text still reaches the user.
    qWarning("%s", qUtf8Printable(text));
    // Without a presenter a question counts as No.
    return 0;
}

void ShowMsg(const QString &text)
{
    Present(2, text);
}

int AskQuestion(const QString &text)
{
    // The presenter's 1 for Yes becomes 2; any other answer gives 0.
    return Present(1, text) == 1 ? 2 : 0;
}
