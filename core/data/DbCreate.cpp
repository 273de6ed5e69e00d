#include "core/data/DbCreate.h"

#include "core/data/Database.h"

#include <ibase.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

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
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

static QString StatusText(const ISC_STATUS *status)
{
    QString text;
    char buf[512];
    const ISC_STATUS *p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += u' ';
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

QString CreateDataFile(const QString &path, const QString &schemaScript, const QVector<AlterStep> &steps)
{
    if (QFileInfo::exists(path)) return QStringLiteral("%1 exists already").arg(path);
    const QStringList statements = SplitSchemaScript(schemaScript);
    if (statements.isEmpty()) return QStringLiteral("the schema script is empty");

    // The path is the tool's own argument, never user data; quotes are doubled all the same.
    QString file = path;
    file.replace(u'\'', QStringLiteral("''"));
    const QByteArray create = QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                             "DEFAULT CHARACTER SET UTF8")
                                  .arg(file)
                                  .toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), 3, nullptr)) return StatusText(status);
    isc_detach_database(status, &db);

    QString error;
    {
        DbConnection conn(path);
        if (!conn.open(&error)) return error;
        QSqlDatabase dbc = conn.database();
        for (const QString &stmt : statements) {
            // DDL has to be committed before the next statement may use what it made.
            QSqlQuery q(dbc);
            if (!q.exec(stmt)) {
                error = q.lastError().text() + u"\n" + stmt;
                break;
            }
        }
        // The same statements as the upgrade of an older file, so that both end in one schema.
        QVector<AlterStep> ordered = steps;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const AlterStep &a, const AlterStep &b) { return a.version < b.version; });
        for (const AlterStep &step : std::as_const(ordered)) {
            if (!error.isEmpty() || step.version <= 1) continue;
            QSqlQuery q(dbc);
            for (const QString &stmt : step.statements) {
                if (!q.exec(stmt)) {
                    error = q.lastError().text() + u"\n" + stmt;
                    break;
                }
            }
            q.prepare(QStringLiteral("UPDATE VER SET CISLO = ? WHERE PC = 1"));
            q.addBindValue(step.version);
            if (error.isEmpty() && !q.exec()) error = q.lastError().text();
        }
    }
    if (!error.isEmpty()) QFile::remove(path);
    return error;
}
