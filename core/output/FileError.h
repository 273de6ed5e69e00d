#pragma once

#include <QByteArrayView>
#include <QString>

class QFileDevice;

// Why a file operation failed, in words for the user. Qt often has no text for a failed flush
// or commit ("Unknown error"); the system's reason (errorNumber, the errno saved right after
// the failing call) is used then, and a full disk is named as such in the user's language.
QString FileErrorReason(const QFileDevice &file, int errorNumber);
QString FileErrorReason(int errorNumber);

// Writes data to path atomically: the old file is replaced only when the new one is complete.
// False and the reason (FileErrorReason) on failure; the old file then stays as it was.
bool WriteFileAtomically(const QString &path, QByteArrayView data, QString *reason);
