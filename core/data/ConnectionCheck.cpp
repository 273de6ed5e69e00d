/*
 * Finds why a database cannot be used and words it for the user. CheckConnection opens the
 * database through DbConnection; when that fails, it attaches once more through the engine's own
 * API (AttachError) only to get the status codes, which ClassifyConnectionError sorts into a
 * ConnectionProblem. When the open works, it checks that the VER table exists and compares its
 * version with the newest one this program knows. ConnectionProblemText turns the result into
 * text, and OtherAttachments lists the other connections to the same database.
 */
#include "core/data/ConnectionCheck.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace
{

// Gives the free functions below tr() under the ConnectionCheck context.
class ConnectionCheckText
{
    Q_DECLARE_TR_FUNCTIONS(ConnectionCheck)
};

// Each fb_interpret call writes one message and moves p on through the vector; the messages are
// joined by newlines, and the text is empty when there are none.
QString interpret(const ISC_STATUS *status)
{
    QString text;
    char buf[512];
    const ISC_STATUS *p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += u'\n';
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

// The error codes of a status vector, in order; the arguments between them are skipped.
QVector<qint64> statusCodes(const ISC_STATUS *status)
{
    QVector<qint64> codes;
    // Entries are a kind followed by its arguments: a cstring carries a length and a pointer (3
    // slots), the others one value (2 slots). The bound keeps status[i + 1] inside the array. For
    // example, {isc_arg_gds, isc_login, isc_arg_end} gives {isc_login}.
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        if (kind == isc_arg_gds) codes << status[i + 1];
        i += kind == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

// One item is its tag, one length byte and the value, so values longer than 255 bytes are cut to
// 255 to fit that byte.
void addDpb(QByteArray &dpb, char item, const QByteArray &value)
{
    dpb += item;
    dpb += char(std::min<qsizetype>(value.size(), 255));
    dpb += value.left(255);
}

} // namespace

ConnectionProblem ClassifyConnectionError(const QVector<qint64> &codes, const QString &text)
{
    // The first code that belongs to a known group decides, so the order of the codes matters.
    for (const qint64 code : codes) {
        switch (code) {
        case isc_network_error:
        case isc_net_connect_err:
        case isc_net_connect_listen_err:
        case isc_net_lookup_err:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_conn_lost:
        case isc_unavailable:
            return ConnectionProblem::ServerUnreachable;
        case isc_login:
        case isc_login_same_as_role_name:
            return ConnectionProblem::WrongLogin;
        case isc_io_error:
        case isc_io_open_err:
        case isc_io_access_err:
        case isc_conf_access_denied:
        case isc_bad_db_format:
            return ConnectionProblem::NoSuchDatabase;
        case isc_no_priv:
            return ConnectionProblem::NoRights;
        default:
            break;
        }
    }
    // With codes present but none of them known, the text is not consulted.
    if (!codes.isEmpty()) return ConnectionProblem::Other;
    // Without codes, the English texts of the engine's messages are matched instead.
    if (text.contains(u"Unable to complete network request") || text.contains(u"Failed to establish a connection") ||
        text.contains(u"unavailable database"))
        return ConnectionProblem::ServerUnreachable;
    if (text.contains(u"user name and password are not defined")) return ConnectionProblem::WrongLogin;
    if (text.contains(u"I/O error during \"open\"") || text.contains(u"not allowed by server configuration") ||
        text.contains(u"not a valid database"))
        return ConnectionProblem::NoSuchDatabase;
    if (text.contains(u"no permission for")) return ConnectionProblem::NoRights;
    return ConnectionProblem::Other;
}

QString ConnectionString(const QString &database, const DbSettings &settings)
{
    // An empty host means a local database, named by its path alone.
    if (settings.host.isEmpty()) return database;
    // An IPv6 address is put in brackets so its colons are not read as the colon before the path:
    // host "fd00::1", port 3050 and "/db/x.fdb" give "[fd00::1]/3050:/db/x.fdb".
    QString host = settings.host.contains(u':') ? u'[' + settings.host + u']' : settings.host;
    if (settings.port > 0) host += u'/' + QString::number(settings.port);
    return host + u':' + database;
}

EngineError AttachError(const QString &database, const DbSettings &settings)
{
    // The parameter block starts with its version byte; the items follow.
    QByteArray dpb(1, char(isc_dpb_version1));
    addDpb(dpb, isc_dpb_user_name, settings.user.toUtf8());
    addDpb(dpb, isc_dpb_password, settings.password.toUtf8());
    addDpb(dpb, isc_dpb_lc_ctype, "UTF8");
    const QByteArray name = ConnectionString(database, settings).toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    // A zero result is success: the handle is detached at once, because this attach only looks for
    // the error.
    if (!isc_attach_database(status, short(name.size()), name.constData(), &db, short(dpb.size()), dpb.constData())) {
        isc_detach_database(status, &db);
        return {};
    }
    return {statusCodes(status), interpret(status)};
}

ConnectionCheck CheckConnection(const QString &database, const DbSettings &settings, int latestVersion)
{
    ConnectionCheck check;
    DbConnection conn(database, settings);
    QString error;
    if (!conn.open(&error)) {
        // The driver keeps only the text; the engine's own attach gives the codes.
        const EngineError engine = AttachError(database, settings);
        // The engine's own text is preferred; the driver's text is used when the engine gives
        // none.
        check.detail = engine.text.isEmpty() ? error : engine.text;
        check.problem = ClassifyConnectionError(engine.codes, check.detail);
        return check;
    }
    QSqlQuery q(conn.database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VER'")) || !q.next()) {
        check.detail = q.lastError().text().trimmed();
        return check;
    }
    // A database without the VER table holds none of the program's tables.
    if (q.value(0).toInt() == 0) {
        check.problem = ConnectionProblem::SchemaMissing;
        return check;
    }
    if (!q.exec(QStringLiteral("SELECT CISLO FROM VER WHERE PC = 1"))) {
        check.detail = q.lastError().text().trimmed();
        check.problem = ClassifyConnectionError({}, check.detail);
        return check;
    }
    // A missing row with PC = 1 counts as version 0, which never exceeds latestVersion.
    check.schemaVersion = q.next() ? q.value(0).toInt() : 0;
    // Only a version above latestVersion is refused; older versions pass here.
    check.problem = check.schemaVersion > latestVersion ? ConnectionProblem::NewerSchema : ConnectionProblem::None;
    return check;
}

QString ConnectionProblemText(const ConnectionCheck &check, const QString &database, const DbSettings &settings)
{
    switch (check.problem) {
    case ConnectionProblem::None:
        return {};
    case ConnectionProblem::ServerUnreachable:
        return ConnectionCheckText::tr("Server %1 nie je dostupný. Skontrolujte, či je server zapnutý, či na ňom beží "
                                       "databázový server a či sieť prepúšťa port %2.")
            .arg(settings.host, QString::number(settings.port > 0 ? settings.port : 3050));
    case ConnectionProblem::WrongLogin:
        return ConnectionCheckText::tr("Server odmietol používateľa %1: nesprávne meno alebo heslo.")
            .arg(settings.user);
    case ConnectionProblem::NoSuchDatabase:
        return ConnectionCheckText::tr("Databáza %1 na serveri %2 neexistuje alebo ju server nesmie otvoriť.")
            .arg(database, settings.host);
    case ConnectionProblem::NewerSchema:
        return ConnectionCheckText::tr("Databázu už používa novšia verzia programu (verzia databázy %1). Tento program "
                                       "ju nemôže otvoriť; nainštalujte novšiu verziu programu.")
            .arg(check.schemaVersion);
    case ConnectionProblem::SchemaMissing:
        return ConnectionCheckText::tr("Databáza %1 je prázdna: nie sú v nej tabuľky programu.").arg(database);
    case ConnectionProblem::NoRights:
        return ConnectionCheckText::tr("Používateľ %1 nemá práva k tabuľkám programu v databáze %2. Tabuľky patria "
                                       "používateľovi, ktorý databázu vytvoril: pripojte sa ako tento používateľ.")
            .arg(settings.user, database);
    case ConnectionProblem::Other:
        break;
    }
    // Unknown problems end here with the engine's or the driver's own text.
    return ConnectionCheckText::tr("Spojenie s databázou sa nepodarilo:") + u'\n' + check.detail;
}

QStringList OtherAttachments(const QSqlDatabase &db)
{
    QStringList others;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The current connection and the engine's system attachments are left out.
    ExecSql(q, QStringLiteral("SELECT MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS, MON$USER FROM MON$ATTACHMENTS "
                              "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0 "
                              "ORDER BY MON$ATTACHMENT_ID"));
    while (q.next()) {
        QString address = q.value(0).toString().trimmed();
        // The client's port says nothing to the user: the computer is what they look for.
        const qsizetype slash = address.lastIndexOf(u'/');
        if (slash > 0) address.truncate(slash);
        // A local connection has no address and is shown as this computer.
        if (address.isEmpty()) address = ConnectionCheckText::tr("tento počítač");
        const QString process = q.value(1).toString().trimmed();
        const QString user = q.value(2).toString().trimmed();
        // Gives "address (process, user)", or "address (user)" when the process is unknown.
        others << (process.isEmpty() ? QStringLiteral("%1 (%2)").arg(address, user)
                                     : QStringLiteral("%1 (%2, %3)").arg(address, process, user));
    }
    return others;
}
