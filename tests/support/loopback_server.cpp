/*
 * Serves HTTP on a loopback port chosen by the system, with answers supplied by a callback. Each
 * connection collects bytes until a blank line ends a request head; the head is recorded and
 * counted, and handed to answering_. Respond writes the response and closes, Drop aborts, and any
 * other kind leaves the connection open. connections_ and open_ count sockets as they come and go,
 * and heads_ keeps every head in order.
 */
#include "loopback_server.h"

#include <QTcpSocket>
#include <memory>

LoopbackServer::Answer LoopbackServer::Page(const QByteArray& html) {
    return {Answer::Respond,
            "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
            "Content-Length: " +
                QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n" + html};
}

LoopbackServer::LoopbackServer(Answering answering) : answering_(std::move(answering)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            ++open_;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                --open_;
                socket->deleteLater();
            });
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0) return;
                const QByteArray head = received->left(end);
                // Only the head and its blank line are removed, so any bytes after them stay
                // buffered and count toward the next request on the same connection.
                received->remove(0, end + 4);
                ++requests_;
                heads_.append(head);
                const Answer answer = answering_(head);
                if (answer.kind == Answer::Respond) {
                    socket->write(answer.response);
                    socket->disconnectFromHost();
                } else if (answer.kind == Answer::Drop) {
                    socket->abort();
                }
            });
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // The connections end while the counts they keep are still there.
    qDeleteAll(server_.findChildren<QTcpSocket*>());
}

QString LoopbackServer::Address() const {
    // serverPort is 0 when listening failed, so the address then names port 0.
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

QString ClosedLoopbackAddress() {
    // A port the system has just handed out and taken back: nothing listens there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}
