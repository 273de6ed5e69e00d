#pragma once

#include "core/data/Alter_f.h"
#include "core/data/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What stands between the program and a database, in the words the user needs.
enum class ConnectionProblem {
    None,
    ServerUnreachable, // no server answers at that address and port
    WrongLogin,        // the server refused the user or the password
    NoSuchDatabase,    // the server has no such file or alias, or may not open it
    NewerSchema,       // the database was upgraded by a newer program
    SchemaMissing,     // the database holds no tables of the program
    NoRights,          // the tables are there, but the user may not read them (they belong to their creator)
    Other,
};

// Sorts an engine error by its status codes (isc_* numbers, the first one first); the text decides
// only when there are no codes (an error that came through the database driver).
ConnectionProblem ClassifyConnectionError(const QVector<qint64> &codes, const QString &text);

struct ConnectionCheck {
    ConnectionProblem problem = ConnectionProblem::Other;
    QString detail;        // the engine's text of an error
    int schemaVersion = 0; // the database's version, when it has the program's tables
};

// The engine's connection string: host[/port]:path, or the path for the embedded engine.
QString ConnectionString(const QString &database, const DbSettings &settings);

// Attaches to the database, reads its schema version and detaches; reads only, so nothing is
// created or changed whatever the outcome.
ConnectionCheck CheckConnection(const QString &database, const DbSettings &settings,
                                int latestVersion = LatestSchemaVersion());

// The message for the user; empty for ConnectionProblem::None.
QString ConnectionProblemText(const ConnectionCheck &check, const QString &database, const DbSettings &settings);

// The engine's status codes and text of attaching to a database; no codes when it attaches.
struct EngineError {
    QVector<qint64> codes;
    QString text;
};
EngineError AttachError(const QString &database, const DbSettings &settings);

// The other attachments to the database, one line each naming the computer, the program and the
// user ("192.168.1.20 (/usr/bin/trimora-exporter, JANKO)"). The engine's system attachments are
// not counted. A user without rights on the monitoring tables sees only their own attachments.
QStringList OtherAttachments(const QSqlDatabase &db);
