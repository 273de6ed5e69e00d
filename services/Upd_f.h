#pragma once

// Downloads the stock list from the address in Link.ini into Stock.dat; true when the file was
// downloaded and saved.
bool DownloadStockList();
