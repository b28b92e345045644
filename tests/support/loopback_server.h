#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <functional>

// An HTTP server on the loopback for tests of the web strip, on the test's event loop.
// Each request, once its head has come, gets what the test's answer says.
class LoopbackServer {
  public:
    struct Answer {
        enum Kind { Respond, Hold, Drop } kind;
        QByteArray response = {};  // the whole response, for Respond
    };
    using Answering = std::function<Answer(const QByteArray& head)>;

    // A 200 response of an HTML page.
    static Answer Page(const QByteArray& html);

    explicit LoopbackServer(Answering answering);
    ~LoopbackServer();

    // http://127.0.0.1:<port>/
    QString Address() const;
    int Connections() const { return connections_; }
    int OpenConnections() const { return open_; }
    int Requests() const { return requests_; }
    // The heads of the requests so far.
    const QList<QByteArray>& Heads() const { return heads_; }

  private:
    QTcpServer server_;
    Answering answering_;
    int connections_ = 0;
    int open_ = 0;
    int requests_ = 0;
    QList<QByteArray> heads_;
};

// An address on the loopback where nothing listens: connections are refused at once.
QString ClosedLoopbackAddress();
