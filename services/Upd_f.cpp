#include "Upd_f.h"

bool DownloadStockList() { return false; }
