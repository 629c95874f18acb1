#pragma once
// The data file download: the product web site's list of ready-made
// statistics files, and fetching the ticked ones into the league's
// statistics folder, where the import finds them.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

// The marker every download list holds.
inline QString DownloadListMarker() { return QStringLiteral("@#$"); }

// What one fetch of an address gave: the whole body, or a failure (no
// connection, no answer in time, an HTTP error status, a refused redirect).
struct FetchResult {
    bool ok = false;
    QByteArray data;
};
using Fetch = std::function<FetchResult(const QString& address)>;
using LabelText = std::function<void(const QString& text)>;

// WebSiteAddress + "/kvrfiles" + "/kvrfiles.txt".
QString downloadListAddress();
// WebSiteAddress + "/kvrfiles" + "/" + name, the name percent-encoded as
// one path segment.
QString dataFileAddress(const QString& name);
// Where the list is held for a moment: AppDir + "/kvrfiles.txt".
QString downloadListFile();

// The list file's lines joined without their line ends: a line ends at CR
// or CR LF; a lone LF stays in the text as a character.
QString joinListLines(const QByteArray& bytes);
// The entries of a joined list text: nothing when it lacks the marker. The
// first character is the count (0 when no digit); the names are 12
// characters, 13 apart, the first ending with the first ".txt". A list
// whose first name cannot be placed lists nothing.
std::optional<QStringList> parseDownloadList(const QString& joined);

// A redirect is followed only to the same host, over http or https.
bool redirectAllowed(const QUrl& from, const QUrl& to);

// Refresh: fetches the list, holds it in the list file, reads it back and
// removes the file. Gives the entries; a failed fetch or a text without the
// marker shows the connection message and gives none.
QStringList refreshDownloadList(const Fetch& fetch, const LabelText& label);

// Download: fetches each ticked entry into the league's statistics folder.
// A name that is no plain file name is refused; a file shorter than 1000
// bytes is not stored (an existing file of that name stays whole); a failed
// fetch or write ends the command.
void downloadSelectedFiles(const QStringList& ticked, const Fetch& fetch, const LabelText& label);
