#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace peaks {

// Raised for bytes that are not one whole gzip member.
class DecompressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text in and out of gzip (RFC 1952), as the save file keeps the game state.
struct StringsCompressor {
    // Empty text gives no bytes at all, not an empty gzip member.
    static std::vector<uint8_t> CompressString(std::string_view value);
    // No bytes give empty text. A byte-order mark at the start of the text is dropped.
    static std::string DecompressString(std::span<const uint8_t> value);
};

} // namespace peaks
