#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Writes the bytes so that the file is either replaced whole or left as it was. A failure at
// any step (the disk filling up included) leaves the old file byte for byte and gives the
// reason in the user's language.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *reason);

// The reason a file could not be written, from the device's last error: the common system
// reasons (no space left, quota, permission, read-only device, missing folder) in the user's
// language, any other as the system words it.
QString WriteFailureReason(const QFileDevice &file);
// The same for a system error number (errno).
QString WriteFailureReason(int systemError);

// Translation context of the reasons.
class TFileWrite
{
    Q_DECLARE_TR_FUNCTIONS(TFileWrite)
};
