/*
 * Downloads the stock list over HTTP into the stock file while a small modal window shows
 * progress. DownloadStockList builds TUpd, whose constructor reads the address from Link.ini; when
 * there is one, showing the dialog arms a 500 ms single-shot timer, and its tick hands the address
 * and StockFileName to StockListDownload. That object streams the reply into a QSaveFile, restarts
 * an idle timer on every sign of activity, and reports progress followed by exactly one
 * finished(ok) signal. The dialog then ends as accepted or rejected, and it cannot be closed while
 * Stahujem is set.
 */
#include "Upd_f.h"

#include "BasicMsg_f.h"
#include "Tab_f.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>

#include <limits>

// The link read by the last download window; kept until the program ends.
static QString DownloadLink;

// The window shows these texts, so they belong to its translation context.
static QString FileErrorText(const QFileDevice &file)
{
    // %1 is the file's name and %2 the reason the file device gives.
    return QCoreApplication::translate("TUpd", "Súbor %1 sa nedá zapísať (%2).", "FileError")
        .arg(file.fileName(), file.errorString());
}

QString ReadDownloadLink(const QString &iniPath)
{
    // A missing Link.ini, or a folder with that name, gives an empty link, which FormCreate
    // reports as no address.
    if (!QFileInfo(iniPath).isFile()) return {};
    const QSettings ini(iniPath, QSettings::IniFormat);
    const QVariant value = ini.value(QStringLiteral("Main/Link"));
    // The INI reader splits an unquoted value at commas; a query string may hold them.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').trimmed();
    return value.toString().trimmed();
}

// ---------------------------------------------------------------------------------------------

StockListDownload::StockListDownload(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager), m_idle(new QTimer(this))
{
    // Single-shot: it fires only if nothing from the reply restarts it within m_idleTimeoutMs.
    m_idle->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this, &StockListDownload::onIdle);
}

StockListDownload::~StockListDownload()
{
    // Disconnecting first stops the abort's finished() from reaching onFinished on an object that
    // is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void StockListDownload::start(const QString &link, const QString &targetPath)
{
    // Each run starts with a clean result: not succeeded, no error text and no bytes written.
    m_running = true;
    m_succeeded = false;
    m_errorText.clear();
    m_written = 0;

    // Only web addresses: a link from elsewhere must not read local files or other services.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        m_errorText =
            QCoreApplication::translate("TUpd", "Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).",
                                        "UnsupportedAddress")
                .arg(link);
        // Queued, so finished() reaches the caller only after start has returned, just as it does
        // for a real transfer.
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }

    // The old file stays in place until the new one is complete.
    m_file = std::make_unique<QSaveFile>(targetPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_errorText = FileErrorText(*m_file);
        m_file.reset();
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // A plain transfer: the bytes on the wire are the file, and the length check holds.
    request.setRawHeader("Accept-Encoding", "identity");
    // Manual policy: a 3xx answer ends the transfer, and onFinished reports its target instead of
    // following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // The reply is released with deleteLater, either in onFinished or in the destructor.
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StockListDownload::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &StockListDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Any progress counts as activity for the idle timer, but progress is passed on only for
        // 2xx answers, so an error page never moves the bar.
        m_idle->start(m_idleTimeoutMs);
        if (successStatus()) Q_EMIT progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &StockListDownload::onFinished);
    // Armed before the first byte arrives, so a server that never answers also times out.
    m_idle->start(m_idleTimeoutMs);
}

bool StockListDownload::successStatus() const
{
    // Before the headers arrive, or with no reply, the status reads 0 and counts as unsuccessful.
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    return status >= 200 && status < 300;
}

void StockListDownload::onMetaData()
{
    m_idle->start(m_idleTimeoutMs);
    if (!successStatus()) return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // -1 stands for a missing Content-Length; HTTPWork then switches the bar to a busy indicator.
    Q_EMIT progress(0, length.isValid() ? length.toLongLong() : -1);
}

