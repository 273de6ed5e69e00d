/*
 * Shows a small modal window that downloads the stock list, from the address read from Link.ini,
 * into StockFileName, with a progress bar. The constructor reads the address, and showing the
 * window starts a short timer whose tick starts the transfer. StockListDownload reports progress
 * to HTTPWork and the outcome to downloadFinished, which closes the window. Stahujem is true while
 * a transfer runs; during that time Escape and the close button only cancel, and the window closes
 * when the finished signal arrives.
 */
#include "ui/windows/Upd_f.h"
#include "core/stock/Download.h"

#include "core/app/Globals.h"
#include "core/app/Msg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QTimer>

// The link read by the last download window; kept until the program ends.
static QString DownloadLink;

// ---------------------------------------------------------------------------------------------

TUpd::TUpd(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Upd"));
    // A close button, which the original window lacks: it cancels a transfer that does not end.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(320, 99);
    setModal(true);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 14, 293, 39);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setGeometry(12, 55, 293, 30);
    PB->setRange(0, 100);
    PB->setValue(0);
    PB->setAlignment(Qt::AlignCenter);

    Tim = new QTimer(this);
    Tim->setObjectName(QStringLiteral("Tim"));
    Tim->setInterval(500);
    Tim->setSingleShot(true);
    connect(Tim, &QTimer::timeout, this, &TUpd::TimTimer);

    HTTP = new QNetworkAccessManager(this);
    HTTP->setObjectName(QStringLiteral("HTTP"));
    // The manager connects directly, with its own cookie jar, which HTTP owns as its parent.
    HTTP->setProxy(QNetworkProxy::NoProxy);
    HTTP->setCookieJar(new QNetworkCookieJar(HTTP));

    m_download = new StockListDownload(HTTP, this);
    connect(m_download, &StockListDownload::progress, this, &TUpd::HTTPWork);
    connect(m_download, &StockListDownload::finished, this, &TUpd::downloadFinished);

    retranslateUi();
    FormCreate();
}

TUpd::~TUpd() = default;

void TUpd::retranslateUi()
{
    setWindowTitle(tr("Priebeh sťahovania"));
    Label2->setText(tr("Sťahujem súbor s informáciami o sortimente od Vášho dodávateľa"));
}

void TUpd::FormCreate()
{
    const QString path = ProgramDir + QStringLiteral("Link.ini");
    // DownloadLink stays set for the rest of the program. An empty link sets OK false, so
    // DownloadStockList never shows the window.
    DownloadLink = ReadDownloadLink(path);
    OK = !DownloadLink.isEmpty();
    if (!OK) ShowMsg(tr("Nie je zadaná adresa pre stiahnutie súboru !", "IDS_1") + u'\r' + path);
    Stahujem = false;
}

void TUpd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The half-second single-shot timer starts the transfer after the window is shown. A show
    // during a running transfer starts nothing.
    if (!Stahujem) Tim->start();
}

void TUpd::TimTimer()
{
    Tim->stop();
    Stahujem = true;
    m_download->start(DownloadLink, StockFileName);
}

void TUpd::HTTPWork(qint64 received, qint64 total)
{
    if (total < 0) {
        PB->setRange(0, 0); // size unknown: the bar shows activity instead
        return;
    }
    // The bar counts in int: very large files are shown in coarser steps.
    int shift = 0;
    // Halves the scale until total fits in an int. For example, 5000000000 bytes needs shift 2,
    // giving a range of 1250000000; received is capped at total before the same shift is applied.
    while ((total >> shift) > std::numeric_limits<int>::max())
        ++shift;
    PB->setRange(0, int(total >> shift));
    PB->setValue(int(qMin(received, total) >> shift));
}

void TUpd::downloadFinished(bool ok)
{
    OK = ok;
    if (ok) {
        // The 0..0 range set for an unknown size has maximum 0. Widening it to 0..1 lets the bar
        // show as full.
        if (PB->maximum() == 0) PB->setRange(0, 1);
        PB->setValue(PB->maximum());
    } else if (!m_download->wasCancelled()) {
        ShowMsg(tr("Pri sťahovaní vznikla chyba.", "IDS_0") + u'\r' + m_download->errorText());
    }
    Stahujem = false;
    done(OK ? QDialog::Accepted : QDialog::Rejected);
}

void TUpd::reject()
{
    // Escape cancels the transfer; the window closes once the transfer has stopped.
    if (Stahujem) {
        m_download->cancel();
        return;
    }
    // Stops a timer that has not fired yet, so no transfer starts after the window closes.
    Tim->stop();
    QDialog::reject();
}

void TUpd::closeEvent(QCloseEvent *event)
{
    // The close button and a termination signal (which closes every window) cancel too.
    if (Stahujem) {
        m_download->cancel();
        event->ignore();
        return;
    }
    Tim->stop();
    QDialog::closeEvent(event);
}

void TUpd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

bool DownloadStockList()
{
    TUpd Upd(QApplication::activeWindow());
    if (!Upd.OK) return false;
    return Upd.exec() == QDialog::Accepted;
}
