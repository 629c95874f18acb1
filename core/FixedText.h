#pragma once
// A text of exactly N single-byte characters: assignment pads with blanks on
// the right and cuts after N characters, as the league's records require.
#include <array>
#include <cstring>

#include <QByteArray>
#include <QString>

#include "core/Ansi.h"

template <int N>
class FixedText {
public:
    FixedText() { bytes_.fill(' '); }
    FixedText(const QString& text) { assign(text); }          // NOLINT: assignment semantics
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }  // NOLINT
    FixedText& operator=(const QString& text) { assign(text); return *this; }
    FixedText& operator=(const char* text) { assign(QString::fromUtf8(text)); return *this; }

    void assign(const QString& text) { setBytes(toAnsi(text)); }
    // Raw bytes in the code page, filled and cut like a text.
    void setBytes(const QByteArray& raw) { setBytes(raw.constData(), raw.size()); }
    void setBytes(const char* raw, int size) {
        const int n = size < N ? size : N;
        if (n > 0) std::memcpy(bytes_.data(), raw, static_cast<size_t>(n));
        for (int i = n; i < N; ++i) bytes_[i] = ' ';
    }

    static constexpr int width() { return N; }
    const char* data() const { return bytes_.data(); }
    QByteArray bytes() const { return QByteArray(bytes_.data(), N); }
    QString str() const { return fromAnsi(bytes_.data(), N); }          // with its blanks
    QString trimmed() const { return str().trimmed(); }
    bool isBlank() const {
        for (char c : bytes_) if (c != ' ') return false;
        return true;
    }
    bool operator==(const FixedText& o) const { return bytes_ == o.bytes_; }
    bool operator!=(const FixedText& o) const { return bytes_ != o.bytes_; }

private:
    std::array<char, N> bytes_;
};
