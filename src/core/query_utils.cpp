/*
 * Builds the escaped query text; MakeQueryString passes both sides of a pair through
 * EscapeDataString, so a "&" or "=" inside a value cannot split the pair.
 */
#include "core/query_utils.h"

namespace peaks {

std::string QueryUtils::EscapeDataString(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // char may be signed, and a negative value shifted right would index before kHex. The byte
        // 0xC3 gives "%C3".
        auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string QueryUtils::MakeQueryString(const engine::OrderedMap<std::string, std::string>& url_params) {
    std::string query;
    for (const auto& [key, value] : url_params) {
        // A written pair holds at least "=", so the text is non-empty from the second pair on,
        // even after an empty key and value.
        if (!query.empty()) query += '&';
        query += EscapeDataString(key);
        query += '=';
        query += EscapeDataString(value);
    }
    return query;
}

} // namespace peaks
