#include "core/json_reducer.h"

#include <boost/regex.hpp>

namespace peaks {

// The patterns, in Perl syntax. A dot is written [^\n], since it must stop at a line feed and at
// nothing else.
const char* const JsonReducer::kZeroIntPattern = R"("[^\n]*":\s+0((,)|(?=\n\s+\})))";
const char* const JsonReducer::kZeroFloatPattern = R"("[^\n]*":\s+0\.0((,)|(?=\n\s+\})))";
const char* const JsonReducer::kFalsePattern = R"("[^\n]*":\s+false((,)|(?=\n\s+\})))";
const char* const JsonReducer::kArraysPattern = R"("[^\n]*":\s\[\]((,)|(?=\n\s+\})))";
const char* const JsonReducer::kObjectsPattern = R"("[^\n]*":\s""((,)|(?=\n\s+\})))";
const char* const JsonReducer::kEmptyObjectPattern = R"("[^\n]*":\s*\{(\n\s*)\}((,)|(?=\n\s+\})))";
const char* const JsonReducer::kCommaPattern = R"((,)(?=\n\s*\}))";

namespace {

// The object of a zero pivot, written the way the editor writes it.
const char* const kPivotObjectPattern = R"(("Pivot":\s\{\n\s+"x":\s0[^\n]0,\n\s+"y":\s0[^\n]0\n\s+\}))";
const char* const kKeyWildcard = R"("[^\n]*")";

std::string DeleteAll(const std::string& text, const char* pattern) {
    return boost::regex_replace(text, boost::regex(pattern), "");
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string EscapeRegex(const std::string& text) {
    static const std::string kSpecial = R"(\^$.|?*+()[]{}/)";
    std::string out;
    for (char c : text) {
        if (kSpecial.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// The previous line feed strictly before `at`, or npos.
size_t PreviousFeed(const std::string& text, size_t at) {
    if (at == 0) return std::string::npos;
    return text.rfind('\n', at - 1);
}

// Whether an image format stands three line breaks above the text at `at`, with only blanks
// between the third break and `at`: the guard that keeps the pivots of pictures, which are
// not zero by default.
bool FormatAbove(const std::string& text, size_t at, const boost::regex& formats) {
    size_t run = at;
    while (run > 0 && IsSpace(text[run - 1])) --run;
    if (run == at) return false;
    for (size_t k = run; k + 1 < at; ++k) {
        if (text[k] != '\n') continue;
        size_t k1 = PreviousFeed(text, k);
        if (k1 == std::string::npos) continue;
        size_t k2 = PreviousFeed(text, k1);
        if (k2 == std::string::npos) continue;
        size_t k3 = PreviousFeed(text, k2);
        size_t line_start = k3 == std::string::npos ? 0 : k3 + 1;
        if (boost::regex_search(text.begin() + static_cast<std::ptrdiff_t>(line_start),
                                text.begin() + static_cast<std::ptrdiff_t>(k2), formats)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string JsonReducer::CleanEmptyString(const std::string& json) {
    // Deletes each run of blank lines that begins a line and ends before a line feed, with the
    // feeds after it; a line is blank when only white space stands on it.
    std::string out;
    out.reserve(json.size());
    size_t i = 0;
    const size_t n = json.size();
    while (i < n) {
        const bool line_start = i == 0 || json[i - 1] == '\n';
        if (line_start && IsSpace(json[i])) {
            size_t run_end = i;
            while (run_end < n && IsSpace(json[run_end])) ++run_end;
            // The longest stretch of the run that ends at a line feed or at the end of the text.
            size_t end = run_end;
            while (end > i && !(end == n || json[end] == '\n')) --end;
            if (end > i) {
                while (end < n && (json[end] == '\r' || json[end] == '\n')) ++end;
                i = end;
                continue;
            }
        }
        out += json[i++];
    }
    return out;
}

std::string JsonReducer::CleanZeros(const std::string& json) {
    return DeleteAll(DeleteAll(json, kZeroIntPattern), kZeroFloatPattern);
}

std::string JsonReducer::CleanFalse(const std::string& json) {
    return DeleteAll(json, kFalsePattern);
}

std::string JsonReducer::CleanArrays(const std::string& json) {
    return DeleteAll(json, kArraysPattern);
}

std::string JsonReducer::CleanObjects(const std::string& json) {
    return DeleteAll(json, kObjectsPattern);
}

std::string JsonReducer::CleanEmptyObjects(std::string json, const std::string& pattern) {
    // Deleting an empty object can leave its parent empty, so go on until none is left.
    const boost::regex expression(pattern);
    while (boost::regex_search(json, expression)) json = boost::regex_replace(json, expression, "");
    return json;
}

std::string JsonReducer::CleanEmptyNamedObjects(std::string json, const std::vector<std::string>& object_names) {
    std::string names;
    for (const std::string& name : object_names) {
        if (!names.empty()) names += '|';
        names += '"' + EscapeRegex(name) + '"';
    }
    std::string pattern = kEmptyObjectPattern;
    pattern.replace(0, std::char_traits<char>::length(kKeyWildcard), "(" + names + ")");
    return CleanEmptyObjects(std::move(json), pattern);
}

std::string JsonReducer::CleanCommas(const std::string& json) {
    return DeleteAll(json, kCommaPattern);
}

std::string JsonReducer::MakePivotPattern(const std::vector<std::string>& images_formats) {
    std::string formats;
    for (const std::string& format : images_formats) {
        if (!formats.empty()) formats += '|';
        formats += format;
    }
    return "(" + formats + ")";
}

std::string JsonReducer::CleanPivot(const std::string& json, const std::string& pivot_pattern) {
    const boost::regex pivot(kPivotObjectPattern);
    const boost::regex formats(pivot_pattern);
    std::string out;
    size_t copied = 0;
    for (auto it = boost::sregex_iterator(json.begin(), json.end(), pivot); it != boost::sregex_iterator(); ++it) {
        const size_t at = static_cast<size_t>(it->position());
        if (FormatAbove(json, at, formats)) continue;
        out.append(json, copied, at - copied);
        copied = at + static_cast<size_t>(it->length());
    }
    out.append(json, copied, std::string::npos);
    return out;
}

std::string JsonReducer::Reduce(std::string json, bool clean_zero_values, bool clean_false_values,
                                const std::vector<std::string>& object_names_to_clear) {
    json = CleanEmptyString(json);
    if (clean_zero_values) json = CleanEmptyString(CleanZeros(json));
    if (clean_false_values) json = CleanFalse(json);
    json = CleanEmptyString(CleanObjects(CleanEmptyString(CleanArrays(CleanEmptyString(json)))));
    json = object_names_to_clear.empty() ? CleanEmptyObjects(std::move(json), kEmptyObjectPattern)
                                         : CleanEmptyNamedObjects(std::move(json), object_names_to_clear);
    return CleanCommas(CleanEmptyString(json));
}

std::string JsonReducer::ReduceResources(std::string json, const std::vector<std::string>& images_formats) {
    json = CleanPivot(json, MakePivotPattern(images_formats));
    return CleanCommas(CleanEmptyString(CleanObjects(CleanArrays(json))));
}

} // namespace peaks