void StockListDownload::onReadyRead()
{
    m_idle->start(m_idleTimeoutMs);
    // The data is read even when it is thrown away, which empties the reply's buffer.
    const QByteArray data = m_reply->readAll();
    // The body of an error or redirect answer is not the stock list.
    if (!m_file || !successStatus() || !m_errorText.isEmpty()) return;
    // A short write is a failure: fail records the file error and aborts the reply.
    if (m_file->write(data) != data.size()) {
        fail(FileErrorText(*m_file));
        return;
    }
    m_written += data.size();
}

void StockListDownload::onIdle()
{
    // Example: with m_idleTimeoutMs at 30000 the message shows 30.
    fail(QCoreApplication::translate("TUpd", "Server neposlal žiadne údaje %1 s.", "Timeout")
             .arg(m_idleTimeoutMs / 1000.0));
}

void StockListDownload::fail(const QString &text)
{
    // The first error is kept. Aborting makes the reply emit finished(), so cleanup still goes
    // through onFinished. When the reply has already finished, as when onFinished drains the last
    // bytes, the checks that follow pick up the error.
    if (m_errorText.isEmpty()) m_errorText = text;
    if (m_reply && m_reply->isRunning()) m_reply->abort(); // finished() follows
}

void StockListDownload::onFinished()
{
    m_idle->stop();
    // Bytes that arrived together with the final signal are written before any check runs.
    if (m_reply->bytesAvailable() > 0) onReadyRead();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // statusKnown is false when no HTTP answer came at all, as with a refused connection; status
    // is then 0.
    const bool statusKnown = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);

    // Only the first failure in this order is reported: an earlier fail(), a non-2xx status, a
    // network error, a short body, and finally a failed commit.
    if (!m_errorText.isEmpty()) {
        // set by fail(): a write error or a silent server
    } else if (statusKnown && (status < 200 || status >= 300)) {
        const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_errorText = QCoreApplication::translate("TUpd", "Server odpovedal: %1 %2", "HttpStatus")
                          .arg(status)
                          .arg(reason)
                          .trimmed();
        // With redirects not followed, the resolved target is added so the user can correct
        // Link.ini.
        if (status >= 300 && status < 400) {
            const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            m_errorText +=
                u'\n' + QCoreApplication::translate(
                            "TUpd", "Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.", "Redirect")
                            .arg(m_reply->url().resolved(target).toString());
        }
    } else if (m_reply->error() != QNetworkReply::NoError || !statusKnown) {
        m_errorText = m_reply->errorString();
    } else if (length.isValid() && length.toLongLong() != m_written) {
        // Example: a Content-Length of 5000 with 4096 bytes written reports the end after 4096 of
        // 5000 bytes.
        m_errorText = QCoreApplication::translate("TUpd", "Spojenie sa skončilo po %1 z %2 bajtov.", "Incomplete")
                          .arg(m_written)
                          .arg(length.toLongLong());
    } else if (!m_file->commit()) {
        // This commit is the only step that replaces the target file.
        m_errorText = FileErrorText(*m_file);
    }

    // An uncommitted save file is discarded: the old file stays as it was.
    const bool ok = m_errorText.isEmpty();
    // Discards the temporary file, so a failed download leaves the previous stock file untouched.
    if (!ok && m_file) m_file->cancelWriting();
    m_file.reset();
    // The reply is disconnected before release, so no late signal reaches this object after the
    // result is final.
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    finish(ok);
}

void StockListDownload::finish(bool ok)
{
    // The state is updated before the signal, so a slot reading the result sees the final values.
    m_running = false;
    m_succeeded = ok;
    Q_EMIT finished(ok);
}

// ---------------------------------------------------------------------------------------------

