/*
 * Checks a zip archive from its end backwards: the end record leads to the central directory, and
 * the directory to each member. zipReadsBack first proves that these structures fit together, then
 * has checkMember unpack the members one by one through the same open file. The first failure
 * stops the check and leaves its reason in `why`.
 */
#include "output/ZipCheck.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kDirectoryEntrySize = 46;
constexpr qint64 kLocalHeaderSize = 30;
// The comment length is a 16-bit field, so the end record starts at most 22 + 65535 bytes before
// the end of the file.
constexpr qint64 kLongestComment = 0xFFFF;
constexpr qint64 kPart = 64 * 1024;

// The bytes go through uint8_t because a plain char may be signed, and one of 0x80 or more would
// spread its sign over the result. The low byte comes first: 0x50 0x4B reads as 0x4B50.
uint16_t u16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }
uint32_t u32(const char* p) { return uint32_t(u16(p)) | uint32_t(u16(p + 2)) << 16; }

bool fail(QString* why, const QString& text) {
    if (why) *why = text;
    return false;
}

// A short read counts as a failure, so callers can index all `size` bytes afterwards.
bool readAt(QFile& f, qint64 at, qint64 size, QByteArray& out) {
    out.resize(size);
    return f.seek(at) && f.read(out.data(), size) == size;
}

// A member as the central directory describes it. Sizes and offsets are 32-bit in the file but
// held in 64 bits, so adding them cannot wrap.
struct Member {
    QString name;
    uint16_t method = 0;
    uint32_t crc = 0;
    qint64 packed = 0, size = 0, localAt = 0;
};

// Inflates (or copies) one member, checks its size and CRC, and parses it as
// XML when its name says it is XML.
bool checkMember(QFile& f, const Member& m, qint64 dataEnd, QString* why) {
    QByteArray head;
    if (!readAt(f, m.localAt, kLocalHeaderSize, head) || u32(head.constData()) != kLocalSignature)
        return fail(why, QStringLiteral("The entry of %1 in the workbook is damaged.").arg(m.name));
    // The name and extra lengths come from the local header, whose extra field may differ in
    // length from the directory's. A member at 0 with a 19-byte name and no extra field has its
    // data at 30 + 19 = 49.
    const qint64 from = m.localAt + kLocalHeaderSize + u16(head.constData() + 26) + u16(head.constData() + 28);
    if (from + m.packed > dataEnd)
        return fail(why, QStringLiteral("%1 runs past the end of the workbook's data.").arg(m.name));
    if (m.method != 0 && m.method != 8)
        return fail(why, QStringLiteral("%1 is packed in a way the workbook does not use.").arg(m.name));
    const bool xml = m.name.endsWith(QLatin1String(".xml")) || m.name.endsWith(QLatin1String(".rels"));
    QXmlStreamReader reader;
    uLong crc = crc32(0, nullptr, 0);
    qint64 size = 0;
    // Takes unpacked bytes in order, piece by piece. The XML reader is drained after each piece;
    // running out of data in mid-document is an error it recovers from when more is added.
    const auto take = [&](const char* data, qint64 n) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(n));
        size += n;
        if (!xml) return;
        reader.addData(QByteArray(data, n));
        while (!reader.atEnd()) reader.readNext();
    };

    z_stream z {};
    // Negative window bits select raw deflate, as zip members carry no zlib header or trailer.
    if (m.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return fail(why, QStringLiteral("The workbook cannot be read back."));
    QByteArray in, out(int(kPart), Qt::Uninitialized);
    // Stored data has no end marker, so it counts as ended from the start; deflated data must
    // reach Z_STREAM_END.
    bool ok = f.seek(from), ended = m.method == 0;
    for (qint64 left = m.packed; ok && left > 0;) {
        const qint64 n = std::min(left, kPart);
        in.resize(n);
        ok = f.read(in.data(), n) == n;
        left -= n;
        if (!ok) break;
        if (m.method == 0) {
            take(in.constData(), n);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(n);
        // One piece of input can unpack to far more than the output buffer holds, so inflate runs
        // repeatedly, handing on what it produced each time.
        while (ok && z.avail_in > 0 && !ended) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(kPart);
            const int r = inflate(&z, Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END) ok = false;
            take(out.constData(), kPart - z.avail_out);
            if (r == Z_STREAM_END) ended = true;
        }
    }
    // Freed before the verdict, so that the failure returns below do not leak the inflate state.
    if (m.method == 8) inflateEnd(&z);
    if (!ok || !ended || size != m.size || crc != m.crc)
        return fail(why, QStringLiteral("%1 in the workbook does not read back whole.").arg(m.name));
    // Matching size and CRC only show that the bytes are those that were packed; a document cut
    // off before packing is caught here. An empty XML member also fails, as no document was ever
    // read.
    if (xml && reader.tokenType() != QXmlStreamReader::EndDocument) {
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(why, QStringLiteral("%1 in the workbook is not well-formed: %2").arg(m.name, reader.errorString()));
        return fail(why, QStringLiteral("%1 in the workbook is cut short.").arg(m.name));
    }
    return true;
}
}  // namespace

