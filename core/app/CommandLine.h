#pragma once

#include "core/app/ConnectionSettings.h"

#include <QString>
#include <QStringList>

// The program takes few options: its help, its version, and the server database to use instead of
// the one its settings name; an unknown option is an error, and arguments that are not options
// change nothing.
struct CommandLineRequest {
    enum Action { Run, ShowHelp, ShowVersion, UnknownOption, BadDatabase };
    Action action = Run;
    QString option;            // the first unknown option
    bool hasDatabase = false;  // --database was given: server holds its host, port and database
    ConnectionSettings server; // the user stays empty: the settings file names it
    QString databaseError;     // why the --database value is not a server address
    QString databaseValue;     // that value, to explain it again in the user's language
};

// arguments without the program name
CommandLineRequest ParseCommandLine(const QStringList &arguments);

// Prints what the request asks for in the system's language and returns the exit code. Needs an
// application object but no display.
int AnswerCommandLine(const CommandLineRequest &request, const QString &programName);
