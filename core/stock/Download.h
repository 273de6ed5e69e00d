#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The download address in an INI file (section "Main", key "Link"), read as the Windows INI
// functions read it: UTF-16 or UTF-8 by a byte-order mark, lines ending in CR LF, LF or CR,
// section and key names in any case, a ';' or '#' starts a comment only at the start of a line,
// the value is taken whole (blanks and one pair of quotes around it dropped). Empty when the
// file, the section, the key or the value is missing.
QString ReadDownloadLink(const QString &iniPath);

// One GET of an http or https address into memory. The body replaces the target file only when
// it arrived whole with a success status and the packet reader reads it as a stock list;
// otherwise the file stays exactly as it was.
class StockListDownload : public QObject
{
    Q_OBJECT
public:
    explicit StockListDownload(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~StockListDownload() override;

    // Starts the transfer; finished() always follows, also for an address that is refused.
    void start(const QString &link, const QString &targetPath);
    // Stops a running transfer; finished(false) follows with wasCancelled() true.
    void cancel();
    bool isRunning() const { return m_running; }
    bool succeeded() const { return m_succeeded; }
    bool wasCancelled() const { return m_cancelled; }
    // Why the transfer failed, for the user.
    QString errorText() const { return m_errorText; }
    // The transfer fails when no data arrives for this long.
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    // ... or when the whole transfer takes longer than this, however the data trickles.
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

Q_SIGNALS:
    // total is -1 while the size is unknown.
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    bool successStatus() const;
    static constexpr qint64 BadLength = -2;
    qint64 announcedLength() const;
    void fail(const QString &text);
    void finishLater(bool ok);
    void finish(bool ok);
    QString finishedError();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QString m_target;
    QByteArray m_body;
    QTimer *m_idle;
    QTimer *m_deadline;
    int m_idleTimeoutMs = 60000;
    int m_deadlineMs = 10 * 60000;
    bool m_running = false;
    bool m_succeeded = false;
    bool m_cancelled = false;
    QString m_errorText;
};
