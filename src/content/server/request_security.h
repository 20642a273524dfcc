#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peaks {

// Header names of signed requests and replies.
struct Constants {
    static constexpr const char* TimestampToken = "x-timestamp";
    static constexpr const char* ContentDigestToken = "x-content-digest";
    static constexpr const char* SignatureToken = "x-signature";
    // The signing key both servers share: a setting of the configuration file.
    static const std::string& ServerSecret();
};

// How a request to the game server or the statistics gateway is signed. The digest is an
// HMAC-SHA256 of the body as sent (of nothing for a GET); the signature covers the method as
// sent, the whole address with its query, the digest and the time stamp. The local server checks
// requests with the same functions, so both sides read the one definition.
struct GameRequestSecurity {
    static std::string CalcContentDigest(std::string_view key, std::string_view method, std::string_view body);
    // "METHOD URL DIGEST TIMESTAMP".
    static std::string GetHashStr(std::string_view method, std::string_view url, std::string_view digest,
                                  std::string_view timestamp);
    static std::string CalcSignature(std::string_view key, std::string_view method, std::string_view url,
                                     std::string_view digest, std::string_view timestamp);
};

// How a reply is signed: the body without line breaks and spaces, a space and the reply's time
// stamp; characters outside ASCII count as "?".
struct GameResponseSecurity {
    static std::string SignedText(std::string_view body, std::string_view timestamp);
    static std::string CalcSignature(std::string_view key, std::string_view body, std::string_view timestamp);
    static bool CheckSignature(std::string_view key, std::string_view body, std::string_view timestamp,
                               std::string_view signature);
};

} // namespace peaks
