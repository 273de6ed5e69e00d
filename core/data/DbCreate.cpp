/*
 * Creates a Firebird database, a local file through the embedded engine or a database on a server,
 * and fills it from a schema script and a list of upgrade steps. createDatabase runs CREATE
 * DATABASE through the client API, since no Qt connection exists yet. CreateSchema then runs the
 * script's statements and the steps over a DbConnection. Every function returns an error text,
 * empty on success. When the schema fails, the half-made database is removed: the local file is
 * deleted, and a server database is dropped through the server.
 */
#include "core/data/DbCreate.h"

#include "core/data/ConnectionCheck.h"
#include "core/data/Database.h"

#include <ibase.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Lines are trimmed, and blank lines and lines starting with -- are skipped. A statement ends at a
// line ending in a semicolon, which is removed; "CREATE TABLE A (" and "X INT);" give "CREATE
// TABLE A (\nX INT)". A semicolon inside a line does not split, and text left without one becomes
// the last statement.
QStringList SplitSchemaScript(const QString &script)
{
    QStringList statements;
    QString current;
    const QStringList lines = script.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u"--")) continue;
        if (!current.isEmpty()) current += u'\n';
        current += line;
        if (line.endsWith(u';')) {
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) statements << current;
    return statements;
}

QString DefaultSchemaScript()
{
    QFile f(QStringLiteral(":/schema.sql"));
    // An unreadable resource gives an empty script, which the creators then reject as empty.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

static QString StatusText(const ISC_STATUS *status)
{
    QString text;
    char buf[512];
    const ISC_STATUS *p = status;
    // Each call writes one message of the status vector and moves p on to the next; the messages
    // are joined with spaces.
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += u' ';
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

static QString quotedLiteral(const QString &text)
{
    QString t = text;
    // O'Brien becomes 'O''Brien'.
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// CREATE DATABASE cannot take parameters; the names come from the tool's arguments or the
// connection dialog, and their quotes are doubled.
static QString createDatabase(const QString &connectionString, const DbSettings &settings)
{
    QString sql =
        QStringLiteral("CREATE DATABASE %1 USER %2").arg(quotedLiteral(connectionString), quotedLiteral(settings.user));
    if (!settings.host.isEmpty()) sql += QStringLiteral(" PASSWORD ") + quotedLiteral(settings.password);
    sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8");
    const QByteArray create = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // Both handles start at zero, and the statement runs in SQL dialect 3. On success the new
    // database is attached to db, which is then detached.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), 3, nullptr)) return StatusText(status);
    isc_detach_database(status, &db);
    return {};
}

QString CreateSchema(const QSqlDatabase &db, const QString &schemaScript, const QVector<AlterStep> &steps)
{
    const QStringList statements = SplitSchemaScript(schemaScript);
    if (statements.isEmpty()) return QStringLiteral("the schema script is empty");
    for (const QString &stmt : statements) {
        // DDL has to be committed before the next statement may use what it made.
        QSqlQuery q(db);
        // The first failing statement stops the run and is added to the error; the statements
        // before it stay.
        if (!q.exec(stmt)) return q.lastError().text() + u"\n" + stmt;
    }
    // The same statements as the upgrade of an older file, so that both end in one schema.
    QVector<AlterStep> ordered = steps;
    // Sorting by version keeps the given order among equal versions, and steps of version 1 or
    // less are skipped. Steps 3 and 2 run as 2 then 3, so CISLO ends at 3.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AlterStep &a, const AlterStep &b) { return a.version < b.version; });
    for (const AlterStep &step : std::as_const(ordered)) {
        if (step.version <= 1) continue;
        QSqlQuery q(db);
        for (const QString &stmt : step.statements)
            if (!q.exec(stmt)) return q.lastError().text() + u"\n" + stmt;
        q.prepare(QStringLiteral("UPDATE VER SET CISLO = ? WHERE PC = 1"));
        q.addBindValue(step.version);
        if (!q.exec()) return q.lastError().text();
    }
    return {};
}

QString CreateDataFile(const QString &path, const QString &schemaScript, const QVector<AlterStep> &steps)
{
    // An existing file is refused, so the cleanup below can only delete a file this call made.
    if (QFileInfo::exists(path)) return QStringLiteral("%1 exists already").arg(path);
    if (SplitSchemaScript(schemaScript).isEmpty()) return QStringLiteral("the schema script is empty");
    QString error = createDatabase(path, DbSettings{});
    if (!error.isEmpty()) return error;
    {
        // The connection is closed and removed at the end of this block, before the file may be
        // deleted.
        DbConnection conn(path);
        if (conn.open(&error)) error = CreateSchema(conn.database(), schemaScript, steps);
    }
    if (!error.isEmpty()) QFile::remove(path);
    return error;
}

QString CreateServerDatabase(const QString &database, const DbSettings &settings, const QString &schemaScript,
                             const QVector<AlterStep> &steps)
{
    if (SplitSchemaScript(schemaScript).isEmpty()) return QStringLiteral("the schema script is empty");
    const QString target = ConnectionString(database, settings);
    QString error = createDatabase(target, settings);
    if (!error.isEmpty()) return error;
    {
        DbConnection conn(database, settings);
        if (conn.open(&error)) error = CreateSchema(conn.database(), schemaScript, steps);
    }
    if (!error.isEmpty()) {
        // Only the server can remove its file: a half-made database is dropped through it.
        const QByteArray name = target.toUtf8();
        QByteArray dpb(1, char(isc_dpb_version1));
        for (const auto &[item, value] : {std::pair{char(isc_dpb_user_name), settings.user.toUtf8()},
                                          std::pair{char(isc_dpb_password), settings.password.toUtf8()}}) {
            dpb += item;
            dpb += char(value.size());
            dpb += value;
        }
        ISC_STATUS_ARRAY status{};
        isc_db_handle db = 0;
        // The drop runs only when the attach succeeds; the schema error is returned either way.
        if (!isc_attach_database(status, short(name.size()), name.constData(), &db, short(dpb.size()), dpb.constData()))
            isc_drop_database(status, &db);
    }
    return error;
}
