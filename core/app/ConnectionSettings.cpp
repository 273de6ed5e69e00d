/*
 * Parses, formats and stores where the jobs database is. ParseServerAddress splits
 * host[/port]:database at the first colon, or at the first colon after a closing bracket. It then
 * takes a port after the host part's last slash and checks the host, and it writes to the settings
 * only once every check has passed. address() rebuilds the same form, putting brackets around any
 * host that holds a colon. ReadConnectionSettings returns empty settings (the embedded Data.dat)
 * unless the file names a host, a database and a port in range. WriteConnectionSettings drops the
 * whole Server group before it writes one back.
 */
#include "core/app/ConnectionSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{

// Gives these texts the translation context ConnectionSettings; form() is added after every parse
// error as a hint.
class ConnectionSettingsText
{
    Q_DECLARE_TR_FUNCTIONS(ConnectionSettings)
public:
    static QString form() { return tr("Zadajte databázu v tvare server[/port]:databáza."); }
};

// Accepts letters, digits, dots, hyphens and underscores, as long as the text does not start with
// a hyphen or a dot: "srv-01.local" passes, "-srv" fails. isLetterOrNumber also accepts non-ASCII
// letters.
bool isHostName(const QString &host)
{
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_')) return false;
    return !host.startsWith(u'-') && !host.startsWith(u'.');
}

bool isIpv6(const QString &host)
{
    for (const QChar c : host)
        if (!(isxdigit(c.toLatin1()) || c == u':' || c == u'.')) return false;
    return host.contains(u':');
}

} // namespace

// Host "::1", port 3050 and database "jobs" give "[::1]/3050:jobs"; the brackets keep the last
// colon as the separator before the database.
QString ConnectionSettings::address() const
{
    if (!isServer()) return database;
    QString h = host.contains(u':') ? u'[' + host + u']' : host;
    if (port > 0) h += u'/' + QString::number(port);
    return h + u':' + database;
}

// For example "SYSDBA@srv/3050:jobs", so each user of each database has its own entry.
QString ConnectionSettings::keyringName() const
{
    return user + u'@' + address();
}

DbSettings ConnectionSettings::dbSettings(const QString &password) const
{
    DbSettings s;
    // An empty user leaves DbSettings' own user as it is.
    if (!user.isEmpty()) s.user = user;
    s.password = password;
    s.host = host;
    s.port = port;
    return s;
}

QString DefaultServerUser()
{
    return QStringLiteral("SYSDBA");
}

