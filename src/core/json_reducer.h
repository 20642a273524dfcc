#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace peaks {

// Shrinks pretty-printed JSON (one entry a line) by deleting the entries that hold default
// values: zeros, false, empty texts, empty lists and objects, and zero pivots of pictures. It
// works on the text, not on parsed values, so that everything it keeps stays byte for byte.
struct JsonReducer {
    static std::string Reduce(std::string json, bool clean_zero_values, bool clean_false_values,
                              const std::vector<std::string>& object_names_to_clear);
    static std::string ReduceResources(std::string json, const std::vector<std::string>& images_formats);

    static std::string CleanEmptyString(const std::string& json);
    static std::string CleanZeros(const std::string& json);
    static std::string CleanFalse(const std::string& json);
    static std::string CleanArrays(const std::string& json);
    static std::string CleanObjects(const std::string& json);
    static std::string CleanEmptyObjects(std::string json, const std::string& pattern);
    static std::string CleanEmptyNamedObjects(std::string json, const std::vector<std::string>& object_names);
    static std::string CleanCommas(const std::string& json);
    // The pattern of the image formats whose pictures keep their zero pivots.
    static std::string MakePivotPattern(const std::vector<std::string>& images_formats);
    static std::string CleanPivot(const std::string& json, const std::string& pivot_pattern);

    // What the value patterns match: a key on one line, its value, and the comma after it or,
    // for the last entry of an object, the closing brace on a following line (not deleted).
    static const char* const kZeroIntPattern;
    static const char* const kZeroFloatPattern;
    static const char* const kFalsePattern;
    static const char* const kArraysPattern;
    static const char* const kObjectsPattern;
    static const char* const kEmptyObjectPattern;
    static const char* const kCommaPattern;
};

} // namespace peaks
