/*
 * Turns the program's arguments into one request and answers the requests that end the program
 * before start-up. ParseCommandLine looks at every argument: it collects the --database value and
 * its error, and keeps the first unknown option. It then picks one action by precedence.
 * AnswerCommandLine sets the language from the system locale, prints the version, the help or the
 * error, and returns the exit code; for Run it returns 0 so the start-up can go on.
 */
#include "core/app/CommandLine.h"

#include "core/app/Globals.h"
#include "core/app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace
{

class CommandLine
{
    // Gives the help text and the command-line messages their own translation context,
    // CommandLine.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    static QString help(const QString &programName);
};

QString CommandLine::help(const QString &programName)
{
    return tr("Použitie: %1 [možnosť]").arg(programName) + u'\n' +
           tr("Pripraví objednávku rezania dielcov z plošného materiálu s hranovacími páskami a exportuje ju pre "
              "optimalizáciu rezania dodávateľa.") +
           QStringLiteral("\n\n") + tr("Možnosti:") + u'\n' + QStringLiteral("  -h, --help     ") +
           tr("zobrazí tento návod a skončí") + u'\n' + QStringLiteral("  -v, --version  ") +
           tr("zobrazí verziu programu a skončí") + u'\n' + QStringLiteral("  --database ") +
           tr("server[/port]:databáza") + QStringLiteral("\n                 ") +
           tr("pracuje s databázou na serveri namiesto tej z nastavení") + u'\n';
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList &arguments)
{
    CommandLineRequest request;
    bool help = false, version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The value is taken either joined, as in "--database=srv:db" (mid(11) drops the prefix),
        // or from the next argument when that argument does not start with "--". "--database
        // srv:db" uses up two arguments, while in "--database --help" the option has no value and
        // --help still counts.
        if (argument == u"--database" || argument.startsWith(u"--database=")) {
            const bool joined = argument.startsWith(u"--database=");
            const bool hasValue = joined || (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(u"--"));
            const QString value = joined ? argument.mid(11) : hasValue ? arguments.at(++i) : QString();
            request.hasDatabase = true;
            if (!hasValue)
                request.databaseError = CommandLine::tr("Za možnosťou --database chýba databáza v tvare %1.")
                                            .arg(CommandLine::tr("server[/port]:databáza"));
            else if (request.databaseError.isEmpty() &&
                     !ParseServerAddress(value, &request.server, &request.databaseError))
                request.databaseValue = value;
        } else if (argument == u"--help" || argument == u"-h")
            help = true;
        else if (argument == u"--version" || argument == u"-v")
            version = true;
        else if (argument.startsWith(u'-') && argument != u"-" && request.option.isEmpty())
            request.option = argument;
    }
    // The precedence is: unknown option, then bad database, then help, then version; with none of
    // these, action keeps its default.
    if (!request.option.isEmpty())
        request.action = CommandLineRequest::UnknownOption;
    else if (!request.databaseError.isEmpty())
        request.action = CommandLineRequest::BadDatabase;
    else if (help)
        request.action = CommandLineRequest::ShowHelp;
    else if (version)
        request.action = CommandLineRequest::ShowVersion;
    return request;
}

int AnswerCommandLine(const CommandLineRequest &request, const QString &programName)
{
    // The language chosen in the program lives in the database, which is not opened here.
    const int language = LanguageFromPrimaryId(PrimaryLanguageId(QLocale::system().language()));
    LanguageDispatcher::setLanguage(language, language == LanguageCzech ? LanguageSlovak : LanguageEnglish);
    QTextStream out(stdout), err(stderr);
    switch (request.action) {
    case CommandLineRequest::ShowVersion:
        out << "Trimora Exporter " << ProgramVersion << '\n';
        return 0;
    case CommandLineRequest::ShowHelp:
        out << CommandLine::help(programName);
        return 0;
    case CommandLineRequest::UnknownOption:
        err << CommandLine::tr("Neznáma možnosť: %1").arg(request.option) << "\n\n" << CommandLine::help(programName);
        // Usage errors end with 2, while the version and the help end with 0.
        return 2;
    case CommandLineRequest::BadDatabase: {
        // Parsed again now that the messages speak the user's language.
        QString error = request.databaseError;
        ConnectionSettings ignored;
        // An empty databaseValue means the error came from a missing value, so that message is
        // built again in the chosen language.
        if (!request.databaseValue.isEmpty())
            ParseServerAddress(request.databaseValue, &ignored, &error);
        else
            error = CommandLine::tr("Za možnosťou --database chýba databáza v tvare %1.")
                        .arg(CommandLine::tr("server[/port]:databáza"));
        err << error << "\n\n" << CommandLine::help(programName);
    }
        return 2;
    // Nothing is printed for Run; the caller goes on with the normal start-up.
    case CommandLineRequest::Run:
        break;
    }
    return 0;
}
