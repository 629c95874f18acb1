#include "core/gui/QtScreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/Model.h"
#include "core/gui/ProgramWindowState.h"
#include "core/gui/WindowHelpers.h"

QtScreen::QtScreen() = default;

QtScreen::~QtScreen() {
    if (busyDepth_ > 0) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

Answer QtScreen::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? appTitle() : title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // a box asked during a long command must still take its answer
    const bool wasBusy = busyDepth_ > 0;
    if (wasBusy) qApp->removeEventFilter(this);
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    if (wasBusy) qApp->installEventFilter(this);
    switch (r) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

void QtScreen::status(const QString& text) {
    if (statusSink_) statusSink_(text);
}

void QtScreen::busy(bool on) {
    if (on) {
        if (busyDepth_++ == 0) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            qApp->installEventFilter(this);
        }
    } else if (busyDepth_ > 0) {
        if (--busyDepth_ == 0) {
            qApp->removeEventFilter(this);
            QApplication::restoreOverrideCursor();
        }
    }
}

void QtScreen::processEvents() { QApplication::processEvents(); }

std::optional<FontChoice> QtScreen::chooseFont(const FontChoice& preset) {
    QFont start(preset.name);
    if (preset.size > 0) start.setPointSizeF(preset.size);
    start.setBold(preset.bold);
    start.setItalic(preset.italic);
    QFontDialog dialog(start, QApplication::activeWindow());
    // scalable fonts only, so that the printout can use the same font
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    // the lists take no strikeout or underline: the dialog does not offer them
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->findChildren<QCheckBox*>().isEmpty()) continue;
        QSizePolicy keepRoom = box->sizePolicy();   // the sample beside it keeps its size
        keepRoom.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keepRoom);
        box->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont f = dialog.selectedFont();
    FontChoice chosen = preset;   // no colour choice here: the preset colour stays
    chosen.name = f.family();
    chosen.size = f.pointSizeF() > 0 ? f.pointSizeF() : preset.size;
    chosen.bold = f.bold();
    chosen.italic = f.italic();
    return chosen;
}

std::optional<int32_t> QtScreen::chooseColor(int32_t preset) {
    const QColor c = QColorDialog::getColor(colorFromNumber(preset), QApplication::activeWindow());
    if (!c.isValid()) return std::nullopt;   // Cancel
    return numberFromColor(c);
}

namespace {
const char* const kUsableWhileBusy = "usableWhileBusy";

bool marked(const QWidget* w) { return w && w->property(kUsableWhileBusy).toBool(); }

// The window of the program whose platform window this is.
QWidget* widgetOf(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

// True when a marked control or window takes this input while busy.
bool takesWhileBusy(QObject* watched, QEvent* event) {
    if (watched->isWindowType()) {
        // the platform window hands the input to its widgets, each of which
        // is held off or let through on its own
        return marked(widgetOf(static_cast<QWindow*>(watched)));
    }
    auto* w = static_cast<QWidget*>(watched);
    if (marked(w) && !w->isWindow()) return event->type() != QEvent::Close;
    if (!marked(w->window())) return false;
    switch (event->type()) {
    case QEvent::Close: return w->isWindow();
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    default: return false;
    }
}
}  // namespace

void keepUsableWhileBusy(QWidget* widget) { widget->setProperty(kUsableWhileBusy, true); }

bool QtScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        if (watched->isWidgetType() || watched->isWindowType()) {
            if (takesWhileBusy(watched, event)) break;
            event->ignore();
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {
// A file dialog changes nothing of the working directory, which stays AppDir.
struct KeepWorkingDir {
    QString saved = QDir::currentPath();
    ~KeepWorkingDir() { QDir::setCurrent(saved); }
};
}  // namespace

std::optional<QString> QtScreen::openFileName(const QString& title, const QString& folder, const QString& filter) {
    KeepWorkingDir keep;
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> QtScreen::saveFileName(const QString& title, const QString& folder, const QString& filter,
                                              const QString& suggested) {
    KeepWorkingDir keep;
    const QString start = suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
    const QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

namespace {
// Shows folders and the files that can be run, or everything.
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setProgramsOnly(bool on) {
        programsOnly_ = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!programsOnly_) return true;
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool programsOnly_ = true;
};
}  // namespace

std::optional<QString> QtScreen::openProgramName(const QString& title, const QString& folder) {
    KeepWorkingDir keep;
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    // the executable-files filter needs Qt's own dialog
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString programs = QStringLiteral("Programs (*)");
    dialog.setNameFilters({programs, QStringLiteral("All Files (*)")});
    auto* filter = new ProgramFilter(&dialog);
    dialog.setProxyModel(filter);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [filter, programs](const QString& f) { filter->setProgramsOnly(f == programs); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtScreen::openUrl(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

std::optional<QString> QtScreen::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? appTitle() : title, prompt,
                                            QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return t;
}

void QtScreen::showProgramWindow(qint64 pid, bool maximised) {
    askProgramWindowState(programXConnection(), pid, maximised);
}

bool QtScreen::openDocument(const QString& path) {
    // The desktop's opener starts even when no program takes the file's
    // kind and then fails out of sight; ask it first whether one does.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!query.isEmpty()) {
        QProcess p;
        p.start(query, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
        if (p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit &&
            p.readAllStandardOutput().trimmed().isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
