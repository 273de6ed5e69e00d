#include "core/app/DataFolder.h"

#include "core/app/ErrorText.h"
#include "core/output/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace
{

QString text(const char *source)
{
    return QCoreApplication::translate("DataFolder", source);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString withSeparator(const QString &dir)
{
    QString path = QDir(dir).absolutePath();
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

// Copies a template the user does not have yet. A copy cut short leaves no half file: QFile::copy
// writes a temporary file and renames it.
QString copyTemplate(const QString &templateDir, const QString &targetDir, const QString &name, bool needed)
{
    const QString target = targetDir + name;
    const QString source = templateDir + name;
    if (QFileInfo::exists(target)) return {};
    if (!QFileInfo::exists(source)) {
        if (!needed) return {};
        return text(QT_TRANSLATE_NOOP("DataFolder",
                                      "Prepáčte, chýba súbor %1, ktorý patrí k programu ! Nainštalujte program znova."))
            .arg(native(source));
    }
    QFile file(source);
    errno = 0;
    if (!file.copy(target)) {
        const int error = errno;
        QFile::remove(target);
        return AppendErrorText(FileErrorReason(file, error),
                               text(QT_TRANSLATE_NOOP("DataFolder", "Prepáčte, nemôžem skopírovať súbor %1 do %2 !"))
                                   .arg(native(source), native(target)));
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    return {};
}

} // namespace

DataFolderChoice ChooseDataFolder(const DataFolderPlaces &places)
{
    const auto writable = [&](const QString &path) {
        return places.writable ? places.writable(path) : QFileInfo(path).isWritable();
    };
    const QString programDir = withSeparator(places.programDir);
    const QFileInfo programData(programDir + QStringLiteral("Data.dat"));
    if (programData.exists()) {
        // The engine writes into Data.dat and the program writes Stock.dat beside it.
        if (programData.isFile() && writable(programData.filePath()) && writable(programDir)) return {programDir, {}};
        return {programDir, text(QT_TRANSLATE_NOOP(
                                     "DataFolder",
                                     "Prepáčte, nemôžem zapisovať do súboru %1 alebo do jeho priečinka ! Povoľte zápis "
                                     "do oboch a spustite program znova."))
                                .arg(native(programData.filePath()))};
    }

    if (places.userDataDir.isEmpty())
        return {{},
                text(QT_TRANSLATE_NOOP(
                    "DataFolder",
                    "Prepáčte, nemôžem určiť priečinok pre údaje programu: nie je nastavená premenná HOME ani "
                    "XDG_DATA_HOME !"))};
    const QString userDir = withSeparator(places.userDataDir);
    // The first folder on the way that exists must be a folder that can be written.
    for (QString path = QDir::cleanPath(userDir);; path = QFileInfo(path).path()) {
        const QFileInfo info(path);
        if (info.exists() && !info.isDir())
            return {userDir, text(QT_TRANSLATE_NOOP(
                                      "DataFolder",
                                      "Prepáčte, %1 nie je priečinok, a preto v ňom nemôžem uložiť údaje programu !"))
                                 .arg(native(path))};
        if (info.exists() || path == QFileInfo(path).path()) break;
    }
    errno = 0;
    const bool made = QDir().mkpath(userDir);
    const int reason = errno;
    if (!made || !writable(userDir))
        return {userDir,
                AppendErrorText(FileErrorReason(!made && reason ? reason : EACCES),
                                text(QT_TRANSLATE_NOOP("DataFolder",
                                                       "Prepáčte, nemôžem vytvoriť priečinok %1 pre údaje programu !"))
                                    .arg(native(userDir)))};
    const QString templateDir = withSeparator(places.templateDir);
    for (const QString &name : {QStringLiteral("Data.dat"), QStringLiteral("Stock.dat"), QStringLiteral("Link.ini")}) {
        // Without Stock.dat the program offers the download; Link.ini is the supplier's option.
        const QString error = copyTemplate(templateDir, userDir, name, name == u"Data.dat");
        if (!error.isEmpty()) return {userDir, error};
    }
    return {userDir, {}};
}

QString UserDataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules say: it would depend on the
    // folder the program was started from.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return {};
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

DataFolderPlaces InstalledDataFolderPlaces()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString home = UserDataHome();
    // The user's data folder is named like the package, not like the window title.
    return {programDir,
            home.isEmpty() ? QString() : home + QStringLiteral("/trimora-exporter"),
            QDir(programDir).absoluteFilePath(QStringLiteral(TRIMORA_INSTALLED_DATA_DIR)),
            {}};
}
