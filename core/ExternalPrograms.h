#pragma once
// Handing the user over to other programs: the communications, e-mail,
// compression and text-editor programs, and the web browser on the
// product's help page or home page. Nothing started is waited for.
#include <optional>

#include <QString>

// The window state a started program is shown in, with the focus.
enum class StartState { Normal, Maximised };

// Starts the program at `path` detached, by its path alone, with no
// arguments, in `workingDir` (the program's own working directory is not
// touched), and asks the screen to show its window in `state`. False when
// it cannot be started: an empty path, no such file, a file that may not be
// executed, a missing working directory.
bool startProgram(const QString& path, const QString& workingDir, StartState state);

// Starts `path` in `state`; a failure shows "Cannot execute " + path
// (exclamation, `title`).
void launchProgram(const QString& path, const QString& title, StartState state);

// Starts TextEditor maximised in the league's statistics folder; a failure,
// the folder missing included, shows "Cannot execute " + TextEditor ("Edit
// Error").
void editDataFiles();

// The help page and the home page under WebSiteAddress.
QString helpPageAddress();
QString homePageAddress();

// The address as a browser takes it: backslashes become '/'. Nothing when
// it is no http or https address with a host.
std::optional<QString> browserAddress(const QString& address);

// Asks, then opens the help page (help) or the home page in the browser.
void openWebPage(bool help);
