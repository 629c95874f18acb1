// A started program's window given its state by the window manager, on a
// virtual X display of its own with openbox managing it. The started
// program is a small X client in a child process that shows one window
// marked with its process number.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include "core/gui/ProgramWindowState.h"
#include "support/ChildProcess.h"

namespace {
xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Lets the event loop run until `done` holds or ten seconds have passed.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(20000);
    }
    return true;
}

// A window marked with the process number `pid`, maximised from the start
// when asked; mapped at once.
xcb_window_t showWindow(xcb_connection_t* c, uint32_t pid, bool maximised) {
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      s->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, xAtom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    if (maximised) {
        const uint32_t state[] = {xAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), xAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, xAtom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, state);
    }
    xcb_map_window(c, w);
    xcb_flush(c);
    return w;
}

// Xvfb on a free display with openbox managing it, for the life of the
// object; the test's own connection to it.
struct ManagedDisplay {
    QProcess server, manager;
    QByteArray name;
    xcb_connection_t* c = nullptr;
    QString why;

    ManagedDisplay() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            why = "Xvfb or openbox is not installed (scripts/setup.sh installs them)";
            return;
        }
        // both go when the test process goes, however it ends
        for (QProcess* p : {&server, &manager}) p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // the server picks a free display and writes its number
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!waitUntil([this] { return server.canReadLine() || server.state() == QProcess::NotRunning; }) ||
            !server.canReadLine()) {
            why = "Xvfb did not start";
            return;
        }
        name = ":" + server.readLine().trimmed();
        c = xcb_connect(name.constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            why = "no connection to the display " + QString::fromLatin1(name);
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(name));
        manager.setProcessEnvironment(env);
        manager.start(openbox, {"--sm-disable"});
        // started once it lists a window of ours among its clients
        const xcb_window_t probe = showWindow(c, uint32_t(::getpid()), false);
        if (!waitUntil([this] { return windowOf(::getpid()) != 0; })) why = "openbox did not take the display";
        xcb_destroy_window(c, probe);
        xcb_flush(c);
    }
    ~ManagedDisplay() {
        if (c) xcb_disconnect(c);
        for (QProcess* p : {&manager, &server}) {
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(5000);
        }
    }
    bool ok() const { return why.isEmpty(); }

    // The managed window of the process `pid`, or none.
    xcb_window_t windowOf(pid_t pid) const {
        for (uint32_t w : xPropertyValues(c, rootOf(c), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            const auto p = xPropertyValues(c, w, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            if (!p.empty() && pid_t(p[0]) == pid) return w;
        }
        return 0;
    }
    bool maximised(xcb_window_t w) const {
        const auto state = xPropertyValues(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        const auto has = [&](const char* a) { return std::find(state.begin(), state.end(), xAtom(c, a)) != state.end(); };
        return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
    }
    xcb_window_t active() const {
        const auto a = xPropertyValues(c, rootOf(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        return a.empty() ? 0 : a[0];
    }
    // The window in the given state before the request is made. A window
    // mapped maximised is as a rule managed so; on a loaded machine the
    // manager was once seen to show it normal, so the state is then asked
    // for once more, as a pager would, and awaited again.
    bool putInState(xcb_window_t w, bool wantMaximised) {
        const auto inState = [&] { return maximised(w) == wantMaximised; };
        if (waitUntil(inState)) return true;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = xAtom(c, "_NET_WM_STATE");
        e.data.data32[0] = wantMaximised ? 1 : 0;
        e.data.data32[1] = xAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
        e.data.data32[2] = xAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
        e.data.data32[3] = 2;
        xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c);
        return waitUntil(inState);
    }
};
}  // namespace

TEST(ProgramWindowState, TheWindowManagerShowsTheProgramsWindowAsAsked) {
    ManagedDisplay display;
    if (!display.ok()) GTEST_SKIP() << display.why.toStdString();
    for (const bool maximised : {true, false}) {
        const QByteArray displayName = display.name;
        runInChild(
            // the started program: a window of its own, in the other state
            [displayName, maximised](const ChildSend&) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                xcb_connection_t* c = xcb_connect(displayName.constData(), nullptr);
                showWindow(c, uint32_t(::getpid()), !maximised);
                for (;;) ::pause();
                return QByteArray();
            },
            [&](pid_t pid) {
                xcb_window_t w = 0;
                EXPECT_TRUE(waitUntil([&] { return (w = display.windowOf(pid)) != 0; })) << maximised;
                EXPECT_TRUE(display.putInState(w, !maximised)) << maximised;
                // another window takes the focus meanwhile
                const xcb_window_t other = showWindow(display.c, uint32_t(::getpid()), false);
                EXPECT_TRUE(waitUntil([&] { return display.active() == other; })) << maximised;

                askProgramWindowState(display.c, pid, maximised, 10000);
                EXPECT_TRUE(waitUntil([&] { return display.maximised(w) == maximised && display.active() == w; }))
                    << "maximised " << maximised << ", active " << display.active() << " not " << w;
                xcb_destroy_window(display.c, other);
                xcb_flush(display.c);
                ::kill(pid, SIGKILL);
            });
    }
}
