#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// A job's materials are copies of stock items, made when they were chosen. Against a newer stock
// list each is matched by its type and code: the item may be gone, or carry another name or
// thickness than the copy the job holds.

// A job material as the job keeps it (a row of ZK).
struct JobMaterialCopy {
    int key = 0; // PC
    int typ = 0; // 1 board, 3 edging strip
    QString code;
    QString name;
    qint32 thickness = 0; // WT, in hundredths of a millimetre
};

// What the stock list says now of an item of that type and code.
struct StockItemNow {
    QString name;
    qint32 thickness = 0;
};

// Finds an item by type and code in the stock list; none when the list has no such item.
using StockItemLookup = std::function<std::optional<StockItemNow>(int typ, const QString &code)>;

struct MaterialMatch {
    enum Change { CodeGone = 1, NameChanged = 2, ThicknessChanged = 4 };
    JobMaterialCopy material;
    int changes = 0;  // Change flags; 0 when the list holds the material as the job has it
    StockItemNow now; // the list's item, when the code is there
    bool ok() const { return changes == 0; }
    bool gone() const { return changes & CodeGone; }
};

// Matches every material, in their order. Codes and names are compared without the blanks that
// pad their fixed-length columns.
QVector<MaterialMatch> MatchJobMaterials(const QVector<JobMaterialCopy> &materials, const StockItemLookup &lookup);

// Only the materials the list no longer holds as the job has them.
QVector<MaterialMatch> ChangedMaterials(const QVector<JobMaterialCopy> &materials, const StockItemLookup &lookup);
