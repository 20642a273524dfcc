/*
 * Fills numbered places in text patterns and replaces keys in texts. FormatPattern walks the
 * pattern once, copies plain characters, resolves doubled braces and hands each place to Padded,
 * whose result is not scanned again, so braces inside a value stay as they are.
 */
#include "core/text_format.h"

#include <stdexcept>
#include <vector>

namespace peaks {

namespace {

// Text ignores the width. For numbers the width counts digits without the sign: -5 at width 2
// gives "-05", and 123 at width 2 stays "123".
std::string Padded(const FormatArg& arg, size_t width) {
    if (!arg.IsNumber()) return std::string(arg.Text());
    int64_t number = arg.Number();
    // Work in unsigned so that the smallest 64-bit number has a magnitude too.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

} // namespace

std::string FormatPattern(std::string_view pattern, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> values(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            // A single closing brace outside a place is taken literally, the same as a doubled
            // one.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed place in a text pattern");
        std::string_view place = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        // "{1:00}" splits into place "1" and format "00"; with the value 7 the width is 2 and the
        // result "07".
        if (size_t colon = place.find(':'); colon != std::string_view::npos) {
            format = place.substr(colon + 1);
            place = place.substr(0, colon);
        }
        // At most three digits are let through, so stoul below can neither fail nor overflow.
        if (place.empty() || place.find_first_not_of("0123456789") != std::string_view::npos || place.size() > 3) {
            throw std::invalid_argument("bad place in a text pattern");
        }
        size_t index = std::stoul(std::string(place));
        if (index >= values.size()) throw std::invalid_argument("a text pattern has more places than values");
        if (format.find_first_not_of('0') != std::string_view::npos) {
            throw std::invalid_argument("unknown format in a text pattern");
        }
        out += Padded(values[index], format.size());
        i = close;
    }
    return out;
}

std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    if (key.empty()) return text;
    // The search goes on behind the inserted value, so a value that contains the key does not
    // loop: "a" to "aa" turns "ba" into "baa".
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

} // namespace peaks
