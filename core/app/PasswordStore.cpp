#include "core/app/PasswordStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QHash>

namespace
{

const QString KeyringService = QStringLiteral("trimora-exporter");

// QtKeychain's jobs report asynchronously; the program asks for a password only at moments when
// it waits for the answer anyway (at start and when the connection dialog closes).
PasswordStore::Status runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // Without a keyring the password is asked at start, never written in plain text instead.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError:
        return PasswordStore::Status::Done;
    case QKeychain::EntryNotFound:
        return PasswordStore::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return PasswordStore::Status::Unavailable;
    default:
        // Some desktops report a keyring without its service (no D-Bus session) as another error.
        return job.errorString().contains(u"D-Bus", Qt::CaseInsensitive) ||
                       job.errorString().contains(u"DBus", Qt::CaseInsensitive)
                   ? PasswordStore::Status::Unavailable
                   : PasswordStore::Status::Failed;
    }
}

class KeyringPasswordStore : public PasswordStore
{
public:
    Status read(const QString &name, QString *password) override
    {
        QKeychain::ReadPasswordJob job(KeyringService);
        job.setKey(name);
        const Status status = runJob(job);
        if (status == Status::Done && password) *password = job.textData();
        return status;
    }
    Status write(const QString &name, const QString &password) override
    {
        QKeychain::WritePasswordJob job(KeyringService);
        job.setKey(name);
        job.setTextData(password);
        return runJob(job);
    }
    Status remove(const QString &name) override
    {
        QKeychain::DeletePasswordJob job(KeyringService);
        job.setKey(name);
        return runJob(job);
    }
};

PasswordStore *g_store = nullptr;

QHash<QString, QString> &sessionPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

} // namespace

PasswordStore &Passwords()
{
    static KeyringPasswordStore keyring;
    return g_store ? *g_store : keyring;
}

PasswordStore *SetPasswordStore(PasswordStore *store)
{
    PasswordStore *previous = g_store;
    g_store = store;
    return previous;
}

QString SessionPassword(const QString &name, bool *known)
{
    const auto it = sessionPasswords().constFind(name);
    if (known) *known = it != sessionPasswords().cend();
    return it != sessionPasswords().cend() ? *it : QString();
}

void SetSessionPassword(const QString &name, const QString &password)
{
    sessionPasswords().insert(name, password);
}
