#include "communications/gui/HttpFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
// What the transfer holds at most before the program has read it, and the
// part read at a time: memory stays this small whatever the answer's size.
constexpr qint64 kReadBuffer = 256 * 1024;
constexpr qint64 kPart = 64 * 1024;

bool isSuccess(int status) { return status >= 200 && status < 300; }
}  // namespace

FetchEnd HttpFetch::operator()(const QString& address, qint64 ceiling, const FetchReceiver& receive) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return FetchEnd::Failed;
    if (running()) return FetchEnd::Failed;   // one fetch at a time

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBuffer);
    reply_ = reply;
    cancelled_ = false;

    // What ended it before the transfer did; Complete while nothing has.
    FetchEnd stoppedAs = FetchEnd::Complete;
    qint64 received = 0;
    QByteArray part(int(kPart), Qt::Uninitialized);
    const auto stop = [&](FetchEnd why) {
        if (stoppedAs == FetchEnd::Complete) stoppedAs = why;
        reply->abort();
    };
    // Hands on what has arrived; false once the fetch is stopped.
    const auto drain = [&]() -> bool {
        if (stoppedAs != FetchEnd::Complete) return false;
        while (reply->bytesAvailable() > 0) {
            const qint64 n = reply->read(part.data(), kPart);
            if (n <= 0) break;
            received += n;
            if (received > ceiling) {
                stop(FetchEnd::TooLarge);
                return false;
            }
            if (!receive(part.constData(), n)) {
                stop(FetchEnd::Stopped);
                return false;
            }
        }
        return true;
    };
    const auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };

    QEventLoop loop;
    QTimer idle;   // restarted by every sign of life from the server
    idle.setSingleShot(true);
    idle.setInterval(idleTimeoutMs_);
    QObject::connect(&idle, &QTimer::timeout, reply, [&] { stop(FetchEnd::Failed); });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&, url](const QUrl& to) {
        idle.start();
        if (redirectAllowed(url, url.resolved(to))) emit reply->redirectAllowed();
        else stop(FetchEnd::Failed);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        idle.start();
        if (!isSuccess(status())) return;   // a redirect, or an error that ends it
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > ceiling) stop(FetchEnd::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&] { idle.start(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        idle.start();
        // an error page is no answer: nothing of it is handed on
        if (!isSuccess(status())) stop(FetchEnd::Failed);
        else drain();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start();
    if (!reply->isFinished()) loop.exec();
    idle.stop();

    FetchEnd end = stoppedAs;
    if (cancelled_) end = FetchEnd::Cancelled;
    else if (end == FetchEnd::Complete) {
        if (reply->error() != QNetworkReply::NoError || !isSuccess(status())) end = FetchEnd::Failed;
        else if (drain()) end = FetchEnd::Complete;
        else end = stoppedAs;
    }
    reply_.clear();
    delete reply;
    return end;
}

void HttpFetch::cancel() {
    if (!reply_) return;
    cancelled_ = true;
    reply_->abort();
}
