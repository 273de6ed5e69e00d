#include "core/stock/Download.h"

#include "core/app/ErrorText.h"
#include "core/output/FileError.h"
#include "core/stock/DataPacket.h"
#include "core/stock/PacketFormat.h"
#include "core/stock/Sklad.h"
#include "core/stock/StockListTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>

// The texts belong to the download window's translation context: it shows them.

namespace
{

// The text of an INI file: UTF-16 (either byte order) or UTF-8 by its byte-order mark; without
// one UTF-8 when it is valid, else the Windows code page.
QString iniText(const QByteArray &bytes)
{
    const auto decoded = [&bytes](QStringDecoder::Encoding encoding, qsizetype bom) {
        QStringDecoder decoder(encoding);
        return QString(decoder.decode(QByteArrayView(bytes).sliced(bom)));
    };
    if (bytes.startsWith("\xFF\xFE")) return decoded(QStringDecoder::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF")) return decoded(QStringDecoder::Utf16BE, 2);
    if (bytes.startsWith("\xEF\xBB\xBF")) return decoded(QStringDecoder::Utf8, 3);
    if (QByteArrayView(bytes).isValidUtf8()) return QString::fromUtf8(bytes);
    QStringDecoder ansi("windows-1252");
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

QString tooLargeText()
{
    return QCoreApplication::translate(
               "TUpd", "Súbor na serveri je väčší ako %1 MB; taký zoznam materiálu program nenačíta.", "TooLarge")
        .arg(TDataPacket::MaxFileSize >> 20);
}

// Whether a request to url goes through a proxy: then the host that cannot be found or refuses
// is the proxy, and Qt reports it as if it were the server.
bool throughProxy(QNetworkAccessManager *manager, const QUrl &url)
{
    QNetworkProxy proxy = manager->proxy();
    if (proxy.type() == QNetworkProxy::DefaultProxy) {
        const QNetworkProxyQuery query(url);
        proxy = (manager->proxyFactory() ? manager->proxyFactory()->queryProxy(query)
                                         : QNetworkProxyFactory::proxyForQuery(query))
                    .value(0);
    }
    return proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
}

// Qt's texts for network errors are English and name its internals; the user reads the
// program's own words, with the code for the rare ones.
QString networkErrorText(QNetworkReply::NetworkError error, const QString &host, bool proxy)
{
    if (proxy && (error == QNetworkReply::HostNotFoundError || error == QNetworkReply::ConnectionRefusedError))
        error = QNetworkReply::ProxyConnectionRefusedError;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate(
                   "TUpd", "Server %1 sa nenašiel. Skontrolujte adresu a pripojenie na internet.", "HostNotFound")
            .arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("TUpd", "Server %1 odmietol spojenie.", "ConnectionRefused").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("TUpd", "Server ukončil spojenie skôr, ako poslal celý súbor.",
                                           "ConnectionClosed");
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("TUpd", "Server neodpovedal včas.", "NetworkTimeout");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("TUpd", "Zabezpečené spojenie (TLS) so serverom sa nepodarilo nadviazať.",
                                           "TlsFailure");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QCoreApplication::translate("TUpd", "Spojenie cez proxy server zlyhalo.", "ProxyFailure");
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        return QCoreApplication::translate("TUpd", "Súbor sa na serveri nenašiel.", "ContentNotFound");
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("TUpd", "Sťahovanie bolo prerušené.", "Cancelled");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QCoreApplication::translate("TUpd", "Pripojenie na sieť nie je k dispozícii.", "NoNetwork");
    default:
        return QCoreApplication::translate("TUpd", "Chyba siete (kód %1).", "NetworkError").arg(int(error));
    }
}

// An HTTP answer other than success: the status in the program's words, with the server's own.
QString httpStatusText(int status, const QString &reason)
{
    const QString code = QStringLiteral("%1 %2").arg(status).arg(PacketFormat::shownText(reason)).trimmed();
    if (status == 404 || status == 410)
        return QCoreApplication::translate("TUpd", "Súbor sa na serveri nenašiel (HTTP %1).", "HttpNotFound").arg(code);
    if (status == 401 || status == 403 || status == 407)
        return QCoreApplication::translate("TUpd", "Server nepovolil prístup k súboru (HTTP %1).", "HttpDenied")
            .arg(code);
    if (status >= 500)
        return QCoreApplication::translate("TUpd", "Chyba na strane servera (HTTP %1).", "HttpServerError").arg(code);
    return QCoreApplication::translate("TUpd", "Server odpovedal: %1", "HttpStatus").arg(code);
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString ReadDownloadLink(const QString &iniPath)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Link.ini is a few lines, but any of them may be long; a file beyond this is no INI file.
    const QString text = iniText(file.read(64 << 20));
    bool inMain = false, seenMain = false;
    qsizetype next = 0;
    while (next < text.size()) {
        // Lines end in CR LF, LF or CR alone.
        qsizetype end = next;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        QStringView line = QStringView(text).sliced(next, end - next).trimmed();
        next = QStringView(text).sliced(end).startsWith(u"\r\n") ? end + 2 : end + 1;
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Only the first [Main] section counts, as for the Windows functions.
            if (seenMain && inMain) break;
            const qsizetype close = line.indexOf(u']');
            const QStringView name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inMain = name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0;
            seenMain = seenMain || inMain;
            continue;
        }
        if (!inMain) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (line.first(eq).trimmed().compare(QLatin1String("Link"), Qt::CaseInsensitive) == 0)
            return unquoted(line.sliced(eq + 1).toString());
    }
    return {};
}

// ---------------------------------------------------------------------------------------------

StockListDownload::StockListDownload(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager), m_idle(new QTimer(this)), m_deadline(new QTimer(this))
{
    m_idle->setSingleShot(true);
    m_deadline->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this, [this] {
        fail(QCoreApplication::translate("TUpd", "Server neposlal žiadne údaje %1 s.", "Timeout")
                 .arg(m_idleTimeoutMs / 1000.0));
    });
    connect(m_deadline, &QTimer::timeout, this, [this] {
        fail(QCoreApplication::translate("TUpd", "Sťahovanie trvalo dlhšie ako %1 s.", "Deadline")
                 .arg(m_deadlineMs / 1000.0));
    });
}

