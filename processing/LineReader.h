#pragma once
// Reading the import's inputs in bounded memory, whatever their size or
// shape: text files line by line, record files record by record.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QFile>
#include <QString>

// A text file line by line. A line ends at CR LF, a lone CR or a lone LF, so
// neither ever becomes part of a field; text after the last line end is a
// last line. Of each line only its first `keep` bytes are handed out (the
// fields lie there), the rest is passed over, so one line of any length
// takes at most `keep` bytes.
class LineReader {
public:
    LineReader(const QString& path, int keep);
    bool open();
    // The next line, valid until the next call; false at the end of the file
    // or when reading failed (then failed()).
    bool next(const char*& data, int& size);
    bool failed() const { return failed_; }

private:
    bool fill();

    QFile file_;
    int keep_;
    std::vector<char> buf_;
    int pos_ = 0, end_ = 0;
    std::string carry_;    // a line that runs across two reads
    bool skipLf_ = false;  // the last read ended in a CR
    bool failed_ = false;
};

// Calls `each` with every whole record of a file of fixed-length records, in
// order, reading a block of records at a time; trailing bytes that do not
// fill a record are no record. False when the file cannot be opened or read.
bool forEachRecord(const QString& path, int recordSize, const std::function<void(const char*)>& each);
