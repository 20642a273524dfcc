/*
 * Reads values out of JSON objects in two ways. The Read functions convert between kinds, whole
 * numbers passing through ToWhole and, for text, ParseWhole, and they throw when a value does not
 * fit. TryGetValue and GetValueOrDefault accept only the exact kind, through Extract, and fall
 * back to an empty T instead of throwing. ListWalk steps through a stored array in place and
 * checks at each read and step that it has not changed.
 */
#include "core/dict_utils.h"

#include <cmath>
#include <limits>

#include "core/objects_lists.h"
#include "core/text_format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {

using engine::json::array;
using engine::json::value;

// A fixed set of ASCII blanks, so parsing does not depend on the locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Only narrows the view, so the text behind it must outlive the result; text of blanks alone comes
// out empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Being noreturn, this and the two helpers below can end a branch of a value-returning function
// with no return after them.
[[noreturn]] void Overflow(const char* type) {
    throw std::overflow_error(std::string("Value was either too large or too small for ") + type + ".");
}

[[noreturn]] void BadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

[[noreturn]] void BadCast(const char* type) {
    throw InvalidCastError(std::string("Specified value cannot be read as ") + type + ".");
}

// A whole decimal number with an optional sign and blanks around it, in 64 bits.
int64_t ParseWhole(std::string_view text, const char* type) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Reached for empty text, for blanks alone and for a lone sign.
    if (text.empty()) BadFormat();
    uint64_t magnitude = 0;
    constexpr uint64_t kLimit = uint64_t{1} << 63; // the magnitude of the smallest number
    // Overflow is only noted, and the loop goes on, so that a bad character later in a long number
    // is still reported as bad format.
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') BadFormat();
        // Tests before multiplying, so magnitude cannot wrap. At 922337203685477580 a next digit 8
        // passes and reaches kLimit exactly, while 9 is too much.
        if (magnitude > (kLimit - static_cast<uint64_t>(c - '0')) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
    // A magnitude of exactly kLimit is good only with a minus sign, as the negative range reaches
    // one further than the positive.
    if (overflow || magnitude > kLimit || (!negative && magnitude == kLimit)) Overflow(type);
    // Negates in unsigned arithmetic, since the smallest number has no positive counterpart in
    // int64_t.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// Any stored value as a 64-bit whole number, in the rules of the integer readers.
int64_t ToWhole(const value& v, const char* type) {
    switch (v.kind()) {
        case boost::json::kind::null: return 0;
        case boost::json::kind::bool_: return v.get_bool() ? 1 : 0;
        case boost::json::kind::int64: return v.get_int64();
        case boost::json::kind::uint64:
            // Checked before the cast, which would turn a larger number negative.
            if (v.get_uint64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Overflow(type);
            return static_cast<int64_t>(v.get_uint64());
        case boost::json::kind::double_: {
            // Halves go to the even neighbour, as the stored numbers were rounded when written.
            double rounded = std::nearbyint(v.get_double());
            // Written as a negated range test so that NaN, which fails every comparison, is
            // refused too. The upper bound is exclusive because 2^63 itself does not fit, and the
            // largest int64_t has no exact double.
            if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) Overflow(type);
            return static_cast<int64_t>(rounded);
        }
        case boost::json::kind::string: return ParseWhole(v.get_string(), type);
        // Only arrays and objects come here.
        default: BadCast(type);
    }
}

} // namespace

void DictUtils::WarnMissing(std::string_view key) {
    engine::log::Warn("{}", FormatPattern(WarningMissingParameter, {key}));
}

int32_t DictUtils::ReadInt(const Dict& dict, std::string_view key, int32_t default_value) {
    const value* v = dict.if_contains(key);
    if (!v) return default_value;
    // Converted in 64 bits first, so that 3000000000 is seen as out of range rather than wrapped
    // to a negative number.
    int64_t whole = ToWhole(*v, "an Int32");
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
        Overflow("an Int32");
    }
    return static_cast<int32_t>(whole);
}

int64_t DictUtils::ReadLong(const Dict& dict, std::string_view key, int64_t default_value) {
    const value* v = dict.if_contains(key);
    return v ? ToWhole(*v, "an Int64") : default_value;
}

float DictUtils::ReadFloat(const Dict& dict, std::string_view key, float default_value) {
    const value* v = dict.if_contains(key);
    if (!v) return default_value;
    switch (v->kind()) {
        case boost::json::kind::null: return 0.0f;
        case boost::json::kind::bool_: return v->get_bool() ? 1.0f : 0.0f;
        // A float holds whole numbers exactly only up to 2^24, so 16777217 reads as 16777216.
        case boost::json::kind::int64: return static_cast<float>(v->get_int64());
        case boost::json::kind::uint64: return static_cast<float>(v->get_uint64());
        case boost::json::kind::double_: return static_cast<float>(v->get_double());
        case boost::json::kind::string: {
            // Numbers in saves are written with a point whatever the device's language.
            std::optional<float> parsed = engine::ParseFloat(Trim(v->get_string()));
            if (!parsed) BadFormat();
            return *parsed;
        }
        default: BadCast("a Single");
    }
}

bool DictUtils::ReadBool(const Dict& dict, std::string_view key, bool default_value) {
    const value* v = dict.if_contains(key);
    if (!v) return default_value;
    switch (v->kind()) {
        case boost::json::kind::null: return false;
        case boost::json::kind::bool_: return v->get_bool();
        case boost::json::kind::int64: return v->get_int64() != 0;
        case boost::json::kind::uint64: return v->get_uint64() != 0;
        case boost::json::kind::double_: return v->get_double() != 0.0;
        case boost::json::kind::string: {
            std::string word(Trim(v->get_string()));
            // Lowers ASCII letters only, so "True" and "TRUE" both match. Text such as "1" is bad
            // format, although the number 1 reads as true.
            for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (word == "true") return true;
            if (word == "false") return false;
            BadFormat();
        }
        default: BadCast("a Boolean");
    }
}

