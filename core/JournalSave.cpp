#include "core/JournalSave.h"

#include <optional>
#include <utility>
#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/AtomicSave.h"
#include "core/Paths.h"

namespace {

const QByteArray kHeader("Tallyforge replacement journal");

// One journal line: the target's folder relative to the journal's folder
// ("." for that folder itself), the target's name and its temporary's name,
// each percent-encoded so that any file name reads back exactly, then the
// new contents' SHA-1. The digest lets a completion move only the very
// file the journal was written for, and tell a target that holds the new
// contents already from one whose temporary went missing.
struct Entry {
    QString folder;
    QString target;
    QString temporary;
    QByteArray digest;   // hex
};

QByteArray digestOf(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

// The digest of the file at `path`, or nothing when it is no readable file.
std::optional<QByteArray> fileDigest(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    return digestOf(*bytes);
}

QByteArray encoded(const QString& s) { return s.toUtf8().toPercentEncoding(); }
QString decoded(const QByteArray& b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b)); }

QByteArray journalText(const std::vector<Entry>& entries) {
    QByteArray out = kHeader + "\r\n";
    for (const Entry& e : entries)
        out += encoded(e.folder) + ' ' + encoded(e.target) + ' ' + encoded(e.temporary) + ' ' + e.digest + "\r\n";
    return out;
}

// The entries, or nothing when the journal is no journal of ours. Every
// name must be a plain name and every temporary one of its target's, so a
// damaged or foreign journal can move nothing anywhere else.
std::optional<std::vector<Entry>> parseJournal(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || lines.front() != kHeader) return std::nullopt;
    std::vector<Entry> entries;
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split(' ');
        if (parts.size() != 4 || parts[3].size() != 40) return std::nullopt;
        Entry e{decoded(parts[0]), decoded(parts[1]), decoded(parts[2]), parts[3]};
        if (e.folder != QLatin1String(".") && !isPlainName(e.folder)) return std::nullopt;
        if (!isPlainName(e.target) || !isTemporaryOf(e.temporary, e.target)) return std::nullopt;
        entries.push_back(e);
    }
    return entries;
}

QString folderOf(const QString& journalPath, const Entry& e) {
    const QString base = QFileInfo(journalPath).path();
    return e.folder == QLatin1String(".") ? base : base + QLatin1Char('/') + e.folder;
}

void removeJournal(const QString& journalPath) {
    QFile::remove(journalPath);
    removeStaleTemporaries(journalPath);
}

}  // namespace

bool completeJournal(const QString& journalPath, QString* failedPath, QString* why, bool* movedSome) {
    if (movedSome) *movedSome = false;
    if (!QFileInfo::exists(journalPath)) return true;
    const auto fail = [&](const QString& path, const QString& text) {
        if (failedPath) *failedPath = path;
        if (why) *why = text;
        return false;
    };
    QString error;
    const auto bytes = readWholeFile(journalPath, &error);
    if (!bytes) return fail(journalPath, error);
    const auto entries = parseJournal(*bytes);
    // Not one of ours, or damaged: it names nothing that can be moved.
    if (!entries) return fail(journalPath, QStringLiteral("The journal is damaged."));
    // Every file is checked before any is moved: a temporary must hold the
    // contents the journal was written for (a damaged or planted one is
    // never moved into place), and a temporary that is gone was moved
    // already, so its target must hold them. Anything else would leave
    // the files disagreeing, and the journal stays.
    std::vector<std::pair<QString, QString>> moves;   // temporary, target
    for (const Entry& e : *entries) {
        const QString folder = folderOf(journalPath, e);
        const QString temporary = folder + QLatin1Char('/') + e.temporary;
        const QString target = folder + QLatin1Char('/') + e.target;
        if (QFileInfo(temporary).exists()) {
            if (fileDigest(temporary) != e.digest)
                return fail(temporary, QStringLiteral("The new file the journal names is not the one it was written for."));
            moves.emplace_back(temporary, target);
        } else if (fileDigest(target) != e.digest) {
            return fail(target, QStringLiteral("The new file the journal names is gone, and the file does not hold "
                                               "its contents."));
        }
    }
    for (const auto& [temporary, target] : moves) {
        if (!replaceWithTemporary(temporary, target, &error)) return fail(target, error);
        if (movedSome) *movedSome = true;
    }
    removeJournal(journalPath);
    return true;
}

ReplaceResult replaceFilesTogether(const QString& journalPath, const std::vector<NewFile>& files,
                                   const JournalStopPoint& stop) {
    ReplaceResult r;
    const auto stopAt = [&stop](JournalStep step, int index) {
        if (stop) stop(step, index);
    };
    // the earlier replacement's journal stays for its own completion; this
    // one has written nothing
    if (!completeJournal(journalPath, &r.failedPath, &r.why)) return r;

    const QDir journalFolder = QFileInfo(journalPath).dir();
    std::vector<Entry> entries;
    std::vector<QString> temporaries;
    const auto dropTemporaries = [&temporaries] {
        for (const QString& t : temporaries) QFile::remove(t);
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const QFileInfo target(files[i].path);
        const auto temporary = writeTemporaryBeside(files[i].path, files[i].data, &r.why);
        if (!temporary) {
            r.failedPath = files[i].path;
            dropTemporaries();
            return r;
        }
        temporaries.push_back(*temporary);
        QString folder = journalFolder.relativeFilePath(target.path());
        if (folder.isEmpty()) folder = QStringLiteral(".");
        entries.push_back({folder, target.fileName(), QFileInfo(*temporary).fileName(), digestOf(files[i].data)});
        stopAt(JournalStep::TemporaryWritten, static_cast<int>(i));
    }
    for (const Entry& e : entries) {
        // the journal may name only folders right under its own
        if (e.folder != QLatin1String(".") && !isPlainName(e.folder)) {
            r.failedPath = journalPath;
            r.why = QStringLiteral("The files do not lie beside the journal.");
            dropTemporaries();
            return r;
        }
    }
    // The temporaries' names must be on the disk before the journal that
    // names them: a journal whose temporaries a power failure took would
    // count them as moved already.
    for (const QString& t : temporaries) syncFolder(QFileInfo(t).path());
    if (!saveWholeFile(journalPath, journalText(entries), &r.why)) {
        r.failedPath = journalPath;
        dropTemporaries();
        return r;
    }
    stopAt(JournalStep::JournalSaved, 0);

    for (size_t i = 0; i < files.size(); ++i) {
        if (!replaceWithTemporary(temporaries[i], files[i].path, &r.why)) {
            r.failedPath = files[i].path;
            if (i == 0 && QFile::remove(journalPath)) {
                // nothing was moved yet: the replacement is given up whole
                dropTemporaries();
            } else {
                r.pending = true;
            }
            return r;
        }
        r.replaced = static_cast<int>(i) + 1;
        stopAt(JournalStep::FileMoved, static_cast<int>(i));
    }
    removeJournal(journalPath);
    stopAt(JournalStep::JournalRemoved, 0);
    r.ok = true;
    return r;
}
