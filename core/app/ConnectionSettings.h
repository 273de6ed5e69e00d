#pragma once

#include "core/data/Database.h"

#include <QString>

// Where the jobs are: the embedded Data.dat (no host, the default) or a database on a Firebird
// server that every computer of the workshop uses. Kept in the user's configuration folder, outside
// Data.dat; the password is never part of it.
struct ConnectionSettings {
    QString host;     // empty: the embedded Data.dat
    int port = 0;     // 0: the server's standard port
    QString database; // the path on the server or an alias the server knows
    QString user;

    bool isServer() const { return !host.isEmpty(); }
    // host[/port]:database, as the command line and the engine write it.
    QString address() const;
    // The name the password is kept under in the keyring: one per server, database and user.
    QString keyringName() const;
    // The engine's connection settings for this database with the password.
    DbSettings dbSettings(const QString &password) const;
    bool operator==(const ConnectionSettings &) const = default;
};

// The user a server connection takes when the settings name none.
QString DefaultServerUser();

// Reads host[/port]:database into host, port and database (the user is left as it is). Accepts
// names, IPv4 addresses, IPv6 addresses in brackets, Windows paths (srv:C:\db\jobs.fdb) and aliases.
// False with a message for the user when the text is not such an address.
bool ParseServerAddress(const QString &text, ConnectionSettings *settings, QString *error);

// The settings file: trimora-exporter/connection.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
QString ConnectionSettingsPath();
// Missing or unreadable settings mean the embedded Data.dat.
ConnectionSettings ReadConnectionSettings(const QString &path = ConnectionSettingsPath());
// Writes the settings (the embedded Data.dat removes the server's entries); false when the file
// cannot be written.
bool WriteConnectionSettings(const ConnectionSettings &settings, const QString &path = ConnectionSettingsPath());
