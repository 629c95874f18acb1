#pragma once
// The screen object of the running program: Qt message boxes and dialogs,
// the status text of the main window, the busy pointer.
#include <functional>

#include <QObject>

#include "core/Screen.h"

class QWidget;

// Marks what still takes the user's input while the program is busy, so
// that a long command can be stopped: a control (a window's Exit button)
// takes its clicks and keys; a window takes its close request (the close
// box, the window manager's close) and the Escape key. Nothing else of the
// window, and no other window, takes input then.
void keepUsableWhileBusy(QWidget* widget);

class QtScreen : public QObject, public Screen {
    Q_OBJECT
public:
    QtScreen();
    ~QtScreen() override;

    // Where status texts go (the main window's StatusPanel).
    void setStatusSink(std::function<void(const QString&)> sink) { statusSink_ = std::move(sink); }

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    void status(const QString& text) override;
    void busy(bool on) override;
    void processEvents() override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset) override;
    std::optional<int32_t> chooseColor(int32_t preset) override;
    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& filter,
                                        const QString& suggested) override;
    std::optional<QString> openProgramName(const QString& title, const QString& folder) override;
    bool openUrl(const QString& address) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void showProgramWindow(qint64 pid, bool maximised) override;
    bool openDocument(const QString& path) override;

    bool isBusy() const { return busyDepth_ > 0; }

protected:
    // While busy, clicks, keys and close requests are dropped, so that a
    // second command never starts in the middle of a long one; paint runs,
    // and what keepUsableWhileBusy marked takes its input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> statusSink_;
    int busyDepth_ = 0;
};
