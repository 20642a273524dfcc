/*
 * Parses text into Boost.JSON values and writes them back with a recursive writer that formats the
 * numbers itself. A float can travel through a value tree wrapped in a one-member object; the
 * writer unwraps it before it looks at the value's kind, so it comes out as a bare number. The end
 * of the file joins a reader's collected errors into one text.
 */
#include "engine/base/json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cmath>

#include "engine/base/numbers.h"

namespace engine::json {

std::optional<value> Parse(std::string_view text, std::string* error) {
    boost::system::error_code ec;
    boost::json::parse_options options;
    // Boost's default limit is 32 levels; text nested deeper than 256 fails through ec like any
    // other bad input.
    options.max_depth = 256;
    value v = boost::json::parse(text, ec, {}, options);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return v;
}

namespace {
// Serialising the view adds the quotes and escapes; keys and string values both come through here.
void WriteString(std::string& out, std::string_view s) {
    out += boost::json::serialize(boost::json::string_view(s.data(), s.size()));
}

void Indent(std::string& out, const WriteOptions& options, int depth) {
    if (!options.pretty) return;
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

void WriteValue(std::string& out, const value& v, const WriteOptions& options, int depth) {
    // Must come before the switch, which would write the wrapper as an object and expose its
    // reserved key.
    if (auto single = SinglePrecisionValue(v)) {
        out += options.single_decimals >= 0 ? FormatFixed(*single, options.single_decimals) : FormatShortest(*single);
        return;
    }
    switch (v.kind()) {
        case boost::json::kind::null: out += "null"; break;
        case boost::json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
        case boost::json::kind::int64: out += std::to_string(v.get_int64()); break;
        case boost::json::kind::uint64: out += std::to_string(v.get_uint64()); break;
        case boost::json::kind::double_: {
            double d = v.get_double();
            if (options.fixed_decimals >= 0) {
                out += FormatFixed(d, options.fixed_decimals);
            } else {
                out += FormatShortest(d);
            }
            break;
        }
        case boost::json::kind::string: WriteString(out, v.get_string()); break;
        case boost::json::kind::array: {
            const auto& arr = v.get_array();
            out += '[';
            bool first = true;
            for (const auto& item : arr) {
                if (!first) out += ',';
                first = false;
                Indent(out, options, depth + 1);
                WriteValue(out, item, options, depth + 1);
            }
            // The closing bracket gets its own line after at least one item, so an empty array
            // stays "[]" even when pretty.
            if (!arr.empty()) Indent(out, options, depth);
            out += ']';
            break;
        }
        case boost::json::kind::object: {
            const auto& obj = v.get_object();
            out += '{';
            bool first = true;
            for (const auto& member : obj) {
                if (!first) out += ',';
                first = false;
                Indent(out, options, depth + 1);
                WriteString(out, member.key());
                out += options.pretty ? ": " : ":";
                WriteValue(out, member.value(), options, depth + 1);
            }
            if (!obj.empty()) Indent(out, options, depth);
            out += '}';
            break;
        }
    }
}
} // namespace

std::string Write(const value& v, const WriteOptions& options) {
    std::string out;
    WriteValue(out, v, options, 0);
    return out;
}

value FromFloat(float f) {
    // JSON has no NaN or infinity, so both are stored as zero.
    if (std::isnan(f) || std::isinf(f)) return value(0.0);
    // The detour through text picks the double nearest the short decimal: 0.1f becomes "0.1" and
    // then 0.1, where plain widening gives 0.10000000149011612.
    auto parsed = ParseDouble(FormatShortest(f));
    return value(parsed.value_or(static_cast<double>(f)));
}

namespace {
// Not a key that JSON text from outside gives this program: it starts with a NUL character.
constexpr std::string_view kSingleKey{"\0single", 7};
} // namespace

value SinglePrecision(float f) {
    object single;
    single.emplace(kSingleKey, FromFloat(f));
    return single;
}

std::optional<double> SinglePrecisionValue(const value& v) {
    // The size check also makes begin() below valid, since an empty object has no first member.
    if (!v.is_object() || v.get_object().size() != 1) return std::nullopt;
    const auto& member = *v.get_object().begin();
    if (member.key() != kSingleKey || !member.value().is_double()) return std::nullopt;
    return member.value().get_double();
}

// Later members shift down one place, so the cost grows with the object's size. An absent key
// returns false and changes nothing.
bool EraseKeepingOrder(object& obj, std::string_view key) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    obj.stable_erase(it);
    return true;
}

} // namespace engine::json

#include "engine/base/json_reader.h"

namespace engine::json {

std::string Reader::ErrorText() const {
    std::string text;
    for (const auto& error : errors_) {
        // The newline goes between errors, so there is none at the end and no errors give an empty
        // text.
        if (!text.empty()) text += '\n';
        text += error.Text();
    }
    return text;
}

} // namespace engine::json
