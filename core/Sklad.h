#pragma once

#include <functional>

#include <QString>

class TDataPacket;

// Makes sure the supplier's stock list (Stock.dat) is loaded into the data module's tables SSk
// (groups), S (items of the current group) and Dod (supplier); true when it is, now or from an
// earlier call. A missing file leads to the download question; with ShowErr a file that cannot
// be read is reported.
bool CheckSklad(bool ShowErr);

// Gives the stock tables of the data module their fields (once); CheckSklad does it itself.
void DefineStockTables();

// Why a packet cannot serve as a stock list (a required column missing or of another type);
// empty when it can.
QString StockColumnsError(const TDataPacket &packet);

class TDataPacketWriter;
// Gives a packet writer the columns of a stock list, in this order: Skupina, Typ, Kod, Nazov,
// Popis, WT, Color, Cena, CenaSD, Img.
void AddStockColumns(TDataPacketWriter &writer);

// What CheckSklad runs when the user wants a missing stock list downloaded (the download window).
void SetStockListDownloader(std::function<bool()> download);
