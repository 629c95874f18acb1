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

// ---- a piece of a test in a fresh process of the test program ----------
// For what a forked copy cannot do safely: run Qt's event loop and its
// threads (a fetch over the network, measuring the peak memory of that).
// The test program is started anew as "<program> --child <role> <args...>";
// its main runs the role registered under that name (ChildRole below, at
// namespace scope in the test's file) in a QCoreApplication, and the role's
// standard output is its answer. The parent's own event loop runs meanwhile,
// so a server of the test in the parent answers the child.
#include <map>
#include <string>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

using ChildRoleBody = std::function<int(const QStringList& args)>;

inline std::map<std::string, ChildRoleBody>& childRoles() {
    static std::map<std::string, ChildRoleBody> roles;
    return roles;
}

struct ChildRole {
    ChildRole(const char* name, ChildRoleBody body) { childRoles()[name] = std::move(body); }
};

// Runs the role in a new process; status is its exit code as waitpid
// gives it, output what it printed.
inline ChildResult runChildRole(const char* role, const QStringList& args, int timeoutMs = 120000) {
    ChildResult result;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child"), QLatin1String(role)} + args);
    if (!child.waitForStarted()) return result;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [&child] { child.kill(); });
    if (child.state() != QProcess::NotRunning) loop.exec();
    result.output = child.readAllStandardOutput();
    result.status = child.exitStatus() == QProcess::NormalExit ? (child.exitCode() & 0xff) << 8 : SIGKILL;
    return result;
}
