#include "core/app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString withSeparator(const QString &dir)
{
    QString path = QDir(dir).absolutePath();
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

bool isPortable(const QString &programDir)
{
    // The engine writes into Data.dat and the program writes Stock.dat beside it.
    const QFileInfo data(programDir + QStringLiteral("Data.dat"));
    return data.isFile() && data.isWritable() && QFileInfo(programDir).isWritable();
}

void copyTemplate(const QString &templateDir, const QString &targetDir, const QString &name)
{
    const QString target = targetDir + name;
    const QString source = templateDir + name;
    if (QFileInfo::exists(target) || !QFileInfo::exists(source)) return;
    // QFile::copy writes a temporary file and renames it, so a copy cut short leaves no half file.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

} // namespace

QString ChooseDataFolder(const DataFolderPlaces &places)
{
    const QString programDir = withSeparator(places.programDir);
    if (isPortable(programDir)) return programDir;
    const QString userDir = withSeparator(places.userDataDir);
    if (!QDir().mkpath(userDir)) return userDir;
    const QString templateDir = withSeparator(places.templateDir);
    for (const QString &name : {QStringLiteral("Data.dat"), QStringLiteral("Stock.dat"), QStringLiteral("Link.ini")})
        copyTemplate(templateDir, userDir, name);
    return userDir;
}

DataFolderPlaces InstalledDataFolderPlaces()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // The user's data folder is named like the package, not like the window title.
    return {programDir,
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/trimora-exporter"),
            QDir(programDir).absoluteFilePath(QStringLiteral(TRIMORA_INSTALLED_DATA_DIR))};
}