bool zipReadsBack(const QString& path, QString* why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(why, f.errorString());
    const qint64 fileSize = f.size();
    if (fileSize < kEndSize) return fail(why, QStringLiteral("The workbook is too short to be one."));

    // the end record: the last one in the file's tail, its comment reaching the end
    const qint64 tailFrom = std::max<qint64>(0, fileSize - kEndSize - kLongestComment);
    QByteArray tail;
    if (!readAt(f, tailFrom, fileSize - tailFrom, tail)) return fail(why, f.errorString());
    qint64 endAt = -1;
    // Searched backwards from the last possible place; without a comment the first try matches.
    // The length test rejects signature bytes that merely occur inside a comment or other data.
    for (qint64 i = tail.size() - kEndSize; i >= 0; --i) {
        const char* p = tail.constData() + i;
        if (u32(p) == kEndSignature && i + kEndSize + u16(p + 20) == tail.size()) {
            endAt = tailFrom + i;
            break;
        }
    }
    if (endAt < 0) return fail(why, QStringLiteral("The workbook has no zip directory at its end."));
    const char* end = tail.constData() + (endAt - tailFrom);
    const int count = u16(end + 10);
    const qint64 directorySize = u32(end + 12), directoryAt = u32(end + 16);
    // Both entry counts must agree, and the directory must end exactly where the end record
    // starts: one at 900 of 78 bytes needs the record at 978. This also keeps the buffer read next
    // within the file's size.
    if (u16(end + 8) != count || directoryAt + directorySize != endAt)
        return fail(why, QStringLiteral("The workbook's zip directory does not fill its place."));

    QByteArray directory;
    if (!readAt(f, directoryAt, directorySize, directory)) return fail(why, f.errorString());
    std::vector<Member> members;
    qint64 at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + kDirectoryEntrySize > directory.size() || u32(directory.constData() + at) != kDirectorySignature)
            return fail(why, QStringLiteral("The workbook's zip directory is damaged."));
        const char* e = directory.constData() + at;
        Member m;
        m.method = u16(e + 10);
        m.crc = u32(e + 16);
        m.packed = u32(e + 20);
        m.size = u32(e + 24);
        m.localAt = u32(e + 42);
        const int nameLength = u16(e + 28);
        // Moves past the whole entry, while `e` still points at its beginning. The bounds test
        // must come before the name is read, because the lengths are taken from the file.
        at += kDirectoryEntrySize + nameLength + u16(e + 30) + u16(e + 32);
        if (at > directory.size()) return fail(why, QStringLiteral("The workbook's zip directory is damaged."));
        m.name = QString::fromUtf8(e + kDirectoryEntrySize, nameLength);
        members.push_back(m);
    }
    // Bytes left over mean that the directory holds more than the count admits.
    if (at != directory.size()) return fail(why, QStringLiteral("The workbook's zip directory is damaged."));
    if (members.empty()) return fail(why, QStringLiteral("The workbook holds nothing."));
    for (const Member& m : members)
        if (!checkMember(f, m, directoryAt, why)) return false;
    return true;
}
