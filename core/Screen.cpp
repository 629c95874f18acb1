#include "core/Screen.h"

namespace {
class SilentScreen : public Screen {
public:
    Answer message(const QString&, const QString&, Icon, Buttons b) override {
        switch (b) {
        case Buttons::Ok:
        case Buttons::OkCancel: return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        }
        return Answer::Ok;
    }
    void status(const QString&) override {}
    void busy(bool) override {}
    void processEvents() override {}
    std::optional<QString> openFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

SilentScreen g_silent;
Screen* g_screen = &g_silent;
}  // namespace

Screen& screen() { return *g_screen; }

void installScreen(Screen* s) { g_screen = s ? s : &g_silent; }

Answer showMessage(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    return screen().message(text, title, icon, buttons);
}

void showCannotWrite(const QString& path, const QString& reason) {
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Tallyforge cannot write the following file:") + crlf + crlf + path;
    if (!reason.isEmpty()) text += crlf + crlf + reason;
    showMessage(text, QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
}

void ProcessEvents(int count) {
    for (int i = 0; i < count; ++i) screen().processEvents();
}
