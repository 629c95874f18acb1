#include "core/gui/ProgramWindowState.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace {
class WindowStateRequest : public QObject {
public:
    WindowStateRequest(xcb_connection_t* c, qint64 pid, bool maximised, int patienceMs)
        : QObject(QCoreApplication::instance()), c_(c), pid_(pid), maximised_(maximised), ticksLeft_(patienceMs / 100) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        wmState_ = xAtom(c_, "_NET_WM_STATE");
        maxVert_ = xAtom(c_, "_NET_WM_STATE_MAXIMIZED_VERT");
        maxHorz_ = xAtom(c_, "_NET_WM_STATE_MAXIMIZED_HORZ");
        active_ = xAtom(c_, "_NET_ACTIVE_WINDOW");
        clientList_ = xAtom(c_, "_NET_CLIENT_LIST");
        wmPid_ = xAtom(c_, "_NET_WM_PID");
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

private:
    void look() {
        if (xcb_connection_has_error(c_) || --ticksLeft_ < 0) {
            deleteLater();
            return;
        }
        for (const uint32_t w : xPropertyValues(c_, root_, clientList_, XCB_ATOM_WINDOW)) {
            const std::vector<uint32_t> pid = xPropertyValues(c_, w, wmPid_, XCB_ATOM_CARDINAL);
            if (pid.empty() || qint64(pid[0]) != pid_) continue;
            ask(w);
            timer_.stop();
            deleteLater();
            return;
        }
    }

    void message(xcb_window_t w, xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = type;
        e.data.data32[0] = d0;
        e.data.data32[1] = d1;
        e.data.data32[2] = d2;
        e.data.data32[3] = d3;
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }

    void ask(xcb_window_t w) {
        // 1 adds the two states, 0 removes them; the source 2 speaks for
        // the user, as a task bar does, so the focus is not refused
        message(w, wmState_, maximised_ ? 1 : 0, maxVert_, maxHorz_, 2);
        message(w, active_, 2, XCB_CURRENT_TIME, 0, 0);
        xcb_flush(c_);
    }

    xcb_connection_t* c_;
    qint64 pid_;
    bool maximised_;
    int ticksLeft_;
    QTimer timer_;
    xcb_window_t root_ = 0;
    xcb_atom_t wmState_ = 0, maxVert_ = 0, maxHorz_ = 0, active_ = 0, clientList_ = 0, wmPid_ = 0;
};
}  // namespace

uint32_t xAtom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

std::vector<uint32_t> xPropertyValues(xcb_connection_t* c, uint32_t w, const char* property, uint32_t type) {
    return xPropertyValues(c, w, xAtom(c, property), type);
}

std::vector<uint32_t> xPropertyValues(xcb_connection_t* c, uint32_t w, uint32_t property, uint32_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr);
    std::vector<uint32_t> out;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        out.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return out;
}

xcb_connection_t* programXConnection() {
    auto* app = qGuiApp;
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void askProgramWindowState(xcb_connection_t* connection, qint64 pid, bool maximised, int patienceMs) {
    if (!connection || pid <= 0 || xcb_connection_has_error(connection)) return;
    new WindowStateRequest(connection, pid, maximised, patienceMs);
}