TUpd::TUpd(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Upd"));
    // Shows a title bar with no close button; reject and closeEvent also refuse while a download
    // runs.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
    // The transfer starts 500 ms after the window is shown.
    Tim->setInterval(500);
    Tim->setSingleShot(true);
    connect(Tim, &QTimer::timeout, this, &TUpd::TimTimer);

    HTTP = new QNetworkAccessManager(this);
    HTTP->setObjectName(QStringLiteral("HTTP"));
    // The system proxy settings are not used; requests go straight to the host.
    HTTP->setProxy(QNetworkProxy::NoProxy);
    // Cookies persist across requests made through this manager, for as long as it exists.
    HTTP->setCookieJar(new QNetworkCookieJar(HTTP));

    m_download = new StockListDownload(HTTP, this);
    connect(m_download, &StockListDownload::progress, this, &TUpd::HTTPWork);
    connect(m_download, &StockListDownload::finished, this, &TUpd::downloadFinished);

    // retranslateUi needs Label2 to exist; FormCreate may already show a message before the dialog
    // itself appears.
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
    DownloadLink = ReadDownloadLink(path);
    // When OK is false, DownloadStockList returns without ever showing the dialog.
    OK = !DownloadLink.isEmpty();
    // The path of the INI file is added on a new line, so the user knows where the address
    // belongs.
    if (!OK) ShowMsg(tr("Nie je zadaná adresa pre stiahnutie súboru !", "IDS_1") + u'\r' + path);
    Stahujem = false;
}

void TUpd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Stahujem prevents a second transfer when the dialog is shown again while a download runs.
    if (!Stahujem) Tim->start();
}

void TUpd::TimTimer()
{
    Tim->stop();
    Stahujem = true;
    // The timer has already stopped; Stahujem stays true until downloadFinished, which blocks
    // cancelling.
    m_download->start(DownloadLink, StockFileName);
}

void TUpd::HTTPWork(qint64 received, qint64 total)
{
    // A range of 0 to 0 turns the QProgressBar into a moving busy indicator.
    if (total < 0) {
        PB->setRange(0, 0); // size unknown: the bar shows activity instead
        return;
    }
    // The bar counts in int: very large files are shown in coarser steps.
    int shift = 0;
    // Example: a total of 5368709120 bytes needs a shift of 2, giving a range of 1342177280, which
    // fits in an int.
    while ((total >> shift) > std::numeric_limits<int>::max())
        ++shift;
    PB->setRange(0, int(total >> shift));
    // qMin keeps the value inside the range even if more bytes arrive than were announced.
    PB->setValue(int(qMin(received, total) >> shift));
}

void TUpd::downloadFinished(bool ok)
{
    OK = ok;
    if (ok) {
        // A busy bar has a maximum of 0; it is first turned into a real range so that it can show
        // as full.
        if (PB->maximum() == 0) PB->setRange(0, 1);
        PB->setValue(PB->maximum());
    } else {
        // The download's own error text follows on a new line.
        ShowMsg(tr("Pri sťahovaní vznikla chyba.", "IDS_0") + u'\r' + m_download->errorText());
    }
    Stahujem = false;
    // done ends the exec() started in DownloadStockList and returns Accepted only after a
    // successful download.
    done(OK ? QDialog::Accepted : QDialog::Rejected);
}

void TUpd::reject()
{
    // Escape and every other way of cancelling wait for the transfer to end.
    if (Stahujem) return;
    QDialog::reject();
}

void TUpd::closeEvent(QCloseEvent *event)
{
    // The window's own close request is refused for the same reason as reject.
    if (Stahujem) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TUpd::changeEvent(QEvent *event)
{
    // The dialog's texts are rebuilt when the language changes at run time.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

bool DownloadStockList()
{
    // The active window becomes the parent, so the modal dialog sits above whatever the user was
    // working in.
    TUpd Upd(QApplication::activeWindow());
    // No link was found: FormCreate has already shown why, so no dialog is run.
    if (!Upd.OK) return false;
    return Upd.exec() == QDialog::Accepted;
}
