// The folder picker library: one exported C function that shows the folder
// chooser modal to the caller's window and hands the chosen folder's full
// path back in the caller's buffer. Nothing is kept between calls.
#include <cstdint>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QWidget>

namespace {
// The longest path the caller's buffer holds, its NUL included.
constexpr std::size_t kPathBufferSize = 260;
}  // namespace

// owner: the owning window's platform id (0: none); title: UTF-8 text;
// path: a writable buffer of at least 260 bytes. On a choice the buffer gets
// the folder's full path in UTF-8 with its NUL; on Cancel, or when the path
// does not fit, the buffer is left as it was. The result is `path` always.
extern "C" __attribute__((visibility("default"))) char* GetFolder(std::uintptr_t owner, const char* title,
                                                                   char* path) {
    // the chooser needs the caller's application object and its UI thread
    if (!path || !qobject_cast<QApplication*>(QCoreApplication::instance())) return path;
    QWidget* parent = owner ? QWidget::find(static_cast<WId>(owner)) : nullptr;

    QFileDialog dialog(parent, title ? QString::fromUtf8(title) : QString());
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // only folders of the file system can be confirmed; no root folder
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(QDir::homePath());
    if (dialog.exec() != QDialog::Accepted) return path;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return path;

    // cleanPath drops a trailing '/' except for the root itself
    const QString folder = QDir::cleanPath(QFileInfo(chosen.first()).absoluteFilePath());
    const QByteArray bytes = folder.toUtf8();
    if (folder.isEmpty() || static_cast<std::size_t>(bytes.size()) + 1 > kPathBufferSize) return path;
    std::memcpy(path, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    return path;
}
