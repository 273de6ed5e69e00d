#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// When the stock list in Stock.dat came. A download records its time beside the file (Stock.ini:
// the time with the file's size and checksum), so that it survives a restart and a copy of the
// folder; a list without a record that fits its bytes (copied in by hand, the record lost) is
// dated by the file's modification time. Older programs never read the record.
struct StockListTime {
    QDateTime time;          // invalid when there is no stock list
    bool downloaded = false; // the recorded download time, not the file's
};

// The record beside a stock list: the same name with the suffix .ini.
QString StockRecordFileName(const QString &stockPath);

// Records that content, now in stockPath, was downloaded at; written atomically. False and the
// reason when the record cannot be written (the list is then dated by its file).
bool RecordStockDownload(const QString &stockPath, QByteArrayView content, const QDateTime &at, QString *reason);

StockListTime ReadStockListTime(const QString &stockPath);