bool ParseServerAddress(const QString &text, ConnectionSettings *settings, QString *error)
{
    // Sets the error (when one is asked for) to the reason plus the form hint and returns false.
    auto fail = [error](const QString &why) {
        if (error) *error = why + u' ' + ConnectionSettingsText::form();
        return false;
    };
    const QString t = text.trimmed();
    if (t.isEmpty()) return fail(ConnectionSettingsText::tr("Databáza nie je zadaná."));
    QString hostPart;
    qsizetype colon;
    // Bracketed hosts: the search for the colon starts at the closing bracket, which skips the
    // IPv6 colons. In "[::1]/3050:jobs" the bracket is at 4 and the colon at 10, so the host part
    // is "[::1]/3050".
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close < 0)
            return fail(ConnectionSettingsText::tr("Adresa servera v hranatých zátvorkách nie je uzavretá."));
        colon = t.indexOf(u':', close);
        hostPart = t.left(colon < 0 ? t.size() : colon);
    } else {
        // Taking the first colon keeps a Windows path whole: "srv:C:\db\jobs.fdb" gives host "srv"
        // and database "C:\db\jobs.fdb".
        colon = t.indexOf(u':');
        hostPart = t.left(colon < 0 ? t.size() : colon);
    }
    // Text with no colon at all, such as "jobs.fdb", is refused.
    if (colon < 0) return fail(ConnectionSettingsText::tr("Chýba názov servera pred dvojbodkou."));
    const QString database = t.mid(colon + 1).trimmed();

    QString host = hostPart;
    int port = 0;
    // The slash counts only after any closing bracket. "srv/3050:jobs" gives host "srv" and port
    // 3050; "srv/:jobs", "srv/x:jobs" and port 0 fail.
    const qsizetype slash = hostPart.lastIndexOf(u'/');
    if (slash >= 0 && hostPart.indexOf(u']') < slash) {
        host = hostPart.left(slash);
        bool ok = false;
        port = hostPart.mid(slash + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return fail(
                ConnectionSettingsText::tr("Port „%1“ nie je číslo od 1 do 65535.").arg(hostPart.mid(slash + 1)));
    }
    // "[::1]" becomes "::1"; "[srv]" fails, because "srv" is not made only of hex digits.
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
        if (!isIpv6(host)) return fail(ConnectionSettingsText::tr("„%1“ nie je názov ani adresa servera.").arg(host));
    } else if (host.isEmpty()) {
        return fail(ConnectionSettingsText::tr("Chýba názov servera pred dvojbodkou."));
    } else if (host.size() == 1 && (database.startsWith(u'\\') || database.startsWith(u'/'))) {
        // C:\db\jobs.fdb is a path on this computer, not a server named C.
        return fail(ConnectionSettingsText::tr("„%1“ je cesta k súboru, chýba v nej názov servera.").arg(t));
    } else if (!isHostName(host)) {
        // Also refuses a host with a space or a leading dot, such as "my srv".
        return fail(ConnectionSettingsText::tr("„%1“ nie je názov ani adresa servera.").arg(host));
    }
    // Checked after the host, so a bad host is reported first; "srv:" fails here.
    if (database.isEmpty()) return fail(ConnectionSettingsText::tr("Chýba cesta alebo alias databázy za dvojbodkou."));
    // Only host, port and database change; the user stays as the caller set it.
    settings->host = host;
    settings->port = port;
    settings->database = database;
    return true;
}

QString ConnectionSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/trimora-exporter/connection.ini");
}

// A missing file gives the default ConnectionSettings, which means no host and so the embedded
// Data.dat.
ConnectionSettings ReadConnectionSettings(const QString &path)
{
    ConnectionSettings s;
    if (!QFileInfo::exists(path)) return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Server"));
    s.host = ini.value(QStringLiteral("Host")).toString().trimmed();
    // A missing Port reads as 0, the server's standard port.
    s.port = ini.value(QStringLiteral("Port")).toInt();
    s.database = ini.value(QStringLiteral("Database")).toString().trimmed();
    s.user = ini.value(QStringLiteral("User")).toString().trimmed();
    // Without a database the server entry says nothing usable: Data.dat it is.
    if (s.host.isEmpty() || s.database.isEmpty() || s.port < 0 || s.port > 65535) return {};
    // A server entry without a user takes DefaultServerUser().
    if (s.user.isEmpty()) s.user = DefaultServerUser();
    return s;
}

bool WriteConnectionSettings(const ConnectionSettings &settings, const QString &path)
{
    // Creates the folder first; if that fails, the file is not touched.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings ini(path, QSettings::IniFormat);
    // Clearing the group first means embedded settings, or a port reset to 0, leave no old keys
    // behind.
    ini.remove(QStringLiteral("Server"));
    if (settings.isServer()) {
        ini.beginGroup(QStringLiteral("Server"));
        ini.setValue(QStringLiteral("Host"), settings.host);
        // Port 0 is left out, and reading it back gives 0 again.
        if (settings.port > 0) ini.setValue(QStringLiteral("Port"), settings.port);
        ini.setValue(QStringLiteral("Database"), settings.database);
        ini.setValue(QStringLiteral("User"), settings.user);
        ini.endGroup();
    }
    ini.sync();
    // sync() writes the file now, so status() reports any write failure.
    return ini.status() == QSettings::NoError;
}
