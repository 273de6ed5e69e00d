#include "core/app/CommandLine.h"

#include "core/app/Globals.h"
#include "core/app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

CommandLineRequest ParseCommandLine(const QStringList &arguments)
{
    CommandLineRequest request;
    bool help = false, version = false;
    for (const QString &argument : arguments) {
        if (argument == u"--help" || argument == u"-h")
            help = true;
        else if (argument == u"--version" || argument == u"-v")
            version = true;
        else if (argument.startsWith(u'-') && argument != u"-" && request.option.isEmpty())
            request.option = argument;
    }
    if (!request.option.isEmpty())
        request.action = CommandLineRequest::UnknownOption;
    else if (help)
        request.action = CommandLineRequest::ShowHelp;
    else if (version)
        request.action = CommandLineRequest::ShowVersion;
    return request;
}

namespace
{

class CommandLine
{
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
           tr("zobrazí verziu programu a skončí") + u'\n';
}

} // namespace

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
        return 2;
    case CommandLineRequest::Run:
        break;
    }
    return 0;
}
