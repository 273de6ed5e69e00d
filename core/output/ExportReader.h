#pragma once

#include "core/output/ExportWriter.h"

#include <QByteArray>
#include <QString>

// Reads the job export file back: the inverse of the export writer, so that an order kept in
// Data.dat can be compared with the job as it is now, whichever version wrote it.

// The file's text: a byte-order mark names UTF-8 or UTF-16 whatever the encoding says; without
// one, the encoding the file was written in decides (ANSI in ansiCodePage).
QString DecodeExportBytes(const QByteArray &bytes, ExportEncoding encoding, const QByteArray &ansiCodePage);
QString DecodeUtf7(const QByteArray &bytes);

// Hundredths of a millimetre from the file's "1234,5"; false for anything else.
bool ParseExportLength(QStringView text, qint64 *hundredths);

// The order in a file's text. False, and the line that could not be read in error, when the
// text is not an export file.
bool ParseExportText(const QString &text, ExportOrder *order, QString *error = nullptr);
// Both steps at once.
bool ReadExportFile(const QByteArray &bytes, ExportEncoding encoding, const QByteArray &ansiCodePage,
                    ExportOrder *order, QString *error = nullptr);
