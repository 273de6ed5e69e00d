#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

#include <QRgb>

// The parts of one job as the CSV export and the labels need them: every stored field of a part
// with its product and the codes of its materials, read in one snapshot without moving any view.

struct TJobProduct {
    int number = 0; // the product's place in the job, from 1, in the order the cutting list shows them
    QString code, name;
    int pieces = 0; // how many times the job makes it
};

struct TJobPart {
    int product = 0; // index into TJobParts::products
    int number = 0;  // the part's number within its product (PCX)
    QString code, name, note;
    qint64 length = 0, width = 0; // hundredths of a millimetre
    int pieces = 0;
    bool grain = false;
    QString materialCode, materialName;
    std::array<QString, 4> edgeCodes;                 // strips of sides 1 top, 2 right, 3 bottom, 4 left
    std::array<std::optional<QRgb>, 4> edgeColours{}; // each strip's colour; none when the side has no strip
};

struct TJobParts {
    int job = 0; // the job's key, the number its labels carry
    QString jobName;
    QVector<TJobProduct> products;
    QVector<TJobPart> parts; // by product, then by number
};

// Reads a job: its products in key order, each product's parts by number. A board must be a board
// and a strip a strip, as the parts view's lookups see them. Throws DbError.
TJobParts ReadJobParts(QSqlDatabase db, int job, const QString &jobName);
