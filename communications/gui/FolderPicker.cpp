#include "communications/gui/FolderPicker.h"

#include <cstdint>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLibrary>
#include <QWidget>

namespace {
constexpr int kPathBufferSize = 260;

using GetFolderFunction = char* (*)(std::uintptr_t owner, const char* title, char* path);

// Bound at the first call that finds it; a missing library is looked for
// again next time.
GetFolderFunction boundGetFolder() {
    static GetFolderFunction bound = nullptr;
    if (bound) return bound;
    static QLibrary library;
    library.setFileName(pathpickLibraryPath());
    if (!library.load()) return nullptr;
    bound = reinterpret_cast<GetFolderFunction>(library.resolve("GetFolder"));
    return bound;
}

// The library leaves the buffer untouched both on Cancel and for a path
// that does not fit it. To tell the two apart, this watches the chooser the
// library shows in this process and remembers what was selected in it.
class ChoiceWatch : public QObject {
public:
    ChoiceWatch() { qApp->installEventFilter(this); }
    ~ChoiceWatch() override { qApp->removeEventFilter(this); }
    QString selected;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                connect(dialog, &QFileDialog::fileSelected, this, &ChoiceWatch::onSelected, Qt::UniqueConnection);
        return false;
    }
    void onSelected(const QString& file) { selected = file; }
};
}  // namespace

QString pathpickLibraryPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/libPathpick.so"); }

FolderChoice pickFolder(QWidget* owner, const QString& title) {
    FolderChoice choice;
    const GetFolderFunction getFolder = boundGetFolder();
    if (!getFolder) {
        choice.kind = FolderChoice::Unavailable;
        return choice;
    }
    const QString workingDir = QDir::currentPath();
    char buffer[kPathBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    const QByteArray titleBytes = title.toUtf8();
    const std::uintptr_t ownerId = owner ? static_cast<std::uintptr_t>(owner->window()->winId()) : 0;
    QString selected;
    {
        ChoiceWatch watch;
        getFolder(ownerId, titleBytes.constData(), buffer);
        selected = watch.selected;
    }
    QDir::setCurrent(workingDir);

    if (buffer[0] != '\0') {
        choice.kind = FolderChoice::Chosen;
        choice.path = QString::fromUtf8(buffer, int(strnlen(buffer, sizeof buffer)));
    } else if (!selected.isEmpty() && QDir::cleanPath(selected).toUtf8().size() + 1 > kPathBufferSize) {
        choice.kind = FolderChoice::TooLong;
        choice.path = QDir::cleanPath(selected);
    }
    return choice;
}
