#pragma once

#include <QString>
#include <QStringList>

// Opens a new message in the desktop's mail program (through xdg-email) with a subject, a text,
// one recipient and one attached file; every one of them may be empty.

// Runs the mail helper; tests put a recorder in its place so that no mail program starts.
class MailLauncher
{
public:
    enum class Status { Finished, FailedToStart, Crashed };
    struct Outcome {
        Status status = Status::Finished;
        int exitCode = 0;
    };
    virtual ~MailLauncher() = default;
    // Runs the program with these arguments (never through a shell) and waits for it.
    virtual Outcome run(const QString &program, const QStringList &arguments) = 0;
};

// Installs a launcher (nullptr restores the real one); returns the one it replaces.
MailLauncher *SetMailLauncher(MailLauncher *launcher);

// Results in the numbering the message texts are keyed by; 0 is success.
namespace MailResult
{
inline constexpr int Success = 0;
inline constexpr int Cancelled = 1;       // the user cancelled
inline constexpr int NoMailProgram = 100; // no helper or no mail program to open
inline constexpr int Failure = 2;
inline constexpr int AttachmentNotFound = 11;
inline constexpr int AttachmentNotOpened = 12;
} // namespace MailResult

// The helper's command line. Every value follows its option, so a value starting with "-" is
// never read as an option, and xdg-email escapes it into the mailto address itself.
QStringList MailArguments(const QString &subject, const QString &text, const QString &address,
                          const QString &attachmentPath);
// The result that an outcome of xdg-email stands for.
int MailResultOf(const MailLauncher::Outcome &outcome);
// The message for a result other than success, without the closing line.
QString MailResultText(int result);

// Opens the compose window; a failure is shown to the user here. Returns the result.
int OdosliEmail(const QString &subject, const QString &text, const QString &address, const QString &attachmentPath);
