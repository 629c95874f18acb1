/*
 * Converts player and eligibility records to and from byte buffers with fixed offsets. Texts are
 * copied at full width and numbers are stored low byte first, so the bytes do not depend on the
 * processor. The encoder and decoder of a record must keep identical offsets. The list encoders
 * place records end to end with no header.
 */
#include "core/PlayerRecord.h"

#include <cstring>

#include <QtEndian>

#include "core/Numbers.h"

namespace {

void putFloat(char* out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    qToLittleEndian(bits, out);
}

float getFloat(const char* in) {
    uint32_t bits = 0;
    // The step through unsigned char matters: a byte 0x80 in a signed char would widen to
    // 0xFFFFFF80 and set the higher bits too.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

void putInt16(char* out, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    out[0] = static_cast<char>(u & 0xFF);
    out[1] = static_cast<char>(u >> 8);
}

int16_t getInt16(const char* in) {
    const auto u = static_cast<uint16_t>(static_cast<unsigned char>(in[0]) |
                                         (static_cast<unsigned char>(in[1]) << 8));
    return static_cast<int16_t>(u);
}

template <int N>
void putText(char* out, const FixedText<N>& t) { std::memcpy(out, t.data(), N); }

template <int N>
void getText(const char* in, FixedText<N>& t) { t.setBytes(in, N); }

}  // namespace

double PlayerRecord::idValue() const { return leadingValue(ID.data(), 5); }
double EligibilityRecord::idValue() const { return leadingValue(ID.data(), 5); }

// The caller supplies 119 writable bytes. The texts fill 0 to 32, the 21 floats run from 33 up to
// 33 + 4 * 21 = 117, and Units takes bytes 117 and 118.
void encodePlayerRecord(const PlayerRecord& r, char* out) {
    putText(out + 0, r.Name);
    putText(out + 20, r.ID);
    putText(out + 25, r.ProTeam);
    putText(out + 29, r.Position);
    for (int p = 0; p < 21; ++p) putFloat(out + 33 + 4 * p, r.Stats[p]);
    putInt16(out + 117, r.Units);
}

PlayerRecord decodePlayerRecord(const char* in) {
    PlayerRecord r;
    getText(in + 0, r.Name);
    getText(in + 20, r.ID);
    getText(in + 25, r.ProTeam);
    getText(in + 29, r.Position);
    for (int p = 0; p < 21; ++p) r.Stats[p] = getFloat(in + 33 + 4 * p);
    r.Units = getInt16(in + 117);
    return r;
}

void encodeEligibilityRecord(const EligibilityRecord& r, char* out) {
    putText(out + 0, r.Name);
    putText(out + 20, r.ID);
    putText(out + 25, r.ProTeam);
    // 41 floats from offset 29 end at 29 + 4 * 41 = 193, the record size.
    for (int j = 0; j < 41; ++j) putFloat(out + 29 + 4 * j, r.Values[j]);
}

EligibilityRecord decodeEligibilityRecord(const char* in) {
    EligibilityRecord r;
    getText(in + 0, r.Name);
    getText(in + 20, r.ID);
    getText(in + 25, r.ProTeam);
    for (int j = 0; j < 41; ++j) r.Values[j] = getFloat(in + 29 + 4 * j);
    return r;
}

QByteArray encodePlayerRecords(const std::vector<PlayerRecord>& records) {
    // The array gets its full size first, so records are written straight into their slots; record
    // 2 starts at byte 238. An empty list gives an empty array.
    QByteArray out(static_cast<int>(records.size()) * kPlayerRecordSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        encodePlayerRecord(records[i], out.data() + i * kPlayerRecordSize);
    return out;
}

QByteArray encodeEligibilityRecords(const std::vector<EligibilityRecord>& records) {
    QByteArray out(static_cast<int>(records.size()) * kEligibilityRecordSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        encodeEligibilityRecord(records[i], out.data() + i * kEligibilityRecordSize);
    return out;
}
