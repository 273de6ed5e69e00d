#pragma once

#include "core/output/PartListReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class TTab;

// A part's board or strip as the import found it: a material of the job (key), an item of the
// stock list to be added to the job (stockItem, its index in the stock items), or none.
struct TImportMaterial {
    int key = 0;
    int stockItem = -1;
    bool operator==(const TImportMaterial &o) const { return key == o.key && stockItem == o.stockItem; }
};

// The job's materials and the stock list's items, found by code, then by name (both without case
// and surrounding blanks), among those of the type asked for (1 board, 3 strip).
class TMaterialCatalog
{
public:
    void addJobMaterial(int key, int typ, const QString &code, const QString &name);
    void addStockItem(int index, int typ, const QString &code, const QString &name);
    // The job's material first, then the stock item; key 0 and stockItem -1 when neither has it.
    TImportMaterial find(int typ, const QString &text) const;
    // "code name" of a stock item, for the choices shown.
    QString stockItemText(int index) const { return m_stockText.value(index); }

    // The job's materials and, when Stock.dat exists, the stock list's items.
    static TMaterialCatalog of(TTab &tab);

private:
    static QString key(int typ, const QString &text);
    QHash<QString, int> m_jobByCode, m_jobByName, m_stockByCode, m_stockByName;
    QHash<int, QString> m_stockText;
};

// One row of the list made into a part, or the reasons it cannot be one.
struct TImportedPart {
    int line = 0;
    qint64 length = 0, width = 0; // 1/100 mm
    qint64 count = 1;
    QString name, code, note;
    bool grain = true; // a new part keeps the grain, as in the part editor
    TImportMaterial board;
    std::array<TImportMaterial, 4> strips; // top, right, bottom, left
    QStringList errors;
    bool skipped = false; // "Enabled" says no: not imported, not an error
};

// Makes rows into parts and checks them by the part editor's rules (PartRules).
class TPartRowChecker
{
    Q_DECLARE_TR_FUNCTIONS(TPartImport)
public:
    // defaultBoard: the board of a row that names none (the one the part editor would offer).
    TPartRowChecker(const QVector<PartList::Column> &mapping, const PartList::Format &format,
                    const TMaterialCatalog &catalog, int defaultBoard);
    // Stock items the user does not want added: rows that need them are refused.
    void setRefusedStockItems(const QSet<int> &items) { m_refused = items; }

    TImportedPart check(const PartList::Row &row);

    // The stock items rows asked for so far, with the text of the first row that named each.
    const QHash<int, QString> &stockItemsAsked() const { return m_asked; }

    // Whether a text says yes or no (1/0, x, yes/no, true/false and the languages' words);
    // empty is def; false and *ok false for anything else.
    static bool ReadYesNo(const QString &text, bool def, bool *ok);

private:
    QString field(const PartList::Row &row, PartList::Column column) const;
    void readLength(const PartList::Row &row, PartList::Column column, qint64 *value, QStringList *errors) const;
    TImportMaterial material(int typ, const QString &text, QStringList *errors);

    QVector<int> m_columnOf; // the list's column of each kind, -1 when not mapped
    PartList::Format m_format;
    TMaterialCatalog m_catalog; // implicitly shared hashes: the copy costs nothing
    int m_defaultBoard;
    QSet<int> m_refused;
    QHash<int, QString> m_asked;
};

// Reads every row of a list and checks it: the parts, in the order of the list.
QVector<TImportedPart> CheckAllRows(PartList::Reader &reader, TPartRowChecker &checker);
