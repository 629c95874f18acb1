#include "communications/Download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/Ansi.h"
#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// A stored file shorter than this counts as a failed download.
constexpr int kShortestDataFile = 1000;

QString connectionMessage() {
    return QStringLiteral("A connection with the KVR web site cannot be made, ") + kCrLf +
           QStringLiteral("or the correct file could not be located.") + kCrLf + kCrLf +
           QStringLiteral("Please check your internet connection.");
}

QString downloadAdvice() {
    return kCrLf + kCrLf + QStringLiteral("You may have entered an invalid file name,") + kCrLf +
           QStringLiteral("or you may not be connected to the internet.");
}
}  // namespace

QString downloadListAddress() { return WebSiteAddress + QStringLiteral("/kvrfiles") + QStringLiteral("/kvrfiles.txt"); }

QString dataFileAddress(const QString& name) {
    return WebSiteAddress + QStringLiteral("/kvrfiles") + QStringLiteral("/") +
           QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString downloadListFile() { return appPath(QStringLiteral("\\kvrfiles.txt")); }

QString joinListLines(const QByteArray& bytes) {
    QByteArray joined;
    joined.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        joined += bytes[i];
    }
    return fromAnsi(joined);
}

std::optional<QStringList> parseDownloadList(const QString& s) {
    if (!s.contains(DownloadListMarker())) return std::nullopt;
    QStringList entries;
    const int n = (!s.isEmpty() && s[0] >= QLatin1Char('0') && s[0] <= QLatin1Char('9')) ? s[0].unicode() - '0' : 0;
    const qsizetype txt = s.indexOf(QLatin1String(".txt"));  // letter case counts
    // the first name's 8-character stem stands before the first ".txt"
    if (txt < 0 || txt - 8 < 0) return entries;
    for (int c = 0; c < n; ++c) {
        const qsizetype start = txt - 8 + 13 * c;
        entries << (start < s.size() ? s.mid(start, 12) : QString());
    }
    return entries;
}

bool redirectAllowed(const QUrl& from, const QUrl& to) {
    const QString scheme = to.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
    if (scheme != from.scheme().toLower()) return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return !to.host().isEmpty() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
           to.port(defaultPort) == from.port(defaultPort);
}

namespace {
// The answer at `address` streamed into `out`, at most `ceiling` bytes;
// Stopped when the file cannot be written.
FetchEnd fetchInto(const Fetch& fetch, const QString& address, qint64 ceiling, AtomicFileWriter& out) {
    if (!out.isOpen()) return FetchEnd::Stopped;
    return fetch(address, ceiling, [&out](const char* data, qint64 size) { return out.write(data, size); });
}
}  // namespace

QStringList refreshDownloadList(const Fetch& fetch, const LabelText& label) {
    const QString file = downloadListFile();
    FetchEnd end = FetchEnd::Failed;
    QString writeFailure;
    {
        BusyScope busy;
        label(QStringLiteral("Accessing KVR Web Site, Please Wait..."));
        AtomicFileWriter out(file);
        end = fetchInto(fetch, downloadListAddress(), kDownloadListCeiling, out);
        if (end == FetchEnd::Complete && !out.commit()) end = FetchEnd::Stopped;
        if (end == FetchEnd::Stopped) writeFailure = out.error();
    }
    label(QString());
    if (end == FetchEnd::Cancelled) return {};
    if (end == FetchEnd::Stopped) {
        showCannotWrite(file, writeFailure);
        return {};
    }
    std::optional<QStringList> entries;
    if (end == FetchEnd::Complete) {
        const std::optional<QByteArray> bytes = readWholeFile(file);
        QFile::remove(file);
        if (bytes) entries = parseDownloadList(joinListLines(*bytes));
    }
    if (!entries) {
        showMessage(connectionMessage(), appTitle(), Icon::None, Buttons::Ok);
        return {};
    }
    return *entries;
}

void downloadSelectedFiles(const QStringList& ticked, const Fetch& fetch, const LabelText& label) {
    BusyScope busy;
    label(QStringLiteral("Attempting File Download..."));
    const auto downloadFailed = [] {
        showMessage(QStringLiteral("An error occurred in attempting to download.") + downloadAdvice(), appTitle(),
                    Icon::None, Buttons::Ok);
    };
    bool any = false;
    for (const QString& entry : ticked) {
        const QString name = entry.trimmed();
        // the name becomes a file name in the data folder: one plain
        // component, or nothing is fetched or written for it
        if (!isPlainName(name)) {
            showMessage(QStringLiteral("The file name \"") + name +
                            QStringLiteral("\" in the web site's list cannot be used, and the file was not downloaded."),
                        QStringLiteral("File Name Error"), Icon::Exclamation, Buttons::Ok);
            continue;
        }
        const QString folder = dataFilesFolder();
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            downloadFailed();
            return;
        }
        const QString path = resolvePath(folder, name);
        AtomicFileWriter out(path);
        const FetchEnd end = fetchInto(fetch, dataFileAddress(name), kDataFileCeiling, out);
        if (end == FetchEnd::Cancelled) return;
        if (end == FetchEnd::Failed || end == FetchEnd::TooLarge) {
            downloadFailed();
            return;
        }
        if (end == FetchEnd::Complete) {
            any = true;
            if (out.size() < kShortestDataFile) {
                // not stored: a file of that name from an earlier download stays whole
                out.abandon();
                showMessage(QStringLiteral("An error occurred in attempting to download ") +
                                QDir::toNativeSeparators(path) + downloadAdvice(),
                            appTitle(), Icon::None, Buttons::Ok);
                continue;
            }
            if (out.commit()) continue;
        }
        // the answer came, but this machine could not store it
        const QString why = out.error();
        out.abandon();
        label(QString());
        showCannotWrite(QDir::toNativeSeparators(path), why);
        return;
    }
    label(any ? QStringLiteral("Download Complete!") : QStringLiteral("Select files for download."));
}
