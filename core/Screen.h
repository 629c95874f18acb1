#pragma once
// Everything a logic step needs from the screen goes through this one
// object: message boxes with their answers, the status text, the busy
// pointer, letting paint events run, file, font and colour dialogs and
// input boxes. The program installs the Qt implementation; tests install a
// recording fake.
#include <cstdint>
#include <optional>

#include <QString>

enum class Icon { None, Critical, Exclamation, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A font as the font dialog takes and gives it; the colour is a colour
// number (0x00BBGGRR).
struct FontChoice {
    QString name;
    double size = 0;   // points
    bool bold = false;
    bool italic = false;
    int32_t color = 0;
};

// The title a message box shows when it has none of its own.
inline QString appTitle() { return QStringLiteral("Tallyforge"); }

class Screen {
public:
    virtual ~Screen() = default;
    virtual Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) = 0;
    // The main window's StatusPanel.
    virtual void status(const QString& text) = 0;
    // The busy pointer. While busy, user input is held off so that no second
    // command starts in the middle of a long one; calls nest.
    virtual void busy(bool on) = 0;
    // Lets pending events run once, so that status texts and progress paint.
    virtual void processEvents() = 0;
    // File dialogs: the chosen path, or nothing on Cancel.
    virtual std::optional<QString> openFileName(const QString& title, const QString& folder,
                                                const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& folder,
                                                const QString& filter, const QString& suggested) = 0;
    // An open-file dialog for choosing a program: its first filter shows the
    // folder's executable files (programs here carry no extension), its
    // second all files. The chosen path, or nothing on Cancel.
    virtual std::optional<QString> openProgramName(const QString& title, const QString& folder) {
        return openFileName(title, folder, QStringLiteral("Programs (*);;All Files (*)"));
    }
    // Opens a web address in the desktop's default browser; false when it
    // cannot be opened.
    virtual bool openUrl(const QString& address) {
        (void)address;
        return false;
    }
    // The font dialog, preset with a font: the chosen font, or nothing on
    // Cancel. It offers no colour choice, so the preset colour comes back.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& preset) {
        (void)preset;
        return std::nullopt;
    }
    // The colour dialog, starting from a colour number: the chosen colour
    // number, or nothing on Cancel.
    virtual std::optional<int32_t> chooseColor(int32_t preset) {
        (void)preset;
        return std::nullopt;
    }
    // An input box: the typed text, or nothing on Cancel.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // Asks that the first window of the started program `pid` be shown
    // maximised (else in its normal size) and given the focus, as far as the
    // desktop lets one program ask that for another's window. Nothing is
    // waited for: the command goes on at once.
    virtual void showProgramWindow(qint64 pid, bool maximised) {
        (void)pid;
        (void)maximised;
    }
    // Opens a file in the desktop's program for its kind; false when no
    // program could be started for it.
    virtual bool openDocument(const QString& path) {
        (void)path;
        return false;
    }
};

Screen& screen();
// Installs the screen object (not owned); nullptr puts back the silent one,
// which answers every box with its first button and every dialog with Cancel.
void installScreen(Screen* s);

// Shorthand for the common message box.
Answer showMessage(const QString& text, const QString& title = appTitle(), Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok);

// The message for a file that could not be written on this machine (a full
// disk, a folder that takes no file): "File Error", naming the file and the
// system's reason.
void showCannotWrite(const QString& path, const QString& reason);

// Lets pending window events run `count` times (none when below 1).
void ProcessEvents(int count = 1);

// Busy pointer for the life of the scope.
class BusyScope {
public:
    BusyScope() { screen().busy(true); }
    ~BusyScope() { screen().busy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
