#include "processing/PlayerList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/Ansi.h"
#include "core/Screen.h"

QString pickerLine(const QString& name, const QString& id, const QString& proTeam, const QString& position) {
    const QChar blank(QLatin1Char(' '));
    return blank + name + blank + id + blank + proTeam + blank + position;
}

QString PlayerListLine(const PlayerRecord& r) {
    return pickerLine(r.Name.str(), r.ID.str(), r.ProTeam.str(), r.Position.str());
}

namespace {

// A line's characters as the list compares them, byte by byte of the code
// page: the text compare without regard to case compares the characters'
// case-folded forms, its tie-break the characters themselves. Each table
// gives a byte the rank of that form among the forms of all 256 bytes, so
// that comparing ranks compares the forms. A blank byte is one that
// trimming a line takes off.
struct LineKeyTables {
    std::array<uint8_t, 256> folded{}, exact{};
    std::array<bool, 256> blank{};
    LineKeyTables() {
        std::array<char16_t, 256> fold{}, unit{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QChar ch = fromAnsi(&c, 1).at(0);
            unit[b] = ch.unicode();
            fold[b] = ch.toCaseFolded().unicode();
            blank[b] = ch.isSpace();
        }
        const auto rank = [](const std::array<char16_t, 256>& forms, std::array<uint8_t, 256>& out) {
            for (int b = 0; b < 256; ++b) {
                int below = 0;
                for (int o = 0; o < 256; ++o)
                    if (forms[o] < forms[b]) ++below;
                out[b] = static_cast<uint8_t>(below);
            }
        };
        rank(fold, folded);
        rank(unit, exact);
    }
};

const LineKeyTables& keyTables() {
    static const LineKeyTables tables;
    return tables;
}

// The fields in line order; the blanks between them stand in every line alike.
constexpr int kLineFieldBytes = decltype(PlayerRecord::Name)::width() + decltype(PlayerRecord::ID)::width() +
                                decltype(PlayerRecord::ProTeam)::width() + decltype(PlayerRecord::Position)::width();

}  // namespace

PlayerLines::PlayerLines(std::vector<PlayerRecord> records) : records_(std::move(records)) {
    const LineKeyTables& k = keyTables();
    // per record: the folded ranks of its line, then the exact ranks
    std::vector<uint8_t> keys(records_.size() * 2 * kLineFieldBytes);
    order_.reserve(records_.size());
    for (size_t i = 0; i < records_.size(); ++i) {
        const PlayerRecord& r = records_[i];
        uint8_t* key = keys.data() + i * 2 * kLineFieldBytes;
        int at = 0;
        bool blank = true;
        for (const auto& [data, width] :
             {std::pair<const char*, int>{r.Name.data(), r.Name.width()}, {r.ID.data(), r.ID.width()},
              {r.ProTeam.data(), r.ProTeam.width()}, {r.Position.data(), r.Position.width()}})
            for (int j = 0; j < width; ++j, ++at) {
                const auto b = static_cast<unsigned char>(data[j]);
                key[at] = k.folded[b];
                key[kLineFieldBytes + at] = k.exact[b];
                blank = blank && k.blank[b];
            }
        if (!blank) order_.push_back(static_cast<int>(i));
    }
    const uint8_t* base = keys.data();
    std::stable_sort(order_.begin(), order_.end(), [base](int a, int b) {
        return std::memcmp(base + static_cast<size_t>(a) * 2 * kLineFieldBytes,
                           base + static_cast<size_t>(b) * 2 * kLineFieldBytes, 2 * kLineFieldBytes) < 0;
    });
}

QStringList playerListLines(const std::vector<PlayerRecord>& records) {
    const PlayerLines listed(records);
    QStringList lines;
    lines.reserve(listed.size());
    for (int row = 0; row < listed.size(); ++row) lines.push_back(listed.line(row));
    return lines;
}

std::optional<PlayerLines> readPlayerLines(const QString& path) {
    auto records = readPlayerFile(path);
    if (!records) return std::nullopt;
    return PlayerLines(std::move(*records));
}

std::optional<QStringList> listPlayerFile(const QString& path) {
    const auto records = readPlayerFile(path);
    if (!records) return std::nullopt;
    return playerListLines(*records);
}

void reportUnlistedPlayerFile(const QString& path) {
    showMessage(QStringLiteral("Cannot read the player file") + QStringLiteral("\r\n") + path,
                QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
}

PlayerIdentity playerFromLine(const QString& line) {
    const QString padded = line.leftJustified(kPlayerListLineWidth, QLatin1Char(' '));
    PlayerIdentity p;
    p.Name = padded.mid(1, 20);
    p.ID = padded.mid(22, 5);
    p.ProTeam = padded.mid(28, 4);
    p.Position = padded.mid(33, 4);
    return p;
}

std::optional<PlayerIdentity> pickedPlayer(const QString& pickedLine) {
    if (pickedLine.trimmed().isEmpty()) return std::nullopt;
    return playerFromLine(pickedLine);
}
