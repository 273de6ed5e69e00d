#include "core/output/Email.h"

#include "core/app/Msg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace
{

class ProcessMailLauncher : public MailLauncher
{
public:
    Outcome run(const QString &program, const QStringList &arguments) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        // The mail program it starts may outlive it; it must not hold our pipes open.
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted(-1)) return {Status::FailedToStart, 0};
        // Like the compose call it replaces, this blocks until the helper gives control back.
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit) return {Status::Crashed, 0};
        return {Status::Finished, process.exitCode()};
    }
};

ProcessMailLauncher &processLauncher()
{
    static ProcessMailLauncher launcher;
    return launcher;
}

MailLauncher *currentLauncher = nullptr;

MailLauncher &launcher()
{
    return currentLauncher ? *currentLauncher : processLauncher();
}

// The data module's texts for the mail results.
QString tabText(int id)
{
    switch (id) {
    case 19:
        return QCoreApplication::translate("TTab", "Nemôžem nájsť súbor pre prílohu !", "IDS_19");
    case 25:
        return QCoreApplication::translate("TTab", "Nemôžem otvoriť súbor pre prílohu !", "IDS_25");
    case 26:
        return QCoreApplication::translate("TTab", "Nie je dostatok voľnej pamäte pre odoslanie správy !", "IDS_26");
    case 27:
        return QCoreApplication::translate("TTab", "Neúspešné prihlásenie !", "IDS_27");
    case 28:
        return QCoreApplication::translate("TTab", "Text správy je príliš dlhý !", "IDS_28");
    case 29:
        return QCoreApplication::translate("TTab", "Príliš veľa súborov v prílohe !", "IDS_29");
    case 30:
        return QCoreApplication::translate("TTab", "Príliš veľa príjemcov !", "IDS_30");
    case 31:
        return QCoreApplication::translate("TTab", "Príjemca nemôže byť priradený do zoznamu adries !", "IDS_31");
    case 32:
        return QCoreApplication::translate("TTab", "Proces bol zrušený užívateľom !", "IDS_32");
    case 33:
        return QCoreApplication::translate("TTab", "Neznáma chyba %s !", "IDS_33");
    case 34:
        return QCoreApplication::translate("TTab", "Správa nebola odoslaná.", "IDS_34");
    default:
        return {};
    }
}

} // namespace

MailLauncher *SetMailLauncher(MailLauncher *launcher)
{
    MailLauncher *previous = currentLauncher;
    currentLauncher = launcher;
    return previous;
}

QStringList MailArguments(const QString &subject, const QString &text, const QString &address,
                          const QString &attachmentPath)
{
    // xdg-email refuses empty option values, so empty parts are left out.
    QStringList arguments{u"--utf8"_s};
    if (!subject.isEmpty()) arguments << u"--subject"_s << subject;
    if (!text.isEmpty()) arguments << u"--body"_s << text;
    if (!attachmentPath.isEmpty()) arguments << u"--attach"_s << attachmentPath;
    // A bare address argument could be a whole mailto URI with fields of its own; after --to it
    // is always one escaped address.
    if (!address.isEmpty()) arguments << u"--to"_s << address;
    return arguments;
}

int MailResultOf(const MailLauncher::Outcome &outcome)
{
    switch (outcome.status) {
    case MailLauncher::Status::FailedToStart:
        return MailResult::NoMailProgram;
    case MailLauncher::Status::Crashed:
        return MailResult::Failure;
    case MailLauncher::Status::Finished:
        break;
    }
    switch (outcome.exitCode) {
    case 0:
        return MailResult::Success;
    case 2:
        return MailResult::AttachmentNotFound; // a file does not exist
    case 3:
        return MailResult::NoMailProgram; // no mail program or required tool
    case 5:
        return MailResult::AttachmentNotOpened; // no permission to read a file
    default:
        return MailResult::Failure; // 1 syntax, 4 action failed, others
    }
}

QString MailResultText(int result)
{
    switch (result) {
    case MailResult::NoMailProgram:
        return QCoreApplication::translate("TTab", "Nenašiel sa žiadny poštový program !");
    case 1:
        return tabText(32);
    case 3:
        return tabText(27);
    case 5:
        return tabText(26);
    case 9:
        return tabText(29);
    case 10:
        return tabText(30);
    case 11:
        return tabText(19);
    case 12:
        return tabText(25);
    case 14:
        return tabText(31);
    case 18:
        return tabText(28);
    default:
        return tabText(33).replace(u"%s"_s, QString::number(result));
    }
}

int OdosliEmail(const QString &subject, const QString &text, const QString &address, const QString &attachmentPath)
{
    // An absolute path cannot be mistaken for an option by the helper's own tools.
    const QString attachment = attachmentPath.isEmpty() ? QString() : QFileInfo(attachmentPath).absoluteFilePath();
    int result = MailResult::Success;
    if (!attachment.isEmpty() && !QFileInfo(attachment).isFile())
        result = MailResult::AttachmentNotFound;
    else
        result = MailResultOf(launcher().run(u"xdg-email"_s, MailArguments(subject, text, address, attachment)));
    if (result == MailResult::Success) return result;
    QString message = MailResultText(result) + u"\r\n"_s + tabText(34);
    // The order file was written before the mail step; the user can still send it by hand.
    if (result == MailResult::NoMailProgram && !attachment.isEmpty())
        message +=
            u"\r\n"_s +
            QCoreApplication::translate("TTab", "Súbor %1 zostáva uložený.").arg(QDir::toNativeSeparators(attachment));
    ShowMsg(message);
    return result;
}
