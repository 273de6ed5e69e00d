// Makes the program folder's Data.dat from the schema script, unless the folder has one:
// an existing Data.dat holds the user's jobs and is never replaced.
#include "core/data/DbCreate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: trimora-makedb DATA.DAT SCHEMA.SQL\n";
        return 2;
    }
    const QString target = QFileInfo(args.at(1)).absoluteFilePath();
    if (QFileInfo::exists(target)) return 0;
    QFile schema(args.at(2));
    if (!schema.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args.at(2) << ": " << schema.errorString() << '\n';
        return 1;
    }
    // Build beside the target and move into place, so that a failed run leaves no half-made file.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    const QString error = CreateDataFile(temp, QString::fromUtf8(schema.readAll()));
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
