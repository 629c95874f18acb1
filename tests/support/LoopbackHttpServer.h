#pragma once
// A tiny HTTP server for one test, on 127.0.0.1 only and a free port, that
// lives as long as the object. It answers GET requests from a table of
// paths; a path not in the table gets 404. Besides plain answers it plays
// the hostile or slow server: an endless answer, a length it never sends,
// an answer cut off midway, a slow steady trickle, no answer at all.
#include <functional>
#include <map>
#include <memory>

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location;       // a Location header, for redirects
        bool closeAtOnce = false;  // drop the connection without an answer
        // The Content-Length announced: -1 the body's own, -2 none (the
        // answer then ends when the connection closes).
        qint64 announced = -1;
        // How much is sent: -1 the body once; more than the body repeats it,
        // a megabyte at a time as the client reads, up to this many bytes;
        // less cuts the answer off there and closes the connection.
        qint64 sent = -1;
        // A slow steady answer: the body in pieces of `pieceSize` bytes, one
        // every `pieceEveryMs`.
        int pieceSize = 0;
        int pieceEveryMs = 0;
        bool silent = false;  // take the request and never answer

        // An answer of `sent` bytes, `body` over and over, announcing
        // `announced` (-2: no length, the answer ends at the close).
        static Response repeated(const QByteArray& body, qint64 sent, qint64 announced = -2) {
            Response r;
            r.body = body;
            r.sent = sent;
            r.announced = announced;
            return r;
        }
    };
    // Far more than any test reads: an answer without end.
    static constexpr qint64 kEndless = qint64(1) << 50;

    // How far the bytes handed to the sockets may run ahead of what the
    // client has read when it drops the answer. The loopback connection's
    // buffers hold the most (the kernel grows a busy connection's receive
    // buffer up to tcp_rmem's maximum), and while the client's network
    // thread gets round to closing the connection on a loaded machine they
    // may be read out and filled once more; 32 MiB more for the server's
    // megabyte pieces and the client's own read buffer.
    static qint64 inFlightBound() {
        const auto largest = [](const char* path, qint64 otherwise) {
            QFile f(QString::fromLatin1(path));
            if (!f.open(QIODevice::ReadOnly)) return otherwise;
            const QList<QByteArray> fields = f.readAll().simplified().split(' ');
            bool ok = false;
            const qint64 v = fields.isEmpty() ? 0 : fields.last().toLongLong(&ok);
            return ok && v > 0 ? v : otherwise;
        };
        const qint64 buffers = largest("/proc/sys/net/ipv4/tcp_rmem", qint64(6) << 20) +
                               largest("/proc/sys/net/ipv4/tcp_wmem", qint64(4) << 20);
        return 2 * buffers + (qint64(32) << 20);
    }

    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    bool listening() const { return server_.isListening(); }
    // "http://127.0.0.1:<port>"
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    quint16 port() const { return server_.serverPort(); }

    void route(const QByteArray& path, const Response& r) { routes_[path] = r; }
    void route(const QByteArray& path, const QByteArray& body) {
        Response r;
        r.body = body;
        routes_[path] = r;
    }

    QList<QByteArray> requests;                         // the paths asked for, in order
    std::function<void(const QByteArray& path)> onRequest;  // runs before the answer goes out
    int connections = 0;                                // connections accepted
    qint64 bytesSent = 0;                               // body bytes handed to the sockets

private:
    void onData(QTcpSocket* s) {
        QByteArray& buf = pending_[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> words = buf.left(buf.indexOf("\r\n")).split(' ');
        pending_.erase(s);
        const QByteArray path = words.size() > 1 ? words[1] : QByteArray();
        requests << path;
        if (onRequest) onRequest(path);
        const auto it = routes_.find(path);
        Response r = it != routes_.end() ? it->second : Response{};
        if (it == routes_.end()) {
            r.status = 404;
            r.body = "not found";
        }
        if (r.closeAtOnce) {
            s->abort();
            s->deleteLater();
            return;
        }
        if (r.silent) return;
        const qint64 total = r.sent < 0 ? r.body.size() : r.sent;
        const qint64 announced = r.announced == -1 ? total : r.announced;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Error") + "\r\n";
        head += "Content-Type: application/octet-stream\r\n";
        if (announced >= 0) head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        head += "Connection: close\r\n";
        if (!r.location.isEmpty()) head += "Location: " + r.location + "\r\n";
        s->write(head + "\r\n");
        if (r.pieceSize > 0) return trickle(s, r);
        if (total <= r.body.size()) {
            s->write(r.body.left(total));
            bytesSent += total;
            s->disconnectFromHost();   // before the announced length, when cut off
            return;
        }
        stream(s, r.body.isEmpty() ? QByteArray(1, 'x') : r.body, total);
    }

    // The body repeated up to `total` bytes, a megabyte at a time whenever
    // the socket has sent what it held, so the server itself stays small.
    void stream(QTcpSocket* s, const QByteArray& body, qint64 total) {
        QByteArray block;
        while (block.size() < (1 << 20)) block += body;
        block.truncate(1 << 20);
        auto left = std::make_shared<qint64>(total);
        const auto more = [this, s, block, left] {
            if (s->bytesToWrite() > 0 || *left <= 0) return;
            const qint64 n = std::min<qint64>(*left, block.size());
            s->write(block.constData(), n);
            *left -= n;
            bytesSent += n;
            if (*left <= 0) s->disconnectFromHost();
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    // The body in pieces at a steady pace.
    void trickle(QTcpSocket* s, const Response& r) {
        auto* timer = new QTimer(s);
        auto at = std::make_shared<qint64>(0);
        const QByteArray body = r.body;
        const int piece = r.pieceSize;
        QObject::connect(timer, &QTimer::timeout, s, [this, s, timer, at, body, piece] {
            const QByteArray part = body.mid(*at, piece);
            s->write(part);
            *at += part.size();
            bytesSent += part.size();
            if (*at >= body.size()) {
                timer->stop();
                s->disconnectFromHost();
            }
        });
        timer->start(r.pieceEveryMs);
    }

    QTcpServer server_;
    std::map<QByteArray, Response> routes_;
    std::map<QTcpSocket*, QByteArray> pending_;
};
