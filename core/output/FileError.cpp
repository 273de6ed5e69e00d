/*
 * Turns a failed file operation into a reason the user can read, and writes whole files through
 * QSaveFile. WriteFileAtomically clears errno before the open, each write and the commit, so the
 * value passed to FileErrorReason belongs to that call. FileErrorReason puts a full disk first,
 * then Qt's text, and falls back on strerror.
 */
#include "core/output/FileError.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace
{

// EDQUOT exists only on some systems; an exceeded quota is reported as a full disk, as ENOSPC is.
bool isDiskFull(int errorNumber)
{
#ifdef EDQUOT
    if (errorNumber == EDQUOT) return true;
#endif
    return errorNumber == ENOSPC;
}

QString diskFullText()
{
    return QCoreApplication::translate("FileError", "Na disku nie je voľné miesto.");
}

} // namespace

QString FileErrorReason(int errorNumber)
{
    if (isDiskFull(errorNumber)) return diskFullText();
    if (errorNumber == 0) return QCoreApplication::translate("FileError", "Neznáma chyba.");
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString FileErrorReason(const QFileDevice &file, int errorNumber)
{
    if (isDiskFull(errorNumber) || file.errorString() == QString::fromLocal8Bit(std::strerror(ENOSPC)))
        return diskFullText();
    const QString text = file.errorString();
    // Qt's text when it knows nothing: the system's reason says more.
    if (text.isEmpty() || text == QLatin1String("Unknown error") || file.error() == QFileDevice::NoError)
        return errorNumber ? FileErrorReason(errorNumber) : (text.isEmpty() ? FileErrorReason(0) : text);
    return text;
}

bool WriteFileAtomically(const QString &path, QByteArrayView data, QString *reason)
{
    QSaveFile file(path);
    // Unbuffered: a failing write reports at once, with the system's reason.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = FileErrorReason(file, errno);
        return false;
    }
    qsizetype done = 0;
    while (done < data.size()) {
        // A zero or negative count would make no progress, so it ends the loop as a failure
        // instead of spinning; short writes just continue from done.
        errno = 0;
        const qint64 n = file.write(data.data() + done, data.size() - done);
        if (n <= 0) {
            *reason = FileErrorReason(file, errno);
            file.cancelWriting();
            return false;
        }
        done += qsizetype(n);
    }
    errno = 0;
    if (!file.commit()) {
        *reason = FileErrorReason(file, errno);
        return false;
    }
    return true;
}
