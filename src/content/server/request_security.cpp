/*
 * Computes the keyed hashes that sign requests and verify replies. For a request, the body's
 * digest comes first and is then part of the text that the signature covers, so a changed body
 * changes both. For a reply, SignedText reduces the body to a plain form before hashing, and
 * CheckSignature repeats that calculation and compares the results.
 */
#include "content/server/request_security.h"

#include <openssl/crypto.h>

#include "content/server/service_config.h"
#include "core/crypto_utils.h"

namespace peaks {

namespace {
std::string Mac(std::string_view key, std::string_view data) {
    // The raw hash is binary, so it is encoded as text that fits in a header.
    auto mac = CryptoUtils::HmacSha256(key, data);
    return CryptoUtils::Base64Encode(mac.data(), mac.size());
}
} // namespace

const std::string& Constants::ServerSecret() {
    return ServiceConfig::Current().ServerSecret;
}

std::string GameRequestSecurity::CalcContentDigest(std::string_view key, std::string_view method,
                                                   std::string_view body) {
    return Mac(key, method == "POST" ? body : std::string_view());
}

std::string GameRequestSecurity::GetHashStr(std::string_view method, std::string_view url, std::string_view digest,
                                            std::string_view timestamp) {
    std::string text;
    // The 3 is for the single spaces between the four parts.
    text.reserve(method.size() + url.size() + digest.size() + timestamp.size() + 3);
    text.append(method).append(" ").append(url).append(" ").append(digest).append(" ").append(timestamp);
    return text;
}

std::string GameRequestSecurity::CalcSignature(std::string_view key, std::string_view method, std::string_view url,
                                               std::string_view digest, std::string_view timestamp) {
    return Mac(key, GetHashStr(method, url, digest, timestamp));
}

std::string GameResponseSecurity::SignedText(std::string_view body, std::string_view timestamp) {
    std::string text;
    text.reserve(body.size() + timestamp.size() + 1);
    for (char c : body) {
        auto byte = static_cast<unsigned char>(c);
        // Spaces inside string values are dropped as well, while tabs stay.
        if (c == '\r' || c == '\n' || c == ' ') continue;
        if (byte < 0x80) {
            // The body {"a": "é"} with stamp 5 becomes {"a":"?"} 5. The é is the bytes C3 A9: C3
            // is a leading byte and gives the "?", and A9 is a continuation byte that adds
            // nothing.
            text += c;
        } else if ((byte & 0xC0) != 0x80) {
            // The first byte of a UTF-8 sequence stands for the whole character.
            text += '?';
        }
    }
    text += ' ';
    text.append(timestamp);
    return text;
}

std::string GameResponseSecurity::CalcSignature(std::string_view key, std::string_view body,
                                                std::string_view timestamp) {
    return Mac(key, SignedText(body, timestamp));
}

bool GameResponseSecurity::CheckSignature(std::string_view key, std::string_view body, std::string_view timestamp,
                                          std::string_view signature) {
    // The lengths are compared before the bytes, because the comparison reads expected.size()
    // bytes from both sides and a shorter signature would be read past its end.
    const std::string expected = CalcSignature(key, body, timestamp);
    // Compared in constant time, since the local server checks requests with this too.
    return expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

} // namespace peaks
