#include "configuration/EditorFiles.h"

#include "core/AtomicSave.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

bool checkEditorName(const QString& name, const QString& emptyMessage, const QString& what) {
    const QString t = name.trimmed();
    if (t.isEmpty()) {
        if (!emptyMessage.isEmpty()) showMessage(emptyMessage, appTitle(), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    if (!isPlainName(t)) {
        showMessage(QStringLiteral("\"") + t + QStringLiteral("\" cannot be used as ") + what +
                        QStringLiteral(": a name must not hold a path separator, \":\" or \"..\"."),
                    QStringLiteral("File Name Error"), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    return true;
}

QString editorFilePath(const QString& subFolder, const QString& name) {
    const QString t = name.trimmed();
    if (t.isEmpty()) return appPath(subFolder) + QLatin1Char('/');
    return leaguePath(subFolder, t);
}

void editorMissingFile(const QString& missingText, const QString& path) {
    showMessage(missingText + kCrLf + path, appTitle(), Icon::Exclamation, Buttons::Ok);
}

void editorDamagedFile(const QString& what, const QString& path, const QString& why) {
    showMessage(QStringLiteral("The ") + what + QStringLiteral(" cannot be loaded:") + kCrLf + path + kCrLf + kCrLf +
                    why,
                QStringLiteral("File Load Error"), Icon::Exclamation, Buttons::Ok);
}

std::optional<QByteArray> readEditorFile(const QString& what, const QString& path) {
    QString error;
    auto bytes = readWholeFile(path, &error);
    if (!bytes) editorDamagedFile(what, path, error);
    return bytes;
}

bool saveEditorFile(const QString& what, const QString& path, const QByteArray& bytes) {
    QString error;
    if (saveWholeFile(path, bytes, &error)) return true;
    showMessage(QStringLiteral("Cannot write the ") + what + kCrLf + path + kCrLf + kCrLf + error +
                    kCrLf + QStringLiteral("The file was left as it was."),
                QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
    return false;
}

void editorInt16Refused(const QString& field) {
    showMessage(field + QStringLiteral(" must be a number from -32768 to 32767."), appTitle(), Icon::Exclamation,
                Buttons::Ok);
}

std::optional<int16_t> editorInt16(double value, const QString& field) {
    const auto v = toInt16(value);
    if (!v) editorInt16Refused(field);
    return v;
}