StockListDownload::~StockListDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void StockListDownload::finishLater(bool ok)
{
    QMetaObject::invokeMethod(
        this, [this, ok] { finish(ok); }, Qt::QueuedConnection);
}

void StockListDownload::start(const QString &link, const QString &targetPath)
{
    m_running = true;
    m_succeeded = false;
    m_cancelled = false;
    m_errorText.clear();
    m_body.clear();
    m_target = targetPath;

    // Only web addresses: a link from elsewhere must not read local files or other services.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        m_errorText =
            QCoreApplication::translate("TUpd", "Súbor sa dá stiahnuť len z adresy http:// alebo https:// (%1).",
                                        "UnsupportedAddress")
                .arg(PacketFormat::shownText(link, 200));
        finishLater(false);
        return;
    }

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // A plain transfer: the bytes on the wire are the file, and the length check holds.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StockListDownload::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &StockListDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_idle->start(m_idleTimeoutMs);
        if (successStatus()) Q_EMIT progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &StockListDownload::onFinished);
    m_idle->start(m_idleTimeoutMs);
    m_deadline->start(m_deadlineMs);
}

void StockListDownload::cancel()
{
    if (!m_running || m_cancelled) return;
    m_cancelled = true;
    if (m_reply && m_reply->isRunning()) m_reply->abort(); // finished() follows
}

bool StockListDownload::successStatus() const
{
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    return status >= 200 && status < 300;
}

