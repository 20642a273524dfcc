/*
 * Checks the core text and byte helpers against published vectors, a second implementation and
 * expected strings: keyed hashing, gzip packing, digests, Base64, query strings, currency
 * cultures, enum parsing, numbered patterns and replacement. The tests share no state and call the
 * helpers directly, without a game registry or fixture. Refused input shows in one of three ways,
 * depending on the helper: an exception, an empty result or a zero value. The hash tests also lean
 * on a local reference function, so a wrong result there points to either side of the comparison.
 */
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <numeric>

#include "core/crypto_utils.h"
#include "core/culture_info_utils.h"
#include "core/enum_utils.h"
#include "core/query_utils.h"
#include "core/sip_hash.h"
#include "core/strings_compressor.h"
#include "core/text_format.h"

namespace {

using namespace peaks;

// A second, independent SipHash-2-4 to check ours against, for every length.
uint64_t ReferenceSipHash(const uint8_t* key, const uint8_t* data, size_t size) {
    // OpenSSL looks the algorithm up by name, so the reference shares no code with the class under
    // test. The algorithm and its context are both owned here and freed after the final call.
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "SIPHASH", nullptr);
    EVP_MAC_CTX* context = EVP_MAC_CTX_new(mac);
    // OpenSSL's SipHash gives 16 bytes unless told otherwise, and the two sizes give unrelated
    // values, so 8 is asked for. The parameter keeps a pointer to out_size, which has to live
    // until the init call has read it.
    size_t out_size = 8;
    OSSL_PARAM params[] = {OSSL_PARAM_construct_size_t(OSSL_MAC_PARAM_SIZE, &out_size), OSSL_PARAM_construct_end()};
    // No round counts are passed, so OpenSSL's defaults of 2 and 4 apply. The key must hold 16
    // bytes.
    EVP_MAC_init(context, key, 16, params);
    EVP_MAC_update(context, data, size);
    uint8_t out[8] = {};
    size_t written = 0;
    EVP_MAC_final(context, out, &written, sizeof(out));
    EVP_MAC_CTX_free(context);
    EVP_MAC_free(mac);
    uint64_t value = 0;
    // The tag is little-endian, so the loop starts at out[7], which ends up in the top byte. Bytes
    // 31 0e 0e dd 47 db 6f 72 become 0x726fdb47dd0e0e31, the value expected for the empty message.
    for (int i = 7; i >= 0; --i) value = (value << 8) | out[i];
    return value;
}

TEST(SipHash, MatchesThePublishedVectorsAtEveryLengthAndOffset) {
    std::vector<uint8_t> key(16), message(64 + 5);
    std::iota(key.begin(), key.end(), uint8_t{0});
    std::iota(message.begin(), message.end(), uint8_t{0});
    SipHash hash(key);
    // Three of the vectors published with the algorithm (key 00..0f, message 00..len-1).
    EXPECT_EQ(hash.Compute(std::span<const uint8_t>(message.data(), 0)), 0x726fdb47dd0e0e31ull);
    EXPECT_EQ(hash.Compute(std::span<const uint8_t>(message.data(), 1)), 0x74f839c593dc67fdull);
    EXPECT_EQ(hash.Compute(std::span<const uint8_t>(message.data(), 63)), 0x958a324ceb064572ull);
    // Lengths 0 to 63 give zero to seven full 8-byte words, each with every possible tail of 0 to
    // 7 bytes.
    for (int size = 0; size < 64; ++size) {
        uint64_t expected = ReferenceSipHash(key.data(), message.data(), static_cast<size_t>(size));
        ASSERT_EQ(hash.Compute(std::span<const uint8_t>(message.data(), static_cast<size_t>(size))), expected) << size;
        // The same bytes taken through an offset into a longer array.
        std::vector<uint8_t> shifted(5, 0xAA);
        // The message now starts at index 5, off any word boundary. A read that ignored the offset
        // would take in the 0xAA filler and give another hash.
        shifted.insert(shifted.end(), message.begin(), message.begin() + size);
        ASSERT_EQ(hash.Compute(shifted, 5, size), expected) << size;
    }

    // The 16 key bytes end exactly at the end of the 19-byte array, so offset 3 is the last one
    // that fits.
    std::vector<uint8_t> padded_key(3, 0);
    padded_key.insert(padded_key.end(), key.begin(), key.end());
    SipHash offset_key(padded_key, 3);
    EXPECT_EQ(offset_key.Key(), hash.Key());
    // The first state word is the low half of the key XORed with the algorithm's first constant.
    // Key bytes 00 to 07 read little-endian give 0x0706050403020100.
    EXPECT_EQ(offset_key.InitialState0(), 0x0706050403020100ull ^ 0x736f6d6570736575ull);
}

