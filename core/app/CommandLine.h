#pragma once

#include <QString>
#include <QStringList>

// The program takes no options of its own besides asking for its help and its version; an unknown
// option is an error, and arguments that are not options change nothing.
struct CommandLineRequest {
    enum Action { Run, ShowHelp, ShowVersion, UnknownOption };
    Action action = Run;
    QString option; // the first unknown option
};

// arguments without the program name
CommandLineRequest ParseCommandLine(const QStringList &arguments);

// Prints what the request asks for in the system's language and returns the exit code. Needs an
// application object but no display.
int AnswerCommandLine(const CommandLineRequest &request, const QString &programName);
