// Start-up benchmark, run by hand:
//   build/StartUpBench [pairs]
//
// Times, each in a fresh process of this program (it re-executes itself,
// so the loading of libraries counts), from the start of the process to the
// first paint of its main window:
//   --program  the program's own start-up, the function main calls, in a
//              program directory holding the Sample league, with settings of
//              its own (the first start);
//   --bare     a bare Qt program showing an empty QMainWindow.
// The two run in turn, pair by pair; the median of the pairwise ratios
// program / bare should stay at or below 1.4. Without a display the children
// run on the offscreen platform.
#include <limits.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "core/gui/ProgramStart.h"
#include "core/frmKVR.h"
#include "support/SampleLeague.h"

namespace {

// Tells the parent, through its pipe, that the window has painted once, and
// ends the process there.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* w) : QObject(w), w_(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {   // after the paint has been flushed
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* w_;
    bool done_ = false;
};

int runProgram(int argc, char** argv) {
    return RunProgram(argc, argv, [](frmKVR* main) { new FirstPaint(main); });
}

int runBare(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    FirstPaint watch(&window);
    window.show();
    return QApplication::exec();
}

// Milliseconds from the start of a child in `dir` until it says it has
// painted; -1 when it did not.
double timeChild(const char* self, const char* mode, const QString& dir) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        if (chdir(dir.toLocal8Bit().constData()) != 0) _exit(126);
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[16];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--program") return runProgram(argc, argv);
    if (argc == 2 && std::string(argv[1]) == "--bare") return runBare(argc, argv);
    const int pairs = argc == 2 ? std::max(1, std::atoi(argv[1])) : 15;
    char selfPath[4096];
    if (!realpath(argv[0], selfPath)) return 1;   // the children start in another folder
    const char* self = selfPath;

    QTemporaryDir dir;
    const QString app = dir.path() + QStringLiteral("/app"), config = dir.path() + QStringLiteral("/config");
    copySampleLeague(app);
    QDir().mkpath(config);
    setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf("platform: %s\n", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");

    // One of each first, uncounted, so both find the libraries in the cache.
    timeChild(self, "--program", app);
    timeChild(self, "--bare", app);
    std::vector<double> program, bare, ratio;
    for (int i = 0; i < pairs; ++i) {
        const double p = timeChild(self, "--program", app);
        const double b = timeChild(self, "--bare", app);
        if (p < 0 || b < 0) {
            std::fprintf(stderr, "a child failed: program %.1f, bare %.1f\n", p, b);
            return 1;
        }
        program.push_back(p);
        bare.push_back(b);
        ratio.push_back(p / b);
    }
    std::printf("start-up to the first paint, median of %d: program with the Sample league %.1f ms, "
                "bare QMainWindow %.1f ms\n",
                pairs, median(program), median(bare));
    std::printf("ratio program/bare: median %.2f (min %.2f, max %.2f; goal at most 1.4)\n", median(ratio),
                *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()));
    return 0;
}
