#pragma once
// The value convention shared by the league's text files (setup, scoring,
// data format, roster, history): one value per line, texts in double quotes,
// bare numbers, #TRUE#/#FALSE#, CR LF line ends. Several values on one line
// separated by commas are read too.
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

#include "core/FixedText.h"
#include "core/Numbers.h"

class LeagueTextReader {
public:
    enum class Status { Ok, EndOfFile, WrongKind };

    explicit LeagueTextReader(QByteArray bytes);
    // Reads the whole file; nothing when it cannot be opened.
    static std::optional<LeagueTextReader> open(const QString& path);

    // Each returns false when the file has ended or the value is of the
    // wrong kind (status() tells which); the value is consumed either way
    // unless the file had ended.
    bool text(QString& out);
    // A text straight into a fixed text: its bytes as the file holds them,
    // filled out or cut to the width, as assigning the text would.
    template <int N>
    bool text(FixedText<N>& out) {
        Token t;
        if (!next(t)) return false;
        out.setBytes(data_.constData() + t.begin, t.size);
        return true;
    }
    bool number(double& out);             // bare or quoted; empty is 0
    bool int16(int16_t& out);             // a number rounded half to even, in range
    bool truth(bool& out);                // #TRUE# or #FALSE#
    // A value read as text and converted by the number the text holds
    // (an empty text or no number is the wrong kind).
    bool textNumber(double& out);
    // A value read as text and converted by its leading number (0 when none).
    bool textLeading(double& out);

    bool atEnd() const;
    Status status() const { return status_; }

private:
    // A value's bytes stay in the file's buffer: most values are read once
    // and converted at once, so no copy is made for them.
    struct Token { int begin = 0; int size = 0; bool quoted = false; };
    bool next(Token& t);

    QByteArray data_;
    int pos_ = 0;
    Status status_ = Status::Ok;
};

class LeagueTextWriter {
public:
    // A text between double quotes. The format has no escape, so a double
    // quote becomes an apostrophe and a line break a blank: the file always
    // reads back.
    void text(const QString& value);
    void rawText(const QByteArray& ansi);   // bytes already in the code page
    void rawText(const char* ansi, int size);
    template <int N>
    void text(const FixedText<N>& value) { rawText(value.data(), N); }
    void number(double value, int significant = 7);
    void single(float value) { number(value, 7); }
    void integer(long long value);
    void truth(bool value);

    // Room for `bytes` more bytes, so that a writer that knows its longest
    // file fills one buffer without moving it.
    void reserve(qsizetype bytes) { data_.reserve(data_.size() + bytes); }
    // The longest line of each kind, its line end included.
    static constexpr int kMaxIntegerLine = 20 + 2;
    static constexpr int kMaxSingleLine = kMaxSingleText + 2;

    const QByteArray& bytes() const { return data_; }
    // Writes the whole file through the atomic save.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QByteArray data_;
};
