#pragma once
#include <functional>

// The program's start: splash window, program directory, working
// directories, settings, default league, main window.
class QtScreen;
class frmKVR;

// Runs start-up in order and gives back the main window, shown; the caller
// then runs the event loop. With a Qt screen, its status texts go to the
// main window's StatusPanel.
frmKVR* Main(QtScreen* qtScreen = nullptr);

// The whole program, what main runs: the application object, the icon
// theme, the Qt screen installed, Main, the event loop; its result is the
// program's exit code. `shown`, when given, is called with the main window
// once it is shown (the start-up benchmark watches for its first paint).
int RunProgram(int& argc, char** argv, const std::function<void(frmKVR*)>& shown = {});
