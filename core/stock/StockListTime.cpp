#include "core/stock/StockListTime.h"

#include "core/output/FileError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace
{

QByteArray checksum(QByteArrayView content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

QByteArray fileChecksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex();
}

// The last answer per list: the browser and the About box ask again and again, and a large list
// is read whole for its checksum. A file of another size or time is asked about anew.
struct CachedTime {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QDateTime recordModified;
    StockListTime time;
};

CachedTime &cache()
{
    static CachedTime c;
    return c;
}

} // namespace

QString StockRecordFileName(const QString &stockPath)
{
    const QFileInfo info(stockPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".ini"));
}

bool RecordStockDownload(const QString &stockPath, QByteArrayView content, const QDateTime &at, QString *reason)
{
    const QString text = QStringLiteral("[Download]\r\nTime=%1\r\nSize=%2\r\nSha1=%3\r\n")
                             .arg(at.toUTC().toString(Qt::ISODate))
                             .arg(content.size())
                             .arg(QString::fromLatin1(checksum(content)));
    return WriteFileAtomically(StockRecordFileName(stockPath), text.toUtf8(), reason);
}

StockListTime ReadStockListTime(const QString &stockPath)
{
    const QFileInfo file(stockPath);
    if (!file.isFile()) return {};
    const QString recordPath = StockRecordFileName(stockPath);
    const QFileInfo record(recordPath);
    const QDateTime recordModified = record.exists() ? record.lastModified() : QDateTime();
    CachedTime &c = cache();
    if (c.path == file.absoluteFilePath() && c.size == file.size() && c.modified == file.lastModified() &&
        c.recordModified == recordModified)
        return c.time;

    StockListTime result{file.lastModified(), false};
    if (record.isFile()) {
        QSettings ini(recordPath, QSettings::IniFormat);
        const QDateTime at = QDateTime::fromString(ini.value(QStringLiteral("Download/Time")).toString(), Qt::ISODate);
        bool sized = false;
        const qint64 size = ini.value(QStringLiteral("Download/Size")).toLongLong(&sized);
        const QByteArray sum = ini.value(QStringLiteral("Download/Sha1")).toString().toLatin1();
        // The record speaks for these bytes only: a list put there otherwise keeps its file's time.
        if (at.isValid() && sized && size == file.size() && !sum.isEmpty() && sum == fileChecksum(stockPath))
            result = {at, true};
    }
    c = {file.absoluteFilePath(), file.size(), file.lastModified(), recordModified, result};
    return result;
}
