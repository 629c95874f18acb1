#include "core/ExternalPrograms.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "core/Model.h"
#include "core/Screen.h"
#include "core/Paths.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

bool startProgram(const QString& path, const QString& workingDir, StartState state) {
    if (path.isEmpty()) return false;
    const QFileInfo program(path);
    if (!program.isFile() || !program.isExecutable()) return false;
    if (!workingDir.isEmpty() && !QFileInfo(workingDir).isDir()) return false;
    qint64 pid = 0;
    if (!QProcess::startDetached(program.absoluteFilePath(), {}, workingDir, &pid)) return false;
    screen().showProgramWindow(pid, state == StartState::Maximised);
    return true;
}

void launchProgram(const QString& path, const QString& title, StartState state) {
    if (!startProgram(path, QString(), state))
        showMessage(QStringLiteral("Cannot execute ") + path, title, Icon::Exclamation, Buttons::Ok);
}

void editDataFiles() {
    // the editor's own file dialogs open in the league's statistics folder
    const QString folder = dataFilesFolder();
    if (folder.isEmpty() || !startProgram(TextEditor, folder, StartState::Maximised))
        showMessage(QStringLiteral("Cannot execute ") + TextEditor, QStringLiteral("Edit Error"), Icon::Exclamation,
                    Buttons::Ok);
}

QString helpPageAddress() { return WebSiteAddress + QStringLiteral("\\help\\intro.html"); }
QString homePageAddress() { return WebSiteAddress; }

std::optional<QString> browserAddress(const QString& address) {
    QString a = address;
    a.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url(a, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return a;
}

void openWebPage(bool help) {
    const QString where = help ? QStringLiteral(" and go to the Tallyforge On Line Help System.")
                               : QStringLiteral(" and go to the Tallyforge Home Page.");
    const QString question = QStringLiteral("Click OK to launch your Windows default internet browser") + kCrLf + where +
                             kCrLf + kCrLf + QStringLiteral("Otherwise, click cancel.");
    if (showMessage(question, appTitle(), Icon::None, Buttons::OkCancel) != Answer::Ok) return;
    const std::optional<QString> address = browserAddress(help ? helpPageAddress() : homePageAddress());
    if (!address || !screen().openUrl(*address))
        showMessage(QStringLiteral("Unable to locate your web browser."), appTitle(), Icon::None, Buttons::Ok);
}
