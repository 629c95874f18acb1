/*
 * Checks the fixed-width byte form of two records against bytes built by hand. Each test encodes a
 * filled record and compares the whole buffer, then decodes the hand-built bytes rather than the
 * encoder's output, so matching mistakes in both directions cannot cancel out.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "core/PlayerRecord.h"

namespace {
// The expected bytes are laid out by hand: texts, then little-endian floats
// and the 16-bit units at offset 117.
QByteArray expectedPlayerBytes() {
    QByteArray b;
    b += "Ruth, Babe          ";  // 20
    b += "42   ";                 // 5
    b += "NYY ";                  // 4
    b += "OF  ";                  // 4
    // 84 bytes are 21 floats, which puts the units at 20 + 5 + 4 + 4 + 84 = 117.
    QByteArray stats(84, '\0');
    // play 1 = 1.0f (0x3F800000), play 2 = 0.5f (0x3F000000), play 20 = -2.0f (0xC0000000)
    const char one[4] = {0, 0, '\x80', '\x3F'};
    const char half[4] = {0, 0, 0, '\x3F'};
    const char minusTwo[4] = {0, 0, 0, '\xC0'};
    std::memcpy(stats.data() + 0, one, 4);
    std::memcpy(stats.data() + 4, half, 4);
    // Play 20 is index 19, hence 19 * 4 = 76; the last float, at 80, stays zero.
    std::memcpy(stats.data() + 76, minusTwo, 4);
    b += stats;
    b += QByteArray("\x2C\x01", 2);  // 300 units
    return b;
}
}  // namespace

TEST(PlayerRecord, PlayerRecordBytes) {
    PlayerRecord r;
    r.Name = QStringLiteral("Ruth, Babe");
    r.ID = QStringLiteral("42");
    r.ProTeam = QStringLiteral("NYY");
    r.Position = QStringLiteral("OF");
    r.Stats[0] = 1.0f;
    r.Stats[1] = 0.5f;
    r.Stats[19] = -2.0f;
    r.Units = 300;
    char buf[kPlayerRecordSize];
    encodePlayerRecord(r, buf);
    const QByteArray want = expectedPlayerBytes();
    // A wrong length ends the test here, before the decoder reads from these bytes.
    ASSERT_EQ(want.size(), kPlayerRecordSize);
    EXPECT_EQ(QByteArray(buf, kPlayerRecordSize), want);
    const PlayerRecord back = decodePlayerRecord(want.constData());
    EXPECT_EQ(back.Name.trimmed(), QStringLiteral("Ruth, Babe"));
    EXPECT_EQ(back.idValue(), 42);
    EXPECT_EQ(back.Stats[19], -2.0f);
    EXPECT_EQ(back.Units, 300);
}

TEST(PlayerRecord, EligibilityRecordBytes) {
    EligibilityRecord r;
    r.Name = QStringLiteral("A");
    r.ID = QStringLiteral("7");
    r.ProTeam = QStringLiteral("BOS");
    r.Values[39] = 1.0f;
    char buf[kEligibilityRecordSize];
    encodeEligibilityRecord(r, buf);
    // The texts take 20 + 5 + 4 = 29 bytes, with no position among them; Values[39] then starts at
    // 29 + 156 = 185.
    QByteArray want = QByteArray("A                   7    BOS ") + QByteArray(164, '\0');
    const char one[4] = {0, 0, '\x80', '\x3F'};
    std::memcpy(want.data() + 29 + 39 * 4, one, 4);
    EXPECT_EQ(QByteArray(buf, kEligibilityRecordSize), want);
    EXPECT_EQ(decodeEligibilityRecord(want.constData()).Values[39], 1.0f);
}