void StockListDownload::onMetaData()
{
    m_idle->start(m_idleTimeoutMs);
    if (!successStatus()) return;
    const qint64 length = announcedLength();
    if (length == BadLength) {
        fail(QCoreApplication::translate("TUpd", "Server poslal chybnú dĺžku súboru (%1).", "BadLength")
                 .arg(PacketFormat::shownText(QString::fromLatin1(m_reply->rawHeader("Content-Length")))));
        return;
    }
    if (length > TDataPacket::MaxFileSize) {
        fail(tooLargeText());
        return;
    }
    Q_EMIT progress(0, length);
}

// The length the answer's header announces: -1 when it names none; BadLength when it is no
// count of bytes (negative, not a number, beyond 64 bits).
qint64 StockListDownload::announcedLength() const
{
    if (!m_reply->hasRawHeader("Content-Length")) return -1;
    const QByteArray text = m_reply->rawHeader("Content-Length").trimmed();
    bool ok = false;
    const qint64 length = text.toLongLong(&ok);
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return ok && digitsOnly ? length : BadLength;
}

void StockListDownload::onReadyRead()
{
    m_idle->start(m_idleTimeoutMs);
    const QByteArray data = m_reply->readAll();
    // The body of an error or redirect answer is not the stock list.
    if (!successStatus() || !m_errorText.isEmpty() || m_cancelled) return;
    if (m_body.size() + data.size() > TDataPacket::MaxFileSize) {
        fail(tooLargeText());
        return;
    }
    m_body += data;
}

void StockListDownload::fail(const QString &text)
{
    if (m_errorText.isEmpty()) m_errorText = text;
    if (m_reply && m_reply->isRunning()) m_reply->abort(); // finished() follows
}

// Why the finished reply is no new stock list; empty when it is one and it was saved.
QString StockListDownload::finishedError()
{
    if (!m_errorText.isEmpty()) return m_errorText; // set by fail()
    const QVariant statusValue = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    if (statusValue.isValid() && (status < 200 || status >= 300)) {
        QString text =
            httpStatusText(status, m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        if (status >= 300 && status < 400) {
            const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            text += u'\n' + QCoreApplication::translate(
                                "TUpd", "Server odkazuje na inú adresu (%1); presmerovanie sa nesleduje.", "Redirect")
                                .arg(m_reply->url().resolved(target).toString());
        }
        return text;
    }
    if (m_reply->error() != QNetworkReply::NoError || !statusValue.isValid())
        return networkErrorText(m_reply->error(), m_reply->url().host(), throughProxy(m_manager, m_reply->url()));
    const qint64 length = announcedLength();
    if (length >= 0 && length != m_body.size())
        return QCoreApplication::translate("TUpd", "Spojenie sa skončilo po %1 z %2 bajtov.", "Incomplete")
            .arg(m_body.size())
            .arg(length);
    // Cut off without a length, compressed, empty: only the reader can tell a stock list.
    QString reason;
    if (!ReadStockPacket(m_body, &reason))
        return QCoreApplication::translate("TUpd", "Stiahnutý súbor nie je zoznam materiálu: %1", "NotAStockList")
            .arg(reason);
    if (!WriteFileAtomically(m_target, m_body, &reason))
        return QCoreApplication::translate("TUpd", "Súbor %1 sa nedá zapísať (%2).", "FileError")
            .arg(m_target, ReasonInSentence(reason));
    // Without the record the list is dated by its file, which is about as good: not worth an error.
    RecordStockDownload(m_target, m_body, QDateTime::currentDateTimeUtc(), &reason);
    return {};
}

void StockListDownload::onFinished()
{
    m_idle->stop();
    m_deadline->stop();
    if (m_reply->bytesAvailable() > 0) onReadyRead();
    const QString error = m_cancelled ? QString() : finishedError();
    if (!m_cancelled) m_errorText = error;
    const bool ok = !m_cancelled && error.isEmpty();
    m_body.clear();
    m_body.squeeze();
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
