/*
 * Serves canned HTTP answers to test clients from a local TCP port. Each new connection becomes
 * the current socket, and only that one is answered. With answerAtOnce it replies on connect;
 * otherwise it buffers until the blank line ending the headers, stores them in request and counts
 * them. It then replies unless hold is set, which release lifts. The reply can be cut at
 * closeAfter, paused for 250 ms at each pausesAt offset, and followed by a disconnect unless
 * keepOpen is set.
 */
#include "HttpTestServer.h"

#include <QTimer>

HttpTestServer::HttpTestServer()
{
    // Port 0 lets the system choose a free port, which url reads back through port().
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::onConnection);
}

QString HttpTestServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

QByteArray HttpTestServer::answer(int status, const QByteArray &reason, const QByteArray &body,
                                  const QByteArray &extraHeaders, bool withLength)
{
    // answer(200, "OK", "hi") yields the status line, Connection: close, Content-Length: 2, a
    // blank line, then hi. extraHeaders is placed before the blank line, so each of its lines must
    // end in \r\n.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return head + extraHeaders + "\r\n" + body;
}

void HttpTestServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_socket = socket;
        m_buffer.clear();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (answerAtOnce) {
            respond();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_buffer += socket->readAll();
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            // Bytes from a socket that is no longer current are buffered but never answered; the
            // request body is not read.
            if (end < 0 || socket != m_socket) return;
            request = m_buffer.left(end);
            m_buffer.clear();
            ++requests;
            Q_EMIT requestReceived();
            if (!hold) respond();
        });
    }
}

void HttpTestServer::release()
{
    hold = false;
    // Replies only if a request was already recorded; otherwise the next one is answered on
    // arrival.
    if (m_socket && !request.isEmpty()) respond();
}

void HttpTestServer::respond()
{
    sendFrom(0, closeAfter >= 0 ? response.left(closeAfter) : response);
}

void HttpTestServer::sendFrom(qsizetype offset, const QByteArray &bytes)
{
    QTcpSocket *socket = m_socket;
    if (!socket) return;
    qsizetype next = bytes.size();
    // Picks the nearest pause after the current offset, so unsorted pausesAt values still work.
    for (qsizetype pause : pausesAt) {
        if (pause > offset && pause < next) next = pause;
    }
    socket->write(bytes.mid(offset, next - offset));
    if (next < bytes.size()) {
        socket->flush();
        // The socket is the timer's context, so a deleted socket cancels the pending chunk.
        QTimer::singleShot(250, socket, [this, next, bytes] { sendFrom(next, bytes); });
    } else if (!keepOpen) {
        socket->disconnectFromHost();
    }
}
