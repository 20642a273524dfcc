#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

// Damages sample files the way disks, cut-off downloads and careless edits do. The same seed gives
// the same damage, so a finding replays.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // One to three of: flipped bits, a random byte, a cut end, a removed or repeated stretch, a
    // splice with `other`, or a telling text ("-1", "[", "\u0000", ...) dropped in.
    std::string Bytes(const std::string& input, const std::string& other);
    // JSON text with one to three of its values replaced by another kind of value (null, a huge or
    // negative number, an empty text, a list, a piece of `other`), a member removed or renamed, or
    // a list item removed or repeated. Text that is not JSON gets Bytes instead.
    std::string Json(const std::string& input, const std::string& other);

    // A whole number from 0 to below `end`.
    size_t Below(size_t end);

private:
    std::mt19937_64 random_;
};

} // namespace fuzz
