#pragma once

#include <QString>

// Every message and yes/no question of the program goes through ShowMsg and AskQuestion. Behind
// them sits a replaceable presenter: the program's dialog (installed by the windows at start), a
// recorder in tests.
class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    // kind 1: question (returns 1 for Yes), kind 2: message.
    virtual int show(int kind, const QString &text) = 0;
};

// Installs a presenter in front of the default one (nullptr goes back to the default); returns
// the one it replaces.
MessagePresenter *SetMessagePresenter(MessagePresenter *presenter);
// The presenter installed with SetMessagePresenter, if any.
MessagePresenter *OverridingMessagePresenter();
// The presenter used when none is set in front of it: the program's dialog.
void SetDefaultMessagePresenter(MessagePresenter *presenter);

// A message with an OK button.
void ShowMsg(const QString &text);
// A question with Yes and No buttons: 2 for Yes, 0 otherwise.
int AskQuestion(const QString &text);
