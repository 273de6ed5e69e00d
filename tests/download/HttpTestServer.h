#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A one-answer HTTP server on 127.0.0.1 for the download tests: it records the request and
// replies with canned bytes, optionally holding the answer or dropping the connection early.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    HttpTestServer();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QStringLiteral("/Stock.dat")) const;

    // The whole answer: status line, headers and body.
    QByteArray response;
    // Only this many bytes of the answer are sent before the connection is closed (-1: all).
    qsizetype closeAfter = -1;
    // Offsets in the answer where the server pauses for a moment before sending on.
    QList<qsizetype> pausesAt;
    // Leaves the connection open after the answer.
    bool keepOpen = false;
    // Keeps the answer back until release().
    bool hold = false;
    // Answers as soon as a client connects, before any request (a server that speaks no TLS).
    bool answerAtOnce = false;

    void release();

    QByteArray request; // the last request's head
    int requests = 0;

    static QByteArray answer(int status, const QByteArray &reason, const QByteArray &body,
                             const QByteArray &extraHeaders = {}, bool withLength = true);

Q_SIGNALS:
    void requestReceived();

private:
    void onConnection();
    void respond();
    void sendFrom(qsizetype offset, const QByteArray &bytes);

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
};
