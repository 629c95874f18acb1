#pragma once
// Hands the next modal dialog of kind D that opens while a call runs to
// `answer`, once. The dialog's own event loop runs the check every 10 ms;
// after five seconds without such a dialog the watch gives up.
#include <functional>
#include <utility>

#include <QApplication>
#include <QTimer>

template <class D>
class NextModal {
public:
    explicit NextModal(std::function<void(D*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        if (++ticks_ > 500) {
            timer_.stop();
            return;
        }
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) return;
        timer_.stop();
        answer_(d);
    }

    std::function<void(D*)> answer_;
    QTimer timer_;
    int ticks_ = 0;
};
