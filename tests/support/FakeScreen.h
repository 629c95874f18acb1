#pragma once
// A screen for tests: records every message, status text and dialog, and
// answers from a script. Installed for the life of the object.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Screen.h"

class FakeScreen : public Screen {
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };

    FakeScreen() { installScreen(this); }
    ~FakeScreen() override { installScreen(nullptr); }

    // Scripted answers, used in order; when they run out a box answers with
    // its first button (Ok or Yes) and a dialog with Cancel.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<std::optional<int32_t>> colorAnswers;

    std::vector<Message> messages;
    // Runs while a box is up, so a test can see what stands behind it.
    std::function<void(const Message&)> onMessage;
    QStringList statuses;
    QStringList dialogs;       // titles of the file dialogs and input boxes shown
    QStringList dialogFolders; // the folder each file dialog opened in
    QStringList prompts;       // prompt and default text of each input box, as "prompt|default"
    int busyDepth = 0;
    int busyCalls = 0;
    int processEventsCalls = 0;

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override {
        messages.push_back({text, title, icon, buttons});
        if (onMessage) onMessage(messages.back());
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok;
    }
    void status(const QString& text) override { statuses << text; }
    void busy(bool on) override {
        busyDepth += on ? 1 : -1;
        ++busyCalls;
    }
    void processEvents() override { ++processEventsCalls; }
    // The preset of each font and colour dialog shown, in order.
    std::vector<FontChoice> fontPresets;
    std::vector<int32_t> colorPresets;
    std::optional<FontChoice> chooseFont(const FontChoice& preset) override {
        fontPresets.push_back(preset);
        return takeAnswer(fontAnswers);
    }
    std::optional<int32_t> chooseColor(int32_t preset) override {
        colorPresets.push_back(preset);
        return takeAnswer(colorAnswers);
    }
    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString&) override {
        dialogFolders << folder;
        return nextFile(title);
    }
    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString&,
                                        const QString&) override {
        dialogFolders << folder;
        return nextFile(title);
    }
    // Addresses handed to the browser; openUrlResult is the answer.
    QStringList openedUrls;
    bool openUrlResult = true;
    bool openUrl(const QString& address) override {
        openedUrls << address;
        return openUrlResult;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        dialogs << title;
        prompts << prompt + QLatin1Char('|') + defaultText;
        return takeAnswer(inputAnswers);
    }

    // The window state asked for each started program, in order.
    struct ProgramWindow {
        qint64 pid;
        bool maximised;
    };
    std::vector<ProgramWindow> programWindows;
    void showProgramWindow(qint64 pid, bool maximised) override { programWindows.push_back({pid, maximised}); }

    // Files handed to the desktop's program; it opens them unless told not to.
    QStringList openedDocuments;
    bool documentsOpen = true;
    bool openDocument(const QString& path) override {
        openedDocuments << path;
        return documentsOpen;
    }

    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.back(); }

private:
    template <class T>
    static std::optional<T> takeAnswer(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        const std::optional<T> a = queue.front();
        queue.pop_front();
        return a;
    }
    std::optional<QString> nextFile(const QString& title) {
        dialogs << title;
        return takeAnswer(fileAnswers);
    }
};
