#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peaks {

// The digests and the encoding with which the game signs its requests to the game server.
struct CryptoUtils {
    static std::array<uint8_t, 32> Sha256(std::string_view data);
    // HMAC-SHA256 (RFC 2104).
    static std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view data);
    // Base64 with the standard alphabet and padding (RFC 4648).
    static std::string Base64Encode(std::string_view bytes);
    static std::string Base64Encode(const uint8_t* bytes, size_t size);
    // nullopt for text that is not padded standard Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
    static std::string Hex(const uint8_t* bytes, size_t size);
};

} // namespace peaks
