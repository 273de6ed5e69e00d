#pragma once

#include "core/output/ExportWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class TTab;

// The orders kept: every export file as it was written, in table SENT_ORDERS of Data.dat.
struct SentOrder {
    int key = 0; // PC; 0 until kept
    int job = 0; // PCZ
    QDateTime sentAt;
    QString filePath;
    ExportEncoding encoding = ExportEncoding::Ansi;
    QByteArray codePage; // the ANSI code page the file was written with
    bool mailed = false;
    qint64 parts = 0;
    int boards = -1; // -1 when not known
    QByteArray content;

    // The order the kept file holds; false when it cannot be read.
    bool read(ExportOrder *order, QString *error = nullptr) const;
};

// The boards the job's cutting plan needs, as the order history shows them; -1 when a material has
// more pieces than the plan takes (then the plan leaves it out and the count would be too low).
int PlannedBoards(TTab &tab, int job);

// Keeps an order in one transaction and returns its key; throws DbError when it cannot.
int KeepSentOrder(QSqlDatabase db, const SentOrder &order);

// The job's orders, the latest first.
QVector<SentOrder> SentOrdersOfJob(QSqlDatabase db, int job);
