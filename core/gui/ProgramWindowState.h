#pragma once
// The window state of a program the commissioner starts (maximised or
// normal, with the focus). A program started by its path alone takes no
// such word from us, so the window manager is asked instead: on an X
// display whose window manager follows the extended window manager hints,
// the first window it lists whose _NET_WM_PID is the program's process is
// asked to be maximised (or to leave that state) and to become the active
// window. Without such a display nothing happens.
#include <QtGlobal>

struct xcb_connection_t;

// The program's own X connection, when it runs on X (else nullptr).
xcb_connection_t* programXConnection();

// Watches for the window from the event loop, every 100 ms, for at most
// `patienceMs` (a program may take a while to show its window), then asks
// once; nothing is waited for. The connection must stay open that long.
void askProgramWindowState(xcb_connection_t* connection, qint64 pid, bool maximised, int patienceMs = 30000);