std::string DictUtils::ReadString(const Dict& dict, std::string_view key, const std::string& default_value) {
    const value* v = dict.if_contains(key);
    if (!v) return default_value;
    if (v->is_null()) return {};
    // Unlike the number readers this one converts nothing: a stored number raises the error
    // instead of becoming text.
    if (!v->is_string()) BadCast("a String");
    return std::string(v->get_string());
}

const DictUtils::Dict* DictUtils::ReadDict(const Dict& dict, std::string_view key) {
    const value* v = dict.if_contains(key);
    // The pointer leads into dict itself and holds only while that entry stays in place. A null
    // value counts as missing here and is warned about.
    if (v && v->is_object()) return &v->get_object();
    WarnMissing(key);
    return nullptr;
}

DictUtils::ListWalk::iterator DictUtils::ListWalk::begin() const {
    const value* v = dict_->if_contains(key_);
    // The end iterator has no list, so the walk is over before its first step.
    if (!v || v->is_null()) return end();
    if (!v->is_array()) BadCast("a list");
    return iterator(&v->get_array(), 0);
}

// Remembers the array's size and the address of its items at the start, for Check to compare with
// later.
DictUtils::ListWalk::iterator::iterator(const array* list, size_t at)
    : list_(list), at_(at), size_(list ? list->size() : 0), data_(list ? list->data() : nullptr) {}

void DictUtils::ListWalk::iterator::Check() const {
    // Notices growth, shrinkage and moved storage, but not an item replaced in place. It reads
    // through list_, so the array object itself must outlive the walk.
    if (list_ && (list_->size() != size_ || list_->data() != data_)) throw CollectionModified();
}

const value& DictUtils::ListWalk::iterator::operator*() const {
    Check();
    return (*list_)[at_];
}

DictUtils::ListWalk::iterator& DictUtils::ListWalk::iterator::operator++() {
    // Checking here as well catches a change made in the loop body after the last item was read.
    Check();
    ++at_;
    return *this;
}

bool DictUtils::ListWalk::iterator::operator==(const iterator& other) const {
    const bool done = !list_ || at_ >= size_;
    const bool other_done = !other.list_ || other.at_ >= other.size_;
    // A finished iterator equals any other finished one, whichever list it walked; that is how a
    // walk meets end(), which has no list.
    if (done || other_done) return done == other_done;
    return list_ == other.list_ && at_ == other.at_;
}

namespace {
// One specialisation for each supported type, each leaving out untouched on a mismatch. Kinds must
// match exactly: a stored 5 is not found as a double, nor 5.0 as an int64_t.
template <class T>
bool Extract(const value& v, T& out);
template <>
bool Extract(const value& v, int64_t& out) {
    if (!v.is_int64()) return false;
    out = v.get_int64();
    return true;
}
template <>
bool Extract(const value& v, double& out) {
    if (!v.is_double()) return false;
    out = v.get_double();
    return true;
}
template <>
bool Extract(const value& v, bool& out) {
    if (!v.is_bool()) return false;
    out = v.get_bool();
    return true;
}
template <>
bool Extract(const value& v, std::string& out) {
    if (!v.is_string()) return false;
    out = std::string(v.get_string());
    return true;
}
template <>
bool Extract(const value& v, engine::json::object& out) {
    if (!v.is_object()) return false;
    // Copies the whole nested object, where ReadDict only points to it.
    out = v.get_object();
    return true;
}
template <>
bool Extract(const value& v, array& out) {
    if (!v.is_array()) return false;
    out = v.get_array();
    return true;
}
} // namespace

// Defined here rather than in the header, so a new T needs both an Extract specialisation and a
// line in the PEAKS_DICT_LOOKUP list below.
template <class T>
bool DictUtils::TryGetValue(const Dict& dict, std::string_view key, T& out) {
    const value* v = dict.if_contains(key);
    if (v && Extract(*v, out)) return true;
    // Clears whatever the caller had in out, so a default set beforehand does not survive a failed
    // lookup.
    out = T{};
    return false;
}

template <class T>
T DictUtils::GetValueOrDefault(const Dict& dict, std::string_view key, bool log_warning) {
    T out{};
    // Warns for a value of the wrong kind as well as for a missing key.
    if (!TryGetValue(dict, key, out) && log_warning) WarnMissing(key);
    return out;
}

// A type cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PEAKS_DICT_LOOKUP(T)                                                    \
    template bool DictUtils::TryGetValue<T>(const Dict&, std::string_view, T&); \
    template T DictUtils::GetValueOrDefault<T>(const Dict&, std::string_view, bool);
// NOLINTEND(bugprone-macro-parentheses)
PEAKS_DICT_LOOKUP(int64_t)
PEAKS_DICT_LOOKUP(double)
PEAKS_DICT_LOOKUP(bool)
PEAKS_DICT_LOOKUP(std::string)
PEAKS_DICT_LOOKUP(engine::json::object)
PEAKS_DICT_LOOKUP(engine::json::array)
#undef PEAKS_DICT_LOOKUP

std::string DictUtils::MakeParamsString(const engine::OrderedMap<std::string, std::string>& params_list) {
    std::string text;
    for (const auto& [key, param] : params_list) {
        // Each pair adds at least its '=', so text is empty only before the first one, even when a
        // key and its value are both empty.
        if (!text.empty()) text += ';';
        text += key;
        text += '=';
        text += param;
    }
    return text;
}

} // namespace peaks
