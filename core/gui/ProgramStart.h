#pragma once
// The program's start: splash window, program directory, working
// directories, settings, default league, main window.
class QtScreen;
class frmKVR;

// Runs start-up in order and gives back the main window, shown; the caller
// then runs the event loop. With a Qt screen, its status texts go to the
// main window's StatusPanel.
frmKVR* Main(QtScreen* qtScreen = nullptr);

// What the program's main runs once the application object exists: the
// program icon and the icon theme, the Qt screen installed, then Main.
frmKVR* StartProgram(QtScreen& qtScreen);