TEST(SipHash, RefusesBadKeysAndRanges) {
    std::vector<uint8_t> key(16), short_key(15), data(10);
    // Folds a refusal into one string, the parameter name and then the message, so both are
    // compared at once. An error that names no parameter starts with a bare colon. Any other
    // exception type passes through and fails the test.
    auto param_of = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const ArgumentError& e) {
            return e.Param() + ": " + e.what();
        }
        return "no error";
    };
    // The braces matter: with parentheses this statement would declare a new variable called
    // short_key instead of constructing a hash from the array.
    EXPECT_EQ(param_of([&] { SipHash{short_key}; }), "key: SipHash key must be exactly 128-bit long (16 bytes).");
    EXPECT_EQ(param_of([&] { SipHash(key, -1); }), "offset: Array offset cannot be negative.");
    // Offset 1 leaves only 15 bytes. Key and offset are each acceptable alone, so the error names
    // neither as its parameter.
    EXPECT_EQ(param_of([&] { SipHash(key, 1); }),
              ": The specified 'offset' parameter does not specify a valid 16-byte range in 'key'.");
    SipHash hash(key);
    EXPECT_EQ(param_of([&] { hash.Compute(data, 0, -1); }), "count: Number of array elements cannot be negative.");
    EXPECT_EQ(param_of([&] { hash.Compute(data, -1, 1); }), "offset: Array offset cannot be negative.");
    // 6 + 5 is 11, one past the 10 bytes of data.
    EXPECT_EQ(param_of([&] { hash.Compute(data, 6, 5); }),
              ": The specified 'offset' and 'count' parameters do not specify a valid range in 'data'.");
    // An offset equal to the length is accepted as long as the count is zero: it is the empty
    // range at the end.
    EXPECT_NO_THROW(hash.Compute(data, 10, 0));
}

