#pragma once

#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The download address in an INI file (section "Main", key "Link"); empty when the file, the key
// or the value is missing.
QString ReadDownloadLink(const QString &iniPath);

// One GET of an http or https address streamed into a file. The file is replaced only when the
// whole body arrived with a success status; otherwise it stays exactly as it was.
class StockListDownload : public QObject
{
    Q_OBJECT
public:
    explicit StockListDownload(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~StockListDownload() override;

    // Starts the transfer; finished() always follows, also for an address that is refused.
    void start(const QString &link, const QString &targetPath);
    bool isRunning() const { return m_running; }
    bool succeeded() const { return m_succeeded; }
    // Why the transfer failed, for the user.
    QString errorText() const { return m_errorText; }
    qint64 bytesWritten() const { return m_written; }
    // The transfer fails when no data arrives for this long.
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }

Q_SIGNALS:
    // total is -1 while the size is unknown.
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onIdle();
    bool successStatus() const;
    void fail(const QString &text);
    void finish(bool ok);

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QTimer *m_idle;
    int m_idleTimeoutMs = 60000;
    qint64 m_written = 0;
    bool m_running = false;
    bool m_succeeded = false;
    QString m_errorText;
};
