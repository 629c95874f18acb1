#pragma once
// The data file download: the product web site's list of ready-made
// statistics files, and fetching the ticked ones into the league's
// statistics folder, where the import finds them.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include "processing/DataImport.h"

class QUrl;

// The marker every download list holds.
inline QString DownloadListMarker() { return QStringLiteral("@#$"); }

// How one fetch of an address ended.
enum class FetchEnd {
    Complete,   // the whole answer went to the receiver
    Failed,     // no connection, no byte for too long, an HTTP error status, a refused redirect, a cut-off answer
    TooLarge,   // the answer, as announced or as it came, passed its ceiling
    Stopped,    // the receiver took no more (it could not store a part)
    Cancelled,  // the user stopped it
};
// Takes the answer's bytes in parts as they arrive; false stops the fetch.
using FetchReceiver = std::function<bool(const char* data, qint64 size)>;
// Fetches an address, handing its body to `receive` as it comes; an answer
// of more than `ceiling` bytes is abandoned.
using Fetch = std::function<FetchEnd(const QString& address, qint64 ceiling, const FetchReceiver& receive)>;
using LabelText = std::function<void(const QString& text)>;

// The most the download list may be: a count and nine names fill a few
// dozen bytes, so 1 MiB is no list.
constexpr qint64 kDownloadListCeiling = qint64(1) << 20;
// The most a data file may be: as large as a statistics file the import can
// take, 32,767 player lines (all a player file holds) and a line of
// headings, each line at most 2,048 bytes (the provider's layouts use under
// 100 columns): 64 MiB.
constexpr qint64 kLongestStatisticsLine = 2048;
constexpr qint64 kDataFileCeiling = (qint64(kMaxFileRecords) + 1) * kLongestStatisticsLine;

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

// A redirect is followed only to the same origin: the same scheme (http or
// https), host and port.
bool redirectAllowed(const QUrl& from, const QUrl& to);

// Refresh: fetches the list into the list file as it arrives (at most
// kDownloadListCeiling), reads it back and removes the file. Gives the
// entries; a failed fetch or a text without the marker shows the connection
// message and gives none; a list file that cannot be written is a file
// error; a cancelled fetch gives none and shows nothing.
QStringList refreshDownloadList(const Fetch& fetch, const LabelText& label);

// Download: fetches each ticked entry into the league's statistics folder,
// each answer streamed to a temporary beside its file and moved into place
// only when complete. A name that is no plain file name is refused; a file
// shorter than 1000 bytes is not stored (an existing file of that name stays
// whole); a failed fetch, an answer past kDataFileCeiling or a missing data
// folder ends the command with the download message; a file that cannot be
// written here ends it with a file error and an empty label; a cancelled
// fetch ends it quietly. Files complete before the end stay.
void downloadSelectedFiles(const QStringList& ticked, const Fetch& fetch, const LabelText& label);
