#include "core/FileWrite.h"

#include <QSaveFile>

#include <cerrno>
#include <initializer_list>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{
// The system error numbers whose reason the program words itself.
constexpr std::initializer_list<int> KnownErrors = {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENOENT};

QString knownReason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return TFileWrite::tr("Na zariadení nie je voľné miesto", "ENOSPC");
    case EDQUOT:
        return TFileWrite::tr("Prekročená kvóta disku", "EDQUOT");
    case EACCES:
    case EPERM:
        return TFileWrite::tr("Chýba oprávnenie na zápis", "EACCES");
    case EROFS:
        return TFileWrite::tr("Zariadenie je len na čítanie", "EROFS");
    case ENOENT:
        return TFileWrite::tr("Priečinok neexistuje", "ENOENT");
    default:
        return {};
    }
}
} // namespace

QString WriteFailureReason(int systemError)
{
    const QString known = knownReason(systemError);
    return known.isEmpty() ? qt_error_string(systemError) : known;
}

QString WriteFailureReason(const QFileDevice &file)
{
    // The device keeps only the system's wording of the error; it is matched back to its number.
    const QString text = file.errorString();
    for (int code : KnownErrors)
        if (text == qt_error_string(code)) return knownReason(code);
    return text;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    // Unbuffered: a buffered save file loses the error of its last flush and may even commit a
    // short file when the disk fills up, so every write must report its own failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (reason) *reason = WriteFailureReason(file);
        return false;
    }
    errno = 0;
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const int systemError = errno;
        if (reason)
            *reason = file.error() == QFileDevice::NoError && systemError ? WriteFailureReason(systemError)
                                                                          : WriteFailureReason(file);
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data reach it; the save file ignores that.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        if (reason) *reason = WriteFailureReason(errno);
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        if (reason) *reason = WriteFailureReason(file);
        return false;
    }
    return true;
}
