/*
 * Downloads a stock list over HTTP or HTTPS into a target path, and the existing file is replaced
 * only when a complete body has arrived. ReadDownloadLink reads the address from an INI file.
 * start checks the address, opens a QSaveFile and sends a GET; the reply's signals then drive
 * onMetaData, onReadyRead and onFinished, and each of these restarts a single-shot idle timer.
 * fail keeps the first error and aborts the reply, which then reaches onFinished. onFinished picks
 * one error by priority, commits or cancels the file and calls finish, which emits finished(ok).
 */
#include "core/Download.h"

#include "core/Globals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <limits>

// The window shows these texts, so they belong to its translation context.
static QString FileErrorText(const QFileDevice &file)
{
    return QCoreApplication::translate("TUpd", "Súbor %1 sa nedá zapísať (%2).", "FileError")
        .arg(file.fileName(), file.errorString());
}

QString ReadDownloadLink(const QString &iniPath)
{
    // A missing file gives an empty link, and so does a missing key, because an invalid value
    // converts to an empty string.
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
    // Every sign of activity restarts the timer, so it measures silence rather than total time.
    m_idle->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this, &StockListDownload::onIdle);
}

StockListDownload::~StockListDownload()
{
    // Disconnecting first keeps the abort's finished signal from reaching onFinished while this
    // object is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void StockListDownload::start(const QString &link, const QString &targetPath)
{
    // All state is reset, so one object can run several downloads in turn. m_written counts the
    // stored bytes for the length check.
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
        // The call is queued, so finished is emitted only after start returns, and connections the
        // caller makes after start still receive it.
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
    // A 3xx answer is not followed: it ends the download, and onFinished reports the target
    // address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StockListDownload::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &StockListDownload::onReadyRead);
    // Progress is reported only for a 2xx answer, so the body of an error page is not shown as
    // progress.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_idle->start(m_idleTimeoutMs);
        if (successStatus()) Q_EMIT progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &StockListDownload::onFinished);
    m_idle->start(m_idleTimeoutMs);
}

bool StockListDownload::successStatus() const
{
    // With no reply, or no status yet, the status is 0, which counts as not successful.
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    return status >= 200 && status < 300;
}

void StockListDownload::onMetaData()
{
    m_idle->start(m_idleTimeoutMs);
    if (!successStatus()) return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // -1 stands for an unknown total when the answer carries no Content-Length.
    Q_EMIT progress(0, length.isValid() ? length.toLongLong() : -1);
}

void StockListDownload::onReadyRead()
{
    m_idle->start(m_idleTimeoutMs);
    // Data is always read, even when it is discarded, so it does not stay buffered in the reply.
    const QByteArray data = m_reply->readAll();
    // The body of an error or redirect answer is not the stock list.
    if (!m_file || !successStatus() || !m_errorText.isEmpty()) return;
    if (m_file->write(data) != data.size()) {
        fail(FileErrorText(*m_file));
        return;
    }
    m_written += data.size();
}

void StockListDownload::onIdle()
{
    // The milliseconds are shown as seconds; for example, 1500 shows as 1.5.
    fail(QCoreApplication::translate("TUpd", "Server neposlal žiadne údaje %1 s.", "Timeout")
             .arg(m_idleTimeoutMs / 1000.0));
}

void StockListDownload::fail(const QString &text)
{
    // Only the first error is kept, so a later one, such as one caused by the abort itself, does
    // not replace it.
    if (m_errorText.isEmpty()) m_errorText = text;
    if (m_reply && m_reply->isRunning()) m_reply->abort(); // finished() follows
}

void StockListDownload::onFinished()
{
    m_idle->stop();
    // Bytes still buffered are stored before the checks, so m_written includes the last chunk.
    if (m_reply->bytesAvailable() > 0) onReadyRead();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool statusKnown = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);

    // Errors are chosen in this order: a text already set by fail, then a non-2xx status, then a
    // network error or a missing status, then a length mismatch, and last a failed commit.
    if (!m_errorText.isEmpty()) {
        // set by fail(): a write error or a silent server
    } else if (statusKnown && (status < 200 || status >= 300)) {
        const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_errorText = QCoreApplication::translate("TUpd", "Server odpovedal: %1 %2", "HttpStatus")
                          .arg(status)
                          .arg(reason)
                          .trimmed();
        if (status >= 300 && status < 400) {
            // A relative Location is resolved against the request address before it is shown.
            const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            m_errorText +=
                u'\n' + QCoreApplication::translate(
                            "TUpd", "Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.", "Redirect")
                            .arg(m_reply->url().resolved(target).toString());
        }
    } else if (m_reply->error() != QNetworkReply::NoError || !statusKnown) {
        m_errorText = m_reply->errorString();
    } else if (length.isValid() && length.toLongLong() != m_written) {
        // For example, a Content-Length of 1000 with 600 bytes written reports 600 of 1000 bytes.
        m_errorText = QCoreApplication::translate("TUpd", "Spojenie sa skončilo po %1 z %2 bajtov.", "Incomplete")
                          .arg(m_written)
                          .arg(length.toLongLong());
    } else if (!m_file->commit()) {
        // commit is what replaces the old file, and it runs only when every earlier check has
        // passed.
        m_errorText = FileErrorText(*m_file);
    }

    // An uncommitted save file is discarded: the old file stays as it was.
    const bool ok = m_errorText.isEmpty();
    if (!ok && m_file) m_file->cancelWriting();
    m_file.reset();
    // Disconnecting before deleteLater stops any signal the reply still sends from reaching this
    // object.
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    finish(ok);
}

void StockListDownload::finish(bool ok)
{
    m_running = false;
    m_succeeded = ok;
    Q_EMIT finished(ok);
}
