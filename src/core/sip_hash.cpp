/*
 * Computes SipHash-2-4, a keyed 64-bit hash: two mixing rounds for each 8-byte word and four at
 * the end. The constructors check the key and store it as two mixed words, from which Compute
 * rebuilds the full four-word state for each call. Compute works on a local state and changes no
 * member, so one object can hash any number of inputs, in any order.
 */
#include "core/sip_hash.h"

#include <bit>

namespace peaks {

namespace {

// Init mixes the first two into the key, and Key and Compute use the same two to get it back.
// Changing any of the four changes the hashes, so they would no longer match stored ones.
constexpr uint64_t kInit0 = 0x736f6d6570736575ull;
constexpr uint64_t kInit1 = 0x646f72616e646f6dull;
constexpr uint64_t kInit2 = 0x6c7967656e657261ull;
constexpr uint64_t kInit3 = 0x7465646279746573ull;
constexpr size_t kKeySize = 16;

// Builds the word by shifts, so the result does not depend on the machine's byte order or on
// alignment: bytes 01 02 give 0x0201. The count must not exceed 8, as a larger shift is undefined;
// a count of 0 gives 0.
uint64_t ReadLittle(const uint8_t* bytes, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) word |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return word;
}

struct State {
    uint64_t v0, v1, v2, v3;
    // The order of these steps is part of the algorithm, as each one uses values the earlier ones
    // changed.
    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    // The word enters v3 before the two rounds and v0 after them; both are needed for a standard
    // result.
    void Absorb(uint64_t word) {
        v3 ^= word;
        Round();
        Round();
        v0 ^= word;
    }
};

} // namespace

SipHash::SipHash(std::span<const uint8_t> key) {
    if (key.size() != kKeySize) throw ArgumentError("SipHash key must be exactly 128-bit long (16 bytes).", "key");
    Init(key.data());
}

SipHash::SipHash(std::span<const uint8_t> key, int offset) {
    if (offset < 0) throw ArgumentError("Array offset cannot be negative.", "offset");
    // The size is tested first, because subtracting 16 from a smaller unsigned size would wrap to
    // a huge number. A 20-byte key allows offsets 0 to 4.
    if (key.size() < kKeySize || static_cast<size_t>(offset) > key.size() - kKeySize) {
        throw ArgumentError("The specified 'offset' parameter does not specify a valid 16-byte range in 'key'.", "");
    }
    Init(key.data() + offset);
}

void SipHash::Init(const uint8_t* key) {
    initial_state0_ = ReadLittle(key, 8) ^ kInit0;
    initial_state1_ = ReadLittle(key + 8, 8) ^ kInit1;
}

std::array<uint8_t, 16> SipHash::Key() const {
    std::array<uint8_t, 16> key{};
    // XOR with the same constant undoes the one in Init, which gives the original key words back.
    const uint64_t k0 = initial_state0_ ^ kInit0, k1 = initial_state1_ ^ kInit1;
    for (size_t i = 0; i < 8; ++i) {
        key[i] = static_cast<uint8_t>(k0 >> (8 * i));
        key[8 + i] = static_cast<uint8_t>(k1 >> (8 * i));
    }
    return key;
}

uint64_t SipHash::Compute(std::span<const uint8_t> data) const {
    const uint64_t k0 = initial_state0_ ^ kInit0, k1 = initial_state1_ ^ kInit1;
    State s{initial_state0_, initial_state1_, k0 ^ kInit2, k1 ^ kInit3};
    // Rounds down to full words: 20 bytes give 16, so two words are absorbed here and 4 bytes are
    // left for the last block.
    const size_t whole = data.size() / 8 * 8;
    for (size_t at = 0; at < whole; at += 8) s.Absorb(ReadLittle(data.data() + at, 8));
    // The last block: the remaining bytes, with the length's low byte on top.
    uint64_t last = ReadLittle(data.data() + whole, data.size() - whole) | (static_cast<uint64_t>(data.size()) << 56);
    // Absorbed even when no bytes remain, so empty input still passes through one block and the
    // length always counts.
    s.Absorb(last);
    // Sets the closing rounds apart from those that absorb data.
    s.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

uint64_t SipHash::Compute(std::span<const uint8_t> data, int offset, int count) const {
    if (offset < 0) throw ArgumentError("Array offset cannot be negative.", "offset");
    if (count < 0) throw ArgumentError("Number of array elements cannot be negative.", "count");
    // Comparing the count with what is left after the offset avoids a sum that could overflow; the
    // offset is tested first so that the subtraction cannot wrap.
    if (static_cast<size_t>(offset) > data.size() || static_cast<size_t>(count) > data.size() - offset) {
        throw ArgumentError("The specified 'offset' and 'count' parameters do not specify a valid range in 'data'.",
                            "");
    }
    return Compute(data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

} // namespace peaks
