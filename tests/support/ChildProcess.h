#pragma once
// Runs a piece of a test in a forked child process, for what must not happen
// to the test process itself: a file-size limit, a kill in the middle of a
// save. The child hands its answer back as bytes through a pipe and ends
// with _exit, so nothing of the parent's state is torn down twice.
#include <csignal>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>

struct ChildResult {
    int status = -1;      // as waitpid gives it
    QByteArray output;    // what the body returned, or what it wrote before it died

    bool exitedNormally() const { return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    bool killedBy(int signal) const { return status >= 0 && WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// `body` gets a function to hand over bytes early (they survive a kill that
// follows); its result is handed over last.
using ChildSend = std::function<void(const QByteArray&)>;

inline ChildResult runInChild(const std::function<QByteArray(const ChildSend&)>& body,
                              const std::function<void(pid_t)>& whileRunning = {}) {
    ChildResult result;
    int fds[2];
    if (::pipe(fds) != 0) return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        const auto send = [out](const QByteArray& b) {
            qint64 done = 0;
            while (done < b.size()) {
                const ssize_t n = ::write(out, b.constData() + done, static_cast<size_t>(b.size() - done));
                if (n <= 0) break;
                done += n;
            }
        };
        send(body(send));
        ::_exit(0);
    }
    ::close(fds[1]);
    if (whileRunning) whileRunning(pid);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<int>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.status = status;
    return result;
}
