/*
 * Wraps OpenSSL's one-shot digest and Base64 block calls in functions that keep no state and
 * return their results by value. The Base64 pair sizes its strings before OpenSSL writes into
 * them, and decoding checks the text itself before handing it over.
 */
#include "core/crypto_utils.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace peaks {

std::array<uint8_t, 32> CryptoUtils::Sha256(std::string_view data) {
    std::array<uint8_t, 32> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return digest;
}

std::array<uint8_t, 32> CryptoUtils::HmacSha256(std::string_view key, std::string_view data) {
    std::array<uint8_t, 32> digest{};
    unsigned int size = 0;
    // HMAC returns null on failure; the reported size must also fill the whole array.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), &size) ||
        size != digest.size()) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

std::string CryptoUtils::Base64Encode(const uint8_t* bytes, size_t size) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((size + 2) / 3), '\0');
    int written =
        size == 0 ? 0 : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::string CryptoUtils::Base64Encode(std::string_view bytes) {
    return Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::string> CryptoUtils::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    static const std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t padding = 0;
    // Checked here because EVP_DecodeBlock trims blanks around the text and would accept them.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=') {
            // Padding only at the very end, at most two.
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (padding > 0 || kAlphabet.find(text[i]) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty()) {
        int got = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        if (got < 0) return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as zero bytes: "TWE=" yields 3 bytes, and dropping one leaves
    // "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string CryptoUtils::Hex(const uint8_t* bytes, size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first, so the byte 0xa5 becomes "a5".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

} // namespace peaks
