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

// What the program's main runs once the application object exists: the
// icon theme, the Qt screen installed, then Main.
frmKVR* StartProgram(QtScreen& qtScreen);

// The whole program, what main runs: the application object, StartProgram,
// the event loop; its result is the program's exit code. `shown`, when
// given, is called with the main window once it is shown (the start-up
// benchmark watches for its first paint there).
int RunProgram(int& argc, char** argv, const std::function<void(frmKVR*)>& shown = {});
