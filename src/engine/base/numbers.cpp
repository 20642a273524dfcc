/*
 * Converts between floating point, integers and text through the locale-independent charconv
 * functions. Integer conversions share Saturate, which turns every input into a representable
 * value before the cast. Shortest output goes through to_chars and then ExpandExponent, which
 * rewrites a possible exponent as plain digits.
 */
#include "engine/base/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {
template <class I, class F>
I Saturate(F value) {
    if (std::isnan(value)) return 0;
    // The limit itself must saturate too: INT32_MAX as a float rounds up to 2147483648, which no
    // longer fits an int32_t. Infinities also end in these two comparisons, while NaN would pass
    // both, hence the test above.
    if (value >= static_cast<F>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

// Moves an exponent form ("1.5e-07", "1e+20") into plain digits.
std::string ExpandExponent(const std::string& text) {
    auto e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    auto dot = mantissa.find('.');
    std::string digits = mantissa;
    int int_len = static_cast<int>(mantissa.size());
    if (dot != std::string::npos) {
        digits.erase(dot, 1);
        int_len = static_cast<int>(dot);
    }
    // Where the decimal point falls within digits. "1.5e-07" gives digits "15" and point 1 - 7 =
    // -6, so six zeros follow "0." and the result is "0.00000015"; "1.25e+01" gives point 2 and
    // "12.5".
    int point = int_len + exponent;
    std::string out;
    if (point <= 0) {
        out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        out = digits + std::string(static_cast<size_t>(point - static_cast<int>(digits.size())), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return negative ? "-" + out : out;
}

template <class F>
std::string Shortest(F value) {
    if (std::isnan(value) || std::isinf(value)) return "0";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ExpandExponent(std::string(buffer, result.ptr));
}
} // namespace

int32_t ToInt32(float value) {
    return Saturate<int32_t>(value);
}
int32_t ToInt32(double value) {
    return Saturate<int32_t>(value);
}
int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}
int32_t RoundToInt32(float value) {
    return Saturate<int32_t>(std::nearbyint(value));
}

std::optional<int64_t> ParseInt(std::string_view text) {
    int64_t value = 0;
    // from_chars does not accept a leading plus. It also stops quietly at the first foreign
    // character, so the pointer check below is what rejects "12x"; overflow arrives as an error
    // code.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    double value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    // Parsed straight into a float, since going through double could round twice.
    float value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string FormatShortest(float value) {
    return Shortest(value);
}
std::string FormatShortest(double value) {
    return Shortest(value);
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value) || std::isinf(value)) value = 0;
    // Room for the 309 integer digits of the largest double, a sign, a point and up to 201
    // decimals.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1); // no "-0.00"
    return text;
}

} // namespace engine
