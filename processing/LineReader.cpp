#include "processing/LineReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kChunk = 1 << 16;
}

LineReader::LineReader(const QString& path, int keep) : file_(path), keep_(std::max(keep, 0)) {}

bool LineReader::open() {
    if (!file_.open(QIODevice::ReadOnly)) {
        failed_ = true;
        return false;
    }
    buf_.resize(kChunk);
    return true;
}

bool LineReader::fill() {
    if (failed_ || !file_.isOpen()) return false;
    const qint64 n = file_.read(buf_.data(), static_cast<qint64>(buf_.size()));
    if (n < 0) {
        failed_ = true;
        return false;
    }
    pos_ = 0;
    end_ = static_cast<int>(n);
    return n > 0;
}

bool LineReader::next(const char*& data, int& size) {
    bool carrying = false;
    carry_.clear();
    for (;;) {
        if (pos_ == end_ && !fill()) {
            if (failed_ || !carrying) return false;
            data = carry_.data();
            size = static_cast<int>(carry_.size());
            return true;
        }
        if (skipLf_) {
            skipLf_ = false;
            if (buf_[static_cast<size_t>(pos_)] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* from = buf_.data() + pos_;
        const char* stop = buf_.data() + end_;
        // The first CR or LF: the next LF, then a CR before it.
        const char* p = static_cast<const char*>(std::memchr(from, '\n', static_cast<size_t>(stop - from)));
        if (!p) p = stop;
        if (const void* cr = std::memchr(from, '\r', static_cast<size_t>(p - from))) p = static_cast<const char*>(cr);
        const int n = static_cast<int>(p - from);
        const int room = keep_ - static_cast<int>(carry_.size());
        if (p == stop) {
            // No line end in this read: keep what the fields may need.
            carry_.append(from, static_cast<size_t>(std::min(n, room)));
            carrying = true;
            pos_ = end_;
            continue;
        }
        pos_ += n + 1;
        if (*p == '\r') {
            if (pos_ < end_) {
                if (buf_[static_cast<size_t>(pos_)] == '\n') ++pos_;
            } else {
                skipLf_ = true;
            }
        }
        if (!carrying) {
            data = from;
            size = std::min(n, keep_);
        } else {
            carry_.append(from, static_cast<size_t>(std::min(n, room)));
            data = carry_.data();
            size = static_cast<int>(carry_.size());
        }
        return true;
    }
}

bool forEachRecord(const QString& path, int recordSize, const std::function<void(const char*)>& each) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const int perBlock = std::max(1, kChunk / recordSize);
    std::vector<char> block(static_cast<size_t>(perBlock * recordSize));
    int have = 0;
    for (;;) {
        const qint64 n = f.read(block.data() + have, static_cast<qint64>(block.size()) - have);
        if (n < 0) return false;
        if (n == 0) return true;
        have += static_cast<int>(n);
        const int whole = have / recordSize;
        for (int r = 0; r < whole; ++r) each(block.data() + r * recordSize);
        const int rest = have - whole * recordSize;
        if (rest > 0) std::copy(block.begin() + whole * recordSize, block.begin() + have, block.begin());
        have = rest;
    }
}