TEST(StringsCompressor, RoundTripsTextAsGzip) {
    // Empty text packs to no bytes at all, not to a gzip stream of nothing, and no bytes unpack to
    // empty text.
    EXPECT_TRUE(StringsCompressor::CompressString("").empty());
    EXPECT_EQ(StringsCompressor::DecompressString({}), "");
    std::string big;
    // Comes to 288,890 bytes of UTF-8 with two-byte letters, so packing and unpacking also meet
    // text far larger than the short samples.
    for (int i = 0; i < 20000; ++i) big += "ключ " + std::to_string(i) + "\n";
    for (const std::string& text : {std::string("a"), std::string("{\"version\": 3}"), big}) {
        std::vector<uint8_t> packed = StringsCompressor::CompressString(text);
        // A gzip member has at least a 10-byte header and an 8-byte trailer.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f); // the gzip magic
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(StringsCompressor::DecompressString(packed), text);
    }
    // The three leading bytes are the UTF-8 byte order mark, which does not survive the round
    // trip.
    std::vector<uint8_t> with_mark = StringsCompressor::CompressString("\xEF\xBB\xBFtext");
    EXPECT_EQ(StringsCompressor::DecompressString(with_mark), "text");

    std::vector<uint8_t> packed = StringsCompressor::CompressString(big);
    // The first half keeps a valid header but has no end of stream. It has to raise instead of
    // returning the part that could be unpacked.
    std::vector<uint8_t> cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    const std::vector<uint8_t> not_gzip = {'{', '}', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_THROW(StringsCompressor::DecompressString(cut), DecompressError);
    EXPECT_THROW(StringsCompressor::DecompressString(not_gzip), DecompressError);
}

TEST(CryptoUtils, DigestsAndBase64MatchTheStandardsExamples) {
    auto hex = [](const std::array<uint8_t, 32>& digest) { return CryptoUtils::Hex(digest.data(), digest.size()); };
    EXPECT_EQ(hex(CryptoUtils::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231, test case 2.
    EXPECT_EQ(hex(CryptoUtils::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // RFC 4648 section 10.
    const std::pair<const char*, const char*> base64[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
    // The lengths walk through the padding: one byte left over needs two signs, two need one, none
    // needs none. Decoding gives an optional, so an empty one fails the comparison too.
    for (auto [plain, encoded] : base64) {
        EXPECT_EQ(CryptoUtils::Base64Encode(plain), encoded);
        EXPECT_EQ(CryptoUtils::Base64Decode(encoded), plain);
    }
    // In turn: a group of three, a single symbol that carries only 6 bits, padding before the end,
    // a sign outside the alphabet, and a symbol after padding.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm=v"}) {
        EXPECT_FALSE(CryptoUtils::Base64Decode(bad).has_value()) << bad;
    }
}

TEST(QueryUtils, EscapesBothSidesAndJoinsWithAmpersands) {
    EXPECT_EQ(QueryUtils::MakeQueryString({}), "");
    // A space becomes %20, not a plus, and an ampersand inside a value becomes %26, so it can't be
    // taken for a separator. The letter ё is two UTF-8 bytes, D1 91, and the four signs after it
    // stay as they are.
    EXPECT_EQ(QueryUtils::MakeQueryString({{"a key", "x&y"}, {"b", "ё~-._"}}), "a%20key=x%26y&b=%D1%91~-._");
}

TEST(CultureInfoUtils, FindsACultureForACurrency) {
    EXPECT_EQ(CultureInfoUtils::GetAnyCultureInfoByCurrencyCode("RUB"), "ru-RU");
    EXPECT_EQ(CultureInfoUtils::GetAnyCultureInfoByCurrencyCode("XQQ"), "");
    // Only the region is checked here, since any culture that uses the currency will do.
    std::string yen = CultureInfoUtils::GetAnyCultureInfoByCurrencyCode("JPY");
    EXPECT_NE(yen.find("JP"), std::string::npos) << yen;
}

enum class Kind { None = 0, Bomb = 1, Key = 2 };
// The description has to stand in the same namespace as the enum, and only the names listed in it
// can be looked up.
BOOST_DESCRIBE_ENUM(Kind, None, Bomb, Key)

TEST(EnumParsing, LenientGivesZeroAndStrictRaises) {
    EXPECT_EQ(EnumHelper::Parse<Kind>("Key"), Kind::Key);
    EXPECT_EQ(EnumUtils::ToEnum<Kind>("Bomb"), Kind::Bomb);
    // Numbers stand for their value, members or not.
    EXPECT_EQ(EnumHelper::Parse<Kind>("2"), Kind::Key);
    EXPECT_EQ(EnumUtils::ToEnum<Kind>("1"), Kind::Bomb);
    // The enum's underlying type is int, so -7 is a valid value though no member has it.
    EXPECT_EQ(static_cast<int>(EnumUtils::ToEnum<Kind>("-7")), -7);
    // Names match by exact case, and a number must fill the whole text, with no space, plus sign
    // or trailing letter.
    for (const char* unknown : {"", "key", "Lock", "1x", " 1", "+1"}) {
        EXPECT_EQ(EnumHelper::Parse<Kind>(unknown), Kind::None) << unknown;
        EXPECT_THROW(EnumUtils::ToEnum<Kind>(unknown), UnknownEnumName) << unknown;
    }
}

TEST(FormatPattern, FillsNumberedPlaces) {
    EXPECT_EQ(FormatPattern("{0}:{1:00}:{2:00}", {1, 2, 5}), "1:02:05");
    EXPECT_EQ(FormatPattern("{0}/stat_events_{1}.json", {"/data", 3}), "/data/stat_events_3.json");
    // Places may repeat and come in any order, and doubled braces stand for single ones.
    EXPECT_EQ(FormatPattern("{1}{0}{1} {{x}}", {"a", "b"}), "bab {x}");
    // The zeros count digits only, so the minus sign comes on top of the width of three.
    EXPECT_EQ(FormatPattern("{0:000}", {-7}), "-007");
    // With one argument only place 0 exists, so {1} is out of range; the others are an unclosed
    // place, a place without a number and an unsupported format.
    for (const char* bad : {"{1}", "{0", "{x}", "{0:N2}"}) {
        EXPECT_THROW(FormatPattern(bad, {1}), std::invalid_argument) << bad;
    }
}

// Every key goes, a value that holds the key is not replaced again, and an empty key is no key.
TEST(ReplaceAll, ReplacesEveryKeyOnce) {
    EXPECT_EQ(peaks::ReplaceAll("Level [number] of [number]", "[number]", "7"), "Level 7 of 7");
    EXPECT_EQ(peaks::ReplaceAll("[n]", "[n]", "[n][n]"), "[n][n]");
    EXPECT_EQ(peaks::ReplaceAll("text", "", "x"), "text");
}

} // namespace
