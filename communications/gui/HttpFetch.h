#pragma once
// A plain HTTP fetch on Qt Network, its answer handed on in parts as it
// arrives, so that no answer is ever held whole. The fetch waits in a local
// event loop of the program's one thread: windows repaint meanwhile, and the
// busy screen lets through only the input of the controls that may stop it.
#include <QPointer>

#include "communications/Download.h"

class QNetworkReply;

// How long a fetch waits for the server's next sign of life.
constexpr int kFetchIdleTimeoutMs = 30000;

class HttpFetch {
public:
    // A fetch gives up when no byte has arrived for `idleTimeoutMs`.
    explicit HttpFetch(int idleTimeoutMs = kFetchIdleTimeoutMs) : idleTimeoutMs_(idleTimeoutMs) {}

    // Fetches an http or https address. Failed: no connection, nothing
    // received for the idle time, an HTTP status other than 2xx, a redirect
    // to another origin, an answer cut off before its announced length.
    // TooLarge: an announced length or the bytes received past `ceiling`.
    FetchEnd operator()(const QString& address, qint64 ceiling, const FetchReceiver& receive);

    // True while a fetch runs.
    bool running() const { return !reply_.isNull(); }
    // Stops the running fetch (from an event handled while it waits); it
    // then ends Cancelled. Nothing when none runs.
    void cancel();

private:
    int idleTimeoutMs_;
    QPointer<QNetworkReply> reply_;
    bool cancelled_ = false;
};
