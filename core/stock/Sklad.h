#pragma once

#include "core/data/MemTable.h"
#include "core/stock/StockMatch.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

#include <memory>
#include <vector>

class TDataPacket;
class TDataPacketWriter;

// Makes sure the supplier's stock list (Stock.dat) is loaded into the data module's tables SSk
// (groups), S (items of the current group) and Dod (supplier); true when it is, now or from an
// earlier call. A missing file leads to the download question; with ShowErr a file that cannot
// be read is reported. The start-up does not load the list: whatever reads SSk, S or Dod calls
// this first.
bool CheckSklad(bool ShowErr);

// Gives the stock tables of the data module their fields (once); CheckSklad does it itself.
void DefineStockTables();

// Why a packet cannot serve as a stock list (a required column missing or of another type);
// empty when it can.
QString StockColumnsError(const TDataPacket &packet);

// Reads a stock list from bytes (a download) or a file: the packet, or null and the reason.
std::shared_ptr<const TDataPacket> ReadStockPacket(const QByteArray &data, QString *error);
std::shared_ptr<const TDataPacket> ReadStockFile(const QString &fileName, QString *error);

// Gives a packet writer the columns of a stock list, in this order: Skupina, Typ, Kod, Nazov,
// Popis, WT, Color, Cena, CenaSD, Img.
void AddStockColumns(TDataPacketWriter &writer);

// What the cutting plan and its cost take from the stock item a job material was copied from: the
// board size where the list gives one (optional columns Dlzka and Sirka, any integer type, in
// hundredths of a millimetre like WT; 0 when absent or not a size), the prices as stored (an
// invalid QVariant when empty) and their currency where the list names one (optional column Mena).
struct TStockItemValues {
    qint32 length = 0;
    qint32 width = 0;
    QVariant cena, cenaSD;
    QString currency;
};

// Finds the item of that type and code (a job material keeps both) in the stock list, loading
// the list when Stock.dat exists and nothing asked for it yet; false when there is no such item.
bool FindStockItemValues(int typ, const QString &kod, TStockItemValues *values);

// How many times a stock list was loaded in this run: a window that shows what a newer list
// changed looks again when it grows.
int StockListGeneration();

// The current job's materials (the rows of ZK) the stock list no longer holds as the job has
// them; empty when there is no list (it is loaded without a question when Stock.dat exists).
QVector<MaterialMatch> CurrentJobStockChanges();

// What CheckSklad runs when the user wants a missing stock list downloaded (the download window).
void SetStockListDownloader(std::function<bool()> download);

// The items table S: its rows are read straight from the packet's columns, so the list is held
// once, by the packet, and a view holds only the items of the current group.
class TStockItems : public TMemTable
{
    Q_OBJECT
public:
    using TMemTable::TMemTable;

    struct Item {
        quint32 row;  // the packet's row
        qint32 group; // pcSSk
    };
    // The list and its items in file order (pc is the position from 1); the view rereads when
    // its master moves.
    void setList(std::shared_ptr<const TDataPacket> packet, std::vector<Item> items);
    int itemCount() const { return int(m_items.size()); }
    // An item's row (index from 0), whatever the master says.
    TRow itemRow(int index) const { return buildRow(quint32(index)); }
    // How often the rows were read (the loading refreshes the view once).
    int readCount() const { return m_reads; }
    // The first item of that type and code (codes compared without trailing blanks); -1 when none.
    int findItem(int typ, const QString &kod) const;
    TStockItemValues itemValues(int index) const;
    StockItemNow itemNow(int index) const;

protected:
    QVector<TRow> readRows() override;
    void writeInsert(TRow &row) override;
    void writeUpdate(const TRow &oldRow, TRow &row) override;
    void writeDelete(const TRow &row) override;

private:
    TRow buildRow(quint32 item) const;

    std::shared_ptr<const TDataPacket> m_packet;
    std::vector<Item> m_items;
    std::vector<std::vector<quint32>> m_byGroup; // item positions per group pc
    int m_col[10] = {};                          // the packet column of each stock column
    int m_lengthCol = -1, m_widthCol = -1;       // the optional board size, -1 when the list has none
    int m_currencyCol = -1;
    mutable QHash<QString, int> m_byCode; // "typ|code" → first item, made at the first search
    int m_reads = 0;
};
