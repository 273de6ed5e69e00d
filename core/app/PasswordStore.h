#pragma once

#include <QString>

#include <memory>

// Where the password of a server database is kept between starts: the system's keyring, never a
// file of the program. Tests put a store of their own in its place.
class PasswordStore
{
public:
    enum class Status {
        Done,        // read (the password found), written or removed
        NotFound,    // the keyring holds no password under that name
        Unavailable, // no keyring service answers: the password is asked at every start
        Failed,
    };
    virtual ~PasswordStore() = default;
    virtual Status read(const QString &name, QString *password) = 0;
    virtual Status write(const QString &name, const QString &password) = 0;
    virtual Status remove(const QString &name) = 0;
};

// The store in use: the system keyring unless a test set another.
PasswordStore &Passwords();
// Puts store in place of the keyring (nullptr: the keyring again); returns the one it replaced.
PasswordStore *SetPasswordStore(PasswordStore *store);

// The password of this run: asked or read once, kept in memory only until the program ends.
QString SessionPassword(const QString &name, bool *known = nullptr);
void SetSessionPassword(const QString &name, const QString &password);
