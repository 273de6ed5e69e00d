// Makes the program folder's Data.dat from the schema script, unless the folder has one:
// an existing Data.dat holds the user's jobs and is never replaced. Given a server address
// (host[/port]:path), it creates the database on that Firebird server instead, as the user named
// by --user or ISC_USER with the password of --password or ISC_PASSWORD; the user owns the
// tables, so the workshop's computers should connect as that user.
#include "core/app/ConnectionSettings.h"
#include "core/data/DbCreate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

static int usage(QTextStream &err)
{
    err << "usage: trimora-makedb [--user USER] [--password PASSWORD] DATA.DAT|HOST[/PORT]:PATH SCHEMA.SQL\n"
           "       (the user and password of a server may also come from ISC_USER and ISC_PASSWORD)\n";
    return 2;
}

static int makeLocal(const QString &target, const QString &script, QTextStream &err)
{
    // Build beside the target and move into place, so that a failed run leaves no half-made file.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    const QString error = CreateDataFile(temp, script);
    if (!error.isEmpty()) {
        err << "cannot create " << target << ": " << error << '\n';
        return 1;
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        err << "cannot move the new database to " << target << '\n';
        return 1;
    }
    QTextStream(stdout) << "created " << target << '\n';
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    QString user = qEnvironmentVariable("ISC_USER");
    QString password = qEnvironmentVariable("ISC_PASSWORD");
    while (args.size() > 2 && (args.first() == u"--user" || args.first() == u"--password")) {
        (args.first() == u"--user" ? user : password) = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 2) return usage(err);
    QFile schema(args.at(1));
    if (!schema.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args.at(1) << ": " << schema.errorString() << '\n';
        return 1;
    }
    const QString script = QString::fromUtf8(schema.readAll());

    // A path of this computer starts with / or . or has no colon; anything else names a server.
    const QString target = args.at(0);
    ConnectionSettings server;
    QString addressError;
    const bool looksLocal = target.startsWith(u'/') || target.startsWith(u'.') || !target.contains(u':');
    if (looksLocal) {
        const QString path = QFileInfo(target).absoluteFilePath();
        if (QFileInfo::exists(path)) return 0;
        return makeLocal(path, script, err);
    }
    if (!ParseServerAddress(target, &server, &addressError)) {
        err << addressError << '\n';
        return 2;
    }
    server.user = user.isEmpty() ? DefaultServerUser() : user;
    const QString error = CreateServerDatabase(server.database, server.dbSettings(password), script);
    if (!error.isEmpty()) {
        err << "cannot create " << server.address() << ": " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << "created " << server.address() << " owned by " << server.user << '\n';
    return 0;
}
