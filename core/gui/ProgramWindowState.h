#pragma once
// The window state of a program the commissioner starts (maximised or
// normal, with the focus). A program started by its path alone takes no
// such word from us, so the window manager is asked instead: on an X
// display whose window manager follows the extended window manager hints,
// the first window it lists whose _NET_WM_PID is the program's process is
// asked to be maximised (or to leave that state) and to become the active
// window. Without such a display nothing happens.
#include <cstdint>
#include <vector>

#include <QtGlobal>

struct xcb_connection_t;

// An atom of the display by its name (0 when the display gives none).
uint32_t xAtom(xcb_connection_t* connection, const char* name);
// The 32-bit values of a window's property of the given type (nothing when
// it has none).
std::vector<uint32_t> xPropertyValues(xcb_connection_t* connection, uint32_t window, const char* property,
                                      uint32_t type);
std::vector<uint32_t> xPropertyValues(xcb_connection_t* connection, uint32_t window, uint32_t propertyAtom,
                                      uint32_t type);

// The program's own X connection, when it runs on X (else nullptr).
xcb_connection_t* programXConnection();

// Watches for the window from the event loop, every 100 ms, for at most
// `patienceMs` (a program may take a while to show its window), then asks
// once; nothing is waited for. The connection must stay open that long.
void askProgramWindowState(xcb_connection_t* connection, qint64 pid, bool maximised, int patienceMs = 30000);
