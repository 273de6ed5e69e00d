#pragma once

#include "core/stock/Download.h"

#include <QDialog>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QTimer;

// Downloads the stock list from the address in Link.ini into Stock.dat; true when the file was
// downloaded, read as a stock list and saved.
bool DownloadStockList();

// The download window: reads the link on creation, starts the transfer 500 ms after it is shown
// and closes itself when the transfer ends (accepted on success). Escape, the close button and
// a termination signal cancel the transfer and leave Stock.dat as it was.
class TUpd : public QDialog
{
    Q_OBJECT
public:
    explicit TUpd(QWidget *parent = nullptr);
    ~TUpd() override;

    bool Stahujem = false; // a transfer is running
    bool OK = false;       // after creation: a link was found; after the transfer: it succeeded

    QLabel *Label2 = nullptr;
    QProgressBar *PB = nullptr;
    QTimer *Tim = nullptr;
    QNetworkAccessManager *HTTP = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void TimTimer();
    void HTTPWork(qint64 received, qint64 total);
    void downloadFinished(bool ok);
    void retranslateUi();

    StockListDownload *m_download = nullptr;
};
