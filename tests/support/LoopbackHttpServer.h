#pragma once
// A tiny HTTP server for one test, on 127.0.0.1 only and a free port, that
// lives as long as the object. It answers GET requests from a table of
// paths; a path not in the table gets 404.
#include <functional>
#include <map>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location;       // a Location header, for redirects
        bool closeAtOnce = false;  // drop the connection without an answer
    };

    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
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
    void route(const QByteArray& path, const QByteArray& body) { routes_[path] = Response{200, body, {}, false}; }

    QList<QByteArray> requests;                         // the paths asked for, in order
    std::function<void(const QByteArray& path)> onRequest;  // runs before the answer goes out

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
        const Response r = it != routes_.end() ? it->second : Response{404, "not found", {}, false};
        if (r.closeAtOnce) {
            s->abort();
            s->deleteLater();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Error") + "\r\n";
        out += "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(r.body.size()) +
               "\r\nConnection: close\r\n";
        if (!r.location.isEmpty()) out += "Location: " + r.location + "\r\n";
        out += "\r\n" + r.body;
        s->write(out);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QByteArray, Response> routes_;
    std::map<QTcpSocket*, QByteArray> pending_;
};
