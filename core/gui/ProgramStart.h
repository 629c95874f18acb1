#pragma once
// The program's start: splash window, program directory, working
// directories, settings, default league, main window.
class QtScreen;
class frmKVR;

// Runs start-up in order and gives back the main window, shown; the caller
// then runs the event loop. With a Qt screen, its status texts go to the
// main window's StatusPanel.
frmKVR* Main(QtScreen* qtScreen = nullptr);
